#pragma once

// Writing prepared pages into files (PDF, XLSX, RTF, HTML, XML, CSV, JPEG) and sending such a file by e-mail
// through the desktop's mail program (xdg-email). Nothing here opens a dialog; the preview asks for the name.

#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaHedefi.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Rapor {

// The preview's output formats, in the order of its format list (the item values).
enum class TCiktiBicimi { PDF = 0, Excel = 1, Word = 2, HTML = 3, XML = 4, CSV = 5, JPEG = 6 };

// "PDF Dosyası", "Excel Dosyası (XLSX)", ... as the format list shows them; the list keeps the format as item value.
QString BicimAciklamasi(TCiktiBicimi Bicim);
// ".pdf", ".xlsx", ".rtf", ".html", ".xml", ".csv", ".jpg". Excel files are written as XLSX.
QString BicimUzantisi(TCiktiBicimi Bicim);
// The format a file name's extension (any letter case) stands for; ".xls" counts as Excel. False for others.
bool UzantidanBicim(const QString &DosyaAdi, TCiktiBicimi &Bicim);

// The save dialog: title, filter and the 1-based filter index of a format (the filter's order differs from the
// format list's: PDF 1, Excel 2, XML 3, CSV 4, RTF 5, HTML 6, JPEG 7).
QString KayitPenceresiBasligi();
QString KayitFiltresi();
int FiltreSirasi(TCiktiBicimi Bicim);
// The name the user chose with the extension of the chosen filter (1-based) appended unless it already ends
// with it (letter case ignored); an index out of range leaves the name as it is.
QString FiltreUzantisiEkle(const QString &DosyaAdi, int FiltreSirasi);

// The title as a file name: every blank, double quote, asterisk, slash, colon, less-than, greater-than, question
// mark, backslash and vertical bar replaced by "_" ("Mizan: 2019/12" gives "Mizan__2019_12").
QString DosyaAdiBicimi(const QString &Baslik);

// The JPEG page files of an export to DosyaAdi: "<base>.1.jpg", "<base>.2.jpg" ... for the exported pages in
// their order ("rapor.jpg" gives "rapor.1.jpg").
QString JpegSayfaDosyasi(const QString &DosyaAdi, int Sira);
// The JPEG page files an earlier export with the same base name left in its folder (only "<base>.<n>.jpg").
QStringList JpegSayfaDosyalari(const QString &DosyaAdi);

// Settings of the exports that are not a matter of the user.
constexpr int JpegKalitesi = 85;
constexpr int JpegCozunurlugu = 150; // dots per inch of the page images
constexpr int PdfCozunurlugu = 1200;

// Writes the pages SayfaNumaralari selects ("1,3,5-12"; empty: every page) in the format the file name's
// extension names. JPEG writes one file per page (JpegSayfaDosyasi) after removing the page files of an earlier
// export with the same base name. With Ac the written file (for JPEG the first page's) is opened with its
// application. False with a Turkish message for an unknown extension, a bad page list or a file that could not
// be written; nothing is reported as written that was not.
bool DosyayaAktar(const THazirRapor &Rapor, const QString &DosyaAdi, const QString &SayfaNumaralari = {},
                  bool Ac = false, QString *Hata = nullptr);

// The single formats, each writing exactly the pages given (1-based page numbers, ascending).
bool PdfYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
// A PDF file written as its pages come, each drawn and let go, so that a report of any length holds one page in
// memory; the file is in place under its name only after Bitir succeeded. A file that cannot be opened refuses the
// first page already.
class TPdfSayfaYazici final : public TSayfaHedefi
{
public:
    explicit TPdfSayfaYazici(const QString &DosyaAdi);
    ~TPdfSayfaYazici() override;
    TPdfSayfaYazici(const TPdfSayfaYazici &) = delete;
    TPdfSayfaYazici &operator=(const TPdfSayfaYazici &) = delete;

    void Baslat(const QString &Baslik) override;
    bool SayfaEkle(THazirSayfa &&Sayfa) override { return SayfaYaz(Sayfa); }
    // A page that stays where it is (one of a prepared report).
    bool SayfaYaz(const THazirSayfa &Sayfa);
    // Ends the file and puts it in place; false with the Turkish message when no page came or any step failed.
    bool Bitir(QString *Hata);

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};

bool XlsxYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
bool RtfYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
bool HtmlYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
bool XmlYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
bool CsvYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata);
// Writes the page files and lists them in Yazilanlar.
bool JpegYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata,
             QStringList *Yazilanlar = nullptr);

// The texts of the pages laid out in rows and columns by their positions, as the spreadsheet and CSV exports
// write them: a row per line of texts of a page (tops within a millimetre), a column per left edge found on
// any of the pages (within two millimetres). Texts meeting in one cell are joined with a blank.
struct TMetinTablosu
{
    int SutunSayisi = 0;
    std::vector<double> SutunBaslari; // the left edge of each column, mm
    std::vector<std::vector<QString>> Satirlar;
};
TMetinTablosu MetinTablosu(const THazirRapor &Rapor, const std::vector<int> &Sayfalar);

// E-mail.
struct TEPostaAlicisi
{
    bool Sec = false;
    QString AdiSoyadi;
    QString Adres;
};
// The firm's title + " " + the report title.
QString EPostaKonusu(const QString &FirmaUnvani, const QString &RaporAdi);
// The body with the report title and the program's note.
QString EPostaMetni(const QString &RaporAdi);
// Writes the report for an attachment into the temporary folder as the file-name form of the title with the
// format's extension, and lists the files that exist afterwards (for JPEG every page file). Empty with a message
// when nothing could be written.
QStringList EkDosyalariniHazirla(const THazirRapor &Rapor, TCiktiBicimi Bicim, const QString &RaporAdi,
                                 const QString &SayfaNumaralari, QString *Hata = nullptr);
// Hands the message to the desktop's mail program: "xdg-email" started with an argument list, the checked
// recipients' addresses as "to", the files attached. A missing xdg-email or a failing start shows a Turkish
// message under "DİKKAT !" and gives false.
bool EPostaGonder(const QStringList &Ekler, const std::vector<TEPostaAlicisi> &Alicilar, const QString &Konu,
                  const QString &Metin, QString *Hata = nullptr);

} // namespace Rapor
