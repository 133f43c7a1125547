// The single-entry book as the ledger-declaration service sees it, without the program: the service's codes of a
// line from a table of source rows, the documents its lines make, and the source rows read from a firm year on
// the real schema.
#include "database/FbVeritabani.h"
#include "opbook/DefterBeyanBelgeleri.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Raw Currency units are ten-thousandths, so the double is scaled by 10000.
Currency tl(double d)
{
    // The cast drops the fraction, so half a unit is added away from zero first. 12.4999 may scale
    // to a hair under 124999 and still gives 124999; -12.5 becomes -125000.5 and is cut to
    // -125000.
    return Currency::HamDegerden(qint64(d * 10000 + (d < 0 ? -0.5 : 0.5)));
}

// A missing key and an empty value both read as an empty string here, so tests that need a member
// to be absent check contains() as well.
QString m(const QVariantMap &s, const char *alan)
{
    return s.value(QString::fromLatin1(alan)).toString();
}

// A minimal income line: side 1, account kind 2, amount 100. Callers override the fields their
// case is about; the rate stays empty unless given.
TDBSKaynakSatiri gelir(const char *kdvTuru, const char *oran = "")
{
    TDBSKaynakSatiri k;
    k.FisTuru = 1;
    k.FisNo = tl(1);
    k.HesapTuru = 2;
    k.KdvTurKodu = QString::fromLatin1(kdvTuru);
    k.KdvTevkifatOrani = QString::fromLatin1(oran);
    k.Tutar = tl(100);
    return k;
}

} // namespace

TEST(DBSKodlari, WithholdingCodesAndRates)
{
    const struct
    {
        // From 601 to 623 the service code is the number less 600, and 624 falls just past the
        // end. 101 to 104 are covered by their ends, 24 and 27, with 105 outside; 150 stands
        // alone. "6010" must not match by its first three digits, and blanks around " 602 " are
        // ignored.
        const char *kod, *servis;
    } kodlar[] = {{"601", "1"}, {"609", "9"},  {"623", "23"}, {"624", ""},  {"101", "24"}, {"104", "27"},
                  {"105", ""},  {"150", "28"}, {"", ""},      {"6010", ""}, {" 602 ", "2"}};
    for (const auto &k : kodlar)
        EXPECT_EQ(DBSStopajKodu(QString::fromLatin1(k.kod)), QString::fromLatin1(k.servis)) << k.kod;

    const struct
    {
        double stopaj, tutar;
        // The expected rate is the withholding as a whole percentage of the amount, with a half
        // going upwards on both sides of zero: 12.5 gives 13 but -12.5 gives -12. 12.4999 must not
        // be rounded twice into 13, and a zero amount gives 0 instead of a division.
        int oran;
    } oranlar[] = {{12.5, 100, 13},   {12.4, 100, 12},   {12.4999, 100, 12}, {20, 100, 20}, {5, 0, 0},
                   {-12.5, 100, -12}, {12.5, -100, -12}, {1, 3, 33},         {2, 3, 67}};
    for (const auto &o : oranlar)
        EXPECT_EQ(DBSStopajOrani(tl(o.stopaj), tl(o.tutar)), o.oran) << o.stopaj << " / " << o.tutar;
}

