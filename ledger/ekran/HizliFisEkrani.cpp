/*
 * Lets the user define quick-voucher templates and turn one into voucher lines. The list screen
 * reads the templates of the current firm and year and opens one kept dialog to add or edit; after
 * a save it lists again and focuses the saved code. The second dialog is used in a fixed order:
 * Hazirla fills the template box, SablonSec shows the fields to type, Onayla computes the lines,
 * and the caller then takes them from Satirlar. Both dialogs close as accepted only through their
 * Onayla, so a refused input keeps them open.
 */
#include "ledger/ekran/HizliFisEkrani.h"

#include "ui_HizliFisTanimi.h"
#include "ui_HizliFisTanimlari.h"
#include "ui_HizliFisUygula.h"

#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kDikkat = u"DİKKAT !"_s;

void mesaj(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

// A year below 1900 counts as no working year. The callers test this before they read templates,
// which belong to a firm and year.
bool firmaYok()
{
    return Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900;
}

// A cell that was never written has no item at all, as in the row bosSatirBirak adds; it reads as
// empty text, just like a cell of blanks.
QString hucre(const QTableWidget *g, int satir, int sutun)
{
    const QTableWidgetItem *i = g->item(satir, sutun);
    return i ? i->text().trimmed() : QString();
}

// Cells holding only blanks count as empty, because hucre trims them.
bool satirBos(const QTableWidget *g, int satir)
{
    for (int c = 0; c < g->columnCount(); ++c)
        if (!hucre(g, satir, c).isEmpty())
            return false;
    return true;
}

// The grid keeps one empty row below the last that holds something, to type the next one into.
void bosSatirBirak(QTableWidget *g)
{
    // Only the last row is looked at: a row emptied in the middle stays in the grid and is skipped
    // on reading. insertRow makes no items, so it does not raise itemChanged and call this again.
    if (g->rowCount() == 0 || !satirBos(g, g->rowCount() - 1))
        g->insertRow(g->rowCount());
}

// The row must exist already, as setItem does not grow the table. The table takes over each new
// item and deletes the one it replaces.
void satirYaz(QTableWidget *g, int satir, const QStringList &degerler)
{
    for (int c = 0; c < degerler.size(); ++c)
        g->setItem(satir, c, new QTableWidgetItem(degerler.at(c)));
}

// The grid is both sender and context of the connection, so the bare pointer held by the lambda
// cannot outlive it.
void gridiHazirla(QTableWidget *g, int uzayan)
{
    g->horizontalHeader()->setSectionResizeMode(uzayan, QHeaderView::Stretch);
    g->verticalHeader()->hide();
    QObject::connect(g, &QTableWidget::itemChanged, g, [g] { bosSatirBirak(g); });
}

// The button box owns the button it returns; the object name gives the button a fixed handle apart
// from its Turkish text.
QPushButton *dugme(QDialogButtonBox *kutu, const QString &metin, QDialogButtonBox::ButtonRole rol, const char *ad)
{
    QPushButton *d = kutu->addButton(metin, rol);
    d->setObjectName(QString::fromLatin1(ad));
    return d;
}

} // namespace

// ---- One template ----

