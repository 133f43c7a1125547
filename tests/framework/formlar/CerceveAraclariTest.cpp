#include "framework/CerceveAraclari.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CerceveAraclari, MetniAyiraclaraBol)
{
    struct TDurum
    {
        const char *metin;
        const char *ayiraclar;
        bool boslariAtla;
        QStringList sonuc;
    };
    const TDurum durumlar[] = {
        {"a;b;;d", ";", false, {"a", "b", "", "d"}},
        {"a;b;;d", ";", true, {"a", "b", "d"}},
        {"a; b ;", ";", false, {"a", "b"}},
        {"  tek parça  ", ";", false, {"tek parça"}},
        {";", ";", true, {";"}},
        {";", ";", false, {""}},
        {"a,b;c", ";,", true, {"a", "b", "c"}},
        {";;x", ";", false, {"", "", "x"}},
        {"", ";", false, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(MetniAyiraclaraBol(QString::fromUtf8(d.metin), QString::fromUtf8(d.ayiraclar), d.boslariAtla),
                  d.sonuc);
    }
}

TEST(CerceveAraclari, NesneGruplari)
{
    QWidget form;
    QList<QWidget *> k;
    for (int i = 0; i < 4; ++i)
        k.append(new QLabel(&form));

    TNesneGruplari gruplar;
    TNesneGrubu *adres = gruplar.Add(QStringLiteral("Adres"));
    gruplar.Add(QStringLiteral("Şube"));
    for (QWidget *w : k)
        adres->Add(w);

    // More than half of the entries decide, and a destroyed control still counts as an entry.
    struct TDurum
    {
        int gorunen;
        bool gorunur;
    };
    for (const TDurum &d : {TDurum{2, false}, TDurum{3, true}, TDurum{4, true}, TDurum{0, false}}) {
        for (int i = 0; i < 4; ++i)
            k[i]->setVisible(i < d.gorunen);
        EXPECT_EQ(adres->Visible(), d.gorunur) << d.gorunen;
    }
    adres->setEnabled(false);
    EXPECT_FALSE(adres->Enabled());
    k[0]->setEnabled(true);
    k[1]->setEnabled(true);
    EXPECT_FALSE(adres->Enabled());
    k[2]->setEnabled(true);
    EXPECT_TRUE(adres->Enabled());
    gruplar.GroupVisible(QStringLiteral("ADRES"), true);
    EXPECT_TRUE(adres->Visible());
    delete k[3];
    adres->setVisible(true);
    EXPECT_TRUE(adres->Visible());
    k[2]->hide();
    EXPECT_FALSE(adres->Visible()) << "two of four entries visible";

    EXPECT_EQ(gruplar.FindGroup(QStringLiteral("ADRES")), 0);
    EXPECT_EQ(gruplar.FindGroup(QStringLiteral("şube")), -1);
    EXPECT_EQ(gruplar.FindGroup(QStringLiteral("Şube")), 1);
    EXPECT_EQ(gruplar.GetGroup(QStringLiteral("yok")), nullptr);
    gruplar.LocateGroup(QStringLiteral("yok"), 1, 1);

    // Locate keeps the offsets to the group's top-left corner.
    TNesneGrubu *konum = gruplar.Add(QStringLiteral("Konum"));
    k[0]->move(50, 60);
    k[1]->move(70, 40);
    konum->Add(k[0]);
    konum->Add(k[1]);
    gruplar.LocateGroup(QStringLiteral("konum"), 10, 20);
    EXPECT_EQ(k[0]->pos(), QPoint(10, 40));
    EXPECT_EQ(k[1]->pos(), QPoint(30, 20));

    EXPECT_EQ(konum->Find(k[1]), 1);
    EXPECT_TRUE(konum->Remove(k[1]));
    EXPECT_FALSE(konum->Remove(k[1]));
    EXPECT_EQ(konum->Find(k[1]), -1);

    struct THata
    {
        std::function<void()> islem;
        const char *mesaj;
    };
    const THata hatalar[] = {
        {[&] { konum->Add(nullptr); }, "Nesne Grubuna var olmayan bir nesne ekleyemezsiniz. (Konum)"},
        {[&] { konum->Remove(nullptr); }, "Nesne Grubundan var olmayan bir nesneyi silemezsiniz. (Konum)"},
        {[&] { konum->Items(1); }, "Index numarası (1), öğe sayısından büyük olamaz. (Konum)"},
        {[&] { konum->Delete(-1); }, "Index numarası (-1), sıfırdan (0) küçük olamaz (Konum)"},
        {[&] { konum->setItems(5, k[0]); }, "Index numarası (5), öğe sayısından büyük olamaz. (Konum)"},
        {[&] { TNesneGrubu().Items(0); }, "Index numarası (0), öğe sayısından büyük olamaz. (TNesneGrubu)"},
    };
    for (const THata &h : hatalar) {
        try {
            h.islem();
            ADD_FAILURE() << "no error: " << h.mesaj;
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(h.mesaj));
        }
    }
    konum->Delete(0);
    EXPECT_EQ(konum->Count(), 0);
}

