#pragma once

// The schema model: every table with its fields, indexes, foreign keys and triggers, the views and the stored
// procedures, read from and written to one XML document. Creating a database from it lives elsewhere
// (VeritabaniOlusturucu); this file only holds the model, its look-ups and its XML form.

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QByteArray;
class QIODevice;
class TVeritabani;
class TVeriTAsarimi;
class TFirebirdDatabaseDesigner;
class TFirebirdTableCreator;

// How Boolean fields are stored: btInteger SMALLINT 0/1, btString CHAR(1) "T"/"F".
enum TBooleanTipi : int { btInteger, btString };

// Field kinds, in their stored order; XML names through AlanTipiXmlAdi.
enum TFirebirdFieldType : int {
    fbtUnknown,
    fbtString,
    fbtSmallint,
    fbtInteger,
    fbtWord,
    fbtBoolean,
    fbtFloat,
    fbtCurrency,
    fbtSmallCurrency,
    fbtDecimal,
    fbtBCD,
    fbtDate,
    fbtTime,
    fbtDateTime,
    fbtBytes,
    fbtVarBytes,
    fbtAutoInc,
    fbtBlob,
    fbtMemo,
    fbtDouble,
    fbtGraphic,
    fbtFmtMemo,
    fbtTypedBinary,
    fbtFixedChar,
    fbtWideString,
    fbtLargeint,
    fbtADT,
    fbtArray,
    fbtReference,
    fbtDataSet,
    fbtVariant,
    fbtInterface,
    fbtIDispatch,
    fbtGuid,
    fbtTimeStamp,
    fbtFMTBcd,
    fbtByte
};
inline constexpr int FirebirdFieldTypeSayisi = fbtByte + 1;

// The editor that screens use for a field; XML names through EditorTipiXmlAdi.
enum TVeriTasarimiEditorTipi : int {
    vetTanimsiz,
    vetLabel,
    vetTextEdit,
    vetMemo,
    vetRichEdit,
    vetComboBoxStrParam,
    vetComboBoxItem,
    vetComboBoxValue,
    vetMaskEdit,
    vetButtonEdit,
    vetCheckBox,
    vetHesapKodu,
    vetFilterLookup,
    vetCurrency,
    vetFloat,
    vetSpinEdit,
    vetRadioGroup,
    vetTrackBar,
    vetProgressBar,
    vetImage,
    vetDateEdit,
    vetTimeEdit,
    vetDateTime,
    vetInteger,
    vetComboBoxText,
    vetImageComboBox
};
inline constexpr int VeriTasarimiEditorTipiSayisi = vetImageComboBox + 1;

enum TFirebirdIndexOption : int { fixUnique = 0x1, fixDescending = 0x2 };
Q_DECLARE_FLAGS(TFirebirdIndexOptions, TFirebirdIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFirebirdIndexOptions)

enum TFirebirdForeignKeyType : int { fktNoAction, fktCascade, fktSetNull, fktSetDefault };
enum TFirebirdIndexSortType : int { isAsc, isDesc };

// XML names of the kinds and editors. A name is matched without case; an unknown one gives fbtUnknown or
// vetTanimsiz. vetTanimsiz has no name (empty text).
QString AlanTipiXmlAdi(TFirebirdFieldType Tip);
TFirebirdFieldType AlanTipiXmlAdindan(const QString &Ad);
QString EditorTipiXmlAdi(TVeriTasarimiEditorTipi Tip);
TVeriTasarimiEditorTipi EditorTipiXmlAdindan(const QString &Ad);

// String, Bytes, VarBytes, FixedChar and WideString: the kinds that take a character set and a collation.
bool KarakterAlanTipiMi(TFirebirdFieldType Tip);

// Column type of a field kind ("VARCHAR(50)", "DECIMAL(18,4)" ...); empty for kinds without a column type.
QString FirebirdTipMetni(TFirebirdFieldType Tip, int Size, int Precision, bool CharBooleanTipi);

// Replaces the Turkish letters by ASCII ones; Isaretler turns the ASCII signs except "$", "." and "_" (and the
// acute accent) into "_", Bosluklar turns blanks into "_".
QString GecerliTanimlayiciyaCevir(const QString &Metin, bool Isaretler, bool Bosluklar);

// Base of the schema objects: an assignment from an object of another kind shows the target's message and
// leaves the target unchanged (the base itself throws TVeritabaniHatasi).
class TVeriTasarimiNesnesi
{
public:
    TVeriTasarimiNesnesi() = default;
    TVeriTasarimiNesnesi(const TVeriTasarimiNesnesi &) = delete;
    TVeriTasarimiNesnesi &operator=(const TVeriTasarimiNesnesi &) = delete;
    virtual ~TVeriTasarimiNesnesi() = default;

