// Screen controls bound to a declaration's elements through the binder: which property carries a control's value,
// the typed value of the program's own fields, the hand-over at a write, a read and a clear, visibility by version,
// the editors' set-up from the facets and the record check over the bound fields.
#include "common/ParaBicimi.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/TipliEdit.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/baglama/KontrolDegeri.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

std::unique_ptr<TVelnaXML> denemeBelgesi(const QString &sema = u"DENEME_3"_s)
{
    auto b = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    b->SetXSDSemasi(sema);
    return b;
}

} // namespace

// A field of amounts as the program's own fields offer their value: the typed property "deger" (Currency, empty
// as an invalid value; the XML's text is taken too), its display the program's money text followed by the money
// sign, which no number reader takes.
class TTutarAlani : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant deger READ Deger WRITE setDeger USER true)
public:
    QVariant Deger() const
    {
        Currency c;
        const QString metin = text().chopped(qMin<qsizetype>(3, text().size()));
        return !text().isEmpty() && ParaMetniOku(metin, c) ? QVariant::fromValue(c) : QVariant();
    }
    void setDeger(const QVariant &deger)
    {
        std::optional<Currency> c;
        if (deger.metaType() == QMetaType::fromType<Currency>())
            c = deger.value<Currency>();
        else if (const auto d = TOndalikSayi::Degerden(deger))
            c = d->Para();
        setText(c ? ParaMetni(*c, 2024) + u" TL"_s : QString());
    }
};

namespace {

// The C runtime's and Qt's locale for one case, put back afterwards.
struct TYerel
{
    std::string eski;
    explicit TYerel(const char *ad)
    {
        eski = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, ad);
        QLocale::setDefault(QLocale(QString::fromLatin1(ad).section(u'.', 0, 0)));
    }
    ~TYerel()
    {
        std::setlocale(LC_ALL, eski.c_str());
        QLocale::setDefault(QLocale::c());
    }
};

// The program's own fields carry their typed value: an amount of 1 234,50 is written as the exact decimal and
// shown again as the money text, whatever the locale of Qt and of the C runtime.
TEST(BeyanBaglayici, TipliDegerOzelligiYerelAyardanBagimsiz)
{
    for (const char *yerel : {"C", "en_US.utf8", "tr_TR.utf8"}) {
        SCOPED_TRACE(yerel);
        const TYerel ayar(yerel);
        auto b = denemeBelgesi();
        TBeyanBaglayici baglayici(*b);
        TTutarAlani matrah;
        baglayici.Bagla(u"ozel/matrah"_s, &matrah);
        matrah.setText(u"1.234,50 TL"_s);
        EXPECT_EQ(matrah.property("deger").value<Currency>(), Currency::HamDegerden(12345000));
        const QString xml = b->KaydetKod();
        EXPECT_TRUE(xml.contains(u"<matrah>1234.5</matrah>"_s)) << xml.toStdString();
        EXPECT_EQ(b->beyanname()->Oge(u"ozel/matrah"_s)->Deger().value<Currency>(), Currency::HamDegerden(12345000));

        auto okunan = denemeBelgesi();
        TBeyanBaglayici okuyucu(*okunan);
        TTutarAlani goster;
        okuyucu.Bagla(u"ozel/matrah"_s, &goster);
        okunan->AcKod(xml);
        EXPECT_EQ(goster.text(), u"1.234,50 TL"_s);
        // half a kuruş computed into the tree goes up on the way to the file, and back into the field
        okunan->beyanname()->Oge(u"ozel/matrah"_s)->SetDeger(QVariant::fromValue(Currency::HamDegerden(1250)));
        okuyucu.KontrollereAktar();
        EXPECT_EQ(goster.text(), u"0,13 TL"_s);
        goster.setDeger(QVariant::fromValue(Currency::HamDegerden(1250)));
        EXPECT_TRUE(okunan->KaydetKod().contains(u"<matrah>0.13</matrah>"_s));
        // an empty field is an empty value, not 0
        goster.clear();
        okunan->KaydetKod();
        EXPECT_TRUE(okunan->beyanname()->Oge(u"ozel/matrah"_s)->DegerMetniBos());
    }
}

