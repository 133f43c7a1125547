#pragma once

// The bases of the books' list screens, shared by the ledger's and the operating book's twins: each screen keeps
// its columns in its model, its query in its engine and its extra criteria; the criteria row with the period, the
// grid, Hazırla and Yazdır, the context changes, the focus on a code, the double click and the print are written
// here once. A layout lives in a .ui file: the trial balances' beside each screen (their criteria differ), the
// subsidiary ledgers' and the charts' beside their base (MuavinEkrani.ui, HesapPlaniListesi.ui).

#include "database/Firma.h"
#include "framework/PelorinForm.h"
#include "framework/Velna.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QTableView;
class TListeModeli;
class TVelnaForm;
class TvxTarihAraligi;

// Opens the screen of the name through the navigator, as a command does (brought to front when open).
void ProjeFormuAc(const QString &Ad, const QMetaObject &Sinif);

// The open screen of the class TEkran, else the one the navigator opens under the name (of the class Sinif).
template <class TEkran> TEkran *AcikEkran(const QString &Ad, const QMetaObject &Sinif)
{
    for (int deneme = 0; deneme < 2; ++deneme) {
        for (QWidget *form : UygulamaFormlari())
            if (auto *e = qobject_cast<TEkran *>(form))
                return e;
        if (deneme == 0)
            ProjeFormuAc(Ad, Sinif);
    }
    return nullptr;
}

// A work screen over one read-only list of a value model.
class TListeEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    TVelnaForm *VelnaForm1 = nullptr;

    // The code of the focused row; empty without one, or on a row without a code (a total).
    QString OdaktakiHesapKodu() const;

protected:
    // The controller under the screen's registered name, its caption and the activity log's kind (the caption
    // when empty).
    TListeEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi, QWidget *parent);

    // The grid of the layout over the model: whole rows, one at a time, the column Uzayan taking the spare width,
    // the rows' codes in KodSutunu. Hazırla runs hazirla(), a double click ciftTiklandi().
    void listeyiBagla(QTableView *Grid, TListeModeli *Model, int Uzayan, int KodSutunu);
    // Focuses the code's row, else the first one after it, else the last; the first row without a code.
    void koduOdakla(const QString &Kod);
    // A refused preparation's message, under "DİKKAT !".
    static void uyar(const QString &Metin);

    virtual void hazirla() = 0;
    virtual void ciftTiklandi() {}

    QTableView *fGrid = nullptr;
    TListeModeli *fModel = nullptr;

private:
    int fKodSutunu = 0;
};

// A list of a period (the trial balances and the subsidiary ledgers): the layout's period editor starts on the
// working year and follows the working period, a firm or year change empties the list, and a screen that names
// its report prints the list through the print preview with the period as the report's date.
class TDonemliListeEkrani : public TListeEkrani
{
    Q_OBJECT
public:
    // The posting service wrote vouchers of the book, firm and year the list was built from: the list keeps its
    // rows (a year's trial balance or ledger is costly to build again, and one being read or printed keeps its
    // figures) and says above the grid that they are out of date, until it is built again.
    bool Eskimis() const { return fEskimis; }
    QLabel *lblEskimis = nullptr;

protected:
    TDonemliListeEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi,
                        const QString &RaporDosyasi, QWidget *parent);

    void donemiBagla(TvxTarihAraligi *Donem);
    // The book the list is built from, once the grid is bound (listeyiBagla).
    void fisleriIzle(TEntegrasyonDefterTipi Defter);
    QDate baslangic() const;
    QDate bitis() const;
    void yazdir();

    TvxTarihAraligi *fDonem = nullptr;

private:
    void eskimisGoster(bool Eskimis);

    QString fRaporDosyasi;
    TEntegrasyonDefterTipi fDefter = edtOtomatik;
    // the firm and year of the rows shown; 0: none built
    QString fFirma;
    qint32 fYil = 0;
    bool fEskimis = false;
};
