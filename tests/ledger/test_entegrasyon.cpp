#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "ledger/Entegrasyon.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

class EntegrasyonTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 12, 31));
        for (const char *kod : {"100", "100.01", "100.02", "600", "600.01", "191", "191.01"})
            Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                             "(2020, 'F1', '%1', 'HESAP %1')")
                         .arg(kod));
        // The same code in another firm's chart does not make it ours.
        Calistir("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F2', '770.01')");
        for (const auto &[kod, grup] : {std::pair{"GİDER01", ihgGider}, std::pair{"GELİR01", ihgGelir}})
            Calistir(QString("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (2020, "
                             "'F1', '%1', %2)")
                         .arg(kod)
                         .arg(int(grup)));
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, 'F1', 0)");
    }

    // A balanced ledger voucher under the number and code.
    void MuhasebeFisi(TEntegrasyon &e, qint64 entegreNo, qint16 ozel, qint64 tutar = 100)
    {
        e.Yeni();
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.EntegreNo = TL(entegreNo);
        e.OzelFisKodu = ozel;
        e.HataUyarisi = false;
        e.TarihDegistir(15, 3, 2020);
        e.FisAciklamasi = "MART AYI SATIŞLARI";
        e.FisMaddeleri.SatirEkle("100.01", "Kasa", TL(tutar), Currency());
        e.FisMaddeleri.SatirEkle("600.01", "Satışlar", Currency(), TL(tutar));
    }

    int Say(const QString &tablo, const QString &kosul = "1=1")
    {
        return Tek(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), true).toInt();
    }
};

TEST_F(EntegrasyonTesti, DengeliMuhasebeFisiBaslikVeSatirlariylaYazilir)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 5, 7);
    e.FisAciklamasi = QString(60, QChar(u'Ş'));
    e.FisMaddeleri.SatirEkle("100.02", "Banka", Currency(), Currency()); // both sides 0: not written
    e.SetBelgeTuru(btFatura);
    e.BelgeNo = "A-12";
    EXPECT_EQ(e.FisToplami(), TL(100));
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();

    const auto baslik = Satirlar("SELECT YIL, FIRMA_KODU, TARIH, ENTEGRE_KODU, OZEL_FIS_KODU, FIS_TOPLAMI, ACIKLAMA, "
                                 "FIS_TURU, BELGE_TIPI, BELGE_NO, FIS_NO, YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI",
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].toInt(), 2020);
    EXPECT_EQ(baslik[0][1].toString(), "F1");
    EXPECT_EQ(baslik[0][2].toDate(), QDate(2020, 3, 15));
    EXPECT_EQ(baslik[0][3].value<Currency>(), TL(5));
    EXPECT_EQ(baslik[0][4].toInt(), 7);
    EXPECT_EQ(baslik[0][5].value<Currency>(), TL(100));
    EXPECT_EQ(baslik[0][6].toString(), QString(50, QChar(u'Ş')));
    EXPECT_EQ(baslik[0][7].toInt(), 0);
    EXPECT_EQ(baslik[0][8].toInt(), int(btFatura));
    EXPECT_EQ(baslik[0][9].toString(), "A-12");
    EXPECT_EQ(baslik[0][10].value<Currency>(), e.FisNo());
    EXPECT_GT(baslik[0][11].toInt(), 0);

    const auto satirlar = Satirlar("SELECT HESAP_KODU, BORC, ALACAK, ENTEGRE_KODU, FIS_NO, YEVMIYE_NO, BELGE_NO FROM "
                                   "PEL_MUH_FIS ORDER BY HESAP_KODU",
                                   true);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0][0].toString(), "100.01");
    EXPECT_EQ(satirlar[0][1].value<Currency>(), TL(100));
    EXPECT_EQ(satirlar[1][0].toString(), "600.01");
    EXPECT_EQ(satirlar[1][2].value<Currency>(), TL(100));
    for (const auto &s : satirlar) {
        EXPECT_EQ(s[3].value<Currency>(), TL(5));
        EXPECT_EQ(s[4].value<Currency>(), baslik[0][10].value<Currency>());
        EXPECT_EQ(s[5].toInt(), baslik[0][11].toInt());
        EXPECT_EQ(s[6].toString(), "A-12");
    }
}

TEST_F(EntegrasyonTesti, AyniNumarayaYenidenKayitTekFisBirakir)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 5, 7);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    const Currency ilkFisNo = e.FisNo();
    // Same number under another module's code: a voucher of its own, left alone.
    TEntegrasyon diger(GecerliCalismaBaglami());
    MuhasebeFisi(diger, 5, 8, 40);
    ASSERT_TRUE(diger.Kaydet()) << diger.HataMesaji().toStdString();

    MuhasebeFisi(e, 5, 7, 250);
    e.FisMaddeleri.SatirEkle("191.01", "KDV", TL(50), Currency());
    e.FisMaddeleri.GetItem(1).Alacak = TL(300);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(e.FisNo(), ilkFisNo); // re-posting keeps the voucher's number

    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "OZEL_FIS_KODU=7"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "OZEL_FIS_KODU=8"), 1);
    EXPECT_EQ(Tek("SELECT FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=7", true).value<Currency>(),
              TL(300));
    const auto satirlar =
        Satirlar(QString("SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS WHERE FIS_NO=%1 ORDER BY HESAP_KODU")
                     .arg(ilkFisNo.Ondalik()),
                 true);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0][1].value<Currency>(), TL(250));
    EXPECT_EQ(satirlar[1][0].toString(), "191.01");
    EXPECT_EQ(satirlar[2][2].value<Currency>(), TL(300));
    EXPECT_EQ(Say("PEL_MUH_FIS"), 5);
}

