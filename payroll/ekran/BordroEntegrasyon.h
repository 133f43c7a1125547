#pragma once

#include "framework/PelorinForm.h"

class QCheckBox;
class TOzelIslem;
class TVelnaForm;

// "BORDRO ENTEGRASYONU": the working month's payroll of the working firm, or of every firm the user may see,
// posted into the withholding records and the books; and the posting accounts of four wage kinds.
class TSgkEntegrasyon : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkEntegrasyon(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QCheckBox *aCalisilanFirma = nullptr, *aTumFirmalar = nullptr;
    TOzelIslem *islemEntegreTanimlari_AsgariUcretli = nullptr, *islemEntegreTanimlari_DigerUcretli = nullptr,
               *islemEntegreTanimlari_14_HuzurHakki = nullptr, *islemEntegreTanimlari_19_GemiKapici = nullptr;

    // The posting accounts of a wage kind for the working firm, branch and year.
    void EA(int ucretliTuru);

private:
    void entegreBasla(bool &onay);
    void entegreGerceklestir();
    TOzelIslem *tanimIslemi(const char *islem, const char *aksiyon, const QString &baslik,
                            const QString &aksiyonBasligi, int tur);
};

void BordroEntegrasyonEkraniniKaydet();
