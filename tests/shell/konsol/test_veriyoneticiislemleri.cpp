/*
 * Feeds the query console's free functions with SQL text, parameter rows, server messages and
 * caret columns, and compares what comes back. Most tests keep a local table of cases and run it
 * in one loop, streaming the input into the failure text so that the failing case can be found.
 * The query file tests go the whole way round: parameter rows and SQL lines become file lines, are
 * written to a temporary folder, read back and split again. The write-failure test also changes
 * process-wide state, the file size limit and a signal handler, and restores both before it checks
 * the outcome.
 */
#include "shell/konsol/VeriYoneticiIslemleri.h"

#include "database/KullaniciBilgisi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

// Names come back in order of first appearance and are compared without regard to case, the first
// spelling winning: :A, :a and :Kod give A and Kod.
TEST(VeriYoneticiIslemleri, ParametreAdlariSiraylaVeBirerKez)
{
    struct Durum
    {
        QString metin;
        QStringList adlar;
    };
    // A name runs up to a blank, tab, line break, comma, semicolon, bar or closing bracket, while
    // an apostrophe stays part of it. A colon with no name right behind it, as in ":(1)" or ": ",
    // adds nothing.
    const std::vector<Durum> durumlar = {
        {u"SELECT * FROM T WHERE A=:A AND B=:a OR C=:Kod"_s, {u"A"_s, u"Kod"_s}},
        // a literal is not skipped: the grid offers what follows the colon
        {u"SELECT * FROM T WHERE SAAT = '12:30'"_s, {u"30'"_s}},
        // a name ends with its line, the next line's first word is not part of it
        {u"WHERE A=:ILK\nAND B=:IKINCI\tOR C=:UC"_s, {u"ILK"_s, u"IKINCI"_s, u"UC"_s}},
        {u"VALUES (:P1,:P2);:P3|:P4"_s, {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s}},
        {u"SELECT :(1) FROM T WHERE A = : "_s, {}},
        {u"CREATE PROCEDURE P AS DECLARE X INT; BEGIN X = :Y; END"_s, {u"Y"_s}},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(ParametreAdlari(d.metin), d.adlar) << d.metin.toStdString();
    }
}

TEST(VeriYoneticiIslemleri, ParametreSatirlariDegerleriniKorur)
{
    QList<TParametreSatiri> satirlar;
    ParametreSatirlariniGuncelle(satirlar, {u"FIRMA_KODU"_s, u"YIL"_s});
    // Stops the test here if the rows are missing, since the lines below index into the list.
    ASSERT_EQ(satirlar.size(), 2);
    satirlar[0].Deger = u"00012"_s;
    satirlar[1].Deger = u"2019"_s;
    // YIL leaves, DONEM comes, the firm code written in another case is the same row
    ParametreSatirlariniGuncelle(satirlar, {u"firma_kodu"_s, u"DONEM"_s});
    // FIRMA_KODU keeps its old spelling and its value although the new list has it in lower case.
    // A null and an empty QString compare equal, so DONEM may start with either.
    const QList<TParametreSatiri> beklenen = {{u"FIRMA_KODU"_s, u"00012"_s}, {u"DONEM"_s, QString()}};
    EXPECT_EQ(satirlar, beklenen);
}

