// The withholding worksheet's engine on the real schema: the periods of its selection, the employee counts of a
// payslip, the workplaces with their withholding totals and payroll counts, and the annex of a period saved in
// one transaction and read back.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

// The period index counts from zero: monthly 1 is February, quarterly 1 is April to June. A
// quarter is stored under its first month but declared under its last, so quarterly 1 gives 4 and
// 6. Index 4 exists for 2003 alone and has a format month but neither a storage nor a declaration
// month.
TEST(MuhtasarBeyanDonemiTesti, SelectionsGiveRangesAndMonths)
{
    const struct
    {
        bool ucAylik;
        int donem;
        int yil;
        const char *bas, *bit;
        QList<int> aylar;
        int depo, beyan, format;
    } durumlar[] = {
        {false, 1, 2024, "01.02.2024", "29.02.2024", {2}, 2, 2, 2},
        {false, 1, 2023, "01.02.2023", "28.02.2023", {2}, 2, 2, 2},
        {false, 11, 2024, "01.12.2024", "31.12.2024", {12}, 12, 12, 12},
        {true, 0, 2024, "01.01.2024", "31.03.2024", {1, 2, 3}, 1, 3, 3},
        {true, 1, 2024, "01.04.2024", "30.06.2024", {4, 5, 6}, 4, 6, 6},
        {true, 3, 2024, "01.10.2024", "31.12.2024", {10, 11, 12}, 10, 12, 12},
        {true, 4, 2003, "01.11.2003", "31.12.2003", {11, 12}, 0, 0, 12},
        {true, 4, 2004, "", "", {}, 0, 0, 0},
        {false, 12, 2024, "", "", {}, 0, 0, 0},
        {false, -1, 2024, "", "", {}, 0, 0, 0},
    };
    // An index outside the year's choices, such as monthly 12 or -1, must give no months and zeros
    // instead of wrapping into a neighbouring year.
    for (const auto &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.ucAylik << " " << d.donem << " " << d.yil);
        const TMuhtasarBeyanDonemi p = MuhtasarBeyanDonemi(d.ucAylik, d.donem, d.yil);
        EXPECT_EQ(p.Baslangic.toString(u"dd.MM.yyyy"_s), QString::fromLatin1(d.bas));
        EXPECT_EQ(p.Bitis.toString(u"dd.MM.yyyy"_s), QString::fromLatin1(d.bit));
        EXPECT_EQ(p.Aylar, d.aylar);
        EXPECT_EQ(p.DepolamaAyi, d.depo);
        EXPECT_EQ(p.BeyanAyi, d.beyan);
        EXPECT_EQ(p.FormatAyi, d.format);
    }
    // The list of names must be as long as the list of valid indexes: five quarterly choices in
    // 2003 with the November to December one, four from 2004.
    EXPECT_EQ(MuhtasarDonemAdlari(true, 2003).size(), 5);
    EXPECT_EQ(MuhtasarDonemAdlari(true, 2004).size(), 4);
    // A name's position is the period index, so position 1 has to be February here as it is in the
    // ranges above.
    EXPECT_EQ(MuhtasarDonemAdlari(false, 2004).at(1), u"ŞUBAT"_s);
}

