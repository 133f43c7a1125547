// The tasks on a real DATA.FDB: the agenda row a save keeps or removes, the quick list's waiting rule, movements of
// tasks past 16 bits, and a delete that takes everything of the task with it.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "office/isler/Ajanda.h"
#include "office/isler/Gorevler.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Gorevler : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (GOREV_TURU, SIRA, VARSAYILAN_KONU_BASLIGI) VALUES "
                 u"('Beyanname', 0, 'KDV beyannamesi')"_s);
        tur = Tek(u"SELECT MAX(ID) FROM PEL_OFS_GOREV_TURLERI"_s).toInt();
    }

    TCalismaBaglami baglam()
    {
        TCalismaBaglami b;
        b.KullaniciKodu = u"ali"_s;
        b.KullaniciID = 7;
        b.Veritabani = Baglanti();
        return b;
    }

    TGorev gorev()
    {
        TGorev g;
        g.GorevTuruID = tur;
        g.Konu = u"Mart KDV"_s;
        g.Aciklama = u"Faturalar gelecek"_s;
        g.TalepEden = u"F1"_s;
        g.TahminiBaslangic = QDateTime(QDate(2026, 4, 20), QTime(10, 0));
        g.TahminiSure = 3;
        return g;
    }

    QList<QVector<QVariant>> ajanda(qint32 id)
    {
        return Satirlar(u"SELECT KULLANICI_GRUBU, SECENEKLER, HATIRLATMA_DAKIKASI, BASLANGIC, BITIS, "
                        u"HATIRLATMA_TARIHI, KONU, MESAJ FROM GNL_AJANDA WHERE REF_NO = %1"_s.arg(id),
                        true);
    }

    int tur = 0;
};

TEST_F(Gorevler, TheReminderRowFollowsTheCalendarThePlannedStartAndTheTick)
{
    TGorevler g(baglam());
    TGorev t = gorev();
    ASSERT_EQ(g.Kaydet(t, {kKisiselTakvim, true, 30}), QString());
    ASSERT_GT(t.ID, 0);
    const QDateTime bas = t.TahminiBaslangic;
    EXPECT_EQ(ajanda(t.ID), (QList<QVector<QVariant>>{{kKisiselTakvim, 6, 30, bas, bas.addSecs(3 * 3600),
                                                       bas.addSecs(-30 * 60), u"Mart KDV"_s,
                                                       u"Faturalar gelecek"_s}}));
    const TGorevHatirlatmasi h = g.Hatirlatmasi(t.ID);
    EXPECT_EQ(h.Takvim, kKisiselTakvim);
    EXPECT_TRUE(h.Hatirlat);
    EXPECT_EQ(h.Dakika, 30);

    // unticked: the row stays, lead -1, reminder at the start; "Belirsiz": the end is the start
    t.TahminiSure = 0;
    ASSERT_EQ(g.Kaydet(t, {u"Muhasebe"_s, false, 30}), QString());
    EXPECT_EQ(ajanda(t.ID), (QList<QVector<QVariant>>{{u"Muhasebe"_s, 2, -1, bas, bas, bas, u"Mart KDV"_s,
                                                       u"Faturalar gelecek"_s}}));
    EXPECT_FALSE(g.Hatirlatmasi(t.ID).Hatirlat);

    // no calendar, or no planned start: no row, even after one was there
    ASSERT_EQ(g.Kaydet(t, {kAjandadaGorunmesin, true, 10}), QString());
    EXPECT_TRUE(ajanda(t.ID).isEmpty());
    ASSERT_EQ(g.Kaydet(t, {kKisiselTakvim, true, 10}), QString());
    EXPECT_EQ(ajanda(t.ID).size(), 1);
    t.TahminiBaslangic = QDateTime();
    ASSERT_EQ(g.Kaydet(t, {kKisiselTakvim, true, 10}), QString());
    EXPECT_TRUE(ajanda(t.ID).isEmpty());
    EXPECT_EQ(g.Hatirlatmasi(t.ID).Takvim, QString());
}

TEST_F(Gorevler, ATaskWithoutATypeIsRefusedAndWritesNothing)
{
    TGorevler g(baglam());
    TGorev t = gorev();
    t.GorevTuruID = 0;
    EXPECT_FALSE(g.Kaydet(t, {kKisiselTakvim, true, 0}).isEmpty());
    EXPECT_EQ(t.ID, 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_OFS_GOREVLER"_s, true).toInt(), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_AJANDA"_s, true).toInt(), 0);
}

