#include "records/kayitlar/VergiTakip.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "records/kayitlar/MuhtasarVerisi.h"
#include "records/kayitlar/Servisler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString klasorSonu(const QString &klasor)
{
    if (klasor.isEmpty() || klasor.endsWith(u'/') || klasor.endsWith(u'\\'))
        return klasor;
    return klasor + u'/';
}

// Record 1 of a record file; false when the file holds none.
bool ilkKayit(TFirebirdVDB &dosya, const QString &ad)
{
    dosya.SetDosyaAdi(ad);
    dosya.Ac();
    if (dosya.KayitSayisi() < 1)
        return false;
    dosya.SetKayitNo(1);
    return true;
}

// Payable tax, return stamp tax and the total stamp tax of a return, each rounded to the step.
void beyanOku(const QString &dosyaAdi, double yuvarlama, int odenecekAlani, int beyanDamgaAlani, int damgaToplamAlani,
              TBeyanTutarlari &sonuc)
{
    sonuc = TBeyanTutarlari();
    TFirebirdVDB dosya;
    if (!ilkKayit(dosya, dosyaAdi))
        return;
    const auto y = [yuvarlama](double d) { return KatinaYuvarla(d, yuvarlama); };
    sonuc.Tutarlar[0] = y(KayitTutari(dosya, odenecekAlani));
    sonuc.Tutarlar[3] = y(KayitTutari(dosya, beyanDamgaAlani));
    sonuc.Tutarlar[2] = y(KayitTutari(dosya, damgaToplamAlani) - KayitTutari(dosya, beyanDamgaAlani));
    double toplam = 0;
    for (int i = 0; i < 6; ++i)
        toplam += sonuc.Tutarlar[size_t(i)];
    sonuc.Tutarlar[6] = toplam;
}

} // namespace

double BeyanTutari(const QVariant &deger)
{
    if (deger.isNull())
        return 0;
    return DegeriReelSayiyaCevir(deger);
}

double KayitTutari(const TFirebirdVDB &dosya, int alanNo)
{
    return BeyanTutari(dosya.VeriAl(QString(), alanNo));
}

QString FirmaYilKlasorunuOlustur(const QString &veriKlasoru, qint32 yil, const QString &firmaKodu)
{
    return klasorSonu(veriKlasoru) + QString::number(yil) + u'/' + firmaKodu;
}

Currency GelirVergisiTarifesi(const std::array<Currency, 6> &dilim, const std::array<double, 6> &oran, Currency tutar,
                              qint32 yil)
{
    // Limits given, in rising order; the first empty one ends the tariff.
    std::array<qint64, 6> L{};
    std::array<qint64, 7> R{}; // rates in ten-thousandths of a percent, R[0] unused
    int n = 0;
    for (int k = 0; k < 5; ++k) {
        qint64 l = dilim[size_t(k)].Ham();
        if (l <= 0)
            break;
        const qint64 onceki = k == 0 ? 0 : L[size_t(k) - 1];
        if (l < onceki)
            l = onceki + Currency::Olcek;
        L[size_t(k)] = l;
        n = k + 1;
    }
    // Rates of the used brackets plus the one above; an empty top rate carries the last one on.
    for (int k = 1; k <= n + 1; ++k) {
        qint64 r = Currency::Ondalikli(oran[size_t(k - 1)]).Ham();
        const qint64 onceki = R[size_t(k - 1)];
        if (k == n + 1 && r <= 0)
            r = onceki;
        else if (k > 1 && r < onceki)
            r = onceki + Currency::Olcek;
        R[size_t(k)] = r;
    }
    __int128 carpim = 0;
    qint64 alt = 0;
    const qint64 t = tutar.Ham();
    for (int k = 1; k <= n + 1 && t > alt; ++k) {
        const qint64 ust = k <= n ? L[size_t(k - 1)] : std::numeric_limits<qint64>::max();
        const qint64 genislik = std::min(t, ust) - alt;
        carpim += __int128(genislik) * R[size_t(k)];
        alt = ust;
    }
    // the product holds four decimals of the amount and of the rate, and the percent
    const __int128 bolen = __int128(Currency::Olcek) * 100;
    __int128 ham = carpim / bolen;
    if ((carpim % bolen) * 2 >= bolen)
        ++ham; // half away from zero (the tax is never negative here)
    if (ham > std::numeric_limits<qint64>::max())
        Currency::TasmaHatasi();
    const Currency vergi = Currency::HamDegerden(qint64(ham));
    return ParaYuvarla(vergi, yil == 2004 ? 2005 : yil);
}