TEST_F(EntegrasyonTesti, HataliFisHicbirSeyYazmazVeNedeniniSoyler)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 3, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    const auto onceBaslik = Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true);
    const auto onceSatir = Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true);

    struct Durum
    {
        const char *Ad;
        std::function<void(TEntegrasyon &)> Boz;
        QString Beklenen;
    };
    const QList<Durum> durumlar = {
        {"tanımsız hesap", [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "120.01"; },
         "-> Hesap Kodu Hatası"},
        {"başka firmanın hesabı", [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "770.01"; },
         "-> Hesap Kodu Hatası"},
        {"alt hesabı olan ana hesap", [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "100"; },
         "-> Hesap Kodu Hatası"},
        {"boş hesap kodu", [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = " "; },
         "Tanımlanmamış hesap kodu var."},
        {"denk olmayan fiş", [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).Borc = TL(99); }, "-> Fiş Toplamı Hatalı"},
        {"negatif tutar",
         [](TEntegrasyon &f) {
             f.FisMaddeleri.SatirEkle("100.02", "Banka", TL(-10), Currency());
             f.FisMaddeleri.SatirEkle("100.02", "Banka", TL(10), Currency());
         },
         "-> Negatif Değer İçeriyor"},
        {"iki taraflı tek satır",
         [](TEntegrasyon &f) {
             f.FisMaddeleri.Clear();
             f.FisMaddeleri.SatirEkle("100.01", "Kasa", TL(777), TL(777));
         },
         "1. satır : Bir satır ya borç ya alacak tutarı taşır, ikisini birden taşıyamaz."},
        {"iki taraflı satırı olan denk fiş",
         [](TEntegrasyon &f) { f.FisMaddeleri.SatirEkle("100.02", "Banka", TL(50), TL(50)); },
         "3. satır : Bir satır ya borç ya alacak tutarı taşır, ikisini birden taşıyamaz."},
        {"tek taraflı fiş",
         [](TEntegrasyon &f) {
             f.FisMaddeleri.GetItem(1).Alacak = Currency();
             f.FisMaddeleri.GetItem(1).Borc = TL(500);
         },
         "Fişte borç ve alacak tarafında en az birer satır olmalı."},
        {"tarihsiz fiş", [](TEntegrasyon &f) { f.FisTarihi = QDate(); }, "-> Fiş Tarihi Tanımsız"},
        {"tanımsız fiş tipi", [](TEntegrasyon &f) { f.FisTipi = eftGider; }, "-> Fiş Tipi Tanımsız"},
    };
    for (const auto &d : durumlar) {
        TEntegrasyon f(GecerliCalismaBaglami());
        MuhasebeFisi(f, 3, 1, 500);
        d.Boz(f);
        f.HataUyarisi = true;
        MesajKaydedici kayit;
        EXPECT_FALSE(f.Kaydet()) << d.Ad;
        EXPECT_TRUE(f.Hatalar().contains(d.Beklenen)) << d.Ad << f.HataMesaji().toStdString();
        ASSERT_EQ(kayit.Mesajlar.size(), 1) << d.Ad;
        EXPECT_TRUE(kayit.Mesajlar.first().Ayrinti.contains(d.Beklenen)) << d.Ad;
        EXPECT_EQ(f.EntegreNo, TL(3)) << d.Ad;
    }
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true), onceBaslik);
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true), onceSatir);
    // A refused voucher draws no integration number.
    EXPECT_EQ(Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI", true).value<Currency>(), Currency());
}

TEST_F(EntegrasyonTesti, SilmedenSonraYazmaHatasiEskiFisiKorur)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 9, 2);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    const auto onceBaslik = Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true);
    const auto onceSatir = Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true);
    // The second line of the new voucher breaks a rule of the table: the removal has run by then.
    Calistir("ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_PATLA CHECK (ACIKLAMA IS DISTINCT FROM 'PATLA')");

    MuhasebeFisi(e, 9, 2, 70);
    e.FisMaddeleri.GetItem(1).Aciklama = "PATLA";
    MesajKaydedici kayit;
    EXPECT_FALSE(e.Kaydet());
    EXPECT_TRUE(e.Hatalar().contains("-> Fiş Yazılamadı")) << e.HataMesaji().toStdString();
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true), onceBaslik);
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true), onceSatir);
}

