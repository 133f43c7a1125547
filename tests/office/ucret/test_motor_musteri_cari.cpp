// The fee current account on the real schema: the listing with its opening and brought-forward rows and running
// balance, the movement save and delete, the balance and collection lists over the client-account firms, the monthly
// fee and the bulk fee.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "office/ucret/MusteriCariHesap.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

// A1 and A2 use the client-account module, N1 does not; the current firm is A1 in 2024.
class MusteriCariTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("A1", 2024);
        const struct
        {
            const char *kod, *ad;
            int musteri;
        } firmalar[] = {{"A1", "Alfa", 1}, {"A2", "Beta", 1}, {"N1", "Nisan", 0}};
        for (const auto &f : firmalar) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUSTERI_HESABI) VALUES (2024, "
                     "'%1', '%2', %3)"_s.arg(QString::fromUtf8(f.kod), QString::fromUtf8(f.ad))
                         .arg(f.musteri));
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, '%1', '%2')"_s.arg(
                QString::fromUtf8(f.kod), QString::fromUtf8(f.ad)));
        }
        b = GecerliCalismaBaglami();
        b.FirmaKodu = u"A1"_s;
        b.Yil = 2024;
    }

    // A movement of the current firm through the save.
    TCariHareket hareket(const QDate &tarih, qint64 borc, qint64 alacak, int doviz = 0, int hesap = 0, int tip = 0)
    {
        TCariHareket h;
        h.Tarih = tarih;
        h.Borc = TL(borc);
        h.Alacak = TL(alacak);
        h.DovizCinsi = doviz;
        h.HesapTuru = hesap;
        h.IslemTipi = tip;
        const TOfisSonuc s = CariHareketKaydet(b, h);
        EXPECT_TRUE(s.Basarili) << s.Hata.toStdString();
        return h;
    }

    // The row brought forward, as the year opening writes it (no screen does).
    void devir(const char *firma, qint64 bakiye, const char *tarih = "2024-01-01")
    {
        Calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ISLEM_TIPI, ACIKLAMA, BORC, ALACAK, "
                 "BAKIYE, DOVIZ_CINSI, KAYIT_NO, OTM_DONEM, HESAP_TURU) VALUES (2024, '%1', '%3', 0, "
                 "'ÖNCEKİ YILDAN DEVİR', 0, 0, %2, 0, 900, -1000, 0)"_s.arg(QString::fromLatin1(firma))
                     .arg(bakiye)
                     .arg(QString::fromLatin1(tarih)));
    }

    static QStringList ozet(const TCariListe &l)
    {
        QStringList s;
        for (const TCariListeSatiri &r : l.Satirlar)
            s << u"%1 %2 %3 %4"_s.arg(r.Aciklama, r.Borc.OndalikMetni(0), r.Alacak.OndalikMetni(0),
                                      r.Bakiye.OndalikMetni(0));
        return s;
    }

    TCalismaBaglami b;
};

