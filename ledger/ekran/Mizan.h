#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "ledger/MizanSatirlari.h"

#include <memory>

// The trial balance's screen: the chart's totals over a period at the main, group or detail level.

class QCheckBox;
class QComboBox;
namespace Ui {
class TMuhasebe_Mizan;
}

class TMuhasebe_Mizan : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TMizanModeli::TSutun;

    explicit TMuhasebe_Mizan(QWidget *parent = nullptr);
    ~TMuhasebe_Mizan() override;

    TvxTarihAraligi *aDonem = nullptr;
    QComboBox *cbSeviye = nullptr;
    QCheckBox *chkKapanisHaric = nullptr;
    QTableView *gvMizan = nullptr;
    TMizanModeli *mdMizan = nullptr;

    // Over a chart of its own of the current firm and year; false with a message on a bad period.
    bool Listele();
    void MizaniYazdir() { yazdir(); }
    // Opens the subsidiary ledger of the focused account over the same period.
    bool MuavineGec();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override { MuavineGec(); }

private:
    std::unique_ptr<Ui::TMuhasebe_Mizan> ui;
};

void MizanEkraniniKaydet();
