#pragma once

// The structured design editor ("Tasarımı Düzenle"): a tree of the design's pages, bands and objects and a
// property grid of the selected one. Saving writes the design file of the report (its FileName) through the
// design writer; the report in memory takes the edited design.

#include "components/rapor/RaporModeli.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class QTableWidget;

namespace Rapor {

class TfrxcxReport;

class TTasarimDuzenleyici : public QDialog
{
    Q_OBJECT
public:
    explicit TTasarimDuzenleyici(TfrxcxReport &Rapor, QWidget *parent = nullptr);
    ~TTasarimDuzenleyici() override;

    // The design being edited (a copy until it is saved).
    TRaporTasarimi &Tasarim() { return fTasarim; }
    // Rebuilds the tree from Tasarim().
    void AgaciDoldur();
    // Selects the tree item of a page (band -1, object -1), a band (object -1) or an object.
    bool Sec(int Sayfa, int Bant = -1, int Nesne = -1);
    // Sets one property of the selected item by its name as the grid shows it ("Ad", "Sol", "Metin" ...).
    bool OzellikAta(const QString &Ozellik, const QString &Deger, QString *Hata = nullptr);
    QString Ozellik(const QString &Ozellik) const;
    // Adds a band to the selected page, an object to the selected band; deletes the selected item.
    bool BantEkle(TBantTuru Tur);
    bool NesneEkle(TNesneTuru Tur);
    bool SeciliyiSil();
    // Writes the design into the report's file and hands it to the report; false with a message when the file
    // cannot be written.
    bool Kaydet(QString *Hata = nullptr);

    QTreeWidget *Agac = nullptr;
    QTableWidget *Ozellikler = nullptr;

private:
    void ozellikleriGoster();
    void ozellikDegisti(int satir, int sutun);

    TfrxcxReport &fRapor;
    TRaporTasarimi fTasarim;
    int fSayfa = -1, fBant = -1, fNesne = -1;
    bool fDolduruluyor = false;
};

// Opens the editor modally on the report; true when the design was saved.
bool TasarimDuzenle(TfrxcxReport &Rapor, QWidget *parent = nullptr);

} // namespace Rapor
