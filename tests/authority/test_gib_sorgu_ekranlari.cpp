// The tax debt, POS turnover and contract screens against the tax office's stand-in, on a whole database: the
// queue's polls and questions, the stored month, the firms made from contracts.
#include "authority/GibBorcSorgulama.h"
#include "authority/GibFirmaSorgulama.h"
#include "authority/GibPosSorgulama.h"
#include "authority/Servisler.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"
#include "framework/bellek/BellekTablosu.h"
#include "framework/vxTarihAraligi.h"
#include "shell/VarsayilanKayitlar.h"
#include "tests/authority/GibTesti.h"

#include <QFile>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

// Expected amounts go through the program's own text conversion, with a decimal comma, so they are
// compared as Currency values and not as rounded doubles.
Currency tutar(const char *metin)
{
    return TutarMetniniSayiyaCevir(QString::fromUtf8(metin));
}

// Puts firm G1 into the database and into the global Firma, starts from March 2019 and records the
// progress texts. The helpers count and read what reached the server and script its answers, so a
// test sets the answers first, runs a screen's operation and then inspects both sides.
class GibSorguEkranlari : public GibTesti
{
protected:
    void SetUp() override
    {
        GibTesti::SetUp();
        FirmaEkle(u"G1"_s, u"Ayşe"_s, u"Kaya"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);
        FirmaSec(u"G1"_s, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
        Firma.ListeAdi = u"Ayşe Kaya"_s;
        // The credentials and tax number are set on the global Firma as well as in the database.
        // The refusal test changes just these global fields and expects the screens to follow
        // them.
        Firma.Sifre.Maliye = {Gib.KullaniciAdi, Gib.Parola, Gib.Sifre};
        Firma.Genel.TCKimlikVergiNo = u"11111111110"_s;
        Firma.Muhasebeci.VergiNo = u"9876543210"_s;
        IlerlemeAraligi = -1;
        // The hook is global and captures this fixture, so it must be removed before the fixture
        // is destroyed. The texts it collects are how the tests see the number of each poll.
        FrameworkServisleri().IslemIlerlemeOlayi = [this](TIslem *, const QString &metin, double) {
            Ilerlemeler << metin;
        };
    }
    void TearDown() override
    {
        // Cleared before the base is torn down, since a later progress report would otherwise call
        // into a dead fixture.
        FrameworkServisleri().IslemIlerlemeOlayi = nullptr;
        IlerlemeAraligi = 0;
        GibTesti::TearDown();
    }

    // The commands of the stand-in that reached it, by name.
    int gonderilen(const QByteArray &komut) const
    {
        // Counts from the last time Gonderilenler was cleared, so a test that loops over cases has
        // to clear it between them. Each comparison adds 0 or 1.
        int n = 0;
        for (const auto &[k, jp] : Gib.Gonderilenler)
            n += k == komut;
        return n;
    }
    // Gives the parameters of the first request with this name. If there was none the result is a
    // null JSON, on which value() throws, so a request that was never sent can't pass as one with
    // empty fields.
    ordered_json ilkJp(const QByteArray &komut) const
    {
        for (const auto &[k, jp] : Gib.Gonderilenler)
            if (k == komut)
                return jp;
        return {};
    }

    // The debt queue: the id at once, then n polls answering ready (with the list) only from the n-th on.
    void kuyruk(int hazirOlduguDeneme, const ordered_json &borclar, const char *bekliyor = "false")
    {
        Gib.Komutlar.insert("borcIslemleri_borcGetir", [](const ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json({{"data", {{"kuyrukid", "KYR-1"}}}});
        });
        // The answer depends on how many polls are logged, and the current poll is already among
        // them. With 3, polls one and two see counts 1 and 2 and are told to wait, and the third
        // gets the list. The arguments are captured by value because the handler runs long after
        // kuyruk has returned.
        Gib.Komutlar.insert("borcIslemleri_getBorcFromKuyruk",
                            [this, hazirOlduguDeneme, borclar, bekliyor](const ordered_json &, const TTestIstegi &) {
                                if (gonderilen("borcIslemleri_getBorcFromKuyruk") < hazirOlduguDeneme)
                                    return TGibTestSunucusu::Json({{"data", {{"kuyruksonuc", bekliyor}}}});
                                return TGibTestSunucusu::Json({{"data", {{"kuyruksonuc", "true"}, {"borc", borclar}}}});
                            });
    }

    // One debt as the server sends it: amounts are texts with a decimal point, and the due date
    // sits inside a nested instalment list. The parameters take vab before kgz, the reverse of the
    // order in the JSON.
    static ordered_json borc(const char *vd, const char *kod, const char *donem, const char *vab, const char *kgz,
                             const char *toplam, const char *tecil = "", const char *takip = "")
    {
        return {{"anavergikodu", kod},
                {"vergidonem", donem},
                {"vdadi", vd},
                {"kgz", kgz},
                {"vab", vab},
                {"toplam", toplam},
                {"status", "1"},
                {"plaka", ""},
                {"tecildosyano", tecil},
                {"takipdosyano", takip},
                {"taksitler", {{"taksit", ordered_json::array({{{"vade", "20190426"}}})}}}};
    }

    QStringList Ilerlemeler;
};

} // namespace

