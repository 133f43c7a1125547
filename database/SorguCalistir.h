#pragma once

#include "database/GridSatirlari.h"
#include "database/Kriterler.h"
#include "database/VeriTasarimi.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TVeritabani;
class TTransaction;
class TVeriKumesi;
class TSorgu;
class TParametre;

// The process-wide default schema component; the main data module sets it once.
extern TVeriTAsarimi *VarsayilanVeriTasarimi;
// Its main connection, open; otherwise throws "Veritabanı bağlantısı yok.".
TVeritabani *BagliVeritabani();

// Runs opens, executes and fetches on a worker thread while this is above 0.
extern int SQLThreadSayaci;
// Milliseconds between two passes of event processing while the calling thread waits; negative: every pass.
extern int MesajIslemeAraligi;
// The text of the last statement a runner opened or executed; the error dialog shows it. Never holds a secret:
// values travel as parameters.
extern QString SonSQLMetni;
// The name of the last worker thread ("OpenThr", "ExOpThr", "ExecThr" or "FetchThr" and the tick count).
extern QString SonSQLThreadAdi;

void ThreadSayaciniArtir();
void ThreadSayaciniAzalt();

// Runs f on a short-lived worker thread named by the prefix when thread is set or the counter is above 0, else
// directly. The calling thread processes events while it waits; an error of f is rethrown here.
void SQLIsParcacigindaCalistir(const char *onEk, bool thread, const std::function<void()> &f);

enum TSorguCikisTipi { dtDataSet = 0, dtQuery = 1, dtHariciDataSet = 2 };
enum TTransactionTipi { ttVarsayilan = 0, ttOkuma = 1, ttOkumaYazma = 2 };
enum TSqlParametreTuru {
    ptString,
    ptSmallint,
    ptInteger,
    ptWord,
    ptBoolean,
    ptFloat,
    ptCurrency,
    ptSmallCurrency,
    ptDate,
    ptTime,
    ptDateTime,
    ptAutoInc,
    ptMemo,
    ptDouble,
    ptVariant
};
enum TSqlKind { skSelect = 1, skUpdate = 2, skInsert = 3, skDelete = 4, skExecuteProc = 5 };

// The paging window: rows to skip and the last row wanted, counted from the start.
struct TSQLSkip
{
    qint32 Baslangic = 0;
    qint32 Bitis = 0;
    void Assign(const TSQLSkip &o) { *this = o; }
};

// Inserts FIRST/SKIP after the word SELECT of the statement for the paging window.
void SkipUygula(QStringList &sql, const TSQLSkip &skip);
// Puts an identifier in double quotes when the Firebird rules for regular identifiers require it; in dialect 1
// it is trimmed and upper-cased instead.
QString TanimlayiciYaz(const QString &ad, int dialect);
// A name exactly as the catalogue stores it, in double quotes with its own quotes doubled: a name read from a
// database is taken as it stands there, whatever it holds.
QString TirnakliAd(const QString &ad);
// The primary-key fields of a table, in key order. BirincilAnahtarBul and DegistirmeSQLleriniOlustur, which
// build on it, are helper procedures (DBYardimci.h).
QStringList BirincilAnahtarAlanlari(TVeritabani *veritabani, const QString &tablo);

// Builds and runs the statements of the database layer.
class TOzelSorguCalistir
{
public:
    TOzelSorguCalistir(const QString &tabloAdi, TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet = nullptr,
                       TVeriTAsarimi *tasarim = nullptr, bool serbestSQL = false);
    explicit TOzelSorguCalistir(TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet = nullptr,
                                TVeriTAsarimi *tasarim = nullptr, bool serbestSQL = false);
    virtual ~TOzelSorguCalistir();
    TOzelSorguCalistir(const TOzelSorguCalistir &) = delete;
    TOzelSorguCalistir &operator=(const TOzelSorguCalistir &) = delete;

    // Text of the output object's statement.
    QStringList &SQL();
    void Temizle();
    void Ekle(const QString &metin);
    void ArayaEkle(int satirNo, const QString &metin);
    void Cikart(int satirNo);
    int SatirSayisi();

    void Select(const QString &tabloAdi, const QStringList &alanlar, bool ciftKayitlariTemizle = false);
    void Select(const QString &tabloAdi, bool ciftKayitlariTemizle = false);
    void Select(const QStringList &alanlar, bool ciftKayitlariTemizle = false);
    // A literal table name must not turn into the leading bool of the overloads below.
    void Select(const char *tabloAdi, const QStringList &alanlar, bool ciftKayitlariTemizle = false)
    {
        Select(QString::fromUtf8(tabloAdi), alanlar, ciftKayitlariTemizle);
    }
    void Select(const char *tabloAdi, bool ciftKayitlariTemizle = false)
    {
        Select(QString::fromUtf8(tabloAdi), ciftKayitlariTemizle);
    }
    void Select(bool silinmeyenKayitlar, const QString &tabloAdi, const QStringList &alanlar,
                bool ciftKayitlariTemizle = false);
    void Select(bool silinmeyenKayitlar, const QString &tabloAdi, bool ciftKayitlariTemizle = false);
    void Select(bool silinmeyenKayitlar, const QStringList &alanlar, bool ciftKayitlariTemizle = false);
    void Insert(const QString &tabloAdi, const QStringList &alanlar);
    void Insert(const QString &tabloAdi);
    void Insert(const QStringList &alanlar);
    void Update(const QString &tabloAdi, const QStringList &alanlar);
    void Update(const QString &tabloAdi);
    void Update(const QStringList &alanlar);
    void Delete(const QString &tabloAdi);

