// Rent tracking on the real schema: the monthly amounts of a contract, the months it makes, the rows written and
// rewritten from it with their posted flags, the locked period and the years before the working one, the place
// without a record, and the posting and deleting of rows.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/KiraTakibi.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

namespace {

// Whole lira only. Amounts with a fraction in these tests go through HamDegerden, which takes four
// decimal digits, so 1001,50 is 10015000.
Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

// Sets up firm K1 with a head office and a branch S1, both having the same rent accounts and a
// withholding rate of 20. The tests rely on that rate when they expect 200 withheld from a gross
// of 1000.
class KiraTakibiTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // This selection is what the tests mean when they pass an empty firm code and year 0: the
        // rows are then written for K1 in 2024. Changing the year here moves the line between
        // earlier and current months.
        FirmaSec("K1", 2024, QDate(2024, 1, 1), QDate(2024, 1, 31));
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'K1', "
                 "'Kiracı Ltd', 1)");
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO, KIRA_MAL_SAH_ADI_SOYADI, "
                 "KIRA_MAL_SAH_VERGI_NO) VALUES (2024, 'K1', 0, 'Ali Veli', '11111111111')");
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2024, 'K1', 'S1')");
        // Both the main accounts and their sub-accounts are in the chart, while the rent
        // definitions below name the sub-accounts.
        for (const char *kod : {"770", "770.01", "320", "320.01", "360", "360.01"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                    "(2024, 'K1', '%1', 'HESAP %1')")
                         .arg(QString::fromLatin1(kod)));
        // The definitions are kept per place, so S1 needs its own row for kind 1514 beside the
        // head office's.
        for (const char *sube : {"MERKEZ", "S1"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, "
                                    "HESAP_KODU_BRUT, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ) VALUES "
                                    "(2024, 'K1', 1514, '%1', '770.01', '320.01', '360.01', 20)")
                         .arg(QString::fromLatin1(sube)));
    }

    // Builds a contract in memory without touching the database. The end date is the start plus
    // the duration, and QDate clamps it to the month: 31 January 2024 for 3 months ends on 30
    // April.
    static TKiraKontrati Kontrat(const QDate &bas, int sure, qint64 brut = 1000)
    {
        TKiraKontrati k;
        k.Baslangic = bas;
        k.Sure = sure;
        k.Bitis = bas.addMonths(sure);
        k.Brut = TL(brut);
        // A fifth is taken off to match the rate of 20, so 1000 gives 800. The division is on
        // integers, so the gross should be a multiple of 5.
        k.Net = TL(brut - brut / 5);
        k.VergiNo = QStringLiteral("11111111111");
        k.MalSahibiAdi = QStringLiteral("Ali Veli");
        return k;
    }

    // Reads the rent rows of one place in date order, so index 0 is the earliest month. The tests
    // address the columns by position: 2 is the integration number, 3 the gross, 6 the posted
    // flag, 7 the year. The year is not filtered, so rows of earlier years come back as well.
    QList<QVector<QVariant>> Kira(const QString &sube = QStringLiteral("MERKEZ"))
    {
        return Satirlar(QStringLiteral("SELECT ID, TARIH, ENTEGRE_KODU, BRUT, STOPAJ, NET, OZEL_KESINTI_1, YIL, "
                                       "BELGE_NO FROM PEL_MUHTASAR WHERE ALAN_NO=1514 AND SUBE_KODU='%1' ORDER BY TARIH")
                            .arg(sube),
                        true);
    }
};

