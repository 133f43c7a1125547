#pragma once

#include "framework/PelorinForm.h"

#include <QColor>
#include <QString>

#include <memory>

class QDialog;
class QTableView;
class TvxVeriBaglantisi;

namespace Ui {
class TKullaniciveYetkiler;
} // namespace Ui

// The work screen "Kullanıcı ve Yetki Tanımları": five tabs (users, rights groups, user groups, the user groups
// firms are assigned to, the activity log), each a grid over its table. "Hazırla" fills the current tab,
// "Ekle" and "Düzenle" open the tab's dialog, "Sil" deletes the chosen rows through the tab's data source,
// whose start handler asks and may refuse.
class TKullaniciveYetkiler : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSekme { skKullanicilar, skYetkiler, skKullaniciGruplari, skYetkiAtama, skKayitGunlugu };

    explicit TKullaniciveYetkiler(QWidget *parent = nullptr);
    ~TKullaniciveYetkiler() override;

    TVelnaForm *VelnaForm1 = nullptr;
    Ui::TKullaniciveYetkiler *ui() const { return fUi.get(); }

    TSekme AktifSekme() const;
    void SekmeSec(TSekme sekme);
    TvxVeriBaglantisi *Kaynak(TSekme sekme) const { return fKaynaklar[sekme]; }
    QTableView *Grid(TSekme sekme) const;

    // The operations' perform steps.
    void HazirlaGerceklestir();
    void EkleGerceklestir();
    void DuzenleGerceklestir();
    void SilGerceklestir();

    // The tint of a log row: three parts cell colour and one part the operation's tint, each channel raised by
    // the operation's offset; the cell colour itself for "İşlem Yok" and unknown operations.
    static QColor GunlukRengi(int Operasyon, const QColor &hucre);
    // The caption of an operation of the log.
    static QString OperasyonMetni(int Operasyon);

private:
    void sekmeDegisti();
    void gridHazirla(TSekme sekme);
    void kayitGunluguKriterleri();
    void dialogAc(bool yeni);
    std::unique_ptr<QDialog> dialogOlustur(TSekme sekme, TvxVeriBaglantisi *&detay);
    bool eventFilter(QObject *nesne, QEvent *olay) override;

    std::unique_ptr<Ui::TKullaniciveYetkiler> fUi;
    TvxVeriBaglantisi *fKaynaklar[5] = {};
};

// The administrator (or a member of the administrators' user group) or a user whose rights open the screen.
bool KullaniciveYetkilerAcilabilirMi();
// Registers the screen and its assignment dialog by name with the navigator; the program calls it once at
// start-up. Someone without the right is told why and gets no screen.
void KullaniciveYetkilerSinifiniKaydet();
