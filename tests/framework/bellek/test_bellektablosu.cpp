/*
 * Exercises an in-memory table through its cursor, its conversion of values to field types, its
 * sorting, searching and transactions, and the item model that shows it. Kur defines four fields,
 * opens the table and appends the records; Kodlar walks the cursor and returns the codes in table
 * order, which is how most changes of order are checked. Definitions come before Open and values
 * are set between Append, Insert or Edit and Post. Refused calls are expected to throw
 * TBellekTablosuHatasi, while a search without a hit just reports so.
 */
#include "framework/bellek/BellekTablosu.h"

#include "common/Currency.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// KOD text, AD text, SAYI integer, TUTAR money.
void Kur(TBellekTablosu &t, const QList<QVariantList> &kayitlar)
{
    // The definitions must be set before Open, since an open table refuses to change them.
    t.SetFieldDefs(
        {{u"KOD"_s, ftString, 10}, {u"AD"_s, ftString, 40}, {u"SAYI"_s, ftInteger, 0}, {u"TUTAR"_s, ftCurrency, 0}});
    t.Open();
    // A record may hold fewer values than there are fields; most of the tests leave out TUTAR.
    for (const QVariantList &k : kayitlar)
        t.AppendRecord(k);
}

QStringList Kodlar(TBellekTablosu &t)
{
    QStringList l;
    // The walk moves the table's own cursor and leaves it at the end, so callers position it again
    // before they edit. The lower case "kod" also relies on field names being matched without
    // regard to case.
    for (t.First(); !t.Eof(); t.Next())
        l << t.FieldByName(u"kod"_s).toString();
    return l;
}

} // namespace

TEST(BellekTablosu, GezinmeDuzenlemeVeSilme)
{
    TBellekTablosu t;
    Kur(t, {{u"A"_s, u"Bir"_s, 1}, {u"B"_s, u"İki"_s, 2}, {u"C"_s, u"Üç"_s, 3}});
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Kodlar(t), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    // Insert lands before the current record, Append after the last.
    ASSERT_TRUE(t.SetRecNo(2));
    // Record numbers start at 1, so the cursor is on B; X takes number 2 and pushes B to 3.
    t.Insert();
    t.SetFieldValue(u"KOD"_s, u"X"_s);
    t.Post();
    EXPECT_EQ(t.RecNo(), 2);
    t.Append();
    t.SetFieldValue(u"KOD"_s, u"Z"_s);
    t.Post();
    EXPECT_EQ(Kodlar(t), (QStringList{u"A"_s, u"X"_s, u"B"_s, u"C"_s, u"Z"_s}));

    // An edit is kept by moving away; Cancel drops one.
    t.First();
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Değişti"_s);
    // Leaving the record posts the pending edit, so no Post is needed here.
    t.Next();
    t.First();
    EXPECT_EQ(t.FieldByName(u"AD"_s), QVariant(u"Değişti"_s));
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Bırakıldı"_s);
    t.Cancel();
    EXPECT_EQ(t.FieldByName(u"AD"_s), QVariant(u"Değişti"_s));

    // Deleting from the first on empties the table.
    t.First();
    // Delete brings the following record under the cursor, so the loop must not call Next; that
    // would skip records.
    while (!t.Eof())
        t.Delete();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_THROW(t.Delete(), TBellekTablosuHatasi);

    // Closing discards the records, keeps the definitions; a closed table refuses moves.
    t.AppendRecord({u"Q"_s});
    t.Close();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.FieldCount(), 4);
    EXPECT_THROW(t.First(), TBellekTablosuHatasi);
    EXPECT_THROW(t.FieldByName(u"YOK"_s), TBellekTablosuHatasi);

    t.Open();
    t.ReadOnly = true;
    EXPECT_THROW(t.Append(), TBellekTablosuHatasi);
}

