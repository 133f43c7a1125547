#pragma once

#include "payroll/KayitBolumleri.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace Ui {
class TBilgiKayitMesajFormu_Sanal;
}

// "MESAJ": which parts of the personnel card a correction in an earlier period also writes into the later
// periods. A master switch enables the ten section boxes; Tamam with it off carries nothing.
class TBilgiKayitMesajFormu_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TBilgiKayitMesajFormu_Sanal(QWidget *sahip = nullptr);
    ~TBilgiKayitMesajFormu_Sanal() override;

    QCheckBox *Isaret5 = nullptr, *Isaret1 = nullptr, *Puantaj = nullptr, *Genel = nullptr, *GirisCikis = nullptr,
              *Ucret = nullptr, *IndirimveKesintiler = nullptr, *Diger = nullptr, *Kimlik = nullptr,
              *Ikametgah = nullptr, *OncekiIsyeri = nullptr, *SGKGecenSureler = nullptr;
    QPushButton *mdTamam = nullptr, *mdIptal = nullptr;

    // Every box cleared, then shown modally: 2 for Tamam, 16 for İptal or Escape, 0 when closed otherwise.
    int Execute(int resim);
    // The sections of the ticked boxes.
    Bordro::TKayitBolumleri Bolumler() const;

    void Isaret5Degisti();
    void Isaret1Degisti();
    void mdTamamBasildi();
    void mdIptalBasildi();

    // The shown dialog, made on first use and forgotten when it goes.
    static TBilgiKayitMesajFormu_Sanal *BilgiKayitMesajFormunuAl();

protected:
    void reject() override;
    void showEvent(QShowEvent *e) override;

private:
    QList<QCheckBox *> bolumKutulari() const;
    std::unique_ptr<Ui::TBilgiKayitMesajFormu_Sanal> ui;
    int fResim = 0;
    int fSonuc = 0;
};

// Asks which sections go into the later periods; on Tamam adds the ticked ones to bolumler. The dialog's result.
int SonrakiDonemlereDevirSor(Bordro::TKayitBolumleri &bolumler);
