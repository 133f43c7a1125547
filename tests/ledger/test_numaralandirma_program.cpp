// The two renumbering screens in the program as main() starts it: each opens from its command on its firm's book,
// asks before it runs, and numbers the entries of the year by date when the user agrees; a No leaves them as they
// were.
#include "database/KayitGunlugu.h"
#include "ledger/ekran/YevmiyeNumaralandirma.h"
#include "opbook/IslFisNumaralandirma.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Drives both renumbering screens through one fixture: the suite setup makes two firms, and each
// test then starts the program on one of them, seeds its vouchers and opens the screen by its
// command. Seeding must follow the start and precede the renumbering, since the expected strings
// rest on exactly three entries in the firm. Results are read back from the tables in date order,
// so "2,3,1" means untouched and "1,2,3" means renumbered. The scripted answer and the recorded
// messages on the program object stand in for the user.
class NumaralandirmaProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        // R2 is added only when R1 could be registered. It gets the operating book alone
        // (MODUL_MUHASEBE 0, MODUL_ISLETME 1), so each firm serves one row of the table below.
        if (!FirmayiKaydet(u"R1"_s, 2024, u"Sıra Ticaret"_s, dMuhasebe))
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2024, 'R2', 'Sıra Esnaf', 0, 1)"_s);
    }

    // Three vouchers of the firm's book numbered as they were entered, not by their dates: 5 March, 10 January,
    // 1 February.
    static void fisler(const char *firma, const char *liste, const char *satirlar, const char *alan, const char *turu)
    {
        const QString f = QString::fromLatin1(firma), tur = QString::fromLatin1(turu);
        // Both tests seed R1, so earlier rows go first; leftovers would lengthen the list that
        // numaralar returns.
        calistir(u"DELETE FROM %1 WHERE FIRMA_KODU='%2'"_s.arg(QString::fromLatin1(satirlar), f));
        calistir(u"DELETE FROM %1 WHERE FIRMA_KODU='%2'"_s.arg(QString::fromLatin1(liste), f));
        const std::pair<int, const char *> girilen[] = {{1, "2024-03-05"}, {2, "2024-01-10"}, {3, "2024-02-01"}};
        for (const auto &[no, tarih] : girilen)
            for (const char *tablo : {liste, satirlar}) {
                // Comparing pointers is enough here, because the loop's list holds the very
                // pointers passed in.
                const bool satir = tablo == satirlar;
                // The first arg call fills %1 to %6, the second puts the number in both %7 places,
                // and the last fills %8 and %9. For R2's line table and number 1 the values become
                // (2024, 'R2', '2024-03-05', 1, 1, 1, 'HESAP'); with an empty turu the FIS_TURU
                // column and its value both drop out.
                calistir(
                    u"INSERT INTO %1 (YIL, FIRMA_KODU, TARIH, FIS_NO, %2%3%4) VALUES (2024, '%5', '%6', %7, %7%8%9)"_s
                        .arg(QString::fromLatin1(tablo), QString::fromLatin1(alan),
                             tur.isEmpty() ? QString() : u", FIS_TURU"_s, satir ? u", HESAP_KODU"_s : QString(), f,
                             QString::fromLatin1(tarih))
                        .arg(no)
                        .arg(tur.isEmpty() ? QString() : u", "_s + tur, satir ? u", 'HESAP'"_s : QString()));
            }
    }
    static QString numaralar(const char *tablo, const char *alan, const char *firma)
    {
        QStringList l;
        // Date order puts 10 January (2) first, then 1 February (3) and 5 March (1), hence "2,3,1"
        // for freshly seeded rows.
        for (const auto &r : satirlar(u"SELECT %1 FROM %2 WHERE FIRMA_KODU='%3' ORDER BY TARIH, FIS_NO"_s.arg(
                 QString::fromLatin1(alan), QString::fromLatin1(tablo), QString::fromLatin1(firma))))
            l << r.value(0).toString();
        return l.join(u',');
    }
};

