/*
 * Prepares a firm's balance sheet and income statement on top of its chart of accounts, and makes
 * the voucher that closes the income accounts into 690. Both statements take the same path:
 * planHazirla fills a chart with balances, a layout read from a resource file says which accounts
 * and lines make up each line, and tabloyaCevir writes the statement values into the accounts and
 * adds the layout's lines to the same chart. The lookup functions further down read that finished
 * chart by code. Layouts and the reversed-balance list are read once and shared by later calls.
 * The closing works on a separate chart without the year-end vouchers and fills a TEntegrasyon,
 * which GelirHesaplariniKapat saves.
 */
#include "ledger/MaliTablolar.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KayitHesaplari.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

TMuhHesapPlaniTabloHesapTuru tarafCevir(const QString &s)
{
    if (s == u"aktif")
        return thtAktif;
    if (s == u"pasif")
        return thtPasif;
    if (s == u"borç")
        return thtBorc;
    if (s == u"alacak")
        return thtAlacak;
    // An unknown word leaves the side undefined, and tarafDegeri then values the line like a
    // credit line, as credit minus debit.
    return thtTanimsiz;
}

// Reads one line per record in the form code|side|access number|terms|title, with the declaration
// code as an optional sixth field. Blank lines and lines starting with # are skipped, a record
// with another field count is logged and dropped, and a file that cannot be opened gives an empty
// layout.
QList<TMaliTabloSatiri> yerlesimOku(const QString &yol)
{
    QList<TMaliTabloSatiri> satirlar;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Mali tablo düzeni okunamadı: %s", qPrintable(yol));
        return satirlar;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString satir = in.readLine().trimmed();
        if (satir.isEmpty() || satir.startsWith(u'#'))
            continue;
        const QStringList p = satir.split(u'|');
        if (p.size() != 5 && p.size() != 6) {
            qWarning("Mali tablo düzeninde bozuk satır (%s): %s", qPrintable(yol), qPrintable(satir));
            continue;
        }
        TMaliTabloSatiri s;
        s.Kod = p.at(0).trimmed();
        s.Taraf = tarafCevir(p.at(1).trimmed());
        // Text that is not a number gives 0. The access number is the key by which typed
        // previous-period figures find their line.
        s.ErisimNo = p.at(2).trimmed().toInt();
        QString terimler = p.at(3).trimmed();
        // The leading = marks a subtotal and has to come off before the split, or it would become
        // part of the first term's code.
        s.AraToplam = terimler.startsWith(u'=');
        if (s.AraToplam)
            terimler.remove(0, 1);
        for (QString t : terimler.split(u' ', Qt::SkipEmptyParts)) {
            TMaliTabloTerimi terim;
            // The minus is taken off the front before the star is taken off the end, so a term may
            // carry both: "-10*" gives Eksi, Onek and the code "10".
            terim.Eksi = t.startsWith(u'-');
            if (terim.Eksi)
                t.remove(0, 1);
            terim.Onek = t.endsWith(u'*');
            if (terim.Onek)
                t.chop(1);
            terim.Kod = t;
            s.Terimler << terim;
        }
        s.Baslik = p.at(4).trimmed();
        // value() gives an empty string when the record has only five fields, where at() would be
        // out of range.
        s.BeyanKodu = p.value(5).trimmed();
        satirlar << s;
    }
    return satirlar;
}

// code -> debit and credit totals, parents included
struct TToplam
{
    Currency Borc, Alacak;
};
using TToplamlar = QHash<QString, TToplam>;

// The balance on the side of the line: assets and debit lines carry debit minus credit.
Currency tarafDegeri(const TToplam &t, TMuhHesapPlaniTabloHesapTuru taraf)
{
    // Every side other than thtAktif and thtBorc counts as credit minus debit. Debit 300 and
    // credit 500 give -200 on an asset line and 200 on a liability line.
    return (taraf == thtAktif || taraf == thtBorc) ? t.Borc - t.Alacak : t.Alacak - t.Borc;
}

// Copies the totals out by value, so the result stays usable after the chart is changed or
// destroyed. The parents' totals are taken as the chart holds them; nothing is rolled up here.
TToplamlar plandanToplamlar(const TMuhasebeHesapPlani &plan)
{
    TToplamlar t;
    t.reserve(plan.Count());
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.GetItem(i);
        t.insert(h->fHesapKodu, {h->fBorc, h->fAlacak});
    }
    return t;
}

// Binds the two parameters shared by the queries here; a query passed in must name both FIRMA_KODU
// and YIL.
void kapsam(TSorguCalistir &r, const QString &firmaKodu, qint32 yil)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

