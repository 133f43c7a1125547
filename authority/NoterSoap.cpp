#include "authority/NoterSoap.h"

#include "common/ag/HttpIstemcisi.h"
#include "common/xml/XmlBelge.h"
#include "database/Ayarlar.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUrl>
#include <QXmlStreamWriter>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <initializer_list>

Q_LOGGING_CATEGORY(lcNoter, "pelorin.authority.noter")

using namespace Qt::StringLiterals;

namespace {

const char *const kSoapIsimAlani = "http://schemas.xmlsoap.org/soap/envelope/";
const char *const kXsiIsimAlani = "http://www.w3.org/2001/XMLSchema-instance";

// ---- enumerations: wire names in ordinal order ----

struct TSayim
{
    const char *Ad;
    std::initializer_list<const char *> Adlar;
};

const TSayim kSayimlar[] = {
    {"ProgramAdi", {"Belirtilmemis", "Vezne", "YazimNet", "VezneNet", "TNBOnline"}},
    {"KimlikNOTipi", {"Belirtilmemis", "TCKN", "VKN", "MTKN", "TCSN"}},
    {"NPSIslemTipi", {"Belirtilmemis", "AracSatisi", "DefterOnayi", "SendikaUyelik", "BelgeOnayi"}},
    {"DisKullaniciTipi", {"Belirtilmemis", "NoterlikKullanicisi", "MaliMusavir"}},
    {"GIBFaalKodlari", {"Belirtilmemis", "Faal", "Tanimsiz"}},
    {"GIBSirketTurleri",
     {"Belirtilmemis", "Gercek", "Adi", "Kollektif", "AdiKomandit", "ESHKomandit", "LTD", "Anonim", "Koop", "Diger"}},
    {"DefterOnayTipi", {"Belirtilmemis", "Acilis", "Ara", "YeniIseBaslama", "EkTasdik"}},
    {"SirketTipleri",
     {"Belirtilmemis", "GercekKisi", "AdiOrtaklik", "KollektifSirket", "AdiKomanditSirket", "EshamliKomanditSirket",
      "LTDSirket", "AnonimSirket", "KooperatifSirket", "DigerSirket", "YabanciKisi", "Secilmemis"}},
    {"DefterNeviTipi",
     {"Belirtilmemis", "DigerDefter", "YevmiyeDefteri", "EnvanterDefteri", "IsletmeDefteri", "CiftciIsletmeDefteri",
      "ImalatveIstihsalVergisiDefteri", "NakliyatVergisiDefteri", "YabanciNakliyatHasilatDefteri",
      "SerbestMeslekKazancDefteri", "DamgaVergisiDefteri", "IsletmeTuruDigerDefter", "BilancoTuruDigerDefter",
      "DefteriKebir", "KararDefteri", "OrtaklarPayDefteri"}},
};

// ---- record types: base and members in XML order ----

struct TTip
{
    const char *Ad;
    const char *Taban;
    std::initializer_list<TSoapUye> Uyeler;
};

constexpr TSoapUye metin(const char *ad)
{
    return {ad, suMetin};
}
constexpr TSoapUye tamsayi(const char *ad)
{
    return {ad, suTamsayi};
}
constexpr TSoapUye uzun(const char *ad)
{
    return {ad, suUzun};
}
constexpr TSoapUye kisa(const char *ad)
{
    return {ad, suKisa};
}
constexpr TSoapUye mantiksal(const char *ad)
{
    return {ad, suMantiksal};
}
constexpr TSoapUye zaman(const char *ad)
{
    return {ad, suZaman};
}
constexpr TSoapUye sayim(const char *ad, const char *tur)
{
    return {ad, suSayim, tur};
}
constexpr TSoapUye sayim(const char *ad)
{
    return {ad, suSayim, ad};
}
constexpr TSoapUye kayit(const char *ad, const char *tur)
{
    return {ad, suKayit, tur};
}
constexpr TSoapUye kayit(const char *ad)
{
    return {ad, suKayit, ad};
}
constexpr TSoapUye liste(const char *ad, const char *tur)
{
    return {ad, suListe, tur};
}

const TTip kTipler[] = {
    {"Kayit", nullptr, {tamsayi("ID"), {"KayitDurumu", suDurum}}},
    {"NoterlikKimlik",
     "Kayit",
     {metin("NoterlikKodu"), uzun("NoterTCKN"), uzun("ImzaYetkiliTCKN"), metin("SertifikaID"), metin("KullaniciAdi"),
      sayim("ProgramAdi")}},
    {"DisKullaniciKimlik",
     "Kayit",
     {sayim("ProgramAdi"), metin("KimlikNO"), sayim("KimlikNOTipi"), metin("NoterlikKodu"),
      metin("NoterlikKullaniciAdi"), sayim("DisKullaniciTipi"), metin("Sifre")}},
    {"Zaman",
     nullptr,
     {tamsayi("Yil"), tamsayi("Ay"), tamsayi("Gun"), tamsayi("Saat"), tamsayi("Dakika"), tamsayi("Saniye")}},
    {"ServisHata", nullptr, {metin("Mesaj"), metin("Kod")}},
    {"ServisHataHeader", nullptr, {kayit("ServisHata")}},
    {"Adres",
     nullptr,
     {metin("MahalleSemt"), metin("CaddeSokak"), metin("KapiNO"), metin("DaireNO"), metin("IlceAdi"), metin("IlKodu"),
      metin("IlAdi")}},
    {"Meslek", nullptr, {metin("MeslekAdi"), metin("MeslekKodu")}},
    {"ServisSonuc", nullptr, {kisa("SonucKod"), metin("SonucAciklama")}},
    {"BilgiSorguSonuc", "ServisSonuc", {uzun("SonucReferansNO")}},
    {"MerkezBilgiSorguSonuc",
     "BilgiSorguSonuc",
     {metin("Adi"), metin("Soyadi"), metin("BabaAdi"), metin("VergiDairesiAdi"), metin("VergiDairesiKodu"),
      metin("VKN"), metin("Unvan"), kayit("IsAdresi", "Adres"), kayit("IkametgahAdresi", "Adres"),
      liste("MeslekListesi", "Meslek"), sayim("FaalTerkBilgisi", "GIBFaalKodlari"),
      sayim("SirketTuru", "GIBSirketTurleri"), sayim("SorguKimlikNOTipi", "KimlikNOTipi"), metin("SorguKimlikNO")}},
    {"BilgiServisHeader",
     nullptr,
     {sayim("IslemTipi", "NPSIslemTipi"), sayim("Program", "ProgramAdi"), uzun("NPSBelgeNO"), metin("Sifre")}},
    {"NoterlikKimlikHeader", nullptr, {kayit("NoterlikKimlik")}},
    {"DefterListeBilgi",
     nullptr,
     {uzun("DefterListeNO"), kayit("KayitAcilisZamani", "Zaman"), sayim("KimlikNOTipi"), metin("KimlikNO"), metin("Ad"),
      metin("Soyad"), metin("NoterlikKullaniciAdi"), metin("NoterlikKodu")}},
    {"DefterListeOlusturServisSonuc", "ServisSonuc", {uzun("DefterListeNO")}},
    {"DisBilet",
     "Kayit",
     {uzun("NPSBelgeNO"), zaman("VerilisTarihi"), sayim("Islemtipi", "NPSIslemTipi"), metin("KimlikNO"),
      sayim("KimlikNOTipi")}},
    {"DisBiletHeader", nullptr, {kayit("DisBilet"), zaman("IstemciZamani")}},
    {"DefterListeSorgulaServisSonuc", "ServisSonuc", {liste("DefterListeListesi", "DefterListeBilgi")}},
    {"DefterListesiDefterSorgulaServisSonuc",
     "ServisSonuc",
     {liste("DefterGeciciListe", "DefterGeciciBilgi"), tamsayi("DefterGeciciAdet")}},
    {"Defter",
     nullptr,
     {sayim("OnayTipi", "DefterOnayTipi"), tamsayi("OnaySayfaSayisi"), sayim("NeviTipi", "DefterNeviTipi"),
      kisa("Donem"), kisa("TekCift"), tamsayi("BaslangicSayfaNO"), tamsayi("BitisSayfaNO"), metin("DefterMesruatAdi")}},
    {"DefterBilgi", "Defter", {uzun("NPSBelgeNO")}},
    {"DefterGeciciBilgi",
     "DefterBilgi",
     {uzun("DefterListeNO"), uzun("TakimNO"), mantiksal("YevmiyeBildirildiMi"), kayit("Mukellef")}},
    {"Mukellef",
     nullptr,
     {metin("KimlikNO"), sayim("KimlikNOTipi"), metin("VergiDairesiKodu"), metin("VergiDairesiAdi"), metin("Unvan"),
      metin("EkBilgi"), metin("Adres"), metin("Meslek"), metin("TCSN"), sayim("SirketTipi", "SirketTipleri")}},
    {"DefterTakimBilgi",
     nullptr,
     {uzun("DefterListeNO"), kayit("Mukellef"), liste("Takim", "DefterBilgi"), uzun("TakimNO")}},
    {"DefterMesruatBilgiSorgulaServisSonuc", "ServisSonuc", {liste("DefterOnayListe", "DefterOnayYevmiyeBilgi")}},
    {"DefterOnayYevmiyeBilgi",
     "DefterBilgi",
     {kayit("Mukellef"), metin("NPSBildirimReferansNO"), metin("NoterlikKodu"), kayit("YevmiyeTarihi", "Zaman"),
      tamsayi("YevmiyeNO"), uzun("NoterTCKN"), kisa("VezneAnaKod"), kisa("VezneAltKod"),
      kayit("YevmiyeBildirimZamani", "Zaman"), metin("YevmiyeReferansNO"), mantiksal("Secili"), uzun("TakimNO"),
      metin("MesruatMetin"), kayit("BildirimZamani", "Zaman"), metin("BildirimOid"), mantiksal("GIBBildirimAsamasinda"),
      mantiksal("OpsiyonSuresiIcindeMi"), mantiksal("GIBBildirildi")}},
    {"DefterTakimListesiSorgulaServisSonuc", "ServisSonuc", {liste("DefterTakimBilgilistesi", "DefterTakimBilgi")}},
    {"MaliMusavirSorgulaServisSonuc", "ServisSonuc", {kayit("MaliMusavir")}},
    {"MaliMusavir",
     nullptr,
     {metin("Unvan"), metin("KimlikNO"), sayim("KimlikNOTipi"), metin("EPosta"), metin("Telefon"), metin("Sifre"),
      metin("Adres")}},
};

// ---- operations: parameters are the members of the request, the result the one member of the answer ----

struct TIslem
{
    TNoterServisi Servis;
    const char *Ad;
    std::initializer_list<TSoapUye> Parametreler;
    TSoapUye Sonuc;
};

const TIslem kIslemler[] = {
    {nsKimlik,
     "NPSBelgeNoIste",
     {kayit("noterlikKimlik", "NoterlikKimlik"), sayim("islemTipi", "NPSIslemTipi"), zaman("istemciTarihi")},
     uzun("")},
    {nsKimlik,
     "NoterlikKimlikDogrula",
     {kayit("noterlikKimlik", "NoterlikKimlik"), sayim("islemTipi", "NPSIslemTipi"), zaman("istemciTarihi")},
     uzun("")},
    {nsKimlik,
     "DisKullaniciKimlikDogrula",
     {kayit("disKullaniciKimlik", "DisKullaniciKimlik"), sayim("islemTipi", "NPSIslemTipi"), zaman("istemciTarihi")},
     uzun("")},
    {nsKimlik,
     "NoterlikKimlikDogrula2",
     {kayit("noterlikKimlik", "NoterlikKimlik"), sayim("islemTipi", "NPSIslemTipi"), kayit("istemciZamani", "Zaman")},
     uzun("")},
    {nsKimlik,
     "DisKullaniciKimlikDogrula2",
     {kayit("disKullaniciKimlik", "DisKullaniciKimlik"), sayim("islemTipi", "NPSIslemTipi"),
      kayit("istemciZamani", "Zaman")},
     uzun("")},
    {nsKimlik, "BaglantiTesti", {}, zaman("")},
    {nsGibBilgi, "TuzelSahisMukellefMerkezBilgiSorgu", {metin("vkn")}, kayit("", "MerkezBilgiSorguSonuc")},
    {nsGibBilgi, "GercekSahisMukellefMerkezBilgiSorgu", {uzun("tckn")}, kayit("", "MerkezBilgiSorguSonuc")},
    {nsGibBilgi, "BaglantiTesti", {}, zaman("")},
    {nsDefterBelge,
     "DefterListeOlustur",
     {kayit("defterlisteBilgi", "DefterListeBilgi")},
     kayit("", "DefterListeOlusturServisSonuc")},
    {nsDefterBelge,
     "DefterListeSorgula",
     {metin("kimlikNO"), sayim("kimlikNOTipi", "KimlikNOTipi")},
     kayit("", "DefterListeSorgulaServisSonuc")},
    {nsDefterBelge,
     "DefterListesiDefterSorgula",
     {uzun("defterListeNO")},
     kayit("", "DefterListesiDefterSorgulaServisSonuc")},
    {nsDefterBelge, "DefterTakimBildir", {kayit("defterTakimBilgi", "DefterTakimBilgi")}, kayit("", "ServisSonuc")},
    {nsDefterBelge, "DefterTakimTasi", {uzun("takimNO"), uzun("tasinacakDefterListeNO")}, kayit("", "ServisSonuc")},
    {nsDefterBelge, "DefterGuncelle", {kayit("defterBilgi", "DefterBilgi")}, kayit("", "ServisSonuc")},
    {nsDefterBelge, "DefterListeSil", {uzun("defterListeNO")}, kayit("", "ServisSonuc")},
    {nsDefterBelge,
     "DefterTakimSil",
     {metin("kimlikNO"), sayim("kimlikNOTipi", "KimlikNOTipi"), uzun("defterListeNO"), uzun("takimNO")},
     kayit("", "ServisSonuc")},
    {nsDefterBelge,
     "DefterTakimMukellefGuncelle",
     {kayit("mukellef", "Mukellef"), uzun("defterListeNo"), uzun("takimNO")},
     kayit("", "ServisSonuc")},
    {nsDefterBelge, "DefterSil", {uzun("npsBelgeNO")}, kayit("", "ServisSonuc")},
    {nsDefterBelge,
     "DefterListeMesruatBilgiSorgula",
     {uzun("defterlisteNO")},
     kayit("", "DefterMesruatBilgiSorgulaServisSonuc")},
    {nsDefterBelge,
     "DefterTakimMesruatBilgiSorgula",
     {uzun("defterListeNO"), uzun("takimNO")},
     kayit("", "DefterMesruatBilgiSorgulaServisSonuc")},
    {nsDefterBelge,
     "DefterMesruatBilgiSorgula",
     {uzun("npsBelgeNO")},
     kayit("", "DefterMesruatBilgiSorgulaServisSonuc")},
    {nsDefterBelge,
     "DefterTakimListesiSorgula",
     {uzun("defterListeNo")},
     kayit("", "DefterTakimListesiSorgulaServisSonuc")},
    {nsDefterBelge,
     "MaliMusavirSorgula",
     {metin("musavirKimlikNO"), sayim("musavirKimlikNOTipi", "KimlikNOTipi")},
     kayit("", "MaliMusavirSorgulaServisSonuc")},
    {nsDefterBelge, "MaliMusavirBilgiDuzenle", {kayit("maliMusavir", "MaliMusavir")}, kayit("", "ServisSonuc")},
    {nsDefterBelge, "BaglantiTesti", {}, zaman("")},
};

struct TServisTanimi
{
    const char *Yol;
    const char *IsimAlaniAyari;
};

const TServisTanimi kServisler[] = {
    {"/NPSKimlikDogrulamaServisi/Service.asmx", kENoterKimlikIsimAlaniAyari},
    {"/GIBBilgiServisi/GBS.asmx", kENoterGibIsimAlaniAyari},
    {"/DefterBelgeBilgiServisiMM/DBBSMM.asmx", kENoterDefterIsimAlaniAyari},
};

// The union's host is not known to the program: nothing is sent (the notary's password travels) until the office
// sets it. The namespaces are placeholders until it sets the real ones.
const char *const kVarsayilanSunucu = "";
const char *const kVarsayilanIsimAlanlari[] = {"http://tnb.org.tr/NPSKimlikDogrulamaServisi/",
                                               "http://tnb.org.tr/GIBBilgiServisi/",
                                               "http://tnb.org.tr/DefterBelgeBilgiServisiMM/"};

// "<Op>Result", kept for the tables' whole life.
const char *sonucAdi(const TIslem &i)
{
    static QHash<const TIslem *, QByteArray> adlar;
    QByteArray &ad = adlar[&i];
    if (ad.isEmpty())
        ad = QByteArray(i.Ad) + "Result";
    return ad.constData();
}

// Every record type under its name; an operation's request under its name, its answer under name + "Response".
struct TTipKaydi
{
    QList<TSoapUye> Uyeler;
};

const QHash<QString, TTipKaydi> &tipler()
{
    static const QHash<QString, TTipKaydi> tablo = [] {
        QHash<QString, const TTip *> adlar;
        for (const TTip &t : kTipler)
            adlar.insert(QString::fromLatin1(t.Ad), &t);
        QHash<QString, TTipKaydi> h;
        for (const TTip &t : kTipler) {
            QList<const TTip *> zincir;
            for (const TTip *p = &t; p; p = p->Taban ? adlar.value(QString::fromLatin1(p->Taban)) : nullptr)
                zincir.prepend(p);
            TTipKaydi k;
            for (const TTip *p : std::as_const(zincir))
                for (const TSoapUye &u : p->Uyeler)
                    k.Uyeler << u;
            h.insert(QString::fromLatin1(t.Ad), k);
        }
        for (const TIslem &i : kIslemler) {
            const QString ad = QString::fromLatin1(i.Ad);
            if (h.contains(ad))
                continue;
            h.insert(ad, TTipKaydi{QList<TSoapUye>(i.Parametreler)});
        }
        // A simple result is read into the answer record's one member.
        for (const TIslem &i : kIslemler)
            if (i.Sonuc.Tur != suKayit)
                h.insert(QString::fromLatin1(i.Ad) + u"Response"_s, TTipKaydi{{TSoapUye{sonucAdi(i), i.Sonuc.Tur}}});
        return h;
    }();
    return tablo;
}

const TIslem *islemBul(TNoterServisi servis, const QString &ad)
{
    for (const TIslem &i : kIslemler)
        if (i.Servis == servis && ad == QLatin1StringView(i.Ad))
            return &i;
    return nullptr;
}

[[noreturn]] void beklenmeyen()
{
    throw TSoapHatasi(u"Noterler Birliği servisinden beklenmeyen bir cevap geldi."_s);
}

QString ayar(const char *kod)
{
    try {
        return AyarOku(atGenel, QString::fromLatin1(kod)).toString().trimmed();
    } catch (const std::exception &hata) {
        qCWarning(lcNoter) << "Ayar okunamadı:" << kod << hata.what();
        return QString();
    }
}

QString zamanMetni(const QDateTime &z)
{
    return z.isValid() ? z.toString(u"yyyy-MM-ddTHH:mm:ss"_s) : u"0001-01-01T00:00:00"_s;
}

QDateTime zamanOku(const QString &metin)
{
    QDateTime z = QDateTime::fromString(metin.trimmed(), Qt::ISODateWithMs);
    if (!z.isValid())
        beklenmeyen();
    if (z.timeSpec() != Qt::LocalTime)
        z = z.toLocalTime();
    return z;
}

std::unique_ptr<TSoapServisi> servisYap(TNoterServisi servis, const QString &adres)
{
    QString a = adres;
    if (a.isEmpty()) {
        QString sunucu = ayar(kENoterSunucuAdresiAyari);
        if (sunucu.isEmpty())
            sunucu = QString::fromLatin1(kVarsayilanSunucu);
        while (sunucu.endsWith(u'/'))
            sunucu.chop(1);
        a = sunucu + NoterServisYolu(servis);
    }
    QString ns = ayar(kServisler[servis].IsimAlaniAyari);
    if (ns.isEmpty())
        ns = QString::fromLatin1(kVarsayilanIsimAlanlari[servis]);
    return std::make_unique<TSoapServisi>(servis, a, ns);
}

// ---- reading: elements by local name, in the service's namespace or none ----

QString yerelAd(const xmlNode *n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(n->name));
}

