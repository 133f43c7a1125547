// The withholding and premium-service return's data of a month or quarter on the real schema: the tax base lines
// from the payroll and the withholding records, the payment lines with their payees, the workplaces and the
// employee lines, with payslips from a payroll of fixtures.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "beyanlar/muhsgk/BeyanMuhSGK.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The raw value holds 100 units to a kuruş, so a raw 759 * 100 reads as 7.59 lira.
Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

// One withholding record. The tests fill it by position, so the order of the fields matters: a new
// one belongs at the end, with a default, or the existing rows shift.
struct TKayit
{
    int alan;
    QDate tarih;
    // Amounts are text because they go into the statement unquoted and as written; they have to be
    // valid SQL numbers.
    const char *brut;
    const char *stopaj;
    const char *sahip = "1234567890";
    const char *sube = "MERKEZ";
    int belgeTuru = 0;
    const char *belgeNo = "";
    // A wage record with a value here is taken as written by the payroll and is not added to the
    // payslips' sums.
    int entegre2 = 0;
    const char *adresNo = "";
    const char *damga = "0";
};

// Starts each test with a firm that has only a head office. A test adds branches, payees, records
// and payslips and calls Hazirla last, because the return holds what was there at that call; after
// a later change it has to be prepared again.
class MuhSGKVeriTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("M1", 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
        // The registry office of 0 is expected to come out as 9999, and the short registration
        // parts as padded codes.
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, GIB_ISYERI_KODU, TIC_SIC_NO, "
                 "TICARET_SICIL_MEMURLUGU, FAALIYET_KODU, ADRES_NO, KIRA_VAR, SSK_SIC_UNITE_YENI, SSK_SIC_UNITE_ESKI, "
                 "SSK_SIC_SIRANO, SSK_SIC_IL, SSK_SIC_ARACI) VALUES (2024, 'M1', 'DENEME', 'TİCARET', '0001', '', 0, "
                 "'4711', '1111111111', 1, '1', '2', '1234567', '34', '')");
    }

    void Kayit(const TKayit &k)
    {
        // arg reads up to two digits after the percent sign, so %10 and %11 are markers of their
        // own and not %1 with a digit behind it. The calls must follow the marker numbers.
        Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, "
                                "STOPAJ_SAHIBI_KODU, SUBE_KODU, BELGE_TURU, BELGE_NO, ENTEGRE_2, ADRES_NO, "
                                "DAMGA_VERGISI) VALUES (2024, 'M1', '%1', %2, %3, %4, '%5', '%6', %7, '%8', %9, '%10', "
                                "%11)")
                     .arg(k.tarih.toString(QStringLiteral("yyyy-MM-dd")))
                     .arg(k.alan)
                     .arg(QString::fromLatin1(k.brut), QString::fromLatin1(k.stopaj), QString::fromUtf8(k.sahip),
                          QString::fromUtf8(k.sube))
                     .arg(k.belgeTuru)
                     .arg(QString::fromUtf8(k.belgeNo))
                     .arg(k.entegre2)
                     .arg(QString::fromUtf8(k.adresNo), QString::fromLatin1(k.damga)));
    }

    // The address repeats the payee's number, so a payment line shows whose address it took. The
    // default country 52 is left blank in the lines, while another code such as 276 is printed.
    void Cari(const char *no, const char *adi, const char *soyadi, const char *unvani, int ulke = 52)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI, UNVANI, "
                                "IS_TAM_ADRES, IS_ULKE_KODU) VALUES (2024, 'M1', '%1', '%2', '%3', '%4', 'ADRES %1', %5)")
                     .arg(QString::fromUtf8(no), QString::fromUtf8(adi), QString::fromUtf8(soyadi),
                          QString::fromUtf8(unvani))
                     .arg(ulke));
    }

    // The code also goes into the branch name and the GIB code, so S1 becomes GS1. The name has
    // spaces around it to show that it is trimmed. A null date is written as NULL, which is why
    // the quotes come with the value and are not in the statement.
    void Sube(const char *kod, int tur, const char *acilis, const char *kapanis, const char *adresNo = "2222222222")
    {
        Calistir(QStringLiteral("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, ISYERI_TURU, "
                                "ACILIS_TARIHI, KAPANIS_TARIHI, GIB_ISYERI_KODU, ADRES_NO, KIRA_VAR, "
                                "SSK_SIC_UNITE_YENI, SSK_SIC_SIRANO, SSK_SIC_IL, SSK_SIC_ARACI) VALUES (2024, 'M1', "
                                "'%1', ' ŞUBE %1 ', %2, %3, %4, 'G%1', '%5', 0, '7', '7654321', '6', '12')")
                     .arg(QString::fromUtf8(kod))
                     .arg(tur)
                     .arg(acilis ? QStringLiteral("'%1'").arg(QString::fromLatin1(acilis)) : QStringLiteral("NULL"),
                          kapanis ? QStringLiteral("'%1'").arg(QString::fromLatin1(kapanis)) : QStringLiteral("NULL"),
                          QString::fromLatin1(adresNo)));
    }

    // March 2024 is the default period, so records of 28 February and 1 April test its two edges.
    TBeyan_MuhSGK Hazirla(const QDate &bas = QDate(2024, 3, 1), const QDate &bit = QDate(2024, 3, 31))
    {
        TBeyan_MuhSGK b;
        b.Hazirla(QStringLiteral("M1"), bas, bit);
        return b;
    }

    // The tax base lines as "kind gross tax".
    static QStringList Matrahlar(const TBeyan_MuhSGK &b)
    {
        QStringList l;
        for (const auto &s : b.fVergiyeTabiIslemler.fMatrah_ve_Vergi_Bildirimi)
            l << QStringLiteral("%1 %2 %3")
                     .arg(s.fTurKodu, s.fGayriSafiTutar.OndalikMetni(2), s.fVergiKesintisi.OndalikMetni(2));
        return l;
    }

    // No branch code is set, so the payslip belongs to the head office unless the test gives one.
    // The three-word name lets a test see that only the last word becomes the surname.
    static TBordroCalisani Calisan(int tur, qint64 brut, qint64 vergi, qint64 damga = 0)
    {
        TBordroCalisani c;
        c.AdiSoyadi = QStringLiteral("Ayşe Nur Demir");
        c.MuhtasarUcretTuru = tur;
        c.Pusula.ToplamUcret = TL(brut);
        c.Pusula.GelirVergisi = TL(vergi);
        c.Pusula.DamgaVergisi = TL(damga);
        return c;
    }

    BordroFiksturu bordro;
};

