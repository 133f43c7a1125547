#pragma once

#include "framework/bellek/BellekAkisi.h"
#include "framework/bellek/BellekTablosu.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A named set of in-memory tables saved to one .vmd file and loaded back (voucher backups, exported charts of
// accounts, quick-voucher definitions).
//
// File, little-endian. Short strings are one length byte and that many Windows-1254 bytes in a field of fixed
// size; unused bytes are written as zeros and ignored when read.
//   Header, 248 bytes:
//     0   28  signature "KORDIVAN®-Hafıza Veritabanı" (short string of 27)
//     28  4   int32 1 (not read)
//     32  1   stream variant: 0 CSV, 1 binary
//     33  1   1 when every table stream is compressed
//     34  2   unused
//     36  4   int32 number of tables
//     40  101 content key (short string of 100)
//     141 3   unused
//     144 4   int32 content version
//     148 41  MD5 of the password's UTF-8 bytes, 32 lower-case hex digits (short string of 40)
//     189 51  creator (short string of 50)
//     240 8   creation time, double: days since 30.12.1899 and the fraction of the day
//   Then per table: 64 bytes (0: name, short string of 50; 51: 5 unused; 56: int64 length n) and n bytes of
//   the table stream (TBellekCSVBicimi or TBellekBinaryBicimi), as one zlib stream when compressed.
//
// The password is only ever stored as that digest. A file that cannot be written throws TBellekDosyaHatasi
// and leaves an existing file as it was; a damaged or cut file throws TBellekDosyaHatasi and leaves every table
// of the set as it was.
enum TVelnaMemDataDosyaBicimi { vmdbCSV = 0, vmdbBinary = 1 };
using TVelnamemDataTabloListesi = QStringList;

class TVelnaMemData;
class TVelnaMemDataTablolari;

class TVelnaMemDataTablosu
{
public:
    explicit TVelnaMemDataTablosu(TVelnaMemDataTablolari *Collection);
    ~TVelnaMemDataTablosu();
    TVelnaMemDataTablosu(const TVelnaMemDataTablosu &) = delete;
    TVelnaMemDataTablosu &operator=(const TVelnaMemDataTablosu &) = delete;

    // The name must be unique within the set (case-sensitive); a taken name is refused with a message.
    const QString &TableName() const { return fTableName; }
    void SetTableName(const QString &V);
    TBellekTablosu *DataSet() const { return fDataSet.get(); }
    TVelnaMemDataTablolari *Collection() const { return fKoleksiyon; }
    int Index() const;

    // Its name and a copy of the other's memory table.
    void Assign(const TVelnaMemDataTablosu &Source);

    const TAlanTanimlari &FieldDefs() const { return fDataSet->FieldDefs(); }
    void SetFieldDefs(const TAlanTanimlari &v) { fDataSet->SetFieldDefs(v); }
    bool Active() const { return fDataSet->Active(); }
    void SetActive(bool v) { fDataSet->SetActive(v); }
    QString IndexFieldNames() const { return fDataSet->IndexFieldNames(); }
    void SetIndexFieldNames(const QString &v) { fDataSet->SetIndexFieldNames(v); }
    TSiralamaSecenekleri SortOptions() const { return fDataSet->SortOptions(); }
    void SetSortOptions(TSiralamaSecenekleri v) { fDataSet->SetSortOptions(v); }
    bool ReadOnly() const { return fDataSet->ReadOnly; }
    void SetReadOnly(bool v) { fDataSet->ReadOnly = v; }
    int RecNo() const { return fDataSet->RecNo(); }
    void SetRecNo(int v) { fDataSet->SetRecNo(v); }

    void First() { fDataSet->First(); }
    void Last() { fDataSet->Last(); }
    void Next() { fDataSet->Next(); }
    void Prior() { fDataSet->Prior(); }
    int RecordCount() const { return fDataSet->RecordCount(); }
    bool Eof() const { return fDataSet->Eof(); }
    bool Bof() const { return fDataSet->Bof(); }
    void Append() { fDataSet->Append(); }
    void Insert() { fDataSet->Insert(); }
    void Edit() { fDataSet->Edit(); }
    void Post() { fDataSet->Post(); }
    void Commit() { fDataSet->Commit(); }
    void Rollback() { fDataSet->Rollback(); }
    void EnableControls() { fDataSet->EnableControls(); }
    void DisableControls() { fDataSet->DisableControls(); }
    QVariant FieldByName(const QString &FieldName) const { return fDataSet->FieldByName(FieldName); }
    void SetFieldValue(const QString &FieldName, const QVariant &v) { fDataSet->SetFieldValue(FieldName, v); }
    const TAlanTanimlari &Fields() const { return fDataSet->FieldDefs(); }
    bool Locate(const QString &KeyFields, const QVariant &KeyValues, TLocateSecenekleri Options = 0)
    {
        return fDataSet->Locate(KeyFields, KeyValues, Options);
    }

private:
    TVelnaMemDataTablolari *fKoleksiyon;
    QString fTableName;
    std::unique_ptr<TBellekTablosu> fDataSet;
};

