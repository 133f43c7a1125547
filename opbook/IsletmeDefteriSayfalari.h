#pragma once

// The operating book's print: the expense and the income lines of a date range on pages whose totals carry from
// page to page, and the summary page of the book.

#include "components/rapor/RaporModeli.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDate>
#include <QString>

struct TIsletmeDefteriSecenekleri
{
    QString FirmaKodu;
    qint32 Yil = 0;
    QDate BaslangicTarihi, BitisTarihi; // invalid: the year's first or last day
    QString FirmaUnvani;
    THesapOzetiTipi OzetTipi = hotMali;
    // Lines of the body per page; 0: as many as the paper takes.
    int SayfaSatirSayisi = 0;
};

// False with a Turkish message for no firm, a reversed range or a database fault.
bool IsletmeDefteriHazirla(const TIsletmeDefteriSecenekleri &Secenekler, Rapor::THazirRapor &Hedef,
                           QString *Hata = nullptr);