    virtual void Assign(const TVeriTasarimiNesnesi &Source);
};

// An owning list with index access; items are created by the list and keep a pointer back to it.
template <typename T> class TVeriTasarimiListesi
{
public:
    TVeriTasarimiListesi() = default;
    TVeriTasarimiListesi(const TVeriTasarimiListesi &) = delete;
    TVeriTasarimiListesi &operator=(const TVeriTasarimiListesi &) = delete;

    int Count() const { return int(fOgeler.size()); }
    bool isEmpty() const { return fOgeler.empty(); }
    // Throws std::out_of_range for a bad index.
    T *operator[](int Index) const { return fOgeler.at(size_t(Index)).get(); }
    void Delete(int Index)
    {
        (void)fOgeler.at(size_t(Index)); // range check
        fOgeler.erase(fOgeler.begin() + Index);
    }
    void Clear() { fOgeler.clear(); }

    auto begin() const { return fOgeler.begin(); }
    auto end() const { return fOgeler.end(); }

protected:
    T *ekle(std::unique_ptr<T> oge)
    {
        fOgeler.push_back(std::move(oge));
        return fOgeler.back().get();
    }

    std::vector<std::unique_ptr<T>> fOgeler;
};

class TFirebirdFieldDefs;
class TFirebirdIndexDefs;
class TFirebirdForeignKeys;
class TFirebirdTriggers;
class TFirebirdStoredProcedures;
class TVeriTasarimiViewler;

class TFirebirdFieldDef : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdFieldDef(TFirebirdFieldDefs *Collection = nullptr) : fCollection(Collection) {}

    QString Name;
    TFirebirdFieldType DataType = fbtUnknown;
    int Size = 0; // length of character and byte columns, digits of Decimal, segment size of blobs
    int KarakterSayisi = 0;
    int Precision = 0; // scale of Decimal
    bool Required = false;
    bool PrimaryKey = false;
    QString DefaultData; // as written in SQL; quoted by the column definition for character kinds
    QString Aciklama;
    QString Etiket;
    TVeriTasarimiEditorTipi EditorTipi = vetTanimsiz;
    QString GrupAdi;
    QString UstGrup;
    QString KarakterSeti; // empty: the schema component's
    QString Dizilim;      // empty: the schema component's

    TFirebirdFieldDefs *Collection() const { return fCollection; }
    TFirebirdTableCreator *TableCreator() const;

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdFieldDef &Source);

private:
    TFirebirdFieldDefs *fCollection;
};

class TFirebirdFieldDefs : public TVeriTasarimiListesi<TFirebirdFieldDef>
{
public:
    explicit TFirebirdFieldDefs(TFirebirdTableCreator *TableCreator = nullptr) : fTableCreator(TableCreator) {}

    TFirebirdTableCreator *TableCreator() const { return fTableCreator; }

    // Throws TVeritabaniHatasi "Field name missing" for an empty name. The first primary-key field added
    // becomes the table's PrimaryKey.
    TFirebirdFieldDef *Add(const QString &Name, TFirebirdFieldType DataType, int Size = 0, bool Required = false,
                           int Precision = 0, bool PrimaryKey = false, const QString &DefaultData = {},
                           const QString &Aciklama = {}, const QString &Etiket = {},
                           TVeriTasarimiEditorTipi Editor = vetTanimsiz, const QString &GrupAdi = {},
                           const QString &UstGrup = {}, const QString &KarakterSeti = {}, const QString &Dizilim = {},
                           int KarakterSayisi = 0);
    TFirebirdFieldDef *AddPrimary(const QString &Name, TFirebirdFieldType DataType, int Size = 0, int Precision = 0);
    TFirebirdFieldDef *Bul(const QString &AlanAdi) const;
    int IndexOf(const QString &AlanAdi) const;
    TFirebirdFieldDef *GetFieldDef(int Index) const { return (*this)[Index]; }
    void SetFieldDef(int Index, const TFirebirdFieldDef &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TFirebirdFieldDefs &Source);

private:
    TFirebirdTableCreator *fTableCreator;
};

class TFirebirdIndexDef : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdIndexDef(TFirebirdIndexDefs *Collection = nullptr) : fCollection(Collection) {}

    QString Name;
    QString Fields; // as written in SQL, comma-separated
    TFirebirdIndexOptions Options;

    TFirebirdIndexDefs *Collection() const { return fCollection; }

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdIndexDef &Source);

