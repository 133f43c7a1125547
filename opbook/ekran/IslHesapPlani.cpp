/*
 * Shows the operating book's chart of accounts and lets the user add, edit and delete accounts.
 * The rows come from the shared chart returned by IsletmeHesapPlani, which is prepared for the
 * current firm and year before the model takes them. Adding and editing happen in the account
 * dialog and end in kaydedildi, while deleting asks its question here.
 */
#include "opbook/ekran/IslHesapPlani.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/Servisler.h"
#include "opbook/ekran/IsletmeHesapDialog.h"

#include <QTableView>

TIslHesapPlani::TIslHesapPlani(QWidget *parent)
    : THesapPlaniListesi(QStringLiteral("IslHesapPlani"), QStringLiteral("Hesap Planı"), parent)
{
    mdHesaplar = new TIslHesapPlaniModeli(this);
    hesaplariBagla(mdHesaplar, sAd, sKod);
    VelnaForm1->Islemler()->Sil->OnGerceklestir = [this] { HesapSil(); };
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
    // kod goes in as the suggested code and comes back as the saved one, which may differ.
    if (!IsletmeYeniHesapAc(kod))
        return false;
    // The second argument tells whether a hook is installed; if so, the dialog has already called
    // it when saving.
    kaydedildi(kod, bool(IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi));
    return true;
}

bool TIslHesapPlani::HesapDuzenle()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty() || !IsletmeHesapDuzelt(kod))
        return false;
    kaydedildi(kod, bool(IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi));
    return true;
}

bool TIslHesapPlani::HesapSil()
{
    const QModelIndex i = grHesaplar->currentIndex();
    if (!i.isValid())
        return false;
    const TIsletmeHesapKodu &h = mdHesaplar->Satir(i.row());
    // Code and name are copied because h may refer to a row inside the model, which a reload
    // replaces, and the code is still needed after the deletion.
    const QString kod = h.fHesapKodu, ad = h.fHesapAdi;
    if (MesajKutusuGoster((ad.isEmpty() ? QStringLiteral("%1 hesabı silinecek. Onaylıyor musunuz ?").arg(kod)
                                        : QStringLiteral("%1 - %2 hesabı silinecek. Onaylıyor musunuz ?").arg(kod, ad)),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    // The result is the reason for a refusal; an empty text means the account was deleted.
    const QString neden = IsletmeHesabiSil(Firma.GercekKod.trimmed(), qint32(Firma.Yil), kod);
    if (!neden.isEmpty()) {
        uyar(neden);
        return false;
    }
    // With a hook installed the refresh is left to it; otherwise this screen reloads itself on the
    // deleted code.
    if (IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi)
        IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi(kod);
    else
        Hazirla(kod);
    return true;
}

void IsletmeHesapPlaniEkraniniYenile(const QString &Kod)
{
    if (!AcikHesapPlanlariniHazirla<TIslHesapPlani>(Kod))
        IsletmeHesapPlaniniBosalt();
}
