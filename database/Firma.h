#pragma once

#include "common/Cevirmeler_Adres.h" // TTelefonNo
#include "common/Currency.h"
#include "database/KullaniciBilgisi.h" // TSonCalisilanBilgisi

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <array>

// Where the user is working: the current client firm with its record, the working year and month, the selected
// branch, employee and cash register. One process-wide object, Firma; the main window fills it, every query reads
// the firm code (GercekKod) and year (Yil) from it. Dates are QDate; the empty date is SifirTarih() (30.12.1899).

struct TAdres
{
    QString AdresNo, MahalleSemt, CaddeSokak, KapiNo, DaireNo, Ilce, Il;
    qint32 IlceKodu = 0, IlKodu = 0;
    QString PostaKodu;
    qint32 Ulke = 0;
    QString TamAdres;
};

enum TBeyanDonemleri { bdAylik, bdUcAylik, bdYillik };

struct TFBGenel
{
    QString Adi, Soyadi, Unvani, TabelaAdi, AdiSoyadiUnvani;
    qint32 FaaliyetSektorKodu = 0;
    QString FaaliyetKodu, FaaliyetAdi, HukukiYapisi;
    qint32 SirketTuru = 0, VergiDairesiKodu = 0;
    QString VergiDairesi, VergiDairesiIlceIl, VergiNo, TCKimlikNo, TCKimlikVergiNo;
    bool Sirket = false, KiraVar = false;
    QString TicaretSicilNo, EsnafTicSicilNo;
    qint32 ID = 0, YIL = 0, FIRMA_ID = 0;
    QDate IseBaslamaTarihi, IsiTerkTarihi;
    bool Miktarli = false;
};

struct TFBAdres_Ikametgah
{
    QString Mahalle, CaddeSokak, KapiNo, DaireNo, Ilce, Il, Ulke, PostaKodu, TamAdres;
};
struct TFBAdres_Is
{
    QString Mahalle, CaddeSokak, KapiNo, DaireNo, Ilce, Il, PostaKodu, Ulke;
    qint32 ADRES_NITELIGI = 0;
    QString ADRES_NO, TamAdres;
};
struct TFBAdres
{
    TFBAdres_Ikametgah Ikametgah;
    TFBAdres_Is IsAdresi;
};

struct TFBKimlik
{
    QString SeriNo, TCKimlikNo, Adi, Soyadi, BabaAdi, AnaAdi, DogumYeri, MedeniHali, Dini, Uyrugu, KanGrubu, Il, Ilce,
        MahalleKoy, CiltNo, AileSiraNo, SiraNo, VerildigiYer, VerilisNedeni, KayitNo, OncekiSoyadi;
    QDate DogumTarihi, VerilisTarihi;
};

struct TFBMuhasebeci_Sozlesme
{
    QDate BaslamaTarihi, BitisTarihi;
    QString SozlesmeNo;
    Currency YillikUcret;
};
struct TFBMuhasebeci_Ucret
{
    Currency AylikUcret;
    QString Aciklama;
};
struct TFBMuhasebeci
{
    QString AdiSoyadi, VergiDairesi, VergiNo;
    qint32 Tur = 0;
    QString Unvani, BuroTescilNo, OdaNo, OdaAdi, KaseNo, TCKimlikNo, TCKimlikVergiNo, ePosta;
    TTelefonNo TelefonNo;
    QString Adres1, Adres2;
    TFBMuhasebeci_Sozlesme Sozlesme;
    TFBMuhasebeci_Ucret Ucret;
    QString FirmaKodu, GelirHesapKodu, Gib_KullaniciAdi, Gib_Parola, Gib_Sifre, DBS_ApiKey, DBS_ApiSecret,
        DBS_KullaniciKodu, DBS_Sifre;
    qint32 Makbuz_Gelir_Belge_Turu = 0;
    QString DogumYeri;
    QDate DogumTarihi;
    QString CepTelefonu, FaksNo;
    TAdres Adresi;
};

struct TFBMukellefiyetler
{
    bool KDV = false;
    TBeyanDonemleri KDV_Donem = bdAylik;
    bool Muhtasar = false;
    QDateTime MUHSGKBaslangicTarihi;
    TBeyanDonemleri Muhtasar_Donem = bdAylik;
    bool GeciciVergi = false, YGV = false, Kurumlar = false, FormBA = false, FormBS = false, EDefter = false,
         KDV2 = false, GMSI = false, OTV1 = false, OTV2B = false, OTV3A = false, OTV3B = false, OTV3C = false,
         OTV4 = false, OTV6 = false;
};