TEST(VeriYoneticiIslemleri, SorguDosyasiGidipGelir)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    struct Durum
    {
        QList<TParametreSatiri> parametreler;
        QStringList satirlar;
    };
    // An empty line counts: one at the end of the text must survive, and a text of one empty line
    // must not come back as no lines at all. A parameter row takes a single file line, so the
    // value with CR LF has to be stored escaped, and the one with a typed "\n" must not turn into
    // a line break on the way back.
    const std::vector<Durum> durumlar = {
        {{}, {u"SELECT * FROM HESAPPLANI"_s, u"WHERE ADI = 'Şükrü Ağaç'"_s, QString()}},
        {{{u"FIRMA_KODU"_s, u"00012"_s}, {u"YIL"_s, QString()}},
         {u"SELECT * FROM T"_s, u"WHERE (FIRMA_KODU=:FIRMA_KODU)"_s, u"  AND (YIL=:YIL)"_s}},
        {{}, {QString()}},
        // values keep "=", their blanks and every character, also those Windows-1254 has not
        {{{u"A"_s, u"X=1"_s},
          {u"B"_s, u"  iki yan boşluk  "_s},
          {u"C"_s, u"= ="_s},
          {u"D"_s, u"\"tırnaklı\""_s},
          {u"E"_s, u"ters \\ bölü \\n değil"_s},
          {u"F"_s, u"satır\r\nsonu\tsekme"_s},
          {u"G"_s, u"Жж €"_s},
          {u"H"_s, u" "_s},
          {u"I"_s, u"*/"_s}},
         {u"SELECT :A, :B"_s}},
    };
    for (const Durum &d : durumlar) {
        // The same path serves each case, so from the second case on the write also replaces an
        // existing file.
        const QString yol = klasor.filePath(u"sorgu.sql"_s);
        MetinDosyasiYaz(yol, SorguDosyasiSatirlari(d.parametreler, d.satirlar));
        QList<TParametreSatiri> parametreler;
        QStringList satirlar;
        SorguDosyasiniAyir(MetinDosyasiOku(yol), parametreler, satirlar);
        EXPECT_EQ(parametreler, d.parametreler);
        EXPECT_EQ(satirlar, d.satirlar);
    }

    // the bytes: Windows-1254 and CR LF after every line
    const QString yol = klasor.filePath(u"bayt.sql"_s);
    // Read raw, because MetinDosyasiOku would undo the encoding and hide an error made alike in
    // both directions. "Ş" has to be the single byte DE; in UTF-8 it would be the two bytes C5 9E.
    MetinDosyasiYaz(yol, SorguDosyasiSatirlari({{u"AD"_s, u"Ş"_s}}, {u"SELECT 1"_s}));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/* PARAMETRELER\r\nAD=\xDE\r\n*/\r\nSELECT 1\r\n"));
}

TEST(VeriYoneticiIslemleri, SorguDosyasiYazilamazsaEskisiKalir)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath(u"sorgu.sql"_s);
    MetinDosyasiYaz(yol, {u"SELECT 1"_s});
    // Opens the file anew on each call, so it sees what the path holds now. If the file cannot be
    // opened the result is empty, which differs from eski and fails the comparison.
    auto icerik = [&] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray eski = icerik();
    ASSERT_EQ(eski, QByteArray("SELECT 1\r\n"));

    // a write that fails half-way: the disk takes no more than 4 KiB of a file
    const QStringList uzun(200, u"SELECT * FROM GNL_FIRMA_LISTESI WHERE ADI = 'ŞÜKRÜ'"_s);
    {
        struct rlimit onceki;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &onceki), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can report.
        const auto oncekiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit sinir = onceki;
        // Just the soft limit goes down; the hard one stays, so the old value can be set again
        // without privileges. The text needs 200 lines of 51 characters plus CR LF, 10600 bytes,
        // well past 4096.
        sinir.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
        // The outcome is kept in a flag and checked after the limit and the handler are back,
        // because the limit holds for every file the process writes.
        bool hata = false;
        try {
            MetinDosyasiYaz(yol, uzun);
        } catch (const std::runtime_error &) {
            hata = true;
        }
        setrlimit(RLIMIT_FSIZE, &onceki);
        std::signal(SIGXFSZ, oncekiSinyal);
        EXPECT_TRUE(hata);
    }
    EXPECT_EQ(icerik(), eski);
    // nothing half-written is left beside it
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{u"sorgu.sql"_s});

    // a character the file cannot hold would be saved as "?": the save is refused instead
    try {
        MetinDosyasiYaz(yol, {u"SELECT 1"_s, u"WHERE ADI = 'Жуков'"_s});
        ADD_FAILURE() << "yazıldı";
    } catch (const std::runtime_error &e) {
        // The message has to name the line, counted from 1, and the character: the "Ж" stands in
        // the second list entry.
        EXPECT_NE(QString::fromStdString(e.what()).indexOf(u"2. satırdaki \"Ж\" karakteri"_s), -1) << e.what();
    }
    EXPECT_EQ(icerik(), eski);

    // a complete write replaces it
    MetinDosyasiYaz(yol, uzun);
    // The very list that failed under the limit goes through now, so the refusal above came from
    // the limit and not from the text.
    EXPECT_EQ(MetinDosyasiOku(yol), uzun);
}

