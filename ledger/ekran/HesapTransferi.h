#pragma once

// Moving postings between accounts and renaming an account with its sub-accounts, in either book. Each run takes
// the firm/year backup first, changes everything in one transaction and writes one activity-log row; a refusal or a
// failure leaves the books as they were.

#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TVelnaForm;
class TvxDateEdit;
namespace Ui {
class THesapTransferiEkrani;
}

enum THesapDefteri { hdMuhasebe, hdIsletme };

struct THesapTransferiIstegi
{
    THesapDefteri Defter = hdMuhasebe;
    QString FirmaKodu;
    qint32 Yil = 0;
    QString KaynakHesap;
    QString HedefHesap;
    // The transfer's range; null dates mean the start and the end of the year. The code move takes the whole year.
    QDate Baslangic;
    QDate Bitis;
    // Where the backup is written; empty: a new file in the backup folder.
    QString YedekDosyasi;
};

struct THesapTransferiSonucu
{
    bool Tamam = false;
    QString Hata;
    // The posting lines changed.
    int SatirSayisi = 0;
    QString YedekDosyasi;
    explicit operator bool() const { return Tamam; }
};

// The posting lines of the source account dated in the range go to the target account, which must be a defined
// detail account (in the operating book an account of the same side, not a group account).
THesapTransferiSonucu HesapTransferiYap(const THesapTransferiIstegi &istek);

// The source account and every account under it take the target code in place of the source's: in the chart, in
// every posting of the year and as the cash account of voucher headers. The target code must be free, and in the
// ledger below a defined account that is not a main account.
THesapTransferiSonucu HesapKoduNakliYap(const THesapTransferiIstegi &istek);

// The screen of both tools for either book over the current firm and working year.
class THesapTransferiEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~THesapTransferiEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *edKaynak = nullptr;
    QLineEdit *edHedef = nullptr;
    // The transfer's range; hidden on the code move.
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QPushButton *btnUygula = nullptr;
    QLabel *lblSonuc = nullptr;

    // Asks, then runs the tool on the screen's fields; true when done.
    bool Uygula();

protected:
    THesapTransferiEkrani(QWidget *parent, THesapDefteri defter, bool kodNakli, const QString &ad,
                          const QString &baslik);

private:
    void yilaGoreAralik();
    std::unique_ptr<Ui::THesapTransferiEkrani> ui;
    THesapDefteri fDefter;
    bool fKodNakli;
};

class TMuhasebe_HesapTransferi : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapTransferi(QWidget *parent = nullptr);
};

class TMuhasebe_HesapKoduNakli : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapKoduNakli(QWidget *parent = nullptr);
};

class TIsletme_HesapTransferi : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_HesapTransferi(QWidget *parent = nullptr);
};

class TIsletme_HesapKoduNakli : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_HesapKoduNakli(QWidget *parent = nullptr);
};

// Registers the four screens by name with the navigator.
void HesapTransferiEkranlariniKaydet();
