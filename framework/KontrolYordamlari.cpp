/*
 * Treats a control and its caption as one unit when they share a row of a QFormLayout.
 * LayoutOgesiniBul finds that row from the control's parent, and the Kontrol functions then show,
 * enable or caption the row through TLayoutOgesi; without a row, visibility and enabling fall back
 * to the control itself. The rest finds the form that owns an object and adjusts the case of a
 * typed character.
 */
#include "framework/KontrolYordamlari.h"

#include "common/Cevirmeler_Harf.h"
#include "framework/Velna.h"

#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

// The widgets of one layout item, nested layouts included.
void OgeWidgetlari(QLayoutItem *oge, QList<QWidget *> &sonuc)
{
    // A row's role without content gives a null item.
    if (!oge)
        return;
    if (QWidget *w = oge->widget()) {
        sonuc.append(w);
    } else if (QLayout *l = oge->layout()) {
        for (int i = 0; i < l->count(); ++i)
            OgeWidgetlari(l->itemAt(i), sonuc);
    }
}

QList<QWidget *> SatirWidgetlari(const TLayoutOgesi &oge)
{
    QList<QWidget *> sonuc;
    OgeWidgetlari(oge.Layout->itemAt(oge.Satir, QFormLayout::LabelRole), sonuc);
    OgeWidgetlari(oge.Layout->itemAt(oge.Satir, QFormLayout::FieldRole), sonuc);
    OgeWidgetlari(oge.Layout->itemAt(oge.Satir, QFormLayout::SpanningRole), sonuc);
    return sonuc;
}

// The form layout within the layout tree that holds the control directly.
TLayoutOgesi FormSatiriniAra(QLayout *layout, QWidget *kontrol)
{
    if (!layout)
        return {};
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int satir = -1;
        QFormLayout::ItemRole rol;
        // Leaves satir at -1 when the control is not an item of this form itself. A control inside
        // a box layout within a row is therefore not found, and callers treat it as having no row.
        form->getWidgetPosition(kontrol, &satir, &rol);
        if (satir >= 0)
            return {form, satir};
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *alt = layout->itemAt(i)->layout()) {
            const TLayoutOgesi oge = FormSatiriniAra(alt, kontrol);
            if (oge.Bulundu())
                return oge;
        }
    }
    return {};
}

// Asks relative to the parent, so a control on a screen not shown yet counts as visible unless it
// was hidden itself. A widget without a parent can only give its actual state.
bool KendiGorunurlugu(QWidget *w)
{
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
}

// A disabled ancestor does not count, so a form locked by a running operation does not make its
// controls look disabled.
bool KendiEtkinligi(QWidget *w)
{
    return w->parentWidget() ? w->isEnabledTo(w->parentWidget()) : w->isEnabled();
}

// Characters after which ktIlkHarfBuyuk starts a new word; digits, brackets and apostrophes do
// not.
bool AyiriciMi(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u' ':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u'?':
    case u'\\':
        return true;
    default:
        return false;
    }
}

} // namespace