// Vouchers saved together go in one transaction: a fault on the second's lines leaves the first unwritten and the
// voucher it replaces whole; once the fault is gone both are written, the replaced one keeping its number.
TEST_F(EntegrasyonTesti, BirlikteKaydedilenFislerYaHepYaHicYazilir)
{
    TEntegrasyon eski(GecerliCalismaBaglami());
    MuhasebeFisi(eski, 9, 2, 40);
    ASSERT_TRUE(eski.Kaydet()) << eski.HataMesaji().toStdString();
    const auto onceBaslik = Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true);
    const auto onceSatir = Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true);
    Calistir("ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_BIRLIKTE CHECK (ACIKLAMA IS DISTINCT FROM 'PATLA')");

    TEntegrasyon a(GecerliCalismaBaglami()), b(GecerliCalismaBaglami());
    MuhasebeFisi(a, 9, 2, 70);
    MuhasebeFisi(b, 10, 3, 80);
    b.FisMaddeleri.GetItem(1).Aciklama = "PATLA";
    MesajKaydedici kayit;
    EXPECT_FALSE(TEntegrasyon::BirlikteKaydet({&a, &b}));
    EXPECT_TRUE(a.HataMesaji().isEmpty()) << a.HataMesaji().toStdString();
    EXPECT_TRUE(b.Hatalar().contains("-> Fiş Yazılamadı")) << b.HataMesaji().toStdString();
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI", true), onceBaslik);
    EXPECT_EQ(Satirlar("SELECT * FROM PEL_MUH_FIS ORDER BY ID", true), onceSatir);

    b.FisMaddeleri.GetItem(1).Aciklama.clear();
    ASSERT_TRUE(TEntegrasyon::BirlikteKaydet({&a, &b})) << a.HataMesaji().toStdString() << b.HataMesaji().toStdString();
    EXPECT_EQ(a.FisNo(), eski.FisNo());
    EXPECT_NE(b.FisNo(), a.FisNo());
    EXPECT_EQ(Tek("SELECT FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=9", true).value<Currency>(), TL(70));
    EXPECT_EQ(Tek("SELECT FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=10", true).value<Currency>(), TL(80));
    EXPECT_EQ(Say("PEL_MUH_FIS"), 4);
}

TEST_F(EntegrasyonTesti, BaskaIstasyonunKaydiBitmedenYevmiyeNumarasiAlinmaz)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 1, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();

    // Another workstation is in the middle of a save of this firm and year: it holds the counter row.
    auto diger = YeniBaglanti();
    TTransaction t(diger.get(), {"write", "nowait", "rec_version", "read_committed"});
    const TYeniFisNumarasi onun = IslemdeFisNumarasiAl(t, TFisNumarasiTuru::Muhasebe, 2020, "F1");
    EXPECT_EQ(onun.SiraNo, 2);
    const int onceki = NumaraAlmaAzamiBekleme;
    NumaraAlmaAzamiBekleme = 0;
    MuhasebeFisi(e, 2, 1);
    EXPECT_FALSE(e.Kaydet());
    NumaraAlmaAzamiBekleme = onceki;
    EXPECT_TRUE(e.HataMesaji().contains("kilitli")) << e.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);

    // Its voucher lands with the number it took; ours follows it.
    TSorgu s(diger.get(), &t);
    s.SetSQL("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO) VALUES (2020, 'F1', :F, :S)");
    s.ParamByName("F").SetValue(QVariant::fromValue(onun.FisNo));
    s.ParamByName("S").SetValue(onun.SiraNo);
    s.ExecQuery();
    t.Commit();
    MuhasebeFisi(e, 2, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(Tek("SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=2", true).toInt(), 3);
    EXPECT_EQ(Tek("SELECT COUNT(DISTINCT YEVMIYE_NO) FROM PEL_MUH_FIS_LISTESI", true).toInt(), 3);
}

TEST_F(EntegrasyonTesti, OdemeSekliVeEDefterBelgeTuru)
{
    struct Durum
    {
        bool eDefter;
        TFisBelgeTuru tur;
        QString odemeSekli;
        QVariant beklenenTur, beklenenAciklama;
        QString beklenenOdeme;
    };
    const QList<Durum> durumlar = {
        {false, btKiraKontrati, "", QVariant(), QVariant(), "NAKİT"},
        {true, btKiraKontrati, "", int(btDiger), "Kira Kontratı", "NAKİT"},
        {true, btFatura, "KREDİ KARTI", int(btFatura), QVariant(), "KREDİ KARTI"},
    };
    int no = 0;
    for (const auto &d : durumlar) {
        Calistir(QString("UPDATE PEL_FIRMA_BILGILERI SET EDEFTER_TABI=%1 WHERE FIRMA_KODU='F1'").arg(d.eDefter));
        TEntegrasyon e(GecerliCalismaBaglami());
        MuhasebeFisi(e, 100 + ++no, 1);
        e.SetBelgeTuru(d.tur);
        // The payment accounts name the payment unless a payment kind is set.
        e.OdemeHesaplari = {"100.01", "600.01"};
        if (!d.odemeSekli.isEmpty())
            e.SetOdemeSekli(d.odemeSekli);
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
        const QString kosul = QString("ENTEGRE_KODU=%1").arg(100 + no);
        const auto satirlar = Satirlar(
            "SELECT BELGE_TURU_EDEFTER, BELGE_TURU_DIGER_ACIKLAMA, ODEME_SEKLI FROM PEL_MUH_FIS WHERE " + kosul, true);
        ASSERT_EQ(satirlar.size(), 2);
        for (const auto &r : satirlar) {
            EXPECT_EQ(r.at(0).isNull() ? QVariant() : QVariant(r.at(0).toInt()), d.beklenenTur) << no;
            EXPECT_EQ(r.at(1).isNull() ? QVariant() : QVariant(r.at(1).toString()), d.beklenenAciklama) << no;
            EXPECT_EQ(r.at(2).toString(), d.beklenenOdeme) << no;
        }
        EXPECT_EQ(Tek("SELECT ODEME_SEKLI FROM PEL_MUH_FIS_LISTESI WHERE " + kosul, true).toString(), d.beklenenOdeme);
    }
}

