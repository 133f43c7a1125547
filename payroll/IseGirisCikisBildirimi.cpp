/*
 * Supplies the data for notices of hiring and leaving: it loads the person from the payroll
 * periods and turns the record into report variables, web form fields or rows of the monthly
 * declaration. The two read functions set up an engine through one shared helper and copy the
 * person out, marking one who wasn't found with id -1. The building functions then work on those
 * copies without reading again, and leave out or blank what is missing. Small helpers for dates,
 * codes and nationality are shared between the outputs, so a change in one can reach several of
 * them.
 */
#include "payroll/IseGirisCikisBildirimi.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "firms/firma/FirmaYukle.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/BilgilerHesap.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

QString isaret(bool evet)
{
    return evet ? u"X"_s : QString();
}

// An invalid date gives an empty text. The month and year helpers below do the same, so the
// callers can pass an unset date without testing it.
QString gun(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd"_s) : QString();
}
QString ay(const QDate &d)
{
    return d.isValid() ? d.toString(u"MM"_s) : QString();
}
QString yil(const QDate &d)
{
    return d.isValid() ? d.toString(u"yyyy"_s) : QString();
}

// Two unset dates do not count as the same month: both must be valid before year and month are
// compared.
bool ayniAy(const QDate &a, const QDate &b)
{
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

bool bulundu(const TPersonelBilgisi &p)
{
    return p.PersonelId > -1;
}

// The value of the duty select: the code's place in the duty list's order 1, 5, 6, 7, 8, 4.
std::optional<QString> gorevDegeri(int kod)
{
    // The position counts, not the code: code 8 stands fifth and gives "05", code 4 stands last
    // and gives "06". A code outside the list gives no value, and the caller then leaves the field
    // out.
    static constexpr int sira[] = {1, 5, 6, 7, 8, 4};
    for (int i = 0; i < 6; ++i)
        if (sira[i] == kod)
            return QString::number(i + 1).rightJustified(2, u'0');
    return std::nullopt;
}

// An engine over the firm's year for one person (or all), read as the notices read it.
bool bordroOku(TPersonelBordro &b, const TBildirimOkumasi &o, int yil, bool kisi, bool tarihKontroluYapma)
{
    b.FirmaKodu = o.Baglam.FirmaKodu;
    b.Yil = yil;
    b.SubeKodu = o.SubeKodu;
    b.TumunuOku = true;
    b.TarihKontroluYapma = tarihKontroluYapma;
    // Without this the engine's PersonelID keeps its default, and the caller has to pick the
    // person from the result by id.
    if (kisi)
        b.PersonelID = o.PersonelID;
    // The settings above must be in place before this call, as it does the reading. Its result
    // tells the callers whether the periods may be searched.
    return b.Oku(o.TerminalNo, false, false, false);
}

} // namespace

const QString kCikisTarihiYokMesaji =
    u"Çalışılan personele İşten Çıkış Tarihi bilgisi girilmemiştir. Personel Bilgileri bölümünden bu bilgiyi "
    u"tanımlayabilirsiniz."_s;
const QString kDevredilmemisMesaji =
    u"Personelin çıkış yaptığı döneme ait bordro henüz devir edilmemiş. Çıkış işlemi sırasında ücret tutarını "
    u"manuel doldurmanız gerekecektir.\rTutarın otomatik gelmesi için devir yapabilirsiniz."_s;

