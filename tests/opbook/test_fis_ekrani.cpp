// The operating book's chart, account dialogs, voucher list and voucher screen in the program as main() starts it:
// opened through their ribbon commands, typed into through their widgets, saved through the main window's "Kaydet".
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxHesapKodu.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/FisHesapSecimi.h"
#include "opbook/ekran/IslFisEkrani.h"
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IslHesapPlani.h"
#include "opbook/ekran/IsletmeHesapDialog.h"
#include "records/kodlar/GenelYordamlar.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One voucher line as the user would type it. The amounts are text, so the grid's own reading of
// them is tested too, and an empty string stands for a cell left empty. The literals are read as
// UTF-8.
struct TSatir
{
    const char *Hesap, *Aciklama, *Net, *KDV, *Stopaj, *Kredili;
};

// The chart of firm I1 is written once for the suite, while vouchers, locks and the journal are
// emptied before each test. A test that adds accounts or changes rates therefore has to undo that
// itself, or later tests find another chart.
class IsletmeFisi : public TGirisliProgramTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed login nothing is written; the rows below go into the database of the
        // logged-in program.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'I1', "
                 "'Ayşe Terzi', 1)"_s);
        // Two groups with five accounts under them: the G side holds expenses and purchases, the S
        // side sales and income. Tests rely on this set and its order: the chart screen must show
        // 7 rows, the account picker must list the same seven codes, and "G.04" must land in row
        // 4.
        const struct
        {
            const char *Kod, *Ad;
            int Grup;
        } hesaplar[] = {{"G", "GİDERLER", ihgGIDERGRUBU},    {"G.01", "KİRA", ihgGider},
                        {"G.02", "ELEKTRİK", ihgGider},      {"G.03", "MAL ALIŞI", ihgAlis},
                        {"S", "GELİRLER", ihgGELIRGRUBU},    {"S.01", "MAL SATIŞI", ihgSatis},
                        {"S.02", "SERBEST MESLEK", ihgGelir}};
        for (const auto &h : hesaplar)
            calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'I1', '%1', '%2', %3)"_s.arg(QString::fromUtf8(h.Kod), QString::fromUtf8(h.Ad))
                         .arg(h.Grup));
    }

    // The reverse of the setup: the program goes first, and ev, which was made before it, goes
    // last.
    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
        ev = nullptr;
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // A fatal assertion in the base class returns from the base SetUp() alone, so the failure
        // has to be looked up here before going on.
        if (HasFatalFailure())
            return;
        // Screens left by the previous test are destroyed so that each test opens new ones. This
        // comes before the recovery folder is removed, because a voucher screen with unsaved
        // typing writes its recovery file as it is destroyed.
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TIslFisEkrani *>(form) || qobject_cast<TIslFisListesi *>(form) ||
                qobject_cast<TIslHesapPlani *>(form))
                delete form;
        calistir(u"DELETE FROM PEL_ISL_FIS"_s);
        calistir(u"DELETE FROM PEL_ISL_FIS_LISTESI"_s);
        calistir(u"DELETE FROM PEL_MUHTASAR"_s);
        // A lock date left by one test would make the next one's saves fail with the locked period
        // message.
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = 'ayrDefterKilitTarihi'"_s);
        calistir(u"DELETE FROM YON_KAYIT_GUNLUGU"_s);
        m().FirmaSec(u"I1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"I1"_s);
        // The working period becomes March 2024, the month in which most vouchers of these tests
        // are dated.
        m().CalismaDonemiSec(false, 3);
        ASSERT_EQ(Firma.Donem1, QDate(2024, 3, 1));
        // With no recovery file left, the next voucher screen opens empty and does not ask about
        // an earlier voucher.
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        program->mesajlar.clear();
    }

    // The argument is placed right after FROM, so it can carry a WHERE clause as well as a table
    // name, as in "PEL_ISL_FIS WHERE FIS_TURU = 0".
    static int say(const QString &tablo) { return sayi(u"SELECT COUNT(*) FROM "_s + tablo); }

    // Takes the main window's path for a triggered action. The assertion leaves this helper and
    // not the calling test, so callers check the result themselves.
    void komut(const char *ad)
    {
        QAction *a = program->Komut(QString::fromLatin1(ad));
        ASSERT_NE(a, nullptr) << ad;
        m().AksiyonTetiklendi(a);
    }
    // Gives null when the form that is active after the command is of another type, for instance
    // when the command was refused and the earlier screen stayed. Callers therefore assert on the
    // pointer before they use it.
    template <class T> T *ekran(const char *ad)
    {
        komut(ad);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    TIslFisEkrani *fisEkrani() { return ekran<TIslFisEkrani>("actIsletme_FisGirisEkrani"); }
    void kaydet() { komut("actIslemler_Kaydet"); }

    // Writes through the model's setData(), so the reading of amounts, the account lookup and the
    // totals run as part of the typing. The row must already exist: the grid has to offer an empty
    // row below the last filled one, and rows are filled from the top.
    static void hucre(TIslFisEkrani *e, int satir, int sutun, const QString &metin)
    {
        QAbstractItemModel *model = e->grFis->model();
        ASSERT_LT(satir, model->rowCount()) << "the grid offers no empty row to type into";
        model->setData(model->index(satir, sutun), metin);
    }
    // Reads the text on display, so the expected values are written in the Turkish format, such as
    // "8.000,00".
    static QString hucre(TIslFisEkrani *e, int satir, int sutun)
    {
        return e->grFis->model()->index(satir, sutun).data().toString();
    }
    static void yaz(TIslFisEkrani *e, const QList<TSatir> &liste)
    {
        // The VAT is typed after the net, so a VAT that the grid had filled in from the account's
        // rate would be typed over by the row's own text. The test of the rates needs the opposite
        // order and types its cells one by one.
        for (int i = 0; i < liste.size(); ++i) {
            const TSatir &s = liste[i];
            hucre(e, i, ifsHesapKodu, QString::fromUtf8(s.Hesap));
            hucre(e, i, ifsAciklama, QString::fromUtf8(s.Aciklama));
            hucre(e, i, ifsNet, QString::fromUtf8(s.Net));
            hucre(e, i, ifsKDV, QString::fromUtf8(s.KDV));
            hucre(e, i, ifsStopaj, QString::fromUtf8(s.Stopaj));
            hucre(e, i, ifsKredili, QString::fromUtf8(s.Kredili));
        }
    }
    // Counts the rows with an account code, which leaves out the empty row offered for typing.
    // Each comparison adds 1 or 0.
    static int doluSatir(TIslFisEkrani *e)
    {
        int n = 0;
        for (int r = 0; r < e->grFis->model()->rowCount(); ++r)
            n += !hucre(e, r, ifsHesapKodu).isEmpty();
        return n;
    }
};

// Rent with its withholding, electricity with VAT, goods bought half on credit.
const QList<TSatir> kGiderSatirlari = {
    {"G.01", "Mart kirası", "10000", "", "2000", ""},
    {"G.02", "Elektrik", "1000", "200", "", ""},
    {"G.03", "Kumaş", "5000", "1000,00", "", "3000"},
};

} // namespace

