#pragma once

#include "ledger/ekran/YevmiyeNumaralandirma.h"
#include "opbook/IslFisNumaralandirma.h"

// "Fişleri Yeniden Numaralandır": the year's operating-book vouchers numbered from its command.
class TIsletme_FisleriYenidenNumaralandir : public TFisNumaralandirmaEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_FisleriYenidenNumaralandir(QWidget *parent = nullptr);
};

// Registers the screen's class for its command.
void IsletmeFisNumaralandirmaEkraniniKaydet();
