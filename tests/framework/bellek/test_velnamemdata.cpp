/*
 * Checks how a set of in-memory tables is saved to one file and loaded back, in binary and CSV
 * form, with and without zlib. The helpers build a known set, and the tests save it, read or patch
 * the raw bytes, load them into a second set and compare. A load can end in three ways: true with
 * the content taken over, false when the file is refused, or an exception when its content is
 * damaged. After the last two, the target set must be just as it was. Message boxes are caught
 * through a global hook, so tests can also assert what the user would have been told.
 */
#include "framework/bellek/VelnaMemData.h"

#include "common/Currency.h"
#include "database/Servisler.h"
#include "database/VeritabaniMesaj.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// EXPECT is used because ASSERT needs a void function. When the open fails, the test is marked as
// failed but goes on with an empty array.
QByteArray DosyaOku(const QString &yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

// The ASSERT leaves only this helper, so the calling test carries on after a failed open. The file
// is flushed and closed when f goes out of scope, so callers can load it straight away.
void DosyaYaz(const QString &yol, const QByteArray &b)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// Every field kind, with the values that are hard to carry: delimiters, quotes, the escape character, line
// breaks, Turkish letters, empty next to null, extreme numbers, dates before 1899, bytes with zeros.
void HesaplariDoldur(TVelnaMemDataTablosu *t)
{
    t->SetTableName(u"HESAPLAR"_s);
    t->SetFieldDefs({{u"KOD"_s, ftString, 20},
                     {u"AD"_s, ftWideString, 60},
                     {u"ACIKLAMA"_s, ftMemo, 0},
                     {u"ADET"_s, ftSmallint, 0},
                     {u"SAYI"_s, ftInteger, 0},
                     {u"W"_s, ftWord, 0},
                     {u"NO"_s, ftAutoInc, 0},
                     {u"BUYUK"_s, ftLargeint, 0},
                     {u"AKTIF"_s, ftBoolean, 0},
                     {u"ORAN"_s, ftFloat, 0},
                     {u"TUTAR"_s, ftCurrency, 0},
                     {u"TARIH"_s, ftDate, 0},
                     {u"SAAT"_s, ftTime, 0},
                     {u"ZAMAN"_s, ftDateTime, 0},
                     {u"VERI"_s, ftBlob, 0},
                     {u"B4"_s, ftBytes, 4}});
    t->SetActive(true);
    TBellekTablosu *d = t->DataSet();
    // The null passed for NO lets the auto-increment field number the row itself. Across the three
    // records the counter gives 1, 2 and 3, which a later test relies on when it expects 4 for the
    // next row.
    d->AppendRecord({u"100.01"_s, u"Kasa \"TL\", 1%; ĞÜŞİÖÇ ığüşöç"_s, u"satır 1\r\nsatır 2\n%22"_s, -32768, 2147483647,
                     65535, QVariant(), qlonglong(-9000000000000000000LL), true, 0.1,
                     QVariant::fromValue(Currency::HamDegerden(-123456)), QDate(1899, 12, 30), QTime(23, 59, 59, 999),
                     QDateTime(QDate(1800, 1, 1), QTime(6, 30)), QByteArray("\0\1\2\xff", 4), QByteArray("abcd")});
    // Appending and posting without setting a value leaves every field but the counter null. The
    // record after it holds empty strings and empty byte arrays instead, so a format that merges
    // null with empty fails the comparison.
    d->Append();
    d->Post();
    d->AppendRecord({u""_s, u""_s, u""_s, 0, 0, 0, QVariant(), 0, false, 1e300,
                     QVariant::fromValue(Currency::HamDegerden(0)), QDate(9999, 12, 31), QTime(0, 0),
                     QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0, 1)), QByteArray(""), QByteArray("")});
}

// Adds adet rows numbered from 1: with 2 the rows are 1 "Fiş 1" and 2 "Fiş 2". Tests tell loaded
// content from earlier content by this row count, so they pick a different number for the target
// than the 3 used in the saved set.
void FisleriDoldur(TVelnaMemDataTablosu *t, int adet)
{
    t->SetTableName(u"FISLER"_s);
    t->SetFieldDefs({{u"FIS_NO"_s, ftInteger, 0}, {u"ACIKLAMA"_s, ftString, 30}});
    t->SetActive(true);
    for (int i = 1; i <= adet; ++i)
        t->DataSet()->AppendRecord({i, u"Fiş %1"_s.arg(i)});
}

