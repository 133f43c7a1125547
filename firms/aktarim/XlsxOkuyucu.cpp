#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "firms/aktarim/TabloAktarim.h"
#include "firms/aktarim/TabloOkuyucular.h"

#include <QDate>
#include <QFile>

#include <libxml/xmlreader.h>
#include <zip.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

struct TZipKapat
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TZipKapat>;

// What the parts read so far have shown: whether one unpacked past what its packed size may stand for, or held a
// DTD (Parca names it).
struct TPaketDurumu
{
    bool Asildi = false;
    bool Dtd = false;
    QString Parca;
    bool Reddedildi() const { return Asildi || Dtd; }
};

// Faults are told by the reading's result, never printed.
template <typename E> void hataYutucu(void *, E *)
{
}

// What the XML of a row, a cell or a shared string may unpack to while it is read whole: a cell of 32 767
// characters with its runs' formats takes far less, and the nodes it may make stay a few tens of megabytes.
constexpr qint64 kEnBuyukOgeXml = 1024 * 1024;

// A part may unpack to at most this many times its packed size: the XML of a real sheet packs some ten to forty
// times, a part made to unpack to gigabytes from a few kilobytes a thousand times. Every part may unpack to the
// floor whatever its packed size. A whole workbook is bounded only by its parts, so a million-row sheet imports.
constexpr qint64 kEnCokSikismaOrani = 200;
constexpr qint64 kParcaTabani = 16LL * 1024 * 1024;

// One part of the package, read node by node as it unpacks, so that a part costs no memory by its size; a row,
// a cell or a shared string may be read whole, within a bound.
class TParca
{
public:
    TParca() = default;
    TParca(const TParca &) = delete;
    TParca &operator=(const TParca &) = delete;
    ~TParca()
    {
        if (fOkuyucu)
            xmlFreeTextReader(fOkuyucu);
        if (fDosya)
            zip_fclose(fDosya);
    }

