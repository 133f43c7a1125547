// The agenda's storage on a real DATA.FDB: what the editor stores, who sees what, and how a row committed on
// another attachment reaches it, by the database event on a listener of its own and by the change counter.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "database/OlayDinleyicisi.h"
#include "office/isler/AjandaDeposu.h"
#include "tests/support/TestVeritabani.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class AjandaDeposuTesti : public TamVeritabaniTesti
{
protected:
    TCalismaBaglami baglam(const QString &kullanici, TVeritabani *db = nullptr)
    {
        TCalismaBaglami b;
        b.KullaniciKodu = kullanici;
        b.Veritabani = db ? db : Baglanti();
        return b;
    }

    TAjandaEtkinligi yeni(const QString &konu, const QDateTime &bas)
    {
        TAjandaEtkinligi e;
        e.Konu = konu;
        e.Baslangic = bas;
        e.Bitis = bas.addSecs(3600);
        return e;
    }

    const QDateTime pazartesi{QDate(2026, 3, 2), QTime(9, 0)};
};

TEST_F(AjandaDeposuTesti, TheEditorsPersonalCalendarIsStoredEmptyAndGroupsAreSharedWithTheirMembers)
{
    TAjandaDeposu ali(baglam(u"ali"_s), {u"Muhasebe"_s});
    TAjandaEtkinligi kisisel = yeni(u"Diş hekimi"_s, pazartesi);
    EditordenKaydedilecek(kisisel, kKisiselTakvim, u"ali"_s);
    ali.Kaydet(kisisel);
    TAjandaEtkinligi grup = yeni(u"Beyanname günü"_s, pazartesi.addDays(1));
    EditordenKaydedilecek(grup, u"Muhasebe"_s, u"ali"_s);
    ali.Kaydet(grup);
    ASSERT_GT(kisisel.ID, 0);
    EXPECT_EQ(Tek(u"SELECT COALESCE(KULLANICI_GRUBU, '<null>') || '/' || KULLANICI_KODU FROM GNL_AJANDA WHERE ID = %1"_s
                      .arg(kisisel.ID),
                  true)
                  .toString(),
              u"/ali"_s);

    TAjandaDeposu ayse(baglam(u"ayse"_s), {u"MUHASEBE"_s});
    ayse.Yenile();
    const QDateTime hafta(QDate(2026, 3, 2), QTime()), sonraki = hafta.addDays(7);
    QStringList gorulen;
    for (const TAjandaOlayi &o : ayse.Aralik(hafta, sonraki))
        gorulen << o.Etkinlik->Konu;
    EXPECT_EQ(gorulen, QStringList{u"Beyanname günü"_s});
    ayse.GecerliGrup = [] { return kTumEtkinlikler; };
    EXPECT_EQ(ayse.Aralik(hafta, sonraki).size(), 1);
    ayse.GecerliGrup = [] { return kKisiselTakvim; };
    EXPECT_TRUE(ayse.Aralik(hafta, sonraki).isEmpty());
    EXPECT_EQ(ali.Aralik(hafta, sonraki).size(), 2);

    // an edit moves the event, a delete takes it
    grup.Baslangic = grup.Baslangic.addDays(7);
    grup.Bitis = grup.Bitis.addDays(7);
    ali.Kaydet(grup);
    EXPECT_EQ(ali.Aralik(hafta, sonraki).size(), 1);
    ali.Sil({kisisel.ID});
    EXPECT_TRUE(ali.Aralik(hafta, sonraki).isEmpty());
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_AJANDA"_s, true).toInt(), 1);
}

TEST_F(AjandaDeposuTesti, ATaskReminderEditedInTheAgendaStaysAnEventOfItsOwn)
{
    Calistir(u"INSERT INTO GNL_AJANDA (REF_NO, KONU, BASLANGIC, BITIS, SECENEKLER, KULLANICI_KODU, KULLANICI_GRUBU) "
             u"VALUES (70000, 'Görev', '2026-03-02 09:00', '2026-03-02 10:00', 6, 'ali', 'Kişisel Takvim')"_s);
    TAjandaDeposu ali(baglam(u"ali"_s));
    ali.Yenile();
    ASSERT_EQ(ali.Etkinlikler().size(), 1);
    TAjandaEtkinligi e = ali.Etkinlikler().first();
    EXPECT_EQ(e.RefNo, 70000);
    e.Konu = u"Görev (ertelendi)"_s;
    EditordenKaydedilecek(e, kKisiselTakvim, u"ali"_s);
    ali.Kaydet(e);
    EXPECT_EQ(Satirlar(u"SELECT REF_NO, KONU FROM GNL_AJANDA"_s, true),
              (QList<QVector<QVariant>>{{0, u"Görev (ertelendi)"_s}}));
}

