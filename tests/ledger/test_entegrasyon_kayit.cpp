// The posting service as the voucher screens use it: a voucher saved, read back, replaced under its record id and
// deleted, split by the firm's mode, refused by the period lock and the user's limit; a refused save leaves the
// books and the counters as they were. Only the engine and the database, no screen.
#include "common/ParaBicimi.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"
#include "ledger/Servisler.h"
#include "tests/support/TestVeritabani.h"

#include <functional>

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

class FisKaydiTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 12, 31));
        for (const char *kod : {"100", "100.01", "320", "320.01", "600", "600.01"})
            Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                             "(2020, 'F1', '%1', 'HESAP %1')")
                         .arg(kod));
        const std::pair<const char *, TIslHesapGrubu> isletme[] = {
            {"GİDER", ihgGIDERGRUBU}, {"GİDER.01", ihgGider}, {"SATIŞ.01", ihgSatis}, {"ALIŞ.01", ihgAlis}};
        for (const auto &[kod, grup] : isletme)
            Calistir(QString("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (2020, "
                             "'F1', '%1', %2)")
                         .arg(QString::fromUtf8(kod))
                         .arg(int(grup)));
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, 'F1', 0)");
    }
    void TearDown() override
    {
        MuhasebeServisleri().MuhasebeFisTutarYetkisi = nullptr;
        TamVeritabaniTesti::TearDown();
    }

    // A voucher of the ledger screen: no integration number, lines stored as typed.
    static TEntegrasyon MuhasebeFisi(const QDate &tarih = QDate(2020, 3, 5))
    {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisAciklamasi = "MART SATIŞLARI";
        return e;
    }
    static void Satir(TEntegrasyon &e, const char *hesap, Currency borc, Currency alacak, const QDate &tarih = {},
                      const QString &belge = {}, const QString &aciklama = {})
    {
        TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
        m.HesapKodu = QString::fromUtf8(hesap);
        m.Borc = borc;
        m.Alacak = alacak;
        m.Tarih = tarih;
        m.EvrakNo = belge;
        m.Aciklama = aciklama;
    }
    static TEntegrasyon IsletmeFisi(TEntegrasyonFisTipi tip, const char *hesap, Currency net, Currency kdv,
                                    Currency stopaj = {}, Currency kredili = {})
    {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtIsletme;
        e.FisTipi = tip;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = QDate(2020, 4, 10);
        e.FisAciklamasi = "NİSAN";
        e.FisMaddeleri.SatirEkle(QString::fromUtf8(hesap), QString(), net, kdv, QString(), kredili, stopaj);
        return e;
    }
    // Everything a save could touch: both books and the counters.
    QList<QList<QVector<QVariant>>> Defterler()
    {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t : {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "PEL_ISL_FIS_LISTESI", "PEL_ISL_FIS",
                              "GNL_NUMARALAR", "PEL_FIRMA_BILGILERI"})
            d << Satirlar(QString("SELECT * FROM %1 ORDER BY ID").arg(t), true);
        return d;
    }
    int Say(const QString &tablo, const QString &kosul = "1=1")
    {
        return Tek(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), true).toInt();
    }
    void KilitTarihi(const QString &firma, const QDate &tarih)
    {
        Calistir(QString("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, "
                         "'%1', 2020, 'ayrDefterKilitTarihi', '%2')")
                     .arg(firma, tarih.toString("dd.MM.yyyy")));
    }
};

