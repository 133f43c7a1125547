#pragma once

#include "payroll/BordroModeli.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Bordro {

// The employer's block of a wage statement.
struct THesapPusulasiIsvereni
{
    QString AdiSoyadi, Adres, IsyeriSicilNo, TicSicilNo, Imzalayan;
};

// The wage statement of one person's payslip: one record of the data set "HesapPusulasi" by its dotted field
// names. Slots beyond the last of the other payments (10) or other deductions (6) are summed into the last one,
// named "Diğer", so nothing of the payslip is dropped.
class THesapPusulasi
{
public:
    static constexpr int DigerOdemeSayisi = 10;
    static constexpr int DigerKesintiSayisi = 6;
    static constexpr int FazlaCalismaSayisi = 3;

    // Every field of the record with its kind: texts, floating-point numbers, integers, currency amounts.
    static QStringList MetinAlanlari();
    static QStringList ReelAlanlar();
    static QStringList TamsayiAlanlar();
    static QStringList TutarAlanlari();

    // The record for p in the working month ay/yil; money is rounded by the working year's rule.
    static QVariantMap Kayit(const TPersonelBilgisi &p, const THesapPusulasiIsvereni &isveren, int ay, int yil,
                             int calismaYili);
};

// "Ocak" .. "Aralık"; empty outside 1..12.
QString AyAdiTurkce(int ay);

} // namespace Bordro
