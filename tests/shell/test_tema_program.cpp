// Themes and quick access in the real program: the main window as main() starts it, logged in as the
// administrator. The theme chosen on the settings screen (its ribbon command) repaints the window; typing into the
// quick-access box filters the list and Enter runs the command; text the list does not hold is searched on the
// web only with the search-page setting and after the user agrees, through the desktop's URL opener.
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "common/Servisler.h"
#include "firms/Ayarlar.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/NesneBalonu.h"
#include "rates/Doviz_MerkezBankasi.h"
#include "rates/ekran/Form_DovizKurlari.h"
#include "shell/HizliErisim.h"
#include "shell/Tema.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestSunucu.h"
#include "tests/support/TestYakalayicilari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Typed as the keyboard does, one key press with its text per character (QTest's own only knows ASCII keys).
void yaz(QWidget *w, const QString &metin)
{
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &birakma);
    }
}

QString renk(const QWidget *w, QPalette::ColorRole rol)
{
    return w->palette().color(QPalette::Active, rol).name().toUpper();
}

class TemaProgrami : public TGirisliProgramTesti
{
protected:
    // The central bank is a local server without rates, for the exchange-rate screen the tests open.
    static inline TTestSunucu *banka = nullptr;

    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        banka = new TTestSunucu;
        ASSERT_TRUE(banka->Baslat());
        if (!GirisTamamlandi)
            return;
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_TURU = 0 AND AYAR_KODU = '%1'"_s.arg(
            QLatin1String(kMerkezBankasiAdresiAyari)));
        calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2')"_s.arg(
            QLatin1String(kMerkezBankasiAdresiAyari), banka->Adres()));
    }

    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete banka;
        banka = nullptr;
    }

    // The administrator's personal setting; a null value removes the row.
    static void kullaniciAyari(const QString &kod, const QString &deger)
    {
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_TURU = 1 AND AYAR_KODU = '%1'"_s.arg(kod));
        if (!deger.isNull())
            calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, AYAR_KODU, AYAR_DEGERI) "
                     "VALUES (1, 'yönetici', '%1', '%2')"_s.arg(kod, deger));
    }

    // The settings screen from its ribbon command: the theme and ribbon style set and saved.
    static bool ayarlardanTemaSec(int tema, int stil, const QString &palet = QString())
    {
        QAction *komut = aksiyon("actAnaSayfa_Ayarlar");
        if (!komut || !komut->isEnabled())
            return false;
        bool kaydedildi = false;
        program->ModalCevabi = [&](QDialog &d) {
            auto *ekran = qobject_cast<TAyarlar_Sanal *>(&d);
            if (!ekran)
                return int(QDialog::Rejected);
            auto *temaKutusu = qobject_cast<QSpinBox *>(ekran->AyarEditoru(u"ayrTema"_s));
            auto *stilKutusu = qobject_cast<QComboBox *>(ekran->AyarEditoru(u"ayrTemaStil"_s));
            if (!temaKutusu || !stilKutusu)
                return int(QDialog::Rejected);
            temaKutusu->setValue(tema);
            stilKutusu->setCurrentIndex(stil);
            if (!palet.isNull()) {
                auto *paletKutusu = qobject_cast<QLineEdit *>(ekran->AyarEditoru(u"vgKisiselRenkDuzeni"_s));
                if (!paletKutusu)
                    return int(QDialog::Rejected);
                paletKutusu->setText(palet);
            }
            ekran->findChild<QPushButton *>(u"btnKaydet"_s)->click();
            kaydedildi = ekran->result() == QDialog::Accepted;
            return ekran->result();
        };
        m().AksiyonTetiklendi(komut);
        program->ModalCevabi = nullptr;
        return kaydedildi;
    }

    static THizliErisim &hizli()
    {
        THizliErisim *h = HizliErisim(m());
        EXPECT_NE(h, nullptr);
        return *h;
    }

    static QStringList listedekiler()
    {
        QStringList l;
        QAbstractItemModel *s = hizli().Suzgec();
        for (int i = 0; i < s->rowCount(); ++i)
            l << s->index(i, hsAd).data().toString();
        return l;
    }
};

} // namespace

// The login applied the user's theme: the default white skin with the blue accent.
TEST_F(TemaProgrami, TheLoginAppliesTheUsersTheme)
{
    EXPECT_EQ(m().TemaZeminRengi, TemaRenkleriniHesapla(0).ZeminRengi);
    EXPECT_NE(m().TemaZeminRengi, TMerkez::kTemaRengiYok);
    EXPECT_FALSE(m().fBezierTema);
    EXPECT_EQ(renk(&m(), QPalette::Highlight), u"#2B579A"_s);
    EXPECT_EQ(renk(m().lblFirmaBilgisi, QPalette::WindowText), u"#2B579A"_s);
}

