#include "common/Cevirmeler_Dosya.h"
#include "database/FbHata.h"
#include "database/Servisler.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Belge(const char *govde)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + govde;
}

// Records the message boxes of the database layer for the life of the object.
struct MesajKaydedici
{
    QStringList mesajlar;
    MesajKaydedici()
    {
        VeritabaniServisleri().VeritabaniMesajKancasi = [this](const TVtMesaj &m) {
            mesajlar.append(m.Metin);
            return 0;
        };
    }
    ~MesajKaydedici() { VeritabaniServisleri().VeritabaniMesajKancasi = {}; }
};

// A model that gives every written property a value other than its default.
void OrnekModel(TFirebirdDatabaseDesigner &d)
{
    TFirebirdTableCreator *cari = d.Add();
    cari->TableName = u"CARI"_s;
    cari->FieldDefs.Add(u"ID"_s, fbtAutoInc, 0, true, 0, true);
    cari->FieldDefs.Add(u"UNVAN"_s, fbtString, 50, false, 0, false, u"A'B"_s, u"001 - UNVAN - <String(50)> & co"_s,
                        u"Ünvan"_s, vetComboBoxText, u"Genel"_s, u"Kart"_s, u"UTF8"_s, u"UNICODE_CI"_s, 50);
    cari->FieldDefs.Add(u"TUTAR"_s, fbtDecimal, 18, false, 4);
    cari->IndexDefs.Add(u"IX_CARI_UNVAN"_s, u"UNVAN"_s, fixUnique | fixDescending);
    cari->IndexDefs.Add(u"IX_CARI_ID"_s, u"ID"_s);
    cari->ForeignKeys.Add(u"FK_CARI_GRUP"_s, u"GRUP_ID"_s, u"GRUP"_s, u"ID"_s, fktCascade, fktSetNull, u"IX_G"_s,
                          isDesc);
    cari->ForeignKeys.Add(u"FK_BOS"_s, {}, {}, {}, fktSetDefault);
    TFirebirdTrigger *g = cari->Triggers.Add();
    g->Name = u"TR_CARI"_s;
    g->Code = QStringList{u"ACTIVE BEFORE INSERT"_s, u"AS"_s, u"begin"_s, u"end"_s};
    cari->Triggers.Add()->Code = QStringList{u"  "_s, QString()};

    TFirebirdTableCreator *surum = d.Add();
    surum->TableName = u"DBVERSION"_s;
    surum->FieldDefs.Add(u"VERSION"_s, fbtInteger);

    TVeriTasarimiView *v = d.Viewler.Add();
    v->ViewName = u"V_CARI"_s;
    v->ViewSQL = QStringList{u"AS"_s, u"SELECT ID FROM CARI"_s};
    TFirebirdStoredProcedure *p = d.Prosedurler.Add();
    p->Name = u"P_TOPLA"_s;
    p->Code = QStringList{u"(A INTEGER)"_s, u"AS"_s, u"begin"_s, u"end"_s};
}

const char *const kOrnekXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Database><Tables><CARI>"
    "<Fields>"
    "<Field><Name>ID</Name><Type>AutoInc</Type><Primary>true</Primary><Required>true</Required></Field>"
    "<Field><Name>UNVAN</Name><Type>String</Type><Size>50</Size>"
    "<Description>001 - UNVAN - &lt;String(50)&gt; &amp; co</Description><DefaultData>A'B</DefaultData>"
    "<Label>Ünvan</Label><Editor>ComboBox (Text)</Editor><Grup>Genel</Grup><UstGrup>Kart</UstGrup>"
    "<KarakterSeti>UTF8</KarakterSeti><Dizilim>UNICODE_CI</Dizilim></Field>"
    "<Field><Name>TUTAR</Name><Type>Decimal</Type><Size>18</Size><Precision>4</Precision></Field>"
    "</Fields>"
    "<Indexes>"
    "<Index><Name>IX_CARI_UNVAN</Name><Fields>UNVAN</Fields><Unique>true</Unique><Descending>true</Descending></Index>"
    "<Index><Name>IX_CARI_ID</Name><Fields>ID</Fields></Index>"
    "</Indexes>"
    "<ForeignKeys>"
    "<Index><Name>FK_CARI_GRUP</Name><Fields>GRUP_ID</Fields><MasterTable>GRUP</MasterTable>"
    "<MasterFields>ID</MasterFields><Update>Değişikliği Uygula</Update><Delete>Boş Değer Ata</Delete>"
    "<IndexName>IX_G</IndexName><IndexSorting>Azalan</IndexSorting></Index>"
    "<Index><Name>FK_BOS</Name><Update>Default Değer Ata</Update><Delete>İşlem Yapma</Delete>"
    "<IndexSorting>Artan</IndexSorting></Index>"
    "</ForeignKeys>"
    "<Triggers>"
    "<Index><Name>TR_CARI</Name><Code>ACTIVE BEFORE INSERT\nAS\nbegin\nend</Code></Index>"
    "<Index><Name>YENI_TRIGGER</Name></Index>"
    "</Triggers>"
    "</CARI></Tables>"
    "<Views><V_CARI><SQL>AS\nSELECT ID FROM CARI</SQL></V_CARI></Views>"
    "<Procedures><P_TOPLA><Code>(A INTEGER)\nAS\nbegin\nend</Code></P_TOPLA></Procedures>"
    "</Database>\n";

} // namespace

