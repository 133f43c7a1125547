/*
 * Draws a vertical bar of titled groups whose rows are links to QActions, with thin separator rows
 * between them. A group is addressed by the index it got when added, and holds a title label and a
 * box widget with its links. Links keep no copy of text, icon or state: they read the action when
 * they paint, and take colours and picture scale from the bar two parents up. A click triggers the
 * action, and a change in the action comes back as a signal that refreshes the row.
 */
#include "components/ribbon/NavBar.h"

#include "components/ribbon/Simgeler.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

// ---- TNavBarBaglantisi ----

TNavBarBaglantisi::TNavBarBaglantisi(QAction *Aksiyon, QWidget *parent) : QWidget(parent), fAksiyon(Aksiyon)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A null action makes the row a separator: a fixed 6 pixel strip with no hand cursor and no
    // signal to follow. The other methods test fAksiyon for the same reason.
    if (Aksiyon) {
        setCursor(Qt::PointingHandCursor);
        connect(Aksiyon, &QAction::changed, this, &TNavBarBaglantisi::AksiyonDegisti);
        AksiyonDegisti();
    } else {
        setFixedHeight(6);
    }
}

// Visibility, enabled state and tooltip are copied to the widget, while text, icon and short-cut
// are read when painting and so only need the repaint. The width hint depends on the text, hence
// updateGeometry().
void TNavBarBaglantisi::AksiyonDegisti()
{
    if (!fAksiyon)
        return;
    setVisible(fAksiyon->isVisible());
    setEnabled(fAksiyon->isEnabled());
    setToolTip(fAksiyon->toolTip());
    updateGeometry();
    update();
}

QString TNavBarBaglantisi::KisayolMetni() const
{
    return fAksiyon ? fAksiyon->shortcut().toString(QKeySequence::NativeText) : QString();
}

QColor TNavBarBaglantisi::KisayolRengi(const QColor &Yazi, const QColor &Zemin)
{
    // Mean of the two colours per channel: black 0 on white 255 gives 127, a mid grey. It serves
    // short-cuts, separator lines and disabled text, and follows the bar's colours.
    return QColor((Yazi.red() + Zemin.red()) / 2, (Yazi.green() + Zemin.green()) / 2, (Yazi.blue() + Zemin.blue()) / 2);
}

QSize TNavBarBaglantisi::sizeHint() const
{
    if (!fAksiyon)
        return QSize(10, 6);
    // At least 20 pixels high: a font height of 12 gives 18 and is raised to 20, one of 16 gives
    // 22. The height is added to the width because the icon takes a square at the left.
    const int yukseklik = qMax(fontMetrics().height() + 6, 20);
    const int genislik = fontMetrics().horizontalAdvance(fAksiyon->text()) + yukseklik + 60;
    return QSize(genislik, yukseklik);
}

