#include "office/vergi/VergiKayitlari.h"
#include "office/vergi/VergiKayitYazimi.h"
#include "office/vergi/VergiVeri.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/Araclar.h"
#include "ledger/Entegrasyon.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vergitakip::veri;

namespace vergitakip {

namespace {

QString ek(int k)
{
    return u"_%1"_s.arg(k, 2, 10, QLatin1Char('0'));
}

// The columns of an entry in the order kayitOku reads them.
QStringList kayitAlanlari()
{
    QStringList a{u"ID"_s, u"DONEMI"_s, u"VERGI_KODU"_s, u"BEYANNAME_ENT_KODU"_s};
    for (int k = 0; k < kVergiSatirSayisi; ++k) {
        if (k > 0)
            a << u"VERGI_KODU"_s + ek(k);
        a << u"ODEME_TARIHI"_s + ek(k) << u"TAHAKKUK"_s + ek(k) << u"G_ZAMMI"_s + ek(k) << u"ODENEN"_s + ek(k)
          << u"BAKIYE"_s + ek(k);
    }
    a << u"ODEME_YERI"_s << u"ENTEGRE_NO"_s << u"SUBE_KODU"_s << u"DURUM"_s << u"ASGARI_GECIM_INDIRIMI"_s;
    return a;
}

// From column bas on.
TVergiKaydi kayitOku(const TSorgu &s, int bas = 0)
{
    TVergiKaydi r;
    int i = bas;
    r.ID = s.Value(i++).toInt();
    r.Donemi = tarih(s.Value(i++));
    r.VergiKodu = metin(s.Value(i++)).trimmed();
    r.EntegreKodu = para(s.Value(i++));
    for (int k = 0; k < kVergiSatirSayisi; ++k) {
        TVergiSatiri &l = r.Satirlar[size_t(k)];
        l.VergiKodu = k == 0 ? r.VergiKodu : metin(s.Value(i++)).trimmed();
        l.OdemeTarihi = tarih(s.Value(i++));
        l.Tahakkuk = para(s.Value(i++));
        l.GecikmeZammi = para(s.Value(i++));
        l.Odenen = para(s.Value(i++));
        l.Bakiye = para(s.Value(i++));
    }
    r.OdemeYeri = metin(s.Value(i++));
    r.EntegreNo = para(s.Value(i++));
    r.SubeKodu = metin(s.Value(i++));
    r.Durum = s.Value(i++).toInt();
    r.AsgariGecimIndirimi = para(s.Value(i++));
    return r;
}

void kayitDegerleri(TSorgu &s, const QString &firma, const TVergiKaydi &r)
{
    s.ParamByName(u"FIRMA_KODU"_s).SetValue(firma);
    s.ParamByName(u"DONEMI"_s).SetValue(tarihDegeri(r.Donemi));
    s.ParamByName(u"VERGI_KODU"_s).SetValue(VergiKoduAnahtari(r.VergiKodu));
    s.ParamByName(u"BEYANNAME_ENT_KODU"_s).SetValue(deger(r.EntegreKodu));
    for (int k = 0; k < kVergiSatirSayisi; ++k) {
        const TVergiSatiri &l = r.Satirlar[size_t(k)];
        if (k > 0)
            s.ParamByName(u"VERGI_KODU"_s + ek(k)).SetValue(VergiKoduAnahtari(l.VergiKodu));
        s.ParamByName(u"ODEME_TARIHI"_s + ek(k)).SetValue(tarihDegeri(l.OdemeTarihi));
        s.ParamByName(u"TAHAKKUK"_s + ek(k)).SetValue(deger(l.Tahakkuk));
        s.ParamByName(u"G_ZAMMI"_s + ek(k)).SetValue(deger(l.GecikmeZammi));
        s.ParamByName(u"ODENEN"_s + ek(k)).SetValue(deger(l.Odenen));
        s.ParamByName(u"BAKIYE"_s + ek(k)).SetValue(deger(l.Bakiye));
    }
    s.ParamByName(u"ODEME_YERI"_s).SetValue(r.OdemeYeri.left(25));
    s.ParamByName(u"ENTEGRE_NO"_s).SetValue(deger(r.EntegreNo));
    s.ParamByName(u"SUBE_KODU"_s).SetValue(r.SubeKodu);
    s.ParamByName(u"DURUM"_s).SetValue(r.Durum);
    s.ParamByName(u"ASGARI_GECIM_INDIRIMI"_s).SetValue(deger(r.AsgariGecimIndirimi));
}

} // namespace

QHash<QString, QHash<qint64, TVergiKaydi>> AnahtarliVergiKayitlari(const TCalismaBaglami &Baglam,
                                                                   const QList<Currency> &Anahtarlar)
{
    QHash<QString, QHash<qint64, TVergiKaydi>> l;
    if (Anahtarlar.isEmpty())
        return l;
    QStringList yer;
    for (int i = 0; i < Anahtarlar.size(); ++i)
        yer << u":K%1"_s.arg(i);
    oku(Baglam, [&](TSorgu &s) {
        s.SetSQL(u"SELECT FIRMA_KODU, %1 FROM PEL_VERGI_KAYITLARI WHERE BEYANNAME_ENT_KODU IN (%2) ORDER BY DONEMI, "
                 "ID"_s.arg(kayitAlanlari().join(u", "_s), yer.join(u", "_s)));
        for (int i = 0; i < Anahtarlar.size(); ++i)
            s.ParamByName(u"K%1"_s.arg(i)).SetValue(deger(Anahtarlar.at(i)));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const TVergiKaydi r = kayitOku(s, 1);
            l[metin(s.Value(0)).trimmed()].insert(r.EntegreKodu.Ham(), r);
        }
    });
    return l;
}

