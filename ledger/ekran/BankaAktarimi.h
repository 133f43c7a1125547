#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/BankaAktarimiMotoru.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct TSablonKaydi;
class TVelnaForm;

// A bank statement from a spreadsheet or text file into one ledger voucher of the bank account: the transfer
// template (GNL_AKTARIM_SABLONLARI of the bank kind) names the file columns of the date, the text and the amount
// (money in and out in two columns, or one signed column), and the firm's matching rules (GNL_AKTARIM_TANIMLARI)
// give each row its counter account by its text.

namespace Ui {
class TMuhasebe_ExcelBankaAktar;
}

class TMuhasebe_ExcelBankaAktar : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_ExcelBankaAktar(QWidget *parent = nullptr);
    ~TMuhasebe_ExcelBankaAktar() override;

    // The bank templates into the list, keeping the one chosen when it is still there.
    void SablonlariYukle();
    // Asks, then imports the chosen file with the chosen template into the current firm's year; false when
    // nothing was posted (the reasons are listed on the screen).
    bool Aktar();

    // The firm's rules into their grid; their save from it, false with the reasons shown when refused.
    void KurallariYukle();
    bool KurallariKaydet();

    TVelnaForm *VelnaForm1 = nullptr;

private:
    std::unique_ptr<Ui::TMuhasebe_ExcelBankaAktar> ui;
    bool fKurallarDegisti = false;

    void dosyaSec();
};

void BankaAktarimEkraniniKaydet();
