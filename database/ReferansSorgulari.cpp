#include "database/ReferansSorgulari.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FirmaListesi.h"
#include "database/Servisler.h"
#include "database/VOZTablo.h"

namespace {

QList<QVariantMap> tablo(const char *ad)
{
    const auto &referansTablosu = VeritabaniServisleri().ReferansTablosu;
    return referansTablosu ? referansTablosu(QString::fromLatin1(ad)) : QList<QVariantMap>();
}

// The first row whose integer field equals the code; an empty map when none.
QVariantMap kodlaBul(const char *tabloAdi, const char *alan, qint32 kod)
{
    for (const QVariantMap &r : tablo(tabloAdi))
        if (r.value(alan).toInt() == kod)
            return r;
    return {};
}

QString metin(const VOZTablo &t, const char *alan)
{
    return DegerdenMetin(t.FieldByName(alan));
}

TAdres adres(const VOZTablo &t, const QString &onEk)
{
    auto m = [&](const char *alan) { return metin(t, (onEk + alan).toUtf8().constData()); };
    TAdres a;
    a.MahalleSemt = m("MAHALLE");
    a.AdresNo = m("ADRES_NO");
    a.CaddeSokak = m("CADDE_SOKAK");
    a.KapiNo = m("KAPI_NO");
    a.DaireNo = m("DAIRE_NO");
    a.Ilce = m("ILCE");
    a.Il = m("IL");
    a.IlceKodu = MetniTamsayiyaCevir(m("IL_ILCE_KODU"));
    a.PostaKodu = m("POSTA_KODU");
    a.Ulke = DegerdenTamsayi(t.FieldByName(onEk + "ULKE_KODU"));
    a.TamAdres = AcikAdresOlustur(a.MahalleSemt, a.CaddeSokak, a.KapiNo, a.PostaKodu, a.Il, a.Ilce, a.DaireNo, 240);
    return a;
}

} // namespace

void IlceBilgisiKoddan(qint32 kod, TIlceBilgisi &bilgi)
{
    bilgi = TIlceBilgisi();
    bilgi.Kod = kod;
    if (kod == 0)
        return;
    const QVariantMap r = kodlaBul("memIlceler", "kod", kod);
    if (!r.isEmpty()) {
        bilgi.Ilce = r.value("ilceadi").toString();
        bilgi.Il = r.value("iladi").toString();
    }
}

void IlceBilgisiAdindan(const QString &ad, TIlceBilgisi &bilgi)
{
    bilgi = TIlceBilgisi();
    bilgi.Ilce = ad;
    const QString aranan = TurkceKucukHarfeCevir(ad);
    if (aranan.isEmpty())
        return;
    for (const QVariantMap &r : tablo("memIlceler"))
        if (TurkceKucukHarfeCevir(r.value("ilceadi").toString()) == aranan) {
            bilgi.Kod = r.value("kod").toInt();
            bilgi.Il = r.value("iladi").toString();
            return;
        }
}

QString UlkeAdi(qint32 kod)
{
    return kod == 0 ? QString() : kodlaBul("memUlkeKodlariFormBA", "kod", kod).value("ad").toString();
}

QString VergiDairesiAdi(qint32 kod)
{
    return kod == 0 ? QString() : kodlaBul("memVergiDaireleri", "vdkod", kod).value("vdad").toString();
}

void BelgeTuruBilgisi(qint32 kod, bool, TEDefterBelgeTuru &bilgi)
{
    // a code without a row leaves nothing of an earlier answer behind
    bilgi = TEDefterBelgeTuru();
    const QVariantMap r = kodlaBul("memBelgeTurleri", "Kod", kod);
    bilgi.BelgeTuru = r.value("KordivanBelgeKodu").toInt();
    bilgi.BelgeAdi = r.value("BelgeAdi").toString();
    bilgi.KDVBelgeTuru = r.value("KDVBelgeTuru").toInt();
}

qint32 BelgeTuruKodu(const QString &belgeAdi)
{
    const QString aranan = TurkceKucukHarfeCevir(belgeAdi);
    for (const QVariantMap &r : tablo("memBelgeTurleri"))
        if (TurkceKucukHarfeCevir(r.value("BelgeAdi").toString()) == aranan)
            return r.value("Kod").toInt();
    return 0;
}