void VergiKaydiSatiriniYaz(TVeritabani *vt, TTransaction &t, const QString &firma, TVergiKaydi &r)
{
    const QStringList alanlar = kayitAlanlari().mid(1);
    {
        QStringList atamalar;
        for (const QString &a : alanlar)
            atamalar << u"%1 = :%1"_s.arg(a);
        TSorgu s(vt, &t);
        s.SetSQL(u"UPDATE PEL_VERGI_KAYITLARI SET %1 WHERE FIRMA_KODU = :FIRMA_KODU AND BEYANNAME_ENT_KODU = "
                 ":BEYANNAME_ENT_KODU"_s.arg(atamalar.join(u", "_s)));
        kayitDegerleri(s, firma, r);
        s.ExecQuery();
        if (s.RowsAffected() > 0)
            return;
    }
    TSorgu s(vt, &t);
    s.SetSQL(u"INSERT INTO PEL_VERGI_KAYITLARI (FIRMA_KODU, %1) VALUES (:FIRMA_KODU, :%2) RETURNING ID"_s.arg(
        alanlar.join(u", "_s), alanlar.join(u", :"_s)));
    kayitDegerleri(s, firma, r);
    s.ExecQuery();
    r.ID = s.Value(0).toInt();
}

void TVergiKaydi::Hesapla()
{
    TVergiSatiri &t = Satirlar[kToplamSatiri];
    t.Tahakkuk = t.GecikmeZammi = t.Odenen = Currency();
    for (int k = 0; k < kToplamSatiri; ++k) {
        TVergiSatiri &l = Satirlar[size_t(k)];
        l.Bakiye = l.Tahakkuk + l.GecikmeZammi - l.Odenen;
        t.Tahakkuk += l.Tahakkuk;
        t.GecikmeZammi += l.GecikmeZammi;
        t.Odenen += l.Odenen;
    }
    t.Bakiye = t.Tahakkuk + t.GecikmeZammi - t.Odenen;
    t.OdemeTarihi = QDate();
}

