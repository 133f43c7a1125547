/*
 * Types text into one grid cell through the grid's own editor, bringing the tab pages around the
 * grid to the front first; a widget that is no TVelnaXGrid is left alone.
 */
#include "tests/muhsgk/IzgaraYazimi.h"

#include "components/izgara/Izgara.h"
#include "components/kontroller/AkilliAlan.h"

#include <QTabWidget>
#include <QTest>

void IzgaraHucresineYaz(QWidget *w, int kolon, int satir, const QString &tuslar)
{
    auto *g = qobject_cast<TVelnaXGrid *>(w);
    if (!g)
        return;
    // the grid's page brought to the front, as the user does before typing
    for (QWidget *w = g; w && w->parentWidget(); w = w->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            t->setCurrentWidget(w);
    g->HucreyeGit(kolon, satir);
    g->DuzenlemeyeBasla();
    if (!g->Editor())
        return;
    // The old text is selected so that the keys replace it instead of adding to it.
    g->Editor()->selectAll();
    QTest::keyClicks(g->Editor(), tuslar);
    g->EditorGizle();
}