TEST(BellekTablosu, DegerlerAlanTurunaCevrilir)
{
    struct Durum
    {
        TFieldType tur;
        int boy;
        QVariant girdi;
        QVariant beklenen; // invalid: refused
    };
    const QVariant ret;
    // A string is cut to its size, and size 0 sets no limit. Numbers must fit without loss: 2.0
    // becomes 2 but 2.5 is refused, as are 40000 for a 16-bit field and 2 to the power 40 for a
    // 32-bit one. Money is kept in ten-thousandths, so 1.23456 rounds to 12346 and "7,5" gives
    // 75000. A date put in a date and time field gets midnight.
    const std::vector<Durum> durumlar = {
        {ftString, 3, u"abcdef"_s, u"abc"_s},
        {ftString, 0, 42, u"42"_s},
        {ftInteger, 0, u" 17 "_s, 17},
        {ftInteger, 0, 2.0, 2},
        {ftInteger, 0, 2.5, ret},
        {ftInteger, 0, u"12a"_s, ret},
        {ftInteger, 0, qlonglong(1) << 40, ret},
        {ftSmallint, 0, 40000, ret},
        {ftWord, 0, -1, ret},
        {ftLargeint, 0, qlonglong(1) << 40, qlonglong(1) << 40},
        {ftBoolean, 0, u"True"_s, true},
        {ftBoolean, 0, 0, false},
        {ftBoolean, 0, u"evet"_s, ret},
        {ftFloat, 0, u"12,5"_s, 12.5},
        {ftCurrency, 0, 1.23456, QVariant::fromValue(Currency::HamDegerden(12346))},
        {ftCurrency, 0, u"7,5"_s, QVariant::fromValue(Currency::HamDegerden(75000))},
        {ftDate, 0, u"29.02.2024"_s, QDate(2024, 2, 29)},
        {ftDate, 0, u"30.02.2024"_s, ret},
        {ftTime, 0, u"13:45"_s, QTime(13, 45)},
        {ftDateTime, 0, QDate(2024, 1, 2), QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {ftBlob, 0, 5, ret},
    };
    for (const Durum &d : durumlar) {
        TBellekTablosu t;
        const TAlanTanimi alan{u"A"_s, d.tur, d.boy};
        t.SetFieldDefs({alan});
        t.Open();
        t.Append();
        if (!d.beklenen.isValid()) {
            // The refusal comes from SetValue itself, before a Post is reached.
            EXPECT_THROW(t.SetValue(0, d.girdi), TBellekTablosuHatasi)
                << int(d.tur) << " " << d.girdi.toString().toStdString();
            continue;
        }
        t.SetValue(0, d.girdi);
        t.Post();
        EXPECT_EQ(t.Value(0), d.beklenen) << int(d.tur) << " " << d.girdi.toString().toStdString();
        // QVariant compares numbers across types, so an int 2 equals a double 2.0; the type has to
        // be checked on its own.
        EXPECT_EQ(t.Value(0).metaType(), d.beklenen.metaType()) << int(d.tur);
    }
}

TEST(BellekTablosu, OtomatikArtanAlanVeTanimHatalari)
{
    TBellekTablosu t;
    t.SetFieldDefs({{u"ID"_s, ftAutoInc, 0}, {u"AD"_s, ftString, 10}});
    t.Open();
    // The empty ID is filled in by the table, counting from 1, so the second record gets 2.
    t.AppendRecord({QVariant(), u"a"_s});
    t.AppendRecord({QVariant(), u"b"_s});
    EXPECT_EQ(t.Lookup(u"AD"_s, u"b"_s, u"ID"_s), QVariant(2));
    // Definitions change only while closed and names are unique after Turkish folding.
    EXPECT_THROW(t.AlanEkle(u"X"_s, ftInteger), TBellekTablosuHatasi);
    t.Close();
    EXPECT_THROW(t.AlanEkle(u"ad"_s, ftInteger), TBellekTablosuHatasi);
    EXPECT_THROW(t.AlanEkle(QString(), ftInteger), TBellekTablosuHatasi);
    EXPECT_EQ(t.FieldCount(), 2);
}

TEST(BellekTablosu, SiralamaKayitlaraVeSonrakiEklemelereUyar)
{
    struct Durum
    {
        QString alanlar;
        TSiralamaSecenekleri secenekler;
        QStringList beklenen;
    };
    // KOD, AD, SAYI
    const QList<QVariantList> kayitlar = {
        {u"1"_s, u"çam"_s, 3},   {u"2"_s, u"Cam"_s, 1},  {u"3"_s, u"dam"_s, 2},
        {u"4"_s, QVariant(), 2}, {u"5"_s, u"ılık"_s, 1}, {u"6"_s, u"İnce"_s, 3},
    };
    // Descending turns the whole order, so the null record comes last, and it applies to each
    // field listed: for "sayı;KOD" the SAYI value 3 gives 6 then 1, 2 gives 4 then 3, and 1 gives
    // 5 then 2.
    const std::vector<Durum> durumlar = {
        // Nulls first; by code order the upper case comes before the lower, Turkish letters after their base.
        {u"AD"_s, 0, {u"4"_s, u"2"_s, u"6"_s, u"1"_s, u"3"_s, u"5"_s}},
        {u"AD"_s, soCaseInsensitive, {u"4"_s, u"2"_s, u"1"_s, u"3"_s, u"5"_s, u"6"_s}},
        {u"AD"_s, soCaseInsensitive | soDescending, {u"6"_s, u"5"_s, u"3"_s, u"1"_s, u"2"_s, u"4"_s}},
        // Equal keys keep their order of arrival.
        {u"SAYI"_s, 0, {u"2"_s, u"5"_s, u"3"_s, u"4"_s, u"1"_s, u"6"_s}},
        // Names fold the Turkish way: "sayı" is SAYI.
        {u"sayı;KOD"_s, soDescending, {u"6"_s, u"1"_s, u"4"_s, u"3"_s, u"5"_s, u"2"_s}},
        // An unknown name is skipped.
        {u"YOK;SAYI"_s, 0, {u"2"_s, u"5"_s, u"3"_s, u"4"_s, u"1"_s, u"6"_s}},
    };
    for (const Durum &d : durumlar) {
        TBellekTablosu t;
        Kur(t, kayitlar);
        t.SetSortOptions(d.secenekler);
        t.SetIndexFieldNames(d.alanlar);
        EXPECT_EQ(Kodlar(t), d.beklenen) << d.alanlar.toStdString() << " " << d.secenekler;
    }

    // A posted record goes to its place, and the cursor follows it.
    TBellekTablosu t;
    Kur(t, kayitlar);
    t.SetIndexFieldNames(u"SAYI;KOD"_s);
    // The order so far is 2, 5, 3, 4, 1, 6. The new record has SAYI 2 and the lowest code of that
    // group, so it lands third.
    t.AppendRecord({u"0"_s, u"yeni"_s, 2});
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"0"_s));
    EXPECT_EQ(t.RecNo(), 3);
    ASSERT_TRUE(t.Locate(u"KOD"_s, u"2"_s));
    t.Edit();
    // Changing a sort field moves the record once posted: 9 is the highest SAYI, so it goes last.
    t.SetFieldValue(u"SAYI"_s, 9);
    t.Post();
    EXPECT_EQ(t.RecNo(), t.RecordCount());
    EXPECT_EQ(Kodlar(t), (QStringList{u"5"_s, u"0"_s, u"3"_s, u"4"_s, u"1"_s, u"6"_s, u"2"_s}));
}

