#pragma once

#include "framework/PelorinForm.h"

#include <functional>

class QTableWidget;
class TVelnaForm;

// Opens a stored voucher on the operating book's voucher screen (number as four-decimal fixed point, kind, record
// id); the program binds it to the main window's path.
extern std::function<int(qint64 FNo, int FisTuru, int ArananID)> IsletmeFisiAcKancasi;

// The expense and income vouchers of the working period in date order; reloaded whenever a voucher was saved or
// deleted. Opening a row opens the voucher screen on it.
class TIslFisListesi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sTarih, sTur, sFisNo, sSiraNo, sAciklama, sNet, sKDV, sStopaj, sToplam, sSutunSayisi };

    explicit TIslFisListesi(QWidget *sahip = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grListe = nullptr;

    void Hazirla();
    // The record id of the focused row; 0 without one.
    qint32 OdakliFisID() const;
    bool FisiAc();
    // Deletes the focused voucher after asking; the period lock refuses.
    bool FisiSil();

    Q_INVOKABLE void yenilenmeli();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    bool fYenilenecek = true;
};
