#pragma once

#include "framework/PelorinForm.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The general settings holding the web addresses of the screen's help videos.
inline constexpr const char *kSMMakbuzuYardimVideosuAyari = "ayrSMMakbuzuYardimVideosu";
inline constexpr const char *kSMMakbuzuTasarimYardimVideosuAyari = "ayrSMMakbuzuTasarimYardimVideosu";

// The receipts list "SERBEST MESLEK MAKBUZU" of a branch and year.
class TFirma_SerbestMeslekMakbuzu : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sID, sTarih, sBelgeNo, sBrut, sStopaj, sFon, sNet, sKDV, sEntegreKodu, sEntegre2, sOdeme, sKredi,
                  sSutunSayisi };

    explicit TFirma_SerbestMeslekMakbuzu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *subelistesi = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    QString Sube() const;
    void Liste();
    bool Ekle();
    bool Duzenle();
    bool KayitSil();
    bool OranTanimi();
    bool EntegreTanimi();
    void ListeYazdir();

private:
    void subeleriDoldur();
    QStringList subeler() const;
};
