#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "shell/Bakim.h"
#include "shell/SunucuAraclari.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

class TamYedek : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        GOMULU_MOTOR_GEREKIR("the files are moved and compared on this machine");
    }

    void satirlariEkle()
    {
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2023, 7)");
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('B', 2024, 9)");
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('C', 2024, 11)");
    }

    // The rows of every user table of a database file.
    static std::map<QString, int> tabloSatirlari(const QString &dosya)
    {
        TVeritabani v;
        v.DatabaseName = dosya;
        v.KullaniciAdi = "SYSDBA";
        v.Connect();
        QStringList tablolar;
        {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                     "RDB$VIEW_BLR IS NULL");
            for (s.ExecQuery(); !s.Eof(); s.Next())
                tablolar << s.Value(0).toString();
        }
        std::map<QString, int> sonuc;
        for (const QString &t : tablolar) {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL("SELECT COUNT(*) FROM \"" + t + "\"");
            s.ExecQuery();
            sonuc[t] = s.Value(0).toInt();
        }
        v.Disconnect();
        return sonuc;
    }
};

} // namespace

// A whole-database backup through the service manager, restored through it into a new file: every table holds the
// rows it held. A restore over an existing file keeps that file beside it.
TEST_F(TamYedek, TheBackupRestoresWithEveryRowAndTheOldFileIsKept)
{
    satirlariEkle();
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/Kordivan_Pelorin_Yedek.FBK";
    QStringList satirlar;
    const TYedekSonucu alindi =
        TamYedekAl(VeritabaniYolu(), yedek, [&](const QString &s) { satirlar << YedekSatiriniCevir(s); });
    ASSERT_TRUE(alindi.Tamam) << alindi.Hata.toStdString();
    EXPECT_TRUE(QFileInfo(yedek).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(yedek + ".yaziliyor"));
    // the verbose output arrived line by line, in Turkish
    EXPECT_TRUE(satirlar.contains("PEL_PERSONEL_LISTESI tablosuna veriler yazılıyor"))
        << satirlar.join('\n').toStdString();
    EXPECT_TRUE(satirlar.contains("3 adet kayıt yazıldı"));

    QDir().mkpath(Klasor() + "/geri");
    const QString hedef = Klasor() + "/geri/DATA.FDB";
    const TYedekSonucu yuklendi = TamYedektenGeriYukle(yedek, hedef, {});
    ASSERT_TRUE(yuklendi.Tamam) << yuklendi.Hata.toStdString();
    const auto asil = tabloSatirlari(VeritabaniYolu());
    EXPECT_GT(asil.size(), 100u);
    EXPECT_EQ(asil.at("PEL_PERSONEL_LISTESI"), 3);
    EXPECT_EQ(tabloSatirlari(hedef), asil);

    // once more over the restored file: the replaced one stays beside it
    ASSERT_TRUE(TamYedektenGeriYukle(yedek, hedef, {}).Tamam);
    const QStringList kenardakiler = QDir(Klasor() + "/geri").entryList({"DATA_GeriYuklemeOncesi_*.FDB"}, QDir::Files);
    EXPECT_EQ(kenardakiler.size(), 1);
    EXPECT_EQ(QDir(Klasor() + "/geri").entryList({"*.geriyukleniyor"}, QDir::Files), QStringList());
    EXPECT_EQ(tabloSatirlari(hedef), asil);
}

