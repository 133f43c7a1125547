// The journal book and the general-ledger book printed to PDF and read back with pdftotext: entry numbers in
// order from the certified first number, the page totals carried from page to page, the grand total; the
// general ledger's balance carried from before the range.

#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/FbVeritabani.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/YevmiyeDefteri.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/TestVeritabani.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

QString pdfSayfasi(const QString &pdf, int sayfa)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa),
                                          QStringLiteral("-l"), QString::number(sayfa), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

qint64 kurus(const QString &tutar)
{
    QString t = tutar;
    t.remove(u'.');
    const QStringList p = t.split(u',');
    return p.value(0).toLongLong() * 100 + p.value(1).toLongLong();
}

// The subsidiary-ledger book of every account, in the two books' form.
bool muavinHazirla(const TDefterSecenekleri &s, Rapor::THazirRapor &r, QString *hata)
{
    return MuavinDefteriHazirla(s, {}, {}, r, hata);
}
bool muavinYaz(const TDefterSecenekleri &s, Rapor::TSayfaHedefi &h, QString *hata)
{
    return MuavinDefteriYaz(s, {}, {}, h, hata);
}

// The body rows of a prepared book, page after page: each row's texts left to right, each text with the caption
// of the column it stands in (empty for the title lines above the captions).
struct TKitapSatiri
{
    QStringList Metinler, Sutunlar;
    // the text standing in the named column; empty when none
    QString Sutunda(const QString &sutun) const
    {
        const qsizetype i = Sutunlar.indexOf(sutun);
        return i < 0 ? QString() : Metinler[i];
    }
};

std::vector<TKitapSatiri> kitapSatirlari(const Rapor::THazirRapor &r)
{
    std::vector<TKitapSatiri> satirlar;
    for (const Rapor::THazirSayfa &sayfa : r.Sayfalar) {
        std::map<double, std::map<double, const Rapor::THazirNesne *>> sira;
        std::map<double, QString> basliklar;
        for (const Rapor::THazirNesne &n : sayfa.Nesneler) {
            if (qFuzzyCompare(n.Alan.top(), kDefterSutunBasligi))
                basliklar[n.Alan.left()] = n.Metin;
            else if (n.Alan.top() >= kDefterGovdeBasi)
                sira[n.Alan.top()][n.Alan.left()] = &n;
        }
        for (const auto &[ust, satir] : sira) {
            TKitapSatiri &k = satirlar.emplace_back();
            for (const auto &[sol, n] : satir) {
                k.Metinler << n->Metin;
                k.Sutunlar << basliklar[sol];
            }
        }
    }
    return satirlar;
}

class DefterTesti : public TamVeritabaniTesti
{
protected:
    void Hesap(const QString &kod, const QString &ad)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,HESAP_ADI,HESAP_TURU) "
                                "VALUES ('001',2024,'%1','%2',1)")
                     .arg(kod, ad));
    }
    void Satir(const QString &tarih, int fisNo, const QString &kod, const QString &borc, const QString &alacak,
               const QString &aciklama = {})
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,HESAP_KODU,BORC,ALACAK,ACIKLAMA) "
                                "VALUES ('001',2024,'%1',%2,'%3',%4,%5,'%6')")
                     .arg(tarih)
                     .arg(fisNo)
                     .arg(kod, borc, alacak, aciklama));
    }
    // Five vouchers in January, forty in February (debit 100 01, credit 600, amounts with kuruş), the notary's
    // first journal number 101, and a voucher of another firm on the same days.
    qint64 Fisler()
    {
        Hesap("100", "KASA");
        Hesap("100 01", "MERKEZ KASA");
        Hesap("600", "YURT İÇİ SATIŞLAR");
        for (int i = 1; i <= 5; ++i) {
            Satir("2024-01-15", i, "100 01", "1000", "0");
            Satir("2024-01-15", i, "600", "0", "1000");
        }
        qint64 toplam = 0;
        for (int i = 1; i <= 40; ++i) {
            const qint64 k = 123456 * i + 7; // kuruş
            const QString t = QStringLiteral("%1.%2").arg(k / 100).arg(k % 100, 2, 10, QLatin1Char('0'));
            const QString tarih = QStringLiteral("2024-02-%1").arg(1 + (i - 1) / 2, 2, 10, QLatin1Char('0'));
            Satir(tarih, 100 + i, "100 01", t, "0", QStringLiteral("05/02/2024*F-%1*Satış").arg(i));
            Satir(tarih, 100 + i, "600", "0", t);
            toplam += k;
        }
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,HESAP_KODU,BORC,ALACAK) VALUES "
                                "('002',2024,'2024-02-01',1,'100 01',999,0)"));
        Calistir(QStringLiteral(
            "INSERT INTO PEL_ENOTER_TASDIK_LISTESI (FIRMA_KODU,YIL,YEVMIYE_BASLANGIC) VALUES ('001',2024,101)"));
        return toplam;
    }
    TDefterSecenekleri Subat() const
    {
        TDefterSecenekleri s;
        s.FirmaKodu = "001";
        s.Yil = 2024;
        s.BaslangicTarihi = QDate(2024, 2, 1);
        s.BitisTarihi = QDate(2024, 2, 29);
        s.FirmaUnvani = QStringLiteral("DENEME TİCARET A.Ş.");
        s.SayfaSatirSayisi = 20;
        return s;
    }
    // February's general ledger on pages as long as it needs, read back from its PDF; empty when it was refused.
    QString kebirMetni()
    {
        Rapor::THazirRapor rapor;
        TDefterSecenekleri s = Subat();
        s.SayfaSatirSayisi = 0;
        if (!KebirDefteriHazirla(s, rapor))
            return QString();
        QString metin;
        const QString pdf = Pdf(rapor);
        for (int p = 1; p <= int(rapor.Sayfalar.size()); ++p)
            metin += pdfSayfasi(pdf, p);
        return metin;
    }
    QString Pdf(const Rapor::THazirRapor &r)
    {
        const QString yol = Klasor() + "/defter.pdf";
        std::vector<int> sayfalar;
        for (int i = 1; i <= int(r.Sayfalar.size()); ++i)
            sayfalar.push_back(i);
        QString hata;
        EXPECT_TRUE(Rapor::PdfYaz(r, sayfalar, yol, &hata)) << hata.toStdString();
        return yol;
    }
};

