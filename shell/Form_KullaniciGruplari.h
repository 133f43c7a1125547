#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TVelnaForm;
class TvxVeriBaglantisi;

// Start handler of the user groups list's delete: asks, refuses a group some firm is assigned to, else deletes
// its memberships (the caller's delete removes the group).
bool KullaniciGrubuSilinebilir(const QString &GrupAdi);

namespace Ui {
class TKullaniciGruplariDetay_Sanal;
} // namespace Ui

// The user-group dialog "KULLANICI GRUBU": one row of YON_KULLANICI_GRUPLARI and its members
// (YON_KULLANICI_DETAYLARI).
class TKullaniciGruplariDetay_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKullaniciGruplariDetay_Sanal(QWidget *parent = nullptr);
    ~TKullaniciGruplariDetay_Sanal() override;

    TvxVeriBaglantisi *Veri = nullptr;
    TVelnaForm *VelnaForm = nullptr;

    void EkraniHazirla();
    QStringList Uyeler() const;
    // "&Ekle" with a code; "&Çıkart" removes the focused row.
    void UyeEkle(const QString &KullaniciKodu = QString());
    void UyeCikart();
    bool Tamam();

private:
    bool kayitBasladi();
    void sayaciGuncelle();

    std::unique_ptr<Ui::TKullaniciGruplariDetay_Sanal> fUi;
    bool fAktifUyeKaydedildi = false;
};

// Registers the dialog by name with the navigator; the program calls it once at start-up.
void KullaniciGrubuDetayiniKaydet();
