#include "ledger/HizliFisFormulu.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using i128 = __int128;

// Values are fixed point with ten fraction digits: a rate times an amount stays exact, a division is rounded there.
constexpr int kHane = 10;

constexpr i128 onunKuvveti(int us)
{
    i128 k = 1;
    for (int i = 0; i < us; ++i)
        k *= 10;
    return k;
}
constexpr i128 kOlcek = onunKuvveti(kHane);

// a / b rounded half away from zero.
i128 yuvarlakBol(i128 a, i128 b)
{
    const bool negatif = (a < 0) != (b < 0);
    const i128 ma = a < 0 ? -a : a, mb = b < 0 ? -b : b;
    i128 bolum = ma / mb;
    if (2 * (ma % mb) >= mb)
        ++bolum;
    return negatif ? -bolum : bolum;
}

// The value rounded to hane fraction digits (0 to kHane), still at the scale.
i128 yuvarla(i128 deger, int hane)
{
    const i128 adim = onunKuvveti(kHane - hane);
    return yuvarlakBol(deger, adim) * adim;
}

struct TDugum
{
    enum TTur { dSayi, dAlan, dIslem, dEksi, dYuvarla } Tur = dSayi;
    i128 Sayi = 0;
    QString Ad;
    QChar Islem;
    int Sol = -1, Sag = -1;
    int Yer = 0;
};

class TCozumleyici
{
public:
    TCozumleyici(const QString &metin, const QStringList *alanlar) : fMetin(metin), fAlanlar(alanlar) {}

    std::vector<TDugum> Dugumler;
    int Kok = -1;
    QString Hata;

    bool Coz()
    {
        bosluk();
        if (fYer >= fMetin.size())
            return hata(fYer, u"formül boş."_s);
        Kok = toplam();
        if (Kok < 0)
            return false;
        bosluk();
        if (fYer < fMetin.size())
            return hata(fYer, u"beklenmeyen '%1'."_s.arg(fMetin.at(fYer)));
        return true;
    }

private:
    const QString &fMetin;
    const QStringList *fAlanlar;
    qsizetype fYer = 0;
    // inside Round( ) a comma separates the digits, it is no decimal separator
    int fIslevIci = 0;

    bool hata(qsizetype yer, const QString &neden)
    {
        if (Hata.isEmpty())
            Hata = u"%1. karakterde hata: %2"_s.arg(yer + 1).arg(neden);
        return false;
    }
    void bosluk()
    {
        while (fYer < fMetin.size() && fMetin.at(fYer).isSpace())
            ++fYer;
    }
    bool bak(QChar c)
    {
        bosluk();
        return fYer < fMetin.size() && fMetin.at(fYer) == c;
    }
    int ekle(TDugum d)
    {
        Dugumler.push_back(std::move(d));
        return int(Dugumler.size()) - 1;
    }
    int islem(QChar op, int sol, int sag, qsizetype yer)
    {
        TDugum d;
        d.Tur = TDugum::dIslem;
        d.Islem = op;
        d.Sol = sol;
        d.Sag = sag;
        d.Yer = int(yer);
        return ekle(std::move(d));
    }

