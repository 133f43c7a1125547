#pragma once

#include "framework/PelorinForm.h"
#include "office/vergi/VergiTakibiListesi.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The options of the all-firms list.
class TVerYeniVergiTakibiListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerYeniVergiTakibiListesi_Sanal(QWidget *parent = nullptr);
    ~TVerYeniVergiTakibiListesi_Sanal() override;

    QComboBox *siralama = nullptr;
    QCheckBox *MuhasebeUcreti = nullptr, *GenelToplam = nullptr, *BineYuvarla = nullptr, *BeyanHesapla = nullptr,
              *CepTelefonu = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;
    int FTag = 0;
    bool Execute();

private:
    struct Ui;
    Ui *ui = nullptr;
};

// The tax-tracking list of every client firm for the working month.
class TVerVergiTakibiListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TVerVergiTakibiListesi(QWidget *parent = nullptr);
    ~TVerVergiTakibiListesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QLineEdit *edBul = nullptr;
    QLabel *lblDurum = nullptr;
    TVerYeniVergiTakibiListesi_Sanal *Secenekler = nullptr;
    QStandardItemModel *Model() const { return fModel; }

    // Asks the options, then prepares; nothing when they are cancelled.
    void Hazirla() override;
    // The preparation with the options as they stand.
    void Doldur();
    // The column of a definition's code, -1 when none.
    int VergiTakibiSutunu(const QString &Kod) const;
    void Yazdir() override;

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fModel = nullptr;
    QSortFilterProxyModel *fSuzgec = nullptr;
    QStringList fSutunAdlari;
};

void VergiTakibiListesiEkraniniKaydet();