TEST(VeriYoneticiIslemleri, SorguDosyasiBlogununSonuYoksa)
{
    struct Durum
    {
        QStringList dosya;
        QList<TParametreSatiri> parametreler;
        QStringList satirlar;
    };
    // A row is split at its first "=": "A = 1 = 2" gives the name A and the value "1 = 2". A line
    // without "=" is a name with an empty value. A closing mark with no opening line before it is
    // ordinary SQL text, as the last case shows.
    const std::vector<Durum> durumlar = {
        // no closing line: every following line is a parameter row, the editor stays empty
        {{u"/* PARAMETRELER"_s, u"A = 1 = 2"_s, u"B"_s, u"="_s, u"SELECT 1"_s},
         {{u"A"_s, u"1 = 2"_s}, {u"B"_s, QString()}, {u"SELECT 1"_s, QString()}},
         {}},
        // a file written by hand: blanks around the name and a plain value do not count, a line without a name
        // adds no row, a quoted text that is no escaped value stays as it stands
        {{u"/* PARAMETRELER"_s, u"  AD =  Ali  "_s, u"=5"_s, u"K=\"a\"b\""_s, u"L=\"\\q\""_s, u"*/"_s},
         {{u"AD"_s, u"Ali"_s}, {u"K"_s, u"\"a\"b\""_s}, {u"L"_s, u"\"\\q\""_s}},
         {}},
        // lines before the block are not loaded
        {{u"-- eski"_s, u"/* PARAMETRELER"_s, u"X=5"_s, u"*/"_s, u"SELECT :X"_s}, {{u"X"_s, u"5"_s}}, {u"SELECT :X"_s}},
        {{u"SELECT 1"_s, u"*/"_s}, {}, {u"SELECT 1"_s, u"*/"_s}},
    };
    for (const Durum &d : durumlar) {
        QList<TParametreSatiri> parametreler;
        QStringList satirlar;
        SorguDosyasiniAyir(d.dosya, parametreler, satirlar);
        EXPECT_EQ(parametreler, d.parametreler) << d.dosya.join(u'|').toStdString();
        EXPECT_EQ(satirlar, d.satirlar) << d.dosya.join(u'|').toStdString();
    }
}

TEST(VeriYoneticiIslemleri, TabloSorgusu)
{
    const QStringList dortAlan = {u"ID"_s, u"FIRMA_KODU"_s, u"YIL"_s, u"DONEM"_s, u"SUBE_KODU"_s};
    struct Durum
    {
        QString tablo;
        QStringList sutunlar;
        TTabloSorgusuBaglami baglam;
        QStringList beklenen;
    };
    // A condition needs both a column in the table and a value in the context: year 0, period 0 or
    // an empty text leaves it out, and with no condition left the WHERE goes too. ID never becomes
    // one. Since each condition also accepts NULL, a parameter left null at run time switches its
    // own filter off.
    const std::vector<Durum> durumlar = {
        {u"GNL_FIRMA_LISTESI"_s,
         dortAlan,
         {u"00012"_s, 2019, 0, QString()},
         {u"SELECT * FROM GNL_FIRMA_LISTESI"_s, u"WHERE"_s,
          u"    (FIRMA_KODU=:FIRMA_KODU OR CAST(:FIRMA_KODU AS VARCHAR(16)) IS NULL)"_s,
          u"    AND (YIL=:YIL OR :YIL IS NULL)"_s}},
        {u"T"_s,
         dortAlan,
         {QString(), 0, 3, u"MERKEZ"_s},
         {u"SELECT * FROM T"_s, u"WHERE"_s, u"    (DONEM=:DONEM OR :DONEM IS NULL)"_s,
          u"    AND (SUBE_KODU=:SUBE_KODU OR CAST(:SUBE_KODU AS VARCHAR(8)) IS NULL)"_s}},
        {u"HESAPPLANI"_s, {u"ID"_s, u"KOD"_s}, {u"00012"_s, 2019, 3, u"MERKEZ"_s}, {u"SELECT * FROM HESAPPLANI"_s}},
        // a catalogue name that is no regular identifier is quoted
        {u"Ozel Tablo"_s, {}, {}, {u"SELECT * FROM \"Ozel Tablo\""_s}},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(TabloSorgusuSatirlari(d.tablo, d.sutunlar, d.baglam), d.beklenen) << d.tablo.toStdString();
    }
}

