#pragma once

#include <QString>
#include <QVariant>

class QWidget;
class TXmlOge;
class TXmlOgeler;

// A list of a declaration shown in a grid: one grid record an item, and for each member of the item the column
// the grid gives it (a member without a column has no cell). The two grids of the program implement the cells;
// what the records mean for the list is the same for both.
class TListeBaglantisi
{
public:
    explicit TListeBaglantisi(TXmlOgeler *liste) : fListe(liste) {}
    virtual ~TListeBaglantisi() = default;
    TListeBaglantisi(const TListeBaglantisi &) = delete;
    TListeBaglantisi &operator=(const TListeBaglantisi &) = delete;

    TXmlOgeler *Liste() const { return fListe; }
    // The grid; null once it was destroyed.
    virtual QWidget *Izgara() const = 0;

    // The list emptied and filled again from the grid's records (the pending edit first goes into its cell).
    void ListeyeAktar();
    // The grid's records made anew from the list's items.
    void IzgarayaAktar();
    // Each member's column shown when the member is in the version, hidden otherwise.
    void KolonlariGoster(const QString &surum);
    // Each member's column edited within its element's facets.
    void KolonlariAyarla();
    // The field rules over every record that is not wholly empty, member by member, for the members of the
    // version; at the first failure the cell is focused with its editor open, baslik and mesaj tell what failed.
    bool Denetle(const QString &surum, QString &baslik, QString &mesaj);

protected:
    // The column of a member, -1 when it has none.
    virtual int Kolon(const QString &uyeAdi) const = 0;
    virtual int KayitSayisi() const = 0;
    virtual int KayitEkle() = 0;
    virtual void Bosalt() = 0;
    virtual bool KayitBos(int kayit) const = 0;
    virtual void DuzenlemeyiKaydet() = 0;
    // A cell as the member's value: what SetDeger of the member takes.
    virtual QVariant HucreDegeri(int kayit, int kolon, const TXmlOge &uye) const = 0;
    virtual void HucreYaz(int kayit, int kolon, const TXmlOge &uye) = 0;
    virtual QString KolonBasligi(int kolon) const = 0;
    virtual void KolonGorunur(int kolon, bool gorunur) = 0;
    virtual void KolonAyarla(int kolon, const QString &uyeAdi, const TXmlOge &uye) = 0;
    virtual void HucreyeOdaklan(int kayit, int kolon) = 0;
    // Grid updates bracketed while the records are made anew.
    virtual void GuncellemeBasla() {}
    virtual void GuncellemeBitir() {}

private:
    TXmlOgeler *fListe;
};
