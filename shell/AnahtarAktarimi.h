#pragma once

#include <QStringList>

class TMerkez;
class TVeritabani;

// Moving the sealing key (common/Sifreleme.h) to another computer or user of the office: the administrator's
// export and import of the key file, on the "Bakım" tab.

// The sealed values the key has to open here: those of the database's secret columns (character columns whose
// name holds PAROLA, SIFRE or SECRET) and the installation secrets sealed in the settings.
QStringList MuhurluDegerler(TVeritabani &vt);

// The button handlers: the administrator only, a file dialog, a Turkish message of the result. An import whose key
// leaves some of MuhurluDegerler unopened asks before it replaces this computer's key.
void btnBakim_SifrelemeAnahtariniDisaAktarClick(TMerkez *merkez);
void btnBakim_SifrelemeAnahtariniIceAktarClick(TMerkez *merkez);
