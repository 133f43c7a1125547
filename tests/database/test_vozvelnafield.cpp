/*
 * Checks the field holders of the database layer against PEL_TABLO: values are written through a
 * holder, posted, and read back through a reopened table or by plain SQL. A holder works on the
 * live row or parameter while its owner is open, and on a memory copy otherwise, so several tests
 * follow one holder across open, copy and close. The later tests cover pictures and raw blobs
 * moving between fields, parameters, streams and files, including loads and saves that must fail
 * without changing what was there. Writing to a table's row needs Append or Edit first, and Post
 * before the result can be queried.
 */
#include "common/Cevirmeler.h"
#include "database/FbHata.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "tests/database/TabloTesti.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A checkerboard of 4x4 squares, white and red, 24 by 16 pixels. A square is red when the sum of
// its column and row number is odd: pixel (6, 1) gives 6/4 + 1/4 = 1 + 0, so it is red, while (0,
// 0) stays white.
QImage ornekResim()
{
    QImage r(24, 16, QImage::Format_RGB32);
    r.fill(Qt::white);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 16; ++y)
            if ((x / 4 + y / 4) % 2)
                r.setPixel(x, y, qRgb(200, 30, 30));
    return r;
}

// A file that cannot be opened reads as empty bytes, the same as an empty file, so compare the
// result only with content that is not empty.
QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class VOZVelnaFieldTesti : public TabloTesti
{
protected:
    // One row of PEL_TABLO with the given column values, opened in t.
    void tekSatir(VOZTablo &t, const QString &kolonlar = QString(), const QString &degerler = QString())
    {
        // The two lists must name the same number of items in the same order, as they are pasted
        // after KOD and 'K1'. SQL literals in degerler bring their own quotes.
        Calistir(u"INSERT INTO PEL_TABLO (KOD"_s + (kolonlar.isEmpty() ? QString() : ", " + kolonlar) +
                 u") VALUES ('K1'"_s + (degerler.isEmpty() ? QString() : ", " + degerler) + u")"_s);
        // A failed assertion leaves only this helper; the calling test goes on with t not opened.
        ASSERT_TRUE(t.Open(u"PEL_TABLO"_s)) << t.HataMesaji.toStdString();
    }
};