// What a listener heard, for the test's thread to wait on.
struct TDuyulan
{
    std::mutex Kilit;
    std::condition_variable Sinyal;
    int Sayi = 0;

    void duy()
    {
        std::lock_guard k(Kilit);
        ++Sayi;
        Sinyal.notify_all();
    }
    // Waits for a post after `gorulen`; false only past a generous guard against a hang.
    bool bekle(int gorulen)
    {
        std::unique_lock k(Kilit);
        return Sinyal.wait_for(k, 120s, [&] { return Sayi > gorulen; });
    }
};

TEST_F(AjandaDeposuTesti, ARowCommittedOnAnotherAttachmentReloadsByTheEvent)
{
    TAjandaDeposu ali(baglam(u"ali"_s), {u"Muhasebe"_s});
    ali.Yenile();
    TDuyulan duyulan;
    TOlayDinleyicisi dinleyici(*Baglanti(), {u"AJANDA_DEGISTI"_s},
                               [&](const QString &olay, unsigned) {
                                   if (olay == u"AJANDA_DEGISTI"_s)
                                       duyulan.duy();
                               });
    ASSERT_TRUE(dinleyici.Dinliyor()) << dinleyici.Hata().toStdString();

    // another workstation: its own attachment, its own storage
    auto oteki = YeniBaglanti();
    TAjandaDeposu ayse(baglam(u"ayse"_s, oteki.get()), {u"Muhasebe"_s});
    TAjandaEtkinligi e = yeni(u"Ortak toplantı"_s, pazartesi);
    e.KullaniciGrubu = u"Muhasebe"_s;
    e.KullaniciKodu = u"ayse"_s;
    ayse.Kaydet(e);

    // the engine may first answer with posts from before; reload on every one until the row is there
    int gorulen = 0;
    while (!ali.Bul(e.ID)) {
        ASSERT_TRUE(duyulan.bekle(gorulen)) << "no event came";
        {
            std::lock_guard k(duyulan.Kilit);
            gorulen = duyulan.Sayi;
        }
        ali.Yenile();
    }
    EXPECT_EQ(ali.Bul(e.ID)->Konu, u"Ortak toplantı"_s);
}

TEST_F(AjandaDeposuTesti, WithoutEventsTheChangeCounterReloads)
{
    TAjandaDeposu ali(baglam(u"ali"_s));
    ali.Yenile();
    ali.SayacDegistiyseYenile(); // takes the counter as it stands
    const int yuklemeler = ali.YuklemeSayisi();
    EXPECT_FALSE(ali.SayacDegistiyseYenile());
    EXPECT_EQ(ali.YuklemeSayisi(), yuklemeler);

    auto oteki = YeniBaglanti();
    TAjandaDeposu ayse(baglam(u"ayse"_s, oteki.get()));
    TAjandaEtkinligi e = yeni(u"Kendi notu"_s, pazartesi);
    e.KullaniciKodu = u"ali"_s;
    ayse.Kaydet(e);
    EXPECT_TRUE(ali.SayacDegistiyseYenile());
    EXPECT_NE(ali.Bul(e.ID), nullptr);
}

TEST_F(AjandaDeposuTesti, AListenerOfAnUnreachableDatabaseSaysWhy)
{
    TVeritabani yok;
    yok.DatabaseName = Klasor() + u"/YOK.FDB"_s;
    TOlayDinleyicisi dinleyici(yok, {u"AJANDA_DEGISTI"_s}, [](const QString &, unsigned) {});
    EXPECT_FALSE(dinleyici.Dinliyor());
    EXPECT_FALSE(dinleyici.Hata().isEmpty());
}

} // namespace
