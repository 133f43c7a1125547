#pragma once

#include "common/Currency.h"
#include "database/VeriTasarimi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVariant>

class QIODevice;
class QImage;
class TParametre;
class TVeriKumesi;
class VOZInsert;
class VOZTablo;

enum VOZVelnaFieldType { dtftTanimsiz = 0, dtftDBTablo = 1, dtftDBInsert = 2 };

// The value of one named field of a table data set or one parameter of an insert builder. While the owner is live
// (the table open, the insert prepared) it works on the field or parameter itself; otherwise on a memory copy
// taken by HafizayaAl, so that values outlive a closed table. Holders are made and owned by their owner
// (FieldByName2); the owner cuts the link before it goes.
class VOZVelnaField
{
public:
    VOZVelnaField() = default;
    VOZVelnaField(VOZTablo *tablo, const QString &alanAdi);
    VOZVelnaField(VOZInsert *insert, const QString &alanAdi);
    VOZVelnaField(const VOZVelnaField &) = delete;
    VOZVelnaField &operator=(const VOZVelnaField &) = delete;

    VOZTablo *DBTablo() const { return fDBTablo; }
    VOZInsert *DBInsert() const { return fDBInsert; }
    const QString &AlanAdi() const { return fAlanAdi; }
    VOZVelnaFieldType VelnaFieldType() const { return fDBVelnaFieldType; }
    // The owner is going: the holder keeps its memory copy and reads it from now on.
    void BaglantiyiKes();

    // True while the owner's field or parameter is there to work on.
    bool Canli() const;
    // When live, the current value becomes the memory copy; otherwise nothing.
    void HafizayaAl();

    // Live errors (a missing field, a failed conversion) reach the caller as TVeritabaniHatasi or
    // VariantDonusumHatasi. An unbound holder reads zero or empty and ignores writes.
    qint32 AsInteger() const;
    void SetAsInteger(qint32 deger);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 deger);
    QString AsString() const;
    void SetAsString(const QString &deger);
    QVariant AsVariant() const;
    // A Boolean is stored as 1/0 (btInteger) or "T"/"F" (btString).
    void SetAsVariant(const QVariant &deger);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency deger);
    bool AsBoolean() const;
    void SetAsBoolean(bool deger);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &deger);
    double AsFloat() const;
    void SetAsFloat(double deger);
    double AsDouble() const { return AsFloat(); }
    void SetAsDouble(double deger) { SetAsFloat(deger); }
    QUuid AsGuid() const;
    void SetAsGuid(const QUuid &deger);

    // The blob of the live field or parameter to or from a stream or file; false without a live owner or on any
    // error. The file forms answer false for a blank name; LoadFromFile also for a missing file.
    bool SaveToStream(QIODevice *akis) const;
    bool LoadFromStream(QIODevice *akis);
    bool SaveToFile(const QString &dosyaAdi) const;
    bool LoadFromFile(const QString &dosyaAdi);

private:
    QVariant canliDeger() const;
    void canliYaz(const QVariant &deger);
    TBooleanTipi booleanTipi() const;

    VOZInsert *fDBInsert = nullptr;
    VOZTablo *fDBTablo = nullptr;
    QString fAlanAdi;
    VOZVelnaFieldType fDBVelnaFieldType = dtftTanimsiz;
    QVariant fHafizaDegeri;
    QUuid fGuidHafizaDegeri;
};

// The name as holders are keyed: the letters a to z upper-cased, everything else unchanged.
QString VelnaAlanAdi(const QString &ad);

// ---- Pictures and blobs. A "field" is a column of the current row of a data set. ----

// The image format of a blob by its first bytes ("BMP", "JPEG", "GIF", "ICO", "PNG", "TIFF"), empty when none.
QByteArray ResimBicimiBul(const QByteArray &veri);
// Decodes the bytes in the format their first bytes name; false (and a null picture) for any other start or a
// decoding failure. bicim receives the format when given.
bool ResimYukle(const QByteArray &veri, QImage &resim, QByteArray *bicim = nullptr);
// The picture encoded in the given format (PNG unless told); empty for a null picture.
QByteArray ResimBaytlari(const QImage &resim, const char *bicim = "PNG");

bool AlandanResimYukle(TVeriKumesi &dataSet, const QString &alanAdi, QImage &resim, QByteArray *bicim = nullptr);
// Clear the parameter or field, then write the picture's bytes; nothing is written for a null picture (the value
// stays null). The field must be in an edited or inserted row. False only when the field cannot be written.
bool ResmiParametreyeYaz(TParametre &parametre, const QImage &resim, const char *bicim = "PNG");
bool ResmiAlanaYaz(TVeriKumesi &dataSet, const QString &alanAdi, const QImage &resim, const char *bicim = "PNG");

// The blob to a stream (emptied first, written from position 0) or a file (written beside it and put in its place
// when whole; false when it is read-only, and a failed write leaves it as it was). False without a stream, for a
// blank name or on an error.
bool AlaniAkisaYaz(TVeriKumesi &dataSet, const QString &alanAdi, QIODevice *akis);
bool AlaniDosyayaKaydet(TVeriKumesi &dataSet, const QString &alanAdi, const QString &dosyaAdi);
// The blob from a file or from a stream's start. False for a blank name, a missing file or no stream; errors of
// the load reach the caller.
bool AlaniDosyadanYukle(TVeriKumesi &dataSet, const QString &alanAdi, const QString &dosyaAdi);
bool AlaniAkistanYukle(TVeriKumesi &dataSet, const QString &alanAdi, QIODevice *akis);
// The same through a value holder, with the holder's answer.
bool DBAlaniAkisaYaz(VOZVelnaField &alan, QIODevice *akis);
bool DBAlaniDosyadanYukle(VOZVelnaField &alan, const QString &dosyaAdi);
bool DBAlaniAkistanYukle(VOZVelnaField &alan, QIODevice *akis);
