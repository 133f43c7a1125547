/*
 * Opens, places, fades and closes the drop-down windows for a date, a list choice or a colour, and
 * reports the result. A caller fills the picker's fields, sets OnClosed and calls Popup, which
 * runs the picker's own Hazirla before measuring and showing it. A choice is stored first and then
 * goes through Sec, while Esc and Alt+Up go through Vazgecildi. Both end in hideEvent, which calls
 * OnClosed. The pickers are shared, so a field set by one caller keeps its value for the next
 * until it is overwritten.
 */
#include "components/kontroller/Acilir.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/AkilliAlanYordamlari.h"
#include "components/kontroller/Saydamlik.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The lowest byte is red and the third blue, so 0x0000FF gives red and 0xFF0000 blue.
QColor Renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

} // namespace

TPopupForm::TPopupForm(QWidget *parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setContentsMargins(2, 2, 2, 2);
    setAutoFillBackground(true);
    fAnimation = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
}

QList<int> TPopupForm::AcilisAdimlari()
{
    QList<int> adimlar;
    // Gives 10, 31, 66, 115, 178 and 255, so the last step is fully opaque and needs no closing
    // call.
    for (int i = 1; i <= 6; ++i)
        adimlar << i * i * 7 + 3;
    return adimlar;
}

QList<int> TPopupForm::KapanisAdimlari()
{
    QList<int> adimlar;
    for (int a = 1; a <= 3; ++a)
        adimlar << 255 - (a * a * 28 + 3);
    return adimlar;
}

void TPopupForm::SolmaAdimi(int Alfa)
{
    PencereSaydamligiAyarla(this, true, false, 0, quint8(std::clamp(Alfa, 0, 255)));
}