    int toplam()
    {
        int sol = carpim();
        while (sol >= 0 && (bak(u'+') || bak(u'-'))) {
            const qsizetype yer = fYer;
            const QChar op = fMetin.at(fYer++);
            const int sag = carpim();
            if (sag < 0)
                return -1;
            sol = islem(op, sol, sag, yer);
        }
        return sol;
    }
    int carpim()
    {
        int sol = tekli();
        while (sol >= 0 && (bak(u'*') || bak(u'/'))) {
            const qsizetype yer = fYer;
            const QChar op = fMetin.at(fYer++);
            const int sag = tekli();
            if (sag < 0)
                return -1;
            sol = islem(op, sol, sag, yer);
        }
        return sol;
    }
    int tekli()
    {
        if (bak(u'-') || bak(u'+')) {
            const qsizetype yer = fYer;
            const bool eksi = fMetin.at(fYer++) == u'-';
            const int ic = tekli();
            if (ic < 0 || !eksi)
                return ic;
            TDugum d;
            d.Tur = TDugum::dEksi;
            d.Sol = ic;
            d.Yer = int(yer);
            return ekle(std::move(d));
        }
        return oge();
    }
    int oge()
    {
        bosluk();
        if (fYer >= fMetin.size())
            return hata(fYer, u"formül eksik bitiyor."_s), -1;
        const QChar c = fMetin.at(fYer);
        if (c == u'(') {
            ++fYer;
            const int ic = toplam();
            if (ic < 0)
                return -1;
            if (!bak(u')'))
                return hata(fYer, u"')' bekleniyor."_s), -1;
            ++fYer;
            return ic;
        }
        if (c.isDigit())
            return sayi();
        if (c.isLetter() || c == u'_')
            return ad();
        return hata(fYer, u"sayı, alan adı ya da '(' bekleniyor."_s), -1;
    }
    int sayi()
    {
        const qsizetype bas = fYer;
        i128 mantis = 0;
        int kesir = -1;
        for (; fYer < fMetin.size(); ++fYer) {
            const QChar c = fMetin.at(fYer);
            if (c.isDigit()) {
                if (kesir >= kHane)
                    return hata(bas, u"sayının en çok %1 ondalık hanesi olabilir."_s.arg(kHane)), -1;
                if (mantis > onunKuvveti(24))
                    return hata(bas, u"sayı çok büyük."_s), -1;
                mantis = mantis * 10 + c.digitValue();
                if (kesir >= 0)
                    ++kesir;
            } else if ((c == u'.' || (c == u',' && fIslevIci == 0)) && kesir < 0) {
                kesir = 0;
            } else {
                break;
            }
        }
        if (kesir == 0)
            return hata(fYer - 1, u"ondalık ayırıcıdan sonra rakam bekleniyor."_s), -1;
        TDugum d;
        d.Sayi = mantis * onunKuvveti(kHane - qMax(kesir, 0));
        d.Yer = int(bas);
        return ekle(std::move(d));
    }
    int ad()
    {
        const qsizetype bas = fYer;
        while (fYer < fMetin.size() && (fMetin.at(fYer).isLetterOrNumber() || fMetin.at(fYer) == u'_'))
            ++fYer;
        const QString ad = fMetin.mid(bas, fYer - bas);
        if (bak(u'('))
            return islev(ad, bas);
        if (fAlanlar) {
            const QString anahtar = HizliFisAlanAnahtari(ad);
            bool var = false;
            for (const QString &a : *fAlanlar)
                var = var || HizliFisAlanAnahtari(a) == anahtar;
            if (!var)
                return hata(bas, u"\"%1\" adlı alan tanımlı değil."_s.arg(ad)), -1;
        }
        TDugum d;
        d.Tur = TDugum::dAlan;
        d.Ad = ad;
        d.Yer = int(bas);
        return ekle(std::move(d));
    }
    int islev(const QString &ad, qsizetype bas)
    {
        const QString anahtar = HizliFisAlanAnahtari(ad);
        if (anahtar != u"ROUND"_s && anahtar != u"YUVARLA"_s)
            return hata(bas, u"\"%1\" adlı işlev yok."_s.arg(ad)), -1;
        ++fYer; // '('
        TDugum d;
        d.Tur = TDugum::dYuvarla;
        d.Yer = int(bas);
        ++fIslevIci;
        d.Sol = toplam();
        --fIslevIci;
        if (d.Sol < 0)
            return -1;
        if (bak(u',') || bak(u';')) {
            ++fYer;
            bosluk();
            const qsizetype haneYeri = fYer;
            qint64 hane = 0;
            bool rakamVar = false;
            while (fYer < fMetin.size() && fMetin.at(fYer).isDigit() && hane <= kHane) {
                hane = hane * 10 + fMetin.at(fYer++).digitValue();
                rakamVar = true;
            }
            if (!rakamVar || hane > kHane)
                return hata(haneYeri, u"0 ile %1 arasında bir hane sayısı bekleniyor."_s.arg(kHane)), -1;
            d.Sayi = hane;
        }
        if (!bak(u')'))
            return hata(fYer, u"')' bekleniyor."_s), -1;
        ++fYer;
        return ekle(std::move(d));
    }
};

} // namespace

QString HizliFisAlanAnahtari(const QString &ad)
{
    return TurkceBuyukHarfeCevir(ad.trimmed());
}

struct THizliFisFormulu::TIc
{
    std::vector<TDugum> Dugumler;
    int Kok = -1;

