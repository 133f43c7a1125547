#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

// The ledger's subsidiary ledger: the postings of an account range over a date range, every account led by its
// balance before the start date, and its list. The filters, the checks, the carried row and the running balance
// serve the operating book's ledger too.

class TSorgu;
class TSorguCalistir;

// The filters of a subsidiary ledger over the voucher lines of a firm and year: the account range
// (trimmed; the end code takes its sub-accounts; empty: no bound) and the dates (invalid or the zero date: no
// bound).
struct TMuavinSuzgeci
{
    // The lines before the start date (the carried balances), or those within the dates.
    enum TKisim { Devir, Hareketler };

    TMuavinSuzgeci(const QString &FirmaKodu, qint32 Yil, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                   const QDate &Bit);

    QString FirmaKodu;
    qint32 Yil = 0;
    QString Kod1, Kod2;
    QDate Bas, Bit;
    bool BasVar = false, BitVar = false;

    // Reads "SELECT <Alanlar> FROM <Tablo> F" over the part of the lines the filters give, then Son (its grouping
    // or order), row by row; throws on a database fault.
    void Oku(const QString &Tablo, const QString &Alanlar, TKisim Kisim, const QString &Son,
             const std::function<void(TSorgu &)> &Satir) const;

private:
    void kosulEkle(TSorguCalistir &r, TKisim Kisim) const;
    void parametreleriAta(TSorguCalistir &r, TKisim Kisim) const;
};

// The text of a voucher line in the books, as an SQL expression over the line table under the alias F: the line's
// own description, else its voucher's (a line typed on the voucher screen without a text of its own).
QString SatirAciklamasiSql(bool Muhasebe);

// What every row of both books' subsidiary ledgers holds: the carried balance of an account (Devir) or one of its
// lines, with the running balance of that account after it.
struct TMuavinSatiriTemeli
{
    bool Devir = false;
    int ID = 0;
    QString HesapKodu;
    QString HesapAdi;
    QDate Tarih;
    Currency FisNo;
    QString Aciklama;
    Currency Bakiye;
};

// The columns both books' subsidiary ledgers open with: the account's code and name, the date and the voucher number
// (none on a carried row); the book's own columns follow.
template <class TSatir>
std::vector<TListeSutunu<TSatir>> MuavinSutunlari(std::initializer_list<TListeSutunu<TSatir>> Kendi)
{
    using C = TListeSutunu<TSatir>;
    std::vector<C> sutunlar = {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &TSatir::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &TSatir::HesapAdi),
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &TSatir::Tarih),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &TSatir::FisNo,
                 [](const TSatir &s) { return s.Devir ? QString() : NumaraMetni(s.FisNo); }),
    };
    sutunlar.insert(sutunlar.end(), Kendi);
    return sutunlar;
}

// Reads the fields both books' line queries start with (F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO) into the row; the
// book's own fields follow from the fifth column.
void MuavinHareketiOku(const TSorgu &q, TMuavinSatiriTemeli &s);

// The checks of both books' subsidiary ledgers: a firm chosen, the first code not after the last one (unless the
// last one is its parent), the start not after the end. False with the Turkish message in Hata.
bool MuavinAraligiDenetle(const QString &FirmaKodu, qint32 Yil, const QString &Kod1, const QString &Kod2,
                          const QDate &Bas, const QDate &Bit, QString *Hata);

// The name a subsidiary ledger gives a code its chart lacks.
QString GecersizHesapAdi(const QString &Kod);

// The row that leads an account carrying a balance from before the start: dated the start, "NAKLİ YEKÜN" under the
// document number "DEVİR" (Belge: the book's field of it); the amounts are the book's.
template <class TSatir> TSatir MuavinDevirSatiri(const QString &Kod, const QDate &Bas, QString TSatir::*Belge)
{
    TSatir d;
    d.Devir = true;
    d.HesapKodu = Kod;
    d.Tarih = Bas;
    d.Aciklama = QStringLiteral("NAKLİ YEKÜN");
    d.*Belge = QStringLiteral("DEVİR");
    return d;
}

// Both books' subsidiary ledgers over the filters, checked first. Oku(Suzgec, Hesaplar, Plan) reads the book's
// carried rows (made by MuavinDevirSatiri for the accounts that carry anything) and its lines into the accounts
// under their trimmed codes, and prepares the book's chart as stored now (the shared one may be older than another
// user's new account). The rows come in code order, each account's carried row first, every row with the account's
// name and the running balance of the account after it (Adim: what a row adds). False with the Turkish message on
// bad filters or a database fault, the rows left as they were.
template <class TSatir, class TPlan, class TOku, class TAdim>
bool MuavinSatirlariHazirla(const TCalismaBaglami &Baglam, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                            const QDate &Bit, TOku Oku, TAdim Adim, std::vector<TSatir> &Satirlar, QString *Hata)
{
    const TMuavinSuzgeci suzgec(Baglam.FirmaKodu.trimmed(), Baglam.Yil, Kod1, Kod2, Bas, Bit);
    if (!MuavinAraligiDenetle(suzgec.FirmaKodu, suzgec.Yil, suzgec.Kod1, suzgec.Kod2, Bas, Bit, Hata))
        return false;
    QMap<QString, std::vector<TSatir>> hesaplar;
    TPlan plan;
    try {
        Oku(suzgec, hesaplar, plan);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }

    size_t toplam = 0;
    for (const auto &h : hesaplar)
        toplam += h.size();
    Satirlar.clear();
    Satirlar.reserve(toplam);
    for (auto i = hesaplar.begin(); i != hesaplar.end(); ++i) {
        const auto *h = plan.HesapBul(i.key());
        // a line whose account the chart lacks keeps its row and counts in the balances
        const QString ad = h ? h->fHesapAdi : GecersizHesapAdi(i.key());
        Currency bakiye;
        for (TSatir &s : *i) {
            bakiye += Adim(s);
            s.Bakiye = bakiye;
            s.HesapAdi = ad;
            Satirlar.push_back(std::move(s));
        }
    }
    return true;
}

// One row of the subsidiary ledger: the carried balance of an account (Devir) or one of its postings, with the
// running balance of that account after it, signed (debit positive); the list shows its absolute value and the side.
struct TMuavinSatiri : TMuavinSatiriTemeli
{
    int YevmiyeNo = 0;
    QString BelgeTuru;
    QString BelgeNo;
    double Miktar = 0;
    Currency Borc;
    Currency Alacak;
    QString BakiyeTipi() const;
};

// The rows of the context's firm and year over the codes (both trimmed; empty: no bound) and the dates (invalid or
// the zero date: no bound), in code order and in every account by date, journal and voucher number. The names
// come from the chart as stored now; a code the chart lacks keeps its rows under a name that says so. False with
// a Turkish message on bad filters or a database fault.
bool MuhasebeMuavinSatirlari(const TCalismaBaglami &Baglam, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                             const QDate &Bit, std::vector<TMuavinSatiri> &Satirlar, QString *Hata = nullptr);

class TMuavinModeli : public TDegerListesiModeli<TMuavinSatiri>
{
public:
    enum TSutun {
        sHesapKodu,
        sHesapAdi,
        sTarih,
        sFisNo,
        sYevmiyeNo,
        sAciklama,
        sBelgeTuru,
        sBelgeNo,
        sMiktar,
        sBorc,
        sAlacak,
        sBakiye,
        sBakiyeTipi,
        sSutunSayisi
    };

    explicit TMuavinModeli(QObject *sahip = nullptr);
};
