// Bulk rent integration on the real schema: which places are listed, their totals and problems in the range, and
// the posting of the chosen places with one place's errors kept on its row while the others post.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/KiraTakibi.h"
#include "beyanlar/muhtasar/TopluKira.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

namespace {

// Sets up places that differ in one respect each: firms with different ledger modules, an expired
// contract, a branch without a contract, a closed branch and one without rent. The tests read from
// the list which of them appear and which are ticked.
class TopluKiraTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("K1", 2024, QDate(2024, 1, 1), QDate(2024, 1, 31));
        // the firms a user may see: those of no user group
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
        // The list covers the firms this user may see, so a user must be active before it is
        // built.
        AktifKullanici.KullaniciKodu = QStringLiteral("ALI");
        // The third text is the module column set to 1 in the insert. K2's module keeps it off the
        // list altogether, although its rent record is as complete as the others'.
        const char *firmalar[][3] = {{"K1", "Bir Ltd", "MODUL_MUHASEBE"},
                                     {"K2", "Basit Usul", "MODUL_BASIT_USUL"},
                                     {"K3", "Üç İşletme", "MODUL_ISLETME"},
                                     {"K4", "Dört Ltd", "MODUL_MUHASEBE"}};
        for (const auto &f : firmalar) {
            Calistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %3) VALUES (2024, '%1', "
                                    "'%2', 1)")
                         .arg(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2])));
            Calistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO, KIRA_VAR, "
                                    "KIRA_BASLANGIC_TARIHI, KIRA_BITIS_TARIHI, KIRA_BRUT, KIRA_MAL_SAH_ADI_SOYADI, "
                                    "KIRA_MAL_SAH_VERGI_NO) VALUES (2024, '%1', 0, 1, '2024-01-01', '2024-12-31', 1000, "
                                    "'Ali Veli', '11111111111')")
                         .arg(QString::fromUtf8(f[0])));
        }
        // K4's contract ended last year
        Calistir("UPDATE PEL_FIRMA_BILGILERI SET KIRA_BITIS_TARIHI='2023-12-31' WHERE FIRMA_KODU='K4'");
        // Marked as rented, but with neither contract dates nor a landlord, so it is listed with
        // two problems.
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, KIRA_VAR) VALUES (2024, 'K1', 'S1', "
                 "'Şube Bir', 1)");
        // The contract and landlord are filled in here, so the closing date before the year is
        // what keeps this branch off the list.
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, KIRA_VAR, KAPANIS_TARIHI, "
                 "KIRA_BASLANGIC_TARIHI, KIRA_BITIS_TARIHI, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_VERGI_TC_NO) VALUES "
                 "(2024, 'K1', 'S2', 'Kapalı', 1, '2023-12-31', '2024-01-01', '2024-12-31', 'A', '1')");
        // KIRA_VAR is 0, so this branch is not listed either.
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, KIRA_VAR) VALUES (2024, 'K1', 'S3', "
                 "'Kirasız', 0)");
        for (const char *kod : {"770", "770.01", "320", "320.01", "360", "360.01"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                    "(2024, 'K1', '%1', 'HESAP %1')")
                         .arg(QString::fromLatin1(kod)));
        // The head office of K1 is the one place with rent accounts. K3 has none, which makes its
        // posting fail later on.
        Calistir("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
                 "HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ) VALUES (2024, 'K1', 1514, 'MERKEZ', '770.01', "
                 "'320.01', '360.01', 20)");
        // rent rows: K1's head office for January and February; K3's without definitions for January
        for (const char *f : {"K1", "K3"}) {
            TKiraKontrati k;
            k.Baslangic = QDate(2024, 1, 1);
            // Two months for K1, so that a range can cover one of its rows or both; K3 gets
            // January alone.
            k.Sure = QString::fromLatin1(f) == QStringLiteral("K1") ? 2 : 1;
            k.Bitis = QDate(2024, 12, 31);
            k.Brut = Currency::Tamsayi(1000);
            k.VergiNo = QStringLiteral("11111111111");
            // A fatal failure in SetUp keeps the test body from running, so no test works on
            // half-made rows.
            ASSERT_TRUE(KiraKayitlariniOlustur(QString::fromLatin1(f), 2024, QString(), k).Tamam);
        }
    }

    // Turns each row into one text, so that a whole list can be compared at once: firm and place,
    // tick, gross, ledger kind, posted state, problems. A row without problems ends in a space,
    // which the expected texts keep.
    static QStringList ozet(const QList<TTopluKiraSatiri> &l)
    {
        QStringList s;
        // Each arg call fills the lowest markers still open, so the order of the calls has to
        // follow the numbers in the pattern.
        for (const auto &r : l)
            s << QStringLiteral("%1/%2 %3 brüt %4 %5 %6 %7")
                     .arg(r.FirmaKodu, r.SubeKodu, r.Sec ? QStringLiteral("seçili") : QStringLiteral("-"))
                     .arg(r.Brut.Ondalik())
                     .arg(r.DefterTuru)
                     .arg(r.Entegre ? QStringLiteral("Entegre Edildi") : QStringLiteral("Entegre Edilmedi"), r.Durumu);
        return s;
    }
};

