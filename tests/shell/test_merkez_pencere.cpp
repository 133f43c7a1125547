/*
 * Checks the main window as it stands when built: its named regions, timers, commands, ribbon,
 * backstage, titles, status bar painting and the picture of the task button. Most tests take a
 * window from YeniPencere, which runs both building steps; one test separates the steps to show
 * what waits for the login. The window is usually not shown, so hidden flags are read instead of
 * visibility and painting is checked by rendering widgets into images. The last part counts open
 * tasks in a database, with the working firm in the global Firma as the key.
 */
#include "components/ribbon/Backstage.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "components/ribbon/Ribbon.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/AnaPencere.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "shell/DovizTakvimi.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/TestVeritabani.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The working window, as the login leaves it built.
std::unique_ptr<TMerkez> YeniPencere()
{
    auto m = std::make_unique<TMerkez>();
    // The constructor leaves out the ribbon's tabs and groups, the module menus and the docks.
    // Without this call most tests here would find them empty or null.
    m->CalismaEkraniniOlustur();
    return m;
}

// Searches all levels below the window by object name and returns null if there is none, leaving
// the caller to report which name failed.
QWidget *Bul(TMerkez &m, const char *ad)
{
    return m.findChild<QWidget *>(QString::fromLatin1(ad));
}

} // namespace

// Guards the names and the wiring that other code relies on. A region renamed or left out fails in
// the list; a region that exists but was not handed to the framework or the navigator fails in the
// pointer comparisons after it.
TEST(MerkezPencere, BolgelerVeBaslangicDurumu)
{
    auto m = YeniPencere();
    // Both global accessors must lead to the same window, whichever one a caller uses.
    EXPECT_EQ(Merkez(), m.get());
    EXPECT_EQ(UygulamaAnaFormu(), m.get());
    for (const char *ad : {"dxRibbon1",
                           "cxPageControl1",
                           "tabCalismaAlani",
                           "tabUygulamaMenusu",
                           "tabHizliErisim",
                           "pageSolKenar",
                           "tabSolKenarIslemler",
                           "tabSolKenarHizliErisim",
                           "dxNavBar1",
                           "gridHizliErisim",
                           "lyOzelPanel",
                           "grpBaslikPaneli",
                           "BaslikPaneli",
                           "btnOncekiEkran",
                           "btnAnaSayfayaDon",
                           "btnPencereKapat",
                           "dxPencereBasligi",
                           "lblFirmaBilgisi",
                           "lyPersonel",
                           "lblPersonel",
                           "lyYazarKasa",
                           "lblYazarKasa",
                           "lyDonem",
                           "lblDonemAy",
                           "lblDonemYil",
                           "aKisayol_FirmaSec",
                           "aKisayol_PersonelSec",
                           "aKisayol_YazarKasaSec",
                           "aKisayol_Donem",
                           "dxRibbonStatusBar1",
                           "IlerlemeCubugu",
                           "btnIslemIptal",
                           "IslemAnimasyonPaneli",
                           "IslemAnimasyonResim",
                           "lblIslemAnimasyonBaslik",
                           "dockHizliYardim",
                           "aHizliYardimVeIpucu",
                           "dockDovizKurlari",
                           "cxGrid1",
                           "lbDovizTarihi",
                           "aTakvim",
                           "GuncelStatus",
                           "UygulamaMenusu",
                           "btnGorevler",
                           "btnKullanici"})
        EXPECT_NE(Bul(*m, ad), nullptr) << ad;

    // The work area shows the page every screen opens in; the framework and the navigator know it.
    EXPECT_EQ(m->cxPageControl1->currentWidget(), m->tabCalismaAlani);
    EXPECT_EQ(TemelFormCalismaAlani, m->tabCalismaAlani);
    EXPECT_EQ(m->pageSolKenar->currentWidget()->objectName(), QStringLiteral("tabSolKenarIslemler"));
    // Stops the test here, because the lines below go through both pointers.
    ASSERT_TRUE(m->Proje && m->Proje->VelnaProje1);
    EXPECT_EQ(m->Proje->VelnaProje1->CalismaAlani, m->tabCalismaAlani);
    // The project holds interfaces, not widgets. The cast picks the same interface part of the
    // ribbon, whose address may differ from that of the widget itself; the two comparisons below
    // work alike.
    EXPECT_EQ(m->Proje->VelnaProje1->Ribbon(), static_cast<TRibbonArayuzu *>(m->dxRibbon1));
    EXPECT_EQ(m->Proje->VelnaProje1->NavBar, static_cast<TNavBarArayuzu *>(m->dxNavBar1));
    EXPECT_EQ(m->Proje->VelnaProje1->OzelPanel, static_cast<TOzelPanelArayuzu *>(m->lyOzelPanel));
    EXPECT_EQ(m->Proje->VelnaProje1->IpucuBileseni, m->aHizliYardimVeIpucu);
    // The mark that the ribbon is being built has to be off once the building is over.
    EXPECT_FALSE(m->dxRibbon1->FormuOlusturuluyor());

    // Texts of the context bar and the status bar.
    EXPECT_EQ(m->lblFirmaBilgisi->text(), QStringLiteral("Firma seçmek için tıklayın.."));
    EXPECT_EQ(m->lblPersonel->text(), QStringLiteral("Personel seçmek için tıklayın.."));
    EXPECT_EQ(m->lblYazarKasa->text(), QStringLiteral("Y.Kasa seçmek için tıklayın.."));
    EXPECT_EQ(m->FirmaIpucu1, QStringLiteral("Lütfen çalışmaya başlamak için firma seçiniz."));
    EXPECT_TRUE(m->lblDonemAy->text().isEmpty());
    EXPECT_TRUE(m->lblDonemYil->text().isEmpty());
    EXPECT_EQ(m->DurumMetni(), TMerkez::VarsayilanDurumMetni());
    // Progress bar and cancel button are hidden through the panels around them, so the parent is
    // asked; the controls' own flags would say nothing about it.
    EXPECT_TRUE(m->IlerlemeCubugu->parentWidget()->isHidden());
    EXPECT_TRUE(m->btnIslemIptal->parentWidget()->isHidden());
    EXPECT_EQ(m->btnIslemIptal->text(), QStringLiteral("İptal"));
    EXPECT_EQ(m->btnIslemIptal->parentWidget()->width(), 70);
    // the calendar opens on today, and the caption says so
    const QDate acilis = m->dockDovizKurlari->findChild<QDateEdit *>(QStringLiteral("aTakvim"))->date();
    // The date is read back from the calendar and passed as both the shown day and today. Asking
    // for the current date here could differ if midnight fell between building and checking.
    EXPECT_EQ(m->lbDovizTarihi->text(), DovizTarihiMetni(acilis, acilis));
    EXPECT_EQ(m->DovizSeviyeleri->tabText(m->DovizSeviyeleri->currentIndex()), QStringLiteral("Efektif"));
    EXPECT_TRUE(m->GuncelStatus->isHidden());
    EXPECT_TRUE(m->dockHizliYardim->isHidden());
    EXPECT_TRUE(m->dockDovizKurlari->isHidden());
    EXPECT_TRUE(m->IslemAnimasyonPaneli->isHidden());
    EXPECT_EQ(m->dockHizliYardim->windowTitle(), QStringLiteral("Hızlı Yardım ve İpucu"));
    EXPECT_EQ(m->dockDovizKurlari->windowTitle(), QStringLiteral("Döviz Kurları"));
    EXPECT_FALSE(m->aHizliYardimVeIpucu->acceptDrops());
    // The rest of the text is the running clock, so only the fixed start can be compared.
    EXPECT_TRUE(m->lblTarihSaat->text().startsWith(QStringLiteral(" | ")));

    // State fields.
    EXPECT_TRUE(m->fIlkFirmaSecimi);
    EXPECT_FALSE(m->OturumOnaylandi);
    EXPECT_EQ(m->ESCDavranisSekli, escOncekiEkranaDon);
    // kTemaRengiYok marks a theme colour that has not been set; the status bar test shows that the
    // window then leaves its own painting off.
    EXPECT_EQ(m->TemaZeminRengi, TMerkez::kTemaRengiYok);
    EXPECT_EQ(m->TemaYazirengi, TMerkez::kTemaRengiYok);
    EXPECT_EQ(m->BekleyenGorevSayisi, 0);
    EXPECT_FALSE(m->MakroKaydediliyor || m->MakroOynatiliyor || m->MakroAksiyonCalisiyor || m->MakroDuraklatildi);
}

