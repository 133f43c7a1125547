/*
 * Checks the wait-message stack, the working-year rules, amounts as figures and words, and the tax
 * and identity number tests. Stack, cursor, notification and year behaviour is reached through
 * process-wide hooks in OrtakServisler(), so the fixture and YilAyari install hooks on entry and
 * clear them on exit. The stack tests compare the recorded hook calls as whole sequences, which
 * catches a surplus call as well as a lost one. The other tests are mostly tables of input and
 * expected result, with the year set anew for each row where the result depends on it.
 */
#include "common/Bilgiler.h"

#include "common/Cevirmeler_Yazi.h"
#include "common/Servisler.h"

#include <QDate>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Function-local static, so the captureless hook lambdas can reach it. It outlives a single test
// and keeps growing until SetUp clears it.
std::vector<int> &Imlecler()
{
    static std::vector<int> v;
    return v;
}

std::vector<int> &Bildirimler()
{
    static std::vector<int> v;
    return v;
}

int &CommonUyarilari()
{
    static int n = 0;
    return n;
}

// qInstallMessageHandler takes a plain function pointer, so the count lives in a static rather
// than in a capture. The category may be null and is tested first; QByteArray then compares the
// text, not the pointer. While this handler is installed, messages it does not count are dropped
// silently.
void UyariSay(QtMsgType tip, const QMessageLogContext &baglam, const QString &)
{
    if (tip == QtWarningMsg && baglam.category && QByteArray(baglam.category) == "pelorin.common")
        ++CommonUyarilari();
}

class BeklemeMesaji : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks go first, so popping entries left by an earlier test calls no recorder.
        OrtakServisler().BeklemeImleciKancasi = {};
        OrtakServisler().BeklemeBildirimKancasi = {};
        while (BeklemeMesajiDerinligi() > 0)
            BeklemeMesajiKaldir();
        Imlecler().clear();
        Bildirimler().clear();
        // Recording starts only once the stack and both lists are empty; the expected sequences in
        // the tests therefore hold their own calls and nothing else.
        OrtakServisler().BeklemeImleciKancasi = [](int imlec) { Imlecler().push_back(imlec); };
        OrtakServisler().BeklemeBildirimKancasi = [](int b) { Bildirimler().push_back(b); };
    }
    void TearDown() override
    {
        // A test must pop everything it pushed. EXPECT rather than ASSERT matters here: a failed
        // check still goes on to clear the hooks below.
        EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
        OrtakServisler().BeklemeImleciKancasi = {};
        OrtakServisler().BeklemeBildirimKancasi = {};
    }
};

constexpr int E = BeklemeMesajiEklendi;
constexpr int K = BeklemeMesajiKaldirildi;

// Sets the working year for the lifetime of the object. The destructor empties the hook instead of
// restoring an earlier one, so two objects must not overlap: the end of the inner one would take
// the year from the outer one too.
class YilAyari
{
public:
    explicit YilAyari(int yil)
    {
        // The year is captured by value because the hook is called long after the constructor's
        // parameter is gone.
        OrtakServisler().CalismaYiliKancasi = [yil] { return yil; };
    }
    ~YilAyari() { OrtakServisler().CalismaYiliKancasi = {}; }
};

} // namespace

TEST_F(BeklemeMesaji, NestedPushesAndPops)
{
    BeklemeMesajiGoster(QStringLiteral("A"));
    BeklemeMesajiGoster(QStringLiteral("B"));
    EXPECT_EQ(BeklemeMesajiDerinligi(), 2);
    // Entries are numbered from 1 at the bottom, so with two pushes entry 2 is the top one and
    // supplies the displayed text.
    EXPECT_EQ(BeklemeMesajiGirdisi(2).Aciklama, QStringLiteral("B"));
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("B"));
    // Two pushes give one cursor call: the hourglass is set when the stack leaves empty, not at
    // each level.
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati}));

    BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("A"));
    // A popped level reads back as an empty entry, so no old text shows through.
    EXPECT_TRUE(BeklemeMesajiGirdisi(2).Aciklama.isEmpty());
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati})); // still the hourglass

    BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati, imlVarsayilan}));
    // Unlike the cursor, the notification hook hears each of these pushes and pops, inner levels
    // included.
    EXPECT_EQ(Bildirimler(), std::vector<int>({E, E, K, K}));
}

