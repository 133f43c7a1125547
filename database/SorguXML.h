#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TVeriKumesi;
class VOZInsert;

// Writes every row of the data set as an XML file (ISO-8859-9) under the root element kokAdi. Layouts: 0 one
// element per field named like it, 1 elements a<n> with the field names listed under "alanlar", 2 one attribute
// per field, 3 attributes a<n> with the list. A grid binds its visible columns' field names as gorunenAlanlar
// (compared in lower case); without it every field is written. Numbers keep their full scale. Null and empty
// values are left out, as are binary columns. The data set is left on its last row. A forward-only data set is
// walked from its first row without keeping the rows (one that has read past it is refused); the file is written
// as it grows either way.
void XMLDosyayaAktar(TVeriKumesi *veri, const QString &kokAdi, const QString &dosyaAdi,
                     const std::optional<QStringList> &gorunenAlanlar = std::nullopt, int duzen = 0);

// Inserts the rows of a layout-0 file into the tables named by its top-level elements; satirIsleyici gets each
// row's builder before it runs. Every table must be a user table of the database and every element a column of
// it; the whole file lands or nothing: on any failure everything is rolled back and false is returned with the
// reason in hata. Each table's ID generator is moved past the imported keys. True when at least one table
// element was loaded.
bool XMLDosyadanYukle(const QString &dosyaAdi, const std::function<void(VOZInsert &)> &satirIsleyici = {},
                      QString *hata = nullptr);