TEST(VeriYoneticiIslemleri, HataKonumu)
{
    const QStringList satirlar = {u"SELECT *"_s, u"FROM GNL_FIRMA_LISTESI"_s, u"WHERE ADI = BOZUK_ALAN + 1"_s};
    struct Durum
    {
        QString mesaj;
        bool bulundu;
        int satir, sutun, secimBas, secimSon;
    };
    // Lines and columns count from 1 and the selection's end is exclusive: BOZUK_ALAN fills
    // columns 13 to 22, so it ends at 23. A position inside the name selects from there on, 15 to
    // 23. The third line has 26 characters, so column 99 is pulled back to 27 with nothing
    // selected.
    const std::vector<Durum> durumlar = {
        {u"Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-BOZUK_ALAN\n-At line 3, column 13"_s, true, 3,
         13, 13, 23},
        {u"Dynamic SQL Error\n-Token unknown - line 3, column 15\n-ALAN"_s, true, 3, 15, 15, 23},
        // a position behind the name, as older servers give it
        {u"Column unknown\nAt line 3, column 24"_s, true, 3, 24, 13, 23},
        // beyond the text: the last line, the end of the line
        {u"Token unknown - line 9, column 99"_s, true, 3, 27, 27, 27},
        {u"Table unknown\n-XYZ"_s, false, 1, 1, 1, 1},
    };
    for (const Durum &d : durumlar) {
        const THataKonumu k = HataKonumuBul(d.mesaj, satirlar);
        EXPECT_EQ(k.Bulundu, d.bulundu) << d.mesaj.toStdString();
        // Without a position in the message just Bulundu counts; the numbers of that case are not
        // compared.
        if (!d.bulundu)
            continue;
        EXPECT_EQ(k.Satir, d.satir) << d.mesaj.toStdString();
        EXPECT_EQ(k.Sutun, d.sutun) << d.mesaj.toStdString();
        EXPECT_EQ(k.SecimBaslangici, d.secimBas) << d.mesaj.toStdString();
        EXPECT_EQ(k.SecimBitisi, d.secimSon) << d.mesaj.toStdString();
    }
}

