#pragma once

#include "framework/UsteAcilanForm.h"

// "PERSONEL HIZLI SEÇ": the persons of every firm in the working year whose name is exactly the text typed, by
// entry date; the chosen row's firm, branch and person are read by name with Secilen ("FirmaKodu", "FirmaAdı",
// "PersonelID", "Yıl", "ŞubeKodu").
class TPersonel_HizliSecim : public TUsteAcilanSecimFormu
{
    Q_OBJECT
public:
    enum TSutun { sPersonelID, sAdiSoyadi, sFirmaKodu, sFirmaAdi, sGiris, sCikis, sYil, sSube, sSutunSayisi };
    explicit TPersonel_HizliSecim(QWidget *ebeveyn = nullptr);

    // True when a row was chosen.
    bool Execute(const QString &Aranan);

    static TPersonel_HizliSecim *Ornek();
};
