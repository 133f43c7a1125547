#include "ledger/YevmiyeDefteri.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GeciciKlasor.h"
#include "common/GelismisAciklama.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace Rapor;

struct TDefterSatiri
{
    // Ayrinti: a sub-account's line of a journal entry, its amount beside its main account's total; it counts
    // into no total
    enum TTur { Baslik, Hareket, Toplam, Ayrinti };
    TTur Tur = Hareket;
    QString Metin[4];
    Currency Borc, Alacak;
    // the running balance of a book that shows one (the subsidiary ledger, debit positive), or the amount of a
    // sub-account's line in the journal
    std::optional<Currency> Ek;
};

// Where a book's amounts stand among its columns: the debit, the credit and the extra amount (-1: none), which is
// either a running balance with its side or a plain amount.
struct TSutunDuzeni
{
    int Borc = 4, Alacak = 5, Ek = -1;
    bool EkBakiye = false;
};
const TSutunDuzeni kIkiTutar;
const TSutunDuzeni kBakiyeli{4, 5, 6, true};
// the sub-accounts' amounts stand left of the main accounts' debit and credit
const TSutunDuzeni kAyrintili{5, 6, 4, false};

// Madde/tarih, tarih/madde, hesap kodu, ad ve açıklama, borç, alacak: 190 mm of an A4 page as drawn; a column
// grows to its widest text and the names give up the room.
const std::vector<TDefterSutunu> kSutunlar = {{10, 16, TYatayHizalama::Sol},  {26, 19, TYatayHizalama::Sol},
                                              {45, 24, TYatayHizalama::Sol},  {69, 85, TYatayHizalama::Sol},
                                              {154, 23, TYatayHizalama::Sag}, {177, 23, TYatayHizalama::Sag}};
constexpr int kAdSutunu = 3;

// A balance without its sign, the side after it.
QString bakiyeMetni(Currency b, int yil)
{
    const Currency sifir;
    if (b == sifir)
        return ParaHucresi(sifir, yil);
    return ParaHucresi(b < sifir ? -b : b, yil) + (b > sifir ? QStringLiteral(" B") : QStringLiteral(" A"));
}

void satirYaz(THazirSayfa &s, const std::vector<TDefterSutunu> &sutunlar, const TSutunDuzeni &d, double ust,
              const TDefterSatiri &r, int yil)
{
    const bool kalin = r.Tur == TDefterSatiri::Baslik || r.Tur == TDefterSatiri::Toplam;
    for (int i = 0; i < 4; ++i)
        if (!r.Metin[i].isEmpty())
            s.Nesneler.push_back(
                DefterMetni(sutunlar[i].Sol, ust, sutunlar[i].Genislik, r.Metin[i], sutunlar[i].Hiza, kalin));
    // an amount that prints as nothing (a zero) takes no object: a book's line leaves one of its sides empty
    const auto tutar = [&](int k, const QString &m) {
        if (!m.isEmpty())
            s.Nesneler.push_back(
                DefterMetni(sutunlar[size_t(k)].Sol, ust, sutunlar[size_t(k)].Genislik, m, TYatayHizalama::Sag, kalin));
    };
    if (r.Tur == TDefterSatiri::Baslik)
        return;
    if (r.Tur != TDefterSatiri::Ayrinti) {
        tutar(d.Borc, ParaHucresi(r.Borc, yil));
        tutar(d.Alacak, ParaHucresi(r.Alacak, yil));
    }
    if (d.Ek >= 0 && r.Ek)
        tutar(d.Ek, d.EkBakiye ? bakiyeMetni(*r.Ek, yil) : ParaHucresi(*r.Ek, yil));
}

TDefterSatiri toplamSatiri(const QString &ad, Currency borc, Currency alacak)
{
    TDefterSatiri t;
    t.Tur = TDefterSatiri::Toplam;
    t.Metin[3] = ad;
    t.Borc = borc;
    t.Alacak = alacak;
    return t;
}

// A book's rows in order to the receiver, which answers false to stop them; asked again, the rows come again.
using TSatirAlici = std::function<bool(const TDefterSatiri &)>;
using TSatirlar = std::function<void(const TSatirAlici &)>;

// The rows of a book of accounts, in code order, to the receiver: each account opens with its header (code and
// name) and the balance it carries from before the range, its lines follow, its total closes it; an account that
// only carries shows in its place among the others. With Bakiyeli every line and total carries the running balance.
class THesapSatirlari
{
public:
    // Kalan: the net balance (debit positive) carried by each account that is shown even without lines.
    THesapSatirlari(const TSatirAlici &Al, QMap<QString, Currency> Kalan, std::function<QString(const QString &)> Ad,
                    const QDate &Bas, bool Bakiyeli)
        : fAl(Al), fKalan(std::move(Kalan)), fAd(std::move(Ad)), fBas(Bas), fBakiyeli(Bakiyeli)
    {
    }
    // False once the receiver has stopped the rows.
    bool Devam() const { return !fDur; }
    // A line of the account: its texts are the caller's; the totals and the balance are kept here.
    void Satir(const QString &Kod, TDefterSatiri &Satir)
    {
        if (!fAcik || Kod != fKod) {
            devirlerKadar(&Kod);
            ac(Kod);
        }
        say(Satir);
        ekle(Satir);
    }
    void Bitir()
    {
        devirlerKadar(nullptr);
        kapat();
    }

private:
    void ekle(const TDefterSatiri &r)
    {
        if (!fDur && !fAl(r))
            fDur = true;
    }
    void say(TDefterSatiri &r)
    {
        fBakiye += r.Borc - r.Alacak;
        fBorc += r.Borc;
        fAlacak += r.Alacak;
        if (fBakiyeli)
            r.Ek = fBakiye;
    }
    void kapat()
    {
        if (!fAcik)
            return;
        TDefterSatiri t = toplamSatiri(QStringLiteral("Hesap Toplamı"), fBorc, fAlacak);
        if (fBakiyeli)
            t.Ek = fBakiye;
        ekle(t);
        fAcik = false;
    }
    // by value: the code may be a key of fKalan, which the take below frees
    void ac(const QString Kod)
    {
        kapat();
        fAcik = true;
        fKod = Kod;
        fBorc = fAlacak = fBakiye = Currency();
        const Currency devir = fKalan.take(Kod);
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        b.Metin[2] = Kod;
        b.Metin[3] = fAd(Kod);
        ekle(b);
        if (devir == Currency())
            return;
        TDefterSatiri d;
        d.Metin[0] = fBas.toString(QStringLiteral("dd.MM.yyyy"));
        d.Metin[3] = QStringLiteral("Önceki Dönemden Devir");
        (devir > Currency() ? d.Borc : d.Alacak) = devir > Currency() ? devir : -devir;
        say(d);
        ekle(d);
    }
    void devirlerKadar(const QString *Kadar)
    {
        while (!fDur && !fKalan.isEmpty() && (!Kadar || fKalan.firstKey() < *Kadar))
            ac(fKalan.firstKey());
    }

    const TSatirAlici &fAl;
    QMap<QString, Currency> fKalan;
    std::function<QString(const QString &)> fAd;
    QDate fBas;
    bool fBakiyeli;
    bool fDur = false, fAcik = false;
    QString fKod;
    Currency fBorc, fAlacak, fBakiye;
};