// Only the clock runs from the start. The other timers wait for the event that needs them, and one
// running too early would act on a window that has nothing to show yet.
TEST(MerkezPencere, Zamanlayicilar)
{
    auto m = YeniPencere();
    struct Durum
    {
        const char *Adi;
        // A value of -1 leaves the interval unchecked; the timer still has to exist and to be
        // stopped or running as given.
        int Aralik;
        bool Calisiyor;
    };
    // The 3000 ms of IslemBittiTimer is only the value it is built with. Showing a result sets its
    // own stay, as the operation tests check with 1000 and 2500 ms.
    const Durum durumlar[] = {
        {"timerSaat", 1000, true},
        {"IslemBittiTimer", 3000, false},
        {"Timer_VersiyonBilgisi", 1000, false},
        {"Timer_UygulamaBildirimi", 2000, false},
        {"Timer_UygulamaBildirimiYakSondur", 500, false},
        {"Timer_Ajanda", 30000, false},
        {"Timer_BeklemeAnimasyonuAc", -1, false},
    };
    for (const Durum &d : durumlar) {
        auto *t = m->findChild<QTimer *>(QString::fromLatin1(d.Adi));
        ASSERT_NE(t, nullptr) << d.Adi;
        if (d.Aralik >= 0) {
            EXPECT_EQ(t->interval(), d.Aralik) << d.Adi;
        }
        EXPECT_EQ(t->isActive(), d.Calisiyor) << d.Adi;
    }
}

