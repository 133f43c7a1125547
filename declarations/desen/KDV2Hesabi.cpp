#include "declarations/desen/KDV2Hesabi.h"
#include "BaglamaYollari.h"

#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "declarations/SatirDenetimi.h"

#include <QRegularExpression>
#include <QSet>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// a × b ÷ c on the four-decimal values, rounded half away from zero
Currency carpBol(Currency a, __int128 b, __int128 c)
{
    if (c == 0)
        c = 1;
    const __int128 pay = __int128(a.Ham()) * b;
    __int128 bolum = pay / c;
    const __int128 kalan = pay % c;
    const __int128 mk = kalan < 0 ? -kalan : kalan, mc = c < 0 ? -c : c;
    if (2 * mk >= mc)
        bolum += ((pay < 0) != (c < 0)) ? -1 : 1;
    if (bolum > std::numeric_limits<qint64>::max() || bolum < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(bolum));
}

} // namespace

Currency KDV2TamTevkifatVergisi(Currency matrah, qint64 oran, int yil)
{
    return ParaYuvarla(carpBol(matrah, oran, 100), yil);
}

Currency KDV2KismiTevkifatVergisi(Currency matrah, qint64 oran, Currency carpan, Currency bolen)
{
    if (bolen.Ham() <= 0)
        bolen = Currency::Tamsayi(1);
    // matrah × oran × carpan ÷ (100 × bolen), in one exact step
    const __int128 pay = __int128(oran) * __int128(carpan.Ham());
    const __int128 payda = __int128(100) * __int128(bolen.Ham());
    return carpBol(matrah, pay, payda);
}

TKDV2TevkifatOrani KDV2TevkifatOraniOku(const QString &metin)
{
    TKDV2TevkifatOrani o;
    const QStringList p = metin.split(u'/');
    auto sayi = [](const QString &t, Currency &c) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            c = Currency::Tamsayi(n);
        return ok && n > 0;
    };
    const bool pay = !p.isEmpty() && sayi(p[0], o.Carpan);
    const bool payda = p.size() >= 2 && sayi(p[1], o.Bolen);
    o.Gecerli = p.size() == 2 && pay && payda && o.Carpan <= o.Bolen;
    return o;
}

QStringList KDV2TevkifatOranlari(const QString &kodOrani)
{
    QStringList l;
    for (const QString &p : kodOrani.split(u','))
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l;
}

TKDV2Toplamlari KDV2Hesapla(const QList<TKDV2Kesinti> &kesintiler, const QList<TKDV2Islem> &tam,
                            const QList<TKDV2Islem> &kismi, Currency fazlaVeYersiz)
{
    TKDV2Toplamlari t;
    for (const TKDV2Kesinti &k : kesintiler) {
        const QString tur = k.OdemeTuru.trimmed();
        if (tur == u"101"_s) {
            t.YurtDisiMatrah += k.Matrah;
            t.YurtDisiVergi += k.Tutar;
        } else if (tur == u"102"_s) {
            t.Teblig117Matrah += k.Matrah;
            t.Teblig117Vergi += k.Tutar;
        }
        t.KesintiMatrah += k.Matrah;
        t.KesintiVergi += k.Tutar;
    }
    for (const TKDV2Islem &i : tam) {
        t.TamMatrah += i.Matrah;
        t.TamVergi += i.Vergi;
    }
    for (const TKDV2Islem &i : kismi) {
        t.KismiMatrah += i.Matrah;
        t.KismiVergi += i.Vergi;
    }
    t.ToplamMatrah = t.TamMatrah + t.KismiMatrah;
    t.Hesaplanan = t.TamVergi + t.KismiVergi;
    t.OdenmesiGereken = t.Hesaplanan + fazlaVeYersiz;
    return t;
}

