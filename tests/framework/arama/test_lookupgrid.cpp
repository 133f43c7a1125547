/*
 * Drives the lookup grid editor with a real table view over four rows that mix Turkish letters and
 * amounts spelled in different ways. Bagla ties the view to the editor through its properties,
 * with KOD as the key and column 1 as the text shown. The tests then type, open the list or leave
 * the editor, and read the outcome from the bound view or from the editor's value and error text.
 */
#include "AramaTestYardimci.h"
#include "framework/vxLookupGrid.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// KOD, AD, TUTAR as the screen's grid shows them.
QStandardItemModel *Model(QObject *sahip)
{
    // The model is a child of sahip; the tests pass the view itself, so both go together.
    auto *m = new QStandardItemModel(0, 3, sahip);
    m->setHorizontalHeaderLabels({u"KOD"_s, u"AD"_s, u"TUTAR"_s});
    const QList<QStringList> satirlar = {{u"K1"_s, u"Işıklı Çarşı"_s, u"1.250,00"_s},
                                         {u"K2"_s, u"İnci Ltd"_s, u"1250"_s},
                                         {u"K3"_s, u"Ilık Su"_s, u"99,50"_s},
                                         {u"K4"_s, u"Şahin"_s, u"125"_s}};
    for (const QStringList &s : satirlar) {
        QList<QStandardItem *> ogeler;
        for (const QString &h : s)
            ogeler << new QStandardItem(h);
        m->appendRow(ogeler);
    }
    return m;
}

QStringList GorunenKodlar(TvxLookupGrid &e)
{
    QStringList sonuc;
    // The model is asked of the view on each call, as the rows counted must be those left after
    // filtering.
    QAbstractItemModel *m = e.ListeGorunumu()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        sonuc << m->index(r, 0).data().toString();
    return sonuc;
}

} // namespace

// Typing filters the screen's view over all its columns; a number is also sought in its amount form.
TEST(LookupGrid, YazilanMetinGorunumuSuzer)
{
    struct TDurum
    {
        QString yazilan;
        QStringList kodlar;
    };
    // "1250" finds K1 through its amount form 1.250,00 and K2 by its plain text, while "125" does
    // not occur in 1.250,00 and so misses K1. Dotted and dotless i stay apart, so "ilik" does not
    // find "Ilık". In "k -ş" the minus excludes: all four codes hold a K, and the ş in K1 and K4
    // drops them.
    const std::vector<TDurum> durumlar = {
        {u"1250"_s, {u"K1"_s, u"K2"_s}}, {u"125"_s, {u"K2"_s, u"K4"_s}}, {u"ışıklı"_s, {u"K1"_s}},
        {u"inci"_s, {u"K2"_s}},          {u"ılık"_s, {u"K3"_s}},         {u"ilik"_s, {}},
        {u"k -ş"_s, {u"K2"_s, u"K3"_s}},
    };
    QWidget pencere;
    auto *e = new TvxLookupGrid(&pencere);
    auto *view = new QTableView;
    view->setModel(Model(view));
    e->Properties()->Bagla(view, u"KOD"_s, 1);
    EXPECT_EQ(e->ListeGorunumu(), view);
    pencere.show();
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        e->setEditValue(QVariant());
        Yaz(e, d.yazilan);
        EXPECT_TRUE(e->DroppedDown());
        EXPECT_EQ(GorunenKodlar(*e), d.kodlar);
        QTest::keyClick(e, Qt::Key_Escape);
    }
    // Opening shows every row again, the value's row focused.
    e->setEditValue(u"K3"_s);
    EXPECT_EQ(e->EditingText(), u"Ilık Su"_s);
    e->showPopup();
    EXPECT_EQ(GorunenKodlar(*e).size(), 4);
    // Rows count from zero, so K3 in the third row is 2.
    EXPECT_EQ(view->currentIndex().row(), 2);
}

// Leaving the editor: a row's list text is taken, anything else is refused with the quoted text unless the
// handler adds it; an empty text clears the value.
TEST(LookupGrid, Dogrulama)
{
    struct TDurum
    {
        const char *ad;
        QString metin;
        bool ekleyici;
        bool kabul;
        QString hataMetni;
        QVariant deger;
    };
    const std::vector<TDurum> durumlar = {
        {"satır", u"Şahin"_s, false, true, {}, u"K4"_s},
        {"kod liste metni değil", u"K4"_s, false, false, u"\"K4\" değeri geçersizdir"_s, u"K1"_s},
        {"yok", u"Yok"_s, false, false, u"\"Yok\" değeri geçersizdir"_s, u"K1"_s},
        {"ekleyici", u"Yok"_s, true, true, {}, u"Yok"_s},
        {"boş", u""_s, false, true, {}, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TvxLookupGrid e;
        auto *view = new QTableView;
        view->setModel(Model(view));
        e.Properties()->Bagla(view, u"KOD"_s, 1);
        QVariant sorulan;
        if (d.ekleyici)
            e.Properties()->OnYeniOgeEkle = [&](QObject *, QVariant &metin, bool &eklendi) {
                // The text is left as it came, so "Yok" itself becomes the stored value.
                sorulan = metin;
                eklendi = true;
            };
        // Starting from K1 lets a refusal, which keeps K1, be told from a cleared value.
        e.setEditValue(u"K1"_s);
        e.setEditingText(d.metin);
        EXPECT_EQ(e.ValidateEdit(), d.kabul);
        EXPECT_EQ(e.HataMetni(), d.hataMetni);
        EXPECT_EQ(e.SaklananDeger(), d.deger);
        if (d.ekleyici) {
            EXPECT_EQ(sorulan, QVariant(d.metin));
        }
    }
}

// Only the settings of a lookup grid take a view; the list style switches incremental filtering.
TEST(LookupGrid, BaglaVeListeStili)
{
    QTableView view;
    QStandardItemModel *m = Model(&view);
    view.setModel(m);
    // These settings stand alone, without an editor, so Bagla leaves them and the view's model as
    // they were.
    TvxLookupGridProperties yalniz;
    yalniz.Bagla(&view, u"KOD"_s, 1);
    EXPECT_EQ(yalniz.View(), nullptr);
    EXPECT_TRUE(yalniz.KeyFieldNames.isEmpty());
    EXPECT_EQ(view.model(), m);
    EXPECT_EQ(yalniz.KayitIndeksiBul(u"K1"_s, true), -1);

    for (TcxEditDropDownListStyle s : {lsFixedList, lsEditList, lsEditFixedList}) {
        yalniz.setDropDownListStyle(s);
        EXPECT_EQ(yalniz.IncrementalFiltering, s == lsFixedList);
    }
    EXPECT_FALSE(yalniz.AutoSearchOnPopup());
}
