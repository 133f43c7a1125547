#pragma once

#include "framework/PelorinForm.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

namespace Rapor {
class TListeVeriSeti;
} // namespace Rapor

namespace Ui {
class TSgkViziteKagidi;
class TSgkViziteKagidiEs;
} // namespace Ui

// The sick-visit paper of the main window's person: the leave to see the doctor, the work accident, the premium
// status and the premium days with the wages of the months before the document date (up to 90). Writes nothing.
class TSgkViziteKagidi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkViziteKagidi(QWidget *parent = nullptr);
    ~TSgkViziteKagidi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBelgeTarihi = nullptr, *aAyrildigiTarih = nullptr, *aTarihi = nullptr, *aSoneErdigiTarih = nullptr;
    QLineEdit *aAyrildigiSaat = nullptr, *aIsinMahiyeti = nullptr, *aOlusSekli = nullptr, *aYeri = nullptr,
              *aSaati = nullptr, *aIsbasi = nullptr, *aTanik1 = nullptr, *aTanik2 = nullptr;
    QSpinBox *aIzinSayisi = nullptr, *aToplamIsci = nullptr;
    QComboBox *aPrimOdemeHali = nullptr;
    // The premium days and wages the template prints ("tbVizite").
    Rapor::TListeVeriSeti *tbBordro = nullptr;

    void PrimOdemeHaliniAyarla();
    void Yazdir();
    void RaporuHazirla();

private:
    std::unique_ptr<Ui::TSgkViziteKagidi> ui;
};

// The sick-visit paper of the person's spouse or child: the health certificate's design with the premium days of
// the months before the document date up to 90, without wages.
class TSgkViziteKagidiEs : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkViziteKagidiEs(QWidget *parent = nullptr);
    ~TSgkViziteKagidiEs() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBelgeTarihi = nullptr, *aSoneErdigiTarih = nullptr;
    QComboBox *aPrimOdemeHali = nullptr;
    QGroupBox *lyVizeteKagiti = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    Rapor::TListeVeriSeti *tbBordro = nullptr;

    void PrimOdemeHaliniAyarla();
    void Yazdir();
    void RaporuHazirla();

private:
    void baslikAyarla();

    std::unique_ptr<Ui::TSgkViziteKagidiEs> ui;
};

void ViziteKagidiEkranlariniKaydet();
