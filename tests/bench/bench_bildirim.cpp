// Provisional income-tax declarations written and validated by the binding engine, beside the same trees written by
// libxml2 directly and the same texts validated by xmllint. Goal: within 1.5 times of each.
//
// BM_YazDogrula/<rows>: a declaration whose list of books holds that many rows, written and validated in one pass
// (tek_gecis:1) or written and then its text validated (tek_gecis:0), beside BM_XmllintSatirli/<rows>, xmllint
// validating the same file: as many documents as make 100,000 rows, the same count of files in one xmllint run.
// BM_EsliYazDogrula/<rows> runs the one pass and xmllint one after the other in each repetition, so that both meet
// the same load of the machine, and gives the ratio of each pair. Goals: the one pass within 1.3 times of xmllint
// (the median of the paired ratios), its memory within twice. bellek_mib is the memory the work takes: for ours the
// growth of the peak resident set above the document's values and the compiled schema, for xmllint its peak resident
// set above that of validating the empty declaration. The summary after the run puts them side by side (times are the
// least of the repetitions, wall-clock and processor).
#include "declarations/XmlBelgesi.h"
#include "tests/declarations/SatirliBelge.h"

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBelgeSayisi = 10000;

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

// A provisional income-tax declaration of the newest version with every member filled and every list of two items,
// read by the engine.
std::unique_ptr<TVelnaXML> doluBelge()
{
    return SatirliBelge(0);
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
    QStringList argumanlar{u"--noout"_s, u"--schema"_s, veri(u"xsd/GGECICI_%1.xsd"_s.arg(kSatirliBelgeSurumu))};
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

// ---- writing and validating at three sizes --------------------------------------------------------------------

int belgeSayisi(int satir)
{
    return std::max(1, 100000 / satir);
}

double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TOlcum
{
    double ms = 0, islemciMs = 0, mib = 0;
};
// The least time of the repetitions and the largest memory, by case and rows.
std::map<std::pair<int, int>, TOlcum> gOlcumler;
enum { kIkiGecis, kTekGecis, kXmllint };

void kaydet(int tur, int satir, const TOlcum &o)
{
    auto [it, yeni] = gOlcumler.try_emplace({tur, satir}, o);
    if (yeni)
        return;
    it->second.ms = std::min(it->second.ms, o.ms);
    it->second.islemciMs = std::min(it->second.islemciMs, o.islemciMs);
    it->second.mib = std::max(it->second.mib, o.mib);
}

void BM_YazDogrula(benchmark::State &state)
{
    const int satir = int(state.range(0));
    const bool tekGecis = state.range(1) != 0;
    const QString klasor = veri(u"xsd"_s);
    // the schema compiled beforehand, as xmllint's figure leaves its compiling out
    {
        auto isinma = SatirliBelge(0);
        QString sonuc;
        if (!isinma || (isinma->KaydetVeSemaKontrol(klasor, sonuc), !sonuc.isEmpty())) {
            state.SkipWithError("belge şemaya uymuyor");
            return;
        }
    }
    auto b = SatirliBelge(satir);
    if (!b) {
        state.SkipWithError("belge okunamadı");
        return;
    }
    const int n = belgeSayisi(satir);
    for (auto _ : state) {
        const double taban = tepeyiSifirla();
        const double islemci = islemciMs();
        QElapsedTimer saat;
        saat.start();
        for (int i = 0; i < n; ++i) {
            QString sonuc;
            if (tekGecis) {
                benchmark::DoNotOptimize(b->KaydetVeSemaKontrol(klasor, sonuc));
            } else {
                benchmark::DoNotOptimize(b->KaydetBaytlar());
                sonuc = b->SemaKontrol(klasor);
            }
            if (!sonuc.isEmpty()) {
                state.SkipWithError("belge şemaya uymuyor");
                return;
            }
        }
        const TOlcum o{double(saat.nsecsElapsed()) / 1e6, islemciMs() - islemci, (durumKiB("VmHWM:") - taban) / 1024.0};
        state.SetIterationTime(o.ms / 1e3);
        state.counters["islemci_ms"] = o.islemciMs;
        state.counters["bellek_mib"] = o.mib;
        kaydet(tekGecis ? kTekGecis : kIkiGecis, satir, o);
    }
    state.counters["belge"] = n;
}

// xmllint over the files, its processor time and peak resident set as GNU time reports them (a child of this process
// would inherit this process's peak at its start).
bool xmllintCalistir(const QStringList &dosyalar, TOlcum &o)
{
    QTemporaryDir klasor;
    const QString rapor = klasor.filePath(u"zaman"_s);
    QStringList argumanlar{
        u"-f"_s,      u"%M %U %S"_s, u"-o"_s,       rapor,
        u"xmllint"_s, u"--noout"_s,  u"--schema"_s, veri(u"xsd/GGECICI_%1.xsd"_s.arg(kSatirliBelgeSurumu))};
    argumanlar += dosyalar;
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer saat;
    saat.start();
    p.start(u"/usr/bin/time"_s, argumanlar);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    o.ms = double(saat.nsecsElapsed()) / 1e6;
    QFile f(rapor);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> alanlar = f.readAll().simplified().split(' ');
    if (alanlar.size() < 3)
        return false;
    o.mib = alanlar[0].toDouble() / 1024.0;
    o.islemciMs = (alanlar[1].toDouble() + alanlar[2].toDouble()) * 1e3;
    return true;
}

bool dosyalarYaz(const QTemporaryDir &klasor, const QByteArray &metin, int n, QStringList &dosyalar)
{
    for (int i = 0; i < n; ++i) {
        const QString ad = klasor.filePath(u"b%1.xml"_s.arg(i));
        QFile f(ad);
        if (!f.open(QIODevice::WriteOnly) || f.write(metin) != metin.size())
            return false;
        dosyalar.append(ad);
    }
    return true;
}

void BM_XmllintSatirli(benchmark::State &state)
{
    const int satir = int(state.range(0));
    QTemporaryDir klasor;
    // xmllint's own: its peak validating the empty declaration, the schema compiled
    static double taban = [&klasor] {
        auto b = SatirliBelge(0);
        QStringList dosya;
        TOlcum o;
        if (!b || !dosyalarYaz(klasor, b->KaydetBaytlar(), 1, dosya) || !xmllintCalistir(dosya, o))
            return -1.0;
        QFile::remove(dosya.first());
        return o.mib;
    }();
    auto b = SatirliBelge(satir);
    QStringList dosyalar;
    if (taban < 0 || !b || !dosyalarYaz(klasor, b->KaydetBaytlar(), belgeSayisi(satir), dosyalar)) {
        state.SkipWithError("dosyalar yazılamadı");
        return;
    }
    b.reset();
    for (auto _ : state) {
        TOlcum o;
        if (!xmllintCalistir(dosyalar, o)) {
            state.SkipWithError("xmllint çalışmadı");
            return;
        }
        o.mib -= taban;
        state.SetIterationTime(o.ms / 1e3);
        state.counters["islemci_ms"] = o.islemciMs;
        state.counters["bellek_mib"] = o.mib;
        kaydet(kXmllint, satir, o);
    }
    state.counters["belge"] = belgeSayisi(satir);
}

// The one pass and xmllint on the same files one after the other in each repetition, so that both meet the same
// load of the machine: the ratio of each pair, and their median in the summary.
std::map<int, std::vector<double>> gEsliOranlar;

void BM_EsliYazDogrula(benchmark::State &state)
{
    const int satir = int(state.range(0));
    const QString klasor = veri(u"xsd"_s);
    QTemporaryDir dosyaKlasoru;
    auto b = SatirliBelge(satir);
    QStringList dosyalar;
    QString sonuc;
    if (!b || !dosyalarYaz(dosyaKlasoru, b->KaydetVeSemaKontrol(klasor, sonuc), belgeSayisi(satir), dosyalar) ||
        !sonuc.isEmpty()) {
        state.SkipWithError("dosyalar yazılamadı");
        return;
    }
    const int n = belgeSayisi(satir);
    for (auto _ : state) {
        const double islemci = islemciMs();
        QElapsedTimer saat;
        saat.start();
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(b->KaydetVeSemaKontrol(klasor, sonuc));
        const double bizim = double(saat.nsecsElapsed()) / 1e6;
        const double bizimIslemci = islemciMs() - islemci;
        TOlcum xm;
        if (!xmllintCalistir(dosyalar, xm)) {
            state.SkipWithError("xmllint çalışmadı");
            return;
        }
        state.SetIterationTime((bizim + xm.ms) / 1e3);
        state.counters["bizim_ms"] = bizim;
        state.counters["xmllint_ms"] = xm.ms;
        state.counters["oran"] = bizim / xm.ms;
        state.counters["islemci_orani"] = xm.islemciMs > 0 ? bizimIslemci / xm.islemciMs : 0;
        gEsliOranlar[satir].push_back(bizim / xm.ms);
    }
}

void satirlar(benchmark::internal::Benchmark *b, bool tekGecisVar)
{
    for (int satir : {100, 1000, 10000}) {
        if (tekGecisVar) {
            b->Args({satir, 1});
            b->Args({satir, 0});
        } else {
            b->Arg(satir);
        }
    }
}

BENCHMARK(BM_YazDogrula)
    ->ArgNames({"satir", "tek_gecis"})
    ->Apply([](benchmark::internal::Benchmark *b) { satirlar(b, true); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_XmllintSatirli)
    ->ArgName("satir")
    ->Apply([](benchmark::internal::Benchmark *b) { satirlar(b, false); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

BENCHMARK(BM_EsliYazDogrula)
    ->ArgName("satir")
    ->Apply([](benchmark::internal::Benchmark *b) { satirlar(b, false); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime();

void ozetYaz()
{
    for (auto &[satir, oranlar] : gEsliOranlar) {
        std::sort(oranlar.begin(), oranlar.end());
        std::printf("eşli: %5d satır, tek geçiş / xmllint oranlarının ortancası %.2fx (en az %.2fx, en çok %.2fx)\n",
                    satir, oranlar[oranlar.size() / 2], oranlar.front(), oranlar.back());
    }
    if (gOlcumler.empty())
        return;
    std::printf("\n%7s %6s | %22s | %22s | %14s | %16s | %16s\n", "satır", "belge", "tek geçiş ms (işlemci)",
                "iki geçiş ms (işlemci)", "xmllint ms", "oran tek/xmllint", "bellek MiB tek/xm");
    for (int satir : {100, 1000, 10000}) {
        const auto bul = [&](int tur) {
            const auto it = gOlcumler.find({tur, satir});
            return it == gOlcumler.end() ? TOlcum{} : it->second;
        };
        const TOlcum tek = bul(kTekGecis), iki = bul(kIkiGecis), xm = bul(kXmllint);
        if (xm.ms <= 0)
            continue;
        std::printf(
            "%7d %6d | %10.1f (%9.1f) | %10.1f (%9.1f) | %6.1f (%5.1f) | %5.2fx (%5.2fx) | %5.1f/%5.1f %4.2fx\n", satir,
            belgeSayisi(satir), tek.ms, tek.islemciMs, iki.ms, iki.islemciMs, xm.ms, xm.islemciMs, tek.ms / xm.ms,
            xm.islemciMs > 0 ? tek.islemciMs / xm.islemciMs : 0.0, tek.mib, xm.mib,
            xm.mib > 0 ? tek.mib / xm.mib : 0.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int sonuc = BenchmarklariCalistir(argc, argv);
    ozetYaz();
    return sonuc;
}
