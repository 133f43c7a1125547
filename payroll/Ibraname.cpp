/*
 * Prepares the release deed given to a leaving employee: who the person is, what was paid, and the
 * report variables that print both. Hazirla comes first; it rebuilds the payment rows, loads the
 * person for the exit month and the month before through a payroll engine, and fills the first
 * row. The notice and severance rows are then put in by KidemSatirlariniAl, and RaporDegiskenleri
 * finally reads the rows and the two persons. The rows are addressed by fixed positions, and a
 * person id of -1 is the shared sign for not found.
 */
#include "payroll/Ibraname.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "payroll/KidemTazminati.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/SgkKodlari.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// An empty date is turned into an empty text here, so the date formatter isn't asked to format it.
QString TarihMetni(const QDate &d)
{
    return TarihBosMu(d) ? QString() : TarihiKisaMetneCevir(d);
}

// The person of the period starting on that month's first day, copied into hedef when present.
bool Bul(TPersonelBordro &m, const QDate &ilkGun, Reel personelId, TPersonelBilgisi &hedef)
{
    // A missing period and a missing person give the same answer, false, and hedef then stays as
    // it was.
    const TDonemBilgisi *d = m.Donem.FindID(ilkGun);
    const TPersonelBilgisi *p = d ? d->Personel.FindID(personelId) : nullptr;
    if (!p)
        return false;
    // The person found sits in the engine's own period list, and Hazirla lets go of the engine
    // soon after. Copying the content keeps hedef usable once the engine is gone.
    hedef.Assign(p);
    return true;
}

std::unique_ptr<TPersonelBordro> Motor(const TCalismaBaglami &baglam, int yil, const QString &subeKodu,
                                       Reel personelId, const TBordroParametreleri *parametreler)
{
    // The year, branch, person and parameters are set before Oku is called, since that call does
    // the reading. The returned engine belongs to the caller.
    auto m = std::make_unique<TPersonelBordro>(baglam);
    m->FirmaKodu = baglam.FirmaKodu;
    m->Yil = yil;
    m->SubeKodu = subeKodu;
    m->TumunuOku = true;
    m->PersonelID = personelId;
    m->Parametreler = parametreler;
    m->Oku(-1, false, false, false);
    return m;
}

// An empty cell becomes a null variant, so the report can tell "not filled" from an amount of 0.
QVariant Hucre(const std::optional<Reel> &h)
{
    return h ? QVariant(double(*h)) : QVariant();
}

} // namespace

TIbraname::TIbraname() : Per(std::make_unique<TPersonelBilgisi>()), PerOD(std::make_unique<TPersonelBilgisi>())
{
    // Fresh objects are marked as not found, so PerBulundu and PerODBulundu answer false before
    // the first Hazirla.
    Per->PersonelId = PerOD->PersonelId = -1;
    SatirlariKur();
}

TIbraname::~TIbraname() = default;

void TIbraname::SatirlariKur()
{
    // The order is relied on elsewhere: Hazirla fills index 0 and KidemSatirlariniAl fills 6 and
    // 7, so a row inserted or moved here needs those indexes changed. The second text becomes part
    // of the report variable names.
    static const std::pair<const char16_t *, const char16_t *> satirlar[] = {
        {u"HAKEDİLMİŞ ÜCRET", u"HakEdilmis"},
        {u"FAZLA MESAİ ÜCRETİ", u"FazlaMesai"},
        {u"KULLANILMAYAN YILLIK İZİN ÜCRETİ", u"YillikIzin"},
        {u"KULLANILMAYAN HAFTA TATİL ÜCRETİ", u"HaftaTatil"},
        {u"ÇALIŞILAN ULUSAL BAYRAM VE GENEL TATİL ÜCRETLERİ", u"BayramTatil"},
        {u"DİĞER SOSYAL HAKLAR", u"DigerSosyal"},
        {u"İHBAR TAZMİNATI", u"Ihbar"},
        {u"KIDEM TAZMİNATI", u"Kidem"},
    };
    // Amounts entered earlier are lost with the old rows, including notice and severance pay.
    Satirlar.clear();
    for (const auto &[tur, anahtar] : satirlar)
        Satirlar.append({QString::fromUtf16(tur), QString::fromUtf16(anahtar), {}});
}

void TIbraname::KidemSatirlariniAl(const TKidemTazminati &k)
{
    // Expects the eight rows to exist. Cells 3 and 4 are not touched, so on fresh rows they stay
    // null, and the net amount goes into both the net earning and the net payment cell.
    auto &ihbar = Satirlar[6].Hucre;
    ihbar[0] = k.IhbarBrut;
    ihbar[1] = k.IhbarKesintiler;
    ihbar[2] = k.IhbarNet;
    ihbar[5] = k.IhbarNet;
    auto &kidem = Satirlar[7].Hucre;
    kidem[0] = k.Brut;
    kidem[1] = k.DV;
    kidem[2] = k.Net;
    kidem[5] = k.Net;
}

