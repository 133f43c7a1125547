// The cost-of-goods-sold and the reflection vouchers over the real schema, without the program: figures of a small
// year computed by hand, the voucher they make, the year's backup taken before it, a second run replacing the
// first, and refusals and a failing save that leave the books as they were.
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/SatilanMalinMaliyetiMotoru.h"
#include "ledger/YansitmaMotoru.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TSatir = TDogrudanSatir;

// "1234.56", read exactly
Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin).replace(u'.', u','), c)) << metin;
    return c;
}

class YilSonuFisleri : public TamVeritabaniTesti
{
protected:
    int fFisNo = 1000;

    // A ledger firm of 2024 with the accounts given in full; a code with a blank is a detail account.
    void firma(const QString &kod, std::initializer_list<const char *> hesaplar)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                 "'%1 Ltd', 1)"_s.arg(kod));
        Calistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, '%1', 0)"_s.arg(kod));
        for (const char *h : hesaplar)
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, '%1', '%2', 'Hesap %2', %3)"_s.arg(kod, QString::fromLatin1(h))
                         .arg(QByteArray(h).contains(' ') ? 1 : 0));
    }

    // A voucher of kind tip (0 journal, 3 opening, 4 closing), numbered from 1001 on.
    void fis(const QString &firma, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
    {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, firma, tarih, ++fFisNo, tip, satirlar,
                       tip == 4 ? 8 : 0);
    }

    void tanim(const QString &firma, const char *gider, const char *yansitma, const char *hedef, double oran)
    {
        Calistir(u"INSERT INTO PEL_YANSITMA_TANIMLARI (YIL, FIRMA_KODU, GIDER_MUAVIN_HES_KODU, "
                 "GIDER_YANSITMA_HES_KODU, GELIR_URETIM_MUAVIN_KODU, ORAN) VALUES (2024, '%1', '%2', '%3', '%4', %5)"_s
                     .arg(firma, QString::fromLatin1(gider), QString::fromLatin1(yansitma), QString::fromLatin1(hedef))
                     .arg(oran));
    }

    // The lines of the vouchers under a special code: "account debit credit date", with the number of vouchers.
    QStringList fisSatirlari(const QString &firma, int ozelKod)
    {
        QStringList s;
        for (const QVector<QVariant> &r :
             Satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK, F.TARIH FROM PEL_MUH_FIS F JOIN "
                      "PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE "
                      "F.FIRMA_KODU='%1' AND F.YIL=2024 AND L.OZEL_FIS_KODU=%2 ORDER BY F.TARIH, 1, 2, 3"_s.arg(firma)
                          .arg(ozelKod)))
            s << u"%1 %2 %3 %4"_s.arg(r[0].toString())
                     .arg(DegeriParayaCevir(r[1]).Ondalik())
                     .arg(DegeriParayaCevir(r[2]).Ondalik())
                     .arg(r[3].toDate().toString(u"dd.MM"));
        return s;
    }
    int fisSayisi(const QString &firma, int ozelKod)
    {
        return Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='%1' AND OZEL_FIS_KODU=%2"_s.arg(firma)
                       .arg(ozelKod))
            .toInt();
    }
    // Every voucher line of the database, to tell that nothing changed.
    QList<QVector<QVariant>> defter()
    {
        return Satirlar(u"SELECT ID, FIRMA_KODU, FIS_NO, HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS ORDER BY ID"_s) +
               Satirlar(u"SELECT ID, FIS_NO, ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI ORDER BY ID"_s);
    }

    static QStringList yedekler() { return QDir(FirmaYedekKlasoru()).entryList({u"*.FYD"_s}, QDir::Files, QDir::Name); }
    // The backups made since onceki, the earlier list.
    static QStringList yeniYedekler(const QStringList &onceki)
    {
        QStringList s;
        for (const QString &y : yedekler())
            if (!onceki.contains(y))
                s << y;
        return s;
    }
    static qint64 yedektekiSatir(const QString &dosya, const QString &tablo)
    {
        TFirmaYedekBilgisi b;
        EXPECT_TRUE(FirmaYedeginiOku(QDir(FirmaYedekKlasoru()).filePath(dosya), &b).Tamam) << dosya.toStdString();
        for (const TFirmaYedekTablosu &t : b.Tablolar)
            if (t.TabloAdi == tablo)
                return t.KayitSayisi;
        return -1;
    }

    // S1: opening stock 10,000 on 153 01; purchases 30,000 on 153 01 and 20,000 on 153 02; the balance-sheet
    // closing and a purchase after the voucher's date are left out.
    void smmFirmasi()
    {
        firma(u"S1"_s, {"153", "153 01", "153 02", "320", "320 01", "500", "500 01", "621", "621 01"});
        fis(u"S1"_s, "2024-01-01", 3, {{"153 01", "10000", "0"}, {"500 01", "0", "10000"}});
        fis(u"S1"_s, "2024-03-10", 0, {{"153 01", "30000", "0"}, {"320 01", "0", "30000"}});
        fis(u"S1"_s, "2024-05-20", 0, {{"153 02", "20000", "0"}, {"320 01", "0", "20000"}});
        fis(u"S1"_s, "2024-12-31", 4, {{"500 01", "60000", "0"}, {"153 01", "0", "40000"}, {"153 02", "0", "20000"}});
        FirmaSec(u"S1"_s, 2024);
    }

    TSatilanMalinMaliyeti smm(const QString &firma, const QDate &tarih = QDate(2024, 12, 30))
    {
        TSatilanMalinMaliyeti s;
        QString hata;
        EXPECT_TRUE(SatilanMalinMaliyetiHazirla(firma, 2024, tarih, s, hata)) << hata.toStdString();
        return s;
    }
};

