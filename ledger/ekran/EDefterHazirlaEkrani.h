#pragma once

#include "ledger/EDefterHazirla.h"
#include "ledger/ekran/ListeEkrani.h"

#include <memory>

// General setting: the address of the screen's help video.
inline constexpr const char *kEDefterYardimVideosuAyari = "ayrEDefterYardimVideosu";

// The general-ledger vouchers of a period as the integrator's e-ledger text: the voucher list with each voucher's
// journal entry, the text uploaded to the integrator's FTP server or saved to a file.

class QLabel;
class TOzelIslem;
class TEDefterFisModeli;
class TEDefterSatirModeli;
namespace Ui {
class TMuhasebe_EDefterHazirla;
}

class TMuhasebe_EDefterHazirla : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_EDefterHazirla(QWidget *parent = nullptr);
    ~TMuhasebe_EDefterHazirla() override;

    TvxTarihAraligi *Donem = nullptr;
    QLabel *lblEntegratorAdi = nullptr;
    QTableView *grFisListesi = nullptr;
    QTableView *grFisIcerigi = nullptr;
    TEDefterFisModeli *mdFisListesi = nullptr;
    TEDefterSatirModeli *mdFisIcerigi = nullptr;
    TOzelIslem *oiEntegratoreGonder = nullptr;
    QAction *actEntegratoreGonder = nullptr;
    short fEntegrator = 0;

    // False with a message (the lists emptied) on a database error.
    bool Listele();
    // What was last prepared.
    const TEDefterGirdisi &Girdi() const { return fGirdi; }
    // The text of what was last prepared; false when the running operation stopped it.
    bool EDefterMetniYaz(QByteArray &Metin);
    // Writes the text to the file through a save file (the old file kept on failure); false with a message.
    bool MetniDosyayaYaz(const QString &Dosya);
    // Uploads the text to the integrator; false with a message.
    bool EntegratoreGonder();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override;

private:
    void firmayiYenile();
    void entegratoruGoster();
    void bosalt();
    void kayit();
    void fisDegisti();

    TEDefterGirdisi fGirdi;
    std::unique_ptr<Ui::TMuhasebe_EDefterHazirla> ui;
};

void EDefterHazirlaEkraniniKaydet();
