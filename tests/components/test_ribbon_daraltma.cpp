#include "components/ribbon/Ribbon.h"
#include "components/ribbon/RibbonTusIpuclari.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A tab of four groups of three commands each; the third holds a control of its own.
struct DarRibbon
{
    TRibbon ribbon;
    std::vector<std::unique_ptr<QAction>> aksiyonlar;
    QList<TRibbonGrubu *> gruplar;
    DarRibbon()
    {
        ribbon.SekmeEkle(QStringLiteral("tabMenu"), QStringLiteral("MENÜ"));
        for (int g = 0; g < 4; ++g) {
            TRibbonGrubu *grup = ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grp%1").arg(g),
                                                 QStringLiteral("Grup %1").arg(g));
            for (int d = 0; d < 3; ++d) {
                aksiyonlar.push_back(std::make_unique<QAction>(QStringLiteral("Uzunca bir komut %1-%2").arg(g).arg(d)));
                grup->DugmeEkle(aksiyonlar.back().get(), d == 0);
            }
            if (g == 2)
                grup->KontrolEkle(new QLineEdit);
            gruplar << grup;
        }
    }
    void genislik(int w)
    {
        ribbon.resize(w, ribbon.sizeHint().height());
        ribbon.show();
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace

// Too narrow, the rightmost groups collapse first, one button each with the group's caption whose menu holds the
// group's commands; a group with a control of the caller stays open; with room again every group opens.
TEST(RibbonDaraltma, DarRibbonSagdanDaraltirVeGenisleyinceAcar)
{
    DarRibbon r;
    QWidget *sayfa = r.ribbon.SekmeSayfasi(QStringLiteral("tabMenu"));
    const int tam = sayfa->sizeHint().width();
    r.genislik(tam + 50);
    for (TRibbonGrubu *g : r.gruplar)
        EXPECT_FALSE(g->Daraltilmis()) << g->objectName().toStdString();

    // room for the first two groups open and the others collapsed
    const int dar = r.gruplar[0]->Genislik(false) + r.gruplar[1]->Genislik(false) + r.gruplar[2]->Genislik(false) +
                    r.gruplar[3]->Genislik(true) + 40;
    ASSERT_LT(dar, tam);
    r.genislik(dar);
    EXPECT_FALSE(r.gruplar[0]->Daraltilmis());
    EXPECT_FALSE(r.gruplar[1]->Daraltilmis());
    EXPECT_FALSE(r.gruplar[2]->Daraltilmis()) << "a group with a control stays open";
    ASSERT_TRUE(r.gruplar[3]->Daraltilmis());
    QToolButton *dugme = r.gruplar[3]->DaraltilmisDugme();
    EXPECT_TRUE(dugme->isVisible());
    EXPECT_EQ(dugme->text(), QStringLiteral("Grup 3"));
    Q_EMIT dugme->menu()->aboutToShow();
    QList<QAction *> beklenen;
    for (QToolButton *d : r.gruplar[3]->Dugmeler())
        beklenen << d->defaultAction();
    EXPECT_EQ(dugme->menu()->actions(), beklenen);

    r.genislik(200);
    EXPECT_TRUE(r.gruplar[0]->Daraltilmis());
    EXPECT_TRUE(r.gruplar[1]->Daraltilmis());
    EXPECT_FALSE(r.gruplar[2]->Daraltilmis());

    r.genislik(tam + 50);
    for (TRibbonGrubu *g : r.gruplar)
        EXPECT_FALSE(g->Daraltilmis()) << g->objectName().toStdString();
}

// One key per caption while the symbols last, a word's first letter first; beyond that two keys each, none the
// start of another, so that a typed key never stops short.
TEST(RibbonTusIpuclari, TuslarTekVeCakismasiz)
{
    struct TDurum
    {
        QStringList basliklar;
        QStringList beklenen;
    };
    const TDurum durumlar[] = {
        {{"DOSYA", "ANA MENÜ", "ARAÇLAR", "SIK KULLANILANLAR"}, {"D", "A", "R", "S"}},
        {{"&Kaydet", "Kapat", "kira takibi", "İşletme", "ışık"}, {"K", "A", "T", "İ", "I"}},
        {{"", "?", "Çalışma Dönemi"}, {"A", "B", "Ç"}},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(TRibbonTusIpuclari::TuslariAta(d.basliklar), d.beklenen) << d.basliklar.join(u',').toStdString();

    QStringList cok;
    for (int i = 0; i < 60; ++i)
        cok << QStringLiteral("Muhasebe Komutu %1").arg(i);
    const QStringList tuslar = TRibbonTusIpuclari::TuslariAta(cok);
    ASSERT_EQ(tuslar.size(), cok.size());
    QSet<QString> gorulen;
    for (const QString &t : tuslar) {
        EXPECT_EQ(t.size(), 2) << t.toStdString();
        EXPECT_FALSE(gorulen.contains(t)) << t.toStdString();
        gorulen << t;
    }
}
