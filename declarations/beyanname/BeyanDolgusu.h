#pragma once
// The text-path writers as fillers of a binding document: the version the binding data gives for the period, a
// document of that version, its common block "genel" from the firm record, the root's attributes, the file name,
// and the file's bytes from the engine's serializer and encoder. A writer reads its worksheet rows and sets the
// members of the document; the register row is written by BeyannameKaydiYaz as before.

#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"

#include <QDate>
#include <QString>

#include <memory>

class QIODevice;
class TVelnaXML;
class TXmlOge;
class TXmlOgeler;

// The version of a declaration for a period, as the binding screens choose it: the valid-declarations list's
// version published last before the date; where the list names none (no login, no row of the code), the newest
// version of the binding data. Hata is the Turkish message when the data folder holds no list at all
// (SurumListesiYokMesaji), when the data has no such version ("KURUMLAR_21 sürümü programda tanımlı değil.") or
// no unit of the prefix.
struct TBeyanSurumu
{
    QString OnEk;
    int Surum = 0;
    QString Hata;
    bool Gecerli() const { return Hata.isEmpty() && Surum > 0; }
    // "KURUMLAR_20"
    QString KodVer() const { return OnEk + u'_' + QString::number(Surum); }
};
TBeyanSurumu BeyanSurumuSec(const QString &onEk, const QDate &tarih);
// No valid-declarations list in the data folder: the declaration of the prefix is not written, and the user is
// told of the command that takes the kit.
QString SurumListesiYokMesaji(const QString &onEk);

class TBeyanDolgusu
{
public:
    // The document of the version BeyanSurumuSec gives for the date, its root's kodVer and schema attributes as the
    // text path writes them; without one Hazir is false and Hata tells why.
    TBeyanDolgusu(const QString &onEk, const QDate &surumTarihi);
    ~TBeyanDolgusu();
    TBeyanDolgusu(const TBeyanDolgusu &) = delete;
    TBeyanDolgusu &operator=(const TBeyanDolgusu &) = delete;

    bool Hazir() const { return fBelge != nullptr; }
    const QString &Hata() const { return fSurum.Hata; }
    const TBeyanSurumu &Surum() const { return fSurum; }
    TVelnaXML &Belge() const { return *fBelge; }
    TXmlOge *Kok() const;

    // The block "genel" as BeyannameBasligiEkle writes it: the period, the taxpayer, the one who signs with his
    // capacity, the preparer and, when asked and known, the sender. The period kind word is "aylik", "3aylik",
    // "yillik" or the writer's own.
    void BaslikDoldur(const TFirmaBilgileri &firma, const QString &donemTipi, const TXMLBeyannameDonemi &donem,
                      bool gonderenVar);

    // "<folder>034250_<no>_KURUMLAR_20_<period>.xml" (BeyannameXmlDosyaAdi) for the document's version.
    QString DosyaAdi(const QString &xmlBeyanKlasoru, const TFirmaBilgileri &firma, const QString &donemMetni) const;
    // The file's bytes as the engine writes them; a character ISO-8859-9 cannot hold is written as a character
    // reference and reported in the declaration error list, as the text path did.
    QByteArray Baytlar();
    // Written at the device's position, which is then rewound to 0; false for no device or a failed write.
    bool Yaz(QIODevice *Stream);
    // The file replaced; false with the reason in the declaration error list.
    bool Kaydet(const QString &dosyaAdi);

private:
    TBeyanSurumu fSurum;
    std::unique_ptr<TVelnaXML> fBelge;
};

// Setting members as the text path wrote them. A path leads from the given element to the member
// ("vergiBildirimi/matrah"); a path to no member of the binding is the writer's fault (TBildirimHatasi).

// A text, only when it is not blank (kept as given).
void MetinAta(TXmlOge *ust, const QString &yol, const QString &deger);
// An amount, exactly; one that rounds to zero at the type's digits only with sifirYaz. A value set is written as it
// stands, also where the type leaves out a zero or a negative amount of an optional element.
void TutarAta(TXmlOge *ust, const QString &yol, Currency deger, bool sifirYaz = false);
// A whole number, written as it stands (0 too).
void SayiAta(TXmlOge *ust, const QString &yol, qint64 deger);
// A person's block as the header's persons are filled: the name split into first name and surname in Turkish
// capitals, blanks left out.
void KisiDoldur(TXmlOge *blok, const QString &vergiNo, const QString &adSoyad, const QString &tcKimlikNo,
                const QString &eposta, const QString &alanKodu, const QString &telNo);
// The same with the surname and first name apart (written in Turkish capitals).
void KisiDoldur(TXmlOge *blok, const QString &vergiNo, const QString &soyadi, const QString &adi,
                const QString &tcKimlikNo, const QString &eposta, const QString &alanKodu, const QString &telNo);