TEST_F(DefterTesti, JournalBookOfAMonthNumbersInOrderAndCarriesThePageTotals)
{
    const qint64 toplam = Fisler();
    EXPECT_EQ(TasdikliYevmiyeBaslangici("001", 2024), 101);
    Rapor::THazirRapor rapor;
    ASSERT_TRUE(YevmiyeDefteriHazirla(Subat(), rapor));
    ASSERT_GE(rapor.Sayfalar.size(), 5u);
    const QString pdf = Pdf(rapor);

    static const QRegularExpression madde(QStringLiteral("^\\s*(\\d+)\\s+(\\d\\d\\.\\d\\d\\.\\d{4})\\s+Fiş No: (\\d+)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression borcSatiri(QStringLiteral("^\\s*100 01\\s.*?([\\d.]+,\\d\\d)\\s*$"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression alacakSatiri(QStringLiteral("^\\s*600\\s.*?([\\d.]+,\\d\\d)\\s*$"),
                                                 QRegularExpression::MultilineOption);
    static const QRegularExpression nakli(QStringLiteral("^\\s*Nakli Yekün\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression devreden(
        QStringLiteral("Önceki Sayfadan Nakli Yekün\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"));
    static const QRegularExpression genel(QStringLiteral("Genel Toplam\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)"));

    // January's five vouchers take 101 to 105: February starts at 106.
    qint64 beklenenMadde = 106, beklenenFis = 101;
    qint64 borc = 0, alacak = 0;
    const int sayfaSayisi = int(rapor.Sayfalar.size());
    for (int p = 1; p <= sayfaSayisi; ++p) {
        SCOPED_TRACE(p);
        const QString m = pdfSayfasi(pdf, p);
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.contains(QStringLiteral("YEVMİYE DEFTERİ")));
        EXPECT_TRUE(m.contains(QStringLiteral("Sayfa No: %1").arg(p)));
        const QRegularExpressionMatch onceki = devreden.match(m);
        if (p == 1) {
            EXPECT_FALSE(onceki.hasMatch());
        } else {
            ASSERT_TRUE(onceki.hasMatch());
            EXPECT_EQ(kurus(onceki.captured(1)), borc);
            EXPECT_EQ(kurus(onceki.captured(2)), alacak);
        }
        for (auto it = madde.globalMatch(m); it.hasNext();) {
            const QRegularExpressionMatch x = it.next();
            EXPECT_EQ(x.captured(1).toLongLong(), beklenenMadde++);
            EXPECT_EQ(x.captured(3).toLongLong(), beklenenFis++);
        }
        for (auto it = borcSatiri.globalMatch(m); it.hasNext();)
            borc += kurus(it.next().captured(1));
        for (auto it = alacakSatiri.globalMatch(m); it.hasNext();)
            alacak += kurus(it.next().captured(1));
        const QRegularExpressionMatch son = (p < sayfaSayisi ? nakli : genel).match(m);
        ASSERT_TRUE(son.hasMatch()) << m.toStdString();
        EXPECT_EQ(kurus(son.captured(1)), borc);
        EXPECT_EQ(kurus(son.captured(2)), alacak);
        if (p < sayfaSayisi) {
            EXPECT_FALSE(genel.match(m).hasMatch());
        }
    }
    EXPECT_EQ(beklenenMadde, 146);
    EXPECT_EQ(borc, toplam);
    EXPECT_EQ(alacak, toplam);
    // The extended description prints as its parts, not with its stars.
    const QString ilk = pdfSayfasi(pdf, 1);
    EXPECT_TRUE(ilk.contains(QStringLiteral("MERKEZ KASA - 05.02.2024 F-1 Satış"))) << ilk.toStdString();
}

// An entry shows, for each main account it touches on a side, the main account's line with its total in the debit
// or credit column and the sub-accounts' lines under it with their amounts in the detail column, the debit side
// first; a main account posted on its own code alone is one line. Only the main accounts' lines count into the
// totals. The general ledger posts the same main-account lines: one posting per entry, account and side.
TEST_F(DefterTesti, AnEntryShowsEachMainAccountWithItsTotalAndItsSubAccountsUnderIt)
{
    const char *const hesaplar[][2] = {{"100", "KASA"},          {"100 01", "MERKEZ KASA"}, {"100 02", "ŞUBE KASA"},
                                       {"102", "BANKALAR"},      {"102 01", "A BANKASI"},   {"102 02", "B BANKASI"},
                                       {"391", "HESAPLANAN KDV"}, {"391 01", "KDV %20"},    {"600", "YURT İÇİ SATIŞLAR"}};
    for (const auto &h : hesaplar)
        Hesap(QString::fromUtf8(h[0]), QString::fromUtf8(h[1]));
    // entry 1: a credit line typed first, two cash accounts on the debit side; entry 2: one main account on both sides
    Satir("2024-02-10", 9, "600", "0", "400");
    Satir("2024-02-10", 9, "100 01", "300", "0", QStringLiteral("Tahsilat"));
    Satir("2024-02-10", 9, "391 01", "0", "100");
    Satir("2024-02-10", 9, "100 02", "200", "0");
    Satir("2024-02-11", 10, "102 02", "0", "50");
    Satir("2024-02-11", 10, "102 01", "50", "0", QStringLiteral("Virman"));

    TDefterSecenekleri s = Subat();
    s.SayfaSatirSayisi = 0;
    Rapor::THazirRapor yevmiye;
    ASSERT_TRUE(YevmiyeDefteriHazirla(s, yevmiye));
    const struct
    {
        const char *kod, *sutun, *tutar;
    } beklenen[] = {
        {"100", "Borç", "500,00"},    {"100 01", "Ayrıntı", "300,00"}, {"100 02", "Ayrıntı", "200,00"},
        {"600", "Alacak", "400,00"},  {"391", "Alacak", "100,00"},     {"391 01", "Ayrıntı", "100,00"},
        {"102", "Borç", "50,00"},     {"102 01", "Ayrıntı", "50,00"},  {"102", "Alacak", "50,00"},
        {"102 02", "Ayrıntı", "50,00"},
    };
    std::vector<TKitapSatiri> hesapSatirlari;
    QString genelBorc, genelAlacak;
    for (const TKitapSatiri &r : kitapSatirlari(yevmiye)) {
        if (!r.Sutunda(QStringLiteral("Hesap Kodu")).isEmpty())
            hesapSatirlari.push_back(r);
        if (r.Metinler.contains(QStringLiteral("Genel Toplam"))) {
            genelBorc = r.Sutunda(QStringLiteral("Borç"));
            genelAlacak = r.Sutunda(QStringLiteral("Alacak"));
        }
    }
    ASSERT_EQ(hesapSatirlari.size(), std::size(beklenen));
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const auto &b = beklenen[i];
        const TKitapSatiri &r = hesapSatirlari[i];
        SCOPED_TRACE(r.Metinler.join(u'|').toStdString());
        EXPECT_EQ(r.Sutunda(QStringLiteral("Hesap Kodu")), QString::fromUtf8(b.kod));
        EXPECT_EQ(r.Sutunda(QString::fromUtf8(b.sutun)), QString::fromUtf8(b.tutar));
        // a main account's line has no detail amount, a sub-account's line neither debit nor credit
        if (QString::fromUtf8(b.sutun) != QStringLiteral("Ayrıntı"))
            EXPECT_TRUE(r.Sutunda(QStringLiteral("Ayrıntı")).isEmpty());
        else
            EXPECT_TRUE(r.Sutunda(QStringLiteral("Borç")).isEmpty() && r.Sutunda(QStringLiteral("Alacak")).isEmpty());
    }
    EXPECT_EQ(hesapSatirlari[0].Sutunda(QStringLiteral("Hesap Adı / Açıklama")), QStringLiteral("KASA"));
    EXPECT_EQ(hesapSatirlari[1].Sutunda(QStringLiteral("Hesap Adı / Açıklama")), QStringLiteral("MERKEZ KASA - Tahsilat"));
    EXPECT_EQ(genelBorc, QStringLiteral("550,00"));
    EXPECT_EQ(genelAlacak, QStringLiteral("550,00"));

    // The general ledger: per main account its postings, one per entry and side, with the entry's journal number.
    Rapor::THazirRapor kebir;
    ASSERT_TRUE(KebirDefteriHazirla(s, kebir));
    QStringList kayitlar;
    QString hesap;
    int hesapToplamlari = 0;
    for (const TKitapSatiri &r : kitapSatirlari(kebir)) {
        hesapToplamlari += r.Metinler.contains(QStringLiteral("Hesap Toplamı"));
        if (!r.Sutunda(QStringLiteral("Hesap Kodu")).isEmpty())
            hesap = r.Sutunda(QStringLiteral("Hesap Kodu"));
        else if (!r.Sutunda(QStringLiteral("Madde No")).isEmpty())
            kayitlar << QStringLiteral("%1 %2 %3/%4")
                            .arg(hesap, r.Sutunda(QStringLiteral("Madde No")), r.Sutunda(QStringLiteral("Borç")),
                                 r.Sutunda(QStringLiteral("Alacak")));
    }
    EXPECT_EQ(kayitlar, (QStringList{QStringLiteral("100 1 500,00/"), QStringLiteral("102 2 50,00/"),
                                     QStringLiteral("102 2 /50,00"), QStringLiteral("391 1 /100,00"),
                                     QStringLiteral("600 1 /400,00")}));
    // the accounts follow one another on the page, each closed by its total
    EXPECT_EQ(kebir.Sayfalar.size(), 1u);
    EXPECT_EQ(hesapToplamlari, 4);
}

