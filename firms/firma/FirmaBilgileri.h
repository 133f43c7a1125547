#pragma once

#include "common/Cevirmeler_Adres.h" // TTelefonNo

#include <QDate>
#include <QString>
#include <QtGlobal>

// Read-only snapshots of a client firm and of one of its branches for declaration writers and reports: names, tax
// identity, addresses, phones, identity card, declarant, accountant and filing periods. Built on demand from a
// firm folder ("<data>/<year>/<firm code>"), whose record files "Firma.Vvd" and "Subeler.Vvd" stand for the rows
// of PEL_FIRMA_BILGILERI and PEL_SUBELER of that firm and year; they never touch the current firm object.
// Empty dates are the zero date. Database errors reach the caller.
//
// The current firm object (database/Firma.h) has record types of the same names with other layouts, so these
// live in a namespace of their own; the two classes and the accountant reader are also visible without it.
namespace FirmaSubeBilgileri {

struct TFBAdres
{
    QString Mahalle, CaddeSokak, KapiNo, DaireNo, Ilce, Il, PostaKodu, Ulke;
};

struct TFBGenel
{
    QString Adi, Soyadi, Unvani;
    qint32 FaaliyetSektorKodu = 0;
    QString FaaliyetKodu, FaaliyetAdi, HukukiYapisi;
    qint32 VergiDairesiKodu = 0;
    QString VergiDairesi;
    // Never filled.
    qint32 VergiDairesiIlIlce = 0;
    QString VergiDairesiIlceIl, VergiNo, TCKimlikNo;
    QDate IseBaslamaTarihi, IsiTerkTarihi;
    bool Sirket = false, KiraVar = false;
    QString TicaretSicilNo, EsnafTicSicilNo;
    // A company's tax number; otherwise the identity number, or the tax number when that is blank.
    QString TCVergiNo;
};

struct TFBTelefon
{
    TTelefonNo Is1, Is2, IsFaks, Ev1, Ev2, EvFaks, Cep1, Cep2;
};

// Dates as text in the short date format.
struct TFBKimlik
{
    QString SeriNo, TCKimlikNo, Adi, Soyadi, BabaAdi, AnaAdi, DogumYeri, DagumTarihi, MedeniHali, Dini, Uyrugu,
        KanGrubu, Il, Ilce, MahalleKoy, CiltNo, AileSiraNo, SiraNo, VerildigiYer, VerilisNedeni, VerilisTarihi, KayitNo,
        OncekiSoyadi;
};

struct TFBBeyannameSifati
{
    qint32 Sifat = 0;
    QString AdiSoyadi, VergiDairesi, VergiNo, TCKimlikNo;
    // The declarant's phone, or the firm's first business phone when that is blank.
    TTelefonNo TelefonNo;
};

struct TFBMuhasebeci
{
    qint32 Tur = 0;
    QString FirmaKodu, AdiSoyadi, VergiDairesi, VergiNo, TCKimlikNo, BuroTescilNo, OdaNo, KaseNo, ePosta;
    TTelefonNo TelefonNo;
    // Where the values come from, for a message that says where to put them right.
    enum TKaynak : quint8 { kyYok, kyMuhasebeciFirma, kySMMMBolumu } Kaynak = kyYok;
};

enum TBeyannameDonemi : quint8 { bdAylik, bdUcAylik, bdYillik };

struct TFBBeyannameDonemleri
{
    TBeyannameDonemi KDV = bdAylik;
    TBeyannameDonemi Muhtasar = bdAylik;
};

class TFirmaBilgileri
{
public:
    explicit TFirmaBilgileri(const QString &FirmaKlasoru);

    // A firm row was found.
    bool Yuklendi() const { return fYuklendi; }

    QString EPosta;
    TFBGenel Genel;
    TFBTelefon Telefon;
    TFBAdres IsAdresi;
    TFBAdres EvAdresi;
    TFBKimlik Kimlik;
    TFBBeyannameSifati BeyannameSifati;
    TFBMuhasebeci Muhasebeci;
    TFBBeyannameDonemleri BeyannameDonemleri;

private:
    bool fYuklendi = false;
};

struct TSBGenel
{
    // The branch's name, which is also its key (column SUBE_KODU).
    QString SubeAdi, SubeYetkilisi, VergiDairesi, VergiDairesiIlIlce, VergiNo;
    QDate AcilisTarihi, KapanisTarihi;
    bool KiraVar = false;
    qint32 IsyeriTuru = 0;
};

struct TSBTelefon
{
    TTelefonNo IsTel, Faks, Cep;
};

struct TSBKira
{
    long double BrutKira = 0, NetKira = 0;
    qint32 KontratSuresi = 0;
    QDate BaslangicTarihi, BitisTarihi;
    QString MalSahibiAdiSoyadi, MalSahibiVergiDairesi, MalSahibiVergiNo, MalSahibiAdres1, MalSahibiAdres2;
};

class TSubeBilgileri
{
public:
    // The branch whose key equals SubeKodu exactly.
    TSubeBilgileri(const QString &FirmaKlasoru, const QString &SubeKodu);

    bool Yuklendi() const { return fYuklendi; }

    TSBGenel Genel;
    TSBTelefon Telefon;
    TFBAdres Adres;
    TSBKira Kira;

private:
    bool fYuklendi = false;
};

// Clears the record, then: without an accountant code, takes MUHASEBECI_FIRMA_KODU of the first firm row of the
// year (of that firm when a firm code is given; rows in the order they were added); with a code, FirmaKodu is that
// code and, when it is not blank, the accountant's own firm row of the same year fills the rest. A code whose row
// is missing leaves everything but FirmaKodu empty.
void MuhasebeciBilgileriniOku(TFBMuhasebeci &Muhasebeci, const QString &FirmaKodu, qint32 Yil,
                              const QString &MuhasebeciFirmaKodu);

// The one who prepares the firm's declarations of the year ("Düzenleyen"), read from its first firm row: the
// accountant firm the row names (MUHASEBECI_FIRMA_KODU), by that firm's own row, when that row gives a name;
// otherwise the row's own accountant section (SMMM_ADI_SOYADI, SMMM_VERGI_KIMLIK_NO, SMMM_TC_KIMLIK_NO,
// SMMM_EPOSTA, SMMM_TELEFON, SMMM_ODA_SIC_NO ...) when it holds a name or a number; otherwise, for a row that names
// no accountant firm, the accountant of the year's first firm row (MuhasebeciBilgileriniOku). FirmaKodu is the
// accountant firm the row names. Everything empty when the firm has no row of that year.
TFBMuhasebeci DuzenleyenBilgileriniOku(const QString &FirmaKodu, qint32 Yil);

} // namespace FirmaSubeBilgileri

using FirmaSubeBilgileri::DuzenleyenBilgileriniOku;
using FirmaSubeBilgileri::MuhasebeciBilgileriniOku;
using FirmaSubeBilgileri::TFirmaBilgileri;
using FirmaSubeBilgileri::TSubeBilgileri;