QString stokMetni(const TSatilanMalinMaliyeti &s)
{
    QStringList m;
    for (const TSMMStokHesabi &h : s.Hesaplar)
        m << u"%1 %2 %3 %4"_s.arg(h.HesapKodu)
                 .arg(h.DonemBasi.Ondalik())
                 .arg(h.Alislar.Ondalik())
                 .arg(h.Cikislar.Ondalik());
    return m.join(u" | "_s);
}

QString yansitmaMetni(const TYansitma &y)
{
    QStringList m;
    for (const TYansitmaSatiri &s : y.Satirlar)
        m << u"%1>%2>%3 %4"_s.arg(s.GiderHesabi, s.YansitmaHesabi, s.HedefHesap).arg(s.Tutar.Ondalik());
    return m.join(u" | "_s);
}

} // namespace

// Opening 10,000 + purchases 50,000 - closing 15,000 (12,000 and 3,000) = 45,000 on 621 01, credited to each stock
// account; the year's backup is taken first and holds the books as they were. Made again with another count it
// reads the same figures (its own voucher left out) and replaces the earlier voucher.
TEST_F(YilSonuFisleri, CostOfGoodsSoldOfAHandComputedYear)
{
    smmFirmasi();
    fis(u"S1"_s, "2024-12-31", 0, {{"153 02", "5000", "0"}, {"320 01", "0", "5000"}});

    TSatilanMalinMaliyeti s = smm(u"S1"_s);
    EXPECT_EQ(s.MaliyetHesabi, u"621 01"_s);
    EXPECT_EQ(stokMetni(s), u"153 01 10000 30000 0 | 153 02 0 20000 0"_s);
    s.Hesaplar[0].DonemSonu = tl("12000");
    s.Hesaplar[1].DonemSonu = tl("3000");
    EXPECT_EQ(s.Toplam(), tl("45000"));

    const QStringList onceki = yedekler();
    const qint64 satirlar = Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s).toLongLong();
    QString hata;
    ASSERT_TRUE(SatilanMalinMaliyetiFisiKaydet(u"S1"_s, 2024, QDate(2024, 12, 30), s, hata)) << hata.toStdString();
    EXPECT_EQ(fisSatirlari(u"S1"_s, 9),
              (QStringList{u"153 01 0 28000 30.12"_s, u"153 02 0 17000 30.12"_s, u"621 01 45000 0 30.12"_s}));
    const QStringList yeni = yeniYedekler(onceki);
    ASSERT_EQ(yeni.size(), 1);
    EXPECT_TRUE(yeni[0].startsWith(u"S1_2024"_s)) << yeni[0].toStdString();
    EXPECT_EQ(yedektekiSatir(yeni[0], u"PEL_MUH_FIS"_s), satirlar);

    s = smm(u"S1"_s);
    EXPECT_EQ(stokMetni(s), u"153 01 10000 30000 0 | 153 02 0 20000 0"_s);
    s.Hesaplar[0].DonemSonu = tl("15000");
    ASSERT_TRUE(SatilanMalinMaliyetiFisiKaydet(u"S1"_s, 2024, QDate(2024, 12, 30), s, hata)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(u"S1"_s, 9), 1);
    EXPECT_EQ(fisSatirlari(u"S1"_s, 9),
              (QStringList{u"153 01 0 25000 30.12"_s, u"153 02 0 20000 30.12"_s, u"621 01 45000 0 30.12"_s}));

    // a purchase return (a credit of the year) lowers the cost; the last day's purchase now counts
    fis(u"S1"_s, "2024-06-01", 0, {{"320 01", "2000", "0"}, {"153 01", "0", "2000"}});
    s = smm(u"S1"_s, QDate(2024, 12, 31));
    EXPECT_EQ(stokMetni(s), u"153 01 10000 30000 2000 | 153 02 0 25000 0"_s);
    EXPECT_EQ(s.Hesaplar[0].Maliyet(), tl("38000"));
}

