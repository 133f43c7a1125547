/*
 * Supplies the operating book's rows to the shared invoice list screen by overriding its row
 * reading, whose parameters include a callback for the rows and a text for the error.
 */
#pragma once

#include "ledger/ekran/BelgeListesiEkranlari.h"
#include "opbook/IslFaturaListesi.h"

// The operating book's invoice list per counterparty over its reading.

class TIsletme_FirmaBazindaFaturaListesi : public TFaturaListesiEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_FirmaBazindaFaturaListesi(QWidget *parent = nullptr);

protected:
    bool satirlariOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1, const QString &VergiNo2,
                      const std::function<void(TFaturaSatiri &&)> &Satir, QString &Hata) override;
};

void IsletmeFaturaListesiEkraniniKaydet();