TEST(GibBorcDonemi, PeriodTextsAndFileNumbers)
{
    struct Durum
    {
        const char *donem;
        int basYil, basAy, bitYil, bitAy;
        const char *metin;
    };
    // The twelve digits are start year, start month, end year and end month. 201901201903 gives
    // 2019, 1, 2019, 3 and reads 2019/01-03; equal ends shorten to 2019/01. An empty text is
    // accepted and gives zeros and an empty name.
    for (const Durum &d : {Durum{"201901201903", 2019, 1, 2019, 3, "2019/01-03"},
                           Durum{"201901201901", 2019, 1, 2019, 1, "2019/01"}, Durum{"", 0, 0, 0, 0, ""}}) {
        SCOPED_TRACE(d.donem);
        const TVergiDonemi v = VergiDonemiOku(QString::fromLatin1(d.donem));
        EXPECT_EQ(v.BaslangicYili, d.basYil);
        EXPECT_EQ(v.BaslangicAyi, d.basAy);
        EXPECT_EQ(v.BitisYil, d.bitYil);
        EXPECT_EQ(v.BitisAyi, d.bitAy);
        EXPECT_EQ(v.Donemi, QString::fromLatin1(d.metin));
    }
    EXPECT_THROW(VergiDonemiOku(u"2019"_s), VariantDonusumHatasi);
    // This text has the right length of twelve, so a length check alone would let it through. Its
    // month part is -1, which converts to a number but must still be refused.
    EXPECT_THROW(VergiDonemiOku(u"2019-1201903"_s), VariantDonusumHatasi);

    // The parts are trimmed, and the separator appears only when both are present.
    EXPECT_EQ(TecilTakipDosyaNo(u" T-1 "_s, QString()), u"T-1"_s);
    EXPECT_EQ(TecilTakipDosyaNo(u"T-1"_s, u"K-9"_s), u"T-1 / K-9"_s);
    EXPECT_EQ(TecilTakipDosyaNo(QString(), u"K-9"_s), u"K-9"_s);
}

TEST_F(GibSorguEkranlari, DebtReadyAtTheThirdPollAsksNothingAndListsTheDebts)
{
    // The three spellings all mean that the list isn't ready yet. Each must lead to a further
    // poll, not to an error or to an early empty list.
    for (const char *bekliyor : {"false", "FALSE", ""}) {
        SCOPED_TRACE(bekliyor);
        Gib.Gonderilenler.clear();
        Gib.CikisTokenlari.clear();
        Ilerlemeler.clear();
        Basliklar.clear();
        // The debts are sent in the reverse of the expected order, so the row checks below fail if
        // the screen keeps the order of the answer.
        kuyruk(3,
               ordered_json::array({borc("KADIKÖY", "0015", "201901201903", "1234.5", "10.25", "1244.75", "T-1"),
                                    borc("KADIKÖY", "0015", "201901201901", "0.1", "0", "0.1", "T-2", "K-2"),
                                    borc("BEYOĞLU", "0001", "201812201812", "0.2", "0", "0.2")}),
               bekliyor);
        TGib_Borc_Sorgulama ekran;
        ekran.BeklemeSuresi = 0;
        // Baslat returns after the login, the polls and the logout have run, so the results can be
        // checked straight away.
        ekran.VelnaForm1->Islemler()->Sorgula->Baslat();

        EXPECT_EQ(gonderilen("borcIslemleri_getBorcFromKuyruk"), 3);
        EXPECT_TRUE(Ilerlemeler.contains(u"1. Deneme"_s) && Ilerlemeler.contains(u"3. Deneme"_s))
            << Ilerlemeler.join(u", "_s).toStdString();
        EXPECT_FALSE(Ilerlemeler.contains(u"4. Deneme"_s));
        EXPECT_FALSE(Basliklar.contains(u"ZAMAN AŞIMI"_s));
        EXPECT_EQ(Gib.CikisTokenlari.size(), 1) << "logged out at the end";
        EXPECT_FALSE(ekran.fGib->fBaglandi);

        // the request asks for every debt: its criteria are sent empty
        const ordered_json jp = ilkJp("borcIslemleri_borcGetir");
        EXPECT_EQ(jp.value("vkn", ""), "11111111110");
        // The default x tells a missing key from an empty one: the key has to be present and empty
        // to pass.
        for (const char *ad : {"vergiKodu", "vd", "basAy", "basYil", "bitAy", "bitYil", "plaka", "fisNo"}) {
            EXPECT_EQ(jp.value(ad, "x"), "") << ad;
        }
        EXPECT_EQ(jp.value("tip", ""), "0");
        EXPECT_EQ(jp.value("sorguId", "").size(), 14u);
        // The id from the first answer must be carried into each poll. The answer spells it
        // kuyrukid, while the poll sends it as kuyrukId.
        EXPECT_EQ(ilkJp("borcIslemleri_getBorcFromKuyruk").value("kuyrukId", ""), "KYR-1");

        // sorted by office, tax type, end year and month
        TBellekTablosu *t = ekran.Borclar;
        // BEYOĞLU comes before KADIKÖY. The two KADIKÖY debts share the tax type and end year, so
        // the end month decides: 2019/01 precedes 2019/01-03. Kayit counts from 0.
        ASSERT_EQ(t->RecordCount(), 3);
        EXPECT_EQ(t->Kayit(0).at(TGib_Borc_Sorgulama::bVergiDairesi).toString(), u"BEYOĞLU"_s);
        EXPECT_EQ(t->Kayit(1).at(TGib_Borc_Sorgulama::bVergiDonemi).toString(), u"2019/01"_s);
        EXPECT_EQ(t->Kayit(2).at(TGib_Borc_Sorgulama::bVergiDonemi).toString(), u"2019/01-03"_s);
        EXPECT_EQ(t->Kayit(2).at(TGib_Borc_Sorgulama::bDosyaNo).toString(), u"T-1"_s);
        EXPECT_EQ(t->Kayit(1).at(TGib_Borc_Sorgulama::bDosyaNo).toString(), u"T-2 / K-2"_s);
        EXPECT_EQ(t->Kayit(2).at(TGib_Borc_Sorgulama::bVergiAsli).value<Currency>(), tutar("1234,5"));
        EXPECT_TRUE(t->Kayit(1).at(TGib_Borc_Sorgulama::bGecikmeZammi).isNull()) << "a zero amount leaves it empty";
        EXPECT_EQ(t->Kayit(2).at(TGib_Borc_Sorgulama::bVade).toDate(), QDate(2019, 4, 26));
        // fixed-point sums: 1244,75 + 0,1 + 0,2
        EXPECT_EQ(ekran.GenelToplam, tutar("1245,05"));
        // The sum of the vab amounts alone: 1234,5 + 0,1 + 0,2. In binary floating point 0.1 + 0.2
        // isn't exactly 0.3, which is why the sums are compared as Currency.
        EXPECT_EQ(ekran.ToplamVergiAsli, tutar("1234,8"));
        // The model's top level holds the groups, not the debts: three debts in two offices give
        // 2.
        EXPECT_EQ(ekran.cxGrid1->model()->rowCount(), 2) << "grouped by tax office";
    }
}

