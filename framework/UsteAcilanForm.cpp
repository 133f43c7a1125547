/*
 * Builds pop-up dialogs with a title band, a content area, a round save button and a pulsing
 * frame, and on this base a grid pick form, a tree pick form and a record entry form. Buttons,
 * Escape and close requests start the controller's Kayit or Kapat operation, whose perform handler
 * leaves the dialog through Kapan with Tag 1 for accepted or 0 for cancelled. The pick forms share
 * the search box and key handling, and each supplies its own list and search. Execute shows a pick
 * form and reads Tag, after which Secilen gives fields of the current row.
 */
#include "framework/UsteAcilanForm.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kUstBant = 79;
constexpr int kAltBant = 45;
constexpr int kTamamBoyu = 50;
constexpr TRenk kKirmizi = 0x000000FF;

void BantHazirla(QLabel *bant, const QColor &renk)
{
    bant->setScaledContents(true);
    bant->setAutoFillBackground(true);
    QPalette p = bant->palette();
    p.setColor(QPalette::Window, renk);
    bant->setPalette(p);
}

// TRenk keeps red in the lowest byte, then green, then blue, the reverse of QRgb. So kKirmizi,
// 0x000000FF, becomes QColor(255, 0, 0); the bits above the lowest 24 are ignored.
QColor QRenk(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// A selected row keeps the selection colours while the list has no focus.
void SecimRenginiKoru(QWidget *liste)
{
    QPalette p = liste->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    liste->setPalette(p);
}

} // namespace

// ---- The base form ----

TUsteAcilanBazForm::TUsteAcilanBazForm(QWidget *ebeveyn) : QDialog(ebeveyn)
{
    setWindowTitle(QStringLiteral("Üste Açılan Baz Formu"));
    Istemci = new QWidget(this);
    Istemci->setObjectName(QStringLiteral("Istemci"));
    Istemci->move(CerceveKalinligi, CerceveKalinligi);

    UstResim = new QLabel(Istemci);
    UstResim->setObjectName(QStringLiteral("UstResim"));
    BantHazirla(UstResim, palette().color(QPalette::Midlight));
    AltResim = new QLabel(Istemci);
    AltResim->setObjectName(QStringLiteral("AltResim"));
    BantHazirla(AltResim, palette().color(QPalette::Midlight));

    Simge = new QLabel(Istemci);
    Simge->setObjectName(QStringLiteral("Simge"));
    Simge->setAlignment(Qt::AlignCenter);
    lblBaslik = new QLabel(Istemci);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    lblBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont baslikYazisi = lblBaslik->font();
    baslikYazisi.setBold(true);
    baslikYazisi.setPointSizeF(baslikYazisi.pointSizeF() * 1.4);
    lblBaslik->setFont(baslikYazisi);
    lblAciklama = new QLabel(Istemci);
    lblAciklama->setObjectName(QStringLiteral("lblAciklama"));
    lblAciklama->setWordWrap(true);
    lblAciklama->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnKapat = new QPushButton(QStringLiteral("X"), Istemci);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setFixedSize(24, 15);
    btnKapat->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #c0392b; border: none; }"
                                           "QPushButton:hover { background: #e74c3c; }"));

    dxAnaLayout = new QWidget(Istemci);
    dxAnaLayout->setObjectName(QStringLiteral("dxAnaLayout"));
    dxAnaLayoutGroup_Root = new QVBoxLayout(dxAnaLayout);
    dxAnaLayoutGroup_Root->setObjectName(QStringLiteral("dxAnaLayoutGroup_Root"));
    dxAnaLayoutGroup_Root->setContentsMargins(8, 8, 8, 16);

    GolgeTamam = new QLabel(Istemci);
    GolgeTamam->setObjectName(QStringLiteral("GolgeTamam"));
    btnTamam = new QPushButton(QStringLiteral("Kaydet"), Istemci);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setFixedSize(kTamamBoyu, kTamamBoyu);
    btnTamam->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #27ae60; border-radius: 25px; }"
                                           "QPushButton:hover { background: #2ecc71; }"));
    // Enter belongs to the form's own handling, never to a default button.
    for (QPushButton *d : {btnKapat, btnTamam}) {
        d->setAutoDefault(false);
        d->setDefault(false);
        d->setFocusPolicy(Qt::NoFocus);
    }
    UstResim->lower();
    GolgeTamam->stackUnder(btnTamam);

    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setFormTipi(tftUsteAcilanBanner);
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Üste Açılan Baz Form"));
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] { KayitGerceklestir(); };
    VelnaForm1->Islemler()->Kapat->OnGerceklestir = [this] { KapatGerceklestir(); };
    connect(btnTamam, &QPushButton::clicked, VelnaForm1, &TVelnaForm::Kayit);
    connect(btnKapat, &QPushButton::clicked, VelnaForm1, &TVelnaForm::Kapat);

    fCerceveTimer = new QTimer(this);
    fCerceveTimer->setInterval(10);
    connect(fCerceveTimer, &QTimer::timeout, this, &TUsteAcilanBazForm::CerceveAdimi);

    for (QWidget *w : {static_cast<QWidget *>(UstResim), static_cast<QWidget *>(Simge),
                       static_cast<QWidget *>(lblBaslik), static_cast<QWidget *>(lblAciklama)})
        w->installEventFilter(this);
}