THizliFisTanimi::THizliFisTanimi(QWidget *sahip) : QDialog(sahip), ui(std::make_unique<Ui::THizliFisTanimi>())
{
    ui->setupUi(this);
    edKod = ui->edKod;
    edAdi = ui->edAdi;
    grAlanlar = ui->grAlanlar;
    grSatirlar = ui->grSatirlar;
    btnTamam = dugme(ui->dugmeler, u"Tamam"_s, QDialogButtonBox::AcceptRole, "btnTamam");
    btnIptal = dugme(ui->dugmeler, u"İptal"_s, QDialogButtonBox::RejectRole, "btnIptal");
    connect(btnTamam, &QPushButton::clicked, this, [this] { Onayla(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    gridiHazirla(grAlanlar, asFormul);
    gridiHazirla(grSatirlar, ssHesapKodu);
}

THizliFisTanimi::~THizliFisTanimi() = default;

// Loads a template into the widgets. Signals are blocked while rows are written, so the
// itemChanged handler does not run on half-filled rows; the two calls at the end add the empty
// typing row instead. A template with three fields gives four rows, a new one gives one.
void THizliFisTanimi::goster(const THizliFisSablonu &s)
{
    edKod->setText(s.Kod);
    edAdi->setText(s.Adi);
    // The dialog is reused, so the rows of the template shown before are dropped first.
    for (QTableWidget *g : {grAlanlar, grSatirlar}) {
        const QSignalBlocker kilit(g);
        g->setRowCount(0);
    }
    {
        const QSignalBlocker kilit(grAlanlar);
        grAlanlar->setRowCount(int(s.Alanlar.size()));
        for (int i = 0; i < s.Alanlar.size(); ++i) {
            const THizliFisAlani &a = s.Alanlar.at(i);
            // The values go in by position and must follow the order of TAlanSutunu, which Sablon
            // reads back; a new column means changing both places.
            satirYaz(grAlanlar, i, {a.Ad, a.Aciklama, a.Formul, a.VarsayilanDeger});
        }
    }
    {
        const QSignalBlocker kilit(grSatirlar);
        grSatirlar->setRowCount(int(s.Satirlar.size()));
        for (int i = 0; i < s.Satirlar.size(); ++i) {
            const THizliFisSatiri &y = s.Satirlar.at(i);
            satirYaz(grSatirlar, i, {y.HesapKodu, y.Borc, y.Alacak});
        }
    }
    bosSatirBirak(grAlanlar);
    bosSatirBirak(grSatirlar);
}

// Reads the widgets back into a template, with every text trimmed. A row with at least one filled
// cell is kept, so that a half-typed row reaches the check in Onayla instead of vanishing.
THizliFisSablonu THizliFisTanimi::Sablon() const
{
    THizliFisSablonu s;
    s.Kod = edKod->text().trimmed();
    s.Adi = edAdi->text().trimmed();
    for (int r = 0; r < grAlanlar->rowCount(); ++r)
        if (!satirBos(grAlanlar, r))
            s.Alanlar.append({hucre(grAlanlar, r, asAd), hucre(grAlanlar, r, asAciklama),
                              hucre(grAlanlar, r, asFormul), hucre(grAlanlar, r, asVarsayilan)});
    for (int r = 0; r < grSatirlar->rowCount(); ++r)
        if (!satirBos(grSatirlar, r))
            s.Satirlar.append(
                {hucre(grSatirlar, r, ssHesapKodu), hucre(grSatirlar, r, ssBorc), hucre(grSatirlar, r, ssAlacak)});
    return s;
}

// Opens the dialog for a new or stored template. A missing firm or an unknown code is told to the
// user and ends the call before the dialog appears.
bool THizliFisTanimi::Execute(const QString &Kod)
{
    fYeni = Kod.trimmed().isEmpty();
    fKaydedilenKod.clear();
    setWindowTitle(fYeni ? u"YENİ HIZLI FİŞ TANIMI"_s : u"HIZLI FİŞ TANIMI DÜZELT"_s);
    if (firmaYok()) {
        mesaj(u"Hızlı fiş tanımlamak için önce firma seçiniz."_s);
        return false;
    }
    THizliFisSablonu sablon;
    if (!fYeni) {
        const auto okunan = HizliFisSablonuOku(Kod);
        if (!okunan) {
            mesaj(u"%1 kodlu hızlı fiş şablonu bulunamadı."_s.arg(Kod.trimmed()));
            return false;
        }
        sablon = *okunan;
    }
    goster(sablon);
    // the voucher screen finds a template by its code: an edit keeps it
    edKod->setReadOnly(!fYeni);
    // the dialog is kept between uses: no answer of the last one stands
    setResult(QDialog::Rejected);
    // The saved code is tested as well as the dialog's result, so only a run in which Onayla
    // really saved counts.
    return ModalGoster(this) == QDialog::Accepted && !fKaydedilenKod.isEmpty();
}

// Saves in steps, each of which can refuse: the code must be filled, the template must pass the
// check, a new code must be free, and the save itself must succeed.
bool THizliFisTanimi::Onayla()
{
    const THizliFisSablonu s = Sablon();
    if (s.Kod.isEmpty()) {
        mesaj(u"Şablon kodu boş olamaz."_s);
        edKod->setFocus();
        return false;
    }
    QString hata = HizliFisSablonunuDenetle(s);
    if (!hata.isEmpty()) {
        mesaj(hata);
        return false;
    }
    // Asked only for a new template; an edit finds its own code stored and is meant to replace it.
    if (fYeni && HizliFisSablonuOku(s.Kod)) {
        mesaj(u"%1 kodlu hızlı fiş şablonu zaten tanımlı."_s.arg(s.Kod));
        edKod->setFocus();
        return false;
    }
    if (!HizliFisSablonuKaydet(s, hata)) {
        mesaj(hata);
        return false;
    }
    // Set only after a successful save; Execute and the list screen read it once the dialog has
    // closed.
    fKaydedilenKod = s.Kod;
    accept();
    return true;
}

// ---- The list ----

TMuhasebe_HizliFisTanimlari::TMuhasebe_HizliFisTanimlari(QWidget *sahip)
    : TPelorinForm(sahip), ui(std::make_unique<Ui::TMuhasebe_HizliFisTanimlari>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"Muhasebe_HizliFisTanimlari"_s, u"HIZLI FİŞ TANIMLARI"_s);
    grSablonlar = ui->grSablonlar;
    mdSablonlar = new QStandardItemModel(0, sSutunSayisi, this);
    mdSablonlar->setHorizontalHeaderLabels({u"Şablon Kodu"_s, u"Şablon Adı"_s});
    ListeGridiniHazirla(grSablonlar, mdSablonlar, sAdi);
    connect(grSablonlar, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *is = VelnaForm1->Islemler();
    // The focused code is taken as a string before Liste removes the rows, so the focus can return
    // to it.
    is->Hazirla->OnGerceklestir = [this] { Liste(OdaktakiKod()); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { SablonEkle(); };
    is->Duzenle->OnGerceklestir = [this] { SablonDuzenle(); };
    is->Sil->OnGerceklestir = [this] { SablonSil(); };
    // Opening and a change of firm or year list without a code to return to, since the focused one
    // may not exist there.
    VelnaForm1->OnCreate = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Liste(); };
}

TMuhasebe_HizliFisTanimlari::~TMuhasebe_HizliFisTanimlari() = default;

// The code is read from column sKod of the current row, so it is found also when the name cell has
// the focus.
QString TMuhasebe_HizliFisTanimlari::OdaktakiKod() const
{
    const QModelIndex i = grSablonlar->currentIndex();
    return i.isValid() ? mdSablonlar->item(i.row(), sKod)->text() : QString();
}

// Removes the old rows before anything can fail, so a missing firm or a failed read never leaves
// the templates of another firm on the screen. The focus is set only when a listed code equals the
// wanted one exactly.
void TMuhasebe_HizliFisTanimlari::Liste(const QString &UzerineGidilecekKod)
{
    mdSablonlar->removeRows(0, mdSablonlar->rowCount());
    if (firmaYok())
        return;
    int odak = -1;
    try {
        for (const auto &[kod, adi] : HizliFisSablonlari()) {
            if (kod == UzerineGidilecekKod)
                odak = mdSablonlar->rowCount();
            mdSablonlar->appendRow({new QStandardItem(kod), new QStandardItem(adi)});
        }
    } catch (const TVeritabaniHatasi &e) {
        mesaj(u"Hızlı fiş şablonları okunamadı : %1"_s.arg(e.Mesaj()));
        return;
    }
    if (odak >= 0)
        grSablonlar->setCurrentIndex(mdSablonlar->index(odak, sKod));
}

bool TMuhasebe_HizliFisTanimlari::SablonEkle()
{
    // Made on first use and kept for later ones; the form is its parent and deletes it. The edit
    // below uses the same dialog.
    if (!fDialog)
        fDialog = new THizliFisTanimi(this);
    const bool oldu = fDialog->Execute();
    // The new code was typed in the dialog, so it has to be asked back for the focus.
    if (oldu)
        Liste(fDialog->KaydedilenKod());
    return oldu;
}

bool TMuhasebe_HizliFisTanimlari::SablonDuzenle()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty())
        return false;
    if (!fDialog)
        fDialog = new THizliFisTanimi(this);
    const bool oldu = fDialog->Execute(kod);
    // The code field is read-only during an edit, so the code read before the dialog still names
    // the row.
    if (oldu)
        Liste(kod);
    return oldu;
}

bool TMuhasebe_HizliFisTanimlari::SablonSil()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty())
        return false;
    if (MesajKutusuGoster(u"%1 kodlu hızlı fiş şablonu silinecek. Onaylıyor musunuz ?"_s.arg(kod), kDikkat, mrSoru,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!HizliFisSablonuSil(kod, hata)) {
        mesaj(hata);
        return false;
    }
    // Listed without a code, as the deleted one can no longer be focused.
    Liste();
    return true;
}

