#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/MenuDugmesi.h"
#include "database/Firma.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"

#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class GirisAyari : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2023, 'AY1', "
                 "'Ayar Ticaret', 1)"_s);
    }
};

} // namespace

TEST_F(GirisAyari, AnaPencereninAyarBileseniTasarimDegerleriyle)
{
    TAyarBileseni *program = m().Ayar1;
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->objectName(), u"Ayar1"_s);
    EXPECT_EQ(m().findChild<TAyarBileseni *>(u"Ayar1"_s), program);
    // After login the theme has coloured the editors, captions and list headers of the running one; what the
    // theme leaves alone keeps the design there.
    EXPECT_EQ(program->OzelRenk_OnemliMetin_1, TRenk(0x000080));
    EXPECT_EQ(program->OzelRenk_TahsilFisi, TRenk(0xFF0000));
    EXPECT_EQ(program->Form_ZeminRengi, TRenk(0xFF0000));
    EXPECT_EQ(program->YaziTipi(ayNesne_OzelMetin).Ad, u"Tahoma"_s);
    // The design itself.
    TAyarBileseni tasarim;
    TMerkez::Ayar1Tasarimi(tasarim);
    TAyarBileseni *a = &tasarim;
    // $00BBGGRR: yellow input background, green when focused, white focused text, maroon important captions.
    const struct
    {
        const char *ad;
        TRenk deger, beklenen;
    } renkler[] = {
        {"Nesne_ZeminRengi", a->Nesne_ZeminRengi, 0x00FFFF},
        {"Nesne_AktifZeminRengi", a->Nesne_AktifZeminRengi, 0x008000},
        {"Nesne_AktifFont", a->YaziTipi(ayNesne_AktifFont).Renk, 0xFFFFFF},
        {"framework Nesne_AktifFont", a->TAyar::Nesne_AktifFont, 0xFFFFFF},
        {"Nesne_OzelMetin", a->YaziTipi(ayNesne_OzelMetin).Renk, 0x000080},
        {"Form_ZeminRengi", a->Form_ZeminRengi, 0xFF0000},
        {"Form_AktifRenk1", a->Form_AktifRenk1, 0x808080},
        {"Form_AktifRenk2", a->Form_AktifRenk2, 0xC0C0C0},
        {"Form_InAktifRenk2", a->Form_InAktifRenk2, 0x808080},
        {"Form_MetinAktif", a->Form_MetinAktif, 0xFFFFFF},
        {"Form_MetinInAktif", a->Form_MetinInAktif, 0xC0C0C0},
        {"Form_DugmeRengiAktif", a->Form_DugmeRengiAktif, 0x00FFFF},
        {"Form_DugmeYaziTipiRengi", a->Form_DugmeYaziTipiRengi, 0},
        {"Menu_BaslikDugmeRengiAktif", a->Menu_BaslikDugmeRengiAktif, 0},
        {"Menu_BaslikDugmeYaziTipiRengi", a->Menu_BaslikDugmeYaziTipiRengi, 0},
        {"Menu_PanelBaslikRengi", a->Menu_PanelBaslikRengi, 0},
        {"OzelRenk_OnemliMetin_1", a->OzelRenk_OnemliMetin_1, 0x000080},
        {"OzelRenk_OnemliMetin_2", a->OzelRenk_OnemliMetin_2, 0x0000FF},
        {"OzelRenk_TahsilFisi", a->OzelRenk_TahsilFisi, 0xFF0000},
        {"OzelRenk_TediyeFisi", a->OzelRenk_TediyeFisi, 0x800080},
        {"OzelRenk_AcilisFisi", a->OzelRenk_AcilisFisi, 0x008000},
        {"OzelRenk_KapanisFisi", a->OzelRenk_KapanisFisi, 0x008080},
        {"OzelRenk_Entegre", a->OzelRenk_Entegre, 0x808000},
        {"OzelRenk_SecilebilirHesap", a->OzelRenk_SecilebilirHesap, 0x808080},
        // untouched by the design
        {"BolumDugmeleri_Renk", a->BolumDugmeleri_Renk, 0xC0C0C0},
        {"Liste_BaslikRengi", a->Liste_BaslikRengi, 0},
    };
    for (const auto &r : renkler)
        EXPECT_EQ(r.deger, r.beklenen) << r.ad;
    for (int i = 0; i < ayYaziTipiSayisi; ++i)
        EXPECT_EQ(a->YaziTipi(TAyarYaziTipi(i)).Ad, u"Tahoma"_s) << i;
    ASSERT_TRUE(a->TAyar::Nesne_Font.has_value());
    EXPECT_EQ(a->TAyar::Nesne_Font->family(), u"Tahoma"_s);
    EXPECT_EQ(a->Nesne_GecisTusu, QChar(u'\r'));
    EXPECT_EQ(a->Form_Dolgu, dgUste);
    EXPECT_EQ(a->Form_MetinTipi, mtGirinti);
    EXPECT_EQ(a->BaslikPanel_Cerceve3D, c3Girinti);
    EXPECT_EQ(a->BaslikPanel_DolguTipi, dgSaga);
    EXPECT_EQ(a->Menu_BaslikDolguTipi, dgYok);
}

