/*
 * Builds a column of tab and command buttons beside a stack of pages, and keeps the button marks,
 * the visible page and the active index in step. Tabs live in one list in the order they were
 * added and are looked up by name or page. A click on a tab is translated from its page to its
 * name and then takes the same selection path callers use, where a callback may refuse the change.
 * Opening and closing flip a flag and emit a signal, so showing the panel is left to the listener.
 */
#include "components/ribbon/Backstage.h"

#include "components/ribbon/Simgeler.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TBackstage::TBackstage(QWidget *parent) : QWidget(parent)
{
    auto *yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);

    auto *sol = new QWidget(this);
    sol->setObjectName(QStringLiteral("BackstageSutunu"));
    sol->setMinimumWidth(160);
    auto *solDuzen = new QVBoxLayout(sol);
    solDuzen->setContentsMargins(0, 4, 0, 4);
    solDuzen->setSpacing(0);
    auto *geri = new QToolButton(sol);
    geri->setObjectName(QStringLiteral("BackstageGeri"));
    geri->setText(QStringLiteral("←"));
    geri->setIcon(Simge(geri->objectName()));
    geri->setAutoRaise(true);
    connect(geri, &QToolButton::clicked, this, &TBackstage::Kapat);
    solDuzen->addWidget(geri);
    fSekmeSutunu = new QVBoxLayout;
    fSekmeSutunu->setSpacing(0);
    solDuzen->addLayout(fSekmeSutunu);
    fDugmeSutunu = new QVBoxLayout;
    fDugmeSutunu->setSpacing(0);
    solDuzen->addLayout(fDugmeSutunu);
    solDuzen->addStretch(1);
    yatay->addWidget(sol);

    fSayfalar = new QStackedWidget(this);
    yatay->addWidget(fSayfalar, 1);
}

int TBackstage::Indeks(const QString &Sekme) const
{
    for (int i = 0; i < fSekmeler.size(); ++i)
        if (fSekmeler[i].Adi == Sekme)
            return i;
    return -1;
}

// A name already taken or a null page adds nothing and hands the given page back, so the return
// value does not tell whether a tab was added.
QWidget *TBackstage::SekmeEkle(const QString &Adi, const QString &Baslik, QWidget *Sayfa)
{
    if (Indeks(Adi) >= 0 || !Sayfa)
        return Sayfa;
    TSekme s;
    s.Adi = Adi;
    s.Baslik = Baslik;
    s.Sayfa = Sayfa;
    if (Sayfa->objectName().isEmpty())
        Sayfa->setObjectName(Adi);
    fSayfalar->addWidget(Sayfa);
    s.Dugme = new QToolButton(this);
    s.Dugme->setObjectName(Adi + QStringLiteral("_Sekme"));
    s.Dugme->setText(Baslik);
    s.Dugme->setIcon(Simge(Adi));
    s.Dugme->setCheckable(true);
    s.Dugme->setAutoRaise(true);
    s.Dugme->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    s.Dugme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(s.Dugme, &QToolButton::clicked, this, [this, Sayfa] {
        AktifSayfaAta(Sayfa);
        // The click has already toggled the checkable button, and selecting the active tab returns
        // early without touching the marks. Without this call, clicking the active tab would leave
        // it unchecked.
        DugmeleriIsaretle();
        Q_EMIT SekmeTiklandi(Sayfa);
    });
    fSekmeSutunu->addWidget(s.Dugme);
    fSekmeler.append(s);
    // The first tab becomes active at once, without asking SekmeDegisiyor or emitting
    // AktifSekmeDegisti.
    if (fAktif < 0) {
        fAktif = int(fSekmeler.size()) - 1;
        fSayfalar->setCurrentWidget(Sayfa);
    }
    DugmeleriIsaretle();
    return Sayfa;
}

QToolButton *TBackstage::DugmeEkle(const QString &Adi, const QString &Baslik)
{
    auto *d = new QToolButton(this);
    d->setObjectName(Adi);
    d->setText(Baslik);
    d->setIcon(Simge(Adi));
    d->setAutoRaise(true);
    d->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(d, &QToolButton::clicked, this, [this, Adi] { Q_EMIT DugmeTiklandi(Adi); });
    fDugmeSutunu->addWidget(d);
    fDugmeler.append(d);
    return d;
}

QToolButton *TBackstage::Dugme(const QString &Adi) const
{
    for (QToolButton *d : fDugmeler)
        if (d->objectName() == Adi)
            return d;
    return nullptr;
}

