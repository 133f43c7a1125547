#include "vat/KdvKontrolRaporu.h"

#include "common/BicimAyarlari.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "vat/BelgeNoIslemleri.h"

#include <algorithm>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

namespace kdvkontrol {

namespace {

bool hata(QString *Hata, const QString &metin)
{
    if (Hata)
        *Hata = metin;
    return false;
}

bool okumaHatasi(QString *Hata, const QString &ne, const std::exception &e)
{
    return hata(Hata, u"%1 hazırlanamadı.\n%2"_s.arg(ne, QString::fromUtf8(e.what())));
}

// a × b ÷ c on four decimals, rounded half away from zero; c of 0 gives 0
Currency carpBol(Currency a, Currency b, Currency c)
{
    if (c == Currency())
        return Currency();
    const __int128 pay = __int128(a.Ham()) * b.Ham();
    const __int128 bolen = __int128(c.Ham());
    __int128 sonuc = pay / bolen;
    const __int128 kalan = pay % bolen;
    if (kalan != 0 && (kalan < 0 ? -kalan : kalan) * 2 >= (bolen < 0 ? -bolen : bolen))
        sonuc += ((pay < 0) != (bolen < 0)) ? -1 : 1;
    if (sonuc > std::numeric_limits<qint64>::max() || sonuc < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(sonuc));
}

const Currency kBir = Currency::Tamsayi(1);
const Currency kYuz = Currency::Tamsayi(100);

Currency bol(Currency a, Currency b)
{
    return carpBol(a, kBir, b);
}

Currency artiKisim(Currency c)
{
    return c > Currency() ? c : Currency();
}

} // namespace

QString TMizanSatiri::Metin() const
{
    const int bosluk = int(HesapKodu.count(u' '));
    return QString(bosluk * 7, u' ') + HesapKodu + u' ' + HesapAdi;
}

bool KdvMizaniHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                      std::vector<TMizanSatiri> &Satirlar, QString *Hata)
{
    const QString firma = Baglam.FirmaKodu.trimmed();
    if (firma.isEmpty())
        return hata(Hata, u"Önce bir firma seçiniz."_s);
    if (!DonemDenetle(firma, Baglam.Yil, Bas, Bit, Hata))
        return false;
    std::vector<TMizanSatiri> sonuc;
    try {
        TMuhasebeHesapPlani plan;
        plan.Secenekler().fFirmaKodu = firma;
        plan.Secenekler().fYil = Baglam.Yil;
        plan.Secenekler().fBaslangicTarihi = Bas;
        plan.Secenekler().fBitisTarihi = Bit;
        plan.Hazirla(mhaTumAlanlar | mhaBakiyeler);
        static const QStringList kHesaplar = {u"108"_s, u"191"_s, u"391"_s, u"600"_s, u"601"_s, u"602"_s};
        for (int i = 0; i < plan.Count(); ++i) {
            const TMuhasebeHesapKodu *h = plan.GetItem(i);
            const QString kod = h->fHesapKodu.trimmed();
            if (std::none_of(kHesaplar.begin(), kHesaplar.end(),
                             [&](const QString &aile) { return HesapAilesinde(kod, aile); }))
                continue;
            // an account with no posting in the period is left out
            if (h->fBorc == Currency() && h->fAlacak == Currency())
                continue;
            TMizanSatiri s;
            s.HesapKodu = kod;
            s.HesapAdi = h->fHesapAdi.trimmed();
            s.Borc = h->fBorc;
            s.Alacak = h->fAlacak;
            s.BorcBakiye = artiKisim(h->fBorc - h->fAlacak);
            s.AlacakBakiye = artiKisim(h->fAlacak - h->fBorc);
            s.Muavin = h->Muavin();
            s.Kebir = h->fHesapTuru & HesapTuru(hptKebir);
            s.TersBakiye = h->TersBakiye();
            sonuc.push_back(std::move(s));
        }
    } catch (const std::exception &e) {
        return okumaHatasi(Hata, u"KDV mizanı"_s, e);
    }
    Satirlar = std::move(sonuc);
    return true;
}

