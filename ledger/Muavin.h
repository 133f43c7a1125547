#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class TSorguCalistir;
// The account range of a subsidiary-ledger query over voucher lines aliased F (the end code takes its
// sub-accounts), and its parameters with the current firm and year.
void MuavinHesapAraligiEkle(TSorguCalistir &r, const QString &kod1, const QString &kod2);
void MuavinParametreleriAta(TSorguCalistir &r, const QString &kod1, const QString &kod2);

// The subsidiary ledger and the trial balance.

class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxTarihAraligi;

// One row of the subsidiary ledger: the carried balance of an account (Devir) or one of its postings, with the
// running balance of that account after it.
struct TMuavinSatiri
{
    bool Devir = false;
    int ID = 0;
    QString HesapKodu;
    QString HesapAdi;
    QDate Tarih;
    double FisNo = 0;
    int YevmiyeNo = 0;
    QString Aciklama;
    QString BelgeTuru;
    QString BelgeNo;
    double Miktar = 0;
    Currency Borc;
    Currency Alacak;
    // The signed running balance (debit positive); the grid shows its absolute value and the side.
    Currency Bakiye;
    QString BakiyeTipi() const;
};

// The postings of an account range over a date range, every account led by its balance before the start date.
class TMuhasebe_Muavin : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sHesapKodu,
        sHesapAdi,
        sTarih,
        sFisNo,
        sYevmiyeNo,
        sAciklama,
        sBelgeTuru,
        sBelgeNo,
        sMiktar,
        sBorc,
        sAlacak,
        sBakiye,
        sBakiyeTipi,
        sSutunSayisi
    };

    explicit TMuhasebe_Muavin(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aTarihAraligi = nullptr;
    QLineEdit *aHesapKodu1 = nullptr;
    QLineEdit *aHesapKodu2 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    std::vector<TMuavinSatiri> Satirlar;

    // Builds the rows for the filters; false with a message (and the old rows kept) on bad filters.
    bool Liste();
    void MuavinYazdir();
};

// The open subsidiary-ledger screen, opened through the navigator when there is none.
TMuhasebe_Muavin *MuhasebeMuavinFormu();

// Set by the program: marks on the main window that the subsidiary ledger was reached from the trial balance.
extern std::function<void()> MizandanMuavineGecildiKancasi;

// Registers the screens by name with the navigator.
void MuavinMizanEkranlariniKaydet();
