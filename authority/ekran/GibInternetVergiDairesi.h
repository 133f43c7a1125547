#pragma once

#include "framework/PelorinForm.h"

#include <QString>
#include <QUrl>

#include <memory>

class QAction;
class TGib;
class TOzelIslem;
class TTarayiciSayfasi;
class TVelnaForm;
namespace Ui {
class TGib_Internet_Vergi_Dairesi;
}

// "İNTERNET VERGİ DAİRESİ (YENİ)": the internet tax office's own pages for the current firm, logged in through the
// captcha dialog so that nobody types the firm's credentials into the site. The session token goes to the main page
// inside the screen's embedded browser or, by "Tarayıcıda Oturum Aç", in the desktop's browser. The address that
// carries the token is neither logged nor shown.
class TGib_Internet_Vergi_Dairesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGib_Internet_Vergi_Dairesi(QWidget *parent = nullptr);
    ~TGib_Internet_Vergi_Dairesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<TGib> fGib;
    TOzelIslem *IslemTarayicidaOturumAc = nullptr;
    QAction *actTarayicidaOturumAc = nullptr;

    TTarayiciSayfasi *Sayfa() const { return fSayfa; }

    // The host's start page, and the main page of a session with that token.
    static QUrl BaslangicAdresi();
    static QUrl AnaSayfaAdresi(const QString &Token);

    // The start step's checks and the login; false when the page must not change.
    bool OturumAcBasla();
    void OturumAcGerceklestir();
    // A session of its own handed to the desktop's browser; it is not logged out, the token stays valid there.
    void TarayicidaOturumAc();
    void Yazdir();

private:
    std::unique_ptr<Ui::TGib_Internet_Vergi_Dairesi> ui;
    TTarayiciSayfasi *fSayfa = nullptr;
};

void GibInternetVergiDairesiSinifiniKaydet();