// Every kind of the schema written through the holders of a new row, posted, and read back after reopening.
TEST_F(VOZVelnaFieldTesti, EveryValueKindRoundTrips)
{
    const QUuid guid = QUuid::fromString(u"{6f9619ff-8b86-d011-b42d-00c04fc964ff}"_s);
    const QDate tarih(2019, 3, 31);
    const QTime saat(13, 45, 7, 250);
    const QDateTime zaman(QDate(2020, 2, 29), QTime(23, 59, 58));
    const qint64 buyuk = Q_INT64_C(5000000000); // beyond 32 bits
    {
        // The writing table lives in its own block, so it is gone before the reads below and they
        // cannot be served from its row buffer.
        VOZTablo t;
        ASSERT_TRUE(t.Open(u"PEL_TABLO"_s));
        t.Append();
        // Name and value are both lower case on purpose: the name must still find KOD, and the
        // value is expected back as K1.
        t.FieldByName2(u"kod"_s).SetAsString(u"k1"_s);
        t.FieldByName2(u"AD"_s).SetAsString(u"Çağrı İğde"_s);
        t.FieldByName2(u"SAYI"_s).SetAsInteger(-2147483647);
        t.FieldByName2(u"KISA"_s).SetAsInteger(-32768);
        t.FieldByName2(u"BUYUK"_s).SetAsLargeInt(buyuk);
        t.FieldByName2(u"TUTAR"_s).SetAsCurrency(Currency::HamDegerden(Q_INT64_C(123456789012345)));
        // The sum has no short decimal form, so a column kept in single precision would fail the
        // comparison below.
        t.FieldByName2(u"ORAN"_s).SetAsFloat(0.1 + 0.2);
        t.FieldByName2(u"FIYAT"_s).SetAsDouble(12.75);
        // The 8:00 is given to be dropped: TARIH holds a date only and reads back as midnight.
        t.FieldByName2(u"TARIH"_s).SetAsDateTime(QDateTime(tarih, QTime(8, 0)));
        t.FieldByName2(u"SAAT"_s).SetAsVariant(saat);
        t.FieldByName2(u"ZAMAN"_s).SetAsDateTime(zaman);
        t.FieldByName2(u"NOTLAR"_s).SetAsString(u"Uzun metin: şğüöçıİ"_s);
        // The length is passed because the first byte is zero; without it the array would end
        // there and be empty.
        t.FieldByName2(u"BELGE"_s).SetAsVariant(QByteArray("\x00\x01\xff", 3));
        t.FieldByName2(u"GUID"_s).SetAsGuid(guid);
        t.FieldByName2(u"AKTIF"_s).SetAsBoolean(true);
        t.FieldByName2(u"Y_ID"_s).SetAsVariant(true); // a Boolean variant is stored as 1 under btInteger
        t.Post();
        t.CommitRetaining();
    }
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s));
    EXPECT_EQ(t.FieldByName2(u"KOD"_s).AsString(), u"K1"_s);
    EXPECT_EQ(t.FieldByName2(u"AD"_s).AsString(), u"Çağrı İğde"_s);
    EXPECT_EQ(t.FieldByName2(u"SAYI"_s).AsInteger(), -2147483647);
    EXPECT_EQ(t.FieldByName2(u"KISA"_s).AsInteger(), -32768);
    EXPECT_EQ(t.FieldByName2(u"BUYUK"_s).AsLargeInt(), buyuk);
    EXPECT_EQ(t.FieldByName2(u"TUTAR"_s).AsCurrency(), Currency::HamDegerden(Q_INT64_C(123456789012345)));
    EXPECT_DOUBLE_EQ(t.FieldByName2(u"ORAN"_s).AsFloat(), 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(t.FieldByName2(u"FIYAT"_s).AsDouble(), 12.75);
    EXPECT_EQ(t.FieldByName2(u"TARIH"_s).AsDateTime(), QDateTime(tarih, QTime(0, 0)));
    EXPECT_EQ(t.FieldByName2(u"SAAT"_s).AsVariant(), QVariant(saat));
    EXPECT_EQ(t.FieldByName2(u"ZAMAN"_s).AsDateTime(), zaman);
    EXPECT_EQ(t.FieldByName2(u"NOTLAR"_s).AsString(), u"Uzun metin: şğüöçıİ"_s);
    EXPECT_EQ(t.FieldByName2(u"BELGE"_s).AsVariant(), QVariant(QByteArray("\x00\x01\xff", 3)));
    EXPECT_EQ(t.FieldByName2(u"GUID"_s).AsGuid(), guid);
    EXPECT_TRUE(t.FieldByName2(u"AKTIF"_s).AsBoolean());
    EXPECT_EQ(t.FieldByName2(u"Y_ID"_s).AsInteger(), 1);
    // TIP and SILINDI are not set above, so these two lines check what a new row gets for columns
    // left alone.
    EXPECT_EQ(t.FieldByName2(u"TIP"_s).AsInteger(), 7);
    EXPECT_FALSE(t.FieldByName2(u"SILINDI"_s).AsBoolean());
    // Plain SQL goes round the holders, so a write and a read that are wrong in the same way
    // cannot cancel out here.
    EXPECT_EQ(Oku(u"SELECT BUYUK FROM PEL_TABLO"_s), QVariant(qlonglong(buyuk)));
}

