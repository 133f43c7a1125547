#include "payroll/BordroModeli.h"

#include "common/Cevirmeler_Harf.h"
#include "records/kayitlar/BuroTahakkuklari.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// Sums are kept to four decimals, as a fixed-point amount is.
Currency DortHane(Reel x)
{
    return Currency::HamDegerden(qint64(std::llround(x * Reel(Currency::Olcek))));
}

// The items by their keys, the keys compared with Turkish letter case folded; equal keys keep their order.
void AnahtaraGoreSirala(TPersoneller &k, const std::function<QString(const TPersonelBilgisi &)> &anahtar)
{
    struct Cift
    {
        QString Anahtar;
        int ID;
    };
    QList<Cift> ciftler;
    for (int i = 0; i < k.Count(); ++i)
        ciftler.append({TurkceSiralamaAnahtari(TurkceKucukHarfeCevir(anahtar(k.Items(i)))), k.ID(i)});
    std::stable_sort(ciftler.begin(), ciftler.end(),
                     [](const Cift &a, const Cift &b) { return a.Anahtar < b.Anahtar; });
    for (int i = 0; i < ciftler.size(); ++i)
        k.Tasi(ciftler[i].ID, i);
}

QString TarihAnahtari(const QDate &t)
{
    return t.isValid() ? t.toString(u"yyyyMMdd"_s) : u"00000000"_s;
}

} // namespace

// ---- Wage definitions and lines ----

const TUcretTanimi *TUcretTanimlari::FindID(qint32 ucretId) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).UcretId == ucretId)
            return &Items(i);
    return nullptr;
}

QString TUcretTanimlari::GetUcretAdi(qint32 ucretId) const
{
    const TUcretTanimi *t = FindID(ucretId);
    return t ? t->UcretAdi : QString();
}

void TUcretBilgisi::Temizle()
{
    UcretId = 0;
    UcretTipi = UcretSekli = 0;
    BirimUcret = ToplamUcret = GunSayisi = 0;
    fTanim = nullptr;
    fOzelTanim.Temizle();
}

void TUcretBilgisi::Assign(const TUcretBilgisi *kaynak)
{
    if (!kaynak)
        return Temizle();
    UcretId = kaynak->UcretId;
    UcretTipi = kaynak->UcretTipi;
    UcretSekli = kaynak->UcretSekli;
    BirimUcret = kaynak->BirimUcret;
    ToplamUcret = kaynak->ToplamUcret;
    GunSayisi = kaynak->GunSayisi;
    // a copy outlives the definitions it came from
    fOzelTanim = kaynak->Tanimlar();
    fTanim = nullptr;
}

TUcretBilgisi *TUcretler::FindID(qint32 ucretId)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).UcretId == ucretId)
            return &Items(i);
    return nullptr;
}

const TUcretBilgisi *TUcretler::FindID(qint32 ucretId) const
{
    return const_cast<TUcretler *>(this)->FindID(ucretId);
}

void TUcretler::Temizle()
{
    SaatlikUcret = AylikUcret = GunlukUcret = 0;
    Clear();
}

void TUcretler::Assign(const TUcretler *kaynak)
{
    if (!kaynak)
        return Temizle();
    SaatlikUcret = kaynak->SaatlikUcret;
    AylikUcret = kaynak->AylikUcret;
    GunlukUcret = kaynak->GunlukUcret;
    Clear();
    for (int i = 0; i < kaynak->Count(); ++i)
        Add().Assign(&kaynak->Items(i));
}

void TEkKesintiler::Assign(const TEkKesintiler *kaynak)
{
    Clear();
    if (!kaynak)
        return;
    for (int i = 0; i < kaynak->Count(); ++i)
        Add() = kaynak->Items(i);
}

// ---- Persons ----

void TPersonelBilgisi::Temizle()
{
    static_cast<TPersonelDegerleri &>(*this) = TPersonelDegerleri();
    Bordro.Temizle();
    Ucret.Clear();
    Puantaj.Temizle();
}

void TPersonelBilgisi::Assign(const TPersonelBilgisi *kaynak)
{
    if (!kaynak)
        return Temizle();
    static_cast<TPersonelDegerleri &>(*this) = *kaynak;
    Bordro.Assign(&kaynak->Bordro);
    AsgariUcreteGoreBordro.Assign(&kaynak->AsgariUcreteGoreBordro);
    Ucret.Assign(&kaynak->Ucret);
    Puantaj.Assign(&kaynak->Puantaj);
}

TPersonelBilgisi *TPersoneller::FindID(Reel personelId)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).PersonelId == personelId)
            return &Items(i);
    return nullptr;
}

const TPersonelBilgisi *TPersoneller::FindID(Reel personelId) const
{
    return const_cast<TPersoneller *>(this)->FindID(personelId);
}

void TPersoneller::IsmeGoreSirala()
{
    KoleksiyonIsmeGoreSirala(*this);
}

void TPersoneller::SicilNoyaGoreSirala()
{
    KoleksiyonSicilNoyaGoreSirala(*this);
}

void TPersoneller::GirisCikisTarihineGoreSirala(int tarihTipi)
{
    KoleksiyonGirisCikisTarihineGoreSirala(*this, tarihTipi);
}

void TPersoneller::UcreteGoreSirala()
{
    KoleksiyonUcreteGoreSirala(*this);
}

void KoleksiyonIsmeGoreSirala(TPersoneller &k)
{
    AnahtaraGoreSirala(k, [](const TPersonelBilgisi &p) { return p.AdiSoyadi; });
}

