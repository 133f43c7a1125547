// The ledger-declaration screen of the single-entry book in the program: the command opens it on the expense
// tab, Hazırla lists the period's documents with their lines and the service's names of their codes, the marks,
// the document-kind pop-up with its refusal of an empty kind, current accounts made for numbers whose query
// failed, the marked documents sent to and deleted from the stand-in with the service's answers shown, the find
// panel of the focused grid, and the code columns chosen from their lists.
#include "authority/DefterBeyan.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/vxLookup.h"
#include "opbook/ekran/DefterBeyan.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/DbsTestSunucusu.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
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
        calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO) VALUES ('B1', 2024, 0, 2)"_s);
        // the lists of the edited code columns: a sub-kind under the line's kind, one under another, one under none
        for (const char *k :
             {"'gider_belge_turu', '2', 'Makbuz', ''", "'gider_kayit_turu', 'K7', 'Mal Alışı', ''",
              "'gider_kayit_turu', 'K8', 'Hizmet Alışı', ''", "'gider_kayit_alt_turu', 'A1', 'Birinci', 'K1'",
              "'gider_kayit_alt_turu', 'A2', 'İkinci', 'K8'", "'gider_kayit_alt_turu', 'A3', 'Ortak', ''"})
            calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD, ACIKLAMA, UST_KOD) VALUES ('', "
                     "%1)"_s.arg(QString::fromUtf8(k)));
        // one document of three lines; a second voucher whose seller has a number but no current account
        for (const char *s : {"1, '2024-03-05', 'FA 10', '', 'Kırtasiye', 100, 110, 30, 3",
                              "1, '2024-03-05', 'FA 10', '', 'Toner', 200, 220, 0, 3",
                              "1, '2024-03-05', 'FA 10', '', 'Kağıt', 50, 55, 0, 3",
                              "2, '2024-03-07', 'GB 5', '9876543210', 'Yılmaz Kırtasiye', 10, 11, 0, 2"})
            calistir(u"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TARIH, EVRAK_NO, VERGI_TC_NO, "
                     "ACIKLAMA, TUTAR, BRUT, KREDILI, BELGE_TURU, HESAP_KODU) VALUES ('B1', 2024, 0, %1, '700')"_s.arg(
                         QString::fromUtf8(s)));
    }
    void SetUp() override
    {
        FirmaylaBasla(u"B1"_s, 2024);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Dbs.Baslat());
        ASSERT_TRUE(fGunluk.isValid());
        DBSGunlukKlasoruAta(fGunluk.path());
        calistir(Dbs.AdresAyariSql());
    }
    void TearDown() override
    {
        // what a test sent is forgotten, so every test starts from documents the service never saw
        calistir(u"UPDATE PEL_ISL_FIS_LISTESI SET DBS_ID = NULL WHERE FIRMA_KODU = 'B1'"_s);
        DBSGunlukKlasoruAta(QString());
        TFirmaEkraniTesti::TearDown();
    }

    static void gonder() { m().AksiyonTetiklendi(aksiyon("actIslemler_InterneteGonder")); }
    static void sil() { m().AksiyonTetiklendi(aksiyon("actIslemler_Sil")); }
    static void hazirla() { m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla")); }

    TDbsTestSunucusu Dbs;
    QTemporaryDir fGunluk;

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

    TIslemler *is = e->VelnaForm1->Islemler();
    for (TIslem *i : {is->InterneteGonder, is->Sil, is->Bul}) {
        EXPECT_TRUE(i->Kullanildi()) << i->objectName().toStdString() << " is offered";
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

// The marked documents go to the service: the one it takes shows its id and state and keeps them stored, the one
// it refuses keeps what it had and shows the service's answer; a delete asks first, removes the document on the
// service and forgets its id, and leaves alone the documents the service never had.
TEST_F(DefterBeyanEkrani, SendAndDeleteTheMarkedDocuments)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2);
    const auto kimlik = [](int fis) {
        return sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'B1' AND FIS_TURU = 0 AND FIS_NO = "
                    "%1 AND DBS_ID = 'BLG-1'"_s.arg(fis));
    };

    program->mesajlar.clear();
    gonder();
    EXPECT_EQ(program->mesajlar, QStringList{u"Lütfen gönderilecek belgeleri işaretleyiniz."_s});
    EXPECT_TRUE(Dbs.Sunucu.Istekler.isEmpty()) << "nothing reaches the service";

    e->BelgeyiIsaretle(0, 0, true);
    e->BelgeyiIsaretle(0, 1, true);
    Dbs.BelgeHataKodu = u"40100001"_s;
    Dbs.BelgeRetDurumu = 400;
    Dbs.BelgeRetSiraNo = u"5"_s;
    program->mesajlar.clear();
    gonder();
    EXPECT_EQ(program->mesajlar, QStringList{u"1 belge gönderilemedi:\n\nFİŞ NO 2: Hata 40100001 [40100001]"_s});
    EXPECT_EQ(MesajFormu()->windowTitle(), u"GELİR İDARESİ HATA MESAJI"_s);
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Gönderildi "_s);
    EXPECT_EQ(hucre(e->grGider, 0, u"DBS ID (GİB KODU)"_s), u"BLG-1"_s);
    EXPECT_EQ(hucre(e->grGider, 1, u"DURUM"_s), u"Hatalı "_s);
    EXPECT_FALSE(e->grGider->isColumnHidden(sutun(e->grGider, u"Hata Durumu"_s)));
    EXPECT_EQ(hucre(e->grGider, 1, u"Hata Durumu"_s), u"Hata 40100001 [40100001]"_s);
    EXPECT_EQ(hucre(e->grGider, 1, u"DBS ID (GİB KODU)"_s), QString());
    EXPECT_EQ(kimlik(1), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'B1' AND DBS_ID IS NOT NULL"_s), 1)
        << "the refused document keeps what it had";
    ASSERT_EQ(Dbs.Belgeler.size(), 1);
    EXPECT_EQ(Dbs.Belgeler.value(u"BLG-1"_s).at("kalemler").size(), 3u) << "the document's lines go with it";

    // the taken one sent again goes under its id, and the other's answer stays in sight
    e->BelgeyiIsaretle(0, 1, false);
    program->mesajlar.clear();
    gonder();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(Dbs.Belgeler.size(), 1);
    EXPECT_EQ(Dbs.Belgeler.value(u"BLG-1"_s).at("updated"), true);
    EXPECT_EQ(hucre(e->grGider, 1, u"DURUM"_s), u"Hatalı "_s);
    EXPECT_FALSE(e->grGider->isColumnHidden(sutun(e->grGider, u"Hata Durumu"_s)));

    hazirla();
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Gönderildi "_s) << "the state comes from the stored id";
    EXPECT_EQ(hucre(e->grGider, 1, u"DURUM"_s), u"Bekliyor "_s);
    EXPECT_TRUE(e->grGider->isColumnHidden(sutun(e->grGider, u"Hata Durumu"_s)));

    Dbs.BelgeHataKodu.clear();
    e->actTumunuIsaretle->trigger();
    QStringList sorular;
    TMesajDugmesi cevap = dgHayir;
    program->MesajCevabi = [&](const QString &metin) {
        if (metin.contains(u"silinecek"_s))
            sorular << metin;
        return cevap;
    };
    sil();
    EXPECT_EQ(sorular, QStringList{u"İşaretli 2 belge Defter Beyan Sistemi'nden silinecek. Devam etmek istiyor "
                                   u"musunuz?"_s});
    EXPECT_TRUE(Dbs.Istekler("api/belge/gider/delete").isEmpty()) << "declined";
    EXPECT_EQ(kimlik(1), 1);

    cevap = dgEvet;
    program->mesajlar.clear();
    sil();
    EXPECT_EQ(Dbs.Istekler("api/belge/gider/delete").size(), 1);
    EXPECT_TRUE(Dbs.Belgeler.isEmpty());
    EXPECT_EQ(kimlik(1), 0);
    EXPECT_EQ(program->mesajlar.value(1), u"1 belge Defter Beyan Sistemi'ne gönderilmemiş olduğundan silinmedi."_s);
    ASSERT_EQ(e->grGider->model()->rowCount(), 2) << "prepared again";
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Bekliyor "_s);
    EXPECT_FALSE(e->Belgeler(0)[0].value(u"SEC"_s).toBool());

    // a refused delete stands on the document after the list is prepared again
    e->BelgeyiIsaretle(0, 0, true);
    gonder();
    ASSERT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Gönderildi "_s);
    Dbs.BelgeHataKodu = u"40100002"_s;
    Dbs.BelgeRetDurumu = 200;
    program->mesajlar.clear();
    sil();
    EXPECT_EQ(program->mesajlar.value(1), u"1 belge silinemedi:\n\nFİŞ NO 1: Hata 40100002 [40100002]"_s);
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Hatalı "_s);
    EXPECT_EQ(hucre(e->grGider, 0, u"Hata Durumu"_s), u"Hata 40100002 [40100002]"_s);
    EXPECT_FALSE(e->grGider->isColumnHidden(sutun(e->grGider, u"Hata Durumu"_s)));
    EXPECT_EQ(hucre(e->grGider, 0, u"DBS ID (GİB KODU)"_s), u"BLG-2"_s);
    e->close();
}

