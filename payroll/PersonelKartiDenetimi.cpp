#include "payroll/PersonelKartiDenetimi.h"

#include "common/ParaBicimi.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/PersonelBordro.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// the framework's TMesajResmi
constexpr int mrDikkat1 = 2, mrSoru = 5, mrProblem = 7;
const QString kYapilmadi = u"KAYIT YAPILMADI !"_s;
const QString kUyari = u"UYARI !"_s;
const QString kGenel = u"Genel Bilgiler"_s;
const QString kUcretler = u"Ücretler"_s;

TDenetimMesaji Hata(const QString &metin, const QString &sayfa = {}, const QString &odak = {},
                    const QString &baslik = kYapilmadi)
{
    return {TDenetimMesaji::Hata, baslik, metin, sayfa, odak, false, mrProblem};
}

TDenetimMesaji Soru(const QString &metin, const QString &baslik, int resim, const QString &sayfa = {},
                    const QString &odak = {}, bool evet = false)
{
    return {TDenetimMesaji::Soru, baslik, metin, sayfa, odak, evet, resim};
}

// a / b to four decimals, half away from zero
Currency Bol(Currency a, qint64 b)
{
    if (b <= 0)
        return a;
    const qint64 h = a.Ham();
    const qint64 q = (h >= 0 ? h + b / 2 : h - b / 2) / b;
    return Currency::HamDegerden(q);
}

} // namespace

TAsgariUcretler AsgariUcretleriOku(TCalismaBaglami baglam, const QDate &donem, const QString &subeKodu)
{
    TAsgariUcretler a;
    a.AylikGun = 0;
    a.GunlukSaat = 0;
    if (!baglam.Veritabani)
        return a;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, ASGARI_CIRAK_UC_16_BUYUK, ASGARI_CIRAK_UC_16_KUCUK "
             "FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM=:D"_s);
    s.ParamByName(u"D"_s).SetValue(donem);
    s.ExecQuery();
    if (!s.Eof()) {
        const auto t = [&](int i) { return Currency::Ondalikli(s.Value(i).toDouble()); };
        a.Asgari = t(0), a.AsgariKucuk = t(1), a.Cirak = t(2), a.CirakKucuk = t(3);
    }
    s.Close();
    TSorgu m(baglam.Veritabani, &tr);
    m.SetSQL(u"SELECT SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, SUBE_KODU FROM PEL_PERSONEL_PRIM_TANIM WHERE "
             "FIRMA_KODU=:F AND YIL=:Y AND DONEM=:D ORDER BY ID"_s);
    m.ParamByName(u"F"_s).SetValue(baglam.FirmaKodu);
    m.ParamByName(u"Y"_s).SetValue(donem.year());
    m.ParamByName(u"D"_s).SetValue(donem);
    bool subesi = false;
    for (m.ExecQuery(); !m.Eof(); m.Next()) {
        const QString sube = m.Value(2).toString().trimmed();
        if (subesi || (sube != subeKodu.trimmed() && a.AylikGun > 0))
            continue;
        a.AylikGun = m.Value(0).toInt();
        a.GunlukSaat = m.Value(1).toDouble();
        subesi = sube == subeKodu.trimmed();
    }
    m.Close();
    tr.Commit();
    return a;
}

Currency AsgariSinir(const TAsgariUcretler &a, bool cirak, bool kucuk16, const QString &tipMetni, int yil)
{
    const Currency aylik = cirak ? (kucuk16 ? a.CirakKucuk : a.Cirak) : (kucuk16 ? a.AsgariKucuk : a.Asgari);
    Currency s = aylik;
    if (tipMetni.startsWith(u'G') || tipMetni.startsWith(u'Ç') || tipMetni.startsWith(u'S'))
        s = Bol(aylik, a.AylikGun);
    // the hours to two decimals: the divisor in hundredths
    if (tipMetni.startsWith(u'S') && a.GunlukSaat > 0)
        s = Bol(Currency::HamDegerden(s.Ham() * 100), std::llround(a.GunlukSaat * 100));
    return ParaYuvarla(s, yil);
}

bool Kucuk16Mi(const QDate &dogum, const QDate &donem1)
{
    if (!dogum.isValid() || !donem1.isValid())
        return false;
    const QDate son(donem1.year(), donem1.month(), donem1.daysInMonth());
    return TPersonelBordro::YilFarki(son, dogum) < 17;
}

