// The program's sources name the members of a declaration's document through the compile-checked constants of
// BaglamaYollari.h, never by a string, so that a misspelt member fails the build and not a user's screen.
//
// The sources read are the program's own under vat/, declarations/ and beyanlar/. A string literal there (plain,
// u"..."_s, QStringLiteral, QLatin1String) counts as a binding path when
//  1. its text is a member path of the bindings: the path of a constant, or its tail from a '/' on
//     ("ekler/gelirVergisiStopaji/isyeriBilgileri" below "ozel"), at least two tags long;
// and, in a file that works on a binding document (it names TXmlOge, TXmlOgeler, TXmlNesne, the binder or the
// header) or is the computation beside such a screen (GGeciciHesabi.cpp beside GGeciciEkrani.cpp), when
//  2. it is the first argument of a look-up in the tree or the binder (Bagla, Oge, Liste, Yol, Bul called through
//     -> or .) or the tag after BAD_CAST, and its text is a member's tag or tags joined by '/';
//  3. it is in the member argument of a setter (MetinAta, TutarAta, SayiAta or a writer's own ...Ata, the second
//     argument) and its text is a member's tag or tags joined by '/' (TutarAta(kb, u"kar"_s, ...));
//  4. it names a list item's member, as its tag or in upper case ("matrah", "MATRAH"), in an argument of the
//     screens' cell helpers (hucre, hucreYaz, yazHucre, tutar, toplam, hucreTutari, sutunToplami, Sutun,
//     UyeSutunu, SutunBul, anahtarSatiri, ret) or first in a column table's entry ({"matrah", "Matrah", true}).
// Comments are not read. Columns of a screen alone (a divisor's parts, a row number) are named constants no member
// has; code lists' fields and names are not members; a text writer's own XML (TXMLBolumu) is no binding, nor are
// the schema-driven declarations (declarations/xsd, xsdekran, beyanlar/muhsgk), whose schema is read at run time.

#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The constants of the generated header: every path, and the tags of the lists' item members.
struct TYollar
{
    QSet<QString> Yollar;
    QSet<QString> Taglar;
    QSet<QString> OgeUyeleri;
};

TYollar yollariOku(const QString &baslik)
{
    TYollar y;
    QFile f(baslik);
    if (!f.open(QIODevice::ReadOnly))
        return y;
    static const QRegularExpression ac(u"^\\s*namespace (\\w+) \\{"_s);
    static const QRegularExpression kapa(u"^\\s*\\} // namespace"_s);
    static const QRegularExpression sabit(u"^\\s*inline constexpr char (\\w+)\\[\\] = \"([^\"]*)\";"_s);
    QStringList adlar;
    for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch m = ac.match(satir); m.hasMatch()) {
            adlar << m.captured(1);
        } else if (kapa.match(satir).hasMatch()) {
            adlar.removeLast();
        } else if (const QRegularExpressionMatch m = sabit.match(satir); m.hasMatch()) {
            const QString deger = m.captured(2);
            y.Yollar << deger;
            y.Taglar << deger.section(u'/', -1);
            // an item's member is named relative to its list, below the declaration's namespace and a block; a
            // block's members by their tags alone (uye) are no item's
            if (!deger.contains(u'/') && m.captured(1) != u"yol"_s && adlar.size() >= 3 && adlar.last() != u"uye"_s)
                y.OgeUyeleri << deger;
        }
    }
    return y;
}

const TYollar &yollar()
{
    static const TYollar y = yollariOku(QStringLiteral(PELORIN_BAGLAMA_BASLIGI));
    return y;
}

int satiri(const QString &metin, qsizetype yer)
{
    return int(QStringView(metin).left(yer).count(u'\n')) + 1;
}

// A string literal's text, as each of the literal's forms writes it: the first capture of the match.
const QString kLiteral =
    u"(?:u8?|QStringLiteral\\(|QLatin1String\\(|QLatin1StringView\\()?\"((?:[^\"\\\\\\n]|\\\\.)*)\""_s;

bool yolKuyrugu(const QString &metin)
{
    if (!metin.contains(u'/') || metin.startsWith(u'/') || metin.endsWith(u'/'))
        return false;
    for (const QString &y : yollar().Yollar)
        if (y == metin || y.endsWith(u'/' + metin))
            return true;
    return false;
}

