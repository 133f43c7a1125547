// A list printed through a design of column places (the firm records list's design): as drawn while its columns
// fit the places, laid out anew in the same span when there are more, continued on further pages that repeat
// the first columns, and a text too long for the whole span costing only its own column.

#include "components/rapor/ListeYerlesimi.h"
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QDir(QStringLiteral(PELORIN_TEST_VERI)).filePath(ad);
}

// How many prepared pages hold the text.
int sayfaSayisi(const THazirRapor &h, const QString &metin)
{
    int n = 0;
    for (const THazirSayfa &s : h.Sayfalar)
        n +=
            std::any_of(s.Nesneler.cbegin(), s.Nesneler.cend(), [&](const THazirNesne &o) { return o.Metin == metin; });
    return n;
}

} // namespace

TEST(ListeYerlesimi, PrintsEveryColumnWithinTheSpanRepeatingTheFirstOnes)
{
    SetTasarimSemasi(veri(u"../../../../data/Raporlar/PelorinRapor.xsd"_s));
    const struct
    {
        int Sutun;
        int UzunSutun; // a column whose text is longer than the span at 5 points; -1 for none
        bool Yerlesim;
    } durumlar[] = {{4, -1, false}, {10, -1, false}, {60, -1, true}, {60, 7, true}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(u"%1 columns, long %2"_s.arg(d.Sutun).arg(d.UzunSutun).toStdString());
        TfrxcxReport rapor;
        ASSERT_TRUE(rapor.LoadFromFile(veri(u"../../../../data/Raporlar/Firma Bilgileri Listesi.prx"_s)));
        const TRaporTasarimi cizilen = rapor.Tasarim();
        QStandardItemModel model(0, d.Sutun);
        QStringList basliklar;
        for (int c = 0; c < d.Sutun; ++c)
            basliklar << u"Sütun Başlığı %1"_s.arg(c);
        model.setHorizontalHeaderLabels(basliklar);
        for (int r = 0; r < 2; ++r) {
            QList<QStandardItem *> satir;
            for (int c = 0; c < d.Sutun; ++c)
                satir << new QStandardItem(c == d.UzunSutun && r == 0 ? QString(400, u'Ş') : u"H%1.%2"_s.arg(r).arg(c));
            model.appendRow(satir);
        }
        TModelVeriSeti liste(u"Liste"_s);
        QList<int> sutunlar;
        for (int c = 0; c < d.Sutun; ++c)
            sutunlar << c;
        ListeBaskisiniKur(rapor, liste, model, sutunlar, {}, 2);
        ASSERT_TRUE(rapor.PrepareReport());
        const THazirRapor &h = rapor.Hazir();
        ASSERT_FALSE(h.Sayfalar.empty());

        EXPECT_EQ(rapor.Tasarim().Sayfalar.size() > 1, d.Yerlesim);
        if (!d.Yerlesim) {
            // As drawn: the design's places, the ones the list leaves over empty.
            ASSERT_EQ(h.Sayfalar.size(), 1u);
            const TBant &ana = cizilen.Sayfalar.front().Bantlar.at(1);
            for (int c = 0; c < 10; ++c) {
                const auto o = std::find_if(h.Sayfalar[0].Nesneler.cbegin(), h.Sayfalar[0].Nesneler.cend(),
                                            [&](const THazirNesne &n) { return n.Metin == u"H0.%1"_s.arg(c); });
                EXPECT_EQ(o != h.Sayfalar[0].Nesneler.cend(), c < d.Sutun) << c;
                if (o != h.Sayfalar[0].Nesneler.cend()) {
                    EXPECT_NEAR(o->Alan.width(), ana.Nesneler.at(c).Alan.width(), 1e-6) << c;
                }
            }
        }
        // Every column on one page, the first two on each; the pages of the sections in their order.
        for (int c = 0; c < d.Sutun; ++c)
            EXPECT_EQ(sayfaSayisi(h, u"H1.%1"_s.arg(c)), c < 2 ? int(h.Sayfalar.size()) : 1) << c;
        for (const THazirSayfa &p : h.Sayfalar)
            for (const THazirNesne &n : p.Nesneler) {
                if (n.Tur != TNesneTuru::Metin || n.Metin.isEmpty())
                    continue;
                EXPECT_GE(n.Alan.left(), 10 - 1e-6) << n.Metin.toStdString();
                EXPECT_LE(n.Alan.right(), p.Genislik - 10 + 1e-6) << n.Metin.toStdString();
                EXPECT_GE(n.YaziTipi.Boyut, 5.0) << n.Metin.toStdString();
                // Only the text longer than the span is cut.
                if (n.Metin.size() < 400) {
                    EXPECT_LE(HucreGenisligi(n.Metin, n.YaziTipi), n.Alan.width() + 1e-6) << n.Metin.toStdString();
                }
            }
    }
    SetTasarimSemasi({});
}
