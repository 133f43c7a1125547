/*
 * Collects the VAT amounts of book lines into the tables of one period and turns them into the
 * figures of the return. The adders find or append a row by rate or code and sum into it, so one
 * row gathers many book lines. The finishing steps then build on each other: TutarlariBitir
 * replaces booked VAT with computed VAT and feeds the differences and refund rows on,
 * TabloToplamlari and MatrahToplamlari sum the tables, IndirimleriTopla sums the deductions, and
 * Sonuclar weighs the two against each other. Several totals are added to and not reset, so a
 * period object is finished once. The two readers at the end load the firm's settings and document
 * series from the database.
 */
#include "vat/KDVBeyanOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/KDVIslemTurleri.h"
#include "vat/KDVOranlari.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kdvortak {

namespace {

// Sonuclar passes its differences through here, so a shortfall shows as 0 in one field while the
// opposite field carries the amount.
Currency enAz0(Currency c)
{
    return c > Currency() ? c : Currency();
}

} // namespace

// The index must lie in 0..12, as it goes straight into the pointer table; Diger and
// ToplamBelgeAdedi have no index.
int &TKDVBelgeAdetleriTipi::Tur(int i)
{
    // The table holds addresses of this object's own fields, so it is built anew on each call; a
    // static one would keep pointing at the first object. Its order must match that of the counts
    // given to Doldur.
    int *const s[] = {&Fatura,
                      &EFatura,
                      &EArsiv,
                      &EBilet,
                      &PerakendeSatisFisi,
                      &SerbestMeslekMakbuzu,
                      &IrsaliyeliFatura,
                      &OzelFatura,
                      &DipKocanliYolcuTasimaBileti,
                      &KiymetliMadenSatimBelgesi,
                      &DovizveKiymetliMadenSatimBelgesi,
                      &NoterMakbuzu,
                      &DonerSermayeAlindiBelgesi};
    return *s[i];
}

// Earlier counts are overwritten and the total restarts from 0, so a second call does not double
// it. Diger is neither changed nor counted in.
void TKDVBelgeAdetleriTipi::Doldur(const TKDVBelgeSayilari &Adetler)
{
    ToplamBelgeAdedi = 0;
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i) {
        Tur(i) = Adetler[i];
        ToplamBelgeAdedi += Adetler[i];
    }
}

// A user count of 0 means none was entered: with Kullanici 0 and Otomatik 7 the kind is declared
// as 7, with Kullanici 5 as 5. The choice is made kind by kind, and the total sums the chosen
// counts, so it can match neither source's own total.
void TKDVBelgeAdetleri::BeyanEdilecekleriSec()
{
    BeyanEdilecek.ToplamBelgeAdedi = 0;
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i) {
        BeyanEdilecek.Tur(i) = Kullanici.Tur(i) != 0 ? Kullanici.Tur(i) : Otomatik.Tur(i);
        BeyanEdilecek.ToplamBelgeAdedi += BeyanEdilecek.Tur(i);
    }
}

Currency OranDegeri(double oran)
{
    return Currency::Ondalikli(oran);
}

// With a step of 10, 125 gives 12 whole steps and a remainder of exactly half a step, so it
// becomes 130, and -125 becomes -130. With a step of 5, 129 is cut to 125.
Currency KDVYuvarla(Currency Tutar, qint64 Adim, qint32 Yil)
{
    Currency t = Tutar;
    if (Adim > 1) {
        const qint64 adim = Adim * Currency::Olcek;
        const qint64 h = t.Ham();
        qint64 kat = h / adim; // toward zero
        // The first digit of the step picks the mode: 1, 10 or 100 round to the nearest step,
        // while 5 or 50 keep the quotient already cut toward zero.
        if (QString::number(Adim).startsWith(u'1')) {
            const qint64 kalan = h % adim;
            if (2 * (kalan < 0 ? -kalan : kalan) >= adim)
                kat += h < 0 ? -1 : 1;
        }
        t = Currency::HamDegerden(kat * adim);
    }
    // The money rule runs for a step of 1 as well, where it is the sole rounding.
    return ParaYuvarla(t, Yil);
}

