#include "declarations/XmlIzgara.h"

#include "components/kontroller/GridYardimcilari.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/XmlTipler.h"
#include "framework/GridBaglantisi.h"

#include <QCoreApplication>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

TGridKolonu kolon(QAbstractItemView *izgara, const QString &uyeAdi)
{
    const TGridGorunumu *m = GridModeli(izgara);
    return m ? GridKolonu(izgara, m->Ad + uyeAdi) : TGridKolonu{};
}

// The item's members that hold a node, with their columns; the item is a standalone one of the list's class.
template <typename F> void kolonlariGez(const TXmlOge &oge, QAbstractItemView *izgara, F &&f)
{
    for (const TXmlOge::TUye &u : oge.Uyeler()) {
        if (!u.Nesne)
            continue;
        const TGridKolonu k = kolon(izgara, u.Ad);
        if (k.Gecerli())
            f(u, k);
    }
}

} // namespace

QAbstractItemView *ListeIzgarasi(const TXmlOgeler *liste)
{
    auto *v = qobject_cast<QTableView *>(liste ? liste->Control() : nullptr);
    return v && GridModeli(v) ? v : nullptr;
}

void ListeyiIzgaradanDoldur(TXmlOgeler *liste, QAbstractItemView *izgara)
{
    TGridGorunumu *m = GridModeli(izgara);
    if (!m)
        return;
    Grid_DuzenlemeyiKaydet(izgara);
    liste->Clear();
    for (int kayit = 0; kayit < m->KayitSayisi(); ++kayit) {
        TXmlOge *oge = liste->Add();
        kolonlariGez(*oge, izgara, [&](const TXmlOge::TUye &u, const TGridKolonu &k) {
            if (!u.Nesne->ListeMi())
                static_cast<TXmlOge *>(u.Nesne.get())->SetDeger(m->Deger(kayit, k.Sutun));
        });
    }
}

TIzgaraOkuma::TIzgaraOkuma(QAbstractItemView *izgara) : fIzgara(izgara), fModel(GridModeli(izgara))
{
    if (!fModel)
        return;
    fModel->BeginUpdate();
    fModel->setKayitSayisi(0);
}

TIzgaraOkuma::~TIzgaraOkuma()
{
    if (fModel)
        fModel->EndUpdate();
}

int TIzgaraOkuma::KayitEkle()
{
    return fModel ? fModel->KayitEkle() : -1;
}

void TIzgaraOkuma::HucreYaz(int kayit, const QString &uyeAdi, const TXmlOge &uye)
{
    if (!fModel || kayit < 0)
        return;
    if (const TGridKolonu k = kolon(fIzgara, uyeAdi.toUpper()); k.Gecerli())
        Grid_HucreDegeriYaz(k, kayit, uye.Deger(), false, true);
}

void IzgarayiBosalt(QAbstractItemView *izgara)
{
    if (TGridGorunumu *m = GridModeli(izgara))
        m->setKayitSayisi(0);
}

void IzgaraKolonlariniGoster(const TXmlOgeler *liste, QAbstractItemView *izgara, const QString &surum)
{
    const std::unique_ptr<TXmlOge> gecici = liste->GeciciOge();
    auto *tablo = qobject_cast<QTableView *>(izgara);
    kolonlariGez(*gecici, izgara, [&](const TXmlOge::TUye &u, const TGridKolonu &k) {
        const bool gorunur = u.Nesne->BuSemadaKullanildi(surum);
        k.Model()->Sutun(k.Sutun).Gorunur = gorunur;
        if (tablo)
            tablo->setColumnHidden(k.Sutun, !gorunur);
    });
}

void IzgaraKolonlariniAyarla(const TXmlOgeler *liste, QAbstractItemView *izgara)
{
    const std::unique_ptr<TXmlOge> gecici = liste->GeciciOge();
    kolonlariGez(*gecici, izgara, [&](const TXmlOge::TUye &u, const TGridKolonu &k) {
        if (u.Nesne->ListeMi())
            return;
        const auto *e = static_cast<const TXmlOge *>(u.Nesne.get());
        QString &tur = k.Model()->Sutun(k.Sutun).DegerTipi;
        // a column set up by the screen keeps its kind
        if (!tur.isEmpty())
            return;
        if (e->VeriTipiNumerik())
            tur = u"Currency"_s;
        else if (e->VeriTipi() == u"boolean"_s)
            tur = u"Boolean"_s;
        else
            tur = u"String"_s;
    });
}

bool IzgarayiKontrolEt(const TXmlOgeler *liste, QAbstractItemView *izgara, const QString &surum, QString &baslik,
                       QString &mesaj)
{
    TGridGorunumu *m = GridModeli(izgara);
    if (!m)
        return true;
    Grid_DuzenlemeyiKaydet(izgara);
    const std::unique_ptr<TXmlOge> gecici = liste->GeciciOge();
    for (int kayit = 0; kayit < m->KayitSayisi(); ++kayit) {
        if (Grid_SatirBosMu(izgara, kayit))
            continue;
        bool tamam = true;
        kolonlariGez(*gecici, izgara, [&](const TXmlOge::TUye &u, const TGridKolonu &k) {
            if (!tamam || u.Nesne->ListeMi() || !u.Nesne->BuSemadaKullanildi(surum))
                return;
            auto *e = static_cast<TXmlOge *>(u.Nesne.get());
            e->SetDeger(Grid_HucreDegeri(k, kayit));
            const QVariant deger = e->DegerMetniBos() ? QVariant() : e->DegerSakla();
            const QString m = TVelnaXML::AlanKurallari(e->Ozellikler, deger);
            if (m.isEmpty())
                return;
            tamam = false;
            baslik = k.Baslik();
            mesaj = m;
            Grid_HucreyeOdaklan(k, kayit, true, true);
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
        });
        if (!tamam)
            return false;
    }
    return true;
}
