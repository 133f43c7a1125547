#pragma once

#include "common/Cevirmeler_Okuma.h"
#include "common/Currency.h"
#include "database/Kriterler.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QComboBox;
class QObject;

// The unit-level procedures every screen calls: amount formats and texts, lenient readers of typed or imported
// numbers and dates, rounding to kuruş, value comparison, criterion texts, the search texts of lookups and
// grids, the find filter and find panel of grids, batch updates and column fitting, the control behind an inner
// edit, posting the focused editor, key strokes and the dimming of the main window during a modal dialog.
// Every number text follows BicimAyarlari(). User-interface thread only.

// ---- Amounts ----

// With and without the money symbol; "###,###,###,###,###,###,##0.00" until TutarBicimleriniHazirla runs.
extern QString TutarBicimi;
extern QString SembolsuzTutarBicimi;
// Builds both formats from the money settings (symbol, its place, the negative form, decimals); once at start.
void TutarBicimleriniHazirla();

// ---- Lenient readers: an empty text is 0; a text whose kept characters still form no number raises
// VariantDonusumHatasi, a date that cannot be formed TarihDonusumHatasi ----

// Only "-", digits and the decimal separator count ("1.234,56 TL" 1234.56); to four decimals, halves to even.
Currency TutarOku(const QString &Metin);
double OndalikOku(const QString &Metin);
// TamSayiOku: common/Cevirmeler_Okuma.h.
qint64 BuyukTamSayiOku(const QString &Metin);
// "dd.mm.yyyy" or "dd.mm.yy" by position (a year 1..89 is 20xx, 90..99 19xx); any other length the zero date.
QDate GunAyYilTarihOku(const QString &Metin);
// "yyyymmdd"; any other length the zero date.
QDate YilAyGunTarihOku(const QString &Metin);

// Not blank and made only of "+", "-", digits and the two separators (a blank is not allowed).
bool SayisalMetinMi(const QString &Metin);
// Two values with a text are equal as numbers when both read as numbers, else as texts; Null, an empty text and
// an unassigned value are equal to each other.
bool VariantDegerlerAyni(const QVariant &A, const QVariant &B);

// "=", "<>", ... "Is Not Null"; "=" for a value outside the kinds.
QString KriterKosuluMetni(TKriterKosulu Kosul);
// Dizi becomes an independent copy of the criteria.
void KriterDizisiOlustur(TKriterArray &Dizi, const QList<TTabloKriteri> &Kriterler);

// ---- Search texts ----

// The find-filter text of a typed search: "+" and "-" terms (a word, or a phrase in double quotes) become
// required and excluded terms; the rest is one phrase; a number in an amount search is also sought in its
// grouped form ("1250" -> "1250" "1.250"). The character "¬" of the typed text is lost.
QString AramaFiltreMetniOlustur(const QString &Metin, bool TutarAramasi);
// The article search: quoted phrases first ("-" before the quote excludes), then the words, each required
// ("+") unless marked "-". Nothing without a list.
void AramaIfadesiniAyir(const QString &Metin, QStringList *Liste);

// ---- Find filter of grids ----

// Whether the cells of one row pass a find filter. With the extended syntax the filter is a list of terms
// (words, or phrases in double quotes), each optionally signed: every "+" term must occur in some cell, no "-"
// term may, and, without "+" terms, at least one unsigned term must. Without it the trimmed text is one phrase.
// Comparisons are in Turkish lower case; "*" stands for any text and "?" for one character. An empty filter
// passes everything.
bool BulFiltresiUyar(const QString &Filtre, bool Genisletilmis, const QStringList &Hucreler);

enum TAramaPaneliGorunumu : quint8 { apgHicbirZaman, apgElle, apgHerZaman };

// The find panel of a grid (QTableView, QTreeView or QListView): a bar at the top of the view with the find edit
// (an editable combo box keeping the searched texts) that filters the view's rows by hiding those that do not
// pass the filter. A child of the view; created hidden on first use and kept with the view. The filter applies
// also while the panel is hidden, and again whenever the model's rows change.
class TAramaPaneli : public QWidget
{
    Q_OBJECT
public:
    explicit TAramaPaneli(QAbstractItemView *gorunum);

    QAbstractItemView *Gorunum() const;
    QComboBox *AramaKutusu() const { return fKutu; }

    TAramaPaneliGorunumu GorunumModu = apgHicbirZaman;
    // Applying a search moves the focus to the results.
    bool SonucaOdaklan = true;
    bool GenisletilmisSozdizimi() const { return fGenisletilmis; }
    void setGenisletilmisSozdizimi(bool deger);

    QString FiltreMetni() const { return fFiltre; }
    // Applies the filter and shows it in the find edit.
    void setFiltreMetni(const QString &metin);
    // Hides or shows the rows by the filter again.
    void Uygula();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void Yerlestir();
    void ModeliIzle();

    QComboBox *fKutu = nullptr;
    QString fFiltre;
    bool fGenisletilmis = false;
    QPointer<QAbstractItemModel> fIzlenenModel;
};

// The view's find panel; with olustur it is made when missing (hidden), else null when there is none yet.
TAramaPaneli *GridAramaPaneli(QAbstractItemView *Gorunum, bool olustur = true);
// The find panel of the control (the focused control when null) mapped by AsilKontroluBul: a grid, tree or
// vertical grid; null for anything else.
TAramaPaneli *AramaPaneliniBul(QWidget *Kontrol);
// Manual mode, the search leaves the focus where it is, extended syntax; shows a hidden panel and focuses its
// edit, or focuses the edit of a shown one.
void AramaPaneliniAc(QWidget *Kontrol);
// Hides a shown panel (mode never) and answers true; false when there was no shown panel.
bool AramaPaneliniKapat(QWidget *Kontrol);
// AramaPaneliniAc on the view, or on the focused control for null: the screens' find command.
void GridAramaPaneliniAc(QAbstractItemView *View);
// The find-filter text of the view's panel; setting it creates the panel (hidden) when needed.
QString GridBulFiltresi(QAbstractItemView *Gorunum);
void GridBulFiltresiAta(QAbstractItemView *Gorunum, const QString &Filtre);

