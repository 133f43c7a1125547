#include "authority/GibSorguListeleri.h"

#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/JsonOkuyucular.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"

#include <QList>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

const ordered_json *dizi(const ordered_json *nesne, const char *ad)
{
    const ordered_json *d = JsonUye(nesne, ad);
    return d && d->is_array() ? d : nullptr;
}

QString metin(const ordered_json &nesne, const char *ad)
{
    return JsonDegerMetni(JsonUye(&nesne, ad));
}

int tamsayi(const ordered_json &nesne, const char *ad)
{
    return int(JsonDegerTamsayi(JsonUye(&nesne, ad)));
}

// The date when it is one; null (no date) otherwise.
QVariant doluTarih(const QDate &tarih)
{
    return TarihDoluMu(tarih) ? QVariant(tarih) : QVariant();
}

// A short date of the answer: blank gives no date, anything else that is no date raises.
QVariant kisaTarih(const QString &metin)
{
    return doluTarih(MetniTariheCevir(metin.trimmed()));
}

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

QString vdKodu(const TGibFirmaBilgisi &f)
{
    return u"%1"_s.arg(f.VergiDairesiKodu, 6, 10, QChar(u'0'));
}

QString ay(const QDate &t)
{
    return u"%1"_s.arg(t.month(), 2, 10, QChar(u'0'));
}

QString yil(const QDate &t)
{
    return u"%1"_s.arg(t.year(), 4, 10, QChar(u'0'));
}

ordered_json donemNesnesi(const QDate &t)
{
    ordered_json j = ordered_json::object();
    j["ay"] = ay(t).toStdString();
    j["yil"] = yil(t).toStdString();
    return j;
}

// Appends one row from the values by field name; the table cuts texts to the fields' sizes.
void satirEkle(TBellekTablosu &t, const QList<QPair<QString, QVariant>> &degerler)
{
    t.Append();
    for (const auto &[ad, deger] : degerler)
        t.SetFieldValue(ad, deger);
    t.Post();
}

void nesneleriGez(const ordered_json *d, const std::function<void(const ordered_json &)> &islem)
{
    if (!d)
        return;
    for (const ordered_json &o : *d)
        if (o.is_object())
            islem(o);
}

