// The VAT return's writer filling a binding document: the documents of a firm's months against golden files, the
// always-written zeros, the document read back by the binding, the version of the period, the rate and period
// checks with and without a stream.
#include "common/ProgramKlasorleri.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "tests/declarations/GecerliSurumler.h"
#include "tests/firms/firma/FirmaTesti.h"
#include "tests/support/ListeliVeriKlasoru.h"
#include "tests/vat/KdvYili.h"
#include "vat/KDV1Yazici.h"
#include "vat/KDVBeyan.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace kdv_yili;

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened. A missing golden file
// therefore shows up as a failed comparison and not as an error of its own.
QByteArray dosya(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test builds its firm with Firma(), adds accounts and voucher lines through c(), and then
// runs KDV1XmlOlustur. With a null stream the return goes to the folder read by yazilanlar(); with
// a buffer it goes there, as in akisla(). The messages are collected in BeyannameHataListesi(),
// which is shared state outside the fixture.
class Kdv1Yazici : public FirmaTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    // The base goes first because Klasor() comes from it. The error list is emptied so that
    // messages of an earlier test cannot reach this one.
    void SetUp() override
    {
        FirmaTesti::SetUp();
        BeyanCalismaKlasoruAta(Klasor());
        BeyannameHataListesi().clear();
    }
    // The steps of SetUp are undone in reverse, so the working folder no longer points into the
    // test's folder when the base cleans up.
    void TearDown() override
    {
        BeyanCalismaKlasoruAta(QString());
        BeyannameHataListesi().clear();
        FirmaTesti::TearDown();
    }
    // HesapYaz and SatirYaz are free functions and receive this callback to run their SQL in the
    // fixture's database. It captures this, so it must not outlive the test.
    TCalistir c()
    {
        return [this](const QString &s) { Calistir(s); };
    }

    // Firm K1 of the year, a person filing in person, its accountant M1, with the ledger module.
    void Firma(int yil, const char *devreden = "0", int ucAylik = 0)
    {
        // devreden goes into the statement as a bare number, so it must be valid SQL text. ucAylik
        // fills KDV_BEYANNAMESI, where 1 makes the firm a quarterly filer.
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, IS_TELEFONU1, MUHASEBECI_FIRMA_KODU, ONCEKI_YILDAN_DEV_KDV, "
                 "KDV_BEYANNAMESI) VALUES (%1, 'K1', 'Ali', 'Kaya', 34250, '1234567890', '11111111110', "
                 "'02125551234', 'M1', %2, %3)"_s.arg(yil)
                     .arg(QString::fromLatin1(devreden))
                     .arg(ucAylik));
        // K1 refers to this row through MUHASEBECI_FIRMA_KODU, and it is stored under the same
        // year as K1.
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, IS_TELEFONU1) "
                 "VALUES (%1, 'M1', 'Veli', 'Mali', '9876543210', '02321112233')"_s.arg(yil));
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (%1, 'K1', "
                 "'KAYA', 1)"_s.arg(yil));
    }
    // April: sales at 18 %, partially withheld services to two buyers and a deduction.
    void nisan()
    {
        // A sales account carries rate 0 and names its VAT account, whose own row holds the rate
        // of 18. The withheld pair also shares the code 411, and the ratio 2/10 stands on the VAT
        // account.
        for (const THesap &h : std::initializer_list<THesap>{{"600 01", "0", 0, "391 01"},
                                                             {"391 01", "0", 18},
                                                             {"600 02", "411", 0, "391 02"},
                                                             {"391 02", "411", 18, "", "2/10"},
                                                             {"191 01", "0", 18}})
            HesapYaz(c(), u"K1"_s, 2019, h);
        SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "600 01", "0", "1000");
        SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "391 01", "0", "180");
        // The text holds the document's date, its number and a description, separated by
        // asterisks; the annex takes its invoice date from there. The buyer has an 11-digit number
        // here and a 10-digit one in the next voucher, which later decides between tckn and vkn.
        SatirYaz(c(), u"K1"_s, 2019, 2, "2019-04-11", "600 02", "0", "2000", 0, u"11/04/2019*A 15*Bakım"_s,
                 u"11111111111"_s);
        SatirYaz(c(), u"K1"_s, 2019, 3, "2019-04-12", "600 02", "0", "500", 0, u"12/04/2019*B 7*Temizlik"_s,
                 u"3333333333"_s);
        // the seller books the VAT it declares
        SatirYaz(c(), u"K1"_s, 2019, 2, "2019-04-11", "391 02", "0", "288");
        // 500 at 18 % is 90, of which 2/10 or 18 is withheld and 72 remains. The voucher before
        // works the same way: 360 less 72 gives 288.
        SatirYaz(c(), u"K1"_s, 2019, 3, "2019-04-12", "391 02", "0", "72");
        // This deduction brings the month to 180 + 288 + 72 - 90 = 450 payable, the figure
        // expected when the return is read back.
        SatirYaz(c(), u"K1"_s, 2019, 4, "2019-04-20", "191 01", "90", "0");
    }
    QString xmlKlasoru() const { return XmlBeyanKlasoru(Klasor()); }
    // The one file written, empty when none.
    QStringList yazilanlar() const { return QDir(xmlKlasoru()).entryList({u"*.xml"_s}, QDir::Files); }
    // The document of a month through a stream.
    QByteArray akisla(int ay, int yil)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        // EXPECT is used because the fatal ASSERT macros need a function returning void. After a
        // failure the caller still gets whatever the buffer holds.
        EXPECT_TRUE(KDV1XmlOlustur(u"K1"_s, ay, yil, &b, false));
        return b.data();
    }
    // Compares the written bytes with the golden file named ad in the test data folder, whose path
    // is the macro KDV_TEST_VERI joined to the slash as a literal.
    static void altinaUyar(const QByteArray &yazilan, const char *ad)
    {
        const QString yol = QStringLiteral(KDV_TEST_VERI "/") + QString::fromLatin1(ad);
        const QByteArray beklenen = dosya(yol);
        // On a difference the new document is left in the temporary folder under the golden file's
        // name, so the two can be compared with a diff tool.
        if (beklenen != yazilan) {
            QFile f(QDir::temp().filePath(QString::fromLatin1(ad)));
            if (f.open(QIODevice::WriteOnly))
                f.write(yazilan);
        }
        // Latin-1 maps each byte to one character, so no difference gets lost in decoding, and the
        // strings give a readable failure text. Letters outside ASCII will look garbled in it.
        EXPECT_EQ(QString::fromLatin1(yazilan).toStdString(), QString::fromLatin1(beklenen).toStdString()) << ad;
    }
};

