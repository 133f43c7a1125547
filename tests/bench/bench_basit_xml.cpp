// The small XML writer of the text-path declarations rendering a declaration of many lines, beside libxml2's
// xmlTextWriter writing the same bytes (the goal: within 1.5 times its time).
#include "declarations/beyanname/BasitXml.h"

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>

#include <libxml/encoding.h>
#include <libxml/xmlwriter.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 20000;

// A root, one block of lines with four data children each: about gSatir * 6 lines of text.
TXMLBelge &buyukBelge()
{
    static TXMLBelge belge = [] {
        TXMLBelge b;
        TXMLBolumu *kok = b.Bolumler.HizliEkle(u"beyanname"_s, u"kodVer=MUH_35"_s);
        TXMLBolumu *ozel = kok->Bolumler->HizliEkle(u"ozel"_s);
        for (int i = 0; i < gSatir; ++i) {
            TXMLBolumu *s = ozel->Bolumler->HizliEkle(u"satir"_s);
            s->Veriler.HizliEkle(u"siraNo"_s, QString::number(i + 1));
            s->Veriler.HizliEkle(u"unvan"_s, u"ÇAĞLAR İNŞAAT & TİC. LTD. ŞTİ. %1"_s.arg(i));
            s->Veriler.HizliEkle(u"matrah"_s, u"%1.25"_s.arg(i * 7));
            s->Veriler.HizliEkle(u"vergi"_s, u"%1.50"_s.arg(i));
        }
        return b;
    }();
    return belge;
}

// The same document through xmlTextWriter: lines and tabs written raw, the text in ISO-8859-9 by libxml2's encoder.
QByteArray xmlTextWriterIle()
{
    TXMLBelge &b = buyukBelge();
    xmlBufferPtr tampon = xmlBufferCreate();
    xmlOutputBufferPtr cikis = xmlOutputBufferCreateBuffer(tampon, xmlFindCharEncodingHandler("ISO-8859-9"));
    xmlTextWriterPtr w = xmlNewTextWriter(cikis);
    xmlTextWriterWriteRaw(w, BAD_CAST "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n");
    const TXMLBolumu *kok = b.Bolumler.GetDeger(0);
    xmlTextWriterStartElement(w, BAD_CAST "beyanname");
    xmlTextWriterWriteAttribute(w, BAD_CAST "kodVer", BAD_CAST "MUH_35");
    // the start tag is closed by the writer before the raw text
    xmlTextWriterWriteRaw(w, BAD_CAST "\r\n\t<ozel>\r\n");
    const TXMLBolumleri &satirlar = *kok->Bolumler->GetDeger(0)->Bolumler;
    for (int i = 0; i < satirlar.Count(); ++i) {
        const TXMLBolumu *s = satirlar.GetDeger(i);
        xmlTextWriterWriteRaw(w, BAD_CAST "\t\t<satir>\r\n");
        for (int v = 0; v < s->Veriler.Count(); ++v) {
            const QByteArray ad = s->Veriler.GetDeger(v)->Isim.toUtf8();
            const QByteArray deger = s->Veriler.GetDeger(v)->Deger.toUtf8();
            xmlTextWriterWriteRaw(w, BAD_CAST "\t\t\t");
            xmlTextWriterWriteElement(w, BAD_CAST ad.constData(), BAD_CAST deger.constData());
            xmlTextWriterWriteRaw(w, BAD_CAST "\r\n");
        }
        xmlTextWriterWriteRaw(w, BAD_CAST "\t\t</satir>\r\n");
    }
    xmlTextWriterWriteRaw(w, BAD_CAST "\t</ozel>\r\n</beyanname>\r\n");
    xmlFreeTextWriter(w);
    const QByteArray r(reinterpret_cast<const char *>(xmlBufferContent(tampon)), xmlBufferLength(tampon));
    xmlBufferFree(tampon);
    return r;
}

void BM_BasitXml(benchmark::State &state)
{
    TXMLBelge &b = buyukBelge();
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Baytlar());
    state.SetBytesProcessed(state.iterations() * b.Baytlar().size());
}
BENCHMARK(BM_BasitXml)->Unit(benchmark::kMillisecond);

void BM_XmlTextWriter(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlTextWriterIle());
    state.SetBytesProcessed(state.iterations() * xmlTextWriterIle().size());
}
BENCHMARK(BM_XmlTextWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    const int sonuc = BenchmarklariCalistir(argc, argv, &gSatir);
    // the two must give the same file, or the figures compare nothing
    const bool ayni = buyukBelge().Baytlar() == xmlTextWriterIle();
    std::printf("xmlTextWriter aynı baytları yazar: %s\n", ayni ? "evet" : "hayır");
    if (!ayni && qEnvironmentVariableIsSet("FARK")) {
        const QByteArray a = buyukBelge().Baytlar(), b = xmlTextWriterIle();
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        std::printf("%lld\n[%s]\n[%s]\n", (long long)i, a.mid(qMax<qsizetype>(0, i - 40), 80).constData(),
                    b.mid(qMax<qsizetype>(0, i - 40), 80).constData());
    }
    return sonuc;
}
