/*
 * Gives access by record and column number to a table view that shows the program's grid model.
 * For an object that is no such table, reads return empty results and writes do nothing. A
 * column's DegerTipi ties the parts together: written values are converted by it, and the cell
 * delegate uses it to recognise amounts, so it is to be set before cells are filled or edited. The
 * delegate wraps the one already in use and adds the schema's limits to the editors it creates.
 */
#include "declarations/xsdekran/XsdTabloErisimi.h"

#include "components/kontroller/GridYardimcilari.h"
#include "database/GridSatirlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/TutarYazimi.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// Gives null for null and for other classes. Const is cast away because the view and model calls
// need a non-const view.
QTableView *gorunum(const QObject *k)
{
    return qobject_cast<QTableView *>(const_cast<QObject *>(k));
}

TGridGorunumu *model(const QObject *k)
{
    QTableView *v = gorunum(k);
    return v ? GridModeli(v) : nullptr;
}

// The cell editor of a field's column: the editor the column had (or the view's own kind), limited by the field's
// facets, so a ten-character field refuses the eleventh character in its cell as it does in an editor.
class TSinirliHucre : public QStyledItemDelegate
{
public:
    // sahip has to be the view itself, since tutarKolonu finds the model through parent(). A
    // length or bound of 0 sets no limit. The wrapped delegate is not owned.
    TSinirliHucre(QAbstractItemDelegate *onceki, int uzunluk, int ondalik, double enAz, double enCok, QObject *sahip)
        : QStyledItemDelegate(sahip), fOnceki(onceki), fUzunluk(uzunluk), fOndalik(ondalik), fEnAz(enAz), fEnCok(enCok)
    {
    }
    // Lets the wrapped delegate create the editor, then limits it by its class: a line edit by
    // length, a spin box by its bounds.
    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        QWidget *editor = fOnceki ? fOnceki->createEditor(ust, secenek, indeks)
                                  : QStyledItemDelegate::createEditor(ust, secenek, indeks);
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && fUzunluk > 0)
            e->setMaxLength(fUzunluk);
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutarKolonu(indeks))
            TutarHucreEditoruKur(e);
        if (auto *d = qobject_cast<QDoubleSpinBox *>(editor)) {
            // Decimals go first, because the spin box rounds a bound to the decimals in force: a
            // maximum of 0.125 would lose its third digit under the default of 2.
            d->setDecimals(fOndalik);
            if (fEnCok > 0)
                d->setMaximum(fEnCok);
            if (fEnAz > 0)
                d->setMinimum(fEnAz);
        } else if (auto *t = qobject_cast<QSpinBox *>(editor)) {
            if (fEnCok > 0)
                t->setMaximum(qRound(fEnCok));
            if (fEnAz > 0)
                t->setMinimum(qRound(fEnAz));
        }
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &indeks) const override
    {
        const QVariant deger = indeks.data(Qt::EditRole);
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutarKolonu(indeks)) {
            // A value not held as Currency is put into the editor as its own text.
            e->setText(deger.metaType() == QMetaType::fromType<Currency>()
                           ? TutarDuzenlemeMetni(deger.value<Currency>())
                           : deger.toString());
            return;
        }
        fOnceki ? fOnceki->setEditorData(editor, indeks) : QStyledItemDelegate::setEditorData(editor, indeks);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const override
    {
        // a typed amount goes into the row as the money it reads, grouped or not
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutarKolonu(indeks)) {
            TutarHucresiniYaz(e, model, indeks);
            return;
        }
        fOnceki ? fOnceki->setModelData(editor, model, indeks)
                : QStyledItemDelegate::setModelData(editor, model, indeks);
    }
    // Painting and size go to the wrapped delegate, so limiting a column does not change its look.
    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        fOnceki ? fOnceki->paint(p, secenek, indeks) : QStyledItemDelegate::paint(p, secenek, indeks);
    }
    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        return fOnceki ? fOnceki->sizeHint(secenek, indeks) : QStyledItemDelegate::sizeHint(secenek, indeks);
    }

private:
    // Looks the type up on each call, so a type given to the column after the delegate was
    // installed still counts.
    bool tutarKolonu(const QModelIndex &indeks) const
    {
        const TGridGorunumu *m = GridModeli(qobject_cast<const QAbstractItemView *>(parent()));
        return m && indeks.column() >= 0 && indeks.column() < m->columnCount() &&
               m->Sutun(indeks.column()).DegerTipi == u"Currency";
    }

    // Turns null if the wrapped delegate is destroyed; the methods then use the base class.
    QPointer<QAbstractItemDelegate> fOnceki;
    int fUzunluk, fOndalik;
    double fEnAz, fEnCok;
};

// Text made of blanks alone counts as empty; a 0 or false does not.
bool bos(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

} // namespace

// A table view with another model is not taken for a table here and is handled as an ordinary
// widget.
bool XsdTabloMu(const QObject *k)
{
    return model(k) != nullptr;
}

QStringList XsdTabloKolonAdlari(const QObject *tablo)
{
    QStringList adlar;
    if (TGridGorunumu *m = model(tablo))
        for (int s = 0; s < m->SutunSayisi(); ++s)
            adlar << m->Sutun(s).Ad;
    return adlar;
}