TEST_F(GibSorguEkranlari, DebtNeverReadyAsksAfterElevenPollsAndEveryTenAfter)
{
    struct Durum
    {
        QList<TMesajDugmesi> cevaplar;
        int yoklama;
    };
    // Hayır at the first question ends the query after 11 polls. After Evet the counter goes on
    // from 2, and polls 2 to 11 are ten more before the next question, hence 11 + 10 = 21.
    for (const Durum &d : {Durum{{dgHayir}, 11}, Durum{{dgEvet, dgHayir}, 21}}) {
        SCOPED_TRACE(d.yoklama);
        Gib.Gonderilenler.clear();
        Gib.CikisTokenlari.clear();
        Ilerlemeler.clear();
        // Ready only at the 1000th poll, far beyond what either case reaches, so the query can end
        // only through an answer to the question.
        kuyruk(1000, ordered_json::array());
        // A copy, because the replies are taken off the list one by one and the case itself is
        // const.
        QList<TMesajDugmesi> cevaplar = d.cevaplar;
        int soru = 0;
        MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            // Other messages are confirmed and not counted, so soru holds the time-out questions
            // alone.
            if (f.windowTitle() != u"ZAMAN AŞIMI")
                return dgTamam;
            ++soru;
            // With the replies used up the answer is Hayır. An unexpected extra question then ends
            // the query and shows in soru, where Evet could keep it polling.
            return cevaplar.isEmpty() ? dgHayir : cevaplar.takeFirst();
        });
        TGib_Borc_Sorgulama ekran;
        ekran.BeklemeSuresi = 0;
        ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
        EXPECT_EQ(gonderilen("borcIslemleri_getBorcFromKuyruk"), d.yoklama);
        EXPECT_EQ(soru, d.cevaplar.size());
        EXPECT_EQ(Gib.CikisTokenlari.size(), 1) << "Hayır stops and logs out";
        if (d.cevaplar.size() == 2) {
            // after Evet the count starts again at 2
            const qsizetype evet = Ilerlemeler.indexOf(u"11. Deneme"_s);
            ASSERT_GE(evet, 0);
            // value() gives an empty text past the end of the list, so a missing further poll
            // fails the comparison instead of reading out of bounds.
            EXPECT_EQ(Ilerlemeler.value(evet + 1), u"2. Deneme"_s);
        }
        EXPECT_TRUE(ekran.Borclar->IsEmpty());
    }
}

