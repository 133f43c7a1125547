#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Servisler.h"
#include "tests/support/TestVeritabani.h"

#include <QStringList>

// A lost attachment on a real embedded database: a second attachment deletes the first one's row of the
// monitoring table, which makes the server shut it down, and the next statement meets the loss.
namespace {

QVariant tek(TVeritabani *v, const QString &sql, TTransaction *t = nullptr)
{
    TSorgu s(v, t ? t : v->DefaultTransaction());
    s.SetSQL(sql);
    s.ExecQuery();
    return s.Value(0);
}

void calistir(TVeritabani *v, const QString &sql)
{
    v->Calistir(sql, v->DefaultUpdateTransaction());
    v->DefaultUpdateTransaction()->CommitRetaining();
}

qint64 baglantiNo(TVeritabani *v)
{
    return tek(v, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong();
}

class BaglantiKaybi : public VeritabaniTesti
{
protected:
    void TearDown() override
    {
        VeritabaniServisleri().VeritabaniHataFiltresi = nullptr;
        VeritabaniTesti::TearDown();
    }
    // Kills the attachment from another one.
    void oldur(TVeritabani *v)
    {
        const qint64 no = baglantiNo(v);
        auto katil = YeniBaglanti();
        TSorgu s(katil.get(), katil->DefaultUpdateTransaction());
        s.SetSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :NO");
        s.ParamByName("NO").SetValue(no);
        s.ExecQuery();
        katil->DefaultUpdateTransaction()->Commit();
    }
    // The error the next statement raises; fails the test when none.
    TVeritabaniHatasi sonrakiHata(TVeritabani *v)
    {
        try {
            tek(v, "SELECT COUNT(*) FROM T");
        } catch (const TVeritabaniHatasi &e) {
            return e;
        }
        ADD_FAILURE() << "the statement went through";
        return TVeritabaniHatasi("yok");
    }
};

} // namespace

TEST_F(BaglantiKaybi, TheLostAttachmentIsAttachedAgainAndItsUncommittedWorkIsGone)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)");
    calistir(v, "INSERT INTO T VALUES (1)");
    v->Calistir("INSERT INTO T VALUES (2)", v->DefaultUpdateTransaction()); // not committed

    QStringList olaylar;
    v->YenidenBaglanmaAraligi = 0;
    v->OnLostConnect = [&](TVeritabani &, const TVeritabaniHatasi &h) {
        olaylar << (h.BaglantiKoptu() ? "koptu" : "baska");
        return TVeritabani::bkkYenidenBaglan;
    };
    v->OnErrorRestoreConnect = [&](TVeritabani &, const TVeritabaniHatasi &) {
        olaylar << "basarisiz";
        return false;
    };
    v->OnAfterRestoreConnect = [&](TVeritabani &) { olaylar << "onarildi"; };
    const qint64 eskiNo = baglantiNo(v);
    // a statement a screen prepared before the loss and keeps using
    TSorgu tutulan(v, v->DefaultTransaction());
    tutulan.SetSQL("SELECT COUNT(*) FROM T WHERE ID > :ALT");
    tutulan.ParamByName("ALT").SetValue(0);
    tutulan.ExecQuery();
    EXPECT_EQ(tutulan.Value(0).toInt(), 1);
    tutulan.Close();
    oldur(v);

    const TVeritabaniHatasi h = sonrakiHata(v);
    EXPECT_TRUE(h.BaglantiKoptu()) << h.Mesaj().toStdString();
    EXPECT_FALSE(h.Sessiz()) << "only the error filter makes it silent";
    EXPECT_EQ(olaylar, QStringList({"koptu", "onarildi"}));
    ASSERT_TRUE(v->Connected());
    EXPECT_EQ(v->OnarimSayisi(), 1);
    EXPECT_NE(baglantiNo(v), eskiNo);
    // the transactions start afresh on the new attachment; what was not committed died with the old one
    EXPECT_FALSE(v->DefaultUpdateTransaction()->Active());
    EXPECT_EQ(tek(v, "SELECT LIST(ID) FROM T").toString(), "1");
    calistir(v, "INSERT INTO T VALUES (3)");
    EXPECT_EQ(tek(v, "SELECT COUNT(*) FROM T").toInt(), 2);
    // it is prepared again on the new attachment instead of failing at every use
    tutulan.ParamByName("ALT").SetValue(0);
    tutulan.ExecQuery();
    EXPECT_EQ(tutulan.Value(0).toInt(), 2);
    EXPECT_EQ(olaylar.size(), 2) << "a working connection raises nothing more";
}

