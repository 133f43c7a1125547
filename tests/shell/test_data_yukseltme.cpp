#include "database/FbHata.h"
#include "database/FbServis.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniYedek.h"
#include "shell/Data.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ibase.h>

// What an upgrade may do to an office's file: nothing before a copy of it is written, nothing at all to a file
// of a newer program, and a mark of a cut-off upgrade is no lock-out.
namespace {

class Yukseltme : public ::testing::Test
{
protected:
    QTemporaryDir klasor;
    QString yol() const { return klasor.path() + "/DATA.FDB"; }

    // A database made by the program, with the given statements run and the stored version and state set.
    void hazirla(const QStringList &komutlar, int surum, int durum = 0)
    {
        TData data;
        data.VeriSurumuAdimlariniCalistir = [](int) {};
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        for (const QString &k : komutlar)
            data.dbData.Calistir(k, data.taUpdate());
        data.dbData.Calistir(QStringLiteral("UPDATE DBVERSION SET VERSION = %1, DURUM = %2").arg(surum).arg(durum),
                             data.taUpdate());
        data.taUpdate()->Commit();
    }

    static QVariant tek(const QString &dosya, const QString &sql) { return DosyadanTek(dosya, sql); }

    QStringList yedekler() const { return QDir(klasor.path()).entryList({"DATA_Yedek_*"}, QDir::Files); }
};

const QStringList kIkiCari = {
    "INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2026, 'F1', '1234567890', 'Bir')",
    "INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2026, 'F1', '1234567890', 'İki')",
};

} // namespace

TEST_F(Yukseltme, AnOlderFileWithRowsIsCopiedBeforeItsMigrationsRun)
{
    hazirla(kIkiCari, 0);
    TData data;
    QList<int> gocler;
    data.VeriSurumuAdimlariniCalistir = [&](int p) {
        // The copy is there before the first step changes anything.
        EXPECT_EQ(yedekler().size(), 1);
        gocler << p;
        data.dbData.Calistir("DELETE FROM PEL_CARILER WHERE UNVANI = 'İki'", data.taUpdate());
        data.taUpdate()->CommitRetaining();
    };
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_EQ(gocler, QList<int>{0});
    const QStringList y = yedekler();
    ASSERT_EQ(y.size(), 1);
    EXPECT_EQ(klasor.path() + "/" + y.first(), data.SonYedek());
    EXPECT_TRUE(y.first().contains(QStringLiteral("_V0_V%1.FDB").arg(ProgramVeriSurumu()))) << y.first().toStdString();
    // The copy opens on its own and holds what the file held before; like the file the program made, it is its
    // owner's alone.
    EXPECT_TRUE(YalnizSahibininMi(data.SonYedek()));
    EXPECT_TRUE(YalnizSahibininMi(yol()));
    EXPECT_EQ(tek(data.SonYedek(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
    EXPECT_EQ(tek(data.SonYedek(), "SELECT VERSION FROM DBVERSION").toInt(), 0);
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 1);
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), ProgramVeriSurumu());
}

// The program's own migrations of a version-0 file: the rows they had to remove (a repeated current account, a
// firm record without a name) come back as the list the user is shown, and the copy still holds them.
TEST_F(Yukseltme, TheRowsTheMigrationsRemovedAreNamedAndKeptInTheCopy)
{
    QStringList komutlar = kIkiCari;
    komutlar << "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, UNVANI) VALUES ('F2', 2026, 'A', "
                "'B', '')";
    hazirla(komutlar, 0);
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        EXPECT_EQ(data.KaldirilanKayitlar(),
                  (QStringList{"Cari hesap \"İki\" (firma F1, 2026 yılı, vergi/T.C. kimlik no 1234567890, kayıt no 2)",
                               "Firma bilgisi \"A B\" (firma F2, 2026 yılı, kayıt no 1)"}));
        ASSERT_FALSE(data.SonYedek().isEmpty());
        EXPECT_EQ(tek(data.SonYedek(), "SELECT COUNT(*) FROM PEL_CARILER WHERE UNVANI = 'İki'").toInt(), 1);
        EXPECT_EQ(tek(data.SonYedek(), "SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'F2'").toInt(), 1);
        data.dbData.Disconnect();
        EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER WHERE UNVANI = 'İki'").toInt(), 0);
        EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'F2'").toInt(), 0);
    }
    // the next start has nothing left to tell
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_TRUE(data.KaldirilanKayitlar().isEmpty());
}

