#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QWidget;

// The editor repository of the grids: each property class of a framework editor is registered under a text whose
// part before the bar is the name the grids list and the rest its hint, with the kind of editor a grid's filter
// row uses for such a column and a factory of the editor itself. A grid column that names one of these classes
// edits its cells with the matching framework editor.

enum TFiltreEditoruTuru : quint8 { fetTarih, fetMetin, fetLookupCombo, fetMaske };

using TEditorFabrikasi = std::function<QWidget *(QWidget *sahip)>;

struct TEditorKaydi
{
    QString OzellikSinifi; // "TvxDateEditProperties"
    QString EditorSinifi;  // "TvxDateEdit"
    QString Metin;         // "TarihGirisi|Sadece gün girişi ..."
    TFiltreEditoruTuru FiltreEditoru = fetMetin;
    // Null until the editor's unit has given it.
    TEditorFabrikasi Fabrika;

    QString Ad() const { return Metin.section(u'|', 0, 0); }
    QString Ipucu() const { return Metin.section(u'|', 1); }
};

// Once at program start, before any screen (later calls do nothing): registers the property classes. (The
// framework editors' check is the operation hook's from the start: CerceveEditoruDegeriGecerliMi.)
void EditorKayitlariniYap();

// In registration order.
QList<TEditorKaydi> EditorKayitlari();
// By property class name or by the listed name; null when none is registered.
const TEditorKaydi *EditorKaydiBul(const QString &ad);
// Gives a registered class its factory; false for a class that is not registered.
bool EditorFabrikasiAta(const QString &ozellikSinifi, TEditorFabrikasi fabrika);
// The editor of a registered class; null without a factory.
QWidget *EditorOlustur(const QString &ozellikSinifi, QWidget *sahip = nullptr);

// The cell editor of a grid column whose properties are of a registered class: the framework editor of that
// class takes the cell's edit value and gives back its own. A class without a factory edits as a plain cell.
class TvxEditorDelegesi : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TvxEditorDelegesi(const QString &ozellikSinifi, QObject *sahip = nullptr);
    QString OzellikSinifi() const { return fOzellikSinifi; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &secenek,
                          const QModelIndex &indeks) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indeks) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const override;

private:
    QString fOzellikSinifi;
};
