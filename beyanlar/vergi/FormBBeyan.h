#pragma once

// The purchases (Form Ba) and sales (Form Bs) notifications of a period read from the worksheet's stored result
// (PEL_BYN_FORMB) against the year's limit, and their XML text (FORMBA, FORMBS).

#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/vergi/VergiKoleksiyonu.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QIODevice;

enum TFormBBildirimTuru { fbtAlislar = 0, fbtSatislar = 1 };

struct TFormBFaturaBilgisi
{
    int SiraNo = 0;
    QString Unvan;
    QString Ulke = QStringLiteral("052");
    QString VergiNo;
    int BelgeSayisi = 0;
    Currency Tutar;
};
using TFormBFaturaListesi = TVergiKoleksiyonu<TFormBFaturaBilgisi>;

class TFormBBeyannamesi
{
public:
    // The stored lines of the month (above 12: the whole year, 0) of the notification's kind that reach the year's
    // limit, in the order they were stored.
    TFormBBeyannamesi(const QString &FirmaKodu, int Yil, int Ay, TFormBBildirimTuru Tur);
    // The same over rows given with the table's columns by name (the rows a save is about to store).
    TFormBBeyannamesi(const QList<QVariantMap> &Satirlar, int Yil, int Ay, TFormBBildirimTuru Tur);

    TFormBFaturaListesi FaturaListesi;
    // The table holds no row of the period, of either kind: never computed or saved.
    bool BeyannameHesaplanmamis = true;
    // A stored line under the limit was left out.
    bool LimittenDusukDegerVar = false;
    // The year has no limit row: nothing is compared, nothing is guessed.
    bool LimitTanimsiz = false;
    Currency Limit, ToplamTutar, DigerToplam, GenelToplam;

private:
    void oku(const QList<QVariantMap> &Satirlar, int Yil, int Ay, TFormBBildirimTuru Tur);
};

// The message of a year without a Form B limit.
QString FormBLimitiYokMesaji(int Yil);
// The year's limit (PEL_BYN_GECICI_ORANLAR, FORM_B_LIMITI); false when the year has no row.
bool FormBLimitiOku(int Yil, Currency &Limit);

// The notification of the month (years up to 2007: of the year) into the stream, or without one into the XMLBeyan
// folder; SadeceKontrol builds it only. Without a stream a failed check ends it with false and its message in the
// error list; with a stream the draft is written all the same. The document is a binding document of the version the
// valid list gives for the period (the binding's newest where the list names none); without a list, or for a version
// the binding data lacks, the reason is named and nothing is written.
bool FormBaXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol = false);
bool FormBsXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol = false);
bool FormBaXmlYaz(const QString &Klasor, const TFormBBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKodu, int Yil);
bool FormBsXmlYaz(const QString &Klasor, const TFormBBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKodu, int Yil);