// The theme and ribbon style saved on the settings screen repaint the window at once: the yellow accent with its
// black selection text, the context labels, the title panel, the 2013 style with its size grip.
TEST_F(TemaProgrami, TheThemeChosenInTheSettingsRepaintsTheWindow)
{
    ASSERT_TRUE(ayarlardanTemaSec(3, 2)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const TTemaRenkleri sari = TemaRenkleriniHesapla(3);
    EXPECT_EQ(renk(&m(), QPalette::Highlight), u"#EAA53E"_s);
    EXPECT_EQ(renk(&m(), QPalette::HighlightedText), u"#000000"_s);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).name().toUpper(), u"#EAA53E"_s);
    EXPECT_EQ(m().TemaZeminRengi, sari.ZeminRengi);
    EXPECT_EQ(m().TemaYazirengi, sari.YaziRengi);
    for (QLabel *l : {m().lblFirmaBilgisi, m().lblDonemAy, m().lblPersonel}) {
        EXPECT_EQ(renk(l, QPalette::WindowText), u"#EAA53E"_s) << l->objectName().toStdString();
    }
    EXPECT_EQ(renk(m().BaslikPaneli, QPalette::WindowText), RenkMetni(sari.BaslikRengi));
    EXPECT_EQ(renk(m().grpBaslikPaneli, QPalette::Window), RenkMetni(sari.BaslikPaneliZeminRengi));
    EXPECT_EQ(m().RibbonStili, TMerkez::rs2013);
    EXPECT_TRUE(m().dxRibbonStatusBar1->isSizeGripEnabled());
    EXPECT_EQ(GlobalVelnaProje->DegisecekHizliYardimRenkleri, sari.HizliYardimRenkleri);

    // the dark grey skin in the 2016 style
    ASSERT_TRUE(ayarlardanTemaSec(12, 0)) << mesajlar().toStdString();
    EXPECT_EQ(renk(&m(), QPalette::Window), RenkMetni(TemaRenkleriniHesapla(12).Kaplama.IcerikRengi));
    EXPECT_EQ(renk(&m(), QPalette::Highlight), u"#207245"_s);
    EXPECT_EQ(m().RibbonStili, TMerkez::rs2016);
    EXPECT_FALSE(m().dxRibbonStatusBar1->isSizeGripEnabled());

    ASSERT_TRUE(ayarlardanTemaSec(0, 0));
    EXPECT_EQ(renk(&m(), QPalette::Highlight), u"#2B579A"_s);
}