// The column must be 0 to 5; at() throws std::out_of_range for anything else, a negative number
// included, as it turns into a huge index.
Reel TIbraname::Toplam(int sutun) const
{
    Reel t = 0;
    for (const TIbranameSatiri &s : Satirlar)
        t += s.Hucre.at(size_t(sutun)).value_or(0);
    return t;
}

TIbraname::THazirlikSonucu TIbraname::Hazirla(const TCalismaBaglami &baglam, Reel personelId,
                                              const QDate &cikisTarihi, const QString &subeKodu,
                                              bool *kayitliCikisYok, const TBordroParametreleri *parametreler)
{
    if (kayitliCikisYok)
        *kayitliCikisYok = false;
    // Leaves before anything is reset, so without an exit date the rows and persons of an earlier
    // call remain.
    if (TarihBosMu(cikisTarihi))
        return hsCikisYok;
    SatirlariKur();
    Per->Temizle();
    PerOD->Temizle();
    // Set after Temizle so that a person who isn't found now can't be mistaken for one left from
    // an earlier call.
    Per->PersonelId = PerOD->PersonelId = -1;

    // Periods are looked up by their first day: an exit on 15 March 2024 reads 1 March and 1
    // February 2024.
    const QDate ay(cikisTarihi.year(), cikisTarihi.month(), 1);
    const QDate oncekiAy = ay.addMonths(-1);
    {
        auto m = Motor(baglam, baglam.Yil, subeKodu, personelId, parametreler);
        if (!Bul(*m, ay, personelId, *Per))
            Per->PersonelId = -1;
        if (!Bul(*m, oncekiAy, personelId, *PerOD))
            PerOD->PersonelId = -1;
    }
    // For an exit in January the month before is 1 December of the previous year, which needs an
    // engine of that year. The same second read happens when the person simply has no record in
    // the month before.
    if (!PerODBulundu()) {
        auto m = Motor(baglam, baglam.Yil - 1, subeKodu, personelId, parametreler);
        if (!Bul(*m, oncekiAy, personelId, *PerOD))
            PerOD->PersonelId = -1;
    }
    // This only raises a flag for the caller; the preparation goes on and can still end with
    // hsTamam.
    if (PerBulundu() && TarihBosMu(Per->IstenCikisTarihi) && kayitliCikisYok)
        *kayitliCikisYok = true;
    if (!PerBulundu())
        return hsDonemdeYok;
    Satirlar[0].Hucre = HakEdilmisUcret(Per->Bordro);
    return hsTamam;
}

std::array<std::optional<Reel>, 6> TIbraname::HakEdilmisUcret(const TUcretBordrosu &b)
{
    std::array<std::optional<Reel>, 6> h;
    // The payslip's total holds the other deductions too, so they are taken out to leave the legal
    // part. With a gross of 10000, total deductions of 3000 and others of 500, the legal part is
    // 2500, the net earning 7500, and the 500 gets its own cell.
    const Reel yasal = b.KesintilerToplami - b.DigerKesintiler;
    h[0] = b.ToplamUcret;
    h[1] = yasal;
    h[2] = b.ToplamUcret - yasal;
    if (b.DigerKesintiler != 0)
        h[3] = b.DigerKesintiler;
    if (b.OzelGiderInd != 0)
        h[4] = b.OzelGiderInd;
    // The final net is taken from the payslip, not worked out from the cells before it.
    h[5] = b.NetUcret;
    return h;
}