// A refused session sends nothing and shows the service's message.
TEST_F(DefterBeyanEkrani, RefusedSessionShowsTheServiceMessage)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    e->actTumunuIsaretle->trigger();
    Dbs.SmmmHataKodu = u"10200105"_s;
    program->mesajlar.clear();
    gonder();
    EXPECT_EQ(program->mesajlar, QStringList{u"SMMM Oturumu: Hata 10200105"_s});
    EXPECT_EQ(MesajFormu()->windowTitle(), u"GELİR İDARESİ HATA MESAJI"_s);
    EXPECT_TRUE(Dbs.Istekler("api/belge/gider/save").isEmpty());
    EXPECT_EQ(hucre(e->grGider, 0, u"DURUM"_s), u"Bekliyor "_s);
    e->close();
}

// Bul opens the find panel of the grid that has the focus: the documents', or the lines'.
TEST_F(DefterBeyanEkrani, FindOpensThePanelOfTheFocusedGrid)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    const auto acik = [](QTableView *g) {
        TAramaPaneli *p = GridAramaPaneli(g, false);
        return p && !p->isHidden();
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Bul"));
    EXPECT_TRUE(acik(e->grGider)) << "no grid focused: the active tab's documents";
    EXPECT_FALSE(acik(e->grGiderDetay));
    AramaPaneliniKapat(e->grGider);

    m().show();
    QApplication::setActiveWindow(&m());
    e->grGiderDetay->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), e->grGiderDetay);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Bul"));
    EXPECT_TRUE(acik(e->grGiderDetay));
    EXPECT_FALSE(acik(e->grGider));
    e->close();
}