TEST_F(MusteriCariTesti, ListeDevirSatirlariVeYuruyenBakiye)
{
    const QDate mart1(2024, 3, 1), mart31(2024, 3, 31);
    // No movements: an empty list without an opening row, totals 0.
    TCariListe l = CariHesapListesi(b, {mart1, mart31});
    EXPECT_TRUE(l.Satirlar.isEmpty());
    EXPECT_EQ(l.ToplamBakiye, Currency());

    // Movements before the start only: a single "DEVİR :" row of their debit minus credit.
    hareket({2024, 1, 10}, 1000, 0);
    hareket({2024, 2, 10}, 0, 300);
    l = CariHesapListesi(b, {mart1, mart31});
    EXPECT_EQ(ozet(l), QStringList{u"DEVİR : 1000 300 700"_s});
    EXPECT_EQ(l.Satirlar.first().KayitNo, kDevirSatiriNo);

    // Earlier debit and credit adding up to 0 give no opening row even when BAKIYE sums differ.
    {
        TCalismaBaglami b2 = b.Firmasi(u"A2"_s, 2024);
        Calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI, "
                 "KAYIT_NO) VALUES (2024, 'A2', '2024-01-05', 0, 0, 50, 0, 1)"_s);
        EXPECT_TRUE(CariHesapListesi(b2, {mart1, mart31}).Satirlar.isEmpty());
    }

    // Rows of the period after the opening row, the balance running down; an earlier brought-forward row is folded
    // into the opening row like any earlier row.
    hareket({2024, 3, 5}, 500, 0);
    hareket({2024, 3, 20}, 0, 200);
    hareket({2024, 4, 1}, 999, 0); // after the end: dropped
    devir("A1", 250, "2024-01-20");
    l = CariHesapListesi(b, {mart1, mart31});
    EXPECT_EQ(ozet(l), (QStringList{u"DEVİR : 1000 300 700"_s, u" 500 0 1200"_s, u" 0 200 1000"_s}));
    EXPECT_EQ(l.ToplamBorc, TL(500));
    EXPECT_EQ(l.ToplamAlacak, TL(200));
    EXPECT_EQ(l.ToplamBakiye, TL(300));

    // Empty dates take the working year's bounds; the brought-forward row goes to the top.
    l = CariHesapListesi(b, {});
    EXPECT_EQ(l.Bas, QDate(2024, 1, 1));
    EXPECT_EQ(l.Son, QDate(2024, 12, 31));
    EXPECT_EQ(ozet(l), (QStringList{u"ÖNCEKİ YILDAN DEVİR 0 0 0"_s, u" 1000 0 1000"_s, u" 0 300 700"_s,
                                    u" 500 0 1200"_s, u" 0 200 1000"_s, u" 999 0 1999"_s}));
    EXPECT_EQ(l.ToplamBakiye, TL(2249)); // the stored balances, the brought-forward 250 among them

    // A new order (by debit, as the grid sorts) gets its running balance again.
    std::stable_sort(l.Satirlar.begin(), l.Satirlar.end(),
                     [](const TCariListeSatiri &x, const TCariListeSatiri &y) { return x.Borc < y.Borc; });
    BakiyeleriYurut(l.Satirlar);
    EXPECT_EQ(ozet(l), (QStringList{u"ÖNCEKİ YILDAN DEVİR 0 0 0"_s, u" 0 300 -300"_s, u" 0 200 -500"_s,
                                    u" 500 0 0"_s, u" 999 0 999"_s, u" 1000 0 1999"_s}));
}

TEST_F(MusteriCariTesti, FiltrelerVeTahsilIsareti)
{
    hareket({2024, 5, 1}, 100, 0, 0, 0, 0);
    hareket({2024, 5, 2}, 200, 0, 1, 4, 2); // USD, KDV, cheque
    hareket({2024, 5, 3}, 300, 0, 24, 5, 1);
    struct
    {
        int para, tip, hesap;
        QList<qint64> borclar;
    } const durumlar[] = {{0, -1, -1, {100, 200, 300}}, {1, -1, -1, {100}}, {2, -1, -1, {200}},
                          {25, -1, -1, {300}},          {0, 2, -1, {200}},  {0, -1, 5, {300}},
                          {2, 1, -1, {}}};
    for (const auto &d : durumlar) {
        QList<qint64> borclar;
        for (const auto &r : CariHesapListesi(b, {{}, {}, d.para, d.tip, d.hesap}).Satirlar)
            borclar << r.Borc.Ham() / Currency::Olcek;
        EXPECT_EQ(borclar, d.borclar) << d.para << ' ' << d.tip << ' ' << d.hesap;
    }
    const TCariListe usd = CariHesapListesi(b, {{}, {}, 2});
    ASSERT_EQ(usd.Satirlar.size(), 1);
    EXPECT_EQ(usd.Satirlar.first().ParaBirimi, u"USD"_s);
    EXPECT_EQ(CariHesapListesi(b, {}).Satirlar.first().ParaBirimi, u"TL"_s);
    EXPECT_EQ(YerelParaBirimiAdi(2006), u"YTL"_s);

    // "Tahsil Edildi" shows only for cheques and notes; the save clears it (and the due date) on other kinds.
    Calistir(u"UPDATE PEL_MUHASEBE_UCRET_ISLEM SET ODENDI = 1"_s);
    QList<bool> tahsil;
    for (const auto &r : CariHesapListesi(b, {}).Satirlar)
        tahsil << r.TahsilEdildi;
    EXPECT_EQ(tahsil, (QList<bool>{false, true, false}));
    TCariHareket nakit;
    nakit.Tarih = QDate(2024, 6, 1);
    nakit.Borc = TL(5);
    nakit.Odendi = true;
    nakit.Vade = QDate(2024, 7, 1);
    ASSERT_TRUE(CariHareketKaydet(b, nakit).Basarili);
    EXPECT_FALSE(nakit.Odendi);
    EXPECT_FALSE(CariHareketOku(b, nakit.KayitNo)->Vade.isValid());
}