bool ogeUyesi(const QString &metin)
{
    const TYollar &y = yollar();
    if (y.OgeUyeleri.contains(metin))
        return true;
    if (metin.isEmpty() || metin != metin.toUpper())
        return false;
    for (const QString &u : y.OgeUyeleri)
        if (u.toUpper() == metin)
            return true;
    return false;
}

// The text between the parenthesis at acik and its match; empty when it is not closed.
QString argumanlar(const QString &metin, qsizetype acik)
{
    int derinlik = 0;
    bool literalde = false;
    for (qsizetype i = acik; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (literalde) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                literalde = false;
            continue;
        }
        if (c == u'"')
            literalde = true;
        else if (c == u'(')
            ++derinlik;
        else if (c == u')' && --derinlik == 0)
            return metin.mid(acik + 1, i - acik - 1);
    }
    return {};
}

// The arguments of a call split at its top-level commas.
QStringList argumanListesi(const QString &argumanlar)
{
    QStringList liste;
    int derinlik = 0;
    bool literalde = false;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QChar c = argumanlar.at(i);
        if (literalde) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                literalde = false;
        } else if (c == u'"') {
            literalde = true;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++derinlik;
        } else if (c == u')' || c == u'}' || c == u']') {
            --derinlik;
        } else if (c == u',' && derinlik == 0) {
            liste << argumanlar.mid(bas, i - bas);
            bas = i + 1;
        }
    }
    liste << argumanlar.mid(bas);
    return liste;
}

// The text with its comments blanked out, its lines and positions kept.
QString yorumsuz(QString metin)
{
    enum { kod, literal, karakter, satirYorumu, blokYorumu } durum = kod;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i), sonraki = i + 1 < metin.size() ? metin.at(i + 1) : QChar();
        switch (durum) {
        case kod:
            if (c == u'"')
                durum = literal;
            else if (c == u'\'')
                durum = karakter;
            else if (c == u'/' && sonraki == u'/')
                durum = satirYorumu;
            else if (c == u'/' && sonraki == u'*')
                durum = blokYorumu;
            break;
        case literal:
            if (c == u'\\')
                ++i;
            else if (c == u'"' || c == u'\n')
                durum = kod;
            break;
        case karakter:
            if (c == u'\\')
                ++i;
            else if (c == u'\'' || c == u'\n')
                durum = kod;
            break;
        case satirYorumu:
            if (c == u'\n')
                durum = kod;
            break;
        case blokYorumu:
            if (c == u'*' && sonraki == u'/') {
                metin[i] = metin[i + 1] = u' ';
                ++i;
                durum = kod;
            }
            break;
        }
        if ((durum == satirYorumu || durum == blokYorumu) && metin.at(i) != u'\n')
            metin[i] = u' ';
    }
    return metin;
}

// The folders of the schema-driven declarations, which bind the authority's schema read at run time.
bool semaKlasoru(const QString &yol)
{
    for (const QString &k : {u"declarations/xsd/"_s, u"declarations/xsdekran/"_s, u"beyanlar/muhsgk/"_s})
        if (yol.startsWith(k))
            return true;
    return false;
}

bool baglamaDosyasi(const QString &metin)
{
    static const QRegularExpression tur(u"\\b(TXmlOge|TXmlOgeler|TXmlNesne|TBeyanBaglayici|Baglayici\\(\\))\\b|"
                                        u"#include \"BaglamaYollari\\.h\""_s);
    return tur.match(metin).hasMatch();
}

