/*
 * Builds the ribbon from named tabs that hold groups of command buttons, and keeps the tab
 * headers, the pages and the active tab in step. A tab has the same index in fSekmeler and in the
 * header bar, and fAktif is that index. Clicks and SekmeSec first ask the fSekmeDegisiyor handler,
 * then go through IndekseGec, which switches the page and announces the change. Resizes and layout
 * changes of a page lead to GruplariSigdir, which collapses groups from the right until the rest
 * fits; a collapsed group is one button whose menu lists its commands. fCubukYenileniyor and
 * fSigdiriliyor keep the ribbon from reacting to its own changes.
 */
#include "components/ribbon/Ribbon.h"

#include "components/ribbon/RibbonTusIpuclari.h"
#include "components/ribbon/Simgeler.h"

#include <QAction>
#include <QActionEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// A tab's page in a horizontally scrolling holder: a window narrower than the groups scrolls them, and the holder
// grows by the scroll bar's height while it shows, so that the group captions stay in sight.
class TSayfaKabi : public QScrollArea
{
public:
    TSayfaKabi()
    {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setWidgetResizable(true);
        // The scroll bar's range changes when the page stops or starts fitting; the size hint
        // depends on that range, so the layout above must ask for it again.
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    }
    QSize sizeHint() const override
    {
        QSize s = widget() ? widget()->sizeHint() : QSize(0, 0);
        // A maximum above zero means that part of the page is out of sight, so the bar shows and
        // needs height of its own.
        if (horizontalScrollBar()->maximum() > 0)
            s.rheight() += horizontalScrollBar()->sizeHint().height();
        return s;
    }
    // Zero width lets the window shrink below the groups' width, while the full height keeps the
    // page from being cut at the bottom.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

} // namespace

// ---- TRibbonModulDugmesi ----

TRibbonModulDugmesi::TRibbonModulDugmesi(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
}

// Made on first use and kept by the button. The filter is installed together with the menu, so
// commands added through this menu later pass through eventFilter.
QMenu *TRibbonModulDugmesi::Menu()
{
    if (!menu()) {
        setMenu(new QMenu(this));
        menu()->installEventFilter(this);
    }
    return menu();
}

bool TRibbonModulDugmesi::eventFilter(QObject *watched, QEvent *event)
{
    // The menu announces each new action with ActionAdded; completing its glyph here spares the
    // callers from doing it. The event is only watched, and still reaches the menu.
    if (watched == menu() && event->type() == QEvent::ActionAdded)
        SimgeyiTamamla(static_cast<QActionEvent *>(event)->action());
    return QToolButton::eventFilter(watched, event);
}

// Does nothing when there is no menu, the menu is empty or the button is disabled; MenuAcildi is
// then not sent either.
void TRibbonModulDugmesi::MenuyuAc()
{
    QMenu *m = menu();
    if (!m || m->isEmpty() || !isEnabled())
        return;
    // popup, not exec: the key routing that calls this must not wait for the menu.
    m->popup(mapToGlobal(rect().bottomLeft()));
    // Sent right after popup returns, so the menu is still open when listeners hear of it.
    Q_EMIT MenuAcildi();
}

bool TRibbonModulDugmesi::MenuAcik() const
{
    return menu() && menu()->isVisible();
}

// ---- TRibbonGrubu ----

TRibbonGrubu::TRibbonGrubu(const QString &Adi, const QString &Baslik, QWidget *parent) : QFrame(parent)
{
    setObjectName(Adi);
    setFrameShape(QFrame::NoFrame);
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 2, 4, 2);
    dikey->setSpacing(1);
    // The content row and the collapsed button share one vertical layout, and DaraltilmisAta shows
    // just one of them at a time.
    fIcerik = new QWidget(this);
    fSatir = new QHBoxLayout(fIcerik);
    fSatir->setContentsMargins(0, 0, 0, 0);
    fSatir->setSpacing(2);
    dikey->addWidget(fIcerik, 1);
    fDar = new QToolButton(this);
    fDar->setObjectName(Adi + QStringLiteral("_Daraltilmis"));
    fDar->setText(Baslik);
    fDar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fDar->setIconSize(QSize(32, 32));
    fDar->setAutoRaise(true);
    fDar->setPopupMode(QToolButton::InstantPopup);
    fDar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    fDar->setMenu(new QMenu(fDar));
    fDar->menu()->setToolTipsVisible(true);
    // The collapsed menu is filled afresh at each opening, so it needs no upkeep when commands are
    // added, hidden or disabled in between.
    connect(fDar->menu(), &QMenu::aboutToShow, this, &TRibbonGrubu::DarMenusunuDoldur);
    fDar->hide();
    dikey->addWidget(fDar, 1);
    fBaslik = new QLabel(Baslik, this);
    fBaslik->setAlignment(Qt::AlignCenter);
    QFont yazi = fBaslik->font();
    yazi.setPointSizeF(yazi.pointSizeF() * 0.85);
    fBaslik->setFont(yazi);
    fBaslik->setVisible(!Baslik.isEmpty());
    dikey->addWidget(fBaslik);
}