QString isimAlani(const xmlNode *n)
{
    return n->ns && n->ns->href ? QString::fromUtf8(reinterpret_cast<const char *>(n->ns->href)) : QString();
}

QString icerik(const xmlNode *n)
{
    xmlChar *m = xmlNodeGetContent(n);
    const QString s = m ? QString::fromUtf8(reinterpret_cast<const char *>(m)) : QString();
    xmlFree(m);
    return s;
}

bool nilMi(const xmlNode *n)
{
    xmlChar *m = xmlGetNsProp(n, BAD_CAST "nil", BAD_CAST kXsiIsimAlani);
    const bool nil = m && (xmlStrEqual(m, BAD_CAST "true") || xmlStrEqual(m, BAD_CAST "1"));
    xmlFree(m);
    return nil;
}

QList<const xmlNode *> cocuklar(const xmlNode *n)
{
    QList<const xmlNode *> l;
    for (const xmlNode *c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            l << c;
    return l;
}

} // namespace

// ---- the classes ----

TSoapHatasi::TSoapHatasi(const QString &metin, bool hata)
    : std::runtime_error(metin.toStdString()), Metin(metin), Fault(hata)
{
}

const QStringList &SoapSayimAdlari(const QString &ad)
{
    static const QHash<QString, QStringList> tablo = [] {
        QHash<QString, QStringList> h;
        for (const TSayim &s : kSayimlar) {
            QStringList l;
            for (const char *a : s.Adlar)
                l << QString::fromLatin1(a);
            h.insert(QString::fromLatin1(s.Ad), l);
        }
        return h;
    }();
    static const QStringList bos;
    const auto it = tablo.constFind(ad);
    return it == tablo.cend() ? bos : *it;
}