// Fixes the name, caption and key of the commands, which the rest of the program looks up by name
// through Aksiyon().
TEST(MerkezPencere, AksiyonListesiAdBaslikKisayol)
{
    auto m = YeniPencere();
    struct Tanim
    {
        const char *Adi;
        const char *Baslik;
        // An empty string differs from null: it demands that the command has no key. "F3" demands
        // exactly that key.
        const char *Kisayol; // null: not checked (the key map may assign one)
    };
    const Tanim tanimlar[] = {
        {"actIslemler_OturumAc", "Oturum Aç", nullptr},
        {"actIslemler_OturumKapat", "Oturumu Kapat", nullptr},
        {"actIslemler_Yeni", "Yeni", nullptr},
        {"actIslemler_Hazirla", "Hazırla / Güncelle", nullptr},
        {"actIslemler_Sorgula", "Sorgula", nullptr},
        {"actIslemler_Ac", "Aç", nullptr},
        {"actIslemler_Ekle", "Ekle", nullptr},
        {"actIslemler_Duzenle", "Düzenle", nullptr},
        {"actIslemler_Cikart", "Çıkart", nullptr},
        {"actIslemler_Baslat", "Başlat", nullptr},
        {"actIslemler_Kaydet", "Kaydet", nullptr},
        {"actIslemler_FarkliKaydet", "Çoğalt", nullptr},
        {"actIslemler_Sil", "Sil", "F3"},
        {"actIslemler_TumunuSil", "Tümünü Sil", nullptr},
        {"actIslemler_Bul", "Bul", nullptr},
        {"actIslemler_SonrakiniBul", "Sonrakini Bul", nullptr},
        {"actIslemler_Kes", "Kes", nullptr},
        {"actIslemler_Kopyala", "Kopyala", nullptr},
        {"actIslemler_Yapistir", "Yapıştır", nullptr},
        {"actIslemler_Yazdir", "Yazdır", "F4"},
        {"actIslemler_OnIzleme", "Ön İzleme", nullptr},
        {"actIslemler_Gonder", "Gönder", nullptr},
        {"actIslemler_InterneteGonder", "İnternete Gönder", nullptr},
        {"actIslemler_DisaAktar", "Dışarıya Aktar", nullptr},
        {"actIslemler_IceAktar", "İçe Aktar", nullptr},
        {"actIslemler_Detaylar", "Ayrıntılar", nullptr},
        {"actIslemler_Entegre", "Entegre", nullptr},
        {"actIslemler_EntegreTanimlari", "Entegre Tanımları", nullptr},
        {"actIslemler_OranTanimlari", "Tanımlar", nullptr},
        {"actIslemler_Guvenlik", "Güvenlik", nullptr},
        {"actIslemler_Dosyalar", "Dosyalar", nullptr},
        {"actIslemler_DovizKuruAl", "Döviz Kuru Al", nullptr},
        {"actIslemler_Kapat", "Kapat", nullptr},
        {"actModul_FirmaYonetimi", "FİRMA", "Ctrl+F"},
        {"actModul_Muhasebe", "MUHASEBE", "Ctrl+M"},
        {"actModul_Isletme", "İŞLETME", "Ctrl+I"},
        {"actModul_YazarKasa", "YAZAR KASA", "Ctrl+Y"},
        {"actModul_Personel", "PERSONEL", "Ctrl+P"},
        {"actModul_SabitKiymet", "SABİT KIYMETLER", "Ctrl+S"},
        {"actModul_OfisYonetimi", "OFİS YÖNETİMİ", "Ctrl+O"},
        {"actModul_Beyannameler", "BEYANNAME", "Ctrl+B"},
        {"actModul_Gib", "GİB", ""},
        {"actModul_DefterBeyan", "DEFTER BEYAN", ""},
        {"actModul_Dovizli", "Döviz Takibi", ""},
        {"actModul_Ithalat", "İthalat", ""},
        {"actModul_Ihracat", "İHRACAT", ""},
        {"actModul_MaliAnaliz", "ANALİZ", "Ctrl+A"},
        {"actModul_Miktarli", "MİKTAR TAKİBİ", ""},
        {"actModul_RaporMerkezi", "Rapor Merkezi", ""},
        {"actModul_EBeyanname", "E-Beyanname", "Ctrl+E"},
        {"actModul_FirmaListesi", "Firma Listesi", "F10"},
        {"actModul_CalismaDonemi", "Çalışma Dönemi", "Alt+F10"},
        {"actModul_PersonelSec", "Personel Seç", "Ctrl+F10"},
        {"actModul_YazarKasaSec", "Y.Kasa Seç", "Ctrl+F10"},
        {"actOncekiFirmayaGec", "Önceki Firmaya Geç", "Ctrl+-"},
        {"actSonrakiFirmayaGec", "Sonraki Firmaya Geç", nullptr},
        {"actOncekiPersoneleGec", "Önceki Personele Geç", nullptr},
        {"actSonrakiPersoneleGec", "Sonraki Personele Geç", nullptr},
        {"actHesapMakinesi", "Hesap Makinesi", "F9"},
        {"actArsivKlasorunuAc", "Arşiv Klasörünü Aç", ""},
        {"actGenel_GorevEkle", "Görevler", "Ctrl+G"},
        {"actGenel_IsTakibiGiris", "İş Takibi", "Ctrl+T"},
        {"actFirmaYedekle", "Firma / Yıl Yedekle", ""},
        {"actFirmaGeriYukle", "Firma / Yıl Geri Yükle", ""},
        {"actFisleriYedekle", "Fişleri Yedekle", ""},
        {"actFisleriGeriYukle", "Fişleri Geri Yükle", ""},
        {"actGenel_FisKurtar", "Fiş Kurtar", ""},
    };
    for (const Tanim &t : tanimlar) {
        QAction *a = m->Aksiyon(QString::fromLatin1(t.Adi));
        ASSERT_NE(a, nullptr) << t.Adi;
        // The commands belong to one action list, which therefore also decides how long they live.
        EXPECT_EQ(a->parent(), m->ActionList1) << t.Adi;
        // Captions hold Turkish letters and are read as UTF-8; the names are plain ASCII, for
        // which Latin-1 is enough.
        EXPECT_EQ(a->text(), QString::fromUtf8(t.Baslik)) << t.Adi;
        if (t.Kisayol) {
            // The portable form is the same under every language and platform, so "Ctrl+F10"
            // compares equal even where the interface shows other key names.
            EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(t.Kisayol)) << t.Adi;
        }
    }
    // The ones that act only through the navigator's links or their keys are in the list too.
    for (const char *ad :
         {"actGenel_YazilimGuncelleme", "actMenu", "actIsTakibi_IsTanimi", "actIsTakibi_IsTakibi",
          "actIsTakibi_YeniGorev", "actIsTakibi_GoverListesi", "actIsTakibi_YeniNot", "actIsTakibi_YeniHatirlatma",
          "actIsTakibi_Ajanda", "actHizliErisimFirma", "actHizliErisimPersonel", "actHizliErisimYazarKasa",
          "actOncekiYazarKasayaGec", "actSonrakiYazarKasayaGec", "actOncekiDonemeGec", "actSonrakiDonemeGec"})
        EXPECT_NE(m->Aksiyon(QString::fromLatin1(ad)), nullptr) << ad;
}