// The keep flag holds back one level only: the level inside it stays empty and a push from there is stored.
TEST_F(BeklemeMesaji, KeepFlagHoldsBackOneLevel)
{
    BeklemeMesajiGoster(QStringLiteral("A"), true);
    BeklemeMesajiGoster(QStringLiteral("B"));
    // The held-back push still counts as a level. Without that, its matching pop would remove "A"
    // instead.
    EXPECT_EQ(BeklemeMesajiDerinligi(), 2);
    EXPECT_TRUE(BeklemeMesajiGirdisi(2).Aciklama.isEmpty());
    EXPECT_FALSE(BeklemeMesajiGirdisi(2).AltIslemlerIptal);
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("A"));
    // Nothing was stored for "B", so the displayed text is unchanged and no second notification is
    // sent.
    EXPECT_EQ(Bildirimler(), std::vector<int>({E}));

    BeklemeMesajiGoster(QStringLiteral("C"));
    EXPECT_EQ(BeklemeMesajiGirdisi(3).Aciklama, QStringLiteral("C"));
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("C"));
    EXPECT_EQ(Bildirimler(), std::vector<int>({E, E}));

    for (int i = 0; i < 3; ++i)
        BeklemeMesajiKaldir();
    // The keep flag goes with its entry; if it stayed set, the next push onto level 1 would hold
    // back the level above it for no reason.
    EXPECT_FALSE(BeklemeMesajiGirdisi(1).AltIslemlerIptal);
    // Pushes and pops do not pair up here: three pushes gave two notifications, because "B" was
    // held back, but all three pops notify.
    EXPECT_EQ(Bildirimler(), std::vector<int>({E, E, K, K, K}));
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati, imlVarsayilan}));
}

TEST_F(BeklemeMesaji, PopOnEmptyStackOnlyNotifies)
{
    // The depth must stop at 0 and not go negative, and the cursor is left alone because no
    // hourglass was set.
    BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_TRUE(Imlecler().empty());
    EXPECT_EQ(Bildirimler(), std::vector<int>({K}));
}

TEST_F(BeklemeMesaji, CursorAndOperationForms)
{
    // A cursor value that is neither the hourglass nor the default leaves the stack untouched and
    // ignores the text.
    BeklemeImleciAyarla(1, QStringLiteral("yok"));
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_TRUE(Bildirimler().empty());

    BeklemeImleciAyarla(imlKumSaati, QStringLiteral("X"));
    // For both operation forms 1 means push. All three forms work on the same stack, so an entry
    // pushed by one may be popped by another, as happens below.
    BeklemeMesajiIslemi(1, QStringLiteral("Y"), false);
    BeklemeMesajiYigini(1, QStringLiteral("Z"), false);
    EXPECT_EQ(BeklemeMesajiDerinligi(), 3);
    EXPECT_EQ(BeklemeMesajiGirdisi(1).Aciklama, QStringLiteral("X"));
    BeklemeMesajiYigini(7, QStringLiteral("ignored"), true); // any operation other than 1 pops
    BeklemeMesajiIslemi(0, QString(), false);
    BeklemeImleciAyarla(imlVarsayilan);
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati, imlVarsayilan}));
}

