#include "payroll/SgkBelgeVerileri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/CalismaBaglami.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroHesabi.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/SgkKodlari.h"

#include <QMetaType>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

const QString X = u"X"_s;

QString tarihMetni(const QDate &d)
{
    return TarihBosMu(d) ? QString() : TarihiKisaMetneCevir(d);
}

QString degerMetni(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return tarihMetni(v.toDate());
    return DegerdenMetin(v);
}

QString ikiHane(int n)
{
    return (u"00"_s + QString::number(n)).right(2);
}

QString besHane(int n)
{
    return (u"00000"_s + QString::number(n)).right(5);
}

// The one-line address of the four street parts only.
QString sokakAdresi(const TSSKBilgileri &s)
{
    return AdresMetniOlustur(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo, s.Adres_DaireNo, QString(), QString(),
                             QString());
}

void sicilNo(TRaporDegiskenleri &d, const TSSKBilgileri &s, const QString &onEk, bool altCizgi)
{
    const QString ara = altCizgi ? u"_"_s : QString();
    const std::pair<const char *, const QString *> parcalar[] = {{"M", &s.Sicil_M},
                                                                 {"IsKolu", &s.Sicil_IsKolu},
                                                                 {"UniteYeni", &s.Sicil_UniteKodu_Yeni},
                                                                 {"UniteEski", &s.Sicil_UniteKodu_Eski},
                                                                 {"Isyeri", &s.Sicil_SiraNo},
                                                                 {"Il", &s.Sicil_IlKodu},
                                                                 {"Ilce", &s.Sicil_IlceKodu},
                                                                 {"Kontrol", &s.Sicil_KontrolNo},
                                                                 {"Araci", &s.Sicil_AraciKodu}};
    for (const auto &[ad, deger] : parcalar)
        d << qMakePair(onEk + ara + QString::fromLatin1(ad), QVariant(*deger));
}

// A group of boxes: every one empty, then the chosen one "X".
void isaretler(TRaporDegiskenleri &d, const QStringList &adlar, int secili)
{
    for (int i = 0; i < adlar.size(); ++i)
        d << qMakePair(adlar.at(i), QVariant(QString()));
    if (secili >= 0 && secili < adlar.size())
        d << qMakePair(adlar.at(secili), QVariant(X));
}

// Only the ASCII letters lowered: an address's other letters stay as typed.
QString asciiKucuk(QString m)
{
    for (QChar &c : m)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return m;
}

QString kisaMetin(const QString &m, int boy)
{
    return m.left(boy);
}

} // namespace

QVariant DegiskenBul(const TRaporDegiskenleri &d, const QString &ad)
{
    for (qsizetype i = d.size() - 1; i >= 0; --i)
        if (d.at(i).first.compare(ad, Qt::CaseInsensitive) == 0)
            return d.at(i).second;
    return QVariant();
}

void TBelgeTablosu::KatinaTamamla(int kat)
{
    while (kat > 0 && Sayi() % kat != 0)
        BosSatirEkle();
}

QVariant TBelgeTablosu::Deger(int satir, const QString &alan) const
{
    const int i = int(Alanlar.indexOf(alan));
    if (i < 0 || satir < 0 || satir >= Sayi())
        return QVariant();
    return Satirlar.at(satir).value(i);
}

bool TBelgeTablosu::BosMu(int satir) const
{
    const QVariantList &s = Satirlar.at(satir);
    return std::all_of(s.begin(), s.end(), [](const QVariant &v) { return v.isNull(); });
}

QString TSgkFirmaBilgisi::Metin(const QString &alan) const
{
    return degerMetni(Degerler.value(alan));
}

bool TSgkFirmaBilgisi::Sirket() const
{
    return DegerdenMantiksal(Degerler.value(u"SIRKET"_s));
}

QString TSgkFirmaBilgisi::KimlikNo() const
{
    if (Sirket())
        return Metin(u"VERGI_KIMLIK_NO"_s);
    const QString tc = MetniKirp(Metin(u"KIMLIK_TC_KIMLIK_NO"_s));
    return tc.isEmpty() ? MetniKirp(Metin(u"VERGI_KIMLIK_NO"_s)) : tc;
}

const QList<QPair<QString, int>> &SgkFirmaAlanNumaralari()
{
    static const QList<QPair<QString, int>> a = {
        {u"IS_TELEFONU1"_s, 6},
        {u"IS_FAKS"_s, 8},
        {u"CEP_TELEFONU1"_s, 9},
        {u"IS_MAHALLE"_s, 10},
        {u"IS_CADDE_SOKAK"_s, 11},
        {u"IS_KAPI_NO"_s, 12},
        {u"IS_DAIRE_NO"_s, 13},
        {u"IS_ILCE"_s, 14},
        {u"IS_IL"_s, 15},
        {u"IS_POSTA_KODU"_s, 16},
        {u"VERGI_DAIRESI"_s, 18},
        {u"VERGI_KIMLIK_NO"_s, 20},
        {u"SMMM_ADI_SOYADI"_s, 23},
        {u"SMMM_VERGI_DAIRESI"_s, 24},
        {u"SMMM_VERGI_KIMLIK_NO"_s, 25},
        {u"KIMLIK_ADI"_s, 32},
        {u"KIMLIK_SOYADI"_s, 33},
        {u"KIMLIK_BABA_ADI"_s, 34},
        {u"KIMLIK_ANA_ADI"_s, 35},
        {u"KIMLIK_DOGUM_YERI"_s, 36},
        {u"KIMLIK_DOGUM_TARIHI"_s, 37},
        {u"KIMLIK_UYRUGU"_s, 40},
        {u"KIMLIK_IL"_s, 42},
        {u"KIMLIK_ILCE"_s, 43},
        {u"KIMLIK_CILT_NO"_s, 45},
        {u"KIMLIK_AILE_SIRA_NO"_s, 46},
        {u"KIMLIK_SIRA_NO"_s, 47},
        {u"IKAMETGAH_MAHALLE"_s, 53},
        {u"IKAMETGAH_CADDE_SOKAK"_s, 54},
        {u"IKAMETGAH_KAPI_NO"_s, 55},
        {u"IKAMETGAH_DAIRE_NO"_s, 56},
        {u"IKAMETGAH_ILCE"_s, 57},
        {u"IKAMETGAH_IL"_s, 58},
        {u"EV_TELEFONU1"_s, 60},
        {u"SSK_BOLGE_MUDURLUGU"_s, 65},
        {u"ESNAF_ODA_ADI"_s, 87},
        {u"ESNAF_ODA_SIC_NO"_s, 88},
        {u"SIRKET"_s, 104},
        {u"SMMM_ODA_SIC_NO"_s, 152},
        {u"KIMLIK_TC_KIMLIK_NO"_s, 154},
        {u"E_POSTA"_s, 157},
        {u"SMMM_TC_KIMLIK_NO"_s, 158},
        {u"FAALIYET_ADI"_s, 160},
        {u"SMMM_TELEFON"_s, 175},
        {u"SSK_ISCI_CAL_BAS_TARIH"_s, 183},
    };
    return a;
}

bool TurkUyrukluMu(const QString &uyruk, bool bosTurk)
{
    static const QStringList turk = {u"TC"_s,      u"T.C"_s,  u"T.C."_s, u"TÜRK"_s,
                                     u"TÜRKİYE"_s, u"T.R."_s, u"TR"_s,   u"TR."_s};
    return (bosTurk && uyruk.isEmpty()) || turk.contains(uyruk);
}

QString DonemAyMetni(int ay, bool parantezli)
{
    return parantezli ? u"(%1) %2"_s.arg(ay).arg(AyAdi(ay)) : u"%1 %2"_s.arg(ay).arg(AyAdi(ay));
}

// ---- Monthly premium and service document ----

QString AylikHizmetBelgeMetni(const TAylikPrimBelgesi &belge)
{
    QString tur;
    SgkBelgeTuruAdi(belge.BelgeTuru, 1, tur);
    return ikiHane(belge.BelgeTuru) + u" - "_s + tur.left(75) + u"    /    Kanun No : "_s + besHane(belge.KanunNo);
}

QStringList AylikHizmetAlanlari()
{
    return {u"Sira_No"_s,         u"TCKimlik"_s, u"Adi"_s,     u"Soyadi"_s,   u"IlkSoyadi"_s, u"PrimGunu"_s,
            u"PrimTutari"_s,      u"GirisGun"_s, u"GirisAy"_s, u"CikisGun"_s, u"CikisAy"_s,   u"EksikGunNedeni"_s,
            u"IstenCikisNedeni"_s};
}

