/*
 * Drives the ribbon's keyboard tips from one event filter on the whole application. While no tips
 * show, the filter watches for a lone Alt and passes each event on; once Goster has filled
 * fIpuclari, it takes the keys over and hands letters and digits to TusYazildi. A full match goes
 * to Sec, which clears the tips and then runs a command or opens a tab and starts the second step.
 * Both steps gather targets, get keys from TuslariAta and let Yerlestir make the labels. Gizle is
 * the common reset, and a non-empty fIpuclari is what counts as "tips showing".
 */
#include "components/ribbon/RibbonTusIpuclari.h"

#include "common/Cevirmeler_Harf.h"
#include "components/ribbon/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString &Harfler()
{
    // 29 letters without Q, W and X; with the ten digits they make the 39 symbols a tip can use.
    static const QString h = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");
    return h;
}

const QString &Rakamlar()
{
    static const QString r = QStringLiteral("1234567890");
    return r;
}

QString TemizBaslik(QString Baslik)
{
    // the accelerator marks of a caption: "&&" stays one "&"
    Baslik.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled marks are parked as \x01 by now, so this takes just the single ones: "R&&D
    // &List" ends as "R&D List".
    Baslik.remove(QLatin1Char('&'));
    Baslik.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return Baslik;
}

} // namespace

// The answer has one entry per caption in the same order, since the callers pair keys and targets
// by index.
QStringList TRibbonTusIpuclari::TuslariAta(const QStringList &Basliklar)
{
    const QString semboller = Harfler() + Rakamlar();
    QStringList tuslar;
    for (qsizetype i = 0; i < Basliklar.size(); ++i)
        tuslar << QString();
    QList<QString> buyukler;
    for (const QString &b : Basliklar) {
        QString yalin;
        // A character outside the symbols turns into a space and so starts a new word below:
        // "Excel" becomes "E CEL", and its C counts as a first letter.
        for (const QChar c : TurkceUpperCase(TemizBaslik(b)))
            yalin += semboller.contains(c) ? c : QChar(u' ');
        buyukler << yalin;
    }
    // Up to 39 captions fit here, and as the last pass offers every symbol, each of them ends with
    // a key, even an empty caption.
    if (Basliklar.size() <= semboller.size()) {
        QSet<QChar> alinan;
        // Gives caption i the key c unless it has one already or c is a gap or taken, so the
        // passes below can offer letters freely and the earliest offer wins.
        auto al = [&](qsizetype i, QChar c) {
            if (!tuslar[i].isEmpty() || c == u' ' || alinan.contains(c))
                return;
            tuslar[i] = QString(c);
            alinan << c;
        };
        // the first letters of the words, then the other letters, then whatever is free
        for (qsizetype i = 0; i < buyukler.size(); ++i)
            for (qsizetype j = 0; j < buyukler[i].size(); ++j)
                if (j == 0 || buyukler[i].at(j - 1) == u' ')
                    al(i, buyukler[i].at(j));
        // Runs after every caption has had its first letters offered, so an inner letter can't
        // take a key that starts a later caption. "Dosya" and "Defter" get D in the first pass and
        // nothing; here the second finds D taken and gets E.
        for (qsizetype i = 0; i < buyukler.size(); ++i)
            for (const QChar c : std::as_const(buyukler[i]))
                al(i, c);
        for (qsizetype i = 0; i < buyukler.size(); ++i)
            for (const QChar c : semboller)
                al(i, c);
        return tuslar;
    }
    // Too many for one key each: two keys for every one, so that no key is the start of another.
    QSet<QString> alinan;
    // Candidates go from telling to arbitrary: the first letter with each later one, the first
    // letter with any symbol, then any letter with any symbol. Two captions "Kasa" get KA and KS.
    for (qsizetype i = 0; i < buyukler.size(); ++i) {
        const QString harfler = QString(buyukler[i]).remove(u' ');
        QStringList adaylar;
        for (qsizetype j = 1; j < harfler.size(); ++j)
            adaylar << QString(harfler.at(0)) + harfler.at(j);
        const QString ilkler = harfler.isEmpty() ? Harfler() : QString(harfler.at(0)) + Harfler();
        for (const QChar a : ilkler)
            for (const QChar b : semboller)
                adaylar << QString(a) + b;
        for (const QString &aday : std::as_const(adaylar))
            if (!alinan.contains(aday)) {
                tuslar[i] = aday;
                alinan << aday;
                break;
            }
    }
    return tuslar;
}

