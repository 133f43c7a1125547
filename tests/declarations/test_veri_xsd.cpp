// The small XSD files made from the binding data for the validation tests (veri/xsd/GGECICI_<n>.xsd, written by
// scripts/bildirim-xsd): a fully filled declaration of each version passes its own version's file, and the files
// tell the versions apart.
#include "DoluBelge.h"

#include <QString>
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

// Empty when valid, else the first error's text.
std::string dogrula(const QByteArray &xml, int xsdSurumu)
{
    const std::string yol = std::string(PELORIN_TEST_VERI) + "/xsd/GGECICI_" + std::to_string(xsdSurumu) + ".xsd";
    std::string hata;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(yol.c_str());
    xmlSchemaPtr sema = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!sema)
        return "schema not loaded: " + yol;
    xmlDocPtr belge = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!belge) {
        xmlSchemaFree(sema);
        return "document not parsed";
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(sema);
    xmlSchemaSetValidStructuredErrors(
        vc,
        [](void *hedef, xmlErrorPtr e) {
            auto *h = static_cast<std::string *>(hedef);
            if (h->empty())
                *h = std::to_string(e->line) + ": " + (e->message ? e->message : "");
        },
        &hata);
    const int sonuc = xmlSchemaValidateDoc(vc, belge);
    xmlSchemaFreeValidCtxt(vc);
    xmlFreeDoc(belge);
    xmlSchemaFree(sema);
    if (sonuc != 0 && hata.empty())
        hata = "invalid";
    return hata;
}

TEST(VeriXsd, DoluBelgeKendiSurumundeGecerli)
{
    TDoluBelge dolu;
    ASSERT_TRUE(dolu.Hazir());
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const QByteArray xml = dolu.Yaz("GGECICI_1", n);
        EXPECT_EQ(dogrula(xml, n), "");
        // Written in ISO-8859-9: the Turkish capital S with cedilla is one byte.
        EXPECT_TRUE(xml.contains("encoding=\"ISO-8859-9\""));
        EXPECT_TRUE(xml.contains('\xDE'));
    }
}

TEST(VeriXsd, SurumlerAyrilir)
{
    TDoluBelge dolu;
    ASSERT_TRUE(dolu.Hazir());
    struct Durum
    {
        int belge, xsd;
        const char *fark; // the member that sets them apart
    };
    const Durum durumlar[] = {
        {2, 3, "kanunenKabulEdilmeyenGiderler"},
        {3, 2, "yatirimIndirimi"},
        {11, 10, "brutKazancDagilimlari"},
        {15, 14, "ortakVkn"},
        {5, 6, "kanun4325Kapsami"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.fark);
        const QByteArray xml = dolu.Yaz("GGECICI_1", d.belge);
        EXPECT_TRUE(xml.contains(QByteArray("<") + d.fark + ">"));
        const std::string hata = dogrula(xml, d.xsd);
        EXPECT_NE(hata.find(d.fark), std::string::npos) << hata;
    }
}

TEST(VeriXsd, KisitlarDenetlenir)
{
    TDoluBelge dolu;
    ASSERT_TRUE(dolu.Hazir());
    const QByteArray xml = dolu.Yaz("GGECICI_1", 15);
    struct Durum
    {
        const char *once, *sonra, *hata;
    };
    const Durum durumlar[] = {
        {"<vdKodu>123456</vdKodu>", "<vdKodu>12345</vdKodu>", "vdKodu"},
        {"<vdKodu>123456</vdKodu>", "<vdKodu>12345a</vdKodu>", "vdKodu"},
        {"<odenecek>12.5</odenecek>", "", "devreden"},
        {"<odenecek>12.5</odenecek>", "<odenecek>12.555</odenecek>", "odenecek"},
        {" kodVer=\"GGECICI\"", "", "kodVer"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sonra);
        ASSERT_TRUE(xml.contains(d.once));
        QByteArray bozuk = xml;
        bozuk.replace(d.once, d.sonra);
        const std::string hata = dogrula(bozuk, 15);
        EXPECT_NE(hata.find(d.hata), std::string::npos) << hata;
    }
}

} // namespace
