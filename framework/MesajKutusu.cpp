/*
 * Asks the user questions in a message box, shows a timed notice after a save and draws the
 * pictures for both. MesajKutusuGoster picks the default button and a form, Execute fills and runs
 * that form, and a button click ends the run through Bas, whose stored value Execute returns. A
 * responder set with MesajYanitlayiciAta answers in place of the modal loop. The box and the
 * notice each have one shared instance, created on first use; a box asked while the shared one is
 * busy runs on a temporary form. The notice does not block, as a timer closes it.
 */
#include "framework/MesajKutusu.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/Servisler.h"
#include "database/VeritabaniMesaj.h"
#include "framework/AnaPencere.h"
#include "framework/UygulamaOlaylari.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// ---- Pictures ----

namespace {

// The disc has its centre at (32, 32) and a radius of 28, which leaves room for the outline within
// 64 pixels. The brush stays set to the disc's colour, so the symbol drawn next must choose its
// own.
void Daire(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk.darker(140), 2));
    p.setBrush(renk);
    p.drawEllipse(QRectF(4, 4, 56, 56));
}

void Tik(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(18, 33), QPointF(28, 43), QPointF(46, 22)}));
}

// The dot's centre lies 9 below the end of the stroke: alt = 38 puts it at 47, and 40 puts it at
// 49. With a radius of 4 it stays clear of the stroke's round end.
void Unlem(QPainter &p, const QColor &renk, qreal ust = 15, qreal alt = 38)
{
    p.setPen(QPen(renk, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, ust), QPointF(32, alt));
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(QPointF(32, alt + 9), 4, 4);
}

void Carpi(QPainter &p, const QColor &renk)
{
    p.setPen(QPen(renk, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 21), QPointF(43, 43));
    p.drawLine(QPointF(43, 21), QPointF(21, 43));
}

void Soru(QPainter &p, const QColor &renk)
{
    QPainterPath yol;
    yol.moveTo(23, 25);
    yol.cubicTo(23, 12, 42, 12, 42, 24);
    yol.cubicTo(42, 32, 32, 32, 32, 40);
    p.setPen(QPen(renk, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath also fills an open path, so without this the hook would be filled with the brush
    // left by Daire.
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(QPointF(32, 50), 4, 4);
}

// Corners of a regular polygon around (32, 32), starting at aci0 in radians. As y grows downwards,
// rising angles run clockwise on the screen.
QPolygonF Cokgen(int kose, qreal yaricap, qreal aci0)
{
    QPolygonF sonuc;
    for (int i = 0; i < kose; ++i) {
        const qreal a = aci0 + i * 2 * M_PI / kose;
        sonuc << QPointF(32 + yaricap * std::cos(a), 32 + yaricap * std::sin(a));
    }
    return sonuc;
}

// A value without a case draws nothing, which leaves the picture transparent.
void Ciz(QPainter &p, TMesajResmi resim)
{
    switch (resim) {
    case mrTamam1:
        Daire(p, QColor(0x2E, 0x9E, 0x44));
        Tik(p, Qt::white);
        break;
    case mrTamam2:
        Daire(p, QColor(0x2D, 0x6F, 0xB7));
        Tik(p, Qt::white);
        break;
    case mrDikkat1: {
        p.setPen(QPen(QColor(0x8A, 0x6D, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF2, 0xC2, 0x00));
        p.drawPolygon(QPolygonF({QPointF(32, 5), QPointF(60, 57), QPointF(4, 57)}));
        // Moved down from the default 15 to 38, because the triangle is too narrow near its tip
        // for the stroke.
        Unlem(p, Qt::black, 22, 40);
        break;
    }
    case mrDikkat2:
        Daire(p, QColor(0xF0, 0x8A, 0x00));
        Unlem(p, Qt::white);
        break;
    case mrTehlike:
        p.setPen(QPen(QColor(0x7F, 0x10, 0x10), 2));
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        // An eighth of pi turns the octagon by 22.5 degrees, so that it has a flat side at the top
        // instead of a corner.
        p.drawPolygon(Cokgen(8, 29, M_PI / 8));
        Unlem(p, Qt::white);
        break;
    case mrSoru:
        Daire(p, QColor(0x1E, 0x73, 0xBE));
        Soru(p, Qt::white);
        break;
    case mrYildiz: {
        QPolygonF yildiz;
        // Ten corners in steps of 36 degrees, the even ones on the outer radius 29 and the odd
        // ones on the inner radius 12. The first points straight up, at (32, 5). The centre is at
        // y = 34 because the lower tips reach only about 23 below it, so the star looks centred.
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 == 0 ? 29 : 12;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            yildiz << QPointF(32 + r * std::cos(a), 34 + r * std::sin(a));
        }
        p.setPen(QPen(QColor(0xA6, 0x7C, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xFF, 0xC8, 0x1E));
        p.drawPolygon(yildiz);
        break;
    }
    case mrProblem:
        p.setPen(QPen(QColor(0x5A, 0x2A, 0x78), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0x8E, 0x4F, 0xB5));
        p.drawPolygon(QPolygonF({QPointF(32, 3), QPointF(61, 32), QPointF(32, 61), QPointF(3, 32)}));
        Unlem(p, Qt::white);
        break;
    case mrCalisma: {
        // An hourglass.
        p.setPen(QPen(QColor(0x55, 0x44, 0x33), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 6), QPointF(50, 6));
        p.drawLine(QPointF(14, 58), QPointF(50, 58));
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xE8, 0xF1, 0xF8));
        p.drawPolygon(QPolygonF(
            {QPointF(18, 9), QPointF(46, 9), QPointF(34, 32), QPointF(46, 55), QPointF(18, 55), QPointF(30, 32)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xA8, 0x30));
        p.drawPolygon(QPolygonF({QPointF(24, 18), QPointF(40, 18), QPointF(32, 31)}));
        p.drawPolygon(QPolygonF({QPointF(32, 40), QPointF(43, 54), QPointF(21, 54)}));
        break;
    }
    case mrAg: {
        // A globe.
        Daire(p, QColor(0x1F, 0x8A, 0xC0));
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(20, 5, 24, 54));
        p.drawLine(QPointF(32, 5), QPointF(32, 59));
        p.drawLine(QPointF(5, 32), QPointF(59, 32));
        // At this height the disc runs from about x = 7 to 57, so a line from 10 to 54 stays
        // inside it.
        p.drawLine(QPointF(10, 19), QPointF(54, 19));
        p.drawLine(QPointF(10, 45), QPointF(54, 45));
        break;
    }
    case mrHata:
        Daire(p, QColor(0xD3, 0x2F, 0x2F));
        Carpi(p, Qt::white);
        break;
    }
}

// The drawing procedures use fixed coordinates for this size; a change here would crop the
// pictures or add empty space, not scale them.
constexpr int kResimBoyu = 64;

} // namespace

