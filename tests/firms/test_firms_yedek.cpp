// A firm's year written to a backup file and brought back from it, in a real embedded database: the rows come
// back column for column, the rest of the database is never touched, and a backup that is damaged, foreign,
// newer or cancelled changes nothing.
#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"
#include "firms/yedek/FirmaYedek.h"
#include "tests/support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TSatirlar = QList<QVector<QVariant>>;

// Tables whose columns between them hold every kind the schema uses: texts of both character sets, small and
// large integers, Booleans, float, double and money, dates and timestamps, identifiers, binary and text blobs,
// pictures; a voucher table whose trigger looks its chart up.
const char *const kDoldurulanlar[] = {"GNL_FIRMA_LISTESI",    "GNL_DOSYALAR",        "GNL_TANIMLAR",
                                      "YON_AYARLAR",          "PEL_MUH_HESAP_PLANI", "PEL_MUH_FIS",
                                      "PEL_PERSONEL_LISTESI", "PEL_FIRMA_BILGILERI", "PEL_MUH_FIS_TANIM_ALANLAR",
                                      "PEL_ORTAKLAR"};

class FirmaYedekTesti : public TamVeritabaniTesti
{
protected:
    QString yedek() const { return Klasor() + u"/F1_2024.FYD"_s; }

    // A value of the field's kind for row satir; some cells of every row stay null.
    QVariant ornekDeger(const TFirebirdFieldDef &alan, int satir, int sutun) const
    {
        if ((sutun + satir) % 7 == 3)
            return QVariant();
        const bool utf8 = alan.KarakterSeti.compare(u"UTF8"_s, Qt::CaseInsensitive) == 0;
        const QString metin =
            (utf8 ? u"Çağrı € ✓ 日本 %1-%2"_s : u"Çığ öz Şükrü İĞÜŞÖÇ ıi %1-%2"_s).arg(satir).arg(sutun);
        switch (alan.DataType) {
        case fbtString:
        case fbtFixedChar:
        case fbtWideString:
            return metin.left(qMax(1, alan.Size));
        case fbtSmallint:
            return (satir * 31 + sutun) % 30000 - 100;
        case fbtWord:
            return (satir * 31 + sutun) % 30000;
        case fbtInteger:
            return 100000 * satir + sutun;
        case fbtLargeint:
            return qlonglong(5000000000LL + satir);
        case fbtBoolean:
            return (satir + sutun) % 2;
        case fbtFloat:
            return 1.5 + satir;
        case fbtDouble:
            return 1234.56789 + satir / 3.0;
        case fbtCurrency:
        case fbtSmallCurrency:
        case fbtDecimal:
        case fbtBCD:
            return QVariant::fromValue(Currency::HamDegerden(123456789 + 10007 * satir + sutun));
        case fbtDate:
            return QDate(2024, 1 + satir % 12, 1 + sutun % 28);
        case fbtDateTime:
        case fbtTimeStamp:
            return QDateTime(QDate(2024, 3, 15), QTime(13, 45, sutun % 60, 123 + satir));
        case fbtGuid:
            return QUuid::createUuid();
        case fbtBlob:
        case fbtGraphic:
        case fbtTypedBinary: {
            QByteArray b;
            for (int i = 0; i < 70000 + satir; ++i)
                b += char((i * 7 + sutun) & 0xff);
            return b;
        }
        case fbtMemo:
        case fbtFmtMemo:
            return metin.repeated(200);
        default:
            return QVariant();
        }
    }

