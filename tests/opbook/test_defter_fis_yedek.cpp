// The voucher backup screens in the program as main() starts it: "Fişleri Yedekle" writes the ticked vouchers of
// the working firm's book to a file, "Fişleri Geri Yükle" reads it and writes them into another firm's year after
// its question.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/FisYedekEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/ekran/TicariEntegrasyonEkrani.h"
#include "shell/FisKurtar.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

// The tests share one database, filled once: firm Y1 has three vouchers and firm Y2 has the same
// accounts but no voucher, so what the first test finds in Y2 came from the restore.
class FisYedekEkranlari : public TFirmaEkraniTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        // Created before the first write and deleted after the program's teardown, so it outlives
        // what the suite does with it.
        ev = new TOzelEv;
        // Without Y1 the rows below would have no firm to belong to, so the set-up stops here.
        if (!FirmayiKaydet(u"Y1"_s, 2024, u"Kaynak"_s, dIsletme))
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'Y2', "
                 "'Hedef', 1)"_s);
        // The two strings fill %1 and %2 in one pass, and the second arg then fills %3, the lowest
        // marker left. Both firms need the same codes, since the restored lines name the accounts
        // of Y1.
        for (const char *firma : {"Y1", "Y2"})
            for (const auto &[kod, grup] :
                 {std::pair{"1", ihgGIDERGRUBU}, {"1 01", ihgGider}, {"2", ihgGELIRGRUBU}, {"2 01", ihgGelir}})
                calistir(
                    u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                    "VALUES (2024, '%1', '%2', 'HESAP', %3)"_s.arg(QString::fromLatin1(firma), QString::fromLatin1(kod))
                        .arg(int(grup)));
        // The middle voucher is the only income one, and the dates rise, so it stands in row 1 of
        // the list: 2000 + 400 gives the 2.400,00 the first test reads there.
        const TFis fisler[] = {{eftGider, QDate(2024, 1, 10), {{"1 01", 500, 100, 0, 0, 0, "K-1"}}},
                               {eftGelir, QDate(2024, 2, 10), {{"2 01", 2000, 400, 0, 0, 0, "M-1"}}},
                               {eftGider, QDate(2024, 3, 10), {{"1 01", 700, 140, 0, 0, 0, "K-2"}}}};
        IsletmeFisleriniYaz(u"Y1"_s, 2024, fisler);
    }

    static void TearDownTestSuite()
    {
        // A static member hides the base's and does not override it, so the base's teardown has to
        // be called by name; it runs while ev still exists.
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
    }

    void SetUp() override { FirmaylaBasla(u"Y1"_s, 2024); }
};

} // namespace

TEST_F(FisYedekEkranlari, TheTickedVouchersAreBackedUpAndRestoredIntoAnotherFirm)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"Y1.FIY"_s);

    auto *y = komut<TFisleriYedekle>("actFisleriYedekle");
    ASSERT_NE(y, nullptr) << mesajlar().toStdString();
    y->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(y->mdFisler->rowCount(), 3) << mesajlar().toStdString();
    EXPECT_EQ(y->mdFisler->item(1, 4)->text(), u"2.400,00"_s);
    y->DosyaAta(dosya);
    // The rows start ticked. Clearing row 1 leaves out the income voucher, so the file gets the
    // January and March expenses, two of three.
    y->SatirSec(1, false);
    y->actCalistir->trigger();
    EXPECT_TRUE(mesajlar().contains(u"2 fiş"_s)) << mesajlar().toStdString();

    // to firm Y2: asked first; a "no" writes nothing
    m().FirmaSec(u"Y2"_s, 2024);
    auto *g = komut<TFisleriGeriYukle>("actFisleriGeriYukle");
    ASSERT_NE(g, nullptr);
    g->DosyaAta(dosya);
    // Hazırla reads the file here, not the book of the working firm: Y2 is selected, yet the
    // information text must name Y1 as the source.
    g->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(g->mdFisler->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(g->Bilgi().contains(u"Y1 firmasının 2024 yılına ait 2 fiş"_s)) << g->Bilgi().toStdString();
    // The query runs anew at each call, so the same lambda serves before and after the restore.
    // Ordering by date puts January in row 0 and March in row 1.
    const auto yazilan = [] {
        return satirlar(u"SELECT F.FIS_TURU, F.TUTAR, F.KDV FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU='Y2' ORDER BY "
                        "F.TARIH"_s);
    };
    // Only the confirmation gets a "no"; other messages get a plain acknowledgement.
    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgHayir : dgTamam; };
    g->actCalistir->trigger();
    EXPECT_TRUE(yazilan().isEmpty());

    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgEvet : dgTamam; };
    program->mesajlar.clear();
    // Triggered again without a new Hazırla, so the refusal must have kept the rows that were
    // read.
    g->actCalistir->trigger();
    EXPECT_TRUE(mesajlar().contains(u"2 fiş geri yüklendi."_s)) << mesajlar().toStdString();
    const auto s = yazilan();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0][0].toInt(), 0);
    EXPECT_EQ(s[0][1].value<Currency>(), Currency::Tamsayi(500));
    // The second row is March's 700, not February's 2000, which shows that the unticked voucher
    // stayed out. The tax is kept apart from the amount, as 140.
    EXPECT_EQ(s[1][1].value<Currency>(), Currency::Tamsayi(700));
    EXPECT_EQ(s[1][2].value<Currency>(), Currency::Tamsayi(140));
    m().FirmaSec(u"Y1"_s, 2024);
}

