// One money text, read off the sources: no amount is grouped by hand (a thousands separator put in every three
// digits in a loop) outside the one money formatter, and the places that once formatted or held amounts through
// double (the Form Ba/Bs lists, the report's money format, the goods analysis of the operating book, the
// declaration tree's exact values) hold them on the fixed point.

#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QString oku(const QString &yol)
{
    return KaynakMetni(QDir(QStringLiteral(PELORIN_KAYNAK)), yol);
}

// The places of a text where digits are grouped by hand: a step of three digits (a loop by 3, a count % 3) and
// within a few lines a separator inserted or appended.
QStringList elleGruplama(const QString &metin)
{
    static const QRegularExpression adim(QStringLiteral("[-+]=\\s*3\\s*\\)|%\\s*3\\s*==\\s*0"));
    static const QRegularExpression ayrac(
        QStringLiteral("(\\+=|\\.append\\(|\\.prepend\\(|\\.insert\\()[^;]*(Binlik|binlik|Ayrac|ayrac|u?'[ .,]')"));
    QStringList bulunan;
    for (auto it = adim.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString pencere = metin.mid(m.capturedEnd(), 160);
        if (ayrac.match(pencere).hasMatch())
            bulunan << QString::number(metin.left(m.capturedStart()).count(u'\n') + 1);
    }
    return bulunan;
}

// The places of a text where an amount is written by hand instead of by its one machine text
// (Currency::OndalikMetni): its four decimals split off by the scale and turned into digits (at once, or kept and
// written a few lines on), or its double form given to a number text.
QStringList elleTutarMetni(const QString &metin)
{
    static const QString olcek = QStringLiteral("%\\s*(?:quint64\\(|qint64\\()?\\s*(?:Currency::Olcek|10000)\\b");
    static const QRegularExpression aninda(QStringLiteral("(?:QString::number|\\.arg|std::to_string)\\s*\\([^;]*") +
                                           olcek);
    static const QRegularExpression saklanan(QStringLiteral("\\b(\\w+)\\s*=[^;=]*") + olcek + QStringLiteral("[^;]*;"));
    static const QRegularExpression reel(
        QStringLiteral("(?:QString::number|\\.arg)\\s*\\([^;]*?(?:\\.Ondalik\\(\\)\\s*,|Ham\\(\\)\\s*/\\s*double\\()"));
    QList<qsizetype> yerler;
    for (const QRegularExpression *rx : {&aninda, &reel})
        for (auto it = rx->globalMatch(metin); it.hasNext();)
            yerler << it.next().capturedStart();
    for (auto it = saklanan.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString ad = QRegularExpression::escape(m.captured(1));
        const QRegularExpression yazilan(QStringLiteral("(?:QString::number|\\.arg|std::to_string)\\s*\\(\\s*") + ad +
                                         QStringLiteral("\\b|'0'\\s*\\+\\s*(?:int\\()?") + ad + QStringLiteral("\\b"));
        if (yazilan.match(metin.mid(m.capturedEnd(), 400)).hasMatch())
            yerler << m.capturedStart();
    }
    std::sort(yerler.begin(), yerler.end());
    QStringList satirlar;
    for (const qsizetype yer : yerler) {
        const QString satir = QString::number(metin.left(yer).count(u'\n') + 1);
        if (!satirlar.contains(satir))
            satirlar << satir;
    }
    return satirlar;
}

// The body of a function: from its name to the brace that closes its first block.
QString govde(const QString &metin, const QString &imza)
{
    const qsizetype bas = metin.indexOf(imza);
    if (bas < 0)
        return {};
    const qsizetype ac = metin.indexOf(u'{', bas);
    int derinlik = 0;
    for (qsizetype i = ac; i >= 0 && i < metin.size(); ++i) {
        if (metin.at(i) == u'{')
            ++derinlik;
        else if (metin.at(i) == u'}' && --derinlik == 0)
            return metin.mid(bas, i + 1 - bas);
    }
    return {};
}

// The finder sees both ways of grouping by hand, and not a step of three that puts no separator.
// Each program source but the allowed ones with the lines the finder reports in it, as "path:line,line".
QStringList kaynaklardaBul(const QStringList &izinli, QStringList (*bul)(const QString &))
{
    QStringList bulunan;
    int okunan = 0;
    for (const QString &yol : ProgramKaynaklari(QDir(QStringLiteral(PELORIN_KAYNAK)))) {
        ++okunan;
        if (izinli.contains(yol))
            continue;
        const QStringList satirlar = bul(oku(yol));
        if (!satirlar.isEmpty())
            bulunan << yol + u':' + satirlar.join(u',');
    }
    EXPECT_GT(okunan, 100);
    return bulunan;
}