// The income members a VAT kind gives: sale kind, return, and the code and rate of its group.
TEST(DBSKodlari, IncomeLineByVatKind)
{
    const struct
    {
        const char *kdvTuru, *oran;
        // Account kind 8 makes a line a return even without a VAT kind, while 504 makes it one
        // under kind 2 as well.
        int hesapTuru;
        // The account's sub-code picks the sale kind when there is no VAT kind: " 4 " is trimmed
        // and gives 10, and "3" gives 1. A VAT kind that is no number, such as "abc", falls back
        // to 1.
        const char *altKod, *satis;
        bool iade;
        const char *kodAlani, *kod, *oranAlani;
        // The fraction of the source row arrives as a percentage: 5/10 gives 50, 1/4 gives 25, and
        // an empty one gives 0.
        double oranDegeri;
    } durumlar[] = {
        {"504", "", 2, "", "3", true, "digerIslemlerKodu", "504", "digerIslemlerOrani", 0},
        {"601", "5/10", 2, "", "2", false, "digerIadeHakkiKodu", "1", "digerIadeHakkiOrani", 50},
        {"250", "1/4", 2, "", "4", false, "kismiIstisnaKodu", "250", "kismiIstisnaOrani", 25},
        {"301", "", 2, "", "5", false, "tamIstisnaKodu", "301", "tamIstisnaOrani", 0},
        {"", "", 8, "", "3", true, "", "", "", 0},
        {"504", "", 8, "", "3", true, "digerIslemlerKodu", "504", "digerIslemlerOrani", 0},
        {"10000", "", 2, "", "6", false, "", "", "", 0},
        {"", "", 2, " 4 ", "10", false, "", "", "", 0},
        {"", "", 2, "3", "1", false, "", "", "", 0},
        {"abc", "", 2, "", "1", false, "", "", "", 0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.kdvTuru) + " / " + std::to_string(d.hesapTuru));
        TDBSKaynakSatiri k = gelir(d.kdvTuru, d.oran);
        k.HesapTuru = d.hesapTuru;
        k.DbsAltKod = QString::fromLatin1(d.altKod);
        const QVariantMap s = DBSBelgeSatiriEkle(k);
        EXPECT_EQ(m(s, "satisTuruKodu"), QString::fromLatin1(d.satis));
        EXPECT_EQ(s.value(u"BELGE_IADE"_s).toBool(), d.iade);
        // An empty field name marks a case without a code group. The check is skipped then, and
        // the loop below requires all five code members to be absent.
        if (*d.kodAlani) {
            EXPECT_EQ(m(s, d.kodAlani), QString::fromLatin1(d.kod));
            EXPECT_DOUBLE_EQ(s.value(QString::fromLatin1(d.oranAlani)).toDouble(), d.oranDegeri);
        }
        // A line may carry the code of one group only, so each other member must be missing, not
        // just empty. No case expects kismiTevkifatKodu, so it is checked as absent every time.
        for (const char *a :
             {"digerIslemlerKodu", "digerIadeHakkiKodu", "kismiIstisnaKodu", "tamIstisnaKodu", "kismiTevkifatKodu"})
            if (qstrcmp(a, d.kodAlani) != 0) {
                EXPECT_FALSE(s.contains(QString::fromLatin1(a))) << a;
            }
    }
}

