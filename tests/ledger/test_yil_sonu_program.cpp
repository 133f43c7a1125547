// The cost-of-goods-sold and the reflection screens opened from their commands in the program as main() starts it:
// the figures shown, the count typed in, the confirmation asked before anything is written and the voucher made.
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/ekran/SatilanMalinMaliyeti.h"
#include "ledger/ekran/Yansitma.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// YS1 opens with 10,000 of goods on 153 01, buys 30,000 on 153 01 and 20,000 on 153 02, spends 4,000 on 760 01;
// YS2 has an expense kind (790) without a reflection definition.
void fixtureKur()
{
    for (const char *f : {"YS1", "YS2"}) {
        const QString firma = QString::fromLatin1(f);
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, "
                          "'%1', '%1 Ltd', 1)"_s.arg(firma));
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, '%1', '%1 Ltd.')"_s.arg(firma));
        for (const char *h :
             {"100", "100 01", "153", "153 01", "153 02", "320",    "320 01", "500",    "500 01", "621",   "621 01",
              "631", "631 01", "760", "760 01", "761",    "761 01", "790",    "790 01", "798",    "798 01"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                              "VALUES (2024, '%1', '%2', 'Hesap %2', %3)"_s.arg(firma, QString::fromLatin1(h))
                                  .arg(QByteArray(h).contains(' ') ? 1 : 0));
    }
    const struct
    {
        const char *Firma;
        int No, Tip;
        const char *Tarih, *Kod;
        int Borc, Alacak;
    } satirlar[] = {
        {"YS1", 1001, 3, "2024-01-01", "153 01", 10000, 0}, {"YS1", 1001, 3, "2024-01-01", "500 01", 0, 10000},
        {"YS1", 1002, 0, "2024-03-10", "153 01", 30000, 0}, {"YS1", 1002, 0, "2024-03-10", "320 01", 0, 30000},
        {"YS1", 1003, 0, "2024-05-20", "153 02", 20000, 0}, {"YS1", 1003, 0, "2024-05-20", "320 01", 0, 20000},
        {"YS1", 1004, 0, "2024-06-01", "760 01", 4000, 0},  {"YS1", 1004, 0, "2024-06-01", "100 01", 0, 4000},
        {"YS2", 1001, 0, "2024-06-01", "790 01", 700, 0},   {"YS2", 1001, 0, "2024-06-01", "100 01", 0, 700},
    };
    for (const auto &s : satirlar)
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, "
                          "HESAP_KODU, BORC, ALACAK) VALUES (2024, '%1', '%2', %3, %3, %4, '%5', %6, %7)"_s
                              .arg(QString::fromLatin1(s.Firma), QString::fromLatin1(s.Tarih))
                              .arg(s.No)
                              .arg(s.Tip)
                              .arg(QString::fromLatin1(s.Kod))
                              .arg(s.Borc)
                              .arg(s.Alacak));
    for (const auto &[firma, no, tip, tarih] : {std::tuple{"YS1", 1001, 3, "2024-01-01"},
                                                {"YS1", 1002, 0, "2024-03-10"},
                                                {"YS1", 1003, 0, "2024-05-20"},
                                                {"YS1", 1004, 0, "2024-06-01"},
                                                {"YS2", 1001, 0, "2024-06-01"}})
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, "
                          "OZEL_FIS_KODU) VALUES (2024, '%1', '%2', %3, %3, %4, 0)"_s
                              .arg(QString::fromLatin1(firma), QString::fromLatin1(tarih))
                              .arg(no)
                              .arg(tip));
}

class YilSonuProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            fixtureKur();
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    // The lines of the firm's vouchers under the special code: "account debit credit".
    static QStringList fisSatirlari(const char *firma, int ozelKod)
    {
        QStringList s;
        for (const QVector<QVariant> &r :
             satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                      "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='%1' AND "
                      "F.YIL=2024 AND L.OZEL_FIS_KODU=%2 ORDER BY 1"_s.arg(QString::fromLatin1(firma))
                          .arg(ozelKod)))
            s << u"%1 %2 %3"_s.arg(r[0].toString())
                     .arg(DegeriParayaCevir(r[1]).Ondalik())
                     .arg(DegeriParayaCevir(r[2]).Ondalik());
        return s;
    }
};

} // namespace