TEST(ParaKaynak, TheFinderSeesAGroupingByHand)
{
    const QString eklemeli = QStringLiteral("QString t = QString::number(c.Ham() / Currency::Olcek);\n"
                                            "for (qsizetype i = t.size() - 3; i > ilk; i -= 3)\n"
                                            "    t.insert(i, BicimAyarlari().BinlikAyraci);\n");
    EXPECT_EQ(elleGruplama(eklemeli), QStringList{QStringLiteral("2")});
    const QString sayarak = QStringLiteral("for (int i = 0; i < n; ++i) {\n"
                                           "    if (i > 0 && (n - i) % 3 == 0)\n"
                                           "        s += u'.';\n"
                                           "    s += r.at(i);\n}\n");
    EXPECT_EQ(elleGruplama(sayarak), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(elleGruplama(QStringLiteral("for (int ay = 1; ay <= 10; ay += 3)\n    aylar << ay;\n")).isEmpty());
    EXPECT_TRUE(elleGruplama(QStringLiteral("if (ay % 3 == 0)\n    ceyrek = true;\n")).isEmpty());
}

TEST(ParaKaynak, NoAmountIsGroupedByHand)
{
    // Digits grouped that are no amount of the money type, or the formatters themselves.
    const QStringList izinli = {
        // the one money text
        QStringLiteral("common/ParaBicimi.cpp"),
        // the one picture formatter of numbers and the blank-grouped whole number
        QStringLiteral("common/Cevirmeler_Sayi.cpp"),
        // the editors group the digits being typed, as typed
        QStringLiteral("components/kontroller/AkilliAlanYordamlari.cpp"),
        // a framed caption's number format, beside its money format that is the money text
        QStringLiteral("components/kontroller/CerceveliBaslik.cpp"),
        // the calculator's display of the number being typed
        QStringLiteral("shell/HesapMakinesi.cpp"),
        // a ratio's exact text, past the money type
        QStringLiteral("ledger/MaliAnalizMotoru.cpp"),
    };
    const QStringList bulunan = kaynaklardaBul(izinli, elleGruplama);
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(u", ").toStdString();
    // what the list lets pass is still there to be let pass
    for (const QString &yol : izinli) {
        EXPECT_FALSE(oku(yol).isEmpty()) << yol.toStdString();
    }
}

TEST(ParaKaynak, TheFormerDoublePlacesHoldAmountsExactly)
{
    // The Form Ba/Bs lists write whole lira through the money text.
    for (const QString &yol :
         QDir(QStringLiteral(PELORIN_KAYNAK "/beyanlar/formb")).entryList({QStringLiteral("*.cpp")})) {
        const QString metin = oku(QStringLiteral("beyanlar/formb/") + yol);
        EXPECT_FALSE(metin.contains(QRegularExpression(QStringLiteral("QString::number\\([^;]*Ham\\(\\)"))))
            << yol.toStdString();
        EXPECT_FALSE(metin.contains(QStringLiteral(".Ondalik()"))) << yol.toStdString();
    }

    // The report's money format goes through the money text, not the double formats.
    const QString rapor = govde(oku(QStringLiteral("components/rapor/RaporIfadesi.cpp")),
                                QStringLiteral("QString DegeriBicimle(const QVariant &Deger, const QString &Bicim)"));
    ASSERT_FALSE(rapor.isEmpty());
    EXPECT_FALSE(rapor.contains(QStringLiteral("case 'm'")));
    const qsizetype para = rapor.indexOf(QStringLiteral("tur == u'm'"));
    ASSERT_GE(para, 0);
    EXPECT_TRUE(govde(rapor.mid(para), QStringLiteral("tur == u'm'")).contains(QStringLiteral("ParaMetni(")));

    // The goods analysis and the book summary hold Currency, their cost of goods sold on the fixed point too.
    EXPECT_TRUE(oku(QStringLiteral("opbook/IsletmeHesapOzeti.h"))
                    .contains(QStringLiteral("using TMalHesabiAnalizi = std::array<Currency, maAlanSayisi>;")));
    const QString ozet = oku(QStringLiteral("opbook/IsletmeHesapOzeti.cpp"));
    static const QRegularExpression reel(QStringLiteral("\\bdouble\\b|\\.Ondalik\\(\\)|ReelSayi|Ondalikli\\(maliyet"));
    for (const QString &imza : {QStringLiteral("bool IsletmeHesapAnaliziHazirla("),
                                QStringLiteral("TIsletmeHesapOzeti IsletmeHesapOzetiHesapla("),
                                QStringLiteral("i128 marjlaMaliyet("), QStringLiteral("Currency maliyetTutari(")}) {
        const QString g = govde(ozet, imza);
        ASSERT_FALSE(g.isEmpty()) << imza.toStdString();
        EXPECT_FALSE(g.contains(reel)) << imza.toStdString() << "\n" << g.toStdString();
    }

    // The declaration tree takes a double in by its digits: a stored value and a written one are read with them.
    const QString agac = oku(QStringLiteral("declarations/XmlTipler.cpp"));
    for (const QString &imza :
         {QStringLiteral("void TXmlOge::SetDeger("), QStringLiteral("QVariant TXmlOge::SaklaDegeri(")}) {
        const QString g = govde(agac, imza);
        ASSERT_FALSE(g.isEmpty()) << imza.toStdString();
        EXPECT_FALSE(g.contains(QRegularExpression(QStringLiteral("OndalikOku\\(\\w+\\)|saklananOndalik\\(\\w+\\)"))))
            << imza.toStdString();
        EXPECT_FALSE(g.contains(QRegularExpression(QStringLiteral("toDouble|Ondalikli\\(|\\.Ondalik\\(\\)"))))
            << imza.toStdString();
    }
}

} // namespace

