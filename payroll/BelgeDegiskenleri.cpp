/*
 * Fills the variables and data sets of printed personnel documents: workplace, employee, family
 * member and premium days. The variable writers push each value through TBelgeDegiskenleri, which
 * decides whether the report receives a constant or an ordinary variable, and in what form a date
 * arrives. The names written are a contract with the report templates, so renaming one here leaves
 * its place in a form unfilled. Premium days take another path: an engine from BelgeMotoru is
 * walked by PrimGunleriniTopla, and PrimGunleriniYaz puts the rows into a report data set. Small
 * text and date rules for the documents close the file.
 */
#include "payroll/BelgeDegiskenleri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Cevirmeler_Yazi.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroHesabi.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/BilgilerHesap.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

// ---- The sink ----

void TBelgeDegiskenleri::Metin(const QString &ad, const QString &deger)
{
    if (fSabit)
        fRapor.DegiskenSabiti(ad, deger);
    else
        fRapor.Degisken(ad, deger);
}

// Sorts a database value by its type. Text and null go out as text, so a null becomes an empty
// variable; a date goes to Tarih; anything else keeps its type unless constants are written, which
// only take text.
void TBelgeDegiskenleri::Deger(const QString &ad, const QVariant &deger)
{
    if (deger.typeId() == QMetaType::QString || !deger.isValid() || deger.isNull())
        return Metin(ad, deger.toString());
    // When constants are written, a date from here is set as a short date text. Tarih called
    // directly with metin false would instead set its day number as digits.
    if (deger.typeId() == QMetaType::QDate)
        return Tarih(ad, deger.toDate(), fSabit);
    if (fSabit)
        return Metin(ad, deger.toString());
    fRapor.Degisken(ad, deger);
}

void TBelgeDegiskenleri::Tarih(const QString &ad, const QDate &tarih, bool metin)
{
    // A missing date and the zero date both print as blank, not as day 0.
    if (!tarih.isValid() || tarih == SifirTarih())
        return Metin(ad, QString());
    if (metin || fSabit)
        return Metin(ad, metin ? TarihiKisaMetneCevir(tarih) : QString::number(SifirTarih().daysTo(tarih)));
    // A date that is not wanted as text is the number of days since SifirTarih, so the day after
    // it is 1. It is passed as a number to let the template format it.
    fRapor.Degisken(ad, double(SifirTarih().daysTo(tarih)));
}

// ---- Workplace ----

TBelgeIsyeri BelgeIsyeriOlustur(const TSSKBilgileri &kayit, const std::array<QVariant, 255> &f)
{
    // Picks the values by fixed positions in the record array, so a shift in the order of the
    // fields that fill it breaks this function without a compile error.
    TBelgeIsyeri i;
    i.Kayit = kayit;
    i.VergiDairesi = f[18];
    i.VergiNo = f[20];
    i.BolgeMudurlugu = f[65];
    const QVariant &sirket = f[104];
    // The flag may arrive as text or as another type. Text is compared explicitly because
    // QVariant's own conversion treats every text except an empty one, "0" and "false" as true.
    // Here " 1 " and "True" count, while any other text does not.
    const bool sirketMi = sirket.typeId() == QMetaType::QString ? sirket.toString().trimmed() == u"1"_s ||
                                                                      sirket.toString().trimmed().toLower() == u"true"_s
                                                                : sirket.toBool();
    if (sirketMi)
        i.TCKimlikNo = f[20].toString();
    else {
        // Position 154 has priority here and position 20 is the fallback when it is blank. Both
        // are trimmed, so a field of spaces counts as blank.
        i.TCKimlikNo = f[154].toString().trimmed();
        if (i.TCKimlikNo.isEmpty())
            i.TCKimlikNo = f[20].toString().trimmed();
    }
    return i;
}

