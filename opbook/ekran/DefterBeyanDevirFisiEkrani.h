#pragma once

#include "ledger/ekran/ListeEkrani.h"

#include <memory>

// The fixed-asset carry-over record of the single-entry book: Hazırla lists the firm's assets still held, İnternete
// Gönder sends them to the ledger-declaration service.

class QTableView;
class TDBSDevirModeli;
namespace Ui {
class TDBS_SabitKiymet_DevirFisi;
}

class TDBS_SabitKiymet_DevirFisi : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TDBS_SabitKiymet_DevirFisi(QWidget *parent = nullptr);
    ~TDBS_SabitKiymet_DevirFisi() override;

    QTableView *grListe = nullptr;
    TDBSDevirModeli *mdListe = nullptr;
    // The list was prepared since the last firm change.
    bool fHazirlandi = false;

    void Hazirla();
    void InterneteGonder();

protected:
    void hazirla() override { Hazirla(); }

private:
    void bosalt();
    std::unique_ptr<Ui::TDBS_SabitKiymet_DevirFisi> ui;
};

void DefterBeyanDevirFisiEkraniniKaydet();
