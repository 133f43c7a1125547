#pragma once
// What the text-path declaration writers share: the period record, the identity checks, the file name,
// the value helpers, the XMLBeyan folder and the register row of a declaration written into a stream.

#include "database/BeyanTurleri.h"
#include "declarations/beyanname/BeyannameHataListesi.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

class QIODevice;
class TTransaction;
namespace FirmaSubeBilgileri {
class TFirmaBilgileri;
struct TFBMuhasebeci;
}
using FirmaSubeBilgileri::TFirmaBilgileri;

struct TXMLBeyannameDonemi
{
    int XMLYil = 0;
    QString XMLDonem; // "ddmmyyyy-ddmmyyyy"
    int XMLAy = 0;
    int GercekDonem = 0;
};

// What a writer entry did. With a stream a failed check does not stop the writer, so "written" and "written with
// errors" differ only by the error list.
enum class TYazimSonucu { Yazilmadi, Yazildi, HatalarlaYazildi };
// The outcome of an entry from whether it wrote and the error list.
TYazimSonucu YazimSonucu(bool yazildi);

TXMLBeyannameDonemi BeyannameDonemiHazirla(int Ay, int Yil, bool UcAylik, bool Yillik, bool Kumulatif = false);
// The identity checks, every failure one line in the error list; true when any failed.
bool BeyannameKimlikKontrol(const TFirmaBilgileri &firma);
// What the preparer lacks of a name and a tax or identity number, and where it is entered, as one message
// ("Beyannameyi düzenleyenin vergi kimlik numarası veya T.C. kimlik numarası eksik; ..."); empty when nothing.
QString DuzenleyenEksikMesaji(const FirmaSubeBilgileri::TFBMuhasebeci &m);

QString ParantezKapat(const QString &metin);
QString DoluOlaniAl(const QString &birinci, const QString &ikinci);
QString BossaSifirYaz(const QString &metin);
QString GerekirseSifirYaz(const QString &metin, bool gerekli);
QString BossaSifirKurusYaz(const QString &metin);
QString TireleriSil(const QString &metin);
QString TarihXmlMetni(const QDate &tarih);

// "<program folder>XMLBeyan/".
QString XmlBeyanKlasoru(const QString &programKlasoru);
// Makes sure the folder exists and deletes every .xml directly in it (any letter case); beyanname-inf stays.
// False when the folder cannot be made or a file cannot be deleted (the reason in the error list).
bool XmlBeyanKlasorunuBosalt(const QString &programKlasoru);
// "<folder>034250_<no>_MUH_35_01012019-31012019.xml": identity number when not blank, else the tax number,
// without blanks.
QString BeyannameXmlDosyaAdi(const QString &xmlBeyanKlasoru, const TFirmaBilgileri &firma, const QString &kod,
                             int versiyon, const QString &donemMetni);

// The state of a stored declaration's schema check (register column SEMA_DURUMU); null: stored before it existed.
enum class TSemaKontrolDurumu { Dogrulanmadi = 0, Gecerli = 1, Gecersiz = 2 };

struct TBeyannameKaydiSonucu
{
    bool Yazildi = false;
    TSemaKontrolDurumu Durum = TSemaKontrolDurumu::Dogrulanmadi;
    // The messages to show: the writer's errors, the validator's, or the missing schema file.
    QStringList Mesajlar;
};

// The register row of the key, written in one transaction: looked up, updated when there, added otherwise, with the
// nothing-to-declare flag, the XML text, the schema state and the screen's own columns (names of the schema).
void BeyannameSatiriYaz(const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar,
                        bool BeyanEdilecekBilgimYok, const QString &Xml, TSemaKontrolDurumu Durum,
                        const QVariantMap &EkAlanlar = {});
// The same inside the caller's started transaction, which it neither commits nor rolls back.
void BeyannameSatiriYaz(TTransaction &t, const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar,
                        bool BeyanEdilecekBilgimYok, const QString &Xml, TSemaKontrolDurumu Durum,
                        const QVariantMap &EkAlanlar = {});
// The first register row of the key, every column by name; false when there is none.
bool BeyannameSatiriOku(const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar, QVariantMap &Satir);

// The register row of a declaration written into a stream, looked up and written in one transaction by the key of
// the period. Nothing is stored for an entry that did not write. A draft written with errors is stored as not
// validated; otherwise the XML is checked against <xsdKlasoru>/<kodVer>.xsd when that file exists.
TBeyannameKaydiSonucu BeyannameKaydiYaz(QIODevice *Stream, const QString &FirmaKodu, int Yil,
                                        const TBeyannameAnahtari &Anahtar, bool BeyanEdilecekBilgimYok,
                                        TYazimSonucu yazim, const QString &xsdKlasoru);
// What BeyannameKaydiYaz would store, without storing it: the stream's text into xml and the schema state;
// Yazildi tells whether there is a row to write.
TBeyannameKaydiSonucu BeyannameKaydiHazirla(QIODevice *Stream, const TBeyannameAnahtari &Anahtar,
                                            TYazimSonucu yazim, const QString &xsdKlasoru, QString &xml);
