#pragma once

#include <QDialog>

#include <memory>

class TVelnaForm;
class TvxVeriBaglantisi;

namespace Ui {
class TYetkiAtamaDetay_Sanal;
} // namespace Ui

// The assignment dialog "YETKİ ATAMA": the user group a firm's row of GNL_FIRMA_LISTESI is shown to; an empty
// group is every user ("Tüm Kullanıcılar"). Year and title are shown only.
class TYetkiAtamaDetay_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TYetkiAtamaDetay_Sanal(QWidget *parent = nullptr);
    ~TYetkiAtamaDetay_Sanal() override;

    TvxVeriBaglantisi *Veri = nullptr;
    TVelnaForm *VelnaForm = nullptr;
    Ui::TYetkiAtamaDetay_Sanal *ui() const { return fUi.get(); }

    // Runs on every show: the group list rebuilt ("Tüm Kullanıcılar" first), the year and title read.
    void EkraniHazirla();
    bool Tamam();

private:
    void gruplariDoldur();

    std::unique_ptr<Ui::TYetkiAtamaDetay_Sanal> fUi;
};

// Registers the dialog by name with the navigator.
void YetkiAtamaDetayiniKaydet();
