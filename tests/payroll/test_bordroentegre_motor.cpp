// The month's payroll posted on a real embedded database through the real posting service: the withholding rows of
// each branch by their keys, one voucher per kind in the ledger or the operating book, a repeated run, a kind that
// lost its persons, the refusals, and the two withholding returns reading what the posting wrote.

#include "beyanlar/muhsgk/BeyanMuhSGK.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/BordroServisi.h"
#include "payroll/entegre/BordroEntegrasyonu.h"
#include "records/kayitlar/Servisler.h"
#include "common/ParaBicimi.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate Mart(2019, 3, 1);

class BordroEntegrasyonu : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        FirmaSec("F1", 2019, Mart, QDate(2019, 3, 31));
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        TamDonem(u"F1"_s, Mart);
        MesaiEkle(u"F1"_s, Mart, 30, u"Şube2"_s);
        Firma(u"F1"_s, u"MODUL_MUHASEBE"_s);
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2019, 'F1', 'Şube2')");
        Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2019, 'F1', '  ')");
        for (const char *kod : {"770", "770.01", "770.02", "770.03", "770.05", "335", "335.01", "360", "360.01",
                                "360.02", "361", "361.01", "361.02"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                     "(2019, 'F1', '%1', 'HESAP %1')"_s.arg(QLatin1String(kod)));
        for (const char *sube : {"MERKEZ", "Şube2"})
            for (int tur : {11, 12, 19})
                Tanim(u"F1"_s, tur, QString::fromUtf8(sube));
    }

    void Firma(const QString &kod, const QString &modul)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI%1) VALUES (2019, '%2', 'Firma %2'%3)"_s
                     .arg(modul.isEmpty() ? QString() : u", "_s + modul, kod,
                          modul.isEmpty() ? QString() : u", 1"_s));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2019, '%1', 0)"_s.arg(kod));
    }
    void Tanim(const QString &firma, int tur, const QString &sube, const QString &brut = u"770.01"_s)
    {
        Calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
                 "HESAP_KODU_SSK_ISVEREN, HESAP_KODU_ISSIZLIK_ISV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, "
                 "HESAP_KODU_DAMGA_VERGISI, HESAP_KODU_SSK_PRIMI, HESAP_KODU_SSK_AGI) VALUES (2019, '%1', %2, '%3', "
                 "'%4', '770.02', '770.03', '335.01', '360.01', '360.02', '361.01', '361.02')"_s.arg(firma)
                     .arg(tur)
                     .arg(sube, brut));
    }
    // A person of the withholding kind on the card (0: by the wage).
    void Kisi(const QString &firma, int id, const char *ucret, int tur = 0, const QString &sube = QString(),
              const QString &ek = QString())
    {
        Calisan(firma, Mart, id, u"Kişi %1"_s.arg(id), ucret, Satir(sube, 0, QDate(2018, 5, 2), {}, 0, ek));
        if (tur != 0)
            Calistir(u"UPDATE PEL_PERSONEL SET MUHTASAR_UCRET_TURU=%1 WHERE FIRMA_KODU='%2' AND PERSONEL_ID=%3"_s.arg(tur)
                         .arg(firma)
                         .arg(id));
    }

    bool Entegre(const QString &firma = u"F1"_s)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        Bordro::TBordroEntegrasyonu e(b);
        e.Bildir = [this](const QString &baslik, const QString &m) { Mesajlar << baslik + u": "_s + m; };
        const bool sonuc = e.BordroyuEntegreEt(firma, 2019, Mart);
        Disarida = e.DisaridaKalanlar();
        return sonuc;
    }
    // "branch ENTEGRE_2 ALAN_NO" of the firm's rows, with the integration number when asked.
    QStringList Satirlar_(const QString &firma = u"F1"_s, bool numara = false)
    {
        QStringList l;
        for (const auto &r : Satirlar(u"SELECT TRIM(SUBE_KODU), ENTEGRE_2, ALAN_NO, ENTEGRE_KODU, BELGE_NO FROM "
                                      "PEL_MUHTASAR WHERE FIRMA_KODU='%1' ORDER BY SUBE_KODU, ENTEGRE_2"_s.arg(firma),
                                      true))
            l << u"%1 %2 %3%4"_s.arg(r[0].toString())
                     .arg(r[1].value<Currency>().OndalikMetni(0))
                     .arg(r[2].toInt())
                     .arg(numara ? u" "_s + r[3].value<Currency>().OndalikMetni(0) : QString());
        return l;
    }
    Currency Alan(const QString &sube, int e2, const char *alan)
    {
        return Tek(u"SELECT %1 FROM PEL_MUHTASAR WHERE FIRMA_KODU='F1' AND SUBE_KODU='%2' AND ENTEGRE_2=%3"_s
                       .arg(QLatin1String(alan), sube)
                       .arg(e2),
                   true)
            .value<Currency>();
    }
    int Sayi(const QString &sube, int e2, const char *alan)
    {
        return Say(u"SELECT %1 FROM PEL_MUHTASAR WHERE FIRMA_KODU='F1' AND SUBE_KODU='%2' AND ENTEGRE_2=%3"_s
                       .arg(QLatin1String(alan), sube)
                       .arg(e2));
    }
    int Say(const QString &sql) { return Tek(sql, true).toInt(); }

    QStringList Mesajlar, Disarida;
};

