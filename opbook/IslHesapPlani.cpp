/*
 * Fills the chart screen from the shared chart object and opens the account dialog for new and
 * edited accounts. Listing prepares the shared chart for the current firm and year before the
 * model takes its accounts. After a successful dialog the code goes to kaydedildi, together with
 * whether a change hook is bound.
 */
#include "opbook/IslHesapPlani.h"

#include "database/Firma.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IsletmeHesapDialog.h"
#include "opbook/Servisler.h"

TIslHesapPlani::TIslHesapPlani(QWidget *parent)
    : THesapPlaniListesi(QStringLiteral("IslHesapPlani"), QStringLiteral("Hesap Planı"), parent)
{
    mdHesaplar = new TIslHesapPlaniModeli(this);
    hesaplariBagla(mdHesaplar, sAd, sKod);
}

void TIslHesapPlani::hesaplariListele()
{
    TIsletmeHesapPlani &plan = IsletmeHesapPlani();
    plan.Hazirla(ihaTumAlanlar, Firma.GercekKod, qint32(Firma.Yil));
    mdHesaplar->HesaplariAta(plan, int(Firma.Yil));
}

bool TIslHesapPlani::YeniHesap()
{
    // beside the focused account: its code as the start of the new one
    QString kod = OdaktakiHesapKodu();
    if (!IsletmeYeniHesapAc(kod))
        return false;
    kaydedildi(kod, bool(IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi));
    return true;
}

bool TIslHesapPlani::HesapDuzenle()
{
    const QString kod = OdaktakiHesapKodu();
    // An empty code means no account has the focus, so the dialog is not opened.
    if (kod.isEmpty() || !IsletmeHesapDuzelt(kod))
        return false;
    kaydedildi(kod, bool(IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi));
    return true;
}

void IsletmeHesapPlaniEkraniniYenile(const QString &Kod)
{
    if (!AcikHesapPlanlariniHazirla<TIslHesapPlani>(Kod))
        IsletmeHesapPlaniniBosalt();
}