    // False when the package has no such part, or its size alone passes the bound (the state tells).
    bool Ac(zip_t *zip, const QString &ad, TPaketDurumu &durum)
    {
        const QByteArray parcaAdi = ad.toUtf8();
        zip_stat_t bilgi;
        zip_stat_init(&bilgi);
        if (zip_stat(zip, parcaAdi.constData(), 0, &bilgi) != 0)
            return false;
        // the packed size is what the reader takes from the file, so the bound holds whatever the headers state
        fSinir = kParcaTabani;
        if (bilgi.valid & ZIP_STAT_COMP_SIZE)
            fSinir = qMax(fSinir, qint64(bilgi.comp_size) * kEnCokSikismaOrani);
        if ((bilgi.valid & ZIP_STAT_SIZE) && qint64(bilgi.size) > fSinir) {
            asildi(durum, ad);
            return false;
        }
        fDosya = zip_fopen(zip, parcaAdi.constData(), 0);
        if (!fDosya)
            return false;
        fDurum = &durum;
        fAd = ad;
        // No network, no DTD loaded, no entity substituted: the package is data from outside.
        fOkuyucu = xmlReaderForIO(&TParca::oku, nullptr, this, nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (fOkuyucu)
            xmlTextReaderSetStructuredErrorHandler(fOkuyucu, hataYutucu, nullptr);
        return fOkuyucu != nullptr;
    }

    // The next node; false at the end of the part or at a fault.
    bool Ileri() { return fOkuyucu && !fHatali && yeniDugum(xmlTextReaderRead(fOkuyucu)); }
    // The node after the element the reader stands on and all it holds.
    bool Atla() { return fOkuyucu && !fHatali && yeniDugum(xmlTextReaderNext(fOkuyucu)); }
    // The element the reader stands on with all it holds, read whole (a row, a cell, a string) as long as it
    // unpacks to no more than the bound: null at a fault or past that (Buyuk tells). Its parts are then looked at
    // without a call into the reader for each.
    const xmlNode *Genislet()
    {
        fGenisletmeSonu = fAcilan + kEnBuyukOgeXml;
        const xmlNode *dugum = xmlTextReaderExpand(fOkuyucu);
        fGenisletmeSonu = -1;
        fHatali = fHatali || !dugum;
        return dugum;
    }
    bool Buyuk() const { return fBuyuk; }
    bool Hatali() const { return fHatali; }
    // The node the reader stands on.
    const xmlNode *Dugum() const { return xmlTextReaderCurrentNode(fOkuyucu); }

    bool Eleman(const char *ad, int derinlik) const
    {
        return fTur == XML_READER_TYPE_ELEMENT && fDerinlik == derinlik &&
               xmlStrEqual(xmlTextReaderConstLocalName(fOkuyucu), BAD_CAST ad);
    }
    bool Bos() const { return xmlTextReaderIsEmptyElement(fOkuyucu) == 1; }
    // The end of the element that began at the depth.
    bool Bitis(int derinlik) const { return fTur == XML_READER_TYPE_END_ELEMENT && fDerinlik == derinlik; }

    // An attribute of the element by its local name: the relationship id carries the r: prefix.
    QString Ozellik(const char *ad) const
    {
        QString deger;
        for (int var = xmlTextReaderMoveToFirstAttribute(fOkuyucu); var == 1;
             var = xmlTextReaderMoveToNextAttribute(fOkuyucu))
            if (xmlStrEqual(xmlTextReaderConstLocalName(fOkuyucu), BAD_CAST ad)) {
                deger = QString::fromUtf8(reinterpret_cast<const char *>(xmlTextReaderConstValue(fOkuyucu)));
                break;
            }
        xmlTextReaderMoveToElement(fOkuyucu);
        return deger;
    }

private:
    static void asildi(TPaketDurumu &durum, const QString &ad)
    {
        durum.Asildi = true;
        durum.Parca = ad;
    }
    void dtdVar()
    {
        fDurum->Dtd = fHatali = true;
        fDurum->Parca = fAd;
    }
    bool yeniDugum(int sonuc)
    {
        if (sonuc <= 0) {
            fHatali = sonuc < 0;
            // a DTD the parse fails on before it shows its node (entities that name each other) is one still
            if (fHatali && fDoctypeGoruldu)
                dtdVar();
            return false;
        }
        // A part of a workbook declares no entities: one that does may make a few bytes stand for gigabytes.
        fTur = xmlTextReaderNodeType(fOkuyucu);
        if (fTur == XML_READER_TYPE_DOCUMENT_TYPE || fTur == XML_READER_TYPE_ENTITY_REFERENCE) {
            dtdVar();
            return false;
        }
        // kept for the node: the loops ask them of every node several times
        fDerinlik = xmlTextReaderDepth(fOkuyucu);
        return true;
    }

    static int oku(void *baglam, char *tampon, int boy)
    {
        auto *p = static_cast<TParca *>(baglam);
        const zip_int64_t n = zip_fread(p->fDosya, tampon, zip_uint64_t(boy));
        if (n < 0)
            return -1;
        // counted as it unpacks: the size the package states for a part need not be true
        p->fAcilan += n;
        p->doctypeAra(tampon, n);
        if (p->fAcilan > p->fSinir) {
            asildi(*p->fDurum, p->fAd);
            return -1;
        }
        if (p->fGenisletmeSonu >= 0 && p->fAcilan > p->fGenisletmeSonu) {
            p->fBuyuk = true;
            return -1;
        }
        return int(n);
    }

    // "<!DOCTYPE" in the bytes so far, also across two reads
    void doctypeAra(const char *tampon, zip_int64_t n)
    {
        if (fDoctypeGoruldu || n <= 0)
            return;
        const QByteArray birlesik = fDoctypeKuyrugu + QByteArray::fromRawData(tampon, qsizetype(n));
        fDoctypeGoruldu = birlesik.contains("<!DOCTYPE");
        fDoctypeKuyrugu = birlesik.right(8);
    }

    QString fAd;
    bool fDoctypeGoruldu = false;
    QByteArray fDoctypeKuyrugu;
    zip_file_t *fDosya = nullptr;
    xmlTextReaderPtr fOkuyucu = nullptr;
    TPaketDurumu *fDurum = nullptr;
    bool fHatali = false, fBuyuk = false;
    int fTur = 0, fDerinlik = 0;
    // the bytes unpacked so far and the most the part may unpack to
    qint64 fAcilan = 0, fSinir = 0;
    // while an element is read whole: the unpacked bytes it may take the part to
    qint64 fGenisletmeSonu = -1;
};

bool eleman(const xmlNode *dugum, const char *ad)
{
    return dugum->type == XML_ELEMENT_NODE && xmlStrEqual(dugum->name, BAD_CAST ad);
}

// Every attribute of an element by its local name and value, both valid only during the call.
template <typename F> void ozellikler(const xmlNode *dugum, F &&f)
{
    for (const xmlAttr *a = dugum->properties; a; a = a->next) {
        const xmlNode *c = a->children;
        if (!c) {
            f(a->name, BAD_CAST "");
        } else if (c->type == XML_TEXT_NODE && !c->next) {
            f(a->name, c->content);
        } else {
            xmlChar *deger = xmlNodeListGetString(dugum->doc, c, 1);
            f(a->name, deger ? deger : BAD_CAST "");
            xmlFree(deger);
        }
    }
}

// The texts inside an element, in their order, appended to hedef as UTF-8; once hedef passes sinir bytes the rest
// is passed over. Three bytes a character at most: a text cut so is still longer than a cell may be, and the
// caller refuses it. (The parser nests elements no deeper than a few hundred.)
void metinEkle(const xmlNode *dugum, QByteArray &hedef, qsizetype sinir)
{
    for (const xmlNode *c = dugum->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content && hedef.size() <= sinir)
                hedef.append(reinterpret_cast<const char *>(c->content));
        } else if (c->type == XML_ELEMENT_NODE) {
            metinEkle(c, hedef, sinir);
        }
    }
}

