#pragma once

#include "ledger/ekran/FisListesiTemeli.h"

class QAction;

#include <functional>
#include <memory>

namespace Ui {
class TIslFisListesi;
} // namespace Ui

// The voucher list opens a stored voucher through the main window (IsletmeServisleri().IsletmeFisiAcKancasi).

// The expense and income vouchers of the working period in date order; reloaded whenever a voucher was saved or
// deleted. Opening a row opens the voucher screen on it.
class TIslFisListesi : public TFisListesiTemeli
{
    Q_OBJECT
public:
    enum TSutun { sTarih, sTur, sFisNo, sSiraNo, sAciklama, sNet, sKDV, sStopaj, sToplam, sSutunSayisi };

    explicit TIslFisListesi(QWidget *sahip = nullptr);
    ~TIslFisListesi() override;

    // "Kayıtları Onar": the withholdings of the withholding records copied into the income lines posted without
    // one, after a question and a backup of the firm's year; false when refused or nothing could be done.
    QAction *actKayitlariOnar = nullptr;
    bool KayitlariOnar();

protected:
    QString sorgu() const override;
    void satirOku(const TSorgu &q, TListeSatiri &satir) override;
    bool fisiAc(const TListeSatiri &satir) override;
    QString fisAdi(const TListeSatiri &satir) const override;

private:
    std::unique_ptr<Ui::TIslFisListesi> ui;
};