TEST_F(EntegrasyonTesti, IsletmeFisleriGiderVeGelirTarafina)
{
    struct Durum
    {
        TEntegrasyonFisTipi Tip;
        const char *Hesap;
        int Tur;
    };
    for (const Durum &d : {Durum{eftGider, "gider01", 0}, Durum{eftGelir, "GELİR01", 1}}) {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtIsletme;
        e.FisTipi = d.Tip;
        e.EntegreNo = TL(11);
        e.OzelFisKodu = 4;
        e.HataUyarisi = false;
        e.TarihDegistir(31, 1, 2020);
        e.FisAciklamasi = "OCAK";
        e.FisMaddeleri.SatirEkle(d.Hesap, "", TL(1000), TL(180), "", Currency(), TL(200), "Ocak satırı", "1234567890",
                                 "KONTRAT", QDate(2020, 1, 30));
        EXPECT_EQ(e.FisMaddeleri.GetItem(0).Toplam(), TL(980));
        EXPECT_EQ(e.FisToplami(), TL(980));
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();

        const auto b = Satirlar(QString("SELECT TUTAR, KDV, STOPAJ, BRUT, ENTEGRE_KODU, OZEL_FIS_KODU, FIS_ACIKLAMASI "
                                        "FROM PEL_ISL_FIS_LISTESI WHERE FIS_TURU=%1")
                                    .arg(d.Tur),
                                true);
        ASSERT_EQ(b.size(), 1) << d.Tur;
        EXPECT_EQ(b[0][0].value<Currency>(), TL(1000));
        EXPECT_EQ(b[0][1].value<Currency>(), TL(180));
        EXPECT_EQ(b[0][2].value<Currency>(), TL(200));
        EXPECT_EQ(b[0][3].value<Currency>(), TL(1180));
        EXPECT_EQ(b[0][4].value<Currency>(), TL(11));
        EXPECT_EQ(b[0][5].toInt(), 4);
        const auto s = Satirlar(
            QString("SELECT HESAP_KODU, TUTAR, STOPAJ, EVRAK_NO, VERGI_TC_NO, BELGE_TARIHI, ACIKLAMA FROM PEL_ISL_FIS "
                    "WHERE FIS_TURU=%1")
                .arg(d.Tur),
            true);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0][0].toString(), d.Hesap);
        EXPECT_EQ(s[0][1].value<Currency>(), TL(1000));
        EXPECT_EQ(s[0][2].value<Currency>(), TL(200));
        EXPECT_EQ(s[0][3].toString(), "KONTRAT");
        EXPECT_EQ(s[0][4].toString(), "1234567890");
        EXPECT_EQ(s[0][5].toDate(), QDate(2020, 1, 30));
        EXPECT_EQ(s[0][6].toString(), "Ocak satırı");
    }
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);

    // The expense voucher is removed from its own side only.
    EXPECT_TRUE(EntegrasyonFisiniSil(GecerliCalismaBaglami(), 4, eftGider, edtIsletme, TL(11)));
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=0"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=0"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=1"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=1"), 1);
}

TEST_F(EntegrasyonTesti, OtomatikDefterFirmaninTuttuguDefter)
{
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, MODUL_MUHASEBE, MODUL_ISLETME) VALUES (2020, 'F1', "
             "0, 1)");
    TEntegrasyon e(GecerliCalismaBaglami());
    e.FisTipi = eftGider;
    e.HataUyarisi = false;
    e.TarihDegistir(1, 2, 2020);
    e.FisMaddeleri.SatirEkle("GİDER01", "", TL(10), Currency(), "", Currency(), Currency());
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI"), 1);
    // No number given: one is drawn for the firm and year and kept on the object.
    EXPECT_EQ(e.EntegreNo, TL(1020LL * 10000000000LL + 1));

    Calistir("UPDATE GNL_FIRMA_LISTESI SET MODUL_ISLETME=0");
    e.FisMaddeleri.Clear();
    EXPECT_FALSE(e.Kaydet());
    EXPECT_TRUE(e.Hatalar().contains("-> Defter Tipi Tanımsız"));
}

TEST_F(EntegrasyonTesti, FisSilBirdenFazlaFisteReddeder)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 21, 3);
    EXPECT_TRUE(e.FisSil()); // nothing posted yet
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_TRUE(e.FisSil());
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 0);

    // Two vouchers holding one number: which one is meant is unknown, so none goes.
    ASSERT_TRUE(e.Kaydet());
    e.EskiEntegreyiSilme = true;
    ASSERT_TRUE(e.Kaydet());
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
    EXPECT_FALSE(e.FisSil());
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 4);
    // Posting again replaces both with one.
    e.EskiEntegreyiSilme = false;
    ASSERT_TRUE(e.Kaydet());
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 2);
}

