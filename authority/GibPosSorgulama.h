#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

class QTableView;
class TBellekTablosu;
namespace Rapor {
class TBellekVeriSeti;
}
class TVelnaForm;
class TvxTarihAraligi;
namespace Ui {
class TGib_Pos_Sorgulama;
}

// One bank's row of a month's card-terminal turnover, as stored in PEL_GIB_POS.
struct TGibPosSatiri
{
    QString BankaVergiNo;
    QString BankaAdi;
    QString UyeIsyeriNo;
    Currency Tutar;
};

// The rows of the answer's "posBilgileriTable", texts cut to their columns; every row is read before any is
// used, so an amount that is not one raises VariantDonusumHatasi naming its row and nothing is kept.
QList<TGibPosSatiri> GibPosSatirlariniOku(const nlohmann::ordered_json &Tablo);
// Replaces the firm's rows of the month and year by these, in one transaction: all of them or none.
void GibPosAyiniKaydet(const QString &FirmaKodu, int Yil, int Ay, const QDateTime &SorgulamaZamani,
                       const QList<TGibPosSatiri> &Satirlar);

// "POS Sorgulama": a month's card-terminal turnover of the current firm as the banks reported it to the tax
// administration, stored per bank and merchant number, and the stored rows of the chosen month.
class TGib_Pos_Sorgulama : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGib_Pos_Sorgulama(QWidget *parent = nullptr);
    ~TGib_Pos_Sorgulama() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TGib_Pos_Sorgulama> ui;
    TvxTarihAraligi *aDonem = nullptr;
    QTableView *cxGrid1 = nullptr;
    // The stored rows of the firm, working year and chosen month.
    TBellekTablosu *vbGibPos = nullptr;
    // The listed rows as the print's data set "Liste".
    Rapor::TBellekVeriSeti *frxListe = nullptr;

    // The month of the range's end.
    int SeciliAy() const;
    void Temizle();
    void HazirlaGerceklestir();
    void SorgulaGerceklestir();
    void YazdirGerceklestir();
};

void GibPosSorgulamaSinifiniKaydet();
