/*
 * Breaks the book's profit down by month from cumulative summaries. birikim reads the summary from
 * 1 January to a given day, fark subtracts two such readings, and the loop carries each month's
 * closing reading over as the next month's opening one. The total row comes from the last and the
 * first reading without another read, and the model shows it after the months.
 */
#include "opbook/IslKarZararSatirlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "ledger/DonemDenetimi.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <algorithm>

namespace {

std::vector<TListeSutunu<TIslKarZararSatiri>> sutunlar()
{
    using S = TIslKarZararSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Dönem"), TSutunTuru::Metin, &S::Donem),
        C::Uyesi(QStringLiteral("Net Satışlar"), TSutunTuru::Para, &S::NetSatis),
        C::Uyesi(QStringLiteral("Diğer Gelirler"), TSutunTuru::Para, &S::DigerGelirler),
        C::Uyesi(QStringLiteral("Gelir Toplamı"), TSutunTuru::Para, &S::GelirToplami),
        C::Uyesi(QStringLiteral("Satılan Malın Maliyeti"), TSutunTuru::Para, &S::SatilanMalinMaliyeti),
        C::Uyesi(QStringLiteral("Giderler"), TSutunTuru::Para, &S::Giderler),
        C::Uyesi(QStringLiteral("Amortisman Giderleri"), TSutunTuru::Para, &S::Amortisman),
        C::Uyesi(QStringLiteral("Gider Toplamı"), TSutunTuru::Para, &S::GiderToplami),
        C::Uyesi(QStringLiteral("Kâr / Zarar"), TSutunTuru::Tutar, &S::KarZarar),
        C::Uyesi(QStringLiteral("Kümülatif Kâr / Zarar"), TSutunTuru::Tutar, &S::Kumulatif),
    };
}

// The summary's values from 1 January to the day, as a row's parts.
struct TBirikim
{
    Currency NetSatis, DigerGelirler, SatilanMalinMaliyeti, Giderler, Amortisman;
};

bool birikim(const QString &firma, qint32 yil, THesapOzetiTipi tip, const QDate &gun, TBirikim &b, QString *hata)
{
    b = {};
    // A range starting on 1 January asks for 31 December of the year before. Nothing has
    // accumulated by then, so zeros count as success and no summary is read.
    if (gun < QDate(yil, 1, 1))
        return true;
    TIsletmeOzetTutarlari o;
    if (!IsletmeHesapOzetiHazirla(firma, yil, tip, o, gun, QDate(yil, 1, 1), hata))
        return false;
    b.NetSatis = o[ioNetSatis];
    b.DigerGelirler = o[ioGelirler];
    b.SatilanMalinMaliyeti = o[ioSatilanMalMaliyeti];
    b.Giderler = o[ioGiderler];
    b.Amortisman = o[ioAmortisman];
    return true;
}

// Subtracts the stored amounts only; the income, expense and profit sums follow from the row's own
// methods. Ay stays 0, the mark of the total row, until the caller sets a month.
TIslKarZararSatiri fark(const TBirikim &son, const TBirikim &once)
{
    TIslKarZararSatiri s;
    s.NetSatis = son.NetSatis - once.NetSatis;
    s.DigerGelirler = son.DigerGelirler - once.DigerGelirler;
    s.SatilanMalinMaliyeti = son.SatilanMalinMaliyeti - once.SatilanMalinMaliyeti;
    s.Giderler = son.Giderler - once.Giderler;
    s.Amortisman = son.Amortisman - once.Amortisman;
    return s;
}

} // namespace

bool IsletmeKarZararAnalizi(const QString &FirmaKodu, qint32 Yil, THesapOzetiTipi Tip, QDate Bas, QDate Bit,
                            std::vector<TIslKarZararSatiri> &Satirlar, QString *Hata)
{
    Satirlar.clear();
    QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty())
        firma = Firma.GercekKod.trimmed();
    if (Yil == -1)
        Yil = qint32(Firma.Yil);
    if (firma.isEmpty() || Yil < 1900)
        return ListeHatasi(Hata, QStringLiteral("Henüz firma seçilmemiş."));
    const QDate yilBasi(Yil, 1, 1), yilSonu(Yil, 12, 31);
    if (!DonemSiniriVar(Bas))
        Bas = yilBasi;
    if (!DonemSiniriVar(Bit))
        Bit = yilSonu;
    if (Bas > Bit)
        return ListeHatasi(Hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    // the book is kept by the year: a range reaching past it reads the year's part
    Bas = std::max(Bas, yilBasi);
    // The clamping comes after the order check, so a range wholly outside the year ends up
    // reversed here and the loop below adds no month.
    Bit = std::min(Bit, yilSonu);

    TBirikim baslangic, once, son;
    // For 15 March to 20 May the opening reading runs to 14 March. March is then the reading of 31
    // March less that one, April 30 April less 31 March, and May 20 May less 30 April.
    if (!birikim(firma, Yil, Tip, Bas.addDays(-1), baslangic, Hata))
        return false;
    once = baslangic;
    Currency kumulatif;
    // Stepping from the first of the month keeps each step on a first; from the 31st, addMonths
    // would fall back to the last day of a shorter month.
    for (QDate ay(Bas.year(), Bas.month(), 1); ay <= Bit; ay = ay.addMonths(1)) {
        const QDate ayinSonu = std::min(ay.addMonths(1).addDays(-1), Bit);
        if (!birikim(firma, Yil, Tip, ayinSonu, son, Hata)) {
            Satirlar.clear();
            return false;
        }
        TIslKarZararSatiri s = fark(son, once);
        s.Ay = ay.month();
        s.Donem = AyAdi(ay.month());
        kumulatif += s.KarZarar();
        s.Kumulatif = kumulatif;
        Satirlar.push_back(s);
        once = son;
    }
    // The loop has left the last month's reading in once, so its difference from the opening one
    // equals the sum of the month rows.
    TIslKarZararSatiri toplam = fark(once, baslangic);
    toplam.Donem = QStringLiteral("TOPLAM");
    toplam.Kumulatif = kumulatif;
    Satirlar.push_back(toplam);
    return true;
}

TIslKarZararModeli::TIslKarZararModeli(QObject *sahip) : TDegerListesiModeli<TIslKarZararSatiri>(sutunlar(), sahip)
{
    // Month rows carry 1 to 12, so 0 picks out the total row alone.
    Kalin = [](const TIslKarZararSatiri &s) { return s.Ay == 0; };
}
