#pragma once

#include "database/Firma.h"            // TAdres, TSirketTuru, TFaalKodTuru, TKimlikNOTipi
#include "records/kodlar/SgkKodlari.h" // TMeslek

#include <QList>
#include <QString>

// What the identity or tax-number query of the notaries' union gives a form: the taxpayer register's names, title,
// tax office, addresses and professions.
// The ordinals of the kinds are those of the service's enumerations.

struct TTCKimlikBilgisi
{
    bool Basarili = false;
    QString TCVergiNo, Adi, Soyadi, Unvani, BabaAdi, VergiDairesiKodu, VergiDairesiAdi;
    TAdres IsAdresi, IkametgahAdresi;
    TSirketTuru SirketTuru = stBelirtilmemis2;
    TFaalKodTuru TerkBilgisi = fkBelirtilmemis;
    TKimlikNOTipi KimlikNoTipi = kntBelirtilmemis3;
    QString SonucAciklama;
    QList<TMeslek> MeslekListesi;
    QString AdiSoyadiUnvani;
};
