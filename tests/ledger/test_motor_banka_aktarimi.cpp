// The bank statement import over the real schema, without the program and without widgets: statements written as
// .xlsx, .xls and .csv files become one ledger voucher of the bank account through a template and the firm's
// matching rules; a statement with a bad row, or a save that fails, leaves the books as they were.
#include "common/ParaBicimi.h"
#include "database/FbVeritabani.h"
#include "database/OfisSorgulari.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/BankaAktarimiMotoru.h"
#include "tests/firms/TabloDosyalari.h"
#include "tests/support/TestVeritabani.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace tablo_dosyalari;

namespace {

Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin), c)) << metin;
    return c;
}

// Date, text, money in, money out from column A; the heading on row 1.
TSablonKaydi ikiSutunluSablon(QChar ondalik = u',')
{
    TSablonKaydi s;
    s.KODU = u"BNK"_s;
    s.ISLEM_TURU = kBankaEkstresiIslemTuru;
    s.BASLANGIC_SATIR_NO = 2;
    s.ONDALIK_AYRAC = ondalik;
    s.SutunDegerleri[0] = u"A"_s;
    s.SutunDegerleri[1] = u"B"_s;
    s.SutunDegerleri[2] = u"C"_s;
    s.SutunDegerleri[3] = u"D"_s;
    return s;
}

// A posted line as the test compares it.
struct TSatir
{
    QString Hesap, Tarih, Aciklama;
    Currency Borc, Alacak;
    bool operator==(const TSatir &) const = default;
};

void PrintTo(const TSatir &s, std::ostream *os)
{
    *os << s.Hesap.toStdString() << " " << s.Tarih.toStdString() << " " << s.Aciklama.toStdString() << " "
        << s.Borc.Ham() << "/" << s.Alacak.Ham();
}

class BankaAktarimMotoru : public TamVeritabaniTesti
{
protected:
    QTemporaryDir dosyalar;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"B1"_s, 2024);
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'B1', "
                 "'Banka Ticaret', 1)"_s);
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'B1', 0)"_s);
        for (const char *kod : {"102", "102.01", "120", "120.01", "320", "320.01", "320.02", "770", "770.01"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'B1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
        // collections, supplier payments but their refunds, the bank's charges under a text of their own, a rule
        // into an account the chart does not have and one into a main account; another firm's rule matches all
        const char *const kurallar[][5] = {
            {"B1", "HAVALE", "", "", "120.01"},
            {"B1", "EFT", "İADE", "", "320.01"},
            {"B1", "MASRAF", "", "BANKA MASRAFI", "770.01"},
            {"B1", "AİDAT", "", "", "780.99"},
            {"B1", "ÇEK", "", "", "320"},
            {"B2", "A", "", "", "320.02"},
        };
        for (const auto &k : kurallar)
            Calistir(u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA, HARIC_TUTULAN, "
                     "GERCEK_ACIKLAMA, HESAP_KODU) VALUES (2024, '%1', '%2', '%3', '%4', '%5')"_s.arg(
                         QString::fromUtf8(k[0]), QString::fromUtf8(k[1]), QString::fromUtf8(k[2]),
                         QString::fromUtf8(k[3]), QString::fromUtf8(k[4])));
    }

    QString yol(const QString &ad) const { return dosyalar.filePath(ad); }

    int fisSayisi() { return Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"_s, true).toInt(); }
    int satirSayisi() { return Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s, true).toInt(); }

    // The lines of a voucher in their entry order, as committed.
    QList<TSatir> fisSatirlari(Currency fisNo)
    {
        QList<TSatir> sonuc;
        for (const auto &r : Satirlar(
                 u"SELECT TRIM(HESAP_KODU), BELGE_TARIHI, TRIM(ACIKLAMA), BORC, ALACAK FROM PEL_MUH_FIS "
                 "WHERE FIRMA_KODU='B1' AND YIL=2024 AND FIS_NO=%1 ORDER BY ID"_s.arg(fisNo.Ham() / Currency::Olcek),
                 true))
            sonuc << TSatir{r[0].toString(), r[1].toDate().toString(u"dd.MM.yyyy"_s), r[2].toString(),
                            r[3].value<Currency>(), r[4].value<Currency>()};
        return sonuc;
    }

    TBankaAktarimSonucu aktar(const TSablonKaydi &sablon, const QString &dosya, const QString &yedek = {},
                              const QString &banka = u"102.01"_s)
    {
        return BankaEkstresiniAktar(sablon, dosya, u"B1"_s, 2024, banka, yedek.isEmpty() ? yol(u"yedek.FYD"_s) : yedek);
    }
};

