#pragma once

// The operating book's print: the expense and the income lines of a date range on pages whose totals carry from
// page to page, and the summary page of the book, written as a PDF file.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDate>
#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class TVelnaForm;
class TvxDateEdit;
namespace Rapor {
struct THazirRapor;
class TOnizleme;
} // namespace Rapor

struct TIsletmeDefteriSecenekleri
{
    QString FirmaKodu;
    qint32 Yil = 0;
    QDate BaslangicTarihi, BitisTarihi; // invalid: the year's first or last day
    QString FirmaUnvani;
    THesapOzetiTipi OzetTipi = hotMali;
    // Lines of the body per page; 0: as many as the paper takes.
    int SayfaSatirSayisi = 0;
};

// False with a Turkish message for no firm, a reversed range or a database fault.
bool IsletmeDefteriHazirla(const TIsletmeDefteriSecenekleri &Secenekler, Rapor::THazirRapor &Hedef,
                           QString *Hata = nullptr);

class TIsletme_IsletmeDefteri : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIsletme_IsletmeDefteri(QWidget *parent = nullptr);
    ~TIsletme_IsletmeDefteri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *edBaslangic = nullptr;
    TvxDateEdit *edBitis = nullptr;
    QComboBox *cbTip = nullptr;
    QLineEdit *edDosya_NM = nullptr;
    Rapor::TOnizleme *Onizleme = nullptr;

    bool DefterHazirla();
    bool PdfKaydet();
    const Rapor::THazirRapor *Defter() const { return fDefter.get(); }

private:
    void varsayilanlar();
    std::unique_ptr<Rapor::THazirRapor> fDefter;
};

void IsletmeDefteriEkraniniKaydet();