    void satirEkle(const QString &tablo, const QString &firma, int yil, int satir)
    {
        const TFirebirdTableCreator *t = Tasarim().TabloBul(tablo);
        ASSERT_NE(t, nullptr) << tablo.toStdString();
        QStringList alanlar;
        QVariantList degerler;
        int sutun = 0;
        for (const auto &alan : t->FieldDefs) {
            ++sutun;
            if (alan->DataType == fbtAutoInc)
                continue;
            alanlar << alan->Name;
            if (alan->Name == u"FIRMA_KODU"_s)
                degerler << firma;
            else if (alan->Name == u"YIL"_s)
                degerler << yil;
            else
                degerler << ornekDeger(*alan, satir, sutun);
        }
        QStringList yerler;
        for (int i = 0; i < alanlar.size(); ++i)
            yerler << u":P%1"_s.arg(i);
        TSorgu s(Baglanti(), Baglanti()->DefaultUpdateTransaction());
        s.SetSQL(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, alanlar.join(u", "_s), yerler.join(u", "_s)));
        for (int i = 0; i < degerler.size(); ++i)
            s.Params()[i].SetValue(degerler.at(i));
        s.ExecQuery();
        Baglanti()->DefaultUpdateTransaction()->CommitRetaining();
    }

    // Three rows of the firm's year in every filled table, and rows around it that a backup of it must leave:
    // another firm's same year, the same firm's other year, the firm's rows of no year and its activity log.
    void veriDoldur()
    {
        for (const char *t : kDoldurulanlar) {
            for (int i = 0; i < 3; ++i)
                satirEkle(QString::fromLatin1(t), u"F1"_s, 2024, i);
            satirEkle(QString::fromLatin1(t), u"F2"_s, 2024, 5);
            satirEkle(QString::fromLatin1(t), u"F1"_s, 2023, 6);
        }
        satirEkle(u"GNL_ADRES_DEFTERI"_s, u"F1"_s, 0, 1);
        satirEkle(u"PEL_SABIT_KIYMET"_s, u"F1"_s, 0, 1);
        satirEkle(u"YON_KAYIT_GUNLUGU"_s, u"F1"_s, 2024, 1);
    }

    // Every row of every table of the database, column by column, in ID order; a committed view.
    QMap<QString, TSatirlar> tumVeri()
    {
        QMap<QString, TSatirlar> veri;
        const std::unique_ptr<TVeritabani> vt = YeniBaglanti();
        for (const auto &t : Tasarim().Tablolar) {
            TSorgu s(vt.get(), vt->DefaultTransaction());
            s.SetSQL(u"SELECT * FROM %1 ORDER BY ID"_s.arg(t->TableName));
            TSatirlar &satirlar = veri[t->TableName];
            for (s.ExecQuery(); !s.Eof(); s.Next())
                satirlar << s.Satir();
        }
        return veri;
    }

    static void ayniMi(const QMap<QString, TSatirlar> &beklenen, const QMap<QString, TSatirlar> &bulunan)
    {
        ASSERT_EQ(beklenen.keys(), bulunan.keys());
        for (auto i = beklenen.cbegin(); i != beklenen.cend(); ++i) {
            const TSatirlar &b = i.value();
            const TSatirlar &v = bulunan.value(i.key());
            ASSERT_EQ(b.size(), v.size()) << i.key().toStdString();
            for (int s = 0; s < b.size(); ++s)
                for (int k = 0; k < b.at(s).size(); ++k) {
                    ASSERT_EQ(b.at(s).at(k), v.at(s).at(k)) << i.key().toStdString() << " row " << s << " column " << k;
                }
        }
    }

    qint64 firmaYiliSayisi(const QString &firma, int yil)
    {
        qint64 n = 0;
        for (const QString &t : FirmaYiliTablolari(Tasarim()))
            n += Tek(u"SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = '%2' AND YIL = %3"_s.arg(t, firma).arg(yil), true)
                     .toLongLong();
        return n;
    }

    void yiliSil(const QString &firma, int yil)
    {
        for (const QString &t : FirmaYiliTablolari(Tasarim()))
            Calistir(u"DELETE FROM %1 WHERE FIRMA_KODU = '%2' AND YIL = %3"_s.arg(t, firma).arg(yil));
    }

    // F1's year 2024 with 700 voucher lines in place of its own: enough for a backup's road of many rows. The lines
    // fill a few columns; ACIKLAMA and DOVIZ_KODU only with doluSutunlar, DOVIZ_KODU then on one line of them.
    void yediYuzSatir(bool doluSutunlar)
    {
        Calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
        Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
  WHILE (I < 700) DO BEGIN
    INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, DOVIZ_KODU)
    VALUES (2024, 'F1', DATEADD(MOD(:I, 300) DAY TO DATE '2024-01-01'), :I / 4 + 1, '120.' || MOD(:I, 7),
      IIF(%1, 'SATIŞ ' || :I, NULL), :I * 1.25, IIF(%1 AND :I = 350, 'USD', NULL));
    I = I + 1;
  END
END)"_s.arg(doluSutunlar ? u"TRUE"_s : u"FALSE"_s));
    }

    // The year deleted and brought back from the backup: every row of the database as beklenen holds them.
    void yiliSilipGeriYukle(const QMap<QString, TSatirlar> &beklenen)
    {
        yiliSil(u"F1"_s, 2024);
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
        ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
        ayniMi(beklenen, tumVeri());
    }

    // Runs statements on an attachment of the backup file itself, committed.
    void yedekteCalistir(const QString &dosya, const QStringList &komutlar)
    {
        TVeritabani vt;
        vt.DatabaseName = dosya;
        vt.Connect();
        for (const QString &k : komutlar)
            vt.Calistir(k, vt.DefaultUpdateTransaction());
        vt.DefaultUpdateTransaction()->Commit();
        vt.Disconnect();
    }
};

} // namespace

