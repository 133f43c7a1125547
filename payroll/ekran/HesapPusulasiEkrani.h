#pragma once

#include "framework/PelorinForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
namespace Rapor {
class TListeVeriSeti;
}

// "HESAP PUSULASI": the persons of the working month with their payslip figures, ticked for the wage statement
// printed one a person. Nothing is stored.
class TSgkHesapPusulasi : public TPelorinForm
{
    Q_OBJECT
public:
    // Grid columns that the code reads.
    enum TSutun { sNo, sSec, sPersonelID, sAdiSoyadi, sSicilNo, sTCKimlikNo, sGiris, sCikis, sGun };

    explicit TSgkHesapPusulasi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aSiralama = nullptr, *sMahiyeti = nullptr;
    QLineEdit *aTCKimlik = nullptr, *aPersonelBas = nullptr, *aPersonelBit = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    // The footer: the count of persons, the days and the net pay summed.
    QLabel *lblToplamlar = nullptr;
    // The data set "HesapPusulasi" by its dotted field names.
    Rapor::TListeVeriSeti *dHesapPusulasi = nullptr;
    // The nature of notification of the last listing.
    int BelgeMahiyeti = 0;

    void Listele();
    void PusulalariYazdir();
    // The statements of the ticked persons in the order they were listed.
    void RaporDegiskenleriniDoldur();
    // The four tick commands: the selected rows inverted, every row inverted, none, all.
    void SecilenleriIsaretle();
    void SecimiTersineCevir();
    void TumIsaretleriKaldir();
    void TumunuIsaretle();
};
