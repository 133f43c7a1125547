#pragma once

#include "database/CalismaBaglami.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QCloseEvent;
class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace Ui {
class TSgkDonemSec_Sanal;
class TYeniDonem_Sanal;
} // namespace Ui

// "YENİ DÖNEM": which month of the working year is added.
class TYeniDonem_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TYeniDonem_Sanal(int yil, QWidget *sahip = nullptr);
    ~TYeniDonem_Sanal() override;

    QComboBox *DonemListesi = nullptr;
    QPushButton *mdTamam = nullptr, *mdIptal = nullptr;

    // The first day of the month chosen; null after a cancel.
    QDate Donem;
    // Preselects month ay (January below 1); true with Donem set when confirmed.
    bool Execute(int ay);

    void mdTamamBasildi();
    void mdIptalBasildi();

private:
    std::unique_ptr<Ui::TYeniDonem_Sanal> ui;
    int fYil;
};

// "DÖNEM": the payroll periods of the working year, shared by every firm; one is chosen as the working period,
// a new one added with every firm's data carried over from the period before, or one deleted for every firm.
class TSgkDonemSec_Sanal : public QDialog
{
    Q_OBJECT
public:
    // The working context's database and year.
    explicit TSgkDonemSec_Sanal(TCalismaBaglami baglam, QWidget *sahip = nullptr);
    ~TSgkDonemSec_Sanal() override;

    QTableWidget *grListe = nullptr;
    QSpinBox *aSecim = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *mdTamam = nullptr, *mdEkle = nullptr, *mdSil = nullptr, *mdIptal = nullptr;

    // The chosen period's first and last day; null until a row is confirmed.
    QDate Donem1, Donem2;
    // True when a row was confirmed.
    bool Execute();
    void ListeyiDoldur();

    void mdTamamBasildi();
    void mdEkleBasildi();
    void mdSilBasildi();
    void mdIptalBasildi();
    // Enter in the number field: that row, when the list has it, is confirmed.
    void aSecimOnaylandi();
    bool IslemYapiliyor() const { return fIslemYapiliyor; }

    // The shown dialog, made on first use and forgotten when it goes.
    static TSgkDonemSec_Sanal *Ornek(TCalismaBaglami baglam);

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void DonemEkle();
    void DonemSil();
    bool kapanabilir();

    std::unique_ptr<Ui::TSgkDonemSec_Sanal> ui;
    TCalismaBaglami fBaglam;
    bool fIslemYapiliyor = false;
};

// The working-period choice of payroll work: the period list; false when nothing was chosen.
bool PersonelDonemiSec(TCalismaBaglami baglam, QDate &donem1, QDate &donem2);
