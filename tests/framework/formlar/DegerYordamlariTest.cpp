#include "framework/DegerYordamlari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/Servisler.h"
#include "framework/UygulamaOlaylari.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Restores the process-wide format settings and amount formats after a test that changes them.
struct TBicimKoruma
{
    TBicimAyarlari eski = BicimAyarlari();
    QString tutar = TutarBicimi, sembolsuz = SembolsuzTutarBicimi;
    ~TBicimKoruma()
    {
        BicimAyarlari() = eski;
        TutarBicimi = tutar;
        SembolsuzTutarBicimi = sembolsuz;
    }
};

Currency Tl(qint64 ham)
{
    return Currency::HamDegerden(ham);
}

QStandardItemModel *Model(const QList<QStringList> &satirlar, QObject *sahip)
{
    auto *m = new QStandardItemModel(sahip);
    for (const QStringList &satir : satirlar) {
        QList<QStandardItem *> hucreler;
        for (const QString &h : satir)
            hucreler.append(new QStandardItem(h));
        m->appendRow(hucreler);
    }
    return m;
}

QList<int> GorunenSatirlar(QTableView &v)
{
    QList<int> sonuc;
    for (int r = 0; r < v.model()->rowCount(); ++r)
        if (!v.isRowHidden(r))
            sonuc.append(r);
    return sonuc;
}

} // namespace

// The lenient number readers: what is kept of a text, and which kept texts still raise.
TEST(DegerYordamlari, SayiOkuyuculari)
{
    struct TDurum
    {
        const char *metin;
        std::optional<qint64> tutarHam; // empty: raises
    };
    const TDurum tutarlar[] = {
        {"1.234,56 TL", 12345600},
        {"", 0},
        {"   ", 0},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"-12,5", -125000},
        {"12,00005", 120000},
        {"12,00015", 120002},
        {"TL 7", 70000},
        {"1 250,00", 12500000},
    };
    for (const TDurum &d : tutarlar) {
        SCOPED_TRACE(d.metin);
        const QString m = QString::fromUtf8(d.metin);
        if (d.tutarHam) {
            EXPECT_EQ(TutarOku(m), Tl(*d.tutarHam));
            EXPECT_NEAR(OndalikOku(m), double(*d.tutarHam) / 10000, 0.00006);
        } else {
            EXPECT_THROW(TutarOku(m), VariantDonusumHatasi);
            EXPECT_THROW(OndalikOku(m), VariantDonusumHatasi);
        }
    }

    struct TTamsayi
    {
        const char *metin;
        std::optional<qint32> sonuc;
    };
    const TTamsayi tamsayilar[] = {
        {" 12a", 12}, {"1-2", std::nullopt},         {"", 0},         {"  ", 0},     {"abc", 0}, {"-15", -15},
        {"+7", 7},    {"99999999999", std::nullopt}, {"1.234", 1234}, {"TL -3", -3},
    };
    for (const TTamsayi &d : tamsayilar) {
        SCOPED_TRACE(d.metin);
        if (d.sonuc)
            EXPECT_EQ(TamSayiOku(QString::fromUtf8(d.metin)), *d.sonuc);
        else
            EXPECT_THROW(TamSayiOku(QString::fromUtf8(d.metin)), VariantDonusumHatasi);
    }

    EXPECT_EQ(BuyukTamSayiOku(QStringLiteral("12345678901")), Q_INT64_C(12345678901));
    EXPECT_EQ(BuyukTamSayiOku(QStringLiteral(" ")), 0);
    EXPECT_THROW(BuyukTamSayiOku(QStringLiteral("12a")), VariantDonusumHatasi);
}

