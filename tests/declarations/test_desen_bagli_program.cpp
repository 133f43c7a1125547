// The income-tax and the corporate provisional-tax screens over their bindings, in the program as main() starts it:
// the declaration the text-path writer filled for the period, stored in the register, opens on the screen with its
// amounts in the bound fields and its rows in the bound grids, the other non-deductible expenses among them; saved
// from the screen, those expenses stay inside the rows' block as the writer laid them out.
#include "BaglamaYollari.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/GridSatirlari.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/DesenBeyanname.h"
#include "declarations/desen/IzgaraSatirlari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "tests/declarations/DesenProgramTesti.h"

#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 l)
{
    return Currency::Tamsayi(l);
}

class BagliDesenEkranlari : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        DesenFirmasiEkle(u"BD1"_s, u"Bagli"_s, u"MB1"_s);
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        DesenKlasorleriniHazirla(u"xsd"_s, u"BD1"_s);
        // the versions the writers fill, for the screens' periods as for the writers' due days
        QFile l(veri->filePath(u"ebyn/gecerliBeyannameler.xml"_s));
        ASSERT_TRUE(l.open(QIODevice::WriteOnly | QIODevice::Truncate));
        l.write("<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n<beyannameler>\n"
                "  <beyanname><kod>KGECICI</kod><versiyon>25</versiyon><yayimTarihi>01.01.2019</yayimTarihi>"
                "</beyanname>\n"
                "  <beyanname><kod>GELIR</kod><versiyon>16</versiyon><yayimTarihi>01.01.2019</yayimTarihi>"
                "</beyanname>\n</beyannameler>\n");
    }
    QWidget *komutlaAc(const char *komut)
    {
        QAction *a = program->Komut(QString::fromLatin1(komut));
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return GlobalVelnaProje->AktifForm.data();
    }
    // The writer's draft into the register under the screen's key.
    static void kaydet(const std::function<bool(QIODevice *)> &yazici, const TBeyannameAnahtari &anahtar)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool yazildi = yazici(&b);
        ASSERT_FALSE(b.data().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
        ASSERT_TRUE(BeyannameKaydiYaz(&b, u"BD1"_s, 2019, anahtar, false, YazimSonucu(yazildi), QString()).Yazildi);
    }
    static Currency alan(TDesenBeyanname *f, const char *yol)
    {
        auto *a = f->findChild<TBeyanTutarAlani *>(DesenAlanAdi(yol));
        return a ? a->Tutar() : Currency::Tamsayi(-1);
    }
    static QString metin(TDesenBeyanname *f, const char *yol)
    {
        auto *a = f->findChild<QLineEdit *>(DesenAlanAdi(yol));
        return a ? a->text() : u"(yok)"_s;
    }
    static QVariant hucre(TDesenBeyanname *f, const char *liste, int kayit, const char *uye)
    {
        const QString g = DesenIzgaraAdi(liste);
        TGridGorunumu *m = f->Model(g);
        if (!m || kayit >= m->KayitSayisi())
            return u"(yok)"_s;
        return m->Deger(kayit, f->Sutun(g, QString::fromUtf8(uye)));
    }
    static int kayitlar(TDesenBeyanname *f, const char *liste)
    {
        TGridGorunumu *m = f->Model(DesenIzgaraAdi(liste));
        int n = 0;
        for (int k = 0; m && k < m->KayitSayisi(); ++k)
            n += KayitBos(m, k) ? 0 : 1;
        return n;
    }
};

} // namespace

TEST_F(BagliDesenEkranlari, TheProvisionalCorporateTaxOfTheWriterIsShownAndSavedBack)
{
    ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET = 1 WHERE FIRMA_KODU = 'BD1'"_s);
    ProgramdaCalistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, DAMGA_BEYANNAME, DAMGA_GELIR_TABLOSU) VALUES "
                      "(2019, 100, 50)"_s);
    ProgramdaCalistir(u"INSERT INTO PEL_BYN_GECICI (YIL, FIRMA_KODU, KAYIT_YAPILDI, TICARI_KAZANC_KAR, KAR, "
                      "GECICI_V_MATRAHI, GECICI_V_MATRAHI2, HES_GEC_VERGI, RISTURNLAR, KKEG_5510, KKEG_DIGER, "
                      "KKEGE_DIGER_ACIKLAMA) VALUES (2019, 'BD1', 1, 1234.5, 1234.5, 1234.5, 1234.5, 308.63, 7, 40, "
                      "12, 'Trafik cezası')"_s);
    const auto geriAl = qScopeGuard([] {
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_GECICI"_s);
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_GECICI_ORANLAR"_s);
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET = 0 WHERE FIRMA_KODU = 'BD1'"_s);
    });
    kaydet(
        [](QIODevice *akis) {
            GeciciBeyan::TKontrolBilgisi_GeciciVergi k;
            return GeciciBeyan::GeciciXmlOlustur(u"BD1"_s, 2019, 3, false, k, akis);
        },
        BeyannameAnahtari(btKGECICI, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi));
    auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc("ActBeyanname_KGECICI"));
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdt3Aylik, 1);
    EXPECT_EQ(f->XMLVersiyon, 25);
    namespace kg = kgecici::ozel;
    EXPECT_EQ(alan(f, kg::matrahBildirimi::ticariKazancKar), Currency::HamDegerden(12345000));
    EXPECT_EQ(alan(f, kg::matrahBildirimi::kar), Currency::HamDegerden(12345000));
    EXPECT_EQ(alan(f, kg::vergiBildirimi::hesaplanan), Currency::HamDegerden(3086300));
    EXPECT_EQ(alan(f, kg::vergiBildirimi::damgaVergisi), TL(150));
    EXPECT_EQ(metin(f, kg::kazancinTespitYontemi), u"1"_s);
    namespace ind = kg::matrahBildirimi::indirimler;
    EXPECT_EQ(hucre(f, ind::yol, 0, ind::turu).toString(), u"101"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(hucre(f, ind::yol, 0, ind::tutari)), TL(7));
    namespace kkeg = kg::ekler::kanunenKabulEdilmeyenGiderler;
    namespace diger = kg::ekler::kanunenKabulEdilmeyenGiderlerDiger;
    EXPECT_EQ(kayitlar(f, kkeg::yol), 2);
    EXPECT_EQ(hucre(f, kkeg::yol, 1, kkeg::kod).toString(), u"14"_s);
    ASSERT_EQ(kayitlar(f, diger::yol), 1);
    EXPECT_EQ(hucre(f, diger::yol, 0, diger::giderTur).toString(), u"13"_s);
    EXPECT_EQ(hucre(f, diger::yol, 0, diger::aciklama).toString(), u"Trafik cezası"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(hucre(f, diger::yol, 0, diger::tutar)), TL(12));

    // saved from the screen: the other expenses stay inside the rows' block
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r =
        ProgramdanSatirlar(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_TIPI = %1"_s.arg(int(btKGECICI)));
    ASSERT_EQ(r.size(), 1);
    const QString xml = r[0][0].toString();
    const qsizetype satirlar = xml.indexOf(u"<kanunenKabulEdilmeyenGiderler>"_s);
    const qsizetype ic = xml.indexOf(u"<kanunenKabulEdilmeyenGiderlerDiger>"_s);
    ASSERT_GE(satirlar, 0) << xml.toStdString();
    EXPECT_GT(ic, satirlar) << xml.toStdString();
    EXPECT_LT(ic, xml.indexOf(u"</kanunenKabulEdilmeyenGiderler>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<aciklama>Trafik cezası</aciklama>"_s)) << xml.toStdString();
}