TEST_F(DefterTesti, JournalNumbersAlreadyGivenAreKept)
{
    Fisler();
    Calistir(QStringLiteral("UPDATE PEL_MUH_FIS SET YEVMIYE_NO=500 WHERE FIRMA_KODU='001' AND FIS_NO=101"));
    Rapor::THazirRapor rapor;
    TDefterSecenekleri s = Subat();
    s.SayfaSatirSayisi = 0;
    ASSERT_TRUE(YevmiyeDefteriHazirla(s, rapor));
    const QString m = pdfSayfasi(Pdf(rapor), 1);
    static const QRegularExpression madde(QStringLiteral("^\\s*(\\d+)\\s+\\d\\d\\.\\d\\d\\.\\d{4}\\s+Fiş No"),
                                          QRegularExpression::MultilineOption);
    QList<qint64> nolar;
    for (auto it = madde.globalMatch(m); it.hasNext();)
        nolar << it.next().captured(1).toLongLong();
    ASSERT_GE(nolar.size(), 3);
    EXPECT_EQ(nolar.mid(0, 3), (QList<qint64>{500, 501, 502}));
}

// Numbers given before the range move the count on: February follows the highest of January, in both books; a
// number given in the range is kept and the next voucher follows it.
TEST_F(DefterTesti, JournalNumbersCountOnFromTheHighestGivenBefore)
{
    Fisler();
    const struct
    {
        const char *ad, *guncelle;
        QList<qint64> subat;
    } durumlar[] = {
        {"January's last voucher numbered 300", "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=300 WHERE FIS_NO=5", {301, 302, 303}},
        {"February's second voucher numbered 700", "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=700 WHERE FIS_NO=102",
         {301, 700, 701}},
    };
    static const QRegularExpression madde(QStringLiteral("^\\s*(\\d+)\\s+\\d\\d\\.\\d\\d\\.\\d{4}\\s+Fiş No"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression kebirSatiri(QStringLiteral("^\\s*\\d\\d\\.02\\.2024\\s*(\\d+)\\s"),
                                                QRegularExpression::MultilineOption);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Calistir(QString::fromLatin1(d.guncelle) + QStringLiteral(" AND FIRMA_KODU='001'"));
        TDefterSecenekleri s = Subat();
        s.SayfaSatirSayisi = 0;
        Rapor::THazirRapor yevmiye, kebir;
        ASSERT_TRUE(YevmiyeDefteriHazirla(s, yevmiye));
        QList<qint64> nolar;
        for (auto it = madde.globalMatch(pdfSayfasi(Pdf(yevmiye), 1)); it.hasNext();)
            nolar << it.next().captured(1).toLongLong();
        EXPECT_EQ(nolar.mid(0, 3), d.subat);
        ASSERT_TRUE(KebirDefteriHazirla(s, kebir));
        QList<qint64> kebirNolari;
        for (auto it = kebirSatiri.globalMatch(pdfSayfasi(Pdf(kebir), 1)); it.hasNext();)
            kebirNolari << it.next().captured(1).toLongLong();
        EXPECT_EQ(kebirNolari.mid(0, 3), d.subat);
    }
}

TEST_F(DefterTesti, GeneralLedgerCarriesTheBalanceFromBeforeTheRange)
{
    const qint64 toplam = Fisler();
    const QString metin = kebirMetni();
    ASSERT_FALSE(metin.isEmpty());
    EXPECT_TRUE(metin.contains(QStringLiteral("KEBİR DEFTERİ")));
    static const QRegularExpression devir(QStringLiteral("Önceki Dönemden Devir\\s+([\\d.]+,\\d\\d)"));
    QList<qint64> devirler;
    for (auto it = devir.globalMatch(metin); it.hasNext();)
        devirler << kurus(it.next().captured(1));
    // 100 carries 5,000.00 on the debit side, 600 the same on the credit side.
    EXPECT_EQ(devirler, (QList<qint64>{500000, 500000}));
    static const QRegularExpression hesap(QStringLiteral("Hesap Toplamı\\s+([\\d.]+,\\d\\d)?\\s*([\\d.]+,\\d\\d)?"));
    QList<QPair<qint64, qint64>> toplamlar;
    for (auto it = hesap.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        toplamlar << qMakePair(kurus(x.captured(1)), kurus(x.captured(2)));
    }
    ASSERT_EQ(toplamlar.size(), 2);
    // The only-debit and only-credit accounts print one amount each.
    EXPECT_EQ(toplamlar[0].first, toplam + 500000);
    EXPECT_EQ(toplamlar[1].first, toplam + 500000);
    EXPECT_FALSE(metin.contains(QStringLiteral("999,00")));
}

// Main accounts with nothing posted in the range keep their place in code order: 320 with what it carries, 335
// with a carried balance that nets to nothing under its header and its zero total.
TEST_F(DefterTesti, GeneralLedgerShowsAccountsWithOnlyEarlierLinesInCodeOrder)
{
    Fisler();
    Hesap("320", "SATICILAR");
    Hesap("335", "PERSONELE BORÇLAR");
    Satir("2024-01-20", 50, "320", "0", "300");
    Satir("2024-01-20", 50, "100 01", "300", "0");
    Satir("2024-01-21", 51, "335 01", "75", "0");
    Satir("2024-01-22", 52, "335 01", "0", "75");
    const QString metin = kebirMetni();
    ASSERT_FALSE(metin.isEmpty());
    const qsizetype kasa = metin.indexOf(QStringLiteral("KASA")), saticilar = metin.indexOf(QStringLiteral("SATICILAR")),
                    personel = metin.indexOf(QStringLiteral("PERSONELE BORÇLAR")),
                    satislar = metin.indexOf(QStringLiteral("YURT İÇİ SATIŞLAR"));
    ASSERT_GE(kasa, 0);
    EXPECT_LT(kasa, saticilar);
    EXPECT_LT(saticilar, personel);
    EXPECT_LT(personel, satislar);
    static const QRegularExpression devir(QStringLiteral("Önceki Dönemden Devir\\s+([\\d.]+,\\d\\d)"));
    QList<qint64> devirler;
    for (auto it = devir.globalMatch(metin); it.hasNext();)
        devirler << kurus(it.next().captured(1));
    EXPECT_EQ(devirler, (QList<qint64>{530000, 30000, 500000}));
    // 335 carries nothing: no carried row, only its total
    const QString personelKismi = metin.mid(personel, satislar - personel);
    EXPECT_FALSE(personelKismi.contains(QStringLiteral("Devir")));
    EXPECT_TRUE(personelKismi.contains(QStringLiteral("Hesap Toplamı")));
    EXPECT_EQ(metin.count(QStringLiteral("Hesap Toplamı")), 4);
}

// The subsidiary-ledger book of an account range: each account opens with what it carries, every line shows the
// running balance with its side, and the account's total closes with its last balance; accounts outside the range
// and other firms' lines stay out.
TEST_F(DefterTesti, SubsidiaryLedgerBookRunsTheBalanceOfEachAccount)
{
    const qint64 toplam = Fisler();
    FirmaSec(QStringLiteral("001"), 2024);
    Hesap("100 02", "ŞUBE KASA");
    Satir("2024-01-10", 60, "100 02", "0", "40");
    const struct
    {
        const char *ad, *kod1, *kod2;
        QList<qint64> devirler;
        QList<QString> sonBakiyeler;
        bool satislarVar;
    } durumlar[] = {
        {"the cash accounts", "100", "100", {500000, 4000}, {}, false},
        {"every account", "", "", {500000, 4000, 500000}, {}, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Rapor::THazirRapor rapor;
        TDefterSecenekleri s = Subat();
        s.SayfaSatirSayisi = 0;
        QString hata;
        ASSERT_TRUE(MuavinDefteriHazirla(s, QString::fromUtf8(d.kod1), QString::fromUtf8(d.kod2), rapor, &hata))
            << hata.toStdString();
        const QString metin = RaporPdfMetni(rapor, Klasor() + "/muavin.pdf");
        ASSERT_TRUE(metin.contains(QStringLiteral("MUAVİN DEFTER")));
        static const QRegularExpression devir(QStringLiteral("Önceki Dönemden Devir\\s+([\\d.]+,\\d\\d)"));
        QList<qint64> devirler;
        for (auto it = devir.globalMatch(metin); it.hasNext();)
            devirler << kurus(it.next().captured(1));
        EXPECT_EQ(devirler, d.devirler);
        static const QRegularExpression hesap(
            QStringLiteral("Hesap Toplamı\\s+([\\d.]+,\\d\\d)?\\s*([\\d.]+,\\d\\d)?\\s+([\\d.]+,\\d\\d) ([BA])"));
        QList<QString> bakiyeler;
        for (auto it = hesap.globalMatch(metin); it.hasNext();) {
            const QRegularExpressionMatch x = it.next();
            bakiyeler << QStringLiteral("%1 %2").arg(kurus(x.captured(3))).arg(x.captured(4));
        }
        // 100 01 carries 5,000.00 and takes February's sales; 100 02 only carries its credit; 600 mirrors 100 01
        QList<QString> beklenen = {QStringLiteral("%1 B").arg(toplam + 500000), QStringLiteral("4000 A")};
        if (d.satislarVar)
            beklenen << QStringLiteral("%1 A").arg(toplam + 500000);
        EXPECT_EQ(bakiyeler, beklenen);
        EXPECT_EQ(metin.contains(QStringLiteral("YURT İÇİ SATIŞLAR")), d.satislarVar);
        EXPECT_TRUE(metin.contains(QStringLiteral("ŞUBE KASA")));
        EXPECT_FALSE(metin.contains(QStringLiteral("999,00")));
        // the first February line, 1,234.63, runs the carried balance on
        EXPECT_TRUE(metin.contains(QRegularExpression(QStringLiteral("1\\.234,63\\s+6\\.234,63 B"))));
    }
    QString hata;
    Rapor::THazirRapor rapor;
    EXPECT_FALSE(MuavinDefteriHazirla(Subat(), QStringLiteral("600"), QStringLiteral("100"), rapor, &hata));
    EXPECT_EQ(hata, QStringLiteral("Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."));
}

// A negative line (a correction typed as a minus amount, taken back by a positive one) is the widest amount of the
// books: its column grows to hold it, so that no amount runs into the next column. The journal sizes its columns
// from grouped readings, without reading its lines twice.
TEST_F(DefterTesti, ANegativeLineWidensItsColumnInTheBooks)
{
    Fisler();
    FirmaSec(QStringLiteral("001"), 2024);
    // in vouchers of their own: the general ledger posts an entry's lines of an account on a side as one
    int fisNo = 300;
    for (const char *tutar : {"99999999.99", "-99999999.99"}) {
        Satir("2024-02-20", fisNo, "100 01", tutar, "0", QStringLiteral("DÜZELTME"));
        Satir("2024-02-20", fisNo++, "600", "0", tutar, QStringLiteral("DÜZELTME"));
    }
    static const QRegularExpression tutarMetni(QStringLiteral("^-?[\\d.]+,\\d\\d( [BA])?$"));
    // the journal shows the negative voucher's main accounts and its sub-account's amount
    const struct
    {
        const char *ad;
        bool (*hazirla)(const TDefterSecenekleri &, Rapor::THazirRapor &, QString *);
        int eksi;
    } kitaplar[] = {{"journal", &YevmiyeDefteriHazirla, 3},
                    {"general ledger", &KebirDefteriHazirla, 2},
                    {"subsidiary ledger", &muavinHazirla, 2}};
    for (const auto &k : kitaplar) {
        SCOPED_TRACE(k.ad);
        Rapor::THazirRapor rapor;
        TDefterSecenekleri s = Subat();
        s.SayfaSatirSayisi = 0;
        ASSERT_TRUE(k.hazirla(s, rapor, nullptr));
        int eksi = 0;
        for (const Rapor::THazirSayfa &sayfa : rapor.Sayfalar)
            for (const Rapor::THazirNesne &n : sayfa.Nesneler)
                if (tutarMetni.match(n.Metin).hasMatch()) {
                    eksi += n.Metin == QStringLiteral("-99.999.999,99");
                    EXPECT_GE(n.Alan.width() + 0.01, DefterMetinGenisligi(n.Metin)) << n.Metin.toStdString();
                }
        EXPECT_EQ(eksi, k.eksi);
    }
}

TEST_F(DefterTesti, BadRangeIsRefusedWithAMessage)
{
    Rapor::THazirRapor rapor;
    TDefterSecenekleri s = Subat();
    s.BaslangicTarihi = QDate(2024, 3, 1);
    QString hata;
    EXPECT_FALSE(YevmiyeDefteriHazirla(s, rapor, &hata));
    EXPECT_EQ(hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    s = Subat();
    s.FirmaKodu.clear();
    EXPECT_FALSE(KebirDefteriHazirla(s, rapor, &hata));
    EXPECT_EQ(hata, QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    // An empty month still prints a page saying so.
    ASSERT_TRUE(YevmiyeDefteriHazirla(Subat(), rapor));
    ASSERT_EQ(rapor.Sayfalar.size(), 1u);
    EXPECT_TRUE(pdfSayfasi(Pdf(rapor), 1).contains(QStringLiteral("Bu dönemde yevmiye kaydı yok.")));
}

// Voucher numbers are fixed point: 7 and 7.5 of one day are two entries with journal numbers of their own, and a
// number with decimals prints them.
TEST_F(DefterTesti, AVoucherNumberWithDecimalsIsAnEntryOfItsOwn)
{
    Hesap("100 01", "MERKEZ KASA");
    Hesap("600", "YURT İÇİ SATIŞLAR");
    for (const char *no : {"7", "7.5"})
        for (const char *satir : {"'100 01',100,0", "'600',0,100"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,HESAP_KODU,BORC,ALACAK) "
                                    "VALUES ('001',2024,'2024-02-05',%1,%2)")
                         .arg(QString::fromLatin1(no), QString::fromLatin1(satir)));
    TDefterSecenekleri s = Subat();
    s.SayfaSatirSayisi = 0;
    Rapor::THazirRapor yevmiye, kebir;
    ASSERT_TRUE(YevmiyeDefteriHazirla(s, yevmiye));
    ASSERT_TRUE(KebirDefteriHazirla(s, kebir));
    static const QRegularExpression madde(QStringLiteral("^\\s*(\\d+)\\s+05\\.02\\.2024\\s+Fiş No: (\\S+)"),
                                          QRegularExpression::MultilineOption);
    QStringList maddeler;
    for (auto it = madde.globalMatch(pdfSayfasi(Pdf(yevmiye), 1)); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        maddeler << x.captured(1) + u'/' + x.captured(2);
    }
    EXPECT_EQ(maddeler, (QStringList{QStringLiteral("1/7"), QStringLiteral("2/7.5000")}));
    // the general ledger gives every posting its voucher's journal number
    static const QRegularExpression kebirSatiri(QStringLiteral("^\\s*05\\.02\\.2024\\s*(\\d+)\\s"),
                                                QRegularExpression::MultilineOption);
    QStringList nolar;
    for (auto it = kebirSatiri.globalMatch(pdfSayfasi(Pdf(kebir), 1)); it.hasNext();)
        nolar << it.next().captured(1);
    EXPECT_EQ(nolar, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")}));
}

// Up to 2004 the books print whole lira, grouped, as the year's money rule writes them.
TEST_F(DefterTesti, AnOldLiraYearPrintsWholeAmounts)
{
    Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,HESAP_ADI,HESAP_TURU) VALUES "
                            "('001',2004,'100 01','MERKEZ KASA',1)"));
    for (const char *satir : {"'100 01',1234567.6,0", "'600',0,1234567.6"})
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,HESAP_KODU,BORC,ALACAK) VALUES "
                                "('001',2004,'2004-05-10',1,%1)")
                     .arg(QString::fromLatin1(satir)));
    TDefterSecenekleri s = Subat();
    s.Yil = 2004;
    s.BaslangicTarihi = s.BitisTarihi = QDate();
    for (const auto hazirla : {&YevmiyeDefteriHazirla, &KebirDefteriHazirla}) {
        Rapor::THazirRapor rapor;
        ASSERT_TRUE(hazirla(s, rapor, nullptr));
        const QString m = pdfSayfasi(Pdf(rapor), 1);
        EXPECT_TRUE(m.contains(QStringLiteral("1.234.568"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("1.234.567,60"))) << m.toStdString();
    }
}