// Lays the rows on pages as they come: the carried totals open every page after the first and close every page but
// the last; the last closes with the grand total. Before the pages the columns are measured: every text of a column
// and the largest totals the pages carry size the columns of all pages alike. Olcum, when given, yields rows that
// hold every text and amount the book's widest would (its grouped figures, not the lines); without it the rows are
// read twice, the first time only measuring. A book without rows has the one line Bos.
void sayfala(const QString &baslik, const TDefterSecenekleri &s, const QStringList &sutunBasliklari, const QString &bos,
             const TSatirlar &uret, TSayfaHedefi &hedef, const TSatirlar &olcum = {},
             const std::vector<TDefterSutunu> &sablon = kSutunlar, const TSutunDuzeni &duzen = kIkiTutar)
{
    const size_t sutunSayisi = sablon.size();
    const auto satirlar = [&](const TSatirAlici &al) {
        bool var = false;
        uret([&](const TDefterSatiri &r) {
            var = true;
            return al(r);
        });
        if (!var) {
            TDefterSatiri b;
            b.Tur = TDefterSatiri::Baslik;
            b.Metin[3] = bos;
            al(b);
        }
    };

    std::vector<double> enGenis(sutunSayisi, 0);
    std::vector<QString> son(sutunSayisi);
    std::vector<bool> olculdu(sutunSayisi, false);
    // rows in a run repeat a column's text (a day, a code): it is measured once
    const auto olc = [&](int k, const QString &m) {
        if (k == kAdSutunu || (olculdu[size_t(k)] && son[size_t(k)] == m))
            return;
        enGenis[size_t(k)] = std::max(enGenis[size_t(k)], DefterMetinGenisligi(m));
        son[size_t(k)] = m;
        olculdu[size_t(k)] = true;
    };
    for (int k = 0; k < int(sutunSayisi); ++k)
        olc(k, sutunBasliklari.value(k));
    Currency toplamBorc, toplamAlacak;
    (olcum ? olcum : TSatirlar(satirlar))([&](const TDefterSatiri &r) {
        for (int k = 0; k < 4; ++k)
            olc(k, r.Metin[k]);
        if (r.Tur != TDefterSatiri::Ayrinti) {
            olc(duzen.Borc, ParaHucresi(r.Borc, s.Yil));
            olc(duzen.Alacak, ParaHucresi(r.Alacak, s.Yil));
        }
        if (duzen.Ek >= 0 && r.Ek)
            olc(duzen.Ek, duzen.EkBakiye ? bakiyeMetni(*r.Ek, s.Yil) : ParaHucresi(*r.Ek, s.Yil));
        if (r.Tur == TDefterSatiri::Hareket) {
            toplamBorc += r.Borc;
            toplamAlacak += r.Alacak;
        }
        return true;
    });
    olc(duzen.Borc, ParaHucresi(toplamBorc, s.Yil));
    olc(duzen.Alacak, ParaHucresi(toplamAlacak, s.Yil));
    const std::vector<TDefterSutunu> sutunlar = DefterSutunlari(sablon, enGenis, kAdSutunu);

    const QString donem = QStringLiteral("%1 - %2").arg(s.BaslangicTarihi.toString(QStringLiteral("dd.MM.yyyy")),
                                                        s.BitisTarihi.toString(QStringLiteral("dd.MM.yyyy")));
    TDefterSayfalayici sayfalar(
        hedef, s.SayfaSatirSayisi,
        [&](THazirSayfa &sayfa, int no) {
            DefterSayfaBasligi(sayfa, baslik, s.FirmaUnvani, QStringLiteral("Dönem: ") + donem, no);
            for (int k = 0; k < int(sutunSayisi); ++k)
                sayfa.Nesneler.push_back(DefterMetni(sutunlar[size_t(k)].Sol, kDefterSutunBasligi,
                                                     sutunlar[size_t(k)].Genislik, sutunBasliklari.value(k),
                                                     sutunlar[size_t(k)].Hiza, true));
        },
        [&](THazirSayfa &sayfa, double ust, const QString &ad, Currency borc, Currency alacak) {
            satirYaz(sayfa, sutunlar, duzen, ust, toplamSatiri(ad, borc, alacak), s.Yil);
        });
    hedef.Baslat(baslik);
    bool devam = true;
    satirlar([&](const TDefterSatiri &r) {
        double ust = 0;
        THazirSayfa *sayfa = devam ? sayfalar.Satir(ust) : nullptr;
        if (!sayfa)
            return devam = false;
        satirYaz(*sayfa, sutunlar, duzen, ust, r, s.Yil);
        if (r.Tur == TDefterSatiri::Hareket)
            sayfalar.Topla(r.Borc, r.Alacak);
        return true;
    });
    if (devam)
        sayfalar.Bitir();
}

// A money column or a whole number as the cursor gives it, without the general conversion's detours (the books
// read a year's lines); any other kind of value through it.
Currency paraDegeri(const QVariant &v)
{
    static const int para = qMetaTypeId<Currency>();
    return v.typeId() == para ? *static_cast<const Currency *>(v.constData()) : DegeriParayaCevir(v);
}
qint64 tamsayiDegeri(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int *>(v.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong *>(v.constData());
    default:
        return DegeriBuyukTamsayiyaCevir(v);
    }
}

void kapsam(TSorguCalistir &r, const TDefterSecenekleri &s)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(s.FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(s.Yil);
}

// The names of the chart's accounts, or of its main accounts only (the general ledger names no other).
QHash<QString, QString> hesapAdlari(const TDefterSecenekleri &s, bool yalnizKebir = false)
{
    QHash<QString, QString> adlar;
    TSorguCalistir r(QStringLiteral("PEL_MUH_HESAP_PLANI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL"));
    if (yalnizKebir)
        r.Ekle(QStringLiteral("AND CHAR_LENGTH(TRIM(HESAP_KODU))<=3"));
    kapsam(r, s);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        adlar.insert(q->Value(0).toString().trimmed(), q->Value(1).toString().trimmed());
    return adlar;
}

const QStringList kSirasizNumaralar = {QStringLiteral("Kayıtlı yevmiye numaraları tarih sırasında değil;"),
                                       QStringLiteral("maddeler ilk numaradan tarih sırasıyla verilmiştir.")};

// A voucher of the year: its date and its fixed-point number.
using TMaddeAnahtari = QPair<QDate, Currency>;

// A voucher's journal number: the one its lines were numbered with, else one after the highest so far (Son, from
// the certified start on), which it then moves on.
qint64 maddeNumarasi(qint64 &Son, qint64 Kayitli)
{
    const qint64 no = Kayitli > 0 ? Kayitli : Son + 1;
    Son = std::max(Son, no);
    return no;
}

// How the journal numbers stored on the year's vouchers stand against the book's order and its first number.
enum class TKayitliNumaralar {
    // rising with date, then voucher number, from the first number on: the books keep them
    Gecerli,
    // given from below the certified first number (before the certified book was recorded)
    IlkNumaradanOnce,
    // not rising in that order
    Sirasiz,
};

// A voucher of the year in the book's order, with the smallest and the largest journal number its lines carry.
struct TKayitliMadde
{
    QDate Tarih;
    Currency FisNo;
    qint64 EnKucuk, EnBuyuk;
};