TUsteAcilanBazForm::~TUsteAcilanBazForm()
{
    fCerceveTimer->stop();
}

void TUsteAcilanBazForm::KayitGerceklestir()
{
    Kapan(1);
}

void TUsteAcilanBazForm::KapatGerceklestir()
{
    Kapan(0);
}

// Tag has to be set before done(), because done() ends the modal loop and Execute then reads it.
// fKapaniyor is true only while done() runs, so that closeEvent and reject let the close through;
// it is cleared again because the same form can be shown once more.
void TUsteAcilanBazForm::Kapan(int tag)
{
    Tag = tag;
    // Data bindings read the result through the property system.
    setProperty("Tag", tag);
    fCerceveTimer->stop();
    fKapaniyor = true;
    done(tag == 1 ? QDialog::Accepted : QDialog::Rejected);
    fKapaniyor = false;
}

void TUsteAcilanBazForm::reject()
{
    if (fKapaniyor)
        QDialog::reject();
    else
        VelnaForm1->Kapat();
}

// The brightness climbs by 2 and falls by 4 per tick. At the 10 ms interval that is 50 ticks up
// and 25 down, about three quarters of a second for one pulse. Both steps divide 100, so the value
// turns exactly at 100 and 0 and never leaves that range, which CerceveRengi needs for its two
// shares.
void TUsteAcilanBazForm::CerceveAdimi()
{
    if (!fCerceveParlakligiTersYon) {
        fCerceveParlakligi += 2;
        if (fCerceveParlakligi >= 100)
            fCerceveParlakligiTersYon = true;
    } else {
        fCerceveParlakligi -= 4;
        if (fCerceveParlakligi <= 0)
            fCerceveParlakligiTersYon = false;
    }
    update();
}

TRenk TUsteAcilanBazForm::CerceveRengi() const
{
    // The content colour of the look is the window colour of the palette (system colour 5).
    const TRenk a = RenkTonuDegistir(RenkRGB(0xFF000005), -52, false);
    return IkiRengiOranlaKaristir(a, kKirmizi, qint16(fCerceveParlakligi), qint16(100 - fCerceveParlakligi));
}

// changeEvent passes the window's active state, so the pulse runs only while the form is active.
// The explicit update() matters when the timer stops, as no further tick would repaint the frame.
void TUsteAcilanBazForm::CerceveyiSifirla(bool calissin)
{
    fCerceveParlakligi = 0;
    fCerceveParlakligiTersYon = false;
    if (calissin)
        fCerceveTimer->start();
    else
        fCerceveTimer->stop();
    update();
}

