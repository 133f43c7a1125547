#pragma once

#include "declarations/BeyanKiti.h"
#include "framework/PelorinForm.h"

#include <memory>

class TVelnaForm;

namespace Ui {
class TBeyanname_DosyalariGuncelle;
} // namespace Ui

// "Beyanname Dosyalarını Güncelle": the authority's e-declaration kit, a zip or a folder the user picks, taken
// into the program's data folder (BeyanKitiniAl); the files it took are listed with their versions, a refusal is
// shown naming its file.
class TBeyanname_DosyalariGuncelle : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBeyanname_DosyalariGuncelle(QWidget *parent = nullptr);
    ~TBeyanname_DosyalariGuncelle() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TBeyanname_DosyalariGuncelle> ui;

    QString Kit() const;
    void KitAta(const QString &kit);
    // Takes the chosen kit; false when there was none or it was refused.
    bool Guncelle();
    // Downloads the kit from the address in its box and takes it; false when it could not. The address of a kit
    // taken is kept for the next time.
    bool InternettenAl();
    const TKitSonucu &SonSonuc() const { return fSonuc; }

private:
    void listele();
    bool sonucuGoster();
    TKitSonucu fSonuc;
};

void BeyanKitiEkraniniKaydet();