// The firm has no accounts and no vouchers at all, so the document has only the firm's data to
// draw on.
TEST_F(Kdv1Yazici, AnEmptyMonthIsTheHeaderAndNothingToDeclare)
{
    Firma(2019);
    ASSERT_TRUE(KDV1XmlOlustur(u"K1"_s, 3, 2019, nullptr, false)) << BeyannameHataListesi().join(u'\n').toStdString();
    const QStringList f = yazilanlar();
    // The name is built from the tax office code padded to six digits, the identity number, the
    // form with its version, and the first and last day of the period.
    ASSERT_EQ(f, QStringList{u"034250_11111111110_KDV1_30_01032019-31032019.xml"_s});
    altinaUyar(dosya(xmlKlasoru() + f.first()), "KDV1_bos.xml");
}

// Without a valid-declarations list the month's version is unknown: nothing is written, into a stream or the folder,
// and the error list names the list and the kit's command.
TEST_F(Kdv1Yazici, WithoutTheListNothingIsWritten)
{
    Firma(2019);
    // The fixture's folder starts with a list, so it has to be removed here to reach this case.
    ASSERT_TRUE(QFile::remove(fVeri.ListeYolu()));
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 3, 2019, &akis, false));
    EXPECT_TRUE(akis.data().isEmpty());
    EXPECT_TRUE(BeyannameHataListesi().contains(SurumListesiYokMesaji(u"KDV1"_s)))
        << BeyannameHataListesi().join(u'\n').toStdString();
    // The folder path is tried separately, as the refusal with a stream says nothing about whether
    // a file would be created.
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 3, 2019, nullptr, false));
    EXPECT_TRUE(yazilanlar().isEmpty()) << yazilanlar().join(u' ').toStdString();
}

