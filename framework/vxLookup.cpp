/*
 * Implements an editable combo box that stores a record's key and shows that record's text, with a
 * variant that fills its list on demand and copies one column to a description target. The
 * properties object holds the source and its find filter; the editor holds the stored key, the
 * typed text and the popup list. Typed text narrows the filter through DoChange, while picking a
 * row or leaving the editor ends in setEditValue, which stores the key, rewrites the text and then
 * notifies. Record numbers are rows of the source and popup rows are rows of the filter, so they
 * must be mapped before one is used as the other.
 */
#include "framework/vxLookup.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/DegerYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// Field names of the lists are compared as the older data sets compare them: ASCII letters without case, every
// other character as it is.
bool asciiEsit(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        // Case is folded only when both characters are ASCII, so "Kod" equals "KOD", but "İ" does
        // not equal "i".
        if (x.unicode() < 128 && y.unicode() < 128) {
            x = x.toLower();
            y = y.toLower();
        }
        if (x != y)
            return false;
    }
    return true;
}

// Null is kept apart from an empty text, although both may read as "". Values of different types
// count as equal when DegerdenMetin gives the same text for them.
bool ayniDeger(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && DegerdenMetin(a) == DegerdenMetin(b);
}

} // namespace

// ---- TvxBulFiltresi ----

TvxBulFiltresi::TvxBulFiltresi(QObject *parent) : QSortFilterProxyModel(parent)
{
}

void TvxBulFiltresi::BulMetniAta(const QString &bulMetni)
{
    // The same text again would make the proxy test each row once more for nothing.
    if (bulMetni == fBulMetni)
        return;
    fBulMetni = bulMetni;
    invalidateRowsFilter();
}

void TvxBulFiltresi::AranacakSutunlarAta(const QList<int> &kaynakSutunlari)
{
    fAranacak = kaynakSutunlari;
    invalidateRowsFilter();
}

void TvxBulFiltresi::GorunenSutunlarAta(const QList<int> &kaynakSutunlari, const QStringList &basliklar)
{
    fGorunen.clear();
    fBasliklar.clear();
    // Kept in source order: the proxy shows the accepted columns in that order.
    QList<QPair<int, QString>> sirali;
    // Fields that were not found arrive as -1 and are dropped with their captions. Columns {3, -1,
    // 1} with captions {A, B, C} become columns {1, 3} with captions {C, A}.
    for (int i = 0; i < kaynakSutunlari.size(); ++i)
        if (kaynakSutunlari.at(i) >= 0)
            sirali << qMakePair(kaynakSutunlari.at(i), basliklar.value(i));
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &s : sirali) {
        // A column listed twice is shown once; the stable sort keeps equal columns in their given
        // order, so the first caption wins.
        if (fGorunen.contains(s.first))
            continue;
        fGorunen << s.first;
        fBasliklar << s.second;
    }
    invalidate();
}

QVariant TvxBulFiltresi::headerData(int section, Qt::Orientation orientation, int role) const
{
    // fGorunen is sorted by source column, so proxy section n is the source column fGorunen[n]. An
    // empty caption falls through to the source's own header.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < fGorunen.size() &&
        !fBasliklar.at(section).isEmpty())
        return fBasliklar.at(section);
    if (orientation == Qt::Horizontal && !fGorunen.isEmpty() && sourceModel())
        return section >= 0 && section < fGorunen.size()
                   ? sourceModel()->headerData(fGorunen.at(section), orientation, role)
                   : QVariant();
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool TvxBulFiltresi::filterAcceptsRow(int kaynakSatiri, const QModelIndex &ust) const
{
    if (fBulMetni.isEmpty() || !sourceModel())
        return true;
    // The searched columns win, then the shown ones, then all columns of the source. A hidden
    // column is therefore searched when AranacakSutunlarAta names it or when no columns are set at
    // all.
    QList<int> sutunlar = !fAranacak.isEmpty() ? fAranacak : fGorunen;
    if (sutunlar.isEmpty())
        for (int c = 0; c < sourceModel()->columnCount(ust); ++c)
            sutunlar << c;
    // The cells are collected and judged together, so the match is decided for the whole row and
    // not cell by cell.
    QStringList hucreler;
    for (int c : std::as_const(sutunlar))
        hucreler << DegerdenMetin(sourceModel()->index(kaynakSatiri, c, ust).data(Qt::DisplayRole));
    return BulFiltresiUyar(fBulMetni, true, hucreler);
}

bool TvxBulFiltresi::filterAcceptsColumn(int kaynakSutunu, const QModelIndex &) const
{
    // An empty list means no restriction. Code that wants no column shown must therefore pass a
    // column number that does not exist.
    return fGorunen.isEmpty() || fGorunen.contains(kaynakSutunu);
}

// ---- TcxLookupComboBoxProperties ----

TcxLookupComboBoxProperties::TcxLookupComboBoxProperties(QObject *parent)
    : QObject(parent), fFiltre(new TvxBulFiltresi(this))
{
    // Buttons starts with the drop-down entry at index 0, so a button appended later gets index 1
    // or higher. Those indexes are what DoButtonClick and OnButtonClick receive.
    TcxEditButton asagi;
    asagi.Kind = bkDown;
    Buttons << asagi;
}

TcxLookupComboBoxProperties::~TcxLookupComboBoxProperties() = default;

// Wraps the table in a model that this object creates and deletes; the table itself stays with the
// caller. Setting the same table again rebuilds the model but does not call ListeKaynagiDegisti.
void TcxLookupComboBoxProperties::ListSourceAta(TBellekTablosu *tablo)
{
    TBellekTablosu *eski = fTablo;
    if (fTabloModeli) {
        // The filter lets go of the model before it is deleted, so the proxy holds no mapping into
        // a dead source.
        fFiltre->setSourceModel(nullptr);
        delete fTabloModeli;
        fTabloModeli = nullptr;
    }
    fTablo = tablo;
    if (tablo)
        fTabloModeli = new TBellekTablosuModeli(tablo, this);
    modelBagla(fTabloModeli);
    // Called last, so an override already finds the new table and its model bound.
    if (eski != tablo)
        ListeKaynagiDegisti(eski, tablo);
}

void TcxLookupComboBoxProperties::ListSourceAta(QAbstractItemModel *model)
{
    // Passing a null table first frees the table's model and tells ListeKaynagiDegisti that the
    // table is gone. The cast picks the table overload, since a bare nullptr would fit both.
    if (fTablo || fTabloModeli)
        ListSourceAta(static_cast<TBellekTablosu *>(nullptr));
    modelBagla(model);
}

