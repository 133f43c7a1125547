// The annual survey document's node layer: value forms, find-or-append of children, element order, the lists and
// the written form, on a real libxml2 tree.
#include "declarations/TuikAnketi.h"

#include <QLocale>
#include <QSet>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Decodes the written bytes as UTF-8, so that Turkish letters compare correctly with the UTF-16
// literals.
QString metin(const TTuikAnketi &b)
{
    return QString::fromUtf8(b.Baytlar());
}

// The tags of the element's children in document order.
QStringList cocuklar(const TTuikDugumu &d)
{
    // Walks the raw libxml2 sibling chain. Text is a node of its own there, so the type test keeps
    // an element's value out of the tag list.
    QStringList l;
    for (xmlNode *c = d.Ham()->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            l << QString::fromUtf8(reinterpret_cast<const char *>(c->name));
    return l;
}

} // namespace

TEST(TuikAnketi, NumbersAreWrittenInTheirTextForms)
{
    // A Turkish locale writes 1234.5 with a comma. Making it the default shows that the number
    // forms do not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The expected texts carry at most 15 significant digits, so 0.1 + 0.2, which is
    // 0.30000000000000004 as a double, comes out as 0.3. A 15-digit whole number stays plain while
    // the 17-digit one is rounded and gets an exponent. On the small side 0.00001 is still
    // positional and 0.000001 is not.
    const struct
    {
        double deger;
        const char *beklenen;
    } ondaliklar[] = {
        {1234.5, "1234.5"},
        {0.000001, "1E-6"},
        {12345678901234567.0, "1.23456789012346E16"},
        {0.1 + 0.2, "0.3"},
        {0.00001, "0.00001"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0, "0"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto &c : ondaliklar)
        EXPECT_EQ(TuikOndalikMetni(c.deger), QString::fromLatin1(c.beklenen)) << c.beklenen;

    TTuikAnketi b;
    TTuikDugumu kok = b.Kok();
    kok.Blok(u"girisim_kimlik"_s).Int32Yaz(u"referans_yil"_s, -5);
    // 2147483648 is one more than a qint32 holds; adres is a 64-bit element, so the range-checked
    // write takes it.
    kok.Blok(u"iletisim_huk_dur"_s).TamSayiYaz(u"adres"_s, 2147483648LL);
    kok.Blok(u"giderler"_s).Int64Yaz(u"gider_elektrik"_s, std::numeric_limits<qint64>::max());
    // Ekle appends an item and hands it back, so the value lands in the new row of the list.
    kok.Liste(u"kesin_mizan"_s).Ekle().DoubleYaz(u"borctoplami"_s, 1234.5);
    const QString x = metin(b);
    EXPECT_TRUE(x.contains(u"<referans_yil>-5</referans_yil>"_s)) << x.toStdString();
    EXPECT_TRUE(x.contains(u"<adres>2147483648</adres>"_s));
    EXPECT_TRUE(x.contains(u"<gider_elektrik>9223372036854775807</gider_elektrik>"_s));
    EXPECT_TRUE(x.contains(u"<borctoplami>1234.5</borctoplami>"_s));
    // The default locale belongs to the whole process and would otherwise stay Turkish for the
    // tests that run after this one.
    QLocale::setDefault(QLocale::c());
}

TEST(TuikAnketi, AValueItsElementCannotHoldIsRefused)
{
    TTuikAnketi b;
    TTuikDugumu kimlik = b.Kok().Blok(u"girisim_kimlik"_s);
    // a 32-bit element takes its range and no more
    EXPECT_NO_THROW(kimlik.TamSayiYaz(u"referans_yil"_s, std::numeric_limits<qint32>::min()));
    // The largest 32-bit value is 2147483647, so this is the first one refused. The read below
    // still finds the earlier minimum, which shows that a refused write leaves the old value in
    // place.
    EXPECT_THROW(kimlik.TamSayiYaz(u"referans_yil"_s, 2147483648LL), TTuikHatasi);
    EXPECT_EQ(kimlik.Int32Oku(u"referans_yil"_s), std::numeric_limits<qint32>::min());
    // a typed write to an element of another type, and a tag the survey does not have
    EXPECT_THROW(kimlik.Int64Yaz(u"referans_yil"_s, 1), TTuikHatasi);
    EXPECT_THROW(kimlik.MetinYaz(u"yok_boyle"_s, u"x"_s), TTuikHatasi);
    // referans_yil is a value inside girisim_kimlik, so asking the root for a block of that name
    // throws.
    EXPECT_THROW(b.Kok().Blok(u"referans_yil"_s), TTuikHatasi);
    EXPECT_THROW(b.Kok().OznitelikYaz(u"baska"_s, u"x"_s), TTuikHatasi);
}

TEST(TuikAnketi, ReadsAppendTheElementAndNumericReadsOfNothingFail)
{
    TTuikAnketi b;
    TTuikDugumu kok = b.Kok();
    // The read throws because there is no number to convert, but the element has been appended by
    // then: Bul, called next, finds it. The order matters, since this failed read is what puts
    // istihdam_saat_haftalik first in the child list below.
    EXPECT_THROW(kok.Int32Oku(u"istihdam_saat_haftalik"_s), TTuikHatasi);
    EXPECT_TRUE(kok.Bul(u"istihdam_saat_haftalik"_s).Gecerli());
    // reading a block twice gives one element, left empty in the document
    kok.Blok(u"girisim_kimlik"_s);
    kok.Blok(u"girisim_kimlik"_s);
    EXPECT_EQ(cocuklar(kok), (QStringList{u"istihdam_saat_haftalik"_s, u"girisim_kimlik"_s}));
    EXPECT_TRUE(metin(b).contains(u"<girisim_kimlik/>"_s));
    // a text read of an empty element is empty; the text keeps what XML must escape
    TTuikDugumu cevap = kok.Blok(u"cevaplayici_bilgi"_s);
    EXPECT_EQ(cevap.MetinOku(u"aciklama"_s), QString());
    cevap.MetinYaz(u"aciklama"_s, u"A & B <Ç>"_s);
    EXPECT_EQ(cevap.MetinOku(u"aciklama"_s), u"A & B <Ç>"_s);
    EXPECT_TRUE(metin(b).contains(u"<aciklama>A &amp; B &lt;Ç&gt;</aciklama>"_s));
    // writing twice leaves one element with the second value
    TTuikDugumu gider = kok.Blok(u"giderler"_s);
    gider.Int64Yaz(u"gider_elektrik"_s, 1);
    gider.Int64Yaz(u"gider_elektrik"_s, 2);
    // The typed writes find the existing element by its tag and replace its text, so two writes
    // leave a single child.
    EXPECT_EQ(gider.CocukSayisi(), 1);
    EXPECT_EQ(gider.Int64Oku(u"gider_elektrik"_s), 2);
}

TEST(TuikAnketi, ChildrenStandInTheOrderTheyWereFirstTouched)
{
    TTuikAnketi b;
    TTuikDugumu kok = b.Kok();
    TTuikDugumu gider = kok.Blok(u"giderler"_s);
    gider.Int64Yaz(u"gider_toplam"_s, 10);
    gider.Int64Yaz(u"gider_elektrik"_s, 3);
    // The second write to gider_toplam changes its value to 11 but not its place, so it still
    // stands before gider_elektrik.
    gider.Int64Yaz(u"gider_toplam"_s, 11);
    EXPECT_EQ(cocuklar(gider), (QStringList{u"gider_toplam"_s, u"gider_elektrik"_s}));
    // Both calls reach the same stoklar block. Its children follow the order of the calls, so code
    // that fills the survey must touch elements in the order the file needs.
    kok.Blok(u"stoklar"_s).Blok(u"yilsonu_stoklari"_s);
    kok.Blok(u"stoklar"_s).Blok(u"yilbasi_stoklari"_s);
    EXPECT_EQ(cocuklar(kok.Blok(u"stoklar"_s)), (QStringList{u"yilsonu_stoklari"_s, u"yilbasi_stoklari"_s}));
    // the second country block alone creates no empty first one
    kok.Blok(u"sermaye_dagilimi_ulke_paylari"_s)
        .Blok(u"yabanci_ulke_paylari"_s)
        .Blok(u"yabanci_ulke_paylari_2_ulke"_s)
        .Int32Yaz(u"yabanci_ortak_ulke2"_s, 276);
    // Walking the path again through Blok reuses the blocks made above, so the check itself adds
    // nothing to the list it compares.
    EXPECT_EQ(cocuklar(kok.Blok(u"sermaye_dagilimi_ulke_paylari"_s).Blok(u"yabanci_ulke_paylari"_s)),
              QStringList{u"yabanci_ulke_paylari_2_ulke"_s});
}

TEST(TuikAnketi, ListsCountTheirItemsAndRefuseAnIndexOutsideThem)
{
    TTuikAnketi b;
    // Asking for the list already creates its element; the items come later through Ekle and
    // Araya.
    TTuikListesi l = b.Kok().Liste(u"yatirimlar"_s);
    EXPECT_EQ(l.OgeEtiketi(), u"yatirim"_s);
    EXPECT_THROW(l.Oge(0), TTuikHatasi);
    EXPECT_THROW(b.Kok().Blok(u"yatirimlar"_s), TTuikHatasi) << "a list is not a block";
    // Neither the refused index nor the refused Blok call has left a child behind.
    EXPECT_EQ(b.Kok().Bul(u"yatirimlar"_s).CocukSayisi(), 0);

    l.Ekle().Int32Yaz(u"yatirim_kod"_s, 1);
    l.Ekle().Int32Yaz(u"yatirim_kod"_s, 2);
    // Araya inserts before the item at the index. Items 1 and 2 become 3, 1, 2 when 3 goes in at
    // position 0.
    l.Araya(0).Int32Yaz(u"yatirim_kod"_s, 3);
    ASSERT_EQ(l.Count(), 3);
    const int beklenen[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l.Oge(i).Int32Oku(u"yatirim_kod"_s), beklenen[i]);
    EXPECT_THROW(l.Oge(3), TTuikHatasi);
    EXPECT_THROW(l.Oge(-1), TTuikHatasi);
    // With three items, 4 lies beyond the end. The count below is still 3, so the refusal happens
    // before an item is made.
    EXPECT_THROW(l.Araya(4), TTuikHatasi);
    EXPECT_EQ(l.Count(), 3);
}

TEST(TuikAnketi, TheDocumentIsWrittenWithItsRootAttributesInOrderAndOneTabALevel)
{
    TTuikAnketi b;
    TTuikDugumu kok = b.Kok();
    kok.OznitelikYaz(u"tur"_s, u"tuik_evt_yshi"_s);
    kok.OznitelikYaz(u"ver"_s, u"1.0.0"_s);
    kok.Blok(u"girisim_kimlik"_s).Int32Yaz(u"referans_yil"_s, 2024);
    kok.Int32Yaz(u"yurtdisi_sube"_s, 2);
    // The whole text is compared, so this also fixes the declaration, the line ends and the final
    // newline. An element holding a value stays on one line; a block puts its children one tab
    // deeper.
    EXPECT_EQ(metin(b), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<tuik_anket tur=\"tuik_evt_yshi\" ver=\"1.0.0\">\n"
                        "\t<girisim_kimlik>\n"
                        "\t\t<referans_yil>2024</referans_yil>\n"
                        "\t</girisim_kimlik>\n"
                        "\t<yurtdisi_sube>2</yurtdisi_sube>\n"
                        "</tuik_anket>\n"_s);
    // Clearing drops the root with its attributes and children. The next Kok call makes a bare
    // root, and the handle taken before the clearing is not used again.
    b.Temizle();
    b.Kok();
    EXPECT_EQ(metin(b), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tuik_anket/>\n"_s);
}

TEST(TuikAnketi, TheTagTableHoldsEverySurveyElementOnce)
{
    const auto etiketler = TuikEtiketleri();
    // Collects the paths already met, so that a path listed twice is reported by name.
    QSet<QString> gorulen;
    for (const auto &[yol, tur] : etiketler) {
        EXPECT_NE(tur, TTuikDegerTuru::Yok) << yol.toStdString();
        EXPECT_FALSE(gorulen.contains(yol)) << yol.toStdString();
        gorulen.insert(yol);
    }
    // Paths are relative to the root and joined with slashes, an attribute is marked with @, and a
    // value in a list includes the item's tag, as in kesin_mizan/mizan_satiri/hesapkodu.
    const struct
    {
        const char *yol;
        TTuikDegerTuru tur;
    } ornekler[] = {
        {"@tur", TTuikDegerTuru::Oznitelik},
        {"iletisim_huk_dur/adres", TTuikDegerTuru::Int64},
        {"personel_bilgileri/ucretsiz_calisan/istihdam_ucretsiz_erkek", TTuikDegerTuru::Int32},
        {"stoklar/yilsonu_stoklari/stok_ys_toplam", TTuikDegerTuru::Int64},
        {"yerel_birim_bilgileri/yerel_birim/ciro_birim_pay", TTuikDegerTuru::Double},
        {"kesin_mizan/mizan_satiri/hesapkodu", TTuikDegerTuru::Int32},
        {"sermaye_dagilimi_ulke_paylari/yabanci_ulke_paylari/asil_kontrol_eden_birim/kurumsal_ortak_ulke_ad",
         TTuikDegerTuru::Int32},
        {"kesin_mizan", TTuikDegerTuru::Liste},
    };
    for (const auto &o : ornekler)
        EXPECT_EQ(TuikDegerTuru(QString::fromLatin1(o.yol)), o.tur) << o.yol;
}
