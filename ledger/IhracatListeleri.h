#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

// The export and import files of the current firm (PEL_IRCACATITHALATDOSYA) and the ledger voucher lines tied to
// them by number: a line whose GCB_TESCIL_NO holds a file's DOSYA_NO belongs to that export file. The files are
// kept here; the lists of the files, of their stock movements and of the export VAT refund are built here and
// write nothing.

// "İhracat İmalat", "İthalat", ... for the kinds 1 to 7; empty for any other.
QString DosyaTuruAdi(int Tur);
// The refund lists' texts: "İHRACAT-İMALAT" ... for 1 to 7, "BİLİNMİYOR" for any other.
QString DosyaTuruBuyukAdi(int Tur);
// What the line does by its account: "Satış" (60), "Satış İade/İndirim" (61), "Mal Alış" (15 with a debit),
// "Gider" (7), "Alış İade/İndirim" (15 without), else "Diğer".
QString SatirIslemTuru(const QString &HesapKodu, Currency Borc);

// The percentage of an amount at a rate, exact on the fixed point; rounded to 2 decimals when asked.
Currency OranTutari(Currency Tutar, double OranYuzde, bool Yuvarla);
// The amount of which Tutar is the VAT at the rate (Tutar / rate × 100); 0 at a rate of 0.
Currency OranMatrahi(Currency Tutar, double OranYuzde);
// A rate or a weight with its four decimals, grouped as amounts are typed ("1.234,5678"); empty for 0.
QString DortHaneliMetin(Currency Deger);
// a × b on four decimals, rounded half away from zero.
Currency TutarCarp(Currency a, Currency b);

// One voucher line of a product, with the customs file its number names (when one does) and the values the lists
// compute from it.
struct TIhracatSatiri
{
    int SatirId = 0;
    Currency FisNo;
    QDate FisTarihi, BelgeTarihi;
    QString BelgeNo, BelgeAciklama, VergiTcNo, Aciklama, CariUnvani;
    QString HesapKodu, HesapAdi, KdvTurKodu;
    QString UrunKodu, UrunAdi, GtipNo, GumrukOlcu;
    double GirenMiktar = 0, CikanMiktar = 0, Miktar = 0;
    Currency Borc, Alacak;
    // the line's own account's rate and its VAT account's rate (none without a VAT account)
    double HesapKdvOrani = 0;
    bool KdvHesabiVar = false;
    double KdvOrani = 0;
    Currency DovizMiktar, DovizKuru;
    QString DovizKodu;
    QString GcbTescilNo, GgbTescilNo;
    // the file
    bool DosyaVar = false;
    QString DosyaNo, BeyanTescilNo, BeyanTuru, DosyaAciklama, FaturaSeri, FaturaNo, DosyaIslemTuru, DosyaDovizCinsi;
    int DosyaTuru = 0;
    QDate CikisTarihi, BeyanTarihi, FaturaTarihi, IhracKaydiFaturaTarihi;
    Currency FaturaBedeli, NetAgirlik, BrutAgirlik;

    // the current account's title when not empty, else the line's description
    QString Unvani() const;
    QString IslemTuru() const { return SatirIslemTuru(HesapKodu, Borc); }
    // "Satış" for accounts of 60, else "Yüklenilen"
    QString IslemTipi() const;
    // the file's series and number side by side
    QString SatisFaturaNo() const { return FaturaSeri + FaturaNo; }
    // 19x: the debit itself; else the debit at the VAT account's rate, rounded to 2 decimals
    Currency DosyaYuklenilenKdv() const { return fDosyaKdv; }
    // 19x: the debit divided by the account's own rate times 100 (the debit itself at a rate of 0, OranYok); else
    // the debit
    Currency DosyaKdvHaricTutar() const { return fDosyaHaric; }
    bool OranYok() const { return HesapKodu.startsWith(QLatin1String("19")) && HesapKdvOrani == 0; }
    // the stock movements' amount (credit + debit) and its VAT at the VAT account's rate, rounded to 2 decimals
    Currency StokHaricTutar() const { return fStokHaric; }
    Currency StokKdvTutari() const { return fStokKdv; }
    // Computes the values above once the line is read; throws std::overflow_error for amounts past the money type,
    // so that the list's preparation reports them rather than the grid while it draws.
    void Hesapla();

    // 1 without a currency amount, else the line's rate
    Currency DosyaDovizKuru() const;

private:
    Currency fDosyaKdv, fDosyaHaric, fStokHaric, fStokKdv;
};

