// Importing a workbook of current accounts: the import's own path without the database (the reader handing the
// rows over and the import's check converting each to the values its fields store) beside the rawest reading of
// the same file, libzip and libxml2's text reader that count the cells and sum their texts' lengths and keep
// nothing. Goals at 100,000 rows: within 1.3 times the raw reading in time and 2 times in peak memory.
//
// Rows: 10,000, 100,000 and 300,000 of nine columns (shared strings, inline strings, numbers), and 300,000 and
// 1,000,000 of twenty (eleven amount columns past the template's), the workbook packed here with libzip. Every case
// runs in a child process of its own, so that its peak memory (tepe_mib, by wait4) is its alone; artis_mib is that peak
// less the resident set the child started with. BM_XlsxAktarim also runs the raw reading in the same iteration and
// gives the ratios of the pair: elapsed time (sure_orani), processor time (islemci_orani, islemci_ms the child's) and
// peak memory (tepe_orani). Run with
// --benchmark_repetitions=5 for the fastest of five.

#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/aktarim/TabloAktarim.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>
#include <zip.h>

#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &klasor()
{
    static QTemporaryDir k;
    return k;
}

const char *const kAdlar[] = {"Ahmet", "Ayşe", "Çağrı", "Gülşen", "İsmail", "Öznur", "Şükrü", "Ümit"};
const char *const kSoyadlar[] = {"Yılmaz", "Kaya", "Demir", "Çelik", "Şahin", "Öztürk", "Aydın", "Doğan"};
const char *const kDaireler[] = {"Kadıköy", "Üsküdar", "Beşiktaş", "Çankaya", "Konak", "Nilüfer"};
const char *const kIller[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Muğla", "Eskişehir"};
const char *const kBasliklar[] = {"Vergi No", "Ünvan", "Adı",     "Soyadı", "Vergi Dairesi",
                                  "İlçe",     "İl",    "Telefon", "E-Posta"};

QByteArray xmlMetni(const QString &s)
{
    return s.toHtmlEscaped().toUtf8();
}

// A workbook of that many accounts under a heading row, made once per size: the sheet and the shared strings
// written to files first, so that the process holds none of them when it forks.
QString kitap(int satirlar, int sutunlar)
{
    static std::map<std::pair<int, int>, QString> yapilan;
    if (auto y = yapilan.find({satirlar, sutunlar}); y != yapilan.end())
        return y->second;
    const QString yol = klasor().filePath(u"cariler_%1_%2.xlsx"_s.arg(satirlar).arg(sutunlar));
    const QString sayfaYolu = klasor().filePath(u"sheet1.xml"_s), dizeYolu = klasor().filePath(u"shared.xml"_s);

    // the shared strings: the headings, the small lists, then each account's own title
    QList<QByteArray> dizeler;
    const auto dize = [&](const char *s) {
        dizeler << xmlMetni(QString::fromUtf8(s));
        return int(dizeler.size() - 1);
    };
    int baslik[9], ad[8], soyad[8], daire[6], il[6];
    for (int i = 0; i < 9; ++i)
        baslik[i] = dize(kBasliklar[i]);
    for (int i = 0; i < 8; ++i) {
        ad[i] = dize(kAdlar[i]);
        soyad[i] = dize(kSoyadlar[i]);
    }
    for (int i = 0; i < 6; ++i) {
        daire[i] = dize(kDaireler[i]);
        il[i] = dize(kIller[i]);
    }
    const int ilkUnvan = int(dizeler.size());
    {
        QFile f(dizeYolu);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"http://schemas."
                "openxmlformats.org/spreadsheetml/2006/main\">");
        for (const QByteArray &d : std::as_const(dizeler))
            f.write("<si><t>" + d + "</t></si>");
        for (int i = 0; i < satirlar; ++i)
            f.write("<si><t>" + xmlMetni(u"Çağlayan Gıda Ürünleri Ltd. Şti. %1"_s.arg(i + 1)) + "</t></si>");
        f.write("</sst>");
    }
    {
        QFile f(sayfaYolu);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"http://schemas."
                "openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:I" +
                QByteArray::number(satirlar + 1) + "\"/><sheetData>");
        const auto ortak = [](char sutun, const QByteArray &r, int i) {
            return "<c r=\"" + QByteArray(1, sutun) + r + "\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
        };
        QByteArray b = "<row r=\"1\">";
        for (int i = 0; i < 9; ++i)
            b += ortak(char('A' + i), "1", baslik[i]);
        f.write(b + "</row>");
        for (int i = 0; i < satirlar; ++i) {
            const QByteArray r = QByteArray::number(i + 2);
            b = "<row r=\"" + r + "\" spans=\"1:9\">";
            b += "<c r=\"A" + r + "\" s=\"1\"><v>" + QByteArray::number(1000000000LL + i) + "</v></c>";
            b += ortak('B', r, ilkUnvan + i);
            b += ortak('C', r, ad[i % 8]);
            b += ortak('D', r, soyad[i % 7]);
            b += ortak('E', r, daire[i % 6]);
            b += "<c r=\"F" + r + "\" t=\"inlineStr\"><is><t>" + xmlMetni(QString::fromUtf8(kDaireler[i % 5])) +
                 "</t></is></c>";
            b += ortak('G', r, il[i % 6]);
            b += "<c r=\"H" + r + "\" s=\"1\"><v>" + QByteArray::number(2161230000LL + i) + "</v></c>";
            b += "<c r=\"I" + r + "\" t=\"inlineStr\"><is><t>muhasebe" + QByteArray::number(i) +
                 "@caglayan.com.tr</t></is></c>";
            // the columns past the template's: amounts the import passes over
            for (int c = 9; c < sutunlar; ++c)
                b += "<c r=\"" + QByteArray(1, char('A' + c)) + r + "\"><v>" +
                     QByteArray::number(qint64(i) * 7 + c * 1000) + "." + QByteArray::number(c * 3 % 100) + "</v></c>";
            b += "</row>";
            f.write(b);
        }
        f.write("</sheetData></worksheet>");
    }

    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z)
        return {};
    static const QByteArray turler =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
        "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    static const QByteArray kitapXml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
        "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Cariler\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    static const QByteArray iliskiler =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/"
        "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
        "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const auto bellekten = [&](const char *ad, const QByteArray &b) {
        zip_source_t *s = zip_source_buffer(z, b.constData(), zip_uint64_t(b.size()), 0);
        return s && zip_file_add(z, ad, s, ZIP_FL_ENC_UTF_8) >= 0;
    };
    const auto dosyadan = [&](const char *ad, const QString &kaynak) {
        zip_source_t *s = zip_source_file(z, QFile::encodeName(kaynak).constData(), 0, -1);
        return s && zip_file_add(z, ad, s, ZIP_FL_ENC_UTF_8) >= 0;
    };
    const bool tamam = bellekten("[Content_Types].xml", turler) && bellekten("xl/workbook.xml", kitapXml) &&
                       bellekten("xl/_rels/workbook.xml.rels", iliskiler) &&
                       dosyadan("xl/sharedStrings.xml", dizeYolu) && dosyadan("xl/worksheets/sheet1.xml", sayfaYolu);
    if (!tamam || zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    QFile::remove(sayfaYolu);
    QFile::remove(dizeYolu);
    yapilan[{satirlar, sutunlar}] = yol;
    return yol;
}

