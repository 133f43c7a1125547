#pragma once

#include "assets/SabitKiymetKarti.h"

#include <QDialog>

#include <memory>

// The fixed-asset card "DEMİRBAŞ": one asset of the working firm entered or edited, saved with its vouchers through
// the card's engine. Exists once (YeniSabitKiymetFormu).

namespace Ui {
class TSabYeniSabitKiymet_Sanal;
}

class TSabYeniSabitKiymet_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSabYeniSabitKiymet_Sanal(QWidget *parent = nullptr);
    ~TSabYeniSabitKiymet_Sanal() override;

    // Opens the card for the code (blank: a new asset); true when the user saved. False without the dialog when no
    // row has the code.
    bool Execute(const QString &Kod);

    QString DemirbasKodu;
    bool Yeni = true;

    // The fields as a card, and back.
    TSabitKiymet Kart() const;
    void KartiGoster(const TSabitKiymet &k);
    // OK: the checks, then the save; true when saved.
    bool Tamam();
    void YeniKodOner();
    void HareketleriDoldur();
    void CikisTuruDegisti();

    std::unique_ptr<Ui::TSabYeniSabitKiymet_Sanal> ui;

private:
    TKartAcilisi fAcilis;
    int fDefterTuru = 1;
};

TSabYeniSabitKiymet_Sanal *YeniSabitKiymetFormu();