struct TFbEDefter
{
    qint16 Entegrator = 0;
    qint32 SubeKodu = 0;
    QString SubeAdi;
};

struct TFBModuller
{
    bool Firma = false, Muhasebe = false, Isletme = false, SMeslek = false, Personel = false, SabitKiymet = false,
         YazarKasa = false, OfisYonetimi = false, Beyannameler = false, RaporMerkezi = false, Miktarli = false,
         Dovizli = false, Ithalat = false, Ihracat = false, DefterBeyan_ = false, BasitUsul = false, MaliAnaliz = false;
};

struct TFBPersonel
{
    QString Cinsiyeti, Adi, Soyadi, AdiSoyadi;
    QDate CikisTarihi, GirisTarihi;
    QString Gorevi, TCKimlikNo;
    QDate DogumTarihi;
    QString DogumYeri;
};

struct TFBAbonelikler
{
    QString ElektrikKurumu, ElektrikAboneNo, DogalgazKurumu, DogalgazAboneNo;
};

struct TFBBeyanSifati
{
    QString Sifat, AdiSoyadi, VergiDairesi, VergiNo, TCKimlikNo;
    TTelefonNo TelefonNo;
};
struct TFBBeyanname
{
    TFBBeyanSifati BeyannameSifati;
    QString YetkiliAdiSoyadi, YetkiliVergiDairesi, YetkiliVergiNo;
    Currency KdvYuvarla, MuhtasarYuvarla;
    qint32 MuhtasarBeyanname = 0, KDVBeyannamesi = 0;
    QString YetkiliTcNo;
    TTelefonNo YetkiliTelefon;
};

struct TFBFaaliyet
{
    QString Turu, Kodu, Adi;
    qint32 Sektoru = 0;
};

struct TFBHesapKodu
{
    QString KDVDevredenHesapKodu, KDVOncekiDonemHesapKodu, KDVHesapKodu, KKEGider1, KKEGider2, KKEGider3, KKEGider4,
        KKEGider5, GecmisYilZarari1, GecmisYilZarari2, GecmisYilZarari3, GecmisYilZarari4, GecmisYilZarari5,
        ZararDahiOlsaIndirim1, ZararDahiOlsaIndirim2, MahsupEdilenTevkifat1, MahsupEdilenTevkifat2,
        KDVKrediliSatisHesapKodu1, KDVKrediliSatisHesapKodu2;
};

struct TFBIletisim_Ev
{
    TTelefonNo Telefon1, Telefon2, Faks;
};
struct TFBIletisim_Is
{
    TTelefonNo Telefon1, Telefon2, Faks, CepTelefonu1, CepTelefonu2;
    QString ePosta, WebSitesi;
};
struct TFBIletisim
{
    TFBIletisim_Ev Ev;
    TFBIletisim_Is IsIletisim;
};

struct TFBKira_Kontrat
{
    QDate BaslangicTarihi;
    qint16 Suresi = 0;
    QDate BitisTarihi;
    Currency Brut, Net;
    bool KirasiVar = false;
};
struct TFBKira_MalSahibi
{
    QString AdiSoyadi, Adres1, Adres2, VergiDairesi, VergiNo;
};
struct TFBKira
{
    TFBKira_Kontrat Kontrat;
    TFBKira_MalSahibi MalSahibi;
};

struct TFBNotlar
{
    QString Not1, Not2, Not3;
};

struct TFBOda_EsnafOdasi
{
    QString Adi, OdaSicilNo;
    QDate KayitTarihi;
    QString TicaretSicilNo;
    QDate TescilTarihi;
};
struct TFBOda_SanayiOdasi
{
    QString Adi, OdaSicilNo;
    QDate KayitTarihi;
};
struct TFBOda_TicaretOdasi
{
    QString Adi, OdaSicilno;
    QDate KayitTarihi;
    QString TicaretSicilNo;
    QDate TescilTarihi;
    qint32 TicaretSicilMemurlugu = 0;
};
struct TFBOda
{
    TFBOda_EsnafOdasi EsnafOdasi;
    TFBOda_SanayiOdasi SanayiOdasi;
    TFBOda_TicaretOdasi TicaretOdasi;
};

