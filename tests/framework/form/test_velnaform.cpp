// The form controller: names, command sets, form kind, context notices with their delivery and reactions, the
// unsaved-change watch and clearing the grids.
#include "framework/Islem.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Exercises the form controller on plain widgets and on a base form: a test sets handlers on its
// operations and events, sends a command or notice, and compares the logged order with the
// expected one. Notices sent to a hidden screen partly wait until it is shown, so many checks
// depend on when show() is called. Change detection compares the fields with a snapshot, which
// FormOlustur takes first and setDegistirildi(false) renews. The automatic preparation switch and
// the permission hook are global and have to be reset after use.
class VelnaFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->setWindowTitle(QStringLiteral("Fiş Listesi"));
        kontrol = new TVelnaForm(form.get());
    }
    void TearDown() override { OtomatikHazirlaAcik = false; }

    // Every event of the controller logs its name.
    void OlaylariKaydet()
    {
        TOlaylar *o = kontrol->Olaylar();
        // Builds one logging handler per event name. The name is held as a plain pointer, which is
        // fine for string literals because they live as long as the program.
        auto kaydet = [this](const char *ad) { return [this, ad] { gunluk << QLatin1String(ad); }; };
        o->OnFirmaDegisti = kaydet("Firma");
        o->OnDonemDegisti = kaydet("Donem");
        o->OnYilDegisti = kaydet("Yil");
        o->OnPersonelDegisti = kaydet("Personel");
        o->OnYazarKasaDegisti = kaydet("YazarKasa");
        o->OnSubeListesiDegisti = kaydet("SubeListesi");
        o->OnAyarlarDegisti = kaydet("Ayarlar");
        o->OnRaporSablonuDegisti = kaydet("RaporSablonu");
        o->OnRaporuHazirla = kaydet("RaporuHazirla");
        kontrol->OnShow = kaydet("OnShow");
    }

    std::unique_ptr<QWidget> form;
    // Tied to the widget in form: a test that replaces form must create a new controller as well.
    TVelnaForm *kontrol = nullptr;
    QStringList gunluk;
};

TEST_F(VelnaFormTest, AltNesnelerDenetleyicininAdiniTasir)
{
    // The default name is the class name without its T, plus a number. The three helper objects
    // derive theirs from it and follow a later rename.
    EXPECT_EQ(kontrol->objectName(), QStringLiteral("VelnaForm1"));
    EXPECT_EQ(kontrol->Islemler()->objectName(), QStringLiteral("VelnaForm1Islemler"));
    kontrol->setObjectName(QStringLiteral("FisKontrol"));
    EXPECT_EQ(kontrol->Islemler()->objectName(), QStringLiteral("FisKontrolIslemler"));
    EXPECT_EQ(kontrol->Olaylar()->objectName(), QStringLiteral("FisKontrolOlaylar"));
    EXPECT_EQ(kontrol->OlaylardaDegisiklikKontrolu()->objectName(), QStringLiteral("FisKontrolOlaylardaDegisiklik"));
    EXPECT_EQ(FormunVelnaFormu(form.get()), kontrol);
}

