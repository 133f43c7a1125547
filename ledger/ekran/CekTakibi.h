#pragma once

#include "ledger/CekListesi.h"
#include "ledger/ekran/ListeEkrani.h"

#include <memory>

// The cheque tracking screens: the cheques (and notes) of the current firm and year by due date with their state,
// filtered by due date, direction and state, the focused one's movements below; read-only and printable.

class QComboBox;
namespace Ui {
class TCekTakipEkrani;
}

class TCekTakipEkrani : public TListeEkrani
{
    Q_OBJECT
public:
    using enum TCekListesiModeli::TSutun;

    ~TCekTakipEkrani() override;

    TvxTarihAraligi *aVade = nullptr;
    // Çekler ve Senetler / Çekler / Senetler; shown only where notes are tracked too
    QComboBox *cbEvrak = nullptr;
    // Alınan ve Verilenler / Alınanlar / Verilenler
    QComboBox *cbYon = nullptr;
    // Tümü / Açık Olanlar / Kapananlar
    QComboBox *cbDurum = nullptr;
    QTableView *gvCekler = nullptr;
    QTableView *gvHareketler = nullptr;
    TCekListesiModeli *mdCekler = nullptr;
    TCekHareketModeli *mdHareketler = nullptr;

    // The kinds the filters ask for.
    TCekEvrakTurleri Turler() const;
    // Lists by the filters; false with a message (the old rows kept) for no firm or a reversed due range.
    bool Listele();
    void CekleriYazdir();

protected:
    TCekTakipEkrani(const QString &Ad, const QString &Baslik, const QString &RaporDosyasi, bool Senetler,
                    QWidget *parent);

    void hazirla() override { Listele(); }

private:
    void hareketleriGoster();

    std::unique_ptr<Ui::TCekTakipEkrani> ui;
    QString fRaporDosyasi;
    bool fSenetler = false;
};

// Received and given cheques.
class TMuhasebe_CekTakibi : public TCekTakipEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_CekTakibi(QWidget *parent = nullptr);
};

// Cheques, notes receivable and notes payable.
class TMuhasebe_CekveSenetTakibi : public TCekTakipEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_CekveSenetTakibi(QWidget *parent = nullptr);
};

// Registers both screens by name with the navigator.
void CekTakibiEkranlariniKaydet();
