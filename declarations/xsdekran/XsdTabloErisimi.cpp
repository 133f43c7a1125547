#include "declarations/xsdekran/XsdTabloErisimi.h"

#include "components/kontroller/GridYardimcilari.h"
#include "database/GridSatirlari.h"
#include "framework/GridBaglantisi.h"

#include <QTableView>

namespace {

QTableView *gorunum(const QObject *k)
{
    return qobject_cast<QTableView *>(const_cast<QObject *>(k));
}

TGridGorunumu *model(const QObject *k)
{
    QTableView *v = gorunum(k);
    return v ? GridModeli(v) : nullptr;
}

bool bos(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

} // namespace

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
    return bos(v) ? QVariant() : v;
}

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
    for (int k = m->KayitSayisi() - 1; k >= 0; --k) {
        bool hepsiBos = true;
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