TEST_F(FisKaydiTesti, AScreensVoucherIsReadBackReplacedUnderItsRecordAndKeepsItsNumbers)
{
    TEntegrasyon e = MuhasebeFisi();
    Satir(e, "100.01", TL(1000), {}, QDate(2020, 3, 4), "A-1", "Tahsilat");
    Satir(e, "600.01", {}, TL(1000));
    ASSERT_TRUE(e.Denetle()) << e.HataMesaji().toStdString();
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    ASSERT_EQ(e.Kaydedilenler().size(), 1);
    const TKaydedilenFis ilk = e.Kaydedilenler().first();
    EXPECT_GT(ilk.KayitID, 0);
    EXPECT_EQ(ilk.FisNo, e.FisNo());
    EXPECT_EQ(ilk.YevmiyeNo, 1);
    // a screen's voucher draws no integration number and its empty line texts stay empty
    EXPECT_EQ(Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI", true).value<Currency>(), Currency());
    EXPECT_TRUE(Tek("SELECT ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI", true).isNull());
    EXPECT_EQ(Tek("SELECT ACIKLAMA FROM PEL_MUH_FIS WHERE HESAP_KODU='600.01'", true).toString(), QString());
    const auto sayaclar = Satirlar("SELECT * FROM GNL_NUMARALAR", true);

    TEntegrasyon okunan = MuhasebeFisi();
    ASSERT_TRUE(okunan.FisOku(ilk.KayitID));
    EXPECT_EQ(okunan.KayitID, ilk.KayitID);
    EXPECT_EQ(okunan.FisNo(), ilk.FisNo);
    EXPECT_EQ(okunan.YevmiyeNo(), 1);
    EXPECT_EQ(okunan.FisTarihi, QDate(2020, 3, 5));
    EXPECT_EQ(okunan.FisAciklamasi, "MART SATIŞLARI");
    ASSERT_EQ(okunan.FisMaddeleri.Count(), 2);
    const TEntegrasyonFisMaddesi &m = okunan.FisMaddeleri.GetItem(0);
    EXPECT_EQ(m.HesapKodu, "100.01");
    EXPECT_EQ(m.Borc, TL(1000));
    EXPECT_EQ(m.Tarih, QDate(2020, 3, 4));
    EXPECT_EQ(m.EvrakNo, "A-1");
    EXPECT_EQ(m.Aciklama, "Tahsilat");

    // A second voucher, then the first changed: it keeps its record, number and journal number, its lines are the
    // new ones, and no counter moves.
    TEntegrasyon ikinci = MuhasebeFisi(QDate(2020, 3, 6));
    Satir(ikinci, "100.01", TL(5), {});
    Satir(ikinci, "600.01", {}, TL(5));
    ASSERT_TRUE(ikinci.Kaydet());
    const auto sayaclar2 = Satirlar("SELECT * FROM GNL_NUMARALAR", true);
    okunan.FisMaddeleri.GetItem(0).Borc = TL(700);
    okunan.FisMaddeleri.GetItem(1).Alacak = TL(400);
    Satir(okunan, "320.01", {}, TL(300));
    okunan.FisTarihi = QDate(2020, 3, 7);
    ASSERT_TRUE(okunan.Kaydet()) << okunan.HataMesaji().toStdString();
    EXPECT_EQ(okunan.Kaydedilenler().first().KayitID, ilk.KayitID);
    const auto baslik = Satirlar(QString("SELECT FIS_NO, YEVMIYE_NO, TARIH, FIS_TOPLAMI, SON_DUZENLEYEN IS NOT NULL "
                                         "FROM PEL_MUH_FIS_LISTESI WHERE ID=%1")
                                     .arg(ilk.KayitID),
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].value<Currency>(), ilk.FisNo);
    EXPECT_EQ(baslik[0][1].toInt(), 1);
    EXPECT_EQ(baslik[0][2].toDate(), QDate(2020, 3, 7));
    EXPECT_EQ(baslik[0][3].value<Currency>(), TL(700));
    EXPECT_TRUE(baslik[0][4].toBool());
    EXPECT_EQ(Say("PEL_MUH_FIS", QString("FIS_NO=%1").arg(ilk.FisNo.Ondalik())), 3);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 5);
    EXPECT_EQ(Satirlar("SELECT * FROM GNL_NUMARALAR", true), sayaclar2);
    EXPECT_NE(sayaclar2, sayaclar);

    // Deleted by its record id: header and lines, the other voucher untouched.
    TEntegrasyon sil = MuhasebeFisi();
    ASSERT_TRUE(sil.KayitliFisiSil(ilk.KayitID)) << sil.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 2);
    EXPECT_FALSE(sil.KayitliFisiSil(ilk.KayitID));
    EXPECT_TRUE(sil.Hatalar().contains("-> Fiş Bulunamadı"));
    TEntegrasyon yok = MuhasebeFisi();
    EXPECT_FALSE(yok.FisOku(ilk.KayitID));
}