TEST(BellekTablosu, LocateVeLookup)
{
    TBellekTablosu t;
    Kur(t, {{u"A1"_s, u"İzmir"_s, 35, 1.5}, {u"A2"_s, u"izmit"_s, 41}, {u"A3"_s, QVariant(), 35}});
    struct Durum
    {
        QString alanlar;
        QVariant degerler;
        TLocateSecenekleri secenekler;
        QString beklenen; // empty: not found
    };
    // Without loPartialKey the whole text must match, and with it "izm" finds A1 or A2 depending
    // on case. A null value matches a null field, which picks A3 over A1, both with SAYI 35. The
    // text "41" is converted to the field's type; "kırk" cannot be, and counts as not found. So
    // does a list with fewer values than fields.
    const std::vector<Durum> durumlar = {
        {u"AD"_s, u"İzmir"_s, 0, u"A1"_s},
        {u"AD"_s, u"izmir"_s, 0, QString()},
        {u"AD"_s, u"İZMİR"_s, loCaseInsensitive, u"A1"_s},
        {u"AD"_s, u"İzm"_s, 0, QString()},
        {u"AD"_s, u"izm"_s, loPartialKey | loCaseInsensitive, u"A1"_s},
        {u"AD"_s, u"izm"_s, loPartialKey, u"A2"_s},
        {u"SAYI;AD"_s, QVariantList{35, QVariant()}, 0, u"A3"_s},
        {u"SAYI"_s, u"41"_s, 0, u"A2"_s},
        {u"SAYI"_s, u"kırk"_s, 0, QString()},
        {u"TUTAR"_s, 1.5, 0, u"A1"_s},
        {u"SAYI;AD"_s, QVariantList{35}, 0, QString()},
    };
    for (const Durum &d : durumlar) {
        // Starting on A2 shows that the search also covers earlier records, since A1 is found from
        // here.
        t.SetRecNo(2);
        const bool bulundu = t.Locate(d.alanlar, d.degerler, d.secenekler);
        EXPECT_EQ(bulundu, !d.beklenen.isEmpty())
            << d.alanlar.toStdString() << " " << d.degerler.toString().toStdString();
        // No move when nothing is found.
        EXPECT_EQ(t.FieldByName(u"KOD"_s).toString(), bulundu ? d.beklenen : u"A2"_s);
        // Lookup is called without options, so only the exact cases can be compared with it.
        if (d.secenekler == 0) {
            EXPECT_EQ(t.Lookup(d.alanlar, d.degerler, u"KOD"_s), bulundu ? QVariant(d.beklenen) : QVariant());
        }
    }
    EXPECT_THROW(t.Locate(u"YOK"_s, 1), TBellekTablosuHatasi);
}

