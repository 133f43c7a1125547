#include "components/rapor/RaporHazirlayici.h"

#include "components/rapor/RaporVeriSeti.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

// Lengths closer than this count as equal, so a band that fits exactly is not pushed to the next page.
constexpr double kPay = 1e-6;

// One run over the design. The counting pass and the drawing pass walk the same steps, so the page count the
// first one finds is the one the second one produces.
class Yerlesim
{
public:
    Yerlesim(const TRaporTasarimi &t, const THazirlikGirdisi &g, THazirRapor *hedef, int toplamSayfa)
        : fTasarim(t), fGirdi(g), fHedef(hedef)
    {
        fBaglam.Degisken = g.Degisken;
        fBaglam.Islevler = g.Islevler;
        fBaglam.Alan = [this](const QString &veriSeti, const QString &alan, QVariant &deger) {
            TRaporVeriSeti *v = fGirdi.VeriSeti ? fGirdi.VeriSeti(veriSeti) : nullptr;
            if (!v || !v->AlanVar(alan))
                return false;
            deger = v->Deger(alan);
            return true;
        };
        fBaglam.ToplamSayfa = toplamSayfa;
    }

    int calistir()
    {
        for (const TTasarimSayfasi &s : fTasarim.Sayfalar)
            sayfaIsle(s);
        return fSayfaSayisi;
    }

private:
    TRaporVeriSeti *veriSeti(const TBant &b) const
    {
        return b.VeriSeti.isEmpty() || !fGirdi.VeriSeti ? nullptr : fGirdi.VeriSeti(b.VeriSeti);
    }

    void sayfaIsle(const TTasarimSayfasi &s)
    {
        fSayfa = &s;
        fBasliklar.clear();
        fAltliklar.clear();
        double altlikYuksekligi = 0;
        for (const TBant &b : s.Bantlar) {
            if (b.Tur == TBantTuru::SayfaBasligi)
                fBasliklar.push_back(&b);
            else if (b.Tur == TBantTuru::SayfaAltligi) {
                fAltliklar.push_back(&b);
                altlikYuksekligi += b.Yukseklik;
            }
        }
        fAltSinir = s.KagitYuksekligi() - s.AltKenar - altlikYuksekligi;

        sayfaBaslat(true);
        for (const TBant &b : s.Bantlar) {
            if (b.Tur == TBantTuru::AnaVeri) {
                TRaporVeriSeti *v = veriSeti(b);
                if (!v)
                    continue;
                v->First();
                const int n = v->RecordCount();
                for (int r = 0; r < n; ++r) {
                    fBaglam.Satir = r + 1;
                    yerlestir(b, r);
                    if (ciziliyor())
                        v->Next();
                }
                fBaglam.Satir = 0;
            } else if (b.Tur == TBantTuru::RaporAltligi) {
                yerlestir(b, 0);
            }
        }
        sayfaBitir();
    }

    bool ciziliyor() const { return fHedef != nullptr; }

    void sayfaBaslat(bool ilk)
    {
        ++fSayfaSayisi;
        fBaglam.Sayfa = fSayfaSayisi;
        if (ciziliyor()) {
            THazirSayfa p;
            p.Genislik = fSayfa->KagitGenisligi();
            p.Yukseklik = fSayfa->KagitYuksekligi();
            p.Yatay = fSayfa->Yatay;
            fHedef->Sayfalar.push_back(std::move(p));
        }
        fY = fSayfa->UstKenar;
        if (ilk)
            for (const TBant &b : fSayfa->Bantlar)
                if (b.Tur == TBantTuru::RaporBasligi) {
                    bantCiz(b, fY, 0);
                    fY += b.Yukseklik;
                }
        for (const TBant *b : fBasliklar) {
            bantCiz(*b, fY, 0);
            fY += b->Yukseklik;
        }
        fIcerikVar = false;
    }

    void sayfaBitir()
    {
        double y = fAltSinir;
        for (const TBant *b : fAltliklar) {
            bantCiz(*b, y, 0);
            y += b->Yukseklik;
        }
    }