Currency Carp(Currency a, Currency b)
{
    // Both raw values carry the scale of four decimals, so their product carries it twice and is
    // divided by it once. The product of two 64-bit numbers needs 128 bits.
    const __int128 p = __int128(a.Ham()) * b.Ham();
    // Integer division cuts toward zero, so half a unit is added with the sign of the product
    // first. For 0.0001 x 0.5 the raw product 5000 becomes 10000 and gives 0.0001.
    const __int128 y =
        p >= 0 ? (p + Currency::Olcek / 2) / Currency::Olcek : (p - Currency::Olcek / 2) / Currency::Olcek;
    // The range is checked while the value is still 128 bits wide; after the narrowing an overflow
    // could no longer be seen.
    if (y > std::numeric_limits<qint64>::max() || y < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(y));
}

// Multiplying before dividing keeps the digits that a rounded quotient pay / payda would lose: 10
// x 2 / 3 is raw 200000 / 3 = 66666 with remainder 2, which rounds up to 6.6667.
Currency Oranla(Currency a, qint64 pay, qint64 payda)
{
    const __int128 p = __int128(a.Ham()) * pay;
    __int128 y = p / payda;
    const __int128 k = p % payda;
    // The remainder has the sign of the dividend, so absolute values are compared; the direction
    // of the correction comes from the signs of product and divisor, because the quotient may
    // already be 0.
    if (k != 0 && 2 * (k < 0 ? -k : k) >= (payda < 0 ? -payda : payda))
        y += ((p < 0) != (payda < 0)) ? -1 : 1;
    if (y > std::numeric_limits<qint64>::max() || y < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(y));
}

Currency Yuzde(Currency oran, Currency taban)
{
    return Oranla(Carp(oran, taban), 1, 100);
}

// Empty parts are dropped and parts after the second ignored, so " 9 / 10 " gives 9 and 10. With
// fewer than two parts pay and payda stay as the caller set them; with a divisor of 0 they are
// already written when false comes back.
bool TevkifatKesri(const QString &metin, qint64 &pay, qint64 &payda)
{
    QStringList parcalar;
    for (const QString &s : metin.split(QRegularExpression(u"[/\\\\]"_s), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            parcalar << s.trimmed();
    if (parcalar.size() < 2)
        return false;
    pay = MetniTamsayiyaCevir(parcalar.at(0));
    payda = MetniTamsayiyaCevir(parcalar.at(1));
    return payda != 0;
}

int Turu(const QString &kdvTurKodu)
{
    return MetniTamsayiyaCevir(kdvTurKodu.trimmed());
}

// A rate of 18.5 becomes 19, so a caller that needs to match whole rates exactly must test for a
// fraction first, as TabloToplamlari does.
int TamOran(Currency oran)
{
    const qint64 h = oran.Ham();
    return int((h >= 0 ? h + Currency::Olcek / 2 : h - Currency::Olcek / 2) / Currency::Olcek);
}

bool KismiTevkifatTuru(int tur, QString &tevkifatKodu)
{
    QString madde, metin, uzun;
    bool alici = false;
    // Cleared before the lookup so that a code from the caller's previous use does not stay behind
    // for an unknown kind.
    tevkifatKodu.clear();
    return KDVIslemTuruBul(QString::number(tur), madde, metin, uzun, alici, tevkifatKodu) && alici;
}

// The limits by example: -1 gives Yok, -0.5 gives Satir, and 0 gives Ekle. An explicit 0 is
// therefore a given amount, which YururluktekiOranlariAc uses to open empty rows.
TKatki Katki(const TTutar &t)
{
    if (!t || *t <= Currency::Tamsayi(-1))
        return TKatki::Yok;
    return *t < Currency() ? TKatki::Satir : TKatki::Ekle;
}

// The adders ask this before touching a table, so a line without amounts leaves no empty row; one
// given amount is enough to let the call through.
bool Hicbiri(std::initializer_list<TTutar> l)
{
    return std::all_of(l.begin(), l.end(), [](const TTutar &t) { return Katki(t) == TKatki::Yok; });
}

// A column of -1 switches off that comparison, leaving the rate alone as the key. Rates are
// compared exactly, so 18 and 18.5 are separate rows.
int OranSatiri(TMatris &m, Currency oran, int kodSutunu, const QString &kod, int kod2Sutunu, const QString &kod2)
{
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCurrCells(0, r) == oran && (kodSutunu < 0 || m.GetCells(kodSutunu, r).toString() == kod) &&
            (kod2Sutunu < 0 || m.GetCells(kod2Sutunu, r).toString() == kod2))
            return r;
    return -1;
}

int KodSatiri(const TMatris &m, const QString &kod, int sutun)
{
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCells(sutun, r).toString() == kod)
            return r;
    return -1;
}

