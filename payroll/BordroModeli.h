#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QFlags>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

// The payroll in memory: periods with their parameters, wage definitions, persons with their wage lines,
// attendance and two payslips each, the monthly premium documents, premium totals and labour-force counters.
// Nothing here reads or writes the database. The names are those the withholding returns know from their own
// view of a payroll (declarations/muhsgk/Bordro.h), so they live in a namespace of their own.

struct TAylikPrimBelgeleriToplamlari;

namespace Bordro {

// Computed values are extended floats, rounded by the money rule only where the payslip says so.
using Reel = long double;

enum TTarihOlayi { toGiris = 1, toCikis = 2, toCalisiyor = 4 };
Q_DECLARE_FLAGS(TTarihOlaylari, TTarihOlayi)

enum TIsgucuTuru {
    igtBelirsiz = 1,
    igtBelirli = 2,
    igtKismi = 4,
    igtOzurlu = 8,
    igtHukumlu = 16,
    igtTerorMagduru = 32
};
Q_DECLARE_FLAGS(TIsgucuTurleri, TIsgucuTuru)

// The groups of a person's fields a read asks for: all, payroll only, bank, identity, ledger account codes,
// residence, telephones, contract.
enum TPersonelAlani {
    paTumu = 1,
    paBordro = 2,
    paBanka = 4,
    paKimlik = 8,
    paHesapKodlari = 16,
    paIkamet = 32,
    paIletisim = 64,
    paSozlesme = 128
};
Q_DECLARE_FLAGS(TPersonelAlanlari, TPersonelAlani)

// An owning list whose items get an identifier unique within it when added; the sorts move items by it.
template <class T> class TKoleksiyon
{
public:
    TKoleksiyon() = default;
    TKoleksiyon(const TKoleksiyon &) = delete;
    TKoleksiyon &operator=(const TKoleksiyon &) = delete;

    T &Add()
    {
        fOgeler.push_back({++fSonID, std::make_unique<T>()});
        return *fOgeler.back().Oge;
    }
    int Count() const { return int(fOgeler.size()); }
    T &Items(int i) { return *fOgeler.at(size_t(i)).Oge; }
    const T &Items(int i) const { return *fOgeler.at(size_t(i)).Oge; }
    int ID(int i) const { return fOgeler.at(size_t(i)).ID; }
    // Moves the item of that identifier to position konum; nothing when no item has it.
    void Tasi(int id, int konum)
    {
        for (size_t i = 0; i < fOgeler.size(); ++i) {
            if (fOgeler[i].ID != id)
                continue;
            auto kayit = std::move(fOgeler[i]);
            fOgeler.erase(fOgeler.begin() + qsizetype(i));
            const qsizetype yer = std::clamp<qsizetype>(konum, 0, qsizetype(fOgeler.size()));
            fOgeler.insert(fOgeler.begin() + yer, std::move(kayit));
            return;
        }
    }
    void Clear() { fOgeler.clear(); }

private:
    struct Kayit
    {
        int ID = 0;
        std::unique_ptr<T> Oge;
    };
    std::vector<Kayit> fOgeler;
    int fSonID = 0;
};

// ---- Wage definitions ----

struct TUcretTanimi
{
    // 1 base wage, 2 and 6 child aid, 3 weekday, 4 weekend, 5 public-holiday overtime; others free items.
    qint32 UcretId = 0;
    QString UcretAdi;
    Reel VergiMuafiyetTutari = 0;
    Reel PrimMuafiyetTutari = 0;
    bool TamUcret_Prim = false, TamUcret_GV = false, TamUcret_DV = false;
    bool Muafasan_Prim = false, MuafAsan_GV = false, MuafAsan_DV = false;
    bool KidemTaz = false;
    // 1: the exempt amount is per day.
    quint8 MuafTuru_Prim = 0, MuafTuru_Vergi = 0;
    bool AsilUcret = false;
    // 0 wage; other values bonus-like payments.
    quint8 OdemeTuru = 0;

