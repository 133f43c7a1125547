/*
 * Computes a firm's VAT return figures for a whole year, for the twelve months and the four
 * quarters side by side. The constructors hand over to olustur, which loads the settings and
 * stored figures, reads either the accounting ledger or the business book, and then runs the
 * closing passes. Book lines are added to a month and its quarter together, so quarters are never
 * summed from finished months. The passes depend on their order: amounts are finished before the
 * table totals, totals before the period results, and results run in ascending order because VAT
 * carried forward comes from the period before.
 */
#include "vat/KDVBeyan.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/KDVIslemTurleri.h"
#include "vat/KDVBelgeAdetleri.h"
#include "vat/KDVOranlari.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace kdvbeyan {

namespace {

using namespace kdvortak;

// The first day of the newer treatment. VAT on returned purchases dated 31 October 2017 goes to
// Tablo3_IlaveEdilecekKDV, while the same line dated 1 November 2017 goes to operation 504.
const QDate kKesimTarihi(2017, 11, 1);

// The stored supplementary return data of one period (PEL_BYN_KDV).
struct TDonemKaydi
{
    // These defaults also serve a period without a stored row: looking it up in the hash gives a
    // fresh record with the flag off and the counts at zero.
    bool IadeIstemiyorum = false;
    Currency Tablo7[5], Tablo8[5], Tablo10[2];
    TKDVBelgeSayilari Adetler{};
};

} // namespace

// Integer division groups the months in threes: month 3 gives 2 / 3 + 1 = 1, month 4 gives 3 / 3 +
// 1 = 2 and month 12 gives 4. A month outside 1 to 12 gives 0, which is no quarter's index.
int AyinCeyregi(int ay)
{
    return ay >= 1 && ay <= 12 ? (ay - 1) / 3 + 1 : 0;
}

// donem is a quarter number from 1 to 4 for a quarterly filer and a month otherwise, so 5 is valid
// as a month and gives nullopt as a quarter. The range is checked first because the whole year is
// read and computed to answer for one period.
std::optional<Currency> KDVOdenecekOku(qint32 yil, const QString &firmaKodu, bool bilancoEsasli, bool ucAylik,
                                       int donem)
{
    if (donem < 1 || donem > (ucAylik ? 4 : 12))
        return std::nullopt;
    TKDVBeyannamesi b(yil, firmaKodu, bilancoEsasli);
    return ucAylik ? b.UcAylik(donem).Tablo5_OdenecekKDV : b.Aylik(donem).Tablo5_OdenecekKDV;
}

// Works like the overload above, with the firm, the year and the data module taken from the
// working context.
std::optional<Currency> KDVOdenecekOku(const TCalismaBaglami &Baglam, bool bilancoEsasli, bool ucAylik, int donem)
{
    if (donem < 1 || donem > (ucAylik ? 4 : 12))
        return std::nullopt;
    TKDVBeyannamesi b(Baglam, bilancoEsasli);
    return ucAylik ? b.UcAylik(donem).Tablo5_OdenecekKDV : b.Aylik(donem).Tablo5_OdenecekKDV;
}

// ---- TKDVAyi ----

TKDVAyi::TKDVAyi() : TKDVDonemTablolari(3) {}

void TKDVAyi::TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                              const QString &KismiTevkifatKodu)
{
    tevkifatKDVEkle(false, Oran, TevOrani, Net, KDV, Kod, KismiTevkifatKodu);
}

void TKDVAyi::KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                         const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                         const QString &TevOraniStr)
{
    kismiTevkifatListesineEkle(true, IslemKodu, Tarih, EvrakNo, TCVNo, Aciklama, Matrah, KDVOrani, TevOraniStr);
}

// ---- TKDVBeyannamesi ----