// Rows are appended at the end, so the order of first use decides a row's position.
// TabloToplamlari relies on positions when it fills in the stored figures.
int YeniSatir(TMatris &m)
{
    m.SetSatir(m.Satir() + 1);
    return m.Satir() - 1;
}

void Ekle(TMatris &m, int sutun, int satir, const TTutar &t)
{
    if (Katki(t) == TKatki::Ekle)
        m.SetCurrCells(sutun, satir, m.GetCurrCells(sutun, satir) + *t);
}

// ---- TKDVDonemTablolari ----

void TKDVDonemTablolari::kodluEkle(TMatris &m, const QString &kod, const TTutar &a, const TTutar &b)
{
    // Tested before the search, because the row would otherwise be created for a line that adds
    // nothing.
    if (Hicbiri({a, b}))
        return;
    int r = KodSatiri(m, kod);
    if (r < 0) {
        r = YeniSatir(m);
        m.SetCells(0, r, kod);
    }
    Ekle(m, 1, r, a);
    Ekle(m, 2, r, b);
}

void TKDVDonemTablolari::NormalKDVEkle(Currency Oran, TTutar Net, TTutar KDV)
{
    if (Hicbiri({Net, KDV}))
        return;
    // The rate alone is the key here; column 3 is left to TutarlariBitir.
    TMatris &m = TevkifatUygulanmayanIslemler;
    int r = OranSatiri(m, Oran);
    if (r < 0)
        r = YeniSatir(m);
    m.SetCurrCells(0, r, Oran);
    Ekle(m, 1, r, Net);
    Ekle(m, 2, r, KDV);
}

void TKDVDonemTablolari::IndKDVDOEkle(Currency Oran, TTutar Net, TTutar KDV)
{
    // Rates of 0 or less are kept out because TutarlariBitir later derives the base by dividing by
    // the rate. It also replaces the base summed here.
    if (Oran <= Currency() || Hicbiri({Net, KDV}))
        return;
    int r = OranSatiri(IndKDVDO, Oran);
    if (r < 0)
        r = YeniSatir(IndKDVDO);
    IndKDVDO.SetCurrCells(0, r, Oran);
    Ekle(IndKDVDO, 1, r, Net);
    Ekle(IndKDVDO, 2, r, KDV);
}

void TKDVDonemTablolari::IhracEkle(const QString &Kod, Currency Oran, TTutar Net, TTutar KDV, TTutar Yuklenen)
{
    if (Hicbiri({Net, KDV, Yuklenen}))
        return;
    TMatris &m = IhracKaydiylaTeslimler;
    // The code is part of the key, so one rate can have a row for each code; IhracBilgisi brings
    // them together again.
    int r = OranSatiri(m, Oran, 5, Kod);
    if (r < 0)
        r = YeniSatir(m);
    m.SetCurrCells(0, r, Oran);
    m.SetCells(5, r, Kod);
    Ekle(m, 1, r, Net);
    Ekle(m, 2, r, KDV);
    Ekle(m, 3, r, Yuklenen);
}

void TKDVDonemTablolari::IndirimEkle(const QString &Kod, TTutar KDV)
{
    // Code "101" gets its row even with no amount, so the carried-over VAT line is present with 0.
    if (Kod != u"101"_s && Katki(KDV) == TKatki::Yok)
        return;
    int r = KodSatiri(Indirimler, Kod);
    if (r < 0) {
        r = YeniSatir(Indirimler);
        Indirimler.SetCells(0, r, Kod);
    }
    // Ekle is not used because it would drop negative amounts, while a deduction may be reduced
    // here; a missing amount counts as 0.
    Indirimler.SetCurrCells(1, r, Indirimler.GetCurrCells(1, r) + KDV.value_or(Currency()));
}