TEST_F(MuhSGKVeriTesti, KindsMergeAndWagesComeFromThePayrollOnly)
{
    // self-employment and rent receipts merge into 22 and 41; the payroll's own wage rows are counted from the
    // payroll, a typed wage row from the records
    Kayit({22, QDate(2024, 3, 5), "1000", "200"});
    Kayit({1513, QDate(2024, 3, 6), "500", "100"});
    Kayit({41, QDate(2024, 3, 7), "2000", "400"});
    Kayit({1514, QDate(2024, 3, 8), "1000", "200"});
    // The 9000 of this row is in the payslips already and must not be added to their 30000; the
    // next row, typed by hand, must be.
    Kayit({12, QDate(2024, 3, 31), "9000", "900", "1234567890", "MERKEZ", 0, "", 77});
    Kayit({12, QDate(2024, 3, 31), "100", "10"});
    // The allowance record gives no tax base line, and neither does the payslip of kind 14 below,
    // which has a tax of 50 but no gross.
    Kayit({290, QDate(2024, 3, 31), "0", "55"});
    Kayit({22, QDate(2024, 4, 1), "7777", "777"});
    bordro.Ekle(QDate(2024, 3, 1), Calisan(12, 30000, 3000, 227));
    bordro.Ekle(QDate(2024, 3, 1), Calisan(11, 20000, 0, 0));
    bordro.Ekle(QDate(2024, 3, 1), Calisan(14, 0, 50, 0));
    const TBeyan_MuhSGK b = Hazirla();
    EXPECT_EQ(Matrahlar(b), (QStringList{"011 20000.00 0.00", "012 30100.00 3010.00", "022 1500.00 300.00",
                                         "041 3000.00 600.00", "302 50000.00 227.00"}));
    EXPECT_EQ(b.fVergiyeTabiIslemler.fTevkifataIliskinDamgaVergisi, TL(227));
    EXPECT_EQ(b.fYil, 2024);
    EXPECT_EQ(b.fAySayisi, 1);
}