private:
    TFirebirdIndexDefs *fCollection;
};

class TFirebirdIndexDefs : public TVeriTasarimiListesi<TFirebirdIndexDef>
{
public:
    explicit TFirebirdIndexDefs(TFirebirdTableCreator *TableCreator = nullptr) : fTableCreator(TableCreator) {}

    TFirebirdTableCreator *TableCreator() const { return fTableCreator; }

    // Throws TVeritabaniHatasi for an empty name.
    TFirebirdIndexDef *Add(const QString &Name, const QString &Fields, TFirebirdIndexOptions Options = {});
    TFirebirdIndexDef *AddIndexDef();
    TFirebirdIndexDef *Bul(const QString &IndexAdi) const;
    TFirebirdIndexDef *GetIndexDef(int Index) const { return (*this)[Index]; }
    void SetIndexDef(int Index, const TFirebirdIndexDef &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TFirebirdIndexDefs &Source);

private:
    TFirebirdTableCreator *fTableCreator;
};

class TFirebirdForeignKey : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdForeignKey(TFirebirdForeignKeys *Collection = nullptr) : fCollection(Collection) {}

    QString Name;
    QString MasterTable;
    QString Fields;
    QString MasterFields;
    TFirebirdForeignKeyType Update = fktNoAction;
    TFirebirdForeignKeyType Delete = fktNoAction;
    QString IndexName;
    TFirebirdIndexSortType IndexSorting = isAsc;

    TFirebirdForeignKeys *Collection() const { return fCollection; }

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdForeignKey &Source);

private:
    TFirebirdForeignKeys *fCollection;
};

class TFirebirdForeignKeys : public TVeriTasarimiListesi<TFirebirdForeignKey>
{
public:
    explicit TFirebirdForeignKeys(TFirebirdTableCreator *TableCreator = nullptr) : fTableCreator(TableCreator) {}

    TFirebirdTableCreator *TableCreator() const { return fTableCreator; }

    // Throws TVeritabaniHatasi "Field name missing" for an empty name.
    TFirebirdForeignKey *Add(const QString &Name, const QString &Fields, const QString &MasterTable,
                             const QString &MasterFields, TFirebirdForeignKeyType Update = fktNoAction,
                             TFirebirdForeignKeyType Delete = fktNoAction, const QString &IndexName = {},
                             TFirebirdIndexSortType IndexSorting = isAsc);
    TFirebirdForeignKey *AddForeignKey();
    TFirebirdForeignKey *GetForeignKey(int Index) const { return (*this)[Index]; }
    void SetForeignKey(int Index, const TFirebirdForeignKey &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TFirebirdForeignKeys &Source);

private:
    TFirebirdTableCreator *fTableCreator;
};

class TFirebirdTrigger : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdTrigger(TFirebirdTriggers *Collection = nullptr) : fCollection(Collection) {}

    QStringList Code; // everything after the trigger's name and table
    QString Name = QStringLiteral("YENI_TRIGGER");

    TFirebirdTriggers *Collection() const { return fCollection; }

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdTrigger &Source);

private:
    TFirebirdTriggers *fCollection;
};

class TFirebirdTriggers : public TVeriTasarimiListesi<TFirebirdTrigger>
{
public:
    explicit TFirebirdTriggers(TFirebirdTableCreator *TableCreator = nullptr) : fTableCreator(TableCreator) {}

    TFirebirdTableCreator *TableCreator() const { return fTableCreator; }

    TFirebirdTrigger *Add();
    TFirebirdTrigger *GetProc(int Index) const { return (*this)[Index]; }
    void SetProc(int Index, const TFirebirdTrigger &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TFirebirdTriggers &Source);

private:
    TFirebirdTableCreator *fTableCreator;
};

// One table. Connection and Tasarim are references, not owned.
class TFirebirdTableCreator : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdTableCreator(TFirebirdDatabaseDesigner *Designer = nullptr) : fDesigner(Designer) {}
    explicit TFirebirdTableCreator(const QString &TableName, TVeritabani *Connection = nullptr)
        : Connection(Connection), TableName(TableName)
    {
    }

    TVeritabani *Connection = nullptr;
    QString TableName;
    TFirebirdFieldDefs FieldDefs{this};
    TFirebirdIndexDefs IndexDefs{this};
    TFirebirdForeignKeys ForeignKeys{this};
    TFirebirdTriggers Triggers{this};
    QUuid GUID; // copied by Assign, not stored in the XML
    TVeriTAsarimi *Tasarim = nullptr;

    // The first field added through FieldDefs.Add with the primary-key flag.
    const QString &PrimaryKey() const { return fPrimaryKey; }
    TFirebirdDatabaseDesigner *Designer() const { return fDesigner; }

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdTableCreator &Source);

