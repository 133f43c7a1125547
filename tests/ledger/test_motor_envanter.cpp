// The inventory book over the real schema, without the program: prepared for the year's end or a chosen day,
// written to PDF and read back with pdftotext: every main account with its detail accounts that hold a balance,
// the debit and credit balances, the carried and the grand totals.
#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/FbVeritabani.h"
#include "ledger/EnvanterDefteriSayfalari.h"
#include "tests/support/TestVeritabani.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString pdfMetni(const Rapor::THazirRapor &rapor, const QString &yol)
{
    std::vector<int> sayfalar;
    for (int i = 1; i <= int(rapor.Sayfalar.size()); ++i)
        sayfalar.push_back(i);
    QString hata;
    if (!Rapor::PdfYaz(rapor, sayfalar, yol, &hata))
        return hata;
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, yol, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The book's lines that carry a code or a total, blanks squeezed.
QStringList govdeSatirlari(const QString &metin)
{
    QStringList l;
    for (const QString &s : metin.split(u'\n')) {
        const QString t = s.simplified();
        if (!t.isEmpty() && (t.at(0).isDigit() || t.contains(u"Yekün"_s) || t.startsWith(u"Genel Toplam"_s)))
            l << t;
    }
    return l;
}

struct TFisSatiri
{
    int FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak;
};

// Voucher 6 closes the income accounts into 690 (kind 4 under special code 8).
const TFisSatiri kFisler[] = {
    {1, "2024-01-02", "100 01", "5000", "0"}, {1, "2024-01-02", "500", "0", "5000"},
    {2, "2024-03-10", "120 01", "2000", "0"}, {2, "2024-03-10", "600 01", "0", "2000"},
    {3, "2024-06-15", "100 01", "2000", "0"}, {3, "2024-06-15", "120 01", "0", "2000"},
    {4, "2024-07-01", "120 02", "300", "0"},  {4, "2024-07-01", "600 01", "0", "300"},
    {5, "2024-08-01", "770 01", "400", "0"},  {5, "2024-08-01", "320 01", "0", "400"},
    {6, "2024-12-31", "600 01", "2300", "0"}, {6, "2024-12-31", "770 01", "0", "400"},
    {6, "2024-12-31", "690 01", "0", "1900"},
};

class EnvanterMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        const struct
        {
            const char *kod, *ad;
            int muavin;
        } hesaplar[] = {{"100", "KASA", 0},           {"100 01", "MERKEZ KASA", 1}, {"120", "ALICILAR", 0},
                        {"120 01", "ALICI A", 1},     {"120 02", "ALICI B", 1},     {"320", "SATICILAR", 0},
                        {"320 01", "SATICI C", 1},    {"500", "SERMAYE", 1},        {"600", "YURT İÇİ SATIŞLAR", 0},
                        {"600 01", "SATIŞLAR", 1},    {"690", "DÖNEM KARI", 0},     {"690 01", "DÖNEM KARI", 1},
                        {"770", "GENEL GİDERLER", 0}, {"770 01", "KİRA", 1}};
        for (const auto &h : hesaplar)
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'EN1', '%1', '%2', %3)"_s.arg(QString::fromUtf8(h.kod), QString::fromUtf8(h.ad))
                         .arg(h.muavin));
        for (int f = 1; f <= 6; ++f)
            Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, TARIH, OZEL_FIS_KODU) VALUES (2024, "
                     "'EN1', %1, '2024-01-01', %2)"_s.arg(f)
                         .arg(f == 6 ? 8 : 0));
        for (const TFisSatiri &s : kFisler)
            Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI) "
                     "VALUES (2024, 'EN1', %1, '%2', '%3', %4, %5, %6)"_s.arg(s.FisNo)
                         .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                              QString::fromLatin1(s.Alacak))
                         .arg(s.FisNo == 6 ? 4 : 1));
        // another firm's posting on the same accounts stays out
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
                 "'EN2', 1, '2024-02-01', '100 01', 999, 0)"_s);
    }

    static TEnvanterSecenekleri secenekler(const QDate &tarih = QDate(), int sayfaSatiri = 0)
    {
        TEnvanterSecenekleri s;
        s.FirmaKodu = u"EN1"_s;
        s.Yil = 2024;
        s.Tarih = tarih;
        s.FirmaUnvani = u"Envanter Ticaret"_s;
        s.SayfaSatirSayisi = sayfaSatiri;
        return s;
    }

    QTemporaryDir fKlasor;
};