TEST_F(GibSorguEkranlari, DebtOfAFirmWithoutItsDataIsRefusedBeforeAnyRequest)
{
    // Each case leaves the firm's data incomplete in its own way and names the message to expect.
    // The debt and contract screens run one after the other and must refuse with the same text,
    // hence the message twice.
    for (const TEksikGibBilgisi &d : EksikGibBilgileri()) {
        SCOPED_TRACE(d.mesaj.toStdString());
        Mesajlar.clear();
        Basliklar.clear();
        Firma.Sifre.Maliye = {d.kullanici, d.parola, d.sifre};
        Firma.Genel.TCKimlikVergiNo = d.vkn;
        TGib_Borc_Sorgulama borcEkrani;
        borcEkrani.VelnaForm1->Islemler()->Sorgula->Baslat();
        TGib_Firma_Sorgulama firmaEkrani;
        firmaEkrani.VelnaForm1->Islemler()->Sorgula->Baslat();
        EXPECT_EQ(Mesajlar, (QStringList{d.mesaj, d.mesaj}));
        EXPECT_EQ(Basliklar.value(0), u"DİKKAT !"_s);
        // These counters aren't reset between the cases. They must stay at zero through the whole
        // loop: no login window, no login and no command.
        EXPECT_EQ(PencereSayisi, 0);
        EXPECT_EQ(Gib.GirisSayisi, 0);
        EXPECT_TRUE(Gib.Gonderilenler.isEmpty());
    }
}

TEST_F(GibSorguEkranlari, DebtThatCannotBeReadStillLogsOutAndRepaints)
{
    struct Durum
    {
        const char *ad;
        std::function<TTestYaniti()> yanit;
        QString mesaj;
    };
    // The three answers fail at different depths: the first isn't JSON at all, the second has a
    // period of the wrong length and the third an amount that isn't a number. In each the user
    // must see the specific message.
    const Durum durumlar[] = {
        {"a maintenance page",
         [] { return TTestYaniti::Metin(200, "<html><body>Bakım çalışması</body></html>", "text/html"); },
         GibBeklenmeyenYanitMesaji},
        {"a period that is no period",
         [] {
             return TGibTestSunucusu::Json(
                 {{"data",
                   {{"kuyruksonuc", "true"},
                    {"borc", ordered_json::array({borc("KADIKÖY", "0015", "2019", "1", "0", "1")})}}}});
         },
         u"'2019' geçerli bir vergi dönemi değil."_s},
        {"an amount that is no amount",
         [] {
             return TGibTestSunucusu::Json(
                 {{"data",
                   {{"kuyruksonuc", "true"},
                    {"borc", ordered_json::array({borc("KADIKÖY", "0015", "201901201901", "abc", "0", "1")})}}}});
         },
         u"'abc' geçerli bir tutar değil."_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Mesajlar.clear();
        Gib.CikisTokenlari.clear();
        // kuyruk installs both commands and the next insert replaces the poll. In the other order
        // kuyruk would overwrite the failing answer.
        kuyruk(1, {});
        // Capturing d by reference works because the query runs within this pass of the loop,
        // while the case is alive.
        Gib.Komutlar.insert("borcIslemleri_getBorcFromKuyruk",
                            [&d](const ordered_json &, const TTestIstegi &) { return d.yanit(); });
        TGib_Borc_Sorgulama ekran;
        ekran.BeklemeSuresi = 0;
        ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
        EXPECT_TRUE(Mesajlar.contains(d.mesaj)) << Mesajlar.join(u" | "_s).toStdString();
        EXPECT_EQ(Gib.CikisTokenlari.size(), 1);
        // A widget with updates switched off doesn't paint. A failure in the middle of loading
        // must therefore still switch them on again, or the grid would stay frozen.
        EXPECT_TRUE(ekran.cxGrid1->updatesEnabled());
        EXPECT_EQ(gonderilen("borcIslemleri_getBorcFromKuyruk"), 1) << "not asked again";
        // Cleared for the next case, whose poll count is again expected to be exactly 1.
        Gib.Gonderilenler.clear();
    }
}

// ---- POS ----

namespace {

// The total is in Turkish notation, with a point for thousands and a comma for decimals, unlike
// the debt amounts. The bank name is a std::string so that a test can build a long one.
ordered_json pos(const char *vkn, const std::string &banka, const char *uye, const char *toplam)
{
    return {{"pos_banka_vkn", vkn}, {"pos_banka_adi", banka}, {"pos_uye_isy", uye}, {"toplam", toplam}};
}

} // namespace

TEST_F(GibSorguEkranlari, PosMonthIsReplacedWholeOrLeftAsItWas)
{
    // A February row that the March queries must not touch. It is also what the stored-month check
    // at the end reads back.
    Calistir(u"INSERT INTO PEL_GIB_POS (YIL, FIRMA_KODU, AY, BANKA_ADI, TUTAR) VALUES (2019, 'G1', 2, 'ŞUBAT', 5)"_s);
    ordered_json tablo;
    // tablo is captured by reference, so assigning to it changes the next answer without
    // installing the command again.
    Gib.Komutlar.insert("posBilgileriIslemleri_posSonuc", [&tablo](const ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json({{"data", {{"toplam_genel", "0"}, {"posBilgileriTable", tablo}}}});
    });
    TGib_Pos_Sorgulama ekran;
    ekran.aDonem->setTarihAraligi({3, {}, {}});
    ASSERT_EQ(ekran.SeciliAy(), 3);
    // Reads March from the table itself, not from the screen. The column positions used below
    // follow this SELECT: 0 tax number, 1 bank name, 2 member number, 3 amount.
    const auto mart = [this] {
        return Satirlar(u"SELECT BANKA_VERGI_NO, BANKA_ADI, UYE_ISYERI_NO, TUTAR FROM PEL_GIB_POS WHERE FIRMA_KODU = "
                        u"'G1' AND YIL = 2019 AND AY = 3 ORDER BY ID"_s);
    };

    // The second row is too long on purpose: a name of 60 characters must be stored as 45, and a
    // tax number of 13 digits as its first 11, 22222222229.
    const std::string uzun(60, 'B');
    tablo = ordered_json::array(
        {pos("1111111111", "Birinci Banka", "U1", "1.234,56"), pos("2222222222999", uzun, "U2", "0,10")});
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    auto satirlar = mart();
    ASSERT_EQ(satirlar.size(), 2) << Mesajlar.join(u" | "_s).toStdString();
    // The raw value counts ten-thousandths: 1.234,56 is 1234.56 × 10000 = 12345600. A misread
    // thousands point would show here.
    EXPECT_EQ(satirlar[0][3].value<Currency>(), Currency::HamDegerden(12345600));
    EXPECT_EQ(satirlar[1][0].toString(), u"22222222229"_s);
    EXPECT_EQ(satirlar[1][1].toString().size(), 45);
    const ordered_json jp = ilkJp("posBilgileriIslemleri_posSonuc");
    EXPECT_EQ(jp.value("ay1", ""), "03");
    EXPECT_EQ(jp.value("yil1", ""), "2019");
    EXPECT_EQ(jp.value("vkn", ""), "11111111110");
    EXPECT_EQ(ekran.vbGibPos->RecordCount(), 2) << "the month is listed after the query";
    EXPECT_EQ(Gib.CikisTokenlari.size(), 1);

    // the second answer replaces March
    tablo = ordered_json::array({pos("3333333333", "Üçüncü Banka", "U3", "7,5")});
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    satirlar = mart();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][1].toString(), u"Üçüncü Banka"_s);

    // a bad amount in the second row: March stays as it was, the fault is named
    Mesajlar.clear();
    // The first row is valid on purpose. If the old month were deleted or rows were written before
    // the whole answer had been read, March would now hold Dördüncü or nothing.
    tablo =
        ordered_json::array({pos("4444444444", "Dördüncü", "U4", "1,00"), pos("5555555555", "Beşinci", "U5", "abc")});
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    satirlar = mart();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][1].toString(), u"Üçüncü Banka"_s);
    // The message counts rows from 1, so the user can find the faulty one in the list.
    EXPECT_TRUE(Mesajlar.join(u" | "_s).contains(u"2. satırı okunamadı"_s)) << Mesajlar.join(u" | "_s).toStdString();
    // The list of logouts isn't cleared in this test: one for each of the three queries, the
    // failed one included.
    EXPECT_EQ(Gib.CikisTokenlari.size(), 3) << "logged out after the failure too";

    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_GIB_POS WHERE AY = 2"_s).toInt(), 1) << "February untouched";

    // Hazirla lists the stored month of the range without asking the tax office
    const int gonderilenler = int(Gib.Gonderilenler.size());
    // Moves the range to February, whose single row was written straight to the database. Finding
    // it with the request count unchanged shows that the list came from there.
    ekran.aDonem->setTarihAraligi({2, {}, {}});
    ekran.VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(ekran.vbGibPos->RecordCount(), 1);
    EXPECT_EQ(ekran.vbGibPos->Kayit(0).at(5).toString(), u"ŞUBAT"_s);
    EXPECT_EQ(Gib.Gonderilenler.size(), gonderilenler);
}