TEST_F(MuhSGKVeriTesti, StampTaxLineOnlyWithWageGross)
{
    const struct
    {
        const char *ad;
        qint64 brut;
        bool kayit302;
        QStringList beklenen;
        // In kuruş: 1959 is 19.59 lira.
        qint64 damga;
    } durumlar[] = {
        {"nothing", 0, false, {}, 0},
        {"records of 302 alone", 0, true, {"302 0.00 12.00"}, 0},
        {"wages", 1000, false, {"012 1000.00 100.00", "302 1000.00 7.59"}, 759},
        {"wages and records of 302", 1000, true, {"012 1000.00 100.00", "302 1000.00 19.59"}, 1959},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one database and one payroll, so both are emptied before each of them.
        Calistir("DELETE FROM PEL_MUHTASAR");
        bordro.Donemler.clear();
        if (d.kayit302)
            Kayit({302, QDate(2024, 3, 10), "0", "12"});
        if (d.brut) {
            TBordroCalisani c = Calisan(12, d.brut, 100);
            // Calisan takes whole lira only, so 7.59 is set as a raw value.
            c.Pusula.DamgaVergisi = Currency::HamDegerden(759 * 100);
            bordro.Ekle(QDate(2024, 3, 1), c);
        }
        const TBeyan_MuhSGK b = Hazirla();
        EXPECT_EQ(Matrahlar(b), d.beklenen);
        EXPECT_EQ(b.fVergiyeTabiIslemler.fTevkifataIliskinDamgaVergisi, Currency::HamDegerden(d.damga * 100));
    }
}

// The title is split only when the name fields are empty; the last row keeps its trimmed name and
// ignores the title. The last word becomes the surname, except that a company suffix goes whole
// into the first name and the rest into the surname. A plain split of ABC YAPI LTD ŞTİ would make
// ŞTİ the surname. The suffix keeps its letter case, but A.Ş. gains a space.
TEST_F(MuhSGKVeriTesti, PayeeNamesSplitAndCompanySuffixesSwapped)
{
    const struct
    {
        const char *adi, *soyadi, *unvani;
        const char *fAdi, *fSoyadi;
    } durumlar[] = {
        {"", "", "ABC YAPI LTD ŞTİ", "LTD ŞTİ", "ABC YAPI"},
        {"", "", "Deniz Gıda Ltd Şti", "Ltd Şti", "Deniz Gıda"},
        {"", "", "KARA İNŞAAT A.Ş.", "A. Ş.", "KARA İNŞAAT"},
        {"", "", "Ali Rıza Kaya", "Ali Rıza", "Kaya"},
        {" Mehmet ", " Yılmaz ", "YILMAZ TİCARET", "Mehmet", "Yılmaz"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.unvani);
        QString adi, soyadi;
        MuhSGKOdemeYapilanAdi(QString::fromUtf8(d.adi), QString::fromUtf8(d.soyadi), QString::fromUtf8(d.unvani),
                              adi, soyadi);
        EXPECT_EQ(adi, QString::fromUtf8(d.fAdi));
        EXPECT_EQ(soyadi, QString::fromUtf8(d.fSoyadi));
    }
}

