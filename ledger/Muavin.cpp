/*
 * Ties the subsidiary-ledger screen to its list model and report, reads its rows for the screen's
 * filters and registers the two ledger screens.
 */
#include "ledger/Muavin.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "ledger/Mizan.h"

TMuhasebe_Muavin::TMuhasebe_Muavin(QWidget *parent)
    : TMuavinEkrani(QStringLiteral("Muhasebe_Muavin"), QStringLiteral("Muavin Defter"), QString(),
                    QStringLiteral("Muavin Defter.fr3"), parent)
{
    mdListe = new TMuavinModeli(this);
    listeyiBagla(grListe, mdListe, sAciklama, sHesapKodu);
}

bool TMuhasebe_Muavin::satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                                        QString &Hata)
{
    // Rows are gathered in a local vector and handed to the model only on success, so a failed
    // read leaves the list as it was.
    std::vector<TMuavinSatiri> satirlar;
    if (!MuhasebeMuavinSatirlari(Kod1, Kod2, Bas, Bit, satirlar, &Hata))
        return false;
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

TMuhasebe_Muavin *MuhasebeMuavinFormu()
{
    return AcikEkran<TMuhasebe_Muavin>(QStringLiteral("Muhasebe_Muavin"), TMuhasebe_Muavin::staticMetaObject);
}

void MuavinMizanEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Muavin::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Muavin(sahip); });
    MizanEkraniniKaydet();
}