TAylikHizmetBaskisi AylikHizmetBaskisi(TAylikPrimBelgesi &belge, int mahiyet, const TSSKBilgileri &ssk,
                                       const TSgkFirmaBilgisi &firma)
{
    TAylikHizmetBaskisi b;
    b.IlkSayfa.Alanlar = b.Devam.Alanlar = AylikHizmetAlanlari();
    TRaporDegiskenleri &d = b.Degiskenler;
    d << qMakePair(u"FirmaAdi"_s, QVariant(ssk.FirmaAdi)) << qMakePair(u"Imzalayan"_s, QVariant(ssk.ImzalayanAdi))
      << qMakePair(u"Duzenleyen"_s, QVariant(firma.Metin(u"SMMM_ADI_SOYADI"_s)))
      << qMakePair(u"Adres"_s, QVariant(sokakAdresi(ssk))) << qMakePair(u"Adres_Ilce"_s, QVariant(ssk.Adres_Ilce))
      << qMakePair(u"Adres_Il"_s, QVariant(ssk.Adres_Il)) << qMakePair(u"Adres_PK"_s, QVariant(ssk.Adres_PostaKodu));
    sicilNo(d, ssk, u"SicilNo"_s, false);
    d << qMakePair(u"VergiDairesi"_s, QVariant(firma.Metin(u"VERGI_DAIRESI"_s)))
      << qMakePair(u"VergiNo"_s, QVariant(firma.Metin(u"VERGI_KIMLIK_NO"_s)))
      << qMakePair(u"SSKBolgeMudurlugu"_s, QVariant(firma.Metin(u"SSK_BOLGE_MUDURLUGU"_s)))
      << qMakePair(u"TCKimlikNo"_s, QVariant(firma.KimlikNo()))
      << qMakePair(u"Telefon"_s, QVariant(TelefonNoDuzenle(firma.Metin(u"IS_TELEFONU1"_s))))
      << qMakePair(u"EPosta"_s, QVariant(firma.Metin(u"E_POSTA"_s)))
      << qMakePair(u"Belge_DonemYil"_s, QVariant(qint32(firma.Yil)))
      << qMakePair(u"Belge_DonemAy"_s, QVariant(DonemAyMetni(firma.Ay, true)));

    belge.Personeller.Sirala_SicilNo();
    const int kisi = belge.Personeller.Count();
    const auto ayIcinde = [&firma](const QDate &t) {
        return TarihDoluMu(t) && t.year() == firma.Yil && t.month() == firma.Ay;
    };
    for (int i = 0; i < kisi; ++i) {
        const TPersonelBilgisi &p = belge.Personeller.Items(i);
        TAdiSOyadi ad;
        AdSoyadAyir(p.AdiSoyadi, 30, ad);
        const bool giris = ayIcinde(p.IseGirisTarihi), cikis = ayIcinde(p.IstenCikisTarihi);
        QVariantList s = {1,
                          p.TCKimlikNo,
                          ad.Adi,
                          ad.Soyadi,
                          p.IlkSoyadi,
                          p.Bordro.GunSayisi,
                          QVariant::fromValue(ReeldenTutar(p.Bordro.SSKPrimMatrahi)),
                          giris ? QVariant(p.IseGirisTarihi.day()) : QVariant(),
                          giris ? QVariant(p.IseGirisTarihi.month()) : QVariant(),
                          cikis ? QVariant(p.IstenCikisTarihi.day()) : QVariant(),
                          cikis ? QVariant(p.IstenCikisTarihi.month()) : QVariant(),
                          p.Bordro.EksikGunNedeni,
                          p.IstenCikisNedeni};
        (i < 7 ? b.IlkSayfa : b.Devam).Satirlar << s;
    }
    if (kisi <= 7) {
        b.DevamSayfasiniKaldir = true;
        while (b.IlkSayfa.Sayi() < 7)
            b.IlkSayfa.BosSatirEkle();
    } else {
        b.Devam.KatinaTamamla(25);
    }

    d << qMakePair(u"Belge_Turu"_s, QVariant(ikiHane(belge.BelgeTuru)))
      << qMakePair(u"Belge_KanunTuru"_s, QVariant(besHane(belge.KanunNo)))
      << qMakePair(u"Belge_MahiyetiAsil"_s, QVariant(mahiyet == 0 ? X : QString()))
      << qMakePair(u"Belge_MahiyetiEk"_s, QVariant(mahiyet >= 1 && mahiyet <= 3 ? X : QString()))
      << qMakePair(u"Belge_MahiyetiIptal"_s, QVariant(mahiyet >= 4 && mahiyet <= 6 ? X : QString()));
    const TAylikPrimSigortali &g = belge.Sigortali;
    d << qMakePair(u"ToplamSigortali_Sayisi"_s, QVariant(qint32(g.SigortaliSayisi)))
      << qMakePair(u"ToplamSigortali_GunSayisi"_s, QVariant(qint32(g.PrimOdemeGunSayisi)))
      << qMakePair(u"ToplamSigortali_IseGirenler"_s, QVariant(qint32(g.AyIcindeGirenSayisi)))
      << qMakePair(u"ToplamSigortali_IstenAyrilanlar"_s, QVariant(qint32(g.AyIcindeCikanSayisi)));
    const TAylikPrimTahakkuk &t = belge.Tahakkuk;
    const std::pair<const char *, const TAylikPrimTahakkukMaddesi *> maddeler[] = {{"KisaVadeli", &t.IsKazalari},
                                                                                   {"Malulluk", &t.Malulluk},
                                                                                   {"GenelSaglik", &t.Hastalik},
                                                                                   {"SGDP", &t.SGDP},
                                                                                   {"Issizlik", &t.Issizlik}};
    for (const auto &[ad, m] : maddeler) {
        const QString on = u"Tahakkuk_"_s + QString::fromLatin1(ad);
        d << qMakePair(on + u"_Kazanc"_s, QVariant(double(m->PrimeEsasKazanc)))
          << qMakePair(on + u"_Oran"_s, QVariant(double(m->PrimOrani)))
          << qMakePair(on + u"_Prim"_s, QVariant(double(m->PrimTutari)));
    }
    d << qMakePair(u"Tahakkuk_ToplamPrim"_s, QVariant(double(t.ToplamPrim)));
    return b;
}

// ---- Missing-days notification ----

Currency GunlukUcret(const TPersonelBilgisi &p)
{
    for (int i = 0; i < p.Ucret.Count(); ++i) {
        const TUcretBilgisi &u = p.Ucret.Items(i);
        if (u.UcretId == 1 || u.Tanimlar().AsilUcret)
            return ReeldenTutar(u.UcretTipi == 0 ? p.Ucret.GunlukUcret : u.BirimUcret);
    }
    return Currency();
}

TBelgeTablosu EksikGunSatirlari(const TDonemBilgisi *donem)
{
    TBelgeTablosu t;
    t.Alanlar = QStringList{u"Adi_Soyadi"_s,   u"TC_Kimlik"_s, u"Sicil_No"_s,
                            u"Gunluk_Ucret"_s, u"Eksik_Gun"_s, u"Eksik_Gun_Nedeni"_s};
    if (donem) {
        for (int i = 0; i < donem->Personel.Count(); ++i) {
            const TPersonelBilgisi &p = donem->Personel.Items(i);
            if (p.Bordro.UcretsizIzinGunSayisi <= 0 && p.Bordro.EksikGunNedeni <= 0)
                continue;
            t.Satirlar << QVariantList{p.AdiSoyadi,
                                       p.TCKimlikNo,
                                       p.SicilNo,
                                       QVariant::fromValue(GunlukUcret(p)),
                                       p.Bordro.UcretsizIzinGunSayisi,
                                       p.Bordro.EksikGunNedeni};
        }
    }
    t.KatinaTamamla(19);
    return t;
}

TRaporDegiskenleri EksikGunDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma)
{
    TRaporDegiskenleri d;
    d << qMakePair(u"FirmaAdi"_s, QVariant(TurkceBuyukHarfeCevir(ssk.FirmaAdi)))
      << qMakePair(u"VergiDairesi"_s, QVariant(firma.Metin(u"VERGI_DAIRESI"_s)))
      << qMakePair(u"VergiNo"_s, QVariant(firma.Metin(u"VERGI_KIMLIK_NO"_s)))
      << qMakePair(u"SSKBolgeMudurlugu"_s, QVariant(firma.Metin(u"SSK_BOLGE_MUDURLUGU"_s)))
      << qMakePair(u"TCKimlikNo"_s, QVariant(firma.KimlikNo())) << qMakePair(u"Adres"_s, QVariant(sokakAdresi(ssk)))
      << qMakePair(u"Adres_Ilce"_s, QVariant(ssk.Adres_Ilce)) << qMakePair(u"Adres_Il"_s, QVariant(ssk.Adres_Il))
      << qMakePair(u"Adres_PK"_s, QVariant(ssk.Adres_PostaKodu))
      << qMakePair(u"DonemYil"_s, QVariant(QString::number(firma.Yil)))
      << qMakePair(u"DonemAy"_s, QVariant(DonemAyMetni(firma.Ay, false)));
    sicilNo(d, ssk, u"SicilNo"_s, false);
    d << qMakePair(u"Imzalayan"_s, QVariant(ssk.ImzalayanAdi))
      << qMakePair(u"Duzenleyen"_s, QVariant(firma.Metin(u"SMMM_ADI_SOYADI"_s)));
    return d;
}