QPixmap MesajResmi(TMesajResmi resim)
{
    QImage resimAlani(kResimBoyu, kResimBoyu, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before the picture is drawn.
    resimAlani.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted to a pixmap.
        QPainter p(&resimAlani);
        p.setRenderHint(QPainter::Antialiasing);
        Ciz(p, resim);
    }
    return QPixmap::fromImage(resimAlani);
}

// ---- The message form ----

namespace {

// The QPointer turns null when the form is destroyed, so MesajFormu can then create a new one
// instead of returning a dangling pointer.
QPointer<TMesajFormu_Sanal> &PaylasilanMesajFormu()
{
    static QPointer<TMesajFormu_Sanal> form;
    return form;
}

// Returned by reference because MesajYanitlayiciAta writes through it. While it is empty, boxes
// run modally.
TMesajYanitlayici &Yanitlayici()
{
    static TMesajYanitlayici y;
    return y;
}

// Only a-z are raised, so "İ" stays and "i" becomes "I".
QString AsciiBuyuk(const QString &metin)
{
    QString s = metin;
    for (QChar &c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return s;
}

bool Icinde(TMesajDugmeleri dugmeler, TMesajDugmesi d)
{
    return (dugmeler & Dugmeler({d})) != 0;
}

} // namespace

TMesajFormu_Sanal::TMesajFormu_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MesajFormu"));
    // Dialog frame without the close and help buttons: the box is answered by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kResimBoyu, kResimBoyu);
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);

    Metin = new QLabel(this);
    Metin->setObjectName(QStringLiteral("Metin"));
    Metin->setWordWrap(true);
    // Message text can hold characters such as "<"; as plain text they are shown as written
    // instead of being read as markup.
    Metin->setTextFormat(Qt::PlainText);
    Metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Metin->setMinimumSize(240, 36);
    Metin->setMaximumWidth(400);
    Metin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    MesajKutusu = new QTextEdit(this);
    MesajKutusu->setObjectName(QStringLiteral("MesajKutusu"));
    MesajKutusu->setReadOnly(true);
    MesajKutusu->setAcceptRichText(false);
    // Keeps the focus on the buttons, so Enter and the arrow keys go on working there while
    // details are shown.
    MesajKutusu->setFocusPolicy(Qt::NoFocus);
    MesajKutusu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MesajKutusu->setMinimumWidth(250);
    MesajKutusu->setMaximumWidth(350);
    {
        const QFontMetrics fm(MesajKutusu->font());
        // Room for eleven lines of text plus the frame and the document margin at top and bottom;
        // longer details scroll.
        MesajKutusu->setFixedHeight(fm.lineSpacing() * 11 + 2 * MesajKutusu->frameWidth() +
                                    int(MesajKutusu->document()->documentMargin() * 2));
    }
    MesajKutusu->hide();

    // Creates a button of the common size and ties its click to the handler given. Which buttons
    // are seen is decided by Execute for each question.
    const auto dugme = [this](const char *ad, const QString &baslik, void (TMesajFormu_Sanal::*tik)()) {
        auto *d = new QPushButton(baslik, this);
        d->setObjectName(QString::fromLatin1(ad));
        d->setFixedSize(81, 33);
        connect(d, &QPushButton::clicked, this, tik);
        return d;
    };
    Tamam = dugme("Tamam", QStringLiteral("&Tamam"), &TMesajFormu_Sanal::TamamClick);
    Evet = dugme("Evet", QStringLiteral("&Evet"), &TMesajFormu_Sanal::EvetClick);
    Tumu = dugme("Tumu", QStringLiteral("Tü&münü"), &TMesajFormu_Sanal::TumuClick);
    Hayir = dugme("Hayir", QStringLiteral("&Hayır"), &TMesajFormu_Sanal::HayirClick);
    Iptal = dugme("Iptal", QStringLiteral("&İptal"), &TMesajFormu_Sanal::IptalClick);
    Yardim = dugme("Yardim", QStringLiteral("&Yardım"), &TMesajFormu_Sanal::YardimClick);
    Tekrar = dugme("Tekrar", QStringLiteral("Tek&rar"), &TMesajFormu_Sanal::TekrarClick);
    Gec = dugme("Gec", QStringLiteral("&Atla"), &TMesajFormu_Sanal::GecClick);

    auto *ustSatir = new QHBoxLayout;
    ustSatir->addWidget(Image1, 0, Qt::AlignVCenter);
    ustSatir->addWidget(Metin, 1);
    auto *solSutun = new QVBoxLayout;
    solSutun->addLayout(ustSatir);
    solSutun->addWidget(MesajKutusu);
    solSutun->addStretch();
    auto *dugmeSutunu = new QVBoxLayout;
    for (QPushButton *d : {Tamam, Evet, Tumu, Hayir, Iptal, Yardim, Tekrar, Gec})
        dugmeSutunu->addWidget(d);
    dugmeSutunu->addStretch();
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    ana->setSpacing(8);
    ana->addLayout(solSutun, 1);
    ana->addLayout(dugmeSutunu);
    // The window follows the layout's size hint, so it grows and shrinks as Execute shows or hides
    // buttons and details, and the user cannot resize it.
    ana->setSizeConstraint(QLayout::SetFixedSize);

    // Key preview: Escape is the form's, whichever child has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

