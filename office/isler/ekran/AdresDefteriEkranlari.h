#pragma once

#include "framework/PelorinForm.h"
#include "office/isler/AdresDefteri.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class TVelnaForm;

namespace Ui {
class TAdresDefteriKayitAktarimSihirbazi_Sanal;
class TAnaSayfa_AdresDefteriFrm;
class TKisiBilgisi_Sanal;
} // namespace Ui

// The address book "ADRES DEFTERİ": the cards as a list or as business cards, the person dialog, the labels and
// the import of the client firms.
class TAnaSayfa_AdresDefteriFrm : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TAnaSayfa_AdresDefteriFrm(QWidget *parent = nullptr);
    ~TAnaSayfa_AdresDefteriFrm() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QTabWidget *Sayfalar = nullptr;
    QStackedWidget *Gorunumler = nullptr;
    QTableWidget *grdListe = nullptr;
    QListWidget *lstKartlar = nullptr;
    QLineEdit *edSuzgec = nullptr;
    // the label settings
    QDoubleSpinBox *edEn = nullptr, *edBoy = nullptr, *edUst = nullptr, *edSol = nullptr, *edAlt = nullptr,
                   *edSag = nullptr, *edGenislik = nullptr, *edYukseklik = nullptr, *edYatayBosluk = nullptr,
                   *edDikeyBosluk = nullptr;
    QComboBox *cmbYon = nullptr;
    QFontComboBox *cmbYaziTipi = nullptr;
    QSpinBox *spnYaziBoyu = nullptr;
    QLineEdit *edOnEk = nullptr;

    const QList<TAdresKarti> &Kartlar() const { return fKartlar; }
    TEtiketAyarlari EtiketAyarlari() const;
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    void Yazdir();
    void KayitAktar();
    int SeciliSatir() const;

private:
    void doldur();
    Ui::TAnaSayfa_AdresDefteriFrm *ui;
    QList<TAdresKarti> fKartlar;
};

// The person dialog: one card's name, tax data, eight telephones and address.
class TKisiBilgisi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKisiBilgisi_Sanal(QWidget *parent = nullptr);
    ~TKisiBilgisi_Sanal() override;
    void Yukle(const TAdresKarti &k);
    TAdresKarti Al() const;
    QLineEdit *edAd = nullptr, *edVergiDairesi = nullptr, *edVergiNo = nullptr;
    QComboBox *cmbTur[8] = {};
    QLineEdit *edTelefon[8] = {};
    QLineEdit *edMahalle = nullptr, *edCadde = nullptr, *edKapi = nullptr, *edDaire = nullptr, *edIlce = nullptr,
              *edIl = nullptr, *edPosta = nullptr;

private:
    Ui::TKisiBilgisi_Sanal *ui;
    TAdresKarti fKart;
};

// The import of the office's client firms into the address book.
class TAdresDefteriKayitAktarimSihirbazi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TAdresDefteriKayitAktarimSihirbazi_Sanal(QWidget *parent = nullptr);
    ~TAdresDefteriKayitAktarimSihirbazi_Sanal() override;
    // Runs the import of the working year; the number of cards written, -1 after a failure (shown).
    int Baslat();

private:
    Ui::TAdresDefteriKayitAktarimSihirbazi_Sanal *ui;
};

void AdresDefteriEkranlariniKaydet();
