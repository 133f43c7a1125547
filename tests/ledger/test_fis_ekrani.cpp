// The voucher list and the voucher screen in the program as main() starts it: opened through their ribbon commands,
// typed into through their widgets, saved through the main window's "Kaydet".
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "common/Sifreleme.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/FisHesapSecimi.h"
#include "ledger/ekran/FisHucreDelegesi.h"
#include "ledger/ekran/IhracatEkranlari.h"
#include "records/kodlar/GenelYordamlar.h"
#include "shell/Data.h"
#include "tests/support/DosyaBoyuSiniri.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSatir
{
    const char *Hesap, *Aciklama, *VergiNo, *BelgeTarihi, *Borc, *Alacak;
};

class FisEkrani : public TGirisliProgramTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'F1', "
                 "'Deniz Gıda', 1)"_s);
        for (const char *kod : {"100", "100.01", "320", "600", "600.01", "770", "770.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'F1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
    }

    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
        ev = nullptr;
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        // every case starts without a voucher screen, a stored voucher, a lock or a split mode
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TMuhasebe_Fis *>(form) || qobject_cast<TMuhasebe_FisListesi *>(form))
                delete form;
        calistir(u"DELETE FROM PEL_MUH_FIS"_s);
        calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI"_s);
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU IN ('ayrDefterKilitTarihi', 'ayrMuhasebeFisBolme')"_s);
        calistir(u"DELETE FROM YON_KAYIT_GUNLUGU"_s);
        m().FirmaSec(u"F1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"F1"_s);
        m().CalismaDonemiSec(false, 3);
        ASSERT_EQ(Firma.Donem1, QDate(2024, 3, 1));
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        program->mesajlar.clear();
    }

    static int say(const QString &tablo) { return satirlar(u"SELECT COUNT(*) FROM "_s + tablo)[0][0].toInt(); }

    void komut(const char *ad)
    {
        QAction *a = program->Komut(QString::fromLatin1(ad));
        ASSERT_NE(a, nullptr) << ad;
        m().AksiyonTetiklendi(a);
    }
    TMuhasebe_Fis *fisEkrani()
    {
        komut("actMuhasebe_FisGirisEkrani");
        return qobject_cast<TMuhasebe_Fis *>(GlobalVelnaProje->AktifForm.data());
    }
    TMuhasebe_FisListesi *fisListesi()
    {
        komut("actMuhasebe_Fislistesi");
        return qobject_cast<TMuhasebe_FisListesi *>(GlobalVelnaProje->AktifForm.data());
    }
    void kaydet() { komut("actIslemler_Kaydet"); }

    // A cell typed into the grid as the user would: through the view's model, one edit at a time.
    static void hucre(TMuhasebe_Fis *e, int satir, int sutun, const QString &metin)
    {
        QAbstractItemModel *model = e->grFis->model();
        ASSERT_LT(satir, model->rowCount()) << "the grid offers no empty row to type into";
        model->setData(model->index(satir, sutun), metin);
    }
    static QString hucre(TMuhasebe_Fis *e, int satir, int sutun)
    {
        return e->grFis->model()->index(satir, sutun).data().toString();
    }
    static void yaz(TMuhasebe_Fis *e, const QList<TSatir> &liste)
    {
        for (int i = 0; i < liste.size(); ++i) {
            const TSatir &s = liste[i];
            hucre(e, i, fsVergiNo, QString::fromUtf8(s.VergiNo));
            hucre(e, i, fsAciklama, QString::fromUtf8(s.Aciklama));
            hucre(e, i, fsBelgeTarihi, QString::fromUtf8(s.BelgeTarihi));
            hucre(e, i, fsHesapKodu, QString::fromUtf8(s.Hesap));
            hucre(e, i, fsBorc, QString::fromUtf8(s.Borc));
            hucre(e, i, fsAlacak, QString::fromUtf8(s.Alacak));
        }
    }
    static void baslik(TMuhasebe_Fis *e, const QDate &tarih, const QString &aciklama, int tur = 0)
    {
        e->edTarih->setDate(tarih);
        e->edAciklama->setText(aciklama);
        e->cbFisTuru->setCurrentIndex(tur);
    }
    // Keys as the user strikes them, into whatever has the focus: through the program's key handling, so the
    // keyboard's letter-case mode acts on them too.
    static void tusla(const QString &metin)
    {
        for (const QChar c : metin) {
            QWidget *odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr);
            const int tus = c == u' '                                   ? int(Qt::Key_Space)
                            : c.unicode() < 128 && c.isLetterOrNumber() ? int(c.toUpper().unicode())
                                                                        : int(Qt::Key_unknown);
            QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(odak, &bas);
            QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &birak);
        }
    }
    static void tus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // The screen in the shown main window with the grid's cell under the keyboard.
    void klavyeyleBasla(TMuhasebe_Fis *e, int satir, int sutun)
    {
        m().show();
        QApplication::setActiveWindow(&m());
        e->grFis->setFocus();
        e->grFis->setCurrentIndex(e->grFis->model()->index(satir, sutun));
    }
    static int doluSatir(TMuhasebe_Fis *e)
    {
        int n = 0;
        for (int r = 0; r < e->grFis->model()->rowCount(); ++r)
            n += !hucre(e, r, fsHesapKodu).isEmpty();
        return n;
    }
};

const QList<TSatir> kUcSatir = {
    {"100.01", "Peşin satış", "", "", "1000", ""},
    {"320 @TC", "Ahmet Yılmaz", "10000000146", "05.03.2024", "", "600"},
    {"600.01", "Satış", "", "", "", "400,00"},
};

} // namespace

// The chart picker's filter compares in Turkish case, as every search of the program does: a dotted and a dotless
// i are two letters, each with its own capital.
TEST(FisHesapSecimi, TheFilterFindsAccountsInTurkishCase)
{
    TFisHesapSecimi d({{u"G.01"_s, u"KİRA"_s},
                       {u"G.02"_s, u"IŞIK"_s},
                       {u"G.03"_s, u"Mal alışı"_s},
                       {u"770.01"_s, u"GENEL YÖNETİM GİDERLERİ"_s}},
                      u"G.02"_s);
    const struct
    {
        const char *Aranan;
        QStringList Gorunen;
    } durumlar[] = {
        {"", {u"G.01"_s, u"G.02"_s, u"G.03"_s, u"770.01"_s}},
        {"kira", {u"G.01"_s}},
        {"ışık", {u"G.02"_s}},
        {"isik", {}},
        {"MAL ALIŞI", {u"G.03"_s}},
        {"yönetim gider", {u"770.01"_s}},
        {" g.0 ", {u"G.01"_s, u"G.02"_s, u"G.03"_s}},
    };
    for (const auto &durum : durumlar) {
        SCOPED_TRACE(durum.Aranan);
        d.edAra->setText(QString::fromUtf8(durum.Aranan));
        QStringList gorunen;
        for (int i = 0; i < d.lstHesaplar->count(); ++i)
            if (!d.lstHesaplar->item(i)->isHidden())
                gorunen << d.lstHesaplar->item(i)->data(Qt::UserRole).toString();
        EXPECT_EQ(gorunen, durum.Gorunen);
    }
    // the focused account, hidden by the filter, is not the one picked
    d.edAra->setText(u"ışık"_s);
    EXPECT_EQ(d.SecilenKod(), u"G.02"_s);
    d.edAra->setText(u"kira"_s);
    EXPECT_EQ(d.SecilenKod(), QString());
}

TEST_F(FisEkrani, TheCommandAsksForAFirmFirst)
{
    m().FirmaSec(QString(), -1);
    ASSERT_TRUE(Firma.GercekKod.isEmpty());
    QStringList sorulanlar;
    program->ModalCevabi = [&sorulanlar](QDialog &d) {
        sorulanlar << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    };
    komut("actMuhasebe_FisGirisEkrani");
    EXPECT_FALSE(qobject_cast<TMuhasebe_Fis *>(GlobalVelnaProje->AktifForm.data()));
    EXPECT_TRUE(sorulanlar.contains(u"TFirmaListesi_Sanal"_s)) << sorulanlar.join(u", "_s).toStdString();
}

