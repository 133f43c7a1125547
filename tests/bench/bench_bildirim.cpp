// Declarations written and validated by the binding engine, beside the same trees written by libxml2 directly
// and the same texts validated by xmllint. Goal: within 1.5 times of each.
#include "declarations/XmlBelgesi.h"

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBelgeSayisi = 10000;

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

std::unique_ptr<TVelnaXML> doluBelge()
{
    auto b = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    b->SetXSDSemasi(u"DENEME_3"_s);
    TXmlOge *k = b->beyanname();
    k->Oge(u"kodVer"_s)->SetDeger(u"DENEME"_s);
    k->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
    k->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"034251"_s);
    k->Oge(u"genel/idari/yil"_s)->SetDeger(2019);
    k->Oge(u"genel/idari/ay"_s)->SetDeger(3);
    k->Oge(u"genel/mukellef/vergiNo"_s)->SetDeger(u"1234567890"_s);
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"ŞAHİN"_s);
    k->Oge(u"genel/mukellef/telefon/alanKodu"_s)->SetDeger(u"212"_s);
    k->Oge(u"genel/mukellef/telefon/telNo"_s)->SetDeger(u"5551234"_s);
    k->Oge(u"ozel/matrah"_s)->SetDeger(1500.0);
    k->Oge(u"ozel/indirim"_s)->SetDeger(12.35);
    k->Oge(u"ozel/kur"_s)->SetDeger(1.23456789);
    k->Oge(u"ozel/oran"_s)->SetDeger(18.5);
    k->Oge(u"ozel/adet"_s)->SetDeger(7);
    k->Oge(u"ozel/beyanTarihi"_s)->SetDeger(QDate(2019, 3, 5));
    k->Oge(u"ozel/aciklama"_s)->SetDeger(u"açıklama"_s);
    TXmlOgeler *satirlar = k->Liste(u"ozel/satirlar"_s);
    for (int i = 0; i < 20; ++i) {
        TXmlOge *s = satirlar->Add();
        s->Oge(u"kod"_s)->SetDeger(u"K%1"_s.arg(i));
        s->Oge(u"tutar"_s)->SetDeger(10.5 + i);
    }
    k->Oge(u"ozel/ekler/ekKodu"_s)->SetDeger(u"AB"_s);
    k->Oge(u"ozel/ekler/sira"_s)->SetDeger(2);
    return b;
}

void BM_MotorYaz(benchmark::State &state)
{
    auto b = doluBelge();
    TXmlOge *matrah = b->beyanname()->Oge(u"ozel/matrah"_s);
    for (auto _ : state) {
        for (int i = 0; i < kBelgeSayisi; ++i) {
            matrah->SetDeger(1000.0 + i);
            benchmark::DoNotOptimize(b->KaydetBaytlar());
        }
    }
    state.SetItemsProcessed(state.iterations() * kBelgeSayisi);
}
BENCHMARK(BM_MotorYaz)->Unit(benchmark::kMillisecond);

// The same tree, hand-written against libxml2, saved indented in ISO-8859-9.
void BM_Libxml2Yaz(benchmark::State &state)
{
    auto x = [](const char *m) { return reinterpret_cast<const xmlChar *>(m); };
    for (auto _ : state) {
        for (int i = 0; i < kBelgeSayisi; ++i) {
            xmlDocPtr d = xmlNewDoc(x("1.0"));
            xmlNodePtr kok = xmlNewDocNode(d, nullptr, x("beyanname"), nullptr);
            xmlDocSetRootElement(d, kok);
            xmlNodePtr genel = xmlNewChild(kok, nullptr, x("genel"), nullptr);
            xmlNodePtr idari = xmlNewChild(genel, nullptr, x("idari"), nullptr);
            xmlNewTextChild(idari, nullptr, x("vdKodu"), x("034251"));
            xmlNewTextChild(idari, nullptr, x("yil"), x("2019"));
            xmlNewTextChild(idari, nullptr, x("ay"), x("3"));
            xmlNodePtr muk = xmlNewChild(genel, nullptr, x("mukellef"), nullptr);
            xmlNewTextChild(muk, nullptr, x("vergiNo"), x("1234567890"));
            xmlNewTextChild(muk, nullptr, x("soyadi"),
                            x("\xc5\x9e"
                              "AH\xc4\xb0N"));
            xmlNodePtr tel = xmlNewChild(muk, nullptr, x("telefon"), nullptr);
            xmlNewTextChild(tel, nullptr, x("alanKodu"), x("212"));
            xmlNewTextChild(tel, nullptr, x("telNo"), x("5551234"));
            xmlNodePtr ozel = xmlNewChild(kok, nullptr, x("ozel"), nullptr);
            const QByteArray matrah = QByteArray::number(1000 + i);
            xmlNewTextChild(ozel, nullptr, x("matrah"), x(matrah.constData()));
            xmlNewTextChild(ozel, nullptr, x("indirim"), x("12.35"));
            xmlNewTextChild(ozel, nullptr, x("kur"), x("1.23456789"));
            xmlNewTextChild(ozel, nullptr, x("oran"), x("18.5"));
            xmlNewTextChild(ozel, nullptr, x("adet"), x("7"));
            xmlNewTextChild(ozel, nullptr, x("beyanTarihi"), x("05032019"));
            xmlNewTextChild(ozel, nullptr, x("aciklama"), x("a\xc3\xa7\xc4\xb1klama"));
            xmlNodePtr satirlar = xmlNewChild(ozel, nullptr, x("satirlar"), nullptr);
            for (int s = 0; s < 20; ++s) {
                xmlNodePtr satir = xmlNewChild(satirlar, nullptr, x("satir"), nullptr);
                const QByteArray kod = "K" + QByteArray::number(s);
                const QByteArray tutar = QByteArray::number(10.5 + s);
                xmlNewTextChild(satir, nullptr, x("kod"), x(kod.constData()));
                xmlNewTextChild(satir, nullptr, x("tutar"), x(tutar.constData()));
            }
            xmlNodePtr ekler = xmlNewChild(ozel, nullptr, x("ekler"), nullptr);
            xmlNewTextChild(ekler, nullptr, x("ekKodu"), x("AB"));
            xmlSetProp(ekler, x("sira"), x("2"));
            xmlSetProp(kok, x("kodVer"), x("DENEME"));
            xmlSetProp(kok, x("paraBirimi"), x("TRY"));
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
    const QByteArray metin = b->KaydetBaytlar();
    QStringList argumanlar{u"--noout"_s, u"--schema"_s, veri(u"xsd/DENEME_3.xsd"_s)};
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