TEST_F(EntegrasyonTesti, SatirlarBirlesirVeBulunur)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 30, 1);
    e.FisMaddeleri.SatirEkle("100.01", "Kasa", TL(5), Currency());
    e.FisMaddeleri.SatirEkle("100.01", "Kasa", Currency(), TL(5)); // other side: its own line
    e.FisMaddeleri.SatirEkle("600.01", "Satışlar", Currency(), TL(5));
    e.FisMaddeleri.SatirEkle("100.02", "Banka", TL(5), Currency());
    EXPECT_EQ(e.FisMaddeleri.IndexOf("600.01"), 1);
    EXPECT_EQ(e.FisMaddeleri.IndexOf("100.02"), 5);
    EXPECT_EQ(e.FisMaddeleri.IndexOf("999"), -1);
    e.HesaplariBirlestir = true;
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    const auto s = Satirlar("SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS ORDER BY HESAP_KODU, BORC", true);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0][2].value<Currency>(), TL(5));
    EXPECT_EQ(s[1][1].value<Currency>(), TL(105));
    EXPECT_EQ(s[2][1].value<Currency>(), TL(5));
    EXPECT_EQ(s[3][2].value<Currency>(), TL(105));
}

TEST_F(EntegrasyonTesti, BuroEntegreNumarasiYilOnEkliVeAyri)
{
    const Currency onEk = TL(1020LL * 10000000000LL);
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami()), onEk + TL(1));
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi("F1", 2020)), onEk + TL(2));
    // No firm row for the year: no number, rather than the same one for everybody; nor for an incomplete context
    // (no fall back to the current firm or year).
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi("F1", 2021)), TL(-1));
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi(QString(), 2020)), TL(-1));
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi("F1", 0)), TL(-1));

    // The caller's pending work is not committed by the take.
    TSorgu s(Baglanti(), Baglanti()->DefaultUpdateTransaction());
    s.SetSQL("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO) VALUES (2020, 'YARIM', 1)");
    s.ExecQuery();
    EXPECT_EQ(BuroEntegreNumarasiAl(GecerliCalismaBaglami()), onEk + TL(3));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='YARIM'"), 0);
    Baglanti()->DefaultUpdateTransaction()->Rollback();

    constexpr int adet = 25;
    auto b1 = YeniBaglanti();
    auto b2 = YeniBaglanti();
    QList<qint64> s1, s2;
    auto al = [](TVeritabani *vt, QList<qint64> &sonuc) {
        for (int i = 0; i < adet; ++i)
            sonuc << BuroEntegreNumarasiAl(vt, "F1", 2020).Ham();
    };
    std::thread t1(al, b1.get(), std::ref(s1));
    std::thread t2(al, b2.get(), std::ref(s2));
    t1.join();
    t2.join();
    QList<qint64> hepsi = s1 + s2;
    std::sort(hepsi.begin(), hepsi.end());
    QList<qint64> beklenen;
    for (int i = 4; i < 4 + 2 * adet; ++i)
        beklenen << (onEk + TL(i)).Ham();
    EXPECT_EQ(hepsi, beklenen);
}

// A posting for another firm than the current one lands wholly in that firm: its voucher under its own numbers, its
// counters and integration number, the context's user as its author; the current firm's books and counters stay.
TEST_F(EntegrasyonTesti, BaskaFirmaninBaglamiylaKayitKendiNumaralariylaOFirmayaGider)
{
    for (int i = 0; i < 2; ++i) {
        TEntegrasyon a(GecerliCalismaBaglami());
        MuhasebeFisi(a, 0, 0);
        ASSERT_TRUE(a.Kaydet()) << a.HataMesaji().toStdString();
    }
    for (const char *kod : {"100.01", "600.01"})
        Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F2', '%1')")
                     .arg(kod));
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, 'F2', 40)");
    const auto firmaA = [this] {
        return QList{Satirlar("SELECT * FROM GNL_NUMARALAR WHERE FIRMA_KODU='F1' ORDER BY ID", true),
                     Satirlar("SELECT * FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='F1'", true),
                     Satirlar("SELECT * FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='F1' ORDER BY ID", true),
                     Satirlar("SELECT * FROM PEL_MUH_FIS WHERE FIRMA_KODU='F1' ORDER BY ID", true)};
    };
    const auto onceA = firmaA();

    TCalismaBaglami b = GecerliCalismaBaglami().Firmasi("F2", 2020);
    b.KullaniciKodu = "AYŞE";
    TEntegrasyon e(b);
    MuhasebeFisi(e, 0, 3, 70);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    ASSERT_EQ(Firma.GercekKod, "F1");
    const Currency entegreB = TL(1020LL * 10000000000LL) + TL(41);
    EXPECT_EQ(e.EntegreNo, entegreB);
    EXPECT_EQ(e.FisNo(), TL(1)); // B's first, not A's third
    EXPECT_EQ(e.YevmiyeNo(), 1);
    const qint32 id = e.Kaydedilenler().first().KayitID;
    const auto baslik = Satirlar(QString("SELECT FIRMA_KODU, YIL, FIS_NO, YEVMIYE_NO, ENTEGRE_KODU, FISI_OLUSTURAN "
                                         "FROM PEL_MUH_FIS_LISTESI WHERE ID=%1")
                                     .arg(id),
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].toString(), "F2");
    EXPECT_EQ(baslik[0][1].toInt(), 2020);
    EXPECT_EQ(baslik[0][2].value<Currency>(), TL(1));
    EXPECT_EQ(baslik[0][3].toInt(), 1);
    EXPECT_EQ(baslik[0][4].value<Currency>(), entegreB);
    EXPECT_EQ(baslik[0][5].toString(), "AYŞE");
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIRMA_KODU='F2' AND FIS_NO=1 AND YEVMIYE_NO=1"), 2);
    EXPECT_EQ(Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='F2'", true).value<Currency>(),
              TL(41));
    EXPECT_EQ(firmaA(), onceA);

    // read back through B's context; the current firm's context does not find it
    TEntegrasyon okunan(b);
    ASSERT_TRUE(okunan.FisOku(id));
    EXPECT_EQ(okunan.FisNo(), TL(1));
    EXPECT_EQ(okunan.EntegreNo, entegreB);
    EXPECT_EQ(okunan.FisMaddeleri.Count(), 2);
    EXPECT_EQ(okunan.FisToplami(), TL(70));
    TEntegrasyon aOkur(GecerliCalismaBaglami());
    EXPECT_FALSE(aOkur.FisOku(id));

    // removed under its integration number through B's context only
    EXPECT_TRUE(EntegrasyonFisiniSil(GecerliCalismaBaglami(), 3, eftMahsup, edtMuhasebe, entegreB));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='F2'"), 1);
    EXPECT_TRUE(EntegrasyonFisiniSil(b, 3, eftMahsup, edtMuhasebe, entegreB));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='F2'"), 0);
    EXPECT_EQ(firmaA(), onceA);
}

