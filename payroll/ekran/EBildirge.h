#pragma once

#include "framework/PelorinForm.h"
#include "payroll/IseGirisCikisBildirimi.h"

#include <QList>

#include <memory>

class QUrl;
class TWebSayfasi;
namespace Bordro {
class TPersonelBordro;
}
namespace Ui {
class TSgkEBildirge;
}

// "E-BİLDİRGE": the e-notification assistant. Hazırla lists every insured person of every premium document of
// the working month for the chosen nature, with the workplace's registration, title, address and tax number;
// Yazdır opens the e-notification application in the in-program browser, types the stored credentials into its
// login and, once the user is in, asks once for the notifications already given for the month. Writes nothing.
class TSgkEBildirge : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkEBildirge(QWidget *parent = nullptr);
    ~TSgkEBildirge() override;

    TVelnaForm *VelnaForm1 = nullptr;
    // The engine of the last prepare, and its period of the working month (null when none).
    std::unique_ptr<Bordro::TPersonelBordro> Bordro;
    const Bordro::TDonemBilgisi *Donem = nullptr;
    bool Hesaplandi = false;
    int BelgeMahiyeti = 0;
    // The past notifications were asked for in this visit.
    bool GondermeTamam = false;
    QList<Bordro::TEBildirgeSatiri> Satirlar;

    void ListeyiTemizle();
    void HazirlaGerceklestir();
    void YazdirGerceklestir();
    // The browser's document handler during the visit.
    void SayfaYuklendi(TWebSayfasi &Sayfa, const QUrl &URL);

private:
    void firmaDegisti();
    std::unique_ptr<Ui::TSgkEBildirge> ui;
};