// The current accounts' template over the columns A to I.
TSablonKaydi sablon()
{
    TSablonKaydi s;
    s.KODU = u"CARI"_s;
    s.ISLEM_TURU = 1;
    s.BASLANGIC_SATIR_NO = 2;
    s.ONDALIK_AYRAC = u',';
    const std::pair<int, const char *> sutunlar[] = {{0, "A"},  {1, "B"},  {2, "C"},  {3, "D"}, {5, "E"},
                                                     {10, "F"}, {11, "G"}, {13, "H"}, {17, "I"}};
    for (const auto &[alan, sutun] : sutunlar)
        s.SutunDegerleri[size_t(alan)] = QString::fromLatin1(sutun);
    return s;
}

// What a child hands back: the time of the work, its resident set before it and the work's count (-1: failed).
struct TCocukSonucu
{
    qint64 Ns = -1;
    qint64 BaslangicKib = 0;
    qint64 Sayac = -1;
};

qint64 rssKib()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? p.at(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

// Runs the work in a child of its own; the peak is the child's maximum resident set, in KiB, and the processor
// time the child's (user and system) time: on a loaded machine it varies less than the elapsed time.
template <typename F> TCocukSonucu cocuktaCalistir(F &&is, qint64 &tepeKib, double &islemciMs)
{
    int boru[2];
    if (pipe(boru) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(boru[0]);
        TCocukSonucu s;
        s.BaslangicKib = rssKib();
        QElapsedTimer saat;
        saat.start();
        s.Sayac = is();
        s.Ns = s.Sayac < 0 ? -1 : saat.nsecsElapsed();
        [[maybe_unused]] const ssize_t yazilan = write(boru[1], &s, sizeof s);
        _exit(0);
    }
    close(boru[1]);
    TCocukSonucu s;
    if (pid < 0 || read(boru[0], &s, sizeof s) != ssize_t(sizeof s))
        s = TCocukSonucu();
    close(boru[0]);
    int durum = 0;
    rusage kullanim{};
    if (pid > 0)
        wait4(pid, &durum, 0, &kullanim);
    tepeKib = kullanim.ru_maxrss;
    islemciMs = double(kullanim.ru_utime.tv_sec + kullanim.ru_stime.tv_sec) * 1e3 +
                double(kullanim.ru_utime.tv_usec + kullanim.ru_stime.tv_usec) / 1e3;
    return s;
}

// The import's path without the database: each row read, checked and converted to its fields' values.
qint64 aktarimYolu(const QString &yol)
{
    TAktarimDenetimi denetim;
    QStringList hatalar;
    if (!denetim.Hazirla(sablon(), u"F1"_s, 2024, VarsayilanVeriTasarimi, hatalar))
        return -1;
    qint64 kayit = 0;
    QString hata;
    const bool okundu = TabloDosyasiOku(
        yol,
        [&](int satir, QList<QVariant> &hucreler) {
            if (denetim.Satir(satir, hucreler, hatalar))
                ++kayit;
            benchmark::DoNotOptimize(denetim.Degerler().constData());
            return true;
        },
        hata);
    return okundu && hatalar.isEmpty() ? kayit : -1;
}

int zipten(void *dosya, char *tampon, int boy)
{
    return int(zip_fread(static_cast<zip_file_t *>(dosya), tampon, zip_uint64_t(boy)));
}

// The rawest reading: one part read through libzip into libxml2's text reader, each node handed to f.
template <typename F> bool parcaOku(zip_t *z, const char *ad, F &&f)
{
    zip_file_t *dosya = zip_fopen(z, ad, 0);
    if (!dosya)
        return false;
    xmlTextReaderPtr r = xmlReaderForIO(zipten, nullptr, dosya, nullptr, "UTF-8", XML_PARSE_NONET);
    int sonuc = 0;
    while (r && (sonuc = xmlTextReaderRead(r)) == 1)
        f(r);
    if (r)
        xmlFreeTextReader(r);
    zip_fclose(dosya);
    return r && sonuc == 0;
}

// The cells counted and their texts' lengths summed, the shared strings only counted and measured.
qint64 hamOkuma(const QString &yol)
{
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return -1;
    qint64 dize = 0, hucre = 0, uzunluk = 0;
    const auto say = [&](xmlTextReaderPtr r, const char *eleman, qint64 &sayac) {
        const int tur = xmlTextReaderNodeType(r);
        if (tur == XML_READER_TYPE_ELEMENT && xmlStrEqual(xmlTextReaderConstLocalName(r), BAD_CAST eleman))
            ++sayac;
        else if (tur == XML_READER_TYPE_TEXT)
            uzunluk += xmlStrlen(xmlTextReaderConstValue(r));
    };
    const bool tamam = parcaOku(z, "xl/sharedStrings.xml", [&](xmlTextReaderPtr r) { say(r, "si", dize); }) &&
                       parcaOku(z, "xl/worksheets/sheet1.xml", [&](xmlTextReaderPtr r) { say(r, "c", hucre); });
    zip_discard(z);
    benchmark::DoNotOptimize(uzunluk);
    return tamam ? hucre + dize : -1;
}

void sayaclar(benchmark::State &state, const TCocukSonucu &s, qint64 tepeKib, double islemciMs)
{
    state.counters["islemci_ms"] = islemciMs;
    state.counters["satir"] = double(state.range(0));
    state.counters["tepe_mib"] = double(tepeKib) / 1024.0;
    state.counters["artis_mib"] = double(tepeKib - s.BaslangicKib) / 1024.0;
}

void BM_XlsxAktarim(benchmark::State &state)
{
    const QString yol = kitap(int(state.range(0)), int(state.range(1)));
    if (yol.isEmpty()) {
        state.SkipWithError("the workbook could not be made");
        return;
    }
    for (auto _ : state) {
        qint64 tepe = 0, hamTepe = 0;
        double islemci = 0, hamIslemci = 0;
        const TCocukSonucu s = cocuktaCalistir([&] { return aktarimYolu(yol); }, tepe, islemci);
        const TCocukSonucu ham = cocuktaCalistir([&] { return hamOkuma(yol); }, hamTepe, hamIslemci);
        if (s.Sayac != state.range(0) || ham.Sayac < 0) {
            state.SkipWithError("the workbook was not read whole");
            return;
        }
        state.SetIterationTime(double(s.Ns) / 1e9);
        sayaclar(state, s, tepe, islemci);
        state.counters["ham_ms"] = double(ham.Ns) / 1e6;
        state.counters["sure_orani"] = double(s.Ns) / double(ham.Ns);
        state.counters["islemci_orani"] = islemci / hamIslemci;
        state.counters["tepe_orani"] = double(tepe) / double(hamTepe);
    }
}

void BM_HamXlsx(benchmark::State &state)
{
    const QString yol = kitap(int(state.range(0)), int(state.range(1)));
    if (yol.isEmpty()) {
        state.SkipWithError("the workbook could not be made");
        return;
    }
    for (auto _ : state) {
        qint64 tepe = 0;
        double islemci = 0;
        const TCocukSonucu s = cocuktaCalistir([&] { return hamOkuma(yol); }, tepe, islemci);
        if (s.Sayac < 0) {
            state.SkipWithError("the workbook was not read whole");
            return;
        }
        state.SetIterationTime(double(s.Ns) / 1e9);
        sayaclar(state, s, tepe, islemci);
    }
}

BENCHMARK(BM_XlsxAktarim)
    ->Args({10000, 9})
    ->Args({100000, 9})
    ->Args({300000, 9})
    ->Args({300000, 20})
    ->Args({1000000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_HamXlsx)
    ->Args({10000, 9})
    ->Args({100000, 9})
    ->Args({300000, 9})
    ->Args({300000, 20})
    ->Args({1000000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    // the program's schema gives the fields' types the check converts to; no database is needed for that
    TVeriTAsarimi tasarim;
    tasarim.SetXML(ProgramSemasi());
    VarsayilanVeriTasarimi = &tasarim;
    const int sonuc = BenchmarklariCalistir(argc, argv);
    VarsayilanVeriTasarimi = nullptr;
    return sonuc;
}
