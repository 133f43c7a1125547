// The current accounts' trial balance, the reconciliation and the account comparison in the program as main()
// starts it: each opens from its command on the working firm, lists what its engine gives, prints through the
// print preview and sends its list to an .xlsx file.
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "firms/aktarim/TabloOkuyucular.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/GridAktarim.h"
#include "ledger/ekran/CariRaporEkranlari.h"
#include "shell/Merkez.h"
#include "tests/ledger/CariYili.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// All three tests run on the one firm M1 and the postings written once for the suite, so their row
// counts and amounts depend on that shared data. A posting added or changed there can shift the
// expected numbers of every test here.
class CariRaporProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        // Without its firm the year of postings would belong to nothing, so the setup stops before
        // writing any.
        if (!FirmayiKaydet(u"M1"_s, 2024, u"Muhasebe Firması"_s, dMuhasebe))
            return;
        cari_yili::CariYiliniYaz([](const QString &sql) { calistir(sql); });
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'M1', 0)"_s);
    }
    void SetUp() override { FirmaylaBasla(u"M1"_s, 2024); }
    void TearDown() override
    {
        // The file chooser set by gonder() is program-wide and outlives the test. Left in place,
        // it would hand a later test a path in a temporary folder that is already gone.
        GridAktarimDosyaSeciciAta(nullptr);
        TFirmaEkraniTesti::TearDown();
    }

    // Yazdır, the report of the print preview as text, and the preview left.
    static QString yazdir(const QString &pdf)
    {
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        // No report, or one without pages, gives an empty text, so the caller's checks fail with a
        // message instead of reading a missing page. The text is taken before the preview is
        // closed.
        const QString metin =
            rapor && !rapor->Hazir().Sayfalar.empty() ? RaporPdfMetni(rapor->Hazir(), pdf) : QString();
        m().UygulamaMenusu->Kapat();
        return metin;
    }

    // Gönder into the workbook of the path, read back row by row as the cells' texts.
    static QList<QStringList> gonder(const QString &xlsx)
    {
        // The chooser answers with the path instead of opening a dialog, so it must be set before
        // the command runs. The path is captured by value because the chooser stays set after this
        // method returns.
        GridAktarimDosyaSeciciAta([xlsx] { return xlsx; });
        m().AksiyonTetiklendi(aksiyon("actIslemler_Gonder"));
        QList<QStringList> satirlar;
        QString hata;
        XlsxOku(
            xlsx,
            [&](int, QList<QVariant> &hucreler) {
                QStringList s;
                for (const QVariant &h : hucreler)
                    s << h.toString();
                satirlar << s;
                return true;
            },
            hata);
        // A failed read is reported here, but the rows read so far still go back. An ASSERT cannot
        // be used in a method that returns a value.
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        return satirlar;
    }

    // Compares only the leading cells: four expected texts match a row whatever its fifth cell
    // holds, while a row with fewer cells than expected never matches.
    static bool satirVar(const QList<QStringList> &satirlar, const QStringList &beklenen)
    {
        for (const QStringList &s : satirlar)
            if (s.mid(0, beklenen.size()) == beklenen)
                return true;
        return false;
    }
};

