/*
 * Computes the trial balance of a given firm and year and defines the columns and bold rows of its
 * list. The overload taking a TCalismaBaglami checks the request, creates a chart of its own and
 * passes it to the other overload, which fills the chart and collects the rows. TMizanModeli then
 * presents the resulting TMizan.
 */
#include "ledger/MizanSatirlari.h"

#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <exception>

namespace {

// The main-account bit is tested first and wins over Muavin(); what is neither main nor detail
// counts as a group.
TMizanSeviyesi seviye(const TMuhasebeHesapKodu &h)
{
    if (h.fHesapTuru & HesapTuru(hptKebir))
        return msKebir;
    return h.Muavin() ? msMuavin : msGrup;
}

std::vector<TListeSutunu<TMizanSatiri>> sutunlar()
{
    using S = TMizanSatiri;
    using C = TListeSutunu<S>;
    // The order must stay that of TMizanModeli::TSutun, whose values number these columns.
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
        C::Uyesi(QStringLiteral("BORÇ TOPLAM"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("ALACAK TOPLAM"), TSutunTuru::Para, &S::Alacak),
        C::Uyesi(QStringLiteral("BORÇ BAKİYE"), TSutunTuru::Para, &S::BorcBakiye),
        C::Uyesi(QStringLiteral("ALACAK BAKİYE"), TSutunTuru::Para, &S::AlacakBakiye),
    };
}

} // namespace

TMizan MizanHazirla(TMuhasebeHesapPlani &Plan, const TMizanSecenekleri &Secenekler)
{
    TMuhStdHesapPlaniSecenekleri &s = Plan.Secenekler();
    s.fBaslangicTarihi = DonemSiniriVar(Secenekler.Baslangic) ? Secenekler.Baslangic : QDate();
    s.fBitisTarihi = DonemSiniriVar(Secenekler.Bitis) ? Secenekler.Bitis : QDate();
    s.fBaslangicHesabi.clear();
    s.fBitisHesabi.clear();
    // parents missing from the stored chart still carry their sub-accounts' totals
    s.fSistemHesaplariniEkle = true;
    s.OlmayanKebirHesaplariniEkle = true;
    s.GosterilmeyecekFisTipleri = TMuhStdHesapPlaniGosterilmeyecekFisTipleri();
    s.GosterilmeyecekFisTipleri.KapanisFisi = Secenekler.KapanisFisleriHaric;
    // The two closing kinds are excluded independently; the fresh set above clears what an earlier
    // preparation left.
    s.GosterilmeyecekFisTipleri.BilancoKapanisFisi = Secenekler.BilancoKapanisiHaric;
    Plan.Hazirla(mhaHesapAdi | mhaBakiyeler);

    TMizan m;
    m.Toplam.HesapAdi = QStringLiteral("TOPLAM");
    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = Plan.GetItem(i);
        if (h->fBorc == Currency() && h->fAlacak == Currency())
            continue;
        TMizanSatiri r;
        r.HesapKodu = h->fHesapKodu;
        r.HesapAdi = h->fHesapAdi;
        r.Seviye = seviye(*h);
        r.Borc = h->fBorc;
        r.Alacak = h->fAlacak;
        r.BorcBakiye = h->BorcBakiye();
        r.AlacakBakiye = h->AlacakBakiye();
        // Sub-account amounts are already inside their main account, so adding them too would
        // count 500 posted once as 1000.
        if (r.Seviye == msKebir) {
            m.Toplam.Borc += r.Borc;
            m.Toplam.Alacak += r.Alacak;
            m.Toplam.BorcBakiye += r.BorcBakiye;
            m.Toplam.AlacakBakiye += r.AlacakBakiye;
        }
        if (r.Seviye <= Secenekler.Seviye)
            m.Satirlar.push_back(r);
    }
    return m;
}

// Mizan is assigned only on success, so after a false return the caller still has its former
// content.
bool MizanHazirla(const TCalismaBaglami &Baglam, const TMizanSecenekleri &Secenekler, TMizan &Mizan, QString *Hata)
{
    if (!DonemDenetle(Baglam.FirmaKodu, Baglam.Yil, Secenekler.Baslangic, Secenekler.Bitis, Hata))
        return false;
    TMuhasebeHesapPlani plan;
    plan.fSecenekler.fFirmaKodu = Baglam.FirmaKodu.trimmed();
    plan.fSecenekler.fYil = Baglam.Yil;
    // Only std::exception and its descendants become a message; anything else passes on to the
    // caller.
    try {
        Mizan = MizanHazirla(plan, Secenekler);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Mizan hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

TMizanModeli::TMizanModeli(QObject *sahip) : TToplamliListeModeli(sutunlar(), sahip)
{
}

bool TMizanModeli::kalin(int satir) const
{
    // The total row is found by position, since its level stays at the default msMuavin.
    return satir == ToplamSatiri() || Satir(satir).Seviye == msKebir;
}
