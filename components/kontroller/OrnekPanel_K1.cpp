/*
 * Builds a demonstration widget as a two-column grid, captions on the left and a live control on
 * the right in each of its five rows. One settings object is filled in first and then shared: the
 * typed edit is given it, and the eight gradient strips read their two colours from it at every
 * paint. The rich text, the balloon button and the bitmap do not use it.
 */
#include "components/kontroller/OrnekPanel_K1.h"

#include "components/kontroller/Ayar.h"
#include "components/kontroller/Balon.h"
#include "components/kontroller/DIB.h"
#include "components/kontroller/Renkler.h"
#include "components/kontroller/TipliEdit.h"
#include "components/kontroller/ZenginEtiket.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A strip painted with one gradient kind of the settings' title-panel colours.
class TGradyanOrnegi : public QWidget
{
public:
    TGradyanOrnegi(TAyarBileseni *ayar, TDolguTipi tip, QWidget *ebeveyn) : QWidget(ebeveyn), fAyar(ayar), fTip(tip)
    {
        setMinimumSize(60, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // GradyanDoldur puts its last line on top + height, so the size is passed one short: a
        // strip 24 high passes 23, and its lines run from 0 to 23, the last visible row.
        GradyanDoldur(p, QRect(0, 0, width() - 1, height() - 1), fAyar->BaslikPanel_Dolgu1, fAyar->BaslikPanel_Dolgu2,
                      fTip);
    }

private:
    TAyarBileseni *fAyar;
    TDolguTipi fTip;
};

} // namespace

QWidget *AyarKontrolleriOrnekPaneli()
{
    // Created without a parent, so the caller owns it and frees the widgets below it along with
    // it.
    auto *panel = new QWidget;
    panel->setObjectName(u"AyarOrnekPaneli"_s);
    auto *duzen = new QGridLayout(panel);

    auto *ayar = new TAyarBileseni(panel);
    ayar->setObjectName(u"Ayar1"_s);
    // Colours are $00BBGGRR: 0x00FFFF is yellow and 0x800000 below is a dark blue, not the cyan
    // and maroon of an RGB reading.
    ayar->Nesne_ZeminRengi = 0x00FFFF;
    ayar->Nesne_AktifZeminRengi = 0x00FF00;
    ayar->Nesne_GecisTusu = QChar(u'\r');
    ayar->BaslikPanel_Dolgu1 = 0x800000;
    ayar->BaslikPanel_Dolgu2 = 0xFFE0C0;
    TYaziTipi aktif;
    aktif.Renk = 0xFFFFFF;
    ayar->setYaziTipi(ayNesne_AktifFont, &aktif);

    auto *alan = new TEditN(panel);
    alan->setObjectName(u"AyarliAlan"_s);
    alan->setAyar(ayar);
    duzen->addWidget(new QLabel(u"Ayarlı alan"_s, panel), 0, 0);
    duzen->addWidget(alan, 0, 1);

    auto *gradyanlar = new QWidget(panel);
    auto *gDuzen = new QHBoxLayout(gradyanlar);
    gDuzen->setContentsMargins(0, 0, 0, 0);
    for (TDolguTipi tip : {dgAlta, dgUste, dgSaga, dgSola, dgDikeyOrtaya, dgDikeyDisari, dgYatayOrtaya, dgYatayDisari})
        gDuzen->addWidget(new TGradyanOrnegi(ayar, tip, gradyanlar));
    duzen->addWidget(new QLabel(u"Geçişler"_s, panel), 1, 0);
    duzen->addWidget(gradyanlar, 1, 1);

    auto *etiket = new TvxRtfLabel(panel);
    etiket->setObjectName(u"ZenginEtiket"_s);
    // The colour table opens with an empty entry, the default colour, so cf1 is the red 200,0,0
    // and cf0 returns to the default.
    etiket->setCaption(u"{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}\\b Beyanname\\b0  son günü: "
                       u"\\cf1\\ul 26 Ocak\\ulnone\\cf0\\par\\i Gecikmede ceza uygulanır.\\i0}"_s);
    duzen->addWidget(new QLabel(u"Biçimli metin"_s, panel), 2, 0);
    duzen->addWidget(etiket, 2, 1);

    auto *balonDugmesi = new QPushButton(u"Yardım balonu"_s, panel);
    balonDugmesi->setObjectName(u"BalonDugmesi"_s);
    // The button is also the connection's context object, so the connection ends with it and the
    // captured pointer is not used after its destruction.
    QObject::connect(balonDugmesi, &QPushButton::clicked, balonDugmesi, [balonDugmesi] {
        TIpucuBalonu::Goster(u"Vergi Kimlik No"_s, u"On haneli vergi kimlik numarasını yazınız."_s, false, nbpAltOrta,
                             balonDugmesi);
    });
    duzen->addWidget(new QLabel(u"Balon"_s, panel), 3, 0);
    duzen->addWidget(balonDugmesi, 3, 1);

    TDib2 dib;
    dib.SetSize(48, 16, 24);
    // x * 5 peaks at 235 and y * 15 at 225, so neither spills out of its byte into the next.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 48; ++x)
            dib.SetPixel(x, y, quint32(x * 5) | (quint32(y * 15) << 8) | (0x80u << 16));
    auto *resim = new QLabel(panel);
    resim->setObjectName(u"DibResmi"_s);
    resim->setPixmap(QPixmap::fromImage(dib.Resim()));
    duzen->addWidget(new QLabel(u"DIB resmi"_s, panel), 4, 0);
    duzen->addWidget(resim, 4, 1);
    return panel;
}
