#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class TVeritabani;
class TTransaction;

// A named parameter of a statement. ":NAME" in the text; a name used twice binds both places.
class TParametre
{
public:
    explicit TParametre(QString ad = QString()) : fAd(std::move(ad)) {}
    const QString &Ad() const { return fAd; }
    void SetValue(const QVariant &v)
    {
        fDeger = v;
        fAtandi = true;
    }
    void Clear() { SetValue(QVariant()); }
    const QVariant &Value() const { return fDeger; }
    bool Atandi() const { return fAtandi; }
    void Unut()
    {
        fDeger = QVariant();
        fAtandi = false;
    }

private:
    QString fAd;
    QVariant fDeger;
    bool fAtandi = false;
};

// What the server tells about one result column.
struct TAlanBilgisi
{
    QString Ad;      // the alias, as the statement names the column
    QString AlanAdi; // the column name of the table
    QString TabloAdi;
    unsigned Tip = 0; // SQL_xxx without the nullable bit
    int AltTip = 0;
    int Olcek = 0;
    unsigned Uzunluk = 0;
    unsigned KarakterSeti = 0;
    bool NullOlabilir = true;
};

// Splits a statement into the text the server gets ("?" for every parameter) and the names in order.
// ":x" inside quotes, double-quoted names and comments is not a parameter.
struct TParametreCozumu
{
    QString Metin;
    QStringList Adlar; // one per position, upper-cased
};
TParametreCozumu ParametreleriCozumle(const QString &sql);
// Statements whose text holds PSQL (procedure, trigger bodies) use ":name" for their own variables.
bool ParametresizKomutMu(const QString &sql);

// One prepared statement with its cursor. Values come out as QVariant:
// VARCHAR/CHAR/text BLOB -> QString, SMALLINT/INTEGER -> int, BIGINT -> qlonglong, DECIMAL(x,4) -> Currency,
// other scaled numbers and DOUBLE -> double, DATE -> QDate, TIME -> QTime, TIMESTAMP -> QDateTime,
// binary BLOB and OCTETS -> QByteArray, CHAR(16) OCTETS -> QUuid, BOOLEAN -> bool.
class TSorgu
{
public:
    explicit TSorgu(TVeritabani *veritabani = nullptr, TTransaction *transaction = nullptr);
    ~TSorgu();
    TSorgu(const TSorgu &) = delete;
    TSorgu &operator=(const TSorgu &) = delete;

    TVeritabani *Database = nullptr;
    TTransaction *Transaction = nullptr;
    // False sends the text as it stands (no ":NAME" parameters are looked for).
    bool ParamCheck = true;
    // CHAR columns come back without their trailing blanks.
    bool KarakterAlanlariKirp = true;

    QStringList &SQL() { return fSQL; }
    const QStringList &SQL() const { return fSQL; }
    void SetSQL(const QStringList &sql);
    void SetSQL(const QString &sql) { SetSQL(QStringList{sql}); }
    QString SQLMetni() const { return fSQL.join('\n'); }

    void Prepare();
    bool Prepared() const;
    void Unprepare();

    QList<TParametre> &Params();
    int ParamCount();
    bool ParametreVar(const QString &ad);
    // The parameter of that name; one leading ':' is removed; a missing name throws.
    TParametre &ParamByName(const QString &ad);
    TParametre *ParametreBul(const QString &ad);

    // Runs the statement. A statement with a result set is left on its first row; one that returns a single
    // row (RETURNING, EXECUTE PROCEDURE) holds that row.
    void ExecQuery();
    void Close();
    bool Open() const { return fImlecAcik || fTekSatir; }
    bool Eof() const { return fEof; }
    bool Next();

    int FieldCount() const { return fAlanlar.size(); }
    const TAlanBilgisi &Alan(int i) const { return fAlanlar.at(i); }
    int FieldIndex(const QString &ad) const;
    QVariant Value(int i) const { return fSatir.value(i); }
    QVariant FieldByName(const QString &ad) const;
    const QVector<QVariant> &Satir() const { return fSatir; }
    const QList<TAlanBilgisi> &Alanlar() const { return fAlanlar; }

    int RowsAffected() const { return fEtkilenen; }
    unsigned StatementType() const { return fTur; }

private:
    struct Ic;
    void adlariEsitle();
    void satirOku();
    void bagla(QByteArray &tampon, void *&meta);

    QStringList fSQL;
    std::unique_ptr<Ic> d;
    QList<TParametre> fParametreler;
    QStringList fKonumAdlari;
    QList<TAlanBilgisi> fAlanlar;
    QVector<QVariant> fSatir;
    bool fImlecAcik = false;
    bool fTekSatir = false;
    bool fEof = true;
    int fEtkilenen = 0;
    unsigned fTur = 0;
};

// A buffered result set: rows fetched from the cursor as they are wanted, kept in memory for moving back.
// The modify statements are kept for the table data set that edits through them.
class TVeriKumesi
{
public:
    explicit TVeriKumesi(TVeritabani *veritabani = nullptr);
    ~TVeriKumesi();

    TVeritabani *Database() const { return fSorgu->Database; }
    void SetDatabase(TVeritabani *v) { fSorgu->Database = v; }
    TTransaction *Transaction() const { return fSorgu->Transaction; }
    void SetTransaction(TTransaction *t) { fSorgu->Transaction = t; }
    TTransaction *UpdateTransaction = nullptr;

    QStringList SelectSQL;
    QStringList InsertSQL, UpdateSQL, DeleteSQL, RefreshSQL;

    QList<TParametre> &Params();
    TParametre &ParamByName(const QString &ad);
    bool ParametreVar(const QString &ad);
    TSorgu &Sorgu() { return *fSorgu; }

    void Open();
    void Close();
    bool Active() const { return fAcik; }
    // Fetches every remaining row of the cursor.
    void FetchAll();

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty() const { return fSatirlar.isEmpty(); }
    int RecNo() const { return fKonum + 1; }
    // The rows fetched so far.
    int RecordCount() const { return fSatirlar.size(); }

    int FieldCount() const { return fSorgu->FieldCount(); }
    const QList<TAlanBilgisi> &Alanlar() const { return fSorgu->Alanlar(); }
    int FieldIndex(const QString &ad) const { return fSorgu->FieldIndex(ad); }
    QVariant FieldByName(const QString &ad) const;
    QVariant Value(int i) const;
    const QVector<QVariant> &Satir(int i) const { return fSatirlar.at(i); }

private:
    bool birSatirDaha();
    void kapaliysaHata() const;

    std::unique_ptr<TSorgu> fSorgu;
    QList<QVector<QVariant>> fSatirlar;
    int fKonum = -1;
    bool fAcik = false;
    bool fHepsiGeldi = false;
    bool fEof = true;
    bool fBof = true;
};