// The program's own smart field and typed edit, typed by the user as they show amounts: the file gets the exact
// decimal and reading it back shows each control's own format, under every locale.
TEST(BeyanBaglayici, ProgramKontrolleriTutariTamYazar)
{
    for (const char *yerel : {"C", "en_US.utf8", "tr_TR.utf8"}) {
        SCOPED_TRACE(yerel);
        const TYerel ayar(yerel);
        auto b = denemeBelgesi();
        TBeyanBaglayici baglayici(*b);
        TAkilliAlan matrah;
        matrah.setAlanTipi(atPara);
        matrah.setOndalik(2);
        TEditN indirim;
        indirim.EditType = etTurkSayi;
        indirim.EditPrecision = 2;
        baglayici.Bagla(u"ozel/matrah"_s, &matrah);
        baglayici.Bagla(u"ozel/indirim"_s, &indirim);
        matrah.setText(u"1 234,50"_s);
        indirim.setText(u"1.234,50"_s);
        const QString xml = b->KaydetKod();
        EXPECT_TRUE(xml.contains(u"<matrah>1234.5</matrah>"_s)) << xml.toStdString();
        EXPECT_TRUE(xml.contains(u"<indirim>1234.5</indirim>"_s)) << xml.toStdString();

        auto okunan = denemeBelgesi();
        TBeyanBaglayici okuyucu(*okunan);
        TAkilliAlan matrahGoster;
        matrahGoster.setAlanTipi(atPara);
        matrahGoster.setOndalik(2);
        TEditN indirimGoster;
        indirimGoster.EditType = etTurkSayi;
        indirimGoster.EditPrecision = 2;
        okuyucu.Bagla(u"ozel/matrah"_s, &matrahGoster);
        okuyucu.Bagla(u"ozel/indirim"_s, &indirimGoster);
        okunan->AcKod(xml);
        EXPECT_EQ(matrahGoster.text(), u"1 234,50"_s);
        EXPECT_EQ(indirimGoster.text(), u"1.234,50"_s);
    }
}

// Controls without the typed property keep the property ways: multi-line text, text, spin values; the
// tree's numbers reach a text control as the XML's decimal text, and the control's change events stay quiet.
TEST(BeyanBaglayici, KontrolOzellikleri)
{
    auto b = denemeBelgesi();
    TXmlOge *k = b->beyanname();
    TBeyanBaglayici baglayici(*b);
    QLineEdit indirim;
    QPlainTextEdit aciklama;
    QSpinBox adet;
    QDoubleSpinBox oran;
    adet.setMaximum(1000);
    oran.setDecimals(5);
    oran.setMaximum(1000);
    baglayici.Bagla(u"ozel/indirim"_s, &indirim);
    baglayici.Bagla(u"ozel/aciklama"_s, &aciklama);
    baglayici.Bagla(u"ozel/adet"_s, &adet);
    baglayici.Bagla(u"ozel/oran"_s, &oran);
    EXPECT_EQ(baglayici.Kontrol(k->Oge(u"ozel/adet"_s)), &adet);

    indirim.setText(u"1.234,565"_s);
    aciklama.setPlainText(u"iki\nsatır"_s);
    adet.setValue(7);
    oran.setValue(18.5);
    // the tree takes the controls' values at the write, not before
    EXPECT_TRUE(k->Oge(u"ozel/indirim"_s)->DegerMetniBos());
    const QString xml = b->KaydetKod();
    EXPECT_TRUE(xml.contains(u"<indirim>1234.57</indirim>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<adet>7</adet>"_s));
    EXPECT_TRUE(xml.contains(u"<oran>18.5</oran>"_s));
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"iki\nsatır"_s);

    int degisti = 0;
    QObject::connect(&indirim, &QLineEdit::textChanged, [&] { ++degisti; });
    QObject::connect(&adet, &QSpinBox::valueChanged, [&] { ++degisti; });
    QString okunacak = xml;
    okunacak.replace(u"<indirim>1234.57</indirim>"_s, u"<indirim>12.5</indirim>"_s);
    okunacak.replace(u"<adet>7</adet>"_s, u"<adet>9</adet>"_s);
    b->AcKod(okunacak);
    EXPECT_EQ(indirim.text(), u"12.5"_s);
    // a spin box's text is read-only: its value is written
    EXPECT_EQ(adet.value(), 9);
    EXPECT_DOUBLE_EQ(oran.value(), 18.5);
    EXPECT_EQ(aciklama.toPlainText(), u"iki\nsatır"_s);
    EXPECT_EQ(degisti, 0);

    // a destroyed control is forgotten; the tree keeps what it last took
    {
        QLineEdit gecici;
        baglayici.Bagla(u"ozel/aciklama"_s, &gecici);
        EXPECT_EQ(gecici.text(), u"iki\nsatır"_s);
        gecici.setText(u"son"_s);
        b->KaydetKod();
    }
    EXPECT_EQ(baglayici.Kontrol(k->Oge(u"ozel/aciklama"_s)), nullptr);
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"son"_s);
    b->KaydetKod();
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"son"_s);
}

