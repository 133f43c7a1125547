#pragma once

#include "framework/bellek/vxMemData.h"
#include "framework/vxEditorler.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class QAbstractItemView;
class QAction;
class QFrame;
class QTableView;
class TBellekTablosuModeli;
class TvxLookupComboBox;

// The lookup editors: a combo box whose drop-down is a table over a list (an in-memory table or any item model),
// whose edit value is the key of the chosen row and whose text is that row's list text.

// ---- The find filter ----

// The rows of the list that pass a find filter in the extended syntax (BulFiltresiUyar over the searched
// columns' texts), with only the list's columns, in the list's captions.
class TvxBulFiltresi : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TvxBulFiltresi(QObject *parent = nullptr);

    // Empty: every row.
    void BulMetniAta(const QString &bulMetni);
    QString BulMetni() const { return fBulMetni; }
    // The source columns searched; empty: the shown ones.
    void AranacakSutunlarAta(const QList<int> &kaynakSutunlari);
    // The source columns shown, in source order, with their captions; empty: every column with the model's own.
    void GorunenSutunlarAta(const QList<int> &kaynakSutunlari, const QStringList &basliklar = {});

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int kaynakSatiri, const QModelIndex &ust) const override;
    bool filterAcceptsColumn(int kaynakSutunu, const QModelIndex &ust) const override;

private:
    QString fBulMetni;
    QList<int> fAranacak;
    QList<int> fGorunen;
    QStringList fBasliklar;
};

// ---- Settings of the grid pack's lookup combo box ----

enum TcxEditValidationOption : quint8 { evoRaiseException = 0x1, evoShowErrorIcon = 0x2, evoAllowLoseFocus = 0x4 };
using TcxEditValidationOptions = quint8;
enum TcxEditDropDownListStyle : quint8 { lsEditFixedList, lsEditList, lsFixedList };
enum TcxEditButtonKind : quint8 { bkDown, bkEllipsis, bkGlyph, bkText };

struct TcxEditButton
{
    TcxEditButtonKind Kind = bkEllipsis;
    QString Caption;
    QString Hint;
    int Tag = 0;
    bool Visible = true;
};

struct TcxLookupSutunu
{
    QString FieldName;
    // The field name when empty.
    QString Caption;
};

