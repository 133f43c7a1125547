#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KayitNoktasi.h"
#include "tests/support/TestVeritabani.h"

#include <memory>
#include <stdexcept>

namespace {

class KayitNoktasiTesti : public VeritabaniTesti
{
protected:
    void SetUp() override
    {
        VeritabaniTesti::SetUp();
        Db = Baglanti();
        Db->Calistir("CREATE TABLE T (N INTEGER)", Db->DefaultUpdateTransaction());
        Db->DefaultUpdateTransaction()->Commit();
        Tr = std::make_unique<TTransaction>(Db, KisaYazmaParametreleri());
    }
    void TearDown() override
    {
        Tr.reset();
        VeritabaniTesti::TearDown();
    }
    void Ekle(int n) { Db->Calistir(QString("INSERT INTO T (N) VALUES (%1)").arg(n), Tr.get()); }
    // What the transaction itself sees, ordered.
    QList<int> Sayilar()
    {
        TSorgu s(Db, Tr.get());
        s.SetSQL("SELECT N FROM T ORDER BY N");
        s.ExecQuery();
        QList<int> sonuc;
        for (; !s.Eof(); s.Next())
            sonuc << s.Value(0).toInt();
        return sonuc;
    }

    TVeritabani *Db = nullptr;
    std::unique_ptr<TTransaction> Tr;
};

} // namespace

TEST_F(KayitNoktasiTesti, AUnitLandsWholeOrNotAtAll)
{
    Ekle(1);
    {
        TvxKayitNoktasi nokta(Tr.get());
        Ekle(2);
        nokta.Bitir();
    }
    {
        // left without Bitir: only the unit goes, the writes before it stay
        TvxKayitNoktasi nokta(Tr.get());
        Ekle(3);
    }
    EXPECT_THROW(
        {
            TvxKayitNoktasi nokta(Tr.get());
            Ekle(4);
            throw std::runtime_error("the unit fails half way");
        },
        std::runtime_error);
    {
        TvxKayitNoktasi nokta(Tr.get());
        Ekle(5);
        nokta.GeriAl();
        // once settled, neither call does anything more
        nokta.Bitir();
        nokta.GeriAl();
    }
    EXPECT_EQ(Sayilar(), QList<int>({1, 2}));
    Tr->Commit();
    EXPECT_EQ(Sayilar(), QList<int>({1, 2}));
}

TEST_F(KayitNoktasiTesti, NestedUnitsGoBackToTheirOwnPoint)
{
    {
        TvxKayitNoktasi dis(Tr.get());
        Ekle(1);
        {
            TvxKayitNoktasi ic(Tr.get());
            Ekle(2);
        }
        {
            TvxKayitNoktasi ic(Tr.get());
            Ekle(3);
            ic.Bitir();
        }
        EXPECT_EQ(Sayilar(), QList<int>({1, 3}));
        dis.Bitir();
    }
    {
        // an outer unit that fails takes its finished inner unit with it
        TvxKayitNoktasi dis(Tr.get());
        Ekle(4);
        TvxKayitNoktasi ic(Tr.get());
        Ekle(5);
        ic.Bitir();
        dis.GeriAl();
    }
    EXPECT_EQ(Sayilar(), QList<int>({1, 3}));
}

// The error that ends the unit may have ended the transaction too; the guard then has nothing to undo and its
// end must not raise.
TEST_F(KayitNoktasiTesti, ATransactionAlreadyGoneOrMissingIsLeftAlone)
{
    {
        TvxKayitNoktasi nokta(Tr.get());
        Ekle(1);
        Tr->Rollback();
        EXPECT_NO_THROW(nokta.GeriAl());
    }
    EXPECT_TRUE(Sayilar().isEmpty());

    TTransaction bagsiz(nullptr);
    for (TTransaction *t : {static_cast<TTransaction *>(nullptr), &bagsiz}) {
        TvxKayitNoktasi nokta(t);
        EXPECT_NO_THROW(nokta.Bitir());
        EXPECT_NO_THROW(nokta.GeriAl());
    }
}
