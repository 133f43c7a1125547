#include "payroll/PrimBelgeleri.h"

#include "common/Cevirmeler_Harf.h"
#include "payroll/BordroParametreleri.h"

#include <QList>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace Bordro {

void BordroPrimToplamlariniHesapla(TDonemBilgisi &donem, int calismaYili)
{
    TBordroPrimToplamlari &t = donem.BordroPrimToplamlari;
    t.Clear();
    for (int i = 0; i < donem.Personel.Count(); ++i) {
        const TUcretBordrosu &b = donem.Personel.Items(i).Bordro;
        t.IsciPrimi += ParaYuvarlaReel(b.SSKPrimiIsci, calismaYili);
        t.IsverenPrimi += ParaYuvarlaReel(b.SSKPrimiIsveren, calismaYili);
        t.IsciIssizlikKesintisi += ParaYuvarlaReel(b.IssizlikIsci, calismaYili);
        t.IsverenIssizlikKesintisi += ParaYuvarlaReel(b.IssizlikIsveren, calismaYili);
    }
}

void AylikPrimBelgeleriniOlustur(const THesapOrtami &o, TDonemBilgisi &donem)
{
    if (!o.Parametreler)
        throw TBordroHatasi(u"Bordro parametreleri yüklenmeden prim belgeleri hazırlanamaz."_s);
    const int yil = o.ParaYili();
    const TDonemselTanimlar &t = donem.Tanimlar;
    // the pair itself is the key, so a law number of any size stays with its kind
    QList<std::pair<qint32, qint32>> anahtarlar;
    for (int i = 0; i < donem.Personel.Count(); ++i) {
        const TPersonelBilgisi &p = donem.Personel.Items(i);
        const std::pair<qint32, qint32> a{p.PersonelTuru, p.KanunNo};
        if (p.PersonelTuru != 0 && !anahtarlar.contains(a))
            anahtarlar.append(a);
    }
    std::sort(anahtarlar.begin(), anahtarlar.end());
    const bool analik = AnalikPrimiAlinir(*o.Parametreler, donem.Donem);
    auto ayinda = [&](const QDate &x) {
        return x.isValid() && x.month() == donem.Donem.month() && x.year() == donem.Donem.year();
    };
    donem.AylikPrimBelgesi.Clear();
    for (const auto &[tur, kanun] : std::as_const(anahtarlar)) {
        TAylikPrimBelgesi &belge = donem.AylikPrimBelgesi.Add();
        belge.BelgeTuru = tur;
        belge.KanunNo = kanun;
        for (int i = 0; i < donem.Personel.Count(); ++i) {
            const TPersonelBilgisi &p = donem.Personel.Items(i);
            if (p.PersonelTuru == tur && p.KanunNo == kanun)
                belge.Personeller.Add().Assign(&p);
        }
        TAylikPrimSigortali &s = belge.Sigortali;
        TAylikPrimTahakkuk &a = belge.Tahakkuk;
        s.SigortaliSayisi = quint16(belge.Personeller.Count());
        a.IsKazalari.PrimOrani = t.Prim_IsKazalari.Isveren;
        a.Analik.PrimOrani = analik ? t.Prim_Analik.Toplam : 0;
        a.Hastalik.PrimOrani = HastalikCifti(t, tur).Toplam;
        a.Malulluk.PrimOrani = MalullukCifti(t, tur).Toplam;
        a.SGDP.PrimOrani = t.Prim_SGDP.Toplam;
        a.Issizlik.PrimOrani = t.Prim_Issizlik.Toplam;
        for (int i = 0; i < belge.Personeller.Count(); ++i) {
            const TPersonelBilgisi &p = belge.Personeller.Items(i);
            const TUcretBordrosu &b = p.Bordro;
            s.PrimOdemeGunSayisi += quint16(b.GunSayisi);
            if (ayinda(p.IseGirisTarihi))
                ++s.AyIcindeGirenSayisi;
            if (ayinda(p.IstenCikisTarihi))
                ++s.AyIcindeCikanSayisi;
            if (b.UcretsizIzinGunSayisi > 0) {
                ++s.AyIcindeUcretsizIzinKullananSayisi;
                s.AyIcindeUcretsizIzinGunSayisi += quint16(b.UcretsizIzinGunSayisi);
            }
            if (b.UcretliIzinGunSayisi > 0) {
                ++s.AyIcindeUcretliIzinKullananSayisi;
                s.AyIcindeUcretliIzinGunSayisi += quint16(b.UcretliIzinGunSayisi);
                s.AyIcindeUcretliIzinUcreti += b.UcretliIzinUcreti;
            }
            const TSigortaKollari k = SigortaKollariniBelirle(p.PersonelTuru);
            // paid leave is no work-accident risk
            if (k.IsKazasi)
                a.IsKazalari.PrimeEsasKazanc += b.SSKPrimMatrahi - b.UcretliIzinUcreti;
            if (k.Analik && analik)
                a.Analik.PrimeEsasKazanc += b.SSKPrimMatrahi;
            if (k.Hastalik)
                a.Hastalik.PrimeEsasKazanc += b.SSKPrimMatrahi;
            if (k.Malulluk)
                a.Malulluk.PrimeEsasKazanc += b.SSKPrimMatrahi;
            if (k.SGDP)
                a.SGDP.PrimeEsasKazanc += b.SSKPrimMatrahi;
            if (k.Issizlik)
                a.Issizlik.PrimeEsasKazanc += b.SSKPrimMatrahi;
        }
        // once on the document's bases, not person by person
        for (TAylikPrimTahakkukMaddesi *m : {&a.IsKazalari, &a.Analik, &a.Hastalik, &a.Malulluk, &a.SGDP, &a.Issizlik})
            m->PrimTutari =
                m->PrimeEsasKazanc > 0 ? ParaYuvarlaReel(m->PrimeEsasKazanc * Reel(m->PrimOrani) / 100, yil) : 0;
        a.ToplamPrim = a.IsKazalari.PrimTutari + a.Hastalik.PrimTutari + a.Malulluk.PrimTutari + a.SGDP.PrimTutari +
                       a.Issizlik.PrimTutari + (analik ? a.Analik.PrimTutari : 0);
    }
}

