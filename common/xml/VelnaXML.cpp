#include "common/xml/VelnaXML.h"
#include "common/xml/XmlHataToplayici.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

// ---- TVelnaXMLDocument ----------------------------------------------------------------------------------------

TVelnaXMLDocument::TVelnaXMLDocument(bool Active, const QString &Version, const QString &Encoding)
{
    fDocument.Options = doNodeAutoCreate | doNodeAutoIndent;
    if (Active) {
        fDocument.SetActive(true);
        fDocument.SetVersion(Version);
        fDocument.SetEncoding(Encoding);
    }
    dugumuYenile();
}

TVelnaXMLDocument::~TVelnaXMLDocument() = default;

void TVelnaXMLDocument::dugumuYenile()
{
    fNode.reset();
    if (fDocument.Active())
        fNode = std::make_unique<TVelnaXmlNode>(fDocument.Node(), QString(), &fMesaj);
}

void TVelnaXMLDocument::SetActive(bool aktif)
{
    try {
        fDocument.SetActive(aktif);
    } catch (...) {
        dugumuYenile();
        throw;
    }
    dugumuYenile();
}

void TVelnaXMLDocument::LoadFromStream(QIODevice &akis, const QString &EncodingType)
{
    try {
        fDocument.LoadFromStream(akis, EncodingType);
    } catch (...) {
        dugumuYenile();
        throw;
    }
    dugumuYenile();
}

void TVelnaXMLDocument::LoadFromFile(const QString &FileName)
{
    try {
        fDocument.LoadFromFile(FileName);
    } catch (...) {
        dugumuYenile();
        throw;
    }
    dugumuYenile();
}

void TVelnaXMLDocument::LoadFromXML(const QString &metin)
{
    try {
        fDocument.LoadFromXML(metin);
    } catch (...) {
        dugumuYenile();
        throw;
    }
    dugumuYenile();
}

TVelnaXmlNode *TVelnaXMLDocument::AddChild(const QString &TagName)
{
    if (!fNode)
        SetActive(true);
    return fNode->AddChild(TagName);
}

void TVelnaXMLDocument::GecerlilikKontrolu(const QString &XSDSemaDosyasi)
{
    const QString sonuc = XsdIleDogrula(Text(), XSDSemaDosyasi);
    if (sonuc.isEmpty() || sonuc.toLower().contains(u"is valid"_s))
        return;
    fMesaj.append(QString());
    fMesaj.append(u"XSD Şema Kontrol Sonucu ("_s + QFileInfo(XSDSemaDosyasi).completeBaseName() + u");"_s);
    fMesaj.append(u"-------------------------------------"_s);
    fMesaj.append(sonuc);
}

// ---- TVelnaXmlNode --------------------------------------------------------------------------------------------

TVelnaXmlNode::TVelnaXmlNode(const TXmlDugum &Node, const QString &TagName, QStringList *AMesaj, TVelnaXmlNode *Parent)
    : fNode(Node), fParent(Parent), fTagName(TagName), fMesaj(AMesaj)
{
    fBolumBasligi = Parent && !Parent->BolumBasligi().isEmpty() ? Parent->BolumBasligi() : TagName;
}

TVelnaXmlNode *TVelnaXmlNode::AddChild(const QString &TagName)
{
    return new TVelnaXmlNode(fNode.AddChild(TagName), TagName, fMesaj, this);
}

