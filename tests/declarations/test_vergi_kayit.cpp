// The register row of a tax declaration written into a stream: validated against the schema folder when it holds
// that version's file, stored as not validated when it does not, and a draft written with errors never passed as
// valid.
#include "BildirimTestleri.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "tests/declarations/VergiYili.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VergiKaydi : public VergiYili
{
};

TEST_F(VergiKaydi, TheRowKeepsItsVersionAndItsSchemaState)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    firma(u"P2"_s, false, TDefter::Isletme, {{u"VERGI_DAIRESI_KODU"_s, 0}});
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"DAMGA_BEYANNAME"_s, 100}});
    satirEkle(u"PEL_BYN_GECICI"_s, u"P1"_s, {{u"KAYIT_YAPILDI"_s, true}});
    const QString xsd = bildirimtesti::veri(u"xsd"_s);
    const TBeyannameAnahtari yillik = BeyannameAnahtari(btGELIR, bdtYillik, 12, TDonemBicimi::Ay);
    const TBeyannameAnahtari ceyrek = BeyannameAnahtari(btGGECICI, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi);

    struct Durum
    {
        const char *Ad;
        std::function<bool(QIODevice *)> Yaz;
        QString Firma;
        TBeyannameAnahtari Anahtar;
        TSemaKontrolDurumu Durum;
        QString KodVer;
    };
    const QList<Durum> durumlar = {
        {"a clean income-tax text checked against its version's schema",
         [](QIODevice *s) { return YGVBeyan::GelirXmlOlustur(u"P1"_s, 2024, false, s); }, u"P1"_s, yillik,
         TSemaKontrolDurumu::Gecerli, u"GELIR_16"_s},
        {"a provisional-tax version the schema folder does not hold",
         [](QIODevice *s) {
             GeciciBeyan::TKontrolBilgisi_GeciciVergi k;
             return GeciciBeyan::GeciciXmlOlustur(u"P1"_s, 2024, 3, false, k, s);
         },
         u"P1"_s, ceyrek, TSemaKontrolDurumu::Dogrulanmadi, u"GGECICI_16"_s},
        {"a draft written with errors", [](QIODevice *s) { return YGVBeyan::GelirXmlOlustur(u"P2"_s, 2024, false, s); },
         u"P2"_s, yillik, TSemaKontrolDurumu::Dogrulanmadi, u"GELIR_16"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool yazildi = d.Yaz(&b);
        ASSERT_TRUE(yazildi);
        const TBeyannameKaydiSonucu r =
            BeyannameKaydiYaz(&b, d.Firma, 2024, d.Anahtar, false, YazimSonucu(yazildi), xsd);
        EXPECT_TRUE(r.Yazildi);
        EXPECT_EQ(r.Durum, d.Durum) << r.Mesajlar.join(u" | "_s).toStdString();
        QVariantMap satir;
        ASSERT_TRUE(BeyannameSatiriOku(d.Firma, 2024, d.Anahtar, satir));
        EXPECT_TRUE(satir.value(u"XML_DOSYA"_s).toString().contains(u"kodVer=\"%1\""_s.arg(d.KodVer)))
            << satir.keys().join(u","_s).toStdString();
        EXPECT_EQ(satir.value(u"SEMA_DURUMU"_s).toInt(), int(d.Durum));
    }
}

} // namespace
