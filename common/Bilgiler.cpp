/*
 * Keeps the stack of nested busy messages, answers which year the program works in, and formats or
 * checks amounts and tax and identity numbers. Pushes and pops, whichever public function starts
 * them, meet in BeklemeMesajiYigini, which passes them to Ekle or Kaldir over one process-wide
 * stack. Cursor and main window are reached only through hooks in OrtakServisler(), and an empty
 * hook is skipped. Year-dependent choices made here call CalismaYili() afresh and cache nothing,
 * so a changed year counts from the next call.
 */
#include "common/Bilgiler.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Yazi.h"
#include "common/Log.h"
#include "common/ParaBicimi.h"
#include "common/Servisler.h"

#include <QDate>

#include <array>

Q_LOGGING_CATEGORY(lcCommon, "pelorin.common", QtInfoMsg)

namespace {

struct TBeklemeYigini
{
    // Entry 0 is the base; pushes fill 1 to 50.
    std::array<TKumsaatiAciklamasi, BeklemeMesajiKapasitesi + 1> Girdiler;
    // Number of open levels and also the index of the top entry; levels whose text was withheld by
    // a keep flag count too.
    int Derinlik = 0;
    // Pushes refused while full; their pops are absorbed before any entry is touched.
    int Reddedilen = 0;
};

// Built on first use and shared by its callers without a lock, hence the single-thread rule for
// pushes and pops.
TBeklemeYigini &Yigin()
{
    static TBeklemeYigini yigin;
    return yigin;
}

void ImleciAyarla(int imlec)
{
    if (const auto &kanca = OrtakServisler().BeklemeImleciKancasi)
        kanca(imlec);
}

void Bildir(int bildirim)
{
    if (const auto &kanca = OrtakServisler().BeklemeBildirimKancasi)
        kanca(bildirim);
}

void Ekle(const QString &aciklama, bool altIslemlerIptal)
{
    TBeklemeYigini &y = Yigin();
    // A refused push leaves cursor, depth and window alone. With 50 open, the 51st push sets
    // Reddedilen to 1 and the next pop takes it back to 0, so entry 50 stays in place.
    if (y.Derinlik >= BeklemeMesajiKapasitesi) {
        ++y.Reddedilen;
        qCWarning(lcCommon).noquote() << QStringLiteral("Bekleme mesajı yığını dolu (%1 açık); \"%2\" eklenmedi.")
                                             .arg(BeklemeMesajiKapasitesi)
                                             .arg(aciklama);
        return;
    }
    const int d = y.Derinlik;
    // The cursor changes only on the step from 0 to 1, and Kaldir restores it only on the step
    // back to 0.
    if (d == 0)
        ImleciAyarla(imlKumSaati);
    // The depth rises before the flag is tested, because the matching pop lowers it whether or not
    // a text was stored.
    y.Derinlik = d + 1;
    // Under a keep flag the outer text stays; the new level remains empty, so a push inside it is stored again.
    if (y.Girdiler[size_t(d)].AltIslemlerIptal)
        return;
    y.Girdiler[size_t(d) + 1] = {aciklama, altIslemlerIptal};
    Bildir(BeklemeMesajiEklendi);
}

void Kaldir()
{
    TBeklemeYigini &y = Yigin();
    if (y.Reddedilen > 0) {
        --y.Reddedilen;
        return;
    }
    // Clearing the entry drops its keep flag as well; a withheld push at this level relies on
    // finding the entry empty.
    y.Girdiler[size_t(y.Derinlik)] = {};
    --y.Derinlik;
    if (y.Derinlik == 0)
        ImleciAyarla(imlVarsayilan);
    // A pop without a push takes the depth from 0 to -1, which misses the cursor test above and is
    // reset here; the notification still goes out.
    if (y.Derinlik < 0)
        y.Derinlik = 0;
    Bildir(BeklemeMesajiKaldirildi);
}

bool EskiTLYili()
{
    return CalismaYili() < 2005;
}

} // namespace

int CalismaYili()
{
    const auto &kanca = OrtakServisler().CalismaYiliKancasi;
    return kanca ? kanca() : QDate::currentDate().year();
}

void BeklemeMesajiYigini(int islem, const QString &aciklama, bool altIslemlerIptal)
{
    if (islem == 1)
        Ekle(aciklama, altIslemlerIptal);
    else
        Kaldir();
}

void BeklemeMesajiGoster(const QString &aciklama, bool altIslemlerIptal)
{
    BeklemeMesajiYigini(1, aciklama, altIslemlerIptal);
}

void BeklemeMesajiKaldir()
{
    BeklemeMesajiYigini(0, QString(), false);
}

void BeklemeMesajiIslemi(int islem, const QString &aciklama, bool altIslemlerIptal)
{
    BeklemeMesajiYigini(islem, aciklama, altIslemlerIptal);
}

void BeklemeImleciAyarla(int imlec, const QString &aciklama, bool altIslemlerIptal)
{
    if (imlec == imlKumSaati)
        BeklemeMesajiYigini(1, aciklama, altIslemlerIptal);
    else if (imlec == imlVarsayilan)
        BeklemeMesajiYigini(0, aciklama, altIslemlerIptal);
}

int BeklemeMesajiDerinligi()
{
    return Yigin().Derinlik;
}

