/*
 * Presents an open VOZTablo to Qt views as a flat table and writes edited cells back to it. The
 * table's signals drive the model: opening, closing or destruction resets it, and row signals
 * adjust the row count held here. Cell values are read straight from the data set on request and
 * not cached. Edits go through setData, which positions the data set, writes the value and posts
 * in one step, while scrolling asks for further rows through fetchMore.
 */
#include "database/VOZTabloModeli.h"

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbIc.h"
#include "database/VOZTablo.h"
#include "database/VeritabaniMesaj.h"

#include <QUuid>

// A null table gives a model that stays empty. sifirla runs once at the end because the table may
// already be open when the model is made.
VOZTabloModeli::VOZTabloModeli(VOZTablo *tablo, QObject *parent) : QAbstractTableModel(parent), fTablo(tablo)
{
    if (!tablo)
        return;
    connect(tablo, &VOZTablo::Acildi, this, &VOZTabloModeli::sifirla);
    connect(tablo, &VOZTablo::Kapandi, this, &VOZTabloModeli::sifirla);
    // Qt clears QPointers before it emits destroyed, so sifirla already sees a null fTablo here
    // and drops to zero rows.
    connect(tablo, &QObject::destroyed, this, &VOZTabloModeli::sifirla);
    // The count must change between the begin and end calls, because views compare rowCount with
    // the announced range. That is why fSatirSayisi is kept here and not read from RecordCount.
    connect(tablo, &VOZTablo::SatirEklendi, this, [this](int satir) {
        beginInsertRows(QModelIndex(), satir, satir);
        ++fSatirSayisi;
        endInsertRows();
    });
    // Both ends are included: ilk 100 and son 199 add 100 rows.
    connect(tablo, &VOZTablo::SatirlarGeldi, this, [this](int ilk, int son) {
        beginInsertRows(QModelIndex(), ilk, son);
        fSatirSayisi += son - ilk + 1;
        endInsertRows();
    });
    connect(tablo, &VOZTablo::Silindi, this, [this](int satir) {
        beginRemoveRows(QModelIndex(), satir, satir);
        --fSatirSayisi;
        endRemoveRows();
    });
    auto degisti = [this](int satir) { Q_EMIT dataChanged(index(satir, 0), index(satir, qMax(0, fSutunSayisi - 1))); };
    connect(tablo, &VOZTablo::SatirDegisti, this, degisti);
    connect(tablo, &VOZTablo::Kaydedildi, this, degisti);
    sifirla();
}

void VOZTabloModeli::sifirla()
{
    beginResetModel();
    const bool acik = fTablo && fTablo->Active();
    fSatirSayisi = acik ? fTablo->RecordCount() : 0;
    fSutunSayisi = acik ? fTablo->FieldCount() : 0;
    endResetModel();
}

int VOZTabloModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : fSatirSayisi;
}

int VOZTabloModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : fSutunSayisi;
}

QVariant VOZTabloModeli::data(const QModelIndex &index, int role) const
{
    // while a worker thread fills the rows nothing reads them
    if (!index.isValid() || !fTablo || !fTablo->Active() || fTablo->Mesgul() || index.row() >= fTablo->RecordCount() ||
        index.column() >= fTablo->FieldCount())
        return QVariant();
    // The UserRole value leaves before the conversions below, so code that needs the exact type
    // should ask for that role.
    const QVariant v = fTablo->SatirDegeri(index.row(), index.column());
    if (role == Qt::UserRole)
        return v;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const int tip = v.metaType().id();
    if (tip == qMetaTypeId<Currency>())
        return v.value<Currency>().Ondalik();
    if (tip == QMetaType::QUuid)
        return v.toUuid().toString();
    if (tip == QMetaType::QByteArray)
        return QVariant();
    return v;
}

// KeyFields may name several columns separated by semicolons, and each of them is read-only. Blobs
// are refused except those of subtype 1, which Firebird uses for text.
bool VOZTabloModeli::duzenlenebilir(int sutun) const
{
    if (!fTablo || !fTablo->Active() || !fTablo->GuncellenenAlanMi(sutun))
        return false;
    const TAlanBilgisi &b = fTablo->Alanlar().at(sutun);
    // the key is the generator's; blobs are not typed into a cell
    for (const QString &k : fTablo->KeyFields.split(';', Qt::SkipEmptyParts))
        if (k.trimmed().compare(b.AlanAdi, Qt::CaseInsensitive) == 0)
            return false;
    return b.Tip != SQL_BLOB || b.AltTip == 1;
}

Qt::ItemFlags VOZTabloModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (duzenlenebilir(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool VOZTabloModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !duzenlenebilir(index.column()) || fTablo->Mesgul())
        return false;
    VOZTablo &t = *fTablo;
    // Model rows count from 0 and RecNo from 1, so row 4 is record 5. An unposted new row is
    // already current and in insert state, so it is neither moved to nor put into edit.
    const bool yeniSatir = t.State() == dsInsert && t.RecNo() == index.row() + 1;
    try {
        if (!yeniSatir) {
            if (!t.SetRecNo(index.row() + 1))
                return false;
            t.Edit();
        }
        t.SetValue(index.column(), value);
        t.Post();
        return true;
    } catch (const std::exception &e) {
        const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&e);
        // A failed edit is cancelled, but a new row stays in insert state so that its other values
        // are not lost.
        if (!yeniSatir)
            t.Cancel();
        VeritabaniMesajiGoster(h ? h->Mesaj() : QString::fromUtf8(e.what()), QStringLiteral("HATA"),
                               TVtMesajTuru::Hata);
        return false;
    }
}

QVariant VOZTabloModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!fTablo || !fTablo->Active() || section < 0 || section >= fTablo->FieldCount())
        return QVariant();
    const TAlanBilgisi &b = fTablo->Alanlar().at(section);
    // The table's own schema comes first, then the default one. A column without a label there, or
    // without an AlanAdi, shows its result set name.
    const TVeriTAsarimi *tasarim = fTablo->Tasarim() ? fTablo->Tasarim() : VarsayilanVeriTasarimi;
    if (tasarim && !b.AlanAdi.isEmpty())
        if (const TFirebirdFieldDef *alan = tasarim->AlanBul(b.TabloAdi, b.AlanAdi))
            if (!alan->Etiket.trimmed().isEmpty())
                return alan->Etiket;
    return b.Ad;
}

bool VOZTabloModeli::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && fTablo && fTablo->Active() && !fTablo->Mesgul() && !fTablo->HepsiGeldi();
}

void VOZTabloModeli::fetchMore(const QModelIndex &parent)
{
    // The counts are not touched here; the SatirlarGeldi handler adds the rows. The lower bound of
    // 1 keeps a zero or negative GetirmeAdedi from asking for nothing.
    if (canFetchMore(parent))
        fTablo->DahaGetir(qMax(1, GetirmeAdedi));
}
