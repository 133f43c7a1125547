#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

// A database error: the server's SQLCODE, the GDS codes of the status vector and the text.
class TVeritabaniHatasi : public std::runtime_error
{
public:
    explicit TVeritabaniHatasi(const QString &mesaj, int sqlCode = 0, QList<qint64> gdsKodlari = {});

    const QString &Mesaj() const { return fMesaj; }
    int SQLCode() const { return fSqlCode; }
    const QList<qint64> &GDSKodlari() const { return fGdsKodlari; }
    // The first GDS code: what FIBPlus called the IB error code.
    qint64 IBErrorCode() const { return fGdsKodlari.isEmpty() ? 0 : fGdsKodlari.first(); }
    bool GdsIcerir(qint64 kod) const { return fGdsKodlari.contains(kod); }
    // Lock conflicts and update conflicts between transactions.
    bool KilitCakismasi() const;

private:
    QString fMesaj;
    int fSqlCode;
    QList<qint64> fGdsKodlari;
};