const TGibListeTanimi *listeTanimlari()
{
    static const TGibListeTanimi t[] = {
        {gltOncekiAyVerilmeyenler,
         u"Önceki Ay Verilmeyen Beyannameler"_s,
         u"Önceki Ay Verilmeyen Beyannameler"_s,
         u"gibMesajIslemleri_oncekiAyVerilmeyenBeyListele"_s,
         true,
         {{u"adsoyadunvan"_s, ftString, 100},
          {u"vergituru"_s, ftString, 20},
          {u"calistirmatarihi"_s, ftString, 20},
          {u"vergidonem"_s, ftString, 20},
          {u"tcnvkn"_s, ftString, 20},
          {u"vdkodu"_s, ftString, 20}},
         {},
         u"Önceki Ay Verilmeyen Beyannameler.fr3"_s,
         u"Önceki Ay Verilmeyen Beyannameler"_s,
         u"ÖNCEKİ AY VERİLMEYEN BEYANNAMELER"_s,
         true},
        {gltSubeBilgileri,
         u"Şube Bilgileri Sorgulama"_s,
         u"Şube Bilgileri Sorgulama"_s,
         u"subeBilgiIslemleri_subeBilgiSorgula"_s,
         true,
         {{u"birimfaal"_s, ftInteger, 0},
          {u"isebaslamatar"_s, ftDate, 0},
          {u"isibirakmatar"_s, ftDate, 0},
          {u"isyeriadres"_s, ftString, 150},
          {u"isyerituru"_s, ftInteger, 0},
          {u"subeadi"_s, ftString, 40},
          {u"vdkodu"_s, ftString, 20},
          {u"subeno"_s, ftInteger, 0}},
         {},
         u"Şube Bilgileri Listesi.fr3"_s,
         u"Şube Bilgileri Listesi"_s,
         u"ŞUBE BİLGİLERİ LİSTESİ"_s,
         false},
        {gltBeyannameler,
         u"Beyannameler Sorgusu"_s,
         u"Beyannameler"_s,
         u"beyannameIslemleri_beyannameSorgulaSorgu"_s,
         true,
         {{u"beyanname_turu"_s, ftString, 50},
          {u"donem"_s, ftString, 20},
          {u"aciklama"_s, ftString, 150},
          {u"beyanoid"_s, ftString, 30}},
         u"beyanname_turu"_s,
         u"Beyannameler Listesi.fr3"_s,
         u"Beyannameler Listesi"_s,
         u"BEYANNAMELER LİSTESİ"_s,
         false},
        {gltGumrukCikis,
         u"Gümrük Çıkış Beyannamesi Sorgulama"_s,
         u"Gümrük Çıkış Beyannamesi Sorgulama"_s,
         u"gumrukIslemleri_gumrukSorgulaSorgu"_s,
         true,
         {{u"gumruk"_s, ftString, 50}, {u"tescilNo"_s, ftString, 50}, {u"kapanisTarihi"_s, ftDate, 0}},
         {},
         u"Gümrük Çıkış Beyannameleri.fr3"_s,
         u"Gümrük Çıkış Beyannameleri"_s,
         u"GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"_s,
         true},
        {gltEkstre,
         u"Ekstre Dökümü"_s,
         u"Ekstre Dökümü"_s,
         u"ekstreIslemleri_ekstreSonuc"_s,
         true,
         {{u"fisturu"_s, ftString, 10},
          {u"vergituru"_s, ftString, 20},
          {u"tarih"_s, ftDate, 0},
          {u"fisnumarasi"_s, ftString, 50},
          {u"miktar"_s, ftString, 20},
          {u"vergilendirmedonemi"_s, ftString, 30},
          {u"aciklama"_s, ftString, 100}},
         u"fisturu"_s,
         u"Gib Ekste Sorgu.fr3"_s,
         u"Gib Ekstre Sorgulama"_s,
         u"GİB EKSTRE SORGULAMA"_s,
         true},
        {gltIslenmeyenOdemeler,
         u"İşlenmeyen Ödemeler Sorgusu"_s,
         u"İşlenmeyen Ödemeler Sorgusu"_s,
         u"emanetIslemleri_islenemeyenOdemeSonuc"_s,
         true,
         {{u"tarih"_s, ftDate, 0},
          {u"girisbelgenumarasi"_s, ftString, 50},
          {u"islenmeyenmiktar"_s, ftCurrency, 0},
          {u"girisbelgeturu"_s, ftInteger, 0},
          {u"girismiktari"_s, ftCurrency, 0},
          {u"cikismiktari"_s, ftCurrency, 0},
          {u"emanetdefteriano"_s, ftString, 50}},
         {},
         u"İşlenmeyen Ödemeler.fr3"_s,
         u"İşletmeyen Ödemeler"_s,
         u"İŞLENEMEYEN ÖDEMELER LİSTESİ"_s,
         true},
    };
    return t;
}

} // namespace

TGibFirmaBilgisi CalisilanGibFirmasi()
{
    TGibFirmaBilgisi f;
    f.FirmaKodu = Firma.GercekKod;
    f.Yil = Firma.Yil;
    f.VergiNo = Firma.Genel.VergiNo;
    f.TCKimlikVergiNo = Firma.Genel.TCKimlikVergiNo;
    f.VergiDairesiKodu = Firma.Genel.VergiDairesiKodu;
    f.Sirket = Firma.Genel.Sirket;
    return f;
}

const TGibListeTanimi &GibListeTanimi(TGibListeTuru Tur)
{
    return listeTanimlari()[Tur];
}

QString GibKomutYolu(const QString &Komut)
{
    return u"/intvrg_server/dispatch?cmd="_s + Komut + u"&callid="_s + TGib::IDOlustur(13);
}

