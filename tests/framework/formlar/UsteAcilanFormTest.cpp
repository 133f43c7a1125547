/*
 * Drives the base pop-up and its grid and tree pick forms through keys, clicks and modal runs, and
 * checks how they close, what they return, and how they search, number rows, animate their frame
 * and lay themselves out. TModalKoruma replaces the waiting for a user: it must exist before
 * Execute or ModalGoster is called, and its callback then acts on the open form. Most results are
 * read back from the form as Tag, Secilen, the current index or the hidden rows. The modal
 * answerer and the shortcut hook are shared between tests, so whoever sets one also clears it.
 */
#include "framework/UsteAcilanForm.h"

#include "framework/DegerYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Answers every modal run with what the test does to the form; cleared whatever the outcome.
struct TModalKoruma
{
    // The callback is copied into the answerer and stays callable until the guard dies. What it
    // captures by reference must live as long, so the guard is declared in a scope inside that of
    // the test's locals.
    explicit TModalKoruma(std::function<void(QDialog &)> yap)
    {
        ModalYanitlayiciAta([yap](QDialog &form) {
            yap(form);
            // The result left by the way the form was closed becomes the answer of the modal run,
            // as it would be with a real user.
            return form.result();
        });
    }
    // Sets the answerer to null and does not restore a former one, so two guards must not be
    // nested.
    ~TModalKoruma() { ModalYanitlayiciAta(nullptr); }
};

// Makes one row per list and one text item per entry. The model owns its items and sahip owns the
// model, so passing the form as sahip frees everything with it.
QStandardItemModel *ListeModeli(const QList<QStringList> &satirlar, QObject *sahip)
{
    auto *m = new QStandardItemModel(sahip);
    for (const QStringList &s : satirlar) {
        QList<QStandardItem *> h;
        for (const QString &d : s)
            h.append(new QStandardItem(d));
        m->appendRow(h);
    }
    return m;
}

// Double-clicks the first cell of a row with the full event sequence: press, release, double
// click, release. Positions are relative to the viewport, which therefore receives the events, and
// the row must already be laid out for visualRect to find it. A release reports no button as still
// held.
void ListeyeTikla(QAbstractItemView *liste, int satir)
{
    const QRect alan = liste->visualRect(liste->model()->index(satir, 0));
    const QPointF yer = alan.center();
    const QPointF ekran = liste->viewport()->mapToGlobal(yer);
    for (QEvent::Type tur : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                             QEvent::MouseButtonRelease}) {
        const bool basili = tur != QEvent::MouseButtonRelease;
        QMouseEvent olay(tur, yer, ekran, Qt::LeftButton, basili ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(liste->viewport(), &olay);
    }
}

} // namespace

