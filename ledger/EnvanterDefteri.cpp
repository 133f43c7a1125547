/*
 * Turns a firm's account balances on one day into a paged inventory book and runs the screen that
 * previews it and saves it as PDF. EnvanterDefteriHazirla checks the request, takes the balances
 * from a trial balance, groups detail accounts under their main account and passes the flat row
 * list to sayfala, which draws the pages and keeps the running totals. The form owns one prepared
 * book in fDefter and lends its address to the preview, so the preview is detached before that
 * book is replaced or dropped.
 */
#include "ledger/EnvanterDefteri.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Defterler.h"

#include "components/rapor/RaporModeli.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/Mizan.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/YevmiyeDefteri.h"

#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <vector>

namespace {

using namespace Rapor;

const QString kBaslik = QStringLiteral("Envanter Defteri");

// One printed line. Kebir marks a main account, which is drawn bold, unindented and counted in the
// totals; total lines leave it false and have no Kod.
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
constexpr double kSatirYuksekligi = 4.5;
constexpr double kGovdeBasi = 31;
constexpr double kGovdeSonu = 287;

// Makes a text object one row high. Word wrap is off, so a long account name stays on its own line
// instead of breaking into the next row.
THazirNesne metin(double sol, double ust, double genislik, const QString &m, TYatayHizalama hiza, bool kalin,
                  double boyut = 8)
{
    THazirNesne n;
    n.Tur = TNesneTuru::Metin;
    n.Alan = QRectF(sol, ust, genislik, kSatirYuksekligi);
    n.Metin = m;
    n.Yatay = hiza;
    n.KelimeKaydir = false;
    n.YaziTipi.Boyut = boyut;
    n.YaziTipi.Kalin = kalin;
    return n;
}

void satirYaz(THazirSayfa &s, double ust, const TEnvanterSatiri &r, bool kalin)
{
    // The condition groups as (main account or no code) ? 0 : indent. The indent is also taken off
    // the widths below, so a detail's code starts at 14 but still ends at 40, where the name
    // column begins.
    const double girinti = r.Kebir || r.Kod.isEmpty() ? 0 : kGirinti;
    if (!r.Kod.isEmpty())
        s.Nesneler.push_back(metin(kKodSol + girinti, ust, kKodGenislik - girinti, r.Kod, TYatayHizalama::Sol, kalin));
    if (!r.Ad.isEmpty())
        s.Nesneler.push_back(metin(kAdSol + girinti, ust, kAdGenislik - girinti, r.Ad, TYatayHizalama::Sol, kalin));
    s.Nesneler.push_back(metin(kBorcSol, ust, kTutarGenislik, DefterTutari(r.Borc), TYatayHizalama::Sag, kalin));
    s.Nesneler.push_back(metin(kAlacakSol, ust, kTutarGenislik, DefterTutari(r.Alacak), TYatayHizalama::Sag, kalin));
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
void sayfala(const TEnvanterSecenekleri &s, const std::vector<TEnvanterSatiri> &satirlar, THazirRapor &hedef)
{
    hedef.Temizle();
    hedef.Baslik = QStringLiteral("ENVANTER DEFTERİ");
    const int sigan = int((kGovdeSonu - kGovdeBasi) / kSatirYuksekligi);
    // Two rows are kept back for the carried total on top and the closing total below. With 0 the
    // paper decides: 256 / 4.5 gives 56 rows, so 54 accounts. A request for 40 gives min(42, 56) -
    // 2 = 40; one for 60 is cut to 54. The floor of 1 keeps the page loop advancing if the layout
    // constants ever shrink the body.
    const int govde = std::max(1, (s.SayfaSatirSayisi > 0 ? std::min(s.SayfaSatirSayisi + 2, sigan) : sigan) - 2);
    Currency borc, alacak;
    size_t i = 0;
    int sayfaNo = 0;
    // The body runs at least once, so even an empty list yields a page. With 120 rows and 54 to a
    // page, the pages take 54, 54 and 12.
    do {
        THazirSayfa sayfa;
        ++sayfaNo;
        sayfa.Nesneler.push_back(metin(10, 10, 190, hedef.Baslik, TYatayHizalama::Orta, true, 12));
        sayfa.Nesneler.push_back(metin(10, 17, 140, s.FirmaUnvani, TYatayHizalama::Sol, false));
        sayfa.Nesneler.push_back(metin(10, 21, 140,
                                       QStringLiteral("Tarih: ") + s.Tarih.toString(QStringLiteral("dd.MM.yyyy")),
                                       TYatayHizalama::Sol, false));
        sayfa.Nesneler.push_back(
            metin(150, 17, 50, QStringLiteral("Sayfa No: %1").arg(sayfaNo), TYatayHizalama::Sag, false));
        sayfa.Nesneler.push_back(
            metin(kKodSol, 26, kKodGenislik, QStringLiteral("Hesap Kodu"), TYatayHizalama::Sol, true));
        sayfa.Nesneler.push_back(
            metin(kAdSol, 26, kAdGenislik, QStringLiteral("Hesap Adı"), TYatayHizalama::Sol, true));
        sayfa.Nesneler.push_back(
            metin(kBorcSol, 26, kTutarGenislik, QStringLiteral("Borç Bakiye"), TYatayHizalama::Sag, true));
        sayfa.Nesneler.push_back(
            metin(kAlacakSol, 26, kTutarGenislik, QStringLiteral("Alacak Bakiye"), TYatayHizalama::Sag, true));
        double y = kGovdeBasi;
        if (sayfaNo > 1) {
            satirYaz(sayfa, y, toplam(QStringLiteral("Önceki Sayfadan Nakli Yekün"), borc, alacak), true);
            y += kSatirYuksekligi;
        }
        // i runs on across the pages while n counts the rows of this one; borc and alacak also
        // live outside the page loop, which is what makes them carry over.
        for (int n = 0; n < govde && i < satirlar.size(); ++n, ++i) {
            const TEnvanterSatiri &r = satirlar[i];
            satirYaz(sayfa, y, r, r.Kebir);
            // A main account of 500 with details of 300 and 200 adds 500; counting the details as
            // well would give 1000.
            if (r.Kebir) {
                borc += r.Borc;
                alacak += r.Alacak;
            }
            y += kSatirYuksekligi;
        }
        // i has already moved past this page's rows, so the caption depends on what is left. When
        // the last row exactly fills a page, that page gets the grand total and no further page is
        // started.
        satirYaz(
            sayfa, y,
            toplam(i < satirlar.size() ? QStringLiteral("Nakli Yekün") : QStringLiteral("Genel Toplam"), borc, alacak),
            true);
        hedef.Sayfalar.push_back(std::move(sayfa));
    } while (i < satirlar.size());
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

// The checks come first and Hedef is cleared only in sayfala, so a refused request leaves the
// caller's report as it was.
bool EnvanterDefteriHazirla(const TEnvanterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TEnvanterSecenekleri s = Secenekler;
    // Returns false in every case so that callers can return its result directly; a null Hata just
    // loses the message.
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (s.FirmaKodu.trimmed().isEmpty() || s.Yil < 1900)
        return hata(QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    // Must come before the year check: an invalid QDate reports year 0 and would be refused there
    // instead of getting the default.
    if (!s.Tarih.isValid())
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
    const TMizan mizan = MizanHazirla(plan, m);

    // a main account stands with its detail accounts that hold a balance; one with nothing left out
    std::vector<TEnvanterSatiri> satirlar;
    // The group being collected: the main account is at the front, its details behind it.
    std::vector<TEnvanterSatiri> grup;
    bool kebirBakiyeli = false;
    // A size above 1 means at least one detail was kept. So a main account whose balance is zero
    // still stands when its details cancel out, say 100 debit on one and 100 credit on another.
    const auto grubuYaz = [&] {
        if (!grup.empty() && (kebirBakiyeli || grup.size() > 1))
            satirlar.insert(satirlar.end(), grup.begin(), grup.end());
        grup.clear();
        kebirBakiyeli = false;
    };
    // Relies on each main account coming before its details in the trial balance; a detail that
    // turns up before the first main account has no group and is skipped.
    for (const TMizanSatiri &r : mizan.Satirlar) {
        const bool bakiyeli = r.BorcBakiye != Currency() || r.AlacakBakiye != Currency();
        if (r.Seviye == msKebir) {
            // The previous group is written before the flag is set, because grubuYaz resets
            // kebirBakiyeli.
            grubuYaz();
            kebirBakiyeli = bakiyeli;
        } else if (r.Seviye != msMuavin || !bakiyeli || grup.empty()) {
            continue;
        }
        // A main account is added even with a zero balance, since only its details, still to come,
        // can decide whether it stays.
        grup.push_back({r.Seviye == msKebir, r.HesapKodu, r.HesapAdi, r.BorcBakiye, r.AlacakBakiye});
    }
    // No further main account follows the last group to trigger its writing, so it is written
    // here.
    grubuYaz();
    // The notice row is not a main account, so it leaves the totals alone.
    if (satirlar.empty())
        satirlar.push_back(toplam(QStringLiteral("Bu tarihte bakiyesi olan hesap yok."), {}, {}));
    sayfala(s, satirlar, Hedef);
    return true;
}

// edTarih is created before DefterEkraniKur receives the callbacks, because both varsayilanlar and
// DefterHazirla use it.
TMuhasebe_EnvanterDefteri::TMuhasebe_EnvanterDefteri(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_EnvanterDefteri"), kBaslik);

    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edTarih = new TvxDateEdit(this);
    edTarih->setObjectName(QStringLiteral("edTarih"));
    form->addRow(QStringLiteral("Envanter Tarihi"), edTarih);
    DefterEkraniKur(
        this, VelnaForm1, duzen, form, edDosya_NM, Onizleme, [this] { DefterHazirla(); }, [this] { PdfKaydet(); },
        [this] { varsayilanlar(); });
}

TMuhasebe_EnvanterDefteri::~TMuhasebe_EnvanterDefteri()
{
    // the preview points at the pages: it lets go of them first
    Onizleme->RaporAta(nullptr);
}

// The working year's last day and a file named after the firm in the user's documents; a shown book is dropped.
void TMuhasebe_EnvanterDefteri::varsayilanlar()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    edTarih->setDate(QDate(Firma.Yil, 12, 31));
    // Firm code 001 and year 2024 give Envanter_001_2024.pdf.
    edDosya_NM->setText(
        BelgelerDosyasi(QStringLiteral("Envanter_%1_%2.pdf").arg(Firma.GercekKod.trimmed()).arg(Firma.Yil)));
}

// The old book goes before the new one is tried, so after a failure fDefter is empty and the
// preview shows no outdated pages.
bool TMuhasebe_EnvanterDefteri::DefterHazirla()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    TEnvanterSecenekleri s;
    s.FirmaKodu = Firma.GercekKod.trimmed();
    s.Yil = qint32(Firma.Yil);
    s.FirmaUnvani = Firma.ListeAdi;
    // An emptied field is passed on as an invalid date, which EnvanterDefteriHazirla replaces with
    // the year's last day.
    s.Tarih = edTarih->EditValue().isNull() ? QDate() : edTarih->Date();
    auto defter = std::make_unique<Rapor::THazirRapor>();
    QString hata;
    if (!EnvanterDefteriHazirla(s, *defter, &hata)) {
        uyar(hata);
        return false;
    }
    // Ownership moves to the form first; the preview gets a bare pointer that stays valid only as
    // long as fDefter keeps this book.
    fDefter = std::move(defter);
    Onizleme->RaporAta(fDefter.get());
    return true;
}

bool TMuhasebe_EnvanterDefteri::PdfKaydet()
{
    return DefterPdfKaydet(edDosya_NM->text().trimmed(), kBaslik, [this]() -> const Rapor::THazirRapor * {
        // Groups as (book present or just prepared) ? book : null. An existing book is used
        // without reading the date field again; when preparing fails, DefterHazirla has already
        // shown the reason.
        return fDefter || DefterHazirla() ? fDefter.get() : nullptr;
    });
}

void EnvanterDefteriEkraniniKaydet()
{
    // Registers a factory under the form's meta object; the widget passed in becomes the new
    // form's parent.
    FormSinifiKaydet(TMuhasebe_EnvanterDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_EnvanterDefteri(sahip); });
}