TMesajFormu_Sanal::~TMesajFormu_Sanal() = default;

// Null for dgTanimsiz, so a caller passing a value that may be undefined has to test the result,
// as OdakKurali does.
QPushButton *TMesajFormu_Sanal::Dugmesi(TMesajDugmesi dugme) const
{
    switch (dugme) {
    case dgTamam:
        return Tamam;
    case dgEvet:
        return Evet;
    case dgHayir:
        return Hayir;
    case dgIptal:
        return Iptal;
    case dgYardim:
        return Yardim;
    case dgTekrar:
        return Tekrar;
    case dgGec:
        return Gec;
    case dgTumu:
        return Tumu;
    case dgTanimsiz:
        break;
    }
    return nullptr;
}

TMesajDugmesi TMesajFormu_Sanal::Execute(const QString &MesajMetni, const QString &Baslik, TMesajResmi Resim,
                                         TMesajDugmeleri Dugme, TMesajDugmesi AktifDugme,
                                         const QStringList *MesajDetayi)
{
    // The form is reused, so the answer and the details of the previous question are cleared
    // first. A run that ends without a button then returns dgTanimsiz.
    mfBasilanDugme = dgTanimsiz;
    MesajKutusu->hide();
    MesajKutusu->clear();

    Image1->setPixmap(MesajResmi(Resim));

    const QString buyuk = AsciiBuyuk(Baslik);
    // AsciiBuyuk leaves "İ" alone, so two spellings are compared: "Dikkat" becomes "DIKKAT" and
    // matches the second, "DİKKAT" matches the first. Either gets " !" added to the title as it
    // was given.
    const bool dikkat = buyuk == AsciiBuyuk(QStringLiteral("DİKKAT")) || buyuk == AsciiBuyuk(QStringLiteral("dikkat"));
    setWindowTitle(dikkat ? Baslik + QStringLiteral(" !") : Baslik);

    Metin->setText(MesajMetni);

    // A non-null list shows the detail box even when it is empty; callers pass null for no
    // details.
    if (MesajDetayi) {
        MesajKutusu->setPlainText(MesajDetayi->join(u'\n'));
        MesajKutusu->show();
    }

    for (TMesajDugmesi d : {dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu})
        Dugmesi(d)->setVisible(Icinde(Dugme, d));

    // Stored before the form is shown, because showEvent runs OdakKurali, which reads the buttons
    // and the wanted default.
    mfDugmeler = Dugme;
    mfResimler = Resim;
    mfAktifDugme = AktifDugme;

    // Centred on the main window; without one Qt centres on the parent or the screen.
    QWidget *ana = UygulamaAnaFormu();
    // The size must be settled before the move, since centring uses rect().
    adjustSize();
    if (ana && ana->isVisible() && ana != this)
        move(ana->frameGeometry().center() - rect().center());

    // Makes MesajKutusuGoster use another form for a question that comes up while this one is
    // open.
    fKullaniliyor = true;
    ModalBasladi();
    TMesajDugmesi sonuc = dgTanimsiz;
    // The form can be destroyed while the responder or the modal loop runs; after that no member
    // may be touched and an undefined answer is returned from the modal run.
    QPointer<TMesajFormu_Sanal> bu = this;
    // A copy is called, so the responder can be replaced during its own run. It receives the form
    // already shown, and its return value is the answer, whatever button was recorded in the form.
    if (const TMesajYanitlayici yanitlayici = Yanitlayici()) {
        show();
        sonuc = yanitlayici(*this);
        if (bu)
            hide();
    } else {
        exec();
        sonuc = bu ? mfBasilanDugme : dgTanimsiz;
    }
    if (bu)
        fKullaniliyor = false;
    // Reached on both paths, even when the form is gone, so that it balances ModalBasladi.
    ModalBitti();
    return sonuc;
}