    // False with the reason; the value at the scale in sonuc.
    bool hesapla(int i, const QHash<QString, Currency> &degerler, i128 &sonuc, QString &hata) const
    {
        const TDugum &d = Dugumler[size_t(i)];
        switch (d.Tur) {
        case TDugum::dSayi:
            sonuc = d.Sayi;
            return true;
        case TDugum::dAlan: {
            const auto bulunan = degerler.constFind(HizliFisAlanAnahtari(d.Ad));
            if (bulunan == degerler.cend()) {
                hata = u"\"%1\" alanının değeri yok."_s.arg(d.Ad);
                return false;
            }
            sonuc = i128(bulunan->Ham()) * onunKuvveti(kHane - 4);
            return true;
        }
        case TDugum::dEksi:
            if (!hesapla(d.Sol, degerler, sonuc, hata))
                return false;
            sonuc = -sonuc;
            return true;
        case TDugum::dYuvarla:
            if (!hesapla(d.Sol, degerler, sonuc, hata))
                return false;
            sonuc = yuvarla(sonuc, int(d.Sayi));
            return true;
        case TDugum::dIslem:
            break;
        }
        i128 a = 0, b = 0;
        if (!hesapla(d.Sol, degerler, a, hata) || !hesapla(d.Sag, degerler, b, hata))
            return false;
        const auto tasma = [&hata, &d] {
            hata = u"%1. karakterdeki işlemin sonucu çok büyük."_s.arg(d.Yer + 1);
            return false;
        };
        if (d.Islem == u'+') {
            if (__builtin_add_overflow(a, b, &sonuc))
                return tasma();
        } else if (d.Islem == u'-') {
            if (__builtin_sub_overflow(a, b, &sonuc))
                return tasma();
        } else if (d.Islem == u'*') {
            i128 carpim = 0;
            if (__builtin_mul_overflow(a, b, &carpim))
                return tasma();
            sonuc = yuvarlakBol(carpim, kOlcek);
        } else {
            if (b == 0) {
                hata = u"%1. karakterde sıfıra bölme."_s.arg(d.Yer + 1);
                return false;
            }
            i128 pay = 0;
            if (__builtin_mul_overflow(a, kOlcek, &pay))
                return tasma();
            sonuc = yuvarlakBol(pay, b);
        }
        return true;
    }
};

THizliFisFormulu::THizliFisFormulu() : d(std::make_unique<TIc>()) {}
THizliFisFormulu::~THizliFisFormulu() = default;
THizliFisFormulu::THizliFisFormulu(THizliFisFormulu &&) noexcept = default;
THizliFisFormulu &THizliFisFormulu::operator=(THizliFisFormulu &&) noexcept = default;

std::optional<THizliFisFormulu> THizliFisFormulu::Coz(const QString &metin, QString &hata, const QStringList *alanlar)
{
    TCozumleyici c(metin, alanlar);
    if (!c.Coz()) {
        hata = c.Hata;
        return std::nullopt;
    }
    THizliFisFormulu f;
    f.d->Dugumler = std::move(c.Dugumler);
    f.d->Kok = c.Kok;
    return f;
}

std::optional<Currency> THizliFisFormulu::Hesapla(const QHash<QString, Currency> &degerler, QString &hata) const
{
    i128 sonuc = 0;
    if (!d->hesapla(d->Kok, degerler, sonuc, hata))
        return std::nullopt;
    const i128 ham = yuvarlakBol(sonuc, onunKuvveti(kHane - 4));
    if (ham > i128(std::numeric_limits<qint64>::max()) || ham < i128(std::numeric_limits<qint64>::min())) {
        hata = u"Formülün sonucu para alanına sığmıyor."_s;
        return std::nullopt;
    }
    return Currency::HamDegerden(qint64(ham));
}

QStringList THizliFisFormulu::Adlar() const
{
    QStringList adlar;
    for (const TDugum &dugum : d->Dugumler)
        if (dugum.Tur == TDugum::dAlan)
            adlar.append(dugum.Ad);
    return adlar;
}

// ---- Templates ----

namespace {

Currency kurusaYuvarla(Currency c)
{
    return Currency::HamDegerden(qint64(yuvarlakBol(c.Ham(), 100) * 100));
}

QString satirFormuluAdi(int satir, bool borc)
{
    return u"%1. satırın %2 formülü"_s.arg(satir + 1).arg(borc ? u"borç"_s : u"alacak"_s);
}

} // namespace