// The grid shows each stock account's opening stock, purchases and returns; the closing stock typed in gives the
// cost; the confirmation names the figures, and only a yes writes the voucher. An unreadable count is refused.
TEST_F(YilSonuProgram, TheCostOfGoodsSoldScreenPostsTheConfirmedFigures)
{
    m().FirmaSec(u"YS1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"YS1"_s);
    auto *ekran = ac<TMuhasebe_SatilanMalinMaliyeti>("actMuhasebe_SatilanMalinMaliyeti");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->aTarih->Date(), QDate(2024, 12, 31));
    ASSERT_TRUE(ekran->TutarlariHazirla()) << mesajlar().toStdString();
    QStandardItemModel *md = ekran->mdStoklar;
    ASSERT_EQ(md->rowCount(), 2);
    const auto satir = [md](int r) {
        QStringList s;
        for (int c = 0; c < md->columnCount(); ++c)
            s << md->item(r, c)->text();
        return s.join(u'|');
    };
    EXPECT_EQ(satir(0), u"153 01|Hesap 153 01|10.000,00|30.000,00|0,00|0,00|40.000,00"_s);
    EXPECT_EQ(satir(1), u"153 02|Hesap 153 02|0,00|20.000,00|0,00|0,00|20.000,00"_s);
    // only the closing stock is typed in
    EXPECT_TRUE(md->item(0, 5)->isEditable());
    EXPECT_FALSE(md->item(0, 2)->isEditable());

    // a typed count is shown grouped as the figures beside it, and reads back to the amount typed; one with more
    // decimals than the year's keeps its text
    for (const auto &[yazilan, gorunen] : {std::pair{u"10000,00"_s, u"10.000,00"_s},
                                           {u"1234567,8"_s, u"1.234.567,80"_s},
                                           {u"-25"_s, u"-25,00"_s},
                                           {u"12,345"_s, u"12,345"_s},
                                           {u""_s, u""_s}}) {
        md->item(0, 5)->setText(yazilan);
        EXPECT_EQ(md->item(0, 5)->text(), gorunen) << yazilan.toStdString();
    }
    md->item(0, 5)->setText(u"12.000,00"_s);
    md->item(1, 5)->setText(u"3000"_s);
    EXPECT_EQ(md->item(1, 5)->text(), u"3.000,00"_s);
    EXPECT_EQ(md->item(0, 6)->text(), u"28.000,00"_s);
    EXPECT_EQ(ekran->lblToplam->text(), u"Satılan Malın Maliyeti : 45.000,00"_s);

    program->MesajCevabi = [](const QString &) { return dgHayir; };
    EXPECT_FALSE(ekran->FisOlustur());
    EXPECT_EQ(mesajlar(), u"Dönem Başı Stok : 10.000,00\nDönem İçi Alışlar : 50.000,00\nİadeler ve Çıkışlar : 0,00\n"
                          "Dönem Sonu Stok : 15.000,00\nSatılan Malın Maliyeti : 45.000,00\n\n31.12.2024 tarihli fişle "
                          "621 01 hesabına kaydedilecek. Onaylıyor musunuz ?"_s);
    EXPECT_EQ(fisSatirlari("YS1", 9), QStringList());

    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->FisOlustur()) << mesajlar().toStdString();
    EXPECT_EQ(fisSatirlari("YS1", 9), (QStringList{u"153 01 0 28000"_s, u"153 02 0 17000"_s, u"621 01 45000 0"_s}));
    EXPECT_EQ(ekran->lblSonuc->text(), u"Satılan malın maliyeti fişi oluşturuldu."_s);

    program->mesajlar.clear();
    md->item(1, 5)->setText(u"üç bin"_s);
    EXPECT_FALSE(ekran->FisOlustur());
    EXPECT_EQ(mesajlar(), u"153 02 hesabının dönem sonu stoku geçerli bir tutar değil."_s);
    EXPECT_EQ(fisSatirlari("YS1", 9), (QStringList{u"153 01 0 28000"_s, u"153 02 0 17000"_s, u"621 01 45000 0"_s}));

    // a date moved back after the figures were read: they are read again up to it, the counts kept, and 153 02's
    // count is now above what it held (its purchase came in May)
    program->mesajlar.clear();
    md->item(1, 5)->setText(u"3.000,00"_s);
    ekran->aTarih->setDate(QDate(2024, 4, 15));
    EXPECT_FALSE(ekran->FisOlustur());
    EXPECT_EQ(satir(1), u"153 02|Hesap 153 02|0,00|0,00|0,00|3.000,00|-3.000,00"_s);
    EXPECT_EQ(program->mesajlar.value(1),
              u"153 02 hesabının dönem sonu stoku, dönem başı stok ile alışların kalanını (0,00) aşamaz."_s);
    EXPECT_EQ(fisSatirlari("YS1", 9), (QStringList{u"153 01 0 28000"_s, u"153 02 0 17000"_s, u"621 01 45000 0"_s}));
}