// Gives the focus to the wanted button when it is among those shown, otherwise to the first one
// shown in the order of the list below. With Evet and Iptal shown and dgTekrar wanted, Evet gets
// it.
void TMesajFormu_Sanal::OdakKurali()
{
    QPushButton *odak = Dugmesi(mfAktifDugme);
    if (!odak || !Icinde(mfDugmeler, mfAktifDugme)) {
        odak = nullptr;
        for (TMesajDugmesi d : {dgTamam, dgEvet, dgTumu, dgTekrar, dgGec, dgHayir, dgYardim, dgIptal}) {
            if (Icinde(mfDugmeler, d)) {
                odak = Dugmesi(d);
                break;
            }
        }
    }
    if (odak && odak->isEnabled() && odak->isVisibleTo(this)) {
        // The focused button is also the one Enter presses.
        odak->setDefault(true);
        odak->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TMesajFormu_Sanal::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // The form is reused, so the default button of an earlier question is taken back before
    // OdakKurali chooses. This follows the base call, since QDialog may pick a default of its own
    // there.
    for (TMesajDugmesi d : {dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu})
        Dugmesi(d)->setDefault(false);
    OdakKurali();
    raise();
    activateWindow();
}

// Escape answers as the mildest button shown: Iptal, then Hayir, then Tamam if it is the only one.
// With Tamam and Yardim together it does nothing and the box stays open. isHidden is used because
// it tells what Execute set for the button itself.
void TMesajFormu_Sanal::KacisTusu()
{
    if (!Iptal->isHidden())
        IptalClick();
    else if (!Hayir->isHidden())
        HayirClick();
    else if (mfDugmeler == Dugmeler({dgTamam}) && !Tamam->isHidden())
        TamamClick();
}

void TMesajFormu_Sanal::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        olay->accept();
        // Without this QDialog would reject the box on Escape, closing it with no button recorded.
        KacisTusu();
        return;
    }
    QDialog::keyPressEvent(olay);
}