// Follows two vouchers through typing, saving, listing, reopening and changing. The parts build on
// each other: the expense voucher's ID and number, read after the first save, are compared again
// after the change.
TEST_F(IsletmeFisi, AnExpenseAndAnIncomeVoucherAreTypedSavedListedReopenedAndChanged)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->objectName(), u"IslFisEkrani"_s);
    EXPECT_EQ(e->windowTitle(), u"Fiş Giriş Ekranı"_s);
    EXPECT_EQ(e->FisTuru(), 0);
    e->edTarih->setDate(QDate(2024, 3, 5));
    e->edAciklama->setText(u"Mart giderleri"_s);
    yaz(e, kGiderSatirlari);
    EXPECT_EQ(hucre(e, 0, ifsHesapAdi), u"KİRA"_s);
    // each line's total is net + VAT - withholding
    EXPECT_EQ(hucre(e, 0, ifsToplam), u"8.000,00"_s);
    EXPECT_EQ(hucre(e, 1, ifsToplam), u"1.200,00"_s);
    EXPECT_EQ(hucre(e, 2, ifsToplam), u"6.000,00"_s);
    // Net 10.000 + 1.000 + 5.000 = 16.000, VAT 200 + 1.000 = 1.200, withholding 2.000, so the
    // total is 16.000 + 1.200 - 2.000 = 15.200. The 3.000 on credit are a part of that total and
    // do not change it.
    EXPECT_EQ(e->lblNet->text(), u"16.000,00"_s);
    EXPECT_EQ(e->lblKDV->text(), u"1.200,00"_s);
    EXPECT_EQ(e->lblStopaj->text(), u"2.000,00"_s);
    EXPECT_EQ(e->lblKredili->text(), u"3.000,00"_s);
    EXPECT_EQ(e->lblToplam->text(), u"15.200,00"_s);
    // the recovery file waits for the typing to stop; another screen taking the work area writes it at once
    EXPECT_TRUE(e->KurtarmaBekliyor());
    EXPECT_FALSE(QFileInfo::exists(TIslFisEkrani::KurtarmaDosyasi()));
    ASSERT_NE(ekran<TIslFisListesi>("actIsletme_FisListesi"), nullptr);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(QFileInfo::exists(TIslFisEkrani::KurtarmaDosyasi()));
    // The command brings back the same screen object with its typed voucher, not a second one, so
    // the pointer stays valid for the rest of the test.
    ASSERT_EQ(fisEkrani(), e);

    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto baslik = satirlar(u"SELECT ID, FIS_NO, SIRALI_FIS_NO, TARIH, FIS_TURU, FIS_ACIKLAMASI, TUTAR, KDV, "
                                 "STOPAJ, BRUT FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'I1' AND YIL = 2024"_s);
    ASSERT_EQ(baslik.size(), 1);
    const int giderID = baslik[0][0].toInt();
    const Currency giderNo = baslik[0][1].value<Currency>();
    EXPECT_GT(giderNo, Currency());
    // The serial number counts within a kind: the first expense voucher gets 1 and, further down,
    // the first income voucher gets 1 as well.
    EXPECT_EQ(baslik[0][2].toInt(), 1);
    EXPECT_EQ(baslik[0][3].toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(baslik[0][4].toInt(), 0);
    EXPECT_EQ(baslik[0][5].toString(), u"Mart giderleri"_s);
    EXPECT_EQ(baslik[0][6].value<Currency>(), Currency::Tamsayi(16000));
    EXPECT_EQ(baslik[0][7].value<Currency>(), Currency::Tamsayi(1200));
    EXPECT_EQ(baslik[0][8].value<Currency>(), Currency::Tamsayi(2000));
    // The stored gross is net plus VAT, 16.000 + 1.200 = 17.200. The withholding is not taken off,
    // so it differs from the 15.200 that the screen shows as its total.
    EXPECT_EQ(baslik[0][9].value<Currency>(), Currency::Tamsayi(17200));
    const auto giderSatirlari = satirlar(u"SELECT HESAP_KODU, TUTAR, KDV, STOPAJ, KREDILI, BRUT, FIS_NO, FIS_TURU, "
                                         "ACIKLAMA FROM PEL_ISL_FIS ORDER BY ID"_s);
    ASSERT_EQ(giderSatirlari.size(), 3);
    EXPECT_EQ(giderSatirlari[0][0].toString(), u"G.01"_s);
    EXPECT_EQ(giderSatirlari[0][3].value<Currency>(), Currency::Tamsayi(2000));
    EXPECT_EQ(giderSatirlari[2][4].value<Currency>(), Currency::Tamsayi(3000));
    EXPECT_EQ(giderSatirlari[2][5].value<Currency>(), Currency::Tamsayi(6000));
    // The lines repeat the number and the kind of their header, and both must agree with it.
    for (const auto &s : giderSatirlari) {
        EXPECT_EQ(s[6].value<Currency>(), giderNo);
        EXPECT_EQ(s[7].toInt(), 0);
    }
    EXPECT_EQ(e->lblFisNo->text(), QString::number(giderNo.Ondalik()));
    // A successful save leaves nothing to recover: the file written when the list was opened is
    // gone, the form no longer counts as changed, and the journal has one entry.
    EXPECT_FALSE(QFileInfo::exists(TIslFisEkrani::KurtarmaDosyasi()));
    EXPECT_FALSE(e->VelnaForm1->Degistirildi());
    EXPECT_EQ(say(u"YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'İşletme Fişi'"_s), 1);
    // The documentation's picture of a typed voucher, written only when asked for.
    if (const QString resim = qEnvironmentVariable("PELORIN_ISL_FIS_EKRAN_GORUNTUSU"); !resim.isEmpty()) {
        e->resize(1280, 420);
        EXPECT_TRUE(e->grab().save(resim));
    }

    // An income voucher: a new one of the other kind, numbered in its own series.
    e->YeniFis();
    // setProperty() on an undeclared name would merely add a dynamic property to the object. The
    // combo box showing "Gelir" proves that the real setter ran.
    e->setProperty("FisTuru", 1);
    EXPECT_EQ(e->cbFisTuru->currentText(), u"Gelir"_s);
    e->edTarih->setDate(QDate(2024, 3, 9));
    e->edAciklama->setText(u"Satışlar"_s);
    yaz(e, {{"S.01", "Perakende", "3000", "600", "", ""}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto gelir = satirlar(u"SELECT ID, FIS_NO, SIRALI_FIS_NO FROM PEL_ISL_FIS_LISTESI WHERE FIS_TURU = 1"_s);
    ASSERT_EQ(gelir.size(), 1);
    EXPECT_EQ(gelir[0][2].toInt(), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIS_TURU = 1 AND HESAP_KODU = 'S.01'"_s), 1);

    // Both are in the list; opening the expense one brings its lines back on the voucher screen.
    auto *l = ekran<TIslFisListesi>("actIsletme_FisListesi");
    ASSERT_NE(l, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(l->mdListe->rowCount(), 2);
    EXPECT_EQ(l->mdListe->Metin(0, TIslFisListesi::sTur), u"Gider"_s);
    EXPECT_EQ(l->mdListe->Metin(0, TIslFisListesi::sToplam), u"15.200,00"_s);
    EXPECT_EQ(l->mdListe->Metin(1, TIslFisListesi::sTur), u"Gelir"_s);
    EXPECT_EQ(l->mdListe->Metin(1, TIslFisListesi::sToplam), u"3.600,00"_s);
    // The screen is emptied first, so the three lines found after the edit command must have come
    // from the database.
    e->YeniFis();
    l->grListe->selectRow(0);
    l->VelnaForm1->Duzenle();
    // Editing from the list reuses the open voucher screen instead of making another one.
    ASSERT_EQ(GlobalVelnaProje->AktifForm.data(), e) << mesajlar().toStdString();
    ASSERT_EQ(doluSatir(e), 3);
    EXPECT_EQ(e->FisTuru(), 0);
    EXPECT_EQ(e->edAciklama->text(), u"Mart giderleri"_s);
    // The kind of a stored voucher can't be changed, since its number belongs to the series of
    // that kind.
    EXPECT_FALSE(e->cbFisTuru->isEnabled());

    // One line changed and saved: record and numbers kept, the list shows the new total.
    hucre(e, 1, ifsNet, u"1500"_s);
    EXPECT_EQ(hucre(e, 1, ifsToplam), u"1.700,00"_s);
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto sonra = satirlar(u"SELECT ID, FIS_NO, TUTAR FROM PEL_ISL_FIS_LISTESI WHERE FIS_TURU = 0"_s);
    ASSERT_EQ(sonra.size(), 1);
    // The change must update the record in place: same ID, same number and still three lines, not
    // a second set beside the old one.
    EXPECT_EQ(sonra[0][0].toInt(), giderID);
    EXPECT_EQ(sonra[0][1].value<Currency>(), giderNo);
    EXPECT_EQ(sonra[0][2].value<Currency>(), Currency::Tamsayi(16500));
    EXPECT_EQ(say(u"PEL_ISL_FIS WHERE FIS_TURU = 0"_s), 3);
    l = ekran<TIslFisListesi>("actIsletme_FisListesi");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->mdListe->Metin(0, TIslFisListesi::sToplam), u"15.700,00"_s);

    // The main window's path by number and kind finds the income voucher; the expense voucher's unsaved change,
    // left as the screen turns to the other kind, is in the recovery file.
    hucre(e, 0, ifsAciklama, u"Nisan kirası"_s);
    // The number is passed in its raw form, the amount times 10000, followed by the kind. The
    // result 0 goes with the voucher having been opened, as the checks below confirm.
    EXPECT_EQ(m().IsletmeFisiniAc(gelir[0][1].value<Currency>().Ham(), 1, 0), 0);
    ASSERT_EQ(GlobalVelnaProje->AktifForm.data(), e);
    EXPECT_EQ(e->FisTuru(), 1);
    EXPECT_EQ(e->AcikFis().KayitID, gelir[0][0].toInt());
    EXPECT_EQ(hucre(e, 0, ifsHesapKodu), u"S.01"_s);
    QFile f(TIslFisEkrani::KurtarmaDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject kurtarilan = QJsonDocument::fromJson(f.readAll()).object();
    // The header's ID shows whose typing was kept: that of the expense voucher which was on the
    // screen, not of the income voucher that replaced it.
    EXPECT_EQ(kurtarilan.value(u"baslik"_s).toObject().value(u"id"_s).toInt(), giderID);
    EXPECT_EQ(kurtarilan.value(u"satirlar"_s).toArray().at(0).toObject().value(u"aciklama"_s).toString(),
              u"Nisan kirası"_s);
}

// Each case types one voucher that a single rule must refuse, and then checks both sides: no
// header, line or journal entry in the database, and the typing still on the screen, marked as
// changed.
TEST_F(IsletmeFisi, ARefusedSaveStoresNothingAndKeepsTheTypedText)
{
    const struct
    {
        const char *Ad;
        int Tur;
        QList<TSatir> Satirlar;
        const char *Beklenen;
        bool Kilitli = false;
        // The limit of 99,99 in the second case lies one kuruş under its net of 100.
        double EnYuksekTutar = 0; // the user's value right; 0: the program's own
    } durumlar[] = {
        {"locked period", 0, {{"G.02", "", "100", "", "", ""}}, "Dönem kilitlendiği için", true},
        {"above the user's highest amount",
         0,
         {{"G.02", "", "100", "18", "", ""}},
         "İşlenebilecek En Yüksek Fiş Tutarı : 99,99",
         false,
         99.99},
        {"unreadable amount", 0, {{"G.02", "", "1x0", "", "", ""}}, "Net tutar geçersiz (1x0)"},
        {"negative amount", 0, {{"G.02", "", "-100", "", "", ""}}, "-> Negatif Değer İçeriyor"},
        {"withholding above the net", 0, {{"G.01", "", "100", "", "150", ""}}, "Stopaj net tutardan büyük olamaz"},
        {"on credit above the total", 0, {{"G.03", "", "100", "18", "", "200"}}, "Kredili tutar satır toplamından"},
        {"unknown account", 0, {{"G.99", "", "100", "", "", ""}}, "G.99 : Hesap planında tanımlı değil."},
        {"group account", 0, {{"G", "", "100", "", "", ""}}, "G : Grup hesabına kayıt yapılamaz."},
        {"income account on an expense voucher", 0, {{"S.01", "", "100", "", "", ""}}, "S.01 : Gelir hesabı"},
        {"expense account on an income voucher", 1, {{"G.02", "", "100", "", "", ""}}, "G.02 : Gider hesabı"},
    };
    // The service is replaced in one case, so the program's own function is kept here, put back
    // before each case and once more after the loop.
    const auto programinYetkisi = MuhasebeServisleri().MuhasebeFisTutarYetkisi;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = 'ayrDefterKilitTarihi'"_s);
        // A lock date of 31.03.2024 covers the voucher's date of 10 March. The setting is deleted
        // at the start of each round, so the lock holds for its own case alone.
        if (d.Kilitli)
            calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, "
                     "'I1', 2024, 'ayrDefterKilitTarihi', '31.03.2024')"_s);
        MuhasebeServisleri().MuhasebeFisTutarYetkisi = programinYetkisi;
        if (d.EnYuksekTutar > 0)
            MuhasebeServisleri().MuhasebeFisTutarYetkisi =
                [s = d.EnYuksekTutar](const QString &) -> std::optional<double> { return s; };
        program->mesajlar.clear();
        TIslFisEkrani *e = fisEkrani();
        ASSERT_NE(e, nullptr);
        // The refused voucher of the previous round is still on the screen; it is dropped for a
        // new one before the kind is set, as the kind is fixed for a stored voucher.
        e->YeniFis();
        e->SetFisTuru(d.Tur);
        e->edTarih->setDate(QDate(2024, 3, 10));
        e->edAciklama->setText(u"Reddedilecek"_s);
        yaz(e, d.Satirlar);
        kaydet();
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.Beklenen))) << mesajlar().toStdString();
        EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 0);
        EXPECT_EQ(say(u"PEL_ISL_FIS"_s), 0);
        EXPECT_EQ(say(u"YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'İşletme Fişi'"_s), 0);
        // The code stays as typed even when it is unknown, a group or from the wrong side, so the
        // user can correct it.
        EXPECT_EQ(hucre(e, 0, ifsHesapKodu), QString::fromUtf8(d.Satirlar[0].Hesap));
        EXPECT_EQ(e->edAciklama->text(), u"Reddedilecek"_s);
        EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    }
    MuhasebeServisleri().MuhasebeFisTutarYetkisi = programinYetkisi;
}