void IsyeriDegiskenleriniYaz(TBelgeDegiskenleri &d, const TBelgeIsyeri &isyeri)
{
    const TSSKBilgileri &k = isyeri.Kayit;
    d.Metin(u"Imzalayan"_s, k.ImzalayanAdi);
    d.Metin(u"FirmaAdi"_s, TurkceBuyukHarfeCevir(k.FirmaAdi));
    // District, province and postal code are left out of the address text because each has its own
    // variable below. The employee's address differs: it includes district and province.
    d.Metin(u"Adres"_s, AdresMetniOlustur(k.Adres_Mahalle, k.Adres_CaddeSokak, k.Adres_KapiNo, k.Adres_DaireNo,
                                          QString(), QString(), QString()));
    d.Metin(u"Adres_Ilce"_s, k.Adres_Ilce);
    d.Metin(u"Adres_Il"_s, k.Adres_Il);
    d.Metin(u"Adres_PK"_s, k.Adres_PostaKodu);
    d.Metin(u"SicilNoM"_s, k.Sicil_M);
    d.Metin(u"SicilNoIsKolu"_s, k.Sicil_IsKolu);
    d.Metin(u"SicilNoUniteYeni"_s, k.Sicil_UniteKodu_Yeni);
    d.Metin(u"SicilNoUniteEski"_s, k.Sicil_UniteKodu_Eski);
    d.Metin(u"SicilNoIsyeri"_s, k.Sicil_SiraNo);
    d.Metin(u"SicilNoIl"_s, k.Sicil_IlKodu);
    d.Metin(u"SicilNoIlce"_s, k.Sicil_IlceKodu);
    d.Metin(u"SicilNoKontrol"_s, k.Sicil_KontrolNo);
    d.Metin(u"SicilNoAraci"_s, k.Sicil_AraciKodu);
    // These three are still variants from the record, so they go through Deger, which copes with
    // null and keeps a numeric value numeric.
    d.Deger(u"VergiDairesi"_s, isyeri.VergiDairesi);
    d.Deger(u"VergiNo"_s, isyeri.VergiNo);
    d.Deger(u"SSKBolgeMudurlugu"_s, isyeri.BolgeMudurlugu);
    d.Metin(u"TCKimlikNo"_s, isyeri.TCKimlikNo);
}

// ---- The employee ----

TDonemPersoneli DonemPersoneliniBul(TPersonelBordro &motor, const QDate &donem1, Reel personelId, bool digerleriDahil)
{
    TDonemPersoneli s;
    s.Donem = motor.Donem.FindID(donem1);
    // The person is looked up only when the period was found. A caller must therefore be ready for
    // a missing period as well as for a period without the person.
    if (s.Donem)
        s.Personel = digerleriDahil ? s.Donem->PersonelBul(personelId) : s.Donem->Personel.FindID(personelId);
    return s;
}

