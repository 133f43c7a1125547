/*
 * Works out severance and notice pay for one person and turns the figures into report texts.
 * Hazirla loads the person, the monthly wage, the ceiling and the severance-relevant extra items
 * through the payroll engine, then hands over to Hesapla, which derives the results from the
 * object's fields. Hesapla can therefore be run again after an edit without another database read.
 * RaporSatirlari and RaporDegiskenleri only format what the fields hold at that moment, so they
 * belong after a calculation.
 */
#include "payroll/KidemTazminati.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Cevirmeler_Yazi.h"
#include "payroll/BordroHesabi.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QLocale>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

namespace Bordro {

QString TutarYaziyla(Reel tutar)
{
    return TurkceBuyukHarfeCevir(TutariYaziyaCevir(u"TL"_s, u"KR"_s, double(tutar)));
}

QString TutarMetni(Reel tutar)
{
    return ReeliMetneCevir(double(tutar));
}

namespace {

QString TarihMetni(const QDate &d)
{
    return TarihBosMu(d) ? QString() : TarihiKisaMetneCevir(d);
}

// Serves the printed rate only; Hesapla multiplies by the unrounded DamgaVergisi. The C locale
// guarantees a point for the pattern to find, and the configured separator goes in last: 1.0 gives
// "1", and 0.5 gives "0,5" where the separator is a comma.
QString OranMetni(float oran)
{
    // "0.#": one decimal at most, none when whole.
    return QLocale::c()
        .toString(double(oran), 'f', 1)
        .remove(QRegularExpression(u"\\.0$"_s))
        .replace(u'.', BicimAyarlari().OndalikAyraci);
}

// The year is a parameter of its own, not baglam.Yil, because Hazirla also builds an engine for
// the preceding year. The parameters are passed on as a plain pointer, so the caller keeps
// ownership.
std::unique_ptr<TPersonelBordro> Motor(const TCalismaBaglami &baglam, const TKidemHazirligi &h, int yil,
                                       const TBordroParametreleri *parametreler)
{
    auto m = std::make_unique<TPersonelBordro>(baglam);
    m->FirmaKodu = baglam.FirmaKodu;
    m->Yil = yil;
    m->SubeKodu = h.SubeKodu;
    m->TumunuOku = true;
    m->PersonelID = h.PersonelID;
    m->Parametreler = parametreler;
    return m;
}

} // namespace

// Upper bounds are exclusive and months count as 30 days: 179 days give 2 weeks, 180 give 4, 540
// give 6 and 1080 give 8.
int TKidemTazminati::IhbarHaftasiBul(int gunSayisi)
{
    if (gunSayisi < 180)
        return 2;
    if (gunSayisi < 540)
        return 4;
    if (gunSayisi < 1080)
        return 6;
    return 8;
}

// Parts equal to zero are dropped, so one year and three days read "1 Yıl,3 Gun". The later date
// goes first in the call to the splitter.
QString TKidemTazminati::SureMetni(const QDate &bas, const QDate &son)
{
    int yil = 0, ay = 0, gun = 0;
    IkiTarihArasiYilAyGun(yil, ay, gun, son, bas);
    QStringList parcalar;
    if (yil != 0)
        parcalar << u"%1 Yıl"_s.arg(yil);
    if (ay != 0)
        parcalar << u"%1 Ay"_s.arg(ay);
    if (gun != 0)
        parcalar << u"%1 Gun"_s.arg(gun);
    return parcalar.join(u',');
}

void TKidemTazminati::Sifirla()
{
    GirisTarihi = CikisTarihi = QDate();
    AylikUcret = Tavan = 0;
    FesihSebebi = VarsayilanFesihSebebi;
    GunSayisi = IhbarHaftasi = 0;
    CalismaSuresi.clear();
    Toplam = EsasUcret = Brut = DV = Net = 0;
    IhbarBrut = IhbarGV = IhbarDV = IhbarKesintiler = IhbarNet = 0;
    KidemIkazi = IhbarIkazi = CikisIkazi = false;
}

Reel TKidemTazminati::UcretlerToplami() const
{
    Reel t = 0;
    for (const TKidemUcretSatiri &s : Ucretler)
        t += s.UcretTutari;
    return t;
}

// The result tells only that a hire date was given. If the reference month or the person isn't
// found, the wage keeps its earlier value and Hesapla still runs.
bool TKidemTazminati::Hazirla(const TCalismaBaglami &baglam, const TKidemHazirligi &h,
                              const TBordroParametreleri *parametreler)
{
    if (TarihBosMu(h.GirisTarihi))
        return false;
    // Must be set before Hesapla, which picks the income-tax tariff's money year from it; it may
    // differ from the exit year read below.
    fCalismaYili = baglam.Yil;
    CikisIkazi = false;
    GirisTarihi = h.GirisTarihi;
    Personel.IseGirisTarihi = h.GirisTarihi;
    int yil = 0, ay = 0;
    // Without an exit date, the day count runs to today while wages are taken from the working
    // month, so the two may lie in different months.
    if (TarihBosMu(h.CikisTarihi)) {
        CikisIkazi = true;
        CikisTarihi = h.Bugun;
        yil = h.Donem1.year();
        ay = h.Donem1.month();
    } else {
        CikisTarihi = h.CikisTarihi;
        yil = h.CikisTarihi.year();
        ay = h.CikisTarihi.month();
    }

    auto motor = Motor(baglam, h, yil, parametreler);
    motor->Oku(-1, false, false, true);
    if (const TDonemBilgisi *donem = motor->Donem.FindID(QDate(yil, ay, 1))) {
        if (const TPersonelBilgisi *p = donem->Personel.FindID(h.PersonelID)) {
            Personel.AdiSoyadi = p->AdiSoyadi;
            Personel.TCKimlikNo = p->TCKimlikNo;
            Personel.SicilNo = p->SicilNo;
            Personel.BabaAdi = p->BabaAdi;
            Personel.DogumYeri = p->DogumYeri;
            Personel.DogumTarihi = p->DogumTarihi;
            Personel.Adres = AdresMetniOlustur(p->Adres_Mahalle, p->Adres_CaddeSokak, p->Adres_KapiNo,
                                               p->Adres_DaireNo, QString(), QString(), QString());
            Personel.Adres_Ilce = p->Adres_Ilce;
            Personel.Adres_Il = p->Adres_Il;
            Personel.Adres_PK = p->Adres_PostaKodu;
            Personel.EvTelefonu = p->EvTelefonu;
            Personel.CepTelefonu = p->CepTelefonu;
            Personel.IstenCikisTarihi = p->IstenCikisTarihi;
            AylikUcret = p->Bordro.AsilUcret;
        }
        // Copied into the object, so the parameters outlive the engine, which is replaced in the
        // loop and released at the end.
        Tanimlar = donem->Tanimlar;
        Tavan = Tanimlar->KidemTazminatiTavani;
        DamgaVergisiOrani = OranMetni(Tanimlar->DamgaVergisi);

        Ucretler.clear();
        // Walks twelve months back from the reference month, crossing one year boundary: from
        // March it takes March to January, then December to April of the year before. Months
        // without a period or person add no rows.
        for (int adim = 0; adim < 12; ++adim) {
            if (const TDonemBilgisi *d = motor->Donem.FindID(QDate(yil, ay, 1)))
                if (const TPersonelBilgisi *p = d->Personel.FindID(h.PersonelID))
                    for (int i = 0; i < p->Ucret.Count(); ++i) {
                        const TUcretBilgisi &u = p->Ucret.Items(i);
                        // Item 1 stays out of the grid; the main wage enters the total through
                        // AylikUcret.
                        if (!u.Tanimlar().KidemTaz || u.UcretId == 1)
                            continue;
                        // Each month's payment becomes a row of its own, scaled to 30 days of a
                        // 365-day year. An item of 1000 paid in all twelve months adds up to 12000
                        // / 365 * 30, about 986.30.
                        Ucretler.append({u.UcretId, u.Tanimlar().UcretAdi, u.ToplamUcret / 365 * 30});
                    }
            if (--ay < 1) {
                ay = 12;
                --yil;
                // The year before is a read of its own, without the entry and exit filter.
                motor = Motor(baglam, h, yil, parametreler);
                motor->Oku(-1, false, false, false);
            }
        }
    }
    motor.reset();
    Hesapla();
    return true;
}

QList<TKidemUcretSatiri> TKidemTazminati::RaporSatirlari() const
{
    QList<TKidemUcretSatiri> r;
    r.append({0, u"Son Aldığı Aylık Ücret"_s, AylikUcret});
    for (const TKidemUcretSatiri &s : Ucretler)
        r.append({0, s.UcretAdi, s.UcretTutari});
    return r;
}

bool TKidemTazminati::Hesapla()
{
    if (!GirisTarihi.isValid() || !CikisTarihi.isValid())
        return false;
    // An exit before the hire date is treated as the hire date, which keeps the day count at 1
    // instead of letting it go negative.
    const QDate son = TarihBosMu(CikisTarihi) || CikisTarihi < GirisTarihi ? GirisTarihi : CikisTarihi;
    const int n = IkiTarihArasiGunSayisi(son, GirisTarihi);
    // Both the first and the last day count: entry and exit on the same day make 1.
    GunSayisi = n + 1;
    CalismaSuresi = SureMetni(GirisTarihi, son);
    Toplam = AylikUcret + UcretlerToplami();
    // The ceiling limits severance only; notice pay below starts from the uncapped Toplam.
    EsasUcret = std::min(Toplam, Tavan);
    // One 365th of the base per day: a base of 36500 over 730 days gives 73000.
    Brut = EsasUcret / 365 * GunSayisi;
    if (Tanimlar)
        DV = Brut * Reel(Tanimlar->DamgaVergisi) / 100;
    Net = Brut - DV;
    // The warnings don't stop the calculation; amounts are worked out for short service too.
    // Exactly 365 days raises no warning.
    KidemIkazi = GunSayisi < 365;
    IhbarHaftasi = IhbarHaftasiBul(GunSayisi);
    // Weeks become days at a thirtieth of the monthly total: 30000 with 8 weeks gives 56 * 1000 =
    // 56000.
    IhbarBrut = IhbarHaftasi * 7 * (Toplam / 30);
    if (Tanimlar) {
        IhbarGV = KumulatifGelirVergisi(*Tanimlar, IhbarBrut, fCalismaYili);
        IhbarDV = IhbarBrut * Reel(Tanimlar->DamgaVergisi) / 100;
    }
    IhbarKesintiler = IhbarGV + IhbarDV;
    IhbarNet = IhbarBrut - IhbarKesintiler;
    IhbarIkazi = GunSayisi < 14;
    return true;
}

QVariantMap TKidemTazminati::RaporDegiskenleri() const
{
    QVariantMap v;
    v[u"DamgaVergisiOrani"_s] = DamgaVergisiOrani;
    v[u"Personel_AdiSoyadi"_s] = Personel.AdiSoyadi;
    v[u"Personel_TCKimlikNo"_s] = Personel.TCKimlikNo;
    v[u"Personel_SicilNo"_s] = Personel.SicilNo;
    v[u"Personel_BabaAdi"_s] = Personel.BabaAdi;
    v[u"Personel_DogumYeri"_s] = Personel.DogumYeri;
    v[u"Personel_Adres"_s] = Personel.Adres;
    v[u"Personel_Adres_Ilce"_s] = Personel.Adres_Ilce;
    v[u"Personel_Adres_Il"_s] = Personel.Adres_Il;
    v[u"Personel_Adres_PK"_s] = Personel.Adres_PK;
    v[u"Personel_EvTelefonu"_s] = Personel.EvTelefonu;
    v[u"Personel_CepTelefonu"_s] = Personel.CepTelefonu;
    v[u"Personel_DogumTarihi"_s] = TarihMetni(Personel.DogumTarihi);
    v[u"Personel_IseGirisTarihi"_s] = TarihMetni(Personel.IseGirisTarihi);
    // The exit date being edited, not the stored one.
    v[u"Personel_IstenCikisTarihi"_s] = TarihMetni(CikisTarihi);
    v[u"Kidem_Tavan"_s] = TutarMetni(Tavan);
    v[u"Kidem_Esas_Ucret"_s] = TutarMetni(EsasUcret);
    v[u"Kidem_Brut"_s] = TutarMetni(Brut);
    v[u"Kidem_DamgaVergisi"_s] = TutarMetni(DV);
    v[u"Kidem_Net"_s] = TutarMetni(Net);
    v[u"Kidem_Net_Yaziyla"_s] = TutarYaziyla(Net);
    v[u"Calisma_Gun_Sayisi"_s] = QString::number(GunSayisi);
    v[u"Calisma_Suresi"_s] = CalismaSuresi;
    v[u"Ihbar_Bildirim_Haftasi"_s] = QString::number(IhbarHaftasi);
    v[u"Ihbar_Bildirim_GunSayisi"_s] = QString::number(IhbarHaftasi * 7);
    // Counts calendar days from the exit date: 4 weeks after 1 March is 29 March. An invalid exit
    // date is passed on as an empty one.
    v[u"Cikis_Yapilacak_Tarih"_s] = TarihMetni(CikisTarihi.isValid() ? CikisTarihi.addDays(IhbarHaftasi * 7) : QDate());
    v[u"Fesih_Sebebi"_s] = FesihSebebi;
    v[u"Ihbar_Brut"_s] = TutarMetni(IhbarBrut);
    v[u"Ihbar_GelirVergisi"_s] = TutarMetni(IhbarGV);
    v[u"Ihbar_DamgaVergisi"_s] = TutarMetni(IhbarDV);
    v[u"Ihbar_KesintilerToplami"_s] = TutarMetni(IhbarKesintiler);
    v[u"Ihbar_Net"_s] = TutarMetni(IhbarNet);
    v[u"Ihbar_Net_Yaziyla"_s] = TutarYaziyla(IhbarNet);
    return v;
}

} // namespace Bordro
