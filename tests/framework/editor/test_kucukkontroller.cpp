/*
 * Checks the small form controls and the register that ties property class names to editors. The
 * controls are driven by hand-made mouse and key events, and their callbacks write into a log or a
 * counter that is compared at the end. Just the focus test needs an active window. The last test
 * joins the register to a grid: a delegate makes the editor from the class name, loads the cell
 * into it, and writes the typed value back to the model.
 */
#include "EditorTestYardimci.h"
#include "framework/EditorKayitlari.h"
#include "framework/KucukKontroller.h"
#include "framework/VelnaForm.h"
#include "framework/vxHesapKodu.h"
#include "framework/vxTarih.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

// A click runs the button's own handler first and the form's action after it, which is why "tik"
// leads each list. Without a form, or with diYok, the handler runs alone.
TEST(KucukKontroller, DugmeDenetleyicininKomutunuCalistirir)
{
    struct TDurum
    {
        TvxDugmeIslem islem;
        bool denetleyici;
        QStringList beklenen;
    };
    // The second entry is the object name of the action that ran; diAyrintilar leads to the one
    // named Detaylar.
    const TDurum durumlar[] = {
        {diKaydet, false, {"tik"}},      {diKaydet, true, {"tik", "Kayit"}},
        {diYeni, true, {"tik", "Yeni"}}, {diAyrintilar, true, {"tik", "Detaylar"}},
        {diYok, true, {"tik"}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(int(d.islem));
        QWidget form;
        auto *kontrol = new TVelnaForm(&form);
        QStringList gunluk;
        // Each action logs its own name, so a button that started the wrong one would show up by
        // name. The pointer i is captured by value because it changes with each turn of the loop.
        for (TIslem *i : {kontrol->Islemler()->Kayit, kontrol->Islemler()->Yeni, kontrol->Islemler()->Detaylar})
            i->OnGerceklestir = [&gunluk, i] { gunluk << i->objectName(); };
        auto *dugme = new TvxDugme(&form);
        dugme->Islem = d.islem;
        if (d.denetleyici)
            dugme->VelnaForm = kontrol;
        dugme->OnClick = [&](QObject *gonderen) {
            EXPECT_EQ(gonderen, dugme);
            gunluk << QStringLiteral("tik");
        };
        dugme->click();
        EXPECT_EQ(gunluk, d.beklenen);
    }
}

namespace {

void Fare(QWidget *w, QEvent::Type tur, QPoint yer)
{
    // On a release the button is no longer among those held down, as Qt reports it for a real
    // mouse; it is still named as the button that caused the event.
    QMouseEvent olay(tur, yer, w->mapToGlobal(yer), Qt::LeftButton,
                     tur == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &olay);
}

void Tus(QWidget *w, QEvent::Type tur, int tus)
{
    // Of the keys, just the space bar carries text; Escape goes out with an empty one.
    QKeyEvent olay(tur, tus, Qt::NoModifier, tus == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(w, &olay);
}

} // namespace

TEST(KucukKontroller, IsaretBasipBirakinca)
{
    enum TAdim { FareBas, FareIcindeBirak, FareDisindaBirak, BoslukBas, BoslukBirak, Kacis };
    struct TDurum
    {
        const char *ad;
        QList<TAdim> adimlar;
        int degisim;
    };
    // A change takes a press and a matching release. Letting go outside the control, or pressing
    // Escape while the space bar is down, calls it off. A mouse click made while the space bar is
    // held counts once together with it, not twice.
    const TDurum durumlar[] = {
        {"tiklama", {FareBas, FareIcindeBirak}, 1},
        {"disarida birakma", {FareBas, FareDisindaBirak}, 0},
        {"bosluk", {BoslukBas, BoslukBirak}, 1},
        {"bosluk ve kacis", {BoslukBas, Kacis, BoslukBirak}, 0},
        {"bosluk basiliyken fare", {BoslukBas, FareBas, FareIcindeBirak, BoslukBirak}, 1},
        {"iki tiklama", {FareBas, FareIcindeBirak, FareBas, FareIcindeBirak}, 2},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TIsaret isaret;
        int degisim = 0;
        isaret.Degisti = [&](QObject *) { ++degisim; };
        for (TAdim a : d.adimlar) {
            switch (a) {
            case FareBas:
                Fare(&isaret, QEvent::MouseButtonPress, QPoint(5, 5));
                break;
            case FareIcindeBirak:
                Fare(&isaret, QEvent::MouseButtonRelease, QPoint(6, 6));
                break;
            case FareDisindaBirak:
                // x = -3 lies left of the control, so this release is outside it.
                Fare(&isaret, QEvent::MouseButtonRelease, QPoint(-3, 6));
                break;
            case BoslukBas:
                Tus(&isaret, QEvent::KeyPress, Qt::Key_Space);
                break;
            case BoslukBirak:
                Tus(&isaret, QEvent::KeyRelease, Qt::Key_Space);
                break;
            case Kacis:
                Tus(&isaret, QEvent::KeyPress, Qt::Key_Escape);
                break;
            }
        }
        EXPECT_EQ(degisim, d.degisim);
        // The mark starts off and each change flips it, so an odd count leaves it on: two clicks
        // bring it back to off.
        EXPECT_EQ(isaret.Isaret(), d.degisim % 2 == 1);
        // The pressed state must be gone after every sequence, the cancelled ones included.
        EXPECT_FALSE(isaret.Basili());
    }
}

TEST(KucukKontroller, IsaretOdagiVeAyarlari)
{
    QWidget form;
    auto *yerlesim = new QVBoxLayout(&form);
    auto *isaret = new TIsaret(&form);
    // Lets the control take the focus by Tab and by click, as an input field does.
    isaret->setFocusPolicy(Qt::StrongFocus);
    auto *sonraki = new QLineEdit(&form);
    yerlesim->addWidget(isaret);
    yerlesim->addWidget(sonraki);
    QStringList gunluk;
    isaret->OnEnter = [&](QObject *) { gunluk << QStringLiteral("gir"); };
    isaret->OnExit = [&](QObject *) { gunluk << QStringLiteral("cik"); };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct TDurum
    {
        QChar gecis;
        int tus;
        QString metin;
    };
    // GecisTusu is the character that moves on to the next field. Tab does so whatever is set
    // there, even when it is null; Return and "+" are tried here as the set character.
    const TDurum durumlar[] = {
        {QChar(u'\r'), Qt::Key_Return, QStringLiteral("\r")},
        {QChar(u'\r'), Qt::Key_Tab, QStringLiteral("\t")},
        {QChar(), Qt::Key_Tab, QStringLiteral("\t")},
        {QChar(u'+'), Qt::Key_Plus, QStringLiteral("+")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        isaret->GecisTusu = d.gecis;
        isaret->setFocus();
        // Cleared after setFocus, which may itself log "gir", so that just the leaving caused by
        // the key is left to compare.
        gunluk.clear();
        QKeyEvent olay(QEvent::KeyPress, d.tus, Qt::NoModifier, d.metin);
        QApplication::sendEvent(isaret, &olay);
        EXPECT_EQ(QApplication::focusWidget(), sonraki);
        EXPECT_EQ(gunluk, QStringList{QStringLiteral("cik")});
    }

    // The settings' colours, font and move-on key.
    TAyar ayar;
    ayar.Nesne_Font = QFont(QStringLiteral("Sans"), 13);
    ayar.Nesne_AktifFont = 0x0000FF;
    ayar.Nesne_ZeminRengi = 0xEEEEEE;
    ayar.Nesne_AktifZeminRengi = 0x00FFFF;
    ayar.Nesne_GecisTusu = QChar(u'*');
    isaret->setAyar(&ayar);
    EXPECT_EQ(isaret->font().pointSize(), 13);
    EXPECT_EQ(isaret->AktifYaziRengi(), TRenk(0x0000FF));
    EXPECT_EQ(isaret->ZeminRengi(), TRenk(0xEEEEEE));
    // The closed colour is expected to be the ground colour from the settings, 0xEEEEEE.
    EXPECT_EQ(isaret->KapaliRenk(), TRenk(0xEEEEEE));
    EXPECT_EQ(isaret->AktifZeminRengi(), TRenk(0x00FFFF));
    EXPECT_EQ(isaret->GecisTusu, QChar(u'*'));
    // Null is ignored: the settings given before stay in force.
    isaret->setAyar(nullptr);
    EXPECT_EQ(isaret->Ayar(), &ayar);

    // Too small to see: the default size at the first show.
    TIsaret kucuk;
    kucuk.resize(10, 5);
    kucuk.show();
    // 10 by 5 grows to 121 by 19 on showing, while the 200 by 30 below is left as it is. The sizes
    // are set first because the decision falls at the first show.
    EXPECT_EQ(kucuk.size(), QSize(121, 19));
    TIsaret genis;
    genis.resize(200, 30);
    genis.show();
    EXPECT_EQ(genis.size(), QSize(200, 30));
}

TEST(KucukKontroller, AltmetinOzellikleri)
{
    TAltmetin metin;
    TAyar ilk, ikinci;
    metin.setAyar(&ilk);
    metin.setAyar(nullptr);
    // Null does not remove the settings; another object, as below, does replace them.
    EXPECT_EQ(metin.Ayar(), &ilk);
    metin.setAyar(&ikinci);
    EXPECT_EQ(metin.Ayar(), &ikinci);

    struct TDurum
    {
        TTextLayout dikey;
        TAlignment yatay;
        Qt::Alignment qt;
    };
    const TDurum durumlar[] = {
        {tlTop, taLeftJustify, Qt::AlignTop | Qt::AlignLeft},
        {tlCenter, taCenter, Qt::AlignVCenter | Qt::AlignHCenter},
        {tlBottom, taRightJustify, Qt::AlignBottom | Qt::AlignRight},
    };
    for (const TDurum &d : durumlar) {
        metin.setLayout(d.dikey);
        metin.setAlignment(d.yatay);
        // Each setter changes its own half of the Qt alignment. The vertical part is set first, so
        // this fails if setAlignment overwrites it.
        EXPECT_EQ(metin.alignment(), d.qt);
        EXPECT_EQ(metin.Layout(), d.dikey);
        EXPECT_EQ(metin.Alignment(), d.yatay);
    }
    // With the accelerator off, "&" is a plain character. Qt's mnemonic texts write that as "&&",
    // so text() holds it doubled while Caption() gives back what was set.
    metin.setShowAccelChar(false);
    metin.setCaption(QStringLiteral("Kâr & Zarar"));
    EXPECT_EQ(metin.text(), QStringLiteral("Kâr && Zarar"));
    EXPECT_EQ(metin.Caption(), QStringLiteral("Kâr & Zarar"));

    TPencereBasligi baslik;
    EXPECT_EQ(baslik.size(), QSize(404, 76));
    EXPECT_EQ(baslik.vxLabel2->text(), QStringLiteral("Pencere açıklamasını yazınız"));
    // isHidden() is the right question here: the heading itself is not shown, so isVisible() would
    // be false for a child that nobody hid.
    EXPECT_TRUE(baslik.Image1->isHidden());
}

TEST(EditorKayitlari, OzellikSiniflariKayitli)
{
    struct TDurum
    {
        // The text of a record has two parts split by "|": a short name, by which it can be looked
        // up, and a hint.
        const char *sinif, *metin;
        TFiltreEditoruTuru filtre;
        // Null in a row skips the check that creates the editor.
        const char *editor;
    };
    const TDurum durumlar[] = {
        {"TvxDateEditProperties", "TarihGirisi|Sadece gün girişi ile ay ve yıl bölümünü otomatik tamamlar.", fetTarih,
         "TvxDateEdit"},
        {"TvxHesapKoduProperties", "HesapKodu|Hesap kodu girişi.", fetMetin, "TvxHesapKodu"},
        {"TvxFilterLookupProperties", "FilterLookup|Filtre özellikli LookupComboBox girişi.", fetLookupCombo, nullptr},
        {"TvxFilterHesapKoduProperties", "FilterHesapKodu|Filtre özellikli HesapKodu girişi.", fetLookupCombo, nullptr},
        {"TvxFilterKimlikNoProperties", "FilterKimlikNo|Filtre özellikli T.C./Vergi Kimlik No girişi.", fetLookupCombo,
         nullptr},
        {"TvxTelefonProperties", "Telefon|Telefon numarası girişi", fetMaske, "TvxTelefon"},
        {"TvxLookupGridProperties", "LookupGrid|Filtre özellikli Lookup Grid", fetLookupCombo, nullptr},
        {"TvxXmlLookupProperties", "XmlLookup|XML Document Bağlantılı Lookup", fetLookupCombo, nullptr},
    };
    const QList<TEditorKaydi> kayitlar = EditorKayitlari();
    // The loop uses the same index for both lists, so the sizes must agree before it starts.
    // Records are compared by position, which makes their order part of the test.
    ASSERT_EQ(kayitlar.size(), std::size(durumlar));
    for (int i = 0; i < kayitlar.size(); ++i) {
        const TDurum &d = durumlar[i];
        SCOPED_TRACE(d.sinif);
        const TEditorKaydi &k = kayitlar.at(i);
        EXPECT_EQ(k.OzellikSinifi, QString::fromUtf8(d.sinif));
        EXPECT_EQ(k.Metin, QString::fromUtf8(d.metin));
        EXPECT_EQ(k.FiltreEditoru, d.filtre);
        // Short name and class name must lead to the same record.
        EXPECT_EQ(EditorKaydiBul(k.Ad()), EditorKaydiBul(k.OzellikSinifi));
        if (d.editor) {
            std::unique_ptr<QWidget> editor(EditorOlustur(k.OzellikSinifi));
            ASSERT_NE(editor, nullptr);
            EXPECT_STREQ(editor->metaObject()->className(), d.editor);
            EXPECT_NE(vxEditoru(editor.get()), nullptr);
        }
    }
    EXPECT_EQ(EditorKaydiBul(QStringLiteral("TarihGirisi"))->Ipucu(),
              QStringLiteral("Sadece gün girişi ile ay ve yıl bölümünü otomatik tamamlar."));
    EXPECT_EQ(QString::fromLatin1(TvxDateEditProperties::EditorSinifi), QStringLiteral("TvxDateEdit"));
    // A factory for a class that has no record is refused, and the attempt must not add a record.
    EXPECT_FALSE(EditorFabrikasiAta(QStringLiteral("TYokProperties"), {}));
    EXPECT_EQ(EditorKaydiBul(QStringLiteral("TYokProperties")), nullptr);
}

TEST(EditorKayitlari, IzgaraSutunuKayitliEditorleDuzenlenir)
{
    // Completes the typed dates: "5" becomes 5 March 2019. The destructor puts the former period
    // back for the tests that follow.
    TCalismaDonemi donem(2019, 3);
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QDate(2019, 1, 2), Qt::EditRole);
    model.setData(model.index(0, 1), QStringLiteral("120 01"), Qt::EditRole);
    QWidget ebeveyn;
    struct TDurum
    {
        const char *sinif, *editor;
        int sutun;
        QString yazilan;
        QVariant sonuc;
    };
    // The rows share one model and run in order. "31.13" is no date, so the cell keeps the 5 March
    // that the first row wrote. In the last row " 5.a" is typed after "120 01": the full stop
    // turns into a blank and "a" into "A".
    const TDurum durumlar[] = {
        {"TvxDateEditProperties", "TvxDateEdit", 0, QStringLiteral("5"), QDate(2019, 3, 5)},
        {"TvxDateEditProperties", "TvxDateEdit", 0, QStringLiteral("31.13"), QDate(2019, 3, 5)},
        {"TvxHesapKoduProperties", "TvxHesapKodu", 1, QStringLiteral(" 5.a"), QStringLiteral("120 01 5 A")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        TvxEditorDelegesi delege(QString::fromLatin1(d.sinif));
        const QModelIndex hucre = model.index(0, d.sutun);
        // The editor is a child of ebeveyn but is deleted first, by the unique_ptr; Qt then takes
        // it off the parent's list, so it is not deleted twice.
        std::unique_ptr<QWidget> editor(delege.createEditor(&ebeveyn, QStyleOptionViewItem(), hucre));
        EXPECT_STREQ(editor->metaObject()->className(), d.editor);
        delege.setEditorData(editor.get(), hucre);
        auto *satir = static_cast<QLineEdit *>(editor.get());
        // The date is selected so that typing replaces it; in the code column the caret goes to
        // the end so that typing adds to it. Both must follow setEditorData, which fills in the
        // text.
        if (d.sutun == 0)
            satir->selectAll();
        else
            satir->end(false);
        Yaz(satir, d.yazilan);
        delege.setModelData(editor.get(), &model, hucre);
        EXPECT_EQ(model.data(hucre, Qt::EditRole), d.sonuc);
    }
}