namespace {

// Every addition goes to the month and to its quarter with the same arguments.
struct TIkili
{
    // The two pointers are borrowed from the unique_ptr tables of TKDVBeyannamesi and must not be
    // null. The callable runs twice, so it must not move from its captures or change them.
    TKDVAyi *ay, *ceyrek;
    template <typename F> void operator()(F f) const
    {
        f(*ay);
        f(*ceyrek);
    }
};

// Stands for the half of a base and VAT pair that a line does not carry, which keeps a missing
// amount distinct from a real zero.
const TTutar yok = std::nullopt;

// Adds the month's length less one to its first day, so February 2024 gives 1 + 28 = the 29th.
QDate aySonu(qint32 yil, int ay)
{
    const QDate d(yil, ay, 1);
    return d.addDays(d.daysInMonth() - 1);
}

// The rows of the firm's year in a book, each dated within a month; the query's first column is the date.
void yilinSatirlari(TVeriTAsarimi *tasarim, const QString &tablo, const QString &sql, const QString &firmaKodu,
                    qint32 yil, const std::function<void(TSorgu *q, const QDate &tarih, int ay)> &satir)
{
    // The SQL passed in must contain both the FIRMA_KODU and the YIL parameter, as both are bound
    // here for either book.
    TSorguCalistir r(tablo, dtQuery, nullptr, tasarim);
    r.Ekle(sql);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QDate tarih = q->Value(0).toDate();
        const int ay = tarih.month();
        // An empty date converts to an invalid QDate whose month is 0. Such a line has to be
        // dropped here, since the callbacks use the month as an index without checking it again.
        if (!tarih.isValid() || ay < 1 || ay > 12)
            continue;
        satir(q, tarih, ay);
    }
}

// A withholding line; an account whose rate does not read as a fraction is noted once for the warning.
void tevkifatEkle(const TIkili &hedef, const QString &kod, Currency oran, const QString &oranMetni, TTutar net,
                  TTutar kdv, const QString &islem, const QString &kismi)
{
    // The parsed fraction itself is not used, just whether the parse succeeded. A line with an
    // unreadable rate is still added with its text as it stands, and the month and the quarter
    // each note the account in their own list.
    qint64 p = 0, pd = 0;
    const bool gecersiz = !TevkifatKesri(oranMetni, p, pd);
    hedef([&](TKDVAyi &a) {
        a.TevkifatKDVEkle(oran, oranMetni, net, kdv, islem, kismi);
        if (gecersiz && !a.GecersizTevkifatHesaplari.contains(kod))
            a.GecersizTevkifatHesaplari << kod;
    });
}

// The kinds a sale's line adds alike in both books and on either side of it: normal, other operations, export and
// full withholding; any other kind adds nothing here.
void ortakTurEkle(const TIkili &hedef, const QString &kod, int tur, const QString &islem, Currency oran,
                  const QString &tevkifatOrani, TTutar net, TTutar kdv)
{
    // An export kind enters two tables, the normal rate table and the export table, where 10001 is
    // filed under 701. Kind 10002 goes to withholding under 402 with no partial code. Callers
    // handle the ranges 201 to 250, 301 to 350 and 401 to 450 themselves.
    if (tur == 0)
        hedef([&](TKDVAyi &a) { a.NormalKDVEkle(oran, net, kdv); });
    else if (tur >= 501 && tur <= 550)
        hedef([&](TKDVAyi &a) { a.DigerIslemEkle(islem, net, kdv); });
    else if (tur == 701 || tur == 10001 || tur == 702)
        hedef([&](TKDVAyi &a) {
            a.NormalKDVEkle(oran, net, kdv);
            a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, oran, net, kdv, yok);
        });
    else if (tur == 10002)
        tevkifatEkle(hedef, kod, oran, tevkifatOrani, net, kdv, u"402"_s, QString());
}

} // namespace

// Uses the firm's rounding step and the year, so it gives proper results only after olustur has
// set fAdim and fYil.
Currency TKDVBeyannamesi::KDVYuvarla(Currency Tutar) const
{
    return kdvortak::KDVYuvarla(Tutar, fAdim, fYil);
}

TKDVBeyannamesi::TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi)
{
    olustur(Yil, FirmaKodu, BilancoyaTabi);
}