TEST(VeriTasarimi, WriterMatchesGoldenAndReadsBackEqual)
{
    TFirebirdDatabaseDesigner d;
    OrnekModel(d);
    const QByteArray yazilan = d.SaveToBytes();
    EXPECT_EQ(QString::fromUtf8(yazilan).toStdString(), QString::fromUtf8(kOrnekXml).toStdString());

    // Every property the writer knows is set in the model, so writing what was read gives the same bytes only
    // when the reader took every one of them back.
    TFirebirdDatabaseDesigner okunan;
    okunan.LoadFromBytes(yazilan);
    EXPECT_EQ(okunan.SaveToBytes(), yazilan);

    ASSERT_EQ(okunan.Count(), 1); // DBVERSION dropped by the writer
    const TFirebirdTableCreator *cari = okunan[0];
    EXPECT_EQ(cari->PrimaryKey(), u"ID"_s);
    EXPECT_EQ(cari->FieldDefs[1]->KarakterSayisi, 50);
    EXPECT_EQ(cari->FieldDefs[0]->KarakterSayisi, 0);
    EXPECT_EQ(cari->Triggers[1]->Code, QStringList());
    EXPECT_EQ(okunan.Prosedurler[0]->Code.size(), 4);
}

TEST(VeriTasarimi, FileAndStreamRoundTrip)
{
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString yol = dizin.filePath(u"tasarim.xml"_s);

    TFirebirdDatabaseDesigner d;
    OrnekModel(d);
    d.SaveToFile(yol);
    TFirebirdDatabaseDesigner okunan;
    okunan.LoadFromFile(yol);
    EXPECT_EQ(okunan.SaveToBytes(), d.SaveToBytes());

    QBuffer tampon;
    tampon.open(QIODevice::ReadWrite);
    okunan.SaveToStream(tampon);
    tampon.seek(0);
    TFirebirdDatabaseDesigner akistan;
    akistan.LoadFromStream(tampon);
    EXPECT_EQ(akistan.SaveToBytes(), d.SaveToBytes());

    // A missing file throws before anything is cleared.
    EXPECT_THROW(akistan.LoadFromFile(dizin.filePath(u"yok.xml"_s)), TVeritabaniHatasi);
    EXPECT_EQ(akistan.Count(), 1);
}

// A schema file the disk cannot take whole is an error, and the file that was there stays as it was.
TEST(VeriTasarimi, AFileCutShortOnTheDiskIsAnErrorAndLeavesTheOldOne)
{
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(u"tasarim.xml"_s);
    TFirebirdDatabaseDesigner d;
    OrnekModel(d);
    ASSERT_GT(d.SaveToBytes().size(), 256);
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    {
        TDosyaBoyuSiniri sinir(256);
        EXPECT_THROW(d.SaveToFile(yol), TVeritabaniHatasi);
    }
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("eski"));
}

TEST(VeriTasarimi, FileOverTheSizeLimitIsRefusedUnread)
{
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString yol = dizin.filePath(u"buyuk.xml"_s);
    {
        // sparse: refused by its size alone
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><Database><Tables>");
        ASSERT_TRUE(f.resize(kEnBuyukXmlDosyasi + 1));
    }
    TFirebirdDatabaseDesigner d;
    OrnekModel(d);
    try {
        d.LoadFromFile(yol);
        ADD_FAILURE() << "read";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), u"Veri tasarımı okunamadı: \"%1\" dosyası çok büyük: en fazla 256 MB olan dosyalar "
                             "okunabilir."_s.arg(yol));
    }
    EXPECT_EQ(d.Count(), 0);
}

TEST(VeriTasarimi, WriterRefusesNamesThatAreNotElementNames)
{
    TFirebirdDatabaseDesigner d;
    OrnekModel(d);
    d.Add()->TableName = u"1 TABLO"_s;
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    EXPECT_THROW(d.SaveToStream(tampon), TVeritabaniHatasi);
    EXPECT_TRUE(tampon.data().isEmpty());
}

