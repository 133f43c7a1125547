#pragma once

#include "ledger/HesapDialogMotoru.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMuhasebeHesapKodu;

// The ledger account dialog of the current firm and year: code, name, kind and the VAT fields the declarations
// read. A new account's code may be written as the wizards' formula (@YIL, @Y, @AY, @GUN), expanded with the
// working period's first day; @TC has no counterparty here and is refused.

// A save or a deletion is told to MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi with the code to position
// on; the program refreshes its caches and the open chart screen.

class TMuhasebeHesapDialog : public QDialog
{
    Q_OBJECT
public:
    // Yeni: a new account with the proposed code and name; otherwise the stored account of the code.
    TMuhasebeHesapDialog(bool Yeni, const QString &Kod, const QString &Adi = QString(), QWidget *parent = nullptr);

    bool Yeni() const { return fYeni; }
    // False when the code of an edit is not in the chart (the dialog then must not be shown).
    bool Yuklendi() const { return fYuklendi; }
    // The code saved (trimmed), after the dialog was confirmed.
    QString KaydedilenKod() const { return fKaydedilenKod; }

    // Checks and saves; true and the dialog accepted when saved, else the message was shown and nothing stored.
    bool Onayla();
    // The code the typed code or formula gives; empty with the reason in Hata when it cannot be used.
    QString CozulmusKod(QString *Hata = nullptr) const;

    QLineEdit *edHesapKodu = nullptr;
    QLabel *lblCozulmusKod = nullptr;
    QLineEdit *edHesapAdi = nullptr;
    QComboBox *cbHesapTuru = nullptr;
    QLineEdit *edKDVTurKodu = nullptr;
    QLineEdit *edKDV = nullptr;
    QLineEdit *edKDVHesapKodu = nullptr;
    QLineEdit *edKDVTevkifatOrani = nullptr;
    QComboBox *cbIndKDVTipi = nullptr;
    QComboBox *cbHesKDVTipi = nullptr;
    QComboBox *cbHesapIslemTuru = nullptr;
    QCheckBox *chkKDVBeyanYok = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    void alanlariDoldur(const TMuhasebeHesapKodu &h);
    bool hata(const QString &metin, QWidget *odak);

    bool fYeni;
    bool fYuklendi = true;
    QString fKaydedilenKod;
};

// The dialog "HESAP DÜZELT" on an existing code; true when confirmed and saved.
bool MuhasebeHesapDuzelt(const QString &Kod);
// The dialog "YENİ HESAP" with a proposed code and name; true when confirmed and saved, the saved code in Kod.
bool MuhasebeYeniHesapAc(QString &Kod, const QString &Adi = QString());