// ---- Labour-force chart ----

TRaporDegiskenleri IsgucuSayiDegiskenleri(const TIsgucuBilgisi *isgucu)
{
    TRaporDegiskenleri d;
    const auto yaz = [&d, isgucu](const QString &ad, double deger) {
        d << qMakePair(ad, QVariant(isgucu ? ReeliSifirsizYaz(deger) : QString()));
    };
    const TIsgucuBilgisi bos;
    const TIsgucuBilgisi &g = isgucu ? *isgucu : bos;
    const std::pair<const char *, const TIsgucuDetayi *> gruplar[] = {
        {"Belirsiz", &g.BelirsizSureli}, {"Belirli", &g.BelirliSureli},   {"Kismi", &g.KismiZamanli},
        {"Ozurlu", &g.Ozurlu},           {"EskiHukumlu", &g.EskiHukumlu}, {"TerorMagduru", &g.TerorMagduru}};
    for (const auto &[grup, t] : gruplar) {
        const std::tuple<const char *, qint32, qint32> donemler[] = {
            {"OncekiDonem", t->OncekiDonem_Erkek, t->OncekiDonem_Kadin},
            {"Giris", t->Giris_Erkek, t->Giris_Kadin},
            {"Cikis", t->Cikis_Erkek, t->Cikis_Kadin},
            {"Aysonu", t->Aysonu_Erkek, t->Aysonu_Kadin}};
        for (const auto &[donem, erkek, kadin] : donemler) {
            const QString on = QString::fromLatin1(grup) + u'_' + QString::fromLatin1(donem) + u'_';
            yaz(on + u"Erkek"_s, erkek);
            yaz(on + u"Kadin"_s, kadin);
            yaz(on + u"Toplam"_s, erkek + kadin);
        }
    }
    // the design reads the men's month end of the underground block as "Asonu"
    yaz(u"Yeralti_Asonu_Erkek"_s, g.YerAlti.Aysonu_Erkek);
    yaz(u"Yeralti_Aysonu_Kadin"_s, g.YerAlti.Aysonu_Kadin);
    yaz(u"Yeralti_Aysonu_Toplam"_s, g.YerAlti.Aysonu_Erkek + g.YerAlti.Aysonu_Kadin);
    const TKismiZamanliSaatToplamlari &s = g.KismiZamanliSaatToplamlari;
    yaz(u"KismiSaat_Normal"_s, s.Normal);
    yaz(u"KismiSaat_Ozurlu"_s, s.Ozurlu);
    yaz(u"KismiSaat_EskiHukumlu"_s, s.EskiHukumlu);
    yaz(u"KismiSaat_TerorMagduru"_s, s.TerorMagduru);
    return d;
}

TRaporDegiskenleri IsgucuIsyeriDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma, bool tumSubeler)
{
    TRaporDegiskenleri d;
    d << qMakePair(u"Imzalayan"_s, QVariant(ssk.ImzalayanAdi))
      << qMakePair(u"FirmaAdi"_s, QVariant(TurkceBuyukHarfeCevir(ssk.FirmaAdi)))
      << qMakePair(u"Adres"_s, QVariant(sokakAdresi(ssk))) << qMakePair(u"Adres_Ilce"_s, QVariant(ssk.Adres_Ilce))
      << qMakePair(u"Adres_Il"_s, QVariant(ssk.Adres_Il)) << qMakePair(u"Adres_PK"_s, QVariant(ssk.Adres_PostaKodu))
      << qMakePair(u"Adres_Tam"_s,
                   QVariant(AdresMetniOlustur(ssk.Adres_Mahalle, ssk.Adres_CaddeSokak, ssk.Adres_KapiNo,
                                              ssk.Adres_DaireNo, ssk.Adres_Ilce, ssk.Adres_Il, QString())));
    sicilNo(d, ssk, u"SicilNo"_s, false);
    const QString ay = firma.Ay >= 1 && firma.Ay <= 12 ? u"%1 (%2)"_s.arg(AyAdi(firma.Ay)).arg(firma.Ay) : QString();
    d << qMakePair(u"VergiDairesi"_s, QVariant(firma.Metin(u"VERGI_DAIRESI"_s)))
      << qMakePair(u"VergiNo"_s, QVariant(firma.Metin(u"VERGI_KIMLIK_NO"_s)))
      << qMakePair(u"SSKBolgeMudurlugu"_s, QVariant(firma.Metin(u"SSK_BOLGE_MUDURLUGU"_s)))
      << qMakePair(u"TCKimlikNo"_s, QVariant(firma.KimlikNo()))
      << qMakePair(u"Iskur_IsyeriNo"_s, QVariant(ssk.Iskur_IsyeriNo))
      << qMakePair(u"Telefon_Is"_s, QVariant(firma.Metin(u"IS_TELEFONU1"_s)))
      << qMakePair(u"Telefon_Cep"_s, QVariant(firma.Metin(u"CEP_TELEFONU1"_s)))
      << qMakePair(u"Faks_Is"_s, QVariant(firma.Metin(u"IS_FAKS"_s)))
      << qMakePair(u"EPosta"_s, QVariant(asciiKucuk(firma.Metin(u"E_POSTA"_s))))
      << qMakePair(u"Faaliyet_Alani"_s, QVariant(firma.Metin(u"FAALIYET_ADI"_s)))
      << qMakePair(u"Donem_Yil"_s, QVariant(QString::number(firma.Yil))) << qMakePair(u"Donem_Ay"_s, QVariant(ay));
    const QString sube = TurkceBuyukHarfeCevir(firma.SubeKodu.trimmed());
    const bool merkez = sube.isEmpty() || sube == u"MERKEZ"_s;
    d << qMakePair(u"Merkez"_s, QVariant(tumSubeler || merkez ? X : QString()))
      << qMakePair(u"Sube"_s, QVariant(tumSubeler || !merkez ? X : QString()));
    return d;
}

// ---- Workplace notification ----

QList<TOrtakKaydi> OrtaklariOku(const TCalismaBaglami &baglam)
{
    static const std::pair<int, const char *> alanlar[] = {
        {1, "ADI"},
        {2, "SOYADI"},
        {3, "ORTAKLIK_TARIHI"},
        {4, "HISSE_ORANI"},
        {5, "ORTAK_TURU_ORTAK"},
        {6, "ORTAK_TURU_MUDUR"},
        {7, "ORTAK_TURU_YON_KURUL_UYE"},
        {8, "ORTAK_TURU_KANUNI_TEM"},
        {9, "IKAMETGAH_ADRESI1"},
        {10, "IKAMETGAH_ADRESI2"},
        {11, "IKAMETGAH_ADRESI3"},
        {12, "VERGI_DAIRESI"},
        {13, "VERGI_KIMLIK_NO"},
        {17, "KIMLIK_BABA_ADI"},
        {18, "KIMLIK_ANA_ADI"},
        {19, "KIMLIK_DOGUM_YERI"},
        {20, "KIMLIK_DOGUM_TARIHI"},
        {23, "KIMLIK_UYRUGU"},
        {25, "KIMLIK_IL"},
        {26, "KIMLIK_ILCE"},
        {28, "KIMLIK_CILT_NO"},
        {29, "KIMLIK_AILE_SIRA_NO"},
        {30, "KIMLIK_SIRA_NO"},
        {36, "IS_TELEFONU"},
        {37, "EV_TELEFONU"},
        {51, "ORTAKLIK_TERK_TARIHI"},
        {52, "KIMLIK_TC_NO"},
    };
    QStringList secilen;
    for (const auto &[no, ad] : alanlar)
        secilen << QString::fromLatin1(ad);
    QList<TOrtakKaydi> sonuc;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT %1 FROM PEL_ORTAKLAR WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s.arg(
        secilen.join(u", "_s)));
    s.ParamByName(u"FIRMA_KODU"_s).SetValue(baglam.FirmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TOrtakKaydi k;
        int i = 0;
        for (const auto &[no, ad] : alanlar)
            k.insert(no, s.Value(i++));
        sonuc << k;
    }
    return sonuc;
}