class TVelnaMemDataTablolari
{
public:
    explicit TVelnaMemDataTablolari(TVelnaMemData *Owner);
    ~TVelnaMemDataTablolari();
    TVelnaMemDataTablolari(const TVelnaMemDataTablolari &) = delete;
    TVelnaMemDataTablolari &operator=(const TVelnaMemDataTablolari &) = delete;

    TVelnaMemData *Owner() const { return fSahip; }
    int Count() const { return int(fTablolar.size()); }
    TVelnaMemDataTablosu *Add();
    TVelnaMemDataTablosu *Insert(int Index);
    TVelnaMemDataTablosu *Items(int AIndex) const { return fTablolar.at(size_t(AIndex)).get(); }
    // Copies Value into the table at that position.
    void SetItems(int AIndex, const TVelnaMemDataTablosu &Value) { Items(AIndex)->Assign(Value); }
    void Delete(int Index);
    void Clear();
    // Exact, case-sensitive; -1 when none.
    int IndexOf(const QString &TableName) const;
    // By name after Turkish upper-casing; nullptr when none. The setter copies Value in, or does nothing.
    TVelnaMemDataTablosu *GetItem_TableName(const QString &ATableName) const;
    void SetItem_TableName(const QString &ATableName, const TVelnaMemDataTablosu &Value);
    void Assign(const TVelnaMemDataTablolari &Source);

    // Numbers the memory tables of unnamed tables.
    int SiradakiTabloNo() const { return fSiradakiTabloNo; }

private:
    friend class TVelnaMemDataTablosu;
    TVelnaMemData *fSahip;
    std::vector<std::unique_ptr<TVelnaMemDataTablosu>> fTablolar;
    int fSiradakiTabloNo = 0;
};

class TVelnaMemData : public QObject
{
    Q_OBJECT
public:
    explicit TVelnaMemData(QObject *parent = nullptr);
    ~TVelnaMemData() override;

    TVelnaMemDataDosyaBicimi DosyaBicimi = vmdbBinary;
    bool Sikistirma = false;
    qint32 DosyaVersiyonu = 1;
    QString Parola;
    int Tag = 0;

    // At most 100 and 50 characters; longer texts are cut.
    const QString &DosyaAnahtari() const { return fDosyaAnahtari; }
    void SetDosyaAnahtari(const QString &v);
    const QString &Olusturan() const { return fOlusturan; }
    void SetOlusturan(const QString &v);
    // Of the last file read.
    const QString &OkunanParolaMD5() const { return fOkunanParolaMD5; }
    const QDateTime &OlusturmaZamani() const { return fOlusturmaZamani; }

    TVelnaMemDataTablolari &Tablolar() { return *fTablolar; }
    const TVelnaMemDataTablolari &Tablolar() const { return *fTablolar; }
    TBellekCSVBicimi &Bicim_CSV() { return fBicimCSV; }
    TBellekBinaryBicimi &Bicim_BIN() { return fBicimBIN; }

    void Assign(const TVelnaMemData &Source);

    // Writes the whole set (opening closed tables); true when done. Throws TBellekDosyaHatasi when the file
    // cannot be written.
    bool Kaydet(const QString &DosyaAdi);
    // Reads a file into the set: false, silently, for a missing file or a foreign signature; false with a message
    // for a refused key, version or password. IstenenTablolar empty means every table; tables the file does not
    // name keep their content. Throws TBellekDosyaHatasi for a damaged file, with nothing changed.
    bool Yukle(const QString &DosyaAdi, bool AnahtarKontrolu, bool VersiyonKontrolu, bool ParolaKontrolu,
               const TVelnamemDataTabloListesi &IstenenTablolar = {});
    // The password digest stored in the file's header (the empty text's digest when it cannot be read).
    bool ParolaAl(const QString &DosyaAdi, QString &Parola);

    static QString ParolaOzeti(const QString &parola);

private:
    std::unique_ptr<TVelnaMemDataTablolari> fTablolar;
    TBellekCSVBicimi fBicimCSV;
    TBellekBinaryBicimi fBicimBIN;
    QString fDosyaAnahtari;
    QString fOlusturan;
    QString fOkunanParolaMD5;
    QDateTime fOlusturmaZamani;
};