void TVergiKaydi::TamamiOdendi()
{
    for (int k = 0; k < kToplamSatiri; ++k) {
        TVergiSatiri &l = Satirlar[size_t(k)];
        l.Odenen = l.Tahakkuk + l.GecikmeZammi;
        if (k > 0 && !l.VergiKodu.isEmpty() && !l.OdemeTarihi.isValid())
            l.OdemeTarihi = Satirlar[0].OdemeTarihi;
    }
    Hesapla();
}

TVergiKaydi YeniVergiKaydi(const TVergiTanimi &Tanim)
{
    TVergiKaydi r;
    r.VergiKodu = Tanim.Kod;
    r.Satirlar[0].VergiKodu = Tanim.Kod;
    r.Satirlar[0].Tahakkuk = Tanim.SabitTutar;
    for (int n = 0; n < kDuzenlenenBagliVergi; ++n) {
        const TBagliVergi &b = Tanim.Bagli[size_t(n)];
        if (b.Kod.trimmed().isEmpty())
            continue;
        r.Satirlar[size_t(n + 1)].VergiKodu = b.Kod.trimmed();
        r.Satirlar[size_t(n + 1)].Tahakkuk = b.SabitTutar;
    }
    r.Hesapla();
    return r;
}

std::optional<TVergiKaydi> VergiKaydiOku(const TCalismaBaglami &Baglam, Currency EntegreKodu, qint32 Yil)
{
    return oku(Baglam, [&](TSorgu &s) -> std::optional<TVergiKaydi> {
        QString sql = u"SELECT FIRST 1 %1 FROM PEL_VERGI_KAYITLARI WHERE FIRMA_KODU = :FIRMA AND BEYANNAME_ENT_KODU "
                      "= :KOD"_s.arg(kayitAlanlari().join(u", "_s));
        if (Yil > 0)
            sql += u" AND EXTRACT(YEAR FROM DONEMI) = :YIL"_s;
        s.SetSQL(sql + u" ORDER BY DONEMI, ID"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed());
        s.ParamByName(u"KOD"_s).SetValue(deger(EntegreKodu));
        if (Yil > 0)
            s.ParamByName(u"YIL"_s).SetValue(Yil);
        s.ExecQuery();
        if (s.Eof())
            return std::nullopt;
        return kayitOku(s);
    });
}

QList<TVergiKaydi> VergiKayitlariOku(const TCalismaBaglami &Baglam)
{
    return oku(Baglam, [&](TSorgu &s) {
        QList<TVergiKaydi> l;
        s.SetSQL(u"SELECT %1 FROM PEL_VERGI_KAYITLARI WHERE FIRMA_KODU = :FIRMA ORDER BY DONEMI, ID"_s.arg(
            kayitAlanlari().join(u", "_s)));
        s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed());
        for (s.ExecQuery(); !s.Eof(); s.Next())
            l.append(kayitOku(s));
        return l;
    });
}

namespace {

const QString kEksikBilgi = QStringLiteral("EKSİK BİLGİ !");

bool anahtarHazirla(const TCalismaBaglami &Baglam, TVergiKaydi &Kayit, TVergiKayitSonucu &sonuc)
{
    if (!Kayit.Donemi.isValid()) {
        sonuc.Mesaj = u"Lütfen \"DÖNEMİ\" bölümünü doldurunuz."_s;
        sonuc.Baslik = kEksikBilgi;
        return false;
    }
    if (Kayit.EntegreKodu < Currency()) {
        const qint32 no = FirmaReferansNoAl(Baglam.FirmaKodu.trimmed());
        if (no <= 0) {
            sonuc.Mesaj = u"Vergi kaydına numara verilemedi."_s;
            sonuc.Baslik = u"KAYIT YAPILMADI !"_s;
            return false;
        }
        Kayit.EntegreKodu = Currency::Tamsayi(no);
    }
    Kayit.VergiKodu = VergiKoduAnahtari(Kayit.VergiKodu);
    Kayit.Satirlar[0].VergiKodu = Kayit.VergiKodu;
    Kayit.Hesapla();
    return true;
}

} // namespace