    void EkleJoin(const QString &anaTablo, const QString &eklenecekTablo, const QString &anaTabloAlani,
                  const QString &eklenecekTabloAlani, const QString &eklenecekTabloYeniAdi = QString(),
                  const QString &ozelKosul = QString());
    void KriterEkle(const QString &metin, TSqlOperator oprtr = sopAND);
    void OzelAlanEkle(const QString &alanAdi, const QString &asAlanAdi, bool kosul = true);
    void SQLOlustur();
    void SorguHazirla(const QString &tabloAdi, TSqlKind sqlKind, QStringList &sqlCiktisi,
                      const QStringList &alanlar = {}, bool isSP = false, bool selectIcinOlustur = false,
                      bool ciftKayitlariTemizle = false);

    TParametre &ParamByName(const QString &alanAdi);
    void ParametreEkle(const QString &parametreAdi, TSqlParametreTuru veriTuru, const QVariant &deger);
    QVariant Deger(const QString &alanAdi);
    TBooleanTipi BooleanTipi() const;

    void Open(bool sadeceSQLOlustur = false, bool thread = false);
    void Execute(bool thread = false);
    // For the external data set: open, go to the first row, commit with retention when asked, close when asked.
    void Calistir(bool otomatikKapat = true, bool commit = false, bool otoGenerate = false);
    int KayitSayisiCek();
    void Close();
    void Commit(bool kapat = false);
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof();
    int RecNo();
    int RecordCount();
    QVariant FieldByName(const QString &alanAdi);

    QString BirincilAnahtar() const { return fBirincilAnahtar; }
    void SetBirincilAnahtar(const QString &a) { fBirincilAnahtar = a; }
    TSQLSkip &Skip() { return fSkip; }
    TTransactionTipi TransactionTipi() const { return fTransactionTipi; }
    void SetTransactionTipi(TTransactionTipi t) { fTransactionTipi = t; }
    bool SadeceSelect() const { return fSadeceSelect; }
    void SetSadeceSelect(bool s) { fSadeceSelect = s; }
    const QString &TabloAdi() const { return fTabloAdi; }
    void SetTabloAdi(const QString &tabloAdi) { fTabloAdi = tabloAdi; }
    TSorguCikisTipi SorguCikisTipi() const { return fSorguCikisTipi; }
    TVeriKumesi *DataSet() const;
    TSorgu *Query() const { return fQuery.get(); }
    TVeriTAsarimi *Tasarim() const { return fTasarim; }
    TVeritabani *Veritabani() const;
    TTransaction *OkumaTransaction() const { return fTransaction_Okuma.get(); }
    TTransaction *OkumaYazmaTransaction() const { return fTransaction_OkumaYazma.get(); }

    // Grid rows from the output. Columns first: captions from the schema's labels of the runner's table, and the
    // value type of a column that has none. Then with ID < 0 every row of the data set (one record of the
    // query's row for the query kind); with an ID column and ID >= 0 the row of that key, refilled in the record
    // that holds it, appended when none does, and the current row appended when the data set lacks the key. The
    // row event's errors reach the caller. True.
    bool GridHazirla(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc, int IDSutun = -1,
                     int ID = -1);
    // GridHazirla inside one grid update (the grid emptied first when ID is -1), then the record of the key
    // focused. With OncekiGrideDevam the rows are appended and the caller brackets the update.
    void GrideDoldur(TGridGorunumu *GridView, int IDSutun, int ID, const TGridSatiriDoldurProc &GridSatirProc);
    bool OncekiGrideDevam = false;

protected:
    bool fWhr = false;

private:
    void olustur(const QString &tabloAdi, TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet, TVeriTAsarimi *tasarim,
                 bool serbestSQL);
    void sqlHazirla(const QString &tabloAdi, TSqlKind kind, const QStringList &alanlar, bool ciftKayitlariTemizle);
    void transactionlariSec();
    // Cleans the statement of empty bracket groups and records it as the last text run; a statement run again
    // as it stands is neither cleaned nor joined again.
    void metniHazirla();
    bool yazanMi();
    TTransaction *commitTransaction() const;
    void sorguKindiHatasi(const char *islem) const;

    QString fBirincilAnahtar;
    TVeriKumesi *fHariciDataSet = nullptr;
    std::unique_ptr<TVeriKumesi> fDataSet;
    std::unique_ptr<TSorgu> fQuery;
    TVeriTAsarimi *fTasarim = nullptr;
    QString fTabloAdi;
    TSorguCikisTipi fSorguCikisTipi = dtDataSet;
    bool fSadeceSelect = false;
    TSQLSkip fSkip;
    QStringList fOzelAlanlar;
    TTransactionTipi fTransactionTipi = ttVarsayilan;
    std::unique_ptr<TTransaction> fTransaction_Okuma;
    std::unique_ptr<TTransaction> fTransaction_OkumaYazma;
    QStringList fHazirMetin;
    QString fHazirMetinDuz;
    QStringList fYazanMetin;
    bool fYazan = false;
};

// The runner the program creates; grid filling comes with the grids.
class TSorguCalistir : public TOzelSorguCalistir
{
public:
    using TOzelSorguCalistir::TOzelSorguCalistir;
};