// The rows fix the order in which the classes are tried. With a wage, zero income tax wins over
// everything, then a zero employer premium, then the minimum-wage mark, and the rest is Diger.
// Without a wage the zeros say nothing and only the mark decides.
TEST(CalisanSayilariTesti, EachEmployeeInOneClassAndDisabledBesides)
{
    const struct
    {
        const char *ad;
        qint64 ucret, vergi, isveren;
        bool asgari, kadin;
        int durum;
        // band index in Sayilar (class * 3 + women 0 / men 1)
        int hucre;
        bool engelli;
    } durumlar[] = {
        {"wage with tax 0", 1000, 0, 100, true, false, 0, TCalisanSayilari::GVMuaf * 3 + 1, false},
        {"tax without employer premium", 1000, 10, 0, true, true, 0, TCalisanSayilari::SGKMuaf * 3, false},
        {"minimum-wage mark", 1000, 10, 100, true, true, 0, TCalisanSayilari::Asgari * 3, false},
        {"other", 1000, 10, 100, false, false, 2, TCalisanSayilari::Diger * 3 + 1, true},
        {"no wage: the mark alone", 0, 0, 0, true, false, 2, TCalisanSayilari::Asgari * 3 + 1, true},
        {"no wage, no mark", 0, 0, 0, false, true, 1, TCalisanSayilari::Diger * 3, false},
        {"disabled exempt", 1000, 0, 0, false, true, 2, TCalisanSayilari::GVMuaf * 3, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TBordroDonemi donem{QDate(2024, 3, 1), {}};
        TBordroCalisani c;
        c.Pusula.ToplamUcret = TL(d.ucret);
        c.Pusula.GelirVergisi = TL(d.vergi);
        c.Pusula.IsverenPrimi = TL(d.isveren);
        c.AsgariUcretli = d.asgari;
        c.Kadin = d.kadin;
        c.PersonelDurumu = d.durum;
        // The same employee goes in twice, so a count that is set instead of added up would show
        // 1.
        donem.Calisanlar << c << c;
        TCalisanSayilari s;
        EXPECT_EQ(CalisanSayilariniSay(donem, s), 2);
        std::array<int, 12> beklenen{};
        beklenen[size_t(d.hucre)] = 2;
        // The third cell of a class counts its disabled employees on top of the woman or man cell.
        // Integer division finds it: cell 7 gives 7 / 3 * 3 + 2 = 8. Of the PersonelDurumu values
        // used here, only 2 counts as disabled.
        if (d.engelli)
            beklenen[size_t(d.hucre / 3 * 3 + 2)] = 2;
        EXPECT_EQ(s.Sayilar, beklenen);
    }
}

// Gives each test the firm M1 with a head office and the branches S1 and S2. Withholding records
// (Kayit) and payslips (Calisan) are added separately, so a workplace can have one without the
// other.
class MuhtasarEkTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("M1", 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
        // The head office takes its name in the annex from this row, while a branch is shown by
        // its code.
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2024, 'M1', 'Deneme Ticaret', 1)");
        // The registration number is stored both dotted and in parts. The annex is expected to
        // show the dotted one without its dots, and the province and district parts joined.
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, TIC_SIC_NO, "
                 "TICARET_SICIL_MEMURLUGU, FAALIYET_KODU, ADRES_NO, KIRA_VAR, SSK_SIC_UNITE_YENI, "
                 "SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, SSK_SIC_IL, SSK_SIC_ILCE, SSK_SIC_ARACI) VALUES (2024, 'M1', "
                 "'0001', '4.1234.01.01.1234567.034.12', '55', 7, '4711', '1111111111', 1, '1', '2', "
                 "'1234567', '034', '12', '')");
        // S1 has no trade registry data and no activity code, to show what the annex puts in their
        // place. Its rent flag is the opposite of the head office's.
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, "
                 "ADRES_NO, KIRA_VAR, SSK_SIC_ARACI) VALUES (2024, 'M1', 'S1', '0002', '9.99', '2222', 0, '5')");
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, GIB_ISYERI_KODU) VALUES "
                 "(2024, 'M1', 'S2', '0003')");
    }

    void Kayit(int alan, const char *tarih, const char *sube, int matrah, int stopaj, int isci)
    {
        // Each arg call fills the lowest-numbered marker still left, so the calls follow the
        // markers (date, field number, branch) and not the order of the parameters.
        Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, SUBE_KODU, GV_MATRAHI, "
                                "STOPAJ, CALISAN_ISCI_SAYISI) VALUES (2024, 'M1', '%1', %2, '%3', %4, %5, %6)")
                     .arg(QString::fromLatin1(tarih))
                     .arg(alan)
                     .arg(QString::fromLatin1(sube))
                     .arg(matrah)
                     .arg(stopaj)
                     .arg(isci));
    }

    // The amounts keep the employee out of both exempt classes: there is a wage, a tax and an
    // employer premium, and no minimum-wage mark, so the class is Diger. Passing 0 for the tax
    // moves the employee to GVMuaf.
    void Calisan(int ay, const char *sube, bool kadin, qint64 vergi = 10)
    {
        TBordroCalisani c;
        c.SubeKodu = QString::fromLatin1(sube);
        c.Kadin = kadin;
        c.Pusula.ToplamUcret = TL(1000);
        c.Pusula.GelirVergisi = TL(vergi);
        c.Pusula.IsverenPrimi = TL(100);
        bordro.Ekle(QDate(2024, ay, 1), c);
    }

    // Being a member, it binds the payroll service before SetUp runs and gives the old binding
    // back when the test's fixture is destroyed, so no payslip reaches the next test.
    BordroFiksturu bordro;
};

// Fields 11 and 12 give the base, 1000 + 3000, and the tax, 300. Field 290 gives its 40 as the
// allowance and its worker to the count, 2 + 3 + 1 = 6, but its base of 999 stays out. Field 22,
// the record of 1 April and the one of S1 must not count at all.
TEST_F(MuhtasarEkTesti, WorkplaceTotalsTakeWagesAndTheAllowance)
{
    Kayit(11, "2024-01-31", "MERKEZ", 1000, 0, 2);
    Kayit(12, "2024-03-31", "MERKEZ", 3000, 300, 3);
    Kayit(290, "2024-02-28", "MERKEZ", 999, 40, 1);
    Kayit(22, "2024-02-28", "MERKEZ", 5000, 1000, 9);
    Kayit(12, "2024-04-01", "MERKEZ", 7000, 700, 9);
    Kayit(12, "2024-03-01", "S1", 7000, 700, 9);
    // The null branch code has to find the records stored under MERKEZ. Both dates belong to the
    // range, as the record of 31 March shows.
    const TIsyeriVergiToplamlari t =
        IsyeriVergiToplamlari(u"M1"_s, 2024, QString(), QDate(2024, 1, 1), QDate(2024, 3, 31));
    EXPECT_EQ(t.GelirVergisiMatrahi, TL(4000));
    EXPECT_EQ(t.GelirVergisi, TL(300));
    EXPECT_EQ(t.AsgariGecimIndirimi, TL(40));
    EXPECT_EQ(t.ToplamIsciSayisi, 6);
}

