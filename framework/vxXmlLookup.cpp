#include "framework/vxXmlLookup.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <exception>

using VelnaXmlDataSet::TVelnaXMLDataSet;
using VelnaXmlDataSet::TXmlAlan;

namespace {

// The data set's records as rows and its fields as columns (the field names as headers). The data set reads a
// record by walking the table node, so the values are copied once per change and served from the copy.
class TXmlListeModeli : public QAbstractTableModel
{
public:
    TXmlListeModeli(TVelnaXMLDataSet *veri, QObject *parent) : QAbstractTableModel(parent), fVeri(veri)
    {
        connect(veri, &TVelnaXMLDataSet::Degisti, this, [this] { Yenile(); });
    }

    // Opened, closed, moved to another tree, or fields changed: everything is read again when next asked.
    void Yenile()
    {
        beginResetModel();
        fOkundu = false;
        fAlanlar.clear();
        fKayitlar.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        oku();
        return parent.isValid() ? 0 : int(fKayitlar.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        oku();
        return parent.isValid() ? 0 : int(fAlanlar.size());
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        oku();
        if (!index.isValid() || index.row() >= fKayitlar.size() || index.column() >= fAlanlar.size())
            return QVariant();
        const QVariant &v = fKayitlar.at(index.row()).at(index.column());
        if (role == Qt::EditRole)
            return v;
        if (role == Qt::DisplayRole)
            return v.isNull() || v.typeId() == QMetaType::Bool ? v : QVariant(DegerdenMetin(v));
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        oku();
        if (role != Qt::DisplayRole)
            return QVariant();
        if (orientation == Qt::Vertical)
            return section + 1;
        return section >= 0 && section < fAlanlar.size() ? QVariant(fAlanlar.at(section).Ad) : QVariant();
    }

private:
    void oku() const
    {
        if (fOkundu)
            return;
        fOkundu = true;
        fAlanlar = fVeri->Fields;
        const int sayi = fVeri->Active() ? fVeri->RecordCount() : 0;
        fKayitlar.reserve(sayi);
        for (int k = 0; k < sayi; ++k) {
            QVector<QVariant> kayit;
            kayit.reserve(fAlanlar.size());
            for (const TXmlAlan &alan : std::as_const(fAlanlar)) {
                // A text that is no value of the field's kind shows as an empty cell rather than losing the list.
                QVariant deger;
                try {
                    deger = fVeri->AlanDegeri(k, alan);
                } catch (const std::exception &) {
                    deger = QVariant();
                }
                kayit << deger;
            }
            fKayitlar << kayit;
        }
    }

    TVelnaXMLDataSet *fVeri;
    mutable bool fOkundu = false;
    mutable QList<TXmlAlan> fAlanlar;
    mutable QList<QVector<QVariant>> fKayitlar;
};

} // namespace

// ---- TvxXmlLookupProperties ----

TvxXmlLookupProperties::TvxXmlLookupProperties(QObject *parent)
    : TcxLookupComboBoxProperties(parent), fDataSet(new TVelnaXMLDataSet(this)),
      fModel(new TXmlListeModeli(fDataSet, this))
{
    ImmediatePost = true;
    IncrementalFiltering = true;
    GridMode = false;
    ImmediateDropDownWhenKeyPressed = true;
    DropDownRows = 8;
    ListSourceAta(fModel);
}

TvxXmlLookupProperties::~TvxXmlLookupProperties()
{
    ListSourceAta(static_cast<QAbstractItemModel *>(nullptr));
    delete fModel;
}

QTableView *TvxXmlLookupProperties::Grid() const
{
    return Editor() ? Editor()->ListeGorunumu() : nullptr;
}

void TvxXmlLookupProperties::setIncrementalFilteringOptions(TcxIncrementalFilteringOptions secenekler)
{
    fFiltrelemeSecenekleri = secenekler;
    fVurgula = secenekler & ifoHighlightSearchText;
}

void TvxXmlLookupProperties::AlanlariKur()
{
    if (fDataSet->Active() && !fDataSet->Fields.isEmpty())
        return;
    fDataSet->DisableControls();
    fDataSet->Close();
    fDataSet->Fields.clear();
    const QStringList adlar =
        MetniAyir(KeyFieldNames, QStringLiteral(";"), true) + MetniAyir(ListFieldNames(), QStringLiteral(";"), true);
    for (const QString &ad : adlar)
        if (fDataSet->FieldIndex(ad) < 0)
            fDataSet->AlanEkle(ad);
    fDataSet->Open();
    fDataSet->EnableControls();
    // New fields on a data set that stays closed change nothing the data set reports.
    static_cast<TXmlListeModeli *>(fModel)->Yenile();
}

QString TvxXmlLookupProperties::GosterimMetni(const QVariant &anahtar)
{
    if (fDataSet->Active() && fDataSet->Fields.isEmpty())
        AlanlariKur();
    return TcxLookupComboBoxProperties::AnahtarMetni(anahtar);
}

int TvxXmlLookupProperties::ListeGenisligi(const QTableView *liste) const
{
    const QFontMetrics olcu = liste ? liste->fontMetrics() : QFontMetrics(QApplication::font());
    constexpr int cizgi = 1;
    int toplam = 0;
    for (int c = 0; c < ListeSutunSayisi(); ++c) {
        int genislik = 0;
        for (int k = 0; k < KayitSayisi(); ++k)
            genislik = std::max(genislik, olcu.horizontalAdvance(DegerdenMetin(ListeDegeri(k, c))) + 6);
        toplam += genislik + cizgi + 1;
    }
    if (KayitSayisi() > DropDownRows)
        toplam += (liste ? liste->style() : QApplication::style())->pixelMetric(QStyle::PM_ScrollBarExtent);
    return toplam;
}

void TvxXmlLookupProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    TcxLookupComboBoxProperties::Assign(kaynak);
    // The list stays this object's own data set.
    ListSourceAta(fModel);
    if (auto *k = qobject_cast<const TvxXmlLookupProperties *>(&kaynak); k && k != this) {
        fFiltrelemeSecenekleri = k->fFiltrelemeSecenekleri;
        fVurgula = k->fVurgula;
        setXMLDocument(k->XMLDocument());
        setXMLTabloDugumu(k->XMLTabloDugumu());
        // An open data set would keep the rows and fields of the old path and names.
        fDataSet->Close();
        AlanlariKur();
    }
}