TEST_F(BordroEntegrasyonu, TheBranchesRowsAndVouchersAndARepeatedRun)
{
    Kisi(u"F1"_s, 1, "3000");     // the minimum wage: 11
    Kisi(u"F1"_s, 2, "4000");     // 12
    Kisi(u"F1"_s, 3, "3000", 19); // a minimum-wage earner of kind 19
    Kisi(u"F1"_s, 4, "4000", 21); // outside the kinds
    Kisi(u"F1"_s, 5, "0");        // neither pay nor missing days
    Kisi(u"F1"_s, 6, "5000", 0, u"Şube2"_s);
    // a stale March row of another kind at the branch goes
    Calistir("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, SUBE_KODU, ENTEGRE_2, "
             "ENTEGRE_KODU) VALUES (2019, 'F1', '2019-03-31', 11, 'BORDRO', 'Şube2', 324, 0)");

    EXPECT_TRUE(Entegre());
    const QStringList ilk = Satirlar_(u"F1"_s, true);
    EXPECT_EQ(Satirlar_(), (QStringList{u"MERKEZ 324 11"_s, u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s,
                                        u"MERKEZ 574 19"_s, u"Şube2 374 12"_s, u"Şube2 474 302"_s}));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE BELGE_NO<>'BORDRO'"_s), 0);
    EXPECT_EQ(Sayi(u"MERKEZ"_s, 324, "CALISAN_ISCI_SAYISI"), 1);
    EXPECT_EQ(Sayi(u"MERKEZ"_s, 574, "CALISAN_ISCI_SAYISI"), 1);
    // the kind-21 person is counted under no kind
    EXPECT_EQ(Sayi(u"MERKEZ"_s, 374, "CALISAN_ISCI_SAYISI"), 1);
    EXPECT_EQ(Alan(u"MERKEZ"_s, 574, "BRUT"), TL("3000"));
    // the summary holds the stamp tax of the four wage kinds, not their income tax
    EXPECT_EQ(Alan(u"MERKEZ"_s, 474, "STOPAJ"),
              Alan(u"MERKEZ"_s, 324, "DAMGA_VERGISI") + Alan(u"MERKEZ"_s, 374, "DAMGA_VERGISI") +
                  Alan(u"MERKEZ"_s, 574, "DAMGA_VERGISI"));
    EXPECT_EQ(Alan(u"MERKEZ"_s, 474, "BRUT"), TL("10000"));
    ASSERT_EQ(Disarida.size(), 1);
    EXPECT_TRUE(Disarida[0].contains(u"Kişi 4"_s));
    EXPECT_TRUE(Mesajlar.join(u'\n').contains(u"Kişi 4"_s)) << Mesajlar.join(u'\n').toStdString();

    // one balanced ledger voucher per kind and branch, under the row's number
    const auto fisler = Satirlar(u"SELECT L.ACIKLAMA, L.OZEL_FIS_KODU, L.BELGE_TIPI, L.BELGE_NO, "
                                 "(SELECT SUM(BORC) - SUM(ALACAK) FROM PEL_MUH_FIS F WHERE F.FIS_NO=L.FIS_NO AND "
                                 "F.FIRMA_KODU=L.FIRMA_KODU AND F.YIL=L.YIL), (SELECT COUNT(*) FROM PEL_MUH_FIS F "
                                 "WHERE F.FIS_NO=L.FIS_NO AND F.FIRMA_KODU=L.FIRMA_KODU AND F.YIL=L.YIL AND "
                                 "F.BELGE_NO<>'BORDRO') FROM PEL_MUH_FIS_LISTESI L WHERE L.FIRMA_KODU='F1' AND "
                                 "L.ENTEGRE_KODU IN (SELECT ENTEGRE_KODU FROM PEL_MUHTASAR WHERE ALAN_NO<300) "
                                 "ORDER BY L.ACIKLAMA"_s,
                                 true);
    QStringList aciklamalar;
    for (const auto &f : fisler) {
        aciklamalar << f[0].toString().trimmed();
        EXPECT_EQ(f[1].toInt(), 25);
        EXPECT_EQ(f[2].toInt(), 16);
        EXPECT_EQ(f[3].toString().trimmed(), u"BORDRO"_s);
        EXPECT_EQ(f[4].value<Currency>(), Currency()) << f[0].toString().toStdString();
        EXPECT_EQ(f[5].toInt(), 0);
    }
    EXPECT_EQ(aciklamalar, (QStringList{u"MART AYI ASGARİ İŞÇİ ÜCRETLERİ"_s, u"MART AYI DİĞER İŞÇİ ÜCRETLERİ"_s,
                                        u"MART AYI GEMİ ÇAL./APT.KAPICI"_s, u"MART AYI ŞUBE2 DİĞER İŞÇİ ÜCRETLERİ"_s}));

    // again: the same rows under the same numbers, the vouchers replaced
    EXPECT_TRUE(Entegre());
    EXPECT_EQ(Satirlar_(u"F1"_s, true), ilk);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='F1' AND OZEL_FIS_KODU=25"_s), 4);
}