QStringList IsyeriSektorleri()
{
    return {u"Kamu - Genel Bütçe Kap.Kamu"_s,
            u"Kamu - Özel Bütçeli İdareler"_s,
            u"Kamu - Düzenleyici ve Denetleyici Kurumlar"_s,
            u"Kamu - Sosyal Güvenlik Kurumları"_s,
            u"Kamu - Özel İdareler"_s,
            u"Kamu - Belediye"_s,
            u"Kamu - KİT"_s,
            u"Kamu - Diğer"_s,
            u"Özel - Şirket"_s,
            u"Özel - Dernek"_s,
            u"Özel - Vakıf"_s,
            u"Özel - Sendika"_s,
            u"Özel - Apartman Yönetimi"_s,
            u"Özel - Siyasi Parti"_s,
            u"Özel - Spor Klüpleri"_s,
            u"Özel - Basın"_s,
            u"Özel - Diğer"_s};
}

namespace {

QString ortakMetni(const TOrtakKaydi &k, int no)
{
    return degerMetni(k.value(no));
}

QString ortakAdresi(const TOrtakKaydi &k)
{
    return QStringList{MetniKirp(ortakMetni(k, 9)), MetniKirp(ortakMetni(k, 10)), MetniKirp(ortakMetni(k, 11))}.join(
        u' ');
}

const char *const kIsverenOgeleri[] = {"TC_Kimlik",  "Adi_Soyadi",   "Baba_Adi",        "Anne_Adi",
                                       "Dogum_Yeri", "Dogum_Tarihi", "Cinsiyeti_Erkek", "Cinsiyeti_Kadin",
                                       "Uyrugu_TC",  "Uyrugu_Diger", "Nufus_Kaydi_Il",  "Nufus_Kaydi_Ilce",
                                       "Cilt_No",    "Sira_No",      "Sayfa_No",        "Yerlesim_Adresi"};

void uyrukYaz(TRaporDegiskenleri &d, const QString &on, const QString &uyruk)
{
    if (TurkUyrukluMu(uyruk, true))
        d << qMakePair(on + u"Uyrugu_TC"_s, QVariant(X));
    else
        d << qMakePair(on + u"Uyrugu_Diger"_s, QVariant(uyruk));
}

void isverenBos(TRaporDegiskenleri &d, const QString &on)
{
    for (const char *o : kIsverenOgeleri)
        d << qMakePair(on + QString::fromLatin1(o), QVariant(QString()));
}

// The employer block (on: "Isveren_" or "Isveren_Vekili_") from a partners record; the sex marks from the list.
void isverenOrtaktan(TRaporDegiskenleri &d, const QString &on, const TOrtakKaydi &k, int cinsiyet)
{
    d << qMakePair(on + u"TC_Kimlik"_s, QVariant(ortakMetni(k, 52)))
      << qMakePair(on + u"Adi_Soyadi"_s, QVariant(MetniKirp(ortakMetni(k, 1)) + u' ' + MetniKirp(ortakMetni(k, 2))))
      << qMakePair(on + u"Baba_Adi"_s, QVariant(ortakMetni(k, 17)))
      << qMakePair(on + u"Anne_Adi"_s, QVariant(ortakMetni(k, 18)))
      << qMakePair(on + u"Dogum_Yeri"_s, QVariant(ortakMetni(k, 19)))
      << qMakePair(on + u"Dogum_Tarihi"_s, QVariant(ortakMetni(k, 20)));
    if (cinsiyet == 0 || cinsiyet == 1)
        d << qMakePair(on + (cinsiyet == 0 ? u"Cinsiyeti_Erkek"_s : u"Cinsiyeti_Kadin"_s), QVariant(X));
    uyrukYaz(d, on, MetniKirp(ortakMetni(k, 23)));
    d << qMakePair(on + u"Nufus_Kaydi_Il"_s, QVariant(ortakMetni(k, 25)))
      << qMakePair(on + u"Nufus_Kaydi_Ilce"_s, QVariant(ortakMetni(k, 26)))
      << qMakePair(on + u"Cilt_No"_s, QVariant(ortakMetni(k, 28)))
      << qMakePair(on + u"Sira_No"_s, QVariant(ortakMetni(k, 29)))
      << qMakePair(on + u"Sayfa_No"_s, QVariant(ortakMetni(k, 30)))
      << qMakePair(on + u"Yerlesim_Adresi"_s, QVariant(ortakAdresi(k)));
}

const char *const kKisiOgeleri[] = {"TC_Kimlik",
                                    "Adi",
                                    "Soyadi",
                                    "Baba_Adi",
                                    "Anne_Adi",
                                    "Cinsiyeti_Erkek",
                                    "Cinsiyeti_Kadin",
                                    "Uyrugu_TC",
                                    "Uyrugu_Diger",
                                    "Dogum_Yeri",
                                    "Dogum_Tarihi",
                                    "Nufus_Kaydi_Il",
                                    "Nufus_Kaydi_Ilce",
                                    "Cilt_No",
                                    "Sira_No",
                                    "Sayfa_No",
                                    "Yerlesim_Adresi",
                                    "Unvani",
                                    "Gorev_Baslangic_Tarihi",
                                    "Gorev_Bitis_Tarihi",
                                    "Hisse_Orani",
                                    "Vergi_Dairesi",
                                    "Vergi_No",
                                    "Telefon_Is",
                                    "Telefon_Ev"};

// One person slot: blank, or from a partners record.
void kisiDegiskenleriniDoldur(TRaporDegiskenleri &d, const QString &slot, const TOrtakKaydi *k)
{
    const QString on = slot + u'_';
    if (!k) {
        for (const char *o : kKisiOgeleri)
            d << qMakePair(on + QString::fromLatin1(o), QVariant(QString()));
        return;
    }
    d << qMakePair(on + u"TC_Kimlik"_s, QVariant(ortakMetni(*k, 52)))
      << qMakePair(on + u"Adi"_s, QVariant(MetniKirp(ortakMetni(*k, 1))))
      << qMakePair(on + u"Soyadi"_s, QVariant(MetniKirp(ortakMetni(*k, 2))))
      << qMakePair(on + u"Baba_Adi"_s, QVariant(ortakMetni(*k, 17)))
      << qMakePair(on + u"Anne_Adi"_s, QVariant(ortakMetni(*k, 18)));
    uyrukYaz(d, on, MetniKirp(ortakMetni(*k, 23)));
    d << qMakePair(on + u"Dogum_Yeri"_s, QVariant(ortakMetni(*k, 19)))
      << qMakePair(on + u"Dogum_Tarihi"_s, QVariant(ortakMetni(*k, 20)))
      << qMakePair(on + u"Nufus_Kaydi_Il"_s, QVariant(ortakMetni(*k, 25)))
      << qMakePair(on + u"Nufus_Kaydi_Ilce"_s, QVariant(ortakMetni(*k, 26)))
      << qMakePair(on + u"Cilt_No"_s, QVariant(ortakMetni(*k, 28)))
      << qMakePair(on + u"Sira_No"_s, QVariant(ortakMetni(*k, 29)))
      << qMakePair(on + u"Sayfa_No"_s, QVariant(ortakMetni(*k, 30)))
      << qMakePair(on + u"Yerlesim_Adresi"_s, QVariant(ortakAdresi(*k)));
    // each flag that holds overwrites the one before
    QString unvan;
    const std::pair<int, const char *> unvanlar[] = {
        {8, "Kanuni Temsilci"}, {5, "Ortak"}, {7, "Yönetim Kurulu Üyesi"}, {6, "Müdür"}};
    for (const auto &[no, ad] : unvanlar)
        if (DegerdenMantiksal(k->value(no)))
            unvan = QString::fromUtf8(ad);
    d << qMakePair(on + u"Unvani"_s, QVariant(unvan))
      << qMakePair(on + u"Gorev_Baslangic_Tarihi"_s, QVariant(ortakMetni(*k, 3)))
      << qMakePair(on + u"Gorev_Bitis_Tarihi"_s, QVariant(ortakMetni(*k, 51)))
      << qMakePair(on + u"Hisse_Orani"_s, QVariant(ReeliMetneCevir(k->value(4).toDouble())))
      << qMakePair(on + u"Vergi_Dairesi"_s, QVariant(ortakMetni(*k, 12)))
      << qMakePair(on + u"Vergi_No"_s, QVariant(ortakMetni(*k, 13)))
      << qMakePair(on + u"Telefon_Is"_s, QVariant(ortakMetni(*k, 36)))
      << qMakePair(on + u"Telefon_Ev"_s, QVariant(ortakMetni(*k, 37)));
}

} // namespace