// ---- Contracts ----

namespace {

// A person is given through tckn with an empty vkn, a company the other way round. The
// accountant's number muhvkn equals the one set in Firma.Muhasebeci.
ordered_json sozlesme(const char *oid, const char *ad, const char *vkn, const char *tckn)
{
    return {{"oid", oid},          {"adisoyadunvan", ad},    {"mukvkn", vkn},
            {"muktckn", tckn},     {"soztarih", "20190102"}, {"sozno", "S-1"},
            {"sozlesmetipi", "1"}, {"muhvkn", "9876543210"}};
}

} // namespace

// Adds the two contract commands, the list and the details of one contract, to the fixture. Both
// handlers read their data when the request arrives, so a test can fill Liste after SetUp and
// before Sorgula.
class GibFirmaOlusturma : public GibSorguEkranlari
{
protected:
    void SetUp() override
    {
        GibSorguEkranlari::SetUp();
        Gib.Komutlar.insert("EBynYetkiIslemleri_sozlesmeListele", [this](const ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json(
                {{"data", {{"toplamsozlesmesayisi", std::to_string(Liste.size())}, {"sozlesme", Liste}}}});
        });
        Gib.Komutlar.insert("EBynYetkiIslemleri_sozlesmeBilgileri", [](const ordered_json &jp, const TTestIstegi &) {
            // The name depends on the contract id: O1 gets the person and any other id the
            // company. Address, birth date and tax office code are the same for each contract.
            const std::string oid = jp.value("oidSozlesme", "");
            return TGibTestSunucusu::Json({{"data",
                                            {{"mukadsoyadunvan", oid == "O1" ? "Ali Rıza Kaya" : "Örnek Ticaret Ltd."},
                                             {"mukadres", "Caferağa Mah. Moda Cad. No:12 D:3 34710 Kadıköy/İstanbul"},
                                             {"mukdogumtarihi", "19800515"},
                                             {"mukdogumyeri", "İzmir"},
                                             {"mukeposta", "ali@ornek.tr"},
                                             {"mukgsmno", "05321234567"},
                                             {"mukvdkodu", "34250"}}}});
        });
    }
    // Starts as an empty array, not as null, so a test that leaves it alone gets a valid answer
    // with zero contracts.
    ordered_json Liste = ordered_json::array();