TEST(VeriYoneticiIslemleri, NoktadanOncekiKelime)
{
    struct Durum
    {
        QString satir;
        int sutun;
        QString beklenen;
    };
    // Column 1 is before the first character, so 45 is right behind the 44 characters of the first
    // text. Letters typed after the dot are stepped over, but a blank after it ends the search.
    // With the caret at 2 in "T." the dot is still ahead, and a caret beyond the line's end gives
    // an empty result.
    const std::vector<Durum> durumlar = {
        {u"SELECT * FROM HESAPPLANI H WHERE HESAPPLANI."_s, 45, u"HESAPPLANI"_s},
        {u"HESAPPLANI.KO"_s, 14, u"HESAPPLANI"_s},
        {u"SUM(T.TUTAR"_s, 12, u"T"_s},
        {u"SELECT T. "_s, 11, QString()},
        {u"SELECT KOD"_s, 11, QString()},
        {u"T."_s, 3, u"T"_s},
        {u"T."_s, 2, QString()},
        {u"AB"_s, 5, QString()},
        {QString(), 3, QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(NoktadanOncekiKelime(d.satir, d.sutun), d.beklenen) << d.satir.toStdString() << " " << d.sutun;
    }
}

TEST(VeriYoneticiIslemleri, OncekiKelime)
{
    struct Durum
    {
        QString satir;
        int sutun;
        QString beklenen;
    };
    // The word touching the caret is skipped, then one separator, a blank or a dot, and the word
    // before that is returned. In "WHERE A = " an equals sign stands there instead, so the result
    // is empty.
    const std::vector<Durum> durumlar = {
        {u"SELECT * FROM HESAPPLANI "_s, 26, u"HESAPPLANI"_s},
        {u"HESAPPLANI.KO"_s, 14, u"HESAPPLANI"_s},
        {u"HESAPPLANI."_s, 12, u"HESAPPLANI"_s},
        // the caret in the middle of a word: the words before the caret's count
        {u"FROM T1 X"_s, 7, u"FROM"_s},
        {u"WHERE A = "_s, 11, QString()},
        {u"KOD"_s, 4, QString()},
        {u"AB"_s, 9, QString()},
        {QString(), 1, QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(OncekiKelime(d.satir, d.sutun), d.beklenen) << d.satir.toStdString() << " " << d.sutun;
    }
}

TEST(VeriYoneticiIslemleri, SureMetinleri)
{
    struct Durum
    {
        qint64 ms;
        QString metin;
    };
    const std::vector<Durum> durumlar = {
        {0, u"00:00:00,000"_s},
        {61001, u"00:01:01,001"_s},
        {2 * 3600000 + 5 * 60000 + 7 * 1000 + 678, u"02:05:07,678"_s},
        // whole days do not show
        {86400000 + 3600000 + 60000 + 1234, u"01:01:01,234"_s},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(SureMetni(d.ms), d.metin) << d.ms;
    }
    // The last figure is what the three parts leave of the total: 5000 - 1000 - 2000 - 1500 = 500
    // ms.
    EXPECT_EQ(ZamanlamaMetni(5000, 1000, 2000, 1500),
              u"Toplam Süre : 00:00:05,000 / Execute : 00:00:01,000 / Fetch : 00:00:02,000 / Grid Doldurma : "
              "00:00:01,500 / Diğer İşlemler : 00:00:00,500"_s);
}

TEST(VeriYoneticiIslemleri, KodVeHesapPlaniMetinleri)
{
    // Each SQL line becomes one Add call, its apostrophes doubled for the Pascal literal, and
    // every line of the result, the last included, ends in CR LF.
    EXPECT_EQ(KodMetni({u"SELECT * FROM T"_s, u"WHERE A = 'X'"_s}),
              u"     with Sql do begin\r\n          Clear;\r\n          Add('SELECT * FROM T');\r\n"
              "          Add('WHERE A = ''X''');\r\n     end;\r\n"_s);
    // apostrophes of codes and names are doubled, so the literals end where they should
    EXPECT_EQ(HesapPlaniSatirlari({{u"100"_s, u"KASA"_s},
                                   {u"120 01"_s, u"AHMET'İN HESABI"_s},
                                   {u"1','2'); DELETE FROM HESAPPLANI; --"_s, u"'"_s},
                                   {QString(), QString()}}),
              (QStringList{u"INSERT INTO HESAPPLANI(KOD,ADI) VALUES('100','KASA');"_s,
                           u"INSERT INTO HESAPPLANI(KOD,ADI) VALUES('120 01','AHMET''İN HESABI');"_s,
                           u"INSERT INTO HESAPPLANI(KOD,ADI) VALUES('1'',''2''); DELETE FROM HESAPPLANI; --','''');"_s,
                           u"INSERT INTO HESAPPLANI(KOD,ADI) VALUES('','');"_s}));
}

TEST(VeriYoneticiIslemleri, SorgununTablosu)
{
    struct Durum
    {
        QString sql;
        QString tablo;
    };
    // An unquoted name is returned in upper case, a quoted one as written but without its quotes.
    // Line breaks count as blanks, a list gives its first table, and FROM has to be a whole word,
    // so FROMAGE does not match.
    const std::vector<Durum> durumlar = {
        {u"select * from hesapplani where id=1"_s, u"HESAPPLANI"_s},
        {u"SELECT *\nFROM\n  GNL_FIRMA_LISTESI\nWHERE ID = 1"_s, u"GNL_FIRMA_LISTESI"_s},
        {u"SELECT A FROM T1,T2"_s, u"T1"_s},
        {u"SELECT * FROM \"Ozel Tablo\" O"_s, u"Ozel Tablo"_s},
        {u"SELECT 1 FROMAGE"_s, QString()},
        {u"UPDATE T SET A = 1"_s, QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(SorgudakiTabloAdi(d.sql), d.tablo) << d.sql.toStdString();
    }
    // Both doubled names shrink to one, the second although a carriage return follows it directly,
    // and that return stays in the text.
    EXPECT_EQ(TekrarlananTabloAdiniTemizle(u"UPDATE T T SET A=1 FROM T T\r"_s, u"T"_s), u"UPDATE T SET A=1 FROM T\r"_s);
}

TEST(VeriYoneticiIslemleri, YoneticiKullanicisi)
{
    struct Durum
    {
        QString kod;
        QStringList gruplar;
        bool yonetici;
    };
    // Either the user code or membership in the group YÖNETİCİLER is enough. A user with neither
    // code nor group is no administrator.
    const std::vector<Durum> durumlar = {
        {u"yönetici"_s, {}, true},
        {u"YÖNETİCİ"_s, {}, true},
        // dotted and dotless i are different letters
        {u"YONETICI"_s, {}, false},
        {u"ayse"_s, {u"Muhasebe"_s, u"YÖNETİCİLER"_s}, true},
        {u"ayse"_s, {u"Muhasebe"_s}, false},
        {QString(), {}, false},
    };
    for (const Durum &d : durumlar) {
        TKullaniciBilgisi k;
        k.KullaniciKodu = d.kod;
        k.UyeOlduguKullaniciGruplari() = d.gruplar;
        EXPECT_EQ(YoneticiKullaniciMi(k), d.yonetici) << d.kod.toStdString();
    }
}