QString TRibbonGrubu::Baslik() const
{
    return fBaslik->text();
}

void TRibbonGrubu::BaslikAta(const QString &Baslik)
{
    fBaslik->setText(Baslik);
    // A collapsed group shows its caption on fDar, so the label stays hidden but keeps the new
    // text for when the group opens again.
    fBaslik->setVisible(!Baslik.isEmpty() && !fDaraltilmis);
    fDar->setText(Baslik);
}

void TRibbonGrubu::DaraltilmisAta(bool Daralt)
{
    // A request to collapse a group that Daraltilabilir refuses turns into a request to open it,
    // so such a group is open after any call.
    Daralt = Daralt && Daraltilabilir();
    if (Daralt == fDaraltilmis)
        return;
    fDaraltilmis = Daralt;
    if (Daralt) {
        // the picture of the group's first command stands for the group
        for (QToolButton *d : std::as_const(fDugmeler))
            if (!d->icon().isNull()) {
                fDar->setIcon(d->icon());
                break;
            }
        // as tall as the open group, so that the ribbon does not change its height
        int yukseklik = fIcerik->sizeHint().height();
        // The collapsed button takes the place of content and caption together. With a content of
        // 80, a spacing of 1 and a caption of 14 pixels its minimum height is 95; without a
        // caption it is 80.
        if (!fBaslik->text().isEmpty())
            yukseklik += layout()->spacing() + fBaslik->sizeHint().height();
        fDar->setMinimumHeight(yukseklik);
    }
    fIcerik->setVisible(!Daralt);
    fDar->setVisible(Daralt);
    fBaslik->setVisible(!Daralt && !fBaslik->text().isEmpty());
    updateGeometry();
}

// Tells how wide the group would be in either state without changing it, so that GruplariSigdir
// can try out combinations first. Open, the wider of content and caption counts: a content of 40
// under a caption of 60 gives 60, plus the side margins of 4 and 4, so 68.
int TRibbonGrubu::Genislik(bool Daralt) const
{
    const QMargins m = layout()->contentsMargins();
    const int icerik =
        Daralt ? fDar->sizeHint().width()
               : qMax(fIcerik->sizeHint().width(), fBaslik->text().isEmpty() ? 0 : fBaslik->sizeHint().width());
    return icerik + m.left() + m.right();
}

// The commands of the group as its buttons show them; a module button brings its menu as a submenu.
void TRibbonGrubu::DarMenusunuDoldur()
{
    QMenu *menu = fDar->menu();
    // This deletes only actions that the menu itself owns. The submenu entries added below are the
    // submenus' own actions, so they survive and come back at the next opening.
    menu->clear();
    for (QToolButton *d : std::as_const(fDugmeler)) {
        // A child that was never shown also counts as hidden. The second test leaves out only
        // buttons hidden on purpose, such as a module button whose action is invisible.
        if (d->isHidden() && d->testAttribute(Qt::WA_WState_ExplicitShowHide))
            continue;
        if (auto *modul = qobject_cast<TRibbonModulDugmesi *>(d)) {
            // The same menu object serves the module button and this submenu, so its commands are
            // the same in both places; an empty one is left out.
            QMenu *alt = modul->menu();
            if (!alt || alt->isEmpty())
                continue;
            QAction *a = menu->addMenu(alt);
            // The submenu's entry has no link to the module button, so its text, icon and enabled
            // state are copied at each opening.
            a->setText(modul->text());
            a->setIcon(modul->icon());
            a->setEnabled(modul->isEnabled());
        } else if (QAction *a = d->defaultAction()) {
            menu->addAction(a);
        }
    }
}