TEST_F(MuhSGKVeriTesti, PaymentLinesCarryPayeeIdentityDocumentAndAddressNumber)
{
    // The branch has an address number of its own, so the rent of S1 can be told from that of the
    // head office.
    Sube("S1", 1, nullptr, nullptr, "3333333333");
    Cari("1234567890", "", "", "ABC YAPI LTD ŞTİ");
    // The length of the number decides the field: 11 digits go to fTCKimlikNo, 10 to
    // fVergiKimlikNo.
    Cari("12345678901", "Ayşe", "Kaya", "", 276);
    // Kind 1513 comes out with document type 1 although the record says 0, and so keeps its date
    // and number.
    Kayit({1513, QDate(2024, 3, 4), "1000", "200", "12345678901", "MERKEZ", 0, "SM-1"});
    // With document type 0 the line leaves out the date and X-9. The address number is the
    // record's own, since this is no rent.
    Kayit({22, QDate(2024, 3, 3), "300", "60", "1234567890", "MERKEZ", 0, "X-9", 0, "4444444444"});
    Kayit({1514, QDate(2024, 3, 2), "2000", "400", "12345678901", "S1", 2, "K-1"});
    // The record's address number must lose against the head office's 1111111111.
    Kayit({41, QDate(2024, 3, 1), "500", "100", "1234567890", "MERKEZ", 2, "K-2", 0, "5555555555"});
    // The allowance and the wage give no payment line, and the record of 28 February is a day too
    // early.
    Kayit({290, QDate(2024, 3, 1), "0", "50"});
    Kayit({12, QDate(2024, 3, 1), "100", "10"});
    Kayit({22, QDate(2024, 2, 28), "1", "1"});
    // ordered by the record's kind: 22, 41, then 1513 and 1514; a rent takes its branch's address number
    const TBeyan_MuhSGK b = Hazirla();
    QStringList l;
    for (const auto &o : b.fOdemeBildirimi)
        l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                 .arg(o.fTurKodu, o.fAdi, o.fSoyadi, o.fTCKimlikNo, o.fVergiKimlikNo)
                 .arg(o.fBelgeTuru)
                 .arg(o.fBelgeTarihi.toString(QStringLiteral("dd.MM")), o.fBelgeNo, o.fAdresNo, o.fUlkeKodu,
                      o.fAdresi);
    EXPECT_EQ(l, (QStringList{
                     "022|LTD ŞTİ|ABC YAPI||1234567890|0|||4444444444||ADRES 1234567890",
                     "041|LTD ŞTİ|ABC YAPI||1234567890|2|01.03|K-2|1111111111||ADRES 1234567890",
                     "022|Ayşe|Kaya|12345678901||1|04.03|SM-1||276|ADRES 12345678901",
                     "041|Ayşe|Kaya|12345678901||2|02.03|K-1|3333333333|276|ADRES 12345678901",
                 }));
}

// The closing date itself counts as closed: S3, closed on the period's last day, is left out,
// while S4, closing a day later, stays. S5 is left out because it opens only after the period.
TEST_F(MuhSGKVeriTesti, WorkplacesLeaveOutBranchesOfKindSixAndClosedOnes)
{
    Sube("S1", 1, "2024-01-01", nullptr);
    Sube("S2", 6, nullptr, nullptr);
    Sube("S3", 1, nullptr, "2024-03-31");
    Sube("S4", 1, nullptr, "2024-04-01");
    Sube("S5", 1, "2024-04-01", nullptr);
    const TBeyan_MuhSGK b = Hazirla();
    QStringList l;
    for (const auto &i : b.fIsyeriBilgileri)
        l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(i.fIsyeriTuru, i.fSubeKodu, i.fTicaretSicilNo, i.fTicaretSicilMudurlugu, i.fSubeAdi,
                      i.fMulkiyetDurumu, i.fKordivanSubeKodu, i.fSGKSicilNo.fIsyeriSiraNo, i.fFaaliyetKodu);
    // Kind 1 is the head office and 2 a branch. Branches stored without an activity code show
    // none; the firm's 4711 is not lent to them.
    EXPECT_EQ(l, (QStringList{"1|0001|9999999999999999|9999|DENEME TİCARET|0|MERKEZ|1234567|4711",
                              "2|GS1|9999999999999999|9999|ŞUBE S1|1|S1|7654321|",
                              "2|GS4|9999999999999999|9999|ŞUBE S4|1|S4|7654321|"}));

    // a firm that left on the period's last day has no head office
    Calistir("UPDATE PEL_FIRMA_BILGILERI SET ISI_TERK_TARIHI='2024-03-31', TIC_SIC_NO='123', "
             "TICARET_SICIL_MEMURLUGU=12");
    // S1 and S4 remain, so the firm's leaving date takes away the head office alone.
    EXPECT_EQ(Hazirla().fIsyeriBilgileri.size(), 2);
    Calistir("UPDATE PEL_FIRMA_BILGILERI SET ISI_TERK_TARIHI=NULL");
    // The return is kept in a variable so that it outlives the workplace pointer taken from it.
    const TBeyan_MuhSGK terksiz = Hazirla();
    // A null branch code has to find the head office, although its line carries MERKEZ.
    const auto *m = terksiz.fIsyeriBilgileri.KordivanSubeKodunaGoreBul(QString());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->fTicaretSicilNo, u"123"_s);
    // The registry office is padded to four digits, 12 to 0012.
    EXPECT_EQ(m->fTicaretSicilMudurlugu, u"0012"_s);
}

