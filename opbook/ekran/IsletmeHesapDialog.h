#pragma once

#include "opbook/IsletmeHesaplari.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TIsletmeHesapDialog;
} // namespace Ui

// The operating book's account dialog of the current firm and year: code, name, group, VAT rate, the expense kind
// of an expense account, and for goods accounts the average margin, the opening stock and the stock counted at
// the year's end, which the book's summary and the goods analysis read.

// A save is told to IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi with the code to position on; the program
// refreshes its caches and the open chart screen.

class TIsletmeHesapDialog : public QDialog
{
    Q_OBJECT
public:
    // Yeni: a new account with the proposed code; otherwise the stored account of the code.
    TIsletmeHesapDialog(bool Yeni, const QString &Kod, QWidget *parent = nullptr);
    ~TIsletmeHesapDialog() override;

    // False when the code of an edit is not in the chart (the dialog then must not be shown).
    bool Yuklendi() const { return fYuklendi; }
    // The code saved (trimmed), after the dialog was confirmed.
    QString KaydedilenKod() const { return fKaydedilenKod; }
    // Checks and saves; true and the dialog accepted when saved, else the message was shown and nothing stored.
    bool Onayla();

    QLineEdit *edHesapKodu = nullptr;
    QLineEdit *edHesapAdi = nullptr;
    QComboBox *cbHesapGrubu = nullptr;
    QLineEdit *edKDV = nullptr;
    // 0 normal, 1 depreciation, 2 not accepted by the law; only for an expense account.
    QComboBox *cbGiderTuru = nullptr;
    // The goods values, open for the goods groups only.
    QGroupBox *grpStok = nullptr;
    QLineEdit *edKarHaddi = nullptr;
    QLineEdit *edDonemBasiMevcudu = nullptr;
    QLineEdit *edDonemBasiMiktari = nullptr;
    QLineEdit *edDonemSonuMevcudu = nullptr;
    QLineEdit *edDonemSonuMiktari = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    bool hata(const QString &metin, QWidget *odak);
    void grubaGoreAc();

    std::unique_ptr<Ui::TIsletmeHesapDialog> ui;

    bool fYeni;
    bool fYuklendi = true;
    int fEskiGrup = -1;
    QString fKaydedilenKod;
};

// The dialog "HESAP DÜZELT" on an existing code; true when confirmed and saved.
bool IsletmeHesapDuzelt(const QString &Kod);
// The dialog "YENİ HESAP" with a proposed code; true when confirmed and saved, the saved (trimmed) code in Kod.
bool IsletmeYeniHesapAc(QString &Kod);