TEST_F(NumaralandirmaProgrami, EachRenumberingOpensFromItsCommandAsksAndNumbersTheYearByDate)
{
    const struct
    {
        // An empty turu means the tables are filled without a FIS_TURU column.
        const char *komut, *firma, *liste, *satirlar, *alan, *turu, *soru;
    } durumlar[] = {
        {"actMuhasebe_YevmiyeMaddeleriNumaralandir", "R1", "PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "YEVMIYE_NO", "",
         "2024 yılının yevmiye maddeleri tarih sırasına göre yeniden numaralandırılacak. Onaylıyor musunuz ?"},
        {"actIsletme_FisleriYenidenNumaralandir", "R2", "PEL_ISL_FIS_LISTESI", "PEL_ISL_FIS", "SIRALI_FIS_NO", "1",
         "2024 yılının işletme fişleri tarih sırasına göre yeniden numaralandırılacak. Onaylıyor musunuz ?"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.komut);
        ASSERT_NO_FATAL_FAILURE(FirmaylaBasla(QString::fromLatin1(d.firma), 2024));
        fisler(d.firma, d.liste, d.satirlar, d.alan, d.turu);
        auto *ekran = komut<TFisNumaralandirmaEkrani>(d.komut);
        ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
        auto *dugme = ekran->findChild<QPushButton *>(u"btnNumaralandir"_s);
        ASSERT_NE(dugme, nullptr);

        program->MesajCevabi = [](const QString &) { return dgHayir; };
        dugme->click();
        // Comparing the whole list also proves that no second message followed the No.
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(d.soru)});
        for (const char *tablo : {d.liste, d.satirlar}) {
            EXPECT_EQ(numaralar(tablo, d.alan, d.firma), u"2,3,1"_s) << tablo;
        }
        EXPECT_TRUE(ekran->SonucMetni().isEmpty());

        // The refused question must be dropped, or the next comparison would find two messages.
        program->mesajlar.clear();
        program->MesajCevabi = [](const QString &) { return dgEvet; };
        dugme->click();
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(d.soru)});
        for (const char *tablo : {d.liste, d.satirlar}) {
            EXPECT_EQ(numaralar(tablo, d.alan, d.firma), u"1,2,3"_s) << tablo;
        }
        const QStringList sonuc = ekran->SonucMetni().split(u'\n');
        ASSERT_EQ(sonuc.size(), 2) << ekran->SonucMetni().toStdString();
        // All three change: 2 becomes 1, 3 becomes 2 and 1 becomes 3.
        EXPECT_EQ(sonuc[0], u"3 madde numaralandırıldı; 3 maddenin numarası değişti."_s);
        // the copy named is the one taken, holding the numbers as they were
        const QString yedek = sonuc[1].mid(sonuc[1].indexOf(u": "_s) + 2);
        EXPECT_TRUE(sonuc[1].startsWith(u"Önceki numaraların firma yedeği: "_s)) << sonuc[1].toStdString();
        ASSERT_TRUE(QFile::exists(yedek)) << yedek.toStdString();
        // The old order inside the backup shows that it was taken before the numbers were
        // rewritten.
        EXPECT_EQ(DosyadanTek(TestBaglantiAdi(yedek),
                              u"SELECT LIST(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY TARIH, FIS_NO)"_s.arg(
                                  QString::fromLatin1(d.alan), QString::fromLatin1(d.satirlar)))
                      .toString(),
                  u"2,3,1"_s);
        program->MesajCevabi = nullptr;
    }
}

// A firm whose period is locked before its entries is told why and keeps its numbers.
TEST_F(NumaralandirmaProgrami, ALockedPeriodIsToldAndNothingChanges)
{
    ASSERT_NO_FATAL_FAILURE(FirmaylaBasla(u"R1"_s, 2024));
    fisler("R1", "PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "YEVMIYE_NO", "");
    // Only the 10 January entry falls within the lock; the other two are dated after it.
    calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'R1', 2024, "
             "'ayrDefterKilitTarihi', '31.01.2024')"_s);
    auto *ekran = komut<TMuhasebe_YevmiyeMaddeleriNumaralandir>("actMuhasebe_YevmiyeMaddeleriNumaralandir");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    EXPECT_FALSE(ekran->Numaralandir());
    // The question comes first and the refusal second, so the size is asserted before index 1 is
    // read.
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_EQ(program->mesajlar[1], DonemKilidiMesaji(QDate(2024, 1, 31)));
    // The February and March entries keep their numbers too: one locked entry stops the whole
    // year.
    EXPECT_EQ(numaralar("PEL_MUH_FIS", "YEVMIYE_NO", "R1"), u"2,3,1"_s);
    // The other test renumbers R1 as well and would be refused if this setting stayed.
    calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU='ayrDefterKilitTarihi' AND FIRMA_KODU='R1'"_s);
}

} // namespace