// A cancel passes the rest of the output over and leaves no backup file; a failing service leaves nothing either,
// and a backup that cannot be restored leaves the database as it was.
TEST_F(TamYedek, ACancelledOrFailedServiceLeavesNoFileAndTheDatabaseAsItWas)
{
    satirlariEkle();
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/iptal.FBK";
    int gelen = 0;
    const TYedekSonucu iptal = TamYedekAl(
        VeritabaniYolu(), yedek, [&](const QString &) { ++gelen; }, [] { return true; });
    EXPECT_TRUE(iptal.Iptal);
    EXPECT_FALSE(iptal.Tamam);
    EXPECT_EQ(gelen, 1);
    EXPECT_FALSE(QFileInfo::exists(yedek));
    EXPECT_FALSE(QFileInfo::exists(yedek + ".yaziliyor"));

    QFile bozuk(Klasor() + "/BOZUK.FDB");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(8192, 'x'));
    bozuk.close();
    const TYedekSonucu hata = TamYedekAl(bozuk.fileName(), Klasor() + "/bozuk.FBK", {});
    EXPECT_FALSE(hata.Tamam);
    EXPECT_TRUE(hata.Hata.startsWith("Yedekleme servisi başlatılamadığından")) << hata.Hata.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Klasor() + "/bozuk.FBK"));

    // the "backup" is no backup: the database keeps its rows, nothing is left beside it
    QDir().mkpath(Klasor() + "/geri");
    const QString hedef = Klasor() + "/geri/DATA.FDB";
    ASSERT_TRUE(QFile::copy(bozuk.fileName(), Klasor() + "/geri/bozuk.FBK"));
    ASSERT_TRUE(TamYedekAl(VeritabaniYolu(), Klasor() + "/iyi.FBK", {}).Tamam);
    ASSERT_TRUE(TamYedektenGeriYukle(Klasor() + "/iyi.FBK", hedef, {}).Tamam);
    const TYedekSonucu olmadi = TamYedektenGeriYukle(Klasor() + "/geri/bozuk.FBK", hedef, {});
    EXPECT_FALSE(olmadi.Tamam);
    EXPECT_FALSE(olmadi.Hata.isEmpty());
    EXPECT_EQ(tabloSatirlari(hedef).at("PEL_PERSONEL_LISTESI"), 3);
    EXPECT_EQ(QDir(Klasor() + "/geri").entryList({"DATA_GeriYuklemeOncesi_*", "*.geriyukleniyor"}, QDir::Files),
              QStringList());
    // a database another attachment holds is not put aside
    const TYedekSonucu acik = TamYedektenGeriYukle(Klasor() + "/iyi.FBK", VeritabaniYolu(), {});
    EXPECT_FALSE(acik.Tamam);
    EXPECT_TRUE(acik.Hata.contains("başka bir programda")) << acik.Hata.toStdString();
    EXPECT_EQ(QDir(Klasor()).entryList({"DATA_GeriYuklemeOncesi_*", "*.geriyukleniyor"}, QDir::Files), QStringList());
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI").toInt(), 3);
}

// The year's rows go in every table with YIL, and the dated periods of that year; other years stay. Nothing below
// 1900. The trailing-dot repair takes one dot a run.
TEST_F(TamYedek, TheYearDeletionAndTheFirmCodeRepairTouchOnlyTheirRows)
{
    satirlariEkle();
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2023-05-01', 'Mayıs')");
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2024-01-01', 'Ocak')");
    TTransaction tr(Baglanti(), {"write", "read_committed", "rec_version", "nowait"});
    tr.StartTransaction();
    const auto &tablolar = Tasarim().YuklenmisTablolar();
    EXPECT_EQ(YilVerileriniSil(*Baglanti(), tr, tablolar, 1899), 0);
    EXPECT_EQ(YilVerileriniSil(*Baglanti(), tr, tablolar, 2023), 2);
    tr.Commit();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE YIL = 2023", true).toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE YIL = 2024", true).toInt(), 2);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER", true).toInt(), 1);

    Calistir("UPDATE PEL_PERSONEL_LISTESI SET FIRMA_KODU = 'B..' WHERE FIRMA_KODU = 'B'");
    for (const char *beklenen : {"B.", "B", "B"}) {
        TTransaction t(Baglanti(), {"write", "read_committed", "rec_version", "nowait"});
        t.StartTransaction();
        FirmaKoduNoktasiDuzelt(*Baglanti(), t, tablolar);
        t.Commit();
        EXPECT_EQ(Tek("SELECT FIRMA_KODU FROM PEL_PERSONEL_LISTESI WHERE PERSONEL_ID = 9", true).toString(),
                  QString(beklenen));
    }
}
