#pragma once

#include "firms/aktarim/TabloAktarim.h"

#include <QString>

// The readers of the files an import takes: the first sheet of a workbook or the rows of a delimited text file.
// Each hands the rows to the receiver as it reads them, in the order of the file, and answers false with a Turkish
// message when the file cannot be read (the rows handed over so far are then no rows of it).

// The bounds the readers keep while they read, so that a file costs memory and time by the cells it really holds:
// rows and columns as far as a spreadsheet program goes, the characters one of its cells takes, and the cells read
// in all (the empty cells before a filled one in its row count too). A reader holds one row at a time; whoever
// holds the rows (a whole table read into memory) keeps a few million cells held in all. Each check answers false
// with the message, which names the file and the place.
class TTabloSiniri
{
public:
    static constexpr qint64 EnCokSatir = 1'048'576;
    static constexpr qint64 EnCokSutun = 16'384;
    static constexpr qsizetype EnCokMetin = 32'767;
    // held in all by one who keeps the rows
    static constexpr qint64 EnCokHucre = 4'000'000;
    // read in all: a full sheet of 64 columns
    static constexpr qint64 EnCokOkunanHucre = EnCokSatir * 64;

    explicit TTabloSiniri(const QString &yol) : fYol(yol) {}
    // A cell in the row and column (both from 1) whose text has that many characters.
    bool Hucre(qint64 satir, qint64 sutun, qsizetype uzunluk, QString &hata) const;
    // A row read whole, holding that many cells.
    bool Satir(qint64 satir, qsizetype hucre, QString &hata);
    // That many more cells held, by one who keeps the rows.
    bool Tut(qint64 hucre, QString &hata);
    // The message of a file that cannot be read for the reason given.
    QString Hata(const QString &neden) const;

private:
    QString fYol;
    qint64 fOkunan = 0, fTutulan = 0;
};

// .xlsx: the workbook's first sheet, its shared strings and inline strings; numbers as double, truth values as
// bool, ISO dates as QDate. The parts are read as they unpack, and the parts read may unpack to no more than an XML
// file the program reads; a part that holds a DTD (no spreadsheet program writes one) is refused naming the part, and
// so are a shared-string table that does not read to its end, a cell naming a shared string the table does not hold,
// a row numbered below 1 and a cell whose XML passes a megabyte.
bool XlsxOku(const QString &yol, const TSatirAlici &al, QString &hata);
// .xls (Excel 97-2003) through libfreexl: integers and numbers as double, texts, dates as QDate.
bool XlsOku(const QString &yol, const TSatirAlici &al, QString &hata);
// .csv / .txt: UTF-8 (with or without its mark) or else Windows-1254 text; the separator is a tab, else ";", else
// "," as the file holds them outside quotes; fields in double quotes may hold separators, line breaks and doubled
// quotes, and a quote that never closes refuses the file. Every cell is text.
bool CsvOku(const QString &yol, const TSatirAlici &al, QString &hata);
