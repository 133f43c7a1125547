/*
 * Turns the text of an input field into numbers, amounts, dates and typed values and back, and
 * works out spin limits and the places of side buttons and pop-ups. Number texts are split into
 * sign, whole digits and fraction digits; rounding, grouping and the exact conversions work on
 * those digit strings, and doubles appear only where a double is asked for or given. Typed text
 * follows the separators of BicimAyarlari, while canonical text has a point and no grouping. An
 * unreadable or unsuitable typed value comes back as nullopt, so the caller can leave its field
 * alone. The date functions share a TTarihDurumu that the caller passes in and that they change.
 */
#include "components/kontroller/AkilliAlanYordamlari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

// A tab is not among the word breaks, so a letter after a tab keeps its case.
bool KelimeBasiMi(QChar onceki)
{
    return onceki == u'\n' || onceki == u'\r' || onceki == u' ' || onceki == u'.';
}

// Both first-letter kinds raise the letter at each word start; only ktSadeceIlkHarfBuyuk lowers
// the rest first. "mEHMET bey" becomes "MEHMET Bey" with ktIlkHarfBuyuk and "Mehmet Bey" with
// ktSadeceIlkHarfBuyuk.
QString HarfCevir(const QString &metin, TKarakterTipi tip)
{
    switch (tip) {
    case ktBuyuk:
        return TurkceBuyukHarfeCevir(metin);
    case ktKucuk:
        return TurkceKucukHarfeCevir(metin);
    case ktIlkHarfBuyuk:
    case ktSadeceIlkHarfBuyuk: {
        QString s = tip == ktSadeceIlkHarfBuyuk ? TurkceKucukHarfeCevir(metin) : metin;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (i == 0 || KelimeBasiMi(s.at(i - 1)))
                s[i] = TurkceBuyukHarf(s.at(i));
        }
        return s;
    }
    case ktNormal:
        break;
    }
    return metin;
}

namespace {

// Read from the settings at each call, so a text must be formatted and read back under the same
// settings.
QChar Ayrac()
{
    return BicimAyarlari().OndalikAyraci;
}

// Whole digits (with a possible leading '-') and fraction of a text, blanks skipped; nullopt when unreadable.
struct TParcalar
{
    bool Negatif = false;
    QString Tam;
    QString Kesir;
};

// YazilanSayiOku has the first word. The loops below see only what it refused, and they accept a
// text without any digit, so a result does not mean that Tam holds something.
std::optional<TParcalar> Parcala(const QString &metin)
{
    // a typed or pasted amount, grouped or not, as every amount field reads it
    if (const std::optional<TYazilanSayi> y = YazilanSayiOku(metin))
        return TParcalar{y->Negatif, y->Tam, y->Kesir};
    // what holds no digit yet: empty, blanks, a lone "-" or ","
    TParcalar p;
    const QString s = metin.trimmed();
    const qsizetype ayrac = s.indexOf(Ayrac());
    const QString tam = ayrac < 0 ? s : s.left(ayrac);
    const QString kesir = ayrac < 0 ? QString() : s.mid(ayrac + 1);
    bool rakamGoruldu = false;
    // The sign counts only once and only before the first digit: "-12" passes, "12-3" and "--1" do
    // not. Blanks are skipped here but not in the fraction.
    for (QChar c : tam) {
        if (c.isDigit()) {
            p.Tam += c;
            rakamGoruldu = true;
        } else if (c == u'-' && !rakamGoruldu && !p.Negatif) {
            p.Negatif = true;
        } else if (c != u' ') {
            return std::nullopt;
        }
    }
    // A second decimal separator ends up in this part and makes the text unreadable, as it is no
    // digit.
    for (QChar c : kesir) {
        if (!c.isDigit())
            return std::nullopt;
        p.Kesir += c;
    }
    return p;
}

// The leading "(" alone decides; a closing one is not required, so a half-typed "(50" already
// counts as negative. The pointer must not be null. Without a leading "(" a stray ")" stays in the
// text for the reader to judge.
QString ParantezsizMetin(const QString &metin, bool *parantezli)
{
    QString s = metin.trimmed();
    *parantezli = s.startsWith(u'(');
    if (*parantezli) {
        s.remove(u'(');
        s.remove(u')');
    }
    return s;
}

// Groups are counted from the right: with seven digits a blank goes before index 1 and index 4, so
// "1234567" gives "1 234 567". Pass digits only, as a sign would be counted as one of them.
QString TamGrupla(const QString &rakamlar)
{
    QString sonuc;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            sonuc += u' ';
        sonuc += rakamlar.at(i);
    }
    return sonuc;
}

