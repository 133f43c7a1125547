#pragma once

#include "common/Currency.h"
#include "common/Matris.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The VAT return no. 1 data of one declaration period (a month or a quarter), computed from the firm's books in
// one constructor call for the return's screen. Apart from the year model (kdvbeyan): the two are never mixed.
// Nothing is written to the database.
namespace kdvbeyanyeni {

// An amount a book line may not carry: no value is "not given".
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
    // The year whose money rule rounds the partial-withholding list (0: the working year).
    qint32 ParaYili = 0;

    // 0 rate, 1 base, 2 VAT, 3 declaration difference.
    TMatris TevkifatUygulanmayanIslemler{4};
    // 0 rate, 1 base, 2 VAT, 3 ratio text, 4 declaration difference, 5 transaction code, 6 withholding code.
    TMatris KismiTevkifatUygulananIslemler{7};
    // 0 code, 1 base, 2 VAT.
    TMatris DigerIslemler{3};
    // 0 code, 1 VAT.
    TMatris Indirimler{2};
    // 0 rate, 1 base, 2 VAT; 3 unused.
    TMatris IndKDVDO{4};
    Currency IndKDVDOToplami;
    // 0 rate, 1 delivery amount, 2 VAT, 3 VAT borne, 4 declaration difference, 5 code "701"/"702".
    TMatris IhracKaydiylaTeslimler{6};
    // 0 code, 1 amount of deliveries and services, 2 VAT borne.
    TMatris KismiIstisnaIslemleri{3};
    TMatris TamIstisnaIslemleri{3};
    TMatris DigerIadeHakkiDoguranIslemler{3};
    // 0 tax/identity number, 1 description, 2 date (yyyy-mm-dd), 3 series, 4 sequence, 5 withholding code, 6 base,
    // 7 rate, 8 VAT, 9 ratio text, 10 withheld VAT, 11 identity text of the row.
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
    Currency Tablo9_IadeEdilebilirKDV, Tablo9_IhraclaIlgiliTecilEdilemeyenKDV;
    Currency Tablo10_TeciledilebilirKDV, Tablo10_IadeEdilecekTecilEdilemeyenKDV,
        Tablo10_IadeEdilecekYuklenilenVergiFarki;
    bool IadeIstemiyorum = false;
    TKDVBelgeAdetleri BelgeAdetleri;
    QStringList SatisBelgesiListesi, HataliBelgeNumaralari;
    Currency OncekiDonemKumulatif;
    // Accounts whose lines added nothing: not in the chart, or a partial-withholding sale without a linked VAT
    // account. The screen names them in one warning.
    QStringList AtlananHesaplar;
    // Accounts whose withholding ratio has no usable divisor (declared at 1 %).
    QStringList GecersizTevkifatHesaplari;

    // The adders: an amount of -1 or less (or none) is not given; a call without any given amount does nothing;
    // a negative amount makes the row but is never added.
    void NormalKDVEkle(Currency Oran, TTutar Net, TTutar KDV);
    // Nothing for a rate of 0 or less.
    void IndKDVDOEkle(Currency Oran, TTutar Net, TTutar KDV);
    void TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                         const QString &KismiTevkifatKodu);
    void IhracEkle(const QString &Kod, Currency Oran, TTutar Net, TTutar KDV, TTutar Yuklenen);
    // Acts when the amount is given or the code is "101"; the amount is added whatever its sign.
    void IndirimEkle(const QString &Kod, TTutar KDV);
    void KismiIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void TamIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIadeEkle(const QString &Kod, TTutar Net, TTutar Yuklenen);
    void DigerIslemEkle(const QString &Kod, TTutar Net, TTutar KDV);
    // Every call appends one row.
    void KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                    const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                    const QString &TevOraniStr);

    // -1 when absent.
    int DigerIslemBul(const QString &Kod) const;
    int IndirimBul(const QString &Kod) const;
    int IhracBul(const QString &Kod, Currency Oran);
    TKDVBeyannamesiIhracSatiriBilgisi IhracBilgisi(Currency Oran);
    Currency YuklenilenKDVToplami();
};

class TKDVBeyannamesi
{
public:
    // Everything the return needs for the firm, the year and the inclusive date range: the ledger with
    // BilancoyaTabi, else the single-entry book. Database errors reach the caller.
    TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, const QDate &BaslangicDonemi, const QDate &BitisDonemi,
                    bool BilancoyaTabi);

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

// The amount by the firm's rounding step (a step starting with "1" rounds, any other truncates; 1 or less leaves
// it), then by the money rule of the year.
Currency KDVYuvarla(Currency Tutar, qint64 Adim, qint32 Yil);
// Whether a document number belongs to an approved series: the text before its first digit (trimmed) is the
// series, its first run of digits the sequence.
bool BelgeSerisindenMi(const QString &BelgeNo, const QString &Seri, qint64 Baslangic, qint64 Bitis);

} // namespace kdvbeyanyeni