// Refused before anything is written, each with its message: no backup, the books unchanged. A save that fails
// half-way rolls back: the earlier voucher stays whole.
TEST_F(YilSonuFisleri, ARefusedOrFailedCostOfGoodsSoldChangesNothing)
{
    smmFirmasi();
    // S2's chart has no 621; S3's books are locked up to the end of the year
    firma(u"S2"_s, {"153", "153 01"});
    fis(u"S2"_s, "2024-01-01", 3, {{"153 01", "500", "0"}});
    firma(u"S3"_s, {"153", "153 01", "621", "621 01"});
    fis(u"S3"_s, "2024-01-01", 3, {{"153 01", "500", "0"}});
    Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'S3', 2024, "
             "'ayrDefterKilitTarihi', '31.12.2024')"_s);

    TSatilanMalinMaliyeti s = smm(u"S1"_s);
    ASSERT_EQ(s.Hesaplar.size(), 2);
    const auto sayim = [&](const char *a, const char *b) {
        TSatilanMalinMaliyeti x = s;
        x.Hesaplar[0].DonemSonu = tl(a);
        x.Hesaplar[1].DonemSonu = tl(b);
        return x;
    };
    const struct
    {
        const char *Firma;
        TSatilanMalinMaliyeti Veri;
        QDate Tarih;
        QString Hata;
    } durumlar[] = {
        {"S1", sayim("40000.01", "0"), QDate(2024, 12, 31),
         u"153 01 hesabının dönem sonu stoku, dönem başı stok ile alışların kalanını (40.000,00) aşamaz."_s},
        {"S1", sayim("40000", "20000"), QDate(2024, 12, 31), u"Satılan malın maliyeti sıfır; oluşturulacak fiş yok."_s},
        {"S1", sayim("0", "0"), QDate(2025, 1, 1), u"Fişin tarihi çalışma yılı (2024) içinde olmalıdır."_s},
        {"S2", smm(u"S2"_s), QDate(2024, 12, 31),
         u"621 hesabı hesap planında yok. Satılan malın maliyeti fişi yapılamaz."_s},
        {"", sayim("0", "0"), QDate(2024, 12, 31),
         u"Firma ve yıl seçilmeden satılan malın maliyeti fişi oluşturulamaz."_s},
        {"S3", smm(u"S3"_s), QDate(2024, 12, 31), DonemKilidiMesaji(QDate(2024, 12, 31))},
    };
    const auto once = defter();
    const QStringList onceki = yedekler();
    for (const auto &d : durumlar) {
        QString hata;
        EXPECT_FALSE(SatilanMalinMaliyetiFisiKaydet(QString::fromLatin1(d.Firma), 2024, d.Tarih, d.Veri, hata));
        EXPECT_EQ(hata, d.Hata);
    }
    EXPECT_EQ(defter(), once);
    EXPECT_EQ(yeniYedekler(onceki), QStringList());

    QString hata;
    ASSERT_TRUE(SatilanMalinMaliyetiFisiKaydet(u"S1"_s, 2024, QDate(2024, 12, 31), sayim("12000", "3000"), hata))
        << hata.toStdString();
    const auto ilk = defter();
    // the stock line of 153 02 cannot be written: the 621 line written before it goes too
    Calistir(u"CREATE TRIGGER TEST_PATLA FOR PEL_MUH_FIS BEFORE INSERT AS BEGIN IF (NEW.HESAP_KODU = '153 02') "
             "THEN NEW.BORC = 1 / 0; END"_s);
    EXPECT_FALSE(SatilanMalinMaliyetiFisiKaydet(u"S1"_s, 2024, QDate(2024, 12, 31), sayim("1000", "1000"), hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(defter(), ilk);
    EXPECT_EQ(fisSatirlari(u"S1"_s, 9),
              (QStringList{u"153 01 0 28000 31.12"_s, u"153 02 0 17000 31.12"_s, u"621 01 45000 0 31.12"_s}));
}

// R1 in the first half: 4,000 on 760 01 and 2,500 on 770 01 (7/A), 1,000 on 790 01 split 60/40 into 631 01 and
// 632 01 by its definitions, 100.01 on 794 01 halved (the last share takes the kuruş left), 760 02 defined into
// 632 01 alone; a closing voucher and July's 1,000 on 760 01 are outside the half year. The voucher debits each
// target and credits its reflection account; made again for the same period it replaces the first; the second
// half is a voucher of its own; a period holding an earlier reflection, or followed by a later one, is refused.
TEST_F(YilSonuFisleri, TheReflectionOfAHandComputedHalfYear)
{
    const QString f = u"R1"_s;
    firma(f, {"100", "100 01", "631", "631 01", "632", "632 01", "760", "760 01", "760 02", "761",   "761 01",
              "770", "770 01", "771", "771 01", "790", "790 01", "794", "794 01", "798",    "798 01"});
    FirmaSec(f, 2024);
    fis(f, "2024-03-01", 0,
        {{"760 01", "4000", "0"}, {"770 01", "2500", "0"}, {"790 01", "1000", "0"}, {"100 01", "0", "7500"}});
    fis(f, "2024-04-01", 0, {{"794 01", "100.01", "0"}, {"760 02", "300", "0"}, {"100 01", "0", "400.01"}});
    fis(f, "2024-07-15", 0, {{"760 01", "1000", "0"}, {"100 01", "0", "1000"}});
    fis(f, "2024-06-30", 4, {{"100 01", "500", "0"}, {"760 01", "0", "500"}});
    tanim(f, "790 01", "798 01", "631 01", 60);
    tanim(f, "790 01", "798 01", "632 01", 40);
    tanim(f, "794 01", "", "631 01", 50);
    tanim(f, "794 01", "", "632 01", 50);
    tanim(f, "760 02", "761 01", "632 01", 100);

    TYansitma y;
    QString hata;
    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 6, 30), y, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(y), u"760 01>761 01>631 01 4000 | 760 02>761 01>632 01 300 | 770 01>771 01>632 01 2500 | "
                                "790 01>798 01>631 01 600 | 790 01>798 01>632 01 400 | 794 01>798 01>631 01 50.01 | "
                                "794 01>798 01>632 01 50"_s);
    EXPECT_EQ(y.Toplam(), tl("7900.01"));

    const QStringList onceki = yedekler();
    ASSERT_TRUE(YansitmaFisiKaydet(f, 2024, QDate(2024, 6, 30), y, hata)) << hata.toStdString();
    EXPECT_EQ(yeniYedekler(onceki).size(), 1);
    const QStringList ilkYari = {u"631 01 50.01 0 30.06"_s, u"631 01 600 0 30.06"_s, u"631 01 4000 0 30.06"_s,
                                 u"632 01 50 0 30.06"_s,    u"632 01 300 0 30.06"_s, u"632 01 400 0 30.06"_s,
                                 u"632 01 2500 0 30.06"_s,  u"761 01 0 300 30.06"_s, u"761 01 0 4000 30.06"_s,
                                 u"771 01 0 2500 30.06"_s,  u"798 01 0 50 30.06"_s,  u"798 01 0 50.01 30.06"_s,
                                 u"798 01 0 400 30.06"_s,   u"798 01 0 600 30.06"_s};
    EXPECT_EQ(fisSatirlari(f, 11), ilkYari);

    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 6, 30), y, hata)) << hata.toStdString();
    EXPECT_EQ(y.Toplam(), tl("7900.01"));
    ASSERT_TRUE(YansitmaFisiKaydet(f, 2024, QDate(2024, 6, 30), y, hata)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(f, 11), 1);
    EXPECT_EQ(fisSatirlari(f, 11), ilkYari);

    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 7, 1), QDate(2024, 12, 31), y, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(y), u"760 01>761 01>631 01 1000"_s);
    ASSERT_TRUE(YansitmaFisiKaydet(f, 2024, QDate(2024, 12, 31), y, hata)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(f, 11), 2);
    EXPECT_EQ(fisSatirlari(f, 11).mid(ilkYari.size()),
              (QStringList{u"631 01 1000 0 31.12"_s, u"761 01 0 1000 31.12"_s}));

    EXPECT_FALSE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), y, hata));
    EXPECT_EQ(hata, u"Dönem içinde 30.06.2024 tarihli bir yansıtma fişi var; dönemi bu tarihten sonra başlatınız."_s);
    // the first half again, once the second half is reflected
    EXPECT_FALSE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 6, 30), y, hata));
    EXPECT_EQ(hata, u"Dönemden sonra 31.12.2024 tarihli bir yansıtma fişi var; bu dönemin yansıtması için önce o "
                    "fişi siliniz."_s);
}