// "199" + 1 as decimal digits: "200"; the carry may lengthen the text.
QString BirEkle(QString rakamlar)
{
    // Trailing nines turn to zeros until a smaller digit takes the carry. If none does, as in
    // "999" or an empty text, the loop runs out and a "1" is put in front.
    for (qsizetype i = rakamlar.size() - 1; i >= 0; --i) {
        if (rakamlar.at(i) != u'9') {
            rakamlar[i] = QChar(rakamlar.at(i).unicode() + 1);
            return rakamlar;
        }
        rakamlar[i] = u'0';
    }
    return u'1' + rakamlar;
}

} // namespace

// Rounds half away from zero, as the sign is kept elsewhere and only the first dropped digit
// decides. ondalik must not be negative, because it is used as an index into kesir.
void RakamlariYuvarla(QString &tam, QString &kesir, int ondalik)
{
    if (kesir.size() <= ondalik)
        return;
    const bool yukari = kesir.at(ondalik) >= u'5';
    kesir.truncate(ondalik);
    if (!yukari)
        return;
    // Whole part and fraction are joined so that a carry can cross the separator. For "9" and
    // "996" with two decimals, "999" becomes "1000", which splits into "10" and "00". The split
    // counts from the right because the carry may add a digit.
    const QString birlesik = BirEkle(tam + kesir);
    tam = birlesik.left(birlesik.size() - ondalik);
    kesir = birlesik.right(ondalik);
}

// Gives 0 for an unreadable text as well as for a real zero; ask SayiOkunabilir when the
// difference matters.
double SayiOku(const QString &metin)
{
    const std::optional<TParcalar> p = Parcala(metin);
    if (!p || p->Tam.isEmpty())
        return 0;
    bool tamam = false;
    const double deger =
        (p->Tam + (p->Kesir.isEmpty() ? QString() : u'.' + p->Kesir)).toDouble(&tamam) * (p->Negatif ? -1 : 1);
    return tamam ? deger : 0;
}

// The accounting form of a negative: "(12)" gives -12.
double ParantezliSayiOku(const QString &metin)
{
    bool parantezli = false;
    const QString s = ParantezsizMetin(metin, &parantezli);
    return parantezli ? -SayiOku(s) : SayiOku(s);
}

// Tells unreadable from unfinished: an empty text, a lone "-" or a lone "(" passes, so a field may
// hold these while the user is still typing.
bool SayiOkunabilir(const QString &metin)
{
    bool parantezli = false;
    const QString s = ParantezsizMetin(metin, &parantezli);
    return Parcala(s).has_value();
}

QString SayiGrupla(double x)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3. From 1e15 on, 'g'
    // switches to an exponent, which cannot be grouped, so the number is written again as plain
    // whole digits.
    QString s = QString::number(x, 'g', 15);
    if (s.contains(u'e'))
        s = QString::number(x, 'f', 0);
    return NoktaliSayiGrupla(s);
}

// Takes machine text with a point and gives the field's format: "-1234.5" becomes "-1 234,5" where
// the comma is the separator. The sign is set aside first, or "-123" would be grouped as "- 123".
QString NoktaliSayiGrupla(const QString &metin)
{
    const bool negatif = metin.startsWith(u'-');
    const QString s = negatif ? metin.mid(1) : metin;
    const qsizetype nokta = s.indexOf(u'.');
    const QString tam = nokta < 0 ? s : s.left(nokta);
    const QString kesir = nokta < 0 ? QString() : Ayrac() + s.mid(nokta + 1);
    return (negatif ? QStringLiteral("-") : QString()) + TamGrupla(tam) + kesir;
}