// The binding paths written as strings in one source file, each as "path:line: "text" (why)"; baglama tells
// whether the file works on a binding document.
QStringList YolHatalari(const QString &yol, const QString &kaynak, bool baglama)
{
    const QString metin = yorumsuz(kaynak);
    QStringList hatalar;
    QSet<qsizetype> bildirilen;
    auto bildir = [&](qsizetype yer, const QString &text, const char *neden) {
        if (bildirilen.contains(yer))
            return;
        bildirilen << yer;
        hatalar << u"%1:%2: \"%3\" (%4)"_s.arg(yol).arg(satiri(metin, yer)).arg(text, QLatin1String(neden));
    };
    static const QRegularExpression literal(kLiteral);
    for (auto it = literal.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // the schema-driven adaptor's paths join the same tags by '\'
        QString t = m.captured(1);
        t.replace(u"\\\\"_s, u"/"_s);
        if (yolKuyrugu(t))
            bildir(m.capturedStart(1), m.captured(1), "a member path");
    }
    if (!baglama)
        return hatalar;
    static const QRegularExpression arama(u"(?:(?:->|\\.)(?:Bagla|Oge|Liste|Yol|Bul)\\(\\s*|BAD_CAST\\s*)"_s +
                                          kLiteral);
    for (auto it = arama.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString t = m.captured(1);
        static const QRegularExpression taglar(u"^[A-Za-z]\\w*(/[A-Za-z]\\w*)+$"_s);
        if (yollar().Taglar.contains(t) || taglar.match(t).hasMatch())
            bildir(m.capturedStart(1), t, "a look-up by a string");
    }
    // a member set by its tag: the setter's second argument, also as a choice of two (a ? u"vkno"_s : ...)
    static const QRegularExpression atayici(u"\\b\\w*Ata\\s*\\("_s);
    for (auto it = atayici.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype acik = m.capturedEnd() - 1;
        const QString a = argumanlar(metin, acik);
        const QStringList l = argumanListesi(a);
        if (l.size() < 2)
            continue;
        const qsizetype ikinci = acik + 1 + l.first().size() + 1;
        static const QRegularExpression taglar(u"^[A-Za-z]\\w*(/[A-Za-z]\\w*)*$"_s);
        for (auto t = literal.globalMatch(l.at(1)); t.hasNext();) {
            const QRegularExpressionMatch lm = t.next();
            const QString tag = lm.captured(1);
            if (taglar.match(tag).hasMatch() && (yollar().Taglar.contains(tag) || tag.contains(u'/')))
                bildir(ikinci + lm.capturedStart(1), tag, "a member set by a string");
        }
    }
    static const QRegularExpression yardimci(u"\\b(hucre|hucreYaz|yazHucre|tutar|toplam|hucreTutari|sutunToplami|"
                                             u"Sutun|UyeSutunu|SutunBul|anahtarSatiri|ret)\\s*\\("_s);
    for (auto it = yardimci.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype acik = m.capturedEnd() - 1;
        const QString a = argumanlar(metin, acik);
        for (auto l = literal.globalMatch(a); l.hasNext();) {
            const QRegularExpressionMatch lm = l.next();
            if (ogeUyesi(lm.captured(1)))
                bildir(acik + 1 + lm.capturedStart(1), lm.captured(1), "a cell's member by a string");
        }
    }
    // an entry of a member, a caption and its flags; a list of names is no column table
    static const QRegularExpression kolon(u"\\{\\s*"_s + kLiteral +
                                          u"\\s*,\\s*\"(?:[^\"\\\\\\n]|\\\\.)*\"\\s*(?:,\\s*(?:true|false)\\s*)*\\}"_s);
    for (auto it = kolon.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (ogeUyesi(m.captured(1)))
            bildir(m.capturedStart(1), m.captured(1), "a column's member by a string");
    }
    return hatalar;
}

QString oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The declaration trees the program no longer has beside the engine's (the text path's small writer, the schema
// adaptor's own element, the second base screen), named in code: each as "line: name".
QStringList EskiAgaclar(const QString &kaynak)
{
    static const QRegularExpression ad(
        u"\\b(TXMLBelge|TXMLBolumu|TXMLBolumleri|TYeniBazBeyanname|XsdAdaptor::TXmlOge)\\b"_s);
    const QString metin = yorumsuz(kaynak);
    QStringList bulunan;
    for (auto it = ad.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bulunan << u"%1: %2"_s.arg(satiri(metin, m.capturedStart())).arg(m.captured(1));
    }
    return bulunan;
}