TRibbonTusIpuclari::TRibbonTusIpuclari(TRibbon *Ribbon) : QObject(Ribbon), fRibbon(Ribbon)
{
    // On the application and not on the ribbon, because keys go to the focused control, which may
    // be anywhere in the window.
    if (qApp)
        qApp->installEventFilter(this);
}

TRibbonTusIpuclari::~TRibbonTusIpuclari()
{
    Gizle();
}

void TRibbonTusIpuclari::Gizle()
{
    // The labels are also children of the ribbon, which may have deleted them first; the QPointer
    // is null then and the delete does nothing.
    for (const TTusIpucu &i : std::as_const(fIpuclari))
        delete i.Etiket.data();
    fIpuclari.clear();
    fYazilan.clear();
    fSekmeAdimi = false;
}

void TRibbonTusIpuclari::Goster()
{
    // Starts from nothing, so Esc in the second step can call this directly to go back.
    Gizle();
    QList<TTusIpucu> harfle;
    // isVisibleTo asks about visibility inside the ribbon, so a hidden button is left out.
    if (QToolButton *d = fRibbon->UygulamaDugmesi(); d && d->isVisibleTo(fRibbon) && d->isEnabled())
        harfle << TTusIpucu{QString(), d->text(), d, -1, nullptr};
    QTabBar *cubuk = fRibbon->SekmeCubugu();
    if (fRibbon->SekmeBasliklariGorunur())
        for (int i = 0; i < cubuk->count(); ++i)
            if (cubuk->isTabVisible(i) && cubuk->isTabEnabled(i))
                harfle << TTusIpucu{QString(), cubuk->tabText(i), cubuk, i, nullptr};
    QStringList basliklar;
    for (const TTusIpucu &i : std::as_const(harfle))
        basliklar << i.Baslik;
    const QStringList tuslar = TuslariAta(basliklar);
    for (qsizetype i = 0; i < harfle.size(); ++i) {
        harfle[i].Tus = tuslar[i];
        fIpuclari << harfle[i];
    }
    // the toolbars' commands take digits, as the quick-access commands of a ribbon do
    int rakam = 0;
    // only the toolbars made already: asking for one would make it
    for (QToolBar *bar : {fRibbon->fHizliErisim, fRibbon->fSekmeAlani})
        for (QAction *a : bar ? bar->actions() : QList<QAction *>()) {
            auto *d = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            // A skipped command uses up no digit. The tenth tip gets "0", and commands after it
            // get none.
            if (!d || !d->isVisibleTo(fRibbon) || !d->isEnabled() || rakam >= Rakamlar().size())
                continue;
            fIpuclari << TTusIpucu{QString(Rakamlar().at(rakam++)), d->text(), d, -1, nullptr};
        }
    Yerlestir();
    // before the window's own key handling, so that Esc and the letters come here first
    if (Gorunur() && qApp)
        qApp->installEventFilter(this);
}

void TRibbonTusIpuclari::SekmeKomutlariniGoster()
{
    Gizle();
    QList<TTusIpucu> komutlar;
    const QRect alan = fRibbon->rect();
    for (const QString &ad : fRibbon->Gruplar(fRibbon->AktifSekme())) {
        TRibbonGrubu *g = fRibbon->Grup(ad);
        if (!g || !g->isVisibleTo(fRibbon))
            continue;
        // The buttons of a collapsed group are out of sight, so the one button that stands for
        // them takes a single key.
        const QList<QToolButton *> dugmeler =
            g->Daraltilmis() ? QList<QToolButton *>{g->DaraltilmisDugme()} : g->Dugmeler();
        for (QToolButton *d : dugmeler) {
            // a button scrolled out of sight gets no key
            if (!d->isVisibleTo(fRibbon) || !d->isEnabled() ||
                !alan.intersects(QRect(d->mapTo(fRibbon, QPoint(0, 0)), d->size())))
                continue;
            komutlar << TTusIpucu{QString(), d->text(), d, -1, nullptr};
        }
    }
    QStringList basliklar;
    for (const TTusIpucu &i : std::as_const(komutlar))
        basliklar << i.Baslik;
    const QStringList tuslar = TuslariAta(basliklar);
    for (qsizetype i = 0; i < komutlar.size(); ++i) {
        komutlar[i].Tus = tuslar[i];
        fIpuclari << komutlar[i];
    }
    // Must follow Gizle, which clears it. Esc reads it to tell the second step from the first.
    fSekmeAdimi = true;
    Yerlestir();
    if (Gorunur() && qApp)
        qApp->installEventFilter(this);
}