// A context without a firm, a year or a database is refused at every entry, with the reason; nothing is written and
// the current firm is not taken in its place.
TEST_F(EntegrasyonTesti, EksikBaglamReddedilirVeGecerliFirmayaDusmez)
{
    TCalismaBaglami vtYok = GecerliCalismaBaglami();
    vtYok.Veritabani = nullptr;
    const struct
    {
        const char *Ad;
        TCalismaBaglami Baglam;
        QString Beklenen;
    } durumlar[] = {
        {"firma yok", GecerliCalismaBaglami().Firmasi(" ", 2020), "-> Firma Bulunamadı"},
        {"yıl yok", GecerliCalismaBaglami().Firmasi("F1", 0), "-> Yıl Tanımsız"},
        {"veritabanı yok", vtYok, "-> Veritabanı Bağlantısı Yok"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TEntegrasyon e(d.Baglam);
        MuhasebeFisi(e, 9, 1);
        EXPECT_FALSE(e.Denetle());
        EXPECT_FALSE(e.Kaydet());
        EXPECT_EQ(e.Hatalar().value(0), d.Beklenen);
        EXPECT_THROW(e.FisOku(1), TVeritabaniHatasi);
        EXPECT_EQ(BuroEntegreNumarasiAl(d.Baglam), TL(-1));
        EXPECT_FALSE(MuhasebeFisiniNumarasiylaSil(d.Baglam, TL(1)));
        EXPECT_THROW(IsletmeStopajlariniOnar(d.Baglam), TVeritabaniHatasi);
        QString hata;
        EXPECT_FALSE(MuhasebeYevmiyeNumaralariniDuzelt(d.Baglam, 1, nullptr, &hata));
        EXPECT_EQ(hata, d.Beklenen);
    }
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    EXPECT_EQ(Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='F1'", true).value<Currency>(),
              Currency());
}

// A module's rows of a save are written in the voucher's transaction and told the numbers the voucher took; a
// refusal of the rows, whichever way it comes, takes the voucher and the counters back with them, in a batch too.
TEST_F(EntegrasyonTesti, ModulunKayitlariFisleBirlikteYaHepYaHic)
{
    Calistir("CREATE TABLE TEST_MODUL (KAYIT INTEGER NOT NULL PRIMARY KEY, ENT NUMERIC(18,4), FIS_NO NUMERIC(18,4), "
             "YEVMIYE INTEGER, ACIKLAMA VARCHAR(20), CONSTRAINT CK_TEST_MODUL CHECK (ACIKLAMA IS DISTINCT FROM "
             "'PATLA'))");
    TEntegrasyon once(GecerliCalismaBaglami());
    MuhasebeFisi(once, 1, 1);
    ASSERT_TRUE(once.Kaydet()) << once.HataMesaji().toStdString();
    const auto yaz = [](const QString &aciklama) {
        return [aciklama](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
            for (const TKaydedilenFis &f : fisler) {
                TSorgu s(&vt, &t);
                s.SetSQL("INSERT INTO TEST_MODUL (KAYIT, ENT, FIS_NO, YEVMIYE, ACIKLAMA) VALUES (:K, :E, :F, :Y, :A)");
                s.ParamByName("K").SetValue(f.KayitID);
                s.ParamByName("E").SetValue(QVariant::fromValue(f.EntegreNo));
                s.ParamByName("F").SetValue(QVariant::fromValue(f.FisNo));
                s.ParamByName("Y").SetValue(f.YevmiyeNo);
                s.ParamByName("A").SetValue(aciklama);
                s.ExecQuery();
            }
            return true;
        };
    };
    const auto durum = [&] {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t :
             {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "GNL_NUMARALAR", "PEL_FIRMA_BILGILERI", "TEST_MODUL"})
            d << Satirlar(QString("SELECT * FROM %1 ORDER BY 1").arg(t), true);
        return d;
    };
    const auto onceki = durum();

    struct Durum
    {
        const char *Ad;
        TModulYazimi Yazim;
        QString Beklenen;
    };
    const QList<Durum> durumlar = {
        {"rows refused",
         [yaz](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &f) {
             yaz("x")(vt, t, f);
             return false;
         },
         "Modülün kayıtları yazılamadı; fiş yazılmadı."},
        {"the module's own fault",
         [yaz](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &f) -> bool {
             yaz("x")(vt, t, f);
             throw std::overflow_error("tutar sığmıyor");
         },
         "tutar sığmıyor"},
        {"a rule of the module's table", yaz("PATLA"), "CK_TEST_MODUL"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TEntegrasyon f(GecerliCalismaBaglami());
        MuhasebeFisi(f, 3, 1);
        f.ModulYazimi = d.Yazim;
        EXPECT_FALSE(f.Kaydet());
        EXPECT_TRUE(f.Hatalar().contains("-> Kayıt Yazılamadı")) << f.HataMesaji().toStdString();
        EXPECT_TRUE(f.HataMesaji().contains(d.Beklenen)) << f.HataMesaji().toStdString();
        EXPECT_TRUE(f.Kaydedilenler().isEmpty());
        EXPECT_EQ(durum(), onceki);

        // in a batch the other voucher and its rows go back as well
        TEntegrasyon a(GecerliCalismaBaglami()), b(GecerliCalismaBaglami());
        MuhasebeFisi(a, 4, 1);
        a.ModulYazimi = yaz("a");
        MuhasebeFisi(b, 5, 1);
        b.ModulYazimi = d.Yazim;
        EXPECT_FALSE(TEntegrasyon::BirlikteKaydet({&a, &b}));
        EXPECT_TRUE(a.HataMesaji().isEmpty());
        EXPECT_TRUE(b.HataMesaji().contains(d.Beklenen)) << b.HataMesaji().toStdString();
        EXPECT_EQ(durum(), onceki);
    }

    // the good path: each voucher's rows carry its record id, numbers and integration number, a drawn one too
    TEntegrasyon a(GecerliCalismaBaglami()), b(GecerliCalismaBaglami());
    MuhasebeFisi(a, 0, 1);
    a.ModulYazimi = yaz("a");
    MuhasebeFisi(b, 7, 2);
    b.ModulYazimi = yaz("b");
    ASSERT_TRUE(TEntegrasyon::BirlikteKaydet({&a, &b})) << a.HataMesaji().toStdString() << b.HataMesaji().toStdString();
    EXPECT_GT(a.EntegreNo, TL(0));
    const auto satirlar = Satirlar("SELECT M.ACIKLAMA, M.ENT, L.ENTEGRE_KODU, M.FIS_NO, L.FIS_NO, M.YEVMIYE, "
                                   "L.YEVMIYE_NO FROM TEST_MODUL M JOIN PEL_MUH_FIS_LISTESI L ON L.ID = M.KAYIT "
                                   "ORDER BY M.ACIKLAMA",
                                   true);
    ASSERT_EQ(satirlar.size(), 2);
    const TEntegrasyon *fisler[] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const auto &r = satirlar[i];
        EXPECT_EQ(r[1].value<Currency>(), fisler[i]->EntegreNo);
        EXPECT_EQ(r[1].value<Currency>(), r[2].value<Currency>());
        EXPECT_EQ(r[3].value<Currency>(), fisler[i]->FisNo());
        EXPECT_EQ(r[3].value<Currency>(), r[4].value<Currency>());
        EXPECT_EQ(r[5].toInt(), fisler[i]->YevmiyeNo());
        EXPECT_EQ(r[5].toInt(), r[6].toInt());
    }
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 3);
}

