// The import of a commercial program's chart and current accounts from its Firebird database, over the real
// schema and without widgets: what comes in, what is left as it is, and the databases that cannot be read.
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/TicariEntegrasyon.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a small Firebird database in the shape of the other program's, reads it into memory and
// writes what was read into firm TE of the test schema. Reading and writing are separate steps
// joined by one data object, so a test can write the same data twice or add to it in between. The
// firm starts with two accounts and one current account, which the import must recognise and leave
// alone. Failed reads are judged by their message and by the data object being left empty.
class TicariEntegrasyon : public TamVeritabaniTesti
{
protected:
    // The base set-up has to be called from here, since this override replaces it. The rows added
    // are the ones the import later counts as existing: accounts 100 and 100 01, and the current
    // account with tax number 1111111111.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"TE"_s, 2024);
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'TE', "
                 "'Ticari', 1)"_s);
        // The first element names std::pair so that the type of the list can be deduced; the
        // second one follows it.
        for (const auto &[kod, tur] : {std::pair{"100", 0}, {"100 01", 1}})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'TE', '%1', 'ESKİ AD', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(tur));
        Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2024, 'TE', '1111111111', "
                 "'KAYITLI LTD')"_s);
    }

    // The other program's database with the tables it reads, and the rows given.
    QString ticariVeritabani(const QStringList &komutlar)
    {
        const QString yol = Klasor() + u"/TICARI.FDB"_s;
        TVeritabani::VeritabaniOlustur(TestBaglantiAdi(yol), u"SYSDBA"_s, TestSunucuParolasi(), 4096, u"UTF8"_s, 3);
        TVeritabani vt;
        vt.DatabaseName = TestBaglantiAdi(yol);
        vt.Sifre = TestSunucuParolasi();
        vt.Connect();
        for (const QString &k : komutlar) {
            // Each command commits on its own, because Firebird lets rows go into a new table only
            // after the transaction that created it is committed. The table commands must
            // therefore come first in the list.
            TTransaction t(&vt, KisaYazmaParametreleri());
            vt.Calistir(k, &t);
            t.Commit();
        }
        vt.Disconnect();
        return TestBaglantiAdi(yol);
    }

    // The inserts name no columns, so their values must follow the order given here, ten of them
    // for CARI.
    static QStringList tablolar()
    {
        return {u"CREATE TABLE HESAPPLANI (ID INTEGER, KOD VARCHAR(20), ADI VARCHAR(70))"_s,
                u"CREATE TABLE CARI (ID INTEGER, UNVANI VARCHAR(100), IS_TELEFONU1 VARCHAR(20), FAKS1 VARCHAR(20), "
                "ADRES1 VARCHAR(60), ADRES2 VARCHAR(60), ADRES_ILILCE VARCHAR(40), VERGI_DAIRESI VARCHAR(40), "
                "VERGI_NO_TCNO VARCHAR(11), ULKE VARCHAR(40))"_s};
    }
};

} // namespace

