#pragma once

#include "framework/VelnaProje.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMetaObject;
class QWidget;
class TMerkez;
class TVelnaForm;

// The action data module: the navigator wired to the main window, the program's version, the menu actions of
// the modules with their form links, and the thin operations screens use to reach the navigator.
class TProje : public QObject
{
    Q_OBJECT
public:
    // With a main window the navigator is wired to it and its two events go to the window's handlers.
    explicit TProje(TMerkez *Merkez = nullptr);
    ~TProje() override;

    TVelnaProje *VelnaProje1 = nullptr;
    // The menu actions: child QActions, each with its category in the property AksiyonKategorisi.
    QObject *Aksiyon_Menu = nullptr;

    // A copy of the navigator's version record.
    TProjeVersion Version() const;

    // The twelve categories in table order, and the actions of one.
    static QStringList AksiyonKategorileri();
    QList<QAction *> KategoriAksiyonlari(const QString &Kategori) const;
    QAction *MenuAksiyonu(const QString &Adi) const;
    // Hides again the menu actions that are hidden from the start.
    void GizliAksiyonlariGizle();

    // Never modal; Gizli creates the screen without showing it and without the open check.
    bool FormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormBaglantisi = nullptr,
                const QMetaObject *Sinif = nullptr, bool Gizli = false);
    // Opens the action's linked screen; true only when it has a link and the screen opened.
    bool AksiyonCalistir(QAction *Action);
    void OncekiEkranaDon();

    QWidget *AktifForm() const;
    TVelnaForm *AktifVelnaForm() const;
    TVelnaModul *AktifModul() const;
    // The module action of the active screen's link; null without a link.
    QAction *AktifForm_ModulAksiyonu() const;
    QWidget *FormBul(const QMetaObject *Sinif, bool YoksaOlustur) const;
    bool FormBulundu(const QMetaObject *Sinif) const;
    // The controller of the screen of that class, the screen created when needed; null without one.
    TVelnaForm *VelnaFormBul(const QMetaObject *FormSinifi) const;
    TVelnaFormBaglantilari &Formlar() const { return VelnaProje1->Formlar; }
    TVelnaModuller &Moduller() const { return VelnaProje1->Moduller; }

    // Context broadcasts to every open screen.
    void FirmaDegisti();
    void YilDegisti();
    void DonemDegisti();
    void PersonelDegisti();
    void YazarKasaDegisti(const QMetaObject *AtlanacakFormSinifi = nullptr);

    // A balloon hint at the centre of the control.
    void IpucuGoster(const QString &Baslik, const QString &Metin, QWidget *Kontrol);

    // Own handlers of five menu actions whose pickers belong to other modules; empty hooks do nothing.
    std::function<void()> CariHesaplarKancasi;
    std::function<void()> SabitKiymetGruplariKancasi;
    std::function<void()> VergiKodlariKancasi;
    std::function<void()> KayitlardaAraKancasi;
    void actAnaSayfa_UzaktanYardimExecute();

private:
    void MenuAksiyonlariniOlustur();
    void ModulleriOlustur();
    void DataModuleCreate(TMerkez *Merkez);
};
