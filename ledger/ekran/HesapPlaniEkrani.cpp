#include "ledger/ekran/HesapPlaniEkrani.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/UrunTanimlari.h"

#include <QTableView>

namespace {

// A new account's proposal: under a group or main account its code and the blank that separates the levels, beside
// a detail account the same prefix.
QString yeniKodOnerisi(const TMuhasebeHesapKodu *h)
{
    if (!h)
        return QString();
    const QString kod = h->fHesapKodu.trimmed();
    if (!h->Muavin())
        return kod + u' ';
    const QStringList ustler = UstHesapKodlari(kod);
    return ustler.isEmpty() ? QString() : kod.left(ustler.last().size() + 1);
}

} // namespace

TMuhasebe_HesapPlani::TMuhasebe_HesapPlani(QWidget *parent)
    : THesapPlaniListesi(QStringLiteral("Muhasebe_HesapPlani"), QStringLiteral("Hesap Planı"), parent)
{
    mdHesaplar = new TMuhasebeHesapPlaniModeli(this);
    hesaplariBagla(mdHesaplar, sAd, sKod);
    VelnaForm1->Islemler()->Sil->OnGerceklestir = [this] { HesapSil(); };
}

void TMuhasebe_HesapPlani::hesaplariListele()
{
    TMuhasebeHesapPlani &plan = MuhasebeHesapPlani();
    plan.Hazirla(mhaTumAlanlar);
    mdHesaplar->HesaplariAta(plan, int(Firma.Yil));
}

const TMuhasebeHesapKodu *TMuhasebe_HesapPlani::odaktakiHesap() const
{
    const QModelIndex i = grHesaplar->currentIndex();
    return i.isValid() ? &mdHesaplar->Satir(i.row()) : nullptr;
}

bool TMuhasebe_HesapPlani::YeniHesap()
{
    QString kod = yeniKodOnerisi(odaktakiHesap());
    if (!MuhasebeYeniHesapAc(kod))
        return false;
    // the dialog's notice refreshed the screen already when the program binds it
    kaydedildi(kod, bool(MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi));
    return true;
}

bool TMuhasebe_HesapPlani::HesapDuzenle()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty() || !MuhasebeHesapDuzelt(kod))
        return false;
    kaydedildi(kod, bool(MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi));
    return true;
}

bool TMuhasebe_HesapPlani::HesapSil()
{
    const TMuhasebeHesapKodu *h = odaktakiHesap();
    if (!h)
        return false;
    const QString kod = h->fHesapKodu, ad = h->fHesapAdi;
    if (MesajKutusuGoster((ad.isEmpty() ? QStringLiteral("%1 hesabı silinecek. Onaylıyor musunuz ?").arg(kod)
                                        : QStringLiteral("%1 - %2 hesabı silinecek. Onaylıyor musunuz ?").arg(kod, ad)),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const QString neden = MuhasebeHesabiSil(Firma.GercekKod.trimmed(), Firma.Yil, kod);
    if (!neden.isEmpty()) {
        uyar(neden);
        return false;
    }
    if (MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi)
        MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi(kod);
    else
        Hazirla(kod);
    return true;
}

void MuhasebeHesapPlaniEkraniniYenile(const QString &Kod)
{
    if (!AcikHesapPlanlariniHazirla<TMuhasebe_HesapPlani>(Kod))
        MuhasebeHesapPlaniniBosalt();
}

void HesapPlaniEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_HesapPlani::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapPlani(sahip); });
    UrunEkranlariniKaydet();
}