// The year's vouchers in the book's order, each to the receiver as it is read.
void kayitliMaddeleriGez(const TDefterSecenekleri &s, const std::function<void(const TKayitliMadde &)> &Al)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT TARIH, FIS_NO, MIN(CASE WHEN YEVMIYE_NO>0 THEN YEVMIYE_NO END), MAX(YEVMIYE_NO) "
                          "FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL GROUP BY TARIH, FIS_NO ORDER BY "
                          "TARIH, FIS_NO"));
    kapsam(r, s);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QVector<QVariant> &v = q->Satir();
        Al({v[0].toDate(), paraDegeri(v[1]), tamsayiDegeri(v[2]), std::max<qint64>(tamsayiDegeri(v[3]), 0)});
    }
}

// Judges the stored numbers as the vouchers pass, once: whether any was given from below the certified first
// number is known only at the end, so the count is kept from both starts it decides between.
class TNumaraDenetimi
{
public:
    explicit TNumaraDenetimi(qint32 Tasdikli) : fIlk(std::max<qint64>(Tasdikli, 1)), fSayim{{0, 0}, {fIlk - 1, fIlk - 1}}
    {
    }
    void Madde(const TKayitliMadde &m)
    {
        fIlkNumaradanOnce = fIlkNumaradanOnce || (m.EnBuyuk > 0 && m.EnKucuk < fIlk);
        // the lines of an entry agreeing
        fSirasiz = fSirasiz || (m.EnBuyuk > 0 && m.EnKucuk != m.EnBuyuk);
        // the numbers the book would print, the unnumbered entries counting on: each above the one before
        for (TSayim &c : fSayim) {
            if (c.Bozuk)
                continue;
            const qint64 no = maddeNumarasi(c.Son, m.EnBuyuk);
            c.Bozuk = no <= c.Onceki;
            c.Onceki = no;
        }
    }
    TKayitliNumaralar Sonuc() const
    {
        if (fSirasiz || fSayim[fIlkNumaradanOnce ? 0 : 1].Bozuk)
            return TKayitliNumaralar::Sirasiz;
        return fIlkNumaradanOnce ? TKayitliNumaralar::IlkNumaradanOnce : TKayitliNumaralar::Gecerli;
    }

private:
    struct TSayim
    {
        qint64 Son, Onceki;
        bool Bozuk = false;
    };
    qint64 fIlk;
    // from 1 (some stored number is below the first), from the certified first number
    TSayim fSayim[2];
    bool fIlkNumaradanOnce = false, fSirasiz = false;
};

// The journal number of every voucher of the year, in the vouchers' order: a year of vouchers held in one block.
using TMaddeNumaralari = std::vector<std::pair<TMaddeAnahtari, qint64>>;

qint64 maddeNumarasiBul(const TMaddeNumaralari &Numaralar, const TMaddeAnahtari &Madde)
{
    const auto i = std::lower_bound(Numaralar.cbegin(), Numaralar.cend(), Madde,
                                    [](const auto &n, const TMaddeAnahtari &m) { return n.first < m; });
    return i != Numaralar.cend() && i->first == Madde ? i->second : 0;
}

// The journal number of every voucher of the year, from one reading of the vouchers: their stored numbers are
// judged first, then given out as the book prints them.
TMaddeNumaralari maddeNumaralari(const TDefterSecenekleri &s)
{
    const qint32 tasdik = TasdikliYevmiyeBaslangici(s.FirmaKodu, s.Yil);
    TNumaraDenetimi denetim(tasdik);
    // each voucher with its highest stored number, given its journal number once the numbers are judged
    TMaddeNumaralari numaralar;
    kayitliMaddeleriGez(s, [&](const TKayitliMadde &m) {
        denetim.Madde(m);
        numaralar.emplace_back(TMaddeAnahtari{m.Tarih, m.FisNo}, m.EnBuyuk);
    });
    const bool yoksay = denetim.Sonuc() != TKayitliNumaralar::Gecerli;
    qint64 son = (tasdik > 0 ? tasdik : 1) - 1;
    for (auto &[madde, no] : numaralar)
        no = maddeNumarasi(son, yoksay ? 0 : no);
    // each voucher once, in date and number order as the reading gives them
    const auto once = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (!std::is_sorted(numaralar.begin(), numaralar.end(), once))
        std::sort(numaralar.begin(), numaralar.end(), once);
    return numaralar;
}

QString satirAciklamasi(const QString &ham)
{
    // a text without the parts' separator is its one part, trimmed: most lines, without the parsing
    if (!ham.contains(u'*'))
        return MetniKirp(ham);
    TGelismisAciklama a;
    GelismisAciklamaAyristir(ham, a);
    QStringList p;
    if (TarihDoluMu(a.Tarih))
        p << a.Tarih.toString(QStringLiteral("dd.MM.yyyy"));
    if (!a.EvrakNo.isEmpty())
        p << a.EvrakNo;
    if (!a.Aciklama.isEmpty())
        p << a.Aciklama;
    return p.join(u' ');
}


// A line of a voucher as the journal reads it: its account, its own text, its amounts.
struct TFisSatiri
{
    QString Kod, Aciklama;
    Currency Borc, Alacak;
};

// The main account of a code: its first three characters, the number of the uniform chart.
QString anaHesap(const QString &kod)
{
    return kod.left(3).trimmed();
}

// A journal entry's lines: for each main account it touches on a side, the main account's line with its total,
// and under it the sub-accounts' lines with their amounts apart; the debit side first, each side in the order its
// main accounts first come. A main account posted on one line of its own code alone is its line with its text.
std::vector<TDefterSatiri> maddeSatirlari(const std::vector<TFisSatiri> &fis, const QHash<QString, QString> &adlar)
{
    struct TGrup
    {
        QString Ana;
        bool Alacakli;
        std::vector<const TFisSatiri *> Satirlar;
        Currency Borc, Alacak;
    };
    std::vector<TGrup> gruplar;
    for (const TFisSatiri &f : fis) {
        const QString ana = anaHesap(f.Kod);
        // a line with only a credit stands on the credit side; any other on the debit side
        const bool alacakli = f.Borc == Currency() && f.Alacak != Currency();
        auto g = std::find_if(gruplar.begin(), gruplar.end(),
                              [&](const TGrup &x) { return x.Ana == ana && x.Alacakli == alacakli; });
        if (g == gruplar.end())
            g = gruplar.insert(gruplar.end(), TGrup{ana, alacakli, {}, {}, {}});
        g->Satirlar.push_back(&f);
        g->Borc += f.Borc;
        g->Alacak += f.Alacak;
    }
    std::stable_partition(gruplar.begin(), gruplar.end(), [](const TGrup &g) { return !g.Alacakli; });

    const auto adVeAciklama = [&adlar](const QString &kod, const QString &aciklama) {
        const QString ad = adlar.value(kod);
        if (aciklama.isEmpty())
            return ad;
        return ad.isEmpty() ? aciklama : ad + QStringLiteral(" - ") + aciklama;
    };
    std::vector<TDefterSatiri> satirlar;
    for (const TGrup &g : gruplar) {
        TDefterSatiri &h = satirlar.emplace_back();
        h.Borc = g.Borc;
        h.Alacak = g.Alacak;
        const TFisSatiri &ilk = *g.Satirlar.front();
        if (g.Satirlar.size() == 1 && ilk.Kod == g.Ana) {
            h.Metin[2] = ilk.Kod;
            h.Metin[3] = adVeAciklama(ilk.Kod, ilk.Aciklama);
            continue;
        }
        h.Metin[2] = g.Ana;
        h.Metin[3] = adlar.value(g.Ana);
        for (const TFisSatiri *f : g.Satirlar) {
            TDefterSatiri &a = satirlar.emplace_back();
            a.Tur = TDefterSatiri::Ayrinti;
            a.Metin[2] = f->Kod;
            a.Metin[3] = adVeAciklama(f->Kod, f->Aciklama);
            a.Ek = g.Alacakli ? f->Alacak - f->Borc : f->Borc - f->Alacak;
        }
    }
    return satirlar;
}