TEST_F(MusteriCariTesti, KayitNumarasiBakiyeDuzeltmeVeSilme)
{
    // Refusals write nothing.
    struct
    {
        QDate tarih;
        qint64 borc, alacak;
        const char *mesaj;
    } const redler[] = {{{}, 10, 0, "Tarih boş olamaz."},
                        {{2024, 1, 1}, 0, 0, "Borç ya da alacak tutarı girilmelidir."},
                        {{2024, 1, 1}, -5, 0, "Borç ve alacak tutarı eksi olamaz."}};
    for (const auto &r : redler) {
        TCariHareket h;
        h.Tarih = r.tarih;
        h.Borc = TL(r.borc);
        h.Alacak = TL(r.alacak);
        const TOfisSonuc s = CariHareketKaydet(b, h);
        EXPECT_FALSE(s.Basarili);
        EXPECT_EQ(s.Hata, QString::fromUtf8(r.mesaj));
    }
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM"_s).toInt(), 0);

    // New movements take the firm's highest number + 1 (another firm's numbers do not count); BAKIYE = BORC - ALACAK.
    Calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, KAYIT_NO) VALUES "
             "(2024, 'A2', '2024-01-01', 1, 0, 1, 77)"_s);
    TCariHareket a = hareket({2024, 2, 1}, 400, 0);
    TCariHareket c = hareket({2024, 1, 1}, 0, 150);
    EXPECT_EQ(a.KayitNo, 1);
    EXPECT_EQ(c.KayitNo, 2);
    EXPECT_EQ(CariHareketOku(b, 2)->Bakiye, TL(-150));

    // An edit keeps its number and recomputes BAKIYE.
    a.Borc = TL(450);
    a.Alacak = TL(50);
    ASSERT_TRUE(CariHareketKaydet(b, a).Basarili);
    EXPECT_EQ(a.KayitNo, 1);
    EXPECT_EQ(CariHareketOku(b, 1)->Bakiye, TL(400));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE FIRMA_KODU='A1'"_s).toInt(), 2);

    // The brought-forward row may carry both sides and keeps its stored balance and OTM_DONEM.
    devir("A1", 250);
    std::optional<TCariHareket> d = CariHareketOku(b, 900);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->OncekiDonemKaydi());
    d->Borc = TL(10);
    d->Alacak = TL(20);
    ASSERT_TRUE(CariHareketKaydet(b, *d).Basarili);
    const auto satir = Satirlar(u"SELECT BAKIYE, OTM_DONEM FROM PEL_MUHASEBE_UCRET_ISLEM WHERE KAYIT_NO=900"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].value<Currency>(), TL(250));
    EXPECT_EQ(satir[0][1].toInt(), kDevirOtomatikDonem);

    // Deleting the opening row or a missing number deletes nothing; a number deletes its row only.
    EXPECT_TRUE(CariHareketSil(b, kDevirSatiriNo).Basarili);
    EXPECT_TRUE(CariHareketSil(b, 55).Basarili);
    EXPECT_TRUE(CariHareketSil(b, 2).Basarili);
    EXPECT_FALSE(CariHareketOku(b, 2));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM"_s).toInt(), 3);
}