private:
    friend class TFirebirdFieldDefs;
    QString fPrimaryKey;
    TFirebirdDatabaseDesigner *fDesigner = nullptr;
};

class TFirebirdStoredProcedure : public TVeriTasarimiNesnesi
{
public:
    explicit TFirebirdStoredProcedure(TFirebirdStoredProcedures *Collection = nullptr) : fCollection(Collection) {}

    QStringList Code; // everything after the procedure's name: parameters, returns, body
    QString Name = QStringLiteral("YENI_PROCEDURE");
    QUuid Guid;

    TFirebirdStoredProcedures *Collection() const { return fCollection; }

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdStoredProcedure &Source);

private:
    TFirebirdStoredProcedures *fCollection;
};

class TFirebirdStoredProcedures : public TVeriTasarimiListesi<TFirebirdStoredProcedure>
{
public:
    explicit TFirebirdStoredProcedures(TFirebirdDatabaseDesigner *Designer = nullptr) : fDesigner(Designer) {}

    TFirebirdDatabaseDesigner *Designer() const { return fDesigner; }

    TFirebirdStoredProcedure *Add();
    TFirebirdStoredProcedure *Bul(const QString &ProsedurAdi) const;
    TFirebirdStoredProcedure *GetProc(int Index) const { return (*this)[Index]; }
    void SetProc(int Index, const TFirebirdStoredProcedure &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TFirebirdStoredProcedures &Source);

private:
    TFirebirdDatabaseDesigner *fDesigner;
};

class TVeriTasarimiView : public TVeriTasarimiNesnesi
{
public:
    explicit TVeriTasarimiView(TVeriTasarimiViewler *Collection = nullptr) : fCollection(Collection) {}

    QString ViewName;
    QStringList ViewSQL; // the view's text from "AS" on
    QUuid Guid;

    TVeriTasarimiViewler *Collection() const { return fCollection; }

    // A source of another kind goes to the base, which throws.
    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TVeriTasarimiView &Source);

private:
    TVeriTasarimiViewler *fCollection;
};

class TVeriTasarimiViewler : public TVeriTasarimiListesi<TVeriTasarimiView>
{
public:
    explicit TVeriTasarimiViewler(TFirebirdDatabaseDesigner *Designer = nullptr) : fDesigner(Designer) {}

    TFirebirdDatabaseDesigner *Designer() const { return fDesigner; }

    TVeriTasarimiView *Add();
    void Remove(int Index) { Delete(Index); }
    TVeriTasarimiView *Bul(const QString &ViewAdi) const;
    TVeriTasarimiView *GetItem(int Index) const { return (*this)[Index]; }
    void SetItem(int Index, const TVeriTasarimiView &Value) { (*this)[Index]->Assign(Value); }

    void Assign(const TVeriTasarimiViewler &Source);

private:
    TFirebirdDatabaseDesigner *fDesigner;
};

// The schema model: the tables in schema order, the views and the procedures.
class TFirebirdDatabaseDesigner : public TVeriTasarimiNesnesi, public TVeriTasarimiListesi<TFirebirdTableCreator>
{
public:
    // Tasarim is the owning component; a designer owned by a component keeps pointing at it through Assign.
    explicit TFirebirdDatabaseDesigner(TVeriTAsarimi *Tasarim = nullptr) : Tasarim(Tasarim), fSahibi(Tasarim) {}

    TVeriTAsarimi *Tasarim;
    int Version_Eski = -1; // data version found by the last creation run, -1 when none
    int Version_Yeni = 0;  // data version the last creation run left in force
    bool fCharBooleanTipi = false;
    QStringList VeritabaniBaglantiHatalari;
    // The engine's own texts behind those messages, for the details of the box that shows them.
    QStringList VeritabaniBaglantiHataAyrintilari;
    TVeriTasarimiViewler Viewler{this};
    TFirebirdStoredProcedures Prosedurler{this};