namespace {

// Must hold exactly the names that PersonelDegiskenleriniYaz writes. A variable added there but
// not here would keep the previous employee's value after PersonelDegiskenleriniTemizle.
const QStringList &PersonelDegiskenAdlari()
{
    static const QStringList adlar{u"Personel_AdiSoyadi"_s,
                                   u"Personel_TCKimlikNo"_s,
                                   u"Personel_SicilNo"_s,
                                   u"Personel_BabaAdi"_s,
                                   u"Personel_DogumYeri"_s,
                                   u"Personel_DogumTarihi"_s,
                                   u"Personel_Adres"_s,
                                   u"Personel_Adres_PK"_s,
                                   u"Personel_EvTelefonu"_s,
                                   u"Personel_CepTelefonu"_s,
                                   u"Personel_IseGirisTarihi"_s,
                                   u"Personel_Cinsiyet_Erkek"_s,
                                   u"Personel_Cinsiyet_Kadin"_s,
                                   u"Personel_Uyrugu_TC"_s,
                                   u"Personel_Uyrugu_Diger"_s,
                                   u"Personel_Okul_Ilk"_s,
                                   u"Personel_Okul_Orta"_s,
                                   u"Personel_Okul_Lise"_s,
                                   u"Personel_Okul_Yuksek"_s,
                                   u"Personel_Okul_OkurYazar"_s,
                                   u"Personel_OgrenimDurumuDiger"_s,
                                   u"Personel_Calisma_FullTime"_s,
                                   u"Personel_Calisma_PartTime"_s,
                                   u"Personel_Calisma_Diger"_s,
                                   u"Personel_Sureklilik_Daimi"_s,
                                   u"Personel_Sureklilik_Mevsimlik"_s,
                                   u"Personel_Sureklilik_Gecici"_s};
    return adlar;
}

// Exact letters: "tc" is not Turkish.
bool TurkUyrugu(const QString &u)
{
    // The text is compared as it stands, with neither trimming nor a change of case. A spelling
    // not listed is printed as another nationality.
    static const QStringList formlar{u"TC"_s,      u"T.C"_s,  u"T.C."_s, u"TÜRK"_s,
                                     u"TÜRKİYE"_s, u"T.R."_s, u"TR"_s,   u"TR."_s};
    return formlar.contains(u);
}

} // namespace

void PersonelDegiskenleriniYaz(TBelgeDegiskenleri &d, const TPersonelBilgisi &p, QChar cinsiyet,
                               TPersonelTarihBicimi bicim)
{
    d.Metin(u"Personel_AdiSoyadi"_s, p.AdiSoyadi);
    d.Metin(u"Personel_TCKimlikNo"_s, p.TCKimlikNo);
    d.Metin(u"Personel_SicilNo"_s, p.SicilNo);
    d.Metin(u"Personel_BabaAdi"_s, p.BabaAdi);
    d.Metin(u"Personel_DogumYeri"_s, p.DogumYeri);
    d.Tarih(u"Personel_DogumTarihi"_s, p.DogumTarihi, bicim.DogumTarihiMetin);
    d.Metin(u"Personel_Adres"_s, AdresMetniOlustur(p.Adres_Mahalle, p.Adres_CaddeSokak, p.Adres_KapiNo, p.Adres_DaireNo,
                                                   p.Adres_Ilce, p.Adres_Il, QString()));
    d.Metin(u"Personel_Adres_PK"_s, p.Adres_PostaKodu);
    d.Metin(u"Personel_EvTelefonu"_s, p.EvTelefonu);
    d.Metin(u"Personel_CepTelefonu"_s, p.CepTelefonu);
    d.Tarih(u"Personel_IseGirisTarihi"_s, p.IseGirisTarihi, bicim.IseGirisTarihiMetin);
    // Both boxes are written each time, so a letter other than E or K leaves both unmarked and no
    // mark from an earlier employee remains.
    d.Isaret(u"Personel_Cinsiyet_Erkek"_s, cinsiyet == u'E');
    d.Isaret(u"Personel_Cinsiyet_Kadin"_s, cinsiyet == u'K');

    const bool turk = TurkUyrugu(p.Uyrugu);
    d.Isaret(u"Personel_Uyrugu_TC"_s, turk);
    d.Metin(u"Personel_Uyrugu_Diger"_s, turk ? QString() : p.Uyrugu);

    // Five classes here; the employment notice keeps a sixth of its own.
    const QString ogrenim = TurkceBuyukHarfeCevir(p.OgrenimDurumu);
    struct Sinif
    {
        QString Degisken;
        QStringList Metinler;
    };
    // The text was upper-cased by Turkish rules, where "i" becomes "İ" and "ı" becomes "I".
    // "ilkokul" thus arrives as "İLKOKUL" and "Ilkokul" as "ILKOKUL", which is why both spellings
    // are listed.
    static const QList<Sinif> siniflar{
        {u"Personel_Okul_Ilk"_s, {u"İLK"_s, u"İLKOKUL"_s, u"ILKOKUL"_s}},
        {u"Personel_Okul_Orta"_s, {u"ORTA"_s, u"ORTAOKUL"_s}},
        {u"Personel_Okul_Lise"_s, {u"LİSE"_s, u"LISE"_s}},
        {u"Personel_Okul_Yuksek"_s, {u"YÜKSEK"_s, u"YÜKSEKOKUL"_s, u"YUKSEKOKUL"_s, u"LİSANS"_s}},
        {u"Personel_Okul_OkurYazar"_s, {u"OKUR YAZAR"_s, u"OKURYAZAR"_s}}};
    bool sinifli = false;
    // The loop does not stop at a match, because the remaining classes must also be written as
    // unmarked. A text that fits none, such as "Doktora", leaves all five unmarked and is printed
    // upper-cased in the variable for other education.
    for (const Sinif &s : siniflar) {
        const bool bu = s.Metinler.contains(ogrenim);
        sinifli = sinifli || bu;
        d.Isaret(s.Degisken, bu);
    }
    d.Metin(u"Personel_OgrenimDurumuDiger"_s, sinifli ? QString() : ogrenim);

    const QString sekil = TurkceBuyukHarfeCevir(p.CalismaSekli);
    // The dotted "İ" forms are what the Turkish upper-casing makes of "full-time"; the plain forms
    // cover input typed with an undotted letter.
    const bool tam = QStringList{u"FULL-TİME"_s, u"FULLTİME"_s, u"FULL-TIME"_s, u"FULLTIME"_s}.contains(sekil);
    const bool kismi = QStringList{u"PART-TİME"_s, u"PARTTİME"_s, u"PART-TIME"_s}.contains(sekil);
    d.Isaret(u"Personel_Calisma_FullTime"_s, tam);
    d.Isaret(u"Personel_Calisma_PartTime"_s, kismi);
    d.Metin(u"Personel_Calisma_Diger"_s, tam || kismi ? QString() : sekil);

    // A value outside 0 to 2 marks none of the three.
    d.Isaret(u"Personel_Sureklilik_Daimi"_s, p.CalismaSurekliligi == 0);
    d.Isaret(u"Personel_Sureklilik_Mevsimlik"_s, p.CalismaSurekliligi == 1);
    d.Isaret(u"Personel_Sureklilik_Gecici"_s, p.CalismaSurekliligi == 2);
}

