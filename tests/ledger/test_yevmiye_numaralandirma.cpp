// Renumbering a year's entries on the real schema, without the program: vouchers posted out of date order take
// their journal numbers again by date from the certified first number, and the journal book prints them so; the
// operating book's two sides are numbered apart. A copy of the year comes first; a run refused by the period lock,
// one whose copy fails and one that fails while writing leave every number as it was.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KayitGunlugu.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisBildirici.h"
#include "ledger/YevmiyeDefteri.h"
#include "ledger/YevmiyeNumaralandirmaMotoru.h"
#include "opbook/IslFisNumaralandirma.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kSirasizNotu = u"Kayıtlı yevmiye numaraları tarih sırasında değil;";

class NumaralandirmaTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"N1"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'N1', "
                 "'Numara Ticaret', 1)"_s);
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'N1', 0)"_s);
        for (const char *kod : {"100", "100.01", "600", "600.01"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'N1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
        const std::pair<const char *, TIslHesapGrubu> isletme[] = {
            {"GİDER", ihgGIDERGRUBU}, {"GİDER.01", ihgGider}, {"SATIŞ.01", ihgSatis}};
        for (const auto &[kod, grup] : isletme)
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (2024, 'N1', "
                     "'%1', %2)"_s.arg(QString::fromUtf8(kod))
                         .arg(int(grup)));
    }

    QString yedek() const { return Klasor() + u"/N1_2024_numara.FYD"_s; }

    // A ledger voucher of the screen on the day, as the posting service numbers it: the next voucher and journal
    // number, whatever its date.
    static void muhasebeFisi(const QDate &tarih)
    {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisMaddeleri.SatirEkle(u"100.01"_s, {}, Currency::Tamsayi(100), {});
        e.FisMaddeleri.SatirEkle(u"600.01"_s, {}, {}, Currency::Tamsayi(100));
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    }
    static void isletmeFisi(TEntegrasyonFisTipi tip, const QDate &tarih)
    {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtIsletme;
        e.FisTipi = tip;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisMaddeleri.SatirEkle(tip == eftGider ? u"GİDER.01"_s : u"SATIŞ.01"_s, QString(), Currency::Tamsayi(50),
                                 Currency::Tamsayi(9), QString(), Currency(), Currency());
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    }

    // Six vouchers entered out of date order, two of them on one day.
    static const inline QList<QDate> kGirisSirasi = {QDate(2024, 3, 5),  QDate(2024, 1, 10), QDate(2024, 6, 1),
                                                     QDate(2024, 1, 10), QDate(2024, 2, 20), QDate(2024, 1, 2)};
    void karisikFisler()
    {
        for (const QDate &t : kGirisSirasi) {
            ASSERT_NO_FATAL_FAILURE(muhasebeFisi(t));
        }
    }
    void tasdik(int ilk)
    {
        Calistir(
            u"INSERT INTO PEL_ENOTER_TASDIK_LISTESI (FIRMA_KODU, YIL, YEVMIYE_BASLANGIC) VALUES ('N1', 2024, %1)"_s.arg(
                ilk));
    }
    void kilit(const QDate &tarih)
    {
        Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'N1', 2024, "
                 "'ayrDefterKilitTarihi', '%1')"_s.arg(tarih.toString(u"dd.MM.yyyy"_s)));
    }

    // The numbers of headers and lines in date, then voucher-number order; "n/n" per voucher when they agree.
    QStringList numaralar(const char *liste, const char *satirlar, const char *alan, const QString &kosul = {})
    {
        QStringList l;
        for (const auto &r :
             Satirlar(u"SELECT L.%3, (SELECT LIST(DISTINCT F.%3) FROM %2 F WHERE F.FIRMA_KODU=L.FIRMA_KODU "
                      "AND F.YIL=L.YIL AND F.FIS_NO=L.FIS_NO AND F.TARIH=L.TARIH%4) FROM %1 L WHERE "
                      "L.FIRMA_KODU='N1' AND L.YIL=2024%5 ORDER BY L.TARIH, L.FIS_NO"_s.arg(
                          QString::fromLatin1(liste), QString::fromLatin1(satirlar), QString::fromLatin1(alan),
                          kosul.isEmpty() ? QString() : u" AND F.FIS_TURU=L.FIS_TURU"_s,
                          kosul.isEmpty() ? QString() : u" AND L."_s + kosul),
                      true))
            l << r.value(0).toString() + u'/' + r.value(1).toString();
        return l;
    }
    QStringList yevmiyeNumaralari() { return numaralar("PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "YEVMIYE_NO"); }
    static QStringList ardisik(int ilk, int adet)
    {
        QStringList l;
        for (int i = ilk; i < ilk + adet; ++i)
            l << u"%1/%1"_s.arg(i);
        return l;
    }

    // The journal book of the year as printed: its text, and each entry's number with its date.
    struct TBasilan
    {
        QString Metin;
        QList<qint64> Numaralar;
        QList<QDate> Tarihler;
    };
    TBasilan yevmiyeDefteri()
    {
        TDefterSecenekleri s;
        s.FirmaKodu = u"N1"_s;
        s.Yil = 2024;
        Rapor::THazirRapor rapor;
        TBasilan b;
        EXPECT_TRUE(YevmiyeDefteriHazirla(s, rapor));
        b.Metin = RaporPdfMetni(rapor, Klasor() + u"/yevmiye.pdf"_s);
        static const QRegularExpression madde(u"^\\s*(\\d+)\\s+(\\d\\d\\.\\d\\d\\.\\d{4})\\s+Fiş No"_s,
                                              QRegularExpression::MultilineOption);
        for (auto it = madde.globalMatch(b.Metin); it.hasNext();) {
            const QRegularExpressionMatch x = it.next();
            b.Numaralar << x.captured(1).toLongLong();
            b.Tarihler << QDate::fromString(x.captured(2), u"dd.MM.yyyy"_s);
        }
        return b;
    }
    static QList<qint64> sirali(qint64 ilk, int adet)
    {
        QList<qint64> l;
        for (int i = 0; i < adet; ++i)
            l << ilk + i;
        return l;
    }

    // Everything a run could change: both books and the activity log.
    QList<QList<QVector<QVariant>>> durum()
    {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t :
             {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "PEL_ISL_FIS_LISTESI", "PEL_ISL_FIS", "YON_KAYIT_GUNLUGU"})
            d << Satirlar(u"SELECT * FROM %1 ORDER BY ID"_s.arg(QString::fromLatin1(t)), true);
        return d;
    }
};