TEST(KaynakYollari, OneDeclarationTree)
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    QStringList hatalar;
    for (const QString &yol : ProgramKaynaklari(kok))
        for (const QString &b : EskiAgaclar(oku(kok.filePath(yol))))
            hatalar << yol + u':' + b;
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u"\n"_s).toStdString();
    // planted: a use is found, a comment naming it is not
    EXPECT_EQ(EskiAgaclar(u"int a;\nTXMLBelge b;\n"_s), QStringList{u"2: TXMLBelge"_s});
    EXPECT_EQ(EskiAgaclar(u"XsdAdaptor::TXmlOge *o;"_s), QStringList{u"1: XsdAdaptor::TXmlOge"_s});
    EXPECT_TRUE(EskiAgaclar(u"// TYeniBazBeyanname was folded in\nTXmlOge *o;"_s).isEmpty());
}

TEST(KaynakYollari, TheHeaderIsRead)
{
    const TYollar &y = yollar();
    ASSERT_FALSE(y.Yollar.isEmpty()) << PELORIN_BAGLAMA_BASLIGI;
    EXPECT_TRUE(y.Yollar.contains(u"ozel/vergiBildirimi/matrah"_s));
    EXPECT_TRUE(y.OgeUyeleri.contains(u"turu"_s));
    // a root member and a block's own path are no item's members
    EXPECT_FALSE(y.OgeUyeleri.contains(u"kodVer"_s));
    EXPECT_FALSE(y.OgeUyeleri.contains(u"genel"_s));
    // nor a block's members named by their tags alone
    EXPECT_TRUE(y.Yollar.contains(u"genelOranaTabiMatrah"_s));
    EXPECT_FALSE(y.OgeUyeleri.contains(u"genelOranaTabiMatrah"_s));
}

TEST(KaynakYollari, TheProgramBindsThroughTheConstants)
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    QStringList hatalar;
    int okunan = 0, baglayan = 0;
    const QStringList kaynaklar = ProgramKaynaklari(kok);
    // the screens that bind, by their names without "Ekrani.cpp"
    const QString ekrani = u"Ekrani.cpp"_s, hesabi = u"Hesabi.cpp"_s;
    QSet<QString> ekranlar;
    for (const QString &yol : kaynaklar)
        if (yol.endsWith(ekrani) && baglamaDosyasi(oku(kok.filePath(yol))))
            ekranlar << yol.chopped(ekrani.size());
    for (const QString &yol : kaynaklar) {
        if ((!yol.startsWith(u"vat/"_s) && !yol.startsWith(u"declarations/"_s) && !yol.startsWith(u"beyanlar/"_s)) ||
            semaKlasoru(yol))
            continue;
        const QString metin = oku(kok.filePath(yol));
        ASSERT_FALSE(metin.isEmpty() && QFileInfo(kok.filePath(yol)).size() > 0) << yol.toStdString();
        ++okunan;
        const bool baglama =
            baglamaDosyasi(metin) || (yol.endsWith(hesabi) && ekranlar.contains(yol.chopped(hesabi.size())));
        baglayan += baglama;
        hatalar << YolHatalari(yol, metin, baglama);
    }
    EXPECT_GT(okunan, 100);
    // the binder, the tree, the base screen, the paper-form screens and their computations
    EXPECT_GT(baglayan, 10);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u"\n"_s).toStdString();
}