struct TFBSGK_CalismaBakanligi
{
    QString IsKodu, SicilNo, SektorKodu, MeslekKodu, DosyaNo, IlKodu;
};
struct TFBSGK_EmekliSandigi
{
    QString SicilNo, MaasAldigiKurum, MaasAldigiBanka, EmekliHesapNo;
};
struct TFBSGK_Iskur
{
    QString SicilNo;
};
struct TFBSGK_Isveren
{
    qint32 BagliOlduguKurum = 0;
    QString SicilNo;
    QDate BaslamaTarihi;
    QString BasamakDerecesi;
    QDate BasamakYukseltmeTarihi;
};
struct TFBSGK_SSK
{
    QString BolgeMudurlugu, SicilNo;
    qint32 TehlikeDerecesi = 0;
    double PirimNispeti = 0;
    QDate IseBaslamaTarihi, IsiTerkTarihi;
    QString TasaronIsyeriSicilNo, Sicil_M, Sicil_IsKolu, Sicil_UniteYeni, Sicil_UnitiEski, Sicil_SiraNo, Sicil_Il,
        Sicil_Ilce, Sicil_Kontrol, Sicil_Araci;
    qint32 FaaliyetSuresi = 0, Sektor = 0;
    QDate IsciCalistirmayaBasladigiTarih;
};
struct TFBSGK
{
    TFBSGK_CalismaBakanligi CalismaBakanligi;
    TFBSGK_EmekliSandigi EmekliSandigi;
    TFBSGK_Iskur Iskur;
    TFBSGK_Isveren Isveren;
    TFBSGK_SSK SSK;
};

struct TFBSifre_Ebildirge
{
    QString KullaniciAdi, KullaniciKodu, SistemSifresi, IsyeriSifresi;
};
struct TFBSifre_Maliye
{
    QString KullaniciAdi, Parola, Sifre;
};
struct TFBSifre_DBS
{
    quint16 BaglantiYontemi = 0;
    QString KullaniciKodu, Sifre, ApiKey, ApiSecret, DefterID;
};
struct TFBSifre
{
    TFBSifre_Ebildirge EBildirge;
    TFBSifre_Maliye Maliye;
    TFBSifre_DBS DefterBeyan;
};

struct TFBTanimlar
{
    QString FotografDosyasi;
    Currency KDVOncekiYildan, VersionNo;
    QString ImzaFotografi;
    bool YeniYilaDevirYapma = false;
};

struct TFBTicari_Entegre
{
    QString YazilimKlasoru, FirmaKodu;
    bool TamOtomatik = false;
    qint32 KilitliAylar = 0, IslemIzinleri = 0;
};
struct TFBTicari
{
    TFBTicari_Entegre Entegre;
};

struct TFBVergi_Dairesi
{
    QString VergiDairesi;
    qint32 VergiDairesiKodu = 0;
    QString VergiDairesiIlIlce, VergiKimlikNo;
    QDate VergiAcilisTarihi, VergiKapanisTarihi;
};

// The last value of each change counter of the numbering table that this process has seen.
struct TArtanKontrolNumaralari
{
    qint32 MuhasebeHesapPlani = 0, IsletmeHesapPlani = 0, PelCariler = 0, MuhUrunler = 0, Ajanda = 0,
           OfsOdemeAnaKodlari = 0;
};

class TFirma
{
public:
    TFirma();
    TFirma(const TFirma &) = delete;
    TFirma &operator=(const TFirma &) = delete;

    // Empties the firm record. SubeTamAdi and GelirHesapKodu keep their values.
    void Temizle();
    // The current firm's logo and signature picture (columns FIRMA_LOGO and IMZA_ORNEK of the firm row of the
    // working year), read once per firm selection. Always those of the process-wide Firma, whatever object they
    // are called on; an empty picture when the firm has no row.
    const QImage &Logo();
    const QImage &ImzaResmi();

    TFBGenel Genel;
    TFBAdres Adres;
    TFBKimlik Kimlik;
    TFBMuhasebeci Muhasebeci;
    QString GelirHesapKodu;
    TFBMukellefiyetler Mukellefiyetler;
    TFbEDefter EDefter;
    TFBModuller Moduller;
    TFBPersonel PersonelBilgileri;
    TFBAbonelikler Abonelikler;
    QImage fLogo;
    QImage fimza;
    TFBBeyanname Beyanname;
    TFBFaaliyet Faaliyet;
    TFBHesapKodu HesapKodu;
    TFBIletisim Iletisim;
    TFBKira Kira;
    TFBNotlar Notlar;
    TFBOda Oda;
    TFBSGK SGK;
    TFBSifre Sifre;
    TFBTanimlar Tanimlar;
    TFBTicari Ticari;
    TFBVergi_Dairesi VergiDairesi;
    // The year, a backslash and the firm code: "2019\00012".
    QString Kod;
    // FIRMA_KODU of every firm row.
    QString GercekKod;
    QString Adi, ListeAdi, ListeAdi_Kisa, Soyadi, Unvani;
    // YIL of every firm row.
    qint32 Yil = 0;
    qint32 Ay = 0;
    QString SubeKodu; // "MERKEZ" for the head office
    QString SubeTamAdi;
    QString PersonelAdi;
    qint32 PersonelID = 0; // -1 when none is selected after a firm change
    QChar PersonelCinsiyeti;
    QDate PersonelGiris, PersonelCikis;
    QString YazarKasaKodu;
    bool Gizli = false;
    QString Isim;
    bool FirmaKapandi = false;
    QString ePostaAdresi;
    // The firm row by older field number, 1..254 (index 0 unused), and the selected branch's row, 1..100.
    std::array<QVariant, 255> FirmaBilgileri;
    std::array<QVariant, 101> SubeBilgileri;
    // First and last day of the working month.
    QDate Donem1, Donem2;
    QString Kullanicilar;
    quint8 Sube = 0;
    TArtanKontrolNumaralari ArtanKontrolNumaralari;
};

