// The calculated VAT list over the real schema, without the program: the sales documents of both books with their
// buyers' numbers (the placeholders of a buyer abroad, of an invalid number and of no buyer), goods and quantities.
#include "database/Firma.h"
#include "tests/firms/firma/FirmaTesti.h"
#include "vat/FaturaKayitlari.h"
#include "vat/HesaplananKdvListesi.h"
#include "vat/IncelemeKdvListesi.h"
#include "vat/IndirilecekKdvListesi.h"

#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Checks VAT and invoice lists against rows written to the database. Each test creates a firm of
// 2019 that keeps either the ledger or the operating book, adds current accounts, products and
// entries, calls one list function and compares its rows as joined text. The firm comes first,
// because its module flags decide which book the lists read. The deductible list is also exported
// to a spreadsheet, whose cells are read back from the file by the zip and XML helpers further
// down. Amounts are brought to whole units by dividing the raw Currency value by its scale.
class HesaplananKdvListesi : public FirmaTesti
{
protected:
    // Firm L1 of 2019 keeping the ledger (defter 1) or the operating book (2).
    void Firma(const QString &kod, int defter)
    {
        // Exactly one of the two module flags is set for book 1 or 2. The firm is selected after
        // both of its rows exist.
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2019, '%1', '%1', %2, %3)"_s.arg(kod)
                     .arg(defter == 1 ? 1 : 0)
                     .arg(defter == 2 ? 1 : 0));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (2019, '%1')"_s.arg(kod));
        FirmaSec(kod, 2019);
    }
    // The country code decides how a number is shown: in these tests 0 and 52 count as domestic, 1
    // and 4 as abroad.
    void Cari(const QString &firma, const char *ad, const char *no, int ulke)
    {
        Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, UNVANI, VERGI_TC_NO, IS_ULKE_KODU) VALUES (2019, '%1', "
                 "'%2', '%3', %4)"_s.arg(firma, QString::fromUtf8(ad), QString::fromLatin1(no))
                     .arg(ulke));
    }
    // The unit is stored as a code; the expected texts show 1 as KG and 2 as ADET.
    void Urun(const QString &firma, const char *kod, const char *ad, int birim)
    {
        Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, BIRIM) VALUES (2019, '%1', "
                 "'%2', '%3', %4)"_s.arg(firma, QString::fromLatin1(kod), QString::fromUtf8(ad))
                     .arg(birim));
    }
    void Satir(const QString &firma, int fisNo, const char *tarih, const char *hesap, const char *aciklama,
               const char *vergiNo, const char *borc, const char *alacak, const char *urun = "", double miktar = 0)
    {
        // Qt reads %10 as marker ten, not as %1 followed by a zero, so inserting the firm first
        // leaves the quantity's place alone. Debit and credit go in unquoted and have to be valid
        // SQL numbers.
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, ACIKLAMA, "
                 "VERGI_TC_NO, BORC, ALACAK, URUN_KODU, MIKTAR, FIS_TIPI) VALUES (2019, '%1', %2, %2, '%3', '%4', "
                 "'%5', '%6', %7, %8, '%9', %10, 0)"_s.arg(firma)
                     .arg(fisNo)
                     .arg(QString::fromLatin1(tarih), QString::fromLatin1(hesap), QString::fromUtf8(aciklama),
                          QString::fromLatin1(vergiNo), QString::fromLatin1(borc), QString::fromLatin1(alacak),
                          QString::fromLatin1(urun))
                     .arg(miktar));
    }
};

