// The export and import screens in the program as main() starts it: each opened through its ribbon command over
// the export firm year of IhracatYili.h, listed with Hazırla over March, printed with Yazdır to the print preview
// and the preview's pages written to .xlsx; the stock movements opened on one file as the file list does. What the
// rows hold is tested on the engine (test_motor_ihracat.cpp).
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "firms/aktarim/TabloAktarim.h"
#include "firms/aktarim/TabloOkuyucular.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/IhracatEkranlari.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/IhracatYili.h"
#include "vat/ekran/IndirilecekKdvListesiEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IhracatEkranlari : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"E1"_s, 2024, u"İhracat Tekstil"_s, dMuhasebe)) {
            calistir(u"UPDATE GNL_FIRMA_LISTESI SET MODUL_IHRACAT=1 WHERE FIRMA_KODU='E1' AND YIL=2024"_s);
            ihracat_yili::IhracatYiliniYaz([](const QString &sql) { calistir(sql); });
        }
    }

    void SetUp() override { FirmaylaBasla(u"E1"_s, 2024); }

    // The screen of the command with its period on March, prepared.
    template <class T> T *hazirla(const char *komutAdi)
    {
        auto *e = komut<T>(komutAdi);
        if (!e)
            return nullptr;
        aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        return e;
    }

    // Yazdır: the preview's report names the list and the range; its pages written to .xlsx hold the text.
    void yazdirVeAktar(const QString &beklenenAd, const QString &beklenenMetin)
    {
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        ASSERT_NE(rapor, nullptr);
        EXPECT_EQ(rapor->DegiskenDegeri(u"RaporAdi"_s).toString(), u"'%1'"_s.arg(beklenenAd));
        EXPECT_EQ(rapor->DegiskenDegeri(u"TarihAraligi"_s).toString(), u"'01.03.2024 - 31.03.2024'"_s);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"liste.xlsx"_s);
        QString hata;
        ASSERT_TRUE(Rapor::DosyayaAktar(rapor->Hazir(), dosya, {}, false, &hata)) << hata.toStdString();
        QStringList hucreler;
        ASSERT_TRUE(XlsxOku(
            dosya,
            [&](int, QList<QVariant> &satir) {
                for (const QVariant &h : satir)
                    hucreler << h.toString();
                return true;
            },
            hata))
            << hata.toStdString();
        EXPECT_TRUE(hucreler.contains(beklenenMetin)) << hucreler.join(u" | "_s).toStdString();
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }
};