QString HizliFisSablonunuDenetle(const THizliFisSablonu &sablon)
{
    QStringList adlar;
    QString hata;
    for (const THizliFisAlani &a : sablon.Alanlar) {
        const QString ad = a.Ad.trimmed();
        if (ad.isEmpty())
            return u"Alan adı boş olamaz."_s;
        bool gecerli = ad.at(0).isLetter() || ad.at(0) == u'_';
        for (QChar c : ad)
            gecerli = gecerli && (c.isLetterOrNumber() || c == u'_');
        const QString anahtar = HizliFisAlanAnahtari(ad);
        if (!gecerli || anahtar == u"ROUND"_s || anahtar == u"YUVARLA"_s)
            return u"\"%1\" alan adı olamaz: harfle başlamalı, harf, rakam ve _ dışında karakter içermemelidir."_s.arg(
                ad);
        for (const QString &onceki : adlar)
            if (HizliFisAlanAnahtari(onceki) == anahtar)
                return u"\"%1\" adlı alan iki kez tanımlanmış."_s.arg(ad);
        if (!a.Formul.trimmed().isEmpty() && !THizliFisFormulu::Coz(a.Formul, hata, &adlar))
            return u"%1 alanının formülü hatalı: %2"_s.arg(ad, hata);
        if (a.Formul.trimmed().isEmpty() && !a.VarsayilanDeger.trimmed().isEmpty() &&
            !THizliFisFormulu::Coz(a.VarsayilanDeger, hata, &adlar))
            return u"%1 alanının varsayılan değeri hatalı: %2"_s.arg(ad, hata);
        adlar.append(ad);
    }
    for (int i = 0; i < sablon.Satirlar.size(); ++i) {
        const THizliFisSatiri &s = sablon.Satirlar.at(i);
        if (s.HesapKodu.trimmed().isEmpty())
            return u"%1. satırın hesap kodu boş olamaz."_s.arg(i + 1);
        if (s.Borc.trimmed().isEmpty() && s.Alacak.trimmed().isEmpty())
            return u"%1. satırın borç ya da alacak formülü olmalıdır."_s.arg(i + 1);
        for (const bool borc : {true, false}) {
            const QString &f = borc ? s.Borc : s.Alacak;
            if (!f.trimmed().isEmpty() && !THizliFisFormulu::Coz(f, hata, &adlar))
                return u"%1 hatalı: %2"_s.arg(satirFormuluAdi(i, borc), hata);
        }
    }
    return {};
}

bool HizliFisSatirlariniHesapla(const THizliFisSablonu &sablon, const QHash<QString, Currency> &girilenler,
                                QList<TEntegrasyonFisMaddesi> &satirlar, QString &hata)
{
    satirlar.clear();
    hata = HizliFisSablonunuDenetle(sablon);
    if (!hata.isEmpty())
        return false;
    QHash<QString, Currency> degerler;
    for (auto it = girilenler.cbegin(); it != girilenler.cend(); ++it)
        degerler.insert(HizliFisAlanAnahtari(it.key()), it.value());
    QString neden;
    for (const THizliFisAlani &a : sablon.Alanlar) {
        const QString anahtar = HizliFisAlanAnahtari(a.Ad);
        const bool hesaplanan = !a.Formul.trimmed().isEmpty();
        if (!hesaplanan && degerler.contains(anahtar))
            continue;
        const QString &metin = hesaplanan ? a.Formul : a.VarsayilanDeger;
        if (metin.trimmed().isEmpty()) {
            degerler.insert(anahtar, Currency());
            continue;
        }
        const auto f = THizliFisFormulu::Coz(metin, neden);
        const auto deger = f ? f->Hesapla(degerler, neden) : std::nullopt;
        if (!deger) {
            hata = u"%1 alanı hesaplanamadı: %2"_s.arg(a.Ad.trimmed(), neden);
            return false;
        }
        degerler.insert(anahtar, *deger);
    }
    for (int i = 0; i < sablon.Satirlar.size(); ++i) {
        const THizliFisSatiri &s = sablon.Satirlar.at(i);
        Currency tutar[2];
        for (const bool borc : {true, false}) {
            const QString &metin = borc ? s.Borc : s.Alacak;
            if (metin.trimmed().isEmpty())
                continue;
            const auto f = THizliFisFormulu::Coz(metin, neden);
            const auto deger = f ? f->Hesapla(degerler, neden) : std::nullopt;
            if (!deger) {
                hata = u"%1 hesaplanamadı: %2"_s.arg(satirFormuluAdi(i, borc), neden);
                satirlar.clear();
                return false;
            }
            tutar[borc ? 0 : 1] = kurusaYuvarla(*deger);
        }
        if (tutar[0] == Currency() && tutar[1] == Currency())
            continue;
        TEntegrasyonFisMaddesi m;
        m.HesapKodu = s.HesapKodu.trimmed();
        m.Borc = tutar[0];
        m.Alacak = tutar[1];
        satirlar.append(m);
    }
    return true;
}

