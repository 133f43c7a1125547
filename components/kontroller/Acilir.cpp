#include "components/kontroller/Acilir.h"

#include "common/Cevirmeler_Harf.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/AkilliAlanYordamlari.h"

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
}

QList<int> TPopupForm::AcilisAdimlari()
{
    QList<int> adimlar;
    for (int i = 1; i <= 6; ++i)
        adimlar << i * i * 7 + 3;
    return adimlar;
}

void TPopupForm::Popup(QWidget *kontrol, int x, int y)
{
    Selected = false;
    Hazirla();
    adjustSize();
    QScreen *ekran = kontrol ? kontrol->screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    QPoint konum;
    if (kontrol) {
        konum = PopupKonumu(QRect(kontrol->mapToGlobal(QPoint(0, 0)), kontrol->size()), size(), alan, x, y);
    } else {
        konum = QPoint(std::clamp(x, 0, std::max(0, alan.right() + 1 - width())),
                       std::clamp(y, 0, std::max(0, alan.bottom() + 1 - height())));
    }
    move(konum);
    setEnabled(true);
    const bool canlandir = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    if (canlandir)
        setWindowOpacity(0);
    show();
    raise();
    activateWindow();
    if (canlandir) {
        for (int alfa : AcilisAdimlari()) {
            setWindowOpacity(alfa / 255.0);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

void TPopupForm::Sec()
{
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

void TPopupForm::hideEvent(QHideEvent *olay)
{
    QFrame::hideEvent(olay);
    setWindowOpacity(1);
    // Cleared before the call: the receiver may open the picker again for itself.
    std::function<void()> kapandi = std::move(OnClosed);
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
            p->setPen(zemin.darker(100 + 48 * 100 / 255));
            const int y = secenek.rect.top() + int(std::nearbyint(secenek.rect.height() / 2.0));
            p->drawLine(secenek.rect.left(), y, fListe->Liste->viewport()->width() - 1, y);
            return;
        }
        const bool secili = secenek.state & QStyle::State_Selected;
        QColor arka = zemin, yazi = Renge(fListe->RenkMetinInAktif);
        if (secili) {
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
    const int gorunen = std::max(1, std::min<int>(Liste->count(), LineCount));
    Liste->setFixedSize(enGenis, gorunen * satir);
    for (int i = 0; i < Liste->count(); ++i)
        Liste->item(i)->setSizeHint(QSize(enGenis, satir));
    Liste->setVerticalScrollBarPolicy(Liste->count() > LineCount ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QPalette renkler = Liste->palette();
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
        Text = BosSecim();
        ItemIndex = -1;
    }
    Sec();
}

// ---- TPopupRenkTablosu and TPopupRenk ----

TPopupRenkTablosu::TPopupRenkTablosu(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

const QList<TRenk> &TPopupRenkTablosu::Palet()
{
    // The office palette, row by row ($00BBGGRR).
    static const QList<TRenk> palet = {0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,
                                       0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
                                       0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,
                                       0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
                                       0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF};
    return palet;
}

QSize TPopupRenkTablosu::sizeHint() const
{
    return QSize(Sutun * HucreGenisligi, OtomatikYukseklik + Satir * HucreYuksekligi);
}

std::optional<qint64> TPopupRenkTablosu::NoktadakiRenk(QPoint nokta) const
{
    if (nokta.x() < 0 || nokta.y() < 0 || nokta.x() >= Sutun * HucreGenisligi)
        return std::nullopt;
    if (nokta.y() < OtomatikYukseklik)
        return -1;
    const int satir = (nokta.y() - OtomatikYukseklik) / HucreYuksekligi;
    if (satir >= Satir)
        return std::nullopt;
    return qint64(Palet().at(satir * Sutun + nokta.x() / HucreGenisligi));
}

void TPopupRenkTablosu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, Sutun * HucreGenisligi, OtomatikYukseklik), Qt::AlignCenter, QStringLiteral("Otomatik"));
    for (int i = 0; i < Palet().size(); ++i) {
        const QRect hucre((i % Sutun) * HucreGenisligi, OtomatikYukseklik + (i / Sutun) * HucreYuksekligi,
                          HucreGenisligi, HucreYuksekligi);
        p.fillRect(hucre.adjusted(2, 2, -2, -2), Renge(Palet().at(i)));
        if (Renk == qint64(Palet().at(i)))
            p.drawRect(hucre.adjusted(0, 0, -1, -1));
    }
    if (Renk == -1)
        p.drawRect(QRect(0, 0, Sutun * HucreGenisligi - 1, OtomatikYukseklik - 1));
}

void TPopupRenkTablosu::mouseMoveEvent(QMouseEvent *olay)
{
    if (const auto renk = NoktadakiRenk(olay->position().toPoint())) {
        Renk = *renk;
        update();
    }
}

void TPopupRenkTablosu::mouseReleaseEvent(QMouseEvent *olay)
{
    if (const auto renk = NoktadakiRenk(olay->position().toPoint())) {
        Renk = *renk;
        if (OnSecildi)
            OnSecildi();
    }
}

void TPopupRenkTablosu::keyPressEvent(QKeyEvent *olay)
{
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && OnSecildi) {
        OnSecildi();
        return;
    }
    QWidget::keyPressEvent(olay);
}

TPopupRenk::TPopupRenk(QWidget *parent) : TPopupForm(parent)
{
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    Tablo = new TPopupRenkTablosu(this);
    Tablo->setFixedSize(Tablo->sizeHint());
    yerlesim->addWidget(Tablo);
    Tablo->OnSecildi = [this] {
        Renk = Tablo->Renk;
        Sec();
    };
}

void TPopupRenk::Hazirla()
{
    Tablo->Renk = Renk;
    Tablo->setFocus();
}

// ---- the shared pickers ----

namespace {

template <typename T> T *Paylasilan(QPointer<T> &tutucu)
{
    if (!tutucu) {
        tutucu = new T;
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