void TKDVDonemTablolari::KismiIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(KismiIstisnaIslemleri, Kod, Net, Yuklenen);
}

void TKDVDonemTablolari::TamIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(TamIstisnaIslemleri, Kod, Net, Yuklenen);
}

void TKDVDonemTablolari::DigerIadeEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(DigerIadeHakkiDoguranIslemler, Kod, Net, Yuklenen);
}

void TKDVDonemTablolari::DigerIslemEkle(const QString &Kod, TTutar Net, TTutar KDV)
{
    kodluEkle(DigerIslemler, Kod, Net, KDV);
}

void TKDVDonemTablolari::tevkifatKDVEkle(bool kismiKodlaAyir, Currency Oran, const QString &TevOrani, TTutar Net,
                                         TTutar KDV, const QString &Kod, const QString &KismiTevkifatKodu)
{
    if (Hicbiri({Net, KDV}))
        return;
    TMatris &m = KismiTevkifatUygulananIslemler;
    // With kismiKodlaAyir two withholding codes at the same rate and ratio keep separate rows;
    // without it they share one.
    int r = kismiKodlaAyir ? OranSatiri(m, Oran, 3, TevOrani, 6, KismiTevkifatKodu) : OranSatiri(m, Oran, 3, TevOrani);
    if (r < 0)
        r = YeniSatir(m);
    m.SetCurrCells(0, r, Oran);
    m.SetCells(3, r, TevOrani);
    // Column 5 is not part of the key, so a shared row ends up with the last call's code, and
    // TutarlariBitir books the whole row's refund under that code.
    m.SetCells(5, r, Kod);
    m.SetCells(6, r, KismiTevkifatKodu);
    Ekle(m, 1, r, Net);
    Ekle(m, 2, r, KDV);
}

void TKDVDonemTablolari::kismiTevkifatListesineEkle(bool tekil, const QString &IslemKodu, const QDate &Tarih,
                                                    const QString &EvrakNo, const QString &TCVNo,
                                                    const QString &Aciklama, Currency Matrah, int KDVOrani,
                                                    const QString &TevOraniStr)
{
    // A date at or before SifirTarih() counts as missing and leaves both the key part and the date
    // cell empty.
    const bool tarihVar = Tarih.isValid() && Tarih > SifirTarih();
    // Base, rate and ratio are not in the key, so with tekil a repeated document with another base
    // replaces the earlier figures instead of adding to them.
    const QString anahtar = IslemKodu.trimmed() + (tarihVar ? TarihiKisaMetneCevir(Tarih) : QString()) +
                            EvrakNo.trimmed() + TCVNo.trimmed() + Aciklama.trimmed();
    TMatris &m = KismiTevkifatListesi;
    int r = tekil ? KodSatiri(m, anahtar, 11) : -1;
    if (r < 0)
        r = YeniSatir(m);
    const TBelgeNoSeriSira no = BelgeNoSeriSiraAyir(EvrakNo);
    m.SetCells(0, r, TCVNo);
    m.SetCells(1, r, Aciklama);
    m.SetCells(2, r, tarihVar ? TarihiISOMetneCevir(Tarih) : QString());
    m.SetCells(3, r, no.Seri);
    m.SetCells(4, r, no.Sira);
    m.SetCells(5, r, IslemKodu);
    m.SetCurrCells(6, r, Matrah);
    m.SetCells(7, r, KDVOrani);
    // The VAT is rounded first and the withheld part is taken from the rounded VAT: a base of 1000
    // at 20 % gives 200, and a ratio of 9/10 then gives 180 withheld.
    const Currency kdv = ParaYuvarla(Oranla(Matrah, KDVOrani, 100), ParaYili);
    m.SetCurrCells(8, r, kdv);
    m.SetCells(9, r, TevOraniStr);
    qint64 pay = 0, payda = 0;
    if (TevkifatKesri(TevOraniStr, pay, payda))
        m.SetCurrCells(10, r, ParaYuvarla(Oranla(kdv, pay, payda), ParaYili));
    m.SetCells(11, r, anahtar);
}