// The address line is built without district and province, since these have variables of their
// own. The firm name is upper-cased here; the other texts are passed as stored.
TRaporDegiskenleri IsyeriDegiskenleri(const TSSKBilgileri &s, const TFirmaBildirimBilgisi &f)
{
    return {{u"Imzalayan"_s, s.ImzalayanAdi},
            {u"FirmaAdi"_s, TurkceBuyukHarfeCevir(s.FirmaAdi)},
            {u"Adres"_s, AdresMetniOlustur(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo, s.Adres_DaireNo,
                                           QString(), QString(), QString())},
            {u"Adres_Ilce"_s, s.Adres_Ilce},
            {u"Adres_Il"_s, s.Adres_Il},
            {u"Adres_PK"_s, s.Adres_PostaKodu},
            {u"SicilNoM"_s, s.Sicil_M},
            {u"SicilNoIsKolu"_s, s.Sicil_IsKolu},
            {u"SicilNoUniteYeni"_s, s.Sicil_UniteKodu_Yeni},
            {u"SicilNoUniteEski"_s, s.Sicil_UniteKodu_Eski},
            {u"SicilNoIsyeri"_s, s.Sicil_SiraNo},
            {u"SicilNoIl"_s, s.Sicil_IlKodu},
            {u"SicilNoIlce"_s, s.Sicil_IlceKodu},
            {u"SicilNoKontrol"_s, s.Sicil_KontrolNo},
            {u"SicilNoAraci"_s, s.Sicil_AraciKodu},
            {u"VergiDairesi"_s, f.VergiDairesi},
            {u"VergiNo"_s, f.VergiNo},
            {u"SSKBolgeMudurlugu"_s, f.BolgeMudurlugu},
            {u"TCKimlikNo"_s, f.KimlikNo}};
}

// Gives the name of the one education box to mark. The rules run from top to bottom and the first
// match wins, with biri asking for the whole text and icerir for a part of it. OgrenimIsaretleri
// in Ibraname.cpp holds the same rules in the same order, so the two have to be changed together.
QString OgrenimDegiskeni(const QString &ogrenimDurumu)
{
    const QString o = TurkceBuyukHarfeCevir(ogrenimDurumu);
    const auto biri = [&o](std::initializer_list<QString> l) { return std::find(l.begin(), l.end(), o) != l.end(); };
    const auto icerir = [&o](std::initializer_list<QString> l) {
        return std::any_of(l.begin(), l.end(), [&o](const QString &p) { return o.contains(p); });
    };
    if (biri({u"İLK"_s, u"İLKOKUL"_s, u"ILKOKUL"_s, u"İLK OKUL"_s, u"ILK OKUL"_s, u"ORTA"_s, u"ORTAOKUL"_s,
              u"ORTA OKUL"_s}) ||
        icerir({u"ÖĞRET"_s, u"OGRET"_s}))
        return u"Personel_Okul_IlkOgretim"_s;
    if (biri({u"LİSE"_s, u"LISE"_s}))
        return u"Personel_Okul_Lise"_s;
    if (icerir({u"YÜKSEK"_s, u"YUKSEK"_s}) || biri({u"ÖNLİSANS"_s, u"ÖN LİSANS"_s, u"ONLISANS"_s, u"ON LISANS"_s}))
        return u"Personel_Okul_OnLisans"_s;
    if (biri({u"LİSANS"_s}) || icerir({u"ÜNİVERS"_s, u"ÜNÜVERS"_s}))
        return u"Personel_Okul_Lisans"_s;
    if (biri({u"OKUR YAZAR"_s, u"OKURYAZAR"_s}) || icerir({u"YAZAR"_s}))
        return u"Personel_Okul_OkurYazar"_s;
    // Reached when no rule matched, which includes an empty text. PersonelDegiskenleri then prints
    // the text itself beside the box.
    return u"Personel_Okul_Diger"_s;
}

std::optional<int> SigortalilikKodu(int personelTuru)
{
    // Person type 1 maps to the real code 0, which is why "no code" is a missing optional and not
    // a 0. Callers test the optional and skip their field when it is empty.
    switch (personelTuru) {
    case 1:
        return 0;
    case 2:
        return 8;
    case 7:
        return 7;
    case 19:
        return 14;
    case 25:
        return 16;
    case 28:
        return 17;
    default:
        return std::nullopt;
    }
}

bool TurkUyrugu(const QString &uyrugu)
{
    // The comparison is exact, so letter case and blanks count. The text is expected in Turkish
    // upper case, which TurkUyruguMu takes care of before it calls this.
    static const QStringList turk = {u"TC"_s,      u"T.C"_s,  u"T.C."_s, u"TÜRK"_s,
                                     u"TÜRKİYE"_s, u"T.R."_s, u"TR"_s,   u"TR."_s};
    return turk.contains(uyrugu);
}

