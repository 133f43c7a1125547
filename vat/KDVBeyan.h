#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "vat/KDVBeyanOrtak.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// The VAT return data of one firm's working year, computed from its books in one constructor call: twelve months
// and four quarters, each holding the tables of the return as value matrices with their totals. Built, read and
// freed by its users (the return's writer, the monthly closing, the office accruals); it stores nothing.
namespace kdvbeyan {

using kdvortak::TTutar;
using kdvortak::OranDegeri;
using kdvortak::TBeyannameDonemi;
using kdvortak::bdAylik;
using kdvortak::bdUcAylik;
using kdvortak::bdYillik;
using kdvortak::TKDVBelgeAdetleriTipi;
using kdvortak::TKDVBelgeAdetleri;
using kdvortak::TKDVBelgeSerisi;
using kdvortak::TKDVBeyannamesiIhracSatiriBilgisi;

// One month or quarter of the year.
class TKDVAyi : public kdvortak::TKDVDonemTablolari
{
public:
    TKDVAyi();

    // Keyed by rate and ratio text; the codes are those of the last call.
    void TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                         const QString &KismiTevkifatKodu);
    // The document of a partial-withholding sale; a second one with the same key overwrites the first.
    void KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                    const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                    const QString &TevOraniStr);
};

class TKDVBeyannamesi
{
public:
    // Reads the firm's VAT settings, the stored return data and every book line of the year (the general ledger
    // with bilancoyaTabi, else the single-entry book) and finishes every month and quarter. Database errors reach
    // the caller.
    TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi);
    // The same for the context's firm and year, read through the context's schema component (its database).
    TKDVBeyannamesi(const TCalismaBaglami &Baglam, bool BilancoyaTabi);

    TBeyannameDonemi DonemTuru = bdAylik;
    // 1..12 and 1..4; index 0 unused.
    TKDVAyi &Aylik(int ay) { return *fAylik.at(ay); }
    TKDVAyi &UcAylik(int ceyrek) { return *fUcAylik.at(ceyrek); }
    QList<TKDVBelgeSerisi> Seriler;
    qint32 Yil() const { return fYil; }
    // The firm's VAT rounding step (at least 1).
    qint64 YuvarlamaAdimi() const { return fAdim; }
    // The amount by the firm's step, then by the year's money rule.
    Currency KDVYuvarla(Currency Tutar) const;

private:
    void muhasebeSatirlariniOku(const QString &firmaKodu);
    void isletmeSatirlariniOku(const QString &firmaKodu);

    void olustur(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi);

    qint32 fYil = 0;
    // null: the program's default one
    TVeriTAsarimi *fTasarim = nullptr;
    qint64 fAdim = 1;
    QString fKrediKod1, fKrediKod2;
    Currency fOncekiYilDevreden;
    std::array<std::unique_ptr<TKDVAyi>, 13> fAylik;
    std::array<std::unique_ptr<TKDVAyi>, 5> fUcAylik;
};

// The quarter of a month (1..4), 0 outside 1..12.
int AyinCeyregi(int ay);

// The VAT payable of a month (donem 1..12) or, with ucAylik, a quarter (1..4) of the firm's year; nullopt for
// any other period. Database errors reach the caller.
std::optional<Currency> KDVOdenecekOku(qint32 yil, const QString &firmaKodu, bool bilancoEsasli, bool ucAylik,
                                       int donem);
// The same for the context's firm and year.
std::optional<Currency> KDVOdenecekOku(const TCalismaBaglami &Baglam, bool bilancoEsasli, bool ucAylik, int donem);

} // namespace kdvbeyan
