/*
 * Exercises the message box and the save notice by working their real widgets. Where a responder
 * is set, MesajKutusuGoster shows the form, hands it to that callback and takes its return value
 * as the answer; ModalDongu sets none and runs the true modal loop. The responder, the shared form
 * from MesajFormu() and the database message hook are global state, so what a test sets it also
 * clears. Button sets are bit masks: by the row names, 12 is evet and hayir, 2 is tamam alone, 284
 * is evet, hayir, iptal and tumu.
 */
#include "framework/MesajKutusu.h"
#include "database/Servisler.h"
#include "database/VeritabaniMesaj.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Clears the responder whatever the test's outcome.
struct TYanitlayiciKoruma
{
    // Callbacks in these tests capture locals by reference, so declare the guard after those
    // locals. Destruction runs in reverse order, and the responder is then gone before the
    // variables it points to.
    explicit TYanitlayiciKoruma(TMesajYanitlayici y) { MesajYanitlayiciAta(std::move(y)); }
    ~TYanitlayiciKoruma() { MesajYanitlayiciAta(nullptr); }
};

// The order matters: DugmeBaslikVeSonuclari looks up the expected captions by the same index. All
// eight together form the mask 0x1FE.
constexpr TMesajDugmesi kHepsi[] = {dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu};

} // namespace

// The focus rule, Enter on the focused button and the Escape rule, with the box really shown.
TEST(MesajKutusu, OdakEnterVeEscape)
{
    struct TDurum
    {
        const char *ad;
        TMesajDugmeleri dugmeler;
        TMesajDugmesi aktif;
        int tus;
        // Button that must hold the focus when the box opens, read before the key is sent.
        TMesajDugmesi odakli;
        TMesajDugmesi sonuc;
        // True where the key must leave the box open, with dgTanimsiz as the recorded answer.
        bool acikKalir;
    };
    // With dgTanimsiz as the active button the box picks the focus itself: hayir goes before evet,
    // iptal and tumu, while yardim gives way to gec and to tumu. Escape answers iptal if it is
    // there, otherwise hayir, otherwise a lone tamam. So 284 focuses hayir, yet Escape on it gives
    // iptal. An explicit active button overrides the choice, as dgEvet does for 12.
    const TDurum durumlar[] = {
        {"evet-hayir Enter: hayir odakli", 12, dgTanimsiz, Qt::Key_Return, dgHayir, dgHayir, false},
        {"tek tamam Escape", 2, dgTanimsiz, Qt::Key_Escape, dgTamam, dgTamam, false},
        {"evet-hayir Escape", 12, dgTanimsiz, Qt::Key_Escape, dgHayir, dgHayir, false},
        {"evet-hayir-iptal-tumu Escape", 284, dgTanimsiz, Qt::Key_Escape, dgHayir, dgIptal, false},
        {"tek evet Escape bir sey yapmaz", 4, dgTanimsiz, Qt::Key_Escape, dgEvet, dgTanimsiz, true},
        {"aktif evet", 12, dgEvet, Qt::Key_Return, dgEvet, dgEvet, false},
        {"tekrar-iptal: tekrar once", Dugmeler({dgTekrar, dgIptal}), dgTanimsiz, Qt::Key_Enter, dgTekrar, dgTekrar,
         false},
        {"yardim-atla: atla once", Dugmeler({dgYardim, dgGec}), dgTanimsiz, Qt::Key_Return, dgGec, dgGec, false},
        {"tamam-iptal Escape", Dugmeler({dgTamam, dgIptal}), dgTanimsiz, Qt::Key_Escape, dgTamam, dgIptal, false},
        {"tumu-yardim: tumu odakli", Dugmeler({dgTumu, dgYardim}), dgTanimsiz, Qt::Key_Return, dgTumu, dgTumu, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QWidget *odak = nullptr;
        bool acik = false;
        TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
            odak = form.focusWidget();
            QTest::keyClick(odak ? odak : &form, Qt::Key(d.tus));
            // Visibility has to be read inside the responder, because the box is hidden by the
            // time MesajKutusuGoster returns, even when the key gave no answer.
            acik = form.isVisible();
            return form.mfBasilanDugme;
        });
        const TMesajDugmesi sonuc =
            MesajKutusuGoster(QStringLiteral("Soru?"), QStringLiteral("Başlık"), mrSoru, d.dugmeler, d.aktif);
        // Comparing pointers works because a box that is not nested uses the shared form, so its
        // buttons still exist after the call.
        EXPECT_EQ(odak, MesajFormu()->Dugmesi(d.odakli));
        EXPECT_EQ(sonuc, d.sonuc);
        EXPECT_EQ(acik, d.acikKalir);
        EXPECT_FALSE(MesajFormu()->isVisible());
    }
}