TEST_F(FisKaydiTesti, AnImportsVoucherKeepsItsMakersAndItsLinesOwnColumnsOnlyWhenMarked)
{
    // the same voucher twice: its header gives a document and tax number, a kind and makers; its second line has
    // neither number, a date and kind of its own
    const QDateTime olusturma(QDate(2019, 12, 30), QTime(8, 15)), duzenleme(QDate(2020, 1, 2), QTime(17, 0));
    const auto fis = [&](bool aktarim) {
        TEntegrasyon e = MuhasebeFisi();
        e.AktarimKaydi = aktarim;
        e.BelgeNo = "F-1";
        e.TCVergiNo = "1234567890";
        e.SetBelgeTuruDegeri(1);
        e.EDefterDurumu = eddTabi;
        e.EDefterBelgeTuru = 6;
        e.Olusturan = "ESKI";
        e.OlusturmaZamani = olusturma;
        e.Duzenleyen = "DUZELTEN";
        e.DuzenlemeZamani = duzenleme;
        e.KasaKodu = "100.01";
        Satir(e, "100.01", TL(10), {}, {}, "A-1");
        Satir(e, "600.01", {}, TL(10));
        TEntegrasyonFisMaddesi &m = e.FisMaddeleri.GetItem(1);
        m.SatirTarihi = QDate(2020, 3, 6);
        m.BelgeTuru = 9;
        m.BelgeAciklama = "satış faturası";
        m.DovizKuru = 32.1234567;
        return e;
    };
    struct TDurum
    {
        bool Aktarim;
        QVariant Olusturan, OlusturmaZamani, Duzenleyen, Tarih, BelgeTuru, BelgeNo, VergiNo, BaslikEDefter;
    };
    const QString kullanici = GecerliCalismaBaglami().KullaniciKodu.left(35);
    const TDurum durumlar[] = {
        // a screen's voucher: the user and now, the header's document and kind on every line
        {false, kullanici, QVariant(), QVariant(), QDate(2020, 3, 5), 1, "F-1", "1234567890", QVariant()},
        {true, "ESKI", olusturma, "DUZELTEN", QDate(2020, 3, 6), 9, "", "", 6},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Aktarim);
        TEntegrasyon e = fis(d.Aktarim);
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
        const qint32 id = e.Kaydedilenler().first().KayitID;
        const auto h = Satirlar(QString("SELECT FISI_OLUSTURAN, OLUSTURMA_ZAMANI, SON_DUZENLEYEN, "
                                        "SON_DUZENLEME_ZAMANI, KASA_KODU, BELGE_TURU_EDEFTER FROM PEL_MUH_FIS_LISTESI "
                                        "WHERE ID=%1")
                                    .arg(id),
                                true);
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(h[0][0].toString().trimmed(), d.Olusturan.toString());
        if (d.Aktarim)
            EXPECT_EQ(h[0][1].toDateTime(), olusturma);
        else
            EXPECT_NE(h[0][1].toDateTime(), olusturma);
        EXPECT_EQ(h[0][2].isNull(), d.Duzenleyen.isNull());
        EXPECT_EQ(h[0][2].toString().trimmed(), d.Duzenleyen.toString());
        EXPECT_EQ(h[0][3].toDateTime(), d.Aktarim ? duzenleme : QDateTime());
        EXPECT_EQ(h[0][4].toString(), "100.01") << "given, it is written on either road";
        if (d.Aktarim) {
            EXPECT_EQ(h[0][5].toInt(), d.BaslikEDefter.toInt());
        }
        const auto s = Satirlar(QString("SELECT TARIH, BELGE_TURU, BELGE_NO, VERGI_TC_NO, BELGE_ACIKLAMA, DOVIZ_KURU "
                                        "FROM PEL_MUH_FIS WHERE FIS_NO=%1 AND HESAP_KODU='600.01'")
                                    .arg(e.FisNo().Ondalik()),
                                true);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0][0].toDate(), d.Tarih.toDate());
        EXPECT_EQ(s[0][1].toInt(), d.BelgeTuru.toInt());
        EXPECT_EQ(s[0][2].toString().trimmed(), d.BelgeNo.toString());
        EXPECT_EQ(s[0][3].toString().trimmed(), d.VergiNo.toString());
        EXPECT_EQ(s[0][4].toString(), "satış faturası");
        EXPECT_EQ(s[0][5].toDouble(), 32.1234567);
        // the first line, written by the same statement, gives neither: its columns stay empty
        const auto ilk = Satirlar(QString("SELECT BELGE_ACIKLAMA, DOVIZ_KURU, BELGE_TURU FROM PEL_MUH_FIS WHERE "
                                          "FIS_NO=%1 AND HESAP_KODU='100.01'")
                                      .arg(e.FisNo().Ondalik()),
                                  true);
        ASSERT_EQ(ilk.size(), 1);
        EXPECT_TRUE(ilk[0][0].isNull());
        EXPECT_TRUE(ilk[0][1].isNull());
        EXPECT_EQ(ilk[0][2].isNull(), d.Aktarim) << "an import's line without a kind of its own has none";
    }

    // Replaced under its record id by a voucher that gives no cash account: the stored one stays, and the editor
    // is the user again.
    TEntegrasyon okunan = MuhasebeFisi();
    const qint32 id = Tek("SELECT MIN(ID) FROM PEL_MUH_FIS_LISTESI", true).toInt();
    ASSERT_TRUE(okunan.FisOku(id));
    ASSERT_TRUE(okunan.Kaydet()) << okunan.HataMesaji().toStdString();
    const auto h = Satirlar(
        QString("SELECT KASA_KODU, SON_DUZENLEYEN, VADE_TARIHI FROM PEL_MUH_FIS_LISTESI WHERE ID=%1").arg(id), true);
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0][0].toString(), "100.01");
    EXPECT_EQ(h[0][1].toString().trimmed(), kullanici);
    EXPECT_TRUE(h[0][2].isNull());
    // the line's columns no screen edits survive the read and the save
    const auto s = Satirlar(QString("SELECT BELGE_ACIKLAMA, DOVIZ_KURU FROM PEL_MUH_FIS WHERE FIS_NO=%1 AND "
                                    "HESAP_KODU='600.01'")
                                .arg(okunan.FisNo().Ondalik()),
                            true);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0][0].toString(), "satış faturası");
    EXPECT_EQ(s[0][1].toDouble(), 32.1234567);
}