// ---- The voucher screen's question ----

THizliFisUygula::THizliFisUygula(QWidget *sahip) : QDialog(sahip), ui(std::make_unique<Ui::THizliFisUygula>())
{
    ui->setupUi(this);
    cbSablon = ui->cbSablon;
    grDegerler = ui->grDegerler;
    btnTamam = dugme(ui->dugmeler, u"Tamam"_s, QDialogButtonBox::AcceptRole, "btnTamam");
    btnIptal = dugme(ui->dugmeler, u"İptal"_s, QDialogButtonBox::RejectRole, "btnIptal");
    connect(btnTamam, &QPushButton::clicked, this, [this] { Onayla(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    grDegerler->horizontalHeader()->setSectionResizeMode(dsAciklama, QHeaderView::Stretch);
    grDegerler->verticalHeader()->hide();
    connect(cbSablon, &QComboBox::currentIndexChanged, this, [this](int sira) { SablonSec(sira); });
}

THizliFisUygula::~THizliFisUygula() = default;

// Fills the template box and shows the first template. Signals of the box are blocked, because the
// first addItem into an empty box already changes its current index; SablonSec is called once by
// hand instead.
bool THizliFisUygula::Hazirla()
{
    fSatirlar.clear();
    const QSignalBlocker kilit(cbSablon);
    cbSablon->clear();
    if (!firmaYok())
        for (const auto &[kod, adi] : HizliFisSablonlari())
            cbSablon->addItem(adi.isEmpty() ? kod : u"%1 - %2"_s.arg(kod, adi), kod);
    if (cbSablon->count() == 0) {
        mesaj(u"Bu firma ve yıl için tanımlı hızlı fiş şablonu yok. Şablonları \"Hızlı Fiş Tanımları\" ekranında "
              "tanımlayabilirsiniz."_s);
        return false;
    }
    cbSablon->setCurrentIndex(0);
    SablonSec(0);
    return true;
}

void THizliFisUygula::SablonSec(int sira)
{
    // An index below 0 means that nothing is chosen and leaves fSablon empty, which Onayla
    // refuses.
    fSablon = sira >= 0 ? HizliFisSablonuOku(cbSablon->itemData(sira).toString()) : std::nullopt;
    grDegerler->setRowCount(0);
    if (!fSablon)
        return;
    // only the typed fields are asked; a computed one follows from them
    for (const THizliFisAlani &a : std::as_const(fSablon->Alanlar)) {
        if (!a.Formul.trimmed().isEmpty())
            continue;
        const int r = grDegerler->rowCount();
        grDegerler->insertRow(r);
        // In the order dsAd, dsAciklama, dsVarsayilan, since the loop uses the place in the list
        // as the column. These cells are made read-only; only dsDeger can be typed into.
        const QStringList metinler{a.Ad, a.Aciklama, a.VarsayilanDeger};
        for (int c = 0; c < metinler.size(); ++c) {
            auto *i = new QTableWidgetItem(metinler.at(c));
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            grDegerler->setItem(r, c, i);
        }
        grDegerler->setItem(r, dsDeger, new QTableWidgetItem);
    }
}

// Turns the typed values into voucher lines. The lines are cleared first, so a refused attempt
// does not leave those of an earlier one for the caller.
bool THizliFisUygula::Onayla()
{
    fSatirlar.clear();
    if (!fSablon) {
        mesaj(u"Bir hızlı fiş şablonu seçiniz."_s);
        return false;
    }
    QHash<QString, Currency> girilenler;
    for (int r = 0; r < grDegerler->rowCount(); ++r) {
        const QString ad = hucre(grDegerler, r, dsAd);
        const QString metin = hucre(grDegerler, r, dsDeger);
        // An empty cell is left out of the map, so the computation can tell it from a typed 0,
        // which goes in as zero.
        if (metin.isEmpty())
            continue;
        Currency deger;
        if (!ParaMetniOku(metin, deger)) {
            mesaj(u"%1 alanının değeri okunamadı : %2"_s.arg(ad, metin));
            grDegerler->setCurrentCell(r, dsDeger);
            return false;
        }
        girilenler.insert(ad, deger);
    }
    QString hata;
    if (!HizliFisSatirlariniHesapla(*fSablon, girilenler, fSatirlar, hata)) {
        mesaj(hata);
        return false;
    }
    // A computation without a fault can still give no lines; the dialog then stays open for other
    // values.
    if (fSatirlar.isEmpty()) {
        mesaj(u"Şablonun bütün satırlarının tutarı sıfır; fişe satır eklenmedi."_s);
        return false;
    }
    accept();
    return true;
}

void HizliFisEkranlariniKaydet()
{
    // Only the list screen is registered; neither of the two dialogs is opened by name through
    // here.
    FormSinifiKaydet(TMuhasebe_HizliFisTanimlari::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HizliFisTanimlari(sahip); });
}
