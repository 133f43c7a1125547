#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class TVelnaForm;
namespace Ui {
class TEBeyanname;
}

// "E BEYANNAME SİSTEMİ": the tax administration's e-declaration portal in an embedded browser, driven for the
// accountant: login with one user name and two passwords, the packet-upload form for a packet just built, the
// logout, and the declarations and accruals of the pages shown, downloaded into the archive folders.
class TEBeyanname : public QWidget
{
    Q_OBJECT
public:
    explicit TEBeyanname(QWidget *sahip = nullptr);
    ~TEBeyanname() override;

    TVelnaForm *VelnaForm1 = nullptr;

    // Logs in to the portal; with a packet path, then opens the portal's packet-upload form for it.
    void Baglan(const QString &GonderilecekDosyaAdi = QString());
    // Logs out: by the page's own script when ScriptKullan and a session is open, else by a posted request.
    // True when a logout was sent.
    bool GuvenliCikis(bool ScriptKullan);
    // True when the page shown is a logged-in portal page.
    bool OturumAcilmis() const;

private:
    std::unique_ptr<Ui::TEBeyanname> ui;
};

// The open assistant screen; opened through the navigator first when it is not open. Null without a navigator.
TEBeyanname *EBeyannameFormu();

// Opens the current firm's archive folder of downloaded documents; needs no screen.
void EBeyanArsivKlasorunuAc();

// Registers the screen's class by name for the navigator; harmless to call again.
void EBeyannameSinifiniKaydet();