TEST_F(FisEkrani, AVoucherIsTypedSavedListedReopenedChangedAndDeleted)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->windowTitle(), u"Fiş Giriş Ekranı"_s);
    baslik(e, QDate(2024, 3, 5), u"Mart satışları"_s, 1);
    yaz(e, kUcSatir);
    // the wizard opened the counterparty's sub-account and the line posts to it
    EXPECT_EQ(hucre(e, 1, fsHesapKodu), u"320 10000000146"_s);
    EXPECT_TRUE(MuhasebeHesabiTanimli(u"F1"_s, 2024, u"320 10000000146"_s));
    EXPECT_EQ(e->lblBorcToplami->text(), u"1.000,00"_s);
    EXPECT_EQ(e->lblAlacakToplami->text(), u"1.000,00"_s);
    EXPECT_EQ(e->lblFark->text(), u"0,00"_s);
    // the recovery file waits for the typing to stop, and is written when it does
    EXPECT_TRUE(e->KurtarmaBekliyor());
    EXPECT_FALSE(QFileInfo::exists(TMuhasebe_Fis::KurtarmaDosyasi()));
    e->KurtarmaDosyasiniYaz();
    EXPECT_TRUE(QFileInfo::exists(TMuhasebe_Fis::KurtarmaDosyasi()));

    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    auto baslikSatiri = [] {
        return satirlar(u"SELECT ID, FIS_NO, YEVMIYE_NO, TARIH, FIS_TURU, ACIKLAMA, FIS_TOPLAMI FROM "
                        "PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU = 'F1' AND YIL = 2024"_s);
    };
    auto ilk = baslikSatiri();
    ASSERT_EQ(ilk.size(), 1);
    const int id = ilk[0][0].toInt();
    const Currency fisNo = ilk[0][1].value<Currency>();
    const int yevmiye = ilk[0][2].toInt();
    EXPECT_GT(fisNo, Currency());
    EXPECT_GT(yevmiye, 0);
    EXPECT_EQ(ilk[0][3].toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(ilk[0][4].toInt(), 1);
    EXPECT_EQ(ilk[0][5].toString(), u"Mart satışları"_s);
    EXPECT_EQ(ilk[0][6].value<Currency>(), Currency::Tamsayi(1000));
    const auto ilkSatirlar = satirlar(u"SELECT HESAP_KODU, BORC, ALACAK, VERGI_TC_NO, BELGE_TARIHI, FIS_NO, "
                                      "YEVMIYE_NO FROM PEL_MUH_FIS ORDER BY ID"_s);
    ASSERT_EQ(ilkSatirlar.size(), 3);
    EXPECT_EQ(ilkSatirlar[1][0].toString(), u"320 10000000146"_s);
    EXPECT_EQ(ilkSatirlar[1][2].value<Currency>(), Currency::Tamsayi(600));
    EXPECT_EQ(ilkSatirlar[1][3].toString(), u"10000000146"_s);
    EXPECT_EQ(ilkSatirlar[1][4].toDate(), QDate(2024, 3, 5));
    for (const auto &s : ilkSatirlar) {
        EXPECT_EQ(s[5].value<Currency>(), fisNo);
        EXPECT_EQ(s[6].toInt(), yevmiye);
    }
    EXPECT_EQ(e->lblFisNo->text(), QString::number(fisNo.Ondalik()));
    // The documentation's picture of a saved voucher, written only when asked for.
    if (const QString resim = qEnvironmentVariable("PELORIN_FIS_EKRAN_GORUNTUSU"); !resim.isEmpty()) {
        e->resize(1280, 420);
        EXPECT_TRUE(e->grab().save(resim));
    }
    EXPECT_FALSE(QFileInfo::exists(TMuhasebe_Fis::KurtarmaDosyasi()));
    EXPECT_FALSE(e->VelnaForm1->Degistirildi());
    const auto gunluk = satirlar(u"SELECT ISLEM_KOD, ISLEM_TARIHI, ACIKLAMA FROM YON_KAYIT_GUNLUGU WHERE "
                                 "ISLEM_TURU = 'Muhasebe Fişi'"_s);
    ASSERT_EQ(gunluk.size(), 1);
    EXPECT_EQ(gunluk[0][0].toString(), QString::number(fisNo.Ondalik()));
    EXPECT_EQ(gunluk[0][1].toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(gunluk[0][2].toString(), u"Mart satışları"_s);

    // The list finds it and opens it on the voucher screen.
    TMuhasebe_FisListesi *l = fisListesi();
    ASSERT_NE(l, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(l->windowTitle(), u"Fiş Listesi"_s);
    ASSERT_EQ(l->mdListe->rowCount(), 1);
    EXPECT_EQ(l->mdListe->Metin(0, 4), u"Mart satışları"_s);
    EXPECT_EQ(l->mdListe->Metin(0, 3), u"Tahsil"_s);
    EXPECT_EQ(l->mdListe->Metin(0, 5), u"1.000,00"_s);
    l->grListe->selectRow(0);
    e->YeniFis();
    ASSERT_EQ(doluSatir(e), 0);
    l->VelnaForm1->Duzenle();
    ASSERT_EQ(GlobalVelnaProje->AktifForm.data(), e) << mesajlar().toStdString();
    ASSERT_EQ(doluSatir(e), 3);

    // Reopened by number through the screen's own entry, one line changed and saved: numbers kept.
    ASSERT_TRUE(e->FisAc(0, fisNo.Ham()));
    EXPECT_EQ(e->edAciklama->text(), u"Mart satışları"_s);
    hucre(e, 0, fsBorc, u"900"_s);
    hucre(e, 2, fsAlacak, u"300"_s);
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    auto ikinci = baslikSatiri();
    ASSERT_EQ(ikinci.size(), 1);
    EXPECT_EQ(ikinci[0][0].toInt(), id);
    EXPECT_EQ(ikinci[0][1].value<Currency>(), fisNo);
    EXPECT_EQ(ikinci[0][2].toInt(), yevmiye);
    EXPECT_EQ(ikinci[0][6].value<Currency>(), Currency::Tamsayi(900));
    const auto yeniSatirlar = satirlar(u"SELECT BORC, ALACAK, FIS_NO FROM PEL_MUH_FIS ORDER BY ID"_s);
    ASSERT_EQ(yeniSatirlar.size(), 3);
    EXPECT_EQ(yeniSatirlar[0][0].value<Currency>(), Currency::Tamsayi(900));
    EXPECT_EQ(yeniSatirlar[2][1].value<Currency>(), Currency::Tamsayi(300));
    // the list was told and shows the new total when it comes back
    l = fisListesi();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->mdListe->rowCount(), 1);
    EXPECT_EQ(l->mdListe->Metin(0, 5), u"900,00"_s);

    // Deleted from the list after its question; "Hayır" keeps it.
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    l->grListe->selectRow(0);
    komut("actIslemler_Sil");
    EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 1);
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"silinecektir"_s) ? dgEvet : dgTamam; };
    komut("actIslemler_Sil");
    EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 0);
    EXPECT_EQ(say(u"PEL_MUH_FIS"_s), 0);
    EXPECT_EQ(l->mdListe->rowCount(), 0);
}

TEST_F(FisEkrani, ARefusedSaveStoresNothingAndKeepsTheTypedText)
{
    const struct
    {
        const char *Ad;
        QList<TSatir> Satirlar;
        const char *Beklenen;
        bool Kilitli;
        double EnYuksekTutar = 0; // the user's value right; 0: the program's own
    } durumlar[] = {
        {"unbalanced",
         {{"100.01", "", "", "", "100", ""}, {"600.01", "", "", "", "", "90"}},
         "-> Fiş Toplamı Hatalı",
         false},
        {"unknown account",
         {{"100.99", "", "", "", "100", ""}, {"600.01", "", "", "", "", "100"}},
         "100.99 : Hesap planında tanımlı değil.",
         false},
        {"account with sub-accounts",
         {{"100", "", "", "", "100", ""}, {"600.01", "", "", "", "", "100"}},
         "100 : Alt hesabı olan hesaba kayıt yapılamaz.",
         false},
        {"unreadable amount", {{"100.01", "", "", "", "1x0", ""}, {"600.01", "", "", "", "", "100"}}, "1x0", false},
        {"locked period",
         {{"100.01", "", "", "", "100", ""}, {"600.01", "", "", "", "", "100"}},
         "Dönem kilitlendiği için",
         true},
        {"above the user's highest amount",
         {{"100.01", "", "", "", "100", ""}, {"600.01", "", "", "", "", "100"}},
         "İşlenebilecek En Yüksek Fiş Tutarı : 99,99",
         false,
         99.99},
    };
    const auto programinYetkisi = MuhasebeServisleri().MuhasebeFisTutarYetkisi;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = 'ayrDefterKilitTarihi'"_s);
        if (d.Kilitli)
            calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, "
                     "'F1', 2024, 'ayrDefterKilitTarihi', '31.03.2024')"_s);
        MuhasebeServisleri().MuhasebeFisTutarYetkisi = programinYetkisi;
        if (d.EnYuksekTutar > 0)
            MuhasebeServisleri().MuhasebeFisTutarYetkisi =
                [s = d.EnYuksekTutar](const QString &) -> std::optional<double> { return s; };
        program->mesajlar.clear();
        TMuhasebe_Fis *e = fisEkrani();
        ASSERT_NE(e, nullptr);
        e->YeniFis();
        baslik(e, QDate(2024, 3, 10), u"Reddedilecek"_s);
        yaz(e, d.Satirlar);
        kaydet();
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.Beklenen))) << mesajlar().toStdString();
        EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 0);
        EXPECT_EQ(say(u"PEL_MUH_FIS"_s), 0);
        EXPECT_EQ(say(u"YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Muhasebe Fişi'"_s), 0);
        EXPECT_EQ(hucre(e, 0, fsHesapKodu), QString::fromUtf8(d.Satirlar[0].Hesap));
        EXPECT_EQ(e->edAciklama->text(), u"Reddedilecek"_s);
        EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    }
    MuhasebeServisleri().MuhasebeFisTutarYetkisi = programinYetkisi;
}