// The journal of vouchers posted out of date order, with no certified book and with one that starts at 501: the
// stored numbers follow the date (then the voucher number) from the first number, headers and lines alike, the
// copy holds the numbers as they were, and the book prints the entries so with no note.
TEST_F(NumaralandirmaTesti, VouchersPostedOutOfDateOrderTakeTheirNumbersByDateFromTheFirstNumber)
{
    ASSERT_NO_FATAL_FAILURE(karisikFisler());
    ASSERT_EQ(yevmiyeNumaralari(), (QStringList{u"6/6"_s, u"2/2"_s, u"4/4"_s, u"5/5"_s, u"1/1"_s, u"3/3"_s}));
    // a voucher of the same date and number in another firm and in the year before keeps its number
    for (const char *kapsam : {"2024, 'N2'", "2023, 'N1'"})
        for (const char *tablo : {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS"})
            Calistir(
                u"INSERT INTO %1 (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO) VALUES (%2, '2024-01-02', 6, 77)"_s.arg(
                    QString::fromLatin1(tablo), QString::fromLatin1(kapsam)));
    const auto digerleri = [this] {
        return Tek(u"SELECT LIST(YEVMIYE_NO) FROM (SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU<>'N1' "
                   "OR YIL<>2024 UNION ALL SELECT YEVMIYE_NO FROM PEL_MUH_FIS WHERE FIRMA_KODU<>'N1' OR YIL<>2024)"_s,
                   true)
            .toString();
    };
    ASSERT_EQ(digerleri(), u"77,77,77,77"_s);
    const TBasilan once = yevmiyeDefteri();
    EXPECT_TRUE(once.Metin.contains(kSirasizNotu)) << once.Metin.toStdString();
    EXPECT_EQ(once.Numaralar, sirali(1, 6));

    QStringList bildirilen;
    QObject baglam;
    QObject::connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, &baglam,
                     [&](TEntegrasyonDefterTipi d, const QString &f, qint32 y) {
                         bildirilen << u"%1 %2 %3"_s.arg(int(d)).arg(f).arg(y);
                     });
    for (const int ilk : {1, 501}) {
        SCOPED_TRACE(ilk);
        if (ilk > 1)
            tasdik(ilk);
        QFile::remove(yedek());
        bildirilen.clear();
        const TNumaralandirmaSonucu r = YevmiyeMaddeleriniNumaralandir(u"N1"_s, 2024, yedek());
        ASSERT_TRUE(r) << r.Hata.toStdString();
        // the open lists of the ledger are told once the numbers are stored
        EXPECT_EQ(bildirilen, QStringList{u"%1 N1 2024"_s.arg(int(edtMuhasebe))});
        EXPECT_EQ(r.MaddeSayisi, 6);
        EXPECT_EQ(r.Degisen, ilk == 1 ? 5 : 6); // the first voucher of 10 January is second either way
        EXPECT_EQ(r.YedekDosyasi, yedek());
        ASSERT_TRUE(QFile::exists(yedek()));
        EXPECT_EQ(yevmiyeNumaralari(), ardisik(ilk, 6));

        const TBasilan sonra = yevmiyeDefteri();
        EXPECT_FALSE(sonra.Metin.contains(kSirasizNotu));
        EXPECT_EQ(sonra.Numaralar, sirali(ilk, 6));
        QList<QDate> tarihler = kGirisSirasi;
        std::sort(tarihler.begin(), tarihler.end());
        EXPECT_EQ(sonra.Tarihler, tarihler);
    }
    EXPECT_EQ(digerleri(), u"77,77,77,77"_s);
    // the copy of the second run holds the numbers the first one gave
    EXPECT_EQ(
        DosyadanTek(TestBaglantiAdi(yedek()), u"SELECT MIN(YEVMIYE_NO), MAX(YEVMIYE_NO) FROM PEL_MUH_FIS"_s).toInt(),
        1);
    EXPECT_EQ(DosyadanTek(TestBaglantiAdi(yedek()), u"SELECT MAX(YEVMIYE_NO) FROM PEL_MUH_FIS_LISTESI"_s).toInt(), 6);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU STARTING WITH 'Yevmiye Maddeleri'"_s, true)
                  .toInt(),
              2);

    // numbers already in order change nothing and take no copy; the next voucher follows the last number
    QFile::remove(yedek());
    bildirilen.clear();
    const TNumaralandirmaSonucu ayni = YevmiyeMaddeleriniNumaralandir(u"N1"_s, 2024, yedek());
    ASSERT_TRUE(ayni) << ayni.Hata.toStdString();
    EXPECT_EQ(ayni.Degisen, 0);
    EXPECT_TRUE(bildirilen.isEmpty());
    EXPECT_TRUE(ayni.YedekDosyasi.isEmpty());
    EXPECT_FALSE(QFile::exists(yedek()));
    ASSERT_NO_FATAL_FAILURE(muhasebeFisi(QDate(2024, 12, 30)));
    EXPECT_EQ(yevmiyeNumaralari().last(), u"507/507"_s);
}

