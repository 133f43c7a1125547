#pragma once

#include "ledger/KontrolRaporlari.h"
#include "ledger/ekran/ListeEkrani.h"
#include "ledger/ListeModeli.h"

#include <memory>

// The ledger's control report and duplicate-document report over the period of the working year: each lists what
// its engine reads, part by part as it comes from the cursor, prints through the print preview (and from there to
// .xlsx) and opens the voucher of a row on a double click.

class QLabel;
class QTableView;
namespace Ui {
class TMuhasebe_KontrolRaporu;
class TMuhasebe_MukerrerEvrakRaporu;
} // namespace Ui

class TMuhasebe_KontrolRaporu : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_KontrolRaporu(QWidget *parent = nullptr);
    ~TMuhasebe_KontrolRaporu() override;

    TvxTarihAraligi *aDonem = nullptr;
    QTableView *gvBulgular = nullptr;
    QLabel *lblSonuc = nullptr;
    TKontrolBulgulariModeli *mdBulgular = nullptr;

    // Over the period; false with a message when refused or failed, and the list then empty.
    bool Listele();
    bool FisiAc();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override { FisiAc(); }

private:
    std::unique_ptr<Ui::TMuhasebe_KontrolRaporu> ui;
};

class TMuhasebe_MukerrerEvrakRaporu : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_MukerrerEvrakRaporu(QWidget *parent = nullptr);
    ~TMuhasebe_MukerrerEvrakRaporu() override;

    TvxTarihAraligi *aDonem = nullptr;
    QTableView *gvEvraklar = nullptr;
    QLabel *lblSonuc = nullptr;
    TMukerrerEvrakModeli *mdEvraklar = nullptr;

    bool Listele();
    bool FisiAc();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override { FisiAc(); }

private:
    std::unique_ptr<Ui::TMuhasebe_MukerrerEvrakRaporu> ui;
};

void KontrolRaporuEkranlariniKaydet();
