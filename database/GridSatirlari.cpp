#include "database/GridSatirlari.h"

#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "database/AlanNumaralari.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString TGridGorunumu::SutunAlanAdi(int sutun) const
{
    const QString &ad = Sutunlar.at(sutun).Ad;
    if (ad.size() < Ad.size() || ad.left(Ad.size()).compare(Ad, Qt::CaseInsensitive) != 0)
        return QString();
    return ad.mid(Ad.size());
}

bool TGridGorunumu::SutunKatilir(int sutun, bool gruplu) const
{
    const TGridSutunu &s = Sutunlar.at(sutun);
    return !SutunAlanAdi(sutun).isEmpty() && (s.Gorunur || s.Tag == 1 || (gruplu && s.GrupIndeksi > 0));
}

int TGridGorunumu::SutunBul(const QString &alanAdi) const
{
    for (int i = 0; i < Sutunlar.size(); ++i)
        if (SutunAlanAdi(i).compare(alanAdi, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TGridGorunumu::KayitEkle(int once)
{
    QVector<QVariant> bos(Sutunlar.size());
    if (once < 0 || once >= Kayitlar.size()) {
        Kayitlar.append(bos);
        return Kayitlar.size() - 1;
    }
    Kayitlar.insert(once, bos);
    return once;
}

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
    if (v.typeId() == QMetaType::QDate)
        return v.toDate() == SifirTarih();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime() == QDateTime(SifirTarih(), QTime(0, 0));
    return false;
}

QVariant tipeGoreOku(const QString &tip, const QVariant &v, bool sifirTarihBos)
{
    if (v.isNull())
        return QVariant();
    if (tip == u"String"_s || tip == u"WideString"_s)
        return v.toString();
    if (tip == u"Currency"_s)
        return QVariant::fromValue(DegeriParayaCevir(v));
    if (tip == u"Integer"_s || tip == u"Word"_s || tip == u"LargeInt"_s)
        return DegeriTamsayiyaCevir(v);
    if (tip == u"Boolean"_s)
        return DegeriMantiksalaCevir(v);
    if (tip == u"Float"_s)
        return DegeriReelSayiyaCevir(v);
    if (tip == u"DateTime"_s) {
        if (sifirTarihBos && sifirTarihMi(v))
            return QVariant();
        return v.typeId() == QMetaType::QDate ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : v;
    }
    return v;
}

// Fills record k from a value reader by field name.
void kaydiDoldur(TGridGorunumu &g, int k, const std::function<QVariant(const QString &)> &deger, bool sifirTarihBos)
{
    for (int i = 0; i < g.Sutunlar.size(); ++i)
        if (g.SutunKatilir(i))
            g.Kayitlar[k][i] = tipeGoreOku(g.Sutunlar.at(i).DegerTipi, deger(g.SutunAlanAdi(i)), sifirTarihBos);
}

int kayitBul(const TGridGorunumu &g, int sutun, qint64 id)
{
    if (sutun < 0)
        return -1;
    for (int k = 0; k < g.Kayitlar.size(); ++k) {
        const QVariant &v = g.Kayitlar.at(k).value(sutun);
        if (!v.isNull() && v.toLongLong() == id)
            return k;
    }
    return -1;
}

} // namespace

QStringList GridAlanListesi(const TGridGorunumu &gorunum, const VOZTablo &tablo, const QString &anahtarAlan)
{
    const bool joinli = tablo.JoinCount() > 0;
    const QString t = tablo.TabloAdi();
    auto nitele = [&](const QString &alan) { return joinli ? t + u'.' + alan : alan; };
    QStringList alanlar{nitele(anahtarAlan)};
    for (int i = 0; i < gorunum.Sutunlar.size(); ++i) {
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

void GridSutunlariniHazirla(TGridGorunumu &gorunum, const TVeriTAsarimi *tasarim, const QString &tabloAdi)
{
    for (int i = 0; i < gorunum.Sutunlar.size(); ++i) {
        const QString alan = gorunum.SutunAlanAdi(i);
        if (alan.isEmpty())
            continue;
        const TFirebirdFieldDef *tanim = AlanTanimiBul(tasarim, tabloAdi, alan);
        if (!tanim)
            continue;
        TGridSutunu &s = gorunum.Sutunlar[i];
        if (!tanim->Etiket.isEmpty())
            s.Baslik = tanim->Etiket;
        if (s.DegerTipi.trimmed().isEmpty())
            s.DegerTipi = degerTipi(tanim->DataType);
    }
}

bool GrideDoldur(TGridGorunumu &gorunum, TVeriKumesi &veri, const QString &tabloAdi, const TVeriTAsarimi *tasarim,
                 const QString &idSutunu, int id, const TGridSatiriDoldurProc &proc, bool oncekiGrideDevam)
{
    if (!oncekiGrideDevam) {
        gorunum.BeginUpdate();
        if (id == -1)
            gorunum.Kayitlar.clear();
    }
    struct Bitir
    {
        TGridGorunumu &g;
        bool devam;
        ~Bitir()
        {
            if (!devam)
                g.EndUpdate();
        }
    } bitir{gorunum, oncekiGrideDevam};

    GridSutunlariniHazirla(gorunum, tasarim, tabloAdi);
    auto deger = [&](int satir) {
        return [&veri, satir](const QString &alan) {
            const int i = veri.FieldIndex(alan);
            return i < 0 ? QVariant() : veri.Satir(satir).value(i);
        };
    };
    const int idKolon = idSutunu.isEmpty() ? -1 : gorunum.SutunBul(idSutunu);
    if (id < 0) {
        veri.FetchAll();
        for (int r = 0; r < veri.RecordCount(); ++r) {
            const int k = gorunum.KayitEkle();
            kaydiDoldur(gorunum, k, deger(r), true);
            if (proc)
                proc(gorunum, k);
        }
    } else if (idKolon >= 0) {
        const QString anahtar = gorunum.SutunAlanAdi(idKolon);
        int k = -1;
        if (veri.Locate(anahtar, id)) {
            k = kayitBul(gorunum, idKolon, id);
            if (k < 0)
                k = gorunum.KayitEkle();
        } else {
            k = gorunum.KayitEkle();
        }
        if (veri.RecNo() >= 1)
            kaydiDoldur(gorunum, k, deger(veri.RecNo() - 1), true);
        if (proc)
            proc(gorunum, k);
    }
    if (idKolon >= 0 && id != -1) {
        const int k = kayitBul(gorunum, idKolon, id);
        if (k >= 0)
            gorunum.OdakKayit = k;
    }
    return true;
}

int GrideSorgudanEkle(TGridGorunumu &gorunum, const TSorgu &sorgu, const TGridSatiriDoldurProc &proc)
{
    const int k = gorunum.KayitEkle();
    kaydiDoldur(
        gorunum, k, [&](const QString &alan) { return sorgu.FieldByName(alan); }, false);
    if (proc)
        proc(gorunum, k);
    return k;
}

void GridDuzelt(TGridGorunumu &gorunum, const TVeriKumesi &veri, const TGridSatiriDoldurProc &proc)
{
    const int k = gorunum.OdakKayit;
    if (k < 0 || k >= gorunum.Kayitlar.size() || veri.RecNo() < 1)
        return;
    gorunum.BeginUpdate();
    for (int i = 0; i < gorunum.Sutunlar.size(); ++i)
        if (gorunum.SutunKatilir(i)) {
            const int f = veri.FieldIndex(gorunum.SutunAlanAdi(i));
            gorunum.Kayitlar[k][i] = f < 0 ? QVariant() : veri.Value(f);
        }
    if (proc) {
        try {
            proc(gorunum, k);
        } catch (...) {
        }
    }
    gorunum.EndUpdate();
}

void GrideEkle(TGridGorunumu &gorunum, const VOZInsert &ins, const TGridSatiriDoldurProc &proc,
               const QString &siralamaSutunu)
{
    const QString anahtar = ins.AnahtarAlan().toUpper();
    auto deger = [&](const QString &alan) { return ins.FieldByName(alan, alan.toUpper() == anahtar); };
    gorunum.BeginUpdate();
    int once = -1;
    const int siraKolon = siralamaSutunu.isEmpty() ? -1 : gorunum.SutunBul(siralamaSutunu);
    if (siraKolon >= 0) {
        const QVariant yeni = deger(gorunum.SutunAlanAdi(siraKolon));
        for (int k = 0; k < gorunum.Kayitlar.size(); ++k) {
            const QVariant &v = gorunum.Kayitlar.at(k).value(siraKolon);
            if (QVariant::compare(v, yeni) == QPartialOrdering::Greater) {
                once = k;
                break;
            }
        }
    }
    const int k = gorunum.KayitEkle(once);
    for (int i = 0; i < gorunum.Sutunlar.size(); ++i) {
        if (!gorunum.SutunKatilir(i))
            continue;
        QVariant v = deger(gorunum.SutunAlanAdi(i));
        if (gorunum.Sutunlar.at(i).DegerTipi == u"DateTime"_s && (v.isNull() || sifirTarihMi(v)))
            v = QVariant();
        gorunum.Kayitlar[k][i] = v;
    }
    if (proc) {
        try {
            proc(gorunum, k);
        } catch (...) {
        }
    }
    gorunum.OdakKayit = k;
    gorunum.EndUpdate();
}