// The file list: the three files of March, the focused one's lines below, the unmatched and matched tabs.
TEST_F(IhracatEkranlari, TheFileListShowsTheFilesWithTheirLinesAndPrints)
{
    auto *e = hazirla<TIhracat_IthalatDosyaListesi>("actIhracatIthalatDosyalar");
    ASSERT_NE(e, nullptr) << "the command opens the file list " << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İHRACAT / İTHALAT DOSYA LİSTESİ"_s);
    EXPECT_EQ(e->gvListe1->model(), e->mdDosyalar);
    EXPECT_EQ(e->sekmeler->tabText(1), u"&EŞLEŞMEYENLER"_s);
    ASSERT_EQ(e->mdDosyalar->rowCount(), 3) << mesajlar().toStdString();
    EXPECT_EQ(e->mdDosyalar->Metin(0, TIhracatDosyaModeli::sDosyaNo), u"D-004"_s);
    EXPECT_EQ(e->mdDosyaSatirlari->rowCount(), 0);
    e->gvListe1->setCurrentIndex(e->mdDosyalar->index(1, TIhracatDosyaModeli::sDosyaNo));
    EXPECT_EQ(e->mdDosyaSatirlari->rowCount(), 3);
    EXPECT_EQ(e->mdEslesmeyenler->rowCount(), 2);
    EXPECT_EQ(e->mdEslesenler->rowCount(), 2);
    yazdirVeAktar(u"İTHALAT İHRACAT DOSYALARI LİSTESİ"_s, u"D-001"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The four refund lists, each from its command: its rows for March and its print, with the tax office's command
// where the list has one; the deductible VAT command opens the firm's deductible VAT list.
TEST_F(IhracatEkranlari, TheRefundListsListMarchAndPrint)
{
    {
        auto *e = hazirla<TIhracat_SatisFaturalariListesi>("actIhracatSatisFaturalari");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdFaturalar->rowCount(), 2);
        ASSERT_NE(e->actVergiDairesi, nullptr);
        EXPECT_EQ(e->actVergiDairesi->text(), u"Yazdır (Vergi Dairesi)"_s);
        yazdirVeAktar(u"SATIŞ FATURALARI LİSTESİ"_s, u"24340100EX000002"_s);
    }
    {
        auto *e = hazirla<TIhracat_IhracKayitliFaturalarListesi>("actIhracatSatislarIhracKayitli");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdFaturalar->rowCount(), 1);
        yazdirVeAktar(u"İHRAÇ KAYITLI SATIŞ FATURALARI LİSTESİ"_s, u"4444444444"_s);
    }
    {
        auto *e = hazirla<TIhracat_YuklenilenKDVListesi>("actIhracatYuklenilenKDV");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdDetay->rowCount(), 6);
        EXPECT_EQ(e->mdBelgeler->rowCount(), 2);
        EXPECT_EQ(e->sekmeler->tabText(1), u"VD FORMATINDA LİSTE"_s);
        e->sekmeler->setCurrentIndex(1);
        yazdirVeAktar(u"YÜKLENİLEN KDV LİSTESİ"_s, u"İplik Pamuklu Kumaş"_s);
    }
    {
        auto *e = hazirla<TIhracatGumrukCikisBeyannameListesi>("actIhracatGumrukCikisListesi");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdBeyannameler->rowCount(), 2);
        yazdirVeAktar(u"GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"_s, u"24340100EX000001"_s);
    }
    {
        // the export's deductible VAT is the firm's deductible VAT list
        auto *e = komut<TIndirilecekKDVListesi>("actIhracatIndirilecekKDV");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İNDİRİLECEK K.D.V. LİSTESİ"_s);
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The stock movements: from their command over the working year, and opened on one file as the file list's
// "Hareketler" does; a reversed range is refused with the rows kept.
TEST_F(IhracatEkranlari, TheStockMovementsOpenOnAFile)
{
    auto *e = komut<TIhracatIthalat_StokHareketleri>("actIhracatIthalatStokHareketleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->aDonem->Donem(), tadCalisilanYil);
    EXPECT_TRUE(e->aDosyaNo->isVisibleTo(e));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->mdHareketler->rowCount(), 10) << mesajlar().toStdString();

    m().StokHareketleriniAc(u"D-001"_s);
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), e);
    EXPECT_EQ(e->aDosyaNo->text(), u"D-001"_s);
    EXPECT_EQ(e->mdHareketler->rowCount(), 3);

    aralik(e->aDonem, QDate(2024, 3, 31), QDate(2024, 3, 1));
    EXPECT_FALSE(e->Listele());
    EXPECT_TRUE(mesajlar().contains(u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(e->mdHareketler->rowCount(), 3);
}

// The file list's Ekle opens the file dialog on a new file, its Tamam saves it and the list shows it; Düzenle opens
// the focused file as stored; a number in use keeps the dialog open with its message; "Hareketler" opens the stock
// movements on the focused file; Sil asks "SİLME" and deletes only on yes.
TEST_F(IhracatEkranlari, TheFileDialogAddsEditsAndTheListDeletes)
{
    auto *e = komut<TIhracat_IthalatDosyaListesi>("actIhracatIthalatDosyalar");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    aralik(e->aDonem, QDate(2024, 4, 1), QDate(2024, 4, 30));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdDosyalar->rowCount(), 1);

    QString acilan;
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<TIhracatIthalatDosya_Detay *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        acilan = f->edDosyaNo->text() + u'/' + f->cbBeyanTuru->currentText() + u'/' + f->edDovizCinsi->text();
        f->edDosyaNo->setText(u"D-007"_s);
        f->edBeyanTescilNo->setText(u"24340100EX000007"_s);
        f->deCikisTarihi->setDate(QDate(2024, 4, 20));
        f->edFaturaBedeli->setText(u"1.250,50"_s);
        f->edDovizKuru->setText(u"32,5"_s);
        return f->Onayla() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_EQ(acilan, u"/GÇB/USD"_s);
    ASSERT_EQ(e->mdDosyalar->rowCount(), 2) << mesajlar().toStdString();
    int satir = e->mdDosyalar->Metin(0, TIhracatDosyaModeli::sDosyaNo) == u"D-007"_s ? 0 : 1;
    EXPECT_EQ(e->mdDosyalar->Metin(satir, TIhracatDosyaModeli::sTlDegeri), u"40.641,25"_s);

    // the number of another file is refused and nothing changes
    e->gvListe1->setCurrentIndex(e->mdDosyalar->index(satir, TIhracatDosyaModeli::sDosyaNo));
    program->mesajlar.clear();
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<TIhracatIthalatDosya_Detay *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        acilan = f->edDosyaNo->text() + u'/' + f->edAcilanDosyaNo->text() + u'/' + f->edFaturaBedeli->text();
        f->edDosyaNo->setText(u"D-003"_s);
        return f->Onayla() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Duzenle"));
    EXPECT_EQ(acilan, u"D-007/D-007/1.250,50"_s);
    EXPECT_TRUE(mesajlar().contains(u"D-003 numaralı dosya zaten kayıtlı."_s)) << mesajlar().toStdString();
    EXPECT_EQ(e->mdDosyalar->Metin(satir, TIhracatDosyaModeli::sDosyaNo), u"D-007"_s);
    program->ModalCevabi = nullptr;

    // "Hareketler" on D-003: its one line
    satir = 1 - satir;
    e->gvListe1->setCurrentIndex(e->mdDosyalar->index(satir, TIhracatDosyaModeli::sDosyaNo));
    ASSERT_NE(e->actHareketler, nullptr);
    e->actHareketler->trigger();
    auto *hareketler = qobject_cast<TIhracatIthalat_StokHareketleri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(hareketler, nullptr);
    EXPECT_EQ(hareketler->aDosyaNo->text(), u"D-003"_s);
    // the screen keeps the range it was left with: over the year D-003 has its one line
    aralik(hareketler->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_TRUE(hareketler->Listele());
    EXPECT_EQ(hareketler->mdHareketler->rowCount(), 1);

    // Sil: "no" keeps the file, "yes" deletes it
    ASSERT_EQ(komut<TIhracat_IthalatDosyaListesi>("actIhracatIthalatDosyalar"), e);
    satir = 1 - satir;
    e->gvListe1->setCurrentIndex(e->mdDosyalar->index(satir, TIhracatDosyaModeli::sDosyaNo));
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(mesajlar(), u"20.04.2024 Tarih D-007 Dosya Nolu Kayıt Silenecektir Onaylıyormusuz"_s);
    EXPECT_EQ(e->mdDosyalar->rowCount(), 2);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    program->MesajCevabi = nullptr;
    ASSERT_EQ(e->mdDosyalar->rowCount(), 1);
    EXPECT_EQ(e->mdDosyalar->Metin(0, TIhracatDosyaModeli::sDosyaNo), u"D-003"_s);
}

} // namespace