// A 51st open entry is refused and logged; its pop is absorbed, so the 50 real entries still pop in order.
TEST_F(BeklemeMesaji, FullStackRefusesAndStaysBalanced)
{
    // The counter is static and would otherwise carry over warnings from an earlier run of this
    // test.
    CommonUyarilari() = 0;
    const QtMessageHandler onceki = qInstallMessageHandler(UyariSay);
    // With a capacity of 50 this makes 52 pushes: 1 to 50 are stored, 51 and 52 are refused with
    // one warning each. The previous handler is back before the expectations run, so their own
    // output is not swallowed.
    for (int i = 1; i <= BeklemeMesajiKapasitesi + 2; ++i)
        BeklemeMesajiGoster(QString::number(i));
    qInstallMessageHandler(onceki);

    EXPECT_EQ(CommonUyarilari(), 2);
    EXPECT_EQ(BeklemeMesajiDerinligi(), BeklemeMesajiKapasitesi);
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("50"));
    EXPECT_EQ(Bildirimler().size(), size_t(BeklemeMesajiKapasitesi));

    // These two pops belong to the refused pushes 51 and 52. They use up the surplus, so depth and
    // text stay at 50.
    BeklemeMesajiKaldir();
    BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiDerinligi(), BeklemeMesajiKapasitesi);
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("50"));

    BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiMetni(), QStringLiteral("49"));
    // One real entry has already been popped, so 49 pops remain.
    for (int i = 1; i < BeklemeMesajiKapasitesi; ++i)
        BeklemeMesajiKaldir();
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_EQ(Imlecler(), std::vector<int>({imlKumSaati, imlVarsayilan}));
    // 50 stored pushes and 50 real pops make 100 notifications; the refused pushes and the pops
    // absorbed for them are silent.
    EXPECT_EQ(Bildirimler().size(), size_t(2 * BeklemeMesajiKapasitesi));
}

TEST(Bilgiler, WorkingYearComesFromTheHook)
{
    EXPECT_EQ(CalismaYili(), QDate::currentDate().year());
    {
        // The inner scope ends before the second YilAyari is built, since its destructor clears
        // the hook. 2003 itself does not count as after 2003; 2004 is the first year that does.
        YilAyari yil(2003);
        EXPECT_EQ(CalismaYili(), 2003);
        EXPECT_FALSE(Yil2003SonrasiMi());
    }
    YilAyari yil(2004);
    EXPECT_TRUE(Yil2003SonrasiMi());
}

TEST(Bilgiler, AmountFormatsByYear)
{
    // islem selects the function under test, and ay is read only by TutarBicimleDonemli.
    struct Ornek
    {
        const char *islem;
        int yil;
        int ay;
        double deger;
        const char *sonuc;
    };
    // In 2003 and 2004 amounts are whole, in 2010 they have two decimals; the period form already
    // shows decimals in 12/2004 (15,50) but not in 11/2004 (16). Halves go away from zero: -1234.5
    // gives -1.235. Exactly 0 gives empty text, while 0.001 in 2010 gives 0,00, so emptiness is
    // not decided by the rounded decimals. The Diyez form has no thousands separators.
    const Ornek ornekler[] = {
        {"TutarBicimle", 2010, 0, 0, ""},
        {"TutarBicimle", 2003, 0, 0, ""},
        {"TutarBicimle", 2010, 0, 1234567.891, "1.234.567,89"},
        {"TutarBicimle", 2003, 0, 1234567.891, "1.234.568"},
        {"TutarBicimle", 2010, 0, -1234.5, "-1.234,50"},
        {"TutarBicimle", 2010, 0, 0.001, "0,00"},
        {"TutarBicimle", 2010, 0, -2.345, "-2,35"},
        {"TutarBicimle", 2004, 0, -1234.5, "-1.235"},
        {"TutarBicimle", 2004, 0, 0.4, "0"},
        {"TutarBicimleDiyez", 2004, 0, 0.4, ""}, // "#" has no digit for an amount that rounds to 0
        {"TutarBicimleDiyez", 2004, 0, -1234567.5, "-1234568"},
        {"TutarBicimleDiyez", 2010, 0, 0.001, "0,00"},
        {"TutarBicimleDiyez", 2010, 0, -0.004, "0,00"},
        {"TutarBicimleDiyez", 2004, 0, 15.5, "16"},
        {"TutarBicimleDiyez", 2010, 0, 15.5, "15,50"},
        {"TutarBicimleDiyez", 2010, 0, 1234567.891, "1234567,89"},
        {"TutarBicimleDiyez", 2010, 0, 0, ""},
        {"TutarBicimleDonemli", 2004, 12, 15.5, "15,50"},
        {"TutarBicimleDonemli", 2004, 11, 15.5, "16"},
        {"TutarBicimleDonemli", 2003, 12, 15.5, "16"},
        {"TutarBicimleDonemli", 2004, 11, 0.4, ""},
        {"TutarBicimleDonemli", 2004, 12, 0.4, "0,40"},
        {"TutarBicimleDonemli", 2005, 1, 15.5, "15,50"},
        {"TutarBicimleDonemli", 2005, 1, 0, ""},
    };
    for (const Ornek &o : ornekler) {
        YilAyari yil(o.yil);
        const QString islem = QString::fromLatin1(o.islem);
        // The last branch takes any other name, so a misspelt islem in the table would silently
        // test the period form.
        const QString sonuc = islem == QLatin1String("TutarBicimle")        ? TutarBicimle(o.deger)
                              : islem == QLatin1String("TutarBicimleDiyez") ? TutarBicimleDiyez(o.deger)
                                                                            : TutarBicimleDonemli(o.ay, o.deger);
        EXPECT_EQ(sonuc, QString::fromUtf8(o.sonuc)) << o.islem << " " << o.yil << "/" << o.ay << " " << o.deger;
    }
}

