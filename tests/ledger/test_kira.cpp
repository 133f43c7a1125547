// The rent posting on the real schema: a month of rent into the general ledger and into the single-entry book,
// the accounts the wizards open for the landlord, re-posting under the same number, missing definitions and the
// posted mark of the rent rows.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "ledger/KiraEntegrasyonu.h"
#include "tests/support/TestVeritabani.h"

#include <stdexcept>

namespace {

Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

const QString kVergiNo = QStringLiteral("12345678901");
const QString kMalSahibi = QStringLiteral("Ahmet Yılmaz");

class KiraTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // the working year is not the rent's: the voucher and its accounts belong to the year of the row's date
        FirmaSec("F1", 2023);
        for (const char *kod : {"770", "336", "360", "360.01"})
            Hesap("F1", 2024, kod, kod == QStringLiteral("360.01"));
        Hesap("F1", 2023, "770", false);
        Tanim("F1", "MERKEZ", "770.@TC", "336.@TC", "360.01");
        Tanim("F1", "S1", "770.@TC", "336.@TC", "360.01");

        // a single-entry firm whose record names an accountant firm with a chart of its own
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, MUHASEBECI_FIRMA_KODU) VALUES (2024, 'F3', 'M1')");
        for (const char *firma : {"F3", "M1"})
            Calistir(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, "
                                    "HESAP_TURU, KDV) VALUES (2024, '%1', 'KİRA', 'KİRA GİDERLERİ', %2, 18)")
                         .arg(firma)
                         .arg(int(ihgGider)));
        Tanim("F3", "MERKEZ", "KİRA @TC", "", "");
    }

    void Hesap(const QString &firma, int yil, const QString &kod, bool muavin)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                                "VALUES ('%1', %2, '%3', 'HESAP %3', %4)")
                     .arg(firma)
                     .arg(yil)
                     .arg(kod)
                     .arg(muavin ? 1 : 0));
    }
    void Tanim(const QString &firma, const QString &sube, const QString &brut, const QString &net,
               const QString &stopaj)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, "
                                "HESAP_KODU_BRUT, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ) VALUES "
                                "(2024, '%1', 1514, '%2', '%3', '%4', '%5', 20)")
                     .arg(firma, sube, brut, net, stopaj));
    }
    // A monthly rent row as the rent screen writes it.
    void KiraSatiri(const QString &firma, int yil, const QString &tarih, qint64 entegreNo)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, BRUT, STOPAJ, "
                                "NET, ENTEGRE_KODU, SUBE_KODU, OZEL_KESINTI_1) VALUES (%1, '%2', '%3', 1514, "
                                "'KONTRAT', 1000, 200, 800, %4, 'MERKEZ', 0)")
                     .arg(yil)
                     .arg(firma, tarih)
                     .arg(entegreNo));
    }

    // A row of the ledger, gross 1000, net 800, withholding 200 unless told.
    bool Muhasebe(QString &hata, qint64 entegreNo, const QDate &tarih = QDate(2024, 3, 1), const QString &sube = {},
                  const QString &subeAdi = {}, qint64 brut = 1000, qint64 net = 800, qint64 stopaj = 200,
                  const QString &firma = QStringLiteral("F1"), bool goster = false)
    {
        return KiraFisiniKaydet(firma, sube, subeAdi, hata, goster, true, QStringLiteral("Kadıköy"), kMalSahibi,
                                kVergiNo, TL(stopaj), TL(net), TL(brut), TL(entegreNo), tarih);
    }

    int Say(const QString &tablo, const QString &kosul = QStringLiteral("1=1"))
    {
        return Tek(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), true).toInt();
    }
    QList<QVector<QVariant>> Hepsi(const QString &tablo)
    {
        return Satirlar(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(tablo), true);
    }
};