TEST_F(BagliDesenEkranlari, TheIncomeTaxOfTheWriterIsShown)
{
    for (const char *t : {"PEL_BYN_GELIR", "PEL_BYN_GELIR_EK1", "PEL_BYN_GELIR_EK2"})
        ProgramdaCalistir(u"INSERT INTO %1 (YIL, FIRMA_KODU) VALUES (2019, 'BD1')"_s.arg(QLatin1String(t)));
    for (const char *s : {"'mesken', 200", "'Arsa', 300"})
        ProgramdaCalistir(u"INSERT INTO PEL_BYN_GELIR_GMSI (YIL, FIRMA_KODU, TUR, GAYRI_SAFI_IRAT, IL_ILCE) VALUES "
                          "(2019, 'BD1', %1, 'ANKARA-CANKAYA')"_s.arg(QLatin1String(s)));
    const auto geriAl = qScopeGuard([] {
        for (const char *t : {"PEL_BYN_GELIR", "PEL_BYN_GELIR_EK1", "PEL_BYN_GELIR_EK2", "PEL_BYN_GELIR_GMSI"})
            ProgramdaCalistir(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
    });
    kaydet([](QIODevice *akis) { return YGVBeyan::GelirXmlOlustur(u"BD1"_s, 2019, false, akis); },
           BeyannameAnahtari(btGELIR, bdtAylik, 12, TDonemBicimi::Ay));
    auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc("ActBeyanname_GELIR"));
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 12);
    EXPECT_EQ(f->XMLVersiyon, 16);
    namespace gmsi = gelir::ozel::kazancDetay::gmsiBildirimi;
    EXPECT_EQ(alan(f, gmsi::gayriSafiIratlarToplamiMesken), TL(200));
    EXPECT_EQ(alan(f, gmsi::gayriSafiIratlarToplamiDiger), TL(300));
    namespace irat = gmsi::gmsIratlari;
    ASSERT_EQ(kayitlar(f, irat::yol), 2);
    EXPECT_EQ(hucre(f, irat::yol, 0, irat::turu).toString(), u"1"_s);
    EXPECT_EQ(hucre(f, irat::yol, 0, irat::ilIlce).toString(), u"CANKAYA"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(hucre(f, irat::yol, 0, irat::gayrisafiIrat)), TL(200));
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(hucre(f, irat::yol, 1, irat::gayrisafiIrat)), TL(300));
    // the tax block's amounts as the stored text holds them
    const auto r =
        ProgramdanSatirlar(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_TIPI = %1"_s.arg(int(btGELIR)));
    ASSERT_EQ(r.size(), 1);
    const QString xml = r[0][0].toString();
    const QRegularExpressionMatch damga = QRegularExpression(u"<damgaVergisi>([0-9.]+)</damgaVergisi>"_s).match(xml);
    ASSERT_TRUE(damga.hasMatch()) << xml.toStdString();
    Currency beklenen;
    ASSERT_TRUE(KatiParaBirimiOku(damga.captured(1), beklenen, u'.'));
    EXPECT_EQ(alan(f, gelir::ozel::vergiBildirimi::damgaVergisi), beklenen);
    EXPECT_EQ(metin(f, gelir::ozel::vergiBildirimi::yalnizZiraiKazanc), u"0"_s);
    const QRegularExpressionMatch sekli =
        QRegularExpression(u"<safiIratTespitSekli>([0-9])</safiIratTespitSekli>"_s).match(xml);
    ASSERT_TRUE(sekli.hasMatch()) << xml.toStdString();
    EXPECT_EQ(metin(f, gmsi::safiIratTespitSekli), sekli.captured(1));
}