// The order of the tables matters. Tests address them by index (0 HESAPLAR, 1 FISLER, 2 BOS), and
// the damage cases patch bytes at offsets that hold only while HESAPLAR is the first table.
// Format, compression and password stay at their defaults for the caller to change.
void KumeKur(TVelnaMemData &k)
{
    k.setObjectName(u"Yedek"_s);
    HesaplariDoldur(k.Tablolar().Add());
    FisleriDoldur(k.Tablolar().Add(), 3);
    // A table with no fields at all.
    k.Tablolar().Add()->SetTableName(u"BOS"_s);
    k.SetDosyaAnahtari(u"SEQLITNU YMWICNV"_s);
    k.DosyaVersiyonu = 7;
    k.SetOlusturan(u"Muhasebe Bürosu"_s);
}

void AyniIcerik(TBellekTablosu *beklenen, TBellekTablosu *gercek, const std::string &baglam)
{
    // Definitions and record count are compared first, and fatally, because the loops below index
    // both tables by the expected table's sizes.
    ASSERT_EQ(gercek->FieldDefs(), beklenen->FieldDefs()) << baglam;
    ASSERT_EQ(gercek->RecordCount(), beklenen->RecordCount()) << baglam;
    for (int r = 0; r < beklenen->RecordCount(); ++r)
        for (int i = 0; i < beklenen->FieldCount(); ++i) {
            const QVariant &b = beklenen->Kayit(r).at(i), &g = gercek->Kayit(r).at(i);
            EXPECT_EQ(g, b) << baglam << " kayıt " << r << " alan " << beklenen->Alan(i).Ad.toStdString();
            // QVariant equality converts between numeric types, so an int 5 equals a qlonglong 5.
            // Comparing the meta type as well catches a field that comes back with the right value
            // in the wrong type.
            EXPECT_EQ(g.metaType(), b.metaType()) << baglam << " kayıt " << r << " alan " << i;
        }
}

// GoogleTest builds a new fixture for each test, so every test gets its own temporary folder and
// an empty message list. File names such as yedek.vmd can therefore be reused between tests.
class VelnaMemDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        // The hook lives in a global service object but captures this fixture. TearDown has to
        // clear it, or a message raised later would write into a destroyed list.
        VeritabaniServisleri().VeritabaniMesajKancasi = [this](const TVtMesaj &m) {
            mesajlar << m;
            return 0;
        };
    }
    void TearDown() override { VeritabaniServisleri().VeritabaniMesajKancasi = {}; }
    QString Yol(const QString &ad) const { return klasor.filePath(ad); }

    QTemporaryDir klasor;
    QList<TVtMesaj> mesajlar;
};

} // namespace

