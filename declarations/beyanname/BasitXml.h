#pragma once
// The small XML writer of the text-path declarations: a tree of sections with attributes, data children and child
// sections, rendered one element a line, a tab a level, CR LF after each line, in ISO-8859-9. Values and attribute
// values are escaped on rendering (& < > "); a raw text line (MetinEkle) is written as it stands. A character the
// code page cannot hold is written as a character reference and reported in the declaration error list.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;

class TXMLParametre
{
public:
    QString Isim;
    QString Deger;
};

class TXMLParametreListesi
{
public:
    void Temizle() { fOgeler.clear(); }
    TXMLParametre *Ekle();
    TXMLParametre *ArayaEkle(int Index);
    // Appends only when both texts, trimmed, are non-empty (they are stored untrimmed); nullptr otherwise.
    TXMLParametre *HizliEkle(const QString &Isim, const QString &Deger);
    void Sil(int Index);
    // The first item whose name equals Isim in Turkish upper case; -1 when none.
    int Bul(const QString &Isim) const;
    TXMLParametre *GetDeger(int Index) const { return fOgeler.at(size_t(Index)).get(); }
    TXMLParametre *Deger(int Index) const { return GetDeger(Index); }
    int Count() const { return int(fOgeler.size()); }

private:
    std::vector<std::unique_ptr<TXMLParametre>> fOgeler;
};

class TXMLBolumleri;

class TXMLBolumu
{
public:
    TXMLBolumu();
    ~TXMLBolumu();
    // The name that marks a raw text line.
    static const QString HamMetin;

    QString BolumAdi;
    TXMLParametreListesi Parametreler;
    TXMLParametreListesi Veriler;
    std::unique_ptr<TXMLBolumleri> Bolumler;
    QString Deger;
    bool Zorunlu = false;
    bool TekSatir = false;
};

class TXMLBolumleri
{
public:
    explicit TXMLBolumleri(void *AOwner = nullptr) : Owner(AOwner) {}
    void *Owner;

    void Temizle() { fOgeler.clear(); }
    TXMLBolumu *Ekle();
    TXMLBolumu *ArayaEkle(int Index);
    // Always appends; the pair texts "a=1;b=2|c=3" become attributes and data children, pairs with an empty name
    // or value skipped. A non-empty piece without '=' is a caller's fault: std::out_of_range.
    TXMLBolumu *HizliEkle(const QString &_Bolumadi, const QString &_Parametreler = {}, const QString &_Veriler = {});
    // <name>value</name>, only when both are non-empty after trimming.
    TXMLBolumu *VeriEkle(const QString &_Bolumadi, const QString &_BolumDegeri);
    // A raw line, only when the text, trimmed, is non-empty.
    TXMLBolumu *MetinEkle(const QString &Metin);
    void Sil(int Index);
    int Bul(const QString &Isim) const;
    TXMLBolumu *GetDeger(int Index) const { return fOgeler.at(size_t(Index)).get(); }
    TXMLBolumu *Bolum(int Index) const { return GetDeger(Index); }
    int Count() const { return int(fOgeler.size()); }

private:
    std::vector<std::unique_ptr<TXMLBolumu>> fOgeler;
};

class TXMLBelge
{
public:
    TXMLBelge(const QString &Version = QStringLiteral("1.0"), const QString &Kodlama = QStringLiteral("ISO-8859-9"));

    QString Version;
    QString Kodlama;
    QString DosyaAdi;
    TXMLBolumleri Bolumler;

    // The lines of the document.
    void Hazirla(QStringList *Liste);
    // The file's bytes: the lines with CR LF, in ISO-8859-9. Characters the code page cannot hold are added to
    // hatalar (one message each) when given.
    QByteArray Baytlar(QStringList *hatalar = nullptr);
    // Writes DosyaAdi (replaced when it exists; the folder is not made); nothing when the name is blank. False
    // when the file could not be written, with the reason in the declaration error list.
    bool Kaydet();
    // Writes at the device's position and rewinds it to 0; false for no device or a failed write.
    bool YiginKaydet(QIODevice *Stream, bool Ansi = false);
};

// The text of a value or attribute value as XML text: & < > " escaped.
QString BasitXmlKacis(const QString &metin);
// ISO-8859-9 bytes of a text; a character the code page cannot hold becomes "&#N;" and, when asked, its message.
QByteArray Iso88599Baytlari(const QString &metin, QStringList *hatalar = nullptr);
// The text of ISO-8859-9 bytes.
QString Iso88599Metni(const QByteArray &baytlar);