TEST_F(TicariEntegrasyon, TheChartAndCurrentAccountsComeInWhereTheFirmLacksThem)
{
    QStringList k = tablolar();
    // Two of these codes are already in the firm, three are new, and the last row has no code and
    // is dropped while reading, which leaves 5 of 6.
    const char *const hesaplar[] = {"(1, '100', 'KASA')",
                                    "(2, '100 01', 'MERKEZ KASA')",
                                    "(3, '120', 'ALICILAR')",
                                    "(4, '120 01', 'YURT İÇİ ALICILAR')",
                                    "(5, '600', 'YURT İÇİ SATIŞLAR')",
                                    "(6, '', 'KODSUZ')"};
    for (const char *h : hesaplar)
        k << u"INSERT INTO HESAPPLANI VALUES %1"_s.arg(QString::fromUtf8(h));
    k << u"INSERT INTO CARI VALUES (1, 'KAYITLI LTD ŞTİ', '2120000000', NULL, 'A', NULL, NULL, 'KOZYATAĞI', "
         "'1111111111', 'TÜRKİYE')"_s
      << u"INSERT INTO CARI VALUES (2, 'YENİ TİCARET A.Ş.', '2121111111', '2122222222', 'Bağdat Cad. 5', 'Kat 2', "
         "'Kadıköy / İstanbul', 'KADIKÖY', '2222222222', 'TÜRKİYE')"_s
      << u"INSERT INTO CARI VALUES (3, 'NUMARASIZ ESNAF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s
      << u"INSERT INTO CARI VALUES (4, 'YENİ TİCARET (ŞUBE)', NULL, NULL, NULL, NULL, NULL, NULL, '2222222222', "
         "NULL)"_s;
    TTicariVeriler v;
    QString hata;
    ASSERT_TRUE(TicariVerileriOku({ticariVeritabani(k), u"SYSDBA"_s, TestSunucuParolasi()}, v, &hata))
        << hata.toStdString();
    ASSERT_EQ(v.Hesaplar.size(), 5);
    ASSERT_EQ(v.Cariler.size(), 4);
    // The two address lines and the district are joined with single spaces.
    EXPECT_EQ(v.Cariler[1].Adres, u"Bağdat Cad. 5 Kat 2 Kadıköy / İstanbul"_s);

    TTicariAktarimSonucu s;
    ASSERT_TRUE(TicariVerileriAktar(u"TE"_s, 2024, v, true, true, s, &hata)) << hata.toStdString();
    EXPECT_EQ(s.YeniHesap, 3);
    EXPECT_EQ(s.MevcutHesap, 2);
    // Of the four, the second and the third are new. The first has a tax number the firm already
    // holds, and the fourth repeats 2222222222, which the second brought in during the same run,
    // so both count as existing.
    EXPECT_EQ(s.YeniCari, 2);
    EXPECT_EQ(s.MevcutCari, 2);
    const auto hesap = [this](const char *kod) {
        return Satirlar(u"SELECT HESAP_ADI, HESAP_TURU FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='TE' AND "
                        "HESAP_KODU='%1'"_s.arg(QString::fromLatin1(kod)))
            .value(0);
    };
    EXPECT_EQ(hesap("100")[0].toString(), u"ESKİ AD"_s);
    // The source has no account type, so it follows from the codes: 120 has 120 01 below it and
    // gets 0, while 120 01 and 600 have nothing below them and get 1.
    EXPECT_EQ(hesap("120")[1].toInt(), 0);
    EXPECT_EQ(hesap("120 01")[1].toInt(), 1);
    EXPECT_EQ(hesap("600")[1].toInt(), 1);
    EXPECT_EQ(hesap("120 01")[0].toString(), u"YURT İÇİ ALICILAR"_s);
    const auto cari =
        Satirlar(u"SELECT VERGI_TC_NO, UNVANI, VERGI_DAIRESI, TELEFON1, FAKS FROM PEL_CARILER WHERE FIRMA_KODU='TE' "
                 "ORDER BY ID"_s);
    ASSERT_EQ(cari.size(), 3);
    // The source calls it "KAYITLI LTD ŞTİ"; the firm's own title stays.
    EXPECT_EQ(cari[0][1].toString(), u"KAYITLI LTD"_s);
    EXPECT_EQ(cari[1][0].toString(), u"2222222222"_s);
    EXPECT_EQ(cari[1][2].toString(), u"KADIKÖY"_s);
    EXPECT_EQ(cari[1][4].toString(), u"2122222222"_s);
    EXPECT_EQ(cari[2][1].toString(), u"NUMARASIZ ESNAF"_s);

    // a second run finds everything in place
    ASSERT_TRUE(TicariVerileriAktar(u"TE"_s, 2024, v, true, true, s, &hata));
    // This includes the current account without a tax number, which has to be recognised by its
    // title, the one field it has besides its ID.
    EXPECT_EQ(s.YeniHesap + s.YeniCari, 0);
    // only the chart when asked so
    v.Hesaplar << TTicariHesap{u"700"_s, u"MALİYET"_s};
    v.Cariler << TTicariCari{u"BAŞKA"_s, {}, {}, {}, {}, u"3333333333"_s, {}};
    ASSERT_TRUE(TicariVerileriAktar(u"TE"_s, 2024, v, true, false, s, &hata));
    EXPECT_EQ(s.YeniHesap, 1);
    // The current account just added has a new tax number and would make this 4 if the last flag
    // were ignored.
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_CARILER WHERE FIRMA_KODU='TE'"_s).toInt(), 3);
}

TEST_F(TicariEntegrasyon, ADatabaseThatCannotBeReadGivesItsReasonAndNothing)
{
    // This database opens but has neither of the tables to be read, so it fails later than the
    // missing file does.
    const QString tablosuz = ticariVeritabani({u"CREATE TABLE BASKA (ID INTEGER)"_s});
    const struct
    {
        QString Veritabani;
        const char *Neden;
    } durumlar[] = {{QString(), "veritabanı dosyasını seçiniz"},
                    {Klasor() + u"/YOK.FDB"_s, "Ticari programın veritabanı okunamadı."},
                    {tablosuz, "Ticari programın veritabanı okunamadı."}};
    for (const auto &d : durumlar) {
        TTicariVeriler v;
        // Filled beforehand, so that the check for emptiness shows the failed read clearing old
        // data and not merely adding none.
        v.Hesaplar << TTicariHesap{u"X"_s, u"X"_s};
        QString hata;
        EXPECT_FALSE(TicariVerileriOku({d.Veritabani, u"SYSDBA"_s, TestSunucuParolasi()}, v, &hata));
        // Only a part of the message is compared, which leaves room for further detail around it.
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Neden))) << hata.toStdString();
        EXPECT_TRUE(v.Hesaplar.isEmpty());
    }
    TTicariAktarimSonucu s;
    QString hata;
    // An empty firm code is refused with its own message, even though there is no data to write.
    EXPECT_FALSE(TicariVerileriAktar(QString(), 2024, {}, true, true, s, &hata));
    EXPECT_EQ(hata, u"Henüz firma seçilmemiş."_s);
}
