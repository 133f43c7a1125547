#pragma once

#include <QString>

// The statement the operating book's voucher list reads: one row per voucher of a firm's year between two dates
// (parameters YIL, FIRMA, D1, D2), in the columns ID, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, FIS_ACIKLAMASI, TUTAR,
// KDV, STOPAJ, by date, side and sequence number. No widgets.
QString IsletmeFisListesiSorgusu();