TEST(VeriTasarimi, ReaderCases)
{
    struct Durum
    {
        const char *ad;
        QByteArray xml;
        std::function<void(const TFirebirdDatabaseDesigner &)> kontrol;
    };
    const std::vector<Durum> durumlar = {
        {"no declaration: the lone root is not read",
         "<Database><Tables><T><Fields><F><Name>A</Name></F></Fields></T></Tables></Database>",
         [](const TFirebirdDatabaseDesigner &d) { EXPECT_EQ(d.Count(), 0); }},
        {"root Tablo holds the tables; its Views and Procedures still read",
         Belge("<Tablo><T1/><Views><V1><SQL>AS</SQL></V1></Views><T2/>"
               "<Procedures><P1><Code>AS</Code></P1></Procedures></Tablo>"),
         [](const TFirebirdDatabaseDesigner &d) {
             ASSERT_EQ(d.Count(), 2);
             EXPECT_EQ(d[0]->TableName, u"T1"_s);
             EXPECT_EQ(d[1]->TableName, u"T2"_s);
             ASSERT_EQ(d.Viewler.Count(), 1);
             EXPECT_EQ(d.Viewler[0]->ViewSQL, QStringList{u"AS"_s});
             ASSERT_EQ(d.Prosedurler.Count(), 1);
             EXPECT_EQ(d.Prosedurler[0]->Name, u"P1"_s);
         }},
        {"DBVERSION, Views and Procedures under Tables are not tables",
         Belge("<Database><Tables><DBVERSION/><A/><Views/><Procedures/><dbversion/></Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) {
             ASSERT_EQ(d.Count(), 1);
             EXPECT_EQ(d[0]->TableName, u"A"_s);
         }},
        {"item tags are ignored; foreign keys and triggers under Index read back",
         Belge("<Database><Tables><T>"
               "<Fields><Alan><Name>A</Name><Type>Integer</Type></Alan><!-- not an item --></Fields>"
               "<ForeignKeys><Index><Name>FK</Name></Index></ForeignKeys>"
               "<Triggers><Index><Name>TR</Name><Code>AS\r\nbegin\rend\n</Code></Index></Triggers>"
               "</T></Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) {
             ASSERT_EQ(d.Count(), 1);
             EXPECT_EQ(d[0]->FieldDefs.Count(), 1);
             EXPECT_EQ(d[0]->ForeignKeys.Count(), 1);
             ASSERT_EQ(d[0]->Triggers.Count(), 1);
             EXPECT_EQ(d[0]->Triggers[0]->Code, (QStringList{u"AS"_s, u"begin"_s, u"end"_s}));
         }},
        {"value rules: sizes, kinds, editors, truth values",
         Belge("<Database><Tables><T><Fields>"
               "<F><Name>A</Name><Type>sTrInG</Type><Size>40</Size><Required>True</Required>"
               "<Editor>combobox (itemindex)</Editor></F>"
               "<F><Name>B</Name><Type>Karakter</Type><Size>0</Size><Primary>false</Primary>"
               "<Editor>ComboBox (Text)</Editor></F>"
               "<F><Name>C</Name><Size>abc</Size><Primary>1</Primary><Editor>Slider</Editor></F>"
               "</Fields></T></Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) {
             const TFirebirdFieldDefs &f = d[0]->FieldDefs;
             EXPECT_EQ(f[0]->DataType, fbtString);
             EXPECT_EQ(f[0]->Size, 40);
             EXPECT_EQ(f[0]->KarakterSayisi, 40);
             EXPECT_TRUE(f[0]->Required);
             EXPECT_EQ(f[0]->EditorTipi, vetComboBoxItem);
             EXPECT_EQ(f[1]->DataType, fbtUnknown);
             EXPECT_EQ(FirebirdTipMetni(f[1]->DataType, 0, 0, false), QString());
             EXPECT_EQ(f[1]->Size, 0);
             EXPECT_EQ(f[1]->KarakterSayisi, 0);
             EXPECT_FALSE(f[1]->PrimaryKey);
             EXPECT_EQ(f[1]->EditorTipi, vetComboBoxText);
             EXPECT_EQ(f[2]->DataType, fbtUnknown);
             EXPECT_EQ(f[2]->Size, 0);
             EXPECT_TRUE(f[2]->PrimaryKey);
             EXPECT_EQ(f[2]->EditorTipi, vetTanimsiz);
             EXPECT_EQ(d[0]->PrimaryKey(), u"C"_s);
         }},
        {"rule names compare with case after trimming; sort names without case",
         Belge("<Database><Tables><T><ForeignKeys>"
               "<K><Name>K1</Name><Update>değişikliği uygula</Update><Delete> Değişikliği Uygula </Delete>"
               "<IndexSorting> AZALAN </IndexSorting></K>"
               "<K><Name>K2</Name><Update>Boş Değer Ata</Update><Delete>CASCADE</Delete>"
               "<IndexSorting>Desc</IndexSorting></K>"
               "</ForeignKeys></T></Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) {
             const TFirebirdForeignKeys &k = d[0]->ForeignKeys;
             EXPECT_EQ(k[0]->Update, fktNoAction);
             EXPECT_EQ(k[0]->Delete, fktCascade);
             EXPECT_EQ(k[0]->IndexSorting, isDesc);
             EXPECT_EQ(k[1]->Update, fktSetNull);
             EXPECT_EQ(k[1]->Delete, fktNoAction);
             EXPECT_EQ(k[1]->IndexSorting, isAsc);
         }},
        {"older layout: procedures inside a table belong to the designer",
         Belge("<Database><Tables><T><Procedures><Eski><Name>P_ESKI</Name><Code>AS\nbegin end</Code></Eski>"
               "</Procedures></T></Tables><Procedures><P_YENI><Code/></P_YENI></Procedures></Database>"),
         [](const TFirebirdDatabaseDesigner &d) {
             ASSERT_EQ(d.Prosedurler.Count(), 2);
             EXPECT_EQ(d.Prosedurler[0]->Name, u"P_ESKI"_s);
             EXPECT_EQ(d.Prosedurler[0]->Code, (QStringList{u"AS"_s, u"begin end"_s}));
             EXPECT_EQ(d.Prosedurler[1]->Name, u"P_YENI"_s);
             EXPECT_TRUE(d.Prosedurler[1]->Code.isEmpty());
         }},
        {"character references and predefined entities read as their characters",
         Belge("<Database><Tables><T><Fields><F><Name>A&amp;B&#x130;<![CDATA[<C>]]></Name></F></Fields></T>"
               "</Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) { EXPECT_EQ(d[0]->FieldDefs[0]->Name, u"A&Bİ<C>"_s); }},
        {"a DOCTYPE takes the root's place: nothing is read and no entity is loaded",
         Belge("<!DOCTYPE Database [<!ENTITY dis SYSTEM \"file:///yok/yok.xml\"><!ENTITY ic \"GIZLI\">]>"
               "<Database><Tables><T><Fields><F><Name>A&dis;&ic;</Name></F></Fields></T></Tables></Database>"),
         [](const TFirebirdDatabaseDesigner &d) { EXPECT_EQ(d.Count(), 0); }},
    };
    for (const Durum &c : durumlar) {
        SCOPED_TRACE(c.ad);
        TFirebirdDatabaseDesigner d;
        OrnekModel(d); // what was there before is replaced
        ASSERT_NO_THROW(d.LoadFromBytes(c.xml));
        c.kontrol(d);
    }
}

TEST(VeriTasarimi, MalformedXmlThrowsWithPositionAndClearsTheModel)
{
    struct Durum
    {
        QStringList satirlar;
        int satir, sutun;
        const char *neden; // the first fault, not what the parser said after it
    };
    const std::vector<Durum> durumlar = {
        {{u"<?xml version=\"1.0\"?>"_s, u"<Database>"_s, u"  <Tables>"_s, u"</Database>"_s},
         4,
         12,
         "Opening and ending tag mismatch: Tables line 3 and Database"},
        {{u"<?xml version=\"1.0\"?>"_s, u"<Database><Tables><T a=1/></Tables></Database>"_s}, 2, 24, "AttValue"},
        {{}, 1, 1, "Document is empty"},
    };
    for (const Durum &c : durumlar) {
        SCOPED_TRACE(c.satirlar.join(u'\n').toStdString());
        TVeriTAsarimi t;
        t.SetXML(QStringList{u"<?xml version=\"1.0\"?>"_s, u"<Database><Tables><A/></Tables></Database>"_s});
        ASSERT_EQ(t.Tablolar.Count(), 1);
        try {
            t.SetXML(c.satirlar);
            ADD_FAILURE() << "no error";
        } catch (const TVeritabaniHatasi &h) {
            EXPECT_TRUE(
                h.Mesaj().startsWith(u"Veri tasarımı okunamadı (satır %1, sütun %2): "_s.arg(c.satir).arg(c.sutun)))
                << h.Mesaj().toStdString();
            EXPECT_TRUE(h.Mesaj().contains(QLatin1StringView(c.neden))) << h.Mesaj().toStdString();
        }
        EXPECT_EQ(t.Tablolar.Count(), 0);
        EXPECT_EQ(t.XML(), c.satirlar);
    }
}

// A design file's entities are expanded as its names are read: one that would grow past the limit is refused
// before any of it is taken.
TEST(VeriTasarimi, EntitiesExpandingPastTheLimitAreRefused)
{
    // one long entity, many times: a description of 10 MB
    const QStringList satirlar{
        u"<?xml version=\"1.0\"?>"_s, u"<!DOCTYPE Database [<!ENTITY e \"%1\">]>"_s.arg(QString(50000, u'x')),
        u"<Database><Tables><A><Description>%1</Description></A></Tables></Database>"_s.arg(u"&e;"_s.repeated(200))};
    TVeriTAsarimi t;
    try {
        t.SetXML(satirlar);
        ADD_FAILURE() << "no error";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_TRUE(h.Mesaj().startsWith(u"Veri tasarımı okunamadı: XML belgesindeki varlıklar açılınca"_s))
            << h.Mesaj().toStdString();
    }
    EXPECT_EQ(t.Tablolar.Count(), 0);
}

TEST(VeriTasarimi, ItemsWithoutNameThrowAndAddNothing)
{
    TFirebirdTableCreator t(u"T"_s);
    try {
        t.FieldDefs.Add(QString(), fbtInteger, 0, false, 0, true);
        ADD_FAILURE() << "no error";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), u"Field name missing"_s);
    }
    EXPECT_THROW(t.IndexDefs.Add(u" "_s, u"A"_s), TVeritabaniHatasi);
    EXPECT_THROW(t.ForeignKeys.Add(QString(), u"A"_s, u"M"_s, u"ID"_s), TVeritabaniHatasi);
    EXPECT_EQ(t.FieldDefs.Count() + t.IndexDefs.Count() + t.ForeignKeys.Count(), 0);
    EXPECT_TRUE(t.PrimaryKey().isEmpty());

    // The first primary-key field names the table's key; later ones do not replace it.
    t.FieldDefs.Add(u"X"_s, fbtInteger);
    t.FieldDefs.AddPrimary(u"ID"_s, fbtInteger);
    t.FieldDefs.AddPrimary(u"ID2"_s, fbtInteger);
    EXPECT_EQ(t.PrimaryKey(), u"ID"_s);
    EXPECT_TRUE(t.FieldDefs[1]->Required);

    // A field without a name inside a document stops the load and leaves the model cleared.
    TFirebirdDatabaseDesigner d;
    EXPECT_THROW(d.LoadFromBytes(Belge("<Database><Tables><A/><B><Fields><F><Type>Integer</Type></F></Fields></B>"
                                       "</Tables><Views><V/></Views></Database>")),
                 TVeritabaniHatasi);
    EXPECT_EQ(d.Count() + d.Viewler.Count(), 0);
}

