#pragma once

#include "framework/PelorinForm.h"

#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;
struct TIndirilecekKDVSatiri;

// The deductible VAT list of the working firm over a range of the working year: "Hazırla" fills the grid, whose
// cells the user may correct, "Yazdır" prints it, "VD Formatında Gönder" writes it as a spreadsheet in the tax
// office's layout and opens it.
class TIndirilecekKDVListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIndirilecekKDVListesi(QWidget *parent = nullptr);
    ~TIndirilecekKDVListesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QComboBox *aListeTuru = nullptr;
    QPushButton *btnVDFormati = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblToplam = nullptr;
    // Opens the written spreadsheet; the desktop's handler of the file unless replaced.
    std::function<void(const QString &dosya)> DosyaAc;

    void Hazirla();
    void Yazdir();
    // Checks the seller numbers, writes the spreadsheet and opens it; false when nothing was written.
    bool VDFormatindaGonder();
    // The grid's rows as the user left them.
    QList<TIndirilecekKDVSatiri> Satirlar() const;

private:
    void bosalt();
    void kolonlariGoster();
    struct Ui;
    Ui *ui = nullptr;
};

void IndirilecekKdvListesiEkraniniKaydet();