TEST_F(FisEkrani, ARefusedChangeLeavesTheStoredVoucherAsItWas)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 12), u"Kira"_s);
    yaz(e, {{"770.01", "", "", "", "500", ""}, {"100.01", "", "", "", "", "500"}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto once = satirlar(u"SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS ORDER BY ID"_s);
    ASSERT_EQ(once.size(), 2);

    hucre(e, 0, fsBorc, u"550"_s);
    kaydet();
    EXPECT_TRUE(mesajlar().contains(u"-> Fiş Toplamı Hatalı"_s)) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS ORDER BY ID"_s), once);
    EXPECT_EQ(hucre(e, 0, fsBorc), u"550,00"_s);
    EXPECT_EQ(e->lblFark->text(), u"50,00"_s);
}

TEST_F(FisEkrani, AScreenLostUnsavedOffersItsVoucherBackWithEveryLine)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 20), u"Yarım kalan fiş"_s, 2);
    yaz(e, {{"770.01", "Elektrik", "", "20.03.2024", "1.250,50", ""},
            {"100.01", "Kasa", "", "", "", "1200"},
            {"600.01", "Fark", "", "", "", "50,50"}});
    const QString dosya = TMuhasebe_Fis::KurtarmaDosyasi();
    EXPECT_FALSE(QFileInfo::exists(dosya));
    // the program goes away without a save: what waited is written as the screen goes
    delete e;
    ASSERT_TRUE(QFileInfo::exists(dosya));
    EXPECT_EQ(QFileInfo(dosya).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // the values themselves, with the firm and year
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject kok = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    EXPECT_EQ(kok.value(u"surum").toInt(), 2);
    EXPECT_EQ(kok.value(u"firma").toString(), u"F1"_s);
    EXPECT_EQ(kok.value(u"yil").toInt(), 2024);
    const QJsonObject ilk = kok.value(u"satirlar").toArray().at(0).toObject();
    EXPECT_EQ(ilk.value(u"borc").toString(), u"12505000"_s);
    EXPECT_EQ(ilk.value(u"tarih").toString(), u"2024-03-20"_s);

    program->MesajCevabi = [](const QString &metin) {
        return metin.contains(u"Kaydedilmemiş bir muhasebe fişi"_s) ? dgEvet : dgTamam;
    };
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(mesajlar().contains(u"Kaydedilmemiş bir muhasebe fişi bulundu"_s)) << mesajlar().toStdString();
    ASSERT_EQ(doluSatir(e), 3);
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 20));
    EXPECT_EQ(e->edAciklama->text(), u"Yarım kalan fiş"_s);
    EXPECT_EQ(e->cbFisTuru->currentIndex(), 2);
    EXPECT_EQ(hucre(e, 0, fsAciklama), u"Elektrik"_s);
    EXPECT_EQ(hucre(e, 0, fsHesapAdi), u"HESAP 770.01"_s);
    EXPECT_EQ(hucre(e, 0, fsBelgeTarihi), u"20.03.2024"_s);
    EXPECT_EQ(hucre(e, 0, fsBorc), u"1.250,50"_s);
    EXPECT_EQ(hucre(e, 2, fsAlacak), u"50,50"_s);
    EXPECT_EQ(e->lblFark->text(), u"0,00"_s);
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    // saved now, it is a voucher like any other and the file is gone
    program->mesajlar.clear();
    kaydet();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(say(u"PEL_MUH_FIS"_s), 3);
    EXPECT_EQ(satirlar(u"SELECT BORC FROM PEL_MUH_FIS ORDER BY ID"_s)[0][0].value<Currency>().Ham(), 12505000);
    EXPECT_FALSE(QFileInfo::exists(dosya));
}

// A recovery file the previous version left (its lines as the cells' texts) comes back as if typed again: a user
// who updates with an unsaved voucher loses nothing, and a text that could never be read is told, not guessed.
TEST_F(FisEkrani, AnOlderRecoveryFileComesBackThroughTheTypedTextsReading)
{
    const auto satir = [](std::initializer_list<std::pair<int, const char *>> hucreler) {
        QJsonArray a;
        for (int c = 0; c < fsSutunSayisi; ++c)
            a.append(QString());
        for (const auto &[c, m] : hucreler)
            a[c] = QString::fromUtf8(m);
        return a;
    };
    const QJsonObject kok{
        {u"surum"_s, 1},
        {u"firma"_s, u"F1"_s},
        {u"yil"_s, 2024},
        {u"baslik"_s, QJsonObject{{u"id"_s, 0},
                                  {u"fisNo"_s, u"0"_s},
                                  {u"yevmiyeNo"_s, 0},
                                  {u"tarih"_s, u"2024-03-18"_s},
                                  {u"fisTuru"_s, 0},
                                  {u"aciklama"_s, u"Eski sürümden"_s},
                                  {u"belgeTipi"_s, 0}}},
        {u"satirlar"_s, QJsonArray{satir({{fsHesapKodu, "770.01"},
                                          {fsHesapAdi, "eski ad"},
                                          {fsBelgeTarihi, "18.03.2024"},
                                          {fsBorc, "1234567,89"},
                                          {fsMiktar, "2,5"}}),
                                   satir({{fsHesapKodu, "100.01"}, {fsAlacak, "1x0"}})}},
    };
    QFile f(TMuhasebe_Fis::KurtarmaDosyasi());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(kok).toJson());
    f.close();
    program->MesajCevabi = [](const QString &metin) {
        return metin.contains(u"Kaydedilmemiş bir muhasebe fişi"_s) ? dgEvet : dgTamam;
    };
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(mesajlar().contains(u"-> Geçersiz Değer\n2. satır : Alacak tutarı geçersiz (1x0)."_s))
        << mesajlar().toStdString();
    EXPECT_FALSE(mesajlar().contains(u"Kurtarma dosyası bozuk"_s)) << mesajlar().toStdString();
    ASSERT_EQ(doluSatir(e), 2);
    EXPECT_EQ(e->edAciklama->text(), u"Eski sürümden"_s);
    EXPECT_EQ(hucre(e, 0, fsHesapAdi), u"HESAP 770.01"_s);
    EXPECT_EQ(hucre(e, 0, fsBorc), u"1.234.567,89"_s);
    EXPECT_EQ(hucre(e, 0, fsMiktar), u"2,5"_s);
    EXPECT_EQ(hucre(e, 1, fsAlacak), QString());
    EXPECT_EQ(e->BorcToplami().Ham(), 12345678900);
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    // the next change writes it in the current form
    hucre(e, 1, fsAlacak, u"1.234.567,89"_s);
    e->KurtarmaDosyasiniYaz();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(f.readAll()).object().value(u"surum").toInt(), 2);
    f.close();
    e->YeniFis();
    EXPECT_FALSE(QFileInfo::exists(TMuhasebe_Fis::KurtarmaDosyasi()));
}

