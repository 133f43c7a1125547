#include "AramaTestYardimci.h"
#include "framework/vxXmlLookup.h"

#include <QFile>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using VelnaXmlDataSet::TVelnaXMLDocument;

namespace {

// Code lists as a declaration brings them: rows as child elements, a field as a child element of the row.
const char *const kKodlar = R"(<?xml version="1.0" encoding="UTF-8"?>
<kodlar>
  <ilKodu>
    <il><kod>34</kod><aciklama>İstanbul</aciklama></il>
    <il><aciklama>İzmir</aciklama><kod>35</kod></il>
    <il><kod>76</kod><aciklama>Iğdır</aciklama></il>
    <il><kod>18</kod><aciklama>Çankırı</aciklama></il>
  </ilKodu>
  <tesvikTebligTipleri/>
</kodlar>
)";

QString Yaz(const QTemporaryDir &dizin, const QString &ad, const QByteArray &icerik)
{
    const QString yol = dizin.filePath(ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return yol;
}

QStringList Alanlar(const VelnaXmlDataSet::TVelnaXMLDataSet &d)
{
    QStringList adlar;
    for (const VelnaXmlDataSet::TXmlAlan &a : d.Fields)
        adlar << a.Ad;
    return adlar;
}

// The descriptions the open drop-down shows, top to bottom.
QStringList Gorunen(TvxXmlLookup *e)
{
    QStringList gorunen;
    QAbstractItemModel *m = e->ListeGorunumu()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        gorunen << m->index(r, 0).data().toString();
    return gorunen;
}

} // namespace