// The opening voucher's totals of the year, rolled up into the parents.
TToplamlar acilisToplamlari(const QString &firmaKodu, qint32 yil)
{
    TToplamlar t;
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU, SUM(BORC), SUM(ALACAK) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU "
                          "AND YIL=:YIL AND FIS_TIPI=3 GROUP BY HESAP_KODU"));
    kapsam(r, firmaKodu, yil);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = q->Value(0).toString().trimmed();
        const Currency borc = DegeriParayaCevir(q->Value(1));
        const Currency alacak = DegeriParayaCevir(q->Value(2));
        // The query returns only the codes posted to, so each sum is added to the account and to
        // its parents. The check below adds the code itself when the parent list lacks it, so that
        // no amount is counted twice or left out.
        QStringList hedefler = UstHesapKodlari(kod);
        if (!hedefler.contains(kod))
            hedefler << kod;
        for (const QString &h : std::as_const(hedefler)) {
            TToplam &x = t[h];
            x.Borc += borc;
            x.Alacak += alacak;
        }
    }
    return t;
}

// The previous-period figures typed in by the user: access number -> amount; empty when the firm has none.
QHash<int, Currency> oncekiDonemSatirlari(const QString &tablo, const QString &firmaKodu, qint32 yil)
{
    // Rows with the same access number are added together. An empty result matters to the callers:
    // it makes them fall back to computed totals for the previous column.
    QHash<int, Currency> d;
    TSorguCalistir r(tablo, dtQuery);
    // A table name cannot be a bound parameter, so it is put into the text; the callers pass fixed
    // names.
    r.Ekle(
        QStringLiteral("SELECT ERISIM_NO, ONCEKI_DONEM FROM %1 WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL").arg(tablo));
    kapsam(r, firmaKodu, yil);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        d[DegeriTamsayiyaCevir(q->Value(0))] += DegeriParayaCevir(q->Value(1));
    return d;
}

// A line's amount, with a flag telling whether something non-zero lies beneath it. The flag is
// kept apart because parts can cancel out: 100 and -100 give a Deger of 0 with AltDegerVar true.
struct TSatirDegeri
{
    Currency Deger;
    bool AltDegerVar = false;
};

// The value of every line of the layout over the totals; subtotals may name lines further down.
QHash<QString, TSatirDegeri> satirlariHesapla(const QList<TMaliTabloSatiri> &yerlesim, const TToplamlar &t,
                                              const QHash<int, Currency> *girilen,
                                              const QHash<QString, Currency> &tasinan = {})
{
    // Only three-character codes are collected for the prefix terms. The totals hold sub-accounts
    // too, whose amounts are already in their main account, so matching them as well would count
    // them twice.
    QStringList anaHesaplar;
    for (auto i = t.cbegin(); i != t.cend(); ++i)
        if (i.key().size() == 3)
            anaHesaplar << i.key();
    QHash<QString, const TMaliTabloSatiri *> dizin;
    for (const TMaliTabloSatiri &s : yerlesim)
        dizin.insert(s.Kod, &s);

    // Finished lines by code. A line used by several subtotals is computed once, and a subtotal
    // can name a line further down because that line is computed on demand.
    QHash<QString, TSatirDegeri> sonuc;
    QSet<QString> hesaplaniyor;
    // Held in a std::function because the lambda calls itself for the lines a subtotal names.
    std::function<TSatirDegeri(const TMaliTabloSatiri &)> hesapla = [&](const TMaliTabloSatiri &s) {
        if (const auto v = sonuc.constFind(s.Kod); v != sonuc.constEnd())
            return v.value();
        TSatirDegeri d;
        // A line met again while it is still being computed refers to itself through its terms. It
        // counts as zero at that point, which ends the recursion, and this zero is not stored as
        // its result.
        if (hesaplaniyor.contains(s.Kod)) {
            qWarning("Mali tablo düzeninde döngü: %s", qPrintable(s.Kod));
            return d;
        }
        hesaplaniyor.insert(s.Kod);
        // With typed figures, an account line takes its value only from them, while a subtotal is
        // still added up from its lines.
        const bool girilmis = girilen && !s.AraToplam;
        for (const TMaliTabloTerimi &terim : s.Terimler) {
            if (s.AraToplam) {
                const TMaliTabloSatiri *alt = dizin.value(terim.Kod);
                // A subtotal term that names no line of the layout adds nothing.
                if (!alt)
                    continue;
                const TSatirDegeri a = hesapla(*alt);
                d.Deger += terim.Eksi ? -a.Deger : a.Deger;
                // The flag rises when the named line has a value of its own or has values beneath
                // it, so a subtotal whose lines cancel out still shows that it has contents.
                d.AltDegerVar = d.AltDegerVar || a.AltDegerVar || a.Deger != Currency();
            } else if (!girilmis) {
                // a contra account's balance already lies on the other side: its side value lowers the line
                const auto ekle = [&](const TToplam &x) {
                    // The sign comes from the balance and the line's side, not from terim.Eksi: an
                    // asset line of 1,000 debit with a contra account of 200 credit gives 1,000 +
                    // (-200) = 800.
                    const Currency v = tarafDegeri(x, s.Taraf);
                    d.Deger += v;
                    d.AltDegerVar = d.AltDegerVar || v != Currency();
                };
                if (terim.Onek) {
                    for (const QString &a : std::as_const(anaHesaplar))
                        if (a.startsWith(terim.Kod))
                            ekle(t.value(a));
                } else if (const auto x = t.constFind(terim.Kod); x != t.constEnd())
                    ekle(x.value());
            }
        }
        // Moved balances are added to account lines only; subtotals receive them through their
        // terms.
        if (!s.AraToplam && !girilmis)
            if (const Currency v = tasinan.value(s.Kod); v != Currency()) {
                d.Deger += v;
                d.AltDegerVar = true;
            }
        // A typed figure replaces whatever was computed, on a subtotal as well. The flag is
        // cleared because the figure has no account balances behind it.
        if (girilen && girilen->contains(s.ErisimNo)) {
            d.Deger = girilen->value(s.ErisimNo);
            d.AltDegerVar = false;
        }
        hesaplaniyor.remove(s.Kod);
        sonuc.insert(s.Kod, d);
        return d;
    };
    // Lines already reached through an earlier subtotal return at once from sonuc.
    for (const TMaliTabloSatiri &s : yerlesim)
        hesapla(s);
    return sonuc;
}

