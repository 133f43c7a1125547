#pragma once

#include "records/kayitlar/YevmiyeKoleksiyon.h"

#include <QString>

// A product of a firm: its name and the name of its unit.
class TUrunBilgisi
{
public:
    void Assign(const TUrunBilgisi &kaynak) { *this = kaynak; }

    QString UrunKodu, UrunAdi, MalBrimi;
};

class TUrunListesi : public TSahipliKoleksiyon<TUrunBilgisi>
{
public:
    // The products of the firm folder; a unit code outside the unit list gives an empty unit.
    void Hazirla(const QString &FirmaKlasoru);
    // The first product with exactly that code; nullptr when none.
    TUrunBilgisi *Bul(const QString &UrunKodu) const;
};