TEST(DegerYordamlari, TarihOkuyuculari)
{
    struct TDurum
    {
        bool gunAyYil;
        const char *metin;
        std::optional<QDate> sonuc; // empty: raises
    };
    const TDurum durumlar[] = {
        {true, "05.03.19", QDate(2019, 3, 5)},  {true, "05.03.95", QDate(1995, 3, 5)},
        {true, "05.03.89", QDate(2089, 3, 5)},  {true, "05.03.2019", QDate(2019, 3, 5)},
        {true, "2019", SifirTarih()},           {true, "5.3.2019", std::nullopt},
        {true, "5.3.19", SifirTarih()},         {true, "31.02.2019", std::nullopt},
        {true, "00.00.00", std::nullopt},       {true, "05/03/2019", QDate(2019, 3, 5)},
        {false, "20190305", QDate(2019, 3, 5)}, {false, "2019035", SifirTarih()},
        {false, "20190230", std::nullopt},      {false, "", SifirTarih()},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        const QString m = QString::fromUtf8(d.metin);
        auto oku = [&] { return d.gunAyYil ? GunAyYilTarihOku(m) : YilAyGunTarihOku(m); };
        if (d.sonuc)
            EXPECT_EQ(oku(), *d.sonuc);
        else
            EXPECT_THROW(oku(), TarihDonusumHatasi);
    }
}

TEST(DegerYordamlari, TutarBicimleri)
{
    TBicimKoruma koruma;
    // Before preparation both formats are the plain grouped one.
    EXPECT_EQ(SayiyiBicimleYaz(SembolsuzTutarBicimi, 1234.5), QStringLiteral("1.234,50"));

    struct TDurum
    {
        QString simge;
        int konum, negatif, ondalik;
        double tutar;
        QString para, sembolsuz;
    };
    const TDurum durumlar[] = {
        {"TL", 3, 8, 2, 1234.5, "1.234,50 TL", "1.234,50"},   {"TL", 3, 8, 2, -1234.5, "-1.234,50 TL", "-1.234,50"},
        {"$", 0, 0, 2, -1234.5, "($1.234,50)", "(1.234,50)"}, {"$", 0, 1, 2, 0.5, "$0,50", "0,50"},
        {"€", 3, 8, 0, 1234.5, "1.235 €", "1.235"},           {"TL", 1, 6, 2, -1, "1,00-TL", "1,00-"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.para.toStdString());
        BicimAyarlari().ParaSimgesi = d.simge;
        BicimAyarlari().ParaSimgesiKonumu = d.konum;
        BicimAyarlari().NegatifParaKonumu = d.negatif;
        BicimAyarlari().ParaOndalikBasamagi = d.ondalik;
        TutarBicimleriniHazirla();
        EXPECT_EQ(SayiyiBicimleYaz(TutarBicimi, d.tutar), d.para);
        EXPECT_EQ(SayiyiBicimleYaz(SembolsuzTutarBicimi, d.tutar), d.sembolsuz);
        EXPECT_FALSE(SembolsuzTutarBicimi.contains(d.simge));
    }
}

TEST(DegerYordamlari, SayisalMetinVeDegerKarsilastirma)
{
    const std::pair<const char *, bool> metinler[] = {
        {"1.250,5", true}, {"-12", true}, {"+1", true},   {" 12", false}, {"12 ", false},
        {"", false},       {"  ", false}, {"12a", false}, {"1e5", false},
    };
    for (const auto &[metin, sonuc] : metinler) {
        EXPECT_EQ(SayisalMetinMi(QString::fromUtf8(metin)), sonuc) << metin;
    }

    struct TDurum
    {
        QVariant a, b;
        bool ayni;
    };
    const TDurum durumlar[] = {
        {QVariant(), QVariant(QString()), true},
        {QVariant(), QVariant(QMetaType(QMetaType::Int)), true},
        {QVariant(5), QVariant(QStringLiteral("5")), true},
        {QVariant(5), QVariant(5.0), true},
        {QVariant(0.1 + 0.2), QVariant(0.3), true},
        {QVariant(5), QVariant(6), false},
        {QVariant(0), QVariant(), false},
        {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("abc")), true},
        {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("ABC")), false},
        {QVariant(QDate(2019, 3, 5)), QVariant(QDate(2019, 3, 5)), true},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(DegerdenMetin(d.a).toStdString() + " / " + DegerdenMetin(d.b).toStdString());
        EXPECT_EQ(VariantDegerlerAyni(d.a, d.b), d.ayni);
        EXPECT_EQ(VariantDegerlerAyni(d.b, d.a), d.ayni);
    }
}

