#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class TVeritabani;
class TTransaction;
class TVeriKumesi;
struct TSatirDeposu;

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

    // Rows the last execution changed; asked of the server only when somebody wants it.
    int RowsAffected() const;
    unsigned StatementType() const { return fTur; }

private:
    friend class TVeriKumesi;
    struct Ic;
    void adlariEsitle();
    // The next row; without coz it stays in the row message (a data set packs it from there).
    bool ileri(bool coz);
    void satirOku();
    // Puts the row of the message into the store, blobs read in full.
    void satiriPaketle(TSatirDeposu &depo);
    void bagla();
    void etkileneniOku() const;

    QStringList fSQL;
    std::unique_ptr<Ic> d;
    QList<TParametre> fParametreler;
    QStringList fKonumAdlari;
    // For each position of the text the index of its parameter in fParametreler, and the index by name.
    QVector<int> fKonumIndeksi;
    QHash<QString, int> fAdIndeksi;
    QList<TAlanBilgisi> fAlanlar;
    QVector<QVariant> fSatir;
    bool fImlecAcik = false;
    bool fTekSatir = false;
    bool fEof = true;
    mutable int fEtkilenen = 0;
    mutable bool fEtkilenenBekliyor = false;
    unsigned fTur = 0;
};

// The value in the kind the column gives back (CHAR(16) OCTETS a QUuid, DECIMAL(x,4) a Currency ...); null stays
// null. Throws TVeritabaniHatasi when it does not convert or does not fit.
QVariant AlanTipineCevir(const TAlanBilgisi &alan, const QVariant &deger);

// What happened to a data set's rows, for those that show them.
enum class TKumeOlayi { Acildi, Kapandi, SatirEklendi, SatirDegisti, Kaydedildi, Silindi, SatirlarGeldi };

enum TVeriKumesiDurumu { dsInactive, dsBrowse, dsEdit, dsInsert };
// When a new row takes its key from the generator.
enum TGenIDZamani { wgNever, wgOnNewRecord, wgBeforePost };
enum TLocateSecenegi { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
using TLocateSecenekleri = int;

// A buffered result set: rows fetched from the cursor as they are wanted, kept in memory for moving back.
// Editing: Edit, Insert or Append, set values, Post or Cancel; Delete removes the current row. Changes go through
// the modify statements on the update transaction. Lists left empty are written from UpdateTableName and
// KeyFields over the columns of the result that belong to that table: UPDATE of the changed columns, INSERT of
// the assigned ones with RETURNING of the key, DELETE and REFRESH by the key as fetched. A post (its statement and
// the refresh of the row) lands whole or not at all; with AutoCommit it is committed with retention.
class TVeriKumesi
{
public:
    explicit TVeriKumesi(TVeritabani *veritabani = nullptr);
    virtual ~TVeriKumesi();
    TVeriKumesi(const TVeriKumesi &) = delete;
    TVeriKumesi &operator=(const TVeriKumesi &) = delete;

    TVeritabani *Database() const { return fSorgu->Database; }
    void SetDatabase(TVeritabani *v) { fSorgu->Database = v; }
    TTransaction *Transaction() const { return fSorgu->Transaction; }
    void SetTransaction(TTransaction *t) { fSorgu->Transaction = t; }
    TTransaction *UpdateTransaction = nullptr;

    QStringList SelectSQL;
    QStringList InsertSQL, UpdateSQL, DeleteSQL, RefreshSQL;

    // The table edited and its key fields (";" between several); the generator that gives a new row its key.
    QString UpdateTableName;
    QString KeyFields;
    QString GeneratorName;
    TGenIDZamani WhenGetGenID = wgNever;
    bool AutoCommit = false;
    // Forward-only reading, for callers that walk the rows once (reports, exports, totals): only the current row
    // is held, packed again on every Next. Going back, searching and editing are refused;
    // FetchAll and DahaGetir bring nothing into the set. Takes effect at Open.
    bool TekYonlu = false;

    QList<TParametre> &Params();
    TParametre &ParamByName(const QString &ad);
    bool ParametreVar(const QString &ad);
    TSorgu &Sorgu() { return *fSorgu; }

    void Open();
    void Close();
    bool Active() const { return fAcik; }
    TVeriKumesiDurumu State() const;
    // Fetches every remaining row of the cursor.
    void FetchAll();
    // Fetches up to adet more rows; the number fetched.
    int DahaGetir(int adet);
    // No more rows will come into the set: all are fetched, or it is read forward-only.
    bool HepsiGeldi() const { return fHepsiGeldi || fTekYonluAcik; }