void CariBilgisiAl(const QString &vergiTCNo, TCariBilgisi &b)
{
    b = TCariBilgisi();
    if (vergiTCNo.isEmpty())
        return;
    VOZTablo t;
    SorguTablosuAc(t, "PEL_CARILER", {}, {Kriter("VERGI_TC_NO", vergiTCNo.left(11))}, Firma.GercekKod, Firma.Yil);
    if (t.IsEmpty())
        return;
    b.Bulundu = true;
    b.FaaliyetKodu = DegerdenTamsayi(t.FieldByName("FAALIYET_KODU"));
    b.FaaliyetAdi = metin(t, "FAALIYET_ADI");
    b.Unvani = metin(t, "UNVANI");
    b.Adi = metin(t, "ADI");
    b.Soyadi = metin(t, "SOYADI");
    b.BabaAdi = metin(t, "BABA_ADI");
    b.AdiSoyadiUnvani = b.Adi.isEmpty() ? b.Unvani : b.Adi + " " + b.Soyadi;
    b.VergiTCNo = metin(t, "VERGI_TC_NO");
    b.VergiDairesi = metin(t, "VERGI_DAIRESI");
    b.MukellefiyetTuru = DegerdenTamsayi(t.FieldByName("SIRKET"));
    b.IsAdresi = adres(t, "IS_");
    b.IkametgahAdresi = adres(t, "IKAMET_");
    b.Telefon1 = metin(t, "TELEFON1");
    b.Telefon2 = metin(t, "TELEFON2");
    b.CepTelefonu = metin(t, "GSM");
    b.Faks = metin(t, "FAKS");
    b.UrunAdiAgirlikli = metin(t, "AGIRLIKLI_MAL_HIZMET");
    b.UrunBirimi = metin(t, "AGIRLIKLI_MAL_BIRIMI");
    b.InternetSitesi = metin(t, "WEB");
    b.EPosta = metin(t, "EPOSTA");
    b.FirmaYetkili = metin(t, "YETKILI");
    b.OdaAdi = metin(t, "ODA_ADI");
    b.OdaSicilno = metin(t, "ODA_SICIL_NO");
    b.MuhurNo = metin(t, "ODA_MUHUR_NO");
    b.SanayiOdaAdi = metin(t, "SANAYI_ODA_ADI");
    b.SanayiOdaSicilNo = metin(t, "SANAYI_ODA_SICILNO");
    b.IsletmeTuru = DegerdenTamsayi(t.FieldByName("ISLETME_TURU"));
}

void VergiDairesiBilgisiAl(const QString &firmaKodu, qint32 yil, const QString &vergiTCNo, const QString &unvan,
                           const QString &vergiDairesiAdi)
{
    const QString no = vergiTCNo.left(11);
    VOZTablo t;
    SorguTablosuAc(t, "PEL_CARILER", {}, {Kriter("VERGI_TC_NO", no)}, firmaKodu, yil);
    if (!t.IsEmpty())
        return;
    t.Append();
    t.SetFieldValue("FIRMA_KODU", firmaKodu);
    t.SetFieldValue("YIL", yil);
    t.SetFieldValue("VERGI_TC_NO", no);
    t.SetFieldValue("UNVANI", unvan.left(75));
    qint32 kod = 0;
    QString resmi;
    const TVeritabaniServisleri &servisler = VeritabaniServisleri();
    if (servisler.VergiDairesiAdindanBul && servisler.VergiDairesiAdindanBul(vergiDairesiAdi, kod, resmi)) {
        t.SetFieldValue("VERGI_DAIRESI_KODU", kod);
        t.SetFieldValue("VERGI_DAIRESI", resmi.left(60));
    } else {
        t.SetFieldValue("VERGI_DAIRESI", vergiDairesiAdi.left(60));
    }
    t.Post();
    t.CommitRetaining();
    if (Firma.GercekKod == firmaKodu && Firma.Yil == yil && servisler.TCVergiListesiniYenile)
        servisler.TCVergiListesiniYenile();
}
