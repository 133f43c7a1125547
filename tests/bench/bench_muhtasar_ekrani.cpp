// The withholding return's screen saved with many payment rows: the grid's records moved into the document and
// the declaration's XML written from it, beside the engine writing the same document filled directly.
// Goal: within 1.3 times the engine alone.
//
// Rows: 5,000, or the number given as --satir=N.

#include "common/Currency.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/desen/MuhtasarEkrani.h"
#include "framework/MesajKutusu.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 5000;

struct TOdeme
{
    QString Soyadi, Adi, Vkno, TurKodu;
    Currency Gayrisafi, Kesinti;
};

TOdeme odeme(int i)
{
    return {u"SOYAD%1"_s.arg(i),
            u"AD%1"_s.arg(i),
            u"%1"_s.arg(1000000000 + i),
            u"0%1"_s.arg(11 + i % 5),
            Currency::HamDegerden(qint64(i) * 12500 + 10000000),
            Currency::HamDegerden(qint64(i) * 1875 + 1500000)};
}

const char *const kUyeler[] = {"soyadi", "adi", "vkno", "turKodu", "gayrisafiTutar", "kesintiTutari"};

void sonuc(benchmark::State &state, qint64 ns)
{
    state.SetIterationTime(double(ns) / 1e9);
    state.counters["satir"] = gSatir;
    state.counters["us_satir"] = double(ns) / 1e3 / gSatir;
}

void BM_MuhtasarEkrani(benchmark::State &state)
{
    TBenchVeritabani v;
    if (!v.ac()) {
        state.SkipWithError("the database could not be made");
        return;
    }
    Firma.GercekKod = u"MB1"_s;
    Firma.Yil = 2019;
    Firma.Ay = 3;
    MesajYanitlayiciAta([](TMesajFormu_Sanal &) { return dgTamam; });
    auto *f = qobject_cast<TBeyanname_MUHTASAR *>(BeyanEkraniUret<TBeyanname_MUHTASAR>(nullptr));
    if (!f) {
        state.SkipWithError("the screen could not be made");
        return;
    }
    const QString g = u"grodemeBildirimi"_s;
    TGridGorunumu *m = f->Model(g);
    int sutun[6];
    for (int i = 0; i < 6; ++i)
        sutun[i] = f->Sutun(g, QString::fromLatin1(kUyeler[i]));
    m->BeginUpdate();
    for (int i = 0; i < gSatir; ++i) {
        const TOdeme o = odeme(i);
        const int k = m->KayitEkle();
        m->setDeger(k, sutun[0], o.Soyadi);
        m->setDeger(k, sutun[1], o.Adi);
        m->setDeger(k, sutun[2], o.Vkno);
        m->setDeger(k, sutun[3], o.TurKodu);
        m->setDeger(k, sutun[4], QVariant::fromValue(o.Gayrisafi));
        m->setDeger(k, sutun[5], QVariant::fromValue(o.Kesinti));
    }
    m->EndUpdate();
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        const QString xml = f->XmlKodu();
        const qint64 ns = saat.nsecsElapsed();
        if (xml.count(u"<odemeBildirimi>"_s) != gSatir) {
            state.SkipWithError("the rows did not reach the declaration");
            break;
        }
        sonuc(state, ns);
    }
    delete f;
    MesajYanitlayiciAta(nullptr);
    Firma.Temizle();
}

void BM_MuhtasarBelgesi(benchmark::State &state)
{
    auto b = TVelnaXML::Olustur(u"MUH_1"_s);
    b->SetXSDSemasi(u"MUH_1"_s);
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        b->Yeni();
        TXmlOgeler *l = b->beyanname()->Liste(u"ozel/odemeBildirimleri"_s);
        for (int i = 0; i < gSatir; ++i) {
            const TOdeme o = odeme(i);
            TXmlOge *s = l->Add();
            s->Oge(u"soyadi"_s)->SetDeger(o.Soyadi);
            s->Oge(u"adi"_s)->SetDeger(o.Adi);
            s->Oge(u"vkno"_s)->SetDeger(o.Vkno);
            s->Oge(u"turKodu"_s)->SetDeger(o.TurKodu);
            s->Oge(u"gayrisafiTutar"_s)->SetDeger(QVariant::fromValue(o.Gayrisafi));
            s->Oge(u"kesintiTutari"_s)->SetDeger(QVariant::fromValue(o.Kesinti));
        }
        const QString xml = b->KaydetKod();
        const qint64 ns = saat.nsecsElapsed();
        if (xml.count(u"<odemeBildirimi>"_s) != gSatir) {
            state.SkipWithError("the rows did not reach the declaration");
            break;
        }
        sonuc(state, ns);
    }
}

BENCHMARK(BM_MuhtasarEkrani)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_MuhtasarBelgesi)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
