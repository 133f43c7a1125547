// The schema-driven adaptor over real widgets: controls bound by their "xml_" names, typed values through the
// smart field, the editable grid as a list of rows, the recompute request, and the record check beside the
// schema check of the same values.
#include "common/BicimAyarlari.h"
#include "common/Currency.h"
#include "components/izgara/Izgara.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/KutuluOptikGiris.h"
#include "components/kontroller/TipliEdit.h"
#include "database/GridSatirlari.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace XsdAdaptor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI "/xsdadaptor/") + ad;
}

// The messages the framework's box showed.
struct TMesajlar
{
    QStringList liste;
    TMesajlar()
    {
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            liste << f.Metin->text();
            return dgTamam;
        });
    }
    ~TMesajlar() { MesajYanitlayiciAta(nullptr); }
};

struct TForm
{
    TXsdKontrolErisimi erisim;
    QWidget form;
    QFormLayout *duzen = new QFormLayout(&form);
    TVelnaXmlAdaptor a;
    TVelnaXGrid *izgara = nullptr;

    TAkilliAlan *alan(const char *ad, const char *baslik)
    {
        auto *e = new TAkilliAlan(&form);
        e->setObjectName(QString::fromLatin1(ad));
        duzen->addRow(QString::fromUtf8(baslik) + u" :"_s, e);
        return e;
    }

    TAkilliAlan *matrah = alan("xml_beyanname_ozel_matrah", "Matrah");
    TAkilliAlan *vergi = alan("xml_beyanname_ozel_vergi", "Vergi");
    TAkilliAlan *oran = alan("xml_beyanname_ozel_oran", "Oran");
    TAkilliAlan *sicil = alan("xml_beyanname_ozel_sicil", "Sicil No");
    TAkilliAlan *kisa = alan("xml_beyanname_ozel_kisa", "Kısa");
    TAkilliAlan *asgari = alan("xml_ozel_calisanIsciler_asgariUcretli", "Asgari Ücretli");
    TAkilliAlan *digerleri = alan("xml_ozel_calisanIsciler_digerleri", "Diğerleri");
    TAkilliAlan *yanlis = alan("xml_ozel_calisanisciler_asgariUcretli", "Yanlış");
    TAkilliAlan *vergiNo = alan("xml_beyanname_genel_vergiNo", "Vergi No");

    explicit TForm(bool izgaraIle = true)
    {
        if (izgaraIle) {
            izgara = new TVelnaXGrid(&form);
            izgara->setObjectName(u"xml_beyanname_ozel_matrahBildirimleri"_s);
            izgara->setColCount(4);
            izgara->setRowCount(6);
            izgara->setXGridOzellikleri(izgara->XGridOzellikleri() | xoDuzenlenebilir);
            const char *alanlar[] = {"turKodu", "aciklama", "tutar"};
            const char *basliklar[] = {"Tür Kodu", "Açıklama", "Tutar"};
            for (int s = 1; s <= 3; ++s) {
                izgara->Sutun(s).TagStr = u"xml_matrahBildirimleri_matrahBildirimi_"_s + QLatin1String(alanlar[s - 1]);
                izgara->setBaslik(s, QString::fromUtf8(basliklar[s - 1]));
            }
            duzen->addRow(u"Bildirimler"_s, izgara);
        }
        form.resize(500, 600);
        form.show();
        a.Erisim = &erisim;
        a.AnaKontrol = &form;
        a.DosyaAdi = veri(u"ornek.xsd"_s);
        a.Element = u"beyanname"_s;
        a.SetAktif(true);
    }
    // The least a valid declaration holds.
    void gecerli()
    {
        a.Alan_Yaz(u"kodVer"_s, u"ORNEK_1"_s);
        vergiNo->setText(u"1234567890"_s);
        vergi->setDeger(QVariant::fromValue(Currency::Tamsayi(10)));
    }
};

} // namespace

