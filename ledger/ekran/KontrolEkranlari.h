#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuhasebeKayitKontrolu.h"
#include "ledger/MuhasebeKayitlari.h"
#include "ledger/OtomatikVirman.h"

#include <memory>

// The ledger's tools screens: the records list, the records check and the automatic offsetting.

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class TMuhasebe_MuhasebeKayitlari;
class TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt;
class TMuhasebe_OtomatikVirman;
} // namespace Ui

class TMuhasebe_MuhasebeKayitlari : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_MuhasebeKayitlari(QWidget *parent = nullptr);
    ~TMuhasebe_MuhasebeKayitlari() override;

    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *edHesapKodu = nullptr;
    QTableView *gvKayitlar = nullptr;
    QLabel *lblToplam = nullptr;
    TMuhasebeKayitlariModeli *mdKayitlar = nullptr;

    // Over the period and the account filter; false with a message when refused.
    bool Listele();
    // Opens the focused line's voucher on the voucher screen.
    bool FisiAc();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override { FisiAc(); }

private:
    std::unique_ptr<Ui::TMuhasebe_MuhasebeKayitlari> ui;
};

class TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt(QWidget *parent = nullptr);
    ~TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt() override;

    QPushButton *btnKontrolEt = nullptr;
    QPushButton *btnYevmiyeDuzelt = nullptr;
    QLabel *lblSonuc = nullptr;
    QTableView *gvBulgular = nullptr;
    TKayitBulgulariModeli *mdBulgular = nullptr;

    // Checks the working firm's year; false when the check could not run.
    bool KontrolEt();
    // Asks, takes the backup and renumbers the journal, then checks again; false when refused or failed.
    bool YevmiyeNumaralariniDuzelt();
    bool FisiAc();

protected:
    void hazirla() override { KontrolEt(); }
    void ciftTiklandi() override { FisiAc(); }

private:
    void sonucuGoster();
    std::unique_ptr<Ui::TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt> ui;
};

class TMuhasebe_OtomatikVirman : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_OtomatikVirman(QWidget *parent = nullptr);
    ~TMuhasebe_OtomatikVirman() override;

    QLineEdit *edHesapDeseni = nullptr;
    QLineEdit *edHedefHesap = nullptr;
    QDateEdit *deTarih = nullptr;
    QLineEdit *edAciklama = nullptr;
    QPushButton *btnOnizle = nullptr;
    QPushButton *btnKaydet = nullptr;
    QLabel *lblToplam = nullptr;
    QTableView *gvOnizleme = nullptr;
    TVirmanSatirlariModeli *mdOnizleme = nullptr;

    TOtomatikVirmanKurali Kural() const;
    // The preview of the rule; false with a message when refused.
    bool Onizle();
    // Asks, then posts the previewed voucher after the firm/year backup; false when refused or failed.
    bool Kaydet();

protected:
    void hazirla() override { Onizle(); }

private:
    void onizlemeyiBosalt();
    TOtomatikVirman fOnizleme;
    std::unique_ptr<Ui::TMuhasebe_OtomatikVirman> ui;
};

void KontrolEkranlariniKaydet();
