#pragma once

#include <QString>

// The read-only data the program ships (schema, reference and code files, report templates): the folder "data"
// beside the program, else the installed one (share/pelorin beside bin/), else the source tree's data folder the
// program was built from. Tests and installations may set it.
QString ProgramVeriKlasoru();
void ProgramVeriKlasoruAta(const QString &klasor);
// A library the program loads by its file name: the one beside the program (the build), else the one in the
// installed library folder; the first when neither exists.
QString ProgramKutuphanesi(const QString &dosyaAdi);
// The authorities' schema files dropped beside the program: the data folder's "XSD".
QString XsdKlasoru();

// The user's documents folder, where files the user saves are offered to go; made when it is missing (a new
// account may have none).
QString BelgelerKlasoru();

// The declarations' working folder, below which "XMLBeyan/" and "PAKETLER/" are written: the user's data folder
// unless set.
QString BeyanCalismaKlasoru();
void BeyanCalismaKlasoruAta(const QString &Klasor);
