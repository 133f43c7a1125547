#include "declarations/desen/GGeciciHesabi.h"
#include "BaglamaYollari.h"

#include "common/Cevirmeler_Sayi.h"
#include "declarations/SatirDenetimi.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// a × b ÷ c on the four-decimal values, rounded half away from zero; c of 0 counts as 1
Currency carpBol(Currency a, Currency b, Currency c)
{
    const __int128 payda = c.Ham() == 0 ? __int128(Currency::Olcek) : __int128(c.Ham());
    const __int128 pay = __int128(a.Ham()) * __int128(b.Ham());
    __int128 bolum = pay / payda;
    const __int128 kalan = pay % payda;
    const __int128 mutlakKalan = kalan < 0 ? -kalan : kalan;
    const __int128 mutlakPayda = payda < 0 ? -payda : payda;
    if (2 * mutlakKalan >= mutlakPayda)
        bolum += ((pay < 0) != (payda < 0)) ? -1 : 1;
    if (bolum > std::numeric_limits<qint64>::max() || bolum < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(bolum));
}

Currency yuzdesi(Currency tutar, Currency oran)
{
    return carpBol(tutar, oran, Currency::Tamsayi(100));
}

} // namespace

Currency Kanun4325IndirimOrani(Currency isciSayisi)
{
    if (isciSayisi <= Currency())
        return {};
    const Currency kirk = Currency::Tamsayi(40);
    // 40 + (workers - 10) × 0.5
    const Currency artis =
        carpBol(isciSayisi - Currency::Tamsayi(10), Currency::HamDegerden(5000), Currency::Tamsayi(1));
    const Currency oran = std::min(Currency::Tamsayi(60), std::max(kirk, kirk + artis));
    return NegatifseSifir(oran);
}

TGGeciciSonucu GGeciciHesapla(const TGGeciciGirdisi &g)
{
    TGGeciciSonucu s;
    s.IstisnalarKarTop = g.IstisnalarKarToplami;
    s.KalanTicariKazanc = PozitifFark(g.TicariKazancKar, g.YatirimIndirimi);
    s.KarToplami = NegatifseSifir(s.KalanTicariKazanc + g.SerbestMeslekKar);
    s.KarVeIlavelerToplami = NegatifseSifir(g.TicariKazancKar + g.SerbestMeslekKar + g.KanunenKabulEdilmeyenGiderler);
    s.ZararToplami = NegatifseSifir(g.TicariKazancZarar + g.SerbestMeslekZarar);
    s.Zarar = PozitifFark(s.ZararToplami, s.KarToplami);
    // the profit and additions already hold the profit: adding the profit total again would count it twice
    s.Kar = PozitifFark(s.KarVeIlavelerToplami, s.ZararToplami);
    s.IndirimeEsasTutar = PozitifFark(s.Kar, g.MahsupGecmisYilZararlari);
    s.IndirimToplami = g.IndirimToplami;
    s.DonemZarari = s.Zarar;
    s.GeciciVergiMatrahi = PozitifFark(s.IndirimeEsasTutar, s.IndirimToplami + g.YatirimIndirimi2005);
    s.SerbestMeslekKarToplami = g.SerbestMeslekKarToplami;
    s.SerbestMeslekZararToplami = g.SerbestMeslekZararToplami;
    s.SerbestMeslekKesilenToplami = g.SerbestMeslekKesilenToplami;
    s.Matrah = s.GeciciVergiMatrahi;
    s.Hesaplanan = g.GeciciVergi ? g.GeciciVergi(s.Matrah) : Currency();
    auto odemeler = [&] {
        s.OdenmesiGereken = PozitifFark(s.Hesaplanan, g.OncekiDonemdeHesaplanan);
        s.MahsupTevkifatToplami = g.OncekiDonemdeHesaplanan + g.MahsupTevkifatTutari;
        s.Odenecek = PozitifFark(s.Hesaplanan, s.MahsupTevkifatToplami);
        s.Devreden = PozitifFark(g.MahsupTevkifatTutari, s.OdenmesiGereken);
    };
    odemeler();
    s.DevredenHesaplanGV = BuyukOlani(g.OncekiDonemdeHesaplanan, s.Hesaplanan);
    if (g.Kanun4325Gorunur) {
        s.Kanun4325 = true;
        s.Kanun4325Matrah = s.Matrah;
        s.Kanun4325MatrahaGoreHesaplanan = s.Hesaplanan;
        s.Kanun4325IndirimOrani = Kanun4325IndirimOrani(g.IsciSayisi);
        s.Kanun4325KazancaIsabetEden =
            carpBol(s.Kanun4325MatrahaGoreHesaplanan, g.IndirimeEsasKazanc, s.KarVeIlavelerToplami);
        s.Kanun4325Indirilecek = yuzdesi(s.Kanun4325KazancaIsabetEden, s.Kanun4325IndirimOrani);
        s.Kanun4325Hesaplanan = PozitifFark(s.Kanun4325MatrahaGoreHesaplanan, s.Kanun4325Indirilecek);
        if (s.Kanun4325IndirimOrani > Currency()) {
            s.Hesaplanan = PozitifEnKucuk(s.Hesaplanan, s.Kanun4325Hesaplanan);
            odemeler();
        }
    }
    auto kez = [](int n, Currency c) {
        Currency t;
        for (int i = 0; i < n; ++i)
            t += c;
        return t;
    };
    s.DamgaVergisi = kez(g.UnvanSayisi, g.Damga.Tutar(u"GGECICI_EK_GT"_s)) +
                     kez(g.IsletmeHesapOzetiSayisi, g.Damga.Tutar(u"GGECICI_EK_IHO"_s)) +
                     kez(g.SerbestMeslekSayisi, g.Damga.Tutar(u"GGECICI_EK_SM"_s)) + g.Damga.Tutar(u"GGECICI"_s);
    return s;
}

