// The ledger-declaration screen of the single-entry book in the program: the command opens it on the expense
// tab, Hazırla lists the period's documents with their lines and the service's names of their codes, the marks,
// the document-kind pop-up with its refusal of an empty kind, current accounts made for numbers whose query
// failed, and sending and deleting kept off.
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/vxLookup.h"
#include "opbook/ekran/DefterBeyan.h"
#include "tests/ledger/FirmaEkraniTesti.h"

#include <QAction>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int sutun(QTableView *grid, const QString &baslik)
{
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        if (grid->model()->headerData(i, Qt::Horizontal).toString() == baslik)
            return i;
    return -1;
}

QString hucre(QTableView *grid, int satir, const QString &baslik)
{
    return grid->model()->index(satir, sutun(grid, baslik)).data().toString();
}

class DefterBeyanEkrani : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"B1"_s, 2024, u"Beyan Ticaret"_s, dIsletme))
            return;
        calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD, ACIKLAMA) VALUES ('', "
                 "'gider_belge_turu', '1', 'Fatura')"_s);
        calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, DBS_GIDER_BELGE_TURU) VALUES "
                 "('B1', 2024, 3, '1')"_s);
        calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_TURU, DBS_KOD) VALUES ('B1', "
                 "2024, '700', 1, 'K1')"_s);
        calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, DBS_GUID) VALUES ('B1', 2024, "
                 "0, 1, X'00000000000000000000000000000001')"_s);
        // one document of three lines; a second voucher whose seller has a number but no current account
        for (const char *s : {"1, '2024-03-05', 'FA 10', '', 'Kırtasiye', 100, 110, 30, 3",
                              "1, '2024-03-05', 'FA 10', '', 'Toner', 200, 220, 0, 3",
                              "1, '2024-03-05', 'FA 10', '', 'Kağıt', 50, 55, 0, 3",
                              "2, '2024-03-07', 'GB 5', '9876543210', 'Yılmaz Kırtasiye', 10, 11, 0, 2"})
            calistir(u"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TARIH, EVRAK_NO, VERGI_TC_NO, "
                     "ACIKLAMA, TUTAR, BRUT, KREDILI, BELGE_TURU, HESAP_KODU) VALUES ('B1', 2024, 0, %1, '700')"_s.arg(
                         QString::fromUtf8(s)));
    }
    void SetUp() override { FirmaylaBasla(u"B1"_s, 2024); }

    TDefterBeyan *mart()
    {
        auto *e = komut<TDefterBeyan>("actIsletme_DefterBeyan");
        if (!e)
            return nullptr;
        aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        return e;
    }
};

} // namespace

TEST_F(DefterBeyanEkrani, PrepareMakesDocumentsWithTheirLines)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr) << "the command opens the screen";
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"DEFTER BEYAN SİSTEMİ"_s);
    EXPECT_EQ(e->sayfalar->currentIndex(), 0);
    EXPECT_EQ(e->sayfalar->tabText(0), u"GİDER"_s);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_EQ(e->grGelir->model()->rowCount(), 0);
    EXPECT_EQ(hucre(e->grGider, 0, u"AÇIKLAMA"_s), u"Kırtasiye"_s);
    EXPECT_EQ(e->Belgeler(0)[0].value(u"BELGE_TOPLAM_TUTAR"_s).value<Currency>(), Currency::Tamsayi(385));
    EXPECT_EQ(e->Belgeler(0)[0].value(u"BELGE_KREDI_KARTI_TUTARI"_s).value<Currency>(), Currency::Tamsayi(30));
    EXPECT_EQ(hucre(e->grGider, 0, u"BELGE TÜRÜ"_s), u"Fatura"_s) << "the service's name of the code";
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Bekliyor "_s);
    EXPECT_EQ(hucre(e->grGider, 0, u"SERİ"_s), u"FA"_s);
    EXPECT_TRUE(e->grGider->isColumnHidden(sutun(e->grGider, u"Hata Durumu"_s)));
    EXPECT_TRUE(e->grGider->isColumnHidden(sutun(e->grGider, u"ADRES"_s))) << "empty in every row";
    EXPECT_FALSE(e->grGider->isColumnHidden(sutun(e->grGider, u"DBS ID (GİB KODU)"_s))) << "kept though empty";
    ASSERT_EQ(e->grGiderDetay->model()->rowCount(), 3) << "the focused document's lines";
    EXPECT_EQ(hucre(e->grGiderDetay, 2, u"AÇIKLAMA"_s), u"Kağıt"_s);
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"giderKayitTuruKodu"_s), u"K1"_s);

    e->grGider->setCurrentIndex(e->grGider->model()->index(1, 0));
    ASSERT_EQ(e->grGiderDetay->model()->rowCount(), 1);
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"AÇIKLAMA"_s), u"Yılmaz Kırtasiye"_s);
    // preparing again keeps the focused document
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->grGider->currentIndex().row(), 1);

    const auto secililer = [e] {
        int n = 0;
        for (const QVariantMap &b : e->Belgeler(0))
            n += b.value(u"SEC"_s).toBool();
        return n;
    };
    e->actTumunuIsaretle->trigger();
    EXPECT_EQ(secililer(), 2);
    e->actTumIsaretleriKaldir->trigger();
    EXPECT_EQ(secililer(), 0);
    e->BelgeyiIsaretle(0, 0, true);
    e->actSecimiTersineCevir->trigger();
    EXPECT_FALSE(e->Belgeler(0)[0].value(u"SEC"_s).toBool());
    EXPECT_TRUE(e->Belgeler(0)[1].value(u"SEC"_s).toBool());
    e->grGider->selectionModel()->select(e->grGider->model()->index(1, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    e->actSecilenleriIsaretle->trigger();
    EXPECT_EQ(secililer(), 0) << "only the selected row inverted";

    for (QAction *a : {e->actInterneteGonder, e->actSil}) {
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
    e->close();
}

// The pop-up sets the chosen kind on every line of the voucher; an empty choice is refused with its message.
TEST_F(DefterBeyanEkrani, DocumentKindPopUp)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2);
    e->grGider->setCurrentIndex(e->grGider->model()->index(0, 0));
    const struct
    {
        const char *ad;
        QVariant secim;
        int beklenen;
        const char *mesaj;
    } durumlar[] = {
        {"no kind chosen", QVariant(), 3, "Lütfen bir belge türü seçiniz."},
        {"kind 5", QVariant(5), 5, nullptr},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        program->mesajlar.clear();
        bool gosterildi = false;
        program->ModalCevabi = [&](QDialog &dialog) {
            auto *f = qobject_cast<TBelgeTuruDegistir_Sanal *>(&dialog);
            if (!f)
                return int(QDialog::Rejected);
            gosterildi = true;
            EXPECT_EQ(f->FisNo, Currency::Tamsayi(1));
            EXPECT_EQ(f->IslFisTipi, ftrGider);
            f->aBelgeTuru->setEditValue(d.secim);
            f->VelnaForm1->Islemler()->Kayit->Baslat();
            return f->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        e->actBelgeTuruDegistir->trigger();
        EXPECT_TRUE(gosterildi);
        EXPECT_EQ(
            sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU = 'B1' AND FIS_NO = 1 AND BELGE_TURU = %1"_s.arg(
                d.beklenen)),
            3);
        EXPECT_EQ(program->mesajlar, d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList());
    }
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU = 'B1' AND FIS_NO = 2 AND BELGE_TURU = 2"_s), 1)
        << "the other voucher keeps its kind";
    calistir(u"UPDATE PEL_ISL_FIS SET BELGE_TURU = 3 WHERE FIRMA_KODU = 'B1' AND FIS_NO = 1"_s);
    e->close();
}