void GibListeParametreleri(TGibListeTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu)
{
    switch (Tur) {
    case gltOncekiAyVerilmeyenler:
        break;
    case gltSubeBilgileri:
        Sorgu.Parametre(u"pagenum"_s, u"1"_s);
        Sorgu.Parametre(u"sorguVD"_s, QString());
        Sorgu.Parametre(u"vergiNo"_s, Firma.VergiNo);
        break;
    case gltBeyannameler: {
        Sorgu.NesneParametresi(u"basDonem"_s, donemNesnesi(Baslangic));
        Sorgu.NesneParametresi(u"bitDonem"_s, donemNesnesi(Bitis));
        ordered_json vkn = ordered_json::object();
        vkn["vkn"] = Firma.TCKimlikVergiNo.toStdString();
        Sorgu.NesneParametresi(u"vkn"_s, vkn);
        break;
    }
    case gltGumrukCikis:
        Sorgu.Parametre(u"tarih"_s, u"true"_s);
        Sorgu.Parametre(u"tescil"_s, u"false"_s);
        Sorgu.Parametre(u"vkn"_s, Firma.VergiNo);
        Sorgu.Parametre(u"basTarih"_s, Baslangic.toString(u"yyyyMMdd"_s));
        Sorgu.Parametre(u"bitTarih"_s, Bitis.toString(u"yyyyMMdd"_s));
        Sorgu.Parametre(u"tescilNo"_s, QString());
        break;
    case gltEkstre:
    case gltIslenmeyenOdemeler:
        Sorgu.Parametre(u"bagliVD"_s, vdKodu(Firma));
        Sorgu.Parametre(u"vkn"_s, Firma.VergiNo);
        break;
    }
}

int GibListesiniDoldur(TGibListeTuru Tur, const ordered_json *Yanit, TBellekTablosu &Liste, TGibEkstreDonemi *Donem)
{
    const ordered_json *veri = JsonUye(Yanit, "data");
    int eklenen = 0;
    auto ekle = [&](const QList<QPair<QString, QVariant>> &degerler) {
        satirEkle(Liste, degerler);
        ++eklenen;
    };
    switch (Tur) {
    case gltOncekiAyVerilmeyenler:
        nesneleriGez(dizi(veri, "mesajlistesi"), [&](const ordered_json &o) {
            ekle({{u"adsoyadunvan"_s, metin(o, "adsoyadunvan")},
                  {u"calistirmatarihi"_s, metin(o, "calistirmatarihi")},
                  {u"tcnvkn"_s, metin(o, "tcknvkn")},
                  {u"vergidonem"_s, metin(o, "vergidonem")},
                  {u"vergituru"_s, metin(o, "vergituru")},
                  {u"vdkodu"_s, metin(o, "vdkodu")}});
        });
        break;
    case gltSubeBilgileri:
        nesneleriGez(dizi(veri, "SUBEARRAY"), [&](const ordered_json &o) {
            ekle({{u"birimfaal"_s, tamsayi(o, "birimfaal")},
                  {u"isyerituru"_s, tamsayi(o, "isyerituru")},
                  {u"subeno"_s, tamsayi(o, "subeno")},
                  {u"isebaslamatar"_s, doluTarih(YilAyGunTarihOku(metin(o, "isebaslamatar")))},
                  {u"isibirakmatar"_s, doluTarih(YilAyGunTarihOku(metin(o, "isibirakmatar")))},
                  {u"isyeriadres"_s, metin(o, "isyeriadres")},
                  {u"subeadi"_s, metin(o, "subeadi")},
                  {u"vdkodu"_s, metin(o, "vdkodu")}});
        });
        break;
    case gltBeyannameler:
        nesneleriGez(dizi(JsonUye(veri, "beyanname"), "beyanname"), [&](const ordered_json &o) {
            ekle({{u"aciklama"_s, metin(o, "aciklama")},
                  {u"beyanname_turu"_s, metin(o, "beyanname_turu")},
                  {u"beyanoid"_s, metin(o, "beyoid")},
                  {u"donem"_s, BeyanDonemiMetni(metin(o, "donem").left(20))}});
        });
        break;
    case gltGumrukCikis:
        nesneleriGez(veri && veri->is_array() ? veri : nullptr, [&](const ordered_json &o) {
            ekle({{u"gumruk"_s, metin(o, "gumruk")},
                  {u"kapanisTarihi"_s, kisaTarih(metin(o, "kapanisTarihi"))},
                  {u"tescilNo"_s, metin(o, "tescilNo").left(40)}});
        });
        break;
    case gltEkstre:
        if (Donem && veri && veri->is_object()) {
            if (JsonUye(veri, "bastarih"))
                Donem->Baslangic = YilAyGunTarihOku(metin(*veri, "bastarih"));
            if (JsonUye(veri, "bittarih"))
                Donem->Bitis = YilAyGunTarihOku(metin(*veri, "bittarih"));
        }
        nesneleriGez(dizi(veri, "ekstreler"), [&](const ordered_json &e) {
            const ordered_json *o = JsonUye(&e, "ekstre");
            if (!o || !o->is_object())
                return;
            ekle({{u"fisnumarasi"_s, metin(*o, "fisnumarasi")},
                  {u"aciklama"_s, metin(*o, "aciklama")},
                  {u"fisturu"_s, metin(*o, "fisturu")},
                  {u"miktar"_s, metin(*o, "miktar")},
                  {u"tarih"_s, doluTarih(GunAyYilTarihOku(metin(*o, "tarih")))},
                  {u"vergilendirmedonemi"_s, metin(*o, "vergilendirmedonemi")},
                  {u"vergituru"_s, metin(*o, "vergituru")}});
        });
        break;
    case gltIslenmeyenOdemeler:
        nesneleriGez(dizi(veri, "emanetler"), [&](const ordered_json &e) {
            const ordered_json *o = JsonUye(&e, "emanet");
            if (!o || !o->is_object())
                return;
            ekle({{u"cikismiktari"_s, para(JsonParaCevir(metin(*o, "cikismiktari")))},
                  {u"girismiktari"_s, para(JsonParaCevir(metin(*o, "girismiktari")))},
                  {u"islenmeyenmiktar"_s, para(JsonParaCevir(metin(*o, "islenemeyenmiktar")))},
                  {u"emanetdefteriano"_s, metin(*o, "emanetdefteriano")},
                  {u"girisbelgenumarasi"_s, metin(*o, "girisbelgenumarasi")},
                  {u"girisbelgeturu"_s, tamsayi(*o, "girisbelgeturu")},
                  {u"tarih"_s, doluTarih(YilAyGunTarihOku(metin(*o, "tarih")))}});
        });
        break;
    }
    return eklenen;
}

