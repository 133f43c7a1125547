// The monthly VAT closing through the real posting service: the lines of each balance case, the month's number
// and description, one voucher after two runs, and refused runs that keep the earlier closing.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "tests/support/TestVeritabani.h"
#include "tests/vat/KdvYili.h"
#include "vat/KdvKapanisi.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kdv_yili;

namespace {

class KdvKapanisMotoru : public TamVeritabaniTesti
{
protected:
    TCalistir c()
    {
        return [this](const QString &s) { Calistir(s); };
    }

    // A ledger firm of 2019 with the closing's accounts: sales under 600 02 are exempt with withholding (kind
    // 411, their VAT at 8 % half withheld on 391 02).
    void Firma(const QString &kod, int ucAylik = 0, bool iadeHesabi = true)
    {
        FirmaYaz(c(), kod, 2019, "0", 0, ucAylik);
        Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET DEVREDEN_KDV_HES_KODU='190 01', ODENECEK_KDV_HES_KODU='360 01', "
                 "KDV_HESAP_KODU='%1' WHERE FIRMA_KODU='%2'"_s.arg(iadeHesabi ? u"136 01"_s : QString(), kod));
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, '%1', "
                 "'FİRMA %1', 1)"_s.arg(kod));
        for (const char *ana : {"136", "190", "191", "360", "391", "600"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2019, '%1', '%2', 'ANA %2', 0)"_s.arg(kod, QString::fromLatin1(ana)));
        for (const THesap &h : std::initializer_list<THesap>{{"136 01"},
                                                             {"190 01"},
                                                             {"191 01", "0", 18},
                                                             {"360 01"},
                                                             {"391 01", "0", 18},
                                                             {"391 02", "411", 8, "", "5/10"},
                                                             {"600 02", "411", 0, "391 02"}})
            HesapYaz(c(), kod, 2019, h);
    }
    // The lines of the month's closing voucher, "account debit credit", sorted.
    QStringList kapanisSatirlari(const QString &kod, int ay)
    {
        QStringList l;
        for (const auto &s : Satirlar(u"SELECT F.HESAP_KODU, F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN "
                                      "PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                                      "L.FIS_NO=F.FIS_NO WHERE L.FIRMA_KODU='%1' AND L.ENTEGRE_KODU=%2 AND "
                                      "L.OZEL_FIS_KODU=1"_s.arg(kod)
                                          .arg(-(2000000000LL + ay)),
                                      true))
            l << u"%1 %2 %3"_s.arg(s[0].toString().trimmed())
                     .arg(s[1].value<Currency>().Ham() / Currency::Olcek)
                     .arg(s[2].value<Currency>().Ham() / Currency::Olcek);
        std::sort(l.begin(), l.end());
        return l;
    }
    int kapanisSayisi(const QString &kod)
    {
        return Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='%1' AND OZEL_FIS_KODU=1"_s.arg(kod),
                   true)
            .toInt();
    }
};

struct TDurum
{
    const char *ad;
    int ucAylik, ay;
    // April's (or the month's) debit on 191 01, credit on 391 01, exempt sale on 600 02 and its VAT on 391 02,
    // January's debit on 190 01 and March's on 191 01 (carried over into the month)
    const char *a, *c1, *satis, *c2, *d, *onceki;
    QStringList satirlar;
};