TEST_F(FisKaydiTesti, AnOperatingBookVoucherKeepsItsSideAndSequenceNumberWhenReplaced)
{
    TEntegrasyon gider = IsletmeFisi(eftGider, "GİDER.01", TL(100), TL(18));
    ASSERT_TRUE(gider.Kaydet()) << gider.HataMesaji().toStdString();
    TEntegrasyon gelir = IsletmeFisi(eftGelir, "SATIŞ.01", TL(50), TL(9));
    ASSERT_TRUE(gelir.Kaydet()) << gelir.HataMesaji().toStdString();
    const TKaydedilenFis g = gider.Kaydedilenler().first();
    EXPECT_EQ(g.YevmiyeNo, 1);
    EXPECT_EQ(gelir.Kaydedilenler().first().YevmiyeNo, 1);

    TEntegrasyon okunan = IsletmeFisi(eftGider, "", {}, {});
    ASSERT_TRUE(okunan.FisOku(g.KayitID));
    EXPECT_EQ(okunan.FisTipi, eftGider);
    ASSERT_EQ(okunan.FisMaddeleri.Count(), 1);
    EXPECT_EQ(okunan.FisMaddeleri.GetItem(0).Net, TL(100));
    EXPECT_EQ(okunan.FisMaddeleri.GetItem(0).KDV, TL(18));
    // a line without a document date takes the voucher's: the book prints it
    EXPECT_EQ(okunan.FisMaddeleri.GetItem(0).Tarih, QDate(2020, 4, 10));
    okunan.FisMaddeleri.GetItem(0).Net = TL(200);
    okunan.FisMaddeleri.SatirEkle("ALIŞ.01", "", TL(10), Currency(), "", Currency(), Currency());
    ASSERT_TRUE(okunan.Kaydet()) << okunan.HataMesaji().toStdString();
    const auto b = Satirlar(QString("SELECT FIS_TURU, FIS_NO, SIRALI_FIS_NO, TUTAR, BRUT FROM PEL_ISL_FIS_LISTESI "
                                    "WHERE ID=%1")
                                .arg(g.KayitID),
                            true);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0][0].toInt(), 0);
    EXPECT_EQ(b[0][1].value<Currency>(), g.FisNo);
    EXPECT_EQ(b[0][2].toInt(), 1);
    EXPECT_EQ(b[0][3].value<Currency>(), TL(210));
    EXPECT_EQ(b[0][4].value<Currency>(), TL(228));
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=0"), 2);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=1"), 1);

    // the income voucher of the same number is not touched by the expense side's delete
    TEntegrasyon sil = IsletmeFisi(eftGider, "", {}, {});
    ASSERT_TRUE(sil.KayitliFisiSil(g.KayitID));
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=1"), 1);
}

