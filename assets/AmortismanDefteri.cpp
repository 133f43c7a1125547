#include "assets/AmortismanDefteri.h"

#include "assets/SabitKiymetOrtak.h"
#include "records/kayitlar/Demirbaslar.h"

using namespace Qt::StringLiterals;

QString GrupAdiMetni(const QString &kod, const QString &ad)
{
    return kod + (ad.isEmpty() ? u" - TANIMSIZ GRUP!!"_s : u" - "_s + ad);
}

QList<TAmortismanDefteriSatiri> AmortismanDefteri(const TCalismaBaglami &Baglam, bool aktifOlmayan, bool satilan,
                                                  bool hurda)
{
    TDemirbaslar liste;
    liste.Oku(Baglam);
    const int Y = Baglam.Yil;
    QList<TAmortismanDefteriSatiri> l;
    for (int i = 0; i < liste.Count(); ++i) {
        const TDemirbasBilgisi &d = *liste.Demirbas(i);
        if ((aktifOlmayan && d.SonYil < Y) || (satilan && d.Satildi) || (hurda && d.HurdayaAyrildi))
            continue;
        TAmortismanDefteriSatiri r;
        r.No = int(l.size()) + 1;
        r.SubeKodu = d.SubeKodu;
        r.Kodu = d.DemirbasKodu;
        r.Adi = d.DemirbasAdi;
        r.GrupMetni = GrupAdiMetni(d.GrupKodu, d.GrupAdi);
        r.AlisTarihi = d.AlisTarihi;
        // a two-year asset in its second year shows its second rate
        r.Oran = d.AmortismanOrani2 > 0 && d.AmortismanSuresi == 2 && d.SonYil == Y ? d.AmortismanOrani2
                                                                                     : d.AmortismanOrani1;
        r.Yontem = d.AmortismanYontemi == 1 ? u"Hızlan."_s : u"Normal"_s;
        r.KKEG = d.KKEdilmeyenKisim;
        r.AlisTutari = d.AlisTutari;
        if (const TDemirbasDonemBilgisi *p = d.DonemBul(YilSonu(Y))) {
            r.KayitVar = true;
            const Currency ydFarki = p->DonemDBasYDArtisi - p->DonemBAYDArtisi;
            r.EnvanterDegeri = p->EnvanterDegeri;
            r.Birikmis = p->BirikmisAmortisman;
            r.YDFonu = p->DBasYDArtisi - p->BAYDARtisi;
            r.DonemYDFonu = ydFarki + (p->DonemDBasEnfArtisi - p->DonemBAEnfArtisi);
            r.DegerArtisi = p->DonemDBasYDArtisi + p->DonemDBasEnfArtisi;
            r.AmortismanArtisi = p->DonemBAYDArtisi + p->DonemBAEnfArtisi;
            r.CariYil = p->OCA_MAR_Amortisman + p->NIS_HAZ_Amortisman + p->TEM_EYL_Amortisman + p->EKI_ARA_Amortisman;
            r.SonEnvanter = p->YeniDemirbasDegeri + ydFarki;
            r.SonBirikmis = p->YeniBirikmisAmortisman + ydFarki;
            r.SonYDFonu = p->YeniYenidenDegerlemeFonu + ydFarki;
        }
        l << r;
    }
    return l;
}

QList<TDonemselAmortismanSatiri> DonemselAmortismanTablosu(const TCalismaBaglami &Baglam, bool aktif,
                                                           bool aktifOlmayanlar, bool satilanlar, bool hurdalar)
{
    TDemirbaslar liste;
    liste.Oku(Baglam);
    const int Y = Baglam.Yil;
    QList<TDonemselAmortismanSatiri> l;
    for (int i = 0; i < liste.Count(); ++i) {
        const TDemirbasBilgisi &d = *liste.Demirbas(i);
        const bool cikisYok = !d.CikisTarihi.isValid() || d.CikisTarihi.year() <= 1900;
        bool listele = false;
        if (aktif && d.SonYil >= Y && (cikisYok || d.CikisTarihi >= QDate(Y, 1, 1)))
            listele = true;
        if (aktifOlmayanlar && d.SonYil < Y)
            listele = true;
        if (satilanlar && d.Satildi)
            listele = true;
        if (hurdalar && d.HurdayaAyrildi)
            listele = true;
        if (!listele)
            continue;
        TDonemselAmortismanSatiri r;
        r.No = int(l.size()) + 1;
        r.GrupMetni = GrupAdiMetni(d.GrupKodu, d.GrupAdi);
        r.Kodu = d.DemirbasKodu;
        r.Adi = d.DemirbasAdi;
        r.SubeKodu = d.SubeKodu;
        r.AlisTarihi = d.AlisTarihi;
        r.AlisTutari = d.AlisTutari;
        r.Oran = d.AmortismanOrani1;
        r.Yontem = d.AmortismanYontemi == 1 ? u"Hızln."_s : u"Normal"_s;
        if (!cikisYok)
            r.CikisTarihi = d.CikisTarihi;
        r.CikisTutari = d.CikisTutari;
        r.CikisSekli = d.Satildi ? u"Satıldı"_s : d.HurdayaAyrildi ? u"Hurda"_s : QString();
        if (const TDemirbasDonemBilgisi *p = d.DonemBul(YilSonu(Y))) {
            r.KayitVar = true;
            r.Yillik = p->DonemAmortismani;
            r.Q1 = p->OCA_MAR_Amortisman;
            r.Q2 = p->NIS_HAZ_Amortisman;
            r.Q3 = p->TEM_EYL_Amortisman;
            r.Q4 = p->EKI_ARA_Amortisman;
        }
        l << r;
    }
    return l;
}
