/*
 * Builds the inventory book and streams it to a page target instead of holding the layout itself.
 * EnvanterDefteriYaz validates the request, reads the trial balance and gathers main accounts with
 * their details into rows; sayfala then feeds those rows to a TDefterSayfalayici, which calls back
 * for page headings and total lines. EnvanterDefteriHazirla is the same path with a target that
 * collects into a report. Rows must arrive in print order, because the totals grow as they are
 * placed.
 */
#include "ledger/EnvanterDefteriSayfalari.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <vector>

namespace {

using namespace Rapor;

// A line of the book. Kebir decides three things: bold type, no indent, and whether the amounts
// enter the totals.
struct TEnvanterSatiri
{
    bool Kebir = false;
    QString Kod, Ad;
    Currency Borc, Alacak;
};

// Hesap kodu, hesap adı, borç bakiyesi, alacak bakiyesi: 190 mm of an A4 page; detail accounts sit indented.
constexpr double kKodSol = 10, kKodGenislik = 30, kAdSol = 40, kAdGenislik = 110, kBorcSol = 150, kAlacakSol = 175,
                 kTutarGenislik = 25;
constexpr double kGirinti = 4;

// Draws one row at height ust. The amount cells are written even on a row without code or name,
// and the year goes with both amounts to ParaHucresi.
void satirYaz(THazirSayfa &s, double ust, const TEnvanterSatiri &r, bool kalin, int yil)
{
    // Total lines have no code, so they start flush left like main accounts. For details the 4
    // units added to the left edge are taken from the width, which keeps the right edges in place.
    const double girinti = r.Kebir || r.Kod.isEmpty() ? 0 : kGirinti;
    if (!r.Kod.isEmpty())
        s.Nesneler.push_back(
            DefterMetni(kKodSol + girinti, ust, kKodGenislik - girinti, r.Kod, TYatayHizalama::Sol, kalin));
    if (!r.Ad.isEmpty())
        s.Nesneler.push_back(
            DefterMetni(kAdSol + girinti, ust, kAdGenislik - girinti, r.Ad, TYatayHizalama::Sol, kalin));
    s.Nesneler.push_back(
        DefterMetni(kBorcSol, ust, kTutarGenislik, ParaHucresi(r.Borc, yil), TYatayHizalama::Sag, kalin));
    s.Nesneler.push_back(
        DefterMetni(kAlacakSol, ust, kTutarGenislik, ParaHucresi(r.Alacak, yil), TYatayHizalama::Sag, kalin));
}

TEnvanterSatiri toplam(const QString &ad, Currency borc, Currency alacak)
{
    TEnvanterSatiri t;
    t.Ad = ad;
    t.Borc = borc;
    t.Alacak = alacak;
    return t;
}

// The carried totals open every page after the first and close every page but the last; the last closes with the
// grand total. Only main accounts count: their balances hold their detail accounts'.
void sayfala(const TEnvanterSecenekleri &s, const std::vector<TEnvanterSatiri> &satirlar, TSayfaHedefi &hedef)
{
    const QString baslik = QStringLiteral("ENVANTER DEFTERİ");
    // Both callbacks hold references to baslik and s, so these must outlive the paginator; baslik
    // is declared ahead of it for that reason to hold.
    TDefterSayfalayici sayfalar(
        hedef, s.SayfaSatirSayisi,
        [&](THazirSayfa &sayfa, int no) {
            DefterSayfaBasligi(sayfa, baslik, s.FirmaUnvani,
                               QStringLiteral("Tarih: ") + s.Tarih.toString(QStringLiteral("dd.MM.yyyy")), no);
            // The captions are plain char literals with Turkish letters, hence fromUtf8 below; a
            // Latin-1 conversion would garble them.
            const struct
            {
                double Sol, Genislik;
                const char *Baslik;
                TYatayHizalama Hiza;
            } basliklar[] = {{kKodSol, kKodGenislik, "Hesap Kodu", TYatayHizalama::Sol},
                             {kAdSol, kAdGenislik, "Hesap Adı", TYatayHizalama::Sol},
                             {kBorcSol, kTutarGenislik, "Borç Bakiye", TYatayHizalama::Sag},
                             {kAlacakSol, kTutarGenislik, "Alacak Bakiye", TYatayHizalama::Sag}};
            for (const auto &b : basliklar)
                sayfa.Nesneler.push_back(
                    DefterMetni(b.Sol, kDefterSutunBasligi, b.Genislik, QString::fromUtf8(b.Baslik), b.Hiza, true));
        },
        [&](THazirSayfa &sayfa, double ust, const QString &ad, Currency borc, Currency alacak) {
            satirYaz(sayfa, ust, toplam(ad, borc, alacak), true, s.Yil);
        });
    hedef.Baslat(baslik);
    for (const TEnvanterSatiri &r : satirlar) {
        double ust = 0;
        // The page is asked for again for each row, as a page break may fall between two of them;
        // ust receives the row's height on that page.
        THazirSayfa *sayfa = sayfalar.Satir(ust);
        // A null page means the target wants no more: the rest is dropped and Bitir is not called.
        // EnvanterDefteriYaz still returns true then, so its result speaks for the request and not
        // for complete output.
        if (!sayfa)
            return;
        satirYaz(*sayfa, ust, r, r.Kebir, s.Yil);
        // Added only after the row has its place, so that a total drawn at a page break ahead of
        // this row does not already include it.
        if (r.Kebir)
            sayfalar.Topla(r.Borc, r.Alacak);
    }
    sayfalar.Bitir();
}

} // namespace