// A validation error raised as the options say (evoRaiseException).
class TcxEditValidationError : public std::runtime_error
{
public:
    explicit TcxEditValidationError(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

using TcxEditButtonClick = std::function<void(QObject *Sender, int AButtonIndex)>;

// The list and its columns. Records are the rows of the source in source order; fields are the table's fields
// or, for a model, the horizontal header texts. Field names are compared ignoring ASCII letter case.
class TcxLookupComboBoxProperties : public QObject
{
    Q_OBJECT
public:
    explicit TcxLookupComboBoxProperties(QObject *parent = nullptr);
    ~TcxLookupComboBoxProperties() override;

    // The settings the filtering lookups start from: an edit list that sizes itself, posts at once, searches only
    // through its own filter and shows its error as an icon on the right.
    void FiltreliListeVarsayilanlari();

    // The list: an in-memory table (shown through a model of its own) or a model; null detaches.
    void ListSourceAta(TBellekTablosu *tablo);
    void ListSourceAta(QAbstractItemModel *model);
    TBellekTablosu *ListTablosu() const { return fTablo; }
    QAbstractItemModel *ListModeli() const { return fModel; }
    bool ListSourceVar() const { return fModel != nullptr; }

    QString KeyFieldNames;
    // The list columns; without any, every field of the list is one.
    QList<TcxLookupSutunu> ListColumns() const { return fSutunlar; }
    void setListColumns(const QList<TcxLookupSutunu> &sutunlar);
    // The field names of the list columns joined by ";"; writing replaces the columns.
    QString ListFieldNames() const;
    void setListFieldNames(const QString &adlar);
    // The list column whose text is shown in the editor.
    int ListFieldIndex = 0;

    int DropDownRows = 8;
    int DropDownWidth = 0;
    bool DropDownAutoSize = true;
    bool DropDownSizeable = false;
    TcxEditDropDownListStyle DropDownListStyle = lsEditList;
    bool ImmediatePost = true;
    bool ImmediateDropDownWhenKeyPressed = true;
    bool IncrementalFiltering = false;
    bool IncrementalSearch = true;
    bool AnsiSort = false;
    bool SyncMode = false;
    bool GridMode = false;
    Qt::Alignment ValidationErrorIconAlignment = Qt::AlignRight;
    TcxEditValidationOptions ValidationOptions = evoShowErrorIcon;

    // Button 0 is the drop-down button; the editor rebuilds its buttons on ButtonsDegisti.
    QList<TcxEditButton> Buttons;
    void ButtonsDegisti() { Q_EMIT DugmelerDegisti(); }
    TcxEditButtonClick OnButtonClick;

    // The editor these settings belong to; null for settings on their own.
    TvxLookupComboBox *Editor() const { return fEditor; }

    // ---- The list as the editors read it ----
    int KayitSayisi() const;
    int ListeSutunSayisi() const;
    QString ListeSutunAlani(int listeSutunu) const;
    int ListeSutunuKaynakSutunu(int listeSutunu) const;
    // The list column of a field name; -1 when none.
    int ListeSutunuBul(const QString &alanAdi) const;
    // The source column of a field; -1 when none.
    int KaynakSutunuBul(const QString &alanAdi) const;
    QVariant KaynakDegeri(int kayit, int kaynakSutunu) const;
    QVariant ListeDegeri(int kayit, int listeSutunu) const;
    // The list column of the shown text, clamped to the columns; -1 without columns.
    int ListeAlaniSutunu() const;
    // The record whose key field holds the value (compared as text); -1 when none or for an empty value.
    int AnahtarKaydiBul(const QVariant &anahtar) const;
    QVariant KayitAnahtari(int kayit) const;
    QString KayitMetni(int kayit) const;
    // The shown text of a key: the list text of its record, else the key's own text.
    virtual QString AnahtarMetni(const QVariant &anahtar) const;

    // The grid pack's text search: the first record holding a value whose Turkish upper-case text equals the
    // text's, columns in order; when none, 0 while the filtered list has rows and -1 when it is empty.
    virtual int MetinleKayitBul(const QString &metin) const;

    // The rows the drop-down shows.
    TvxBulFiltresi *Filtre() const { return fFiltre; }
    void BulFiltresiniTemizle();
    // The drop-down row of a record; invalid when the filter hides it.
    QModelIndex FiltreSatiri(int kayit) const;
    // The record of the drop-down's first row; -1 when it shows none.
    int IlkFiltreKaydi() const;

    // The width the drop-down asks for: the shown columns fitted to their contents, a scroll bar's width more when
    // the list has more rows than DropDownRows.
    virtual int ListeGenisligi(const QTableView *liste) const;

    // The checks of leaving the editor; the grid pack's own have nothing to check.
    virtual void ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                      TvxLookupComboBox *AEdit);

    // Copies the list, the columns, the list and validation settings and the buttons.
    virtual void Assign(const TcxLookupComboBoxProperties &kaynak);

Q_SIGNALS:
    void ListeDegisti();
    void DugmelerDegisti();

protected:
    virtual void ListeKaynagiDegisti(TBellekTablosu *eski, TBellekTablosu *yeni) {}
    void FiltreSutunlariniKur();

private:
    friend class TvxLookupComboBox;
    void modelBagla(QAbstractItemModel *model);

    QPointer<TvxLookupComboBox> fEditor;
    QPointer<TBellekTablosu> fTablo;
    QPointer<QAbstractItemModel> fModel;
    TBellekTablosuModeli *fTabloModeli = nullptr;
    TvxBulFiltresi *fFiltre = nullptr;
    QList<TcxLookupSutunu> fSutunlar;
};

// ---- The thin lookup combo box ----

// A combo box whose list is the properties' list in a drop-down table. The text is typed freely; leaving the
// editor validates it and makes the key of the record with that list text (or the text itself) the edit value.
// Typed characters go through the case rule. Up and Down move in the open list, Enter takes its focused row and
// Escape closes it keeping the text.
class TvxLookupComboBox : public QComboBox, public TvxEditorTemeli
{
    Q_OBJECT
    Q_PROPERTY(bool BeepOnEnter MEMBER BeepOnEnter)
public:
    explicit TvxLookupComboBox(QWidget *parent = nullptr);
    ~TvxLookupComboBox() override;

    TcxLookupComboBoxProperties *Properties() const { return fProperties; }

    // Null for an empty editor.
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
    // The text in the editor.
    QString EditingText() const;
    void setEditingText(const QString &metin);
    // The record of the edit value; -1 when none. Writing makes that record's key the edit value.
    int ItemIndex() const;
    virtual void setItemIndex(int indeks);