// ---- Storage ----

namespace {

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

void kapsam(TSorgu &s)
{
    s.ParamByName(u"FIRMA"_s).SetValue(Firma.GercekKod.trimmed());
    s.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
}

void geriAl(TTransaction &t)
{
    try {
        if (t.Active())
            t.Rollback();
    } catch (const TVeritabaniHatasi &) {
    }
}

const QString kKapsam = u"FIRMA_KODU=:FIRMA AND YIL=:YIL"_s;

void sil(TVeritabani *vt, TTransaction &t, const QString &kod)
{
    for (const auto &[tablo, alan] : {std::pair{u"PEL_MUH_FIS_TANIM"_s, u"KOD"_s},
                                      std::pair{u"PEL_MUH_FIS_TANIM_ALANLAR"_s, u"SABLON_KODU"_s},
                                      std::pair{u"PEL_MUH_FIS_TANIM_YEVMIYE"_s, u"SABLON_KODU"_s}}) {
        TSorgu s(vt, &t);
        s.SetSQL(u"DELETE FROM %1 WHERE %2 AND %3=:KOD"_s.arg(tablo, kKapsam, alan));
        kapsam(s);
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ExecQuery();
        s.Close();
    }
}

QVariant bosIseNull(const QString &m)
{
    return m.trimmed().isEmpty() ? QVariant() : QVariant(m.trimmed());
}

} // namespace

QList<std::pair<QString, QString>> HizliFisSablonlari()
{
    QList<std::pair<QString, QString>> liste;
    TVeritabani *vt = veritabani();
    if (!vt)
        return liste;
    TTransaction t(vt, KisaOkumaParametreleri());
    {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT KOD, ADI FROM PEL_MUH_FIS_TANIM WHERE %1 ORDER BY KOD"_s.arg(kKapsam));
        kapsam(s);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            liste.append({s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed()});
    }
    t.Commit();
    return liste;
}

std::optional<THizliFisSablonu> HizliFisSablonuOku(const QString &kod)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return std::nullopt;
    THizliFisSablonu sablon;
    TTransaction t(vt, KisaOkumaParametreleri());
    bool bulundu = false;
    {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT FIRST 1 KOD, ADI FROM PEL_MUH_FIS_TANIM WHERE %1 AND KOD=:KOD ORDER BY ID"_s.arg(kKapsam));
        kapsam(s);
        s.ParamByName(u"KOD"_s).SetValue(kod.trimmed());
        s.ExecQuery();
        if (!s.Eof()) {
            bulundu = true;
            sablon.Kod = s.Value(0).toString().trimmed();
            sablon.Adi = s.Value(1).toString().trimmed();
        }
    }
    if (bulundu) {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT ALAN_ADI, ACIKLAMA, FORMUL, VARSAYILAN_DEGER FROM PEL_MUH_FIS_TANIM_ALANLAR WHERE %1 AND "
                 "SABLON_KODU=:KOD ORDER BY ID"_s.arg(kKapsam));
        kapsam(s);
        s.ParamByName(u"KOD"_s).SetValue(sablon.Kod);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            sablon.Alanlar.append({s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed(),
                                   s.Value(2).toString(), s.Value(3).toString().trimmed()});
        TSorgu y(vt, &t);
        y.SetSQL(u"SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS_TANIM_YEVMIYE WHERE %1 AND SABLON_KODU=:KOD "
                 "ORDER BY ID"_s.arg(kKapsam));
        kapsam(y);
        y.ParamByName(u"KOD"_s).SetValue(sablon.Kod);
        for (y.ExecQuery(); !y.Eof(); y.Next())
            sablon.Satirlar.append({y.Value(0).toString().trimmed(), y.Value(1).toString().trimmed(),
                                    y.Value(2).toString().trimmed()});
    }
    t.Commit();
    if (!bulundu)
        return std::nullopt;
    return sablon;
}