// ---- TvxCustomXmlLookup ----

TvxCustomXmlLookup::TvxCustomXmlLookup(QWidget *parent) : TvxLookupComboBox(new TvxXmlLookupProperties, parent)
{
}

TvxXmlLookupProperties *TvxCustomXmlLookup::Properties() const
{
    return static_cast<TvxXmlLookupProperties *>(TvxLookupComboBox::Properties());
}

void TvxCustomXmlLookup::setEditValue(const QVariant &deger)
{
    // A value written before the list was opened needs the rows for its text.
    TvxXmlLookupProperties *p = Properties();
    if (!DegerdenMetin(deger).isEmpty() && p->XMLDocument() &&
        (!p->DataSet()->Active() || p->DataSet()->Fields.isEmpty()))
        p->AlanlariKur();
    TvxLookupComboBox::setEditValue(deger);
}

void TvxCustomXmlLookup::DoInitPopup()
{
    TvxXmlLookupProperties *p = Properties();
    if (!p->DataSet()->Active() || p->DataSet()->Fields.isEmpty())
        p->AlanlariKur();
    TvxLookupComboBox::DoInitPopup();
    p->BulFiltresiniTemizle();
    KaydiOdakla(p->AnahtarKaydiBul(SaklananDeger()));
}

void TvxCustomXmlLookup::DoChange()
{
    TvxLookupComboBox::DoChange();
    TvxXmlLookupProperties *p = Properties();
    p->BulFiltresiniTemizle();
    const QString metin = EditingText();
    if (!p->IncrementalFiltering || metin.isEmpty())
        return;
    // The rows whose shown text contains the typed text.
    QString aranan = metin;
    aranan.remove(u'"');
    p->Filtre()->AranacakSutunlarAta({p->ListeSutunuKaynakSutunu(p->ListeAlaniSutunu())});
    p->Filtre()->BulMetniAta(u'"' + aranan + u'"');
    KaydiOdakla(p->IlkFiltreKaydi());
}