// The text of a shared or inline string (si, is) appended to hedef as UTF-8: its own text and its runs' (r), the
// phonetic guides (rPh) left out; past the characters a cell may hold the rest is passed over.
void dizeEkle(const xmlNode *dize, QByteArray &hedef)
{
    const qsizetype sinir = hedef.size() + 3 * TTabloSiniri::EnCokMetin;
    for (const xmlNode *c = dize->children; c; c = c->next) {
        if (eleman(c, "t")) {
            metinEkle(c, hedef, sinir);
        } else if (eleman(c, "r")) {
            for (const xmlNode *t = c->children; t; t = t->next)
                if (eleman(t, "t"))
                    metinEkle(t, hedef, sinir);
        }
    }
}

// The workbook's shared strings, held as their UTF-8 bytes one after another: a cell takes its own copy, and a
// table of a million strings costs their bytes and a word each.
class TOrtakDizeler
{
public:
    void Ekle(const xmlNode *si)
    {
        fBaslangic.push_back(fMetin.size());
        dizeEkle(si, fMetin);
    }
    qsizetype Sayi() const { return qsizetype(fBaslangic.size()); }
    // What the table holds: its texts and a word each.
    qint64 Bayt() const { return fMetin.size() + qint64(fBaslangic.size() * sizeof(qsizetype)); }
    QString Al(qsizetype i)
    {
        const qsizetype bas = fBaslangic[size_t(i)];
        const qsizetype son = size_t(i) + 1 < fBaslangic.size() ? fBaslangic[size_t(i) + 1] : fMetin.size();
        // The texts a column repeats (a city, a tax office) are made once and shared by the cells; long ones are
        // not kept, so that the few kept cost little.
        TSon &y = fSonlar[size_t(i) % fSonlar.size()];
        if (y.Sira == i)
            return y.Metin;
        QString metin = QString::fromUtf8(fMetin.constData() + bas, son - bas);
        if (son - bas <= kEnUzunKopya) {
            y.Sira = i;
            y.Metin = metin;
        }
        return metin;
    }

private:
    static constexpr qsizetype kEnUzunKopya = 64;
    struct TSon
    {
        qsizetype Sira = -1;
        QString Metin;
    };
    QByteArray fMetin;
    std::vector<qsizetype> fBaslangic;
    std::vector<TSon> fSonlar = std::vector<TSon>(1024);
};

// The path of the first sheet inside the package, by the workbook and its relationships.
QString ilkSayfaYolu(zip_t *zip, TPaketDurumu &durum)
{
    const QString varsayilan = QStringLiteral("xl/worksheets/sheet1.xml");
    QString kimlik;
    {
        TParca kitap;
        if (!kitap.Ac(zip, QStringLiteral("xl/workbook.xml"), durum))
            return varsayilan;
        while (kimlik.isEmpty() && kitap.Ileri())
            if (kitap.Eleman("sheet", 2))
                kimlik = kitap.Ozellik("id");
    }
    TParca iliskiler;
    if (kimlik.isEmpty() || !iliskiler.Ac(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), durum))
        return varsayilan;
    while (iliskiler.Ileri()) {
        if (!iliskiler.Eleman("Relationship", 1) || iliskiler.Ozellik("Id") != kimlik)
            continue;
        const QString hedef = iliskiler.Ozellik("Target");
        return hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
    }
    return varsayilan;
}

