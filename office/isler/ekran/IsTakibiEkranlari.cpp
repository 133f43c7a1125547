/*
 * Shows a firm's recurring jobs in three screens: the list of job definitions, the entry grid
 * where states and notes are set for one control month, and the matrix of firms against jobs. Each
 * screen asks the engine for its records, keeps them in a member list and uses positions in that
 * list to get from a clicked or edited cell back to its record. Definitions are changed in a modal
 * form, after which the list is reloaded. The entry grid has no separate save step: each changed
 * state or note is written at once through Degistir. A double click in the matrix opens the entry
 * grid for that firm and the selected month.
 */
#include "office/isler/ekran/IsTakibiEkranlari.h"
#include "office/isler/ekran/EkranYardimcilari.h"

#include "common/Cevirmeler_Harf.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ui_IsTakibi_Tanimlar.h"
#include "ui_IsTakibi_Giris.h"
#include "ui_IsTakibi_Listesi.h"
#include "ui_IsTakibi_Tanimlar_Detay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Builds a new engine on each call, so every operation runs on the working context in force at
// that moment and no form holds on to an old one.
TIsTakibi motor()
{
    return TIsTakibi(GecerliCalismaBaglami());
}

// The wheel does not turn the month under a scrolling mouse.
class TTekerlekSiz : public QObject
{
public:
    using QObject::QObject;
    // Returning true swallows the wheel event before the watched widget sees it; all other events
    // pass through.
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::Wheel; }
};

void durumlariDoldur(QComboBox *c)
{
    // The state code is both the position and the item data, which lets callers select a state by
    // index.
    for (int d = 0; d <= 3; ++d)
        c->addItem(IsDurumuAdi(d), d);
}

} // namespace

