// The keyboard in the real program: the main window as main() starts it, logged in as the administrator. A dialog
// is confirmed by Enter on its last field, by the save key and by Ctrl+Enter; Alt puts key tips over the ribbon's
// tabs and commands; a narrow window keeps every ribbon command in reach and a long command menu fits the screen.
#include "components/ribbon/Ribbon.h"
#include "components/ribbon/RibbonTusIpuclari.h"
#include "firms/Ayarlar.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class KlavyeProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                 "VALUES (2024, 'KL1', 'Deniz Gıda', 1)"_s);
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'KL1', '320', 'SATICILAR', 0)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"KL1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"KL1"_s);
        program->mesajlar.clear();
    }

    // A dialog shown by the program runs modally, the way exec shows it, and has the keyboard.
    static void modalVeEtkin(QDialog &d)
    {
        d.hide();
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    static void tus(int k, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
    {
        QWidget *odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, Qt::Key(k), degistirici);
    }

    static TRibbon &ribbon() { return *m().dxRibbon1; }
};

int AlanSayisi(const TMuhasebeHesapDialog &d)
{
    int n = 0;
    for (QWidget *w : d.findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w)) &&
            w->isVisibleTo(&d) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            ++n;
    return n;
}

} // namespace

// The account dialog of the chart, opened by the "Yeni" command: walking it with Enter takes one Enter per field
// and the last field's Enter saves, instead of going on to the buttons; the save key and Ctrl+Enter save from
// any field. Each way lands the account in the firm's chart.
TEST_F(KlavyeProgrami, ADialogIsConfirmedByEnterOnItsLastFieldBySaveKeyAndByCtrlEnter)
{
    m().AksiyonTetiklendi(aksiyon("actMuhasebe_HesapPlani"));
    auto *ekran = qobject_cast<TMuhasebe_HesapPlani *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    struct TDurum
    {
        const char *ad;
        const char *kod;
        std::function<QWidget *(TMuhasebeHesapDialog &)> alan;
        int tus;
        Qt::KeyboardModifiers degistirici;
        bool yuru;
    };
    const TDurum durumlar[] = {
        {"Enter alan alan", "320.11", [](TMuhasebeHesapDialog &d) { return d.edHesapKodu; }, Qt::Key_Return,
         Qt::NoModifier, true},
        {"son alanda Enter", "320.12", [](TMuhasebeHesapDialog &d) { return d.chkKDVBeyanYok; }, Qt::Key_Return,
         Qt::NoModifier, false},
        {"F2", "320.13", [](TMuhasebeHesapDialog &d) { return d.edHesapAdi; }, Qt::Key_F2, Qt::NoModifier, false},
        {"Ctrl+Enter", "320.14", [](TMuhasebeHesapDialog &d) { return d.edHesapKodu; }, Qt::Key_Return,
         Qt::ControlModifier, false},
        {"liste kutusunda Ctrl+Enter", "320.15", [](TMuhasebeHesapDialog &d) { return d.cbHesapTuru; }, Qt::Key_Enter,
         Qt::ControlModifier | Qt::KeypadModifier, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ekran->Hazirla(u"320"_s);
        int basilan = 0, alanlar = 0;
        bool acikKaldi = false;
        program->ModalCevabi = [&](QDialog &dialog) {
            auto *h = qobject_cast<TMuhasebeHesapDialog *>(&dialog);
            if (!h)
                return int(QDialog::Rejected);
            modalVeEtkin(dialog);
            h->edHesapKodu->setText(QString::fromLatin1(d.kod));
            h->edHesapAdi->setText(u"Satıcı "_s + QString::fromLatin1(d.kod));
            alanlar = AlanSayisi(*h);
            d.alan(*h)->setFocus();
            do {
                tus(d.tus, d.degistirici);
                ++basilan;
            } while (d.yuru && h->isVisible() && basilan <= alanlar);
            acikKaldi = h->isVisible();
            if (acikKaldi)
                h->reject();
            return h->result();
        };
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
        EXPECT_FALSE(acikKaldi);
        if (d.yuru) {
            EXPECT_EQ(basilan, alanlar) << "one Enter per field";
        }
        EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'KL1' AND YIL = 2024 AND "
                       "HESAP_KODU = '%1'"_s.arg(QString::fromLatin1(d.kod))),
                  1)
            << mesajlar().toStdString();
    }
}