TEST_F(CariRaporProgrami, TheCurrentAccountsTrialBalanceListsPrintsAndSends)
{
    auto *e = komut<TMuhasebe_CariMizan>("actMuhasebe_CariMizan");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The range ends on 30 December, so the period looked for in the print below cannot come from
    // a full calendar year.
    aralik(e->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 30));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    using S = TMizanModeli;
    ASSERT_EQ(e->mdMizan->rowCount(), 8);
    EXPECT_EQ(e->mdMizan->Metin(3, S::sKod), u"120 03"_s);
    EXPECT_EQ(e->mdMizan->Metin(3, S::sAlacakBakiye), u"200,00"_s);
    EXPECT_EQ(e->mdMizan->Metin(7, S::sBorc), u"1.630,25"_s);

    QTemporaryDir klasor;
    const QString metin = yazdir(klasor.filePath(u"carimizan.pdf"_s));
    EXPECT_TRUE(metin.contains(u"120 03"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"1.630,25"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"01.01.2024 - 30.12.2024"_s)) << metin.toStdString();

    const QList<QStringList> xlsx = gonder(klasor.filePath(u"carimizan.xlsx"_s));
    // One header row and the eight rows of the list.
    ASSERT_EQ(xlsx.size(), 9);
    EXPECT_EQ(xlsx[0].mid(0, 2), (QStringList{u"Hesap Kodu"_s, u"Hesap Adı"_s}));
    EXPECT_TRUE(satirVar(xlsx, {u"320 01"_s, u"HESAP 320 01"_s, u"100,25"_s, u"250,50"_s}));
}

TEST_F(CariRaporProgrami, TheReconciliationShowsTheFocusedCounterpartyAndPrintsItsStatement)
{
    auto *e = komut<TMuhasebe_HesapPlani_Mutabakat>("actMuhasebe_HesapPlani_Mutabakat");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();

    // nothing listed: nobody to print for
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    // Each refusal must give exactly one message. The list is cleared after it so that the next
    // count starts from zero.
    EXPECT_EQ(program->mesajlar.size(), 1);
    program->mesajlar.clear();

    // The last day before the working year 2024: the command answers with a message and lists
    // nobody.
    e->deTarih->setDate(QDate(2023, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(e->mdCariler->rowCount(), 0);
    program->mesajlar.clear();

    e->deTarih->setDate(QDate(2024, 6, 30));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdCariler->rowCount(), 5);
    // the first counterparty is focused with its postings
    EXPECT_EQ(e->mdHareketler->rowCount(), 2);
    EXPECT_TRUE(e->lblMetin->text().contains(u"120 01 HESAP 120 01 hesabınız 680,00 TL borç bakiye"_s))
        << e->lblMetin->text().toStdString();

    // Moving the focus alone refills the postings and the sentence, with no new Hazırla. Row 2 is
    // 120 03, whose single credit of 200,00 is also its whole balance.
    e->gvCariler->setCurrentIndex(e->mdCariler->index(2, 0));
    ASSERT_EQ(e->mdHareketler->rowCount(), 1);
    EXPECT_EQ(e->mdHareketler->Metin(0, TMuavinModeli::sTarih), u"10.05.2024"_s);
    EXPECT_EQ(e->mdHareketler->Metin(0, TMuavinModeli::sAlacak), u"200,00"_s);
    EXPECT_EQ(e->lblMetin->text(), u"30.06.2024 tarihi itibarıyla kayıtlarımızda 120 03 HESAP 120 03 hesabınız "
                                   "200,00 TL alacak bakiye vermektedir."_s);

    // the focused counterparty's letter alone, or one page for each listed one
    QTemporaryDir klasor;
    // The print command asks its question while it runs, so the answer has to be in place before
    // yazdir().
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    const QString metin = yazdir(klasor.filePath(u"mutabakat.pdf"_s));
    // The text of a page ends with a form feed, so one form feed means one page.
    EXPECT_EQ(metin.count(u'\f'), 1) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"120 03"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"10.05.2024"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"01.01.2024 - 30.06.2024"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"200,00 ALACAK"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"MUTABAKAT MEKTUBU"_s)) << metin.toStdString();
    // another counterparty's postings are not on its statement
    EXPECT_FALSE(metin.contains(u"05.03.2024"_s)) << metin.toStdString();

    program->MesajCevabi = [](const QString &) { return dgTumu; };
    // The last form feed leaves an empty piece behind it. Without SkipEmptyParts the five letters
    // would count as six.
    const QStringList sayfalar = yazdir(klasor.filePath(u"mutabakatlar.pdf"_s)).split(u'\f', Qt::SkipEmptyParts);
    program->MesajCevabi = nullptr;
    // In the order of the pages, which are compared by position. 320 02 has no balance but still
    // gets its letter, with a sentence in place of an amount.
    const struct
    {
        const char *kod, *bakiye;
    } beklenen[] = {{"120 01", "680,00 BORÇ"},
                    {"120 02", "300,00 BORÇ"},
                    {"120 03", "200,00 ALACAK"},
                    {"320 01", "150,25 ALACAK"},
                    {"320 02", "bakiye vermemektedir"}};
    // Must stop the test on a mismatch, because the loop runs over the pages and would read past
    // the end of the expected rows if there were more.
    ASSERT_EQ(sayfalar.size(), qsizetype(std::size(beklenen)));
    for (qsizetype i = 0; i < sayfalar.size(); ++i) {
        const QString &p = sayfalar[i];
        SCOPED_TRACE(beklenen[i].kod);
        EXPECT_TRUE(p.contains(u"HESAP "_s + QString::fromLatin1(beklenen[i].kod))) << p.toStdString();
        EXPECT_TRUE(p.contains(QString::fromUtf8(beklenen[i].bakiye))) << p.toStdString();
        EXPECT_TRUE(p.contains(u"30.06.2024"_s)) << p.toStdString();
        // Page numbers start again with each letter: the third one reads 1 / 1, not 3 / 5.
        EXPECT_TRUE(p.contains(u"Sayfa 1 / 1"_s)) << p.toStdString();
    }

    const QList<QStringList> xlsx = gonder(klasor.filePath(u"mutabakat.xlsx"_s));
    ASSERT_EQ(xlsx.size(), 6);
    EXPECT_TRUE(satirVar(xlsx, {u"120 03"_s, u"HESAP 120 03"_s, u""_s, u"200,00"_s, u"200,00"_s, u"A"_s}));
}