// Checks the finished ribbon: the order of tabs and groups, the captions, and the path from a
// module button to its command and drop-down menu. The menus are filled with the navigator's own
// action objects, so a change to an action reaches each place that shows it.
TEST(MerkezPencere, RibbonSekmeleriGruplarVeModulDugmeleri)
{
    auto m = YeniPencere();
    TRibbon *r = m->dxRibbon1;
    EXPECT_EQ(r->Sekmeler(), (QStringList{"tabMenu", "tabAraclar", "tabSikKullanilanlar"}));
    EXPECT_EQ(r->AktifSekme(), QStringLiteral("tabMenu"));
    EXPECT_EQ(r->SekmeBasligi(QStringLiteral("tabAraclar")), QStringLiteral("ARAÇLAR"));
    EXPECT_EQ(r->SekmeBasligi(QStringLiteral("tabSikKullanilanlar")), QStringLiteral("SIK KULLANILANLAR"));
    // Lists are compared in order, so a group moved to another position fails as well as a missing
    // one.
    EXPECT_EQ(r->Gruplar(QStringLiteral("tabMenu")), (QStringList{"grpGenel", "grpModuller"}));
    EXPECT_EQ(r->Grup(QStringLiteral("grpGenel"))->Baslik(), QStringLiteral("Genel"));
    EXPECT_EQ(r->Grup(QStringLiteral("grpModuller"))->Baslik(), QStringLiteral("Modüller"));
    EXPECT_EQ(r->Gruplar(QStringLiteral("tabAraclar")), (QStringList{"barAnaSayfa", "barYedekleme"}));
    EXPECT_EQ(r->Grup(QStringLiteral("barYedekleme"))->Baslik(), QStringLiteral("Gelişmiş Yedekleme"));
    EXPECT_TRUE(r->GrupGorunur(QStringLiteral("barYedekleme")));
    EXPECT_TRUE(r->HizliErisimAracCubugu()->isHidden());

    // Eight coloured contexts whose captions are cleared.
    EXPECT_EQ(r->Baglamlar().size(), 8);
    for (const QString &b : r->Baglamlar()) {
        EXPECT_TRUE(r->BaglamBasligi(b).isEmpty()) << b.toStdString();
        EXPECT_TRUE(r->BaglamRengi(b).isValid()) << b.toStdString();
    }

    // Each module button shows its module action and drops down that module's menu actions of the navigator.
    const std::pair<const char *, const char *> moduller[] = {
        {"btnModul_Firma", "actModul_FirmaYonetimi"},     {"btnModul_Muhasebe", "actModul_Muhasebe"},
        {"btnModul_Isletme", "actModul_Isletme"},         {"btnModul_YazarKasa", "actModul_YazarKasa"},
        {"btnModul_Beyanname", "actModul_Beyannameler"},  {"btnModul_Personel", "actModul_Personel"},
        {"btnModul_SabitKiymet", "actModul_SabitKiymet"}, {"btnModul_OfisYonetimi", "actModul_OfisYonetimi"}};
    for (const auto &[dugmeAdi, aksiyonAdi] : moduller) {
        TRibbonModulDugmesi *d = r->ModulDugmesi(QString::fromLatin1(dugmeAdi));
        ASSERT_NE(d, nullptr) << dugmeAdi;
        // The expected caption comes from the action, not from a second literal, so the button has
        // to follow its command.
        EXPECT_EQ(d->text(), m->Aksiyon(QString::fromLatin1(aksiyonAdi))->text()) << dugmeAdi;
    }
    QMenu *muhasebe = r->ModulDugmesi(QStringLiteral("btnModul_Muhasebe"))->Menu();
    // the ledger's commands, then the spreadsheet import the operating book's menu holds too
    QList<QAction *> beklenen = m->Proje->KategoriAksiyonlari(QStringLiteral("Muhasebe"));
    // Checked before the import command is added; afterwards the list could not be empty, and a
    // navigator without ledger commands would go unnoticed.
    ASSERT_FALSE(beklenen.isEmpty());
    beklenen << m->Proje->MenuAksiyonu(QStringLiteral("actIsletme_ExcelVeriAktar"));
    // The very same action object has to be in both menus, not a second one with the same caption.
    EXPECT_TRUE(r->ModulDugmesi(QStringLiteral("btnModul_Isletme"))->Menu()->actions().contains(beklenen.last()));
    EXPECT_EQ(muhasebe->actions(), beklenen);
    // Filling again (after the navigator changed) does not double the entries.
    m->ModulMenuleriniDoldur();
    EXPECT_EQ(muhasebe->actions().size(), beklenen.size());

    // The task button shows the task command; the caption strip's close button the close command.
    EXPECT_EQ(m->btnGorevler->defaultAction(), m->Aksiyon(QStringLiteral("actGenel_GorevEkle")));
    EXPECT_EQ(m->btnPencereKapat->defaultAction(), m->Aksiyon(QStringLiteral("actIslemler_Kapat")));
    EXPECT_EQ(m->btnOncekiEkran->text(), QStringLiteral("Önceki Ekran"));
}

