#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/Numaralar.h"
#include "tests/support/TestVeritabani.h"

#include <QObject>
#include <QSet>

#include <algorithm>
#include <thread>

namespace {

class NumaralarTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2019);
    }
    void TearDown() override
    {
        Firma.Temizle();
        NumaraAlmaAzamiBekleme = 5000;
        TamVeritabaniTesti::TearDown();
    }
    // A take inside a save on vt meets the held counter row of F1 2019: no number but a lock conflict, after which
    // the save rolls back as its callers do.
    static void TutulanSatirNumaraVermez(TVeritabani *vt)
    {
        TTransaction t(vt, {"write", "nowait", "rec_version", "read_committed"});
        try {
            IslemdeFisNumarasiAl(t, TFisNumarasiTuru::Muhasebe, 2019, "F1");
            ADD_FAILURE() << "the held counter row gave a number";
        } catch (const TVeritabaniHatasi &e) {
            EXPECT_TRUE(NumaraKilitCakismasi(e)) << e.Mesaj().toStdString();
        }
        t.Rollback();
    }
    int SatirSayisi(int yil, const QString &firma)
    {
        return Tek(QString("SELECT COUNT(*) FROM GNL_NUMARALAR WHERE YIL=%1 AND COALESCE(FIRMA_KODU,'')='%2'")
                       .arg(yil)
                       .arg(firma),
                   true)
            .toInt();
    }
};

TEST_F(NumaralarTesti, IlkNumaraSatiriOlusturur)
{
    TYeniFisNumarasi a = YeniMuhasebeFisNo();
    EXPECT_EQ(a.FisNo, Currency::Tamsayi(1));
    EXPECT_EQ(a.SiraNo, 1);
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(2));
    EXPECT_EQ(SatirSayisi(2019, "F1"), 1);
    EXPECT_EQ(Tek("SELECT SON_FIS_NO FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'", true).toInt(), 2);

    // Another counter of the same row starts at 1 from its NULL column, and other firms and years are separate.
    struct Durum
    {
        const char *Kolon;
        int Yil;
        const char *Firma;
        int Beklenen;
    };
    const QList<Durum> durumlar = {
        {"SON_GIDER_FIS_NO", 2019, "F1", 1}, {"SON_GIDER_FIS_NO", 2019, "F1", 2}, {"SON_FIS_NO", 2019, "F2", 1},
        {"SON_FIS_NO", 2020, "F1", 1},       {"SON_FIS_NO", 2019, "F1", 3},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(YeniNumaraAl(d.Kolon, d.Yil, d.Firma), d.Beklenen) << d.Kolon << d.Yil << d.Firma;
    EXPECT_EQ(SatirSayisi(2019, "F1"), 1);
}

TEST_F(NumaralarTesti, ReferansVeKimlikNumaralari)
{
    EXPECT_EQ(YeniGenelReferansNo(), 1);
    EXPECT_EQ(YeniGenelReferansNo(), 2);
    EXPECT_EQ(YeniOfisReferansNo(), 1);
    EXPECT_EQ(FirmaYeniReferansNo(), 1); // the firm's own REF_NO_GENEL of year 0
    EXPECT_EQ(FirmaYeniReferansNo("F9"), 1);
    EXPECT_EQ(YeniPersonelID(), 1);
    EXPECT_EQ(YeniPersonelID(), 2);
    EXPECT_EQ(YeniPersonelAileBireyID(), 1);
    EXPECT_EQ(SatirSayisi(0, ""), 1);
    EXPECT_EQ(SatirSayisi(0, "F1"), 1);
    // A NULL firm code counts as the firm-independent row.
    Calistir("UPDATE GNL_NUMARALAR SET FIRMA_KODU=NULL WHERE YIL=0 AND FIRMA_KODU=''");
    EXPECT_EQ(YeniGenelReferansNo(), 3);
}

