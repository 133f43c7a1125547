/*
 * Turns one person's computed payslip into a flat map of dotted field names and values that serves
 * as one report record. Four functions list the field names by kind, and Kayit fills the map under
 * the same spellings, so a renamed field has to change in both places. A varying number of
 * payments and deductions is fitted into a fixed number of numbered slots by a small collector,
 * while overtime takes its slots from three fixed item ids. The payslip is only read, and the map
 * is returned by value.
 */
#include "payroll/HesapPusulasi.h"

#include "payroll/BordroHesabi.h"
#include "records/kodlar/SgkKodlari.h"

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// Builds the names of numbered slots, counting from 1: the base "FazlaCalisma", the count 3 and
// the ending ".Saat" give "FazlaCalisma1.Saat" to "FazlaCalisma3.Saat". A count of 0 gives an
// empty list.
QStringList Numarali(const QString &bas, int adet, const QString &son)
{
    QStringList l;
    for (int i = 1; i <= adet; ++i)
        l << bas + QString::number(i) + son;
    return l;
}

// Money enters the record through this helper, so the fields named by TutarAlanlari carry one
// variant type, while the fields of ReelAlanlar are stored as plain doubles.
QVariant Tutar(Reel x)
{
    return QVariant::fromValue(ReeldenTutar(x));
}

// Named amounts into numbered slots; past the last slot the rest is summed into it under "Diğer".
struct TYuvalar
{
    int Adet;
    QList<std::pair<QString, Reel>> Ogeler;
    void Ekle(const QString &ad, Reel tutar)
    {
        // While a slot is free the entry keeps its own name. With Adet 10 and twelve entries, the
        // first nine stay as they are, and the tenth, eleventh and twelfth end up as one sum in
        // slot 10. With exactly ten entries nothing is renamed. Adet must be at least 1, because
        // the overflow path below writes to the last existing slot.
        if (Ogeler.size() < Adet) {
            Ogeler.append({ad, tutar});
            return;
        }
        // The entry that first filled the last slot loses its name here as well, since its amount
        // is now part of the mixed sum.
        Ogeler.last().first = u"Diğer"_s;
        Ogeler.last().second += tutar;
    }
    Reel Toplam() const
    {
        // Because overflow is added to the last slot instead of being dropped, this sum equals the
        // sum of the amounts passed to Ekle.
        Reel t = 0;
        for (const auto &o : Ogeler)
            t += o.second;
        return t;
    }
};

} // namespace

