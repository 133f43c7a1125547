#include "vat/KDV1Hesabi.h"
#include "BaglamaYollari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/SatirDenetimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/XmlTipler.h"
#include "vat/KDVBeyanOrtak.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

Currency enAz0(Currency c)
{
    return c > Currency() ? c : Currency();
}

Currency oranCarp(Currency matrah, Currency oran)
{
    // rate x base / 100: the rate's four decimals are its scale
    return kdvortak::Oranla(matrah, oran.Ham(), 100 * Currency::Olcek);
}

int tamsayi(const QString &s)
{
    return MetniTamsayiyaCevir(s.trimmed());
}

} // namespace

int KDV1EkranSonSurumu()
{
    const auto birim = TBildirimKatalogu::Genel().Yukle(u"KDV1_1"_s);
    return birim ? birim->SurumSayisi() : 0;
}

QString KDV1SurumReddi(int surum)
{
    if (surum <= KDV1EkranSonSurumu())
        return QString();
    return u"KDV1_%1 sürümü bu ekranda tanımlı değil."_s.arg(surum);
}

bool KDV1UyesiSurumde(const QString &yol, int surum)
{
    // the binding's tree, walked only: one for every call
    static const std::unique_ptr<TVelnaXML> belge = TVelnaXML::Olustur(u"KDV1_1"_s);
    const QString sema = u"KDV1_%1"_s.arg(surum);
    std::vector<std::unique_ptr<TXmlOge>> ogeler;
    TXmlOge *o = belge->beyanname();
    for (const QString &ad : yol.split(u'/')) {
        TXmlNesne *n = o ? o->Bul(ad) : nullptr;
        if (!n || !n->BuSemadaKullanildi(sema))
            return false;
        if (TXmlOgeler *l = n->ListeyeDonustur()) {
            // a list's members are those of its item
            ogeler.push_back(l->GeciciOge());
            o = ogeler.back().get();
        } else {
            o = n->OgeMi();
        }
    }
    return true;
}

QString KDV1KrediKartiMinTekrar(int surum)
{
    return surum < 5 ? u"0"_s : QString();
}

TKDV1Sonucu KDV1Hesapla(const TKDV1Girdisi &g)
{
    TKDV1Sonucu s;
    s.ToplamMatrah = g.Tablo1Matrah + g.KismiMatrah + g.DigerMatrah;
    s.HesaplananKDV = g.Tablo1Vergi + g.KismiVergi + g.DigerVergi;
    s.ToplamKDV = s.HesaplananKDV + g.IlaveEdilecekKDV;
    s.IndirimlerToplami = g.Indirimler;
    s.IndirilecekODToplami = g.IndirilecekODKDV;
    s.TecilEdilebilirKDV = g.IhracHesaplanan;
    s.IhracGerceklesmeyenTecilEdilemeyenKDV = enAz0(s.TecilEdilebilirKDV - g.OncekiTecilEdilecek);
    s.IhracVergiFark = enAz0(g.IhracYuklenilen - g.IhracHesaplanan);
    s.IstisnaKapsamiTeslimVeHizmet = g.KismiIstisnaTutar + g.TamIstisnaTutar;
    s.IadeEdilebilirKDV = g.TamIstisnaKDV + g.DigerIadeKDV;
    const Currency fark = s.ToplamKDV - s.IndirimlerToplami;
    s.TecilEdilecekKDV = enAz0(std::min(s.TecilEdilebilirKDV, fark));
    s.OdenmesiGerekenKDV = enAz0(fark - s.TecilEdilecekKDV);
    const Currency ters = s.IndirimlerToplami - s.ToplamKDV;
    s.IadeEdilmesiGerekenKDV = ters < Currency() ? Currency() : enAz0(std::min(s.IadeEdilebilirKDV, ters));
    s.SonrakiDonemeDevredenKDV = enAz0(ters - s.IadeEdilmesiGerekenKDV);
    s.TeslimVeHizmetAylik = s.ToplamMatrah + s.IstisnaKapsamiTeslimVeHizmet + g.MatrahaDahilOlmayan;
    s.TeslimVeHizmetKumulatif = s.TeslimVeHizmetAylik + g.GecenAyKumulatif;
    return s;
}

