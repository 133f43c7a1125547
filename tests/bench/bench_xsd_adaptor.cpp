// The schema-driven adaptor over the authority's withholding schema: a document of 5,000 insured-employee rows held
// in the editable grid, written (BM_AdaptorYaz) and loaded back into the grid (BM_AdaptorYukle), beside libxml2
// building and serialising the same elements directly (BM_Libxml2Yaz); the adaptor's schema check of the text
// (BM_AdaptorDogrula) beside xmllint --schema validating the same file (BM_XmllintDogrula). Goal: the adaptor's
// writing within 1.5 times of libxml2's, its schema check within 1.5 times of xmllint's.
#include "components/izgara/Izgara.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <libxml/tree.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace XsdAdaptor;

namespace {

constexpr int kSatir = 5000;

// The path is joined at compile time from the build's PELORIN_YETKILI_VERI macro. The adaptor,
// xmllint and main's existence check share it, so both validators work from one schema.
const QString kSema = QStringLiteral(PELORIN_YETKILI_VERI "/MUHSGK_21.xsd");

// One column of the grid: the element's local name and a function from the zero-based row to its
// text. The functions are plain pointers, so the lambdas in the table may capture nothing.
struct TAlan
{
    const char *ad;
    QString (*deger)(int satir);
};

// The array's order is at once the grid's column order and the order in which BM_Libxml2Yaz
// appends the elements. Amounts carry a decimal comma, as typed into the grid: row 0 gives
// "20000,50" for hakEdilenUcret and row 4999 "24999,50".
const TAlan kAlanlar[] = {
    {"belgeMahiyet", [](int) { return u"A"_s; }},
    {"belgeTuru", [](int) { return u"1"_s; }},
    {"kanun", [](int) { return u"5510"_s; }},
    {"isyeriYeniSubeKod", [](int) { return u"1"_s; }},
    {"isyeriEskiSubeKod", [](int) { return u"1"_s; }},
    {"isyeriSiraNo", [](int) { return u"1234567"_s; }},
    {"isyeriIlKod", [](int) { return u"034"_s; }},
    {"isyeriAraciSiraNo", [](int) { return u"000"_s; }},
    {"tckno", [](int s) { return QString::number(10000000000LL + s); }},
    {"ad", [](int s) { return u"ÇALIŞAN %1"_s.arg(s); }},
    {"soyad", [](int) { return u"ÖZGÜR"_s; }},
    {"gun", [](int) { return u"30"_s; }},
    {"hakEdilenUcret", [](int s) { return u"%1,50"_s.arg(20000 + s); }},
    {"rapCalisti", [](int) { return u"0"_s; }},
    {"tahakkukNeden", [](int) { return u"A"_s; }},
    {"hizmetAy", [](int) { return u"3"_s; }},
    {"hizmetYil", [](int) { return u"2019"_s; }},
    {"ilgiliDonemGvMatrah", [](int s) { return u"%1,25"_s.arg(17000 + s); }},
    {"hgv", [](int) { return u"2550,00"_s; }},
    {"aUIstisnaGV", [](int) { return u"1100,10"_s; }},
    {"gvKesinti", [](int) { return u"1449,90"_s; }},
    {"aUIstisnaDV", [](int) { return u"60,00"_s; }},
    {"damgaVKesinti", [](int) { return u"80,00"_s; }},
};
constexpr int kAlanSayisi = int(sizeof(kAlanlar) / sizeof(kAlanlar[0]));

// A form with the rows' grid, bound to the schema.
struct TBelge
{
    // Declared before the adaptor, as the form is, because the adaptor is given pointers to both:
    // members are destroyed in reverse order, so the adaptor goes first.
    TXsdKontrolErisimi erisim;
    QWidget form;
    // The form is the parent and owns the grid, hence no delete here; form has to stay declared
    // above it.
    TVelnaXGrid *izgara = new TVelnaXGrid(&form);
    TVelnaXmlAdaptor a;