TEST(DegerYordamlari, KriterMetinleriVeDizisi)
{
    const char *const beklenen[] = {
        "=",           "<>",         ">",       ">=",      "<",        "<=",     "Like",
        "In",          "Containing", "Between", "Is Null", "Not Like", "Not In", "Not Containing",
        "Not Between", "Is Not Null"};
    for (int k = 0; k <= kkIsNotNull; ++k) {
        EXPECT_EQ(KriterKosuluMetni(TKriterKosulu(k)), QString::fromLatin1(beklenen[k])) << k;
    }
    EXPECT_EQ(KriterKosuluMetni(TKriterKosulu(77)), QStringLiteral("="));

    const QList<TTabloKriteri> kaynak = {
        Kriter(QStringLiteral("YIL"), 2019),
        KriterDizili(QStringLiteral("KOD"), {QStringLiteral("A"), QStringLiteral("B")}, kkIn, sopOR)};
    TKriterArray dizi = {Kriter(QStringLiteral("ESKI"), 1)};
    KriterDizisiOlustur(dizi, kaynak);
    ASSERT_EQ(dizi.size(), 2);
    EXPECT_EQ(dizi[1].AlanAdi, QStringLiteral("KOD"));
    EXPECT_EQ(dizi[1].Kosul, kkIn);
    EXPECT_EQ(dizi[1].Oprtr, sopOR);
    dizi[1].Deger[0] = QStringLiteral("Z");
    EXPECT_EQ(kaynak[1].Deger[0].toString(), QStringLiteral("A"));
}

TEST(DegerYordamlari, AramaMetinleri)
{
    struct TDurum
    {
        const char *metin;
        bool tutar;
        const char *sonuc;
    };
    const TDurum durumlar[] = {
        {"ali veli", false, "\"ali veli\""},
        {"ali +veli -\"can kaya\"", false, "\"ali\" +\"veli\" -\"can kaya\""},
        {"1250", true, "\"1250\" \"1.250\""},
        {"1250", false, "\"1250\""},
        {"1.250,5", true, "\"1.250,5\" \"1.250,5\""},
        {"ali-veli", false, "\"ali\" -\"veli\""},
        {"ali - veli kaya", false, "\"ali kaya\" -\"veli\""},
        {"+\"a  b\"", false, "\"\" +\"a  b\""},
        {"+  ", false, "\"\""},
        // Looks numeric but is no amount: sought as written instead of raising.
        {"1,2,3", true, "\"1,2,3\""},
        {"a\xC2\xAC"
         "b",
         false, "\"ab\""},
        {"  şık  ", false, "\"şık\""},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(AramaFiltreMetniOlustur(QString::fromUtf8(d.metin), d.tutar), QString::fromUtf8(d.sonuc));
    }

    struct TAyir
    {
        const char *metin;
        QStringList sonuc;
    };
    const TAyir ayirmalar[] = {
        {"kitap -\"eski baskı\" yazar", {"-eski baskı", "+kitap", "+yazar"}},
        {"\"açık\" -x +y", {"açık", "-x", "+y"}},
        {"\"yarım kalan", {"yarım kalan"}},
        {"\"  \" a", {"+a"}},
        {"", {}},
    };
    for (const TAyir &d : ayirmalar) {
        SCOPED_TRACE(d.metin);
        QStringList liste{QStringLiteral("önceki")};
        AramaIfadesiniAyir(QString::fromUtf8(d.metin), &liste);
        EXPECT_EQ(liste, QStringList{QStringLiteral("önceki")} + d.sonuc);
    }
    AramaIfadesiniAyir(QStringLiteral("a b"), nullptr);
}

