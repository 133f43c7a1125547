#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <stdexcept>

// The fixed code tables of the program and the coded string lists the pick lists are made of.

// A text file that cannot be read; the message names the file.
class TDosyaHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The lines of a text file without their line ends. UTF-8 (with or without a byte-order mark) when the bytes are
// valid UTF-8, else Windows-1254, the encoding older list files were written in. Throws TDosyaHatasi when the file
// cannot be opened.
QStringList MetinDosyasiSatirlari(const QString &dosyaAdi);

// One shipped code table: the file "kodlar/<ad>" of the program's data folder, one row a line, the columns
// separated by tabs; lines starting with "#" and empty lines are comments. Read once per data folder and kept.
// A missing file gives an empty table (and a warning in the log), so every lookup leaves its text unchanged.
class TKodTablosu
{
public:
    struct Satir
    {
        QString Kod;
        QStringList Metinler;
    };

    static const TKodTablosu &Al(const QString &ad);

    const QList<Satir> &Satirlar() const { return fSatirlar; }
    // The row whose code column equals the code exactly; nullptr when none.
    const Satir *Bul(const QString &kod) const;
    const Satir *Bul(qint64 kod) const { return Bul(QString::number(kod)); }
    // Column sutun (0 = the first text after the code) of the row of the code, into metin; unchanged when the
    // table has no such row or column. True when the text was assigned.
    bool MetinAta(qint64 kod, int sutun, QString &metin) const;

private:
    QList<Satir> fSatirlar;
};

// A string list whose items carry an integer code beside their text, as the pick lists hold them.
class TKodluListe
{
public:
    struct Oge
    {
        QString Metin;
        qint32 Kod = 0;
        bool operator==(const Oge &) const = default;
    };

    qsizetype Count() const { return fOgeler.size(); }
    bool isEmpty() const { return fOgeler.isEmpty(); }
    const Oge &at(qsizetype i) const { return fOgeler.at(i); }
    const QString &Metin(qsizetype i) const { return fOgeler.at(i).Metin; }
    qint32 Kod(qsizetype i) const { return fOgeler.at(i).Kod; }
    const QList<Oge> &Ogeler() const { return fOgeler; }
    QStringList Metinler() const;

    qsizetype Add(const QString &metin, qint32 kod);
    void Clear() { fOgeler.clear(); }
    // By text, letter case folded the Turkish way; items of equal text keep their order.
    void Sort();

private:
    QList<Oge> fOgeler;
};

// The item of an image combo box: value, description and image index (-1 none). The widget layer adds them to
// its combo (TvxImageComboBox::OgeEkle) in this order.
struct TResimliKomboOgesi
{
    QVariant Deger;
    QString Aciklama;
    int Resim = -1;
    bool operator==(const TResimliKomboOgesi &) const = default;
};

// The items of an image combo box's properties, and whether the combo sorts them by description.
struct TResimliKomboOgeleri
{
    QList<TResimliKomboOgesi> Ogeler;
    bool Sirali = false;
};