void TRibbonTusIpuclari::Yerlestir()
{
    for (TTusIpucu &i : fIpuclari) {
        auto *etiket = new QLabel(i.Tus, fRibbon);
        etiket->setObjectName(QStringLiteral("TusIpucu"));
        etiket->setAlignment(Qt::AlignCenter);
        etiket->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; "
                                             "padding: 0px 3px; font-weight: bold; }"));
        // A click on a label reaches the button below it.
        etiket->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label isn't shown yet, so it needs its size set here; the placing below uses its
        // width and height.
        etiket->adjustSize();
        QRect hedef(i.Hedef->mapTo(fRibbon, QPoint(0, 0)), i.Hedef->size());
        // For a header Hedef is the whole tab bar; without narrowing to the one tab, all header
        // tips would land on the bar's middle.
        if (i.Sekme >= 0) {
            const QRect baslik = static_cast<QTabBar *>(i.Hedef.data())->tabRect(i.Sekme);
            hedef = QRect(i.Hedef->mapTo(fRibbon, baslik.topLeft()), baslik.size());
        }
        // under the middle of its target, inside the ribbon
        QPoint yer(hedef.center().x() - etiket->width() / 2, hedef.bottom() - etiket->height() / 2);
        // With a ribbon 800 wide and a label 14 wide, a target centred at 796 gives 789, held back
        // to 786. The inner qMax keeps the upper bound from falling below 0 when the label is
        // wider than the ribbon.
        yer.setX(qBound(0, yer.x(), qMax(0, fRibbon->width() - etiket->width())));
        yer.setY(qBound(0, yer.y(), qMax(0, fRibbon->height() - etiket->height())));
        etiket->move(yer);
        etiket->show();
        etiket->raise();
        i.Etiket = etiket;
    }
}

void TRibbonTusIpuclari::Sec(const TTusIpucu &Ipucu)
{
    // Ipucu refers to an element of fIpuclari, which Gizle empties, so what is needed later is
    // copied first.
    QPointer<QWidget> hedef = Ipucu.Hedef;
    const int sekme = Ipucu.Sekme;
    Gizle();
    if (!hedef)
        return;
    if (sekme >= 0) {
        // Uses the tab bar's index as the place in Sekmeler(), so both must keep the same order.
        const QString ad = fRibbon->Sekmeler().value(sekme);
        fRibbon->SekmeSec(ad);
        SekmeKomutlariniGoster();
        return;
    }
    auto *d = qobject_cast<QToolButton *>(hedef.data());
    if (!d)
        return;
    // The order matters: a button that has a menu but another popup mode falls through to its
    // default action, and one without an action is clicked.
    if (auto *modul = qobject_cast<TRibbonModulDugmesi *>(d))
        modul->MenuyuAc();
    else if (d->menu() && d->popupMode() == QToolButton::InstantPopup)
        // popup, not exec: the key handling must not wait for the menu
        d->menu()->popup(d->mapToGlobal(d->rect().bottomLeft()));
    else if (d->defaultAction())
        d->defaultAction()->trigger();
    else
        d->click();
}

bool TRibbonTusIpuclari::TusYazildi(const QString &Metin)
{
    // Kept local until it fits a tip. With KA, KS and DE showing, K leaves KA and KS, a wrong key
    // then changes nothing, and S runs KS.
    const QString yazilan = fYazilan + TurkceUpperCase(Metin);
    bool baslayan = false;
    for (const TTusIpucu &i : std::as_const(fIpuclari)) {
        if (i.Tus == yazilan) {
            // Sec has emptied the list this loop walks, so the return must follow at once.
            Sec(i);
            return true;
        }
        baslayan = baslayan || i.Tus.startsWith(yazilan);
    }
    if (!baslayan)
        return false;
    fYazilan = yazilan;
    for (const TTusIpucu &i : std::as_const(fIpuclari))
        if (i.Etiket)
            i.Etiket->setVisible(i.Tus.startsWith(yazilan));
    return true;
}