TEST_F(VOZVelnaFieldTesti, HoldersKeepTheirCopiesWhenTheTableCloses)
{
    VOZTablo t;
    tekSatir(t, u"AD, FIYAT, BUYUK, GUID"_s, u"'Elma', 12.75, 5000000000, X'00112233445566778899AABBCCDDEEFF'"_s);
    VOZVelnaField &kod = t.FieldByName2(u"kod"_s);
    // The holder is one object per field whatever the case of the name, which is why references
    // taken here stay usable after the close.
    EXPECT_EQ(&kod, &t.FieldByName2(u"KOD"_s));
    EXPECT_EQ(kod.VelnaFieldType(), dtftDBTablo);
    EXPECT_EQ(kod.AlanAdi(), u"KOD"_s);
    VOZVelnaField &ad = t.FieldByName2(u"AD"_s);
    VOZVelnaField &bos = t.FieldByName2(u"FIYAT"_s); // asked for before, never copied
    // Must run while the table is open. It also copies fields nobody has asked for yet: BUYUK gets
    // its first holder only after Close and still reads 5000000000.
    t.VeriAlanlariniHafizayaAl();
    const QUuid guid = t.FieldByName2(u"GUID"_s).AsGuid();
    EXPECT_FALSE(guid.isNull());
    t.Close();
    EXPECT_FALSE(ad.Canli());
    EXPECT_EQ(ad.AsString(), u"Elma"_s);
    EXPECT_EQ(kod.AsString(), u"K1"_s);
    EXPECT_DOUBLE_EQ(t.FieldByName2(u"FIYAT"_s).AsFloat(), 12.75);
    EXPECT_EQ(t.FieldByName2(u"FIYAT"_s).AsCurrency(), Currency::Ondalikli(12.75));
    // Rounded, not cut off: 12.75 gives 13.
    EXPECT_EQ(t.FieldByName2(u"FIYAT"_s).AsInteger(), 13);
    EXPECT_EQ(&bos, &t.FieldByName2(u"FIYAT"_s));
    EXPECT_EQ(t.FieldByName2(u"BUYUK"_s).AsLargeInt(), Q_INT64_C(5000000000));
    EXPECT_EQ(t.FieldByName2(u"GUID"_s).AsGuid(), guid);
    EXPECT_EQ(t.FieldByName2(u"YENI_ALAN"_s).AsInteger(), 0); // no copy: Null reads as 0
    EXPECT_EQ(t.FieldByName2(u"YENI_ALAN"_s).AsDateTime().date(), SifirTarih());

    // writes while closed go to the copy
    ad.SetAsString(u"Armut"_s);
    ad.SetAsBoolean(true);
    EXPECT_TRUE(ad.AsBoolean());
    // A Boolean variant goes into the copy in the schema's storage kind, here a number, so false
    // reads back as 0.
    ad.SetAsVariant(false);
    EXPECT_EQ(ad.AsVariant(), QVariant(0));

    // an unbound holder reads nothing and takes nothing
    VOZVelnaField serbest;
    serbest.SetAsInteger(5);
    EXPECT_EQ(serbest.AsInteger(), 0);
    EXPECT_EQ(serbest.AsString(), QString());
    EXPECT_FALSE(serbest.Canli());
}

TEST_F(VOZVelnaFieldTesti, BooleansByTheSchemasStorageKind)
{
    TVeriTAsarimi metinli;
    // A second schema with the same tables, built from the XML of the first, so that changing its
    // Boolean kind leaves the shared schema as it is. The connection is set separately on the next
    // line.
    metinli.SetXML(Tasarim().XML());
    metinli.DefaultDatabase = Baglanti();
    metinli.BooleanTipi = btString;
    Calistir(u"INSERT INTO PEL_TABLO (KOD, DURUM_T, AKTIF) VALUES ('K1', 't', 1)"_s);
    {
        VOZTablo t(nullptr, &metinli);
        ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"DURUM_T"_s}));
        EXPECT_EQ(t.BooleanTipi(), btString);
        EXPECT_TRUE(t.FieldByName2(u"DURUM_T"_s).AsBoolean()); // "t" upper-cased holds a T
        t.Edit();
        t.FieldByName2(u"DURUM_T"_s).SetAsBoolean(false);
        // FieldByName gives the value as stored, where the holder's AsBoolean would hide whether
        // it is F, 0 or something else.
        EXPECT_EQ(t.FieldByName(u"DURUM_T"_s), QVariant(u"F"_s));
        t.FieldByName2(u"DURUM_T"_s).SetAsVariant(true);
        EXPECT_EQ(t.FieldByName(u"DURUM_T"_s), QVariant(u"T"_s));
        t.Post();
        t.CommitRetaining();
    }
    // The row began with a small t, so a capital T proves that the posted value replaced it.
    EXPECT_EQ(Oku(u"SELECT DURUM_T FROM PEL_TABLO"_s), QVariant(u"T"_s));
    // Opened without a schema of its own, the table takes the default one, where Booleans are
    // numbers.
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"AKTIF"_s}));
    EXPECT_EQ(t.BooleanTipi(), btInteger);
    EXPECT_TRUE(t.FieldByName2(u"AKTIF"_s).AsBoolean());
    t.Edit();
    t.FieldByName2(u"AKTIF"_s).SetAsBoolean(false);
    EXPECT_EQ(t.FieldByName(u"AKTIF"_s), QVariant(0));
    t.Cancel();
}