// The zeros count as given amounts, so the rows are made with nothing in them. New rows go to the
// end, so this must run before the book lines are added for these rates to come first. A rate of 0
// gets a row in the first table alone.
void TKDVDonemTablolari::YururluktekiOranlariAc(const QDate &bas, const QDate &bit)
{
    for (int oran : YururluktekiKDVOranlari(bas, bit)) {
        NormalKDVEkle(Currency::Tamsayi(oran), Currency(), Currency());
        IndKDVDOEkle(Currency::Tamsayi(oran), Currency(), Currency());
    }
}

int TKDVDonemTablolari::DigerIslemBul(const QString &Kod) const
{
    return KodSatiri(DigerIslemler, Kod);
}

int TKDVDonemTablolari::IndirimBul(const QString &Kod) const
{
    return KodSatiri(Indirimler, Kod);
}

int TKDVDonemTablolari::IhracBul(const QString &Kod, Currency Oran)
{
    return OranSatiri(IhracKaydiylaTeslimler, Oran, 5, Kod);
}

// Sums the rows of the rate over all their codes; Bulundu tells a missing rate from one whose
// amounts are 0.
TKDVBeyannamesiIhracSatiriBilgisi TKDVDonemTablolari::IhracBilgisi(Currency Oran)
{
    TKDVBeyannamesiIhracSatiriBilgisi b;
    TMatris &m = IhracKaydiylaTeslimler;
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCurrCells(0, r) == Oran) {
            b.Bulundu = true;
            b.Tutar += m.GetCurrCells(1, r);
            b.KDV += m.GetCurrCells(2, r);
            b.Yuklenilen += m.GetCurrCells(3, r);
        }
    return b;
}

// Takes in all rates, unlike Tablo10_ToplamYuklenen, which is limited to the reduced ones.
Currency TKDVDonemTablolari::YuklenilenKDVToplami()
{
    Currency t;
    for (int r = 0; r < IhracKaydiylaTeslimler.Satir(); ++r)
        t += IhracKaydiylaTeslimler.GetCurrCells(3, r);
    return t;
}

namespace {

// only the amount columns are rounded: rates, ratio texts and codes keep their text
void yuvarlaSutunlar(TMatris &m, std::initializer_list<int> sutunlar, qint64 adim, qint32 yil)
{
    for (int r = 0; r < m.Satir(); ++r)
        for (int s : sutunlar)
            m.SetCurrCells(s, r, KDVYuvarla(m.GetCurrCells(s, r), adim, yil));
}

} // namespace