TVergiKayitSonucu VergiKaydiKaydet(const TCalismaBaglami &Baglam, TVergiKaydi &Kayit)
{
    TVergiKayitSonucu sonuc;
    TVergiKaydi r = Kayit;
    if (!anahtarHazirla(Baglam, r, sonuc))
        return sonuc;
    yaz(Baglam, [&](TVeritabani *vt, TTransaction &t) { VergiKaydiSatiriniYaz(vt, t, Baglam.FirmaKodu.trimmed(), r); });
    Kayit = r;
    sonuc.Kaydedildi = true;
    return sonuc;
}

TVergiKayitSonucu VergiKaydiEntegreEt(const TCalismaBaglami &Baglam, TVergiKaydi &Kayit, bool HataUyarisi)
{
    TVergiKayitSonucu sonuc;
    sonuc.Baslik = u"ENTEGRASYON YAPILMADI !"_s;
    TVergiKaydi r = Kayit;
    r.Hesapla();
    QDate fisTarihi;
    for (int k = 0; k < kToplamSatiri; ++k) {
        const TVergiSatiri &l = r.Satirlar[size_t(k)];
        if (!l.VergiKodu.isEmpty() && l.Odenen > Currency() && l.OdemeTarihi.isValid())
            fisTarihi = std::max(fisTarihi, l.OdemeTarihi);
    }
    if (r.Satirlar[kToplamSatiri].Odenen <= Currency()) {
        sonuc.Mesaj = u"Entegre edilecek ödeme yok: hiçbir satırda ödenen tutar girilmemiş."_s;
        return sonuc;
    }
    if (!fisTarihi.isValid()) {
        sonuc.Mesaj = u"Entegre edilecek ödemelerin ödeme tarihi girilmemiş."_s;
        return sonuc;
    }
    const qint32 yil = fisTarihi.year();
    const QString firma = Baglam.FirmaKodu.trimmed();
    TVergiEntegreKodlari h;
    VergiEntegreKodlariniOku(r.VergiKodu, yil, firma, h);
    const auto hesap = [&h](int i) { return h.EntegreKodu[size_t(i)].trimmed(); };
    const QString kasa = hesap(8), gecikme = hesap(9), kkeGider = hesap(10), kkeAlacak = hesap(11), alacak = hesap(12);

    const TCalismaBaglami b = Baglam.Firmasi(firma, yil);
    TEntegrasyon e(b);
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = eftMahsup;
    e.OzelFisKodu = kVergiOdemesiOzelFisKodu;
    e.EntegreNo = r.EntegreNo > Currency() ? r.EntegreNo : Currency();
    e.HataUyarisi = HataUyarisi;
    e.FisTarihi = fisTarihi;
    e.FisAciklamasi = u"%1 %2 VERGİ ÖDEMESİ"_s.arg(r.VergiKodu, r.Donemi.toString(u"MM/yyyy"_s));
    e.SetBelgeTuru(btTahakkuk);
    QStringList eksik;
    const auto gerekli = [&eksik](const QString &kod, const QString &ad) {
        if (kod.isEmpty() && !eksik.contains(ad))
            eksik << ad;
        return kod;
    };
    Currency toplamOdenen, toplamGecikme;
    for (int k = 0; k < kToplamSatiri; ++k) {
        const TVergiSatiri &l = r.Satirlar[size_t(k)];
        if (l.VergiKodu.isEmpty() || l.Odenen <= Currency())
            continue;
        const Currency gz = std::clamp(l.GecikmeZammi, Currency(), l.Odenen);
        const Currency kalan = l.Odenen - gz;
        const Currency vergi = std::clamp(l.Tahakkuk, Currency(), kalan);
        const Currency fazla = kalan - vergi;
        const QString aciklama = u"%1 %2"_s.arg(l.VergiKodu, e.FisAciklamasi);
        if (vergi > Currency())
            e.FisMaddeleri.SatirEkle(gerekli(hesap(k), u"Entegre %1"_s.arg(k + 1)), QString(), fisTarihi, QString(),
                                     QString(), aciklama, vergi, Currency());
        if (gz > Currency())
            e.FisMaddeleri.SatirEkle(gerekli(gecikme, u"Geçikme Zammı"_s), QString(), fisTarihi, QString(), QString(),
                                     aciklama, gz, Currency());
        if (fazla > Currency())
            e.FisMaddeleri.SatirEkle(gerekli(alacak, u"V.Dairesinden Alacaklar"_s), QString(), fisTarihi, QString(),
                                     QString(), aciklama, fazla, Currency());
        toplamOdenen += l.Odenen;
        toplamGecikme += gz;
    }
    e.FisMaddeleri.SatirEkle(gerekli(kasa, u"Ödeme Hesabı"_s), QString(), fisTarihi, QString(), QString(),
                             e.FisAciklamasi, Currency(), toplamOdenen);
    if (toplamGecikme > Currency()) {
        // the non-deductible interest, a memo pair of its own
        e.FisMaddeleri.SatirEkle(gerekli(kkeGider, u"K.K. Edilmeyen Giderler"_s), QString(), fisTarihi, QString(),
                                 QString(), e.FisAciklamasi, toplamGecikme, Currency());
        e.FisMaddeleri.SatirEkle(gerekli(kkeAlacak, u"K.K. Edilmeyen Giderler"_s), QString(), fisTarihi, QString(),
                                 QString(), e.FisAciklamasi, Currency(), toplamGecikme);
    }
    if (!eksik.isEmpty()) {
        sonuc.Mesaj = u"Vergi entegre kodları tanımlanmamış: %1.\nLütfen \"Entegre Ayarları\" bölümünden %2 vergi "
                      "koduna %3 yılı için hesap kodlarını giriniz."_s.arg(eksik.join(u", "_s), r.VergiKodu)
                          .arg(yil);
        return sonuc;
    }
    if (!anahtarHazirla(Baglam, r, sonuc))
        return sonuc;
    e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
        r.EntegreNo = fisler.isEmpty() ? e.EntegreNo : fisler.first().EntegreNo;
        VergiKaydiSatiriniYaz(&vt, t, firma, r);
        return true;
    };
    if (!e.Kaydet()) {
        sonuc.Mesaj = e.HataMesaji();
        return sonuc;
    }
    Kayit = r;
    sonuc.Kaydedildi = true;
    sonuc.Baslik.clear();
    return sonuc;
}

