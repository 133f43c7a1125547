// The e-ledger input read from the general ledger of a firm year on the real schema, without the program: the
// chart, the vouchers of the period in journal order with their own creators and document data, and their lines
// debit before credit; then the text those vouchers give.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/EDefterHazirla.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EDefterKayitlari : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        for (const char *h :
             {"'100','KASA'", "'100 01','MERKEZ KASA'", "'600','YURTİÇİ SATIŞLAR'", "'600 01','SATIŞ; PERAKENDE'"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES ('E1', 2019, "
                     "%1)"_s.arg(QString::fromUtf8(h)));
        // journal order is date, then journal number: voucher 3 comes first though listed last
        const char *fisler[] = {
            "'2019-01-20', 2, 2, 'Mahsup', 40, NULL, '', NULL, NULL, 0, 0, '', 'GİZLİ-1X', ''",
            "'2019-01-05', 1, 3, 'Satış', 1600.25, 'Ayşe', 'Z raporu', '2019-01-04', 0, 21, 5, '', 'Z-12-X', 'Nakit'",
            "'2019-01-05', 3, 1, 'Açılış', 10, '', '', NULL, 1, 1, 0, '', 'F-1', ''",
            "'2019-02-01', 4, 4, 'Şubat', 10, 'Veli', '', NULL, 0, 0, 0, '', '', ''",
            "'2018-12-31', 5, 5, 'Önceki yıl', 10, 'Veli', '', NULL, 0, 0, 0, '', '', ''",
        };
        for (const char *f : fisler)
            Calistir(
                u"INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
                "FIS_TOPLAMI, SON_DUZENLEYEN, BELGE_TIPI_ACIKLAMA, BELGE_TARIHI, BELGE_TABANLI, "
                "BELGE_TURU_EDEFTER, BELGE_TIPI, VERGI_TC_NO, BELGE_NO, ODEME_SEKLI) VALUES ('E1', 2019, %1)"_s.arg(
                    QString::fromUtf8(f)));
        const char *satirlar[] = {
            "'2019-01-05', 1, 3, '600 01', 0, 1500.25, '2019-01-04', 'Z-12X', 'Satış'",
            "'2019-01-05', 1, 3, '100 01', 1600.25, 0, NULL, '', 'Kasa'",
            "'2019-01-05', 1, 3, '600 01', 0, 100, NULL, '', 'İkinci'",
            "'2019-01-20', 2, 2, '999 99', 40, 0, NULL, '', 'tanımsız'",
            "'2019-01-05', 3, 1, '100 01', 10, 0, NULL, '', ''",
            "'2019-02-01', 4, 4, '100 01', 10, 0, NULL, '', ''",
        };
        for (const char *s : satirlar)
            Calistir(
                u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BORC, "
                "ALACAK, BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA) VALUES ('E1', 2019, %1)"_s.arg(QString::fromUtf8(s)));
        // another firm's voucher of the same day stays out
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, TARIH, FIS_NO, YEVMIYE_NO) VALUES ('E2', 2019, "
                 "'2019-01-05', 1, 1)"_s);
        Calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES ('E2', "
                 "2019, '2019-01-05', 1, '100 01', 7, 0)"_s);
    }

    TEDefterGirdisi ocak()
    {
        TEDefterGirdisi g;
        QString hata;
        EXPECT_TRUE(EDefterGirdisiHazirla(Baglanti(), u"E1"_s, 2019, QDate(2019, 1, 1), QDate(2019, 1, 31), g, hata))
            << hata.toStdString();
        return g;
    }
};

} // namespace

