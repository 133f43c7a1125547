#pragma once

#include "database/Firma.h" // TAdres

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

// Lookups over the reference tables of the reference-data module and the current accounts (PEL_CARILER) of a firm.
// The module installs VeritabaniServisleri()'s ReferansTablosu (the rows of a reference table by its name, filled
// on first use, field names as the module spells them), VergiDairesiAdindanBul (words such as "V.D." stripped,
// known names normalised) and TCVergiListesiniYenile; without them every lookup finds nothing.

struct TIlceBilgisi
{
    qint32 Kod = 0;
    QString Ilce, Il;
};

struct TEDefterBelgeTuru
{
    qint32 BelgeTuru = 0;
    QString BelgeAdi;
    int KDVBelgeTuru = 0;
};

// An account of a chart as the account look-ups see it, and a current account by its tax or identity number: what
// the reference module answers the look-ups of the screens with.
enum VxHesapPlaniHesapTuru : quint8 { vxhptuSistem, vxhptuKebir, vxhptuGrup, vxhptuMuavin };

struct VxHesapPlaniHesapBilgisi
{
    bool Bulundu = false;
    QString HesapKodu;
    VxHesapPlaniHesapTuru HesapTuru = vxhptuSistem;
};

struct VxKimlikNoBilgisi
{
    bool Bulundu = false;
    QString KimlikNo;
    QString Unvani;
    int ID = -1;
};

struct TCariBilgisi
{
    bool Bulundu = false;
    QString Unvani, VergiTCNo, VergiDairesiKodu, VergiDairesi, AdiSoyadiUnvani, Adi, Soyadi, BabaAdi;
    qint32 FaaliyetKodu = 0;
    QString FaaliyetAdi;
    TAdres IsAdresi, IkametgahAdresi;
    int SirketTuru = 0;
    int TerkBilgisi = 0;
    QList<QString> MeslekListesi;
    qint32 MukellefiyetTuru = 0, IsletmeTuru = 0;
    QString UrunAdiAgirlikli, UrunBirimi, Telefon1, Telefon2, Faks, CepTelefonu, InternetSitesi, EPosta, FirmaYetkili,
        OdaAdi, OdaSicilno, MuhurNo, SanayiOdaAdi, SanayiOdaSicilNo;
};

// A code of 0 finds nothing; the record is cleared with Kod set.
void IlceBilgisiKoddan(qint32 kod, TIlceBilgisi &bilgi);
// Compared after Turkish lower-casing; Ilce keeps the name as given, Kod is 0 when not found.
void IlceBilgisiAdindan(const QString &ad, TIlceBilgisi &bilgi);
// Empty for the code 0 or an unknown code.
QString UlkeAdi(qint32 kod);
QString VergiDairesiAdi(qint32 kod);
// BelgeTuru is the program's own document code of the kind; 0 and empty when not found. Controls of the table are
// not a concern of this layer, so kontrolleriKapat changes nothing.
void BelgeTuruBilgisi(qint32 kod, bool kontrolleriKapat, TEDefterBelgeTuru &bilgi);
qint32 BelgeTuruKodu(const QString &belgeAdi);

// The current account of the current firm and year with that tax or identity number (its first 11 characters).
void CariBilgisiAl(const QString &vergiTCNo, TCariBilgisi &bilgi);
// Records the taxpayer as a current account of the firm and year when no account has that number.
void VergiDairesiBilgisiAl(const QString &firmaKodu, qint32 yil, const QString &vergiTCNo, const QString &unvan,
                           const QString &vergiDairesiAdi);