TEST(DBSKodlari, LineMembersAndCounterpartyNames)
{
    // One row serves all the cases below. The loop replaces only the tax number, the names and the
    // document kind; everything set here stays in force, also for the checks after the loop.
    TDBSKaynakSatiri k;
    k.FisTuru = 0;
    k.FisNo = tl(7);
    k.Tutar = tl(100);
    k.Miktar = 0;
    k.Stopaj = tl(12.5);
    k.EvrakNo = u"ABC 123"_s;
    k.VergiDairesiKodu = u"0"_s;
    k.Aciklama = u"  Ali Rıza Kaya  "_s;
    k.DbsKod = u" 1 "_s;
    k.DbsAltKod = u" 2 "_s;
    k.AlisTuru = u"1"_s;
    k.HesapTuru = 6;
    const struct
    {
        const char *ad;
        const char *vergiNo, *adi, *soyadi, *unvani;
        const char *belgeTuru;
        // A single text is split at its last word: "Ali Rıza Kaya" gives "Ali Rıza" and "Kaya".
        // With a valid number the title is used when the surname is missing, even though a first
        // name is there; the description is not used at all.
        const char *beklenenAd, *beklenenSoyad;
        bool nihai;
    } durumlar[] = {
        {"no number, kind 1 takes the description", "", "", "", "", "1", "Ali Rıza", "Kaya", true},
        {"no number, kind 2 stays empty", "", "", "", "", "2", "", "", true},
        {"no number, the title first", "", "", "", "Deniz Ltd", "1", "Deniz", "Ltd", true},
        {"valid number, name and surname", "12345678901", " Ayşe ", " Demir ", "Unvan", "2", "Ayşe", "Demir", false},
        {"valid number, only a title", "1234567890", "Ayşe", "", "Demir Ticaret", "2", "Demir", "Ticaret", false},
        {"valid number, nothing", "1234567890", "", "", "", "1", "", "", false},
        {"letters are no number", "12345A7890", "", "", "", "9", "Ali Rıza", "Kaya", true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        k.VergiTcNo = QString::fromLatin1(d.vergiNo);
        // The names hold Turkish letters, which are several bytes each in UTF-8; read as Latin-1
        // they would turn into wrong characters.
        k.Adi = QString::fromUtf8(d.adi);
        k.Soyadi = QString::fromUtf8(d.soyadi);
        k.Unvani = QString::fromUtf8(d.unvani);
        k.BelgeTuruGider = QString::fromLatin1(d.belgeTuru);
        const QVariantMap s = DBSBelgeSatiriEkle(k);
        EXPECT_EQ(m(s, "BELGE_AD"), QString::fromUtf8(d.beklenenAd));
        EXPECT_EQ(m(s, "BELGE_SOYAD"), QString::fromUtf8(d.beklenenSoyad));
        EXPECT_EQ(s.value(u"BELGE_NIHAI_TUKETICI"_s).toBool(), d.nihai);
        // A number that fails the check is dropped, not passed on: "12345A7890" has ten characters
        // but one letter, so the line becomes a final consumer's with an empty number.
        EXPECT_EQ(m(s, "BELGE_TCKNVKN"), d.nihai ? QString() : QString::fromLatin1(d.vergiNo));
        EXPECT_EQ(m(s, "BELGE_TUR_KODU"), QString::fromLatin1(d.belgeTuru));
    }
    // The row still holds the last case's number, names and document kind here; the checks below
    // concern the fields that the loop left alone.
    const QVariantMap s = DBSBelgeSatiriEkle(k);
    EXPECT_FALSE(s.contains(u"birimFiyat"_s)) << "no quantity, no unit price";
    EXPECT_DOUBLE_EQ(s.value(u"stopajOrani"_s).toDouble(), 13);
    EXPECT_EQ(m(s, "BELGE_VD_KODU"), QString()) << "office 0 is none";
    EXPECT_EQ(m(s, "BELGE_SERI_NO"), u"ABC"_s);
    EXPECT_EQ(m(s, "BELGE_SIRA_NO"), u"123"_s);
    EXPECT_EQ(m(s, "aciklama"), u"Ali Rıza Kaya"_s);
    EXPECT_EQ(m(s, "giderKayitTuruKodu"), u"1"_s);
    EXPECT_EQ(m(s, "giderKayitAltTuruKodu"), u"2"_s);
    EXPECT_EQ(m(s, "alisTuruKodu"), u"1"_s);
    EXPECT_TRUE(s.value(u"BELGE_IADE"_s).toBool()) << "a return account";
    EXPECT_FALSE(s.contains(u"satisTuruKodu"_s)) << "an expense line has no sale kind";

    // With a quantity the unit price is amount over quantity: 0 / 4 gives 0, and 10 / 4 below
    // gives 2.5. The withholding of 12.5 is still set, so the zero amount tests the guard of the
    // rate's division.
    k.Miktar = 4;
    k.Tutar = tl(0);
    const QVariantMap b = DBSBelgeSatiriEkle(k);
    EXPECT_DOUBLE_EQ(b.value(u"birimFiyat"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(b.value(u"stopajOrani"_s).toDouble(), 0) << "no amount, no rate";
    k.Tutar = tl(10);
    EXPECT_DOUBLE_EQ(DBSBelgeSatiriEkle(k).value(u"birimFiyat"_s).toDouble(), 2.5);
}

// Three lines of one identifier make one document: totals, credit-card amounts and withholdings summed, the rest
// from the first line; vouchers without an identifier stay apart.
TEST(DBSBelgeleri, LinesOfOneIdentifierMakeOneDocument)
{
    std::vector<QVariantMap> satirlar;
    const struct
    {
        // G2 stands between the lines of G1, so grouping must not rely on neighbouring rows. The
        // documents are expected in the order in which their first lines appear: G1, G2, then the
        // two without an identifier.
        const char *guid;
        double no, toplam, kredi, stopaj;
        const char *aciklama, *evrak, *dbsId;
    } kaynak[] = {
        {"G1", 1, 100, 10, 1, "Birinci", "A 1", ""}, {"G2", 2, 5, 0, 0, "Başka", "B 2", "GIB-9"},
        {"G1", 1, 200, 20, 2, "İkinci", "C 3", ""},  {"G1", 1, 300.5, 0, 3, "Üçüncü", "D 4", ""},
        {"", 3, 7, 0, 0, "Kimliksiz", "", ""},       {"", 4, 8, 0, 0, "Öteki", "", ""},
    };
    for (const auto &r : kaynak) {
        TDBSKaynakSatiri k;
        k.DbsGuid = QString::fromLatin1(r.guid);
        k.DbsId = QString::fromLatin1(r.dbsId);
        k.FisNo = tl(r.no);
        k.Toplam = tl(r.toplam);
        k.Kredili = tl(r.kredi);
        k.Stopaj = tl(r.stopaj);
        k.Tutar = tl(r.toplam);
        k.Aciklama = QString::fromUtf8(r.aciklama);
        k.EvrakNo = QString::fromLatin1(r.evrak);
        // The voucher number doubles as the day in January, which keeps the date valid for numbers
        // 1 to 4.
        k.KayitTarihi = QDate(2024, 1, int(r.no));
        satirlar.push_back(DBSBelgeSatiriEkle(k));
    }
    const std::vector<QVariantMap> b = DBSBelgeleriOlustur(satirlar);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(m(b[0], "BELGE_DBS_GUID"), u"G1"_s);
    // The sums over the three G1 lines are 100 + 200 + 300.5 = 600.5 for the total, 10 + 20 + 0 =
    // 30 on credit card and 1 + 2 + 3 = 6 withheld.
    EXPECT_EQ(b[0].value(u"BELGE_TOPLAM_TUTAR"_s).value<Currency>(), tl(600.5));
    EXPECT_EQ(b[0].value(u"BELGE_KREDI_KARTI_TUTARI"_s).value<Currency>(), tl(30));
    EXPECT_EQ(b[0].value(u"BELGE_STOPAJ"_s).value<Currency>(), tl(6));
    EXPECT_EQ(m(b[0], "BELGE_ACIKLAMA"), u"Birinci"_s);
    EXPECT_EQ(m(b[0], "BELGE_SERI_NO"), u"A"_s);
    EXPECT_EQ(b[0].value(u"BELGE_KAYIT_TARIHI"_s).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(b[0].value(u"DURUM"_s).toInt(), 0);
    EXPECT_FALSE(b[0].value(u"SEC"_s).toBool());
    EXPECT_EQ(m(b[1], "BELGE_DBS_ID"), u"GIB-9"_s);
    EXPECT_EQ(b[1].value(u"DURUM"_s).toInt(), 1) << "sent once the service gave an id";
    EXPECT_EQ(m(b[2], "BELGE_ACIKLAMA"), u"Kimliksiz"_s);
    EXPECT_EQ(m(b[3], "BELGE_ACIKLAMA"), u"Öteki"_s);
}

namespace {

// Seeds firm D1 in 2024 with one income voucher (5) and one expense voucher (6) in March, plus
// rows that a correct read must leave out. The tests count on these exact numbers, so a change to
// a row here changes their expected values.
class DBSKaynagi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the inserts need the database it prepares.
        TamVeritabaniTesti::SetUp();
        Calistir(u"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, ADI, SOYADI, VERGI_DAIRESI_KODU, "
                 "IS_TAM_ADRES) VALUES ('D1', 2024, '1234567890', 'Ayşe', 'Demir', 34200, 'Moda Cad. 5')"_s);
        // the same number twice must not double the lines
        Calistir(u"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('D1', 2024, "
                 "'1234567890', 'İkinci kayıt')"_s);
        // Account 600 carries the VAT kind and fraction that the income test follows through to
        // the finished line; 700 below leaves them null and has a withholding code instead.
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_TURU, KDV, KDV_TUR_KODU, "
                 "KDV_TEVKIFAT_ORANI, DBS_KOD, DBS_ALT_KOD, DBS_BIRIM, DBS_STOPAJ_KODU) VALUES ('D1', 2024, '600', "
                 "2, 20, '601', '5/10', 'G1', '4', 'C62', '')"_s);
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_TURU, KDV, DBS_STOPAJ_KODU) "
                 "VALUES ('D1', 2024, '700', 6, 18, '022')"_s);
        // One document kind maps to a different service code on each side. Vouchers 5 and 6 both
        // use kind 3, so the two columns can be told apart.
        Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, DBS_GIDER_BELGE_TURU, "
                 "DBS_GELIR_BELGE_TURU) VALUES ('D1', 2024, 3, '1', '8')"_s);
        // Only voucher 5 gets a header. Voucher 6 has lines alone and must still be listed, with
        // an empty identifier.
        Calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, DBS_GUID, DBS_ID) VALUES "
                 "('D1', 2024, 1, 5, X'00112233445566778899AABBCCDDEEFF', 'GIB-1')"_s);
        // Each text continues the VALUES list after firm and year, so its sixteen values must keep
        // the column order of the insert below, from FIS_TURU to BELGE_TURU.
        const char *satirlar[] = {
            "1, 5, '2024-03-10', '1899-12-30', '2024-03-09', '600', 'A 1', '1234567890', 'Satış', 2, 100, 20, 0, "
            "120, 30, 3",
            "0, 6, '2024-03-11', '2024-03-01', '2024-03-02', '700', '', '', ' Alış ', 0, 50, 9, 5, 59, 0, 3",
            "0, 7, '2024-04-01', NULL, NULL, '700', '', '', 'Nisan', 0, 1, 0, 0, 1, 0, 0",
            "0, 8, NULL, NULL, NULL, '700', '', '', 'Tarihsiz', 0, 1, 0, 0, 1, 0, 0",
        };
        for (const char *s : satirlar)
            Calistir(u"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TARIH, ORJINAL_BELGE_TARIHI, "
                     "BELGE_TARIHI, HESAP_KODU, EVRAK_NO, VERGI_TC_NO, ACIKLAMA, MIKTAR, TUTAR, KDV, STOPAJ, BRUT, "
                     "KREDILI, BELGE_TURU) VALUES ('D1', 2024, %1)"_s.arg(QString::fromUtf8(s)));
        // Another firm's line dated within March, which only the firm filter can keep out.
        Calistir(u"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TARIH, TUTAR) VALUES ('D2', 2024, 0, "
                 "1, '2024-03-10', 1)"_s);
    }
    std::vector<TDBSKaynakSatiri> mart()
    {
        std::vector<TDBSKaynakSatiri> l;
        QString hata;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check the size of the list before they index it.
        EXPECT_TRUE(DBSKaynakSatirlariniOku(Baglanti(), u"D1"_s, 2024, QDate(2024, 3, 1), QDate(2024, 3, 31), l, hata))
            << hata.toStdString();
        return l;
    }
};

} // namespace