TEST_F(KiraTesti, MuhasebeDefterineBrutNetVeStopajSatirlariylaYazilir)
{
    MesajKaydedici mesajlar;
    QString hata = QStringLiteral("önceki rapor");
    ASSERT_TRUE(Muhasebe(hata, 20240000000005)) << hata.toStdString();
    EXPECT_TRUE(hata.isEmpty());

    const auto baslik = Satirlar("SELECT YIL, FIRMA_KODU, TARIH, ENTEGRE_KODU, ACIKLAMA, FIS_TURU, BELGE_TIPI, "
                                 "BELGE_NO, VERGI_TC_NO, BELGE_TARIHI, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI",
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].toInt(), 2024);
    EXPECT_EQ(baslik[0][1].toString(), "F1");
    EXPECT_EQ(baslik[0][2].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(baslik[0][3].value<Currency>(), TL(20240000000005));
    EXPECT_EQ(baslik[0][4].toString(), QStringLiteral("Mart Ayı Merkez Kirası"));
    EXPECT_EQ(baslik[0][5].toInt(), 0); // mahsup
    EXPECT_EQ(baslik[0][6].toInt(), int(btKiraKontrati));
    EXPECT_EQ(baslik[0][7].toString(), "KONTRAT");
    EXPECT_EQ(baslik[0][8].toString(), kVergiNo);
    EXPECT_EQ(baslik[0][9].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(baslik[0][10].value<Currency>(), TL(1000));

    const auto satirlar = Satirlar("SELECT HESAP_KODU, BORC, ALACAK, ACIKLAMA, VERGI_TC_NO, BELGE_NO, BELGE_TARIHI, "
                                   "YIL FROM PEL_MUH_FIS ORDER BY HESAP_KODU",
                                   true);
    ASSERT_EQ(satirlar.size(), 3);
    const struct
    {
        const char *hesap;
        qint64 borc, alacak;
    } beklenen[] = {{"336.12345678901", 0, 800}, {"360.01", 0, 200}, {"770.12345678901", 1000, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(beklenen[i].hesap);
        EXPECT_EQ(satirlar[i][0].toString(), QString::fromUtf8(beklenen[i].hesap));
        EXPECT_EQ(satirlar[i][1].value<Currency>(), TL(beklenen[i].borc));
        EXPECT_EQ(satirlar[i][2].value<Currency>(), TL(beklenen[i].alacak));
        EXPECT_EQ(satirlar[i][3].toString(), QStringLiteral("Mart Ayı Merkez Kirası - Ahmet Yılmaz"));
        EXPECT_EQ(satirlar[i][4].toString(), kVergiNo);
        EXPECT_EQ(satirlar[i][5].toString(), "KONTRAT");
        EXPECT_EQ(satirlar[i][6].toDate(), QDate(2024, 3, 1));
        EXPECT_EQ(satirlar[i][7].toInt(), 2024);
    }

    // the landlord's sub-accounts were opened in the firm's chart of the rent's year, titled for him
    const auto hesaplar = Satirlar("SELECT TRIM(HESAP_KODU), HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE "
                                   "FIRMA_KODU='F1' AND YIL=2024 AND HESAP_KODU CONTAINING '12345678901' "
                                   "ORDER BY HESAP_KODU",
                                   true);
    ASSERT_EQ(hesaplar.size(), 2);
    EXPECT_EQ(hesaplar[0][0].toString(), "336.12345678901");
    EXPECT_EQ(hesaplar[1][0].toString(), "770.12345678901");
    EXPECT_EQ(hesaplar[1][1].toString(), QStringLiteral("Kira Gideri"));
    EXPECT_EQ(Say("PEL_MUH_HESAP_PLANI", "YIL=2023 AND HESAP_KODU CONTAINING '12345678901'"), 0);

    // the landlord became a current account of the firm and year
    const auto cari = Satirlar("SELECT FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI, VERGI_DAIRESI FROM PEL_CARILER", true);
    ASSERT_EQ(cari.size(), 1);
    EXPECT_EQ(cari[0][0].toString(), "F1");
    EXPECT_EQ(cari[0][1].toInt(), 2024);
    EXPECT_EQ(cari[0][2].toString(), kVergiNo);
    EXPECT_EQ(cari[0][3].toString(), kMalSahibi);
    EXPECT_EQ(cari[0][4].toString(), QStringLiteral("Kadıköy"));
    EXPECT_TRUE(mesajlar.Mesajlar.isEmpty()) << mesajlar.Metinler().join('\n').toStdString();
}

TEST_F(KiraTesti, AyniNumarayaYenidenKayitTekFisVeTekCariBirakir)
{
    QString hata;
    ASSERT_TRUE(Muhasebe(hata, 20240000000007)) << hata.toStdString();
    ASSERT_TRUE(Muhasebe(hata, 20240000000008, QDate(2024, 4, 1))) << hata.toStdString();
    // the row changed on the rent screen and posted again
    ASSERT_TRUE(Muhasebe(hata, 20240000000007, QDate(2024, 3, 1), {}, {}, 1500, 1200, 300)) << hata.toStdString();

    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "ENTEGRE_KODU=20240000000007"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 6);
    EXPECT_EQ(Tek("SELECT SUM(BORC) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=20240000000007", true).value<Currency>(),
              TL(1500));
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=20240000000007 AND HESAP_KODU='360.01'", true)
                  .value<Currency>(),
              TL(300));
    EXPECT_EQ(Say("PEL_CARILER"), 1);
    EXPECT_EQ(Say("PEL_MUH_HESAP_PLANI", "HESAP_KODU CONTAINING '12345678901'"), 2);
}

