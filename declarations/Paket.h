#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The packet of a declaration for upload: the declaration file written into "XMLBeyan/" below the program folder,
// and a zip in "PAKETLER/" holding that file and, when one is given, its info file in "beyanname-inf/".
// The zip is built from a fresh folder of its own, so nothing else lying in "XMLBeyan/" (another client's older
// declaration) can travel with it. Names made from stored or typed texts keep only [A-Za-z0-9_-] per component.

// A packet that could not be made: the user's text and the system's detail.
struct TPaketHatasi
{
    QString Mesaj;
    QString Ayrinti;
};

class TBeyanPaketi
{
public:
    // The folder below which "XMLBeyan/" and "PAKETLER/" live.
    QString ProgramKlasoru;
    // The declaration as written (its bytes go into the file unchanged).
    QByteArray Xml;
    // The info file of "beyanname-inf/"; no file when the name is empty.
    QString BilgiAdi;
    QByteArray Bilgi;

    // Writes the declaration "XMLBeyan/<XmlAdi>" and the packet "PAKETLER/<DosyaAdi>" (an older one replaced);
    // returns the packet's full path. Throws TPaketHatasi; an older packet of the name stays when packing fails.
    QString Paketle(const QString &DosyaAdi, const QString &XmlAdi) const;
    // The same with the declaration file named by BeyanDosyaAdi.
    QString Paketle(const QString &DosyaAdi, int VergiDairesiKodu, const QString &TCKimlikVergiNo,
                    const QString &BeyanKodu, int XmlVersiyon, const QDate &BasTarih, const QDate &BitTarih) const;

    // "000034_1234567890_GGECICI_15_01012019_31032019.xml": the tax office as six digits, the identity number
    // without spaces, the code, the version, the period's first and last day as ddmmyyyy. Throws TPaketHatasi.
    static QString BeyanDosyaAdi(int VergiDairesiKodu, const QString &TCKimlikVergiNo, const QString &BeyanKodu,
                                 int XmlVersiyon, const QDate &BasTarih, const QDate &BitTarih);

    // A name component with every character but A-Z, a-z, 0-9, '_' and '-' dropped.
    static QString AdBileseni(const QString &Metin);
    // A file name whose name and extension are each cleaned as components; empty when no name is left.
    static QString GuvenliDosyaAdi(const QString &Ad);

    // Zips the folder of declarations as it lies: the ".xml" files directly in Kok (any letter case), then the
    // folder entry "beyanname-inf/" and its files when that folder exists, with paths relative to Kok, deflated
    // at level 6. An older packet of the name is replaced; when packing fails it stays. Throws TPaketHatasi.
    static void KlasoruPaketle(const QString &Kok, const QString &PaketYolu);

    // The folders and the zip's folder of info files.
    static const QString XmlKlasoru;
    static const QString PaketKlasoru;
    static const QString BilgiKlasoru;
};
