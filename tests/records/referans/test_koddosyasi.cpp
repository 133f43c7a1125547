#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "framework/bellek/vxMemData.h"
#include "records/referans/KodDosyasi.h"
#include "tests/support/TestKaynagi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString veriKlasoru()
{
    return TestKaynakKlasoru(__FILE__) + u"/veri"_s;
}

class KodDosyasiTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramVeriKlasoruAta(veriKlasoru());
        t.setObjectName(u"test"_s);
        t.SetFieldDefs({{u"kod"_s, ftString, 10},
                        {u"ad"_s, ftString, 30},
                        {u"tutar"_s, ftCurrency, 0},
                        {u"tarih"_s, ftDate, 0},
                        {u"oran"_s, ftFloat, 0},
                        {u"sayi"_s, ftInteger, 0}});
    }
    void TearDown() override { ProgramVeriKlasoruAta(QString()); }

    QStringList sutun(const QString &alan)
    {
        QStringList s;
        const int i = t.FieldIndex(alan);
        for (int r = 0; r < t.RecordCount(); ++r)
            s << t.Kayit(r).at(i).toString();
        return s;
    }
    QVariant deger(int satir, const QString &alan) { return t.Kayit(satir).at(t.FieldIndex(alan)); }

    TvxMemData t;
};

TEST_F(KodDosyasiTesti, FileNameAndNodePathChooseTheRows)
{
    struct Durum
    {
        QString dosya;
        int versiyon;
        QStringList yol;
        QStringList kodlar;
    };
    const QList<Durum> durumlar = {
        // Rows that do not convert (a word as an amount, letters in an integer) are passed over.
        {u"KDV1"_s, 0, {u"kodlar"_s, u"oranlar"_s}, {u"A"_s, u"B"_s, u"E"_s}},
        {u"KDV1"_s, 12, {u"kodlar"_s, u"oranlar"_s}, {u"V12"_s}},
        {u"Tekil"_s, -1, {u"kodlar"_s, u"liste"_s}, {u"B"_s, u"A"_s, u"A"_s, u"C"_s}},
        {u"KDV1"_s, 5, {u"kodlar"_s, u"oranlar"_s}, {}},
        // The first name is the root element; names compare exactly.
        {u"KDV1"_s, 0, {u"oranlar"_s}, {}},
        {u"KDV1"_s, 0, {u"kodlar"_s, u"yok"_s}, {}},
        {u"KDV1"_s, 0, {u"Kodlar"_s, u"oranlar"_s}, {}},
        {u"Bozuk"_s, -1, {u"kodlar"_s, u"liste"_s}, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(d.dosya).arg(d.versiyon).arg(d.yol.join(u'/')).toStdString());
        XmlKodTablosuDoldur(&t, d.dosya, d.versiyon, d.yol);
        EXPECT_TRUE(t.Active());
        EXPECT_EQ(sutun(u"kod"_s), d.kodlar);
    }
}

TEST_F(KodDosyasiTesti, FieldsConvertByTheirKind)
{
    // Whatever separator the program uses, the files write fractions with ".".
    XmlKodTablosuDoldur(&t, u"KDV1"_s, 0, {u"kodlar"_s, u"oranlar"_s});
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(deger(0, u"ad"_s).toString(), u"Sıfır"_s);
    EXPECT_EQ(deger(0, u"tutar"_s).value<Currency>(), Currency::Ondalikli(1234.5));
    EXPECT_EQ(deger(0, u"tarih"_s).toDate(), QDate(2019, 7, 1));
    EXPECT_DOUBLE_EQ(deger(0, u"oran"_s).toDouble(), 0.5);
    EXPECT_EQ(deger(0, u"sayi"_s).toInt(), 7);
    // Missing children leave the fields empty; a date that is no date gives the empty date.
    EXPECT_TRUE(deger(1, u"tutar"_s).isNull());
    EXPECT_TRUE(deger(1, u"sayi"_s).isNull());
    EXPECT_EQ(deger(1, u"tarih"_s).toDate(), SifirTarih());
    // An empty amount is 0, an empty integer stays empty.
    EXPECT_EQ(deger(2, u"tutar"_s).value<Currency>(), Currency());
    EXPECT_TRUE(deger(2, u"sayi"_s).isNull());
}

TEST_F(KodDosyasiTesti, AllFilesAppendAndDeduplicate)
{
    TvxMemData ulkeler;
    ulkeler.SetFieldDefs({{u"ad"_s, ftString, 100}, {u"kod"_s, ftString, 20}});
    XmlKodTablosuDoldur(&ulkeler, u"FORMBA"_s, 99, {u"kodlar"_s, u"ulkekodlari"_s}, true);
    QStringList adlar;
    for (int r = 0; r < ulkeler.RecordCount(); ++r)
        adlar << ulkeler.Kayit(r).at(0).toString();
    EXPECT_EQ(adlar, (QStringList{u"TÜRKİYE"_s, u"ALMANYA"_s, u"ABD"_s}));

    // Without Ekle a second call replaces the rows, with it the rows come after the first call's.
    XmlKodTablosuDoldur(&t, u"KDV1"_s, 12, {u"kodlar"_s, u"oranlar"_s});
    XmlKodTablosuDoldur(&t, u"KDV1"_s, 12, {u"kodlar"_s, u"oranlar"_s});
    EXPECT_EQ(sutun(u"kod"_s), QStringList{u"V12"_s});
    XmlKodTablosuDoldur(&t, u"Tekil"_s, -1, {u"kodlar"_s, u"liste"_s}, false, true);
    EXPECT_EQ(sutun(u"kod"_s), (QStringList{u"V12"_s, u"B"_s, u"A"_s, u"A"_s, u"C"_s}));

    // Of repeated keys the first in key order stays; an empty record asked for goes too; the sort order of the
    // table comes back afterwards.
    struct Durum
    {
        bool bosKayit;
        QString sira;
        QStringList kodlar;
    };
    for (const Durum &d : QList<Durum>{{false, QString(), {u"A"_s, u"B"_s, u"C"_s}},
                                       {true, QString(), {u"A"_s, u"B"_s, u"C"_s}},
                                       {true, u"ad"_s, {u"B"_s, u"A"_s, u"C"_s}}}) {
        SCOPED_TRACE(d.bosKayit);
        t.Close();
        t.SetSortedField(d.sira);
        XmlKodTablosuDoldur(&t, u"Tekil"_s, -1, {u"kodlar"_s, u"liste"_s}, false, false, true, u"kod"_s, d.bosKayit);
        EXPECT_EQ(sutun(u"kod"_s), d.kodlar);
        EXPECT_EQ(t.SortedField(), d.sira);
        EXPECT_FALSE(t.ControlsDisabled());
    }
}