    bool BeepOnEnter = false;

    // The drop-down.
    void showPopup() override;
    void hidePopup() override;
    bool DroppedDown() const;
    QTableView *ListeGorunumu() const;

    // Validation as leaving the editor runs it. With evoRaiseException an error with a message is thrown as
    // TcxEditValidationError; answers whether the text was accepted.
    bool ValidateEdit();
    bool HataVar() const { return fHata; }
    QString HataMetni() const { return fHataMetni; }

    // Edit-value-changed notifications are held while locked (nested); one held change is told at the end.
    void LockChangeEvents(bool kilitle);

    // The edit value as stored, before any conversion of a derived editor.
    QVariant SaklananDeger() const { return fDeger; }
    // Shows the text of the edit value.
    void MetniGuncelle();

public Q_SLOTS:
    // The drop-down button opens and closes the list; every other button runs OnButtonClick.
    void DugmeyeBas(int indeks);

Q_SIGNALS:
    void EditValueChanged();
    void DugmeTiklandi(int indeks);

protected:
    TvxLookupComboBox(TcxLookupComboBoxProperties *properties, QWidget *parent);

    // The grid pack's hooks.
    virtual void DoChange();
    virtual void DoInitPopup();
    virtual void DoEditValueChanged();
    virtual void DoButtonClick(int indeks);
    // The drop-down shows this view (taken into the drop-down, its own one freed); its model must be the list's.
    void ListeGorunumuAta(QTableView *liste);
    // The list row of a record in the drop-down, focused and shown.
    void KaydiOdakla(int kayit);
    // Filters the list by the typed text (numbers also as amounts when asked) and focuses the record the text
    // finds, else the first one left; an empty text only clears the filter.
    void AramaMetniniUygula(const QString &metin, bool TutarAramasi);
    // The key handling of the lookup (case rule, drop-down keys); derived editors call it after their own rules.
    void LookupTusu(QKeyEvent *olay);
    // The text inserted in place of the selection as pasted.
    void MetinYapistir(const QString &metin);
    void keyPressEvent(QKeyEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    void listeyiHazirla();
    void dugmeleriKur();
    void hataGoster();
    void satirSec(const QModelIndex &indeks);
    void degerDegisti();

    TcxLookupComboBoxProperties *fProperties;
    QVariant fDeger;
    bool fHata = false;
    QString fHataMetni;
    bool fDogrulaniyor = false;
    int fBildirimKilidi = 0;
    bool fKilitliykenDegisti = false;
    QFrame *fAcilir = nullptr;
    QTableView *fListe = nullptr;
    QAction *fHataIsareti = nullptr;
    QList<QAction *> fDugmeler;
};

// ---- The filter lookup ----

enum TvxFilterLookupFiltreTipi : quint8 {
    lftBirebir,
    lftBastan,
    lftIcinde,
    lftKelimelerdenHerhangiBiri,
    lftKelimelerinTamami
};

// How a list column should be matched: configuration the screens and the reference data fill; the typed-text
// filter does not read it.
struct TvxFilterLookupFiltreAlani
{
    QString AlanAdi;
    TvxFilterLookupFiltreTipi FiltreTipi = lftKelimelerinTamami;
};

class TvxFilterLookupFiltreAlanlari
{
public:
    TvxFilterLookupFiltreAlani &Add();
    void Remove(int Index);
    // The first item of that name ignoring ASCII letter case; null when none.
    TvxFilterLookupFiltreAlani *Bul(const QString &AlanAdi);
    int Count() const { return int(fOgeler.size()); }
    TvxFilterLookupFiltreAlani &Items(int i) { return fOgeler[i]; }
    const TvxFilterLookupFiltreAlani &Items(int i) const { return fOgeler.at(i); }
    void Clear() { fOgeler.clear(); }

private:
    QList<TvxFilterLookupFiltreAlani> fOgeler;
};

class TvxFilterLookup;
using TvxFilterLookupSecimDegisti = std::function<void(QObject *Sender, const QVariant &AciklamaAlanDegeri)>;
using TvxFilterLookupPropertiesYeniOgeEkle =
    std::function<void(QObject *Sender, QVariant &DisplayValue, bool &Eklendi)>;

// A grid column as a description field: the cell of the view's current row in that column.
struct TvxAciklamaSutunu
{
    QPointer<QAbstractItemView> View;
    int Sutun = -1;
    bool Var() const { return View && Sutun >= 0; }
};

class TvxFilterLookupProperties : public TcxLookupComboBoxProperties, public TvxMemDataBaglantisi
{
    Q_OBJECT
public:
    explicit TvxFilterLookupProperties(QObject *parent = nullptr);
    ~TvxFilterLookupProperties() override;