// The operating book's voucher asks about a tax number whose check digits fail before it saves, as the ledger's
// does: "Hayır" stores nothing and puts the cursor on the number's cell, "Evet" saves it as typed.
TEST_F(IsletmeFisi, ATaxNumberWhoseCheckDigitsFailIsAskedAboutBeforeTheSave)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    // The focus check below needs a shown and active window; without one,
    // QApplication::focusWidget() would not report the grid.
    m().show();
    QApplication::setActiveWindow(&m());
    // "Hayır" has to come first: it expects empty tables, and the voucher stored by "Evet" would
    // make those counts fail.
    for (const TMesajDugmesi cevap : {dgHayir, dgEvet}) {
        SCOPED_TRACE(cevap == dgEvet ? "Evet" : "Hayır");
        e->YeniFis();
        e->edTarih->setDate(QDate(2024, 3, 10));
        e->edAciklama->setText(u"Kontrol hanesi"_s);
        yaz(e, {{"G.02", "Elektrik", "100", "", "", ""}, {"G.01", "Kira", "200", "", "", ""}});
        hucre(e, 1, ifsVergiNo, u"3230512385"_s);
        e->grFis->setFocus();
        // The cursor starts in the first row's code cell, so finding it later on the second row's
        // tax number shows that the refused save moved it there.
        e->grFis->setCurrentIndex(e->grFis->model()->index(0, ifsHesapKodu));
        program->mesajlar.clear();
        // The chosen answer goes to the check digit question alone; other messages get the plain
        // "Tamam".
        program->MesajCevabi = [cevap](const QString &metin) {
            return metin.contains(u"kontrol hanesi tutmuyor"_s) ? cevap : dgTamam;
        };
        kaydet();
        // Comparing the whole list proves that the question was asked once and nothing else was
        // said. Rows are counted from 1 for the user, so model row 1 is "2. satır".
        EXPECT_EQ(program->mesajlar, QStringList{u"2. satır, T.C./Vergi No : 3230512385\n\nVergi numarasının kontrol "
                                                 "hanesi tutmuyor. Yine de kaydedilsin mi?"_s});
        if (cevap == dgHayir) {
            EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 0);
            EXPECT_EQ(say(u"PEL_ISL_FIS"_s), 0);
            EXPECT_EQ(e->grFis->currentIndex(), e->grFis->model()->index(1, ifsVergiNo));
            EXPECT_EQ(QApplication::focusWidget(), e->grFis);
            EXPECT_TRUE(e->VelnaForm1->Degistirildi());
        } else {
            EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 1);
            EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE VERGI_TC_NO = '3230512385'"_s), 1);
        }
    }
}