TEST_F(GirisAyari, CalisilanYilVeAyFirmaVeDonemleIzlenir)
{
    m().FirmaSec(u"AY1"_s, 2023);
    ASSERT_EQ(Firma.GercekKod, u"AY1"_s);
    EXPECT_EQ(m().Ayar1->CalisilanYil, 2023);
    EXPECT_EQ(m().Ayar1->CalisilanAy, Firma.Ay);
    ASSERT_TRUE(m().CalismaDonemiSec(false, 7));
    EXPECT_EQ(m().Ayar1->CalisilanAy, 7);
    EXPECT_EQ(m().Ayar1->CalisilanYil, 2023);
    // No firm: the year the program falls back to.
    m().FirmaSec(QString(), 0);
    EXPECT_EQ(m().Ayar1->CalisilanYil, Firma.Yil);
}

TEST_F(GirisAyari, AcilanEkranKontrolleriAyar1denRenkAlir)
{
    // A screen as the navigator shows it: its smart field and menu button take the main window's settings,
    // a field holding a settings component of its own keeps that.
    QWidget ekran;
    auto *alan = new TAkilliAlan(&ekran);
    auto *kendi = new TAkilliAlan(&ekran);
    auto *dugme = new TMenuDugme(&ekran);
    TAyarBileseni ozel;
    ozel.Nesne_ZeminRengi = 0xEEEEEE;
    kendi->setAyar(&ozel);
    ASSERT_TRUE(m().Proje && m().Proje->VelnaProje1->OnFormAcildi);
    m().Proje->VelnaProje1->OnFormAcildi(&ekran);
    EXPECT_EQ(alan->Ayar(), m().Ayar1);
    // the editor background of Ayar1 ($00BBGGRR), as the theme has left it
    const TRenk zemin = m().Ayar1->Nesne_ZeminRengi;
    EXPECT_EQ(alan->palette().color(QPalette::Base),
              QColor(int(zemin & 0xFF), int((zemin >> 8) & 0xFF), int((zemin >> 16) & 0xFF)));
    EXPECT_EQ(alan->font().family(), u"Tahoma"_s);
    EXPECT_EQ(kendi->Ayar(), &ozel);
    EXPECT_EQ(dugme->Ayar(), m().Ayar1);
    EXPECT_EQ(dugme->Renk(), QColor(192, 192, 192));
}

TEST_F(GirisAyari, DialogTusuMenuDugmesineBasar)
{
    // The key the program binds to saving presses the dialog's menu button of that key command, hidden ones
    // are passed over and a disabled one still answers.
    QAction *kaydet = aksiyon("actIslemler_Kaydet");
    ASSERT_NE(kaydet, nullptr);
    const QKeySequence kisayol = kaydet->shortcut();
    ASSERT_FALSE(kisayol.isEmpty());
    QDialog d;
    d.setWindowModality(Qt::ApplicationModal);
    auto *yerlesim = new QVBoxLayout(&d);
    auto *gizli = new TMenuDugme;
    auto *tamam = new TMenuDugme;
    auto *iptal = new TMenuDugme;
    auto *alan = new TAkilliAlan;
    for (QWidget *w : std::initializer_list<QWidget *>{gizli, tamam, iptal, alan})
        yerlesim->addWidget(w);
    QStringList basilan;
    for (auto [dugme, ad] : {std::pair{gizli, "gizli"}, {tamam, "tamam"}, {iptal, "iptal"}}) {
        dugme->SetTus(tuKayit);
        dugme->OnBasildi = [&basilan, ad](TMenuDugme *) { basilan << QString::fromLatin1(ad); };
    }
    iptal->SetTus(tuKapat);
    d.show();
    gizli->hide();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    alan->setFocus();
    tamam->setEnabled(false);
    const QKeyCombination tus = kisayol[0];
    QTest::keyClick(alan, tus.key(), tus.keyboardModifiers());
    EXPECT_EQ(basilan, QStringList{u"tamam"_s});
    QTest::keyClick(alan, Qt::Key_Escape);
    EXPECT_EQ(basilan, (QStringList{u"tamam"_s, u"iptal"_s}));
    d.hide();
}
