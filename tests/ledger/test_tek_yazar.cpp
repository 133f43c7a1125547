// Each book has one writer: no statement of the program's sources inserts, updates or deletes rows of the four
// voucher tables but the posting service's, the data migrations' and the account-code change's (a bulk rewrite of
// one column). The whole-year and whole-table work of the maintenance and the firm/year backup name no table and
// are not found here; they are the bulk repairs the books' header lists.

#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(TekYazar, OnlyThePostingServiceWritesTheVoucherTables)
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    static const QRegularExpression yazma(
        QStringLiteral("\\b(INSERT\\s+INTO|UPDATE\\s+OR\\s+INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|MERGE\\s+INTO)\\s+"
                       "PEL_(MUH|ISL)_FIS(_LISTESI)?\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList izinli = {
        QStringLiteral("ledger/Entegrasyon.cpp"),
        // data migrations by data version and the default rows they bring
        QStringLiteral("shell/VeriGocleri.cpp"),
        QStringLiteral("shell/VarsayilanKayitlar.cpp"),
    };
    QStringList bulunan;
    int okunan = 0;
    for (const QString &yol : ProgramKaynaklari(kok)) {
        QFile f(kok.filePath(yol));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
        ++okunan;
        if (yazma.match(QString::fromUtf8(f.readAll())).hasMatch() && !izinli.contains(yol))
            bulunan << yol;
    }
    EXPECT_GT(okunan, 100);
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(u", ").toStdString();
}

} // namespace