bool KimlikSorgusuYapilir(const QString &uyrugu)
{
    // Trims and upper-cases first, so " tc " passes. The list is narrower than the one in
    // TurkUyrugu, as "TR" and "TÜRK" are refused here, yet an empty nationality is accepted.
    const QString u = TurkceBuyukHarfeCevir(uyrugu.trimmed());
    return u.isEmpty() || u == u"TC" || u == u"T.C." || u == u"T.C" || u == u"TC.";
}

TRaporDegiskenleri PersonelDegiskenleri(const TPersonelBilgisi &p, const QString &meslekAdi, bool cikisTarihiIle)
{
    TAdiSOyadi ad;
    AdSoyadAyir(p.AdiSoyadi, 255, ad);
    // The variables form a list, so they keep the order in which they are added. Dates go in as
    // date values here, not as formatted text.
    TRaporDegiskenleri d{
        {u"Personel_AdiSoyadi"_s, p.AdiSoyadi},
        {u"Personel_Adi"_s, ad.Adi},
        {u"Personel_Soyadi"_s, ad.Soyadi},
        {u"Personel_IlkSoyadi"_s, p.IlkSoyadi},
        {u"Personel_TCKimlikNo"_s, p.TCKimlikNo},
        {u"Personel_SicilNo"_s, p.SicilNo},
        {u"Personel_BabaAdi"_s, p.BabaAdi},
        {u"Personel_AnneAdi"_s, p.AnneAdi},
        {u"Personel_DogumYeri"_s, p.DogumYeri},
        {u"Personel_DogumTarihi"_s, p.DogumTarihi},
        {u"Personel_Adres"_s, AdresMetniOlustur(p.Adres_Mahalle, p.Adres_CaddeSokak, p.Adres_KapiNo, p.Adres_DaireNo,
                                                p.Adres_Ilce, p.Adres_Il, QString())},
        {u"Personel_Adres_PK"_s, p.Adres_PostaKodu},
        {u"Personel_EvTelefonu"_s, p.EvTelefonu},
        {u"Personel_CepTelefonu"_s, p.CepTelefonu},
        {u"Personel_IseGirisTarihi"_s, p.IseGirisTarihi},
    };
    // The exit date is optional and takes its place right after the hire date, which is why the
    // list is put together in parts.
    if (cikisTarihiIle)
        d.append({u"Personel_IstenCikisTarihi"_s, p.IstenCikisTarihi});
    d += TRaporDegiskenleri{
        {u"Personel_IseGiris_Ilk"_s, isaret(p.IlkGiris)},
        {u"Personel_IseGiris_Tekrar"_s, isaret(!p.IlkGiris)},
        {u"Personel_Cinsiyet_Erkek"_s, isaret(p.Cinsiyeti == 0)},
        {u"Personel_Cinsiyet_Kadin"_s, isaret(p.Cinsiyeti == 1)},
        {u"Personel_MedeniHal_Evli"_s, isaret(p.MedeniHali == u"E")},
        {u"Personel_MedeniHal_Bekar"_s, isaret(p.MedeniHali == u"B")},
        {u"Personel_Nufus_Il"_s, p.Nufus_Il},
        {u"Personel_Nufus_Ilce"_s, p.Nufus_Ilce},
        {u"Personel_Nufus_Mahalle"_s, p.Nufus_Mahalle},
        {u"Personel_Nufus_Cilt"_s, p.Nufus_Cilt},
        {u"Personel_Nufus_AileSira"_s, p.Nufus_AileSira},
        {u"Personel_Nufus_Sira"_s, p.Nufus_Sira},
    };
    const bool turk = TurkUyrugu(p.Uyrugu);
    d.append({u"Personel_Uyrugu_TC"_s, isaret(turk)});
    // The nationality text is printed only when the Turkish box stays empty, so the two don't
    // appear together.
    d.append({u"Personel_Uyrugu_Diger"_s, turk ? QString() : p.Uyrugu});
    const QString okul = OgrenimDegiskeni(p.OgrenimDurumu);
    // The first name, Personel_OgrenimDurumuDiger, is one that OgrenimDegiskeni doesn't return, so
    // it starts empty in this loop and is filled just below when the "other" box is marked.
    for (const QString &ad : {u"Personel_OgrenimDurumuDiger"_s, u"Personel_Okul_IlkOgretim"_s, u"Personel_Okul_Lise"_s,
                              u"Personel_Okul_OnLisans"_s, u"Personel_Okul_Lisans"_s, u"Personel_Okul_OkurYazar"_s,
                              u"Personel_Okul_Diger"_s})
        d.append({ad, ad == okul ? u"X"_s : QString()});
    if (okul == u"Personel_Okul_Diger") {
        // The list has no lookup by name, so the entry is searched for and changed in place; the
        // binding must stay a reference for the text to reach the list.
        for (auto &[ad, deger] : d)
            if (ad == u"Personel_OgrenimDurumuDiger")
                deger = TurkceBuyukHarfeCevir(p.OgrenimDurumu);
    }
    d += TRaporDegiskenleri{
        {u"Personel_MeslekKodu"_s, p.CalBakMeslekKodu},
        {u"Personel_MeslekAdi"_s, meslekAdi},
        {u"Personel_PerTuru_EskiHukumlu"_s, isaret(p.PersonelStatusu == 1)},
        {u"Personel_PerTuru_Ozurlu"_s, isaret(p.PersonelStatusu == 2)},
        {u"Personel_PerTuru_TerorMagduru"_s, isaret(p.PersonelStatusu == 3)},
    };
    // A person type without a code adds no variable, so the list can be one entry shorter.
    if (const std::optional<int> kod = SigortalilikKodu(p.PersonelTuru))
        d.append({u"Personel_SigortalilikKodu"_s, QString::number(*kod)});
    return d;
}