// main account -> the account line that names it explicitly
QHash<QString, const TMaliTabloSatiri *> hesapSatirlari(const QList<TMaliTabloSatiri> &yerlesim)
{
    // Prefix terms are left out, so an account covered only by a prefix has no entry. When two
    // lines name the same account the later one wins. The values point into yerlesim, which has to
    // outlive the map.
    QHash<QString, const TMaliTabloSatiri *> d;
    for (const TMaliTabloSatiri &s : yerlesim)
        if (!s.AraToplam)
            for (const TMaliTabloTerimi &t : s.Terimler)
                if (!t.Onek)
                    d.insert(t.Kod, &s);
    return d;
}

// The first code in the parent list is taken as the main account; a code without parents is its
// own main account.
QString anaHesap(const QString &kod)
{
    const QStringList ustler = UstHesapKodlari(kod);
    return ustler.isEmpty() ? kod : ustler.first();
}

// main account -> the balance-sheet line that carries its balance against its nature
const QHash<QString, QString> &tersBakiyeSatirlari()
{
    // The lambda runs on the first call only. If the file cannot be read the map stays empty, and
    // tersBakiyeler then moves nothing.
    static const QHash<QString, QString> d = [] {
        QHash<QString, QString> h;
        QFile f(QStringLiteral(":/maliTablolar/TersBakiyeler.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning("Ters bakiye satırları okunamadı");
            return h;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString satir = in.readLine().trimmed();
            if (satir.isEmpty() || satir.startsWith(u'#'))
                continue;
            const QStringList p = satir.split(u'|');
            if (p.size() == 2)
                h.insert(p.at(0).trimmed(), p.at(1).trimmed());
        }
        return h;
    }();
    return d;
}

// The detail accounts (accounts without sub-accounts among the totals) whose balance runs against the side of their
// line, in code order, each with the line that takes it instead.
QList<TTersBakiyeHesabi> tersBakiyeler(const TToplamlar &t, const QList<TMaliTabloSatiri> &yerlesim)
{
    QList<TTersBakiyeHesabi> sonuc;
    const auto &hedefler = tersBakiyeSatirlari();
    if (hedefler.isEmpty())
        return sonuc;
    const auto satirHesaplari = hesapSatirlari(yerlesim);
    // Codes that are the parent of another code in the totals. They are skipped below, since their
    // balance is made up of their sub-accounts and would be moved a second time.
    QSet<QString> ustler;
    for (auto i = t.cbegin(); i != t.cend(); ++i)
        for (const QString &u : UstHesapKodlari(i.key()))
            if (u != i.key())
                ustler.insert(u);
    for (auto i = t.cbegin(); i != t.cend(); ++i) {
        if (ustler.contains(i.key()))
            continue;
        const QString ana = anaHesap(i.key());
        const auto hedef = hedefler.constFind(ana);
        const TMaliTabloSatiri *kendi = satirHesaplari.value(ana);
        // An account is moved only when the list gives it a target and a layout line names its
        // main account explicitly.
        if (hedef == hedefler.constEnd() || !kendi)
            continue;
        // An asset account with debit 300 and credit 500 has the side value -200 and is recorded
        // with a positive Tutar of 200. The name stays empty here, as the totals hold none;
        // TersBakiyeliHesaplar fills it in.
        const Currency v = tarafDegeri(i.value(), kendi->Taraf);
        if (v < Currency())
            sonuc.append({i.key(), QString(), kendi->Kod, hedef.value(), -v});
    }
    // QHash iterates in no defined order, so the code order has to be made here.
    std::sort(sonuc.begin(), sonuc.end(),
              [](const TTersBakiyeHesabi &a, const TTersBakiyeHesabi &b) { return a.Kod < b.Kod; });
    return sonuc;
}

// line -> what the moves add to it: a moved balance leaves its own line and grows the line of the other side
QHash<QString, Currency> tasinanTutarlar(const QList<TTersBakiyeHesabi> &tersler)
{
    // Both lines grow by the same amount. An asset line of 1,000 and an account at -200 stands at
    // 800; adding 200 restores 1,000, and the target line gains 200. With the lines on opposite
    // sides both totals rise equally, so the difference between the sides does not change.
    QHash<QString, Currency> d;
    for (const TTersBakiyeHesabi &h : tersler) {
        d[h.Satir] += h.Tutar;
        d[h.HedefSatir] += h.Tutar;
    }
    return d;
}

// Which of the year-end vouchers a chart reads.
enum TKapanisKapsami {
    // none: the balances before the closing
    kkKapanisOncesi,
    // the tax the period result's voucher accrues, without its closing of 690 to 692: an income statement
    kkGelirTablosu,
    // the income accounts' closing and the period result's voucher, not the balance-sheet accounts' closing: the tax
    // stands in 370 and the result in 590 / 591, as a balance sheet of the closed year shows them
    kkBilanco,
};

std::unique_ptr<TMuhasebeHesapPlani> planHazirla(const QString &firmaKodu, qint32 yil, QDate bas, QDate bit,
                                                 TKapanisKapsami kapsam = kkKapanisOncesi)
{
    // Swapped only when both dates are given; a single given date is passed on as it is.
    if (bas.isValid() && bit.isValid() && bas > bit)
        std::swap(bas, bit);
    TMuhStdHesapPlaniSecenekleri s;
    s.fAlanlar = mhaHesapAdi | mhaBakiyeler;
    s.fFirmaKodu = firmaKodu.trimmed();
    s.fYil = yil;
    s.fBaslangicTarihi = bas;
    s.fBitisTarihi = bit;
    s.OlmayanKebirHesaplariniEkle = true;
    s.fSistemHesaplariniEkle = true;
    // The three switches put TKapanisKapsami into effect. The closing voucher is hidden except for
    // a balance sheet, its tax part is let through only for an income statement, and the
    // balance-sheet accounts' closing is hidden in every case.
    s.GosterilmeyecekFisTipleri.KapanisFisi = kapsam != kkBilanco;
    s.GosterilmeyecekFisTipleri.DonemSonucuVergisiDahil = kapsam == kkGelirTablosu;
    s.GosterilmeyecekFisTipleri.BilancoKapanisFisi = true;
    auto plan = std::make_unique<TMuhasebeHesapPlani>(s);
    plan->Hazirla();
    return plan;
}

// Marks the chart's accounts and adds the layout's lines with their current and previous values.
void tabloyaCevir(TMuhasebeHesapPlani &plan, TMuhHesapPlaniTabloKodu tabloKodu, const QList<TMaliTabloSatiri> &yerlesim,
                  const TToplamlar *onceki, const QHash<int, Currency> &girilenOnceki)
{
    // The totals are taken before the layout's lines join the chart, as those lines would
    // otherwise be read as accounts.
    const TToplamlar cari = plandanToplamlar(plan);
    const auto satirHesaplari = hesapSatirlari(yerlesim);
    for (int i = 0; i < plan.Count(); ++i) {
        TMuhasebeHesapKodu *h = plan.GetItem(i);
        // Sub-accounts take the side of the line that names their main account, so an account and
        // its sub-accounts are valued with the same sign.
        const TMaliTabloSatiri *s = satirHesaplari.value(anaHesap(h->fHesapKodu));
        TMuhHesapPlaniTabloHesapTuru taraf = thtTanimsiz;
        if (s) {
            h->TabloKodu = tabloKodu;
            taraf = s->Taraf;
        } else if (tabloKodu == htkGelirTab && h->fHesapKodu.startsWith(u'7')) {
            // Class 7 accounts that no line names are marked as cost accounts and valued as debit
            // minus credit. They carry a value of their own without entering any line.
            h->TabloKodu = htkMaliyet;
            taraf = thtBorc;
        } else
            continue;
        h->fTabloHesapTuru = taraf;
        // only the main account is a line of the annexes; its sub-accounts are summed in it
        if (s && h->fHesapKodu == anaHesap(h->fHesapKodu))
            h->BeyanKodu = TekDuzenBeyanKodu(h->fHesapKodu);
        h->TabloDegeri = tarafDegeri({h->fBorc, h->fAlacak}, taraf);
        // Typed figures belong to lines, not accounts, so with them the accounts keep no previous
        // value.
        if (onceki && girilenOnceki.isEmpty())
            h->TabloDegeri_OncekiYil = tarafDegeri(onceki->value(h->fHesapKodu), taraf);
    }
    // a parent shows that one of its sub-accounts has a value
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.GetItem(i);
        // Accounts left unmarked by the first loop take no part. This needs a second pass, because
        // a parent's flags depend on values set for all its sub-accounts.
        if (h->TabloKodu == htkHesapPlani)
            continue;
        for (const QString &ust : UstHesapKodlari(h->fHesapKodu))
            if (ust != h->fHesapKodu)
                if (TMuhasebeHesapKodu *u = plan.HesapBul(ust)) {
                    u->TabloHesabiAltDegerIceriyor |= h->TabloDegeri != Currency();
                    u->TabloHesabiAltDegerIceriyor_OncekiYil |= h->TabloDegeri_OncekiYil != Currency();
                }
    }

    // Reversed balances change sides on the balance sheet only; the income statement gets an empty
    // map.
    const bool bilanco = tabloKodu == htkBilanco;
    const auto cariSatirlar = satirlariHesapla(
        yerlesim, cari, nullptr, bilanco ? tasinanTutarlar(tersBakiyeler(cari, yerlesim)) : QHash<QString, Currency>());
    // Typed figures come first and are used without totals or moved balances. Otherwise the
    // previous totals go through the same steps as the current ones, and with neither source the
    // previous column stays zero.
    QHash<QString, TSatirDegeri> oncekiSatirlar;
    if (!girilenOnceki.isEmpty())
        oncekiSatirlar = satirlariHesapla(yerlesim, {}, &girilenOnceki);
    else if (onceki)
        oncekiSatirlar =
            satirlariHesapla(yerlesim, *onceki, nullptr,
                             bilanco ? tasinanTutarlar(tersBakiyeler(*onceki, yerlesim)) : QHash<QString, Currency>());
    for (const TMaliTabloSatiri &s : yerlesim) {
        TMuhasebeHesapKodu h;
        h.fHesapKodu = s.Kod;
        h.fHesapAdi = s.Baslik;
        h.fHesapTuru = HesapTuru(hptSistem);
        h.TabloKodu = tabloKodu;
        h.fTabloHesapTuru = s.Taraf;
        h.BeyanKodu = s.BeyanKodu;
        const TSatirDegeri c = cariSatirlar.value(s.Kod), o = oncekiSatirlar.value(s.Kod);
        h.TabloDegeri = c.Deger;
        h.TabloHesabiAltDegerIceriyor = c.AltDegerVar;
        h.TabloDegeri_OncekiYil = o.Deger;
        h.TabloHesabiAltDegerIceriyor_OncekiYil = o.AltDegerVar;
        if (TMuhasebeHesapKodu *var = plan.HesapBul(s.Kod)) {
            // a stored account of the same code would hide the line: the line wins, the account keeps its totals
            qWarning("Mali tablo satırı bir hesap koduyla çakışıyor: %s", qPrintable(s.Kod));
            // Saved first, because the assignment below overwrites the whole entry through the
            // pointer.
            const Currency borc = var->fBorc, alacak = var->fAlacak;
            *var = h;
            var->fBorc = borc;
            var->fAlacak = alacak;
        } else
            plan.ListeyeEkle(h);
    }
}

} // namespace

