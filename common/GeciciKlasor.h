#pragma once

// The program's private folders under the system's temporary folder, for copies of files it reads (a backup being
// checked, the template it is compared with). Each is named "Pelorin-<process id>-XXXXXX": a folder left behind by
// a process that was killed is known by its name and removed at the next start.

#include <QString>

// The template a QTemporaryDir of this process is given (mode 0700, removed with the object).
QString GeciciKlasorSablonu();

// Removes the folders named as above whose process no longer runs, from klasor (the system's temporary folder
// when empty). Only directories of that name owned by this user are looked at; a running process's folder, this
// process's own and everything else are left. The number removed.
int GeciciArtiklariTemizle(const QString &klasor = QString());
