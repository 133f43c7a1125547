/*
 * Shows and edits a column's cell values through a fixed item list. OgeIndeksi maps a cell's edit
 * value to an item, initStyleOption replaces the cell's text and icon with that item's, and
 * createEditor offers the same items in a combo box. The model keeps the raw value throughout:
 * setEditorData and setModelData pass it through the edit role, never the description.
 */
#include "components/kontroller/ResimliKomboKolonu.h"

#include "common/Cevirmeler_Sayi.h"
#include "framework/vxEditorler.h"

#include <QAbstractItemView>

TResimliKomboKolonu::TResimliKomboKolonu(QObject *sahip) : QStyledItemDelegate(sahip)
{
}

void TResimliKomboKolonu::OgeleriAta(const QList<TResimliKomboOgesi> &ogeler, const QList<QIcon> &resimler)
{
    fOgeler = ogeler;
    fResimler = resimler;
    // With a parent that is not a view the cast gives null and no repaint is requested. Both lists
    // are already replaced here, so the repaint and the signal's receivers see matching items and
    // pictures.
    if (auto *gorunum = qobject_cast<QAbstractItemView *>(parent()))
        gorunum->viewport()->update();
    Q_EMIT OgelerDegisti();
}

int TResimliKomboKolonu::OgeIndeksi(const QVariant &deger) const
{
    if (DegerBosMu(deger))
        return -1;
    for (int i = 0; i < fOgeler.size(); ++i)
        if (fOgeler.at(i).Deger == deger)
            return i;
    // The text pass starts only after the value pass has failed for the whole list, so an exact
    // match further down wins over an earlier item that merely reads the same.
    const QString metin = DegerdenMetin(deger);
    for (int i = 0; i < fOgeler.size(); ++i)
        if (DegerdenMetin(fOgeler.at(i).Deger) == metin)
            return i;
    return -1;
}

QIcon TResimliKomboKolonu::OgeResmi(int indeks) const
{
    if (indeks < 0 || indeks >= fOgeler.size())
        return QIcon();
    const int resim = fOgeler.at(indeks).Resim;
    // With three pictures the valid indexes are 0 to 2; -1 or 3 gives an empty icon.
    return resim >= 0 && resim < fResimler.size() ? fResimler.at(resim) : QIcon();
}

void TResimliKomboKolonu::initStyleOption(QStyleOptionViewItem *secenek, const QModelIndex &indeks) const
{
    // The base call fills in text and icon from the model, so it goes first; a value without an
    // item keeps that result.
    QStyledItemDelegate::initStyleOption(secenek, indeks);
    const int i = OgeIndeksi(indeks.data(Qt::EditRole));
    if (i < 0)
        return;
    secenek->text = fOgeler.at(i).Aciklama;
    const QIcon resim = OgeResmi(i);
    if (!resim.isNull()) {
        secenek->icon = resim;
        // The style leaves room for the icon and draws it only with this flag set.
        secenek->features |= QStyleOptionViewItem::HasDecoration;
    }
}

QWidget *TResimliKomboKolonu::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new TvxImageComboBox(parent);
    for (int i = 0; i < fOgeler.size(); ++i) {
        const TResimliKomboOgesi &o = fOgeler.at(i);
        editor->OgeEkle(o.Deger, o.Aciklama, o.Resim);
        if (const QIcon resim = OgeResmi(i); !resim.isNull())
            editor->setItemIcon(i, resim);
    }
    return editor;
}

void TResimliKomboKolonu::setEditorData(QWidget *editor, const QModelIndex &indeks) const
{
    if (auto *kutu = qobject_cast<TvxImageComboBox *>(editor))
        kutu->setEditValue(indeks.data(Qt::EditRole));
    else
        QStyledItemDelegate::setEditorData(editor, indeks);
}

void TResimliKomboKolonu::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const
{
    if (auto *kutu = qobject_cast<TvxImageComboBox *>(editor))
        model->setData(indeks, kutu->EditValue(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, indeks);
}
