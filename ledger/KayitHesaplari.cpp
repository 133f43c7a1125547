#include "ledger/KayitHesaplari.h"

#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/HesapTransferiMotoru.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QHash>

namespace {

QString anaKodu(const QString &kod)
{
    return kod.trimmed().left(3);
}

// The nearest parent the chart holds; empty for a main account or an account whose parents are all missing.
QString enYakinUst(const TMuhasebeHesapPlani &plan, const QString &kod)
{
    const QStringList ustler = UstHesapKodlari(kod);
    for (auto i = ustler.crbegin(); i != ustler.crend(); ++i)
        if (plan.HesapBul(*i))
            return *i;
    return QString();
}

} // namespace

TKayitHesaplari::TKayitHesaplari(const TMuhasebeHesapPlani &plan) : fPlan(plan)
{
    // totals roll up into every parent, so a parent's own lines are its total less its nearest children's
    QHash<QString, std::pair<Currency, Currency>> altlar;
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.GetItem(i);
        const QString ust = enYakinUst(plan, h->fHesapKodu);
        if (ust.isEmpty())
            continue;
        fUstler.insert(ust);
        auto &t = altlar[ust];
        t.first += h->fBorc;
        t.second += h->fAlacak;
    }
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.GetItem(i);
        const auto alt = altlar.value(h->fHesapKodu);
        TKendiBakiye b{h, h->fBorc - alt.first, h->fAlacak - alt.second};
        if (b.Net() != Currency())
            fBakiyeler.append(b);
    }
}

bool TKayitHesaplari::AltHesabiVar(const QString &hesapKodu) const
{
    return fUstler.contains(hesapKodu.trimmed());
}

const TMuhasebeHesapKodu *TKayitHesaplari::IlkKayitHesabi(const QString &anaHesap) const
{
    for (int i = 0; i < fPlan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = fPlan.GetItem(i);
        if (anaKodu(h->fHesapKodu) == anaHesap && !fUstler.contains(h->fHesapKodu))
            return h;
    }
    return nullptr;
}

QStringList EksikAnaHesaplar(const TMuhasebeHesapPlani &plan, const QStringList &anaHesaplar)
{
    QStringList eksik;
    for (const QString &a : anaHesaplar)
        if (!plan.HesapBul(a) && !eksik.contains(a))
            eksik << a;
    return eksik;
}

QString AnaHesaplariAc(const QString &firmaKodu, qint32 yil, const QStringList &anaHesaplar)
{
    for (const QString &a : anaHesaplar) {
        if (MuhasebeHesabiTanimli(firmaKodu, yil, a))
            continue;
        TMuhasebeHesapKodu h;
        h.fHesapKodu = a;
        h.fHesapAdi = TekDuzenHesapAdi(a);
        if (h.fHesapAdi.isEmpty())
            return QStringLiteral("%1 hesabı tek düzen hesap planında yok; hesap planından açılmalıdır.").arg(a);
        if (!h.Kaydet(firmaKodu, yil))
            return h.HataMesaji;
    }
    return QString();
}

QString EksikHesapMesaji(const QStringList &eksikler)
{
    if (eksikler.size() == 1)
        return QStringLiteral("%1 hesabı hesap planında yok.").arg(eksikler.first());
    return QStringLiteral("%1 hesapları hesap planında yok.").arg(eksikler.join(QStringLiteral(", ")));
}

QString HareketliUstHesap(const QString &firmaKodu, qint32 yil, const QString &hesapKodu)
{
    const QStringList ustler = UstHesapKodlari(hesapKodu.trimmed());
    for (auto i = ustler.crbegin(); i != ustler.crend(); ++i) {
        if (!MuhasebeHesabiTanimli(firmaKodu, yil, *i))
            continue;
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT FIRST 1 1 FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                              "HESAP_KODU=:HESAP_KODU"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
        r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(*i);
        r.Execute();
        return r.Query()->Open() && !r.Query()->Eof() ? *i : QString();
    }
    return QString();
}

THesapTransferiSonucu AltHesapAcHareketleriTasi(const QString &firmaKodu, qint32 yil, TMuhasebeHesapKodu hesap)
{
    THesapTransferiSonucu sonuc;
    const QString ust = HareketliUstHesap(firmaKodu, yil, hesap.fHesapKodu);
    // opened unchecked: the parent's lines are what the check refuses, and they move right after
    if (!hesap.Kaydet(firmaKodu, yil, true)) {
        sonuc.Hata = hesap.HataMesaji;
        return sonuc;
    }
    if (ust.isEmpty()) {
        sonuc.Tamam = true;
        return sonuc;
    }
    THesapTransferiIstegi istek;
    istek.FirmaKodu = firmaKodu;
    istek.Yil = yil;
    istek.KaynakHesap = ust;
    istek.HedefHesap = hesap.fHesapKodu.trimmed();
    sonuc = HesapTransferiYap(istek);
    if (!sonuc.Tamam) {
        TSorguCalistir r(QStringLiteral("PEL_MUH_HESAP_PLANI"), dtQuery);
        r.Ekle(QStringLiteral("DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                              "TRIM(HESAP_KODU)=:HESAP_KODU"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
        r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(hesap.fHesapKodu.trimmed());
        r.Execute();
        r.CommitRetaining();
    }
    return sonuc;
}