TEST_F(BaglantiKaybi, TheHandlersDecideBetweenClosingRetryingAndGivingUp)
{
    struct Durum
    {
        const char *ad;
        TVeritabani::TBaglantiKaybiKarari karar;
        int basarisizDenemeler; // attempts that fail before the next succeeds (the path is wrong meanwhile)
        bool denemeyeDevam;     // the answer after a failed attempt
        QStringList olaylar;
        bool bagli;
    };
    const QList<Durum> durumlar = {
        {"close", TVeritabani::bkkBaglantiyiKapat, 0, true, {"koptu"}, false},
        {"retry after two failures",
         TVeritabani::bkkYenidenBaglan,
         2,
         true,
         {"koptu", "basarisiz", "basarisiz", "onarildi"},
         true},
        {"give up after a failure", TVeritabani::bkkYenidenBaglan, 1, false, {"koptu", "basarisiz"}, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto v = YeniBaglanti();
        calistir(v.get(), "RECREATE TABLE T (ID INTEGER)");
        const QString yol = v->DatabaseName;
        QStringList olaylar;
        int kalanHata = d.basarisizDenemeler;
        v->YenidenBaglanmaAraligi = 1;
        v->OnLostConnect = [&](TVeritabani &db, const TVeritabaniHatasi &) {
            olaylar << "koptu";
            if (kalanHata > 0)
                db.DatabaseName = yol + ".yok";
            return d.karar;
        };
        v->OnErrorRestoreConnect = [&](TVeritabani &db, const TVeritabaniHatasi &h) {
            olaylar << "basarisiz";
            EXPECT_FALSE(h.BaglantiKoptu()) << "a failed attempt is no lost connection";
            if (--kalanHata <= 0)
                db.DatabaseName = yol;
            return d.denemeyeDevam;
        };
        v->OnAfterRestoreConnect = [&](TVeritabani &) { olaylar << "onarildi"; };
        oldur(v.get());
        const TVeritabaniHatasi h = sonrakiHata(v.get());
        EXPECT_TRUE(h.BaglantiKoptu());
        EXPECT_EQ(olaylar, d.olaylar);
        EXPECT_EQ(v->Connected(), d.bagli);
        if (d.bagli) {
            EXPECT_EQ(tek(v.get(), "SELECT COUNT(*) FROM T").toInt(), 0);
        } else {
            // a closed connection says so, and asks nobody
            try {
                tek(v.get(), "SELECT COUNT(*) FROM T");
                ADD_FAILURE() << "a closed connection ran a statement";
            } catch (const TVeritabaniHatasi &e) {
                EXPECT_FALSE(e.BaglantiKoptu()) << e.Mesaj().toStdString();
            }
            EXPECT_EQ(olaylar, d.olaylar);
        }
    }
}

TEST_F(BaglantiKaybi, OnlyALostConnectionIsOfThatKindAndTheFilterSeesEveryError)
{
    QList<bool> gorulen;
    VeritabaniServisleri().VeritabaniHataFiltresi = [&](TVeritabaniHatasi &h) {
        gorulen << h.BaglantiKoptu();
        h.setSessiz(h.BaglantiKoptu());
    };
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE T (ID INTEGER)");
    int sorulan = 0;
    v->OnLostConnect = [&](TVeritabani &, const TVeritabaniHatasi &) {
        ++sorulan;
        return TVeritabani::bkkBaglantiyiKapat;
    };

    // an ordinary error: raised as it is, nobody asked
    try {
        tek(v, "SELECT YOK FROM T");
        FAIL() << "bad column accepted";
    } catch (const TVeritabaniHatasi &e) {
        EXPECT_FALSE(e.BaglantiKoptu());
        EXPECT_FALSE(SessizIptalMi(e));
    }
    EXPECT_EQ(sorulan, 0);
    EXPECT_EQ(gorulen, QList<bool>{false});

    // a connection that cannot be made is no lost connection either
    TVeritabani baska;
    baska.DatabaseName = Klasor() + "/YOK.FDB";
    EXPECT_THROW(baska.Connect(), TVeritabaniHatasi);
    EXPECT_FALSE(gorulen.last());

    // a connection without a handler raises the loss and stays as it was; the filter made it silent
    auto yalniz = YeniBaglanti();
    oldur(yalniz.get());
    try {
        tek(yalniz.get(), "SELECT COUNT(*) FROM T");
        FAIL() << "the dead attachment answered";
    } catch (const std::exception &e) {
        EXPECT_TRUE(SessizIptalMi(e));
    }
    EXPECT_EQ(sorulan, 0) << "the healthy connection with a handler was not asked";
    EXPECT_TRUE(v->Canli());
    EXPECT_FALSE(yalniz->Canli());

    // closing a dead connection on purpose asks nobody either
    auto kapanan = YeniBaglanti();
    kapanan->OnLostConnect = v->OnLostConnect;
    oldur(kapanan.get());
    try {
        kapanan->Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        EXPECT_TRUE(e.BaglantiKoptu()) << e.Mesaj().toStdString();
    }
    EXPECT_FALSE(kapanan->Connected());
    EXPECT_EQ(sorulan, 0);
}