bool GelirTablosuHesaplananKodMu(const QString &kod)
{
    static const QSet<QString> kodlar = {u"5001"_s, u"5005"_s, u"5009"_s, u"5010"_s, u"5015"_s,
                                         u"5016"_s, u"5020"_s, u"5021"_s, u"5031"_s, u"5039"_s,
                                         u"5042"_s, u"5043"_s, u"5046"_s, u"5050"_s, u"5052"_s};
    return kodlar.contains(kod.trimmed());
}

void GelirTablosunuHesapla(QList<TGelirTablosuSatiri> &satirlar)
{
    auto d = [&](int kod) {
        const QString k = QString::number(kod);
        for (const TGelirTablosuSatiri &s : satirlar)
            if (s.Kod.trimmed() == k)
                return s.Deger;
        return Currency();
    };
    auto top = [&](std::initializer_list<int> kodlar) {
        Currency t;
        for (int k : kodlar)
            t += d(k);
        return t;
    };
    for (TGelirTablosuSatiri &s : satirlar) {
        switch (s.Kod.trimmed().toInt()) {
        case 5001:
            s.Deger = top({5002, 5003, 5004});
            break;
        case 5005:
            s.Deger = top({5006, 5007, 5008});
            break;
        case 5009:
            s.Deger = d(5001) - d(5005);
            break;
        case 5010:
            s.Deger = top({5011, 5012, 5013, 5014});
            break;
        case 5015:
            s.Deger = d(5009) - d(5010);
            break;
        case 5016:
            s.Deger = top({5017, 5018, 5019});
            break;
        case 5020:
            s.Deger = d(5015) - d(5016);
            break;
        case 5021:
            s.Deger = top({5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5053});
            break;
        case 5031:
            s.Deger = top({5032, 5033, 5034, 5035, 5036, 5037, 5038});
            break;
        case 5039:
            s.Deger = top({5040, 5041});
            break;
        case 5042:
            s.Deger = (d(5020) + d(5021)) - (d(5031) + d(5039));
            break;
        case 5043:
            s.Deger = top({5044, 5045});
            break;
        case 5046:
            s.Deger = top({5047, 5048, 5049});
            break;
        case 5050:
            s.Deger = (d(5042) + d(5043)) - d(5046);
            break;
        case 5052:
            s.Deger = d(5050) - d(5051);
            break;
        default:
            break;
        }
    }
}