// The two head office employees of January are given once without a branch code and once as
// MERKEZ, and must end up in the same workplace. The April payslip lies outside the quarter.
TEST_F(MuhtasarEkTesti, QuarterWorkplacesFromThePayroll)
{
    Kayit(12, "2024-02-28", "MERKEZ", 3000, 300, 3);
    Kayit(12, "2024-02-28", "S2", 3000, 300, 3);
    Calisan(1, "", true);
    Calisan(1, "MERKEZ", false);
    Calisan(3, "", false, 0);
    Calisan(2, "S1", true);
    Calisan(4, "S1", true);
    const TMuhtasarBeyanDonemi donem = MuhtasarBeyanDonemi(true, 0, 2024);
    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(u"M1"_s, 2024, donem);
    EXPECT_TRUE(i.Hatalar.isEmpty());
    // S2 has records but no employees: no row
    ASSERT_EQ(i.Isyerleri.size(), 2);
    const TMuhtasarEkIsyeri &m = i.Isyerleri[0];
    EXPECT_EQ(m.IsyeriTuru, 1);
    EXPECT_EQ(m.IsyeriKodu, u"0001"_s);
    EXPECT_EQ(m.IsyeriAdi, u"Deneme Ticaret"_s);
    // The ownership value is the rent flag turned round: KIRA_VAR 1 gives 0 here and 0 gives 1 for
    // S1.
    EXPECT_EQ(m.MulkiyetDurumu, 0);
    EXPECT_EQ(m.TicSicNo, u"55"_s);
    EXPECT_EQ(m.TicaretSicilMemurlugu, 7);
    EXPECT_EQ(m.IlIlceKodu, u"03412"_s);
    EXPECT_EQ(m.AltIsverenKodu, u"000"_s);
    // The tax is that of the MERKEZ record alone; the payslips' own tax of 10 each does not enter.
    EXPECT_EQ(m.GelirVergisi, TL(300));
    const TMuhtasarEkIsyeri &s = i.Isyerleri[1];
    EXPECT_EQ(s.IsyeriTuru, 2);
    EXPECT_EQ(s.IsyeriAdi, u"S1"_s);
    // Missing registry data is filled with nines, whereas a missing activity code is taken from
    // the firm.
    EXPECT_EQ(s.TicSicNo, u"9999999999999999"_s);
    EXPECT_EQ(s.TicaretSicilMemurlugu, 9999);
    EXPECT_EQ(s.FaaliyetKodu, u"4711"_s);
    EXPECT_EQ(s.MulkiyetDurumu, 1);
    EXPECT_EQ(s.AltIsverenKodu, u"5"_s);
    // Each line packs three counts into one number: women of Diger times ten, men of Diger, and
    // men of GVMuaf times a hundred. January's woman and man give 11, March's untaxed man 100, the
    // woman of S1 in February 10.
    QStringList c;
    for (const auto &r : i.Calisanlar)
        c << QStringLiteral("%1 %2 %3 %4").arg(r.IsyeriKodu, r.IsyeriSgkNo).arg(r.DonemTipi).arg(
                 r.Sayilar.Kadin(TCalisanSayilari::Diger) * 10 + r.Sayilar.Erkek(TCalisanSayilari::Diger) +
                 r.Sayilar.Erkek(TCalisanSayilari::GVMuaf) * 100);
    EXPECT_EQ(c, (QStringList{"0001 412340101123456703412 1 11", "0001 412340101123456703412 3 100",
                              "0002 999 2 10"}));
    // the branch asked for its own payroll
    EXPECT_EQ(bordro.Secimler.at(0).SubeKodu, u"MERKEZ"_s);
    EXPECT_FALSE(bordro.Secimler.at(0).TumSubeler);
}