TEST_F(BordroEntegrasyonu, AKindThatLostItsPersonsLosesRowAndVoucher)
{
    Kisi(u"F1"_s, 1, "4000");
    Kisi(u"F1"_s, 2, "5000");
    ASSERT_TRUE(Entegre());
    const Currency no = Alan(u"MERKEZ"_s, 374, "ENTEGRE_KODU");
    ASSERT_GT(no, Currency());
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=%1"_s.arg(no.OndalikMetni(0))), 1);

    Calistir("UPDATE PEL_PERSONEL SET MUHTASAR_UCRET_TURU=19");
    ASSERT_TRUE(Entegre());
    EXPECT_EQ(Satirlar_(), (QStringList{u"MERKEZ 474 302"_s, u"MERKEZ 574 19"_s}));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=%1"_s.arg(no.OndalikMetni(0))), 0);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=25"_s), 1);
}

TEST_F(BordroEntegrasyonu, ThePersonsOwnGrossAccountAndTheRoundingRest)
{
    Kisi(u"F1"_s, 1, "4000.01", 0, {}, u"MUHASEBE_HESAP_KODU='770.05'"_s);
    Kisi(u"F1"_s, 2, "4333.33");
    ASSERT_TRUE(Entegre());
    const QString no = Alan(u"MERKEZ"_s, 374, "ENTEGRE_KODU").OndalikMetni(0);
    EXPECT_EQ(Tek(u"SELECT SUM(BORC) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1 AND HESAP_KODU='770.05'"_s.arg(no), true)
                  .value<Currency>(),
              TL("4000.01"));
    EXPECT_EQ(Tek(u"SELECT SUM(BORC) - SUM(ALACAK) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1"_s.arg(no), true)
                  .value<Currency>(),
              Currency());
    // the rows hold the rounded gross the lines were built of
    EXPECT_EQ(Alan(u"MERKEZ"_s, 374, "BRUT"), TL("8333.34"));
}