QString OndalikDuzenle(const QString &metin, int ondalik)
{
    // With no decimals wanted the text goes back untouched, without grouping or rounding.
    if (ondalik <= 0)
        return metin;
    bool parantezli = false;
    const QString s = ParantezsizMetin(metin, &parantezli);
    // On the digits as typed: an unreadable text counts as 0, as it always has.
    TSayiRakamlari r;
    if (const std::optional<TParcalar> p = Parcala(s))
        r = {p->Negatif, p->Tam, p->Kesir};
    r = RakamlariOndalikla(r, ondalik);
    const QString govde = RakamlarMetni({false, r.Tam, r.Kesir}, u' ');
    // Parentheses stay even around a zero, while a minus is dropped when rounding leaves nothing:
    // with two decimals and a comma, "-0,001" gives "0,00".
    if (parantezli)
        return u'(' + govde + u')';
    return (r.Negatif && !r.Sifir() ? QStringLiteral("-") : QString()) + govde;
}

// Both negative forms become positive, and a positive text gets a minus: "(5)" and "-5" give "5",
// "5" gives "-5". The text is not trimmed, so the mark must be its first character.
QString IsaretDegistir(const QString &metin)
{
    if (metin.startsWith(u'(')) {
        QString s = metin;
        s.remove(u'(');
        s.remove(u')');
        return s;
    }
    if (metin.startsWith(u'-'))
        return metin.mid(1);
    return u'-' + metin;
}

QString ParantezDegistir(const QString &metin)
{
    if (metin.startsWith(u'(')) {
        QString s = metin;
        s.remove(u'(');
        s.remove(u')');
        return s;
    }
    // The minus is replaced, not wrapped, since AlanRakamlari refuses a text with both marks: "-5"
    // becomes "(5)". Switching back gives "5", not "-5".
    return u'(' + (metin.startsWith(u'-') ? metin.mid(1) : metin) + u')';
}

// Keeps the caret behind the same character when grouping or a sign change moves the text.
// Characters other than blank, "-" and "(" are counted before the old caret and counted off again
// in the new text: position 4 in "1234" becomes 5 in "1 234". If the new text has fewer of them,
// the caret goes to its end.
int AnlamliKonum(const QString &eski, int konum, const QString &yeni)
{
    auto anlamli = [](QChar c) { return c != u' ' && c != u'-' && c != u'('; };
    int sayi = 0;
    for (int i = 0; i < konum && i < eski.size(); ++i)
        sayi += anlamli(eski.at(i)) ? 1 : 0;
    int i = 0;
    // Skip leading marks so the caret stays behind them when no significant character precedes it.
    while (i < yeni.size() && sayi > 0) {
        if (anlamli(yeni.at(i)))
            --sayi;
        ++i;
    }
    // The caret stood behind a sign but before the first digit: position 1 in "-5" becomes 1 in
    // "(5)". A caret at 0 stays at 0.
    if (sayi == 0 && konum > 0 && i == 0) {
        while (i < yeni.size() && !anlamli(yeni.at(i)))
            ++i;
    }
    return i;
}

// Gives 0 for a month outside 1 to 12, which also keeps the table index in range.
int AyinGunSayisi(int ay, int yil)
{
    static const int gunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (ay < 1 || ay > 12)
        return 0;
    if (ay == 2 && QDate::isLeapYear(yil))
        return 29;
    return gunler[ay - 1];
}

