// The ledger's document kinds, products and record search read and written through their engines over the real
// schema, without the program and without widgets: what a save refuses and leaves, what a delete refuses while
// voucher lines carry the row, and the lines the search finds.
#include "common/Currency.h"
#include "database/FbVeritabani.h"
#include "ledger/BelgeTurleriMotoru.h"
#include "ledger/CariKayitlardaAraMotoru.h"
#include "ledger/UrunTanimlariMotoru.h"
#include "tests/support/TestVeritabani.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the saving, reading and deleting of document kinds and products, and the record search,
// against a test database, and judges each call by its result, its message and the rows left
// behind. The list helpers read rows back through the engines and flatten them into texts joined
// by bars, so one comparison covers content, order and count. Voucher lines are put in by plain
// SQL, since here they serve as what a delete or a search has to meet. The tests work on firm M1
// in 2024; another firm or year appears just to show that its rows stay apart.
class TanimlarMotoru : public TamVeritabaniTesti
{
protected:
    // Sets the code and the name alone. The other fields stay as TBelgeTuru starts them and come
    // back from the table as 21, 0 and two empty texts.
    static TBelgeTuru tur(int kod, const QString &ad)
    {
        TBelgeTuru b;
        b.Kod = kod;
        b.Ad = ad;
        return b;
    }

    // Empty DBS kinds leave nothing between the bars, so a plain kind ends in two of them, as in
    // "250|Serbest Makbuz|21|0||".
    static QStringList turler(const QString &firma = u"M1"_s)
    {
        QStringList l;
        for (const TBelgeTuru &b : BelgeTurleriniOku(firma, 2024))
            l << u"%1|%2|%3|%4|%5|%6"_s.arg(b.Kod)
                     .arg(b.Ad)
                     .arg(b.Tur)
                     .arg(b.KdvBelgeTuru)
                     .arg(b.DbsGiderBelgeTuru, b.DbsGelirBelgeTuru);
        return l;
    }

    // The amount is written in its raw units, 10000 to one whole, so 1234.56 reads 12345600.
    static QStringList urunler()
    {
        QStringList l;
        UrunTanimlariniOku(u"M1"_s, 2024, [&](const TUrunTanimi &u) {
            l << u"%1|%2|%3|%4|%5"_s.arg(u.Kod, u.Ad).arg(u.Birim).arg(u.Miktar).arg(u.Tutar.Ham());
        });
        return l;
    }

    // Adds one voucher line of M1 in 2024. The number also fills the journal number, the day and
    // the text "SATIR n", so it must stay between 1 and 9: the date puts a zero before it. The
    // values go into the SQL as they are, so a text needs quotes of its own ('U-01') while a
    // number does not (100). The extra column and its value must be given together, or the column
    // and value counts differ and the insert fails.
    void fisSatiri(int fisNo, const QString &hesap, const QString &borc, const QString &alacak,
                   const QString &ekAlan = QString(), const QString &ekDeger = QString())
    {
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                 "ACIKLAMA%1) VALUES (2024, 'M1', %2, %2, '2024-03-0%2', '%3', %4, %5, 'SATIR %2'%6)"_s
                     .arg(ekAlan.isEmpty() ? QString() : u", "_s + ekAlan)
                     .arg(fisNo)
                     .arg(hesap, borc, alacak, ekDeger.isEmpty() ? QString() : u", "_s + ekDeger));
    }
};