TEST_F(FirmaYedekTesti, TheTablesOfAYearAreThoseWithFirmAndYearLessTheActivityLog)
{
    const QStringList t = FirmaYiliTablolari(Tasarim());
    EXPECT_TRUE(t.contains(u"GNL_FIRMA_LISTESI"_s));
    EXPECT_TRUE(t.contains(u"PEL_FIRMA_BILGILERI"_s));
    EXPECT_FALSE(t.contains(u"YON_KAYIT_GUNLUGU"_s));
    EXPECT_FALSE(t.contains(u"GNL_ADRES_DEFTERI"_s)) << "a table of the firm without a year";
    EXPECT_FALSE(t.contains(u"KURLAR"_s)) << "a table of a year without a firm";
    // the charts come before the vouchers whose trigger looks the account up in them
    EXPECT_LT(t.indexOf(u"PEL_MUH_HESAP_PLANI"_s), t.indexOf(u"PEL_MUH_FIS"_s));
    EXPECT_LT(t.indexOf(u"PEL_ISL_HESAP_PLANI"_s), t.indexOf(u"PEL_ISL_FIS"_s));
    EXPECT_EQ(FirmaYedegiVarsayilanAdi(u" 00012 "_s, 2024), u"00012_2024.FYD"_s);
}

// Backup, then the year deleted or changed, then restore: the whole database is as it was when the backup was
// taken, every row of the firm's year column by column and every other row untouched.
TEST_F(FirmaYedekTesti, ARestoredYearEqualsTheBackedUpOneColumnByColumn)
{
    veriDoldur();
    const QMap<QString, TSatirlar> once = tumVeri();
    const qint64 yildaki = firmaYiliSayisi(u"F1"_s, 2024);
    ASSERT_EQ(yildaki, 3 * qint64(std::size(kDoldurulanlar)));

    QStringList metinler;
    const TFirmaYedekSonucu y =
        FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), FirmaYedekSablonu(), [&](const QString &m, double) {
            metinler << m;
            return true;
        });
    ASSERT_TRUE(y.Tamam) << y.Hata.toStdString() << " " << y.Ayrinti.toStdString();
    EXPECT_EQ(y.KayitSayisi, yildaki);
    // the progress names the tables as the user knows them, never as the database does
    EXPECT_TRUE(metinler.contains(u"Muhasebe Fişleri yedekleniyor.."_s));
    const QStringList yilTablolari = FirmaYiliTablolari(Tasarim());
    const auto tabloAdiYok = [&yilTablolari](const QStringList &metinler) {
        for (const QString &m : metinler)
            for (const QString &t : yilTablolari) {
                EXPECT_FALSE(m.contains(t)) << m.toStdString();
            }
    };
    tabloAdiYok(metinler);
    EXPECT_FALSE(QFileInfo::exists(yedek() + u".tmp"_s));

    TFirmaYedekBilgisi b;
    ASSERT_TRUE(FirmaYedeginiOku(yedek(), &b).Tamam);
    EXPECT_EQ(b.FirmaKodu, u"F1"_s);
    EXPECT_EQ(b.Yil, 2024);
    EXPECT_EQ(b.VeriSurumu, PELORIN_DATA_VERSION);
    EXPECT_EQ(b.ProgramSurumu, QStringLiteral(PELORIN_VERSION));
    EXPECT_TRUE(b.Tarih.isValid());
    EXPECT_EQ(b.ToplamKayit(), yildaki);
    EXPECT_EQ(b.Tablolar.size(), FirmaYiliTablolari(Tasarim()).size());

    const struct
    {
        const char *ad;
        std::function<void()> bozan;
    } durumlar[] = {
        {"year deleted", [&] { yiliSil(u"F1"_s, 2024); }},
        {"year changed",
         [&] {
             Calistir(u"UPDATE GNL_TANIMLAR SET DEGER_METIN = 'değişti', DEGER_TUTAR = 1 WHERE FIRMA_KODU = 'F1' AND "
                      u"YIL = 2024"_s);
             Calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024 AND ID = (SELECT MIN(ID) FROM "
                      u"PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024)"_s);
             satirEkle(u"PEL_ORTAKLAR"_s, u"F1"_s, 2024, 9);
         }},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.bozan();
        ASSERT_TRUE(tumVeri() != once);
        metinler.clear();
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024, [&](const QString &m, double) {
            metinler << m;
            return true;
        });
        ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
        EXPECT_EQ(g.KayitSayisi, yildaki);
        ayniMi(once, tumVeri());
        EXPECT_TRUE(metinler.contains(u"Muhasebe Fişleri geri yükleniyor.."_s));
        EXPECT_TRUE(metinler.contains(u"Yedek dosyası denetleniyor.. Muhasebe Fişleri"_s));
        tabloAdiYok(metinler);
    }
}

// A restore into a database whose counters are behind the backup's IDs (another machine, a re-created file): the
// counters move past them, so the next new row does not collide with a restored one.
TEST_F(FirmaYedekTesti, ARestoreMovesTheCountersPastTheRestoredIDs)
{
    veriDoldur();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    yiliSil(u"F1"_s, 2024);
    Calistir(u"SET GENERATOR GNL_TANIMLAR_ID_AI TO 0"_s);
    ASSERT_TRUE(FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024).Tamam);
    const qint64 enBuyuk = Tek(u"SELECT MAX(ID) FROM GNL_TANIMLAR"_s, true).toLongLong();
    Calistir(u"INSERT INTO GNL_TANIMLAR (FIRMA_KODU, YIL, KOD) VALUES ('F1', 2024, 'yeni')"_s);
    EXPECT_GT(Tek(u"SELECT ID FROM GNL_TANIMLAR WHERE KOD = 'yeni'"_s, true).toLongLong(), enBuyuk);
}

