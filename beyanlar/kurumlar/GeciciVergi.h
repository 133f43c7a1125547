#pragma once
// The provisional-tax worksheet of a firm's quarter: the return's boxes keyed by the field number of the quarter
// record (KazancHesabi.h), the activity codes, the disallowed-expense page, the exemptions allowed even with a
// loss and the quarter's invoices. Leaving an amount box recalculates; "Kayıt" stores the quarter with its
// invoices in one transaction and then the register row.

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "beyanlar/kurumlar/GeciciVergiKaydi.h"
#include "framework/PelorinForm.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QGridLayout;
class QLineEdit;
class TSutunluIzgara;
class TVelnaForm;
namespace Ui {
class TGeciciVergi;
}

class TGeciciVergi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGeciciVergi(QWidget *parent = nullptr);
    ~TGeciciVergi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Aylar = nullptr;
    QWidget *grFaturalar = nullptr;
    // The invoice list over grFaturalar.
    TSutunluIzgara *Faturalar = nullptr;
    bool Kurum = false;

    // The box bound to a field number; null when there is none.
    QLineEdit *Kutu(int alanNo) const { return fKutular.value(alanNo); }
    Currency Tutar(int alanNo) const;
    // The selected quarter 1-4, 0 for none.
    int Ceyrek() const;

    void Yukle();
    void Yeni();
    void Hesapla();
    // Stores the quarter and its invoices, then its XML into the register; false when refused or failed.
    bool Kaydet();
    // The quarter as its paper form prints it: the head boxes and the return's lines with their numbers.
    TCalismaBaskisi Baskisi() const;

private:
    void kutulariKur();
    QLineEdit *kutuEkle(QGridLayout *izgara, int satir, int sutun, int alanNo, const QString &baslik,
                          bool metin = false, bool hesaplanan = false);
    void faturaIzgarasiniKur();
    void tutarYaz(int alanNo, Currency c);
    TGeciciKutulari kutulariOku() const;
    TGeciciKaydi kaydiTopla() const;
    void kaydiGoster(const TGeciciKaydi &k);
    QList<TGeciciFatura> faturalar() const;
    void kutulariTemizle();
    void firmaDegisti();

    Ui::TGeciciVergi *ui = nullptr;
    QHash<int, QLineEdit *> fKutular;
    bool fHesapta = false;
};

// The year's provisional-tax rates of the four quarters (corporations and other taxpayers) and the stamp-duty
// amounts, saved by "&Tamam".
class TGeciciVergiOrani_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TGeciciVergiOrani_Sanal(QWidget *parent = nullptr);
    QLineEdit *Kurumlar[4] = {}, *Gelir[4] = {}, *Damga[4] = {};
    bool Kaydet();
};

// The fourteen account codes of the firm's year the preparation reads; the past-year-loss and withholding groups
// are a double-entry firm's, the exemption group is not offered.
class TGeciciVergiHesapKodlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TGeciciVergiHesapKodlari_Sanal(QWidget *parent = nullptr);
    QLineEdit *Kkeg[5] = {}, *GecmisZarar[5] = {}, *Tevkifat[2] = {};
    bool Kaydet();

private:
    TGeciciHesapKodlari fKodlar;
};

void GeciciVergiEkraniniKaydet();