// The code columns are chosen from their lists, a sub-kind from those of the line's kind; a code not in its list
// is refused; the document's kind goes to its lines; what was chosen is what is sent.
TEST_F(DefterBeyanEkrani, CodeColumnsChosenFromTheirLists)
{
    TDefterBeyan *e = mart();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->grGiderDetay->model()->rowCount(), 3);
    QAbstractItemModel *detay = e->grGiderDetay->model();
    const int tur = sutun(e->grGiderDetay, u"giderKayitTuruKodu"_s);
    const int alt = sutun(e->grGiderDetay, u"giderKayitAltTuruKodu"_s);
    ASSERT_GE(alt, 0);
    EXPECT_FALSE(e->grGiderDetay->isColumnHidden(alt)) << "an edited column stays though empty";
    EXPECT_TRUE(detay->flags(detay->index(0, alt)) & Qt::ItemIsEditable);
    EXPECT_FALSE(detay->flags(detay->index(0, sutun(e->grGiderDetay, u"AÇIKLAMA"_s))) & Qt::ItemIsEditable);
    EXPECT_FALSE(detay->flags(detay->index(0, sutun(e->grGiderDetay, u"BELGE TÜRÜ"_s))) & Qt::ItemIsEditable)
        << "the document's kind is chosen on the document";

    // the drop-down of a cell: its items, and the one chosen written back
    const auto sec = [&](int satir, int sutunNo, const QString &kod) {
        const QModelIndex i = detay->index(satir, sutunNo);
        QAbstractItemDelegate *d = e->grGiderDetay->itemDelegateForIndex(i);
        std::unique_ptr<QWidget> w(d->createEditor(e->grGiderDetay->viewport(), QStyleOptionViewItem(), i));
        auto *k = qobject_cast<QComboBox *>(w.get());
        if (!k)
            return QStringList{u"no drop-down"_s};
        d->setEditorData(k, i);
        QStringList ogeler;
        for (int n = 0; n < k->count(); ++n)
            ogeler << k->itemText(n);
        if (!kod.isEmpty()) {
            k->setCurrentIndex(k->findData(kod));
            d->setModelData(k, detay, i);
        }
        return ogeler;
    };
    EXPECT_EQ(sec(0, alt, QString()), (QStringList{QString(), u"A1 - Birinci"_s, u"A3 - Ortak"_s}))
        << "the sub-kinds of the line's kind K1";
    EXPECT_EQ(sec(0, tur, u"K8"_s), (QStringList{QString(), u"K7 - Mal Alışı"_s, u"K8 - Hizmet Alışı"_s}));
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"giderKayitTuruKodu"_s), u"Hizmet Alışı"_s);
    EXPECT_EQ(sec(0, alt, u"A2"_s), (QStringList{QString(), u"A2 - İkinci"_s, u"A3 - Ortak"_s}));
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"giderKayitAltTuruKodu"_s), u"İkinci"_s);
    EXPECT_FALSE(detay->setData(detay->index(1, tur), u"ZZ"_s, Qt::EditRole)) << "not in the list";
    EXPECT_EQ(hucre(e->grGiderDetay, 1, u"giderKayitTuruKodu"_s), u"K1"_s);

    QAbstractItemModel *belgeler = e->grGider->model();
    ASSERT_TRUE(belgeler->setData(belgeler->index(0, sutun(e->grGider, u"BELGE TÜRÜ"_s)), u"2"_s, Qt::EditRole));
    EXPECT_EQ(hucre(e->grGider, 0, u"BELGE TÜRÜ"_s), u"Makbuz"_s);
    EXPECT_EQ(hucre(e->grGiderDetay, 2, u"BELGE TÜRÜ"_s), u"Makbuz"_s) << "on every line of the document";
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"giderKayitAltTuruKodu"_s), u"İkinci"_s) << "the lines keep their edits";

    e->BelgeyiIsaretle(0, 0, true);
    gonder();
    ASSERT_EQ(Dbs.Belgeler.size(), 1) << mesajlar().toStdString();
    const ordered_json b = Dbs.Belgeler.first();
    EXPECT_EQ(b.at("giderBelgeTuruKodu"), "2");
    EXPECT_EQ(b.at("kalemler")[0].at("giderKayitTuruKodu"), "K8");
    EXPECT_EQ(b.at("kalemler")[0].at("giderKayitAltTuruKodu"), "A2");
    EXPECT_EQ(b.at("kalemler")[1].at("giderKayitTuruKodu"), "K1");

    hazirla();
    EXPECT_EQ(hucre(e->grGiderDetay, 0, u"giderKayitTuruKodu"_s), u"K1"_s) << "the book itself is not changed";
    e->close();
}