TEST_F(KiraTakibiTesti, TutarlarYilinKuralinaGore)
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = 20;
    o.Fon = 10;
    const struct
    {
        int yil;
        // The raw values have four decimals. For 1001,50 in 2024 the withholding is 200,30 and the
        // net 801,20. In 2003 the withholding drops to 200, the fund takes ten percent of that,
        // 20, and 781,50 remains.
        qint64 brutHam, stopajHam, fonHam, netHam;
    } durumlar[] = {
        {2024, 10000000, 2000000, 0, 8000000},          // 1000 -> 200, no fund, 800
        {2003, 10000000, 2000000, 200000, 7800000},     // the fund share up to 2003
        {2024, 10015000, 2003000, 0, 8012000},          // 1001,50
        {2003, 10015000, 2000000, 200000, 7815000},     // whole units before 2005
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yil);
        // The same rates, a fund rate of 10 included, are passed for each case. The year alone
        // decides whether the fund applies and whether the result is cut to whole units.
        const auto t = KiraHesapla(Currency::HamDegerden(d.brutHam), d.yil, o);
        EXPECT_EQ(t.Stopaj, Currency::HamDegerden(d.stopajHam));
        EXPECT_EQ(t.Fon, Currency::HamDegerden(d.fonHam));
        EXPECT_EQ(t.Net, Currency::HamDegerden(d.netHam));
    }
    // The way back from the net: 800 / (1 - 0,20) is 1000. In 2003 the fund adds two points to the
    // deduction, so 780 / 0,78 gives 1000 as well.
    EXPECT_EQ(KiraNettenBrut(TL(800), 2024, o), TL(1000));
    EXPECT_EQ(KiraNettenBrut(TL(780), 2003, o), TL(1000));
}

TEST_F(KiraTakibiTesti, AySonundanBaslayanKontratAySonlarinaKisilir)
{
    // Each month has to be counted from the start date and not from the month before it. Otherwise
    // the clamped 29 February would carry over and March would fall on the 29th.
    EXPECT_EQ(KiraAylari(QDate(2024, 1, 31), 4),
              QList<QDate>({QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)}));
    EXPECT_EQ(KiraAylari(QDate(2023, 1, 31), 2), QList<QDate>({QDate(2023, 1, 31), QDate(2023, 2, 28)}));
    for (int sure : {0, -3})
        EXPECT_TRUE(KiraAylari(QDate(2024, 1, 1), sure).isEmpty()) << sure;
}

TEST_F(KiraTakibiTesti, IkinciKayitAyniSatirlariGunceller)
{
    const auto ilk = KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 31), 3));
    ASSERT_TRUE(ilk.Tamam) << ilk.Hata.toStdString();
    EXPECT_EQ(ilk.Eklenen, 3);
    // Kept as a snapshot, so that the ids and integration numbers can be compared after the second
    // run.
    const auto once = Kira();
    // Stops here if the count is wrong, because the lines below index the rows directly.
    ASSERT_EQ(once.size(), 3);
    EXPECT_EQ(once[1][1].toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(once[0][3].value<Currency>(), TL(1000));
    EXPECT_EQ(once[0][4].value<Currency>(), TL(200));
    EXPECT_EQ(once[0][5].value<Currency>(), TL(800));
    EXPECT_EQ(once[0][8].toString(), QStringLiteral("KONTRAT"));

    // the same contract again: the same rows, numbers kept, nothing added
    const auto ikinci = KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 31), 3, 1500));
    ASSERT_TRUE(ikinci.Tamam);
    EXPECT_EQ(ikinci.Eklenen, 0);
    EXPECT_EQ(ikinci.Guncellenen, 3);
    const auto sonra = Kira();
    ASSERT_EQ(sonra.size(), 3);
    // The id and the integration number must survive the rewrite while the gross goes from 1000 to
    // 1500. A new number would cut the row off from a voucher already posted under it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sonra[i][0], once[i][0]);
        EXPECT_EQ(sonra[i][2], once[i][2]);
        EXPECT_EQ(sonra[i][3].value<Currency>(), TL(1500));
    }
    // the contract itself is stored in the firm's record
    const auto kontrat = Satirlar("SELECT KIRA_BASLANGIC_TARIHI, KIRA_KONTRAT_SURESI, KIRA_BRUT FROM "
                                  "PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='K1'",
                                  true);
    EXPECT_EQ(kontrat[0][0].toDate(), QDate(2024, 1, 31));
    EXPECT_EQ(kontrat[0][1].toInt(), 3);
    EXPECT_EQ(kontrat[0][2].value<Currency>(), TL(1500));

    // a longer contract adds only its new months; a shorter one leaves the dropped months
    EXPECT_EQ(KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 31), 5)).Eklenen, 2);
    // Updates January alone. The four later months keep their rows, so the count below stays at 3
    // + 2 = 5.
    EXPECT_EQ(KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 31), 1)).Guncellenen, 1);
    EXPECT_EQ(Kira().size(), 5);
}