TEST_F(KodDosyasiTesti, ExternalEntitiesAreNotRead)
{
    XmlKodTablosuDoldur(&t, u"Dis"_s, -1, {u"kodlar"_s, u"liste"_s});
    QFile yerel(u"/etc/hostname"_s);
    QString gizli;
    if (yerel.open(QIODevice::ReadOnly))
        gizli = QString::fromUtf8(yerel.readAll()).trimmed();
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QString ad = deger(r, u"ad"_s).toString();
        EXPECT_TRUE(gizli.isEmpty() || !ad.contains(gizli)) << ad.toStdString();
    }
}

TEST(XmlTutarCevirTesti, AmountsOfTheCodeFiles)
{
    struct Durum
    {
        QString metin;
        double beklenen;
    };
    for (const Durum &d : QList<Durum>{{u"1,234.5"_s, 1234.5},
                                       {u""_s, 0},
                                       {u" 22,500.75 "_s, 22500.75},
                                       {u"-3.25"_s, -3.25},
                                       {u"1 000"_s, 1000},
                                       {u"0.00005"_s, 0.0001}}) {
        SCOPED_TRACE(d.metin.toStdString());
        EXPECT_EQ(XmlTutarCevir(d.metin), Currency::Ondalikli(d.beklenen));
    }
    for (const QString &bozuk : {u"abc"_s, u"1.2.3"_s, u"12TL"_s})
        EXPECT_THROW(XmlTutarCevir(bozuk), VariantDonusumHatasi) << bozuk.toStdString();
}

TEST_F(KodDosyasiTesti, TaxCodeFileReportsItsFailures)
{
    auto okuyucu = [](TvxMemData *tablo, const TXmlDugum &dugum) {
        for (const TXmlDugum &s : dugum.ChildNodes())
            tablo->AppendRecord(
                {s.Attribute(u"kod"_s), QString(), QVariant::fromValue(XmlTutarCevir(s.Attribute(u"degeri"_s)))});
    };
    GelirVergisiKodTablosuDoldur(&t, u"GELIRVERGISI_Kodlar.xml"_s, {u"kodlar"_s, u"damgaVergisiBilgileri"_s}, okuyucu);
    EXPECT_EQ(sutun(u"kod"_s), (QStringList{u"GELIR"_s, u"KURUMLAR"_s}));
    EXPECT_EQ(deger(1, u"tutar"_s).value<Currency>(), Currency::Ondalikli(1234.5));

    // A missing node leaves the table empty without an error.
    GelirVergisiKodTablosuDoldur(&t, u"GELIRVERGISI_Kodlar.xml"_s, {u"kodlar"_s, u"yok"_s}, okuyucu);
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 0);

    // A bad value half-way leaves no half-read table behind.
    auto bozukOkuyucu = [](TvxMemData *tablo, const TXmlDugum &) {
        tablo->AppendRecord({u"ILK"_s});
        XmlTutarCevir(u"bozuk"_s);
    };
    EXPECT_THROW(GelirVergisiKodTablosuDoldur(&t, u"GELIRVERGISI_Kodlar.xml"_s,
                                              {u"kodlar"_s, u"damgaVergisiBilgileri"_s}, bozukOkuyucu),
                 VariantDonusumHatasi);
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_FALSE(t.ControlsDisabled());

    // A missing or malformed file reaches the caller.
    for (const QString &dosya : {u"YOK.xml"_s, u"Bozuk.xml"_s}) {
        t.AppendRecord({u"ESKI"_s});
        EXPECT_THROW(GelirVergisiKodTablosuDoldur(&t, dosya, {u"kodlar"_s}, okuyucu), TXmlHatasi)
            << dosya.toStdString();
        EXPECT_EQ(t.RecordCount(), 0);
        EXPECT_FALSE(t.ControlsDisabled());
    }
}

TEST(KodDosyalariKlasoruTesti, FollowsTheProgramDataFolderNotTheWorkingFolder)
{
    QTemporaryDir klasor;
    ProgramVeriKlasoruAta(klasor.path());
    EXPECT_EQ(KodDosyalariKlasoru(), klasor.path() + u"/ebyn/"_s);
    ProgramVeriKlasoruAta(QString());
    // The shipped folder holds the tax tariffs.
    EXPECT_TRUE(QFileInfo::exists(KodDosyalariKlasoru() + u"GELIRVERGISI_Kodlar.xml"_s));
}

} // namespace
