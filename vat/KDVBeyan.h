#pragma once

#include "common/Currency.h"
#include "common/Matris.h"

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

// An amount a book line may not carry: no value means "no amount" (never a magic negative number).
using TTutar = std::optional<Currency>;

// A rate in percent as the model keeps it (four decimals).
Currency OranDegeri(double oran);

enum TBeyannameDonemi { bdAylik, bdUcAylik, bdYillik };

struct TKDVBelgeAdetleriTipi
{
    int Fatura = 0, EFatura = 0, EArsiv = 0, EBilet = 0, PerakendeSatisFisi = 0, SerbestMeslekMakbuzu = 0,
        IrsaliyeliFatura = 0, OzelFatura = 0, DipKocanliYolcuTasimaBileti = 0, KiymetliMadenSatimBelgesi = 0,
        DovizveKiymetliMadenSatimBelgesi = 0, NoterMakbuzu = 0, DonerSermayeAlindiBelgesi = 0, Diger = 0,
        ToplamBelgeAdedi = 0;
};

struct TKDVBelgeAdetleri
{
    TKDVBelgeAdetleriTipi Otomatik, Kullanici, BeyanEdilecek;
};

struct TKDVBelgeSerisi
{
    QString FaturaTuru;
    QString Seri;
    qint64 Sira_Baslangic = 0;
    qint64 Sira_Bitis = 0;
};

struct TKDVBeyannamesiIhracSatiriBilgisi
{
    bool Bulundu = false;
    Currency Tutar, KDV, Yuklenilen;
};

class TKDVAyi
{
public:
    TKDVAyi();

    // The year whose money rule rounds the annex's VAT (0: the working year).
    qint32 ParaYili = 0;

    // Columns: 0 rate, 1 base, 2 VAT, 3 computed minus booked VAT.
    TMatris TevkifatUygulanmayanIslemler{4};
    // Columns: 0 rate, 1 base, 2 VAT, 3 ratio text, 4 booked minus declared VAT, 5 VAT kind code, 6 withholding code.
    TMatris KismiTevkifatUygulananIslemler{7};
    // Columns: 0 code, 1 base, 2 VAT.
    TMatris DigerIslemler{3};
    // Columns: 0 code, 1 amount.
    TMatris Indirimler{2};
    // Columns: 0 rate, 1 base, 2 deductible VAT.
    TMatris IndKDVDO{3};
    Currency IndKDVDOToplami;
    // Columns: 0 rate, 1 value, 2 VAT, 3 VAT borne, 4 computed minus booked VAT, 5 code "701"/"702".
    TMatris IhracKaydiylaTeslimler{6};
    // Columns: 0 code, 1 value, 2 VAT borne (refundable VAT for the other refund operations).
    TMatris KismiIstisnaIslemleri{3};
    TMatris TamIstisnaIslemleri{3};
    TMatris DigerIadeHakkiDoguranIslemler{3};
    // Columns: 0 identity/tax number, 1 description, 2 date (yyyy-mm-dd), 3 series, 4 sequence, 5 withholding
    // code, 6 base, 7 rate, 8 VAT, 9 ratio text, 10 withheld VAT, 11 row key.
    TMatris KismiTevkifatListesi{12};

    Currency OzelMatrahTutari;
    Currency Tablo3_IlaveEdilecekKDV;
    Currency KrediKartiTutari;
    Currency Tablo1_ToplamTutar, Tablo1_ToplamKDV;
    Currency Tablo2_ToplamTutar, Tablo2_ToplamKDV;
    Currency Tablo3_ToplamTutar, Tablo3_ToplamKDV;
    Currency Tablo4_ToplamIndirim;
    Currency Tablo7_ToplamTutar, Tablo7_ToplamKDV;
    Currency Tablo8_ToplamTutar, Tablo8_ToplamKDV;
    Currency Tablo9_ToplamTutar, Tablo9_ToplamKDV;
    Currency Tablo10_ToplamTutar, Tablo10_ToplamKDV, Tablo10_ToplamYuklenen;
    Currency Tablo3_MatrahToplami;
    Currency Tablo3_HesaplananKDVToplami;
    Currency Tablo3_KDVToplami;
    Currency Tablo4_IndirimlerToplami;
    Currency Tablo5_TeciedilecekKDV;
    Currency Tablo5_OdenecekKDV;
    Currency Tablo5_IadesiGerekenKDV;
    Currency Tablo5_DevredenKDV;
    Currency Tablo6_OzelMatrahTutari;
    Currency Tablo6_KrediKartiTutari;
    Currency Tablo6_ToplamHizmetTutari;
    Currency Tablo6_ToplamHizmetKumulatif;
    Currency Tablo9_IadeEdilebilirKDV;
    Currency Tablo9_IhraclaIlgiliTecilEdilemeyenKDV; // never set: export VAT that cannot be postponed
    Currency Tablo10_TeciledilebilirKDV;
    Currency Tablo10_IadeEdilecekTecilEdilemeyenKDV;
    Currency Tablo10_IadeEdilecekYuklenilenVergiFarki;
    bool IadeIstemiyorum = false;
    TKDVBelgeAdetleri BelgeAdetleri;
    QStringList SatisBelgesiListesi, HataliBelgeNumaralari;
    // The accounts of the period whose withholding ratio has no divisor other than 0 (the ratio would declare
    // almost no VAT); the writer refuses them.
    QStringList GecersizTevkifatHesaplari;

    // The adders: one book line's amounts into one table. A call without any amount adds no row.
    void NormalKDVEkle(Currency Oran, TTutar Net, TTutar KDV);
    // Nothing for a rate of 0 or less.
    void IndKDVDOEkle(Currency Oran, TTutar Net, TTutar KDV);
    // Keyed by rate and ratio text; the codes are those of the last call.
    void TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                         const QString &KismiTevkifatKodu);
    // Keyed by rate and code.
    void IhracEkle(const QString &Kod, Currency Oran, TTutar Net, TTutar KDV, TTutar Yuklenen);
    // The "101" row (carried-over VAT) is made even without an amount; the amount is added whatever its sign.
    void IndirimEkle(const QString &Kod, TTutar KDV);
    void KismiIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void TamIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIadeEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIslemEkle(const QString &Kod, TTutar Net, TTutar KDV);

    // The document of a partial-withholding sale; a second one with the same key overwrites the first.
    void KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                    const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                    const QString &TevOraniStr);

    // -1 when none.
    int DigerIslemBul(const QString &Kod) const;
    int IndirimBul(const QString &Kod) const;
    int IhracBul(const QString &Kod, Currency Oran);
    TKDVBeyannamesiIhracSatiriBilgisi IhracBilgisi(Currency Oran);
    Currency YuklenilenKDVToplami();
};

class TKDVBeyannamesi
{
public:
    // Reads the firm's VAT settings, the stored return data and every book line of the year (the general ledger
    // with bilancoyaTabi, else the single-entry book) and finishes every month and quarter. Database errors reach
    // the caller.
    TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi);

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

    qint32 fYil;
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

} // namespace kdvbeyan