TKumsaatiAciklamasi BeklemeMesajiGirdisi(int indeks)
{
    if (indeks < 0 || indeks > BeklemeMesajiKapasitesi)
        return {};
    return Yigin().Girdiler[size_t(indeks)];
}

QString BeklemeMesajiMetni()
{
    const TBeklemeYigini &y = Yigin();
    // With entry 1 flagged and two levels open, entry 2 is empty and entry 1 supplies the text. A
    // third push is stored, since entry 2 carries no flag, and its text then wins.
    for (int i = y.Derinlik; i > 0; --i)
        if (!y.Girdiler[size_t(i)].Aciklama.isEmpty())
            return y.Girdiler[size_t(i)].Aciklama;
    return QString();
}

namespace {

// The picture "#" of the old lira writes nothing for an amount that rounds to 0; "0.00" writes "0,00".
QString duzTutar(double deger, int yil)
{
    if (deger == 0)
        return QString();
    return ParaMetni(Currency::Ondalikli(deger), yil, {ParaOndalikBasamagi(yil) == 0, false});
}

} // namespace

QString TutarBicimle(double deger)
{
    if (deger == 0)
        return QString();
    return ParaMetni(Currency::Ondalikli(deger));
}

QString TutarBicimleDiyez(double deger)
{
    return duzTutar(deger, CalismaYili());
}

QString TutarBicimleDonemli(int ay, double deger)
{
    // December 2004 is written as the new lira already
    const int yil = CalismaYili();
    return duzTutar(deger, yil == 2004 && ay == 12 ? 2005 : yil);
}

QString ParaBirimiAdi()
{
    const int yil = CalismaYili();
    return yil >= 2005 && yil <= 2008 ? QStringLiteral("YTL") : QStringLiteral("TL");
}

QString TutarTLKurusYaz(double deger)
{
    if (EskiTLYili())
        return SayiyiYaziyaCevir(deger);
    return TutariYaziyaCevir(QStringLiteral("TL"), QStringLiteral("KR"), deger);
}

QString ReeliMetneCevir2(double deger)
{
    return ReeliMetneCevir(deger);
}

QString VergiNoBicimle(const QString &vergiNo)
{
    // mid past the end gives an empty string, so "12345" becomes "123 45 " with both blanks kept;
    // characters after the tenth are dropped.
    return vergiNo.mid(0, 3) + QLatin1Char(' ') + vergiNo.mid(3, 3) + QLatin1Char(' ') + vergiNo.mid(6, 4);
}

namespace {
// ASCII digits only, unlike QChar::isDigit; rakamlar subtracts u'0' and needs results from 0 to 9.
bool Rakam(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool VergiNoGecerliMi(const QString &metin)
{
    // Longer texts pass too, so an 11-digit identity number is accepted here.
    if (metin.size() < 10)
        return false;
    for (QChar c : metin)
        if (!Rakam(c))
            return false;
    return true;
}

namespace {
// The digits of a text of n characters 0-9; empty otherwise.
QList<int> rakamlar(const QString &metin, int n)
{
    QList<int> r;
    if (metin.size() != n)
        return r;
    for (QChar c : metin) {
        if (!Rakam(c))
            return {};
        r << c.unicode() - u'0';
    }
    return r;
}
} // namespace

bool VergiNoKontrolHanesiTutuyorMu(const QString &metin)
{
    const QList<int> d = rakamlar(metin, 10);
    if (d.isEmpty())
        return false;
    int toplam = 0;
    // Each digit is shifted by its place, then weighted by a power of two modulo 9. A leading 3
    // gives t = 12 % 10 = 2, then 2 << 9 = 1024 and p = 1024 % 9 = 7.
    for (int i = 0; i < 9; ++i) {
        const int t = (d[i] + 9 - i) % 10;
        int p = (t << (9 - i)) % 9;
        // Happens only for t = 9, as a power of two shares no factor with 9; the digit then counts
        // as 9 instead of vanishing.
        if (t != 0 && p == 0)
            p = 9;
        toplam += p;
    }
    // The outer % 10 turns 10 into 0 when the sum ends in 0: 1234567890 makes every t 0, so the
    // expected last digit is 0.
    return (10 - toplam % 10) % 10 == d[9];
}

bool TCKimlikNoKontrolHanesiTutuyorMu(const QString &metin)
{
    const QList<int> d = rakamlar(metin, 11);
    if (d.isEmpty() || d[0] == 0)
        return false;
    const int tek = d[0] + d[2] + d[4] + d[6] + d[8];
    const int cift = d[1] + d[3] + d[5] + d[7];
    // tek * 7 - cift can be negative, and % keeps the sign in C++; adding 10 before the second %
    // brings it into 0 to 9. For 10000000146, tek is 2 and cift 0, so 14 % 10 = 4 matches the
    // tenth digit.
    if (((tek * 7 - cift) % 10 + 10) % 10 != d[9])
        return false;
    // The tenth digit, just verified, is part of this sum: 10000000146 gives 1 + 1 + 4 = 6, its
    // last digit.
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += d[i];
    return toplam % 10 == d[10];
}

bool RakamIceriyorMu(const QString &metin)
{
    if (metin.size() == 10 && !Rakam(metin.at(2)) && !Rakam(metin.at(5)))
        return false;
    for (QChar c : metin)
        if (Rakam(c))
            return true;
    return false;
}

bool Yil2003SonrasiMi()
{
    return CalismaYili() > 2003;
}