TEST_F(VOZVelnaFieldTesti, LiveErrorsReachTheCaller)
{
    VOZTablo t;
    tekSatir(t, u"AD"_s, u"'yazı'"_s);
    EXPECT_THROW(t.FieldByName2(u"AD"_s).AsInteger(), VariantDonusumHatasi);
    // An unknown name is an error on an open table; on a closed one the holder just reads Null, as
    // the test of the copies shows.
    EXPECT_THROW(t.FieldByName2(u"YOK_ALAN"_s).AsString(), TVeritabaniHatasi);
    EXPECT_THROW(t.FieldByName2(u"AD"_s).SetAsString(u"x"_s), TVeritabaniHatasi); // not in edit mode
    t.Edit();
    EXPECT_THROW(t.FieldByName2(u"SAYI"_s).SetAsString(u"on"_s), TVeritabaniHatasi);
    // 40000 is above 32767, the largest value of a 16-bit column, and is refused instead of
    // wrapping round.
    EXPECT_THROW(t.FieldByName2(u"KISA"_s).SetAsInteger(40000), TVeritabaniHatasi);
    t.Cancel();
}

TEST_F(VOZVelnaFieldTesti, HoldersOfAnInsertBuilderWorkOnItsParameters)
{
    VOZInsert ins(u"PEL_TABLO"_s, u"001"_s, 2019);
    VOZVelnaField *kod = ins.FieldByName2(u"kod"_s);
    ASSERT_NE(kod, nullptr);
    EXPECT_EQ(kod->VelnaFieldType(), dtftDBInsert);
    EXPECT_FALSE(kod->Canli()); // not prepared yet: the memory copy
    kod->SetAsString(u"hafiza"_s);
    EXPECT_EQ(kod->AsString(), u"hafiza"_s);
    // Insert prepares the statement and turns the holders already handed out to its parameters.
    // What was written to a holder before this call is not carried over, so values are set after
    // it.
    ASSERT_TRUE(ins.Insert()) << ins.HataMesaji.toStdString();
    EXPECT_TRUE(kod->Canli());
    EXPECT_EQ(kod->AsString(), QString()); // the parameter, cleared by Insert
    kod->SetAsString(u"p1"_s);
    ins.FieldByName2(u"BUYUK"_s)->SetAsLargeInt(Q_INT64_C(-9000000000));
    ins.FieldByName2(u"AKTIF"_s)->SetAsBoolean(true);
    // Copied before Execute and Close so that the year, which came from the constructor, can still
    // be read at the end.
    ins.FieldByName2(u"YIL"_s)->HafizayaAl();
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    ins.CommitRetaining();
    // Four columns are checked as one string; a Null in any of them would make the whole result
    // Null and fail.
    EXPECT_EQ(Oku(u"SELECT KOD || '/' || BUYUK || '/' || AKTIF || '/' || YIL FROM PEL_TABLO"_s),
              QVariant(u"P1/-9000000000/1/2019"_s));
    ins.Close();
    EXPECT_FALSE(kod->Canli());
    EXPECT_EQ(ins.FieldByName2(u"YIL"_s)->AsInteger(), 2019);
}

// --- pictures and blobs ----------------------------------------------------------------------------------------