// "BC12" to its column from 1; 0 without letters. Letters past the last column a sheet has answer one past it.
qint64 hucreSutunu(const xmlChar *ref)
{
    qint64 sutun = 0;
    for (; ref && *ref >= 'A' && *ref <= 'Z'; ++ref) {
        sutun = sutun * 26 + (*ref - 'A' + 1);
        if (sutun > TTabloSiniri::EnCokSutun)
            return TTabloSiniri::EnCokSutun + 1;
    }
    return sutun;
}

// A whole number of up to fifteen digits, as most numbers of a sheet are, read straight from its bytes: a double
// holds it exactly, as the general reading would give it.
std::optional<qint64> kisaTamsayi(const QByteArray &b)
{
    const qsizetype eksi = b.startsWith('-') ? 1 : 0;
    const qsizetype basamak = b.size() - eksi;
    if (basamak < 1 || basamak > 15)
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = eksi; i < b.size(); ++i) {
        if (b[i] < '0' || b[i] > '9')
            return std::nullopt;
        n = n * 10 + (b[i] - '0');
    }
    // "-0" is the general reading's negative zero
    if (eksi && n == 0)
        return std::nullopt;
    return eksi ? -n : n;
}

// The kinds of cell by their t attribute; any other (a number's "n", none) reads as a number.
enum THucreTuru { htSayi, htOrtak, htSatirIci, htMetin, htMantiksal, htTarih };

THucreTuru hucreTuru(const xmlChar *t)
{
    if (xmlStrEqual(t, BAD_CAST "s"))
        return htOrtak;
    if (xmlStrEqual(t, BAD_CAST "inlineStr"))
        return htSatirIci;
    if (xmlStrEqual(t, BAD_CAST "str") || xmlStrEqual(t, BAD_CAST "e"))
        return htMetin;
    if (xmlStrEqual(t, BAD_CAST "b"))
        return htMantiksal;
    if (xmlStrEqual(t, BAD_CAST "d"))
        return htTarih;
    return htSayi;
}

} // namespace