TEST_F(MusteriCariTesti, BakiyeVeTahsilatListeleri)
{
    TCalismaBaglami a2 = b.Firmasi(u"A2"_s, 2024);
    devir("A1", 100);
    hareket({2024, 1, 15}, 1000, 0);          // before March: its BAKIYE goes to Devir
    hareket({2024, 3, 10}, 500, 200);         // March
    hareket({2024, 3, 11}, 70, 0, 1);         // USD: no column
    hareket({2024, 3, 12}, 30, 0, 0, 4);      // KDV
    hareket({2024, 4, 1}, 999, 0);            // after the end
    TCariHareket x;
    x.Tarih = QDate(2024, 3, 2);
    x.Alacak = TL(40);
    ASSERT_TRUE(CariHareketKaydet(a2, x).Basarili); // A2 owes -40
    Calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI, "
             "KAYIT_NO) VALUES (2024, 'N1', '2024-03-01', 5, 0, 5, 0, 1)"_s); // not a client-account firm

    auto liste = [&](TBakiyeSecenekleri s) {
        QStringList l;
        for (const TBakiyeSatiri &r : MusteriBakiyeListesi(b, s))
            l << u"%1 %2 %3 %4 %5 %6"_s.arg(r.FirmaKodu, r.Devir.OndalikMetni(0), r.Borc.OndalikMetni(0),
                                            r.Alacak.OndalikMetni(0), r.Bakiye.OndalikMetni(0), r.ParaBirimi);
        return l;
    };
    const QDate m1(2024, 3, 1), m31(2024, 3, 31);
    EXPECT_EQ(liste({m1, m31}), (QStringList{u"A1 1100 530 200 1430 TL"_s, u"A2 0 0 40 -40 TL"_s}));
    // Unticked "Önceki Yıldan Devir" ignores the brought-forward row, also inside the period.
    EXPECT_EQ(liste({m1, m31, -1, 0, 0, false}).first(), u"A1 1000 530 200 1330 TL"_s);
    EXPECT_EQ(liste({{2024, 1, 1}, m31, -1, 0, 0, true}).first(), u"A1 100 1530 200 1430 TL"_s);
    EXPECT_EQ(liste({m1, m31, 4}).first(), u"A1 0 30 0 30 TL"_s);
    EXPECT_EQ(liste({m1, m31, -1, 1}), (QStringList{u"A1 0 70 0 70 USD"_s, u"A2 0 0 0 0 USD"_s}));
    EXPECT_EQ(liste({m1, m31, -1, 0, 1}), QStringList{u"A1 1100 530 200 1430 TL"_s});
    EXPECT_EQ(liste({m1, m31, -1, 0, 2}), QStringList{u"A2 0 0 40 -40 TL"_s});
    // A firm without movements (in that currency) stays only under "Bakiyesiz Müşteriler".
    EXPECT_EQ(liste({m1, m31, -1, 0, 3}), QStringList{});
    EXPECT_EQ(liste({m1, m31, -1, 1, 3}), QStringList{u"A2 0 0 0 0 USD"_s});
    EXPECT_EQ(liste({m1, m31, -1, 1, 1}), QStringList{u"A1 0 70 0 70 USD"_s});

    // The collection list: the brought-forward row counts by its date, no account filter.
    QStringList t;
    for (const TBakiyeSatiri &r : MusteriTahsilatListesi(b, m1, m31, 0, 0))
        t << u"%1 %2"_s.arg(r.FirmaKodu, r.Bakiye.OndalikMetni(0));
    EXPECT_EQ(t, (QStringList{u"A1 1430"_s, u"A2 -40"_s}));
    EXPECT_EQ(MusteriTahsilatListesi(b, m1, m31, 0, 2).size(), 1);
}

// A brought-forward row is one whose description equals "ÖNCEKİ YILDAN DEVİR" in the database's comparison
// (trailing blanks do not count, letter case does), of the list's currency (none is the local one) and account kind;
// inside the period it moves to Devir with its stored balance, after the end it is out, and unticked it is left
// out wherever it falls.
TEST_F(MusteriCariTesti, BakiyeListesindeDevirSatirlari)
{
    const struct
    {
        const char *tarih, *aciklama;
        int borc, alacak, bakiye;
        const char *doviz;
        int hesap;
    } satirlar[] = {{"2024-02-01", "ÖNCEKİ YILDAN DEVİR", 0, 0, 100, "0", 0},
                    {"2024-03-05", "ÖNCEKİ YILDAN DEVİR   ", 10, 0, 50, "NULL", 0},
                    {"2024-03-06", "önceki yıldan devir", 20, 0, 20, "0", 0},
                    {"2024-03-07", "ÖNCEKİ YILDAN DEVİR", 0, 0, 7, "1", 0},
                    {"2024-03-08", "Tahsilat", 0, 5, -5, "NULL", 4},
                    {"2024-04-10", "ÖNCEKİ YILDAN DEVİR", 0, 0, 9, "0", 0}};
    int no = 0;
    for (const auto &r : satirlar)
        Calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ACIKLAMA, BORC, ALACAK, BAKIYE, "
                 "DOVIZ_CINSI, KAYIT_NO, HESAP_TURU) VALUES (2024, 'A2', '%1', '%2', %3, %4, %5, %6, %7, %8)"_s
                     .arg(QString::fromUtf8(r.tarih), QString::fromUtf8(r.aciklama))
                     .arg(r.borc)
                     .arg(r.alacak)
                     .arg(r.bakiye)
                     .arg(QString::fromLatin1(r.doviz))
                     .arg(++no)
                     .arg(r.hesap));
    const QDate mart1(2024, 3, 1), mart31(2024, 3, 31), nisan1(2024, 4, 1), nisan30(2024, 4, 30);
    const struct
    {
        TBakiyeSecenekleri secenekler;
        const char *beklenen; // Devir Borc Alacak Bakiye of A2
    } durumlar[] = {
        {{mart1, mart31, -1, 0, 0, true}, "150 20 5 165"},  {{mart1, mart31, -1, 0, 0, false}, "0 20 5 15"},
        {{mart1, mart31, 0, 0, 0, true}, "150 20 0 170"},   {{mart1, mart31, 4, 0, 0, true}, "0 0 5 -5"},
        {{mart1, mart31, -1, 1, 0, true}, "7 0 0 7"},       {{mart1, mart31, -1, 1, 0, false}, "0 0 0 0"},
        {{nisan1, nisan30, -1, 0, 0, true}, "174 0 0 174"}, {{nisan1, nisan30, -1, 0, 0, false}, "15 0 0 15"},
    };
    for (const auto &d : durumlar) {
        QString a2;
        for (const TBakiyeSatiri &r : MusteriBakiyeListesi(b, d.secenekler))
            if (r.FirmaKodu == u"A2"_s)
                a2 = u"%1 %2 %3 %4"_s.arg(r.Devir.OndalikMetni(0), r.Borc.OndalikMetni(0), r.Alacak.OndalikMetni(0),
                                          r.Bakiye.OndalikMetni(0));
        EXPECT_EQ(a2, QString::fromUtf8(d.beklenen))
            << d.secenekler.Bas.toString(Qt::ISODate).toStdString() << " hesap " << d.secenekler.HesapTuru << " döviz "
            << d.secenekler.DovizCinsi << " devir " << d.secenekler.OncekiYildanDevir;
    }
}