    void Temizle() { *this = TUcretTanimi(); }
    void Assign(const TUcretTanimi *kaynak)
    {
        if (kaynak)
            *this = *kaynak;
        else
            Temizle();
    }
};

class TUcretTanimlari : public TKoleksiyon<TUcretTanimi>
{
public:
    // The first definition of that identifier; nullptr when none.
    const TUcretTanimi *FindID(qint32 ucretId) const;
    QString GetUcretAdi(qint32 ucretId) const;
};

// ---- Wage lines ----

class TUcretBilgisi
{
public:
    qint32 UcretId = 0;
    // 0 monthly amount, 1 daily rate, 2 hourly rate.
    quint8 UcretTipi = 0;
    quint8 UcretSekli = 0;
    // The stored amount; for overtime lines the hourly overtime rate computed.
    Reel BirimUcret = 0;
    Reel ToplamUcret = 0;
    // Days worked, or hours for hourly rates and overtime lines.
    Reel GunSayisi = 0;

    // The shared definition of the line's identifier, else the line's own empty one.
    const TUcretTanimi &Tanimlar() const { return fTanim ? *fTanim : fOzelTanim; }
    // True when the line refers to a shared definition.
    bool TanimliMi() const { return fTanim != nullptr; }
    // Refers the line to a shared definition (not owned); nullptr returns it to its own.
    void TanimBagla(const TUcretTanimi *tanim) { fTanim = tanim; }

    void Temizle();
    // Values, with the source's definition copied into the line's own.
    void Assign(const TUcretBilgisi *kaynak);

private:
    const TUcretTanimi *fTanim = nullptr;
    TUcretTanimi fOzelTanim;
};

class TUcretler : public TKoleksiyon<TUcretBilgisi>
{
public:
    Reel SaatlikUcret = 0, AylikUcret = 0, GunlukUcret = 0;

    TUcretBilgisi *FindID(qint32 ucretId);
    const TUcretBilgisi *FindID(qint32 ucretId) const;
    void Temizle();
    void Assign(const TUcretler *kaynak);
};

// ---- Attendance and payslip ----

struct TPuantaj
{
    quint8 UcretliIzin = 0, UcretsizDigerIzin = 0, Istirahatli = 0, DisiplinCezasi = 0, GozaltinaAlinma = 0,
           Tutukluluk = 0, KismiIstihdam = 0, Grev = 0, Lokavt = 0, GHO = 0, DogalAfet = 0, DigerSebepler = 0,
           PuantajKayitlari = 0;
    quint16 UcretsizDogumIzni = 0, UcretsizYolIzni = 0;
    QString UcretsizIzinNedeni;