TEST_F(Kdv1Yazici, OnlyTheCarryOverIsDeclaredWithTheZerosAlwaysWritten)
{
    // The 500 lands in ONCEKI_YILDAN_DEV_KDV, the VAT carried over from the previous year, so
    // January shows it without any voucher.
    Firma(2019, "500");
    const QString xml = QString::fromLatin1(akisla(1, 2019));
    EXPECT_FALSE(xml.contains(u"beyanimYok"_s));
    // The line ends and the indentation are part of the expected text, so a change in the writer's
    // layout fails here as well as in the golden files.
    EXPECT_TRUE(
        xml.contains(u"<indirim>\r\n            <indirimTuru>101</indirimTuru>\r\n            <vergi>500</vergi>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<sonrakiDonemeDevredenKDV>500</sonrakiDonemeDevredenKDV>"_s));
    // These elements must appear even at zero; leaving one out would be a change of the document
    // and not a mere shortening.
    for (const char *sifir :
         {"toplamMatrah", "hesaplananKDV", "ilaveEdilecekKDV", "toplamKDV", "tecilEdilecekKDV", "odenmesiGerekenKDV",
          "iadeEdilmesiGerekenKDV", "teslimVeHizmetleriTeskilEdenBedelAylik",
          "teslimVeHizmetleriTeskilEdenBedelKumulatif", "krediKarti", "kdvsizTeminEdilenlerIcinOdenmeyenKDV",
          "ihracGerceklesmeyenTecilEdilemeyenKDV", "ihracatDonemindeIadeEdilecekKDV"})
        EXPECT_TRUE(xml.contains(u"<%1>0</%1>"_s.arg(QString::fromLatin1(sifir)))) << sifir;
    // the seeded rows of no amount are not written, nor the groups of no total
    EXPECT_FALSE(xml.contains(u"tevkifatUygulanmayanlar"_s));
    EXPECT_FALSE(xml.contains(u"indirilecekKDVODler"_s));
    EXPECT_TRUE(xml.contains(u"\r\n      <ekler/>\r\n"_s)) << "the annexes are an empty block";
}

// The same April is written twice, before and after the refund is declined in PEL_BYN_KDV. The
// second akisla() call has to pick up the new row, so the writer may not reuse figures from the
// first.
TEST_F(Kdv1Yazici, AMonthOfSalesWithholdingAndDeductions)
{
    Firma(2019);
    nisan();
    altinaUyar(akisla(4, 2019), "KDV1_nisan.xml");
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();

    // the taxpayer who declines the refund leaves the other refunds out
    Calistir(u"INSERT INTO PEL_BYN_KDV (YIL, FIRMA_KODU, DONEM, IADEISTEMIYORUM) VALUES (2019, 'K1', 4, 1)"_s);
    const QString xml = QString::fromLatin1(akisla(4, 2019));
    EXPECT_FALSE(xml.contains(u"digerIadeler"_s));
    EXPECT_FALSE(xml.contains(u"toplamIadeEdilebilirKDV"_s));
    // The withheld sales of 2500 bear 450 of VAT, and 2/10 or 90 of it is withheld. The remaining
    // 360 must not move when the refund is declined.
    EXPECT_TRUE(xml.contains(u"<kismiVergiToplami>360</kismiVergiToplami>"_s)) << xml.toStdString();
}