// The login mode shows the login form alone: a new window has the ribbon's frame, the backstage, the status bar
// and every command, but not the ribbon's tabs, groups and buttons, the module menus or the docks. They are built
// once, however often asked.
TEST(MerkezPencere, CalismaEkraniGirisIcinBeklerVeBirKezKurulur)
{
    // Constructed directly, not through YeniPencere, because the state before the second building
    // step is what matters here.
    TMerkez m;
    EXPECT_FALSE(m.CalismaEkraniOlusturuldu());
    EXPECT_TRUE(m.dxRibbon1->Sekmeler().isEmpty());
    EXPECT_EQ(m.dxRibbon1->ModulDugmesi(QStringLiteral("btnModul_Muhasebe")), nullptr);
    EXPECT_TRUE(m.findChildren<QDockWidget *>().isEmpty());
    // This button belongs to the late part, so its pointer is null until then. Code that can run
    // during the login has to allow for that.
    EXPECT_EQ(m.btnGorevler, nullptr);
    EXPECT_NE(m.dxRibbon1->UygulamaDugmesi(), nullptr);
    EXPECT_NE(m.ritabYazdir, nullptr);
    EXPECT_NE(m.dxRibbonStatusBar1, nullptr);
    // Commands and navigator exist from the constructor on, which lets the second step fill the
    // module menus from them.
    EXPECT_NE(m.Aksiyon(QStringLiteral("actModul_Muhasebe")), nullptr);
    ASSERT_NE(m.Proje, nullptr);
    EXPECT_FALSE(m.Proje->KategoriAksiyonlari(QStringLiteral("Muhasebe")).isEmpty());

    m.CalismaEkraniniOlustur();
    const auto dugmeSayisi = [&m] { return m.dxRibbon1->findChildren<QToolButton *>().size(); };
    // Taken after the first build as the reference. The second call must leave the number
    // unchanged; buttons built twice would raise it even if the tab names still looked right.
    const qsizetype dugmeler = dugmeSayisi();
    m.CalismaEkraniniOlustur();
    EXPECT_TRUE(m.CalismaEkraniOlusturuldu());
    EXPECT_EQ(m.dxRibbon1->Sekmeler().size(), 3);
    EXPECT_EQ(dugmeSayisi(), dugmeler);
    EXPECT_EQ(m.findChildren<QDockWidget *>().size(), 2);
    TRibbonModulDugmesi *muhasebe = m.dxRibbon1->ModulDugmesi(QStringLiteral("btnModul_Muhasebe"));
    ASSERT_NE(muhasebe, nullptr);
    // Comparing the whole list shows that the second call did not add the entries again.
    EXPECT_EQ(muhasebe->Menu()->actions(), m.Proje->KategoriAksiyonlari(QStringLiteral("Muhasebe"))
                                               << m.Proje->MenuAksiyonu(QStringLiteral("actIsletme_ExcelVeriAktar")));
    EXPECT_EQ(m.Proje->VelnaProje1->IpucuBileseni, m.aHizliYardimVeIpucu);
}

