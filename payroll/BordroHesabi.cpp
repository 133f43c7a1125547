#include "payroll/BordroHesabi.h"

#include "common/ParaBicimi.h"
#include "payroll/BordroParametreleri.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// To the currency's two decimals, half away from zero, whatever the year.
Reel KurusaYuvarla(Reel x)
{
    const Currency c = ReeldenTutar(x);
    const qint64 ham = c.Ham();
    const qint64 kurus = (ham >= 0 ? ham + 50 : ham - 50) / 100;
    return Reel(kurus) / 100;
}

// The smallest money unit of the working year.
Reel EnKucukBirim(int calismaYili)
{
    return std::pow(Reel(10), -Reel(ParaOndalikBasamagi(calismaYili)));
}

void DonemKontrolu(const THesapOrtami &o, const TDonemBilgisi &donem)
{
    if (!o.Parametreler)
        throw TBordroHatasi(u"Bordro parametreleri yüklenmeden bordro hesaplanamaz."_s);
    if (donem.Tanimlar.SSKGunSayisi == 0)
        throw TBordroHatasi(
            u"%1 dönemine ait \"Mesai Tanımları\" bölümünde \"S.S.K.Gün sayısı\" bilgisi "
            "tanımlanmamıştır; bu dönemin bordrosu hesaplanamaz."_s.arg(donem.Donem.toString(u"yyyy/MM"_s)));
}

} // namespace

THesapOrtami THesapOrtami::Hazirla(TCalismaBaglami baglam, const TUcretTanimlari *ucretTanimlari)
{
    THesapOrtami o;
    o.Parametreler = &TBordroParametreleri::Yuklu();
    o.Yil = baglam.Yil;
    o.Baglam = std::move(baglam);
    o.UcretTanimlari = ucretTanimlari;
    return o;
}

Currency ReeldenTutar(Reel deger)
{
    const Reel ham = std::round(deger * Reel(Currency::Olcek));
    if (!(std::fabs(ham) < Reel(9.2e18)))
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(ham));
}

Reel TutardanReel(Currency tutar)
{
    return Reel(tutar.Ham()) / Reel(Currency::Olcek);
}

Reel ParaYuvarlaReel(Reel deger, int calismaYili)
{
    return TutardanReel(ParaYuvarla(ReeldenTutar(deger), calismaYili));
}

// ---- Insurance branches and rates ----

TSigortaKollari SigortaKollariniBelirle(int tur)
{
    auto arada = [tur](int a, int b) { return tur >= a && tur <= b; };
    if (tur == 1 || arada(3, 6) || tur == 14 || tur == 15 || arada(20, 25) || arada(28, 37) || tur == 39 || tur == 41 ||
        arada(90, 92))
        return {true, true, true, true, false, true};
    switch (tur) {
    case 2:
        return {true, false, false, false, true, false};
    case 7:
        return {true, false, true, false, false, false};
    case 11:
        return {true, false, false, false, false, false};
    case 13:
    case 16:
        return {true, true, true, true, false, false};
    case 17:
    case 18:
        return {false, false, false, true, false, false};
    case 19:
        return {true, true, true, false, false, false};
    default:
        return {};
    }
}

const TIsciIsveren &MalullukCifti(const TDonemselTanimlar &t, int tur)
{
    if ((tur >= 3 && tur <= 5) || tur == 16 || tur == 17)
        return t.Prim_MalullukYeralti;
    if ((tur >= 29 && tur <= 31) || tur == 91)
        return t.Prim_Malulluk60;
    if ((tur >= 32 && tur <= 34) || tur == 92)
        return t.Prim_Malulluk90;
    if (tur >= 35 && tur <= 37)
        return t.Prim_Malulluk180;
    return t.Prim_Malulluk;
}

const TIsciIsveren &HastalikCifti(const TDonemselTanimlar &t, int tur)
{
    return tur == 7 ? t.Prim_HastalikCirak : t.Prim_Hastalik;
}

bool AnalikPrimiAlinir(const TBordroParametreleri &p, const QDate &donem)
{
    return p.Deger(Parametre::AnalikPrimiYok, donem).value_or(0) == 0;
}