TEST_F(KiraTesti, AciklamaAyVeSubeAdiylaBasHarfleriBuyuk)
{
    const struct
    {
        QDate tarih;
        const char *sube, *subeAdi, *aciklama;
    } durumlar[] = {
        {QDate(2024, 1, 31), "", "", "Ocak Ayı Merkez Kirası"},
        {QDate(2024, 8, 1), "S1", "", "Ağustos Ayı S1 Kirası"},
        {QDate(2024, 12, 15), "S1", "İSTANBUL ŞUBESİ", "Aralık Ayı İstanbul Şubesi Kirası"},
        {QDate(2024, 2, 29), " ", "ışıklar", "Şubat Ayı Işıklar Kirası"},
    };
    qint64 no = 20240000000100;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.aciklama);
        QString hata;
        ASSERT_TRUE(Muhasebe(hata, ++no, d.tarih, QString::fromUtf8(d.sube), QString::fromUtf8(d.subeAdi)))
            << hata.toStdString();
        EXPECT_EQ(Tek(QStringLiteral("SELECT ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=%1").arg(no), true)
                      .toString(),
                  QString::fromUtf8(d.aciklama));
    }
}

TEST_F(KiraTesti, IsletmeDefterineTekGiderSatiriStopajiylaYazilir)
{
    QString hata;
    ASSERT_TRUE(KiraFisiniKaydet("F3", "", "", hata, false, false, QStringLiteral("Kadıköy"), kMalSahibi, kVergiNo,
                                 TL(200), TL(800), TL(1000), TL(20240000000009), QDate(2024, 5, 10)))
        << hata.toStdString();

    const auto baslik = Satirlar(
        "SELECT YIL, FIRMA_KODU, TARIH, FIS_TURU, TUTAR, STOPAJ, ENTEGRE_KODU, FIS_ACIKLAMASI FROM PEL_ISL_FIS_LISTESI",
        true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][0].toInt(), 2024);
    EXPECT_EQ(baslik[0][1].toString(), "F3");
    EXPECT_EQ(baslik[0][2].toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(baslik[0][3].toInt(), 0); // expense side
    EXPECT_EQ(baslik[0][4].value<Currency>(), TL(1000));
    EXPECT_EQ(baslik[0][5].value<Currency>(), TL(200));
    EXPECT_EQ(baslik[0][6].value<Currency>(), TL(20240000000009));
    EXPECT_EQ(baslik[0][7].toString(), QStringLiteral("Mayıs Ayı Merkez Kirası"));

    const auto satirlar = Satirlar("SELECT HESAP_KODU, TUTAR, KDV, STOPAJ, EVRAK_NO, VERGI_TC_NO, BELGE_TARIHI, "
                                   "BELGE_TURU, ACIKLAMA, FIS_TURU FROM PEL_ISL_FIS",
                                   true);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][0].toString(), QStringLiteral("KİRA 12345678901"));
    EXPECT_EQ(satirlar[0][1].value<Currency>(), TL(1000));
    EXPECT_EQ(satirlar[0][2].value<Currency>(), Currency());
    EXPECT_EQ(satirlar[0][3].value<Currency>(), TL(200));
    EXPECT_EQ(satirlar[0][4].toString(), "KONTRAT");
    EXPECT_EQ(satirlar[0][5].toString(), kVergiNo);
    EXPECT_EQ(satirlar[0][6].toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(satirlar[0][7].toInt(), int(btKiraKontrati));
    EXPECT_EQ(satirlar[0][8].toString(), QStringLiteral("Mayıs Ayı Merkez Kirası"));
    EXPECT_EQ(satirlar[0][9].toInt(), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 0);

    // the expense account is the posting firm's own, not the accountant firm's
    const auto hesap = Satirlar("SELECT FIRMA_KODU, HESAP_ADI, HESAP_TURU, KDV FROM PEL_ISL_HESAP_PLANI WHERE "
                                "HESAP_KODU='KİRA 12345678901'",
                                true);
    ASSERT_EQ(hesap.size(), 1);
    EXPECT_EQ(hesap[0][0].toString(), "F3");
    EXPECT_EQ(hesap[0][1].toString(), QStringLiteral("Ahmet Yılmaz Kira Gideri"));
    EXPECT_EQ(hesap[0][2].toInt(), int(ihgGider));
    EXPECT_DOUBLE_EQ(hesap[0][3].toDouble(), 18);
    EXPECT_EQ(Say("PEL_CARILER", "FIRMA_KODU='F3' AND VERGI_TC_NO='12345678901'"), 1);
}