// The settings dialog names its confirming button "btnKaydet": the save key used to find no "btnTamam" there and
// did nothing. The save key and Ctrl+Enter save it now.
TEST_F(KlavyeProgrami, TheSaveKeyAndCtrlEnterConfirmTheSettingsDialog)
{
    for (const Qt::KeyboardModifiers degistirici :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        const int k = degistirici == Qt::NoModifier ? int(Qt::Key_F2) : int(Qt::Key_Return);
        SCOPED_TRACE(k);
        int sonuc = -1;
        bool acildi = false;
        program->ModalCevabi = [&](QDialog &d) {
            auto *ekran = qobject_cast<TAyarlar_Sanal *>(&d);
            if (!ekran)
                return int(QDialog::Rejected);
            acildi = true;
            modalVeEtkin(d);
            QWidget *tema = ekran->AyarEditoru(u"ayrTema"_s);
            if (!tema)
                return int(QDialog::Rejected);
            tema->setFocus();
            tus(k, degistirici);
            sonuc = ekran->result();
            if (ekran->isVisible())
                ekran->reject();
            return ekran->result();
        };
        m().AksiyonTetiklendi(aksiyon("actAnaSayfa_Ayarlar"));
        program->ModalCevabi = nullptr;
        EXPECT_TRUE(acildi);
        EXPECT_EQ(sonuc, int(QDialog::Accepted)) << mesajlar().toStdString();
    }
}

// The pop-up entry form of a current account keeps its buttons out of the tab order: Enter on its last field
// used to turn back to the first one for ever. It saves now, and so does Ctrl+Enter.
TEST_F(KlavyeProgrami, APopUpEntryFormIsSavedByEnterOnItsLastField)
{
    struct TDurum
    {
        const char *ad;
        const char *no;
        std::function<QWidget *(TCariHesapDetay_Sanal &)> alan;
        Qt::KeyboardModifiers degistirici;
    };
    const TDurum durumlar[] = {
        {"son alanda Enter", "12345678950", [](TCariHesapDetay_Sanal &f) { return f.aEPosta; }, Qt::NoModifier},
        {"Ctrl+Enter", "12345678882", [](TCariHesapDetay_Sanal &f) { return f.aUnvani; }, Qt::ControlModifier},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        bool acikKaldi = false;
        QWidget *sonraki = nullptr;
        program->ModalCevabi = [&](QDialog &dialog) {
            auto *f = qobject_cast<TCariHesapDetay_Sanal *>(&dialog);
            if (!f)
                return int(QDialog::Rejected);
            modalVeEtkin(dialog);
            f->aUnvani->setText(u"Deniz Gıda Ltd."_s);
            f->aVergiDairesi->setText(u"Kadıköy"_s);
            d.alan(*f)->setFocus();
            tus(Qt::Key_Return, d.degistirici);
            sonraki = QApplication::focusWidget();
            acikKaldi = f->isVisible();
            if (acikKaldi)
                f->reject();
            return f->result();
        };
        EXPECT_TRUE(m().Servisler.CariHesapEkleKancasi(QString::fromLatin1(d.no))) << mesajlar().toStdString();
        EXPECT_FALSE(acikKaldi) << (sonraki ? sonraki->objectName().toStdString() : "");
        EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_CARILER WHERE FIRMA_KODU = 'KL1' AND TRIM(VERGI_TC_NO) = '%1'"_s.arg(
                      QString::fromLatin1(d.no))),
                  1)
            << mesajlar().toStdString();
    }
}

// Up and Down go from field to field, a closed list box's too, and leave its value alone; Alt with an arrow stays
// with the list box and drops its list down, and in the open list the arrows move the choice.
TEST_F(KlavyeProgrami, AltAndAnArrowOpenAListBoxWhosePlainArrowsGoToTheNextField)
{
    m().AksiyonTetiklendi(aksiyon("actMuhasebe_HesapPlani"));
    auto *ekran = qobject_cast<TMuhasebe_HesapPlani *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->Hazirla(u"320"_s);
    QStringList gorulen;
    program->ModalCevabi = [&](QDialog &dialog) {
        auto *h = qobject_cast<TMuhasebeHesapDialog *>(&dialog);
        if (!h)
            return int(QDialog::Rejected);
        modalVeEtkin(dialog);
        QComboBox *kutu = h->cbIndKDVTipi;
        kutu->setCurrentIndex(1);
        auto durum = [&](const char *adim) {
            QWidget *odak = QApplication::focusWidget();
            gorulen << u"%1: %2 %3 %4"_s.arg(QString::fromUtf8(adim), odak ? odak->objectName() : u"-"_s)
                           .arg(kutu->currentIndex())
                           .arg(kutu->view()->isVisible() ? u"açık"_s : u"kapalı"_s);
        };
        kutu->setFocus();
        tus(Qt::Key_Down);
        durum("aşağı");
        kutu->setFocus();
        tus(Qt::Key_Up);
        durum("yukarı");
        kutu->setFocus();
        tus(Qt::Key_Down, Qt::AltModifier);
        if (!QTest::qWaitFor([&] { return kutu->view()->isVisible(); }, 1000))
            gorulen << u"liste açılmadı"_s;
        tus(Qt::Key_Down);
        tus(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !kutu->view()->isVisible(); }, 1000))
            gorulen << u"liste kapanmadı"_s;
        durum("Alt+aşağı, aşağı, Enter");
        h->reject();
        return h->result();
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    const QStringList beklenen{u"aşağı: cbHesKDVTipi 1 kapalı"_s, u"yukarı: edKDVTevkifatOrani 1 kapalı"_s,
                               u"Alt+aşağı, aşağı, Enter: cbIndKDVTipi 2 kapalı"_s};
    EXPECT_EQ(gorulen, beklenen);
}

