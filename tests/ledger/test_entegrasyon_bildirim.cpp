// The posting service tells which book, firm and year a committed write changed: once per commit, after it, and
// never for a write that was refused or rolled back. Only the engine and the database, no screen.
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisBildirici.h"
#include "tests/support/TestVeritabani.h"

#include <QObject>

#include <functional>
#include <tuple>

namespace {

using TBildirim = std::tuple<TEntegrasyonDefterTipi, QString, qint32>;

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

// Every notification while it lives; the row counts of the ledger's headers as each was told, so a test sees that
// the write had landed by then.
struct TBildirimKaydi
{
    QObject Baglam;
    QList<TBildirim> Bildirimler;
    QList<int> GorulenBasliklar;
    std::function<int()> BaslikSay;

    TBildirimKaydi()
    {
        QObject::connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, &Baglam,
                         [this](TEntegrasyonDefterTipi d, const QString &f, qint32 y) {
                             Bildirimler << TBildirim{d, f, y};
                             if (BaslikSay)
                                 GorulenBasliklar << BaslikSay();
                         });
    }
};

class FisBildirimTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 12, 31));
        for (const char *firma : {"F1", "F2"}) {
            for (const char *kod : {"100", "100.01", "600", "600.01"})
                Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                 "(2020, '%1', '%2', 'HESAP %2')")
                             .arg(firma, kod));
            Calistir(QString("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (2020, "
                             "'%1', 'GİDER.01', %2)")
                         .arg(firma)
                         .arg(int(ihgGider)));
            Calistir(QString("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, '%1', "
                             "0)")
                         .arg(firma));
        }
    }

    static TEntegrasyon MuhasebeFisi(const QString &firma, Currency tutar, const QString &aciklama = "SATIŞ")
    {
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, 2020));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.HataUyarisi = false;
        e.FisTarihi = QDate(2020, 3, 5);
        e.FisAciklamasi = aciklama;
        e.FisMaddeleri.SatirEkle("100.01", "", tutar, Currency());
        e.FisMaddeleri.SatirEkle("600.01", "", Currency(), tutar);
        return e;
    }
    static TEntegrasyon IsletmeFisi(const QString &firma)
    {
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, 2020));
        e.DefterTipi = edtIsletme;
        e.FisTipi = eftGider;
        e.HataUyarisi = false;
        e.FisTarihi = QDate(2020, 4, 10);
        e.FisMaddeleri.SatirEkle("GİDER.01", "", TL(100), TL(18), "", Currency(), Currency());
        return e;
    }
    int Basliklar() { return Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI", true).toInt(); }
};

// A save, a batch and a split voucher are each one commit: one notification per book, firm and year written, told
// when the vouchers are already stored.
TEST_F(FisBildirimTesti, ACommittedSaveTellsEachBookFirmAndYearOnce)
{
    TBildirimKaydi kayit;
    kayit.BaslikSay = [this] { return Basliklar(); };

    TEntegrasyon tek = MuhasebeFisi(" F1 ", TL(10));
    ASSERT_TRUE(tek.Kaydet()) << tek.HataMesaji().toStdString();
    EXPECT_EQ(kayit.Bildirimler, (QList<TBildirim>{{edtMuhasebe, "F1", 2020}}));
    EXPECT_EQ(kayit.GorulenBasliklar, QList<int>{1});

    // two ledger vouchers of F1, one of F2 and an operating-book voucher of F1 in one batch
    kayit.Bildirimler.clear();
    kayit.GorulenBasliklar.clear();
    TEntegrasyon a = MuhasebeFisi("F1", TL(1)), b = MuhasebeFisi("F1", TL(2)), c = MuhasebeFisi("F2", TL(3));
    TEntegrasyon d = IsletmeFisi("F1");
    ASSERT_TRUE(TEntegrasyon::BirlikteKaydet({&a, &b, &c, &d})) << a.HataMesaji().toStdString();
    EXPECT_EQ(kayit.Bildirimler,
              (QList<TBildirim>{{edtMuhasebe, "F1", 2020}, {edtMuhasebe, "F2", 2020}, {edtIsletme, "F1", 2020}}));
    EXPECT_EQ(kayit.GorulenBasliklar, (QList<int>{4, 4, 4}));

    // a voucher cut into one part per day is still one commit
    kayit.Bildirimler.clear();
    TEntegrasyon bolunen = MuhasebeFisi("F1", {});
    bolunen.FisMaddeleri.Clear();
    bolunen.BolmeAyari = 3;
    for (int gun : {3, 4}) {
        bolunen.FisMaddeleri.SatirEkle("100.01", "", QDate(2020, 3, gun), "", "", "", TL(5), Currency());
        bolunen.FisMaddeleri.SatirEkle("600.01", "", QDate(2020, 3, gun), "", "", "", Currency(), TL(5));
    }
    ASSERT_TRUE(bolunen.Kaydet()) << bolunen.HataMesaji().toStdString();
    ASSERT_EQ(bolunen.Kaydedilenler().size(), 2);
    EXPECT_EQ(kayit.Bildirimler, (QList<TBildirim>{{edtMuhasebe, "F1", 2020}}));
}