TEST_F(VelnaMemDataTest, IkiBicimdeSikistirmaliVeSikistirmasizGidipGelir)
{
    struct Durum
    {
        TVelnaMemDataDosyaBicimi bicim;
        bool sikistirma;
        const char *ad;
    };
    for (const Durum &d : {Durum{vmdbCSV, false, "CSV"}, Durum{vmdbCSV, true, "CSV+zlib"},
                           Durum{vmdbBinary, false, "BIN"}, Durum{vmdbBinary, true, "BIN+zlib"}}) {
        TVelnaMemData kaynak;
        KumeKur(kaynak);
        kaynak.DosyaBicimi = d.bicim;
        kaynak.Sikistirma = d.sikistirma;
        kaynak.Parola = u"Şifre 1"_s;
        const QString yol = Yol(QString::fromLatin1(d.ad) + u".vmd"_s);
        // One second of slack on both sides of the save keeps the creation time check from failing
        // if the stored time is less precise than the clock.
        const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
        ASSERT_TRUE(kaynak.Kaydet(yol)) << d.ad;

        const QByteArray dosya = DosyaOku(yol);
        // The file header takes 248 bytes and the first table's own header 64, so that table's
        // stream starts at byte 312. Its first four bytes show which writer ran: a zlib marker,
        // PBT1 for binary, or the opening quote and KOD for CSV.
        const QByteArray ilkAkis = dosya.mid(248 + 64, 4);
        if (d.sikistirma)
            EXPECT_EQ(quint8(ilkAkis.at(0)), 0x78) << d.ad << ": a zlib header";
        else
            EXPECT_EQ(ilkAkis, d.bicim == vmdbBinary ? QByteArray("PBT1") : QByteArray("\"KOD")) << d.ad;

        // Loaded into a set of the other variant that has none of the tables.
        TVelnaMemData hedef;
        // The target starts with the opposite format, so finding d.bicim after the load proves
        // that the value came from the file.
        hedef.DosyaBicimi = d.bicim == vmdbCSV ? vmdbBinary : vmdbCSV;
        hedef.SetDosyaAnahtari(u"SEQLITNU YMWICNV"_s);
        hedef.DosyaVersiyonu = 7;
        hedef.Parola = u"Şifre 1"_s;
        // The three flags turn on the key, version and password checks, in that order. All are on
        // here, so the key, version and password set above must match those of the source.
        ASSERT_TRUE(hedef.Yukle(yol, true, true, true)) << d.ad;
        EXPECT_TRUE(mesajlar.isEmpty());
        EXPECT_EQ(hedef.DosyaBicimi, d.bicim);
        EXPECT_EQ(hedef.Sikistirma, d.sikistirma);
        EXPECT_EQ(hedef.Olusturan(), u"Muhasebe Bürosu"_s);
        EXPECT_EQ(hedef.OkunanParolaMD5(), TVelnaMemData::ParolaOzeti(u"Şifre 1"_s));
        EXPECT_GE(hedef.OlusturmaZamani(), once);
        EXPECT_LE(hedef.OlusturmaZamani(), QDateTime::currentDateTime().addSecs(1));
        ASSERT_EQ(hedef.Tablolar().Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(hedef.Tablolar().Items(i)->TableName(), kaynak.Tablolar().Items(i)->TableName());
            AyniIcerik(kaynak.Tablolar().Items(i)->DataSet(), hedef.Tablolar().Items(i)->DataSet(), d.ad);
        }
        // The counter carries on after the loaded keys.
        TBellekTablosu *h = hedef.Tablolar().GetItem_TableName(u"hesaplar"_s)->DataSet();
        // Only KOD is given, so NO comes from the counter. The loaded rows hold 1 to 3; a counter
        // that started over after loading would hand out a key already in use.
        h->AppendRecord({u"yeni"_s});
        EXPECT_EQ(h->FieldByName(u"NO"_s), QVariant(4));
    }
}