namespace {

// Typed as the keyboard does: a key press and release with its text.
void yaz(const QString &metin)
{
    for (const QChar c : metin) {
        QWidget *odak = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(odak, nullptr);
        QKeyEvent basma(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(odak, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(odak, &birakma);
    }
}

// One key event as the window system gives it, without the presses of its modifiers that QTest adds.
void gonder(QEvent::Type tur, int tus, Qt::KeyboardModifiers degistirici)
{
    QWidget *odak = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(odak, nullptr);
    QKeyEvent olay(tur, tus, degistirici);
    QCoreApplication::sendEvent(odak, &olay);
}

void altBasBirak()
{
    gonder(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    gonder(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
}

QString tusu(const TRibbonTusIpuclari &ip, const QString &baslik)
{
    for (const TRibbonTusIpuclari::TTusIpucu &i : ip.Ipuclari())
        if (i.Baslik == baslik)
            return i.Tus;
    return QString();
}

QStringList basliklar(const TRibbonTusIpuclari &ip)
{
    QStringList l;
    for (const TRibbonTusIpuclari::TTusIpucu &i : ip.Ipuclari())
        l << i.Baslik;
    return l;
}

} // namespace

// Alt pressed and let go alone puts a key over every tab; a tab's key opens it and puts keys over its commands,
// Esc goes back to the tabs, a module's key drops its menu down. Alt again, or Alt used with another key, shows none.
TEST_F(KlavyeProgrami, AltShowsKeyTipsThatOpenTabsAndRunCommands)
{
    // wide enough for every group to show open
    m().show();
    m().resize(2400, 800);
    m().activateWindow();
    QApplication::setActiveWindow(&m());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().width() == 2400; })) << m().width();
    QCoreApplication::sendPostedEvents();
    TRibbonTusIpuclari &ip = *ribbon().TusIpuclari();
    ASSERT_FALSE(ip.Gorunur());

    altBasBirak();
    ASSERT_TRUE(ip.Gorunur());
    const QStringList ilk = basliklar(ip);
    for (const char *b : {"DOSYA", "ANA MENÜ", "ARAÇLAR", "SIK KULLANILANLAR"}) {
        EXPECT_TRUE(ilk.contains(QString::fromUtf8(b))) << b << " " << ilk.join(u", "_s).toStdString();
    }
    QSet<QString> tuslar;
    for (const TRibbonTusIpuclari::TTusIpucu &i : ip.Ipuclari()) {
        EXPECT_FALSE(i.Tus.isEmpty());
        EXPECT_FALSE(tuslar.contains(i.Tus)) << i.Tus.toStdString();
        tuslar << i.Tus;
        ASSERT_TRUE(i.Etiket);
        EXPECT_TRUE(i.Etiket->isVisible());
        EXPECT_EQ(i.Etiket->text(), i.Tus);
    }

    yaz(tusu(ip, u"ARAÇLAR"_s));
    EXPECT_EQ(ribbon().AktifSekme(), u"tabAraclar"_s);
    EXPECT_TRUE(basliklar(ip).contains(u"Firma / Yıl Yedekle"_s)) << basliklar(ip).join(u", "_s).toStdString();
    EXPECT_FALSE(basliklar(ip).contains(u"ARAÇLAR"_s));

    tus(Qt::Key_Escape);
    EXPECT_TRUE(basliklar(ip).contains(u"ANA MENÜ"_s));
    yaz(tusu(ip, u"ANA MENÜ"_s));
    EXPECT_EQ(ribbon().AktifSekme(), u"tabMenu"_s);
    const QString muhasebe = tusu(ip, u"MUHASEBE"_s);
    ASSERT_FALSE(muhasebe.isEmpty()) << basliklar(ip).join(u", "_s).toStdString();
    EXPECT_FALSE(tusu(ip, u"Rapor Merkezi"_s).isEmpty());
    yaz(muhasebe);
    EXPECT_FALSE(ip.Gorunur());
    TRibbonModulDugmesi *modul = ribbon().ModulDugmesi(u"btnModul_Muhasebe"_s);
    ASSERT_NE(modul, nullptr);
    EXPECT_TRUE(modul->MenuAcik());
    modul->menu()->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }));

    // Alt twice, Alt and Esc, and Alt as a modifier of another key leave no tips
    altBasBirak();
    ASSERT_TRUE(ip.Gorunur());
    altBasBirak();
    EXPECT_FALSE(ip.Gorunur());
    altBasBirak();
    tus(Qt::Key_Escape);
    EXPECT_FALSE(ip.Gorunur());
    gonder(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    gonder(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
    gonder(QEvent::KeyRelease, Qt::Key_X, Qt::AltModifier);
    gonder(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(ip.Gorunur());
}

namespace {

bool Icinde(TRibbon &r, QWidget *w)
{
    return r.rect().contains(QRect(w->mapTo(&r, QPoint(0, 0)), w->size()));
}

// The command of a button is in reach: the button shows whole on the ribbon, or its group is collapsed into a
// button that shows whole and whose menu holds the command.
bool Erisilebilir(TRibbon &r, TRibbonGrubu *g, QToolButton *d)
{
    if (!g->Daraltilmis())
        return d->isVisibleTo(&r) && Icinde(r, d);
    QToolButton *dar = g->DaraltilmisDugme();
    if (!dar->isVisibleTo(&r) || !Icinde(r, dar))
        return false;
    Q_EMIT dar->menu()->aboutToShow();
    for (QAction *a : dar->menu()->actions()) {
        if (auto *modul = qobject_cast<TRibbonModulDugmesi *>(d); modul && a->menu() == modul->menu())
            return true;
        if (a == d->defaultAction())
            return true;
    }
    return false;
}

} // namespace

// At 1024 pixels the groups that do not fit collapse from the right into buttons with the group's commands in a
// menu: no command of any tab, "Rapor Merkezi" among them, goes out of the window; wide again, they open.
TEST_F(KlavyeProgrami, ANarrowWindowKeepsEveryRibbonCommandInReach)
{
    m().show();
    m().resize(1024, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().width() == 1024; })) << m().width();
    QCoreApplication::sendPostedEvents();
    bool raporMerkezi = false;
    for (const QString &sekme : ribbon().Sekmeler()) {
        if (!ribbon().SekmeGorunur(sekme))
            continue;
        ribbon().SekmeSec(sekme);
        QCoreApplication::sendPostedEvents();
        for (const QString &ad : ribbon().Gruplar(sekme)) {
            TRibbonGrubu *g = ribbon().Grup(ad);
            if (!g->isVisibleTo(&ribbon()))
                continue;
            for (QToolButton *d : g->Dugmeler()) {
                if (d->isHidden() && d->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    continue;
                EXPECT_TRUE(Erisilebilir(ribbon(), g, d)) << sekme.toStdString() << " / " << d->text().toStdString();
                raporMerkezi = raporMerkezi || d->text() == u"Rapor Merkezi"_s;
            }
        }
    }
    EXPECT_TRUE(raporMerkezi);
    ribbon().SekmeSec(u"tabMenu"_s);
    TRibbonGrubu *moduller = ribbon().Grup(u"grpModuller"_s);
    ASSERT_NE(moduller, nullptr);
    m().resize(2400, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m().width() == 2400; })) << m().width();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(moduller->Daraltilmis());
}

// The command menu of a module holds some sixty screens: it fits the screen it drops down on.
TEST_F(KlavyeProgrami, ALongCommandMenuFitsTheScreen)
{
    m().show();
    m().resize(1024, 768);
    ribbon().SekmeSec(u"tabMenu"_s);
    TRibbonModulDugmesi *modul = ribbon().ModulDugmesi(u"btnModul_Muhasebe"_s);
    ASSERT_NE(modul, nullptr);
    ASSERT_GT(modul->menu()->actions().size(), 40);
    modul->MenuyuAc();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modul->MenuAcik(); }));
    const QRect ekran = modul->menu()->screen()->availableGeometry();
    EXPECT_TRUE(ekran.contains(modul->menu()->geometry()));
    modul->menu()->hide();
}
