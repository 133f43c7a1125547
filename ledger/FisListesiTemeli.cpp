#include "ledger/FisListesiTemeli.h"

#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisOrtak.h"
#include "ledger/ListeModeli.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

using namespace FisOrtak;

namespace {

// The open lists: a save or delete marks them for reloading, a shown one reloads at once.
QList<QPointer<TFisListesiTemeli>> &acikListeler()
{
    static QList<QPointer<TFisListesiTemeli>> listeler;
    return listeler;
}

} // namespace

TFisListesiTemeli::TFisListesiTemeli(TEntegrasyonDefterTipi defter, const QString &ad, const QString &gunlukCinsi,
                                     QWidget *sahip)
    : TPelorinForm(sahip), fDefter(defter)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, QStringLiteral("Fiş Listesi"), gunlukCinsi);
    acikListeler() << this;
}

TFisListesiTemeli::~TFisListesiTemeli()
{
    acikListeler().removeAll(QPointer<TFisListesiTemeli>(this));
}

void TFisListesiTemeli::Kur(QTableWidget *liste, const QList<int> &sagaYasli)
{
    grListe = liste;
    fSagaYasli = sagaYasli;
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->installEventFilter(this);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    i->Duzenle->OnGerceklestir = [this] { FisiAc(); };
    // The delete is asked and written by the list itself; the log row only when it landed.
    i->Sil->OnGerceklestir = [this] { fSilindi = FisiSil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &, bool &onay) { onay = fSilindi; };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
}

void TFisListesiTemeli::ListeleriYenile(TEntegrasyonDefterTipi defter)
{
    for (const QPointer<TFisListesiTemeli> &l : std::as_const(acikListeler()))
        if (l && l->fDefter == defter)
            QMetaObject::invokeMethod(l.data(), "yenilenmeli");
}

void TFisListesiTemeli::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    if (fYenilenecek)
        Hazirla();
}

void TFisListesiTemeli::yenilenmeli()
{
    fYenilenecek = true;
    if (isVisible())
        Hazirla();
}

void TFisListesiTemeli::Hazirla()
{
    fYenilenecek = false;
    fOdak = OdakliFisID();
    grListe->setRowCount(0);
    fSatirlar.clear();
    fHucreler.clear();
    if (FirmaSecili()) {
        TSorguCalistir r(dtDataSet);
        r.Ekle(sorgu());
        r.ParamByName("YIL").SetValue(int(Firma.Yil));
        r.ParamByName("FIRMA").SetValue(Firma.GercekKod);
        r.ParamByName("D1").SetValue(Firma.Donem1.isValid() ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
        r.ParamByName("D2").SetValue(Firma.Donem2.isValid() ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
        r.Execute();
        for (r.First(); !r.Eof(); r.Next())
            satirOku(r);
        r.Close();
    }
    doldur();
    if (grListe->rowCount() > 0 && grListe->currentRow() < 0)
        grListe->selectRow(0);
}

void TFisListesiTemeli::satirEkle(const TListeSatiri &satir, const QStringList &hucreler)
{
    fSatirlar << satir;
    fHucreler << hucreler;
}

// The rows go in at once: a row inserted at a time while the view is attached makes every cell that follows
// re-measure the rows above it, which grows with the square of the list.
void TFisListesiTemeli::doldur()
{
    const int n = int(fSatirlar.size());
    grListe->setRowCount(n);
    int odak = -1;
    for (int r = 0; r < n; ++r) {
        const QStringList &hucreler = fHucreler.at(r);
        for (int c = 0; c < hucreler.size(); ++c) {
            auto *oge = new QTableWidgetItem(hucreler.at(c));
            oge->setTextAlignment((fSagaYasli.contains(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            grListe->setItem(r, c, oge);
        }
        if (odak < 0 && fSatirlar.at(r).ID == fOdak)
            odak = r;
    }
    fHucreler.clear();
    if (odak >= 0)
        grListe->selectRow(odak);
}

qint32 TFisListesiTemeli::OdakliFisID() const
{
    const int r = grListe->currentRow();
    return r >= 0 && r < fSatirlar.size() ? fSatirlar.at(r).ID : 0;
}

bool TFisListesiTemeli::FisiAc()
{
    const int r = grListe->currentRow();
    return r >= 0 && r < fSatirlar.size() && fisiAc(fSatirlar.at(r));
}

QString TFisListesiTemeli::fisAdi(const TListeSatiri &satir) const
{
    return NumaraMetni(satir.FisNo);
}

bool TFisListesiTemeli::FisiSil()
{
    const int r = grListe->currentRow();
    if (r < 0 || r >= fSatirlar.size() || fSatirlar.at(r).ID <= 0)
        return false;
    const TListeSatiri s = fSatirlar.at(r);
    const QString soru = QLatin1Char('"') + fisAdi(s) +
                         (s.Aciklama.isEmpty() ? QString() : QStringLiteral(" - ") + s.Aciklama) +
                         QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
    if (MesajKutusuGoster(soru, QStringLiteral("SİL"), mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    TIslem *sil = VelnaForm1->Islemler()->Sil;
    sil->KayitGunlugu.IslemKod = NumaraMetni(s.FisNo);
    sil->KayitGunlugu.IslemTarihi = s.Tarih;
    sil->KayitGunlugu.Aciklama = s.Aciklama;
    TEntegrasyon e;
    e.DefterTipi = fDefter;
    e.HataUyarisi = false;
    const bool silindi = e.KayitliFisiSil(s.ID);
    if (!silindi)
        Uyar(e.HataMesaji());
    ListeleriYenile(fDefter);
    return silindi;
}