// Forgets the open column without touching its buttons, so the next small button starts a new
// column. Whatever takes a full-height place in the row calls this first; otherwise later small
// buttons would land to the left of it.
void TRibbonGrubu::KucukSutunuBitir()
{
    fKucukSutun = nullptr;
    fKucukSayisi = 0;
}

// Large buttons take the full height of the row, small ones are stacked three to a column. Five
// small commands in a row give a column of three and one of two. The returned button belongs to
// the group.
QToolButton *TRibbonGrubu::DugmeEkle(QAction *Aksiyon, bool Buyuk)
{
    auto *dugme = new QToolButton(this);
    SimgeyiTamamla(Aksiyon);
    dugme->setDefaultAction(Aksiyon);
    dugme->setAutoRaise(true);
    if (Buyuk) {
        KucukSutunuBitir();
        dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        dugme->setIconSize(QSize(32, 32));
        dugme->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        fSatir->addWidget(dugme);
    } else {
        dugme->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        dugme->setIconSize(QSize(16, 16));
        if (!fKucukSutun || fKucukSayisi == 3) {
            fKucukSutun = new QVBoxLayout;
            fKucukSutun->setSpacing(0);
            fSatir->addLayout(fKucukSutun);
            fKucukSayisi = 0;
        }
        fKucukSutun->addWidget(dugme);
        ++fKucukSayisi;
    }
    // The order of this list is the order of the collapsed menu, and its first button with an icon
    // gives the collapsed group its picture.
    fDugmeler.append(dugme);
    return dugme;
}

// Aksiyon may be null; the button then has no text or icon until the caller sets them. Adi becomes
// the object name, by which TRibbon::ModulDugmesi finds the button.
TRibbonModulDugmesi *TRibbonGrubu::ModulDugmesiEkle(const QString &Adi, QAction *Aksiyon)
{
    KucukSutunuBitir();
    auto *dugme = new TRibbonModulDugmesi(this);
    dugme->setObjectName(Adi);
    dugme->setIconSize(QSize(32, 32));
    dugme->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (Aksiyon) {
        SimgeyiTamamla(Aksiyon);
        // Shows the action's face without running it: the button's click only drops the menu down.
        auto yansit = [dugme, Aksiyon] {
            dugme->setText(Aksiyon->text());
            dugme->setIcon(Aksiyon->icon());
            dugme->setToolTip(Aksiyon->toolTip());
            // Hiding the button here is also what keeps its submenu out of the collapsed menu.
            dugme->setVisible(Aksiyon->isVisible());
            dugme->setEnabled(Aksiyon->isEnabled());
        };
        yansit();
        // The button is the context of the connection, so the mirroring ends with the button and
        // the lambda never runs on a deleted one.
        connect(Aksiyon, &QAction::changed, dugme, yansit);
    }
    // Creates the menu now, with its event filter, so that menu() is not null for the code that
    // reads it later.
    dugme->Menu();
    fSatir->addWidget(dugme);
    fDugmeler.append(dugme);
    return dugme;
}

// Takes over the control: it becomes a child in the group and is deleted with it. The control must
// not be null.
void TRibbonGrubu::KontrolEkle(QWidget *Kontrol)
{
    KucukSutunuBitir();
    fKontrolVar = true;
    // A group that is collapsed at this moment opens again, since the collapsed menu lists only
    // buttons and the control could not be reached from it.
    DaraltilmisAta(false);
    Kontrol->setParent(this);
    fSatir->addWidget(Kontrol);
}

// The line is not put in fDugmeler, so the collapsed menu shows no separator for it.
void TRibbonGrubu::AyiriciEkle()
{
    KucukSutunuBitir();
    auto *cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::VLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    fSatir->addWidget(cizgi);
}

// Matches by default action. A module button has none set, even when it mirrors an action, so it
// is looked up by name through TRibbon::ModulDugmesi instead.
QToolButton *TRibbonGrubu::Dugme(const QAction *Aksiyon) const
{
    for (QToolButton *d : fDugmeler)
        if (d->defaultAction() == Aksiyon)
            return d;
    return nullptr;
}

