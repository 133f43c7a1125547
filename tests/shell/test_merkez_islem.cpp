/*
 * Drives TIslem operations through a real TMerkez window and checks how the window follows them:
 * locking, status text, progress, result panel, waiting form, focus and navigator actions. The
 * link between the two is the set of hooks in FrameworkServisleri(), which the window fills and
 * which are empty again once it is gone. Baslat returns after the body in OnGerceklestir has run,
 * so what holds during the run must be read inside that body and what holds afterwards right
 * behind the call. The fixture saves the process-wide settings it changes and puts them back,
 * because they outlive the window.
 */
#include "components/ribbon/NavBar.h"
#include "components/ribbon/Ribbon.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Leaves ioAnimasyon out, so the waiting form plays no part except in the test that adds that
// option itself.
constexpr TIslemOzellikleri kTumu =
    IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioSonuc);

// A main window with a screen in its work area whose operation the tests run.
class MerkezIslemTesti : public ::testing::Test
{
protected:
    // The globals are saved before they are replaced. The empty handler takes the errors an
    // operation may continue after, so the failing row of the result test can run on to its
    // checks. The operation belongs to a widget inside the work area, as it would on an opened
    // screen.
    void SetUp() override
    {
        eskiBekleme = IslemAnimasyonBeklemeSuresi;
        eskiHata = FrameworkServisleri().DevamEdilebilirHataOlayi;
        FrameworkServisleri().DevamEdilebilirHataOlayi = [](const std::exception &) {};
        m = std::make_unique<TMerkez>();
        ekran = new QWidget(m->tabCalismaAlani);
        m->tabCalismaAlani->layout()->addWidget(ekran);
        alan = new QLineEdit(ekran);
        islem = new TIslem(kkKayit, ekran);
        islem->setAciklama(QStringLiteral("Deneme"));
        islem->Ozellikler = kTumu;
    }
    // The window goes first, while the test's handler is still in place, and the saved globals
    // return after it. A test that has already reset the window is fine here, since resetting an
    // empty unique_ptr does nothing.
    void TearDown() override
    {
        m.reset();
        IslemAnimasyonBeklemeSuresi = eskiBekleme;
        FrameworkServisleri().DevamEdilebilirHataOlayi = eskiHata;
    }
    // Finds a status bar panel by object name. These tests use panel 1 for the progress bar and
    // panel 2 for the cancel button. A wrong index gives null, which the callers dereference
    // without a check.
    QWidget *Panel(int i) const { return m->findChild<QWidget *>(QStringLiteral("dxRibbonStatusBar1Panel%1").arg(i)); }

    std::unique_ptr<TMerkez> m;
    // The window owns this widget through its Qt parent, and with it the line edit below. After
    // m.reset() these raw pointers must not be used.
    QWidget *ekran = nullptr;
    QLineEdit *alan = nullptr;
    TIslem *islem = nullptr;
    qint32 eskiBekleme = 0;
    std::function<void(const std::exception &)> eskiHata;
};

} // namespace

TEST_F(MerkezIslemTesti, CalisirkenKilitDurumIlerlemeSonraAcilir)
{
    // Each starting value is the opposite of the expected one, or out of range, so the test also
    // fails if the body never runs.
    bool ribbon = true, solKenar = true, baglam = true;
    QString durum, ilerlemeMetni, eksiBirMetni;
    int konum = -1, enBuyuk = -1;
    bool ilerlemeGorunur = false, iptalGorunur = false, ilerlemeGizlendi = false;
    islem->OnGerceklestir = [&] {
        ribbon = m->dxRibbon1->isEnabled();
        solKenar = m->lySolKenar->isEnabled();
        baglam = m->dxPencereBasligi->isEnabled();
        durum = m->DurumMetni();
        // The count becomes the bar's maximum and the third argument of Ilerle its position,
        // giving 50 of 200. The step text is joined to the operation's description, so "Deneme"
        // and "yarısı" read "Deneme->yarısı".
        islem->setIlerlemeSayisi(200);
        islem->Ilerle(QStringLiteral("yarısı"), true, 50);
        ilerlemeMetni = m->DurumMetni();
        konum = m->IlerlemeCubugu->value();
        enBuyuk = m->IlerlemeCubugu->maximum();
        // The panel around the control is what gets hidden. isHidden() reads the explicit flag, so
        // it works although the window is never shown, where isVisible() would be false
        // throughout.
        ilerlemeGorunur = !Panel(1)->isHidden();
        iptalGorunur = !Panel(2)->isHidden();
        // -1 changes only the text; -2 hides the bar.
        islem->Ilerle(QStringLiteral("son"), true, -1);
        eksiBirMetni = m->DurumMetni();
        // The position still stands at the 50 of the earlier step, while the text has moved on to
        // "son".
        EXPECT_EQ(m->IlerlemeCubugu->value(), 50);
        islem->Ilerle(QString(), true, -2);
        ilerlemeGizlendi = Panel(1)->isHidden();
    };
    islem->Baslat();

    EXPECT_FALSE(ribbon);
    EXPECT_FALSE(solKenar);
    EXPECT_FALSE(baglam);
    EXPECT_EQ(durum, QStringLiteral("Deneme"));
    EXPECT_EQ(ilerlemeMetni, QStringLiteral("Deneme->yarısı"));
    EXPECT_EQ(eksiBirMetni, QStringLiteral("Deneme->son"));
    EXPECT_EQ(konum, 50);
    EXPECT_EQ(enBuyuk, 200);
    EXPECT_TRUE(ilerlemeGorunur);
    EXPECT_TRUE(iptalGorunur);
    EXPECT_TRUE(ilerlemeGizlendi);

    // Everything locked during the run has to be open again as soon as Baslat returns, and both
    // status panels have to be gone, without any event processing in between.
    EXPECT_TRUE(m->dxRibbon1->isEnabled());
    EXPECT_TRUE(m->lySolKenar->isEnabled());
    EXPECT_TRUE(m->dxPencereBasligi->isEnabled());
    EXPECT_TRUE(Panel(1)->isHidden());
    EXPECT_TRUE(Panel(2)->isHidden());
    EXPECT_EQ(m->SonIslem, islem);
}

