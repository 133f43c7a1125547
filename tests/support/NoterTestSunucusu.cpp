#include "tests/support/NoterTestSunucusu.h"

#include "authority/NoterSoap.h"
#include "tests/support/GibTestSunucusu.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QByteArray eylem(const TTestIstegi &i)
{
    QByteArray a = i.Baslik("SOAPAction").trimmed();
    if (a.size() >= 2 && a.startsWith('"') && a.endsWith('"'))
        a = a.mid(1, a.size() - 2);
    return a;
}

// The text of the first element of the local name in the request body (the stand-in reads no more than that).
QString alan(const QByteArray &govde, const QString &ad)
{
    const QStringList l = ZarfXPath(govde, u"//*[local-name()='%1']"_s.arg(ad));
    return l.value(0);
}

QByteArray kacis(const QString &m)
{
    return m.toHtmlEscaped().toUtf8();
}

} // namespace

TNoterTestSunucusu::TNoterTestSunucusu()
{
    Mukellefler.insert(
        u"1234567890"_s,
        "<SonucKod>1</SonucKod><SonucAciklama>Başarılı</SonucAciklama><SonucReferansNO>55</SonucReferansNO>"
        "<VergiDairesiAdi>KADIKÖY</VergiDairesiAdi><VergiDairesiKodu>034251</VergiDairesiKodu>"
        "<VKN>1234567890</VKN><Unvan>ÖRNEK TİCARET LTD. ŞTİ.</Unvan>"
        "<IsAdresi><MahalleSemt>CAFERAĞA MAH.</MahalleSemt><CaddeSokak>MODA CAD.</CaddeSokak><KapiNO>12</KapiNO>"
        "<DaireNO>3</DaireNO><IlceAdi>KADIKÖY</IlceAdi><IlKodu>34</IlKodu><IlAdi>İSTANBUL</IlAdi></IsAdresi>"
        "<MeslekListesi><Meslek><MeslekAdi>TOPTAN TİCARET</MeslekAdi><MeslekKodu>461901</MeslekKodu></Meslek>"
        "</MeslekListesi><FaalTerkBilgisi>Faal</FaalTerkBilgisi><SirketTuru>LTD</SirketTuru>"
        "<SorguKimlikNOTipi>VKN</SorguKimlikNOTipi><SorguKimlikNO>1234567890</SorguKimlikNO>");
    Mukellefler.insert(
        u"12345678901"_s,
        "<SonucKod>1</SonucKod><SonucReferansNO>56</SonucReferansNO><Adi>AYŞE</Adi><Soyadi>YILMAZ</Soyadi>"
        "<BabaAdi>MEHMET</BabaAdi><VergiDairesiAdi>ÇANKAYA</VergiDairesiAdi><VergiDairesiKodu>006280</VergiDairesiKodu>"
        "<VKN>9876543210</VKN><Unvan>YILMAZ MÜHENDİSLİK</Unvan>"
        "<IsAdresi><MahalleSemt>KIZILAY</MahalleSemt><CaddeSokak>ATATÜRK BLV.</CaddeSokak><KapiNO>5</KapiNO>"
        "<IlceAdi>ÇANKAYA</IlceAdi><IlKodu>06</IlKodu><IlAdi>ANKARA</IlAdi></IsAdresi>"
        "<IkametgahAdresi><MahalleSemt>BAHÇELİEVLER</MahalleSemt><IlceAdi>ÇANKAYA</IlceAdi><IlKodu>6</IlKodu>"
        "<IlAdi></IlAdi></IkametgahAdresi>"
        "<MeslekListesi><Meslek><MeslekAdi>MÜHENDİSLİK</MeslekAdi><MeslekKodu>711202</MeslekKodu></Meslek>"
        "<Meslek><MeslekAdi>DANIŞMANLIK</MeslekAdi><MeslekKodu>702201</MeslekKodu></Meslek></MeslekListesi>"
        "<FaalTerkBilgisi>Faal</FaalTerkBilgisi><SirketTuru>Gercek</SirketTuru>"
        "<SorguKimlikNOTipi>TCKN</SorguKimlikNOTipi><SorguKimlikNO>12345678901</SorguKimlikNO>");
    yollariEkle();
}

bool TNoterTestSunucusu::Baslat()
{
    return Sunucu.Baslat();
}

bool TNoterTestSunucusu::TlsIleBaslat()
{
    return Sunucu.TlsIleBaslat(TGibTestSunucusu::TestSunucuSertifikasi(), TGibTestSunucusu::TestSunucuAnahtari());
}

QList<TTestIstegi> TNoterTestSunucusu::Istekler(const QString &isimAlaniVeIslem) const
{
    QList<TTestIstegi> l;
    for (const TTestIstegi &i : Sunucu.Istekler)
        if (eylem(i) == isimAlaniVeIslem.toUtf8())
            l << i;
    return l;
}

TTestYaniti TNoterTestSunucusu::Cevap(const QString &isimAlani, const QString &islem, const QByteArray &sonucIcerigi)
{
    const QByteArray op = islem.toUtf8();
    return TTestYaniti::Metin(200,
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><" +
                                  op + "Response xmlns=\"" + isimAlani.toUtf8() + "\"><" + op + "Result>" +
                                  sonucIcerigi + "</" + op + "Result></" + op + "Response></soap:Body></soap:Envelope>",
                              "text/xml; charset=utf-8");
}

