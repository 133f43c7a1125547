#pragma once

#include "authority/DefterBeyan.h"
#include "opbook/DefterBeyanDevirFisi.h"

#include <vector>

// The carry-over records sent to the ledger-declaration service through its client of authority/, which runs on
// the user-interface thread beside the screens; kept apart from the records so the book's engine does not link
// the client.

struct TDBSDevirGonderimi
{
    TDBSOturumAcmaDurumu Oturum;
    // The taxpayer session was open and the records went out.
    bool Gonderildi = false;
    // The update's answer: its error when it names one (errorCode with errorMessage); a code-less fault when it
    // is no JSON object (the message then says to read the log).
    TDBSOturumAcmaDurumu Guncelleme;
    // The log was written to "defterbeyan.log".
    bool GunlukYazildi = false;
};

// Opens the sessions, reads the known records' ids into the rows, sends the rows and closes the sessions; the
// requests of the run are logged into a list of its own and appended to the log file at the end. An error raised
// inside closes the sessions, writes no log and is raised on.
TDBSDevirGonderimi DBSDevirFisiGonder(std::vector<TDBSDevirSatiri> &Satirlar, const QString &MukellefNo,
                                      const QString &SMMMVergiNo, quint8 DefterTuru);