TEST_F(HesaplananKdvListesi, LedgerSalesWithTheirBuyersAndGoods)
{
    Firma(u"L1"_s, 1);
    Cari(u"L1"_s, "Yurtdışı Ltd", "9990001112", 1);
    Cari(u"L1"_s, "Kısa Numaralı", "123456789", 52);
    Cari(u"L1"_s, "Yerli A.Ş.", "1234567890", 0);
    Urun(u"L1"_s, "U1", "Çimento", 1);
    Urun(u"L1"_s, "U2", "Kum", 2);
    // each entry a buyer line, a sale and its VAT, every line naming the buyer
    const struct
    {
        // The description packs date, document and text between asterisks. The list takes series
        // and number from the middle part, so "B 7" becomes B and 7.
        int no;
        const char *tarih, *aciklama, *vergiNo;
        int net, kdv;
    } fisler[] = {{1, "2019-03-12", "12/03/2019*B 7*ihracat", "9990001112", 1000, 180},
                  {2, "2019-03-05", "05/03/2019*A 12*satış", "123456789", 500, 90},
                  {3, "2019-03-05", "05/03/2019*A 3*yerli", "1234567890", 200, 36},
                  {4, "2019-03-20", "20/03/2019*C 1*mahsup", "", 100, 18},
                  {5, "2019-03-21", "21/03/2019*C 2*kdvsiz", "1234567890", 300, 0}};
    for (const auto &f : fisler) {
        // These arrays are named variables because Satir receives bare pointers into them, which
        // must stay valid through the calls below.
        const QByteArray toplam = QByteArray::number(f.net + f.kdv), net = QByteArray::number(f.net),
                         kdv = QByteArray::number(f.kdv);
        Satir(u"L1"_s, f.no, f.tarih, "120 01", f.aciklama, f.vergiNo, toplam.constData(), "0");
        // Entry 3 splits its sale of 200 into 150 and 50 for two products, to show that several
        // sales lines of one document end in one row.
        if (f.no == 3) {
            Satir(u"L1"_s, f.no, f.tarih, "600 01", f.aciklama, f.vergiNo, "0", "150", "U1", 2.5);
            Satir(u"L1"_s, f.no, f.tarih, "600 01", f.aciklama, f.vergiNo, "0", "50", "U2", 1);
        } else
            Satir(u"L1"_s, f.no, f.tarih, "600 01", f.aciklama, f.vergiNo, "0", net.constData());
        // Entry 5 has no VAT and so gets no 391 line, which keeps it out of the expected list.
        if (f.kdv)
            Satir(u"L1"_s, f.no, f.tarih, "391 01", f.aciklama, f.vergiNo, "0", kdv.constData());
    }
    const QList<THesaplananKDVSatiri> l =
        HesaplananKDVListesiHazirla(u"L1"_s, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
    QStringList satirlar;
    for (const THesaplananKDVSatiri &s : l)
        satirlar << u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s
                        .arg(s.Tarih.toString(Qt::ISODate), s.Seri, s.SiraNo, s.Unvan, s.TCVNo, s.Cinsi, s.Miktar)
                        .arg(s.Tutar.Ham() / Currency::Olcek)
                        .arg(s.KDV.Ham() / Currency::Olcek);
    // Rows come by date, not in the order written. A nine-digit domestic number becomes eleven
    // ones, a buyer abroad ten ones, and an entry without a buyer ten threes with a fixed title.
    // Names and goods are put in capitals by Turkish rules, and the products' names and quantities
    // are joined in line order.
    EXPECT_EQ(satirlar, (QStringList{
                            u"2019-03-05|A|12|KISA NUMARALI|11111111111|||500|90"_s,
                            u"2019-03-05|A|3|YERLİ A.Ş.|1234567890|ÇİMENTO, KUM|2,5 KG; 1 ADET|200|36"_s,
                            u"2019-03-12|B|7|YURTDIŞI LTD|1111111111|||1000|180"_s,
                            u"2019-03-20|C|1|Muhasebe fişi (veya yevmiye/mahsup fişi)|3333333333|||100|18"_s,
                        }));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l.at(1).Toplam, Currency::Tamsayi(236));
}