// One built-in default of the settings table.
struct TDefaultAyarDegeri
{
    QString Kod;
    QVariant Deger;
};

extern TFirma Firma;
extern TSonCalisilanBilgisi SonCalisilan;
extern QVector<TDefaultAyarDegeri> VarsayilanAyarlar;
// Operation feedback, written by the settings dialog and at login.
extern bool IslemBasariliSesi;
extern bool IslemBasarisizSesi;
extern qint32 IslemAnimasyonBeklemeSuresi; // milliseconds
extern quint16 IslemAnimasyonBoyutu;
extern bool IslemAnimasyonSesi;
// Set by a successful login; screens that may only open after login are not created before.
extern bool GirisOnaylandi;
// What the account-summary dialog hands back to the voucher screen; 0 means nothing.
extern Currency AktarilanBakiye;

// ---- Declaration kinds ----

enum TBeyannameTuru {
    btKDV1,
    btKDV2,
    btMUH,
    btGGECICI,
    btKGECICI,
    btFORMBA,
    btFORMBS,
    btGELIR,
    btKURUMLAR,
    btGMSI,
    btOTV1,
    btOTV2B,
    btOTV3A,
    btOTV3B,
    btOTV3C,
    btOTV4,
    btOTV6,
    btMUHSGK,
    // stamp duty has no kind of its own in the old numbering: appended so stored ordinals keep their meaning
    btDAMGA
};
constexpr int BeyannameTuruSayisi = 18; // the kinds of the old code table; btDAMGA is outside it

QString BeyannameTuruKodu(TBeyannameTuru tur);
// The code at a position 0..17 of the table; empty outside.
QString BeyannameKoduSiradan(int sira);
// Exact, case-sensitive match of the code; empty when none.
QString BeyannameKodundanAdi(const QString &kod);
// The first row whose code or long name equals the text; btGMSI when none does.
TBeyannameTuru BeyannameTuruBul(const QString &metin);

// ---- Shared enumerations ----

