#pragma once

// The empty database the build makes once from the program's schema, so that a first start copies a file instead
// of running the whole creation DDL. Beside the file lies its SHA-256 (<file>.sha256); inside it, DBVERSION holds
// the data version and the database comment the mark of the schema document it was made from.

#include <QString>
#include <QStringList>

// The mark of a schema document at a data version: a template is of this structure only when its mark is the same.
QString YapiIzi(const QStringList &tasarim, int surum);

// Makes the template at hedef from the schema document at the data version (through a temporary name, and the
// checksum beside it). The template itself is never attached afterwards: an attachment writes to the file. False with
// the creation's messages when it could not be made; nothing is left under the name then.
bool BosVeritabaniYaz(const QStringList &tasarim, int surum, const QString &hedef, QStringList *hatalar);

// Copies the template to hedef, which must not exist yet, and proves the copy is the template of this schema
// and version: its checksum, its attachment, its DBVERSION and its mark. False with the reason when it is not;
// hedef is removed then. The copy is readable by its owner only.
bool BosVeritabaniKopyala(const QString &sablon, const QString &hedef, const QStringList &tasarim, int surum,
                          const QString &kullanici, const QString &sifre, QString *neden);

class TVeritabani;

// ---- Database files brought from outside ----

// What of a database the engine may run, beside its rows: triggers, packages, procedures, functions, views,
// computed columns, external tables and blob filters. One line each: its kind, its name and the digest of what the
// engine runs (the compiled body, an external routine's engine, module and entry point, an external file's name).
// Read from the catalogue only.
QStringList VeritabaniKodu(TVeritabani &vt);

// A database file brought from outside (a backup, a restored copy) is read only when all of its code is the
// program's own. At the data version of the empty database at sablon, each piece must be found there the same byte
// for byte; a file of another (older) version may hold other bodies of the template's pieces, but no piece of a
// kind or a name the template lacks: no database-level trigger, external routine, table or blob filter. Empty when
// it is so, else the Turkish text naming what is not. vt is attached with its triggers off (TetikleyicilerKapali)
// and nothing but the catalogue has been read from it before its pieces are known (its DBVERSION row afterwards);
// the template's code is read once per process from a copy of it.
QString YabanciKodBul(TVeritabani &vt, const QString &sablon);