bool VergiKaydiSil(const TCalismaBaglami &Baglam, Currency EntegreKodu, QString *Hata)
{
    const std::optional<TVergiKaydi> r = VergiKaydiOku(Baglam, EntegreKodu);
    if (!r)
        return true;
    const QString firma = Baglam.FirmaKodu.trimmed();
    const auto satiriSil = [&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        s.SetSQL(u"DELETE FROM PEL_VERGI_KAYITLARI WHERE FIRMA_KODU = :FIRMA AND BEYANNAME_ENT_KODU = :KOD"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(firma);
        s.ParamByName(u"KOD"_s).SetValue(deger(EntegreKodu));
        s.ExecQuery();
    };
    if (r->EntegreNo <= Currency()) {
        yaz(Baglam, satiriSil);
        return true;
    }
    // the voucher lies in the year of its number: (year - 1000) x 10^10 plus the counter
    const qint32 yil = qint32(r->EntegreNo.Ondalik() / 1e10) + 1000;
    TEntegrasyon e(Baglam.Firmasi(firma, yil));
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = eftMahsup;
    e.OzelFisKodu = kVergiOdemesiOzelFisKodu;
    e.EntegreNo = r->EntegreNo;
    e.HataUyarisi = false;
    e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
        satiriSil(&vt, t);
        return true;
    };
    if (!e.FisSil()) {
        if (Hata)
            *Hata = u"Vergi kaydının muhasebe fişi silinemedi; kayıt silinmedi.\n%1"_s.arg(e.HataMesaji());
        return false;
    }
    return true;
}

