#pragma once

#include "office/vergi/VergiKayitlari.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TvxDateEdit;

// The entry of one tax of the current firm and period: the main tax and its bound taxes with accrual, interest,
// payment date, paid amount and balance, the place of payment and the status marks; saved, and for a ledger firm
// posted, through the tax-entry engine.
class TVerYeniVergi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerYeniVergi_Sanal(QWidget *parent = nullptr);
    ~TVerYeniVergi_Sanal() override;

    // The inputs: the tax, the key of the entry (-1: a new one) and the year of its period.
    QString VergiKodu;
    Currency EntegreKodu = Currency::Tamsayi(-1);
    int Yil = 0;
    // True once the entry is saved.
    bool Tamam = false;

    TvxDateEdit *edDonemi = nullptr;
    QComboBox *cbOdemeYeri = nullptr;
    struct TSatir
    {
        QLabel *Kod = nullptr, *Ad = nullptr;
        QLineEdit *Tahakkuk = nullptr, *Gecikme = nullptr, *Odenen = nullptr, *Bakiye = nullptr;
        TvxDateEdit *OdemeTarihi = nullptr;
    };
    std::array<TSatir, vergitakip::kToplamSatiri> Satirlar;
    QLineEdit *edTopTahakkuk = nullptr, *edTopGecikme = nullptr, *edTopOdenen = nullptr, *edTopBakiye = nullptr;
    std::array<QCheckBox *, 6> Durumlar{};
    QPushButton *btnTamam = nullptr, *btnEntegre = nullptr, *btnTamamiOdendi = nullptr, *btnIptal = nullptr;

    // Prepares the fields from the inputs, shows the dialog over the work area and gives back Tamam.
    bool Execute();
    // The preparation of Execute without showing.
    void Hazirla();
    // The entry as the fields show it.
    vergitakip::TVergiKaydi Kayit() const;
    void SatiriHesapla(int satir);
    void ToplamlariHesapla();
    void TamamiOdendi();
    // Saves; true when stored (the message shown otherwise).
    bool Kaydet();
    // Saves and posts in one transaction.
    bool EntegreEt();

private:
    struct Ui;
    Ui *ui = nullptr;
    vergitakip::TVergiKaydi fKayit;
    std::array<bool, vergitakip::kToplamSatiri> fGorunur{};
    void kayitGoster(const vergitakip::TVergiKaydi &r);
};

TVerYeniVergi_Sanal *YeniVergiFormunuAl();