TEST(XsdBaglama, ControlsBindByTheirExactNames)
{
    TForm f;
    ASSERT_TRUE(f.a.Aktif());
    EXPECT_EQ(f.a.Kontrol(f.a.Alan(u"ozel\\matrah"_s)), f.matrah);
    EXPECT_EQ(f.a.Kontrol(f.a.Alan(u"ozel\\calisanIsciler\\asgariUcretli"_s)), f.asgari);
    EXPECT_EQ(f.a.Kontrol(f.a.Alan(u"genel\\vergiNo"_s)), f.vergiNo);
    // one letter's case changed binds nothing and is hidden
    EXPECT_FALSE(f.yanlis->isVisibleTo(&f.form));
    EXPECT_TRUE(f.asgari->isVisibleTo(&f.form));
    EXPECT_TRUE(f.matrah->isVisibleTo(&f.form));
    // the grid binds its row element, each column its field
    TXmlNesne *liste = f.a.Alan(u"ozel\\matrahBildirimleri\\matrahBildirimi"_s);
    ASSERT_TRUE(liste && liste->ListeMi());
    EXPECT_EQ(f.a.Kontrol(liste), f.izgara);
    EXPECT_EQ(f.a.Kolon(liste->ListeyeDonustur(), u"tutar"_s), 3);
    // the facets limit the editors
    EXPECT_EQ(f.matrah->AlanTipi(), atPara);
    EXPECT_EQ(f.matrah->Ondalik(), 2);
    EXPECT_EQ(f.kisa->maxLength(), 5);
    EXPECT_EQ(f.sicil->maxLength(), 11);
    EXPECT_EQ(f.asgari->AlanTipi(), atSayi);
}

TEST(XsdBaglama, TheShowHandlerDecidesEachControlItself)
{
    TForm f;
    QList<QObject *> sorulan;
    QObject::connect(&f.a, &TVelnaXmlAdaptor::OnKontrolGoster, [&](TVelnaXmlAdaptor *, QObject *k, bool *goster) {
        sorulan << k;
        // the screen keeps the unbound field on view, and hides a bound one
        if (k->objectName() == u"xml_ozel_calisanisciler_asgariUcretli"_s)
            *goster = true;
        if (k->objectName() == u"xml_beyanname_ozel_kisa"_s)
            *goster = false;
    });
    f.a.AlanlariGoster();
    EXPECT_TRUE(sorulan.contains(f.yanlis));
    EXPECT_TRUE(sorulan.contains(f.matrah));
    EXPECT_TRUE(sorulan.contains(f.izgara)) << "the grid's columns are decided with the grid";
    EXPECT_FALSE(sorulan.contains(&f.form));
    EXPECT_TRUE(f.yanlis->isVisibleTo(&f.form));
    EXPECT_FALSE(f.kisa->isVisibleTo(&f.form));
    EXPECT_TRUE(f.matrah->isVisibleTo(&f.form));
    // bound anew, a column whose name no field has is hidden, the others shown
    QObject::disconnect(&f.a, &TVelnaXmlAdaptor::OnKontrolGoster, nullptr, nullptr);
    f.a.SetAktif(false);
    f.izgara->Sutun(2).TagStr = u"xml_matrahBildirimleri_matrahBildirimi_yok"_s;
    f.a.SetAktif(true);
    EXPECT_TRUE(f.izgara->BuSutunGizli(2));
    EXPECT_FALSE(f.izgara->BuSutunGizli(1));
}

