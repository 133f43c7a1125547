#include "ledger/ekran/FisListesiTemeli.h"

#include "database/FbSorgu.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisBildirici.h"
#include "ledger/ekran/FisOrtakEkrani.h"
#include "ledger/ListeModeli.h"

#include <QTableView>

using namespace FisOrtak;

TFisListesiTemeli::TFisListesiTemeli(TEntegrasyonDefterTipi defter, const QString &ad, const QString &gunlukCinsi,
                                     std::vector<TListeSutunu<TListeSatiri>> sutunlar, QWidget *sahip)
    : TPelorinForm(sahip), mdListe(new TFisListesiModeli(std::move(sutunlar), this)), fDefter(defter)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, QStringLiteral("Fiş Listesi"), gunlukCinsi);
    connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, this, &TFisListesiTemeli::fisDegisti);
}

TFisListesiTemeli::~TFisListesiTemeli() = default;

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
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
}

void TFisListesiTemeli::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    if (fYenilenecek)
        Hazirla();
}

void TFisListesiTemeli::fisDegisti(TEntegrasyonDefterTipi defter, const QString &firmaKodu, qint32 yil)
{
    // rows not read yet are read for the current firm and year when shown
    if (defter != fDefter || fYil == 0 || yil != fYil || firmaKodu != fFirma)
        return;
    fYenilenecek = true;
    if (fYenilemeBekliyor)
        return;
    fYenilemeBekliyor = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fYenilemeBekliyor = false;
            if (fYenilenecek && isVisible())
                Hazirla();
        },
        Qt::QueuedConnection);
}

void TFisListesiTemeli::Hazirla()
{
    // a part of the rows at a time goes in as it is read: the grid takes each part in one insert
    constexpr size_t kParca = 4096;
    fYenilenecek = false;
    fOdak = OdakliFisID();
    mdListe->SatirlariAta({}, int(Firma.Yil));
    int odak = -1;
    fFirma.clear();
    fYil = 0;
    if (FirmaSecili()) {
        fFirma = Firma.GercekKod.trimmed();
        fYil = qint32(Firma.Yil);
        std::vector<TListeSatiri> parca;
        parca.reserve(kParca);
        // the whole year while no working period is chosen (the zero date)
        FisListesiniOku(sorgu(), Firma.GercekKod, qint32(Firma.Yil),
                        TarihDoluMu(Firma.Donem1) ? Firma.Donem1 : QDate(Firma.Yil, 1, 1),
                        TarihDoluMu(Firma.Donem2) ? Firma.Donem2 : QDate(Firma.Yil, 12, 31), [&](const TSorgu &q) {
                            TListeSatiri &s = parca.emplace_back();
                            satirOku(q, s);
                            if (odak < 0 && fOdak != 0 && s.ID == fOdak)
                                odak = mdListe->rowCount() + int(parca.size()) - 1;
                            if (parca.size() == kParca)
                                mdListe->SatirlarEkle(parca);
                        });
        mdListe->SatirlarEkle(parca);
    }
    if (odak >= 0)
        grListe->selectRow(odak);
    else if (mdListe->rowCount() > 0)
        grListe->selectRow(0);
}

const TFisListesiTemeli::TListeSatiri *TFisListesiTemeli::odakliSatir() const
{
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
    const TListeSatiri s = *odakli;
    const QString soru = QLatin1Char('"') + fisAdi(s) +
                         (s.Aciklama.isEmpty() ? QString() : QStringLiteral(" - ") + s.Aciklama) +
                         QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
    if (MesajKutusuGoster(soru, QStringLiteral("SİL"), mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    TIslem *sil = VelnaForm1->Islemler()->Sil;
    sil->KayitGunlugu.IslemKod = NumaraMetni(s.FisNo);
    sil->KayitGunlugu.IslemTarihi = s.Tarih;
    sil->KayitGunlugu.Aciklama = s.Aciklama;
    TEntegrasyon e(GecerliCalismaBaglami());
    e.DefterTipi = fDefter;
    e.HataUyarisi = false;
    const bool silindi = e.KayitliFisiSil(s.ID);
    if (!silindi)
        Uyar(e.HataMesaji());
    // the list shows at once what its own delete left (a voucher another workstation removed goes too)
    Hazirla();
    return silindi;
}