TEST_F(FisEkrani, ADamagedRecoveryFileIsReportedAndSetAside)
{
    const QString dosya = TMuhasebe_Fis::KurtarmaDosyasi();
    const QByteArray bas = "{\"surum\":%1,\"firma\":\"F1\",\"yil\":2024,\"baslik\":{\"tarih\":\"2024-03-01\","
                           "\"fisNo\":\"0\"},\"satirlar\":";
    const QList<QByteArray> bozuklar = {
        QByteArray(bas).replace("%1", "1") + "[[\"100.01\",\"\",\"\"",
        // a line of the wrong width is not loaded half
        QByteArray(bas).replace("%1", "1") +
            "[[\"100.01\",\"\",\"\",\"\",\"\",\"\",\"5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"],[\"600.01\"]]}",
        // the current form: an amount is its raw value, never a text to read
        QByteArray(bas).replace("%1", "2") + "[{\"hesap\":\"100.01\",\"borc\":\"12,5\"}]}",
        QByteArray(bas).replace("%1", "2") + "[{\"hesap\":\"100.01\",\"tarih\":\"31.03.2024\"}]}",
        // a version this program does not know
        QByteArray(bas).replace("%1", "3") + "[]}",
    };
    for (const QByteArray &icerik : bozuklar) {
        SCOPED_TRACE(icerik.toStdString());
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TMuhasebe_Fis *>(form))
                delete form;
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        QFile f(TMuhasebe_Fis::KurtarmaDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        f.close();
        program->mesajlar.clear();
        program->MesajCevabi = [](const QString &metin) {
            return metin.contains(u"Kaydedilmemiş"_s) ? dgEvet : dgTamam;
        };
        TMuhasebe_Fis *e = fisEkrani();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(mesajlar().contains(u"Kurtarma dosyası bozuk"_s)) << mesajlar().toStdString();
        EXPECT_FALSE(QFileInfo::exists(dosya));
        EXPECT_TRUE(QFileInfo::exists(dosya + u".bozuk"_s));
        EXPECT_EQ(doluSatir(e), 0);
    }
}

// A recovery file the disk cannot take is said at once, while the voucher is still on the screen to be saved; the
// file written before stays whole. Said once, not at every keystroke, and said again only after a write succeeded.
TEST_F(FisEkrani, ARecoveryFileTheDiskCannotTakeIsToldAndTheEarlierOneKept)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 11), u"Dolu disk"_s);
    yaz(e, {{"770.01", "Kira", "", "", "300", ""}, {"100.01", "Kasa", "", "", "", "300"}});
    e->KurtarmaDosyasiniYaz();
    const QString dosya = TMuhasebe_Fis::KurtarmaDosyasi();
    const auto oku = [&dosya] {
        QFile f(dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray onceki = oku();
    ASSERT_FALSE(onceki.isEmpty());
    const QString uyari = u"Kaydedilmemiş fiş kurtarma dosyasına yazılamadı"_s;
    program->mesajlar.clear();
    for (const char *aciklama : {"Kira ve aidat", "Kira, aidat ve su"}) {
        hucre(e, 0, fsAciklama, QString::fromUtf8(aciklama));
        ASSERT_TRUE(e->KurtarmaBekliyor());
        const TDosyaBoyuSiniri sinir(256);
        e->KurtarmaDosyasiniYaz();
    }
    EXPECT_EQ(oku(), onceki);
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().startsWith(uyari)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.first().contains(dosya)) << mesajlar().toStdString();
    // room again: the voucher as it is now, without a word
    hucre(e, 1, fsAciklama, u"Kasa çıkışı"_s);
    e->KurtarmaDosyasiniYaz();
    EXPECT_TRUE(oku().contains("Kasa çıkışı"));
    EXPECT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    hucre(e, 1, fsAciklama, u"Kasa"_s);
    {
        const TDosyaBoyuSiniri sinir(256);
        e->KurtarmaDosyasiniYaz();
    }
    EXPECT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    e->YeniFis();
}

// Two data folders holding the same firm and year (a copy of the folder, another office's data) are two books: what
// waits in one is never offered in the other, whose vouchers its numbers would name. The folder it belongs to finds
// it again after the connection was closed and opened, as after a restart.
TEST_F(FisEkrani, TwoDataFoldersWithTheSameFirmAndYearKeepTheirOwnRecoveryFiles)
{
    GOMULU_MOTOR_GEREKIR("copies the open database file");
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 12), u"Birinci klasörde"_s);
    yaz(e, {{"770.01", "Elektrik", "", "", "80", ""}, {"100.01", "Kasa", "", "", "", "80"}});
    e->KurtarmaDosyasiniYaz();
    const QString birinci = TMuhasebe_Fis::KurtarmaDosyasi();
    ASSERT_TRUE(QFileInfo::exists(birinci));
    delete e;

    const QString asil = Data->dbData.DatabaseName;
    QTemporaryDir digerKlasor;
    const QString diger = digerKlasor.filePath(u"DATA.FDB"_s);
    const auto baglan = [](const QString &ad) {
        Data->dbData.Disconnect();
        Data->dbData.DatabaseName = ad;
        Data->dbData.Connect();
    };
    Data->dbData.Disconnect();
    ASSERT_TRUE(QFile::copy(asil, diger));
    baglan(diger);
    m().FirmaSec(u"F1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"F1"_s);
    EXPECT_NE(TMuhasebe_Fis::KurtarmaDosyasi(), birinci);
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &metin) {
        return metin.contains(u"Kaydedilmemiş bir muhasebe fişi"_s) ? dgEvet : dgTamam;
    };
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(mesajlar().contains(u"Kaydedilmemiş bir muhasebe fişi"_s)) << mesajlar().toStdString();
    EXPECT_EQ(doluSatir(e), 0);
    delete e;
    EXPECT_TRUE(QFileInfo::exists(birinci));

    baglan(asil);
    m().FirmaSec(u"F1"_s, 2024);
    EXPECT_EQ(TMuhasebe_Fis::KurtarmaDosyasi(), birinci);
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(mesajlar().contains(u"Kaydedilmemiş bir muhasebe fişi"_s)) << mesajlar().toStdString();
    EXPECT_EQ(doluSatir(e), 2);
    EXPECT_EQ(e->edAciklama->text(), u"Birinci klasörde"_s);
    e->YeniFis();
}

// A recovery file far beyond any voucher typed (a million lines, a cell of 50 MB, a cell longer than an editor takes)
// is refused as it is read, said in Turkish and set aside; the books stay as they were.
TEST_F(FisEkrani, AnOversizedRecoveryFileIsRefusedAndTheBooksStayAsTheyWere)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 13), u"Kayıtlı fiş"_s);
    yaz(e, {{"770.01", "Gider", "", "", "500", ""}, {"100.01", "Kasa", "", "", "", "500"}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const int id = sayi(u"SELECT ID FROM PEL_MUH_FIS_LISTESI"_s);
    delete e;
    const auto durum = [] { return DefterDurumu(u"PEL_MUH_FIS_LISTESI"_s, u"PEL_MUH_FIS"_s, u"F1"_s, 2024); };
    const auto once = durum();

    const QByteArray bas = "{\"surum\":2,\"firma\":\"F1\",\"yil\":2024,\"baslik\":{\"id\":" + QByteArray::number(id) +
                           ",\"tarih\":\"2024-03-13\",\"fisNo\":\"10000\",\"aciklama\":\"";
    const auto satirlar = [](qsizetype n) {
        QByteArray s = "[";
        s.reserve(n * 14 + 2);
        for (qsizetype i = 0; i < n; ++i)
            s += i ? ",{\"borc\":\"1\"}" : "{\"borc\":\"1\"}";
        return s + "]";
    };
    const struct
    {
        const char *Ad;
        QByteArray Icerik;
        const char *Neden;
    } durumlar[] = {
        {"a million lines", bas + "x\"}," + "\"satirlar\":" + satirlar(1000000) + "}", "satır"},
        {"a cell of 50 MB", bas + QByteArray(50 * 1024 * 1024, 'x') + "\"},\"satirlar\":[]}", "çok büyük"},
        {"a cell past an editor",
         bas + "x\"},\"satirlar\":[{\"hesap\":\"770.01\",\"aciklama\":\"" + QByteArray(40000, 'y') + "\"}]}",
         "karakter"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        const QString dosya = TMuhasebe_Fis::KurtarmaDosyasi();
        {
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(d.Icerik), d.Icerik.size());
        }
        program->mesajlar.clear();
        program->MesajCevabi = [](const QString &metin) {
            return metin.contains(u"Kaydedilmemiş"_s) ? dgEvet : dgTamam;
        };
        e = fisEkrani();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(mesajlar().contains(u"Kurtarma dosyası"_s)) << mesajlar().toStdString();
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.Neden))) << mesajlar().toStdString();
        EXPECT_EQ(doluSatir(e), 0);
        EXPECT_EQ(e->AcikFis().KayitID, 0);
        EXPECT_FALSE(QFileInfo::exists(dosya));
        EXPECT_TRUE(QFileInfo::exists(dosya + u".bozuk"_s));
        // saving what the screen holds now cannot touch the stored voucher the file named
        kaydet();
        EXPECT_EQ(durum(), once);
        delete e;
    }
}

