#pragma once

#include "firms/firma/FirmaYukle.h"
#include "framework/PelorinForm.h"
#include "payroll/BordroModeli.h"

#include <memory>

class TWebSayfasi;
namespace Ui {
class TSgkIseGirisBildirimi;
}

// "İŞE GİRİŞ BİLDİRİMİ": the hire notice of the person selected in the main window. Shows the person's name and
// stored hire date beside today's and warns of a notice after the fact; prints "Sgk_IseGiris" and types the notice
// into the insured-registration application's hire pages in the in-program browser. The editors only inform: the
// notice is the person as the payroll engine reads them in the working period.
class TSgkIseGirisBildirimi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkIseGirisBildirimi(QWidget *parent = nullptr);
    ~TSgkIseGirisBildirimi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TSSKBilgileri SSK;
    Bordro::TPersonelBilgisi Per;

    // Reads the selected person afresh (the picker when none is selected); false when there is none. Per.PersonelId
    // stays -1 when the working period lacks them.
    bool PersoneliOku();
    // The warning after the fact: shown while today is later than the typed hire date.
    void IkaziGuncelle();
    void YazdirGerceklestir();
    void InterneteGonderGerceklestir();
    // The notice's own steps on a page of the application: the identity query, its confirmation, the hire form.
    bool SayfaYuklendi(TWebSayfasi &Sayfa);
    void RaporDegiskenleriniDoldur();

private:
    void personelDegisti();
    std::unique_ptr<Ui::TSgkIseGirisBildirimi> ui;
};