TEST_F(DBSKaynagi, SourceRowsOfThePeriodWithTheirJoins)
{
    const std::vector<TDBSKaynakSatiri> l = mart();
    // The count also shows that the counterparty entered twice did not double voucher 5.
    ASSERT_EQ(l.size(), 2u) << "March of the firm: expense first; April and an undated line stay out";
    const TDBSKaynakSatiri &g = l[0];
    EXPECT_EQ(g.FisTuru, 0);
    EXPECT_EQ(g.BelgeTarihi, QDate(2024, 3, 1)) << "the original document date";
    // 59 gross less 5 withheld.
    EXPECT_EQ(g.Toplam, tl(54)) << "gross less withholding";
    EXPECT_EQ(g.HesapTuru, 6);
    EXPECT_EQ(g.AlisTuru, u"2"_s);
    EXPECT_EQ(g.DbsStopajKodu, u"022"_s);
    EXPECT_EQ(g.BelgeTuruGider, u"1"_s);
    EXPECT_TRUE(g.DbsGuid.isEmpty());

    const TDBSKaynakSatiri &s = l[1];
    EXPECT_EQ(s.FisTuru, 1);
    EXPECT_EQ(s.BelgeTarihi, QDate(2024, 3, 9)) << "the zero date is no original date";
    // The first three groups are stored with their bytes reversed: 00112233 reads as 33221100,
    // 4455 as 5544 and 6677 as 7766. The last eight bytes keep their order.
    EXPECT_EQ(s.DbsGuid, u"33221100-5544-7766-8899-AABBCCDDEEFF"_s) << "in the GUID byte order of the column";
    EXPECT_EQ(s.DbsId, u"GIB-1"_s);
    // The number has two counterparty records; the name must come from the first, as the second
    // holds only a title.
    EXPECT_EQ(s.Adi, u"Ayşe"_s);
    EXPECT_EQ(s.VergiDairesiKodu, u"34200"_s);
    EXPECT_EQ(s.IsTamAdres, u"Moda Cad. 5"_s);
    EXPECT_EQ(s.Kredili, tl(30));
    EXPECT_EQ(s.BelgeTuruGelir, u"8"_s);
    EXPECT_DOUBLE_EQ(s.Miktar, 2);
    EXPECT_DOUBLE_EQ(s.KdvOrani, 20);

    // The row read from the database goes through the conversion: VAT kind 601 gives code 1, 5/10
    // gives 50, and 100 over a quantity of 2 gives a unit price of 50.
    const QVariantMap satir = DBSBelgeSatiriEkle(s);
    EXPECT_EQ(m(satir, "digerIadeHakkiKodu"), u"1"_s);
    EXPECT_DOUBLE_EQ(satir.value(u"digerIadeHakkiOrani"_s).toDouble(), 50);
    EXPECT_DOUBLE_EQ(satir.value(u"birimFiyat"_s).toDouble(), 50);
    EXPECT_EQ(m(satir, "birimKodu"), u"C62"_s);
}

// The document kind is changed on every line of that voucher of that kind only, and read back.
TEST_F(DBSKaynagi, DocumentKindChangeTouchesOneVoucher)
{
    QString hata;
    ASSERT_TRUE(DBSBelgeTuruDegistir(Baglanti(), u"D1"_s, 2024, tl(6), 0, 7, hata)) << hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT BELGE_TURU FROM PEL_ISL_FIS WHERE FIRMA_KODU = 'D1' AND FIS_NO = 6"_s, true).toInt(), 7);
    EXPECT_EQ(Tek(u"SELECT BELGE_TURU FROM PEL_ISL_FIS WHERE FIRMA_KODU = 'D1' AND FIS_NO = 5"_s, true).toInt(), 3);
    // Voucher 5 exists only on the income side, so this call for side 0 matches no line. That
    // counts as success, and the kind must stay 3.
    ASSERT_TRUE(DBSBelgeTuruDegistir(Baglanti(), u"D1"_s, 2024, tl(5), 0, 9, hata)) << hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT BELGE_TURU FROM PEL_ISL_FIS WHERE FIRMA_KODU = 'D1' AND FIS_NO = 5"_s, true).toInt(), 3)
        << "voucher 5 is an income voucher";
}