TEST_F(FisKaydiTesti, ARefusedSaveLeavesTheStoredVoucherAndTheNumberingAsTheyWere)
{
    TEntegrasyon e = MuhasebeFisi();
    Satir(e, "100.01", TL(1000), {});
    Satir(e, "600.01", {}, TL(1000));
    ASSERT_TRUE(e.Kaydet());
    TEntegrasyon isl = IsletmeFisi(eftGider, "GİDER.01", TL(100), TL(18));
    ASSERT_TRUE(isl.Kaydet());
    const qint32 muhID = e.Kaydedilenler().first().KayitID, islID = isl.Kaydedilenler().first().KayitID;
    // the last line of a change breaks a rule of the table once the old lines are gone
    Calistir("ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_PATLA CHECK (ACIKLAMA IS DISTINCT FROM 'PATLA')");
    Calistir("ALTER TABLE PEL_ISL_FIS ADD CONSTRAINT CK_TEST_PATLA2 CHECK (ACIKLAMA IS DISTINCT FROM 'PATLA')");
    const auto once = Defterler();

    struct Durum
    {
        const char *Ad;
        bool Muhasebe;
        std::function<void(TEntegrasyon &)> Boz;
        QString Beklenen;
    };
    const QList<Durum> durumlar = {
        {"son satır yazılamaz", true,
         [](TEntegrasyon &f) {
             Satir(f, "320.01", TL(1), {});
             Satir(f, "320.01", {}, TL(1), {}, {}, "PATLA");
         },
         "-> Fiş Yazılamadı"},
        {"denk değil", true, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).Borc = TL(999); },
         "-> Fiş Toplamı Hatalı"},
        {"alt hesabı var", true, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "100"; },
         "100 : Alt hesabı olan hesaba kayıt yapılamaz."},
        {"yıl dışında", true, [](TEntegrasyon &f) { f.FisTarihi = QDate(2021, 1, 2); },
         "-> Fiş Tarihi Çalışılan Yıl Dışında"},
        {"kilitli dönem", true, [this](TEntegrasyon &) { KilitTarihi("F1", QDate(2020, 3, 31)); }, "-> Dönem Kilitli"},
        {"tutar yetkisi", true,
         [](TEntegrasyon &f) {
             // the limit asked is that of the context's user
             TCalismaBaglami b = f.Baglami();
             b.KullaniciKodu = "SINIRLI";
             f.SetBaglami(b);
             MuhasebeServisleri().MuhasebeFisTutarYetkisi = [](const QString &k) -> std::optional<double> {
                 return k == "SINIRLI" ? std::optional<double>(999.99) : std::nullopt;
             };
         },
         "-> Fiş Tutarı Yetkinizi Aşıyor"},
        {"işletme son satır", false,
         [](TEntegrasyon &f) {
             f.FisMaddeleri.SatirEkle("GİDER.01", "", TL(1), Currency(), "", Currency(), Currency(), "PATLA");
         },
         "-> Fiş Yazılamadı"},
        {"grup hesabı", false, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "GİDER"; },
         "GİDER : Grup hesabına kayıt yapılamaz."},
        {"gelir hesabı gider fişinde", false, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).HesapKodu = "SATIŞ.01"; },
         "SATIŞ.01 : Gelir hesabı gider fişine işlenemez."},
        {"stopaj netten büyük", false, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).Stopaj = TL(101); },
         "1. satır : Stopaj net tutardan büyük olamaz."},
        {"kredili toplamdan büyük", false, [](TEntegrasyon &f) { f.FisMaddeleri.GetItem(0).Kredili = TL(119); },
         "1. satır : Kredili tutar satır toplamından büyük olamaz."},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TEntegrasyon f = d.Muhasebe ? MuhasebeFisi() : IsletmeFisi(eftGider, "", {}, {});
        ASSERT_TRUE(f.FisOku(d.Muhasebe ? muhID : islID));
        d.Boz(f);
        EXPECT_FALSE(f.Kaydet());
        EXPECT_TRUE(f.Hatalar().contains(d.Beklenen)) << f.HataMesaji().toStdString();
        EXPECT_EQ(Defterler(), once);
        Calistir("DELETE FROM YON_AYARLAR WHERE AYAR_KODU='ayrDefterKilitTarihi'");
        MuhasebeServisleri().MuhasebeFisTutarYetkisi = nullptr;
    }
}