TEST_F(Yukseltme, AFileOfTheCurrentVersionIsNotCopied)
{
    hazirla(kIkiCari, ProgramVeriSurumu());
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_TRUE(data.SonYedek().isEmpty());
    EXPECT_TRUE(yedekler().isEmpty());
}

TEST_F(Yukseltme, AFileOfANewerProgramIsRefusedAndLeftAsItWas)
{
    const int yeni = ProgramVeriSurumu() + 5;
    hazirla(kIkiCari, yeni);
    MesajKaydedici kayit;
    TData data;
    bool gocCalisti = false;
    data.VeriSurumuAdimlariniCalistir = [&](int) { gocCalisti = true; };
    EXPECT_FALSE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_FALSE(gocCalisti);
    EXPECT_FALSE(data.dbData.Connected());
    ASSERT_EQ(kayit.Mesajlar.size(), 1);
    const QString m = kayit.Mesajlar.first().Metin;
    EXPECT_TRUE(m.contains(QString::number(yeni)) && m.contains(QString::number(ProgramVeriSurumu())))
        << m.toStdString();
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), yeni);
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
    EXPECT_TRUE(yedekler().isEmpty());
}

TEST_F(Yukseltme, AMarkLeftByACutOffUpgradeIsResumedAfterTheCopy)
{
    hazirla(kIkiCari, 0, 1);
    TData data;
    data.VeriSurumuAdimlariniCalistir = [](int) {};
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_EQ(yedekler().size(), 1);
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), "SELECT DURUM FROM DBVERSION").toInt(), 0);
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), ProgramVeriSurumu());
}

TEST_F(Yukseltme, WhileAnotherAttachmentIsOpenNoUpgradeAndNoCopyIsMade)
{
    MesajKaydedici kayit;
    for (const int durum : {1, 0}) {
        SCOPED_TRACE(durum);
        hazirla(kIkiCari, 0, durum);
        TVeritabani baska;
        baska.DatabaseName = yol();
        baska.KullaniciAdi = "SYSDBA";
        baska.Connect();
        TData data;
        bool gocCalisti = false;
        data.VeriSurumuAdimlariniCalistir = [&](int) { gocCalisti = true; };
        EXPECT_FALSE(data.VeriTabaninaBaglan(klasor.path()));
        EXPECT_FALSE(gocCalisti);
        EXPECT_TRUE(yedekler().isEmpty());
        baska.Disconnect();
        EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), 0);
        EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
        QFile::remove(yol());
    }
    const QStringList m = kayit.Metinler();
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[0].contains("şu anda güncellenmektedir")) << m[0].toStdString();
    EXPECT_TRUE(m[1].contains("yedeği alınamadı")) << m[1].toStdString();
}

// Files of the program's earlier builds carry version 1 with today's structure: they take the current version
// and none of the older versions' conversions.
TEST_F(Yukseltme, AFileOfTheFirstBuildsTakesTheCurrentVersionWithoutConversions)
{
    hazirla(kIkiCari, 1);
    TData data;
    bool gocCalisti = false;
    data.VeriSurumuAdimlariniCalistir = [&](int) { gocCalisti = true; };
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_FALSE(gocCalisti);
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), ProgramVeriSurumu());
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
}

// Sealed secrets are longer than the passwords they hold: a file of the version before takes the wider columns
// and keeps what they held.
TEST_F(Yukseltme, SecretColumnsOfAnOlderFileAreWidenedAndKeepTheirValues)
{
    hazirla({"ALTER TABLE GNL_ORTAK_PAROLALAR DROP EBEYAN_PAROLA"}, ProgramVeriSurumu() - 1);
    {
        TVeritabani v;
        v.DatabaseName = yol();
        v.KullaniciAdi = "SYSDBA";
        v.Sifre = TestSunucuParolasi();
        v.Connect();
        v.Calistir("ALTER TABLE GNL_ORTAK_PAROLALAR ADD EBEYAN_PAROLA VARCHAR(30) CHARACTER SET WIN1254",
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        v.Calistir("INSERT INTO GNL_ORTAK_PAROLALAR (EBEYAN_PAROLA) VALUES ('eski değer')",
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
    }
    const QString uzunluk = "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                            "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'GNL_ORTAK_PAROLALAR' "
                            "AND R.RDB$FIELD_NAME = 'EBEYAN_PAROLA'";
    ASSERT_EQ(tek(yol(), uzunluk).toInt(), 30);
    TData data;
    data.VeriSurumuAdimlariniCalistir = [](int) {};
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), uzunluk).toInt(), 128);
    EXPECT_EQ(tek(yol(), "SELECT EBEYAN_PAROLA FROM GNL_ORTAK_PAROLALAR").toString(), QStringLiteral("eski değer"));
}