TEST_F(HesaplananKdvListesi, TheOperatingBookListsIncomeOnlyAndAFirmWithoutABookNothing)
{
    Firma(u"I1"_s, 2);
    // The same document is booked once as income (kind 1) and once as expense (kind 0). The entry
    // number is the kind plus one, which keeps the two records apart.
    for (const auto &[tur, tarih] : {std::pair{1, "2019-04-02"}, std::pair{0, "2019-04-03"}})
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, FIS_TURU, HESAP_KODU, "
                 "ACIKLAMA, TUTAR, KDV, EVRAK_NO, MIKTAR) VALUES (2019, 'I1', '%1', '%1', %2, %3, 'SATIS', 'Satış "
                 "%2', 1000, 180, 'F 9', 3)"_s.arg(QString::fromLatin1(tarih))
                     .arg(tur + 1)
                     .arg(tur));
    const QList<THesaplananKDVSatiri> l =
        HesaplananKDVListesiHazirla(u"I1"_s, 2019, QDate(2019, 4, 1), QDate(2019, 4, 30));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.first().Seri, u"F"_s);
    EXPECT_EQ(l.first().SiraNo, u"9"_s);
    EXPECT_EQ(l.first().Miktar, u"3"_s);
    // The records carry no buyer number, so the placeholder for no buyer appears here as it does
    // in the ledger list.
    EXPECT_EQ(l.first().TCVNo, u"3333333333"_s);
    EXPECT_EQ(l.first().Tutar, Currency::Tamsayi(1000));

    // This firm gets its information row but no entry in the firm list, so no module flag names a
    // book for it and the result is empty.
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (2019, 'N1')"_s);
    EXPECT_TRUE(HesaplananKDVListesiHazirla(u"N1"_s, 2019, QDate(2019, 1, 1), QDate(2019, 12, 31)).isEmpty());
}

} // namespace

namespace {

// The invoice list of an operating book: a run of records of one document number is one invoice, a record
// without a number none; the kind and the counterparty number choose the records that count.
TEST_F(HesaplananKdvListesi, TheOperatingBooksInvoicesAreRunsOfOneDocumentNumber)
{
    Firma(u"I2"_s, 2);
    const struct
    {
        const char *tarih;
        int tur;
        const char *evrak, *vergiNo;
        // The three records numbered 123 add up to 100 + 200 + 300 = 600 and 18 + 36 + 54 = 108,
        // together 708. The one with an empty number, 50 and 9, appears in no result, and the June
        // record lies outside the range.
        int tutar, kdv;
    } kayitlar[] = {{"2019-05-02", 0, "123", "1234567890", 100, 18}, {"2019-05-02", 0, "123", "1234567890", 200, 36},
                    {"2019-05-02", 0, "123", "1234567890", 300, 54}, {"2019-05-03", 0, "", "1234567890", 50, 9},
                    {"2019-05-04", 0, "124", "9999999999", 10, 1},   {"2019-05-05", 1, "S 1", "1234567890", 700, 126},
                    {"2019-06-01", 0, "125", "1234567890", 5, 1}};
    int n = 0;
    // Entry numbers count up from 1 in table order, which the check of the first invoice's Yevmiye
    // relies on.
    for (const auto &k : kayitlar)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, ACIKLAMA, TUTAR, "
                 "KDV, EVRAK_NO, VERGI_TC_NO) VALUES (2019, 'I2', '%1', %2, %3, 'ALIS', 'Alış', %4, %5, '%6', '%7')"_s
                     .arg(QString::fromLatin1(k.tarih))
                     .arg(++n)
                     .arg(k.tur)
                     .arg(k.tutar)
                     .arg(k.kdv)
                     .arg(QString::fromLatin1(k.evrak), QString::fromLatin1(k.vergiNo)));
    const struct
    {
        // False asks for expense records (kind 0) and true for income (kind 1); an empty
        // counterparty number means no filter. With the filter 124 disappears, as it belongs to
        // another number.
        bool satis;
        const char *vergiNo;
        QStringList satirlar;
    } durumlar[] = {
        {false, "", {u"123 600 108 708"_s, u"124 10 1 11"_s}},
        {false, "1234567890", {u"123 600 108 708"_s}},
        {true, "", {u"S 1 700 126 826"_s}},
    };
    for (const auto &d : durumlar) {
        QStringList satirlar;
        for (const TFaturaKaydi &f : FaturaKayitlariHazirla(u"I2"_s, 2019, d.satis, QDate(2019, 5, 1),
                                                            QDate(2019, 5, 31), QString::fromLatin1(d.vergiNo))) {
            satirlar << u"%1 %2 %3 %4"_s.arg(f.BelgeNo)
                            .arg(f.Tutar.Ham() / Currency::Olcek)
                            .arg(f.KDV.Ham() / Currency::Olcek)
                            .arg(f.Toplam.Ham() / Currency::Olcek);
            // Payment way and counterparty number stay empty for this book, even though the
            // records were written with a number.
            EXPECT_TRUE(f.OdemeSekli.isEmpty());
            EXPECT_TRUE(f.TCVergiNo.isEmpty());
            EXPECT_EQ(f.IslFisTuru, d.satis ? 1 : 0);
        }
        EXPECT_EQ(satirlar, d.satirlar) << d.satis << " " << d.vergiNo;
    }
    const QList<TFaturaKaydi> l =
        FaturaKayitlariHazirla(u"I2"_s, 2019, false, QDate(2019, 5, 1), QDate(2019, 5, 31), {});
    ASSERT_FALSE(l.isEmpty());
    // The invoice made of three records carries the entry number of its first one.
    EXPECT_EQ(l.first().Yevmiye, 1);
    EXPECT_TRUE(l.first().Aciklama.endsWith(u" * 123 * Alış"_s)) << l.first().Aciklama.toStdString();
}

} // namespace