Currency KDV1OranliVergi(Currency matrah, Currency oran, int yil)
{
    return oran > Currency() ? ParaYuvarla(oranCarp(matrah, oran), yil) : Currency();
}

Currency KDV1OrandanBedel(Currency kdv, Currency oran, int yil)
{
    return oran > Currency() ? ParaYuvarla(kdvortak::Oranla(kdv, 100 * Currency::Olcek, oran.Ham()), yil) : Currency();
}

Currency KDV1KismiVergi(Currency matrah, Currency oran, qint64 carpan, qint64 bolen, int yil)
{
    if (bolen == 0)
        bolen = 1;
    const Currency tam = oranCarp(matrah, oran);
    return ParaYuvarla(tam - kdvortak::Oranla(tam, carpan, bolen), yil);
}

QStringList KDV1TevkifatOranlari(const QString &kodOrani)
{
    QStringList l;
    for (const QString &s : kodOrani.split(u','))
        if (!s.trimmed().isEmpty())
            l << s.trimmed();
    return l;
}

void KDV1TevkifatOraniAyir(const QString &oran, qint64 &carpan, qint64 &bolen)
{
    const QStringList p = oran.split(u'/');
    carpan = p.size() > 0 ? tamsayi(p.at(0)) : 0;
    bolen = p.size() > 1 ? tamsayi(p.at(1)) : 0;
}

