#pragma once

// The base of the book screens (journal, general ledger, inventory book, operating book): the screen's own fields
// above the PDF file row and the preview of its layout; "Hazırla" prepares the book of the fields and shows it,
// "Yazdır" writes the shown one to the PDF file named (with none shown, the book of the fields: straight to the file
// page by page when the screen can hand its pages on, else prepared and shown first); on opening and on a firm or
// year change the fields take their defaults and a shown book is dropped.

#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class TVelnaForm;
class TvxDateEdit;
struct TDefterSecenekleri;
namespace Rapor {
struct THazirRapor;
class TOnizleme;
class TSayfaDeposu;
class TSayfaHedefi;
class TSayfaKaynagi;
} // namespace Rapor

class TDefterEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~TDefterEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *edDosya_NM = nullptr;
    Rapor::TOnizleme *Onizleme = nullptr;

    // Prepares the book of the fields and shows it; false, with the message shown, for bad fields.
    bool DefterHazirla();
    // Writes the shown book to the PDF file of the path field; with none shown, the book of the fields page by page
    // when the screen can hand its pages on, else prepared and shown first. An empty name, bad fields or an
    // unwritable file are told and answer false.
    bool PdfKaydet();
    // The book shown when the screen prepares its pages in memory (a screen that hands them on page by page keeps
    // them in a file: Defter() is nullptr, Sayfalar() reads them).
    const Rapor::THazirRapor *Defter() const { return fDefter.get(); }
    // The pages shown, either way; nullptr when none.
    const Rapor::TSayfaKaynagi *Sayfalar() const;

protected:
    // The controller under the screen's registered name, the caption its messages carry.
    TDefterEkrani(const QString &Ad, const QString &Baslik, QWidget *parent);

    // The file row and the preview of the layout, and the operations and notices of every book screen.
    void defteriBagla(QLineEdit *dosya, Rapor::TOnizleme *onizleme);
    // A book of a date range: the two editors start on the working period (the year while none is chosen) and the
    // PDF file is named "<DosyaOneki>_<firm>_<yyyy_MM of the start>.pdf" in the user's documents.
    void araligiBagla(TvxDateEdit *Bas, TvxDateEdit *Bit, const QString &DosyaOneki);
    // The options of the current firm and year over the range's editors.
    void aralikSecenekleri(TDefterSecenekleri &Secenekler) const;
    // The book of the screen's fields; false with the reason.
    virtual bool defterHazirla(Rapor::THazirRapor &Defter, QString &Hata) = 0;
    // The same book handed to the target page by page, for the file written with no book shown.
    using TDefterYazici = std::function<bool(Rapor::TSayfaHedefi &Hedef, QString &Hata)>;
    void yaziciBagla(TDefterYazici Yazici) { fYazici = std::move(Yazici); }
    // The fields' defaults and the PDF file's name (BelgelerDosyasi); a book of a range takes those of its range.
    virtual void varsayilanlar();

private:
    void defteriBirak();
    QString fBaslik;
    std::unique_ptr<Rapor::THazirRapor> fDefter;
    std::unique_ptr<Rapor::TSayfaDeposu> fSayfaDeposu;
    TDefterYazici fYazici;
    TvxDateEdit *fBaslangic = nullptr;
    TvxDateEdit *fBitis = nullptr;
    QString fDosyaOneki;
};

// A file of the name in the user's documents folder, where the book screens offer to write their PDF.
QString BelgelerDosyasi(const QString &ad);