namespace {

// The inspection list: documents of the year's ledger lines inside the range, grouped under their sellers, with
// the payment ways of their credit lines.
TEST_F(HesaplananKdvListesi, TheInspectionListBySellerAndByDocument)
{
    Firma(u"L2"_s, 1);
    Cari(u"L2"_s, "Beta Ltd", "1234567890", 0);
    Cari(u"L2"_s, "Alfa Ltd", "2-55555555", 52);
    Cari(u"L2"_s, "Yabancı Co", "9876543210", 4);
    Cari(u"L2"_s, "KDVsiz Ltd", "1112223334", 52);
    const struct
    {
        // Entries 1 and 2 are purchases with VAT from one seller and entry 3 is one without VAT.
        // Entry 5 has no credit line and thus no payment way, and the seller of entry 6 has
        // nothing but a purchase without VAT.
        int no;
        const char *tarih, *aciklama, *vergiNo, *hesap, *borc, *alacak;
    } satirlar[] = {
        {1, "2019-03-05", "05/03/2019*F 1*Mal", "1234567890", "153 01", "1000", "0"},
        {1, "2019-03-05", "05/03/2019*F 1*Mal", "1234567890", "191 01", "180", "0"},
        {1, "2019-03-05", "05/03/2019*F 1*Mal", "1234567890", "320 01", "0", "1180"},
        {2, "2019-03-06", "06/03/2019*F 2*Mal", "1234567890", "153 01", "500", "0"},
        {2, "2019-03-06", "06/03/2019*F 2*Mal", "1234567890", "191 01", "90", "0"},
        {2, "2019-03-06", "06/03/2019*F 2*Mal", "1234567890", "320 01", "0", "490"},
        {2, "2019-03-06", "06/03/2019*F 2*Mal", "1234567890", "100 01", "0", "100"},
        {3, "2019-03-07", "07/03/2019*F 3*KDVsiz", "1234567890", "153 01", "300", "0"},
        {3, "2019-03-07", "07/03/2019*F 3*KDVsiz", "1234567890", "320 01", "0", "300"},
        {4, "2019-03-04", "04/03/2019*A 9*Hizmet", "2-55555555", "770 01", "100", "0"},
        {4, "2019-03-04", "04/03/2019*A 9*Hizmet", "2-55555555", "191 01", "18", "0"},
        {4, "2019-03-04", "04/03/2019*A 9*Hizmet", "2-55555555", "102 01", "0", "118"},
        {5, "2019-03-08", "08/03/2019*Y 1*İthal", "9876543210", "153 01", "200", "0"},
        {5, "2019-03-08", "08/03/2019*Y 1*İthal", "9876543210", "191 01", "36", "0"},
        {6, "2019-03-09", "09/03/2019*K 1*Mal", "1112223334", "153 01", "50", "0"},
        // outside the range: read, but left out
        {7, "2019-05-01", "01/05/2019*F 9*Mal", "1234567890", "191 01", "999", "0"},
    };
    for (const auto &s : satirlar)
        Satir(u"L2"_s, s.no, s.tarih, s.hesap, s.aciklama, s.vergiNo, s.borc, s.alacak);
    const QDate bas(2019, 3, 1), bit(2019, 3, 31);

    QStringList ozet;
    for (const TIncelemeKDVSatiri &r : IncelemeKDVListesiHazirla(u"L2"_s, 2019, bas, bit, irtOzet))
        ozet << u"%1|%2|%3|%4|%5|%6"_s.arg(r.Firma_Adi, r.Vergi_No)
                    .arg(r.Belge_Adedi)
                    .arg(r.Tutar.Ham() / Currency::Olcek)
                    .arg(r.KDV.Ham() / Currency::Olcek)
                    .arg(r.Toplam.Ham() / Currency::Olcek);
    // Beta's amount is 1000 + 500 + 300 = 1800: the purchase without VAT adds to the sum, while
    // the count stays at the two documents with VAT. A ten-digit number gets a V in front; the
    // number with a hyphen and the foreign one are shown empty. KDVsiz Ltd, without VAT at all, is
    // not listed.
    EXPECT_EQ(ozet, (QStringList{u"Alfa Ltd||1|100|18|118"_s, u"Beta Ltd|V1234567890|2|1800|270|2070"_s,
                                 u"Yabancı Co||1|200|36|236"_s}));

    QStringList tarihli;
    for (const TIncelemeKDVSatiri &r : IncelemeKDVListesiHazirla(u"L2"_s, 2019, bas, bit, irtDetayliTarih))
        tarihli << u"%1|%2|%3|%4|%5|%6"_s.arg(r.Tarih.toString(Qt::ISODate), r.Firma_Adi, r.Belge_No)
                       .arg(r.Tutar.Ham() / Currency::Olcek)
                       .arg(r.KDV.Ham() / Currency::Olcek)
                       .arg(r.Odeme_Sekli);
    // The credit accounts tell the payment: 102 gives Banka, 320 Açık and 100 Nakit. F 2 is paid
    // through 320 and 100 and shows both, with cash first although its line was written second. F
    // 3 has no row of its own here.
    EXPECT_EQ(tarihli,
              (QStringList{u"2019-03-04|Alfa Ltd|A 9|100|18|Banka"_s, u"2019-03-05|Beta Ltd|F 1|1000|180|Açık"_s,
                           u"2019-03-06|Beta Ltd|F 2|500|90|Nakit/Açık"_s, u"2019-03-08|Yabancı Co|Y 1|200|36|"_s}));
    const QList<TIncelemeKDVSatiri> alfabetik = IncelemeKDVListesiHazirla(u"L2"_s, 2019, bas, bit, irtDetayliAlfabetik);
    // The same four documents ordered by seller: Alfa's one comes first, then Beta's F 1 with 1000
    // + 180 = 1180.
    ASSERT_EQ(alfabetik.size(), 4);
    EXPECT_EQ(alfabetik.first().Firma_Adi, u"Alfa Ltd"_s);
    EXPECT_EQ(alfabetik.at(1).Toplam, Currency::Tamsayi(1180));
}

} // namespace

