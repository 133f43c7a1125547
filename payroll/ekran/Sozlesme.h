#pragma once

#include "framework/PelorinForm.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class TVelnaForm;
class TvxDateEdit;

namespace Ui {
class TSgkSozlesme;
} // namespace Ui

// The employment contract of the main window's person from one of four templates (fixed or indefinite term, full
// or part time). Hazırla shows the contract of the person's period record for checking; the printed values come
// from the engine's record of the person. Writes nothing.
class TSgkSozlesme : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkSozlesme(QWidget *parent = nullptr);
    ~TSgkSozlesme() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *aAdiSoyadi = nullptr, *aSozlesmeBelirlenenUcret = nullptr, *aSozlesmeHaftalikCalisma = nullptr;
    TvxDateEdit *aIseGirisTarihi = nullptr, *aSozlesmeBaslgangicTarihi = nullptr, *aSozlesmeBitistarihi = nullptr;
    QComboBox *aSozlesmeTuru = nullptr, *aSozlesmeUcretTipi = nullptr, *aDenemeSuresi = nullptr;
    // Hazırla has run since the last person or firm change.
    bool fHazirlandi = false;

    void Hazirla();
    // The start step's checks; false with the message shown.
    bool YazdirmayaHazir();
    void Yazdir();
    void RaporuHazirla();
    // The template of the contract kind shown.
    QString Sablon() const;

private:
    void personelDegisti();
    void sozlesmeAlanlariniTemizle();

    std::unique_ptr<Ui::TSgkSozlesme> ui;
};

void SozlesmeEkraniniKaydet();
