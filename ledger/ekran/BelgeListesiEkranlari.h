#pragma once

#include "ledger/BelgeListeleri.h"
#include "ledger/FaturaListesi.h"
#include "ledger/ekran/ListeEkrani.h"

#include <functional>
#include <memory>

// The screens of the documents by kind, the stock movements, the inventory report and the invoices per counterparty: the period of the working
// context and the screen's filter above the list, Hazırla fills it, Yazdır prints it through the print preview (which
// also saves it as .xlsx).

namespace Ui {
class TMuhasebe_BelgeListesi;
class TStokListesiEkrani;
class TFaturaListesiEkrani;
} // namespace Ui

class TMuhasebe_BelgeListesi : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TBelgeListesiModeli::TSutun;

    explicit TMuhasebe_BelgeListesi(QWidget *parent = nullptr);
    ~TMuhasebe_BelgeListesi() override;

    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *edBelgeTuru = nullptr;
    QTableView *gvBelgeler = nullptr;
    TBelgeListesiModeli *mdBelgeler = nullptr;

    // The documents of the period, of the kind typed (empty: every kind); false with a message when refused.
    bool Listele();

protected:
    void hazirla() override { Listele(); }

private:
    std::unique_ptr<Ui::TMuhasebe_BelgeListesi> ui;
};

// The two product lists: the period and the product range above the list.
class TStokListesiEkrani : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    ~TStokListesiEkrani() override;

    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *edUrunKodu1 = nullptr;
    QLineEdit *edUrunKodu2 = nullptr;
    QTableView *gvListe = nullptr;

    // The list for the filters; false with a message when refused.
    bool Listele();

protected:
    TStokListesiEkrani(const QString &Ad, const QString &Baslik, QWidget *parent);

    TUrunAraligi aralik() const;
    virtual bool listeyiHazirla(QString &Hata) = 0;
    void hazirla() override { Listele(); }

private:
    std::unique_ptr<Ui::TStokListesiEkrani> ui;
};

class TMuhasebe_StokHareketleri : public TStokListesiEkrani
{
    Q_OBJECT
public:
    using enum TStokHareketleriModeli::TSutun;

    explicit TMuhasebe_StokHareketleri(QWidget *parent = nullptr);

    TStokHareketleriModeli *mdHareketler = nullptr;

protected:
    bool listeyiHazirla(QString &Hata) override;
};

class TMuhasebe_EnvanterRaporu : public TStokListesiEkrani
{
    Q_OBJECT
public:
    using enum TEnvanterRaporuModeli::TSutun;

    explicit TMuhasebe_EnvanterRaporu(QWidget *parent = nullptr);

    TEnvanterRaporuModeli *mdEnvanter = nullptr;

protected:
    bool listeyiHazirla(QString &Hata) override;
};

// The invoices per counterparty of both books: the period and the tax-number range above the list. Each book gives
// its rows.
class TFaturaListesiEkrani : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TFaturaListesiModeli::TSutun;

    ~TFaturaListesiEkrani() override;

    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *edVergiNo1 = nullptr;
    QLineEdit *edVergiNo2 = nullptr;
    QTableView *gvFaturalar = nullptr;
    TFaturaListesiModeli *mdFaturalar = nullptr;

    // The invoices of the period of the counterparties in the range; false with a message when refused.
    bool Listele();

protected:
    TFaturaListesiEkrani(const QString &Ad, QWidget *parent);

    // The book's rows for the filters, handed over as they come; false with the reason.
    virtual bool satirlariOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1, const QString &VergiNo2,
                              const std::function<void(TFaturaSatiri &&)> &Satir, QString &Hata) = 0;
    void hazirla() override { Listele(); }

private:
    std::unique_ptr<Ui::TFaturaListesiEkrani> ui;
};

class TMuhasebe_FirmaBazindaFaturaListesi : public TFaturaListesiEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_FirmaBazindaFaturaListesi(QWidget *parent = nullptr);

protected:
    bool satirlariOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1, const QString &VergiNo2,
                      const std::function<void(TFaturaSatiri &&)> &Satir, QString &Hata) override;
};

// Registers the screens by name with the navigator.
void BelgeListesiEkranlariniKaydet();
