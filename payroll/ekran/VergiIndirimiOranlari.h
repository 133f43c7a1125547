#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TvxCurrencyEdit;

// "VERGİ İNDİRİMİ ORANLARI": the working year's minimum-living-allowance rates. Offered only for periods the dated
// file holds allowance rules for; shown read-only, with a note, once the rules ended. Other screens open it by its
// registered class name.
class TSGKVergiIndirimiOranlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSGKVergiIndirimiOranlari_Sanal(QWidget *parent = nullptr);
    ~TSGKVergiIndirimiOranlari_Sanal() override;

    TvxCurrencyEdit *aOranKendisi, *aOranEs, *aOranIlkIkiCocuk, *aOranDigerCocuklar, *aOranUcuncuCocuk;
    QLabel *lblNot;
    QPushButton *mdTamam, *mdIptal;
    // 1 after a save, 0 otherwise.
    int Tag = 0;

    // Loads the year's rates and shows the pop-up modally; true when it was closed by saving. Refused with a
    // message for a period without allowance rules.
    bool Execute();
    // Loads the rates into the editors; false, after the message, when the period has no allowance rules.
    bool Yukle();
    bool SaltOkunur() const { return fSaltOkunur; }
    void mdTamamBasildi();
    void mdIptalBasildi();

    // The open pop-up, made on first use.
    static TSGKVergiIndirimiOranlari_Sanal *Ornek();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool fSaltOkunur = false;
};
