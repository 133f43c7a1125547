#pragma once

#include <QString>

// The ledger's document kinds of the current firm and year (PEL_MUH_BELGE_TURLERI) that voucher lines name by
// their code.

// The standard kinds a row stands for are numbered from 1.
constexpr int kStandartBelgeTuruSayisi = 34;

// The name of a standard kind (1 to 34) that a row stands for; empty for any other number.
QString StandartBelgeTuruAdi(int Kod);
