#pragma once

#include "beyanlar/muhtasar/TopluKira.h"
#include "framework/PelorinForm.h"

#include <QList>

class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The general setting holding the web address of the screen's help video.
inline constexpr const char *kTopluKiraYardimVideosuAyari = "ayrTopluKiraYardimVideosu";

// Bulk rent integration "TOPLU KİRA ENTEGRASYONU": the rented places of every firm and the posting of their rent
// rows in a date range.
class TTopluKiraEntegrasyonu : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sSec,
        sFirmaKodu,
        sSubeKodu,
        sFirmaAdi,
        sSubeAdi,
        sKontratTutari,
        sBrut,
        sStopaj,
        sNet,
        sMalSahibiTC,
        sMalSahibiAdi,
        sMalSahibiVD,
        sDurumu,
        sDurumKodu,
        sDefterTuru,
        sBaslangic,
        sBitis,
        sEntegre,
        sSutunSayisi
    };

    explicit TTopluKiraEntegrasyonu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aDonem1 = nullptr, *aDonem2 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    void Hazirla();
    // Posts the ticked places; false when one of them failed.
    bool SecilenleriEntegreEt();
    // The marking commands: they tick only places without a problem.
    void SecilenleriIsaretle();
    void TumunuIsaretle();
    void TumIsaretleriKaldir();
    void SecimiTersineCevir();
    void ListeYazdir();
    bool Secili(int satir) const;

private:
    void satirYaz(int satir, const TTopluKiraSatiri &r);
    TTopluKiraSatiri satirOku(int satir) const;
    void isaretle(int satir, bool secili);
    QList<TTopluKiraSatiri> fSatirlar;
};