// Must run before the totals are taken, since it rewrites the VAT columns, may add rows to
// DigerIadeHakkiDoguranIslemler and raises Tablo3_IlaveEdilecekKDV.
void TKDVDonemTablolari::TutarlariBitir(qint64 adim, qint32 yil)
{
    auto yuvarla = [&](Currency t) { return KDVYuvarla(t, adim, yil); };
    TMatris &t1 = TevkifatUygulanmayanIslemler;
    TMatris &t2 = KismiTevkifatUygulananIslemler;
    TMatris &ih = IhracKaydiylaTeslimler;
    // The bases are rounded before any VAT is computed, so that the declared VAT agrees with the
    // base shown beside it.
    yuvarlaSutunlar(t1, {1, 2, 3}, adim, yil);
    yuvarlaSutunlar(t2, {1, 2, 4}, adim, yil);
    yuvarlaSutunlar(ih, {1, 2, 3, 4}, adim, yil);

    for (int r = 0; r < t1.Satir(); ++r) {
        const Currency c = yuvarla(Yuzde(t1.GetCurrCells(0, r), t1.GetCurrCells(1, r)));
        // The difference needs the booked VAT, so it is stored before column 2 is overwritten. At
        // 20 % on a base of 1000 with 205 booked, the computed VAT is 200 and the difference -5.
        t1.SetCurrCells(3, r, c - t1.GetCurrCells(2, r));
        t1.SetCurrCells(2, r, c);
    }
    for (int r = 0; r < IndKDVDO.Satir(); ++r) {
        // The floor of 1 % keeps the divisor away from 0 and treats smaller rates as 1 %.
        const Currency oran = std::max(IndKDVDO.GetCurrCells(0, r), Currency::Tamsayi(1));
        // The base is worked back from the VAT, so VAT of 180 at 18 % gives 180 x 100 / 18 = 1000,
        // whatever base was booked.
        IndKDVDO.SetCurrCells(1, r, Oranla(IndKDVDO.GetCurrCells(2, r), 100 * Currency::Olcek, oran.Ham()));
    }
    for (int r = 0; r < t2.Satir(); ++r) {
        const Currency oran = t2.GetCurrCells(0, r), matrah = t2.GetCurrCells(1, r);
        // the seller's share in percent; 1 % for a ratio without a divisor (flagged when the line was read)
        qint64 pay = 0, payda = 0;
        const Currency pay1 = TevkifatKesri(t2.GetCells(3, r).toString(), pay, payda)
                                  ? Currency::Tamsayi(100) - Oranla(Currency::Tamsayi(100), pay, payda)
                                  : Currency::Tamsayi(1);
        // For 20 % with a ratio of 9/10 on a base of 1000, the seller's share is 10 %, the
        // effective rate 2 % and the declared VAT 20. The full VAT is 200, so 180 goes to the
        // refund table.
        const Currency beyan = yuvarla(Yuzde(Yuzde(oran, pay1), matrah));
        const Currency tam = yuvarla(Yuzde(oran, matrah));
        // IadeIstemiyorum has to be set before this step; setting it later does not take the
        // refund rows out again.
        if (!IadeIstemiyorum)
            DigerIadeEkle(t2.GetCells(5, r).toString(), matrah, tam - beyan);
        // The sign is the reverse of the other two tables: booked minus declared. With 15 booked
        // and 20 declared it is -5. It must be taken before column 2 is replaced.
        t2.SetCurrCells(4, r, yuvarla(t2.GetCurrCells(2, r) - beyan));
        t2.SetCurrCells(2, r, beyan);
    }
    for (int r = 0; r < ih.Satir(); ++r) {
        const Currency c = yuvarla(Yuzde(ih.GetCurrCells(0, r), ih.GetCurrCells(1, r)));
        ih.SetCurrCells(4, r, c - ih.GetCurrCells(2, r));
        ih.SetCurrCells(2, r, c);
    }
    // Negative differences are collected with their sign turned, and positive ones do not offset
    // them: rows of -5 and 3 add 5.
    auto ilave = [&](TMatris &m, int s) {
        for (int r = 0; r < m.Satir(); ++r)
            if (m.GetCurrCells(s, r) < Currency())
                Tablo3_IlaveEdilecekKDV += -m.GetCurrCells(s, r);
    };
    ilave(t1, 3);
    ilave(t2, 4);
    ilave(ih, 4);
}

void TKDVDonemTablolari::TabloToplamlari(const Currency (&tablo7)[5], const Currency (&tablo8)[5],
                                         const Currency (&tablo10)[2], const QList<int> &indirimliOranlar,
                                         qint64 adim, qint32 yil)
{
    // Adds to the totals without clearing them, so a second pass over the same period would double
    // them.
    auto topla = [](TMatris &m, Currency &x, Currency &y) {
        for (int r = 0; r < m.Satir(); ++r) {
            x += m.GetCurrCells(1, r);
            y += m.GetCurrCells(2, r);
        }
    };
    auto yuvarla12 = [&](TMatris &m) { yuvarlaSutunlar(m, {1, 2}, adim, yil); };
    topla(TevkifatUygulanmayanIslemler, Tablo1_ToplamTutar, Tablo1_ToplamKDV);
    topla(KismiTevkifatUygulananIslemler, Tablo2_ToplamTutar, Tablo2_ToplamKDV);
    // The stored figures go by row position, not by code: tablo7[0] belongs to whichever code was
    // added first. They replace the VAT borne that the adders summed in the first five rows; later
    // rows keep theirs.
    for (int r = 0; r < std::min(5, KismiIstisnaIslemleri.Satir()); ++r)
        KismiIstisnaIslemleri.SetCurrCells(2, r, tablo7[r]);
    yuvarla12(KismiIstisnaIslemleri);
    topla(KismiIstisnaIslemleri, Tablo7_ToplamTutar, Tablo7_ToplamKDV);
    for (int r = 0; r < std::min(5, TamIstisnaIslemleri.Satir()); ++r)
        TamIstisnaIslemleri.SetCurrCells(2, r, tablo8[r]);
    yuvarla12(TamIstisnaIslemleri);
    topla(TamIstisnaIslemleri, Tablo8_ToplamTutar, Tablo8_ToplamKDV);
    // This table also holds the refund rows made by TutarlariBitir, so it can be rounded and
    // summed only after that step.
    yuvarla12(DigerIadeHakkiDoguranIslemler);
    topla(DigerIadeHakkiDoguranIslemler, Tablo9_ToplamTutar, Tablo9_ToplamKDV);
    yuvarla12(DigerIslemler);
    topla(DigerIslemler, Tablo3_ToplamTutar, Tablo3_ToplamKDV);
    TMatris &ih = IhracKaydiylaTeslimler;
    // The first two export rows take the stored VAT borne by position, so the rounding must follow
    // to cover the new figures.
    for (int r = 0; r < std::min(2, ih.Satir()); ++r)
        ih.SetCurrCells(3, r, tablo10[r]);
    yuvarlaSutunlar(ih, {1, 2, 3, 4}, adim, yil);
    topla(ih, Tablo10_ToplamTutar, Tablo10_ToplamKDV);
    for (int r = 0; r < ih.Satir(); ++r) {
        const Currency oran = ih.GetCurrCells(0, r);
        // The fraction test comes first because TamOran would turn 18.5 into 19 and let it match a
        // listed rate of 19.
        if (oran.Ham() % Currency::Olcek == 0 && indirimliOranlar.contains(TamOran(oran)))
            Tablo10_ToplamYuklenen += ih.GetCurrCells(3, r);
    }
}