TEST_F(CariRaporProgrami, TheComparisonStartsOnTheYearBeforeAndTheWorkingYear)
{
    auto *e = komut<TMuhasebe_HesapKarsilastirma>("actMuhasebe_HesapKarsilastirma");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->deBas1->date(), QDate(2023, 1, 1));
    EXPECT_EQ(e->deBit2->date(), QDate(2024, 12, 31));
    // The enum value serves as the index in the box, so the entries must stand in the order of the
    // enum. At this level the rows carry codes such as 100 and 120 instead of 120 01.
    e->cbSeviye->setCurrentIndex(msKebir);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    using K = TKarsilastirmaModeli;
    ASSERT_EQ(e->mdKarsilastirma->rowCount(), 7);
    EXPECT_EQ(e->mdKarsilastirma->Metin(0, K::sKod), u"100"_s);
    EXPECT_EQ(e->mdKarsilastirma->Metin(0, K::sFark), u"1.199,75"_s);

    QTemporaryDir klasor;
    const QString metin = yazdir(klasor.filePath(u"karsilastirma.pdf"_s));
    EXPECT_TRUE(metin.contains(u"1.599,75"_s)) << metin.toStdString();
    // The printed period runs from the start of the first period to the end of the second.
    EXPECT_TRUE(metin.contains(u"01.01.2023 - 31.12.2024"_s)) << metin.toStdString();
    const QList<QStringList> xlsx = gonder(klasor.filePath(u"karsilastirma.xlsx"_s));
    // The difference is the second amount less the first: 780,00 - 600,00 = 180,00.
    EXPECT_TRUE(satirVar(xlsx, {u"120"_s, u"HESAP 120"_s, u"600,00"_s, u"780,00"_s, u"180,00"_s}));

    // a second period over two years is refused and the list kept
    e->deBas2->setDate(QDate(2023, 7, 1));
    // Only the start was moved, so the second period now runs from 01.07.2023 to 31.12.2024 and
    // crosses a year end.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar.size(), 1);
    // The seven rows are those of the earlier run: the refusal comes before the list is emptied.
    EXPECT_EQ(e->mdKarsilastirma->rowCount(), 7);
}

} // namespace