// The fields come from the key and list field names (once each); the rows are the children of the table node;
// a path that names no node gives an empty list without an error, the data set staying closed.
TEST(XmlLookup, AlanlarVeSatirlar)
{
    QTemporaryDir dizin;
    TVelnaXMLDocument belge;
    ASSERT_NO_THROW(belge.LoadFromFile(Yaz(dizin, u"kodlar.xml"_s, kKodlar)));
    const QStringList hepsi = {u"34"_s, u"35"_s, u"76"_s, u"18"_s};
    struct TDurum
    {
        const char *ad;
        QString anahtar;
        QString liste;
        QString yol;
        QStringList alanlar;
        bool acik;
        QStringList kodlar;
    };
    const std::vector<TDurum> durumlar = {
        {"ters bölü", u"kod"_s, u"aciklama"_s, u"kodlar\\ilKodu"_s, {u"kod"_s, u"aciklama"_s}, true, hepsi},
        {"ters ve düz bölü", u"kod"_s, u"aciklama"_s, u"\\kodlar/ilKodu"_s, {u"kod"_s, u"aciklama"_s}, true, hepsi},
        // Without a backslash the whole path is one name.
        {"yalnız düz bölü", u"kod"_s, u"aciklama"_s, u"kodlar/ilKodu"_s, {u"kod"_s, u"aciklama"_s}, false, {}},
        {"aynı ad bir alan", u"kod"_s, u"kod"_s, u"kodlar\\ilKodu"_s, {u"kod"_s}, true, hepsi},
        {"boş düğüm", u"kod"_s, u"aciklama"_s, u"kodlar\\tesvikTebligTipleri"_s, {u"kod"_s, u"aciklama"_s}, true, {}},
        {"olmayan düğüm", u"kod"_s, u"aciklama"_s, u"kodlar\\yok"_s, {u"kod"_s, u"aciklama"_s}, false, {}},
        {"yanlış kök", u"kod"_s, u"aciklama"_s, u"liste\\ilKodu"_s, {u"kod"_s, u"aciklama"_s}, false, {}},
        {"boş yol", u"kod"_s, u"aciklama"_s, u""_s, {u"kod"_s, u"aciklama"_s}, false, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TvxXmlLookup e;
        TvxXmlLookupProperties *p = e.Properties();
        p->KeyFieldNames = d.anahtar;
        p->setListColumns({{d.liste, u"Açıklama"_s}});
        p->setXMLDocument(&belge);
        p->setXMLTabloDugumu(d.yol);
        EXPECT_FALSE(p->DataSet()->Active());
        e.showPopup();
        EXPECT_EQ(p->DataSet()->Active(), d.acik);
        EXPECT_EQ(Alanlar(*p->DataSet()), d.alanlar);
        QStringList kodlar;
        for (int k = 0; k < p->KayitSayisi(); ++k)
            kodlar << p->KayitAnahtari(k).toString();
        EXPECT_EQ(kodlar, d.kodlar);
        EXPECT_EQ(e.ListeGorunumu()->model()->rowCount(), d.kodlar.size());
        e.hidePopup();
    }
}

// The key is the edit value and the description the text; typing narrows the list by the description, folding
// Turkish letters.
TEST(XmlLookup, DegerVeSuzme)
{
    QTemporaryDir dizin;
    TVelnaXMLDocument belge;
    ASSERT_NO_THROW(belge.LoadFromFile(Yaz(dizin, u"kodlar.xml"_s, kKodlar)));
    QWidget pencere;
    auto *e = new TvxXmlLookup(&pencere);
    TvxXmlLookupProperties *p = e->Properties();
    p->KeyFieldNames = u"kod"_s;
    p->setListFieldNames(u"aciklama"_s);
    p->setXMLDocument(&belge);
    p->setXMLTabloDugumu(u"kodlar\\ilKodu"_s);
    pencere.show();
    // A value written before the list opened still shows its description.
    e->setEditValue(u"35"_s);
    EXPECT_EQ(e->EditingText(), u"İzmir"_s);

    struct TDurum
    {
        QString yazilan;
        QStringList aciklamalar;
    };
    const std::vector<TDurum> durumlar = {
        {u"i"_s, {u"İstanbul"_s, u"İzmir"_s}},
        {u"ı"_s, {u"Iğdır"_s, u"Çankırı"_s}},
        {u"ÇAN"_s, {u"Çankırı"_s}},
        {u"x"_s, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        e->setEditingText(QString());
        ::Yaz(e, d.yazilan);
        EXPECT_EQ(Gorunen(e), d.aciklamalar);
        QTest::keyClick(e, Qt::Key_Escape);
    }
    e->setEditingText(u"Iğdır"_s);
    EXPECT_TRUE(e->ValidateEdit());
    EXPECT_EQ(e->EditValue(), QVariant(u"76"_s));

    // A reloaded document drops the old rows; the list reads the new ones.
    ASSERT_NO_THROW(belge.LoadFromXML(u"<kodlar><ilKodu><il><kod>1</kod><aciklama>Adana</aciklama></il></ilKodu>"
                                      u"</kodlar>"_s));
    EXPECT_EQ(p->KayitSayisi(), 1);
    e->showPopup();
    EXPECT_EQ(Gorunen(e), QStringList{u"Adana"_s});
    EXPECT_EQ(p->KayitMetni(0), u"Adana"_s);
}

// The preferred width: each column as wide as its widest text plus 6, one line and one pixel between; a list
// longer than DropDownRows adds a scroll bar.
TEST(XmlLookup, ListeGenisligi)
{
    QString xml = u"<kodlar><t>"_s;
    for (int i = 0; i < 10; ++i)
        xml += u"<s><kod>%1</kod><aciklama>Satır %1</aciklama></s>"_s.arg(i);
    xml += u"</t></kodlar>"_s;
    TVelnaXMLDocument belge;
    ASSERT_NO_THROW(belge.LoadFromXML(xml));
    TvxXmlLookup e;
    TvxXmlLookupProperties *p = e.Properties();
    p->KeyFieldNames = u"kod"_s;
    p->setListFieldNames(u"aciklama"_s);
    p->setXMLDocument(&belge);
    p->setXMLTabloDugumu(u"kodlar\\t"_s);
    p->AlanlariKur();
    const QFontMetrics olcu = e.ListeGorunumu()->fontMetrics();
    int beklenen = 0;
    for (int i = 0; i < 10; ++i)
        beklenen = std::max(beklenen, olcu.horizontalAdvance(u"Satır %1"_s.arg(i)) + 6);
    beklenen += 2;
    p->DropDownRows = 10;
    EXPECT_EQ(p->ListeGenisligi(e.ListeGorunumu()), beklenen);
    p->DropDownRows = 8;
    EXPECT_EQ(p->ListeGenisligi(e.ListeGorunumu()),
              beklenen + e.ListeGorunumu()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// A document loaded after the lookup was set up opens its data set without fields: the first shown text, written
// value or drop-down makes them. Assigning another lookup's settings lists that lookup's node, even over a list
// that was already open.
TEST(XmlLookup, SonradanYuklenenBelgeVeAtama)
{
    TVelnaXMLDocument belge;
    auto kur = [&belge](TvxXmlLookup &e, const QString &yol) {
        e.Properties()->KeyFieldNames = u"kod"_s;
        e.Properties()->setListFieldNames(u"aciklama"_s);
        e.Properties()->setXMLDocument(&belge);
        e.Properties()->setXMLTabloDugumu(yol);
    };
    TvxXmlLookup sutun, editor;
    kur(sutun, u"kodlar\\ilKodu"_s);
    kur(editor, u"kodlar\\ilKodu"_s);
    ASSERT_NO_THROW(belge.LoadFromXML(QString::fromUtf8(kKodlar)));
    ASSERT_TRUE(sutun.Properties()->DataSet()->Active());
    EXPECT_TRUE(sutun.Properties()->DataSet()->Fields.isEmpty());
    EXPECT_EQ(sutun.Properties()->GosterimMetni(u"76"_s), u"Iğdır"_s);
    EXPECT_EQ(sutun.Properties()->GosterimMetni(u"99"_s), u"99"_s);
    editor.setEditValue(u"18"_s);
    EXPECT_EQ(editor.EditingText(), u"Çankırı"_s);

    TvxXmlLookup bos;
    kur(bos, u"kodlar\\tesvikTebligTipleri"_s);
    bos.showPopup();
    ASSERT_TRUE(bos.Properties()->DataSet()->Active());
    EXPECT_EQ(bos.Properties()->KayitSayisi(), 0);
    bos.hidePopup();
    bos.Properties()->Assign(*sutun.Properties());
    EXPECT_EQ(bos.Properties()->XMLTabloDugumu(), u"kodlar\\ilKodu"_s);
    EXPECT_EQ(bos.Properties()->KayitSayisi(), 4);
    EXPECT_EQ(bos.Properties()->AnahtarMetni(u"34"_s), u"İstanbul"_s);
}

// External entities are neither loaded nor substituted; a document that does not parse leaves an empty list.
TEST(XmlLookup, GuvenliOkuma)
{
    QTemporaryDir dizin;
    const QString gizli = Yaz(dizin, u"gizli.txt"_s, "GIZLI-ICERIK");
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE kodlar [<!ENTITY dis SYSTEM \"file://" + gizli.toUtf8() +
                           "\">]>\n<kodlar><t><s><kod>1</kod><aciklama>&dis;</aciklama></s></t></kodlar>";
    TVelnaXMLDocument belge;
    ASSERT_NO_THROW(belge.LoadFromBytes(xml));
    TvxXmlLookup e;
    TvxXmlLookupProperties *p = e.Properties();
    p->KeyFieldNames = u"kod"_s;
    p->setListFieldNames(u"aciklama"_s);
    p->setXMLDocument(&belge);
    p->setXMLTabloDugumu(u"kodlar\\t"_s);
    e.showPopup();
    ASSERT_EQ(p->KayitSayisi(), 1);
    EXPECT_EQ(p->KayitAnahtari(0), QVariant(u"1"_s));
    EXPECT_FALSE(p->KayitMetni(0).contains(u"GIZLI"_s));
    e.hidePopup();

    try {
        belge.LoadFromXML(u"<kodlar><t>"_s);
        ADD_FAILURE() << "bozuk XML kabul edildi";
    } catch (const TXmlHatasi &h) {
        EXPECT_FALSE(h.Metin().isEmpty());
    }
    EXPECT_FALSE(belge.Active());
    EXPECT_FALSE(p->DataSet()->Active());
    EXPECT_EQ(p->KayitSayisi(), 0);
    e.showPopup();
    EXPECT_EQ(e.ListeGorunumu()->model()->rowCount(), 0);
}