void TNavBarBaglantisi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The parent is the group's box and its parent is the bar. A link placed elsewhere falls back
    // to black on the palette's base colour at scale 1.
    auto *bar = qobject_cast<TNavBar *>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    const QColor yazi = bar ? bar->YaziRengi() : QColor(Qt::black);
    const QColor zemin = bar ? bar->ZeminRengi() : palette().color(QPalette::Base);
    const qreal olcek = bar ? bar->ResimBoyutu() / 14.0 : 1.0;
    QRect satir = rect();
    p.fillRect(satir, zemin);
    if (!fAksiyon) {
        p.setPen(KisayolRengi(yazi, zemin));
        p.drawLine(satir.left() + 4, satir.center().y(), satir.right() - 4, satir.center().y());
        return;
    }

    const int iki = qRound(2 * olcek);
    const int dort = qRound(4 * olcek);
    // At scale 1 a row 22 high gets an 18 pixel icon square with 2 above and below, and the title
    // starts 18 + 4 = 22 pixels from the left edge.
    const QRect resim(satir.left(), satir.top() + iki, satir.height() - 2 * iki, satir.height() - 2 * iki);
    QRect baslik(resim.right() + 1 + dort, satir.top(), 0, satir.height());
    baslik.setRight(satir.right());

    QFont yaziTipi = font();
    yaziTipi.setBold(false);
    yaziTipi.setUnderline(false);

    // The short-cut, smaller and lighter, on the right.
    const QString kisayol = KisayolMetni();
    if (!kisayol.isEmpty()) {
        QFont kucuk = yaziTipi;
        // The floor of 1 keeps the size positive, which setPointSizeF() requires. A font set in
        // pixels reports -1 here.
        kucuk.setPointSizeF(qMax<qreal>(1, yaziTipi.pointSizeF() - 2));
        p.setFont(kucuk);
        p.setPen(KisayolRengi(yazi, zemin));
        p.drawText(baslik, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, kisayol);
        // The title gives up the short-cut's width plus a gap, so in a narrow row the title is
        // elided and the two do not overlap.
        baslik.setRight(baslik.right() - QFontMetrics(kucuk).horizontalAdvance(kisayol) - dort);
    }

    yaziTipi.setUnderline(fSicak);
    p.setFont(yaziTipi);
    p.setPen(isEnabled() ? yazi : KisayolRengi(yazi, zemin));
    // The text is drawn without mnemonic handling, so the ampersand marking an access key would
    // show up and is removed.
    const QString metin = QFontMetrics(yaziTipi).elidedText(QString(fAksiyon->text()).remove(QLatin1Char('&')),
                                                            Qt::ElideRight, qMax(0, baslik.width()));
    p.drawText(baslik, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, metin);

    if (!fAksiyon->icon().isNull())
        fAksiyon->icon().paint(&p, resim, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void TNavBarBaglantisi::enterEvent(QEnterEvent *event)
{
    fSicak = fAksiyon != nullptr;
    update();
    QWidget::enterEvent(event);
}

void TNavBarBaglantisi::leaveEvent(QEvent *event)
{
    fSicak = false;
    update();
    QWidget::leaveEvent(event);
}

void TNavBarBaglantisi::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on release, so moving the pointer off the row before letting go cancels the click.
    if (event->button() == Qt::LeftButton && fAksiyon && isEnabled() && rect().contains(event->position().toPoint()))
        fAksiyon->trigger();
    QWidget::mouseReleaseEvent(event);
}

// ---- TNavBar ----

TNavBar::TNavBar(QWidget *parent) : QWidget(parent)
{
    fYazi = QColor(Qt::black);
    fZemin = palette().color(QPalette::Base);
    setAutoFillBackground(true);
    QPalette renkler = palette();
    // The automatic background fill uses the Window role, so the bar's ground has to be put there.
    renkler.setColor(QPalette::Window, fZemin);
    setPalette(renkler);
    fDuzen = new QVBoxLayout(this);
    fDuzen->setContentsMargins(fKenarBoslugu, 2, fKenarBoslugu, 2);
    fDuzen->setSpacing(2);
    fDuzen->addStretch(1);
}

void TNavBar::RenkleriAta(const QColor &Yazi, const QColor &Zemin)
{
    fYazi = Yazi;
    fZemin = Zemin;
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, fZemin);
    setPalette(renkler);
    update();
    // Titles carry their own palette with an explicit text colour, so each one is set again. Links
    // ask the bar for its colours when painting and only need a repaint.
    for (const TGrup &g : fGruplar) {
        QPalette yazi = g.Baslik->palette();
        yazi.setColor(QPalette::WindowText, fYazi);
        g.Baslik->setPalette(yazi);
        for (TNavBarBaglantisi *b : g.Baglantilar)
            b->update();
    }
}

void TNavBar::OlculeriAta(int ResimBoyutu, int KenarBoslugu)
{
    fResimBoyutu = qMax(1, ResimBoyutu);
    fKenarBoslugu = qMax(0, KenarBoslugu);
    fDuzen->setContentsMargins(fKenarBoslugu, 2, fKenarBoslugu, 2);
}

QList<TNavBarBaglantisi *> TNavBar::BaglantiKontrolleri(int Grup) const
{
    return GrupGecerli(Grup) ? fGruplar[Grup].Baglantilar : QList<TNavBarBaglantisi *>();
}

QString TNavBar::GrupBasligi(int Grup) const
{
    return GrupGecerli(Grup) ? fGruplar[Grup].Baslik->text() : QString();
}

void TNavBar::GuncellemeBaslat()
{
    // Calls nest: only the outermost pair switches repainting off and on. After two starts the
    // first end leaves it off, and a surplus end is ignored.
    if (fGuncelleme++ == 0)
        setUpdatesEnabled(false);
}

void TNavBar::GuncellemeBitir()
{
    if (fGuncelleme > 0 && --fGuncelleme == 0)
        setUpdatesEnabled(true);
}

