/*
 * Declares the form through which a single fee receipt is entered, changed and saved. Callers open
 * it with Yeni or Yukle, whose result is the dialog code: Accepted after a successful save. For
 * Yukle, EntegreNo has to be set beforehand.
 */
#pragma once

#include "common/Currency.h"
#include "database/OfisSorgulari.h"
#include "beyanlar/muhtasar/SMMakbuzu.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TvxDateEdit;

// The receipt dialog "SERBEST MESLEK MAKBUZU" of the accountant's fee.
class TSMMakbuzu_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSMMakbuzu_Sanal(QWidget *parent = nullptr);

    // Set by Yeni and Yukle before the form is shown, and cleared after a successful save.
    bool YeniKayit = true;
    Currency EntegreNo;

    // A new receipt (the accountant's next number proposed) or the receipt of EntegreNo, shown modally.
    int Yeni(const QStringList &subeler, const QString &sube);
    int Yukle(const QStringList &subeler, const QString &sube);
    // Returns true only if the receipt row was written; a refused voucher alone does not make it
    // false.
    bool Kaydet();

    QComboBox *aSube = nullptr;
    QLineEdit *aBelgeNo = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QLineEdit *aBrut = nullptr, *aStopaj = nullptr, *aFon = nullptr, *aKesinti = nullptr, *aNet = nullptr,
              *aKDV = nullptr, *aToplam = nullptr, *aKredi = nullptr;
    QLabel *lbSozlesmeBaslangic = nullptr, *lbSozlesmeBitis = nullptr, *lbSozlesmeNo = nullptr,
           *lbYillikUcret = nullptr, *aYillikUcret = nullptr, *aAylikUcret = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;

private:
    int goster(const QStringList &subeler, const QString &sube);
    void tutarlariYaz(const TSMMakbuzTutari &t);
    TMuhtasarTanimOranlar oranlar() const;
};
