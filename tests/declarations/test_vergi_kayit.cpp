// The register row of a tax declaration written into a stream: validated against the schema folder when it holds
// that version's file, stored as not validated when it does not, and a draft written with errors never passed as
// valid; without a valid-declarations list no worksheet writes a file or a row, and the user is told of the kit.
#include "BildirimTestleri.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "declarations/BeyanKiti.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "tests/declarations/VergiYili.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to VergiYili; the subclass gives these tests their own suite name, while firma,
// satirEkle, surumListesi, xmlBeyan and fProgram are inherited.
class VergiKaydi : public VergiYili
{
};

TEST_F(VergiKaydi, TheRowKeepsItsVersionAndItsSchemaState)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    // P2 differs from P1 in its VERGI_DAIRESI_KODU of 0, which makes its income-tax text a draft
    // with errors in the third case.
    firma(u"P2"_s, false, TDefter::Isletme, {{u"VERGI_DAIRESI_KODU"_s, 0}});
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"DAMGA_BEYANNAME"_s, 100}});
    satirEkle(u"PEL_BYN_GECICI"_s, u"P1"_s, {{u"KAYIT_YAPILDI"_s, true}});
    const QString xsd = bildirimtesti::veri(u"xsd"_s);
    // The same key both stores a row and finds it again. The yearly return goes under period 12 in
    // month form, the provisional one under 3 as the last month of its quarter.
    const TBeyannameAnahtari yillik = BeyannameAnahtari(btGELIR, bdtYillik, 12, TDonemBicimi::Ay);
    const TBeyannameAnahtari ceyrek = BeyannameAnahtari(btGGECICI, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi);

    struct Durum
    {
        const char *Ad;
        // The writers take different arguments, so each case wraps its own in a lambda that needs
        // just the target stream; the loop can then treat them alike.
        std::function<bool(QIODevice *)> Yaz;
        QString Firma;
        TBeyannameAnahtari Anahtar;
        // The expected state is checked twice, in the returned result and as the integer stored in
        // SEMA_DURUMU.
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
        // True is required of the faulty draft too. A writer's bool says that text was written,
        // not that it is free of errors.
        ASSERT_TRUE(yazildi);
        // YazimSonucu is handed a mere bool, yet the P2 draft must come out differently from P1's
        // clean text, so the difference rests on the error list the last writer left. Call it
        // before another writer runs. The buffer is passed on without a seek, at the position the
        // writer left it.
        const TBeyannameKaydiSonucu r =
            BeyannameKaydiYaz(&b, d.Firma, 2024, d.Anahtar, false, YazimSonucu(yazildi), xsd);
        EXPECT_TRUE(r.Yazildi);
        EXPECT_EQ(r.Durum, d.Durum) << r.Mesajlar.join(u" | "_s).toStdString();
        QVariantMap satir;
        ASSERT_TRUE(BeyannameSatiriOku(d.Firma, 2024, d.Anahtar, satir));
        // XML_DOSYA holds the declaration's text itself, so the version can be looked up in it,
        // for example kodVer="GELIR_16".
        EXPECT_TRUE(satir.value(u"XML_DOSYA"_s).toString().contains(u"kodVer=\"%1\""_s.arg(d.KodVer)))
            << satir.keys().join(u","_s).toStdString();
        EXPECT_EQ(satir.value(u"SEMA_DURUMU"_s).toInt(), int(d.Durum));
    }
}