TEST_F(NumaralarTesti, GiderGelirAyriSayarSiraNoKendiTurunden)
{
    Calistir("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_TURU, SIRALI_FIS_NO) VALUES (2019, 'F1', 0, 7)");
    Calistir("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_TURU, SIRALI_FIS_NO) VALUES (2019, 'F1', 1, 40)");
    Calistir("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_TURU, SIRALI_FIS_NO) VALUES (2019, 'F2', 0, 99)");
    Calistir("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, YEVMIYE_NO) VALUES (2019, 'F1', 12)");
    const TYeniFisNumarasi g = YeniGiderFisNo();
    const TYeniFisNumarasi h = YeniGelirFisNo(2019, "F1");
    EXPECT_EQ(g.FisNo, Currency::Tamsayi(1));
    EXPECT_EQ(g.SiraNo, 8);
    EXPECT_EQ(h.FisNo, Currency::Tamsayi(1));
    EXPECT_EQ(h.SiraNo, 41);
    EXPECT_EQ(YeniGiderFisNo().FisNo, Currency::Tamsayi(2));
    EXPECT_EQ(YeniMuhasebeFisNo().SiraNo, 13);

    struct Durum
    {
        const char *Tablo, *Alan;
        int Yil;
        const char *Firma, *Ek;
        int Beklenen;
    };
    const QList<Durum> durumlar = {
        {"PEL_ISL_FIS_LISTESI", "SIRALI_FIS_NO", 2019, "F1", "", 41},
        {"PEL_ISL_FIS_LISTESI", "SIRALI_FIS_NO", 0, "", " AND FIS_TURU=0", 100}, // no WHERE: extra condition left out
        {"PEL_ISL_FIS_LISTESI", "SIRALI_FIS_NO", 0, "F2", "", 100},
        {"PEL_MUH_FIS_LISTESI", "YEVMIYE_NO", 2020, "F1", "", 1},
        {"PEL_MUH_FIS_LISTESI", "YOK_BOYLE", 2019, "F1", "", -1},
        {"PEL_MUH_FIS_LISTESI", "YEVMIYE_NO; DROP TABLE X", 2019, "F1", "", -1},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(EnBuyukDegerAl(d.Tablo, d.Alan, d.Yil, d.Firma, d.Ek), d.Beklenen) << d.Alan << d.Yil << d.Firma;
}

TEST_F(NumaralarTesti, TablodanNumaraEksikSatiraYazmaz)
{
    MesajKaydedici kayit;
    EXPECT_EQ(TablodanYeniNumaraAl("PEL_FIRMA_BILGILERI", "BURO_ENTEGRE_NO", 2019, "F1").value<Currency>(),
              Currency::Tamsayi(1));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI", true).toInt(), 0);

    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2019, 'F1', 41)");
    EXPECT_EQ(TablodanYeniNumaraAl("PEL_FIRMA_BILGILERI", "BURO_ENTEGRE_NO", 2019, "F1").value<Currency>(),
              Currency::Tamsayi(42));
    EXPECT_EQ(Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI", true).value<Currency>(), Currency::Tamsayi(42));
    EXPECT_TRUE(kayit.Mesajlar.isEmpty());
}

TEST_F(NumaralarTesti, AlinanNumaraCagiraninIsiniKaydetmez)
{
    // The caller's half-done work on the shared update transaction.
    TSorgu s(Baglanti(), Baglanti()->DefaultUpdateTransaction());
    s.SetSQL("INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, SON_FIS_NO) VALUES (1999, 'YARIM', 5)");
    s.ExecQuery();
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(1));
    EXPECT_EQ(YeniGenelReferansNo(), 1);
    EXPECT_EQ(SatirSayisi(1999, "YARIM"), 0); // not visible to others: still uncommitted
    EXPECT_EQ(SatirSayisi(2019, "F1"), 1);    // the number itself is durable
    Baglanti()->DefaultUpdateTransaction()->Rollback();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM GNL_NUMARALAR WHERE YIL=1999"), 0);
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(2));
}

TEST_F(NumaralarTesti, KilitliSatirBeklenirSonraBirakilir)
{
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(1));
    auto diger = YeniBaglanti();
    TTransaction t(diger.get(), {"write", "nowait", "rec_version", "read_committed"});
    TSorgu kilit(diger.get(), &t);
    kilit.SetSQL("SELECT SON_FIS_NO FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1' FOR UPDATE WITH LOCK");
    kilit.ExecQuery();
    ASSERT_FALSE(kilit.Eof());

    // Held beyond the bound: -1 and a message, no number taken.
    NumaraAlmaAzamiBekleme = 0;
    {
        MesajKaydedici kayit;
        EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(-1));
        ASSERT_EQ(kayit.Mesajlar.size(), 1);
        EXPECT_TRUE(kayit.Mesajlar.first().Metin.contains("kilitli"));
    }
    // Released during the back-off after the first try met the lock (the back-off runs the event loop, which
    // delivers the release): the take goes through with the next number.
    NumaraAlmaAzamiBekleme = 5000;
    bool birakildi = false;
    QObject baglam; // goes before the transaction, and a release not delivered with it
    QMetaObject::invokeMethod(
        &baglam,
        [&] {
            kilit.Close();
            t.Commit();
            birakildi = true;
        },
        Qt::QueuedConnection);
    MesajKaydedici kayit;
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(2));
    EXPECT_TRUE(birakildi);
    EXPECT_TRUE(kayit.Mesajlar.isEmpty());
}

