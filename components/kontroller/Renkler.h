#pragma once

#include "common/Renk.h"
#include "framework/KucukKontroller.h"

#include <QList>
#include <QString>

class QPainter;
class QRect;

// The enumerations the drawn controls share and the small colour helpers screens use for captions, panels and
// highlighted rows.

// The gradient fill kinds (TDolguTipi) are the framework's, which its check box paints with.

// Text effects of captions.
enum TMetinTipi : quint8 { mtNormal, mtKabartma, mtGirinti, mtGolgeli, mt3D };

// Key functions; the numbers are part of the key-mask of the settings component.
enum TTus : quint8 {
    tuYok,
    tuMenu,
    tuYeni,
    tuKayit,
    tuFarkliKayit,
    tuSil,
    tuDetay,
    tuYazdir,
    tuBul,
    tuYardim,
    tuEntegre,
    tuEntegreAyarlari,
    tuOranlar,
    tuHesapMakinesi,
    tuFirmaListesi,
    tuCalisilanAy,
    tuMakro,
    tuSonrakiAlan,
    tuMuhUstSatir,
    tuMuhKDVBrut,
    tuMuhKDVNet,
    tuMuhEksikTutar,
    tuOncekiFirma,
    tuSonrakiFirma,
    tuAyarlar,
    tuSonrakiniBul,
    tuPersonelListesi,
    tuYazarKasaListesi,
    tuTumunuSil,
    tuMuhKDVKDV,
    tuFarkliYazdir,
    tuGonder,
    tuEkle,
    tuDuzenle,
    tuCikar,
    tuKapat,
    tuOnIzleme,
    tuDovizAl,
    tuTaksitlendir,
    tuGuvenlik,
    tuInterneteGonder,
    tuDosyalar,
    tuDigerIslemler
};

// Adds the step to every channel of the colour's RGB value (a system colour is resolved first), within 0..255.
TRenk RengiAydinlat(TRenk renk, int adim);
// The channel averages (halves to even) of the values as they stand; black for an empty list.
TRenk RenkDizisiOrtalamasi(const QList<TRenk> &renkler);
TRenk IkiRengiKaristir(TRenk a, TRenk b);
void RenkBilesenleri(TRenk renk, quint16 &kirmizi, quint16 &yesil, quint16 &mavi);
// Fills the rectangle line by line with the gradient; the last lines lie on x + width and y + height.
void GradyanDoldur(QPainter &p, const QRect &alan, TRenk renk1, TRenk renk2, TDolguTipi tip);
// A modal error box titled "HATA !".
void HataMesaji(const QString &metin);
