#pragma once

#include "framework/UsteAcilanForm.h"

// The month picker "DÖNEM": the twelve months of the year to choose the working month from. The chosen month's
// number is the result field "Ay".
class TDonem_Secimi_Sanal : public TUsteAcilanSecimFormu
{
    Q_OBJECT
public:
    explicit TDonem_Secimi_Sanal(QWidget *ebeveyn = nullptr);

    // Shows the list with the month Ay focused; true and the chosen month in Ay when one was chosen.
    bool AySec(int &Ay);
};

// The one instance, made on first use.
TDonem_Secimi_Sanal *DonemSecimiFormu();