// fTasarim has to be set in the initialiser list, because the reads made by olustur already go
// through it.
TKDVBeyannamesi::TKDVBeyannamesi(const TCalismaBaglami &Baglam, bool BilancoyaTabi) : fTasarim(Baglam.VeriTasarimi)
{
    olustur(Baglam.Yil, Baglam.FirmaKodu.trimmed(), BilancoyaTabi);
}

void TKDVBeyannamesi::olustur(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi)
{
    fYil = Yil;
    // Slots are numbered from 1 so that a month or quarter number is used directly as the index.
    // ParaYili is set before any amount is added.
    for (int m = 1; m <= 12; ++m) {
        fAylik[m] = std::make_unique<TKDVAyi>();
        fAylik[m]->ParaYili = Yil;
    }
    for (int c = 1; c <= 4; ++c) {
        fUcAylik[c] = std::make_unique<TKDVAyi>();
        fUcAylik[c]->ParaYili = Yil;
    }

    // the firm's VAT settings
    {
        const kdvortak::TKDVFirmaAyarlari f = kdvortak::KDVFirmaAyarlariOku(FirmaKodu, Yil, fTasarim);
        fKrediKod1 = f.KrediKod1;
        fKrediKod2 = f.KrediKod2;
        fOncekiYilDevreden = f.OncekiYilDevreden;
        fAdim = f.Adim;
        // The filing period sets DonemTuru and nothing else here; the months and the quarters are
        // both computed whichever the firm files.
        if (f.UcAylik)
            DonemTuru = bdUcAylik;
    }

    // the certified document series
    Seriler = KDVBelgeSerileriOku(FirmaKodu, Yil, fTasarim);

    // the rates in force start both rate tables, month by month, in ascending order
    for (int m = 1; m <= 12; ++m)
        TIkili{fAylik[m].get(), fUcAylik[AyinCeyregi(m)].get()}(
            [&](TKDVAyi &a) { a.YururluktekiOranlariAc(QDate(Yil, m, 1), aySonu(Yil, m)); });

    // the figures stored with each period's return: the first record of a period counts
    QHash<int, TDonemKaydi> kayitlar;
    {
        // Values are read by position: 0 is the period, 1 the refund flag, 2 to 6 table 7, 7 to 11
        // table 8, 12 and 13 table 10, and the document counts start at 14. A column inserted into
        // the SELECT shifts all the indexes after it.
        TSorguCalistir r(u"PEL_BYN_KDV"_s, dtQuery, nullptr, fTasarim);
        r.Ekle(u"SELECT DONEM, IADEISTEMIYORUM, TABLO7KDV1, TABLO7KDV2, TABLO7KDV3, TABLO7KDV4, TABLO7KDV5, "
               "TABLO8KDV1, TABLO8KDV2, TABLO8KDV3, TABLO8KDV4, TABLO8KDV5, TABLO10KDV1, TABLO10KDV2, "_s +
               KDVBelgeAdediSutunlari().join(u", "_s) +
               u" FROM PEL_BYN_KDV WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const int donem = DegeriTamsayiyaCevir(q->Value(0));
            if (kayitlar.contains(donem))
                continue;
            TDonemKaydi k;
            k.IadeIstemiyorum = DegeriMantiksalaCevir(q->Value(1));
            for (int i = 0; i < 5; ++i) {
                k.Tablo7[i] = DegeriParayaCevir(q->Value(2 + i));
                k.Tablo8[i] = DegeriParayaCevir(q->Value(7 + i));
            }
            k.Tablo10[0] = DegeriParayaCevir(q->Value(12));
            k.Tablo10[1] = DegeriParayaCevir(q->Value(13));
            for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
                k.Adetler[i] = DegeriTamsayiyaCevir(q->Value(14 + i));
            kayitlar.insert(donem, k);
        }
    }
    // the user's document counts
    for (int m = 1; m <= 12; ++m) {
        const TDonemKaydi k = kayitlar.value(m);
        fAylik[m]->BelgeAdetleri.Kullanici.Doldur(k.Adetler);
        if (m <= 4)
            fUcAylik[m]->BelgeAdetleri.Kullanici.Doldur(k.Adetler);
    }

    if (BilancoyaTabi)
        muhasebeSatirlariniOku(FirmaKodu);
    else
        isletmeSatirlariniOku(FirmaKodu);

    // finishing: the counts, the refund flag, rounding and the VAT recomputed from base and rate
    auto ilkBitirme = [&](TKDVAyi &a, int donem) {
        // Runs after the last book line has been added, because rounding sums that could still
        // grow would spoil them.
        a.BelgeAdetleri.BeyanEdilecekleriSec();
        a.IadeIstemiyorum = kayitlar.value(donem).IadeIstemiyorum;
        a.TutarlariBitir(fAdim, fYil);
    };
    for (int j = 1; j <= 12; ++j) {
        ilkBitirme(*fAylik[j], j);
        if (j <= 4)
            ilkBitirme(*fUcAylik[j], j);
    }
    // Sorting waits until the book is read, as its lines can still add rows before that.
    for (int m = 1; m <= 12; ++m)
        fAylik[m]->KismiTevkifatUygulananIslemler.SiralaAZ(0, mstSayi);
    for (int c = 1; c <= 4; ++c) {
        fUcAylik[c]->TevkifatUygulanmayanIslemler.SiralaAZ(0, mstSayi);
        fUcAylik[c]->KismiTevkifatUygulananIslemler.SiralaAZ(0, mstSayi);
        fUcAylik[c]->IhracKaydiylaTeslimler.SiralaAZ(0, mstSayi);
    }

    // table totals, with the stored figures of tables 7, 8 and 10
    auto toplamlar = [&](TKDVAyi &a, int donem, const QList<int> &indirimliOranlar) {
        const TDonemKaydi k = kayitlar.value(donem);
        a.TabloToplamlari(k.Tablo7, k.Tablo8, k.Tablo10, indirimliOranlar, fAdim, fYil);
    };
    // Reduced rates are looked up for the dates of the period itself. Quarter m covers months 3m -
    // 2 to 3m, so m = 2 asks for 1 April to 30 June.
    for (int m = 1; m <= 12; ++m) {
        toplamlar(*fAylik[m], m, IndirimliKDVOranlari(QDate(Yil, m, 1), aySonu(Yil, m)));
        if (m <= 4)
            toplamlar(*fUcAylik[m], m, IndirimliKDVOranlari(QDate(Yil, 3 * m - 2, 1), aySonu(Yil, 3 * m)));
    }

    // period results, each period after the one before it
    auto sonuclar = [&](TKDVAyi &a, TKDVAyi *onceki, const QList<int> &indirimliOranlar,
                        const std::function<Currency()> &oncekiKumulatif) {
        a.MatrahToplamlari();
        // The VAT carried forward enters as deduction 101 and must be there before
        // IndirimleriTopla sums the deductions. May takes it from April and the second quarter
        // from the first, while the first month and the first quarter both start from the figure
        // carried over from last year.
        a.IndirimEkle(u"101"_s, KDVYuvarla(onceki ? onceki->Tablo5_DevredenKDV : fOncekiYilDevreden));
        a.IndirimleriTopla(fAdim, fYil);
        Currency s;
        // Sums column 2 of the export rows whose rate, as a whole number, is among the period's
        // reduced rates. With reduced rates 1 and 8 and rows of 100 at 1, 200 at 8 and 300 at 18,
        // s is 300.
        TMatris &ih = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < ih.Satir(); ++r)
            if (indirimliOranlar.contains(TamOran(ih.GetCurrCells(0, r))))
                s += ih.GetCurrCells(2, r);
        a.Sonuclar(s, oncekiKumulatif(), fAdim, fYil);
    };
    // Quarter k is closed in the same round as month k, so the fourth quarter is done before
    // October. That works because the quarters hold their own book lines and depend on earlier
    // quarters, not on months.
    for (int k = 1; k <= 12; ++k) {
        sonuclar(*fAylik[k], k > 1 ? fAylik[k - 1].get() : nullptr,
                 IndirimliKDVOranlari(QDate(Yil, k, 1), aySonu(Yil, k)), [&] {
                     // Cumulative service total of the periods before this one: zero for k = 1,
                     // months 1 and 2 for k = 3. The current period is left out and is passed to
                     // Sonuclar through its own tables.
                     Currency t;
                     for (int i = 1; i < k; ++i)
                         t += fAylik[i]->Tablo6_ToplamHizmetTutari;
                     return t;
                 });
        if (k <= 4)
            sonuclar(*fUcAylik[k], k > 1 ? fUcAylik[k - 1].get() : nullptr,
                     IndirimliKDVOranlari(QDate(Yil, 3 * k - 2, 1), aySonu(Yil, 3 * k)), [&] {
                         Currency t;
                         for (int i = 1; i < k; ++i)
                             t += fUcAylik[i]->Tablo6_ToplamHizmetTutari;
                         return t;
                     });
    }
}