// Answers true to swallow an event and false to let it go on to its receiver.
bool TRibbonTusIpuclari::eventFilter(QObject *nesne, QEvent *olay)
{
    const QEvent::Type tur = olay->type();
    if (tur == QEvent::MouseButtonPress || tur == QEvent::MouseButtonDblClick || tur == QEvent::Wheel) {
        fAltBasili = false;
        if (Gorunur())
            Gizle();
        return false;
    }
    // a window that moves or changes its size would leave the tips over the wrong places
    if ((tur == QEvent::WindowDeactivate || tur == QEvent::Resize || tur == QEvent::Move) &&
        nesne == fRibbon->window()) {
        fAltBasili = false;
        Gizle();
        return false;
    }
    if (tur == QEvent::Shortcut) {
        // a short-cut of Alt and a key ran
        fAltBasili = false;
        return false;
    }
    if (tur != QEvent::KeyPress && tur != QEvent::KeyRelease && tur != QEvent::ShortcutOverride)
        return false;
    // An application filter also sees the key events of window objects that are not widgets; the
    // cast below needs a widget.
    if (!nesne->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(nesne);
    // only the delivery to the focused control, not the ones passed on to its parents
    QWidget *odak = QApplication::focusWidget();
    // With no focused control, the window itself takes the keys.
    if (odak ? w != odak : !w->isWindow())
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    if (w->window() != fRibbon->window() || !fRibbon->isVisible() || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget()) {
        fAltBasili = false;
        return false;
    }
    if (!Gorunur()) {
        if (tur == QEvent::KeyRelease) {
            if (tus->key() == Qt::Key_Alt && fAltBasili)
                Goster();
            fAltBasili = false;
        } else if (tus->key() != Qt::Key_Alt) {
            // Alt was a modifier of another key
            fAltBasili = false;
        } else if (tur == QEvent::KeyPress) {
            // Arms the tips for the release of Alt. A repeated press from holding Alt down sets
            // this back to false, as does Shift, Ctrl or Meta held with it.
            fAltBasili = !tus->isAutoRepeat() &&
                         !(tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
        }
        return false;
    }
    fAltBasili = false;
    if (tur == QEvent::KeyRelease)
        return false;
    const int k = tus->key();
    // Shift must not close the tips, as it may be held while a letter is typed.
    if (k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Meta || k == Qt::Key_AltGr)
        return false;
    const bool harf = !tus->text().isEmpty() && tus->text().at(0).isLetterOrNumber() &&
                      !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool bizim = k == Qt::Key_Escape || k == Qt::Key_Backspace || k == Qt::Key_Alt || harf;
    // Qt sends this before matching short-cuts; accepting it makes the key arrive as a plain
    // KeyPress, where the work below is done.
    if (tur == QEvent::ShortcutOverride) {
        // the tips' keys are typed, never short-cuts
        if (bizim)
            olay->accept();
        return bizim;
    }
    if (k == Qt::Key_Alt) {
        // fAltBasili is false by now, so letting go of this Alt doesn't bring the tips back.
        Gizle();
        return true;
    }
    if (k == Qt::Key_Escape) {
        // Each Esc undoes one thing: the typed key, then the second step, then the tips
        // themselves.
        if (!fYazilan.isEmpty()) {
            fYazilan.clear();
            for (const TTusIpucu &i : std::as_const(fIpuclari))
                if (i.Etiket)
                    i.Etiket->show();
        } else if (fSekmeAdimi) {
            Goster();
        } else {
            Gizle();
        }
        return true;
    }
    if (k == Qt::Key_Backspace) {
        // With nothing typed this changes nothing, and every tip starts with the empty text, so
        // all show again.
        fYazilan.chop(1);
        for (const TTusIpucu &i : std::as_const(fIpuclari))
            if (i.Etiket)
                i.Etiket->setVisible(i.Tus.startsWith(fYazilan));
        return true;
    }
    if (harf) {
        // a key no tip has is dropped, the tips stay
        TusYazildi(tus->text());
        return true;
    }
    // Any other key, such as an arrow, closes the tips and still does its usual work.
    Gizle();
    return false;
}