namespace {

enum class Okuma { Metin, Tamsayi, Reel, Tutar, Tarih };

enum class Yazim { Metin, Tamsayi, Reel, Tutar, VergiDairesi, Tarih, Maske };

enum Denetim {
    dKarakter = 0x1,
    dCiftBosluk = 0x2,
    dRakam = 0x4,
    dNegatif = 0x8,
};

struct Aralik
{
    double alt;
    double ust;
    const char16_t *metin;
};

struct DegerTuru
{
    Okuma okuma;
    int enAz;
    int enFazla;
    int denetim;
    const Aralik *aralik;
    Yazim yazim;
    const char16_t *maske;
};

constexpr Aralik kOran{0, 99, u"0-99"};
constexpr Aralik kKesirliOran{0, 99.99, u"0-99,99"};
constexpr Aralik kPay{1, 100, u"1-100"};

// The kinds the declaration writers use; a kind not listed writes its value unchanged.
const DegerTuru *degerTuru(const QString &AlanTipi)
{
    struct Satir
    {
        const char16_t *ad;
        DegerTuru tur;
    };
    static const Satir tablo[] = {
        {u"Oran", {Okuma::Tamsayi, 0, 0, 0, &kOran, Yazim::Tamsayi, nullptr}},
        {u"Tevkifat Oranı", {Okuma::Metin, 0, 0, 0, nullptr, Yazim::Metin, nullptr}},
        {u"Kesirli Oran", {Okuma::Reel, 0, 0, 0, &kKesirliOran, Yazim::Reel, nullptr}},
        {u"Vergi No.", {Okuma::Metin, 10, 10, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Adres Numarası", {Okuma::Metin, 10, 10, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Soyadı", {Okuma::Metin, 2, 30, dKarakter | dCiftBosluk, nullptr, Yazim::Metin, nullptr}},
        {u"Adı", {Okuma::Metin, 1, 30, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Unvanı", {Okuma::Metin, 1, 60, dKarakter | dCiftBosluk, nullptr, Yazim::Metin, nullptr}},
        {u"T.C. Kimlik No.", {Okuma::Metin, 11, 11, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Ticaret Sic.No.", {Okuma::Metin, 0, 15, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"E-Posta Adresi", {Okuma::Metin, 0, 60, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Telefon Alan Kodu", {Okuma::Metin, 0, 3, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Cep Telefonu Alan Kodu", {Okuma::Metin, 0, 3, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Faks Alan Kodu", {Okuma::Metin, 0, 3, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Telefon Numarası", {Okuma::Metin, 0, 7, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Cep Telefon Numarası", {Okuma::Metin, 0, 7, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Faks Numarası", {Okuma::Metin, 0, 7, dKarakter | dRakam, nullptr, Yazim::Metin, nullptr}},
        {u"Adresi", {Okuma::Metin, 1, 120, dKarakter | dCiftBosluk, nullptr, Yazim::Metin, nullptr}},
        {u"Tutar Formatı", {Okuma::Tutar, 0, 0, 0, nullptr, Yazim::Tutar, nullptr}},
        {u"Toplam Tutar Formatı", {Okuma::Tutar, 0, 0, 0, nullptr, Yazim::Tutar, nullptr}},
        {u"Vergi Dairesi Kodu", {Okuma::Tamsayi, 1, 6, dKarakter, nullptr, Yazim::VergiDairesi, u"000000"}},
        {u"Tip", {Okuma::Metin, 1, 1000, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Yıl", {Okuma::Tamsayi, 0, 0, dNegatif, nullptr, Yazim::Tamsayi, nullptr}},
        {u"Ay", {Okuma::Tamsayi, 0, 0, dNegatif, nullptr, Yazim::Tamsayi, nullptr}},
        {u"Dilim", {Okuma::Tamsayi, 0, 0, dNegatif, nullptr, Yazim::Tamsayi, nullptr}},
        {u"Adet", {Okuma::Tamsayi, 0, 0, dNegatif, nullptr, Yazim::Tamsayi, nullptr}},
        {u"Tarih Formatı", {Okuma::Tarih, 0, 0, 0, nullptr, Yazim::Tarih, nullptr}},
        {u"Tur Kodu", {Okuma::Metin, 1, 300, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Alıcı", {Okuma::Metin, 1, 60, dKarakter | dCiftBosluk, nullptr, Yazim::Metin, nullptr}},
        {u"Malın Cinsi", {Okuma::Metin, 1, 90, dKarakter | dCiftBosluk, nullptr, Yazim::Metin, nullptr}},
        {u"Kesirli Adet", {Okuma::Reel, 0, 0, 0, nullptr, Yazim::Maske, u"0.000"}},
        {u"Katsayı", {Okuma::Reel, 0, 0, 0, nullptr, Yazim::Maske, u"0.0000"}},
        {u"Katsayı 8", {Okuma::Reel, 0, 0, 0, nullptr, Yazim::Maske, u"0.00000000"}},
        {u"Pay", {Okuma::Tamsayi, 0, 0, 0, &kPay, Yazim::Tamsayi, nullptr}},
        {u"Bağkur No", {Okuma::Metin, 10, 10, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Cihaz No", {Okuma::Metin, 11, 15, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"Faaliyet Konusu", {Okuma::Metin, 0, 6, dKarakter, nullptr, Yazim::Metin, nullptr}},
        {u"İl İlçe", {Okuma::Metin, 0, 5, dKarakter, nullptr, Yazim::Metin, nullptr}},
    };
    for (const Satir &s : tablo)
        if (AlanTipi == QStringView(s.ad))
            return &s.tur;
    return nullptr;
}

// Whole numbers of any variant: floats rounded, texts read leniently (unreadable gives 0).
qint64 tamsayiOku(const QVariant &deger)
{
    if (ReelVariantTuruMu(deger.typeId())) {
        const double d = deger.toDouble();
        return std::isfinite(d) && std::fabs(d) < 9.0e18 ? qint64(std::llround(d)) : 0;
    }
    return VariantInt64eCevir(deger);
}

} // namespace

void TVelnaXmlNode::DegerAta(const QString &AlanAdi, const QVariant &Deger, const QString &AlanTipi,
                             int AlanOzellikleri)
{
    QString yazi = DegerdenMetin(Deger);
    if (yazi.isEmpty() && !(AlanOzellikleri & aoBosYaz))
        return;
    const QString baslik = MetniKirp(fBolumBasligi + u' ' + AlanTipi);
    if ((AlanOzellikleri & aoZorunlu) && yazi.isEmpty())
        fMesaj->append(baslik + u" alanı boş olamaz."_s);
    const bool metinMi = Deger.typeId() == QMetaType::QString || Deger.typeId() == QMetaType::QChar;
    if (metinMi && (AlanOzellikleri & aoBuyukHarf))
        yazi = TurkceBuyukHarfeCevir(yazi);

    const DegerTuru *tur = degerTuru(AlanTipi);
    if (!tur) {
        fNode.SetChildValue(AlanAdi, metinMi ? QVariant(yazi) : Deger);
        return;
    }

    QString denetlenen = yazi;
    qint64 tam = 0;
    double reel = 0;
    QString yazilacak;
    switch (tur->okuma) {
    case Okuma::Metin:
        yazilacak = yazi;
        break;
    case Okuma::Tamsayi:
        tam = tamsayiOku(metinMi ? QVariant(yazi) : Deger);
        denetlenen = QString::number(tam);
        yazilacak = tur->yazim == Yazim::VergiDairesi ? SayiyiBicimleYaz(QString::fromUtf16(tur->maske), double(tam))
                                                      : QString::number(tam);
        break;
    case Okuma::Reel:
        reel = VariantReeleCevir(metinMi ? QVariant(yazi) : Deger);
        yazilacak =
            tur->yazim == Yazim::Maske ? SayiyiBicimleYaz(QString::fromUtf16(tur->maske), reel) : DegerdenMetin(reel);
        break;
    case Okuma::Tutar:
        reel = VariantParaBirimineCevir(metinMi ? QVariant(yazi) : Deger).Ondalik();
        yazilacak = SayiyiOndalikliYaz(u"#.##"_s, reel);
        break;
    case Okuma::Tarih: {
        const QDate tarih = VariantTariheCevir(metinMi ? QVariant(yazi) : Deger);
        yazilacak = TarihBosMu(tarih) ? QString() : tarih.toString(u"ddMMyyyy"_s);
        break;
    }
    }

    auto hata = [&](const QString &metin) {
        fMesaj->append(baslik + metin + u" Hatalı Değer = \""_s + denetlenen + u'"');
    };
    const qsizetype boy = denetlenen.size();
    if (tur->enAz > 0 && boy < tur->enAz)
        hata(u" %1 karakterden az olamaz."_s.arg(tur->enAz));
    if (tur->enFazla > 0 && boy > tur->enFazla)
        hata(u" %1 karakterden fazla olamaz."_s.arg(tur->enFazla));
    if ((tur->denetim & dKarakter) &&
        (denetlenen.contains(u'&') || denetlenen.contains(u'<') || denetlenen.contains(u'>')))
        hata(u" geçersiz karakter içeriyor."_s);
    if ((tur->denetim & dCiftBosluk) && denetlenen.contains(u"  "_s))
        hata(u", kelime aralarında birden fazla boşluk içeremez."_s);
    if ((tur->denetim & dRakam) && !RakamlardanMiOlusur(denetlenen))
        hata(u" sadece rakkamlardan oluşmalıdır."_s);
    if ((tur->denetim & dNegatif) && tam < 0)
        hata(u" değeri negatif değer olamaz."_s);
    if (tur->aralik) {
        const double d = tur->okuma == Okuma::Reel ? reel : double(tam);
        if (d < tur->aralik->alt || d > tur->aralik->ust)
            hata(u" değeri "_s + QString::fromUtf16(tur->aralik->metin) + u" arasında bir değer değildir."_s);
    }
    fNode.SetChildValue(AlanAdi, yazilacak);
}

// ---- XsdIleDogrula --------------------------------------------------------------------------------------------

namespace {

struct SemaSilici
{
    void operator()(xmlSchema *s) const { xmlSchemaFree(s); }
    void operator()(xmlSchemaParserCtxt *c) const { xmlSchemaFreeParserCtxt(c); }
    void operator()(xmlSchemaValidCtxt *c) const { xmlSchemaFreeValidCtxt(c); }
    void operator()(xmlParserCtxt *c) const { xmlFreeParserCtxt(c); }
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
template <typename T> using Sahip = std::unique_ptr<T, SemaSilici>;

// The schema file read and compiled; none, with the reason in hata, when it cannot be. The caller keeps the
// network off and the errors routed to ilk while it runs.
Sahip<xmlSchema> semaDerle(const QString &XsdDosyasi, TXmlIlkHata &ilk, QString &hata)
{
    if (!QFileInfo(XsdDosyasi).isFile()) {
        hata = u"XSD bulunamadı"_s;
        return nullptr;
    }
    // The schema document is read like any other: no network, no DTD, no entities; its includes and imports
    // are local files or nothing.
    Sahip<xmlParserCtxt> semaOkuyucu(xmlNewParserCtxt());
    if (!semaOkuyucu)
        throw std::bad_alloc();
    QFile semaDosyasi(XsdDosyasi);
    if (!semaDosyasi.open(QIODevice::ReadOnly)) {
        hata = u"XSD okunamadı"_s;
        return nullptr;
    }
    QByteArray semaMetni;
    if (!SinirliOku(semaDosyasi, XsdDosyasi, semaMetni, hata))
        return nullptr;
    // the file's own address, so its includes and imports are found beside it
    const QByteArray semaYolu = QFile::encodeName(QFileInfo(XsdDosyasi).absoluteFilePath());
    Sahip<xmlDoc> semaBelgesi(xmlCtxtReadMemory(semaOkuyucu.get(), semaMetni.constData(), int(semaMetni.size()),
                                                semaYolu.constData(), nullptr, GuvenliXmlSecenekleri()));
    if (!semaBelgesi || ilk.var) {
        hata = ilk.var ? ilk.metin() : u"XSD okunamadı"_s;
        return nullptr;
    }
    Sahip<xmlSchemaParserCtxt> semaCozucu(xmlSchemaNewDocParserCtxt(semaBelgesi.get()));
    if (!semaCozucu)
        throw std::bad_alloc();
    xmlSchemaSetParserStructuredErrors(semaCozucu.get(), XmlHataTopla, &ilk);
    Sahip<xmlSchema> sema(xmlSchemaParse(semaCozucu.get()));
    if (!sema) {
        hata = ilk.var ? ilk.metin() : u"XSD okunamadı"_s;
        return nullptr;
    }
    return sema;
}

} // namespace

QString XsdDerle(const QString &XsdDosyasi)
{
    xmlInitParser();
    TAgsizXmlYukleyici agsiz;
    TXmlIlkHata ilk;
    TXmlHataYonlendirici yonlendirici(&ilk);
    QString hata;
    return semaDerle(XsdDosyasi, ilk, hata) ? QString() : hata;
}

QString XsdIleDogrula(const QString &XmlMetni, const QString &XsdDosyasi)
{
    if (!QFileInfo(XsdDosyasi).isFile())
        return u"XSD bulunamadı"_s;
    xmlInitParser();
    TAgsizXmlYukleyici agsiz;
    TXmlIlkHata ilk;
    TXmlHataYonlendirici yonlendirici(&ilk);
    QString hata;
    Sahip<xmlSchema> sema = semaDerle(XsdDosyasi, ilk, hata);
    if (!sema)
        return hata;
    ilk = TXmlIlkHata();

    Sahip<xmlSchemaValidCtxt> dogrulayici(xmlSchemaNewValidCtxt(sema.get()));
    if (!dogrulayici)
        throw std::bad_alloc();
    xmlSchemaSetValidStructuredErrors(dogrulayici.get(), XmlHataTopla, &ilk);

    // Validated while it is parsed, so a fault carries its line and column. The characters come as UTF-8,
    // whatever the declaration names.
    const QByteArray veri = XmlMetni.toUtf8();
    if (veri.size() > INT_MAX)
        return u"XML metni çok büyük."_s;
    if (veri.isEmpty())
        return u"XML metni boş."_s;
    if (XmlAkistaDogrula(dogrulayici.get(), veri, GuvenliXmlSecenekleri(), ilk))
        return QString();
    return ilk.var ? ilk.metin() : u"XML metni şemaya uymuyor."_s;
}