bool SoapTipiVar(const QString &tip)
{
    return tipler().contains(tip);
}

QList<TSoapUye> SoapTipUyeleri(const QString &tip)
{
    const auto it = tipler().constFind(tip);
    if (it == tipler().cend())
        throw std::logic_error("Bilinmeyen SOAP tipi: " + tip.toStdString());
    return it->Uyeler;
}

TSoapKayit::TSoapKayit(const QString &tip) : fTip(tip)
{
    if (!SoapTipiVar(tip))
        throw std::logic_error("Bilinmeyen SOAP tipi: " + tip.toStdString());
}

const TSoapUye &TSoapKayit::uye(const QString &ad) const
{
    const auto it = tipler().constFind(fTip);
    if (it != tipler().cend())
        for (const TSoapUye &u : it->Uyeler)
            if (ad == QLatin1StringView(u.Ad))
                return u;
    throw std::logic_error(("SOAP tipi " + fTip + " içinde " + ad + " üyesi yok.").toStdString());
}

TSoapKayit &TSoapKayit::Ata(const QString &ad, const QVariant &deger)
{
    const TSoapUye &u = uye(ad);
    QVariant d;
    switch (u.Tur) {
    case suMetin:
    case suDurum:
        d = deger.toString();
        break;
    case suTamsayi:
    case suKisa:
    case suUzun: {
        bool tamam = false;
        const qlonglong s = deger.toLongLong(&tamam);
        if (!tamam)
            throw std::logic_error("SOAP üyesi sayı bekliyor: " + ad.toStdString());
        if (u.Tur == suTamsayi && (s < INT32_MIN || s > INT32_MAX))
            throw std::logic_error("SOAP üyesi aralık dışında: " + ad.toStdString());
        if (u.Tur == suKisa && (s < INT16_MIN || s > INT16_MAX))
            throw std::logic_error("SOAP üyesi aralık dışında: " + ad.toStdString());
        d = s;
        break;
    }
    case suMantiksal:
        d = deger.isValid() ? QVariant(deger.toBool()) : QVariant();
        break;
    case suZaman:
        d = deger.toDateTime();
        break;
    case suSayim: {
        const QStringList &adlar = SoapSayimAdlari(QString::fromLatin1(u.TurAdi));
        int sira = -1;
        if (deger.typeId() == QMetaType::QString)
            sira = int(adlar.indexOf(deger.toString()));
        else
            sira = deger.toInt();
        if (sira < 0 || sira >= adlar.size())
            throw std::logic_error("SOAP sayım değeri geçersiz: " + ad.toStdString());
        d = sira;
        break;
    }
    case suKayit:
    case suListe:
        throw std::logic_error("SOAP üyesi bir kayıt bekliyor: " + ad.toStdString());
    }
    fDegerler[ad].Basit = d;
    return *this;
}