// A ledger line carries one side of a sale, so base and VAT arrive separately: sales accounts give
// the base, accounts 391 and 392 the VAT. The blocks below are not exclusive; a 191 line, for
// instance, can add to a deduction code and to the rate table.
void TKDVBeyannamesi::muhasebeSatirlariniOku(const QString &firmaKodu)
{
    TMuhStdHesapPlaniSecenekleri sec;
    sec.fFirmaKodu = firmaKodu;
    sec.fYil = fYil;
    sec.fAlanlar = mhaHesapAdi;
    TMuhasebeHesapPlani plan(sec);
    plan.Hazirla();

    // Accounts whose credit amounts count as a sales base. They are matched by account family, not
    // by the exact code.
    static const QStringList satislar = {u"600"_s, u"601"_s, u"602"_s, u"640"_s, u"641"_s, u"642"_s, u"643"_s,
                                         u"644"_s, u"645"_s, u"646"_s, u"647"_s, u"649"_s, u"679"_s, u"350"_s};
    const QString ilkAnaHesap = u"19"_s;

    const QString sorgu = u"SELECT TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI, ACIKLAMA, VERGI_TC_NO FROM PEL_MUH_FIS "
                          "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"_s;
    yilinSatirlari(fTasarim, u"PEL_MUH_FIS"_s, sorgu, firmaKodu, fYil, [&](TSorgu *q, const QDate &tarih, int ay) {
        const QString kod = q->Value(1).toString().trimmed();
        const Currency borc = DegeriParayaCevir(q->Value(2));
        const Currency alacak = DegeriParayaCevir(q->Value(3));
        const int fisTipi = DegeriTamsayiyaCevir(q->Value(4));
        const bool yeni = tarih >= kKesimTarihi;
        const TIkili hedef{fAylik[ay].get(), fUcAylik[AyinCeyregi(ay)].get()};
        // Accounts are looked up just for the code groups the blocks below need. For other codes h
        // stays null and the credit-card test alone can still apply, so a block for a new account
        // group needs this condition widened too.
        TMuhasebeHesapKodu *h =
            kod.startsWith(ilkAnaHesap) || kod.startsWith(u'3') || kod.startsWith(u'6') || kod.startsWith(u"15"_s)
                ? plan.HesapBul(kod)
                : nullptr;
        // A missing account gives kind 0, the same as a normal sale, so a block that relies on the
        // kind must also test h.
        const int tur = h ? Turu(h->fKDVTurKodu) : 0;
        auto tevkifat = [&](Currency oran, const QString &oranMetni, TTutar net, TTutar kdv, const QString &tk,
                            const QString &kismi) { tevkifatEkle(hedef, kod, oran, oranMetni, net, kdv, tk, kismi); };

        const bool ind = HesapAilesinde(kod, u"191"_s);
        // deductible VAT by deduction code
        if (ind && h) {
            // Kinds 0 and 102 are deducted under 102 up to 2018 and under 108 from 2019, while 108
            // to 110 keep their own code. Another kind gets no deduction code here, yet its VAT
            // still reaches the table by rate further down.
            if (h->fIndKDVHesapTipi == htpiNormal || h->fIndKDVHesapTipi == hptiSabitKiymet) {
                if (tur == 0 || tur == 102)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(fYil < 2019 ? u"102"_s : u"108"_s, borc); });
                else if (tur >= 108 && tur <= 110)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(QString::number(tur), borc); });
            } else if (h->fIndKDVHesapTipi == hptiIhracIstisnaDigerIade) {
                if (tur == 701 || tur == 10001 || tur == 702)
                    hedef([&](TKDVAyi &a) {
                        a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, OranDegeri(h->fKDVOrani), yok, yok, borc);
                    });
            } else if (h->fIndKDVHesapTipi == hptiIade)
                hedef([&](TKDVAyi &a) { a.IndirimEkle(u"103"_s, borc); });
        }
        // credit-card collections
        if (fisTipi != 3 && fisTipi != 4 &&
            ((!fKrediKod1.isEmpty() && HesapAilesinde(kod, fKrediKod1)) ||
             (!fKrediKod2.isEmpty() && HesapAilesinde(kod, fKrediKod2))))
            hedef([&](TKDVAyi &a) { a.KrediKartiTutari += borc; });
        // sales and income
        if (h && !h->fMuafiyet_KDV &&
            std::any_of(satislar.begin(), satislar.end(), [&](const QString &s) { return HesapAilesinde(kod, s); })) {
            // Kind 10000 adds its amount to this total alone; none of the later branches of this
            // block takes it.
            if (tur == 10000)
                hedef([&](TKDVAyi &a) { a.OzelMatrahTutari += alacak; });
            // The sales account has no rate of its own in use here, so rate and withholding
            // fraction come from its linked VAT account. A credit of 1000 linked to a 20 percent
            // account adds base 1000 at rate 20, and the matching 391 line adds the 200 of VAT at
            // that rate. Without a link, exemptions and other refund kinds are still added, but
            // normal, export and withholding kinds are not.
            TMuhasebeHesapKodu *k = h->fKDVHesapKodu.trimmed().isEmpty() ? nullptr : plan.HesapBul(h->fKDVHesapKodu);
            if (k)
                ortakTurEkle(hedef, kod, tur, k->fKDVTurKodu.trimmed(), OranDegeri(k->fKDVOrani), k->fKDVTevkifatOrani,
                             alacak, yok);
            QString kismi;
            if (tur >= 201 && tur <= 250)
                hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(QString::number(tur), alacak, yok); });
            else if (tur >= 301 && tur <= 350)
                hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(QString::number(tur), alacak, yok); });
            else if (tur >= 401 && tur <= 450) {
                // KismiTevkifatTuru both decides whether the kind is a partial withholding and
                // fills kismi with the code for the list. A kind it refuses is a refund operation.
                if (KismiTevkifatTuru(tur, kismi)) {
                    if (k) {
                        tevkifat(OranDegeri(k->fKDVOrani), k->fKDVTevkifatOrani, alacak, yok, QString::number(tur),
                                 kismi);
                        // The document's date, number and text for the list are parsed out of the
                        // line's description, since this query selects no document number. The
                        // date listed is therefore the parsed one, not TARIH.
                        TGelismisAciklama ga;
                        GelismisAciklamaAyristir(q->Value(5).toString(), ga);
                        const QString tc = q->Value(6).toString();
                        hedef([&](TKDVAyi &a) {
                            a.KismiTevkifatListesineEkle(kismi, ga.Tarih, ga.EvrakNo, tc, ga.Aciklama, alacak,
                                                         TamOran(OranDegeri(k->fKDVOrani)), k->fKDVTevkifatOrani);
                        });
                    }
                } else
                    hedef([&](TKDVAyi &a) { a.DigerIadeEkle(QString::number(tur), alacak, yok); });
            }
        }
        // deductible VAT by rate
        if (ind && h && h->fIndKDVHesapTipi != hptiIade)
            hedef([&](TKDVAyi &a) {
                // The base is unknown on a VAT account line, so just the VAT goes to the rate row.
                // IndKDVDOToplami grows by the same amount and has to stay in step with those
                // rows.
                a.IndKDVDOEkle(OranDegeri(h->fKDVOrani), yok, borc);
                a.IndKDVDOToplami += borc;
            });
        // returned goods
        if (yeni && h && kod.startsWith(u"15"_s) && h->fHesapIslemTuru == hpitMalIade) {
            // The operation code comes from the linked VAT account, or is 504 when there is no
            // link. This line supplies the base alone.
            TMuhasebeHesapKodu *k = h->fKDVHesapKodu.trimmed().isEmpty() ? nullptr : plan.HesapBul(h->fKDVHesapKodu);
            const QString islem = k ? k->fKDVTurKodu.trimmed() : u"504"_s;
            hedef([&](TKDVAyi &a) { a.DigerIslemEkle(islem, alacak, yok); });
        }
        // calculated VAT
        if (h && !h->fMuafiyet_KDV && (HesapAilesinde(kod, u"391"_s) || HesapAilesinde(kod, u"392"_s))) {
            // From the cut-off day VAT on returns is reported as operation 504 rather than as VAT
            // to be added. VAT on fixed assets goes to Tablo3_IlaveEdilecekKDV on both sides of
            // that day.
            if (yeni) {
                if (h->fHesKDVHesapTipi == hpthIade && tur != 504)
                    hedef([&](TKDVAyi &a) { a.DigerIslemEkle(u"504"_s, yok, alacak); });
                else if (h->fHesKDVHesapTipi == hpthSabitKiymet)
                    hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += alacak; });
            } else if (h->fHesKDVHesapTipi == hpthIade || h->fHesKDVHesapTipi == hpthSabitKiymet)
                hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += alacak; });
            // Mirrors the sales block with the VAT filled and the base left out. No entry is made
            // in the partial withholding list here, because the base line has already made it and
            // the sale would be listed twice.
            if (h->fHesKDVHesapTipi == htphNormal) {
                const Currency oran = OranDegeri(h->fKDVOrani);
                const QString tk = QString::number(tur);
                QString kismi;
                if (tur >= 201 && tur <= 250)
                    hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, yok, alacak); });
                else if (tur >= 301 && tur <= 350)
                    hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, yok, alacak); });
                else if (tur >= 401 && tur <= 450) {
                    if (KismiTevkifatTuru(tur, kismi))
                        tevkifat(oran, h->fKDVTevkifatOrani, yok, alacak, tk, kismi);
                    else
                        hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, yok, alacak); });
                } else
                    ortakTurEkle(hedef, kod, tur, tk, oran, h->fKDVTevkifatOrani, yok, alacak);
            }
        }
    });
}

