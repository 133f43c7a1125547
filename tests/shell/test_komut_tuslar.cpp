#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "shell/Merkez.h"
#include "shell/Merkez_Tuslar.h"
#include "shell/Proje.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

class TTusEkraniTemel : public QWidget
{
    Q_OBJECT
public:
    explicit TTusEkraniTemel(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this))
    {
        alan = new QLineEdit(this);
        alan->setObjectName(QStringLiteral("alan"));
        bul = new QLineEdit(this);
        bul->setObjectName(QStringLiteral("aBul_GY"));
        auto *yerlesim = new QVBoxLayout(this);
        yerlesim->addWidget(alan);
        yerlesim->addWidget(bul);
        vf->FormOlustur();
    }
    TVelnaForm *vf;
    QLineEdit *alan;
    QLineEdit *bul;
};

// Two screens of classes of their own: the navigator finds an open screen by its class and descendants.
class TTusEkrani : public TTusEkraniTemel
{
    Q_OBJECT
public:
    using TTusEkraniTemel::TTusEkraniTemel;
};

class TTusEkrani2 : public TTusEkraniTemel
{
    Q_OBJECT
public:
    using TTusEkraniTemel::TTusEkraniTemel;
};

namespace {

QString Metin(const QKeySequence &k)
{
    return k.toString(QKeySequence::PortableText);
}

class TusTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool kayitli = false;
        if (!kayitli) {
            kayitli = true;
            FormSinifiKaydet(TTusEkrani::staticMetaObject, [](QWidget *s) -> QWidget * { return new TTusEkrani(s); });
            FormSinifiKaydet(TTusEkrani2::staticMetaObject, [](QWidget *s) -> QWidget * { return new TTusEkrani2(s); });
        }
        merkez = std::make_unique<TMerkez>();
        // No login screen: the tests stand for a logged-in session.
        merkez->OturumOnaylandi = true;
        g = merkez->Proje->VelnaProje1;
        eskiFormAc = g->OnFormAc;
        eskiIslemDugmeleri = g->OnIslemDugmeleri;
        g->OnFormAc = nullptr;
        g->OnIslemDugmeleri = nullptr;
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
        GirisTamamlandi = true;
    }

    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        GirisTamamlandi = false;
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TTusEkraniTemel *>(form))
                delete form;
        if (g) {
            g->OnFormAc = eskiFormAc;
            g->OnIslemDugmeleri = eskiIslemDugmeleri;
        }
        merkez.reset();
    }

    TTusEkraniTemel *Ac(const QString &ad)
    {
        EXPECT_TRUE(g->FormAc(ad, nullptr, false, nullptr, false));
        return qobject_cast<TTusEkraniTemel *>(g->AktifForm.data());
    }

    void PencereyiEtkinlestir(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    QString AktifEkran() const { return g->AktifForm ? g->AktifForm->objectName() : QString(); }

    std::unique_ptr<TMerkez> merkez;
    TVelnaProje *g = nullptr;
    TVelnaProje::TFormAcOlayi eskiFormAc;
    TVelnaProje::TIslemDugmeleriOlayi eskiIslemDugmeleri;
    QStringList mesajlar;
};

} // namespace