// The list is never changed after the first call, so references to it and pointers into it stay
// valid while the program runs.
const QList<TMaliTabloSatiri> &BilancoSatirlari()
{
    static const QList<TMaliTabloSatiri> s = yerlesimOku(QStringLiteral(":/maliTablolar/Bilanco.txt"));
    return s;
}

const QList<TMaliTabloSatiri> &GelirTablosuSatirlari()
{
    static const QList<TMaliTabloSatiri> s = yerlesimOku(QStringLiteral(":/maliTablolar/GelirTablosu.txt"));
    return s;
}

std::unique_ptr<TMuhasebeHesapPlani> BilancoHesapPlaniHazirla(const QString &FirmaKodu, qint32 Yil,
                                                              const QDate &Baslangic, const QDate &Bitis)
{
    auto plan = planHazirla(FirmaKodu, Yil, Baslangic, Bitis, kkBilanco);
    const QString firma = FirmaKodu.trimmed();
    QHash<int, Currency> girilen;
    TToplamlar acilis;
    // Without a firm or a plausible year nothing is queried for the previous column, which then
    // comes out as zeros.
    if (!firma.isEmpty() && Yil >= 1900) {
        girilen = oncekiDonemSatirlari(QStringLiteral("PEL_BILANCO_ONC_DONEM"), firma, Yil);
        if (girilen.isEmpty())
            acilis = acilisToplamlari(firma, Yil);
    }
    tabloyaCevir(*plan, htkBilanco, BilancoSatirlari(), &acilis, girilen);
    return plan;
}

