#pragma once

#include "common/xml/XmlBelge.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <stdexcept>

// The repeated child elements of one node of an XML document read as the records of a read-only data set, so
// lookups and grids can read an XML file the way they read a table: field X of a record is the text of the
// record's child element X, converted by the field's kind with the XML Schema readers. The document knows its
// data sets: activating it opens them, deactivating (or reloading) closes them, BeginUpdate/EndUpdate hold their
// views. The writer's document of VelnaXML.h is another class; this one lives in its own namespace.
namespace VelnaXmlDataSet {

class EVelnaXmlDatasetError : public std::runtime_error
{
public:
    explicit EVelnaXmlDatasetError(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

// Field kinds and the value each gives: the integer kinds the text read as a decimal and rounded (a half to the
// even neighbour) into their width; Boolean "true" or "1"; Float, Extended double; Single float; Currency, BCD,
// FMTBcd a Currency; Date QDate ("yyyy-mm-dd"), Time QTime, DateTime QDateTime; the text kinds QString; Bytes
// and Blob the text's bytes (UTF-8 when the document declares it, else Windows-1254); TimeStamp nothing.
enum class TXmlAlanTuru {
    String,
    WideString,
    FixedChar,
    Memo,
    WideMemo,
    Guid,
    Variant,
    Smallint,
    Word,
    Integer,
    LongWord,
    Shortint,
    Byte,
    AutoInc,
    Largeint,
    Boolean,
    Float,
    Extended,
    Single,
    Currency,
    BCD,
    FMTBcd,
    Date,
    Time,
    DateTime,
    Bytes,
    Blob,
    TimeStamp,
};

struct TXmlAlan
{
    QString Ad;
    TXmlAlanTuru Tur = TXmlAlanTuru::String;
};

enum TGetMode { gmCurrent, gmNext, gmPrior };
enum TGetResult { grOK, grBOF, grEOF, grError };

class TVelnaXMLDataSet;

// Neither owns the other; each takes itself off the other when it goes away.
class TVelnaXMLDocument : public TXmlBelge
{
public:
    TVelnaXMLDocument() = default;
    ~TVelnaXMLDocument() override;

    void RegisterDataset(TVelnaXMLDataSet *veri);
    void UnRegisterDataset(TVelnaXMLDataSet *veri);
    const QList<TVelnaXMLDataSet *> &Datasets() const { return fDatasets; }

    // Nested; the step from 0 holds every bound data set's views, the step back to 0 releases them.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return fGuncelleme; }

    // Activation opens every closed bound data set; deactivation closes them all (before the tree goes).
    void SetActive(bool aktif) override;

private:
    QList<TVelnaXMLDataSet *> fDatasets;
    int fGuncelleme = 0;
};

class TVelnaXMLDataSet : public QObject
{
    Q_OBJECT
public:
    explicit TVelnaXMLDataSet(QObject *parent = nullptr);
    ~TVelnaXMLDataSet() override;

    // From another data set: its document, path and fields.
    void Assign(const TVelnaXMLDataSet &kaynak);

    TVelnaXMLDocument *XMLDocument() const { return fDocument; }
    // Closes the data set and moves it to the other document (none allowed).
    void SetXMLDocument(TVelnaXMLDocument *belge);
    // "A" is a top-level element; "A\B\C" (also "A\B/C") walks from the top element down, pieces trimmed and
    // empty ones dropped. Read at the next opening.
    QString XMLTabloDugumu() const { return fXMLTabloDugumu; }
    void SetXMLTabloDugumu(const QString &yol) { fXMLTabloDugumu = yol; }

    // The fields the screen declares; the data set has none of its own.
    QList<TXmlAlan> Fields;
    void AlanEkle(const QString &ad, TXmlAlanTuru tur = TXmlAlanTuru::String) { Fields.append({ad, tur}); }
    // -1 when there is no such field (case of the name ignored).
    int FieldIndex(const QString &ad) const;

    // Opening without a document, or with a path that finds no node, leaves the data set closed, silently.
    bool Active() const { return fAcik; }
    void SetActive(bool aktif);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    // Child elements of the table node; 0 without a document, a table node, or an active document.
    int RecordCount() const;
    // The current record from 1; 1 while before the first record.
    int RecNo() const { return fKonum < 0 ? 1 : fKonum + 1; }
    // 1 .. RecordCount moves there; other numbers are ignored.
    void SetRecNo(int no);
    // The cursor from 0; -1 before the first record.
    int Konum() const { return fKonum; }

    // One step of the cursor; an error with DoCheck raises "GetRecord: Geçersiz kayıt".
    TGetResult GetRecord(TGetMode GetMode, bool DoCheck);

    // The value of the field in the current record (null while there is none). A number field whose text is no
    // number raises the reader's VariantDonusumHatasi. FieldByName raises for an unknown field.
    bool GetFieldData(const TXmlAlan &alan, QVariant &deger) const;
    QVariant FieldByName(const QString &ad) const;
    // The value of a field in any record, without moving: for views that show many records at once.
    QVariant AlanDegeri(int kayit, const TXmlAlan &alan) const;

    // The data set never writes to the document.
    bool CanModify() const { return false; }

    // Nested; the views get one Degisti when the last hold ends and something changed meanwhile.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return fKontrolKilidi > 0; }

Q_SIGNALS:
    // Opened, closed or moved.
    void Degisti();

private:
    friend class TVelnaXMLDocument;
    void belgeGidiyor();
    TXmlDugum tabloDugumuBul() const;
    TXmlDugum kayitDugumu(int kayit) const;
    bool belgeHazir() const;
    void degisti();

    TVelnaXMLDocument *fDocument = nullptr;
    QString fXMLTabloDugumu;
    TXmlDugum fTablo;
    int fKonum = -1;
    bool fAcik = false;
    bool fEof = true;
    bool fBof = true;
    int fKontrolKilidi = 0;
    bool fBekleyenDegisiklik = false;
};

} // namespace VelnaXmlDataSet
