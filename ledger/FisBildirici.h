#pragma once

#include "database/Firma.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

// Tells the open screens that a book's vouchers changed: the posting service calls Bildir once per committed
// write, for every book, firm and year the write touched, and never for one that rolled back. No widgets, so the
// engine stays free of them; a screen connects to FisDegisti with itself as context and filters on what it shows.
class TFisBildirici : public QObject
{
    Q_OBJECT
public:
    static TFisBildirici &Nesne();

    void Bildir(TEntegrasyonDefterTipi defter, const QString &firmaKodu, qint32 yil);

Q_SIGNALS:
    // defter is edtMuhasebe or edtIsletme; firmaKodu the firm's real code, trimmed.
    void FisDegisti(TEntegrasyonDefterTipi defter, QString firmaKodu, qint32 yil);

private:
    TFisBildirici() = default;
};
