/*
 * Builds the worksheets' input boxes and moves Currency amounts in and out of them through one
 * dynamic property.
 */
#include "beyanlar/kurumlar/KazancKutusu.h"

#include "components/kontroller/AkilliAlan.h"

QLineEdit *KazancKutusuOlustur(bool metin)
{
    auto *e = new TAkilliAlan;
    if (!metin) {
        e->setAlanTipi(atPara);
        e->setOndalik(2);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return e;
}

Currency KutuTutari(const QLineEdit *kutu)
{
    if (!kutu)
        return {};
    const QVariant v = kutu->property("deger");
    // A value of another type reads as 0 instead of being converted.
    return v.typeId() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency();
}

void KutuyaYaz(QLineEdit *kutu, Currency tutar)
{
    if (kutu)
        kutu->setProperty("deger", tutar == Currency() ? QVariant() : QVariant::fromValue(tutar));
}
