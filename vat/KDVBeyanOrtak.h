#pragma once

#include "common/Currency.h"
#include "common/Matris.h"
#include "vat/KDVBelgeAdetleri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// What the year model (kdvbeyan) and the period model (kdvbeyanyeni) of the VAT return compute alike: the value
// shapes, the arithmetic and rounding, the adders of the return's tables and the steps that finish one period.
// Each model keeps its own namespace and its own reading of the books; only this logic is one.
class TVeriTAsarimi;

namespace kdvortak {

// An amount a book line may not carry: no value is "not given" (never a magic negative number).
using TTutar = std::optional<Currency>;

enum TBeyannameDonemi { bdAylik, bdUcAylik, bdYillik };

struct TKDVBelgeAdetleriTipi
{
    int Fatura = 0, EFatura = 0, EArsiv = 0, EBilet = 0, PerakendeSatisFisi = 0, SerbestMeslekMakbuzu = 0,
        IrsaliyeliFatura = 0, OzelFatura = 0, DipKocanliYolcuTasimaBileti = 0, KiymetliMadenSatimBelgesi = 0,
        DovizveKiymetliMadenSatimBelgesi = 0, NoterMakbuzu = 0, DonerSermayeAlindiBelgesi = 0, Diger = 0,
        ToplamBelgeAdedi = 0;
    // The thirteen kinds from Fatura to DonerSermayeAlindiBelgesi, in that order.
    int &Tur(int i);
    int Tur(int i) const { return const_cast<TKDVBelgeAdetleriTipi *>(this)->Tur(i); }
    // The thirteen kinds from the counts, their total their sum.
    void Doldur(const TKDVBelgeSayilari &Adetler);
};

struct TKDVBelgeAdetleri
{
    TKDVBelgeAdetleriTipi Otomatik, Kullanici, BeyanEdilecek;
    // The documents to declare: the user's count of a kind, else the counted one.
    void BeyanEdilecekleriSec();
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

// A rate in percent as the models keep it (four decimals).
Currency OranDegeri(double oran);
// The amount by the firm's rounding step (a step starting with "1" rounds, any other truncates; 1 or less leaves
// it), then by the money rule of the year.
Currency KDVYuvarla(Currency Tutar, qint64 Adim, qint32 Yil);

// a x b at four decimals, half away from zero.
Currency Carp(Currency a, Currency b);
// a x pay / payda at four decimals, half away from zero; payda must not be 0.
Currency Oranla(Currency a, qint64 pay, qint64 payda);
// rate x base / 100.
Currency Yuzde(Currency oran, Currency taban);
// "a/b" (or "a\b"): the numerator and the divisor; false without two parts or with a divisor of 0.
bool TevkifatKesri(const QString &metin, qint64 &pay, qint64 &payda);
// The VAT kind code as a number (0 for none).
int Turu(const QString &kdvTurKodu);
// The rate rounded to a whole percent.
int TamOran(Currency oran);
// Whether the kind is a partial withholding borne by the buyer; its withholding code in tevkifatKodu.
bool KismiTevkifatTuru(int tur, QString &tevkifatKodu);

// What a given amount does to an adder: a value of -1 or less counts as none (the older callers' marker), one
// between -1 and 0 makes the row and adds nothing.
enum class TKatki { Yok, Satir, Ekle };
TKatki Katki(const TTutar &t);
bool Hicbiri(std::initializer_list<TTutar> l);
// The first row of the rate (and of the codes in the given columns); -1 when none.
int OranSatiri(TMatris &m, Currency oran, int kodSutunu = -1, const QString &kod = QString(), int kod2Sutunu = -1,
               const QString &kod2 = QString());
int KodSatiri(const TMatris &m, const QString &kod, int sutun = 0);
int YeniSatir(TMatris &m);
void Ekle(TMatris &m, int sutun, int satir, const TTutar &t);

// The tables of the return for one period, as value matrices with their totals.
class TKDVDonemTablolari
{
public:
    // The year whose money rule rounds the partial-withholding list (0: the working year).
    qint32 ParaYili = 0;