std::unique_ptr<TMuhasebeHesapPlani> GelirTablosuHesapPlaniHazirla(const QString &FirmaKodu, qint32 Yil,
                                                                   bool Karsilastirmali, const QDate &Baslangic,
                                                                   const QDate &Bitis)
{
    auto plan = planHazirla(FirmaKodu, Yil, Baslangic, Bitis, kkGelirTablosu);
    const QString firma = FirmaKodu.trimmed();
    QHash<int, Currency> girilen;
    TToplamlar onceki;
    if (Karsilastirmali && !firma.isEmpty() && Yil >= 1900) {
        girilen = oncekiDonemSatirlari(QStringLiteral("PEL_GELIR_TAB_ONC_DONEM"), firma, Yil);
        if (girilen.isEmpty()) {
            // A null date stays null, so the previous chart also covers its whole year. Qt turns
            // 29 February into 28 February when the year before has no such day.
            const QDate bas = Baslangic.isValid() ? Baslangic.addYears(-1) : QDate();
            const QDate bit = Bitis.isValid() ? Bitis.addYears(-1) : QDate();
            // The previous year's chart lives only for this statement; its totals are copied out
            // before it is destroyed.
            onceki = plandanToplamlar(*planHazirla(firma, Yil - 1, bas, bit, kkGelirTablosu));
        }
    }
    // The null pointer marks a statement without comparison and leaves the previous values at
    // zero.
    tabloyaCevir(*plan, htkGelirTab, GelirTablosuSatirlari(), Karsilastirmali ? &onceki : nullptr, girilen);
    return plan;
}

