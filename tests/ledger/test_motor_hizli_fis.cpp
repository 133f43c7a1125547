// Quick-voucher templates without the program: the formula language's values in exact decimals, the faults it
// names with their place, and templates stored per firm and year on the real schema, turned into voucher lines.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/HizliFisFormulu.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the raw integer behind a Currency, which counts ten-thousandths: para(12345) is 1.2345 and
// para(1) is the smallest step, 0.0001.
Currency para(qint64 ham)
{
    return Currency::HamDegerden(ham);
}

// Folds both outcomes into one string, so a single comparison covers value and fault: the raw
// result in ten-thousandths, or "HATA " and the message. Coz gets no field list here, so a name
// without a value passes parsing and is reported by Hesapla instead.
QString hesapla(const QString &formul, const QHash<QString, Currency> &degerler)
{
    QString hata;
    const auto f = THizliFisFormulu::Coz(formul, hata);
    if (!f)
        return u"HATA "_s + hata;
    const auto d = f->Hesapla(degerler, hata);
    return d ? QString::number(d->Ham()) : u"HATA "_s + hata;
}

TEST(HizliFisFormulu, ComputesInExactDecimalsWithPrecedenceAndRounding)
{
    // Keys are in upper case while some formulas below are not: "indirim" has to find İNDİRİM,
    // which needs the Turkish pairing of i with İ. Its 1.2345 divided by 10 is 0.12345, halfway
    // between two raw steps, and comes out as 1235.
    const QHash<QString, Currency> degerler{{u"TUTAR"_s, Currency::Tamsayi(1000)}, {u"ORAN"_s, Currency::Tamsayi(20)},
                                            {u"KÜÇÜK"_s, para(1)}, {u"İNDİRİM"_s, para(12345)}};
    struct
    {
        const char *Formul;
        // The digit separator stands where the decimal point belongs: 2'6800 is 2.68. Some rows
        // pin grouping from the left: 10 - 4 - 3 is 3, not 9, and 100 / 8 / 5 is 2.5, not 62.5.
        // Rounding goes half away from zero, so -0.125 at two digits gives -0.13, and Round
        // without a digit count rounds to a whole number.
        qint64 Ham;
    } const durumlar[] = {
        {"TUTAR * ORAN / 100", 200'0000},
        {"tutar*oran/100+tutar", 1200'0000},
        {"(TUTAR + 200) * 0.5", 600'0000},
        {"TUTAR - -ORAN", 1020'0000},
        {"-TUTAR * 2 + 1", -1999'0000},
        {"10 - 4 - 3", 3'0000},
        {"100 / 8 / 5", 2'5000},
        {"18,5 * 2", 37'0000},
        // a third is carried to ten digits: three thirds lose nothing a kuruş would show
        {"TUTAR / 3 * 3", 1000'0000},
        {"Round(2.675 * 1, 2)", 2'6800},
        {"Yuvarla(-0.125; 2)", -1300},
        {"ROUND(TUTAR / 3)", 333'0000},
        {"Round(ORAN / 3,2)", 6'6700},
        // 0.1 + 0.2 is 0.3 here, no binary remainder
        {"(0.1 + 0.2) * 10000 - 3000", 0},
        {"KÜÇÜK * 10000", 1'0000},
        {"indirim / 10", 1235},
        {"  TUTAR  ", 1000'0000},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(hesapla(QString::fromUtf8(d.Formul), degerler), QString::number(d.Ham)) << d.Formul;
}

TEST(HizliFisFormulu, NamesTheFaultAndItsPlace)
{
    // With this list passed to Coz, an unknown name is already a parsing fault with a position;
    // without it the name would surface only when values are looked up.
    const QStringList alanlar{u"NET"_s, u"KDV"_s};
    struct
    {
        // Positions count characters from 1. A formula that ends too early is faulted one past its
        // last character: "NET +" has five, so the place is 6. In "Round(18,5; 2)" the 5 after the
        // comma is taken as the digit count, so the fault falls on the semicolon at 11, where the
        // bracket should close.
        const char *Formul, *Hata;
    } const durumlar[] = {
        {"NET * (20 / 100", "16. karakterde hata: ')' bekleniyor."},
        {"NET * * 2", "7. karakterde hata: sayı, alan adı ya da '(' bekleniyor."},
        {"NET +", "6. karakterde hata: formül eksik bitiyor."},
        {"", "1. karakterde hata: formül boş."},
        {"NET 20", "5. karakterde hata: beklenmeyen '2'."},
        {"NET + BRUT", "7. karakterde hata: \"BRUT\" adlı alan tanımlı değil."},
        {"Kare(NET)", "1. karakterde hata: \"Kare\" adlı işlev yok."},
        {"Round(NET, x)", "12. karakterde hata: 0 ile 10 arasında bir hane sayısı bekleniyor."},
        {"NET * 1.", "8. karakterde hata: ondalık ayırıcıdan sonra rakam bekleniyor."},
        {"NET % 20", "5. karakterde hata: beklenmeyen '%'."},
        // inside Round the comma is the separator: a decimal comma there is refused, never read as the digits
        {"Round(18,5; 2)", "11. karakterde hata: ')' bekleniyor."},
    };
    for (const auto &d : durumlar) {
        QString hata;
        EXPECT_FALSE(THizliFisFormulu::Coz(QString::fromUtf8(d.Formul), hata, &alanlar)) << d.Formul;
        EXPECT_EQ(hata, QString::fromUtf8(d.Hata)) << d.Formul;
    }
}

TEST(HizliFisFormulu, RefusesWhatCannotBeComputed)
{
    // A default-built Currency is zero, which makes SIFIR a divisor that parses well and fails
    // only on evaluation. BUYUK holds the largest raw value the type can carry.
    const QHash<QString, Currency> degerler{{u"SIFIR"_s, Currency()}, {u"BUYUK"_s, para(std::numeric_limits<qint64>::max())}};
    // The place given is that of the operator, not of the zero operand: the slash is the fourth
    // character.
    EXPECT_EQ(hesapla(u"10 / SIFIR"_s, degerler), u"HATA 4. karakterde sıfıra bölme."_s);
    EXPECT_EQ(hesapla(u"NET * 2"_s, degerler), u"HATA \"NET\" alanının değeri yok."_s);
    // Two different limits: doubling BUYUK still works as an intermediate value and fails only
    // when converted to Currency, so no position is named. In the next case the first product, its
    // operator at character 7, is already too large to carry on with.
    EXPECT_EQ(hesapla(u"BUYUK * 2"_s, degerler), u"HATA Formülün sonucu para alanına sığmıyor."_s);
    EXPECT_EQ(hesapla(u"BUYUK * BUYUK * BUYUK"_s, degerler), u"HATA 7. karakterdeki işlemin sonucu çok büyük."_s);
}

// The valid template the tests below copy and then alter. Debits of NET and KDV face a credit of
// BRUT, which is their sum, so the lines balance.
THizliFisSablonu kdvliFatura()
{
    THizliFisSablonu s;
    s.Kod = u"ALIS20"_s;
    s.Adi = u"%20 KDV'li alış"_s;
    // The order is name, description, formula, default value. NET and ORAN have no formula and
    // take typed amounts, ORAN falling back to 20; KDV and BRUT are computed from the fields above
    // them, so the order of the list matters.
    s.Alanlar = {{u"NET"_s, u"Faturanın matrahı"_s, {}, {}},
                 {u"ORAN"_s, u"KDV oranı"_s, {}, u"20"_s},
                 {u"KDV"_s, {}, u"NET * ORAN / 100"_s, {}},
                 {u"BRUT"_s, {}, u"NET + KDV"_s, {}}};
    // The order is account code, debit formula, credit formula; the side left empty yields 0.
    s.Satirlar = {{u"153 01"_s, u"NET"_s, {}}, {u"191 01"_s, u"KDV"_s, {}}, {u"320 01"_s, {}, u"BRUT"_s}};
    return s;
}

// One text per line: account code, raw debit, raw credit. 1000 therefore reads 10000000.
QStringList satirMetinleri(const QList<TEntegrasyonFisMaddesi> &satirlar)
{
    QStringList l;
    for (const auto &m : satirlar)
        l << u"%1 %2 %3"_s.arg(m.HesapKodu).arg(m.Borc.Ham()).arg(m.Alacak.Ham());
    return l;
}

TEST(HizliFisSablonu, TurnsTheTypedAmountIntoNetVatAndGrossLines)
{
    QList<TEntegrasyonFisMaddesi> satirlar;
    QString hata;
    // The amount is typed under "net" and still reaches the field NET. With ORAN at its default of
    // 20, the VAT is 200 and the gross 1200.
    ASSERT_TRUE(HizliFisSatirlariniHesapla(kdvliFatura(), {{u"net"_s, Currency::Tamsayi(1000)}}, satirlar, hata))
        << hata.toStdString();
    EXPECT_EQ(satirMetinleri(satirlar),
              (QStringList{u"153 01 10000000 0"_s, u"191 01 2000000 0"_s, u"320 01 0 12000000"_s}));

    // a typed rate overrides the default; amounts are rounded to kuruş half away from zero; a zero line is left out
    ASSERT_TRUE(HizliFisSatirlariniHesapla(kdvliFatura(), {{u"NET"_s, para(333'3350)}, {u"ORAN"_s, Currency::Tamsayi(1)}},
                                           satirlar, hata));
    // 333.335 becomes 333.34, the VAT at 1 % becomes 3.33 and the gross 336.67, so the rounded
    // debits still equal the credit.
    EXPECT_EQ(satirMetinleri(satirlar),
              (QStringList{u"153 01 3333400 0"_s, u"191 01 33300 0"_s, u"320 01 0 3366700"_s}));
    // A typed zero counts as typed: were it taken as missing, the default of 20 would bring back a
    // VAT line of 100.
    ASSERT_TRUE(HizliFisSatirlariniHesapla(kdvliFatura(), {{u"NET"_s, para(500'0000)}, {u"ORAN"_s, Currency()}},
                                           satirlar, hata));
    EXPECT_EQ(satirMetinleri(satirlar), (QStringList{u"153 01 5000000 0"_s, u"320 01 0 5000000"_s}));

    // a default reads the fields before it
    THizliFisSablonu s = kdvliFatura();
    s.Alanlar[1].VarsayilanDeger = u"NET / 50"_s;
    ASSERT_TRUE(HizliFisSatirlariniHesapla(s, {{u"NET"_s, Currency::Tamsayi(500)}}, satirlar, hata))
        << hata.toStdString();
    // The default works out to 500 / 50 = 10, hence a VAT of 50 and a gross of 550.
    EXPECT_EQ(satirMetinleri(satirlar),
              (QStringList{u"153 01 5000000 0"_s, u"191 01 500000 0"_s, u"320 01 0 5500000"_s}));
}

TEST(HizliFisSablonu, AFieldOrLineThatCannotBeComputedGivesNoLines)
{
    struct
    {
        // Both changes parse correctly and use known fields, so checking the template finds
        // nothing; they fail only because ORAN is typed as zero below.
        std::function<void(THizliFisSablonu &)> Degistir;
        const char *Hata;
    } const durumlar[] = {
        {[](THizliFisSablonu &s) { s.Alanlar[2].Formul = u"NET / ORAN"_s; },
         "KDV alanı hesaplanamadı: 5. karakterde sıfıra bölme."},
        {[](THizliFisSablonu &s) { s.Satirlar[1].Borc = u"KDV / ORAN"_s; },
         "2. satırın borç formülü hesaplanamadı: 5. karakterde sıfıra bölme."},
    };
    for (const auto &d : durumlar) {
        THizliFisSablonu s = kdvliFatura();
        d.Degistir(s);
        // Starts with one row in the list, so the emptiness expected below proves that a failed
        // calculation clears what the caller passed in.
        QList<TEntegrasyonFisMaddesi> satirlar{TEntegrasyonFisMaddesi{}};
        QString hata;
        EXPECT_FALSE(HizliFisSatirlariniHesapla(s, {{u"NET"_s, Currency::Tamsayi(100)}, {u"ORAN"_s, Currency()}},
                                                satirlar, hata));
        EXPECT_EQ(hata, QString::fromUtf8(d.Hata));
        EXPECT_TRUE(satirlar.isEmpty());
    }
}

TEST(HizliFisSablonu, NamesTheFieldOrLineOfABadFormula)
{
    struct
    {
        // Lines are numbered from 1 in the messages, so Satirlar[2] is reported as the third.
        // Renaming BRUT to "net" collides with NET because names are compared without regard to
        // case, and the message quotes the second spelling.
        std::function<void(THizliFisSablonu &)> Boz;
        const char *Hata;
    } const durumlar[] = {
        {[](THizliFisSablonu &s) { s.Alanlar[2].Formul = u"NET * ORAN /"_s; },
         "KDV alanının formülü hatalı: 13. karakterde hata: formül eksik bitiyor."},
        // a field reads only the fields before it
        {[](THizliFisSablonu &s) { s.Alanlar[2].Formul = u"BRUT - NET"_s; },
         "KDV alanının formülü hatalı: 1. karakterde hata: \"BRUT\" adlı alan tanımlı değil."},
        {[](THizliFisSablonu &s) { s.Satirlar[2].Alacak = u"NET + (KDV"_s; },
         "3. satırın alacak formülü hatalı: 11. karakterde hata: ')' bekleniyor."},
        {[](THizliFisSablonu &s) { s.Satirlar[0].Borc = u"MATRAH"_s; },
         "1. satırın borç formülü hatalı: 1. karakterde hata: \"MATRAH\" adlı alan tanımlı değil."},
        {[](THizliFisSablonu &s) { s.Alanlar[1].VarsayilanDeger = u"%20"_s; },
         "ORAN alanının varsayılan değeri hatalı: 1. karakterde hata: sayı, alan adı ya da '(' bekleniyor."},
        {[](THizliFisSablonu &s) { s.Alanlar[1].VarsayilanDeger = u"KDV * 2"_s; },
         "ORAN alanının varsayılan değeri hatalı: 1. karakterde hata: \"KDV\" adlı alan tanımlı değil."},
        {[](THizliFisSablonu &s) { s.Alanlar[3].Ad = u"net"_s; }, "\"net\" adlı alan iki kez tanımlanmış."},
        {[](THizliFisSablonu &s) { s.Alanlar[0].Ad = u"1NET"_s; },
         "\"1NET\" alan adı olamaz: harfle başlamalı, harf, rakam ve _ dışında karakter içermemelidir."},
        {[](THizliFisSablonu &s) { s.Satirlar[1].HesapKodu.clear(); }, "2. satırın hesap kodu boş olamaz."},
    };
    for (const auto &d : durumlar) {
        THizliFisSablonu s = kdvliFatura();
        d.Boz(s);
        EXPECT_EQ(HizliFisSablonunuDenetle(s), QString::fromUtf8(d.Hata));
        QList<TEntegrasyonFisMaddesi> satirlar;
        QString hata;
        // The calculation refuses a bad template with the very message the check gives, so a
        // caller that skips the check gets no lines from it either.
        EXPECT_FALSE(HizliFisSatirlariniHesapla(s, {{u"NET"_s, Currency::Tamsayi(1)}}, satirlar, hata));
        EXPECT_EQ(hata, QString::fromUtf8(d.Hata));
    }
    // An empty string is the check's answer for a valid template; this also shows that the faults
    // above come from the changes and not from the shared template.
    EXPECT_EQ(HizliFisSablonunuDenetle(kdvliFatura()), QString());
}

class HizliFisKayitlari : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // The storage functions take neither firm nor year as an argument; they work on the
        // selection made here.
        FirmaSec(u"HF1"_s, 2024);
    }
};

TEST_F(HizliFisKayitlari, KeepsTemplatesPerFirmAndYearAndReplacesThemWhole)
{
    QString hata;
    ASSERT_TRUE(HizliFisSablonuKaydet(kdvliFatura(), hata)) << hata.toStdString();
    const auto okunan = HizliFisSablonuOku(u"ALIS20"_s);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->Adi, u"%20 KDV'li alış"_s);
    ASSERT_EQ(okunan->Alanlar.size(), 4);
    EXPECT_EQ(okunan->Alanlar[2].Formul, u"NET * ORAN / 100"_s);
    EXPECT_EQ(okunan->Alanlar[1].VarsayilanDeger, u"20"_s);
    EXPECT_EQ(okunan->Alanlar[0].Aciklama, u"Faturanın matrahı"_s);
    ASSERT_EQ(okunan->Satirlar.size(), 3);
    EXPECT_EQ(okunan->Satirlar[2].HesapKodu, u"320 01"_s);
    EXPECT_EQ(okunan->Satirlar[2].Alacak, u"BRUT"_s);
    QList<TEntegrasyonFisMaddesi> satirlar;
    ASSERT_TRUE(HizliFisSatirlariniHesapla(*okunan, {{u"NET"_s, Currency::Tamsayi(1000)}}, satirlar, hata));
    EXPECT_EQ(satirMetinleri(satirlar),
              (QStringList{u"153 01 10000000 0"_s, u"191 01 2000000 0"_s, u"320 01 0 12000000"_s}));
    // KDV is a field with a formula, and that kind is stored as ALAN_TURU 1.
    EXPECT_EQ(Tek(u"SELECT ALAN_TURU FROM PEL_MUH_FIS_TANIM_ALANLAR WHERE ALAN_ADI='KDV'"_s).toInt(), 1);

    // saved again with fewer lines: nothing of the old one stays
    THizliFisSablonu kisa = kdvliFatura();
    kisa.Satirlar.removeLast();
    // The BRUT field can go only because the line crediting it went too; otherwise that line would
    // name an undefined field and the save would be refused.
    kisa.Alanlar.removeLast();
    ASSERT_TRUE(HizliFisSablonuKaydet(kisa, hata)) << hata.toStdString();
    // These counts have no firm or year filter, which works because nothing else has been stored
    // in the test. A second header row would mean the save had added instead of replaced.
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM"_s).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM_ALANLAR"_s).toInt(), 3);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM_YEVMIYE"_s).toInt(), 2);

    // another year of the firm and another firm do not see it
    FirmaSec(u"HF1"_s, 2025);
    EXPECT_FALSE(HizliFisSablonuOku(u"ALIS20"_s));
    EXPECT_TRUE(HizliFisSablonlari().isEmpty());
    FirmaSec(u"HF2"_s, 2024);
    EXPECT_TRUE(HizliFisSablonlari().isEmpty());
    FirmaSec(u"HF1"_s, 2024);
    // Back in the first firm and year the template is listed again, so the empty lists above came
    // from scoping and not from loss. The pair is code, then name.
    EXPECT_EQ(HizliFisSablonlari(), (QList<std::pair<QString, QString>>{{u"ALIS20"_s, u"%20 KDV'li alış"_s}}));

    ASSERT_TRUE(HizliFisSablonuSil(u"ALIS20"_s, hata));
    EXPECT_FALSE(HizliFisSablonuOku(u"ALIS20"_s));
    // Deleting has to clear the line rows as well as the header.
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM_YEVMIYE"_s).toInt(), 0);
}

TEST_F(HizliFisKayitlari, ABadFormulaOrAFailedWriteLeavesTheStoredTemplateAsItWas)
{
    QString hata;
    ASSERT_TRUE(HizliFisSablonuKaydet(kdvliFatura(), hata));
    THizliFisSablonu bozuk = kdvliFatura();
    bozuk.Satirlar[0].Borc = u"NET *"_s;
    EXPECT_FALSE(HizliFisSablonuKaydet(bozuk, hata));
    EXPECT_EQ(hata, u"1. satırın borç formülü hatalı: 6. karakterde hata: formül eksik bitiyor."_s);

    THizliFisSablonu uzun = kdvliFatura();
    // One character over the limit of 75. The message states all three limits, whichever was
    // passed.
    uzun.Alanlar[0].Aciklama = QString(76, u'x');
    EXPECT_FALSE(HizliFisSablonuKaydet(uzun, hata));
    EXPECT_EQ(hata, u"NET alanının adı en çok 20, açıklaması 75, varsayılan değeri 50 karakter olabilir."_s);

    // the database refuses the last line after the old rows are gone and the new ones half written
    Calistir(u"ALTER TABLE PEL_MUH_FIS_TANIM_YEVMIYE ADD CONSTRAINT CK_HIZLI_FIS_DENEME CHECK (HESAP_KODU <> '770 01')"_s);
    THizliFisSablonu yarida = kdvliFatura();
    // The changed name makes a half-finished save visible: if the header survived the failure, the
    // name read back below would be the new one.
    yarida.Adi = u"Yeni ad"_s;
    // The formula is valid, so the template passes the check and reaches the database; standing
    // last, the refused account comes after three acceptable lines.
    yarida.Satirlar.append({u"770 01"_s, u"NET"_s, {}});
    EXPECT_FALSE(HizliFisSablonuKaydet(yarida, hata));
    EXPECT_TRUE(hata.startsWith(u"Şablon kaydedilemedi : ALIS20"_s)) << hata.toStdString();
    const auto okunan = HizliFisSablonuOku(u"ALIS20"_s);
    ASSERT_TRUE(okunan);
    // Three lines, neither none nor four, with the old name and all four fields, show that the
    // removal of the old rows was undone together with the new ones.
    EXPECT_EQ(okunan->Satirlar.size(), 3);
    EXPECT_EQ(okunan->Satirlar[0].Borc, u"NET"_s);
    EXPECT_EQ(okunan->Alanlar.size(), 4);
    EXPECT_EQ(okunan->Adi, u"%20 KDV'li alış"_s);
}

} // namespace
