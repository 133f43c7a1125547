#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "vat/KDVBeyanOrtak.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The VAT return no. 1 data of one declaration period (a month or a quarter), computed from the firm's books in
// one constructor call for the return's screen. Apart from the year model (kdvbeyan): the two are never mixed.
// Nothing is written to the database.
namespace kdvbeyanyeni {

using kdvortak::TTutar;
using kdvortak::TBeyannameDonemi;
using kdvortak::bdAylik;
using kdvortak::bdUcAylik;
using kdvortak::bdYillik;
using kdvortak::TKDVBelgeAdetleriTipi;
using kdvortak::TKDVBelgeAdetleri;
using kdvortak::TKDVBelgeSerisi;
using kdvortak::TKDVBeyannamesiIhracSatiriBilgisi;

// The period's tables.
class TKDVAyi : public kdvortak::TKDVDonemTablolari
{
public:
    TKDVAyi() : TKDVDonemTablolari(4) {}

    Currency OncekiDonemKumulatif;
    // Accounts whose lines added nothing: not in the chart, or a partial-withholding sale without a linked VAT
    // account. The screen names them in one warning.
    QStringList AtlananHesaplar;

    // Keyed by rate, ratio text and withholding code; the transaction code is that of the last call.
    void TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                         const QString &KismiTevkifatKodu);
    // Every call appends one row.
    void KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                    const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                    const QString &TevOraniStr);
};

class TKDVBeyannamesi
{
public:
    // Everything the return needs for the firm, the year and the inclusive date range: the ledger with
    // BilancoyaTabi, else the single-entry book. Database errors reach the caller.
    TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, const QDate &BaslangicDonemi, const QDate &BitisDonemi,
                    bool BilancoyaTabi);
    // The same for the context's firm and year.
    TKDVBeyannamesi(const TCalismaBaglami &Baglam, const QDate &BaslangicDonemi, const QDate &BitisDonemi,
                    bool BilancoyaTabi)
        : TKDVBeyannamesi(Baglam.Yil, Baglam.FirmaKodu.trimmed(), BaslangicDonemi, BitisDonemi, BilancoyaTabi)
    {
    }

    TBeyannameDonemi DonemTuru = bdAylik;
    TKDVAyi Sonuc;
    QList<TKDVBelgeSerisi> Seriler;
    // The firm's rounding step (at least 1).
    qint64 YuvarlamaAdimi() const { return fAdim; }

private:
    void SatisBelgesiEkle(const QString &BelgeNo, const QString &Aciklama, qint64 FisNo);
    void SatisBelgesiSay(const QString &BelgeNo, qint64 FisNo);
    Currency yuvarla(Currency t) const;
    void muhasebeSatirlari(const QString &firmaKodu, const QDate &bas, const QDate &bit);
    void isletmeSatirlari(const QString &firmaKodu, const QDate &bas, const QDate &bit);

    qint32 fYil;
    qint64 fAdim = 1;
    QString fKrediKod1, fKrediKod2;
};

// The amount by the firm's rounding step, then by the money rule of the year.
using kdvortak::KDVYuvarla;
// Whether a document number belongs to an approved series: the text before its first digit (trimmed) is the
// series, its first run of digits the sequence.
bool BelgeSerisindenMi(const QString &BelgeNo, const QString &Seri, qint64 Baslangic, qint64 Bitis);

} // namespace kdvbeyanyeni