TEST(DegerYordamlari, BulFiltresi)
{
    struct TDurum
    {
        const char *filtre;
        bool genisletilmis;
        QStringList hucreler;
        bool gecer;
    };
    const QString terimli = AramaFiltreMetniOlustur(QStringLiteral("ali +veli -\"can kaya\""), false);
    const TDurum durumlar[] = {
        {"", true, {"x"}, true},
        {"\"\"", true, {"x"}, true},
        {"\"ali veli\"", true, {"Ali Veli Kaya"}, true},
        {"\"ali veli\"", true, {"veli ali"}, false},
        {"ali veli", false, {"ALİ VELİ"}, true},
        {"ali veli", true, {"veli"}, true},
        {"ali veli", true, {"kaya"}, false},
        {"İST*UL", true, {"", "istanbul"}, true},
        {"ı?ık", true, {"IŞIK"}, true},
        {"ı?ık", true, {"ISIK"}, true},
        {"ı?ık", true, {"ISİK"}, false},
        {"a.b", true, {"axb"}, false},
        {"-kaya", true, {"ali"}, true},
        {"-kaya", true, {"ali", "KAYA"}, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.filtre);
        EXPECT_EQ(BulFiltresiUyar(QString::fromUtf8(d.filtre), d.genisletilmis, d.hucreler), d.gecer);
    }
    const std::pair<QStringList, bool> terimliler[] = {
        {{"ali", "veli"}, true},       {{"veli"}, true},    {{"ali"}, false}, {{"veli can kaya"}, false},
        {{"VELİ", "Can Kaya"}, false}, {{"velican"}, true},
    };
    for (const auto &[hucreler, gecer] : terimliler) {
        EXPECT_EQ(BulFiltresiUyar(terimli, true, hucreler), gecer) << hucreler.join('|').toStdString();
    }
}

// The find panel of a grid: it filters the rows (also of rows added later), opens and closes as the screens'
// find command asks, and its edit maps back to the grid.
TEST(DegerYordamlari, AramaPaneli)
{
    QWidget form;
    auto *v = new QTableView(&form);
    auto *m = Model({{"100", "Kasa"}, {"120", "Alıcılar"}, {"320", "Satıcılar"}, {"600", "Yurt içi satışlar"}}, &form);
    v->setModel(m);
    form.resize(500, 300);
    v->resize(500, 300);
    form.show();

    EXPECT_EQ(GridAramaPaneli(v, false), nullptr);
    EXPECT_FALSE(AramaPaneliniKapat(v));
    EXPECT_EQ(GridAramaPaneli(v, false), nullptr);

    GridBulFiltresiAta(v, QStringLiteral("SATICI"));
    TAramaPaneli *panel = GridAramaPaneli(v, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(GorunenSatirlar(*v), (QList<int>{2}));

    // Without the extended syntax a quoted text is one phrase, quotes and all.
    GridBulFiltresiAta(v, AramaFiltreMetniOlustur(QStringLiteral("satıcı"), false));
    EXPECT_EQ(GorunenSatirlar(*v), QList<int>());
    panel->setGenisletilmisSozdizimi(true);
    EXPECT_EQ(GorunenSatirlar(*v), (QList<int>{2}));
    GridBulFiltresiAta(v, QStringLiteral("+\"satı\" -yurt"));
    EXPECT_EQ(GorunenSatirlar(*v), (QList<int>{2}));
    m->appendRow({new QStandardItem("321"), new QStandardItem("Diğer satıcılar")});
    QCoreApplication::processEvents();
    EXPECT_EQ(GorunenSatirlar(*v), (QList<int>{2, 4}));

    AramaPaneliniAc(v);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->GorunumModu, apgElle);
    EXPECT_FALSE(panel->SonucaOdaklan);
    EXPECT_TRUE(panel->GenisletilmisSozdizimi());
    EXPECT_EQ(panel->AramaKutusu()->currentText(), QStringLiteral("+\"satı\" -yurt"));

    // Typing in the find edit filters at once.
    panel->AramaKutusu()->lineEdit()->setText(QStringLiteral("kasa"));
    EXPECT_EQ(GorunenSatirlar(*v), (QList<int>{0}));
    EXPECT_EQ(GridBulFiltresi(v), QStringLiteral("kasa"));

    EXPECT_EQ(AsilKontroluBul(panel->AramaKutusu()->lineEdit()), v);
    EXPECT_EQ(AsilKontroluBul(panel->AramaKutusu()), v);
    EXPECT_EQ(AramaPaneliniBul(panel->AramaKutusu()->lineEdit()), panel);
    EXPECT_EQ(AramaPaneliniBul(&form), nullptr);

    EXPECT_TRUE(AramaPaneliniKapat(v));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->GorunumModu, apgHicbirZaman);
    EXPECT_FALSE(AramaPaneliniKapat(v));

    GridBulFiltresiAta(v, QString());
    EXPECT_EQ(GorunenSatirlar(*v).size(), 5);
}

