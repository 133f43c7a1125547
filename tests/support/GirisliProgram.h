#pragma once

// The program as main starts it, in this test process, on a data folder and settings of its own, logged in as the
// built-in administrator the way a user logs in: for the tests that drive the real main window through its commands.
// Message boxes are answered by MesajCevabi (Tamam when unset) and their texts kept; modal dialogs by ModalCevabi
// (rejected when unset), the first-password question here.

#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "shell/Baslangic.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct TGirisliProgram
{
    QTemporaryDir ayarlar;
    QTemporaryDir veri;
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar;
    std::function<TMesajDugmesi(const QString &metin)> MesajCevabi;
    std::function<int(QDialog &)> ModalCevabi;

    // Starts and logs in; GirisTamamlandi tells whether it worked (mesajlar says why not).
    explicit TGirisliProgram(const QString &parola)
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return MesajCevabi ? MesajCevabi(f.Metin->text()) : dgTamam;
        });
        ModalYanitlayiciAta([this, parola](QDialog &d) {
            if (auto *soru = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
                soru->edParola->setText(parola);
                soru->edParolaTekrar->setText(parola);
                return int(QDialog::Accepted);
            }
            return ModalCevabi ? ModalCevabi(d) : int(QDialog::Rejected);
        });
        UygulamayiHazirla();
        merkez.reset(ProgramiBaslat());
        TSplash *giris = merkez->findChild<TSplash *>();
        if (!giris)
            return;
        giris->cKonumlar->setCurrentIndex(giris->KonumEkle(QStringLiteral("Test"), veri.path(), 0));
        if (!giris->VeritabaniniHazirla())
            return;
        giris->Edit1->setText(QStringLiteral("yönetici"));
        giris->Edit2_NM->setText(parola);
        giris->btnGirisClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ~TGirisliProgram()
    {
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
    }

    // A command of the ribbon or of a module's menu, by name; null when there is none.
    QAction *Komut(const QString &ad) const
    {
        QAction *a = merkez->Aksiyon(ad);
        if (!a && merkez->Proje)
            a = merkez->Proje->MenuAksiyonu(ad);
        return a;
    }
};