QStringList TBackstage::Sekmeler() const
{
    QStringList adlar;
    for (const TSekme &s : fSekmeler)
        adlar << s.Adi;
    return adlar;
}

QWidget *TBackstage::Sayfa(const QString &Sekme) const
{
    const int i = Indeks(Sekme);
    return i >= 0 ? fSekmeler[i].Sayfa : nullptr;
}

QString TBackstage::SekmeAdi(const QWidget *Sayfa) const
{
    for (const TSekme &s : fSekmeler)
        if (s.Sayfa == Sayfa)
            return s.Adi;
    return QString();
}

QString TBackstage::SekmeBasligi(const QString &Sekme) const
{
    const int i = Indeks(Sekme);
    return i >= 0 ? fSekmeler[i].Baslik : QString();
}

QToolButton *TBackstage::SekmeDugmesi(const QString &Sekme) const
{
    const int i = Indeks(Sekme);
    return i >= 0 ? fSekmeler[i].Dugme : nullptr;
}

bool TBackstage::SekmeGorunur(const QString &Sekme) const
{
    const int i = Indeks(Sekme);
    return i >= 0 && fSekmeler[i].Gorunur;
}

void TBackstage::SekmeGorunurAta(const QString &Sekme, bool Gorunur)
{
    const int i = Indeks(Sekme);
    if (i < 0)
        return;
    fSekmeler[i].Gorunur = Gorunur;
    fSekmeler[i].Dugme->setVisible(Gorunur);
    // With tabs A, B and C and C active, hiding C activates A, not its neighbour B, because the
    // search starts at index 0. Hiding an inactive tab leaves the selection alone.
    if (!Gorunur && i == fAktif) {
        // Hiding is not a choice of the user: the move to the next tab is not asked.
        for (int j = 0; j < fSekmeler.size(); ++j)
            if (fSekmeler[j].Gorunur) {
                fAktif = j;
                fSayfalar->setCurrentWidget(fSekmeler[j].Sayfa);
                Q_EMIT AktifSekmeDegisti(fSekmeler[j].Sayfa);
                break;
            }
    }
    DugmeleriIsaretle();
}

QString TBackstage::AktifSekme() const
{
    return fAktif >= 0 ? fSekmeler[fAktif].Adi : QString();
}

QWidget *TBackstage::AktifSayfa() const
{
    return fAktif >= 0 ? fSekmeler[fAktif].Sayfa : nullptr;
}

bool TBackstage::AktifSekmeAta(const QString &Sekme)
{
    const int i = Indeks(Sekme);
    if (i < 0 || !fSekmeler[i].Gorunur)
        return false;
    if (i == fAktif)
        return true;
    bool izin = true;
    if (SekmeDegisiyor)
        SekmeDegisiyor(fSekmeler[i].Sayfa, izin);
    if (!izin) {
        DugmeleriIsaretle();
        return false;
    }
    // Index, page and marks are all updated before the signal, so a slot that calls AktifSekme()
    // already reads the new tab.
    fAktif = i;
    fSayfalar->setCurrentWidget(fSekmeler[i].Sayfa);
    DugmeleriIsaretle();
    Q_EMIT AktifSekmeDegisti(fSekmeler[i].Sayfa);
    return true;
}

bool TBackstage::AktifSayfaAta(QWidget *Sayfa)
{
    // A page that belongs to no tab gives an empty name, which is refused before the lookup by
    // name.
    const QString ad = SekmeAdi(Sayfa);
    return !ad.isEmpty() && AktifSekmeAta(ad);
}

void TBackstage::Ac()
{
    if (fAcik)
        return;
    // Set before the signal, so a slot that calls Ac() again returns at once. Focus follows Acildi
    // because the holder shows the panel in answer to that signal.
    fAcik = true;
    Q_EMIT Acildi();
    if (fAktif >= 0)
        fSekmeler[fAktif].Dugme->setFocus();
}

void TBackstage::Kapat()
{
    if (!fAcik)
        return;
    fAcik = false;
    Q_EMIT Kapandi();
}

// Derives every mark from fAktif. setChecked() does not emit clicked, so marking cannot start
// another selection.
void TBackstage::DugmeleriIsaretle()
{
    for (int i = 0; i < fSekmeler.size(); ++i)
        fSekmeler[i].Dugme->setChecked(i == fAktif);
}

void TBackstage::keyPressEvent(QKeyEvent *event)
{
    // Escape pressed in a child widget also arrives here when the child leaves the key unhandled.
    // While closed, the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && fAcik) {
        Kapat();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