TEST(Bilgiler, CurrencyNameAndWords)
{
    // The rows sit on both edges of the YTL period: 2005 and 2008 are inside it, 2004 and 2009 are
    // outside.
    const std::pair<int, const char *> adlar[] = {{2004, "TL"}, {2005, "YTL"}, {2008, "YTL"}, {2009, "TL"}};
    for (const auto &[y, ad] : adlar) {
        YilAyari yil(y);
        EXPECT_EQ(ParaBirimiAdi(), QString::fromLatin1(ad)) << y;
    }

    struct Ornek
    {
        int yil;
        double deger;
        QString sonuc;
    };
    // The first two rows use the same amount: one ties the result to SayiyiYaziyaCevir, the other
    // to the literal words, so a change in either shows. 2.345 rounds to 35 KR, a zero KR part is
    // left out (100 gives "Yüz TL"), and an amount below 1 begins with the comma.
    const Ornek ornekler[] = {
        {2010, 1250.5,
         SayiyiYaziyaCevir(1250) + QStringLiteral(" TL, ") + SayiyiYaziyaCevir(50) + QStringLiteral(" KR")},
        {2010, 1250.5, QStringLiteral("BinİkiYüzElli TL, Elli KR")},
        {2010, 0.25, QStringLiteral(", YirmiBeş KR")},
        {2010, 100, QStringLiteral("Yüz TL")},
        {2010, 2.345, QStringLiteral("İki TL, OtuzBeş KR")},
        {2010, 0, QString()},
        {2004, 1250.5, QStringLiteral("BinİkiYüzElli")}, // old lira: the whole number, no unit
    };
    for (const Ornek &o : ornekler) {
        YilAyari yil(o.yil);
        EXPECT_EQ(TutarTLKurusYaz(o.deger), o.sonuc) << o.yil << " " << o.deger;
    }
}