// Checks the backstage's pages and how it shares the page control with the work area: opening it
// switches the page, closing it switches back.
TEST(MerkezPencere, UygulamaMenusuSekmeleri)
{
    auto m = YeniPencere();
    TBackstage *b = m->UygulamaMenusu;
    const std::pair<const char *, const char *> sekmeler[] = {{"ritabHesap", "Hesap"},
                                                              {"ritabYazdir", "Yazdır / Gönder"},
                                                              {"ritabSecenekler", "Seçenekler"},
                                                              {"riTabGuncelle", "Yazılım Güncelleme"},
                                                              {"ritabBakim", "Bakım"}};
    QStringList adlar;
    for (const auto &[ad, baslik] : sekmeler) {
        adlar << QString::fromLatin1(ad);
        EXPECT_EQ(b->SekmeBasligi(QString::fromLatin1(ad)), QString::fromUtf8(baslik));
    }
    // The names gathered in the loop also fix the order of the tabs, which the caption checks
    // alone would not.
    EXPECT_EQ(b->Sekmeler(), adlar);
    EXPECT_EQ(b->Sayfa(QStringLiteral("ritabYazdir")), m->ritabYazdir);
    ASSERT_NE(m->ritabYazdir->layout(), nullptr);
    EXPECT_NE(m->ritabHesap->layout(), nullptr);
    // The print tab is present but stays hidden until there is something to preview.
    EXPECT_FALSE(b->SekmeGorunur(QStringLiteral("ritabYazdir")));
    ASSERT_NE(b->Dugme(QStringLiteral("biCikis")), nullptr);
    EXPECT_EQ(b->Dugme(QStringLiteral("biCikis"))->text(), QStringLiteral("Çıkış"));

    // Open, the backstage takes the work area's place; closed, the work area is back.
    m->UygulamaMenusuAc(m->ritabSecenekler);
    // Opening sets two things, the page of the outer control and the active tab inside the
    // backstage, and each is checked.
    EXPECT_TRUE(m->UygulamaMenusuAcik());
    EXPECT_EQ(m->cxPageControl1->currentWidget(), m->tabUygulamaMenusu);
    EXPECT_EQ(b->AktifSayfa(), m->ritabSecenekler);
    b->Kapat();
    EXPECT_EQ(m->cxPageControl1->currentWidget(), m->tabCalismaAlani);
    // The user button opens it on the account tab.
    m->findChild<QToolButton *>(QStringLiteral("btnKullanici"))->click();
    EXPECT_TRUE(m->UygulamaMenusuAcik());
    EXPECT_EQ(b->AktifSayfa(), m->ritabHesap);
    b->Kapat();
}

// The help dock starts hidden, so finding it open shows that the click did it. The flag is read
// because the window itself is not on screen.
TEST(MerkezPencere, YardimDugmesiHizliYardimiGosterir)
{
    auto m = YeniPencere();
    m->dxRibbon1->YardimDugmesi()->click();
    EXPECT_FALSE(m->dockHizliYardim->isHidden());
}

// The version goes into UygulamaBasligi, while the window title stays free of it. The title
// therefore has to be the same for every version tried here.
TEST(MerkezPencere, BasliklarSurumuSifirsizYazar)
{
    auto m = YeniPencere();
    // As built: the program's version, each number as a plain number.
    const QStringList parcalar = QString::fromLatin1(PELORIN_VERSION).split(QLatin1Char('.'));
    // Passing each part through toInt drops leading zeros, so "05" becomes 5. A missing part is an
    // empty string and gives 0, so "4.1" would be expected as "4.1.0".
    const QString surum = QStringLiteral("%1.%2.%3")
                              .arg(parcalar.value(0).toInt())
                              .arg(parcalar.value(1).toInt())
                              .arg(parcalar.value(2).toInt());
    EXPECT_EQ(m->UygulamaBasligi, QStringLiteral("Pelorin ") + surum);
    // the application's title, which the desktop does not repeat after a title that ends with it
    EXPECT_EQ(m->windowTitle(), QStringLiteral("KORDIVAN® Pelorin 4"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), m->windowTitle());

    struct Durum
    {
        int Major, Minor, Build;
        const char *Baslik;
    };
    const Durum durumlar[] = {{4, 0, 12, "4.0.12"}, {10, 2, 0, "10.2.0"}, {4, 1, 7, "4.1.7"}, {0, 0, 0, "0.0.0"}};
    for (const Durum &d : durumlar) {
        m->Proje->VelnaProje1->Version.Major = d.Major;
        m->Proje->VelnaProje1->Version.Minor = d.Minor;
        m->Proje->VelnaProje1->Version.Build = d.Build;
        // The version fields are plain data, and setting them changes no text until the titles are
        // written again.
        m->BasliklariYaz();
        EXPECT_EQ(m->UygulamaBasligi, QStringLiteral("Pelorin ") + QString::fromLatin1(d.Baslik));
        EXPECT_EQ(m->windowTitle(), QStringLiteral("KORDIVAN® Pelorin 4"));
        // The default title is kept beside the window's title, and both have to agree after each
        // rewrite.
        EXPECT_EQ(m->VarsayilanBaslik, m->windowTitle());
    }
}