// The grid shows 760 01 through 761 01 into 631 01; a yes posts it. A firm whose expense kind has no definition is
// told so and gets no voucher until one is typed and saved in the screen's definitions.
TEST_F(YilSonuProgram, TheReflectionScreenPostsTheReflectionOfThePeriod)
{
    m().FirmaSec(u"YS1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"YS1"_s);
    auto *ekran = ac<TMuhasebe_Yansitma7A7B>("actMuhasebe_Yansitma7A7B");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->aBaslangic->Date(), QDate(2024, 1, 1));
    EXPECT_EQ(ekran->aBitis->Date(), QDate(2024, 12, 31));
    ASSERT_TRUE(ekran->TutarlariHazirla()) << mesajlar().toStdString();
    ASSERT_EQ(ekran->mdSatirlar->rowCount(), 1);
    QStringList satir;
    for (int c = 0; c < ekran->mdSatirlar->columnCount(); ++c)
        satir << ekran->mdSatirlar->item(0, c)->text();
    EXPECT_EQ(satir, (QStringList{u"760 01"_s, u"761 01"_s, u"631 01"_s, u"4.000,00"_s}));

    program->MesajCevabi = [](const QString &) { return dgHayir; };
    EXPECT_FALSE(ekran->FisOlustur());
    EXPECT_EQ(mesajlar(), u"760 01 → 761 01 → 631 01 : 4.000,00\n\nToplam 4.000,00 tutarındaki yansıtma 31.12.2024 "
                          "tarihli fişle kaydedilecek. Onaylıyor musunuz ?"_s);
    EXPECT_EQ(fisSatirlari("YS1", 11), QStringList());
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->FisOlustur()) << mesajlar().toStdString();
    EXPECT_EQ(fisSatirlari("YS1", 11), (QStringList{u"631 01 4000 0"_s, u"761 01 0 4000"_s}));
    EXPECT_EQ(ekran->lblSonuc->text(), u"Yansıtma fişi oluşturuldu."_s);

    m().FirmaSec(u"YS2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"YS2"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->FisOlustur());
    EXPECT_EQ(mesajlar(), u"790 01 hesabı için yansıtma tanımı yapılmamış."_s);
    EXPECT_EQ(ekran->mdSatirlar->rowCount(), 0);
    EXPECT_EQ(fisSatirlari("YS2", 11), QStringList());

    // a year without definitions shows its 7/A accounts with their fixed pairs
    QStandardItemModel *md = ekran->mdTanimlar;
    const auto tanimSatiri = [md](int r) {
        QStringList s;
        for (int c = 0; c < md->columnCount(); ++c)
            s << md->item(r, c)->text();
        return s.join(u'|');
    };
    ASSERT_EQ(md->rowCount(), 1);
    EXPECT_EQ(tanimSatiri(0), u"760 01|761 01|631 01|100,00"_s);

    // the definition typed in the grid: a rate that is no number is refused, a good one saved and followed
    ekran->TanimSatiriEkle();
    md->item(1, 0)->setText(u"790 01"_s);
    md->item(1, 2)->setText(u"631 01"_s);
    md->item(1, 3)->setText(u"yüz"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->TanimlariKaydet());
    EXPECT_EQ(mesajlar(), u"2. satır : Yansıtma oranı geçerli bir sayı değil."_s);
    md->item(1, 3)->setText(u"100"_s);
    ASSERT_TRUE(ekran->TanimlariKaydet()) << mesajlar().toStdString();
    EXPECT_EQ(ekran->lblSonuc->text(), u"Yansıtma tanımları kaydedildi."_s);
    ASSERT_EQ(md->rowCount(), 2);
    EXPECT_EQ(tanimSatiri(1), u"790 01||631 01|100,00"_s);
    ASSERT_TRUE(ekran->FisOlustur()) << mesajlar().toStdString();
    EXPECT_EQ(fisSatirlari("YS2", 11), (QStringList{u"631 01 700 0"_s, u"798 01 0 700"_s}));

    // the definitions belong to the firm: another firm's grid shows only its own fixed pairs
    m().FirmaSec(u"YS1"_s, 2024);
    ASSERT_EQ(md->rowCount(), 1);
    EXPECT_EQ(tanimSatiri(0), u"760 01|761 01|631 01|100,00"_s);
    EXPECT_EQ(ekran->lblSonuc->text(),
              u"Bu yıl için kaydedilmiş yansıtma tanımı yok; 7/A hesaplarının sabit yansıtmaları gösteriliyor."_s);
    m().FirmaSec(u"YS2"_s, 2024);
    EXPECT_EQ(md->rowCount(), 2);
}

