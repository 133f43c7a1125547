#pragma once

#include <QString>

#include <functional>
#include <vector>

class QTableView;
class QWidget;

// Export of a grid's rows to a file: the visible columns in their shown order with their header captions, every
// row of the model (the rest of a lazily fetched model is fetched first), each cell as the grid shows it.

enum class TGridAktarimSonucu { Aktarildi, Iptal, DesteklenmeyenBicim };

// The format follows the extension, in lower case: ".xlsx" an Excel workbook (a header row, then the rows, every
// cell as text), ".txt" tab-separated text, ".html" a table, ".xml" one element per row. The binary ".xls" has no
// writer and, like any other extension, answers DesteklenmeyenBicim without touching the file. Errors while
// writing leave as std::runtime_error.
TGridAktarimSonucu Grid_DosyayaAktar(QTableView *grid, const QString &dosyaAdi);

// The notice of an unsupported format goes to BilesenServisleri().GridAktarimMesajKancasi (the framework's message
// box); without it a plain warning box is shown.
// Tests: answers the save dialog with a file name (empty: cancelled) instead of showing it.
using TGridAktarimDosyaSecici = std::function<QString()>;
void GridAktarimDosyaSeciciAta(TGridAktarimDosyaSecici secici);

// A format a screen writes itself (a book of the list's filters), offered in the save dialog before the grid's
// own: Yaz writes the file of that extension and throws std::runtime_error when it cannot.
struct TGridEkBicimi
{
    QString Filtre; // "Muavin Defter (*.pdf)"
    QString Uzanti; // "pdf"
    std::function<void(const QString &DosyaAdi)> Yaz;
};

// Asks for the file in the save dialog "Dışa Veri Aktarma" and exports to it; nothing when the dialog is
// cancelled; an unsupported extension shows "Belirtiğiniz formatta aktarma yapılamamaktadır." (caption "DİKKAT").
TGridAktarimSonucu Grid_DisaAktar(QTableView *grid, const std::vector<TGridEkBicimi> &Ekler = {});