bool TabloDegeriVar(const TMuhasebeHesapPlani *Plan)
{
    if (!Plan)
        return false;
    // Looks at statement values, not postings: an account with equal debits and credits does not
    // count as having one.
    for (int i = 0; i < Plan->Count(); ++i)
        if (Plan->GetItem(i)->TabloDegeri != Currency())
            return true;
    return false;
}

bool OncekiYilTabloDegeriVar(const TMuhasebeHesapPlani *Plan)
{
    if (!Plan)
        return false;
    for (int i = 0; i < Plan->Count(); ++i)
        if (Plan->GetItem(i)->TabloDegeri_OncekiYil != Currency())
            return true;
    return false;
}

namespace {
const TMuhasebeHesapKodu *tabloHesabi(const TMuhasebeHesapPlani *Plan, const QString &Kod)
{
    const TMuhasebeHesapKodu *h = Plan ? Plan->HesapBul(Kod) : nullptr;
    if (!h) {
        // Codes already reported, kept for the life of the program, so that a figure asked for
        // repeatedly is logged once. A missing chart has its own key, so its report does not
        // silence a later one for the same code in a real chart.
        static QSet<QString> bildirilen;
        const QString anahtar = Plan ? Kod.trimmed() : QStringLiteral("<tablo yok> ") + Kod.trimmed();
        if (!bildirilen.contains(anahtar)) {
            bildirilen.insert(anahtar);
            qWarning("Mali tabloda bulunmayan kod: %s", qPrintable(anahtar));
        }
    }
    return h;
}
} // namespace

