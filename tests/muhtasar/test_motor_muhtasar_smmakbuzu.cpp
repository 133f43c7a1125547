// Self-employment receipts on the real schema: the amounts, the months of the contract, the number series of an
// accountant across his clients, the two vouchers (the client's expense, the accountant's income in his own firm),
// a blank or unknown accountant, and deleting a receipt with both vouchers.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "beyanlar/muhtasar/SMMakbuzu.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

namespace {

// Whole lira, like the amounts typed on a receipt in these tests.
Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

// Builds three clients and one accountant firm, M1. C1 keeps double-entry books, C2 single-entry
// books, and C3 has no accountant in its record, so each path of saving a receipt has a firm of
// its own.
class SMMakbuzTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("C1", 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
        // The active user is shared program state. His group, G1, decides which firms he may see,
        // and the last test uses this to hide M1.
        AktifKullanici.KullaniciKodu = QStringLiteral("ALI");
        // The third text is a column name, put into the insert in place of %3. It switches on the
        // module that settles which kind of ledger the firm keeps.
        const char *firmalar[][3] = {{"C1", "Müşteri Bir", "MODUL_MUHASEBE"},
                                     {"C2", "Müşteri İki", "MODUL_ISLETME"},
                                     {"C3", "Müşteri Üç", "MODUL_ISLETME"},
                                     {"M1", "Mali Müşavir", "MODUL_SERBEST_MESLEK"}};
        for (const auto &f : firmalar)
            Calistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %3) VALUES (2024, '%1', "
                                    "'%2', 1)")
                         .arg(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2])));
        // C1 and C2 both point to M1, which is what lets the number series run across two clients.
        // The income account named here has to match the one in M1's chart below.
        for (const char *f : {"C1", "C2"})
            Calistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO, "
                                    "MUHASEBECI_FIRMA_KODU, SMMM_ADI_SOYADI, SMMM_TC_KIMLIK_NO, "
                                    "MUHASEBECI_GEL_HESAP_KODU, VERGI_KIMLIK_NO) VALUES (2024, '%1', 0, 'M1', "
                                    "'Mehmet Müşavir', '33333333333', 'SM GELİR', '1234567890')")
                         .arg(QString::fromLatin1(f)));
        // No accountant fields are filled, so a receipt of C3 has nowhere to send the income
        // voucher.
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'C3', 0)");
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'M1', 0)");
        for (const char *kod : {"770", "770.01", "191", "191.01", "320", "320.01", "360", "360.01"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                    "(2024, 'C1', '%1', 'HESAP %1')")
                         .arg(QString::fromLatin1(kod)));
        // The income voucher is written in the accountant's firm, so its account has to be in M1's
        // chart and not in the client's.
        Calistir(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                                "KDV) VALUES (2024, 'M1', 'SM GELİR', 'SERBEST MESLEK GELİRİ', %1, 20)")
                     .arg(int(ihgGelir)));
        // the client's own expense account, which the single-entry voucher is checked against
        Calistir(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                                "KDV) VALUES (2024, 'C2', 'MÜŞAVİRLİK', 'MÜŞAVİRLİK GİDERİ', %1, 20)")
                     .arg(int(ihgGider)));
        // The gross account depends on the client's ledger: C1 gets a sub-account of its
        // double-entry chart, the other two an expense account by name. C3 has the definition but
        // no such account in its chart.
        for (const char *f : {"C1", "C2", "C3"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, "
                                    "HESAP_KODU_BRUT, HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, "
                                    "ORAN_STOPAJ, ORAN_KDV) VALUES (2024, '%1', 1513, 'MERKEZ', '%2', '191.01', "
                                    "'320.01', '360.01', 20, 20)")
                         .arg(QString::fromLatin1(f),
                              QString::fromLatin1(f) == QStringLiteral("C1") ? QStringLiteral("770.01")
                                                                            : QStringLiteral("MÜŞAVİRLİK")));
    }

    // Builds a receipt that has not been saved and so has no integration numbers yet. The rates
    // repeat the definitions' 20 and 20, and a gross of 1000 becomes net 800, VAT 200, total 1000.
    static TSMMakbuzu Makbuz(const QString &no, qint64 brut = 1000)
    {
        TMuhtasarTanimOranlar o;
        o.Stopaj = 20;
        o.KDV = 20;
        TSMMakbuzu m;
        m.Tarih = QDate(2024, 3, 10);
        m.BelgeNo = no;
        m.Tutar = SMMakbuzHesapla(TL(brut), 2024, o);
        return m;
    }
    // For queries that return a single count.
    int Say(const QString &sql) { return Tek(sql, true).toInt(); }
};