namespace {

// The file number's ellipsis opens the pick list of the active files of the working year, newest exit first; the
// picked number narrows the movements; a cancelled pick empties the number, the earlier pick not kept; the same
// file picked twice gives its number both times.
TEST_F(IhracatEkranlari, TheStockMovementsPickTheirFileFromTheList)
{
    auto *e = komut<TIhracatIthalat_StokHareketleri>("actIhracatIthalatStokHareketleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    ASSERT_NE(e->actDosyaSec, nullptr);
    QStringList listelenen;
    QString secilecek;
    program->ModalCevabi = [&](QDialog &d) {
        auto *l = qobject_cast<TIhracatIthalatDosya_SecimListesi *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        listelenen.clear();
        for (int r = 0; r < l->mdListe->rowCount(); ++r)
            listelenen << l->mdListe->Metin(r, 0);
        const int r = int(listelenen.indexOf(secilecek));
        if (r < 0) {
            l->reject();
            return int(QDialog::Rejected);
        }
        l->grListe->selectRow(r);
        l->Tamam();
        return l->result();
    };
    const auto temizle = qScopeGuard([] { program->ModalCevabi = nullptr; });
    for (const char *no : {"D-002", "D-002"}) {
        secilecek = QString::fromLatin1(no);
        e->actDosyaSec->trigger();
        EXPECT_EQ(listelenen, (QStringList{u"D-003"_s, u"D-004"_s, u"D-002"_s, u"D-001"_s}));
        EXPECT_EQ(e->aDosyaNo->text(), secilecek);
    }
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->mdHareketler->rowCount(), 2) << mesajlar().toStdString();
    secilecek.clear();
    e->actDosyaSec->trigger();
    EXPECT_EQ(e->aDosyaNo->text(), QString());
    EXPECT_TRUE(IhracatIthalatDosyaSecimFormunuAl()->SecilenDosyaNo.isEmpty());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

} // namespace
