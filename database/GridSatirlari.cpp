#include "database/GridSatirlari.h"

#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "database/AlanNumaralari.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"

#include <QDateTime>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// ---- TGridGorunumu ----

TGridGorunumu::TGridGorunumu(QObject *sahip) : QAbstractTableModel(sahip)
{
}

int TGridGorunumu::SutunEkle(const TGridSutunu &sutun)
{
    const int n = fSutunlar.size();
    if (fGuncelleme == 0)
        beginInsertColumns(QModelIndex(), n, n);
    fSutunlar << sutun;
    for (QVector<QVariant> &k : fKayitlar)
        k.resize(fSutunlar.size());
    if (fGuncelleme == 0)
        endInsertColumns();
    return n;
}

int TGridGorunumu::SutunBul(const QString &ad) const
{
    for (int i = 0; i < fSutunlar.size(); ++i)
        if (fSutunlar.at(i).Ad.compare(ad, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TGridGorunumu::SutunAlanAdi(int sutun) const
{
    if (sutun < 0 || sutun >= fSutunlar.size())
        return QString();
    const QString &ad = fSutunlar.at(sutun).Ad;
    if (ad.size() <= Ad.size() || !ad.startsWith(Ad, Qt::CaseInsensitive))
        return QString();
    return ad.mid(Ad.size());
}

bool TGridGorunumu::SutunKatilir(int sutun, bool gruplu) const
{
    if (SutunAlanAdi(sutun).isEmpty())
        return false;
    const TGridSutunu &s = fSutunlar.at(sutun);
    return s.Gorunur || s.Tag == 1 || (gruplu && s.GrupIndeksi > 0);
}

int TGridGorunumu::AlanSutunu(const QString &alanAdi) const
{
    if (alanAdi.isEmpty())
        return -1;
    for (int i = 0; i < fSutunlar.size(); ++i)
        if (SutunAlanAdi(i).toUpper() == alanAdi.toUpper())
            return i;
    return -1;
}

void TGridGorunumu::setKayitSayisi(int sayi)
{
    sayi = qMax(0, sayi);
    const int n = fKayitlar.size();
    if (sayi == n)
        return;
    const bool bildir = fGuncelleme == 0;
    if (sayi < n) {
        if (bildir)
            beginRemoveRows(QModelIndex(), sayi, n - 1);
        fKayitlar.erase(fKayitlar.begin() + sayi, fKayitlar.end());
        if (bildir)
            endRemoveRows();
        if (fOdakKayit >= sayi)
            setOdakKayit(-1);
    } else {
        if (bildir)
            beginInsertRows(QModelIndex(), n, sayi - 1);
        while (fKayitlar.size() < sayi)
            fKayitlar << QVector<QVariant>(fSutunlar.size());
        if (bildir)
            endInsertRows();
    }
}

int TGridGorunumu::KayitEkle()
{
    return KayitAraYaEkle(fKayitlar.size());
}

int TGridGorunumu::KayitAraYaEkle(int indeks)
{
    indeks = qBound(0, indeks, int(fKayitlar.size()));
    if (fGuncelleme == 0)
        beginInsertRows(QModelIndex(), indeks, indeks);
    fKayitlar.insert(indeks, QVector<QVariant>(fSutunlar.size()));
    if (fGuncelleme == 0)
        endInsertRows();
    // the focus stays on its record
    if (fOdakKayit >= indeks)
        ++fOdakKayit;
    return indeks;
}

void TGridGorunumu::KayitSil(int indeks)
{
    if (indeks < 0 || indeks >= fKayitlar.size())
        return;
    if (fGuncelleme == 0)
        beginRemoveRows(QModelIndex(), indeks, indeks);
    fKayitlar.removeAt(indeks);
    if (fGuncelleme == 0)
        endRemoveRows();
    if (fOdakKayit == indeks)
        setOdakKayit(-1);
    else if (fOdakKayit > indeks)
        --fOdakKayit;
}

QVariant TGridGorunumu::Deger(int kayit, int sutun) const
{
    if (kayit < 0 || kayit >= fKayitlar.size() || sutun < 0 || sutun >= fSutunlar.size())
        return QVariant();
    return fKayitlar.at(kayit).value(sutun);
}

void TGridGorunumu::setDeger(int kayit, int sutun, const QVariant &deger)
{
    if (kayit < 0 || kayit >= fKayitlar.size() || sutun < 0 || sutun >= fSutunlar.size())
        return;
    fKayitlar[kayit][sutun] = deger;
    if (fGuncelleme == 0) {
        const QModelIndex i = index(kayit, sutun);
        Q_EMIT dataChanged(i, i);
    }
}

void TGridGorunumu::setOdakKayit(int kayit)
{
    if (kayit < -1 || kayit >= fKayitlar.size())
        kayit = -1;
    if (kayit == fOdakKayit)
        return;
    fOdakKayit = kayit;
    // a view learns it after the reset that ends the update, which would drop its current row again
    if (fGuncelleme > 0)
        fOdakBildirilecek = true;
    else
        Q_EMIT OdakKayitDegisti(kayit);
}

void TGridGorunumu::BeginUpdate()
{
    if (fGuncelleme++ == 0)
        beginResetModel();
}

void TGridGorunumu::EndUpdate()
{
    if (fGuncelleme == 0 || --fGuncelleme > 0)
        return;
    endResetModel();
    // the reset dropped the views' current row: give them the focus again
    if (std::exchange(fOdakBildirilecek, false) || fOdakKayit >= 0)
        Q_EMIT OdakKayitDegisti(fOdakKayit);
}

int TGridGorunumu::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(fKayitlar.size());
}

int TGridGorunumu::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(fSutunlar.size());
}

QVariant TGridGorunumu::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid())
        return QVariant();
    const QVariant v = Deger(indeks.row(), indeks.column());
    if (rol == Qt::EditRole)
        return v;
    if (rol == Qt::DisplayRole) {
        if (fSutunlar.at(indeks.column()).DegerTipi == u"Boolean")
            return QVariant();
        return DegerdenMetin(v);
    }
    if (rol == Qt::CheckStateRole && fSutunlar.at(indeks.column()).DegerTipi == u"Boolean")
        return DegerdenMantiksal(v) ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