// A column's figures over the range's lines as SUM, SUM(ABS()), MIN and MAX give them: a null counts in none.
struct TSutunToplami
{
    Currency Toplam, Mutlak, EnAz, EnCok;
    bool Var = false;
    void Ekle(bool Dolu, Currency c)
    {
        if (!Dolu)
            return;
        Toplam += c;
        Mutlak += c < Currency() ? -c : c;
        EnAz = Var ? std::min(EnAz, c) : c;
        EnCok = Var ? std::max(EnCok, c) : c;
        Var = true;
    }
};

struct TAralikToplamlari
{
    TSutunToplami Borc, Alacak;
};

// A posting of the general ledger between its reading and its page.
struct TKebirKaydi
{
    QString Kod;
    QDate Gun;
    qint64 MaddeNo = 0;
    QString Aciklama;
    Currency Borc, Alacak;
};

// the postings held in memory before they go to the scratch file
std::atomic<qsizetype> gKebirBellekSiniri{qsizetype(4) << 20};
qsizetype kebirBellekSiniri()
{
    return gKebirBellekSiniri.load(std::memory_order_relaxed);
}

// The book's postings in their order, laid by until the columns are known: held up to a few megabytes, beyond
// that in a file of the program's private temporary folder, so that a year of a million lines is not held.
class TKebirKayitlari
{
public:
    bool Ekle(const TKebirKaydi &k)
    {
        // the code only when it changes: an account's postings follow one another
        const bool yeniKod = k.Kod != fSonKod;
        const qsizetype uzunluk = qsizetype(sizeof(quint32)) +
                                  (yeniKod ? metinUzunlugu(k.Kod) : qsizetype(sizeof(qint32))) +
                                  4 * qsizetype(sizeof(qint64)) + metinUzunlugu(k.Aciklama);
        if (fTampon.size() + uzunluk > kBlok && !yaz())
            return false;
        if (fTampon.capacity() < kBlok)
            fTampon.reserve(kBlok);
        const qsizetype bas = fTampon.size();
        fTampon.resize(bas + uzunluk);
        char *y = fTampon.data() + bas;
        deger(y, quint32(uzunluk));
        if (yeniKod) {
            metin(y, k.Kod);
            fSonKod = k.Kod;
        } else
            deger(y, qint32(-1));
        deger(y, k.Gun.toJulianDay());
        deger(y, k.MaddeNo);
        deger(y, k.Borc.Ham());
        deger(y, k.Alacak.Ham());
        metin(y, k.Aciklama);
        return true;
    }
    // What is still held goes to the file, when there is one.
    bool Bitir() { return !fDosyada || yaz(); }
    // Reading from the first posting again.
    bool Basa()
    {
        fOkunan = 0;
        if (!fDosyada)
            return true;
        fTampon.resize(0);
        return fDosya.seek(0) || hata(QStringLiteral("okunamadı"));
    }
    // The next posting into k, which keeps the code of the one before when it repeats; false at the end and on an
    // error (Hata then tells it).
    bool Oku(TKebirKaydi &k)
    {
        if (!doldur(qsizetype(sizeof(quint32)))) {
            // the end, or a posting cut short
            if (fHata.isEmpty() && fOkunan != fTampon.size())
                hata(QStringLiteral("okunamadı"));
            return false;
        }
        quint32 uzunluk;
        std::memcpy(&uzunluk, fTampon.constData() + fOkunan, sizeof uzunluk);
        if (!doldur(qsizetype(uzunluk)))
            return fHata.isEmpty() && hata(QStringLiteral("okunamadı"));
        const char *o = fTampon.constData() + fOkunan + sizeof(quint32);
        qint32 kod;
        std::memcpy(&kod, o, sizeof kod);
        if (kod >= 0)
            k.Kod = metin(o);
        else
            o += sizeof kod;
        k.Gun = QDate::fromJulianDay(deger<qint64>(o));
        k.MaddeNo = deger<qint64>(o);
        k.Borc = Currency::HamDegerden(deger<qint64>(o));
        k.Alacak = Currency::HamDegerden(deger<qint64>(o));
        k.Aciklama = metin(o);
        fOkunan += qsizetype(uzunluk);
        return true;
    }
    const QString &Hata() const { return fHata; }

private:
    const qsizetype kBlok = kebirBellekSiniri();

    static qsizetype metinUzunlugu(const QString &m)
    {
        return qsizetype(sizeof(qint32)) + m.size() * qsizetype(sizeof(QChar));
    }
    template <class T> static void deger(char *&y, const T &x)
    {
        std::memcpy(y, &x, sizeof(T));
        y += sizeof(T);
    }
    static void metin(char *&y, const QString &m)
    {
        deger(y, qint32(m.size()));
        std::memcpy(y, m.constData(), size_t(m.size()) * sizeof(QChar));
        y += m.size() * qsizetype(sizeof(QChar));
    }
    template <class T> static T deger(const char *&o)
    {
        T x;
        std::memcpy(&x, o, sizeof(T));
        o += sizeof(T);
        return x;
    }
    static QString metin(const char *&o)
    {
        const qint32 n = deger<qint32>(o);
        QString m(reinterpret_cast<const QChar *>(o), n);
        o += n * qsizetype(sizeof(QChar));
        return m;
    }
    bool hata(const QString &ne)
    {
        fHata = QStringLiteral("Kebir defterinin geçici dosyası %1: %2")
                    .arg(ne, fKlasor && !fKlasor->isValid() ? fKlasor->errorString() : fDosya.errorString());
        return false;
    }
    // The held postings to the end of the file.
    bool yaz()
    {
        if (!fDosyada) {
            fKlasor = std::make_unique<QTemporaryDir>(GeciciKlasorSablonu());
            if (!fKlasor->isValid())
                return hata(QStringLiteral("açılamadı"));
            fDosya.setFileName(fKlasor->filePath(QStringLiteral("kebir")));
            if (!fDosya.open(QIODevice::ReadWrite | QIODevice::Truncate))
                return hata(QStringLiteral("açılamadı"));
            fDosyada = true;
        }
        if (fDosya.write(fTampon) != fTampon.size())
            return hata(QStringLiteral("yazılamadı"));
        fTampon.resize(0);
        return true;
    }
    // At least n bytes of postings from fOkunan on, read on from the file; false when fewer are left.
    bool doldur(qsizetype n)
    {
        if (fTampon.size() - fOkunan >= n)
            return true;
        if (!fDosyada)
            return false;
        fTampon.remove(0, fOkunan);
        fOkunan = 0;
        const qsizetype kalan = fTampon.size();
        fTampon.resize(std::max(kBlok, n));
        const qint64 okunan = fDosya.read(fTampon.data() + kalan, fTampon.size() - kalan);
        fTampon.resize(kalan + std::max<qint64>(okunan, 0));
        if (okunan < 0)
            return hata(QStringLiteral("okunamadı"));
        return fTampon.size() >= n;
    }

