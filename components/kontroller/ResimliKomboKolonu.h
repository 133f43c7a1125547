#pragma once

#include "records/kodlar/KodTablosu.h"

#include <QIcon>
#include <QList>
#include <QStyledItemDelegate>

// The picker of a grid column whose cells hold one value of a fixed item list: a cell shows the description and
// the picture of its value's item and is edited with an image combo box of the same items. A value without an
// item is shown as it is. Set it on the column with setItemDelegateForColumn; its owner should be the view, which
// is repainted when the items change.
class TResimliKomboKolonu : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TResimliKomboKolonu(QObject *sahip = nullptr);

    const QList<TResimliKomboOgesi> &Ogeler() const { return fOgeler; }
    // The pictures by image index; an item whose index has no picture draws none.
    const QList<QIcon> &Resimler() const { return fResimler; }
    // Items and pictures replaced in one step; OgelerDegisti follows once.
    void OgeleriAta(const QList<TResimliKomboOgesi> &ogeler, const QList<QIcon> &resimler);
    // The first item whose value equals the value (as values, else as texts, like the image combo box); -1 for
    // none or an empty value.
    int OgeIndeksi(const QVariant &deger) const;
    QIcon OgeResmi(int indeks) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &secenek,
                          const QModelIndex &indeks) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indeks) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const override;

    // Public so that the grid's printing and tests see what a cell shows.
    void initStyleOption(QStyleOptionViewItem *secenek, const QModelIndex &indeks) const override;

Q_SIGNALS:
    void OgelerDegisti();

private:
    QList<TResimliKomboOgesi> fOgeler;
    QList<QIcon> fResimler;
};