// Each month's data is its number, one above its index: in March, month() is 3, so index 2, "MART"
// with data 3, is selected. Both callers connect currentIndexChanged only after this call, so the
// preselection triggers no load.
void KontrolDonemiKur(QComboBox *c)
{
    static const char *const aylar[] = {"OCAK",   "ŞUBAT",  "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                        "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
    for (int a = 0; a < 12; ++a)
        c->addItem(QString::fromUtf8(aylar[a]), a + 1);
    c->setMaxVisibleItems(12);
    c->setCurrentIndex(QDate::currentDate().month() - 1);
    // The combo box owns the filter, which is therefore deleted along with it.
    c->installEventFilter(new TTekerlekSiz(c));
}

// ---- Definitions ----

TIsTakibi_Tanimlar::TIsTakibi_Tanimlar(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TIsTakibi_Tanimlar)
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"İŞ TAKİBİ TANIMLARI"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    grdTanimlar = ui->grdTanimlar;
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    connect(grdTanimlar, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    VelnaForm1->OnShow = [this] { Hazirla(); };
    Hazirla();
}

TIsTakibi_Tanimlar::~TIsTakibi_Tanimlar()
{
    delete ui;
}

// Row i of the table shows fTanimlar[i]; Duzenle and Sil depend on that match. If loading fails
// the list is emptied too, so no stale row can be edited or deleted.
void TIsTakibi_Tanimlar::Hazirla()
{
    try {
        fTanimlar = motor().Tanimlar();
    } catch (const std::exception &e) {
        fTanimlar.clear();
        IslerHatasiniGoster(e);
    }
    grdTanimlar->setRowCount(int(fTanimlar.size()));
    for (int i = 0; i < fTanimlar.size(); ++i) {
        grdTanimlar->setItem(i, 0, new QTableWidgetItem(QString::number(fTanimlar[i].ID)));
        grdTanimlar->setItem(i, 1, new QTableWidgetItem(IsTakibiKonuAdi(fTanimlar[i].KonuID)));
        grdTanimlar->setItem(i, 2, new QTableWidgetItem(fTanimlar[i].Aciklama));
    }
}

void TIsTakibi_Tanimlar::duzenle(TIsTanimi t)
{
    TIsTakibi_Tanimlar_Detay f(this);
    f.Yukle(t);
    // The same dialog object is shown again after a refusal or an exception, so what the user
    // typed is still there. An empty text from TanimKaydet means the definition was stored and
    // ends the loop; cancelling leaves without a reload.
    for (;;) {
        if (ModalGoster(&f) != QDialog::Accepted)
            return;
        TIsTanimi yeni = f.Al();
        try {
            const QString eksik = motor().TanimKaydet(yeni);
            if (eksik.isEmpty())
                break;
            MesajKutusuGoster(eksik, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        } catch (const std::exception &e) {
            IslerHatasiniGoster(e);
        }
    }
    Hazirla();
}

void TIsTakibi_Tanimlar::Ekle()
{
    duzenle(TIsTanimi());
}

// With no current row, currentRow() is -1 and nothing opens.
void TIsTakibi_Tanimlar::Duzenle()
{
    const int i = grdTanimlar->currentRow();
    if (i >= 0 && i < fTanimlar.size())
        duzenle(fTanimlar[i]);
}

void TIsTakibi_Tanimlar::Sil()
{
    const int i = grdTanimlar->currentRow();
    if (i < 0 || i >= fTanimlar.size())
        return;
    // Any answer other than dgEvet leaves the record alone.
    if (MesajKutusuGoster(u"Seçilen kayıt silinecektir, onaylıyor musunuz ?"_s, u"SİL"_s, mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        motor().TanimSil(fTanimlar[i].ID);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    // Runs after a failed delete as well, so the table again shows what is stored.
    Hazirla();
}

TIsTakibi_Tanimlar_Detay::TIsTakibi_Tanimlar_Detay(QWidget *parent)
    : QDialog(parent), ui(new Ui::TIsTakibi_Tanimlar_Detay)
{
    ui->setupUi(this);
    cmbKonu = ui->cmbKonu;
    edAciklama = ui->edAciklama;
    chkOzet = ui->chkOzet;
    for (const auto &[kod, ad] : IsTakibiKonulari())
        cmbKonu->addItem(ad, kod);
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TIsTakibi_Tanimlar_Detay::~TIsTakibi_Tanimlar_Detay()
{
    delete ui;
}

void TIsTakibi_Tanimlar_Detay::Yukle(const TIsTanimi &t)
{
    fTanim = t;
    // findData gives -1 for a subject that is not in the combo box; max turns that into 0, so the
    // first subject is selected instead of none.
    cmbKonu->setCurrentIndex(std::max(0, cmbKonu->findData(t.KonuID)));
    edAciklama->setText(t.Aciklama);
    chkOzet->setChecked(t.OzetRapor);
    cmbKonu->setFocus();
}

TIsTanimi TIsTakibi_Tanimlar_Detay::Al() const
{
    // Starting from the loaded definition keeps the fields this form does not edit, such as the
    // ID; a new definition keeps its default ID.
    TIsTanimi t = fTanim;
    t.KonuID = cmbKonu->currentData().toInt();
    // first letters capitalised
    QStringList kelimeler;
    // Skipping empty parts also trims the ends and collapses repeated spaces: "  kdv  beyanı"
    // becomes "Kdv Beyanı". Only the first letter is changed, the rest of each word stays as
    // typed.
    for (const QString &k : edAciklama->text().split(u' ', Qt::SkipEmptyParts))
        kelimeler << TurkceBuyukHarfeCevir(k.left(1)) + k.mid(1);
    t.Aciklama = kelimeler.join(u' ');
    t.OzetRapor = chkOzet->isChecked();
    return t;
}

// ---- Entry grid ----

TIsTakibi_Giris::TIsTakibi_Giris(QWidget *parent) : QDialog(parent), ui(new Ui::TIsTakibi_Giris)
{
    ui->setupUi(this);
    lblFirma = ui->lblFirma;
    cmbDonem = ui->cmbDonem;
    grdIsler = ui->grdIsler;
    KontrolDonemiKur(cmbDonem);
    grdIsler->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(ui->btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmbDonem, &QComboBox::currentIndexChanged, this, [this] { Doldur(); });
}

TIsTakibi_Giris::~TIsTakibi_Giris()
{
    delete ui;
}

void TIsTakibi_Giris::Hazirla(const QString &firmaKodu, int yil, int konuID, const QString &subeKodu, int donem)
{
    // an empty firm or branch: the current one's
    fFirmaKodu = firmaKodu.trimmed().isEmpty() ? Firma.GercekKod : firmaKodu.trimmed();
    fSubeKodu = subeKodu.trimmed();
    // The head office is handed to the engine as an empty branch code, so "Merkez" and an empty
    // code select the same rows.
    if (TurkceBuyukHarfeCevir(fSubeKodu) == u"MERKEZ"_s)
        fSubeKodu.clear();
    fYil = yil;
    fKonuID = konuID;
    QString ad;
    // The name is known here only for the current firm; for another firm the label shows the code
    // alone.
    if (fFirmaKodu == Firma.GercekKod)
        ad = Firma.ListeAdi;
    lblFirma->setText(u"["_s + fFirmaKodu + u"]  "_s + TurkceBuyukHarfeCevir(ad));
    // A month outside 1 to 12 leaves the combo box as it was. The signal is blocked because the
    // change would otherwise run Doldur once here and again at the end.
    if (donem >= 1 && donem <= 12) {
        const QSignalBlocker k(cmbDonem);
        cmbDonem->setCurrentIndex(donem - 1);
    }
    Doldur();
}

void TIsTakibi_Giris::Doldur()
{
    // Held for the whole fill, since setting up items and combo boxes can emit the same change
    // signals as the user's edits.
    fDolduruluyor = true;
    grdIsler->clear();
    try {
        fSatirlar = motor().Giris(fFirmaKodu, fYil, fKonuID, fSubeKodu, cmbDonem->currentData().toInt());
    } catch (const std::exception &e) {
        fSatirlar.clear();
        IslerHatasiniGoster(e);
    }
    QMap<int, QTreeWidgetItem *> gruplar;
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TIsTakibiSatiri &s = fSatirlar[i];
        // The reference points into the map, so assigning to it below also records the new group.
        // Groups appear in order of first use: subjects 2, 1, 2 give group 2 with two jobs, then
        // group 1 with one.
        QTreeWidgetItem *&grup = gruplar[s.KonuID];
        if (!grup) {
            grup = new QTreeWidgetItem(grdIsler, {IsTakibiKonuAdi(s.KonuID)});
            grup->setFlags(Qt::ItemIsEnabled);
            grup->setFirstColumnSpanned(true);
        }
        auto *o = new QTreeWidgetItem(grup, {s.Is, QString(), s.Aciklama, s.SonKayitEden});
        // The index into fSatirlar is stored only on job rows; group rows lack it, and that is how
        // the handlers tell them apart.
        o->setData(0, Qt::UserRole, i);
        o->setFlags(o->flags() | Qt::ItemIsEditable);
        auto *durum = new QComboBox(grdIsler);
        durumlariDoldur(durum);
        // A stored state outside 0 to 3 is shown as the nearest one, for example 7 as 3. This is
        // set before the signal is connected, so showing it writes nothing.
        durum->setCurrentIndex(std::clamp(s.Durum, 0, 3));
        durum->installEventFilter(new TTekerlekSiz(durum));
        grdIsler->setItemWidget(o, 1, durum);
        // Captures the index rather than a reference, because fSatirlar is replaced on every
        // reload. The stored note is passed along so that a new state does not drop it.
        connect(durum, &QComboBox::currentIndexChanged, this, [this, i, durum] {
            if (!fDolduruluyor)
                Degistir(i, durum->currentData().toInt(), fSatirlar[i].Aciklama);
        });
    }
    connect(grdIsler, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *o, int sutun) {
        if (fDolduruluyor || sutun != 2 || !o->data(0, Qt::UserRole).isValid())
            return;
        const int i = o->data(0, Qt::UserRole).toInt();
        Degistir(i, fSatirlar[i].Durum, o->text(2));
    }, Qt::UniqueConnection);
    grdIsler->expandAll();
    fDolduruluyor = false;
}

// Common path for both kinds of edit: the caller passes the changed value together with the stored
// other one, and the whole row is written.
void TIsTakibi_Giris::Degistir(int satir, int durum, const QString &aciklama)
{
    if (satir < 0 || satir >= fSatirlar.size())
        return;
    TIsTakibiSatiri &s = fSatirlar[satir];
    s.Durum = durum;
    s.Aciklama = aciklama;
    try {
        motor().Yaz(s, fFirmaKodu, fYil, cmbDonem->currentData().toInt(), fSubeKodu, AktifKullanici.AdiSoyadi);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return;
    }
    // the note goes with any state but "Problem"
    fDolduruluyor = true;
    // Puts the row's note, as it stands after the write, back into its cell. The flag is up
    // meanwhile, as setText emits itemChanged and would otherwise start another write.
    for (QTreeWidgetItemIterator it(grdIsler); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).isValid() && (*it)->data(0, Qt::UserRole).toInt() == satir)
            (*it)->setText(2, s.Aciklama);
    fDolduruluyor = false;
}

void TIsTakibi_Giris::Ac(const QString &FirmaKodu, int Yil, int KonuID, const QString &SubeKodu, int Donem)
{
    // one grid a run: it keeps its last control month between openings
    static QPointer<TIsTakibi_Giris> form;
    // The main window is the parent and may delete the form; QPointer then becomes null and the
    // next call builds a new one.
    if (!form)
        form = new TIsTakibi_Giris(UygulamaAnaFormu());
    form->Hazirla(FirmaKodu, Yil, KonuID, SubeKodu, Donem);
    ModalGoster(form.data());
}

// ---- Matrix ----

TIsTakibi_Listesi::TIsTakibi_Listesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TIsTakibi_Listesi)
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"İŞ TAKİBİ LİSTESİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    cmbKonu = ui->cmbKonu;
    cmbDonem = ui->cmbDonem;
    chkOzet = ui->chkOzet;
    chkAciklama = ui->chkAciklama;
    grdMatris = ui->grdMatris;
    // The blank first entry sends -1 as the subject, the same value the double click below passes
    // to the entry grid.
    cmbKonu->addItem(QString(), -1);
    for (const auto &[kod, ad] : IsTakibiKonulari())
        cmbKonu->addItem(ad, kod);
    KontrolDonemiKur(cmbDonem);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    connect(cmbDonem, &QComboBox::currentIndexChanged, this, [this] { Hazirla(); });
    connect(grdMatris, &QTableWidget::cellDoubleClicked, this, [this](int satir) {
        if (satir >= 0 && satir < fMatris.Satirlar.size())
            TIsTakibi_Giris::Ac(fMatris.Satirlar[satir].FirmaKodu, Firma.Yil, -1, QString(),
                                cmbDonem->currentData().toInt());
    });
}