    std::unique_ptr<QTemporaryDir> fKlasor;
    QFile fDosya;
    QByteArray fTampon;
    qsizetype fOkunan = 0;
    bool fDosyada = false;
    QString fHata, fSonKod;
};
} // namespace

qint32 TasdikliYevmiyeBaslangici(const QString &FirmaKodu, qint32 Yil)
{
    TSorguCalistir r(QStringLiteral("PEL_ENOTER_TASDIK_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 YEVMIYE_BASLANGIC FROM PEL_ENOTER_TASDIK_LISTESI WHERE "
                          "FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? q->Value(0).toInt() : 0;
}

bool DefterAraligiHazirla(TDefterSecenekleri &Secenekler, QString *Hata)
{
    TDefterSecenekleri &s = Secenekler;
    if (s.FirmaKodu.trimmed().isEmpty() || s.Yil < 1900)
        return ListeHatasi(Hata, QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    if (!s.BaslangicTarihi.isValid() || TarihBosMu(s.BaslangicTarihi))
        s.BaslangicTarihi = QDate(s.Yil, 1, 1);
    if (!s.BitisTarihi.isValid() || TarihBosMu(s.BitisTarihi))
        s.BitisTarihi = QDate(s.Yil, 12, 31);
    if (s.BaslangicTarihi > s.BitisTarihi)
        return ListeHatasi(Hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    return true;
}

bool YevmiyeDefteriHazirla(const TDefterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TRaporaTopla hedef(Hedef);
    return YevmiyeDefteriYaz(Secenekler, hedef, Hata);
}

bool YevmiyeDefteriYaz(const TDefterSecenekleri &Secenekler, TSayfaHedefi &Hedef, QString *Hata)
{
    TDefterSecenekleri s = Secenekler;
    if (!DefterAraligiHazirla(s, Hata))
        return false;
    const QHash<QString, QString> adlar = hesapAdlari(s);
    // the vouchers of the range take their numbers as they come, counting on from those before it; the year's
    // vouchers also give the range's days and its largest number to the columns. They are read once and not held
    // (a year may have a million): whether the stored numbers are kept is known only at the end, so the count runs
    // both ways along.
    const qint32 tasdik = TasdikliYevmiyeBaslangici(s.FirmaKodu, s.Yil);
    TNumaraDenetimi denetim(tasdik);
    struct TSayim
    {
        qint64 Son, OncekiSon, EnBuyukNo = 0;
    };
    // [0]: the stored numbers kept, [1]: set aside
    TSayim sayimlar[2];
    for (TSayim &c : sayimlar)
        c.Son = c.OncekiSon = (tasdik > 0 ? tasdik : 1) - 1;
    std::vector<QDate> gunler;
    kayitliMaddeleriGez(s, [&](const TKayitliMadde &m) {
        denetim.Madde(m);
        if (m.Tarih > s.BitisTarihi)
            return;
        for (int k = 0; k < 2; ++k) {
            TSayim &c = sayimlar[k];
            const qint64 no = maddeNumarasi(c.Son, k == 1 ? 0 : m.EnBuyuk);
            if (m.Tarih < s.BaslangicTarihi)
                c.OncekiSon = c.Son;
            else
                c.EnBuyukNo = std::max(c.EnBuyukNo, no);
        }
        if (m.Tarih >= s.BaslangicTarihi && (gunler.empty() || gunler.back() != m.Tarih))
            gunler.push_back(m.Tarih);
    });
    const TKayitliNumaralar kayitli = denetim.Sonuc();
    const bool yoksay = kayitli != TKayitliNumaralar::Gecerli;
    const qint64 oncekiSon = sayimlar[yoksay ? 1 : 0].OncekiSon, enBuyukNo = sayimlar[yoksay ? 1 : 0].EnBuyukNo;

    const auto uret = [&](const TSatirAlici &al) {
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.TARIH, F.FIS_NO, F.HESAP_KODU, ") + SatirAciklamasiSql(true) +
               QStringLiteral(", F.BORC, F.ALACAK, F.YEVMIYE_NO FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND "
                              "F.YIL=:YIL AND F.TARIH>=:TARIH1 AND F.TARIH<=:TARIH2 ORDER BY F.TARIH, F.FIS_NO, F.ID"));
        kapsam(r, s);
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(s.BitisTarihi);
        r.Execute();
        qint64 son = oncekiSon;
        // a voucher's lines wait for its header, whose number the highest of theirs gives
        TMaddeAnahtari anahtar{QDate(), Currency::Tamsayi(-1)};
        std::vector<TFisSatiri> fis;
        qint64 kayitliNo = 0;
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        // the note opens the book, above its first entry
        bool notYazilacak = kayitli == TKayitliNumaralar::Sirasiz;
        const auto fisiVer = [&] {
            if (fis.empty())
                return true;
            for (; notYazilacak; notYazilacak = false)
                for (const QString &m : kSirasizNumaralar) {
                    b.Metin[3] = m;
                    if (!al(b))
                        return false;
                }
            b.Metin[0] = QString::number(maddeNumarasi(son, yoksay ? 0 : kayitliNo));
            b.Metin[1] = TarihiGunAyYilMetnineCevir(anahtar.first);
            b.Metin[3] = QStringLiteral("Fiş No: %1").arg(NumaraMetni(anahtar.second));
            if (!al(b))
                return false;
            for (const TDefterSatiri &h : maddeSatirlari(fis, adlar))
                if (!al(h))
                    return false;
            fis.clear();
            return true;
        };
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const TMaddeAnahtari satirin{q->Value(0).toDate(), DegeriParayaCevir(q->Value(1))};
            if (satirin != anahtar) {
                if (!fisiVer())
                    return;
                anahtar = satirin;
                kayitliNo = 0;
            }
            kayitliNo = std::max(kayitliNo, DegeriBuyukTamsayiyaCevir(q->Value(6)));
            fis.push_back({q->Value(2).toString().trimmed(), satirAciklamasi(q->Value(3).toString()),
                           DegeriParayaCevir(q->Value(4)), DegeriParayaCevir(q->Value(5))});
        }
        fisiVer();
    };
    // What the columns must hold without reading the lines twice: the range's days and largest entry number, per
    // code of the range the smallest and largest amount its lines can show in the detail column, the smallest and
    // largest total of a main account's line (grouped by entry, main account and side, as the lines print), the sums
    // of those totals of either sign (the most a carried total can run to) and the range's sums, which the grand
    // total shows. Two grouped readings, no lines.
    const TSatirlar olcum = [&](const TSatirAlici &al) {
        if (gunler.empty())
            return;
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        b.Metin[0] = QString::number(enBuyukNo);
        for (const QDate &gun : gunler) {
            b.Metin[1] = TarihiGunAyYilMetnineCevir(gun);
            al(b);
        }
        b.Metin[0].clear();
        b.Metin[1].clear();
        const QString alacakli = QStringLiteral("F.BORC=0 AND F.ALACAK<>0");
        const QString aralik = QStringLiteral(" FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
                                              "F.TARIH>=:TARIH1 AND F.TARIH<=:TARIH2");
        const auto oku = [&](const QString &sql, const std::function<void(TSorgu &)> &satir) {
            TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
            r.Ekle(sql);
            kapsam(r, s);
            r.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
            r.ParamByName(QStringLiteral("TARIH2")).SetValue(s.BitisTarihi);
            r.Execute();
            for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
                satir(*q);
        };
        // a sub-account's amount: its debit less its credit on the debit side, the other way on the credit side
        TDefterSatiri a;
        a.Tur = TDefterSatiri::Ayrinti;
        oku(QStringLiteral("SELECT F.HESAP_KODU, MIN(CASE WHEN NOT (%1) THEN F.BORC-F.ALACAK END), MAX(CASE WHEN NOT "
                           "(%1) THEN F.BORC-F.ALACAK END), MIN(CASE WHEN %1 THEN F.ALACAK END), MAX(CASE WHEN %1 "
                           "THEN F.ALACAK END)")
                    .arg(alacakli) +
                aralik + QStringLiteral(" GROUP BY F.HESAP_KODU"),
            [&](TSorgu &q) {
                const QString kod = q.Value(0).toString().trimmed();
                for (const QString &k : {kod, anaHesap(kod)}) {
                    b.Metin[2] = k;
                    al(b);
                }
                for (int i = 1; i <= 4; ++i)
                    if (!DegerBosMu(q.Value(i))) {
                        a.Ek = DegeriParayaCevir(q.Value(i));
                        al(a);
                    }
            });
        b.Metin[2].clear();
        oku(QStringLiteral("SELECT MIN(B), MAX(B), MIN(A), MAX(A), SUM(B), SUM(A), SUM(IIF(B>0, B, 0)), SUM(IIF(A>0, "
                           "A, 0)), SUM(IIF(B<0, B, 0)), SUM(IIF(A<0, A, 0)) FROM (SELECT SUM(F.BORC) AS B, "
                           "SUM(F.ALACAK) AS A") +
                aralik +
                QStringLiteral(" GROUP BY F.TARIH, F.FIS_NO, SUBSTRING(TRIM(F.HESAP_KODU) FROM 1 FOR 3), IIF(%1, 1, "
                               "0))")
                    .arg(alacakli),
            [&](TSorgu &q) {
                // the lines' totals at both ends, and the totals the pages carry, which run no further than the
                // sums of the lines' totals of either sign
                for (const auto &[borc, alacak] : {std::pair{0, 2}, {1, 3}, {6, 7}, {8, 9}}) {
                    b.Borc = DegeriParayaCevir(q.Value(borc));
                    b.Alacak = DegeriParayaCevir(q.Value(alacak));
                    al(b);
                }
                TDefterSatiri toplam;
                toplam.Borc = DegeriParayaCevir(q.Value(4));
                toplam.Alacak = DegeriParayaCevir(q.Value(5));
                al(toplam);
            });
    };
    // Madde no, tarih, hesap kodu, ad ve açıklama, ayrıntı (the sub-accounts' amounts), borç, alacak
    static const std::vector<TDefterSutunu> sutunlar = {{10, 16, TYatayHizalama::Sol},  {26, 19, TYatayHizalama::Sol},
                                                        {45, 24, TYatayHizalama::Sol},  {69, 62, TYatayHizalama::Sol},
                                                        {131, 23, TYatayHizalama::Sag}, {154, 23, TYatayHizalama::Sag},
                                                        {177, 23, TYatayHizalama::Sag}};
    sayfala(QStringLiteral("YEVMİYE DEFTERİ"), s,
            {QStringLiteral("Madde No"), QStringLiteral("Tarih"), QStringLiteral("Hesap Kodu"),
             QStringLiteral("Hesap Adı / Açıklama"), QStringLiteral("Ayrıntı"), QStringLiteral("Borç"),
             QStringLiteral("Alacak")},
            QStringLiteral("Bu dönemde yevmiye kaydı yok."), uret, Hedef, olcum, sutunlar, kAyrintili);
    return true;
}

void KebirBellekSiniriAta(qsizetype bayt)
{
    gKebirBellekSiniri.store(std::max<qsizetype>(bayt, 1), std::memory_order_relaxed);
}

bool KebirDefteriHazirla(const TDefterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TRaporaTopla hedef(Hedef);
    return KebirDefteriYaz(Secenekler, hedef, Hata);
}

bool KebirDefteriYaz(const TDefterSecenekleri &Secenekler, TSayfaHedefi &Hedef, QString *Hata)
{
    TDefterSecenekleri s = Secenekler;
    if (!DefterAraligiHazirla(s, Hata))
        return false;
    const QHash<QString, QString> adlar = hesapAdlari(s, true);
    const TMaddeNumaralari numaralar = maddeNumaralari(s);

    // What every main account carries from before the range (grouped, as the lines before it are few or many).
    QMap<QString, QPair<Currency, Currency>> tumDevirler;
    {
        TSorguCalistir d(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        d.Ekle(QStringLiteral("SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, SUM(F.BORC), SUM(F.ALACAK) FROM "
                              "PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:TARIH1 "
                              "GROUP BY 1"));
        kapsam(d, s);
        d.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
        d.Execute();
        for (TSorgu *q = d.Query(); q->Open() && !q->Eof(); q->Next()) {
            auto &t = tumDevirler[q->Value(0).toString().trimmed()];
            t.first += DegeriParayaCevir(q->Value(1));
            t.second += DegeriParayaCevir(q->Value(2));
        }
    }

    // The range's lines, read once: gathered into the postings as they come and laid by in the file, and summed
    // as they pass into what sizes the columns (the range's sums, the sums of its amounts' sizes, its smallest and
    // largest line: a null amount counts in none of them), before the first page is laid out.
    TKebirKayitlari kayitlar;
    TAralikToplamlari aralik;
    {
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, F.TARIH, F.FIS_NO, ") +
               SatirAciklamasiSql(true) +
               QStringLiteral(", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
                              "F.TARIH>=:TARIH1 AND F.TARIH<=:TARIH2 ORDER BY 1, F.TARIH, F.FIS_NO, F.ID"));
        kapsam(r, s);
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(s.BitisTarihi);
        r.Execute();
        // the journal's main-account lines: an entry's lines of the account on one side make one posting, under
        // the text of the first of them; the debit side's posting first
        TKebirKaydi yanlar[2];
        bool acik[2] = {false, false};
        QString kod;
        TMaddeAnahtari madde;
        qint64 maddeNo = 0;
        const auto ver = [&] {
            for (int y = 0; y < 2; ++y)
                if (std::exchange(acik[y], false) && !kayitlar.Ekle(yanlar[y]))
                    return false;
            return true;
        };
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QVector<QVariant> &v = q->Satir();
            const QString satirKodu = v[0].toString().trimmed();
            const TMaddeAnahtari satirMaddesi{v[1].toDate(), paraDegeri(v[2])};
            if (satirKodu != kod || satirMaddesi != madde) {
                if (!ver())
                    return ListeHatasi(Hata, kayitlar.Hata());
                kod = satirKodu;
                madde = satirMaddesi;
                maddeNo = maddeNumarasiBul(numaralar, madde);
            }
            const bool borcVar = !v[4].isNull(), alacakVar = !v[5].isNull();
            const Currency borc = borcVar ? paraDegeri(v[4]) : Currency(),
                           alacak = alacakVar ? paraDegeri(v[5]) : Currency();
            aralik.Borc.Ekle(borcVar, borc);
            aralik.Alacak.Ekle(alacakVar, alacak);
            // a line with only a credit stands on the credit side, as its sides compare in the statement
            const int yon = borcVar && alacakVar && borc == Currency() && alacak != Currency() ? 1 : 0;
            TKebirKaydi &h = yanlar[yon];
            if (!acik[yon]) {
                acik[yon] = true;
                h.Kod = kod;
                h.Gun = madde.first;
                h.MaddeNo = maddeNo;
                h.Aciklama = satirAciklamasi(v[3].toString());
                h.Borc = h.Alacak = Currency();
            }
            h.Borc += borc;
            h.Alacak += alacak;
        }
        if (!ver() || !kayitlar.Bitir())
            return ListeHatasi(Hata, kayitlar.Hata());
    }

    QMap<QString, Currency> devirNetleri;
    for (auto i = tumDevirler.cbegin(); i != tumDevirler.cend(); ++i)
        devirNetleri.insert(i.key(), i->first - i->second);
    bool okundu = true;
    const auto uret = [&](const TSatirAlici &al) {
        // a main account that carries, even a balance that nets to nothing, shows under its header
        THesapSatirlari hesaplar(
            al, devirNetleri, [&adlar](const QString &kod) { return adlar.value(kod); }, s.BaslangicTarihi, false);
        TDefterSatiri h;
        QDate gun;
        QString gunMetni;
        TKebirKaydi k;
        okundu = kayitlar.Basa();
        while (okundu && hesaplar.Devam() && kayitlar.Oku(k)) {
            h.Borc = k.Borc;
            h.Alacak = k.Alacak;
            // the account's postings come day after day: a day's text is made once
            if (k.Gun != gun) {
                gun = k.Gun;
                gunMetni = TarihiGunAyYilMetnineCevir(gun);
            }
            h.Metin[0] = gunMetni;
            h.Metin[1] = QString::number(k.MaddeNo);
            h.Metin[3] = std::move(k.Aciklama);
            hesaplar.Satir(k.Kod, h);
        }
        okundu = okundu && kayitlar.Hata().isEmpty();
        hesaplar.Bitir();
    };
    // What the columns must hold, without reading the lines a second time: the days and entry numbers of the range,
    // the codes, what each main account carries, the range's sums and its smallest and largest line.
    const TSatirlar olcum = [&](const TSatirAlici &al) {
        const QString gunBicimi = QStringLiteral("dd.MM.yyyy");
        TDefterSatiri m;
        m.Tur = TDefterSatiri::Baslik;
        m.Metin[0] = s.BaslangicTarihi.toString(gunBicimi);
        m.Metin[1] = QStringLiteral("0");
        al(m);
        qint64 enBuyukNo = 0;
        QDate onceki;
        for (const auto &[madde, no] : numaralar) {
            enBuyukNo = std::max(enBuyukNo, no);
            const QDate gun = madde.first;
            if (gun != onceki && gun >= s.BaslangicTarihi && gun <= s.BitisTarihi) {
                m.Metin[0] = TarihiGunAyYilMetnineCevir(gun);
                al(m);
                onceki = gun;
            }
        }
        m.Metin[1] = QString::number(enBuyukNo);
        al(m);

        // the codes: every main account of the chart and every one that carries
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        for (auto i = adlar.cbegin(); i != adlar.cend(); ++i) {
            b.Metin[2] = i.key();
            al(b);
        }
        b.Metin[2].clear();
        const std::pair<Currency, Currency> uclar[] = {{aralik.Borc.EnAz, aralik.Alacak.EnAz},
                                                       {aralik.Borc.EnCok, aralik.Alacak.EnCok}};
        for (const auto &[borc, alacak] : uclar) {
            b.Borc = borc;
            b.Alacak = alacak;
            al(b);
        }
        // the lines counted into the book's totals: what each account carries and the range's sums
        Currency enCokDevirBorc, enCokDevirAlacak;
        for (auto i = tumDevirler.cbegin(); i != tumDevirler.cend(); ++i) {
            b.Metin[2] = i.key();
            al(b);
            TDefterSatiri h;
            if (i->first > i->second)
                h.Borc = i->first - i->second;
            else
                h.Alacak = i->second - i->first;
            enCokDevirBorc = std::max(enCokDevirBorc, h.Borc);
            enCokDevirAlacak = std::max(enCokDevirAlacak, h.Alacak);
            al(h);
        }
        TDefterSatiri h;
        h.Borc = aralik.Borc.Toplam;
        h.Alacak = aralik.Alacak.Toplam;
        al(h);
        // no account's total runs past what it carries and the sizes of all the range's amounts
        al(toplamSatiri(QStringLiteral("Hesap Toplamı"), enCokDevirBorc + aralik.Borc.Mutlak,
                        enCokDevirAlacak + aralik.Alacak.Mutlak));
        // nor a posting of an entry's negative lines past their sizes, with its sign
        h.Borc = aralik.Borc.EnAz < Currency() ? -aralik.Borc.Mutlak : Currency();
        h.Alacak = aralik.Alacak.EnAz < Currency() ? -aralik.Alacak.Mutlak : Currency();
        al(h);
    };
    sayfala(QStringLiteral("KEBİR DEFTERİ"), s,
            {QStringLiteral("Tarih"), QStringLiteral("Madde No"), QStringLiteral("Hesap Kodu"),
             QStringLiteral("Hesap Adı / Açıklama"), QStringLiteral("Borç"), QStringLiteral("Alacak")},
            QStringLiteral("Bu dönemde kebir hareketi yok."), uret, Hedef, olcum);
    return okundu || ListeHatasi(Hata, kayitlar.Hata());
}

bool MuavinDefteriHazirla(const TDefterSecenekleri &Secenekler, const QString &Kod1, const QString &Kod2,
                          THazirRapor &Hedef, QString *Hata)
{
    TRaporaTopla hedef(Hedef);
    return MuavinDefteriYaz(Secenekler, Kod1, Kod2, hedef, Hata);
}

bool MuavinDefteriYaz(const TDefterSecenekleri &Secenekler, const QString &Kod1, const QString &Kod2,
                      TSayfaHedefi &Hedef, QString *Hata)
{
    TDefterSecenekleri s = Secenekler;
    if (!DefterAraligiHazirla(s, Hata))
        return false;
    const TMuavinSuzgeci suzgec(s.FirmaKodu, s.Yil, Kod1, Kod2, s.BaslangicTarihi, s.BitisTarihi);
    if (!MuavinAraligiDenetle(suzgec.FirmaKodu, suzgec.Yil, suzgec.Kod1, suzgec.Kod2, s.BaslangicTarihi, s.BitisTarihi,
                              Hata))
        return false;
    const Currency sifir;
    const auto mutlak = [&sifir](Currency c) { return c < sifir ? -c : c; };
    const QString gunBicimi = QStringLiteral("dd.MM.yyyy");

    // Per account of the range what it carries, its range's sums, its smallest and largest line and its largest
    // journal number: grouped readings of the asked accounts, which size the columns without reading the lines.
    struct THesap
    {
        Currency Devir, Borc, Alacak, EnAzBorc, EnAzAlacak, EnCokBorc, EnCokAlacak, MutlakBorc, MutlakAlacak;
        qint64 EnBuyukYevmiye = 0;
        bool Satirli = false;
    };
    QMap<QString, THesap> hesaplar;
    TMuhasebeHesapPlani plan;
    try {
        suzgec.Oku(QStringLiteral("PEL_MUH_FIS"), QStringLiteral("F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK)"),
                   TMuavinSuzgeci::Devir, QStringLiteral("GROUP BY F.HESAP_KODU"), [&](TSorgu &q) {
                       hesaplar[q.Value(0).toString().trimmed()].Devir +=
                           DegeriParayaCevir(q.Value(1)) - DegeriParayaCevir(q.Value(2));
                   });
        for (auto i = hesaplar.begin(); i != hesaplar.end();)
            i = i->Devir == sifir ? hesaplar.erase(i) : std::next(i);
        suzgec.Oku(QStringLiteral("PEL_MUH_FIS"),
                   QStringLiteral("F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK), MIN(F.BORC), MIN(F.ALACAK), MAX(F.BORC), "
                                  "MAX(F.ALACAK), SUM(ABS(F.BORC)), SUM(ABS(F.ALACAK)), MAX(F.YEVMIYE_NO)"),
                   TMuavinSuzgeci::Hareketler, QStringLiteral("GROUP BY F.HESAP_KODU"), [&](TSorgu &q) {
                       THesap &h = hesaplar[q.Value(0).toString().trimmed()];
                       const Currency enAzB = DegeriParayaCevir(q.Value(3)), enAzA = DegeriParayaCevir(q.Value(4));
                       const Currency enCokB = DegeriParayaCevir(q.Value(5)), enCokA = DegeriParayaCevir(q.Value(6));
                       // codes stored with blanks after them fall into the group of the trimmed code
                       h.EnAzBorc = h.Satirli ? std::min(h.EnAzBorc, enAzB) : enAzB;
                       h.EnAzAlacak = h.Satirli ? std::min(h.EnAzAlacak, enAzA) : enAzA;
                       h.EnCokBorc = h.Satirli ? std::max(h.EnCokBorc, enCokB) : enCokB;
                       h.EnCokAlacak = h.Satirli ? std::max(h.EnCokAlacak, enCokA) : enCokA;
                       h.Borc += DegeriParayaCevir(q.Value(1));
                       h.Alacak += DegeriParayaCevir(q.Value(2));
                       h.MutlakBorc += DegeriParayaCevir(q.Value(7));
                       h.MutlakAlacak += DegeriParayaCevir(q.Value(8));
                       h.EnBuyukYevmiye = std::max(h.EnBuyukYevmiye, q.Value(9).toLongLong());
                       h.Satirli = true;
                   });
        // the names of the asked accounts only
        plan.fSecenekler.fBaslangicHesabi = suzgec.Kod1;
        plan.fSecenekler.fBitisHesabi = suzgec.Kod2;
        plan.Hazirla(mhaHesapAdi, {}, suzgec.Yil, suzgec.FirmaKodu);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    const auto hesapAdi = [&plan](const QString &kod) {
        const auto *h = plan.HesapBul(kod);
        return h ? h->fHesapAdi : GecersizHesapAdi(kod);
    };

    // an account shows without lines only when it carries a balance
    QMap<QString, Currency> devirNetleri;
    for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i)
        if (i->Devir != sifir)
            devirNetleri.insert(i.key(), i->Devir);
    const auto uret = [&](const TSatirAlici &al) {
        THesapSatirlari satirlar(al, devirNetleri, hesapAdi, s.BaslangicTarihi, true);
        TDefterSatiri h;
        suzgec.Oku(QStringLiteral("PEL_MUH_FIS"),
                   QStringLiteral("F.HESAP_KODU, F.TARIH, F.YEVMIYE_NO, ") + SatirAciklamasiSql(true) +
                       QStringLiteral(", F.BORC, F.ALACAK"),
                   TMuavinSuzgeci::Hareketler,
                   QStringLiteral("ORDER BY F.HESAP_KODU, F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"), [&](TSorgu &q) {
                       if (!satirlar.Devam())
                           return;
                       const qint64 yevmiye = q.Value(2).toLongLong();
                       h.Metin[0] = DegeriTariheCevir(q.Value(1)).date().toString(gunBicimi);
                       h.Metin[1] = yevmiye ? QString::number(yevmiye) : QString();
                       h.Metin[3] = satirAciklamasi(q.Value(3).toString());
                       h.Borc = DegeriParayaCevir(q.Value(4));
                       h.Alacak = DegeriParayaCevir(q.Value(5));
                       satirlar.Satir(q.Value(0).toString().trimmed(), h);
                   });
        satirlar.Bitir();
    };
    // What the columns must hold without reading the lines twice: the range's days, per account its code, its
    // smallest and largest line and journal number, what it carries, its sums, and the largest balance it can run
    // to (what it carries and the larger of its sums; with a negative line, both sums of the lines' sizes).
    const TSatirlar olcum = [&](const TSatirAlici &al) {
        TDefterSatiri m;
        m.Tur = TDefterSatiri::Baslik;
        for (const QDate &gun : {s.BaslangicTarihi, s.BitisTarihi}) {
            m.Metin[0] = gun.toString(gunBicimi);
            al(m);
        }
        for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i) {
            const THesap &a = i.value();
            TDefterSatiri b;
            b.Tur = TDefterSatiri::Baslik;
            b.Metin[1] = QString::number(a.EnBuyukYevmiye);
            b.Metin[2] = i.key();
            al(b);
            const std::pair<Currency, Currency> uclar[] = {{a.EnAzBorc, a.EnAzAlacak}, {a.EnCokBorc, a.EnCokAlacak}};
            for (const auto &[enBorc, enAlacak] : uclar) {
                b.Borc = enBorc;
                b.Alacak = enAlacak;
                al(b);
            }
            TDefterSatiri d;
            (a.Devir > Currency() ? d.Borc : d.Alacak) = mutlak(a.Devir);
            al(d);
            const Currency borc = d.Borc + a.Borc, alacak = d.Alacak + a.Alacak;
            d.Borc = a.Borc;
            d.Alacak = a.Alacak;
            al(d);
            const bool eksiVar = a.EnAzBorc < Currency() || a.EnAzAlacak < Currency();
            TDefterSatiri t = toplamSatiri(QStringLiteral("Hesap Toplamı"), borc, alacak);
            const Currency enCok =
                mutlak(a.Devir) + (eksiVar ? a.MutlakBorc + a.MutlakAlacak : std::max(a.Borc, a.Alacak));
            // on either side: the letters differ in width
            for (const Currency &b : {enCok, -enCok}) {
                t.Ek = b;
                al(t);
            }
        }
    };
    // Tarih, yevmiye no, hesap kodu, ad ve açıklama, borç, alacak, bakiye
    static const std::vector<TDefterSutunu> sutunlar = {{10, 16, TYatayHizalama::Sol},  {26, 13, TYatayHizalama::Sol},
                                                        {39, 22, TYatayHizalama::Sol},  {61, 68, TYatayHizalama::Sol},
                                                        {129, 23, TYatayHizalama::Sag}, {152, 23, TYatayHizalama::Sag},
                                                        {175, 25, TYatayHizalama::Sag}};
    try {
        sayfala(QStringLiteral("MUAVİN DEFTER"), s,
                {QStringLiteral("Tarih"), QStringLiteral("Yev. No"), QStringLiteral("Hesap Kodu"),
                 QStringLiteral("Hesap Adı / Açıklama"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
                 QStringLiteral("Bakiye")},
                QStringLiteral("Bu dönemde muavin hareketi yok."), uret, Hedef, olcum, sutunlar, kBakiyeli);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}