TEST_F(FisKaydiTesti, ThePeriodLockIsTheVouchersFirmsAndRefusesMovingOutOfALockedPeriod)
{
    KilitTarihi("F1", QDate(2020, 3, 31));
    TEntegrasyon e = MuhasebeFisi(QDate(2020, 3, 31));
    Satir(e, "100.01", TL(10), {});
    Satir(e, "600.01", {}, TL(10));
    EXPECT_FALSE(e.Denetle());
    EXPECT_TRUE(e.HataMesaji().contains("31.03.2020 tarihi ve öncesine kayıt yapamazsınız"))
        << e.HataMesaji().toStdString();
    // the day after the lock is open; another firm's lock does not count
    e.FisTarihi = QDate(2020, 4, 1);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    Calistir("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F2', '100.01')");
    Calistir("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F2', '600.01')");
    TEntegrasyon baska = MuhasebeFisi(QDate(2020, 2, 1));
    baska.SetBaglami(baska.Baglami().Firmasi("F2", 2020));
    Satir(baska, "100.01", TL(10), {});
    Satir(baska, "600.01", {}, TL(10));
    EXPECT_TRUE(baska.Kaydet()) << baska.HataMesaji().toStdString();

    // a stored voucher is not moved into the lock nor out of it, and not deleted inside it
    TEntegrasyon f = MuhasebeFisi();
    ASSERT_TRUE(f.FisOku(e.Kaydedilenler().first().KayitID));
    f.FisTarihi = QDate(2020, 3, 1);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(f.Hatalar().contains("-> Dönem Kilitli"));
    // a posting object reads the lock once, as a batch does; the screen's next save is a fresh copy and sees it
    Calistir("UPDATE YON_AYARLAR SET AYAR_DEGERI='30.04.2020' WHERE AYAR_KODU='ayrDefterKilitTarihi'");
    TEntegrasyon g = f;
    g.FisTarihi = QDate(2020, 5, 2);
    EXPECT_FALSE(g.Kaydet());
    EXPECT_TRUE(g.Hatalar().contains("-> Dönem Kilitli"));
    TEntegrasyon sil = MuhasebeFisi();
    EXPECT_FALSE(sil.KayitliFisiSil(e.Kaydedilenler().first().KayitID));
    EXPECT_TRUE(sil.Hatalar().contains("-> Dönem Kilitli"));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='F1'"), 1);
}

