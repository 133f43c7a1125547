#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/SatirKopyalama.h"
#include "tests/support/TestVeritabani.h"

namespace {

class SatirKopyalamaTesti : public TamVeritabaniTesti
{
protected:
    void Kasa(const QString &firma, int yil, const QString &kod, const QString &aciklama, const QString &marka = "M")
    {
        Calistir(QString("INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU, YAZAR_KASA_KODU, ACIKLAMA, MARKA) "
                         "VALUES (%1, '%2', '%3', '%4', '%5')")
                     .arg(yil)
                     .arg(firma, kod, aciklama, marka));
    }
    // "firm/year/code/description/brand" of every row, ordered; read on a connection of its own (committed data).
    QStringList Kasalar()
    {
        QStringList s;
        for (const auto &r : Satirlar("SELECT FIRMA_KODU, YIL, YAZAR_KASA_KODU, ACIKLAMA, MARKA FROM "
                                      "PEL_YAZARKASA_TANIMLARI ORDER BY FIRMA_KODU, YIL, YAZAR_KASA_KODU",
                                      true))
            s << QString("%1/%2/%3/%4/%5")
                     .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString());
        return s;
    }
    TKayitAktarimSonucu AtoB(TKayitAktarimSecenekleri secenekler, const QString &anahtar = QString(),
                             const QStringList &haric = {})
    {
        return TabloKayitlariniAktar("PEL_YAZARKASA_TANIMLARI", QString(), "A", "B", 2020, 2020, {}, haric, secenekler,
                                     anahtar);
    }
};

TEST_F(SatirKopyalamaTesti, CopiesToAnotherFirmWithNewIDs)
{
    Kasa("A", 2020, "K1", "Bir");
    Kasa("A", 2020, "K2", "İki");
    Kasa("A", 2019, "K9", "Eski");
    const TKayitAktarimSonucu s = AtoB(0);
    EXPECT_TRUE(s.Tamamlandi);
    EXPECT_TRUE(s.KayitYazildi);
    EXPECT_EQ(Kasalar(), QStringList({"A/2019/K9/Eski/M", "A/2020/K1/Bir/M", "A/2020/K2/İki/M", "B/2020/K1/Bir/M",
                                      "B/2020/K2/İki/M"}));
    EXPECT_EQ(Tek("SELECT COUNT(DISTINCT ID) FROM PEL_YAZARKASA_TANIMLARI", true).toInt(), 5);

    // another year, criteria, an excluded field
    const TKayitAktarimSonucu y = TabloKayitlariniAktar(QString(), "PEL_YAZARKASA_TANIMLARI", "A", "A", 2020, 2021,
                                                        {Kriter("YAZAR_KASA_KODU", "K2")}, {"MARKA"}, 0);
    EXPECT_TRUE(y.KayitYazildi);
    EXPECT_TRUE(Kasalar().contains("A/2021/K2/İki/"));
}

TEST_F(SatirKopyalamaTesti, OptionsForATargetThatHoldsRows)
{
    struct Durum
    {
        const char *ad;
        TKayitAktarimSecenekleri secenekler;
        QString anahtar;
        bool tamamlandi, yazildi;
        QStringList hedef; // rows of firm B afterwards, sorted; MARKA is not copied
    } durumlar[] = {
        {"target not empty", kasHedefBossa, {}, false, false, {"B/2020/K1/Hedef/X"}},
        {"append", 0, "YAZAR_KASA_KODU", true, true, {"B/2020/K1/Bir/", "B/2020/K1/Hedef/X", "B/2020/K2/İki/"}},
        {"skip", kasVarolaniAtla, "YAZAR_KASA_KODU", true, true, {"B/2020/K1/Hedef/X", "B/2020/K2/İki/"}},
        {"overwrite", kasVarolaniGuncelle, "YAZAR_KASA_KODU", true, true, {"B/2020/K1/Bir/X", "B/2020/K2/İki/"}},
    };
    for (const Durum &d : durumlar) {
        Calistir("DELETE FROM PEL_YAZARKASA_TANIMLARI");
        Kasa("A", 2020, "K1", "Bir");
        Kasa("A", 2020, "K2", "İki");
        Kasa("B", 2020, "K1", "Hedef", "X");
        const QVariant hedefID = Tek("SELECT ID FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU='B'");
        const TKayitAktarimSonucu s = AtoB(d.secenekler, d.anahtar, {"MARKA"});
        EXPECT_EQ(s.Tamamlandi, d.tamamlandi) << d.ad;
        EXPECT_EQ(s.KayitYazildi, d.yazildi) << d.ad;
        QStringList b = Kasalar().filter("B/");
        b.sort();
        EXPECT_EQ(b, d.hedef) << d.ad;
        EXPECT_EQ(Kasalar().filter("A/").size(), 2) << d.ad;
        if (d.secenekler & kasVarolaniGuncelle) {
            EXPECT_EQ(Tek("SELECT ID FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU='B' AND YAZAR_KASA_KODU='K1'", true),
                      hedefID);
        }
    }
}