// The three rows every good statement holds, as the voucher posts them: money in is the bank's debit.
const QList<TSatir> kBeklenenSatirlar = {
    {u"102.01"_s, u"05.03.2024"_s, u"Gelen havale Alfa Ltd"_s, tl("1500,00"), {}},
    {u"120.01"_s, u"05.03.2024"_s, u"Gelen havale Alfa Ltd"_s, {}, tl("1500,00")},
    {u"102.01"_s, u"12.03.2024"_s, u"EFT Beta AŞ"_s, {}, tl("800,25")},
    {u"320.01"_s, u"12.03.2024"_s, u"EFT Beta AŞ"_s, tl("800,25"), {}},
    {u"102.01"_s, u"20.03.2024"_s, u"BANKA MASRAFI"_s, {}, tl("12,50")},
    {u"770.01"_s, u"20.03.2024"_s, u"BANKA MASRAFI"_s, tl("12,50"), {}},
};

// The same statement as a workbook with dates and numbers, an Excel 97 workbook with the dates as day numbers, a text
// file in Turkish marks and one with a signed amount column in dots: each becomes one voucher of six lines, the
// longest matching text choosing the rule ("eft masrafı" is a charge, not a payment), the rule's own text replacing
// the row's, and a copy of the firm's year taken first.
TEST_F(BankaAktarimMotoru, AStatementOfThreeRowsBecomesOneVoucherFromEveryKindOfFile)
{
    const QList<THucre> kitap = {
        {0, 0, u"Tarih"_s}, {0, 1, u"Açıklama"_s},      {0, 2, u"Giren"_s},
        {0, 3, u"Çıkan"_s}, {1, 0, QDate(2024, 3, 5)},  {1, 1, u"Gelen havale Alfa Ltd"_s},
        {1, 2, 1500.0},     {2, 0, QDate(2024, 3, 12)}, {2, 1, u"EFT   Beta AŞ"_s},
        {2, 3, 800.25},     {3, 0, QDate(2024, 3, 20)}, {3, 1, u"eft masrafı"_s},
        {3, 3, 12.5},
    };
    QList<THucre> gunSayili = kitap;
    for (THucre &h : gunSayili)
        if (h.Deger.typeId() == QMetaType::QDate)
            h.Deger = double(QDate(1899, 12, 30).daysTo(h.Deger.toDate()));
    xlsxYaz(yol(u"ekstre.xlsx"_s), kitap);
    dosyaYaz(yol(u"ekstre.xls"_s), xlsKitabi(gunSayili));
    dosyaYaz(yol(u"ekstre.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n05.03.2024;Gelen havale Alfa Ltd;1.500,00;\n"
                                   "12.03.2024;EFT Beta AŞ;;800,25\n20.03.2024;eft masrafı;;12,50\n\n");
    TSablonKaydi isaretli = ikiSutunluSablon(u'.');
    isaretli.SutunDegerleri[2] = isaretli.SutunDegerleri[3] = QString();
    isaretli.SutunDegerleri[4] = u"C"_s;
    dosyaYaz(yol(u"isaretli.csv"_s), "Tarih;Açıklama;Tutar\n2024-03-05;Gelen havale Alfa Ltd;1,500.00\n"
                                     "2024-03-12;EFT Beta AŞ;-800.25\n2024-03-20;eft masrafı;-12.5\n");
    const struct
    {
        const char *dosya;
        TSablonKaydi sablon;
    } durumlar[] = {{"ekstre.xlsx", ikiSutunluSablon()},
                    {"ekstre.xls", ikiSutunluSablon()},
                    {"ekstre.csv", ikiSutunluSablon()},
                    {"isaretli.csv", isaretli}};
    int fisler = 0;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.dosya);
        // each file is the same statement: without the bank lines of the one before, its rows are new again
        Calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU='B1' AND HESAP_KODU='102.01'"_s);
        const QString yedek = yol(QString::fromLatin1(d.dosya) + u".FYD"_s);
        const TBankaAktarimSonucu s = aktar(d.sablon, yol(QString::fromLatin1(d.dosya)), yedek);
        ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
        EXPECT_EQ(fisSayisi(), ++fisler);
        EXPECT_EQ(s.Mesaj(), u"3 satır %1 numaralı fişe aktarıldı."_s.arg(s.FisNo.Ham() / Currency::Olcek));
        EXPECT_EQ(fisSatirlari(s.FisNo), kBeklenenSatirlar);
        const auto baslik = Satirlar(u"SELECT TARIH, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE FIS_NO=%1"_s.arg(
                                         s.FisNo.Ham() / Currency::Olcek),
                                     true);
        ASSERT_EQ(baslik.size(), 1);
        EXPECT_EQ(baslik[0][0].toDate(), QDate(2024, 3, 20));
        EXPECT_EQ(baslik[0][1].value<Currency>(), tl("2312,75"));

        // the copy holds the year as it was before this voucher
        TFirmaYedekBilgisi bilgi;
        ASSERT_TRUE(FirmaYedeginiOku(yedek, &bilgi).Tamam);
        EXPECT_EQ(bilgi.FirmaKodu, u"B1"_s);
        EXPECT_EQ(bilgi.Yil, 2024);
        for (const TFirmaYedekTablosu &t : std::as_const(bilgi.Tablolar)) {
            if (t.TabloAdi == u"PEL_MUH_FIS_LISTESI"_s) {
                EXPECT_EQ(t.KayitSayisi, fisler - 1);
            }
        }
    }
}

