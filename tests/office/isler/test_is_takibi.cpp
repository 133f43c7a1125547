// Job tracking on a real DATA.FDB: the jobs a firm's obligations leave in its entry grid and the "Yok" of the
// matrix, the note a state other than "Problem" drops, one state row per job and month, a branch's state in the
// head office's row and a band without rows for "Diğer".
#include "database/FbVeritabani.h"
#include "office/isler/IsTakibi.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IsTakibi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        // KDV owes the VAT return every month; MUAF is exempt from it (bit 0) and owes the withholding return
        for (const auto &[kod, mukellefiyet] : {std::pair{u"KDV"_s, 0}, {u"MUAF"_s, 1}}) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2026, '%1', '%1 Ltd')"_s.arg(kod));
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_MUKELLEFIYETLER, "
                     u"MUHTASAR_BEYANNAME) VALUES (2026, '%1', '%1 Ltd', %2, 1)"_s.arg(kod).arg(mukellefiyet));
        }
        TIsTakibi t(baglam());
        TIsTanimi kdv{0, 1, u"KDV tahakkuku alındı"_s, true};
        TIsTanimi muhtasar{0, 2, u"Muhtasar gönderildi"_s, false};
        TIsTanimi diger{0, 0, u"Arşiv"_s, false};
        ASSERT_EQ(t.TanimKaydet(kdv), QString());
        ASSERT_EQ(t.TanimKaydet(muhtasar), QString());
        ASSERT_EQ(t.TanimKaydet(diger), QString());
        kdvIsi = kdv.ID;
        muhtasarIsi = muhtasar.ID;
    }

    TCalismaBaglami baglam()
    {
        TCalismaBaglami b;
        b.KullaniciKodu = u"ali"_s;
        b.Veritabani = Baglanti();
        return b;
    }

    static QStringList isler(const QList<TIsTakibiSatiri> &l)
    {
        QStringList r;
        for (const TIsTakibiSatiri &s : l)
            r << s.Is;
        return r;
    }

    qint32 kdvIsi = 0, muhtasarIsi = 0;
};

TEST_F(IsTakibi, AFirmThatOwesNoVatHasNoVatJobsAndShowsYokInTheVatBand)
{
    TIsTakibi t(baglam());
    EXPECT_EQ(isler(t.Giris(u"KDV"_s, 2026, -1, QString(), 3)),
              (QStringList{u"Arşiv"_s, u"KDV tahakkuku alındı"_s, u"Muhtasar gönderildi"_s}));
    EXPECT_EQ(isler(t.Giris(u"MUAF"_s, 2026, -1, QString(), 3)),
              (QStringList{u"Arşiv"_s, u"Muhtasar gönderildi"_s}));
    // a firm without an obligation entry keeps every job
    EXPECT_EQ(t.Giris(u"YOK"_s, 2026, -1, QString(), 3).size(), 3);

    const TIsTakibiMatrisi m = t.Matris(2026, 3, -1, false);
    QStringList bantlar;
    for (const auto &b : m.Bantlar)
        bantlar << b.Baslik;
    // a band for each subject due for some firm in March, jobs or not, in the list's order
    ASSERT_GE(bantlar.size(), 2);
    EXPECT_EQ(bantlar.mid(0, 2), (QStringList{u"K.D.V."_s, u"Muhtasar"_s}));
    EXPECT_FALSE(bantlar.contains(u"Diğer"_s));
    ASSERT_EQ(m.Satirlar.size(), 2);
    for (const auto &r : m.Satirlar) {
        EXPECT_EQ(r.Durumlar.value(kdvIsi), r.FirmaKodu == u"MUAF"_s ? kIsDurumuYok : 0) << r.FirmaKodu.toStdString();
        EXPECT_EQ(r.Durumlar.value(muhtasarIsi), 0);
    }
    // the summary keeps the summary jobs only; "Diğer" gives a band without rows
    const TIsTakibiMatrisi ozet = t.Matris(2026, 3, -1, true);
    EXPECT_EQ(ozet.Bantlar[0].Isler.size(), 1);
    EXPECT_TRUE(ozet.Bantlar[1].Isler.isEmpty());
    const TIsTakibiMatrisi diger = t.Matris(2026, 3, 0, false);
    ASSERT_EQ(diger.Bantlar.size(), 1);
    EXPECT_EQ(diger.Bantlar[0].Baslik, u"Diğer"_s);
    EXPECT_TRUE(diger.Satirlar.isEmpty());
}

TEST_F(IsTakibi, OneStateRowPerJobAndAStateOtherThanProblemDropsTheNote)
{
    TIsTakibi t(baglam());
    QList<TIsTakibiSatiri> l = t.Giris(u"KDV"_s, 2026, 1, QString(), 3);
    ASSERT_EQ(l.size(), 1);
    TIsTakibiSatiri s = l[0];
    s.Durum = kIsDurumuProblem;
    s.Aciklama = u"Fatura eksik"_s;
    t.Yaz(s, u"KDV"_s, 2026, 3, QString(), u"Ali Veli"_s);
    ASSERT_GT(s.ID, 0);
    const qint32 id = s.ID;
    s.Durum = 2;
    t.Yaz(s, u"KDV"_s, 2026, 3, QString(), u"Ali Veli"_s);
    EXPECT_EQ(s.ID, id);
    EXPECT_TRUE(s.Aciklama.isEmpty());
    EXPECT_EQ(Satirlar(u"SELECT ID, DURUM, ACIKLAMA, SON_KAYITEDEN FROM PEL_OFS_ISTAKIP_ISLEMLER"_s, true),
              (QList<QVector<QVariant>>{{id, 2, QVariant(), u"Ali Veli"_s}}));
    // another month has its own state
    EXPECT_EQ(t.Giris(u"KDV"_s, 2026, 1, QString(), 4)[0].Durum, 0);
    EXPECT_EQ(t.Giris(u"KDV"_s, 2026, 1, QString(), 3)[0].Durum, 2);
}

TEST_F(IsTakibi, ABranchsStateShowsInTheHeadOfficeRow)
{
    TIsTakibi t(baglam());
    TIsTakibiSatiri s = t.Giris(u"MUAF"_s, 2026, 2, QString(), 5)[0];
    s.Durum = 1;
    t.Yaz(s, u"MUAF"_s, 2026, 5, u"ŞUBE1"_s, u"Ayşe"_s);
    EXPECT_EQ(Tek(u"SELECT SUBE_KODU FROM PEL_OFS_ISTAKIP_ISLEMLER"_s, true).toString(), u"ŞUBE1"_s);
    const TIsTakibiMatrisi m = t.Matris(2026, 5, -1, false);
    for (const auto &r : m.Satirlar) {
        if (r.FirmaKodu == u"MUAF"_s) {
            EXPECT_EQ(r.Durumlar.value(muhtasarIsi), 1);
        }
    }
}

TEST_F(IsTakibi, ADefinitionNeedsItsText)
{
    TIsTakibi t(baglam());
    TIsTanimi bos{0, 1, u"  "_s, false};
    EXPECT_FALSE(t.TanimKaydet(bos).isEmpty());
    EXPECT_EQ(bos.ID, 0);
}

} // namespace
