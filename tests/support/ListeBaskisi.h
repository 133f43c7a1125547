#pragma once

// A list printed through its design, read back from its PDF page by page: every page must name the firm, the
// period and its own number, so a page header or footer that is missing or prints only on the first page shows.

#include "common/Currency.h"
#include "components/rapor/RaporModeli.h"
#include "framework/bellek/BellekTablosu.h"
#include "tests/ledger/PdfMetni.h"

#include <QDate>
#include <QDateTime>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The text of each page (pdftotext ends every page with a form feed).
inline QStringList PdfSayfaMetinleri(const Rapor::THazirRapor &Rapor)
{
    QTemporaryDir klasor;
    QStringList sayfalar =
        RaporPdfMetni(Rapor, klasor.filePath(QStringLiteral("liste.pdf")), QStringLiteral("-raw")).split(QChar(u'\f'));
    if (!sayfalar.isEmpty() && sayfalar.last().trimmed().isEmpty())
        sayfalar.removeLast();
    for (QString &s : sayfalar)
        s = s.simplified();
    return sayfalar;
}

// At least two pages, each with the firm, "Dönem : <period>" and "Sayfa N / total" and no field the list lacks;
// the rows' texts somewhere.
inline void HerSayfaFirmaDonemVeNumaraTasir(const Rapor::THazirRapor &Rapor, const QString &Firma, const QString &Donem,
                                            const QStringList &SatirMetinleri = {})
{
    const QStringList sayfalar = PdfSayfaMetinleri(Rapor);
    ASSERT_EQ(sayfalar.size(), int(Rapor.Sayfalar.size()));
    ASSERT_GE(sayfalar.size(), 2) << "the rows fill more than one page";
    for (int i = 0; i < sayfalar.size(); ++i) {
        const QString &s = sayfalar.at(i);
        const QString no = QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfalar.size());
        EXPECT_TRUE(s.contains(Firma)) << "page " << i + 1 << ": " << s.left(300).toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Dönem : ") + Donem))
            << "page " << i + 1 << ": " << s.left(300).toStdString();
        EXPECT_TRUE(s.contains(no)) << "page " << i + 1 << ": " << s.right(200).toStdString();
        // A field the design names and the list lacks prints the engine's error in its place.
        EXPECT_FALSE(s.contains(QStringLiteral("[Hata:"))) << "page " << i + 1 << ": " << s.left(600).toStdString();
    }
    const QString hepsi = sayfalar.join(u' ');
    for (const QString &m : SatirMetinleri)
        EXPECT_TRUE(hepsi.contains(m)) << m.toStdString() << " in " << hepsi.left(600).toStdString();
}

// Adet rows after the table's own: a text field holds "R<row>" (cut to its size), numbers the row, dates a day of
// 2019. The text of the last row's first text field. A read-only table (a screen's answer list) takes them too.
inline QString ListeyiDoldur(TBellekTablosu &Tablo, int Adet)
{
    const bool saltOkunur = Tablo.ReadOnly;
    Tablo.ReadOnly = false;
    QString son;
    for (int n = 1; n <= Adet; ++n) {
        QVariantList v;
        bool ilkMetin = true;
        for (int i = 0; i < Tablo.FieldCount(); ++i) {
            const TAlanTanimi &a = Tablo.Alan(i);
            switch (a.Tur) {
            case ftString: {
                QString m = QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'));
                if (a.Boy > 0)
                    m = m.left(a.Boy);
                if (ilkMetin && n == Adet)
                    son = m;
                ilkMetin = false;
                v << m;
                break;
            }
            case ftDate:
                v << QDate(2019, 1, 1).addDays(n % 365);
                break;
            case ftDateTime:
                v << QDateTime(QDate(2019, 1, 1).addDays(n % 365), QTime(10, 0));
                break;
            case ftCurrency:
                v << QVariant::fromValue(Currency::HamDegerden(qint64(n) * 10000));
                break;
            case ftBoolean:
                v << false;
                break;
            default:
                v << n;
            }
        }
        Tablo.AppendRecord(v);
    }
    Tablo.ReadOnly = saltOkunur;
    return son;
}

// Adet rows of texts after the model's own, "R<row>" in every column; the last row's text.
inline QString ModeliDoldur(QStandardItemModel &Model, int Adet)
{
    QString son;
    for (int n = 1; n <= Adet; ++n) {
        QList<QStandardItem *> satir;
        son = QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'));
        for (int c = 0; c < Model.columnCount(); ++c)
            satir << new QStandardItem(son);
        Model.appendRow(satir);
    }
    return son;
}