TEST_F(TusTesti, KeyMapAssignsTheKeysAndSharedKeys)
{
    const std::pair<const char *, const char *> beklenen[] = {
        {"actIslemler_Hazirla", "F1"},        {"actIslemler_Yeni", "Ctrl+F1"},
        {"actIslemler_Entegre", "Shift+F2"},  {"actIslemler_OnIzleme", "Alt+F4"},
        {"actIslemler_Bul", "F5, Ctrl+F5"},   {"actIslemler_Dosyalar", "Ctrl+Shift+F11"},
        {"actModul_PersonelSec", "Ctrl+F10"}, {"actModul_YazarKasaSec", "Ctrl+F10"},
        {"actOncekiFirmayaGec", "Ctrl+-"},    {"actSonrakiFirmayaGec", "Ctrl++"},
        {"actSonrakiPersoneleGec", "Ctrl++"}, {"actMenu", "Pause, F12"},
        {"actIslemler_SonrakiniBul", ""},
    };
    for (const auto &[ad, tuslar] : beklenen) {
        QAction *a = merkez->Aksiyon(QString::fromLatin1(ad));
        ASSERT_NE(a, nullptr) << ad;
        QStringList metinler;
        for (const QKeySequence &k : a->shortcuts())
            metinler << Metin(k);
        EXPECT_EQ(metinler.join(QStringLiteral(", ")), QString::fromLatin1(tuslar)) << ad;
    }
    EXPECT_EQ(Metin(TusMetnindenKisayol(QStringLiteral("PAUSE"))), QStringLiteral("Pause"));
    EXPECT_TRUE(TusMetnindenKisayol(QStringLiteral("Ctrl+Bilinmeyen")).isEmpty());
}

TEST_F(TusTesti, KeyStrokesMapToMenuKeysAndButtonOperations)
{
    struct Durum
    {
        int tus;
        Qt::KeyboardModifiers shift;
        TTus menu;
        TvxDugmeIslem dugme;
    };
    const Durum durumlar[] = {
        {Qt::Key_Escape, Qt::NoModifier, tuKapat, diKapat},
        {Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier, tuKapat, diKapat},
        {Qt::Key_F2, Qt::NoModifier, tuKayit, diKaydet},
        {Qt::Key_F11, Qt::ShiftModifier, tuOranlar, diTanimlar},
        {Qt::Key_F11, Qt::NoModifier, tuDetay, diAyrintilar},
        {Qt::Key_F9, Qt::NoModifier, tuHesapMakinesi, diYok},
        {Qt::Key_F5, Qt::NoModifier, tuBul, diBul},
        // Second keys and the prepare command's key are not compared.
        {Qt::Key_F5, Qt::ControlModifier, tuYok, diYok},
        {Qt::Key_F1, Qt::NoModifier, tuYok, diYok},
        {Qt::Key_F1, Qt::ControlModifier, tuYeni, diYeni},
        {Qt::Key_Pause, Qt::NoModifier, tuMenu, diYok},
        {Qt::Key_F10, Qt::ControlModifier, tuPersonelListesi, diYok},
        {Qt::Key_A, Qt::NoModifier, tuYok, diYok},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(Metin(TusKisayolu(d.tus, d.shift)).toStdString());
        EXPECT_EQ(TusToMenuTusu(*merkez, d.tus, d.shift), d.menu);
        EXPECT_EQ(TusToDugmeIslemi(*merkez, d.tus, d.shift), d.dugme);
    }

    // With only "new" offered, F1 belongs to it and maps to it.
    merkez->Aksiyon(QStringLiteral("actIslemler_Yeni"))->setShortcut(QKeySequence(Qt::Key_F1));
    merkez->Aksiyon(QStringLiteral("actIslemler_Hazirla"))->setShortcut(QKeySequence());
    EXPECT_EQ(TusToMenuTusu(*merkez, Qt::Key_F1, Qt::NoModifier), tuYeni);
    EXPECT_EQ(Metin(DugmeIslemiToShortCut(*merkez, diYeni)), QStringLiteral("F1"));
    EXPECT_TRUE(DugmeIslemiToShortCut(*merkez, diHazirla).isEmpty());
    merkez->GenelAyarlariUygula();

    const std::pair<TvxDugmeIslem, const char *> kisayollar[] = {
        {diYok, ""},          {diKapat, "Esc"},  {diTanimlar, "Shift+F11"},
        {diSonrakiniBul, ""}, {diHazirla, "F1"}, {diDovizKuru, "Alt+F9"},
    };
    for (const auto &[islem, metin] : kisayollar)
        EXPECT_EQ(Metin(DugmeIslemiToShortCut(*merkez, islem)), QString::fromLatin1(metin)) << int(islem);
}