TEST(ResimBicimi, ChosenByTheFirstBytes)
{
    struct Durum
    {
        QByteArray bas;
        // Empty when the first bytes fit no known format.
        QByteArray bicim;
    };
    // Entries with a zero byte carry their length, or they would be cut at it. TIFF appears twice,
    // once for each byte order, and the last entry is only the first half of the ICO mark.
    const QList<Durum> durumlar = {
        {QByteArray("BM\x36\x00", 4), "bmp"},
        {QByteArray("\xFF\xD8\xFF\xE0", 4), "jpeg"},
        {"GIF89a", "gif"},
        {QByteArray("\x00\x00\x01\x00", 4), "ico"},
        {QByteArray("\x89PNG", 4), "png"},
        {QByteArray("II*\x00", 4), "tiff"},
        {QByteArray("MM\x00*", 4), "tiff"},
        {"%PDF-1.4", ""},
        {"", ""},
        {QByteArray("\x00\x00", 2), ""}, // missing bytes count as 0, not as a match
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(ResimBicimiBul(d.bas), d.bicim) << d.bas.toHex().toStdString();

    // Starts as a real picture, so the null check shows that a failed load clears what was there.
    QImage r(1, 1, QImage::Format_RGB32);
    EXPECT_FALSE(ResimYukle("%PDF-1.4 ...", r));
    EXPECT_TRUE(r.isNull());
    // A right mark is not enough: the bytes after it must decode too.
    EXPECT_FALSE(ResimYukle(QByteArray("\x89PNG bozuk", 10), r));
    EXPECT_TRUE(ResimBaytlari(QImage()).isEmpty());
}

TEST_F(VOZVelnaFieldTesti, PicturesAreStoredAndReadBackInTheirFormat)
{
    const QImage resim = ornekResim();
    struct Durum
    {
        const char *bicim;
        bool kayipsiz;
    };
    for (const Durum &d : {Durum{"PNG", true}, Durum{"JPEG", false}, Durum{"BMP", true}, Durum{"ICO", true}}) {
        SCOPED_TRACE(d.bicim);
        // Leaves the row of this round as the only one, so the reopened table stands on it.
        Calistir(u"DELETE FROM PEL_TABLO"_s);
        {
            VOZTablo t;
            ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s, u"RESIM"_s}));
            t.Append();
            t.SetFieldValue(u"KOD"_s, u"R"_s);
            EXPECT_TRUE(ResmiAlanaYaz(t, u"RESIM"_s, resim, d.bicim));
            t.Post();
            t.CommitRetaining();
        }
        VOZTablo t;
        ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"RESIM"_s}));
        QImage okunan;
        QByteArray bicim;
        ASSERT_TRUE(AlandanResimYukle(t, u"RESIM"_s, okunan, &bicim));
        EXPECT_EQ(bicim, QByteArray(d.bicim).toLower());
        EXPECT_EQ(okunan.size(), resim.size());
        // Lossless formats must match pixel for pixel, after conversion because images of
        // different formats never compare equal. For JPEG one pixel inside a red square is enough:
        // red between 161 and 239 passes, while white, at 255, would not.
        if (d.kayipsiz)
            EXPECT_EQ(okunan.convertToFormat(QImage::Format_RGB32), resim);
        else
            EXPECT_LT(qAbs(qRed(okunan.pixel(6, 1)) - 200), 40); // a red square, give or take the compression
    }

    // a null picture clears the field; a blob that is no picture loads nothing
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"RESIM"_s, u"BELGE"_s}));
    t.Edit();
    EXPECT_TRUE(ResmiAlanaYaz(t, u"RESIM"_s, QImage()));
    EXPECT_TRUE(t.FieldByName(u"RESIM"_s).isNull());
    t.SetFieldValue(u"BELGE"_s, QByteArray("%PDF-1.4 belge"));
    // Filled beforehand, so that a null picture afterwards can only come from the failed load.
    QImage okunan = resim;
    EXPECT_FALSE(AlandanResimYukle(t, u"BELGE"_s, okunan));
    EXPECT_TRUE(okunan.isNull());
    EXPECT_FALSE(AlandanResimYukle(t, u"YOK_ALAN"_s, okunan));
    t.Cancel();
    EXPECT_FALSE(ResmiAlanaYaz(t, u"RESIM"_s, resim)); // not in edit mode: nothing written, false

    TParametre p(u"P"_s);
    p.SetValue(QByteArray("eski"));
    EXPECT_TRUE(ResmiParametreyeYaz(p, QImage()));
    // A null picture assigns Null to the parameter, which is not the same as leaving it
    // unassigned.
    EXPECT_TRUE(p.Atandi() && p.Value().isNull());
    EXPECT_TRUE(ResmiParametreyeYaz(p, resim));
    // No format was named, so the picture is written as PNG.
    EXPECT_EQ(ResimBicimiBul(p.Value().toByteArray()), "png");
}