// Nothing is told for a save its checks refuse, for a batch one voucher of which is refused, nor for a write the
// database refuses halfway and rolls back.
TEST_F(FisBildirimTesti, ARefusedOrRolledBackSaveTellsNothing)
{
    TBildirimKaydi kayit;
    TEntegrasyon dengesiz = MuhasebeFisi("F1", TL(10));
    dengesiz.FisMaddeleri.GetItem(1).Alacak = TL(9);
    EXPECT_FALSE(dengesiz.Kaydet());

    TEntegrasyon iyi = MuhasebeFisi("F1", TL(10)), kotu = MuhasebeFisi("F2", TL(10));
    kotu.FisMaddeleri.GetItem(0).HesapKodu = "999";
    EXPECT_FALSE(TEntegrasyon::BirlikteKaydet({&iyi, &kotu}));

    // the database refuses a line after the voucher's first rows were written: the whole write rolls back
    Calistir("CREATE EXCEPTION EX_TEST_RED 'satır reddedildi'");
    Calistir("CREATE TRIGGER TG_TEST_RED FOR PEL_MUH_FIS BEFORE INSERT AS BEGIN IF (NEW.HESAP_KODU='600.01') THEN "
             "EXCEPTION EX_TEST_RED; END");
    TEntegrasyon yarim = MuhasebeFisi("F1", TL(10));
    EXPECT_FALSE(yarim.Kaydet());
    EXPECT_TRUE(yarim.HataMesaji().contains("-> Fiş Yazılamadı")) << yarim.HataMesaji().toStdString();
    EXPECT_EQ(Basliklar(), 0);
    EXPECT_TRUE(kayit.Bildirimler.isEmpty());
}

// Deletions tell when a voucher went, not when there was none to remove.
TEST_F(FisBildirimTesti, ADeletionTellsOnlyWhenAVoucherWent)
{
    TEntegrasyon modul = MuhasebeFisi("F1", TL(10));
    modul.Kaynak = ekModul;
    ASSERT_TRUE(modul.Kaydet()) << modul.HataMesaji().toStdString();
    TEntegrasyon ekran = IsletmeFisi("F1");
    ekran.Kaynak = ekFisEkrani;
    ASSERT_TRUE(ekran.Kaydet()) << ekran.HataMesaji().toStdString();
    const qint32 islID = ekran.Kaydedilenler().first().KayitID;

    TBildirimKaydi kayit;
    TEntegrasyon sil(GecerliCalismaBaglami().Firmasi("F1", 2020));
    sil.DefterTipi = edtIsletme;
    sil.HataUyarisi = false;
    ASSERT_TRUE(sil.KayitliFisiSil(islID)) << sil.HataMesaji().toStdString();
    EXPECT_FALSE(sil.KayitliFisiSil(islID));
    EXPECT_EQ(kayit.Bildirimler, (QList<TBildirim>{{edtIsletme, "F1", 2020}}));

    kayit.Bildirimler.clear();
    ASSERT_TRUE(
        EntegrasyonFisiniSil(GecerliCalismaBaglami().Firmasi("F1", 2020), 0, eftMahsup, edtMuhasebe, modul.EntegreNo));
    EXPECT_EQ(kayit.Bildirimler, (QList<TBildirim>{{edtMuhasebe, "F1", 2020}}));
    // the number is free now: nothing to remove, nothing told
    kayit.Bildirimler.clear();
    ASSERT_TRUE(
        EntegrasyonFisiniSil(GecerliCalismaBaglami().Firmasi("F1", 2020), 0, eftMahsup, edtMuhasebe, modul.EntegreNo));
    EXPECT_TRUE(kayit.Bildirimler.isEmpty());
}