// The split modes cut a voucher into one voucher per period, each balanced on its own, in date order; the part of
// the voucher's own date keeps a stored voucher's record and numbers.
TEST_F(FisKaydiTesti, EachSplitModeCutsThePeriodsItNames)
{
    const struct
    {
        int Ayar;
        int Parca;
    } durumlar[] = {{0, 1}, {1, 4}, {2, 5}, {3, 7}, {4, 4}};
    // pairs of a debit and a credit line on one day and document
    const std::pair<QDate, const char *> ciftler[] = {
        {QDate(2020, 3, 1), "A"},  {QDate(2020, 3, 10), "A"}, {QDate(2020, 3, 11), "B"}, {QDate(2020, 3, 17), "B"},
        {QDate(2020, 3, 18), "A"}, {QDate(2020, 3, 31), ""},  {QDate(2020, 4, 1), ""}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ayar);
        Calistir("DELETE FROM PEL_MUH_FIS");
        Calistir("DELETE FROM PEL_MUH_FIS_LISTESI");
        TEntegrasyon e = MuhasebeFisi(QDate(2020, 3, 1));
        e.BolmeAyari = d.Ayar;
        for (const auto &[tarih, belge] : ciftler) {
            Satir(e, "100.01", TL(tarih.day()), {}, tarih, QString::fromLatin1(belge));
            Satir(e, "600.01", {}, TL(tarih.day()), tarih, QString::fromLatin1(belge));
        }
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
        EXPECT_EQ(e.Kaydedilenler().size(), d.Parca);
        EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), d.Parca);
        EXPECT_EQ(Say("PEL_MUH_FIS"), 14);
        EXPECT_EQ(Tek("SELECT COUNT(DISTINCT YEVMIYE_NO) FROM PEL_MUH_FIS_LISTESI", true).toInt(), d.Parca);
        EXPECT_EQ(e.Kaydedilenler().first().Tarih, QDate(2020, 3, 1));
        for (int i = 2; i < e.Kaydedilenler().size(); ++i) {
            EXPECT_LE(e.Kaydedilenler()[i - 1].Tarih, e.Kaydedilenler()[i].Tarih);
        }
    }

    // The firm's setting of the voucher's year (ten-day by default) when asked for; an unbalanced part is named.
    Calistir("DELETE FROM PEL_MUH_FIS");
    Calistir("DELETE FROM PEL_MUH_FIS_LISTESI");
    TEntegrasyon e = MuhasebeFisi(QDate(2020, 3, 1));
    e.BolmeAyari = -1;
    Satir(e, "100.01", TL(10), {}, QDate(2020, 3, 2));
    Satir(e, "600.01", {}, TL(10), QDate(2020, 3, 25));
    EXPECT_FALSE(e.Kaydet());
    EXPECT_TRUE(e.Hatalar().contains("01.03.2020 tarihli bölüm : Borç 10,00, Alacak 0,00"))
        << e.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    e.FisMaddeleri.GetItem(1).Tarih = QDate(2020, 3, 9);
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 1);

    // A stored voucher split on its change keeps its record in the part of its own date.
    TEntegrasyon f = MuhasebeFisi();
    ASSERT_TRUE(f.FisOku(e.Kaydedilenler().first().KayitID));
    const Currency fisNo = f.FisNo();
    f.BolmeAyari = 1;
    Satir(f, "100.01", TL(7), {}, QDate(2020, 3, 20));
    Satir(f, "600.01", {}, TL(7), QDate(2020, 3, 20));
    ASSERT_TRUE(f.Kaydet()) << f.HataMesaji().toStdString();
    ASSERT_EQ(f.Kaydedilenler().size(), 2);
    EXPECT_EQ(f.Kaydedilenler().first().KayitID, e.Kaydedilenler().first().KayitID);
    EXPECT_EQ(f.Kaydedilenler().first().FisNo, fisNo);
    EXPECT_EQ(f.Kaydedilenler().first().SatirSayisi, 2);
    EXPECT_GT(f.Kaydedilenler()[1].FisNo, fisNo);
}

TEST_F(FisKaydiTesti, AmountsAreStoredExactlyAndRoundedByTheYearsMoneyRule)
{
    Currency yazilan;
    ASSERT_TRUE(ParaMetniOku("1.234.567,89", yazilan));
    TEntegrasyon e = MuhasebeFisi();
    Satir(e, "100.01", yazilan, {});
    // four decimals are rounded half away from zero to kuruş where they are stored
    Satir(e, "600.01", {}, Currency::HamDegerden(12345678850));
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(Tek("SELECT BORC FROM PEL_MUH_FIS WHERE HESAP_KODU='100.01'", true).value<Currency>().Ham(), 12345678900);
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE HESAP_KODU='600.01'", true).value<Currency>().Ham(),
              12345678900);

    // up to 2004 amounts are whole lira
    FirmaSec("F4", 2004, QDate(2004, 1, 1), QDate(2004, 12, 31));
    for (const char *kod : {"100.01", "600.01"})
        Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2004, 'F4', '%1')")
                     .arg(kod));
    TEntegrasyon eski = MuhasebeFisi(QDate(2004, 6, 1));
    Satir(eski, "100.01", Currency::HamDegerden(1005000), {});
    Satir(eski, "600.01", {}, Currency::HamDegerden(1014999));
    ASSERT_TRUE(eski.Kaydet()) << eski.HataMesaji().toStdString();
    EXPECT_EQ(Tek("SELECT BORC FROM PEL_MUH_FIS WHERE FIRMA_KODU='F4' AND BORC<>0", true).value<Currency>(), TL(101));
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE FIRMA_KODU='F4' AND ALACAK<>0", true).value<Currency>(),
              TL(101));
}