TEST_F(MuhtasarEkTesti, PayrollErrorsAreReportedAndGiveNoWorkplace)
{
    // The employee makes sure that the empty result comes from the failed reading and not from an
    // empty payroll.
    Calisan(3, "", true);
    bordro.Hata = u"bordro dosyası okunamadı"_s;
    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(u"M1"_s, 2024, MuhtasarBeyanDonemi(false, 2, 2024));
    EXPECT_TRUE(i.Isyerleri.isEmpty());
    // One message for each of MERKEZ, S1 and S2: a failure at one workplace must not stop the
    // others from being tried.
    ASSERT_EQ(i.Hatalar.size(), 3);
    EXPECT_EQ(i.Hatalar.at(0), u"MERKEZ: bordro dosyası okunamadı"_s);
}

TEST_F(MuhtasarEkTesti, AnnexSavedUnderItsStorageMonthAndReadBack)
{
    Calisan(4, "", true);
    Calisan(5, "S1", false);
    const TMuhtasarBeyanDonemi donem = MuhtasarBeyanDonemi(true, 1, 2024);
    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(u"M1"_s, 2024, donem);
    ASSERT_EQ(i.Isyerleri.size(), 2);
    MuhtasarEkleriniKaydet(u"M1"_s, 2024, donem.DepolamaAyi, i.Isyerleri, i.Calisanlar);
    // LIST(DISTINCT ...) gives a plain 4 only when every row carries the storage month; the May
    // payslip must not bring in a 5.
    EXPECT_EQ(Tek("SELECT LIST(DISTINCT DONEM) FROM PEL_MUHTASAR_EK_ISYERI", true).toString(), u"4"_s);
    EXPECT_EQ(Tek("SELECT LIST(DISTINCT DONEM) FROM PEL_MUHTASAR_EK_CALISAN", true).toString(), u"4"_s);
    // The code that is joined in memory is stored in two columns, so reading back has to join it
    // again for the comparison below to hold.
    EXPECT_EQ(Tek("SELECT SGK_ISYERI_ILKODU || '/' || SGK_ISYERI_ILCEKODU FROM PEL_MUHTASAR_EK_ISYERI WHERE "
                  "ISYERI_TURU=1",
                  true)
                  .toString(),
              u"034/12"_s);
    QList<TMuhtasarEkIsyeri> isyerleri;
    QList<TMuhtasarEkCalisan> calisanlar;
    EkBilgileriOku(u"M1"_s, 2024, 4, isyerleri, calisanlar);
    EXPECT_EQ(isyerleri, i.Isyerleri);
    EXPECT_EQ(calisanlar, i.Calisanlar);

    // saving again replaces the month; other months stay
    MuhtasarEkleriniKaydet(u"M1"_s, 2024, 7, i.Isyerleri, {});
    // Month 4 shrinks from two workplaces to one and loses its employees. A save that only added
    // or updated rows would leave the head office and the old counts behind.
    MuhtasarEkleriniKaydet(u"M1"_s, 2024, 4, {i.Isyerleri[1]}, {});
    EkBilgileriOku(u"M1"_s, 2024, 4, isyerleri, calisanlar);
    EXPECT_EQ(isyerleri, QList<TMuhtasarEkIsyeri>{i.Isyerleri[1]});
    EXPECT_TRUE(calisanlar.isEmpty());
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUHTASAR_EK_ISYERI WHERE DONEM=7", true).toInt(), 2);

    // a row the table refuses midway leaves the month as it was
    QList<TMuhtasarEkIsyeri> bozuk = i.Isyerleri;
    // The overlong code sits on the second row, so the first can already be written when the
    // insert fails. Only a rollback of the whole save keeps it out and keeps the old S1 row.
    bozuk[1].IsyeriKodu = QString(30, QLatin1Char('9'));
    EXPECT_ANY_THROW(MuhtasarEkleriniKaydet(u"M1"_s, 2024, 4, bozuk, i.Calisanlar));
    EkBilgileriOku(u"M1"_s, 2024, 4, isyerleri, calisanlar);
    EXPECT_EQ(isyerleri, QList<TMuhtasarEkIsyeri>{i.Isyerleri[1]});
    EXPECT_TRUE(calisanlar.isEmpty());

    // the transition period stores nothing, and says so
    MuhtasarEkleriniKaydet(u"M1"_s, 2003, MuhtasarBeyanDonemi(true, 4, 2003).DepolamaAyi, i.Isyerleri, {});
    const TMuhtasarKayitSonucu gecis = MuhtasarBeyannamesiniKaydet(u"M1"_s, 2003, MuhtasarBeyanDonemi(true, 4, 2003),
                                                                  i.Isyerleri, i.Calisanlar, Klasor());
    EXPECT_FALSE(gecis.EkKaydedildi);
    EXPECT_FALSE(gecis.BeyanKaydedildi);
    ASSERT_EQ(gecis.Mesajlar.size(), 1);
    EXPECT_TRUE(gecis.Mesajlar[0].contains(u"hiçbir bilgi kaydedilmedi"_s));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUHTASAR_EK_ISYERI WHERE YIL=2003", true).toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER", true).toInt(), 0);
}

} // namespace
