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
// hedef is removed then.
bool BosVeritabaniKopyala(const QString &sablon, const QString &hedef, const QStringList &tasarim, int surum,
                          const QString &kullanici, const QString &sifre, QString *neden);