TEST_F(MusteriCariTesti, AylikUcretVeTopluUcretlendirme)
{
    EXPECT_TRUE(AylikUcretKaydet(b, {TL(1250), u"Not"_s}).Basarili);
    const TAylikUcret u = AylikUcretOku(b);
    EXPECT_EQ(u.Tutar, TL(1250));
    EXPECT_EQ(u.Aciklama, u"Not"_s);
    EXPECT_FALSE(AylikUcretKaydet(b.Firmasi(u"YOK"_s, 2024), {TL(1), {}}).Basarili);
    ASSERT_TRUE(AylikUcretKaydet(b.Firmasi(u"N1"_s, 2024), {TL(800), {}}).Basarili); // not a client-account firm

    // Refused dates.
    int yazilan = -1;
    EXPECT_EQ(TopluUcretlendir(b, {}, u"x"_s, &yazilan).Hata,
              u"Ücret kayıtlarının hangi döneme ait olduğunu belirtmediniz."_s);
    EXPECT_EQ(TopluUcretlendir(b, {2023, 12, 31}, u"x"_s).Hata, u"Çalışılan yıl dışında tahakkuk işlemi yapılamaz."_s);
    EXPECT_EQ(TopluUcretlendir(b, {2025, 1, 1}, u"x"_s).Hata, u"Çalışılan yıl dışında tahakkuk işlemi yapılamaz."_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM"_s).toInt(), 0);

    // A1 takes its fee (A2 has none, N1 is not a client-account firm); a second run of the month adds nothing.
    ASSERT_TRUE(TopluUcretlendir(b, {2024, 3, 31}, u"MART ÜCRETİ"_s, &yazilan).Basarili);
    EXPECT_EQ(yazilan, 1);
    ASSERT_TRUE(TopluUcretlendir(b, {2024, 3, 1}, u"MART ÜCRETİ"_s, &yazilan).Basarili);
    EXPECT_EQ(yazilan, 0);
    const auto r = Satirlar(u"SELECT FIRMA_KODU, TARIH, ISLEM_TIPI, HESAP_TURU, ACIKLAMA, BORC, BAKIYE, DOVIZ_CINSI, "
                            "KAYIT_NO FROM PEL_MUHASEBE_UCRET_ISLEM"_s);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString().trimmed(), u"A1"_s);
    EXPECT_EQ(r[0][1].toDate(), QDate(2024, 3, 31));
    EXPECT_EQ(r[0][2].toInt(), 1);
    EXPECT_EQ(r[0][3].toInt(), 0);
    EXPECT_EQ(r[0][4].toString(), u"MART ÜCRETİ"_s);
    EXPECT_EQ(r[0][5].value<Currency>(), TL(1250));
    EXPECT_EQ(r[0][6].value<Currency>(), TL(1250));
    EXPECT_EQ(r[0][7].toInt(), 0);
    EXPECT_EQ(r[0][8].value<Currency>(), TL(1));
    // The next month is a new accrual.
    ASSERT_TRUE(TopluUcretlendir(b, {2024, 4, 30}, u"NİSAN"_s, &yazilan).Basarili);
    EXPECT_EQ(yazilan, 1);
    EXPECT_EQ(CariHareketOku(b, 2)->Borc, TL(1250));
}

} // namespace