TEST_F(NumaralarTesti, IkiBaglantiSiraylaAlir)
{
    auto b1 = YeniBaglanti();
    auto b2 = YeniBaglanti();
    QList<int> alinan;
    for (int i = 0; i < 10; ++i) {
        alinan << YeniNumaraAl(b1.get(), "REF_NO_GENEL", 0, "F1");
        alinan << YeniNumaraAl(b2.get(), "REF_NO_GENEL", 0, "F1");
    }
    QList<int> beklenen;
    for (int i = 1; i <= 20; ++i)
        beklenen << i;
    EXPECT_EQ(alinan, beklenen);
}

TEST_F(NumaralarTesti, IkiIsParcacigiYarisirBosluksuzAyriNumaralar)
{
    // Both start on a year without a row: the row must be created once and every number handed out once.
    constexpr int adet = 40;
    ASSERT_GT(Tek("SELECT COUNT(*) FROM DBVERSION").toInt(), 0); // the row that serialises the creators
    auto b1 = YeniBaglanti();
    auto b2 = YeniBaglanti();
    QList<int> s1, s2;
    auto al = [](TVeritabani *vt, QList<int> &sonuc) {
        for (int i = 0; i < adet; ++i)
            sonuc << YeniNumaraAl(vt, "SON_FIS_NO", 2030, "YARIS");
    };
    std::thread t1(al, b1.get(), std::ref(s1));
    std::thread t2(al, b2.get(), std::ref(s2));
    t1.join();
    t2.join();
    QList<int> hepsi = s1 + s2;
    std::sort(hepsi.begin(), hepsi.end());
    QList<int> beklenen;
    for (int i = 1; i <= 2 * adet; ++i)
        beklenen << i;
    EXPECT_EQ(hepsi, beklenen);
    EXPECT_EQ(SatirSayisi(2030, "YARIS"), 1);
}

TEST_F(NumaralarTesti, IslemdekiNumaraKayitBitenceKilitliKalir)
{
    const QStringList yazma{"write", "nowait", "rec_version", "read_committed"};
    auto b1 = YeniBaglanti();
    auto b2 = YeniBaglanti();
    auto basligiYaz = [](TTransaction &t, const TYeniFisNumarasi &n) {
        TSorgu s(t.Veritabani(), &t);
        s.SetSQL("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO) VALUES (2019, 'F1', :F, :S)");
        s.ParamByName("F").SetValue(QVariant::fromValue(n.FisNo));
        s.ParamByName("S").SetValue(n.SiraNo);
        s.ExecQuery();
    };

    // The first workstation is saving: the second one cannot take a number until that save ends.
    TTransaction t1(b1.get(), yazma);
    const TYeniFisNumarasi n1 = IslemdeFisNumarasiAl(t1, TFisNumarasiTuru::Muhasebe, 2019, "F1");
    EXPECT_EQ(n1.FisNo, Currency::Tamsayi(1));
    EXPECT_EQ(n1.SiraNo, 1);
    basligiYaz(t1, n1);
    {
        SCOPED_TRACE("another workstation's save");
        TutulanSatirNumaraVermez(b2.get());
    }
    t1.Commit();

    // After it, the journal number follows the one just written.
    TTransaction t2(b2.get(), yazma);
    const TYeniFisNumarasi n2 = IslemdeFisNumarasiAl(t2, TFisNumarasiTuru::Muhasebe, 2019, "F1");
    EXPECT_EQ(n2.FisNo, Currency::Tamsayi(2));
    EXPECT_EQ(n2.SiraNo, 2);
    t2.Rollback();
    // A save rolled back leaves no gap.
    TTransaction t3(b1.get(), yazma);
    EXPECT_EQ(IslemdeFisNumarasiAl(t3, TFisNumarasiTuru::Muhasebe, 2019, "F1").FisNo, Currency::Tamsayi(2));
    t3.Rollback();
    // The single-entry sides count their own journal numbers; another firm is not held up.
    Calistir("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_TURU, FIS_NO, SIRALI_FIS_NO) VALUES "
             "(2019, 'F1', 1, 1, 7)");
    TTransaction t4(b2.get(), yazma);
    EXPECT_EQ(IslemdeFisNumarasiAl(t4, TFisNumarasiTuru::Gelir, 2019, "F1").SiraNo, 8);
    t4.Rollback();
    TTransaction t5(b2.get(), yazma);
    EXPECT_EQ(IslemdeFisNumarasiAl(t5, TFisNumarasiTuru::Gider, 2019, "F1").SiraNo, 1);
    t5.Rollback();
    TTransaction t6(b2.get(), yazma);
    EXPECT_EQ(IslemdeFisNumarasiAl(t6, TFisNumarasiTuru::Muhasebe, 2019, "F2").SiraNo, 1);
    t6.Rollback();
}

