#pragma once

// The service contract document of a client firm: its own data, its accountant's and the contract of its firm
// record of the year, with the few texts typed on the screen, as the variables of the design "Bur_SM_Sozlesmesi".

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

struct TSozlesmeBelgesiBilgileri
{
    bool Bulundu = false; // the firm has a firm record in the year
    QString FirmaKodu, ListeAdi, Adres, Telefon, VergiDairesi, TCVergiNo, Il;
    // The accountant as the current firm's record holds him: his own firm's row, its name and numbers replaced by
    // the declarations' preparer.
    int MuhasebeciTuru = -1;
    QString MuhasebeciAdi, MuhasebeciAdres1, MuhasebeciAdres2, MuhasebeciTelefon, MuhasebeciVergiDairesi,
        MuhasebeciTCVergiNo, OdaAdi, OdaNo, BuroSicilNo;
    QString SozlesmeNo;
    QDate Baslangic, Bitis;
    Currency YillikUcret;
};
// The firm's record of the context's year (the first one).
TSozlesmeBelgesiBilgileri SozlesmeBelgesiBilgileri(const TCalismaBaglami &baglam, const QString &firmaKodu);

// "dahildir", "dahil değildir": the choices of "Ücrete K.D.V.".
const QStringList &UcreteKDVSecenekleri();

// What the screen asks: the six work items, the VAT choice, the competent court and the special terms.
struct TSozlesmeMetinleri
{
    std::array<QString, 6> IsKonulari;
    QString UcreteKDV, YetkiliMahkeme, OzelHukumler;
};
// The texts of a new document: three work items, VAT "dahildir", the court of the firm's business city.
TSozlesmeMetinleri SozlesmeMetinleriVarsayilan(const TSozlesmeBelgesiBilgileri &bilgi);

// The design's variables; the monthly fee is the annual one over the contract months (0 taken as 1).
QList<QPair<QString, QVariant>> SozlesmeBelgesiDegiskenleri(const TSozlesmeBelgesiBilgileri &bilgi,
                                                            const TSozlesmeMetinleri &metinler, int yil);