    TvxFilterLookupFiltreAlanlari FiltreAlanlari;
    TvxFilterLookupPropertiesYeniOgeEkle OnYeniOgeEkle;
    TvxFilterLookupSecimDegisti OnSecimDegisti;

    // The description field: a label, a text editor or another editor of the edit family (only labels and text
    // editors get the text). Anything else is refused with a message and the old field stays.
    QObject *AciklamaAlani() const { return fAciklamaAlani; }
    void setAciklamaAlani(QObject *alan);
    // A grid column as the description field; replaces a widget.
    TvxAciklamaSutunu AciklamaSutunu() const { return fAciklamaSutunu; }
    void setAciklamaSutunu(QAbstractItemView *view, int sutun);
    QString AciklamaAlanAdi;
    bool AciklamaDegisiklikUyarisi = false;
    int Tag = 0;
    bool EnterIleHizliGec = false;
    // Always off: writing keeps it off.
    void setIncrementalFiltering(bool) { IncrementalFiltering = false; }

    // The value of a list column on the record of the owner's value; null without an owner or record.
    QVariant SutunDegeri(const QString &SutunAdi) const;
    // The value of a list column on the drop-down's focused record.
    QVariant SutunDegeri(int SutunNo) const;
    // The list column of a field name; -1 when none.
    int GridSutunBul(const QString &FieldName) const { return ListeSutunuBul(FieldName); }
    int AnahtarSutunIndeksi() const;
    // The first record whose value in the key column (or the list-field column) is exactly the value's text.
    int KayitIndeksiBul(const QVariant &deger, bool anahtarla) const;

    void AciklamayiGuncelle(const QVariant &EditingValue, int ItemIndex, const QString &Gonderen);
    void AciklamaYaz(const QString &metin);
    QString AciklamaOku() const;

    // Fills an in-memory list as it is due; Zorla only fills an empty one.
    void ListeyiDoldur(bool Zorla);
    // Held while the list fills.
    void GridBildirimleriniKilitle() override;
    void GridBildirimleriniAc() override;
    bool GridBildirimleriKilitli() const { return fGridKilidi > 0; }

    int MetinleKayitBul(const QString &metin) const override;
    void ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                              TvxLookupComboBox *AEdit) override;
    void Assign(const TcxLookupComboBoxProperties &kaynak) override;

protected:
    // Steps shared with the account-code and identity lookups: the grid pack's checks and an empty text (which
    // clears the value). True when validation ends there.
    bool TemelDogrulama(QVariant &DisplayValue, QString &ErrorText, bool &Error, TvxLookupComboBox *AEdit);
    void ListeKaynagiDegisti(TBellekTablosu *eski, TBellekTablosu *yeni) override;

private:
    bool aciklamaOnayi(const QString &yeni) const;

    QPointer<QObject> fAciklamaAlani;
    TvxAciklamaSutunu fAciklamaSutunu;
    int fGridKilidi = 0;
};

class TvxFilterLookup : public TvxLookupComboBox
{
    Q_OBJECT
public:
    explicit TvxFilterLookup(QWidget *parent = nullptr);

    TvxFilterLookupProperties *Properties() const;

    // The edit value (the key) as text; writing sets the edit value to the text.
    QString Text() const;
    void setText(const QString &metin);
    QString EditText() const { return Text(); }
    void setEditText(const QString &metin) { setText(metin); }

    // Read in the type of the list's key field.
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
    void setItemIndex(int indeks) override;

    void Temizle();
    void AciklamayiGuncelle(const QString &Debug_Gonderen);
    virtual void ListeyiDoldur(bool Zorla);

protected:
    TvxFilterLookup(TvxFilterLookupProperties *properties, QWidget *parent);

    void DoChange() override;
    void DoInitPopup() override;
    void DoEditValueChanged() override;
    void keyPressEvent(QKeyEvent *olay) override;
    // The typed text applied as the find filter.
    void BulFiltresiniUygula(const QString &metin);

private:
    // Set when the change handling refreshed the description, so a write does not ask about it twice.
    bool fAciklamaYenilendi = false;
};
