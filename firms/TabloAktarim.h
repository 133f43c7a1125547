#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

struct TSablonKaydi;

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

// Reads the first sheet of a .xlsx or .xls file or a .csv / .txt file, by the file's extension; false with a
// Turkish message when the file cannot be read.
bool TabloDosyasiOku(const QString &yol, TTabloVerisi &veri, QString &hata);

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
    QString Mesaj() const;
};

// Imports the rows of the data from the template's first row on into the table of its kind: every row is read
// and checked first (type, length, required, a key twice in the file); when any cell is bad nothing is written.
// Otherwise all rows are written under one savepoint of the shared update transaction, committed with retention;
// a failing statement leaves nothing of the import. An empty firm code and year take the current firm's.
TAktarimSonucu TabloAktar(const TSablonKaydi &sablon, const TTabloVerisi &veri, const QString &firmaKodu = QString(),
                          int yil = -1);
// Reads the file and imports it.
TAktarimSonucu DosyadanAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu = QString(),
                             int yil = -1);