// Two payslips are set against each other: one of a branch with nearly everything filled, and one
// of the head office with little more than a hiring date. The lines are expected in the order in
// which the payslips were added.
TEST_F(MuhSGKVeriTesti, EmployeeLinesFromThePayslips)
{
    Sube("S1", 1, nullptr, nullptr);
    TBordroCalisani c = Calisan(12, 30000, 0);
    c.SubeKodu = QStringLiteral("S1");
    c.SSKSicilNo = QStringLiteral("SS1");
    c.TCKimlikNo = QStringLiteral("11111111110");
    c.BildirimMahiyeti = 2;
    c.PersonelTuru = 1;
    c.KanunNo = 5510;
    c.IseGirisTarihi = QDate(2023, 5, 10);
    c.IstenCikisTarihi = QDate(2024, 3, 20);
    c.IstenCikisNedeni = 4;
    c.EngellilikOrani = 40;
    c.MeslekKodu = QStringLiteral("2411.01");
    c.Pusula.GunSayisi = 20;
    c.Pusula.EksikGunSayisi = 10;
    c.Pusula.EksikGunNedeni = 1;
    c.Pusula.PrimeEsasUcret = TL(25000);
    c.Pusula.PrimeEsasIkramiye = TL(5000);
    c.Pusula.GelirVergisiMatrahi = TL(25500, 50);
    bordro.Ekle(QDate(2024, 3, 1), c);
    TBordroCalisani yeni = Calisan(11, 20000, 100);
    yeni.IseGirisTarihi = QDate(2024, 3, 4);
    // A value without a letter of its own, unlike the 2 above that gives E; the field must stay
    // blank.
    yeni.BildirimMahiyeti = 9;
    bordro.Ekle(QDate(2024, 3, 1), yeni);

    const TBeyan_MuhSGK b = Hazirla();
    ASSERT_EQ(b.fSGKBildirimleri.size(), 2);
    const auto &l = b.fSGKBildirimleri[0];
    EXPECT_EQ(l.fBelgeninMahiyeti, u"E"_s);
    EXPECT_EQ(l.fBelgeTuru, u"01"_s);
    EXPECT_EQ(l.fKanunNo, u"05510"_s);
    // The branch's registration parts are padded to fixed widths: 7 to 07, 6 to 006, 12 to 012.
    // The old unit code, which Sube does not set, becomes 00.
    EXPECT_EQ(l.fYeniUniteKodu, u"07"_s);
    EXPECT_EQ(l.fEskiUniteKodu, u"00"_s);
    EXPECT_EQ(l.fIlKodu, u"006"_s);
    EXPECT_EQ(l.fAltIsveren, u"012"_s);
    EXPECT_EQ(l.fIsyeriSiraNo, u"7654321"_s);
    EXPECT_EQ(l.fAdi, u"Ayşe Nur"_s);
    EXPECT_EQ(l.fSoyadi, u"Demir"_s);
    // hired before the period
    EXPECT_EQ(l.fIseGirisGun, 0);
    EXPECT_EQ(l.fIseGirisAy, 0);
    // The leaving date lies within the period and is therefore given, unlike the hiring date of
    // 2023.
    EXPECT_EQ(l.fIstenCikisGun, 20);
    EXPECT_EQ(l.fIstenCikisAy, 3);
    EXPECT_EQ(l.fIstenCikisNedeni, u"4"_s);
    EXPECT_EQ(l.fEksikGunNedeni, u"1"_s);
    // The flag follows the payslip's tax: 1 for this one with no income tax, 2 for the other with
    // 100.
    EXPECT_EQ(l.fGVMuafmi, u"1"_s);
    // A percentage kept in a currency field, so 40 percent reads as 40 lira.
    EXPECT_EQ(l.fGVEngellilikOrani, TL(40));
    // The wage is PrimeEsasUcret, neither the gross of 30000 nor the sum with the bonus of 5000.
    EXPECT_EQ(l.fHakEdilenUcret, TL(25000));
    EXPECT_EQ(l.fHizmetDonemiAy, 3);
    EXPECT_EQ(l.fHizmetDonemiYil, 2024);
    EXPECT_EQ(l.fIstirahatSuresinceCalistimi, u"2"_s);
    EXPECT_EQ(l.fTahakkukNedeni, u"A"_s);
    const auto &y = b.fSGKBildirimleri[1];
    EXPECT_EQ(y.fBelgeninMahiyeti, QString());
    EXPECT_EQ(y.fBelgeTuru, QString());
    EXPECT_EQ(y.fKanunNo, u"00000"_s);
    // Hired on 4 March, within the period, so day and month are given here.
    EXPECT_EQ(y.fIseGirisGun, 4);
    EXPECT_EQ(y.fIseGirisAy, 3);
    EXPECT_EQ(y.fIstenCikisNedeni, QString());
    EXPECT_EQ(y.fGVMuafmi, u"2"_s);
    // the head office's registration
    EXPECT_EQ(y.fYeniUniteKodu, u"01"_s);
    EXPECT_EQ(y.fAltIsveren, u"000"_s);
}