// The written return loaded by the binding into a document of its version carries the month's figures, its
// rows and its annex.
TEST_F(Kdv1Yazici, TheBindingReadsTheWrittenReturnBack)
{
    Firma(2019);
    nisan();
    ASSERT_TRUE(KDV1XmlOlustur(u"K1"_s, 4, 2019, nullptr, false)) << BeyannameHataListesi().join(u'\n').toStdString();
    ASSERT_EQ(yazilanlar().size(), 1);
    auto belge = TVelnaXML::Olustur(u"KDV1_1"_s);
    // The schema version is set before the file is loaded, because the document is to be read
    // under the version it was written with, here 30.
    belge->SetXSDSemasi(u"KDV1_30"_s);
    ASSERT_TRUE(belge->AcDosya(xmlKlasoru() + yazilanlar().first()));
    const TXmlOge *k = belge->beyanname();
    EXPECT_EQ(k->Oge(u"kodVer"_s)->Deger().toString(), u"KDV1_30"_s);
    // The firm is stored as 'Ali'; the writer turns it into capitals by Turkish rules, with a
    // dotted İ.
    EXPECT_EQ(k->Oge(u"genel/mukellef/adi"_s)->Deger().toString(), u"ALİ"_s);
    EXPECT_EQ(k->Oge(u"genel/idari/donem/ay"_s)->Deger().toInt(), 4);

    // The model computes the year anew from the same tables. Comparing it with the loaded document
    // tests the way from figure to element, while the fixed 450 below anchors the calculation
    // itself.
    kdvbeyan::TKDVBeyannamesi model(2019, u"K1"_s, true);
    kdvbeyan::TKDVAyi &a = model.Aylik(4);
    EXPECT_EQ(a.Tablo5_OdenecekKDV, Currency::Tamsayi(450));
    // Each element under ozel is paired with the model field it must carry, so a new total needs
    // just one more line here.
    const struct
    {
        const char *yol;
        Currency beklenen;
    } tutarlar[] = {
        {"toplamMatrah", a.Tablo3_MatrahToplami},
        {"hesaplananKDV", a.Tablo3_HesaplananKDVToplami},
        {"vergiToplami", a.Tablo1_ToplamKDV},
        {"kismiVergiToplami", a.Tablo2_ToplamKDV},
        {"indirimlerToplami", a.Tablo4_IndirimlerToplami},
        {"indirilecekKDVODToplamKDV", a.IndKDVDOToplami},
        {"toplamDigerTeslimVeHizmetTutari", a.Tablo9_ToplamTutar},
        {"odenmesiGerekenKDV", a.Tablo5_OdenecekKDV},
        {"sonrakiDonemeDevredenKDV", a.Tablo5_DevredenKDV},
        {"teslimVeHizmetleriTeskilEdenBedelAylik", a.Tablo6_ToplamHizmetTutari},
    };
    const TXmlOge *ozel = k->Oge(u"ozel"_s);
    for (const auto &t : tutarlar)
        EXPECT_EQ(ozel->Oge(QString::fromLatin1(t.yol))->Deger().value<Currency>(), t.beklenen) << t.yol;

    const TXmlOgeler *kismi = ozel->Liste(u"kismiTevkifatUygulananlar"_s);
    // Both withheld sales share one kind and one ratio, so they are merged into a single row with
    // a base of 2000 + 500 = 2500. The accounts carry 411, while the document is expected to show
    // 612.
    ASSERT_EQ(kismi->Count(), 1);
    EXPECT_EQ(kismi->GetItem(0)->Oge(u"kismiTevkifatUygulananIslemTuru"_s)->Deger().toString(), u"612"_s);
    EXPECT_EQ(kismi->GetItem(0)->Oge(u"tevkifatOrani"_s)->Deger().toString(), u"2/10"_s);
    EXPECT_EQ(kismi->GetItem(0)->Oge(u"matrah"_s)->Deger().value<Currency>(), Currency::Tamsayi(2500));
    const TXmlOgeler *ek = ozel->Liste(u"ekler/kismiTevkifatUygulananlarEk"_s);
    // The annex is not merged: it has one row for each of the two buyers, in voucher order.
    ASSERT_EQ(ek->Count(), 2);
    EXPECT_EQ(ek->GetItem(0)->Oge(u"tckn"_s)->Deger().toString(), u"11111111111"_s);
    EXPECT_EQ(ek->GetItem(0)->Oge(u"faturaBelgeTarihi"_s)->Deger().toDate(), QDate(2019, 4, 11));
    // 2000 at 18 % is 360, and 2/10 of that is the 72 withheld.
    EXPECT_EQ(ek->GetItem(0)->Oge(u"vergi"_s)->Deger().value<Currency>(), Currency::Tamsayi(72));
    EXPECT_EQ(ek->GetItem(1)->Oge(u"vkn"_s)->Deger().toString(), u"3333333333"_s);
    // A buyer with a 10-digit number is written as vkn, and the tckn of that row must stay empty.
    EXPECT_TRUE(ek->GetItem(1)->Oge(u"tckn"_s)->DegerMetniBos());
}