TRaporDegiskenleri IsyeriBildirgesiDegiskenleri(const TIsyeriBildirgesiSecimleri &s, const TSSKBilgileri &ssk,
                                                const TSgkFirmaBilgisi &firma, const QList<TOrtakKaydi> &ortaklar)
{
    TRaporDegiskenleri d;
    isaretler(d, {u"Verilme_Sekli_Isveren"_s, u"Verilme_Sekli_Resen"_s}, s.Sekil);
    isaretler(d,
              {u"Tescil_Nedeni_Ilk"_s, u"Tescil_Nedeni_Devir"_s, u"Tescil_Nedeni_Intikal"_s, u"Tescil_Nedeni_Nakil"_s,
               u"Tescil_Nedeni_Nevi_Degistirme"_s, u"Tescil_Nedeni_Birlesme"_s, u"Tescil_Nedeni_Katilim"_s,
               u"Tescil_Nedeni_Yeni_Ortak"_s},
              s.TescilNedeni);
    isaretler(d, {u"Niteligi_Devamli"_s, u"Niteligi_Gecici"_s}, s.Nitelik);
    isaretler(d, {u"Faaliyet_Mahiyeti_Ihale"_s, u"Faaliyet_Mahiyeti_Ozel_Bina"_s, u"Faaliyet_Mahiyeti_Diger"_s},
              s.Mahiyet);

    // table W
    d << qMakePair(u"Imzalayan"_s, QVariant(ssk.ImzalayanAdi))
      << qMakePair(u"FirmaAdi"_s, QVariant(TurkceBuyukHarfeCevir(ssk.FirmaAdi)))
      << qMakePair(u"Adres_Mahalle"_s, QVariant(ssk.Adres_Mahalle))
      << qMakePair(u"Adres_CaddeSokak"_s, QVariant(ssk.Adres_CaddeSokak))
      << qMakePair(u"Adres_Kapi"_s, QVariant(ssk.Adres_KapiNo))
      << qMakePair(u"Adres_Daire"_s, QVariant(ssk.Adres_DaireNo))
      << qMakePair(u"Adres_Ilce"_s, QVariant(ssk.Adres_Ilce)) << qMakePair(u"Adres_Il"_s, QVariant(ssk.Adres_Il))
      << qMakePair(u"Adres_PK"_s, QVariant(ssk.Adres_PostaKodu));
    sicilNo(d, ssk, u"SicilNo"_s, true);
    d << qMakePair(u"VergiDairesi"_s, QVariant(firma.Metin(u"VERGI_DAIRESI"_s)))
      << qMakePair(u"VergiNo"_s, QVariant(firma.Metin(u"VERGI_KIMLIK_NO"_s)))
      << qMakePair(u"SSKBolgeMudurlugu"_s, QVariant(firma.Metin(u"SSK_BOLGE_MUDURLUGU"_s)))
      << qMakePair(u"TCKimlikNo"_s, QVariant(firma.KimlikNo()))
      << qMakePair(u"Telefon_Is"_s, QVariant(firma.Metin(u"IS_TELEFONU1"_s)))
      << qMakePair(u"Telefon_Cep"_s, QVariant(firma.Metin(u"CEP_TELEFONU1"_s)))
      << qMakePair(u"Faks_Is"_s, QVariant(firma.Metin(u"IS_FAKS"_s)))
      << qMakePair(u"E-Posta"_s, QVariant(firma.Metin(u"E_POSTA"_s)))
      << qMakePair(u"Sigortali_Calistirmaya_Baslayacagi_Tarih"_s, QVariant(firma.Metin(u"SSK_ISCI_CAL_BAS_TARIH"_s)))
      << qMakePair(u"Calistirilacak_Sigortali_Sayisi"_s, QVariant(qint32(s.IsciSayisi)))
      << qMakePair(u"Ihale_Makami_Unvan"_s, QVariant(s.IhaleAdi))
      << qMakePair(u"Ihale_Makami_Adres"_s, QVariant(s.IhaleAdresi))
      << qMakePair(u"Ticaret_Sicil_Gazetesi_Tarih"_s, QVariant(s.GazTarihi))
      << qMakePair(u"Ticaret_Sicil_Gazetesi_No"_s, QVariant(s.GazNo))
      << qMakePair(u"Ticaret_Sicil_Gazetesi_SayfaNo"_s, QVariant(s.GazSayfa))
      // the design's names hold a blank
      << qMakePair(u"Mesleki_Tesekkul Adi"_s, QVariant(firma.Metin(u"ESNAF_ODA_ADI"_s)))
      << qMakePair(u"Mesleki_Tesekkul SicilNo"_s, QVariant(firma.Metin(u"ESNAF_ODA_SIC_NO"_s)))
      << qMakePair(u"Isin_Niteligi"_s, QVariant(firma.Metin(u"FAALIYET_ADI"_s)));

    const bool sirket = firma.Sirket();
    d << qMakePair(u"Ortak_Sayisi_Tuzel"_s, QVariant(QString()))
      << qMakePair(u"Ortak_Sayisi_Adi"_s, QVariant(QString()))
      << qMakePair(sirket ? u"Ortak_Sayisi_Tuzel"_s : u"Ortak_Sayisi_Adi"_s,
                   QVariant(QString::number(ortaklar.size())));
    isaretler(d, {u"DefterTuru_Bilanco"_s, u"DefterTuru_Diger"_s, u"DefterTuru_TabiDegil"_s},
              firma.DefterTuru == 1   ? 0
              : firma.DefterTuru == 2 ? 1
                                      : 2);
    static const QStringList sektorler = {u"Sektor_Kamu_Genel_Butce"_s,
                                          u"Sektor_Kamu_Ozel_Butceli"_s,
                                          u"Sektor_Kamu_Duzenleyici_ve_Denetleyici"_s,
                                          u"Sektor_Kamu_Sosyal_Guvenlik"_s,
                                          u"Sektor_Kamu_Ozel_Idare"_s,
                                          u"Sektor_Kamu_Belediye"_s,
                                          u"Sektor_Kamu_KIT"_s,
                                          u"Sektor_Kamu_Diger"_s,
                                          u"Sektor_Ozel_Sirket"_s,
                                          u"Sektor_Ozel_Dernek"_s,
                                          u"Sektor_Ozel_Vakif"_s,
                                          u"Sektor_Ozel_Sendika"_s,
                                          u"Sektor_Ozel_Apartman"_s,
                                          u"Sektor_Ozel_Siyasi_Parti"_s,
                                          u"Sektor_Ozel_Spor_Klubu"_s,
                                          u"Sektor_Ozel_Basin"_s,
                                          u"Sektor_Ozel_Diger"_s};
    isaretler(d, sektorler, s.Sektor);
    int grup = -1;
    if (s.Sektor >= 0 && s.Sektor <= 7)
        grup = 1;
    else if (firma.DefterTuru == 1)
        grup = sirket ? 2 : 0;
    else if (firma.DefterTuru == 2)
        grup = sirket ? 3 : 0;
    isaretler(d,
              {u"Sektor_Grubu_Gercek_Kisi"_s, u"Sektor_Grubu_Kamu_Tuzel"_s, u"Sektor_Grubu_Ozel_Tuzel"_s,
               u"Sektor_Grubu_Adi_Ortaklik"_s},
              grup);

    const std::pair<const char *, const char *> merkez[] = {
        {"Merkez_Adres_Mahalle", "IS_MAHALLE"}, {"Merkez_Adres_CaddeSokak", "IS_CADDE_SOKAK"},
        {"Merkez_Adres_Kapi", "IS_KAPI_NO"},    {"Merkez_Adres_Daire", "IS_DAIRE_NO"},
        {"Merkez_Adres_Ilce", "IS_ILCE"},       {"Merkez_Adres_Il", "IS_IL"},
        {"Merkez_Adres_PK", "IS_POSTA_KODU"}};
    for (const auto &[ad, alan] : merkez)
        d << qMakePair(QString::fromLatin1(ad), QVariant(firma.Metin(QString::fromLatin1(alan))));

    // the employer block of a sole proprietor from the owner's fields
    const QString isv = u"Isveren_"_s, vek = u"Isveren_Vekili_"_s;
    isverenBos(d, isv);
    if (!sirket) {
        d << qMakePair(isv + u"TC_Kimlik"_s, QVariant(firma.Metin(u"KIMLIK_TC_KIMLIK_NO"_s)))
          << qMakePair(isv + u"Adi_Soyadi"_s, QVariant(MetniKirp(firma.Metin(u"KIMLIK_ADI"_s)) + u' ' +
                                                       MetniKirp(firma.Metin(u"KIMLIK_SOYADI"_s))))
          << qMakePair(isv + u"Baba_Adi"_s, QVariant(firma.Metin(u"KIMLIK_BABA_ADI"_s)))
          << qMakePair(isv + u"Anne_Adi"_s, QVariant(firma.Metin(u"KIMLIK_ANA_ADI"_s)))
          << qMakePair(isv + u"Dogum_Yeri"_s, QVariant(firma.Metin(u"KIMLIK_DOGUM_YERI"_s)))
          << qMakePair(isv + u"Dogum_Tarihi"_s, QVariant(firma.Metin(u"KIMLIK_DOGUM_TARIHI"_s)));
        if (s.Cinsiyeti == 0 || s.Cinsiyeti == 1)
            d << qMakePair(isv + (s.Cinsiyeti == 0 ? u"Cinsiyeti_Erkek"_s : u"Cinsiyeti_Kadin"_s), QVariant(X));
        uyrukYaz(d, isv, MetniKirp(firma.Metin(u"KIMLIK_UYRUGU"_s)));
        d << qMakePair(isv + u"Nufus_Kaydi_Il"_s, QVariant(firma.Metin(u"KIMLIK_IL"_s)))
          << qMakePair(isv + u"Nufus_Kaydi_Ilce"_s, QVariant(firma.Metin(u"KIMLIK_ILCE"_s)))
          << qMakePair(isv + u"Cilt_No"_s, QVariant(firma.Metin(u"KIMLIK_CILT_NO"_s)))
          << qMakePair(isv + u"Sira_No"_s, QVariant(firma.Metin(u"KIMLIK_AILE_SIRA_NO"_s)))
          << qMakePair(isv + u"Sayfa_No"_s, QVariant(firma.Metin(u"KIMLIK_SIRA_NO"_s)))
          << qMakePair(isv + u"Yerlesim_Adresi"_s,
                       QVariant(AdresMetniOlustur(
                           firma.Metin(u"IKAMETGAH_MAHALLE"_s), firma.Metin(u"IKAMETGAH_CADDE_SOKAK"_s),
                           firma.Metin(u"IKAMETGAH_KAPI_NO"_s), firma.Metin(u"IKAMETGAH_DAIRE_NO"_s),
                           firma.Metin(u"IKAMETGAH_ILCE"_s), firma.Metin(u"IKAMETGAH_IL"_s), QString())));
    }
    isverenBos(d, vek);
    for (const char *slot : {"Yonetici_1", "Yonetici_2", "Ortak_1", "Ortak_2"})
        kisiDegiskenleriniDoldur(d, QString::fromLatin1(slot), nullptr);

    // table M
    TAdiSOyadi smmm;
    AdSoyadAyir(firma.Metin(u"SMMM_ADI_SOYADI"_s), 30, smmm);
    d << qMakePair(u"Muhasebeci_TC_Kimlik"_s, QVariant(firma.Metin(u"SMMM_TC_KIMLIK_NO"_s)))
      << qMakePair(u"Muhasebeci_Adi"_s, QVariant(smmm.Adi)) << qMakePair(u"Muhasebeci_Soyadi"_s, QVariant(smmm.Soyadi))
      << qMakePair(u"Muhasebeci_Baba_Adi"_s, QVariant(s.MuhBaba))
      << qMakePair(u"Muhasebeci_Anne_Adi"_s, QVariant(s.MuhAnne))
      << qMakePair(u"Muhasebeci_Cinsiyeti_Erkek"_s, QVariant(s.MuhCinsiyet == 0 ? X : QString()))
      << qMakePair(u"Muhasebeci_Cinsiyeti_Kadin"_s, QVariant(s.MuhCinsiyet == 1 ? X : QString()))
      << qMakePair(u"Muhasebeci_Uyrugu_TC"_s, QVariant(QString()))
      << qMakePair(u"Muhasebeci_Uyrugu_Diger"_s, QVariant(QString()));
    // the list's own text, untrimmed
    uyrukYaz(d, u"Muhasebeci_"_s, s.MuhUyruk);
    d << qMakePair(u"Muhasebeci_Dogum_Yeri"_s, QVariant(s.MuhDogumYeri))
      << qMakePair(u"Muhasebeci_Dogum_Tarihi"_s, QVariant(s.MuhDogumTarihi))
      << qMakePair(u"Muhasebeci_Yerlesim_Adresi"_s, QVariant(s.MuhIkametgah))
      << qMakePair(u"Muhasebeci_Kurumdaki_Unvani"_s, QVariant(s.MuhUnvan))
      << qMakePair(u"Muhasebeci_Vergi_Dairesi"_s, QVariant(firma.Metin(u"SMMM_VERGI_DAIRESI"_s)))
      << qMakePair(u"Muhasebeci_Vergi_No"_s, QVariant(firma.Metin(u"SMMM_VERGI_KIMLIK_NO"_s)))
      << qMakePair(u"Muhasebeci_Goreve_Baslangic_Tarihi"_s, QVariant(s.MuhGorevTarihi))
      << qMakePair(u"Muhasebeci_Oda_Sicil_No"_s, QVariant(firma.Metin(u"SMMM_ODA_SIC_NO"_s)))
      << qMakePair(u"Muhasebeci_Telefon"_s, QVariant(firma.Metin(u"SMMM_TELEFON"_s)));

    // managers: the first is the employer (or, of a company, its representative) and manager 1, the second manager 2
    int mudur = 0;
    for (const TOrtakKaydi &k : ortaklar) {
        if (!DegerdenMantiksal(k.value(6)))
            continue;
        if (++mudur == 1) {
            if (sirket)
                isverenOrtaktan(d, vek, k, -1);
            else {
                isverenBos(d, isv);
                isverenOrtaktan(d, isv, k, s.Cinsiyeti);
            }
            kisiDegiskenleriniDoldur(d, u"Yonetici_1"_s, &k);
        } else {
            kisiDegiskenleriniDoldur(d, u"Yonetici_2"_s, &k);
            break;
        }
    }
    // partners: the records flagged as partners, as the slots' names say
    int ortak = 0;
    for (const TOrtakKaydi &k : ortaklar) {
        if (!DegerdenMantiksal(k.value(5)))
            continue;
        kisiDegiskenleriniDoldur(d, ++ortak == 1 ? u"Ortak_1"_s : u"Ortak_2"_s, &k);
        if (ortak == 2)
            break;
    }
    return d;
}

