#pragma once

#include "framework/PelorinForm.h"

#include <QString>

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The firm and year's cash registers, by description.
class TYazKasaTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAciklama, sMarka, sModel, sSicilNo, sSutunSayisi };

    explicit TYazKasaTanimlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblAdet = nullptr;

    void Liste();
    // The register dialog for a new register, or the focused one; true when the list was refilled.
    bool Ekle();
    bool Duzenle();
    // Refused while a slip of the year carries the register; else after a yes.
    bool KayitSil();
    void ListeYazdir();
    QString OdakliKod() const;
};

// The slip codes of the current register.
class TYazKodTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAciklama, sKDVOrani, sSatis, sKDVHesabi, sKasa, sKredi, sSutunSayisi };

    explicit TYazKodTanimlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblAdet = nullptr;

    // Empty without a current register; GizliHazirla leaves the focus where it is.
    void Liste(bool GizliHazirla = false);
    bool Ekle();
    bool Duzenle();
    bool KayitSil();
    void ListeYazdir();
    QString OdakliKod() const;
};
