#pragma once

#include "framework/PelorinForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TVelnaForm;

// The kind of books a new firm keeps; it sets the firm's first module switch.
enum TYeniFirmaTuru { yftBilanco = 0, yftIsletme, yftSerbestMeslek, yftBasitUsul };

// The ledger chart a new double-entry firm starts with: empty, the uniform chart's main accounts, or a copy of
// another firm's chart of a year.
enum TYeniFirmaHesapPlani { yfhBos = 0, yfhTekDuzen, yfhKopya };

struct TYeniFirmaBilgisi
{
    QString FirmaKodu;
    QString FirmaAdi;
    int Yil = 0;
    TYeniFirmaTuru Turu = yftBilanco;
    TYeniFirmaHesapPlani HesapPlani = yfhBos;
    // The firm and year whose chart yfhKopya copies.
    QString KaynakFirmaKodu = QString();
    int KaynakYil = 0;
};

// The reason a firm code breaks the rule of codes (folded to upper case first: letters, digits, "-" and "_", at most
// 8); empty when it keeps it.
QString FirmaKoduHatasi(const QString &FirmaKodu);
// The reason a new firm cannot be made (code folded to upper case first); empty when it can.
QString YeniFirmaHatasi(const TYeniFirmaBilgisi &Bilgi);
// Writes the firm's list row, its record row for the year and the chart it starts with in one transaction, or none
// of them; the answer is the reason it was refused or failed, empty when the firm is made.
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
    // The chart's start (TYeniFirmaHesapPlani as data) and, for a copy, the firm and year it copies; only for a
    // double-entry firm.
    QComboBox *cbHesapPlani = nullptr;
    QComboBox *cbKaynakFirma = nullptr;

    // Makes the firm from the editors; the answer is the reason it was not made, empty when it was.
    QString Kaydet();
    // Empties the editors for the next firm; the year is the working one.
    void Temizle();
    // Lists the firms' years that keep a ledger chart, to copy one from.
    void KaynakFirmalariListele();

private:
    void hesapPlaniSeciminiGuncelle();
};

void YeniFirmaSinifiniKaydet();
