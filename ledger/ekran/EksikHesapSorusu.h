#pragma once

#include <QString>
#include <QStringList>

// Names at once every main account a year-end tool needs and the chart of the year lacks, and on the user's yes
// opens them with their uniform-chart names. True when none is missing any more (also when none was).
bool EksikHesaplariAc(const QString &firmaKodu, qint32 yil, const QStringList &eksikler);
