#include "beyanlar/vergi/VergiDegerleri.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/BilgilerDosya.h"

using namespace Qt::StringLiterals;

namespace {

QList<QVariantMap> satirlar(const QString &sql, const QString &FirmaKodu, int Yil, bool firmali)
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veri Tasarımına Default database tanımlanmamış."_s);
    QList<QVariantMap> sonuc;
    TTransaction t(vt, {u"read"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        TSorgu s(vt, &t);
        s.SetSQL(sql);
        s.ParamByName(u"YIL"_s).SetValue(Yil);
        if (firmali)
            s.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        s.ExecQuery();
        while (!s.Eof()) {
            QVariantMap m;
            for (int i = 0; i < s.FieldCount(); ++i)
                m.insert(s.Alan(i).Ad, s.Value(i));
            sonuc << m;
            s.Next();
        }
        s.Close();
        if (t.Active())
            t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return sonuc;
}

} // namespace

QList<QVariantMap> VergiTablosuSatirlari(const QString &Tablo, const QString &FirmaKodu, int Yil,
                                         const QString &EkKosul)
{
    QString sql = u"SELECT * FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"_s.arg(Tablo);
    if (!EkKosul.isEmpty())
        sql += u" AND ("_s + EkKosul + u")"_s;
    return satirlar(sql + u" ORDER BY ID"_s, FirmaKodu, Yil, true);
}

QList<QVariantMap> VergiYilSatirlari(const QString &Tablo, int Yil)
{
    return satirlar(u"SELECT * FROM %1 WHERE YIL = :YIL ORDER BY ID"_s.arg(Tablo), QString(), Yil, false);
}

Currency SatirTutari(const QVariantMap &Satir, const QString &Sutun)
{
    return DegeriParayaCevir(Satir.value(Sutun));
}

QString SatirMetni(const QVariantMap &Satir, const QString &Sutun)
{
    const QVariant v = Satir.value(Sutun);
    return v.isNull() ? QString() : v.toString();
}

int SatirTamsayisi(const QVariantMap &Satir, const QString &Sutun)
{
    return MetniTamsayiyaCevir(SatirMetni(Satir, Sutun).trimmed());
}

Currency MutlakTutar(Currency Tutar)
{
    return Tutar < Currency() ? -Tutar : Tutar;
}

QString TutarMetni(Currency Tutar)
{
    // the declaration's amount rounded to cents, trailing zeros dropped; 0 is left out
    const QString metin = Tutar.OndalikMetni(2, u'.', 0);
    return metin == u"0"_s ? QString() : metin;
}

void KKEGKalemleriniOku(TKKEGKalemleri &g, const QVariantMap &k)
{
    const auto t = [&k](const char *c) { return SatirTutari(k, QString::fromLatin1(c)); };
    g.KVK_11 = t("KKEG_KVKM_11");
    g.VUK_Karsiliklar = t("KKEG_VUK_KARSILIKLAR");
    g.VUK_Reeskontlar = t("KKEG_VUK_REESKONTLAR");
    g.VUK_Amortismanlar = t("KKEG_VUK_AMORTISMANLAR");
    g.K5510 = t("KKEG_5510");
    g.K6111 = t("KKEG_6111");
    g.BagisveYardimlar = t("KKEG_BAGIS_VE_YARDIMLAR");
    g.GVK75 = t("KKEG_GVK_75");
    g.KDV30d = t("KKEG_KDV_30D");
    g.K6802 = t("KKEG_6802");
    g.MTV14 = t("KKEG_MTV_14");
    g.IstisnaZarar = t("KKEG_ISTISNA_FAAL_ZARAR");
    g.K6736 = t("KKEG_6736");
}

QString VergiFirmaKlasoru(const QString &FirmaKodu, int Yil)
{
    return KlasorSonunaBoluEkle(KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(Yil) + u"/"_s + FirmaKodu);
}