TEST(KaynakYollari, TheScanReportsPlantedStringPaths)
{
    struct TDurum
    {
        const char *Ad;
        QString Metin;
        bool Baglama;
        QString Bildirilen; // the text reported, empty for none
    };
    const QList<TDurum> durumlar = {
        {"a field bound by its path", u"Baglayici()->Bagla(u\"ozel/vergiBildirimi/matrah\"_s, gui->aMatrah);"_s, true,
         u"ozel/vergiBildirimi/matrah"_s},
        {"a path in a table, plain", u"{\"ozel/ekler/kanun4325Kapsami/isciSayisi\", gui->aIsci},"_s, true,
         u"ozel/ekler/kanun4325Kapsami/isciSayisi"_s},
        {"a path's tail below the block", u"ozel->Liste(QLatin1String(\"ekler/faturaBilgileri\"));"_s, false,
         u"ekler/faturaBilgileri"_s},
        {"a root member looked up", u"if (TXmlOge *k = kok->Oge(u\"kodVer\"_s))"_s, true, u"kodVer"_s},
        {"a tag of the XML read by libxml", u"xmlStrEqual(c->name, BAD_CAST \"beyanimYok\")"_s, true, u"beyanimYok"_s},
        {"a cell by its member in upper case", u"hucreYaz(kIhrac, k, u\"HESAPLANANKDV\"_s, para(kdv));"_s, true,
         u"HESAPLANANKDV"_s},
        {"a refusal's column", u"return ret(0, mesaj, u\"grKesintiler\"_s, r, u\"SOYADI\"_s);"_s, true, u"SOYADI"_s},
        {"a column table's member", u"izgaraKur(gui->grIndirimler, {{\"turu\", \"Türü\"}});"_s, true, u"turu"_s},
        {"a member in a nested call's argument", u"toplam(kDiger, QStringLiteral(\"MATRAH\"))"_s, true, u"MATRAH"_s},
        {"a block's member set by its tag", u"TutarAta(kb, u\"kar\"_s, ki.Kar, true);"_s, true, u"kar"_s},
        {"an item's member set by its tag", u"MetinAta(s, u\"turu\"_s, n->Turu);"_s, true, u"turu"_s},
        {"a member chosen from two tags", u"MetinAta(o, no.size() < 11 ? mo::vkno : u\"tcKimlikNo\"_s, no);"_s, true,
         u"tcKimlikNo"_s},
        {"a writer's own setter", u"metinAta(s, u\"islemTuru\"_s, m.GetCells(0, r).toString());"_s, true,
         u"islemTuru"_s},
        {"the schema adaptor's path, its tags joined by backslashes",
         u"BEYAN->KontrolBagla(u\"genel\\\\idari\\\\vdKodu\"_s, w);"_s, false, u"genel\\\\idari\\\\vdKodu"_s},
        // what is not a binding path
        {"the constants", u"Baglayici()->Bagla(ggecici::ozel::vergiBildirimi::matrah, gui->aMatrah);"_s, true, {}},
        {"a setter's members by the constants and a value that is a word",
         u"TutarAta(kb, kv::uye::kar, ki.Kar); MetinAta(kok, genel::idari::donem::tip, u\"aylik\"_s);"_s,
         true,
         {}},
        {"a setter's value that is also a member's tag", u"MetinAta(s, kd::diger, u\"turu\"_s);"_s, true, {}},
        {"a column of the screen alone",
         u"hucreYaz(g, kayit, kCarpan, c); {kBolen, \"Bölen\", true, true},"_s,
         true,
         {}},
        {"a code list's fields",
         u"oku(u\"indirimler\"_s, {{u\"kod\"_s, ftString, 20}}); k.value(u\"kod\"_s);"_s,
         true,
         {}},
        {"a text writer's own section", u"kok->Bolumler->Bul(u\"genel\"_s);"_s, false, {}},
        {"a caption beside a constant", u"{indirim::turu, \"Türü\"}, {indirim::tutari, \"Tutarı\"}"_s, true, {}},
        {"a date format with slashes", u"d.toString(u\"dd/MM/yyyy\"_s);"_s, true, {}},
        {"a path in a comment", u"// by the path (\"genel/idari/vdKodu\")\n/* Oge(\"kodVer\") */ x();"_s, true, {}},
        {"a schema's address",
         u"xmlSetProp(kok, BAD_CAST \"xmlns:xsi\", BAD_CAST \"http://www.w3.org/x\");"_s,
         true,
         {}},
        {"a list of code lists' names", u"for (const char *d : {\"indirimler\", \"istisnalar\", \"kod\"})"_s, true, {}},
        {"a member's name in a file without a binding", u"hucre(g, k, u\"MATRAH\"_s);"_s, false, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        const QStringList hatalar = YolHatalari(u"declarations/Ekilmis.cpp"_s, d.Metin, d.Baglama);
        if (d.Bildirilen.isEmpty()) {
            EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u"\n"_s).toStdString();
            continue;
        }
        ASSERT_EQ(hatalar.size(), 1) << hatalar.join(u"\n"_s).toStdString();
        EXPECT_TRUE(hatalar.first().startsWith(u"declarations/Ekilmis.cpp:1: \""_s + d.Bildirilen + u'"'))
            << hatalar.first().toStdString();
    }
}

} // namespace