bool HesapToplamlariOku(const TCalismaBaglami &Baglam, const QDate &Bit, THesapToplamlari &Toplamlar, QString *Hata)
{
    if (Baglam.FirmaKodu.trimmed().isEmpty())
        return hata(Hata, u"Önce bir firma seçiniz."_s);
    THesapToplamlari sonuc;
    try {
        TSorguCalistir r(u"PEL_MUH_FIS"_s, dtQuery, nullptr, Baglam.VeriTasarimi);
        r.Ekle(u"SELECT SUBSTRING(HESAP_KODU FROM 1 FOR 3), SUM(BORC), SUM(ALACAK) FROM PEL_MUH_FIS WHERE "
               "FIRMA_KODU=:FIRMA AND YIL=:YIL AND TARIH<=:BIT GROUP BY 1"_s);
        r.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed());
        r.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
        r.ParamByName(u"BIT"_s).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            THesapToplami &t = sonuc[q->Value(0).toString().trimmed()];
            t.Borc += DegeriParayaCevir(q->Value(1));
            t.Alacak += DegeriParayaCevir(q->Value(2));
        }
        r.Close();
    } catch (const std::exception &e) {
        return okumaHatasi(Hata, u"Gelir tablosu"_s, e);
    }
    Toplamlar = std::move(sonuc);
    return true;
}

QString YuzdeMetni(Currency Oran)
{
    // two decimals, half away from zero
    qint64 yuzde = Oran.Ham() / 100;
    const qint64 kalan = Oran.Ham() % 100;
    if (kalan >= 50)
        ++yuzde;
    else if (kalan <= -50)
        --yuzde;
    const bool eksi = yuzde < 0;
    const qint64 mutlak = eksi ? -yuzde : yuzde;
    return u"%"_s + (eksi ? u"-"_s : QString()) + QString::number(mutlak / 100) + BicimAyarlari().OndalikAyraci +
           u"%1"_s.arg(mutlak % 100, 2, 10, QChar(u'0'));
}

