/*
 * Carries records between a declaration's list and a grid and checks them, leaving the cell work
 * to the virtual methods. The operations walk an item's members with uyeleriGez, which passes over
 * nested lists, and skip members whose Kolon is negative. Without a grid they do nothing, and
 * Denetle reports success. The column set-up and the check work on a temporary item, so of these
 * operations only ListeyeAktar changes the list.
 */
#include "declarations/baglama/ListeBaglantisi.h"

#include "declarations/XmlBelgesi.h"
#include "declarations/XmlTipler.h"

#include <QCoreApplication>

namespace {

// The item's members that hold an element, with their columns; the item is one of the list's.
template <typename F> void uyeleriGez(const TXmlOge &oge, F &&f)
{
    for (const TXmlOge::TUye &u : oge.Uyeler())
        if (u.Nesne && !u.Nesne->ListeMi())
            f(u.Ad, *static_cast<TXmlOge *>(u.Nesne.get()));
}

} // namespace

void TListeBaglantisi::ListeyeAktar()
{
    if (!Izgara())
        return;
    // This has to come before the records are counted: a row whose only text is still in the
    // editor might otherwise pass for blank.
    DuzenlemeyiKaydet();
    fListe->Clear();
    for (int kayit = 0; kayit < KayitSayisi(); ++kayit) {
        TXmlOge *oge = fListe->Add();
        uyeleriGez(*oge, [&](const QString &ad, TXmlOge &uye) {
            if (const int k = Kolon(ad); k >= 0)
                uye.SetDeger(HucreDegeri(kayit, k, uye));
        });
    }
}

void TListeBaglantisi::IzgarayaAktar()
{
    if (!Izgara())
        return;
    GuncellemeBasla();
    // Emptying comes first, since KayitEkle only appends.
    Bosalt();
    for (int i = 0; i < fListe->Count(); ++i) {
        const int kayit = KayitEkle();
        uyeleriGez(*fListe->GetItem(i), [&](const QString &ad, TXmlOge &uye) {
            if (const int k = Kolon(ad); k >= 0)
                HucreYaz(kayit, k, uye);
        });
    }
    GuncellemeBitir();
}

void TListeBaglantisi::KolonlariGoster(const QString &surum)
{
    if (!Izgara())
        return;
    const std::unique_ptr<TXmlOge> gecici = fListe->GeciciOge();
    uyeleriGez(*gecici, [&](const QString &ad, TXmlOge &uye) {
        if (const int k = Kolon(ad); k >= 0)
            KolonGorunur(k, uye.BuSemadaKullanildi(surum));
    });
}

void TListeBaglantisi::KolonlariAyarla()
{
    if (!Izgara())
        return;
    const std::unique_ptr<TXmlOge> gecici = fListe->GeciciOge();
    uyeleriGez(*gecici, [&](const QString &ad, TXmlOge &uye) {
        if (const int k = Kolon(ad); k >= 0)
            KolonAyarla(k, ad, uye);
    });
}

bool TListeBaglantisi::Denetle(const QString &surum, QString &baslik, QString &mesaj)
{
    if (!Izgara())
        return true;
    DuzenlemeyiKaydet();
    // One item serves all records, because each member's value is overwritten from its cell before
    // it is measured.
    const std::unique_ptr<TXmlOge> gecici = fListe->GeciciOge();
    for (int kayit = 0; kayit < KayitSayisi(); ++kayit) {
        if (KayitBos(kayit))
            continue;
        bool tamam = true;
        uyeleriGez(*gecici, [&](const QString &ad, TXmlOge &uye) {
            const int k = Kolon(ad);
            // The walk cannot be broken off from inside, so after a failure the flag turns the
            // remaining members into no-ops and the first message stands.
            if (!tamam || k < 0 || !uye.BuSemadaKullanildi(surum))
                return;
            // measured as the text the declaration would carry
            uye.SetDeger(HucreDegeri(kayit, k, uye));
            const QVariant deger = uye.DegerMetniBos() ? QVariant() : uye.DegerSakla();
            const QString m = TVelnaXML::AlanKurallari(uye.Ozellikler, deger);
            if (m.isEmpty())
                return;
            tamam = false;
            baslik = KolonBasligi(k);
            mesaj = m;
            HucreyeOdaklan(kayit, k);
            // Pending events run here, so the focus change and the opened editor can take effect
            // before the caller shows the message.
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
        });
        if (!tamam)
            return false;
    }
    return true;
}