// The bulk functions that commit a transaction of their own tell the book they rewrote.
TEST_F(FisBildirimTesti, TheBulkFunctionsTellTheBookTheyRewrote)
{
    TEntegrasyon m = MuhasebeFisi("F2", TL(10));
    ASSERT_TRUE(m.Kaydet()) << m.HataMesaji().toStdString();
    TEntegrasyon i = IsletmeFisi("F2");
    ASSERT_TRUE(i.Kaydet()) << i.HataMesaji().toStdString();
    // a journal number out of place for the renumbering to mend
    Calistir("UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=5");

    const struct
    {
        const char *Ad;
        std::function<void()> Calistir;
        TEntegrasyonDefterTipi Defter;
    } durumlar[] = {
        {"journal renumbering",
         [] {
             int degisen = 0;
             QString hata;
             ASSERT_TRUE(
                 MuhasebeYevmiyeNumaralariniDuzelt(GecerliCalismaBaglami().Firmasi("F2", 2020), 1, &degisen, &hata))
                 << hata.toStdString();
             EXPECT_EQ(degisen, 1);
         },
         edtMuhasebe},
        {"account code change",
         [] { IsletmeFisHesapKodunuDegistir(GecerliCalismaBaglami().Firmasi("F2", 2020), "GİDER.01", "GİDER.02"); },
         edtIsletme},
        {"document kind change", [&] { IsletmeFisBelgeTurunuDegistir(Baglanti(), "F2", 2020, 0, i.FisNo(), 3); },
         edtIsletme},
        {"withholding repair", [] { IsletmeStopajlariniOnar(GecerliCalismaBaglami().Firmasi("F2", 2020)); },
         edtIsletme},
        {"special code removal",
         [] {
             OzelKodluMuhasebeFisleriniSil(GecerliCalismaBaglami().Firmasi("F2", 2020), 0, QDate(2020, 1, 1),
                                           QDate(2020, 12, 31));
         },
         edtMuhasebe},
        {"ledger removal by number",
         [&] { ASSERT_TRUE(MuhasebeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi("F2", 2020), m.FisNo())); },
         edtMuhasebe},
        {"operating-book removal by number",
         [&] { ASSERT_TRUE(IsletmeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi("F2", 2020), 0, i.FisNo())); },
         edtIsletme},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TBildirimKaydi kayit;
        d.Calistir();
        EXPECT_EQ(kayit.Bildirimler, (QList<TBildirim>{{d.Defter, "F2", 2020}}));
    }
    EXPECT_EQ(Basliklar(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI", true).toInt(), 0);

    // a journal already in order is not rewritten: nothing told
    TBildirimKaydi kayit;
    ASSERT_TRUE(MuhasebeYevmiyeNumaralariniDuzelt(GecerliCalismaBaglami().Firmasi("F2", 2020), 1, nullptr, nullptr));
    EXPECT_TRUE(kayit.Bildirimler.isEmpty());
}

} // namespace