bool XlsxOku(const QString &yol, const TSatirAlici &al, QString &hata)
{
    int zipHatasi = 0;
    TZip zip(zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &zipHatasi));
    if (!zip) {
        hata = QStringLiteral("\"%1\" dosyası bir Excel çalışma kitabı (xlsx) olarak açılamadı.").arg(yol);
        return false;
    }
    TTabloSiniri sinir(yol);
    TPaketDurumu durum;
    const auto reddet = [&] {
        hata =
            durum.Asildi
                ? sinir.Hata(QStringLiteral("\"%1\" parçası açıldığında sıkıştırılmış boyunun %2 katını aşıyor; bir "
                                            "çalışma kitabı bu kadar sıkışmaz.")
                                 .arg(durum.Parca)
                                 .arg(kEnCokSikismaOrani))
                : sinir.Hata(
                      QStringLiteral("\"%1\" parçasında bir çalışma kitabında olmayan bir DTD var.").arg(durum.Parca));
        return false;
    };
    const auto sayfaOkunamadi = [&] {
        hata = QStringLiteral("\"%1\" dosyasının ilk sayfası okunamadı.").arg(yol);
        return false;
    };

    // Held whole: a cell may name any of them.
    TOrtakDizeler ortakDizeler;
    {
        TParca dizeler;
        if (dizeler.Ac(zip.get(), QStringLiteral("xl/sharedStrings.xml"), durum)) {
            for (bool var = dizeler.Ileri(); var;) {
                if (!dizeler.Eleman("si", 1)) {
                    var = dizeler.Ileri();
                    continue;
                }
                // a string is read whole, then passed over
                const xmlNode *si = dizeler.Genislet();
                if (!si)
                    break;
                ortakDizeler.Ekle(si);
                if (ortakDizeler.Bayt() > kEnBuyukXmlDosyasi) {
                    hata = sinir.Hata(QStringLiteral("ortak metinleri (\"xl/sharedStrings.xml\") %1 MB'ı aşıyor; "
                                                     "dosyayı bölerek aktarın.")
                                          .arg(kEnBuyukXmlDosyasi / (1024 * 1024)));
                    return false;
                }
                var = dizeler.Atla();
            }
            // a table that does not read to its end would leave its cells empty: the file is refused
            if (dizeler.Hatali() && !durum.Reddedildi()) {
                hata = sinir.Hata(QStringLiteral("\"xl/sharedStrings.xml\" parçası (ortak metinler) okunamadı."));
                return false;
            }
        }
    }
    if (durum.Reddedildi())
        return reddet();
    const QString sayfaYolu = ilkSayfaYolu(zip.get(), durum);
    if (durum.Reddedildi())
        return reddet();
    QList<QVariant> satir;
    // a cell's value and inline string when they are read together from their parts, in buffers that keep their
    // room
    QByteArray degerTamponu, satirIci;
    // One cell of the row into satir; false with the message past a bound.
    const auto hucreyiOku = [&](const xmlNode *c, qint64 satirNo) {
        qint64 sutun = 0;
        THucreTuru tur = htSayi;
        ozellikler(c, [&](const xmlChar *ad, const xmlChar *deger) {
            if (xmlStrEqual(ad, BAD_CAST "r"))
                sutun = hucreSutunu(deger);
            else if (xmlStrEqual(ad, BAD_CAST "t"))
                tur = hucreTuru(deger);
        });
        sutun = qMax(sutun, qint64(satir.size()) + 1);
        // the last value and inline string of the cell count
        const xmlNode *vDugumu = nullptr, *isDugumu = nullptr;
        for (const xmlNode *v = c->children; v; v = v->next) {
            if (eleman(v, "v"))
                vDugumu = v;
            else if (tur == htSatirIci && eleman(v, "is"))
                isDugumu = v;
        }
        // a value is most often one text, read where it stands
        QByteArray deger;
        if (const xmlNode *t = vDugumu ? vDugumu->children : nullptr;
            t && !t->next && t->type == XML_TEXT_NODE && t->content) {
            deger = QByteArray::fromRawData(reinterpret_cast<const char *>(t->content), xmlStrlen(t->content));
        } else {
            degerTamponu.resize(0);
            if (vDugumu)
                metinEkle(vDugumu, degerTamponu, 3 * TTabloSiniri::EnCokMetin);
            deger = QByteArray::fromRawData(degerTamponu.constData(), degerTamponu.size());
        }
        satirIci.resize(0);
        if (isDugumu)
            dizeEkle(isDugumu, satirIci);
        QVariant hucre;
        switch (tur) {
        case htOrtak: {
            if (deger.isEmpty())
                break;
            bool tamam = false;
            const qint64 i = deger.toLongLong(&tamam);
            if (!tamam || i < 0 || i >= ortakDizeler.Sayi()) {
                hata = sinir.Hata(QStringLiteral("%1. satır, %2 sütunundaki hücre \"xl/sharedStrings.xml\" parçasında "
                                                 "olmayan bir ortak metni (\"%3\") gösteriyor; parçada %4 metin var.")
                                      .arg(satirNo)
                                      .arg(SutunAdi(int(qMin(sutun, TTabloSiniri::EnCokSutun + 1))))
                                      .arg(QString::fromUtf8(deger.left(20)))
                                      .arg(ortakDizeler.Sayi()));
                return false;
            }
            hucre = ortakDizeler.Al(i);
            break;
        }
        case htSatirIci:
            hucre = QString::fromUtf8(satirIci);
            break;
        case htMetin:
            hucre = QString::fromUtf8(deger);
            break;
        case htMantiksal:
            hucre = QString::fromUtf8(deger).trimmed() == u"1";
            break;
        case htTarih:
            hucre = QDate::fromString(QString::fromUtf8(deger).left(10), QStringLiteral("yyyy-MM-dd"));
            break;
        case htSayi:
            if (const auto tamsayi = kisaTamsayi(deger)) {
                hucre = double(*tamsayi);
            } else if (!deger.isEmpty()) {
                const QString metin = QString::fromUtf8(deger);
                double d = 0;
                hucre = KatiReelOku(metin, d, u'.') ? QVariant(d) : QVariant(metin);
            }
            break;
        }
        const bool metin = hucre.typeId() == QMetaType::QString;
        const qsizetype uzunluk = metin ? static_cast<const QString *>(hucre.constData())->size() : 0;
        if (!sinir.Hucre(satirNo, sutun, uzunluk, hata))
            return false;
        if (metin && uzunluk == 0)
            hucre = QVariant();
        satir.resize(sutun - 1);
        satir << std::move(hucre);
        return true;
    };

    // The rows of sheetData, the worksheet's child, handed over one by one in one list that keeps its room. Rows
    // without cells are left out of the file; a row or cell without its place, or out of order, takes the one
    // after the last. A row is read whole, unless it unpacks to more than a cell may: the sheet is then read
    // again from its start, cell by cell, past the rows handed over already.
    enum TSayfaSonucu { ssTamam, ssOkunamadi, ssHata, ssBuyukSatir };
    qint64 teslimEdilen = 0;
    const auto sayfayiOku = [&](TParca &sayfa, bool hucreHucre) {
        qint64 sonSatir = 0;
        bool var = sayfa.Ileri();
        while (var) {
            if (!sayfa.Eleman("row", 2)) {
                var = sayfa.Ileri();
                continue;
            }
            bool sayi = false, rVar = false;
            qint64 r = 0;
            QByteArray rMetni;
            ozellikler(sayfa.Dugum(), [&](const xmlChar *ad, const xmlChar *d) {
                if (xmlStrEqual(ad, BAD_CAST "r")) {
                    rVar = true;
                    rMetni = QByteArray(reinterpret_cast<const char *>(d), xmlStrlen(d));
                    r = rMetni.toLongLong(&sayi);
                }
            });
            // a row's number counts from 1: one below, or no number at all, is no place a row can take
            if (rVar && (!sayi || r < 1)) {
                hata = sinir.Hata(QStringLiteral("\"%1\" parçasında \"%2\" numaralı bir satır var; satır numaraları "
                                                 "1'den başlar.")
                                      .arg(sayfaYolu, QString::fromUtf8(rMetni.left(20))));
                return ssHata;
            }
            const qint64 satirNo = sayi && r > sonSatir ? r : sonSatir + 1;
            satir.resize(0);
            if (satirNo <= teslimEdilen) {
                sonSatir = satirNo;
                var = sayfa.Atla();
                continue;
            }
            if (!hucreHucre) {
                const xmlNode *satirDugumu = sayfa.Genislet();
                if (!satirDugumu)
                    return sayfa.Buyuk() ? ssBuyukSatir : ssOkunamadi;
                for (const xmlNode *c = satirDugumu->children; c; c = c->next)
                    if (eleman(c, "c") && !hucreyiOku(c, satirNo))
                        return ssHata;
                var = sayfa.Atla();
            } else {
                for (var = !sayfa.Bos() && sayfa.Ileri(); var && !sayfa.Bitis(2);) {
                    if (!sayfa.Eleman("c", 3)) {
                        var = sayfa.Ileri();
                        continue;
                    }
                    const xmlNode *c = sayfa.Genislet();
                    if (!c && sayfa.Buyuk()) {
                        hata = sinir.Hata(QStringLiteral("%1. satırda bir hücre %2 MB'ı aşıyor.")
                                              .arg(satirNo)
                                              .arg(kEnBuyukOgeXml / (1024 * 1024)));
                        return ssHata;
                    }
                    if (!c)
                        return ssOkunamadi;
                    if (!hucreyiOku(c, satirNo))
                        return ssHata;
                    var = sayfa.Atla();
                }
                if (sayfa.Hatali())
                    return ssOkunamadi;
                var = sayfa.Ileri();
            }
            while (!satir.isEmpty() && !satir.last().isValid())
                satir.removeLast();
            if (!sinir.Satir(satirNo, satir.size(), hata) || !al(int(satirNo - 1), satir))
                return ssHata;
            sonSatir = teslimEdilen = satirNo;
        }
        return sayfa.Hatali() ? ssOkunamadi : ssTamam;
    };

    TSayfaSonucu sonuc = ssOkunamadi;
    for (const bool hucreHucre : {false, true}) {
        TParca sayfa;
        if (!sayfa.Ac(zip.get(), sayfaYolu, durum))
            return durum.Reddedildi() ? reddet() : sayfaOkunamadi();
        sonuc = sayfayiOku(sayfa, hucreHucre);
        if (sonuc != ssBuyukSatir)
            break;
    }
    if (sonuc == ssHata)
        return false;
    if (sonuc == ssOkunamadi)
        return durum.Reddedildi() ? reddet() : sayfaOkunamadi();
    return true;
}