// A number whose identity query fails is asked about; "Evet" opens the current account from the document's
// description, and the documents are prepared again with the name.
TEST_F(DefterBeyanEkrani, CurrentAccountsOpenedAfterAFailedQuery)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    QStringList sorular;
    // the identity query may tell its own fault first (no notary credentials here); the question follows
    program->MesajCevabi = [&](const QString &metin) {
        if (metin.contains(u"sorgulaması başarısız"_s))
            sorular << metin;
        return dgEvet;
    };
    e->actCarileriOtomatikAc->trigger();
    ASSERT_EQ(sorular.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(sorular[0].startsWith(u"9876543210 - Yılmaz Kırtasiye"_s)) << sorular[0].toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_CARILER WHERE FIRMA_KODU = 'B1' AND VERGI_TC_NO = '9876543210'"_s), 1);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2);
    EXPECT_EQ(hucre(e->grGider, 1, u"ADI"_s), u"Yılmaz"_s) << "the title split into name and surname";
    e->close();
}

// A double click opens the voucher, or the current account on the number's column; a new period empties the
// lists until Hazırla.
TEST_F(DefterBeyanEkrani, DoubleClickOpensVoucherOrCurrentAccount)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2);
    QStringList modallar;
    program->ModalCevabi = [&](QDialog &d) {
        modallar << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    };
    const auto acilan = [] {
        return GlobalVelnaProje->AktifForm ? QString::fromLatin1(GlobalVelnaProje->AktifForm->metaObject()->className())
                                           : QString();
    };
    const auto ciftTikla = [e](const QString &baslik) {
        const QModelIndex i = e->grGider->model()->index(1, sutun(e->grGider, baslik));
        e->grGider->setCurrentIndex(i);
        Q_EMIT e->grGider->doubleClicked(i);
    };
    ciftTikla(u"TCKN VKN"_s);
    EXPECT_EQ(modallar, QStringList{u"TCariHesapDetay_Sanal"_s}) << "the current account's pop-up";
    EXPECT_EQ(acilan(), u"TDefterBeyan"_s);
    ciftTikla(u"AÇIKLAMA"_s);
    EXPECT_EQ(acilan(), u"TIslFisEkrani"_s) << "the voucher screen";
    e->close();

    TDefterBeyan *y = komut<TDefterBeyan>("actIsletme_DefterBeyan");
    ASSERT_NE(y, nullptr);
    aralik(y->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(y->grGider->model()->rowCount(), 2);
    y->aDonem->setDonem(tadAylar);
    EXPECT_EQ(y->grGider->model()->rowCount(), 0);
    EXPECT_EQ(y->grGiderDetay->model()->rowCount(), 0);
    y->close();
}

// Both ledger-declaration work screens carry the help video of their setting; with none set they say so.
TEST_F(DefterBeyanEkrani, HelpVideoWithoutAnAddressIsTold)
{
    TDefterBeyan *e = komut<TDefterBeyan>("actIsletme_DefterBeyan");
    ASSERT_NE(e, nullptr);
    QAction *a = e->findChild<QAction *>(u"actYardimVideosu"_s);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), u"Yardım Videosu"_s);
    program->mesajlar.clear();
    a->trigger();
    EXPECT_EQ(program->mesajlar, QStringList{u"Yardım videosunun internet adresi tanımlı değildir. Adresi genel "
                                             u"ayarlardan tanımlayınız."_s});
    e->close();
}