TEST_F(TusTesti, EscGoesBackByTheChosenBehaviour)
{
    struct Durum
    {
        const char *ad;
        TESCDavranisSekli mod;
        bool odakli;
        bool duzenle;
        bool bulKutusu;
        bool dugme;
        bool geriDoner;
        bool ikinciEscGeriDoner;
    };
    const Durum durumlar[] = {
        {"normal with focus stays", escNormal, true, false, false, false, false, false},
        {"normal without focus goes back", escNormal, false, false, false, false, true, true},
        {"back mode with focus goes back", escOncekiEkranaDon, true, true, false, false, true, true},
        {"leave-then-back without a change goes back", escGerialveOncekiEkranaDon, true, false, false, false, true,
         true},
        {"leave-then-back with a change leaves the field first", escGerialveOncekiEkranaDon, true, true, false, false,
         false, true},
        {"find box is cleared only", escOncekiEkranaDon, true, false, true, false, false, false},
        {"button in normal mode stays", escNormal, true, false, false, true, false, false},
        {"button goes back while editing", escGerialveOncekiEkranaDon, true, true, false, true, true, true},
    };
    PencereyiEtkinlestir(merkez.get());
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        merkez->ESCDavranisSekli = d.mod;
        Ac(QStringLiteral("TusEkrani"));
        TTusEkraniTemel *ekran = Ac(QStringLiteral("TusEkrani2"));
        ASSERT_NE(ekran, nullptr);
        ekran->alan->clear();
        ekran->bul->setText(QStringLiteral("ara"));
        QLineEdit *odak = d.bulKutusu ? ekran->bul : ekran->alan;
        // Entering the field anew takes its entry value.
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        if (d.odakli) {
            odak->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), odak);
        }
        if (d.duzenle)
            QTest::keyClicks(odak, QStringLiteral("abc"));

        auto escBas = [&] {
            if (d.dugme)
                merkez->btnOncekiEkranClick();
            else
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : merkez.get(),
                                Qt::Key_Escape);
        };
        escBas();
        EXPECT_EQ(AktifEkran(), d.geriDoner ? QStringLiteral("TusEkrani") : QStringLiteral("TusEkrani2"));
        EXPECT_EQ(ekran->bul->text(), d.bulKutusu ? QString() : QStringLiteral("ara"));
        if (d.duzenle) {
            EXPECT_EQ(ekran->alan->text(), QStringLiteral("abc"));
        }
        if (!d.geriDoner) {
            escBas();
            EXPECT_EQ(AktifEkran(), d.ikinciEscGeriDoner ? QStringLiteral("TusEkrani") : QStringLiteral("TusEkrani2"));
        }
    }
}

TEST_F(TusTesti, EscDuringAnOperationIsSwallowed)
{
    PencereyiEtkinlestir(merkez.get());
    merkez->ESCDavranisSekli = escOncekiEkranaDon;
    Ac(QStringLiteral("TusEkrani"));
    TTusEkraniTemel *ekran = Ac(QStringLiteral("TusEkrani2"));
    ekran->alan->setFocus();
    QString islemde;
    ekran->vf->Islemler()->Hazirla->OnGerceklestir = [&] {
        QTest::keyClick(ekran->alan, Qt::Key_Escape);
        islemde = AktifEkran();
    };
    ekran->vf->Hazirla();
    EXPECT_EQ(islemde, QStringLiteral("TusEkrani2"));
    QTest::keyClick(ekran->alan, Qt::Key_Escape);
    EXPECT_EQ(AktifEkran(), QStringLiteral("TusEkrani"));
}