TEST(DegerYordamlari, SutunSigdirma)
{
    QTableView v;
    QStandardItemModel m(3, 3);
    const QStringList uzun = {"kısa", "çok çok uzun bir açıklama metni", "orta uzunlukta"};
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s)
            m.setItem(r, s, new QStandardItem(uzun.at(s)));
    v.setModel(&m);
    v.resize(900, 300);
    v.show();
    QList<int> icerik;
    for (int s = 0; s < 3; ++s) {
        v.resizeColumnToContents(s);
        icerik.append(v.horizontalHeader()->sectionSize(s));
        v.horizontalHeader()->resizeSection(s, 30);
    }
    auto genislikler = [&] {
        QList<int> g;
        for (int s = 0; s < 3; ++s)
            g.append(v.horizontalHeader()->sectionSize(s));
        return g;
    };

    // 3: the best fit only.
    GridGuncellemeBaslat(&v);
    EXPECT_TRUE(v.viewport()->isHidden());
    GridGuncellemeBitir(&v, 3);
    EXPECT_FALSE(v.viewport()->isHidden());
    EXPECT_EQ(genislikler(), icerik);
    EXPECT_FALSE(GridOtomatikSutunGenisligi(&v));

    // 1: fitted, then filling the view and never below the content, also after a resize.
    GridGuncellemeBaslat(&v);
    GridGuncellemeBitir(&v, 1);
    EXPECT_TRUE(GridOtomatikSutunGenisligi(&v));
    for (int genislik : {900, 400, 1200}) {
        SCOPED_TRACE(genislik);
        v.resize(genislik, 300);
        QCoreApplication::processEvents();
        const QList<int> g = genislikler();
        int toplam = 0;
        for (int s = 0; s < 3; ++s) {
            EXPECT_GE(g[s], icerik[s]);
            EXPECT_EQ(GridSutunEnKucukGenisligi(&v, s), icerik[s]);
            toplam += g[s];
        }
        const int icerikToplami = icerik[0] + icerik[1] + icerik[2];
        EXPECT_EQ(toplam, qMax(icerikToplami, v.viewport()->width()));
    }

    // Nothing for no view.
    GridGuncellemeBaslat(nullptr);
    GridGuncellemeBitir(nullptr, 1);
}

