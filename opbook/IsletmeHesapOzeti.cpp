/*
 * Computes the summary of the whole operating book and the goods analysis of one account. Both
 * entry points clear their result, let kapsamHazirla settle firm, year and dates, and read
 * accounts from a TIsletmeHesapPlani. The summary adds up the balances the chart already holds,
 * while the analysis reads the posted lines itself and sorts them by account group. Both derive
 * the cost of goods sold from the margin through marjlaMaliyet, keep it on a finer scale than
 * Currency, and round it with maliyetTutari at the end.
 */
#include "opbook/IsletmeHesapOzeti.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/IsletmeHesapPlani.h"

#include <limits>

namespace {

bool sifirTarih(const QDate &t)
{
    return !t.isValid() || TarihBosMu(t);
}

using i128 = __int128;

// Divides with halves rounded away from zero, alike for both signs: 7 / 2 gives 4 and -7 / 2 gives
// -4. The sign is moved to pay first, because the remainder test needs a positive payda. The
// caller must rule out a zero payda.
i128 bolYuvarla(i128 pay, i128 payda)
{
    if (payda < 0) {
        pay = -pay;
        payda = -payda;
    }
    const i128 bolum = pay / payda, kalan = pay % payda;
    if (2 * (kalan < 0 ? -kalan : kalan) >= payda)
        return bolum + (pay < 0 ? -1 : 1);
    return bolum;
}

// The cost of the goods sold for a sale at the account's margin, satis * 100 / (100 + margin), on the fixed point
// in 10^-8 lira (the margin taken to four decimals, as a rate is), so that a sum over accounts is rounded once.
i128 marjlaMaliyet(Currency satis, const TIsletmeHesapKodu &h)
{
    // A margin of -100 percent makes the divisor zero; it is reported as an overflow before the
    // division.
    const i128 payda = i128(100) * Currency::Olcek + Currency::Ondalikli(h.fOrtalamaKarHaddiOrani).Ham();
    if (payda == 0)
        Currency::TasmaHatasi();
    // Example: a sale of 120 at margin 20 has Ham 1,200,000 and payda 1,200,000, giving 10^10,
    // which is 100 lira in units of 10^-8. The product needs 128 bits, as from about 92,234 lira
    // on it would no longer fit in 64.
    return bolYuvarla(i128(satis.Ham()) * 100 * Currency::Olcek * Currency::Olcek, payda);
}

// A cost in 10^-8 lira as an amount, rounded by the year's money rule.
Currency maliyetTutari(i128 maliyet, int yil)
{
    // birim is the smallest unit kept, in 10^-8 lira: 10^6 for a hundredth, 10^8 for a whole lira
    // in years without decimals. A cost of 12.345678 is 1,234,567,800; divided by 10^6 it rounds
    // to 1235, and times 100 gives Ham 123,500, which is 12.35. Without decimals the same cost
    // becomes 12.
    const i128 birim = i128(Currency::Olcek) * (ParaOndalikBasamagi(yil) > 0 ? Currency::Olcek / 100 : Currency::Olcek);
    const i128 sonuc = bolYuvarla(maliyet, birim) * (birim / Currency::Olcek);
    // The conversion to 64 bits below would silently lose the upper bits, so the range is tested
    // while the value is still 128 bits wide.
    if (sonuc > std::numeric_limits<qint64>::max() || sonuc < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(sonuc));
}

// The firm and year the callers mean, the zero dates set to the year's bounds; false with a message.
bool kapsamHazirla(QString &firma, qint32 &yil, QDate &bas, QDate &bit, QString *hata)
{
    firma = firma.trimmed();
    if (firma.isEmpty())
        firma = Firma.GercekKod.trimmed();
    // Only -1 stands for the working year. Any other year below 1900, 0 included, is refused below
    // with the same message as a missing firm.
    if (yil == -1)
        yil = qint32(Firma.Yil);
    const auto hataVer = [hata](const QString &m) {
        if (hata)
            *hata = m;
        return false;
    };
    if (firma.isEmpty() || yil < 1900)
        return hataVer(QStringLiteral("Henüz firma seçilmemiş."));
    if (sifirTarih(bas))
        bas = QDate(yil, 1, 1);
    if (sifirTarih(bit))
        bit = QDate(yil, 12, 31);
    // Compared after the zero dates are filled in, so a single given date can also fail: for 2024,
    // a start of 1 February 2025 with no end date meets 31 December 2024 and is refused.
    if (bas > bit)
        return hataVer(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    return true;
}

} // namespace

// Used by the summary to decide whose opening and counted stock is added up. Fixed asset groups
// are not among them.
bool IslMalHesabiMi(TIslHesapGrubu g)
{
    return g == ihgMALGRUBU || g == ihgMIKTARLIMALGRUBU || g == ihgAlis || g == ihgSatisIade || g == ihgSatis ||
           g == ihgAlisIade || g == ihgMiktarliMalSatisIade || g == ihgMiktarliMalAlisIade;
}

// ---- The book summary ----

TIsletmeHesapOzeti IsletmeHesapOzetiHesapla(const TIsletmeHesapPlani &plan, THesapOzetiTipi tip, const QDate &bit)
{
    TIsletmeHesapOzeti o;
    Currency sayilanStok;
    // Summed unrounded in 10^-8 lira over the accounts, so that rounding differences of single
    // accounts do not pile up.
    i128 maliyet = 0;
    for (int i = 0; i < plan.Count(); ++i) {
        const TIsletmeHesapKodu &h = *plan.GetItem(i);
        // Stock values are taken before group accounts are skipped, since a group account may
        // carry them too. The turnover below comes from the other accounts alone.
        if (IslMalHesabiMi(h.fHesapGrubu)) {
            o.fDonemBasi += h.fDonemBasiMevcudu;
            sayilanStok += h.fDonemSonuMevcudu;
        }
        if (h.GrupHesabi())
            continue;
        switch (h.fHesapGrubu) {
        case ihgGider:
            // Kind 1 is depreciation and has its own total. Kind 2 is added to the not accepted
            // expenses under either summary type, but to fGiderler only in the commercial one. Any
            // other kind is an ordinary expense.
            if (h.fGiderTuru == 1)
                o.fAmortismanGiderleri += h.fTutar;
            else if (h.fGiderTuru == 2) {
                o.fKanunenKabulEdilmeyenGiderler += h.fTutar;
                if (tip == hotTicari)
                    o.fGiderler += h.fTutar;
            } else
                o.fGiderler += h.fTutar;
            break;
        case ihgGelir:
            o.fGelirler += h.fTutar;
            o.fGVTevkifat += h.fStopaj;
            break;
        case ihgAlis:
            o.fMalAlis += h.fTutar;
            o.fKredili += h.fKredili;
            break;
        case ihgAlisIade:
        case ihgMiktarliMalAlisIade:
            o.fMalAlisIade += h.fTutar;
            break;
        case ihgSatis:
            o.fMalSatis += h.fTutar;
            o.fGVTevkifat += h.fStopaj;
            maliyet += marjlaMaliyet(h.fTutar, h);
            break;
        case ihgSatisIade:
        case ihgMiktarliMalSatisIade:
            o.fMalSatisIade += h.fTutar;
            // A return from a customer brings goods back into stock, so its cost at the account's
            // margin is taken off again.
            maliyet -= marjlaMaliyet(h.fTutar, h);
            break;
        // A fixed asset sale adds only its withheld tax to the summary. Fixed asset purchases fall
        // to the default branch and add nothing.
        case ihgSabitKiymetSatis:
            o.fGVTevkifat += h.fStopaj;
            break;
        default:
            break;
        }
    }
    o.fNetAlis = o.fMalAlis - o.fMalAlisIade;
    o.fNetSatis = o.fMalSatis - o.fMalSatisIade;
    // the count holds only at the year's end; before it the margins estimate what is left
    const bool yilSonu = bit.isValid() && bit.month() == 12 && bit.day() == 31;
    // A count must be above zero to be used, so a recorded total of 0 falls back to the estimate.
    // Example: opening stock 1000, net purchases 500 and sales of 600 at margin 20 cost 500, which
    // leaves 1000.
    o.fDonemSonuStok = yilSonu && sayilanStok > Currency()
                           ? sayilanStok
                           : o.fDonemBasi + o.fNetAlis - maliyetTutari(maliyet, plan.fYil);
    // With those numbers and no other income or expenses, the expense side is 1000 + 500 = 1500
    // and the income side 600 + 1000 = 1600, a profit of 100.
    o.fGiderAraToplam = o.fDonemBasi + o.fNetAlis + o.fGiderler + o.fAmortismanGiderleri;
    o.fGelirAraToplam = o.fNetSatis + o.fGelirler + o.fDonemSonuStok;
    o.fKarZarar = o.fGelirAraToplam - o.fGiderAraToplam;
    // At most one of fKar and fZarar is nonzero, and each is added to the smaller side. Both
    // totals therefore come out equal, 1600 in the example above. An even result leaves both at
    // zero.
    if (o.fKarZarar > Currency())
        o.fKar = o.fKarZarar;
    else
        o.fZarar = -o.fKarZarar;
    o.fGiderToplam = o.fGiderAraToplam + o.fKar;
    o.fGelirToplam = o.fGelirAraToplam + o.fZarar;
    return o;
}

// The captions follow the order of TIsletmeOzetAlani, so a new value there needs its caption at
// the same position here. An index outside the list gives an empty string.
QString IsletmeOzetAlanAdi(int alan)
{
    static const QStringList adlar = {QStringLiteral("Dönem Başı Emtia Mevcudu"),
                                      QStringLiteral("Dönem İçinde Satın Alınan Emtia"),
                                      QStringLiteral("Alıştan İadeler"),
                                      QStringLiteral("Dönem Başı Emtia + Net Alışlar"),
                                      QStringLiteral("Giderler"),
                                      QStringLiteral("Amortisman Giderleri"),
                                      QStringLiteral("Gider Ara Toplamı"),
                                      QStringLiteral("KAR"),
                                      QStringLiteral("Gider Toplamı"),
                                      QStringLiteral("Diğer Gelirler"),
                                      QStringLiteral("Dönem İçinde Satılan Emtia"),
                                      QStringLiteral("Satıştan İadeler"),
                                      QStringLiteral("Net Satışlar + Diğer Gelirler"),
                                      QStringLiteral("Dönem Sonu Emtia Mevcudu"),
                                      QStringLiteral("Gelir Ara Toplamı"),
                                      QStringLiteral("ZARAR"),
                                      QStringLiteral("Gelir Toplamı"),
                                      QStringLiteral("Satılan Malın Maliyeti"),
                                      QStringLiteral("Diğer Gelirler + Emtia Satışları"),
                                      QStringLiteral("Giderler + Emtia Alışları"),
                                      QStringLiteral("Kredili Alışlar"),
                                      QStringLiteral("Net Alışlar"),
                                      QStringLiteral("Net Satışlar"),
                                      QStringLiteral("Gelir Vergisi Tevkifatı")};
    return adlar.value(alan);
}

bool IsletmeHesapOzetiHazirla(const QString &FirmaKodu, qint32 Yil, THesapOzetiTipi Tip, TIsletmeOzetTutarlari &Ozet,
                              const QDate &BitisTarihi, const QDate &BaslangicTarihi, QString *Hata)
{
    // Cleared before anything can fail, so a false return does not leave the figures of an earlier
    // call in the caller's array.
    Ozet.fill(Currency());
    QString firma = FirmaKodu;
    QDate bas = BaslangicTarihi, bit = BitisTarihi;
    if (!kapsamHazirla(firma, Yil, bas, bit, Hata))
        return false;
    TIsletmeHesapPlani plan;
    // The period and the summary type have to be set before Hazirla, which works out the balances
    // for them.
    plan.fBaslangicTarihi = bas;
    plan.fBitisTarihi = bit;
    plan.fHesapOzetiTipi = int(Tip);
    try {
        plan.Hazirla(ihaTumAlanlar, firma, Yil);
    } catch (const std::exception &e) {
        if (Hata)
            *Hata = QStringLiteral("İşletme hesap planı okunamadı.\n%1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    const TIsletmeHesapOzeti o = IsletmeHesapOzetiHesapla(plan, Tip, bit);
    Ozet[ioDonemBasi] = o.fDonemBasi;
    Ozet[ioMalAlis] = o.fMalAlis;
    Ozet[ioMalAlisIade] = o.fMalAlisIade;
    Ozet[ioDonemBasiArtiNetAlis] = o.fDonemBasi + o.fNetAlis;
    Ozet[ioGiderler] = o.fGiderler;
    Ozet[ioAmortisman] = o.fAmortismanGiderleri;
    Ozet[ioGiderAraToplam] = o.fGiderAraToplam;
    Ozet[ioKar] = o.fKar;
    Ozet[ioGiderToplam] = o.fGiderToplam;
    Ozet[ioGelirler] = o.fGelirler;
    Ozet[ioMalSatis] = o.fMalSatis;
    Ozet[ioMalSatisIade] = o.fMalSatisIade;
    Ozet[ioNetSatisArtiGelirler] = o.fNetSatis + o.fGelirler;
    Ozet[ioDonemSonuStok] = o.fDonemSonuStok;
    Ozet[ioGelirAraToplam] = o.fGelirAraToplam;
    Ozet[ioZarar] = o.fZarar;
    Ozet[ioGelirToplam] = o.fGelirToplam;
    // Derived backwards from the closing stock, so it follows a count when one is used: opening
    // 1000 plus net purchases 500 less a counted 900 gives 600, whatever the margins say. With an
    // estimated stock it equals the rounded margin cost.
    Ozet[ioSatilanMalMaliyeti] = o.fDonemBasi + o.fNetAlis - o.fDonemSonuStok;
    // This value and the next use sales and purchases before returns, unlike the net figures
    // above.
    Ozet[ioGelirArtiMalSatis] = o.fGelirler + o.fMalSatis;
    Ozet[ioGiderArtiMalAlis] = o.fGiderler + o.fMalAlis;
    Ozet[ioKredili] = o.fKredili;
    Ozet[ioNetAlis] = o.fNetAlis;
    Ozet[ioNetSatis] = o.fNetSatis;
    Ozet[ioGVTevkifat] = o.fGVTevkifat;
    return true;
}

// ---- The goods analysis ----

QString MalAnalizAlanAdi(int alan)
{
    static const QStringList adlar = {QStringLiteral("Dönem Başı Mevcudu"),
                                      QStringLiteral("Dönem Başı Miktarı"),
                                      QStringLiteral("Alış Tutarı"),
                                      QStringLiteral("Alış Miktarı"),
                                      QStringLiteral("Alış KDV"),
                                      QStringLiteral("Alıştan İade Tutarı"),
                                      QStringLiteral("Alıştan İade Miktarı"),
                                      QStringLiteral("Alıştan İade KDV"),
                                      QStringLiteral("Satış Tutarı"),
                                      QStringLiteral("Satış Miktarı"),
                                      QStringLiteral("Satış KDV"),
                                      QStringLiteral("Satıştan İade Tutarı"),
                                      QStringLiteral("Satıştan İade Miktarı"),
                                      QStringLiteral("Satıştan İade KDV"),
                                      QStringLiteral("Net Alış Miktarı"),
                                      QStringLiteral("Net Satış Miktarı"),
                                      QStringLiteral("Net Alış Tutarı"),
                                      QStringLiteral("Net Satış Tutarı"),
                                      QStringLiteral("Satılan Malın Maliyeti"),
                                      QStringLiteral("Brüt Kâr"),
                                      QStringLiteral("Brüt Zarar"),
                                      QStringLiteral("Dönem Sonu Miktarı"),
                                      QStringLiteral("Dönem Sonu Mevcudu")};
    return adlar.value(alan);
}

bool IsletmeHesapAnaliziHazirla(const QString &FirmaKodu, qint32 Yil, const QString &HesapKodu, QDate Baslangic,
                                QDate Bitis, const TIsletmeHesapPlani *Plan, TMalHesabiAnalizi &Analiz, QString *Hata)
{
    Analiz.fill(Currency());
    QString firma = FirmaKodu;
    if (!kapsamHazirla(firma, Yil, Baslangic, Bitis, Hata))
        return false;
    const QString kod = HesapKodu.trimmed();
    const QStringList aileler = HesapKoduAileleri(kod);
    // Two codes are at work from here on. For "153 01" the account 153 supplies the margin and the
    // stocks, while the full code narrows the lines that are read.
    const QString ilk = aileler.isEmpty() ? kod : aileler.first();
    if (ilk.isEmpty()) {
        if (Hata)
            *Hata = QStringLiteral("Hesap kodu boş olamaz.");
        return false;
    }
    TIsletmeHesapPlani yerel;
    try {
        // The own chart is limited to the one account and lives in this function, so Plan may
        // point to it until the return. A passed chart is not prepared again, and its period is
        // not compared with the dates.
        if (!Plan) {
            yerel.fBaslangicTarihi = Baslangic;
            yerel.fBitisTarihi = Bitis;
            yerel.fBaslangicHesabi = ilk;
            yerel.fBitisHesabi = ilk;
            yerel.Hazirla(ihaTumAlanlar, firma, Yil);
            Plan = &yerel;
        }
        const TIsletmeHesapKodu *h = Plan->HesapBul(ilk);
        if (!h)
            return true;
        Analiz[maDonemBasiMevcudu] += h->fDonemBasiMevcudu;
        Analiz[maDonemBasiMiktari] += h->fDonemBasiMiktari;
        // The recorded count is set aside; it replaces the computed closing stock only at the end,
        // and only for a full year's end.
        const Currency sayilanMevcut = h->fDonemSonuMevcudu, sayilanMiktar = h->fDonemSonuMiktari;

        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        // STARTING WITH compares characters, not account parts, so a query for 153 also returns
        // 1530. The family test in the loop drops such lines.
        r.Ekle(QStringLiteral("SELECT HESAP_KODU, TUTAR, KDV, MIKTAR FROM PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA_KODU "
                              "AND YIL=:YIL AND TARIH>=:TRH1 AND TARIH<=:TRH2 AND HESAP_KODU STARTING WITH :KOD"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firma);
        r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        r.ParamByName(QStringLiteral("TRH1")).SetValue(Baslangic);
        r.ParamByName(QStringLiteral("TRH2")).SetValue(Bitis);
        r.ParamByName(QStringLiteral("KOD")).SetValue(kod);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString satirKodu = q->Value(0).toString().trimmed();
            // "153 01", "153.01" and "153-01" belong to 153, "1530" does not
            if (!HesapAilesinde(satirKodu, ilk))
                continue;
            const TIsletmeHesapKodu *sh = Plan->HesapBul(satirKodu);
            // A line whose account is not in the chart gets group 0, the expense group, and so
            // reaches the default branch and is not counted.
            const TIslHesapGrubu g = sh ? sh->fHesapGrubu : TIslHesapGrubu(0);
            const Currency tutar = DegeriParayaCevir(q->Value(1)), kdv = DegeriParayaCevir(q->Value(2)),
                           miktar = DegeriParayaCevir(q->Value(3));
            // Adds the current line to the three given fields, in the order amount, VAT, quantity.
            const auto ekle = [&](int t, int k, int m) {
                Analiz[size_t(t)] += tutar;
                Analiz[size_t(k)] += kdv;
                Analiz[size_t(m)] += miktar;
            };
            switch (g) {
            case ihgAlis:
                ekle(maAlisTutari, maAlisKDV, maAlisMiktari);
                break;
            case ihgAlisIade:
            case ihgMiktarliMalAlisIade:
                ekle(maAlisIadeTutari, maAlisIadeKDV, maAlisIadeMiktari);
                break;
            case ihgSatis:
                ekle(maSatisTutari, maSatisKDV, maSatisMiktari);
                break;
            case ihgSatisIade:
            case ihgMiktarliMalSatisIade:
                ekle(maSatisIadeTutari, maSatisIadeKDV, maSatisIadeMiktari);
                break;
            default:
                break;
            }
        }
        r.Close();
        Analiz[maNetAlisMiktari] = Analiz[maAlisMiktari] - Analiz[maAlisIadeMiktari];
        Analiz[maNetSatisMiktari] = Analiz[maSatisMiktari] - Analiz[maSatisIadeMiktari];
        Analiz[maNetAlisTutari] = Analiz[maAlisTutari] - Analiz[maAlisIadeTutari];
        Analiz[maNetSatisTutari] = Analiz[maSatisTutari] - Analiz[maSatisIadeTutari];
        // every sale and return of these lines carries the margin of the analysed account
        Analiz[maSatilanMalMaliyeti] = maliyetTutari(marjlaMaliyet(Analiz[maNetSatisTutari], *h), Yil);
        // Only one of the two fields is filled, the other keeps its zero. When returns exceed
        // sales the signs still work out: net sales of -120 cost -100, a gross loss of 20.
        if (Analiz[maSatilanMalMaliyeti] >= Analiz[maNetSatisTutari])
            Analiz[maBrutZarar] = Analiz[maSatilanMalMaliyeti] - Analiz[maNetSatisTutari];
        else
            Analiz[maBrutKar] = Analiz[maNetSatisTutari] - Analiz[maSatilanMalMaliyeti];
        Analiz[maDonemSonuMiktari] = Analiz[maDonemBasiMiktari] + Analiz[maNetAlisMiktari] - Analiz[maNetSatisMiktari];
        Analiz[maDonemSonuMevcudu] =
            Analiz[maDonemBasiMevcudu] + Analiz[maNetAlisTutari] - Analiz[maSatilanMalMaliyeti];
        // Either figure being positive brings in both, so a count with a quantity of 5 and no
        // amount sets the closing value to 0. Cost and gross profit keep their margin based
        // values.
        if (Bitis == QDate(Yil, 12, 31) && (sayilanMiktar > Currency() || sayilanMevcut > Currency())) {
            Analiz[maDonemSonuMiktari] = sayilanMiktar;
            Analiz[maDonemSonuMevcudu] = sayilanMevcut;
        }
    } catch (const std::exception &e) {
        // A fault can strike halfway through the lines, so the partial sums are cleared again.
        Analiz.fill(Currency());
        if (Hata)
            *Hata = QStringLiteral("Hesap analizi hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
