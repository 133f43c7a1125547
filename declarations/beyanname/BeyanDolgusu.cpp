#include "declarations/beyanname/BeyanDolgusu.h"

#include "BaglamaYollari.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/DosyaYazici.h"
#include "declarations/BeyanKiti.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/OndalikSayi.h"
#include "declarations/XmlBelgesi.h"
#include "firms/firma/FirmaBilgileri.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/memData.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;
namespace fsb = FirmaSubeBilgileri;

namespace {

std::shared_ptr<const TBildirimBirimi> birimi(const QString &onEk)
{
    const QString ad = onEk + u"_1"_s;
    if (onEk.isEmpty() || !QFile::exists(u":/bildirimler/%1.json"_s.arg(ad)))
        return nullptr;
    auto birim = TBildirimKatalogu::Genel().Yukle(ad);
    return birim && birim->SurumOnEki() == onEk ? birim : nullptr;
}

} // namespace

QString SurumListesiYokMesaji(const QString &onEk)
{
    return u"Geçerli beyanname listesi (%1) \"%2\" klasöründe bulunamadı; dönemin beyanname sürümü bilinmeden %3 "
           "beyannamesi yazılmaz. İdarenin e-beyanname dosyalarını Beyannameler menüsündeki \"%4\" komutuyla "
           "alınız."_s.arg(BeyanVersiyonListesiDeseni(), QDir::toNativeSeparators(KodDosyalariKlasoru()), onEk,
                          QString::fromUtf16(kBeyanKitiKomutu));
}

TBeyanSurumu BeyanSurumuSec(const QString &onEk, const QDate &tarih)
{
    TBeyanSurumu s;
    s.OnEk = onEk;
    // without the list the period's version is unknown: the newest of the data would be a guess the tax office
    // refuses, as the declaration screens refuse it
    if (BeyanVersiyonListesiDosyalari().isEmpty()) {
        s.Hata = SurumListesiYokMesaji(onEk);
        return s;
    }
    const auto birim = birimi(onEk);
    const int liste = BeyannameVersiyonuBul(onEk, tarih);
    s.Surum = liste > 0 ? liste : (birim ? birim->SurumSayisi() : 0);
    if (!birim || s.Surum > birim->SurumSayisi() || s.Surum < 1)
        s.Hata = u"%1 sürümü programda tanımlı değil."_s.arg(s.Surum > 0 ? s.KodVer() : onEk);
    return s;
}

TBeyanDolgusu::TBeyanDolgusu(const QString &onEk, const QDate &surumTarihi) : fSurum(BeyanSurumuSec(onEk, surumTarihi))
{
    if (!fSurum.Gecerli())
        return;
    fBelge = std::make_unique<TVelnaXML>(birimi(onEk));
    fBelge->SetXSDSemasi(fSurum.KodVer());
    if (TXmlNesne *kodVer = fBelge->beyanname()->Bul(beyanname::kodVer); kodVer && kodVer->OgeMi())
        kodVer->OgeMi()->SetDeger(fSurum.KodVer());
    // the schema attributes as the text path writes them, after the root's own, by their written names
    const QByteArray sema = (fSurum.KodVer() + u".xsd"_s).toUtf8();
    fBelge->XmlOlusturuluyor = [sema](_xmlDoc *xml) {
        if (xmlNodePtr kok = xml ? xmlDocGetRootElement(xml) : nullptr) {
            xmlSetProp(kok, BAD_CAST "xmlns:xsi", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
            xmlSetProp(kok, BAD_CAST "xsi:noNamespaceSchemaLocation", BAD_CAST sema.constData());
        }
    };
}

TBeyanDolgusu::~TBeyanDolgusu() = default;

TXmlOge *TBeyanDolgusu::Kok() const
{
    return fBelge ? fBelge->beyanname() : nullptr;
}

void TBeyanDolgusu::BaslikDoldur(const TFirmaBilgileri &firma, const QString &donemTipi,
                                 const TXMLBeyannameDonemi &donem, bool gonderenVar)
{
    const fsb::TFBGenel &g = firma.Genel;
    // every declaration's root holds the shared blocks under the same paths
    namespace genel = ebyn::genel;
    TXmlOge *kok = Kok();
    MetinAta(kok, genel::idari::vdKodu, u"%1"_s.arg(g.VergiDairesiKodu, 6, 10, QLatin1Char('0')));
    MetinAta(kok, genel::idari::donem::tip, donemTipi);
    SayiAta(kok, genel::idari::donem::yil, donem.XMLYil);
    if (donemTipi != u"yillik"_s)
        SayiAta(kok, genel::idari::donem::ay, donem.XMLAy);

    // a company's first name field is its title, written as the surname
    const QString soyadi = g.Sirket ? g.Adi : g.Soyadi;
    const QString adi = g.Sirket ? g.Soyadi : g.Adi;
    TXmlOge *muk = kok->Oge(genel::mukellef::yol);
    KisiDoldur(muk, g.VergiNo, soyadi, adi, g.TCKimlikNo, firma.EPosta, firma.Telefon.Is1.Alan, firma.Telefon.Is1.No);
    MetinAta(kok, genel::mukellef::ticSicilNo, TireleriSil(g.TicaretSicilNo));

    static const char *const sifatlar[] = {"kendisi", "mirasci", "temsilci", "sorumlu", "diger"};
    const fsb::TFBBeyannameSifati &b = firma.BeyannameSifati;
    const int sifat = (b.Sifat >= 0 && b.Sifat < 5) ? b.Sifat : 0;
    TXmlOge *hsv = kok->Oge(genel::hsv::yol);
    kok->Oge(genel::hsv::sifat)->SetDeger(QString::fromLatin1(sifatlar[sifat]));
    if (sifat != 0) {
        KisiDoldur(hsv, b.VergiNo, b.AdiSoyadi, b.TCKimlikNo, {}, b.TelefonNo.Alan, b.TelefonNo.No);
    } else {
        KisiDoldur(hsv, g.VergiNo, soyadi, adi, g.Sirket ? QString() : g.TCKimlikNo, firma.EPosta,
                   firma.Telefon.Is1.Alan, firma.Telefon.Is1.No);
        MetinAta(kok, genel::hsv::ticSicilNo, TireleriSil(g.TicaretSicilNo));
    }
    const fsb::TFBMuhasebeci &m = firma.Muhasebeci;
    KisiDoldur(kok->Oge(genel::duzenleyen::yol), m.VergiNo, m.AdiSoyadi, m.TCKimlikNo, m.ePosta, m.TelefonNo.Alan,
               m.TelefonNo.No);
    if (gonderenVar && (!m.VergiNo.trimmed().isEmpty() || !m.AdiSoyadi.trimmed().isEmpty()))
        KisiDoldur(kok->Oge(genel::gonderen::yol), m.VergiNo, m.AdiSoyadi, m.TCKimlikNo, m.ePosta, m.TelefonNo.Alan,
                   m.TelefonNo.No);
}

QString TBeyanDolgusu::DosyaAdi(const QString &xmlBeyanKlasoru, const TFirmaBilgileri &firma,
                                const QString &donemMetni) const
{
    return BeyannameXmlDosyaAdi(xmlBeyanKlasoru, firma, fSurum.OnEk, fSurum.Surum, donemMetni);
}

QByteArray TBeyanDolgusu::Baytlar()
{
    const QByteArray b = fBelge->KaydetBaytlar();
    // the engine writes a reference for what the code page cannot hold; the writer's list names each such character
    const QString &metin = fBelge->XMLMetni();
    QStringList &hatalar = BeyannameHataListesi();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        if (c < 0x80 || Iso88599Kodu(c) >= 0)
            continue;
        const qsizetype boy = QChar::isHighSurrogate(c) && i + 1 < metin.size() ? 2 : 1;
        hatalar << u"\"%1\" karakteri ISO-8859-9 kod sayfasında yazılamıyor."_s.arg(metin.mid(i, boy));
        i += boy - 1;
    }
    return b;
}