TEST_F(SMMakbuzTesti, TutarlarVeSozlesmeAylari)
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = 20;
    o.KDV = 20;
    o.Fon = 10;
    // The total is the net plus the VAT, 800 + 200, so with both rates at 20 it happens to equal
    // the gross.
    const auto t = SMMakbuzHesapla(TL(1000), 2024, o);
    EXPECT_EQ(t.Stopaj, TL(200));
    EXPECT_EQ(t.Fon, TL(0));
    EXPECT_EQ(t.Net, TL(800));
    EXPECT_EQ(t.KDV, TL(200));
    EXPECT_EQ(t.Toplam, TL(1000));
    // Ten percent of the withholding of 200, not of the gross.
    EXPECT_EQ(SMMakbuzHesapla(TL(1000), 2003, o).Fon, TL(20));
    EXPECT_EQ(SMMakbuzNettenHesapla(TL(800), 2024, o).Brut, TL(1000));
    // a typed withholding stays and the rest follows it
    const auto elle = SMMakbuzElleHesapla(TL(1000), TL(150), TL(9), TL(200), 2024);
    // The typed fund of 9 is dropped because 2024 has no fund share. The net is then 1000 - 150 =
    // 850, and with the VAT of 200 the total is 1050.
    EXPECT_EQ(elle.Fon, TL(0));
    EXPECT_EQ(elle.Net, TL(850));
    EXPECT_EQ(elle.Toplam, TL(1050));

    // Counts the contract months that fall in 2024. Without an end date it runs to December, so a
    // start in April gives 9. A contract wider than the year is cut to 12, and one wholly before
    // or after it gives 0.
    const struct
    {
        QDate bas, bit;
        int n;
    } aylar[] = {
        {QDate(2024, 4, 1), QDate(), 9},
        {QDate(2023, 6, 1), QDate(2025, 1, 1), 12},
        {QDate(2024, 2, 1), QDate(2024, 5, 31), 4},
        {QDate(2025, 1, 1), QDate(), 0},
        {QDate(2022, 1, 1), QDate(2023, 12, 31), 0},
    };
    for (const auto &a : aylar)
        EXPECT_EQ(SozlesmeAySayisi(a.bas, a.bit, 2024), a.n) << a.bas.toString().toStdString();
}

TEST_F(SMMakbuzTesti, IkiFisMusteriVeMuhasebeciFirmasinda)
{
    // Not const, because saving writes the integration numbers back into the receipt.
    TSMMakbuzu m = Makbuz(QStringLiteral("SM099"));
    const auto s = SMMakbuzuKaydet(QString(), 0, m, false);
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    EXPECT_TRUE(s.MusteriFisi) << s.Uyarilar.join('\n').toStdString();
    EXPECT_TRUE(s.MuhasebeciFisi) << s.Uyarilar.join('\n').toStdString();
    const auto satir = Satirlar("SELECT TRIM(HESAP_KODU), BORC, ALACAK FROM PEL_MUH_FIS WHERE FIRMA_KODU='C1' ORDER BY "
                                "HESAP_KODU",
                                true);
    // Each line reads account, debit, credit. The voucher balances: 1000 expense and 200 VAT on
    // the debit side, 1000 payable and 200 withholding on the credit side.
    QStringList l;
    for (const auto &r : satir)
        l << QStringLiteral("%1 %2 %3").arg(r[0].toString()).arg(r[1].value<Currency>().Ondalik()).arg(
                 r[2].value<Currency>().Ondalik());
    EXPECT_EQ(l, QStringList({"191.01 200 0", "320.01 0 1000", "360.01 0 200", "770.01 1000 0"}));
    // the income voucher lands in the accountant's firm
    const auto gelir = Satirlar("SELECT FIRMA_KODU, FIS_TURU, TRIM(HESAP_KODU), TUTAR, KDV, STOPAJ, VERGI_TC_NO, "
                                "ENTEGRE_KODU FROM PEL_ISL_FIS",
                                true);
    // C1 posts to the double-entry tables, so the one row in the single-entry table can only be
    // the accountant's income.
    ASSERT_EQ(gelir.size(), 1);
    EXPECT_EQ(gelir[0][0].toString().trimmed(), QStringLiteral("M1"));
    EXPECT_EQ(gelir[0][1].toInt(), 1);
    EXPECT_EQ(gelir[0][2].toString(), QStringLiteral("SM GELİR"));
    EXPECT_EQ(gelir[0][3].value<Currency>(), TL(1000));
    EXPECT_EQ(gelir[0][5].value<Currency>(), TL(200));
    // The income voucher names the client as the other party, by the tax number from the client's
    // own record.
    EXPECT_EQ(gelir[0][6].toString().trimmed(), QStringLiteral("1234567890"));
    const auto kayit = Satirlar("SELECT ENTEGRE_KODU, ENTEGRE_2, STOPAJ_SAHIBI_KODU, ALAN_NO FROM PEL_MUHTASAR", true);
    ASSERT_EQ(kayit.size(), 1);
    // The row holds two numbers: ENTEGRE_KODU for the client's voucher and ENTEGRE_2 for the
    // accountant's. The second is the link by which a later save or delete reaches the voucher in
    // the other firm.
    EXPECT_EQ(kayit[0][1].value<Currency>(), gelir[0][7].value<Currency>());
    // On the client's side the withholding belongs to the accountant, so his identity number is
    // stored.
    EXPECT_EQ(kayit[0][2].toString().trimmed(), QStringLiteral("33333333333"));

    // the next number for any of his clients continues the series
    EXPECT_EQ(SMMakbuzNoOner(QStringLiteral("M1"), 2024), QStringLiteral("SM100"));
    FirmaSec("C2", 2024);
    // The suggestion is asked for while C2 is selected, though SM099 was written for C1. The
    // series belongs to the accountant, and the zeros give way as 099 becomes 100.
    TSMMakbuzu ikinci = Makbuz(SMMakbuzNoOner(QStringLiteral("M1"), 2024));
    const auto s2 = SMMakbuzuKaydet(QString(), 0, ikinci, false);
    EXPECT_TRUE(s2.MusteriFisi) << s2.Uyarilar.join('\n').toStdString();
    EXPECT_TRUE(s2.MuhasebeciFisi);
    EXPECT_EQ(SMMakbuzNoOner(QStringLiteral("M1"), 2024), QStringLiteral("SM101"));
    // the client's expense comes from his own chart
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU='C2' AND FIS_TURU=0 AND HESAP_KODU LIKE "
                  "'MÜŞAVİRLİK%'"),
              1);

    // saved again: both numbers kept, both vouchers replaced
    const Currency ent = ikinci.EntegreNo, ent2 = ikinci.Entegre2;
    // Only the amounts are exchanged. The receipt keeps the numbers from its first save, which
    // makes the next call a rewrite and not a new row.
    ikinci.Tutar = Makbuz(QString(), 2000).Tutar;
    ASSERT_TRUE(SMMakbuzuKaydet(QString(), 0, ikinci, false).MuhasebeciFisi);
    EXPECT_EQ(ikinci.EntegreNo, ent);
    EXPECT_EQ(ikinci.Entegre2, ent2);
    // One voucher for C1's receipt and one for C2's. A rewrite that left the old voucher behind
    // would make it three.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='M1'"), 2);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU='M1' AND TUTAR=2000"), 1);

    // deleting removes the row and both vouchers
    QString hata;
    // The client's number is enough: the accountant's voucher is found through the row, so it has
    // to be dealt with before the row's link is lost.
    ASSERT_TRUE(SMMakbuzuSil(QString(), 0, ent, &hata)) << hata.toStdString();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='C2'"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='C2'"), 0);
    // The voucher of C1's receipt has to stay, although it lies in the same firm and came from the
    // same accountant.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='M1'"), 1);
}