TEST(XsdBaglama, AnAmountPassesAsItsTypedValueUnderEitherLocale)
{
    for (const QLocale &yerel : {QLocale::c(), QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        QLocale::setDefault(yerel);
        TForm f;
        f.gecerli();
        f.matrah->setFocus();
        QTest::keyClicks(f.matrah, "1234,50");
        EXPECT_EQ(f.matrah->Deger(), QVariant::fromValue(Currency::Ondalikli(1234.5)));
        const QString xml = f.a.XMLKodu();
        EXPECT_TRUE(xml.contains(u"<matrah>1234.5</matrah>"_s)) << qPrintable(xml);
        QString gosterilen = f.matrah->text();

        TForm g;
        QStringList satirlar = xml.split(u"\r\n"_s);
        ASSERT_TRUE(g.a.Yukle(satirlar));
        EXPECT_EQ(g.matrah->Deger(), QVariant::fromValue(Currency::Ondalikli(1234.5)));
        // shown in the field's own format, grouped
        EXPECT_EQ(g.matrah->text(), u"1 234"_s + BicimAyarlari().OndalikAyraci + u"50"_s);
        QString yuklenen = g.matrah->text();
        EXPECT_EQ(gosterilen.remove(u' '), yuklenen.remove(u' '));
    }
    QLocale::setDefault(QLocale::c());
}

// Amounts typed key by key with the thousands separator, blanks or no groups reach the document whole, from a
// smart field and from a cell of the grid.
struct TGrupluTutar
{
    const char *tuslar;
    const char *xml;
};
const TGrupluTutar GrupluTutarlar[] = {
    {"1.234,50", "1234.5"},
    {"1234,50", "1234.5"},
    {"1 234,50", "1234.5"},
    {"1.234.567,89", "1234567.89"},
};

TEST(XsdBaglama, AGroupedAmountTypedIntoAFieldReachesTheDocumentWhole)
{
    TForm f;
    f.gecerli();
    for (const TGrupluTutar &d : GrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        f.matrah->setFocus();
        f.matrah->selectAll();
        QTest::keyClicks(f.matrah, d.tuslar);
        const QString xml = f.a.XMLKodu();
        EXPECT_TRUE(xml.contains(u"<matrah>"_s + QLatin1String(d.xml) + u"</matrah>"_s)) << qPrintable(xml);
    }
}

// The other amount controls in the field's place reach the document the same way: the boxed field and the typed
// edit.
TEST(XsdBaglama, AGroupedAmountTypedIntoAnyAmountControlReachesTheDocumentWhole)
{
    struct TKontrol
    {
        const char *ad;
        std::function<QWidget *(QWidget *)> olustur;
        // types into the control and leaves it
        std::function<void(QWidget *, const char *)> yaz;
    };
    const TKontrol kontroller[] = {
        {"TOptikGiris",
         [](QWidget *sahip) {
             auto *k = new TOptikGiris(sahip);
             k->SetKarakterSayisi(15);
             k->SetOndalik(2);
             k->setMinimumSize(300, 20);
             return k;
         },
         [](QWidget *w, const char *tuslar) {
             auto *k = static_cast<TOptikGiris *>(w);
             QTest::mouseClick(k, Qt::LeftButton);
             k->Editor()->selectAll();
             QTest::keyClicks(k->Editor(), tuslar);
             QTest::keyClick(k->Editor(), Qt::Key_Return);
         }},
        {"TEditN",
         [](QWidget *sahip) {
             auto *k = new TEditN(sahip);
             k->EditType = etTurkSayi;
             k->EditPrecision = 2;
             return k;
         },
         [](QWidget *w, const char *tuslar) {
             auto *k = static_cast<TEditN *>(w);
             k->setFocus();
             k->selectAll();
             QTest::keyClicks(k, tuslar);
         }},
    };
    TMesajlar mesajlar;
    for (const TKontrol &k : kontroller) {
        TForm f(false);
        delete f.matrah;
        QWidget *alan = k.olustur(&f.form);
        alan->setObjectName(u"xml_beyanname_ozel_matrah"_s);
        f.duzen->addRow(u"Matrah :"_s, alan);
        alan->show();
        f.a.KontrolleriBagla();
        f.gecerli();
        for (const TGrupluTutar &d : GrupluTutarlar) {
            SCOPED_TRACE(std::string(k.ad) + " / " + d.tuslar);
            k.yaz(alan, d.tuslar);
            const QString xml = f.a.XMLKodu();
            EXPECT_TRUE(xml.contains(u"<matrah>"_s + QLatin1String(d.xml) + u"</matrah>"_s)) << qPrintable(xml);
        }
    }
    EXPECT_TRUE(mesajlar.liste.isEmpty()) << mesajlar.liste.join(u" | "_s).toStdString();
}

TEST(XsdBaglama, AGroupedAmountTypedIntoAGridCellReachesTheDocumentWhole)
{
    TForm f;
    f.gecerli();
    f.izgara->setCells(1, 1, u"011"_s);
    for (const TGrupluTutar &d : GrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        f.izgara->HucreyeGit(3, 1);
        f.izgara->DuzenlemeyeBasla();
        ASSERT_TRUE(f.izgara->Editor() && f.izgara->Editor()->isVisible());
        f.izgara->Editor()->selectAll();
        QTest::keyClicks(f.izgara->Editor(), d.tuslar);
        f.izgara->EditorGizle();
        const QString xml = f.a.XMLKodu();
        EXPECT_TRUE(xml.contains(u"<tutar>"_s + QLatin1String(d.xml) + u"</tutar>"_s)) << qPrintable(xml);
    }
}

TEST(XsdBaglama, TheGridWritesItsRowsAndLimitsItsColumns)
{
    TForm f;
    f.gecerli();
    // the ten-character column refuses the eleventh
    f.izgara->HucreyeGit(1, 1);
    f.izgara->DuzenlemeyeBasla();
    ASSERT_TRUE(f.izgara->Editor() && f.izgara->Editor()->isVisible());
    QTest::keyClicks(f.izgara->Editor(), "12345678901");
    EXPECT_EQ(f.izgara->Editor()->text(), u"1234567890"_s);
    f.izgara->EditorGizle();
    f.izgara->HucreyeGit(3, 1);
    f.izgara->DuzenlemeyeBasla();
    EXPECT_EQ(f.izgara->Editor()->AlanTipi(), atPara);
    EXPECT_EQ(f.izgara->Editor()->Ondalik(), 2);
    f.izgara->EditorGizle();

    f.izgara->setCells(3, 1, u"1 234,565"_s);
    f.izgara->setCells(1, 2, u"022"_s);
    f.izgara->setCells(3, 2, u"5"_s);
    // a blank row between filled ones is no row of the list
    f.izgara->setCells(1, 4, u"033"_s);
    f.izgara->setCells(2, 4, u"ÜÇÜNCÜ"_s);
    f.izgara->setCells(3, 4, u"0,5"_s);
    const QString xml = f.a.XMLKodu();
    EXPECT_EQ(xml.count(u"<matrahBildirimi>"_s), 3) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"<turKodu>1234567890</turKodu>"_s)) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"<tutar>1234.57</tutar>"_s)) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"<aciklama>ÜÇÜNCÜ</aciklama>"_s)) << qPrintable(xml);
    EXPECT_EQ(xml.count(u"<aciklama>"_s), 1) << "an empty optional cell leaves its field out of that row only";
    EXPECT_EQ(f.a.SemaKontrol(), QString());

    // loaded into another form: the same three rows
    TForm g;
    ASSERT_TRUE(g.a.Yukle(xml.split(u"\r\n"_s)));
    EXPECT_EQ(g.izgara->Cells(1, 1), u"1234567890"_s);
    EXPECT_EQ(g.izgara->Cells(3, 1), u"1 234,57"_s);
    EXPECT_EQ(g.izgara->Cells(1, 3), u"033"_s);
    EXPECT_EQ(g.a.XMLKodu(), xml);
}