bool HizliFisSablonuKaydet(const THizliFisSablonu &sablon, QString &hata)
{
    const QString kod = sablon.Kod.trimmed();
    if (kod.isEmpty()) {
        hata = u"Şablon kodu boş olamaz."_s;
        return false;
    }
    if (kod.size() > 10 || sablon.Adi.trimmed().size() > 30) {
        hata = u"Şablon kodu en çok 10, şablon adı en çok 30 karakter olabilir."_s;
        return false;
    }
    hata = HizliFisSablonunuDenetle(sablon);
    if (!hata.isEmpty())
        return false;
    for (int i = 0; i < sablon.Satirlar.size(); ++i) {
        const THizliFisSatiri &s = sablon.Satirlar.at(i);
        if (s.HesapKodu.trimmed().size() > 21 || s.Borc.trimmed().size() > 21 || s.Alacak.trimmed().size() > 21) {
            hata = u"%1. satırın hesap kodu ve formülleri en çok 21 karakter olabilir."_s.arg(i + 1);
            return false;
        }
    }
    for (const THizliFisAlani &a : sablon.Alanlar)
        if (a.Ad.trimmed().size() > 20 || a.Aciklama.trimmed().size() > 75 ||
            a.VarsayilanDeger.trimmed().size() > 50) {
            hata = u"%1 alanının adı en çok 20, açıklaması 75, varsayılan değeri 50 karakter olabilir."_s.arg(
                a.Ad.trimmed());
            return false;
        }
    TVeritabani *vt = veritabani();
    if (!vt) {
        hata = u"Veritabanı bağlantısı yok; şablon kaydedilemedi."_s;
        return false;
    }
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        sil(vt, t, kod);
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_MUH_FIS_TANIM (FIRMA_KODU, YIL, KOD, ADI) VALUES (:FIRMA, :YIL, :KOD, :ADI)"_s);
            kapsam(s);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ParamByName(u"ADI"_s).SetValue(bosIseNull(sablon.Adi));
            s.ExecQuery();
            s.Close();
        }
        for (const THizliFisAlani &a : sablon.Alanlar) {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_MUH_FIS_TANIM_ALANLAR (FIRMA_KODU, YIL, SABLON_KODU, ALAN_ADI, ACIKLAMA, "
                     "ALAN_TURU, FORMUL, VARSAYILAN_DEGER) VALUES (:FIRMA, :YIL, :KOD, :AD, :ACIKLAMA, :TUR, :FORMUL, "
                     ":VARSAYILAN)"_s);
            kapsam(s);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ParamByName(u"AD"_s).SetValue(a.Ad.trimmed());
            s.ParamByName(u"ACIKLAMA"_s).SetValue(bosIseNull(a.Aciklama));
            // 0: typed, 1: computed
            s.ParamByName(u"TUR"_s).SetValue(a.Formul.trimmed().isEmpty() ? 0 : 1);
            s.ParamByName(u"FORMUL"_s).SetValue(bosIseNull(a.Formul));
            s.ParamByName(u"VARSAYILAN"_s).SetValue(bosIseNull(a.VarsayilanDeger));
            s.ExecQuery();
            s.Close();
        }
        for (const THizliFisSatiri &y : sablon.Satirlar) {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_MUH_FIS_TANIM_YEVMIYE (FIRMA_KODU, YIL, SABLON_KODU, HESAP_KODU, BORC, ALACAK) "
                     "VALUES (:FIRMA, :YIL, :KOD, :HESAP, :BORC, :ALACAK)"_s);
            kapsam(s);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ParamByName(u"HESAP"_s).SetValue(y.HesapKodu.trimmed());
            s.ParamByName(u"BORC"_s).SetValue(bosIseNull(y.Borc));
            s.ParamByName(u"ALACAK"_s).SetValue(bosIseNull(y.Alacak));
            s.ExecQuery();
            s.Close();
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        hata = u"Şablon kaydedilemedi : %1\n%2"_s.arg(kod, e.Mesaj());
        return false;
    }
    return true;
}

bool HizliFisSablonuSil(const QString &kod, QString &hata)
{
    TVeritabani *vt = veritabani();
    if (!vt) {
        hata = u"Veritabanı bağlantısı yok; şablon silinemedi."_s;
        return false;
    }
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        sil(vt, t, kod.trimmed());
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        hata = u"Şablon silinemedi : %1\n%2"_s.arg(kod, e.Mesaj());
        return false;
    }
    return true;
}