namespace {

// One member of a zip file; empty when it is not there.
QByteArray zipUyesi(const QString &zipYolu, const char *ad)
{
    int hata = 0;
    // Opened read-only without the create flag, so a path that does not exist gives null and an
    // empty result instead of a new archive.
    zip_t *z = zip_open(QFile::encodeName(zipYolu).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return {};
    QByteArray veri;
    zip_stat_t bilgi;
    if (zip_stat(z, ad, 0, &bilgi) == 0)
        if (zip_file_t *f = zip_fopen(z, ad, 0)) {
            // The buffer takes the uncompressed size from the archive's directory. A read that
            // delivers fewer bytes clears it, so half a member is not handed on as XML.
            veri.resize(qsizetype(bilgi.size));
            if (zip_fread(f, veri.data(), bilgi.size) != zip_int64_t(bilgi.size))
                veri.clear();
            zip_fclose(f);
        }
    zip_close(z);
    return veri;
}

// The first sheet's cells by reference: their text, or "=" and the formula.
std::map<QString, QString> hucreler(const QString &yol)
{
    // Text cells hold an index into this list, so its order has to match the file's.
    QStringList paylasilan;
    const QByteArray ps = zipUyesi(yol, "xl/sharedStrings.xml");
    // A workbook without shared strings gives empty data, the parser returns null and the list
    // stays empty; the sheet is read all the same.
    if (xmlDocPtr d = xmlReadMemory(ps.constData(), int(ps.size()), nullptr, nullptr, 0)) {
        for (xmlNodePtr si = xmlDocGetRootElement(d)->children; si; si = si->next) {
            // Blank text between elements must be skipped, or it would take a place in the list
            // and shift the later indexes.
            if (si->type != XML_ELEMENT_NODE)
                continue;
            // Joins the text of everything below the element. The buffer belongs to the caller and
            // is released once the QString has its copy.
            xmlChar *m = xmlNodeGetContent(si);
            paylasilan << QString::fromUtf8(reinterpret_cast<const char *>(m));
            xmlFree(m);
        }
        xmlFreeDoc(d);
    }
    std::map<QString, QString> sonuc;
    const QByteArray sayfa = zipUyesi(yol, "xl/worksheets/sheet1.xml");
    xmlDocPtr d = xmlReadMemory(sayfa.constData(), int(sayfa.size()), nullptr, nullptr, 0);
    if (!d)
        return sonuc;
    // The lambda receives itself as an argument because it cannot name itself while being defined.
    // It walks siblings in the loop and descends into every element that is not a cell.
    const auto dolas = [&](auto &&kendi, xmlNodePtr n) -> void {
        for (; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "c")) {
                xmlChar *r = xmlGetProp(n, BAD_CAST "r");
                xmlChar *t = xmlGetProp(n, BAD_CAST "t");
                const QString ref = QString::fromUtf8(reinterpret_cast<const char *>(r));
                for (xmlNodePtr c = n->children; c; c = c->next) {
                    if (c->type != XML_ELEMENT_NODE)
                        continue;
                    xmlChar *m = xmlNodeGetContent(c);
                    const QString v = QString::fromUtf8(reinterpret_cast<const char *>(m));
                    xmlFree(m);
                    // A formula cell may also hold a cached value. The formula overwrites whatever
                    // is stored, and a value is taken when the reference has no entry yet, so the
                    // formula wins in either order.
                    if (xmlStrEqual(c->name, BAD_CAST "f"))
                        sonuc[ref] = u"="_s + v;
                    else if (xmlStrEqual(c->name, BAD_CAST "v") && !sonuc.count(ref))
                        sonuc[ref] = t && xmlStrEqual(t, BAD_CAST "s") ? paylasilan.value(v.toInt()) : v;
                }
                xmlFree(r);
                xmlFree(t);
            } else
                kendi(kendi, n->children);
        }
    };
    dolas(dolas, xmlDocGetRootElement(d));
    xmlFreeDoc(d);
    return sonuc;
}

