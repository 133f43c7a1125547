#pragma once

#include "framework/PelorinForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TVelnaForm;

// The kind of books a new firm keeps; it sets the firm's first module switch.
enum TYeniFirmaTuru { yftBilanco = 0, yftIsletme, yftSerbestMeslek, yftBasitUsul };

struct TYeniFirmaBilgisi
{
    QString FirmaKodu;
    QString FirmaAdi;
    int Yil = 0;
    TYeniFirmaTuru Turu = yftBilanco;
};

// The reason a new firm cannot be made (code folded to upper case first); empty when it can.
QString YeniFirmaHatasi(const TYeniFirmaBilgisi &Bilgi);
// Writes the firm's list row and its record row for the year in one transaction, or neither; the answer is the
// reason it was refused or failed, empty when the firm is made.
QString YeniFirmaOlustur(const TYeniFirmaBilgisi &Bilgi);

// The screen "Yeni Firma": code, name, year and kind of a new firm; "Kaydet" makes it.
class TBuro_YeniFirma : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBuro_YeniFirma(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *edFirmaKodu = nullptr;
    QLineEdit *edFirmaAdi = nullptr;
    QSpinBox *edYil = nullptr;
    QComboBox *cbFirmaTuru = nullptr;

    // Makes the firm from the editors; the answer is the reason it was not made, empty when it was.
    QString Kaydet();
    // Empties the editors for the next firm; the year is the working one.
    void Temizle();
};

void YeniFirmaSinifiniKaydet();