TSoapKayit &TSoapKayit::Ata(const QString &ad, const TSoapKayit &kayit)
{
    const TSoapUye &u = uye(ad);
    if (u.Tur != suKayit || kayit.Tip() != QLatin1StringView(u.TurAdi))
        throw std::logic_error(("SOAP üyesi " + ad + " bu tipte kayıt almaz: " + kayit.Tip()).toStdString());
    TDeger &d = fDegerler[ad];
    d.Kayitlar.clear();
    d.Kayitlar.push_back(kayit);
    return *this;
}

TSoapKayit &TSoapKayit::Ekle(const QString &ad, const TSoapKayit &oge)
{
    const TSoapUye &u = uye(ad);
    if (u.Tur != suListe || oge.Tip() != QLatin1StringView(u.TurAdi))
        throw std::logic_error(("SOAP listesi " + ad + " bu tipte öğe almaz: " + oge.Tip()).toStdString());
    fDegerler[ad].Kayitlar.push_back(oge);
    return *this;
}

QVariant TSoapKayit::Deger(const QString &ad) const
{
    const TSoapUye &u = uye(ad);
    const auto it = fDegerler.constFind(ad);
    if (it != fDegerler.cend())
        return it->Basit;
    switch (u.Tur) {
    case suMetin:
    case suDurum:
        return QString();
    case suTamsayi:
    case suKisa:
    case suUzun:
        return qlonglong(0);
    case suMantiksal:
        return false;
    case suZaman:
        return QDateTime();
    case suSayim:
        return 0;
    case suKayit:
    case suListe:
        break;
    }
    return QVariant();
}

