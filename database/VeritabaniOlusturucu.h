#pragma once

// Creating DATA.FDB and bringing its structure up to the schema model: tables, indexes, foreign keys, stored
// procedures, triggers and views, with the data version kept in DBVERSION.
//
// A statement that fails is reported as a line (the object and the server's text) in the designer's
// VeritabaniBaglantiHatalari (only logged for a table that belongs to no designer), the step answers false, and
// CreateDataBase then leaves the stored VERSION as it was, so the next start tries again. Expected fall-backs
// stay silent.

#include <QString>
#include <QStringList>
#include <optional>

class TTransaction;
class TVeritabani;
class TFirebirdDatabaseDesigner;
class TFirebirdTableCreator;

// Every statement the routines below sent (DDL, version writes and catalog reads), in order. CreateDataBase
// clears it when it starts. Never holds a password: it travels in the attachment parameters only.
extern QStringList SonOlusturmaKomutlari;

// Creates the file when missing, reads the stored data version and, when `version` is higher, upgrades the
// structure to the model. True when the database is usable at `version`; the messages of the run are in
// tasarimci.VeritabaniBaglantiHatalari, the versions in Version_Eski / Version_Yeni. Errors of the version
// writes reach the caller (DURUM is set back to 0 first). With Baglanti the run works on that connection (its user
// and password; attached when it is not) and leaves it attached, so that the program's connection is the only
// attachment of an opening; without it the run attaches on its own and detaches at the end.
bool CreateDataBase(TFirebirdDatabaseDesigner &tasarimci, const QString &DatabaseName,
                    bool AgUzerindenGuncellemeyeZorla, int version, bool CharBooleanTipi, bool YeniVersiyonuKaydetme,
                    bool SilinenTablolarKaldirilsin, const QString &VeritabaniKullaniciAdi,
                    const QString &VeritabaniSifresi, TVeritabani *Baglanti = nullptr);

// Creates a new database file unless a non-empty one is there (an empty file is deleted and created anew).
// IkinciDosya / UzunlukMetni add a secondary file ("STARTING AT PAGE 5000", "LENGTH 20000"). False when the
// creation failed; Hata then holds what to tell the user and Ayrinti the server's own text. A server's file that
// exists but cannot be attached (a wrong password, a damaged file) is reported as such, never created over.
bool VeritabaniDosyasiOlustur(const QString &DosyaAdi, const QString &KullaniciAdi, const QString &Sifre,
                              int SayfaBoyutu = 4096, const QString &UzunlukMetni = QString(),
                              const QString &IkinciDosya = QString(), int Dialect = 3,
                              const QString &KarakterSeti = QString(), QString *Hata = nullptr,
                              QString *Ayrinti = nullptr);

// The stored data version and state; -1 and 0 for a database without DBVERSION or without its row. Errors of
// the read are ignored.
struct TDBVersiyonu
{
    int Version = -1;
    int Durum = 0;
};
TDBVersiyonu DBVersionOku(TVeritabani *Connection);
class TTransaction;
// The row of DBVERSION (the table must exist) read on the caller's transaction; Version stays -1 without the row or
// its VERSION. Throws TVeritabaniHatasi.
TDBVersiyonu DBVersionSatiriniOku(TVeritabani &vt, TTransaction &tr);
// VERSION := version and DURUM := Durum (DURUM only when the column exists and Durum is not negative).
void DBVersionYaz(TVeritabani *Connection, int version, int Durum);
// DURUM := Durum, when the column exists.
void DBVersionDurumYaz(TVeritabani *Connection, int Durum);

// The other attachments of users to the database (ours left out), one address per line; an attachment without
// a remote address (same machine) is shown as "yerel bağlantı". Empty when we are alone.
QString BagliBilgisayarlar(TVeritabani *Connection);

// "host:/path", "host/port:/path" and the URL forms attach to a server; anything else is a local file.
bool UzakVeritabaniMi(const QString &ad);

// Whether the program was started with the word as an argument (any case).
bool KomutSatirindaVarMi(const QString &Kelime);
// Replaces the argument list KomutSatirindaVarMi looks at; nullopt goes back to QCoreApplication::arguments().
void KomutSatiriArgumanlariniAta(std::optional<QStringList> Argumanlar);

// The steps for one table, on its Connection (its default update transaction). Each answers false when the
// table has no connection or name, or when one of its statements failed.
bool CreateTable(TFirebirdTableCreator &Tablo, bool CharBooleanTipi);
bool CreateIndeks(TFirebirdTableCreator &Tablo);
bool CreateForeignKeys(TFirebirdTableCreator &Tablo);
bool CreateTriggers(TFirebirdTableCreator &Tablo);
// The designer's procedures, in model order, on IstegeBagliDatabase when given, else on Connection.
bool CreateProcedures(TFirebirdDatabaseDesigner &Tasarimci, TVeritabani *Connection,
                      TVeritabani *IstegeBagliDatabase = nullptr);

// Whether the index's field list is the master field list of a foreign key (of any table of the schema
// component) whose master table is this table; such an index is made a UNIQUE constraint.
bool IndeksReferansliMi(const TFirebirdTableCreator &Tablo, const QString &IndeksAdi);
// Whether the database has a user table of that name (without case).
bool TabloVarMi(const QString &TabloAdi, TVeritabani *Connection);
// Objects whose names begin with "usr_" (any case) belong to the users and are never dropped.
bool KullaniciNesnesiMi(const QString &Ad);
// The view text with a line "AS" ahead of its first SELECT (inserted when missing).
QStringList ViewASKontrolu(const QStringList &ViewSQL);
// The trigger a new table gets for an AutoInc field: on insert it fills the field from the field's generator when
// the row brings none.
QString NumaralamaTetikleyicisiAdi(const QString &tablo, const QString &alan);

// SET STATISTICS INDEX for every active user index (constraint indexes included), in one commit: the optimiser
// reads selectivity from these numbers, which an index keeps from when it was made (an empty table) until told.
// Called after the rows of a creation or an upgrade are in, after an index rebuild and after any bulk load. The
// number of indexes refreshed; errors reach the caller (nothing of the run is committed then). With a table name
// only that table's indexes, for a load into one table.
int IndeksIstatistikleriniYenile(TVeritabani &vt, const QString &tablo = {});
// The same for the indexes of the tables named, on the caller's transaction, which the caller commits: a refresh in
// the middle of other work commits none of it.
int IndeksIstatistikleriniYenile(TVeritabani &vt, const QStringList &tablolar, TTransaction &islem);
