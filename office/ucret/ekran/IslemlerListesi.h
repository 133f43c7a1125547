#pragma once

#include "framework/PelorinForm.h"
#include "office/ucret/OfisUcret.h"

class QComboBox;
class QTableWidget;
class TVelnaForm;
class TvxDateEdit;

// "OFİS İŞLEMLER LİSTESİ": the client transactions of a date range, one row per transaction, for one client or all
// of the accountant firm's; a double click opens the transaction.
class TOfis_IslemlerListesi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sIslemTuru, sTarih, sBelgeNo, sMusteri, sAciklama, sTutar, sSutunSayisi };

    explicit TOfis_IslemlerListesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aMukellef = nullptr;
    TvxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    QTableWidget *grListe = nullptr;

    void ListeyiHazirla();
    void IslemAc(int satir);
    const QList<TOfisIslemSatiri> &Satirlar() const { return fSatirlar; }

private:
    QList<TOfisIslemSatiri> fSatirlar;
};
