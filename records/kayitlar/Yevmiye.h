#pragma once

#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "common/GelismisAciklama.h"
#include "records/kayitlar/YevmiyeKoleksiyon.h"
#include "database/Firma.h"

#include <QDate>
#include <QString>

// A date text such as "01.02.19" or "01/02/2019": 8 or 10 characters, exactly two of them no digit.
bool TarihMetniMi(const QString &metin);
// A period text such as "02/2019": 7 characters, exactly one of them no digit.
bool DonemMetniMi(const QString &metin);

// One line of a journal entry. The Isl_ amounts are those of the operating-account book.
class TYevmiyeKaydi
{
public:
    void Assign(const TYevmiyeKaydi &kaynak) { *this = kaynak; }

    QString HesapKodu, TCKimlik, FirmaAdi, UrunKodu;
    double Miktar = 0;
    Currency Borc, Alacak;
    Currency Isl_Tutar, Isl_KDV, Isl_Brut, Isl_Kredili;
    QString KambiyoNo;
    QDate Vade = SifirTarih();
};

class TYevmiyeKayitlari : public TSahipliKoleksiyon<TYevmiyeKaydi>
{
};

// One journal entry: a run of lines with the same description, with its ready totals.
class TYevmiyeMaddesi
{
public:
    void Assign(const TYevmiyeMaddesi &kaynak);

    QDate FisTarihi = SifirTarih();
    QDate BelgeTarihi = SifirTarih();
    double FisNo = 0;
    double YevNo = 0;
    QString BelgeNo, Aciklama, KambiyoNo;
    QDate Vade = SifirTarih();
    TMuhasebeFisTuru FisTuru = ftrMahsup;
    TIsletmeFisTuru Isl_FisTuru = ftrGider;

    TYevmiyeKayitlari &YevmiyeKayitlari() { return fYevmiyeKayitlari; }
    const TYevmiyeKayitlari &YevmiyeKayitlari() const { return fYevmiyeKayitlari; }

    Currency BorcToplam() const;
    Currency AlacakToplam() const;
    // Debits of the 191 lines (deductible VAT) and credits of the 391 lines (calculated VAT).
    Currency IndirilecekKDVToplam() const;
    Currency HesaplananKDVToplam() const;
    // The purchase or the sales amount of the entry: purchases debited and sales credited, and where both stand
    // the side its VAT line names (191 purchase, 391 sale), else the larger one.
    Currency NetToplam() const;
    // The quantities of the same lines by the same choice.
    double MiktarToplam() const;
    Currency Isl_TutarToplam() const;
    Currency Isl_KDVToplam() const;
    Currency Isl_BrutToplam() const;
    Currency Isl_KrediliToplam() const;

private:
    TYevmiyeKayitlari fYevmiyeKayitlari;
};

// A period of a firm's bookkeeping as journal entries, from the voucher lines of the firm's book.
class TYevmiyeMaddeleri : public TSahipliKoleksiyon<TYevmiyeMaddesi>
{
public:
    // For the callers' own use; Hazirla does not set them.
    QDate BaslangicTarihi = SifirTarih();
    QDate BitisTarihi = SifirTarih();
    double BaslangicMaddeNo = 0;
    double BitisMaddeNo = 0;

    // The lines of the year's folder of the firm dated baTarih..biTarih and numbered baMadde..biMadde (biMadde 0:
    // no upper bound, an empty biTarih: no end). A ledger firm's month files are read from the month of baTarih
    // to that of biTarih, so the zero date as baTarih (December) reads December at most. False only for a date
    // without a month (an invalid date); a firm without a book kind gives an empty list.
    bool Hazirla(qint32 Yil, const QString &FirmaKodu, const QDate &baTarih, QDate biTarih, double baMadde,
                 double biMadde);
};