TTestYaniti TNoterTestSunucusu::SonucsuzCevap(const QString &isimAlani, const QString &islem)
{
    const QByteArray op = islem.toUtf8();
    return TTestYaniti::Metin(200,
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
                                  op + "Response xmlns=\"" + isimAlani.toUtf8() + "\"/></soap:Body></soap:Envelope>",
                              "text/xml; charset=utf-8");
}

TTestYaniti TNoterTestSunucusu::Fault(const QString &neden, int durum)
{
    return TTestYaniti::Metin(durum,
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                              "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" +
                                  kacis(neden) + "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
                              "text/xml; charset=utf-8");
}

void TNoterTestSunucusu::yollariEkle()
{
    auto yanitla = [this](const TTestIstegi &i) -> TTestYaniti {
        const QByteArray a = eylem(i);
        if (Ozel.contains(a))
            return Ozel.value(a);
        const QString eylemMetni = QString::fromUtf8(a);
        auto islemi = [&](const QString &ns, const char *op) { return eylemMetni == ns + QLatin1StringView(op); };
        if (islemi(KimlikIsimAlani, "DisKullaniciKimlikDogrula2"))
            return Cevap(KimlikIsimAlani, u"DisKullaniciKimlikDogrula2"_s, QByteArray::number(Bilet));
        for (const char *op : {"TuzelSahisMukellefMerkezBilgiSorgu", "GercekSahisMukellefMerkezBilgiSorgu"})
            if (islemi(GibIsimAlani, op)) {
                const QString no = alan(i.Govde, QString::fromLatin1(op).startsWith(u"Tuzel"_s) ? u"vkn"_s : u"tckn"_s);
                return Cevap(GibIsimAlani, QString::fromLatin1(op),
                             Mukellefler.value(no, "<SonucKod>2</SonucKod><SonucAciklama>Kayıt yok</SonucAciklama>"
                                                   "<SonucReferansNO>0</SonucReferansNO>"
                                                   "<FaalTerkBilgisi>Belirtilmemis</FaalTerkBilgisi>"
                                                   "<SirketTuru>Belirtilmemis</SirketTuru>"
                                                   "<SorguKimlikNOTipi>Belirtilmemis</SorguKimlikNOTipi>"
                                                   "<SorguKimlikNO></SorguKimlikNO>"));
            }
        if (islemi(DefterIsimAlani, "DefterListeOlustur"))
            return Cevap(DefterIsimAlani, u"DefterListeOlustur"_s,
                         "<SonucKod>501</SonucKod><DefterListeNO>" + QByteArray::number(SonrakiListeNo++) +
                             "</DefterListeNO>");
        if (islemi(DefterIsimAlani, "DefterTakimBildir")) {
            ++TakimSayisi;
            const QPair<int, QString> c = TakimCevaplari.value(TakimSayisi, {501, u"Başarılı"_s});
            return Cevap(DefterIsimAlani, u"DefterTakimBildir"_s,
                         "<SonucKod>" + QByteArray::number(c.first) + "</SonucKod><SonucAciklama>" + kacis(c.second) +
                             "</SonucAciklama>");
        }
        if (islemi(DefterIsimAlani, "DefterListeSil"))
            return Cevap(DefterIsimAlani, u"DefterListeSil"_s,
                         "<SonucKod>" + QByteArray::number(ListeSilKodu) + "</SonucKod>");
        return Fault(u"Bilinmeyen işlem"_s);
    };
    for (TNoterServisi s : {nsKimlik, nsGibBilgi, nsDefterBelge})
        Sunucu.Ekle("POST", NoterServisYolu(s).toUtf8(), yanitla);
}

QStringList ZarfXPath(const QByteArray &zarf, const QString &xpath, const QMap<QString, QString> &onEkler)
{
    QStringList sonuc;
    xmlDocPtr belge = xmlReadMemory(zarf.constData(), int(zarf.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!belge)
        return sonuc;
    xmlXPathContextPtr baglam = xmlXPathNewContext(belge);
    xmlXPathRegisterNs(baglam, BAD_CAST "s", BAD_CAST "http://schemas.xmlsoap.org/soap/envelope/");
    for (auto it = onEkler.cbegin(); it != onEkler.cend(); ++it)
        xmlXPathRegisterNs(baglam, BAD_CAST it.key().toUtf8().constData(), BAD_CAST it.value().toUtf8().constData());
    xmlXPathObjectPtr nesne = xmlXPathEvalExpression(BAD_CAST xpath.toUtf8().constData(), baglam);
    if (nesne && nesne->nodesetval)
        for (int i = 0; i < nesne->nodesetval->nodeNr; ++i) {
            xmlChar *m = xmlNodeGetContent(nesne->nodesetval->nodeTab[i]);
            sonuc << QString::fromUtf8(reinterpret_cast<const char *>(m));
            xmlFree(m);
        }
    xmlXPathFreeObject(nesne);
    xmlXPathFreeContext(baglam);
    xmlFreeDoc(belge);
    return sonuc;
}