// The deductible VAT list of a ledger firm: the quantity by the order of the document's lines, the seller's
// number by its current account, and the spreadsheet in the tax office's layout read back from the file.
TEST_F(HesaplananKdvListesi, TheDeductibleListAndItsSpreadsheet)
{
    Firma(u"L3"_s, 1);
    Cari(u"L3"_s, "Satıcı A.Ş.", "1234567890", 0);
    Cari(u"L3"_s, "Dış Tedarik", "5556667778", 4);
    Cari(u"L3"_s, "Kısa No", "12345", 52);
    Urun(u"L3"_s, "U1", "Demir", 1);
    // a purchase without products, then 320, 191 and 153 (5 KG of a product) in that order: the line without a
    // product code says "1 Adet" before the product's quantity is appended
    const struct
    {
        // Each document is booked by its own set of lines, and their order matters for the
        // quantity text. Document 6 has no 191 line and must be absent from the list.
        int no;
        const char *tarih, *aciklama, *vergiNo, *hesap, *borc, *alacak, *urun;
        double miktar;
    } satirlar[] = {
        {1, "2019-06-03", "03/06/2019*A-B 1*Demir", "1234567890", "770 01", "1000", "0", "", 0},
        {1, "2019-06-03", "03/06/2019*A-B 1*Demir", "1234567890", "191 01", "180", "0", "", 0},
        {1, "2019-06-03", "03/06/2019*A-B 1*Demir", "1234567890", "320 01", "0", "1180", "", 0},
        {2, "2019-06-04", "04/06/2019*C 2*Demir", "1234567890", "320 01", "0", "590", "", 0},
        {2, "2019-06-04", "04/06/2019*C 2*Demir", "1234567890", "191 01", "90", "0", "", 0},
        {2, "2019-06-04", "04/06/2019*C 2*Demir", "1234567890", "153 01", "500", "0", "U1", 5},
        {3, "2019-06-05", "05/06/2019*D 3*İthal", "5556667778", "191 01", "36", "0", "", 0},
        {4, "2019-06-06", "06/06/2019*E 4*Kısa", "12345", "191 01", "18", "0", "", 0},
        {5, "2019-06-07", "07/06/2019*F 5*Mahsup", "", "191 01", "9", "0", "", 0},
        {6, "2019-06-08", "08/06/2019*G 6*KDVsiz", "1234567890", "153 01", "77", "0", "", 0},
    };
    for (const auto &s : satirlar)
        Satir(u"L3"_s, s.no, s.tarih, s.hesap, s.aciklama, s.vergiNo, s.borc, s.alacak, s.urun, s.miktar);
    QList<TIndirilecekKDVSatiri> l = IndirilecekKDVListesiHazirla(u"L3"_s, 2019, QDate(2019, 6, 1), QDate(2019, 6, 30));
    QStringList ozet;
    for (const TIndirilecekKDVSatiri &s : l)
        ozet << u"%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(s.Seri, s.SiraNo, s.TCVNo, s.Unvan, s.Cinsi, s.Miktar, s.IndirimDonemi)
                    .arg(s.KDV.Ham() / Currency::Olcek);
    // The hyphen in "A-B" is dropped from the series. Document 1 says "1 Adet" once despite its
    // three lines without a product, while document 2 has such lines first and then appends "5
    // KG". The deduction period is the year and month, 201906. A foreign, a too short and a
    // missing number get the same three placeholders as the buyers do.
    EXPECT_EQ(ozet, (QStringList{u"AB|1|1234567890|SATICI A.Ş.||1 Adet|201906|180"_s,
                                 u"C|2|1234567890|SATICI A.Ş.|DEMİR|1 Adet; 5 KG|201906|90"_s,
                                 u"D|3|1111111111|DIŞ TEDARİK||1 Adet|201906|36"_s,
                                 u"E|4|11111111111|KISA NO||1 Adet|201906|18"_s,
                                 u"F|5|3333333333|Muhasebe fişi (veya yevmiye/mahsup fişi)||1 Adet|201906|9"_s}));

    QTemporaryDir d;
    QString hata;
    // Starts at a value that is no row index, so the check after the successful export shows it
    // was left alone.
    int hatali = -1;
    const QString yol = d.filePath(u"liste.xlsx"_s);
    ASSERT_TRUE(IndirilecekKDVExceliYaz(yol, l, 1, hata, &hatali)) << hata.toStdString();
    EXPECT_EQ(hatali, -1);
    std::map<QString, QString> h = hucreler(yol);
    // The title depends on the kind passed to the export: 1 gives this one, and 2 the other title
    // checked for the empty list.
    EXPECT_EQ(h[u"H2"_s], u"İNDİRİLECEK KDV LİSTESİ"_s);
    EXPECT_EQ(h[u"B4"_s], u"SIRA"_s);
    EXPECT_EQ(h[u"J4"_s], u"Alınan Mal ve/veya Hizmetin KDV Hariç Tutarı"_s);
    EXPECT_EQ(h[u"K4"_s], u"KDV'si"_s);
    EXPECT_EQ(h[u"N4"_s], u"İhracatına Aracılık Edilen Firmanın Vergi Kimlik Numarası / TC Kimlik Numarası"_s);
    // Data starts in row 5 under the header in row 4, so the five documents fill rows 5 to 9 and
    // the totals stand in row 10.
    EXPECT_EQ(h[u"B5"_s], u"1"_s);
    EXPECT_EQ(h[u"G6"_s], u"1234567890"_s);
    EXPECT_EQ(h[u"K5"_s], u"180"_s);
    // 1 January 2019 is day 43466 and 3 June comes 153 days later, which gives 43619. The cell
    // holds a bare number, so it needs the date format looked for in the styles below.
    EXPECT_EQ(h[u"C5"_s], u"43619"_s) << "3 June 2019 as the spreadsheet's day number";
    EXPECT_EQ(h[u"I10"_s], u"TOPLAM"_s);
    EXPECT_EQ(h[u"J10"_s], u"=SUM(J5:J9)"_s);
    EXPECT_EQ(h[u"K10"_s], u"=SUM(K5:K9)"_s);
    EXPECT_TRUE(zipUyesi(yol, "xl/styles.xml").contains("formatCode=\"dd/mm/yyyy\""));

    // an empty list: the header and the totals in row 5, ending at row 4
    const QString bos = d.filePath(u"bos.xlsx"_s);
    ASSERT_TRUE(IndirilecekKDVExceliYaz(bos, {}, 2, hata));
    h = hucreler(bos);
    EXPECT_EQ(h[u"H2"_s], u"YÜKLENİLEN KDV LİSTESİ"_s);
    // With no rows the sum still starts at row 5 and ends one above the totals row, hence the
    // reversed range.
    EXPECT_EQ(h[u"J5"_s], u"=SUM(J5:J4)"_s);
    EXPECT_EQ(h[u"K5"_s], u"=SUM(K5:K4)"_s);

    // a nine-character seller number stops the export at its row
    l[3].TCVNo = u"123456789"_s;
    const QString yok = d.filePath(u"yok.xlsx"_s);
    EXPECT_FALSE(IndirilecekKDVExceliYaz(yok, l, 1, hata, &hatali));
    // The reported position is the index in the list counted from zero, not the row in the sheet.
    EXPECT_EQ(hatali, 3);
    EXPECT_EQ(hata, u"Vergi veya TC kimlik numarası geçersiz lütfen gerekli düzeltmeyi yapınız."_s);
    // A refused export must leave no file behind, not even one holding the rows before the bad
    // number.
    EXPECT_FALSE(QFile::exists(yok));
}

} // namespace