// Completes a typed date to two-digit day and month and four-digit year: "5/3/24" becomes
// "05.03.2024" with a point as separator and a base in the 2000s. It does not check that the date
// exists.
QString TarihDuzenle(const QString &metin, TTarihDurumu &durum, const QDate &bugun)
{
    // The base year survives only while CalisilanAy is set; otherwise it is replaced by the
    // century of bugun, 2024 giving 2000. This happens even when the text is empty.
    if (durum.CalisilanAy < 1)
        durum.YuzYil = bugun.year() / 100 * 100;
    const QString s = metin.trimmed();
    if (s.isEmpty())
        return s;
    QStringList parcalar;
    QString parca;
    // The added separator closes the last part, which would otherwise never reach the list.
    // Whatever is not a digit splits, so the user may type another separator than the one in the
    // settings.
    for (QChar c : s + BicimAyarlari().TarihAyraci) {
        if (c.isDigit()) {
            parca += c;
        } else {
            parcalar << parca;
            parca.clear();
        }
    }
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        if (i < 2) {
            // Pads and also cuts: "5" becomes "05", and of a longer run the last two digits stay.
            parcalar[i] = (QStringLiteral("00") + parcalar.at(i)).right(2);
            continue;
        }
        if (durum.YuzYil < 1900)
            durum.YuzYil = 1900;
        const int yil = parcalar.at(i).toInt();
        // A short year is always completed with the century of the base, never with a whole year base.
        const int yuzyil = durum.YuzYil / 100 * 100;
        // With base 2000, 24 becomes 2024, while a year of four digits is kept.
        if (yil < 1000 && yil < yuzyil)
            parcalar[i] = QString::number(yil + yuzyil);
    }
    // Ten characters hold the full date, so further parts, such as a pasted time, fall off.
    return parcalar.join(BicimAyarlari().TarihAyraci).left(10);
}

namespace {

// A slice beyond the end or without digits gives 0, which TarihDenetle takes as a missing part.
int TarihParcaOku(const QString &metin, int bas, int boy)
{
    QString rakamlar;
    for (QChar c : metin.mid(bas, boy)) {
        if (c.isDigit())
            rakamlar += c;
    }
    return rakamlar.toInt();
}

} // namespace

// Reads by fixed positions, day at 0, month at 3 and year at 6, so the text must already have the
// form TarihDuzenle makes. A shorter text or an impossible day gives an invalid date.
QDate TarihMetniOku(const QString &metin)
{
    const QString s = metin.trimmed();
    if (s.size() < 10)
        return {};
    return QDate(TarihParcaOku(s, 6, 4), TarihParcaOku(s, 3, 2), TarihParcaOku(s, 0, 2));
}

// Completes the date, fills in a missing month or year and reports the first part to correct. With
// bugun in March 2024 and no donem, "15" becomes 15 March 2024. Metin is filled for a wrong date
// too, so that the selection has a text to refer to.
TTarihDenetimi TarihDenetle(const QString &metin, TTarihDurumu &durum, const std::optional<TTarihDonemi> &donem,
                            const QDate &bugun)
{
    TTarihDenetimi sonuc;
    if (metin.trimmed() == QStringLiteral("*")) {
        sonuc.Metin = metin.trimmed();
        return sonuc;
    }
    const QString duzenli = TarihDuzenle(metin, durum, bugun);
    int gun = TarihParcaOku(duzenli, 0, 2);
    int ay = TarihParcaOku(duzenli, 3, 2);
    int yil = TarihParcaOku(duzenli, 6, 4);
    if (gun == 0 && ay == 0 && yil == 0)
        return sonuc;
    // durum is set before the second TarihDuzenle below: CalisilanAy is nonzero only when the
    // month was missing, and YuzYil is the whole year if the year was missing. A donem without a
    // working year falls back on the year of bugun.
    if (donem) {
        if (yil == 0 && donem->CalisilanYil < 1)
            yil = bugun.year();
        durum.CalisilanAy = ay == 0 ? donem->CalisilanAy : 0;
        durum.YuzYil = yil == 0 ? donem->CalisilanYil : donem->OtomatikYil;
    } else {
        durum.YuzYil = bugun.year();
        durum.CalisilanAy = ay == 0 ? bugun.month() : 0;
    }
    if (yil == 0)
        yil = durum.YuzYil;
    if (ay == 0)
        ay = durum.CalisilanAy;
    // Later checks overwrite earlier ones, so a wrong year outranks a wrong month, and that a
    // wrong day. The length of the month is compared only when month and year are usable.
    if (gun < 1)
        sonuc.Hata = 1;
    if (ay < 1 || ay > 12)
        sonuc.Hata = 2;
    if (yil < 1)
        sonuc.Hata = 3;
    if (sonuc.Hata != 2 && sonuc.Hata != 3 && gun > AyinGunSayisi(ay, yil))
        sonuc.Hata = 1;
    const QChar a = BicimAyarlari().TarihAyraci;
    sonuc.Metin = TarihDuzenle(QString::number(gun) + a + QString::number(ay) + a + QString::number(yil), durum, bugun);
    sonuc.Gecerli = sonuc.Hata == 0;
    // Indexed by Hata; entry 0 selects nothing. The places fit because Metin has just been padded:
    // 31 February gives Hata 1 and selects the two day digits at 0.
    static const int baslar[] = {0, 0, 3, 6};
    static const int boylar[] = {0, 2, 2, 4};
    sonuc.SecimBasi = baslar[sonuc.Hata];
    sonuc.SecimBoyu = boylar[sonuc.Hata];
    return sonuc;
}