// A line typed without a text of its own is written in both books under its voucher's description; a line with
// one keeps it, and another firm's voucher of the same number lends nothing.
TEST_F(DefterTesti, ALineWithoutATextOfItsOwnCarriesItsVouchersDescription)
{
    Hesap("100 01", "MERKEZ KASA");
    Hesap("500", "SERMAYE");
    for (const char *baslik : {"'001','Sermaye konuldu'", "'002','Başka firmanın fişi'"})
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU,ACIKLAMA,YIL,TARIH,FIS_NO) VALUES "
                                "(%1,2024,'2024-02-05',7)")
                     .arg(QString::fromUtf8(baslik)));
    Satir("2024-02-05", 7, "100 01", "50000", "0");
    Satir("2024-02-05", 7, "500", "0", "50000", QStringLiteral("Ortak payı"));
    for (const auto hazirla : {&YevmiyeDefteriHazirla, &KebirDefteriHazirla}) {
        Rapor::THazirRapor rapor;
        ASSERT_TRUE(hazirla(Subat(), rapor, nullptr));
        const QString m = pdfSayfasi(Pdf(rapor), 1);
        static const QRegularExpression kasa(QStringLiteral("^.*Sermaye konuldu.*50\\.000,00\\s*$"),
                                             QRegularExpression::MultilineOption);
        static const QRegularExpression sermaye(QStringLiteral("^.*Ortak payı.*50\\.000,00\\s*$"),
                                                QRegularExpression::MultilineOption);
        EXPECT_TRUE(kasa.match(m).hasMatch()) << m.toStdString();
        EXPECT_TRUE(sermaye.match(m).hasMatch()) << m.toStdString();
        EXPECT_EQ(m.count(QStringLiteral("Sermaye konuldu")), 1) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("Başka firmanın"))) << m.toStdString();
    }
}

