/*
 * Keeps a table of text cells, stored column by column, with typed reads and writes, a search and
 * an ascending sort. Each column's list must hold exactly fSatir entries; resizing, sorting and
 * copying keep it so. Writing a currency marks its column as numeric, and from then on the search
 * compares that column by amount instead of by text.
 */
#include "common/Matris.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void IndeksHatasi(int indeks)
{
    throw std::out_of_range(QStringLiteral("Liste indeksi sınırların dışında (%1).").arg(indeks).toStdString());
}

// Names the types Bul compares as numbers. Others, bool among them, are compared by their text.
bool SayiTuruMu(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Orders by the prepared keys, and looks at the original texts only when these are equal. 0 means
// that no position differs within the shorter text.
int MetinKarsilastir(const QString &anahtarA, const QString &a, const QString &anahtarB, const QString &b)
{
    const int birincil = QString::compare(anahtarA, anahtarB, Qt::CaseSensitive);
    if (birincil != 0)
        return birincil;
    // Same letters: the first position that differs only in case puts the small letter first.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
        if (a.at(i) != b.at(i))
            return a.at(i).isLower() ? -1 : 1;
    return 0;
}

} // namespace

// Columns come first, so that setting the row count then reaches every one of them.
TMatris::TMatris(int sutun, int satir)
{
    if (sutun > 0 || satir > 0) {
        SetSutun(sutun);
        SetSatir(satir);
    }
}

// A negative count is ignored. Shrinking drops the cells of the last rows, growing adds empty
// ones.
void TMatris::SetSatir(int n)
{
    if (n < 0)
        return;
    fSatir = n;
    for (TMatrisSutunu &sutun : fSutunlar)
        sutun.fHafiza.resize(n);
}

// Zero or less removes all columns but leaves fSatir, so columns added later get that many rows
// again.
void TMatris::SetSutun(int n)
{
    if (n <= 0) {
        fSutunlar.clear();
        return;
    }
    fSutunlar.resize(n);
    // Only the appended columns can be short of rows; bring every column to the row count then.
    if (fSutunlar.last().fHafiza.size() != fSatir)
        SetSatir(fSatir);
}

bool TMatris::Icinde(int sutun, int satir) const
{
    return sutun >= 0 && sutun < Sutun() && satir >= 0 && satir < fSatir;
}

// The checked way to a writable cell: a bad column or row throws std::out_of_range, with the
// column tested first.
QString &TMatris::Hucre(int sutun, int satir)
{
    if (sutun < 0 || sutun >= Sutun())
        IndeksHatasi(sutun);
    if (satir < 0 || satir >= fSatir)
        IndeksHatasi(satir);
    return fSutunlar[sutun].fHafiza[satir];
}

// Reading outside the table gives an empty string, while SetCells throws for the same position.
QVariant TMatris::GetCells(int sutun, int satir) const
{
    if (!Icinde(sutun, satir))
        return QString();
    return fSutunlar.at(sutun).fHafiza.at(satir);
}

void TMatris::SetCells(int sutun, int satir, const QVariant &deger)
{
    Hucre(sutun, satir) = deger.typeId() == QMetaType::QString ? deger.toString() : DegerdenMetin(deger);
}

// Not const, because reading an empty cell writes "0" into it. Outside the table the result is a
// zero amount; text that is not a currency throws std::invalid_argument.
Currency TMatris::GetCurrCells(int sutun, int satir)
{
    if (!Icinde(sutun, satir))
        return Currency();
    QString &hucre = Hucre(sutun, satir);
    if (hucre.isEmpty())
        hucre = QStringLiteral("0");
    Currency sonuc;
    if (!KatiParaBirimiOku(hucre, sonuc))
        throw std::invalid_argument(QStringLiteral("'%1' geçerli bir para değeri değil.").arg(hucre).toStdString());
    return sonuc;
}

void TMatris::SetCurrCells(int sutun, int satir, Currency deger)
{
    // Hucre checks the position before the unchecked column access on the next line. The separator
    // comes from the format settings.
    Hucre(sutun, satir) = deger.OndalikMetni(4, BicimAyarlari().OndalikAyraci, 0);
    fSutunlar[sutun].fSayisal = true;
}