TEST_F(VelnaFormTest, BaslikVeKayitGunluguIslemCinsi)
{
    // Falls back to the current window title while no kind has been set. A value of blanks counts
    // as not set; a real value wins and no longer follows the title.
    EXPECT_EQ(kontrol->KayitGunluguIslemCinsi(), QStringLiteral("Fiş Listesi"));
    kontrol->setFormBasligi(QStringLiteral("Fiş Girişi"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fiş Girişi"));
    kontrol->setKayitGunluguIslemCinsi(QStringLiteral("   "));
    EXPECT_EQ(kontrol->KayitGunluguIslemCinsi(), QStringLiteral("Fiş Girişi"));
    kontrol->setKayitGunluguIslemCinsi(QStringLiteral("Muhasebe Fişi"));
    form->setWindowTitle(QStringLiteral("Başka"));
    EXPECT_EQ(kontrol->KayitGunluguIslemCinsi(), QStringLiteral("Muhasebe Fişi"));

    kontrol->setDefaultRaporSablonu(QStringLiteral("Fis.xml"));
    EXPECT_EQ(kontrol->RaporSablonu, QStringLiteral("Fis.xml"));

    auto *panel = new QWidget(form.get());
    // Showing the form first makes the panel visible with it, so the last check proves that
    // setOzelPanel hides the panel.
    form->show();
    kontrol->setOzelPanel(panel);
    EXPECT_EQ(kontrol->OzelPanel(), panel);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(VelnaFormTest, KullanilanVeGorunenKomutlar)
{
    // A command counts as used once its operation has a handler, be it for performing, for the
    // journal or for finishing. The visible set is the used set without the operations marked
    // AksiyonGizle, so hiding an unused command changes neither set.
    struct Satir
    {
        const char *ad;
        std::function<void(TIslemler *)> kur;
        TKullanilanKomutlar kullanilan;
        TKullanilanKomutlar gorunen;
    };
    const Satir satirlar[] = {
        {"hicbiri", [](TIslemler *) {}, {}, {}},
        {"yalniz kayit gerceklestirme", [](TIslemler *i) { i->Kayit->OnGerceklestir = [] {}; }, Komutlar({kkKayit}),
         Komutlar({kkKayit})},
        {"gizli kayit",
         [](TIslemler *i) {
             i->Kayit->OnGerceklestir = [] {};
             i->Kayit->AksiyonGizle = true;
         },
         Komutlar({kkKayit}),
         {}},
        {"yalniz gunluk isleyicisi ve doviz kuru",
         [](TIslemler *i) {
             i->Sil->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &) {};
             i->DovizKuru->OnSonlandir = [] {};
         },
         Komutlar({kkSil, kkDovizKuruAl}), Komutlar({kkSil, kkDovizKuruAl})},
        {"gizli ama kullanilmayan", [](TIslemler *i) { i->Yazdir->AksiyonGizle = true; }, {}, {}},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        QWidget ekran;
        // A fresh controller for each row keeps the handlers of one row out of the sets of the
        // next.
        auto *k = new TVelnaForm(&ekran);
        s.kur(k->Islemler());
        EXPECT_EQ(k->KullanilanKomutlar(), s.kullanilan);
        EXPECT_EQ(k->GorunenKomutlar(), s.gorunen);
    }
    kontrol->Islemler()->Bul->AksiyonGizle = true;
    EXPECT_TRUE(kontrol->KomutGizli(kkBul));
    EXPECT_FALSE(kontrol->KomutGizli(kkKayit));
    // An index outside the command range, at either end, is answered with false and must not reach
    // an operation.
    EXPECT_FALSE(kontrol->KomutGizli(KomutSayisi));
    EXPECT_FALSE(kontrol->KomutGizli(-1));
}

// A base form's own commands join the sets, except those a base form cannot offer, and its override runs before
// the operation.
class KomutluTemelForm : public TPelorinForm
{
public:
    using TPelorinForm::TPelorinForm;
    void Kayit() override { sira << QStringLiteral("temel Kayit"); }
    void Yeni() override { sira << QStringLiteral("temel Yeni"); }
    void FirmaDegisti() override
    {
        sira << QStringLiteral("temel Firma");
        // The base body is what fires the controller's event; without this call OnFirmaDegisti
        // would stay silent for such a form.
        TPelorinForm::FirmaDegisti();
    }
    QStringList sira;
};

TEST_F(VelnaFormTest, TemelFormKomutlariVeBildirimleri)
{
    QWidget alan;
    KomutluTemelForm temel(&alan);
    auto *k = new TVelnaForm(&temel);
    EXPECT_EQ(temel.FormKontrol(), k);
    // Four commands are listed but kkBaslat and kkSorgula drop out of both sets. The other two
    // count as used although no operation has a handler yet.
    temel.Komutlar = Komutlar({kkKayit, kkBaslat, kkOturumAc, kkSorgula});
    EXPECT_EQ(k->KullanilanKomutlar(), Komutlar({kkKayit, kkOturumAc}));
    EXPECT_EQ(k->GorunenKomutlar(), Komutlar({kkKayit, kkOturumAc}));

    k->Islemler()->Kayit->OnGerceklestir = [&] { temel.sira << QStringLiteral("islem Kayit"); };
    k->Islemler()->Yeni->OnGerceklestir = [&] { temel.sira << QStringLiteral("islem Yeni"); };
    // The override does not call its base body, so the second entry comes from the controller,
    // which runs the operation after the form's own method.
    k->Kayit();
    // Not listed: the override is not called.
    k->Yeni();
    EXPECT_EQ(temel.sira, (QStringList{"temel Kayit", "islem Kayit", "islem Yeni"}));

    // The base form's notice fires the controller's event itself, once.
    temel.sira.clear();
    k->Olaylar()->OnFirmaDegisti = [&] { temel.sira << QStringLiteral("olay Firma"); };
    // A firm notice waits while the screen is hidden, so both widgets have to be visible for the
    // event to arrive at once.
    alan.show();
    temel.show();
    k->FirmaDegisti();
    EXPECT_EQ(temel.sira, (QStringList{"temel Firma", "olay Firma"}));
}

TEST_F(VelnaFormTest, FormTipiPencereyiYenidenBicimlendirir)
{
    // The two pop-up kinds are expected to be centred over this window. Its centre is far from the
    // 0, 0 start position of the screens, so a screen that was not moved fails the check.
    QWidget anaForm;
    anaForm.setObjectName(QStringLiteral("AnaForm"));
    anaForm.setGeometry(100, 100, 800, 600);
    anaForm.show();

    struct Satir
    {
        // The flags in olmali must all be set and those in olmamali must all be clear; flags in
        // neither mask are not checked.
        TVelnaFormTipi tip;
        Qt::WindowFlags olmali;
        Qt::WindowFlags olmamali;
        bool ortalanir;
    };
    const Satir satirlar[] = {
        {tftUsteAcilanBanner, Qt::FramelessWindowHint | Qt::Dialog,
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, true},
        {tftUsteAcilanEkran, Qt::Dialog | Qt::WindowSystemMenuHint,
         Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, true},
        {tftCalismaEkrani, Qt::FramelessWindowHint, Qt::WindowMaximizeButtonHint, false},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(int(s.tip));
        QWidget ekran;
        ekran.resize(200, 100);
        ekran.move(0, 0);
        auto *k = new TVelnaForm(&ekran);
        // Set before show(), since Qt hides a widget whose window flags are changed.
        k->setFormTipi(s.tip);
        ekran.show();
        // Compared with the whole mask instead of testing for non-zero: Qt::Dialog contains the
        // bit of a plain window, so an ordinary window would pass the weaker test.
        EXPECT_EQ(ekran.windowFlags() & s.olmali, s.olmali);
        EXPECT_EQ(ekran.windowFlags() & s.olmamali, Qt::WindowFlags());
        EXPECT_TRUE(ekran.property("KeyPreview").toBool());
        if (s.ortalanir) {
            EXPECT_EQ(ekran.frameGeometry().center(), anaForm.frameGeometry().center());
        } else {
            EXPECT_EQ(ekran.pos(), QPoint(0, 0));
        }
    }
    // The normal kind leaves the window alone.
    const Qt::WindowFlags once = form->windowFlags();
    kontrol->setFormTipi(tftNormal);
    EXPECT_EQ(form->windowFlags(), once);
    // The normal kind does not write the property at all, so it is missing here and not merely
    // false.
    EXPECT_FALSE(form->property("KeyPreview").isValid());
}

TEST_F(VelnaFormTest, BildirimlerinTeslimi)
{
    // Each row sends its notices to a hidden form. gizliyken is what fires at once, gosterilince
    // what show() brings. Waiting notices behave as a set of marks, not as a queue: two firm
    // notices give one event, and the delivery order is fixed, so till before personnel still
    // arrives as personnel, then till. A waiting firm notice brings branch list, personnel and
    // till with it.
    struct Satir
    {
        const char *ad;
        QList<void (TVelnaForm::*)()> bildirimler;
        QStringList gizliyken;
        QStringList gosterilince;
    };
    const Satir satirlar[] = {
        {"firma bekler, sube personel kasa ile gelir",
         {&TVelnaForm::FirmaDegisti},
         {},
         {"Firma", "SubeListesi", "Personel", "YazarKasa", "OnShow"}},
        {"donem, yil, rapor bildirimleri hemen",
         {&TVelnaForm::DonemDegisti, &TVelnaForm::YilDegisti, &TVelnaForm::RaporSablonuDegisti,
          &TVelnaForm::RaporuHazirla},
         {"Donem", "Yil", "RaporSablonu", "RaporuHazirla"},
         {"OnShow"}},
        {"kasa sonra personel: gosterince personel once",
         {&TVelnaForm::YazarKasaDegisti, &TVelnaForm::PersonelDegisti},
         {},
         {"Personel", "YazarKasa", "OnShow"}},
        {"ayarlar ve sube listesi kaybolmaz",
         {&TVelnaForm::AyarlarDegisti, &TVelnaForm::SubeListesiDegisti},
         {},
         {"SubeListesi", "Ayarlar", "OnShow"}},
        {"iki firma bildirimi bir kez teslim",
         {&TVelnaForm::FirmaDegisti, &TVelnaForm::FirmaDegisti, &TVelnaForm::PersonelDegisti},
         {},
         {"Firma", "SubeListesi", "Personel", "YazarKasa", "OnShow"}},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        // A new form and controller for each row, so that no waiting notice is carried over from
        // the row before.
        form = std::make_unique<QWidget>();
        kontrol = new TVelnaForm(form.get());
        OlaylariKaydet();
        gunluk.clear();
        for (auto bildirim : s.bildirimler)
            (kontrol->*bildirim)();
        EXPECT_EQ(gunluk, s.gizliyken);
        gunluk.clear();
        form->show();
        // Read straight after show() without running the event loop, so the delivery has to happen
        // inside the call.
        EXPECT_EQ(gunluk, s.gosterilince);
        // Delivered once: hiding and showing again brings nothing more.
        gunluk.clear();
        form->hide();
        form->show();
        EXPECT_EQ(gunluk, QStringList{QStringLiteral("OnShow")});
        // Shown: every notice at once; the firm notice brings its three companions.
        gunluk.clear();
        // The firm notice logs four names and the settings notice one. Ayarlar is not among the
        // firm's companions, so it has to be sent separately.
        kontrol->FirmaDegisti();
        kontrol->AyarlarDegisti();
        EXPECT_EQ(gunluk, (QStringList{"Firma", "SubeListesi", "Personel", "YazarKasa", "Ayarlar"}));
    }

    // A form inside a hidden parent is not showing.
    QWidget ebeveyn;
    auto *ic = new QWidget(&ebeveyn);
    // The fixture's form is no longer needed; the rest works with k on the inner widget.
    form.reset();
    auto *k = new TVelnaForm(ic);
    int firma = 0;
    k->Olaylar()->OnFirmaDegisti = [&] { ++firma; };
    k->FirmaDegisti();
    EXPECT_EQ(firma, 0);
    // Showing the parent is enough: ic was not hidden explicitly, so Qt shows it too and the
    // waiting notice is delivered.
    ebeveyn.show();
    EXPECT_EQ(firma, 1);
}

TEST_F(VelnaFormTest, TepkilerVeOtomatikHazirla)
{
    struct Satir
    {
        const char *ad;
        bool acik;
        // The four switches stand for firm, period, personnel and till, in that order. When the
        // firm is chosen, its run also covers the others sent with it, so firm, personnel and till
        // give 1. Without the firm each chosen notice runs by itself, so personnel and till give
        // 2.
        TOtomatikHazirla secim;
        bool gorunur;
        int beklenenHazirla;
    };
    const Satir satirlar[] = {
        {"firma ve donem secili: firma ile bir kez", true, {true, true, false, false}, false, 1},
        {"yalniz donem: donem ile bir kez", true, {false, true, false, false}, false, 1},
        {"firma, personel, kasa: bir kez", true, {true, false, true, true}, true, 1},
        {"yalniz personel ve kasa: iki kez", true, {false, false, true, true}, true, 2},
        {"ana anahtar kapali", false, {true, true, true, true}, true, 0},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        QWidget ekran;
        auto *k = new TVelnaForm(&ekran);
        if (s.gorunur)
            ekran.show();
        // The global main switch comes before the choices of the screen: the last row chooses all
        // four and still expects no run.
        OtomatikHazirlaAcik = s.acik;
        k->OtomatikHazirla = s.secim;
        int hazirla = 0;
        k->Islemler()->Hazirla->OnGerceklestir = [&] { ++hazirla; };
        // What the main window sends on a firm change.
        k->FirmaDegisti();
        k->DonemDegisti();
        k->PersonelDegisti();
        k->YazarKasaDegisti();
        EXPECT_EQ(hazirla, s.beklenenHazirla);
    }

    // Reactions apply also while the screen is hidden.
    auto *alan = new QLineEdit(form.get());
    // Takes the first snapshot, against which the new text counts as a change.
    kontrol->FormOlustur();
    alan->setText(QStringLiteral("değişti"));
    ASSERT_TRUE(kontrol->Degistirildi());
    // This reaction ends the change state: the edited text is accepted as the new starting point
    // although the field keeps it.
    kontrol->OlaylardaDegisiklikKontrolu()->FirmaDegisti = todtDegisiklikBitti;
    kontrol->FirmaDegisti();
    EXPECT_FALSE(kontrol->Degistirildi());
    // The opposite reaction: no field is touched after the firm notice, so the screen counts as
    // changed through the reaction alone.
    kontrol->OlaylardaDegisiklikKontrolu()->YilDegisti = todtDegisti;
    kontrol->YilDegisti();
    EXPECT_TRUE(kontrol->Degistirildi());
}

TEST_F(VelnaFormTest, OlusturmaVeGosterme)
{
    auto *alan = new QLineEdit(form.get());
    int olusturma = 0;
    // Runs inside FormOlustur, once, even if FormOlustur is called again. A default value written
    // here differs from the snapshot already taken, so the screen starts out as changed.
    kontrol->OnCreate = [&] {
        ++olusturma;
        // The screen's own create code runs after the first snapshot.
        alan->setText(QStringLiteral("varsayılan"));
    };
    kontrol->FormOlustur();
    kontrol->FormOlustur();
    EXPECT_EQ(olusturma, 1);
    EXPECT_TRUE(kontrol->Degistirildi());

    // The screen's show handler sees the notices already delivered.
    QStringList sira;
    kontrol->Olaylar()->OnFirmaDegisti = [&] { sira << QStringLiteral("firma"); };
    kontrol->OnShow = [&] { sira << QStringLiteral("OnShow"); };
    kontrol->FirmaDegisti();
    form->show();
    EXPECT_EQ(sira, (QStringList{"firma", "OnShow"}));
}

TEST_F(VelnaFormTest, DegisiklikIzleme)
{
    auto *yerlesim = new QVBoxLayout(form.get());
    auto *satir = new QLineEdit(form.get());
    auto *kutu = new QCheckBox(form.get());
    auto *liste = new QComboBox(form.get());
    liste->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
    auto *sayac = new QSpinBox(form.get());
    auto *grup = new QGroupBox(form.get());
    auto *icSatir = new QLineEdit(grup);
    auto *not1 = new QTextEdit(form.get());
    auto *not2 = new QPlainTextEdit(grup);
    auto *istisna = new QTextEdit(form.get());
    auto *istisnaKap = new QGroupBox(form.get());
    auto *istisnaIcinde = new QLineEdit(istisnaKap);
    for (QWidget *w : std::initializer_list<QWidget *>{satir, kutu, liste, sayac, grup, not1, istisna, istisnaKap})
        yerlesim->addWidget(w);
    // Listing a container also excludes what is inside it, so istisnaIcinde needs no entry of its
    // own. The list is filled before FormOlustur so that the first snapshot already leaves these
    // fields out.
    kontrol->DegisiklikKontrolundeIstisnalar = {istisna, istisnaKap};
    kontrol->FormOlustur();
    ASSERT_FALSE(kontrol->Degistirildi());

    // Exactly 255 characters, so the letter added in the rows below is the 256th: inside the
    // compared text of a memo, just beyond that of a line.
    const QString uzun = QString(255, QLatin1Char('a'));
    struct Satir
    {
        const char *ad;
        std::function<void()> degistir;
        std::function<void()> geriAl;
        bool degisiklik;
    };
    const Satir satirlar[] = {
        {"satir", [&] { satir->setText(QStringLiteral("x")); }, [&] { satir->clear(); }, true},
        {"onay kutusu", [&] { kutu->setChecked(true); }, [&] { kutu->setChecked(false); }, true},
        {"liste", [&] { liste->setCurrentIndex(1); }, [&] { liste->setCurrentIndex(0); }, true},
        {"sayac", [&] { sayac->setValue(7); }, [&] { sayac->setValue(0); }, true},
        {"kap icindeki satir", [&] { icSatir->setText(QStringLiteral("y")); }, [&] { icSatir->clear(); }, true},
        {"not", [&] { not1->setPlainText(QStringLiteral("z")); }, [&] { not1->clear(); }, true},
        {"duz not", [&] { not2->setPlainText(QStringLiteral("z")); }, [&] { not2->clear(); }, true},
        // A memo counts in full, a line only up to its first 255 characters.
        {"uzun notun sonu", [&] { not1->setPlainText(uzun + QLatin1Char('b')); },
         [&] { not1->setPlainText(uzun + QLatin1Char('c')); }, true},
        {"uzun satirin sonu", [&] { satir->setText(uzun + QLatin1Char('b')); },
         [&] { satir->setText(uzun + QLatin1Char('c')); }, false},
        {"istisna", [&] { istisna->setPlainText(QStringLiteral("q")); }, [&] { istisna->clear(); }, false},
        {"istisnanin icindeki", [&] { istisnaIcinde->setText(QStringLiteral("q")); }, [&] { istisnaIcinde->clear(); },
         false},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        // Brings the field to its undone state before the snapshot. The two long-text rows need
        // this, because their undone text ends in c and is not empty; without it the snapshot
        // would hold whatever the previous row left behind.
        s.geriAl();
        kontrol->setDegistirildi(false);
        s.degistir();
        EXPECT_EQ(kontrol->Degistirildi(), s.degisiklik);
        // Compared with the snapshot, not the history: changing back leaves nothing changed.
        s.geriAl();
        // Starts a second round from a new snapshot of the undone state, so that changing and
        // undoing ends exactly where it began.
        kontrol->setDegistirildi(false);
        s.degistir();
        s.geriAl();
        EXPECT_FALSE(kontrol->Degistirildi());
    }
    // The flag wins over the snapshot until it is written false.
    kontrol->setDegistirildi(true);
    EXPECT_TRUE(kontrol->Degistirildi());
    kontrol->setDegistirildi(false);
    EXPECT_FALSE(kontrol->Degistirildi());
    // The form itself listed: nothing is watched.
    kontrol->DegisiklikKontrolundeIstisnalar.append(form.get());
    // Lowers the flag and renews the snapshot under the extended list, so the new text below is
    // the only possible difference.
    kontrol->setDegistirildi(false);
    satir->setText(QStringLiteral("yeni"));
    EXPECT_FALSE(kontrol->Degistirildi());
}

// A model that empties itself through an invokable method.
class BosaltilanModel : public QStringListModel
{
    Q_OBJECT
public:
    using QStringListModel::QStringListModel;
    // Q_INVOKABLE puts the method into the meta-object, so it can be called by name through a
    // plain model pointer. The class lives in a .cpp file, so its meta-object code comes from the
    // moc include at the end.
    Q_INVOKABLE void Bosalt() { setStringList({}); }
};

// A widget whose text cannot be read.
class OkunamayanAlan : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    using QWidget::QWidget;
    // Starts out false so that the first snapshot can be read; the test turns it on afterwards.
    bool bozuk = false;
    QString text() const
    {
        if (bozuk)
            throw std::runtime_error("okunamadı");
        return QStringLiteral("metin");
    }
};

TEST_F(VelnaFormTest, OkunamayanEkranDegismisSayilir)
{
    auto *alan = new OkunamayanAlan(form.get());
    kontrol->FormOlustur();
    EXPECT_FALSE(kontrol->Degistirildi());
    // From now on reading the text property throws. Degistirildi has to catch that and answer
    // true: a field that cannot be compared must not pass as unchanged.
    alan->bozuk = true;
    EXPECT_TRUE(kontrol->Degistirildi());
}

TEST_F(VelnaFormTest, KomutlarYetkiyeSorulur)
{
    QStringList calisan, sorulan;
    // The command is captured by value because the loop variable is gone when the handlers run;
    // the log is captured by reference and outlives them.
    for (TKullanilanKomut k : {kkKayit, kkSil, kkHazirla})
        kontrol->Islemler()->Islem(k)->OnGerceklestir = [&calisan, k] { calisan << QString::number(k); };
    // Refuses only kkSil, and records each question, so the test can tell a refused command from
    // one that was not asked about.
    FrameworkServisleri().KomutYetkisiVarMi = [&](TVelnaForm *f, TKullanilanKomut k) {
        EXPECT_EQ(f, kontrol);
        sorulan << QString::number(k);
        return k != kkSil;
    };
    kontrol->Kayit();
    kontrol->Sil();
    // Running a command by its number takes the same permission question as calling its method.
    kontrol->KomutCalistir(kkHazirla);
    // Without a hook every command is allowed, so the second Sil runs unasked: three questions,
    // and kkSil as the last command run. The reset is also needed because the lambda refers to
    // locals of this test and TearDown does not clear this hook.
    FrameworkServisleri().KomutYetkisiVarMi = nullptr;
    kontrol->Sil();
    EXPECT_EQ(sorulan, (QStringList{QString::number(kkKayit), QString::number(kkSil), QString::number(kkHazirla)}));
    EXPECT_EQ(calisan, (QStringList{QString::number(kkKayit), QString::number(kkHazirla), QString::number(kkSil)}));
}

TEST_F(VelnaFormTest, GridleriBosalt)
{
    auto *grup = new QGroupBox(form.get());
    // A standard item model has no Bosalt method but is emptied all the same. Its grid sits inside
    // a group box, so the search has to go into containers.
    auto *ogeler = new QStandardItemModel(3, 2, form.get());
    auto *grid1 = new QTableView(grup);
    grid1->setModel(ogeler);
    auto *kendi = new BosaltilanModel(QStringList{"a", "b"}, form.get());
    auto *grid2 = new QTableView(form.get());
    grid2->setModel(kendi);
    // A model without an emptying method is left alone: removing its rows could delete data.
    auto *yazan = new QStringListModel(QStringList{"a"}, form.get());
    auto *grid3 = new QTableView(form.get());
    grid3->setModel(yazan);
    // A nested screen's grid belongs to that screen.
    auto *icEkran = new QWidget(form.get());
    // The controller is what makes the inner widget a screen of its own; without it grid4 would
    // count as one of the outer screen's grids and lose its two rows.
    new TVelnaForm(icEkran);
    auto *icModel = new QStandardItemModel(2, 1, icEkran);
    auto *grid4 = new QTableView(icEkran);
    grid4->setModel(icModel);

    kontrol->GridleriBosalt();
    EXPECT_EQ(ogeler->rowCount(), 0);
    EXPECT_EQ(kendi->rowCount(), 0);
    EXPECT_EQ(yazan->rowCount(), 1);
    EXPECT_EQ(icModel->rowCount(), 2);
}

} // namespace

#include "test_velnaform.moc"
