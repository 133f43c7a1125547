// The payroll periods on a real embedded database: a new period copies the latest earlier parameters and each
// firm's definitions, personnel rows and carried wage lines, carries the missing days on, is written once when two
// workstations add it, names the firm whose copy failed; deleting removes every firm's period rows only.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/Donemler.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

class BordroDonemleri : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        UcretTanimiEkle(7, true);
        UcretTanimiEkle(8, false);
    }
    TCalismaBaglami Baglam(TVeritabani *vt = nullptr)
    {
        TCalismaBaglami b;
        b.Yil = 2019;
        b.Veritabani = vt ? vt : Baglanti();
        return b;
    }
    void Firma(const QString &kod)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2019, '%1', '%1')"_s.arg(kod));
    }
    // A firm with a person paid a base wage, a carried item and an item that is not carried in the period.
    void FirmaDonemi(const QString &kod, const QDate &d, const QString &ek = QString())
    {
        MesaiEkle(kod, d);
        Calisan(kod, d, 1, u"Ali"_s, "3000", Satir({}, 2, QDate(2018, 5, 2), {}, 0, ek));
        UcretEkle(kod, d, 1, 7, "100");
        UcretEkle(kod, d, 1, 8, "200");
    }
    int Say(const QString &sql) { return Tek(sql).toInt(); }
    // These firms with their March, the period and its parameters, copied to April with the trigger in place.
    TDonemEklemeSonucu TetikleyiciyleNisanaKopyala(const QStringList &firmalar, const char *tetikleyici)
    {
        const QDate mart(2019, 3, 1);
        DonemEkle(mart);
        ParametreEkle(mart);
        for (const QString &f : firmalar) {
            Firma(f);
            FirmaDonemi(f, mart);
        }
        Calistir(tetikleyici);
        return Bordro::DonemEkle(Baglam(), QDate(2019, 4, 1));
    }
};

TEST_F(BordroDonemleri, ANewPeriodCopiesEveryFirmsData)
{
    const QDate mart(2019, 3, 1), nisan(2019, 4, 1);
    DonemEkle(mart);
    ParametreEkle(mart, "2558.40");
    for (const QString &f : {u"B1"_s, u"B2"_s}) {
        Firma(f);
        FirmaDonemi(f, mart, u"U_IZIN2_ISTIRHATLI=40, IZIN_NEDENI_1='R'"_s);
    }
    QList<int> ilerleme;
    const TDonemEklemeSonucu s = Bordro::DonemEkle(Baglam(), nisan, [&](int i, int n) { ilerleme << i << n; });
    EXPECT_EQ(s.Durum, TDonemEklemeSonucu::Eklendi);
    EXPECT_EQ(s.Kaynak, mart);
    EXPECT_EQ(s.TamamlananFirmalar, (QStringList{u"B1"_s, u"B2"_s}));
    EXPECT_EQ(ilerleme, (QList<int>{1, 2, 2, 2}));
    EXPECT_EQ(Tek("SELECT ASGARI_UC_16_BUYUK FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-04-01'").value<Currency>(),
              Currency::Ondalikli(2558.40));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_PRIM_TANIM WHERE DONEM='2019-04-01' AND YIL=2019"), 2);
    const auto satir = Satirlar("SELECT FIRMA_KODU, BILDIRIM_MAHIYETI, U_IZIN_ISTIRHATLI, U_IZIN2_ISTIRHATLI, "
                                "IZIN_NEDENI_1, UCRETLI_IZIN_GUN_SAYISI FROM PEL_PERSONEL WHERE DONEM='2019-04-01' "
                                "ORDER BY FIRMA_KODU");
    ASSERT_EQ(satir.size(), 2);
    EXPECT_EQ(satir[1][0].toString(), u"B2"_s);
    EXPECT_EQ(satir[0][1].toInt(), 0);
    // 40 days carried into a month of 30: 30 now, 10 on
    EXPECT_EQ(satir[0][2].toInt(), 30);
    EXPECT_EQ(satir[0][3].toInt(), 10);
    EXPECT_EQ(satir[0][4].toString().trimmed(), QString());
    // the base wage and the carried item, not the other
    EXPECT_EQ(Satirlar("SELECT UCRET_ID FROM PEL_PERSONEL_UCRETLERI WHERE DONEM='2019-04-01' AND FIRMA_KODU='B1' "
                       "ORDER BY UCRET_ID")
                  .size(),
              2);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE DONEM='2019-04-01' AND UCRET_ID=8"), 0);
    // the source stays
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-03-01'"), 2);
}

