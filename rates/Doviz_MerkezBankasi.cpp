/*
 * Downloads the central bank's rate file for a day over HTTP, parses it with libxml2 and reads
 * single currencies out of the parsed tree on demand. Al drives the search and calls gunuAl once
 * per day tried; a success leaves the document in fBelge and its root element in fKok. The reading
 * methods go back to fKok at each call, so they need a successful Al first and give empty or zero
 * values without one.
 */
#include "rates/Doviz_MerkezBankasi.h"

#include "common/Cevirmeler_Okuma.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/HttpIstemcisi.h"
#include "common/xml/XmlBelge.h"
#include "database/Ayarlar.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/tree.h>

Q_LOGGING_CATEGORY(lcDoviz, "pelorin.doviz", QtInfoMsg)

namespace {

const QByteArray kKullaniciAraci =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");

QVariant genelAyar(const QString &kod)
{
    return AyarOku(atGenel, kod);
}

// Takes ownership of a string that libxml2 allocated: the text is copied into a QString and the
// original freed with xmlFree, so the caller must not use the pointer again. Null, as for a
// missing attribute, gives an empty string.
QString xmlMetni(xmlChar *deger)
{
    if (!deger)
        return QString();
    const QString metin = QString::fromUtf8(reinterpret_cast<const char *>(deger));
    xmlFree(deger);
    return metin;
}

QString nitelik(const xmlNode *dugum, const char *ad)
{
    return dugum ? xmlMetni(xmlGetProp(dugum, BAD_CAST ad)) : QString();
}

// The text of the first child element of that name; empty when there is none.
QString altEleman(const xmlNode *dugum, const char *ad)
{
    for (const xmlNode *c = dugum ? dugum->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST ad) == 0)
            return xmlMetni(xmlNodeGetContent(c));
    return QString();
}

// Direct children of the root only, in document order, which is what gives an index its meaning in
// Doviz(int). The pointers belong to fBelge and die with it.
QList<const xmlNode *> dovizDugumleri(const xmlNode *kok)
{
    QList<const xmlNode *> liste;
    for (const xmlNode *c = kok ? kok->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "Currency") == 0)
            liste.append(c);
    return liste;
}

// A rate as the file writes it: "." decimals, no grouping, whatever the user's separators; blank is 0.
Currency kurOku(const QString &metin, const char *eleman)
{
    QString duz = metin.trimmed();
    if (duz.isEmpty())
        duz = QStringLiteral("0");
    Currency sonuc;
    // The error quotes the text as it stood in the file and names the element, so a bad value can
    // be found there.
    if (!KatiParaBirimiOku(duz, sonuc, u'.'))
        throw VariantDonusumHatasi(
            QStringLiteral("'%1' geçerli bir kur değil (%2).").arg(metin, QLatin1StringView(eleman)).toStdString());
    return sonuc;
}