TEST(CerceveAraclari, KategoriMenusu)
{
    TKategoriDugmeleri panel;
    int calisan = -1;
    TKategori birinci, ikinci;
    birinci.Baslik = QStringLiteral("Tanımlar");
    ikinci.Baslik = QStringLiteral("Raporlar");
    for (int i = 0; i < 13; ++i) {
        auto *a = new QAction(&panel);
        QObject::connect(a, &QAction::triggered, [&calisan, i] { calisan = i; });
        TKategoriDugmesi d;
        d.Baslik = i == 0   ? QStringLiteral("7. &Hesap planı")
                   : i == 4 ? QStringLiteral("Ş&ube")
                            : QStringLiteral("Liste %1").arg(i);
        d.ResimIndeksi = i == 1 ? 3 : -1;
        d.Aksiyon = a;
        (i < 10 ? birinci : ikinci).Dugmeler.append(d);
    }
    panel.Kategoriler = {birinci, ikinci};
    panel.YazilanNumara = QStringLiteral("9");

    MenuStili().TemaAyarla(&panel, 3);
    EXPECT_TRUE(panel.YazilanNumara.isEmpty());
    EXPECT_EQ(panel.Kategoriler[1].Renk, TRenk(0x1FFFFFFF));
    EXPECT_EQ(panel.Kategoriler[1].YaziRengi, TRenk(0xFF000008));
    MenuStili().KategoriAyarla(&panel, -1);
    EXPECT_EQ(panel.Kategoriler[0].Dugmeler[0].Baslik, QStringLiteral("01. &Hesap planı"));
    EXPECT_EQ(panel.Kategoriler[0].Dugmeler[4].Baslik, QStringLiteral("05. Ş&ube"));
    EXPECT_EQ(panel.Kategoriler[1].Dugmeler[1].Baslik, QStringLiteral("12. Liste 11"));
    EXPECT_EQ(panel.Kategoriler[0].Dugmeler[0].ResimIndeksi, 35);
    EXPECT_EQ(panel.Kategoriler[0].Dugmeler[1].ResimIndeksi, 3);
    // Numbering again replaces the numbers rather than adding to them.
    MenuStili().KategoriAyarla(&panel, 7);
    EXPECT_EQ(panel.Kategoriler[0].Dugmeler[0].Baslik, QStringLiteral("01. &Hesap planı"));
    EXPECT_EQ(KisayolKarakteri(QStringLiteral("A&&B &çay")), QChar(u'Ç'));

    struct TAdim
    {
        Qt::Key tus;
        const char *metin;
        int kategori, dugme, calisan;
    };
    const TAdim adimlar[] = {
        {Qt::Key_1, "1", 0, 0, -1},          {Qt::Key_2, "2", 1, 1, -1}, {Qt::Key_3, "3", -1, -1, -1},
        {Qt::Key_Backspace, "", -1, -1, -1}, {Qt::Key_5, "5", 0, 4, -1}, {Qt::Key_Delete, "", 0, 4, -1},
        {Qt::Key_1, "1", 0, 0, -1},          {Qt::Key_U, "ü", 0, 0, -1}, {Qt::Key_U, "u", 0, 4, 4},
        {Qt::Key_H, "h", 0, 0, 0},
    };
    for (const TAdim &a : adimlar) {
        SCOPED_TRACE(a.metin);
        calisan = -1;
        QKeyEvent olay(QEvent::KeyPress, a.tus, Qt::NoModifier, QString::fromUtf8(a.metin));
        QCoreApplication::sendEvent(&panel, &olay);
        EXPECT_EQ(panel.SeciliKategori(), a.kategori);
        EXPECT_EQ(panel.SeciliDugme(), a.dugme);
        EXPECT_EQ(calisan, a.calisan);
    }

    // The style's drawing runs without a picture list and with one.
    QImage resim(16, 16, QImage::Format_ARGB32);
    resim.fill(Qt::red);
    for (int i = 0; i < 40; ++i)
        panel.Resimler.append(resim);
    panel.resize(panel.sizeHint());
    EXPECT_FALSE(panel.grab().isNull());
}

TEST(CerceveAraclari, FrameSaati)
{
    TFrameSaati saat;
    EXPECT_EQ(saat.Zamanlayici()->interval(), 1000);
    EXPECT_TRUE(saat.Zamanlayici()->isActive());

    QWidget frame;
    auto *alan = new QScrollArea(&frame);
    auto *ic = new QWidget;
    auto *satir = new QLineEdit(ic);
    auto *salt = new QLineEdit(ic);
    salt->setReadOnly(true);
    alan->setWidget(ic);

    int cagri = 0;
    saat.DegisiklikOlayi = [&](QWidget *f) {
        EXPECT_EQ(f, &frame);
        ++cagri;
    };
    satir->setModified(true);
    saat.KontrolEt(); // not armed, no frame
    saat.Izle = true;
    saat.KontrolEt(); // no frame
    EXPECT_EQ(cagri, 0);

    saat.Frame = &frame;
    salt->setModified(true);
    satir->setModified(false);
    saat.KontrolEt();
    EXPECT_EQ(cagri, 0) << "a read-only editor does not count";
    satir->setModified(true);
    saat.KontrolEt();
    saat.KontrolEt();
    EXPECT_EQ(cagri, 1);
    satir->setModified(false);
    saat.KontrolEt();
    EXPECT_EQ(cagri, 2);
    EXPECT_FALSE(saat.SonDegisti);
    EXPECT_EQ(FrameSaati(), FrameSaati());
}