TEST_F(IsletmeFisi, ARefusedChangeLeavesTheStoredVoucherAsItWas)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    e->edTarih->setDate(QDate(2024, 3, 12));
    yaz(e, {{"G.02", "Elektrik", "500", "100", "", ""}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The lines are kept as stored, to be compared as a whole after both refusals. The ID is used
    // for the order but not selected.
    const auto once = satirlar(u"SELECT HESAP_KODU, TUTAR, KDV, STOPAJ FROM PEL_ISL_FIS ORDER BY ID"_s);
    ASSERT_EQ(once.size(), 1);

    // moved into a locked month, or given a withholding above its net: refused, the stored lines stay
    calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'I1', 2024, "
             "'ayrDefterKilitTarihi', '29.02.2024')"_s);
    e->edTarih->setDate(QDate(2024, 2, 20));
    kaydet();
    EXPECT_TRUE(mesajlar().contains(u"Dönem kilitlendiği için"_s)) << mesajlar().toStdString();
    e->edTarih->setDate(QDate(2024, 3, 12));
    hucre(e, 0, ifsStopaj, u"600"_s);
    kaydet();
    EXPECT_TRUE(mesajlar().contains(u"Stopaj net tutardan büyük olamaz"_s)) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT HESAP_KODU, TUTAR, KDV, STOPAJ FROM PEL_ISL_FIS ORDER BY ID"_s), once);
    // The header must still carry its first date, although the screen had been moved to February
    // and saved in between.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE TARIH = '2024-03-12'"_s), 1);
    EXPECT_EQ(hucre(e, 0, ifsStopaj), u"600,00"_s);
}

// The first half loses a screen with typing on it and takes the voucher back; the second half puts
// two damaged files in the place of the recovery file and opens the screen on each.
TEST_F(IsletmeFisi, AScreenLostUnsavedOffersItsVoucherBackAndADamagedFileIsSetAside)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    e->SetFisTuru(1);
    e->edTarih->setDate(QDate(2024, 3, 20));
    e->edAciklama->setText(u"Yarım kalan fiş"_s);
    yaz(e, {{"S.02", "Danışmanlık", "4000", "800", "800", ""}, {"S.01", "Satış", "250,50", "", "", ""}});
    const QString dosya = TIslFisEkrani::KurtarmaDosyasi();
    // The file is not there yet, since it waits for the typing to stop. What is found after the
    // delete was therefore written by the screen's destruction.
    EXPECT_FALSE(QFileInfo::exists(dosya));
    // gone unsaved: written as the screen goes
    delete e;
    ASSERT_TRUE(QFileInfo::exists(dosya));
    // The file holds voucher data, so neither the group nor others may read or write it; the
    // masked permissions must come out empty.
    EXPECT_EQ(QFileInfo(dosya).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // The answer has to be in place before the screen is opened, because the question is asked
    // while it opens.
    program->MesajCevabi = [](const QString &metin) {
        return metin.contains(u"Kaydedilmemiş bir işletme fişi"_s) ? dgEvet : dgTamam;
    };
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(mesajlar().contains(u"Kaydedilmemiş bir işletme fişi bulundu"_s)) << mesajlar().toStdString();
    ASSERT_EQ(doluSatir(e), 2);
    EXPECT_EQ(e->FisTuru(), 1);
    EXPECT_EQ(e->edTarih->Date(), QDate(2024, 3, 20));
    EXPECT_EQ(e->edAciklama->text(), u"Yarım kalan fiş"_s);
    EXPECT_EQ(hucre(e, 0, ifsStopaj), u"800,00"_s);
    EXPECT_EQ(hucre(e, 1, ifsNet), u"250,50"_s);
    // 4.000 + 250,50 net, plus 800 VAT, less 800 withholding: 4.250,50.
    EXPECT_EQ(e->lblToplam->text(), u"4.250,50"_s);
    // A recovered voucher counts as changed, since it is not in the database yet. The save that
    // follows stores it and removes the recovery file.
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());
    program->mesajlar.clear();
    kaydet();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(say(u"PEL_ISL_FIS WHERE FIS_TURU = 1"_s), 2);
    EXPECT_FALSE(QFileInfo::exists(dosya));

    // A half-written or wrongly shaped file is not loaded half: reported and kept beside under another name.
    const QList<QByteArray> bozuklar = {
        "{\"surum\":1,\"firma\":\"I1\",\"yil\":2024,\"baslik\":{\"tarih\":\"2024-03-01\",\"fisNo\":\"0\"},"
        "\"satirlar\":[[\"G.02\",\"\",\"\"",
        "{\"surum\":1,\"firma\":\"I1\",\"yil\":2024,\"baslik\":{\"tarih\":\"2024-03-01\",\"fisNo\":\"0\"},"
        "\"satirlar\":[[\"G.02\",\"\",\"\",\"\",\"\",\"\",\"5\",\"\",\"\",\"\",\"\"],[\"G.01\"]]}",
    };
    for (const QByteArray &icerik : bozuklar) {
        // The old screen goes before the folder is emptied, since its destruction may write a
        // recovery file. Emptying the folder also removes the ".bozuk" file of the previous round,
        // so the check below sees the one made in this round.
        delete e;
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        QFile f(TIslFisEkrani::KurtarmaDosyasi());
        // QFile::open() does not create missing folders, so this assertion also shows that the
        // folder is there again after its removal.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        // Closing writes the buffered bytes out before the screen reads the file.
        f.close();
        program->mesajlar.clear();
        program->MesajCevabi = [](const QString &metin) {
            return metin.contains(u"Kaydedilmemiş"_s) ? dgEvet : dgTamam;
        };
        e = fisEkrani();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(mesajlar().contains(u"Kurtarma dosyası bozuk"_s)) << mesajlar().toStdString();
        EXPECT_FALSE(QFileInfo::exists(dosya));
        EXPECT_TRUE(QFileInfo::exists(dosya + u".bozuk"_s));
        EXPECT_EQ(doluSatir(e), 0);
    }
}