void KoleksiyonSicilNoyaGoreSirala(TPersoneller &k)
{
    AnahtaraGoreSirala(k, [](const TPersonelBilgisi &p) { return p.SicilNo; });
}

void KoleksiyonGirisCikisTarihineGoreSirala(TPersoneller &k, int tarihTipi)
{
    AnahtaraGoreSirala(k, [tarihTipi](const TPersonelBilgisi &p) {
        if (tarihTipi == 0)
            return TarihAnahtari(p.IseGirisTarihi);
        if (tarihTipi == 1)
            return TarihAnahtari(p.IstenCikisTarihi);
        return u"00000000"_s;
    });
}

void KoleksiyonUcreteGoreSirala(TPersoneller &k)
{
    // fixed width, so 999.99 comes before 1000.00
    AnahtaraGoreSirala(k, [](const TPersonelBilgisi &p) {
        return DortHane(p.Bordro.NetUcret).OndalikMetni(2).rightJustified(16, u'0');
    });
}

// ---- Period parameters ----

TPersonelGVTanim &TDonemselTanimlar::Dilim(int n)
{
    TPersonelGVTanim *d[] = {&GVDilimi_1, &GVDilimi_2, &GVDilimi_3, &GVDilimi_4, &GVDilimi_5, &GVDilimi_6};
    return *d[qBound(1, n, 6) - 1];
}

const TPersonelGVTanim &TDonemselTanimlar::Dilim(int n) const
{
    return const_cast<TDonemselTanimlar *>(this)->Dilim(n);
}

// ---- Premium documents and totals ----

int TAylikPrimBelgeleri::Find(qint32 belgeNo, qint32 kanunNo) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).BelgeTuru == belgeNo && Items(i).KanunNo == kanunNo)
            return i;
    return -1;
}

TAylikPrimBelgeleriToplamlari TAylikPrimBelgeleri::Toplamlar() const
{
    TAylikPrimBelgeleriToplamlari t;
    for (int i = 0; i < Count(); ++i) {
        const TAylikPrimTahakkuk &a = Items(i).Tahakkuk;
        t.Matrah += DortHane(a.IsKazalari.PrimeEsasKazanc);
        t.Issizlik += DortHane(a.Issizlik.PrimTutari);
        t.Prim += DortHane(a.ToplamPrim - a.Issizlik.PrimTutari);
    }
    return t;
}

TDonemToplamlari &TDonemToplamlari::operator+=(const TDonemToplamlari &o)
{
    Brut += o.Brut;
    Net += o.Net;
    OdenecekUcret += o.OdenecekUcret;
    GelirVergisi += o.GelirVergisi;
    DamgaVergisi += o.DamgaVergisi;
    AsgariGecimIndirimi += o.AsgariGecimIndirimi;
    BES += o.BES;
    return *this;
}

// ---- Periods ----

Reel TDonemBilgisi::VergiIndirimiToplami() const
{
    Reel t = 0;
    for (int i = 0; i < Personel.Count(); ++i)
        t += Personel.Items(i).Bordro.OzelGiderInd;
    return t;
}

TPersonelBilgisi *TDonemBilgisi::PersonelBul(Reel personelId)
{
    if (TPersonelBilgisi *p = Personel.FindID(personelId))
        return p;
    return DigerPersoneller.FindID(personelId);
}

TDonemToplamlari TDonemBilgisi::Toplamlar(qint32 muhtasarTurKodu, const QString &subeKodu) const
{
    TDonemToplamlari t;
    for (int i = 0; i < Personel.Count(); ++i) {
        const TPersonelBilgisi &p = Personel.Items(i);
        if (!subeKodu.isEmpty() && subeKodu != p.SubeKodu)
            continue;
        if (muhtasarTurKodu != -1 && muhtasarTurKodu != p.MuhtasarUcretTuru)
            continue;
        const TUcretBordrosu &b = p.Bordro;
        t.Brut += DortHane(b.ToplamUcret);
        t.Net += DortHane(b.NetUcret);
        t.AsgariGecimIndirimi += DortHane(b.AsgariGecimIndirimi);
        t.GelirVergisi += DortHane(b.GV);
        t.BES += DortHane(b.BesKesintiTutari);
        // the net already holds the allowance and the pension deduction; the amount to pay counts them again
        t.OdenecekUcret += DortHane(b.NetUcret + b.AsgariGecimIndirimi - b.BesKesintiTutari);
        t.DamgaVergisi += DortHane(b.DV);
    }
    return t;
}

TDonemBilgisi *TDonemler::FindID(const QDate &donem)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).Donem == donem)
            return &Items(i);
    return nullptr;
}

const TDonemBilgisi *TDonemler::FindID(const QDate &donem) const
{
    return const_cast<TDonemler *>(this)->FindID(donem);
}

TDonemToplamlari TDonemler::Toplamlar(qint32 muhtasarTurKodu, const QString &subeKodu, const QDate &baslangic,
                                      const QDate &bitis) const
{
    TDonemToplamlari t;
    for (int i = 0; i < Count(); ++i) {
        const TDonemBilgisi &d = Items(i);
        if (baslangic.isValid() && d.Donem < baslangic)
            continue;
        const QDate ayinSonu(d.Donem.year(), d.Donem.month(), d.Donem.daysInMonth());
        if (bitis.isValid() && ayinSonu > bitis)
            continue;
        t += d.Toplamlar(muhtasarTurKodu, subeKodu);
    }
    return t;
}

} // namespace Bordro