QList<TVergiOdemeSatiri> VergiOdemeListesi(const TCalismaBaglami &Baglam, const QString &VergiKodu, bool OncekiYillar)
{
    QMap<QString, QString> adlar;
    for (const TVergiTanimi &t : VergiTanimlariOku(Baglam))
        adlar.insert(t.Kod, t.VergiAdi);
    const QString kod = VergiKoduAnahtari(VergiKodu);
    QList<TVergiOdemeSatiri> l;
    for (const TVergiKaydi &r : VergiKayitlariOku(Baglam)) {
        if (!kod.isEmpty() && r.VergiKodu != kod)
            continue;
        const int yil = r.Donemi.isValid() ? r.Donemi.year() : 0;
        if (OncekiYillar ? yil > Baglam.Yil : yil != Baglam.Yil)
            continue;
        const TVergiSatiri &t = r.Satirlar[kToplamSatiri];
        const auto tl = [yil](Currency c) { return yil <= 2004 ? EskiTLdenYeniTLye(c) : c; };
        l.append({r.Donemi, r.VergiKodu, adlar.value(r.VergiKodu), tl(t.Tahakkuk), tl(t.GecikmeZammi), tl(t.Odenen),
                  tl(t.Bakiye), r.Satirlar[0].OdemeTarihi, r.Durum, r.EntegreKodu});
    }
    return l;
}

QList<TTahakkukDetayi> TahakkukDetaylari(const TCalismaBaglami &Baglam, Currency EntegreKodu,
                                         const QString &AnaVergiAdi, QDate *Donemi)
{
    QList<TTahakkukDetayi> l;
    const std::optional<TVergiKaydi> r = VergiKaydiOku(Baglam, EntegreKodu);
    if (!r)
        return l;
    if (Donemi)
        *Donemi = r->Donemi;
    QMap<QString, QString> adlar;
    for (const TVergiKodu &k : VergiKodlariOku(Baglam))
        if (!adlar.contains(k.Kod))
            adlar.insert(k.Kod, k.VergiAdi);
    l.append({r->VergiKodu, AnaVergiAdi, r->Satirlar[0]});
    for (int k = 1; k < kToplamSatiri; ++k) {
        const TVergiSatiri &s = r->Satirlar[size_t(k)];
        if (!s.VergiKodu.isEmpty())
            l.append({s.VergiKodu, adlar.value(s.VergiKodu, u"Tanımsız Vergi"_s), s});
    }
    return l;
}

int VergiEntegreKodlariniTumFirmalaraYaz(const TCalismaBaglami &Baglam,
                                         const QMap<QString, TVergiEntegreKodlari> &Kodlar,
                                         const std::function<void(int, int)> &Ilerleme)
{
    QStringList firmalar;
    {
        // 43: the general-ledger module
        auto r = FirmaListesiSorgusu(Baglam.Yil, 43, Baglam.KullaniciKodu);
        for (r->First(); !r->Eof(); r->Next()) {
            const QString kod = DegerdenMetin(r->FieldByName(u"FIRMA_KODU"_s)).trimmed();
            if (!kod.isEmpty() && !firmalar.contains(kod))
                firmalar << kod;
        }
    }
    int n = 0;
    for (const QString &f : firmalar) {
        if (Ilerleme)
            Ilerleme(n + 1, int(firmalar.size()));
        for (auto i = Kodlar.cbegin(); i != Kodlar.cend(); ++i)
            VergiEntegreKodlariniKaydet(i.key(), i.value(), Baglam.Yil, f);
        ++n;
    }
    return n;
}

} // namespace vergitakip