void TKDVDonemTablolari::MatrahToplamlari()
{
    Tablo3_MatrahToplami = Tablo1_ToplamTutar + Tablo2_ToplamTutar + Tablo3_ToplamTutar;
    Tablo3_HesaplananKDVToplami = Tablo1_ToplamKDV + Tablo2_ToplamKDV + Tablo3_ToplamKDV;
    // The extra VAT gathered by TutarlariBitir enters here and is not part of
    // Tablo3_HesaplananKDVToplami.
    Tablo3_KDVToplami = Tablo3_HesaplananKDVToplami + Tablo3_IlaveEdilecekKDV;
    // The VAT borne of table 7 is left out of the refundable amount; tables 8 and 9 make it up.
    Tablo9_IadeEdilebilirKDV = Tablo8_ToplamKDV + Tablo9_ToplamKDV;
    Tablo10_TeciledilebilirKDV = Tablo10_ToplamKDV;
}

void TKDVDonemTablolari::IndirimleriTopla(qint64 adim, qint32 yil)
{
    yuvarlaSutunlar(Indirimler, {1}, adim, yil);
    // Restarted from 0, so running the step again after a further deduction was added does not
    // double the total.
    Tablo4_ToplamIndirim = Currency();
    for (int r = 0; r < Indirimler.Satir(); ++r)
        Tablo4_ToplamIndirim += Indirimler.GetCurrCells(1, r);
    Tablo4_IndirimlerToplami = Tablo4_ToplamIndirim;
}