TEST(Bilgiler, TaxNumbersAndDigits)
{
    // The text is cut into 3, 3 and 4 characters, and both spaces are put in whatever the length.
    // "12345" gives "123", "45" and nothing, hence the trailing space; an 11th digit is dropped.
    const std::pair<const char *, const char *> bicimler[] = {
        {"1234567890", "123 456 7890"},
        {"12345678901", "123 456 7890"},
        {"12345", "123 45 "},
        {"", "  "},
    };
    for (const auto &[no, sonuc] : bicimler)
        EXPECT_EQ(VergiNoBicimle(QString::fromLatin1(no)), QString::fromLatin1(sonuc)) << no;

    // Accepted are exactly 10 or 11 characters, each of them 0-9. A trailing space counts as a
    // character and fails, even where it brings the length to 10.
    const std::pair<QString, bool> gecerlilik[] = {
        {QStringLiteral("123456789"), false},  {QStringLiteral("1234567890"), true},
        {QStringLiteral("12345678901"), true}, {QString(), false},
        {QStringLiteral("12345a7890"), false}, {QStringLiteral("123456789 "), false},
        {QStringLiteral("١٢٣٤٥٦٧٨٩٠"), false}, // digits of another script are no 0-9
    };
    for (const auto &[metin, sonuc] : gecerlilik)
        EXPECT_EQ(VergiNoGecerliMi(metin), sonuc) << metin.toStdString();
    // the format check knows nothing of the check digits
    EXPECT_TRUE(VergiNoGecerliMi(QStringLiteral("1234567891")));
    EXPECT_TRUE(VergiNoGecerliMi(QStringLiteral("0000000000")));

    // Ten characters is the length of a written date: 31.12.2016 gives false, but one more digit
    // gives true. Ten plain digits still count as digits.
    const std::pair<const char *, bool> rakamlar[] = {
        {"31.12.2016", false},                        // a date is not counted as holding digits
        {"01/02/2017", false}, {"ABCDEFGHI1", false}, // the same shape test applies to any 10-character text
        {"1234567890", true},  {"ABC", false},        {"A1", true}, {"", false}, {"31.12.20161", true},
    };
    for (const auto &[metin, sonuc] : rakamlar)
        EXPECT_EQ(RakamIceriyorMu(QString::fromLatin1(metin)), sonuc) << metin;
}

// The published check digits: the tax number's last digit from the nine before it, the identity number's 10th and
// 11th from those before them. Every digit changed in a valid number is caught, and so are the shapes of neither.
TEST(Bilgiler, CheckDigitsOfTaxAndIdentityNumbers)
{
    // By the published rule nine zeros call for the check digit 1, so "0000000000" fails although
    // its shape is right.
    const std::pair<const char *, bool> vergiNolari[] = {
        {"3230512384", true},  {"8790017566", true},   {"4810058590", true},  {"1234567890", true},
        {"1234567891", false}, {"3230512380", false},  {"0000000000", false}, {"1111111111", false},
        {"323051238", false},  {"32305123840", false}, {"323051238a", false}, {" 3230512384", false},
        {"", false},
    };
    for (const auto &[no, sonuc] : vergiNolari)
        EXPECT_EQ(VergiNoKontrolHanesiTutuyorMu(QString::fromLatin1(no)), sonuc) << no;

    // For 10000000146 the digits in odd places among the first nine add up to 2 and those in even
    // places to 0: 7 * 2 - 0 = 14 gives the 10th digit 4. The first ten digits add up to 6, the
    // 11th.
    const std::pair<const char *, bool> kimlikNolari[] = {
        {"10000000146", true},
        {"11111111110", true},
        {"12345678950", true},
        {"10000000147", false},
        {"10000000156", false},
        {"00000000000", false},
        // the rules hold for this one, but no identity number begins with 0
        {"01111111142", false},
        {"1000000014", false},
        {"100000001460", false},
        {"1000000014a", false},
        {"", false},
    };
    for (const auto &[no, sonuc] : kimlikNolari)
        EXPECT_EQ(TCKimlikNoKontrolHanesiTutuyorMu(QString::fromLatin1(no)), sonuc) << no;

    // one digit changed anywhere in a valid number breaks the check
    for (const QString &gecerli : {QStringLiteral("3230512384"), QStringLiteral("10000000146")}) {
        for (int i = 0; i < gecerli.size(); ++i)
            for (char r = '0'; r <= '9'; ++r) {
                QString no = gecerli;
                // The unchanged digit would leave a valid number. A leading 0 in an 11-digit
                // number is refused by a rule of its own and says nothing about the check digits.
                // That leaves 90 changed tax numbers and 98 changed identity numbers.
                if (no[i] == QLatin1Char(r) || (i == 0 && r == '0' && no.size() == 11))
                    continue;
                no[i] = QLatin1Char(r);
                const bool tutuyor =
                    no.size() == 10 ? VergiNoKontrolHanesiTutuyorMu(no) : TCKimlikNoKontrolHanesiTutuyorMu(no);
                EXPECT_FALSE(tutuyor) << no.toStdString();
            }
    }
}
