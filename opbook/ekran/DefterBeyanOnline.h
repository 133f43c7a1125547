#pragma once

#include "framework/PelorinForm.h"

#include <QUrl>

#include <memory>

class TTarayiciSayfasi;
class TVelnaForm;
namespace Ui {
class TDefterBeyan_Online;
}

// General setting of the ledger-declaration portal's base address; unset, the portal is the service's own host (its
// setting, https in production, or the test service's under the test switch). The login page is "/auth/login"
// below it.
inline constexpr const char *kDbsPortalAdresiAyari = "ayrDbsPortalAdresi";
// The base address without a closing "/".
QString DBSPortalAdresi();

// "DEFTER BEYAN SİSTEMİ İNTERNET SİTESİ": the ledger-declaration service's web portal in an embedded browser, opened
// at its login page.
class TDefterBeyan_Online : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TDefterBeyan_Online(QWidget *parent = nullptr);
    ~TDefterBeyan_Online() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TTarayiciSayfasi *Sayfa() const { return fSayfa; }

    static QUrl GirisAdresi();
    void Yazdir();

private:
    std::unique_ptr<Ui::TDefterBeyan_Online> ui;
    TTarayiciSayfasi *fSayfa = nullptr;
};

void DefterBeyanOnlineEkraniniKaydet();