void TcxLookupComboBoxProperties::modelBagla(QAbstractItemModel *model)
{
    // Drops the connections to the old model; otherwise a model that lives on elsewhere would keep
    // announcing changes of a list no longer shown.
    if (fModel)
        disconnect(fModel, nullptr, this, nullptr);
    fModel = model;
    // The filter connects to the model before the signals below do, so it has already followed a
    // change when ListeDegisti goes out.
    fFiltre->setSourceModel(model);
    if (model) {
        auto bildir = [this] { Q_EMIT ListeDegisti(); };
        connect(model, &QAbstractItemModel::modelReset, this, bildir);
        connect(model, &QAbstractItemModel::rowsInserted, this, bildir);
        connect(model, &QAbstractItemModel::rowsRemoved, this, bildir);
        connect(model, &QAbstractItemModel::dataChanged, this, bildir);
        connect(model, &QAbstractItemModel::layoutChanged, this, bildir);
        // The shown columns are kept as numbers found by name, so a changed header or a reset
        // model means they have to be looked up again.
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { FiltreSutunlariniKur(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { FiltreSutunlariniKur(); });
    }
    FiltreSutunlariniKur();
    Q_EMIT ListeDegisti();
}

void TcxLookupComboBoxProperties::setListColumns(const QList<TcxLookupSutunu> &sutunlar)
{
    fSutunlar = sutunlar;
    FiltreSutunlariniKur();
    Q_EMIT ListeDegisti();
}

QString TcxLookupComboBoxProperties::ListFieldNames() const
{
    QStringList adlar;
    for (const TcxLookupSutunu &s : fSutunlar)
        adlar << s.FieldName;
    return adlar.join(u';');
}

void TcxLookupComboBoxProperties::setListFieldNames(const QString &adlar)
{
    QList<TcxLookupSutunu> sutunlar;
    // Captions stay empty here, so the headers come from the source.
    for (const QString &ad : MetniAyir(adlar, QStringLiteral(";"), true))
        sutunlar << TcxLookupSutunu{ad, QString()};
    setListColumns(sutunlar);
}

void TcxLookupComboBoxProperties::FiltreSutunlariniKur()
{
    QList<int> sutunlar;
    QStringList basliklar;
    // No list columns leaves both lists empty, which the filter takes as "show everything".
    // Missing fields give -1 and are dropped there, so without the INT_MAX below a list of missing
    // fields would end up empty too and show everything.
    if (!fSutunlar.isEmpty()) {
        for (const TcxLookupSutunu &s : std::as_const(fSutunlar)) {
            sutunlar << KaynakSutunuBul(s.FieldName);
            basliklar << s.Caption;
        }
        // A list whose columns are all missing shows none rather than every field.
        if (std::all_of(sutunlar.begin(), sutunlar.end(), [](int c) { return c < 0; }))
            sutunlar = {INT_MAX};
    }
    fFiltre->GorunenSutunlarAta(sutunlar, basliklar);
}

// Counts the source's rows whatever the filter hides, so a loop up to this number visits hidden
// records as well.
int TcxLookupComboBoxProperties::KayitSayisi() const
{
    return fModel ? fModel->rowCount() : 0;
}

int TcxLookupComboBoxProperties::ListeSutunSayisi() const
{
    if (!fSutunlar.isEmpty())
        return int(fSutunlar.size());
    return fModel ? fModel->columnCount() : 0;
}

QString TcxLookupComboBoxProperties::ListeSutunAlani(int listeSutunu) const
{
    if (!fSutunlar.isEmpty())
        return listeSutunu >= 0 && listeSutunu < fSutunlar.size() ? fSutunlar.at(listeSutunu).FieldName : QString();
    if (fTablo)
        return listeSutunu >= 0 && listeSutunu < fTablo->FieldCount() ? fTablo->Alan(listeSutunu).Ad : QString();
    return fModel ? fModel->headerData(listeSutunu, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

// Turns a position in the list columns into a source column. With list fields "AD;KOD" over a
// table whose fields are KOD and AD, list column 0 gives source column 1. The result is -1 for a
// position out of range and for a field the source does not have.
int TcxLookupComboBoxProperties::ListeSutunuKaynakSutunu(int listeSutunu) const
{
    if (listeSutunu < 0 || listeSutunu >= ListeSutunSayisi())
        return -1;
    return fSutunlar.isEmpty() ? listeSutunu : KaynakSutunuBul(fSutunlar.at(listeSutunu).FieldName);
}

int TcxLookupComboBoxProperties::ListeSutunuBul(const QString &alanAdi) const
{
    for (int i = 0; i < ListeSutunSayisi(); ++i)
        if (asciiEsit(ListeSutunAlani(i), alanAdi))
            return i;
    return -1;
}

int TcxLookupComboBoxProperties::KaynakSutunuBul(const QString &alanAdi) const
{
    // A table is searched by its field names, a plain model by its header texts. A plain model
    // whose headers are translated must therefore be addressed by the translated names.
    if (fTablo) {
        for (int i = 0; i < fTablo->FieldCount(); ++i)
            if (asciiEsit(fTablo->Alan(i).Ad, alanAdi))
                return i;
        return -1;
    }
    if (!fModel)
        return -1;
    for (int i = 0; i < fModel->columnCount(); ++i)
        if (asciiEsit(fModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), alanAdi))
            return i;
    return -1;
}

QVariant TcxLookupComboBoxProperties::KaynakDegeri(int kayit, int kaynakSutunu) const
{
    // Negative numbers give null, so the -1 of the search methods can be passed straight in
    // without a check.
    if (!fModel || kayit < 0 || kaynakSutunu < 0)
        return QVariant();
    return fModel->index(kayit, kaynakSutunu).data(Qt::EditRole);
}

QVariant TcxLookupComboBoxProperties::ListeDegeri(int kayit, int listeSutunu) const
{
    return KaynakDegeri(kayit, ListeSutunuKaynakSutunu(listeSutunu));
}

int TcxLookupComboBoxProperties::ListeAlaniSutunu() const
{
    const int n = ListeSutunSayisi();
    // An index out of range is pulled to the nearest column: 5 with three columns gives 2. Zero
    // columns are handled apart because std::clamp needs an upper bound not below the lower one.
    return n == 0 ? -1 : std::clamp(ListFieldIndex, 0, n - 1);
}

// Compares keys as text, so a number and its written form can meet. KeyFieldNames is looked up as
// one field name. An empty key finds nothing, even if a record has an empty key. The search walks
// the source from the start, so its cost grows with the list.
int TcxLookupComboBoxProperties::AnahtarKaydiBul(const QVariant &anahtar) const
{
    const QString metin = DegerdenMetin(anahtar);
    const int sutun = KaynakSutunuBul(KeyFieldNames);
    if (metin.isEmpty() || sutun < 0)
        return -1;
    for (int k = 0; k < KayitSayisi(); ++k)
        if (DegerdenMetin(KaynakDegeri(k, sutun)) == metin)
            return k;
    return -1;
}

QVariant TcxLookupComboBoxProperties::KayitAnahtari(int kayit) const
{
    return KaynakDegeri(kayit, KaynakSutunuBul(KeyFieldNames));
}

QString TcxLookupComboBoxProperties::KayitMetni(int kayit) const
{
    return DegerdenMetin(ListeDegeri(kayit, ListeAlaniSutunu()));
}

QString TcxLookupComboBoxProperties::AnahtarMetni(const QVariant &anahtar) const
{
    const int k = AnahtarKaydiBul(anahtar);
    // A key without a record is shown as its own text, so a value that is not in the list, or
    // whose list is not filled yet, stays visible.
    return k >= 0 ? KayitMetni(k) : DegerdenMetin(anahtar);
}

// Looks for a list column whose whole text equals the typed one under Turkish capitals, in hidden
// records too. Failing that, 0 only says that the filter lets something through; record 0 itself
// may be hidden, which AramaMetniniUygula checks before using it.
int TcxLookupComboBoxProperties::MetinleKayitBul(const QString &metin) const
{
    const QString aranan = TurkceUpperCase(metin);
    for (int k = 0; k < KayitSayisi(); ++k)
        for (int c = 0; c < ListeSutunSayisi(); ++c)
            if (TurkceUpperCase(DegerdenMetin(ListeDegeri(k, c))) == aranan)
                return k;
    return fFiltre->rowCount() > 0 ? 0 : -1;
}

QModelIndex TcxLookupComboBoxProperties::FiltreSatiri(int kayit) const
{
    if (!fModel || kayit < 0 || kayit >= KayitSayisi())
        return QModelIndex();
    // Mapped through a column the drop-down shows: hidden ones map to nothing.
    for (int c = 0; c < fModel->columnCount(); ++c) {
        // A record hidden by the filter maps to nothing in each column, so the loop ends with an
        // invalid index. Callers use that to tell whether a record is visible.
        const QModelIndex i = fFiltre->mapFromSource(fModel->index(kayit, c));
        if (i.isValid())
            return fFiltre->index(i.row(), 0);
    }
    return QModelIndex();
}

int TcxLookupComboBoxProperties::IlkFiltreKaydi() const
{
    return fFiltre->rowCount() > 0 ? fFiltre->mapToSource(fFiltre->index(0, 0)).row() : -1;
}

void TcxLookupComboBoxProperties::BulFiltresiniTemizle()
{
    // Text and searched columns go together; columns left over from an earlier search would
    // silently limit the next one.
    fFiltre->BulMetniAta(QString());
    fFiltre->AranacakSutunlarAta({});
}

int TcxLookupComboBoxProperties::ListeGenisligi(const QTableView *liste) const
{
    if (!liste || !liste->model())
        return 0;
    // Measuring fits the columns to their contents, which changes the view, hence the cast. With a
    // 1 pixel frame and columns of 80 and 120 the result is 2 + 2 + 80 + 120 = 204, plus the
    // scroll bar when there are more rows than DropDownRows.
    auto *v = const_cast<QTableView *>(liste);
    v->resizeColumnsToContents();
    int toplam = 2 * v->frameWidth() + 2;
    for (int c = 0; c < v->model()->columnCount(); ++c)
        toplam += v->columnWidth(c);
    if (v->model()->rowCount() > DropDownRows)
        toplam += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return toplam;
}

// The base accepts any text. An override may change the display value, and ValidateEdit goes on
// with the changed one.
void TcxLookupComboBoxProperties::ValidateDisplayValue(QVariant &, QString &, bool &, TvxLookupComboBox *)
{
}

void TcxLookupComboBoxProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    if (&kaynak == this)
        return;
    // The table is handed over rather than its model, so this object builds a model of its own.
    // Sharing the other object's model would leave this one without a list when that object goes.
    if (kaynak.fTablo)
        ListSourceAta(kaynak.fTablo.data());
    else
        ListSourceAta(kaynak.fModel.data());
    KeyFieldNames = kaynak.KeyFieldNames;
    fSutunlar = kaynak.fSutunlar;
    ListFieldIndex = kaynak.ListFieldIndex;
    DropDownRows = kaynak.DropDownRows;
    DropDownWidth = kaynak.DropDownWidth;
    DropDownAutoSize = kaynak.DropDownAutoSize;
    DropDownSizeable = kaynak.DropDownSizeable;
    DropDownListStyle = kaynak.DropDownListStyle;
    ImmediatePost = kaynak.ImmediatePost;
    ImmediateDropDownWhenKeyPressed = kaynak.ImmediateDropDownWhenKeyPressed;
    IncrementalFiltering = kaynak.IncrementalFiltering;
    IncrementalSearch = kaynak.IncrementalSearch;
    AnsiSort = kaynak.AnsiSort;
    SyncMode = kaynak.SyncMode;
    GridMode = kaynak.GridMode;
    ValidationErrorIconAlignment = kaynak.ValidationErrorIconAlignment;
    ValidationOptions = kaynak.ValidationOptions;
    Buttons = kaynak.Buttons;
    OnButtonClick = kaynak.OnButtonClick;
    // The list columns were copied straight into the field, past setListColumns, so the filter has
    // to be set up again here. The signals then make the editor rebuild its buttons and look its
    // text up with the new key field.
    FiltreSutunlariniKur();
    Q_EMIT DugmelerDegisti();
    Q_EMIT ListeDegisti();
}

// ---- TvxLookupComboBox ----

TvxLookupComboBox::TvxLookupComboBox(QWidget *parent)
    : TvxLookupComboBox(new TcxLookupComboBoxProperties(nullptr), parent)
{
}

TvxLookupComboBox::TvxLookupComboBox(TcxLookupComboBoxProperties *properties, QWidget *parent)
    : QComboBox(parent), TvxEditorTemeli(this), fProperties(properties)
{
    // The editor takes ownership of the properties, which must not be null. The back pointer is
    // set before kur(), which starts using them.
    fProperties->setParent(this);
    fProperties->fEditor = this;
    kur();
}

TvxLookupComboBox::~TvxLookupComboBox()
{
    // An editor destroyed while its list is open is still installed as the application's event
    // filter.
    qApp->removeEventFilter(this);
    // The properties go with the editor; they must not reach back into it meanwhile.
    disconnect(fProperties, nullptr, this, nullptr);
    fProperties->fEditor = nullptr;
}

void TvxLookupComboBox::kur()
{
    // The combo box's own item list is not used. Without NoInsert, Enter would add the typed text
    // to it, and the default completer would change the text behind the lookup's back.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);

    fHataIsareti =
        lineEdit()->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    fHataIsareti->setVisible(false);

    // A window of its own that never takes the focus: the keys stay with the editor, which moves in the list.
    fAcilir = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    fAcilir->setAttribute(Qt::WA_ShowWithoutActivating);
    fAcilir->setFrameShape(QFrame::Box);
    auto *yerlesim = new QVBoxLayout(fAcilir);
    yerlesim->setContentsMargins(1, 1, 1, 1);
    fListe = new QTableView(fAcilir);
    yerlesim->addWidget(fListe);
    // The list shows the filter and not the source, so a row clicked here is not yet a record
    // number.
    fListe->setModel(fProperties->Filtre());
    listeyiHazirla();

    // textEdited reports the user's edits but not setText, so rewriting the text in MetniGuncelle
    // does not start a search.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { DoChange(); });
    connect(fProperties, &TcxLookupComboBoxProperties::DugmelerDegisti, this, &TvxLookupComboBox::dugmeleriKur);
    connect(fProperties, &TcxLookupComboBoxProperties::ListeDegisti, this, [this] {
        // A list that changes under typed text must not overwrite it.
        if (!lineEdit()->isModified())
            MetniGuncelle();
    });
    // No signal has been sent yet for the buttons the properties already hold, so the first build
    // is done by hand.
    dugmeleriKur();
}

void TvxLookupComboBox::listeyiHazirla()
{
    fListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    fListe->setSelectionMode(QAbstractItemView::SingleSelection);
    fListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list must not take the focus: losing it would run focusOutEvent on the editor, which
    // closes the list and validates the half-typed text.
    fListe->setFocusPolicy(Qt::NoFocus);
    fListe->verticalHeader()->hide();
    fListe->horizontalHeader()->setStretchLastSection(true);
    connect(fListe, &QAbstractItemView::clicked, this, &TvxLookupComboBox::satirSec);
}

// Replaces the popup's list and takes ownership of the new one. The new view must bring its model
// along, as none is set here; the row methods compare that model with the filter for this reason.
void TvxLookupComboBox::ListeGorunumuAta(QTableView *liste)
{
    if (!liste || liste == fListe)
        return;
    QTableView *eski = fListe;
    fListe = liste;
    liste->setParent(fAcilir);
    // The layout hands back the item that held the old list; it is ours to free.
    delete fAcilir->layout()->replaceWidget(eski, liste);
    liste->show();
    delete eski;
    listeyiHazirla();
}

void TvxLookupComboBox::dugmeleriKur()
{
    // The actions are rebuilt from scratch, so pointers to them must not be kept elsewhere.
    for (QAction *a : std::as_const(fDugmeler)) {
        lineEdit()->removeAction(a);
        delete a;
    }
    fDugmeler.clear();
    const QList<TcxEditButton> &dugmeler = fProperties->Buttons;
    for (int i = 0; i < dugmeler.size(); ++i) {
        const TcxEditButton &d = dugmeler.at(i);
        // The drop-down button is the combo box's own arrow.
        if (d.Kind == bkDown)
            continue;
        auto *a = new QAction(this);
        a->setText(d.Kind == bkEllipsis ? QStringLiteral("…") : d.Caption);
        a->setToolTip(d.Hint);
        a->setVisible(d.Visible);
        a->setIcon(
            style()->standardIcon(d.Kind == bkEllipsis ? QStyle::SP_FileDialogDetailedView : QStyle::SP_ArrowRight));
        // The captured index is the position in Buttons, counting the skipped drop-down entry.
        // With {bkDown, bkEllipsis} the only action calls DugmeyeBas(1).
        connect(a, &QAction::triggered, this, [this, i] { DugmeyeBas(i); });
        lineEdit()->addAction(a, QLineEdit::TrailingPosition);
        fDugmeler << a;
    }
}

QVariant TvxLookupComboBox::EditValue() const
{
    return fDeger;
}

void TvxLookupComboBox::setEditValue(const QVariant &deger)
{
    // The old value is kept for the comparison at the end. Value, text and error state are all
    // settled before the notification, so a listener sees a finished editor.
    const QVariant eski = fDeger;
    fDeger = deger;
    MetniGuncelle();
    fHata = false;
    fHataMetni.clear();
    hataGoster();
    // Setting an equal value again still rewrites the text and clears the error, but sends no
    // notification.
    if (!ayniDeger(eski, deger))
        degerDegisti();
}

void TvxLookupComboBox::degerDegisti()
{
    if (fBildirimKilidi > 0) {
        fKilitliykenDegisti = true;
        return;
    }
    DoEditValueChanged();
}

// Locks are counted, and changes made under them are merged into one notification at the last
// release. After two locks the first release brings the count to 1 and sends nothing. A release
// without a lock is ignored.
void TvxLookupComboBox::LockChangeEvents(bool kilitle)
{
    if (kilitle) {
        ++fBildirimKilidi;
        return;
    }
    if (fBildirimKilidi == 0 || --fBildirimKilidi > 0)
        return;
    if (fKilitliykenDegisti) {
        // The flag is cleared before the call, so a handler that locks and releases again does not
        // send the same change twice.
        fKilitliykenDegisti = false;
        DoEditValueChanged();
    }
}

QString TvxLookupComboBox::EditingText() const
{
    return lineEdit()->text();
}

void TvxLookupComboBox::setEditingText(const QString &metin)
{
    lineEdit()->setText(metin);
}

void TvxLookupComboBox::MetniGuncelle()
{
    lineEdit()->setText(fProperties->AnahtarMetni(fDeger));
    // An unmodified text means that it belongs to the stored value. The list refreshes overwrite
    // the text only in that state, so this flag protects what the user is typing.
    lineEdit()->setModified(false);
}

int TvxLookupComboBox::ItemIndex() const
{
    return fProperties->AnahtarKaydiBul(fDeger);
}

void TvxLookupComboBox::setItemIndex(int indeks)
{
    // An index outside the list clears the value instead of leaving the old one.
    setEditValue(indeks >= 0 && indeks < fProperties->KayitSayisi() ? fProperties->KayitAnahtari(indeks) : QVariant());
}

QTableView *TvxLookupComboBox::ListeGorunumu() const
{
    return fListe;
}

bool TvxLookupComboBox::DroppedDown() const
{
    return fAcilir->isVisible();
}

void TvxLookupComboBox::showPopup()
{
    if (DroppedDown())
        return;
    // Comes before the measuring below, because an override may fill the list here and the
    // automatic width depends on its contents.
    DoInitPopup();
    const TcxLookupComboBoxProperties *p = fProperties;
    // A set DropDownWidth wins even when it is narrower than the editor; the automatic width never
    // goes below the editor's.
    int genislik = width();
    if (p->DropDownWidth > 0)
        genislik = p->DropDownWidth;
    else if (p->DropDownAutoSize)
        genislik = std::max(genislik, p->ListeGenisligi(fListe));
    // The list keeps the height of DropDownRows rows while the filter narrows it.
    const int yukseklik = fListe->horizontalHeader()->sizeHint().height() +
                          std::max(1, p->DropDownRows) * fListe->verticalHeader()->defaultSectionSize() +
                          2 * fListe->frameWidth() + 4;
    // With a 24 pixel header, 8 rows of 20 and a 1 pixel frame the height is 24 + 160 + 2 + 4 =
    // 190. A DropDownRows of zero or less counts as one row.
    fAcilir->resize(genislik, yukseklik);
    fAcilir->move(mapToGlobal(QPoint(0, height())));
    fAcilir->show();
    // Installed last, so it sees the keys before the application's keyboard moves do.
    qApp->installEventFilter(this);
}

void TvxLookupComboBox::hidePopup()
{
    // May run with the list already closed, as focusOutEvent calls it without asking; both steps
    // then do nothing.
    qApp->removeEventFilter(this);
    fAcilir->hide();
}

void TvxLookupComboBox::DoInitPopup()
{
}

void TvxLookupComboBox::DoChange()
{
}

void TvxLookupComboBox::DoEditValueChanged()
{
    Q_EMIT EditValueChanged();
}

void TvxLookupComboBox::DugmeyeBas(int indeks)
{
    // DoButtonClick reads Buttons without a check of its own, so the range is tested here.
    if (indeks < 0 || indeks >= fProperties->Buttons.size())
        return;
    DoButtonClick(indeks);
}

void TvxLookupComboBox::DoButtonClick(int indeks)
{
    if (fProperties->Buttons.at(indeks).Kind == bkDown) {
        DroppedDown() ? hidePopup() : showPopup();
        return;
    }
    // The callback runs before the signal, and the drop-down button reaches neither of them.
    if (fProperties->OnButtonClick)
        fProperties->OnButtonClick(this, indeks);
    Q_EMIT DugmeTiklandi(indeks);
}

void TvxLookupComboBox::AramaMetniniUygula(const QString &metin, bool TutarAramasi)
{
    TcxLookupComboBoxProperties *p = fProperties;
    p->BulFiltresiniTemizle();
    // With no text the filter stays cleared, so the whole list is shown again.
    if (metin.isEmpty())
        return;
    p->Filtre()->BulMetniAta(AramaFiltreMetniOlustur(metin, TutarAramasi));
    // An exact match can lie in a record the filter hides, and the fallback record 0 can be hidden
    // as well. In both cases the first visible record is highlighted instead, or none if the
    // filter lets nothing through.
    const int kayit = p->MetinleKayitBul(metin);
    KaydiOdakla(p->FiltreSatiri(kayit).isValid() ? kayit : p->IlkFiltreKaydi());
}

void TvxLookupComboBox::KaydiOdakla(int kayit)
{
    QAbstractItemModel *m = fListe->model();
    if (!m)
        return;
    const QModelIndex i = m == fProperties->Filtre()            ? fProperties->FiltreSatiri(kayit)
                          : kayit >= 0 && kayit < m->rowCount() ? m->index(kayit, 0)
                                                                : QModelIndex();
    if (!i.isValid()) {
        // This drops the current row as well as the selection. Enter then finds no row and just
        // closes the list instead of picking one the user was not shown.
        fListe->selectionModel()->clear();
        return;
    }
    fListe->setCurrentIndex(i);
    fListe->selectRow(i.row());
    fListe->scrollTo(i);
}

void TvxLookupComboBox::satirSec(const QModelIndex &indeks)
{
    if (!indeks.isValid())
        return;
    // Row 0 of a narrowed list may be record 7 of the source. A view with a model of its own gives
    // the record number directly.
    int kayit = indeks.row();
    if (fListe->model() == fProperties->Filtre())
        kayit = fProperties->Filtre()->mapToSource(indeks).row();
    // The value changes while the list is still open, so that the change knows it came from the list.
    setItemIndex(kayit);
    hidePopup();
    lineEdit()->selectAll();
}

void TvxLookupComboBox::hataGoster()
{
    // The error is kept even when the icon option is off; only its display depends on the option.
    const bool goster = fHata && (fProperties->ValidationOptions & evoShowErrorIcon);
    fHataIsareti->setToolTip(fHataMetni);
    fHataIsareti->setVisible(goster);
}

// Turns the editing text into a stored value and returns whether it was accepted. The properties
// judge the text first; an accepted text is matched against the shown texts and the key of that
// record is stored. With a record of key 12 shown as "Kasa", typing "Kasa" stores 12.
bool TvxLookupComboBox::ValidateEdit()
{
    // A validation hook may move the focus, which calls this method again through focusOutEvent.
    // The inner call returns the last known state instead of validating once more.
    if (fDogrulaniyor)
        return !fHata;
    // The destructor resets the flag on each way out, including the exception thrown at the end;
    // otherwise the editor would not validate again.
    struct Bayrak
    {
        bool &b;
        ~Bayrak() { b = false; }
    } bayrak{fDogrulaniyor};
    fDogrulaniyor = true;

    QVariant gorunen = EditingText();
    QString hataMetni;
    bool hata = false;
    fProperties->ValidateDisplayValue(gorunen, hataMetni, hata, this);
    if (!hata) {
        const QString metin = DegerdenMetin(gorunen);
        if (!metin.isEmpty()) {
            int kayit = -1;
            for (int k = 0; k < fProperties->KayitSayisi() && kayit < 0; ++k)
                if (fProperties->KayitMetni(k) == metin)
                    kayit = k;
            // An accepted text without a record becomes the value itself.
            const QVariant yeni = kayit >= 0 ? fProperties->KayitAnahtari(kayit) : QVariant(metin);
            // An unchanged value only gets its text rewritten, so leaving the editor without a
            // change sends no notification.
            if (!ayniDeger(yeni, fDeger))
                setEditValue(yeni);
            else
                MetniGuncelle();
        } else if (!fDeger.isNull() && !DegerdenMetin(fDeger).isEmpty()) {
            // Emptied text clears a stored value; an editor that was already empty is left alone.
            setEditValue(QVariant());
        }
    }
    // Set after the value, because setEditValue clears the error state. The state and icon are
    // also in place before the throw below, so they remain when the caller catches it.
    fHata = hata;
    fHataMetni = hata ? hataMetni : QString();
    hataGoster();
    if (hata && (fProperties->ValidationOptions & evoRaiseException) && !hataMetni.isEmpty())
        throw TcxEditValidationError(hataMetni);
    return !hata;
}

void TvxLookupComboBox::MetinYapistir(const QString &metin)
{
    lineEdit()->insert(metin);
    // Marks the text as the user's, so that a list refresh does not replace it with the stored
    // value's text.
    lineEdit()->setModified(true);
    DoChange();
}

void TvxLookupComboBox::LookupTusu(QKeyEvent *olay)
{
    const int tus = olay->key();
    if (DroppedDown()) {
        QAbstractItemModel *m = fListe->model();
        const int satir = fListe->currentIndex().isValid() ? fListe->currentIndex().row() : -1;
        const int sayi = m ? m->rowCount() : 0;
        // -2 means the key does not move in the list and goes on to the text; -3 means close the
        // list. Other values are the target row.
        int yeni = -2;
        switch (tus) {
        case Qt::Key_Escape:
            hidePopup();
            olay->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no highlighted row the list closes and the typed text stays, to be judged when
            // the editor loses the focus.
            if (satir >= 0)
                satirSec(m->index(satir, 0));
            else
                hidePopup();
            olay->accept();
            return;
        case Qt::Key_Up:
            // Without a current row satir is -1, so Up gives max(0, -2) = 0 and Down gives row 0
            // too if there is one.
            yeni = std::max(0, satir - 1);
            break;
        case Qt::Key_Down:
            yeni = olay->modifiers() & Qt::AltModifier ? -3 : std::min(sayi - 1, satir + 1);
            break;
        case Qt::Key_PageUp:
            // A page is DropDownRows rows, held at the ends of the list: from row 3 with 8 rows
            // per page this gives max(0, -5) = 0.
            yeni = std::max(0, satir - fProperties->DropDownRows);
            break;
        case Qt::Key_PageDown:
            yeni = std::min(sayi - 1, satir + fProperties->DropDownRows);
            break;
        default:
            break;
        }
        if (yeni == -3) {
            hidePopup();
            olay->accept();
            return;
        }
        if (yeni != -2) {
            // On an empty list Down gives -1 and nothing is selected, yet the key is still
            // consumed so that it does not reach the text.
            if (yeni >= 0 && sayi > 0) {
                fListe->setCurrentIndex(m->index(yeni, 0));
                fListe->selectRow(yeni);
            }
            olay->accept();
            return;
        }
    } else if ((tus == Qt::Key_Down && (olay->modifiers() & Qt::AltModifier)) || tus == Qt::Key_F4) {
        showPopup();
        olay->accept();
        return;
    }
    // The list opens before the character reaches the text. DoInitPopup may clear the find filter,
    // and the change caused by the character then sets it for the new text; the other way round
    // the search would be lost.
    if (!YazilanKarakter(olay).isNull() && !DroppedDown() && fProperties->ImmediateDropDownWhenKeyPressed &&
        isVisible())
        showPopup();
    KarakterTipiyleIlet(olay, EditingText(), SecimBaslangici(lineEdit()), KarakterTipi,
                        [this](QKeyEvent *o) { QComboBox::keyPressEvent(o); });
}

void TvxLookupComboBox::keyPressEvent(QKeyEvent *olay)
{
    if (olay->matches(QKeySequence::Paste)) {
        // Paste is not converted by the case rule; it still narrows the list.
        QComboBox::keyPressEvent(olay);
        DoChange();
        return;
    }
    LookupTusu(olay);
}

bool TvxLookupComboBox::eventFilter(QObject *nesne, QEvent *olay)
{
    // While the list is open its keys come here before the application's keyboard moves see them.
    if (olay->type() == QEvent::KeyPress && DroppedDown() && (nesne == this || nesne == lineEdit())) {
        auto *k = static_cast<QKeyEvent *>(olay);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Escape:
            // The key is handled here and consumed, so Enter picks a row without also moving the
            // focus. Other keys, the page keys among them, take the normal way to keyPressEvent.
            keyPressEvent(k);
            return true;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(nesne, olay);
}

void TvxLookupComboBox::focusOutEvent(QFocusEvent *olay)
{
    QComboBox::focusOutEvent(olay);
    // Opening a popup or switching to another window does not end the editing, so the half-typed
    // text is neither validated nor replaced.
    if (olay->reason() == Qt::PopupFocusReason || olay->reason() == Qt::ActiveWindowFocusReason)
        return;
    hidePopup();
    // An exception must not leave a Qt event handler, so the validation error is reported here
    // instead.
    try {
        ValidateEdit();
    } catch (const TcxEditValidationError &hata) {
        UygulamaHatasi(hata);
    }
}

// ---- TvxFilterLookupFiltreAlanlari ----

TvxFilterLookupFiltreAlani &TvxFilterLookupFiltreAlanlari::Add()
{
    // The returned reference points into the list; a later Add or Remove may move the entries, so
    // it should not be kept.
    fOgeler.append(TvxFilterLookupFiltreAlani());
    return fOgeler.last();
}

void TvxFilterLookupFiltreAlanlari::Remove(int Index)
{
    if (Index >= 0 && Index < fOgeler.size())
        fOgeler.removeAt(Index);
}

// Returns the first entry with that field name, or null. The pointer lasts no longer than the next
// change of the list.
TvxFilterLookupFiltreAlani *TvxFilterLookupFiltreAlanlari::Bul(const QString &AlanAdi)
{
    for (TvxFilterLookupFiltreAlani &o : fOgeler)
        if (asciiEsit(o.AlanAdi, AlanAdi))
            return &o;
    return nullptr;
}

// ---- TvxFilterLookupProperties ----

void TcxLookupComboBoxProperties::FiltreliListeVarsayilanlari()
{
    DropDownListStyle = lsEditList;
    DropDownAutoSize = true;
    ImmediatePost = true;
    IncrementalFiltering = false;
    IncrementalSearch = false;
    ValidationErrorIconAlignment = Qt::AlignRight;
    // Replaces the whole option set. Without evoRaiseException a failed validation shows the icon
    // and throws nothing, until someone adds that option.
    ValidationOptions = evoShowErrorIcon;
}

TvxFilterLookupProperties::TvxFilterLookupProperties(QObject *parent) : TcxLookupComboBoxProperties(parent)
{
    FiltreliListeVarsayilanlari();
    AnsiSort = true;
    SyncMode = true;
    GridMode = false;
}

TvxFilterLookupProperties::~TvxFilterLookupProperties()
{
    // The table keeps a link to this object and may outlive it. ListeKaynagiDegisti is not called
    // on destruction, so the link is cut here.
    if (auto *m = qobject_cast<TvxMemData *>(ListTablosu()))
        m->FilterBaginiKopar(this);
}

void TvxFilterLookupProperties::ListeKaynagiDegisti(TBellekTablosu *eski, TBellekTablosu *yeni)
{
    // The old link is cut before the new one is made. Tables that are not TvxMemData have no such
    // link and are passed over.
    if (auto *m = qobject_cast<TvxMemData *>(eski))
        m->FilterBaginiKopar(this);
    if (auto *m = qobject_cast<TvxMemData *>(yeni))
        m->FilterBagla(this);
}

void TvxFilterLookupProperties::setAciklamaAlani(QObject *alan)
{
    if (!alan) {
        fAciklamaAlani = nullptr;
        return;
    }
    auto *w = qobject_cast<QWidget *>(alan);
    TvxEditorTemeli *e = w ? vxEditoru(w) : nullptr;
    // A target that cannot show text brings a message and leaves the previous one in force. An
    // accepted field replaces a column target, and setAciklamaSutunu does the reverse, so at most
    // one of them is set.
    const bool kabul = qobject_cast<QLabel *>(alan) || qobject_cast<QLineEdit *>(alan) ||
                       qobject_cast<QPlainTextEdit *>(alan) || (e && e->EditAilesinden());
    if (!kabul) {
        MesajKutusuGoster(QStringLiteral("Seçtiğiniz alana açıklama yazılamaz."), QString(), mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    fAciklamaAlani = alan;
    fAciklamaSutunu = TvxAciklamaSutunu();
}

void TvxFilterLookupProperties::setAciklamaSutunu(QAbstractItemView *view, int sutun)
{
    fAciklamaSutunu.View = view;
    fAciklamaSutunu.Sutun = view ? sutun : -1;
    if (view)
        fAciklamaAlani = nullptr;
}

QVariant TvxFilterLookupProperties::SutunDegeri(const QString &SutunAdi) const
{
    const TvxLookupComboBox *e = Editor();
    if (!e)
        return QVariant();
    // Finds the record by the stored value, whatever row is highlighted in the list. The raw value
    // is used because EditValue of the derived editor may convert it or throw.
    const int kayit = AnahtarKaydiBul(e->SaklananDeger());
    const int sutun = ListeSutunuBul(SutunAdi);
    if (kayit < 0 || sutun < 0)
        return QVariant();
    return ListeDegeri(kayit, sutun);
}

QVariant TvxFilterLookupProperties::SutunDegeri(int SutunNo) const
{
    const TvxLookupComboBox *e = Editor();
    if (!e || SutunNo < 0 || SutunNo >= ListeSutunSayisi())
        return QVariant();
    // Unlike the overload by name, this one reads the row highlighted in the popup, which need not
    // be the stored value yet.
    const QModelIndex i = e->ListeGorunumu()->currentIndex();
    if (!i.isValid())
        return QVariant();
    return ListeDegeri(Filtre()->mapToSource(i).row(), SutunNo);
}

int TvxFilterLookupProperties::AnahtarSutunIndeksi() const
{
    return ListeSutunuBul(KeyFieldNames);
}

// Finds a record by its key column or by its display column, comparing texts; an empty value is
// never found. Without a key name the first list column is taken as the key.
int TvxFilterLookupProperties::KayitIndeksiBul(const QVariant &deger, bool anahtarla) const
{
    const QString metin = DegerdenMetin(deger);
    if (metin.isEmpty() || !ListSourceVar())
        return -1;
    int sutun;
    if (anahtarla) {
        sutun = KeyFieldNames.isEmpty() ? 0 : AnahtarSutunIndeksi();
        // A key that is no list column is still a field of the list.
        if (sutun < 0 && !KeyFieldNames.isEmpty())
            return AnahtarKaydiBul(deger);
    } else {
        sutun = ListFieldNames().isEmpty() ? 0 : ListFieldIndex;
    }
    // An index outside the columns finds nothing here; it is not pulled into range as in
    // ListeAlaniSutunu.
    if (sutun < 0 || sutun >= ListeSutunSayisi())
        return -1;
    for (int k = 0; k < KayitSayisi(); ++k)
        if (DegerdenMetin(ListeDegeri(k, sutun)) == metin)
            return k;
    return -1;
}

QString TvxFilterLookupProperties::AciklamaOku() const
{
    // A column target is read at its view's current row, so the answer depends on where that view
    // stands now.
    if (fAciklamaSutunu.Var()) {
        QAbstractItemModel *m = fAciklamaSutunu.View->model();
        const int satir = fAciklamaSutunu.View->currentIndex().row();
        if (!m || satir < 0)
            return QString();
        return DegerdenMetin(m->index(satir, fAciklamaSutunu.Sutun).data(Qt::DisplayRole));
    }
    QObject *a = fAciklamaAlani;
    if (auto *l = qobject_cast<QLabel *>(a))
        return l->text();
    if (auto *t = qobject_cast<QLineEdit *>(a))
        return t->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(a))
        return m->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(a))
        return c->currentText();
    return QString();
}

bool TvxFilterLookupProperties::aciklamaOnayi(const QString &yeni) const
{
    const QString mevcut = AciklamaOku();
    // The question is asked only when the warning is on and a non-blank description would be
    // replaced by a different one. The default button is No, so a careless Enter keeps the old
    // text.
    if (!AciklamaDegisiklikUyarisi || yeni == mevcut || mevcut.trimmed().isEmpty())
        return true;
    const QString soru = u'"' + mevcut + QStringLiteral("\" olan açıklama \"") + yeni +
                         QStringLiteral("\" olarak değiştirilecektir, onaylıyor musunuz ?");
    return MesajKutusuGoster(soru, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

void TvxFilterLookupProperties::AciklamaYaz(const QString &metin)
{
    if (!fAciklamaAlani && !fAciklamaSutunu.Var())
        return;
    // Equal text is not written again, which spares the target a change signal.
    if (metin == AciklamaOku() || !aciklamaOnayi(metin))
        return;
    if (fAciklamaSutunu.Var()) {
        QAbstractItemModel *m = fAciklamaSutunu.View->model();
        const int satir = fAciklamaSutunu.View->currentIndex().row();
        if (m && satir >= 0)
            m->setData(m->index(satir, fAciklamaSutunu.Sutun), metin, Qt::EditRole);
        return;
    }
    QObject *a = fAciklamaAlani;
    if (auto *l = qobject_cast<QLabel *>(a))
        l->setText(metin);
    else if (auto *t = qobject_cast<QLineEdit *>(a))
        t->setText(metin);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(a))
        m->setPlainText(metin);
    else if (auto *c = qobject_cast<QComboBox *>(a); c && c->isEditable())
        c->setEditText(metin);
}

void TvxFilterLookupProperties::AciklamayiGuncelle(const QVariant &EditingValue, int ItemIndex, const QString &)
{
    if ((!fAciklamaAlani && !fAciklamaSutunu.Var()) || AciklamaAlanAdi.isEmpty())
        return;
    // SutunDegeri looks the record up by the editor's stored value, so the value must be stored
    // before this is called. Without a value or a record the text is empty, which clears the old
    // description.
    const QString metin = !DegerdenMetin(EditingValue).isEmpty() && ItemIndex >= 0
                              ? DegerdenMetin(SutunDegeri(AciklamaAlanAdi))
                              : QString();
    AciklamaYaz(metin);
    QObject *a = fAciklamaAlani;
    // Visibility follows what the target holds now, not what was to be written. If the user
    // refused the change, the old text is still there and stays visible.
    if (qobject_cast<QLabel *>(a) || qobject_cast<QLineEdit *>(a) || qobject_cast<QPlainTextEdit *>(a))
        KontrolGorunurlukAta(static_cast<QWidget *>(a), !AciklamaOku().isEmpty());
}

void TvxFilterLookupProperties::ListeyiDoldur(bool Zorla)
{
    auto *mem = qobject_cast<TvxMemData *>(ListTablosu());
    if (!mem)
        return;
    // A fill is due when the table is always refilled, closed or empty. Zorla narrows this to
    // empty tables: with mtdtHerZamanDoldur and 50 records, ListeyiDoldur(false) reloads while
    // ListeyiDoldur(true) does nothing. Setting a value thus does not reload a list that has
    // records.
    bool zamani = mem->DoldurmaTipi == mtdtHerZamanDoldur || !mem->Active() || mem->RecordCount() == 0;
    if (Zorla)
        zamani = zamani && mem->RecordCount() == 0;
    if (!zamani)
        return;
    GridBildirimleriniKilitle();
    try {
        mem->Doldur(false, this);
    } catch (...) {
        // The lock is released before the exception goes on; a count left above zero would keep
        // the list from repainting.
        GridBildirimleriniAc();
        throw;
    }
    GridBildirimleriniAc();
}

void TvxFilterLookupProperties::GridBildirimleriniKilitle()
{
    // Counted, so nested fills switch the painting off once and it comes back with the last
    // release.
    if (fGridKilidi++ == 0 && Editor())
        Editor()->ListeGorunumu()->setUpdatesEnabled(false);
}

void TvxFilterLookupProperties::GridBildirimleriniAc()
{
    if (fGridKilidi == 0 || --fGridKilidi > 0)
        return;
    if (TvxLookupComboBox *e = Editor()) {
        e->ListeGorunumu()->setUpdatesEnabled(true);
        // The fill may have brought the record of the stored key, so its text is looked up again,
        // unless the user is typing.
        if (!e->lineEdit()->isModified())
            e->MetniGuncelle();
    }
}

int TvxFilterLookupProperties::MetinleKayitBul(const QString &metin) const
{
    return TcxLookupComboBoxProperties::MetinleKayitBul(metin);
}

// Returns true when the validation is finished and the caller must stop, either on an error or on
// an empty value. The return value does not say whether the input is valid; Error does.
bool TvxFilterLookupProperties::TemelDogrulama(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                               TvxLookupComboBox *AEdit)
{
    TcxLookupComboBoxProperties::ValidateDisplayValue(DisplayValue, ErrorText, Error, AEdit);
    if (Error)
        return true;
    if (DegerdenMetin(DisplayValue).isEmpty()) {
        // An empty input is valid and clears the stored value at once.
        if (AEdit)
            AEdit->setEditValue(QVariant());
        Error = false;
        ErrorText.clear();
        return true;
    }
    return false;
}

void TvxFilterLookupProperties::ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                                     TvxLookupComboBox *AEdit)
{
    if (TemelDogrulama(DisplayValue, ErrorText, Error, AEdit))
        return;
    const QString metin = DegerdenMetin(DisplayValue);
    // The editor's own text is tried as well, because the display value may have been changed on
    // its way here.
    if (KayitIndeksiBul(DisplayValue, false) >= 0 || (AEdit && KayitIndeksiBul(AEdit->EditingText(), false) >= 0))
        return;
    Error = true;
    ErrorText = metin + QStringLiteral(" değeri geçersizdir.");
    if (OnYeniOgeEkle) {
        // The error already stands when the callback runs, and only eklendi = true lifts it. The
        // message is emptied in either case, so ValidateEdit does not throw and telling the user
        // is left to the callback.
        bool eklendi = false;
        OnYeniOgeEkle(AEdit, DisplayValue, eklendi);
        if (eklendi)
            Error = false;
        ErrorText.clear();
    } else if (!(ValidationOptions & evoRaiseException)) {
        ErrorText.clear();
    }
}

void TvxFilterLookupProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    TcxLookupComboBoxProperties::Assign(kaynak);
    // The settings below exist only in this kind of properties; from any other source just the
    // common part is copied. The description target is copied as a reference, so both editors then
    // write to the same control.
    auto *k = qobject_cast<const TvxFilterLookupProperties *>(&kaynak);
    if (!k || k == this)
        return;
    fAciklamaAlani = k->fAciklamaAlani;
    fAciklamaSutunu = k->fAciklamaSutunu;
    AciklamaAlanAdi = k->AciklamaAlanAdi;
    AciklamaDegisiklikUyarisi = k->AciklamaDegisiklikUyarisi;
    Tag = k->Tag;
    OnYeniOgeEkle = k->OnYeniOgeEkle;
    FiltreAlanlari = k->FiltreAlanlari;
    EnterIleHizliGec = k->EnterIleHizliGec;
}

// ---- TvxFilterLookup ----

TvxFilterLookup::TvxFilterLookup(QWidget *parent) : TvxFilterLookup(new TvxFilterLookupProperties(nullptr), parent)
{
}

TvxFilterLookup::TvxFilterLookup(TvxFilterLookupProperties *properties, QWidget *parent)
    : TvxLookupComboBox(properties, parent)
{
    KarakterTipi = ktNormal;
}

TvxFilterLookupProperties *TvxFilterLookup::Properties() const
{
    // The cast relies on the constructors, which accept no other kind of properties.
    return static_cast<TvxFilterLookupProperties *>(TvxLookupComboBox::Properties());
}

QString TvxFilterLookup::Text() const
{
    return DegerdenMetin(EditValue());
}

void TvxFilterLookup::setText(const QString &metin)
{
    setEditValue(metin);
}

QVariant TvxFilterLookup::EditValue() const
{
    // The value is returned as stored when it is null, the text is empty, the list is no table or
    // the key has several fields. Otherwise it is converted to the type of the key field.
    const QVariant deger = SaklananDeger();
    const TvxFilterLookupProperties *p = Properties();
    const TBellekTablosu *t = p->ListTablosu();
    // A null stays null: read as a number it would turn into the key 0.
    if (deger.isNull() || EditingText().isEmpty() || !t || p->KeyFieldNames.contains(u';') || t->FieldCount() == 0)
        return deger;
    const int alan = t->FieldIndex(p->KeyFieldNames);
    // A key name the table does not have is a setup error and throws, so reading the value can
    // fail even though nothing was typed.
    if (alan < 0)
        throw TBellekTablosuHatasi(QStringLiteral("%1: %2 alanı bulunamadı.").arg(t->objectName(), p->KeyFieldNames));
    switch (t->Alan(alan).Tur) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
        return DegerdenTamsayiMetinle(deger);
    case ftFloat:
        // Keys with fractions are kept whole rather than cut to an integer.
        return VariantReeleCevir(deger);
    case ftCurrency:
        return QVariant::fromValue(DegerdenParaBirimi(deger));
    case ftLargeint:
        return DegerdenInt64(deger);
    default:
        return deger;
    }
}

