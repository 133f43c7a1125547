/*
 * Shows export and import files, invoices, VAT lists and customs declarations on one layout with
 * up to three tabs, a detail grid, a period and a file number. The base screen hides what is
 * optional; a derived constructor adds its models through sekme, and a Listele asks a query
 * function for the rows of the period and moves them into those models. Double clicks reach the
 * voucher screen through fisiAc and a service hook. Two dialogs, each kept as a single instance,
 * edit a file and pick a file number, and the file list can open the stock movements of its
 * focused file.
 */
#include "ledger/ekran/IhracatEkranlari.h"
#include "ui_IhracatDosyaDetay.h"
#include "ui_IhracatDosyaSecimi.h"
#include "ui_IhracatEkranlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/Servisler.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

TIhracatEkrani::TIhracatEkrani(const QString &Ad, const QString &Baslik, const QString &RaporDosyasi,
                               const QString &RaporAdi, QWidget *parent)
    : TListeEkrani(Ad, Baslik, QString(), parent), ui(std::make_unique<Ui::TIhracatEkrani>()),
      fRaporDosyasi(RaporDosyasi), fRaporAdi(RaporAdi)
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    aDosyaNo = ui->aDosyaNo;
    sekmeler = ui->sekmeler;
    gvListe1 = ui->gvListe1;
    gvListe2 = ui->gvListe2;
    gvListe3 = ui->gvListe3;
    gvDetay = ui->gvDetay;
    // The optional parts start hidden, and the derived constructors show the ones they need.
    ui->lblDosyaNo->hide();
    aDosyaNo->hide();
    gvDetay->hide();
    // Only the first tab is left visible and the tab bar is hidden, so a screen with one list
    // looks as if it had no tabs. sekme brings both back when a further tab is added.
    for (int i = 0; i < sekmeler->count(); ++i)
        sekmeler->setTabVisible(i, i == 0);
    sekmeler->tabBar()->hide();
    aDonem->setDonem(tadCalismaDonemi);

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    // The lambda walks fModeller when the event comes, not now, so it also empties the models that
    // derived constructors add later. Rows of the old firm or year would otherwise stay on the
    // screen.
    const auto bosalt = [this] {
        aDonem->CalismaDoneminiGuncelle();
        for (TListeModeli *m : fModeller)
            m->Temizle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
    // A new working period only updates the period field; the listed rows stay until the next
    // listing.
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
}

TIhracatEkrani::~TIhracatEkrani() = default;

// Puts a model under the grid of one tab and shows the tab. Sira must be 0, 1 or 2, as any other
// number falls to gvListe3. The first tab is bound as the main list of the base class, with its
// codes in column 0; the others are set up here, with their double clicks led to the same
// ciftTiklandi.
void TIhracatEkrani::sekme(int Sira, const QString &Baslik, TListeModeli *Model, int Uzayan)
{
    QTableView *grid = Sira == 0 ? gvListe1 : Sira == 1 ? gvListe2 : gvListe3;
    if (Sira == 0) {
        listeyiBagla(grid, Model, Uzayan, 0);
    } else {
        ListeGridiniHazirla(grid, Model, Uzayan);
        connect(grid, &QTableView::doubleClicked, this, [this] { ciftTiklandi(); });
        sekmeler->tabBar()->show();
    }
    sekmeler->setTabText(Sira, Baslik);
    sekmeler->setTabVisible(Sira, true);
    // From here on a change of firm or year empties this model too.
    fModeller.push_back(Model);
}

// Called by the constructors of screens that also print a tax-office form; the action runs Yazdir
// with the flag set.
void TIhracatEkrani::vergiDairesiYazdirEkle()
{
    actVergiDairesi = new QAction(QStringLiteral("Yazdır (Vergi Dairesi)"), this);
    actVergiDairesi->setObjectName(QStringLiteral("actVergiDairesiYazdir"));
    actVergiDairesi->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    connect(actVergiDairesi, &QAction::triggered, this, [this] { Yazdir(true); });
    addAction(actVergiDairesi);
}

// The period field gives a date with a time; the queries and the report take the day alone.
QDate TIhracatEkrani::baslangic() const
{
    return aDonem->Baslangic().date();
}

QDate TIhracatEkrani::bitis() const
{
    return aDonem->Bitis().date();
}

