/*
 * Derives year-on-year analyses from finished balance sheet and income statement figures: each
 * line's share and change, a fixed set of ratios, and a flow of funds statement. All of them look
 * lines up by code in the plans they are given, and a line that is not found counts as 0. Ratios
 * are kept as a numerator and denominator pair and are divided only when TOran is asked for a
 * number or a text. Nothing is written back to the plans.
 */
#include "ledger/MaliAnalizMotoru.h"

#include "ledger/MaliTablolar.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"


#include <functional>
#include <limits>

namespace {

// Gives Pay / Payda x carpan x 10^basamak as a whole number, halves rounded away from zero. Both
// amounts are raw units of the same scale, so the scale cancels out. With 1 / 8, two places and
// carpan 1, the exact 12.5 becomes 13, that is 0.13. An undefined ratio gives 0, so callers that
// must tell it from a real 0 ask Tanimli first.
__int128 yuvarla(const TOran &o, int basamak, qint64 carpan)
{
    if (!o.Tanimli())
        return 0;
    // Widened before multiplying, so that the scaled product is not limited to 64 bits.
    __int128 pay = __int128(o.Pay.Ham()) * carpan;
    for (int i = 0; i < basamak; ++i)
        pay *= 10;
    __int128 payda = o.Payda.Ham();
    // The sign is set aside and both sides are made positive, because the half added below would
    // round a negative quotient toward zero.
    const bool eksi = (pay < 0) != (payda < 0);
    if (pay < 0)
        pay = -pay;
    if (payda < 0)
        payda = -payda;
    // Doubling both sides adds half the divisor without losing it when the divisor is odd: 5 / 3
    // gives (10 + 3) / 6 = 2.
    const __int128 q = (2 * pay + payda) / (2 * payda);
    return eksi ? -q : q;
}

Currency mutlak(Currency c)
{
    return c < Currency() ? -c : c;
}

} // namespace