// Numbers the posting service gave from 1 before the certified book was recorded print from its first number; numbers
// that do not rise with the date print in date order with the note, as do the lines of one entry that disagree.
TEST_F(NumaralandirmaTesti, TheJournalBookNumbersFromTheCertifiedFirstNumberAndSaysWhenTheStoredOnesAreOutOfOrder)
{
    for (const QDate &t : {QDate(2024, 1, 2), QDate(2024, 1, 10), QDate(2024, 2, 20)}) {
        ASSERT_NO_FATAL_FAILURE(muhasebeFisi(t));
    }
    tasdik(501);
    const struct
    {
        const char *ad, *sql;
        QList<qint64> basilan;
        bool not_;
    } durumlar[] = {
        {"given from 1 in date order", "", {501, 502, 503}, false},
        {"given from the first number", "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=YEVMIYE_NO+500", {501, 502, 503}, false},
        {"a gap kept", "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=510 WHERE FIS_NO=3", {501, 502, 510}, false},
        {"the last two swapped",
         "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=IIF(FIS_NO=2, 510, 502) WHERE FIS_NO>1",
         {501, 502, 503},
         true},
        {"the lines of one entry disagree",
         "UPDATE PEL_MUH_FIS SET YEVMIYE_NO=IIF(HESAP_KODU='100.01', 502, 503) WHERE FIS_NO=2",
         {501, 502, 503},
         true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (*d.sql)
            Calistir(QString::fromLatin1(d.sql));
        const TBasilan b = yevmiyeDefteri();
        EXPECT_EQ(b.Numaralar, d.basilan) << b.Metin.toStdString();
        EXPECT_EQ(b.Metin.contains(kSirasizNotu), d.not_);
    }
}

// Each side of the operating book takes its sequence numbers from 1 by date, apart from the other; the ledger is
// not touched.
TEST_F(NumaralandirmaTesti, EachSideOfTheOperatingBookIsNumberedApartByDate)
{
    ASSERT_NO_FATAL_FAILURE(muhasebeFisi(QDate(2024, 5, 1)));
    ASSERT_NO_FATAL_FAILURE(muhasebeFisi(QDate(2024, 4, 1)));
    const std::pair<TEntegrasyonFisTipi, QDate> fisler[] = {{eftGider, QDate(2024, 4, 10)},
                                                            {eftGelir, QDate(2024, 3, 1)},
                                                            {eftGider, QDate(2024, 2, 1)},
                                                            {eftGelir, QDate(2024, 1, 15)},
                                                            {eftGider, QDate(2024, 3, 3)}};
    for (const auto &[tip, tarih] : fisler) {
        ASSERT_NO_FATAL_FAILURE(isletmeFisi(tip, tarih));
    }
    const auto gider = [&] {
        return numaralar("PEL_ISL_FIS_LISTESI", "PEL_ISL_FIS", "SIRALI_FIS_NO", u"FIS_TURU=0"_s);
    };
    const auto gelir = [&] {
        return numaralar("PEL_ISL_FIS_LISTESI", "PEL_ISL_FIS", "SIRALI_FIS_NO", u"FIS_TURU=1"_s);
    };
    ASSERT_EQ(gider(), (QStringList{u"2/2"_s, u"3/3"_s, u"1/1"_s}));
    ASSERT_EQ(gelir(), (QStringList{u"2/2"_s, u"1/1"_s}));
    const QStringList defter = yevmiyeNumaralari();

    const TNumaralandirmaSonucu r = IsletmeFisleriniNumaralandir(u"N1"_s, 2024, yedek());
    ASSERT_TRUE(r) << r.Hata.toStdString();
    EXPECT_EQ(r.MaddeSayisi, 5);
    EXPECT_EQ(r.Degisen, 5);
    EXPECT_TRUE(QFile::exists(yedek()));
    EXPECT_EQ(gider(), ardisik(1, 3));
    EXPECT_EQ(gelir(), ardisik(1, 2));
    EXPECT_EQ(yevmiyeNumaralari(), defter);
}

// The period lock refuses a run that would change an entry dated on or before it, before any copy; entries of the
// locked period that keep their numbers let the rest be numbered.
TEST_F(NumaralandirmaTesti, ThePeriodLockRefusesAChangeInsideItAndAllowsOneAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(karisikFisler());
    kilit(QDate(2024, 1, 31));
    const auto once = durum();
    const TNumaralandirmaSonucu r = YevmiyeMaddeleriniNumaralandir(u"N1"_s, 2024, yedek());
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Hata, DonemKilidiMesaji(QDate(2024, 1, 31)));
    EXPECT_FALSE(QFile::exists(yedek()));
    EXPECT_EQ(durum(), once);

    // January's three entries given their numbers by date already: the rest may move
    Calistir(u"UPDATE PEL_MUH_FIS SET YEVMIYE_NO=IIF(FIS_NO=6, 1, IIF(FIS_NO=2, 2, IIF(FIS_NO=4, 3, YEVMIYE_NO+10))) "
             "WHERE FIRMA_KODU='N1'"_s);
    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=IIF(FIS_NO=6, 1, IIF(FIS_NO=2, 2, IIF(FIS_NO=4, 3, "
             "YEVMIYE_NO+10))) WHERE FIRMA_KODU='N1'"_s);
    const TNumaralandirmaSonucu sonra = YevmiyeMaddeleriniNumaralandir(u"N1"_s, 2024, yedek());
    ASSERT_TRUE(sonra) << sonra.Hata.toStdString();
    EXPECT_EQ(sonra.Degisen, 3);
    EXPECT_EQ(yevmiyeNumaralari(), ardisik(1, 6));
}

// A run without a firm, one whose copy cannot be taken and one that fails halfway through its writing leave both
// books and the log as they were, with the reason.
TEST_F(NumaralandirmaTesti, ARunThatFailsLeavesEveryNumberAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(karisikFisler());
    const struct
    {
        const char *ad;
        std::function<void()> hazirla;
        QString firma, hata;
    } durumlar[] = {
        {"no firm", {}, u" "_s, u"Numaralandırma için firma ve çalışma yılı seçilmelidir."_s},
        {"the firm's year missing from the firm list, so nothing to copy",
         [this] { Calistir(u"DELETE FROM GNL_FIRMA_LISTESI"_s); }, u"N1"_s,
         u"Numaralandırmadan önce firma yedeği alınamadı: "_s},
        // the lines refuse the fourth number after the headers took theirs
        {"a line refusing its new number",
         [this] {
             Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'N1', 'Numara')"_s);
             Calistir(u"ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_NUMARA CHECK (YEVMIYE_NO IS DISTINCT FROM "
                      "4)"_s);
         },
         u"N1"_s, u"Numaralandırma yapılamadı : "_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.hazirla)
            d.hazirla();
        const auto once = durum();
        QFile::remove(yedek());
        const TNumaralandirmaSonucu r = YevmiyeMaddeleriniNumaralandir(d.firma, 2024, yedek());
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.Hata.startsWith(d.hata)) << r.Hata.toStdString();
        EXPECT_EQ(durum(), once);
    }
}

} // namespace
