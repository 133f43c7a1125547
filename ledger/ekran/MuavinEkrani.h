#pragma once

#include "ledger/ekran/ListeEkrani.h"

#include <memory>

namespace Ui {
class TMuavinEkrani;
}

// The subsidiary ledgers of both books, one layout: the period and the account range above the list. Each book
// gives its model and its rows.
class TMuavinEkrani : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    ~TMuavinEkrani() override;

    TvxTarihAraligi *aTarihAraligi = nullptr;
    QLineEdit *aHesapKodu1 = nullptr;
    QLineEdit *aHesapKodu2 = nullptr;
    QTableView *grListe = nullptr;

    // Builds the rows for the filters; false with a message (and the old rows kept) on bad filters.
    bool Liste();
    void MuavinYazdir() { yazdir(); }

protected:
    TMuavinEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi, const QString &RaporDosyasi,
                  QWidget *parent);

    // The book's rows for the filters into its model; false with the reason.
    virtual bool satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                                  QString &Hata) = 0;
    void hazirla() override { Liste(); }

private:
    std::unique_ptr<Ui::TMuavinEkrani> ui;
};