std::vector<TGelirSatiri> GelirTablosuHesapla(const THesapToplamlari &Toplamlar, const TGelirSecenekleri &Secenekler)
{
    const auto toplam = [&](const char *kod) {
        const auto i = Toplamlar.find(QString::fromLatin1(kod));
        return i == Toplamlar.end() ? THesapToplami() : i->second;
    };
    // income: the credit total; expense: the debit total; cost collection: the debit balance; none below 0
    const auto gelir = [&](const char *kod) { return artiKisim(toplam(kod).Alacak); };
    const auto gider = [&](const char *kod) { return artiKisim(toplam(kod).Borc); };
    const auto bakiye = [&](const char *kod) { return artiKisim(toplam(kod).Borc - toplam(kod).Alacak); };

    std::vector<TGelirSatiri> l;
    const auto bolum = [&l](const QString &metin, Currency tutar) {
        TGelirSatiri s;
        s.Aciklama = metin;
        s.Koyu = true;
        s.Tutar = tutar;
        l.push_back(std::move(s));
        return l.size() - 1;
    };
    const auto kalem = [&l](const char *metin, Currency tutar, const Currency *kalan = nullptr) {
        if (tutar <= Currency())
            return;
        TGelirSatiri s;
        s.Aciklama = QString::fromUtf8(metin);
        s.Detay = tutar;
        if (kalan) {
            s.KalanStok = *kalan;
            s.KalanStokVar = true;
        }
        l.push_back(std::move(s));
    };
    struct TKalem
    {
        const char *metin;
        Currency tutar;
    };
    const auto grup = [&](const char *baslik, const std::vector<TKalem> &kalemler) {
        Currency t;
        for (const TKalem &k : kalemler)
            t += k.tutar;
        bolum(QString::fromUtf8(baslik), t);
        for (const TKalem &k : kalemler)
            kalem(k.metin, k.tutar);
        return t;
    };

    const Currency A = grup("A. BRÜT SATIŞLAR", {{"  1) Yurtiçi Satışlar", gelir("600")},
                                                  {"  2) Yurtdışı Satışlar", gelir("601")},
                                                  {"  3) Diğer Gelirler", gelir("602")}});
    const Currency B = grup("B. SATIŞ İNDİRİMLERİ (-)", {{"  1) Satıştan İadeler (-)", gider("610")},
                                                          {"  2) Satış İskontoları (-)", gider("611")},
                                                          {"  3) Diğer İndirimler (-)", gider("612")}});
    const Currency H = A - B;
    bolum(u"C. NET SATIŞLAR"_s, H);

    // the cost of sales
    Currency U;
    for (const char *k : {"150", "151", "152", "720", "721", "730", "731"})
        U += bakiye(k);
    const Currency T = bakiye("153");
    const Currency K1 = gider("620"), K2 = gider("621"), K3 = gider("622") + bakiye("740"), K4 = gider("623");
    const Currency p = Secenekler.KarYuzdesi, S = Secenekler.DonemSonuStok;
    const bool R = Secenekler.StoklariSifirla;
    Currency M = K1 + K2 + K3 + K4, DU, DT;
    bool isaret = false;
    Currency HT, HU;
    if (p > Currency() && !R) {
        const Currency kat = kBir + bol(p, kYuz);
        if (T > Currency() && U <= Currency())
            HT = bol(H, kat);
        if (U > Currency() && T <= Currency())
            HU = bol(H, kat);
    }
    const Currency HM = HT + HU;
    if (M < HM && !R) {
        isaret = true;
        DU = HU - K1;
        DT = HT - K2;
        M = HM;
    }
    Currency KU = U - DU, KT = T - DT;
    if (R) {
        isaret = true;
        M = M + KU + KT;
        DU = KU;
        DT = KT;
        KU = Currency();
        KT = Currency();
    }
    if (S > Currency()) {
        isaret = true;
        if (KU + KT > S) {
            DT = S;
            M = M + KU + KT - S;
        } else {
            DT = KU + KT;
            M = M + KU + KT;
        }
        KT = DT;
    }
    const Currency karlilik = carpBol(H - M, kYuz, M == Currency() ? kBir : M);
    const size_t d = bolum(u"D. SATIŞLARIN MALİYETİ (-)%1 %2"_s.arg(isaret ? u" Hesaplanmis"_s : QString(),
                                                                   YuzdeMetni(karlilik)),
                           M);
    l[d].KalanStok = KU + KT;
    l[d].KalanStokVar = true;
    if (isaret && DU + DT != Currency()) {
        const Currency mutlak = DU + DT < Currency() ? -(DU + DT) : DU + DT;
        kalem("  0) Hesaplanmış Satışların Maliyeti (-)", mutlak);
    }
    kalem("  1) Satılan Mamüller Maliyeti(-)", K1, &KU);
    kalem("  2) Satılan Ticari Mallar Maliyeti(-)", K2, &KT);
    kalem("  3) Satılan Hizmet Maliyeti(-)", K3);
    kalem("  4) Diğer Satışların Maliyeti(-)", K4);
    const Currency brut = H - M;
    bolum(u" BRÜT SATIŞ KARI VEYA ZARARI"_s, brut);

    const Currency E = grup("E. FAALİYET GİDERLERİ (-)",
                            {{"  1) Araştırma ve Geliştirme Giderleri (-)", gider("630") + bakiye("750") + bakiye("751")},
                             {"  2) Pazarlama, Satış ve Dağıtım Giderleri (-)",
                              gider("631") + bakiye("760") + bakiye("761")},
                             {"  3) Genel Yönetimi Giderleri (-)", gider("632") + bakiye("770") + bakiye("771")}});
    const Currency faaliyet = brut - E;
    bolum(u" FAALİYET KARI VEYA ZARARI"_s, faaliyet);
    const Currency F = grup("F. DİĞER FAALİYETLERDEN OLAĞAN GELİR VE KARLAR",
                            {{"  1) İştiraklerden Temettü Gelirleri", gelir("640")},
                             {"  2) Bağlı Ortaklıklardan Temettü Gelirleri", gelir("641")},
                             {"  3) Faiz Gelirleri", gelir("642")},
                             {"  4) Komisyon Gelirleri", gelir("643")},
                             {"  5) Konusu Kalmayan Karşılıklar", gelir("644")},
                             {"  6) Menkul Kıymet Satış Karları", gelir("645")},
                             {"  7) Kambiyo Karları", gelir("646")},
                             {"  8) Reeskont Faiz Gelirleri", gelir("647")},
                             {"  9) Enflasyon Düzeltmesi Karları", gelir("648")},
                             {"  10) Diğer Olağan Gelir ve Karlar", gelir("649")}});
    const Currency G = grup("G. DİĞER FAALİYETLERDEN OLAĞAN GİDER VE ZARARLAR (-)",
                            {{"  1) Komisyon Giderleri (-)", gider("653")},
                             {"  2) Karşılık Giderleri (-)", gider("654")},
                             {"  3) Menkul Kıymet Satış Zararları (-)", gider("655")},
                             {"  4) Kambiyo Zararları (-)", gider("656")},
                             {"  5) Reeskont Faiz Giderleri (-)", gider("657")},
                             {"  6) Enflasyon Düzeltmesi Zararları (-)", gider("658")},
                             {"  7) Diğer Gider ve Zararlar (-)", gider("659")}});
    const Currency Fin = grup("H. FİNANSMAN GİDERLERİ (-)",
                              {{"  1) Kısa Vadeli Borçlanma Giderleri (-)", gider("660") + bakiye("780") + bakiye("781")},
                               {"  2) Uzun Vadeli Borçlanma Giderleri (-)", gider("661")}});
    const Currency olagan = faaliyet - G + F - Fin;
    bolum(u" OLAĞAN KAR VEYA ZARARLAR"_s, olagan);
    const Currency I = grup("I. OLAĞANDIŞI GELİR VE KARLAR", {{"  1) Önceki Dönem Gelir ve Karlar", gelir("671")},
                                                              {"  2) Diğer Olağandışı Gelir ve Karlar", gelir("679")}});
    const Currency J = grup("J. OLAĞANDIŞI GİDER VE ZARARLAR (-)",
                            {{"  1) Çalışmayan Kısım Gider ve Zararları (-)", gider("680")},
                             {"  2) Önceki Dönem Gider ve Zararları (-)", gider("681")},
                             {"  3) Diğer Olağandışı Gider ve Zararları (-)", gider("689")}});
    const Currency donem = olagan + I - J;
    bolum(u" DÖNEM KARI VEYA ZARARI "_s + YuzdeMetni(carpBol(donem, kYuz, H == Currency() ? kBir : H)), donem);
    return l;
}

