// The stamp-duty binding from its data file: the element order of the tree, and the description of a paper that
// only versions 3 to 5 write.
#include "BildirimTestleri.h"
#include "declarations/XmlBelgesi.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TVelnaXML> damga(int surum)
{
    auto belge = TVelnaXML::Olustur(u"DAMGA_1"_s);
    belge->SetXSDSemasi(u"DAMGA_%1"_s.arg(surum));
    TXmlOge *k = belge->beyanname();
    k->Oge(u"kodVer"_s)->SetDeger(u"DAMGA_%1"_s.arg(surum));
    TXmlOge *kagit = k->Liste(u"ozel/duzenlenenKagitlar"_s)->Add();
    kagit->Oge(u"siraNo"_s)->SetDeger(1);
    kagit->Oge(u"duzenlemeTarihi"_s)->SetDeger(QDate(2019, 3, 5));
    kagit->Oge(u"no"_s)->SetDeger(u"A-12"_s);
    kagit->Oge(u"turu"_s)->SetDeger(u"Sözleşme"_s);
    kagit->Oge(u"aciklama"_s)->SetDeger(u"Kira sözleşmesi"_s);
    kagit->Oge(u"icerdigiBelliPara"_s)->SetDeger(u"1000.00"_s);
    kagit->Oge(u"damgaVergisi"_s)->SetDeger(u"9.48"_s);
    k->Oge(u"ozel/toplamDamgaVergisi"_s)->SetDeger(u"9.48"_s);
    return belge;
}

} // namespace

TEST(VeriDamga, TheDescriptionIsWrittenFromVersionThree)
{
    for (int surum = 1; surum <= 5; ++surum) {
        auto belge = damga(surum);
        const QString xml = belge->KaydetKod();
        EXPECT_EQ(xml.contains(u"<aciklama>Kira sözleşmesi</aciklama>"_s), surum >= 3) << surum;
        // the paper's children in the binding's order
        const qsizetype tur = xml.indexOf(u"<turu>"_s), para = xml.indexOf(u"<icerdigiBelliPara>"_s),
                        vergi = xml.indexOf(u"<damgaVergisi>"_s), sira = xml.indexOf(u"<siraNo>"_s);
        EXPECT_TRUE(sira >= 0 && sira < tur && tur < para && para < vergi) << surum;
        EXPECT_TRUE(xml.contains(u"<duzenlemeTarihi>05032019</duzenlemeTarihi>"_s)) << xml.toStdString();
        EXPECT_TRUE(xml.contains(u"<toplamDamgaVergisi>9.48</toplamDamgaVergisi>"_s));
    }
}