TEST_F(SMMakbuzTesti, MuhasebecisizVeyaGorulmeyenMuhasebeciFisiAtlanir)
{
    // no accountant: warned, the single-entry client's voucher and his voucher skipped, the row kept
    FirmaSec("C3", 2024);
    {
        // The inner block limits the recorder to this first save. The call passes true as its last
        // argument and the warning is read from the messages; the save further down passes false
        // and the warning is read from Uyarilar.
        MesajKaydedici mesajlar;
        TSMMakbuzu m = Makbuz(QStringLiteral("1"));
        const auto s = SMMakbuzuKaydet(QString(), 0, m, true);
        // A missing accountant does not stop the save. The two voucher flags report separately
        // from Kaydedildi, so a caller has to look at all three.
        EXPECT_TRUE(s.Kaydedildi);
        EXPECT_FALSE(s.MusteriFisi);
        EXPECT_FALSE(s.MuhasebeciFisi);
        ASSERT_GE(mesajlar.Mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar.Mesajlar[0].Metin.startsWith(QStringLiteral("Muhasebeci firma kodu tanımlanmamış")));
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='C3'"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI"), 0);

    // an accountant firm the user may not see gets no voucher
    Calistir("UPDATE GNL_FIRMA_LISTESI SET KULLANICI_GRUBU='G9' WHERE FIRMA_KODU='M1'");
    // M1 now belongs to group G9 while the user is in G1, so the accountant's firm is treated as
    // not found.
    FirmaSec("C1", 2024);
    TSMMakbuzu m = Makbuz(QStringLiteral("2"));
    const auto s = SMMakbuzuKaydet(QString(), 0, m, false);
    // The client's voucher does not depend on the accountant's, and is posted even when the other
    // is skipped.
    EXPECT_TRUE(s.MusteriFisi);
    EXPECT_FALSE(s.MuhasebeciFisi);
    EXPECT_TRUE(s.Uyarilar.contains(QStringLiteral("M1 kodlu muhasebeci firması 2024 yılında bulunamadı; gelir fişi "
                                                   "yazılmadı.")))
        << s.Uyarilar.join('\n').toStdString();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='M1'"), 0);
}

} // namespace