TEST_F(BordroEntegrasyonu, AMissingGrossAccountRefusesTheVoucherNotTheRows)
{
    Calistir("UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_BRUT='' WHERE ALAN_NO=12 AND SUBE_KODU='MERKEZ'");
    Kisi(u"F1"_s, 1, "4000");
    Kisi(u"F1"_s, 2, "3000");
    ASSERT_TRUE(Entegre());
    EXPECT_TRUE(Mesajlar.contains(
        u"ENTEGRE YAPILAMADI: \"F1\" kodlu firmanın \"MERKEZ\" şubesine ait ücret bordrosunun \"12\" muhtasar koduna "
        "ilişkin entegresi yapılamadı. Brüt Ücret  hesap kodu tanımı eksiktir."_s))
        << Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Satirlar_(), (QStringList{u"MERKEZ 324 11"_s, u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s}));
    // the refused voucher's sums are still written
    EXPECT_EQ(Alan(u"MERKEZ"_s, 374, "BRUT"), TL("4000"));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=25"_s), 1);
}

TEST_F(BordroEntegrasyonu, TheAllowanceRowLivesWhileTheAllowanceIsPositive)
{
    Calistir("INSERT INTO PEL_PERSONEL_AGI_ORANLARI (YIL, ASGARI_GECIM_KENDI_ORAN, ASGARI_GECIM_ES_ORAN, "
             "ASGARI_GECIM_ILK_2_COCUK) VALUES (2019, 50, 10, 7.5)");
    // the allowance is capped by January's minimum-wage tax
    TamDonem(u"F1"_s, QDate(2019, 1, 1));
    Kisi(u"F1"_s, 1, "4000");
    ASSERT_TRUE(Entegre());
    TCalismaBaglami b{u"F1"_s, 2019, {}, -1, Baglanti()};
    Bordro::TPersonelBordro m(b);
    m.BelgeMahiyeti = -1;
    ASSERT_TRUE(m.Oku());
    const Currency agi = Bordro::ReeldenTutar(m.Donem.FindID(Mart)->VergiIndirimiToplami());
    ASSERT_GT(agi, Currency());
    EXPECT_EQ(Alan(u"MERKEZ"_s, 424, "STOPAJ"), agi);
    EXPECT_EQ(Sayi(u"MERKEZ"_s, 424, "ALAN_NO"), 290);
    // the ledger voucher of the kind carries the allowance and still balances
    const QString no = Alan(u"MERKEZ"_s, 374, "ENTEGRE_KODU").OndalikMetni(0);
    EXPECT_EQ(Tek(u"SELECT SUM(BORC) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1 AND HESAP_KODU='361.02'"_s.arg(no), true)
                  .value<Currency>(),
              ParaYuvarla(agi, 2019));
    EXPECT_EQ(Tek(u"SELECT SUM(BORC) - SUM(ALACAK) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1"_s.arg(no), true)
                  .value<Currency>(),
              Currency());

    // no rates, no allowance: the row goes
    Calistir("DELETE FROM PEL_PERSONEL_AGI_ORANLARI");
    ASSERT_TRUE(Entegre());
    EXPECT_EQ(Satirlar_(), (QStringList{u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s}));
}

// A pension deduction is taken off the kind's net once, and its credit line keeps the voucher balanced.
TEST_F(BordroEntegrasyonu, ThePensionDeductionIsTakenOffOnce)
{
    Calistir("UPDATE PEL_PERSONEL_SGK_TANIM SET BES_KESINTI_ORANI=3");
    Calistir("UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_BES='361.02'");
    Kisi(u"F1"_s, 1, "4000", 0, {}, u"BES_KESINTISI_OTOMATIK=1"_s);
    ASSERT_TRUE(Entegre());
    TCalismaBaglami b{u"F1"_s, 2019, {}, -1, Baglanti()};
    Bordro::TPersonelBordro m(b);
    ASSERT_TRUE(m.Oku());
    const Bordro::TUcretBordrosu &p = m.Donem.FindID(Mart)->Personel.Items(0).Bordro;
    ASSERT_GT(p.BesKesintiTutari, 0);
    EXPECT_EQ(Alan(u"MERKEZ"_s, 374, "NET"), Bordro::ReeldenTutar(p.NetUcret));
    const QString no = Alan(u"MERKEZ"_s, 374, "ENTEGRE_KODU").OndalikMetni(0);
    EXPECT_EQ(Tek(u"SELECT SUM(BORC) - SUM(ALACAK) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1"_s.arg(no), true)
                  .value<Currency>(),
              Currency());
    EXPECT_EQ(Tek(u"SELECT SUM(ALACAK) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1 AND HESAP_KODU='361.02'"_s.arg(no), true)
                  .value<Currency>(),
              ParaYuvarla(Bordro::ReeldenTutar(p.BesKesintiTutari), 2019));
}