// ---- Identity notification ----

TKimlikDuzenleyen KimlikDuzenleyeni(const TSgkFirmaBilgisi &firma)
{
    TKimlikDuzenleyen d;
    d.Pozisyon = 0;
    d.SoyadiAdi = firma.Sirket() ? firma.ListeAdi : firma.Soyadi + u", "_s + firma.Adi;
    d.BabaAdi = firma.Metin(u"KIMLIK_BABA_ADI"_s);
    d.DogumYeri = firma.Metin(u"KIMLIK_DOGUM_YERI"_s);
    d.DogumTarihi = firma.Metin(u"KIMLIK_DOGUM_TARIHI"_s);
    d.Uyrugu = firma.Metin(u"KIMLIK_UYRUGU"_s);
    d.TelefonNo = firma.Metin(u"EV_TELEFONU1"_s);
    d.Adresi = AdresMetniOlustur(firma.Metin(u"IKAMETGAH_MAHALLE"_s), firma.Metin(u"IKAMETGAH_CADDE_SOKAK"_s),
                                 firma.Metin(u"IKAMETGAH_KAPI_NO"_s), firma.Metin(u"IKAMETGAH_DAIRE_NO"_s),
                                 firma.Metin(u"IKAMETGAH_ILCE"_s), firma.Metin(u"IKAMETGAH_IL"_s), QString());
    return d;
}

QString OgrenimAlani(const QString &ogrenimDurumu)
{
    const QString m = TurkceBuyukHarfeCevir(ogrenimDurumu);
    const auto esit = [&m](std::initializer_list<const char *> l) {
        return std::any_of(l.begin(), l.end(), [&m](const char *s) { return m == QString::fromUtf8(s); });
    };
    const auto icerir = [&m](std::initializer_list<const char *> l) {
        return std::any_of(l.begin(), l.end(), [&m](const char *s) { return m.contains(QString::fromUtf8(s)); });
    };
    // in this order: "YÜKSEK LİSANS" meets the associate degree's rule before the bachelor's
    if (esit({"İLK", "İLKOKUL", "ILKOKUL", "İLK OKUL", "ILK OKUL"}) || icerir({"ÖĞRET", "OGRET"}) ||
        esit({"ORTA", "ORTAOKUL", "ORTA OKUL"}))
        return u"Personel_Okul_IlkOgretim"_s;
    if (esit({"LİSE", "LISE"}))
        return u"Personel_Okul_Lise"_s;
    if (icerir({"YÜKSEK", "YUKSEK"}) || esit({"ÖNLİSANS", "ÖN LİSANS", "ONLISANS", "ON LISANS"}))
        return u"Personel_Okul_OnLisans"_s;
    if (esit({"LİSANS"}) || icerir({"ÜNİVERS", "ÜNÜVERS"}))
        return u"Personel_Okul_Lisans"_s;
    if (esit({"OKUR YAZAR", "OKURYAZAR"}) || icerir({"YAZAR"}))
        return u"Personel_Okul_OkurYazar"_s;
    return u"Personel_Okul_Diger"_s;
}

