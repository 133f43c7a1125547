#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>

// The technical error report: its text, its file in the temporary folder, and the reports of faults the program
// cannot survive (an uncaught exception ending the process, a fatal signal).
//
// A report never holds a secret: SQL password clauses, password items of connection strings, the password of a
// web address and stored encrypted values are masked, and so is every known password of the installation.

// The text with the secrets masked as "***". Known secrets of four characters or more are masked wherever they
// stand; shorter ones only where a pattern finds them.
QString GizliBilgileriMaskele(const QString &metin, const QStringList &gizliler = {});
// The passwords the program holds now (the open connection's, the database administrator's).
QStringList BilinenGizliBilgiler();

// The report of an exception: the last SQL statement at the head, then the time, the program, the machine, the
// exception and the call stack of the place where it was caught. Masked.
QString HataRaporuMetni(const QString &mesaj, const QString &sinif);
QString HataRaporuMetni(const std::exception &hata);
// The type name of the exception, readable.
QString HataSinifi(const std::exception &hata);

// "HataRaporu_ddMMyy_hhmmss.Txt" in the temporary folder; two reports of one second share the name.
QString HataRaporuDosyaAdi(const QDateTime &zaman = QDateTime::currentDateTime());
// Writes the text (UTF-8) to a fresh file only its owner may read (mode 0600), replacing an earlier file of the
// name; a link in its place is not followed. False when the file cannot be written.
bool HataRaporunuKaydet(const QString &dosya, const QString &metin);

// Installs the handlers of fatal faults: an exception no one catches and the signals SIGSEGV, SIGBUS, SIGFPE,
// SIGILL and SIGABRT write a report file (its name goes to the standard error), then the process ends as it
// would have. The report of a signal is written with what is safe to do inside a signal handler, so it has no SQL
// statement. Call again after the temporary folder or the program's name changed.
void OlumculHataYakalayicilariniKur();