// Equal limits, as in a default TSpin, mean no limits. Otherwise min must be below max, as
// std::clamp requires. In 0 to 10, a step of 5 from 9 stops at 10.
double SpinAdimla(double deger, double adim, int min, int max)
{
    double yeni = deger + adim;
    if (min != max)
        yeni = std::clamp(yeni, double(min), double(max));
    return yeni;
}

// Both limits belong to the range, and equal limits let everything through, as in SpinAdimla.
bool SpinSinirIcinde(double deger, int min, int max)
{
    return min == max || (deger >= min && deger <= max);
}

// Places a button at the right edge, inside the border. A bordered field of 100 by 21 with width
// 17 gives the spin-up button x 80, y 0, height 9, and the spin-down button y 8, height 9. A
// negative width counts by its size.
QRect DugmeDikdortgeni(QSize alan, bool kenarlik, int dugmeGenisligi, bool spin, bool asagi)
{
    const int b = kenarlik ? 3 : 2;
    const int genislik = std::abs(dugmeGenisligi);
    const int ust = kenarlik ? 0 : 1;
    // Half the height rounded half to even, as the spin pair shares it.
    const int yarim = int(std::nearbyint(alan.height() / 2.0));
    const int yukseklik = spin ? yarim - 1 : alan.height() - b;
    const int sol = alan.width() - b - genislik + (kenarlik ? 0 : 1);
    if (!asagi)
        return QRect(sol, ust, genislik, yukseklik);
    // The lower button starts on the last row of the upper one, so the two share a line, and its
    // height is cut where it would run past the bottom margin.
    const int asagiUst = ust + yukseklik - 1;
    const int asagiBoy = std::min(yukseklik, alan.height() - b - asagiUst);
    return QRect(sol, asagiUst, genislik, asagiBoy);
}

// Opens below the control, above it when the room below is too small, and moves left at the right
// edge. On a screen 768 high, a pop-up of 200 for a control at 700 with height 20 would end at
// 920, so it opens at 500.
QPoint PopupKonumu(const QRect &kontrol, const QSize &boyut, const QRect &ekran, int x, int y)
{
    int sol = kontrol.left() + x;
    int ust = kontrol.top() + y + kontrol.height();
    // QRect::bottom() is the last row inside, hence the + 1 for the edge; right() works the same
    // way.
    if (ust + boyut.height() > ekran.bottom() + 1)
        ust = kontrol.top() + y - boyut.height();
    if (sol + boyut.width() > ekran.right() + 1)
        sol = ekran.right() + 1 - boyut.width();
    return QPoint(std::max(sol, 0), std::max(ust, 0));
}

// Groups the whole part and leaves the decimal separator and what follows as typed, so an
// unfinished "12," keeps its end.
QString TamKismiGrupla(const QString &metin)
{
    // A pasted amount may carry the thousands separator between its groups ("1.234.567,89"): the groups are made
    // again with blanks.
    const QChar binlik = BicimAyarlari().BinlikAyraci;
    bool binlikli = false;
    // The thousands separator is dropped only if the text reads as an amount; otherwise it is kept
    // like other stray characters.
    if (metin.contains(binlik)) {
        QString yalin = metin;
        yalin.remove(u'(');
        yalin.remove(u')');
        binlikli = YazilanSayiOku(yalin).has_value();
    }
    const qsizetype ayrac = metin.indexOf(Ayrac());
    const QString tam = ayrac < 0 ? metin : metin.left(ayrac);
    const QString kalan = ayrac < 0 ? QString() : metin.mid(ayrac);
    // Marks before the first digit stay in front and later ones go behind the digits: "(1234)"
    // becomes "(1 234)".
    QString bas, rakamlar, son;
    for (QChar c : tam) {
        if (c.isDigit())
            rakamlar += c;
        else if (c != u' ' && !(binlikli && c == binlik))
            (rakamlar.isEmpty() ? bas : son) += c;
    }
    return bas + TamGrupla(rakamlar) + son + kalan;
}