std::optional<TKDV1Retti> KDV1KayitKontrolu(const TKDV1Tablolari &t, int yil, int surum)
{
    // A check runs only where the version's screen shows every table and column it names.
    auto var = [surum](const char *liste, std::initializer_list<const char *> uyeler = {}) {
        const QString yol = QString::fromUtf8(liste);
        if (!KDV1UyesiSurumde(yol, surum))
            return false;
        for (const char *u : uyeler)
            if (!KDV1UyesiSurumde(yol + u'/' + QString::fromUtf8(u), surum))
                return false;
        return true;
    };
    namespace ozel = kdv1::ozel;
    const bool ek03 = var(ozel::ekler::kismiTevkifatUygulananlarEk::yol);
    const bool kismiTuru =
        var(ozel::kismiTevkifatUygulananlar::yol, {ozel::kismiTevkifatUygulananlar::kismiTevkifatUygulananIslemTuru});
    const bool indOD =
        var(ozel::indirilecekKDVODler::yol, {ozel::indirilecekKDVODler::oran, ozel::indirilecekKDVODler::KDVTutari});
    const bool ihracYuklenilen = var(ozel::ihracKaydiylaTeslimler::yol, {ozel::ihracKaydiylaTeslimler::yuklenilenKDV});
    auto ret = [](const QString &mesaj, const QString &izgara, int satir = -1) {
        return std::optional<TKDV1Retti>(TKDV1Retti{mesaj, izgara, satir});
    };
    auto tekrar = [&](const QStringList &anahtarlar, const QString &tablo, const QString &kolonlar,
                      const QString &izgara) -> std::optional<TKDV1Retti> {
        if (const int r = TekrarlananSatir(anahtarlar); r >= 0)
            return ret(TekrarMesaji(tablo, kolonlar), izgara, r);
        return std::nullopt;
    };
    auto kodlar = [](const QList<TKDV1KodSatiri> &l) {
        QStringList a;
        for (const TKDV1KodSatiri &s : l)
            a << s.Kod.trimmed();
        return a;
    };

    // 3
    if (t.Tevkifatsiz.isEmpty() && t.Kismi.isEmpty() && t.Diger.isEmpty() && t.Indirimler.isEmpty())
        return ret(u"1.\tTevkifat Uygulanmayan İşlemler, Kısmi Tevkifat Uygulanan İşlemler, Diğer İşlemler veya "
                   u"İndirimler tablolarından en az birinde bilgi bulunmalıdır."_s,
                   u"grTevkifatUygulanmayanlar"_s);
    // 4
    {
        QStringList a;
        for (const TKDV1OranSatiri &s : t.Tevkifatsiz)
            a << s.Oran.trimmed();
        if (auto r = tekrar(a, u"Tevkifat Uygulanmayan İşlemler"_s, u"Oran"_s, u"grTevkifatUygulanmayanlar"_s))
            return r;
        a.clear();
        for (const TKDV1KismiSatiri &s : t.Kismi)
            a << s.Oran.trimmed() + u'\x1f' + s.TevkifatOrani.trimmed() + u'\x1f' +
                     (kismiTuru ? s.IslemTuru.trimmed() : QString());
        if (auto r = tekrar(a, u"Kısmi Tevkifat Uygulanan İşlemler"_s,
                            kismiTuru ? u"Oran, Tevkifat Oranı, İşlem Türü"_s : u"Oran, Tevkifat Oranı"_s,
                            u"grKismiTevkifatUygulananlar"_s))
            return r;
    }
    // 5
    if (ek03 && !t.Kismi.isEmpty() && t.Ek03.isEmpty())
        return ret(u"2. Matrah kulakçığındaki Kismi Tevkifat Uygulanan İşlemler tablosuna bilgi girilmişse Ekler "
                   u"Kulakçığındaki Kismi Tevkifat Uygulaması Kapsamındaki İşlemlere Ait Bildirim tablosuna da bilgi "
                   u"girilmelidir."_s,
                   u"grkismiTevkifatUygulananlarEk"_s);
    // 6, 7
    for (int r = 0; ek03 && kismiTuru && r < t.Kismi.size(); ++r) {
        const QString tur = t.Kismi[r].IslemTuru.trimmed();
        const int kod = tamsayi(tur);
        bool var = false;
        Currency toplam;
        for (const TKDV1Ek03Satiri &e : t.Ek03)
            if (tamsayi(e.IslemTuru) == kod) {
                var = true;
                toplam += e.Matrah;
            }
        if (!var)
            return ret(u"3. Matrah Kulakçığındaki Kismi Tevkifat Uygulanan İşlemler tablosunda girilen "_s + tur +
                           u" İşlem Türü Ekler Kulakçığındaki Kısmi Tevkifat Uygulaması Kapmasındaki İşlemlere Ait "
                           u"Bildirim tablousndaki Cinsi Alanında bulunamamıştır. Lütfen Bilgilerinizi Kontrol "
                           u"Ediniz."_s,
                       u"grKismiTevkifatUygulananlar"_s, r);
    }
    for (int r = 0; ek03 && kismiTuru && r < t.Kismi.size(); ++r) {
        const QString tur = t.Kismi[r].IslemTuru.trimmed();
        Currency toplam;
        for (const TKDV1Ek03Satiri &e : t.Ek03)
            if (tamsayi(e.IslemTuru) == tamsayi(tur))
                toplam += e.Matrah;
        if (toplam != t.Kismi[r].Matrah)
            return ret(u"4. Matrah Kulakçığındaki Kismi Tevkifat Uygulanan İşlemler tablosunda girilen "_s + tur +
                           u" İşlem Türü Kodlu Matrah ların toplamı Ekler Kulakçığındaki Kismi Tevkifat Uygulaması "
                           u"Kapmasındaki İşlemlere Ait Bildirim Tablosunda aynı işlem türüne sahip matrahların "
                           u"toplamına eşit değildir. Lütfen Bilgilerinizi Kontrol Ediniz."_s,
                       u"grKismiTevkifatUygulananlar"_s, r);
    }
    // 8
    if (auto r = tekrar(kodlar(t.Diger), u"Diğer İşlemler"_s, u"İşlem Türü"_s, u"grDigerIslemler"_s))
        return r;
    for (int r = 0; r < t.Diger.size(); ++r)
        if (t.Diger[r].Vergi > t.Diger[r].Tutar)
            return ret(u"5. Vergi, Matrahtan büyük olamaz"_s, u"grDigerIslemler"_s, r);
    // 9
    if (auto r = tekrar(kodlar(t.Indirimler), u"İndirimler"_s, u"İndirim Türü"_s, u"grIndirimler"_s))
        return r;
    if (indOD) {
        QStringList a;
        for (const TKDV1IndOranSatiri &s : t.IndirilecekOD)
            a << s.Oran.trimmed();
        if (auto r = tekrar(a, u"Bu Döneme Ait İndirilecek KDV Tutarının Oranlara Göre Dağılımı"_s, u"KDV Oranı"_s,
                            u"grIndirilecekKDVODler"_s))
            return r;
    }
    // 10, 11
    if (indOD) {
        Currency v102, od;
        bool var102 = false;
        for (const TKDV1KodSatiri &s : t.Indirimler)
            if (s.Kod.trimmed() == u"102"_s && !var102) {
                var102 = true;
                v102 = s.Vergi;
            }
        for (const TKDV1IndOranSatiri &s : t.IndirilecekOD)
            od += s.KDV;
        if (v102 != od)
            return ret(u"13. Bu Döneme Ait İndirilecek KDV Tutarının Oranlara Göre Dağılımı Bilgilerinde KDV Tutarı "
                       u"toplamı  Toplam KDV Tutarı bilgisine eşit olmalıdır."_s,
                       u"grIndirilecekKDVODler"_s);
        if (var102 && t.IndirilecekOD.isEmpty())
            return ret(u"14.\tİndirimler tablosunda Bu Döneme Ait İndirilecek KDV bilgisi girilmişse, Bu Döneme Ait "
                       u"İndirilecek KDV Tutarının Oranlara Göre Dağılımı bilgiside girilmelidir"_s,
                       u"grIndirilecekKDVODler"_s);
    }
    // 12
    {
        QStringList a;
        for (const TKDV1IhracSatiri &s : t.Ihrac)
            a << s.Oran.trimmed();
        if (auto r = tekrar(a, u"İhraç Kaydıyla Teslimler"_s, u"Oran"_s, u"grIhracKaydiylaTeslimler"_s))
            return r;
        for (int r = 0; ihracYuklenilen && r < t.Ihrac.size(); ++r)
            if (t.Ihrac[r].Yuklenilen > t.Ihrac[r].Bedel)
                return ret(u"İhraç Kaydıyla Teslimler bilgilerinde Yüklenilen KDV Teslim Bedelinden büyük olamaz."_s,
                           u"grIhracKaydiylaTeslimler"_s, r);
    }
    // 13
    if (auto r = tekrar(kodlar(t.KismiIstisna), u"Kısmi İstisna Kapsamına Giren İşlemler"_s, u"İstisna Türü"_s,
                        u"grKismiIstisnalar"_s))
        return r;
    if (auto r = tekrar(kodlar(t.TamIstisna), u"Tam İstisna Kapsamına Giren İşlemler"_s, u"İstisna Türü"_s,
                        u"grTamIstisnalar"_s))
        return r;
    for (const auto &[l, izgara] :
         {std::pair{&t.KismiIstisna, u"grKismiIstisnalar"_s}, std::pair{&t.TamIstisna, u"grTamIstisnalar"_s}})
        for (int r = 0; r < l->size(); ++r)
            if (l->at(r).Vergi > l->at(r).Tutar)
                return ret(u"Yüklenilen KDV Teslim ve Hizmet Tutarı'ndan büyük olamaz."_s, izgara, r);
    // 14
    if (auto r =
            tekrar(kodlar(t.DigerIade), u"Diğer İade Hakkı Doğuran İşlemler"_s, u"İşlem Türü"_s, u"grDigerIadeler"_s))
        return r;
    for (int r = 0; r < t.DigerIade.size(); ++r)
        if (t.DigerIade[r].Vergi > t.DigerIade[r].Tutar)
            return ret(u"İadeye Konu Olan KDV, Teslim ve Hizmet Tutarı'ndan büyük olamaz."_s, u"grDigerIadeler"_s, r);
    // 15, 16
    {
        int ilk91 = -1;
        for (int r = 0; r < t.DigerIade.size() && ilk91 < 0; ++r)
            if (t.DigerIade[r].Madde.trimmed() == u"9/1"_s)
                ilk91 = r;
        if (ilk91 >= 0 && t.Kismi.isEmpty())
            return ret(u"29.\tDiğer İade Hakkı Doğuran İşlemler bilgilerinde en az bir KDVK 9/1 Md No'lu Tevkif "
                       u"Edilen KDV bilgisi girilmişse, Kısmi Tevkifat Uygulanana İşlemler tablosunda en az bir bilgi "
                       u"bulunmalıdır."_s,
                       u"grKismiTevkifatUygulananlar"_s);
        Currency kismiMatrah;
        for (const TKDV1KismiSatiri &s : t.Kismi)
            kismiMatrah += s.Matrah;
        if (ilk91 >= 0 && t.DigerIade[ilk91].Tutar != Currency() && t.DigerIade[ilk91].Tutar != kismiMatrah)
            return ret(u"30.\tDiğer İade Hakkı Doğuran İşlemler bilgilerinde yer alan KDVK 9/1 Md No'lu Tevkif "
                       u"Edilen KDV bilgileri toplamı bilgisi, Kısmi Tevkifat Uygulanan İşlemlerde yer alan "
                       u"bilgilerin matrah toplamları bilgisine eşit olmalıdır."_s,
                       u"grDigerIadeler"_s, ilk91);
    }
    // 17
    for (int r = 0; ek03 && r < t.Ek03.size(); ++r) {
        const TKDV1Ek03Satiri &e = t.Ek03[r];
        if (e.Tarih.isValid() && e.Tarih.year() != yil)
            return ret(u"Girilen Tarih Değeri Beyanname Dönemi Dışında Olamaz."_s, u"grkismiTevkifatUygulananlarEk"_s,
                       r);
        if (e.Tckn.trimmed().isEmpty() && e.Vkn.trimmed().isEmpty())
            return ret(u"TC Kimlik No veya Vergi Kimlik No alanlarından birinin doldurulması zorunludur."_s,
                       u"grkismiTevkifatUygulananlarEk"_s, r);
    }
    return std::nullopt;
}