TEST_F(Gorevler, ANewTaskCarriesItsCreatorAndATypedSubjectSurvivesATypeChange)
{
    TGorevler g(baglam());
    TGorev t = gorev();
    ASSERT_EQ(g.Kaydet(t, {}), QString());
    const std::optional<TGorev> okunan = g.Oku(t.ID);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->OlusturmaKullanici, 7);
    EXPECT_TRUE(okunan->OlusturmaZaman.isValid());
    EXPECT_FALSE(okunan->Guid.isNull());
    const auto v = g.TurVarsayilanlari(tur);
    ASSERT_TRUE(v);
    EXPECT_EQ(TurDegisinceKonu(u"Elle yazılan"_s, v->second), u"Elle yazılan"_s);
    EXPECT_EQ(TurDegisinceKonu(u"  "_s, v->second), u"KDV beyannamesi"_s);
    EXPECT_FALSE(g.TurVarsayilanlari(tur + 100));
}

TEST_F(Gorevler, TheQuickListCountsTheEmptyDateOfOlderRowsAsWaiting)
{
    TGorevler g(baglam());
    const qint32 bos = g.HizliEkle(u"F1"_s, QString(), QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    const qint32 eski = g.HizliEkle(u"F1"_s, u"Eski"_s, QDateTime());
    Calistir(u"UPDATE PEL_OFS_GOREVLER SET BITIS_ZAMANI = '1899-12-30' WHERE ID = %1"_s.arg(eski));
    const qint32 biten = g.HizliEkle(u"F1"_s, u"Biten"_s, QDateTime());
    g.BittiYaz(biten, true);
    g.HizliEkle(u"F2"_s, u"Başka firma"_s, QDateTime());
    const auto idler = [](const QList<TGorev> &l) {
        QList<qint32> r;
        for (const TGorev &t : l)
            r << t.ID;
        return r;
    };
    EXPECT_EQ(idler(g.FirmaGorevleri(u"F1"_s, false)), (QList<qint32>{bos, eski}));
    EXPECT_EQ(idler(g.FirmaGorevleri(u"F1"_s, true)), QList<qint32>{biten});
    g.BittiYaz(biten, false);
    EXPECT_EQ(g.FirmaGorevleri(u"F1"_s, false).size(), 3);
    EXPECT_FALSE(GorevBitti(QDateTime(QDate(1899, 12, 30), QTime())));
    EXPECT_TRUE(GorevBitti(QDateTime(QDate(1899, 12, 31), QTime())));
}

TEST_F(Gorevler, ATaskPastSixteenBitsKeepsItsMovementsAndADeleteTakesEverythingOfIt)
{
    Calistir(u"SET GENERATOR PEL_OFS_GOREVLER_ID_AI TO 69999"_s);
    TGorevler g(baglam());
    TGorev t = gorev();
    ASSERT_EQ(g.Kaydet(t, {kKisiselTakvim, false, 0}), QString());
    ASSERT_EQ(t.ID, 70000);
    TGorevHareketi h;
    h.GorevID = t.ID;
    h.Aciklama = u"Arandı"_s;
    h.Zaman = QDateTime(QDate(2026, 4, 21), QTime(11, 0));
    g.HareketKaydet(h);
    ASSERT_EQ(g.Hareketler(t.ID).size(), 1);
    EXPECT_EQ(g.Hareketler(t.ID).first().GorevID, 70000);
    EXPECT_EQ(g.Hareketler(t.ID - 65536).size(), 0);

    TGorev diger = gorev();
    ASSERT_EQ(g.Kaydet(diger, {kKisiselTakvim, false, 0}), QString());
    Calistir(u"INSERT INTO GNL_DOSYALAR (DOSYA_GUID, TIP, DOSYA_ADI) SELECT GOREV_GUID, 0, 'ek' FROM "
             u"PEL_OFS_GOREVLER"_s);
    g.Sil(t.ID);
    EXPECT_FALSE(g.Oku(t.ID));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_OFS_GOREV_HAREKETLERI"_s, true).toInt(), 0);
    EXPECT_TRUE(ajanda(t.ID).isEmpty());
    // the other task keeps its own
    EXPECT_EQ(ajanda(diger.ID).size(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(), 1);
}

} // namespace