enum TByn {
    bmKDV,
    bmMuhtasar,
    bmGecici,
    bmYGV,
    bmYKV,
    bmFormBa,
    bmFormBs,
    bmMizan_Kaldirildi,
    bmKDV2,
    bmGMSI,
    bmOTV1,
    bmOTV2B,
    bmOTV3A,
    bmOTV3B,
    bmOTV3C,
    bmOTV4,
    bmOTV6,
    bmMUHSGK
};
enum TOfisIslemKodlari {
    IkOfis_KasaGider,
    IkOfis_KasaGelir,
    IkOfis_BankaYatan,
    IkOfis_BankaCekilen,
    IkOfis_BankaGidenHavale,
    IkOfis_BankaGelenHavale,
    IkOfis_BankaGelir,
    IkOfis_BankaGider,
    IkOfis_CariNakitTahsilat,
    IkOfis_CariNakitOdeme,
    IkOfis_Virman,
    ikOfis_MusteridenTahsilat,
    ikOfis_MusteriOdemesi,
    ikOfis_KendiOdedi,
    ikOfis_OdemeYapmadi,
    ikOfis_Acilis
};
enum TKurCinsleri {
    kcDovizAlis,
    kcDovizSatis,
    kcEfektifAlis,
    kcEfektifSatis,
    kcOzel1Alis,
    kcOzel1Satis,
    kcOzel2Alis,
    kcOzel2Satis,
    kcOzel3Alis,
    kcOzel3Satis
};
enum THesapOzetiTipi { hotMali, hotTicari };
enum TVeriAktarimIslemTuru { vatPersonel, vatBanka, vatFis, vatHesapPlani, vatFatura };
enum TMutabakatTipleri { mt_HesapPlani, mt_FormBa, mt_FormBs, mt_Cari };
enum TEntegrasyonDefterTipi { edtOtomatik, edtMuhasebe, edtIsletme };
enum TFisBelgeTuru {
    btYok,
    btFatura,
    btCek,
    btSenet,
    btMakbuz,
    btGiderPusulasi,
    btSerbestMeslekMakbuzu,
    btMustahsilMakbuzu,
    btYazarKasaFisi,
    btZRaporu,
    btNavlun,
    btVerilenSiparis,
    btAlinanSiparis,
    btSigortaPolicesi,
    btBilet,
    btDekont,
    btUcretBordrosu,
    btKiraKontrati,
    btTahakkuk,
    btGumrukBeyannamesi,
    btPerakendeSatisFisi,
    btDiger
};
enum TKDVBelgeTuru {
    kbtYok,
    kbtFatura,
    kbtEFatura,
    kbtEArsivFatura,
    kbtEBilet,
    kbtPerakendeSatisFisi,
    kbtSerbestMeslekMakbuzu,
    kbtIrsaliyeliFatura,
    kbtOzelFatura,
    kbtDipKocanliYolcuTasimaBileti,
    kbtKiymetliMadenSatimBelgesi,
    kbtDovizveMadenSatimBelgesi,
    kbtDovizveKiymetliMadenSatimBelgesi,
    kbtNoterMakbuzu,
    kbtDonerSermayeAlindiBelgesi,
    kbtDipKocanliOlmayanYolcuTasimaBileti,
    kbtTahsilatAlindiBelgesiKamuKurumlariBelediyeler
};
enum TMuhasebeFisTuru { ftrMahsup, ftrTahsil, ftrTediye, ftrAcilis, ftrKapanis };
enum TIsletmeFisTuru { ftrGider, ftrGelir };
enum TSirketTuru {
    stBelirtilmemis2,
    stGercek,
    stAdi,
    stKollektif,
    stAdiKomandit,
    stESHKomandit,
    stLTD,
    stAnonim,
    stKoop,
    stDiger
};
enum TFaalKodTuru { fkBelirtilmemis, fkFaal, fkTanimsiz };
enum TKimlikNOTipi { kntBelirtilmemis3, kntTCKN, kntVKN, kntMTKN, kntTCSN };
enum TIslHesapGrubu {
    ihgGIDERGRUBU,
    ihgGider,
    ihgGELIRGRUBU,
    ihgGelir,
    ihgMALGRUBU,
    ihgAlis,
    ihgSatisIade,
    ihgSatis,
    ihgAlisIade,
    ihgMIKTARLIMALGRUBU,
    ihgMiktarliMalSatisIade,
    ihgMiktarliMalAlisIade,
    ihgSABITKIYMETGRUBU,
    ihgSabitKiymetAlis,
    ihgSabitKiymetSatis
};
enum THesapPlaniHesapTuruDegeri { hptSistem, hptKebir, hptGrup, hptMuavin };
enum TBeyannameDonemTipiSecenegi { bdtAylik, bdt3Aylik, bdt6Aylik, bdtYillik, bdt15Gunluk, bdtOzel, bdtSerbest };

// ---- Caption lists ----

// Empty for ikOfis_Acilis.
QString IslemTuruAdi(TOfisIslemKodlari tur);
// Caption of a firm-document category 0..9 (low seven bits looked at); empty above.
QString DosyaKategorisiAdi(quint8 kategori);

// One item of a category list: caption and value.
struct TDosyaKategorisiOgesi
{
    QString Baslik;
    int Deger = 0;
};
// Adds the categories 1..9, sorts the whole list by caption (locale-aware, case-insensitive, stable), puts "Tümü"
// (-1) on top when tumu is set and appends "Diğer" (0).
void DosyaKategorileriniDoldur(QList<TDosyaKategorisiOgesi> &ogeler, bool tumu);

// ---- Account-code macros ----

struct TSihirbazHesapKodu
{
    QString HesapKodu;
    QString HesapAdi;
    bool Degisti = false;
};
// Expands @YIL, @Y, @AY, @GUN and @TC in an account-code template and builds the account name from its words.
// An empty (zero) date expands the date macros to empty texts.
void MakroDegerleriniYerlestir(const QString &HesapKodu, const QString &HesapAdiSonEki, const QString &TCVergiNo,
                               TSihirbazHesapKodu &sonuc, const QString &Unvan, const QDate &Tarih);