// The real modal run: keys pressed on the box inside its own loop end it with the right answer.
TEST(MesajKutusu, ModalDongu)
{
    struct TDurum
    {
        TMesajDugmeleri dugmeler;
        int tus;
        TMesajDugmesi sonuc;
    };
    const TDurum durumlar[] = {{12, Qt::Key_Escape, dgHayir},
                               {12, Qt::Key_Return, dgHayir},
                               {2, Qt::Key_Return, dgTamam},
                               {284, Qt::Key_Escape, dgIptal}};
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.tus);
        bool modaldi = false;
        // Queued before the blocking call, so it fires once the box's own event loop runs.
        // Capturing by reference holds because MesajKutusuGoster does not return until that loop
        // ends.
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TMesajFormu_Sanal *>(QApplication::activeModalWidget());
            // Without this flag a call that answered without entering a modal loop could pass
            // unnoticed.
            modaldi = form != nullptr;
            if (form)
                QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key(d.tus));
        });
        // Never hang the suite: a box still open after two seconds is closed without an answer.
        QTimer emniyet;
        emniyet.setSingleShot(true);
        QObject::connect(&emniyet, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        // The timer belongs to one round and is destroyed with it, so a late timeout cannot close
        // the box of the next round.
        emniyet.start(2000);
        EXPECT_EQ(MesajKutusuGoster(QStringLiteral("m"), QStringLiteral("b"), mrSoru, d.dugmeler), d.sonuc);
        EXPECT_TRUE(modaldi);
        EXPECT_FALSE(MesajFormu()->isVisible());
    }
}

// Caption, message text, detail box, buttons and picture of one call, and the reset between calls.
TEST(MesajKutusu, GosterilenIcerik)
{
    struct TDurum
    {
        QVariant mesaj;
        QString baslik;
        TMesajResmi resim;
        TMesajDugmeleri dugmeler;
        QStringList detay;
        bool detayVar;
        QString beklenenMetin;
        QString beklenenBaslik;
    };
    // A caption equal to "dikkat" under Turkish case folding gets " !" added; "Dikkat !" gets no
    // second mark and "dikkatli" stays as it is. Numbers are written with a decimal comma, so 1.5
    // shows as "1,5", and an empty QVariant gives an empty text. The row with all eight buttons
    // and a detail box comes before rows with one button and none, so anything left over from the
    // previous call would show.
    const TDurum durumlar[] = {
        {QVariant(), "Dikkat", mrDikkat1, 2, {}, false, "", "Dikkat !"},
        {QVariant(42), "DİKKAT", mrHata, 12, {"a", "b", "c"}, true, "42", "DİKKAT !"},
        {QVariant(1.5), "Uyarı", mrTamam1, 284, {}, false, "1,5", "Uyarı"},
        {QVariant(QStringLiteral("Metin")), "dikkat", mrAg, 0x1FE, {"tek"}, true, "Metin", "dikkat !"},
        {QVariant(QStringLiteral("x")), "Dİkkat", mrSoru, 2, {}, false, "x", "Dİkkat !"},
        {QVariant(QStringLiteral("x")), "Dikkat !", mrSoru, 2, {}, false, "x", "Dikkat !"},
        {QVariant(QStringLiteral("x")), "dikkatli", mrSoru, 2, {}, false, "x", "dikkatli"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.baslik.toStdString());
        QString metin, baslik, detay;
        bool detayGorunur = false;
        TMesajDugmeleri gorunenler = 0;
        // Starting from false, this also proves that the responder ran in the row whose expected
        // picture is mrTamam1, the start value of resim.
        bool resimVar = false;
        TMesajResmi resim = mrTamam1;
        TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
            metin = form.Metin->text();
            baslik = form.windowTitle();
            detayGorunur = form.MesajKutusu->isVisible();
            detay = form.MesajKutusu->toPlainText();
            // Rebuilds the mask from the buttons really visible on the form, so it is compared
            // with the screen and not with a stored field.
            for (TMesajDugmesi b : kHepsi)
                if (form.Dugmesi(b)->isVisible())
                    gorunenler |= Dugmeler({b});
            resimVar = !form.Image1->pixmap().isNull();
            resim = form.mfResimler;
            return dgTanimsiz;
        });
        // A null detail pointer means no detail box; a list is shown with one entry per line, so
        // "a", "b", "c" must split back into the same three.
        MesajKutusuGoster(d.mesaj, d.baslik, d.resim, d.dugmeler, dgTanimsiz, d.detayVar ? &d.detay : nullptr);
        EXPECT_EQ(metin, d.beklenenMetin);
        EXPECT_EQ(baslik, d.beklenenBaslik);
        EXPECT_EQ(detayGorunur, d.detayVar);
        if (d.detayVar) {
            EXPECT_EQ(detay.split(u'\n'), d.detay);
        }
        EXPECT_EQ(gorunenler, d.dugmeler);
        EXPECT_TRUE(resimVar);
        EXPECT_EQ(resim, d.resim);
    }
}