// Catches Escape before the focused child sees it, while keyPressEvent covers the form itself. The
// filter is installed at the end of the constructor, so a child added later would need it
// installed too.
bool TMesajFormu_Sanal::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent *>(olay)->modifiers() == Qt::NoModifier) {
        KacisTusu();
        // Stops the event here; passed on, it could reach keyPressEvent and be answered twice.
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TMesajFormu_Sanal::Bas(TMesajDugmesi dugme)
{
    // Recorded before the run ends, because Execute returns this value and not the result code of
    // done().
    mfBasilanDugme = dugme;
    // done() ends a modal run; outside one (a test's responder) it only hides the box.
    done(int(dugme));
}

void TMesajFormu_Sanal::TamamClick()
{
    Bas(dgTamam);
}
void TMesajFormu_Sanal::EvetClick()
{
    Bas(dgEvet);
}
void TMesajFormu_Sanal::TumuClick()
{
    Bas(dgTumu);
}
void TMesajFormu_Sanal::HayirClick()
{
    Bas(dgHayir);
}
void TMesajFormu_Sanal::IptalClick()
{
    Bas(dgIptal);
}
void TMesajFormu_Sanal::YardimClick()
{
    Bas(dgYardim);
}
void TMesajFormu_Sanal::TekrarClick()
{
    Bas(dgTekrar);
}
void TMesajFormu_Sanal::GecClick()
{
    Bas(dgGec);
}

TMesajFormu_Sanal *MesajFormu()
{
    QPointer<TMesajFormu_Sanal> &form = PaylasilanMesajFormu();
    // Created without a parent on first use and kept for later questions.
    if (!form)
        form = new TMesajFormu_Sanal;
    return form;
}

// An empty value brings the modal run back.
void MesajYanitlayiciAta(TMesajYanitlayici yanitlayici)
{
    Yanitlayici() = std::move(yanitlayici);
}

TMesajDugmesi MesajKutusuGoster(const QVariant &Mesaj, const QString &Baslik, TMesajResmi Resim, TMesajDugmeleri Dugme,
                                TMesajDugmesi AktifDugme, const QStringList *MesajDetayi)
{
    // With Tamam alone it is the default. Wherever Hayir is offered and the caller named no
    // default, Hayir is taken, so Enter on an Evet and Hayir question answers no. Other sets go on
    // undefined and OdakKurali decides: Tamam with Iptal gives Tamam.
    if (Dugme == Dugmeler({dgTamam}) && AktifDugme == dgTanimsiz)
        AktifDugme = dgTamam;
    if (Icinde(Dugme, dgHayir) && AktifDugme == dgTanimsiz)
        AktifDugme = dgHayir;
    // Null and values without a text form give the empty text.
    const QString metin = DegerdenMetin(Mesaj);
    TMesajFormu_Sanal *form = MesajFormu();
    if (!form->Kullaniliyor())
        return form->Execute(metin, Baslik, Resim, Dugme, AktifDugme, MesajDetayi);
    // A box asked while the shared one is still open (an error raised under it) gets a form of its own: the
    // shared form cannot run a second modal loop.
    TMesajFormu_Sanal ek;
    // The temporary form lives for this one question and is destroyed on return.
    return ek.Execute(metin, Baslik, Resim, Dugme, AktifDugme, MesajDetayi);
}

// Returns the pressed button as a number. Only the Soru kind offers a choice; the others have
// Tamam alone and differ in their picture.
int VeritabaniMesajiniGoster(const TVtMesaj &m)
{
    // An empty list becomes null so that Execute leaves the detail box hidden. The pointer into m
    // stays valid because the box is answered before this returns.
    const QStringList *ayrinti = m.Ayrinti.isEmpty() ? nullptr : &m.Ayrinti;
    switch (m.Tur) {
    case TVtMesajTuru::Soru:
        return MesajKutusuGoster(m.Metin, m.Baslik, mrSoru, Dugmeler({dgEvet, dgHayir}), dgTanimsiz, ayrinti);
    case TVtMesajTuru::Hata:
        return MesajKutusuGoster(m.Metin, m.Baslik, mrHata, Dugmeler({dgTamam}), dgTanimsiz, ayrinti);
    case TVtMesajTuru::Uyari:
        return MesajKutusuGoster(m.Metin, m.Baslik, mrDikkat1, Dugmeler({dgTamam}), dgTanimsiz, ayrinti);
    case TVtMesajTuru::Bilgi:
        break;
    }
    // Bilgi leaves the switch and ends here, as would a kind without a case.
    return MesajKutusuGoster(m.Metin, m.Baslik, mrTamam1, Dugmeler({dgTamam}), dgTanimsiz, ayrinti);
}

// ---- The record-saved notice ----

namespace {

QPointer<TKayitTamam_Sanal> &PaylasilanKayitTamam()
{
    static QPointer<TKayitTamam_Sanal> form;
    return form;
}

// Put on the label whenever the notice is closed or hidden, so a later Goster does not show the
// text of an earlier MesajGoster.
const QString kKapaninca = QStringLiteral("Kayıt işlemi tamamlandı.");

} // namespace

TKayitTamam_Sanal::TKayitTamam_Sanal(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("KayitTamam"));
    // The notice must not take the focus from the window in which the user is working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette yesil = palette();
    // Seen only as a border: the panel fills the rest with the tooltip colours, and the layout's
    // margins leave two pixels around it.
    yesil.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    setPalette(yesil);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::ToolTipBase);
    panel->setForegroundRole(QPalette::ToolTipText);

    Resim = new QLabel(panel);
    Resim->setObjectName(QStringLiteral("Image1"));
    Resim->setFixedSize(48, 48);
    Resim->setScaledContents(true);
    Resim->setPixmap(MesajResmi(mrTamam1));

    cxLabel1 = new QLabel(QStringLiteral("Kayıt Tamamlandı"), panel);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setWordWrap(true);
    cxLabel1->setFixedSize(224, 77);
    cxLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cxLabel1->setForegroundRole(QPalette::ToolTipText);

    auto *ic = new QHBoxLayout(panel);
    ic->addWidget(Resim);
    ic->addWidget(cxLabel1);
    auto *dis = new QHBoxLayout(this);
    dis->setContentsMargins(2, 2, 2, 2);
    dis->addWidget(panel);
    dis->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats, so Timer1Timer has to stop it.
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &TKayitTamam_Sanal::Timer1Timer);
}