// Saves of one posting object that follow each other share a write transaction committed retaining after each:
// every save is seen by others once it returns, a refused save between two good ones takes back only its own work
// (the numbers stay without a gap), and the transaction is gone once the event loop runs again.
TEST_F(EntegrasyonTesti, ArdisikKayitlarinYazmaIslemiYalnizKendiniGeriAlir)
{
    const auto acikYazma = [&] {
        return Tek("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                   "MON$READ_ONLY = 0",
                   true)
            .toInt();
    };
    const int bastaki = acikYazma();
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 1, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    const Currency ilk = e.FisNo();
    const qint32 ilkYevmiye = e.YevmiyeNo();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(acikYazma(), bastaki + 1);

    const auto durum = [&] {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t : {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "GNL_NUMARALAR"})
            d << Satirlar(QString("SELECT * FROM %1 ORDER BY 1").arg(t), true);
        return d;
    };
    const auto onceki = durum();
    MuhasebeFisi(e, 2, 1);
    e.ModulYazimi = [](TVeritabani &, TTransaction &, const QList<TKaydedilenFis> &) { return false; };
    EXPECT_FALSE(e.Kaydet());
    EXPECT_EQ(durum(), onceki);

    MuhasebeFisi(e, 3, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(e.FisNo(), ilk + TL(1));
    EXPECT_EQ(e.YevmiyeNo(), ilkYevmiye + 1);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
    EXPECT_EQ(Say("PEL_MUH_FIS", "ENTEGRE_KODU = 3"), 2);

    QCoreApplication::processEvents();
    EXPECT_EQ(acikYazma(), bastaki);
    // the next save starts a transaction of its own again
    MuhasebeFisi(e, 4, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(e.FisNo(), ilk + TL(2));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 3);
}

