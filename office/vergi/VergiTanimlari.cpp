#include "office/vergi/VergiTanimlari.h"
#include "office/vergi/VergiVeri.h"

using namespace Qt::StringLiterals;
using namespace vergitakip::veri;

namespace vergitakip {

QString VergiKoduAnahtari(const QString &Kod)
{
    return Kod.trimmed().left(5);
}

QList<TVergiKodu> VergiKodlariOku(const TCalismaBaglami &Baglam)
{
    return oku(Baglam, [](TSorgu &s) {
        QList<TVergiKodu> l;
        s.SetSQL(u"SELECT KOD, VERGI_ADI FROM PEL_VERGI_KODLARI ORDER BY KOD, ID"_s);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            l.append({metin(s.Value(0)).trimmed(), metin(s.Value(1))});
        return l;
    });
}

std::optional<QString> VergiKoduAdiBul(const TCalismaBaglami &Baglam, const QString &Kod)
{
    const QString kod = VergiKoduAnahtari(Kod);
    if (kod.isEmpty())
        return std::nullopt;
    return oku(Baglam, [&](TSorgu &s) -> std::optional<QString> {
        s.SetSQL(u"SELECT FIRST 1 VERGI_ADI FROM PEL_VERGI_KODLARI WHERE KOD = :KOD ORDER BY ID"_s);
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ExecQuery();
        if (s.Eof())
            return std::nullopt;
        return metin(s.Value(0));
    });
}

namespace {

bool kodVar(TVeritabani *vt, TTransaction &t, const QString &tablo, const QString &kod)
{
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT FIRST 1 ID FROM %1 WHERE KOD = :KOD"_s.arg(tablo));
    s.ParamByName(u"KOD"_s).SetValue(kod);
    s.ExecQuery();
    return !s.Eof();
}

const QString kKayitYapilmadi = QStringLiteral("KAYIT YAPILMADI !");

} // namespace

TKayitSonucu VergiKoduKaydet(const TCalismaBaglami &Baglam, const QString &EskiKod, const QString &Kod,
                             const QString &VergiAdi)
{
    const QString kod = VergiKoduAnahtari(Kod);
    if (kod.isEmpty())
        return {u"Vergi Kodu alanı boş bırakılamaz !"_s, kKayitYapilmadi};
    const QString eski = VergiKoduAnahtari(EskiKod);
    TKayitSonucu sonuc;
    yaz(Baglam, [&](TVeritabani *vt, TTransaction &t) {
        if (eski.isEmpty() && kodVar(vt, t, u"PEL_VERGI_KODLARI"_s, kod)) {
            sonuc = {u"Vergi kodu daha önce kullanılmış."_s, kKayitYapilmadi};
            return;
        }
        TSorgu s(vt, &t);
        if (!eski.isEmpty() && kodVar(vt, t, u"PEL_VERGI_KODLARI"_s, eski)) {
            s.SetSQL(u"UPDATE PEL_VERGI_KODLARI SET VERGI_ADI = :AD WHERE KOD = :KOD"_s);
        } else {
            s.SetSQL(u"INSERT INTO PEL_VERGI_KODLARI (KOD, VERGI_ADI) VALUES (:KOD, :AD)"_s);
        }
        s.ParamByName(u"KOD"_s).SetValue(eski.isEmpty() ? kod : eski);
        s.ParamByName(u"AD"_s).SetValue(VergiAdi.trimmed().left(50));
        s.ExecQuery();
    });
    return sonuc;
}

void VergiKoduSil(const TCalismaBaglami &Baglam, const QString &Kod)
{
    const QString kod = VergiKoduAnahtari(Kod);
    yaz(Baglam, [&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        s.SetSQL(u"DELETE FROM PEL_VERGI_KODLARI WHERE ID = (SELECT FIRST 1 ID FROM PEL_VERGI_KODLARI WHERE KOD = "
                 ":KOD ORDER BY ID)"_s);
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ExecQuery();
    });
}

QStringList AnaBaglantiListesi()
{
    return {u"Yok"_s,
            u"Yıllık Gelir Vergisi"_s,
            u"Kurumlar Vergisi"_s,
            u"Gelir Geçici Vergi"_s,
            u"Kurum Geçici Vergi"_s,
            u"Katma Değer Vergisi"_s,
            u"Muhtasar (Gelir Stopaj)"_s};
}

QStringList BagliBaglantiListesi(int AnaBaglanti)
{
    switch (AnaBaglanti) {
    case 1:
    case 2:
        return {u"Yok"_s,
                u"Fon Payı"_s,
                u"Damga Vergisi"_s,
                u"Eğitime Katkı Payı"_s,
                u"Özel İşlem Vergisi"_s,
                u"5035 S.K.Damga Vergisi"_s};
    case 6:
        return {u"Yok"_s, u"Fon Payı"_s, u"Damga Vergisi"_s, u"Eğitime Katkı Payı"_s, u"5035 S.K.Damga Vergisi"_s};
    default:
        return {u"Yok"_s};
    }
}

bool BagliBaglantiSecilebilir(int AnaBaglanti)
{
    return AnaBaglanti == 1 || AnaBaglanti == 2 || AnaBaglanti == 6;
}

QStringList VadeListesi()
{
    QStringList l;
    for (int g = 1; g <= 30; ++g)
        l << u"%1"_s.arg(g, 2, 10, QLatin1Char('0'));
    l << u"Ay Sonu"_s;
    return l;
}

QStringList ListeDonemiListesi()
{
    QStringList l{u"Vergi Listesi Dönemi"_s};
    for (int i = 1; i <= 4; ++i)
        l << u"Vergi Listesi Dönemi -%1 Ay"_s.arg(i);
    return l;
}

namespace {

QString tanimAlanlari()
{
    QStringList a{u"KOD"_s, u"VERGI_ADI"_s, u"SABIT_TUTAR"_s, u"OTOMATIK_BAGLANTI"_s, u"VADE"_s};
    for (int n = 1; n <= kBagliVergiSayisi; ++n)
        a << u"K%1_KOD"_s.arg(n) << u"K%1_VERGI_ADI"_s.arg(n) << u"K%1_SABIT_TUTAR"_s.arg(n)
          << u"K%1_OTOMATIK_BAGLANTI"_s.arg(n);
    a << u"V_LISTESI_DONEMI"_s << u"KISA_VERGI_ADI"_s;
    return a.join(u", "_s);
}

int tamsayi(const QVariant &v, int bos = -1)
{
    return v.isNull() ? bos : v.toInt();
}

TVergiTanimi tanimOku(const TSorgu &s)
{
    TVergiTanimi t;
    t.Kod = metin(s.Value(0)).trimmed();
    t.VergiAdi = metin(s.Value(1));
    t.SabitTutar = para(s.Value(2));
    t.OtomatikBaglanti = tamsayi(s.Value(3));
    t.Vade = tamsayi(s.Value(4));
    for (int n = 0; n < kBagliVergiSayisi; ++n) {
        const int i = 5 + 4 * n;
        TBagliVergi &b = t.Bagli[size_t(n)];
        b.Kod = metin(s.Value(i)).trimmed();
        b.VergiAdi = metin(s.Value(i + 1));
        b.SabitTutar = para(s.Value(i + 2));
        b.OtomatikBaglanti = tamsayi(s.Value(i + 3));
    }
    t.ListeDonemi = tamsayi(s.Value(5 + 4 * kBagliVergiSayisi));
    t.KisaVergiAdi = metin(s.Value(6 + 4 * kBagliVergiSayisi));
    return t;
}

} // namespace

QList<TVergiTanimi> VergiTanimlariOku(const TCalismaBaglami &Baglam)
{
    return oku(Baglam, [](TSorgu &s) {
        QList<TVergiTanimi> l;
        s.SetSQL(u"SELECT %1 FROM PEL_VERGI_TANIMLARI ORDER BY KOD"_s.arg(tanimAlanlari()));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            l.append(tanimOku(s));
        return l;
    });
}

std::optional<TVergiTanimi> VergiTanimiOku(const TCalismaBaglami &Baglam, const QString &Kod)
{
    const QString kod = VergiKoduAnahtari(Kod);
    if (kod.isEmpty())
        return std::nullopt;
    return oku(Baglam, [&](TSorgu &s) -> std::optional<TVergiTanimi> {
        s.SetSQL(u"SELECT FIRST 1 %1 FROM PEL_VERGI_TANIMLARI WHERE KOD = :KOD"_s.arg(tanimAlanlari()));
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ExecQuery();
        if (s.Eof())
            return std::nullopt;
        return tanimOku(s);
    });
}

TKayitSonucu VergiTanimiKaydet(const TCalismaBaglami &Baglam, const TVergiTanimi &Tanim, bool Yeni)
{
    const QString kod = VergiKoduAnahtari(Tanim.Kod);
    if (kod.isEmpty())
        return {u"Vergi kodu tanımlanmamış."_s, kKayitYapilmadi};
    TKayitSonucu sonuc;
    yaz(Baglam, [&](TVeritabani *vt, TTransaction &t) {
        const bool var = kodVar(vt, t, u"PEL_VERGI_TANIMLARI"_s, kod);
        if (Yeni && var) {
            sonuc = {u"Bu kod daha önceden kullanılmış."_s, kKayitYapilmadi};
            return;
        }
        const QStringList alanlar = tanimAlanlari().split(u", "_s);
        TSorgu s(vt, &t);
        if (var) {
            QStringList atamalar;
            for (const QString &a : alanlar.mid(1))
                atamalar << u"%1 = :%1"_s.arg(a);
            s.SetSQL(u"UPDATE PEL_VERGI_TANIMLARI SET %1 WHERE KOD = :KOD"_s.arg(atamalar.join(u", "_s)));
        } else {
            s.SetSQL(u"INSERT INTO PEL_VERGI_TANIMLARI (%1) VALUES (:%2)"_s.arg(alanlar.join(u", "_s),
                                                                                alanlar.join(u", :"_s)));
        }
        const auto secim = [](int v) { return v < 0 ? -1 : v; };
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ParamByName(u"VERGI_ADI"_s).SetValue(Tanim.VergiAdi.trimmed().left(50));
        s.ParamByName(u"SABIT_TUTAR"_s).SetValue(deger(Tanim.SabitTutar));
        s.ParamByName(u"OTOMATIK_BAGLANTI"_s).SetValue(secim(Tanim.OtomatikBaglanti));
        s.ParamByName(u"VADE"_s).SetValue(secim(Tanim.Vade));
        s.ParamByName(u"V_LISTESI_DONEMI"_s).SetValue(secim(Tanim.ListeDonemi));
        s.ParamByName(u"KISA_VERGI_ADI"_s).SetValue(Tanim.KisaVergiAdi.trimmed().left(25));
        for (int n = 1; n <= kBagliVergiSayisi; ++n) {
            // the eighth bound tax is never edited: it is always stored empty
            const TBagliVergi b = n <= kDuzenlenenBagliVergi ? Tanim.Bagli[size_t(n - 1)] : TBagliVergi();
            s.ParamByName(u"K%1_KOD"_s.arg(n)).SetValue(VergiKoduAnahtari(b.Kod));
            s.ParamByName(u"K%1_VERGI_ADI"_s.arg(n)).SetValue(b.VergiAdi.left(50));
            s.ParamByName(u"K%1_SABIT_TUTAR"_s.arg(n)).SetValue(deger(b.SabitTutar));
            s.ParamByName(u"K%1_OTOMATIK_BAGLANTI"_s.arg(n)).SetValue(secim(b.OtomatikBaglanti));
        }
        s.ExecQuery();
    });
    return sonuc;
}

void VergiTanimiSil(const TCalismaBaglami &Baglam, const QString &Kod)
{
    const QString kod = VergiKoduAnahtari(Kod);
    yaz(Baglam, [&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        s.SetSQL(u"DELETE FROM PEL_VERGI_TANIMLARI WHERE KOD = :KOD"_s);
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ExecQuery();
    });
}

} // namespace vergitakip