namespace {

// The operating book's deductible VAT: expense entries with VAT only, their quantities or "1 Adet".
TEST_F(HesaplananKdvListesi, TheOperatingBooksDeductibleVatIsItsExpensesWithVat)
{
    Firma(u"I3"_s, 2);
    const struct
    {
        // Kind 0 is an expense and 1 an income. The entry number also serves as the last digit of
        // the date, so it has to stay between 1 and 9.
        int no, tur;
        const char *evrak;
        int kdv;
        double miktar;
    } kayitlar[] = {{1, 0, "G 1", 18, 4}, {2, 0, "G 2", 0, 0}, {3, 1, "S 1", 36, 0}, {4, 0, "G 3", 9, 0}};
    for (const auto &k : kayitlar)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, FIS_TURU, HESAP_KODU, "
                 "ACIKLAMA, TUTAR, KDV, EVRAK_NO, MIKTAR) VALUES (2019, 'I3', '2019-07-0%1', '2019-07-0%1', %1, %2, "
                 "'GIDER', 'Gider %1', 100, %3, '%4', %5)"_s.arg(k.no)
                     .arg(k.tur)
                     .arg(k.kdv)
                     .arg(QString::fromLatin1(k.evrak))
                     .arg(k.miktar));
    QStringList satirlar;
    for (const TIndirilecekKDVSatiri &s :
         IndirilecekKDVListesiHazirla(u"I3"_s, 2019, QDate(2019, 7, 1), QDate(2019, 7, 31)))
        satirlar << u"%1 %2|%3|%4|%5"_s.arg(s.Seri, s.SiraNo, s.Miktar, s.TCVNo).arg(s.KDV.Ham() / Currency::Olcek);
    // G 2 is left out for its zero VAT and S 1 for being income. G 1 shows its quantity of 4
    // without a unit, while the zero quantity of G 3 turns into "1 Adet". Neither record has a
    // seller number, so both carry the placeholder of ten threes.
    EXPECT_EQ(satirlar, (QStringList{u"G 1|4|3333333333|18"_s, u"G 3|1 Adet|3333333333|9"_s}));
}

} // namespace