// Each row runs one operation and checks the status text, the result caption and the time the
// panel stays. The caption depends on the command (both delete commands give "SİLİNDİ") and on the
// outcome; failure and cancelling share one status text but not one caption. Without ioSonuc there
// is no panel, and the status returns to "Hazır", with the last duration behind it when the run
// was long enough.
TEST_F(MerkezIslemTesti, SonucPaneliVeDurumMetni)
{
    struct Durum
    {
        const char *Ad;
        TKullanilanKomut Komut;
        TIslemOzellikleri Ozellikler;
        // A row with 60000 looks like a run of one minute and must report 00:01:00. The
        // milliseconds after the comma vary from run to run, so Metin stops at the comma.
        qint64 GeriKaydir;  // ms the start is moved back during the run
        int Sonuc;          // 0 success, 1 failure, 2 cancelled
        const char *Baslik; // result panel caption; null: hidden
        const char *Metin;  // status text start
        int Aralik;
    };
    const Durum durumlar[] = {
        {"kısa başarı", kkKayit, kTumu, 0, 0, "TAMAMLANDI", "Deneme-> Tamamlandı.", 1000},
        {"tam bir dakika", kkKayit, kTumu, 60000, 0, "TAMAMLANDI", "Deneme-> Tamamlandı.    İşlem Süresi :00:01:00,",
         1000},
        {"iki saniye", kkKayit, kTumu, 2000, 0, "TAMAMLANDI", "Deneme-> Tamamlandı.    İşlem Süresi :00:00:02,", 1000},
        {"silme", kkSil, kTumu, 0, 0, "SİLİNDİ", "Deneme-> Tamamlandı.", 1000},
        {"tümünü silme", kkTumunuSil, kTumu, 0, 0, "SİLİNDİ", "Deneme-> Tamamlandı.", 1000},
        {"hata", kkKayit, kTumu, 0, 1, "BAŞARISIZ !", "Deneme-> İşlem Başarısız !", 2500},
        {"iptal", kkKayit, kTumu, 0, 2, "İPTAL EDİLDİ !", "Deneme-> İşlem Başarısız !", 2500},
        {"sonuçsuz dakika", kkKayit, IslemOzelligi(ioDurum), 60000, 0, nullptr, "Hazır   Son İşlem Süresi :00:01:00,",
         0},
        {"sonuçsuz kısa", kkKayit, IslemOzelligi(ioDurum), 0, 0, nullptr, "Hazır", 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        auto *t = new TIslem(d.Komut, ekran);
        t->setAciklama(QStringLiteral("Deneme"));
        t->Ozellikler = d.Ozellikler;
        t->OnGerceklestir = [&, t] {
            // Moving the recorded start into the past makes the run look long without waiting for
            // it.
            m->SonIslemBaslangicZamani = m->SonIslemBaslangicZamani.addMSecs(-d.GeriKaydir);
            // A cancelled body still returns normally; the click alone makes the outcome count as
            // cancelled. In the failure row the exception must not leave Baslat, or the checks
            // below would not be reached.
            if (d.Sonuc == 2) {
                t->Ilerle(QStringLiteral("çalışıyor"), true, 10);
                m->btnIslemIptal->click();
            }
            if (d.Sonuc == 1)
                throw std::runtime_error("bozuk");
        };
        // Takes away the panel and timer left by the previous row, so that what is seen after
        // Baslat comes from this row.
        m->IslemSonucunuGoster(nullptr, false);
        m->IslemBittiTimer->stop();
        t->Baslat();

        const QString metin = m->DurumMetni();
        EXPECT_TRUE(metin.startsWith(QString::fromUtf8(d.Metin))) << metin.toStdString();
        // A prefix check alone would let an unwanted duration pass, since "Hazır" also begins
        // "Hazır   Son İşlem Süresi". Runs that were not moved back must therefore match the whole
        // text.
        if (d.GeriKaydir == 0) {
            EXPECT_EQ(metin, QString::fromUtf8(d.Metin));
        }
        EXPECT_TRUE(m->dxRibbon1->isEnabled());
        if (d.Baslik) {
            EXPECT_FALSE(m->IslemAnimasyonPaneli->isHidden());
            EXPECT_EQ(m->lblIslemAnimasyonBaslik->text(), QString::fromUtf8(d.Baslik));
            // The running timer is what limits the panel's stay: 1000 ms after a success, 2500 ms
            // after a failure or a cancel, so bad news can be read longer.
            EXPECT_TRUE(m->IslemBittiTimer->isActive());
            EXPECT_EQ(m->IslemBittiTimer->interval(), d.Aralik);
        } else {
            EXPECT_TRUE(m->IslemAnimasyonPaneli->isHidden());
            EXPECT_FALSE(m->IslemBittiTimer->isActive());
        }
    }
    // The timer takes the result panel away.
    m->IslemBittiTimerTimer();
    EXPECT_TRUE(m->IslemAnimasyonPaneli->isHidden());
    EXPECT_FALSE(m->IslemBittiTimer->isActive());
}

// OnBasla receives its approval flag by reference, and setting it to false refuses the operation
// before the body runs. The window must then look as if nothing had been started.
TEST_F(MerkezIslemTesti, ReddedilenIslemDurumaVeSonucaDokunmaz)
{
    // This text is neither the operation's description nor the idle text, so any write to the
    // status would show.
    m->DurumMetniAta(QStringLiteral("önceki metin"));
    islem->OnBasla = [](bool &onay) { onay = false; };
    bool calisti = false;
    islem->OnGerceklestir = [&] { calisti = true; };
    islem->Baslat();
    EXPECT_FALSE(calisti);
    EXPECT_EQ(m->DurumMetni(), QStringLiteral("önceki metin"));
    EXPECT_TRUE(m->IslemAnimasyonPaneli->isHidden());
    EXPECT_TRUE(m->dxRibbon1->isEnabled());
    EXPECT_TRUE(m->lySolKenar->isEnabled());
}

// The click handler is called directly. During the run it makes DevamEdiyor() false at once, which
// is how a body learns that it should stop. Cancelling is not an error, so Hata stays false.
TEST_F(MerkezIslemTesti, IptalDugmesiYalnizcaCalisanIslemiDurdurur)
{
    islem->OnGerceklestir = [&] {
        EXPECT_TRUE(islem->DevamEdiyor());
        m->btnIslemIptalClick();
        EXPECT_FALSE(islem->DevamEdiyor());
    };
    islem->Baslat();
    // Idle: the last operation stays known, the button does nothing.
    EXPECT_EQ(m->SonIslem, islem);
    m->btnIslemIptalClick();
    EXPECT_FALSE(islem->DevamEdiyor());
    EXPECT_FALSE(islem->Hata);
}

// The waiting form appears only if it has a picture, the operation has ioAnimasyon and the run
// outlasts the delay. With delay 0 it is up before the body starts, even though no messages are
// pumped; a run of 200 ms passes a delay of 20 ms, while an instant run never reaches one of 1000
// ms.
TEST_F(MerkezIslemTesti, BeklemeFormuGecikmeVeResimKurali)
{
    QPixmap resim(64, 64);
    resim.fill(Qt::blue);
    struct Durum
    {
        const char *Ad;
        qint32 Gecikme;
        bool Resim;
        bool Animasyon;
        int Sure; // ms the run lasts, pumping messages
        bool Gorunur;
    };
    const Durum durumlar[] = {
        {"gecikmesiz", 0, true, true, 0, true},         {"resimsiz", 0, false, true, 0, false},
        {"animasyonsuz", 0, true, false, 0, false},     {"gecikmeden kısa", 1000, true, true, 0, false},
        {"gecikmeden uzun", 20, true, true, 200, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        IslemAnimasyonBeklemeSuresi = d.Gecikme;
        if (d.Resim)
            m->BeklemeFormu->setPixmap(resim);
        else
            m->BeklemeFormu->clear();
        islem->Ozellikler = kTumu | (d.Animasyon ? IslemOzelligi(ioAnimasyon) : 0);
        bool gorunur = false;
        // The delayed form is opened by a timer, which can fire only while events are processed.
        // qWait does that; a plain sleep would leave the form closed.
        islem->OnGerceklestir = [&] {
            if (d.Sure > 0)
                QTest::qWait(d.Sure);
            // The window is not shown, so isVisible() would be false in every row. isVisibleTo
            // asks whether the form would show if the page control did.
            gorunur = m->BeklemeFormu->isVisibleTo(m->cxPageControl1);
        };
        islem->Baslat();
        EXPECT_EQ(gorunur, d.Gorunur);
        EXPECT_TRUE(m->BeklemeFormu->isHidden());
        // A run that ends before the delay must also stop the timer, or the form would open later
        // with nothing running.
        EXPECT_FALSE(m->Timer_BeklemeAnimasyonuAc->isActive());
    }
}

// The body moves the focus to another field. After a save the focus must return to the field that
// had it before the start; after kkBul it must stay where the body put it, since finding is meant
// to move the user there.
TEST_F(MerkezIslemTesti, OdakGeriDonerBulIslemindeDonmez)
{
    m->OturumOnaylandi = true; // no login mode when shown
    m->show();
    m->activateWindow();
    // QApplication::focusWidget() is null unless one of the program's windows is active, so the
    // test cannot go on without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    auto *baska = new QLineEdit(ekran);
    baska->show();

    const std::pair<TKullanilanKomut, bool> durumlar[] = {{kkKayit, true}, {kkBul, false}};
    for (const auto &[komut, geriDoner] : durumlar) {
        auto *t = new TIslem(komut, ekran);
        t->OnGerceklestir = [baska] { baska->setFocus(); };
        alan->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), alan);
        t->Baslat();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget() == alan, geriDoner) << int(komut);
    }
}

