#include "assets/AmortismanEntegrasyonu.h"

#include "assets/SabitKiymetOrtak.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"
#include "records/kayitlar/Demirbaslar.h"

using namespace Qt::StringLiterals;

QString AmortismanSatirMetni(int q)
{
    static const char *const onEk[] = {"OCA-MAR ", "NİS-HAZ ", "TEM-EYL ", "EKİ-ARA "};
    return QString::fromUtf8(onEk[std::clamp(q, 1, 4) - 1]) + u"DÖNEMİ AMORTİSMAN AYR."_s;
}

QDate AmortismanFisTarihi(int yil, int q)
{
    const QDate ay(yil, std::clamp(q, 1, 4) * 3, 1);
    return ay.addDays(ay.daysInMonth() - 1);
}

void AmortismanSatiriEkle(TEntegrasyonFisMaddeleri &satirlar, bool toplam, bool muhasebe, const QDate &tarih,
                          const QString &hesap, const QString &aciklama, Currency borc, Currency alacak)
{
    if (toplam)
        for (int i = 0; i < satirlar.Count(); ++i) {
            TEntegrasyonFisMaddesi &m = satirlar.GetItem(i);
            if (m.HesapKodu != hesap)
                continue;
            if (!muhasebe) {
                m.Net += borc;
                return;
            }
            if ((borc != Currency()) == (m.Borc != Currency())) {
                m.Borc += borc;
                m.Alacak += alacak;
                return;
            }
        }
    TEntegrasyonFisMaddesi &m = satirlar.Add();
    m.Tarih = tarih;
    m.HesapKodu = hesap;
    m.Aciklama = aciklama;
    if (muhasebe) {
        m.Borc = borc;
        m.Alacak = alacak;
    } else {
        m.Net = borc;
    }
}

TAmortismanEntegreSonucu AmortismanEntegreEt(const TCalismaBaglami &Baglam, int q, bool toplam, bool hataUyarisi)
{
    TAmortismanEntegreSonucu sonuc;
    try {
        const bool muhasebe = SabitKiymetDefterTuru(Baglam) != 2;
        const int Y = Baglam.Yil;
        TEntegrasyon e(Baglam);
        e.HataUyarisi = hataUyarisi;
        e.FisAciklamasi = u"SABİT KIYMETLER İÇİN AMORTİSMAN AYRILMASI"_s;
        const QDate tarih = AmortismanFisTarihi(Y, q);
        e.FisTarihi = tarih;
        e.DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
        e.SetBelgeTuru(muhasebe ? btYok : btDiger);
        e.FisTipi = muhasebe ? eftMahsup : eftGider;
        e.OzelFisKodu = 24;
        const QString metin = AmortismanSatirMetni(q);

        TDemirbaslar liste;
        liste.Oku(Baglam);
        Currency N;
        // the record that takes a number drawn now: the first one reached
        qint32 numaraKaydi = 0;
        for (int i = 0; i < liste.Count(); ++i) {
            const TDemirbasBilgisi &d = *liste.Demirbas(i);
            if (d.AmortismanAyrilmasin)
                continue;
            const TDemirbasDonemBilgisi *p = d.DonemBul(YilSonu(Y));
            if (!p)
                continue;
            const Currency c = ParaYuvarla(p->Ceyrek(q), Y);
            if (N == Currency() && p->CeyrekEntegre(q) != Currency())
                N = p->CeyrekEntegre(q);
            if (N == Currency() && numaraKaydi == 0)
                numaraKaydi = p->ID;
            if (c == Currency())
                continue;
            const QString aciklama = toplam ? metin : u"AMORTİSMAN: "_s + d.DemirbasAdi;
            AmortismanSatiriEkle(e.FisMaddeleri, toplam, muhasebe, tarih, d.AmordismanGideriHesapKodu, aciklama, c,
                                 Currency());
            e.HesapKoduListesi << d.AmordismanGideriHesapKodu;
            if (muhasebe) {
                AmortismanSatiriEkle(e.FisMaddeleri, toplam, true, tarih, d.BirikmisAmortismanHesapKodu, aciklama,
                                     Currency(), c);
                e.HesapKoduListesi << d.BirikmisAmortismanHesapKodu;
            }
        }
        if (N != Currency())
            numaraKaydi = 0;
        sonuc.EntegreNo = N;
        if (e.FisMaddeleri.Count() == 0) {
            sonuc.Basarili = true;
            return sonuc;
        }
        e.EntegreNo = N;
        // a number drawn by the save goes to its record in the voucher's transaction
        const QString alan = CeyrekEntegreAlani(q);
        e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
            if (numaraKaydi == 0 || fisler.isEmpty())
                return true;
            TSorgu s(&vt, &t);
            s.SetSQL(u"UPDATE PEL_SABIT_KIYMET_AMORTIS SET "_s + alan + u"=:NO WHERE ID=:ID"_s);
            s.ParamByName(u"NO"_s).SetValue(SabPara(fisler.first().EntegreNo));
            s.ParamByName(u"ID"_s).SetValue(numaraKaydi);
            s.ExecQuery();
            return true;
        };
        if (!e.Kaydet()) {
            sonuc.Hata = e.HataMesaji();
            return sonuc;
        }
        sonuc.EntegreNo = e.EntegreNo;
        sonuc.FisYazildi = true;
        sonuc.Basarili = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = u"Entegrasyon yapılamadı : "_s + e.Mesaj();
    }
    return sonuc;
}