std::optional<TKDV2Retti> KDV2KayitKontrolu(const QList<TKDV2Kesinti> &kesintiler, const QList<TKDV2Islem> &tam,
                                            const QList<TKDV2Islem> &kismi, const TKDV2Toplamlari &t)
{
    auto ret = [](int no, const QString &m, const QString &odak, int satir = -1, const QString &uye = {}) {
        return std::optional<TKDV2Retti>(TKDV2Retti{no, m, odak, satir, uye});
    };
    if (tam.isEmpty() && kismi.isEmpty())
        return ret(1,
                   u"1. Tam Tevkifat Uygulanan İşlemlere Ait Bildirim veya Kısmi Tevkifat Uygulanan İşlemler Ait "
                   u"Bildirim tablolarından en az birinde bilgi bulunmalıdır."_s,
                   u"grTevkifatUygulanmayan"_s);
    QStringList a;
    for (const TKDV2Islem &i : tam)
        a << i.IslemTuru.trimmed() + u'\x1f' + i.Oran.trimmed();
    if (const int r = TekrarlananSatir(a); r >= 0)
        return ret(0, TekrarMesaji(u"TAM TEVKİFAT UYGULANAN İŞLEMLERE AİT BİLDİRİM"_s, u"İşlem Türü, Oran"_s),
                   u"grTevkifatUygulanmayan"_s, r, kdv2::ozel::tevkifatUygulanmayanlar::islemTuru);
    a.clear();
    for (const TKDV2Islem &i : kismi)
        a << i.IslemTuru.trimmed() + u'\x1f' + i.Oran.trimmed() + u'\x1f' + i.TevkifatOrani.trimmed();
    if (const int r = TekrarlananSatir(a); r >= 0)
        return ret(
            0,
            TekrarMesaji(u"KİSMİ TEVKİFAT UYGULANAN İŞLEMLERE AİT BİLDİRİM"_s, u"İşlem Türü, Oran, Tevkifat Oranı"_s),
            u"grTevkifatUygulananlar"_s, r, kdv2::ozel::tevkifatUygulananlar::islemTuru);
    // a fraction the tax could not be computed by is no withholding rate
    for (int r = 0; r < kismi.size(); ++r)
        if (!KDV2TevkifatOraniOku(kismi[r].TevkifatOrani).Gecerli)
            return ret(
                0,
                u"Kısmi Tevkifat Uygulanan İşlemlere Ait Bildirim tablosunun %1. satırında Tevkifat Oranı "
                u"pay/payda biçiminde (örneğin 2/10) ve pay paydadan büyük olmayacak şekilde girilmelidir."_s.arg(r +
                                                                                                                  1),
                u"grTevkifatUygulananlar"_s, r, kdv2::ozel::tevkifatUygulananlar::tevkifatOrani);
    for (int r = 0; r < kesintiler.size(); ++r) {
        const TKDV2Kesinti &k = kesintiler[r];
        const bool numarasiz = k.VergiNo.trimmed().isEmpty() && k.TcKimlikNo.trimmed().isEmpty();
        if (numarasiz && k.Adi.trimmed().isEmpty())
            return ret(0,
                       u"Katma Değer Vergisi Kesintisi Yapılan Mükelleflere Ait Bildirim tablosunda T.C. Kimlik "
                       u"Numarası veya Vergi Kimlik Numarası alanı girilmemişse Adı(Unvanın Devamı) alanı "
                       u"girilmelidir."_s,
                       u"grKesintiler"_s, r, kdv2::ozel::kesintiler::adi);
        if (numarasiz && k.Soyadi.trimmed().isEmpty())
            return ret(0,
                       u"Katma Değer Vergisi Kesintisi Yapılan Mükelleflere Ait Bildirim tablosunda T.C. Kimlik "
                       u"Numarası veya Vergi Kimlik Numarası alanı girilmemişse Soyadı (Unvanı) alanı girilmelidir."_s,
                       u"grKesintiler"_s, r, kdv2::ozel::kesintiler::soyadi);
    }
    if (t.ToplamMatrah != t.KesintiMatrah)
        return ret(4,
                   u"Kesinti yapılanlar listesindeki \"matrah toplamı\" ile sonuç hesaplarındaki \"Katma Değer Vergisi "
                   u"Matrahı\" eşit olmalıdır. Lütfen kesinti yapılanlar listesinin doğru girildiğinden emin olunuz."_s,
                   u"TabKesintiler"_s);
    if (t.Hesaplanan != t.KesintiVergi)
        return ret(5,
                   u"Kesinti yapılanlar listesindeki \"vergi toplamı\" ile sonuç hesaplarındaki \"Tevkif Edilen Katma "
                   u"Değer Vergisi\" eşit olmalıdır. Lütfen kesinti yapılanlar listesinin doğru girildiğinden emin "
                   u"olunuz."_s,
                   u"TabKesintiler"_s);
    return std::nullopt;
}

QStringList KDV2TevkifatKodlari(const QString &firmaKodu, int yil)
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veri Tasarımına Default database tanımlanmamış."_s);
    QStringList kodlar;
    TTransaction t(vt, {u"read"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT KDV_TEVKIFAT_KODU, HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = :FIRMAKODU AND "
                 u"YIL = :YIL AND "_s +
                 HesapAilesiSqlKosulu(u"HESAP_KODU"_s, u"AILE"_s) +
                 u" AND TRIM(COALESCE(KDV_TEVKIFAT_KODU, '')) <> '' ORDER BY HESAP_KODU"_s);
        s.ParamByName(u"FIRMAKODU"_s).SetValue(firmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(yil);
        const QStringList aile = HesapAilesiSqlDegerleri(u"360"_s);
        for (int i = 0; i < aile.size(); ++i)
            s.ParamByName(u"AILE%1"_s.arg(i)).SetValue(aile.at(i));
        s.ExecQuery();
        while (!s.Eof()) {
            kodlar << s.Value(0).toString().trimmed();
            s.Next();
        }
        s.Close();
        if (t.Active())
            t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return kodlar;
}