bool yerelAdresMi(const QUrl &adres)
{
    if (adres.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(adres.host());
    return !ip.isNull() && ip.isLoopback();
}

// Folds a to z by code point, independent of the locale, so that "i" becomes "I" under Turkish
// settings too: 'u' is 117, minus 32 is 85, 'U'.
QString asciiBuyuk(const QString &metin)
{
    QString r = metin;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

QString MerkezBankasiAdresi()
{
    try {
        const QString adres = AyarOku(atGenel, QString::fromLatin1(kMerkezBankasiAdresiAyari)).toString().trimmed();
        if (!adres.isEmpty())
            return adres;
    } catch (const std::exception &hata) {
        // An unreadable setting is logged and then treated like a blank one: the default address
        // is used.
        qCWarning(lcDoviz) << "Merkez Bankası adresi ayarı okunamadı:" << hata.what();
    }
    return QString::fromLatin1(kMerkezBankasiVarsayilanAdresi);
}

QString MerkezBankasiGunAdresi(const QString &adres, const QDate &gun)
{
    QString taban = adres.trimmed();
    // Trailing slashes go first, because the path added below starts with its own.
    while (taban.endsWith(u'/'))
        taban.chop(1);
    return taban + QStringLiteral("/kurlar/") + gun.toString(u"yyyyMM") + u'/' + gun.toString(u"ddMMyyyy") +
           QStringLiteral(".xml");
}

bool InternetBagliMi()
{
    // The backend is loaded once per process. Without one the function answers true, and only an
    // explicit Disconnected gives false, so an unknown state still lets the request be tried.
    static const bool yuklendi = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *bilgi = yuklendi ? QNetworkInformation::instance() : nullptr;
    return !bilgi || bilgi->reachability() != QNetworkInformation::Reachability::Disconnected;
}

TMerkezBankasiDovizKurlari::TMerkezBankasiDovizKurlari()
    : Adres(MerkezBankasiAdresi()), fIstemci(std::make_unique<THttpIstemcisi>())
{
    fIstemci->KullaniciAraci = kKullaniciAraci;
    fIstemci->YonlendirmeIzinli = true;
    fIstemci->ZamanAsimlari = HttpZamanAsimlariniOku(genelAyar);
}

TMerkezBankasiDovizKurlari::~TMerkezBankasiDovizKurlari()
{
    belgeyiBirak();
}

void TMerkezBankasiDovizKurlari::belgeyiBirak()
{
    // fKok points into the document, so it is cleared together with it. Calling this with nothing
    // bound does nothing.
    fKok = nullptr;
    if (fBelge) {
        xmlFreeDoc(fBelge);
        fBelge = nullptr;
    }
}

TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::Al(const QDate &Tarih, int KacGunOnceyeKadarDonulecek)
{
    fDenemeSayisi = 0;
    // The search starts on the day before the date asked for.
    QDate gun = Tarih.addDays(-1);
    for (;;) {
        const TMerkezBankasiSorguSonucu sonuc = gunuAl(gun);
        ++fDenemeSayisi;
        // Only a missing page moves the search back; any other result ends it at once. With a
        // limit of 3, a Monday asks for Sunday, Saturday, Friday and at last Thursday: 3 >= 1, 2
        // and 3 go on, 3 >= 4 stops after four attempts.
        if (sonuc == dssSayfaBulunamadi && KacGunOnceyeKadarDonulecek >= fDenemeSayisi &&
            !(IptalKontrolu && IptalKontrolu())) {
            gun = gun.addDays(-1);
            continue;
        }
        return sonuc;
    }
}

TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::gunuAl(const QDate &gun)
{
    fHataMetni.clear();
    const QUrl adres(MerkezBankasiGunAdresi(Adres, gun));
    // A local server (an office mirror, the tests) needs no internet connection.
    if (!yerelAdresMi(adres) && !InternetBagliMi()) {
        fHataMetni = QStringLiteral("İnternet bağlantısı yok.");
        return dssInternetYok;
    }
    // Handed over before each request, so a callback set after construction is used as well.
    fIstemci->IptalKontrolu = IptalKontrolu;
    const THttpSonucu yanit = fIstemci->Get(adres);
    if (!yanit.Basarili()) {
        fHataMetni = yanit.HataMetni;
        // 404 is kept apart from the other failures because it is the one answer on which Al tries
        // an earlier day.
        if (yanit.Durum == 404)
            return dssSayfaBulunamadi;
        if (yanit.Tur == hsBaglantiHatasi || yanit.Tur == hsZamanAsimi)
            return dssInternetYok;
        return dssDigerHata;
    }

    // The document bound before is released only now, when a new answer has arrived; a failed
    // request returns above and leaves it bound.
    belgeyiBirak();
    // The encoding comes from the file's own declaration; nothing is fetched from the network while parsing and
    // external entities are not loaded.
    fBelge = xmlReadMemory(yanit.Govde.constData(), int(yanit.Govde.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // the answer's entities are expanded as its fields are read
    try {
        // Must run before any field is read. On a refusal the document is released, so no later
        // call can reach it.
        XmlVarliklariniDenetle(fBelge);
    } catch (const TXmlHatasi &e) {
        belgeyiBirak();
        fHataMetni = QStringLiteral("Merkez Bankasından gelen yanıt okunamadı: ") + e.Metin();
        qCInfo(lcDoviz).noquote() << adres.toDisplayString() << ":" << fHataMetni;
        return dssDigerHata;
    }
    // A body that could not be parsed leaves fBelge null and ends in the same branch as a wrong
    // root element, such as an HTML page sent with status 200.
    xmlNode *kok = fBelge ? xmlDocGetRootElement(fBelge) : nullptr;
    if (!kok || xmlStrcmp(kok->name, BAD_CAST "Tarih_Date") != 0) {
        belgeyiBirak();
        fHataMetni = QStringLiteral("Merkez Bankasından gelen yanıt bir kur dosyası değil.");
        qCInfo(lcDoviz).noquote() << adres.toDisplayString() << ":" << fHataMetni;
        return dssDigerHata;
    }
    fKok = kok;
    return dssBasarili;
}

int TMerkezBankasiDovizKurlari::DovizSayisi() const
{
    return int(dovizDugumleri(fKok).size());
}

TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(int Index) const
{
    TMerkezBankasiDovizBilgisi d;
    const QList<const xmlNode *> dugumler = dovizDugumleri(fKok);
    if (Index < 0 || Index >= dugumler.size())
        return d;
    const xmlNode *c = dugumler.at(Index);
    d.Kod = nitelik(c, "Kod");
    d.SorguTarihi = nitelik(fKok, "Date");
    d.DovizAdi = altEleman(c, "Isim");
    d.DovizAdi_Ingilizce = nitelik(c, "CurrencyCode");
    QString birim = altEleman(c, "Unit").trimmed();
    if (birim.isEmpty())
        birim = QStringLiteral("0");
    // Clamped to the range of quint16 before the cast, which would otherwise wrap: 70000 becomes
    // 65535, a negative number 0. A blank unit was turned into 0 above.
    d.Birim = quint16(qBound(0, TamSayiOku(birim), 65535));
    d.Alis = kurOku(altEleman(c, "ForexBuying"), "ForexBuying");
    d.Satis = kurOku(altEleman(c, "ForexSelling"), "ForexSelling");
    d.EfektifAlis = kurOku(altEleman(c, "BanknoteBuying"), "BanknoteBuying");
    d.EfektifSatis = kurOku(altEleman(c, "BanknoteSelling"), "BanknoteSelling");
    // A currency without a name shows its code instead.
    if (d.DovizAdi.trimmed().isEmpty())
        d.DovizAdi = d.Kod;
    if (d.DovizAdi_Ingilizce.trimmed().isEmpty())
        d.DovizAdi_Ingilizce = d.Kod;
    return d;
}

TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(const QString &DovizKodu) const
{
    // Both sides are folded, so "usd" finds "USD"; blanks around a code are not removed. The index
    // found stays valid for Doviz(int), which builds the same list from the same tree.
    const QString aranan = asciiBuyuk(DovizKodu);
    const QList<const xmlNode *> dugumler = dovizDugumleri(fKok);
    for (int i = 0; i < dugumler.size(); ++i)
        if (asciiBuyuk(nitelik(dugumler.at(i), "Kod")) == aranan)
            return Doviz(i);
    return TMerkezBankasiDovizBilgisi();
}

QDate TMerkezBankasiDovizKurlari::Tarih() const
{
    if (!fKok)
        return SifirTarih();
    const QDate tarih = QDate::fromString(nitelik(fKok, "Tarih").trimmed(), u"dd.MM.yyyy");
    return tarih.isValid() ? tarih : SifirTarih();
}

QString TMerkezBankasiDovizKurlari::BultenNo() const
{
    return nitelik(fKok, "Bulten_No");
}
