#pragma once

#include "firms/KayitEkrani.h"

#include <QList>

// The branch screen "Şubeler": the current firm's branches of PEL_SUBELER for the working year, a list of them
// beside the record of the chosen one.

// The caption table of a branch record, in screen order.
const QList<TKayitAlani> &SubeAlanlari();

class TBuro_Subeler : public TKayitEkrani
{
    Q_OBJECT
public:
    explicit TBuro_Subeler(QWidget *sahip = nullptr);

protected:
    bool KayitOncesi(bool yeni) override;
};
