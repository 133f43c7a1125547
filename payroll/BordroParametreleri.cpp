#include "payroll/BordroParametreleri.h"

#include "common/ProgramKlasorleri.h"
#include "payroll/BordroHesabi.h"
#include "records/kodlar/KodTablosu.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// Keys whose rows hold only within their own year.
bool YilaBagli(const QString &anahtar)
{
    return anahtar.startsWith(u"AGI_ASGARI_NET_"_s) || anahtar.startsWith(u"YIL_"_s);
}

std::optional<Reel> SayiOku(const QString &metin, bool &tamam)
{
    static const QRegularExpression bicim(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    tamam = bicim.match(metin).hasMatch();
    if (!tamam)
        return std::nullopt;
    return Reel(std::strtold(metin.toLatin1().constData(), nullptr));
}

} // namespace

QString TBordroParametreleri::VarsayilanDosya()
{
    return QDir(ProgramVeriKlasoru()).filePath(u"kodlar/BordroParametreleri.txt"_s);
}

TBordroParametreleri TBordroParametreleri::Oku(const QString &dosya)
{
    TBordroParametreleri p;
    p.fDosya = dosya;
    const QString ad = QFileInfo(dosya).fileName();
    if (!QFileInfo::exists(dosya))
        throw TBordroHatasi(
            u"Bordro parametreleri dosyası bulunamadı: %1. Bordro bu dosya olmadan hesaplanamaz."_s.arg(dosya));
    QStringList satirlar;
    try {
        satirlar = MetinDosyasiSatirlari(dosya);
    } catch (const TDosyaHatasi &) {
        throw TBordroHatasi(u"Bordro parametreleri dosyası okunamadı: %1."_s.arg(dosya));
    }
    int no = 0;
    for (const QString &satir : std::as_const(satirlar)) {
        ++no;
        if (satir.trimmed().isEmpty() || satir.startsWith(u'#'))
            continue;
        const QStringList s = satir.split(u'\t');
        auto bozuk = [&](const QString &neden) {
            return TBordroHatasi(u"Bordro parametreleri dosyası bozuk: %1, satır %2: %3."_s.arg(ad).arg(no).arg(neden));
        };
        if (s.size() != 4)
            throw bozuk(u"dört sütun (anahtar, başlangıç tarihi, değer, kaynak) olmalı"_s);
        const QString anahtar = s[0].trimmed();
        if (anahtar.isEmpty())
            throw bozuk(u"anahtar boş"_s);
        Satir r;
        r.Tarih = QDate::fromString(s[1].trimmed(), u"yyyy-MM-dd"_s);
        if (!r.Tarih.isValid())
            throw bozuk(u"başlangıç tarihi yyyy-aa-gg biçiminde değil"_s);
        const QString deger = s[2].trimmed();
        if (deger != u"-"_s) {
            bool tamam = false;
            r.Deger = SayiOku(deger, tamam);
            if (!tamam)
                throw bozuk(u"değer sayı değil: \"%1\""_s.arg(deger));
        }
        r.Kaynak = s[3].trimmed();
        QList<Satir> &liste = p.fSatirlar[anahtar];
        for (const Satir &o : std::as_const(liste))
            if (o.Tarih == r.Tarih)
                throw bozuk(u"%1 anahtarının aynı tarihli ikinci satırı"_s.arg(anahtar));
        liste.append(r);
        std::sort(liste.begin(), liste.end(), [](const Satir &a, const Satir &b) { return a.Tarih < b.Tarih; });
    }
    if (p.fSatirlar.isEmpty())
        throw TBordroHatasi(u"Bordro parametreleri dosyası boş: %1."_s.arg(dosya));
    return p;
}

const TBordroParametreleri &TBordroParametreleri::Yuklu()
{
    static std::map<QString, std::unique_ptr<TBordroParametreleri>> okunanlar;
    const QString dosya = VarsayilanDosya();
    auto &p = okunanlar[dosya];
    if (!p)
        p = std::make_unique<TBordroParametreleri>(Oku(dosya));
    return *p;
}

const TBordroParametreleri::Satir *TBordroParametreleri::bul(const QString &anahtar, const QDate &tarih,
                                                             bool yilIcinde) const
{
    const auto it = fSatirlar.constFind(anahtar);
    if (it == fSatirlar.constEnd() || !tarih.isValid())
        return nullptr;
    const Satir *son = nullptr;
    for (const Satir &r : *it) {
        if (r.Tarih > tarih)
            break;
        son = &r;
    }
    if (son && yilIcinde && son->Tarih.year() != tarih.year())
        return nullptr;
    return son;
}

std::optional<Reel> TBordroParametreleri::Deger(const QString &anahtar, const QDate &tarih) const
{
    const Satir *r = bul(anahtar, tarih, YilaBagli(anahtar));
    return r ? r->Deger : std::nullopt;
}