// Button clicks answer their own result; the captions are the fixed ones.
TEST(MesajKutusu, DugmeBaslikVeSonuclari)
{
    // The ampersand marks the shortcut letter and is part of text(), so it has to be in the
    // expected string.
    const QStringList basliklar = {"&Tamam", "&Evet", "&Hayır", "&İptal", "&Yardım", "Tek&rar", "&Atla", "Tü&münü"};
    for (size_t i = 0; i < std::size(kHepsi); ++i) {
        const TMesajDugmesi b = kHepsi[i];
        TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
            EXPECT_EQ(form.Dugmesi(b)->text(), basliklar.at(qsizetype(i)));
            form.Dugmesi(b)->click();
            return form.mfBasilanDugme;
        });
        EXPECT_EQ(MesajKutusuGoster(QStringLiteral("m"), QStringLiteral("b"), mrSoru, 0x1FE), b);
    }
}

// One shared form, made again after destruction; a box asked under an open one gets its own form.
TEST(MesajKutusu, PaylasilanFormVeIcIceKutu)
{
    TMesajFormu_Sanal *ilk = MesajFormu();
    EXPECT_EQ(MesajFormu(), ilk);
    delete ilk;
    // The new pointer is not compared with the deleted one, since the allocator may hand out the
    // same address again.
    TMesajFormu_Sanal *yeni = MesajFormu();
    ASSERT_NE(yeni, nullptr);
    EXPECT_FALSE(yeni->isVisible());

    QStringList sira;
    // The responder is entered twice. The call for "dış" asks a second box, which re-enters this
    // callback with "iç" before the first call has answered, and the text tells the two apart.
    TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
        sira << form.Metin->text();
        if (form.Metin->text() == QStringLiteral("dış")) {
            EXPECT_EQ(&form, MesajFormu());
            const TMesajDugmesi ic = MesajKutusuGoster(QStringLiteral("iç"), QStringLiteral("HATA !"), mrHata, 2);
            EXPECT_EQ(ic, dgTamam);
            // The outer box still shows its own text.
            EXPECT_EQ(form.Metin->text(), QStringLiteral("dış"));
            form.Evet->click();
        } else {
            EXPECT_NE(&form, MesajFormu());
            form.Tamam->click();
        }
        return form.mfBasilanDugme;
    });
    EXPECT_EQ(MesajKutusuGoster(QStringLiteral("dış"), QStringLiteral("Soru"), mrSoru, 12), dgEvet);
    // The inner entry comes second because sira is filled on entry, before the nested call is
    // made.
    EXPECT_EQ(sira, QStringList({"dış", "iç"}));
    // Once the outer box has returned, the shared form must be free again, or the next box would
    // take it for an open one.
    EXPECT_FALSE(MesajFormu()->Kullaniliyor());
}

