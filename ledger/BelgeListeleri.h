#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The ledger's lists of documents and products over a period of the current firm and year: the documents by kind,
// the stock movements of the products and the inventory of the products. The documents and the movements are read
// from the cursor row by row and handed over as they come, so that a large year never sits in memory whole; the
// inventory holds one row per product.

// ---- documents by kind ----

// One document of a voucher (the voucher lines of one kind, number and date of document), or the total of a kind
// (Toplam), or the grand total (GenelToplam). A total's Adet is the number of its documents.
struct TBelgeSatiri
{
    bool Toplam = false;
    bool GenelToplam = false;
    int BelgeTuru = 0;
    QString BelgeAdi;
    QString BelgeNo;
    QDate BelgeTarihi;
    Currency FisNo;
    int YevmiyeNo = 0;
    QDate Tarih;
    QString Aciklama;
    Currency Borc, Alacak;
    int Adet = 0;
};

// The documents of the lines that carry a kind, over the dates (bounds when set, DonemSiniriVar), of one kind
// (BelgeTuru above 0) or of every kind (0): in kind order, in every kind by date and voucher number, each kind closed
// by its total, the list by the grand total when it has a document. The kind's name comes from the firm's kinds of
// the year; a kind the firm does not define has none. False with the Turkish message when the period is refused or
// the database fails (rows already handed over stay with the caller).
bool BelgeListesiniOku(const QDate &Bas, const QDate &Bit, int BelgeTuru,
                       const std::function<void(TBelgeSatiri &&)> &Satir, QString *Hata);

class TBelgeListesiModeli : public TDegerListesiModeli<TBelgeSatiri>
{
public:
    enum TSutun {
        sBelgeTuru,
        sBelgeAdi,
        sBelgeNo,
        sBelgeTarihi,
        sFisNo,
        sYevmiyeNo,
        sTarih,
        sAciklama,
        sBorc,
        sAlacak,
        sSutunSayisi
    };
    explicit TBelgeListesiModeli(QObject *sahip = nullptr);
};

// ---- products ----

// The product range of the lists: codes trimmed, an empty bound is open, the end code takes the longer codes that
// start with it.
struct TUrunAraligi
{
    QString Kod1, Kod2;
};

// One row of the stock movements: the carried row of a product (Devir: its opening quantity and amount with the
// lines before the start date) or one of its voucher lines, with the running quantity and amount of the product
// after it.
struct TStokHareketi
{
    bool Devir = false;
    QString UrunKodu;
    QString UrunAdi;
    QDate Tarih;
    Currency FisNo;
    int YevmiyeNo = 0;
    QString HesapKodu;
    QString Aciklama;
    double GirisMiktari = 0, CikisMiktari = 0;
    Currency GirisTutari, CikisTutari;
    double KalanMiktar = 0;
    Currency KalanTutar;
};

// The quantity-bearing lines (those with a product code) of the products in the range over the dates: every product
// with something carried led by its carried row, in code order and in every product by date, journal and voucher
// number. The quantities in and out are the lines' MIKTAR_BORC and MIKTAR_ALACAK, the amounts their debit and
// credit. A code the product list lacks keeps its rows under a name that says so. False with the Turkish message on
// bad filters or a database fault.
bool StokHareketleriniOku(const QDate &Bas, const QDate &Bit, const TUrunAraligi &Aralik,
                          const std::function<void(TStokHareketi &&)> &Satir, QString *Hata);

class TStokHareketleriModeli : public TDegerListesiModeli<TStokHareketi>
{
public:
    enum TSutun {
        sUrunKodu,
        sUrunAdi,
        sTarih,
        sFisNo,
        sYevmiyeNo,
        sHesapKodu,
        sAciklama,
        sGirisMiktari,
        sCikisMiktari,
        sKalanMiktar,
        sGirisTutari,
        sCikisTutari,
        sKalanTutar,
        sSutunSayisi
    };
    explicit TStokHareketleriModeli(QObject *sahip = nullptr);
};

// One product of the inventory report, or its grand total (Toplam: the amounts summed, no quantity, since the
// products' units differ).
struct TEnvanterSatiri
{
    bool Toplam = false;
    QString UrunKodu;
    QString UrunAdi;
    double DevirMiktari = 0, GirisMiktari = 0, CikisMiktari = 0;
    Currency DevirTutari, GirisTutari, CikisTutari;
    double KalanMiktar() const { return DevirMiktari + GirisMiktari - CikisMiktari; }
    Currency KalanTutar() const { return DevirTutari + GirisTutari - CikisTutari; }
};

// The products in the range at the end of the period: carried in (the opening with the lines before the start),
// in and out over the period, what is left; every defined product, and every code the lines carry that the list
// lacks, in code order, closed by the grand total. False with the Turkish message on bad filters or a database
// fault.
bool EnvanterRaporunuHazirla(const QDate &Bas, const QDate &Bit, const TUrunAraligi &Aralik,
                             std::vector<TEnvanterSatiri> &Satirlar, QString *Hata);

class TEnvanterRaporuModeli : public TDegerListesiModeli<TEnvanterSatiri>
{
public:
    enum TSutun {
        sUrunKodu,
        sUrunAdi,
        sDevirMiktari,
        sDevirTutari,
        sGirisMiktari,
        sGirisTutari,
        sCikisMiktari,
        sCikisTutari,
        sKalanMiktar,
        sKalanTutar,
        sSutunSayisi
    };
    explicit TEnvanterRaporuModeli(QObject *sahip = nullptr);
};

// The text of a quantity in the lists: grouped, up to three decimals, empty for none.
QString MiktarMetni(double Miktar);