// ---- typed values ----

namespace {

Q_LOGGING_CATEGORY(lcKontrolDegeri, "pelorin.kontroller.deger")

QString BastakiSifirsiz(const QString &rakamlar)
{
    // A text of zeros becomes empty. Callers use that as the test for zero and put a "0" back
    // where a digit must show.
    qsizetype i = 0;
    while (i < rakamlar.size() && rakamlar.at(i) == u'0')
        ++i;
    return rakamlar.mid(i);
}

QString SondakiSifirsiz(const QString &rakamlar)
{
    qsizetype n = rakamlar.size();
    while (n > 0 && rakamlar.at(n - 1) == u'0')
        --n;
    return rakamlar.left(n);
}

// Narrower than QChar::isDigit, which Parcala uses and which also takes the digits of other
// scripts.
bool Rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True for an empty text, so a caller that needs a digit must check for that separately.
bool HepsiRakam(QStringView s)
{
    return std::all_of(s.begin(), s.end(), Rakam);
}

} // namespace

// Empty parts count as zero too. The formatting functions ask this so that no "-0" is shown.
bool TSayiRakamlari::Sifir() const
{
    return BastakiSifirsiz(Tam).isEmpty() && BastakiSifirsiz(Kesir).isEmpty();
}

// The strict reader of a field's text, with parentheses folded into the sign: "(50)" gives a
// negative 50. An empty text is not refused; nullopt means unreadable.
std::optional<TSayiRakamlari> AlanRakamlari(const QString &metin)
{
    bool parantezli = false;
    const QString s = ParantezsizMetin(metin, &parantezli);
    const std::optional<TParcalar> p = Parcala(s);
    if (!p)
        return std::nullopt;
    // "(-5)" is as unreadable to the sign keys as to the eye; other scripts' digits are no amount.
    if ((parantezli && p->Negatif) || !HepsiRakam(p->Tam) || !HepsiRakam(p->Kesir))
        return std::nullopt;
    return TSayiRakamlari{p->Negatif || parantezli, p->Tam, p->Kesir};
}

// Reads the text independently of the settings: "-1234.5" splits into a minus, "1234" and "5".
// Grouping is refused, and so is "1.2.3", whose fraction would be "2.3".
std::optional<TSayiRakamlari> KanonikRakamlar(const QString &metin)
{
    const QString s = metin.trimmed();
    TSayiRakamlari r;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        r.Negatif = s.at(i) == u'-';
        ++i;
    }
    const qsizetype nokta = s.indexOf(u'.', i);
    r.Tam = s.mid(i, nokta < 0 ? -1 : nokta - i);
    r.Kesir = nokta < 0 ? QString() : s.mid(nokta + 1);
    if (r.Bos() || !HepsiRakam(r.Tam) || !HepsiRakam(r.Kesir))
        return std::nullopt;
    return r;
}

// Leading zeros go, the fraction stays as given, and a zero loses its sign: "-007.50" gives
// "-7.50", "-0.00" gives "0.00".
QString KanonikSayiMetni(const TSayiRakamlari &sayi)
{
    const QString tam = BastakiSifirsiz(sayi.Tam);
    QString metin = sayi.Negatif && !sayi.Sifir() ? QStringLiteral("-") : QString();
    metin += tam.isEmpty() ? QStringLiteral("0") : tam;
    if (!sayi.Kesir.isEmpty())
        metin += u'.' + sayi.Kesir;
    return metin;
}

