// One money text: every list of the books writes an amount as the one formatter does, old-lira years whole. The
// lists' models are filled with the table's amounts directly, without a database or a screen.
#include "common/ParaBicimi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisSatirModeli.h"
#include "ledger/HesapPlaniModeli.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "opbook/IslMizanSatirlari.h"
#include "opbook/IslMuavinSatirlari.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TDurum
{
    qint64 Ham;
    int Yil;
    const char *Metin; // as the lists show it: grouped, 0 empty
};

// 0, a negative amount, the old lira's last year and the new lira's first, and the largest amounts of an office.
const TDurum kDurumlar[] = {
    {0, 2005, ""},
    {0, 2004, ""},
    {-12345000, 2005, "-1.234,50"},
    {-12345000, 2004, "-1.235"},
    {12344999, 2004, "1.234"},
    {12345000, 2004, "1.235"},
    {12345000, 2005, "1.234,50"},
    {99999999999900, 2005, "9.999.999.999,99"},
    {99999999999900, 2004, "10.000.000.000"},
    {5000, 2005, "0,50"},
    {49, 2005, ""},
};

QString beklenen(const TDurum &d)
{
    return QString::fromUtf8(d.Metin);
}

TEST(ParaMetinleri, EveryBookListWritesAnAmountAsTheOneFormatterDoes)
{
    for (const TDurum &d : kDurumlar) {
        const Currency c = Currency::HamDegerden(d.Ham);
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(d.Ham).arg(d.Yil).toStdString());
        ASSERT_EQ(ParaHucresi(c, d.Yil), beklenen(d));

        // the ledger's trial balance: the row and the total row
        TMizanModeli mizan;
        TMizan m;
        TMizanSatiri satir;
        satir.HesapKodu = QStringLiteral("100.01");
        satir.Borc = c;
        satir.AlacakBakiye = c;
        m.Satirlar.push_back(satir);
        m.Toplam.Borc = c;
        mizan.MizanAta(m, d.Yil);
        EXPECT_EQ(mizan.Metin(0, TMizanModeli::sBorc), beklenen(d));
        EXPECT_EQ(mizan.Metin(0, TMizanModeli::sAlacakBakiye), beklenen(d));
        EXPECT_EQ(mizan.Metin(mizan.ToplamSatiri(), TMizanModeli::sBorc), beklenen(d));

        // the ledger's subsidiary ledger
        TMuavinModeli muavin;
        TMuavinSatiri ms;
        ms.HesapKodu = QStringLiteral("100.01");
        ms.Alacak = c;
        muavin.SatirlariAta({ms}, d.Yil);
        EXPECT_EQ(muavin.Metin(0, TMuavinModeli::sAlacak), beklenen(d));

        // the ledger's chart
        TMuhasebeHesapPlani plan;
        auto h = std::make_unique<TMuhasebeHesapKodu>();
        h->fHesapKodu = QStringLiteral("100.01");
        h->fBorc = c;
        plan.HesapListesi().Add(std::move(h));
        TMuhasebeHesapPlaniModeli hesaplar;
        hesaplar.HesaplariAta(plan, d.Yil);
        EXPECT_EQ(hesaplar.Metin(0, TMuhasebeHesapPlaniModeli::sBorc), beklenen(d));

        // the operating book's trial balance and subsidiary ledger
        TIslMizanModeli islMizan;
        TIslMizanSatiri is;
        is.Tutar = c;
        islMizan.SatirlariAta({is}, d.Yil);
        EXPECT_EQ(islMizan.Metin(0, TIslMizanModeli::sTutar), beklenen(d));
        TIslMuavinModeli islMuavin;
        TIslMuavinSatiri im;
        im.KDV = c;
        islMuavin.SatirlariAta({im}, d.Yil);
        EXPECT_EQ(islMuavin.Metin(0, TIslMuavinModeli::sKDV), beklenen(d));

        // both voucher grids: the shown text grouped, the editor's plain
        for (const auto &[sutunlar, alan] :
             {std::pair{MuhasebeFisSutunlari(), faBorc}, std::pair{IsletmeFisSutunlari(), faNet}}) {
            TFisSatirModeli fis(sutunlar);
            fis.SetYil(d.Yil);
            TEntegrasyonFisMaddeleri maddeler;
            TEntegrasyonFisMaddesi &mad = maddeler.Add();
            mad.HesapKodu = QStringLiteral("100.01");
            (alan == faBorc ? mad.Borc : mad.Net) = c;
            fis.Doldur(maddeler);
            EXPECT_EQ(fis.Metin(0, fis.Sutun(alan)), beklenen(d));
            EXPECT_EQ(fis.Metin(0, fis.Sutun(alan), true), ParaMetni(c, d.Yil, {true, false}));
        }
    }
}

} // namespace
