#pragma once

#include "firms/firma/FirmaYukle.h"
#include "framework/PelorinForm.h"
#include "payroll/BordroModeli.h"

#include <memory>

class TWebSayfasi;
namespace Ui {
class TSgkIstenCikisBildirimi;
}

// "İŞTEN AYRILMA BİLDİRİMİ": the termination notice of the person selected in the main window, with the premium
// data of the exit month and of the month before. Warns when the exit lies more than 10 days back; prints
// "Sgk_IstenCikis" and types the notice into the insured-registration application's exit pages.
class TSgkIstenCikisBildirimi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkIstenCikisBildirimi(QWidget *parent = nullptr);
    ~TSgkIstenCikisBildirimi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TSSKBilgileri SSK;
    // The exit month (or the month before when the exit month is not carried over yet) and the month before.
    Bordro::TPersonelBilgisi Per, PerOD;

    bool PersoneliOku();
    void IkaziGuncelle();
    void YazdirGerceklestir();
    void InterneteGonderGerceklestir();
    // The exit query and the exit form.
    bool SayfaYuklendi(TWebSayfasi &Sayfa);
    void RaporDegiskenleriniDoldur();

private:
    void personelDegisti();
    std::unique_ptr<Ui::TSgkIstenCikisBildirimi> ui;
};