QList<QToolButton *> TRibbonGrubu::Dugmeler() const
{
    return fDugmeler;
}

// ---- TRibbon ----

QToolBar *TRibbon::aracCubuguYap(const QString &Adi, QWidget *Sonraki) const
{
    auto *bar = new QToolBar(const_cast<TRibbon *>(this));
    bar->setObjectName(Adi);
    bar->setIconSize(QSize(16, 16));
    // The ribbon's eventFilter completes the glyphs of what is added, so the filter must be in
    // place before the caller gets the toolbar.
    bar->installEventFilter(const_cast<TRibbon *>(this));
    // in its place on the header row: before the tab headers or before the help button
    fUst->insertWidget(fUst->indexOf(Sonraki), bar);
    // made after the ribbon was shown it would stay hidden
    bar->show();
    return bar;
}

// Made at the first request, so a ribbon whose caller never asks for it has no empty toolbar on
// the header row. The same holds for SekmeAlaniAracCubugu.
QToolBar *TRibbon::HizliErisimAracCubugu() const
{
    if (!fHizliErisim)
        fHizliErisim = aracCubuguYap(QStringLiteral("barHizliErisimAracCubugu"), fSekmeCubugu);
    return fHizliErisim;
}

QToolBar *TRibbon::SekmeAlaniAracCubugu() const
{
    if (!fSekmeAlani) {
        fSekmeAlani = aracCubuguYap(QStringLiteral("barKullaniciHesabi"), fYardimDugmesi);
        fSekmeAlani->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return fSekmeAlani;
}

TRibbon::TRibbon(QWidget *parent) : QWidget(parent)
{
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    auto *ust = new QHBoxLayout;
    // Kept because the toolbars are inserted into this row later, at the index of a neighbour.
    fUst = ust;
    ust->setContentsMargins(2, 0, 2, 0);
    ust->setSpacing(4);
    fUygulamaDugmesi = new QToolButton(this);
    fUygulamaDugmesi->setObjectName(QStringLiteral("UygulamaDugmesi"));
    fUygulamaDugmesi->setText(QStringLiteral("DOSYA"));
    fUygulamaDugmesi->setIcon(Simge(fUygulamaDugmesi->objectName()));
    fUygulamaDugmesi->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fUygulamaDugmesi->setAutoRaise(true);
    connect(fUygulamaDugmesi, &QToolButton::clicked, this, &TRibbon::UygulamaDugmesiTiklandi);
    ust->addWidget(fUygulamaDugmesi);

    fSekmeCubugu = new QTabBar(this);
    fSekmeCubugu->setObjectName(QStringLiteral("RibbonSekmeleri"));
    fSekmeCubugu->setDrawBase(false);
    fSekmeCubugu->setExpanding(false);
    connect(fSekmeCubugu, &QTabBar::currentChanged, this, &TRibbon::SekmeCubuguDegisti);
    ust->addWidget(fSekmeCubugu);
    // The stretch pushes what follows it to the right edge: the help button, and the account
    // toolbar that is inserted before it.
    ust->addStretch(1);

    fYardimDugmesi = new QToolButton(this);
    fYardimDugmesi->setObjectName(QStringLiteral("YardimDugmesi"));
    fYardimDugmesi->setText(QStringLiteral("?"));
    fYardimDugmesi->setIcon(Simge(fYardimDugmesi->objectName()));
    fYardimDugmesi->setAutoRaise(true);
    connect(fYardimDugmesi, &QToolButton::clicked, this, &TRibbon::YardimDugmesiTiklandi);
    ust->addWidget(fYardimDugmesi);
    dikey->addLayout(ust);

    fSayfalar = new QStackedWidget(this);
    // The pages get just the height they ask for, so spare height in the window does not stretch
    // the ribbon.
    fSayfalar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    dikey->addWidget(fSayfalar);
    fTusIpuclari = new TRibbonTusIpuclari(this);
}

TRibbon::~TRibbon()
{
    // The tab bar's own signals must not reach a half-destroyed ribbon, nor the key tips its widgets.
    disconnect(fSekmeCubugu, nullptr, this, nullptr);
    delete fTusIpuclari;
}

// A tab's page whose content changed fits its groups again. What lands on the two toolbars gets its glyph: an
// action the table's (or the generic) one, a button of the caller the table's entry for its name, if any (the
// user's picture brings its own), shown beside its text the way the toolbar shows its actions.
bool TRibbon::eventFilter(QObject *watched, QEvent *event)
{
    // Collapsing or opening a group asks for a new layout of the page as well. The flag stops a
    // nested pass, and a later pass that finds the groups already right changes nothing, so the
    // cycle ends.
    if (event->type() == QEvent::LayoutRequest && !fSigdiriliyor)
        for (const TSekme &s : std::as_const(fSekmeler))
            if (watched == s.Sayfa) {
                GruplariSigdir();
                break;
            }
    if ((watched == fHizliErisim || watched == fSekmeAlani) && event->type() == QEvent::ActionAdded) {
        QAction *a = static_cast<QActionEvent *>(event)->action();
        // A widget placed on a toolbar arrives wrapped in a QWidgetAction; its button has to be
        // dressed itself, as the icon of the wrapping action would not show on it.
        if (auto *w = qobject_cast<QWidgetAction *>(a)) {
            auto *d = qobject_cast<QToolButton *>(w->defaultWidget());
            if (d && d->icon().isNull()) {
                if (const QIcon simge = Simge(d->objectName()); !simge.isNull()) {
                    d->setIcon(simge);
                    d->setToolButtonStyle(static_cast<QToolBar *>(watched)->toolButtonStyle());
                }
            }
        } else {
            SimgeyiTamamla(a);
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TRibbon::SekmeIndeksi(const QString &Sekme) const
{
    for (int i = 0; i < fSekmeler.size(); ++i)
        if (fSekmeler[i].Adi == Sekme)
            return i;
    return -1;
}

// Returns the page to put content on. A name that exists already gives back its page, and the
// caption and context passed in are then ignored.
QWidget *TRibbon::SekmeEkle(const QString &Adi, const QString &Baslik, const QString &Baglam)
{
    if (SekmeIndeksi(Adi) >= 0)
        return SekmeSayfasi(Adi);
    TSekme s;
    s.Adi = Adi;
    s.Baslik = Baslik;
    s.Baglam = Baglam;
    s.Sayfa = new QWidget;
    s.Sayfa->setObjectName(Adi);
    auto *satir = new QHBoxLayout(s.Sayfa);
    satir->setContentsMargins(2, 2, 2, 2);
    satir->setSpacing(2);
    // Keeps the groups at the left. GrupEkle relies on this stretch being the last item of the
    // row.
    satir->addStretch(1);
    // a change of the page's content may need the groups collapsed or opened again
    s.Sayfa->installEventFilter(this);
    s.Kap = new TSayfaKabi;
    s.Kap->setObjectName(Adi + QStringLiteral("_Kap"));
    // The page must have its layout before it is handed to the scroll area, which then owns it.
    s.Kap->setWidget(s.Sayfa);
    fSayfalar->addWidget(s.Kap);
    fSekmeler.append(s);
    // Adding the first header makes the tab bar select it and signal at once; the flag keeps
    // SekmeCubuguDegisti from taking that for a click.
    fCubukYenileniyor = true;
    const int indeks = fSekmeCubugu->addTab(Baslik);
    fCubukYenileniyor = false;
    Q_UNUSED(indeks);
    CubuguYenile();
    // The first tab becomes active without asking the fSekmeDegisiyor handler, as there is no tab
    // to leave.
    if (fAktif < 0)
        IndekseGec(fSekmeler.size() - 1);
    return s.Sayfa;
}

QWidget *TRibbon::SekmeSayfasi(const QString &Sekme) const
{
    const int i = SekmeIndeksi(Sekme);
    return i >= 0 ? fSekmeler[i].Sayfa : nullptr;
}

QString TRibbon::SekmeBasligi(const QString &Sekme) const
{
    const int i = SekmeIndeksi(Sekme);
    return i >= 0 ? fSekmeler[i].Baslik : QString();
}

void TRibbon::SekmeBasligiAta(const QString &Sekme, const QString &Baslik)
{
    const int i = SekmeIndeksi(Sekme);
    if (i < 0)
        return;
    fSekmeler[i].Baslik = Baslik;
    fSekmeCubugu->setTabText(i, Baslik);
}

QString TRibbon::SekmeninBaglami(const QString &Sekme) const
{
    const int i = SekmeIndeksi(Sekme);
    return i >= 0 ? fSekmeler[i].Baglam : QString();
}

TRibbonGrubu *TRibbon::GrupEkle(const QString &Sekme, const QString &Adi, const QString &Baslik)
{
    const int i = SekmeIndeksi(Sekme);
    if (i < 0)
        return nullptr;
    // Group names are unique over the whole ribbon, not per tab: an existing group is returned as
    // it is, even when it sits on another tab.
    if (TRibbonGrubu *var = fGruplar.value(Adi))
        return var;
    auto *grup = new TRibbonGrubu(Adi, Baslik, fSekmeler[i].Sayfa);
    auto *satir = static_cast<QHBoxLayout *>(fSekmeler[i].Sayfa->layout());
    // Before the closing stretch; a separator line between groups.
    if (!fSekmeler[i].Gruplar.isEmpty()) {
        // The line belongs to the group on its right and carries that group's name, so
        // GrupGorunurAta can find it and hide it together with the group. The first group of a tab
        // has none.
        auto *cizgi = new QFrame(fSekmeler[i].Sayfa);
        cizgi->setFrameShape(QFrame::VLine);
        cizgi->setFrameShadow(QFrame::Sunken);
        cizgi->setObjectName(Adi + QStringLiteral("_Ayirici"));
        satir->insertWidget(satir->count() - 1, cizgi);
    }
    // The index before the last item keeps the stretch at the end. On an empty page the count is 1
    // and the group goes to 0; for the second group the line goes to 1 and the group to 2, with
    // the stretch after it.
    satir->insertWidget(satir->count() - 1, grup);
    fSekmeler[i].Gruplar.append(grup);
    fGruplar.insert(Adi, grup);
    return grup;
}

TRibbonGrubu *TRibbon::Grup(const QString &Adi) const
{
    return fGruplar.value(Adi);
}

QStringList TRibbon::Gruplar(const QString &Sekme) const
{
    QStringList adlar;
    const int i = SekmeIndeksi(Sekme);
    if (i >= 0)
        for (TRibbonGrubu *g : fSekmeler[i].Gruplar)
            adlar << g->objectName();
    return adlar;
}

bool TRibbon::GrupGorunur(const QString &Adi) const
{
    TRibbonGrubu *g = fGruplar.value(Adi);
    return g && !g->isHidden();
}

void TRibbon::GrupGorunurAta(const QString &Adi, bool Gorunur)
{
    TRibbonGrubu *g = fGruplar.value(Adi);
    if (!g)
        return;
    g->setVisible(Gorunur);
    if (QWidget *cizgi = g->parentWidget()->findChild<QWidget *>(Adi + QStringLiteral("_Ayirici")))
        cizgi->setVisible(Gorunur);
}

void TRibbon::GruplarGorunurAta(bool Gorunur)
{
    for (auto it = fGruplar.cbegin(); it != fGruplar.cend(); ++it)
        GrupGorunurAta(it.key(), Gorunur);
}

TRibbonModulDugmesi *TRibbon::ModulDugmesi(const QString &Adi) const
{
    for (TRibbonGrubu *g : fGruplar)
        if (auto *d = g->findChild<TRibbonModulDugmesi *>(Adi))
            return d;
    return nullptr;
}

void TRibbon::BaglamEkle(const QString &Adi, const QString &Baslik, const QColor &Renk)
{
    // A known context is updated in place, so its name stays unique and the tabs that refer to it
    // by name take the new colour and caption.
    for (TBaglam &b : fBaglamlar)
        if (b.Adi == Adi) {
            b.Baslik = Baslik;
            b.Renk = Renk;
            CubuguYenile();
            return;
        }
    fBaglamlar.append({Adi, Baslik, Renk});
    CubuguYenile();
}

QStringList TRibbon::Baglamlar() const
{
    QStringList adlar;
    for (const TBaglam &b : fBaglamlar)
        adlar << b.Adi;
    return adlar;
}

QString TRibbon::BaglamBasligi(const QString &Baglam) const
{
    for (const TBaglam &b : fBaglamlar)
        if (b.Adi == Baglam)
            return b.Baslik;
    return QString();
}

void TRibbon::BaglamBasligiAta(const QString &Baglam, const QString &Baslik)
{
    for (TBaglam &b : fBaglamlar)
        if (b.Adi == Baglam) {
            b.Baslik = Baslik;
            CubuguYenile();
        }
}

QColor TRibbon::BaglamRengi(const QString &Baglam) const
{
    for (const TBaglam &b : fBaglamlar)
        if (b.Adi == Baglam)
            return b.Renk;
    return QColor();
}

bool TRibbon::SekmeBasliklariGorunur() const
{
    return fBasliklarGorunur;
}

// Hides only the headers; the active page stays, and SekmeSec can still change it.
void TRibbon::SekmeBasliklariGorunurAta(bool Gorunur)
{
    fBasliklarGorunur = Gorunur;
    fSekmeCubugu->setVisible(Gorunur);
}

QStringList TRibbon::Sekmeler() const
{
    QStringList adlar;
    for (const TSekme &s : fSekmeler)
        adlar << s.Adi;
    return adlar;
}

QString TRibbon::AktifSekme() const
{
    return fAktif >= 0 && fAktif < fSekmeler.size() ? fSekmeler[fAktif].Adi : QString();
}

void TRibbon::SekmeSec(const QString &Sekme)
{
    const int i = SekmeIndeksi(Sekme);
    // Choosing the active tab again is no change, so the handler is not asked; a hidden tab cannot
    // be chosen.
    if (i < 0 || i == fAktif || !fSekmeler[i].Gorunur)
        return;
    // The handler refuses by setting this to false. It is asked before anything changes, so a
    // refusal leaves nothing to undo here.
    bool izin = true;
    if (fSekmeDegisiyor)
        fSekmeDegisiyor(Sekme, izin);
    if (izin)
        IndekseGec(i);
}

bool TRibbon::SekmeGorunur(const QString &Sekme) const
{
    const int i = SekmeIndeksi(Sekme);
    return i >= 0 && fSekmeler[i].Gorunur;
}

void TRibbon::SekmeGorunurAta(const QString &Sekme, bool Gorunur)
{
    const int i = SekmeIndeksi(Sekme);
    if (i < 0 || fSekmeler[i].Gorunur == Gorunur)
        return;
    fSekmeler[i].Gorunur = Gorunur;
    CubuguYenile();
}

bool TRibbon::SekmeBaglamaAit(const QString &Sekme) const
{
    const int i = SekmeIndeksi(Sekme);
    return i >= 0 && !fSekmeler[i].Baglam.isEmpty();
}

// Calls may be nested; until the outermost GuncellemeBitir, refreshes of the headers are only
// noted down.
void TRibbon::GuncellemeBaslat()
{
    ++fGuncelleme;
}

void TRibbon::GuncellemeBitir()
{
    // After two starts the first end takes the counter from 2 to 1 and does nothing, the second
    // reaches 0 and does one refresh for all the changes. An end without a start is ignored.
    if (fGuncelleme > 0 && --fGuncelleme == 0 && fBekleyenYenileme)
        CubuguYenile();
}

// Brings the tab headers in line with the tabs' visibility and contexts; a hidden active tab hands over to the
// first visible one.
void TRibbon::CubuguYenile()
{
    if (fGuncelleme > 0) {
        fBekleyenYenileme = true;
        return;
    }
    fBekleyenYenileme = false;
    // Hiding the current header makes the tab bar move to another one and signal it; that must not
    // count as a user's choice.
    fCubukYenileniyor = true;
    for (int i = 0; i < fSekmeler.size(); ++i) {
        const TSekme &s = fSekmeler[i];
        fSekmeCubugu->setTabVisible(i, s.Gorunur);
        const QColor renk = BaglamRengi(s.Baglam);
        // An invalid colour gives the header back its normal text colour, as for a tab without a
        // context.
        fSekmeCubugu->setTabTextColor(i, renk.isValid() ? renk : QColor());
        const QString baglamBasligi = BaglamBasligi(s.Baglam);
        fSekmeCubugu->setTabToolTip(i, baglamBasligi);
    }
    fCubukYenileniyor = false;
    if (fAktif >= 0 && !fSekmeler[fAktif].Gorunur) {
        for (int i = 0; i < fSekmeler.size(); ++i)
            if (fSekmeler[i].Gorunur) {
                // The handler is not asked, since the hidden tab cannot stay active. IndekseGec
                // sets the header too, so nothing is left to do. When no tab is visible, the
                // active one stays as it is.
                IndekseGec(i);
                return;
            }
    }
    if (fAktif >= 0) {
        fCubukYenileniyor = true;
        // The tab bar may have chosen another header during the loop above; this puts it back on
        // the active tab.
        fSekmeCubugu->setCurrentIndex(fAktif);
        fCubukYenileniyor = false;
    }
}

void TRibbon::IndekseGec(int Indeks)
{
    if (Indeks < 0 || Indeks >= fSekmeler.size())
        return;
    // Compared before fAktif is overwritten, so that going to the tab already active brings page
    // and header in line without a signal.
    const bool degisti = Indeks != fAktif;
    fAktif = Indeks;
    fSayfalar->setCurrentWidget(fSekmeler[Indeks].Kap);
    fCubukYenileniyor = true;
    fSekmeCubugu->setCurrentIndex(Indeks);
    fCubukYenileniyor = false;
    if (degisti)
        Q_EMIT AktifSekmeDegisti(fSekmeler[Indeks].Adi);
}

// A click on a header: the tab-changing handler may refuse, which puts the header back.
void TRibbon::SekmeCubuguDegisti(int Indeks)
{
    // Lets through only a real change by the user; the ribbon's own changes of the header come
    // with the flag set.
    if (fCubukYenileniyor || Indeks < 0 || Indeks >= fSekmeler.size() || Indeks == fAktif)
        return;
    bool izin = true;
    if (fSekmeDegisiyor)
        fSekmeDegisiyor(fSekmeler[Indeks].Adi, izin);
    if (izin) {
        IndekseGec(Indeks);
    } else {
        fCubukYenileniyor = true;
        fSekmeCubugu->setCurrentIndex(fAktif);
        fCubukYenileniyor = false;
    }
}

void TRibbon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    GruplariSigdir();
}

// Fits the groups of all tabs, not only the active one, into the width of the page area. The
// choice is made from scratch each time, starting with all groups open, so a wider window opens
// groups again.
void TRibbon::GruplariSigdir()
{
    const int alan = fSayfalar->width();
    if (alan <= 0 || fSigdiriliyor)
        return;
    fSigdiriliyor = true;
    for (const TSekme &s : std::as_const(fSekmeler)) {
        auto *satir = static_cast<QHBoxLayout *>(s.Sayfa->layout());
        QList<TRibbonGrubu *> gruplar;
        // Collects the width that collapsing cannot reduce: margins, lines between groups and
        // spacing.
        int sabit = satir->contentsMargins().left() + satir->contentsMargins().right();
        int ogeler = 0;
        for (int i = 0; i < satir->count(); ++i) {
            QWidget *w = satir->itemAt(i)->widget();
            if (w && w->isHidden())
                continue;
            // The closing stretch has no widget but counts as an item, because the layout puts
            // spacing before it as well.
            ++ogeler;
            if (auto *g = qobject_cast<TRibbonGrubu *>(w))
                gruplar << g;
            else if (w)
                sabit += w->sizeHint().width();
        }
        // Three groups, two lines and the stretch are 6 items, so 5 gaps of 2 pixels; with margins
        // of 2 and 2 and lines of 3 each, the fixed part is 10 + 4 + 6 = 20.
        sabit += satir->spacing() * qMax(0, ogeler - 1);
        QList<bool> dar(gruplar.size(), false);
        auto gerekli = [&] {
            int t = sabit;
            for (int i = 0; i < gruplar.size(); ++i)
                t += gruplar[i]->Genislik(dar[i]);
            return t;
        };
        // the rightmost groups go first, as on a ribbon
        for (qsizetype i = gruplar.size() - 1; i >= 0 && gerekli() > alan; --i)
            dar[i] = gruplar[i]->Daraltilabilir();
        // Applied only once the whole choice is made, so a group does not close and open again
        // within one pass.
        for (int i = 0; i < gruplar.size(); ++i)
            gruplar[i]->DaraltilmisAta(dar[i]);
    }
    fSigdiriliyor = false;
}