double GvoTutariOku(const QString &veriKlasoru, double tutar)
{
    const qint32 yil = Firma.Yil;
    std::array<Currency, 6> L{};
    std::array<double, 6> R{};
    TFirebirdVDB dosya;
    if (ilkKayit(dosya, klasorSonu(veriKlasoru) + QString::number(yil) + u"Gvo.Vvd"_s))
        for (int k = 1; k <= 6; ++k) {
            L[size_t(k - 1)] = Currency::Ondalikli(KayitTutari(dosya, 2 * k - 1));
            R[size_t(k - 1)] = KayitTutari(dosya, 2 * k);
        }
    return GelirVergisiTarifesi(L, R, Currency::Ondalikli(tutar), yil).Ondalik();
}

void GVBeyanOku(const QString &veriKlasoru, const QString &firmaKodu, qint32 yil, double yuvarlama,
                TBeyanTutarlari &sonuc)
{
    if (Firma.Yil > 2003)
        yuvarlama = 1;
    beyanOku(FirmaYilKlasorunuOlustur(veriKlasoru, yil, firmaKodu) + u"/GVBeyan.Vvd"_s, yuvarlama, 31, 41, 54, sonuc);
}

void KurBeyanOku(const QString &veriKlasoru, const QString &firmaKodu, qint32 yil, double yuvarlama,
                 TBeyanTutarlari &sonuc)
{
    if (Firma.Yil > 2004)
        yuvarlama = 1;
    beyanOku(FirmaYilKlasorunuOlustur(veriKlasoru, yil, firmaKodu) + u"/KurBeyan.Vvd"_s, yuvarlama, 47, 56, 63, sonuc);
}

void MushesToplamlariniOku(const QString &firmaKlasoru, int dovizCinsi, qint32 yil, int ay, TMushesToplamlari &sonuc)
{
    sonuc = TMushesToplamlari();
    if (ay < 1 || ay > 12)
        return;
    const QDate bas(yil, 1, 1), bit(yil, ay, AyGunSayisi(ay, yil));
    TFirebirdVDB dosya;
    dosya.SetDosyaAdi(klasorSonu(firmaKlasoru) + u"Mushes.Vvd"_s);
    dosya.Ac();
    for (int k = 1; k <= dosya.KayitSayisi(); ++k) {
        dosya.SetKayitNo(k);
        if (DegeriTamsayiyaCevir(dosya.VeriAl(QString(), 10)) != dovizCinsi)
            continue;
        const QDate tarih = VariantTariheCevir(dosya.VeriAl(QString(), 1));
        if (tarih < bas || tarih > bit)
            continue;
        sonuc.Borc += KayitTutari(dosya, 6);
        sonuc.Alacak += KayitTutari(dosya, 7);
        sonuc.Bakiye += KayitTutari(dosya, 8);
    }
}

double OdenenGeciciVergiOku(const QString &firmaKlasoru, qint32, int donem)
{
    TFirebirdVDB dosya;
    dosya.SetDosyaAdi(klasorSonu(firmaKlasoru) + u"Gecici.Vvd"_s);
    dosya.Ac();
    if (donem < 1 || donem > dosya.KayitSayisi())
        return 0;
    dosya.SetKayitNo(donem);
    return KayitTutari(dosya, 26);
}

bool GeciciVergiBilgisiOku(const QString &firmaKlasoru, qint32, TGeciciVergiDonemi &sonuc)
{
    sonuc = TGeciciVergiDonemi();
    TFirebirdVDB dosya;
    dosya.SetDosyaAdi(klasorSonu(firmaKlasoru) + u"Gecici.Vvd"_s);
    dosya.Ac();
    for (int k = 1; k <= dosya.KayitSayisi() && k <= 4; ++k) {
        dosya.SetKayitNo(k);
        sonuc.Matrah[size_t(k - 1)] = KayitTutari(dosya, 20);
        sonuc.Vergi[size_t(k - 1)] = KayitTutari(dosya, 21);
    }
    return true;
}