TEST_F(Yukseltme, ANewFileIsMadeUnderItsOwnNameAndALeftoverOfACutOffCreationGoes)
{
    QFile artik(yol() + ".olusturuluyor");
    ASSERT_TRUE(artik.open(QIODevice::WriteOnly));
    artik.write("yarım kalmış");
    artik.close();
    TData data;
    data.VeriSurumuAdimlariniCalistir = [](int) {};
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_TRUE(QFileInfo::exists(yol()));
    EXPECT_FALSE(QFileInfo::exists(yol() + ".olusturuluyor"));
}

namespace {
// A backup file made back into a database through the restore action of the same service manager.
void geriYukle(const QString &servis, const QString &yedek, const QString &hedef, const QString &sifre = QString())
{
    TServisIstegi istek;
    istek.Eylem = isc_action_svc_restore;
    istek.Metinler = {{isc_spb_bkp_file, yedek}, {isc_spb_dbname, hedef}};
    istek.Sayilar = {{isc_spb_options, isc_spb_res_create}};
    ServisCalistir(servis, "SYSDBA", sifre, istek);
}

QByteArray icerik(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The backup service of the engine (here the embedded engine's own, as a server's would) writes the backup beside
// the database, and it restores into a database that holds the rows.
TEST_F(Yukseltme, TheBackupServiceWritesABackupBesideTheDatabaseThatRestoresWithItsRows)
{
    hazirla(kIkiCari, 0);
    EXPECT_EQ(ServisYoneticisi(yol()), "service_mgr");
    QString yedek, hata;
    ASSERT_TRUE(VeritabaniniServisleYedekle(yol(), "SYSDBA", QString(), 0, ProgramVeriSurumu(), &yedek, &hata))
        << hata.toStdString();
    EXPECT_EQ(QFileInfo(yedek).absolutePath(), QFileInfo(yol()).absolutePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DATA_Yedek_\\d{8}_\\d{6}_V0_V%1\\.FBK$").arg(ProgramVeriSurumu()))
                    .match(QFileInfo(yedek).fileName())
                    .hasMatch())
        << yedek.toStdString();
    EXPECT_TRUE(YalnizSahibininMi(yedek));
    const QString geri = klasor.path() + "/GERI.FDB";
    geriYukle("service_mgr", yedek, geri);
    EXPECT_EQ(tek(geri, "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
    EXPECT_EQ(tek(geri, "SELECT VERSION FROM DBVERSION").toInt(), 0);
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
}

// A failed action is a failure, never a finished service; the database keeps its rows and its version.
TEST_F(Yukseltme, AFailedBackupServiceIsAFailureAndLeavesTheDatabaseAsItWas)
{
    hazirla(kIkiCari, 0);
    struct TDurum
    {
        const char *ad;
        QString veritabani;
        QString hedef;
    };
    QFile bozuk(klasor.path() + "/BOZUK.FDB");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(8192, 'x'));
    bozuk.close();
    const QList<TDurum> durumlar = {
        {"output in a missing folder", yol(), klasor.path() + "/yok/DATA.FBK"},
        {"not a database", bozuk.fileName(), klasor.path() + "/BOZUK.FBK"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TServisIstegi istek;
        istek.Eylem = isc_action_svc_backup;
        istek.Metinler = {{isc_spb_dbname, d.veritabani}, {isc_spb_bkp_file, d.hedef}};
        EXPECT_THROW(ServisCalistir("service_mgr", "SYSDBA", QString(), istek), TVeritabaniHatasi);
        EXPECT_FALSE(QFileInfo::exists(d.hedef));
    }
    QString yedek, hata;
    EXPECT_FALSE(
        VeritabaniniServisleYedekle(bozuk.fileName(), "SYSDBA", QString(), 0, ProgramVeriSurumu(), &yedek, &hata));
    EXPECT_TRUE(hata.contains("yedekleme hizmeti")) << hata.toStdString();
    EXPECT_TRUE(yedek.isEmpty());
    EXPECT_EQ(icerik(bozuk.fileName()), QByteArray(8192, 'x'));
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), 0);
}

// A database on a server is backed up by that server before it is upgraded; the backup lies beside it there.
TEST_F(Yukseltme, ADatabaseOnAServerIsBackedUpByTheServerBeforeItsUpgrade)
{
    if (TestSunucusu().isEmpty())
        GTEST_SKIP() << "needs a Firebird server: set PELORIN_TEST_SUNUCUSU and PELORIN_TEST_SUNUCU_PAROLASI";
    hazirla(kIkiCari, 0);
    const auto hepsi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                       QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(klasor.path(), hepsi | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(yol(), hepsi));
    TData data;
    data.dbData.Sifre = TestSunucuParolasi();
    QList<int> gocler;
    data.VeriSurumuAdimlariniCalistir = [&](int p) {
        EXPECT_EQ(QDir(klasor.path()).entryList({"DATA_Yedek_*.FBK"}, QDir::Files).size(), 1);
        gocler << p;
    };
    ASSERT_TRUE(data.VeriTabaninaBaglan(TestBaglantiAdi(klasor.path())));
    data.dbData.Disconnect();
    EXPECT_EQ(gocler, QList<int>{0});
    ASSERT_TRUE(data.SonYedek().endsWith(".FBK")) << data.SonYedek().toStdString();
    const QString geri = klasor.path() + "/GERI.FDB";
    geriYukle(ServisYoneticisi(TestBaglantiAdi(yol())), data.SonYedek(), geri, TestSunucuParolasi());
    EXPECT_EQ(tek(TestBaglantiAdi(geri), "SELECT COUNT(*) FROM PEL_CARILER").toInt(), 2);
}

// The subsidiary ledger reads an account's lines through the composite index of the voucher lines, the voucher
// lines' triggers look their account up through those of the charts, and the fee balance list finds the rows
// brought forward through the index of the fee movements' description; a file of the version before them gets
// them on its upgrade, its rows kept.
TEST_F(Yukseltme, AnUpgradeAddsTheIndexesTheLedgerAndTheFeeBalanceListRead)
{
    const QStringList indeksler = {"IND_PEL_MUH_FIS_FIRMA_YIL_HESAP", "IND_PEL_MUH_HP_FIRMA_YIL_HESAP",
                                   "IND_PEL_ISL_HP_FIRMA_YIL_HESAP", "IND_FIR_PELHES_ACIKLAMA"};
    QStringList komutlar;
    for (const QString &i : indeksler)
        komutlar << "DROP INDEX " + i;
    komutlar << "INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES (2026, "
                "'F1', '2026-03-01', 1, '100', 5, 0)"
             << "INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ACIKLAMA, BAKIYE) VALUES (2026, 'F1', "
                "'2026-01-01', 'ÖNCEKİ YILDAN DEVİR', 5)";
    hazirla(komutlar, ProgramVeriSurumu() - 1);
    const QString say = "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN ('" + indeksler.join("', '") + "')";
    ASSERT_EQ(tek(yol(), say).toInt(), 0);
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), say).toInt(), indeksler.size());
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_MUH_FIS").toInt(), 1);
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM").toInt(), 1);
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), ProgramVeriSurumu());
}

