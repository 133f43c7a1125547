#pragma once

#include <QString>

// The login's side of the import of the previous version's data: the request (asked, checked and the database
// copied before the login re-creates it) and the hook the main data module calls on the new database.

// The previous-version folder of the working location whose database folder is given (empty when none is set).
QString EskiVersiyonKlasoru(const QString &veriKlasoru);

// Asks "BÜYÜK TEHLİKE !", then checks the library and the folder's files and copies DATA.FDB beside itself;
// false (with its message shown) when the import must not go on, and nothing is deleted then.
bool EskiVeriAktarimiIstendi(const QString &veriKlasoru);

// The import hook of the main data module: the folder's files into the re-created database, progress on the
// login's bar, a stop after the file when VeriAktarimiDurdur is set; its outcome as a message.
void EskiVersiyonVerileriniAktarKancasi();

// The copy EskiVeriAktarimiIstendi took (empty when there was no database to copy).
const QString &EskiVeriAktarimiYedegi();