void IseGirisPersoneliOku(const TBildirimOkumasi &o, TPersonelBilgisi &per, QString &mesaj)
{
    // Both outputs are reset first, which gives three outcomes: the person is found; the period
    // exists without the person and mesaj is set; or the read failed or the period is missing, and
    // then the id is -1 with an empty mesaj.
    per.PersonelId = -1;
    mesaj.clear();
    TPersonelBordro b(o.Baglam);
    if (!bordroOku(b, o, o.Baglam.Yil, true, true))
        return;
    // The date is used as the period's key just as it was passed, so it must be the period's own
    // date.
    TDonemBilgisi *d = b.Donem.FindID(o.Tarih);
    if (!d)
        return;
    // The copy is needed because the engine is a local object and its periods go away when this
    // function returns.
    if (const TPersonelBilgisi *p = d->Personel.FindID(o.PersonelID))
        per.Assign(p);
    else
        mesaj = u"Perosonel çalıştığınız dönemde bulunamadı."_s;
}

TIstenCikisOkumasi IstenCikisPersoneliOku(const TBildirimOkumasi &o, TPersonelBilgisi &per, TPersonelBilgisi &perOD)
{
    TIstenCikisOkumasi sonuc;
    // Both persons are marked as not found before reading, so whatever path is taken the caller
    // can rely on the id.
    per.PersonelId = -1;
    perOD.PersonelId = -1;
    // Periods are looked up by the first of the month: an exit on 20 May 2024 looks for 1 May and
    // 1 April 2024.
    const QDate cikisAyi(o.Tarih.year(), o.Tarih.month(), 1);
    const QDate oncekiAy = cikisAyi.addMonths(-1);
    {
        TPersonelBordro b(o.Baglam);
        if (bordroOku(b, o, o.Baglam.Yil, true, false)) {
            // The fallback below depends on the period, not on the person. When the exit month
            // exists but doesn't hold the person, per stays at -1 and the month before isn't used
            // in its place.
            if (const TDonemBilgisi *d = b.Donem.FindID(cikisAyi)) {
                if (const TPersonelBilgisi *p = d->Personel.FindID(o.PersonelID))
                    per.Assign(p);
            } else if (TDonemBilgisi *od = b.Donem.FindID(oncekiAy)) {
                // The exit month has no period yet, so the person is taken from the month before
                // and Devredilmemis tells the caller that per holds that earlier month's figures.
                if (const TPersonelBilgisi *p = od->PersonelBul(o.PersonelID)) {
                    per.Assign(p);
                    sonuc.Devredilmemis = true;
                }
            }
            // Read separately from the branches above, so after the fallback per and perOD can
            // both come from the same earlier month.
            if (const TDonemBilgisi *od = b.Donem.FindID(oncekiAy))
                if (const TPersonelBilgisi *p = od->Personel.FindID(o.PersonelID))
                    perOD.Assign(p);
        }
    }
    // Also entered when the person merely has no record in the month before, for example after
    // being hired in the exit month; perOD then stays at -1 unless the other year holds that
    // month.
    if (!bulundu(perOD)) {
        // The month before a January exit is in the year before.
        TPersonelBordro b(o.Baglam.Firmasi(o.Baglam.FirmaKodu, o.Baglam.Yil - 1));
        // This read is not narrowed to one person, so the id lookup below does the selecting.
        if (bordroOku(b, o, o.Baglam.Yil - 1, false, false))
            if (const TDonemBilgisi *od = b.Donem.FindID(oncekiAy))
                if (const TPersonelBilgisi *p = od->Personel.FindID(o.PersonelID))
                    perOD.Assign(p);
    }
    return sonuc;
}