// Places the parts by hand around the content. With true, from showEvent, the content takes its
// layout's hint and the form is resized to fit; with false, from resizeEvent, the form is not
// resized, which keeps resize and resizeEvent from calling each other without end.
void TUsteAcilanBazForm::Yerlestir(bool otomatikBoyut)
{
    QSize icerik =
        otomatikBoyut ? dxAnaLayout->sizeHint().expandedTo(dxAnaLayout->minimumSizeHint()) : dxAnaLayout->size();
    icerik = icerik.expandedTo(QSize(240, 0));
    const int W = icerik.width();
    dxAnaLayout->setGeometry(0, kUstBant, W, icerik.height());
    UstResim->setGeometry(0, 0, W, kUstBant);

    const int simgeBoyu = kUstBant - 16;
    const bool resimVar = !Simge->pixmap().isNull();
    // An icon without a picture gets width 0, and the title moves left into its place: with
    // kUstBant 79 the icon is 63 wide and the title starts at x 79, without a picture at 16.
    Simge->setGeometry(8, 8, resimVar ? simgeBoyu : 0, simgeBoyu);
    btnKapat->move(UstResim->geometry().right() - 1 - btnKapat->width() + 1, 1);
    const int baslikSol = Simge->geometry().right() + 1 + 8;
    lblBaslik->setGeometry(baslikSol, Simge->y(), btnKapat->x() - baslikSol - 16, Simge->height() / 2);
    const int aciklamaSol = baslikSol + 3;
    const int aciklamaUst = lblBaslik->geometry().bottom() + 1;
    lblAciklama->setGeometry(aciklamaSol, aciklamaUst, btnKapat->x() - aciklamaSol,
                             qMax(0, Simge->height() - aciklamaUst));

    // QRect's right() and bottom() lie one pixel inside the edge, hence the + 1 terms. Content of
    // 240 by 100 ends at y 178, so the bottom band runs from 199 to 243; the button goes to x 182,
    // y 188 and so stands 11 pixels above the top of the band.
    const int altUst = dxAnaLayout->geometry().bottom() + 1 + 20;
    AltResim->setGeometry(0, altUst, W, kAltBant);
    btnTamam->move(AltResim->geometry().right() + 1 - btnTamam->width() - 8,
                   AltResim->geometry().bottom() + 1 - btnTamam->height() - 6);
    GolgeTamam->setGeometry(btnTamam->x() - 6, btnTamam->y() - 6, btnTamam->width() + 11, btnTamam->height() + 11);
    Istemci->setGeometry(CerceveKalinligi, CerceveKalinligi, W, altUst + kAltBant);
    for (QWidget *w : {static_cast<QWidget *>(Simge), static_cast<QWidget *>(lblBaslik),
                       static_cast<QWidget *>(lblAciklama), static_cast<QWidget *>(btnKapat)})
        w->raise();
    GolgeTamam->raise();
    btnTamam->raise();
    if (otomatikBoyut)
        resize(W + 2 * CerceveKalinligi, altUst + kAltBant + 2 * CerceveKalinligi);
    DugmeleriYerlestir();
}