    void yerlestir(const TBant &b, int kayit)
    {
        // A band taller than the free part of an empty page is placed anyway (and cut by the paper), or the
        // report would never end.
        if (fIcerikVar && fY + b.Yukseklik > fAltSinir + kPay) {
            sayfaBitir();
            sayfaBaslat(false);
        }
        bantCiz(b, fY, kayit);
        fY += b.Yukseklik;
        fIcerikVar = true;
    }

    void bantCiz(const TBant &b, double y, int kayit)
    {
        if (!ciziliyor())
            return;
        std::vector<THazirNesne> &hedef = fHedef->Sayfalar.back().Nesneler;
        const double x = fSayfa->SolKenar;
        for (const TTasarimNesnesi &n : b.Nesneler) {
            if (!n.Gorunur)
                continue;
            // A picture object without a picture leaves only its frame and background, when it has them; the
            // firm's pictures leave nothing.
            if (n.Tur == TNesneTuru::Resim && (!n.Resim || n.Resim->isNull()) &&
                ((!n.Cerceve.Var() && !n.Zemin.isValid()) || FirmaResmiAdiMi(n.Ad)))
                continue;
            THazirNesne h;
            h.Tur = n.Tur;
            h.Alan = n.Alan.translated(x, y);
            if (n.Tur == TNesneTuru::Metin)
                h.Metin = MetniHesapla(n.Metin, fBaglam, n.GorunumBicimi);
            h.YaziTipi = n.YaziTipi;
            h.Yatay = n.Yatay;
            h.Dikey = n.Dikey;
            h.Cerceve = n.Cerceve;
            h.Zemin = n.Zemin;
            h.KelimeKaydir = n.KelimeKaydir;
            if (n.Resim && !n.Resim->isNull())
                h.Resim = n.Resim;
            h.Orantili = n.Orantili;
            hedef.push_back(std::move(h));
        }
        if (fGirdi.BantEki)
            fGirdi.BantEki(b, kayit, QPointF(x, y), hedef);
    }

    const TRaporTasarimi &fTasarim;
    const THazirlikGirdisi &fGirdi;
    THazirRapor *fHedef;
    TIfadeBaglami fBaglam;
    const TTasarimSayfasi *fSayfa = nullptr;
    std::vector<const TBant *> fBasliklar, fAltliklar;
    double fAltSinir = 0;
    double fY = 0;
    bool fIcerikVar = false;
    int fSayfaSayisi = 0;
};

} // namespace

bool FirmaResmiAdiMi(const QString &Ad)
{
    static const QStringList adlar = {u"Logo"_s,       u"Logo2"_s,      u"Logo3"_s,     u"Logo4"_s,
                                      u"Logo5"_s,      u"Logo6"_s,      u"Logo7"_s,     u"FirmaImza"_s,
                                      u"FirmaImza2"_s, u"FirmaImza3"_s, u"FirmaImza4"_s};
    return adlar.contains(Ad);
}

int SayfaSayisiHesapla(const TRaporTasarimi &Tasarim, const THazirlikGirdisi &Girdi)
{
    return Yerlesim(Tasarim, Girdi, nullptr, 0).calistir();
}

bool RaporuHazirla(const TRaporTasarimi &Tasarim, const THazirlikGirdisi &Girdi, THazirRapor &Hedef,
                   bool ClearLastReport)
{
    if (ClearLastReport) {
        Hedef.Temizle();
        Hedef.Baslik = Tasarim.Baslik;
    } else if (Hedef.Baslik.isEmpty()) {
        Hedef.Baslik = Tasarim.Baslik;
    }
    const int toplam = SayfaSayisiHesapla(Tasarim, Girdi);
    if (toplam == 0)
        return false;
    // Built aside and moved in at the end, so a run that throws leaves the earlier pages as they were.
    THazirRapor yeni;
    yeni.Sayfalar.reserve(size_t(toplam));
    Yerlesim(Tasarim, Girdi, &yeni, toplam).calistir();
    for (THazirSayfa &s : yeni.Sayfalar)
        Hedef.Sayfalar.push_back(std::move(s));
    return true;
}

} // namespace Rapor
