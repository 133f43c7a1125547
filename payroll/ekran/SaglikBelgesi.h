#pragma once

#include "framework/PelorinForm.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

namespace Rapor {
class TListeVeriSeti;
} // namespace Rapor

namespace Ui {
class TSgkSaglikBelgesi;
} // namespace Ui

// The social-security health certificate for a family member of the main window's person: the workplace, the
// insured employee, the member, the employee's premium days of the months before the document date (up to 120,
// reaching into the previous year), the premium status and the certificate's validity. Writes nothing.
class TSgkSaglikBelgesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkSaglikBelgesi(QWidget *parent = nullptr);
    ~TSgkSaglikBelgesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBelgeTarihi = nullptr, *aSoneErdigiTarih = nullptr;
    QComboBox *aPrimOdemeHali = nullptr;
    QGroupBox *lySaglikBelgesi = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    // The premium days the template prints ("tbSaglik").
    Rapor::TListeVeriSeti *tbSaglik = nullptr;

    // The premium status at the document date.
    void PrimOdemeHaliniAyarla();
    void Yazdir();
    void RaporuHazirla();

private:
    void personelDegisti();
    void baslikAyarla();

    std::unique_ptr<Ui::TSgkSaglikBelgesi> ui;
};

void SaglikBelgesiEkraniniKaydet();