TEST_F(TusTesti, LetterCaseFollowsTheKeyboardSetting)
{
    QWidget pencere;
    // an editor of the program's with no letter case of its own, and a plain field
    auto *editor = new TvxTextEdit(&pencere);
    auto *duz = new QLineEdit(&pencere);
    auto *nm = new TvxTextEdit(&pencere);
    nm->setObjectName(QStringLiteral("edAdi_NM"));
    auto *parola = new QLineEdit(&pencere);
    parola->setEchoMode(QLineEdit::Password);
    auto *kucuk = new TvxTextEdit(&pencere);
    kucuk->KarakterTipi = ktKucuk;
    // fields bound to an e-mail address, a web address and a code
    auto *eposta = new TvxTextEdit(&pencere);
    eposta->Baglanti().AlanAdi = QStringLiteral("SMMM_EPOSTA");
    auto *web = new TvxTextEdit(&pencere);
    web->Baglanti().AlanAdi = QStringLiteral("WEB_ADRESI");
    auto *kod = new TvxTextEdit(&pencere);
    kod->Baglanti().AlanAdi = QStringLiteral("VERGI_DAIRESI_KODU");
    auto *yerlesim = new QVBoxLayout(&pencere);
    for (QWidget *w : std::initializer_list<QWidget *>{editor, duz, nm, parola, kucuk, eposta, web, kod})
        yerlesim->addWidget(w);
    PencereyiEtkinlestir(&pencere);

    struct Durum
    {
        int mod;
        QLineEdit *alan;
        const char *yazilan;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {1, editor, "ali veli", QStringLiteral("Ali Veli")},
        {1, editor, "a,b.c/d:e;f\\g", QStringLiteral("A,B.C/D:E;F\\G")},
        {1, nm, "ali veli", QStringLiteral("ali veli")},
        {1, kucuk, "ali veli", QStringLiteral("ali veli")},
        {1, duz, "sermaye konuldu", QStringLiteral("sermaye konuldu")},
        {2, duz, "ali veli", QStringLiteral("ALİ VELİ")},
        {2, editor, "ali veli", QStringLiteral("ALİ VELİ")},
        {2, parola, "i", QStringLiteral("i")},
        {0, editor, "ali", QStringLiteral("ali")},
        {1, eposta, "ayse.demir@ornek.com.tr", QStringLiteral("ayse.demir@ornek.com.tr")},
        {2, eposta, "ayse.demir@ornek.com.tr", QStringLiteral("ayse.demir@ornek.com.tr")},
        {1, web, "www.ornek.com.tr", QStringLiteral("www.ornek.com.tr")},
        {2, kod, "ab01", QStringLiteral("ab01")},
        // an address typed into a field of words keeps its letters once it shows itself
        {1, editor, "ali@ornek.com", QStringLiteral("Ali@ornek.com")},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.mod) + " " + d.alan->objectName().toStdString() + " " + d.yazilan);
        merkez->KlavyeHarfTipi = d.mod;
        d.alan->clear();
        d.alan->setFocus();
        QTest::keyClicks(d.alan, QString::fromUtf8(d.yazilan));
        EXPECT_EQ(d.alan->text(), d.beklenen);
    }
    merkez->KlavyeHarfTipi = 0;
}

TEST_F(TusTesti, OperatorInAMoneyFieldOpensTheCalculator)
{
    QWidget pencere;
    auto *para = new TvxCurrencyEdit(&pencere);
    (new QVBoxLayout(&pencere))->addWidget(para);
    PencereyiEtkinlestir(&pencere);
    QStringList cagrilar;
    merkez->Servisler.ParaAlaniHesapMakinesiKancasi = [&](QWidget *editor, const QString &metin) {
        EXPECT_EQ(editor, para);
        cagrilar << metin;
    };
    para->setFocus();

    para->setText(QStringLiteral("100"));
    para->end(false);
    QTest::keyClick(para, '+');
    para->selectAll();
    QTest::keyClick(para, '*');
    EXPECT_EQ(cagrilar, (QStringList{QStringLiteral("100+"), QStringLiteral("100*")}));
    EXPECT_EQ(para->text(), QStringLiteral("100"));

    // An empty field and a caret at the start keep the minus sign.
    cagrilar.clear();
    para->clear();
    QTest::keyClick(para, '-');
    EXPECT_TRUE(cagrilar.isEmpty());
    EXPECT_EQ(para->text(), QStringLiteral("-"));
    merkez->Servisler.ParaAlaniHesapMakinesiKancasi = nullptr;
}

