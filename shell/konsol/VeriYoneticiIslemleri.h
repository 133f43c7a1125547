#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class TVeritabani;
class TTransaction;
class TKullaniciBilgisi;
struct TAlanBilgisi;

// The plain work of the database console: statement texts, query files, the starting query of a table, error
// positions, catalogue look-ups and the texts it shows. No widgets here, so all of it can be tested alone.

// ---- Who may open the console ----

// The logged-in user is an administrator, or the program's rights check (KonsolServisleri().VeriYoneticisiYetkiKancasi)
// says yes.
bool VeriYoneticisiAcilabilirMi();
extern const QString VeriYoneticisiYetkiYokMesaji;

// ---- Parameters of a statement ----

// One row of the parameter grid; an empty value stands for null.
struct TParametreSatiri
{
    QString Ad;
    QString Deger;
    bool operator==(const TParametreSatiri &o) const { return Ad == o.Ad && Deger == o.Deger; }
};

// Characters that end a parameter name (and the names the error marking selects). Line breaks and tabs end a
// name too, so a name at the end of a line never runs into the next line.
bool AdSonlandiriciMi(QChar c);
// The names after every ":" of the text, in order of first appearance, each once (compared in lower case). Quoted
// literals and comments are not skipped: the grid shows what the user may bind.
QStringList ParametreAdlari(const QString &metin);
// Drops the rows whose name is no longer among the names and appends a row for each new name; the values of the
// kept rows stay.
void ParametreSatirlariniGuncelle(QList<TParametreSatiri> &satirlar, const QStringList &adlar);

// ---- Query files ----

// The lines of a query file: the parameter block (only when there are rows), then the statement's lines.
QStringList SorguDosyasiSatirlari(const QList<TParametreSatiri> &parametreler, const QStringList &sorguSatirlari);
// The parameter rows and the statement's lines of a query file's lines.
void SorguDosyasiniAyir(const QStringList &dosyaSatirlari, QList<TParametreSatiri> &parametreler,
                        QStringList &sorguSatirlari);
// Text files of the console: Windows-1254, every line ended by CR LF. Errors leave as std::runtime_error.
void MetinDosyasiYaz(const QString &yol, const QStringList &satirlar);
// Lines ended by CR LF or LF; the break after the last line adds no empty line.
QStringList MetinDosyasiOku(const QString &yol);

// ---- The starting query of a table ----

struct TTabloSorgusuBaglami
{
    QString FirmaKodu;
    int Yil = 0;
    int Donem = 0;
    QString SubeKodu;
};
// "SELECT * FROM <table>" and, for the columns FIRMA_KODU, YIL, DONEM and SUBE_KODU the table has and the context
// sets, the condition lines under a WHERE line. The table name is written as an identifier.
QStringList TabloSorgusuSatirlari(const QString &tablo, const QStringList &sutunlar, const TTabloSorgusuBaglami &baglam,
                                  int dialect = 3);

// ---- Catalogue ----

// Every table of the database, system tables included, in name order (views left out).
QStringList KatalogTabloAdlari(TVeritabani *veritabani);
// The columns of a table (its catalogue name) in their order; empty for an unknown table.
QStringList KatalogAlanAdlari(TVeritabani *veritabani, const QString &tablo);
// The single-column primary key of a table (its catalogue name); empty when the table has no primary key or a
// key of several columns.
QString AnahtarAlaniBul(const QString &tablo, TVeritabani *veritabani);
// The table after the first FROM of a statement, in catalogue form (upper case unless quoted); empty when the
// statement has no FROM.
QString SorgudakiTabloAdi(const QString &sql);
// " T T " becomes " T ", then " T T\r" becomes " T\r".
QString TekrarlananTabloAdiniTemizle(const QString &sql, const QString &tablo);

// Where the edits of a result go: the table and its key. Both empty when the result must stay read-only: it is
// not a plain SELECT, its table has no single-column primary key, the key is not among the result's columns, or
// a column comes from another table.
struct TDuzenlemeHedefi
{
    QString Tablo;
    QString Anahtar;
    bool Duzenlenebilir() const { return !Tablo.isEmpty() && !Anahtar.isEmpty(); }
};
TDuzenlemeHedefi DuzenlemeHedefiBul(const QString &sql, const QList<TAlanBilgisi> &alanlar, TVeritabani *veritabani);

// ---- Editor positions ----

// Where an error message points to. Lines and columns from 1; the selection runs on the caret's line from
// column SecimBaslangici up to, not including, SecimBitisi (equal: nothing selected).
struct THataKonumu
{
    bool Bulundu = false;
    int Satir = 1;
    int Sutun = 1;
    int SecimBaslangici = 1;
    int SecimBitisi = 1;
};
THataKonumu HataKonumuBul(const QString &mesaj, const QStringList &satirlar);

// The word before the dot that stands before the caret's word ("HESAPPLANI." or "HESAPPLANI.KO" give
// "HESAPPLANI"); empty when the caret's word follows no dot. The caret column counts from 1.
QString NoktadanOncekiKelime(const QString &satir, int sutun);
// The word before the caret's word, past the blanks and dots between them ("FROM HESAPPLANI " and "HESAPPLANI.KO"
// give "HESAPPLANI"); empty when none stands there.
QString OncekiKelime(const QString &satir, int sutun);

// ---- Texts ----

// The statement as program code for the clipboard, lines ended by CR LF.
QString KodMetni(const QStringList &satirlar);
// INSERT lines for a chart of accounts from (code, name) pairs, both written as string literals.
QStringList HesapPlaniSatirlari(const QList<QPair<QString, QString>> &kayitlar);
// A duration as "nn:ss zzz": minutes, seconds and milliseconds of that many milliseconds as a time of day.
QString SureMetni(qint64 milisaniye);
// "Toplam Süre : ... / Execute : ... / Fetch : ... / Grid Doldurma : ... / Diğer İşlemler : ...".
QString ZamanlamaMetni(qint64 toplam, qint64 execute, qint64 fetch, qint64 grid);

// The example statements of the console: (name, text with CR LF line ends).
QList<QPair<QString, QString>> SQLOrnekleri();