TDenetimSonucu KartiDenetle(const TKartDenetimGirdisi &g, const std::function<TYanit(const TDenetimMesaji &)> &sor)
{
    TDenetimSonucu r;
    const auto engelle = [&](const TDenetimMesaji &m) {
        r.Engel = m;
        return r;
    };
    // a question: the answer that goes on
    const auto sorEvet = [&](const TDenetimMesaji &m) { return sor(m) == TYanit::Evet; };
    const auto sorHayirDegil = [&](const TDenetimMesaji &m) { return sor(m) != TYanit::Hayir; };

    if (g.Yil <= 1900)
        return engelle(Hata(u"Lütfen çalışma yılı seçiniz."_s));
    if (g.FirmaKodu.trimmed().isEmpty())
        return engelle(Hata(u"Lütfen çalıştığınız firmayı seçiniz."_s));
    if (g.Donem1.year() != g.Yil)
        return engelle(Hata(u"Lütfen çalışma dönemini seçiniz."_s));
    const bool yeni = g.PersonelID <= 0;
    if (yeni) {
        if (!g.Giris.isValid())
            return engelle(Hata(u"Lütfen personelin işe giriş tarihini yazın."_s, kGenel, u"aGirisTarihi"_s));
        if (g.Giris.year() < g.Donem1.year()) {
            const auto m = Soru(u"Personelin işe giriş tarihi çalışılan yıl dışındadır. Tüm sorumluluğu alarak devam "
                                "etmek istiyor musunuz ?"_s,
                                kYapilmadi, mrDikkat1, kGenel, u"aGirisTarihi"_s);
            if (!sorEvet(m))
                return engelle(m);
        }
        if (g.Giris.month() != g.Donem1.month()) {
            const auto m =
                Soru(u"Personelin işe giriş tarihi çalışılan dönem dışındadır. Devam etmek istiyor musunuz ?"_s,
                     kYapilmadi, mrDikkat1, kGenel, u"aGirisTarihi"_s);
            if (!sorEvet(m))
                return engelle(m);
        }
    }
    if (g.Giris.isValid() && g.Cikis.isValid() && g.Giris > g.Cikis)
        return engelle(
            Hata(u"Personelin çıkış tarihi, işe giriş tarihinden önce olamaz."_s, kGenel, u"aCikisTarihi"_s));
    if (g.Cikis.isValid()) {
        if (g.CikisNedeni <= 0)
            return engelle(Hata(u"Personelin işten çıkış nedeni belirtilmelidir."_s, kGenel, u"aCikisNedeni"_s));
        if (g.CbCikisNedeni <= 0)
            return engelle(Hata(u"Personelin Çalışma Bakanlığı yönünden işten çıkış nedeni belirtilmelidir."_s, kGenel,
                                u"aBolgeCalismaCikisNedeni"_s));
    }
    if (yeni && g.Giris.isValid() && g.Giris.startOfDay() < g.Simdi) {
        const auto m = Soru(u"Personel girişi geriye dönük yapılıyor, yine de işleme devam etmek istiyor musunuz ?"_s,
                            kUyari, mrSoru, kGenel, u"aGirisTarihi"_s);
        if (!sorEvet(m))
            return engelle(m);
    }
    if (g.PersonelTuru < 0)
        return engelle(Hata(u"Personel hangi sigorta kollarına tabi ? Lütfen Personel Türünü Seçiniz."_s, kGenel,
                            u"aPersonelTuru"_s));
    if (g.PersonelTuru == 0) {
        const auto m = Soru(u"Personel, \"hiçbir sigorta koluna tabi değil\" olarak işaretlendi. Bu şekilde kayıt "
                            "etmek istiyor musunuz ?"_s,
                            kUyari, mrSoru, kGenel, u"aPersonelTuru"_s);
        if (!sorEvet(m))
            return engelle(m);
    }
    if (g.Adi.trimmed().isEmpty())
        return engelle(Hata(u"Lütfen personelin adını yazın."_s, kGenel, u"aAdi"_s));
    if (g.Soyadi.trimmed().isEmpty())
        return engelle(Hata(u"Lütfen personelin soyadını yazın."_s, kGenel, u"aSoyadi"_s));
    if (!g.AsgariGecim) {
        const auto m =
            Soru(u"Asgari geçim indirimi seçeneği işaretlenmemiş, bu şekilde kayıt etmek istiyor musunuz ?"_s,
                 kYapilmadi, mrProblem, kUcretler, u"aAsgariGecimIndirimi"_s, true);
        if (!sorHayirDegil(m))
            return engelle(m);
    }
    r.Kucuk16 = Kucuk16Mi(g.DogumTarihi, g.Donem1);
    int asilAdet = 0;
    const TDenetimUcreti *ilkAsil = nullptr;
    for (const TDenetimUcreti &u : g.Ucretler) {
        if (u.UcretId != 1 && !u.Asil)
            continue;
        if (!ilkAsil)
            ilkAsil = &u;
        if (u.Birim != Currency()) {
            if (asilAdet == 0)
                r.AsilUcret = u.Birim;
            ++asilAdet;
        }
    }
    if (asilAdet > 1)
        return engelle(Hata(u"Personele birden fazla asıl ücret giremezsiniz. Lütfen girdiğiniz ücretleri kontrol "
                            "ediniz."_s,
                            kUcretler, u"grUcretler"_s, kUyari));
    const bool cirak = g.PersonelTuru == 7;
    const Currency sinir = AsgariSinir(g.Asgari, cirak, r.Kucuk16, ilkAsil ? ilkAsil->TipMetni : QString(), g.Yil);
    if (r.AsilUcret < sinir) {
        QString metin;
        if (cirak)
            metin = r.Kucuk16 ? u"Ücret tutarı, 16 yaşından küçük olan çırak/stajyer öğrencilere ait asgari ücret "
                                "tutarından az olamaz. Yine de devam etmek istiyor musunuz ?"_s
                              : u"Ücret tutarı, çırak/stajyer öğrencilere ait asgari ücret tutarından az olamaz. Yine "
                                "de devam etmek istiyor musunuz ?"_s;
        else
            metin = r.Kucuk16 ? u"Ücret tutarı, 16 yaşından küçüklere ait asgari ücret tutarından az olamaz. Yine de "
                                "devam etmek istiyor musunuz ?"_s
                              : u"Ücret tutarı, asgari ücret tutarından az olamaz. Yine de devam etmek istiyor "
                                "musunuz ?"_s;
        const auto m = Soru(metin, kUyari, mrSoru, kUcretler, u"grUcretler"_s);
        if (!sorHayirDegil(m))
            return engelle(m);
    }
    r.Izin = true;
    return r;
}

} // namespace Bordro