// "Fiş Kurtar" through its command: a rescued file takes the damaged one's place only after the question, the old
// one kept beside it; a file that cannot be rescued is left as it was; the database the program works on is never
// replaced.
TEST_F(FisYedekEkranlari, TheRescueScreenReplacesAFileOnlyAfterItsQuestionAndNeverTheOpenDatabase)
{
    QTemporaryDir klasor;
    auto *e = komut<TGenel_FisKurtar>("actGenel_FisKurtar");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The screen comes up with the path of the database in use. It is kept here because DosyaAta
    // replaces it, and the last part of the test needs it.
    const QString calisilan = e->Dosya();
    ASSERT_TRUE(QFileInfo(calisilan).isFile()) << calisilan.toStdString();

    const QString dosya = klasor.filePath(u"ESKI.FDB"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELORIN_BOS_VERITABANI), dosya));
    // QFile::copy takes over the permissions of its source, so a copy of a read-only file could
    // not be replaced or written without this.
    QFile::setPermissions(dosya, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A file that cannot be opened gives an empty array.
    const auto icerik = [](const QString &yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray once = icerik(dosya);
    e->DosyaAta(dosya);

    // The rescue counts as done even when the swap is refused: Kurtar answers true, the rescued
    // copy exists and the original keeps its bytes.
    program->MesajCevabi = [](const QString &m) { return m.contains(u"konulsun mu"_s) ? dgHayir : dgTamam; };
    ASSERT_TRUE(e->Kurtar()) << mesajlar().toStdString();
    EXPECT_EQ(icerik(dosya), once);
    EXPECT_TRUE(QFileInfo(e->KurtarilanDosya()).isFile());
    EXPECT_FALSE(e->Cikti().isEmpty());

    program->MesajCevabi = [](const QString &m) { return m.contains(u"konulsun mu"_s) ? dgEvet : dgTamam; };
    program->mesajlar.clear();
    ASSERT_TRUE(e->Kurtar()) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"Kurtarılan veritabanı yerine konuldu."_s)) << mesajlar().toStdString();
    const QStringList eskiler = QDir(klasor.path()).entryList({u"ESKI_KurtarmaOncesi_*.FDB"_s}, QDir::Files);
    // Exactly one kept file after two runs also shows that the refused run set nothing aside.
    ASSERT_EQ(eskiler.size(), 1);
    EXPECT_EQ(icerik(klasor.filePath(eskiler[0])), once);
    EXPECT_TRUE(QFileInfo(dosya).isFile());

    const QString cop = klasor.filePath(u"COP.FDB"_s);
    {
        // The block closes the file, so its 32768 bytes are on disk before the rescue reads them.
        QFile f(cop);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32 * 1024, 'x'));
    }
    program->mesajlar.clear();
    e->DosyaAta(cop);
    // The handler from the step above still says "yes" to the swap, so a question asked after a
    // failed rescue would let the file be replaced, and the byte comparison below would show it.
    EXPECT_FALSE(e->Kurtar());
    EXPECT_TRUE(mesajlar().contains(u"Bozuk dosya olduğu gibi duruyor."_s)) << mesajlar().toStdString();
    EXPECT_EQ(icerik(cop), QByteArray(32 * 1024, 'x'));

    // the open database: rescued into its copy, no question asked, nothing put in its place
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &m) {
        EXPECT_FALSE(m.contains(u"konulsun mu"_s));
        return dgEvet;
    };
    e->DosyaAta(calisilan);
    EXPECT_TRUE(e->Kurtar()) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"program açıkken değiştirilemez"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(QDir(QFileInfo(calisilan).absolutePath()).entryList({u"*_KurtarmaOncesi_*"_s}).isEmpty());
    // The program's own connection still answers and finds both firms.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU IN ('Y1', 'Y2')"_s), 2);
    // The temporary folder clears only itself, so the folder of the last rescued copy is removed
    // here.
    QDir(QFileInfo(e->KurtarilanDosya()).absolutePath()).removeRecursively();
}