TPrimOranlari PrimOranlariniBelirle(const THesapOrtami &o, const TDonemBilgisi &donem, const TPersonelBilgisi &p,
                                    bool asgariUcretle)
{
    const TDonemselTanimlar &t = donem.Tanimlar;
    const int tur = asgariUcretle ? 1 : p.PersonelTuru;
    const TSigortaKollari k = SigortaKollariniBelirle(tur);
    const TIsciIsveren &h = HastalikCifti(t, tur);
    const TIsciIsveren &m = MalullukCifti(t, tur);
    TPrimOranlari r;
    if (k.IsKazasi)
        r.Isci = Reel(h.Isci) + Reel(m.Isci);
    if (k.SGDP)
        r.Isci = t.Prim_SGDP.Isci;
    if (k.Issizlik) {
        r.IsciIssizlik = t.Prim_Issizlik.Isci;
        r.IsverenIssizlik = t.Prim_Issizlik.Isveren;
    }
    if (k.IsKazasi)
        r.Isveren += t.Prim_IsKazalari.Isveren;
    if (k.Analik && o.Parametreler && AnalikPrimiAlinir(*o.Parametreler, donem.Donem))
        r.Isveren += t.Prim_Analik.Isveren;
    if (k.Hastalik)
        r.Isveren += h.Isveren;
    if (k.Malulluk)
        r.Isveren += m.Isveren;
    if (k.SGDP)
        r.Isveren += t.Prim_SGDP.Isveren;
    return r;
}

// ---- Tariff ----

Reel DilimVergisiniHesapla(TPersonelGVTanim &dilim, Reel alttakiVergi, int calismaYili)
{
    // an open bracket has no tax of its own up to a bound
    dilim.Vergi =
        dilim.Bitis == 0 ? 0 : ParaYuvarlaReel((dilim.Bitis - dilim.Baslangic) * Reel(dilim.Oran) / 100, calismaYili);
    dilim.KumulatifVergi = alttakiVergi;
    return alttakiVergi + dilim.Vergi;
}

bool DilimdeMi(const TPersonelGVTanim &dilim, Reel tutar, int calismaYili)
{
    if (tutar < dilim.Baslangic + EnKucukBirim(calismaYili))
        return false;
    return tutar <= dilim.Bitis || dilim.Bitis == 0;
}

Reel KumulatifGelirVergisi(const TDonemselTanimlar &t, Reel x, int calismaYili)
{
    // an open bracket is the tariff's last: those after it start from its bound of 0 and would take any amount
    int son = 6;
    for (int n = 1; n <= 6; ++n)
        if (t.Dilim(n).Bitis == 0) {
            son = n;
            break;
        }
    auto vergi = [&](int n) {
        const TPersonelGVTanim &d = t.Dilim(n);
        return n == 1 ? d.KumulatifVergi + x * Reel(d.Oran) / 100
                      : d.KumulatifVergi + Reel(d.Oran) * (x - t.Dilim(n - 1).Bitis) / 100;
    };
    for (int n = 1; n <= son; ++n)
        if (DilimdeMi(t.Dilim(n), x, calismaYili))
            return vergi(n);
    // just above a bound: the bracket above it, not no tax at all
    for (int n = 2; n <= son; ++n) {
        const TPersonelGVTanim &d = t.Dilim(n);
        if (x > d.Baslangic && (x <= d.Bitis || d.Bitis == 0))
            return vergi(n);
    }
    return 0;
}

// ---- Wage lines ----

bool AsilUcretSatiriMi(const TUcretBilgisi &satir)
{
    return satir.UcretId == 1 || satir.Tanimlar().AsilUcret;
}

int AsilUcretSirasi(const TPersonelBilgisi &p)
{
    for (int i = 0; i < p.Ucret.Count(); ++i)
        if (AsilUcretSatiriMi(p.Ucret.Items(i)))
            return i;
    return -1;
}