TEST_F(BordroDonemleri, DaysCarriedIntoFebruaryAndTheOfferedMonth)
{
    EXPECT_EQ(DevirGunleri(40, 28).BuDonem, 28);
    EXPECT_EQ(DevirGunleri(40, 28).Sonraki, 12);
    EXPECT_EQ(DevirGunleri(5, 28).BuDonem, 5);
    EXPECT_EQ(DevirGunleri(5, 28).Sonraki, 0);
    EXPECT_EQ(DevirGunleri(-3, 28).Sonraki, 0);
    EXPECT_EQ(OnerilenYeniAy({}), 1);
    EXPECT_EQ(OnerilenYeniAy({QDate(2019, 1, 1), QDate(2019, 4, 1)}), 5);
    EXPECT_EQ(OnerilenYeniAy({QDate(2019, 12, 1)}), 12);

    const QDate ocak(2019, 1, 1);
    DonemEkle(ocak);
    ParametreEkle(ocak);
    Firma(u"B1"_s);
    FirmaDonemi(u"B1"_s, ocak, u"U_IZIN2_UCRETSIZ_IZIN=40"_s);
    ASSERT_EQ(Bordro::DonemEkle(Baglam(), QDate(2019, 2, 1)).Durum, TDonemEklemeSonucu::Eklendi);
    const auto r = Satirlar("SELECT UCRETSIZ_IZIN_GUN_SAYISI, U_IZIN2_UCRETSIZ_IZIN FROM PEL_PERSONEL WHERE "
                            "DONEM='2019-02-01'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toInt(), 28);
    EXPECT_EQ(r[0][1].toInt(), 12);
}

TEST_F(BordroDonemleri, TwoWorkstationsAddingOnePeriodLeaveOneRow)
{
    const QDate mart(2019, 3, 1);
    DonemEkle(mart);
    ParametreEkle(mart);
    std::unique_ptr<TVeritabani> ikinci = YeniBaglanti();

    // the other workstation has written the row and not committed yet: this one is refused, nothing is written
    {
        TTransaction tr(ikinci.get(), KisaYazmaParametreleri());
        TSorgu s(ikinci.get(), &tr);
        s.SetSQL(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-04-01')"_s);
        s.ExecQuery();
        s.Close();
        EXPECT_EQ(Bordro::DonemEkle(Baglam(), QDate(2019, 4, 1)).Durum, TDonemEklemeSonucu::Mesgul);
        tr.Rollback();
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-04-01'"), 0);
    EXPECT_EQ(Bordro::DonemEkle(Baglam(), QDate(2019, 4, 1)).Durum, TDonemEklemeSonucu::Eklendi);
    EXPECT_EQ(Bordro::DonemEkle(Baglam(ikinci.get()), QDate(2019, 4, 1)).Durum, TDonemEklemeSonucu::VarOlan);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-04-01'"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-04-01'"), 1);
}

TEST_F(BordroDonemleri, AFailedFirmKeepsTheOnesBeforeWholeAndIsNamed)
{
    const TDonemEklemeSonucu s = TetikleyiciyleNisanaKopyala(
        {u"B1"_s, u"B2"_s, u"B3"_s, u"B4"_s},
        "CREATE TRIGGER TEST_DONEM_HATASI FOR PEL_PERSONEL BEFORE INSERT AS BEGIN IF (NEW.FIRMA_KODU = 'B3' "
        "AND NEW.DONEM = '2019-04-01') THEN NEW.COCUK_SAYISI = 1 / 0; END");
    EXPECT_EQ(s.Durum, TDonemEklemeSonucu::Hata);
    EXPECT_EQ(s.TamamlananFirmalar, (QStringList{u"B1"_s, u"B2"_s}));
    EXPECT_EQ(s.HataliFirma, u"B3"_s);
    EXPECT_FALSE(s.HataMesaji.isEmpty());
    const auto say = [&](const char *tablo, const char *firma) {
        return Say(u"SELECT COUNT(*) FROM %1 WHERE DONEM='2019-04-01' AND FIRMA_KODU='%2'"_s.arg(
            QString::fromLatin1(tablo), QString::fromLatin1(firma)));
    };
    for (const char *f : {"B1", "B2"}) {
        EXPECT_EQ(say("PEL_PERSONEL_PRIM_TANIM", f), 1) << f;
        EXPECT_EQ(say("PEL_PERSONEL", f), 1) << f;
        EXPECT_EQ(say("PEL_PERSONEL_UCRETLERI", f), 2) << f;
    }
    for (const char *f : {"B3", "B4"}) {
        EXPECT_EQ(say("PEL_PERSONEL_PRIM_TANIM", f), 0) << f;
        EXPECT_EQ(say("PEL_PERSONEL_UCRETLERI", f), 0) << f;
    }
}

// The firms' copies are committed together at the end: a commit that fails keeps none of them and says so.
TEST_F(BordroDonemleri, ACommitThatFailsKeepsNoFirmAndSaysSo)
{
    const TDonemEklemeSonucu s = TetikleyiciyleNisanaKopyala(
        {u"B1"_s, u"B2"_s},
        "CREATE TRIGGER TEST_COMMIT_HATASI ON TRANSACTION COMMIT AS DECLARE X INTEGER; BEGIN IF (EXISTS "
        "(SELECT 1 FROM PEL_PERSONEL WHERE DONEM = '2019-04-01')) THEN X = 1 / 0; END");
    EXPECT_EQ(s.Durum, TDonemEklemeSonucu::Hata);
    EXPECT_TRUE(s.TamamlananFirmalar.isEmpty());
    EXPECT_TRUE(s.HataliFirma.isEmpty());
    EXPECT_FALSE(s.HataMesaji.isEmpty());
    Calistir("DROP TRIGGER TEST_COMMIT_HATASI");
    for (const char *t : {"PEL_PERSONEL", "PEL_PERSONEL_UCRETLERI", "PEL_PERSONEL_PRIM_TANIM"})
        EXPECT_EQ(Say(u"SELECT COUNT(*) FROM %1 WHERE DONEM='2019-04-01'"_s.arg(QString::fromLatin1(t))), 0) << t;
}

TEST_F(BordroDonemleri, AWageLineThatCannotBeWrittenIsLeftOutAndCounted)
{
    const QDate mart(2019, 3, 1);
    DonemEkle(mart);
    ParametreEkle(mart);
    Firma(u"B1"_s);
    FirmaDonemi(u"B1"_s, mart);
    Calisan(u"B1"_s, mart, 2, u"Veli"_s, "3500");
    Calistir("CREATE TRIGGER TEST_UCRET_HATASI FOR PEL_PERSONEL_UCRETLERI BEFORE INSERT AS BEGIN IF (NEW.PERSONEL_ID "
             "= 2 AND NEW.DONEM = '2019-04-01') THEN NEW.UCRET_SEKLI = 1 / 0; END");
    const TDonemEklemeSonucu s = Bordro::DonemEkle(Baglam(), QDate(2019, 4, 1));
    EXPECT_EQ(s.Durum, TDonemEklemeSonucu::Eklendi);
    EXPECT_EQ(s.AtlananUcretSatiri, 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE DONEM='2019-04-01' AND PERSONEL_ID=1"), 2);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-04-01'"), 2);
}

TEST_F(BordroDonemleri, NoEarlierParametersWriteThePeriodRowOnly)
{
    Firma(u"B1"_s);
    FirmaDonemi(u"B1"_s, QDate(2019, 3, 1));
    const TDonemEklemeSonucu s = Bordro::DonemEkle(Baglam(), QDate(2019, 4, 1));
    EXPECT_EQ(s.Durum, TDonemEklemeSonucu::Eklendi);
    EXPECT_FALSE(s.Kaynak.isValid());
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-04-01'"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-04-01'"), 0);
}

TEST_F(BordroDonemleri, DeleteRemovesEveryFirmsPeriodRowsAndKeepsThePersons)
{
    const QDate mart(2019, 3, 1), nisan(2019, 4, 1);
    for (const QDate &d : {mart, nisan}) {
        DonemEkle(d);
        ParametreEkle(d);
    }
    for (const QString &f : {u"B1"_s, u"B2"_s}) {
        Firma(f);
        FirmaDonemi(f, mart);
        FirmaDonemi(f, nisan);
    }
    Calistir("INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID) VALUES (2019, 'B1', 9)");
    const TDonemSilmeSonucu s = Bordro::DonemSil(Baglam(), nisan);
    EXPECT_TRUE(s.Tamam()) << s.HataMesaji.toStdString();
    EXPECT_EQ(s.TamamlananFirmalar, (QStringList{u"B1"_s, u"B2"_s}));
    for (const char *t : {"PEL_PERSONEL", "PEL_PERSONEL_UCRETLERI", "PEL_PERSONEL_PRIM_TANIM", "PEL_PERSONEL_SGK_TANIM",
                          "PEL_PERSONEL_DONEMLER"}) {
        const QString tablo = QString::fromLatin1(t);
        EXPECT_EQ(Say(u"SELECT COUNT(*) FROM %1 WHERE DONEM='2019-04-01' OR DONEM IS NULL"_s.arg(tablo)), 0) << t;
        EXPECT_GT(Say(u"SELECT COUNT(*) FROM %1 WHERE DONEM='2019-03-01'"_s.arg(tablo)), 0) << t;
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI"), 2);
}

} // namespace
