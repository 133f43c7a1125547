#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <vector>

// The operating book's subsidiary ledger, account analysis, summary and book print screens.
void IsletmeDefterEkranlariniKaydet();

class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxTarihAraligi;

// One row of the operating book's subsidiary ledger: the account's amount carried from before the start date
// (Devir) or one of its lines, with the running total of the account after it.
struct TIslMuavinSatiri
{
    bool Devir = false;
    int ID = 0;
    QString HesapKodu;
    QString HesapAdi;
    QDate Tarih;
    double FisNo = 0;
    int FisTuru = 0;
    QString EvrakNo;
    QString Aciklama;
    Currency Tutar, KDV, Stopaj;
    Currency Toplam() const { return Tutar + KDV - Stopaj; }
    Currency Bakiye;
};

// The lines of an account range over a date range, every account led by what it carried from before the start.
class tIslMuavin : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sHesapKodu,
        sHesapAdi,
        sTarih,
        sFisNo,
        sEvrakNo,
        sAciklama,
        sTutar,
        sKDV,
        sStopaj,
        sToplam,
        sBakiye,
        sSutunSayisi
    };

    explicit tIslMuavin(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aTarihAraligi = nullptr;
    QLineEdit *aHesapKodu1 = nullptr;
    QLineEdit *aHesapKodu2 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    std::vector<TIslMuavinSatiri> Satirlar;

    // Builds the rows for the filters; false with a message (and the old rows kept) on bad filters.
    bool Liste();
    void MuavinYazdir();
};

// The screen the ribbon's subsidiary-ledger command opens.
class TIsletme_MuavinDefter : public tIslMuavin
{
    Q_OBJECT
public:
    using tIslMuavin::tIslMuavin;
};

// The open subsidiary ledger of the operating book, opened through the navigator when there is none.
tIslMuavin *IsletmeMuavinFormu();

// The rows of the subsidiary ledger of the current firm and year; false with a Turkish message in Hata.
bool IsletmeMuavinSatirlari(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                            std::vector<TIslMuavinSatiri> &Satirlar, QString *Hata = nullptr);
