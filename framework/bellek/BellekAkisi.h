#pragma once

#include "framework/bellek/BellekTablosu.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A table stream or a set file that cannot be written or read; the text is for the user.
class TBellekDosyaHatasi : public std::runtime_error
{
public:
    explicit TBellekDosyaHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

// What a stream reader gives back: the table's definitions and records, not yet put into any table, so a reader
// that fails half-way changes nothing.
struct TBellekTablosuIcerigi
{
    TAlanTanimlari Alanlar;
    QList<QVector<QVariant>> Kayitlar;
};

// The two table streams write every value in one fixed form, whatever the program's number and date settings
// are: decimal comma, dates dd.MM.yyyy, times hh:mm:ss.zzz, date-times dd.MM.yyyy hh:mm:ss.zzz. So no
// process-wide setting has to be switched while a stream is written or read.
//
// CSV stream (UTF-8), one record per line, every line ended by CR LF:
//   line 1   the field names;
//   line 2   the field kinds: String(n), Memo, WideString(n), Smallint, Integer, Word, AutoInc, Largeint, Boolean,
//            Float, Currency, Date, Time, DateTime, Bytes(n), Blob ("String" alone takes VarsayilanMetinBoyu);
//   line 3.. the records.
// In each line the fields are separated by AlanAyraci, and KayitAyraci (when not 0) closes the line before the
// CR LF. A null value is written as nothing; any other value between two Tirnak characters, in which Tirnak,
// KacisKarakteri, CR and LF are written as KacisKarakteri and two hexadecimal digits of their code ("%22").
// Booleans are DogruMetni / YanlisMetni, money has four decimals, bytes are base64. When YorumKarakteri is not 0,
// lines that start with it are skipped on reading.
class TBellekCSVBicimi
{
public:
    QString Ad = QStringLiteral("CSV");
    char AlanAyraci = ',';
    char KayitAyraci = ',';
    char Tirnak = '"';
    QString DogruMetni = QStringLiteral("True");
    QString YanlisMetni = QStringLiteral("False");
    char KacisKarakteri = '%';
    char YorumKarakteri = 0;
    int VarsayilanMetinBoyu = 255;

    QByteArray Yaz(const TBellekTablosu &tablo) const;
    // Throws TBellekDosyaHatasi for anything that is not a well-formed stream.
    TBellekTablosuIcerigi Oku(const QByteArray &veri) const;
};

// Binary stream, little-endian:
//   4 bytes "PBT1";
//   uint32 field count; per field: uint8 kind (TFieldType), int32 size, uint16 length + UTF-8 name;
//   uint32 record count; per record and field: uint8 0 (null) or 1, then for 1 the value:
//     texts uint32 length + UTF-8; Smallint, Integer, Word, AutoInc int32; Largeint int64; Boolean uint8;
//     Float IEEE double; Currency int64 in ten-thousandths; Date int32 days from 30.12.1899; Time int32
//     milliseconds of the day; DateTime both; Bytes, Blob uint32 length + bytes.
// Nothing may follow the last record. Every count and length is checked against the bytes left before use.
class TBellekBinaryBicimi
{
public:
    QString Ad = QStringLiteral("BIN");

    QByteArray Yaz(const TBellekTablosu &tablo) const;
    TBellekTablosuIcerigi Oku(const QByteArray &veri) const;
};

// One zlib stream (RFC 1950) at the default level, and back; a damaged or cut stream throws TBellekDosyaHatasi.
QByteArray ZlibSikistir(const QByteArray &veri);
QByteArray ZlibAc(const QByteArray &veri);