TEST_F(KiraTesti, EksikTanimlarAnlasilirHataVerirVeHicbirSeyYazmaz)
{
    // the withholding account may stay empty while there is no withholding
    Tanim("F1", "S2", "770.@TC", "336.@TC", "");
    Tanim("F1", "S3", "", "336.@TC", "360.01");
    Tanim("F1", "S4", "770.@TC", "", "360.01");
    KiraSatiri("F1", 2024, "2024-03-01", 20240000000011);
    const QStringList tablolar = {"PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "PEL_MUH_HESAP_PLANI", "PEL_CARILER",
                                  "PEL_MUHTASAR"};
    QList<QList<QVector<QVariant>>> once;
    for (const auto &t : tablolar)
        once << Hepsi(t);

    const struct
    {
        const char *ad, *sube;
        qint64 stopaj;
        const char *eksik; // the line of the report that names the missing account
    } durumlar[] = {
        {"şubenin tanımı yok", "S9", 200, "kira gideri (brüt) hesap kodu tanımlanmamış."},
        {"stopaj hesabı yok", "S2", 200, "stopaj hesap kodu tanımlanmamış."},
        {"brüt hesabı yok", "S3", 200, "kira gideri (brüt) hesap kodu tanımlanmamış."},
        {"net hesabı yok", "S4", 200, "net kira hesap kodu tanımlanmamış."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        MesajKaydedici mesajlar;
        QString hata = QStringLiteral("önceki rapor");
        EXPECT_FALSE(KiraFisiniKaydet("F1", QString::fromUtf8(d.sube), "", hata, true, true, "Kadıköy", kMalSahibi,
                                      kVergiNo, TL(d.stopaj), TL(1000 - d.stopaj), TL(1000), TL(20240000000011),
                                      QDate(2024, 3, 1)));
        const QStringList rapor = hata.split('\n');
        EXPECT_EQ(rapor.value(0), QStringLiteral("-> Kira Entegrasyon Tanımları Eksik")) << hata.toStdString();
        EXPECT_EQ(rapor.value(1), QStringLiteral("%1 şubesinin 2024 yılı kira tanımlarında:").arg(d.sube));
        EXPECT_TRUE(rapor.contains(QString::fromUtf8(d.eksik))) << hata.toStdString();
        ASSERT_EQ(mesajlar.Mesajlar.size(), 1);
        EXPECT_EQ(mesajlar.Mesajlar.first().Ayrinti, rapor);
    }
    for (int i = 0; i < tablolar.size(); ++i)
        EXPECT_EQ(Hepsi(tablolar[i]), once[i]) << tablolar[i].toStdString();

    QString hata;
    ASSERT_TRUE(KiraFisiniKaydet("F1", "S2", "", hata, false, true, "Kadıköy", kMalSahibi, kVergiNo, Currency(),
                                 TL(1000), TL(1000), TL(20240000000012), QDate(2024, 3, 1)))
        << hata.toStdString();
    EXPECT_EQ(Say("PEL_MUH_FIS", "ENTEGRE_KODU=20240000000012"), 2);
}

TEST_F(KiraTesti, YalnizBasariliKayitFirmaYilVeNumaraninSatirlariniIsaretler)
{
    const qint64 no = 20240000000021;
    KiraSatiri("F1", 2024, "2024-03-01", no);
    KiraSatiri("F1", 2024, "2024-03-01", no); // a duplicate of the same month
    KiraSatiri("F1", 2023, "2024-03-01", no);
    KiraSatiri("F2", 2024, "2024-03-01", no);
    KiraSatiri("F1", 2024, "2024-04-01", no + 1);
    const QString isaretliler =
        QStringLiteral("SELECT FIRMA_KODU, YIL, ENTEGRE_KODU FROM PEL_MUHTASAR WHERE OZEL_KESINTI_1=1 ORDER BY ID");

    struct Hatali
    {
        const char *ad;
        QDate tarih;
        qint64 no, brut, net, stopaj;
        const char *hata;
    };
    const Hatali hatalilar[] = {
        {"denk olmayan fiş", QDate(2024, 3, 1), no, 1000, 700, 200, "-> Fiş Toplamı Hatalı"},
        {"negatif net", QDate(2024, 3, 1), no, 100, -100, 200, "-> Negatif Değer İçeriyor"},
        {"tarihsiz kayıt", QDate(), no, 1000, 800, 200, "-> Kira kaydının tarihi yok."},
        {"numarasız kayıt", QDate(2024, 3, 1), 0, 1000, 800, 200, "-> Kira kaydının entegrasyon numarası yok."},
    };
    for (const auto &d : hatalilar) {
        SCOPED_TRACE(d.ad);
        MesajKaydedici mesajlar;
        QString hata;
        EXPECT_FALSE(Muhasebe(hata, d.no, d.tarih, {}, {}, d.brut, d.net, d.stopaj, "F1", true));
        EXPECT_TRUE(hata.split('\n').contains(QString::fromUtf8(d.hata))) << hata.toStdString();
        EXPECT_EQ(mesajlar.Mesajlar.size(), 1); // shown once, by whoever found the fault
    }
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    EXPECT_TRUE(Satirlar(isaretliler, true).isEmpty());

    QString hata;
    ASSERT_TRUE(Muhasebe(hata, no)) << hata.toStdString();
    const auto isaretli = Satirlar(isaretliler, true);
    ASSERT_EQ(isaretli.size(), 2);
    for (const auto &s : isaretli) {
        EXPECT_EQ(s[0].toString(), "F1");
        EXPECT_EQ(s[1].toInt(), 2024);
        EXPECT_EQ(s[2].value<Currency>(), TL(no));
    }
}

TEST_F(KiraTesti, IsaretlenemeyenKayitFisiBirakirAmaBasarisizSayilir)
{
    KiraSatiri("F1", 2024, "2024-03-01", 20240000000041);
    Calistir("ALTER TABLE PEL_MUHTASAR ADD CONSTRAINT CK_TEST_ISARET CHECK (OZEL_KESINTI_1 IS DISTINCT FROM 1)");
    QString hata;
    EXPECT_FALSE(Muhasebe(hata, 20240000000041));
    EXPECT_EQ(hata.split('\n').value(0),
              QStringLiteral("-> Fiş kaydedildi, kira kaydı entegre edildi olarak işaretlenemedi."));
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "ENTEGRE_KODU=20240000000041"), 1);
    EXPECT_EQ(Say("PEL_MUHTASAR", "OZEL_KESINTI_1=0"), 1);
}