TRaporDegiskenleri IstenCikisDegiskenleri(const TPersonelBilgisi &per, const TPersonelBilgisi &od)
{
    // An earlier month that wasn't found adds nothing to the total: bases of 20000 and 18000 give
    // 38000 with it and 20000 without it.
    const bool onceki = bulundu(od);
    const double pek = double(per.Bordro.SSKPrimMatrahi);
    const double toplam = onceki ? pek + double(od.Bordro.SSKPrimMatrahi) : pek;
    // Replaces a value with an empty text when the earlier month is missing, so the variables
    // still exist and print blank. The argument is worked out before the call either way, so od
    // has to be a real object even when its id is -1.
    const auto ya = [onceki](const QVariant &v) { return onceki ? v : QVariant(QString()); };
    return {{u"Personel_IstenCikisNedeni"_s, int(per.IstenCikisNedeni)},
            {u"Personel_DonemYil"_s, yil(per.IstenCikisTarihi)},
            {u"Personel_DonemAy"_s, ay(per.IstenCikisTarihi)},
            {u"Personel_DonemPrimeEsasKazanc"_s, pek},
            {u"Personel_ToplamPrimeEsasKazanc"_s, toplam},
            {u"Personel_DonemGunSayisi"_s, int(per.Bordro.GunSayisi)},
            {u"Personel_DonemEksikGunNedeni"_s, int(per.Bordro.EksikGunNedeni)},
            {u"Personel_BelgeTuru"_s, int(per.PersonelTuru)},
            {u"Personel_OncekiDonemYil"_s, ya(yil(od.Donem))},
            {u"Personel_OncekiDonemAy"_s, ya(ay(od.Donem))},
            {u"Personel_OncekiDonemPrimeEsasKazanc"_s, ya(double(od.Bordro.SSKPrimMatrahi))},
            {u"Personel_OncekiDonemGunSayisi"_s, ya(int(od.Bordro.GunSayisi))},
            {u"Personel_OncekiDonemEksikGunNedeni"_s, ya(int(od.Bordro.EksikGunNedeni))}};
}