// A backup of an older data version: the columns both versions have come back, a column the backup lacks takes
// its default.
TEST_F(FirmaYedekTesti, AnOlderBackupBringsTheColumnsBothVersionsHave)
{
    veriDoldur();
    const TSatirlar once =
        Satirlar(u"SELECT ID, KOD, DEGER_TUTAR FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'F1' AND YIL = 2024 ORDER BY ID"_s);
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const int eski = PELORIN_DATA_VERSION - 1;
    yedekteCalistir(yedek(), {u"ALTER TABLE GNL_TANIMLAR DROP DEGER_METIN"_s,
                              u"UPDATE FIRMA_YEDEGI SET VERI_SURUMU = %1"_s.arg(eski),
                              u"UPDATE DBVERSION SET VERSION = %1"_s.arg(eski)});
    yiliSil(u"F1"_s, 2024);
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
    EXPECT_EQ(Satirlar(u"SELECT ID, KOD, DEGER_TUTAR FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'F1' AND YIL = 2024 "
                       u"ORDER BY ID"_s),
              once);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'F1' AND YIL = 2024 AND DEGER_METIN IS "
                  u"NOT NULL"_s)
                  .toInt(),
              0);
}

// Whatever is wrong with a backup, the restore says so and the database stays exactly as it was.
TEST_F(FirmaYedekTesti, ADamagedForeignOrNewerBackupIsRefusedAndChangesNothing)
{
    veriDoldur();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const QString baska = Klasor() + u"/F2_2024.FYD"_s;
    ASSERT_TRUE(FirmaYiliniYedekle(u"F2"_s, 2024, baska).Tamam);
    // the year as the user has it now, different from the backup's
    Calistir(u"UPDATE GNL_TANIMLAR SET KOD = 'şimdiki' WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    const QMap<QString, TSatirlar> once = tumVeri();

    const QString kopya = Klasor() + u"/kopya.FYD"_s;
    const auto kopyala = [&](const QString &kaynak) {
        QFile::remove(kopya);
        EXPECT_TRUE(QFile::copy(kaynak, kopya));
        return kopya;
    };
    const struct
    {
        const char *ad;
        std::function<QString()> dosya;
        QString mesaj;
        int yil = 2024;
    } durumlar[] = {
        {"missing file", [&] { return Klasor() + u"/yok.FYD"_s; }, u"Yedek dosyası bulunamadı"_s},
        {"truncated",
         [&] {
             kopyala(yedek());
             QFile f(kopya);
             f.resize(f.size() / 2);
             return kopya;
         },
         u"bozuk"_s},
        {"not a database",
         [&] {
             QFile f(kopya);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("PK\3\4 bir tablo dosyası");
             return kopya;
         },
         u"bozuk"_s},
        {"a database that is no backup", [&] { return kopyala(VeritabaniYolu()); }, u"bozuk"_s},
        {"another firm's backup", [&] { return baska; }, u"F2 firmasının 2024 yılına ait"_s},
        {"another year", [&] { return yedek(); }, u"F1 firmasının 2024 yılına ait"_s, 2023},
        {"newer data version",
         [&] {
             kopyala(yedek());
             yedekteCalistir(kopya, {u"UPDATE FIRMA_YEDEGI SET VERI_SURUMU = %1"_s.arg(PELORIN_DATA_VERSION + 1),
                                     u"UPDATE DBVERSION SET VERSION = %1"_s.arg(PELORIN_DATA_VERSION + 1)});
             return kopya;
         },
         u"daha yeni bir sürümüyle"_s},
        {"a row missing",
         [&] {
             kopyala(yedek());
             yedekteCalistir(kopya, {u"DELETE FROM PEL_MUH_FIS WHERE ID = (SELECT MAX(ID) FROM PEL_MUH_FIS)"_s});
             return kopya;
         },
         u"PEL_MUH_FIS tablosunda 3 kayıt olmalı, 2 kayıt var"_s},
        {"a row of another firm slipped in",
         [&] {
             kopyala(yedek());
             yedekteCalistir(kopya, {u"UPDATE GNL_TANIMLAR SET FIRMA_KODU = 'F9' WHERE ID = (SELECT MAX(ID) FROM "
                                     u"GNL_TANIMLAR)"_s});
             return kopya;
         },
         u"GNL_TANIMLAR tablosunda başka bir firmanın ya da yılın kayıtları var."_s},
        {"header gone",
         [&] {
             kopyala(yedek());
             yedekteCalistir(kopya, {u"DELETE FROM FIRMA_YEDEGI"_s});
             return kopya;
         },
         u"bozuk"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = d.dosya();
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(dosya, u"F1"_s, d.yil);
        EXPECT_FALSE(g.Tamam);
        EXPECT_TRUE(g.Hata.contains(d.mesaj)) << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
        EXPECT_TRUE(g.Hata.contains(u"Firmanın kayıtları değiştirilmedi."_s)) << g.Hata.toStdString();
        ayniMi(once, tumVeri());
    }
    // the user's file itself is only read
    EXPECT_TRUE(FirmaYedeginiOku(yedek(), nullptr).Tamam);

    // a backup whose IDs other rows hold here (one taken in another database): refused whole
    const qint64 id = Tek(u"SELECT MIN(ID) FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s).toLongLong();
    Calistir(u"UPDATE GNL_TANIMLAR SET ID = 900000 WHERE ID = %1"_s.arg(id));
    Calistir(
        u"UPDATE GNL_TANIMLAR SET ID = %1 WHERE ID = (SELECT MIN(ID) FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'F2')"_s.arg(
            id));
    const QMap<QString, TSatirlar> cakisan = tumVeri();
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    EXPECT_FALSE(g.Tamam);
    EXPECT_TRUE(g.Hata.startsWith(u"Yedekteki kayıtların numaraları bu veritabanında başka kayıtlarda kullanılıyor"_s))
        << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
    ayniMi(cakisan, tumVeri());
}

// The backup file is filled with its triggers and indexes off: once written it has every one of them as the
// template has it, its forced writes on, and the rows as the live database holds them, trigger-set columns too.
TEST_F(FirmaYedekTesti, ABackupFileEndsWithTheTemplatesTriggersIndexesAndForcedWrites)
{
    veriDoldur();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const QStringList sorgular{
        u"SELECT TRIM(RDB$TRIGGER_NAME), COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
        u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"_s,
        u"SELECT TRIM(RDB$INDEX_NAME), COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
        u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"_s,
        u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_s,
    };
    const auto oku = [&](const QString &dosya) {
        // read from a copy: an attachment of the file itself would write to it
        const QString kopya = Klasor() + u"/okunan.FDB"_s;
        QFile::remove(kopya);
        EXPECT_TRUE(QFile::copy(dosya, kopya));
        QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
        TVeritabani vt;
        vt.DatabaseName = kopya;
        vt.Connect();
        QList<TSatirlar> sonuc;
        for (const QString &sql : sorgular) {
            TSorgu s(&vt, vt.DefaultTransaction());
            s.SetSQL(sql);
            TSatirlar satirlar;
            for (s.ExecQuery(); !s.Eof(); s.Next())
                satirlar << s.Satir();
            sonuc << satirlar;
        }
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL(u"SELECT ID, HESAP_GUID FROM PEL_MUH_FIS ORDER BY ID"_s);
        TSatirlar fisler;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            fisler << s.Satir();
        sonuc << fisler;
        vt.Disconnect();
        return sonuc;
    };
    const QList<TSatirlar> sablon = oku(FirmaYedekSablonu());
    const QList<TSatirlar> yedekte = oku(yedek());
    ASSERT_EQ(yedekte.size(), 4);
    EXPECT_FALSE(sablon.at(0).isEmpty());
    EXPECT_FALSE(sablon.at(1).isEmpty());
    EXPECT_EQ(yedekte.at(0), sablon.at(0)); // triggers
    EXPECT_EQ(yedekte.at(1), sablon.at(1)); // indexes
    EXPECT_EQ(yedekte.at(2), TSatirlar{{QVariant(1)}});
    const TSatirlar canli =
        Satirlar(u"SELECT ID, HESAP_GUID FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024 ORDER BY ID"_s);
    EXPECT_EQ(yedekte.at(3).size(), 3);
    EXPECT_EQ(yedekte.at(3), canli);
}

// A year of many voucher lines, whose table gets its indexes only after its rows: the file ends with every index as
// the template has it, a look-up through them finds what a scan finds, and the year comes back column by column.
TEST_F(FirmaYedekTesti, AYearOfManyLinesIsWrittenWithItsIndexesBuiltAfterItsRows)
{
    veriDoldur();
    Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
  WHILE (I < 1200) DO BEGIN
    INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, ALACAK)
    VALUES (2024, 'F1', DATEADD(MOD(:I, 300) DAY TO DATE '2024-01-01'), :I / 4 + 1, '120.' || MOD(:I, 7),
      'SATIŞ ' || :I, :I * 1.25, 0);
    I = I + 1;
  END
END)"_s);
    const QMap<QString, TSatirlar> once = tumVeri();
    const TFirmaYedekSonucu y = FirmaYiliniYedekle(u"F1"_s, 2024, yedek());
    ASSERT_TRUE(y.Tamam) << y.Hata.toStdString() << " " << y.Ayrinti.toStdString();

    const auto oku = [&](const QString &dosya, const QStringList &sorgular) {
        const QString kopya = Klasor() + u"/okunan.FDB"_s;
        QFile::remove(kopya);
        EXPECT_TRUE(QFile::copy(dosya, kopya));
        QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
        TVeritabani vt;
        vt.DatabaseName = kopya;
        vt.Connect();
        QList<TSatirlar> sonuc;
        for (const QString &sql : sorgular) {
            TSorgu s(&vt, vt.DefaultTransaction());
            s.SetSQL(sql);
            TSatirlar satirlar;
            for (s.ExecQuery(); !s.Eof(); s.Next())
                satirlar << s.Satir();
            sonuc << satirlar;
        }
        vt.Disconnect();
        return sonuc;
    };
    const QString indeksler = u"SELECT TRIM(RDB$INDEX_NAME), COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
                              u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"_s;
    // through the account and the date indexes, and through none (+ 0 and || '' keep the optimiser off them)
    const QStringList aramalar{
        u"SELECT ID FROM PEL_MUH_FIS WHERE HESAP_KODU = '120.3' ORDER BY ID"_s,
        u"SELECT ID FROM PEL_MUH_FIS WHERE HESAP_KODU || '' = '120.3' ORDER BY ID + 0"_s,
        u"SELECT ID FROM PEL_MUH_FIS WHERE TARIH = DATE '2024-02-10' ORDER BY ID"_s,
        u"SELECT ID FROM PEL_MUH_FIS WHERE TARIH + 0 = DATE '2024-02-10' ORDER BY ID + 0"_s,
    };
    const QList<TSatirlar> yedekte = oku(yedek(), QStringList{indeksler} + aramalar);
    EXPECT_EQ(yedekte.at(0), oku(FirmaYedekSablonu(), {indeksler}).at(0));
    EXPECT_EQ(yedekte.at(1), Satirlar(u"SELECT ID FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024 AND "
                                      u"HESAP_KODU = '120.3' ORDER BY ID"_s));
    EXPECT_EQ(yedekte.at(1).size(), 171);
    EXPECT_EQ(yedekte.at(1), yedekte.at(2));
    EXPECT_FALSE(yedekte.at(3).isEmpty());
    EXPECT_EQ(yedekte.at(3), yedekte.at(4));

    yiliSilipGeriYukle(once);
}

// A table of many rows with blob columns, which the copy between two attachments cannot carry, goes through the
// engine's own copy and comes back whole, blobs and all.
TEST_F(FirmaYedekTesti, ATableOfManyRowsWithBlobsComesBackWhole)
{
    veriDoldur();
    for (int i = 10; i < 510; ++i) // with the three of veriDoldur, past the threshold of many rows
        satirEkle(u"GNL_DOSYALAR"_s, u"F1"_s, 2024, i);
    const QMap<QString, TSatirlar> once = tumVeri();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    yiliSilipGeriYukle(once);
}

// What others write while a backup begins is in it whole or not at all: each table's rows, which columns the year
// fills and which tables it leaves empty are read at one moment. Here a line gets a value in a column no line had,
// and an empty table of the year a row, as the file is prepared.
TEST_F(FirmaYedekTesti, WhatIsWrittenAsABackupBeginsIsInItWhole)
{
    veriDoldur();
    yediYuzSatir(false);
    ASSERT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_BYN_GELIR WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s, true).toInt(), 0);
    bool yazildi = false;
    const auto araya = [&](const QString &metin, double) {
        if (!yazildi && metin.startsWith(u"Yedek dosyası hazırlanıyor"_s)) {
            yazildi = true;
            Calistir(u"UPDATE PEL_MUH_FIS SET DOVIZ_KODU = 'USD' WHERE ID = (SELECT MIN(ID) FROM PEL_MUH_FIS "
                     u"WHERE FIRMA_KODU = 'F1' AND YIL = 2024)"_s);
            satirEkle(u"PEL_BYN_GELIR"_s, u"F1"_s, 2024, 7);
        }
        return true;
    };
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), FirmaYedekSablonu(), araya).Tamam);
    ASSERT_TRUE(yazildi);
    yiliSilipGeriYukle(tumVeri());
}

