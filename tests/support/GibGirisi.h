#pragma once

// The tax office's login dialog answered as a user answers it: the stand-in's captcha code typed, and the dialog,
// still open after a refused code, closed. Any other dialog is refused.

#include "authority/ekran/GibBaglan.h"

#include <QLineEdit>
#include <QPushButton>

inline int GibGirisiniYanitla(QDialog &d, const QString &kod)
{
    auto *p = qobject_cast<TGib_Baglan *>(&d);
    if (!p)
        return int(QDialog::Rejected);
    p->aKepceKodu->setText(kod);
    if (p->isVisible())
        p->btnIptal->click();
    return p->result();
}