int XsdTabloKayitSayisi(const QObject *tablo)
{
    TGridGorunumu *m = model(tablo);
    return m ? m->KayitSayisi() : 0;
}

QVariant XsdTabloHucresi(const QObject *tablo, int kayit, int kolon)
{
    TGridGorunumu *m = model(tablo);
    if (!m || kayit < 0 || kayit >= m->KayitSayisi())
        return {};
    const QVariant v = m->Deger(kayit, kolon);
    // Blank text is returned as an invalid variant, so it reads the same as a cell that was never
    // filled.
    return bos(v) ? QVariant() : v;
}

// A null value empties the cell; others are first converted to the column's type, so the model
// holds typed values rather than text.
void XsdTabloHucresiniYaz(QObject *tablo, int kayit, int kolon, const QVariant &deger)
{
    if (TGridGorunumu *m = model(tablo))
        m->setDeger(kayit, kolon, deger.isNull() ? QVariant() : GridDegeri(m->Sutun(kolon).DegerTipi, deger, false));
}

int XsdTabloKayitEkle(QObject *tablo)
{
    TGridGorunumu *m = model(tablo);
    return m ? m->KayitEkle() : -1;
}

// Removes the records themselves, unlike the editable grid, which keeps its rows and loses only
// their texts.
void XsdTabloBosalt(QObject *tablo)
{
    if (TGridGorunumu *m = model(tablo))
        m->setKayitSayisi(0);
}

void XsdTabloDuzenlemeyiKaydet(QObject *tablo)
{
    if (QTableView *v = gorunum(tablo))
        Grid_DuzenlemeyiKaydet(v);
}

void XsdTabloBosKayitlariSil(QObject *tablo)
{
    TGridGorunumu *m = model(tablo);
    if (!m)
        return;
    // Goes from the last record to the first, so a deletion does not shift those still to be
    // checked: with 1 and 2 empty, 2 goes first and 1 keeps its number.
    for (int k = m->KayitSayisi() - 1; k >= 0; --k) {
        bool hepsiBos = true;
        // Tests all columns, also those bound to no field, so a record with a value anywhere is
        // kept.
        for (int s = 0; s < m->SutunSayisi() && hepsiBos; ++s)
            hepsiBos = bos(m->Deger(k, s));
        if (hepsiBos)
            m->KayitSil(k);
    }
}

void XsdTabloKolonGoster(QObject *tablo, int kolon, bool gorunur)
{
    TGridGorunumu *m = model(tablo);
    if (!m || kolon >= m->SutunSayisi())
        return;
    // The model's flag and the view's hidden state are changed together so that they agree.
    m->Sutun(kolon).Gorunur = gorunur;
    gorunum(tablo)->setColumnHidden(kolon, !gorunur);
}

QString XsdTabloKolonBasligi(const QObject *tablo, int kolon)
{
    QTableView *v = gorunum(tablo);
    return v ? TGridKolonu{v, kolon}.Baslik() : QString();
}

void XsdTabloHucreyeOdaklan(QObject *tablo, int kayit, int kolon)
{
    if (QTableView *v = gorunum(tablo))
        Grid_HucreyeOdaklan(TGridKolonu{v, kolon}, kayit, true, true);
}

void XsdTabloKolonTipi(QObject *tablo, int kolon, const QString &tip)
{
    TGridGorunumu *m = model(tablo);
    // a column set up by the screen keeps its kind
    if (m && kolon < m->SutunSayisi() && m->Sutun(kolon).DegerTipi.isEmpty())
        m->Sutun(kolon).DegerTipi = tip;
}

// Connects once per table, as the property mark shows, and the connection ends with baglam or the
// model. Changes made while the model reports an update in progress do not call back.
void XsdTabloDegisinceCagir(QObject *tablo, QObject *baglam, const std::function<void()> &cagri)
{
    TGridGorunumu *m = model(tablo);
    if (!m || tablo->property("xsdHesapBagli").toBool())
        return;
    tablo->setProperty("xsdHesapBagli", true);
    QObject::connect(m, &QAbstractItemModel::dataChanged, baglam, [m, cagri] {
        if (!m->Guncelleniyor())
            cagri();
    });
}

// Installs the limiting delegate on one column. On a repeated call the old wrapper is taken off
// first; wrapping it again would add a layer at each activation and leave the former limits in
// force.
void XsdTabloKolonSinirla(QObject *tablo, int kolon, int uzunluk, int ondalik, double enAz, double enCok)
{
    QTableView *v = gorunum(tablo);
    if (!v)
        return;
    QAbstractItemDelegate *onceki = v->itemDelegateForColumn(kolon);
    // a later activation replaces the limits, over the editor the column had at first
    if (auto *eski = dynamic_cast<TSinirliHucre *>(onceki)) {
        v->setItemDelegateForColumn(kolon, nullptr);
        onceki = v->itemDelegate();
        // Deleted from the event loop, not at once, so a call still running in the old delegate
        // can finish.
        eski->deleteLater();
    }
    // A column without a delegate of its own wraps the view's general one, which keeps the kind of
    // editor the view uses elsewhere.
    if (!onceki)
        onceki = v->itemDelegate();
    // The view does not take ownership of a delegate it is given; passing it as parent ties the
    // lifetime to the view.
    v->setItemDelegateForColumn(kolon, new TSinirliHucre(onceki, uzunluk, ondalik, enAz, enCok, v));
}