// A line of this book carries base and VAT together, so one line can fill both halves of a table
// row and no linked VAT account is needed.
void TKDVBeyannamesi::isletmeSatirlariniOku(const QString &firmaKodu)
{
    TIsletmeHesapPlani plan;
    plan.Hazirla(ihaTumAlanlar & ~ihaBakiyeler, firmaKodu, fYil);

    // The callback reads the columns by position, from TARIH at 0 to KREDILI at 8, so the order of
    // this SELECT must be kept.
    const QString sorgu = u"SELECT TARIH, FIS_TURU, HESAP_KODU, ACIKLAMA, TUTAR, KDV, EVRAK_NO, VERGI_TC_NO, KREDILI "
                          "FROM PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s;
    yilinSatirlari(fTasarim, u"PEL_ISL_FIS"_s, sorgu, firmaKodu, fYil, [&](TSorgu *q, const QDate &tarih, int ay) {
        const int fisTuru = DegeriTamsayiyaCevir(q->Value(1));
        const QString kod = q->Value(2).toString().trimmed();
        const Currency tutar = DegeriParayaCevir(q->Value(4));
        const Currency kdv = DegeriParayaCevir(q->Value(5));
        const Currency kredili = DegeriParayaCevir(q->Value(8));
        const bool yeni = tarih >= kKesimTarihi;
        const TIkili hedef{fAylik[ay].get(), fUcAylik[AyinCeyregi(ay)].get()};
        // A line whose account is not in the plan skips all the VAT tables; its credit-card amount
        // is still counted at the end.
        if (const TIsletmeHesapKodu *h = plan.HesapBul(kod)) {
            const int tur = Turu(h->fKDVTurKodu);
            const Currency oran = OranDegeri(h->fKDVOrani);
            const QString tk = QString::number(tur);
            const TIslHesapGrubu g = h->fHesapGrubu;
            if (fisTuru == 0) {
                if (g == ihgGider || g == ihgAlis || g == ihgSabitKiymetAlis) {
                    // Keeps the deduction code, the row by rate and the running total together, so
                    // a purchase of 500 with 100 of VAT adds 100 to all three.
                    auto indirilecek = [&](const QString &indKodu) {
                        hedef([&](TKDVAyi &a) {
                            a.IndirimEkle(indKodu, kdv);
                            a.IndKDVDOEkle(oran, yok, kdv);
                            a.IndKDVDOToplami += kdv;
                        });
                    };
                    // Purchases tied to an exemption, a refund or an export hand over their VAT to
                    // that table and skip indirilecek, so the amount is not deducted under a code
                    // as well.
                    if (tur == 0 || tur == 102)
                        indirilecek(fYil < 2019 ? u"102"_s : u"108"_s);
                    else if (tur >= 108 && tur <= 110)
                        indirilecek(tk);
                    else if (tur >= 201 && tur <= 250)
                        hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, yok, kdv); });
                    else if (tur >= 301 && tur <= 350)
                        hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, yok, kdv); });
                    else if (tur >= 401 && tur <= 450)
                        hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, yok, kdv); });
                    else if (tur == 701 || tur == 10001 || tur == 702)
                        hedef([&](TKDVAyi &a) { a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, oran, yok, yok, kdv); });
                } else if (g == ihgSatisIade || g == ihgMiktarliMalSatisIade)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(u"103"_s, kdv); });
                else if (g == ihgSabitKiymetSatis)
                    hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += kdv; });
            } else if (fisTuru == 1) {
                // Purchase returns are kept out of the sales kinds, as they have their own step
                // below. That step does not look at the exemption flag.
                if (g != ihgAlisIade && !h->fMuafiyet_KDV) {
                    auto tevkifat = [&](const QString &islem, const QString &kismi) {
                        tevkifatEkle(hedef, kod, oran, h->fKDVTevkifatOrani, tutar, kdv, islem, kismi);
                    };
                    QString kismi;
                    if (tur >= 201 && tur <= 250)
                        hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, tutar, yok); });
                    else if (tur >= 301 && tur <= 350)
                        hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, tutar, yok); });
                    else if (tur >= 401 && tur <= 450) {
                        // The list takes the date, document number and description straight from
                        // the line's own columns, with no parsing of the text.
                        if (KismiTevkifatTuru(tur, kismi)) {
                            tevkifat(tk, kismi);
                            const QString evrak = q->Value(6).toString(), tc = q->Value(7).toString(),
                                          aciklama = q->Value(3).toString();
                            hedef([&](TKDVAyi &a) {
                                a.KismiTevkifatListesineEkle(kismi, tarih, evrak, tc, aciklama, tutar, TamOran(oran),
                                                             h->fKDVTevkifatOrani);
                            });
                        } else
                            hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, tutar, yok); });
                    } else if (tur == 10000)
                        hedef([&](TKDVAyi &a) { a.OzelMatrahTutari += tutar; });
                    else
                        ortakTurEkle(hedef, kod, tur, tk, oran, h->fKDVTevkifatOrani, tutar, kdv);
                }
                // From the cut-off day a return gives both base and VAT to operation 504; before
                // it, just the VAT is added and the base is not recorded.
                if (g == ihgAlisIade) {
                    if (yeni)
                        hedef([&](TKDVAyi &a) { a.DigerIslemEkle(u"504"_s, tutar, kdv); });
                    else
                        hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += kdv; });
                }
            }
        }
        // Stands outside the account lookup, so card collections count even for an unknown account
        // code. Zero and negative amounts add nothing.
        if (fisTuru == 1 && kredili > Currency())
            hedef([&](TKDVAyi &a) { a.KrediKartiTutari += kredili; });
    });
}

} // namespace kdvbeyan