TEST_F(TanimlarMotoru, ADocumentKindIsSavedOnceByCodeAndByName)
{
    QString hata;
    TBelgeTuruAlani alan = btaYok;
    // With no kind saved for the firm and year, the first code offered is 100.
    EXPECT_EQ(YeniBelgeTuruKodu(u"M1"_s, 2024), 100);
    TBelgeTuru ilk = tur(100, u"TAŞIMA İRSALİYESİ"_s);
    ilk.Tur = 7;
    ilk.KdvBelgeTuru = 3;
    ilk.DbsGiderBelgeTuru = u"G1"_s;
    ASSERT_TRUE(BelgeTuruKaydet(u"M1"_s, 2024, ilk, true, hata, alan)) << hata.toStdString();
    ASSERT_TRUE(BelgeTuruKaydet(u"M1"_s, 2024, tur(250, u"Serbest Makbuz"_s), true, hata, alan));
    const QStringList kayitli = {u"100|TAŞIMA İRSALİYESİ|7|3|G1|"_s, u"250|Serbest Makbuz|21|0||"_s};
    ASSERT_EQ(turler(), kayitli);
    // the empty DBS kinds are stored as null, not as blanks
    EXPECT_TRUE(Tek(u"SELECT DBS_GELIR_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE BELGE_KODU=100"_s).isNull());
    // The offer follows the highest code, not the first gap: with 100 and 250 taken it is 251, not
    // 101.
    EXPECT_EQ(YeniBelgeTuruKodu(u"M1"_s, 2024), 251);

    // One refused save: the kind, whether it is sent as new, and the field and message the refusal
    // must give.
    struct TDurum
    {
        const char *ad;
        TBelgeTuru tur;
        bool yeni;
        TBelgeTuruAlani alan;
        QString hata;
    };
    const QList<TDurum> reddedilen = {
        {"a taken code", tur(100, u"Başka"_s), true, btaKod, u"100 kodlu belge türü zaten tanımlı."_s},
        {"another kind's name, case aside", tur(101, u"serbest makbuz"_s), true, btaAd,
         u"\"serbest makbuz\" adlı başka bir belge türü zaten tanımlı."_s},
        {"the name of another kind on an edit", tur(100, u"SERBEST MAKBUZ"_s), false, btaAd,
         u"\"SERBEST MAKBUZ\" adlı başka bir belge türü zaten tanımlı."_s},
        {"an edit of a code gone", tur(300, u"Yok"_s), false, btaYok,
         u"300 kodlu belge türü bulunamadı; başka bir kullanıcı silmiş olabilir."_s},
    };
    for (const TDurum &d : reddedilen) {
        SCOPED_TRACE(d.ad);
        // The message and the field carry over from the previous case, so each refusal has to set
        // both. The last case shows it: it expects btaYok right after a case that left btaAd.
        EXPECT_FALSE(BelgeTuruKaydet(u"M1"_s, 2024, d.tur, d.yeni, hata, alan));
        EXPECT_EQ(hata, d.hata);
        EXPECT_EQ(alan, d.alan);
        EXPECT_EQ(turler(), kayitli);
    }

    // an edit keeps its own name, and another firm's year holds codes of its own
    TBelgeTuru duzeltme = tur(250, u"SERBEST MESLEK MAKBUZU"_s);
    ASSERT_TRUE(BelgeTuruKaydet(u"M1"_s, 2024, duzeltme, false, hata, alan)) << hata.toStdString();
    // M1 already holds this code and this name; the save passes because both are checked within
    // one firm and year.
    ASSERT_TRUE(BelgeTuruKaydet(u"M2"_s, 2024, tur(100, u"TAŞIMA İRSALİYESİ"_s), true, hata, alan));
    EXPECT_EQ(turler(), (QStringList{kayitli.at(0), u"250|SERBEST MESLEK MAKBUZU|21|0||"_s}));
    EXPECT_EQ(turler(u"M2"_s), QStringList{u"100|TAŞIMA İRSALİYESİ|21|0||"_s});
}

