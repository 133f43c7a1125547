#pragma once

// Renumbering the operating book's vouchers: each side (expense, income) takes its sequence numbers again from 1,
// by date, then by voucher number, as the ledger's journal does. No widgets; the screen is in
// opbook/ekran/IslFisNumaralandirmaEkrani.h.

#include "ledger/YevmiyeNumaralandirmaMotoru.h"

// Both sides of the firm's year; an empty YedekDosyasi takes the offered copy's name.
TNumaralandirmaSonucu IsletmeFisleriniNumaralandir(const QString &FirmaKodu, qint32 Yil,
                                                   const QString &YedekDosyasi = {});
