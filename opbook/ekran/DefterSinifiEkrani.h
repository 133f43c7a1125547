#pragma once

#include "framework/PelorinForm.h"
#include "opbook/DefterSinifi.h"

#include <QList>

#include <memory>

class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class TVelnaForm;

namespace Ui {
class TBuro_DefterTasdik_GecisHadleri;
} // namespace Ui

// The check of the book class to be certified, over every firm of a year that keeps the operating book: the
// thresholds table is edited on top (Yeni adds a year, Sil removes the focused one, Kaydet stores the table),
// Hazırla lists the firms with their figures and the class, Yazdır prints the list.
class TBuro_DefterTasdik_GecisHadleri : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sFirmaKodu, sUnvan, sAlis, sSatis, sHasilat, sSinif, sSutunSayisi };
    enum THaddiSutunu { hYil, hAlis, hSatis, hHasilat, hKarma, hSutunSayisi };

    explicit TBuro_DefterTasdik_GecisHadleri(QWidget *parent = nullptr);
    ~TBuro_DefterTasdik_GecisHadleri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QSpinBox *spYil = nullptr;
    QTableWidget *grHadler = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QList<TDefterSinifiSatiri> Satirlar;

    // The thresholds as the grid holds them; false with the message shown for a cell that is not a year or an
    // amount.
    bool HadleriOku(QList<TGecisHaddi> &hadler);
    bool HadleriKaydet();
    bool KontrolEt();
    void YilEkle();
    void YilSil();

private:
    void hadleriGoster(const QList<TGecisHaddi> &hadler);
    void yazdir();

    std::unique_ptr<Ui::TBuro_DefterTasdik_GecisHadleri> ui;
};

void DefterSinifiEkraniniKaydet();
