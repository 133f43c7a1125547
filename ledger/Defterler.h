#pragma once

// The journal and general-ledger books: screens that prepare a book of a date range from the voucher lines, show
// its pages and write them as a PDF file.

#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QFormLayout;
class QLineEdit;
class QVBoxLayout;
class TVelnaForm;
class TvxDateEdit;
namespace Rapor {
struct THazirRapor;
class TOnizleme;
} // namespace Rapor

// One of the two books, by kind.
class TMuhasebe_Defter : public TPelorinForm
{
    Q_OBJECT
public:
    enum TDefterTuru { dtYevmiye, dtKebir };

    TMuhasebe_Defter(TDefterTuru Tur, QWidget *parent = nullptr);
    ~TMuhasebe_Defter() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *edBaslangic = nullptr;
    TvxDateEdit *edBitis = nullptr;
    QLineEdit *edDosya_NM = nullptr;
    Rapor::TOnizleme *Onizleme = nullptr;

    // Prepares the book of the range and shows it; false, with the message shown, for a bad range.
    bool DefterHazirla();
    // Writes the prepared book (prepared first when it is not) to the PDF file of the path field.
    bool PdfKaydet();
    const Rapor::THazirRapor *Defter() const { return fDefter.get(); }

private:
    void varsayilanlar();
    TDefterTuru fTur;
    std::unique_ptr<Rapor::THazirRapor> fDefter;
};

class TMuhasebe_YevmiyeDefteri : public TMuhasebe_Defter
{
    Q_OBJECT
public:
    explicit TMuhasebe_YevmiyeDefteri(QWidget *parent = nullptr) : TMuhasebe_Defter(dtYevmiye, parent) {}
};

class TMuhasebe_KebirDefteri : public TMuhasebe_Defter
{
    Q_OBJECT
public:
    explicit TMuhasebe_KebirDefteri(QWidget *parent = nullptr) : TMuhasebe_Defter(dtKebir, parent) {}
};

// The "Yazdır" of a book screen: the book defter gives (the shown one, prepared first when none is shown; null when
// that failed) written to the PDF file named; an empty name or an unwritable file is told and answers false.
bool DefterPdfKaydet(const QString &dosya, const QString &baslik,
                     const std::function<const Rapor::THazirRapor *()> &defter);

// What every book screen has below its own fields: the PDF file row of the form, the preview under the form, its
// "Hazırla" and "Yazdır", and its defaults on opening and on a firm or year change.
void DefterEkraniKur(QWidget *ekran, TVelnaForm *kontrol, QVBoxLayout *duzen, QFormLayout *alanlar, QLineEdit *&dosya,
                     Rapor::TOnizleme *&onizleme, const std::function<void()> &hazirla,
                     const std::function<void()> &kaydet, const std::function<void()> &varsayilanlar);

// A file of the name in the user's documents folder, where the book screens offer to write their PDF.
QString BelgelerDosyasi(const QString &ad);

// Registers the screens by name with the navigator.
void DefterEkranlariniKaydet();