QStringList KimlikAlanlari()
{
    return {u"Imzalayan"_s,
            u"FirmaAdi"_s,
            u"Adres"_s,
            u"Adres_Ilce"_s,
            u"Adres_Il"_s,
            u"Adres_Mahalle"_s,
            u"Adres_CaddeSokak"_s,
            u"Adres_KapiNo"_s,
            u"Adres_DaireNo"_s,
            u"duzenleyen_SoyadiAdi"_s,
            u"Duzenleyen_BabaAdi"_s,
            u"Duzenleyen_DogumYeri"_s,
            u"Duzenleyen_Uyrugu"_s,
            u"Duzenleyen_Adresi"_s,
            u"SicilNoIsKolu"_s,
            u"SicilNoUniteYeni"_s,
            u"SicilNoUniteEski"_s,
            u"SicilNoIsyeri"_s,
            u"SicilNoIl"_s,
            u"SicilNoIlce"_s,
            u"SicilNoKontrol"_s,
            u"SicilNoAraci"_s,
            u"VergiDairesi"_s,
            u"VergiNo"_s,
            u"SSKBolgeMudurlugu"_s,
            u"Personel_AdiSoyadi"_s,
            u"Personel_Adi"_s,
            u"Personel_Soyadi"_s,
            u"Personel_IlkSoyadi"_s,
            u"Personel_SicilNo"_s,
            u"Personel_BabaAdi"_s,
            u"Personel_AnneAdi"_s,
            u"Personel_DogumYeri"_s,
            u"Personel_Adres"_s,
            u"Personel_Nufus_Il"_s,
            u"Personel_Nufus_Ilce"_s,
            u"Personel_Nufus_Mahalle"_s,
            u"Personel_Uyrugu"_s,
            u"Personel_Uyrugu_Diger"_s,
            u"Personel_OgrenimDurumuDiger"_s,
            u"Personel_Okul_Diger"_s,
            u"Personel_MeslekKodu"_s,
            u"Personel_MeslekAdi"_s,
            u"Personel_SigortalilikKodu"_s,
            u"Personel_IstenCikisNedeni"_s,
            u"Personel_DonemYil"_s,
            u"Personel_DonemAy"_s,
            u"Personel_DonemEksikGunNedeni"_s,
            u"Personel_BelgeTuru"_s,
            u"Adres_PK"_s,
            u"Telefon"_s,
            u"Duzenleyen_DogumTarihi"_s,
            u"Duzenleyen_TelefonNo"_s,
            u"Duzenleyen_Durum_IsyeriSahibi"_s,
            u"Duzenleyen_Durum_IsyeriSorumlu"_s,
            u"Duzenleyen_Durum_IsyeriKiraci"_s,
            u"Duzenleyen_Durum_KonutAileReisi"_s,
            u"Duzenleyen_Durum_KonutYonVeyaYetkili"_s,
            u"Duzenleyen_Durum_YurtSorumlu"_s,
            u"SicilNoM"_s,
            u"TCKimlikNo"_s,
            u"Personel_TCKimlikNo"_s,
            u"Personel_DogumTarihi"_s,
            u"Personel_Adres_PK"_s,
            u"Personel_EvTelefonu"_s,
            u"Personel_CepTelefonu"_s,
            u"Personel_IseGirisTarihi"_s,
            u"Personel_IstenCikisTarihi"_s,
            u"Personel_IseGiris_Ilk"_s,
            u"Personel_IseGiris_Tekrar"_s,
            u"Personel_Cinsiyet_Erkek"_s,
            u"Personel_Cinsiyet_Kadin"_s,
            u"Personel_MedeniHal"_s,
            u"Personel_MedeniHal_Evli"_s,
            u"Personel_MedeniHal_Bekar"_s,
            u"Personel_Nufus_Cilt"_s,
            u"Personel_Nufus_AileSira"_s,
            u"Personel_Nufus_Sira"_s,
            u"Personel_Uyrugu_TC"_s,
            u"Personel_Okul_IlkOgretim"_s,
            u"Personel_Okul_Lise"_s,
            u"Personel_Okul_OnLisans"_s,
            u"Personel_Okul_Lisans"_s,
            u"Personel_Okul_OkurYazar"_s,
            u"Personel_PerTuru_EskiHukumlu"_s,
            u"Personel_PerTuru_Ozurlu"_s,
            u"Personel_PerTuru_TerorMagduru"_s,
            u"Personel_DonemPrimeEsasKazanc"_s,
            u"Personel_ToplamPrimeEsasKazanc"_s,
            u"Personel_DonemGunSayisi"_s};
}