// A clear empties the bound controls but those of nodes that keep their values, and shows them by the version; a
// control in a form row hides the whole row.
TEST(BeyanBaglayici, YeniVeGorunurluk)
{
    auto b = denemeBelgesi(u"DENEME_1"_s);
    TXmlOge *k = b->beyanname();
    TBeyanBaglayici baglayici(*b);
    QWidget form;
    auto *duzen = new QFormLayout(&form);
    auto *kur = new QLineEdit;
    duzen->addRow(u"Kur :"_s, kur);
    QLineEdit aciklama, soyadi;
    baglayici.Bagla(u"ozel/kur"_s, kur);
    baglayici.Bagla(u"ozel/aciklama"_s, &aciklama);
    baglayici.Bagla(u"genel/mukellef/soyadi"_s, &soyadi);
    k->Oge(u"genel"_s)->Secenekler = xosTemizlenmeyecek;
    form.show();
    kur->setText(u"1.5"_s);
    aciklama.setText(u"yazı"_s);
    soyadi.setText(u"ŞAHİN"_s);
    b->Yeni();
    EXPECT_EQ(aciklama.text(), u""_s);
    EXPECT_EQ(kur->text(), u""_s);
    EXPECT_EQ(soyadi.text(), u"ŞAHİN"_s);
    EXPECT_EQ(k->Oge(u"genel/mukellef/soyadi"_s)->Deger().toString(), u"ŞAHİN"_s);
    // kur is not in DENEME_1: its row goes, label and all
    EXPECT_TRUE(kur->isHidden());
    EXPECT_TRUE(duzen->labelForField(kur)->isHidden());
    EXPECT_FALSE(aciklama.isHidden());
    b->SetXSDSemasi(u"DENEME_2"_s);
    baglayici.GorunurlukAyarla();
    EXPECT_FALSE(kur->isHidden());
    EXPECT_FALSE(duzen->labelForField(kur)->isHidden());
}

// The editors take their limits from the facets.
TEST(BeyanBaglayici, KontrolleriAyarla)
{
    auto b = denemeBelgesi(u"DENEME_1"_s);
    TBeyanBaglayici baglayici(*b);
    QLineEdit vdKodu, soyadi;
    QSpinBox ay;
    QDoubleSpinBox oran;
    baglayici.Bagla(u"genel/idari/vdKodu"_s, &vdKodu);
    baglayici.Bagla(u"genel/idari/ay"_s, &ay);
    baglayici.Bagla(u"genel/mukellef/soyadi"_s, &soyadi);
    baglayici.Bagla(u"ozel/oran"_s, &oran);
    baglayici.KontrolleriAyarla();
    EXPECT_EQ(ay.minimum(), 1);
    EXPECT_EQ(ay.maximum(), 12);
    EXPECT_EQ(oran.decimals(), 5);
    EXPECT_DOUBLE_EQ(oran.maximum(), 100.0);
    EXPECT_EQ(soyadi.maxLength(), 30);
    EXPECT_TRUE(oran.alignment() & Qt::AlignRight);
    EXPECT_FALSE(soyadi.alignment() & Qt::AlignRight);
    EXPECT_EQ(vdKodu.maxLength(), 6);
}

struct TBagliBelge
{
    std::unique_ptr<TVelnaXML> belge = denemeBelgesi(u"DENEME_1"_s);
    TBeyanBaglayici baglayici{*belge};
    QLineEdit vdKodu, soyadi, tcKimlikNo, kur;
    QSpinBox ay;
    QDoubleSpinBox oran;
    QStringList mesajlar;

    TBagliBelge()
    {
        soyadi.setObjectName(u"Soyadı :"_s);
        vdKodu.setProperty("baslik", u"Vergi Dairesi"_s);
        baglayici.Bagla(u"genel/idari/vdKodu"_s, &vdKodu);
        baglayici.Bagla(u"genel/idari/ay"_s, &ay);
        baglayici.Bagla(u"genel/mukellef/soyadi"_s, &soyadi);
        baglayici.Bagla(u"genel/mukellef/tcKimlikNo"_s, &tcKimlikNo);
        baglayici.Bagla(u"ozel/kur"_s, &kur);
        baglayici.Bagla(u"ozel/oran"_s, &oran);
        belge->HataMesajiGosterici = [this](const QString &baslik, const QString &mesaj) {
            mesajlar.append(baslik + u'|' + mesaj);
        };
        baglayici.KontrolleriAyarla();
        // what nothing is bound to is filled in the tree
        TXmlOge *k = belge->beyanname();
        k->Oge(u"kodVer"_s)->SetDeger(u"DENEME"_s);
        k->Oge(u"genel/idari/yil"_s)->SetDeger(2019);
        k->Oge(u"ozel/matrah"_s)->SetDeger(QVariant::fromValue(Currency()));
    }

    bool kontrol()
    {
        bool onay = true;
        belge->KayitKontrol(onay, true);
        return onay;
    }
};