TEST_F(KiraTakibiTesti, EntegreSatirBayraginiKorurKilitliAyAtlanir)
{
    ASSERT_TRUE(KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 1), 3)).Tamam);
    // Row 1 is February. Its integration number is what the posting call uses to find the row.
    const Currency subat = Kira()[1][2].value<Currency>();
    QString hata;
    ASSERT_TRUE(KiraKaydiniEntegreEt(QString(), 0, QString(), subat, Kontrat(QDate(2024, 1, 1), 3), &hata, false))
        << hata.toStdString();
    EXPECT_EQ(Kira()[1][6].value<Currency>(), TL(1));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI", true).toInt(), 1);

    // The lock runs to the end of January, so the row of 1 January is inside it and those of 1
    // February and 1 March are outside.
    Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'K1', 2024, "
             "'ayrDefterKilitTarihi', '31.01.2024')");
    // Has to exist before the call, so that the lock notice lands in its list.
    MesajKaydedici mesajlar;
    const auto s = KiraKayitlariniOlustur(QString(), 0, QString(), Kontrat(QDate(2024, 1, 1), 3, 2000));
    ASSERT_TRUE(s.Tamam);
    EXPECT_EQ(s.Kilitli, 1);
    ASSERT_EQ(mesajlar.Mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.Mesajlar[0].Metin.startsWith(QStringLiteral("Dönem kilitlendiği için 31.01.2024")));
    // These rows also supply the integration numbers for the deletions further down.
    const auto satir = Kira();
    EXPECT_EQ(satir[0][3].value<Currency>(), TL(1000)); // the locked January stays
    EXPECT_EQ(satir[1][3].value<Currency>(), TL(2000));
    // the posted February keeps its flag while its voucher stays; March was never posted
    EXPECT_EQ(satir[1][6].value<Currency>(), TL(1));
    EXPECT_EQ(satir[2][6].value<Currency>(), TL(0));

    // deleting several rows skips the locked one and takes the voucher of the posted one along
    for (int i = 0; i < 3; ++i)
        MuhtasarKaydiSil(QString(), 0, satir[i][2].value<Currency>());
    // January survives its delete call because the lock covers it; February and March are gone.
    EXPECT_EQ(Kira().size(), 1);
    EXPECT_EQ(Kira()[0][1].toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI", true).toInt(), 0);
}

TEST_F(KiraTakibiTesti, OncekiYilAylariDokunulmazSubesizKayitReddedilir)
{
    // a row of the contract's earlier year stays as it was
    Calistir("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, ENTEGRE_KODU, SUBE_KODU) VALUES (2023, "
             "'K1', '2023-12-01', 1514, 900, 20230000000001, 'S1')");
    // Four months from 1 November 2023 are two of 2023 and two of 2024. The first two are counted
    // in OncekiYil and the others are added.
    const auto s = KiraKayitlariniOlustur(QString(), 0, QStringLiteral("S1"), Kontrat(QDate(2023, 11, 1), 4));
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(s.OncekiYil, 2);
    EXPECT_EQ(s.Eklenen, 2);
    const auto satir = Kira(QStringLiteral("S1"));
    // The seeded December row plus January and February. November 2023 has no row, which shows
    // that missing months of an earlier year are not filled in either.
    ASSERT_EQ(satir.size(), 3);
    EXPECT_EQ(satir[0][7].toInt(), 2023);
    EXPECT_EQ(satir[0][3].value<Currency>(), TL(900));
    EXPECT_EQ(satir[1][1].toDate(), QDate(2024, 1, 1));
    // A branch's contract is stored in its own record, with the full duration of 4 and not just
    // the two months written.
    EXPECT_EQ(Tek("SELECT KIRA_KONTRAT_SURESI FROM PEL_SUBELER WHERE SUBE_KODU='S1'", true).toInt(), 4);

    // a branch without a record of the year writes nothing
    const auto yok = KiraKayitlariniOlustur(QString(), 0, QStringLiteral("S9"), Kontrat(QDate(2024, 1, 1), 2));
    EXPECT_FALSE(yok.Tamam);
    EXPECT_EQ(yok.Hata, QStringLiteral("S9 şubesinin 2024 yılı kaydı bulunamadı; önce şube bilgilerini giriniz."));
    EXPECT_TRUE(Kira(QStringLiteral("S9")).isEmpty());
}

} // namespace
