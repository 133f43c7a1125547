#pragma once

#include "tests/firms/firma/FirmaTesti.h"

#include <QString>
#include <QStringList>

// A fresh database with the record-file resolvers over this test's folder, and firm F1 of 2024 chosen.
class VergiTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        FirmaSec("F1", 2024);
    }
    void Calistirlar(const QStringList &satirlar)
    {
        for (const QString &s : satirlar)
            Calistir(s);
    }
};