    void Temizle() { *this = TPuantaj(); }
    void Assign(const TPuantaj *kaynak)
    {
        if (kaynak)
            *this = *kaynak;
        else
            Temizle();
    }
};

struct TEkKesinti
{
    QString KesintiAdi;
    Reel Tutari = 0;
    void Temizle() { *this = TEkKesinti(); }
    void Assign(const TEkKesinti *kaynak)
    {
        if (kaynak)
            *this = *kaynak;
        else
            Temizle();
    }
};

class TEkKesintiler : public TKoleksiyon<TEkKesinti>
{
public:
    // Emptied, then a copy of each source item appended.
    void Assign(const TEkKesintiler *kaynak);
};

// The values of a payslip; TUcretBordrosu adds its extra deductions.
struct TUcretBordrosuDegerleri
{
    qint32 GunSayisi = 0, SSKGunSayisi = 0, Gun_FiiliCalisma = 0, Gun_HaftaSonu = 0, Gun_GenelTatil = 0;
    qint32 UcretliIzinGunSayisi = 0, UcretsizIzinGunSayisi = 0;
    Reel UcretliIzinUcreti = 0;
    qint32 EksikGunNedeni = 0, EksikGunSayisi = 0;
    Reel GunlukKazanc = 0, AsilUcret = 0, CocukYardimi = 0, FazlaMesai = 0, SosyalYardimveDigerOdemeler = 0,
         ToplamUcret = 0;
    Reel SSKMatrahi = 0, SSKPrimMatrahi = 0, GVyeTabiSSKMatrahi = 0, DVneTabiSSKMatrahi = 0;
    Reel SakatlikIndirimi = 0, KisiselSigPrimleriIndirimi = 0, BireyselEmeklilikIndirimi = 0, DigerIndirimler = 0,
         SendikaKesintisi = 0;
    Reel SSKPrimiIsci = 0, SSKPrimiIsveren = 0, IssizlikIsci = 0, IssizlikIsveren = 0;
    Reel KumulatifGVMatrahi = 0, GVMatrahi = 0;
    float GVorani = 0;
    Reel GV = 0, DV = 0, OzelGiderInd = 0, AsgariGecimIndirimi = 0;
    Reel HesaplananVergiIndirimiToplami = 0, OncekiYilBaskaFirmadaVergiIndirimi = 0, VergiIndirimiHarcamaTutari = 0,
         OncekiFirmaTarafindanOdenenVergiIadesi = 0, VergiIndirimineKonuOlanMatrah = 0;
    float VergiIndirimOrani = 0;
    Currency VergiIndirimineEsasTutar, AylikIndirimTutari;
    Reel DigerKesintiler = 0, KesintilerToplami = 0, NetUcret = 0;
    Reel IlaveAgiyeEsasKumulatifUcret = 0;
    Currency IlaveAgiyeEsasNetUcret;
    Currency PrimeEsasUcret, PrimeEsasIkramiye;
    Currency OlmasiGerekenAgi2017, AgiFarki2017, KumulatifAgiFarki2017;
    // Whole units.
    Reel BesKesintiTutari = 0;
};

class TUcretBordrosu : public TUcretBordrosuDegerleri
{
public:
    TUcretBordrosu() = default;
    TUcretBordrosu(const TUcretBordrosu &) = delete;
    TUcretBordrosu &operator=(const TUcretBordrosu &) = delete;

    TEkKesintiler EkKesinti;