QString TurkceBuyukHarfMetin(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QString TurkceKucukHarfMetin(const QString &metin)
{
    return TurkceKucukHarfeCevir(metin);
}

QString TLayoutOgesi::Baslik() const
{
    if (!Bulundu())
        return QString();
    QLayoutItem *oge = Layout->itemAt(Satir, QFormLayout::LabelRole);
    // A label cell holding something other than a QLabel gives an empty caption, as a missing one
    // does.
    auto *etiket = oge ? qobject_cast<QLabel *>(oge->widget()) : nullptr;
    return etiket ? etiket->text() : QString();
}

void TLayoutOgesi::BaslikAta(const QString &baslik) const
{
    if (!Bulundu())
        return;
    QLayoutItem *oge = Layout->itemAt(Satir, QFormLayout::LabelRole);
    if (auto *etiket = oge ? qobject_cast<QLabel *>(oge->widget()) : nullptr) {
        etiket->setText(baslik);
        return;
    }
    // The cell is taken by something that is not a QLabel; it is left as it is.
    if (oge)
        return;
    // Read before the new label exists, since the label would otherwise count in the row's own
    // state.
    const bool gorunur = Gorunur();
    const bool aktif = Aktif();
    auto *etiket = new QLabel(baslik);
    if (Layout->itemAt(Satir, QFormLayout::SpanningRole)) {
        // A row without label spans both columns: rebuild it as label and field.
        const QFormLayout::TakeRowResult eski = Layout->takeRow(Satir);
        // takeRow detaches the content without deleting it, and inserting at the same Satir keeps
        // the other row numbers valid. A nested layout is its own item, which is why only the
        // wrapper of a widget is deleted below.
        QLayoutItem *alan = eski.fieldItem;
        if (QWidget *w = alan ? alan->widget() : nullptr)
            Layout->insertRow(Satir, etiket, w);
        else if (QLayout *l = alan ? alan->layout() : nullptr)
            Layout->insertRow(Satir, etiket, l);
        else
            Layout->insertRow(Satir, etiket, static_cast<QWidget *>(nullptr));
        // The widget or layout now sits in a new item.
        if (alan && !alan->layout())
            delete alan;
    } else {
        Layout->setWidget(Satir, QFormLayout::LabelRole, etiket);
    }
    // The new label follows the row, so captioning a hidden or disabled row does not make it half
    // visible or half active.
    etiket->setVisible(gorunur);
    etiket->setEnabled(aktif);
}

bool TLayoutOgesi::Gorunur() const
{
    if (!Bulundu())
        return false;
    // The row is visible when one of its widgets is not hidden in itself (the form may not be shown yet).
    for (QWidget *w : SatirWidgetlari(*this))
        if (KendiGorunurlugu(w))
            return true;
    return false;
}

// Label and field change together, whichever of them the caller started from.
void TLayoutOgesi::GorunurAta(bool gorunur) const
{
    if (Bulundu())
        Layout->setRowVisible(Satir, gorunur);
}

bool TLayoutOgesi::Aktif() const
{
    if (!Bulundu())
        return false;
    const QList<QWidget *> widgetlar = SatirWidgetlari(*this);
    // One enabled widget is enough, the label included, so a row whose field alone was disabled
    // still reports active.
    for (QWidget *w : widgetlar)
        if (KendiEtkinligi(w))
            return true;
    return false;
}

void TLayoutOgesi::AktifAta(bool aktif) const
{
    if (!Bulundu())
        return;
    for (QWidget *w : SatirWidgetlari(*this))
        w->setEnabled(aktif);
}

TLayoutOgesi LayoutOgesiniBul(QWidget *kontrol)
{
    if (!kontrol || !kontrol->parentWidget())
        return {};
    // Searches only the layout of the direct parent and the layouts nested in it; a form layout
    // further up the widget tree is not considered.
    return FormSatiriniAra(kontrol->parentWidget()->layout(), kontrol);
}

void KontrolGorunurlukAta(QWidget *kontrol, bool gorunur)
{
    if (!kontrol)
        return;
    const TLayoutOgesi oge = LayoutOgesiniBul(kontrol);
    if (oge.Bulundu())
        oge.GorunurAta(gorunur);
    else
        kontrol->setVisible(gorunur);
}

bool KontrolGorunurMu(QWidget *kontrol)
{
    // Null stops a debug build and reads as not visible in a release build.
    Q_ASSERT(kontrol);
    if (!kontrol)
        return false;
    const TLayoutOgesi oge = LayoutOgesiniBul(kontrol);
    return oge.Bulundu() ? oge.Gorunur() : KendiGorunurlugu(kontrol);
}

void KontrolAktiflikAta(QWidget *kontrol, bool aktif)
{
    if (!kontrol)
        return;
    const TLayoutOgesi oge = LayoutOgesiniBul(kontrol);
    if (oge.Bulundu())
        oge.AktifAta(aktif);
    else
        kontrol->setEnabled(aktif);
}

bool KontrolAktifMi(QWidget *kontrol)
{
    Q_ASSERT(kontrol);
    if (!kontrol)
        return false;
    const TLayoutOgesi oge = LayoutOgesiniBul(kontrol);
    return oge.Bulundu() ? oge.Aktif() : KendiEtkinligi(kontrol);
}

QString KontrolBasliginiAl(QWidget *kontrol, const QString &metin)
{
    // A null control finds no row and gives metin back. A row without a label gives an empty
    // string instead, not metin.
    const TLayoutOgesi oge = LayoutOgesiniBul(kontrol);
    if (!oge.Bulundu())
        return metin;
    QString baslik = oge.Baslik();
    // The colon is removed with its leading space first, then a bare one: "Tutar :" and "Tutar:"
    // both become "Tutar".
    qsizetype i = baslik.indexOf(QStringLiteral(" :"));
    if (i >= 0)
        baslik.remove(i, 2);
    i = baslik.indexOf(u':');
    if (i >= 0)
        baslik.remove(i, 1);
    return baslik.trimmed();
}

void KontrolBasligiAta(QWidget *kontrol, const QString &metin)
{
    LayoutOgesiniBul(kontrol).BaslikAta(metin);
}

QWidget *SahipFormuBul(QObject *nesne)
{
    // Embedded forms are not windows of their own, so the application's list of forms is consulted
    // too; the nearest match wins, starting with the object itself.
    const QList<QWidget *> formlar = UygulamaFormlari();
    for (QObject *o = nesne; o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(o);
        if (w->isWindow() || formlar.contains(w))
            return w;
    }
    return nullptr;
}

// Changes only the character being typed; konum is where it will be inserted in metin, counted
// from 0.
void KarakterTipiniUygula(const QString &metin, QChar &tus, int konum, TvxKarakterTipi tip)
{
    switch (tip) {
    case ktNormal:
        break;
    case ktBuyuk:
        tus = TurkceBuyukHarf(tus);
        break;
    case ktKucuk:
        tus = TurkceKucukHarf(tus);
        break;
    case ktIlkHarfBuyuk:
        // A position past the text (a stale selection) counts as after a letter.
        if (konum <= 0 || (konum <= metin.size() && AyiriciMi(metin.at(konum - 1))))
            tus = TurkceBuyukHarf(tus);
        break;
    case ktSadeceIlkHarfBuyuk:
        // Blanks before the position do not count as text: after two spaces the letter is still
        // the first one.
        if (konum <= 0 || metin.left(konum).trimmed().isEmpty())
            tus = TurkceBuyukHarf(tus);
        break;
    }
}