std::optional<Reel> TBordroParametreleri::YilIcindeDeger(const QString &anahtar, const QDate &tarih) const
{
    const Satir *r = bul(anahtar, tarih, true);
    return r ? r->Deger : std::nullopt;
}

QString TBordroParametreleri::Kaynak(const QString &anahtar, const QDate &tarih) const
{
    const Satir *r = bul(anahtar, tarih, YilaBagli(anahtar));
    return r ? r->Kaynak : QString();
}

bool YilinVarsayilanTanimlari(const TBordroParametreleri &p, const QDate &donem, int calismaYili, TDonemselTanimlar &t)
{
    auto d = [&](const QString &anahtar) { return p.YilIcindeDeger(u"YIL_"_s + anahtar, donem); };
    if (!d(u"ASGARI_UCRET"_s))
        return false;
    auto r = [&](const QString &anahtar) { return d(anahtar).value_or(0); };
    auto f = [&](const QString &anahtar) { return float(r(anahtar)); };
    TDonemselTanimlar y = t;
    y.AsgariUcret = y.AsgariUcret16 = y.AsgariCirakUcret = y.AsgariCirak16Ucret = r(u"ASGARI_UCRET"_s);
    y.SSKPrimineEsasTaban = r(u"SSK_TABAN"_s);
    y.SSKPrimineEsasTavan = r(u"SSK_TAVAN"_s);
    y.KidemTazminatiTavani = r(u"KIDEM_TAVANI"_s);
    y.DamgaVergisi = f(u"DAMGA_ORANI"_s);
    y.BESKesintiOrani = f(u"BES_ORANI"_s);
    y.SakatlikIndirimi_1 = r(u"SAKATLIK_1"_s);
    y.SakatlikIndirimi_2 = r(u"SAKATLIK_2"_s);
    y.SakatlikIndirimi_3 = r(u"SAKATLIK_3"_s);
    y.CocukYardimi = r(u"COCUK_YARDIMI"_s);
    y.SSKGunSayisi = quint8(r(u"SSK_GUN_SAYISI"_s));
    const float saat = f(u"GUNLUK_CALISMA_SAATI"_s);
    y.NormalMesai = {1, saat};
    y.FazlaMesaiNormal = {f(u"FAZLA_MESAI_NORMAL"_s), saat};
    y.FazlaMesaiHaftaSonu = {f(u"FAZLA_MESAI_HAFTA_SONU"_s), saat};
    y.FazlaMesaiGenTatil = {f(u"FAZLA_MESAI_TATIL"_s), saat};
    struct Cift
    {
        const char16_t *Ad;
        TIsciIsveren TDonemselTanimlar::*Alan;
    };
    const Cift ciftler[] = {
        {u"IS_KAZASI", &TDonemselTanimlar::Prim_IsKazalari},
        {u"ANALIK", &TDonemselTanimlar::Prim_Analik},
        {u"HASTALIK", &TDonemselTanimlar::Prim_Hastalik},
        {u"HASTALIK_CIRAK", &TDonemselTanimlar::Prim_HastalikCirak},
        {u"MALULLUK", &TDonemselTanimlar::Prim_Malulluk},
        {u"MALULLUK_YERALTI", &TDonemselTanimlar::Prim_MalullukYeralti},
        {u"MALULLUK_60", &TDonemselTanimlar::Prim_Malulluk60},
        {u"MALULLUK_90", &TDonemselTanimlar::Prim_Malulluk90},
        {u"MALULLUK_180", &TDonemselTanimlar::Prim_Malulluk180},
        {u"ISSIZLIK", &TDonemselTanimlar::Prim_Issizlik},
        {u"SGDP", &TDonemselTanimlar::Prim_SGDP},
    };
    for (const Cift &c : ciftler) {
        const QString ad = QString::fromUtf16(c.Ad);
        (y.*c.Alan).Yukle(f(ad + u"_ISCI"_s), f(ad + u"_ISVEREN"_s));
    }
    y.IsKazalariIsverenPrimi = y.Prim_IsKazalari.Isveren;
    Reel alttaki = 0;
    for (int n = 1; n <= 6; ++n) {
        TPersonelGVTanim &g = y.Dilim(n);
        g.Baslangic = n == 1 ? 0 : y.Dilim(n - 1).Bitis;
        g.Bitis = r(u"GV_DILIM_%1_TUTAR"_s.arg(n));
        g.Oran = f(u"GV_DILIM_%1_ORAN"_s.arg(n));
        alttaki = DilimVergisiniHesapla(g, alttaki, calismaYili);
    }
    t = y;
    return true;
}

} // namespace Bordro