// The field-format counterpart of KanonikSayiMetni; a null binlik turns grouping off. Nothing is
// rounded here, so the digits must first go through RakamlariOndalikla if the number of decimals
// matters.
QString RakamlarMetni(const TSayiRakamlari &sayi, QChar binlik)
{
    QString tam = BastakiSifirsiz(sayi.Tam);
    if (tam.isEmpty())
        tam = QStringLiteral("0");
    QString metin = sayi.Negatif && !sayi.Sifir() ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (!binlik.isNull() && i > 0 && (tam.size() - i) % 3 == 0)
            metin += binlik;
        metin += tam.at(i);
    }
    if (!sayi.Kesir.isEmpty())
        metin += Ayrac() + sayi.Kesir;
    return metin;
}

// The fraction ends up with exactly ondalik digits, rounded or filled with zeros: with two, "5"
// becomes "50" and 1.996 becomes 2.00. A negative count is raised to 0 first, as RakamlariYuvarla
// cannot take one.
TSayiRakamlari RakamlariOndalikla(TSayiRakamlari sayi, int ondalik)
{
    ondalik = std::max(ondalik, 0);
    RakamlariYuvarla(sayi.Tam, sayi.Kesir, ondalik);
    sayi.Kesir = sayi.Kesir.leftJustified(ondalik, u'0');
    return sayi;
}

std::optional<Currency> RakamlardanPara(const TSayiRakamlari &sayi)
{
    // Rounding to the four decimals of the money type comes before the range check: 1.23456 is
    // read as 1.2346.
    const TSayiRakamlari r = RakamlariOndalikla(sayi, 4);
    const QString tam = BastakiSifirsiz(r.Tam);
    // The one money reader checks the range; its text is built without grouping.
    Currency tutar;
    if (!ParaMetniOku((r.Negatif ? QStringLiteral("-") : QString()) + (tam.isEmpty() ? QStringLiteral("0") : tam) +
                          Ayrac() + r.Kesir,
                      tutar))
        return std::nullopt;
    return tutar;
}

TSayiRakamlari ParaRakamlari(Currency tutar)
{
    // the amount's machine text split at its point: every digit, the fraction's trailing zeros dropped
    const QString metin = tutar.OndalikMetni(4, u'.', 0);
    const bool negatif = metin.startsWith(u'-');
    const QStringView rakamlar = QStringView(metin).mid(negatif ? 1 : 0);
    const qsizetype nokta = rakamlar.indexOf(u'.');
    // A whole amount has no point, so its fraction stays empty.
    if (nokta < 0)
        return {negatif, rakamlar.toString(), QString()};
    return {negatif, rakamlar.left(nokta).toString(), rakamlar.mid(nokta + 1).toString()};
}

std::optional<qint64> RakamlardanTamsayi(const TSayiRakamlari &sayi)
{
    // A fraction is refused, not rounded, unless it is all zeros: 5.00 gives 5, 5.5 gives nullopt.
    if (!BastakiSifirsiz(sayi.Kesir).isEmpty())
        return std::nullopt;
    const QString tam = BastakiSifirsiz(sayi.Tam);
    qint64 sonuc = 0;
    if (!KatiTamsayiOku((sayi.Negatif ? QStringLiteral("-") : QString()) + (tam.isEmpty() ? QStringLiteral("0") : tam),
                        sonuc))
        return std::nullopt;
    return sonuc;
}

TSayiRakamlari TamsayiRakamlari(qint64 sayi)
{
    // Subtracting in unsigned arithmetic also works for the smallest qint64, whose positive value
    // does not fit in a qint64, so a plain minus would overflow.
    const quint64 mutlak = sayi < 0 ? quint64(0) - quint64(sayi) : quint64(sayi);
    return {sayi < 0, QString::number(mutlak), QString()};
}

// A text of blanks counts as empty, like a null date or time and an invalid variant. The number 0
// is a value, not empty.
bool DegerBos(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::QString:
        return deger.toString().trimmed().isEmpty();
    case QMetaType::QDate:
        return deger.toDate().isNull();
    case QMetaType::QTime:
        return deger.toTime().isNull();
    default:
        return !deger.isValid() || deger.isNull();
    }
}

