#include "payroll/entegre/BordroListeleri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "payroll/BordroHesabi.h"
#include "payroll/PersonelBordro.h"

namespace Bordro {

namespace {

bool ayIcinde(const QDate &d, const QDate &donem)
{
    return d.isValid() && !TarihBosMu(d) && d.year() == donem.year() && d.month() == donem.month();
}

} // namespace

QString BordroDonemAyMetni(int ay)
{
    return QStringLiteral("(%1) %2").arg(ay).arg(AyAdi(ay));
}

TUcretBordrosuListesi UcretBordrosuHazirla(TCalismaBaglami baglam, const TUcretBordrosuKriterleri &k,
                                           const std::function<void(const QString &, const QString &)> &bildir,
                                           const TBordroParametreleri *parametreler)
{
    TUcretBordrosuListesi l;
    if (!k.Donem.isValid() || TarihBosMu(k.Donem))
        return l;
    TPersonelBordro m(baglam);
    m.Parametreler = parametreler;
    m.Bildir = bildir;
    m.TumunuOku = k.TumSubeler;
    m.SubeKodu = k.TumSubeler ? QString() : k.SubeKodu;
    m.BelgeMahiyeti = k.Mahiyet;
    const QString tc = k.TCKimlikID.trimmed();
    if (tc.size() > 10)
        m.TCKimlik = tc;
    else if (SayiMi(tc))
        m.PersonelID = MetniTamsayiyaCevir(tc);
    m.PersonelBaslangic = k.PersonelBas.trimmed();
    if (!k.PersonelBit.trimmed().isEmpty())
        m.PersonelBitis = k.PersonelBit.trimmed();
    m.Alanlar = paBordro;
    m.AgiDestegiOlmadanHesapla = k.AgiDestegiYok;
    m.Oku(-1, true, false, false);
    TDonemBilgisi *d = m.Donem.FindID(k.Donem);
    if (!d)
        return l;
    l.DonemVar = true;
    switch (k.Siralama) {
    case 1:
        d->Personel.Sirala_SicilNo();
        break;
    case 2:
        d->Personel.Sirala_GirisCikisTarihi();
        break;
    case 3:
        d->Personel.Sirala_Ucret();
        break;
    default:
        d->Personel.Sirala_Isim();
    }
    const auto T = [](Reel x) { return ReeldenTutar(x); };
    for (int i = 0; i < d->Personel.Count(); ++i) {
        const TPersonelBilgisi &p = d->Personel.Items(i);
        const TUcretBordrosu &b = p.Bordro;
        if (b.ToplamUcret == 0 && b.EksikGunSayisi <= 0)
            continue;
        TUcretBordrosuSatiri r;
        r.PersonelID = double(p.PersonelId);
        r.SubeKodu = p.SubeKodu;
        r.AdiSoyadi = p.AdiSoyadi;
        r.SicilNo = p.SicilNo;
        r.TCKimlikNo = p.TCKimlikNo;
        r.MeslekKodu = p.CalBakMeslekKodu;
        r.GunFiiliCalisma = b.Gun_FiiliCalisma;
        r.GunHaftaSonu = b.Gun_HaftaSonu;
        r.GunGenelTatil = b.Gun_GenelTatil;
        r.GirisTarihi = p.IseGirisTarihi;
        r.CikisTarihi = p.IstenCikisTarihi;
        if (ayIcinde(p.IseGirisTarihi, k.Donem)) {
            r.DonemIciGiris = p.IseGirisTarihi;
            l.DonemIciGirisVar = true;
        }
        if (ayIcinde(p.IstenCikisTarihi, k.Donem)) {
            r.DonemIciCikis = p.IstenCikisTarihi;
            l.DonemIciCikisVar = true;
        }
        r.Gun = b.GunSayisi;
        r.AsilUcret = T(b.AsilUcret);
        r.FazlaMesai = T(b.FazlaMesai);
        r.DigerUcretler = T(b.SosyalYardimveDigerOdemeler);
        r.DigerUcretlerToplami = T(b.SosyalYardimveDigerOdemeler + b.FazlaMesai);
        r.ToplamUcret = T(b.ToplamUcret);
        r.SgkMatrahi = T(b.SSKPrimMatrahi);
        r.SgkIsci = T(b.SSKPrimiIsci);
        r.IssizlikIsci = T(b.IssizlikIsci);
        r.SgkIsveren = T(b.SSKPrimiIsveren);
        r.IssizlikIsveren = T(b.IssizlikIsveren);
        r.OzelIndirim = T(b.SakatlikIndirimi + b.SendikaKesintisi + b.DigerIndirimler);
        r.KumulatifGVMatrahi = T(b.KumulatifGVMatrahi);
        r.GVMatrahi = T(b.GVMatrahi);
        r.GelirVergisi = T(b.GV);
        r.DamgaVergisi = T(b.DV);
        r.DigerKesintiler = T(b.DigerKesintiler);
        r.KesintilerToplami = T(b.KesintilerToplami);
        r.NetAgiHaric = T(b.NetUcret - b.AsgariGecimIndirimi);
        r.IlaveAgiyeEsasNet = b.IlaveAgiyeEsasNetUcret;
        r.IlaveAgiyeEsasKumulatif = T(b.IlaveAgiyeEsasKumulatifUcret);
        r.Agi = T(b.AsgariGecimIndirimi);
        r.BesKesintisi = T(b.BesKesintiTutari);
        r.NetUcret = T(b.NetUcret);
        l.Satirlar << r;
    }
    return l;
}

QList<TBankaMaasSatiri> BankaMaasListesiHazirla(TCalismaBaglami baglam, const QDate &donem, bool *okundu,
                                                const std::function<void(const QString &, const QString &)> &bildir,
                                                const TBordroParametreleri *parametreler)
{
    QList<TBankaMaasSatiri> l;
    TPersonelBordro m(baglam);
    m.Parametreler = parametreler;
    m.Bildir = bildir;
    m.TumunuOku = true;
    m.Clear();
    const bool oku = m.Oku(-1, false, false, false);
    if (okundu)
        *okundu = oku;
    if (!oku)
        return l;
    const TDonemBilgisi *d = m.Donem.FindID(donem);
    if (!d)
        return l;
    for (int i = 0; i < d->Personel.Count(); ++i) {
        const TPersonelBilgisi &p = d->Personel.Items(i);
        TBankaMaasSatiri r;
        r.AdiSoyadi = p.AdiSoyadi.trimmed();
        r.IBAN = p.BankaHesapNo;
        r.TCKimlikNo = SadeceRakamlar(p.TCKimlikNo);
        TAdiSOyadi a;
        AdSoyadAyir(p.AdiSoyadi, 30, a);
        r.Adi = a.Adi.trimmed();
        r.Soyadi = a.Soyadi.trimmed();
        r.IlkSoyadi = p.IlkSoyadi.trimmed();
        r.Maasi = ReeldenTutar(p.Bordro.NetUcret);
        l << r;
    }
    return l;
}

} // namespace Bordro