// The books handed on page by page and written straight to the file read back as the pages the preview collects,
// over several pages, with the paper's own length, and for a month without postings; the general ledger also
// through its scratch file.
TEST_F(DefterTesti, TheBookWrittenPageByPageReadsAsThePreviewsPages)
{
    Fisler();
    FirmaSec(QStringLiteral("001"), 2024);
    static constexpr qsizetype kOlagan = qsizetype(4) << 20;
    struct TSinir
    {
        ~TSinir() { KebirBellekSiniriAta(kOlagan); }
    } sinir;
    const struct
    {
        const char *ad;
        bool (*hazirla)(const TDefterSecenekleri &, Rapor::THazirRapor &, QString *);
        bool (*yaz)(const TDefterSecenekleri &, Rapor::TSayfaHedefi &, QString *);
        int sayfaSatiri;
        QDate bas, bit;
        int enAzSayfa;
    } durumlar[] = {
        {"journal, 20 lines a page", &YevmiyeDefteriHazirla, &YevmiyeDefteriYaz, 20, {2024, 2, 1}, {2024, 2, 29}, 5},
        {"journal, the whole year", &YevmiyeDefteriHazirla, &YevmiyeDefteriYaz, 0, {}, {}, 3},
        {"journal, a month without postings", &YevmiyeDefteriHazirla, &YevmiyeDefteriYaz, 20, {2024, 5, 1},
         {2024, 5, 31}, 1},
        {"general ledger, 20 lines a page", &KebirDefteriHazirla, &KebirDefteriYaz, 20, {2024, 2, 1}, {2024, 2, 29},
         5},
        {"general ledger, the whole year", &KebirDefteriHazirla, &KebirDefteriYaz, 0, {}, {}, 2},
        {"general ledger, a month that only carries", &KebirDefteriHazirla, &KebirDefteriYaz, 20, {2024, 5, 1},
         {2024, 5, 31}, 1},
        {"subsidiary ledger, 20 lines a page", &muavinHazirla, &muavinYaz, 20, {2024, 2, 1}, {2024, 2, 29}, 5},
        {"subsidiary ledger, a month that only carries", &muavinHazirla, &muavinYaz, 20, {2024, 5, 1},
         {2024, 5, 31}, 1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TDefterSecenekleri s = Subat();
        s.SayfaSatirSayisi = d.sayfaSatiri;
        s.BaslangicTarihi = d.bas;
        s.BitisTarihi = d.bit;
        Rapor::THazirRapor rapor;
        ASSERT_TRUE(d.hazirla(s, rapor, nullptr));
        ASSERT_GE(int(rapor.Sayfalar.size()), d.enAzSayfa);
        const QString toplanan = RaporPdfMetni(rapor, Klasor() + "/toplanan.pdf");

        const QString yol = Klasor() + "/akan.pdf";
        Rapor::TPdfSayfaYazici yazici(yol);
        QString hata;
        ASSERT_TRUE(d.yaz(s, yazici, &hata)) << hata.toStdString();
        ASSERT_TRUE(yazici.Bitir(&hata)) << hata.toStdString();
        const QString akan = PdfMetni(yol);
        ASSERT_FALSE(akan.isEmpty());
        EXPECT_EQ(akan.count(u'\f'), int(rapor.Sayfalar.size()));
        EXPECT_EQ(akan, toplanan);

        // the general ledger's postings that do not fit in memory wait in its scratch file and read the same
        if (d.hazirla != &KebirDefteriHazirla)
            continue;
        for (const qsizetype bayt : {qsizetype(64), qsizetype(1)}) {
            SCOPED_TRACE(bayt);
            KebirBellekSiniriAta(bayt);
            Rapor::THazirRapor dosyadan;
            ASSERT_TRUE(d.hazirla(s, dosyadan, &hata)) << hata.toStdString();
            EXPECT_EQ(RaporPdfMetni(dosyadan, Klasor() + "/dosyadan.pdf"), toplanan);
            Rapor::TPdfSayfaYazici dosyadanAkan(Klasor() + "/dosyadan-akan.pdf");
            ASSERT_TRUE(d.yaz(s, dosyadanAkan, &hata)) << hata.toStdString();
            ASSERT_TRUE(dosyadanAkan.Bitir(&hata)) << hata.toStdString();
            EXPECT_EQ(PdfMetni(Klasor() + "/dosyadan-akan.pdf"), toplanan);
        }
        KebirBellekSiniriAta(kOlagan);
    }
}

// A target that takes no more pages ends the book there; a file that cannot be written takes none, says why and
// leaves nothing under its name.
TEST_F(DefterTesti, ABookStopsWhereItsTargetRefusesAPage)
{
    Fisler();
    class TIkiSayfa : public Rapor::TSayfaHedefi
    {
    public:
        void Baslat(const QString &b) override { Baslik = b; }
        bool SayfaEkle(Rapor::THazirSayfa &&) override { return ++Sorulan < 2; }
        QString Baslik;
        int Sorulan = 0;
    };
    FirmaSec(QStringLiteral("001"), 2024);
    for (const auto yaz : {&YevmiyeDefteriYaz, &KebirDefteriYaz, &muavinYaz}) {
        TIkiSayfa hedef;
        ASSERT_TRUE(yaz(Subat(), hedef, nullptr));
        EXPECT_EQ(hedef.Sorulan, 2);
        EXPECT_FALSE(hedef.Baslik.isEmpty());

        const QString yol = QStringLiteral("/yok/olan/klasor/defter.pdf");
        Rapor::TPdfSayfaYazici yazici(yol);
        ASSERT_TRUE(yaz(Subat(), yazici, nullptr));
        QString hata;
        EXPECT_FALSE(yazici.Bitir(&hata));
        EXPECT_TRUE(hata.contains(QStringLiteral("yazılamadı"))) << hata.toStdString();
        EXPECT_FALSE(QFile::exists(yol));
    }
}

} // namespace
