#include "common/Currency.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "framework/DosyaKontrolleri.h"
#include "tests/framework/veri/VeriTesti.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

// A form's controls bound to the firm file of an older screen: they show the record the file moves to, are
// cleared for a new one and are written into it when it is saved. On a real database; the file name resolves
// to the firm rows of 2020 and 001, and a few older field numbers to their columns.
class DosyaKontrolleriTesti : public VeriTesti
{
protected:
    void SetUp() override
    {
        VeriTesti::SetUp();
        VeritabaniServisleri().DosyaKontrolleriniBul = DosyaKontrolleriniBul;
        VeritabaniServisleri().TabloBilgisiBul = [](const QString &, TFDBTabloBilgisi &b) {
            b.TabloAdi = u"PEL_FIRMA_BILGILERI"_s;
            b.Yil = 2020;
            b.FirmaKodu = u"001"_s;
        };
        VeritabaniServisleri().AlanIndeksiDoldur = [](const QString &, TFDBAlanIndeksi &indeks) {
            const auto alan = [&](int no, const QString &ad, TVeriTipi tip) {
                indeks[size_t(no)].AlanAdi = ad;
                indeks[size_t(no)].Dosya2AlanNo = quint8(no);
                indeks[size_t(no)].Dosya2AlanTipi = tip;
            };
            alan(1, u"UNVANI"_s, vtMetin);
            alan(21, u"ISE_BASLAMA_TARIHI"_s, vtTarih);
            alan(26, u"BEYANNAME_SIFATI"_s, vtBuyukSayi);
            alan(96, u"KIRA_BRUT"_s, vtPara);
            alan(131, u"MUKELLEFIYET_TURU"_s, vtSayi);
            alan(250, u"ID"_s, vtOtomatikArtan);
        };
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ISE_BASLAMA_TARIHI, KIRA_BRUT, "
                 u"BEYANNAME_SIFATI) VALUES (2020, '001', 'Deneme', '2015-03-01', 1234.5, 0)"_s);
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, KIRA_BRUT, BEYANNAME_SIFATI) "
                 u"VALUES (2020, '001', 'İkinci', 0, 2)"_s);

        dosya = new TDosya2(&form);
        dosya->SetDosyaAdi(u"Firma.Vvd"_s);
        dosya->IndexFieldNames = u"ID"_s;
        // a plain edit; the numeric edit in Turkish-number mode; the optical-form field, its text in Metin; a
        // date edit inside a panel
        unvan = bagla(new QLineEdit(&form), 1);
        kira = bagla(new QLineEdit(&form), 96);
        kira->setProperty("TipoEdit", 5);
        optik = bagla(new QLineEdit(&form), 26);
        optik->setProperty("Metin", QString());
        auto *panel = new QWidget(&form);
        tarih = bagla(new QPlainTextEdit(panel), 21);
        anahtar = bagla(new QLineEdit(&form), 250);
        // not served: another data set's control, and one without a field number
        baska = new QLineEdit(u"başka"_s, &form);
        baska->setProperty("Dosya", QVariant::fromValue<QObject *>(&digerDosya));
        baska->setProperty("Dosya_AlanNo", 1);
        numarasiz = bagla(new QLineEdit(u"numarasız"_s, &form), 0);
    }
    void TearDown() override
    {
        VeritabaniServisleri().DosyaKontrolleriniBul = nullptr;
        VeritabaniServisleri().TabloBilgisiBul = nullptr;
        VeritabaniServisleri().AlanIndeksiDoldur = nullptr;
        VeriTesti::TearDown();
    }
    template <class T> T *bagla(T *w, int alanNo)
    {
        w->setProperty("Dosya", QVariant::fromValue<QObject *>(dosya));
        w->setProperty("Dosya_AlanNo", alanNo);
        return w;
    }
    // unvan, kira, optik, tarih as shown
    QStringList metinler() const
    {
        return {unvan->text(), kira->text(), optik->property("Metin").toString(), tarih->toPlainText()};
    }
    void ilgisizlerDegismedi() const
    {
        EXPECT_EQ(baska->text(), u"başka"_s);
        EXPECT_EQ(numarasiz->text(), u"numarasız"_s);
    }

    QWidget form;
    TDosya2 digerDosya;
    TDosya2 *dosya = nullptr;
    QLineEdit *unvan = nullptr, *kira = nullptr, *optik = nullptr, *baska = nullptr, *numarasiz = nullptr;
    QLineEdit *anahtar = nullptr;
    QPlainTextEdit *tarih = nullptr;
};