void UcretKaleminiIsle(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p, TUcretBordrosu &b,
                       int sira, bool asgariUcretle)
{
    const TDonemselTanimlar &t = donem.Tanimlar;
    TUcretBilgisi &l = p.Ucret.Items(sira);
    const TUcretTanimi &d = l.Tanimlar();
    const bool asil = AsilUcretSatiriMi(l);
    if (asgariUcretle && !asil)
        return;
    if (!asil) {
        switch (l.UcretId) {
        case 2:
        case 6:
            b.CocukYardimi += l.ToplamUcret;
            b.SosyalYardimveDigerOdemeler += l.ToplamUcret;
            break;
        case 3:
        case 4:
        case 5: {
            const TPersonelMesai &m = l.UcretId == 3   ? t.FazlaMesaiNormal
                                      : l.UcretId == 4 ? t.FazlaMesaiHaftaSonu
                                                       : t.FazlaMesaiGenTatil;
            if (p.Bordro.GunSayisi == 0 || m.Saat == 0 || l.GunSayisi == 0) {
                if (o.Bildir)
                    o.Bildir(u"HATA"_s, u"\"%1(%2)\" isimli personelde hatalı ücret tanımları tespit edildi. Asıl "
                                        "ücret ve fazla mesai ücretlerini kontrol ediniz. "_s.arg(p.AdiSoyadi)
                                            .arg(double(p.PersonelId), 0, 'f', 0));
                break;
            }
            // a multiplier below 1 pays the plain hour
            const Reel carpan = std::max(Reel(1), Reel(m.Carpan));
            l.BirimUcret = ParaYuvarlaReel(b.AsilUcret / p.Bordro.GunSayisi / Reel(m.Saat) * carpan, o.ParaYili());
            l.ToplamUcret = l.BirimUcret * l.GunSayisi;
            b.FazlaMesai += l.ToplamUcret;
            break;
        }
        default:
            b.SosyalYardimveDigerOdemeler += l.ToplamUcret;
        }
    }
    const Reel v = asgariUcretle ? (p.Kucuk16 ? t.AsgariUcret16 : t.AsgariUcret) : l.ToplamUcret;
    if (d.TamUcret_Prim) {
        b.SSKMatrahi += v;
    } else if (d.Muafasan_Prim) {
        const Reel e = d.MuafTuru_Prim == 1 ? l.GunSayisi * d.PrimMuafiyetTutari : d.PrimMuafiyetTutari;
        b.SSKMatrahi += std::max(Reel(0), v - e);
    }
    const Reel vergiMuafi = d.MuafTuru_Vergi == 1 ? b.GunSayisi * d.VergiMuafiyetTutari : d.VergiMuafiyetTutari;
    if (d.TamUcret_GV)
        b.GVyeTabiSSKMatrahi += v;
    else if (d.MuafAsan_GV)
        b.GVyeTabiSSKMatrahi += std::max(Reel(0), v - vergiMuafi);
    if (d.TamUcret_DV)
        b.DVneTabiSSKMatrahi += v;
    else if (d.MuafAsan_DV)
        b.DVneTabiSSKMatrahi += std::max(Reel(0), v - vergiMuafi);
}

// ---- Allowance ----

std::optional<Reel> AgiAsgariNet(const TBordroParametreleri &p, const QDate &donem, int gunSayisi, int calismaYili)
{
    if (gunSayisi >= 30)
        return p.Deger(Parametre::AgiAsgariNetAylik, donem);
    const std::optional<Reel> gunluk = p.Deger(Parametre::AgiAsgariNetGunluk, donem);
    if (!gunluk)
        return std::nullopt;
    return ParaYuvarlaReel(gunSayisi * *gunluk, calismaYili);
}