// Without the list the period's version is unknown: each worksheet's writer refuses, into a stream or the XMLBeyan
// folder, with the message naming the list and the kit's command; no register row is stored and no file written.
// Put back, the list lets the same writers write.
TEST_F(VergiKaydi, NoValidDeclarationsListWritesNothing)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    firma(u"S1"_s, true, TDefter::Bilanco);
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"DAMGA_BEYANNAME"_s, 100}});
    satirEkle(u"PEL_BYN_GECICI"_s, u"P1"_s, {{u"KAYIT_YAPILDI"_s, true}});
    satirEkle(u"PEL_BYN_GECICI"_s, u"S1"_s, {{u"KAYIT_YAPILDI"_s, true}});
    // QFile::remove returns false for a file that does not exist, so this also proves that the
    // fixture had put a list there; otherwise the refusals below would prove nothing about
    // removing it.
    ASSERT_TRUE(QFile::remove(fProgram.filePath(u"ebyn/gecerliBeyannameler.xml"_s)));
    const QString xsd = bildirimtesti::veri(u"xsd"_s);

    struct Durum
    {
        // The prefix serves both halves of the test: it selects the expected message while the
        // list is gone, and begins the expected kodVer once it is back.
        const char *OnEk;
        std::function<bool(QIODevice *)> Yaz;
        QString Firma;
        TBeyannameAnahtari Anahtar;
    };
    // The returned lambda is stored in the table and runs long after this call, so it copies
    // firma; captured by reference, it would point at a temporary that is gone by then.
    const auto gecici = [](const QString &firma) {
        return [firma](QIODevice *s) {
            GeciciBeyan::TKontrolBilgisi_GeciciVergi k;
            return GeciciBeyan::GeciciXmlOlustur(firma, 2024, 3, false, k, s);
        };
    };
    const QList<Durum> durumlar = {
        {"KURUMLAR", [](QIODevice *s) { return KVBeyan::KurumlarXmlOlustur(u"S1"_s, 2024, false, s); }, u"S1"_s,
         BeyannameAnahtari(btKURUMLAR, bdtYillik, 12, TDonemBicimi::Ay)},
        {"GELIR", [](QIODevice *s) { return YGVBeyan::GelirXmlOlustur(u"P1"_s, 2024, false, s); }, u"P1"_s,
         BeyannameAnahtari(btGELIR, bdtYillik, 12, TDonemBicimi::Ay)},
        {"GGECICI", gecici(u"P1"_s), u"P1"_s, BeyannameAnahtari(btGGECICI, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi)},
        {"KGECICI", gecici(u"S1"_s), u"S1"_s, BeyannameAnahtari(btKGECICI, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi)},
        {"MUH", [](QIODevice *s) { return MuhtasarBeyan::MuhtasarXmlOlustur(u"P1"_s, 3, 2024, s); }, u"P1"_s,
         BeyannameAnahtari(btMUH, bdtAylik, 3, TDonemBicimi::Ay)},
        {"FORMBA", [](QIODevice *s) { return FormBaXmlOlustur(u"P1"_s, 3, 2024, s); }, u"P1"_s,
         BeyannameAnahtari(btFORMBA, bdtAylik, 3, TDonemBicimi::Ay)},
        {"FORMBS", [](QIODevice *s) { return FormBsXmlOlustur(u"P1"_s, 3, 2024, s); }, u"P1"_s,
         BeyannameAnahtari(btFORMBS, bdtAylik, 3, TDonemBicimi::Ay)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.OnEk);
        const QString onEk = QString::fromLatin1(d.OnEk);
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool yazildi = d.Yaz(&b);
        EXPECT_FALSE(yazildi);
        EXPECT_TRUE(b.data().isEmpty()) << b.data().left(200).data();
        EXPECT_TRUE(BeyannameHataListesi().contains(SurumListesiYokMesaji(onEk)))
            << BeyannameHataListesi().join(u" | "_s).toStdString();
        // The row writer is called in spite of the refusal, to show that a result made from false
        // stores nothing by itself and does not rely on the caller to skip it.
        const TBeyannameKaydiSonucu r =
            BeyannameKaydiYaz(&b, d.Firma, 2024, d.Anahtar, false, YazimSonucu(yazildi), xsd);
        EXPECT_FALSE(r.Yazildi);
        QVariantMap satir;
        EXPECT_FALSE(BeyannameSatiriOku(d.Firma, 2024, d.Anahtar, satir));
        // into the folder: no file either
        EXPECT_FALSE(d.Yaz(nullptr));
        // Checked inside the loop, so a stray file is reported under the trace of the worksheet
        // that wrote it.
        EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty())
            << QDir(xmlBeyan()).entryList(QDir::Files).join(u' ').toStdString();
    }
    const QString mesaj = SurumListesiYokMesaji(u"KURUMLAR"_s);
    EXPECT_TRUE(mesaj.contains(u"gecerliBeyannameler*.xml"_s)) << mesaj.toStdString();
    // The message shows the folder with the platform's own separators, so the expected path is
    // converted before it is searched for.
    EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(fProgram.filePath(u"ebyn"_s)))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QString::fromUtf16(kBeyanKitiKomutu))) << mesaj.toStdString();

    // Restores the list through the fixture. The companies and rows are unchanged, so the list is
    // the one difference between the two passes.
    surumListesi({});
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.OnEk);
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        // The result is ignored here: this pass asks that the missing-list message is gone and
        // that a versioned text came out. The underscore closes the prefix, as in kodVer="MUH_.
        d.Yaz(&b);
        EXPECT_FALSE(BeyannameHataListesi().contains(SurumListesiYokMesaji(QString::fromLatin1(d.OnEk))));
        EXPECT_TRUE(b.data().contains("kodVer=\"" + QByteArray(d.OnEk) + '_')) << b.data().left(300).data();
    }
}

} // namespace