void TPopupForm::Popup(QWidget *kontrol, int x, int y)
{
    // The last caller's answer is still in a shared picker; unless it were reset, closing without
    // a choice would report that answer again.
    Selected = false;
    // Has to come before adjustSize, since the list picker fixes its size here and the position
    // below is worked out from the final size.
    Hazirla();
    adjustSize();
    QScreen *ekran = kontrol ? kontrol->screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    QPoint konum;
    if (kontrol) {
        konum = PopupKonumu(QRect(kontrol->mapToGlobal(QPoint(0, 0)), kontrol->size()), size(), alan, x, y);
    } else {
        // right() is the last pixel inside, hence the + 1: on a screen 1024 wide a picker of 200
        // starts at 824 at the latest. The inner max keeps the upper bound from going below 0,
        // which std::clamp does not allow.
        konum = QPoint(std::clamp(x, 0, std::max(0, alan.right() + 1 - width())),
                       std::clamp(y, 0, std::max(0, alan.bottom() + 1 - height())));
    }
    move(konum);
    setEnabled(true);
    // Made transparent before it is shown, so that it does not flash up at full opacity ahead of
    // the first step.
    if (fAnimation)
        SolmaAdimi(0);
    show();
    raise();
    activateWindow();
    if (fAnimation) {
        QPointer<TPopupForm> bu(this);
        for (int alfa : AcilisAdimlari()) {
            // the events let in between may close the picker again
            if (!bu || !isVisible())
                return;
            SolmaAdimi(alfa);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

void TPopupForm::Sec()
{
    // Set before close(), which leads to hideEvent and so to the receiver that reads it.
    Selected = true;
    close();
}

void TPopupForm::keyPressEvent(QKeyEvent *olay)
{
    const bool altYukari = olay->key() == Qt::Key_Up && (olay->modifiers() & Qt::AltModifier);
    if (olay->key() == Qt::Key_Escape || altYukari) {
        Vazgecildi();
        Selected = false;
        close();
        return;
    }
    QFrame::keyPressEvent(olay);
}

void TPopupForm::closeEvent(QCloseEvent *olay)
{
    if (fAnimation && isVisible())
        for (int alfa : KapanisAdimlari())
            SolmaAdimi(alfa);
    QFrame::closeEvent(olay);
}

// The report hangs on hiding, not on closing, so a hide() without a close event is reported too.
void TPopupForm::hideEvent(QHideEvent *olay)
{
    QFrame::hideEvent(olay);
    PencereSaydamligiAyarla(this, false, false, 0, 255);
    // Cleared before the call: the receiver may open the picker again for itself.
    std::function<void()> kapandi = std::move(OnClosed);
    // A moved-from std::function is left in an unspecified state; only the explicit null makes
    // sure that a second hide calls nobody.
    OnClosed = nullptr;
    if (kapandi)
        kapandi();
}

void TPopupForm::paintEvent(QPaintEvent *olay)
{
    QFrame::paintEvent(olay);
    QPainter p(this);
    p.setPen(QColor(172, 168, 153));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Window));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

// ---- TPopupTakvim ----

TPopupTakvim::TPopupTakvim(QWidget *parent) : TPopupForm(parent)
{
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    Takvim = new QCalendarWidget(this);
    Takvim->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Takvim->setGridVisible(true);
    Takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    yerlesim->addWidget(Takvim);
    // Both signals choose a day: clicked comes from the mouse, activated also from Enter. Tarih is
    // stored before Sec, as the receiver runs inside it.
    connect(Takvim, &QCalendarWidget::activated, this, [this](QDate gun) {
        Tarih = gun;
        Sec();
    });
    connect(Takvim, &QCalendarWidget::clicked, this, [this](QDate gun) {
        Tarih = gun;
        Sec();
    });
    Tarih = TAkilliAlan::Bugun();
}

void TPopupTakvim::Hazirla()
{
    // the smart field's clock, which tests set
    if (!Tarih.isValid())
        Tarih = TAkilliAlan::Bugun();
    Takvim->setSelectedDate(Tarih);
    Takvim->setCurrentPage(Tarih.year(), Tarih.month());
    Takvim->setFocus();
}

// ---- TPopupListe ----

namespace {

// A "--" item is drawn as a line across the row and can never be selected.
class TListeCizici : public QStyledItemDelegate
{
public:
    TListeCizici(TPopupListe *liste) : QStyledItemDelegate(liste), fListe(liste) {}
    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override
    {
        const QColor zemin = fListe->Liste->palette().color(QPalette::Base);
        const QString metin = indeks.data().toString();
        if (metin == TPopupListe::Ayirici()) {
            p->fillRect(secenek.rect, zemin);
            // 48 * 100 / 255 is 18 in whole numbers, so the line has the background darkened by a
            // factor of 1.18.
            p->setPen(zemin.darker(100 + 48 * 100 / 255));
            const int y = secenek.rect.top() + int(std::nearbyint(secenek.rect.height() / 2.0));
            p->drawLine(secenek.rect.left(), y, fListe->Liste->viewport()->width() - 1, y);
            return;
        }
        const bool secili = secenek.state & QStyle::State_Selected;
        QColor arka = zemin, yazi = Renge(fListe->RenkMetinInAktif);
        if (secili) {
            // If the active background equals the list's own, a selected row could not be told
            // from the rest, so the system's highlight colours take over.
            const bool sistem = Renge(fListe->RenkZeminAktif) == zemin;
            arka = sistem ? secenek.palette.color(QPalette::Highlight) : Renge(fListe->RenkZeminAktif);
            yazi = sistem ? secenek.palette.color(QPalette::HighlightedText) : Renge(fListe->RenkMetinAktif);
        }
        p->fillRect(secenek.rect, arka);
        p->setPen(yazi);
        p->drawText(secenek.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, metin);
    }

private:
    TPopupListe *fListe;
};

} // namespace

TPopupListe::TPopupListe(QWidget *parent) : TPopupForm(parent)
{
    setWindowTitle(QStringLiteral("Seç"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    Liste = new QListWidget(this);
    Liste->setFrameShape(QFrame::NoFrame);
    Liste->setUniformItemSizes(true);
    Liste->setMouseTracking(true);
    // The view does not take ownership of a delegate; the picker, passed as its parent, deletes
    // it.
    Liste->setItemDelegate(new TListeCizici(this));
    yerlesim->addWidget(Liste);
    connect(Liste, &QListWidget::itemEntered, this, [this](QListWidgetItem *oge) {
        if (oge->flags() & Qt::ItemIsSelectable)
            Liste->setCurrentItem(oge);
    });
    connect(Liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *oge) {
        if (oge->flags() & Qt::ItemIsSelectable)
            Secildi();
    });
    // The list holds the focus, so Enter has to be caught there before QListWidget handles it.
    Liste->installEventFilter(this);
}

void TPopupListe::setOgeler(const QStringList &ogeler)
{
    Liste->clear();
    for (const QString &oge : ogeler) {
        auto *o = new QListWidgetItem(oge, Liste);
        if (oge == Ayirici())
            o->setFlags(Qt::NoItemFlags);
    }
}

void TPopupListe::Hazirla()
{
    Liste->clearSelection();
    Liste->setCurrentRow(-1);
    // An empty Text is the beginning of every text, so the first item that is not a separator then
    // becomes current.
    const QString aranan = TurkceBuyukHarfeCevir(Text);
    for (int i = 0; i < Liste->count(); ++i) {
        const QString oge = Liste->item(i)->text();
        if (oge != Ayirici() && TurkceBuyukHarfeCevir(oge.left(aranan.size())) == aranan) {
            Liste->setCurrentRow(i);
            break;
        }
    }
    const QFontMetrics olcu(Liste->font());
    const int satir = olcu.height();
    int enGenis = EnAzGenislik - 4;
    for (int i = 0; i < Liste->count(); ++i)
        enGenis = std::max(enGenis, olcu.horizontalAdvance(Liste->item(i)->text()) + 4);
    // 40 items with a LineCount of 15 show 15 rows, and an empty list still gets the height of
    // one.
    const int gorunen = std::max(1, std::min<int>(Liste->count(), LineCount));
    Liste->setFixedSize(enGenis, gorunen * satir);
    for (int i = 0; i < Liste->count(); ++i)
        Liste->item(i)->setSizeHint(QSize(enGenis, satir));
    Liste->setVerticalScrollBarPolicy(Liste->count() > LineCount ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QPalette renkler = Liste->palette();
    // The picker's Window colour, which its caller may set, becomes the list background that the
    // delegate paints with.
    renkler.setColor(QPalette::Base, palette().color(QPalette::Window));
    Liste->setPalette(renkler);
    Liste->setFocus();
}

void TPopupListe::Vazgecildi()
{
    Text = BosSecim();
}

bool TPopupListe::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == Liste && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            Secildi();
            return true;
        }
    }
    return TPopupForm::eventFilter(nesne, olay);
}

void TPopupListe::Secildi()
{
    QListWidgetItem *oge = Liste->currentItem();
    if (oge && oge->isSelected() && oge->text() != Ayirici()) {
        Text = oge->text();
        ItemIndex = Liste->row(oge);
    } else {
        // Sec still sets Selected after this, so a receiver has to compare Text with the marker as
        // well.
        Text = BosSecim();
        ItemIndex = -1;
    }
    Sec();
}

// ---- TPopupRenkTablosu and TPopupRenk ----

TPopupRenkTablosu::TPopupRenkTablosu(QWidget *parent) : TRenkTablosu(parent)
{
    SetOtomatikRenkSecenegi(true);
    SetRenkTablosuTipi(rttOffice);
    SetRenk(0);
    setMouseTracking(true);
    // An item view gets its mouse moves through the viewport, so tracking has to be on there as
    // well.
    viewport()->setMouseTracking(true);
}

std::optional<qint64> TPopupRenkTablosu::NoktadakiRenk(QPoint nokta) const
{
    const QModelIndex hucre = indexAt(nokta);
    if (!hucre.isValid())
        return std::nullopt;
    return qint64(MetniTamsayiyaCevir(Cells(hucre.column(), hucre.row())));
}

void TPopupRenkTablosu::mouseMoveEvent(QMouseEvent *olay)
{
    const QModelIndex hucre = indexAt(olay->position().toPoint());
    if (hucre.isValid() && hucre != currentIndex())
        setCurrentIndex(hucre);
}

TPopupRenk::TPopupRenk(QWidget *parent) : TPopupForm(parent)
{
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    Tablo = new TPopupRenkTablosu(this);
    yerlesim->addWidget(Tablo);
    Tablo->OnRenkSecildi = [this](TRenkTablosu *tablo) {
        Renk = tablo->Renk();
        Sec();
    };
}

void TPopupRenk::Hazirla()
{
    if (Tablo->RenkTablosuTipi() != RenkTablosuTipi)
        Tablo->SetRenkTablosuTipi(RenkTablosuTipi);
    Tablo->SetRenk(qint32(Renk));
    Tablo->setFocus();
}

// ---- the shared pickers ----

namespace {

template <typename T> T *Paylasilan(QPointer<T> &tutucu)
{
    if (!tutucu) {
        tutucu = new T;
        // The picker has no parent, so its deletion is tied to the end of the program, while the
        // application object still exists. The QPointer then goes null.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, tutucu.data(), &QObject::deleteLater);
    }
    return tutucu.data();
}

} // namespace

TPopupTakvim *PopupTakvim()
{
    static QPointer<TPopupTakvim> tutucu;
    return Paylasilan(tutucu);
}

TPopupListe *PopupListe()
{
    static QPointer<TPopupListe> tutucu;
    return Paylasilan(tutucu);
}

TPopupRenk *PopupRenk()
{
    static QPointer<TPopupRenk> tutucu;
    return Paylasilan(tutucu);
}