// The bound fields are checked first, in walk order, with the control's value and the control's caption; then
// the values nothing is bound to.
TEST(KayitKontrol, BagliAlanlarSirayla)
{
    TBagliBelge b;
    EXPECT_FALSE(b.kontrol());
    ASSERT_EQ(b.mesajlar.size(), 1);
    EXPECT_EQ(b.mesajlar[0], u"DİKKAT !|\"Vergi Dairesi\" alanının doldurulması zorunludur."_s);

    b.vdKodu.setText(u"034251"_s);
    b.ay.setValue(3);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"Soyadı\" alanının doldurulması zorunludur."_s);

    b.soyadi.setText(u"Şahin"_s);
    b.tcKimlikNo.setText(u"1234567890"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanı 11 karakter olmalıdır."_s);
    b.tcKimlikNo.setObjectName(u"TC Kimlik No"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"TC Kimlik No\" alanı 11 karakter olmalıdır."_s);

    b.tcKimlikNo.clear();
    // a field outside the document's version is not checked at all
    b.belge->beyanname()->Oge(u"ozel/kur"_s)->Ozellikler.MinTekrar.clear();
    EXPECT_TRUE(b.kontrol()) << b.belge->SonKontrolMesaji().toStdString();
    EXPECT_TRUE(b.belge->SonKontrolMesaji().isEmpty());
    b.belge->SetXSDSemasi(u"DENEME_2"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanının doldurulması zorunludur."_s);
    b.belge->SetXSDSemasi(u"DENEME_1"_s);

    // an unbound required value is named by its path once the bound ones pass; a bound one is not named twice
    b.belge->beyanname()->Oge(u"genel/idari/yil"_s)->SetDeger(QVariant());
    b.belge->beyanname()->Oge(u"genel/idari/vdKodu"_s)->SetDeger(QVariant());
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"genel/idari/yil\" alanının doldurulması zorunludur."_s);

    // a check that starts refused does nothing
    bool onay = false;
    b.mesajlar.clear();
    b.vdKodu.clear();
    b.belge->KayitKontrol(onay, true);
    EXPECT_FALSE(onay);
    EXPECT_TRUE(b.mesajlar.isEmpty());
}

TEST(KayitKontrol, BagliDegerAraligi)
{
    TBagliBelge b;
    b.vdKodu.setText(u"034251"_s);
    b.soyadi.setText(u"Şahin"_s);
    b.ay.setMinimum(0);
    b.ay.setValue(0);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanı en az 1 değerinde olmalıdır."_s);
    b.ay.setValue(5);
    b.oran.setMaximum(1000);
    b.oran.setValue(150);
    EXPECT_FALSE(b.kontrol());
    EXPECT_TRUE(b.belge->SonKontrolMesaji().endsWith(u"alanı en fazla 100 değerinde olmalıdır."_s));
    b.oran.setValue(18.5);
    EXPECT_TRUE(b.kontrol()) << b.belge->SonKontrolMesaji().toStdString();
}

// A typed value is measured as the declaration carries it: a date of the program's fields as "05032019", an
// amount as its exact decimal.
TEST(KayitKontrol, TipliDegerXmlMetniyleOlculur)
{
    auto b = denemeBelgesi(u"DENEME_1"_s);
    TBeyanBaglayici baglayici(*b);
    TXmlOge *tarih = b->beyanname()->Oge(u"ozel/beyanTarihi"_s);
    tarih->Ozellikler.TamUzunluk = u"8"_s;
    TXmlOge *matrah = b->beyanname()->Oge(u"ozel/matrah"_s);
    matrah->Ozellikler.MaxDeger = u"999.99"_s;
    TTutarAlani tutar;
    baglayici.Bagla(matrah, &tutar);
    tutar.setDeger(QVariant::fromValue(Currency::HamDegerden(9999900)));
    QString mesaj;
    EXPECT_TRUE(baglayici.BagliAlanlariDenetle(mesaj)) << mesaj.toStdString();
    tutar.setDeger(u"1000"_s);
    EXPECT_FALSE(baglayici.BagliAlanlariDenetle(mesaj));
    EXPECT_EQ(mesaj, u"\"\" alanı en fazla 999.99 değerinde olmalıdır."_s);
    EXPECT_EQ(DenetlenecekDeger(*tarih, QDate(2019, 3, 5)), QVariant(u"05032019"_s));
    EXPECT_EQ(DenetlenecekDeger(*tarih, QVariant()), QVariant());
    EXPECT_EQ(TVelnaXML::AlanKurallari(tarih->Ozellikler, DenetlenecekDeger(*tarih, QDate(2019, 3, 5))), u""_s);
}

} // namespace

#include "test_baglama_kontrol.moc"