// The finder sees each way of writing an amount by hand, and not the whole part alone, a test of the fraction or
// a double that is no amount.
TEST(ParaKaynak, TheFinderSeesAnAmountWrittenByHand)
{
    struct TDurum
    {
        const char *ad;
        QString metin;
        QStringList satirlar;
    };
    const TDurum durumlar[] = {
        {"the remainder written at once",
         QStringLiteral("const quint64 mutlak = ham < 0 ? 0 - ham : ham;\n"
                        "return QString::number(mutlak / 10000) + u'.' +\n"
                        "       QString::number(mutlak % 10000).rightJustified(4, u'0');\n"),
         {QStringLiteral("2")}},
        {"the remainder through arg",
         QStringLiteral("s += QStringLiteral(\"%1\").arg(h % Currency::Olcek, 4, 10, QLatin1Char('0'));\n"),
         {QStringLiteral("1")}},
        {"the remainder kept, then written",
         QStringLiteral("const quint64 kesir = mutlak % quint64(Currency::Olcek);\n"
                        "if (kesir) {\n"
                        "    QString k = QString::number(kesir).rightJustified(4, u'0');\n"),
         {QStringLiteral("1")}},
        {"the remainder kept, then written as bytes",
         QStringLiteral("quint64 kesir = m % quint64(Currency::Olcek);\n"
                        "while (kesir) {\n"
                        "    *--p = char('0' + kesir % 10);\n"),
         {QStringLiteral("1")}},
        {"an amount's double in a number text",
         QStringLiteral("QString t = QString::number(oran.Ondalik(), 'f', 4);\n"),
         {QStringLiteral("1")}},
        {"an amount made double by hand",
         QStringLiteral("x = 1;\nm = QString::number(c.Ham() / double(Currency::Olcek), 'f', 2);\n"),
         {QStringLiteral("2")}},
        {"the whole part alone", QStringLiteral("return QString::number(c.Ham() / Currency::Olcek);\n"), {}},
        {"a test of the fraction",
         QStringLiteral("if (oran.Ham() % Currency::Olcek == 0)\n    return QString::number(n);\n"),
         {}},
        {"a remainder kept and never written",
         QStringLiteral("const qint64 kalan = ham % Currency::Olcek;\nreturn kalan == 0;\n"),
         {}},
        {"a double that is no amount", QStringLiteral("return QString::number(Deger, 'f', 2);\n"), {}},
        {"an amount's double read, not written",
         QStringLiteral("o.Oran = tutar(kutu.value(u\"R%1\"_s.arg(i + 1))->text()).Ondalik();\n"),
         {}},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(elleTutarMetni(d.metin), d.satirlar) << d.ad;
    }
}

TEST(ParaKaynak, NoAmountIsWrittenByHand)
{
    const QStringList izinli = {
        // the table-file reader: standard C++ only, below the money type
        QStringLiteral("reader/VdbAraclar.cpp"),
        QStringLiteral("reader/VdbTablo.cpp"),
    };
    const QStringList bulunan = kaynaklardaBul(izinli, elleTutarMetni);
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(u", ").toStdString();
    for (const QString &yol : izinli) {
        EXPECT_FALSE(elleTutarMetni(oku(yol)).isEmpty()) << yol.toStdString() << " writes no amount by hand any more";
    }
}