void TvxFilterLookup::setEditValue(const QVariant &deger)
{
    const QVariant eski = SaklananDeger();
    TvxFilterLookupProperties *p = Properties();
    p->BulFiltresiniTemizle();
    // The list is filled before the value is set, because the base looks the shown text up in it.
    // A null value needs no record and does not cause a load.
    if (!deger.isNull())
        ListeyiDoldur(true);
    else
        ListeGorunumu()->clearSelection();
    // DoEditValueChanged raises this flag when it has updated the description. If it did not run,
    // for instance under LockChangeEvents, the description is updated here, so it is not written,
    // or asked about, twice.
    fAciklamaYenilendi = false;
    TvxLookupComboBox::setEditValue(deger);
    if (DegerdenMetin(deger) != DegerdenMetin(eski) && !fAciklamaYenilendi)
        p->AciklamayiGuncelle(deger, ItemIndex(), QStringLiteral("SetEditValue"));
}

void TvxFilterLookup::setItemIndex(int indeks)
{
    // Filled first, because against an empty list any index is out of range and would clear the
    // value.
    if (indeks >= 0)
        ListeyiDoldur(true);
    TvxLookupComboBox::setItemIndex(indeks);
}

void TvxFilterLookup::ListeyiDoldur(bool Zorla)
{
    Properties()->ListeyiDoldur(Zorla);
}