// Every column of the trial balance, the cost-of-goods-sold and the reflection grids is at least as wide as its
// header's text, as opened and after the figures are read (a reset list gives its columns their first widths back).
TEST_F(YilSonuProgram, EveryColumnHeaderFitsItsColumn)
{
    m().FirmaSec(u"YS1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"YS1"_s);
    m().show();
    const auto sigiyor = [](QTableView *v, const char *ad) {
        SCOPED_TRACE(ad);
        QApplication::processEvents();
        QHeaderView *h = v->horizontalHeader();
        ASSERT_GT(h->count(), 0);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString baslik = v->model()->headerData(i, Qt::Horizontal).toString();
            EXPECT_GE(h->sectionSize(i), h->fontMetrics().horizontalAdvance(baslik)) << baslik.toStdString();
        }
    };
    auto *mizan = ac<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(mizan, nullptr) << mesajlar().toStdString();
    sigiyor(mizan->gvMizan, "Mizan");
    ASSERT_TRUE(mizan->Listele()) << mesajlar().toStdString();
    ASSERT_GT(mizan->mdMizan->rowCount(), 0);
    sigiyor(mizan->gvMizan, "Mizan listelenmiş");

    auto *smm = ac<TMuhasebe_SatilanMalinMaliyeti>("actMuhasebe_SatilanMalinMaliyeti");
    ASSERT_NE(smm, nullptr) << mesajlar().toStdString();
    sigiyor(smm->gvStoklar, "SMM");
    ASSERT_TRUE(smm->TutarlariHazirla()) << mesajlar().toStdString();
    sigiyor(smm->gvStoklar, "SMM hazırlanmış");

    auto *yansitma = ac<TMuhasebe_Yansitma7A7B>("actMuhasebe_Yansitma7A7B");
    ASSERT_NE(yansitma, nullptr) << mesajlar().toStdString();
    ASSERT_TRUE(yansitma->TutarlariHazirla()) << mesajlar().toStdString();
    sigiyor(yansitma->gvSatirlar, "Yansıtma");
    sigiyor(yansitma->gvTanimlar, "Yansıtma tanımları");
}
