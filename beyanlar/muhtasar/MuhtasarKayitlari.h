#pragma once

#include "framework/PelorinForm.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
namespace Rapor {
class TModelVeriSeti;
}

// The field names the print's data set gives the list's columns, in their order.
QStringList MuhtasarKayitlariRaporAlanlari();

// The records list "MUHTASAR KAYITLARI": the working year's records of one kind and branch.
class TBeyanname_MuhtasarKayitlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sTarih,
        sBelgeNo,
        sStopajSahibi,
        sIsci,
        sGun,
        sBrut,
        sStopaj,
        sFon,
        sKDV,
        sDamga,
        sIsverenHisse,
        sToplamPrim,
        sKesintiToplami,
        sNet,
        sKayitNo,
        sEntegreNo,
        sSutunSayisi
    };

    explicit TBeyanname_MuhtasarKayitlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aMuhtasarAlani = nullptr;
    QLabel *aMuhtasarAlaniAciklama = nullptr;
    QComboBox *SubeListesi = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    qint32 AlanNo() const;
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
    // The listed records as the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
};