// Each month has its own counts, and the payslip of April stays out. The total is minimum-wage
// earners plus others; the exempt counts overlap these two and are not added, so February has 1 +
// 1 = 2 with one of them exempt from both.
TEST_F(MuhSGKVeriTesti, CountsPerMonthOfTheQuarter)
{
    const auto ekle = [&](int ay, int tur, bool asgari, qint64 vergi, qint64 prim) {
        TBordroCalisani c = Calisan(tur, 1000, vergi);
        c.AsgariUcretli = asgari;
        c.Pusula.IsverenPrimi = TL(prim);
        bordro.Ekle(QDate(2024, ay, 1), c);
    };
    // Kind 11 has no tax here either, yet January expects no income-tax exemption: a zero tax is
    // not enough, the kind matters.
    ekle(1, 11, true, 0, 100);
    ekle(1, 12, false, 10, 100);
    ekle(2, 16, false, 0, 0);
    ekle(2, 13, true, 10, 100);
    ekle(3, 19, false, 0, 0);
    ekle(3, 21, false, 0, 0);
    ekle(4, 12, false, 10, 100);
    const TBeyan_MuhSGK b = Hazirla(QDate(2024, 1, 1), QDate(2024, 3, 31));
    EXPECT_EQ(b.fAySayisi, 3);
    ASSERT_EQ(b.fVergiBildirimi.PersonelSayilari.size(), 3);
    QStringList l;
    for (const auto &s : b.fVergiBildirimi.PersonelSayilari)
        l << QStringLiteral("%1 %2 %3 %4 %5").arg(s.AsgariUcretli).arg(s.DigerUcretli).arg(s.Toplam).arg(s.GVMuaf).arg(
                 s.SGKMuaf);
    // kind 16: other, SGK exempt, income-tax exempt; kind 19: no SGK exemption counted; 21 not a wage
    EXPECT_EQ(l, (QStringList{"1 1 2 0 0", "1 1 2 1 1", "0 1 1 1 0"}));
    // A single month gives a single entry, even though the payroll holds four.
    EXPECT_EQ(Hazirla().fVergiBildirimi.PersonelSayilari.size(), 1);
}

