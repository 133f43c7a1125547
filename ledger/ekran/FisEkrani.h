#pragma once

// The general-ledger voucher list and voucher screen.

#include "ledger/ekran/FisEkraniTemeli.h"
#include "ledger/ekran/FisListesiTemeli.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class TMuhasebe_Fis;
class TMuhasebe_FisListesi;
} // namespace Ui

// The voucher list opens a stored voucher through the main window (MuhasebeServisleri().MuhasebeFisiAcKancasi), the
// way every module does.

// The vouchers of the working month, newest journal number last; reloaded whenever a voucher was saved or
// deleted. Opening a row opens the voucher screen on it.
class TMuhasebe_FisListesi : public TFisListesiTemeli
{
    Q_OBJECT
public:
    enum TSutun { sTarih, sFisNo, sYevmiyeNo, sFisTuru, sAciklama, sToplam, sSutunSayisi };

    explicit TMuhasebe_FisListesi(QWidget *sahip = nullptr);
    ~TMuhasebe_FisListesi() override;

protected:
    QString sorgu() const override;
    void satirOku(const TSorgu &q, TListeSatiri &satir) override;
    bool fisiAc(const TListeSatiri &satir) override;

private:
    std::unique_ptr<Ui::TMuhasebe_FisListesi> ui;
};

// The voucher screen: header, line grid with running totals, the save in one transaction (split by the firm's
// split mode) and the crash-recovery file of the unsaved voucher.
class TMuhasebe_Fis : public TFisEkraniTemeli
{
    Q_OBJECT
public:
    explicit TMuhasebe_Fis(QWidget *sahip = nullptr);
    ~TMuhasebe_Fis() override;

    QComboBox *cbBelgeTipi = nullptr;
    QLabel *lblYevmiyeNo = nullptr;
    QLabel *lblBorcToplami = nullptr;
    QLabel *lblAlacakToplami = nullptr;
    QLabel *lblFark = nullptr;
    QPushButton *btnHizliFis = nullptr;

    // Loads the voucher of that record id (or number, for id 0; FisNo four-decimal fixed point); false, after
    // telling the user, when there is none.
    Q_INVOKABLE bool FisAc(int ArananID, qint64 FisNo) { return fisAc(ArananID, FisNo); }
    // Asks a quick-voucher template and its typed values, and adds the template's lines below the voucher's;
    // false when nothing was added.
    bool HizliFisUygula();
    Currency BorcToplami() const { return Satirlar->Toplam(ftBorc); }
    Currency AlacakToplami() const { return Satirlar->Toplam(ftAlacak); }
    // The recovery file of the current firm and year.
    static QString KurtarmaDosyasi();

protected:
    TEntegrasyon ekranFisi() const override;
    QString kurtarmaDosyasi() const override { return KurtarmaDosyasi(); }
    QString kurtarmaSorusu() const override;
    void baslikGoster(const TEntegrasyon &fis) override;
    void baslikAl(TEntegrasyon &fis) const override;
    void kurtarmaBasligiYaz(QJsonObject &baslik) const override;
    void kurtarmaBasligiOku(const QJsonObject &baslik, TEntegrasyon &fis) const override;
    void hazirla() override;

private:
    std::unique_ptr<Ui::TMuhasebe_Fis> ui;
};

// Registers the screens by name with the navigator.
void FisEkranlariniKaydet();
