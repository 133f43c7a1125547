#pragma once

#include "firms/TabloAktarim.h"

#include <QString>

// The readers of the files an import takes: the first sheet of a workbook or the rows of a delimited text file.
// Each answers false with a Turkish message when the file cannot be read; the rows are cleared first.

// .xlsx: the workbook's first sheet, its shared strings and inline strings; numbers as double, truth values as
// bool, ISO dates as QDate.
bool XlsxOku(const QString &yol, TTabloVerisi &veri, QString &hata);
// .xls (Excel 97-2003) through libfreexl: integers and numbers as double, texts, dates as QDate.
bool XlsOku(const QString &yol, TTabloVerisi &veri, QString &hata);
// .csv / .txt: UTF-8 (with or without its mark) or else Windows-1254 text; the separator is a tab, else ";", else
// "," as the file holds them outside quotes; fields in double quotes may hold separators, line breaks and doubled
// quotes. Every cell is text.
bool CsvOku(const QString &yol, TTabloVerisi &veri, QString &hata);