// A 7/B cost defined into a 7/A account is reflected on from there in the same run, up to the income statement;
// definitions that lead back into themselves are refused instead of followed for ever.
TEST_F(YilSonuFisleri, AReflectionChainIsFollowedToItsEndInOneRun)
{
    firma(u"R7"_s, {"100", "100 01", "632", "632 01", "770", "770 01", "771", "771 01", "790", "790 01", "791",
                    "791 01", "798", "798 01"});
    FirmaSec(u"R7"_s, 2024);
    fis(u"R7"_s, "2024-03-01", 0, {{"790 01", "1000", "0"}, {"770 01", "200", "0"}, {"100 01", "0", "1200"}});
    tanim(u"R7"_s, "790 01", "798 01", "770 01", 100);
    TYansitma y;
    QString hata;
    ASSERT_TRUE(YansitmaHazirla(u"R7"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), y, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(y), u"770 01>771 01>632 01 200 | 790 01>798 01>770 01 1000 | 770 01>771 01>632 01 1000"_s);

    firma(u"R8"_s, {"100", "100 01", "790", "790 01", "791", "791 01", "798", "798 01"});
    fis(u"R8"_s, "2024-03-01", 0, {{"790 01", "100", "0"}, {"100 01", "0", "100"}});
    tanim(u"R8"_s, "790 01", "798 01", "791 01", 100);
    tanim(u"R8"_s, "791 01", "798 01", "790 01", 100);
    EXPECT_FALSE(YansitmaHazirla(u"R8"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), y, hata));
    EXPECT_TRUE(hata.startsWith(u"Yansıtma tanımları birbirine dönüyor"_s)) << hata.toStdString();
}