TEST_F(EnvanterMotoru, TheBookOfTheYearsEndAndOfAChosenDay)
{
    const struct
    {
        const char *ad;
        QDate tarih, basilan;
        QStringList satirlar;
    } durumlar[] = {
        // 120 01 is settled and the income accounts are closed into 690: they stay out
        {"the year's end (no day given)",
         QDate(),
         QDate(2024, 12, 31),
         {u"100 KASA 7.000,00"_s, u"100 01 MERKEZ KASA 7.000,00"_s, u"120 ALICILAR 300,00"_s,
          u"120 02 ALICI B 300,00"_s, u"320 SATICILAR 400,00"_s, u"320 01 SATICI C 400,00"_s, u"500 SERMAYE 5.000,00"_s,
          u"690 DÖNEM KARI 1.900,00"_s, u"690 01 DÖNEM KARI 1.900,00"_s, u"Genel Toplam 7.300,00 7.300,00"_s}},
        {"the end of March",
         QDate(2024, 3, 31),
         QDate(2024, 3, 31),
         {u"100 KASA 5.000,00"_s, u"100 01 MERKEZ KASA 5.000,00"_s, u"120 ALICILAR 2.000,00"_s,
          u"120 01 ALICI A 2.000,00"_s, u"500 SERMAYE 5.000,00"_s, u"600 YURT İÇİ SATIŞLAR 2.000,00"_s,
          u"600 01 SATIŞLAR 2.000,00"_s, u"Genel Toplam 7.000,00 7.000,00"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Rapor::THazirRapor rapor;
        QString hata;
        ASSERT_TRUE(EnvanterDefteriHazirla(secenekler(d.tarih), rapor, &hata)) << hata.toStdString();
        EXPECT_EQ(rapor.Sayfalar.size(), 1u);
        const QString metin = pdfMetni(rapor, fKlasor.filePath(u"envanter_%1.pdf"_s.arg(d.basilan.month())));
        EXPECT_TRUE(metin.contains(u"ENVANTER DEFTERİ"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Envanter Ticaret"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Tarih: %1"_s.arg(d.basilan.toString(u"dd.MM.yyyy"_s)))) << metin.toStdString();
        EXPECT_EQ(govdeSatirlari(metin), d.satirlar) << metin.toStdString();
    }
}

// Short pages carry the main accounts' totals from page to page; the detail accounts do not add to them twice.
TEST_F(EnvanterMotoru, ShortPagesCarryTheMainAccountsTotals)
{
    Rapor::THazirRapor rapor;
    QString hata;
    ASSERT_TRUE(EnvanterDefteriHazirla(secenekler(QDate(), 4), rapor, &hata)) << hata.toStdString();
    ASSERT_EQ(rapor.Sayfalar.size(), 3u);
    const QStringList satirlar = govdeSatirlari(pdfMetni(rapor, fKlasor.filePath(u"kisa.pdf"_s)));
    const QStringList beklenen = {u"100 KASA 7.000,00"_s,
                                  u"100 01 MERKEZ KASA 7.000,00"_s,
                                  u"120 ALICILAR 300,00"_s,
                                  u"120 02 ALICI B 300,00"_s,
                                  u"Nakli Yekün 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00"_s,
                                  u"320 SATICILAR 400,00"_s,
                                  u"320 01 SATICI C 400,00"_s,
                                  u"500 SERMAYE 5.000,00"_s,
                                  u"690 DÖNEM KARI 1.900,00"_s,
                                  u"Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"690 01 DÖNEM KARI 1.900,00"_s,
                                  u"Genel Toplam 7.300,00 7.300,00"_s};
    EXPECT_EQ(satirlar, beklenen);
}

TEST_F(EnvanterMotoru, ADayOutsideTheYearAndNoFirmAreRefused)
{
    const struct
    {
        const char *ad, *firma;
        QDate tarih;
        const char *mesaj;
    } durumlar[] = {
        {"the year before", "EN1", QDate(2023, 12, 31), "Envanter tarihi çalışma yılı (2024) içinde olmalıdır."},
        {"no firm", "", QDate(), "Defter için firma ve çalışma yılı seçilmelidir."},
    };
    for (const auto &d : durumlar) {
        TEnvanterSecenekleri s = secenekler(d.tarih);
        s.FirmaKodu = QString::fromLatin1(d.firma);
        Rapor::THazirRapor rapor;
        QString hata;
        EXPECT_FALSE(EnvanterDefteriHazirla(s, rapor, &hata)) << d.ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.mesaj)) << d.ad;
        EXPECT_TRUE(rapor.Sayfalar.empty()) << d.ad;
    }
}

} // namespace