QVariantMap OgrenimIsaretleri(const QString &ogrenimDurumu)
{
    static const QString adlar[] = {u"Personel_Okul_IlkOgretim"_s, u"Personel_Okul_Lise"_s,
                                    u"Personel_Okul_OnLisans"_s,   u"Personel_Okul_Lisans"_s,
                                    u"Personel_Okul_OkurYazar"_s,  u"Personel_Okul_Diger"_s};
    // The variables are set to empty first, so the report finds each of them whichever rule
    // matches.
    QVariantMap v;
    v[u"Personel_OgrenimDurumuDiger"_s] = QString();
    for (const QString &a : adlar)
        v[a] = QString();
    const QString o = TurkceBuyukHarfeCevir(ogrenimDurumu);
    const auto biri = [&o](std::initializer_list<const char16_t *> l) {
        for (const char16_t *s : l)
            if (o == QString::fromUtf16(s))
                return true;
        return false;
    };
    const auto icerir = [&o](std::initializer_list<const char16_t *> l) {
        for (const char16_t *s : l)
            if (o.contains(QString::fromUtf16(s)))
                return true;
        return false;
    };
    // Indexes adlar, so the rule numbers and the order of the names must stay in step. The value 5
    // is kept when no rule matches, an empty text included, and the text itself is then passed on
    // as well. "Üniversite" becomes "ÜNİVERSİTE", matches by its beginning and gives 3.
    int kural = 5;
    if (biri({u"İLK", u"İLKOKUL", u"ILKOKUL", u"İLK OKUL", u"ILK OKUL", u"ORTA", u"ORTAOKUL", u"ORTA OKUL"}) ||
        icerir({u"ÖĞRET", u"OGRET"}))
        kural = 0;
    else if (biri({u"LİSE", u"LISE"}))
        kural = 1;
    else if (icerir({u"YÜKSEK", u"YUKSEK"}) || biri({u"ÖNLİSANS", u"ÖN LİSANS", u"ONLISANS", u"ON LISANS"}))
        kural = 2;
    else if (biri({u"LİSANS"}) || icerir({u"ÜNİVERS", u"ÜNÜVERS"}))
        kural = 3;
    else if (biri({u"OKUR YAZAR", u"OKURYAZAR"}) || icerir({u"YAZAR"}))
        kural = 4;
    v[adlar[kural]] = u"X"_s;
    if (kural == 5)
        v[u"Personel_OgrenimDurumuDiger"_s] = o;
    return v;
}

bool TurkUyruguMu(const QString &uyrugu)
{
    return TurkUyrugu(TurkceBuyukHarfeCevir(uyrugu));
}