TEST_F(TanimlarMotoru, ADocumentKindCarriedByVoucherLinesStays)
{
    QString hata;
    TBelgeTuruAlani alan = btaYok;
    ASSERT_TRUE(BelgeTuruKaydet(u"M1"_s, 2024, tur(100, u"İRSALİYE"_s), true, hata, alan));
    ASSERT_TRUE(BelgeTuruKaydet(u"M1"_s, 2024, tur(101, u"DEKONT"_s), true, hata, alan));
    // Both lines of voucher 1 carry kind 100, and the refusal below counts 2: it counts lines, not
    // vouchers.
    fisSatiri(1, u"100 01"_s, u"10"_s, u"0"_s, u"BELGE_TURU"_s, u"100"_s);
    fisSatiri(1, u"120 01"_s, u"0"_s, u"10"_s, u"BELGE_TURU"_s, u"100"_s);

    EXPECT_FALSE(BelgeTurunuSil(u"M1"_s, 2024, 100, hata));
    EXPECT_EQ(hata, u"100 kodlu belge türü 2 fiş satırında kullanıldığından silinemez. Önce bu satırların belge "
                    "türünü değiştiriniz."_s);
    // No line carries 101, so its delete goes through although 100 is in use beside it.
    EXPECT_TRUE(BelgeTurunuSil(u"M1"_s, 2024, 101, hata)) << hata.toStdString();
    EXPECT_EQ(turler(), QStringList{u"100|İRSALİYE|21|0||"_s});
}

TEST_F(TanimlarMotoru, AVoucherLineTakesTheFirmsKindOverTheSharedOneOfItsCode)
{
    // Kinds put in without firm and year are the shared ones. Code 1 also gets a row of the firm
    // below, code 2 does not.
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (BELGE_KODU, BELGE_ADI) VALUES (1, 'Fatura')"_s);
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (BELGE_KODU, BELGE_ADI) VALUES (2, 'Çek')"_s);
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_ADI) VALUES "
             "('M1', 2024, 1, 'E-FATURA')"_s);
    // another firm's and another year's kinds stay out
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_ADI) VALUES "
             "('M2', 2024, 3, 'SENET')"_s);
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_ADI) VALUES "
             "('M1', 2023, 4, 'MAKBUZ')"_s);
    // Code 1 takes the firm's name, code 2 falls back to the shared one, and codes 3 and 4 are
    // missing. The map is keyed by code, so the order of the query's rows plays no part.
    const QMap<int, QString> beklenen = {{1, u"E-FATURA"_s}, {2, u"Çek"_s}};
    EXPECT_EQ(FisBelgeTurleri(u"M1"_s, 2024), beklenen);
}

TEST_F(TanimlarMotoru, AProductIsSavedOnceAndStaysWhileVouchersCarryIt)
{
    QString hata;
    // Tells a refusal caused by the code from other refusals: true for a code already taken, false
    // for an edit whose product is gone.
    bool kodHatasi = false;
    TUrunTanimi u;
    u.Kod = u"U-01"_s;
    u.Ad = u"Çelik Profil"_s;
    u.Birim = 3;
    u.Miktar = 12.5;
    u.Tutar = Currency::Ondalikli(1234.56);
    u.GumrukOlcu = u"KGM"_s;
    ASSERT_TRUE(UrunTanimiKaydet(u"M1"_s, 2024, u, true, hata, kodHatasi)) << hata.toStdString();
    TUrunTanimi ikinci;
    ikinci.Kod = u"U-02"_s;
    ikinci.Ad = u"Vida"_s;
    ASSERT_TRUE(UrunTanimiKaydet(u"M1"_s, 2024, ikinci, true, hata, kodHatasi));
    const QStringList kayitli = {u"U-01|Çelik Profil|3|12.5|12345600"_s, u"U-02|Vida|0|0|0"_s};
    ASSERT_EQ(urunler(), kayitli);
    TUrunTanimi okunan;
    ASSERT_TRUE(UrunTanimiOku(u"M1"_s, 2024, u"U-01"_s, okunan));
    EXPECT_EQ(okunan.Tutar, u.Tutar);
    // The customs unit is not part of the flattened list, so it is checked on the single product
    // read back.
    EXPECT_EQ(okunan.GumrukOlcu, u"KGM"_s);
    EXPECT_FALSE(UrunTanimiOku(u"M1"_s, 2024, u"U-09"_s, okunan));

    EXPECT_FALSE(UrunTanimiKaydet(u"M1"_s, 2024, ikinci, true, hata, kodHatasi));
    EXPECT_EQ(hata, u"U-02 kodlu ürün zaten tanımlı."_s);
    EXPECT_TRUE(kodHatasi);
    TUrunTanimi yok;
    yok.Kod = u"U-09"_s;
    yok.Ad = u"Yok"_s;
    EXPECT_FALSE(UrunTanimiKaydet(u"M1"_s, 2024, yok, false, hata, kodHatasi));
    EXPECT_EQ(hata, u"U-09 kodlu ürün bulunamadı; başka bir kullanıcı silmiş olabilir."_s);
    // The refusal before this one left the flag true, so the engine must clear it here.
    EXPECT_FALSE(kodHatasi);
    EXPECT_EQ(urunler(), kayitli);

    fisSatiri(1, u"153 01"_s, u"10"_s, u"0"_s, u"URUN_KODU"_s, u"'U-01'"_s);
    EXPECT_FALSE(UrunTaniminiSil(u"M1"_s, 2024, u"U-01"_s, hata));
    EXPECT_EQ(hata, u"U-01 kodlu ürün fişlerde kullanıldığından silinemez."_s);
    EXPECT_TRUE(UrunTaniminiSil(u"M1"_s, 2024, u"U-02"_s, hata)) << hata.toStdString();
    EXPECT_EQ(urunler(), QStringList{kayitli.at(0)});
}