// One bad row among good ones: nothing is posted, no copy is taken, and the message names the row, and the column
// where one cell is at fault. Two bad rows are both named.
TEST_F(BankaAktarimMotoru, AStatementWithABadRowPostsNothingAndNamesTheRow)
{
    const struct
    {
        const char *ad;
        QByteArray satir;
        QStringList hatalar;
    } durumlar[] = {
        {"a date that is no date",
         "31.02.2024;Gelen havale;100,00;",
         {u"3. satır, A sütunu: Tarih geçerli bir tarih olmalı (\"31.02.2024\")."_s}},
        {"a date of another year",
         "05.03.2023;Gelen havale;100,00;",
         {u"3. satır, A sütunu: Tarih çalışma yılı (2024) içinde olmalı."_s}},
        {"no text", "05.03.2024;  ;100,00;", {u"3. satır, B sütunu: Açıklama boş olamaz."_s}},
        {"an amount that is no number",
         "05.03.2024;Gelen havale;100,0x;",
         {u"3. satır, C sütunu: Giren Tutar sayı olmalı (\"100,0x\")."_s}},
        {"a negative amount", "05.03.2024;EFT Gama;;-5,00", {u"3. satır, D sütunu: Çıkan Tutar eksi olamaz."_s}},
        {"money in and out",
         "05.03.2024;Gelen havale;100,00;100,00",
         {u"3. satır: Bir satırda hem giren hem çıkan tutar olamaz."_s}},
        {"no amount", "05.03.2024;Gelen havale;0;", {u"3. satır: Tutar boş ya da sıfır olamaz."_s}},
        {"a text no rule takes",
         "05.03.2024;Kira ödemesi;;1.000,00",
         {u"3. satır: \"Kira ödemesi\" açıklamasına uyan bir aktarım tanımı yok."_s}},
        {"a text its rule leaves out",
         "05.03.2024;EFT iade Beta;100,00;",
         {u"3. satır: \"EFT iade Beta\" açıklamasına uyan bir aktarım tanımı yok."_s}},
        {"a rule into an account the chart has not",
         "05.03.2024;Site aidatı;;50,00",
         {u"3. satır: 780.99 hesabı hesap planında yok."_s}},
        {"a rule into a main account",
         "05.03.2024;Çek ödemesi;;50,00",
         {u"3. satır: 320 hesabının alt hesapları var; alt hesabı olan hesaba kayıt yapılamaz."_s}},
        {"two bad rows",
         "05.03.2023;;100,00;\n06.03.2024;Kira;;5,00",
         {u"3. satır, A sütunu: Tarih çalışma yılı (2024) içinde olmalı."_s,
          u"3. satır, B sütunu: Açıklama boş olamaz."_s,
          u"4. satır: \"Kira\" açıklamasına uyan bir aktarım tanımı yok."_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = yol(u"bozuk.csv"_s);
        dosyaYaz(dosya, "Tarih;Açıklama;Giren;Çıkan\n01.03.2024;Gelen havale Alfa;250,00;\n" + d.satir +
                            "\n28.03.2024;EFT Beta;;10,00\n");
        const QString yedek = yol(u"bozuk.FYD"_s);
        const TBankaAktarimSonucu s = aktar(ikiSutunluSablon(), dosya, yedek);
        EXPECT_FALSE(s.Basarili);
        EXPECT_EQ(s.Hatalar, d.hatalar);
        EXPECT_TRUE(s.Hareketler.isEmpty());
        EXPECT_EQ(fisSayisi(), 0);
        EXPECT_EQ(satirSayisi(), 0);
        EXPECT_FALSE(QFileInfo::exists(yedek));
    }
}

// What stops the import before any row is read, and a statement without rows.
TEST_F(BankaAktarimMotoru, ATemplateBankAccountOrFileThatCannotImportSaysWhy)
{
    dosyaYaz(yol(u"ekstre.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n05.03.2024;Gelen havale;1,00;\n");
    dosyaYaz(yol(u"bos.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n;;;\n");
    TSablonKaydi baskaTur = ikiSutunluSablon();
    baskaTur.ISLEM_TURU = 4;
    TSablonKaydi tarihsiz = ikiSutunluSablon();
    tarihsiz.SutunDegerleri[0] = QString();
    TSablonKaydi ikiTurlu = ikiSutunluSablon();
    ikiTurlu.SutunDegerleri[4] = u"E"_s;
    TSablonKaydi tutarsiz = ikiSutunluSablon();
    tutarsiz.SutunDegerleri[2] = tutarsiz.SutunDegerleri[3] = QString();
    TSablonKaydi bozukSutun = ikiSutunluSablon();
    bozukSutun.SutunDegerleri[1] = u"B?"_s;
    const QString tekTutar =
        u"Şablonda tutar ya giren ve çıkan sütunlarıyla ya da tek bir tutar sütunuyla belirtilmelidir."_s;
    const struct
    {
        const char *ad;
        TSablonKaydi sablon;
        const char *dosya, *banka;
        QString hata;
    } durumlar[] = {
        {"another kind's template", baskaTur, "ekstre.csv", "102.01",
         u"Seçilen şablon bir banka ekstresi şablonu değil."_s},
        {"no date column", tarihsiz, "ekstre.csv", "102.01", u"Şablonda Tarih alanının sütunu belirtilmemiş."_s},
        {"both kinds of amount", ikiTurlu, "ekstre.csv", "102.01", tekTutar},
        {"no amount", tutarsiz, "ekstre.csv", "102.01", tekTutar},
        {"a column that is none", bozukSutun, "ekstre.csv", "102.01",
         u"Şablonda Açıklama alanının sütunu (\"B?\") geçersiz."_s},
        {"no bank account", ikiSutunluSablon(), "ekstre.csv", " ", u"Banka hesabını yazın."_s},
        {"a bank account not in the chart", ikiSutunluSablon(), "ekstre.csv", "102.09",
         u"102.09 banka hesabı hesap planında yok."_s},
        {"a bank main account", ikiSutunluSablon(), "ekstre.csv", "102",
         u"102 banka hesabının alt hesapları var; bankanın alt hesabını yazın."_s},
        {"a file that is not there", ikiSutunluSablon(), "yok.csv", "102.01", {}},
        {"no rows", ikiSutunluSablon(), "bos.csv", "102.01", u"Dosyada aktarılacak satır yok."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const TBankaAktarimSonucu s =
            aktar(d.sablon, yol(QString::fromLatin1(d.dosya)), {}, QString::fromLatin1(d.banka));
        EXPECT_FALSE(s.Basarili);
        ASSERT_EQ(s.Hatalar.size(), 1) << s.Mesaj().toStdString();
        if (d.hata.isEmpty()) {
            EXPECT_TRUE(s.Hatalar[0].contains(u"bulunamadı"_s)) << s.Mesaj().toStdString();
        } else {
            EXPECT_EQ(s.Hatalar[0], d.hata);
        }
        EXPECT_EQ(fisSayisi(), 0);
        EXPECT_FALSE(QFileInfo::exists(yol(u"yedek.FYD"_s)));
    }
}

// A row on or before the firm's lock date is refused by its row, though the voucher's date, the last row's, is
// after it; nothing is posted and no copy is taken.
TEST_F(BankaAktarimMotoru, ARowInALockedPeriodIsRefused)
{
    Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'B1', 2024, "
             "'ayrDefterKilitTarihi', '10.03.2024')"_s);
    dosyaYaz(yol(u"ekstre.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n10.03.2024;Gelen havale;1,00;\n"
                                   "11.03.2024;Gelen havale;2,00;\n");
    const TBankaAktarimSonucu s = aktar(ikiSutunluSablon(), yol(u"ekstre.csv"_s));
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(
        s.Hatalar,
        QStringList{u"2. satır, A sütunu: Dönem 10.03.2024 tarihine kadar kilitli; bu tarihe kayıt yapılamaz."_s});
    EXPECT_EQ(fisSayisi(), 0);
    EXPECT_FALSE(QFileInfo::exists(yol(u"yedek.FYD"_s)));
}

// The same statement taken twice is not posted twice: the rows the bank account already holds are named and left
// out, a row confirmed by the user is posted again, and a statement of rows all taken before posts nothing. Two
// equal rows of one statement are both new the first time.
TEST_F(BankaAktarimMotoru, AStatementImportedTwiceIsNotPostedTwice)
{
    dosyaYaz(yol(u"ekstre.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n05.03.2024;Gelen havale;1,00;\n"
                                   "05.03.2024;Gelen havale;1,00;\n06.03.2024;EFT Beta;;2,00\n");
    const TBankaAktarimSonucu ilk = aktar(ikiSutunluSablon(), yol(u"ekstre.csv"_s), yol(u"ilk.FYD"_s));
    ASSERT_TRUE(ilk.Basarili) << ilk.Mesaj().toStdString();
    EXPECT_EQ(ilk.Hareketler.size(), 3);
    EXPECT_TRUE(ilk.Atlananlar.isEmpty());

    const auto okunan = BankaEkstresiniOku(ikiSutunluSablon(), yol(u"ekstre.csv"_s), u"B1"_s, 2024, u"102.01"_s);
    ASSERT_TRUE(okunan.Basarili);
    for (const TBankaHareketi &h : okunan.Hareketler)
        EXPECT_TRUE(h.OncedenAktarilmis) << h.Satir;
    EXPECT_EQ(BankaHareketiMetni(okunan.Hareketler.at(2)), u"4. satır (06.03.2024, 2,00 çıkan, EFT Beta)"_s);

    const TBankaAktarimSonucu bos = aktar(ikiSutunluSablon(), yol(u"ekstre.csv"_s), yol(u"iki.FYD"_s));
    EXPECT_FALSE(bos.Basarili);
    EXPECT_EQ(bos.Hatalar, QStringList{u"Ekstrenin bütün satırları bu banka hesabına daha önce aktarılmış; aktarılacak "
                                       "satır yok."_s});
    EXPECT_EQ(fisSayisi(), 1);

    // a statement with one new row and one confirmed again: the third old row is left out and named
    dosyaYaz(yol(u"ikinci.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n05.03.2024;Gelen havale;1,00;\n"
                                   "06.03.2024;EFT Beta;;2,00\n07.03.2024;Gelen havale;3,00;\n");
    const TBankaAktarimSonucu s = BankaEkstresiniAktar(ikiSutunluSablon(), yol(u"ikinci.csv"_s), u"B1"_s, 2024,
                                                       u"102.01"_s, yol(u"uc.FYD"_s), {3});
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(s.Atlananlar, QList<int>{2});
    EXPECT_EQ(s.Mesaj(), u"2 satır %1 numaralı fişe aktarıldı.\nDaha önce aktarılmış satırlar aktarılmadı: 2."_s.arg(
                             s.FisNo.Ham() / Currency::Olcek));
    EXPECT_EQ(fisSayisi(), 2);
}

// A save that fails on its last line, after the copy was taken, leaves the vouchers, the counters and the
// integration number as they were.
TEST_F(BankaAktarimMotoru, ASaveThatFailsHalfWayLeavesTheBooksAsTheyWere)
{
    dosyaYaz(yol(u"ilk.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n04.03.2024;Gelen havale;5,00;\n");
    ASSERT_TRUE(aktar(ikiSutunluSablon(), yol(u"ilk.csv"_s), yol(u"ilk.FYD"_s)).Basarili);
    Calistir(u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA, HESAP_KODU) VALUES (2024, 'B1', "
             "'PATLA', '770.01')"_s);
    Calistir(u"ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_PATLA CHECK (ACIKLAMA IS DISTINCT FROM 'PATLA')"_s);
    const auto defterler = [this] {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t : {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "GNL_NUMARALAR", "PEL_FIRMA_BILGILERI"})
            d << Satirlar(u"SELECT * FROM %1 ORDER BY ID"_s.arg(QString::fromLatin1(t)), true);
        return d;
    };
    const auto once = defterler();
    dosyaYaz(yol(u"ekstre.csv"_s), "Tarih;Açıklama;Giren;Çıkan\n05.03.2024;Gelen havale;1,00;\n"
                                   "06.03.2024;EFT Beta;;2,00\n07.03.2024;PATLA;;3,00\n");
    const TBankaAktarimSonucu s = aktar(ikiSutunluSablon(), yol(u"ekstre.csv"_s));
    EXPECT_FALSE(s.Basarili);
    EXPECT_FALSE(s.Hatalar.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(yol(u"yedek.FYD"_s)));
    EXPECT_EQ(defterler(), once);
}

// The rules of a firm's year are replaced as a whole, trimmed and in their order; another firm's stay. A bad rule
// is named by its place and changes nothing.
TEST_F(BankaAktarimMotoru, TheRulesAreSavedWholeOrNotAtAll)
{
    const auto kayitli = [this] {
        return Satirlar(u"SELECT FIRMA_KODU, ARANAN_ACIKLAMA, HARIC_TUTULAN, GERCEK_ACIKLAMA, HESAP_KODU FROM "
                        "GNL_AKTARIM_TANIMLARI ORDER BY FIRMA_KODU, ID"_s,
                        true);
    };
    QStringList hatalar;
    ASSERT_TRUE(BankaKurallariniKaydet(
        u"B1"_s, 2024,
        {{0, u" POS "_s, {}, u"KART TAHSİLATI"_s, u"120.01"_s}, {0, u"MASRAF"_s, u"İADE"_s, {}, u" 770.01"_s}},
        hatalar))
        << hatalar.join(u'\n').toStdString();
    const QList<QVector<QVariant>> beklenen = {{u"B1"_s, u"POS"_s, QString(), u"KART TAHSİLATI"_s, u"120.01"_s},
                                               {u"B1"_s, u"MASRAF"_s, u"İADE"_s, QString(), u"770.01"_s},
                                               {u"B2"_s, u"A"_s, QString(), QString(), u"320.02"_s}};
    const auto metinler = [](const QList<QVector<QVariant>> &satirlar) {
        QList<QStringList> m;
        for (const auto &r : satirlar) {
            QStringList s;
            for (const QVariant &v : r)
                s << v.toString().trimmed();
            m << s;
        }
        return m;
    };
    EXPECT_EQ(metinler(kayitli()), metinler(beklenen));
    const QList<TBankaKurali> okunan = BankaKurallariniOku(u"B1"_s, 2024);
    ASSERT_EQ(okunan.size(), 2);
    EXPECT_EQ(okunan[0].Aciklama, u"KART TAHSİLATI"_s);

    const auto once = kayitli();
    const struct
    {
        const char *ad;
        TBankaKurali kural;
        QString hata;
    } durumlar[] = {
        {"no text searched for", {0, u" "_s, {}, {}, u"120.01"_s}, u"2. tanım: Aranan açıklamayı yazın."_s},
        {"no account", {0, u"EFT"_s, {}, {}, {}}, u"2. tanım: Hesap kodunu yazın."_s},
        {"an account the chart has not",
         {0, u"EFT"_s, {}, {}, u"329"_s},
         u"2. tanım: 329 hesabı hesap planında yok."_s},
        {"a main account",
         {0, u"EFT"_s, {}, {}, u"320"_s},
         u"2. tanım: 320 hesabının alt hesapları var; alt hesabı olan hesaba kayıt yapılamaz."_s},
        {"a text longer than the table keeps",
         {0, u"EFT"_s, {}, QString(71, u'x'), u"320.01"_s},
         u"2. tanım: Gerçek açıklama en çok 70 karakter olabilir."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        hatalar.clear();
        EXPECT_FALSE(BankaKurallariniKaydet(u"B1"_s, 2024, {{0, u"HAVALE"_s, {}, {}, u"120.01"_s}, d.kural}, hatalar));
        EXPECT_EQ(hatalar, QStringList{d.hata});
        EXPECT_EQ(kayitli(), once);
    }
}

// The rule of a text: the longest text searched for wins, case does not count (Turkish letters too), an excluded
// text rules the rule out, the first of equals is kept.
TEST(BankaKurallari, TheLongestMatchingTextChoosesTheRule)
{
    const QList<TBankaKurali> kurallar = {{1, u"EFT"_s, u"iade"_s, {}, u"320.01"_s},
                                          {2, u"masraf"_s, {}, {}, u"770.01"_s},
                                          {3, u"ŞUBE"_s, {}, {}, u"102.02"_s},
                                          {4, u"şube"_s, {}, {}, u"102.03"_s}};
    const struct
    {
        const char *metin;
        int id;
    } durumlar[] = {{"eft gönderimi", 1}, {"EFT MASRAFI", 2},  {"EFT İADESİ", 0},
                    {"iade", 0},          {"şube virmanı", 3}, {"", 0}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        const TBankaKurali *k = BankaKuraliBul(kurallar, QString::fromUtf8(d.metin));
        EXPECT_EQ(k ? k->ID : 0, d.id);
    }
}

} // namespace
