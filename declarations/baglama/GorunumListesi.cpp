#include "declarations/baglama/GorunumListesi.h"

#include "components/kontroller/GridYardimcilari.h"
#include "declarations/XmlTipler.h"
#include "declarations/baglama/KontrolDegeri.h"
#include "framework/GridBaglantisi.h"
#include "framework/TutarYazimi.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The cell editor of a member's column: the editor the column had (or the view's own kind of editor), set up from
// the element's facets as a bound editor is, so a ten-character facet refuses the eleventh character in the cell
// as it does in a field.
class TSinirliHucreTemsilcisi : public QStyledItemDelegate
{
public:
    TSinirliHucreTemsilcisi(QAbstractItemDelegate *onceki, std::unique_ptr<TXmlOge> oge, const QString &uyeAdi,
                            QObject *sahip)
        : QStyledItemDelegate(sahip), fOnceki(onceki), fOge(std::move(oge)), fUye(fOge->Oge(uyeAdi))
    {
    }

    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        QWidget *editor = fOnceki ? fOnceki->createEditor(ust, secenek, indeks)
                                  : QStyledItemDelegate::createEditor(ust, secenek, indeks);
        KontrolAyarla(editor, *fUye);
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutar())
            TutarHucreEditoruKur(e);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &indeks) const override
    {
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutar()) {
            const QVariant deger = indeks.data(Qt::EditRole);
            e->setText(deger.metaType() == QMetaType::fromType<Currency>()
                           ? TutarDuzenlemeMetni(deger.value<Currency>())
                           : deger.toString());
            return;
        }
        if (fOnceki)
            fOnceki->setEditorData(editor, indeks);
        else
            QStyledItemDelegate::setEditorData(editor, indeks);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const override
    {
        // a typed amount goes into the row as the money it reads, grouped or not
        if (auto *e = qobject_cast<QLineEdit *>(editor); e && tutar()) {
            TutarHucresiniYaz(e, model, indeks);
            return;
        }
        if (fOnceki)
            fOnceki->setModelData(editor, model, indeks);
        else
            QStyledItemDelegate::setModelData(editor, model, indeks);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        if (fOnceki)
            fOnceki->paint(p, secenek, indeks);
        else
            QStyledItemDelegate::paint(p, secenek, indeks);
    }
    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        return fOnceki ? fOnceki->sizeHint(secenek, indeks) : QStyledItemDelegate::sizeHint(secenek, indeks);
    }

private:
    bool tutar() const { return fUye && fUye->Cinsi() == TDegerCinsi::Ondalik; }

    QPointer<QAbstractItemDelegate> fOnceki;
    // a standalone item of the list's class: its member's facets are the column's
    std::unique_ptr<TXmlOge> fOge;
    const TXmlOge *fUye;
};

// The tree's value in the column's kind; a column without a kind takes the kind's typed value.
QVariant hucreDegeri(const QString &tur, const TXmlOge &uye)
{
    if (uye.DegerMetniBos())
        return {};
    const QVariant deger = uye.Deger();
    if (tur == u"Currency"_s)
        return QVariant::fromValue(uye.OndalikDeger().Para().value_or(Currency()));
    if (tur == u"Float"_s || tur == u"Single"_s)
        return uye.OndalikDeger().Reel();
    if (tur == u"String"_s || tur == u"WideString"_s)
        return DegerinMetni(deger);
    return deger;
}

} // namespace

TGorunumListesi::TGorunumListesi(TXmlOgeler *liste, QTableView *gorunum) : TListeBaglantisi(liste), fGorunum(gorunum)
{
}

TGorunumListesi::~TGorunumListesi() = default;

QWidget *TGorunumListesi::Izgara() const
{
    return fGorunum && Model() ? fGorunum.data() : nullptr;
}

TGridGorunumu *TGorunumListesi::Model() const
{
    return fGorunum ? GridModeli(fGorunum) : nullptr;
}

int TGorunumListesi::Kolon(const QString &uyeAdi) const
{
    const TGridGorunumu *m = Model();
    return m ? GridKolonu(fGorunum, m->Ad + uyeAdi).Sutun : -1;
}

int TGorunumListesi::KayitSayisi() const
{
    return Model()->KayitSayisi();
}

int TGorunumListesi::KayitEkle()
{
    return Model()->KayitEkle();
}

void TGorunumListesi::Bosalt()
{
    Model()->setKayitSayisi(0);
}

bool TGorunumListesi::KayitBos(int kayit) const
{
    return Grid_SatirBosMu(fGorunum, kayit);
}

void TGorunumListesi::DuzenlemeyiKaydet()
{
    Grid_DuzenlemeyiKaydet(fGorunum);
}

QVariant TGorunumListesi::HucreDegeri(int kayit, int kolon, const TXmlOge &) const
{
    return Model()->Deger(kayit, kolon);
}

void TGorunumListesi::HucreYaz(int kayit, int kolon, const TXmlOge &uye)
{
    TGridGorunumu *m = Model();
    m->setDeger(kayit, kolon, hucreDegeri(m->Sutun(kolon).DegerTipi, uye));
}

QString TGorunumListesi::KolonBasligi(int kolon) const
{
    return TGridKolonu{fGorunum, kolon}.Baslik();
}

void TGorunumListesi::KolonGorunur(int kolon, bool gorunur)
{
    Model()->Sutun(kolon).Gorunur = gorunur;
    fGorunum->setColumnHidden(kolon, !gorunur);
}

void TGorunumListesi::KolonAyarla(int kolon, const QString &uyeAdi, const TXmlOge &uye)
{
    QString &tur = Model()->Sutun(kolon).DegerTipi;
    // a column set up by the screen keeps its kind
    if (tur.isEmpty()) {
        if (uye.VeriTipiNumerik())
            tur = u"Currency"_s;
        else if (uye.VeriTipi() == u"boolean"_s)
            tur = u"Boolean"_s;
        else
            tur = u"String"_s;
    }
    QAbstractItemDelegate *onceki = fGorunum->itemDelegateForColumn(kolon);
    // set up once: a second set-up keeps the first one's editor
    if (dynamic_cast<TSinirliHucreTemsilcisi *>(onceki))
        return;
    if (!onceki)
        onceki = fGorunum->itemDelegate();
    fGorunum->setItemDelegateForColumn(kolon,
                                       new TSinirliHucreTemsilcisi(onceki, Liste()->GeciciOge(), uyeAdi, fGorunum));
}

void TGorunumListesi::HucreyeOdaklan(int kayit, int kolon)
{
    Grid_HucreyeOdaklan(TGridKolonu{fGorunum, kolon}, kayit, true, true);
}

void TGorunumListesi::GuncellemeBasla()
{
    Model()->BeginUpdate();
}

void TGorunumListesi::GuncellemeBitir()
{
    Model()->EndUpdate();
}
