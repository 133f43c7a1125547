#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "opbook/IslKarZararSatirlari.h"

#include <memory>

// The profit analysis screen of the operating book: income, expense and profit month by month over the period,
// fiscal or commercial; printable through the print preview.

class QComboBox;
namespace Ui {
class TIsletme_KarZararAnalizi;
}

class TIsletme_KarZararAnalizi : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TIslKarZararModeli::TSutun;

    explicit TIsletme_KarZararAnalizi(QWidget *parent = nullptr);
    ~TIsletme_KarZararAnalizi() override;

    TvxTarihAraligi *aTarihAraligi = nullptr;
    // Mali / Ticari
    QComboBox *cbTip = nullptr;
    QTableView *grListe = nullptr;
    TIslKarZararModeli *mdListe = nullptr;

    // False with a message (and the old rows kept) on bad input.
    bool Liste();

protected:
    void hazirla() override { Liste(); }

private:
    std::unique_ptr<Ui::TIsletme_KarZararAnalizi> ui;
};

void IsletmeKarZararEkraniniKaydet();