// The version is the one the valid-declarations list gives for the period: September, filed in October, under
// version 27; October under one the binding data lacks, which is named and writes nothing, with or without a
// stream.
TEST_F(Kdv1Yazici, TheVersionOfThePeriodComesFromTheValidList)
{
    Firma(2019);
    // One more than the number of versions in the binding data, so the test keeps asking for an
    // undefined version when new ones are added.
    const int yok = TBildirimKatalogu::Genel().Yukle(u"KDV1_1"_s)->SurumSayisi() + 1;
    // The dates are compared with the month of filing, not the month declared. September is filed
    // in October, before 01.11.2019, and gets 27; October is filed in November and gets the
    // undefined version.
    const TGecerliSurumler liste({{"KDV1", 27, "01.01.2018"}, {"KDV1", yok, "01.11.2019"}});
    ASSERT_TRUE(KDV1XmlOlustur(u"K1"_s, 9, 2019, nullptr, false)) << BeyannameHataListesi().join(u'\n').toStdString();
    ASSERT_EQ(yazilanlar(), QStringList{u"034250_11111111110_KDV1_27_01092019-30092019.xml"_s});
    EXPECT_TRUE(dosya(xmlKlasoru() + yazilanlar().first()).contains("<beyanname kodVer=\"KDV1_27\""));

    const QStringList mesaj{u"KDV1_%1 sürümü programda tanımlı değil."_s.arg(yok)};
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 10, 2019, nullptr, false));
    // Exactly one message is expected after each of the two calls, so the writer must start its
    // error list anew and not add to the old one.
    EXPECT_EQ(BeyannameHataListesi(), mesaj);
    // The single file is the one of September; the refused October must not leave another beside
    // it.
    EXPECT_EQ(yazilanlar().size(), 1);
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 10, 2019, &b, false));
    EXPECT_EQ(BeyannameHataListesi(), mesaj);
    EXPECT_TRUE(b.data().isEmpty());
}

// Two equal deductions at 20 % are booked in June and August 2023, on either side of the day the
// rate came into force. The account and the amounts are the same, so only the period can make the
// difference.
TEST_F(Kdv1Yazici, DeductibleRatesMustBeInForceInThePeriod)
{
    const QString mesaj = u"Kayıtlarda, geçersiz İndirilecek K.D.V. oranı kullanılmış."_s;
    Firma(2023);
    HesapYaz(c(), u"K1"_s, 2023, {"191 20", "0", 20});
    SatirYaz(c(), u"K1"_s, 2023, 1, "2023-06-20", "191 20", "200", "0");
    SatirYaz(c(), u"K1"_s, 2023, 2, "2023-08-20", "191 20", "200", "0");
    // without a stream nothing is written
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 6, 2023, nullptr, false));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_TRUE(yazilanlar().isEmpty());
    // with a stream the draft is written and the message stays
    const QByteArray taslak = akisla(6, 2023);
    // The draft keeps the rate that was objected to, so the user can find it in the document.
    EXPECT_TRUE(taslak.contains("<oran>20</oran>"));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    // The document was written but the list still holds a message, which gives the result "written
    // with errors". This must be read before the next call, as that one empties the list.
    EXPECT_EQ(YazimSonucu(true), TYazimSonucu::HatalarlaYazildi);
    // after 10 July 2023 the rate is in force
    EXPECT_TRUE(KDV1XmlOlustur(u"K1"_s, 8, 2023, nullptr, false));
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    // The one file is August's, since June was written to a stream only.
    EXPECT_EQ(yazilanlar().size(), 1);
}

// A withholding ratio of 2/0 cannot be computed. The writer must name the sales account, stop with
// that single message and create no file.
TEST_F(Kdv1Yazici, ARatioWithoutADivisorStopsTheWriter)
{
    Firma(2019);
    HesapYaz(c(), u"K1"_s, 2019, {"600 05", "10002", 18, "391 05", "2/0"});
    HesapYaz(c(), u"K1"_s, 2019, {"391 05", "10002", 18, "", "2/0"});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-05-10", "600 05", "0", "1000");
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 5, 2019, nullptr, false));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"600 05 hesabının K.D.V. tevkifat oranı geçersiz."_s});
    EXPECT_TRUE(yazilanlar().isEmpty());
}

// The third argument of Firma makes the filer quarterly. May lies inside the quarter and is
// refused, while June closes it and yields one return from 1 April to 30 June.
TEST_F(Kdv1Yazici, AQuarterlyFilerDeclaresOnlyAtTheQuartersEnd)
{
    Firma(2019, "0", 1);
    EXPECT_FALSE(KDV1XmlOlustur(u"K1"_s, 5, 2019, nullptr, false));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"Beyanname dönemi geçerli değil."_s});
    EXPECT_TRUE(yazilanlar().isEmpty());
    ASSERT_TRUE(KDV1XmlOlustur(u"K1"_s, 6, 2019, nullptr, false));
    ASSERT_EQ(yazilanlar().size(), 1);
    const QByteArray xml = dosya(xmlKlasoru() + yazilanlar().first());
    EXPECT_TRUE(xml.contains("<tip>3aylik</tip>"));
    EXPECT_TRUE(yazilanlar().first().endsWith(u"_01042019-30062019.xml"_s));
}