// Prints the grid of the open tab, so the same action can give a different list on each tab. The
// detail grid is never the one printed.
void TIhracatEkrani::Yazdir(bool VergiDairesi)
{
    QTableView *grid = sekmeler->currentIndex() == 1 ? gvListe2 : sekmeler->currentIndex() == 2 ? gvListe3 : gvListe1;
    QString dosya = fRaporDosyasi;
    if (VergiDairesi)
        dosya.insert(dosya.lastIndexOf(QLatin1String(".fr3")), QStringLiteral(" VD"));
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    istek.RaporAdi = VelnaForm1->FormBasligi();
    istek.SonRaporuTemizle = true;
    istek.Grid = grid;
    const QString aralik =
        QStringLiteral("%1 - %2").arg(TarihiKisaMetneCevir(baslangic()), TarihiKisaMetneCevir(bitis()));
    // RaporTarihi carries the same date range as TarihAraligi, not the day of printing.
    istek.Degiskenler = {{QStringLiteral("RaporAdi"), fRaporAdi},
                         {QStringLiteral("TarihAraligi"), aralik},
                         {QStringLiteral("RaporTarihi"), aralik}};
    // isHidden tells whether the field itself was hidden, whereas isVisible would also turn false
    // while the whole screen is not shown. Only a screen that shows the file number passes it on.
    if (!aDosyaNo->isHidden())
        istek.Degiskenler.push_back({QStringLiteral("BeyannameNo"), aDosyaNo->text()});
    RaporuYazdir(istek);
}

// A voucher number of zero or less means that the row has no voucher, and the hook may be unset;
// in both cases the double click does nothing.
void TIhracatEkrani::fisiAc(Currency FisNo, int SatirId)
{
    if (FisNo > Currency() && MuhasebeServisleri().MuhasebeFisiAcKancasi)
        MuhasebeServisleri().MuhasebeFisiAcKancasi(SatirId, FisNo.Ham());
}

// Tells the fault of a query and hands its result on, so a Listele can wrap the query call in it.
// The text must stay a reference: the query fills it while the arguments are evaluated, and it is
// read only inside this body.
bool TIhracatEkrani::listeHatasi(bool tamam, const QString &hata)
{
    if (!tamam)
        uyar(hata);
    return tamam;
}

// ---- the file dialog ----