// A year of many lines that leave most columns empty: the backup copies only the columns the year uses, and the
// others read empty in it all the same. A restore over lines since given values in them brings them back empty,
// and takes back lines deleted since and drops lines added since.
TEST_F(FirmaYedekTesti, AYearOfManyLinesKeepsItsEmptyColumnsEmptyThroughABackupAndARestore)
{
    veriDoldur();
    yediYuzSatir(true);
    const QMap<QString, TSatirlar> once = tumVeri();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);

    Calistir(u"UPDATE PEL_MUH_FIS SET BELGE_NO = 'B-' || ID, ALACAK = 1, DOVIZ_KODU = NULL "
             u"WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    Calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024 AND MOD(ID, 3) = 0"_s);
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, HESAP_KODU) VALUES (2024, 'F1', DATE '2024-05-05', "
             u"'120.1')"_s);
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
    EXPECT_EQ(g.KayitSayisi, firmaYiliSayisi(u"F1"_s, 2024));
    ayniMi(once, tumVeri());
}

// A table with a trigger of its own that sets a column on insert only: its rows of the year are deleted and
// inserted again, so the trigger sets the column on every restored row, as it did before rows were updated in place.
TEST_F(FirmaYedekTesti, ATableWhoseTriggerTellsAnInsertFromAnUpdateGetsItsRowsInsertedAgain)
{
    veriDoldur();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    Calistir(u"CREATE TRIGGER TG_DENEME_EKLEME FOR PEL_MUH_FIS ACTIVE BEFORE INSERT POSITION 5 AS "
             u"BEGIN NEW.KONTROL_KODU = 'eklendi'; END"_s);
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s, true).toInt(), 3);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2024 AND "
                  u"KONTROL_KODU IS DISTINCT FROM 'eklendi'"_s,
                  true)
                  .toInt(),
              0);
}