// The last argument asks for the checks alone. The result is still true for a month without
// errors, but neither the folder nor the stream may receive anything.
TEST_F(Kdv1Yazici, CheckingOnlyWritesNothing)
{
    Firma(2019);
    EXPECT_TRUE(KDV1XmlOlustur(u"K1"_s, 2, 2019, nullptr, true));
    EXPECT_TRUE(yazilanlar().isEmpty());
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EXPECT_TRUE(KDV1XmlOlustur(u"K1"_s, 2, 2019, &b, true));
    EXPECT_TRUE(b.data().isEmpty());
}

// The same year of vouchers on charts writing their sub-accounts with " ", "." or "-" (and a deeper level with a
// blank under any of them): the year model's figures month by month, the document of each month and the payable
// the register keeps are the same; "1910" is no deductible VAT in any of them.
TEST_F(Kdv1Yazici, TheChartsSeparatorDoesNotChangeTheReturn)
{
    Firma(2019);
    // Postings under 108 now count as credit card takings, which is how the 300 of February
    // reaches the model.
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KDV_BEY_KREDILI_HES_KOD1='108' WHERE FIRMA_KODU='K1'"_s);
    // What is kept of one month for comparing the charts: the model's figures, the payable amount
    // found in the document and the whole document as stored in the register.
    struct TAy
    {
        QList<Currency> Rakamlar;
        QString Odenecek, Xml;
    };
    // Builds the whole year with a as separator and returns its twelve months in order, January at
    // index 0.
    const auto yil = [&](const QString &a) {
        // Chart, vouchers and register are emptied first, otherwise the rows of the previous
        // separator would be added to the new ones.
        for (const char *t : {"PEL_MUH_HESAP_PLANI", "PEL_MUH_FIS", "PEL_BYN_BEYANNAMELER"})
            Calistir(u"DELETE FROM %1"_s.arg(QString::fromLatin1(t)));
        // Only the underscore is replaced. With "." the code "191_02 001" becomes "191.02 001", so
        // the blank of the deeper level stays and both separators occur in one code.
        const auto k = [&](const char *kod) { return QString::fromLatin1(kod).replace(u'_', a).toUtf8(); };
        // The codes are kept in named arrays because the calls below take bare pointers from
        // constData(), which are valid only as long as the arrays live.
        const QByteArray satis = k("600_01"), hesaplanan = k("391_01"), indirilecek = k("191_01"),
                         indirilecek8 = k("191_02 001"), kredi = k("108_01");
        for (const THesap &h : std::initializer_list<THesap>{{satis.constData(), "0", 0, hesaplanan.constData()},
                                                             {hesaplanan.constData(), "0", 18},
                                                             {indirilecek.constData(), "0", 18},
                                                             {indirilecek8.constData(), "0", 8},
                                                             {kredi.constData()},
                                                             {"1910", "0", 18}})
            HesapYaz(c(), u"K1"_s, 2019, h);
        SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-10", satis.constData(), "0", "1000");
        SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-10", hesaplanan.constData(), "0", "180");
        SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-10", indirilecek.constData(), "90", "0");
        SatirYaz(c(), u"K1"_s, 2019, 2, "2019-02-11", satis.constData(), "0", "2000");
        SatirYaz(c(), u"K1"_s, 2019, 2, "2019-02-11", hesaplanan.constData(), "0", "360");
        SatirYaz(c(), u"K1"_s, 2019, 2, "2019-02-11", indirilecek8.constData(), "40", "0");
        SatirYaz(c(), u"K1"_s, 2019, 3, "2019-02-12", kredi.constData(), "300", "0");
        // 1910 starts with the same digits as 191 but is not below it. If accounts were matched by
        // bare prefix, these 999 would turn up in February's deductions.
        SatirYaz(c(), u"K1"_s, 2019, 3, "2019-02-12", "1910", "999", "0");
        SatirYaz(c(), u"K1"_s, 2019, 4, "2019-03-12", indirilecek.constData(), "700", "0");

        QList<TAy> aylar;
        // The model is created after the last voucher line is in place, so that its figures cover
        // all of them.
        kdvbeyan::TKDVBeyannamesi model(2019, u"K1"_s, true);
        for (int ay = 1; ay <= 12; ++ay) {
            const kdvbeyan::TKDVAyi &m = model.Aylik(ay);
            TAy t;
            // The order is base, VAT, total deductions, deductions of the period, card takings,
            // payable and carried over. The expected lists below rely on it.
            t.Rakamlar = {m.Tablo1_ToplamTutar, m.Tablo1_ToplamKDV,   m.Tablo4_IndirimlerToplami, m.IndKDVDOToplami,
                          m.KrediKartiTutari,   m.Tablo5_OdenecekKDV, m.Tablo5_DevredenKDV};
            // the document into the register, as the worksheet saves it
            QBuffer b;
            b.open(QIODevice::ReadWrite);
            const bool yazildi = KDV1XmlOlustur(u"K1"_s, ay, 2019, &b, false);
            EXPECT_TRUE(BeyannameHataListesi().isEmpty())
                << a.toStdString() << ay << ": " << BeyannameHataListesi().join(u'\n').toStdString();
            // The key ties the register row to form, year and month; the same key is used to read
            // the row back, so the text compared is the stored one.
            const TBeyannameAnahtari anahtar = BeyannameAnahtari(btKDV1, 0, ay, TDonemBicimi::Ay);
            EXPECT_TRUE(BeyannameKaydiYaz(&b, u"K1"_s, 2019, anahtar, false, YazimSonucu(yazildi), Klasor() + u"/XSD"_s)
                            .Yazildi);
            QVariantMap satir;
            EXPECT_TRUE(BeyannameSatiriOku(u"K1"_s, 2019, anahtar, satir)) << ay;
            t.Xml = satir.value(u"XML_DOSYA"_s).toString();
            const QRegularExpressionMatch o =
                QRegularExpression(u"<odenmesiGerekenKDV>([^<]*)</odenmesiGerekenKDV>"_s).match(t.Xml);
            // When the element is missing the capture is empty, which differs from the "0"
            // expected for a month with nothing to pay.
            t.Odenecek = o.captured(1);
            aylar << t;
        }
        return aylar;
    };

    const QList<TAy> bosluk = yil(u" "_s);
    ASSERT_EQ(bosluk.size(), 12);
    const auto tl = [](qint64 lira) { return Currency::Tamsayi(lira); };
    // January pays 180 - 90, February 360 - 40, March carries the 700 on
    EXPECT_EQ(bosluk[0].Rakamlar, (QList<Currency>{tl(1000), tl(180), tl(90), tl(90), {}, tl(90), {}}));
    EXPECT_EQ(bosluk[1].Rakamlar, (QList<Currency>{tl(2000), tl(360), tl(40), tl(40), tl(300), tl(320), {}}));
    EXPECT_EQ(bosluk[2].Rakamlar, (QList<Currency>{{}, {}, tl(700), tl(700), {}, {}, tl(700)}));
    EXPECT_EQ(bosluk[0].Odenecek, u"90"_s);
    EXPECT_EQ(bosluk[1].Odenecek, u"320"_s);
    EXPECT_EQ(bosluk[2].Odenecek, u"0"_s);
    // The other separators are compared with the reference over all twelve months, so the months
    // after March, which have no vouchers of their own, are covered too.
    for (const QString &a : {u"."_s, u"-"_s}) {
        const QList<TAy> aylar = yil(a);
        ASSERT_EQ(aylar.size(), 12);
        for (int ay = 0; ay < 12; ++ay) {
            // The trace adds the separator and the month to a failure, which could not otherwise
            // be told from the loop.
            SCOPED_TRACE(testing::Message() << "\"" << a.toStdString() << "\" " << ay + 1);
            EXPECT_EQ(aylar[ay].Rakamlar, bosluk[ay].Rakamlar);
            EXPECT_EQ(aylar[ay].Odenecek, bosluk[ay].Odenecek);
            EXPECT_EQ(aylar[ay].Xml.toStdString(), bosluk[ay].Xml.toStdString());
        }
    }
}

} // namespace