TEST_F(KiraTesti, AraclarCephesiBaglanmisKancayaAynenIletir)
{
    FirmaServisleri().KiraFisiniKaydetKancasi = nullptr;
    QString hata;
    EXPECT_THROW(KiraEntegrasyonuYap("F1", "", "", hata, false, true, "", kMalSahibi, kVergiNo, TL(200), TL(800),
                                     TL(1000), TL(20240000000031), QDate(2024, 3, 1)),
                 std::logic_error);
    EXPECT_EQ(Say("PEL_MUH_FIS"), 0);

    FirmaServisleri().KiraFisiniKaydetKancasi = KiraFisiniKaydet;
    const bool sonuc = KiraEntegrasyonuYap("F1", "", "", hata, false, true, "", kMalSahibi, kVergiNo, TL(200), TL(800),
                                           TL(1000), TL(20240000000031), QDate(2024, 3, 1));
    FirmaServisleri().KiraFisiniKaydetKancasi = nullptr;
    ASSERT_TRUE(sonuc) << hata.toStdString();
    // withholding, net and gross reach their own lines
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE HESAP_KODU='360.01'", true).value<Currency>(), TL(200));
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE HESAP_KODU='336.12345678901'", true).value<Currency>(),
              TL(800));
    EXPECT_EQ(Tek("SELECT BORC FROM PEL_MUH_FIS WHERE HESAP_KODU='770.12345678901'", true).value<Currency>(), TL(1000));
}

} // namespace