TEST_F(IsletmeFisi, AVoucherIsDeletedAfterItsQuestionAndNotInALockedPeriod)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    // One voucher for each account, so the account code of the remaining lines tells which voucher
    // was deleted.
    for (const char *hesap : {"G.01", "G.02"}) {
        e->YeniFis();
        e->edTarih->setDate(QDate(2024, 3, 15));
        yaz(e, {{hesap, "", "100", "", "", ""}});
        kaydet();
        ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    }
    auto *l = ekran<TIslFisListesi>("actIsletme_FisListesi");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->mdListe->rowCount(), 2);

    // "Hayır" and the period lock keep it; "Evet" removes the header with its lines.
    l->grListe->selectRow(0);
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    komut("actIslemler_Sil");
    EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 2);
    // The lock runs to the end of March and so covers both vouchers of 15 March. The question is
    // answered with yes here, so what keeps the voucher is the lock and not the answer.
    calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'I1', 2024, "
             "'ayrDefterKilitTarihi', '31.03.2024')"_s);
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"silinecektir"_s) ? dgEvet : dgTamam; };
    komut("actIslemler_Sil");
    EXPECT_TRUE(mesajlar().contains(u"Dönem kilitlendiği için"_s)) << mesajlar().toStdString();
    EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 2);
    calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = 'ayrDefterKilitTarihi'"_s);
    // With the lock gone and the same answer still set, the delete goes through: one header less,
    // no line left on G.01, and the list refreshed without being reopened.
    komut("actIslemler_Sil");
    EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 1);
    EXPECT_EQ(say(u"PEL_ISL_FIS WHERE HESAP_KODU = 'G.01'"_s), 0);
    EXPECT_EQ(l->mdListe->rowCount(), 1);

    // the voucher screen deletes the voucher it shows and turns to a new one
    e = fisEkrani();
    ASSERT_NE(e, nullptr);
    ASSERT_GT(e->AcikFis().KayitID, 0);
    komut("actIslemler_Sil");
    EXPECT_EQ(say(u"PEL_ISL_FIS_LISTESI"_s), 0);
    EXPECT_EQ(say(u"PEL_ISL_FIS"_s), 0);
    EXPECT_EQ(doluSatir(e), 0);
    // ID 0 marks a voucher without a record, so a save after the delete would have no stored
    // voucher to change.
    EXPECT_EQ(e->AcikFis().KayitID, 0);
}