TSayfaAlanlari IseGirisFormAlanlari(const TPersonelBilgisi &p, quint8 sektorKodu)
{
    TSayfaAlanlari a{{u"tx_TekIsGirTarGG"_s, gun(p.IseGirisTarihi)},
                     {u"tx_TekIsGirTarAA"_s, ay(p.IseGirisTarihi)},
                     {u"tx_TekIsGirTarYY"_s, yil(p.IseGirisTarihi)}};
    // The field is skipped when the person type has no code, as with the report variable.
    if (const std::optional<int> kod = SigortalilikKodu(p.PersonelTuru))
        a.append({u"sigtur"_s, QString::number(*kod)});
    // The status is a single number, so at most one of these two fields is "E". Any other status,
    // 3 for example, sends "H" in both.
    a.append({u"cmb_Ozurkod"_s, p.PersonelStatusu == 2 ? u"E"_s : u"H"_s});
    a.append({u"cmb_eskiHukumlu"_s, p.PersonelStatusu == 1 ? u"E"_s : u"H"_s});
    // Pads to two digits without cutting longer numbers: 7 becomes "07", and 123 stays "123".
    a.append({u"csgbiskolukod"_s, QString::number(sektorKodu).rightJustified(2, u'0')});
    // The two blanks after the code are part of the value; trimming it would send a different
    // text. The exit form builds the field in the same way.
    a.append({u"cbMeslek"_s, p.CalBakMeslekKodu + u"  "_s});
    if (const std::optional<QString> g = gorevDegeri(p.CalBakGorevKodu))
        a.append({u"cbgorev"_s, *g});
    return a;
}

// The exit date is split into day, month and year fields, and an unset date sends three empty
// texts.
TSayfaAlanlari IstenCikisSorguAlanlari(const TPersonelBilgisi &p)
{
    return {{u"tckno"_s, p.TCKimlikNo},
            {u"tx_TekIsCikTarGG"_s, gun(p.IstenCikisTarihi)},
            {u"tx_TekIsCikTarAA"_s, ay(p.IstenCikisTarihi)},
            {u"tx_TekIsCikTarYY"_s, yil(p.IstenCikisTarihi)}};
}

TSayfaAlanlari IstenCikisFormAlanlari(const TPersonelBilgisi &per, const TPersonelBilgisi &od, quint8 sektorKodu)
{
    TSayfaAlanlari a{{u"txtnedenKodu"_s, QString::number(per.IstenCikisNedeni)},
                     {u"csgbiskolukod"_s, QString::number(sektorKodu).rightJustified(2, u'0')},
                     {u"cbMeslek"_s, per.CalBakMeslekKodu + u"  "_s}};
    // One row of the form: the month before (suffix "1", its missing-day ids without a suffix) or the exit
    // month ("2"); the exit day of the exit month always, of the month before only when it lies in it.
    const auto satir = [&a](const TPersonelBilgisi &p, const QString &n, const QString &eksikEki, bool cikisHep) {
        // The suffix in n keeps the two rows apart, giving belgetur1 and belgetur2. The
        // missing-day fields use eksikEki instead, so they become eksikgunnedeni and
        // eksikgunnedeni2.
        a.append({u"belgetur"_s + n, QString::number(p.PersonelTuru)});
        a.append({u"gun"_s + n, QString::number(p.Bordro.GunSayisi)});
        a.append({u"heu"_s + n, SayiyiBicimleYaz(u"0.00"_s, double(p.Bordro.SSKPrimMatrahi))});
        // The hire date is sent only in the row of its own month. A hire on 11 March fills "11"
        // and "03" in a March row and adds no field to an April row.
        if (ayniAy(p.IseGirisTarihi, p.Donem)) {
            a.append({u"isegirisgun"_s + n, gun(p.IseGirisTarihi)});
            a.append({u"isegirisay"_s + n, ay(p.IseGirisTarihi)});
        }
        if (cikisHep || ayniAy(p.IstenCikisTarihi, p.Donem)) {
            a.append({u"istencikgun"_s + n, gun(p.IstenCikisTarihi)});
            a.append({u"istencikay"_s + n, ay(p.IstenCikisTarihi)});
        }
        // A reason above 0 is sent with two digits, 1 as "01", together with the number of missing
        // days.
        if (p.Bordro.EksikGunNedeni > 0) {
            a.append(
                {u"eksikgunnedeni"_s + eksikEki, QString::number(p.Bordro.EksikGunNedeni).rightJustified(2, u'0')});
            a.append({u"eksikgunsayisi"_s + eksikEki, QString::number(p.Bordro.EksikGunSayisi)});
        } else {
            // Without a reason the field is still sent, but empty, and no day count goes with it.
            a.append({u"eksikgunnedeni"_s + eksikEki, QString()});
        }
    };
    // Each month gets its row only when its person was found. With neither found, the result holds
    // just the three general fields from the top.
    if (bulundu(od))
        satir(od, u"1"_s, QString(), false);
    if (bulundu(per))
        satir(per, u"2"_s, u"2"_s, true);
    return a;
}

