// Provisional income-tax declarations written and validated by the binding engine, beside the same trees written by
// libxml2 directly and the same texts validated by xmllint. Goal: within 1.5 times of each.
#include "declarations/XmlBelgesi.h"
#include "tests/declarations/DoluBelge.h"

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBelgeSayisi = 10000;
constexpr int kSurum = 15;

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

// A provisional income-tax declaration of the newest version with every member filled and every list of two items,
// read by the engine.
std::unique_ptr<TVelnaXML> doluBelge()
{
    static QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"dolu.xml"_s);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(TDoluBelge("GGECICI_1").Yaz("GGECICI_1", kSurum)) <= 0)
        return nullptr;
    f.close();
    auto b = TVelnaXML::Olustur(u"GGECICI_1"_s);
    b->SetXSDSemasi(u"GGECICI_%1"_s.arg(kSurum));
    if (!b->AcDosya(yol))
        return nullptr;
    return b;
}

void BM_MotorYaz(benchmark::State &state)
{
    auto b = doluBelge();
    if (!b) {
        state.SkipWithError("belge okunamadı");
        return;
    }
    TXmlOge *matrah = b->beyanname()->Oge(u"ozel/vergiBildirimi/matrah"_s);
    for (auto _ : state) {
        for (int i = 0; i < kBelgeSayisi; ++i) {
            matrah->SetDeger(1000.0 + i);
            benchmark::DoNotOptimize(b->KaydetBaytlar());
        }
    }
    state.SetItemsProcessed(state.iterations() * kBelgeSayisi);
}
BENCHMARK(BM_MotorYaz)->Unit(benchmark::kMillisecond);

// One step of building the same tree by hand: open an element (with its attributes), a text child, or close.
struct TAdim
{
    enum { Ac, Metin, Kapat } tur;
    QByteArray ad, metin;
    QList<std::pair<QByteArray, QByteArray>> nitelikler;
};

void adimlar(xmlNodePtr n, QList<TAdim> &sonuc)
{
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        bool altElemanVar = false;
        for (xmlNodePtr g = c->children; g; g = g->next)
            altElemanVar = altElemanVar || g->type == XML_ELEMENT_NODE;
        TAdim a{altElemanVar ? TAdim::Ac : TAdim::Metin, reinterpret_cast<const char *>(c->name), {}, {}};
        for (xmlAttrPtr at = c->properties; at; at = at->next) {
            xmlChar *v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(at));
            a.nitelikler.append(std::pair<QByteArray, QByteArray>(reinterpret_cast<const char *>(at->name),
                                                                  reinterpret_cast<const char *>(v)));
            xmlFree(v);
        }
        if (altElemanVar) {
            sonuc.append(a);
            adimlar(c, sonuc);
            sonuc.append({TAdim::Kapat, {}, {}, {}});
        } else {
            xmlChar *v = xmlNodeGetContent(c);
            a.metin = reinterpret_cast<const char *>(v);
            xmlFree(v);
            sonuc.append(a);
        }
    }
}

// The same tree written by libxml2 directly: the engine's text is taken apart once into the steps that build it,
// then every document is built node by node and saved indented in ISO-8859-9.
void BM_Libxml2Yaz(benchmark::State &state)
{
    auto b = doluBelge();
    if (!b) {
        state.SkipWithError("belge okunamadı");
        return;
    }
    const QByteArray metin = b->KaydetBaytlar();
    xmlDocPtr kaynak = xmlReadMemory(metin.constData(), int(metin.size()), nullptr, nullptr, XML_PARSE_NONET);
    QList<TAdim> liste;
    adimlar(reinterpret_cast<xmlNodePtr>(kaynak), liste);
    xmlFreeDoc(kaynak);
    auto x = [](const QByteArray &m) { return reinterpret_cast<const xmlChar *>(m.constData()); };
    for (auto _ : state) {
        for (int i = 0; i < kBelgeSayisi; ++i) {
            xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
            xmlNodePtr ust = nullptr;
            const QByteArray matrah = QByteArray::number(1000 + i);
            for (const TAdim &a : liste) {
                if (a.tur == TAdim::Kapat) {
                    ust = ust->parent;
                    continue;
                }
                const QByteArray &deger = a.tur == TAdim::Metin && a.ad == "matrah" ? matrah : a.metin;
                xmlNodePtr n = ust ? xmlNewTextChild(ust, nullptr, x(a.ad), a.tur == TAdim::Metin ? x(deger) : nullptr)
                                   : xmlNewDocNode(d, nullptr, x(a.ad), nullptr);
                if (!ust)
                    xmlDocSetRootElement(d, n);
                for (const auto &[ad, v] : a.nitelikler)
                    xmlSetProp(n, x(ad), x(v));
                if (a.tur == TAdim::Ac)
                    ust = n;
            }
            xmlChar *bellek = nullptr;
            int boy = 0;
            xmlDocDumpFormatMemoryEnc(d, &bellek, &boy, "ISO-8859-9", 1);
            benchmark::DoNotOptimize(bellek);
            xmlFree(bellek);
            xmlFreeDoc(d);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBelgeSayisi);
}
BENCHMARK(BM_Libxml2Yaz)->Unit(benchmark::kMillisecond);

void BM_MotorDogrula(benchmark::State &state)
{
    auto b = doluBelge();
    if (!b) {
        state.SkipWithError("belge okunamadı");
        return;
    }
    b->KaydetKod();
    const QString klasor = veri(u"xsd"_s);
    if (!b->SemaKontrol(klasor).isEmpty()) {
        state.SkipWithError("belge şemaya uymuyor");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < kBelgeSayisi; ++i)
            benchmark::DoNotOptimize(b->SemaKontrol(klasor));
    state.SetItemsProcessed(state.iterations() * kBelgeSayisi);
}
BENCHMARK(BM_MotorDogrula)->Unit(benchmark::kMillisecond);

// xmllint validating the same texts, all files in one run.
void BM_XmllintDogrula(benchmark::State &state)
{
    QTemporaryDir klasor;
    auto b = doluBelge();
    if (!b) {
        state.SkipWithError("belge okunamadı");
        return;
    }
    const QByteArray metin = b->KaydetBaytlar();
    QStringList argumanlar{u"--noout"_s, u"--schema"_s, veri(u"xsd/GGECICI_%1.xsd"_s.arg(kSurum))};
    for (int i = 0; i < kBelgeSayisi; ++i) {
        const QString ad = klasor.filePath(u"b%1.xml"_s.arg(i));
        QFile f(ad);
        if (!f.open(QIODevice::WriteOnly) || f.write(metin) != metin.size()) {
            state.SkipWithError("dosya yazılamadı");
            return;
        }
        argumanlar.append(ad);
    }
    for (auto _ : state) {
        QProcess p;
        p.start(u"xmllint"_s, argumanlar);
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            state.SkipWithError("xmllint çalışmadı");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBelgeSayisi);
}
BENCHMARK(BM_XmllintDogrula)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
