#pragma once

#include "firms/KayitEkrani.h"

#include <QList>
#include <QString>

#include <functional>

// The firm record screen "Firma Bilgileri": the current firm's row of PEL_FIRMA_BILGILERI for the working year.
// Its save adds the firm as a current account of the accountant's own firm through
// FirmaEkranlariServisleri().MuhasebeciCarisineEkleKancasi, which the program binds to its data migrations' writer.

// The caption table of the firm record, in screen order.
const QList<TKayitAlani> &FirmaBilgileriAlanlari();
// Whether the column holds a secret that the record seals at rest and masks on the screen.
bool FirmaBilgisiGizliAlan(const QString &Alan);

class TBuro_FirmaBilgileri : public TKayitEkrani
{
    Q_OBJECT
public:
    explicit TBuro_FirmaBilgileri(QWidget *sahip = nullptr);

    // "Kimlik No Sorgula": the tax number (else the identity number) asked of the taxpayer register; the answer's
    // names, tax office and business address fill their editors, an empty answer field leaves its editor as it is.
    // An empty number asks nothing.
    void KimlikNoSorgula();

protected:
    void KayitSonrasi(bool yeni) override;
};

// Registers the firm record, branch and partner screens by name with the navigator.
void FirmaKayitEkranlariniKaydet();
