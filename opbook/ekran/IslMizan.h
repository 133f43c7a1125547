#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "opbook/IslMizanSatirlari.h"

#include <memory>

// The trial balance screen of the operating book: the totals of every account over a date range.

class QCheckBox;
namespace Ui {
class TIsletme_Mizan;
}

class TIsletme_Mizan : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TIslMizanModeli::TSutun;

    explicit TIsletme_Mizan(QWidget *parent = nullptr);
    ~TIsletme_Mizan() override;

    TvxTarihAraligi *aTarihAraligi = nullptr;
    QCheckBox *cbSifirBakiyeler = nullptr;
    QTableView *grListe = nullptr;
    TIslMizanModeli *mdListe = nullptr;

    // False with a message (and the old rows kept) on a bad period.
    bool Liste();

protected:
    void hazirla() override { Liste(); }

private:
    std::unique_ptr<Ui::TIsletme_Mizan> ui;
};

void IsletmeMizanEkraniniKaydet();
