#pragma once

// Renumbering the operating book's vouchers: each side (expense, income) takes its sequence numbers again from 1,
// by date, then by voucher number, as the ledger's journal does.

#include "ledger/ekran/YevmiyeNumaralandirma.h"

// Both sides of the firm's year; an empty YedekDosyasi takes the offered copy's name.
TNumaralandirmaSonucu IsletmeFisleriniNumaralandir(const QString &FirmaKodu, qint32 Yil,
                                                   const QString &YedekDosyasi = {});

// "Fişleri Yeniden Numaralandır": the year's operating-book vouchers numbered from its command.
class TIsletme_FisleriYenidenNumaralandir : public TFisNumaralandirmaEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_FisleriYenidenNumaralandir(QWidget *parent = nullptr);
};

// Registers the screen's class for its command.
void IsletmeFisNumaralandirmaEkraniniKaydet();