std::optional<Currency> KDVOdenecekOku(qint32 yil, const QString &firmaKodu, const QString &firmaKlasoru,
                                       bool bilancoEsasli, bool ucAylik, int donem)
{
    const auto &kanca = KayitlarServisleri().KDVOdenecekKancasi;
    if (!kanca)
        throw std::logic_error("KDV beyannamesi verileri bu kurulumda okunamıyor (KDVOdenecekKancasi bağlı değil).");
    return kanca(yil, firmaKodu, firmaKlasoru, bilancoEsasli, ucAylik, donem);
}

void VergiTakipTutariHesapla(const QString &veriKlasoru, qint32 yil, const QString &firmaKodu, int ay, bool kdvUcAylik,
                             bool muhtasarUcAylik, const QString &subeKodu, bool kurumlar, double yuvarlama,
                             bool secim1, bool secim2, bool secim3, TVergiTakipTutarlari &sonuc)
{
    if (Firma.Yil > 2004)
        yuvarlama = 1;
    sonuc = TVergiTakipTutarlari();
    if (!secim1 && !secim2 && !secim3)
        return;
    const auto y = [yuvarlama](double d) { return KatinaYuvarla(d, yuvarlama); };

    // VAT and withholding of the month before; January looks at December of the year before.
    const int oncekiAy = ay == 1 ? 12 : ay - 1;
    const qint32 oncekiAyinYili = ay == 1 ? yil - 1 : yil;
    const QString oncekiAyinKlasoru = FirmaYilKlasorunuOlustur(veriKlasoru, oncekiAyinYili, firmaKodu);

    const bool ceyrekSonu = oncekiAy % 3 == 0;
    if (!kdvUcAylik || ceyrekSonu) {
        const int donem = kdvUcAylik ? oncekiAy / 3 : oncekiAy;
        const std::optional<Currency> kdv =
            KDVOdenecekOku(oncekiAyinYili, firmaKodu, oncekiAyinKlasoru, secim3, kdvUcAylik, donem);
        if (kdv)
            sonuc.Deger(1) = kdv->Ondalik();
    }

    if (!muhtasarUcAylik || ceyrekSonu) {
        TMuhtasarVerisi m;
        MuhtasarDonemiHazirlaIzgarasiz(oncekiAyinKlasoru, muhtasarUcAylik ? oncekiAy / 3 : oncekiAy, oncekiAyinYili,
                                       muhtasarUcAylik, subeKodu, false, m);
        const int tekTutarlar[] = {13, 17, 21, 22, 23, 12};
        for (int i = 0; i < 6; ++i)
            sonuc.Deger(6 + i) = y(m.Tutar(tekTutarlar[i]));
    }

    // Temporary tax paid for the quarter whose return falls in this month.
    int ceyrek = 0;
    qint32 ceyrekYili = yil;
    if (ay == 2) {
        ceyrek = 4;
        ceyrekYili = yil - 1;
    } else if (ay == 5 || ay == 8 || ay == 11) {
        ceyrek = (ay - 2) / 3;
    }
    if (ceyrek > 0)
        sonuc.Deger(kurumlar ? 29 : 25) =
            OdenenGeciciVergiOku(FirmaYilKlasorunuOlustur(veriKlasoru, ceyrekYili, firmaKodu), ceyrekYili, ceyrek);

    TBeyanTutarlari beyan;
    if (kurumlar) {
        KurBeyanOku(veriKlasoru, firmaKodu, yil - 1, yuvarlama, beyan);
        if (ay == 4)
            for (int i = 0; i < 6; ++i)
                sonuc.Deger(19 + i) = beyan.Tutarlar[size_t(i)];
    } else {
        GVBeyanOku(veriKlasoru, firmaKodu, yil - 1, yuvarlama, beyan);
        const double ilkTaksit = y(beyan.Tutarlar[0] / 2);
        if (ay == 3) {
            sonuc.Deger(13) = ilkTaksit;
            sonuc.Deger(15) = beyan.Tutarlar[2];
            sonuc.Deger(16) = beyan.Tutarlar[3];
        } else if (ay == 7) {
            sonuc.Deger(13) = beyan.Tutarlar[0] - ilkTaksit;
        }
    }
}
