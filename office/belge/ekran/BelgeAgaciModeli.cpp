#include "office/belge/ekran/BelgeAgaciModeli.h"

#include "database/Firma.h"

#include <QFileIconProvider>
#include <QLocale>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

TBelgeAgaciModeli::TBelgeAgaciModeli(QObject *parent) : QAbstractItemModel(parent)
{
}

void TBelgeAgaciModeli::Ayarla(const std::vector<TFirmaBelgesi> *Belgeler, TBelgeDugumu *Kok, bool Simgeler)
{
    beginResetModel();
    fBelgeler = Belgeler;
    fKok = Kok;
    fSimgeler = Simgeler;
    endResetModel();
}

TBelgeDugumu *TBelgeAgaciModeli::Dugum(const QModelIndex &Index) const
{
    return Index.isValid() ? static_cast<TBelgeDugumu *>(Index.internalPointer()) : nullptr;
}

QModelIndex TBelgeAgaciModeli::DugumIndeksi(const TBelgeDugumu *Dugum) const
{
    if (!Dugum || Dugum == fKok || !Dugum->Ust)
        return {};
    return createIndex(Dugum->Sira, 0, const_cast<TBelgeDugumu *>(Dugum));
}

QModelIndex TBelgeAgaciModeli::index(int row, int column, const QModelIndex &parent) const
{
    const TBelgeDugumu *ust = parent.isValid() ? Dugum(parent) : fKok;
    if (!ust || row < 0 || column < 0 || column >= sSutunSayisi || row >= int(ust->Cocuklar.size()) ||
        (parent.isValid() && parent.column() != 0))
        return {};
    return createIndex(row, column, ust->Cocuklar[std::size_t(row)].get());
}

QModelIndex TBelgeAgaciModeli::parent(const QModelIndex &child) const
{
    const TBelgeDugumu *d = Dugum(child);
    return d ? DugumIndeksi(d->Ust) : QModelIndex();
}

int TBelgeAgaciModeli::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const TBelgeDugumu *d = parent.isValid() ? Dugum(parent) : fKok;
    return d ? int(d->Cocuklar.size()) : 0;
}

int TBelgeAgaciModeli::columnCount(const QModelIndex &) const
{
    return sSutunSayisi;
}

QIcon TBelgeAgaciModeli::simge(const QString &Uzanti) const
{
    const QString anahtar = Uzanti.toLower();
    auto it = fSimgeOnbellegi.constFind(anahtar);
    if (it != fSimgeOnbellegi.cend())
        return it.value();
    static QMimeDatabase turler;
    static QFileIconProvider saglayici;
    const QMimeType tur = turler.mimeTypeForFile(u"a."_s + anahtar, QMimeDatabase::MatchExtension);
    const QIcon s = QIcon::fromTheme(tur.iconName(), saglayici.icon(QFileIconProvider::File));
    fSimgeOnbellegi.insert(anahtar, s);
    return s;
}

QVariant TBelgeAgaciModeli::data(const QModelIndex &index, int role) const
{
    const TBelgeDugumu *d = Dugum(index);
    if (!d)
        return {};
    if (role == Qt::CheckStateRole)
        return index.column() == 0 ? QVariant(d->Isaret == 2   ? Qt::Checked
                                              : d->Isaret == 1 ? Qt::PartiallyChecked
                                                               : Qt::Unchecked)
                                   : QVariant();
    if (d->Grup()) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return d->GrupAdi;
        return {};
    }
    if (!fBelgeler || d->Belge >= int(fBelgeler->size()))
        return {};
    const TFirmaBelgesi &b = (*fBelgeler)[std::size_t(d->Belge)];
    if (role == Qt::DecorationRole && index.column() == 0 && fSimgeler && !b.DosyaUzantisi.isEmpty())
        return simge(b.DosyaUzantisi);
    if (role == Qt::TextAlignmentRole && index.column() == sDosyaBoyutu)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QLocale yer;
    const auto tarih = [&yer](const QDate &t) {
        return t.isValid() ? yer.toString(t, QLocale::ShortFormat) : QString();
    };
    switch (index.column()) {
    case sAciklama: {
        const QString a = BelgeGorunenAciklamasi(b);
        return a.isEmpty() ? u"Diğer"_s : a;
    }
    case sTipi:
        return DosyaKategorisiAdi(quint8(std::clamp(b.Tip, 0, 255)));
    case sAltTuru:
        return b.DosyaAltTuru;
    case sTuru:
        return b.DosyaTuru;
    case sYil:
        return b.GonderimYil > 0 ? QString::number(b.GonderimYil) : QString();
    case sAy:
        return GonderimAyAdi(b.GonderimAy);
    case sFirmaAdi:
        return b.FirmaAdi;
    case sDosyaAdi:
        return b.DosyaAdi;
    case sUzanti:
        return b.DosyaUzantisi;
    case sDosyaBoyutu:
        return b.DosyaBoyutu > 0 ? yer.toString(qint64(b.DosyaBoyutu)) : QString();
    case sBaslangic:
        return tarih(b.DonemBaslangic);
    case sBitis:
        return tarih(b.DonemBitis);
    case sEklemeTarihi:
        return b.EklemeTarihi.isValid() ? yer.toString(b.EklemeTarihi, QLocale::ShortFormat) : QString();
    default:
        return {};
    }
}

void TBelgeAgaciModeli::altlariIsaretle(TBelgeDugumu &Dugum, int Isaret)
{
    for (auto &c : Dugum.Cocuklar) {
        c->Isaret = Isaret;
        altlariIsaretle(*c, Isaret);
    }
}

void TBelgeAgaciModeli::degistiBildir(TBelgeDugumu &Dugum)
{
    if (Dugum.Cocuklar.empty())
        return;
    Q_EMIT dataChanged(createIndex(0, 0, Dugum.Cocuklar.front().get()),
                       createIndex(int(Dugum.Cocuklar.size()) - 1, 0, Dugum.Cocuklar.back().get()),
                       {Qt::CheckStateRole});
    for (auto &c : Dugum.Cocuklar)
        if (c->Grup())
            degistiBildir(*c);
}

bool TBelgeAgaciModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TBelgeDugumu *d = Dugum(index);
    if (!d || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    const auto durum = Qt::CheckState(value.toInt());
    if (durum == Qt::PartiallyChecked)
        return false;
    d->Isaret = durum == Qt::Checked ? 2 : 0;
    altlariIsaretle(*d, d->Isaret);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    degistiBildir(*d);
    for (TBelgeDugumu *u = d->Ust; u && u != fKok; u = u->Ust) {
        int secili = 0, kismi = 0;
        for (const auto &c : u->Cocuklar) {
            secili += c->Isaret == 2 ? 1 : 0;
            kismi += c->Isaret == 1 ? 1 : 0;
        }
        u->Isaret = secili == int(u->Cocuklar.size()) ? 2 : secili + kismi > 0 ? 1 : 0;
        const QModelIndex ui = DugumIndeksi(u);
        Q_EMIT dataChanged(ui, ui, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags TBelgeAgaciModeli::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TBelgeAgaciModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const basliklar[] = {
        "Açıklama", "Tipi",         "Alt Türü",         "Türü",         "Yıl",          "Ay", "Firma Adı", "Dosya Adı",
        "Uzantı",   "Dosya Boyutu", "Başlangıç Dönemi", "Bitiş Dönemi", "Ekleme Tarihi"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= sSutunSayisi)
        return {};
    return QString::fromUtf8(basliklar[section]);
}