    QVariant alan(const char *alan, const char *kod)
    {
        return Tek(u"SELECT %1 FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = '%2' AND YIL = 2019"_s.arg(
            QLatin1StringView(alan), QLatin1StringView(kod)));
    }
    // Adds the firm's rows in both tables: 2 means the list row and the one yearly record, 0 means
    // neither, and 1 a firm left half made. RDB$DATABASE is Firebird's table with a single row,
    // used to select an expression.
    int firmaSatirlari(const char *kod)
    {
        return Tek(u"SELECT (SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '%1') + (SELECT COUNT(*) FROM "
                   u"PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = '%1') FROM RDB$DATABASE"_s.arg(QLatin1StringView(kod)))
            .toInt();
    }
};

TEST_F(GibFirmaOlusturma, ContractsBecomeFirmsOfTheirBookKind)
{
    Liste = ordered_json::array(
        {sozlesme("O1", "Ali Rıza Kaya", "", "12345678901"), sozlesme("O2", "Örnek Ticaret Ltd.", "1234567890", "")});
    TGib_Firma_Sorgulama ekran;
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    ASSERT_EQ(ekran.Sozlesmeler->RecordCount(), 2) << Mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(Gib.CikisTokenlari.size(), 1);
    const ordered_json detay = ilkJp("EBynYetkiIslemleri_sozlesmeBilgileri");
    EXPECT_EQ(detay.value("oidSozlesme", ""), "O1");
    EXPECT_EQ(detay.value("VERGINO", ""), "9876543210");
    EXPECT_EQ(ilkJp("EBynYetkiIslemleri_sozlesmeListele").value("mukellefListe", ""), "0");
    const auto hucre = [&ekran](int k, int s) { return ekran.Sozlesmeler->Kayit(k).at(s); };
    // Codes are proposed in list order, as three digits from 001. The existing firm G1 doesn't
    // shift them.
    EXPECT_EQ(hucre(0, TGib_Firma_Sorgulama::sFirmaKodu).toString(), u"001"_s);
    EXPECT_EQ(hucre(1, TGib_Firma_Sorgulama::sFirmaKodu).toString(), u"002"_s);
    // The person gets 1 and the company 2. After creation, kind 1 goes with MODUL_ISLETME and the
    // value 16, kind 2 with MODUL_MUHASEBE and the value 8.
    EXPECT_EQ(hucre(0, TGib_Firma_Sorgulama::sDefterTuru).toInt(), 1);
    EXPECT_EQ(hucre(1, TGib_Firma_Sorgulama::sDefterTuru).toInt(), 2);
    EXPECT_EQ(hucre(0, TGib_Firma_Sorgulama::sSozlesmeTarihi).toDate(), QDate(2019, 1, 2));

    // Hayır creates nothing
    MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
        Mesajlar << f.Metin->text();
        return f.windowTitle() == u"OTOMATİK FİRMA TANIMI OLUŞTURMA" ? dgHayir : dgTamam;
    });
    ekran.TumunuIsaretle();
    ekran.Islem_FirmalariOlustur->Baslat();
    EXPECT_EQ(firmaSatirlari("001") + firmaSatirlari("002"), 0);

    MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
        Mesajlar << f.Metin->text();
        Ayrintilar << f.MesajKutusu->toPlainText();
        return f.windowTitle() == u"OTOMATİK FİRMA TANIMI OLUŞTURMA" ? dgEvet : dgTamam;
    });
    // The rows aren't marked again: the marks set before the refusal must still be there, or
    // nothing would be created now.
    ekran.Islem_FirmalariOlustur->Baslat();
    EXPECT_TRUE(ekran.OlusturmaHatalari.isEmpty()) << ekran.OlusturmaHatalari.join(u" | "_s).toStdString();
    EXPECT_EQ(alan("BEYANNAME_MUKELLEFIYETLER", "001").toInt(), 16);
    EXPECT_EQ(alan("HUKUKI_YAPISI", "001").toString(), u"GERÇEK KİŞİ"_s);
    EXPECT_EQ(alan("KIMLIK_TC_KIMLIK_NO", "001").toString(), u"12345678901"_s);
    EXPECT_EQ(alan("KIMLIK_DOGUM_TARIHI", "001").toDate(), QDate(1980, 5, 15));
    // The full name is split at its last space: Ali Rıza Kaya gives the first names Ali Rıza and
    // the surname Kaya.
    EXPECT_EQ(alan("ADI", "001").toString(), u"Ali Rıza"_s);
    EXPECT_EQ(alan("SOYADI", "001").toString(), u"Kaya"_s);
    // The province is taken from the end of the one-line address, after the slash in
    // Kadıköy/İstanbul.
    EXPECT_EQ(alan("IS_IL", "001").toString(), u"İstanbul"_s);
    EXPECT_EQ(alan("SMMM_SOZLESME_TARIHI", "001").toDate(), QDate(2019, 1, 2));
    EXPECT_EQ(alan("BEYANNAME_MUKELLEFIYETLER", "002").toInt(), 8);
    EXPECT_EQ(alan("HUKUKI_YAPISI", "002").toString(), u"LİMİTED"_s);
    EXPECT_EQ(alan("VERGI_KIMLIK_NO", "002").toString(), u"1234567890"_s);
    // The same detail date, 19800515, is a birth date for the person but goes into the start of
    // business for the company.
    EXPECT_EQ(alan("ISE_BASLAMA_TARIHI", "002").toDate(), QDate(1980, 5, 15));
    EXPECT_EQ(Tek(u"SELECT CAST(MODUL_ISLETME AS INTEGER) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '001'"_s).toInt(),
              1);
    EXPECT_EQ(Tek(u"SELECT CAST(MODUL_MUHASEBE AS INTEGER) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '002'"_s).toInt(),
              1);

    // again: both are there now, so neither is made twice
    ekran.Islem_FirmalariOlustur->Baslat();
    EXPECT_EQ(ekran.OlusturmaHatalari, (QStringList{u"001 : Aynı firma kodu mevcut olduğundan oluşturulamadı."_s,
                                                    u"002 : Aynı firma kodu mevcut olduğundan oluşturulamadı."_s}));
    EXPECT_TRUE(Mesajlar.contains(u"Firma oluşturma işlemi sırasında aşağıdaki hatalar oluşmuştur."_s));
    // Still one row in each table, so the refused second run added nothing.
    EXPECT_EQ(firmaSatirlari("001"), 2);
}