// The database layer's messages reach the box with the picture and buttons of their kind.
TEST(MesajKutusu, VeritabaniMesajlari)
{
    struct TDurum
    {
        TVtMesajTuru tur;
        TMesajResmi resim;
        TMesajDugmeleri dugmeler;
        TMesajDugmesi odakli;
        TMesajDugmesi basilan;
    };
    // The question row presses evet while hayir has the focus, so the answer must come from the
    // click and not from the default button.
    const TDurum durumlar[] = {
        {TVtMesajTuru::Soru, mrSoru, 12, dgHayir, dgEvet},
        {TVtMesajTuru::Hata, mrHata, 2, dgTamam, dgTamam},
        {TVtMesajTuru::Uyari, mrDikkat1, 2, dgTamam, dgTamam},
        {TVtMesajTuru::Bilgi, mrTamam1, 2, dgTamam, dgTamam},
    };
    // VeritabaniMesajiGoster reaches the box through this hook, which is global and therefore set
    // back to null after the loop.
    VeritabaniServisleri().VeritabaniMesajKancasi = VeritabaniMesajiniGoster;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(int(d.tur));
        // mrYildiz is the expected picture of no row, so a match shows that the responder ran.
        TMesajResmi resim = mrYildiz;
        TMesajDugmeleri dugmeler = 0;
        QWidget *odak = nullptr;
        QString baslik;
        TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
            resim = form.mfResimler;
            dugmeler = form.mfDugmeler;
            odak = form.focusWidget();
            baslik = form.windowTitle();
            form.Dugmesi(d.basilan)->click();
            return form.mfBasilanDugme;
        });
        EXPECT_EQ(VeritabaniMesajiGoster(QStringLiteral("m"), QStringLiteral("DİKKAT"), d.tur), int(d.basilan));
        EXPECT_EQ(resim, d.resim);
        EXPECT_EQ(dugmeler, d.dugmeler);
        EXPECT_EQ(odak, MesajFormu()->Dugmesi(d.odakli));
        EXPECT_EQ(baslik, QStringLiteral("DİKKAT !"));
    }
    VeritabaniServisleri().VeritabaniMesajKancasi = nullptr;
}

// Eleven distinct pictures of the promised size.
TEST(MesajKutusu, Resimler)
{
    QList<QImage> resimler;
    // Relies on the enumerators from mrTamam1 to mrHata following each other without gaps.
    for (int i = mrTamam1; i <= mrHata; ++i) {
        // Converted to QImage because its comparison looks at the pixels, which is what tells two
        // pictures apart.
        const QImage r = MesajResmi(TMesajResmi(i)).toImage();
        EXPECT_EQ(r.size(), QSize(64, 64));
        for (const QImage &onceki : resimler) {
            EXPECT_NE(r, onceki) << i;
        }
        resimler << r;
    }
}

// The notice closes by itself; its text after a closed showing is the closing text.
TEST(KayitTamam, KendiliginindenKapanir)
{
    // Deletes whatever form earlier code left, making one first if need be, so that the first
    // label text can be seen on a fresh instance.
    delete KayitTamamFormu();
    TKayitTamam_Sanal *form = KayitTamamFormu();
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Kayıt Tamamlandı"));

    form->Goster(60);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Kayıt Tamamlandı"));
    // Goster returns at once and the closing is done by a timer, so the wait has to process
    // events; a plain sleep would leave the notice open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 2000));
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Kayıt işlemi tamamlandı."));
    EXPECT_FALSE(form->Timer1->isActive());

    // MesajGoster with 0 waits 500 ms.
    QElapsedTimer sure;
    sure.start();
    form->MesajGoster(QStringLiteral("Fiş kaydedildi"), 0);
    EXPECT_EQ(form->Timer1->interval(), 500);
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Fiş kaydedildi"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 3000));
    // Qt's coarse timers may be off by five percent, so 500 ms can end at 475; the bound of 450
    // leaves room for that.
    EXPECT_GE(sure.elapsed(), 450);
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Kayıt işlemi tamamlandı."));

    form->Goster(30);
    // Goster does not set the text, so a second showing displays what the last closing left in the
    // label.
    EXPECT_EQ(form->cxLabel1->text(), QStringLiteral("Kayıt işlemi tamamlandı."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 2000));

    delete form;
    EXPECT_NE(KayitTamamFormu(), nullptr);
}