// One file with the lines that carry its number.
struct TIhracatDosyasi
{
    int Id = 0;
    QString DosyaNo, BeyanTescilNo, Aciklama, BeyanTuru, FaturaSeri, FaturaNo, DovizCinsi, IhracKaydiFaturaNo,
        IslemTuru;
    int DosyaTuru = 0, Durumu = 0, YuklenilenDurumu = 1;
    QDate FaturaTarihi, BeyanTarihi, CikisTarihi, IhracKaydiFaturaTarihi;
    Currency DovizKuru, DovizDegeri, NetAgirlik, BrutAgirlik;
    std::vector<TIhracatSatiri> Satirlar;

    // the invoice amount in lira: amount × rate, computed when the file is read
    Currency TlTutari;
    Currency TlDegeri() const { return TlTutari; }
    QString DosyaTuruMetni() const { return DosyaTuruAdi(DosyaTuru); }
    // the pick list's short kind: 1 "İhracat", 2 "İthalat", else empty
    QString SecimTuruMetni() const
    {
        return DosyaTuru == 1 ? QStringLiteral("İhracat") : DosyaTuru == 2 ? QStringLiteral("İthalat") : QString();
    }
};

struct TIhracatDosyaListesi
{
    std::vector<TIhracatDosyasi> Dosyalar;
    std::vector<TIhracatSatiri> Eslesmeyenler;
    std::vector<TIhracatSatiri> Eslesenler;
};

// The file of the id in the current firm; false with a Turkish message when it is gone.
bool IhracatDosyasiOku(int Id, TIhracatDosyasi &Dosya, QString *Hata = nullptr);
// Saves the file (Id 0: a new one) under the current firm and year, its Id set. A file given a new number takes its
// voucher lines along: the lines carrying its stored number (its registration number when it had none), as exit or
// entry declaration number, carry the new one; file and lines change in one transaction or not at all. Refused
// with a Turkish message, nothing written: a kind outside 1 to 7, no number or exit date, a number another file of
// the firm and year has.
bool IhracatDosyasiKaydet(TIhracatDosyasi &Dosya, QString *Hata = nullptr);
// Deletes the file; the voucher lines keep the number they carry.
bool IhracatDosyasiSil(int Id, QString *Hata = nullptr);

// Every preparation: false with a Turkish message for no firm, a reversed range or a database fault, the rows left
// as they were.

// The files whose exit date lies in the range (by kind, the latest exit first), each with its matched lines; the
// lines of a product without a file number dated up to the range's end; the matched lines with an in-quantity.
bool IhracatDosyaListesiHazirla(const QDate &Bas, const QDate &Bit, TIhracatDosyaListesi &Liste,
                                QString *Hata = nullptr);

// The pick list: the active files (state 0) of the firm, of every year, whose exit date lies in the range, the
// latest exit first.
bool IhracatDosyaSecimListesiHazirla(const QDate &Bas, const QDate &Bit, std::vector<TIhracatDosyasi> &Dosyalar,
                                     QString *Hata = nullptr);

// The product lines of the year dated in the range, each with its file when its number names one, by date; with a
// file number only that file's lines.
bool IhracatStokHareketleriHazirla(const QDate &Bas, const QDate &Bit, const QString &DosyaNo,
                                   std::vector<TIhracatSatiri> &Satirlar, QString *Hata = nullptr);

// One line of the export sales lists.
struct TIhracatFaturaSatiri
{
    QString TescilNo, MalinCinsi, Olcu, Seri, Sira, Alici, AliciVergiNo, GcbEtgb;
    double Miktar = 0;
    QDate Tarih, IhracatciFaturaTarihi;
    Currency Tutar, Kdv;
    Currency FisNo;
    int SatirId = 0;
};

// Export sales (IhracKayitli false): the lines of files exiting in the range on accounts of VAT kind 301 or 302.
// Export-registered sales (true): the lines of files invoiced in the range on accounts of VAT kind 701, with the
// VAT at the rate of the account's VAT account.
bool IhracatFaturalariHazirla(bool IhracKayitli, const QDate &Bas, const QDate &Bit,
                              std::vector<TIhracatFaturaSatiri> &Satirlar, QString *Hata = nullptr);