TEST_F(EDefterKayitlari, VouchersOfThePeriodInJournalOrderWithTheirLines)
{
    const TEDefterGirdisi g = ocak();
    EXPECT_EQ(g.HesapAdlari.value(u"600 01"_s), u"SATIŞ; PERAKENDE"_s);
    ASSERT_EQ(g.Fisler.size(), 3u) << "January's vouchers of the firm only";
    EXPECT_EQ(g.Fisler[0].FisNo, 3);
    EXPECT_EQ(g.Fisler[1].FisNo, 1);
    EXPECT_EQ(g.Fisler[2].FisNo, 2);

    const TEDefterFisi &a = g.Fisler[1];
    EXPECT_EQ(a.FisiOlusturan, u"Ayşe"_s) << "the last editor";
    EXPECT_EQ(a.YevmiyeNo, 3);
    EXPECT_EQ(a.BorcToplami, Currency::HamDegerden(16002500));
    EXPECT_EQ(a.AlacakToplami, a.BorcToplami);
    EXPECT_EQ(a.BelgeTipi, 21);
    EXPECT_EQ(a.BelgeAciklamasi, u"Z raporu"_s);
    EXPECT_EQ(a.BelgeNo, u"Z-12"_s) << "the \"-X\" ending goes";
    EXPECT_EQ(a.Belgetarihi, QDate(2019, 1, 4));
    EXPECT_EQ(a.OdemeSekli, u"Nakit"_s);
    ASSERT_EQ(a.Satirlar.size(), 3u);
    EXPECT_EQ(a.Satirlar[0].HesapKodu, u"100 01"_s) << "debit lines first";
    EXPECT_EQ(a.Satirlar[0].Yon, 0);
    EXPECT_EQ(a.Satirlar[1].Alacak, Currency::HamDegerden(15002500));
    EXPECT_EQ(a.Satirlar[1].Yon, 1);
    EXPECT_EQ(a.Satirlar[1].Aciklama, u"04.01.2019 * Z-12 * Satış"_s);
    EXPECT_EQ(a.Satirlar[0].Aciklama, u" *  * Kasa"_s) << "no document date, no number";
    EXPECT_EQ(a.Satirlar[2].Aciklama, u" *  * İkinci"_s);
    EXPECT_LT(a.Satirlar[1].SiraNo, a.Satirlar[2].SiraNo) << "credit lines keep their order";

    // a document-based voucher with a kind but no document date takes its own date
    EXPECT_EQ(g.Fisler[0].Belgetarihi, QDate(2019, 1, 5));
    EXPECT_EQ(g.Fisler[0].BelgeNo, u"F-1"_s);
    EXPECT_FALSE(g.Fisler[2].Belgetarihi.isValid());
    EXPECT_EQ(g.Fisler[2].BelgeNo, u"GİZLİ-1"_s) << "an \"X\" ending goes too";
}

// Every voucher is written under its own creator; a voucher without one under the user's name.
TEST_F(EDefterKayitlari, EachVoucherUnderItsOwnCreator)
{
    TEDefterGirdisi g = ocak();
    g.KullaniciAdi = u"Yönetici Kullanıcı"_s;
    TFirma firma;
    firma.Yil = 2019;
    QStringList eh;
    for (const QString &s : QString::fromUtf8(EDefterMetniYaz(g, firma)).split(u"\r\n"_s))
        if (s.startsWith(u"EH;"_s))
            eh << s.section(u';', 1, 3);
    EXPECT_EQ(eh, (QStringList{u"Yönetici Kullanıcı;2019-01-05;3"_s, u"Ayşe;2019-01-05;1"_s,
                               u"Yönetici Kullanıcı;2019-01-20;2"_s}));
}

// A database error leaves the input empty and says so.
TEST_F(EDefterKayitlari, DatabaseErrorLeavesNothing)
{
    TEDefterGirdisi g = ocak();
    ASSERT_FALSE(g.Fisler.empty());
    Calistir(u"ALTER TABLE PEL_MUH_FIS_LISTESI DROP BELGE_TIPI_ACIKLAMA"_s);
    QString hata;
    EXPECT_FALSE(EDefterGirdisiHazirla(Baglanti(), u"E1"_s, 2019, QDate(2019, 1, 1), QDate(2019, 1, 31), g, hata));
    EXPECT_TRUE(g.Fisler.empty());
    EXPECT_TRUE(g.HesapAdlari.isEmpty());
    EXPECT_TRUE(hata.startsWith(u"E-defter kayıtları okunamadı."_s)) << hata.toStdString();
}