    // Every count and amount 0, the extra deductions removed.
    void Temizle()
    {
        static_cast<TUcretBordrosuDegerleri &>(*this) = TUcretBordrosuDegerleri();
        EkKesinti.Clear();
    }
    void Assign(const TUcretBordrosu *kaynak)
    {
        if (!kaynak)
            return Temizle();
        static_cast<TUcretBordrosuDegerleri &>(*this) = *kaynak;
        EkKesinti.Assign(&kaynak->EkKesinti);
    }
};

// ---- Persons ----

// The fields of a person in a period; TPersonelBilgisi adds the payslips, wage lines and attendance.
struct TPersonelDegerleri
{
    Reel PersonelId = 0;
    QString AdiSoyadi, TCKimlikNo, SicilNo;
    // 0 male, other values female.
    quint8 Cinsiyeti = 0;
    QDate DogumTarihi;
    QString IlkSoyadi, BabaAdi, AnneAdi, DogumYeri, Uyrugu, MedeniHali;
    QString Nufus_Il, Nufus_Ilce, Nufus_Mahalle, Nufus_Cilt, Nufus_AileSira, Nufus_Sira;
    QString Adres_Mahalle, Adres_CaddeSokak, Adres_KapiNo, Adres_DaireNo, Adres_Ilce, Adres_Il, Adres_PostaKodu;
    QString EvTelefonu, CepTelefonu, BankaSubeKodu, BankaHesapNo;
    QString MuhasebeHesapKodu, IsverenHissesiHesapKodu, IssizlikIsverenHesapKodu, OdemeHesapKodu;
    quint8 SozlesmeTuru = 0;
    QDate SozlesmeBaslangicTarihi, SozlesmeBitisTarihi;
    Currency SozlesmeBelirlenenUcret;
    QString SozlesmeUcretTipi, SozlesmeDenemeSuresi;
    Currency SozlesmeHaftalikCalismaSaati;
    QDate Donem;
    QString SubeKodu;
    bool IlkGiris = false;
    QDate IseGirisTarihi, IstenCikisTarihi;
    qint32 IstenCikisNedeni = 0;
    quint8 CalBakCikisNedeni = 0;
    TTarihOlaylari TarihOlaylari;
    QString OgrenimDurumu, Gorevi, Departman, CalBakMeslekKodu;
    quint8 CalBakGorevKodu = 0;
    // The insurance kind, which is also the kind of its monthly premium document.
    quint8 PersonelTuru = 0;
    qint32 KanunNo = 0, BildirimMahiyeti = 0, EngellilikOrani = 0;
    quint8 SakatlikIndirimi = 0;
    Reel SendikaKesintisi = 0;
    quint8 CocukSayisi = 0;
    // 0 agreed gross; 1 agreed net; 2 like 1 without the conversion.
    quint8 UcretTipi = 0;
    // 0 none, 1 ex-convict, 2 disabled, 3 terror victim.
    quint8 PersonelStatusu = 0;
    quint8 CalismaSurekliligi = 0;
    QString CalismaSekli;
    TIsgucuTurleri IsgucuTuru;
    bool Kucuk16 = false, AsgariUcretli = false, AsgariGecimIndirimi = false, AsgariGecimEs = false,
         AsgariGecimCocuk = false, AsgariGecimKayitli = false;
    bool BesKesintisi = false;
    qint32 MuhtasarUcretTuru = 12;
    Currency KumulatifGvMatrahinaIlaveOlacakTutar, IlaveAgiyeEsasKumulatifUcreteIlaveOlacakTutar;
    Currency OcakAsgariUcretGV, OcakAsgariUcretliNeti;
    qint32 DosyadakiYeri = 0;
};

class TPersonelBilgisi : public TPersonelDegerleri
{
public:
    TPersonelBilgisi() = default;
    TPersonelBilgisi(const TPersonelBilgisi &) = delete;
    TPersonelBilgisi &operator=(const TPersonelBilgisi &) = delete;

    TUcretBordrosu Bordro;
    TUcretBordrosu AsgariUcreteGoreBordro;
    TUcretler Ucret;
    TPuantaj Puantaj;

    // Every field zero, empty or false and the withholding wage kind 12; the payslip and attendance cleared, the
    // wage lines removed (the derived pay stays); the minimum-wage payslip untouched.
    void Temizle();
    void Assign(const TPersonelBilgisi *kaynak);
};

// Keys of the personnel sorts: 0 hire date, 1 leaving date.
class TPersoneller : public TKoleksiyon<TPersonelBilgisi>
{
public:
    TPersonelBilgisi *FindID(Reel personelId);
    const TPersonelBilgisi *FindID(Reel personelId) const;