TEST_F(KdvKapanisMotoru, TheLinesOfEachBalanceCase)
{
    const TDurum durumlar[] = {
        {"deductible above calculated",
         0,
         4,
         "1000",
         "600",
         "0",
         "0",
         "0",
         "0",
         {u"190 01 400 0"_s, u"191 01 0 1000"_s, u"391 01 600 0"_s}},
        {"payable beyond the carried-forward balance",
         0,
         4,
         "600",
         "1000",
         "0",
         "0",
         "300",
         "0",
         {u"190 01 0 300"_s, u"191 01 0 600"_s, u"360 01 0 100"_s, u"391 01 1000 0"_s}},
        {"carried-forward balance covers the payable",
         0,
         4,
         "600",
         "1000",
         "0",
         "0",
         "400",
         "0",
         {u"190 01 0 400"_s, u"191 01 0 600"_s, u"391 01 1000 0"_s}},
        {"a refund of 50",
         0,
         4,
         "1000",
         "550",
         "1250",
         "50",
         "0",
         "0",
         {u"136 01 50 0"_s, u"190 01 350 0"_s, u"191 01 0 1000"_s, u"391 01 550 0"_s, u"391 02 50 0"_s}},
        {"a refund above the excess",
         0,
         4,
         "1000",
         "100",
         "12500",
         "500",
         "0",
         "200",
         {u"136 01 500 0"_s, u"190 01 0 100"_s, u"191 01 0 1000"_s, u"391 01 100 0"_s, u"391 02 500 0"_s}},
        {"a quarterly filer outside a quarter's end",
         1,
         5,
         "1000",
         "550",
         "1250",
         "50",
         "0",
         "0",
         {u"190 01 400 0"_s, u"191 01 0 1000"_s, u"391 01 550 0"_s, u"391 02 50 0"_s}},
    };
    int n = 0;
    for (const TDurum &d : durumlar) {
        const QString kod = u"K%1"_s.arg(++n);
        Firma(kod, d.ucAylik);
        const QByteArray tarih = u"2019-%1-15"_s.arg(d.ay, 2, 10, QLatin1Char('0')).toLatin1();
        SatirYaz(c(), kod, 2019, 1, tarih.constData(), "191 01", d.a, "0");
        SatirYaz(c(), kod, 2019, 1, tarih.constData(), "391 01", "0", d.c1);
        SatirYaz(c(), kod, 2019, 2, tarih.constData(), "600 02", "0", d.satis);
        SatirYaz(c(), kod, 2019, 2, tarih.constData(), "391 02", "0", d.c2);
        SatirYaz(c(), kod, 2019, 3, "2019-01-10", "190 01", d.d, "0");
        SatirYaz(c(), kod, 2019, 4, "2019-03-10", "191 01", d.onceki, "0");
        const TKdvKapanisSonucu s = KDVKapat(kod, 2019, d.ay, false);
        EXPECT_TRUE(s.Yazildi) << d.ad << ": " << s.Hatalar.join(u'\n').toStdString();
        EXPECT_EQ(kapanisSatirlari(kod, d.ay), d.satirlar) << d.ad;
    }
}

// A chart writing its sub-accounts with "." or "-" closes the month as one writing them with a blank, and a chart of
// main accounts only, posted on them, as one with sub-accounts.
TEST_F(KdvKapanisMotoru, TheChartsSeparatorMakesTheSameClosing)
{
    int n = 0;
    for (const QString &a : {u" "_s, u"."_s, u"-"_s, QString()}) {
        const QString kod = u"A%1"_s.arg(++n);
        const auto k = [&](const char *h) {
            QString s = QString::fromLatin1(h);
            return a.isEmpty() ? s.remove(u"_01"_s) : s.replace(u'_', a);
        };
        FirmaYaz(c(), kod, 2019);
        Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET DEVREDEN_KDV_HES_KODU='%1', ODENECEK_KDV_HES_KODU='%2', "
                 "KDV_HESAP_KODU='%3' WHERE FIRMA_KODU='%4'"_s.arg(k("190_01"), k("360_01"), k("136_01"), kod));
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, '%1', "
                 "'FİRMA %1', 1)"_s.arg(kod));
        for (const char *ana : {"136", "190", "191", "360", "391"})
            if (!a.isEmpty())
                Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                         "(2019, '%1', '%2', 'ANA %2', 0)"_s.arg(kod, QString::fromLatin1(ana)));
        QList<QByteArray> kodlar;
        for (const char *h : {"136_01", "190_01", "360_01"})
            kodlar << k(h).toLatin1();
        const QByteArray indirilecek = k("191_01").toLatin1(), hesaplanan = k("391_01").toLatin1();
        for (const QByteArray &h : std::as_const(kodlar))
            HesapYaz(c(), kod, 2019, {h.constData()});
        HesapYaz(c(), kod, 2019, {indirilecek.constData(), "0", 18});
        HesapYaz(c(), kod, 2019, {hesaplanan.constData(), "0", 18});
        SatirYaz(c(), kod, 2019, 1, "2019-04-15", indirilecek.constData(), "600", "0");
        SatirYaz(c(), kod, 2019, 1, "2019-04-15", hesaplanan.constData(), "0", "1000");
        SatirYaz(c(), kod, 2019, 3, "2019-01-10", kodlar.at(1).constData(), "300", "0");
        const TKdvKapanisSonucu s = KDVKapat(kod, 2019, 4, false);
        EXPECT_TRUE(s.Yazildi) << "\"" << a.toStdString() << "\": " << s.Hatalar.join(u'\n').toStdString();
        QStringList beklenen;
        for (const char *l : {"190_01 0 300", "191_01 0 600", "360_01 0 100", "391_01 1000 0"})
            beklenen << k(l);
        EXPECT_EQ(kapanisSatirlari(kod, 4), beklenen) << "\"" << a.toStdString() << "\"";
    }
}