void TKDVDonemTablolari::Sonuclar(Currency indirimliKDV, Currency oncekiKumulatif, qint64 adim, qint32 yil)
{
    // Positive when VAT exceeds the deductions, negative when deductions are left over; e below is
    // the same figure with its sign turned.
    const Currency d = Tablo3_KDVToplami - Tablo4_IndirimlerToplami;
    // The postponed VAT is capped by what would be payable. With VAT of 1000, deductions of 700
    // and export VAT of 200, d is 300, 200 is postponed and 100 stays payable.
    Tablo5_TeciedilecekKDV = enAz0(std::min(Tablo10_TeciledilebilirKDV, d));
    Tablo10_IadeEdilecekTecilEdilemeyenKDV = enAz0(Tablo10_TeciledilebilirKDV - Tablo5_TeciedilecekKDV);
    Tablo10_IadeEdilecekYuklenilenVergiFarki = enAz0(Tablo10_ToplamYuklenen - indirimliKDV);
    Tablo5_OdenecekKDV = enAz0(d - Tablo5_TeciedilecekKDV);
    const Currency e = Tablo4_IndirimlerToplami - Tablo3_KDVToplami;
    // The refundable VAT is paid out only when the surplus of deductions is larger than the export
    // VAT. With VAT of 1000, deductions of 1500, export VAT of 200 and refundable VAT of 300, e is
    // 500, so 300 is refunded and 200 carried over.
    if (Tablo10_TeciledilebilirKDV >= e)
        Tablo5_IadesiGerekenKDV = enAz0(Tablo9_IhraclaIlgiliTecilEdilemeyenKDV);
    else
        Tablo5_IadesiGerekenKDV = std::min(Tablo9_IadeEdilebilirKDV, e) + Tablo9_IhraclaIlgiliTecilEdilemeyenKDV;
    Tablo5_DevredenKDV = enAz0(Tablo4_IndirimlerToplami + Tablo9_IhraclaIlgiliTecilEdilemeyenKDV -
                               Tablo3_KDVToplami - Tablo5_IadesiGerekenKDV);
    Tablo6_OzelMatrahTutari = KDVYuvarla(OzelMatrahTutari, adim, yil);
    // Table 9 is not added, because its rows from TutarlariBitir repeat bases already counted in
    // table 2.
    Tablo6_ToplamHizmetTutari = Tablo3_MatrahToplami + Tablo6_OzelMatrahTutari + Tablo7_ToplamTutar + Tablo8_ToplamTutar;
    Tablo6_KrediKartiTutari = KDVYuvarla(KrediKartiTutari, adim, yil);
    // The caller passes in the running sum, so the periods of a year have to be finished in
    // ascending order.
    Tablo6_ToplamHizmetKumulatif = oncekiKumulatif + Tablo6_ToplamHizmetTutari;
}

TKDVFirmaAyarlari KDVFirmaAyarlariOku(const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim)
{
    TKDVFirmaAyarlari a;
    TSorguCalistir r(u"PEL_FIRMA_BILGILERI"_s, dtQuery, nullptr, tasarim);
    // The values below are read by position, so the column order here and the indexes must change
    // together.
    r.Ekle(u"SELECT KDV_BEY_KREDILI_HES_KOD1, KDV_BEY_KREDILI_HES_KOD2, ONCEKI_YILDAN_DEV_KDV, KDV_YUVARLA, "
           "KDV_BEYANNAMESI FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    TSorgu *q = r.Query();
    // If several rows match, the one with the lowest ID is used.
    if (q->Open() && !q->Eof()) {
        a.KrediKod1 = q->Value(0).toString().trimmed();
        a.KrediKod2 = q->Value(1).toString().trimmed();
        a.OncekiYilDevreden = DegeriParayaCevir(q->Value(2));
        // The fraction is dropped and the result held at 1 or more, so an empty or zero setting
        // means no step rounding: 0.5 gives 0 and then 1.
        a.Adim = std::max<qint64>(1, DegeriParayaCevir(q->Value(3)).Ham() / Currency::Olcek);
        a.UcAylik = DegeriTamsayiyaCevir(q->Value(4)) == 1;
    }
    return a;
}

QList<TKDVBelgeSerisi> KDVBelgeSerileriOku(const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim)
{
    QList<TKDVBelgeSerisi> l;
    TSorguCalistir r(u"PEL_ONAYLI_BELGELER"_s, dtQuery, nullptr, tasarim);
    r.Ekle(u"SELECT CINSI, SERI, ILK_NO, SON_NO FROM PEL_ONAYLI_BELGELER WHERE FIRMA_KODU=:FIRMA_KODU AND "
           "YIL=:YIL ORDER BY ID"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        // The loop header advances the query, so skipping a row here still moves on to the next
        // one.
        if (q->Value(0).toString().trimmed().isEmpty())
            continue;
        TKDVBelgeSerisi s;
        s.FaturaTuru = q->Value(0).toString();
        s.Seri = q->Value(1).toString().trimmed();
        s.Sira_Baslangic = DegeriTamsayiyaCevir(q->Value(2));
        const qint64 bitis = DegeriTamsayiyaCevir(q->Value(3));
        // A last number of 0 opens the range up to the largest value, so a plain comparison of
        // start and end works for open series too.
        s.Sira_Bitis = bitis != 0 ? bitis : std::numeric_limits<qint64>::max();
        l << s;
    }
    return l;
}

} // namespace kdvortak