    void IsmeGoreSirala();
    void SicilNoyaGoreSirala();
    void GirisCikisTarihineGoreSirala(int tarihTipi);
    void UcreteGoreSirala();
    void Sirala_Isim() { IsmeGoreSirala(); }
    void Sirala_SicilNo() { SicilNoyaGoreSirala(); }
    void Sirala_GirisCikisTarihi() { GirisCikisTarihineGoreSirala(0); }
    void Sirala_Ucret() { UcreteGoreSirala(); }
};

// The shared sorts the withholding returns call on a collection of persons. Stable: equal keys keep their order.
void KoleksiyonIsmeGoreSirala(TPersoneller &k);
void KoleksiyonSicilNoyaGoreSirala(TPersoneller &k);
void KoleksiyonGirisCikisTarihineGoreSirala(TPersoneller &k, int tarihTipi);
void KoleksiyonUcreteGoreSirala(TPersoneller &k);

// ---- Period parameters ----

struct TPersonelMesai
{
    float Carpan = 0, Saat = 0;
    void Assign(const TPersonelMesai *k)
    {
        if (k)
            *this = *k;
    }
};

struct TIsciIsveren
{
    float Isci = 0, Isveren = 0, Toplam = 0;
    void Yukle(float isci, float isveren)
    {
        Isci = isci;
        Isveren = isveren;
        Toplam = isci + isveren;
    }
    void Assign(const TIsciIsveren *k)
    {
        if (k)
            *this = *k;
    }
};

struct TPersonelGVTanim
{
    Reel Baslangic = 0;
    // 0: open.
    Reel Bitis = 0;
    float Oran = 0;
    Reel Vergi = 0, KumulatifVergi = 0;
    void Assign(const TPersonelGVTanim *k)
    {
        if (k)
            *this = *k;
    }
};

struct TDonemselTanimlar
{
    quint8 SSKGunSayisi = 0, HaftalikCalismaGunuSayisi = 0;
    TPersonelMesai NormalMesai, FazlaMesaiNormal, FazlaMesaiHaftaSonu, FazlaMesaiGenTatil;
    TIsciIsveren Prim_IsKazalari, Prim_Analik, Prim_Hastalik, Prim_HastalikCirak, Prim_Malulluk, Prim_MalullukYeralti,
        Prim_Malulluk60, Prim_Malulluk90, Prim_Malulluk180, Prim_Issizlik, Prim_SGDP;
    quint8 TehlikeSinifi = 0, TehlikeDerecesi = 0;
    float TehlikeDerOrani_Alt = 0, TehlikeDerOrani_Normal = 0, TehlikeDerOrani_Ust = 0;
    Reel SSKPrimineEsasTaban = 0, SSKPrimineEsasTavan = 0;
    Reel AsgariUcret = 0, AsgariUcret16 = 0, AsgariCirakUcret = 0, AsgariCirak16Ucret = 0;
    Reel OzelIndirim = 0, SakatlikIndirimi_1 = 0, SakatlikIndirimi_2 = 0, SakatlikIndirimi_3 = 0;
    Reel CocukYardimi = 0, KidemTazminatiTavani = 0;
    TPersonelGVTanim GVDilimi_1, GVDilimi_2, GVDilimi_3, GVDilimi_4, GVDilimi_5, GVDilimi_6;
    float DamgaVergisi = 0, IsKazalariIsverenPrimi = 0, BESKesintiOrani = 0;