void TNavBar::Temizle()
{
    for (TGrup &g : fGruplar) {
        delete g.Baslik;
        // Deleting the box also deletes its layout and links, which are its children. The actions
        // are not deleted. The list is cleared afterwards because its pointers are then dead.
        delete g.Kutu;
    }
    fGruplar.clear();
}

QString TNavBar::GrupAdi(int Grup) const
{
    return GrupGecerli(Grup) ? fGruplar[Grup].Adi : QString();
}

int TNavBar::GrupEkle(const QString &Adi, const QString &Baslik)
{
    TGrup g;
    g.Adi = Adi;
    g.Baslik = new QLabel(Baslik, this);
    g.Baslik->setObjectName(Adi);
    QFont kalin = g.Baslik->font();
    kalin.setBold(true);
    g.Baslik->setFont(kalin);
    // The title stands on the bar's own ground, so it takes the bar's text colour, not the window's (a dark
    // theme's light window text would vanish on it).
    QPalette yazi = g.Baslik->palette();
    yazi.setColor(QPalette::WindowText, fYazi);
    g.Baslik->setPalette(yazi);
    g.Kutu = new QWidget(this);
    g.Duzen = new QVBoxLayout(g.Kutu);
    g.Duzen->setContentsMargins(0, 0, 0, 0);
    g.Duzen->setSpacing(0);
    // Before the closing stretch.
    fDuzen->insertWidget(fDuzen->count() - 1, g.Baslik);
    fDuzen->insertWidget(fDuzen->count() - 1, g.Kutu);
    fGruplar.append(g);
    // The index is the handle the other methods take as Grup. Groups are only appended, so it
    // holds until Temizle().
    return int(fGruplar.size()) - 1;
}

void TNavBar::BaglantiEkle(int Grup, QAction *Aksiyon)
{
    if (!GrupGecerli(Grup))
        return;
    TGrup &g = fGruplar[Grup];
    SimgeyiTamamla(Aksiyon);
    auto *b = new TNavBarBaglantisi(Aksiyon, g.Kutu);
    g.Duzen->addWidget(b);
    g.Baglantilar.append(b);
}

void TNavBar::AksiyonEkle(int Grup, QAction *Aksiyon)
{
    // A null action would be added as a separator, so it is dropped here; AyiriciEkle() is the way
    // to ask for one.
    if (Aksiyon)
        BaglantiEkle(Grup, Aksiyon);
}

void TNavBar::AyiriciEkle(int Grup)
{
    BaglantiEkle(Grup, nullptr);
}

QList<QAction *> TNavBar::Baglantilar(int Grup) const
{
    QList<QAction *> liste;
    if (GrupGecerli(Grup))
        for (TNavBarBaglantisi *b : fGruplar[Grup].Baglantilar)
            liste << b->Aksiyon();
    return liste;
}

// Reorders the group's link widgets; each entry takes the first unused link of the same action (separators
// are null), so a list that is no permutation only moves what it names and keeps the rest after it.
void TNavBar::BaglantilariDiz(int Grup, const QList<QAction *> &Sira)
{
    if (!GrupGecerli(Grup))
        return;
    TGrup &g = fGruplar[Grup];
    QList<TNavBarBaglantisi *> kalan = g.Baglantilar;
    QList<TNavBarBaglantisi *> yeni;
    // With links A, B, C and the order C, X, A, the unknown X is skipped and the result is C, A,
    // B. Taking each match out of kalan keeps a link from being placed twice.
    for (QAction *a : Sira)
        for (int i = 0; i < kalan.size(); ++i)
            if (kalan[i]->Aksiyon() == a) {
                yeni << kalan.takeAt(i);
                break;
            }
    yeni << kalan;
    g.Baglantilar = yeni;
    Yerlestir(Grup);
}

void TNavBar::Yerlestir(int Grup)
{
    TGrup &g = fGruplar[Grup];
    // A box layout shows widgets in the order they were added, so they are taken out and appended
    // again. removeWidget() neither deletes them nor changes their parent. The caller has already
    // checked the group index.
    for (TNavBarBaglantisi *b : g.Baglantilar)
        g.Duzen->removeWidget(b);
    for (TNavBarBaglantisi *b : g.Baglantilar)
        g.Duzen->addWidget(b);
}