void IsletmeHesapOzetiHesapla(Currency donemBasiEmtia, Currency alinanEmtia, Currency giderler, Currency hasilat,
                              Currency digerGelirler, Currency donemSonuEmtia, Currency &zarar, Currency &kar)
{
    const Currency gelir = hasilat + digerGelirler + donemSonuEmtia;
    const Currency maliyet = donemBasiEmtia + alinanEmtia + giderler;
    zarar = PozitifFark(maliyet, gelir);
    kar = PozitifFark(gelir, maliyet);
}

void SerbestMeslekHesapla(Currency hasilat, Currency giderler, Currency &kar, Currency &zarar)
{
    zarar = PozitifFark(giderler, hasilat);
    kar = PozitifFark(hasilat, giderler);
}

namespace {

QString numarali(int no, const QString &metin)
{
    return u"%1.\t%2"_s.arg(no).arg(metin);
}

// A column of the book-kind table to focus: the grid's name followed by its member's.
QString defterSutunu(const char *uye)
{
    return u"grTutulanDefterTurleri"_s + QString::fromUtf8(uye);
}

} // namespace

std::optional<TGGeciciRetti> GGeciciKayitKontrolu(const TGGeciciKaydi &k)
{
    const Currency sifir;
    auto ret = [](int no, const QString &metin, const QString &odak, int satir = -1) {
        return std::optional<TGGeciciRetti>(TGGeciciRetti{no, no > 0 ? numarali(no, metin) : metin, odak, satir});
    };
    if (k.TicariKazancZarar + k.TicariKazancKar + k.SerbestMeslekZarar + k.SerbestMeslekKar <= sifir)
        return ret(1,
                   u"Ticari Kazanç (Zarar/Kar) ya da Serbest Meslek Kazancı (Zarar/Kar) bilgilerinden en az birinde "
                   u"bilgi bulunmalıdır."_s,
                   u"aticariKazanczarar"_s);
    if (k.TicariKazancZarar > sifir && k.TicariKazancKar > sifir)
        return ret(2, u"Ticari Kazanç Zarar ve Kar bilgileri aynı anda dolu olamaz."_s, u"aticariKazanczarar"_s);
    if (k.SerbestMeslekZarar > sifir && k.SerbestMeslekKar > sifir)
        return ret(3, u"Serbest Meslek Kazancı Zarar ve Kar bilgileri aynı anda dolu olamaz."_s,
                   u"aSerbestMeslekZarar"_s);
    bool yatirimVar = false;
    Currency yatirim;
    for (const auto &i : k.Indirimler)
        if (i.Turu.trimmed() == u"101"_s) {
            yatirimVar = true;
            yatirim += i.Tutari;
        }
    if (yatirimVar && k.TicariKazancKar == sifir)
        return ret(4,
                   u"Yatırım İndirimi bilgisi Ticari Kazanç Kar bilgisi var ise bulunabilir. 101 kodlu indirim türü"_s,
                   u"aTicariKazancKar"_s);
    if (yatirim > k.TicariKazancKar + k.KanunenKabulEdilmeyenGiderler)
        return ret(12,
                   u"İndirimler tablosunda “Yatırım İndirimi”  bilgisi sadece Ticari Kazanç Kar bilgisi varsa "
                   u"girilebilir ve Yatırım İndirimi bilgisi tutarı Ticari Kazanç Kar bilgisi ile  Kanunen Kabul "
                   u"Edilmeyen Giderler bilgisinin toplamından büyük olmamalıdır."_s,
                   u"aTicariKazancKar"_s);
    {
        QStringList a;
        for (const auto &i : k.Indirimler)
            a << i.Turu.trimmed();
        if (const int r = TekrarlananSatir(a); r >= 0)
            return ret(0, TekrarMesaji(u"İNDİRİMLER"_s, u"Türü"_s), u"grIndirimler"_s, r);
    }
    {
        QStringList a;
        for (const auto &d : k.DefterTurleri)
            a << d.Unvan.trimmed();
        if (const int r = TekrarlananSatir(a); r >= 0)
            return ret(0, TekrarMesaji(u"KAZANCIN TESPİT YÖNTEMİ"_s, u"Unvan"_s), u"grTutulanDefterTurleri"_s, r);
    }
    for (int r = 0; r < k.DefterTurleri.size(); ++r) {
        const Currency p = k.DefterTurleri[r].PayOrani;
        if (p <= sifir || p > Currency::Tamsayi(100))
            return ret(0, u"Pay Oranı bilgisi sıfıra eşit ya da yüzden büyük olmamalıdır."_s,
                       defterSutunu(ggecici::ozel::vergiBildirimi::tutulanDefterTurleri::payOrani), r);
    }
    const bool ticari = k.TicariKazancZarar + k.TicariKazancKar > sifir;
    if (ticari && k.DefterTurleri.isEmpty())
        return ret(26,
                   u"Ticari Kazanç Kar ya da Ticari Kazanç Zarar bilgilerinden birisi girilmişse Kazancın Tespit "
                   u"Yöntemi tablosu doldurulmalıdır."_s,
                   defterSutunu(ggecici::ozel::vergiBildirimi::tutulanDefterTurleri::unvan));
    if (k.TicariKazancZarar + k.TicariKazancKar == sifir && !k.DefterTurleri.isEmpty())
        return ret(27,
                   u"Kazancın Tespit Yöntemi tablosuna bilgi girilmişse Ticari Kazanç Kar ya da Ticari Kazanç Zarar "
                   u"bilgilerinden biri dolu olmalıdır."_s,
                   u"aticariKazanczarar"_s);
    int isletme = 0;
    for (const auto &d : k.DefterTurleri)
        if (d.DefterTuru == 1)
            ++isletme;
    if (isletme != k.IsletmeHesapOzetiSayisi)
        return ret(28,
                   u"Kazancın Tespit Yöntemi tablosunda Kazancın Tespit Şekli İşletme Hesabı Esası olarak seçilen her "
                   u"unvana karşılık bir İşletme Hesabı Özeti doldurulmalıdır."_s,
                   u"grIsletmeHesapOzetleri"_s);
    if (k.SerbestMeslekZarar + k.SerbestMeslekKar > sifir && k.SerbestMeslekSayisi == 0)
        return ret(34,
                   u"Serbest Meslek Kazancı Zarar veya Serbest Meslek Kazancı Kar bilgilerinden birine bilgi "
                   u"girilmişse Serbest Meslek Kazançlarına İlişkin Bildirim eki doldurulmalıdır."_s,
                   u"grSerbestMeslekKazanclari"_s);
    if (const int r = TekrarlananSatir(k.IstisnaTurleri); r >= 0)
        return ret(0, TekrarMesaji(u"İstisnalar"_s, u"İstisna Türü"_s), u"grIstisnalar"_s, r);
    if (k.IsciSayisi > sifir && k.IsciSayisi < Currency::Tamsayi(10))
        return ret(37,
                   u"4325 Sayılı Kanun Kapsamındaki Kazançlara Ait Geçici Vergi İndirimine İlişkin Bildirim "
                   u"bilgilerinde İşçi Sayısı bilgisi girildiği takdirde 10 ya da daha fazla olmalıdır."_s,
                   u"aKanun4325IsciSayisi"_s);
    if (k.IsciSayisi != sifir && k.IndirimeEsasKazanc == sifir)
        return ret(38,
                   u"4325 Sayılı Kanun Kapsamındaki Kazançlara Ait Geçici Vergi İndirimine İlişkin Bildirim "
                   u"bilgilerinde İşçi Sayısı bilgisi girilmişse 4325 Sayılı Kanun Kapsamında İndirime Esas Kazanç "
                   u"Tutarı bilgisi de girilmelidir."_s,
                   u"aKanun4325IndirimeEsasKazanc"_s);
    return std::nullopt;
}
