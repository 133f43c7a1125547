#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <vector>

// The trial balance: the chart's totals over a period at the main, group or detail level.

class QCheckBox;
class QComboBox;
class QStandardItemModel;
class QTableView;
class TMuhasebeHesapPlani;
class TVelnaForm;
class TvxTarihAraligi;

enum TMizanSeviyesi { msKebir, msGrup, msMuavin };

struct TMizanSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    TMizanSeviyesi Seviye = msMuavin;
    Currency Borc;
    Currency Alacak;
    Currency BorcBakiye;
    Currency AlacakBakiye;
};

struct TMizanSecenekleri
{
    QDate Baslangic;
    QDate Bitis;
    TMizanSeviyesi Seviye = msMuavin;
    bool KapanisFisleriHaric = false;
};

struct TMizan
{
    std::vector<TMizanSatiri> Satirlar;
    // The sums over the main accounts: every posting counted once.
    TMizanSatiri Toplam;
};

// Prepares the chart for the period (names and totals, missing parents added) and lists the accounts that carry
// postings down to the level. The chart keeps the period's totals.
TMizan MizanHazirla(TMuhasebeHesapPlani &Plan, const TMizanSecenekleri &Secenekler);

class TMuhasebe_Mizan : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAd, sBorc, sAlacak, sBorcBakiye, sAlacakBakiye, sSutunSayisi };

    explicit TMuhasebe_Mizan(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aDonem = nullptr;
    QComboBox *cbSeviye = nullptr;
    QCheckBox *chkKapanisHaric = nullptr;
    QTableView *gvMizan = nullptr;
    QStandardItemModel *mdMizan = nullptr;
    TMizan Mizan;

    // Over the shared chart of the current firm and year; false with a message on a bad period.
    bool Listele();
    void MizaniYazdir();
    // Opens the subsidiary ledger of the focused account over the same period.
    bool MuavineGec();
    QString OdaktakiHesapKodu() const;
};

void MizanEkraniniKaydet();