TEST_F(FisEkrani, AnAmountTypedWithItsGroupsReachesTheBookExactly)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 8), u"Büyük tutar"_s);
    yaz(e, {{"100.01", "", "", "", "1.234.567,89", ""}, {"600.01", "", "", "", "", "1234567,89"}});
    EXPECT_EQ(e->lblBorcToplami->text(), u"1.234.567,89"_s);
    EXPECT_EQ(e->grFis->model()->index(0, fsBorc).data(Qt::EditRole).toString(), u"1234567,89"_s);
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto s = satirlar(u"SELECT BORC, ALACAK FROM PEL_MUH_FIS ORDER BY ID"_s);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0][0].value<Currency>().Ham(), 12345678900);
    EXPECT_EQ(s[1][1].value<Currency>().Ham(), 12345678900);
    const auto b = satirlar(u"SELECT ID, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI"_s);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0][1].value<Currency>().Ham(), 12345678900);
    // read back, the same value and the same texts
    e->YeniFis();
    ASSERT_TRUE(e->FisAc(b[0][0].toInt(), 0));
    EXPECT_EQ(hucre(e, 0, fsBorc), u"1.234.567,89"_s);
    EXPECT_EQ(e->BorcToplami().Ham(), 12345678900);
    EXPECT_FALSE(e->VelnaForm1->Degistirildi());

    // The cell's editor: the plain edit text in, what is typed back through the model.
    const QModelIndex borc = e->grFis->model()->index(1, fsBorc);
    e->grFis->setCurrentIndex(borc);
    e->grFis->edit(borc);
    auto *editor = e->grFis->findChild<QLineEdit *>(u"edHucre"_s);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString());
    editor->setText(u"2.000,5"_s);
    e->Delege->AcikEditoruYaz();
    EXPECT_EQ(hucre(e, 1, fsBorc), u"2.000,50"_s);
    EXPECT_EQ(e->lblFark->text(), u"2.000,50"_s);
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    // a text it cannot read keeps the cell; the user is told once the editor has let go
    program->mesajlar.clear();
    editor->setText(u"2.000,5x"_s);
    e->Delege->AcikEditoruYaz();
    EXPECT_EQ(hucre(e, 1, fsBorc), u"2.000,50"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(mesajlar(), u"-> Geçersiz Değer\n2. satır : Borç tutarı geçersiz (2.000,5x)."_s);
}

// Typed from the keyboard as a user types a voucher: Tab goes from the account code past its name to the
// description and on to every cell that is filled, Shift+Tab back the same way, so the description, the document
// number and the amounts land in their own columns. Texts keep their letters under the capital-first-letters mode;
// amounts are shown by the one money text, right-aligned, in the grid, the list and the voucher recovered.
TEST_F(FisEkrani, TabFollowsTheCellsToFillAndTypedTextsAndAmountsLandAsTyped)
{
    const auto eskiHarfTipi = qScopeGuard([&m = m(), eski = m().KlavyeHarfTipi] { m.KlavyeHarfTipi = eski; });
    m().KlavyeHarfTipi = 1;
    // codes typed whole: the code editor writes a typed dot as the blank of the code
    for (const char *kod : {"102", "500"})
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'F1', "
                 "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
    MuhasebeHesapPlaniniBosalt();
    const auto hesaplariSil = qScopeGuard([] {
        calistir(u"DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'F1' AND HESAP_KODU IN ('102', '500')"_s);
        MuhasebeHesapPlaniniBosalt();
    });
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 4), u"Sermaye"_s);
    klavyeyleBasla(e, 0, fsHesapKodu);
    tusla(u"102"_s);
    tus(Qt::Key_Tab);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsAciklama));
    tusla(u"Sermaye konuldu"_s);
    tus(Qt::Key_Tab);
    tusla(u"B-1"_s);
    tus(Qt::Key_Tab);
    tus(Qt::Key_Tab);
    tus(Qt::Key_Tab);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsBorc));
    tusla(u"50000"_s);
    tus(Qt::Key_Tab);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsAlacak));
    // back over the amount and the three cells before it to the description, and on to the code past its name
    for (int i = 0; i < 5; ++i)
        tus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsAciklama));
    tus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsHesapKodu));
    e->grFis->setFocus();
    e->grFis->setCurrentIndex(e->grFis->model()->index(1, fsHesapKodu));
    tusla(u"500"_s);
    tus(Qt::Key_Tab);
    tusla(u"ışık"_s);
    for (int i = 0; i < 5; ++i)
        tus(Qt::Key_Tab);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(fsAlacak));
    tusla(u"50000"_s);
    tus(Qt::Key_Tab);

    const struct
    {
        int Satir, Sutun;
        const char *Metin;
    } hucreler[] = {
        {0, fsHesapKodu, "102"},    {0, fsAciklama, "Sermaye konuldu"},
        {0, fsBelgeNo, "B-1"},      {0, fsBelgeTarihi, ""},
        {0, fsVergiNo, ""},         {0, fsBorc, "50.000,00"},
        {0, fsAlacak, ""},          {1, fsHesapKodu, "500"},
        {1, fsAciklama, "ışık"},    {1, fsBorc, ""},
        {1, fsAlacak, "50.000,00"},
    };
    for (const auto &h : hucreler) {
        SCOPED_TRACE(std::to_string(h.Satir) + "/" + std::to_string(h.Sutun));
        EXPECT_EQ(hucre(e, h.Satir, h.Sutun), QString::fromUtf8(h.Metin));
    }
    const auto sagda = [](const QModelIndex &i) {
        return Qt::Alignment(i.data(Qt::TextAlignmentRole).toInt()).testFlag(Qt::AlignRight);
    };
    EXPECT_TRUE(sagda(e->grFis->model()->index(0, fsBorc)));

    // the screen lost unsaved: the recovered voucher shows the same texts, its amounts on the right
    e->KurtarmaDosyasiniYaz();
    delete e;
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"geri yüklensin"_s) ? dgEvet : dgTamam; };
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(doluSatir(e), 2) << mesajlar().toStdString();
    for (const auto &h : hucreler) {
        EXPECT_EQ(hucre(e, h.Satir, h.Sutun), QString::fromUtf8(h.Metin));
    }
    EXPECT_TRUE(sagda(e->grFis->model()->index(0, fsBorc)));
    EXPECT_TRUE(sagda(e->grFis->model()->index(1, fsAlacak)));
    program->MesajCevabi = nullptr;
    program->mesajlar.clear();

    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto kayitli = satirlar(u"SELECT HESAP_KODU, ACIKLAMA, BELGE_NO, BORC, ALACAK, VERGI_TC_NO FROM PEL_MUH_FIS "
                                  "ORDER BY ID"_s);
    ASSERT_EQ(kayitli.size(), 2);
    EXPECT_EQ(kayitli[0][1].toString(), u"Sermaye konuldu"_s);
    EXPECT_EQ(kayitli[0][2].toString(), u"B-1"_s);
    EXPECT_EQ(kayitli[0][3].value<Currency>(), Currency::Tamsayi(50000));
    EXPECT_TRUE(kayitli[0][5].toString().trimmed().isEmpty());
    EXPECT_EQ(kayitli[1][1].toString(), u"ışık"_s);
    EXPECT_EQ(kayitli[1][4].value<Currency>(), Currency::Tamsayi(50000));
    TMuhasebe_FisListesi *l = fisListesi();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->mdListe->rowCount(), 1);
    EXPECT_EQ(l->mdListe->Metin(0, 5), u"50.000,00"_s);
    EXPECT_TRUE(Qt::Alignment(l->mdListe->index(0, 5).data(Qt::TextAlignmentRole).toInt()).testFlag(Qt::AlignRight));
}