// Both functions are static and take the time as an argument, so fixed moments can be tested
// without a window or the system clock.
TEST(MerkezPencere, SaatVeSureMetinleri)
{
    // 27.12.2026 is a Sunday, 28.12.2026 a Monday.
    EXPECT_EQ(TMerkez::SaatMetni(QDateTime(QDate(2026, 12, 27), QTime(9, 5, 59))),
              QStringLiteral(" | 27.12.2026 Paz 09:05"));
    EXPECT_EQ(TMerkez::SaatMetni(QDateTime(QDate(2026, 12, 28), QTime(23, 0))),
              QStringLiteral(" | 28.12.2026 Pzt 23:00"));
    EXPECT_EQ(TMerkez::SaatMetni(QDateTime(QDate(2027, 1, 6), QTime(0, 0))), QStringLiteral(" | 06.01.2027 Çar 00:00"));

    // 3723004 ms is 1 hour (3600000), 2 minutes (120000), 3 seconds (3000) and 4 ms, hence
    // 01:02:03,004. A negative duration, possible if the clock was set back, is shown as zero.
    const std::pair<qint64, const char *> sureler[] = {{0, "00:00:00,000"},
                                                       {999, "00:00:00,999"},
                                                       {60000, "00:01:00,000"},
                                                       {3723004, "01:02:03,004"},
                                                       {-5, "00:00:00,000"}};
    for (const auto &[ms, metin] : sureler)
        EXPECT_EQ(TMerkez::SureMetni(ms), QString::fromLatin1(metin)) << ms;
}

namespace {

// Draws a widget into an image and returns one pixel, so the painting can be checked without
// showing the window. The odd fill colour appears where the render paints nothing and cannot be
// taken for the theme colour.
QColor PanelRengi(QWidget *panel, QPoint nokta)
{
    QImage resim(panel->size(), QImage::Format_RGB32);
    resim.fill(QColor(1, 2, 3));
    panel->render(&resim);
    return resim.pixelColor(nokta);
}

} // namespace

// The window paints the status bar itself only if three conditions meet: no Bezier theme, a theme
// colour that is set, and one of the two 2016 ribbon styles. Each row with false breaks one of
// them.
TEST(MerkezPencere, DurumCubuguTemaRengiyleBoyanir)
{
    auto m = YeniPencere();
    m->resize(900, 600);
    QWidget *panel0 = m->findChild<QWidget *>(QStringLiteral("dxRibbonStatusBar1Panel0"));
    QWidget *panel3 = m->findChild<QWidget *>(QStringLiteral("dxRibbonStatusBar1Panel3"));
    ASSERT_TRUE(panel0 && panel3);
    // No layout has run for a window that was not shown, so the panels get fixed sizes that surely
    // contain the sampled pixels.
    panel0->resize(300, 22);
    panel3->resize(40, 22);
    // Without text the pixel near the corner can only show the background.
    m->DurumMetniAta(QString());
    // $00BBGGRR: red 0x20, green 0x40, blue 0x80.
    const quint32 tema = 0x00804020;
    const QColor temaRengi(0x20, 0x40, 0x80);

    struct Durum
    {
        bool Bezier;
        quint32 Renk;
        TMerkez::TRibbonStili Stil;
        bool Pencere;
    };
    const Durum durumlar[] = {
        {false, tema, TMerkez::rs2016, true},  {false, tema, TMerkez::rs2016Tablet, true},
        {false, tema, TMerkez::rs2013, false}, {false, TMerkez::kTemaRengiYok, TMerkez::rs2016, false},
        {true, tema, TMerkez::rs2016, false},
    };
    for (const Durum &d : durumlar) {
        m->fBezierTema = d.Bezier;
        m->TemaZeminRengi = d.Renk;
        m->TemaYazirengi = 0x00FFFFFF;
        m->RibbonStili = d.Stil;
        EXPECT_EQ(m->DurumCubuguPencereBoyar(), d.Pencere);
        // Comparing two truth values checks both directions: the theme colour must be there when
        // the window paints, and must be absent when it does not.
        EXPECT_EQ(PanelRengi(panel0, QPoint(1, 1)) == temaRengi, d.Pencere);
        EXPECT_EQ(PanelRengi(panel3, QPoint(1, 1)) == temaRengi, d.Pencere);
    }

    // The text of panel 0 is drawn in the theme's text colour.
    m->fBezierTema = false;
    m->TemaZeminRengi = tema;
    m->RibbonStili = TMerkez::rs2016;
    // Full block characters fill their cells, which gives pixels of the pure text colour; thin
    // letters could consist of blended edge pixels only. The text colour is still the white set in
    // the loop above.
    m->DurumMetniAta(QStringLiteral("██████"));
    QImage resim(panel0->size(), QImage::Format_RGB32);
    panel0->render(&resim);
    bool beyazVar = false;
    // Searches the first 60 columns and stops at the first white pixel, so the exact position of
    // the text does not matter.
    for (int x = 0; x < 60 && !beyazVar; ++x)
        for (int y = 0; y < resim.height() && !beyazVar; ++y)
            beyazVar = resim.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(beyazVar);
}

