#pragma once

// The report component every screen prints through: a design (loaded from a file, a blob or given in memory),
// the report variables, the bound data sets, the prepared pages and, without a design of its own, the printout
// of a grid or tree list by the table printer.

#include "components/rapor/RaporIfadesi.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/TabloYazici.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemModel;

namespace Rapor {

struct THazirlikGirdisi;

// The printer of a control: the model of a grid or tree list and how its pages look. Owned by the preview; the
// report only refers to it (and forgets it when it is destroyed).
class TBilesenYazicisi : public QObject
{
    Q_OBJECT
public:
    explicit TBilesenYazicisi(QObject *parent = nullptr) : QObject(parent) {}
    QPointer<QAbstractItemModel> Model;
    TTabloSecenekleri Secenekler;
};

enum class TSayfaTipi { Tumu, Tekler, Ciftler };
enum class TDuplex { Tek, UzunKenar, KisaKenar };

// How the prepared pages go to paper; the printing itself is done by whoever set YazdirmaIslemi.
struct TYazdirmaSecenekleri
{
    bool DiyalogGoster = false;
    QString Yazici;
    int Kopya = 1;
    bool Harmanla = true;
    TSayfaTipi SayfaTipi = TSayfaTipi::Tumu;
    // "1,3,5-12"; empty: every page.
    QString Sayfalar;
    TDuplex Duplex = TDuplex::Tek;
};

class TfrxcxReport : public QObject
{
    Q_OBJECT
public:
    explicit TfrxcxReport(QObject *parent = nullptr);
    ~TfrxcxReport() override;

    // ---- The design ----
    // A file that does not exist gives false and changes nothing. A damaged or invalid file raises
    // TRaporTasarimHatasi and leaves the design as it was. On success the variables are removed.
    bool LoadFromFile(const QString &DosyaAdi);
    // A design kept as one blob (RAPOR_TASARIMLARI.RAPOR); raises like LoadFromFile.
    void LoadFromBlob(const QByteArray &Veri, const QString &DosyaAdi = {});
    // A design built in memory; the variables are removed as for a loaded one.
    void TasarimAta(TRaporTasarimi Tasarim, const QString &DosyaAdi = {});
    void SaveToFile(const QString &DosyaAdi) const;
    QByteArray SaveToBlob() const;
    // The file the design came from (as given); empty for none.
    const QString &FileName() const { return fDosyaAdi; }
    void SetFileName(const QString &ad) { fDosyaAdi = ad; }
    TRaporTasarimi &Tasarim() { return fTasarim; }
    const TRaporTasarimi &Tasarim() const { return fTasarim; }

    // The design becomes empty (no pages), the file name, the variables, the bound data sets, the control printer
    // (and the grid's rows offered to designs) and the prepared pages are cleared: nothing of an earlier request
    // is printed into the next one.
    void Clear();

    // The first object or band of the name on any page; nullptr when none. Valid until the design changes.
    TTasarimNesnesi *NesneBul(const QString &Ad);
    TBant *BantBul(const QString &Ad);
    // The named pictures Logo, Logo2..Logo7 take the logo, FirmaImza, FirmaImza2..FirmaImza4 the signature:
    // shown with a picture that holds an image, hidden without one. Missing objects are skipped.
    void FirmaResimleriniAta(QSharedPointer<const QImage> Logo, QSharedPointer<const QImage> Imza);

    // ---- Variables ----
    // Text (any string, null as empty text): apostrophes become blanks and the whole is quoted; floats as
    // floats; integers and Booleans as 32-bit integers (true is -1); anything else as it is. Names are
    // compared without case; an existing variable is overwritten.
    void Degisken(const QString &DegiskenAdi, const QVariant &Deger);
    // A text as a ready literal with each apostrophe doubled, so it prints as typed ("O'Neil").
    void DegiskenSabiti(const QString &DegiskenAdi, const QString &Metin);
    // The stored value (the expression); null when there is none.
    QVariant DegiskenDegeri(const QString &DegiskenAdi) const;
    bool DegiskenVar(const QString &DegiskenAdi) const;
    void DegiskenleriSil();
    const std::vector<std::pair<QString, QVariant>> &Degiskenler() const { return fDegiskenler; }

    // ---- The printing screen's report functions (cleared with the design) ----
    TKullaniciIslevleri &KullaniciIslevleri() { return fKullaniciIslevleri; }

    // ---- Data sets (not owned; a destroyed one drops out of the list) ----
    // Added once per user name; bound to the band MasterDataAdi when that band has no data set yet.
    void DataSetBagla(TRaporVeriSeti *DataSet, const QString &MasterDataAdi = {});
    // Every known enabled data set is disabled first; the first is bound to "MasterData1".
    void DataSetBagla(const QList<TRaporVeriSeti *> &DataSetler, bool OncedenBaglananDatasetleriSil);
    void BagliDataSetleriKaldir();
    QList<TRaporVeriSeti *> BagliDataSetler() const;
    TRaporVeriSeti *DataSetBul(const QString &KullaniciAdi) const;
    // The data set over a grid's rows offered to user designs.
    TModelVeriSeti &GridDataSet() { return *fGridDataSet; }

    // ---- The control printout ----
    TBilesenYazicisi *ComponentPrinter() const { return fBilesenYazicisi; }
    void SetComponentPrinter(TBilesenYazicisi *Yazici) { fBilesenYazicisi = Yazici; }

    // ---- Preparation ----
    // With a component printer and no user design (no design, the standard one or a "-Yatay" variant) the
    // control's pages are drawn into "MasterData1" of the design, one page of the data set
    // "frxCxSayfaDataSet" each (numbered by the control itself when the design has no page footer); with a
    // user design the grid's rows are offered through GridDataSet; otherwise the design is laid out.
    // ClearLastReport false appends the pages to the prepared ones; [Page] and [TotalPages] count the pages of
    // each run. True when the run produced pages.
    bool PrepareReport(bool ClearLastReport = true);
    THazirRapor &Hazir() { return fHazir; }
    const THazirRapor &Hazir() const { return fHazir; }

    // Prepares when a component printer is set, then hands the pages to YazdirmaIslemi; false when there is
    // none or it fails.
    bool Print();
    TYazdirmaSecenekleri PrintOptions;
    std::function<bool(const THazirRapor &, const TYazdirmaSecenekleri &)> YazdirmaIslemi;

    // A user design: the file name's part after "-" exists and is not "yatay" (any case).
    static bool KullaniciTasarimiMi(const QString &DosyaAdi);

private:
    bool bilesenYazicisiIleHazirla(bool ClearLastReport);
    bool motorlaHazirla(bool ClearLastReport);
    // The variables and data sets of this report, for the preparation.
    THazirlikGirdisi hazirlikGirdisi() const;
    const QVariant *degiskenBul(const QString &DegiskenAdi) const;
    void degiskenSakla(const QString &DegiskenAdi, const QVariant &saklanan);

    TRaporTasarimi fTasarim;
    QString fDosyaAdi;
    std::vector<std::pair<QString, QVariant>> fDegiskenler;
    TKullaniciIslevleri fKullaniciIslevleri;
    QHash<QString, int> fDegiskenIndeksi;
    std::vector<QPointer<TRaporVeriSeti>> fVeriSetleri;
    std::unique_ptr<TModelVeriSeti> fGridDataSet;
    QPointer<TBilesenYazicisi> fBilesenYazicisi;
    THazirRapor fHazir;
};

} // namespace Rapor