void IsgucuTurleriniBelirle(TPersonelBilgisi &p)
{
    p.IsgucuTuru = {};
    if (TurkceKucukHarfeCevir(p.CalismaSekli).left(4) == u"part"_s)
        p.IsgucuTuru |= igtKismi;
    switch (p.PersonelStatusu) {
    case 0:
        p.IsgucuTuru |= p.CalismaSurekliligi != 0 ? igtBelirli : igtBelirsiz;
        break;
    case 1:
        p.IsgucuTuru |= igtHukumlu;
        break;
    case 2:
        p.IsgucuTuru |= igtOzurlu;
        break;
    case 3:
        p.IsgucuTuru |= igtTerorMagduru;
        break;
    default:
        break;
    }
}

void IsgucuSayaclariniArtir(const TPersonelBilgisi &p, TIsgucuDetayi &d)
{
    if (p.MuhtasarUcretTuru == 14)
        return;
    const bool erkek = p.Cinsiyeti == 0;
    if (p.TarihOlaylari.testFlag(toGiris))
        ++(erkek ? d.Giris_Erkek : d.Giris_Kadin);
    if (p.TarihOlaylari.testFlag(toCikis))
        ++(erkek ? d.Cikis_Erkek : d.Cikis_Kadin);
    if (p.TarihOlaylari.testFlag(toCalisiyor) && !p.TarihOlaylari.testFlag(toCikis))
        ++(erkek ? d.Aysonu_Erkek : d.Aysonu_Kadin);
}

void IsgucunuSay(TIsgucuBilgisi &g, const TPersonelBilgisi &p)
{
    if (p.IsgucuTuru.testFlag(igtKismi)) {
        IsgucuSayaclariniArtir(p, g.KismiZamanli);
    } else {
        const std::pair<TIsgucuTuru, TIsgucuDetayi *> turler[] = {
            {igtTerorMagduru, &g.TerorMagduru}, {igtOzurlu, &g.Ozurlu},         {igtHukumlu, &g.EskiHukumlu},
            {igtBelirsiz, &g.BelirsizSureli},   {igtBelirli, &g.BelirliSureli},
        };
        for (const auto &[tur, detay] : turler)
            if (p.IsgucuTuru.testFlag(tur))
                IsgucuSayaclariniArtir(p, *detay);
    }
    if (p.PersonelTuru == 4 || p.PersonelTuru == 5)
        ++(p.Cinsiyeti == 0 ? g.YerAlti.Aysonu_Erkek : g.YerAlti.Aysonu_Kadin);
}

void IsgucuDevriniAl(TIsgucuBilgisi &g, const TIsgucuBilgisi *onceki)
{
    TIsgucuDetayi TIsgucuBilgisi::*detaylar[] = {&TIsgucuBilgisi::BelirsizSureli, &TIsgucuBilgisi::BelirliSureli,
                                                 &TIsgucuBilgisi::KismiZamanli,   &TIsgucuBilgisi::Ozurlu,
                                                 &TIsgucuBilgisi::EskiHukumlu,    &TIsgucuBilgisi::TerorMagduru};
    for (auto d : detaylar) {
        (g.*d).OncekiDonem_Erkek = onceki ? (onceki->*d).Aysonu_Erkek : 0;
        (g.*d).OncekiDonem_Kadin = onceki ? (onceki->*d).Aysonu_Kadin : 0;
    }
}

} // namespace Bordro