TEST(VeriTasarimi, LookUpsIgnoreCase)
{
    TVeriTAsarimi t;
    OrnekModel(t.Tablolar);
    EXPECT_EQ(t.TabloBul(u"cari"_s), t.Tablolar[0]);
    EXPECT_EQ(t.TabloBul(u"YOK"_s), nullptr);
    EXPECT_EQ(t.Tablolar.IndexOf(u"dbVersion"_s), 1);
    EXPECT_EQ(t.Tablolar.IndexOf(u"YOK"_s), -1);
    ASSERT_NE(t.AlanBul(u"Cari"_s, u"unvan"_s), nullptr);
    EXPECT_EQ(t.AlanBul(u"Cari"_s, u"unvan"_s)->Size, 50);
    EXPECT_EQ(t.AlanBul(u"CARI"_s, u"YOK"_s), nullptr);
    EXPECT_EQ(t.AlanBul(u"YOK"_s, u"ID"_s), nullptr);
    EXPECT_EQ(t.Tablolar[0]->IndexDefs.Bul(u"ix_cari_id"_s), t.Tablolar[0]->IndexDefs[1]);
    EXPECT_EQ(t.Tablolar.Viewler.Bul(u"v_cari"_s), t.Tablolar.Viewler[0]);
    EXPECT_EQ(t.Tablolar.Viewler.Bul(u"V_YOK"_s), nullptr);
    EXPECT_EQ(t.Tablolar.Prosedurler.Bul(u"p_topla"_s), t.Tablolar.Prosedurler[0]);
    // Tables added through the designer know their component.
    EXPECT_EQ(t.Tablolar[0]->Tasarim, &t);
    EXPECT_EQ(t.Tablolar[0]->FieldDefs[0]->TableCreator(), t.Tablolar[0]);
}