TIsTakibi_Listesi::~TIsTakibi_Listesi()
{
    delete ui;
}

void TIsTakibi_Listesi::Hazirla()
{
    try {
        fMatris = motor().Matris(Firma.Yil, cmbDonem->currentData().toInt(), cmbKonu->currentData().toInt(),
                                 chkOzet->isChecked());
    } catch (const std::exception &e) {
        fMatris = TIsTakibiMatrisi();
        IslerHatasiniGoster(e);
    }
    QStringList basliklar{u"No"_s, u"FİRMA KODU"_s, u"FİRMA ADI"_s};
    // Runs parallel to the table columns from column 3 on, with two entries per job. Jobs 4 and 9
    // give (4, state), (4, note), (9, state), (9, note) in columns 3 to 6, and seven headers in
    // all.
    QList<std::pair<qint32, bool>> sutunlar; // job, note column
    for (const auto &b : fMatris.Bantlar)
        for (const TIsTanimi &t : b.Isler) {
            basliklar << b.Baslik + u"\n"_s + t.Aciklama << QString();
            sutunlar.append({t.ID, false});
            sutunlar.append({t.ID, true});
        }
    // clear() removes the header labels too, so they are set again after it.
    grdMatris->clear();
    grdMatris->setColumnCount(int(basliklar.size()));
    grdMatris->setHorizontalHeaderLabels(basliklar);
    grdMatris->setRowCount(int(fMatris.Satirlar.size()));
    for (int r = 0; r < fMatris.Satirlar.size(); ++r) {
        const auto &s = fMatris.Satirlar[r];
        grdMatris->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        grdMatris->setItem(r, 1, new QTableWidgetItem(s.FirmaKodu));
        grdMatris->setItem(r, 2, new QTableWidgetItem(s.FirmaAdi));
        for (int c = 0; c < sutunlar.size(); ++c) {
            // The trailing underscore is needed because "not" is an operator word in C++.
            const auto [id, not_] = sutunlar[c];
            auto *o = new QTableWidgetItem(not_ ? s.Aciklamalar.value(id) : IsDurumuAdi(s.Durumlar.value(id)));
            if (!not_) {
                // The cell shows the state's name while its code stays readable as data. The
                // tooltip carries the note, so it can be read even with the note columns hidden.
                o->setData(Qt::UserRole, s.Durumlar.value(id));
                o->setToolTip(s.Aciklamalar.value(id));
            }
            grdMatris->setItem(r, 3 + c, o);
        }
    }
    // Set both ways on each load, because a column keeps its hidden state from the previous fill.
    for (int c = 0; c < sutunlar.size(); ++c)
        grdMatris->setColumnHidden(3 + c, sutunlar[c].second && !chkAciklama->isChecked());
    grdMatris->resizeColumnsToContents();
}

// Registers a factory for the two work screens under their class meta-objects. The entry grid and
// the definition form are left out, as they are opened directly by Ac and duzenle.
void IsTakibiEkranlariniKaydet()
{
    FormSinifiKaydet(TIsTakibi_Tanimlar::staticMetaObject, [](QWidget *s) { return new TIsTakibi_Tanimlar(s); });
    FormSinifiKaydet(TIsTakibi_Listesi::staticMetaObject, [](QWidget *s) { return new TIsTakibi_Listesi(s); });
}
