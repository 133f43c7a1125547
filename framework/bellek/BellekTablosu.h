#pragma once

#include "database/FbSorgu.h"

#include <QAbstractTableModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>
#include <stdexcept>

// Field kinds of the in-memory tables, numbered as the older data sets number them (the binary stream stores
// the number). Values: ftString, ftMemo, ftWideString QString; ftSmallint, ftInteger, ftWord, ftAutoInc int;
// ftLargeint qlonglong; ftBoolean bool; ftFloat double; ftCurrency Currency; ftDate QDate; ftTime QTime;
// ftDateTime QDateTime; ftBytes, ftBlob QByteArray. A null QVariant is a null field.
enum TFieldType : quint8 {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftWideString = 24,
    ftLargeint = 25,
};

bool BilinenAlanTuruMu(int tur);

// One column: name, kind and, for texts and bytes, the size (0: no limit). A text longer than the size is cut.
struct TAlanTanimi
{
    QString Ad;
    TFieldType Tur = ftString;
    int Boy = 0;
    bool operator==(const TAlanTanimi &) const = default;
};
using TAlanTanimlari = QList<TAlanTanimi>;

// Misuse of a table (no such field, not open, read-only, a value that does not fit the field).
class TBellekTablosuHatasi : public std::runtime_error
{
public:
    explicit TBellekTablosuHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

enum TSiralamaSecenegi { soDescending = 0x1, soCaseInsensitive = 0x2 };
using TSiralamaSecenekleri = int;

// A table kept in memory: field definitions, records, a current record with the usual data-set moves and
// edits, sorting by fields and locating by values. Closing discards the records, so a closed table is empty;
// the definitions stay. Field names are found after Turkish case folding.
//
// Sorting: with IndexFieldNames ("A;B") set, the records are kept in that order (nulls first, texts by the
// Turkish alphabet), also after every post; SortOptions apply to every sort field.
class TBellekTablosu : public QObject
{
    Q_OBJECT
public:
    explicit TBellekTablosu(QObject *parent = nullptr);
    ~TBellekTablosu() override;

    // Definitions can change only while the table is closed.
    const TAlanTanimlari &FieldDefs() const { return fAlanlar; }
    void SetFieldDefs(const TAlanTanimlari &tanimlar);
    void AlanEkle(const QString &ad, TFieldType tur, int boy = 0);
    int FieldCount() const { return int(fAlanlar.size()); }
    // -1 when there is no such field.
    int FieldIndex(const QString &ad) const;
    const TAlanTanimi &Alan(int i) const { return fAlanlar.at(i); }

    void Open();
    void Close();
    bool Active() const { return fAcik; }
    void SetActive(bool acik) { acik ? Open() : Close(); }
    TVeriKumesiDurumu State() const { return fDurum; }
    bool ReadOnly = false;

    // Moving posts a changed record first and cancels an unchanged one.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty() const { return fKayitlar.isEmpty(); }
    int RecordCount() const { return int(fKayitlar.size()); }
    // From 1; 0 when empty.
    int RecNo() const { return fKonum + 1; }
    bool SetRecNo(int n);

    // The current record (or the one being edited or inserted). Reading a missing field throws.
    QVariant FieldByName(const QString &ad) const;
    QVariant Value(int i) const;
    // The stored value of a record (from 0), for views and streams.
    const QVector<QVariant> &Kayit(int satir) const { return fKayitlar.at(satir); }

    void Edit();
    // A new record before the current one (Insert) or after the last (Append), posted by Post.
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return fDegisti; }
    // Only while editing or inserting; the value is converted to the field's kind (throws when it does not fit).
    void SetValue(int i, const QVariant &deger);
    void SetFieldValue(const QString &ad, const QVariant &deger);
    // Append, set the values in field order, Post.
    void AppendRecord(const QVariantList &degerler);
    // Every record, from the first on.
    void KayitlariSil();

    // Finds the first record whose fields ("A;B") equal the values (one value or a list, one per field) and moves
    // to it; false and no move when none. Texts compare whole and case-sensitive unless the options say otherwise.
    bool Locate(const QString &alanlar, const QVariant &degerler, TLocateSecenekleri secenekler = 0);
    // The value of sonucAlani in the first record that Locate would find, without moving; null when none.
    QVariant Lookup(const QString &alanlar, const QVariant &degerler, const QString &sonucAlani) const;

    QString IndexFieldNames() const { return fSiraAlanlari; }
    void SetIndexFieldNames(const QString &alanlar);
    TSiralamaSecenekleri SortOptions() const { return fSiraSecenekleri; }
    void SetSortOptions(TSiralamaSecenekleri secenekler);
    // The one-field form of the grid pack's memory table.
    QString SortedField() const { return fSiraAlanlari; }
    void SetSortedField(const QString &alan) { SetIndexFieldNames(alan); }

    // Nested; views follow again (with one full refresh) when the last DisableControls is undone.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return fKontrolKilidi > 0; }

    // A snapshot of the records that Rollback returns to; Commit drops it. Not nested.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return fYedek.has_value(); }

    // The counter that gives ftAutoInc fields their value at post; starts at 1.
    qint64 SonrakiOtomatikDeger() const { return fOtomatikDeger; }

    // Definitions, records, sort and open state of the other table; the current record is the first.
    void Assign(const TBellekTablosu &kaynak);
    // Replaces definitions and records at once and opens the table (the stream readers' way in); values must
    // already be of the fields' kinds.
    void IcerikAta(const TAlanTanimlari &tanimlar, const QList<QVector<QVariant>> &kayitlar);

    // The value converted to the kind of the field; throws TBellekTablosuHatasi when it does not fit.
    QVariant AlanTuruneCevir(const TAlanTanimi &alan, const QVariant &deger) const;

Q_SIGNALS:
    // Open, close, definitions, sorting, bulk changes: everything may have moved.
    void Sifirlandi();
    void KayitDegisti(int satir);

protected:
    void kapaliysaHata() const;

private:
    int alanIndeksiZorunlu(const QString &ad) const;
    QList<int> alanListesi(const QString &alanlar) const;
    void taramayaDon();
    void yeniKayit(bool sonaEkle);
    void sirala();
    int siraliYer(const QVector<QVariant> &kayit) const;
    int karsilastir(const QVector<QVariant> &a, const QVector<QVariant> &b) const;
    int bul(const QList<int> &alanlar, const QVariantList &degerler, TLocateSecenekleri secenekler) const;
    void sifirlandi();
    void degisti(int satir);

    TAlanTanimlari fAlanlar;
    QList<QVector<QVariant>> fKayitlar;
    int fKonum = -1;
    bool fAcik = false;
    bool fEof = true;
    bool fBof = true;
    TVeriKumesiDurumu fDurum = dsInactive;
    QVector<QVariant> fTampon;
    bool fSonaEkle = false;
    bool fDegisti = false;
    QString fSiraAlanlari;
    QList<int> fSiraIndeksleri;
    TSiralamaSecenekleri fSiraSecenekleri = 0;
    int fKontrolKilidi = 0;
    bool fKilitliykenDegisti = false;
    qint64 fOtomatikDeger = 1;
    struct Yedek
    {
        QList<QVector<QVariant>> kayitlar;
        qint64 otomatikDeger;
    };
    std::optional<Yedek> fYedek;
};

// A grid's view of a table: one row per record, one column per field, the field names as headers. Editing a
// cell edits and posts that record.
class TBellekTablosuModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TBellekTablosuModeli(TBellekTablosu *tablo, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    TBellekTablosu *fTablo;
};