// The navigator's actions are switched off only if the operation locks the form and a screen is
// active. Either condition missing leaves them usable, and after the run they are enabled in every
// case.
TEST_F(MerkezIslemTesti, FormuKilitleyenIslemGezintiAksiyonlariniKapatir)
{
    QAction kaydet(QStringLiteral("Kaydet"));
    m->dxNavBar1->AksiyonEkle(0, &kaydet);
    struct Durum
    {
        const char *Ad;
        bool Kilitle;
        bool AktifEkran;
        bool CalisirkenEtkin;
    };
    const Durum durumlar[] = {
        {"kilitli, ekranlı", true, true, false},
        {"kilitli, ekransız", true, false, true},
        {"kilitsiz", false, true, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        m->Proje->VelnaProje1->AktifForm = d.AktifEkran ? ekran : nullptr;
        islem->FormuKilitle = d.Kilitle;
        // Starts as the opposite of the expected value, so a body that did not run cannot pass.
        bool etkin = !d.CalisirkenEtkin;
        islem->OnGerceklestir = [&] { etkin = kaydet.isEnabled(); };
        islem->Baslat();
        EXPECT_EQ(etkin, d.CalisirkenEtkin);
        EXPECT_TRUE(kaydet.isEnabled());
    }
    // The screen belongs to the window, so the pointer is cleared before the teardown destroys it.
    m->Proje->VelnaProje1->AktifForm = nullptr;
}

// The window must take its hooks out of the global services when it is destroyed; a hook left
// behind would call into a dead object at the next operation. The fixture's own operation and
// screen belong to the old window, hence the separate owner here.
TEST_F(MerkezIslemTesti, PencereGidinceKancalarBosalir)
{
    m.reset();
    EXPECT_FALSE(FrameworkServisleri().IslemBasladiOlayi);
    EXPECT_FALSE(FrameworkServisleri().IslemBittiOlayi);
    EXPECT_FALSE(FrameworkServisleri().IslemIlerlemeOlayi);
    EXPECT_FALSE(FrameworkServisleri().IslemIlerlemeSayisiOlayi);
    // An operation after the window is gone runs without reaching it.
    QWidget sahip;
    // Declared after its owner and therefore destroyed before it.
    TIslem t(kkKayit, &sahip);
    t.Ozellikler = kTumu;
    bool calisti = false;
    t.OnGerceklestir = [&] {
        t.Ilerle(QStringLiteral("adım"), true, 5);
        calisti = true;
    };
    t.Baslat();
    EXPECT_TRUE(calisti);
}