void PersonelDegiskenleriniTemizle(TBelgeDegiskenleri &d)
{
    for (const QString &ad : PersonelDegiskenAdlari())
        d.Metin(ad, QString());
}

// ---- The family member ----

void BireyDegiskenleriniYaz(TBelgeDegiskenleri &d, const TCalismaBaglami &baglam, qint32 birey, int isaretler)
{
    // Returning here, or below when no row is found, writes nothing at all: the Birey variables
    // keep whatever they held before the call.
    if (birey < 1 || !baglam.Veritabani)
        return;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    // The order of the columns matters, since the values are read below by position, from 0 for
    // the relationship to 15 for the telephone. ORDER BY with FIRST 1 makes the choice repeatable
    // if a member has several rows.
    s.SetSQL(u"SELECT FIRST 1 YAKINLIK_DERECESI, KIMLIK_TC_NO, ADI, SOYADI, CINSIYETI, KIMLIK_DOGUM_YERI, "
             "KIMLIK_DOGUM_TARIHI, KIMLIK_UYRUGU, IKAMETGAH_MAHALLE, IKAMETGAH_CADDE_SOKAK, IKAMETGAH_KAPI_NO, "
             "IKAMETGAH_DAIRE_NO, IKAMETGAH_ILCE, IKAMETGAH_IL, IKAMETGAH_POSTA_KODU, TELEFON "
             "FROM PEL_PERSONEL_AILE_BIREY WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND BIREY_ID=:BIREY ORDER BY ID"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(baglam.FirmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
    s.ParamByName(u"BIREY"_s).SetValue(birey);
    s.ExecQuery();
    if (s.Eof())
        return;
    const auto m = [&](int i) { return s.Value(i).toString(); };
    // A null would convert to 0, which is the code for mother. Turning it into -1 leaves every
    // relationship box unmarked.
    const int yakinlik = s.Value(0).isNull() ? -1 : s.Value(0).toInt();
    // The argument is a set of bits: only the boxes asked for are written, and the others are not
    // touched.
    if (isaretler & yiAnne)
        d.Isaret(u"Birey_Yakinlik_Anne"_s, yakinlik == 0);
    if (isaretler & yiBaba)
        d.Isaret(u"Birey_Yakinlik_Baba"_s, yakinlik == 1);
    if (isaretler & yiEs)
        d.Isaret(u"Birey_Yakinlik_Es"_s, yakinlik == 2);
    if (isaretler & yiCocuk)
        d.Isaret(u"Birey_Yakinlik_Cocuk"_s, yakinlik == 3);
    d.Metin(u"Birey_TCKimlikNo"_s, m(1).trimmed());
    d.Metin(u"Birey_AdiSoyadi"_s, m(2).trimmed() + u' ' + m(3).trimmed());
    // The same guard as for the relationship: 0 means male here, so a null must not turn into 0.
    const int cinsiyet = s.Value(4).isNull() ? -1 : s.Value(4).toInt();
    d.Isaret(u"Birey_Cinsiyet_Erkek"_s, cinsiyet == 0);
    d.Isaret(u"Birey_Cinsiyet_Kadin"_s, cinsiyet == 1);
    d.Metin(u"Birey_DogumYeri"_s, m(5));
    d.Tarih(u"Birey_DogumTarihi"_s, s.Value(6).toDate(), false);
    const QString uyruk = m(7);
    const bool turk = TurkUyrugu(uyruk);
    d.Isaret(u"Birey_Uyrugu_TC"_s, turk);
    d.Metin(u"Birey_Uyrugu_Diger"_s, turk ? QString() : uyruk);
    d.Metin(u"Birey_Adres"_s, AdresMetniOlustur(m(8), m(9), m(10), m(11), m(12), m(13), QString()));
    d.Metin(u"Birey_Adres_PK"_s, m(14));
    // There is one stored number for two variables. A mobile number goes to the mobile variable
    // and any other to the home variable, and the unused one is blanked.
    const QString tel = m(15).trimmed();
    const bool cep = CepTelefonuMu(tel);
    d.Metin(u"Birey_EvTelefonu"_s, cep ? QString() : tel);
    d.Metin(u"Birey_CepTelefonu"_s, cep ? tel : QString());
}

// ---- Premium days ----

std::unique_ptr<TPersonelBordro> BelgeMotoru(const TCalismaBaglami &baglam, const QString &subeKodu,
                                             bool girisCikisTarihleriniDikkateAlma)
{
    // The null result is part of the contract: PrimGunleriniTopla checks for it when its factory
    // delivers no engine.
    if (!baglam.Veritabani)
        return nullptr;
    // The fields must be set before Oku, which computes from them.
    auto m = std::make_unique<TPersonelBordro>(baglam);
    m->FirmaKodu = baglam.FirmaKodu;
    m->Yil = baglam.Yil;
    m->SubeKodu = subeKodu;
    m->TumunuOku = true;
    m->Oku(-1, false, false, girisCikisTarihleriniDikkateAlma);
    return m;
}

namespace {

// One engine's periods from the last; false once the walk must stop.
bool donemleriYuru(TPersonelBordro &motor, Reel personelId, const QString &belgeAyi, int gunSiniri, bool ucretli,
                   int calismaYili, int &toplam, QList<TPrimGunuSatiri> &satirlar)
{
    // Goes backwards through the periods so that the months nearest to the document are taken
    // first; this relies on the engine holding them in ascending order.
    for (int i = motor.Donem.Count() - 1; i >= 0; --i) {
        TDonemBilgisi &donem = motor.Donem.Items(i);
        const TPersonelBilgisi *p = donem.Personel.FindID(personelId);
        if (!p)
            continue;
        // Months are compared as year-month texts. The document's own month and later ones are
        // passed over: for a document of 15 June, May is the first month that can count.
        const QString ay = TarihiYilAyMetnineCevir(donem.Donem);
        if (ay >= belgeAyi)
            continue;
        // The month of hiring itself still counts, only earlier ones end the walk. The limit is
        // tested before a month is added, and months are taken whole: with a limit of 120 and 25
        // days a month, 100 is not enough, the fifth month brings 125, and then the walk stops.
        if ((p->IseGirisTarihi.isValid() && ay < TarihiYilAyMetnineCevir(p->IseGirisTarihi)) || toplam >= gunSiniri)
            return false;
        const int gun = p->Bordro.GunSayisi;
        // A month without premium days gives no row, but the search goes on to earlier months.
        if (gun <= 0)
            continue;
        TPrimGunuSatiri s;
        // Counts in the order of collection, newest first. PrimGunleriniYaz numbers the sorted
        // rows anew and does not use this value.
        s.Sira = int(satirlar.size()) + 1;
        s.Yil = donem.Donem.year();
        s.Ay = donem.Donem.month();
        s.GunSayisi = gun;
        s.Anahtar = TarihiYilAyGunMetnineCevir(donem.Donem);
        if (ucretli) {
            s.Ucret = ParaYuvarla(ReeldenTutar(p->Bordro.ToplamUcret), calismaYili);
            // Written from the already rounded amount, so that the words and the figure on the
            // document agree.
            s.Yaziyla = TutariYaziyaCevir(u"TL"_s, u"KR"_s, s.Ucret.Ondalik());
        }
        satirlar << s;
        toplam += gun;
    }
    return true;
}

} // namespace

// Collects the months before the document until the day limit is reached and returns them oldest
// first. The previous year comes in as a function, so its costly engine is built only when this
// year's days fall short.
QList<TPrimGunuSatiri> PrimGunleriniTopla(TPersonelBordro &motor, Reel personelId, const QDate &belgeTarihi,
                                          int gunSiniri, bool ucretli, int calismaYili,
                                          const std::function<std::unique_ptr<TPersonelBordro>()> &oncekiYil)
{
    QList<TPrimGunuSatiri> satirlar;
    int toplam = 0;
    const QString belgeAyi = TarihiYilAyMetnineCevir(belgeTarihi);
    donemleriYuru(motor, personelId, belgeAyi, gunSiniri, ucretli, calismaYili, toplam, satirlar);
    if (toplam < gunSiniri && oncekiYil) {
        // The running total and the rows are carried over, so the limit spans both years: with 75
        // days from this year and a limit of 120, the previous year only has to supply the
        // remaining 45.
        if (auto onceki = oncekiYil())
            donemleriYuru(*onceki, personelId, belgeAyi, gunSiniri, ucretli, calismaYili, toplam, satirlar);
    }
    // The rows were gathered newest first. The key is a year-month-day text, so comparing texts
    // puts the months of both years into calendar order.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const TPrimGunuSatiri &a, const TPrimGunuSatiri &b) { return a.Anahtar < b.Anahtar; });
    return satirlar;
}

// The order of these names is the order of the values in PrimGunleriniYaz, so the two must be
// changed together.
QStringList PrimGunuAlanlari(bool ucretli)
{
    if (ucretli)
        return {u"Yil"_s, u"Ay"_s, u"GunSayisi"_s, u"Ucret"_s, u"Yaziyla"_s, u"EkOdeme"_s, u"MahkemeKarariUcret"_s};
    return {u"Yil"_s, u"Ay"_s, u"GunSayisi"_s, u"SiraNo"_s};
}

void PrimGunleriniYaz(const QList<TPrimGunuSatiri> &satirlar, Rapor::TListeVeriSeti &veriSeti, bool ucretli)
{
    veriSeti.Temizle();
    veriSeti.SetAlanlar(PrimGunuAlanlari(ucretli));
    int sira = 0;
    for (const TPrimGunuSatiri &s : satirlar) {
        ++sira;
        // The last two columns, additional payment and court-awarded wage, have no source in the
        // collected rows and are filled with zero amounts.
        if (ucretli)
            veriSeti.SatirEkle({s.Yil, s.Ay, s.GunSayisi, QVariant::fromValue(s.Ucret), s.Yaziyla,
                                QVariant::fromValue(Currency()), QVariant::fromValue(Currency())});
        else
            veriSeti.SatirEkle({s.Yil, s.Ay, s.GunSayisi, QString::number(sira) + u'.'});
    }
    const int alan = int(PrimGunuAlanlari(ucretli).size());
    // The form has a fixed table, so short lists are filled up with empty rows: 4 months get 8
    // more, while 12 or more rows stay as they are. The round brackets matter, since they create a
    // list of that many null values; braces would create a list holding the one number.
    while (veriSeti.RecordCount() < 12)
        veriSeti.SatirEkle(QVariantList(alan));
}

// ---- Small rules ----

bool PrimOdemesiSonaErdi(const QDate &cikis, const QDate &belgeTarihi)
{
    // A missing date on either side counts as not ended. An exit on the very day of the document
    // is not yet an end, because the comparison below is strict.
    if (!cikis.isValid() || cikis == SifirTarih() || !belgeTarihi.isValid())
        return false;
    return cikis < belgeTarihi;
}

QString AltiAySonrasi(const QString &tarihMetni)
{
    if (tarihMetni.trimmed().isEmpty())
        return QString();
    return TarihMetnineSureEkle(tarihMetni.trimmed(), 1, 6, false);
}

QString SozlesmeSuresiMetni(const QDate &baslangic, const QDate &bitis)
{
    if (!baslangic.isValid() || !bitis.isValid())
        return QString();
    int yil = 0, ay = 0, gun = 0;
    // The end date is passed before the start date. Parts that are zero are left out of the text,
    // so 1 year, 0 months and 15 days gives "1 Yıl, 15 Gün".
    IkiTarihArasiYilAyGun(yil, ay, gun, bitis, baslangic);
    QStringList parcalar;
    if (yil)
        parcalar << QString::number(yil) + u" Yıl"_s;
    if (ay)
        parcalar << QString::number(ay) + u" Ay"_s;
    if (gun)
        parcalar << QString::number(gun) + u" Gün"_s;
    return parcalar.join(u", "_s);
}

int HaftaGunSayisi(double gunlukSaat)
{
    // Guards the division below; missing or negative hours give 0 days.
    if (gunlukSaat <= 0)
        return 0;
    // Rounded to the nearest whole day: 7.5 hours give 6, 9 give 5, and 8 give 5.625 and so 6. An
    // exact half goes to the even number under the default rounding mode, so 10 hours (4.5) give
    // 4.
    return int(std::nearbyint(45.0 / gunlukSaat));
}

QString DenemeSuresiMetni(const QString &deneme)
{
    return deneme.trimmed().isEmpty() ? QString() : BildirmeEkiEkle(deneme.trimmed(), false);
}

QString CbDosyaNo(const TSSKBilgileri &isyeri)
{
    QString m = isyeri.CalBak_IsKolu;
    for (const QString &parca : {isyeri.CalBak_S, isyeri.CalBak_Meslek, isyeri.CalBak_DosyaNo, isyeri.CalBak_Il}) {
        if (!m.isEmpty() && !m.endsWith(u'.'))
            m += u'.';
        m += parca;
    }
    return m;
}

} // namespace Bordro
