// The operating book's goods analysis and summary screens of an old-lira year: their amounts are whole lira, the
// quantities keep their decimals.
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Firm I4 in 2004: 2,5 units bought for 1.000, 1,5 sold for 1.001 at a margin of 25 %, so the cost of the goods
// sold is 800,8 and shows as 801.
class IsletmeOzetiEskiLira : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2004, 'I4', 'Eski Lira Ticaret', 0, 1)"_s);
        const struct
        {
            const char *Kod;
            TIslHesapGrubu Grup;
            int KarHaddi;
        } hesaplar[] = {{"153", ihgMALGRUBU, 25}, {"153 01", ihgAlis, 0}, {"153 02", ihgSatis, 25}};
        for (const auto &h : hesaplar)
            calistir(
                u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                "ORTALAMA_KAR_HADDI) VALUES (2004, 'I4', '%1', 'HESAP %1', %2, %3)"_s.arg(QString::fromLatin1(h.Kod))
                    .arg(int(h.Grup))
                    .arg(h.KarHaddi));
        const struct
        {
            TEntegrasyonFisTipi Tip;
            const char *Hesap;
            qint64 Tutar;
            double Miktar;
            QDate Tarih;
        } fisler[] = {{eftGider, "153 01", 1000, 2.5, QDate(2004, 2, 10)},
                      {eftGelir, "153 02", 1001, 1.5, QDate(2004, 3, 10)}};
        int no = 0;
        for (const auto &f : fisler) {
            TEntegrasyon e;
            e.FirmaKodu = u"I4"_s;
            e.Yil = 2004;
            e.DefterTipi = edtIsletme;
            e.FisTipi = f.Tip;
            e.EntegreNo = Currency::Tamsayi(++no);
            e.OzelFisKodu = 4;
            e.HataUyarisi = false;
            e.FisTarihi = f.Tarih;
            e.FisAciklamasi = u"FİŞ %1"_s.arg(no);
            e.FisMaddeleri
                .SatirEkle(QString::fromLatin1(f.Hesap), QString(), Currency::Tamsayi(f.Tutar), Currency(), QString(),
                           Currency(), Currency(), u"SATIR %1"_s.arg(no), QString(), u"E-%1"_s.arg(no), f.Tarih)
                .Miktar = f.Miktar;
            ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"I4"_s, 2004);
        ASSERT_EQ(Firma.GercekKod, u"I4"_s);
        program->mesajlar.clear();
    }

    template <class T> static T *komut(const char *ad)
    {
        QAction *a = program->Komut(QString::fromLatin1(ad));
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static void aralik(TvxTarihAraligi *a, const QDate &bas, const QDate &bit)
    {
        a->setDonem(tadOzelTarih);
        a->setBaslangic(bas.startOfDay());
        a->setBitis(bit.startOfDay());
    }
};

} // namespace

TEST_F(IsletmeOzetiEskiLira, TheGoodsAnalysisShowsWholeLiraAndItsQuantities)
{
    auto *e = komut<TIsletme_HesapAnalizi>("actIsletme_HesapAnalizi");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2004, 1, 1), QDate(2004, 11, 30));
    e->edHesapKodu->setText(u"153"_s);
    ASSERT_TRUE(e->AnalizHazirla()) << mesajlar().toStdString();
    const std::pair<TMalAnalizAlani, const char *> hucreler[] = {
        {maAlisTutari, "1.000"},  {maAlisMiktari, "2,50"},       {maSatisTutari, "1.001"},
        {maSatisMiktari, "1,50"}, {maSatilanMalMaliyeti, "801"}, {maBrutKar, "200"},
        {maBrutZarar, ""},        {maDonemSonuMiktari, "1,00"},  {maDonemSonuMevcudu, "199"},
    };
    for (const auto &[alan, metin] : hucreler)
        EXPECT_EQ(e->mdListe->item(alan, 1)->text(), QString::fromLatin1(metin))
            << MalAnalizAlanAdi(alan).toStdString();
}

TEST_F(IsletmeOzetiEskiLira, TheSummaryShowsWholeLira)
{
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2004, 1, 1), QDate(2004, 11, 30));
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdListe->rowCount(), int(ioAlanSayisi));
    EXPECT_EQ(e->mdListe->item(ioMalAlis, 1)->text(), u"1.000"_s);
    EXPECT_EQ(e->mdListe->item(ioDonemSonuStok, 1)->text(), u"199"_s);
    EXPECT_EQ(e->mdListe->item(ioSatilanMalMaliyeti, 1)->text(), u"801"_s);
    EXPECT_EQ(e->mdListe->item(ioKar, 1)->text(), u"200"_s);
    EXPECT_EQ(e->mdListe->item(ioZarar, 1)->text(), QString());
}
