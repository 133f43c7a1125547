/*
 * Hands a worksheet's print to the report preview as a request with a callback that binds the data
 * to the active report.
 */
#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "framework/TemelFormlar.h"

#include <QPointer>

namespace {
const QString kAd = QLatin1String(CalismaVeriSetiAdi);
}

void CalismaBaskisiniYazdir(QObject *sahip, const TCalismaBaskisi &baski)
{
    // Looked up by object name among direct children, so a repeated print for the same owner
    // refills one set.
    auto *veriSeti = sahip ? sahip->findChild<Rapor::TListeVeriSeti *>(kAd, Qt::FindDirectChildrenOnly) : nullptr;
    if (!veriSeti) {
        veriSeti = new Rapor::TListeVeriSeti(kAd, CalismaSatirAlanlari(), sahip);
        veriSeti->setObjectName(kAd);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = baski.Tasarim;
    istek.RaporAdi = baski.RaporAdi;
    istek.SonRaporuTemizle = true;
    // The worksheet is captured by copy; the guarded pointer turns null if the set is destroyed
    // first, and then nothing is bound.
    istek.DegiskenDoldur = [baski, v = QPointer<Rapor::TListeVeriSeti>(veriSeti)] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl(); r && v)
            CalismaBaskisiniBagla(*r, baski, *v);
    };
    RaporuYazdir(istek);
}
