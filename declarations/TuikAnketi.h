#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

// The statistics office's annual survey document (root "tuik_anket", no namespace): a thin typed layer over a
// libxml2 tree. A child element is looked up by its tag and appended at its first touch, read or write, so the
// children stand in the order they were first touched. The value type of every element comes from the survey's
// table of tag paths (declarations/tuik/TuikEtiketleri.tsv); a value the element's type cannot hold is refused,
// never written as something else.

struct _xmlNode;
struct _xmlDoc;

// A refused write, a failed read or an index outside a list; the text is Turkish and can be shown as it stands.
class TTuikHatasi : public std::runtime_error
{
public:
    explicit TTuikHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

enum class TTuikDegerTuru { Yok, Blok, Liste, Oge, Oznitelik, Metin, Int32, Int64, Double };

// The type of the element at the path below the root ("giderler/gider_elektrik", list items by their tag:
// "kesin_mizan/mizan_satiri/hesapkodu", attributes as "@tur"); Yok for a path the survey does not have.
TTuikDegerTuru TuikDegerTuru(const QString &yol);
// Every path of the table in its order, with its type.
QList<std::pair<QString, TTuikDegerTuru>> TuikEtiketleri();

// The text forms of the values: whole numbers as decimal digits with a leading minus; a double with at most 15
// significant digits, "." as separator whatever the locale, no trailing zeros, and the exponent form (mantissa,
// "E", exponent) only for a whole part of more than 15 digits or a magnitude below 0.00001.
QString TuikTamSayiMetni(qint64 deger);
QString TuikOndalikMetni(double deger);

class TTuikListesi;

// One element of the document. Copies refer to the same element.
class TTuikDugumu
{
public:
    TTuikDugumu() = default;
    TTuikDugumu(_xmlNode *dugum, const QString &yol) : fDugum(dugum), fYol(yol) {}

    bool Gecerli() const { return fDugum != nullptr; }
    _xmlNode *Ham() const { return fDugum; }
    // The path below the root; empty for the root.
    const QString &Yol() const { return fYol; }

    // The child block or list of the tag, appended when missing.
    TTuikDugumu Blok(const QString &etiket);
    TTuikListesi Liste(const QString &etiket);

    void MetinYaz(const QString &etiket, const QString &deger);
    void Int32Yaz(const QString &etiket, qint32 deger);
    void Int64Yaz(const QString &etiket, qint64 deger);
    void DoubleYaz(const QString &etiket, double deger);
    // A whole number into an element of either integer type: refused (TTuikHatasi) when the element is 32-bit and
    // the value lies outside its range.
    void TamSayiYaz(const QString &etiket, qint64 deger);

    // The reads append a missing element like the writes; a numeric read of an empty or non-numeric text fails.
    QString MetinOku(const QString &etiket);
    qint32 Int32Oku(const QString &etiket);
    qint64 Int64Oku(const QString &etiket);
    double DoubleOku(const QString &etiket);

    void OznitelikYaz(const QString &ad, const QString &deger);
    QString Oznitelik(const QString &ad) const;

    // The first child element of the tag, without appending one; invalid when there is none.
    TTuikDugumu Bul(const QString &etiket) const;
    int CocukSayisi() const;

private:
    _xmlNode *cocuk(const QString &etiket, TTuikDegerTuru beklenen, const char *ne);
    void yaz(const QString &etiket, TTuikDegerTuru tur, const QString &metin);
    QString sayiMetni(const QString &etiket, TTuikDegerTuru tur);

    _xmlNode *fDugum = nullptr;
    QString fYol;
};

// A repeating list: its items are the children of the item tag, counted from 0 in document order.
class TTuikListesi
{
public:
    TTuikListesi() = default;
    TTuikListesi(_xmlNode *dugum, const QString &yol, const QString &ogeEtiketi)
        : fDugum(dugum), fYol(yol), fOgeEtiketi(ogeEtiketi)
    {
    }

    const QString &OgeEtiketi() const { return fOgeEtiketi; }
    int Count() const;
    // Fails (TTuikHatasi) outside 0 .. Count()-1 and adds nothing.
    TTuikDugumu Oge(int indeks) const;
    // A new item at the end, or before the item at the index (0 .. Count(); outside it fails and adds nothing).
    TTuikDugumu Ekle();
    TTuikDugumu Araya(int indeks);

private:
    _xmlNode *fDugum = nullptr;
    QString fYol;
    QString fOgeEtiketi;
};

// The document: an empty tree until the root is asked for.
class TTuikAnketi
{
public:
    TTuikAnketi();
    ~TTuikAnketi();
    TTuikAnketi(const TTuikAnketi &) = delete;
    TTuikAnketi &operator=(const TTuikAnketi &) = delete;

    // The root "tuik_anket", appended to an empty document.
    TTuikDugumu Kok();
    // Drops the whole tree.
    void Temizle();
    // UTF-8, one element a line, nested elements indented by one tab a level.
    QByteArray Baytlar() const;

private:
    _xmlDoc *fBelge = nullptr;
};