    // A new empty table whose Tasarim is the designer's.
    TFirebirdTableCreator *Add();
    TFirebirdTableCreator *GetTableCreator(int Index) const { return (*this)[Index]; }
    void SetTableCreator(int Index, const TFirebirdTableCreator &Value) { (*this)[Index]->Assign(Value); }
    // Position of the table (without case), -1 when missing.
    int IndexOf(const QString &TableName) const;
    // Empties the tables, the views and the procedures.
    void Clear();

    // Replace the model by the document's content. A text that is not well-formed XML, or a field, index or
    // foreign key without a name, throws TVeritabaniHatasi and leaves the model cleared.
    void LoadFromStream(QIODevice &Stream);
    void LoadFromBytes(const QByteArray &Veri);
    void LoadFromFile(const QString &DosyaAdi);
    // Write the model as a UTF-8 document; a "DBVERSION" table is never written. A table, view or procedure
    // name that cannot be an XML element name throws TVeritabaniHatasi before anything is written.
    void SaveToStream(QIODevice &Stream) const;
    QByteArray SaveToBytes() const;
    void SaveToFile(const QString &DosyaAdi) const;

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TFirebirdDatabaseDesigner &Source);

private:
    friend class TVeriTAsarimi;
    // kaynak names the file (or the document) in the messages
    void yukle(const QByteArray &veri, const char *kodlama, const QString &kaynak);

    TVeriTAsarimi *const fSahibi;
};

// The schema component: the XML lines and the model built from them.
class TVeriTAsarimi : public TVeriTasarimiNesnesi
{
public:
    TVeriTAsarimi() = default;

    // The model. Given a source (XMLKaynagiAta) it stays empty until first used: code that walks it directly
    // goes through YuklenmisTablolar(); the look-ups below do so themselves. Its messages and versions
    // (VeritabaniBaglantiHatalari, Version_Eski ...) are there either way.
    TFirebirdDatabaseDesigner Tablolar{this};
    TVeritabani *DefaultDatabase = nullptr; // the main connection, not owned
    QString KarakterSeti = QStringLiteral("WIN1254");
    QString Siralama = QStringLiteral("PXW_TURK");
    TBooleanTipi BooleanTipi = btInteger;
    int Tag = 0;

    const QStringList &XML() const;
    // Copies the lines and rebuilds the model (TasarimiAc).
    void SetXML(const QStringList &Satirlar);
    // The lines come from Kaynak, read and built into the model only when the lines or the model are first
    // needed: a program whose database is of its own data version never needs its schema to open it. A model
    // that then fails to build stays empty (the creation refuses an empty model with its own message).
    void XMLKaynagiAta(std::function<QStringList()> Kaynak);
    // Tablolar, built first when its source is still waiting.
    TFirebirdDatabaseDesigner &YuklenmisTablolar();
    const TFirebirdDatabaseDesigner &YuklenmisTablolar() const;
    // Whether the model is built (false only while a source waits).
    bool TablolarYuklendi() const { return !fBekliyor; }
    // Rebuild the model from the lines; throws TVeritabaniHatasi as LoadFromStream does.
    void ReloadXML();
    void TasarimiAc() { ReloadXML(); }

    TFirebirdTableCreator *TabloBul(const QString &TabloAdi) const;
    TFirebirdFieldDef *AlanBul(const QString &TabloAdi, const QString &AlanAdi) const;
    // Appends, in schema order, the name of every table that holds all the given fields; nothing for no names.
    void AlaniIcerenTabloListesi(const QStringList &AlanAdlari, QStringList &TabloListesi) const;
    QStringList AlaniIcerenTabloListesi(const QStringList &AlanAdlari) const;

    void Assign(const TVeriTasarimiNesnesi &Source) override;
    void Assign(const TVeriTAsarimi &Source);

private:
    // Reads the waiting source into the lines and the model, once.
    void kaynagiYukle() const;

    mutable QStringList fXml;
    mutable std::function<QStringList()> fBekleyenKaynak;
    mutable std::mutex fKaynakKilidi;
    mutable std::atomic<bool> fBekliyor{false};
};

// Column definition of a field as CREATE TABLE and ALTER TABLE ADD take it, e.g.
// "FIRMA_KODU VARCHAR(8) CHARACTER SET WIN1254 COLLATE PXW_TURK". Character set and collation fall back to the
// component's, then to "WIN1254" / "PXW_TURK" when there is no component. The two-argument form takes the
// component of the field's table.
QString AlanTanimMetni(const TFirebirdFieldDef &Alan, bool CharBooleanTipi);
QString AlanTanimMetni(const TFirebirdFieldDef &Alan, bool CharBooleanTipi, const TVeriTAsarimi *Tasarim);