Currency TabloDegeriBul(const TMuhasebeHesapPlani *Plan, const QString &Kod)
{
    const TMuhasebeHesapKodu *h = tabloHesabi(Plan, Kod);
    return h ? h->TabloDegeri : Currency();
}

Currency OncekiYilTabloDegeriBul(const TMuhasebeHesapPlani *Plan, const QString &Kod)
{
    const TMuhasebeHesapKodu *h = tabloHesabi(Plan, Kod);
    return h ? h->TabloDegeri_OncekiYil : Currency();
}

Currency BilancoFarki(const TMuhasebeHesapPlani *Plan, bool OncekiYil)
{
    // The two lookups share a signature, so one pointer selects the year for both sides. Assets of
    // 1,000 against 950 give 50; a missing line counts as 0.
    const auto deger = OncekiYil ? OncekiYilTabloDegeriBul : TabloDegeriBul;
    return deger(Plan, QStringLiteral("2B")) - deger(Plan, QStringLiteral("5B"));
}

QList<TTersBakiyeHesabi> TersBakiyeliHesaplar(const TMuhasebeHesapPlani *Plan)
{
    // A balance-sheet chart is recognised by its 2B line carrying htkBilanco, so an income
    // statement or a plain chart gives an empty list.
    const TMuhasebeHesapKodu *aktif = Plan ? Plan->HesapBul(QStringLiteral("2B")) : nullptr;
    if (!aktif || aktif->TabloKodu != htkBilanco)
        return {};
    // the statement's own lines are no accounts
    QSet<QString> satirlar;
    for (const TMaliTabloSatiri &s : BilancoSatirlari())
        satirlar.insert(s.Kod);
    // The moves are worked out again from the debit and credit totals, which tabloyaCevir leaves
    // unchanged, and so match those used for the current values.
    TToplamlar t;
    for (int i = 0; i < Plan->Count(); ++i) {
        const TMuhasebeHesapKodu *h = Plan->GetItem(i);
        if (!satirlar.contains(h->fHesapKodu))
            t.insert(h->fHesapKodu, {h->fBorc, h->fAlacak});
    }
    QList<TTersBakiyeHesabi> sonuc = tersBakiyeler(t, BilancoSatirlari());
    for (TTersBakiyeHesabi &h : sonuc)
        if (const TMuhasebeHesapKodu *k = Plan->HesapBul(h.Kod))
            h.Ad = k->fHesapAdi.trimmed();
    return sonuc;
}