// Every way of closing a pop-up form, on each kind: Save closes with Tag 1, Close with Tag 0, and Execute
// answers Tag = 1.
TEST(UsteAcilanForm, KapanmaYollari)
{
    enum TForm { Baz, Grid, Agac };
    struct TDurum
    {
        const char *ad;
        std::function<void(TUsteAcilanBazForm &)> yap;
        // Expected Tag after closing; -1 marks an action that must leave the form open.
        int tag;
        bool secimde; // only for the pick forms
    };
    // Null for the plain base form, which has no search box or list. The secimde flag keeps the
    // pick-only actions away from it, so they can use the pointer without a check.
    auto secim = [](TUsteAcilanBazForm &f) { return dynamic_cast<TUsteAcilanSecimTemeli *>(&f); };
    const TDurum durumlar[] = {
        {"Escape", [](TUsteAcilanBazForm &f) { QTest::keyClick(&f, Qt::Key_Escape); }, 0, false},
        {"kapat düğmesi", [](TUsteAcilanBazForm &f) { f.btnKapat->click(); }, 0, false},
        {"pencereyi kapatmak", [](TUsteAcilanBazForm &f) { f.close(); }, 0, false},
        {"tamam düğmesi", [](TUsteAcilanBazForm &f) { f.btnTamam->click(); }, 1, false},
        {"Enter başka yerde kapatmaz", [](TUsteAcilanBazForm &f) { QTest::keyClick(&f, Qt::Key_Return); }, -1, false},
        {"Escape arama kutusunda", [&](TUsteAcilanBazForm &f) { QTest::keyClick(secim(f)->aAra_GY, Qt::Key_Escape); },
         0, true},
        {"Enter arama kutusunda", [&](TUsteAcilanBazForm &f) { QTest::keyClick(secim(f)->aAra_GY, Qt::Key_Enter); }, 1,
         true},
        {"Enter listede", [&](TUsteAcilanBazForm &f) { QTest::keyClick(secim(f)->Liste(), Qt::Key_Return); }, 1, true},
        {"çift tık", [&](TUsteAcilanBazForm &f) { ListeyeTikla(secim(f)->Liste(), 1); }, 1, true},
    };
    for (TForm tur : {Baz, Grid, Agac}) {
        for (const TDurum &d : durumlar) {
            if (d.secimde && tur == Baz)
                continue;
            SCOPED_TRACE(testing::Message() << tur << " " << d.ad);
            std::unique_ptr<TUsteAcilanBazForm> form;
            if (tur == Baz) {
                form = std::make_unique<TUsteAcilanBazForm>();
            } else if (tur == Grid) {
                auto *f = new TUsteAcilanSecimFormu;
                f->grListe->setModel(ListeModeli({{"1", "Bir"}, {"2", "İki"}}, f));
                form.reset(f);
            } else {
                auto *f = new TUsteAcilanAgacSecimFormu;
                f->tvListe->setModel(ListeModeli({{"1", "Bir"}, {"2", "İki"}}, f));
                form.reset(f);
            }
            // Neither result uses 7, so a 0 or 1 found afterwards must have been written by the
            // closing itself.
            form->Tag = 7;
            bool acikKaldi = false;
            {
                TModalKoruma koruma([&](QDialog &) {
                    // Delivers the pending show and layout events first; the simulated click needs
                    // row positions.
                    QCoreApplication::processEvents();
                    d.yap(*form);
                    acikKaldi = form->isVisible();
                    // Still open: Escape ends the run.
                    if (acikKaldi)
                        QTest::keyClick(form.get(), Qt::Key_Escape);
                });
                // Pick forms go through Execute, which answers true only for Tag 1; the base form
                // is shown directly. In the stay-open case the extra Escape closes the form, hence
                // false here and Tag 0 below.
                if (auto *s = secim(*form))
                    EXPECT_EQ(s->Execute(), d.tag == 1);
                else
                    ModalGoster(form.get());
            }
            EXPECT_EQ(acikKaldi, d.tag < 0);
            EXPECT_EQ(form->Tag, d.tag < 0 ? 0 : d.tag);
            // Data bindings read the same result through the property system.
            EXPECT_EQ(form->property("Tag").toInt(), form->Tag);
            EXPECT_FALSE(form->isVisible());
        }
    }
}