TEST_F(TopluKiraTesti, DurumMetinleriBitSirasiyla)
{
    EXPECT_EQ(KiraDurumMetni(0), QString());
    // Several flags are joined with commas into one text.
    EXPECT_EQ(KiraDurumMetni(kdKontratYok | kdMalSahibiEksik),
              QStringLiteral("Kontrat Oluşturulmamış, Mal Sahibi Bilgisi Eksik"));
    // The flags are combined here in another order than the texts come out in, which shows that
    // the order is fixed by the bits and not by the caller.
    EXPECT_EQ(KiraDurumMetni(kdMalSahibiEksik | kdTutarYok | kdKontratBitmis),
              QStringLiteral("Kontrat Süresi Bitmiş, Kira Tutarı Girilmemiş, Mal Sahibi Bilgisi Eksik"));
}

TEST_F(TopluKiraTesti, ListeSorunluYerleriSecmezEntegreHataliYeriKirmiziBirakir)
{
    auto liste = TopluKiraListesi(2024, QDate(2024, 1, 1), QDate(2024, 1, 31));
    // The gross is the sum of the rows in the range: K1 shows 1000 and not 2000, because its
    // February row lies outside January. K4 comes before K3 since Dört sorts before Üç. The digit
    // after the gross is the ledger kind, 0 for K1 and 1 for K3.
    EXPECT_EQ(ozet(liste), QStringList({
                               "K1/MERKEZ seçili brüt 1000 0 Entegre Edilmedi ",
                               "K1/S1 - brüt 0 0 Entegre Edilmedi Kontrat Oluşturulmamış, Mal Sahibi Bilgisi Eksik",
                               // in the order of the firms' list names
                               "K4/MERKEZ - brüt 0 0 Entegre Edilmedi Kontrat Süresi Bitmiş",
                               "K3/MERKEZ seçili brüt 1000 1 Entegre Edilmedi ",
                           }));
    // The rows are addressed by index from here on: 0 is K1's head office, 3 is K3.
    ASSERT_EQ(liste.size(), 4);
    // K1 posts; K3 has no accounts for rent: its errors stay on its row
    EXPECT_TRUE(TopluKiraEntegreEt(2024, QDate(2024, 1, 1), QDate(2024, 1, 31), liste[0], false));
    EXPECT_FALSE(TopluKiraEntegreEt(2024, QDate(2024, 1, 1), QDate(2024, 1, 31), liste[3], false));
    EXPECT_TRUE(liste[0].Entegre);
    EXPECT_FALSE(liste[3].Entegre);
    // A posting error is put into the text alone. The code stays 0, so the row does not turn into
    // one with a contract problem.
    EXPECT_EQ(liste[3].DurumKodu, 0);
    EXPECT_TRUE(liste[3].Durumu.contains(QStringLiteral("Kira Entegrasyon Tanımları Eksik"))) << liste[3].Durumu.toStdString();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='K1'", true).toInt(), 1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI", true).toInt(), 0);

    // the list knows the voucher now; a place without rows in the range says so and stays unposted
    liste = TopluKiraListesi(2024, QDate(2024, 1, 1), QDate(2024, 1, 31));
    // Read afresh from the database, so the flag comes from the stored posting and not from the
    // object changed above.
    EXPECT_TRUE(liste[0].Entegre);
    // June is inside the contract dates of 2024 but has no rent row, as rows were made for January
    // and February only.
    auto bos = TopluKiraListesi(2024, QDate(2024, 6, 1), QDate(2024, 6, 30));
    ASSERT_FALSE(bos.isEmpty());
    EXPECT_FALSE(TopluKiraEntegreEt(2024, QDate(2024, 6, 1), QDate(2024, 6, 30), bos[0], false));
    EXPECT_EQ(bos[0].Durumu, QStringLiteral("Dönemde kira kaydı bulunamadı."));
    EXPECT_FALSE(bos[0].Entegre);
}

TEST_F(TopluKiraTesti, BirYerinFisleriYaHepBirlikteYaHicYazilir)
{
    // January lies in the locked period: February's voucher is not written without it
    Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'K1', 2024, "
             "'ayrDefterKilitTarihi', '15.01.2024')");
    // The range takes in both rent rows of K1, 1 January and 1 February. The lock of 15 January
    // covers the first of them and leaves the second free.
    auto liste = TopluKiraListesi(2024, QDate(2024, 1, 1), QDate(2024, 2, 29));
    ASSERT_EQ(liste[0].FirmaKodu, QStringLiteral("K1"));
    ASSERT_EQ(liste[0].SubeKodu, QStringLiteral("MERKEZ"));
    EXPECT_FALSE(TopluKiraEntegreEt(2024, QDate(2024, 1, 1), QDate(2024, 2, 29), liste[0], false));
    EXPECT_FALSE(liste[0].Durumu.isEmpty());
    // February's voucher could have been written by itself. Its absence, together with the missing
    // marks below, shows that the place is posted as one unit.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI", true).toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='K1' AND OZEL_KESINTI_1<>0", true).toInt(), 0);

    // both months free: both vouchers and both marks
    Calistir("DELETE FROM YON_AYARLAR");
    // The same row object is used again after its failed attempt; an error left in its text does
    // not block a new try.
    EXPECT_TRUE(TopluKiraEntegreEt(2024, QDate(2024, 1, 1), QDate(2024, 2, 29), liste[0], false)) << liste[0].Durumu.toStdString();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI", true).toInt(), 2);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='K1' AND OZEL_KESINTI_1=1", true).toInt(), 2);
}

} // namespace