// A save that replaces a module's earlier voucher draws only where the book (and side) holds none under the
// integration number and special code; a refused draw takes nothing and holds no lock.
TEST_F(NumaralarTesti, IslemdekiNumaraEntegreNumarasiBosIkenAlinir)
{
    const QStringList yazma{"write", "nowait", "rec_version", "read_committed"};
    ASSERT_EQ(YeniMuhasebeFisNo(2019, "F1").FisNo, Currency::Tamsayi(1));
    ASSERT_EQ(YeniGelirFisNo(2019, "F1").FisNo, Currency::Tamsayi(1));
    Calistir("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, ENTEGRE_KODU, OZEL_FIS_KODU) "
             "VALUES (2019, 'F1', 1, 1, 5, 1)");
    Calistir("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_TURU, FIS_NO, SIRALI_FIS_NO, ENTEGRE_KODU) "
             "VALUES (2019, 'F1', 1, 1, 1, 7)");
    struct TDurum
    {
        const char *ad;
        TFisNumarasiTuru tur;
        const char *firma;
        int ent, ozel;
        int fisNo; // 0: not drawn
    };
    const TDurum durumlar[] = {
        {"ledger voucher under the number", TFisNumarasiTuru::Muhasebe, "F1", 5, 1, 0},
        {"another special code", TFisNumarasiTuru::Muhasebe, "F1", 5, 0, 2},
        {"another number", TFisNumarasiTuru::Muhasebe, "F1", 6, 1, 2},
        {"income voucher, no special code read as 0", TFisNumarasiTuru::Gelir, "F1", 7, 0, 0},
        {"the other side of the book", TFisNumarasiTuru::Gider, "F1", 7, 0, 1},
        {"no counter row yet: the long way", TFisNumarasiTuru::Muhasebe, "F3", 5, 1, 0},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TTransaction t(Baglanti(), yazma);
        const TBosEntegre bos{Currency::Tamsayi(d.ent), qint16(d.ozel)};
        const TYeniFisNumarasi n = IslemdeFisNumarasiAl(t, d.tur, 2019, d.firma, nullptr, &bos);
        EXPECT_EQ(n.FisNo, Currency::Tamsayi(d.fisNo));
        if (d.fisNo == 0) {
            // nothing locked: another workstation draws meanwhile
            auto b2 = YeniBaglanti();
            TTransaction t2(b2.get(), yazma);
            EXPECT_GT(IslemdeFisNumarasiAl(t2, d.tur, 2019, d.firma).FisNo, Currency());
            t2.Rollback();
        }
        t.Rollback();
    }
    // the refused draws took nothing
    EXPECT_EQ(Tek("SELECT SON_FIS_NO FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'", true).toInt(), 1);
    EXPECT_EQ(Tek("SELECT SON_GELIR_FIS_NO FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'", true).toInt(), 1);
}