TEST_F(VelnaMemDataTest, BaslikDuzeniVeTabloSecimi)
{
    // An empty set is exactly the header.
    TVelnaMemData bos;
    bos.SetDosyaAnahtari(u"HIZLI FİŞ TANIMI"_s);
    ASSERT_TRUE(bos.Kaydet(Yol(u"bos.vmd"_s)));
    const QByteArray b = DosyaOku(Yol(u"bos.vmd"_s));
    ASSERT_EQ(b.size(), 248);
    EXPECT_EQ(quint8(b.at(0)), 27);
    EXPECT_EQ(b.mid(1, 8), QByteArray("KORDIVAN"));
    EXPECT_EQ(quint8(b.at(9)), 0xAE);
    EXPECT_EQ(quint8(b.at(14)), 0xFD);
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 28), 1);
    EXPECT_EQ(b.at(32), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 36), 0);
    // The key is stored as a length byte followed by one byte per character, with İ as DD and Ş as
    // DE. That gives 16 for this text, where UTF-8 would need 18.
    EXPECT_EQ(quint8(b.at(40)), 16);
    EXPECT_EQ(b.mid(41, 16), QByteArray("HIZLI F\xDD\xDE TANIMI"));
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 144), 1);
    // A length byte of 32 and then the password digest as 32 hex digits, 33 bytes in all. The
    // literal is split because a \x escape swallows every hex digit after it, so the leading d of
    // the digest would otherwise join the length byte.
    EXPECT_EQ(b.mid(148, 33), QByteArray("\x20"
                                         "d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(b.mid(181, 8), QByteArray(8, '\0'));

    TVelnaMemData dolu;
    FisleriDoldur(dolu.Tablolar().Add(), 2);
    ASSERT_TRUE(dolu.Yukle(Yol(u"bos.vmd"_s), false, false, false));
    // Loading a file with no tables leaves the existing table and its 2 rows alone, yet the file's
    // key is still taken over.
    EXPECT_EQ(dolu.Tablolar().Items(0)->RecordCount(), 2);
    EXPECT_EQ(dolu.DosyaAnahtari(), u"HIZLI FİŞ TANIMI"_s);

    // Names are stored cut to 50 characters; only the asked tables are loaded, the rest skipped by their length;
    // a table the set lacks is added under its upper-cased name; tables the file lacks keep their content.
    TVelnaMemData kaynak;
    KumeKur(kaynak);
    kaynak.Tablolar().Items(1)->SetTableName(u"Fisler"_s);
    const QString uzun = QString(60, u'X');
    kaynak.Tablolar().Items(2)->SetTableName(uzun);
    ASSERT_TRUE(kaynak.Kaydet(Yol(u"uc.vmd"_s)));

    TVelnaMemData hedef;
    auto *diger = hedef.Tablolar().Add();
    diger->SetTableName(u"DIGER"_s);
    diger->SetFieldDefs({{u"A"_s, ftInteger, 0}});
    diger->SetActive(true);
    diger->DataSet()->AppendRecord({5});
    ASSERT_TRUE(hedef.Yukle(Yol(u"uc.vmd"_s), false, false, false, {u"fisler"_s, QString(50, u'x')}));
    ASSERT_EQ(hedef.Tablolar().Count(), 3);
    EXPECT_EQ(hedef.Tablolar().Items(0)->RecordCount(), 1);
    // Upper-casing follows Turkish rules, where i becomes the dotted İ. Fisler is therefore added
    // as FİSLER, a different name from the FISLER used elsewhere in these tests.
    EXPECT_EQ(hedef.Tablolar().Items(1)->TableName(), u"FİSLER"_s);
    EXPECT_EQ(hedef.Tablolar().Items(1)->RecordCount(), 3);
    EXPECT_EQ(hedef.Tablolar().Items(2)->TableName(), QString(50, u'X'));
    EXPECT_EQ(hedef.Tablolar().IndexOf(u"HESAPLAR"_s), -1);

    // ParolaAl reads the digest alone and loads no table.
    kaynak.Parola = u"abc"_s;
    ASSERT_TRUE(kaynak.Kaydet(Yol(u"parolali.vmd"_s)));
    QString ozet;
    EXPECT_TRUE(hedef.ParolaAl(Yol(u"parolali.vmd"_s), ozet));
    EXPECT_EQ(ozet, QString::fromLatin1(QCryptographicHash::hash("abc", QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(hedef.Tablolar().Count(), 3);
    // A missing file gives false, but the output is still overwritten. ozet held the digest of abc
    // from the call above and now holds the one stored for a set without a password.
    EXPECT_FALSE(hedef.ParolaAl(Yol(u"yok.vmd"_s), ozet));
    EXPECT_EQ(ozet, u"d41d8cd98f00b204e9800998ecf8427e"_s);
}

TEST_F(VelnaMemDataTest, AnahtarVersiyonVeParolaDenetimleri)
{
    TVelnaMemData kaynak;
    KumeKur(kaynak); // key "SEQLITNU YMWICNV", version 7, empty password
    ASSERT_TRUE(kaynak.Kaydet(Yol(u"yedek.vmd"_s)));
    QByteArray yabanci = DosyaOku(Yol(u"yedek.vmd"_s));
    // Byte 5 lies inside the signature at bytes 1 to 8 and turns KORDIVAN into KORDXVAN. Such a
    // file is refused with a plain false, without message or exception, even when all three checks
    // are off.
    yabanci[5] = 'X';
    DosyaYaz(Yol(u"yabanci.vmd"_s), yabanci);

    const QString turMesaji =
        u"Açmış olduğunuz veri dosyası farklı bilgileri içerdiğinden yüklenemiyor. Lütfen geçerli "
        u"bir veri dosyası seçiniz."_s;
    struct Durum
    {
        const char *ad;
        QString dosya;
        QString anahtar;
        qint32 versiyon;
        QString parola;
        bool anahtarKontrolu, versiyonKontrolu, parolaKontrolu;
        bool sonuc;
        // An empty mesaj means that no message may appear at all. The version text names the
        // version the loading set wants, so a file of version 7 opened by a set of version 2
        // mentions 2.
        QString mesaj, baslik;
    };
    const std::vector<Durum> durumlar = {
        {"geçerli", u"yedek.vmd"_s, u"SEQLITNU YMWICNV"_s, 7, QString(), true, true, true, true, {}, {}},
        {"anahtar boşluklarla",
         u"yedek.vmd"_s,
         u" SEQLITNU YMWICNV  "_s,
         7,
         QString(),
         true,
         false,
         false,
         true,
         {},
         {}},
        {"başka anahtar", u"yedek.vmd"_s, u"HZFQCCL QILCMLT"_s, 7, QString(), true, false, false, false, turMesaji,
         u"HATALI DOSYA TÜRÜ"_s},
        {"başka anahtar, denetimsiz",
         u"yedek.vmd"_s,
         u"HZFQCCL QILCMLT"_s,
         7,
         QString(),
         false,
         true,
         true,
         true,
         {},
         {}},
        {"başka versiyon", u"yedek.vmd"_s, u"SEQLITNU YMWICNV"_s, 2, QString(), true, true, false, false,
         u"Veri dosyanızın versiyonu uyumsuz. 2 versiyona sahip bir veri dosyası seçiniz."_s,
         u"HATALI DOSYA VERSİYONU"_s},
        {"yanlış parola", u"yedek.vmd"_s, u"SEQLITNU YMWICNV"_s, 7, u"gizli"_s, true, true, true, false,
         u"Girdiğiniz parola yedek dosyasına ait değil."_s, u"HATALI PAROLA"_s},
        {"yanlış parola, denetimsiz",
         u"yedek.vmd"_s,
         u"SEQLITNU YMWICNV"_s,
         7,
         u"gizli"_s,
         true,
         true,
         false,
         true,
         {},
         {}},
        {"dosya yok", u"yok.vmd"_s, u"SEQLITNU YMWICNV"_s, 7, QString(), true, true, true, false, {}, {}},
        {"yabancı imza", u"yabanci.vmd"_s, u"SEQLITNU YMWICNV"_s, 7, QString(), false, false, false, false, {}, {}},
    };
    for (const Durum &d : durumlar) {
        // The fixture's list collects over the whole test, so it is emptied for each case to keep
        // the count of one message meaningful.
        mesajlar.clear();
        TVelnaMemData hedef;
        // The target starts with one FISLER row while the file holds three, so the row count alone
        // tells whether the load replaced the content.
        FisleriDoldur(hedef.Tablolar().Add(), 1);
        hedef.SetDosyaAnahtari(d.anahtar);
        hedef.DosyaVersiyonu = d.versiyon;
        hedef.Parola = d.parola;
        EXPECT_EQ(hedef.Yukle(Yol(d.dosya), d.anahtarKontrolu, d.versiyonKontrolu, d.parolaKontrolu), d.sonuc) << d.ad;
        if (d.mesaj.isEmpty()) {
            EXPECT_TRUE(mesajlar.isEmpty()) << d.ad;
        } else {
            ASSERT_EQ(mesajlar.size(), 1) << d.ad;
            EXPECT_EQ(mesajlar.at(0).Metin, d.mesaj) << d.ad;
            EXPECT_EQ(mesajlar.at(0).Baslik, d.baslik) << d.ad;
            EXPECT_EQ(mesajlar.at(0).Tur, TVtMesajTuru::Uyari) << d.ad;
        }
        const TVelnaMemDataTablosu *fisler = hedef.Tablolar().GetItem_TableName(u"FISLER"_s);
        if (d.sonuc) {
            // An accepted load takes key and version from the file, even where the check was off
            // and the set held another key. In the padded key case this also replaces the spaces
            // with the stored form.
            EXPECT_EQ(hedef.DosyaAnahtari(), u"SEQLITNU YMWICNV"_s) << d.ad;
            EXPECT_EQ(hedef.DosyaVersiyonu, 7) << d.ad;
            EXPECT_EQ(fisler->RecordCount(), 3) << d.ad;
        } else {
            EXPECT_EQ(hedef.DosyaAnahtari(), d.anahtar) << d.ad;
            EXPECT_EQ(hedef.DosyaVersiyonu, d.versiyon) << d.ad;
            EXPECT_EQ(fisler->RecordCount(), 1) << d.ad;
            EXPECT_EQ(hedef.Tablolar().Count(), 1) << d.ad;
        }
    }
}

TEST_F(VelnaMemDataTest, BozukDosyaHicbirSeyiDegistirmez)
{
    auto dosyaUret = [&](TVelnaMemDataDosyaBicimi bicim, bool sikistirma) {
        TVelnaMemData k;
        KumeKur(k);
        k.DosyaBicimi = bicim;
        k.Sikistirma = sikistirma;
        const QString yol = Yol(u"kaynak.vmd"_s);
        EXPECT_TRUE(k.Kaydet(yol));
        return DosyaOku(yol);
    };
    // Writes as many bytes as the type of deger has, so the casts at the calls choose the field
    // width: qint32 patches 4 bytes and qint64 patches 8.
    auto sayiAta = [](QByteArray &b, int konum, auto deger) { qToLittleEndian(deger, b.data() + konum); };
    // Where the first table's stream starts.
    constexpr int akis = 248 + 64;

    struct Durum
    {
        const char *ad;
        TVelnaMemDataDosyaBicimi bicim;
        bool sikistirma;
        std::function<void(QByteArray &)> boz;
    };
    const std::vector<Durum> durumlar = {
        {"başlık kısa", vmdbBinary, false, [](QByteArray &b) { b.truncate(100); }},
        {"tablo başlığı kesik", vmdbBinary, false, [](QByteArray &b) { b.truncate(248 + 30); }},
        {"tablo akışı kesik", vmdbBinary, false, [](QByteArray &b) { b.truncate(akis + 20); }},
        {"son bayt eksik", vmdbCSV, false, [](QByteArray &b) { b.chop(1); }},
        {"son bayt eksik, sıkıştırılmış", vmdbBinary, true, [](QByteArray &b) { b.chop(1); }},
        {"çok tablo", vmdbBinary, false, [&](QByteArray &b) { sayiAta(b, 36, qint32(1000)); }},
        {"eksi tablo sayısı", vmdbBinary, false, [&](QByteArray &b) { sayiAta(b, 36, qint32(-1)); }},
        {"tablo uzunluğu dev", vmdbBinary, false, [&](QByteArray &b) { sayiAta(b, 248 + 56, qint64(1) << 40); }},
        {"eksi tablo uzunluğu", vmdbCSV, false, [&](QByteArray &b) { sayiAta(b, 248 + 56, qint64(-5)); }},
        {"anahtar taşıyor", vmdbBinary, false, [](QByteArray &b) { b[40] = char(200); }},
        {"bilinmeyen biçim", vmdbBinary, false, [](QByteArray &b) { b[32] = 7; }},
        {"tablo adı taşıyor", vmdbBinary, false, [](QByteArray &b) { b[248] = char(51); }},
        {"ikili alan sayısı dev", vmdbBinary, false, [&](QByteArray &b) { sayiAta(b, akis + 4, quint32(0x7fffffff)); }},
        {"ikili metin uzunluğu dev", vmdbBinary, false,
         [&](QByteArray &b) {
             // First record, first field: after the definitions, the record count and the null flag.
             const int tanimSonu = b.indexOf("B4", akis) + 2;
             // Field definitions end with the name of the last field, B4. After it come 4 bytes of
             // record count and 1 null flag, so the length of the first text value starts 5 bytes
             // past the name.
             sayiAta(b, tanimSonu + 4 + 1, quint32(0x40000000));
         }},
        {"ikili bilinmeyen alan türü", vmdbBinary, false, [](QByteArray &b) { b[akis + 8] = char(99); }},
        {"zlib akışı bozuk", vmdbBinary, true, [](QByteArray &b) { b[akis + 10] = char(b[akis + 10] ^ 0x55); }},
        {"CSV tırnak kapanmıyor", vmdbCSV, false, [](QByteArray &b) { b[akis + 4] = 'x'; }},
        {"CSV bilinmeyen tür", vmdbCSV, false,
         [](QByteArray &b) {
             const int i = b.indexOf("\"Smallint\"", akis);
             // The replacement is 10 bytes long, like the text it replaces, so the table length
             // stored in the header still fits and the error has to come from reading the type.
             // The value case below keeps its 8 bytes for the same reason.
             b.replace(i, 10, "\"Tinyint\"\"");
         }},
        {"CSV değer okunamıyor", vmdbCSV, false,
         [](QByteArray &b) {
             const int i = b.indexOf("\"-32768\"", akis);
             b.replace(i, 8, "\"-3276x\"");
         }},
    };
    for (const Durum &d : durumlar) {
        QByteArray b = dosyaUret(d.bicim, d.sikistirma);
        d.boz(b);
        DosyaYaz(Yol(u"bozuk.vmd"_s), b);

        TVelnaMemData hedef;
        hedef.SetDosyaAnahtari(u"ÖNCEKİ"_s);
        hedef.DosyaVersiyonu = 3;
        auto *h = hedef.Tablolar().Add();
        // Sharing its name with the first table in the file makes this table the one a load would
        // overwrite. In the cases that cut only the last byte, HESAPLAR is still intact in the
        // file, so a load that applied tables as it read them would be caught here.
        h->SetTableName(u"HESAPLAR"_s);
        h->SetFieldDefs({{u"KOD"_s, ftString, 5}});
        h->SetActive(true);
        h->DataSet()->AppendRecord({u"eski"_s});
        try {
            // All checks are off, so nothing but the damage can stop the load. Returning at all,
            // even with false, counts as a failure, because damaged content must raise
            // TBellekDosyaHatasi.
            hedef.Yukle(Yol(u"bozuk.vmd"_s), false, false, false);
            ADD_FAILURE() << d.ad << ": no error";
        } catch (const TBellekDosyaHatasi &e) {
            EXPECT_TRUE(e.Metin().contains(u"bozuk ya da eksik olduğundan yüklenemedi"_s))
                << d.ad << ": " << e.Metin().toStdString();
        }
        EXPECT_EQ(hedef.DosyaAnahtari(), u"ÖNCEKİ"_s) << d.ad;
        EXPECT_EQ(hedef.DosyaVersiyonu, 3) << d.ad;
        // The target's format was never set and is binary by default. The damaged CSV files would
        // change it if header settings were applied before the tables had been read.
        EXPECT_EQ(hedef.DosyaBicimi, vmdbBinary) << d.ad;
        ASSERT_EQ(hedef.Tablolar().Count(), 1) << d.ad;
        EXPECT_EQ(h->FieldDefs().size(), 1) << d.ad;
        EXPECT_EQ(h->RecordCount(), 1) << d.ad;
        EXPECT_EQ(h->FieldByName(u"KOD"_s), QVariant(u"eski"_s)) << d.ad;
    }
}

TEST_F(VelnaMemDataTest, YazmaHatasiEskiDosyayiKorur)
{
    TVelnaMemData k;
    KumeKur(k);
    const QString yol = Yol(u"yedek.vmd"_s);
    ASSERT_TRUE(k.Kaydet(yol));
    const QByteArray onceki = DosyaOku(yol);

    // The table stream fails after the header is already out.
    k.DosyaBicimi = vmdbCSV;
    k.Bicim_CSV().Tirnak = ',';
    k.SetOlusturan(u"başkası"_s);
    EXPECT_THROW(k.Kaydet(yol), TBellekDosyaHatasi);
    EXPECT_EQ(DosyaOku(yol), onceki);
    // The folder may hold only the earlier file, so a failed save must not leave a partial or
    // temporary file behind.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{u"yedek.vmd"_s});

    EXPECT_THROW(k.Kaydet(Yol(u"olmayan/klasor/yedek.vmd"_s)), TBellekDosyaHatasi);
}

// A disk that fills up while the set is written: the save fails and the earlier file stays as it was.
TEST_F(VelnaMemDataTest, DiskDoluncaKayitHataVerirEskiDosyaKalir)
{
    TVelnaMemData k;
    KumeKur(k);
    const QString yol = Yol(u"yedek.vmd"_s);
    ASSERT_TRUE(k.Kaydet(yol));
    const QByteArray onceki = DosyaOku(yol);
    {
        // The disk takes half of the file.
        TDosyaBoyuSiniri sinir(rlim_t(onceki.size() / 2));
        EXPECT_THROW(k.Kaydet(yol), TBellekDosyaHatasi);
    }
    EXPECT_EQ(DosyaOku(yol), onceki);
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{u"yedek.vmd"_s});
}

TEST_F(VelnaMemDataTest, TabloAdlariVeKopyalama)
{
    TVelnaMemData k;
    k.setObjectName(u"Yedek"_s);
    auto *a = k.Tablolar().Add();
    auto *b = k.Tablolar().Add();
    a->SetTableName(u"Cariler"_s);
    EXPECT_EQ(a->DataSet()->objectName(), u"CARİLER"_s);
    // A name already used in the set is refused with a message, and b keeps the empty name it had.
    b->SetTableName(u"Cariler"_s);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar.at(0).Metin, u"Bu tablo adı zaten kullanılmış. Farklı bir tablo adı deneyiniz."_s);
    EXPECT_EQ(mesajlar.at(0).Baslik, u"DİKKAT"_s);
    EXPECT_EQ(mesajlar.at(0).Tur, TVtMesajTuru::Hata);
    EXPECT_EQ(b->TableName(), QString());
    // Differing in case only is another name; a blank name numbers the memory table after the set.
    b->SetTableName(u"CARILER"_s);
    EXPECT_EQ(b->TableName(), u"CARILER"_s);
    EXPECT_EQ(k.Tablolar().IndexOf(u"CARILER"_s), 1);
    // IndexOf compares names exactly. GetItem_TableName does not: another test finds HESAPLAR by
    // asking it for hesaplar.
    EXPECT_EQ(k.Tablolar().IndexOf(u"cariler"_s), -1);
    b->SetTableName(u"  "_s);
    EXPECT_EQ(b->DataSet()->objectName(), u"Yedek_%1"_s.arg(k.Tablolar().SiradakiTabloNo()));
    // Still the single message from the refused duplicate, so neither the name differing in case
    // nor the blank one raised another.
    EXPECT_EQ(mesajlar.size(), 1);

    // Assign copies settings, key, tables and content.
    TVelnaMemData kaynak;
    KumeKur(kaynak);
    kaynak.Sikistirma = true;
    kaynak.Parola = u"p"_s;
    kaynak.Tag = 9;
    kaynak.Bicim_CSV().AlanAyraci = ';';
    k.Assign(kaynak);
    EXPECT_EQ(k.DosyaAnahtari(), kaynak.DosyaAnahtari());
    EXPECT_EQ(k.DosyaVersiyonu, 7);
    EXPECT_TRUE(k.Sikistirma);
    EXPECT_EQ(k.Parola, u"p"_s);
    EXPECT_EQ(k.Tag, 9);
    EXPECT_EQ(k.Bicim_CSV().AlanAyraci, ';');
    // k already had two tables of its own. A count of 3 instead of 5 shows that Assign replaces
    // the tables and does not append to them.
    ASSERT_EQ(k.Tablolar().Count(), 3);
    AyniIcerik(kaynak.Tablolar().Items(0)->DataSet(), k.Tablolar().Items(0)->DataSet(), "Assign");
    EXPECT_EQ(k.Tablolar().Items(1)->TableName(), u"FISLER"_s);
}