// The other books: an operating-book firm gets expense vouchers, a firm without a book rows with no gross.
TEST_F(BordroEntegrasyonu, TheOperatingBookAndNoBook)
{
    Firma(u"I1"_s, u"MODUL_ISLETME"_s);
    Firma(u"N1"_s, QString());
    MesaiEkle(u"I1"_s, Mart);
    MesaiEkle(u"N1"_s, Mart);
    Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
             "(2019, 'I1', 'PERSONEL', 'PERSONEL GİDERLERİ', %1)"_s.arg(int(ihgGider)));
    Tanim(u"I1"_s, 12, u"MERKEZ"_s, u"PERSONEL"_s);
    Calistir("UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_SSK_ISVEREN='PERSONEL', HESAP_KODU_ISSIZLIK_ISV="
             "'PERSONEL' WHERE FIRMA_KODU='I1'");
    for (const char *f : {"I1", "N1"})
        Kisi(QLatin1String(f), 1, "4000");

    ASSERT_TRUE(Entegre(u"I1"_s));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='I1' AND FIS_TURU=0 AND "
                  "OZEL_FIS_KODU=25"_s),
              1)
        << Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Tek(u"SELECT BRUT FROM PEL_MUHTASAR WHERE FIRMA_KODU='I1' AND ENTEGRE_2=374"_s, true).value<Currency>(),
              TL("4000"));

    ASSERT_TRUE(Entegre(u"N1"_s));
    EXPECT_EQ(Satirlar_(u"N1"_s), (QStringList{u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s}));
    EXPECT_EQ(Tek(u"SELECT BRUT FROM PEL_MUHTASAR WHERE FIRMA_KODU='N1' AND ENTEGRE_2=374"_s, true).value<Currency>(),
              Currency());
    EXPECT_GT(Tek(u"SELECT STOPAJ FROM PEL_MUHTASAR WHERE FIRMA_KODU='N1' AND ENTEGRE_2=374"_s, true)
                  .value<Currency>(),
              Currency());
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='N1'"_s) +
                  Say(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='N1'"_s),
              0);
}

// Every firm of the year the user may see, in list order, and a cancel taking effect between firms.
TEST_F(BordroEntegrasyonu, AllFirmsTheUserSeesStoppingBetweenFirmsOnCancel)
{
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
    Firma(u"N1"_s, QString());
    Firma(u"G9"_s, QString());
    Calistir("UPDATE GNL_FIRMA_LISTESI SET KULLANICI_GRUBU='G9' WHERE FIRMA_KODU='G9'");
    for (const char *f : {"F1", "N1", "G9"}) {
        if (QLatin1String(f) != u"F1"_s)
            MesaiEkle(QLatin1String(f), Mart);
        Kisi(QLatin1String(f), 1, "4000");
    }
    Bordro::TBordroEntegrasyonu e(TCalismaBaglami{u"F1"_s, 2019, u"ALI"_s, -1, Baglanti()});
    QStringList adimlar;
    bool iptal = false;
    const int sayi = e.TumFirmalariEntegreEt(
        2019, Mart, [&iptal] { return iptal; },
        [&](const QString &ad, int sira, int toplam) {
            adimlar << u"%1 %2/%3"_s.arg(ad).arg(sira).arg(toplam);
            iptal = true;
        });
    EXPECT_EQ(sayi, 1);
    EXPECT_EQ(adimlar, QStringList{u"Firma F1 1/2"_s});
    EXPECT_EQ(Satirlar_(u"F1"_s), (QStringList{u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s}));
    EXPECT_TRUE(Satirlar_(u"N1"_s).isEmpty());

    EXPECT_EQ(e.TumFirmalariEntegreEt(2019, Mart), 2);
    EXPECT_EQ(Satirlar_(u"N1"_s), (QStringList{u"MERKEZ 374 12"_s, u"MERKEZ 474 302"_s}));
    EXPECT_TRUE(Satirlar_(u"G9"_s).isEmpty());
}