TEST(BellekTablosu, IslemGeriAlinirVeGorunumlerKilitliykenBeklenir)
{
    TBellekTablosu t;
    Kur(t, {{u"A"_s}, {u"B"_s}});
    t.StartTransaction();
    t.AppendRecord({u"C"_s});
    t.First();
    t.Delete();
    // Rollback undoes both steps, the added C and the deleted A.
    t.Rollback();
    EXPECT_EQ(Kodlar(t), (QStringList{u"A"_s, u"B"_s}));
    t.StartTransaction();
    t.AppendRecord({u"C"_s});
    t.Commit();
    // After Commit there is nothing left to undo, so C stays.
    t.Rollback();
    EXPECT_EQ(t.RecordCount(), 3);

    TBellekTablosuModeli model(&t);
    int sifir = 0, degisim = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++sifir; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++degisim; });
    // The calls are counted: two disables need two enables. The first EnableControls still sends
    // nothing, and the second sends a single reset in place of the separate changes.
    t.DisableControls();
    t.DisableControls();
    t.AppendRecord({u"D"_s});
    t.First();
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"x"_s);
    t.Post();
    t.EnableControls();
    EXPECT_EQ(sifir + degisim, 0);
    t.EnableControls();
    EXPECT_EQ(sifir, 1);
    EXPECT_EQ(degisim, 0);

    // The model shows the records and posts its edits through the table.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(u"AD"_s));
    EXPECT_EQ(model.data(model.index(3, 0)), QVariant(u"D"_s));
    EXPECT_TRUE(model.setData(model.index(1, 2), u"12"_s));
    EXPECT_EQ(degisim, 1);
    // Kayit counts from zero like the model's rows, unlike RecNo.
    EXPECT_EQ(t.Kayit(1).at(2), QVariant(12));
    // A value the field cannot take makes setData return false, and the edit is dropped: the table
    // is back in browse state with 12 kept.
    EXPECT_FALSE(model.setData(model.index(1, 2), u"on iki"_s));
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.Kayit(1).at(2), QVariant(12));
}