TEST_F(TanimlarMotoru, TheSearchFindsLinesByTheRoundedAmountAndByText)
{
    // Voucher 1 has 12.35 on both sides and a document number on its first line; voucher 2 has 40
    // on both sides and a document description on its first line.
    fisSatiri(1, u"100 01"_s, u"12.35"_s, u"0"_s, u"BELGE_NO"_s, u"'A-77'"_s);
    fisSatiri(1, u"600 01"_s, u"0"_s, u"12.35"_s);
    fisSatiri(2, u"770 01"_s, u"40"_s, u"0"_s, u"BELGE_ACIKLAMA"_s, u"'KIRA BEDELİ'"_s);
    fisSatiri(2, u"100 01"_s, u"0"_s, u"40"_s);

    // One search: a missing amount or an empty text leaves that condition out, and the lines found
    // are expected in order.
    struct TDurum
    {
        const char *ad;
        std::optional<Currency> tutar;
        QString metin;
        QStringList bulunan;
    };
    // Amount and text must both hold. The amount 40 fits both lines of voucher 2 and "770" narrows
    // them to one; with "A-77", which is on voucher 1, nothing is left. A part of the text is
    // enough: "BEDEL" finds "KIRA BEDELİ".
    const QList<TDurum> durumlar = {
        // typed past the year's decimals, the amount is rounded as it was stored
        {"amount on either side",
         Currency::Ondalikli(12.345),
         QString(),
         {u"1|100 01|SATIR 1"_s, u"1|600 01|SATIR 1"_s}},
        {"amount and account", Currency::Ondalikli(40), u"770"_s, {u"2|770 01|KIRA BEDELİ"_s}},
        {"the document number", std::nullopt, u"A-77"_s, {u"1|100 01|SATIR 1"_s}},
        {"the document's description over the line's", std::nullopt, u"BEDEL"_s, {u"2|770 01|KIRA BEDELİ"_s}},
        {"nothing of both", Currency::Ondalikli(40), u"A-77"_s, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList l;
        // The voucher number comes in raw units too, so 20000 divided by 10000 gives voucher 2.
        for (const TBulunanKayit &k : KayitlardaAraSatirlari(u"M1"_s, 2024, d.tutar, d.metin))
            l << u"%1|%2|%3"_s.arg(k.FisNo.Ham() / 10000).arg(k.HesapKodu, k.Aciklama);
        EXPECT_EQ(l, d.bulunan);
    }
}

} // namespace