// The personal-palette theme paints with the palette named on the settings screen, from the shipped palette file.
TEST_F(TemaProgrami, ThePersonalPaletteThemeReadsTheShippedFile)
{
    QMap<QString, TTemaPaletiKaydi> paletler;
    QString hata;
    ASSERT_TRUE(RenkPaletleriniOku(RenkPaletiDosyasi(), paletler, hata)) << hata.toStdString();
    ASSERT_TRUE(paletler.contains(u"Gece"_s));
    const TTemaPaletiKaydi &gece = paletler[u"Gece"_s];
    ASSERT_TRUE(ayarlardanTemaSec(15, 0, u"Gece"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_TRUE(m().fBezierTema);
    EXPECT_EQ(TemaPaleti, gece);
    EXPECT_EQ(renk(&m(), QPalette::Window), RenkMetni(gece[tpPaint]));
    EXPECT_EQ(renk(&m(), QPalette::WindowText), RenkMetni(gece[tpBrush]));
    EXPECT_EQ(renk(&m(), QPalette::Highlight), RenkMetni(gece[tpAccentPaint]));
    EXPECT_EQ(m().TemaZeminRengi, gece[tpAccentPaint]);
    EXPECT_EQ(m().TemaYazirengi, gece[tpKeyBrush]);
    EXPECT_EQ(renk(m().lblFirmaBilgisi, QPalette::WindowText), RenkMetni(gece[tpBlue]));
    EXPECT_EQ(renk(m().grpBaslikPaneli, QPalette::Window), RenkMetni(gece[tpPaint]));

    ASSERT_TRUE(ayarlardanTemaSec(0, 0, u"Varsayılan"_s));
    EXPECT_FALSE(m().fBezierTema);
}

// A damaged palette file is told in Turkish when the theme is applied, and the window takes the default theme.
TEST_F(TemaProgrami, ADamagedPaletteFileGivesAMessageAndTheDefaultTheme)
{
    QTemporaryDir veri;
    ASSERT_TRUE(QDir(veri.path()).mkpath(u"Kaynaklar"_s));
    {
        QFile f(veri.filePath(u"Kaynaklar/RenkPaletleri.txt"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Default]\nAccent Brush = kirmizi\n");
    }
    const QString asil = ProgramVeriKlasoru();
    kullaniciAyari(u"ayrTema"_s, u"15"_s);
    ProgramVeriKlasoruAta(veri.path());
    TemayiUygula(m());
    ProgramVeriKlasoruAta(asil);
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().startsWith(u"Renk paleti dosyası bozuk"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().contains(u"satır 2"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().contains(u"Varsayılan tema kullanılıyor."_s));
    EXPECT_FALSE(m().fBezierTema);
    EXPECT_EQ(renk(&m(), QPalette::Highlight), u"#2B579A"_s);

    kullaniciAyari(u"ayrTema"_s, QString());
    program->mesajlar.clear();
    TemayiUygula(m());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// Typing into the quick-access box opens the list and filters it by the words typed; the arrow keys move in the
// list from the box and Enter runs the focused screen's command, closing the list. A blank box lists nothing.
TEST_F(TemaProgrami, TypingFiltersTheListAndEnterRunsTheCommand)
{
    THizliErisim &h = hizli();
    QLineEdit *kutu = h.AramaKutusu();
    ASSERT_NE(kutu, nullptr);
    h.Kapat();
    ASSERT_FALSE(h.Acik());
    EXPECT_TRUE(kutu->isVisibleTo(&m())) << "the box stands above the side panel";

    yaz(kutu, u"   "_s);
    EXPECT_TRUE(h.Acik());
    EXPECT_EQ(h.Suzgec()->rowCount(), 0);
    QStringList ekranlar;
    for (int i = 0; i < h.Model()->rowCount(); ++i)
        ekranlar << h.Model()->index(i, hsAd).data().toString();
    // without a firm the screens of the books are not open to anyone
    EXPECT_TRUE(ekranlar.contains(u"Döviz Kurları"_s)) << ekranlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(ekranlar.contains(u"Kullanıcı ve Yetki Yönetimi"_s)) << ekranlar.join(u" | "_s).toStdString();

    kutu->clear();
    yaz(kutu, u"döviz kur"_s);
    const QStringList kalan = listedekiler();
    ASSERT_FALSE(kalan.isEmpty());
    for (const QString &ad : kalan) {
        EXPECT_TRUE(ad.contains(u"döviz"_s, Qt::CaseInsensitive)) << ad.toStdString();
        EXPECT_TRUE(ad.contains(u"kur"_s, Qt::CaseInsensitive)) << ad.toStdString();
    }
    // the command of the exchange-rate screen among them, reached with the arrow keys from the box
    QTableView *liste = h.Liste();
    const auto seciliKod = [&] { return h.Suzgec()->index(liste->currentIndex().row(), hsKod).data().toString(); };
    ASSERT_TRUE(liste->currentIndex().isValid());
    for (int i = 0; i < h.Suzgec()->rowCount() && seciliKod() != u"DovizKurlari"_s; ++i)
        QTest::keyClick(kutu, Qt::Key_Down);
    ASSERT_EQ(seciliKod(), u"DovizKurlari"_s);
    EXPECT_EQ(kutu->text(), u"döviz kur"_s) << "the arrows move in the list, not in the box";

    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_NE(qobject_cast<TDovizKurlari *>(GlobalVelnaProje->AktifForm.data()), nullptr) << mesajlar().toStdString();
    EXPECT_FALSE(h.Acik());
    EXPECT_TRUE(kutu->text().isEmpty());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // Esc in the box the user types into leaves the list
    m().activateWindow();
    QApplication::setActiveWindow(&m());
    kutu->setFocus();
    yaz(kutu, u"kur"_s);
    ASSERT_TRUE(h.Acik());
    if (QApplication::focusWidget() == kutu) {
        QTest::keyClick(kutu, Qt::Key_Escape);
        EXPECT_FALSE(h.Acik());
    }

    // a command the rights hide lists no row
    QAction *doviz = aksiyon("actGenel_Doviz_Kurlari");
    ASSERT_NE(doviz, nullptr);
    doviz->setVisible(false);
    h.Ac();
    for (int i = 0; i < h.Model()->rowCount(); ++i) {
        EXPECT_NE(h.Model()->index(i, hsKod).data().toString(), u"DovizKurlari"_s);
    }
    doviz->setVisible(true);
    h.Kapat();
}

// Text the list does not hold is searched on the web only with the search-page setting and after the user agrees;
// the address carries the text encoded and goes to the desktop's URL opener that the program binds.
TEST_F(TemaProgrami, TheWebSearchNeedsTheSettingAndAConfirmation)
{
    EXPECT_TRUE(bool(OrtakServisler().DosyaAcmaKancasi));
    TAdresYakalayici kaydedici;
    QDesktopServices::setUrlHandler(u"https"_s, &kaydedici, "ac");
    QDesktopServices::setUrlHandler(u"http"_s, &kaydedici, "ac");
    THizliErisim &h = hizli();
    QLineEdit *kutu = h.AramaKutusu();
    h.Kapat();
    // typed without the focus, so the keyboard's letter-case setting leaves the letters as they are
    kutu->clearFocus();
    const auto ara = [&] {
        kutu->clear();
        yaz(kutu, u"zzqx yök"_s);
        EXPECT_EQ(h.Suzgec()->rowCount(), 0);
        QTest::keyClick(kutu, Qt::Key_Return);
    };

    // without the setting the user is told how to set it and nothing is opened
    kullaniciAyari(QLatin1String(kAramaSayfasiAyari), QString());
    ara();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"hızlı erişimde bulunamadı"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().contains(u"Ayarlar"_s));
    EXPECT_TRUE(kaydedici.Adresler.isEmpty());

    // with it the user is asked; no keeps the text on the machine
    kullaniciAyari(QLatin1String(kAramaSayfasiAyari), u"https://arama.example/ara"_s);
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    ara();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"İnternette aransın mı?"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().contains(u"arama.example"_s));
    EXPECT_TRUE(kaydedici.Adresler.isEmpty());

    // yes opens the page with the text encoded in its query fragment
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ara();
    ASSERT_EQ(kaydedici.Adresler.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(kaydedici.Adresler.first().toString(QUrl::FullyEncoded),
              u"https://arama.example/ara#q=zzqx%20y%C3%B6k"_s);

    // a setting that is no web address is refused with a message
    kullaniciAyari(QLatin1String(kAramaSayfasiAyari), u"file:///etc/passwd"_s);
    program->mesajlar.clear();
    ara();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"internet adresi"_s)) << mesajlar().toStdString();
    EXPECT_EQ(kaydedici.Adresler.size(), 1);

    // a blank box searches nothing
    program->mesajlar.clear();
    kutu->clear();
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_TRUE(program->mesajlar.isEmpty());

    kullaniciAyari(QLatin1String(kAramaSayfasiAyari), QString());
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QDesktopServices::unsetUrlHandler(u"http"_s);
    h.Kapat();
}

// The quick-help panel: the text cannot be changed; a click on a marked word raises the active screen's help link,
// whose hint shows in the control library's balloon.
TEST_F(TemaProgrami, AClickOnAMarkedHelpWordShowsTheScreensBalloon)
{
    QAction *doviz = aksiyon("actGenel_Doviz_Kurlari");
    ASSERT_NE(doviz, nullptr);
    m().AksiyonTetiklendi(doviz);
    TVelnaForm *form = GlobalVelnaProje->AktifVelnaForm;
    ASSERT_NE(form, nullptr) << mesajlar().toStdString();
    QString tiklanan;
    form->Olaylar()->OnIpucu = [&](const QString &baglanti) { tiklanan = baglanti; };
    TVelnaFormIpucu ipucu;
    ipucu.Baglanti = u"Firma Bilgileri"_s;
    ipucu.Baslik = u"Firma"_s;
    ipucu.Ipucu = {u"Firmanın bilgileri burada."_s};
    ipucu.Kontrol = m().lblFirmaBilgisi;
    form->Ipuclari << ipucu;

    QTextEdit *yardim = m().aHizliYardimVeIpucu;
    ASSERT_NE(yardim, nullptr);
    m().dockHizliYardim->show();
    yardim->setPlainText(u"Ayrıntılar için [Firma Bilgileri] ekranına bakınız."_s);
    yaz(yardim, u"xyz"_s);
    EXPECT_FALSE(yardim->toPlainText().contains(u"xyz"_s));

    QTextCursor imlec(yardim->document());
    imlec.setPosition(int(yardim->toPlainText().indexOf(u"Bilgileri"_s)) + 3);
    QTest::mouseClick(yardim->viewport(), Qt::LeftButton, {}, yardim->cursorRect(imlec).center());
    EXPECT_EQ(tiklanan, u"firma bilgileri"_s);
    QWidget *balon = SonIpucuBalonu();
    ASSERT_NE(balon, nullptr);
    EXPECT_STREQ(balon->metaObject()->className(), "TIpucuBalonu");
    balon->close();

    // a click outside the marked words raises nothing
    tiklanan.clear();
    imlec.setPosition(3);
    QTest::mouseClick(yardim->viewport(), Qt::LeftButton, {}, yardim->cursorRect(imlec).center());
    EXPECT_TRUE(tiklanan.isEmpty());
    form->Ipuclari.clear();
    form->Olaylar()->OnIpucu = nullptr;
    m().dockHizliYardim->hide();
}