bool TBeyanDolgusu::Yaz(QIODevice *Stream)
{
    if (!Stream || !fBelge)
        return false;
    const QByteArray b = Baytlar();
    const bool tamam = Stream->write(b) == b.size();
    Stream->seek(0);
    return tamam;
}

bool TBeyanDolgusu::Kaydet(const QString &dosyaAdi)
{
    if (!fBelge)
        return false;
    QString hata;
    if (!DosyayaYaz(dosyaAdi, Baytlar(), &hata)) {
        BeyannameHataListesi() << hata;
        return false;
    }
    return true;
}

void MetinAta(TXmlOge *ust, const QString &yol, const QString &deger)
{
    if (deger.trimmed().isEmpty())
        return;
    ust->Oge(yol)->SetDeger(deger);
}

namespace {

// The text path wrote every value it was given: a value set here is written even where the type would leave out
// a zero or a negative amount of an optional element, or write a fraction below one without its leading zero.
void yazilacak(TXmlOge *o)
{
    if (o->Ozellikler.MinTekrar == u"0"_s)
        o->Ozellikler.MinTekrar = u"1"_s;
}

} // namespace

void TutarAta(TXmlOge *ust, const QString &yol, Currency deger, bool sifirYaz)
{
    TXmlOge *o = ust->Oge(yol);
    if (!sifirYaz && TOndalikSayi::Paradan(deger).Yuvarla(o->KesirHanesi()).Sifir())
        return;
    o->SetDeger(QVariant::fromValue(deger));
    yazilacak(o);
}

void SayiAta(TXmlOge *ust, const QString &yol, qint64 deger)
{
    TXmlOge *o = ust->Oge(yol);
    o->SetDeger(deger);
    yazilacak(o);
}

void KisiDoldur(TXmlOge *blok, const QString &vergiNo, const QString &soyadi, const QString &adi,
                const QString &tcKimlikNo, const QString &eposta, const QString &alanKodu, const QString &telNo)
{
    // the persons of the shared blocks have the same members: the preparer's stand for all
    namespace kisi = ebyn::genel::duzenleyen::uye;
    MetinAta(blok, kisi::vergiNo, vergiNo);
    MetinAta(blok, kisi::soyadi, TurkceBuyukHarfeCevir(soyadi));
    MetinAta(blok, kisi::adi, TurkceBuyukHarfeCevir(adi));
    MetinAta(blok, kisi::tcKimlikNo, tcKimlikNo);
    MetinAta(blok, kisi::eposta, eposta);
    MetinAta(blok, kisi::alanKodu, alanKodu);
    MetinAta(blok, kisi::telNo, telNo);
}

void KisiDoldur(TXmlOge *blok, const QString &vergiNo, const QString &adSoyad, const QString &tcKimlikNo,
                const QString &eposta, const QString &alanKodu, const QString &telNo)
{
    TAdiSOyadi ayrik;
    AdSoyadAyir(adSoyad, 30, ayrik);
    KisiDoldur(blok, vergiNo, ayrik.Soyadi, ayrik.Adi, tcKimlikNo, eposta, alanKodu, telNo);
}
