/*
 * Fills the operating book's subsidiary ledger and registers the book's report screens in one
 * call. satirlariHazirla answers the shared ledger base with the rows of an account and date
 * range, and IsletmeMuavinFormu gives callers the screen itself. The class registered is
 * TIsletme_MuavinDefter, not its base.
 */
#include "opbook/ekran/IslMuavin.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "opbook/ekran/DefterSinifiEkrani.h"
#include "opbook/ekran/IslHesapOzetiTopluEkrani.h"
#include "opbook/ekran/IslKarZararAnalizi.h"
#include "opbook/ekran/IslMizan.h"
#include "opbook/ekran/IsletmeDefteri.h"
#include "opbook/ekran/IsletmeHesapOzetiEkrani.h"

tIslMuavin::tIslMuavin(QWidget *parent)
    : TMuavinEkrani(QStringLiteral("Isletme_MuavinDefter"), QStringLiteral("Muavin Defter"),
                    QStringLiteral("İşletme Muavin Defter"), QStringLiteral("İşletme Muavin Defter.fr3"), parent)
{
    mdListe = new TIslMuavinModeli(this);
    listeyiBagla(grListe, mdListe, sAciklama, sHesapKodu);
    fisleriIzle(edtIsletme);
}

bool tIslMuavin::satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                                  QString &Hata)
{
    std::vector<TIslMuavinSatiri> satirlar;
    // On failure the model keeps its rows and the reason is in Hata; showing it is left to the
    // caller.
    if (!IsletmeMuavinSatirlari(GecerliCalismaBaglami(), Kod1, Kod2, Bas, Bit, satirlar, &Hata))
        return false;
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

tIslMuavin *IsletmeMuavinFormu()
{
    // The name must stay equal to the one the constructor passes to its base.
    return AcikEkran<tIslMuavin>(QStringLiteral("Isletme_MuavinDefter"), TIsletme_MuavinDefter::staticMetaObject);
}

// Registers the ledger here and leaves the other screens to their own functions.
void IsletmeDefterEkranlariniKaydet()
{
    FormSinifiKaydet(TIsletme_MuavinDefter::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_MuavinDefter(sahip); });
    IsletmeHesapOzetiEkranlariniKaydet();
    IsletmeMizanEkraniniKaydet();
    IsletmeDefteriEkraniniKaydet();
    IsletmeKarZararEkraniniKaydet();
    IsletmeHesapOzetiTopluEkraniniKaydet();
    DefterSinifiEkraniniKaydet();
}
