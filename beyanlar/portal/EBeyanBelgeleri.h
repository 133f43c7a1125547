#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// The documents that the portal's list pages show, and the archive names and folders they are downloaded into.

// Form-encodes a value for a request body in the portal's code page (Windows-1254): A-Z, a-z, 0-9 and
// ! $ ' ( ) * - . @ _ stay, a space becomes "+", every other character "%" and its byte in two lower-case hex
// digits. A character the code page lacks makes Tamam false (the result then holds it as "?").
QByteArray UrlKodla(const QString &Metin, bool *Tamam = nullptr);

// One declaration row of a portal page.
struct TEbeyanBelgesi
{
    QString fBeyanTuru, fTCKimlik, fFirmaKodu, fUnvan, fVergiDairesi, fDonem, fDurum, fBeyanID;
    bool fBeyanArsiv = false;
    QString fTahakkukID;
    bool fTahakkukArsiv = false;
    QString fTitle;
    bool fBeyanname = false, fTahakkuk = false;
    QString fBeyannameDosyaAdi, fTahakkukDosyaAdi;
};
using TEBeyanBelgeleri = QList<TEbeyanBelgesi>;

// A row as the page script hands it over: "sinif" (class name), "title", and "hucreler", each with "metin",
// "html" and "title". Layout B for the classes strag and strkg, A for blag and blkg. FirmaBul gives the firm code
// of an identity number (the number itself when no firm has it).
TEbeyanBelgesi SatirOku(const QJsonObject &Satir, bool FirmayaGore,
                        const std::function<QString(const QString &KimlikNo)> &FirmaBul);

// The period text cleaned for a file name; by firm, mm.yyyy-mm.yyyy turned into yyyy.mm-yyyy.mm.
QString DosyaDonemMetni(const QString &Donem, bool FirmayaGore);
// The filing month of a period P (yyyy.mm-yyyy.mm) for a declaration code: "yyyy.mm", or P for a code without
// an offset.
QString VerilisAyi(const QString &P, const QString &BeyanTuru);
// A portal text as one path component: separators, reserved and control characters become "_", blanks at the
// ends go; empty when nothing usable is left or the text is "." or "..".
QString GuvenliDosyaParcasi(const QString &Metin);

// The file names of the two documents (components made safe).
QString BeyannameDosyaAdi(const TEbeyanBelgesi &B, bool FirmayaGore);
QString TahakkukDosyaAdi(const TEbeyanBelgesi &B, bool FirmayaGore);
// The archive folder of a document, ending in "/", below Kok (the e-archive folder by firm, else the
// e-declaration folder). Empty when a component is refused or the result would not lie below Kok.
QString ArsivKlasoruYolu(const TEbeyanBelgesi &B, bool Beyanname, bool FirmayaGore, const QString &Kok);
// Klasor + Dosya when the whole path lies below Kok; else empty.
QString ArsivDosyaYolu(const QString &Kok, const QString &Klasor, const QString &Dosya);