// The grid of the operating book has what the ledger's has: the code cell's button picks from the chart, a code
// with "@" opens the counterparty's sub-account, and a line's VAT comes from its account's rate.
TEST_F(IsletmeFisi, TheGridPicksAnAccountOpensACounterpartysSubAccountAndFillsTheVatFromTheRate)
{
    // The rates are written straight into the table, past the chart held in memory, so that chart
    // is emptied before the grid asks for a rate.
    calistir(u"UPDATE PEL_ISL_HESAP_PLANI SET KDV = 20 WHERE FIRMA_KODU = 'I1' AND HESAP_KODU = 'G.03'"_s);
    calistir(u"UPDATE PEL_ISL_HESAP_PLANI SET KDV = 0.5 WHERE FIRMA_KODU = 'I1' AND HESAP_KODU = 'G.01'"_s);
    IsletmeHesapPlaniniBosalt();
    // Puts the chart back in its destructor, which also runs when an assertion leaves the test
    // early. The prefix 'G.03 ' ends with a space, so it matches the sub-accounts opened below and
    // not G.03 itself.
    struct TGeriAl
    {
        ~TGeriAl()
        {
            calistir(u"UPDATE PEL_ISL_HESAP_PLANI SET KDV = 0 WHERE FIRMA_KODU = 'I1'"_s);
            calistir(u"DELETE FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU = 'I1' AND HESAP_KODU STARTING WITH "
                     "'G.03 '"_s);
            IsletmeHesapPlaniniBosalt();
        }
    } geriAl;
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    e->edTarih->setDate(QDate(2024, 3, 11));

    // The code cell's button: the chart, filtered by what is typed, the account picked goes into the cell.
    QStringList listelenen;
    // Runs in place of the user for each modal dialog. The codes are collected before the filter
    // is typed, so the list shows the whole chart; after "MAL ALI" the account must still be
    // reachable by its code.
    program->ModalCevabi = [&listelenen](QDialog &d) {
        auto *secim = qobject_cast<TFisHesapSecimi *>(&d);
        if (!secim)
            return int(QDialog::Rejected);
        for (int i = 0; i < secim->lstHesaplar->count(); ++i)
            listelenen << secim->lstHesaplar->item(i)->data(Qt::UserRole).toString();
        secim->edAra->setText(u"MAL ALI"_s);
        EXPECT_TRUE(secim->KodaGit(u"G.03"_s));
        return int(QDialog::Accepted);
    };
    const QModelIndex kod = e->grFis->model()->index(0, ifsHesapKodu);
    e->grFis->setCurrentIndex(kod);
    // The editor exists while the cell is being edited, so it is looked up by its object name
    // after edit() and before its button is pressed.
    e->grFis->edit(kod);
    auto *editor = e->grFis->findChild<TvxHesapKodu *>(u"edHesapKodu"_s);
    ASSERT_NE(editor, nullptr);
    editor->DugmeyeBas(0);
    EXPECT_EQ(listelenen, (QStringList{u"G"_s, u"G.01"_s, u"G.02"_s, u"G.03"_s, u"S"_s, u"S.01"_s, u"S.02"_s}));
    EXPECT_EQ(editor->text(), u"G.03"_s);
    EXPECT_EQ(hucre(e, 0, ifsHesapKodu), u"G.03"_s);
    EXPECT_EQ(hucre(e, 0, ifsHesapAdi), u"MAL ALIŞI"_s);
    // Moving the current cell ends the editing of the code cell, so no open editor is left over
    // while the cells below are filled.
    e->grFis->setCurrentIndex(e->grFis->model()->index(0, ifsAciklama));

    // The VAT of a typed net: net x rate / 100, exact, rounded by the year's rule; one typed is the user's.
    const struct
    {
        const char *Ad;
        const char *Hesap, *Net, *KDV;
        bool HesapSonra; // the account typed after the net
        const char *Beklenen;
    } durumlar[] = {
        {"net on a 20 % account", nullptr, "1.234,56", "", false, "246,91"},
        {"account typed after its net", "G.03", "100", "", true, "20,00"},
        {"a half-percent rate, a half kuruş up", "G.01", "1", "", false, "0,01"},
        {"a VAT typed stays", "G.03", "100", "5", false, "5,00"},
        {"an account without a rate", "G.02", "100", "", false, ""},
    };
    for (int i = 0; i < int(std::size(durumlar)); ++i) {
        const auto &d = durumlar[i];
        SCOPED_TRACE(d.Ad);
        if (d.Hesap && !d.HesapSonra)
            hucre(e, i, ifsHesapKodu, QString::fromUtf8(d.Hesap));
        // The VAT goes in before the net: an empty cell is then filled from the rate when the net
        // arrives, while the typed 5 must still be there afterwards.
        hucre(e, i, ifsKDV, QString::fromUtf8(d.KDV));
        hucre(e, i, ifsNet, QString::fromUtf8(d.Net));
        if (d.Hesap && d.HesapSonra)
            hucre(e, i, ifsHesapKodu, QString::fromUtf8(d.Hesap));
        EXPECT_EQ(hucre(e, i, ifsKDV), QString::fromUtf8(d.Beklenen));
    }
    // a changed net keeps the VAT it has
    hucre(e, 0, ifsNet, u"2000"_s);
    EXPECT_EQ(hucre(e, 0, ifsKDV), u"246,91"_s);
    // 246,91 + 20,00 + 0,01 + 5,00 = 271,92; the account without a rate adds nothing.
    EXPECT_EQ(e->lblKDV->text(), u"271,92"_s);

    // "@TC": the counterparty's sub-account under the formula's account, opened once the tax number is there.
    const int s = int(std::size(durumlar));
    hucre(e, s, ifsAciklama, u"Ayşe Kaya"_s);
    hucre(e, s, ifsHesapKodu, u"G.03 @TC"_s);
    // Until a tax number is there, the formula stays in the cell as typed. It belongs to no
    // account yet, so the name is empty, and the net of 50 gets no VAT.
    EXPECT_EQ(hucre(e, s, ifsHesapKodu), u"G.03 @TC"_s);
    EXPECT_TRUE(hucre(e, s, ifsHesapAdi).isEmpty());
    hucre(e, s, ifsNet, u"50"_s);
    EXPECT_TRUE(hucre(e, s, ifsKDV).isEmpty());
    // The tax number completes the formula: the code becomes G.03, a space and the number, and the
    // account is created in the chart. The VAT that was missing then follows from the net already
    // typed, 50 x 20 / 100 = 10.
    hucre(e, s, ifsVergiNo, u"10000000146"_s);
    EXPECT_EQ(hucre(e, s, ifsHesapKodu), u"G.03 10000000146"_s);
    EXPECT_FALSE(hucre(e, s, ifsHesapAdi).isEmpty());
    // the new account took the rate of the one it was opened under
    EXPECT_EQ(hucre(e, s, ifsKDV), u"10,00"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU = 'I1' AND YIL = 2024 AND "
                   "HESAP_KODU = 'G.03 10000000146' AND KDV = 20"_s),
              1);
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto kdv = satirlar(u"SELECT HESAP_KODU, KDV FROM PEL_ISL_FIS ORDER BY ID"_s);
    ASSERT_EQ(kdv.size(), 6);
    // Raw values are the amounts times 10000: 246,91 is 2469100 and 0,01 is 100. The 0 belongs to
    // the line whose VAT cell was empty.
    const qint64 beklenen[] = {2469100, 200000, 100, 50000, 0, 100000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(kdv[i][1].value<Currency>().Ham(), beklenen[i]) << kdv[i][0].toString().toStdString();
    }
    EXPECT_EQ(kdv[5][0].toString(), u"G.03 10000000146"_s);
}

// Tab in the operating book's grid goes past the account's name and the line's total, both computed, to the cells
// the user fills: from the code to the description, from the on-credit part to the next line's code.
TEST_F(IsletmeFisi, TabStepsOverTheComputedCells)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    // A code in row 0 makes the grid offer row 1, which two of the steps below need.
    hucre(e, 0, ifsHesapKodu, u"G.01"_s);
    m().show();
    QApplication::setActiveWindow(&m());
    e->grFis->setFocus();
    const struct
    {
        int Satir, Sutun;
        Qt::Key Tus;
        int BeklenenSatir, BeklenenSutun;
    } adimlar[] = {
        {0, ifsHesapKodu, Qt::Key_Tab, 0, ifsAciklama},
        {0, ifsAciklama, Qt::Key_Backtab, 0, ifsHesapKodu},
        {0, ifsKredili, Qt::Key_Tab, 1, ifsHesapKodu},
        {1, ifsHesapKodu, Qt::Key_Backtab, 0, ifsKredili},
    };
    for (const auto &a : adimlar) {
        SCOPED_TRACE(std::to_string(a.Satir) + "/" + std::to_string(a.Sutun));
        e->grFis->setCurrentIndex(e->grFis->model()->index(a.Satir, a.Sutun));
        // Shift is sent along with Backtab, as a keyboard does for Shift+Tab.
        QTest::keyClick(e->grFis, a.Tus, a.Tus == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(e->grFis->currentIndex().row(), a.BeklenenSatir);
        EXPECT_EQ(e->grFis->currentIndex().column(), a.BeklenenSutun);
        // If the step opened an editor, that editor has the focus; it is given back so that the
        // next round starts from the grid.
        if (QWidget *editor = QApplication::focusWidget(); editor && editor != e->grFis)
            e->grFis->setFocus();
    }
}

TEST_F(IsletmeFisi, AnAmountTypedWithItsGroupsReachesTheBookExactly)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    e->edTarih->setDate(QDate(2024, 3, 8));
    // Grouped and plain amounts are mixed in one line. "1.000" is a thousand, since the dot
    // separates groups and the comma the decimals. 1.234.567,89 + 246.913,58 = 1.481.481,47.
    yaz(e, {{"G.03", "Büyük alış", "1.234.567,89", "246913,58", "", "1.000"}});
    EXPECT_EQ(e->lblToplam->text(), u"1.481.481,47"_s);
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto s = satirlar(u"SELECT TUTAR, KDV, KREDILI, BRUT FROM PEL_ISL_FIS"_s);
    ASSERT_EQ(s.size(), 1);
    // Compared as raw whole numbers, the amount times 10000, so a rounding on the way to the table
    // could not hide: 1.234.567,89 is 12345678900.
    EXPECT_EQ(s[0][0].value<Currency>().Ham(), 12345678900);
    EXPECT_EQ(s[0][1].value<Currency>().Ham(), 2469135800);
    EXPECT_EQ(s[0][2].value<Currency>().Ham(), 10000000);
    EXPECT_EQ(s[0][3].value<Currency>().Ham(), 14814814700);
    EXPECT_EQ(satirlar(u"SELECT TUTAR FROM PEL_ISL_FIS_LISTESI"_s)[0][0].value<Currency>().Ham(), 12345678900);
}