// Only exact sources are taken; a double ends at nullopt. Strings must be canonical, so "1 234.5"
// is refused although a field would show such grouping.
std::optional<TSayiRakamlari> DegerRakamlari(const QVariant &deger)
{
    const int tur = deger.typeId();
    if (tur == qMetaTypeId<Currency>())
        return ParaRakamlari(deger.value<Currency>());
    if (TamsayiVariantTuruMu(tur)) {
        // Unsigned types take their own way because toLongLong cannot hold values above the
        // largest qint64.
        if (tur == QMetaType::ULongLong || tur == QMetaType::ULong)
            return TSayiRakamlari{false, QString::number(deger.toULongLong()), QString()};
        return TamsayiRakamlari(deger.toLongLong());
    }
    if (tur == QMetaType::QString)
        return KanonikRakamlar(deger.toString());
    return std::nullopt;
}

std::optional<QDate> DegerTarihi(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::QDate) {
        const QDate d = deger.toDate();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    if (deger.typeId() != QMetaType::QString)
        return std::nullopt;
    static const QRegularExpression bicim(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString s = deger.toString().trimmed();
    // The pattern fixes the positions that the slices below rely on. It checks only the shape;
    // "2024-02-30" passes it and is stopped by isValid.
    if (!bicim.match(s).hasMatch())
        return std::nullopt;
    const QDate d(s.left(4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> DegerSaati(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::QTime) {
        const QTime t = deger.toTime();
        return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
    }
    if (deger.typeId() != QMetaType::QString)
        return std::nullopt;
    static const QRegularExpression bicim(QStringLiteral("^[0-9]{2}:[0-9]{2}(:[0-9]{2})?$"));
    const QString s = deger.toString().trimmed();
    if (!bicim.match(s).hasMatch())
        return std::nullopt;
    // Seconds are optional: "08:30" has five characters and gets 0. "24:00" fits the pattern but
    // is no valid QTime, so it gives nullopt.
    const QTime t(s.left(2).toInt(), s.mid(3, 2).toInt(), s.size() > 5 ? s.mid(6, 2).toInt() : 0);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// A string is passed on untrimmed, blanks included.
std::optional<QString> DegerMetni(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::QString)
        return deger.toString();
    if (TamsayiVariantTuruMu(deger.typeId()))
        return deger.toString();
    return std::nullopt;
}

// Keeps "not a tick value" apart from false: 2 or "True" gives nullopt. Test has_value() before
// reading the result.
std::optional<bool> DegerIsareti(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::Bool)
        return deger.toBool();
    if (TamsayiVariantTuruMu(deger.typeId()) && (deger.toLongLong() == 0 || deger.toLongLong() == 1))
        return deger.toLongLong() == 1;
    if (deger.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString s = deger.toString().trimmed();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    return std::nullopt;
}

// Logs the control's name and the type of the value, but not the value itself. typeName() is null
// for an invalid variant, hence the substitute word.
void DegerAlinmadi(const QString &kontrol, const QVariant &deger)
{
    qCWarning(lcKontrolDegeri).noquote() << QStringLiteral("%1: %2 türünde değer alınmadı, alan olduğu gibi kaldı.")
                                                .arg(kontrol.isEmpty() ? QStringLiteral("adsız alan") : kontrol,
                                                     QString::fromLatin1(deger.typeName() ? deger.typeName()
                                                                                          : "geçersiz"));
}

// Tidies a finished number: "1234,50" becomes "1 234,5" with a comma as separator. An unreadable
// text comes back unchanged, but an empty one counts as readable and gives "0".
QString SayiMetniGrupla(const QString &metin)
{
    // Looked up in the text itself, because AlanRakamlari reports both negative forms only as a
    // sign. Unlike in OndalikDuzenle, a zero loses its parentheses.
    const bool parantezli = metin.trimmed().startsWith(u'(');
    const std::optional<TSayiRakamlari> r = AlanRakamlari(metin);
    if (!r)
        return metin;
    const QString govde = RakamlarMetni({false, r->Tam, SondakiSifirsiz(r->Kesir)}, u' ');
    if (parantezli)
        return r->Sifir() ? govde : u'(' + govde + u')';
    return (r->Negatif && !r->Sifir() ? QStringLiteral("-") : QString()) + govde;
}