TEST_F(DosyaKontrolleriTesti, ControlsFollowTheRecord)
{
    dosya->NesneKontrolu = true;
    dosya->Ac();
    ASSERT_EQ(dosya->KayitSayisi(), 2);

    dosya->SetKayitNo(1);
    EXPECT_EQ(metinler(), (QStringList{u"Deneme"_s, u"1234,5"_s, QString(), u"01.03.2015"_s}));
    dosya->SetKayitNo(2);
    // no date stored: an empty text
    EXPECT_EQ(metinler(), (QStringList{u"İkinci"_s, QString(), u"2"_s, QString()}));
    ilgisizlerDegismedi();

    // Oku shows the record again over what was typed.
    unvan->setText(u"yazılan"_s);
    dosya->Oku();
    EXPECT_EQ(unvan->text(), u"İkinci"_s);

    // A number past the last record clears the controls and shows nothing.
    dosya->SetKayitNo(3);
    EXPECT_EQ(metinler(), (QStringList{QString(), QString(), QString(), QString()}));

    // Without NesneKontrolu the controls stay as they are.
    dosya->NesneKontrolu = false;
    dosya->SetKayitNo(1);
    EXPECT_EQ(unvan->text(), QString());
    dosya->Ekle();
    EXPECT_EQ(unvan->text(), QString());
    dosya->Oku();
}

TEST_F(DosyaKontrolleriTesti, NewRecordIsClearedAndSavedFromTheControls)
{
    dosya->NesneKontrolu = true;
    dosya->Ac();
    dosya->SetKayitNo(1);
    dosya->Ekle();
    EXPECT_EQ(metinler(), (QStringList{QString(), QString(), QString(), QString()}));
    ilgisizlerDegismedi();

    unvan->setText(u"Yeni Firma"_s);
    kira->setText(u"2.500,75"_s);
    optik->setProperty("Metin", u"3"_s);
    tarih->setPlainText(u"05.06.2019"_s);
    const int no = dosya->Kaydet();
    EXPECT_EQ(no, 3);
    EXPECT_TRUE(VeritabaniMesajlari().isEmpty()) << VeritabaniMesajlari().join(u'\n').toStdString();
    const auto satir = Satirlar(u"SELECT UNVANI, KIRA_BRUT, BEYANNAME_SIFATI, ISE_BASLAMA_TARIHI, YIL, FIRMA_KODU "
                                u"FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Yeni Firma'"_s,
                                true);
    ASSERT_EQ(satir.size(), 1);
    // the key control was empty: the key stays the one the generator gave
    EXPECT_TRUE(anahtar->text().isEmpty());
    EXPECT_GT(Tek(u"SELECT ID FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Yeni Firma'"_s, true).toInt(), 2);
    EXPECT_EQ(satir[0][1].value<Currency>(), Currency::HamDegerden(25007500));
    EXPECT_EQ(satir[0][2].toInt(), 3);
    EXPECT_EQ(satir[0][3].toDate(), QDate(2019, 6, 5));
    EXPECT_EQ(satir[0][4].toInt(), 2020);
    EXPECT_EQ(satir[0][5].toString(), u"001"_s);

    // An edited record: empty controls save an empty amount and the empty date.
    dosya->SetKayitNo(1);
    kira->clear();
    tarih->clear();
    ASSERT_EQ(dosya->Kaydet(), 1);
    EXPECT_EQ(Tek(u"SELECT KIRA_BRUT FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Deneme'"_s, true).value<Currency>(),
              Currency());
    EXPECT_EQ(Tek(u"SELECT ISE_BASLAMA_TARIHI FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Deneme'"_s, true).toDate(),
              QDate(1899, 12, 30));
}