void TvxFilterLookup::Temizle()
{
    lineEdit()->selectAll();
    LockChangeEvents(true);
    setEditText(QStringLiteral(""));
    AciklamayiGuncelle(QStringLiteral("Temizle"));
    LockChangeEvents(false);
}

void TvxFilterLookup::AciklamayiGuncelle(const QString &Debug_Gonderen)
{
    Properties()->AciklamayiGuncelle(SaklananDeger(), ItemIndex(), Debug_Gonderen);
}

void TvxFilterLookup::BulFiltresiniUygula(const QString &metin)
{
    AramaMetniniUygula(metin, false);
}

void TvxFilterLookup::DoChange()
{
    TvxLookupComboBox::DoChange();
    BulFiltresiniUygula(EditingText());
}

void TvxFilterLookup::DoInitPopup()
{
    // Not forced, so a table that is always refilled is loaded anew at each opening.
    ListeyiDoldur(false);
    TvxLookupComboBox::DoInitPopup();
    TvxFilterLookupProperties *p = Properties();
    // The filter is cleared before the stored record is highlighted, since a hidden record has no
    // row to go to. The list therefore opens complete, even after a search.
    p->BulFiltresiniTemizle();
    KaydiOdakla(p->KayitIndeksiBul(SaklananDeger(), true));
}

void TvxFilterLookup::DoEditValueChanged()
{
    // Read before the signal goes out, as a listener might close the list. An open list means the
    // value was picked from it, because satirSec changes the value before closing. The Enter below
    // is posted, not sent, so it arrives after the list has closed and is not taken as another
    // pick.
    const bool acikti = DroppedDown();
    TvxLookupComboBox::DoEditValueChanged();
    TvxFilterLookupProperties *p = Properties();
    if (p->AciklamaAlani() || p->AciklamaSutunu().Var()) {
        AciklamayiGuncelle(QStringLiteral("DoEditValueChanged"));
        fAciklamaYenilendi = true;
    }
    // Runs after the description is updated and receives the description column's value of the
    // stored record, or null if there is no such record.
    if (p->OnSecimDegisti)
        p->OnSecimDegisti(this, p->SutunDegeri(p->AciklamaAlanAdi));
    // The framework's Enter handling moves the focus on.
    if (p->EnterIleHizliGec && acikti)
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void TvxFilterLookup::keyPressEvent(QKeyEvent *olay)
{
    try {
        TvxLookupComboBox::keyPressEvent(olay);
    } catch (...) {
        // The grid pack's key handling may throw on a half-typed value; the key is simply lost.
    }
}