// The items of the last write are used again for the rows as the grid's records grow and shrink between writes:
// each text is the one a fresh form gives for the same cells, a member no column shows is written by neither (a
// value put into it beside the grid goes), and no row of an earlier write stays.
TEST(XsdBaglama, TheGridsRowsGrowAndShrinkBetweenWrites)
{
    // the description column is unbound: its member is no column's
    auto kur = [](TForm &f) {
        f.a.SetAktif(false);
        f.izgara->Sutun(2).TagStr = u"xml_matrahBildirimleri_matrahBildirimi_yok"_s;
        f.a.SetAktif(true);
        f.gecerli();
    };
    auto doldur = [](TForm &f, int satirSayisi, int ilk) {
        for (int r = 1; r <= 5; ++r) {
            const bool dolu = r <= satirSayisi;
            f.izgara->setCells(1, r, dolu ? QString::number(100 + ilk + r) : QString());
            f.izgara->setCells(3, r, dolu ? QString::number(ilk + r) + u",25"_s : QString());
        }
    };
    TForm f;
    kur(f);
    auto *liste = static_cast<TXmlOgeler *>(f.a.Alan(u"ozel\\matrahBildirimleri"_s));
    ASSERT_TRUE(liste && liste->ListeMi());
    // rows after each write: more, fewer, as many, none, some again
    const int satirlar[] = {2, 4, 1, 1, 0, 3, 5};
    int adim = 0;
    for (const int n : satirlar) {
        ++adim;
        doldur(f, n, adim * 10);
        if (liste->Count() > 0)
            static_cast<TXmlOge *>(liste->GetItem(0)->Bul(u"aciklama"_s))->SetDeger(u"YAN"_s);
        const QString xml = f.a.XMLKodu();
        TForm taze;
        kur(taze);
        doldur(taze, n, adim * 10);
        EXPECT_EQ(xml, taze.a.XMLKodu()) << "after " << n << " rows";
        EXPECT_EQ(xml.count(u"<matrahBildirimi>"_s), n) << qPrintable(xml);
        EXPECT_EQ(liste->Count(), n);
        EXPECT_FALSE(xml.contains(u"<aciklama>"_s)) << qPrintable(xml);
    }
}

