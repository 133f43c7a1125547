#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

class QLabel;
class QStandardItemModel;
class QTreeView;
class TBellekTablosu;
class TGib;
class TVelnaForm;
namespace Rapor {
class TBellekVeriSeti;
}
namespace Ui {
class TGib_Borc_Sorgulama;
}

// A period text of the debt list, yyyymmyyyymm.
struct TVergiDonemi
{
    int BaslangicYili = 0;
    int BitisYil = 0;
    int BaslangicAyi = 0;
    int BitisAyi = 0;
    // yyyy/mm, or yyyy/mm-mm when the months differ.
    QString Donemi;
};

// Zeros and an empty text for an empty period; raises VariantDonusumHatasi for a text that is not twelve digits.
TVergiDonemi VergiDonemiOku(const QString &Donem);
// The deferral file number, " / " and the follow-up one; either alone when the other is empty.
QString TecilTakipDosyaNo(const QString &TecilDosyaNo, const QString &TakipDosyaNo);

// "VERGİ BORCU SORGULAMA": the current firm's outstanding tax debts as the internet tax office computes them in
// its queue, grouped by tax office and tax type with their sums. Nothing is stored.
class TGib_Borc_Sorgulama : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGib_Borc_Sorgulama(QWidget *parent = nullptr);
    ~TGib_Borc_Sorgulama() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TGib_Borc_Sorgulama> ui;
    std::unique_ptr<TGib> fGib;
    // One record per debt, sorted by tax office, tax type, end year and end month.
    TBellekTablosu *Borclar = nullptr;
    // The debts as the print's data set "Liste".
    Rapor::TBellekVeriSeti *frxListe = nullptr;
    QTreeView *cxGrid1 = nullptr;
    // The sums of the list (the footer).
    Currency ToplamVergiAsli, ToplamGecikmeZammi, GenelToplam;
    // Milliseconds between two polls of the queue.
    int BeklemeSuresi = 1000;

    enum TBorcSutunu {
        bVergiDairesi,
        bVergiTuru,
        bBaslangicAyi,
        bBitisYili,
        bBitisAyi,
        bNormalDonem,
        bVergiDonemi,
        bYil,
        bVade,
        bPlaka,
        bDosyaNo,
        bVergiAsli,
        bGecikmeZammi,
        bToplam,
        bDurum,
        bSutunSayisi
    };

    void Temizle();
    // The start step's checks and the login; false when the query must not run.
    bool SorgulaBasla();
    void SorgulaGerceklestir();
    void YazdirGerceklestir();
    // Adds the record of one debt of the answer.
    void BorcEkle(const nlohmann::ordered_json &Borc);
    // The grid's groups and sums from the records.
    void GridiDoldur();

private:
    QStandardItemModel *fModel = nullptr;
};

void GibBorcSorgulamaSinifiniKaydet();
