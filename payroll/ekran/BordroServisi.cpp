#include "payroll/ekran/BordroServisi.h"

#include "payroll/BordroParametreleri.h"
#include "payroll/PersonelBordro.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// Reads the engine; a read refused for a missing parameter throws with the messages it gave.
void Oku(TPersonelBordro &m, bool oncekiYil)
{
    QStringList mesajlar;
    m.Bildir = [&mesajlar](const QString &, const QString &mesaj) { mesajlar << mesaj; };
    if (!m.Oku(-1, oncekiYil, false, false))
        throw TBordroHatasi(u"Bordro okunamadı: "_s + mesajlar.join(u' '));
}

TBordroPusulasi Pusula(const TUcretBordrosu &b)
{
    TBordroPusulasi u;
    u.ToplamUcret = ReeldenTutar(b.ToplamUcret);
    u.GelirVergisiMatrahi = ReeldenTutar(b.GVMatrahi);
    u.GelirVergisi = ReeldenTutar(b.GV);
    u.DamgaVergisi = ReeldenTutar(b.DV);
    u.IsciPrimi = ReeldenTutar(b.SSKPrimiIsci);
    u.IsverenPrimi = ReeldenTutar(b.SSKPrimiIsveren);
    u.PrimeEsasUcret = b.PrimeEsasUcret;
    u.PrimeEsasIkramiye = b.PrimeEsasIkramiye;
    u.AsgariGecimIndirimi = ReeldenTutar(b.AsgariGecimIndirimi);
    // the minimum-wage exemptions have no payslip fields yet: they stay 0
    u.GunSayisi = b.GunSayisi;
    u.EksikGunSayisi = b.EksikGunSayisi;
    u.EksikGunNedeni = b.EksikGunNedeni;
    return u;
}

TBordroCalisani Calisani(const TPersonelBilgisi &p)
{
    TBordroCalisani c;
    c.SubeKodu = p.SubeKodu;
    c.AdiSoyadi = p.AdiSoyadi;
    c.SSKSicilNo = p.SicilNo;
    c.TCKimlikNo = p.TCKimlikNo;
    c.Kadin = p.Cinsiyeti != 0;
    c.PersonelDurumu = p.PersonelStatusu;
    c.AsgariUcretli = p.AsgariUcretli;
    c.MuhtasarUcretTuru = p.MuhtasarUcretTuru;
    c.BildirimMahiyeti = p.BildirimMahiyeti;
    c.PersonelTuru = p.PersonelTuru;
    c.KanunNo = p.KanunNo;
    c.IseGirisTarihi = p.IseGirisTarihi;
    c.IstenCikisTarihi = p.IstenCikisTarihi;
    c.IstenCikisNedeni = p.IstenCikisNedeni;
    c.MeslekKodu = p.CalBakMeslekKodu;
    c.EngellilikOrani = p.EngellilikOrani;
    c.Pusula = Pusula(p.Bordro);
    return c;
}

// The selection as the returns ask for it: a branch or all, a nature, an end.
void Sec(TPersonelBordro &m, const TBordroSecimi &s)
{
    m.FirmaKodu = s.FirmaKodu;
    m.Yil = s.Yil;
    m.SubeKodu = s.SubeKodu.trimmed().isEmpty() ? u"MERKEZ"_s : s.SubeKodu;
    m.TumunuOku = s.TumSubeler;
    m.BelgeMahiyeti = s.BelgeMahiyeti;
    if (s.BitisDonemi.isValid())
        m.SetBitisDonemi(QDate(s.BitisDonemi.year(), s.BitisDonemi.month(), s.BitisDonemi.daysInMonth()));
    m.Alanlar = paBordro;
}

} // namespace

std::optional<TAylikPrimBelgeleriToplamlari> AylikPrimToplamlariniOku(TCalismaBaglami baglam, const QDate &donem)
{
    TPersonelBordro m(std::move(baglam));
    m.TumunuOku = true;
    m.BelgeMahiyeti = 0;
    Oku(m, true);
    const TDonemBilgisi *d = m.Donem.FindID(QDate(donem.year(), donem.month(), 1));
    if (!d)
        return std::nullopt;
    return d->AylikPrimBelgesi.Toplamlar();
}

QList<TBordroDonemi> BeyanBordroDonemleri(TCalismaBaglami baglam, const TBordroSecimi &secim)
{
    TPersonelBordro m(baglam.Firmasi(secim.FirmaKodu, secim.Yil));
    Sec(m, secim);
    Oku(m, false);
    QList<TBordroDonemi> l;
    for (int i = 0; i < m.Donem.Count(); ++i) {
        const TDonemBilgisi &d = m.Donem.Items(i);
        TBordroDonemi b{d.Donem, {}};
        for (int k = 0; k < d.Personel.Count(); ++k)
            b.Calisanlar << Calisani(d.Personel.Items(k));
        l << b;
    }
    return l;
}

TBordroToplamlari BeyanBordroToplamlari(TCalismaBaglami baglam, const TBordroSecimi &secim, int ucretTuru,
                                        const QDate &bas, const QDate &bit)
{
    TPersonelBordro m(baglam.Firmasi(secim.FirmaKodu, secim.Yil));
    Sec(m, secim);
    Oku(m, false);
    const TDonemToplamlari t = m.Toplamlar(ucretTuru, QString(), bas, bit);
    TBordroToplamlari r;
    r.Brut = t.Brut;
    r.GelirVergisi = t.GelirVergisi;
    r.DamgaVergisi = t.DamgaVergisi;
    r.AsgariGecimIndirimi = t.AsgariGecimIndirimi;
    return r;
}

} // namespace Bordro