TEST_F(VOZVelnaFieldTesti, BlobsToAndFromStreamsAndFiles)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.path() + u"/belge.bin"_s;
    // The literal is split because b and e are hex digits: in one piece, the escape after \x01
    // would run on into the word. The length is 3 + 5 + 1 = 9.
    const QByteArray veri("\x00\x01\x02"
                          "belge\xff",
                          9);
    VOZTablo t;
    tekSatir(t);
    t.Edit();

    // into the field from a stream and a file
    QBuffer akis;
    akis.setData(veri);
    akis.open(QIODevice::ReadOnly);
    akis.seek(3);
    EXPECT_TRUE(AlaniAkistanYukle(t, u"BELGE"_s, &akis)); // from the stream's start
    EXPECT_EQ(t.FieldByName(u"BELGE"_s), QVariant(veri));
    EXPECT_FALSE(AlaniAkistanYukle(t, u"BELGE"_s, nullptr));
    EXPECT_FALSE(AlaniDosyadanYukle(t, u"BELGE"_s, u"  "_s));
    EXPECT_FALSE(AlaniDosyadanYukle(t, u"BELGE"_s, klasor.path() + u"/yok.bin"_s));
    EXPECT_THROW(AlaniAkistanYukle(t, u"YOK_ALAN"_s, &akis), TVeritabaniHatasi); // load errors reach the caller
    t.Post();

    // out of the field: the stream is emptied first; a read-only file is kept as it was
    QBuffer hedef;
    hedef.open(QIODevice::ReadWrite);
    // Longer than the blob, so any of it left behind would show after the 9 bytes.
    hedef.write("önceki içerik, daha uzun olan");
    EXPECT_TRUE(AlaniAkisaYaz(t, u"BELGE"_s, &hedef));
    EXPECT_EQ(hedef.data(), veri);
    EXPECT_FALSE(AlaniAkisaYaz(t, u"BELGE"_s, nullptr));
    // Writing out an unknown field returns false, whereas loading into one throws.
    EXPECT_FALSE(AlaniAkisaYaz(t, u"YOK_ALAN"_s, &hedef));
    EXPECT_TRUE(AlaniDosyayaKaydet(t, u"BELGE"_s, dosya));
    EXPECT_EQ(dosyaOku(dosya), veri);
    EXPECT_FALSE(AlaniDosyayaKaydet(t, u"BELGE"_s, QString()));
    const QString salt = klasor.path() + u"/salt.bin"_s;
    {
        QFile f(salt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dokunma");
    }
    QFile::setPermissions(salt, QFile::ReadOwner | QFile::ReadUser);
    EXPECT_FALSE(AlaniDosyayaKaydet(t, u"BELGE"_s, salt));
    EXPECT_EQ(dosyaOku(salt), QByteArray("dokunma"));

    // through a holder
    VOZVelnaField &belge = t.FieldByName2(u"BELGE"_s);
    const QString ikinci = klasor.path() + u"/ikinci.bin"_s;
    EXPECT_TRUE(belge.SaveToFile(ikinci));
    EXPECT_EQ(dosyaOku(ikinci), veri);
    EXPECT_FALSE(belge.SaveToFile(u" "_s));
    EXPECT_TRUE(DBAlaniAkisaYaz(belge, &hedef));
    EXPECT_EQ(hedef.data(), veri);
    // Edit mode is on before the failing loads, so their false comes from the file name and not
    // from the row's state.
    t.Edit();
    EXPECT_FALSE(belge.LoadFromFile(QString()));
    EXPECT_FALSE(belge.LoadFromFile(klasor.path() + u"/yok.bin"_s));
    EXPECT_FALSE(DBAlaniDosyadanYukle(belge, klasor.path() + u"/yok.bin"_s));
    EXPECT_EQ(t.FieldByName(u"BELGE"_s), QVariant(veri)); // nothing changed
    EXPECT_TRUE(DBAlaniDosyadanYukle(belge, salt));
    EXPECT_EQ(belge.AsVariant(), QVariant(QByteArray("dokunma")));
    QBuffer yeni;
    yeni.setData("yeni");
    yeni.open(QIODevice::ReadOnly);
    EXPECT_TRUE(DBAlaniAkistanYukle(belge, &yeni));
    EXPECT_FALSE(DBAlaniAkistanYukle(belge, nullptr));
    t.Post();
    t.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT BELGE FROM PEL_TABLO"_s), QVariant(QByteArray("yeni")));

    // without a live owner the holder has no blob to work on
    t.Close();
    EXPECT_FALSE(belge.SaveToFile(ikinci));
    EXPECT_FALSE(belge.LoadFromStream(&yeni));
}

// A blob that the disk cannot take whole is not saved: false, and the file that was there stays as it was.
TEST_F(VOZVelnaFieldTesti, ABlobCutShortOnTheDiskIsAFailure)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.path() + u"/belge.bin"_s;
    VOZTablo t;
    tekSatir(t);
    t.Edit();
    // Four times the limit set below, so the save is bound to stop partway.
    const QByteArray veri(4096, 'b');
    t.SetFieldValue(u"BELGE"_s, veri);
    t.Post();
    VOZVelnaField &belge = t.FieldByName2(u"BELGE"_s);
    // Both ways of saving are tried, the free function first and then the holder.
    for (const bool tutucuyla : {false, true}) {
        SCOPED_TRACE(tutucuyla);
        {
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("önceki");
        }
        bool tamam = true;
        {
            // The limit lives only for the save; the checks after the block run without it.
            TDosyaBoyuSiniri sinir(1024);
            tamam = tutucuyla ? belge.SaveToFile(dosya) : AlaniDosyayaKaydet(t, u"BELGE"_s, dosya);
        }
        EXPECT_FALSE(tamam);
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("önceki"));
    }
    // No half-written or temporary file may remain beside the old one.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{u"belge.bin"_s});
}