TSoapKayit TSoapKayit::Kayit(const QString &ad) const
{
    uye(ad);
    const auto it = fDegerler.constFind(ad);
    return it == fDegerler.cend() || it->Kayitlar.empty() ? TSoapKayit() : it->Kayitlar.front();
}

QList<TSoapKayit> TSoapKayit::Liste(const QString &ad) const
{
    uye(ad);
    QList<TSoapKayit> l;
    const auto it = fDegerler.constFind(ad);
    if (it != fDegerler.cend())
        for (const TSoapKayit &k : it->Kayitlar)
            l << k;
    return l;
}

// Writes a record's members as child elements of the current element.
class TSoapYazici
{
public:
    static void uyeler(QXmlStreamWriter &w, const TSoapKayit &k)
    {
        for (const TSoapUye &u : SoapTipUyeleri(k.Tip())) {
            const QString ad = QString::fromLatin1(u.Ad);
            const auto it = k.fDegerler.constFind(ad);
            const bool atandi = it != k.fDegerler.cend();
            switch (u.Tur) {
            case suMetin:
                if (atandi)
                    w.writeTextElement(ad, it->Basit.toString());
                break;
            case suDurum:
                w.writeTextElement(ad, atandi ? it->Basit.toString() : QString());
                break;
            case suTamsayi:
            case suKisa:
            case suUzun:
                w.writeTextElement(ad, QString::number(atandi ? it->Basit.toLongLong() : 0));
                break;
            case suMantiksal:
                w.writeTextElement(ad, atandi && it->Basit.toBool() ? u"true"_s : u"false"_s);
                break;
            case suZaman:
                w.writeTextElement(ad, zamanMetni(atandi ? it->Basit.toDateTime() : QDateTime()));
                break;
            case suSayim:
                w.writeTextElement(
                    ad, SoapSayimAdlari(QString::fromLatin1(u.TurAdi)).value(atandi ? it->Basit.toInt() : 0));
                break;
            case suKayit:
                if (atandi && !it->Kayitlar.empty()) {
                    w.writeStartElement(ad);
                    uyeler(w, it->Kayitlar.front());
                    w.writeEndElement();
                }
                break;
            case suListe:
                if (atandi) {
                    w.writeStartElement(ad);
                    for (const TSoapKayit &oge : it->Kayitlar) {
                        w.writeStartElement(oge.Tip());
                        uyeler(w, oge);
                        w.writeEndElement();
                    }
                    w.writeEndElement();
                }
                break;
            }
        }
    }
};

