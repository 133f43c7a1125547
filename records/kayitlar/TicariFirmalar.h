#pragma once

#include "records/kayitlar/YevmiyeKoleksiyon.h"

#include <QString>

// A trading partner of a firm: name, tax office and main goods by identity or tax number.
class TTicaretYapilanFirmaBilgisi
{
public:
    void Assign(const TTicaretYapilanFirmaBilgisi &kaynak) { *this = kaynak; }

    QString TCKimlikNo, FirmaAdi, VergiDairesi;
    qint32 UlkeKodu = 0; // a code of the country list
    QString MalHizmet, MalBrimi;
};

class TTicaretYapilanFirmalar : public TSahipliKoleksiyon<TTicaretYapilanFirmaBilgisi>
{
public:
    // The partners of the firm folder, read from the sellers' and then the buyers' file (both are the one
    // current-account list, so every partner comes twice). A partner without a country is listed with the home
    // country (52); the stored record is left as it is.
    void Hazirla(const QString &FirmaKlasoru);
    // The first partner with exactly that number; nullptr when none.
    TTicaretYapilanFirmaBilgisi *Bul(const QString &TCKimlikNo) const;
};