    // 0 rate, 1 base, 2 VAT, 3 computed minus booked VAT.
    TMatris TevkifatUygulanmayanIslemler{4};
    // 0 rate, 1 base, 2 VAT, 3 ratio text, 4 booked minus declared VAT, 5 transaction code, 6 withholding code.
    TMatris KismiTevkifatUygulananIslemler{7};
    // 0 code, 1 base, 2 VAT.
    TMatris DigerIslemler{3};
    // 0 code, 1 VAT.
    TMatris Indirimler{2};
    // 0 rate, 1 base, 2 deductible VAT (the period model keeps a fourth, unused column).
    TMatris IndKDVDO;
    Currency IndKDVDOToplami;
    // 0 rate, 1 delivery amount, 2 VAT, 3 VAT borne, 4 computed minus booked VAT, 5 code "701"/"702".
    TMatris IhracKaydiylaTeslimler{6};
    // 0 code, 1 amount of deliveries and services, 2 VAT borne (refundable VAT for the other refund operations).
    TMatris KismiIstisnaIslemleri{3};
    TMatris TamIstisnaIslemleri{3};
    TMatris DigerIadeHakkiDoguranIslemler{3};
    // 0 tax/identity number, 1 description, 2 date (yyyy-mm-dd), 3 series, 4 sequence, 5 withholding code, 6 base,
    // 7 rate, 8 VAT, 9 ratio text, 10 withheld VAT, 11 row key.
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
    Currency Tablo3_MatrahToplami, Tablo3_HesaplananKDVToplami, Tablo3_KDVToplami;
    Currency Tablo4_IndirimlerToplami;
    Currency Tablo5_TeciedilecekKDV, Tablo5_OdenecekKDV, Tablo5_IadesiGerekenKDV, Tablo5_DevredenKDV;
    Currency Tablo6_OzelMatrahTutari, Tablo6_KrediKartiTutari, Tablo6_ToplamHizmetTutari, Tablo6_ToplamHizmetKumulatif;
    Currency Tablo9_IadeEdilebilirKDV;
    Currency Tablo9_IhraclaIlgiliTecilEdilemeyenKDV; // never set: export VAT that cannot be postponed
    Currency Tablo10_TeciledilebilirKDV, Tablo10_IadeEdilecekTecilEdilemeyenKDV,
        Tablo10_IadeEdilecekYuklenilenVergiFarki;
    bool IadeIstemiyorum = false;
    TKDVBelgeAdetleri BelgeAdetleri;
    QStringList SatisBelgesiListesi, HataliBelgeNumaralari;
    // Accounts whose withholding ratio has no usable divisor (declared at 1 %).
    QStringList GecersizTevkifatHesaplari;

    // The adders: an amount of -1 or less (or none) is not given; a call without any given amount does nothing;
    // a negative amount makes the row but is never added.
    void NormalKDVEkle(Currency Oran, TTutar Net, TTutar KDV);
    // Nothing for a rate of 0 or less.
    void IndKDVDOEkle(Currency Oran, TTutar Net, TTutar KDV);
    // Keyed by rate and code.
    void IhracEkle(const QString &Kod, Currency Oran, TTutar Net, TTutar KDV, TTutar Yuklenen);
    // Acts when the amount is given or the code is "101" (carried-over VAT); the amount is added whatever its sign.
    void IndirimEkle(const QString &Kod, TTutar KDV);
    void KismiIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void TamIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIadeEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIslemEkle(const QString &Kod, TTutar Net, TTutar KDV);

    // -1 when none.
    int DigerIslemBul(const QString &Kod) const;
    int IndirimBul(const QString &Kod) const;
    int IhracBul(const QString &Kod, Currency Oran);
    TKDVBeyannamesiIhracSatiriBilgisi IhracBilgisi(Currency Oran);
    Currency YuklenilenKDVToplami();

    // The finishing steps of a period, each after the one before; every amount is rounded by the firm's step and
    // the year (adim, yil).
    // Rounds the amount columns and declares the VAT from base and rate; the VAT booked above the computed one
    // (tables 1 and 10) or the declared above the booked (table 2) is added to table 3.
    void TutarlariBitir(qint64 adim, qint32 yil);
    // The table totals, with the figures stored for tables 7, 8 and 10; the VAT borne of the reduced rates.
    void TabloToplamlari(const Currency (&tablo7)[5], const Currency (&tablo8)[5], const Currency (&tablo10)[2],
                         const QList<int> &indirimliOranlar, qint64 adim, qint32 yil);
    // The bases and VAT of table 3, the refundable and postponable VAT.
    void MatrahToplamlari();
    // The rows of the rates in force from bas to bit in both rate tables, ascending.
    void YururluktekiOranlariAc(const QDate &bas, const QDate &bit);
    // Rounds the deductions and sums them.
    void IndirimleriTopla(qint64 adim, qint32 yil);
    // The result: payable, refundable and carried-over VAT; indirimliKDV is the exports' VAT at reduced rates,
    // oncekiKumulatif the services of the year's earlier periods.
    void Sonuclar(Currency indirimliKDV, Currency oncekiKumulatif, qint64 adim, qint32 yil);

protected:
    explicit TKDVDonemTablolari(int indKDVDOSutunu) : IndKDVDO(indKDVDOSutunu) {}

    void kodluEkle(TMatris &m, const QString &kod, const TTutar &a, const TTutar &b);
    // Keyed by rate and ratio text, with kismiKodlaAyir by the withholding code too; the other codes are those of
    // the last call.
    void tevkifatKDVEkle(bool kismiKodlaAyir, Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV,
                         const QString &Kod, const QString &KismiTevkifatKodu);
    // The document of a partial-withholding sale; with tekil a row of the same key is written over, else every call
    // appends one.
    void kismiTevkifatListesineEkle(bool tekil, const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                    const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                    const QString &TevOraniStr);
};

// The firm's VAT settings of the year (PEL_FIRMA_BILGILERI); the defaults without a row.
struct TKDVFirmaAyarlari
{
    QString KrediKod1, KrediKod2;
    Currency OncekiYilDevreden;
    qint64 Adim = 1;
    bool UcAylik = false;
};
// Database errors reach the caller.
TKDVFirmaAyarlari KDVFirmaAyarlariOku(const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim = nullptr);

// The firm's approved document series of the year (PEL_ONAYLI_BELGELER) with a kind; a series without a last
// number runs to the end. Database errors reach the caller.
QList<TKDVBelgeSerisi> KDVBelgeSerileriOku(const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim = nullptr);

} // namespace kdvortak