// One line of the VAT borne on an export, as the detail list shows it.
struct TYuklenilenKdvSatiri
{
    QString Durum, DosyaTuruMetni, Aciklama, SatisFaturaNo, BelgeSeri, BelgeSira, Satici, SaticiNo, UrunAdi,
        MiktarMetni, GgbNo, IadeTuru, YuklenimTuru, IndirimDonemi, YuklenimDonemi, BeyanTescilNo, HesapKodu, IslemTuru;
    int DosyaTuru = 0, YuklenimTuruNo = 0;
    // a VAT account without a rate: the amount without VAT is the debit, "Durum" says so
    bool OranYok = false;
    QDate BeyanTarihi, BelgeTarihi;
    Currency KdvHaric, Kdv;
    Currency FisNo;
    int SatirId = 0;
};

// One purchase document of the tax office's layout, its lines summed.
struct TYuklenilenKdvBelgesi
{
    QDate FaturaTarihi;
    QString Seri, Sira, Unvan, VergiNo, UrunAdi, Miktar, GgbNo, IslemTuru, YuklenimTuru, KdvDonemi, YuklenilenDonem;
    Currency KdvHaric, Kdv;
};

struct TYuklenilenKdvListesi
{
    std::vector<TYuklenilenKdvSatiri> Detay;
    std::vector<TYuklenilenKdvBelgesi> Belgeler;
};

// The lines below account 799 of the files exiting in the range, by document date; the tax office's layout takes
// the documents of files of kind 1 or 7 with an amount.
bool YuklenilenKdvListesiHazirla(const QDate &Bas, const QDate &Bit, TYuklenilenKdvListesi &Liste,
                                 QString *Hata = nullptr);

// One customs exit declaration: the files of one registration number summed.
struct TGumrukCikisSatiri
{
    QString TescilNo, DovizCinsi, GcbEtgb;
    QDate CikisTarihi;
    Currency FaturaTutari, DovizKuru, TlDegeri;
    // the central bank's buying rate at the exit date; 1 for "TL", 0 when none is known
    Currency TcmbKuru;
};

// The files of kind 1 or 7 exiting in the range, one row per registration number with the central bank's rate.
bool GumrukCikisListesiHazirla(const QDate &Bas, const QDate &Bit, std::vector<TGumrukCikisSatiri> &Satirlar,
                               QString *Hata = nullptr);

// ---- the lists' models ----

// The column of the caption in a list; -1 without one.
int BaslikSutunu(const TListeModeli &Model, const QString &Baslik);

class TIhracatDosyaModeli : public TDegerListesiModeli<TIhracatDosyasi>
{
public:
    enum TSutun {
        sDosyaTuru,
        sBeyanTuru,
        sDosyaNo,
        sCikisTarihi,
        sBeyanTarihi,
        sBeyanTescilNo,
        sNetKg,
        sDovizCinsi,
        sDovizKuru,
        sDovizDegeri,
        sTlDegeri,
        sFaturaTarihi,
        sFaturaSeri,
        sFaturaNo,
        sIhracKaydiTarihi,
        sIhracKaydiNo,
        sIslemTuru,
        sSutunSayisi
    };
    explicit TIhracatDosyaModeli(QObject *sahip = nullptr);
};

class TIhracatDosyaSecimModeli : public TDegerListesiModeli<TIhracatDosyasi>
{
public:
    explicit TIhracatDosyaSecimModeli(QObject *sahip = nullptr);
};

// The lines of a file, the unmatched lines and the matched lines, each with its own columns.
class TIhracatSatirModeli : public TDegerListesiModeli<TIhracatSatiri>
{
public:
    enum TTur { tDosyaSatirlari, tEslesmeyenler, tEslesenler, tStokHareketleri };
    TIhracatSatirModeli(TTur Tur, QObject *sahip = nullptr);
};

class TIhracatFaturaModeli : public TDegerListesiModeli<TIhracatFaturaSatiri>
{
public:
    TIhracatFaturaModeli(bool IhracKayitli, QObject *sahip = nullptr);
};

class TYuklenilenKdvModeli : public TDegerListesiModeli<TYuklenilenKdvSatiri>
{
public:
    explicit TYuklenilenKdvModeli(QObject *sahip = nullptr);
};

class TYuklenilenKdvBelgeModeli : public TDegerListesiModeli<TYuklenilenKdvBelgesi>
{
public:
    explicit TYuklenilenKdvBelgeModeli(QObject *sahip = nullptr);
};

class TGumrukCikisModeli : public TDegerListesiModeli<TGumrukCikisSatiri>
{
public:
    explicit TGumrukCikisModeli(QObject *sahip = nullptr);
};