// A backup the data version before the charts' firm, year and account indexes wrote (its file has not those
// indexes, its versions are one back) restores the year column by column.
TEST_F(FirmaYedekTesti, ABackupWrittenBeforeTheChartsIndexesRestores)
{
    veriDoldur();
    const QMap<QString, TSatirlar> once = tumVeri();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const int eski = PELORIN_DATA_VERSION - 1;
    yedekteCalistir(yedek(),
                    {u"DROP INDEX IND_PEL_MUH_HP_FIRMA_YIL_HESAP"_s, u"DROP INDEX IND_PEL_ISL_HP_FIRMA_YIL_HESAP"_s,
                     u"UPDATE FIRMA_YEDEGI SET VERI_SURUMU = %1"_s.arg(eski),
                     u"UPDATE DBVERSION SET VERSION = %1"_s.arg(eski)});
    Calistir(u"UPDATE PEL_MUH_FIS SET ACIKLAMA = 'değişti' WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    Calistir(u"DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " " << g.Ayrinti.toStdString();
    ayniMi(once, tumVeri());
}

// A backup reads every table in one snapshot of the live database: a row another user commits while it runs is
// in none of its tables, and the header counts what the tables hold.
TEST_F(FirmaYedekTesti, ABackupReadsOneSnapshotWhateverOthersCommitMeanwhile)
{
    veriDoldur();
    const qint64 once = firmaYiliSayisi(u"F1"_s, 2024);
    bool yazildi = false;
    const TFirmaYedekSonucu y = FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), FirmaYedekSablonu(),
                                                   [&](const QString &m, double) {
                                                       if (!yazildi && m.startsWith(u"Muhasebe Fişleri"_s)) {
                                                           yazildi = true;
                                                           satirEkle(u"GNL_TANIMLAR"_s, u"F1"_s, 2024, 8);
                                                           satirEkle(u"PEL_ORTAKLAR"_s, u"F1"_s, 2024, 8);
                                                       }
                                                       return true;
                                                   });
    ASSERT_TRUE(y.Tamam) << y.Hata.toStdString() << " " << y.Ayrinti.toStdString();
    ASSERT_TRUE(yazildi);
    EXPECT_EQ(firmaYiliSayisi(u"F1"_s, 2024), once + 2);
    EXPECT_EQ(y.KayitSayisi, once);
    TFirmaYedekBilgisi b;
    ASSERT_TRUE(FirmaYedeginiOku(yedek(), &b).Tamam);
    EXPECT_EQ(b.ToplamKayit(), once);
}