void KimlikSatiriEkle(TBelgeTablosu &t, const TPersonelBilgisi &p, const TSSKBilgileri &ssk,
                      const TSgkFirmaBilgisi &firma, const TKimlikDuzenleyen &d)
{
    if (!(p.PersonelId > -1))
        return;
    if (t.Alanlar.isEmpty())
        t.Alanlar = KimlikAlanlari();
    QVariantList satir(t.Alanlar.size());
    const auto yaz = [&](const QString &alan, const QVariant &v) {
        const int i = int(t.Alanlar.indexOf(alan));
        if (i >= 0)
            satir[i] = v;
    };
    yaz(u"Imzalayan"_s, ssk.ImzalayanAdi);
    yaz(u"Adres_Ilce"_s, ssk.Adres_Ilce);
    yaz(u"Adres_Il"_s, ssk.Adres_Il);
    yaz(u"Adres_Mahalle"_s, ssk.Adres_Mahalle);
    yaz(u"Adres_CaddeSokak"_s, ssk.Adres_CaddeSokak);
    yaz(u"Adres_KapiNo"_s, ssk.Adres_KapiNo);
    yaz(u"Adres_DaireNo"_s, ssk.Adres_DaireNo);
    yaz(u"Adres_PK"_s, kisaMetin(ssk.Adres_PostaKodu, 20));
    yaz(u"Telefon"_s, kisaMetin(ssk.TelefonNo, 20));
    yaz(u"FirmaAdi"_s, TurkceBuyukHarfeCevir(ssk.FirmaAdi));
    yaz(u"Adres"_s, sokakAdresi(ssk));
    yaz(u"duzenleyen_SoyadiAdi"_s, d.SoyadiAdi);
    yaz(u"Duzenleyen_BabaAdi"_s, d.BabaAdi);
    yaz(u"Duzenleyen_DogumYeri"_s, d.DogumYeri);
    yaz(u"Duzenleyen_Uyrugu"_s, d.Uyrugu);
    yaz(u"Duzenleyen_Adresi"_s, d.Adresi);
    yaz(u"Duzenleyen_TelefonNo"_s, kisaMetin(d.TelefonNo, 20));
    yaz(u"Duzenleyen_DogumTarihi"_s, kisaMetin(d.DogumTarihi, 20));
    const QStringList durumlar = {u"Duzenleyen_Durum_IsyeriSahibi"_s,        u"Duzenleyen_Durum_IsyeriSorumlu"_s,
                                  u"Duzenleyen_Durum_IsyeriKiraci"_s,        u"Duzenleyen_Durum_KonutAileReisi"_s,
                                  u"Duzenleyen_Durum_KonutYonVeyaYetkili"_s, u"Duzenleyen_Durum_YurtSorumlu"_s};
    for (int i = 0; i < durumlar.size(); ++i)
        yaz(durumlar.at(i), i == d.Pozisyon ? X : QString());
    const std::pair<const char *, const QString *> sicil[] = {{"SicilNoM", &ssk.Sicil_M},
                                                              {"SicilNoIsKolu", &ssk.Sicil_IsKolu},
                                                              {"SicilNoUniteYeni", &ssk.Sicil_UniteKodu_Yeni},
                                                              {"SicilNoUniteEski", &ssk.Sicil_UniteKodu_Eski},
                                                              {"SicilNoIsyeri", &ssk.Sicil_SiraNo},
                                                              {"SicilNoIl", &ssk.Sicil_IlKodu},
                                                              {"SicilNoIlce", &ssk.Sicil_IlceKodu},
                                                              {"SicilNoKontrol", &ssk.Sicil_KontrolNo},
                                                              {"SicilNoAraci", &ssk.Sicil_AraciKodu}};
    for (const auto &[ad, deger] : sicil)
        yaz(QString::fromLatin1(ad), *deger);
    yaz(u"VergiDairesi"_s, firma.Metin(u"VERGI_DAIRESI"_s));
    yaz(u"VergiNo"_s, firma.Metin(u"VERGI_KIMLIK_NO"_s));
    yaz(u"SSKBolgeMudurlugu"_s, firma.Metin(u"SSK_BOLGE_MUDURLUGU"_s));
    yaz(u"TCKimlikNo"_s, firma.KimlikNo());

    TAdiSOyadi ad;
    AdSoyadAyir(p.AdiSoyadi, 30, ad);
    yaz(u"Personel_AdiSoyadi"_s, p.AdiSoyadi);
    yaz(u"Personel_Adi"_s, ad.Adi);
    yaz(u"Personel_Soyadi"_s, ad.Soyadi);
    yaz(u"Personel_IlkSoyadi"_s, p.IlkSoyadi);
    yaz(u"Personel_TCKimlikNo"_s, p.TCKimlikNo);
    yaz(u"Personel_SicilNo"_s, p.SicilNo);
    yaz(u"Personel_BabaAdi"_s, p.BabaAdi);
    yaz(u"Personel_AnneAdi"_s, p.AnneAdi);
    yaz(u"Personel_DogumYeri"_s, p.DogumYeri);
    yaz(u"Personel_DogumTarihi"_s, tarihMetni(p.DogumTarihi));
    yaz(u"Personel_IseGirisTarihi"_s, tarihMetni(p.IseGirisTarihi));
    yaz(u"Personel_IstenCikisTarihi"_s, tarihMetni(p.IstenCikisTarihi));
    yaz(u"Personel_Adres"_s, AdresMetniOlustur(p.Adres_Mahalle, p.Adres_CaddeSokak, p.Adres_KapiNo, p.Adres_DaireNo,
                                               p.Adres_Ilce, p.Adres_Il, QString()));
    yaz(u"Personel_Adres_PK"_s, kisaMetin(p.Adres_PostaKodu, 20));
    yaz(u"Personel_EvTelefonu"_s, kisaMetin(p.EvTelefonu, 20));
    yaz(u"Personel_CepTelefonu"_s, kisaMetin(p.CepTelefonu, 20));
    yaz(p.IlkGiris ? u"Personel_IseGiris_Ilk"_s : u"Personel_IseGiris_Tekrar"_s, X);
    yaz(p.IlkGiris ? u"Personel_IseGiris_Tekrar"_s : u"Personel_IseGiris_Ilk"_s, QString());
    yaz(u"Personel_Cinsiyet_Erkek"_s, p.Cinsiyeti == 0 ? X : QString());
    yaz(u"Personel_Cinsiyet_Kadin"_s, p.Cinsiyeti == 1 ? X : QString());
    yaz(u"Personel_MedeniHal"_s, p.MedeniHali == u"E"_s ? u"Evli"_s : u"Bekar"_s);
    yaz(u"Personel_MedeniHal_Evli"_s, p.MedeniHali == u"E"_s ? X : QString());
    yaz(u"Personel_MedeniHal_Bekar"_s, p.MedeniHali == u"B"_s ? X : QString());
    yaz(u"Personel_Nufus_Il"_s, p.Nufus_Il);
    yaz(u"Personel_Nufus_Ilce"_s, p.Nufus_Ilce);
    yaz(u"Personel_Nufus_Mahalle"_s, p.Nufus_Mahalle);
    yaz(u"Personel_Nufus_Cilt"_s, kisaMetin(p.Nufus_Cilt, 20));
    yaz(u"Personel_Nufus_AileSira"_s, kisaMetin(p.Nufus_AileSira, 20));
    yaz(u"Personel_Nufus_Sira"_s, kisaMetin(p.Nufus_Sira, 20));
    yaz(u"Personel_Uyrugu"_s, p.Uyrugu);
    // untrimmed; an empty nationality marks neither box
    const bool turk = TurkUyrukluMu(p.Uyrugu, false);
    yaz(u"Personel_Uyrugu_TC"_s, turk ? X : QString());
    yaz(u"Personel_Uyrugu_Diger"_s, turk ? QString() : p.Uyrugu);

    for (const char *o :
         {"Personel_OgrenimDurumuDiger", "Personel_Okul_IlkOgretim", "Personel_Okul_Lise", "Personel_Okul_OnLisans",
          "Personel_Okul_Lisans", "Personel_Okul_OkurYazar", "Personel_Okul_Diger"})
        yaz(QString::fromLatin1(o), QString());
    const QString okul = OgrenimAlani(p.OgrenimDurumu);
    yaz(okul, X);
    if (okul == u"Personel_Okul_Diger"_s)
        yaz(u"Personel_OgrenimDurumuDiger"_s, TurkceBuyukHarfeCevir(p.OgrenimDurumu));

    QString meslek;
    try {
        MeslekAdiBul(p.CalBakMeslekKodu, meslek);
    } catch (const std::exception &) {
        // without the occupation list the name stays empty
        meslek.clear();
    }
    yaz(u"Personel_MeslekKodu"_s, p.CalBakMeslekKodu);
    yaz(u"Personel_MeslekAdi"_s, meslek);
    yaz(u"Personel_PerTuru_EskiHukumlu"_s, p.PersonelStatusu == 1 ? X : QString());
    yaz(u"Personel_PerTuru_Ozurlu"_s, p.PersonelStatusu == 2 ? X : QString());
    yaz(u"Personel_PerTuru_TerorMagduru"_s, p.PersonelStatusu == 3 ? X : QString());
    const std::optional<int> sigortalilik = SigortalilikKodu(p.PersonelTuru);
    yaz(u"Personel_SigortalilikKodu"_s, sigortalilik ? QString::number(*sigortalilik) : QString());
    yaz(u"Personel_IstenCikisNedeni"_s, QString::number(p.IstenCikisNedeni));
    // an empty leaving date leaves both empty, not the zero date's 1899 and 12
    const bool cikis = TarihDoluMu(p.IstenCikisTarihi);
    yaz(u"Personel_DonemYil"_s, cikis ? QString::number(p.IstenCikisTarihi.year()) : QString());
    yaz(u"Personel_DonemAy"_s, cikis ? ikiHane(p.IstenCikisTarihi.month()) : QString());
    const QVariant matrah = QVariant::fromValue(ReeldenTutar(p.Bordro.SSKPrimMatrahi));
    yaz(u"Personel_DonemPrimeEsasKazanc"_s, matrah);
    yaz(u"Personel_ToplamPrimeEsasKazanc"_s, matrah);
    yaz(u"Personel_DonemGunSayisi"_s, p.Bordro.GunSayisi);
    yaz(u"Personel_DonemEksikGunNedeni"_s, QString::number(p.Bordro.EksikGunNedeni));
    yaz(u"Personel_BelgeTuru"_s, QString::number(p.PersonelTuru));
    t.Satirlar << satir;
}

// ---- Unpaid-leave chart ----

TBelgeTablosu UcretsizIzinSatirlari(const TDonemBilgisi *donem)
{
    TBelgeTablosu t;
    t.Alanlar =
        QStringList{u"Adi_Soyadi"_s, u"TC_Kimlik"_s, u"Sicil_No"_s, u"Gorevi"_s, u"Gun_Sayisi"_s, u"Izin_Nedeni"_s};
    if (donem) {
        for (int i = 0; i < donem->Personel.Count(); ++i) {
            const TPersonelBilgisi &p = donem->Personel.Items(i);
            if (p.Bordro.UcretsizIzinGunSayisi <= 0 && p.Bordro.EksikGunNedeni <= 0)
                continue;
            // the columns' widths of the person's record
            t.Satirlar << QVariantList{kisaMetin(p.AdiSoyadi, 50),     kisaMetin(p.TCKimlikNo, 25),
                                       kisaMetin(p.SicilNo, 25),       p.Gorevi,
                                       p.Bordro.UcretsizIzinGunSayisi, p.Puantaj.UcretsizIzinNedeni};
        }
    }
    while (t.Sayi() < 6)
        t.BosSatirEkle();
    return t;
}

TRaporDegiskenleri UcretsizIzinDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma)
{
    // the chart's header is the missing-days notification's
    return EksikGunDegiskenleri(ssk, firma);
}

} // namespace Bordro
