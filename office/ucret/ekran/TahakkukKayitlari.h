#pragma once

#include "framework/PelorinForm.h"
#include "office/ucret/OfisUcret.h"

class QComboBox;
class QTableWidget;
class TVelnaForm;

// "TAHAKKUK KAYITLARI": a client's accruals with what was collected and paid against them; accruals are added,
// edited, deleted and made from the fee templates here, and the client transactions start from here.
class TOfis_Tahakkuk_Kayitlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sTarih, sOdemeKodu, sGelirTuru, sDonem, sTahakkuk, sTahsilEdilen, sOdenen, sTahsilEdilecek,
                  sEmanet, sAdinaYatan, sSutunSayisi };

    explicit TOfis_Tahakkuk_Kayitlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aMukellef = nullptr, *aListelemeTuru = nullptr;
    QTableWidget *grTahakkuklar = nullptr, *grDetay = nullptr, *grIslemler = nullptr;

    void TahakkukListesiniYenile();
    void TahakkukEkle();
    void TahakkukAc();
    bool TahakkukSil();
    void TahakkukOlustur();
    // Codes 11 to 14 from the focused accrual.
    void IslemBaslat(int islemKodu);
    // A transaction of the page "İşlemler" or, with detay, of the focused accrual.
    void IslemAc(int satir, bool detay = false);
    QString Musteri() const;
    const QList<TTahakkuk> &Tahakkuklar() const { return fTahakkuklar; }

private:
    void islemleriYukle();
    // The transactions of the focused accrual.
    void detayiYukle();
    const TTahakkuk *odak() const;
    QList<TTahakkuk> fTahakkuklar;
    QList<TOfisIslemSatiri> fIslemler, fDetay;
    QHash<qint32, TOdemeKodu> fKodlar;
};
