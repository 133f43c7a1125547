#pragma once

// Lists shown in grids. A list whose control is a table view over the grid model keeps its items in the grid's
// records, one record an item; the cell in the column named the grid view's name followed by a member's name holds
// that member's value (names compared without regard to case, a member without such a column has no cell).
#include <QString>

class QAbstractItemView;
class TGridGorunumu;
class TXmlOge;
class TXmlOgeler;

// The grid of the list; none when its control is not a table view over the grid model.
QAbstractItemView *ListeIzgarasi(const TXmlOgeler *liste);

// The list emptied and filled again from the grid's records (the pending edit first goes into its cell).
void ListeyiIzgaradanDoldur(TXmlOgeler *liste, QAbstractItemView *izgara);

// The grid's records while a list is read from XML: update mode from the start to the end, no records at the start.
class TIzgaraOkuma
{
public:
    explicit TIzgaraOkuma(QAbstractItemView *izgara);
    ~TIzgaraOkuma();
    TIzgaraOkuma(const TIzgaraOkuma &) = delete;
    TIzgaraOkuma &operator=(const TIzgaraOkuma &) = delete;

    int KayitEkle();
    void HucreYaz(int kayit, const QString &uyeAdi, const TXmlOge &uye);

private:
    QAbstractItemView *fIzgara;
    TGridGorunumu *fModel;
};

void IzgarayiBosalt(QAbstractItemView *izgara);

// Each member's column shown when the member is in the version, hidden otherwise.
void IzgaraKolonlariniGoster(const TXmlOgeler *liste, QAbstractItemView *izgara, const QString &surum);

// Each member's column gets the editor kind of its element: amount for a number, check box for a boolean, text.
void IzgaraKolonlariniAyarla(const TXmlOgeler *liste, QAbstractItemView *izgara);

// The field rules over every record that is not wholly empty, member by member; at the first failure the cell is
// focused with its editor open, baslik and mesaj tell what failed and the answer is false.
bool IzgarayiKontrolEt(const TXmlOgeler *liste, QAbstractItemView *izgara, const QString &surum, QString &baslik,
                       QString &mesaj);