// The date typed over the selected date of the field is the voucher's, saved with the field still in focus; a day
// alone takes the working month and year.
TEST_F(FisEkrani, ADateTypedOverTheSelectedDateIsTheVouchersDate)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    const struct
    {
        const char *Yazilan;
        QDate Beklenen;
    } durumlar[] = {{"15.03.2024", QDate(2024, 3, 15)}, {"20", QDate(2024, 3, 20)}, {"7/3", QDate(2024, 3, 7)}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Yazilan);
        calistir(u"DELETE FROM PEL_MUH_FIS"_s);
        calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI"_s);
        e->YeniFis();
        baslik(e, QDate(2024, 3, 1), u"Tarihli"_s);
        yaz(e, {{"100.01", "", "", "", "10", ""}, {"600.01", "", "", "", "", "10"}});
        m().show();
        QApplication::setActiveWindow(&m());
        e->edTarih->setFocus();
        e->edTarih->selectAll();
        QTest::keyClicks(e->edTarih, QString::fromLatin1(d.Yazilan));
        ASSERT_EQ(QApplication::focusWidget(), e->edTarih);
        kaydet();
        ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        const auto b = satirlar(u"SELECT TARIH FROM PEL_MUH_FIS_LISTESI"_s);
        ASSERT_EQ(b.size(), 1);
        EXPECT_EQ(b[0][0].toDate(), d.Beklenen);
        EXPECT_EQ(e->edTarih->Date(), d.Beklenen);
    }
}

// "Yeni" after a saved or an opened voucher keeps its date, where the next voucher usually follows; a voucher left
// unsaved gives the working period's start.
TEST_F(FisEkrani, NewAfterAStoredVoucherKeepsItsDate)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 1));
    baslik(e, QDate(2024, 3, 20), u"Yirmisi"_s);
    yaz(e, {{"100.01", "", "", "", "10", ""}, {"600.01", "", "", "", "", "10"}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const int id = satirlar(u"SELECT ID FROM PEL_MUH_FIS_LISTESI"_s)[0][0].toInt();

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_EQ(doluSatir(e), 0);
    EXPECT_EQ(e->lblFisNo->text(), u"(Yeni)"_s);
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 20)) << "after the save";

    baslik(e, QDate(2024, 3, 25), u"Kaydedilmeyen"_s);
    e->YeniFis();
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 1)) << "after a voucher left unsaved";

    ASSERT_TRUE(e->FisAc(id, 0));
    e->YeniFis();
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 20)) << "after an opened voucher";
}

// A line carries a debit or a credit, and a voucher has a line on either side: a one-line voucher with both sides
// is refused whole, with the reasons, and nothing is written.
TEST_F(FisEkrani, ALineCarriesOneSideAndAVoucherHasBoth)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    const struct
    {
        const char *Ad;
        QList<TSatir> Satirlar;
        QStringList Nedenler;
    } durumlar[] = {
        {"one line on both sides",
         {{"100.01", "", "", "", "777", "777"}},
         {u"1. satır : Bir satır ya borç ya alacak tutarı taşır, ikisini birden taşıyamaz."_s,
          u"Fişte borç ve alacak tarafında en az birer satır olmalı."_s}},
        {"a balanced voucher with a line on both sides",
         {{"100.01", "", "", "", "100", ""}, {"770.01", "", "", "", "50", "50"}, {"600.01", "", "", "", "", "100"}},
         {u"2. satır : Bir satır ya borç ya alacak tutarı taşır, ikisini birden taşıyamaz."_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        e->YeniFis();
        baslik(e, QDate(2024, 3, 6), u"Tek satır"_s);
        yaz(e, d.Satirlar);
        program->mesajlar.clear();
        kaydet();
        for (const QString &neden : d.Nedenler) {
            EXPECT_TRUE(mesajlar().contains(neden)) << mesajlar().toStdString();
        }
        EXPECT_EQ(say(u"PEL_MUH_FIS"_s), 0);
        EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 0);
        EXPECT_EQ(doluSatir(e), int(d.Satirlar.size()));
    }
}

// A line's tax or identity number whose check digits fail is asked about before the save, once for the voucher
// however many lines carry it: "Hayır" stores nothing and puts the cursor on its cell, "Evet" saves. The "@TC"
// wizard asks the same before it opens the counterparty's account, and a number let stand there is not asked again.
TEST_F(FisEkrani, ATaxNumberWhoseCheckDigitsFailIsAskedAboutBeforeTheSave)
{
    struct TGeriAl
    {
        ~TGeriAl()
        {
            calistir(u"DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'F1' AND HESAP_KODU = '320 12345678901'"_s);
            MuhasebeHesapPlaniniBosalt();
        }
    } geriAl;
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    klavyeyleBasla(e, 0, fsHesapKodu);
    const auto cevapla = [](TMesajDugmesi cevap) {
        program->mesajlar.clear();
        program->MesajCevabi = [cevap](const QString &metin) {
            return metin.contains(u"kontrol hanesi tutmuyor"_s) ? cevap : dgTamam;
        };
    };
    const QModelIndex odak = e->grFis->model()->index(0, fsHesapKodu);

    // a valid tax number, a wrong one on two lines
    const QList<TSatir> fis = {
        {"100.01", "Peşin", "1234567890", "", "1000", ""},
        {"600.01", "Satış", "1234567891", "", "", "600"},
        {"600.01", "Satış", "1234567891", "", "", "400"},
    };
    const QString vergiSorusu = u"2. satır, T.C./Vergi No : 1234567891\n\nVergi numarasının kontrol hanesi tutmuyor. "
                                "Yine de kaydedilsin mi?"_s;
    for (const TMesajDugmesi cevap : {dgHayir, dgEvet}) {
        SCOPED_TRACE(cevap == dgEvet ? "Evet" : "Hayır");
        e->YeniFis();
        baslik(e, QDate(2024, 3, 8), u"Kontrol hanesi"_s);
        yaz(e, fis);
        e->grFis->setCurrentIndex(odak);
        cevapla(cevap);
        kaydet();
        EXPECT_EQ(program->mesajlar, QStringList{vergiSorusu});
        if (cevap == dgHayir) {
            EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 0);
            EXPECT_EQ(say(u"PEL_MUH_FIS"_s), 0);
            EXPECT_EQ(say(u"YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Muhasebe Fişi'"_s), 0);
            EXPECT_EQ(e->grFis->currentIndex(), e->grFis->model()->index(1, fsVergiNo));
            EXPECT_EQ(QApplication::focusWidget(), e->grFis);
            EXPECT_TRUE(e->VelnaForm1->Degistirildi());
            EXPECT_EQ(doluSatir(e), 3);
        } else {
            EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 1);
            EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE VERGI_TC_NO = '1234567891'"_s), 2);
        }
    }

    // the wizard: "Hayır" keeps the formula and opens nothing
    const QString kimlikSorusu = u"1. satır, T.C./Vergi No : 12345678901\n\nT.C. kimlik numarasının kontrol hanesi "
                                 "tutmuyor. Yine de kaydedilsin mi?"_s;
    const QList<TSatir> cari = {
        {"320 @TC", "Ali Veli", "12345678901", "", "", "250"},
        {"100.01", "Ödeme", "", "", "250", ""},
    };
    e->YeniFis();
    baslik(e, QDate(2024, 3, 9), u"Sihirbaz"_s);
    cevapla(dgHayir);
    yaz(e, cari);
    EXPECT_EQ(program->mesajlar, QStringList{kimlikSorusu});
    EXPECT_EQ(hucre(e, 0, fsHesapKodu), u"320 @TC"_s);
    EXPECT_FALSE(MuhasebeHesabiTanimli(u"F1"_s, 2024, u"320 12345678901"_s));
    // "Evet" opens the account, and the save goes on without asking again
    e->YeniFis();
    baslik(e, QDate(2024, 3, 9), u"Sihirbaz"_s);
    cevapla(dgEvet);
    yaz(e, cari);
    EXPECT_EQ(program->mesajlar, QStringList{kimlikSorusu});
    EXPECT_EQ(hucre(e, 0, fsHesapKodu), u"320 12345678901"_s);
    EXPECT_TRUE(MuhasebeHesabiTanimli(u"F1"_s, 2024, u"320 12345678901"_s));
    kaydet();
    EXPECT_EQ(program->mesajlar, QStringList{kimlikSorusu});
    EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 2);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE HESAP_KODU = '320 12345678901'"_s), 1);

    // typed into the cell's editor, the question waits until the editor has written the cell
    e->YeniFis();
    hucre(e, 0, fsHesapKodu, u"320 @TC"_s);
    cevapla(dgHayir);
    klavyeyleBasla(e, 0, fsVergiNo);
    tusla(u"12345678901"_s);
    tus(Qt::Key_Tab);
    EXPECT_TRUE(program->mesajlar.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(program->mesajlar, QStringList{kimlikSorusu});
    EXPECT_EQ(hucre(e, 0, fsVergiNo), u"12345678901"_s);
    EXPECT_EQ(hucre(e, 0, fsHesapKodu), u"320 @TC"_s);
    EXPECT_EQ(e->grFis->currentIndex(), e->grFis->model()->index(0, fsVergiNo));
}