QString AyAdiTurkce(int ay)
{
    static const char16_t *adlar[] = {u"Ocak",    u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                      u"Temmuz",  u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
    // The range is tested before the table is indexed, so month 0 or 13 gives an empty text and no
    // read outside the twelve names.
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(adlar[ay - 1]) : QString();
}

QStringList THesapPusulasi::MetinAlanlari()
{
    return QStringList{u"Rapor.Donem"_s,         u"Isveren.AdiSoyadi"_s,   u"Isveren.Adres"_s,
                       u"Isveren.IsyeriSicilNo"_s, u"Isveren.TicSicilNo"_s, u"Personel.AdiSoyadi"_s,
                       u"Personel.SicilNo"_s,    u"Personel.TCKimlik"_s,   u"Personel.Gorevi"_s,
                       u"Kazanclar.EksikGunNedeni"_s, u"AsilUcret.Aciklama"_s} +
           Numarali(u"FazlaCalisma"_s, FazlaCalismaSayisi, u".Aciklama"_s) +
           Numarali(u"DigerOdemeler"_s, DigerOdemeSayisi, u".Aciklama"_s) +
           QStringList{u"Indirimler.Aciklama5"_s, u"Vergiler.Aciklama3"_s} +
           Numarali(u"DigerKesintiler"_s, DigerKesintiSayisi, u".Aciklama"_s) +
           QStringList{u"Aciklama.IsverenAdi"_s, u"Imza.Isci"_s, u"Imza.Isveren"_s};
}

// Kayit stores these fields as double, so a field moved to or from this list needs its conversion
// there changed too.
QStringList THesapPusulasi::ReelAlanlar()
{
    return QStringList{u"Kazanclar.CalistigiGun"_s, u"Kazanclar.UcretliIzin"_s, u"Kazanclar.UcretsizIzin"_s,
                       u"AsilUcret.GunSaat"_s} +
           Numarali(u"FazlaCalisma"_s, FazlaCalismaSayisi, u".Saat"_s) + QStringList{u"FazlaCalisma.ToplamSaat"_s};
}

QStringList THesapPusulasi::TamsayiAlanlar()
{
    return {u"Gunler.FiiliCalisma"_s, u"Gunler.HaftaSonu"_s, u"Gunler.GenelTatil"_s};
}

// The kind follows how Kayit stores a value, not what it means: Kesintiler.SSKGunSayisi is a
// number of days but goes through Tutar, so it is listed with the amounts.
QStringList THesapPusulasi::TutarAlanlari()
{
    return QStringList{u"AsilUcret.Birim"_s, u"AsilUcret.Kazanc"_s} +
           Numarali(u"FazlaCalisma"_s, FazlaCalismaSayisi, u".Birim"_s) +
           Numarali(u"FazlaCalisma"_s, FazlaCalismaSayisi, u".Kazanc"_s) +
           QStringList{u"FazlaCalisma.ToplamBirim"_s, u"FazlaCalisma.ToplamKazanc"_s} +
           Numarali(u"DigerOdemeler"_s, DigerOdemeSayisi, u".Kazanc"_s) +
           QStringList{u"DigerOdemeler.Toplam"_s,
                       u"AsgariGecimIndirimi"_s,
                       u"Kesintiler.SSKGunSayisi"_s,
                       u"Kesintiler.SSKMatrahi"_s,
                       u"Kesintiler.IsciPrimi"_s,
                       u"Kesintiler.IsverenPrimi"_s,
                       u"Kesintiler.IsciIssizlikPrimi"_s,
                       u"Kesintiler.IsverenIssizlikPrimi"_s,
                       u"Kesintiler.Toplam"_s,
                       u"Kesintiler.KumulatifGVMatrahi"_s,
                       u"Kesintiler.GVMatrahi"_s,
                       u"Indirimler.SakatlikIndirimi"_s,
                       u"Indirimler.SendikaKesintisi"_s,
                       u"Indirimler.KisiselSigortaPrimi"_s,
                       u"Indirimler.BireyselEmeklilikKatkiPayi"_s,
                       u"Indirimler.Indirim5"_s,
                       u"Indirimler.Toplam"_s,
                       u"Vergiler.GelirVergisi"_s,
                       u"Vergiler.DamgaVergisi"_s,
                       u"Vergiler.Vergi3"_s,
                       u"Vergiler.Toplam"_s} +
           Numarali(u"DigerKesintiler"_s, DigerKesintiSayisi, u".Tutar"_s) +
           QStringList{u"DigerKesintiler.Toplam"_s, u"Toplam.Kazanc"_s, u"Toplam.Kesinti"_s, u"Toplam.NetUcret"_s,
                       u"BES_Kesintisi"_s};
}

QVariantMap THesapPusulasi::Kayit(const TPersonelBilgisi &p, const THesapPusulasiIsvereni &isveren, int ay, int yil,
                                  int calismaYili)
{
    const TUcretBordrosu &b = p.Bordro;
    QVariantMap k;
    // Without a signatory's name a row of 30 dots is printed in its place, both in the employer's
    // note and on the signature line.
    const QString imzalayan = isveren.Imzalayan.isEmpty() ? QString(30, u'.') : isveren.Imzalayan;
    k[u"Rapor.Donem"_s] = AyAdiTurkce(ay) + u' ' + QString::number(yil);
    k[u"Isveren.AdiSoyadi"_s] = isveren.AdiSoyadi;
    k[u"Isveren.Adres"_s] = isveren.Adres;
    k[u"Isveren.IsyeriSicilNo"_s] = isveren.IsyeriSicilNo;
    k[u"Isveren.TicSicilNo"_s] = isveren.TicSicilNo;
    k[u"Personel.AdiSoyadi"_s] = p.AdiSoyadi;
    k[u"Personel.SicilNo"_s] = p.SicilNo;
    k[u"Personel.TCKimlik"_s] = p.TCKimlikNo;
    k[u"Personel.Gorevi"_s] = p.Gorevi;
    k[u"Kazanclar.CalistigiGun"_s] = double(b.GunSayisi);
    k[u"Kazanclar.UcretliIzin"_s] = double(b.UcretliIzinGunSayisi);
    k[u"Kazanclar.UcretsizIzin"_s] = double(b.UcretsizIzinGunSayisi);
    QString neden;
    EksikGunNedeniAdi(b.EksikGunNedeni, neden);
    k[u"Kazanclar.EksikGunNedeni"_s] = neden;
    k[u"Gunler.FiiliCalisma"_s] = b.Gun_FiiliCalisma;
    k[u"Gunler.HaftaSonu"_s] = b.Gun_HaftaSonu;
    k[u"Gunler.GenelTatil"_s] = b.Gun_GenelTatil;

    // The base wage: the first line of item 1 or of an item marked as base wage.
    const int asil = AsilUcretSirasi(p);
    // A negative index means the person has no base wage line. The else branch then falls back to
    // the monthly label and the payslip's days and writes no AsilUcret.Birim key, while the wage
    // itself is written in both cases.
    if (asil >= 0) {
        const TUcretBilgisi &u = p.Ucret.Items(asil);
        static const char16_t *aciklama[] = {u"Aylık Brüt Ücret", u"Günlük Brüt Ücret", u"Saatlik Brüt Ücret"};
        // Wage type 0 is monthly and 1 is daily; 2 and anything above it are read as hourly,
        // because the index is capped at the last of the three labels.
        k[u"AsilUcret.Aciklama"_s] = QString::fromUtf16(aciklama[std::min<int>(u.UcretTipi, 2)]);
        // A monthly wage is divided by the payslip's day count, the other types by the quantity on
        // their own wage line.
        const Reel gunSaat = u.UcretTipi == 0 ? Reel(b.GunSayisi) : u.GunSayisi;
        k[u"AsilUcret.GunSaat"_s] = double(gunSaat);
        // Guards the division below. A monthly wage of 30000 over 30 days gives a unit of 1000;
        // with 0 days the divisor becomes 1 and the unit is the whole 30000.
        const Reel bolen = gunSaat == 0 ? 1 : gunSaat;
        k[u"AsilUcret.Birim"_s] = Tutar(ParaYuvarlaReel(b.AsilUcret / bolen, calismaYili));
    } else {
        k[u"AsilUcret.Aciklama"_s] = u"Aylık Brüt Ücret"_s;
        k[u"AsilUcret.GunSaat"_s] = double(b.GunSayisi);
    }
    k[u"AsilUcret.Kazanc"_s] = Tutar(b.AsilUcret);

    // Overtime: items 3, 4 and 5 in this order, each present one in the next slot.
    int yuva = 0;
    Reel saat = 0, birim = 0, kazanc = 0;
    // An absent item uses up no slot: with only items 3 and 5 present, they land in slots 1 and 2.
    // The number of ids here must not exceed FazlaCalismaSayisi, or keys would be written that the
    // field lists don't name.
    for (qint32 id : {3, 4, 5}) {
        const TUcretBilgisi *u = p.Ucret.FindID(id);
        if (!u)
            continue;
        const QString on = u"FazlaCalisma%1."_s.arg(++yuva);
        k[on + u"Aciklama"_s] = u->Tanimlar().UcretAdi;
        k[on + u"Saat"_s] = double(u->GunSayisi);
        k[on + u"Birim"_s] = Tutar(u->BirimUcret);
        k[on + u"Kazanc"_s] = Tutar(u->ToplamUcret);
        saat += u->GunSayisi;
        birim += u->BirimUcret;
        kazanc += u->ToplamUcret;
    }
    // The totals are written even when no overtime item was found, and are then 0.
    k[u"FazlaCalisma.ToplamSaat"_s] = double(saat);
    k[u"FazlaCalisma.ToplamBirim"_s] = Tutar(birim);
    k[u"FazlaCalisma.ToplamKazanc"_s] = Tutar(kazanc);

    TYuvalar odemeler{DigerOdemeSayisi, {}};
    for (int i = 0; i < p.Ucret.Count(); ++i) {
        const TUcretBilgisi &u = p.Ucret.Items(i);
        // Leaves out what was reported above: item 1, overtime items 3 to 5 and items flagged as
        // base wage. Without this test they would show a second time among the other payments and
        // in their total.
        if (u.UcretId == 1 || (u.UcretId >= 3 && u.UcretId <= 5) || u.Tanimlar().AsilUcret)
            continue;
        odemeler.Ekle(u.Tanimlar().UcretAdi, u.ToplamUcret);
    }
    // Only filled slots get keys, numbered from 1. With two payments, DigerOdemeler3 and later are
    // absent from the map, not zero.
    for (int i = 0; i < odemeler.Ogeler.size(); ++i) {
        k[u"DigerOdemeler%1.Aciklama"_s.arg(i + 1)] = odemeler.Ogeler[i].first;
        k[u"DigerOdemeler%1.Kazanc"_s.arg(i + 1)] = Tutar(odemeler.Ogeler[i].second);
    }
    k[u"DigerOdemeler.Toplam"_s] = Tutar(odemeler.Toplam());

    k[u"AsgariGecimIndirimi"_s] = Tutar(b.AsgariGecimIndirimi);
    // The allowance is added on top of the gross wage here: 10000 and 500 give 10500.
    k[u"Toplam.Kazanc"_s] = Tutar(b.ToplamUcret + b.AsgariGecimIndirimi);
    k[u"Toplam.NetUcret"_s] = Tutar(b.NetUcret);
    k[u"Kesintiler.SSKGunSayisi"_s] = Tutar(b.SSKGunSayisi);
    k[u"Kesintiler.SSKMatrahi"_s] = Tutar(b.SSKPrimMatrahi);
    k[u"Kesintiler.IsciPrimi"_s] = Tutar(b.SSKPrimiIsci);
    k[u"Kesintiler.IsverenPrimi"_s] = Tutar(b.SSKPrimiIsveren);
    k[u"Kesintiler.IsciIssizlikPrimi"_s] = Tutar(b.IssizlikIsci);
    k[u"Kesintiler.IsverenIssizlikPrimi"_s] = Tutar(b.IssizlikIsveren);
    k[u"Kesintiler.Toplam"_s] = Tutar(b.SSKPrimiIsci + b.SSKPrimiIsveren + b.IssizlikIsci + b.IssizlikIsveren);
    k[u"Kesintiler.KumulatifGVMatrahi"_s] = Tutar(b.KumulatifGVMatrahi);
    k[u"Kesintiler.GVMatrahi"_s] = Tutar(b.GVMatrahi);
    k[u"Indirimler.SakatlikIndirimi"_s] = Tutar(b.SakatlikIndirimi);
    k[u"Indirimler.SendikaKesintisi"_s] = Tutar(b.SendikaKesintisi);
    k[u"Indirimler.KisiselSigortaPrimi"_s] = Tutar(b.KisiselSigPrimleriIndirimi);
    k[u"Indirimler.BireyselEmeklilikKatkiPayi"_s] = Tutar(b.BireyselEmeklilikIndirimi);
    k[u"Indirimler.Toplam"_s] = Tutar(b.DigerIndirimler + b.SendikaKesintisi + b.SakatlikIndirimi);
    k[u"Vergiler.GelirVergisi"_s] = Tutar(b.GV);
    k[u"Vergiler.DamgaVergisi"_s] = Tutar(b.DV);
    k[u"Vergiler.Toplam"_s] = Tutar(b.GV + b.DV);

    // The union deduction is added first, so it takes slot 1 when there is one, and the additional
    // deductions follow in their stored order. Zero and negative amounts take no slot and don't
    // enter the total.
    TYuvalar kesintiler{DigerKesintiSayisi, {}};
    if (b.SendikaKesintisi > 0)
        kesintiler.Ekle(u"Sendika Kesintisi"_s, b.SendikaKesintisi);
    for (int i = 0; i < b.EkKesinti.Count(); ++i) {
        const TEkKesinti &e = b.EkKesinti.Items(i);
        if (e.Tutari > 0)
            kesintiler.Ekle(e.KesintiAdi, e.Tutari);
    }
    for (int i = 0; i < kesintiler.Ogeler.size(); ++i) {
        k[u"DigerKesintiler%1.Aciklama"_s.arg(i + 1)] = kesintiler.Ogeler[i].first;
        k[u"DigerKesintiler%1.Tutar"_s.arg(i + 1)] = Tutar(kesintiler.Ogeler[i].second);
    }
    k[u"DigerKesintiler.Toplam"_s] = Tutar(kesintiler.Toplam());
    // The pension deduction is added to the payslip's deduction total, and the next line also
    // reports it alone: 3000 and 300 give 3300 here and 300 there.
    k[u"Toplam.Kesinti"_s] = Tutar(b.KesintilerToplami + b.BesKesintiTutari);
    k[u"BES_Kesintisi"_s] = Tutar(b.BesKesintiTutari);
    k[u"Aciklama.IsverenAdi"_s] = imzalayan;
    k[u"Imza.Isveren"_s] = imzalayan;
    k[u"Imza.Isci"_s] = p.AdiSoyadi;
    return k;
}

} // namespace Bordro
