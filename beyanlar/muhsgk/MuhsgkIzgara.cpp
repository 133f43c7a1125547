/*
 * Builds an editable grid inside a host widget and lets callers search, read, fill and focus it
 * through a plain QWidget pointer. Column tags join a prefix to a member name, so callers find a
 * column by member and pass its index to the cell functions. Column 0 holds no record data; a
 * pointer that is not a TVelnaXGrid gives an empty result, -1 or no action.
 */
#include "beyanlar/muhsgk/MuhsgkIzgara.h"

#include "common/Currency.h"
#include "components/izgara/Izgara.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"

#include <QDate>
#include <QVBoxLayout>

using TCins = TXsdKontrolErisimi::TCins;

namespace {

const TVelnaXGrid *izgara(const QWidget *w)
{
    return qobject_cast<const TVelnaXGrid *>(w);
}

TVelnaXGrid *izgara(QWidget *w)
{
    return qobject_cast<TVelnaXGrid *>(w);
}

QString hucreMetni(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return TXsdKontrolErisimi::HucreMetni(TCins::Ondalik, 2, v);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().isValid() ? TXsdKontrolErisimi::HucreMetni(TCins::Tarih, 0, v) : QString();
    return v.toString();
}

} // namespace

QWidget *MuhsgkIzgarasiKur(QWidget *yer, const QString &ad, const char *onek, const QList<TMuhsgkKolon> &kolonlar)
{
    auto *duzen = new QVBoxLayout(yer);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto *g = new TVelnaXGrid(yer);
    g->setObjectName(ad);
    duzen->addWidget(g);
    g->setColCount(int(kolonlar.size()) + 1);
    g->setRowCount(2);
    g->setXGridOzellikleri(g->XGridOzellikleri() | xoDuzenlenebilir);
    for (int s = 1; s <= int(kolonlar.size()); ++s) {
        g->Sutun(s).TagStr = QLatin1String(onek) + QLatin1String(kolonlar[s - 1].Uye);
        g->setBaslik(s, QString::fromUtf8(kolonlar[s - 1].Baslik));
    }
    return g;
}

int MuhsgkKolon(const QWidget *w, const QString &uye)
{
    const TVelnaXGrid *g = izgara(w);
    if (!g)
        return -1;
    // The underscore anchors the match to a whole name part: "Tutar" finds "X_Tutar" but not
    // "X_NetTutar". The first match wins, and the -1 for no match is ignored by the cell
    // functions' kolon > 0 test.
    for (int s = 1; s < g->ColCount(); ++s)
        if (g->Sutun(s).TagStr.endsWith(QLatin1Char('_') + uye))
            return s;
    return -1;
}

QList<int> MuhsgkKayitSatirlari(const QWidget *w)
{
    QList<int> l;
    const TVelnaXGrid *g = izgara(w);
    if (!g)
        return l;
    // Whitespace alone does not make a record, and gaps are allowed, so the returned row numbers
    // need not be consecutive.
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
        for (int s = 1; s < g->ColCount(); ++s)
            if (!g->Cells(s, r).trimmed().isEmpty()) {
                l << r;
                break;
            }
    return l;
}

QString MuhsgkHucre(const QWidget *w, int kolon, int satir)
{
    const TVelnaXGrid *g = izgara(w);
    return g && kolon > 0 ? g->Cells(kolon, satir).trimmed() : QString();
}

void MuhsgkHucreYaz(QWidget *w, int kolon, int satir, const QString &metin)
{
    if (TVelnaXGrid *g = izgara(w); g && kolon > 0)
        g->setCells(kolon, satir, metin);
}

void MuhsgkIzgarayiDoldur(QWidget *w, const QList<QVariantList> &satirlar)
{
    TVelnaXGrid *g = izgara(w);
    if (!g)
        return;
    const int ilk = g->FixedRows();
    for (int r = ilk; r < g->RowCount(); ++r)
        for (int s = 1; s < g->ColCount(); ++s)
            g->setCells(s, r, QString());
    // The grid grows but never shrinks, keeping a blank row after the data: with one fixed row, 3
    // records need 1 + 3 + 1 = 5 rows, while a grid of 8 stays at 8.
    g->setRowCount(qMax(ilk + int(satirlar.size()) + 1, g->RowCount()));
    for (int i = 0; i < satirlar.size(); ++i)
        for (int s = 0; s < satirlar[i].size() && s + 1 < g->ColCount(); ++s)
            g->setCells(s + 1, ilk + i, hucreMetni(satirlar[i][s]));
}

void MuhsgkHucreyeGit(QWidget *w, int kolon, int satir)
{
    if (TVelnaXGrid *g = izgara(w)) {
        g->setFocus();
        // An unfound column (-1) lands on column 1.
        g->HucreyeGit(qMax(kolon, 1), satir);
    }
}
