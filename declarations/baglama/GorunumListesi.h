#pragma once

#include "declarations/baglama/ListeBaglantisi.h"

#include <QPointer>

class QTableView;
class TGridGorunumu;

// A list in a table view over the grid model (framework/GridBaglantisi.h): the cell in the column named the view's
// name followed by a member's name (compared without regard to case) holds that member's value. Each member's
// column edits its cells within the element's facets, as a bound editor does.
class TGorunumListesi : public TListeBaglantisi
{
public:
    TGorunumListesi(TXmlOgeler *liste, QTableView *gorunum);
    ~TGorunumListesi() override;

    QWidget *Izgara() const override;
    // The grid model under the view; null when the view shows none.
    TGridGorunumu *Model() const;

protected:
    int Kolon(const QString &uyeAdi) const override;
    int KayitSayisi() const override;
    int KayitEkle() override;
    void Bosalt() override;
    bool KayitBos(int kayit) const override;
    void DuzenlemeyiKaydet() override;
    QVariant HucreDegeri(int kayit, int kolon, const TXmlOge &uye) const override;
    void HucreYaz(int kayit, int kolon, const TXmlOge &uye) override;
    QString KolonBasligi(int kolon) const override;
    void KolonGorunur(int kolon, bool gorunur) override;
    void KolonAyarla(int kolon, const QString &uyeAdi, const TXmlOge &uye) override;
    void HucreyeOdaklan(int kayit, int kolon) override;
    void GuncellemeBasla() override;
    void GuncellemeBitir() override;

private:
    QPointer<QTableView> fGorunum;
};
