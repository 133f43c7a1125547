#pragma once

// The operating book's print: the expense and the income lines of a date range on pages whose totals carry from
// page to page, and the summary page of the book.

#include "components/rapor/RaporModeli.h"
#include "ledger/YevmiyeDefteri.h"
#include "opbook/IsletmeHesapOzeti.h"

struct TIsletmeDefteriSecenekleri : TDefterSecenekleri
{
    THesapOzetiTipi OzetTipi = hotMali;
};

// False with a Turkish message for no firm, a reversed range or a database fault.
bool IsletmeDefteriHazirla(const TIsletmeDefteriSecenekleri &Secenekler, Rapor::THazirRapor &Hedef,
                           QString *Hata = nullptr);
