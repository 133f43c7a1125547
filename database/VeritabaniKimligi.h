#pragma once

#include <QString>

class TVeritabani;

// What tells one database from another for the files the program keeps of it outside the database (an unsaved
// voucher's recovery file): the same for every name of the same database, another for another database at the
// same place. Its place, named canonically: a file of this machine by its canonical path; a server's by its host
// (this machine's names and addresses as "localhost", an address of another as its number), its port (3050 left
// out) and the path the server resolved. With an attachment (bagli, connected to the database so named) also the
// stamp the engine wrote when it created the file, which a restore in its place makes anew.
QString VeritabaniKimligi(const QString &ad, TVeritabani *bagli = nullptr);

// A server's host as VeritabaniKimligi names it: "localhost" for this machine, else the lower-case name or address,
// with "/port" when the port is not 3050.
QString KanonikSunucuAdi(const QString &sunucu);