namespace {

// Reads an amount field; on failure the message names the field and repeats the typed text, so the
// user can find it.
bool tutarOku(const QLineEdit *ed, const QString &ad, Currency &deger, QString &hata)
{
    if (ParaMetniOku(ed->text().trimmed(), deger))
        return true;
    hata = QStringLiteral("%1 bir sayı olmalıdır : %2").arg(ad, ed->text().trimmed());
    return false;
}

// A QDateEdit cannot be empty, so its minimum date stands for "no date" and is read as a null
// date.
QDate tarihAl(const QDateEdit *d)
{
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

// The counterpart of tarihAl: a date that DonemSiniriVar does not accept is shown as the minimum
// date, so it reads back as null.
void tarihVer(QDateEdit *d, const QDate &t)
{
    d->setDate(DonemSiniriVar(t) ? t : d->minimumDate());
}

} // namespace

TIhracatIthalatDosya_Detay::TIhracatIthalatDosya_Detay(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TIhracatIthalatDosya_Detay>())
{
    ui->setupUi(this);
    cbDosyaTuru = ui->cbDosyaTuru;
    cbBeyanTuru = ui->cbBeyanTuru;
    edDosyaNo = ui->edDosyaNo;
    edAcilanDosyaNo = ui->edAcilanDosyaNo;
    edBeyanTescilNo = ui->edBeyanTescilNo;
    edFaturaBedeli = ui->edFaturaBedeli;
    edDovizCinsi = ui->edDovizCinsi;
    edDovizKuru = ui->edDovizKuru;
    deCikisTarihi = ui->deCikisTarihi;
    // The type number is kept as item data, and types 1 to 7 land on places 0 to 6.
    for (int t = 1; t <= 7; ++t)
        ui->cbDosyaTuru->addItem(DosyaTuruAdi(t), t);
    // Only the texts change here, by place and not by type: place 4 is type 5. goster and oku go
    // by the item data and do not notice.
    ui->cbDosyaTuru->setItemText(0, QStringLiteral("Ihracat - İmalat"));
    ui->cbDosyaTuru->setItemText(4, QStringLiteral("İhracat - Bedelsiz"));
    ui->cbDosyaTuru->setItemText(5, QStringLiteral("İhracat - İhraç Kayıtlı"));
    ui->cbDosyaTuru->setItemText(6, QStringLiteral("İhracat - Normal"));
    ui->cbDurumu->addItem(QStringLiteral("Aktif"), 0);
    ui->cbDurumu->addItem(QStringLiteral("İşlemi Bitti"), 1);
    ui->cbBeyanTuru->addItem(QStringLiteral("GÇB"), QStringLiteral("GÇB"));
    ui->cbBeyanTuru->addItem(QStringLiteral("ETGB"), QStringLiteral("ETGB"));
    // The data is the bare code as text, such as "301", under the label "301 Mal İhracatı". The
    // names hold Turkish letters and need fromUtf8, while the codes are plain digits.
    for (const auto &[kod, ad] : {std::pair{"301", "Mal İhracatı"}, std::pair{"302", "Hizmet İhracatı"},
                                  std::pair{"701", "İhraç Kayıtlı"}, std::pair{"1", "İthalat"}})
        ui->cbIslemTuru->addItem(QStringLiteral("%1 %2").arg(QString::fromLatin1(kod), QString::fromUtf8(ad)),
                                 QString::fromLatin1(kod));
    ui->cbYuklenilen->addItem(QStringLiteral("Var"), 1);
    ui->cbYuklenilen->addItem(QStringLiteral("Yok"), 2);
    // This sets the date that tarihAl and tarihVer take as "no date"; without it an empty date
    // would be stored as a real one.
    for (QDateEdit *d : {ui->deFaturaTarihi, ui->deBeyanTarihi, ui->deCikisTarihi, ui->deIhracKaydiTarihi})
        d->setMinimumDate(SifirTarih());
    connect(ui->btnTamam, &QPushButton::clicked, this, [this] { Onayla(); });
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TIhracatIthalatDosya_Detay::~TIhracatIthalatDosya_Detay() = default;

// Loads a file into the fields; oku is its counterpart, so a new field needs a line in both.
void TIhracatIthalatDosya_Detay::goster(const TIhracatDosyasi &d)
{
    // findData gives -1 for a value that is not in the box, and qMax turns it into 0: an unknown
    // stored value shows as the first entry, which a later save then writes.
    const auto sec = [](QComboBox *cb, const QVariant &v) { cb->setCurrentIndex(qMax(0, cb->findData(v))); };
    sec(ui->cbDosyaTuru, d.DosyaTuru);
    ui->edDosyaNo->setText(d.DosyaNo);
    ui->edAciklama->setText(d.Aciklama);
    sec(ui->cbDurumu, d.Durumu);
    sec(ui->cbBeyanTuru, d.BeyanTuru);
    sec(ui->cbIslemTuru, d.IslemTuru);
    sec(ui->cbYuklenilen, d.YuklenilenDurumu);
    // Shows the number the file is known by: its own, or the declaration's registration number
    // when it has none. oku does not read this field back.
    ui->edAcilanDosyaNo->setText(d.DosyaNo.isEmpty() ? d.BeyanTescilNo : d.DosyaNo);
    tarihVer(ui->deFaturaTarihi, d.FaturaTarihi);
    ui->edFaturaSeri->setText(d.FaturaSeri);
    ui->edFaturaNo->setText(d.FaturaNo);
    // A zero amount is shown as an empty field.
    const auto tutar = [](Currency c) { return c == Currency() ? QString() : ParaMetni(c); };
    ui->edFaturaBedeli->setText(tutar(d.DovizDegeri));
    ui->edDovizCinsi->setText(d.DovizCinsi);
    ui->edDovizKuru->setText(DortHaneliMetin(d.DovizKuru));
    ui->edBeyanTescilNo->setText(d.BeyanTescilNo);
    tarihVer(ui->deBeyanTarihi, d.BeyanTarihi);
    tarihVer(ui->deCikisTarihi, d.CikisTarihi);
    tarihVer(ui->deIhracKaydiTarihi, d.IhracKaydiFaturaTarihi);
    ui->edIhracKaydiNo->setText(d.IhracKaydiFaturaNo);
    ui->edBrutAgirlik->setText(DortHaneliMetin(d.BrutAgirlik));
    ui->edNetAgirlik->setText(DortHaneliMetin(d.NetAgirlik));
}

// Builds a file from the fields and stops at the first fault, with the reason in hata. On false d
// is only partly filled and must not be saved.
bool TIhracatIthalatDosya_Detay::oku(TIhracatDosyasi &d, QString &hata) const
{
    // The identity comes from Ac and not from a field: 0 for a new file, otherwise the id of the
    // one being edited.
    d.Id = fId;
    d.DosyaTuru = ui->cbDosyaTuru->currentData().toInt();
    d.DosyaNo = ui->edDosyaNo->text().trimmed();
    d.Aciklama = ui->edAciklama->text().trimmed();
    d.Durumu = ui->cbDurumu->currentData().toInt();
    d.BeyanTuru = ui->cbBeyanTuru->currentData().toString();
    d.IslemTuru = ui->cbIslemTuru->currentData().toString();
    d.YuklenilenDurumu = ui->cbYuklenilen->currentData().toInt();
    d.FaturaTarihi = tarihAl(ui->deFaturaTarihi);
    d.FaturaSeri = ui->edFaturaSeri->text().trimmed();
    d.FaturaNo = ui->edFaturaNo->text().trimmed();
    if (!d.FaturaNo.isEmpty()) {
        bool sayi = false;
        // Only the success flag is used. The number stays text, so "000123" passes and keeps its
        // zeros, while "A12" or a number too large for 64 bits is refused.
        d.FaturaNo.toLongLong(&sayi);
        if (!sayi) {
            hata = QStringLiteral("Fatura sıra numarası bir tam sayı olmalıdır : %1").arg(d.FaturaNo);
            return false;
        }
    }
    // toUpper does not follow the system language, so "inr" becomes "INR" also on a Turkish
    // system, without a dotted capital.
    d.DovizCinsi = ui->edDovizCinsi->text().trimmed().toUpper();
    d.BeyanTescilNo = ui->edBeyanTescilNo->text().trimmed();
    d.BeyanTarihi = tarihAl(ui->deBeyanTarihi);
    d.CikisTarihi = tarihAl(ui->deCikisTarihi);
    d.IhracKaydiFaturaTarihi = tarihAl(ui->deIhracKaydiTarihi);
    d.IhracKaydiFaturaNo = ui->edIhracKaydiNo->text().trimmed();
    // The chain stops at the first amount that cannot be read, so the user gets one message at a
    // time.
    return tutarOku(ui->edFaturaBedeli, QStringLiteral("Fatura bedeli"), d.DovizDegeri, hata) &&
           tutarOku(ui->edDovizKuru, QStringLiteral("Döviz kuru"), d.DovizKuru, hata) &&
           tutarOku(ui->edBrutAgirlik, QStringLiteral("Brüt ağırlık"), d.BrutAgirlik, hata) &&
           tutarOku(ui->edNetAgirlik, QStringLiteral("Net ağırlık"), d.NetAgirlik, hata);
}

// Opens the dialog on the stored file, or on a new one for any Id not above 0. When the file
// cannot be read the reason is told and the dialog does not appear.
bool TIhracatIthalatDosya_Detay::Ac(int Id)
{
    TIhracatDosyasi d;
    fId = Id > 0 ? Id : 0;
    if (fId > 0) {
        QString hata;
        if (!IhracatDosyasiOku(fId, d, &hata)) {
            MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
    } else {
        // a new file starts as a manufacturing export of goods by exit declaration in dollars
        d.DosyaTuru = 1;
        // These texts must equal the item data set in the constructor; otherwise sec would not
        // find them and would fall back to the first entry.
        d.BeyanTuru = QStringLiteral("GÇB");
        d.IslemTuru = QStringLiteral("301");
        d.YuklenilenDurumu = 1;
        d.DovizCinsi = QStringLiteral("USD");
    }
    goster(d);
    if (fId == 0)
        ui->edAcilanDosyaNo->clear();
    ui->cbDosyaTuru->setFocus();
    return ModalGoster(this) == QDialog::Accepted;
}

// Saves only when oku accepted the fields; whichever of the two failed has put its reason into
// hata. The dialog stays open on a fault, with the typed values kept.
bool TIhracatIthalatDosya_Detay::Onayla()
{
    TIhracatDosyasi d;
    QString hata;
    if (!oku(d, hata) || !IhracatDosyasiKaydet(d, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Taken from the saved record, so that from here on the dialog stands for that record.
    fId = d.Id;
    accept();
    return true;
}

// One dialog serves all callers. It belongs to the main window, and the QPointer turns null when
// that window deletes it, so the next call makes a new one instead of using a dead pointer.
TIhracatIthalatDosya_Detay *IhracatIthalatDosyaDetayFormu()
{
    static QPointer<TIhracatIthalatDosya_Detay> form;
    if (!form)
        form = new TIhracatIthalatDosya_Detay(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

// ---- the pick list ----

TIhracatIthalatDosya_SecimListesi::TIhracatIthalatDosya_SecimListesi(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TIhracatIthalatDosya_SecimListesi>())
{
    ui->setupUi(this);
    aCikisTarihi = ui->aCikisTarihi;
    grListe = ui->grListe;
    aCikisTarihi->setDonem(tadCalisilanYil);
    mdListe = new TIhracatDosyaSecimModeli(this);
    grListe->setModel(mdListe);
    // Lets eventFilter see the Enter key before the grid does.
    grListe->installEventFilter(this);
    connect(ui->mdYenile, &QPushButton::clicked, this, &TIhracatIthalatDosya_SecimListesi::Guncelle);
    connect(ui->mdTamam, &QPushButton::clicked, this, &TIhracatIthalatDosya_SecimListesi::Tamam);
    connect(ui->mdIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(grListe, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            sec(i.row());
    });
}

TIhracatIthalatDosya_SecimListesi::~TIhracatIthalatDosya_SecimListesi() = default;

// Lists the files for the chosen dates. After a fault the earlier rows stay; after a success the
// first row is selected, so Enter can pick at once.
void TIhracatIthalatDosya_SecimListesi::Guncelle()
{
    std::vector<TIhracatDosyasi> dosyalar;
    QString hata;
    if (!IhracatDosyaSecimListesiHazirla(aCikisTarihi->Baslangic().date(), aCikisTarihi->Bitis().date(), dosyalar,
                                         &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    mdListe->SatirlariAta(std::move(dosyalar), int(Firma.Yil));
    if (mdListe->rowCount() > 0)
        grListe->selectRow(0);
}

// The answer is judged by the picked number and not by how the dialog closed. It is cleared before
// the dialog is shown, so a cancel leaves it empty, and picking a file without a number counts as
// no pick.
bool TIhracatIthalatDosya_SecimListesi::Execute(const QString &)
{
    aCikisTarihi->CalismaDoneminiGuncelle();
    Guncelle();
    SecilenDosyaNo.clear();
    grListe->setFocus();
    ModalGoster(this);
    return !SecilenDosyaNo.isEmpty();
}

// Both the double click and Tamam end here; a row outside the list is ignored and the dialog stays
// open.
void TIhracatIthalatDosya_SecimListesi::sec(int satir)
{
    if (satir < 0 || satir >= mdListe->rowCount())
        return;
    SecilenDosyaNo = mdListe->Satir(satir).DosyaNo;
    accept();
}

// Without a selected row, as in an empty list, this works like a cancel. Guncelle leaves a single
// row selected, and when there are more the first is taken.
void TIhracatIthalatDosya_SecimListesi::Tamam()
{
    const QModelIndexList secili = grListe->selectionModel() ? grListe->selectionModel()->selectedRows()
                                                              : QModelIndexList();
    if (secili.isEmpty()) {
        reject();
        return;
    }
    sec(secili.first().row());
}

// Makes Return and the keypad's Enter in the grid pick the selected row. Returning true ends the
// key there, so neither the grid nor a button of the dialog acts on it as well; every other key
// goes on as usual.
bool TIhracatIthalatDosya_SecimListesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == grListe && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            Tamam();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// Kept in the same way as the file dialog, so the period and the last pick live on between uses;
// Execute refreshes both.
TIhracatIthalatDosya_SecimListesi *IhracatIthalatDosyaSecimFormunuAl()
{
    static QPointer<TIhracatIthalatDosya_SecimListesi> form;
    if (!form)
        form = new TIhracatIthalatDosya_SecimListesi(TemelFormCalismaAlani ? TemelFormCalismaAlani->window()
                                                                           : nullptr);
    return form;
}

// ---- files ----

TIhracat_IthalatDosyaListesi::TIhracat_IthalatDosyaListesi(QWidget *parent)
    : TIhracatEkrani(QStringLiteral("Ihracat_IthalatDosyaListesi"), QStringLiteral("İHRACAT / İTHALAT DOSYA LİSTESİ"),
                     QStringLiteral("İhracat İthalat Dosyaları.fr3"),
                     QStringLiteral("İTHALAT İHRACAT DOSYALARI LİSTESİ"), parent)
{
    ui->lblDonem->setText(QStringLiteral("Çıkış Tarihi Aralığı"));
    mdDosyalar = new TIhracatDosyaModeli(this);
    sekme(0, QStringLiteral("&DOSYA LİSTESİ"), mdDosyalar, TIhracatDosyaModeli::sBeyanTescilNo);
    mdDosyaSatirlari = new TIhracatSatirModeli(TIhracatSatirModeli::tDosyaSatirlari, this);
    ListeGridiniHazirla(gvDetay, mdDosyaSatirlari, 4);
    gvDetay->show();
    // The detail grid does not go through sekme, so its model is added by hand; otherwise a change
    // of firm would leave its rows standing.
    fModeller.push_back(mdDosyaSatirlari);
    mdEslesmeyenler = new TIhracatSatirModeli(TIhracatSatirModeli::tEslesmeyenler, this);
    sekme(1, QStringLiteral("&EŞLEŞMEYENLER"), mdEslesmeyenler, 5);
    mdEslesenler = new TIhracatSatirModeli(TIhracatSatirModeli::tEslesenler, this);
    sekme(2, QStringLiteral("EŞLEŞENLER"), mdEslesenler, 5);
    // Connected only after sekme has set the model, because a view gets a new selection model
    // along with each model and a connection to the old one would be lost.
    connect(gvListe1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirlariGoster(); });
    // A reset drops the current row without a currentRowChanged signal, so the detail lines have
    // to be refreshed from the model's own signal too.
    connect(mdDosyalar, &QAbstractItemModel::modelReset, this, [this] { satirlariGoster(); });
    connect(gvDetay, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        const TIhracatSatiri &s = mdDosyaSatirlari->Satir(i.row());
        fisiAc(s.FisNo, s.SatirId);
    });
    // A line of the unmatched tab opens its voucher, as in the detail grid. The tab of matched
    // lines gets no such connection here.
    connect(gvListe2, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        const TIhracatSatiri &s = mdEslesmeyenler->Satir(i.row());
        fisiAc(s.FisNo, s.SatirId);
    });
    VelnaForm1->Islemler()->Ekle->OnGerceklestir = [this] { Ekle(); };
    VelnaForm1->Islemler()->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    VelnaForm1->Islemler()->Sil->OnGerceklestir = [this] { Sil(); };
    actHareketler = new QAction(QStringLiteral("Hareketler"), this);
    actHareketler->setObjectName(QStringLiteral("actHareketler"));
    actHareketler->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    connect(actHareketler, &QAction::triggered, this, [this] {
        // The pointer leads into the model's rows, so the number is copied below before another
        // screen is opened.
        const TIhracatDosyasi *d = OdaktakiDosya();
        if (!d)
            return;
        // brought to front when already open
        const QString dosyaNo = d->DosyaNo;
        ProjeFormuAc(QStringLiteral("IhracatIthalat_StokHareketleri"),
                     TIhracatIthalat_StokHareketleri::staticMetaObject);
        // The screen is looked up after opening, and the pointer is null when it did not open. Its
        // Ac then sets the file number and lists, whether the screen is new or was open before.
        if (auto *e = AcikEkran<TIhracatIthalat_StokHareketleri>(QStringLiteral("IhracatIthalat_StokHareketleri"),
                                                                 TIhracatIthalat_StokHareketleri::staticMetaObject))
            e->Ac(dosyaNo);
    });
    addAction(actHareketler);
}

// Gives a pointer into the model, or null without a focused row. It holds only until the model
// gets new rows, so callers must be done with it before Listele.
const TIhracatDosyasi *TIhracat_IthalatDosyaListesi::OdaktakiDosya() const
{
    const QModelIndex i = gvListe1->currentIndex();
    return i.isValid() && i.row() < mdDosyalar->rowCount() ? &mdDosyalar->Satir(i.row()) : nullptr;
}

void TIhracat_IthalatDosyaListesi::Ekle()
{
    // An Id of -1 asks for a new file. The list is read again only after a save, not after a
    // cancel.
    if (IhracatIthalatDosyaDetayFormu()->Ac(-1))
        Listele();
}

void TIhracat_IthalatDosyaListesi::Duzenle()
{
    // The pointer is tested before the dialog opens, and Listele makes it invalid, so it must not
    // be used after that.
    if (const TIhracatDosyasi *d = OdaktakiDosya(); d && IhracatIthalatDosyaDetayFormu()->Ac(d->Id))
        Listele();
}

// Deletes the focused file after a question and lists again. The date and number in the question
// are read from the row itself, so the user sees which record will go.
void TIhracat_IthalatDosyaListesi::Sil()
{
    const TIhracatDosyasi *d = OdaktakiDosya();
    if (!d)
        return;
    const QString soru = QStringLiteral("%1 Tarih %2 Dosya Nolu Kayıt Silenecektir Onaylıyormusuz")
                             .arg(TarihiKisaMetneCevir(d->CikisTarihi), d->DosyaNo);
    if (MesajKutusuGoster(soru, QStringLiteral("SİLME"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    QString hata;
    if (!IhracatDosyasiSil(d->Id, &hata)) {
        uyar(hata);
        return;
    }
    Listele();
}

// One query gives the files together with the matched and unmatched lines, so all tabs show the
// same period. A failed query returns before any model is touched and leaves the old lists.
bool TIhracat_IthalatDosyaListesi::Listele()
{
    TIhracatDosyaListesi liste;
    QString hata;
    if (!listeHatasi(IhracatDosyaListesiHazirla(baslangic(), bitis(), liste, &hata), hata))
        return false;
    const int yil = int(Firma.Yil);
    mdEslesmeyenler->SatirlariAta(std::move(liste.Eslesmeyenler), yil);
    mdEslesenler->SatirlariAta(std::move(liste.Eslesenler), yil);
    // The new rows reset the model, which empties the detail grid through modelReset. Focusing the
    // first file below then fills it; with no files it stays empty.
    mdDosyalar->SatirlariAta(std::move(liste.Dosyalar), yil);
    if (mdDosyalar->rowCount() > 0)
        gvListe1->setCurrentIndex(mdDosyalar->index(0, TIhracatDosyaModeli::sDosyaNo));
    return true;
}

// Copies the lines of the focused file into the detail model. They are copied, not moved out,
// since the file must still have them when it is focused again. Without a valid row the empty
// vector clears the grid.
void TIhracat_IthalatDosyaListesi::satirlariGoster()
{
    const QModelIndex i = gvListe1->currentIndex();
    std::vector<TIhracatSatiri> satirlar;
    if (i.isValid() && i.row() < mdDosyalar->rowCount())
        satirlar = mdDosyalar->Satir(i.row()).Satirlar;
    // The year comes from the file model and not from Firma, so the detail lines go with the year
    // the list was read for.
    mdDosyaSatirlari->SatirlariAta(std::move(satirlar), mdDosyalar->Yil());
}

// ---- stock movements ----

TIhracatIthalat_StokHareketleri::TIhracatIthalat_StokHareketleri(QWidget *parent)
    : TIhracatEkrani(QStringLiteral("IhracatIthalat_StokHareketleri"),
                     QStringLiteral("İHRACAT / İTHALAT DOSYA LİSTESİ"), QStringLiteral("İhracat Stok Hareketleri.fr3"),
                     QStringLiteral("İHRACAT/İTHALAT STOK HAREKETLERİ"), parent)
{
    ui->lblDonem->setText(QStringLiteral("Çıkış Tarihi Aralığı"));
    ui->lblDosyaNo->show();
    aDosyaNo->show();
    // Replaces the working period that the base constructor has set with the whole working year.
    aDonem->setDonem(tadCalisilanYil);
    // the ellipsis of the file number picks an active file; no pick empties the number
    actDosyaSec = aDosyaNo->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    actDosyaSec->setObjectName(QStringLiteral("actDosyaSec"));
    actDosyaSec->setToolTip(QStringLiteral("Dosya Seç"));
    connect(actDosyaSec, &QAction::triggered, this, [this] {
        TIhracatIthalatDosya_SecimListesi *d = IhracatIthalatDosyaSecimFormunuAl();
        d->Execute(aDosyaNo->text());
        aDosyaNo->setText(d->SecilenDosyaNo);
    });
    mdHareketler = new TIhracatSatirModeli(TIhracatSatirModeli::tStokHareketleri, this);
    sekme(0, QStringLiteral("ALIŞLAR / GİRİŞLER"), mdHareketler, 3);
    // the lines' own columns stay in the model for the print of the hidden ones; the grid shows the list's
    for (int c = BaslikSutunu(*mdHareketler, QStringLiteral("FIS_NO")); c >= 0 && c < mdHareketler->columnCount(); ++c)
        gvListe1->setColumnHidden(c, true);
}

// The text of the file number goes to the query as it stands, also when it is empty.
bool TIhracatIthalat_StokHareketleri::Listele()
{
    std::vector<TIhracatSatiri> satirlar;
    QString hata;
    if (!listeHatasi(IhracatStokHareketleriHazirla(baslangic(), bitis(), aDosyaNo->text(), satirlar, &hata), hata))
        return false;
    mdHareketler->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

// The number is set first, because the operation started next leads to a listing that reads it
// from the field. Going through the operation makes this the same run as when the user starts it.
void TIhracatIthalat_StokHareketleri::Ac(const QString &DosyaNo)
{
    aDosyaNo->setText(DosyaNo);
    VelnaForm1->Islemler()->Hazirla->Baslat();
}

// Opens the voucher of the current movement; fisiAc ignores a row without a voucher number.
void TIhracatIthalat_StokHareketleri::ciftTiklandi()
{
    const QModelIndex i = gvListe1->currentIndex();
    if (i.isValid())
        fisiAc(mdHareketler->Satir(i.row()).FisNo, mdHareketler->Satir(i.row()).SatirId);
}

// ---- sales ----

TIhracatFaturaEkrani::TIhracatFaturaEkrani(bool IhracKayitli, const QString &Ad, const QString &Baslik,
                                           const QString &RaporDosyasi, const QString &RaporAdi, QWidget *parent)
    : TIhracatEkrani(Ad, Baslik, RaporDosyasi, RaporAdi, parent), fIhracKayitli(IhracKayitli)
{
    ui->lblDonem->setText(QStringLiteral("DÖNEM"));
    // The model and the query in Listele get the same flag, so that the columns suit the rows they
    // receive.
    mdFaturalar = new TIhracatFaturaModeli(IhracKayitli, this);
    sekme(0, Baslik, mdFaturalar, 3);
    vergiDairesiYazdirEkle();
}

bool TIhracatFaturaEkrani::Listele()
{
    std::vector<TIhracatFaturaSatiri> satirlar;
    QString hata;
    if (!listeHatasi(IhracatFaturalariHazirla(fIhracKayitli, baslangic(), bitis(), satirlar, &hata), hata))
        return false;
    mdFaturalar->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

void TIhracatFaturaEkrani::ciftTiklandi()
{
    const QModelIndex i = gvListe1->currentIndex();
    if (i.isValid())
        fisiAc(mdFaturalar->Satir(i.row()).FisNo, mdFaturalar->Satir(i.row()).SatirId);
}

// This class and the next differ in the flag, the names and the report file; listing, double click
// and both prints are shared through their base.
TIhracat_SatisFaturalariListesi::TIhracat_SatisFaturalariListesi(QWidget *parent)
    : TIhracatFaturaEkrani(
          false, QStringLiteral("Ihracat_SatisFaturalariListesi"), QStringLiteral("SATIŞ FATURALARI LİSTESİ (İHRACAT)"),
          QStringLiteral("Satış Faturaları Listesi.fr3"), QStringLiteral("SATIŞ FATURALARI LİSTESİ"), parent)
{
}

TIhracat_IhracKayitliFaturalarListesi::TIhracat_IhracKayitliFaturalarListesi(QWidget *parent)
    : TIhracatFaturaEkrani(true, QStringLiteral("Ihracat_IhracKayitliFaturalarListesi"),
                           QStringLiteral("İHRAÇ KAYITLI SATIŞ FATURALARI LİSTESİ"),
                           QStringLiteral("İhraç Kayıtlı Satış Faturaları Listesi.fr3"),
                           QStringLiteral("İHRAÇ KAYITLI SATIŞ FATURALARI LİSTESİ"), parent)
{
}

// ---- VAT borne ----

TIhracat_YuklenilenKDVListesi::TIhracat_YuklenilenKDVListesi(QWidget *parent)
    : TIhracatEkrani(QStringLiteral("Ihracat_YuklenilenKDVListesi"), QStringLiteral("İHRACAT YÜKLENİLEN KDV LİSTESİ"),
                     QStringLiteral("Yüklenilen KDV Listesi.fr3"), QStringLiteral("YÜKLENİLEN KDV LİSTESİ"), parent)
{
    ui->lblDonem->setText(QStringLiteral("DÖNEM"));
    // The first tab lists line by line and the second has the documents in the tax-office layout;
    // each has its own row type and model.
    mdDetay = new TYuklenilenKdvModeli(this);
    sekme(0, QStringLiteral("DETAY LİSTE"), mdDetay, 8);
    mdBelgeler = new TYuklenilenKdvBelgeModeli(this);
    sekme(1, QStringLiteral("VD FORMATINDA LİSTE"), mdBelgeler, 3);
}

// Both tabs are filled from a single query, so they always agree on period and content.
bool TIhracat_YuklenilenKDVListesi::Listele()
{
    TYuklenilenKdvListesi liste;
    QString hata;
    if (!listeHatasi(YuklenilenKdvListesiHazirla(baslangic(), bitis(), liste, &hata), hata))
        return false;
    mdDetay->SatirlariAta(std::move(liste.Detay), int(Firma.Yil));
    mdBelgeler->SatirlariAta(std::move(liste.Belgeler), int(Firma.Yil));
    return true;
}

// sekme sends the double clicks of the second tab here too, while gvListe1 still has a current row
// behind it. Without the test of the tab such a click would open the voucher of a row the user
// cannot see.
void TIhracat_YuklenilenKDVListesi::ciftTiklandi()
{
    const QModelIndex i = gvListe1->currentIndex();
    if (sekmeler->currentIndex() == 0 && i.isValid())
        fisiAc(mdDetay->Satir(i.row()).FisNo, mdDetay->Satir(i.row()).SatirId);
}

// ---- customs ----

TIhracatGumrukCikisBeyannameListesi::TIhracatGumrukCikisBeyannameListesi(QWidget *parent)
    : TIhracatEkrani(QStringLiteral("IhracatGumrukCikisBeyannameListesi"),
                     QStringLiteral("GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"),
                     QStringLiteral("Gümrük Çıkış Beyanname Listesi.fr3"),
                     QStringLiteral("GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"), parent)
{
    ui->lblDonem->setText(QStringLiteral("DÖNEM"));
    mdBeyannameler = new TGumrukCikisModeli(this);
    // Column 0 takes the spare width here. Like the invoice screens, this one also gets the
    // tax-office print.
    sekme(0, QStringLiteral("GÜMRÜK ÇIKIŞ BEYANNAMELERİ"), mdBeyannameler, 0);
    vergiDairesiYazdirEkle();
}

bool TIhracatGumrukCikisBeyannameListesi::Listele()
{
    std::vector<TGumrukCikisSatiri> satirlar;
    QString hata;
    if (!listeHatasi(GumrukCikisListesiHazirla(baslangic(), bitis(), satirlar, &hata), hata))
        return false;
    mdBeyannameler->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

// ---- deductible VAT ----

TIhracat_IndirilecekKDVListesi::TIhracat_IndirilecekKDVListesi(QWidget *parent)
    : TIhracatEkrani(QStringLiteral("Ihracat_IndirilecekKDVListesi"), QStringLiteral("İHRACAT İNDİRİLECEK KDV LİSTESİ"),
                     QStringLiteral("İhracat İndirilecek KDV Listesi.fr3"),
                     QStringLiteral("İHRACAT İNDİRİLECEK KDV LİSTESİ"), parent)
{
    ui->lblDonem->setText(QStringLiteral("DÖNEM"));
    // The same kind of model as in the detail grid of the file list, with column 4 taking the
    // spare width in both.
    mdListe = new TIhracatSatirModeli(TIhracatSatirModeli::tDosyaSatirlari, this);
    sekme(0, QStringLiteral("İHRACAT İNDİRİLECEK KDV LİSTESİ"), mdListe, 4);
}

// Makes the seven list screens known by their class. The two dialogs are left out, as they are
// reached through the functions that keep them.
void IhracatEkranlariniKaydet()
{
    FormSinifiKaydet(TIhracat_IthalatDosyaListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracat_IthalatDosyaListesi(sahip); });
    FormSinifiKaydet(TIhracatIthalat_StokHareketleri::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracatIthalat_StokHareketleri(sahip); });
    FormSinifiKaydet(TIhracat_SatisFaturalariListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracat_SatisFaturalariListesi(sahip); });
    FormSinifiKaydet(TIhracat_IhracKayitliFaturalarListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracat_IhracKayitliFaturalarListesi(sahip); });
    FormSinifiKaydet(TIhracat_YuklenilenKDVListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracat_YuklenilenKDVListesi(sahip); });
    FormSinifiKaydet(TIhracatGumrukCikisBeyannameListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracatGumrukCikisBeyannameListesi(sahip); });
    FormSinifiKaydet(TIhracat_IndirilecekKDVListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIhracat_IndirilecekKDVListesi(sahip); });
}
