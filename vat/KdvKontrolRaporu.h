// The VAT control report's data of the context's firm and year over a period: the VAT trial balance, the
// income statement computed from the ledger with an estimate of the cost of sales, and the numbers missing from
// the sales-invoice series. Reads only; no widgets.
#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace kdvkontrol {

// One account of the trial balance: its totals and balances over the period.
struct TMizanSatiri
{
    QString HesapKodu, HesapAdi;
    Currency Borc, Alacak, BorcBakiye, AlacakBakiye;
    bool Muavin = false, Kebir = false, TersBakiye = false;
    // The code indented by seven blanks for every blank inside it, one blank and the name.
    QString Metin() const;
};

// The accounts of 108, 191, 391, 600, 601 and 602 in the chart's order with a total in the period.
bool KdvMizaniHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                      std::vector<TMizanSatiri> &Satirlar, QString *Hata = nullptr);

// The totals of the main accounts (three-character codes) from the year's start to a date.
struct THesapToplami
{
    Currency Borc, Alacak;
};
using THesapToplamlari = std::map<QString, THesapToplami>;
bool HesapToplamlariOku(const TCalismaBaglami &Baglam, const QDate &Bit, THesapToplamlari &Toplamlar,
                        QString *Hata = nullptr);

// The options excluding one another: a profit percentage, the stock reset, an end-of-period stock amount.
struct TGelirSecenekleri
{
    Currency KarYuzdesi;
    bool StoklariSifirla = false;
    Currency DonemSonuStok;
};

struct TGelirSatiri
{
    QString Aciklama;
    // A section line carries its total; a component line its amount in Detay.
    bool Koyu = false;
    Currency Tutar, Detay, KalanStok;
    bool KalanStokVar = false;
};

// The income statement's lines from the totals, the cost of sales estimated by the options.
std::vector<TGelirSatiri> GelirTablosuHesapla(const THesapToplamlari &Toplamlar, const TGelirSecenekleri &Secenekler);

// One row of the missing sales documents: the series line and one missing number (empty when the block has none).
struct TEksikBelgeSatiri
{
    QString Seri, EksikBelge;
};

// The sales invoices' numbers of the period (credit lines on 6xx and 15x of e-ledger kind 1, not of the special
// code 10) continued from the month before; the blocks with their missing numbers by a gap of at most 5.
bool EksikBelgeleriHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                           std::vector<TEksikBelgeSatiri> &Satirlar, QString *Hata = nullptr);
// The same over the given numbers: those of the earlier stretch count only by each block's last number.
std::vector<TEksikBelgeSatiri> EksikBelgeleriBul(const QStringList &OncekiNolar, const QStringList &DonemNolari);

// A ratio as the report writes it: a percent sign and the number with two decimals ("%25,00").
QString YuzdeMetni(Currency Oran);

} // namespace kdvkontrol
