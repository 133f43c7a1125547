// How a large declaration becomes its file and back: the engine's own serializer beside libxml2's, the engine's
// own ISO-8859-9 encoder beside Qt's QStringEncoder, and Qt's QStringDecoder that reads the files (it beat a decoder
// of ours). docs/bildirim-yazimi.md keeps the
// figures and the choice they led to.
#include "declarations/XmlBelgesi.h"
#include "tests/declarations/SatirliBelge.h"

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 20000;

// The provisional income-tax declaration with its list of books kept grown to many rows.
TVelnaXML *buyukBelge()
{
    static std::unique_ptr<TVelnaXML> belge = [] {
        auto b = SatirliBelge(gSatir);
        if (b)
            b->XMLOlustur();
        return b;
    }();
    return belge.get();
}

// libxml2's serializer set to the same form: three spaces a level, then CR LF for its LF.
QByteArray libxml2Metni(xmlDocPtr belge)
{
    xmlTreeIndentString = "   ";
    xmlChar *tampon = nullptr;
    int boy = 0;
    xmlDocDumpFormatMemoryEnc(belge, &tampon, &boy, "UTF-8", 1);
    QByteArray metin(reinterpret_cast<const char *>(tampon), boy);
    xmlFree(tampon);
    metin.replace('\n', "\r\n");
    return metin;
}

void BM_SerilestirMotor(benchmark::State &state)
{
    TVelnaXML *b = buyukBelge();
    for (auto _ : state)
        benchmark::DoNotOptimize(BildirimMetni(b->XML(), 1 << 20));
    state.SetBytesProcessed(state.iterations() * BildirimMetni(b->XML()).size());
}
BENCHMARK(BM_SerilestirMotor)->Unit(benchmark::kMillisecond);

void BM_SerilestirLibxml2(benchmark::State &state)
{
    TVelnaXML *b = buyukBelge();
    for (auto _ : state)
        benchmark::DoNotOptimize(libxml2Metni(b->XML()));
    state.SetBytesProcessed(state.iterations() * libxml2Metni(b->XML()).size());
}
BENCHMARK(BM_SerilestirLibxml2)->Unit(benchmark::kMillisecond);

void BM_KodlaMotor(benchmark::State &state)
{
    const QByteArray utf8 = BildirimMetni(buyukBelge()->XML());
    for (auto _ : state)
        benchmark::DoNotOptimize(Iso88599Kodla(utf8));
    state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_KodlaMotor)->Unit(benchmark::kMillisecond);

// Qt's encoder starts from characters: the text is made from the UTF-8 bytes first, as the document would.
void BM_KodlaQt(benchmark::State &state)
{
    const QByteArray utf8 = BildirimMetni(buyukBelge()->XML());
    QStringEncoder kodlayici("ISO-8859-9");
    if (!kodlayici.isValid()) {
        state.SkipWithError("QStringEncoder ISO-8859-9 bilmiyor");
        return;
    }
    for (auto _ : state) {
        const QString metin = QString::fromUtf8(utf8);
        QByteArray b = kodlayici.encode(metin);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_KodlaQt)->Unit(benchmark::kMillisecond);

// The same with the characters already made (the document's XMLMetni), the encoder alone.
void BM_KodlaQtMetinden(benchmark::State &state)
{
    const QString metin = QString::fromUtf8(BildirimMetni(buyukBelge()->XML()));
    QStringEncoder kodlayici("ISO-8859-9");
    for (auto _ : state) {
        QByteArray b = kodlayici.encode(metin);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(state.iterations() * metin.size());
}
BENCHMARK(BM_KodlaQtMetinden)->Unit(benchmark::kMillisecond);

void BM_CozQt(benchmark::State &state)
{
    const QByteArray iso = Iso88599Kodla(BildirimMetni(buyukBelge()->XML()));
    QStringDecoder cozucu("ISO-8859-9");
    for (auto _ : state) {
        QString s = cozucu.decode(iso);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() * iso.size());
}
BENCHMARK(BM_CozQt)->Unit(benchmark::kMillisecond);

// The whole save as the screens run it: the tree into the document, the text, the file's bytes.
void BM_KaydetBaytlar(benchmark::State &state)
{
    TVelnaXML *b = buyukBelge();
    for (auto _ : state)
        benchmark::DoNotOptimize(b->KaydetBaytlar());
}
BENCHMARK(BM_KaydetBaytlar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    const int sonuc = BenchmarklariCalistir(argc, argv, &gSatir);
    // the two ways must give the same file, or the figures compare nothing
    TVelnaXML *b = buyukBelge();
    const QByteArray motor = BildirimMetni(b->XML());
    QStringEncoder kodlayici("ISO-8859-9");
    // the first line names the encoding asked for; the rest is the same form
    const QByteArray lib = libxml2Metni(b->XML());
    const bool serilestirmeAyni = lib.mid(lib.indexOf('\n')) == motor.mid(motor.indexOf('\n'));
    const bool kodlamaAyni = kodlayici.isValid() && kodlayici.encode(QString::fromUtf8(motor)) == Iso88599Kodla(motor);
    std::printf("libxml2 aynı metni yazar: %s; QStringEncoder aynı baytları verir: %s\n",
                serilestirmeAyni ? "evet" : "hayır", kodlamaAyni ? "evet" : "hayır");
    return sonuc;
}