void TUsteAcilanBazForm::DugmeleriYerlestir()
{
    QList<TvxDugme *> dugmeler = findChildren<TvxDugme *>(QString(), Qt::FindDirectChildrenOnly);
    dugmeler += Istemci->findChildren<TvxDugme *>(QString(), Qt::FindDirectChildrenOnly);
    for (TvxDugme *d : dugmeler) {
        if (d->Islem != diYok && FrameworkServisleri().DugmeIslemiKisayolu) {
            const QString kisayol =
                FrameworkServisleri().DugmeIslemiKisayolu(d->Islem).toString(QKeySequence::NativeText);
            if (!kisayol.isEmpty()) {
                // This runs at every layout, so a short cut already in the tooltip is not added
                // again. A button "Sil" with Ctrl+D and no tooltip gets "Sil (Ctrl+D)"; the next
                // pass finds Ctrl+D there and leaves it.
                const QString ipucu = d->toolTip();
                if (MetniKirp(ipucu).isEmpty())
                    d->setToolTip(d->text() + QStringLiteral(" (") + kisayol + QLatin1Char(')'));
                else if (!ipucu.contains(kisayol))
                    d->setToolTip(ipucu + QStringLiteral(" (") + kisayol + QLatin1Char(')'));
            }
        }
        // Centres the button on the bottom band, which is 45 high. By default nearbyint rounds
        // halves to the even number: a button 24 high leaves 10.5 and moves down 10, one 22 high
        // leaves 11.5 and moves down 12. A button on the form itself also needs the client area's
        // offset, since AltResim is placed in Istemci's coordinates.
        const double bosluk = (AltResim->height() - d->height()) / 2.0;
        const int ust = AltResim->geometry().top() + int(std::nearbyint(bosluk));
        const QPoint yer = d->parentWidget() == Istemci ? QPoint(d->x(), ust) : QPoint(d->x(), ust + Istemci->y());
        d->move(yer);
    }
}

void TUsteAcilanBazForm::showEvent(QShowEvent *olay)
{
    // Sizing waits for the show event, because by then the derived form has filled dxAnaLayout and
    // the layout can tell its real size.
    Yerlestir(true);
    lblBaslik->setText(windowTitle());
    raise();
    QDialog::showEvent(olay);
}

void TUsteAcilanBazForm::resizeEvent(QResizeEvent *olay)
{
    QDialog::resizeEvent(olay);
    Yerlestir(false);
}

void TUsteAcilanBazForm::changeEvent(QEvent *olay)
{
    // The constructor sets the window title before lblBaslik is made, so the label can still be
    // null here.
    if (olay->type() == QEvent::WindowTitleChange && lblBaslik)
        lblBaslik->setText(windowTitle());
    else if (olay->type() == QEvent::ActivationChange)
        CerceveyiSifirla(isActiveWindow());
    QDialog::changeEvent(olay);
}

void TUsteAcilanBazForm::hideEvent(QHideEvent *olay)
{
    fCerceveTimer->stop();
    QDialog::hideEvent(olay);
}

void TUsteAcilanBazForm::closeEvent(QCloseEvent *olay)
{
    if (!fKapaniyor) {
        // Only the controller's operations close the form.
        olay->ignore();
        VelnaForm1->Kapat();
        return;
    }
    fCerceveTimer->stop();
    QDialog::closeEvent(olay);
}

void TUsteAcilanBazForm::paintEvent(QPaintEvent *olay)
{
    QDialog::paintEvent(olay);
    QPainter p(this);
    const QColor renk = QRenk(CerceveRengi());
    const int k = CerceveKalinligi;
    p.fillRect(0, 0, width(), k, renk);
    p.fillRect(0, height() - k, width(), k, renk);
    p.fillRect(0, 0, k, height(), renk);
    p.fillRect(width() - k, 0, k, height(), renk);
}

void TUsteAcilanBazForm::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        olay->accept();
        VelnaForm1->Kapat();
        return;
    }
    // QDialog would press a default button on Enter. Going straight to QWidget skips that, so
    // Enter has an effect only where a control or an event filter gives it one.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        QWidget::keyPressEvent(olay);
        return;
    }
    QDialog::keyPressEvent(olay);
}