// What cannot be reflected is refused with its message and writes nothing; a save that fails half-way rolls back.
TEST_F(YilSonuFisleri, ARefusedOrFailedReflectionChangesNothing)
{
    // R2 lacks 761; R3's 790 01 has no definition; R4's definition names an account the chart does not hold;
    // R6's rates add up to more than 100
    firma(u"R2"_s, {"100 01", "631", "631 01", "760", "760 01"});
    fis(u"R2"_s, "2024-03-01", 0, {{"760 01", "100", "0"}, {"100 01", "0", "100"}});
    firma(u"R3"_s, {"100 01", "790", "790 01", "798", "798 01"});
    fis(u"R3"_s, "2024-03-01", 0, {{"790 01", "100", "0"}, {"100 01", "0", "100"}});
    firma(u"R4"_s, {"100 01", "790", "790 01", "798", "798 01"});
    fis(u"R4"_s, "2024-03-01", 0, {{"790 01", "100", "0"}, {"100 01", "0", "100"}});
    tanim(u"R4"_s, "790 01", "798 01", "631 01", 100);
    firma(u"R5"_s, {"100 01", "631", "631 01", "632", "632 01", "760", "760 01", "761", "761 01"});
    fis(u"R5"_s, "2024-03-01", 0, {{"760 01", "100", "0"}, {"100 01", "0", "100"}});
    tanim(u"R5"_s, "760 01", "761 01", "632 01", 100);
    // R6's definitions share out more than the whole balance
    firma(u"R6"_s, {"100 01", "631", "631 01", "632", "632 01", "790", "790 01", "798", "798 01"});
    fis(u"R6"_s, "2024-03-01", 0, {{"790 01", "100", "0"}, {"100 01", "0", "100"}});
    tanim(u"R6"_s, "790 01", "798 01", "631 01", 60);
    tanim(u"R6"_s, "790 01", "798 01", "632 01", 50);

    const struct
    {
        const char *Firma;
        QDate Bas, Bit;
        QString Hata;
    } durumlar[] = {
        {"R2", QDate(2024, 1, 1), QDate(2024, 12, 31),
         u"760 01 hesabının yansıtılması için 761 ve 631 hesapları hesap planında tanımlı olmalıdır."_s},
        {"R3", QDate(2024, 1, 1), QDate(2024, 12, 31), u"790 01 hesabı için yansıtma tanımı yapılmamış."_s},
        {"R4", QDate(2024, 1, 1), QDate(2024, 12, 31),
         u"790 01 hesabının yansıtma tanımındaki hesaplar (798 01, 631 01) hesap planında kayıt yapılabilen hesap "
         "olarak bulunamadı."_s},
        {"R6", QDate(2024, 1, 1), QDate(2024, 12, 31),
         u"790 01 hesabının yansıtma tanımlarındaki oranların toplamı (%110,00) 100'ü aşamaz."_s},
        {"R5", QDate(2024, 7, 1), QDate(2024, 6, 30), u"Yansıtma dönemi çalışma yılı (2024) içinde olmalıdır."_s},
        {"R5", QDate(2023, 1, 1), QDate(2023, 12, 31), u"Yansıtma dönemi çalışma yılı (2024) içinde olmalıdır."_s},
        {"", QDate(2024, 1, 1), QDate(2024, 12, 31), u"Firma ve yıl seçilmeden yansıtma fişi oluşturulamaz."_s},
    };
    for (const auto &d : durumlar) {
        TYansitma y;
        QString hata;
        EXPECT_FALSE(YansitmaHazirla(QString::fromLatin1(d.Firma), 2024, d.Bas, d.Bit, y, hata)) << d.Firma;
        EXPECT_EQ(hata, d.Hata) << d.Firma;
    }

    FirmaSec(u"R5"_s, 2024);
    const auto once = defter();
    const QStringList onceki = yedekler();
    TYansitma y;
    QString hata;
    // nothing in the first two months
    ASSERT_TRUE(YansitmaHazirla(u"R5"_s, 2024, QDate(2024, 1, 1), QDate(2024, 2, 29), y, hata));
    EXPECT_FALSE(YansitmaFisiKaydet(u"R5"_s, 2024, QDate(2024, 2, 29), y, hata));
    EXPECT_EQ(hata, u"Dönemde yansıtılacak bakiyesi olan gider hesabı yok."_s);
    // the first quarter inside a lock up to the end of June
    Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'R5', 2024, "
             "'ayrDefterKilitTarihi', '30.06.2024')"_s);
    ASSERT_TRUE(YansitmaHazirla(u"R5"_s, 2024, QDate(2024, 1, 1), QDate(2024, 3, 31), y, hata));
    EXPECT_FALSE(YansitmaFisiKaydet(u"R5"_s, 2024, QDate(2024, 3, 31), y, hata));
    EXPECT_EQ(hata, DonemKilidiMesaji(QDate(2024, 6, 30)));
    EXPECT_EQ(yeniYedekler(onceki), QStringList());
    Calistir(u"DELETE FROM YON_AYARLAR WHERE FIRMA_KODU='R5'"_s);

    ASSERT_TRUE(YansitmaHazirla(u"R5"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), y, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(y), u"760 01>761 01>632 01 100"_s);
    // the credit line of 761 01 cannot be written: the 632 line written before it goes too
    Calistir(u"CREATE TRIGGER TEST_PATLA FOR PEL_MUH_FIS BEFORE INSERT AS BEGIN IF (NEW.HESAP_KODU = '761 01' AND "
             "NEW.ALACAK > 0) THEN NEW.BORC = 1 / 0; END"_s);
    EXPECT_FALSE(YansitmaFisiKaydet(u"R5"_s, 2024, QDate(2024, 12, 31), y, hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(defter(), once);
}

// The definitions are saved together: a fault in any row is named with its row and keeps what was stored; a good
// list replaces the earlier one, blank rows dropped, and the 7/B reflection then follows it.
TEST_F(YilSonuFisleri, ReflectionDefinitionsAreCheckedAndReplacedTogether)
{
    const QString f = u"T1"_s;
    firma(f, {"100 01", "631", "631 01", "632", "632 01", "760", "760 01", "761", "761 01", "790", "790 01", "798",
              "798 01"});
    fis(f, "2024-03-01", 0, {{"790 01", "1000", "0"}, {"100 01", "0", "1000"}});
    tanim(f, "790 01", "798 01", "631 01", 100);

    const auto t = [](const char *gider, const char *yansitma, const char *hedef, const char *oran) {
        return TYansitmaTanimi{QString::fromLatin1(gider), QString::fromLatin1(yansitma), QString::fromLatin1(hedef),
                               tl(oran)};
    };
    const TYansitmaTanimi iyi = t("790 01", "798 01", "631 01", "70");
    const struct
    {
        QList<TYansitmaTanimi> Tanimlar;
        QString Hata;
    } durumlar[] = {
        {{iyi, t("100 01", "", "631 01", "10")},
         u"2. satır : Gider hesabı \"100 01\" 710-780 gider gruplarından ya da 790-797 gider çeşitlerinden birinin "
         "muavin hesabı olmalıdır."_s},
        {{t("790", "798 01", "631 01", "10")}, u"1. satır : \"790\" hesap planında muavin hesap olarak bulunamadı."_s},
        {{t("790 01", "798 99", "631 01", "10")},
         u"1. satır : \"798 99\" hesap planında muavin hesap olarak bulunamadı."_s},
        {{t("790 01", "", "", "10")}, u"1. satır : \"\" hesap planında muavin hesap olarak bulunamadı."_s},
        {{t("760 01", "", "632 01", "0")}, u"1. satır : Yansıtma oranı sıfırdan büyük olmalıdır."_s},
        {{iyi, t("790 01", "", "632 01", "30.01")},
         u"790 01 hesabının yansıtma tanımlarındaki oranların toplamı (%100,01) 100'ü aşamaz."_s},
    };
    const auto once = Satirlar(u"SELECT * FROM PEL_YANSITMA_TANIMLARI ORDER BY ID"_s);
    for (const auto &d : durumlar) {
        QString hata;
        EXPECT_FALSE(YansitmaTanimlariniKaydet(f, 2024, d.Tanimlar, hata));
        EXPECT_EQ(hata, d.Hata);
    }
    EXPECT_EQ(Satirlar(u"SELECT * FROM PEL_YANSITMA_TANIMLARI ORDER BY ID"_s), once);

    QString hata;
    ASSERT_TRUE(YansitmaTanimlariniKaydet(
        f, 2024, {t(" 790 01 ", "798 01", "631 01", "70"), t("", "", "", "0"), t("790 01", "", "632 01", "30")}, hata))
        << hata.toStdString();
    QList<TYansitmaTanimi> okunan;
    ASSERT_TRUE(YansitmaTanimlariniOku(f, 2024, okunan, hata)) << hata.toStdString();
    EXPECT_EQ(okunan, (QList<TYansitmaTanimi>{iyi, t("790 01", "", "632 01", "30")}));

    TYansitma y;
    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), y, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(y), u"790 01>798 01>631 01 700 | 790 01>798 01>632 01 300"_s);

    // the second row cannot be written: the delete and the first row go too
    const auto kayitli = Satirlar(u"SELECT * FROM PEL_YANSITMA_TANIMLARI ORDER BY ID"_s);
    Calistir(u"CREATE TRIGGER TEST_PATLA FOR PEL_YANSITMA_TANIMLARI BEFORE INSERT AS BEGIN IF "
             "(NEW.GELIR_URETIM_MUAVIN_KODU = '632 01') THEN NEW.ORAN = 1 / 0; END"_s);
    EXPECT_FALSE(
        YansitmaTanimlariniKaydet(f, 2024, {t("790 01", "", "631 01", "50"), t("790 01", "", "632 01", "50")}, hata));
    EXPECT_TRUE(hata.startsWith(u"Yansıtma tanımları kaydedilemedi : "_s)) << hata.toStdString();
    EXPECT_EQ(Satirlar(u"SELECT * FROM PEL_YANSITMA_TANIMLARI ORDER BY ID"_s), kayitli);
}

