#pragma once

// The first error of a libxml2 parse or schema validation, with its line and column: one collector for the
// program's two validators (the XML document writer and the declaration document) and its plain readers (the XML
// document and the database layer's schema document).

#include <QString>

#include <QByteArray>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <memory>
#include <new>

struct TXmlIlkHata
{
    bool var = false;
    int satir = 0;
    int sutun = 0;
    QString mesaj;
    // The parser of the text under validation: the validator's own faults carry no position, the parser's place
    // at the moment of the fault is where it lies.
    xmlParserCtxt *okuyucu = nullptr;

    QString metin() const
    {
        if (satir <= 0)
            return mesaj;
        return sutun > 0 ? QStringLiteral("%1 (satır %2, sütun %3)").arg(mesaj).arg(satir).arg(sutun)
                         : QStringLiteral("%1 (satır %2)").arg(mesaj).arg(satir);
    }
};

// libxml2's structured error callback (its error type is const in later versions, hence the template).
template <typename E> void XmlHataTopla(void *veri, E *hata)
{
    auto *ilk = static_cast<TXmlIlkHata *>(veri);
    if (!ilk || ilk->var || !hata || hata->level < XML_ERR_ERROR)
        return;
    ilk->var = true;
    ilk->satir = hata->line;
    ilk->sutun = hata->int2;
    if (ilk->okuyucu && ilk->okuyucu->input && (ilk->satir <= 0 || ilk->sutun <= 0)) {
        ilk->satir = ilk->satir > 0 ? ilk->satir : ilk->okuyucu->input->line;
        ilk->sutun = ilk->sutun > 0 ? ilk->sutun : ilk->okuyucu->input->col;
    }
    ilk->mesaj = hata->message ? QString::fromUtf8(hata->message).trimmed() : QStringLiteral("bilinmeyen hata");
}

// A plain parse (no validation) goes on after the first fault; the first one is where the text went wrong. The
// collector sits in the context's _private, the context passes itself to its structured handler.
template <typename E> void XmlOkumaHatasiTopla(void *veri, E *hata)
{
    auto *baglam = static_cast<xmlParserCtxt *>(veri);
    XmlHataTopla(baglam ? baglam->_private : nullptr, hata);
}

inline void XmlOkuyucuyaBagla(xmlParserCtxt *baglam, TXmlIlkHata &ilk)
{
    baglam->_private = &ilk;
    baglam->sax->serror = XmlOkumaHatasiTopla;
}

// When the handler saw nothing (a fault the parser only keeps as its last error), the last error of the context.
inline void XmlIlkHatayiTamamla(TXmlIlkHata &ilk, xmlParserCtxt *baglam)
{
    if (ilk.var)
        return;
    const xmlError *h = xmlCtxtGetLastError(baglam);
    ilk.satir = h ? h->line : 0;
    ilk.sutun = h ? h->int2 : 0;
    ilk.mesaj = h && h->message ? QString::fromUtf8(h->message).trimmed() : QStringLiteral("bilinmeyen hata");
}

inline void XmlSessiz(void *, const char *, ...)
{
}

// The collector of this thread's validation under way.
inline thread_local TXmlIlkHata *tXmlDogrulanan = nullptr;

// Every libxml2 error of this thread goes to the collector while alive; the library's plain-text notices are
// dropped rather than printed.
class TXmlHataYonlendirici
{
public:
    explicit TXmlHataYonlendirici(TXmlIlkHata *ilk)
        : fOnceki(xmlStructuredError), fOncekiBaglam(xmlStructuredErrorContext), fOncekiGenel(xmlGenericError),
          fOncekiGenelBaglam(xmlGenericErrorContext), fOncekiDogrulanan(tXmlDogrulanan)
    {
        xmlSetStructuredErrorFunc(ilk, XmlHataTopla);
        xmlSetGenericErrorFunc(nullptr, XmlSessiz);
        tXmlDogrulanan = ilk;
    }
    ~TXmlHataYonlendirici()
    {
        tXmlDogrulanan = fOncekiDogrulanan;
        xmlSetGenericErrorFunc(fOncekiGenelBaglam, fOncekiGenel);
        xmlSetStructuredErrorFunc(fOncekiBaglam, fOnceki);
    }
    TXmlHataYonlendirici(const TXmlHataYonlendirici &) = delete;
    TXmlHataYonlendirici &operator=(const TXmlHataYonlendirici &) = delete;

private:
    xmlStructuredErrorFunc fOnceki;
    void *fOncekiBaglam;
    xmlGenericErrorFunc fOncekiGenel;
    void *fOncekiGenelBaglam;
    TXmlIlkHata *fOncekiDogrulanan;
};

// An entity reference left standing (the parser's SAX reference handler): external entities are never loaded, so
// the validator would see nothing where the text means something. Such a text is not valid.
inline void XmlVarlikBasvurusu(void *, const xmlChar *ad)
{
    TXmlIlkHata *ilk = tXmlDogrulanan;
    if (!ilk || ilk->var)
        return;
    ilk->var = true;
    if (ilk->okuyucu && ilk->okuyucu->input) {
        ilk->satir = ilk->okuyucu->input->line;
        ilk->sutun = ilk->okuyucu->input->col;
    }
    ilk->mesaj = QStringLiteral("\"&%1;\" varlığı çözülmedi: dış varlıklar yüklenmez.")
                     .arg(QString::fromUtf8(reinterpret_cast<const char *>(ad)));
}

// A UTF-8 text (not empty, at most INT_MAX bytes) parsed and validated in one pass with the parser options given,
// whatever encoding it declares, so that a fault carries its line and column; the first fault goes to ilk. True
// when the text is well formed and valid and nothing was collected.
inline bool XmlAkistaDogrula(xmlSchemaValidCtxt *dogrulayici, const QByteArray &utf8, int secenekler, TXmlIlkHata &ilk)
{
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> okuyucu(
        xmlCreateMemoryParserCtxt(utf8.constData(), int(utf8.size())), &xmlFreeParserCtxt);
    if (!okuyucu)
        throw std::bad_alloc();
    ilk.okuyucu = okuyucu.get();
    xmlCtxtUseOptions(okuyucu.get(), secenekler | XML_PARSE_IGNORE_ENC);
    xmlSwitchEncoding(okuyucu.get(), XML_CHAR_ENCODING_UTF8);
    xmlSchemaSAXPlugPtr tak = xmlSchemaSAXPlug(dogrulayici, &okuyucu->sax, &okuyucu->userData);
    if (!tak)
        throw std::bad_alloc();
    okuyucu->sax->reference = XmlVarlikBasvurusu;
    xmlParseDocument(okuyucu.get());
    xmlSchemaSAXUnplug(tak);
    ilk.okuyucu = nullptr;
    if (okuyucu->myDoc) {
        xmlFreeDoc(okuyucu->myDoc);
        okuyucu->myDoc = nullptr;
    }
    return okuyucu->wellFormed && xmlSchemaIsValid(dogrulayici) == 1 && !ilk.var;
}