// Reads an element's children into a record of the type; elements of another namespace are not ours.
class TSoapOkuyucu
{
public:
    static TSoapKayit oku(const xmlNode *e, const QString &tip, const QString &ns)
    {
        TSoapKayit k(tip);
        const QList<TSoapUye> uyeler = SoapTipUyeleri(tip);
        for (const xmlNode *c : cocuklar(e)) {
            const QString cns = isimAlani(c);
            if (!cns.isEmpty() && cns != ns)
                continue;
            const QString ad = yerelAd(c);
            const TSoapUye *u = nullptr;
            for (const TSoapUye &aday : uyeler)
                if (ad == QLatin1StringView(aday.Ad))
                    u = &aday;
            if (!u)
                continue;
            deger(k, *u, c, ns);
        }
        return k;
    }

    static void deger(TSoapKayit &k, const TSoapUye &u, const xmlNode *c, const QString &ns)
    {
        const QString ad = QString::fromLatin1(u.Ad);
        TSoapKayit::TDeger &d = k.fDegerler[ad];
        const QString m = icerik(c).trimmed();
        switch (u.Tur) {
        case suMetin:
        case suDurum:
            d.Basit = icerik(c);
            break;
        case suTamsayi:
        case suKisa:
        case suUzun: {
            bool tamam = false;
            const qlonglong s = m.toLongLong(&tamam);
            if (!tamam || (u.Tur == suTamsayi && (s < INT32_MIN || s > INT32_MAX)) ||
                (u.Tur == suKisa && (s < INT16_MIN || s > INT16_MAX)))
                beklenmeyen();
            d.Basit = s;
            break;
        }
        case suMantiksal:
            if (nilMi(c))
                d.Basit = QVariant();
            else if (m == u"true"_s || m == u"1"_s)
                d.Basit = true;
            else if (m == u"false"_s || m == u"0"_s)
                d.Basit = false;
            else
                beklenmeyen();
            break;
        case suZaman:
            d.Basit = zamanOku(m);
            break;
        case suSayim: {
            const int sira = int(SoapSayimAdlari(QString::fromLatin1(u.TurAdi)).indexOf(m));
            if (sira < 0)
                beklenmeyen();
            d.Basit = sira;
            break;
        }
        case suKayit:
            d.Kayitlar.clear();
            d.Kayitlar.push_back(oku(c, QString::fromLatin1(u.TurAdi), ns));
            break;
        case suListe:
            for (const xmlNode *oge : cocuklar(c))
                if (yerelAd(oge) == QLatin1StringView(u.TurAdi))
                    d.Kayitlar.push_back(oku(oge, QString::fromLatin1(u.TurAdi), ns));
            break;
        }
    }
};