QVariantMap KDV1KayitSutunlari(const TKDV1Sonucu &s, Currency ilaveEdilecek, Currency oncekiDonemDevir,
                               Currency beyanDamga)
{
    auto p = [](Currency c) { return QVariant::fromValue(c); };
    return {{u"ODENECEK"_s, p(s.OdenmesiGerekenKDV)},
            {u"ONCEKI_DONEM_DEVIR"_s, p(oncekiDonemDevir)},
            {u"SONRAKI_DONEME_DEVIR"_s, p(s.SonrakiDonemeDevredenKDV)},
            {u"KUMULATIF_MATRAH"_s, p(s.TeslimVeHizmetKumulatif)},
            {u"ONCEKI_DON_DEV_KUMULATIF"_s, p(s.TeslimVeHizmetKumulatif - s.TeslimVeHizmetAylik)},
            {u"BEYAN_DAMGA"_s, p(beyanDamga)},
            {u"THK_TUTAR"_s, p(s.OdenmesiGerekenKDV + beyanDamga)},
            {u"MATRAH"_s, p(s.ToplamMatrah)},
            {u"HESAPLANAN_VERGI"_s, p(s.HesaplananKDV)},
            {u"ILAVE_VERGI"_s, p(ilaveEdilecek)},
            {u"VERGI_TOPLAMI"_s, p(s.ToplamKDV)},
            {u"DONEM_INDIRIMLERI"_s, p(s.IndirimlerToplami)},
            {u"INDIRIMLER_TOPLAMI"_s, p(s.IndirimlerToplami)},
            {u"IADE_TUTARI"_s, p(s.IadeEdilmesiGerekenKDV)},
            {u"TECIL_EDILECEK_TUTAR"_s, p(s.TecilEdilecekKDV)}};
}

Currency KDV1PosTutari(const QString &firmaKodu, int yil, int ayBas, int ayBit)
{
    TSorguCalistir r(u"PEL_GIB_POS"_s, dtQuery);
    r.Ekle(u"SELECT SUM(TUTAR) FROM PEL_GIB_POS WHERE FIRMA_KODU=:FIRMAKODU AND YIL=:YIL AND AY BETWEEN "
           ":AY_BASLANGIC AND :AY_BITIS"_s);
    r.ParamByName(u"FIRMAKODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.ParamByName(u"AY_BASLANGIC"_s).SetValue(ayBas);
    r.ParamByName(u"AY_BITIS"_s).SetValue(ayBit);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? DegeriParayaCevir(q->Value(0)) : Currency();
}