TEST_F(GibFirmaOlusturma, ASharedCodeOrAFailingInsertLeavesThatFirmOut)
{
    Liste = ordered_json::array({sozlesme("O1", "Ali Rıza Kaya", "", "12345678901"),
                                 sozlesme("O2", "Örnek Ticaret Ltd.", "1234567890", ""),
                                 sozlesme("O3", "Üçüncü Ltd.", "5555555555", "")});
    TGib_Firma_Sorgulama ekran;
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    ASSERT_EQ(ekran.Sozlesmeler->RecordCount(), 3);
    // the second row takes the first one's code; the third's record is refused by the database
    ekran.Sozlesmeler->SetRecNo(2);
    ekran.Sozlesmeler->Edit();
    ekran.Sozlesmeler->SetValue(TGib_Firma_Sorgulama::sFirmaKodu, u"001"_s);
    ekran.Sozlesmeler->Post();
    // The constraint sits on the record table alone. The list table still accepts 003, so its row
    // vanishes only if both inserts share one transaction.
    Calistir(u"ALTER TABLE PEL_FIRMA_BILGILERI ADD CONSTRAINT CK_TEST_FIRMA CHECK (FIRMA_KODU IS DISTINCT FROM "
             u"'003')"_s);
    MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
        Mesajlar << f.Metin->text();
        return f.windowTitle() == u"OTOMATİK FİRMA TANIMI OLUŞTURMA" ? dgEvet : dgTamam;
    });
    ekran.TumunuIsaretle();
    ekran.Islem_FirmalariOlustur->Baslat();
    // Failures are listed in row order, and one doesn't stop the run: the third row is still tried
    // after the second was refused.
    ASSERT_EQ(ekran.OlusturmaHatalari.size(), 2) << ekran.OlusturmaHatalari.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran.OlusturmaHatalari[0], u"001 : Aynı firma kodu mevcut olduğundan oluşturulamadı."_s);
    EXPECT_TRUE(ekran.OlusturmaHatalari[1].startsWith(u"003 : "_s));
    EXPECT_EQ(firmaSatirlari("001"), 2);
    EXPECT_EQ(firmaSatirlari("003"), 0) << "the list row went with the refused record";
    // The first contract has no tax number, so the field is empty. The second one's 1234567890
    // here would mean that it had overwritten the firm.
    EXPECT_EQ(alan("VERGI_KIMLIK_NO", "001").toString(), QString()) << "the first row's firm, not the second's";

    // unchecked rows are not looked at
    Calistir(u"ALTER TABLE PEL_FIRMA_BILGILERI DROP CONSTRAINT CK_TEST_FIRMA"_s);
    // With the constraint dropped, 003 could now be created, so its absence is due to the removed
    // marks. The empty error list also shows that each run starts a new one.
    ekran.TumIsaretleriKaldir();
    ekran.Islem_FirmalariOlustur->Baslat();
    EXPECT_TRUE(ekran.OlusturmaHatalari.isEmpty());
    EXPECT_EQ(firmaSatirlari("003"), 0);
}