QString BeyanDonemiMetni(const QString &Donem)
{
    if (Donem.size() != 12)
        return Donem;
    return Donem.mid(4, 2) + u'/' + Donem.left(4) + u" - "_s + Donem.mid(10, 2) + u'/' + Donem.mid(6, 4);
}

QString OncekiYilGeciciVergiKomutu(bool Sirket)
{
    return Sirket ? u"gibMesajIslemleri_oncekiYilKGeciciTahsilatListele"_s
                  : u"gibMesajIslemleri_oncekiYilGGeciciTahsilatListele"_s;
}

QString GeciciVergiOdenmediMetni(int BuYil, const QString &ServisMesaji)
{
    QString m = u"%1"_s.arg(BuYil - 1, 4, 10, QChar(u'0')) + u" yılında geçici vergi ödenmemiştir."_s;
    if (!ServisMesaji.trimmed().isEmpty())
        m += u' ' + ServisMesaji.trimmed();
    return m;
}

// ---- Collections and accruals ----

const TGibKalemTanimi &GibKalemTanimi(TGibKalemTuru Tur)
{
    static const TGibKalemTanimi t[] = {
        {gktTahsilat,
         u"Tahsilatlar Sorgusu"_s,
         u"Tahsilatlar"_s,
         u"tahsilatIslemleri_thsSorgula"_s,
         u"tahsilatIslemleri_thsSatirSorgula"_s,
         {{u"vergikodu"_s, ftString, 50},
          {u"vergidonem"_s, ftString, 30},
          {u"odemetarihi"_s, ftDate, 0},
          {u"tahsilatoid"_s, ftString, 30},
          {u"thkfisno"_s, ftString, 50},
          {u"thsfisno"_s, ftString, 50},
          {u"sorguZamani"_s, ftDateTime, 0},
          {u"GecikmeZammi"_s, ftCurrency, 0},
          {u"KesinlesenGZammi"_s, ftCurrency, 0},
          {u"ToplamOdenen"_s, ftCurrency, 0}},
         {{u"tahsilatOid"_s, ftString, 50},
          {u"detayvergikodu"_s, ftString, 50},
          {u"taksitno"_s, ftInteger, 0},
          {u"thsgzammi"_s, ftCurrency, 0},
          {u"thskesinlesengz"_s, ftCurrency, 0},
          {u"thsodenen"_s, ftCurrency, 0}},
         u"vergikodu;tahsilatoid"_s,
         u"tahsilatoid"_s,
         u"tahsilatOid"_s,
         u"TahsilatListe"_s,
         u"TahsilatDetay"_s,
         u"Tahsilatlar Listesi"_s,
         u"Tahsilatlar Listesi Detaylı"_s,
         u"TAHSİLATLAR LİSTESİ"_s},
        {gktTahakkuk,
         u"GİB TAHAKKUKLAR"_s,
         u"Tahakkuklar"_s,
         u"tahakkukIslemleri_thkSorgula"_s,
         u"tahakkukIslemleri_thkSatirSorgula"_s,
         {{u"VergiDonemi"_s, ftString, 30},
          {u"VergiTuru"_s, ftString, 50},
          {u"kabultarihi"_s, ftDate, 0},
          {u"TahakkukFisNo"_s, ftString, 50},
          {u"ToplamTutar"_s, ftCurrency, 0},
          {u"SorguZamani"_s, ftDateTime, 0}},
         {{u"detayvergikodu"_s, ftString, 50},
          {u"mahsup"_s, ftCurrency, 0},
          {u"matrah"_s, ftCurrency, 0},
          {u"odenecek"_s, ftCurrency, 0},
          {u"oran"_s, ftCurrency, 0},
          {u"thkeden"_s, ftCurrency, 0},
          {u"vade"_s, ftDate, 0},
          {u"TahakkukFisNo"_s, ftString, 50}},
         u"VergiTuru;TahakkukFisNo"_s,
         u"TahakkukFisNo"_s,
         u"TahakkukFisNo"_s,
         u"TahakkukListe"_s,
         u"TahakkukDetay"_s,
         u"Tahakkuklar Listesi"_s,
         u"Tahakkuklar Listesi Detaylı"_s,
         u"TAHAKKUKLAR LİSTESİ"_s},
    };
    return t[Tur];
}