// An account with a VAT account: its line's amount proposes the VAT line below it, on the VAT account, on the same
// side and of the same document, at the VAT account's rate (the account's own when that has none). The proposal
// follows the line's amount until the user changes it; a row below that holds a line of the user's is left alone.
TEST_F(FisEkrani, AnAccountWithAVatAccountProposesItsVatLine)
{
    for (const char *kod : {"191", "191.01", "391", "391.01"})
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'F1', "
                 "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
    calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV = 20, KDV_HESAP_KODU = '191.01' WHERE FIRMA_KODU = 'F1' AND "
             "HESAP_KODU = '770.01'"_s);
    calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV = 10 WHERE FIRMA_KODU = 'F1' AND HESAP_KODU = '191.01'"_s);
    calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV = 20, KDV_HESAP_KODU = '391.01' WHERE FIRMA_KODU = 'F1' AND "
             "HESAP_KODU = '600.01'"_s);
    MuhasebeHesapPlaniniBosalt();
    struct TGeriAl
    {
        ~TGeriAl()
        {
            calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV = 0, KDV_HESAP_KODU = NULL WHERE FIRMA_KODU = 'F1'"_s);
            calistir(u"DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'F1' AND (HESAP_KODU STARTING WITH '191' "
                     "OR HESAP_KODU STARTING WITH '391')"_s);
            MuhasebeHesapPlaniniBosalt();
        }
    } geriAl;
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 7), u"Kırtasiye"_s);
    // the amount first, then the account: the VAT account's own rate, 10 %
    hucre(e, 0, fsBorc, u"1000"_s);
    hucre(e, 0, fsBelgeNo, u"F-7"_s);
    hucre(e, 0, fsHesapKodu, u"770.01"_s);
    EXPECT_EQ(hucre(e, 1, fsHesapKodu), u"191.01"_s);
    EXPECT_EQ(hucre(e, 1, fsHesapAdi), u"HESAP 191.01"_s);
    EXPECT_EQ(hucre(e, 1, fsBelgeNo), u"F-7"_s);
    EXPECT_EQ(hucre(e, 1, fsBorc), u"100,00"_s);
    EXPECT_EQ(hucre(e, 1, fsAlacak), QString());
    // the line's amount changes: the proposal follows
    hucre(e, 0, fsBorc, u"1500,55"_s);
    EXPECT_EQ(hucre(e, 1, fsBorc), u"150,06"_s);
    // changed by the user, it is the user's
    hucre(e, 1, fsBorc, u"150"_s);
    hucre(e, 0, fsBorc, u"2000"_s);
    EXPECT_EQ(hucre(e, 1, fsBorc), u"150,00"_s);
    // a credit line of a sales account: the VAT account has no rate, the account's 20 %, on the credit side
    hucre(e, 2, fsHesapKodu, u"600.01"_s);
    hucre(e, 2, fsAlacak, u"2000"_s);
    EXPECT_EQ(hucre(e, 3, fsHesapKodu), u"391.01"_s);
    EXPECT_EQ(hucre(e, 3, fsAlacak), u"400,00"_s);
    EXPECT_EQ(hucre(e, 3, fsBorc), QString());
    // a line of the user's below is left alone
    e->YeniFis();
    hucre(e, 0, fsHesapKodu, u"100.01"_s);
    hucre(e, 1, fsHesapKodu, u"600.01"_s);
    hucre(e, 1, fsAlacak, u"100"_s);
    hucre(e, 0, fsHesapKodu, u"770.01"_s);
    hucre(e, 0, fsBorc, u"100"_s);
    EXPECT_EQ(hucre(e, 1, fsHesapKodu), u"600.01"_s);
    EXPECT_EQ(hucre(e, 1, fsAlacak), u"100,00"_s);
    EXPECT_EQ(hucre(e, 2, fsHesapKodu), u"391.01"_s);
}

// A save that a rule of the table refuses on the voucher's last line, after the earlier lines were written:
// nothing of it stays, the counters give no number away, the screen keeps what was typed.
TEST_F(FisEkrani, ASaveFailingOnItsLastLineLeavesTheBooksAndTheCountersAsTheyWere)
{
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 3, 14), u"Kayıtlı fiş"_s);
    yaz(e, {{"770.01", "Gider", "", "", "500", ""}, {"100.01", "Kasa", "", "", "", "500"}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const int id = sayi(u"SELECT ID FROM PEL_MUH_FIS_LISTESI"_s);

    const TPatlayanSatirKurali kural(u"PEL_MUH_FIS"_s);
    const auto durum = [] { return DefterDurumu(u"PEL_MUH_FIS_LISTESI"_s, u"PEL_MUH_FIS"_s, u"F1"_s, 2024); };
    const auto once = durum();
    ASSERT_EQ(once[2].size(), 1);

    const struct
    {
        const char *Ad;
        bool Kayitli;
    } durumlar[] = {{"the stored voucher changed", true}, {"a new voucher", false}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        if (d.Kayitli) {
            ASSERT_TRUE(e->FisAc(id, 0));
            yaz(e, {{"770.01", "Gider", "", "", "750", ""},
                    {"100.01", "Kasa", "", "", "", "700"},
                    {"600.01", "PATLA", "", "", "", "50"}});
        } else {
            e->YeniFis();
            baslik(e, QDate(2024, 3, 15), u"Yeni fiş"_s);
            yaz(e, {{"100.01", "Kasa", "", "", "80", ""}, {"600.01", "PATLA", "", "", "", "80"}});
        }
        program->mesajlar.clear();
        kaydet();
        EXPECT_TRUE(mesajlar().contains(u"-> Fiş Yazılamadı"_s)) << mesajlar().toStdString();
        EXPECT_EQ(durum(), once);
        // still on the screen, still unsaved, still recoverable
        const int son = d.Kayitli ? 2 : 1;
        EXPECT_EQ(hucre(e, son, fsAciklama), u"PATLA"_s);
        EXPECT_EQ(e->AcikFis().KayitID, d.Kayitli ? id : 0);
        EXPECT_TRUE(e->VelnaForm1->Degistirildi());
        e->KurtarmaDosyasiniYaz();
        EXPECT_TRUE(QFileInfo::exists(TMuhasebe_Fis::KurtarmaDosyasi()));
    }
}

TEST_F(FisEkrani, ASplitModeVoucherSpanningTwoMonthsSavesAsTwo)
{
    calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'F1', 2024, "
             "'ayrMuhasebeFisBolme', '1')"_s);
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    baslik(e, QDate(2024, 2, 28), u"Devreden satışlar"_s);
    yaz(e, {{"100.01", "", "", "28.02.2024", "100", ""},
            {"600.01", "", "", "28.02.2024", "", "100"},
            {"100.01", "", "", "02.03.2024", "70", ""},
            {"600.01", "", "", "02.03.2024", "", "70"}});
    kaydet();
    const auto fisler = satirlar(u"SELECT TARIH, FIS_NO, YEVMIYE_NO, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI ORDER BY "
                                 "TARIH"_s);
    ASSERT_EQ(fisler.size(), 2) << mesajlar().toStdString();
    EXPECT_EQ(fisler[0][0].toDate(), QDate(2024, 2, 28));
    EXPECT_EQ(fisler[1][0].toDate(), QDate(2024, 3, 2));
    EXPECT_NE(fisler[0][1].value<Currency>(), fisler[1][1].value<Currency>());
    EXPECT_NE(fisler[0][2].toInt(), fisler[1][2].toInt());
    EXPECT_EQ(fisler[0][3].value<Currency>(), Currency::Tamsayi(100));
    EXPECT_EQ(fisler[1][3].value<Currency>(), Currency::Tamsayi(70));
    for (const auto &f : fisler) {
        EXPECT_EQ(satirlar(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIS_NO = %1"_s.arg(
                      f[1].value<Currency>().Ondalik()))[0][0]
                      .toInt(),
                  2);
    }
    EXPECT_TRUE(mesajlar().contains(u"2 fişe bölünerek"_s)) << mesajlar().toStdString();
    EXPECT_EQ(say(u"YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Muhasebe Fişi'"_s), 1);

    // halves that do not balance each are refused whole
    calistir(u"DELETE FROM PEL_MUH_FIS"_s);
    calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI"_s);
    e->YeniFis();
    baslik(e, QDate(2024, 2, 28), u"Dengesiz yarılar"_s);
    yaz(e, {{"100.01", "", "", "28.02.2024", "100", ""}, {"600.01", "", "", "02.03.2024", "", "100"}});
    program->mesajlar.clear();
    kaydet();
    EXPECT_TRUE(mesajlar().contains(u"-> Fiş Toplamı Hatalı"_s)) << mesajlar().toStdString();
    EXPECT_EQ(say(u"PEL_MUH_FIS_LISTESI"_s), 0);
}

