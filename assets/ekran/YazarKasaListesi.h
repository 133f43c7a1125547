#pragma once

#include "framework/UsteAcilanForm.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class TvxCurrencyEdit;

// The register pick list of the firm and year: the chosen register's code and description.
class TYazarKasaListesi_Sanal : public TUsteAcilanSecimFormu
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAciklama, sMarka, sModel, sSicilNo, sSutunSayisi };

    explicit TYazarKasaListesi_Sanal(QWidget *ebeveyn = nullptr);

    QString YazarKasaKodu, YazarKasaAciklamasi;

    // The registers of the current firm and year; true when one was chosen.
    bool Execute(const QString &Aranan);
    void Doldur();

protected:
    void AramaDegisti() override;
    void KayitGerceklestir() override;
};

// A register's dialog: a new register for a blank code, else the stored one.
class TYazYeniKasa_Sanal : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TYazYeniKasa_Sanal(QWidget *ebeveyn = nullptr);

    bool Yeni = true;
    QLineEdit *aKod = nullptr, *aAciklama = nullptr, *aMarka = nullptr, *aModel = nullptr, *aSicilNo = nullptr;

    // True when the register was saved.
    bool Execute(const QString &Kod);

protected:
    void KayitGerceklestir() override;
};

// A slip code's dialog for the current register.
class TYazYeniKod_Sanal : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TYazYeniKod_Sanal(QWidget *ebeveyn = nullptr);

    bool Yeni = true;
    QLineEdit *aKod = nullptr, *aAciklama = nullptr, *aSatis = nullptr, *aKDVHesabi = nullptr, *aKasa = nullptr,
              *aPos = nullptr;
    TvxCurrencyEdit *aKDVOrani = nullptr;
    QLabel *lblSatis = nullptr;
    QGroupBox *grpHesaplar = nullptr;

    // False at once without a current register; true when a row was written.
    bool Execute(const QString &Kod);

protected:
    void KayitGerceklestir() override;

private:
    bool fYazildi = false;
};

TYazYeniKasa_Sanal *YazYeniKasaFormu();
TYazYeniKod_Sanal *YazYeniKodFormu();
