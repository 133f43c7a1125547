// One whole-file writer, read off the sources: no file of the program is written through a QSaveFile or a QFile
// opened for writing but by the one checked writer (TDosyaYazici, DosyayaYaz), which writes unbuffered, reports a
// disk that could not hold the file and keeps the old one. What is not a whole file (a log appended to, a lock) is
// let pass by name, each with its reason.

#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString oku(const QString &yol)
{
    return KaynakMetni(QDir(QStringLiteral(PELORIN_KAYNAK)), yol);
}

// The text with its comments and the insides of its string and character literals blanked, lines kept: a word in a
// comment or a message is no code.
QString kodKismi(const QString &metin)
{
    QString k = metin;
    enum { Kod, Satir, Blok, Metin, Karakter } durum = Kod;
    for (qsizetype i = 0; i < k.size(); ++i) {
        const QChar c = k.at(i);
        const QChar sonraki = i + 1 < k.size() ? k.at(i + 1) : QChar();
        switch (durum) {
        case Kod:
            if (c == u'/' && sonraki == u'/')
                durum = Satir;
            else if (c == u'/' && sonraki == u'*')
                durum = Blok;
            else if (c == u'"')
                durum = Metin;
            else if (c == u'\'' && !(i > 0 && k.at(i - 1).isLetterOrNumber()))
                durum = Karakter;
            continue;
        case Satir:
            if (c == u'\n')
                durum = Kod;
            break;
        case Blok:
            if (c == u'*' && sonraki == u'/') {
                k[i] = u' ';
                k[i + 1] = u' ';
                ++i;
                durum = Kod;
                continue;
            }
            break;
        case Metin:
        case Karakter:
            if (c == u'\\') {
                k[i] = u' ';
                if (i + 1 < k.size() && k.at(i + 1) != u'\n')
                    k[++i] = u' ';
                continue;
            }
            if (c == (durum == Metin ? u'"' : u'\''))
                durum = Kod;
            else if (c == u'\n')
                durum = Kod; // an unclosed literal ends with its line
            else
                k[i] = u' ';
            continue;
        }
        if (c != u'\n')
            k[i] = u' ';
    }
    return k;
}

qsizetype satiri(const QString &metin, qsizetype yer)
{
    return metin.left(yer).count(u'\n') + 1;
}

// The lines of a source (with the declarations of its own header, eslik) where a file is written otherwise than by
// the one writer: a QSaveFile named at all, or a QFile (by value, pointer or a temporary) opened to write, append,
// or cut.
QStringList dogrudanYazmalar(const QString &kaynak, const QString &eslik = {})
{
    const QString metin = kodKismi(kaynak);
    const QString bildirimler = metin + u'\n' + kodKismi(eslik);
    static const QRegularExpression kayitDosyasi(QStringLiteral("\\bQSaveFile\\b"));
    static const QRegularExpression yazmaKipi(QStringLiteral("\\b(?:WriteOnly|ReadWrite|Append|Truncate)\\b"));
    static const QRegularExpression acis(QStringLiteral("(\\w+)\\s*(?:\\)\\s*)?(?:\\.|->)\\s*open\\s*\\(([^;]*)"));
    static const QRegularExpression gecici(QStringLiteral("\\bQFile\\s*[({][^;]*?[)}]\\s*\\.\\s*open\\s*\\(([^;]*)"));
    QList<qsizetype> yerler;
    for (auto it = kayitDosyasi.globalMatch(metin); it.hasNext();)
        yerler << it.next().capturedStart();
    for (auto it = acis.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(2).contains(yazmaKipi))
            continue;
        const QString ad = QRegularExpression::escape(m.captured(1));
        // QFile f(...), QFile *f, QFile &f, unique_ptr<QFile> f, f = new QFile / make_unique<QFile>
        const QRegularExpression dosyaMi(
            QStringLiteral("\\bQFile\\b\\s*>?\\s*[*&]?\\s*") + ad + QStringLiteral("\\b|\\b") + ad +
            QStringLiteral("\\s*[=({]\\s*(?:new\\s+QFile\\b|std::make_unique\\s*<\\s*QFile\\b)"));
        if (bildirimler.contains(dosyaMi))
            yerler << m.capturedStart();
    }
    for (auto it = gecici.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).contains(yazmaKipi))
            yerler << m.capturedStart();
    }
    std::sort(yerler.begin(), yerler.end());
    QStringList satirlar;
    for (const qsizetype yer : std::as_const(yerler)) {
        const QString s = QString::number(satiri(metin, yer));
        if (!satirlar.contains(s))
            satirlar << s;
    }
    return satirlar;
}

// The header beside a source, whose members the source opens.
QString eslikBasligi(const QString &yol)
{
    if (!yol.endsWith(u".cpp"))
        return {};
    return oku(yol.left(yol.size() - 4) + QStringLiteral(".h"));
}

} // namespace

