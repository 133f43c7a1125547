#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

class QAction;

// The glyphs of the main window: one table maps component names (actions, buttons, backstage tabs) to names of
// the Breeze icon theme. The theme's own files are used when it is installed, else the copies built into the
// program, so a button is never left blank.

// The icon of that theme name: from the icon theme when it has it, else from the built-in copy; null only for a
// name that neither holds.
QIcon TemaSimgesi(const QString &SimgeAdi);

// The theme name the table gives a component: its exact entry, else the entry of the first name fragment that
// its name after the category prefix ("actMuhasebe_") holds, else the first that the whole name holds (fragments
// compared without case); Varsayilan when none fits.
QString SimgeAdi(const QString &BilesenAdi, const QString &Varsayilan = QString());

// The icon of a component name; null when the table gives none.
QIcon Simge(const QString &BilesenAdi);

// An action without an icon of its own gets the table's one for its name, or the generic screen glyph; an icon
// the action already has (a picture drawn by the window) is kept.
void SimgeyiTamamla(QAction *Aksiyon);

// Every theme name the table uses, the generic one included: the built-in copies hold each of them.
QStringList TablodakiSimgeler();

// The theme the program's glyphs come from.
inline constexpr const char *kSimgeTemasi = "breeze";