TEST_F(DosyaKontrolleriTesti, TextThatIsNoDateStopsTheSave)
{
    dosya->NesneKontrolu = true;
    dosya->Ac();
    dosya->SetKayitNo(1);
    for (const QString &metin : {u"31.13.2019"_s, u"bugün"_s}) {
        SCOPED_TRACE(metin.toStdString());
        tarih->setPlainText(metin);
        unvan->setText(u"Değişti"_s);
        EXPECT_EQ(dosya->Kaydet(), 0);
        EXPECT_EQ(VeritabaniMesajlari().value(0), u"Kayıt Yapılamadı :Firma.Vvd"_s);
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Değişti'"_s, true).toInt(), 0);
        dosya->Oku();
    }
}

namespace {

// A control with a declared typed value, as the program's own fields have it.
class TipliKutu : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant deger MEMBER fDeger)
public:
    using QLineEdit::QLineEdit;
    QVariant fDeger;
};

} // namespace

// A control that carries a typed value (the property deger of the program's own fields) gets and gives that
// value itself: an amount arrives as Currency with all its digits, never through the number format of its text.
TEST_F(DosyaKontrolleriTesti, TypedControlsMoveTheirValueNotTheirText)
{
    auto *tutar = bagla(new TipliKutu(u"metin kalır"_s, &form), 96);
    tutar->setProperty("AlanTipi", 2);
    auto *ad = bagla(new TipliKutu(&form), 1);
    auto *gun = bagla(new TipliKutu(&form), 21);
    auto *sifat = bagla(new TipliKutu(&form), 131);
    dosya->NesneKontrolu = true;
    dosya->Ac();

    dosya->SetKayitNo(1);
    EXPECT_EQ(tutar->property("deger").value<Currency>(), Currency::HamDegerden(12345000));
    EXPECT_EQ(tutar->text(), u"metin kalır"_s);
    EXPECT_EQ(ad->property("deger").toString(), u"Deneme"_s);
    EXPECT_EQ(gun->property("deger").toDate(), QDate(2015, 3, 1));
    // the second record: an amount of 0 and no date are empty values
    dosya->SetKayitNo(2);
    EXPECT_FALSE(tutar->property("deger").isValid());
    EXPECT_FALSE(gun->property("deger").isValid());

    // Written back as typed: a Currency, and the exact decimal text a number field gives.
    struct Durum
    {
        QVariant tutar;
        Currency beklenen;
    };
    const Durum durumlar[] = {
        {QVariant::fromValue(Currency::HamDegerden(12345678)), Currency::HamDegerden(12345678)},
        {u"1234.50"_s, Currency::HamDegerden(12345000)},
        // a typed text field hands over what the user typed
        {u"2.500,75"_s, Currency::HamDegerden(25007500)},
        {QVariant(), Currency()},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tutar.toString().toStdString());
        dosya->SetKayitNo(1);
        tutar->setProperty("deger", d.tutar);
        sifat->setProperty("deger", qlonglong(4));
        gun->setProperty("deger", QDate(2021, 2, 28));
        ASSERT_EQ(dosya->Kaydet(), 1) << VeritabaniMesajlari().join(u'\n').toStdString();
        const auto satir = Satirlar(u"SELECT KIRA_BRUT, MUKELLEFIYET_TURU, ISE_BASLAMA_TARIHI FROM "
                                    u"PEL_FIRMA_BILGILERI WHERE UNVANI = 'Deneme'"_s,
                                    true);
        ASSERT_EQ(satir.size(), 1);
        EXPECT_EQ(satir[0][0].value<Currency>(), d.beklenen);
        EXPECT_EQ(satir[0][1].toInt(), 4);
        EXPECT_EQ(satir[0][2].toDate(), QDate(2021, 2, 28));
    }

    // a date typed as text, in the date format
    dosya->SetKayitNo(1);
    gun->setProperty("deger", u"05.06.2019"_s);
    ASSERT_EQ(dosya->Kaydet(), 1) << VeritabaniMesajlari().join(u'\n').toStdString();
    EXPECT_EQ(Tek(u"SELECT ISE_BASLAMA_TARIHI FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Deneme'"_s, true).toDate(),
              QDate(2019, 6, 5));

    // A value that is no amount stops the save; the row keeps what it had.
    dosya->SetKayitNo(1);
    tutar->setProperty("deger", u"on iki"_s);
    ad->setProperty("deger", u"Değişti"_s);
    EXPECT_EQ(dosya->Kaydet(), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE UNVANI = 'Değişti'"_s, true).toInt(), 0);
}

#include "test_dosyakontrolleri.moc"