// The firm, its record, its fixed-asset groups and its document kinds are one transaction, written by the shell's
// own functions as the shell's hook writes them: a failure of the last document kind leaves none of them; once it
// is gone they all land.
TEST_F(GibFirmaOlusturma, FailingDefaultRowsTakeTheFirmBack)
{
    Liste = ordered_json::array({sozlesme("O1", "Ali Rıza Kaya", "", "12345678901")});
    const QString gruplar = Klasor() + u"/SabitKiymetGruplari.xml"_s;
    {
        // The inner block closes the file, and so flushes it, before the hook reads it.
        QFile f(gruplar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><PEL_SABIT_KIYMET_GRUPLARI><kayitlar>"
                "<kayit><SABIT_KIYMET_GRUP_KODU>01</SABIT_KIYMET_GRUP_KODU><SABIT_KIYMET_GRUP_ADI>Binalar"
                "</SABIT_KIYMET_GRUP_ADI></kayit><kayit><SABIT_KIYMET_GRUP_KODU>02</SABIT_KIYMET_GRUP_KODU>"
                "<SABIT_KIYMET_GRUP_ADI>Taşıtlar</SABIT_KIYMET_GRUP_ADI></kayit></kayitlar>"
                "</PEL_SABIT_KIYMET_GRUPLARI>");
    }
    // The hook gets the transaction in which the firm is being created and must write through it,
    // as rows written in another one would survive the rollback. The path is captured by value
    // because the hook is global.
    GibServisleri().YeniFirmaVarsayilanKayitlariKancasi = [gruplar](TVeritabani &vt, TTransaction &t,
                                                                    const QString &kod, int yil) {
        XmlKayitlariniAktar(vt, t, gruplar, kod, yil, false);
        BelgeTurleriniOlustur(vt, t, kod, yil, 0);
    };
    Calistir(u"CREATE EXCEPTION E_TEST_TUR 'son belge türü yazılamadı'"_s);
    // Fires at document kind 34, after the earlier kinds and both asset groups have been written.
    // The failure comes as late as possible, with the most to take back.
    Calistir(u"CREATE TRIGGER T_TEST_TUR FOR PEL_MUH_BELGE_TURLERI BEFORE INSERT AS BEGIN IF (NEW.BELGE_KODU = 34) "
             u"THEN EXCEPTION E_TEST_TUR; END"_s);
    const auto say = [this](const QString &tablo) {
        return Tek(u"SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = '001'"_s.arg(tablo)).toInt();
    };
    TGib_Firma_Sorgulama ekran;
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
        Mesajlar << f.Metin->text();
        return f.windowTitle() == u"OTOMATİK FİRMA TANIMI OLUŞTURMA" ? dgEvet : dgTamam;
    });
    ekran.TumunuIsaretle();
    ekran.Islem_FirmalariOlustur->Baslat();
    ASSERT_EQ(ekran.OlusturmaHatalari.size(), 1);
    EXPECT_TRUE(ekran.OlusturmaHatalari[0].startsWith(u"001 : "_s));
    // The database's own exception text must reach the user, not just the fact that the firm
    // failed.
    EXPECT_TRUE(ekran.OlusturmaHatalari[0].contains(u"son belge türü yazılamadı"_s))
        << ekran.OlusturmaHatalari[0].toStdString();
    for (const QString &tablo :
         {u"GNL_FIRMA_LISTESI"_s, u"PEL_FIRMA_BILGILERI"_s, u"PEL_SABIT_KIYMET_GRUPLARI"_s, u"PEL_MUH_BELGE_TURLERI"_s})
        EXPECT_EQ(say(tablo), 0) << tablo.toStdString();

    Calistir(u"DROP TRIGGER T_TEST_TUR"_s);
    // The same screen is used again without a new query, so the failed attempt must leave it able
    // to create the firm.
    ekran.TumunuIsaretle();
    ekran.Islem_FirmalariOlustur->Baslat();
    // Reset because the hook is global: firms created by later tests would otherwise try to read
    // this test's file.
    GibServisleri().YeniFirmaVarsayilanKayitlariKancasi = nullptr;
    EXPECT_TRUE(ekran.OlusturmaHatalari.isEmpty()) << ekran.OlusturmaHatalari.join(u" | "_s).toStdString();
    EXPECT_EQ(firmaSatirlari("001"), 2);
    // Two groups come from the file and 34 document kinds from the shell's function. Exact counts
    // also rule out leftovers of the failed run, which would add to them.
    EXPECT_EQ(say(u"PEL_SABIT_KIYMET_GRUPLARI"_s), 2);
    EXPECT_EQ(say(u"PEL_MUH_BELGE_TURLERI"_s), 34);
}

// Liste keeps its empty array. The list is asked for once, no detail request follows, and the
// session is still closed although there was nothing to do.
TEST_F(GibFirmaOlusturma, AnEmptyContractListFetchesNoDetails)
{
    TGib_Firma_Sorgulama ekran;
    ekran.VelnaForm1->Islemler()->Sorgula->Baslat();
    EXPECT_EQ(ekran.Sozlesmeler->RecordCount(), 0);
    EXPECT_EQ(gonderilen("EBynYetkiIslemleri_sozlesmeListele"), 1);
    EXPECT_EQ(gonderilen("EBynYetkiIslemleri_sozlesmeBilgileri"), 0);
    EXPECT_EQ(Gib.CikisTokenlari.size(), 1);
}
