#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QTableWidget;
class QWidget;
class TOzelIslem;

// What the office fee screens share: their warnings, amounts as the grids show and take them, the client list of
// an accountant firm, and a screen's own operation bound to its command.
namespace OfisEkran {

// The warning box "DİKKAT !" with the OK button alone.
void Uyar(const QString &mesaj);
// Evet or not, under the caption given.
bool Onayla(const QString &mesaj, const QString &baslik);
// The context of the current firm and year, and its accountant firm.
TCalismaBaglami Baglam();
QString Muhasebeci();
// An amount typed into a cell: nullopt for an empty or unreadable text.
std::optional<Currency> TutarOku(const QString &metin);
QString TutarMetni(Currency tutar);
QString TutarMetni(const std::optional<Currency> &tutar);
// The clients of the accountant firm: text "code - name", data the code; the first item empty when bosSecenek.
void MusterileriDoldur(QComboBox *kutu, const QString &muhasebeci, bool bosSecenek);
QString SeciliKod(const QComboBox *kutu);
void KoduSec(QComboBox *kutu, const QString &kod);
// A read-only cell of a grid.
void HucreYaz(QTableWidget *grid, int satir, int sutun, const QString &metin, bool duzenlenebilir = false);
// The screen's own operation with its command, in the command category given.
TOzelIslem *OzelIslem(QWidget *ekran, const QString &ad, const QString &baslik, const QString &kategori,
                      std::function<void()> f);

} // namespace OfisEkran