// Secilen: Null without a focused row (an empty list chosen with Enter), names compared in Turkish upper case,
// the last entry of a name winning, an entry without a column giving Null.
TEST(UsteAcilanForm, Secilen)
{
    TUsteAcilanSecimFormu form;
    // Arguments are the name, the column and whether it is the code column; -1 registers a name
    // without a column.
    form.AlanEkle(QStringLiteral("ŞubeKodu"), 0, true);
    form.AlanEkle(QStringLiteral("FirmaAdı"), 1, false);
    form.AlanEkle(QStringLiteral("Boş"), -1, false);
    EXPECT_EQ(form.KodSutunu(), 0);

    auto *m = new QStandardItemModel(&form);
    form.grListe->setModel(m);
    {
        // Enter accepts the form even though the list is empty. Execute is true, yet there is no
        // current row, so the names asked below all give an invalid value.
        TModalKoruma koruma([&](QDialog &) { QTest::keyClick(form.aAra_GY, Qt::Key_Return); });
        EXPECT_TRUE(form.Execute());
    }
    for (const char *ad : {"ŞubeKodu", "FirmaAdı", "Boş", "yok"})
        EXPECT_FALSE(form.Secilen(QString::fromUtf8(ad)).isValid()) << ad;

    m->appendRow({new QStandardItem("MERKEZ"), new QStandardItem("Ağaç A.Ş.")});
    m->appendRow({new QStandardItem("ŞUBE1"), new QStandardItem()});
    form.grListe->setCurrentIndex(m->index(0, 0));
    struct TDurum
    {
        const char *ad;
        QVariant deger;
    };
    const TDurum durumlar[] = {
        {"şubekodu", QStringLiteral("MERKEZ")},
        {"ŞUBEKODU", QStringLiteral("MERKEZ")},
        {"FİRMAADI", QStringLiteral("Ağaç A.Ş.")},
        {"firmaadı", QStringLiteral("Ağaç A.Ş.")},
        {"FIRMAADI", QVariant()},
        {"boş", QVariant()},
        {"yok", QVariant()},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(form.Secilen(QString::fromUtf8(d.ad)), d.deger) << d.ad;

    // A null cell reads as an empty text; a later entry of the same name wins.
    form.grListe->setCurrentIndex(m->index(1, 0));
    // Told apart from a missing value: the column exists and the row is focused, so the result is
    // valid although its text is empty.
    const QVariant bos = form.Secilen(QStringLiteral("FirmaAdı"));
    EXPECT_TRUE(bos.isValid() && bos.toString().isEmpty());
    // Equals "FirmaAdı" in Turkish upper case but points to column 0, so the same name now returns
    // the code "ŞUBE1".
    form.AlanEkle(QStringLiteral("FİRMAADI"), 0, false);
    EXPECT_EQ(form.Secilen(QStringLiteral("firmaadı")), QVariant(QStringLiteral("ŞUBE1")));
    form.AlanlariTemizle();
    EXPECT_FALSE(form.Secilen(QStringLiteral("ŞubeKodu")).isValid());
}

TEST(UsteAcilanForm, GridAramasi)
{
    TUsteAcilanSecimFormu form;
    auto *m = ListeModeli(
        {{"120", "Alıcılar"}, {"100", "Kasa"}, {"12", "Kısa kod"}, {"320", "Satıcılar"}, {"600", "Yurt içi satışlar"}},
        &form);
    form.grListe->setModel(m);
    auto odak = [&] { return form.grListe->currentIndex().row(); };

    struct TDurum
    {
        const char *metin;
        int satir;
    };
    // The order of the cases matters: "xyz" expects row 4 only because the case before it left the
    // focus there. "satış içi" finds "Yurt içi satışlar" although the words stand in the other
    // order.
    const TDurum durumlar[] = {
        {"12", 0},        // without a code column the first start wins
        {"ka", 1},        // starts with
        {"satış içi", 4}, // every word
        {"xyz", 4},       // nothing found: the focus stays
        {"", 0},          // empty: the first record
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        form.aAra_GY->setText(QString::fromUtf8(d.metin));
        EXPECT_EQ(odak(), d.satir);
    }

    // Filtering: the hint row shows, the rows are filtered by the converted text, and Execute starts unfiltered
    // with the given text applied when the form shows.
    form.setAramaTipi(sfatFiltre);
    EXPECT_FALSE(form.lgAramaIpucu->isHidden());
    // Both "Satıcılar" and "Yurt içi satışlar" contain "satı"; the minus word removes the second,
    // which leaves row 3.
    form.aAra_GY->setText(QStringLiteral("+satı -yurt"));
    QList<int> gorunen;
    for (int r = 0; r < m->rowCount(); ++r)
        if (!form.grListe->isRowHidden(r))
            gorunen << r;
    EXPECT_EQ(gorunen, (QList<int>{3}));
    // Stays -1 if the modal callback never runs, which tells that failure apart from a run with no
    // hidden rows.
    int gizliAcilista = -1;
    {
        TModalKoruma koruma([&](QDialog &) {
            gizliAcilista = 0;
            for (int r = 0; r < m->rowCount(); ++r)
                gizliAcilista += form.grListe->isRowHidden(r);
            QTest::keyClick(form.aAra_GY, Qt::Key_Escape);
        });
        // The given text is already applied when the callback looks: only "Kasa" matches, so four
        // of five rows are hidden. Escape then makes Execute answer false, but the text stays in
        // the search box.
        EXPECT_FALSE(form.Execute(QStringLiteral("kasa")));
    }
    EXPECT_EQ(gizliAcilista, 4);
    EXPECT_EQ(form.aAra_GY->text(), QStringLiteral("kasa"));
    form.setAramaTipi(sfatBul);
    EXPECT_TRUE(form.lgAramaIpucu->isHidden());

    // Moving keys in the search editor move in the list; Up and Down stay out of the editor.
    form.aAra_GY->clear();
    GridBulFiltresiAta(form.grListe, QString());
    form.grListe->setCurrentIndex(m->index(1, 0));
    QTest::keyClick(form.aAra_GY, Qt::Key_Down);
    EXPECT_EQ(odak(), 2);
    QTest::keyClick(form.aAra_GY, Qt::Key_Up);
    EXPECT_EQ(odak(), 1);
    // An ordinary letter still reaches the editor, so only the moving keys are passed on to the
    // list.
    QTest::keyClicks(form.aAra_GY, QStringLiteral("k"));
    EXPECT_EQ(form.aAra_GY->text(), QStringLiteral("k"));
}

// The code column decides the equal search; a form without one searches by the start first.
TEST(UsteAcilanForm, KodSutunuIleEsitArama)
{
    struct TDurum
    {
        bool kodSutunu;
        int satir;
    };
    // Same rows and same text, only the code flag differs. With a code column the exact "12" in
    // row 2 wins; without one the search takes the first row that starts with the text, "120" in
    // row 0.
    for (const TDurum &d : {TDurum{true, 2}, TDurum{false, 0}}) {
        TUsteAcilanSecimFormu form;
        form.grListe->setModel(ListeModeli({{"120", "a"}, {"100", "b"}, {"12", "c"}}, &form));
        form.AlanEkle(QStringLiteral("KOD"), 0, d.kodSutunu);
        form.aAra_GY->setText(QStringLiteral("12"));
        EXPECT_EQ(form.grListe->currentIndex().row(), d.satir) << d.kodSutunu;
    }
}

TEST(UsteAcilanForm, AgacFiltresi)
{
    TUsteAcilanAgacSecimFormu form;
    auto *m = new QStandardItemModel(&form);
    auto dugum = [](const QString &kod, const QString &ad) {
        return QList<QStandardItem *>{new QStandardItem(kod), new QStandardItem(ad)};
    };
    // Three regions with cities below them, and one district under Ankara as a third level.
    // Children hang on the column 0 item, since only that column carries the tree.
    QList<QStandardItem *> ege = dugum("EGE", "Ege Bölgesi"), marmara = dugum("MAR", "Marmara"),
                           ic = dugum("İÇA", "İç Anadolu");
    ege[0]->appendRow(dugum("35", "İzmir"));
    ege[0]->appendRow(dugum("09", "Aydın"));
    marmara[0]->appendRow(dugum("16", "Bursa"));
    ic[0]->appendRow(dugum("06", "Ankara"));
    ic[0]->child(0)->appendRow(dugum("0601", "Çankaya"));
    m->appendRow(ege);
    m->appendRow(marmara);
    m->appendRow(ic);
    form.tvListe->setModel(m);
    form.tvListe->expandAll();
    form.setAramaTipi(sfatFiltre);

    // Lists the codes of the visible nodes from top to bottom. A hidden node is skipped together
    // with everything below it, because its children cannot be seen either. The walker is a
    // std::function so that it can call itself.
    auto gorunenler = [&] {
        QStringList l;
        std::function<void(const QModelIndex &)> gez = [&](const QModelIndex &ust) {
            for (int r = 0; r < m->rowCount(ust); ++r) {
                if (form.tvListe->isRowHidden(r, ust))
                    continue;
                const QModelIndex d = m->index(r, 0, ust);
                l << d.data().toString();
                gez(d);
            }
        };
        gez(QModelIndex());
        return l;
    };
    struct TDurum
    {
        const char *metin;
        QStringList gorunen;
        const char *odak;
    };
    // A match at any level keeps its whole top-level branch: "izmir" also leaves "09" visible, and
    // "ÇANKAYA" keeps both nodes above it. The focus goes to the first visible branch. With no
    // match all is hidden and the focus stays where the previous case put it, on "MAR", so the
    // cases must run in this order.
    const TDurum durumlar[] = {
        {"izmir", {"EGE", "35", "09"}, "EGE"},
        {"ÇANKAYA", {"İÇA", "06", "0601"}, "İÇA"},
        {"ankara", {"İÇA", "06", "0601"}, "İÇA"},
        {"marmara", {"MAR", "16"}, "MAR"},
        {"yok", {}, "MAR"},
        {"", {"EGE", "35", "09", "MAR", "16", "İÇA", "06", "0601"}, "EGE"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        form.aAra_GY->setText(QString::fromUtf8(d.metin));
        EXPECT_EQ(gorunenler(), d.gorunen);
        // Compared in column 0, whichever column the current index is in.
        EXPECT_EQ(form.tvListe->currentIndex().siblingAtColumn(0).data().toString(), QString::fromUtf8(d.odak));
    }

    // Searching without filtering changes nothing, except that an empty text focuses the first visible node.
    form.setAramaTipi(sfatBul);
    form.tvListe->setCurrentIndex(m->index(1, 0));
    form.aAra_GY->setText(QStringLiteral("izmir"));
    EXPECT_EQ(form.tvListe->currentIndex(), m->index(1, 0));
    form.aAra_GY->clear();
    EXPECT_EQ(form.tvListe->currentIndex(), m->index(0, 0));

    form.AlanEkle(QStringLiteral("Ad"), 1, false);
    // Focuses a node below the top level, to show that the value is read from the row under its
    // own parent and not from the top-level row of the same number.
    form.tvListe->setCurrentIndex(m->index(0, 0, m->index(0, 0)));
    EXPECT_EQ(form.Secilen(QStringLiteral("AD")), QVariant(QStringLiteral("İzmir")));
}

TEST(UsteAcilanForm, SiraNoSutunu)
{
    TUsteAcilanSecimFormu form;
    auto *m = ListeModeli({{"", "a"}, {"", "b"}, {"", "c"}}, &form);
    form.grListe->setModel(m);
    form.setSiraNoSutunu(0);
    EXPECT_EQ(form.SiraNoSutunu(), 0);
    // A hidden row takes no number, so the third row is drawn as "2.".
    form.grListe->setRowHidden(1, true);
    auto metin = [&](QAbstractItemView *v, const QModelIndex &i) {
        QStyleOptionViewItem secenek;
        secenek.initFrom(v);
        QAbstractItemDelegate *t = v->itemDelegateForIndex(i);
        // The text a delegate draws: through its size hint path the option is filled the same way.
        // (the protected member through a member pointer: the delegate is no TAcik, so a cast to one is undefined)
        struct TAcik : QStyledItemDelegate
        {
            static auto Baslat() { return &TAcik::initStyleOption; }
        };
        (static_cast<QStyledItemDelegate *>(t)->*TAcik::Baslat())(&secenek, i);
        return secenek.text;
    };
    EXPECT_EQ(metin(form.grListe, m->index(0, 0)), QStringLiteral("1."));
    EXPECT_EQ(metin(form.grListe, m->index(2, 0)), QStringLiteral("2."));

    TUsteAcilanAgacSecimFormu agac;
    auto *am = new QStandardItemModel(&agac);
    am->appendRow(new QStandardItem("A"));
    am->item(0)->appendRow(new QStandardItem("A1"));
    am->appendRow(new QStandardItem("B"));
    agac.tvListe->setModel(am);
    agac.setSiraNoSutunu(0);
    agac.tvListe->expandAll();
    // B is the second top-level node, but A1 is visible above it, so it is number 3; once the tree
    // is collapsed it becomes 2.
    EXPECT_EQ(metin(agac.tvListe, am->index(2 - 1, 0)), QStringLiteral("3."));
    agac.tvListe->collapseAll();
    EXPECT_EQ(metin(agac.tvListe, am->index(1, 0)), QStringLiteral("2."));
}

// The frame pulses while the form is active: up by 2 to 100, down by 4 to 0, and stops when it is not.
TEST(UsteAcilanForm, Cerceve)
{
    TUsteAcilanBazForm form;
    // Starts with the value before the first step, so 80 steps give 81 entries.
    QList<int> dizi{form.CerceveParlakligi()};
    for (int i = 0; i < 80; ++i) {
        form.CerceveAdimi();
        dizi << form.CerceveParlakligi();
    }
    // The rise from 0 to 100 gives 51 values and the fall from 96 to 0 gives 25; the last loop
    // fills the remaining five, 2 to 10, which shows that the pulse starts over.
    QList<int> beklenen;
    for (int b = 0; b <= 100; b += 2)
        beklenen << b;
    for (int b = 96; b >= 0; b -= 4)
        beklenen << b;
    for (int b = 2; beklenen.size() < dizi.size(); b += 2)
        beklenen << b;
    EXPECT_EQ(dizi, beklenen);

    // The colour at 0 is pure red halved; at 100 the darkened content colour halved.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.CerceveTimer()->isActive());
    // The steps above left the brightness at 10; becoming active starts the pulse from 0 again.
    EXPECT_EQ(form.CerceveParlakligi(), 0);
    EXPECT_EQ(form.CerceveRengi(), TRenk(0x00000080));
    // Fifty steps of 2 reach the peak of 100. No events are processed between them, so the form's
    // own timer cannot add a step.
    for (int i = 0; i < 50; ++i)
        form.CerceveAdimi();
    const TRenk icerik = RenkTonuDegistir(RenkRGB(0xFF000005), -52, false);
    EXPECT_EQ(form.CerceveRengi(), IkiRengiOranlaKaristir(icerik, 0x000000FF, 100, 0));
    // Activating another window takes the activity away from the form, which must stop the timer
    // and drop the brightness from 100 to 0.
    QWidget baska;
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
    EXPECT_FALSE(form.CerceveTimer()->isActive());
    EXPECT_EQ(form.CerceveParlakligi(), 0);
    form.hide();
}

TEST(UsteAcilanForm, YerlesimVeDugmeIpuclari)
{
    // Only save and delete get a shortcut; other operations receive an empty sequence, which must
    // leave the tooltip as it is.
    FrameworkServisleri().DugmeIslemiKisayolu = [](TvxDugmeIslem islem) {
        return islem == diKaydet ? QKeySequence(QStringLiteral("Ctrl+S"))
               : islem == diSil  ? QKeySequence(QStringLiteral("F8"))
                                 : QKeySequence();
    };
    TUsteAcilanBazForm form;
    form.setWindowTitle(QStringLiteral("FİRMA SEÇİMİ"));
    // The content's minimum size gives the layout a known lower bound, so the form must grow to
    // hold it.
    auto *icerik = new QWidget;
    icerik->setMinimumSize(400, 200);
    form.dxAnaLayoutGroup_Root->addWidget(icerik);
    struct TDugme
    {
        TvxDugmeIslem islem;
        const char *metin, *ipucu, *sonuc;
    };
    // The shortcut is added in brackets, but not a second time if the tooltip already ends with
    // it. An empty or blank tooltip takes the caption first, giving "Sil (F8)". Without a shortcut
    // nothing is filled in, so "Yeni" keeps its empty tooltip.
    const TDugme dugmeler[] = {
        {diKaydet, "Kaydet", "Kaydet", "Kaydet (Ctrl+S)"},
        {diKaydet, "Kaydet", "Kaydet (Ctrl+S)", "Kaydet (Ctrl+S)"},
        {diSil, "Sil", "", "Sil (F8)"},
        {diSil, "Sil", "  ", "Sil (F8)"},
        {diYeni, "Yeni", "", ""},
        {diYok, "Hiç", "Bir ipucu", "Bir ipucu"},
    };
    QList<TvxDugme *> d;
    for (const TDugme &t : dugmeler) {
        auto *b = new TvxDugme(&form);
        b->Islem = t.islem;
        b->setText(QString::fromUtf8(t.metin));
        b->setToolTip(QString::fromUtf8(t.ipucu));
        b->resize(80, 24);
        d << b;
    }
    form.show();
    // Grows the form by one pixel and shrinks it back, so it is laid out again with the buttons
    // present and ends at its former size.
    form.resize(form.width() + 1, form.height());
    form.resize(form.width() - 1, form.height());
    // A button 24 high in the band of 45 starts (45 - 24) / 2 = 10 pixels below the top of the
    // band.
    for (int i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i]->toolTip(), QString::fromUtf8(dugmeler[i].sonuc)) << i;
        // Centred on the bottom band (form coordinates: the client area lies inside the frame).
        EXPECT_EQ(d[i]->y(), form.Istemci->y() + form.AltResim->y() + (45 - 24) / 2 + 0) << i;
    }

    EXPECT_EQ(form.lblBaslik->text(), QStringLiteral("FİRMA SEÇİMİ"));
    // The caption label must follow a title change made while the form is already shown.
    form.setWindowTitle(QStringLiteral("YENİ BAŞLIK"));
    EXPECT_EQ(form.lblBaslik->text(), QStringLiteral("YENİ BAŞLIK"));
    // The checks below are in client coordinates and build on this rectangle: a top band of 79,
    // the content, a gap of 20 and a bottom band of 45. QRect::bottom is the last row inside the
    // rectangle, hence the + 1 wherever something starts below it or a height is taken from it.
    const QRect ic = form.dxAnaLayout->geometry();
    EXPECT_GE(ic.width(), 400);
    EXPECT_EQ(form.UstResim->geometry(), QRect(0, 0, ic.width(), 79));
    EXPECT_EQ(ic.top(), 79);
    EXPECT_EQ(form.AltResim->geometry(), QRect(0, ic.bottom() + 1 + 20, ic.width(), 45));
    EXPECT_EQ(form.btnTamam->geometry().bottomRight(), form.AltResim->geometry().bottomRight() - QPoint(8, 6));
    EXPECT_EQ(form.GolgeTamam->geometry(), form.btnTamam->geometry().adjusted(-6, -6, 5, 5));
    EXPECT_EQ(form.btnKapat->geometry().topRight(), QPoint(ic.width() - 2, 1));
    EXPECT_EQ(form.Simge->width(), 0);
    // The frame adds 6 pixels in each direction, both sides together, to the client area.
    EXPECT_EQ(form.size(), QSize(ic.width() + 6, form.AltResim->geometry().bottom() + 1 + 6));
    form.hide();
    // Reset by hand at the end. The test uses no fatal check, so this line is reached even after a
    // failed expectation; an ASSERT added above would skip it and leave the hook set for later
    // tests.
    FrameworkServisleri().DugmeIslemiKisayolu = nullptr;
}
