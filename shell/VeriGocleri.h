#pragma once

#include <QList>
#include <QString>
#include <functional>

class TVeritabani;

// The conversions of stored data, each keyed to the data version that introduced it. They run in table order
// right after the structure was brought up to date; every step can run again on data it already converted
// without changing it further, since the data version is recorded only after the whole run went through.
struct TVeriSurumuAdimi
{
    int Surum;
    bool HerZaman; // runs on a freshly created file too
    const char *Adi;
    void (*Calistir)(TVeritabani &vt);
};

const QList<TVeriSurumuAdimi> &VeriSurumuAdimlari();

// Plain steps run when 0 <= P < V; the others when P < V or P <= 0 (P: the data version before the upgrade,
// -1 for a file created just now, 0 for one re-created for an import).
bool VeriSurumuAdimiCalismali(int oncekiSurum, int surum, bool herZaman);

// Runs the due steps against the open connection. Errors reach the caller and end the run.
void VeriSurumuAdimlariniCalistir(TVeritabani &vt, int oncekiSurum);

// The status line of the login form; set by the login.
extern std::function<void(const QString &)> GocDurumuBildir;

// Rebuilds the year-independent counters of GNL_NUMARALAR (its year-0 rows) from the highest ids in use, for one
// firm or, with an empty code, for all; the office reference and the clearing of year rows always cover the whole
// table. Running it again changes nothing.
void SonNumaralariDuzelt(TVeritabani &vt, const QString &firmaKodu);

// A depreciation code in its canonical form: parts split at blanks and dots, read as whole numbers, joined
// with "." and ending with "." unless it is one of the codes that never had one.
QString AmortismanKoduCevir(const QString &kod);