void AgiYilKurallariniUygula(const THesapOrtami &o, const TDonemBilgisi &donem, const TPersonelBilgisi &p,
                             TUcretBordrosu &b)
{
    const TBordroParametreleri &prm = *o.Parametreler;
    const int y = o.Yil;
    const int ay = donem.Donem.month();
    const bool bayrak = p.AsgariGecimIndirimi || p.AsgariGecimEs || p.AsgariGecimCocuk;
    if (!(b.OzelGiderInd > 0 && bayrak))
        return;
    const std::optional<Reel> n = AgiAsgariNet(prm, donem.Donem, b.GunSayisi, o.ParaYili());
    auto tamamla = [&] {
        if (*n > b.OzelGiderInd + b.NetUcret + b.DigerKesintiler)
            b.OzelGiderInd = *n - (b.NetUcret + b.DigerKesintiler);
    };
    if (y == 2016) {
        if (n && ay >= 10)
            tamamla();
    } else if (y == 2017) {
        if (!n)
            return;
        const Reel olmasiGereken = *n > b.OzelGiderInd + b.NetUcret + b.DigerKesintiler
                                       ? *n - (b.NetUcret + b.DigerKesintiler)
                                       : b.OzelGiderInd;
        b.OlmasiGerekenAgi2017 = ReeldenTutar(olmasiGereken);
        if (ay == 9 || ay == 10) {
            b.AgiFarki2017 = ReeldenTutar(olmasiGereken - b.OzelGiderInd);
            b.KumulatifAgiFarki2017 += b.AgiFarki2017;
        } else if (ay >= 11) {
            Reel gerekli = TutardanReel(b.OlmasiGerekenAgi2017);
            b.OzelGiderInd =
                *n > gerekli + b.NetUcret + b.DigerKesintiler ? *n - (b.NetUcret + b.DigerKesintiler) : gerekli;
            if (b.KumulatifAgiFarki2017 > Currency()) {
                gerekli += TutardanReel(b.KumulatifAgiFarki2017);
                b.OlmasiGerekenAgi2017 = ReeldenTutar(gerekli);
                b.OzelGiderInd = std::min(gerekli, b.GV);
                b.AgiFarki2017 = ReeldenTutar(gerekli - b.OzelGiderInd);
                b.KumulatifAgiFarki2017 = b.AgiFarki2017;
            }
        }
    } else if (y >= 2018) {
        if (prm.Deger(Parametre::AgiOrtalamaKurali, donem.Donem).value_or(0) != 0) {
            int k = p.IseGirisTarihi.isValid() && p.IseGirisTarihi.year() == donem.Donem.year()
                        ? ay - p.IseGirisTarihi.month()
                        : ay - 1;
            if (k == 0)
                k = 1;
            const Reel ortalama = b.IlaveAgiyeEsasKumulatifUcret / k;
            const Reel ocakNeti = TutardanReel(p.OcakAsgariUcretliNeti);
            if (ocakNeti >= ortalama && ocakNeti > b.DigerKesintiler + b.OzelGiderInd + b.NetUcret && b.GunSayisi >= 30)
                b.OzelGiderInd = ocakNeti - (b.DigerKesintiler + b.NetUcret);
        } else if (n && (ay == 7 || ay == 8)) {
            tamamla();
        }
    }
}

// ---- Payslip ----