TSoapServisi::TSoapServisi(TNoterServisi servis, const QString &adres, const QString &isimAlani)
    : Adres(adres), IsimAlani(isimAlani), fServis(servis)
{
}

TSoapServisi::~TSoapServisi() = default;

void TSoapServisi::BaslikEkle(const TSoapKayit &baslik)
{
    fBasliklar << baslik;
}

TSoapKayit TSoapServisi::Istek(const QString &islem) const
{
    if (!islemBul(fServis, islem))
        throw std::logic_error("Serviste bu işlem yok: " + islem.toStdString());
    return TSoapKayit(islem);
}

QByteArray TSoapServisi::SoapEylemi(const QString &islem) const
{
    return '"' + (IsimAlani + islem).toUtf8() + '"';
}

QByteArray TSoapServisi::Zarf(const TSoapKayit &istek) const
{
    QByteArray zarf;
    QXmlStreamWriter w(&zarf);
    w.writeStartDocument();
    const QString soap = QString::fromLatin1(kSoapIsimAlani);
    w.writeNamespace(soap, u"soap"_s);
    w.writeNamespace(QString::fromLatin1(kXsiIsimAlani), u"xsi"_s);
    w.writeNamespace(u"http://www.w3.org/2001/XMLSchema"_s, u"xsd"_s);
    w.writeStartElement(soap, u"Envelope"_s);
    if (!fBasliklar.isEmpty()) {
        w.writeStartElement(soap, u"Header"_s);
        for (const TSoapKayit &b : fBasliklar) {
            w.writeStartElement(b.Tip());
            w.writeDefaultNamespace(IsimAlani);
            TSoapYazici::uyeler(w, b);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeStartElement(soap, u"Body"_s);
    w.writeStartElement(istek.Tip());
    w.writeDefaultNamespace(IsimAlani);
    TSoapYazici::uyeler(w, istek);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return zarf;
}

TSoapKayit TSoapServisi::Cagir(const TSoapKayit &istek)
{
    const TIslem *islem = islemBul(fServis, istek.Tip());
    if (!islem)
        throw std::logic_error("Serviste bu işlem yok: " + istek.Tip().toStdString());
    const QByteArray govde = Zarf(istek);
    fBasliklar.clear();
    if (QUrl(Adres).host().isEmpty())
        throw TSoapHatasi(u"Noterler birliği servis adresi tanımlı değildir. Lütfen ayarlardan giriniz."_s, true);

    std::unique_ptr<THttpIstemcisi> http(HttpIstemcisiOlustur(u"utf-8"_s));
    http->YonlendirmeIzinli = false;
    http->CerezIzinli = false;
    http->Istek.IcerikTuru = QByteArrayLiteral("text/xml; charset=utf-8");
    http->Istek.BaslikEkle("SOAPAction", SoapEylemi(istek.Tip()));
    const THttpSonucu cevap = http->Gonder("POST", QUrl(Adres), govde);
    qCDebug(lcNoter).noquote() << istek.Tip() << "->" << cevap.Durum;
    if (cevap.Tur != hsBasarili && cevap.Tur != hsDurumHatasi)
        throw TSoapHatasi(u"Noterler Birliği servisine bağlanılamadı: "_s + cevap.HataMetni);

    // A fault may come with any status; a body that does not parse is a fault of the HTTP status or an
    // unexpected answer.
    xmlDocPtr belge = cevap.Govde.isEmpty() ? nullptr
                                            : xmlReadMemory(cevap.Govde.constData(), int(cevap.Govde.size()), nullptr,
                                                            nullptr, GuvenliXmlSecenekleri());
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> sahip(belge, xmlFreeDoc);
    const QString soap = QString::fromLatin1(kSoapIsimAlani);
    const xmlNode *govdeDugumu = nullptr;
    if (const xmlNode *kok = belge ? xmlDocGetRootElement(belge) : nullptr;
        kok && yerelAd(kok) == u"Envelope"_s && isimAlani(kok) == soap)
        for (const xmlNode *c : cocuklar(kok))
            if (yerelAd(c) == u"Body"_s && isimAlani(c) == soap)
                govdeDugumu = c;
    const QList<const xmlNode *> icerikler = govdeDugumu ? cocuklar(govdeDugumu) : QList<const xmlNode *>();
    if (!icerikler.isEmpty() && yerelAd(icerikler.first()) == u"Fault"_s && isimAlani(icerikler.first()) == soap) {
        QString neden;
        for (const xmlNode *c : cocuklar(icerikler.first()))
            if (yerelAd(c) == u"faultstring"_s)
                neden = icerik(c).trimmed();
        throw TSoapHatasi(
            u"Noterler Birliği servisi hata bildirdi: "_s + (neden.isEmpty() ? u"(açıklama yok)"_s : neden), true);
    }
    if (cevap.Tur != hsBasarili)
        throw TSoapHatasi(u"Noterler Birliği servisi HTTP %1 hatası verdi."_s.arg(cevap.Durum));

    const QString ns = IsimAlani;
    const QString cevapAdi = istek.Tip() + u"Response"_s;
    const QString sonucElemani = istek.Tip() + u"Result"_s;
    const xmlNode *sonuc = nullptr;
    for (const xmlNode *c : icerikler)
        if (yerelAd(c) == cevapAdi && (isimAlani(c).isEmpty() || isimAlani(c) == ns))
            for (const xmlNode *r : cocuklar(c))
                if (yerelAd(r) == sonucElemani && (isimAlani(r).isEmpty() || isimAlani(r) == ns))
                    sonuc = r;
    if (!sonuc || nilMi(sonuc))
        beklenmeyen();
    if (islem->Sonuc.Tur == suKayit)
        return TSoapOkuyucu::oku(sonuc, QString::fromLatin1(islem->Sonuc.TurAdi), ns);
    TSoapKayit basit(cevapAdi);
    TSoapOkuyucu::deger(basit, SoapTipUyeleri(cevapAdi).first(), sonuc, ns);
    return basit;
}

bool SoapIslemiVar(TNoterServisi servis, const QString &islem)
{
    return islemBul(servis, islem) != nullptr;
}

QString NoterServisYolu(TNoterServisi servis)
{
    return QString::fromLatin1(kServisler[servis].Yol);
}

std::unique_ptr<TSoapServisi> GetServiceSoap(const QString &adres)
{
    return servisYap(nsKimlik, adres);
}

std::unique_ptr<TSoapServisi> GetGIBBilgiServisiSoap(const QString &adres)
{
    return servisYap(nsGibBilgi, adres);
}

std::unique_ptr<TSoapServisi> GetDBBSMMSoap(const QString &adres)
{
    return servisYap(nsDefterBelge, adres);
}

TNoterIstemcileri &NoterIstemcileri()
{
    static TNoterIstemcileri s;
    return s;
}

void NoterIstemcileriniKur()
{
    TNoterIstemcileri &s = NoterIstemcileri();
    s.Kimlik = GetServiceSoap();
    s.GibBilgi = GetGIBBilgiServisiSoap();
    s.DefterBelge = GetDBBSMMSoap();
}