void GibKalemParametreleri(const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu)
{
    Sorgu.Parametre(u"vkn"_s, Firma.TCKimlikVergiNo);
    Sorgu.Parametre(u"vd"_s, vdKodu(Firma));
    Sorgu.Parametre(u"vergiKodu"_s, u"hepsi"_s);
    Sorgu.Parametre(u"basAy"_s, ay(Baslangic));
    Sorgu.Parametre(u"basYil"_s, yil(Baslangic));
    Sorgu.Parametre(u"bitAy"_s, ay(Bitis));
    Sorgu.Parametre(u"bitYil"_s, yil(Bitis));
}

int GibKalemleriniDoldur(TGibKalemTuru Tur, const ordered_json *Yanit, const QDateTime &SorguZamani,
                         TBellekTablosu &Liste)
{
    const ordered_json *veri = JsonUye(Yanit, "data");
    int eklenen = 0;
    if (Tur == gktTahsilat) {
        nesneleriGez(dizi(veri, "tahsilatlar"), [&](const ordered_json &o) {
            const QString odeme = metin(o, "odemetarihi");
            if (odeme.isEmpty())
                return;
            satirEkle(Liste, {{u"sorguZamani"_s, SorguZamani},
                              {u"odemetarihi"_s, kisaTarih(odeme)},
                              {u"tahsilatoid"_s, metin(o, "tahsilatoid")},
                              {u"thkfisno"_s, metin(o, "thkfisno")},
                              {u"thsfisno"_s, metin(o, "thsfisno")},
                              {u"vergidonem"_s, metin(o, "vergidonem")},
                              {u"vergikodu"_s, metin(o, "vergikodu")}});
            ++eklenen;
        });
    } else {
        nesneleriGez(dizi(veri, "tahakkuklar"), [&](const ordered_json &o) {
            const QString kod = metin(o, "vergikodu");
            if (kod.isEmpty())
                return;
            satirEkle(Liste, {{u"SorguZamani"_s, SorguZamani},
                              {u"VergiTuru"_s, kod},
                              {u"VergiDonemi"_s, metin(o, "vergidonem")},
                              {u"TahakkukFisNo"_s, metin(o, "fisno")},
                              {u"kabultarihi"_s, kisaTarih(metin(o, "kabultarihi"))}});
            ++eklenen;
        });
    }
    return eklenen;
}

void GibSatirParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const TBellekTablosu &Liste,
                           TGibSorgusu &Sorgu)
{
    Sorgu.Parametre(u"vdKodu"_s, vdKodu(Firma));
    if (Tur == gktTahsilat) {
        Sorgu.Parametre(u"tahsilatOid"_s, Liste.FieldByName(u"tahsilatoid"_s).toString());
    } else {
        QString fisNo = Liste.FieldByName(u"TahakkukFisNo"_s).toString();
        fisNo.remove(u'/').remove(u'-');
        Sorgu.Parametre(u"fisNo"_s, fisNo);
    }
    Sorgu.Parametre(u"vkn"_s, Firma.TCKimlikVergiNo);
}

void GibSatirlariniDoldur(TGibKalemTuru Tur, const ordered_json *Yanit, TBellekTablosu &Liste, TBellekTablosu &Detay)
{
    const ordered_json *veri = JsonUye(Yanit, "data");
    // Every line is read first: a money text that is no amount leaves the item untouched.
    QList<QList<QPair<QString, QVariant>>> satirlar;
    if (Tur == gktTahsilat) {
        const QString oid = Liste.FieldByName(u"tahsilatoid"_s).toString();
        Currency gecikme, kesinlesen, odenen;
        nesneleriGez(dizi(veri, "ths"), [&](const ordered_json &o) {
            if (metin(o, "detayvergikodu").isEmpty())
                return;
            const Currency g = JsonUyeParaDegeri(&o, "thsgzammi");
            const Currency k = JsonUyeParaDegeri(&o, "thskesinlesengz");
            const Currency d = JsonUyeParaDegeri(&o, "thsodenen");
            gecikme += g;
            kesinlesen += k;
            odenen += d;
            satirlar.append({{u"tahsilatOid"_s, oid},
                             {u"detayvergikodu"_s, metin(o, "detayvergikodu")},
                             {u"taksitno"_s, tamsayi(o, "taksitno")},
                             {u"thsgzammi"_s, para(g)},
                             {u"thskesinlesengz"_s, para(k)},
                             {u"thsodenen"_s, para(d)}});
        });
        for (const auto &s : satirlar)
            satirEkle(Detay, s);
        Liste.Edit();
        Liste.SetFieldValue(u"GecikmeZammi"_s, para(gecikme));
        Liste.SetFieldValue(u"KesinlesenGZammi"_s, para(kesinlesen));
        Liste.SetFieldValue(u"ToplamOdenen"_s, para(odenen));
        Liste.Post();
        return;
    }
    const QString fisNo = Liste.FieldByName(u"TahakkukFisNo"_s).toString();
    Currency toplam;
    nesneleriGez(dizi(veri, "thk"), [&](const ordered_json &o) {
        if (metin(o, "detayvergikodu").isEmpty())
            return;
        const Currency odenecek = JsonUyeParaDegeri(&o, "odenecek");
        toplam += odenecek;
        satirlar.append({{u"detayvergikodu"_s, metin(o, "detayvergikodu")},
                         {u"TahakkukFisNo"_s, fisNo},
                         {u"mahsup"_s, para(JsonUyeParaDegeri(&o, "mahsup"))},
                         {u"matrah"_s, para(JsonUyeParaDegeri(&o, "matrah"))},
                         {u"odenecek"_s, para(odenecek)},
                         {u"oran"_s, para(JsonUyeParaDegeri(&o, "oran"))},
                         {u"thkeden"_s, para(JsonUyeParaDegeri(&o, "thkeden"))},
                         {u"vade"_s, kisaTarih(metin(o, "vade"))}});
    });
    for (const auto &s : satirlar)
        satirEkle(Detay, s);
    if (toplam != Currency()) {
        Liste.Edit();
        Liste.SetFieldValue(u"ToplamTutar"_s, para(toplam));
        Liste.Post();
    }
}
