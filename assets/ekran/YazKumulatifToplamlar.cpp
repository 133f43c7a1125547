#include "assets/ekran/YazKumulatifToplamlar.h"

#include "assets/YazarKasa.h"
#include "assets/ekran/YazFisGiris.h"
#include "assets/ekran/YazarKasaEkranlari.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/vxEditorler.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_YazKumulatifToplamlar.h"

using namespace Qt::StringLiterals;

TYazKumulatifToplamlar::TYazKumulatifToplamlar(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"YazKumulatifToplamlar"_s, u"KÜMÜLATİF TOPLAMLAR"_s, u"Kümülatif Toplamlar"_s);
    Ui::TYazKumulatifToplamlar ui;
    ui.setupUi(this);
    const std::array<TvxCurrencyEdit *, 12> b{ui.Brut01, ui.Brut02, ui.Brut03, ui.Brut04, ui.Brut05, ui.Brut06,
                                              ui.Brut07, ui.Brut08, ui.Brut09, ui.Brut10, ui.Brut11, ui.Brut12};
    const std::array<TvxCurrencyEdit *, 12> k{ui.KDV01, ui.KDV02, ui.KDV03, ui.KDV04, ui.KDV05, ui.KDV06,
                                              ui.KDV07, ui.KDV08, ui.KDV09, ui.KDV10, ui.KDV11, ui.KDV12};
    Brut = b;
    KDV = k;
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &g, bool &) { g.IslemKod = Firma.YazarKasaKodu; };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    VelnaForm1->OnCreate = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnYazarKasaDegisti = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Yukle(); };
}

void TYazKumulatifToplamlar::Yukle()
{
    TYazarKasaKumulatifDegerleri d;
    const QString kasa = Firma.YazarKasaKodu.trimmed();
    if (!kasa.isEmpty()) {
        try {
            d = YazarKasaKumulatifiniOku(YazarKasaBaglami(), kasa);
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"KÜMÜLATİF TOPLAMLAR"_s, e.Mesaj());
        }
    }
    for (size_t i = 0; i < 12; ++i) {
        Brut[i]->setTutar(d.Brut[i]);
        KDV[i]->setTutar(d.KDV[i]);
    }
    if (kasa.isEmpty() && isVisible())
        close();
}

bool TYazKumulatifToplamlar::Kaydet()
{
    if (!YazarKasaKontrol())
        return false;
    TYazarKasaKumulatifDegerleri d;
    for (size_t i = 0; i < 12; ++i) {
        d.Brut[i] = Brut[i]->Tutar();
        d.KDV[i] = KDV[i]->Tutar();
    }
    try {
        YazarKasaKumulatifiniKaydet(YazarKasaBaglami(), Firma.YazarKasaKodu, d);
    } catch (const TVeritabaniHatasi &e) {
        return YazarKasaHatasi(u"KÜMÜLATİF TOPLAMLAR"_s, e.Mesaj());
    }
    if (TYazFisGiris *fis = YazarKasaFisFormu(true))
        fis->DipToplam();
    return true;
}