// Cells, row numbers and column searches by record index, also through a sorting proxy and with hidden rows.
TEST(DegerYordamlari, GridHucreleriVeArama)
{
    QWidget form;
    QStandardItemModel m;
    const QList<QList<QVariant>> satirlar = {
        {"120", "Alıcılar", 5.5}, {"12", "Kısa kod", 0.0}, {"100", "Kasa", QVariant()}, {"320", "Satıcılar", 0}};
    for (const QList<QVariant> &s : satirlar) {
        QList<QStandardItem *> h;
        for (const QVariant &d : s) {
            auto *oge = new QStandardItem;
            oge->setData(d, Qt::EditRole);
            h.append(oge);
        }
        m.appendRow(h);
    }
    QSortFilterProxyModel vekil;
    vekil.setSourceModel(&m);
    vekil.sort(0, Qt::DescendingOrder); // shown: 320, 120, 12, 100
    auto *v = new QTableView(&form);
    v->setModel(&vekil);

    EXPECT_EQ(Grid_HucreMetni(v, 1, 2), QStringLiteral("Kasa"));
    EXPECT_EQ(Grid_HucreMetni(v, 2, 2), QString());
    EXPECT_EQ(Grid_HucreMetni(v, 2, 1), QString());
    EXPECT_EQ(Grid_HucreMetni(v, 2, 3), QString());
    EXPECT_EQ(Grid_HucreMetni(v, 2, 0), QStringLiteral("5.5"));
    EXPECT_EQ(Grid_HucreMetni(v, -1, 0), QString());
    EXPECT_EQ(Grid_HucreMetni(v, 1, -1), QString());
    const QVariant bos = Grid_HucreDegeri(v, 2, 2);
    EXPECT_TRUE(bos.isValid() && bos.typeId() == QMetaType::QString && bos.toString().isEmpty());
    EXPECT_FALSE(Grid_HucreDegeri(v, -1, 2).isValid());
    EXPECT_FALSE(Grid_HucreDegeri(v, 1, 9).isValid());

    Grid_KaydaGit(v, 2, false);
    EXPECT_EQ(v->currentIndex().row(), 3);
    EXPECT_EQ(Grid_HucreMetni(v, 1), QStringLiteral("Kasa"));
    EXPECT_EQ(Grid_SiraNoMetni(v, 2, true), QStringLiteral("4."));
    EXPECT_EQ(Grid_SiraNoMetni(v, 3, false), QStringLiteral("1"));
    v->setRowHidden(0, true); // 320
    EXPECT_EQ(Grid_SiraNoMetni(v, 2, true), QStringLiteral("3."));
    EXPECT_EQ(Grid_SiraNoMetni(v, 3, true), QString());

    struct TArama
    {
        const char *metin;
        TGridAramaEslesmesi eslesme;
        int baslangic;
        bool basaDon;
        int kayit; // -1: not found
    };
    const TArama aramalar[] = {
        {"12", gaeEsit, 0, false, 1},
        {"12", gaeIleBaslayan, 0, false, 0},
        {"ALICI", gaeIceren, 0, false, 0},
        {"satıcı", gaeIceren, 0, false, -1}, // hidden row
        {"kısa kod", gaeTumKelimeler, 0, false, 1},
        {"kod kısa", gaeTumKelimeler, 0, false, 1},
        {"kasa yok", gaeKelimelerdenBiri, 0, false, 2},
        {"lar", gaeIleBiten, 0, false, 0},
        {"120", gaeEsit, 2, false, -1},
        {"120", gaeEsit, 2, true, 0},
    };
    for (const TArama &a : aramalar) {
        SCOPED_TRACE(a.metin);
        int bulunan = 99;
        EXPECT_EQ(Grid_KolonlardaDegerAra(v, {}, QString::fromUtf8(a.metin), a.baslangic, a.basaDon, a.eslesme, false,
                                          bulunan),
                  a.kayit >= 0);
        EXPECT_EQ(bulunan, a.kayit);
    }
    int bulunan = -1;
    EXPECT_FALSE(Grid_KolonlardaDegerAra(v, {0}, QStringLiteral("kasa"), 0, false, gaeIceren, false, bulunan));
    EXPECT_TRUE(Grid_KolonlardaDegerAra(v, {1}, QStringLiteral("kasa"), 0, false, gaeIceren, true, bulunan));
    EXPECT_EQ(v->currentIndex(), vekil.mapFromSource(m.index(2, 1)));

    Grid_Temizle(v);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.columnCount(), 3);
}