    // Brackets 1 to 6 by number.
    TPersonelGVTanim &Dilim(int n);
    const TPersonelGVTanim &Dilim(int n) const;
    // With no source the parameters stay as they are.
    void Assign(const TDonemselTanimlar *k)
    {
        if (k)
            *this = *k;
    }
};

struct TVergiIndirimiTanimlari
{
    TPersonelGVTanim Dilim_1, Dilim_2, Dilim_3, Dilim_4, Dilim_5;
    float Kendisi = 0, Esi = 0, IlkIkiCocuk = 0, DigerCocuklar = 0, UcuncuCocuk = 0;
};

// ---- Premium documents and totals ----

struct TAylikPrimTahakkukMaddesi
{
    Reel PrimeEsasKazanc = 0;
    float PrimOrani = 0;
    Reel PrimTutari = 0;
};

struct TAylikPrimTahakkuk
{
    TAylikPrimTahakkukMaddesi IsKazalari, Analik, Hastalik, Malulluk, SGDP, Issizlik;
    Reel ToplamPrim = 0;
};

struct TAylikPrimSigortali
{
    quint16 SigortaliSayisi = 0, PrimOdemeGunSayisi = 0, AyIcindeGirenSayisi = 0, AyIcindeCikanSayisi = 0,
            AyIcindeUcretsizIzinKullananSayisi = 0, AyIcindeUcretsizIzinGunSayisi = 0,
            AyIcindeUcretliIzinKullananSayisi = 0, AyIcindeUcretliIzinGunSayisi = 0;
    Reel AyIcindeUcretliIzinUcreti = 0;
};

struct TAylikPrimBelgesi
{
    // The insurance kind of its persons.
    qint32 BelgeTuru = 0;
    qint32 KanunNo = 0;
    // Copies of the period's persons of this kind and law.
    TPersoneller Personeller;
    TAylikPrimTahakkuk Tahakkuk;
    TAylikPrimSigortali Sigortali;
};

class TAylikPrimBelgeleri : public TKoleksiyon<TAylikPrimBelgesi>
{
public:
    // Position of the first document of that kind and law; -1 when none.
    int Find(qint32 belgeNo, qint32 kanunNo) const;
    // Matrah: the work-accident bases; Issizlik: the unemployment premiums; Prim: the rest of the premiums.
    TAylikPrimBelgeleriToplamlari Toplamlar() const;
};

// The premium totals of a period's payslips (not the office accrual's struct of the same name).
struct TBordroPrimToplamlari
{
    Reel IsciPrimi = 0, IsciIssizlikKesintisi = 0, IsverenPrimi = 0, IsverenIssizlikKesintisi = 0;
    void Clear() { *this = TBordroPrimToplamlari(); }
};

struct TIsgucuDetayi
{
    qint32 OncekiDonem_Erkek = 0, OncekiDonem_Kadin = 0, Giris_Erkek = 0, Giris_Kadin = 0, Cikis_Erkek = 0,
           Cikis_Kadin = 0, Aysonu_Erkek = 0, Aysonu_Kadin = 0;
};

struct TKismiZamanliSaatToplamlari
{
    double Normal = 0, Ozurlu = 0, EskiHukumlu = 0, TerorMagduru = 0;
};

struct TIsgucuBilgisi
{
    TIsgucuDetayi BelirsizSureli, BelirliSureli, KismiZamanli, Ozurlu, EskiHukumlu, TerorMagduru, YerAlti;
    TKismiZamanliSaatToplamlari KismiZamanliSaatToplamlari;
};

struct TDonemToplamlari
{
    Currency Brut, Net, OdenecekUcret, GelirVergisi, DamgaVergisi, AsgariGecimIndirimi, BES;
    TDonemToplamlari &operator+=(const TDonemToplamlari &o);
};

// ---- Periods ----

class TDonemBilgisi
{
public:
    QDate Donem;
    QDate DonemSonu;
    TPersoneller Personel;
    TPersoneller DigerPersoneller;
    TDonemselTanimlar Tanimlar;
    TAylikPrimBelgeleri AylikPrimBelgesi;
    TBordroPrimToplamlari BordroPrimToplamlari;
    TIsgucuBilgisi IsGucu;

    // The sum of the payslips' allowance over the selected persons.
    Reel VergiIndirimiToplami() const;
    // The person among the selected ones, else among the others; nullptr when neither.
    TPersonelBilgisi *PersonelBul(Reel personelId);
    // The selected persons' payslips, of a branch (empty: all) and a withholding wage kind (-1: all).
    TDonemToplamlari Toplamlar(qint32 muhtasarTurKodu, const QString &subeKodu) const;
};

class TDonemler : public TKoleksiyon<TDonemBilgisi>
{
public:
    TDonemBilgisi *FindID(const QDate &donem);
    const TDonemBilgisi *FindID(const QDate &donem) const;
    // The periods from baslangic (null: open) whose month ends by bitis (null: open), summed.
    TDonemToplamlari Toplamlar(qint32 muhtasarTurKodu, const QString &subeKodu, const QDate &baslangic,
                               const QDate &bitis) const;
};

} // namespace Bordro

Q_DECLARE_OPERATORS_FOR_FLAGS(Bordro::TTarihOlaylari)
Q_DECLARE_OPERATORS_FOR_FLAGS(Bordro::TIsgucuTurleri)
Q_DECLARE_OPERATORS_FOR_FLAGS(Bordro::TPersonelAlanlari)