// A save that a rule of the table refuses on the voucher's last line: nothing of it stays, no number is used up.
TEST_F(IsletmeFisi, ASaveFailingOnItsLastLineLeavesTheBookAndTheCountersAsTheyWere)
{
    TIslFisEkrani *e = fisEkrani();
    ASSERT_NE(e, nullptr);
    e->edTarih->setDate(QDate(2024, 3, 14));
    yaz(e, {{"G.02", "Elektrik", "500", "100", "", ""}});
    kaydet();
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The table holds this one voucher, so the query needs no condition. The ID is used to load
    // the voucher again and to check that the screen keeps it.
    const int id = sayi(u"SELECT ID FROM PEL_ISL_FIS_LISTESI"_s);

    // Set after the first voucher is stored and in force until the test ends. In both rounds the
    // line described as "PATLA" is the one meant to be refused.
    const TPatlayanSatirKurali kural(u"PEL_ISL_FIS"_s);
    const auto durum = [] { return DefterDurumu(u"PEL_ISL_FIS_LISTESI"_s, u"PEL_ISL_FIS"_s, u"I1"_s, 2024); };
    const auto once = durum();
    // Makes sure that the snapshot has content, so that the comparisons below are not between
    // empty lists.
    ASSERT_EQ(once[2].size(), 1);
    for (const bool kayitli : {true, false}) {
        SCOPED_TRACE(kayitli ? "the stored voucher changed" : "a new voucher");
        if (kayitli) {
            // Loads the stored voucher again by its ID and kind, so that this round changes an
            // existing record while the other round adds one.
            ASSERT_TRUE(e->Yukle(id, 0));
            // The refused line comes last, so the changed first line has been dealt with before
            // the failure. The stored 500 and 100 must be back afterwards, not the 600 and 120.
            yaz(e, {{"G.02", "Elektrik", "600", "120", "", ""}, {"G.01", "PATLA", "100", "", "", ""}});
        } else {
            e->YeniFis();
            e->edTarih->setDate(QDate(2024, 3, 15));
            yaz(e, {{"G.01", "Kira", "300", "", "", ""}, {"G.02", "PATLA", "10", "", "", ""}});
        }
        program->mesajlar.clear();
        kaydet();
        EXPECT_TRUE(mesajlar().contains(u"-> Fiş Yazılamadı"_s)) << mesajlar().toStdString();
        // The snapshot takes in the counters as well, so a number drawn for the failed save would
        // show up as a difference.
        EXPECT_EQ(durum(), once);
        EXPECT_EQ(hucre(e, 1, ifsAciklama), u"PATLA"_s);
        // A failed save must not give a new voucher an ID; otherwise the next save would look for
        // a record that does not exist.
        EXPECT_EQ(e->AcikFis().KayitID, kayitli ? id : 0);
        EXPECT_TRUE(e->VelnaForm1->Degistirildi());
        // Written directly instead of waiting for the typing to stop. The file must exist, because
        // the voucher is still unsaved.
        e->KurtarmaDosyasiniYaz();
        EXPECT_TRUE(QFileInfo::exists(TIslFisEkrani::KurtarmaDosyasi()));
    }
}