// The register keeps the schema check's state of each stored declaration; a file of the version before it gets the
// column on its upgrade, after its backup, its rows kept with the state empty (stored before it was kept).
TEST_F(Yukseltme, AnUpgradeAddsTheDeclarationRegistersSchemaState)
{
    hazirla({"ALTER TABLE PEL_BYN_BEYANNAMELER DROP SEMA_DURUMU",
             "INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, YIL, BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI) VALUES "
             "('F1', 2026, 2, 0, 3)"},
            ProgramVeriSurumu() - 1);
    const QString say = "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEL_BYN_BEYANNAMELER' "
                        "AND RDB$FIELD_NAME = 'SEMA_DURUMU'";
    ASSERT_EQ(tek(yol(), say).toInt(), 0);
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    data.dbData.Disconnect();
    EXPECT_FALSE(data.SonYedek().isEmpty());
    EXPECT_EQ(tek(yol(), say).toInt(), 1);
    EXPECT_TRUE(tek(yol(), "SELECT SEMA_DURUMU FROM PEL_BYN_BEYANNAMELER").isNull());
    EXPECT_EQ(tek(yol(), "SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER").toInt(), 1);
}

// The chart look-ups of the voucher triggers are written anew on an upgrade, and still take the account's first
// identifier by id when a code stands twice in the chart.
TEST_F(Yukseltme, AnUpgradeWritesTheChartLookUpTriggersAnew)
{
    const QString eskiGovde = "ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS BEGIN IF (COALESCE(NEW.%1, '') <> '') "
                              "THEN NEW.%2 = (SELECT FIRST 1 H.HESAP_GUID FROM PEL_MUH_HESAP_PLANI H WHERE H.YIL = "
                              "NEW.YIL AND H.FIRMA_KODU = NEW.FIRMA_KODU AND H.HESAP_KODU = NEW.%1 ORDER BY H.ID); END";
    hazirla({"ALTER TRIGGER TG_PEL_MUH_FIS_HESAP_GUID " + eskiGovde.arg("HESAP_KODU", "HESAP_GUID"),
             "ALTER TRIGGER TG_PEL_MUH_FISLST_HP_GUID " + eskiGovde.arg("KASA_KODU", "KASA_GUID")},
            ProgramVeriSurumu() - 1);
    const QString kaynak = "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('TG_PEL_MUH_FIS_HESAP_GUID', "
                           "'TG_PEL_MUH_FISLST_HP_GUID') AND RDB$TRIGGER_SOURCE CONTAINING "
                           "'ORDER BY H.FIRMA_KODU, H.YIL, H.HESAP_KODU, H.ID'";
    ASSERT_EQ(tek(yol(), kaynak).toInt(), 0);
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    for (const char *sql :
         {"INSERT INTO PEL_MUH_HESAP_PLANI (ID, YIL, FIRMA_KODU, HESAP_KODU, HESAP_GUID) VALUES (90002, 2026, 'F1', "
          "'100', CHAR_TO_UUID('BBBBBBBB-0000-0000-0000-000000000002'))",
          "INSERT INTO PEL_MUH_HESAP_PLANI (ID, YIL, FIRMA_KODU, HESAP_KODU, HESAP_GUID) VALUES (90001, 2026, 'F1', "
          "'100', CHAR_TO_UUID('AAAAAAAA-0000-0000-0000-000000000001'))",
          "INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES (2026, 'F1', "
          "'2026-03-01', 1, '100', 5, 0)"})
        data.dbData.Calistir(QString::fromLatin1(sql), data.taUpdate());
    data.taUpdate()->Commit();
    data.dbData.Disconnect();
    EXPECT_EQ(tek(yol(), kaynak).toInt(), 2);
    EXPECT_EQ(tek(yol(), "SELECT UUID_TO_CHAR(HESAP_GUID) FROM PEL_MUH_FIS").toString(),
              QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001"));
}

// The firm list's view is written anew on an upgrade: a file of the version before it gets the current text.
TEST_F(Yukseltme, AnUpgradeWritesTheFirmListViewAnew)
{
    hazirla({"RECREATE VIEW V_FIRMA_LISTESI AS SELECT 1 AS YIL FROM RDB$DATABASE"}, ProgramVeriSurumu() - 1);
    const QString kaynak = "SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'V_FIRMA_LISTESI'";
    ASSERT_FALSE(tek(yol(), kaynak).toString().contains("UNION ALL"));
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    data.dbData.Disconnect();
    EXPECT_TRUE(tek(yol(), kaynak).toString().contains("UNION ALL"));
    EXPECT_EQ(tek(yol(), "SELECT VERSION FROM DBVERSION").toInt(), ProgramVeriSurumu());
}
