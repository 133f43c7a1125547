#pragma once
// The annual income-tax worksheet of a natural-person firm's year: the return's two pages, the appendix's four,
// the real-estate and withholding lists, the year's rates and the performance statement. The boxes are keyed as
// the computation keys them (GelirVergisiHesabi.h); leaving a box recomputes the worksheet.

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "beyanlar/gelir/GelirVergisiKaydi.h"
#include "framework/PelorinForm.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class TSutunluIzgara;
class QVBoxLayout;
class TVelnaForm;
namespace Ui {
class TGelirVergisiBeyannamesi;
}

class TGelirVergisiBeyannamesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGelirVergisiBeyannamesi(QWidget *parent = nullptr);
    ~TGelirVergisiBeyannamesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    // the expense method of the real-estate income
    QComboBox *EditN310 = nullptr;
    QWidget *grGMenkuller = nullptr;
    QWidget *grKesintiListesi = nullptr;
    // The real-estate and withholding lists over the two grids.
    TSutunluIzgara *GMenkuller = nullptr;
    TSutunluIzgara *KesintiListesi = nullptr;

    // The box of a key; null for a key without one.
    QLineEdit *Kutu(const QString &anahtar) const;
    Currency Tutar(const QString &anahtar) const;
    // the rate page's edits: "L1".."L6", "R1".."R6", "FON", "DV1".."DV5"
    QLineEdit *OranKutusu(const QString &ad) const { return fOranKutulari.value(ad); }
    // 0 double entry, 1 operating account or simple method, 2 self-employment
    int DefterTuru() const { return fDefterTuru; }
    // The pick list of the real-estate list's province and district column.
    const QStringList &IlIlceListesi() const { return fIlIlceler; }
    QString OncekiYilVergiDairesi() const { return fOncekiYil; }

    void Yukle();
    void Yeni();
    // Saves the worksheet in one transaction, then its XML into the register; false when refused or failed.
    bool Kaydet();
    // Builds the packet of the stored return and hands it to the portal assistant; false (messages shown) when the
    // writer refused or the packet could not be made.
    bool BeyannameyiGonder();
    void TutarlariHesapla();
    void PerformansHesapla();
    void OranlariKaydet();
    // The return and its appendix as the paper form prints them: the head boxes and every table with its line
    // numbers, in the order of the pages.
    TCalismaBaskisi Baskisi() const;

private:
    void sayfalariKur();
    void listeleriKur();
    void oranSayfasiniKur();
    QLineEdit *kutuEkle(const QString &anahtar);
    void tabloEkle(QVBoxLayout *sayfa, const QString &baslik, const QStringList &sutunlar,
                   const QList<QPair<QString, QStringList>> &satirlar);
    void tutarYaz(const QString &anahtar, Currency deger);
    TGelirKutulari kutulariOku() const;
    TGelirKaydi kaydiTopla() const;
    void kaydiGoster(const TGelirKaydi &k);
    TGelirOranlari oranlariOku() const;
    void oranlariGoster(const TGelirOranlari &o);
    void kimlikBilgileriniDoldur();
    void listeDegisti(TSutunluIzgara *liste);
    Currency sutunToplami(TSutunluIzgara *liste, int sutun) const;
    QList<TGmsiSatiri> gmsiSatirlari() const;
    QList<TKesintiSatiri> kesintiSatirlari() const;
    void firmaDegisti();

    Ui::TGelirVergisiBeyannamesi *ui = nullptr;
    QHash<QString, QLineEdit *> fKutular;
    // the tables as they were laid out: caption, column captions and rows of caption and keys
    struct TTabloDuzeni
    {
        QString Baslik;
        QStringList Sutunlar;
        QList<QPair<QString, QStringList>> Satirlar;
    };
    QList<TTabloDuzeni> fTablolar;
    QSet<QString> fMetinler;
    QHash<QString, QLineEdit *> fOranKutulari;
    QList<QLabel *> fDamgaBirimleri;
    QHash<QString, QLabel *> fKimlik;
    QHash<QString, QLabel *> fPerformans;
    QStringList fIlIlceler;
    QString fOncekiYil;
    int fDefterTuru = 0;
    bool fHesapta = false;
    bool fListeKilidi = false;
};

// Registers the worksheet's screen with the navigator.
void GelirVergisiEkraniniKaydet();
