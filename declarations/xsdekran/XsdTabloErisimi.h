#pragma once
// A table view over the grid model (framework/GridBaglantisi.h) as a grid of records for the schema-driven
// control access: each column of the model is named, in its Ad, with the control name of the field it shows.
// Apart from the editable grid's file, whose headers clash with the forms layer's.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;

// True for a table view showing a grid model.
bool XsdTabloMu(const QObject *kontrol);
QStringList XsdTabloKolonAdlari(const QObject *tablo);
int XsdTabloKayitSayisi(const QObject *tablo);
// Invalid for an empty cell.
QVariant XsdTabloHucresi(const QObject *tablo, int kayit, int kolon);
void XsdTabloHucresiniYaz(QObject *tablo, int kayit, int kolon, const QVariant &deger);
int XsdTabloKayitEkle(QObject *tablo);
void XsdTabloBosalt(QObject *tablo);
void XsdTabloDuzenlemeyiKaydet(QObject *tablo);
// The records none of whose cells holds a value.
void XsdTabloBosKayitlariSil(QObject *tablo);
void XsdTabloKolonGoster(QObject *tablo, int kolon, bool gorunur);
QString XsdTabloKolonBasligi(const QObject *tablo, int kolon);
void XsdTabloHucreyeOdaklan(QObject *tablo, int kayit, int kolon);
// The column's kind of value, when the screen gave it none ("Currency", "LargeInt", "DateTime", "String").
void XsdTabloKolonTipi(QObject *tablo, int kolon, const QString &tip);
// The column's cell editor limited as a bound editor is: the length, the decimals and the bounds above 0 (0: none).
void XsdTabloKolonSinirla(QObject *tablo, int kolon, int uzunluk, int ondalik, double enAz, double enCok);
// The call made on every change of a cell, set once per view.
void XsdTabloDegisinceCagir(QObject *tablo, QObject *baglam, const std::function<void()> &cagri);
