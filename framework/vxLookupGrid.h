#pragma once

#include "framework/vxLookup.h"

#include <QPointer>
#include <QTableView>

class TvxLookupGrid;

// A lookup whose drop-down is a full grid view of the screen's: typing filters the view's rows with the search
// text of the filter lookup (numbers also in their amount form), and leaving the editor checks that the text is
// the list text of a row. No description field.

using TvxLookupGridYeniOgeEkle = std::function<void(QObject *Sender, QVariant &DisplayValue, bool &Eklendi)>;

class TvxLookupGridProperties : public TcxLookupComboBoxProperties
{
    Q_OBJECT
public:
    explicit TvxLookupGridProperties(QObject *parent = nullptr);

    TvxLookupGridYeniOgeEkle OnYeniOgeEkle;
    bool AutoSearchOnPopup() const { return false; }
    // The grid pack filters incrementally exactly for a fixed list.
    void setDropDownListStyle(TcxEditDropDownListStyle stil);

    // Only for the settings of a lookup grid: the view becomes the drop-down, its model (or the table, when one
    // is given) the list, KeyField the key and the view's column ListItem the shown text.
    void Bagla(QTableView *View, const QString &KeyField, int ListItem, TBellekTablosu *VeriKumesi = nullptr);
    QTableView *View() const { return fView; }
    int ListItem() const { return fListItem; }

    // The first column of the view whose field name is KeyFieldNames ignoring ASCII letter case; -1 when none.
    int AnahtarSutunIndeksi() const;
    // The first record whose value in the key column (or the list column) is exactly the value's text.
    int KayitIndeksiBul(const QVariant &deger, bool anahtarla) const;
    // Fills an in-memory list as it is due, unless it is filling already.
    void ListeyiDoldur(bool Zorla);

    int MetinleKayitBul(const QString &metin) const override;
    void ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                              TvxLookupComboBox *AEdit) override;
    void Assign(const TcxLookupComboBoxProperties &kaynak) override;

private:
    QPointer<QTableView> fView;
    int fListItem = -1;
};

class TvxLookupGrid : public TvxLookupComboBox
{
    Q_OBJECT
public:
    explicit TvxLookupGrid(QWidget *parent = nullptr);
    TvxLookupGridProperties *Properties() const;

    void setEditValue(const QVariant &deger) override;
    void ListeyiDoldur(bool Zorla) { Properties()->ListeyiDoldur(Zorla); }

protected:
    void DoChange() override;
    void DoInitPopup() override;

private:
    friend class TvxLookupGridProperties;
};