// A year without definitions lists each 7/A detail account with its fixed pair, in chart order: a main account
// without sub-accounts is one itself, the reflection accounts and the 7/B kinds are not expense accounts of 7/A, a
// group whose target the chart lacks is left out. Saved as they are, they reflect what the fixed pairs reflect.
TEST_F(YilSonuFisleri, SevenADefaultsAreTheFixedPairsOfTheChart)
{
    const QString f = u"D1"_s;
    firma(f, {"100", "100 01", "631", "631 01", "631 02", "632", "632 01", "760", "760 01", "760 02", "761", "761 01",
              "770", "771", "771 01", "780", "780 01", "781", "781 01", "790", "790 01", "798", "798 01"});
    fis(f, "2024-03-01", 0, {{"760 01", "1000", "0"}, {"760 02", "200", "0"}, {"770", "300", "0"},
                             {"100 01", "0", "1500"}});

    const auto t = [](const char *gider, const char *yansitma, const char *hedef) {
        return TYansitmaTanimi{QString::fromLatin1(gider), QString::fromLatin1(yansitma), QString::fromLatin1(hedef),
                               tl("100")};
    };
    QList<TYansitmaTanimi> varsayilan;
    QString hata;
    ASSERT_TRUE(YediAVarsayilanTanimlari(f, 2024, varsayilan, hata)) << hata.toStdString();
    EXPECT_EQ(varsayilan, (QList<TYansitmaTanimi>{t("760 01", "761 01", "631 01"), t("760 02", "761 01", "631 01"),
                                                 t("770", "771 01", "632 01")}));

    TYansitma sabit;
    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), sabit, hata)) << hata.toStdString();
    ASSERT_TRUE(YansitmaTanimlariniKaydet(f, 2024, varsayilan, hata)) << hata.toStdString();
    TYansitma tanimli;
    ASSERT_TRUE(YansitmaHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), tanimli, hata)) << hata.toStdString();
    EXPECT_EQ(yansitmaMetni(tanimli), yansitmaMetni(sabit));
    EXPECT_EQ(yansitmaMetni(tanimli), u"760 01>761 01>631 01 1000 | 760 02>761 01>631 01 200 | 770>771 01>632 01 300"_s);

    // another firm's chart gives nothing to this one
    ASSERT_TRUE(YediAVarsayilanTanimlari(u"D9"_s, 2024, varsayilan, hata)) << hata.toStdString();
    EXPECT_TRUE(varsayilan.isEmpty());
}