// Compares the task button's picture without and with waiting tasks. The plain picture serves as
// the reference, so the test does not depend on what the icon itself shows.
TEST(MerkezPencere, GorevResmiKirmiziDaireVeSayi)
{
    auto m = YeniPencere();
    m->BekleyenGorevSayisi = 0;
    // The count is a plain field; the picture changes only when it is drawn again.
    m->GorevDugmesiniCiz();
    const QImage duz = m->GorevResmi();
    ASSERT_EQ(duz.size(), QSize(32, 32));
    EXPECT_FALSE(m->Aksiyon(QStringLiteral("actGenel_GorevEkle"))->icon().isNull());

    m->BekleyenGorevSayisi = 3;
    m->GorevDugmesiniCiz();
    const QImage sayili = m->GorevResmi();
    ASSERT_EQ(sayili.size(), QSize(32, 32));
    // The upper left three quarters keep the plain picture.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(sayili.pixel(x, y), duz.pixel(x, y)) << x << "," << y;
    // The lower right quarter carries an opaque red disc with a white number in its middle.
    EXPECT_EQ(sayili.pixelColor(18, 24), QColor(255, 0, 0));
    EXPECT_EQ(sayili.pixelColor(24, 17), QColor(255, 0, 0));
    EXPECT_EQ(sayili.pixelColor(18, 24).alpha(), 255);
    // Counts pixels that are strong in both red and green. The disc has no green, so only the
    // number passes, and the limit of 200 lets slightly blended edges count too. More than 3 hits
    // are asked for, as the exact shape depends on the font.
    int beyaz = 0;
    for (int y = 19; y < 29; ++y)
        for (int x = 20; x < 28; ++x)
            if (qRed(sayili.pixel(x, y)) > 200 && qGreen(sayili.pixel(x, y)) > 200)
                ++beyaz;
    EXPECT_GT(beyaz, 3);
    // The same spot is not red in the plain picture, so the red above can only come from the
    // count.
    EXPECT_EQ(duz.pixelColor(18, 24) == QColor(255, 0, 0), false);

    // Back to none: the plain picture again.
    m->BekleyenGorevSayisi = 0;
    m->GorevDugmesiniCiz();
    // The whole picture is compared: drawing must start from the clean icon each time, or the old
    // disc would remain.
    EXPECT_EQ(m->GorevResmi(), duz);
}

// ---- Open tasks of the working firm, counted in a real database ----

class MerkezVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    // The base class prepares the database first. The firm code is a global that other tests
    // share, so it is kept here and restored before the base class takes the database down.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        eskiFirma = Firma.GercekKod;
    }
    void TearDown() override
    {
        Firma.GercekKod = eskiFirma;
        TamVeritabaniTesti::TearDown();
    }
    // Stores one task for a firm. An invalid QVariant as the end time stands for a task without
    // one. The values go in as named parameters, so no quoting or date format is involved.
    void GorevEkle(int id, const QString &firma, const QVariant &bitis)
    {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("INSERT INTO PEL_OFS_GOREVLER (ID, TALEP_EDEN, BITIS_ZAMANI) VALUES (:ID, :FIRMA, "
                              ":BITIS)"));
        r.ParametreEkle(QStringLiteral("ID"), ptInteger, id);
        r.ParametreEkle(QStringLiteral("FIRMA"), ptString, firma);
        r.ParametreEkle(QStringLiteral("BITIS"), ptVariant, bitis);
        r.Execute();
        // Commits the row at once, so that the window's own query can count it.
        r.CommitRetaining();
    }
    QString eskiFirma;
};

// A task is open while it has no end time, and a stored zero date counts as none. Firm 00012 has
// four tasks: 1 and 5 without an end, 2 with the zero date and 3 really finished, which makes 3
// open. Firm 00013 has one, and 00099 has no rows and must give 0.
TEST_F(MerkezVeritabaniTesti, AcikGorevlerFirmaninBitisZamaniOlmayanlari)
{
    const QDateTime sifir(QDate(1899, 12, 30), QTime(0, 0));
    GorevEkle(1, QStringLiteral("00012"), QVariant());
    GorevEkle(2, QStringLiteral("00012"), sifir);
    GorevEkle(3, QStringLiteral("00012"), QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    GorevEkle(4, QStringLiteral("00013"), QVariant());
    GorevEkle(5, QStringLiteral("00012"), QVariant());

    auto m = YeniPencere();
    const std::pair<const char *, int> firmalar[] = {{"00012", 3}, {"00013", 1}, {"00099", 0}};
    for (const auto &[firma, adet] : firmalar) {
        // The firm is read at each count, so one window can serve all three firms, and the last
        // one shows that an earlier number does not remain.
        Firma.GercekKod = QString::fromLatin1(firma);
        m->BekleyenGorevleriSay();
        EXPECT_EQ(m->BekleyenGorevSayisi, adet) << firma;
        // No separate drawing call is made: counting has to refresh the picture itself. The pixel
        // is the same spot on the red disc as in the picture test, red only while tasks are open.
        EXPECT_EQ(m->GorevResmi().pixelColor(18, 24) == QColor(255, 0, 0), adet > 0) << firma;
    }
}