TEST(XsdBaglama, AWrittenValueAsksForNoRecomputeATypedOneDoes)
{
    TForm f;
    QList<QObject *> istekler;
    QObject::connect(&f.a, &TVelnaXmlAdaptor::OnHesapla, [&](TVelnaXmlAdaptor *, QObject *k) { istekler << k; });
    f.a.Alan_Yaz(u"ozel\\matrah"_s, QVariant::fromValue(Currency::Tamsayi(5)));
    EXPECT_EQ(f.matrah->Deger(), QVariant::fromValue(Currency::Tamsayi(5)));
    EXPECT_TRUE(istekler.isEmpty());
    f.matrah->setFocus();
    QTest::keyClicks(f.matrah, "7");
    ASSERT_FALSE(istekler.isEmpty());
    EXPECT_EQ(istekler.last(), f.matrah);
    // a handler writing a bound value asks nothing more
    istekler.clear();
    QObject::connect(&f.a, &TVelnaXmlAdaptor::OnHesapla, [&](TVelnaXmlAdaptor *a, QObject *) {
        a->Alan_Yaz(u"ozel\\vergi"_s, QVariant::fromValue(Currency::Tamsayi(1)));
        a->HesaplamaDegisti(nullptr);
    });
    QTest::keyClicks(f.matrah, "1");
    EXPECT_EQ(istekler.size(), 1);
    // clearing leaves the option's control alone
    f.a.Alan(u"ozel\\vergi"_s)->Secenekler |= xosTemizlenmeyecek;
    f.a.Temizle();
    EXPECT_TRUE(f.matrah->Deger().isNull());
    EXPECT_EQ(f.vergi->Deger(), QVariant::fromValue(Currency::Tamsayi(1)));
}

TEST(XsdBaglama, ASecondOccurrenceBoundToAPlainEditorIsNotLoaded)
{
    TForm f(false);
    auto *tur = new QLineEdit(&f.form);
    tur->setObjectName(u"xml_matrahBildirimleri_matrahBildirimi_turKodu"_s);
    f.a.KontrolleriBagla();
    const QStringList iki = {
        u"<beyanname kodVer=\"X_1\"><genel><vergiNo>1111111111</vergiNo></genel><ozel><vergi>1.00</vergi>"_s,
        u"<matrahBildirimleri><matrahBildirimi><turKodu>011</turKodu><tutar>5.00</tutar></matrahBildirimi>"_s,
        u"<matrahBildirimi><turKodu>022</turKodu><tutar>6.00</tutar></matrahBildirimi></matrahBildirimleri>"_s,
        u"</ozel></beyanname>"_s};
    ASSERT_TRUE(f.a.Yukle(iki));
    // the editor shows the first item's code
    EXPECT_EQ(tur->text(), u"011"_s);
    EXPECT_EQ(f.a.Alan_Oku(u"ozel\\matrahBildirimleri\\matrahBildirimi\\turKodu"_s).toString(), u"011"_s);
    EXPECT_EQ(f.vergiNo->text(), u"1111111111"_s);
    EXPECT_EQ(f.vergi->Deger(), QVariant::fromValue(Currency::Tamsayi(1)));
}