TEST_F(KdvKapanisMotoru, DecemberGivesItsNumberAndTwoRunsLeaveOneVoucher)
{
    EXPECT_EQ(KdvKapanisEntegreNo(12), -Currency::Tamsayi(2000000012LL));
    EXPECT_EQ(KdvKapanisAciklamasi(2019, 12), u"KDV KAPANIŞ TAHAKKUKU (2019/12-ARALIK)"_s);
    Firma(u"K1"_s);
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-12-10", "191 01", "1000", "0");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-12-10", "391 01", "0", "600");
    const TKdvKapanisSonucu ilk = KDVKapat(u"K1"_s, 2019, 12, false);
    ASSERT_TRUE(ilk.Yazildi) << ilk.Hatalar.join(u'\n').toStdString();
    // a second run reads the month without the closing it replaces
    const TKdvKapanisSonucu ikinci = KDVKapat(u"K1"_s, 2019, 12, false);
    ASSERT_TRUE(ikinci.Yazildi) << ikinci.Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(ikinci.A, Currency::Tamsayi(1000));
    EXPECT_EQ(kapanisSayisi(u"K1"_s), 1);
    EXPECT_EQ(kapanisSatirlari(u"K1"_s, 12), QStringList({u"190 01 400 0"_s, u"191 01 0 1000"_s, u"391 01 600 0"_s}));
    const auto baslik = Satirlar(u"SELECT TARIH, ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='K1' AND "
                                 "ENTEGRE_KODU=-2000000012"_s,
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].toDate(), QDate(2019, 12, 31));
    EXPECT_EQ(baslik[0][1].toString().trimmed(), u"KDV KAPANIŞ TAHAKKUKU (2019/12-ARALIK)"_s);
}

TEST_F(KdvKapanisMotoru, ARefusedRunKeepsTheEarlierClosing)
{
    Firma(u"K1"_s);
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "191 01", "1000", "0");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "391 01", "0", "600");
    ASSERT_TRUE(KDVKapat(u"K1"_s, 2019, 4, false).Yazildi);
    const QStringList once = kapanisSatirlari(u"K1"_s, 4);

    // an exempt sale needs the refund account, which is not defined
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KDV_HESAP_KODU='' WHERE FIRMA_KODU='K1'"_s);
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-04-11", "600 02", "0", "1250");
    const TKdvKapanisSonucu hesapsiz = KDVKapat(u"K1"_s, 2019, 4, false);
    EXPECT_FALSE(hesapsiz.Yazildi);
    EXPECT_TRUE(hesapsiz.Hatalar.join(u'\n').contains(u"Hesap Kodu"_s)) << hesapsiz.Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(kapanisSayisi(u"K1"_s), 1);
    EXPECT_EQ(kapanisSatirlari(u"K1"_s, 4), once);

    // a refund while the month has payable VAT cannot be balanced
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KDV_HESAP_KODU='136 01' WHERE FIRMA_KODU='K1'"_s);
    SatirYaz(c(), u"K1"_s, 2019, 3, "2019-04-12", "391 02", "0", "500");
    SatirYaz(c(), u"K1"_s, 2019, 3, "2019-04-12", "391 01", "0", "500");
    SatirYaz(c(), u"K1"_s, 2019, 4, "2019-03-12", "191 01", "5000", "0");
    const TKdvKapanisSonucu iadeli = KDVKapat(u"K1"_s, 2019, 4, false);
    EXPECT_FALSE(iadeli.Yazildi);
    EXPECT_GT(iadeli.R, Currency());
    EXPECT_EQ(iadeli.Hatalar, QStringList{u"K.D.V. kapanışı yapılamadı: iade edilecek K.D.V. bu ayın kapanış "
                                          "satırlarıyla dengelenemiyor."_s});
    EXPECT_EQ(kapanisSatirlari(u"K1"_s, 4), once);
}