// A result beyond 64 bits is held at the nearest limit instead of wrapping to a wrong sign or
// size.
qint64 TOran::Yuvarlanmis(int basamak, qint64 carpan) const
{
    const __int128 q = yuvarla(*this, basamak, carpan);
    if (q > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (q < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(q);
}

// Writes the ratio with two decimals, a comma before them and dots between thousands; as a
// percentage it is multiplied by 100 before rounding, so 0.12345 shows 12,35 and not 12,00. The
// text carries no percent sign.
QString TOran::Metin(bool yuzde) const
{
    if (!Tanimli())
        return QStringLiteral("—");
    __int128 q = yuvarla(*this, 2, yuzde ? 100 : 1);
    // The sign is read after rounding, so -0.004 shows as 0,00 without a minus.
    const bool eksi = q < 0;
    if (eksi)
        q = -q;
    const int kurus = int(q % 100);
    __int128 tam = q / 100;
    QString rakamlar;
    int say = 0;
    // Digits come from the right, with a dot before every third one: 1234 is built as 4, 34, 234,
    // 1.234. The loop runs at least once, so a value below 1 still gets its leading 0.
    do {
        if (say > 0 && say % 3 == 0)
            rakamlar.prepend(u'.');
        rakamlar.prepend(QChar(u'0' + int(tam % 10)));
        tam /= 10;
        ++say;
    } while (tam > 0);
    const QString metin = QStringLiteral("%1,%2").arg(rakamlar).arg(kurus, 2, 10, QChar(u'0'));
    return eksi && q != 0 ? u'-' + metin : metin;
}

namespace {

// Null for a missing plan as well as for a code the plan lacks, so callers test just once.
const TMuhasebeHesapKodu *satirHesabi(const TMuhasebeHesapPlani *plan, const QString &kod)
{
    return plan ? plan->HesapBul(kod) : nullptr;
}

// Builds one row per line of the layout, in layout order, also for lines the plan lacks, which
// stand at 0. tabani names the code of the line that serves as the denominator for a given line;
// each year's share uses that year's own base. Without a plan the list is empty.
QList<TAnalizSatiri> analiz(const TMuhasebeHesapPlani *plan, const QList<TMaliTabloSatiri> &yerlesim,
                            const std::function<QString(const TMaliTabloSatiri &)> &tabani)
{
    QList<TAnalizSatiri> sonuc;
    if (!plan)
        return sonuc;
    const auto cari = [plan](const QString &k) {
        const TMuhasebeHesapKodu *h = satirHesabi(plan, k);
        return h ? h->TabloDegeri : Currency();
    };
    const auto onceki = [plan](const QString &k) {
        const TMuhasebeHesapKodu *h = satirHesabi(plan, k);
        return h ? h->TabloDegeri_OncekiYil : Currency();
    };
    for (const TMaliTabloSatiri &s : yerlesim) {
        TAnalizSatiri a;
        a.Kod = s.Kod;
        a.Baslik = s.Baslik;
        a.AraToplam = s.AraToplam;
        a.Taraf = s.Taraf;
        a.Cari = cari(s.Kod);
        a.Onceki = onceki(s.Kod);
        const QString taban = tabani(s);
        a.CariPay = {a.Cari, cari(taban)};
        a.OncekiPay = {a.Onceki, onceki(taban)};
        a.Degisim = a.Cari - a.Onceki;
        // Divided by the size of the previous amount, so the sign of the ratio follows the change:
        // from -200 to -100 is 100 / 200 = 0.50, where the signed base would give -0.50.
        a.DegisimOrani = {a.Degisim, mutlak(a.Onceki)};
        sonuc << a;
    }
    return sonuc;
}

} // namespace

QList<TAnalizSatiri> BilancoAnalizi(const TMuhasebeHesapPlani *Bilanco)
{
    // every line against the total of its side
    return analiz(Bilanco, BilancoSatirlari(), [](const TMaliTabloSatiri &s) {
        return s.Taraf == thtAktif ? QStringLiteral("2B") : QStringLiteral("5B");
    });
}

QList<TAnalizSatiri> GelirTablosuAnalizi(const TMuhasebeHesapPlani *GelirTablosu)
{
    // every line against net sales
    return analiz(GelirTablosu, GelirTablosuSatirlari(),
                  [](const TMaliTabloSatiri &) { return QStringLiteral("61A"); });
}

QString OranGrubuAdi(TOranGrubu Grup)
{
    switch (Grup) {
    case ogLikidite:
        return QStringLiteral("LİKİDİTE ORANLARI");
    case ogMaliYapi:
        return QStringLiteral("MALİ YAPI ORANLARI");
    case ogFaaliyet:
        return QStringLiteral("FAALİYET ORANLARI");
    case ogKarlilik:
        return QStringLiteral("KÂRLILIK ORANLARI");
    }
    // Reached just by a value outside the enumeration.
    return QString();
}

// Every ratio is a quotient of two sums of statement lines, computed for both years from the same
// terms. Either plan may be null; its terms then count as 0, and the rows are still listed.
QList<TOranSatiri> OranAnalizi(const TMuhasebeHesapPlani *Bilanco, const TMuhasebeHesapPlani *GelirTablosu)
{
    // a term: a line of either statement, summed with its sign
    struct TTerim
    {
        const char *Kod;
        int Isaret;
    };
    using TIfade = std::initializer_list<TTerim>;
    // TIfade does not own its terms; they live until the end of the ekle call that lists them, so
    // they are summed at once and must not be stored.
    const auto deger = [&](TIfade ifade, bool onceki) {
        Currency t;
        for (const TTerim &x : ifade) {
            const QString kod = QString::fromLatin1(x.Kod);
            // the income statement's lines are the ones starting with 6
            const TMuhasebeHesapKodu *h = satirHesabi(kod.startsWith(u'6') ? GelirTablosu : Bilanco, kod);
            const Currency v = h ? (onceki ? h->TabloDegeri_OncekiYil : h->TabloDegeri) : Currency();
            t += x.Isaret < 0 ? -v : v;
        }
        return t;
    };
    QList<TOranSatiri> sonuc;
    // The flag is stored for whoever shows the row; the pair itself is not multiplied by 100. The
    // formula is text for the reader and is not evaluated, so a change to the terms must be made
    // in it too.
    const auto ekle = [&](TOranGrubu grup, const char *adi, const char *formul, TIfade pay, TIfade payda,
                          bool yuzde = false) {
        TOranSatiri s;
        s.Grup = grup;
        s.Adi = QString::fromUtf8(adi);
        s.Formul = QString::fromUtf8(formul);
        s.Cari = {deger(pay, false), deger(payda, false)};
        s.Onceki = {deger(pay, true), deger(payda, true)};
        s.Yuzde = yuzde;
        sonuc << s;
    };
    ekle(ogLikidite, "Cari Oran", "Dönen Varlıklar / Kısa Vadeli Yabancı Kaynaklar", {{"1", 1}}, {{"3", 1}});
    ekle(ogLikidite, "Asit-Test Oranı", "(Dönen Varlıklar - Stoklar) / Kısa Vadeli Yabancı Kaynaklar",
         {{"1", 1}, {"15", -1}}, {{"3", 1}});
    ekle(ogLikidite, "Nakit Oranı", "(Hazır Değerler + Menkul Kıymetler) / Kısa Vadeli Yabancı Kaynaklar",
         {{"10", 1}, {"11", 1}}, {{"3", 1}});
    ekle(ogMaliYapi, "Kaldıraç (Borç) Oranı",
         "(Kısa Vadeli Yabancı Kaynaklar + Uzun Vadeli Yabancı Kaynaklar) / Aktif Toplamı", {{"3", 1}, {"4", 1}},
         {{"2B", 1}});
    ekle(ogMaliYapi, "Özkaynak Oranı", "Özkaynaklar / Aktif Toplamı", {{"5", 1}}, {{"2B", 1}});
    ekle(ogMaliYapi, "Özkaynaklar / Yabancı Kaynaklar",
         "Özkaynaklar / (Kısa Vadeli Yabancı Kaynaklar + Uzun Vadeli Yabancı Kaynaklar)", {{"5", 1}},
         {{"3", 1}, {"4", 1}});
    ekle(ogMaliYapi, "Duran Varlıklar / Özkaynaklar", "Duran Varlıklar / Özkaynaklar", {{"2", 1}}, {{"5", 1}});
    ekle(ogMaliYapi, "Kısa Vadeli Yabancı Kaynaklar / Yabancı Kaynaklar",
         "Kısa Vadeli Yabancı Kaynaklar / (Kısa Vadeli Yabancı Kaynaklar + Uzun Vadeli Yabancı Kaynaklar)", {{"3", 1}},
         {{"3", 1}, {"4", 1}});
    // The turnover ratios divide by the balance of the same year, not by an average of two years.
    ekle(ogFaaliyet, "Alacak Devir Hızı", "Net Satışlar / Ticari Alacaklar", {{"61A", 1}}, {{"12", 1}});
    ekle(ogFaaliyet, "Stok Devir Hızı", "Satışların Maliyeti / Stoklar", {{"62", 1}}, {{"15", 1}});
    ekle(ogFaaliyet, "Aktif Devir Hızı", "Net Satışlar / Aktif Toplamı", {{"61A", 1}}, {{"2B", 1}});
    ekle(ogFaaliyet, "Özkaynak Devir Hızı", "Net Satışlar / Özkaynaklar", {{"61A", 1}}, {{"5", 1}});
    ekle(ogFaaliyet, "Net İşletme Sermayesi Devir Hızı",
         "Net Satışlar / (Dönen Varlıklar - Kısa Vadeli Yabancı Kaynaklar)", {{"61A", 1}}, {{"1", 1}, {"3", -1}});
    // A gross profit of 250 on sales of 1000 is kept as 250 / 1000 and reads 25,00 once written as
    // a percentage.
    ekle(ogKarlilik, "Brüt Kâr Marjı (%)", "Brüt Satış Kârı / Net Satışlar x 100", {{"62A", 1}}, {{"61A", 1}}, true);
    ekle(ogKarlilik, "Faaliyet Kâr Marjı (%)", "Faaliyet Kârı / Net Satışlar x 100", {{"63A", 1}}, {{"61A", 1}}, true);
    ekle(ogKarlilik, "Net Kâr Marjı (%)", "Dönem Net Kârı / Net Satışlar x 100", {{"69", 1}}, {{"61A", 1}}, true);
    ekle(ogKarlilik, "Özkaynak Kârlılığı (%)", "Dönem Net Kârı / Özkaynaklar x 100", {{"69", 1}}, {{"5", 1}}, true);
    ekle(ogKarlilik, "Aktif Kârlılığı (%)", "Dönem Net Kârı / Aktif Toplamı x 100", {{"69", 1}}, {{"2B", 1}}, true);
    return sonuc;
}

// Splits the balance sheet changes into sources and uses of funds, then sets their difference
// beside the change in working capital. Without a balance sheet the table stays empty; without an
// income statement the result counts as 0. The rows are appended in display order, so the order of
// the steps is the layout of the report.
TFonAkimTablosu FonAkimTablosu(const TMuhasebeHesapPlani *Bilanco, const TMuhasebeHesapPlani *GelirTablosu)
{
    TFonAkimTablosu t;
    if (!Bilanco)
        return t;
    const auto degisim = [Bilanco](const QString &kod) {
        const TMuhasebeHesapKodu *h = satirHesabi(Bilanco, kod);
        return h ? h->TabloDegeri - h->TabloDegeri_OncekiYil : Currency();
    };
    const TMuhasebeHesapKodu *sonuc = satirHesabi(GelirTablosu, QStringLiteral("69"));
    const Currency kar = sonuc ? sonuc->TabloDegeri : Currency();

    // the changes of the lines of the fixed assets (2), the long-term liabilities (4) and the equity (5); the
    // period's result is taken from the income statement, so line 59 brings only what moved besides it
    struct TKalem
    {
        QString Kod, Baslik;
        Currency Degisim;
    };
    QList<TKalem> duran, uzunVade, ozkaynak;
    for (const TMaliTabloSatiri &s : BilancoSatirlari()) {
        // Subtotals repeat the amounts of the lines beneath them and would be counted twice.
        if (s.AraToplam)
            continue;
        const QChar sinif = s.Kod.at(0);
        Currency d = degisim(s.Kod);
        if (s.Kod == u"59")
            d -= kar;
        // Classes 1 and 3 are left out on purpose of the items: together they form the working
        // capital that the statement explains.
        if (sinif == u'2')
            duran << TKalem{s.Kod, s.Baslik, d};
        else if (sinif == u'4')
            uzunVade << TKalem{s.Kod, s.Baslik, d};
        else if (sinif == u'5')
            ozkaynak << TKalem{s.Kod, s.Baslik, d};
    }

    using T = TFonAkimSatiri;
    // kalem adds to whichever total this points at, so it must be set before the first item of
    // each section.
    Currency *toplam = nullptr;
    // one item: its lines whose change has the sign asked (artis: increases), each as a positive amount
    const auto kalem = [&](const QString &baslik, const QList<TKalem> &kalemler, bool artis) {
        // The heading goes in before its details and gets its sum afterwards. Its position is kept
        // rather than a reference, since appending may move the rows. An item without matching
        // lines keeps its heading with 0, and a change of 0 appears on neither side.
        const qsizetype yer = t.Satirlar.size();
        t.Satirlar << T{T::fsKalem, QString(), baslik, Currency()};
        Currency top;
        for (const TKalem &k : kalemler) {
            const bool uygun = artis ? k.Degisim > Currency() : k.Degisim < Currency();
            if (!uygun)
                continue;
            const Currency v = mutlak(k.Degisim);
            t.Satirlar << T{T::fsAyrinti, k.Kod, k.Baslik, v};
            top += v;
        }
        t.Satirlar[yer].Tutar = top;
        *toplam += top;
    };

    t.Satirlar << T{T::fsBolum, QString(), QStringLiteral("A. FON KAYNAKLARI"), Currency()};
    toplam = &t.Kaynaklar;
    // Profit and loss rows both appear in every table, one of them at 0; a loss is entered as a
    // positive use further down.
    t.Satirlar << T{T::fsKalem, QString(), QStringLiteral("Dönem Kârı"), kar > Currency() ? kar : Currency()};
    t.Kaynaklar += kar > Currency() ? kar : Currency();
    kalem(QStringLiteral("Duran Varlık Azalışları"), duran, false);
    kalem(QStringLiteral("Uzun Vadeli Yabancı Kaynak Artışları"), uzunVade, true);
    kalem(QStringLiteral("Özkaynak Artışları"), ozkaynak, true);
    t.Satirlar << T{T::fsToplam, QString(), QStringLiteral("FON KAYNAKLARI TOPLAMI"), t.Kaynaklar};

    t.Satirlar << T{T::fsBolum, QString(), QStringLiteral("B. FON KULLANIMLARI"), Currency()};
    toplam = &t.Kullanimlar;
    t.Satirlar << T{T::fsKalem, QString(), QStringLiteral("Dönem Zararı"), kar < Currency() ? -kar : Currency()};
    t.Kullanimlar += kar < Currency() ? -kar : Currency();
    kalem(QStringLiteral("Duran Varlık Artışları"), duran, true);
    kalem(QStringLiteral("Uzun Vadeli Yabancı Kaynak Azalışları"), uzunVade, false);
    kalem(QStringLiteral("Özkaynak Azalışları (Dağıtılan Kâr Dahil)"), ozkaynak, false);
    t.Satirlar << T{T::fsToplam, QString(), QStringLiteral("FON KULLANIMLARI TOPLAMI"), t.Kullanimlar};

    t.NetIsletmeSermayesiDegisimi = t.Kaynaklar - t.Kullanimlar;
    const Currency donen = degisim(QStringLiteral("1")), kisaVade = degisim(QStringLiteral("3"));
    // The same change reached from the other side. When both years balance and the lines add up to
    // their totals, the two agree: profit 70, long-term debt +60, other equity +20 and fixed
    // assets +100 give 150 - 100 = 50, as do current assets +130 less short-term debt +80. Both
    // figures are kept for the caller and are not compared here.
    t.BilancodanDegisim = donen - kisaVade;
    // The caption tells the direction, so the amount is written without sign; no change at all
    // reads as an increase of 0.
    t.Satirlar << T{T::fsToplam, QString(),
                    t.NetIsletmeSermayesiDegisimi < Currency()
                        ? QStringLiteral("C. NET İŞLETME SERMAYESİNDEKİ AZALIŞ (A - B)")
                        : QStringLiteral("C. NET İŞLETME SERMAYESİNDEKİ ARTIŞ (A - B)"),
                    mutlak(t.NetIsletmeSermayesiDegisimi)};
    // Unlike the items above, these two keep their sign, so that the first less the second gives
    // BilancodanDegisim.
    t.Satirlar << T{T::fsKalem, QString(), QStringLiteral("Dönen Varlıklardaki Değişim"), donen};
    t.Satirlar << T{T::fsKalem, QString(), QStringLiteral("Kısa Vadeli Yabancı Kaynaklardaki Değişim"), kisaVade};
    return t;
}