// The take inside a save meets a counter row another workstation holds, however it holds it: while held no
// number (the caller is told to roll back and try again), the counter untouched; after the holder ends, the number
// after the last one committed, never one the holder has taken.
TEST_F(NumaralarTesti, IslemdekiNumaraBaskasininTuttuguSatiriBekler)
{
    const QStringList yazma{"write", "nowait", "rec_version", "read_committed"};
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(1));
    const char *satir = " FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'";
    const QString kilitle = QString("SELECT SON_FIS_NO") + satir + " FOR UPDATE WITH LOCK";
    const QString arttir = QString("UPDATE GNL_NUMARALAR SET SON_FIS_NO=SON_FIS_NO+1 WHERE YIL=2019 AND "
                                   "FIRMA_KODU='F1'");
    struct Durum
    {
        const char *Ad;
        QString Sql;
        bool Onayla;
        int Sonraki;
    };
    const Durum durumlar[] = {
        {"a short take's row lock, let go", kilitle, false, 2},
        {"a raise, committed", arttir, true, 3},
        {"a raise, rolled back", arttir, false, 3},
    };
    auto diger = YeniBaglanti();
    auto biz = YeniBaglanti();
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TTransaction tutan(diger.get(), yazma);
        TSorgu s(diger.get(), &tutan);
        s.SetSQL(d.Sql);
        s.ExecQuery();
        const int tutulan = Tek(QString("SELECT SON_FIS_NO") + satir, true).toInt();
        TutulanSatirNumaraVermez(biz.get());
        EXPECT_EQ(Tek(QString("SELECT SON_FIS_NO") + satir, true).toInt(), tutulan);
        s.Close();
        if (d.Onayla)
            tutan.Commit();
        else
            tutan.Rollback();
        TTransaction t(biz.get(), yazma);
        EXPECT_EQ(IslemdeFisNumarasiAl(t, TFisNumarasiTuru::Muhasebe, 2019, "F1").FisNo, Currency::Tamsayi(d.Sonraki));
        t.Rollback();
    }

    // The other way round: a short take meets the row a save holds and gives up at its bound with a message; after
    // the save it takes the number after the save's.
    TTransaction kayit(diger.get(), yazma);
    EXPECT_EQ(IslemdeFisNumarasiAl(kayit, TFisNumarasiTuru::Muhasebe, 2019, "F1").FisNo, Currency::Tamsayi(3));
    NumaraAlmaAzamiBekleme = 0;
    {
        MesajKaydedici mesajlar;
        EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(-1));
        EXPECT_EQ(mesajlar.Mesajlar.size(), 1);
    }
    kayit.Commit();
    EXPECT_EQ(YeniMuhasebeFisNo().FisNo, Currency::Tamsayi(4));
}

TEST_F(NumaralarTesti, DegisiklikSayaclari)
{
    EXPECT_FALSE(DegisiklikVarMi(0)); // no row
    DegisiklikSayaciArtir(0);
    EXPECT_EQ(Tek("SELECT DEGISIKLIK_HESAP_PLN FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'", true), 1);
    EXPECT_TRUE(DegisiklikVarMi(0));
    EXPECT_FALSE(DegisiklikVarMi(0)); // at most once without a change
    EXPECT_EQ(Firma.ArtanKontrolNumaralari.MuhasebeHesapPlani, 1);
    DegisiklikSayaciArtir(0);
    EXPECT_TRUE(DegisiklikVarMi(0));
    EXPECT_FALSE(DegisiklikVarMi(1)); // another kind: its column is still NULL, as remembered (0)

    // A firm code without a year means year 0.
    DegisiklikSayaciArtir(4, "F7");
    EXPECT_EQ(Tek("SELECT DEGISIKLIK_HESAP_PLN_ISL FROM GNL_NUMARALAR WHERE YIL=0 AND FIRMA_KODU='F7'", true), 1);

    // Near the top the counter wraps to 1.
    Calistir("UPDATE GNL_NUMARALAR SET DEGISIKLIK_PEL_CARILER=2147483642 WHERE YIL=2019 AND FIRMA_KODU='F1'");
    DegisiklikSayaciArtir(1);
    EXPECT_EQ(Tek("SELECT DEGISIKLIK_PEL_CARILER FROM GNL_NUMARALAR WHERE YIL=2019 AND FIRMA_KODU='F1'", true), 1);

    // Kind 5, the agenda, lives in the first row of year 0 whatever its firm: raised and read there.
    DegisiklikSayaciArtir(5);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM GNL_NUMARALAR WHERE DEGISIKLIK_AJANDA IS NOT NULL", true), 1);
    EXPECT_TRUE(DegisiklikVarMi(5));
    EXPECT_FALSE(DegisiklikVarMi(5));
    Calistir("UPDATE GNL_NUMARALAR SET DEGISIKLIK_AJANDA=4 WHERE YIL=0");
    EXPECT_TRUE(DegisiklikVarMi(5));
    EXPECT_FALSE(DegisiklikVarMi(5));
    DegisiklikSayaciArtir(6);
    EXPECT_FALSE(DegisiklikVarMi(6));
}

} // namespace
