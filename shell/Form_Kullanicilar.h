#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class TVelnaForm;
class TvxTextEdit;
class TvxVeriBaglantisi;

// The stored user code that the typed one names when letter case is ignored (Turkish folding, so "ALİ" is "ali"
// and "ALI" is "alı"): the exact one first, else the only one that folds alike; empty when there is none or the
// folding leaves two.
QString KayitliKullaniciKodu(const QString &Kod);

// Start handler of the users list's delete: "yönetici" is refused, any other user is asked for.
bool KullaniciSilinebilir(const QString &KullaniciKodu);

namespace Ui {
class TKullaniciDetay_Sanal;
} // namespace Ui

// The user dialog "KULLANICI": one row of YON_KULLANICILAR, its password kept salted (common/ParolaOzeti.h).
class TKullaniciDetay_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKullaniciDetay_Sanal(QWidget *parent = nullptr);
    ~TKullaniciDetay_Sanal() override;

    TvxVeriBaglantisi *Veri = nullptr;
    TVelnaForm *VelnaForm = nullptr;
    Ui::TKullaniciDetay_Sanal *ui() const { return fUi.get(); }

    // Runs on every show, after the data source loaded the editors: code editable only for a new user, the
    // rights-group list rebuilt, the password field emptied and the stored digest remembered.
    void EkraniHazirla();
    // "&Tamam": commits the focused editor, saves and closes with OK when the save landed.
    bool Tamam();

private:
    bool kayitBasladi();
    bool yeniKayit() const;
    void gruplariDoldur(bool tumu);

    std::unique_ptr<Ui::TKullaniciDetay_Sanal> fUi;
    TvxTextEdit *fParolaOzeti = nullptr;
    QString fHatirlananOzet;
};

// Registers the dialog by name with the navigator; the program calls it once at start-up.
void KullaniciDetayiniKaydet();