TEST_F(IsletmeFisi, TheChartListsTheAccountsAndItsDialogsOpenAndChangeThem)
{
    auto *p = ekran<TIslHesapPlani>("actIsletme_HesapPlani");
    ASSERT_NE(p, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(p->mdHesaplar->rowCount(), 7);
    EXPECT_EQ(p->mdHesaplar->Metin(1, TIslHesapPlani::sKod), u"G.01"_s);
    EXPECT_EQ(p->mdHesaplar->Metin(1, TIslHesapPlani::sGrup), u"Gider"_s);

    // "YENİ HESAP": the code comes back trimmed, the chart is reloaded on it.
    QString baslik;
    // Plays the user in the dialog and accepts it only if its own check passes, as its button
    // would. Dialogs of another type are rejected.
    program->ModalCevabi = [&baslik](QDialog &d) {
        auto *h = qobject_cast<TIsletmeHesapDialog *>(&d);
        if (!h)
            return int(QDialog::Rejected);
        baslik = h->windowTitle();
        h->edHesapKodu->setText(u"  G.04  "_s);
        h->edHesapAdi->setText(u"Telefon"_s);
        // The combo box is set by the enum's value, so its entries must stand in the order of the
        // enum; the stored HESAP_TURU of 1 confirms it.
        h->cbHesapGrubu->setCurrentIndex(ihgGider);
        h->edKDV->setText(u"20"_s);
        return h->Onayla() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    // The code goes both ways: "G." is handed in, and the code of the account that was opened
    // comes back.
    QString kod = u"G."_s;
    ASSERT_TRUE(m().Servisler.IsletmeYeniHesapAcKancasi(kod)) << mesajlar().toStdString();
    EXPECT_EQ(baslik, u"YENİ HESAP"_s);
    EXPECT_EQ(kod, u"G.04"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU = 'I1' AND HESAP_KODU = 'G.04' AND "
                   "HESAP_TURU = 1 AND KDV = 20"_s),
              1);
    ASSERT_EQ(p->mdHesaplar->rowCount(), 8);
    // The chart screen is already open and must move to the new account by itself. The edit
    // further down relies on that, as it selects no row of its own.
    EXPECT_EQ(p->OdaktakiHesapKodu(), u"G.04"_s);

    // "HESAP DÜZELT" from the chart's edit: the new name is stored and shown.
    program->ModalCevabi = [&baslik](QDialog &d) {
        auto *h = qobject_cast<TIsletmeHesapDialog *>(&d);
        if (!h)
            return int(QDialog::Rejected);
        baslik = h->windowTitle();
        EXPECT_EQ(h->edHesapAdi->text(), u"Telefon"_s);
        h->edHesapAdi->setText(u"Telefon ve İnternet"_s);
        return h->Onayla() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    p->VelnaForm1->Duzenle();
    EXPECT_EQ(baslik, u"HESAP DÜZELT"_s);
    EXPECT_EQ(satirlar(u"SELECT HESAP_ADI FROM PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.04'"_s).value(0).value(0),
              QVariant(u"Telefon ve İnternet"_s));
    // The rows are sorted by code: G, G.01, G.02 and G.03 take rows 0 to 3, so G.04 is in row 4.
    EXPECT_EQ(p->mdHesaplar->Metin(4, TIslHesapPlani::sAd), u"Telefon ve İnternet"_s);

    // Refusals keep the dialog open and store nothing: an empty name, a used code, a posted account moved to the
    // other side of the book.
    const auto dene = [](bool yeni, const QString &k, const QString &ad, int grup) {
        TIsletmeHesapDialog h(yeni, k);
        if (yeni)
            h.edHesapKodu->setText(k);
        h.edHesapAdi->setText(ad);
        h.cbHesapGrubu->setCurrentIndex(grup);
        return h.Onayla();
    };
    program->mesajlar.clear();
    EXPECT_FALSE(dene(true, u"G.05"_s, QString(), ihgGider));
    EXPECT_TRUE(mesajlar().contains(u"Hesap adı boş olamaz."_s)) << mesajlar().toStdString();
    EXPECT_FALSE(dene(true, u"G.01"_s, u"Kira"_s, ihgGider));
    EXPECT_TRUE(mesajlar().contains(u"Bu hesap kodu zaten tanımlı : G.01"_s)) << mesajlar().toStdString();
    // A line written straight into the table is enough to make G.02 a posted account, which can't
    // move from the expense to the income side.
    calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR) VALUES (2024, 'I1', 1, "
             "0, 'G.02', 10)"_s);
    EXPECT_FALSE(dene(false, u"G.02"_s, u"ELEKTRİK"_s, ihgGelir));
    EXPECT_TRUE(mesajlar().contains(u"Hareket görmüş hesabın grubu"_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT HESAP_TURU FROM PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.02'"_s), int(ihgGider));
    EXPECT_EQ(say(u"PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.05'"_s), 0);
    // The chart is shared by the suite, so the added account is taken out and the chart read
    // again; otherwise the next test would count 8 accounts.
    calistir(u"DELETE FROM PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.04'"_s);
    m().IsletmeHesapPlaniniYenile();
}

// The repair of the income lines' withholdings: lines that carry one keep it, lines without a record get 0, and
// the count says how many lines changed.
TEST_F(IsletmeFisi, TheWithholdingRepairFillsTheMissingOnesInOneGoAndCountsThem)
{
    const struct
    {
        int Tur;
        qint64 Entegre;
        const char *Stopaj; // NULL for none
    } satirlar_[] = {
        {1, 101, "0"},    // a record of 200 -> 200
        {1, 102, "NULL"}, // no record -> 0
        {1, 103, "50"},   // carries one already -> kept
        {1, 104, "0"},    // no record, already 0 -> unchanged
        {0, 101, "0"},    // expense side -> untouched
        {1, 0, "0"},      // not posted by a module -> untouched
    };
    // %1 stands twice, so the posting code serves as the voucher number too. The withholding is
    // inserted without quotes, which turns "NULL" into a real NULL.
    for (const auto &s : satirlar_)
        calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR, ENTEGRE_KODU, "
                 "STOPAJ) VALUES (2024, 'I1', %1, %2, 'S.02', 1000, %1, %3)"_s.arg(s.Entegre)
                     .arg(s.Tur)
                     .arg(QString::fromLatin1(s.Stopaj)));
    calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, ENTEGRE_KODU, STOPAJ) VALUES "
             "(2024, 'I1', 101, 1, 101, 0)"_s);
    for (const char *k : {"(2024, 'I1', 1513, 101, 200)", "(2024, 'I1', 1513, 103, 75)", "(2024, 'I1', 1000, 102, 9)",
                          "(2024, 'XX', 1513, 102, 9)"})
        calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES %1"_s.arg(
            QString::fromLatin1(k)));

    EXPECT_EQ(IsletmeStopajlariniOnar(GecerliCalismaBaglami().Firmasi(u"I1"_s, 2024)), 2);
    const auto sonuc = satirlar(u"SELECT FIS_TURU, ENTEGRE_KODU, STOPAJ FROM PEL_ISL_FIS ORDER BY ID"_s);
    ASSERT_EQ(sonuc.size(), 6);
    const int beklenen[] = {200, 0, 50, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sonuc[i][2].value<Currency>(), Currency::Tamsayi(beklenen[i])) << i;
    }
    // Checked apart from the amount, because a NULL read as an amount could pass for 0.
    EXPECT_FALSE(sonuc[1][2].isNull());
    // The header of voucher 101 has to follow its line, from 0 to 200.
    EXPECT_EQ(satirlar(u"SELECT STOPAJ FROM PEL_ISL_FIS_LISTESI"_s)[0][0].value<Currency>(), Currency::Tamsayi(200));
    // run again: nothing left to change
    EXPECT_EQ(IsletmeStopajlariniOnar(GecerliCalismaBaglami().Firmasi(u"I1"_s, 2024)), 0);
}

// The chart's delete, through its command after the question: an account with entries stays, a free one goes from
// the table, the shared chart and the screen.
TEST_F(IsletmeFisi, TheChartDeletesAFreeAccountAndRefusesOneWithEntries)
{
    // G.09 has no entries and can be deleted, while G.02 gets one in the next statement. Both are
    // written past the program, so the shared chart is reloaded before the screen opens and shows
    // 8 accounts.
    calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2024, "
             "'I1', 'G.09', 'KIRTASİYE', 1)"_s);
    calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR) VALUES (2024, 'I1', 1, "
             "0, 'G.02', 10)"_s);
    m().IsletmeHesapPlaniniYenile();
    auto *p = ekran<TIslHesapPlani>("actIsletme_HesapPlani");
    ASSERT_NE(p, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(p->mdHesaplar->rowCount(), 8);

    TMesajDugmesi cevap = dgEvet;
    // The answer is captured by reference, so setting the variable is enough to change what the
    // next question gets.
    program->MesajCevabi = [&cevap](const QString &metin) {
        return metin.contains(u"Onaylıyor musunuz"_s) ? cevap : dgTamam;
    };
    const auto sil = [&](const QString &kod) {
        program->mesajlar.clear();
        // Reloads the list with the wanted account in focus, since the delete command works on the
        // focused one.
        p->Hazirla(kod);
        EXPECT_EQ(p->OdaktakiHesapKodu(), kod);
        komut("actIslemler_Sil");
    };
    sil(u"G.02"_s);
    // The order matters: the question comes first, and the refusal because of the entries follows
    // the yes.
    EXPECT_EQ(program->mesajlar, (QStringList{u"G.02 - ELEKTRİK hesabı silinecek. Onaylıyor musunuz ?"_s,
                                              u"G.02 kodlu hesap fişlerde kullanıldığından silinemez."_s}));
    EXPECT_EQ(say(u"PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.02'"_s), 1);

    // "Hayır" keeps the account
    cevap = dgHayir;
    sil(u"G.09"_s);
    EXPECT_EQ(say(u"PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.09'"_s), 1);

    cevap = dgEvet;
    sil(u"G.09"_s);
    EXPECT_EQ(program->mesajlar, QStringList{u"G.09 - KIRTASİYE hesabı silinecek. Onaylıyor musunuz ?"_s});
    EXPECT_EQ(say(u"PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.09'"_s), 0);
    // The lookup goes to the chart in memory, so this shows that the delete reached it and not
    // just the table and the list.
    EXPECT_EQ(IsletmeHesapPlani().HesapBul(u"G.09"_s), nullptr);
    EXPECT_EQ(p->mdHesaplar->rowCount(), 7);
    // The checks above do not stop the test when they fail, so the account is removed here in any
    // case to leave the suite's chart as it was.
    calistir(u"DELETE FROM PEL_ISL_HESAP_PLANI WHERE HESAP_KODU = 'G.09'"_s);
    m().IsletmeHesapPlaniniYenile();
}