// The finder sees each way of writing a file past the one writer, and not a write into memory, a read, or the
// words in a comment or a message.
TEST(DosyaYazicilariKaynak, TheFinderSeesAFileWrittenPastTheWriter)
{
    struct TDurum
    {
        const char *ad;
        QString metin;
        QString baslik;
        QStringList satirlar;
    };
    const TDurum durumlar[] = {
        {"a save file",
         QStringLiteral("#include <QSaveFile>\nQSaveFile f(yol);\nf.open(QIODevice::WriteOnly);\n"),
         {},
         {QStringLiteral("1"), QStringLiteral("2")}},
        {"a file opened to write",
         QStringLiteral("QFile f(yol);\nif (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))\n    return;\n"),
         {},
         {QStringLiteral("2")}},
        {"a file through a pointer, appended to",
         QStringLiteral("auto *g = new QFile(yol, this);\ng->open(QIODevice::Append);\n"),
         {},
         {QStringLiteral("2")}},
        {"a file held by a unique pointer",
         QStringLiteral("auto d = std::make_unique<QFile>(yol);\nd->open(QIODevice::ReadWrite);\n"),
         {},
         {QStringLiteral("2")}},
        {"a member of the header",
         QStringLiteral("void T::yaz()\n{\n    fDosya.open(QFile::WriteOnly);\n}\n"),
         QStringLiteral("class T {\n    QFile fDosya;\n};\n"),
         {QStringLiteral("3")}},
        {"a temporary file",
         QStringLiteral("x = 1;\nQFile(yol).open(QIODevice::WriteOnly);\n"),
         {},
         {QStringLiteral("2")}},
        {"a buffer in memory",
         QStringLiteral(
             "QBuffer b(&veri);\nb.open(QIODevice::WriteOnly);\nQDataStream d(&bas, QIODevice::WriteOnly);\n"),
         {},
         {}},
        {"a file read", QStringLiteral("QFile f(yol);\nif (!f.open(QIODevice::ReadOnly))\n    return;\n"), {}, {}},
        {"words in a comment and a message",
         QStringLiteral("// unlike QSaveFile, f.open(QIODevice::WriteOnly) of a QFile f\n"
                        "/* QSaveFile */ const char *m = \"QSaveFile f; f.open(WriteOnly)\";\n"),
         {},
         {}},
        {"a buffer named like a file's member elsewhere",
         QStringLiteral("QBuffer tampon;\ntampon.open(QIODevice::ReadWrite);\n"),
         QStringLiteral("QFile dosya;\n"),
         {}},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(dogrudanYazmalar(d.metin, d.baslik), d.satirlar) << d.ad;
    }
}

TEST(DosyaYazicilariKaynak, EveryWholeFileGoesThroughTheOneWriter)
{
    // What is let pass: a file and what its line opens it with.
    struct TIzin
    {
        QString yol;
        QString kip; // in the line found; empty for every line of the file
    };
    const TIzin izinler[] = {
        // the one writer itself
        {QStringLiteral("common/DosyaYazici.cpp"), {}},
        {QStringLiteral("common/DosyaYazici.h"), {}},
        // an empty file claimed by its name, owner-only, for the engine's backup service to write into
        {QStringLiteral("database/VeritabaniYedek.cpp"), QStringLiteral("NewOnly")},
        // the empty database copied to a temporary name it claims: a second start never writes into it
        {QStringLiteral("database/BosVeritabani.cpp"), QStringLiteral("NewOnly")},
        // the grid's autosave journal: each change appended as one line, read back line by line after a crash
        {QStringLiteral("components/izgara/IzgaraOtomatikKayit.cpp"), QStringLiteral("Append")},
        // the filing service's activity log, appended to a few lines at a time
        {QStringLiteral("authority/DefterBeyan.cpp"), QStringLiteral("Append")},
        // a shown book's pages in the process's private temporary folder, written and read back while it is shown
        {QStringLiteral("components/rapor/SayfaDeposu.cpp"), QStringLiteral("ReadWrite")},
        // the general ledger's postings in the same folder, written and read back while its pages are laid out
        {QStringLiteral("ledger/YevmiyeDefteri.cpp"), QStringLiteral("ReadWrite")},
    };
    QStringList bulunan;
    QList<int> kullanilan(std::size(izinler), 0);
    int okunan = 0;
    for (const QString &yol : ProgramKaynaklari(QDir(QStringLiteral(PELORIN_KAYNAK)))) {
        ++okunan;
        const QString metin = oku(yol);
        const QStringList satirlar = metin.split(u'\n');
        QStringList izinsiz;
        for (const QString &no : dogrudanYazmalar(metin, eslikBasligi(yol))) {
            const QString satir = satirlar.value(no.toInt() - 1);
            bool izinli = false;
            for (size_t i = 0; i < std::size(izinler) && !izinli; ++i)
                if (izinler[i].yol == yol && satir.contains(izinler[i].kip)) {
                    izinli = true;
                    ++kullanilan[i];
                }
            if (!izinli)
                izinsiz << no;
        }
        if (!izinsiz.isEmpty())
            bulunan << yol + u':' + izinsiz.join(u',');
    }
    EXPECT_GT(okunan, 100);
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(u", ").toStdString();
    // what the list lets pass is still there to be let pass
    for (size_t i = 0; i < std::size(izinler); ++i) {
        EXPECT_GT(kullanilan[i], 0) << izinler[i].yol.toStdString() << " no longer opens a file so";
    }
}
