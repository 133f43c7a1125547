#pragma once

#include "framework/PelorinForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSortFilterProxyModel;
class QStandardItemModel;
class TVelnaForm;
namespace Ui {
class TFirma_BilgileriListesi;
}

// The firm records of a year as a table: the firms the user may see in the firm list (hidden and closed ones for
// the administrator only), each with the code and list name first and then the columns of its record in the
// record screen's order, every column as text. The record's secrets and pictures are left out.
struct TFirmaBilgileriTablosu
{
    QStringList Alanlar;   // column names: FIRMA_KODU, LISTE_ADI, then the record's
    QStringList Basliklar; // their captions
    QList<QStringList> Satirlar;
};
TFirmaBilgileriTablosu FirmaBilgileriTablosu(int Yil);

// Whether a row has the text (Turkish case folded) in any of its cells; an empty text takes every row.
bool FirmaBilgisiSatiriUyar(const QStringList &Satir, const QString &Aranan);

// "Firma Bilgileri Listesi": the year's firm records in a grid, filtered by a text, printed through the print
// preview and written to a file (.xlsx) by "Gönder".
class TFirma_BilgileriListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TFirma_BilgileriListesi(QWidget *parent = nullptr);
    ~TFirma_BilgileriListesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TFirma_BilgileriListesi> ui;
    QStandardItemModel *mdFirmalar = nullptr;
    QSortFilterProxyModel *mdSuzgec = nullptr;

    // Fills the year choice (the working year selected) and lists it.
    void YillariDoldur();
    void Listele();
    void Yazdir();
};

void FirmaBilgileriListesiSinifiniKaydet();