    TBelge()
    {
        // The names tie the controls to the schema: the grid's name spells the element path with
        // underscores, and each column's tag ends in its field's element, so column 1 is tagged
        // xml_sgkCalisanBilgileri_sgkCalisanBilgisi_belgeMahiyet.
        izgara->setObjectName(u"xml_sgkBildirgeleri_sgkCalisanBilgileri_sgkCalisanBilgisi"_s);
        // One more than the data each way: the 23 fields fill columns 1 to 23 and the records rows
        // 1 to 5000, while row 0 and column 0 are left unfilled.
        izgara->setColCount(kAlanSayisi + 1);
        izgara->setRowCount(kSatir + 1);
        for (int s = 0; s < kAlanSayisi; ++s)
            izgara->Sutun(s + 1).TagStr =
                u"xml_sgkCalisanBilgileri_sgkCalisanBilgisi_"_s + QLatin1String(kAlanlar[s].ad);
        // The grid's names and the adaptor's settings are all in place before activation. Its
        // outcome is not looked at here; each benchmark that uses the adaptor asks Aktif() first.
        a.Erisim = &erisim;
        a.AnaKontrol = &form;
        a.DosyaAdi = kSema;
        a.Element = u"beyanname"_s;
        a.SetAktif(true);
        const QList<std::pair<QString, QVariant>> genel = {
            {u"kodVer"_s, u"MUHSGK_21"_s},
            {u"genel\\idari\\vdKodu"_s, u"034250"_s},
            {u"genel\\idari\\donem\\tip"_s, u"aylik"_s},
            {u"genel\\idari\\donem\\yil"_s, 2019},
            {u"genel\\idari\\donem\\ay"_s, 3},
            {u"genel\\mukellef\\vergiNo"_s, u"1234567890"_s},
            {u"genel\\mukellef\\soyadi"_s, u"LTD"_s},
            {u"genel\\mukellef\\adi"_s, u"SEMA"_s},
            {u"genel\\mukellef\\alanKodu"_s, u"212"_s},
            {u"genel\\mukellef\\telNo"_s, u"5551234"_s},
            {u"ozel\\subeNo"_s, 0},
            {u"ozel\\beyanimVarYok"_s, 1},
        };
        for (const auto &[yol, d] : genel)
            a.Alan_Yaz(yol, d);
        // setCells takes the column first. With r = 0 and s = 12 the cell at column 13, row 1
        // receives "20000,50".
        for (int r = 0; r < kSatir; ++r)
            for (int s = 0; s < kAlanSayisi; ++s)
                izgara->setCells(s + 1, r + 1, kAlanlar[s].deger(r));
    }
};

TBelge &belge()
{
    // Built at the first call, not at program start, since its widgets need the QApplication that
    // main creates. Later calls share the same grid, so what one benchmark leaves in it is what
    // the next one sees.
    static TBelge b;
    return b;
}

void BM_AdaptorYaz(benchmark::State &state)
{
    // Fetched ahead of the loop, so that filling the grid on the first call is not timed.
    TBelge &b = belge();
    if (!b.a.Aktif()) {
        state.SkipWithError("şema okunamadı");
        return;
    }
    qsizetype boy = 0;
    for (auto _ : state) {
        const QString xml = b.a.XMLKodu();
        boy = xml.size();
        benchmark::DoNotOptimize(boy);
    }
    // A count of QString's UTF-16 units, not comparable one to one with the bytes that
    // BM_Libxml2Yaz reports.
    state.counters["karakter"] = double(boy);
    state.SetItemsProcessed(state.iterations() * kSatir);
}
BENCHMARK(BM_AdaptorYaz)->Unit(benchmark::kMillisecond);

void BM_AdaptorYukle(benchmark::State &state)
{
    TBelge &b = belge();
    if (!b.a.Aktif()) {
        state.SkipWithError("şema okunamadı");
        return;
    }
    QStringList satirlar;
    // The text comes from the grid itself, so loading it puts the same records back and the shared
    // document stays usable for the benchmarks after this one.
    b.a.Kaydet(satirlar);
    for (auto _ : state)
        b.a.Yukle(satirlar);
    // Checked once, after the last load. Only the number of records is compared, not their cells;
    // loads that piled up would show here, two of them giving 10000.
    if (b.erisim.KayitSayisi(b.izgara) != kSatir)
        state.SkipWithError("satırlar geri gelmedi");
    state.SetItemsProcessed(state.iterations() * kSatir);
}
BENCHMARK(BM_AdaptorYukle)->Unit(benchmark::kMillisecond);

// The same elements built and serialised by libxml2 itself, from the same texts.
void BM_Libxml2Yaz(benchmark::State &state)
{
    // The texts are made ready beforehand, so the loop times libxml2 alone and not Qt's formatting
    // or the conversion to UTF-8, the encoding libxml2 expects.
    std::vector<std::array<QByteArray, kAlanSayisi>> satirlar(kSatir);
    for (int r = 0; r < kSatir; ++r)
        for (int s = 0; s < kAlanSayisi; ++s) {
            QString d = kAlanlar[s].deger(r);
            // Grid text to XML decimal: "20000,50" becomes "20000.50". No other kind of field
            // holds a comma.
            d.replace(u',', u'.');
            satirlar[size_t(r)][size_t(s)] = d.toUtf8();
        }
    int boy = 0;
    for (auto _ : state) {
        // The tree is built, serialised and freed within each iteration, so all three count in the
        // time.
        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        xmlNodePtr kok = xmlNewDocNode(doc, nullptr, BAD_CAST "beyanname", nullptr);
        xmlDocSetRootElement(doc, kok);
        xmlSetProp(kok, BAD_CAST "kodVer", BAD_CAST "MUHSGK_21");
        xmlNodePtr genel = xmlNewChild(kok, nullptr, BAD_CAST "genel", nullptr);
        xmlNodePtr idari = xmlNewChild(genel, nullptr, BAD_CAST "idari", nullptr);
        xmlNewChild(idari, nullptr, BAD_CAST "vdKodu", BAD_CAST "034250");
        xmlNodePtr donem = xmlNewChild(idari, nullptr, BAD_CAST "donem", nullptr);
        xmlNewChild(donem, nullptr, BAD_CAST "tip", BAD_CAST "aylik");
        xmlNewChild(donem, nullptr, BAD_CAST "yil", BAD_CAST "2019");
        xmlNewChild(donem, nullptr, BAD_CAST "ay", BAD_CAST "3");
        xmlNodePtr muk = xmlNewChild(genel, nullptr, BAD_CAST "mukellef", nullptr);
        xmlNewChild(muk, nullptr, BAD_CAST "vergiNo", BAD_CAST "1234567890");
        xmlNewChild(muk, nullptr, BAD_CAST "soyadi", BAD_CAST "LTD");
        xmlNewChild(muk, nullptr, BAD_CAST "adi", BAD_CAST "SEMA");
        xmlNewChild(genel, nullptr, BAD_CAST "alanKodu", BAD_CAST "212");
        xmlNewChild(genel, nullptr, BAD_CAST "telNo", BAD_CAST "5551234");
        xmlNodePtr ozel = xmlNewChild(kok, nullptr, BAD_CAST "ozel", nullptr);
        xmlNewChild(ozel, nullptr, BAD_CAST "subeNo", BAD_CAST "0");
        xmlNewChild(ozel, nullptr, BAD_CAST "beyanimVarYok", BAD_CAST "1");
        xmlNodePtr sgk = xmlNewChild(ozel, nullptr, BAD_CAST "sgkBildirgeleri", nullptr);
        xmlNodePtr liste = xmlNewChild(sgk, nullptr, BAD_CAST "sgkCalisanBilgileri", nullptr);
        for (const auto &satir : satirlar) {
            xmlNodePtr n = xmlNewChild(liste, nullptr, BAD_CAST "sgkCalisanBilgisi", nullptr);
            // xmlNewTextChild escapes markup characters in the content, whereas xmlNewChild would
            // take an ampersand as the start of an entity reference.
            for (int s = 0; s < kAlanSayisi; ++s)
                xmlNewTextChild(n, nullptr, BAD_CAST kAlanlar[s].ad, BAD_CAST satir[size_t(s)].constData());
        }
        xmlChar *tampon = nullptr;
        // ISO-8859-9 holds the Turkish letters in one byte each; the final 1 asks for indented
        // output. The buffer is allocated by libxml2 and must go back through xmlFree.
        xmlDocDumpFormatMemoryEnc(doc, &tampon, &boy, "ISO-8859-9", 1);
        xmlFree(tampon);
        xmlFreeDoc(doc);
    }
    state.counters["bayt"] = double(boy);
    state.SetItemsProcessed(state.iterations() * kSatir);
}
BENCHMARK(BM_Libxml2Yaz)->Unit(benchmark::kMillisecond);

void BM_AdaptorDogrula(benchmark::State &state)
{
    TBelge &b = belge();
    if (!b.a.Aktif()) {
        state.SkipWithError("şema okunamadı");
        return;
    }
    QString sonuc;
    for (auto _ : state) {
        sonuc = b.a.SemaKontrol();
        benchmark::DoNotOptimize(sonuc);
    }
    // An empty result means the document is valid; otherwise the label shows the first 120
    // characters of the message from the last iteration.
    state.SetLabel(sonuc.isEmpty() ? "gecerli" : sonuc.left(120).toStdString());
    state.SetItemsProcessed(state.iterations() * kSatir);
}
BENCHMARK(BM_AdaptorDogrula)->Unit(benchmark::kMillisecond);

void BM_XmllintDogrula(benchmark::State &state)
{
    TBelge &b = belge();
    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to outlive the loop.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"muhsgk.xml"_s);
    if (!b.a.Aktif() || !b.a.Kaydet(dosya)) {
        state.SkipWithError("belge yazılamadı");
        return;
    }
    int kod = 0;
    for (auto _ : state) {
        // A new process per iteration: its start, the reading of the schema and the parsing of the
        // file are all in the elapsed time. The child's work does not appear in the benchmark's
        // own processor time.
        QProcess p;
        p.start(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, u"--schema"_s, kSema, dosya});
        // -1 lifts QProcess's default limit of 30 seconds, so a slow validation is waited for to
        // its end.
        p.waitForFinished(-1);
        kod = p.exitCode();
    }
    state.SetLabel(kod == 0 ? "gecerli" : "gecersiz");
    state.SetItemsProcessed(state.iterations() * kSatir);
}
BENCHMARK(BM_XmllintDogrula)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin; the widgets then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (!QFileInfo(kSema).isFile()) {
        std::fprintf(stderr, "the authority's schemas are not beside the project\n");
        // Zero on purpose in effect: a machine without the schemas gets the message and no
        // benchmarks, but the run does not count as failed.
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