std::vector<TEksikBelgeSatiri> EksikBelgeleriBul(const QStringList &OncekiNolar, const QStringList &DonemNolari)
{
    using namespace Araclar_BelgeNoIslemleri;
    QStringList liste;
    TBelgeSerileri onceki;
    EksikBelgeNolariniBul(OncekiNolar, 5, onceki);
    for (const TBelgeserisi &b : onceki)
        liste << b.SeriNo + QString::number(b.SiraBitis);
    liste << DonemNolari;
    TBelgeSerileri seriler;
    EksikBelgeNolariniBul(liste, 5, seriler);
    std::vector<TEksikBelgeSatiri> sonuc;
    for (const TBelgeserisi &b : seriler) {
        const QString satir =
            u"%1%2 - %1%3   Serisinde "_s.arg(b.SeriNo).arg(b.SiraBaslangic).arg(b.SiraBitis) +
            (b.EksikNo.isEmpty() ? u" Eksik fatura yok :)"_s
                                 : u"%1 Adet eksik fatura tespit edildi!!!"_s.arg(b.EksikNo.size()));
        if (b.EksikNo.isEmpty())
            sonuc.push_back({satir, QString()});
        for (const QString &no : b.EksikNo)
            sonuc.push_back({satir, no});
    }
    return sonuc;
}

namespace {

QStringList satisBelgeNolari(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit, int Yil)
{
    QStringList l;
    TSorguCalistir r(u"PEL_MUH_FIS"_s, dtQuery, nullptr, Baglam.VeriTasarimi);
    r.Ekle(u"SELECT F.BELGE_NO FROM PEL_MUH_FIS F LEFT JOIN PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND "
           "L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO AND L.TARIH BETWEEN :TARIH1 AND :TARIH2 WHERE F.FIRMA_KODU=:FIRMA AND "
           "F.YIL=:YIL AND F.TARIH BETWEEN :TARIH1 AND :TARIH2 AND (F.HESAP_KODU STARTING WITH '6' OR F.HESAP_KODU "
           "STARTING WITH '15') AND F.BELGE_TURU_EDEFTER=1 AND (L.OZEL_FIS_KODU IS NULL OR L.OZEL_FIS_KODU<>10) AND "
           "F.ALACAK>0 ORDER BY F.BELGE_NO"_s);
    r.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed());
    r.ParamByName(u"YIL"_s).SetValue(qint32(Yil));
    r.ParamByName(u"TARIH1"_s).SetValue(Bas);
    r.ParamByName(u"TARIH2"_s).SetValue(Bit);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        l << q->Value(0).toString();
    r.Close();
    return l;
}

} // namespace

bool EksikBelgeleriHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                           std::vector<TEksikBelgeSatiri> &Satirlar, QString *Hata)
{
    if (Baglam.FirmaKodu.trimmed().isEmpty())
        return hata(Hata, u"Önce bir firma seçiniz."_s);
    if (!DonemDenetle(Baglam.FirmaKodu.trimmed(), Baglam.Yil, Bas, Bit, Hata))
        return false;
    try {
        // the month before the period, under its own year: a series goes on from its last number there
        const QDate oncekiBas = QDate(Bas.year(), Bas.month(), 1).addMonths(-1);
        const QDate oncekiBitAyi = QDate(Bit.year(), Bit.month(), 1).addMonths(-1);
        const QDate oncekiBit(oncekiBitAyi.year(), oncekiBitAyi.month(), oncekiBitAyi.daysInMonth());
        const QStringList onceki = satisBelgeNolari(Baglam, oncekiBas, oncekiBit, oncekiBas.year());
        const QStringList donem = satisBelgeNolari(Baglam, Bas, Bit, Baglam.Yil);
        Satirlar = EksikBelgeleriBul(onceki, donem);
    } catch (const std::exception &e) {
        return okumaHatasi(Hata, u"Eksik satış belgeleri"_s, e);
    }
    return true;
}

} // namespace kdvkontrol
