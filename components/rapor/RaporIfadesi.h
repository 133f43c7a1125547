#pragma once

// Expressions in the texts of a design: 'literals', numbers, variables, DataSet."Field", Page and TotalPages,
// + (addition of numbers, concatenation otherwise), comparisons, parentheses and the report functions. There is
// no script: an expression computes a value and nothing else. A text object holds literal text with
// expressions in square brackets: "Sayfa [Page] / [TotalPages]".

#include <QString>
#include <QVariant>

#include <functional>
#include <map>

namespace Rapor {

// Functions a screen adds to the expressions of the reports it prints, found by name as the engine's own are
// (without case and Turkish letters) and before them. A function may throw std::exception: the expression then
// fails with its message.
class TKullaniciIslevleri
{
public:
    struct TIslev
    {
        int EnAz = 0, EnCok = 0;
        std::function<QVariant(const QVariantList &Degerler)> Hesap;
    };
    void Ekle(const QString &Ad, int EnAz, int EnCok, std::function<QVariant(const QVariantList &)> Hesap);
    const TIslev *Bul(const QString &Ad) const;
    void Temizle() { fIslevler.clear(); }
    bool Bos() const { return fIslevler.empty(); }

private:
    std::map<QString, TIslev> fIslevler;
};

// Where names are looked up. A variable's stored value is itself an expression (text variables arrive as quoted
// literals) and is evaluated when used.
struct TIfadeBaglami
{
    // The stored value of a variable; false when there is none.
    std::function<bool(const QString &Ad, QVariant &Deger)> Degisken;
    // A field of a bound data set by user name; false when there is no such data set or field.
    std::function<bool(const QString &VeriSeti, const QString &Alan, QVariant &Deger)> Alan;
    int Sayfa = 1;
    int ToplamSayfa = 1;
    // [Line]: the record number of the master band being printed, from 1.
    int Satir = 0;
    // The printing screen's own functions; none when null.
    const TKullaniciIslevleri *Islevler = nullptr;
};

// The value of one expression. On a fault (syntax, unknown name, wrong argument count) the result is null and
// Hata holds the reason in Turkish.
QVariant IfadeHesapla(const QString &Ifade, const TIfadeBaglami &Baglam, QString *Hata = nullptr);

// The text of an object: every [expression] replaced by its value in the display format. A faulty expression
// shows its fault in place, so the design can be mended. "[[" would be no expression: brackets inside
// 'literals' are part of them.
QString MetniHesapla(const QString &Metin, const TIfadeBaglami &Baglam, const QString &Bicim = {},
                     QString *Hata = nullptr);

// True when the text holds an expression (a "[" that opens one).
bool IfadeVarMi(const QString &Metin);

// A value in a display format: "%2.2n" (grouped thousands, decimal comma), "%2.2f" (no grouping), "%d",
// "%g", "%m" (money: ParaMetni on the fixed point, grouped, two decimals unless given); pictures of SayiyiBicimleYaz
// ("#,##0.00"); date formats
// ("dd.mm.yyyy", "hh:nn"). Empty: numbers with the decimal comma and no grouping, dates as dd.mm.yyyy (a time
// of day after them when there is one), Booleans as -1 / 0. A value the format does not fit shows as without.
QString DegeriBicimle(const QVariant &Deger, const QString &Bicim);

// The country name of a code for UlkeAdiBul; set once by the layer that knows the country list. Until then
// UlkeAdiBul gives the empty text.
std::function<QString(qint32 Kod)> &UlkeAdiBulucu();

} // namespace Rapor