// A month with more vouchers than the list takes in one part: every voucher in the book's order, each cell written
// as the list always wrote it (a fractional number, a total of 0, every kind); the rows go in by parts, never one
// reset per row, and a reload keeps the focused voucher. Without a working period the list is the year's.
TEST_F(FisEkrani, ALongListShowsEveryVoucherAsWrittenAndKeepsTheFocusedOne)
{
    constexpr int n = 5000;
    // the block's variables are its own, not parameters of the statement
    Data->dbData.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
WHILE (I < %1) DO BEGIN
  INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, FIS_TOPLAMI)
  VALUES (2024, 'F1', DATEADD(MOD(:I, 31) DAY TO DATE '2024-03-01'), IIF(:I = 7, 7.0001, :I + 1), :I + 1,
    '  Fiş ' || :I || '  ', MOD(:I, 5), :I * 1250.5);
  I = I + 1;
END
END)"_s.arg(n),
                          Data->taUpdate());
    Data->taUpdate()->CommitRetaining();
    // a voucher of another month stays out
    calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, "
             "FIS_TOPLAMI) VALUES (2024, 'F1', '2024-04-01', 9999, 9999, 'Nisan', 0, 1)"_s);

    TMuhasebe_FisListesi *l = fisListesi();
    ASSERT_NE(l, nullptr) << mesajlar().toStdString();
    QSignalSpy sifirlama(l->mdListe, &QAbstractItemModel::modelReset);
    QSignalSpy eklenen(l->mdListe, &QAbstractItemModel::rowsInserted);
    l->Hazirla();
    EXPECT_EQ(sifirlama.count(), 1);
    EXPECT_GE(eklenen.count(), 1);
    EXPECT_LE(eklenen.count(), 10);
    int eklenenSatir = 0;
    for (const QList<QVariant> &e : std::as_const(eklenen))
        eklenenSatir += e.at(2).toInt() - e.at(1).toInt() + 1;
    EXPECT_EQ(eklenenSatir, n);

    const auto kayitli = satirlar(u"SELECT ID, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, ACIKLAMA, FIS_TOPLAMI FROM "
                                  "PEL_MUH_FIS_LISTESI WHERE TARIH <= '2024-03-31' ORDER BY TARIH, YEVMIYE_NO, ID"_s);
    ASSERT_EQ(kayitli.size(), n);
    ASSERT_EQ(l->mdListe->rowCount(), n);
    ASSERT_EQ(l->mdListe->columnCount(), TMuhasebe_FisListesi::sSutunSayisi);
    int farkli = 0;
    for (int r = 0; r < n && farkli < 5; ++r) {
        const auto &k = kayitli[r];
        const QStringList beklenen = {k[1].toDate().toString(u"dd.MM.yyyy"_s),
                                      NumaraMetni(k[2].value<Currency>()),
                                      QString::number(k[3].toInt()),
                                      MuhasebeFisTuruAdi(k[4].toInt()),
                                      k[5].toString().trimmed(),
                                      ParaMetni(k[6].value<Currency>(), 2024)};
        QStringList gorunen;
        for (int c = 0; c < TMuhasebe_FisListesi::sSutunSayisi; ++c)
            gorunen << l->mdListe->Metin(r, c);
        if (gorunen != beklenen) {
            ++farkli;
            ADD_FAILURE() << r << ": " << gorunen.join(u'|').toStdString()
                          << " != " << beklenen.join(u'|').toStdString();
        }
    }
    EXPECT_EQ(l->mdListe->Metin(0, TMuhasebe_FisListesi::sTarih), u"01.03.2024"_s);
    EXPECT_EQ(l->mdListe->Metin(0, TMuhasebe_FisListesi::sToplam), u"0,00"_s);
    const QStringList numaralar = [&] {
        QStringList v;
        for (int r = 0; r < n; ++r)
            v << l->mdListe->Metin(r, TMuhasebe_FisListesi::sFisNo);
        return v;
    }();
    EXPECT_TRUE(numaralar.contains(u"7.0001"_s));
    // the values themselves stay in the list
    EXPECT_EQ(l->mdListe->Deger(0, TMuhasebe_FisListesi::sTarih).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(l->mdListe->Deger(1, TMuhasebe_FisListesi::sToplam).value<Currency>(), kayitli[1][6].value<Currency>());

    // a voucher of the second part focused, the list reloaded: the same voucher stays focused
    const int odak = n - 3;
    l->grListe->selectRow(odak);
    ASSERT_EQ(l->OdakliFisID(), kayitli[odak][0].toInt());
    l->Hazirla();
    EXPECT_EQ(l->grListe->currentIndex().row(), odak);
    EXPECT_EQ(l->OdakliFisID(), kayitli[odak][0].toInt());

    // no working period chosen (the zero date): the whole year, April's voucher last
    Firma.Donem1 = Firma.Donem2 = SifirTarih();
    l->Hazirla();
    ASSERT_EQ(l->mdListe->rowCount(), n + 1);
    EXPECT_EQ(l->mdListe->Metin(n, TMuhasebe_FisListesi::sAciklama), u"Nisan"_s);
}

// The customs columns of a line pick an active export or import file of the firm: the button of the cell's editor
// opens the pick list, the picked file's number lands in the cell; a cancelled pick leaves what was typed.
TEST_F(FisEkrani, TheCustomsColumnsPickAFileFromTheList)
{
    calistir(u"DELETE FROM PEL_IRCACATITHALATDOSYA"_s);
    calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, DOSYA_TURU, CIKIS_TARIHI, DURUMU) "
             "VALUES ('F1', 2024, 'GC-1', 1, '2024-03-10', 0)"_s);
    calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, DOSYA_TURU, CIKIS_TARIHI, DURUMU) "
             "VALUES ('F1', 2024, 'GC-2', 2, '2024-03-12', 1)"_s);
    const auto temizle = qScopeGuard([] {
        calistir(u"DELETE FROM PEL_IRCACATITHALATDOSYA"_s);
        program->ModalCevabi = nullptr;
    });
    TMuhasebe_Fis *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    for (const int sutun : {int(fsGcbTescilNo), int(fsGgbTescilNo)}) {
        const QModelIndex i = e->grFis->model()->index(0, sutun);
        e->grFis->setCurrentIndex(i);
        e->grFis->edit(i);
        auto *editor = e->grFis->findChild<TvxButtonEdit *>(u"edSecim"_s);
        ASSERT_NE(editor, nullptr) << sutun;
        editor->setText(u"ELLE"_s);

        // cancelled: the typed text stays
        QStringList listelenen;
        program->ModalCevabi = [&](QDialog &d) {
            auto *l = qobject_cast<TIhracatIthalatDosya_SecimListesi *>(&d);
            if (!l)
                return int(QDialog::Rejected);
            for (int r = 0; r < l->mdListe->rowCount(); ++r)
                listelenen << l->mdListe->Metin(r, 0);
            l->reject();
            return int(QDialog::Rejected);
        };
        editor->DugmeyeBas(0);
        EXPECT_EQ(listelenen, QStringList{u"GC-1"_s}) << sutun;
        EXPECT_EQ(editor->text(), u"ELLE"_s);

        program->ModalCevabi = [](QDialog &d) {
            auto *l = qobject_cast<TIhracatIthalatDosya_SecimListesi *>(&d);
            if (!l)
                return int(QDialog::Rejected);
            l->grListe->selectRow(0);
            l->Tamam();
            return l->result();
        };
        editor->DugmeyeBas(0);
        e->Delege->AcikEditoruYaz();
        EXPECT_EQ(hucre(e, 0, sutun), u"GC-1"_s) << sutun;
        e->grFis->setCurrentIndex(e->grFis->model()->index(0, fsAciklama));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}