TYansitilmamisMaliyetler YansitilmamisMaliyetler(const TMuhasebeHesapPlani *Plan)
{
    TYansitilmamisMaliyetler sonuc;
    if (!Plan)
        return sonuc;
    // Exactly three digits starting with 7: sub-accounts are kept out because their amounts are
    // already in the main account.
    const auto maliyetAnaHesabi = [](const QString &kod) {
        return kod.size() == 3 && kod.at(0) == u'7' &&
               std::all_of(kod.begin(), kod.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // group (two digits) -> its main accounts with a balance, and their net; the chart is in code order
    QMap<QString, QList<TYansitilmamisMaliyetHesabi>> gruplar;
    QHash<QString, Currency> grupBakiyeleri;
    for (int i = 0; i < Plan->Count(); ++i) {
        const TMuhasebeHesapKodu *h = Plan->GetItem(i);
        // A settled account adds nothing to its group's net and is not listed.
        if (!maliyetAnaHesabi(h->fHesapKodu) || h->fBorc == h->fAlacak)
            continue;
        const QString grup = h->fHesapKodu.left(2);
        const Currency bakiye = h->fBorc - h->fAlacak;
        gruplar[grup].append({h->fHesapKodu, h->fHesapAdi.trimmed(), bakiye});
        grupBakiyeleri[grup] += bakiye;
    }
    // A group is judged by its net. 730 with 500 debit and 731 with 500 credit net to zero and are
    // dropped; with 731 at 300 credit both are listed and 200 goes into Toplam. QMap keeps the
    // groups in code order.
    for (auto g = gruplar.cbegin(); g != gruplar.cend(); ++g) {
        const Currency net = grupBakiyeleri.value(g.key());
        if (net == Currency())
            continue;
        sonuc.Hesaplar.append(g.value());
        sonuc.Toplam += net;
    }
    return sonuc;
}

// ---- The closing of the income accounts ----

namespace {
// The query in oncekiKapanisNo has the same number written into its text. The two must stay equal,
// or an earlier closing voucher would not be found.
const qint16 kKapanisOzelKodu = 8;

// A sub-account is judged by its main account. Comparing as text gives numeric order because the
// codes have equal length. 690 lies outside the range, as it receives the result.
bool kapanacakHesap(const QString &kod)
{
    const QString ana = anaHesap(kod);
    return ana.size() == 3 && ana >= u"600" && ana <= u"689";
}

// The integration number of the closing voucher made earlier; 0 when none.
Currency oncekiKapanisNo(const QString &firmaKodu, qint32 yil)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL AND OZEL_FIS_KODU=8 AND ENTEGRE_KODU IS NOT NULL AND ENTEGRE_KODU<>0"));
    kapsam(r, firmaKodu, yil);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? DegeriParayaCevir(q->Value(0)) : Currency();
}
} // namespace

bool GelirKapanisFisiHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, TEntegrasyon &e, QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty() || Yil < 1900) {
        Hata = QStringLiteral("Firma ve yıl seçilmeden kapanış fişi oluşturulamaz.");
        return false;
    }
    const QDate tarih = Tarih.isValid() ? Tarih : QDate(Yil, 12, 31);
    // The balances are read for Yil up to this date, so a date in another year is refused.
    if (tarih.year() != Yil) {
        Hata = QStringLiteral("Kapanış fişinin tarihi çalışma yılı (%1) içinde olmalıdır.").arg(Yil);
        return false;
    }
    try {
        // the earlier closing voucher is left out, so that a second run closes the same balances again
        const auto plan = planHazirla(firma, Yil, QDate(), tarih);
        const TKayitHesaplari kayit(*plan);
        const TMuhasebeHesapKodu *karsi = kayit.IlkKayitHesabi(QStringLiteral("690"));
        if (!karsi) {
            Hata =
                EksikHesapMesaji({QStringLiteral("690")}) + QStringLiteral(" Gelir hesaplarının kapanışı yapılamaz.");
            return false;
        }
        e.SetBaglami(e.Baglami().Firmasi(firma, Yil));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftKapanis;
        e.OzelFisKodu = kKapanisOzelKodu;
        // Carrying over the earlier voucher's number ties the new one to it, so that a second
        // closing replaces the first; 0 means there is none.
        e.EntegreNo = oncekiKapanisNo(firma, Yil);
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisAciklamasi = QStringLiteral("GELİR TABLOSU HESAPLARININ KAPANIŞI");
        const QString aciklama = e.FisAciklamasi;
        Currency net; // credit minus debit of the closed accounts: the period's result before tax
        for (const TKendiBakiye &b : kayit.Bakiyeler()) {
            if (!kapanacakHesap(b.Hesap->fHesapKodu))
                continue;
            // The last two amounts are debit and credit, passed crosswise: a credit balance is
            // debited and a debit balance credited, which brings the account to zero.
            e.FisMaddeleri.SatirEkle(b.Hesap->fHesapKodu, b.Hesap->fHesapAdi, tarih, QString(), QString(), aciklama,
                                     b.AlacakBakiye(), b.BorcBakiye());
            net -= b.Net();
        }
        // The balancing line on 690. Income of 1,000 credit and expense of 700 debit give a net of
        // 300, credited to 690, so both sides of the voucher total 1,000. A loss is debited
        // instead, and a net of zero needs no line.
        if (net != Currency())
            e.FisMaddeleri.SatirEkle(karsi->fHesapKodu, karsi->fHesapAdi, tarih, QString(), QString(), aciklama,
                                     net < Currency() ? -net : Currency(), net > Currency() ? net : Currency());
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Kapanış fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool GelirHesaplariniKapat(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, QString &Hata)
{
    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(FirmaKodu.trimmed(), Yil));
    if (!GelirKapanisFisiHazirla(FirmaKodu, Yil, Tarih, e, Hata))
        return false;
    // The preparation succeeds even with no lines, for callers that combine it with other
    // vouchers; here an empty voucher is reported as a failure and not saved.
    if (e.FisMaddeleri.Count() == 0) {
        Hata = QStringLiteral("Kapatılacak bakiyesi olan gelir tablosu hesabı yok.");
        return false;
    }
    try {
        // Saving can fail by returning false or by throwing, and both end as a message in Hata.
        if (!e.Kaydet()) {
            Hata = e.HataMesaji();
            return false;
        }
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Kapanış fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
    return true;
}
