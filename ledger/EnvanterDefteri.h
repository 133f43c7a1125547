#pragma once

// The inventory book as far as the chart gives it: the balances of the chart's accounts on a day of the year
// (the year's last day by default), every main account with its detail accounts beneath it, laid out as prepared
// report pages and written as a PDF file.

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>

#include <memory>

class QLineEdit;
class TVelnaForm;
class TvxDateEdit;
namespace Rapor {
struct THazirRapor;
class TOnizleme;
} // namespace Rapor

struct TEnvanterSecenekleri
{
    QString FirmaKodu;
    qint32 Yil = 0;
    // invalid: the year's last day
    QDate Tarih;
    QString FirmaUnvani;
    // Lines of the body per page; 0: as many as the paper takes.
    int SayfaSatirSayisi = 0;
};

// The balances of every posting of the year up to the day, the closing of the income accounts among them. The
// carried and grand totals add the main accounts' balances. False with a Turkish message for a bad day.
bool EnvanterDefteriHazirla(const TEnvanterSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata = nullptr);

class TMuhasebe_EnvanterDefteri : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_EnvanterDefteri(QWidget *parent = nullptr);
    ~TMuhasebe_EnvanterDefteri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *edTarih = nullptr;
    QLineEdit *edDosya_NM = nullptr;
    Rapor::TOnizleme *Onizleme = nullptr;

    // Prepares the book of the day and shows it; false, with the message shown, for a bad day.
    bool DefterHazirla();
    // Writes the prepared book (prepared first when it is not) to the PDF file of the path field.
    bool PdfKaydet();
    const Rapor::THazirRapor *Defter() const { return fDefter.get(); }

private:
    void varsayilanlar();
    std::unique_ptr<Rapor::THazirRapor> fDefter;
};

void EnvanterDefteriEkraniniKaydet();