bool EnvanterDefteriHazirla(const TEnvanterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TRaporaTopla hedef(Hedef);
    return EnvanterDefteriYaz(Secenekler, hedef, Hata);
}

bool EnvanterDefteriYaz(const TEnvanterSecenekleri &Secenekler, TSayfaHedefi &Hedef, QString *Hata)
{
    TEnvanterSecenekleri s = Secenekler;
    const auto hata = [Hata](const QString &m) { return ListeHatasi(Hata, m); };
    if (s.FirmaKodu.trimmed().isEmpty() || s.Yil < 1900)
        return hata(QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    // Filled in ahead of the year comparison, which an empty date could not pass.
    if (TarihBosMu(s.Tarih))
        s.Tarih = QDate(s.Yil, 12, 31);
    if (s.Tarih.year() != s.Yil)
        return hata(QStringLiteral("Envanter tarihi çalışma yılı (%1) içinde olmalıdır.").arg(s.Yil));

    // a chart of its own: the shared one keeps the whole year for its other users
    TMuhasebeHesapPlani plan;
    plan.fSecenekler.fFirmaKodu = s.FirmaKodu.trimmed();
    plan.fSecenekler.fYil = s.Yil;
    TMizanSecenekleri m;
    m.Bitis = s.Tarih;
    m.Seviye = msMuavin;
    // the book shows the balances the year ends with, not the zeros its balance-sheet closing leaves
    m.BilancoKapanisiHaric = true;
    const TMizan mizan = MizanHazirla(plan, m);

    // a main account stands with its detail accounts that hold a balance; one with nothing left out
    std::vector<TEnvanterSatiri> satirlar;
    std::vector<TEnvanterSatiri> grup;
    bool kebirBakiyeli = false;
    // Keeps a group if the main account has a balance or any detail was collected. A lone main
    // account at zero is dropped, while one at zero with details of 250 debit and 250 credit is
    // printed with both.
    const auto grubuYaz = [&] {
        if (!grup.empty() && (kebirBakiyeli || grup.size() > 1))
            satirlar.insert(satirlar.end(), grup.begin(), grup.end());
        grup.clear();
        kebirBakiyeli = false;
    };
    // Levels between main and detail accounts are skipped, as are details without a balance. The
    // order of the trial balance does the grouping: a detail joins whichever main account came
    // last.
    for (const TMizanSatiri &r : mizan.Satirlar) {
        const bool bakiyeli = r.BorcBakiye != Currency() || r.AlacakBakiye != Currency();
        if (r.Seviye == msKebir) {
            // Has to run before the next line, since it clears the flag that line sets.
            grubuYaz();
            kebirBakiyeli = bakiyeli;
        } else if (r.Seviye != msMuavin || !bakiyeli || grup.empty()) {
            continue;
        }
        grup.push_back({r.Seviye == msKebir, r.HesapKodu, r.HesapAdi, r.BorcBakiye, r.AlacakBakiye});
    }
    // Writes the last group, which no later main account closes.
    grubuYaz();
    // Keeps the book from coming out without a body; with Kebir false, the row adds nothing to the
    // totals.
    if (satirlar.empty())
        satirlar.push_back(toplam(QStringLiteral("Bu tarihte bakiyesi olan hesap yok."), {}, {}));
    sayfala(s, satirlar, Hedef);
    return true;
}