// A restore that fails in the middle, at the first table it fills or at the last, after rows of others are
// already replaced: the live database stays as it was, row for row.
TEST_F(FirmaYedekTesti, ARestoreFailingInTheMiddleLeavesTheLiveDatabaseAsItWas)
{
    veriDoldur();
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const QStringList tablolar = FirmaYiliTablolari(Tasarim());
    QStringList dolu;
    for (const char *t : kDoldurulanlar)
        dolu << QString::fromLatin1(t);
    std::sort(dolu.begin(), dolu.end(),
              [&](const QString &a, const QString &b) { return tablolar.indexOf(a) < tablolar.indexOf(b); });
    Calistir(u"UPDATE GNL_TANIMLAR SET KOD = 'şimdiki' WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    for (const QString &tablo : {dolu.first(), dolu.at(dolu.size() / 2), dolu.last()}) {
        SCOPED_TRACE(tablo.toStdString());
        // another firm's row takes the ID one of the backup's rows of that table has
        const qint64 id = Tek(u"SELECT MAX(ID) FROM %1 WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s.arg(tablo)).toLongLong();
        const qint64 eski = Tek(u"SELECT MAX(ID) FROM %1"_s.arg(tablo)).toLongLong();
        const qint64 baskasi = Tek(u"SELECT MIN(ID) FROM %1 WHERE FIRMA_KODU = 'F2'"_s.arg(tablo)).toLongLong();
        Calistir(u"UPDATE %1 SET ID = %2 WHERE ID = %3"_s.arg(tablo).arg(eski + 1000).arg(id));
        Calistir(u"UPDATE %1 SET ID = %2 WHERE ID = %3"_s.arg(tablo).arg(id).arg(baskasi));
        const QMap<QString, TSatirlar> once = tumVeri();
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
        EXPECT_FALSE(g.Tamam);
        EXPECT_TRUE(g.Hata.contains(u"Firmanın kayıtları değiştirilmedi."_s)) << g.Hata.toStdString();
        ayniMi(once, tumVeri());
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_TANIMLAR WHERE KOD = 'şimdiki'"_s, true).toInt(), 3);
        // the next case fails at its own table only
        Calistir(u"UPDATE %1 SET ID = %2 WHERE ID = %3"_s.arg(tablo).arg(baskasi).arg(id));
        Calistir(u"UPDATE %1 SET ID = %2 WHERE ID = %3"_s.arg(tablo).arg(id).arg(eski + 1000));
    }
    // and with nothing in the way the same backup comes back whole
    EXPECT_TRUE(FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024).Tamam);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_TANIMLAR WHERE KOD = 'şimdiki'"_s, true).toInt(), 0);
}