QVariantMap TIbraname::RaporDegiskenleri() const
{
    QVariantMap v;
    // Without a person the personal variables are missing from the map altogether; the payment
    // variables further down are written regardless.
    if (PerBulundu()) {
        const TPersonelBilgisi &p = *Per;
        const TUcretBordrosu &b = p.Bordro;
        v[u"Personel_AdiSoyadi"_s] = p.AdiSoyadi;
        v[u"Personel_IlkSoyadi"_s] = p.IlkSoyadi;
        v[u"Personel_TCKimlikNo"_s] = p.TCKimlikNo;
        v[u"Personel_SicilNo"_s] = p.SicilNo;
        v[u"Personel_BabaAdi"_s] = p.BabaAdi;
        v[u"Personel_AnneAdi"_s] = p.AnneAdi;
        v[u"Personel_DogumYeri"_s] = p.DogumYeri;
        TAdiSOyadi ad;
        AdSoyadAyir(p.AdiSoyadi, 30, ad);
        v[u"Personel_Adi"_s] = ad.Adi;
        v[u"Personel_Soyadi"_s] = ad.Soyadi;
        v[u"Personel_DogumTarihi"_s] = TarihBosMu(p.DogumTarihi) ? QVariant() : QVariant(p.DogumTarihi);
        v[u"Personel_Adres"_s] = AdresMetniOlustur(p.Adres_Mahalle, p.Adres_CaddeSokak, p.Adres_KapiNo,
                                                   p.Adres_DaireNo, p.Adres_Ilce, p.Adres_Il, QString());
        v[u"Personel_Adres_PK"_s] = p.Adres_PostaKodu;
        v[u"Personel_EvTelefonu"_s] = p.EvTelefonu;
        v[u"Personel_CepTelefonu"_s] = p.CepTelefonu;
        v[u"Personel_IseGirisTarihi"_s] = TarihMetni(p.IseGirisTarihi);
        v[u"Personel_IstenCikisTarihi"_s] = TarihMetni(p.IstenCikisTarihi);
        v[u"Personel_IseGiris_Ilk"_s] = p.IlkGiris ? u"X"_s : QString();
        v[u"Personel_IseGiris_Tekrar"_s] = p.IlkGiris ? QString() : u"X"_s;
        // Both boxes stay empty for a value other than 0 or 1. The marital status boxes below work
        // the same way with "E" and "B".
        v[u"Personel_Cinsiyet_Erkek"_s] = p.Cinsiyeti == 0 ? u"X"_s : QString();
        v[u"Personel_Cinsiyet_Kadin"_s] = p.Cinsiyeti == 1 ? u"X"_s : QString();
        v[u"Personel_MedeniHal_Evli"_s] = p.MedeniHali == u"E"_s ? u"X"_s : QString();
        v[u"Personel_MedeniHal_Bekar"_s] = p.MedeniHali == u"B"_s ? u"X"_s : QString();
        v[u"Personel_Nufus_Il"_s] = p.Nufus_Il;
        v[u"Personel_Nufus_Ilce"_s] = p.Nufus_Ilce;
        v[u"Personel_Nufus_Mahalle"_s] = p.Nufus_Mahalle;
        v[u"Personel_Nufus_Cilt"_s] = p.Nufus_Cilt;
        v[u"Personel_Nufus_AileSira"_s] = p.Nufus_AileSira;
        v[u"Personel_Nufus_Sira"_s] = p.Nufus_Sira;
        const bool tc = TurkUyruguMu(p.Uyrugu);
        v[u"Personel_Uyrugu_TC"_s] = tc ? u"X"_s : QString();
        v[u"Personel_Uyrugu_Diger"_s] = tc ? QString() : p.Uyrugu;
        v.insert(OgrenimIsaretleri(p.OgrenimDurumu));
        QString meslek;
        try {
            MeslekAdiBul(p.CalBakMeslekKodu, meslek);
        } catch (const std::exception &) {
            // Without the occupation list the name stays empty; the code still prints.
        }
        v[u"Personel_MeslekKodu"_s] = p.CalBakMeslekKodu;
        v[u"Personel_MeslekAdi"_s] = meslek;
        v[u"Personel_PerTuru_EskiHukumlu"_s] = p.PersonelStatusu == 1 ? u"X"_s : QString();
        v[u"Personel_PerTuru_Ozurlu"_s] = p.PersonelStatusu == 2 ? u"X"_s : QString();
        v[u"Personel_PerTuru_TerorMagduru"_s] = p.PersonelStatusu == 3 ? u"X"_s : QString();
        // The variable is left out when the person's type has no code. A code of 0 is a real value
        // and is printed.
        if (const auto kod = SigortalilikKodu(p.PersonelTuru))
            v[u"Personel_SigortalilikKodu"_s] = QString::number(*kod);
        QString neden;
        IstenCikisNedeniAdi(p.IstenCikisNedeni, neden);
        v[u"Personel_IstenCikisNedeni"_s] = p.IstenCikisNedeni;
        v[u"Personel_IstenCikisNedeni_Aciklamasi"_s] = neden;
        // Without a valid exit date the period prints as "0000" and "00", not as empty text.
        v[u"Personel_DonemYil"_s] = p.IstenCikisTarihi.isValid() ? p.IstenCikisTarihi.toString(u"yyyy"_s) : u"0000"_s;
        v[u"Personel_DonemAy"_s] = p.IstenCikisTarihi.isValid() ? p.IstenCikisTarihi.toString(u"MM"_s) : u"00"_s;
        v[u"Personel_DonemPrimeEsasKazanc"_s] = double(b.SSKPrimMatrahi);
        v[u"Personel_DonemGunSayisi"_s] = b.GunSayisi;
        v[u"Personel_DonemEksikGunNedeni"_s] = b.EksikGunNedeni;
        v[u"Personel_BelgeTuru"_s] = int(p.PersonelTuru);
        const bool od = PerODBulundu();
        // Adds the earlier month's base when that month was found: 20000 and 18000 give 38000,
        // otherwise 20000 stands alone.
        v[u"Personel_ToplamPrimeEsasKazanc"_s] =
            double(b.SSKPrimMatrahi + (od ? PerOD->Bordro.SSKPrimMatrahi : 0));
        v[u"Personel_OncekiDonemYil"_s] = od ? PerOD->Donem.toString(u"yyyy"_s) : QString();
        v[u"Personel_OncekiDonemAy"_s] = od ? PerOD->Donem.toString(u"MM"_s) : QString();
        v[u"Personel_OncekiDonemPrimeEsasKazanc"_s] = od ? QVariant(double(PerOD->Bordro.SSKPrimMatrahi)) : QVariant(QString());
        v[u"Personel_OncekiDonemGunSayisi"_s] = od ? QVariant(PerOD->Bordro.GunSayisi) : QVariant(QString());
        v[u"Personel_OncekiDonemEksikGunNedeni"_s] =
            od ? QVariant(PerOD->Bordro.EksikGunNedeni) : QVariant(QString());
    }
    // The name is joined from the row's key and the column's suffix, as in
    // "Odeme_HakEdilmis_Brut". The suffix list and the cells share one column order.
    for (const TIbranameSatiri &s : Satirlar)
        for (int i = 0; i < 6; ++i)
            v[u"Odeme_"_s + s.RaporAnahtari + QLatin1StringView(SutunSonekleri[i])] = Hucre(s.Hucre[size_t(i)]);
    // Unlike a cell, a total is never null: a column without amounts prints 0.
    for (int i = 0; i < 6; ++i)
        v[u"Odeme_Toplam"_s + QLatin1StringView(SutunSonekleri[i])] = double(Toplam(i));
    return v;
}

} // namespace Bordro