QString DonemIciGunAy(const QDate &tarih, const QDate &donem)
{
    // For the period of March 2024, 15 March 2024 gives "1503"; a date in another month or an
    // unset one gives an empty text.
    return ayniAy(tarih, donem) ? tarih.toString(u"ddMM"_s) : QString();
}

// Walks through the period's premium documents and the persons in each. A person who stands in two
// documents gets two rows, and a period without documents gives an empty list.
QList<TEBildirgeSatiri> EBildirgeSatirlari(const TDonemBilgisi &donem)
{
    QList<TEBildirgeSatiri> l;
    for (int b = 0; b < donem.AylikPrimBelgesi.Count(); ++b) {
        const TAylikPrimBelgesi &belge = donem.AylikPrimBelgesi.Items(b);
        for (int i = 0; i < belge.Personeller.Count(); ++i) {
            const TPersonelBilgisi &p = belge.Personeller.Items(i);
            TAdiSOyadi ad;
            AdSoyadAyir(p.AdiSoyadi, 255, ad);
            TEBildirgeSatiri s;
            s.AdiSoyadi = p.AdiSoyadi.trimmed();
            // Codes are padded with zeros to a fixed width: document type 1 becomes "01", and law
            // number 5510 becomes "05510" on the next line.
            s.BelgeTuru = QString::number(belge.BelgeTuru).rightJustified(2, u'0');
            s.KanunNo = QString::number(belge.KanunNo).rightJustified(5, u'0');
            // Keeps just the digits, so separators typed into the registry or identity number
            // don't reach the declaration.
            s.SicilNo = SadeceRakamlar(p.SicilNo);
            s.TCKimlik = SadeceRakamlar(p.TCKimlikNo);
            s.Adi = ad.Adi.trimmed();
            s.Soyadi = ad.Soyadi.trimmed();
            s.IlkSoyadi = p.IlkSoyadi.trimmed();
            s.PEU = p.Bordro.PrimeEsasUcret;
            s.PEI = p.Bordro.PrimeEsasIkramiye;
            s.PEK = Currency::Ondalikli(double(p.Bordro.SSKPrimMatrahi));
            s.CalisilanGun = p.Bordro.GunSayisi;
            // Hire and exit dates are reported only when they fall in this period; otherwise the
            // field stays empty, although the person's record has a date.
            s.Giris = DonemIciGunAy(p.IseGirisTarihi, donem.Donem);
            s.Cikis = DonemIciGunAy(p.IstenCikisTarihi, donem.Donem);
            s.UcretliIzinGun = p.Bordro.UcretliIzinGunSayisi;
            s.UcretliIzinPEK = Currency::Ondalikli(double(p.Bordro.UcretliIzinUcreti));
            s.EksikGunSayisi = p.Bordro.EksikGunSayisi;
            // A reason of 0 is written as "00" here, unlike in the exit form, which sends an empty
            // text for it.
            s.EksikGunNedeni = QString::number(p.Bordro.EksikGunNedeni).rightJustified(2, u'0');
            s.IstenCikisNedeni = QString::number(p.IstenCikisNedeni).rightJustified(2, u'0');
            l.append(s);
        }
    }
    return l;
}

} // namespace Bordro