TEST(DegerYordamlari, AsilKontrolVeEditDegeri)
{
    QWidget form;
    auto *sayac = new QSpinBox(&form);
    auto *liste = new QComboBox(&form);
    liste->setEditable(true);
    auto *not1 = new QPlainTextEdit(&form);
    auto *grid = new QTableView(&form);
    auto *satir = new QLineEdit(&form);

    const std::pair<QWidget *, QWidget *> durumlar[] = {
        {sayac->findChild<QLineEdit *>(), sayac},
        {liste->lineEdit(), liste},
        {not1->viewport(), not1},
        {grid->viewport(), grid},
        {satir, satir},
        {&form, &form},
    };
    for (const auto &[ic, asil] : durumlar) {
        EXPECT_EQ(AsilKontroluBul(ic), asil) << ic->metaObject()->className();
        EXPECT_EQ(AsilEditoruBul(ic), asil) << ic->metaObject()->className();
    }
    EXPECT_EQ(AsilKontroluBul(nullptr), nullptr);
    QObject nesne;
    EXPECT_EQ(AsilEditoruBul(&nesne), &nesne);

    // The value being typed is taken in, and the modified flag cleared.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    sayac->setKeyboardTracking(false);
    sayac->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget() == sayac || QApplication::focusWidget() == sayac->findChild<QLineEdit *>());
    sayac->findChild<QLineEdit *>()->setText(QStringLiteral("42"));
    EXPECT_EQ(sayac->value(), 0);
    AktifEditDegeriniIsle();
    EXPECT_EQ(sayac->value(), 42);

    satir->setFocus();
    QTest::keyClicks(satir, QStringLiteral("abc"));
    EXPECT_TRUE(satir->isModified());
    AktifEditDegeriniIsle();
    EXPECT_TRUE(!satir->isModified() && satir->text() == QStringLiteral("abc"));

    // A key stroke posted to a window arrives as a press with its text.
    satir->clear();
    TusBasimiGonder(satir, Qt::Key_A, Qt::NoModifier, false);
    TusBasimiGonder(satir, Qt::Key_B, Qt::ShiftModifier, false);
    EXPECT_EQ(satir->text(), QStringLiteral("aB"));
    TusBasimiGonder(nullptr, Qt::Key_A, Qt::NoModifier, false);
}

TEST(DegerYordamlari, Karartma)
{
    // No main window: nothing is made.
    KarartmayiGoster();
    EXPECT_EQ(KarartmaFormu(), nullptr);
    KarartmayiGizle();

    QWidget ana;
    ana.setObjectName(QStringLiteral("AnaForm"));
    ana.setGeometry(100, 80, 640, 480);
    ana.show();
    // the overlay is the dimming hook from the start
    ASSERT_TRUE(FrameworkServisleri().ModalKarartmaOlayi);
    FrameworkServisleri().ModalKarartmaOlayi(true);
    QWidget *k = KarartmaFormu();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->geometry(), ana.frameGeometry());
    EXPECT_NEAR(k->windowOpacity(), 128.0 / 255.0, 0.01);
    EXPECT_TRUE(k->windowFlags() & Qt::FramelessWindowHint);

    // Shown again over a moved main window: the same overlay at the new bounds.
    ana.setGeometry(10, 20, 800, 600);
    KarartmayiGoster();
    EXPECT_EQ(KarartmaFormu(), k);
    EXPECT_EQ(k->geometry(), ana.frameGeometry());
    FrameworkServisleri().ModalKarartmaOlayi(false);
    EXPECT_FALSE(k->isVisible());
}