TEST_F(FisKaydiTesti, ABulkPostingRefreshesTheVoucherTablesStatistics)
{
    const auto istatistik = [this] {
        return Tek("SELECT SUM(RDB$STATISTICS) FROM RDB$INDICES WHERE RDB$RELATION_NAME='PEL_MUH_FIS'", true)
            .toDouble();
    };
    const double bos = istatistik();
    TEntegrasyon e = MuhasebeFisi();
    Satir(e, "100.01", TL(1), {});
    Satir(e, "600.01", {}, TL(1));
    ASSERT_TRUE(e.Kaydet());
    // a voucher of two lines is no bulk load
    EXPECT_EQ(istatistik(), bos);
    e.FisMaddeleri.Clear();
    for (int i = 0; i < 1000; ++i) {
        Satir(e, "100.01", TL(1 + i), {}, QDate(2020, 1 + i % 12, 1 + i % 28));
        Satir(e, "600.01", {}, TL(1 + i), QDate(2020, 1 + i % 12, 1 + i % 28));
    }
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_NE(istatistik(), bos);
}

// The accounts of a voucher are looked up together, a slice of codes a statement: a code beyond the first slice is
// judged as surely as one in it.
TEST_F(FisKaydiTesti, EveryAccountOfALongVoucherIsCheckedAsTheFirstOnes)
{
    for (int i = 2; i <= 20; ++i)
        Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F1', '100.%1')")
                     .arg(i, 2, 10, QLatin1Char('0')));
    // 100.20 has a sub-account of its own; 100.99 is in no chart
    Calistir("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F1', '100.20.1')");
    TEntegrasyon e = MuhasebeFisi();
    for (int i = 1; i <= 20; ++i)
        Satir(e, QString("100.%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), TL(i), {});
    Satir(e, "100.99", TL(1), {});
    Satir(e, "600.01", {}, TL(211));
    EXPECT_FALSE(e.Denetle());
    EXPECT_EQ(e.Hatalar(), (QStringList{"-> Hesap Kodu Hatası", "100.20 : Alt hesabı olan hesaba kayıt yapılamaz.",
                                        "100.99 : Hesap planında tanımlı değil."}))
        << e.HataMesaji().toStdString();
    e.FisMaddeleri.GetItem(19).HesapKodu = "100.20.1";
    e.FisMaddeleri.GetItem(20).HesapKodu = "100.19";
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS"), 22);
}

// A batch through one posting object: an account found in the chart is not read again, the counter and the highest
// journal number come in one statement, so a later voucher sends its header, its lines and that statement only. A
// code the chart lacked is looked up again and passes once it is there.
TEST_F(FisKaydiTesti, ABatchReadsAFoundAccountOnceAndAMissingOneAgain)
{
    TEntegrasyon e = MuhasebeFisi();
    const auto fis = [&](const char *borcHesabi) {
        e.Yeni();
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = QDate(2020, 3, 5);
        Satir(e, borcHesabi, TL(10), {});
        Satir(e, "600.01", {}, TL(10));
    };
    fis("100.01");
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    fis("100.01");
    TVeritabani::SayaclariSifirla();
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(TVeritabani::Sayaclar().Komut, 4);
    EXPECT_EQ(e.YevmiyeNo(), 2);

    fis("100.02");
    EXPECT_FALSE(e.Kaydet());
    EXPECT_EQ(e.Hatalar(), (QStringList{"-> Hesap Kodu Hatası", "100.02 : Hesap planında tanımlı değil."}));
    Calistir("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2020, 'F1', '100.02')");
    ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    EXPECT_EQ(e.FisNo(), TL(3));
    EXPECT_EQ(e.YevmiyeNo(), 3);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 6);
}

} // namespace
