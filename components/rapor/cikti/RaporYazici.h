#pragma once

// Printing prepared pages on paper without a dialog: printer by name, copies, collating, all/odd/even pages, a
// page list such as "1,3,5-12", duplex, and the paper orientation of every page.

#include "components/rapor/RaporModeli.h"
#include "components/rapor/frxcxReport.h"

#include <QPageLayout>
#include <QString>

#include <vector>

class QPrinter;

namespace Rapor {

// The preview's page-range choice: "Tüm Sayfaları Yazdır", "Geçerli Sayfayı Yazdır", "Sayfa Aralığını Yazdır".
// The print options themselves (TYazdirmaSecenekleri) are the report's PrintOptions.
enum class TSayfaAraligi { Tum = 0, Gecerli = 1, Aralik = 2 };

// The page numbers a page-range choice gives: empty (every page) for Tum; the current page's text, when not
// blank, for Gecerli; the typed list for Aralik.
QString SayfaNumaralariMetni(TSayfaAraligi Aralik, const QString &GecerliSayfa, const QString &AralikMetni);

// Reads a page list of single pages and ranges separated by commas ("1,3,5-12", blanks around the parts, "7-"
// up to the last page) into ascending page numbers 1..SayfaSayisi without repeats. A blank list means every page.
// Pages past the end are left out. False with a Turkish message for text that is not such a list, for page 0,
// for a range whose end is before its start, and when no page of the report remains.
bool SayfaListesiniCoz(const QString &Metin, int SayfaSayisi, std::vector<int> &Sayfalar, QString *Hata = nullptr);

// The page numbers (1-based) the options select from a report of SayfaSayisi pages: the list, then odd or even.
bool SecilenSayfalar(const TYazdirmaSecenekleri &Secenekler, int SayfaSayisi, std::vector<int> &Sayfalar,
                     QString *Hata = nullptr);

// The paper of a prepared page: its size (a standard one when it matches), landscape when it is wider than high,
// no margins. The printer and the PDF file take it page by page.
QPageLayout SayfaDuzeni(const THazirSayfa &Sayfa);

// Sets the paper of one prepared page on the printer (size, orientation, no margins) for the next page begun.
void SayfaDuzeniniAyarla(QPrinter &Yazici, const THazirSayfa &Sayfa);

// Prints the selected pages on an already chosen printer (also a PDF-file printer; the options' printer name and
// dialog flag are not looked at): duplex and copies are set on the printer; a printer that cannot make copies
// itself gets the pages repeated, in collated or uncollated order. Each page is printed on its own paper size and
// orientation. False with a Turkish message when nothing printed.
bool Yazdir(QPrinter &Yazici, const THazirRapor &Rapor, const TYazdirmaSecenekleri &Secenekler,
            QString *Hata = nullptr);

// Prints on the printer named in the options (the default printer for an empty name); a name the system does not
// know gives a message and prints nothing. Fits the report's YazdirmaIslemi. No dialog is shown here.
bool YaziciyaGonder(const THazirRapor &Rapor, const TYazdirmaSecenekleri &Secenekler, QString *Hata = nullptr);

// The names of the installed printers and the default one, for the preview's printer list.
QStringList YaziciAdlari();
QString VarsayilanYazici();

} // namespace Rapor
