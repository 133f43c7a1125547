#pragma once

#include "firms/KayitEkrani.h"

#include <QList>

// The partner screen "Ortaklar": the current firm's partners and managers of PEL_ORTAKLAR for the working year,
// a list of them beside the record of the chosen one.

// The caption table of a partner record, in screen order.
const QList<TKayitAlani> &OrtakAlanlari();

class TBuro_Ortaklar : public TKayitEkrani
{
    Q_OBJECT
public:
    explicit TBuro_Ortaklar(QWidget *sahip = nullptr);
};