// A batch checked voucher by voucher first is written on what the checks found; a voucher that was not checked is
// checked in the batch as BirlikteKaydet checks it, and refuses the whole batch.
TEST_F(EntegrasyonTesti, DenetlenenlerDenetimleriyleKaydedilir)
{
    TEntegrasyon a(GecerliCalismaBaglami()), b(GecerliCalismaBaglami());
    MuhasebeFisi(a, 1, 1);
    ASSERT_TRUE(a.Denetle()) << a.HataMesaji().toStdString();
    MuhasebeFisi(b, 2, 1);
    b.FisMaddeleri.GetItem(1).Alacak = TL(90); // unbalanced, and never checked
    EXPECT_FALSE(TEntegrasyon::DenetlenenleriKaydet({&a, &b}));
    EXPECT_TRUE(b.Hatalar().contains("-> Fiş Toplamı Hatalı")) << b.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);

    EXPECT_FALSE(b.Denetle());
    ASSERT_TRUE(TEntegrasyon::DenetlenenleriKaydet({&a})) << a.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS", "ENTEGRE_KODU = 1"), 2);
    // a new voucher in the object drops what the last check found
    MuhasebeFisi(a, 3, 1);
    a.FisMaddeleri.GetItem(1).Alacak = TL(90);
    EXPECT_FALSE(TEntegrasyon::DenetlenenleriKaydet({&a}));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
}

// A row another workstation holds makes the save try its whole write again: the module's rows of the first try
// went back with it, so the rows of the retried write land once.
TEST_F(EntegrasyonTesti, TekrarlananYazimdaModulunKayitlariBirKezKalir)
{
    Calistir("CREATE TABLE TEST_MODUL (KAYIT INTEGER, ENT NUMERIC(18,4))");
    Calistir("CREATE TABLE TEST_KILIT (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)");
    Calistir("INSERT INTO TEST_KILIT (ID, N) VALUES (1, 0)");
    auto diger = YeniBaglanti();
    const int bekleme = NumaraAlmaAzamiBekleme;
    NumaraAlmaAzamiBekleme = std::numeric_limits<int>::max();
    int cagri = 0;
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 5, 1);
    e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
        ++cagri;
        {
            TSorgu s(&vt, &t);
            s.SetSQL("INSERT INTO TEST_MODUL (KAYIT, ENT) VALUES (:K, :E)");
            s.ParamByName("K").SetValue(fisler.first().KayitID);
            s.ParamByName("E").SetValue(QVariant::fromValue(fisler.first().EntegreNo));
            s.ExecQuery();
        }
        // on the first try the other workstation has changed the row and not committed; it gives up as the
        // conflict unwinds
        std::unique_ptr<TTransaction> tutan;
        if (cagri == 1) {
            tutan = std::make_unique<TTransaction>(diger.get(), KisaYazmaParametreleri());
            TSorgu s(diger.get(), tutan.get());
            s.SetSQL("UPDATE TEST_KILIT SET N = N + 1 WHERE ID = 1");
            s.ExecQuery();
        }
        TSorgu s(&vt, &t);
        s.SetSQL("UPDATE TEST_KILIT SET N = N + 10 WHERE ID = 1");
        s.ExecQuery();
        return true;
    };
    const bool kaydedildi = e.Kaydet();
    NumaraAlmaAzamiBekleme = bekleme;
    ASSERT_TRUE(kaydedildi) << e.HataMesaji().toStdString();
    EXPECT_EQ(cagri, 2);
    EXPECT_EQ(Satirlar("SELECT KAYIT, ENT FROM TEST_MODUL", true),
              Satirlar("SELECT ID, ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI", true));
    EXPECT_EQ(Tek("SELECT N FROM TEST_KILIT", true).toInt(), 10);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
}

// The removal of a voucher takes the module's rows with it in one transaction; a refusal there keeps both.
TEST_F(EntegrasyonTesti, FisSilinirkenModulunKayitlariBirlikteGider)
{
    Calistir("CREATE TABLE TEST_MODUL (ENT NUMERIC(18,4), KAYIT INTEGER)");
    TEntegrasyon e(GecerliCalismaBaglami());
    MuhasebeFisi(e, 6, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    Calistir("INSERT INTO TEST_MODUL (ENT, KAYIT) VALUES (6, 0)");
    QList<TKaydedilenFis> verilen;
    const auto sil = [&verilen](bool kabul) {
        return [&verilen, kabul](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
            verilen = fisler;
            TSorgu s(&vt, &t);
            s.SetSQL("DELETE FROM TEST_MODUL WHERE ENT = 6");
            s.ExecQuery();
            return kabul;
        };
    };
    TEntegrasyon s(GecerliCalismaBaglami());
    MuhasebeFisi(s, 6, 1);
    s.ModulYazimi = sil(false);
    EXPECT_FALSE(s.FisSil());
    EXPECT_TRUE(s.HataMesaji().contains("Modülün kayıtları silinemedi")) << s.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Say("TEST_MODUL"), 1);

    s.ModulYazimi = sil(true);
    ASSERT_TRUE(s.FisSil()) << s.HataMesaji().toStdString();
    ASSERT_EQ(verilen.size(), 1);
    EXPECT_EQ(verilen.first().FisNo, e.FisNo());
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 0);
    EXPECT_EQ(Say("TEST_MODUL"), 0);

    // with no voucher left the rows are still removed, told of none
    Calistir("INSERT INTO TEST_MODUL (ENT, KAYIT) VALUES (6, 0)");
    ASSERT_TRUE(s.FisSil()) << s.HataMesaji().toStdString();
    EXPECT_TRUE(verilen.isEmpty());
    EXPECT_EQ(Say("TEST_MODUL"), 0);
}

} // namespace
