#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

struct TSablonKaydi;
class TVeriTAsarimi;
class Currency;
class QDate;

// Imports of spreadsheet and text files by a transfer template: the kinds of import and the table and fields each
// fills, the reading of a file into cells, and the import itself, which checks every row before it writes any.

// A target field of an import kind; its position in the kind's list is the template column E01D, E02D ... that
// holds the file column it is read from.
struct TAktarimAlani
{
    const char *Alan;
    const char *Baslik;
    bool Zorunlu = false;
};

struct TAktarimTuru
{
    int Kod;
    const char *Adi;
    const char *Tablo;
    // The fields that name a row: a row whose key is stored already is left as it is.
    QStringList Anahtar;
    QList<TAktarimAlani> Alanlar;
    // Rows of the current firm and year; otherwise rows shared by all firms, whose YIL (when the table has one)
    // is the year of the date field named here.
    bool FirmaYilKapsamli = true;
    const char *YilTarihAlani = nullptr;
};

// The transaction kinds (ISLEM_TURU) of the templates in their order, and one by its code (null when unknown).
const QList<TAktarimTuru> &AktarimTurleri();
const TAktarimTuru *AktarimTuruBul(int kod);

// File kinds (DOSYA_TURU) of a template; the file's own extension decides how it is read.
enum TAktarimDosyaTuru : int { adtXlsx = 0, adtXls = 1, adtMetin = 2 };
QStringList AktarimDosyaTuruAdlari();
// The file dialog's filter of a kind, the other kinds after it.
QString AktarimDosyaFiltresi(int dosyaTuru);

// A file as rows of cells by the row's index from 0: text as QString, numbers as double, dates of .xls cells as
// QDate, truth values as bool; an empty cell is an invalid QVariant. A row the file leaves out (a sheet stores only
// rows with cells) is not held.
using TTabloVerisi = QMap<int, QList<QVariant>>;

// A receiver of a file's rows as they are read: the row's index from 0 and its cells as above, which it may take.
// False stops the reading: the reader then answers false and leaves the message as it is.
using TSatirAlici = std::function<bool(int satir, QList<QVariant> &hucreler)>;

// Reads the first sheet of a .xlsx or .xls file or a .csv / .txt file, by the file's extension; false with a
// Turkish message when the file cannot be read.
bool TabloDosyasiOku(const QString &yol, TTabloVerisi &veri, QString &hata);
// The same rows handed to the receiver one by one as they are read, none held.
bool TabloDosyasiOku(const QString &yol, const TSatirAlici &al, QString &hata);

// A cell read as an import reads a date (required) or an amount (an empty cell is 0; a text in the decimal mark
// given); false with the reason, which names the field by its caption.
bool AktarimTarihiOku(const QVariant &hucre, const QString &baslik, QDate &tarih, QString &neden);
bool AktarimTutariOku(const QVariant &hucre, const QString &baslik, QChar ondalik, Currency &tutar, QString &neden);

// The spreadsheet name of a column from 1: 1 "A", 27 "AA".
QString SutunAdi(int sutun);

struct TAktarimSonucu
{
    bool Basarili = false;
    int Eklenen = 0;
    // Rows whose key was stored already.
    int Atlanan = 0;
    // "3. satır, C sütunu: ..." for every bad cell (nothing was written), or the reason the import did not run.
    QStringList Hatalar;
    // "3. satır, A sütunu (...): ..." for every row whose tax or identity number's check digits fail, and whether
    // the user let them in (they are among Eklenen then) or not (they were left out).
    QStringList KontrolHanesiTutmayanlar;
    bool KontrolHanesiOnaylandi = false;
    // The report: what came in, what was left out and why.
    QString Mesaj() const;
};

// Asked once for a whole file, with the question to show (the rows whose check digits fail among it): true lets
// those rows in. An import without one leaves them out.
using TKontrolHanesiSorusu = std::function<bool(const QString &soru)>;

// The checking half of an import, a row at a time: the template's columns with the rules of the fields they fill,
// and each row of a file converted to the values those fields store and checked (type, length, required, a key
// twice in the file). It holds the keys seen, never the rows.
class TAktarimDenetimi
{
public:
    TAktarimDenetimi();
    ~TAktarimDenetimi();
    TAktarimDenetimi(const TAktarimDenetimi &) = delete;
    TAktarimDenetimi &operator=(const TAktarimDenetimi &) = delete;

    // The rules of the template by the design's fields, for the firm and year (an empty code and -1 take the
    // current firm's); false with the reasons when the template cannot import.
    bool Hazirla(const TSablonKaydi &sablon, const QString &firmaKodu, int yil, const TVeriTAsarimi *tasarim,
                 QStringList &hatalar);
    // A row of the file by its index from 0: false when it is no record (above the template's first row, or
    // blank in every column read). Otherwise its values are converted, and every bad cell adds its
    // "3. satır, C sütunu: ..." to hatalar.
    bool Satir(int satir, const QList<QVariant> &hucreler, QStringList &hatalar);

    const TAktarimTuru &Tur() const;
    QString Tablo() const;
    QString FirmaKodu() const;
    int Yil() const;
    int IlkSatir() const;
    // The fields read, and the values of the last row taken in their order.
    const QStringList &Alanlar() const;
    const QList<QVariant> &Degerler() const;
    // The value of a field of the last row (invalid when it is not read).
    QVariant Deger(const QString &alan) const;
    // The key of the last row as the stored keys are compared with.
    const QString &Anahtar() const;
    // Why the last row's tax or identity number would need the user's word ("3. satır, A sütunu (...): ...");
    // empty when its check digits hold or it has none.
    const QString &KontrolHanesiUyarisi() const;

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};

// Imports the rows of the data from the template's first row on into the table of its kind: every row is read
// and checked first (type, length, required, a key twice in the file); when any cell is bad nothing is written.
// Otherwise all rows are written under one savepoint of the shared update transaction, committed with retention;
// a failing statement leaves nothing of the import. The rows whose tax or identity number's check digits fail are
// held back until the whole file is read and come in only when the one question answers true; without it they
// are left out. An empty firm code and year take the current firm's.
TAktarimSonucu TabloAktar(const TSablonKaydi &sablon, const TTabloVerisi &veri, const QString &firmaKodu = QString(),
                          int yil = -1, const TKontrolHanesiSorusu &soru = {});
// Reads the file and imports it row by row as it is read, under the same rules: rows are written as they pass,
// and a bad cell, a failing statement or a file that turns out damaged leaves nothing of the import.
TAktarimSonucu DosyadanAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu = QString(),
                             int yil = -1, const TKontrolHanesiSorusu &soru = {});