namespace {

// The payslip; returns the gross and the net before the allowance, taken before the rounding.
std::pair<Reel, Reel> bordroHesabi(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p,
                                   bool asgariUcretle)
{
    DonemKontrolu(o, donem);
    const TDonemselTanimlar &t = donem.Tanimlar;
    const int yil = o.ParaYili();
    const Reel s = t.SSKGunSayisi;
    TUcretBordrosu &b = asgariUcretle ? p.AsgariUcreteGoreBordro : p.Bordro;

    b.ToplamUcret = 0;
    b.AsilUcret = 0;
    if (asgariUcretle) {
        b.AsilUcret = p.Kucuk16 ? t.AsgariUcret16 : t.AsgariUcret;
        b.GunSayisi = 30;
    } else {
        for (int i = 0; i < p.Ucret.Count(); ++i)
            if (AsilUcretSatiriMi(p.Ucret.Items(i)))
                b.AsilUcret += p.Ucret.Items(i).ToplamUcret;
    }
    for (int i = p.Ucret.Count() - 1; i >= 0; --i)
        UcretKaleminiIsle(o, donem, p, b, i, asgariUcretle);
    // child aid is inside the other payments
    b.ToplamUcret = b.SosyalYardimveDigerOdemeler + b.FazlaMesai + b.AsilUcret;
    b.SendikaKesintisi = p.SendikaKesintisi;

    if (p.SakatlikIndirimi >= 1 && p.SakatlikIndirimi <= 3)
        b.SakatlikIndirimi = p.SakatlikIndirimi == 1   ? t.SakatlikIndirimi_1
                             : p.SakatlikIndirimi == 2 ? t.SakatlikIndirimi_2
                                                       : t.SakatlikIndirimi_3;
    b.SakatlikIndirimi = b.GunSayisi * (b.SakatlikIndirimi / s);
    b.DigerIndirimler = b.BireyselEmeklilikIndirimi + b.KisiselSigPrimleriIndirimi;
    b.SSKGunSayisi = t.SSKGunSayisi;
    b.SSKPrimMatrahi = b.SSKMatrahi;

    const int tur = p.PersonelTuru;
    const Reel taban = tur == 20 ? t.SSKPrimineEsasTaban * 2 : (p.Kucuk16 ? t.AsgariUcret16 : t.SSKPrimineEsasTaban);
    const Reel alt = ParaYuvarlaReel(b.GunSayisi * (taban / s), yil);
    if (alt > b.SSKPrimMatrahi)
        b.SSKPrimMatrahi = alt;
    const Reel ust = ParaYuvarlaReel(b.GunSayisi * (t.SSKPrimineEsasTavan / s), yil);
    if (ust < b.SSKPrimMatrahi)
        b.SSKPrimMatrahi = ust;
    if (tur == 0)
        b.SSKPrimMatrahi = 0;
    else if (tur == 7)
        b.SSKPrimMatrahi = ParaYuvarlaReel(t.SSKPrimineEsasTaban / 2, yil);

    const TPrimOranlari r = PrimOranlariniBelirle(o, donem, p, asgariUcretle);
    if (r.Isci > 0)
        b.SSKPrimiIsci = b.SSKPrimMatrahi * r.Isci / 100;
    if (r.IsciIssizlik > 0)
        b.IssizlikIsci = b.SSKPrimMatrahi * r.IsciIssizlik / 100;
    b.GVMatrahi = std::max(Reel(0), b.GVyeTabiSSKMatrahi - b.SakatlikIndirimi - b.DigerIndirimler - b.SendikaKesintisi -
                                        b.IssizlikIsci - b.SSKPrimiIsci);
    if (r.Isveren > 0)
        b.SSKPrimiIsveren = b.SSKPrimMatrahi * r.Isveren / 100;
    if (r.IsverenIssizlik > 0)
        b.IssizlikIsveren = b.SSKPrimMatrahi * r.IsverenIssizlik / 100;

    b.KumulatifGVMatrahi += b.GVMatrahi + TutardanReel(p.KumulatifGvMatrahinaIlaveOlacakTutar);
    b.GV = KumulatifGelirVergisi(t, b.KumulatifGVMatrahi, yil) -
           KumulatifGelirVergisi(t, b.KumulatifGVMatrahi - b.GVMatrahi, yil);
    b.OzelGiderInd = std::min(b.OzelGiderInd, b.GV);
    b.OzelGiderInd = std::min(b.OzelGiderInd, TutardanReel(p.OcakAsgariUcretGV));
    b.DV = b.DVneTabiSSKMatrahi * Reel(t.DamgaVergisi) / 100;
    if (p.BesKesintisi)
        b.BesKesintiTutari = std::trunc(b.SSKPrimMatrahi * Reel(t.BESKesintiOrani) / 100);

    b.DigerKesintiler = p.SendikaKesintisi;
    for (int i = 0; i < b.EkKesinti.Count(); ++i)
        b.DigerKesintiler += b.EkKesinti.Items(i).Tutari;
    b.KesintilerToplami = KurusaYuvarla(b.SSKPrimiIsci) + KurusaYuvarla(b.IssizlikIsci) + KurusaYuvarla(b.GV) +
                          KurusaYuvarla(b.DV) + KurusaYuvarla(b.DigerKesintiler);
    b.NetUcret = b.ToplamUcret - b.KesintilerToplami;

    if (!asgariUcretle && p.MuhtasarUcretTuru != 14 && !o.AgiDestegiOlmadanHesapla)
        AgiYilKurallariniUygula(o, donem, p, b);
    b.AsgariGecimIndirimi = b.OzelGiderInd;
    const std::pair<Reel, Reel> sonuc{b.ToplamUcret, b.NetUcret};

    b.IlaveAgiyeEsasNetUcret = ReeldenTutar(b.NetUcret) + o.OcakAyiKendisiIcinAgiTutari;
    b.IlaveAgiyeEsasKumulatifUcret += TutardanReel(b.IlaveAgiyeEsasNetUcret) + b.DigerKesintiler +
                                      TutardanReel(p.IlaveAgiyeEsasKumulatifUcreteIlaveOlacakTutar);
    b.NetUcret = b.NetUcret + b.AsgariGecimIndirimi - b.BesKesintiTutari;
    // kept as the payroll has always paid it: a net-agreed wage loses the other deductions once more
    if (p.UcretTipi == 1 || p.UcretTipi == 2)
        b.NetUcret -= b.DigerKesintiler;
    if (b.NetUcret < 0)
        b.NetUcret = 0;

    for (Reel *x : {&b.UcretliIzinUcreti,
                    &b.GunlukKazanc,
                    &b.AsilUcret,
                    &b.CocukYardimi,
                    &b.FazlaMesai,
                    &b.SosyalYardimveDigerOdemeler,
                    &b.ToplamUcret,
                    &b.SSKMatrahi,
                    &b.SSKPrimMatrahi,
                    &b.GVyeTabiSSKMatrahi,
                    &b.DVneTabiSSKMatrahi,
                    &b.SakatlikIndirimi,
                    &b.KisiselSigPrimleriIndirimi,
                    &b.BireyselEmeklilikIndirimi,
                    &b.DigerIndirimler,
                    &b.SendikaKesintisi,
                    &b.SSKPrimiIsci,
                    &b.SSKPrimiIsveren,
                    &b.IssizlikIsci,
                    &b.IssizlikIsveren,
                    &b.KumulatifGVMatrahi,
                    &b.GVMatrahi,
                    &b.GV,
                    &b.DV,
                    &b.OzelGiderInd,
                    &b.AsgariGecimIndirimi,
                    &b.HesaplananVergiIndirimiToplami,
                    &b.OncekiYilBaskaFirmadaVergiIndirimi,
                    &b.VergiIndirimiHarcamaTutari,
                    &b.OncekiFirmaTarafindanOdenenVergiIadesi,
                    &b.VergiIndirimineKonuOlanMatrah,
                    &b.DigerKesintiler,
                    &b.KesintilerToplami,
                    &b.NetUcret,
                    &b.IlaveAgiyeEsasKumulatifUcret})
        *x = ParaYuvarlaReel(*x, yil);
    for (Currency *c : {&b.VergiIndirimineEsasTutar, &b.AylikIndirimTutari, &b.IlaveAgiyeEsasNetUcret})
        *c = ParaYuvarla(*c, yil);
    for (int i = 0; i < b.EkKesinti.Count(); ++i)
        b.EkKesinti.Items(i).Tutari = ParaYuvarlaReel(b.EkKesinti.Items(i).Tutari, yil);

    b.PrimeEsasUcret = Currency();
    b.PrimeEsasIkramiye = Currency();
    for (int i = 0; i < p.Ucret.Count(); ++i) {
        const TUcretBilgisi &l = p.Ucret.Items(i);
        const TUcretTanimi *d = o.UcretTanimlari ? o.UcretTanimlari->FindID(l.UcretId) : nullptr;
        (d && d->OdemeTuru == 0 ? b.PrimeEsasUcret : b.PrimeEsasIkramiye) += ReeldenTutar(l.ToplamUcret);
    }
    return sonuc;
}

} // namespace

void PersonelBordrosunuHesapla(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p,
                               bool asgariUcretle)
{
    bordroHesabi(o, donem, p, asgariUcretle);
}

std::pair<Currency, Currency> PersonelHesapla(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p,
                                              bool asgariUcretle)
{
    const std::pair<Reel, Reel> r = bordroHesabi(o, donem, p, asgariUcretle);
    return {ReeldenTutar(r.first), ReeldenTutar(r.second)};
}

} // namespace Bordro