// The worker lines: one per month and pay class that has workers, the class's exempt counts and its payslips' tax
// lines summed; a minimum-wage earner under kind 12 is counted as other, as the counts do.
TEST_F(MuhSGKVeriTesti, WorkerLinesByMonthAndPayClassSumThePayslips)
{
    // The stamp-tax exemption is a tenth of the income-tax one, so mixing up the two sums would
    // show.
    const auto ekle = [&](int ay, int tur, bool asgari, qint64 matrah, qint64 vergi, qint64 damga, qint64 istisna) {
        TBordroCalisani c = Calisan(tur, 1000, vergi, damga);
        c.AsgariUcretli = asgari;
        c.Pusula.IsverenPrimi = TL(100);
        c.Pusula.GelirVergisiMatrahi = TL(matrah);
        c.Pusula.AsgariUcretIstisnasiGelirVergisi = TL(istisna);
        c.Pusula.AsgariUcretIstisnasiDamgaVergisi = TL(istisna / 10);
        bordro.Ekle(QDate(2024, ay, 1), c);
    };
    // These two kinds share January's minimum-wage line: base 850 + 900 = 1750, tax 0 + 5,
    // exemption 120 + 120 = 240, stamp tax 0 + 1.
    ekle(1, 11, true, 850, 0, 0, 120);
    ekle(1, 14, true, 900, 5, 1, 120);
    ekle(1, 12, true, 2000, 300, 15, 120);
    // This one has an employer premium of 100, so it counts as exempt from income tax but not from
    // SGK.
    ekle(3, 16, false, 1500, 0, 12, 0);
    // Kind 21 is no wage: its 700, 70 and 5 must not show up in the March line.
    ekle(3, 21, false, 700, 70, 5, 0);
    const TBeyan_MuhSGK b = Hazirla(QDate(2024, 1, 1), QDate(2024, 3, 31));
    QStringList l;
    for (const auto &c : b.fVergiBildirimi.CalisanBilgileri)
        l << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(c.Ay)
                 .arg(c.AsgariUcretli ? u"asgari"_s : u"diger"_s)
                 .arg(c.Toplam)
                 .arg(c.GVMuaf)
                 .arg(c.SGKMuaf)
                 .arg(c.GelirVergisiMatrahi.OndalikMetni(2), c.GelirVergisi.OndalikMetni(2),
                      c.AsgariUcretIstisnasiGelirVergisi.OndalikMetni(2), c.DamgaVergisi.OndalikMetni(2));
    // The month counts from zero within the quarter, so January is 0 and March 2; February has no
    // workers and gives no line.
    EXPECT_EQ(l,
              (QStringList{u"0 asgari 2 0 0 1750.00 5.00 240.00 1.00"_s, u"0 diger 1 0 0 2000.00 300.00 120.00 15.00"_s,
                           u"2 diger 1 1 0 1500.00 0.00 0.00 12.00"_s}));
    // the stamp-tax exemption is summed as the income-tax one
    ASSERT_FALSE(b.fVergiBildirimi.CalisanBilgileri.isEmpty());
    // 120 / 10 = 12 for each of the two payslips in the line.
    EXPECT_EQ(b.fVergiBildirimi.CalisanBilgileri[0].AsgariUcretIstisnasiDamgaVergisi, TL(24));
    // a month without workers has no line
    EXPECT_TRUE(Hazirla(QDate(2024, 2, 1), QDate(2024, 2, 29)).fVergiBildirimi.CalisanBilgileri.isEmpty());
}

} // namespace
