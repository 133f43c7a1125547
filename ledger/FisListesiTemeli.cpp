/*
 * Keeps the open voucher lists in step with what is stored. Each list registers itself when built,
 * and a save or delete marks the lists of the same book; a mark leads to Hazirla at once or, for a
 * hidden list, from showEvent. Hazirla alone runs the query and fills the model. Kur has to come
 * before the first reload, since it sets the grid in which Hazirla looks for the focus and selects
 * a row.
 */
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

#include <QPointer>
#include <QTableView>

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
                                     std::vector<TListeSutunu<TListeSatiri>> sutunlar, QWidget *sahip)
    : TPelorinForm(sahip), mdListe(new TFisListesiModeli(std::move(sutunlar), this)), fDefter(defter)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, QStringLiteral("Fiş Listesi"), gunlukCinsi);
    acikListeler() << this;
}

TFisListesiTemeli::~TFisListesiTemeli()
{
    // Done here while the QObject part still lives: once that is gone, the stored pointer reads
    // null and no longer matches this one.
    acikListeler().removeAll(QPointer<TFisListesiTemeli>(this));
}

void TFisListesiTemeli::Kur(QTableView *liste, int uzayan)
{
    grListe = liste;
    ListeGridiniHazirla(grListe, mdListe, uzayan);
    grListe->installEventFilter(this);
    connect(grListe, &QAbstractItemView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    i->Duzenle->OnGerceklestir = [this] { FisiAc(); };
    // The delete is asked and written by the list itself; the log row only when it landed.
    i->Sil->OnGerceklestir = [this] { fSilindi = FisiSil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &, bool &onay) { onay = fSilindi; };
    // The query is bound to firm, period and year, so a change of any of them makes the rows
    // stale.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
}

void TFisListesiTemeli::ListeleriYenile(TEntegrasyonDefterTipi defter)
{
    // The method is looked up by its name at run time, so renaming yenilenmeli still compiles but
    // the lists are no longer told.
    for (const QPointer<TFisListesiTemeli> &l : std::as_const(acikListeler()))
        if (l && l->fDefter == defter)
            QMetaObject::invokeMethod(l.data(), "yenilenmeli");
}

void TFisListesiTemeli::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    // The flag starts out true, so a list that nothing has loaded yet is filled when first shown;
    // one already loaded is not read twice.
    if (fYenilenecek)
        Hazirla();
}

void TFisListesiTemeli::yenilenmeli()
{
    // Set before the visibility test, so a hidden list carries the mark until it is shown.
    fYenilenecek = true;
    if (isVisible())
        Hazirla();
}

void TFisListesiTemeli::Hazirla()
{
    // a part of the rows at a time goes in as it is read: the grid takes each part in one insert
    constexpr size_t kParca = 4096;
    fYenilenecek = false;
    // Taken before the model is emptied, as the focused row is gone after that.
    fOdak = OdakliFisID();
    mdListe->SatirlariAta({}, int(Firma.Yil));
    int odak = -1;
    if (FirmaSecili()) {
        TSorguCalistir r(dtQuery);
        r.Ekle(sorgu());
        r.ParamByName("YIL").SetValue(int(Firma.Yil));
        r.ParamByName("FIRMA").SetValue(Firma.GercekKod);
        // the whole year while no working period is chosen (the zero date)
        r.ParamByName("D1").SetValue(TarihDoluMu(Firma.Donem1) ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
        // Each bound falls back by itself: with only Donem1 chosen, the list runs from there to 31
        // December of Firma.Yil.
        r.ParamByName("D2").SetValue(TarihDoluMu(Firma.Donem2) ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
        r.Execute();
        std::vector<TListeSatiri> parca;
        parca.reserve(kParca);
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TListeSatiri &s = parca.emplace_back();
            satirOku(*q, s);
            // The row number is the rows already in the model plus the place in the current part:
            // with 4096 rows handed over and the match third in the part, 4096 + 3 - 1 = 4098.
            // This counts on parca being empty after each SatirlarEkle.
            if (odak < 0 && fOdak != 0 && s.ID == fOdak)
                odak = mdListe->rowCount() + int(parca.size()) - 1;
            if (parca.size() == kParca)
                mdListe->SatirlarEkle(parca);
        }
        // The last part is seldom full, so the loop has not handed it over.
        mdListe->SatirlarEkle(parca);
        r.Close();
    }
    // A voucher that was deleted or falls outside the new period is not found again, and the first
    // row takes the focus.
    if (odak >= 0)
        grListe->selectRow(odak);
    else if (mdListe->rowCount() > 0)
        grListe->selectRow(0);
}

const TFisListesiTemeli::TListeSatiri *TFisListesiTemeli::odakliSatir() const
{
    // Without a current cell the row is -1, which gives null. The pointer leads into the model's
    // rows and holds only until the next reload.
    const int r = grListe->currentIndex().row();
    return r >= 0 && r < mdListe->rowCount() ? &mdListe->Satir(r) : nullptr;
}

qint32 TFisListesiTemeli::OdakliFisID() const
{
    const TListeSatiri *s = odakliSatir();
    return s ? s->ID : 0;
}

bool TFisListesiTemeli::FisiAc()
{
    const TListeSatiri *s = odakliSatir();
    return s && fisiAc(*s);
}

QString TFisListesiTemeli::fisAdi(const TListeSatiri &satir) const
{
    return NumaraMetni(satir.FisNo);
}

bool TFisListesiTemeli::FisiSil()
{
    const TListeSatiri *odakli = odakliSatir();
    if (!odakli || odakli->ID <= 0)
        return false;
    // A copy, because a reload while the question is open would replace the rows that odakli
    // points into.
    const TListeSatiri s = *odakli;
    const QString soru = QLatin1Char('"') + fisAdi(s) +
                         (s.Aciklama.isEmpty() ? QString() : QStringLiteral(" - ") + s.Aciklama) +
                         QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
    if (MesajKutusuGoster(soru, QStringLiteral("SİL"), mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    TIslem *sil = VelnaForm1->Islemler()->Sil;
    // The log entry is filled before the delete, while the voucher's number, date and text are
    // still at hand.
    sil->KayitGunlugu.IslemKod = NumaraMetni(s.FisNo);
    sil->KayitGunlugu.IslemTarihi = s.Tarih;
    sil->KayitGunlugu.Aciklama = s.Aciklama;
    TEntegrasyon e(GecerliCalismaBaglami());
    e.DefterTipi = fDefter;
    e.HataUyarisi = false;
    const bool silindi = e.KayitliFisiSil(s.ID);
    if (!silindi)
        Uyar(e.HataMesaji());
    // Also run after a failed delete, so the lists show what is really stored. This list is of the
    // same book and reloads too, which is why s must not point into its rows.
    ListeleriYenile(fDefter);
    return silindi;
}