TEST_F(TusTesti, ModalDialogKeysPressTheMatchingButtons)
{
    QDialog d;
    d.setWindowModality(Qt::ApplicationModal);
    auto *kaydet = new TvxDugme(&d);
    kaydet->Islem = diKaydet;
    auto *kapat = new QPushButton(&d);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    auto *menu = new QPushButton(&d);
    menu->setProperty(MenuDugmesiTusu, int(tuHesapMakinesi));
    auto *alan = new QLineEdit(&d);
    auto *yerlesim = new QVBoxLayout(&d);
    for (QWidget *w : std::initializer_list<QWidget *>{kaydet, kapat, menu, alan})
        yerlesim->addWidget(w);
    QStringList basilan;
    kaydet->OnClick = [&](QObject *) { basilan << QStringLiteral("kaydet"); };
    QObject::connect(kapat, &QPushButton::clicked, [&] { basilan << QStringLiteral("kapat"); });
    QObject::connect(menu, &QPushButton::clicked, [&] { basilan << QStringLiteral("menu"); });
    int hesapMakinesi = 0;
    merkez->Servisler.HesapMakinesiKancasi = [&] { ++hesapMakinesi; };
    PencereyiEtkinlestir(&d);
    ASSERT_EQ(QApplication::activeModalWidget(), &d);
    alan->setFocus();

    QTest::keyClick(alan, Qt::Key_F2);
    QTest::keyClick(alan, Qt::Key_F9);
    QTest::keyClick(alan, Qt::Key_Escape);
    EXPECT_EQ(basilan, (QStringList{QStringLiteral("kaydet"), QStringLiteral("menu"), QStringLiteral("kapat")}));
    EXPECT_EQ(hesapMakinesi, 1);
    // A disabled button is passed over.
    kaydet->setEnabled(false);
    QTest::keyClick(alan, Qt::Key_F2);
    EXPECT_EQ(basilan.size(), 3);
    merkez->Servisler.HesapMakinesiKancasi = nullptr;
}

TEST_F(TusTesti, SharedKeyRunsTheFirstCommandOfTheList)
{
    PencereyiEtkinlestir(merkez.get());
    int firma = 0, personel = 0;
    merkez->Servisler.SonrakiFirmayaGecKancasi = [&] { ++firma; };
    merkez->Servisler.SonrakiPersoneleGecKancasi = [&] { ++personel; };
    QTest::keyClick(merkez.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(firma, 1);
    EXPECT_EQ(personel, 0);
    merkez->Aksiyon(QStringLiteral("actSonrakiFirmayaGec"))->setEnabled(false);
    QTest::keyClick(merkez.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(firma, 1);
    EXPECT_EQ(personel, 1);
}

TEST(EkranGoruntusu, ProposedFileName)
{
    const std::tuple<QString, QString, QString> durumlar[] = {
        {QStringLiteral("KORDIVAN_Pelorin"), QStringLiteral("Fiş Girişi / Düzenleme"),
         QStringLiteral("KORDIVAN_Pelorin_Fis_Girisi___Duzenleme.jpg")},
        {QStringLiteral("KORDIVAN_Pelorin"), QString(), QStringLiteral("KORDIVAN_Pelorin.jpg")},
        {QStringLiteral("p"), QStringLiteral("ÇĞİÖŞÜçğıöşü 1"), QStringLiteral("p_CGIOSUcgiosu__.jpg")},
    };
    for (const auto &[program, baslik, beklenen] : durumlar)
        EXPECT_EQ(EkranGoruntusuDosyaAdi(program, baslik), beklenen);
}

#include "test_komut_tuslar.moc"