    // Moving posts a changed row first and cancels an unchanged one.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const { return fTekYonluAcik ? fOkunan : fKonum + 1; }
    // Moves to the row of that number (from 1), fetching as needed; false when there is none.
    bool SetRecNo(int n);
    // The rows held: those fetched so far, in forward-only mode at most the current one.
    int RecordCount() const;
    // The memory the held rows take, as the store counts it.
    qint64 TutulanBayt() const;
    // The rows read from the cursor since Open, held or not.
    int OkunanKayitSayisi() const { return fOkunan; }
    bool TekYonluAcik() const { return fTekYonluAcik; }
    // Finds the first row (fetching as needed) whose fields ("A;B") equal the values (one value or a list) and
    // moves to it; false and no move when none.
    bool Locate(const QString &alanlar, const QVariant &degerler, TLocateSecenekleri secenekler = 0);

    int FieldCount() const { return fSorgu->FieldCount(); }
    const QList<TAlanBilgisi> &Alanlar() const { return fSorgu->Alanlar(); }
    int FieldIndex(const QString &ad) const { return fSorgu->FieldIndex(ad); }
    QVariant FieldByName(const QString &ad) const;
    QVariant Value(int i) const;
    // A value or a whole row of the rows held (from 0), the edited row as it is being changed; the rows are kept
    // packed and a value is made when it is asked for.
    QVariant SatirDegeri(int satir, int alan) const;
    QVector<QVariant> Satir(int i) const;

    void Edit();
    // A new row before the current one (Insert) or after the last (Append).
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Reads the current row again from the table by its key.
    void Refresh();
    bool Modified() const { return fDegisti; }
    // Sets a value of the edited or inserted row, converted to the column's kind; throws when the data set is not
    // in one of those states, the field is missing or the value does not convert.
    void SetValue(int i, const QVariant &deger);
    void SetFieldValue(const QString &ad, const QVariant &deger);
    // Whether the column comes from UpdateTableName (only those are written).
    bool GuncellenenAlanMi(int i) const;

protected:
    // Called on the thread that changed the rows; satir is from 0 (and son the last row for SatirlarGeldi).
    virtual void kumeOlayi(TKumeOlayi olay, int satir, int son) {}

private:
    struct Degistirme;
    bool birSatirDaha();
    void kapaliysaHata() const
    {
        if (!fAcik)
            kapaliHatasi();
    }
    [[noreturn]] static void kapaliHatasi();
    void tekYonluysaHata() const;
    void taramayaDon();
    void yeniSatir(bool sonaEkle);
    int alanIndeksi(const QString &ad) const;
    QStringList anahtarAlanlari() const;
    QVariant anahtarUret();
    void degistirmeCalistir(const QStringList &sql, const QVector<QVariant> &yeni, const QVector<QVariant> &eski,
                            TSorgu &s, bool eskiAnahtar);
    void satiriYenile(QVector<QVariant> &satir, TSorgu *donen);
    bool duzenleniyor() const { return fDurum == dsEdit || fDurum == dsInsert; }
    // Leaves editing: the edited row goes into the store (yaz) or is dropped.
    void duzenlemeBitti(bool yaz);

    std::unique_ptr<TSorgu> fSorgu;
    std::unique_ptr<Degistirme> fDegistirme;
    // The rows held, packed; forward-only at most the current one.
    std::unique_ptr<TSatirDeposu> fDepo;
    int fKonum = -1;
    bool fAcik = false;
    bool fHepsiGeldi = false;
    bool fTekYonluAcik = false;
    int fOkunan = 0;
    bool fEof = true;
    bool fBof = true;
    TVeriKumesiDurumu fDurum = dsInactive;
    QVector<QVariant> fEskiSatir;
    // The edited or inserted row (the one at fKonum) while editing.
    QVector<QVariant> fDuzenlenen;
    QVector<bool> fAtanan;
    bool fDegisti = false;
};

// A statement's named parameters, in the order they are bound.
using TSorguParametreleri = QList<QPair<QString, QVariant>>;
// Every row of a statement run on the given transaction.
QList<QVector<QVariant>> SorguSatirlari(TVeritabani *veritabani, TTransaction &transaction, const QString &sql,
                                        const TSorguParametreleri &parametreler = {});
// The same on a short read transaction of its own, which sees what was committed; without a connection
// "Veritabanı bağlantısı yok." is raised as TVeritabaniHatasi.
QList<QVector<QVariant>> KisaOkumaSatirlari(TVeritabani *veritabani, const QString &sql,
                                            const TSorguParametreleri &parametreler = {});

// The server's plan of a statement, prepared on the transaction without running it; empty without a connection.
// Errors leave as TVeritabaniHatasi.
QString SorguPlani(TVeritabani *veritabani, TTransaction *transaction, const QString &sql);
