#pragma once

#include "framework/PelorinForm.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"
#include "vat/KdvKontrolRaporu.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class TVelnaForm;
class TvxTarihAraligi;
namespace Ui {
class TBeyanname_KDV_Kontrol_Raporu;
} // namespace Ui

// What the accountant checks before the monthly VAT return, over a period of the working firm: the VAT trial
// balance, the subsidiary ledgers of 191 and 391, the income statement computed from the ledger and the numbers
// missing from the sales-invoice series. Reads only.
class TBeyanname_KDV_Kontrol_Raporu : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBeyanname_KDV_Kontrol_Raporu(QWidget *parent = nullptr);
    ~TBeyanname_KDV_Kontrol_Raporu() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *aKarYuzdesi = nullptr, *aDonemSonuStok = nullptr;
    QCheckBox *aStoklariSifirla = nullptr;
    QTabWidget *Sayfalar = nullptr;
    QTableView *gvMizan = nullptr, *grListe191 = nullptr, *grListe391 = nullptr, *grGelirTablosu = nullptr,
               *grEksikBelgeler = nullptr;
    QLabel *lblGelirTablosu = nullptr, *lblEksikSayisi = nullptr;

    TDegerListesiModeli<kdvkontrol::TMizanSatiri> *mdMizan = nullptr;
    TMuavinModeli *md191 = nullptr, *md391 = nullptr;
    TDegerListesiModeli<kdvkontrol::TGelirSatiri> *mdGelir = nullptr;
    TDegerListesiModeli<kdvkontrol::TEksikBelgeSatiri> *mdEksik = nullptr;

    // Fills every page; false with the message shown (the pages emptied) for no firm, a reversed period or a
    // database fault.
    bool Listele();
    void Yazdir();
    // Empties the trial balance, the income statement and the missing documents.
    void TablolariTemizle();
    // The profit percentage and the stock reset of the firm's year settings.
    void SecenekleriYukle();
    // The focused account's subsidiary ledger over the same period; false without a focused row.
    bool MuavineGec();
    kdvkontrol::TGelirSecenekleri Secenekler() const;

private:
    void secenekDegisti(QObject *kaynak);
    std::unique_ptr<Ui::TBeyanname_KDV_Kontrol_Raporu> ui;
    bool fSecenekYukleniyor = false;
};

// The command's screen.
class TMuhasebe_KDVKontrol : public TBeyanname_KDV_Kontrol_Raporu
{
    Q_OBJECT
public:
    explicit TMuhasebe_KDVKontrol(QWidget *parent = nullptr);
};

void KdvKontrolRaporuEkraniniKaydet();