TEST_F(KdvKapanisMotoru, TheAccountDefinitionsGoToTheLedgerFirmsWithARecord)
{
    FirmaSec(u"K1"_s, 2019);
    Firma(u"K1"_s);
    Firma(u"K2"_s);
    for (const char *satir : {"'K3', 'ÜÇ', 1", "'I1', 'İŞLETME', 0"})
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, %1)"_s.arg(
            QString::fromUtf8(satir)));
    FirmaYaz(c(), u"I1"_s, 2019);
    // K4 belongs to a user group the user is not in
    Firma(u"K4"_s);
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET KULLANICI_GRUBU='MERKEZ' WHERE FIRMA_KODU='K4'"_s);
    Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('ŞUBE', 'U1')"_s);
    const QString onceki = AktifKullanici.KullaniciKodu;
    AktifKullanici.KullaniciKodu = u"U1"_s;
    const TKdvKapanisHesaplari h{u"190 02"_s, u"360 02"_s, u"136 02"_s};
    // the closing of every firm runs over the ledger firms the user sees, a firm without a record among them
    EXPECT_EQ(KdvKapanisFirmalari(2019), (QStringList{u"K1"_s, u"K2"_s, u"K3"_s}));
    // K3 has no record for the year; I1 keeps no ledger
    EXPECT_EQ(KdvKapanisHesaplariniTumFirmalaraYaz(2019, h), 2);
    for (const QString &f : {u"K1"_s, u"K2"_s}) {
        EXPECT_EQ(KdvKapanisHesaplariniOku(f, 2019).Odenecek, u"360 02"_s);
    }
    EXPECT_TRUE(KdvKapanisHesaplariniOku(u"I1"_s, 2019).Odenecek.isEmpty());
    EXPECT_TRUE(KdvKapanisHesaplariniOku(u"K3"_s, 2019).Devreden.isEmpty());
    EXPECT_EQ(KdvKapanisHesaplariniOku(u"K4"_s, 2019).Odenecek, u"360 01"_s);
    EXPECT_FALSE(KdvKapanisHesaplariniYaz(u"K3"_s, 2019, h));
    AktifKullanici.KullaniciKodu = onceki;
}

} // namespace

// A definition given as a formula posts to the month's own account, opened at the first run with its parent; a
// later run posts to it again and leaves the account as the user keeps it.
TEST_F(KdvKapanisMotoru, AFormulaDefinitionPostsToTheMonthsAccountAndLeavesItAsItIs)
{
    Firma(u"K1"_s);
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET ODENECEK_KDV_HES_KODU='360 @AY' WHERE FIRMA_KODU='K1'"_s);
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "391 01", "0", "600");
    const TKdvKapanisSonucu ilk = KDVKapat(u"K1"_s, 2019, 4, false);
    ASSERT_TRUE(ilk.Yazildi) << ilk.Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(kapanisSatirlari(u"K1"_s, 4), QStringList({u"360 04 0 600"_s, u"391 01 600 0"_s}));
    const QString hesap = u"SELECT TRIM(HESAP_ADI), HESAP_TURU, KDV FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='K1' "
                          "AND YIL=2019 AND HESAP_KODU='360 04'"_s;
    ASSERT_EQ(Satirlar(hesap, true).size(), 1);
    EXPECT_EQ(Satirlar(hesap, true)[0][1].toInt(), 1);

    Calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET HESAP_ADI='NİSAN KDV BORCU', KDV=18 WHERE FIRMA_KODU='K1' AND "
             "HESAP_KODU='360 04'"_s);
    const TKdvKapanisSonucu ikinci = KDVKapat(u"K1"_s, 2019, 4, false);
    ASSERT_TRUE(ikinci.Yazildi) << ikinci.Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(kapanisSatirlari(u"K1"_s, 4), QStringList({u"360 04 0 600"_s, u"391 01 600 0"_s}));
    const auto sonra = Satirlar(hesap, true);
    ASSERT_EQ(sonra.size(), 1);
    EXPECT_EQ(sonra[0][0].toString(), u"NİSAN KDV BORCU"_s);
    EXPECT_EQ(sonra[0][2].toInt(), 18);
}