// A branch whose payroll cannot be read is left as it was.
TEST_F(BordroEntegrasyonu, AnUnreadBranchIsLeftAsItWas)
{
    Kisi(u"F1"_s, 1, "4000");
    Calistir("DELETE FROM PEL_PERSONEL_DONEMLER");
    Calistir("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, SUBE_KODU, ENTEGRE_2, "
             "ENTEGRE_KODU) VALUES (2019, 'F1', '2019-03-31', 11, 'BORDRO', 'MERKEZ', 324, 0)");
    EXPECT_FALSE(Entegre());
    EXPECT_EQ(Satirlar_(), QStringList{u"MERKEZ 324 11"_s});
}

// The two withholding returns over the rows the posting wrote and the same month's payroll: each wage once.
TEST_F(BordroEntegrasyonu, TheReturnsCountEachWageOnce)
{
    const auto oncekiBordro = BordroServisleri();
    Kisi(u"F1"_s, 1, "3000");
    Kisi(u"F1"_s, 2, "4000");
    const auto baglam = [this] { return TCalismaBaglami{u"F1"_s, 2019, {}, -1, Baglanti()}; };
    BordroServisleri().BordroDonemleri = [baglam](const TBordroSecimi &s) {
        return Bordro::BeyanBordroDonemleri(baglam(), s);
    };
    BordroServisleri().BordroToplamlari = [baglam](const TBordroSecimi &s, int tur, const QDate &bas,
                                                   const QDate &bit) {
        return Bordro::BeyanBordroToplamlari(baglam(), s, tur, bas, bit);
    };
    ASSERT_TRUE(Entegre());

    TBeyan_MuhSGK b;
    b.Hazirla(u"F1"_s, Mart, QDate(2019, 3, 31));
    Currency brut;
    for (const auto &s : b.fVergiyeTabiIslemler.fMatrah_ve_Vergi_Bildirimi)
        if (s.fTurKodu != u"302"_s)
            brut += s.fGayriSafiTutar;
    EXPECT_EQ(brut, TL("7000"));

    const TIsyeriVergiToplamlari t = IsyeriVergiToplamlari(u"F1"_s, 2019, u"MERKEZ"_s, Mart, QDate(2019, 3, 31));
    TCalismaBaglami bg = baglam();
    Bordro::TPersonelBordro m(bg);
    m.BelgeMahiyeti = -1;
    ASSERT_TRUE(m.Oku());
    Currency matrah;
    const Bordro::TDonemBilgisi *d = m.Donem.FindID(Mart);
    for (int i = 0; i < d->Personel.Count(); ++i)
        matrah += Bordro::ReeldenTutar(d->Personel.Items(i).Bordro.GVMatrahi);
    EXPECT_EQ(t.GelirVergisiMatrahi, matrah);
    EXPECT_EQ(t.ToplamIsciSayisi, 2);
    BordroServisleri() = oncekiBordro;
}

TEST(BordroFisAciklamasi, ByKindAndBranch)
{
    const struct
    {
        int tur;
        const char *sube, *beklenen;
    } durumlar[] = {{11, "MERKEZ", "MART AYI ASGARİ İŞÇİ ÜCRETLERİ"},
                    {12, "Şube2", "MART AYI ŞUBE2 DİĞER İŞÇİ ÜCRETLERİ"},
                    {12, "MERKEZ", "MART AYI DİĞER İŞÇİ ÜCRETLERİ"},
                    {13, "MERKEZ", "MART AYI[13]"},
                    {14, "MERKEZ", "MART AYI HUZUR HAKKI ÜCRETLERİ"},
                    {19, "MERKEZ", "MART AYI GEMİ ÇAL./APT.KAPICI"}};
    for (const auto &d : durumlar)
        EXPECT_EQ(Bordro::BordroFisAciklamasi(d.tur, 3, QString::fromUtf8(d.sube)), QString::fromUtf8(d.beklenen));
}

} // namespace