// ---- Batch updates and column fitting ----

// The site (viewport) is hidden and painting stops until GridGuncellemeBitir; nothing for null.
void GridGuncellemeBaslat(QAbstractItemView *View);
// Bit 0 of Secenekler fits the columns, bit 1 keeps the automatic width as it is (only the best fit runs).
void GridGuncellemeBitir(QAbstractItemView *View, quint8 Secenekler);
// Best fit of every column; without otomatikGenislikKorunsun each column's minimum becomes its fitted width and
// the automatic width is switched on, so the columns fill the view and never shrink below their content.
void GridSutunlariniSigdir(QAbstractItemView *View, bool otomatikGenislikKorunsun);
// Automatic column width: the columns (of a QTableView or QTreeView) share the view's width in proportion to
// their widths, none below its minimum; kept on every resize.
void GridOtomatikSutunGenisligiAta(QAbstractItemView *View, bool Acik);
bool GridOtomatikSutunGenisligi(QAbstractItemView *View);
// The minimum width of a column under the automatic width; 0 when none was set.
int GridSutunEnKucukGenisligi(QAbstractItemView *View, int Sutun);
void GridSutunEnKucukGenisligiAta(QAbstractItemView *View, int Sutun, int Genislik);

// A layout control (any widget holding a layout); nothing for null. With ANeedPack the layout is recomputed.
void LayoutGuncellemeBaslat(QWidget *Layout);
void LayoutGuncellemeBitir(QWidget *Layout, bool ANeedPack);

// ---- Grid cells, rows and searches. A record index is a row of the model under the view's proxies (-1: the
// focused record); rows are rows as the view shows them ----

// The cell's text as the view shows it; empty for no column, a null cell, and a numeric cell holding 0.
QString Grid_HucreMetni(QAbstractItemView *Gorunum, int Sutun, int Kayit = -1);
// The cell's value; an empty text for a null cell; null for no column or no such row.
QVariant Grid_HucreDegeri(QAbstractItemView *Gorunum, int Sutun, int Kayit = -1);
// Removes every row of the view's model (an invokable Bosalt() or clear() of the model, a QStandardItemModel's
// rows, or removeRows), through proxy models.
void Grid_Temizle(QAbstractItemView *Gorunum);
// The row's position among the shown rows plus 1, with "." when Nokta is set; empty for a hidden or missing row.
QString Grid_SiraNoMetni(QAbstractItemView *Gorunum, int Kayit, bool Nokta);
// Makes the column of the view a row-number column: its cells show the row's position among the shown rows (of a
// tree, among the visible nodes) plus 1 and ".", right-aligned. Sutun -1 removes the row numbers again.
void GridSiraNoSutunuAta(QAbstractItemView *Gorunum, int Sutun);
// Match kinds of Grid_KolonlardaDegerAra.
enum TGridAramaEslesmesi : quint8 {
    gaeIceren,
    gaeIleBaslayan,
    gaeEsit,
    gaeIleBiten,
    gaeKelimelerdenBiri,
    gaeTumKelimeler
};
// Searches the shown rows from BaslangicSatiri (below 1: the first) for a cell of the columns (empty: every
// column) that matches Metin, compared in Turkish lower case; with BasaDon it goes on from the first row up to the
// start row; with Odaklan the cell found gets the focus. Answers whether a row was found, and its index.
bool Grid_KolonlardaDegerAra(QAbstractItemView *Gorunum, const QList<int> &Sutunlar, const QString &Metin,
                             int BaslangicSatiri, bool BasaDon, TGridAramaEslesmesi Eslesme, bool Odaklan,
                             int &Bulunan);
// Focuses and selects the row (records are appended to a grid model until the record exists); with FormaOdaklan
// the view takes the focus.
void Grid_KaydaGit(QAbstractItemView *Gorunum, int Kayit, bool FormaOdaklan);

// ---- Screen ----

// The control the user sees for an inner part: the line edit of a spin box, combo box or framework editor,
// the viewport of a scroll area (text editor, grid site) -> its owner; anything else itself.
QObject *AsilEditoruBul(QObject *Nesne);
// As AsilEditoruBul for widgets, then a grid site -> its grid, the find edit of a find panel -> its grid.
QWidget *AsilKontroluBul(QWidget *Kontrol);
// Takes the value being typed into the focused editor (or the framework editor holding it) before a save: a
// spin box interprets its text, an editor with an invokable DegeriIsle() runs it, and the modified flag is
// cleared.
void AktifEditDegeriniIsle();
// Posts a key press and release of Tus with the modifiers of Durum to the window and processes them; nothing
// without a window. Genisletilmis marks an extended key (kept for callers; Qt's key codes already tell them).
void TusBasimiGonder(QWidget *Pencere, int Tus, Qt::KeyboardModifiers Durum, bool Genisletilmis);

// ---- Dimming of the main window while a modal dialog is open ----

// Over the main window's bounds: a frameless, half transparent black window, made on first use and kept.
// Nothing without a main window.
void KarartmayiGoster();
void KarartmayiGizle();
// The overlay; null until first shown.
QWidget *KarartmaFormu();
// (the overlay is the application events' modal dimming from the start: FrameworkServisleri().ModalKarartmaOlayi)