bool TUsteAcilanBazForm::eventFilter(QObject *nesne, QEvent *olay)
{
    // The bands and labels of the top move the form as a caption would.
    const bool fareOlayi = olay->type() == QEvent::MouseButtonPress || olay->type() == QEvent::MouseMove ||
                           olay->type() == QEvent::MouseButtonRelease;
    if (fareOlayi && (nesne == UstResim || nesne == Simge || nesne == lblBaslik || nesne == lblAciklama)) {
        // Only a mouse event may be read as one.
        auto *fare = static_cast<QMouseEvent *>(olay);
        switch (olay->type()) {
        case QEvent::MouseButtonPress:
            if (fare->button() == Qt::LeftButton) {
                fSurukleniyor = true;
                // Keeps where on the form the mouse was pressed. Pressed at (500, 300) with the
                // form at (400, 280) gives (100, 20); when the mouse reaches (520, 310), the form
                // moves to (420, 290).
                fSuruklemeNoktasi = fare->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (fSurukleniyor && (fare->buttons() & Qt::LeftButton)) {
                move(fare->globalPosition().toPoint() - fSuruklemeNoktasi);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            fSurukleniyor = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// ---- What the pick forms share ----

TUsteAcilanSecimTemeli::TUsteAcilanSecimTemeli(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    btnTamam->setText(QStringLiteral("Seç"));
    setWindowTitle(QStringLiteral("SEÇİM FORMU"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Seçim Formu"));

    dxAnaLayoutDisGrup = new QWidget(dxAnaLayout);
    dxAnaLayoutDisGrup->setObjectName(QStringLiteral("dxAnaLayoutDisGrup"));
    auto *dis = new QVBoxLayout(dxAnaLayoutDisGrup);
    dis->setContentsMargins(0, 0, 0, 0);
    dxAnaLayoutGroup_Root->addWidget(dxAnaLayoutDisGrup);

    lgArama = new QWidget(dxAnaLayoutDisGrup);
    lgArama->setObjectName(QStringLiteral("lgArama"));
    auto *arama = new QHBoxLayout(lgArama);
    arama->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(lgArama);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(21, 21);
    arama->addWidget(Image1);
    aAra_GY = new TvxTextEdit(lgArama);
    aAra_GY->setObjectName(QStringLiteral("aAra_GY"));
    arama->addWidget(aAra_GY, 1);
    dis->addWidget(lgArama);

    lgSecimListesi = new QWidget(dxAnaLayoutDisGrup);
    lgSecimListesi->setObjectName(QStringLiteral("lgSecimListesi"));
    auto *liste = new QVBoxLayout(lgSecimListesi);
    liste->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(lgSecimListesi, 1);

    lgAramaIpucu = new QWidget(dxAnaLayoutDisGrup);
    lgAramaIpucu->setObjectName(QStringLiteral("lgAramaIpucu"));
    auto *ipucu = new QHBoxLayout(lgAramaIpucu);
    ipucu->setContentsMargins(0, 0, 0, 0);
    Altmetin3 = new QLabel(QStringLiteral("Operatörler : (*) Bilinmeyen karakter dizesi, (?) Bilinmeyen karakter, "
                                          "(+) İçinde geçen, (-) Hariç"),
                           lgAramaIpucu);
    Altmetin3->setObjectName(QStringLiteral("Altmetin3"));
    ipucu->addWidget(Altmetin3);
    dis->addWidget(lgAramaIpucu);
    lgAramaIpucu->hide();

    vbListe = new TvxVeriBaglantisi(this);
    vbListe->setObjectName(QStringLiteral("vbListe"));

    // Every change of the search text applies at once.
    connect(aAra_GY, &QLineEdit::textChanged, this, [this] { AramaDegisti(); });
    aAra_GY->installEventFilter(this);
}

// Derived constructors pass a list that has no parent yet; from here lgSecimListesi owns it. The
// event filter brings its Enter key to the form, and a double click picks the row through the same
// Kayit operation as the button.
void TUsteAcilanSecimTemeli::ListeyiYerlestir(QAbstractItemView *liste)
{
    liste->setParent(lgSecimListesi);
    lgSecimListesi->layout()->addWidget(liste);
    liste->setMinimumSize(480, 300);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    SecimRenginiKoru(liste);
    liste->installEventFilter(this);
    connect(liste, &QAbstractItemView::doubleClicked, VelnaForm1, &TVelnaForm::Kayit);
}

// Ties a field name, as later asked of Secilen, to a column of the list. When several fields are
// marked as code, the last one added wins.
void TUsteAcilanSecimTemeli::AlanEkle(const QString &AlanAdi, int Sutun, bool KodSutunudur)
{
    fAlanlar.append({AlanAdi, Sutun, KodSutunudur});
    if (KodSutunudur)
        fKodSutunu = Sutun;
}

// Null comes back when no row is current, when the name is unknown and when its column is
// negative. The loop does not stop at the first match, so of two entries with one name the later
// counts.
QVariant TUsteAcilanSecimTemeli::Secilen(const QString &AlanAdi) const
{
    if (!Liste()->currentIndex().isValid())
        return QVariant();
    const QString ad = TurkceUpperCase(AlanAdi);
    QVariant sonuc;
    for (const TUsteAcilanSecimFormuAlani &alan : fAlanlar)
        if (TurkceUpperCase(alan.AlanAdi) == ad)
            sonuc = alan.Sutun < 0 ? QVariant() : OdakDegeri(alan.Sutun);
    return sonuc;
}

void TUsteAcilanSecimTemeli::setSiraNoSutunu(int Sutun)
{
    fSiraNoSutunu = Sutun;
    GridSiraNoSutunuAta(Liste(), Sutun);
}

void TUsteAcilanSecimTemeli::setAramaTipi(TUsteAcilanSecimFormuAramaTipi Tip)
{
    fAramaTipi = Tip;
    lgAramaIpucu->setVisible(Tip == sfatFiltre);
}

// May be called repeatedly on one form. The list is loaded before the search text is set; without
// a table name or free SQL nothing is loaded here, and the rows the list already holds are used.
// True comes back only if the form was left through Kapan(1).
bool TUsteAcilanSecimTemeli::Execute(const QString &Aranan)
{
    ExecuteOncesi();
    if (!MetniKirp(vbListe->TabloAdi).isEmpty() || vbListe->SerbestSQL())
        vbListe->Hazirla();
    {
        // With signals on, this would search before the form is laid out, and showEvent would then
        // search again. Blocking them leaves the one search to showEvent.
        const QSignalBlocker kilit(aAra_GY);
        aAra_GY->setText(Aranan);
    }
    Tag = 0;
    ModalGoster(this);
    return Tag == 1;
}

void TUsteAcilanSecimTemeli::showEvent(QShowEvent *olay)
{
    TUsteAcilanBazForm::showEvent(olay);
    if (!aAra_GY->text().isEmpty())
        AramaDegisti();
    KontroleOdaklan(aAra_GY);
}

bool TUsteAcilanSecimTemeli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress && (nesne == aAra_GY || nesne == Liste())) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        const int k = tus->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            VelnaForm1->Kayit();
            return true;
        }
        // Left and Right move only the cursor in the text. Escape is left out because a key event
        // that its receiver ignores climbs to the parents, so a copy could bring a second Escape
        // to the form.
        if (nesne == aAra_GY && k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Escape) {
            // Moving keys also move in the list; a key that types goes only to the editor, so that the list's
            // own incremental search does not fight the search text.
            if (tus->text().isEmpty() || !tus->text().at(0).isPrint()) {
                // The copy comes back through this filter with the list as its target. Enter never
                // gets this far and the branch above tests for aAra_GY, so the copy goes on to the
                // list without being copied again.
                QKeyEvent kopya(QEvent::KeyPress, k, tus->modifiers(), tus->text());
                QCoreApplication::sendEvent(Liste(), &kopya);
            }
            if (k == Qt::Key_Up || k == Qt::Key_Down)
                return true;
        }
    }
    return TUsteAcilanBazForm::eventFilter(nesne, olay);
}

// ---- Grid pick form ----

TUsteAcilanSecimFormu::TUsteAcilanSecimFormu(QWidget *ebeveyn) : TUsteAcilanSecimTemeli(ebeveyn)
{
    grListe = new QTableView;
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->verticalHeader()->hide();
    grListe->setModel(new TvxGridModeli(grListe));
    ListeyiYerlestir(grListe);
    GridOtomatikSutunGenisligiAta(grListe, true);
    vbListe->GridView = grListe;
    GridAramaPaneli(grListe)->setGenisletilmisSozdizimi(true);
}

QAbstractItemView *TUsteAcilanSecimFormu::Liste() const
{
    return grListe;
}

void TUsteAcilanSecimFormu::ExecuteOncesi()
{
    // Execute sets the search text with signals blocked, and showEvent searches only for a text
    // that is not empty. A filter left by the last run would therefore stay on when the form opens
    // with an empty text.
    GridBulFiltresiAta(grListe, QString());
}

QVariant TUsteAcilanSecimFormu::OdakDegeri(int Sutun) const
{
    return Grid_HucreDegeri(grListe, Sutun, -1);
}

void TUsteAcilanSecimFormu::AramaDegisti()
{
    const QString metin = aAra_GY->text();
    if (fAramaTipi == sfatFiltre) {
        GridBulFiltresiAta(grListe, AramaFiltreMetniOlustur(metin, false));
        return;
    }
    QAbstractItemModel *m = grListe->model();
    if (!m)
        return;
    // An empty text goes back to the first row that is not hidden and keeps the current column;
    // with no current cell the column is -1, which qMax turns into 0.
    if (metin.isEmpty()) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (!grListe->isRowHidden(r)) {
                grListe->setCurrentIndex(m->index(r, qMax(0, grListe->currentIndex().column())));
                break;
            }
        return;
    }
    // An equal code first, then a cell starting with the text, then one holding all its words.
    int bulunan = -1;
    // Each search runs only if the ones before it found nothing, so bulunan belongs to the best
    // kind of match. The test for equality is left out when no field was marked as code. When
    // nothing matches, the current row stays where it was.
    const bool bulundu =
        (fKodSutunu >= 0 && Grid_KolonlardaDegerAra(grListe, {}, metin, 0, false, gaeEsit, false, bulunan)) ||
        Grid_KolonlardaDegerAra(grListe, {}, metin, 0, false, gaeIleBaslayan, false, bulunan) ||
        Grid_KolonlardaDegerAra(grListe, {}, metin, 0, false, gaeTumKelimeler, false, bulunan);
    if (bulundu)
        Grid_KaydaGit(grListe, bulunan, false);
}

// ---- Tree pick form ----

TUsteAcilanAgacSecimFormu::TUsteAcilanAgacSecimFormu(QWidget *ebeveyn) : TUsteAcilanSecimTemeli(ebeveyn)
{
    tvListe = new QTreeView;
    tvListe->setObjectName(QStringLiteral("tvListe"));
    tvListe->setExpandsOnDoubleClick(false);
    tvListe->setModel(new QStandardItemModel(tvListe));
    ListeyiYerlestir(tvListe);
    GridOtomatikSutunGenisligiAta(tvListe, true);
}

QAbstractItemView *TUsteAcilanAgacSecimFormu::Liste() const
{
    return tvListe;
}

QVariant TUsteAcilanAgacSecimFormu::OdakDegeri(int Sutun) const
{
    return tvListe->currentIndex().siblingAtColumn(Sutun).data(Qt::EditRole);
}

namespace {

// Lists the tree from top to bottom, each parent before its children: A with A1 and A2, then B,
// gives A, A1, A2, B. AramaDegisti relies on this order, reading it backwards to meet children
// first and forwards to find the topmost row.
void DugumleriTopla(const QAbstractItemModel *m, const QModelIndex &ust, QList<QModelIndex> &liste)
{
    for (int r = 0; r < m->rowCount(ust); ++r) {
        const QModelIndex d = m->index(r, 0, ust);
        liste.append(d);
        DugumleriTopla(m, d, liste);
    }
}

bool DugumGorunur(const QTreeView *v, QModelIndex d)
{
    for (; d.isValid(); d = d.parent())
        if (v->isRowHidden(d.row(), d.parent()))
            return false;
    return true;
}

} // namespace

void TUsteAcilanAgacSecimFormu::AramaDegisti()
{
    QAbstractItemModel *m = tvListe->model();
    if (!m)
        return;
    const QString metin = aAra_GY->text();
    QList<QModelIndex> dugumler;
    DugumleriTopla(m, QModelIndex(), dugumler);
    if (fAramaTipi == sfatFiltre) {
        const QString aranan = TurkceLowerCase(metin);
        const bool guncelleniyor = tvListe->updatesEnabled();
        tvListe->setUpdatesEnabled(false);
        // Children before their parents, so that a parent knows whether any child stays.
        for (qsizetype i = dugumler.size() - 1; i >= 0; --i) {
            const QModelIndex d = dugumler.at(i);
            bool gorunur = aranan.isEmpty();
            for (int s = 0; !gorunur && s < m->columnCount(d.parent()); ++s)
                gorunur = TurkceLowerCase(d.siblingAtColumn(s).data(Qt::DisplayRole).toString()).contains(aranan);
            for (int r = 0; !gorunur && r < m->rowCount(d); ++r)
                gorunur = !tvListe->isRowHidden(r, d);
            tvListe->setRowHidden(d.row(), d.parent(), !gorunur);
            // Searching "tl" in Kasa with the children TL and Döviz hides Döviz and keeps TL; Kasa
            // stays for the sake of TL and then shows its direct children again, so Döviz is back
            // beside it.
            if (gorunur)
                for (int r = 0; r < m->rowCount(d); ++r)
                    tvListe->setRowHidden(r, d, false);
        }
        tvListe->setUpdatesEnabled(guncelleniyor);
    } else if (!metin.isEmpty()) {
        // Outside filter mode a typed text leaves the tree as it is; only an emptied box goes on
        // to select the first visible row.
        return;
    }
    for (const QModelIndex &d : dugumler)
        if (DugumGorunur(tvListe, d)) {
            tvListe->setCurrentIndex(d);
            tvListe->scrollTo(d, QAbstractItemView::PositionAtTop);
            break;
        }
}

// ---- Entry form ----

TUsteAcilanGirisFormu::TUsteAcilanGirisFormu(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    setWindowTitle(QStringLiteral("Üste Açılan Giriş Formu"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Üste Açılan Giriş Formu"));
    vbDetay = new TvxVeriBaglantisi(this);
    vbDetay->setObjectName(QStringLiteral("vbDetay"));
    vbDetay->AnahtarAlan = QStringLiteral("ID");
    vbDetay->BenzersizAlanKontrolunde.FirmaID = true;
    vbDetay->BenzersizAlanKontrolunde.Yil = true;
    VelnaForm1->VeriBaglantisi = vbDetay;
    TIslem *kayit = VelnaForm1->Islemler()->Kayit;
    kayit->OnBasla = [this](bool &Onay) {
        // A refusal made earlier stands: the data source is asked only while the save is still
        // approved, and its answer then becomes the approval.
        if (Onay)
            Onay = vbDetay->KayitYapilabilir();
    };
    kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &Bilgi, bool &) {
        // A key that is still empty marks a new record, so the log row is set to an addition;
        // otherwise the operation already in Bilgi stays.
        if (DegerBosMu(vbDetay->AnahtarDegeri))
            Bilgi.Operasyon = kgiEkleme;
    };
}

void TUsteAcilanGirisFormu::KayitGerceklestir()
{
    // Only a record that landed closes the form; after a failed save the user can correct and try again.
    if (vbDetay->Kaydet())
        Kapan(1);
}

// Registers the base and entry forms by their meta-objects, each with a function that creates one
// on a given parent. The two pick forms are not among them.
void UsteAcilanFormlariKaydet()
{
    FormSinifiKaydet(TUsteAcilanBazForm::staticMetaObject, [](QWidget *s) { return new TUsteAcilanBazForm(s); });
    FormSinifiKaydet(TUsteAcilanGirisFormu::staticMetaObject, [](QWidget *s) { return new TUsteAcilanGirisFormu(s); });
}
