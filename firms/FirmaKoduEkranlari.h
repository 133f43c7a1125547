#pragma once

#include "framework/PelorinForm.h"

#include <QString>

#include <memory>

class TVelnaForm;
namespace Ui {
class TBuro_FirmaKoduDegistir;
class TBuro_FirmaSil;
} // namespace Ui

// "Firma Kodu Değiştir": the working firm's code changed to the one typed, in every year and record.
class TBuro_FirmaKoduDegistir : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBuro_FirmaKoduDegistir(QWidget *parent = nullptr);
    ~TBuro_FirmaKoduDegistir() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TBuro_FirmaKoduDegistir> ui;

    void EkraniHazirla();
    // Asks, then changes the code; the new code becomes the working firm. The answer is the reason nothing was
    // changed, empty when it was changed or the user declined.
    QString Degistir();
};

// "Firma Sil": a firm's year, or every year of it, deleted after a backup and the typed firm code.
class TBuro_FirmaSil : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBuro_FirmaSil(QWidget *parent = nullptr);
    ~TBuro_FirmaSil() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TBuro_FirmaSil> ui;

    // Lists the firms, and the years of the chosen one with "Tüm Yıllar" (0) first.
    void FirmalariListele();
    void YillariListele();
    // Asks, then deletes; the answer is the reason nothing was deleted, empty when it was or the user declined.
    QString FirmayiSil();
};

// Registers both screens with the navigator by name.
void FirmaKoduEkranlariniKaydet();