bool TGridGorunumu::setData(const QModelIndex &indeks, const QVariant &deger, int rol)
{
    if (!indeks.isValid())
        return false;
    if (rol == Qt::EditRole)
        setDeger(indeks.row(), indeks.column(), deger);
    else if (rol == Qt::CheckStateRole)
        setDeger(indeks.row(), indeks.column(), deger.toInt() == Qt::Checked);
    else
        return false;
    return true;
}

QVariant TGridGorunumu::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < fSutunlar.size())
        return fSutunlar.at(bolum).Baslik;
    return QAbstractTableModel::headerData(bolum, yon, rol);
}

Qt::ItemFlags TGridGorunumu::flags(const QModelIndex &indeks) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indeks);
    if (indeks.isValid()) {
        f |= Qt::ItemIsEditable;
        if (fSutunlar.at(indeks.column()).DegerTipi == u"Boolean")
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

// ---- Values ----

namespace {

QString degerTipi(TFirebirdFieldType t)
{
    switch (t) {
    case fbtUnknown:
    case fbtString:
    case fbtFixedChar:
        return u"String"_s;
    case fbtSmallint:
    case fbtByte:
        return u"Smallint"_s;
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return u"Integer"_s;
    case fbtBoolean:
        return u"Boolean"_s;
    case fbtFloat:
    case fbtDecimal:
    case fbtDouble:
        return u"Float"_s;
    case fbtCurrency:
    case fbtSmallCurrency:
        return u"Currency"_s;
    case fbtDate:
    case fbtTime:
    case fbtDateTime:
        return u"DateTime"_s;
    case fbtBlob:
    case fbtMemo:
    case fbtGraphic:
    case fbtFmtMemo:
        return u"BLOB"_s;
    case fbtWideString:
        return u"WideString"_s;
    case fbtLargeint:
        return u"LargeInt"_s;
    case fbtVariant:
        return u"Variant"_s;
    case fbtTimeStamp:
        return u"SQLTimeStamp"_s;
    default:
        return QString();
    }
}

bool sifirTarihMi(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate() == SifirTarih();
    case QMetaType::QDateTime:
        return v.toDateTime() == QDateTime(SifirTarih(), QTime(0, 0));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toDouble() == 0;
    default:
        return false;
    }
}

int tamsayiOku(const QVariant &v, bool *var)
{
    *var = false;
    if (v.isNull())
        return 0;
    try {
        const int n = DegeriTamsayiyaCevir(v);
        *var = true;
        return n;
    } catch (const std::exception &) {
        return 0;
    }
}

// The first record whose value in the column, read as integer, is the key; -1 when none.
int kayitBul(const TGridGorunumu &g, int sutun, int id)
{
    if (sutun < 0 || sutun >= g.SutunSayisi())
        return -1;
    for (int k = 0; k < g.KayitSayisi(); ++k) {
        bool var = false;
        if (tamsayiOku(g.Deger(k, sutun), &var) == id && var)
            return k;
    }
    return -1;
}

// Fills record k by the participating columns from a value reader by field name; a field the reader lacks leaves
// its cell.
void kaydiDoldur(TGridGorunumu &g, int k, const std::function<std::optional<QVariant>(const QString &)> &deger,
                 bool sifirTarihBos)
{
    for (int i = 0; i < g.SutunSayisi(); ++i) {
        if (!g.SutunKatilir(i))
            continue;
        if (const std::optional<QVariant> v = deger(g.SutunAlanAdi(i)))
            g.setDeger(k, i, GridDegeri(g.Sutun(i).DegerTipi, *v, sifirTarihBos));
    }
}

std::function<std::optional<QVariant>(const QString &)> veriKumesindenOku(const TVeriKumesi &veri)
{
    return [&veri](const QString &alan) -> std::optional<QVariant> {
        const int i = veri.FieldIndex(alan);
        if (i < 0)
            return std::nullopt;
        return veri.Value(i);
    };
}

// Nulls first; numbers, money and dates by value; texts by the Turkish order.
int karsilastir(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    auto tarihMi = [](const QVariant &v) {
        return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
    };
    if (tarihMi(a) && tarihMi(b)) {
        const QDateTime x = DegeriTariheCevir(a), y = DegeriTariheCevir(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    auto metinMi = [](const QVariant &v) { return v.typeId() == QMetaType::QString; };
    if (!metinMi(a) && !metinMi(b)) {
        try {
            const double x = DegeriReelSayiyaCevir(a), y = DegeriReelSayiyaCevir(b);
            return x < y ? -1 : (y < x ? 1 : 0);
        } catch (const std::exception &) {
        }
    }
    return QString::compare(TurkceSiralamaAnahtari(DegerdenMetin(a)), TurkceSiralamaAnahtari(DegerdenMetin(b)),
                            Qt::CaseSensitive);
}

void olayiCagirSessiz(const TGridSatiriDoldurProc &proc, TGridGorunumu &g, TOzelSorguCalistir *r, int k)
{
    if (!proc || !r)
        return;
    try {
        proc(g, *r, k);
    } catch (...) {
        // a failing screen column leaves the row as filled
    }
}

} // namespace

QVariant GridDegeri(const QString &tip, const QVariant &v, bool sifirTarihBos)
{
    if (v.isNull())
        return QVariant();
    if (tip == u"String"_s || tip == u"WideString"_s)
        return DegerdenMetin(v);
    if (tip == u"Currency"_s)
        return QVariant::fromValue(DegeriParayaCevir(v));
    if (tip == u"Integer"_s || tip == u"Word"_s)
        return DegeriTamsayiyaCevir(v);
    // 64-bit keys and counters keep their high part
    if (tip == u"LargeInt"_s)
        return DegeriBuyukTamsayiyaCevir(v);
    if (tip == u"Boolean"_s)
        return DegeriMantiksalaCevir(v);
    if (tip == u"Float"_s)
        return DegeriReelSayiyaCevir(v);
    if (tip == u"DateTime"_s) {
        // a time of day is a date-time on the zero date
        const QVariant t = v.typeId() == QMetaType::QTime ? QVariant(QDateTime(SifirTarih(), v.toTime())) : v;
        if (sifirTarihBos && sifirTarihMi(t))
            return QVariant();
        return DegeriTariheCevir(t);
    }
    return v;
}

QStringList GridAlanListesi(const TGridGorunumu &gorunum, const VOZTablo &tablo, const QString &tabloAdi,
                            const QString &anahtarAlan)
{
    const bool joinli = tablo.JoinCount() > 0;
    auto nitele = [&](const QString &alan) { return joinli ? tabloAdi + u'.' + alan : alan; };
    QStringList alanlar{nitele(anahtarAlan)};
    for (int i = 0; i < gorunum.SutunSayisi(); ++i) {
        if (!gorunum.SutunKatilir(i, true))
            continue;
        const QString alan = gorunum.SutunAlanAdi(i);
        if (alan.compare(anahtarAlan, Qt::CaseInsensitive) != 0)
            alanlar << nitele(alan);
    }
    for (int j = 0; j < tablo.JoinCount(); ++j)
        alanlar << JoinTakmaAdi(tablo.JoinItem(j)->TabloAdi) + u'.' + tablo.JoinItem(j)->VeriAlani;
    return alanlar;
}

// ---- The runner ----

bool TOzelSorguCalistir::GridHazirla(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc, int IDSutun,
                                     int ID)
{
    if (!GridView)
        return true;
    TGridGorunumu &g = *GridView;
    for (int i = 0; i < g.SutunSayisi(); ++i) {
        const QString alan = g.SutunAlanAdi(i);
        const TFirebirdFieldDef *tanim = alan.isEmpty() ? nullptr : AlanTanimiBul(fTasarim, fTabloAdi, alan);
        if (!tanim)
            continue;
        TGridSutunu &s = g.Sutun(i);
        if (!tanim->Etiket.isEmpty() && s.Baslik != tanim->Etiket) {
            s.Baslik = tanim->Etiket;
            if (!g.Guncelleniyor())
                Q_EMIT g.headerDataChanged(Qt::Horizontal, i, i);
        }
        if (s.DegerTipi.trimmed().isEmpty())
            s.DegerTipi = degerTipi(tanim->DataType);
    }

    const bool sorguTuru = fSorguCikisTipi == dtQuery;
    auto sorgudanOku = [this](const QString &alan) -> std::optional<QVariant> {
        const int i = fQuery ? fQuery->FieldIndex(alan) : -1;
        if (i < 0)
            return std::nullopt;
        return fQuery->Value(i);
    };
    // The row event's errors reach the caller.
    auto doldur = [&](int k) {
        if (sorguTuru)
            kaydiDoldur(g, k, sorgudanOku, false);
        else
            kaydiDoldur(g, k, veriKumesindenOku(*DataSet()), true);
        if (GridSatirProc)
            GridSatirProc(g, *this, k);
    };

    // A key without a key column fills nothing.
    if (ID >= 0 && (IDSutun < 0 || IDSutun >= g.SutunSayisi()))
        return true;
    if (sorguTuru) {
        doldur(g.KayitEkle());
        return true;
    }
    TVeriKumesi &d = *DataSet();
    if (!d.Active())
        return true;
    if (ID < 0) {
        d.FetchAll();
        // walked on the cursor, so that the row event reads the runner's row; the cursor is put back after
        const int eski = d.RecNo();
        for (d.First(); !d.Eof(); d.Next())
            doldur(g.KayitEkle());
        if (eski >= 1)
            d.SetRecNo(eski);
        return true;
    }
    QString anahtar = fBirincilAnahtar.trimmed();
    if (anahtar.isEmpty())
        anahtar = g.SutunAlanAdi(IDSutun);
    if (d.Locate(anahtar, ID)) {
        int k = kayitBul(g, IDSutun, ID);
        if (k < 0)
            k = g.KayitEkle();
        doldur(k);
    } else if (d.RecNo() >= 1) {
        // an empty data set has no current row to copy
        doldur(g.KayitEkle());
    }
    return true;
}

void TOzelSorguCalistir::GrideDoldur(TGridGorunumu *GridView, int IDSutun, int ID,
                                     const TGridSatiriDoldurProc &GridSatirProc)
{
    if (!GridView)
        return;
    TGridGorunumu &g = *GridView;
    const bool devam = OncekiGrideDevam;
    if (!devam) {
        g.BeginUpdate();
        if (ID == -1)
            g.setKayitSayisi(0);
    }
    try {
        GridHazirla(GridView, GridSatirProc, IDSutun, ID);
        if (IDSutun >= 0 && ID != -1)
            if (const int k = kayitBul(g, IDSutun, ID); k >= 0)
                g.setOdakKayit(k);
    } catch (...) {
        if (!devam)
            g.EndUpdate();
        throw;
    }
    if (!devam)
        g.EndUpdate();
}

// ---- The table data set ----

void VOZTablo::GridBagla(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc)
{
    fGridView = GridView;
    fGridSatiriDoldurProc = GridSatirProc;
}

void VOZTablo::GridDuzelt(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc)
{
    if (!GridView)
        return;
    TGridGorunumu &g = *GridView;
    const int k = g.OdakKayit();
    if (k < 0 || k >= g.KayitSayisi() || !Active() || RecNo() < 1 || RecNo() > RecordCount())
        return;
    // dates of 0 are empty cells, as when the grid was filled
    kaydiDoldur(g, k, veriKumesindenOku(*this), true);
    olayiCagirSessiz(GridSatirProc, g, fSorguCalistir.get(), k);
}

// ---- The insert builder ----

void VOZInsert::GrideEkle(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc, int SiralamaSutunu)
{
    // only a row this builder has written goes into the grid
    if (!GridView || !fExecuteYapildi || !fSorguCalistir)
        return;
    TGridGorunumu &g = *GridView;
    const QString anahtar = AnahtarAlan().toUpper();
    // the key as the statement returned it, every other field as the parameter held it
    auto deger = [&](const QString &alan) { return FieldByName(alan, alan.toUpper() == anahtar); };

    int once = -1;
    if (!g.SutunAlanAdi(SiralamaSutunu).isEmpty()) {
        const QString &tip = g.Sutun(SiralamaSutunu).DegerTipi;
        const QVariant yeni = GridDegeri(tip, deger(g.SutunAlanAdi(SiralamaSutunu)), true);
        for (int k = 0; k < g.KayitSayisi() && once < 0; ++k)
            if (karsilastir(g.Deger(k, SiralamaSutunu), yeni) > 0)
                once = k;
    }
    const int k = once >= 0 ? g.KayitAraYaEkle(once) : g.KayitEkle();
    for (int i = 0; i < g.SutunSayisi(); ++i)
        if (g.SutunKatilir(i))
            g.setDeger(k, i, GridDegeri(g.Sutun(i).DegerTipi, deger(g.SutunAlanAdi(i)), true));
    olayiCagirSessiz(GridSatirProc, g, fSorguCalistir.get(), k);
    g.setOdakKayit(k);
}