TKayitTamam_Sanal::~TKayitTamam_Sanal() = default;

// Shows the notice and returns at once; closing it needs a running event loop. A call while it is
// open starts the time again from the beginning, as start() restarts an active timer.
void TKayitTamam_Sanal::Ac(int zaman)
{
    adjustSize();
    // The available area leaves out taskbars and the like. Without a screen the notice keeps its
    // position.
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    raise();
    Timer1->setInterval(zaman);
    Timer1->start();
}

void TKayitTamam_Sanal::Goster(int zaman)
{
    OldMessage = cxLabel1->text();
    Ac(zaman);
}

void TKayitTamam_Sanal::MesajGoster(const QString &Mesaj, int zaman)
{
    OldMessage = cxLabel1->text();
    cxLabel1->setText(Mesaj);
    // Zero means half a second here, whereas Goster passes its value on unchanged.
    Ac(zaman == 0 ? 500 : zaman);
}

void TKayitTamam_Sanal::Timer1Timer()
{
    Timer1->setInterval(0);
    Timer1->stop();
    cxLabel1->setText(OldMessage);
    close();
}

// Covers a hide() that does not pass through closeEvent.
void TKayitTamam_Sanal::hideEvent(QHideEvent *olay)
{
    cxLabel1->setText(kKapaninca);
    QWidget::hideEvent(olay);
}

void TKayitTamam_Sanal::closeEvent(QCloseEvent *olay)
{
    cxLabel1->setText(kKapaninca);
    QWidget::closeEvent(olay);
}

// Like MesajFormu: one notice without a parent, created on first use and again if it has been
// destroyed.
TKayitTamam_Sanal *KayitTamamFormu()
{
    QPointer<TKayitTamam_Sanal> &form = PaylasilanKayitTamam();
    if (!form)
        form = new TKayitTamam_Sanal;
    return form;
}