// An index that cannot be built once the rows are in, here a unique one the template adds over a column the year
// repeats: the backup fails with the engine's reason, the builds still running stop, and the file already under the
// name stays as it was.
TEST_F(FirmaYedekTesti, AnIndexThatCannotBeBuiltFailsTheBackupAndKeepsTheOldFile)
{
    veriDoldur();
    yediYuzSatir(false);
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const auto icerik = [&] {
        QFile f(yedek());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray eski = icerik();
    const QString sablon = Klasor() + u"/tekil_sablon.FDB"_s;
    ASSERT_TRUE(QFile::copy(FirmaYedekSablonu(), sablon));
    QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
    yedekteCalistir(sablon, {u"CREATE UNIQUE INDEX IND_TEKIL_HESAP ON PEL_MUH_FIS (HESAP_KODU)"_s});
    {
        // the copy of a template checks it against its digest beside it
        QFile f(sablon), ozet(sablon + u".sha256"_s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly) && ozet.open(QIODevice::WriteOnly));
        QCryptographicHash h(QCryptographicHash::Sha256);
        ASSERT_TRUE(h.addData(&f));
        ozet.write(h.result().toHex() + '\n');
    }

    const TFirmaYedekSonucu y = FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), sablon);
    EXPECT_FALSE(y.Tamam);
    EXPECT_EQ(y.Hata, u"Firma yedeklenemedi."_s) << y.Hata.toStdString();
    EXPECT_TRUE(y.Ayrinti.contains(u"IND_TEKIL_HESAP"_s)) << y.Ayrinti.toStdString();
    EXPECT_EQ(icerik(), eski);
    EXPECT_FALSE(QFileInfo::exists(yedek() + u".tmp"_s));
}

// A run the user cancels: a backup leaves no file (and keeps one already under the name), a restore cancelled in
// the middle of the copy leaves the year as it was.
TEST_F(FirmaYedekTesti, ACancelledOrFailedRunLeavesNothingHalfDone)
{
    veriDoldur();
    {
        QFile f(yedek());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski yedek");
    }
    const auto icerik = [&] {
        QFile f(yedek());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto tablodaDur = [](const QString &tablo) {
        return [tablo](const QString &m, double) { return !m.startsWith(tablo); };
    };
    TFirmaYedekSonucu y =
        FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), FirmaYedekSablonu(), tablodaDur(u"Muhasebe Fişleri"_s));
    EXPECT_FALSE(y.Tamam);
    EXPECT_EQ(y.Hata, u"Yedekleme iptal edildi; yedek dosyası yazılmadı."_s);
    EXPECT_EQ(icerik(), "eski yedek");
    EXPECT_FALSE(QFileInfo::exists(yedek() + u".tmp"_s));

    // a template that is not there, a firm year that is not in the list
    y = FirmaYiliniYedekle(u"F1"_s, 2024, yedek(), Klasor() + u"/yok.FDB"_s);
    EXPECT_FALSE(y.Tamam);
    EXPECT_TRUE(y.Hata.startsWith(u"Yedek dosyası hazırlanamadı"_s)) << y.Hata.toStdString();
    EXPECT_EQ(icerik(), "eski yedek");
    y = FirmaYiliniYedekle(u"F7"_s, 2024, yedek());
    EXPECT_FALSE(y.Tamam);
    EXPECT_EQ(y.Hata, u"F7 firmasının 2024 yılı firma listesinde yok; yedeklenecek bir şey bulunamadı."_s);
    EXPECT_FALSE(QFileInfo::exists(yedek() + u".tmp"_s));

    // a whole backup replaces the old file
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    EXPECT_NE(icerik(), "eski yedek");

    Calistir(u"UPDATE GNL_TANIMLAR SET KOD = 'şimdiki' WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    const QMap<QString, TSatirlar> once = tumVeri();
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024, tablodaDur(u"Muhasebe Fişleri geri"_s));
    EXPECT_FALSE(g.Tamam);
    EXPECT_EQ(g.Hata, u"Geri yükleme iptal edildi. Firmanın kayıtları değiştirilmedi."_s);
    ayniMi(once, tumVeri());
}