// Each case against a valid declaration: what the record check says, and whether the schema agrees. The facets
// read exclusive bounds as inclusive and skip those not above 0: there the schema check reports what they let
// through.
TEST(XsdBaglama, TheRecordCheckAndTheSchemaCheckAgree)
{
    struct Satir
    {
        const char *ad;
        std::function<void(TForm &)> doldur;
        const char16_t *mesaj; // null: the record check passes
        bool semaGecer;
    };
    const QString enFazla = u"\"Oran\" alanı en fazla 100 değerinde olmalıdır."_s;
    const Satir satirlar[] = {
        {"valid", [](TForm &) {}, nullptr, true},
        {"an empty optional group", [](TForm &f) { f.matrah->setText(QString()); }, nullptr, true},
        {"ten characters for eleven", [](TForm &f) { f.sicil->setText(u"1234567890"_s); },
         u"\"Sicil No\" alanı 11 karakter olmalıdır.", false},
        {"eleven for eleven", [](TForm &f) { f.sicil->setText(u"12345678901"_s); }, nullptr, true},
        {"above the inclusive bound", [](TForm &f) { f.oran->setText(u"150"_s); }, nullptr, false},
        {"one field of a group makes its siblings required", [](TForm &f) { f.asgari->setText(u"3"_s); },
         u"\"Diğerleri\" alanının doldurulması zorunludur.", false},
        {"the group filled",
         [](TForm &f) {
             f.asgari->setText(u"3"_s);
             f.digerleri->setText(u"4"_s);
         },
         nullptr, true},
        {"the exclusive bound itself",
         [](TForm &f) {
             f.asgari->setText(u"100"_s);
             f.digerleri->setText(u"4"_s);
         },
         nullptr, false},
        {"below a bound of zero",
         [](TForm &f) {
             f.asgari->setText(u"-5"_s);
             f.digerleri->setText(u"4"_s);
         },
         nullptr, false},
        {"a required field too short", [](TForm &f) { f.vergiNo->setText(u"12345"_s); },
         u"\"Vergi No\" alanı 10 karakter olmalıdır.", false},
        // a required group none of whose fields holds a value is not a used parent: only the schema tells
        {"a required group left empty", [](TForm &f) { f.vergiNo->setText(QString()); }, nullptr, false},
        {"a grid row without its required code", [](TForm &f) { f.izgara->setCells(3, 1, u"5"_s); },
         u"\"Tür Kodu\" alanının doldurulması zorunludur.", false},
    };
    for (const Satir &s : satirlar) {
        TMesajlar mesajlar;
        TForm f;
        f.gecerli();
        s.doldur(f);
        bool onay = true;
        f.a.KayitKontrol(onay, false);
        QString beklenen = s.mesaj ? QString::fromUtf16(s.mesaj) : QString();
        if (QByteArray(s.ad) == "above the inclusive bound")
            beklenen = enFazla;
        EXPECT_EQ(onay, beklenen.isEmpty()) << s.ad;
        if (!beklenen.isEmpty()) {
            ASSERT_EQ(mesajlar.liste.size(), 1) << s.ad;
            EXPECT_EQ(mesajlar.liste.at(0), beklenen) << s.ad;
        } else {
            EXPECT_TRUE(mesajlar.liste.isEmpty()) << s.ad << qPrintable(mesajlar.liste.join(u'\n'));
        }
        const QString sema = f.a.SemaKontrol();
        EXPECT_EQ(sema.isEmpty(), s.semaGecer) << s.ad << " " << qPrintable(sema);
    }
}

TEST(XsdBaglama, TheFirstFailureIsFocusedInItsRow)
{
    TMesajlar mesajlar;
    TForm f;
    f.gecerli();
    f.izgara->setCells(1, 1, u"011"_s);
    f.izgara->setCells(3, 1, u"1"_s);
    f.izgara->setCells(3, 3, u"2"_s);
    bool onay = true;
    f.a.KayitKontrol(onay);
    EXPECT_FALSE(onay);
    ASSERT_EQ(mesajlar.liste.size(), 1);
    EXPECT_EQ(f.a.SonKayitHatasi().Kayit, 1);
    EXPECT_EQ(f.izgara->Row(), 3);
    EXPECT_EQ(f.izgara->Col(), 1);
    // a check that starts refused stays silent
    bool kapali = false;
    f.a.KayitKontrol(kapali);
    EXPECT_EQ(mesajlar.liste.size(), 1);
}

namespace {

// The list of the declaration's assessments in a table view over the grid model, its columns named after the
// fields.
struct TMatrahTablosu
{
    QTableView *gorunum;
    TGridGorunumu model;
    explicit TMatrahTablosu(QWidget *sahip) : gorunum(new QTableView(sahip))
    {
        gorunum->setObjectName(u"xml_ozel_matrahBildirimleri_matrahBildirimi"_s);
        model.Ad = gorunum->objectName();
        for (const char *alan : {"turKodu", "aciklama", "tutar"}) {
            TGridSutunu s;
            s.Ad = u"xml_matrahBildirimleri_matrahBildirimi_"_s + QLatin1String(alan);
            s.Baslik = QLatin1String(alan);
            model.SutunEkle(s);
        }
        GridGorunumunuBagla(gorunum, &model);
    }
};

} // namespace

