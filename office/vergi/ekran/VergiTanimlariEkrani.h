#pragma once

#include "framework/PelorinForm.h"
#include "office/vergi/VergiTanimlari.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TVelnaForm;

// The tax-code dialog: a new code, or the name of a given one.
class TVerYeniVergiKodu_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerYeniVergiKodu_Sanal(QWidget *parent = nullptr);
    ~TVerYeniVergiKodu_Sanal() override;

    // Empty for a new code.
    QString VergiKodu;
    // -1 after a save, 0 otherwise.
    int FTag = 0;
    QLineEdit *edVergiKodu = nullptr;
    QLineEdit *edVergiAdi = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

    // Prepares the fields from VergiKodu; showing calls it.
    void Hazirla();
    void Tamam();

protected:
    void showEvent(QShowEvent *e) override;

private:
    struct Ui;
    Ui *ui = nullptr;
};

// The pick list of the tax codes, shown over the work area.
class TVerVergiKodlariListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerVergiKodlariListesi_Sanal(QWidget *parent = nullptr);
    ~TVerVergiKodlariListesi_Sanal() override;

    // -1 when a code was chosen.
    int FTag = 0;
    vergitakip::TVergiKodu Secim;
    QTableView *grListe = nullptr;
    QLabel *lblAdet = nullptr;
    QPushButton *btnEkle = nullptr, *btnSil = nullptr, *btnIptal = nullptr, *btnTamam = nullptr;

    // The codes read afresh.
    void Liste();
    // The name of a code among the rows loaded, "Tanımsız Vergi" when none.
    QString VergiAdi(const QString &Kod) const;
    void Tamam();
    // Opens the code dialog for the code (empty: a new one) and lists again after a save.
    void KodDuzenle(const QString &Kod);
    void Sil();

protected:
    void showEvent(QShowEvent *e) override;

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fModel = nullptr;
    QList<vergitakip::TVergiKodu> fKodlar;
};

// The one pick list, made on first use over the main window.
TVerVergiKodlariListesi_Sanal *VerVergiKodlariListesiFormunuAl();
TVerYeniVergiKodu_Sanal *YeniVergiKoduFormunuAl();

// The tax definitions: a main tax and up to seven bound taxes each, shared by every firm.
class TVerVergiTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TVerVergiTanimlari(QWidget *parent = nullptr);
    ~TVerVergiTanimlari() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QLabel *lblAdet = nullptr;
    QLineEdit *edKod = nullptr, *edVergiAdi = nullptr, *edKisaVergiAdi = nullptr, *edSabitTutar = nullptr;
    QComboBox *cbOtomatikBaglanti = nullptr, *cbVade = nullptr, *cbListeDonemi = nullptr;
    QTableView *grBagli = nullptr;
    QLineEdit *edBagliKod = nullptr, *edBagliAd = nullptr, *edBagliSabitTutar = nullptr;
    QToolButton *btnBagliKodSec = nullptr;
    QComboBox *cbBagliBaglanti = nullptr;

    // The code being edited; empty while a new definition is entered.
    QString AktifKayit;
    // Slot n is bound tax n + 1; the eighth is never shown.
    std::array<vergitakip::TBagliVergi, vergitakip::kBagliVergiSayisi> Slotlar;

    void Yeni() override;
    void Kayit() override;
    void Sil() override;
    // Loads the definition of AktifKayit.
    void Yukle();
    void Listele();
    // The bound-tax row whose slot the editors show.
    int SeciliBagliSatir() const;
    void BagliSatirSec(int satir);
    // Leaving the bound code: the code looked up, its name taken, or the code refused.
    void BagliKodDogrula();

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fListe = nullptr;
    QStandardItemModel *fBagli = nullptr;
    bool fYukleniyor = false;
    void bagliListesiniKur();
    void bagliDuzenleyicileriniAc();
    void bagliSatiriniYaz(int satir);
};

void VergiTanimlariEkranlariniKaydet();