// Returns the first matching row, or -1 for none, for a bad column and for a null value. The
// column's numeric flag is examined before the type of the value, so in a numeric column even a
// text is searched as an amount.
int TMatris::Bul(int sutun, const QVariant &deger) const
{
    if (sutun < 0 || sutun >= Sutun() || !deger.isValid() || deger.isNull())
        return -1;
    const TMatrisSutunu &s = fSutunlar.at(sutun);

    if (s.fSayisal) {
        Currency aranan;
        try {
            aranan = DegerdenParaBirimi(deger);
        } catch (const VariantDonusumHatasi &) {
            return -1;
        }
        for (int i = 0; i < fSatir; ++i) {
            const QString &hucre = s.fHafiza.at(i);
            Currency tutar;
            // An empty cell counts as zero here, so a search for 0 can stop at it. Cells that do
            // not parse are passed over.
            if (hucre.isEmpty() ? aranan == Currency() : KatiParaBirimiOku(hucre, tutar) && tutar == aranan)
                return i;
        }
        return -1;
    }

    if (deger.metaType() == QMetaType::fromType<Currency>()) {
        const Currency aranan = deger.value<Currency>();
        for (int i = 0; i < fSatir; ++i) {
            Currency tutar;
            if (KatiParaBirimiOku(s.fHafiza.at(i), tutar) && tutar == aranan)
                return i;
        }
        return -1;
    }
    if (SayiTuruMu(deger)) {
        const double aranan = deger.toDouble();
        for (int i = 0; i < fSatir; ++i) {
            double sayi;
            // Compares doubles exactly, without tolerance.
            if (KatiReelOku(s.fHafiza.at(i), sayi) && sayi == aranan)
                return i;
        }
        return -1;
    }
    const QString aranan = deger.typeId() == QMetaType::QString ? deger.toString() : DegerdenMetin(deger);
    // Matches the whole cell, case-sensitively.
    return int(s.fHafiza.indexOf(aranan));
}

// Sorts whole rows in place by one column; a bad column or fewer than two rows changes nothing.
void TMatris::SiralaAZ(int sutun, TMatrisSiralamaTipi tip)
{
    if (sutun < 0 || sutun >= Sutun() || fSatir < 2)
        return;

    // Sort keys travel with their rows, so each cell is read once.
    struct Anahtar
    {
        double sayi = 0;
        QString metin;
        QString turkce;
    };
    const QStringList &hucreler = fSutunlar.at(sutun).fHafiza;
    std::vector<Anahtar> anahtarlar(static_cast<size_t>(fSatir));
    for (int i = 0; i < fSatir; ++i) {
        Anahtar &a = anahtarlar[size_t(i)];
        a.metin = hucreler.at(i);
        if (tip == mstSayi)
            a.sayi = MetniReeleCevir(a.metin);
        else
            a.turkce = TurkceSiralamaAnahtari(TurkceBuyukHarfeCevir(a.metin));
    }

    // Takes row positions, not values. Equal keys are ordered by current position, so 0 comes back
    // only for a row against itself. When keys differ, an empty cell goes after a filled one
    // whatever the key order.
    auto karsilastir = [&](int a, int b) {
        const Anahtar &x = anahtarlar[size_t(a)];
        const Anahtar &y = anahtarlar[size_t(b)];
        const int c = tip == mstSayi ? (x.sayi < y.sayi ? -1 : (x.sayi > y.sayi ? 1 : 0))
                                     : MetinKarsilastir(x.turkce, x.metin, y.turkce, y.metin);
        if (c == 0)
            return a - b;
        if (x.metin.isEmpty())
            return 1;
        if (y.metin.isEmpty())
            return -1;
        return c;
    };
    // Keys and cells of every column must move together, or later comparisons would use another
    // row's key.
    auto degistir = [&](int a, int b) {
        std::swap(anahtarlar[size_t(a)], anahtarlar[size_t(b)]);
        for (TMatrisSutunu &s : fSutunlar)
            s.fHafiza.swapItemsAt(a, b);
    };

    // Quicksort with the middle row as pivot; the pivot position follows its row when rows are exchanged. The
    // smaller part recurses, the larger one loops, so the depth stays logarithmic.
    auto sirala = [&](auto &&kendisi, int sol, int sag) -> void {
        while (sol < sag) {
            int i = sol, j = sag, p = (sol + sag) / 2;
            do {
                while (karsilastir(i, p) < 0)
                    ++i;
                while (karsilastir(j, p) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        degistir(i, j);
                    // With rows 0 to 4 the pivot is row 2; exchanging 2 and 4 moves it to 4, and p
                    // has to follow.
                    if (p == i)
                        p = j;
                    else if (p == j)
                        p = i;
                    ++i;
                    --j;
                }
            } while (i <= j);
            // From 0 to 9 with j = 2 and i = 3, rows 0 to 2 recurse and the loop goes on with 3 to
            // 9.
            if (j - sol < sag - i) {
                if (sol < j)
                    kendisi(kendisi, sol, j);
                sol = i;
            } else {
                if (i < sag)
                    kendisi(kendisi, i, sag);
                sag = j;
            }
        }
    };
    sirala(sirala, 0, fSatir - 1);
}

// Replaces columns, their numeric flags and the row count together, since the list lengths must
// agree with fSatir. Null throws std::invalid_argument and leaves this table as it was; assigning
// a table to itself does nothing.
void TMatris::Assign(const TMatris *kaynak)
{
    if (!kaynak)
        throw std::invalid_argument("TMatris: Sadece kendi sınıfından bir nesne aktarılabilir.");
    if (kaynak == this)
        return;
    fSutunlar = kaynak->fSutunlar;
    fSatir = kaynak->fSatir;
}