TEST(VeriTasarimi, AlaniIcerenTabloListesi)
{
    TVeriTAsarimi t;
    const auto tablo = [&](const QString &ad, const QStringList &alanlar) {
        TFirebirdTableCreator *tc = t.Tablolar.Add();
        tc->TableName = ad;
        for (const QString &a : alanlar)
            tc->FieldDefs.Add(a, fbtString, 8);
    };
    tablo(u"T1"_s, {u"FIRMA_KODU"_s, u"YIL"_s, u"AD"_s});
    tablo(u"T2"_s, {u"FIRMA_KODU"_s});
    tablo(u"T3"_s, {u"yil"_s, u"firma_kodu"_s});
    tablo(u"T4"_s, {});

    EXPECT_EQ(t.AlaniIcerenTabloListesi({u"FIRMA_KODU"_s, u"YIL"_s}), (QStringList{u"T1"_s, u"T3"_s}));
    EXPECT_EQ(t.AlaniIcerenTabloListesi({u"FIRMA_KODU"_s, u"FIRMA_KODU"_s}), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
    EXPECT_EQ(t.AlaniIcerenTabloListesi({u"YOK"_s}), QStringList());
    QStringList liste{u"ONCEKI"_s};
    t.AlaniIcerenTabloListesi({}, liste);
    t.AlaniIcerenTabloListesi({u"AD"_s}, liste);
    EXPECT_EQ(liste, (QStringList{u"ONCEKI"_s, u"T1"_s}));
}

TEST(VeriTasarimi, GecerliTanimlayiciyaCevir)
{
    struct Durum
    {
        QString metin;
        bool isaretler, bosluklar;
        QString beklenen;
    };
    const std::vector<Durum> durumlar = {
        {u"ı (."_s, true, true, u"i__."_s},
        {u"ı (."_s, false, false, u"i (."_s},
        {u"ÇÖÜçöüĞğİıŞş"_s, false, false, u"COUcouGgIiSs"_s},
        {u"Ön Muhasebe / Kasa"_s, false, true, u"On_Muhasebe_/_Kasa"_s},
        {u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~´"_s, true, false,
         QString(3, u'_') + u'$' + QString(9, u'_') + u'.' + QString(19, u'_')},
        {u"A1_$ b"_s, true, false, u"A1_$ b"_s},
    };
    for (const Durum &c : durumlar)
        EXPECT_EQ(GecerliTanimlayiciyaCevir(c.metin, c.isaretler, c.bosluklar), c.beklenen) << c.metin.toStdString();
}

TEST(VeriTasarimi, KindsXmlNamesAndColumnTypes)
{
    struct Durum
    {
        TFirebirdFieldType tip;
        const char *xmlAdi;
        const char *kolon; // with Size 50, Precision 2, Booleans as SMALLINT
    };
    // One row per kind in declaration order: the stored order is part of the format.
    const std::vector<Durum> durumlar = {
        {fbtUnknown, "Unknown", ""},
        {fbtString, "String", "VARCHAR(50)"},
        {fbtSmallint, "SmallInt", "SMALLINT"},
        {fbtInteger, "Integer", "INTEGER"},
        {fbtWord, "Word", "INTEGER"},
        {fbtBoolean, "Boolean", "SMALLINT"},
        {fbtFloat, "Float", "DECIMAL(18,9)"},
        {fbtCurrency, "Currency", "DECIMAL(18,4)"},
        {fbtSmallCurrency, "SmallCurrency", "DECIMAL(10,2)"},
        {fbtDecimal, "Decimal", "DECIMAL(50,2)"},
        {fbtBCD, "BCD", ""},
        {fbtDate, "Date", "DATE"},
        {fbtTime, "Time", "TIME"},
        {fbtDateTime, "DateTime", "TIMESTAMP"},
        {fbtBytes, "Bytes", "CHAR(50)"},
        {fbtVarBytes, "VarBytes", "CHAR(50)"},
        {fbtAutoInc, "AutoInc", "INTEGER"},
        {fbtBlob, "Blob", "BLOB"},
        {fbtMemo, "Memo", "BLOB SUB_TYPE TEXT SEGMENT SIZE 50"},
        {fbtDouble, "Double", "DOUBLE PRECISION"},
        {fbtGraphic, "Graphic", "BLOB SUB_TYPE 0 SEGMENT SIZE 50"},
        {fbtFmtMemo, "FmtMemo", "BLOB SUB_TYPE TEXT SEGMENT SIZE 50"},
        {fbtTypedBinary, "TypedBinary", "CHAR(50)"},
        {fbtFixedChar, "FixedChar", "CHAR(1)"},
        {fbtWideString, "WideString", "VARCHAR(50)"},
        {fbtLargeint, "LargeInt", "BIGINT"},
        {fbtADT, "ADT", ""},
        {fbtArray, "Array", ""},
        {fbtReference, "Reference", ""},
        {fbtDataSet, "DataSet", ""},
        {fbtVariant, "Variant", ""},
        {fbtInterface, "Interface", ""},
        {fbtIDispatch, "IDispatch", ""},
        {fbtGuid, "Guid", "CHAR(16) CHARACTER SET OCTETS"},
        {fbtTimeStamp, "TimeStamp", "TIMESTAMP"},
        {fbtFMTBcd, "FMTBcd", ""},
        {fbtByte, "Byte", "CHAR(1)"},
    };
    ASSERT_EQ(int(durumlar.size()), FirebirdFieldTypeSayisi);
    for (size_t i = 0; i < durumlar.size(); ++i) {
        const Durum &c = durumlar[i];
        SCOPED_TRACE(c.xmlAdi);
        EXPECT_EQ(int(c.tip), int(i));
        EXPECT_EQ(AlanTipiXmlAdi(c.tip), QLatin1StringView(c.xmlAdi));
        EXPECT_EQ(AlanTipiXmlAdindan(QString::fromLatin1(c.xmlAdi).toUpper()), c.tip);
        EXPECT_EQ(FirebirdTipMetni(c.tip, 50, 2, false), QLatin1StringView(c.kolon));
    }
    EXPECT_EQ(FirebirdTipMetni(fbtBoolean, 0, 0, true), u"CHAR(1)"_s);
    EXPECT_EQ(FirebirdTipMetni(fbtMemo, 0, 0, false), u"BLOB SUB_TYPE TEXT"_s);
    EXPECT_EQ(FirebirdTipMetni(fbtGraphic, -1, 0, false), u"BLOB SUB_TYPE 0"_s);
    EXPECT_EQ(FirebirdTipMetni(fbtDecimal, 18, 4, false), u"DECIMAL(18,4)"_s);
}

TEST(VeriTasarimi, EditorXmlNames)
{
    const char *const adlar[] = {"",
                                 "Label",
                                 "TextEdit",
                                 "Memo",
                                 "RichEdit",
                                 "ComboBox (IlkParametre)",
                                 "ComboBox (ItemIndex)",
                                 "ComboBox (ItemValue)",
                                 "MaskEdit",
                                 "ButtonEdit",
                                 "CheckBox",
                                 "HesapKodu",
                                 "FilterLookup",
                                 "CurrencyEdit",
                                 "FloatEdit",
                                 "SpinEdit",
                                 "RadioGroup",
                                 "TrackBar",
                                 "ProgressBar",
                                 "Image",
                                 "DateEdit",
                                 "TimeEdit",
                                 "DateTimeEdit",
                                 "IntegerEdit",
                                 "ComboBox (Text)",
                                 "ImageComboBox"};
    ASSERT_EQ(int(std::size(adlar)), VeriTasarimiEditorTipiSayisi);
    for (int i = 0; i < VeriTasarimiEditorTipiSayisi; ++i) {
        const auto tip = TVeriTasarimiEditorTipi(i);
        EXPECT_EQ(EditorTipiXmlAdi(tip), QLatin1StringView(adlar[i]));
        EXPECT_EQ(EditorTipiXmlAdindan(QString::fromLatin1(adlar[i]).toLower()), tip) << adlar[i];
    }
    EXPECT_EQ(vetDateTime, 22);
    EXPECT_EQ(vetComboBoxText, 24);
}

TEST(VeriTasarimi, AlanTanimMetni)
{
    TVeriTAsarimi bilesen;
    bilesen.KarakterSeti = u"ISO8859_9"_s;
    bilesen.Siralama = u"TR_TR"_s;
    TVeriTAsarimi bosBilesen;
    bosBilesen.KarakterSeti.clear();
    bosBilesen.Siralama = u" "_s;

    struct Durum
    {
        std::function<void(TFirebirdFieldDefs &)> ekle;
        const TVeriTAsarimi *tasarim;
        bool charBoolean;
        const char *beklenen;
    };
    const std::vector<Durum> durumlar = {
        // The schema's own examples, without a component: WIN1254 and PXW_TURK.
        {[](auto &f) { f.AddPrimary(u"ID"_s, fbtInteger); }, nullptr, false, "ID INTEGER NOT NULL PRIMARY KEY"},
        {[](auto &f) { f.Add(u"FIRMA_KODU"_s, fbtString, 8); }, nullptr, false,
         "FIRMA_KODU VARCHAR(8) CHARACTER SET WIN1254 COLLATE PXW_TURK"},
        {[](auto &f) { f.Add(u"TIP"_s, fbtInteger, 0, false, 0, false, u"0"_s); }, nullptr, false,
         "TIP INTEGER DEFAULT 0"},
        {[](auto &f) {
             f.Add(u"AYAR_DEGERI"_s, fbtString, 50, false, 0, false, {}, {}, {}, vetTanimsiz, {}, {}, u"UTF8"_s,
                   u"UNICODE_CI"_s);
         },
         nullptr, false, "AYAR_DEGERI VARCHAR(50) CHARACTER SET UTF8 COLLATE UNICODE_CI"},
        {[](auto &f) { f.Add(u"HESAP_GUID"_s, fbtGuid); }, nullptr, false, "HESAP_GUID CHAR(16) CHARACTER SET OCTETS"},
        {[](auto &f) { f.Add(u"TUTAR"_s, fbtCurrency); }, nullptr, false, "TUTAR DECIMAL(18,4)"},
        // Character defaults are quoted, quotes doubled; a primary key that is also required says NOT NULL once.
        {[](auto &f) { f.Add(u"AD"_s, fbtString, 20, true, 0, true, u"O'NUN"_s); }, nullptr, false,
         "AD VARCHAR(20) CHARACTER SET WIN1254 DEFAULT 'O''NUN' NOT NULL PRIMARY KEY COLLATE PXW_TURK"},
        {[](auto &f) { f.Add(u"KOD"_s, fbtInteger, 0, false, 0, true); }, nullptr, false,
         "KOD INTEGER NOT NULL PRIMARY KEY"},
        {[](auto &f) { f.Add(u"AKTIF"_s, fbtBoolean, 0, true, 0, false, u"1"_s); }, nullptr, false,
         "AKTIF SMALLINT DEFAULT 1 NOT NULL"},
        {[](auto &f) { f.Add(u"AKTIF"_s, fbtBoolean, 0, false, 0, false, u"'T'"_s); }, nullptr, true,
         "AKTIF CHAR(1) DEFAULT 'T'"},
        // The component's set and collation apply when the field names none.
        {[](auto &f) { f.Add(u"AD"_s, fbtFixedChar, 1); }, &bilesen, false,
         "AD CHAR(1) CHARACTER SET ISO8859_9 COLLATE TR_TR"},
        {[](auto &f) { f.Add(u"AD"_s, fbtWideString, 5); }, &bosBilesen, false, "AD VARCHAR(5)"},
        {[](auto &f) { f.Add(u"NOT"_s, fbtMemo, 80, false, 0, false, u"x"_s); }, &bilesen, false,
         "NOT BLOB SUB_TYPE TEXT SEGMENT SIZE 80 DEFAULT x"},
    };
    for (const Durum &c : durumlar) {
        TFirebirdTableCreator t(u"T"_s);
        t.Tasarim = const_cast<TVeriTAsarimi *>(c.tasarim);
        c.ekle(t.FieldDefs);
        EXPECT_EQ(AlanTanimMetni(*t.FieldDefs[0], c.charBoolean).toStdString(), c.beklenen);
        EXPECT_EQ(AlanTanimMetni(*t.FieldDefs[0], c.charBoolean, c.tasarim).toStdString(), c.beklenen);
    }
}

TEST(VeriTasarimi, AssignCopiesDeeply)
{
    TVeriTAsarimi kaynak;
    kaynak.KarakterSeti = u"UTF8"_s;
    kaynak.Siralama = u"UNICODE"_s;
    kaynak.BooleanTipi = btString;
    kaynak.Tag = 7;
    OrnekModel(kaynak.Tablolar);
    kaynak.Tablolar[0]->GUID = QUuid::createUuid();
    kaynak.Tablolar.Viewler[0]->Guid = QUuid::createUuid();

    TVeriTAsarimi hedef;
    hedef.Assign(kaynak);
    EXPECT_EQ(hedef.KarakterSeti, u"UTF8"_s);
    EXPECT_EQ(hedef.Siralama, u"UNICODE"_s);
    EXPECT_EQ(hedef.BooleanTipi, btString);
    EXPECT_EQ(hedef.Tag, 7);
    ASSERT_EQ(hedef.Tablolar.Count(), 2);
    EXPECT_EQ(hedef.Tablolar[0]->GUID, kaynak.Tablolar[0]->GUID);
    EXPECT_EQ(hedef.Tablolar.Viewler[0]->Guid, kaynak.Tablolar.Viewler[0]->Guid);
    EXPECT_EQ(hedef.Tablolar[0]->PrimaryKey(), u"ID"_s);
    // The copy belongs to its own component, down to the fields.
    EXPECT_EQ(hedef.Tablolar.Tasarim, &hedef);
    EXPECT_EQ(hedef.Tablolar[0]->Tasarim, &hedef);
    EXPECT_EQ(hedef.Tablolar[0]->FieldDefs[0]->TableCreator(), hedef.Tablolar[0]);
    EXPECT_EQ(hedef.Tablolar.SaveToBytes(), kaynak.Tablolar.SaveToBytes());

    kaynak.Tablolar[0]->FieldDefs[1]->Size = 99;
    kaynak.Tablolar[0]->Triggers[0]->Code.append(u"x"_s);
    kaynak.Tablolar.Prosedurler[0]->Name = u"DEGISTI"_s;
    EXPECT_EQ(hedef.Tablolar[0]->FieldDefs[1]->Size, 50);
    EXPECT_EQ(hedef.Tablolar[0]->Triggers[0]->Code.size(), 4);
    EXPECT_EQ(hedef.Tablolar.Prosedurler[0]->Name, u"P_TOPLA"_s);

    // A free-standing designer takes the source's component reference.
    TFirebirdDatabaseDesigner serbest;
    serbest.Assign(kaynak.Tablolar);
    EXPECT_EQ(serbest.Tasarim, &kaynak);
    EXPECT_EQ(serbest[0]->Tasarim, &kaynak);

    // Assigning a table into the model through the indexed setter copies, it does not share.
    TFirebirdTableCreator yeni(u"YENI"_s);
    yeni.FieldDefs.AddPrimary(u"NO"_s, fbtInteger);
    hedef.Tablolar.SetTableCreator(1, yeni);
    EXPECT_EQ(hedef.Tablolar[1]->TableName, u"YENI"_s);
    EXPECT_EQ(hedef.Tablolar[1]->PrimaryKey(), u"NO"_s);
    EXPECT_EQ(hedef.Tablolar[1]->FieldDefs[0]->TableCreator(), hedef.Tablolar[1]);
}

TEST(VeriTasarimi, AssignFromAnotherKindIsRefused)
{
    MesajKaydedici kayit;
    TVeriTAsarimi bilesen;
    OrnekModel(bilesen.Tablolar);
    TFirebirdTableCreator *tablo = bilesen.Tablolar[0];
    const TVeriTasarimiNesnesi &alan = *tablo->FieldDefs[0];
    const TVeriTasarimiNesnesi &tabloNesnesi = *tablo;

    bilesen.Assign(alan);
    bilesen.Tablolar.Assign(alan);
    tablo->Assign(alan);
    tablo->FieldDefs[1]->Assign(tabloNesnesi);
    tablo->IndexDefs[0]->Assign(alan);
    tablo->ForeignKeys[0]->Assign(alan);
    tablo->Triggers[0]->Assign(alan);
    bilesen.Tablolar.Prosedurler[0]->Assign(alan);
    EXPECT_EQ(kayit.mesajlar, (QStringList{u"TVeriTasarimi yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdDatabaseDesigner yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdTableCreator yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdFieldDef yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdIndexDefs yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdForeignKey yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdTrigger yerine başka bileşen atayamazsınız."_s,
                                           u"TFirebirdStoredProcedure yerine başka bileşen atayamazsınız."_s}));
    EXPECT_THROW(bilesen.Tablolar.Viewler[0]->Assign(alan), TVeritabaniHatasi);

    // Nothing changed.
    TFirebirdDatabaseDesigner ornek;
    OrnekModel(ornek);
    EXPECT_EQ(bilesen.Tablolar.SaveToBytes(), ornek.SaveToBytes());
    EXPECT_EQ(bilesen.Tablolar.Count(), 2);

    // Through the base type an object of the same kind is copied.
    tablo->FieldDefs[1]->Assign(alan);
    EXPECT_EQ(tablo->FieldDefs[1]->Name, u"ID"_s);
}

TEST(VeriTasarimi, ReloadXmlReadsTheLinesAsText)
{
    // The lines are already text: a declaration naming another encoding must not garble them.
    TVeriTAsarimi t;
    t.SetXML({u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"_s, u"<Database><Tables><ŞUBE><Fields>"_s,
              u"<Field><Name>ŞUBE_ADI</Name><Label>Şube adı</Label></Field>"_s,
              u"</Fields></ŞUBE></Tables></Database>"_s});
    ASSERT_NE(t.AlanBul(u"ŞUBE"_s, u"ŞUBE_ADI"_s), nullptr);
    EXPECT_EQ(t.AlanBul(u"ŞUBE"_s, u"ŞUBE_ADI"_s)->Etiket, u"Şube adı"_s);

    // ReloadXML rebuilds from the same lines after the model was changed.
    t.Tablolar.Clear();
    t.ReloadXML();
    EXPECT_EQ(t.Tablolar.Count(), 1);
}