// The same list in a table view over the grid model: its columns named after the fields.
TEST(XsdBaglama, ATableViewHoldsTheRowsToo)
{
    TForm f(false);
    TMatrahTablosu t(&f.form);
    f.a.KontrolleriBagla();
    f.gecerli();
    ASSERT_EQ(f.a.Kontrol(f.a.Alan(u"ozel\\matrahBildirimleri\\matrahBildirimi"_s)), t.gorunum);
    EXPECT_EQ(t.model.Sutun(2).DegerTipi, u"Currency"_s);
    int hesap = 0;
    QObject::connect(&f.a, &TVelnaXmlAdaptor::OnHesapla, [&] { ++hesap; });
    const int k1 = t.model.KayitEkle();
    t.model.setDeger(k1, 0, u"011"_s);
    t.model.setDeger(k1, 2, QVariant::fromValue(Currency::Ondalikli(12.5)));
    EXPECT_GT(hesap, 0) << "an edited cell asks for a recompute";
    // the code column's editor takes the field's length
    QStyleOptionViewItem secenek;
    std::unique_ptr<QWidget> editor(
        t.gorunum->itemDelegateForColumn(0)->createEditor(t.gorunum->viewport(), secenek, t.model.index(k1, 0)));
    auto *satirEditoru = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_TRUE(satirEditoru);
    EXPECT_EQ(satirEditoru->maxLength(), 10);
    t.model.KayitEkle(); // left empty: the save's start removes it
    const int k3 = t.model.KayitEkle();
    t.model.setDeger(k3, 0, u"022"_s);
    t.model.setDeger(k3, 1, u"İKİ"_s);
    t.model.setDeger(k3, 2, QVariant::fromValue(Currency::Tamsayi(3)));
    f.erisim.BosKayitlariSil(t.gorunum);
    ASSERT_EQ(t.model.KayitSayisi(), 2);
    const QString xml = f.a.XMLKodu();
    EXPECT_EQ(xml.count(u"<matrahBildirimi>"_s), 2) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"<tutar>12.5</tutar>"_s)) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(u"<aciklama>İKİ</aciklama>"_s)) << qPrintable(xml);
    EXPECT_EQ(f.a.SemaKontrol(), QString());

    TForm g(false);
    TMatrahTablosu u(&g.form);
    g.a.KontrolleriBagla();
    ASSERT_TRUE(g.a.Yukle(xml.split(u"\r\n"_s)));
    ASSERT_EQ(u.model.KayitSayisi(), 2);
    EXPECT_EQ(u.model.Deger(1, 0).toString(), u"022"_s);
    EXPECT_EQ(u.model.Deger(0, 2), QVariant::fromValue(Currency::Ondalikli(12.5)));
    EXPECT_EQ(g.a.XMLKodu(), xml);
}

// A table view's amount cell takes the typed amount as every amount field does, and refuses one beyond the money
// type with a message, keeping what the cell held.
TEST(XsdBaglama, AGroupedAmountTypedIntoATableCellReachesTheDocumentWhole)
{
    TMesajlar mesajlar;
    TForm f(false);
    TMatrahTablosu t(&f.form);
    t.gorunum->show();
    f.a.KontrolleriBagla();
    f.gecerli();
    const int k = t.model.KayitEkle();
    t.model.setDeger(k, 0, u"011"_s);
    const auto yaz = [&](const char *tuslar) {
        const QModelIndex hucre = t.gorunum->model()->index(k, 2);
        t.gorunum->setCurrentIndex(hucre);
        t.gorunum->edit(hucre);
        // the open editor; a closed one waits for its deletion
        QLineEdit *editor = nullptr;
        for (QLineEdit *e : t.gorunum->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editor = e;
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, tuslar);
        QTest::keyClick(editor, Qt::Key_Return);
        // the view closes its editor from the event queue
        QApplication::processEvents();
        return true;
    };
    for (const TGrupluTutar &d : GrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        ASSERT_TRUE(yaz(d.tuslar));
        const QString xml = f.a.XMLKodu();
        EXPECT_TRUE(xml.contains(u"<tutar>"_s + QLatin1String(d.xml) + u"</tutar>"_s)) << qPrintable(xml);
    }
    ASSERT_TRUE(yaz("922337203685477,5808"));
    EXPECT_EQ(t.model.Deger(k, 2), QVariant::fromValue(Currency::HamDegerden(12345678900)));
    EXPECT_EQ(mesajlar.liste, QStringList{u"Tutar çok büyük: 922337203685477,5808"_s});
}