TEST_F(SatirKopyalamaTesti, EmptySourceAndSourceStatementAndPeriods)
{
    TKayitAktarimSonucu s = AtoB(0);
    EXPECT_TRUE(s.Tamamlandi);
    EXPECT_FALSE(s.KayitYazildi);

    Kasa("Z", 2018, "K7", "Serbest");
    s = TabloKayitlariniAktar("PEL_YAZARKASA_TANIMLARI", {}, {}, "C", -1, 2022, {}, {}, 0, {}, {}, {},
                              {"SELECT * FROM PEL_YAZARKASA_TANIMLARI WHERE YAZAR_KASA_KODU='K7'"});
    EXPECT_TRUE(s.KayitYazildi);
    EXPECT_TRUE(Kasalar().contains("C/2022/K7/Serbest/M"));

    // period-dated rows: source period picked, target period written
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2020-01-01', 'Ocak')");
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2020-02-01', 'Şubat')");
    s = TabloKayitlariniAktar("PEL_PERSONEL_DONEMLER", {}, {}, {}, -1, -1, {}, {}, 0, {}, QDate(2020, 2, 1),
                              QDate(2020, 3, 1));
    EXPECT_TRUE(s.KayitYazildi);
    EXPECT_EQ(Tek("SELECT ACIKLAMA FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2020-03-01'", true).toString(), "Şubat");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER", true).toInt(), 3);
}

TEST_F(SatirKopyalamaTesti, FailedCopyLeavesTheDatabaseAsItWas)
{
    Kasa("A", 2020, "K1", "Bir");
    Kasa("A", 2020, "K2", "BOZUK");
    Kasa("A", 2020, "K3", "Üç");
    Calistir("CREATE EXCEPTION EX_TEST_BOZUK 'bozuk satır'");
    Calistir("CREATE TRIGGER TG_TEST_BOZUK FOR PEL_YAZARKASA_TANIMLARI BEFORE INSERT AS BEGIN "
             "IF (NEW.FIRMA_KODU='B' AND NEW.ACIKLAMA='BOZUK') THEN EXCEPTION EX_TEST_BOZUK; END");
    const QStringList once = Kasalar();
    EXPECT_THROW(AtoB(0), TVeritabaniHatasi);
    EXPECT_EQ(Kasalar(), once);
    // nor is anything left pending for a later commit of the shared update transaction
    Baglanti()->DefaultUpdateTransaction()->CommitRetaining();
    EXPECT_EQ(Kasalar(), once);
}

class YilSilmeTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        for (int yil : {2018, 2019}) {
            for (const char *firma : {"A", "B"}) {
                Calistir(
                    QString("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU) VALUES (%1, '%2')").arg(yil).arg(firma));
                Calistir(QString("INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU) VALUES (%1, '%2')")
                             .arg(yil)
                             .arg(firma));
            }
            for (const char *gun : {"01-01", "06-15", "12-31"})
                Calistir(QString("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('%1-%2')").arg(yil).arg(gun));
        }
    }
    QString Yillar()
    {
        QStringList s;
        for (const char *sql : {"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE YIL=%1",
                                "SELECT COUNT(*) FROM PEL_YAZARKASA_TANIMLARI WHERE YIL=%1",
                                "SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE EXTRACT(YEAR FROM DONEM)=%1"})
            for (int yil : {2018, 2019})
                s << Tek(QString(sql).arg(yil), true).toString();
        return s.join(' ');
    }
};

TEST_F(YilSilmeTesti, DeletesTheYearOfEveryFirm)
{
    for (int yil : {0, 1899})
        EXPECT_TRUE(PersonelDonemVerileriniSil(yil));
    EXPECT_EQ(Yillar(), "2 2 2 2 3 3");
    QStringList basarisiz{"x"};
    EXPECT_TRUE(PersonelDonemVerileriniSil(2018, &basarisiz));
    EXPECT_TRUE(basarisiz.isEmpty());
    EXPECT_EQ(Yillar(), "0 2 0 2 0 3");
}

TEST_F(YilSilmeTesti, FailedTableLeavesTheYearWholeAndIsReported)
{
    Calistir("CREATE EXCEPTION EX_TEST_SILINMEZ 'silinemez'");
    Calistir("CREATE TRIGGER TG_TEST_SILINMEZ FOR PEL_YAZARKASA_TANIMLARI BEFORE DELETE AS BEGIN "
             "IF (1=1) THEN EXCEPTION EX_TEST_SILINMEZ; END");
    QStringList basarisiz;
    EXPECT_FALSE(PersonelDonemVerileriniSil(2018, &basarisiz));
    EXPECT_EQ(basarisiz, QStringList{"PEL_YAZARKASA_TANIMLARI"});
    EXPECT_EQ(Yillar(), "2 2 2 2 3 3");
}

} // namespace