// The import from a commercial program's database through its command, on a firm that keeps the ledger.
TEST_F(FisYedekEkranlari, TheCommercialImportReadsTheOtherDatabaseAndOpensTheMissingAccounts)
{
    // T1 has the ledger module and no chart of accounts, so both accounts of the other database
    // count as missing.
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'T1', "
             "'Ticari Ltd', 1)"_s);
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"TICARI.FDB"_s);
    TVeritabani::VeritabaniOlustur(yol, u"SYSDBA"_s, QString(), 4096, u"UTF8"_s, 3);
    {
        TVeritabani vt;
        vt.DatabaseName = yol;
        vt.Connect();
        for (const char *k :
             {"CREATE TABLE HESAPPLANI (ID INTEGER, KOD VARCHAR(20), ADI VARCHAR(70))",
              "CREATE TABLE CARI (ID INTEGER, UNVANI VARCHAR(100), IS_TELEFONU1 VARCHAR(20), FAKS1 VARCHAR(20), "
              "ADRES1 VARCHAR(60), ADRES2 VARCHAR(60), ADRES_ILILCE VARCHAR(40), VERGI_DAIRESI VARCHAR(40), "
              "VERGI_NO_TCNO VARCHAR(11), ULKE VARCHAR(40))",
              "INSERT INTO HESAPPLANI VALUES (1, '320', 'SATICILAR')",
              "INSERT INTO HESAPPLANI VALUES (2, '320 01', 'YURT İÇİ SATICILAR')",
              "INSERT INTO CARI VALUES (1, 'TEDARİK A.Ş.', NULL, NULL, NULL, NULL, NULL, 'ULUS', '4444444444', "
              "NULL)"}) {
            // Each statement commits in its own transaction, because Firebird makes a new table
            // usable for inserts only after the CREATE is committed.
            TTransaction t(&vt, KisaYazmaParametreleri());
            vt.Calistir(QString::fromUtf8(k), &t);
            t.Commit();
        }
        // Disconnected before the screen opens the same file through its own connection.
        vt.Disconnect();
    }
    m().FirmaSec(u"T1"_s, 2024);
    auto *e = komut<TMuhasebe_TicariEntegrasyonu>("actMuhasebe_TicariEntegrasyonu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->BaglantiAta(yol, u"SYSDBA"_s, QString());
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(e->mdHesaplar->rowCount(), 2) << mesajlar().toStdString();
    ASSERT_EQ(e->mdCariler->rowCount(), 1);
    program->mesajlar.clear();
    e->actAktar->trigger();
    EXPECT_TRUE(mesajlar().contains(u"2 hesap açıldı"_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='T1' AND YIL=2024"_s), 2);
    // The party is found by its tax number, which goes from VERGI_NO_TCNO to VERGI_TC_NO.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_CARILER WHERE FIRMA_KODU='T1' AND VERGI_TC_NO='4444444444'"_s), 1);
    m().FirmaSec(u"Y1"_s, 2024);
}
