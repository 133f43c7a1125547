/*
 * Paints a small push button, its built-in pictures and its caption, and turns mouse and
 * accelerator input into clicks. Mouse and enter/leave handlers only set the pressed and hot flags
 * and ask for a repaint; CizimDurumu folds those flags and the enabled state into one number, from
 * which paintEvent picks the face, picture and text colour. Built-in pictures are drawn from code
 * on a key colour, which SaydamResimCiz then removes. Mouse and keyboard clicks both end in Tikla,
 * which toggles a checkable button before calling OnClick. Since handlers may delete the button,
 * the click path checks a QPointer before touching members again.
 */
#include "components/kontroller/CizilenDugme.h"

#include "components/kontroller/MetinCizici.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

// ---- The built-in pictures ----

namespace {

struct TResimTanimi
{
    TDugmeResmi resim;
    const char *ad;
    int genislik, yukseklik;
};

// Names here lack the two-digit state suffix. dr_Yok has no row, so its base name comes out empty.
constexpr TResimTanimi kResimler[] = {
    {dr_ListeAsagiOk, "LISTE_ASAGI", 12, 10}, {dr_Tarih, "DU_TARIH", 12, 12},      {dr_TakvimSol, "TAKVIM_SOL", 16, 16},
    {dr_TakvimSag, "TAKVIM_SAG", 16, 16},     {dr_Secim, "DU_SEC", 16, 16},        {dr_Renk, "DU_RENK", 16, 16},
    {dr_Spin_Yukari, "SPIN_YUKARI", 9, 6},    {dr_Spin_Asagi, "SPIN_ASAGI", 9, 6},
};

// The key colour of the pictures' background.
constexpr QRgb kAnahtar = qRgb(255, 0, 255);

// Takes the number of the name suffix, 1 to 4, which is one more than the value CizimDurumu gives
// for the same state.
QColor DurumRengi(int durum)
{
    switch (durum) {
    case 2:
        return QColor(0, 0, 192);
    case 3:
        return QColor(0, 0, 96);
    case 4:
        return QColor(128, 128, 128);
    default:
        return QColor(0, 0, 0);
    }
}

void Ucgen(QPainter &p, const QPolygon &kose, const QColor &renk)
{
    p.setPen(renk);
    p.setBrush(renk);
    p.drawPolygon(kose);
}

} // namespace

QString DugmeResmiTabanAdi(TDugmeResmi Resim)
{
    for (const TResimTanimi &t : kResimler)
        if (t.resim == Resim)
            return QLatin1String(t.ad);
    return QString();
}

// Splits the name into base and state: "TAKVIM_SAG02" gives "TAKVIM_SAG" and 2, so a 16 by 16
// picture with a right-pointing triangle in (0, 0, 192). An unknown base or suffix, such as
// "DU_SEC05", gives a null image.
QImage YerlesikDugmeResmi(const QString &Ad)
{
    if (Ad.size() < 3)
        return QImage();
    const QString taban = Ad.left(Ad.size() - 2);
    const QString ek = Ad.right(2);
    const int durum = ek == u"01" ? 1 : ek == u"02" ? 2 : ek == u"03" ? 3 : ek == u"04" ? 4 : 0;
    const TResimTanimi *tanim = nullptr;
    for (const TResimTanimi &t : kResimler)
        if (taban == QLatin1String(t.ad))
            tanim = &t;
    if (!tanim || durum == 0)
        return QImage();
    // The format has no alpha, so the key colour alone marks the background. The painter is left
    // without antialiasing; blended edge pixels would no longer equal the key and would show as a
    // fringe.
    QImage r(tanim->genislik, tanim->yukseklik, QImage::Format_RGB32);
    r.fill(kAnahtar);
    QPainter p(&r);
    const QColor renk = DurumRengi(durum);
    // The date and spin pictures don't use this offset; their pressed form differs in colour only.
    const int k = durum == 3 ? 1 : 0; // the pressed picture sits one pixel lower and to the right
    switch (tanim->resim) {
    case dr_ListeAsagiOk:
        Ucgen(p, QPolygon({QPoint(2 + k, 3 + k), QPoint(9 + k, 3 + k), QPoint(5 + k, 7 + k)}), renk);
        break;
    case dr_Spin_Yukari:
        Ucgen(p, QPolygon({QPoint(1, 4), QPoint(7, 4), QPoint(4, 1)}), renk);
        break;
    case dr_Spin_Asagi:
        Ucgen(p, QPolygon({QPoint(1, 1), QPoint(7, 1), QPoint(4, 4)}), renk);
        break;
    case dr_TakvimSol:
        Ucgen(p, QPolygon({QPoint(10 + k, 3 + k), QPoint(10 + k, 12 + k), QPoint(5 + k, 7 + k)}), renk);
        break;
    case dr_TakvimSag:
        Ucgen(p, QPolygon({QPoint(5 + k, 3 + k), QPoint(5 + k, 12 + k), QPoint(10 + k, 7 + k)}), renk);
        break;
    case dr_Tarih:
        p.setPen(renk);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than its size each way: columns 1 to
        // 10 and rows 2 to 10. The header bar below is therefore 10 wide to match.
        p.drawRect(1, 2, 9, 8);
        p.fillRect(1, 2, 10, 2, renk);
        for (int y : {6, 8})
            for (int x : {3, 5, 7})
                p.fillRect(x, y, 1, 1, renk);
        break;
    case dr_Secim:
        for (int x : {3, 7, 11})
            p.fillRect(x + k, 10 + k, 2, 2, renk);
        break;
    // The braces limit the scope of gri; without them the jump to the next case label would cross
    // its initialisation, which C++ rejects.
    case dr_Renk: {
        const bool gri = durum == 4;
        p.fillRect(2 + k, 2 + k, 6, 6, gri ? QColor(96, 96, 96) : QColor(Qt::red));
        p.fillRect(8 + k, 2 + k, 6, 6, gri ? QColor(160, 160, 160) : QColor(Qt::green));
        p.fillRect(2 + k, 8 + k, 6, 6, gri ? QColor(128, 128, 128) : QColor(Qt::blue));
        p.fillRect(8 + k, 8 + k, 6, 6, gri ? QColor(192, 192, 192) : QColor(Qt::yellow));
        p.setPen(renk);
        p.setBrush(Qt::NoBrush);
        // Covers 14 pixels each way, 1 to 14, and so rings the four squares that fill 2 to 13.
        // Moved by the pressed offset it ends at 15, still inside the 16-pixel picture.
        p.drawRect(1 + k, 1 + k, 13, 13);
        break;
    }
    case dr_Yok:
        break;
    }
    return r;
}

// Works on its own copy, so the caller's image keeps its pixels. Every pixel of the key colour
// goes, also those inside the drawing, so a picture must not use its key colour for visible parts.
void SaydamResimCiz(QPainter &Tuval, const QPoint &Konum, const QImage &Resim, const QPoint &AnahtarPikseli)
{
    if (Resim.isNull())
        return;
    QImage saydam = Resim.convertToFormat(QImage::Format_ARGB32);
    // A key position outside the picture is moved to the nearest edge pixel, so the read below
    // stays in range.
    const QPoint anahtarYeri(qBound(0, AnahtarPikseli.x(), saydam.width() - 1),
                             qBound(0, AnahtarPikseli.y(), saydam.height() - 1));
    // Alpha is forced to opaque here and in the comparison, so only red, green and blue decide a
    // match.
    const QRgb anahtar = saydam.pixel(anahtarYeri) | 0xFF000000;
    for (int y = 0; y < saydam.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(saydam.scanLine(y));
        for (int x = 0; x < saydam.width(); ++x)
            if ((satir[x] | 0xFF000000) == anahtar)
                satir[x] = 0;
    }
    Tuval.drawImage(Konum, saydam);
}

// With a step of -72, a component of 240 becomes 168 and one of 30 stops at 0. The alpha of the
// input is not carried over; the result is opaque.
QColor RenkAdimi(const QColor &Renk, int Adim)
{
    return QColor(qBound(0, Renk.red() + Adim, 255), qBound(0, Renk.green() + Adim, 255),
                  qBound(0, Renk.blue() + Adim, 255));
}

// ---- Colours ----

TXPControlButtonColors::TXPControlButtonColors(TXPControlButton *Sahip) : fSahip(Sahip)
{
    const QPalette palet;
    fActiveCaption = Qt::black;
    fActiveRect = QColor(0, 0x80, 0);
    fBtnFirst = RenkAdimi(palet.color(QPalette::Base), -8);
    fBtnLast = RenkAdimi(palet.color(QPalette::Base), -64);
    fDisabled = palet.color(QPalette::Button);
    fFocusRect = QColor(0, 0, 0xFF);
    // Built on fBtnFirst, so it must come after it: a base component of 255 gives 247 there and
    // 239 here.
    fOutRect = RenkAdimi(fBtnFirst, -8);
}

// Shared by all the colour setters. The colour is stored in any case; a repaint is requested only
// for a visible owner.
void TXPControlButtonColors::Ata(QColor &Alan, const QColor &Renk)
{
    Alan = Renk.toRgb();
    if (fSahip && fSahip->isVisible())
        fSahip->Yenile();
}

// ---- The button ----

namespace {

// The first accelerator of a caption ("&&" is a plain "&"), a null character when none.
QChar Hizlandirici(const QString &metin)
{
    // Stops one short of the end, so a trailing "&" marks nothing. "R&&D &Open" skips the pair and
    // returns 'O'.
    for (qsizetype i = 0; i + 1 < metin.size(); ++i) {
        if (metin.at(i) != u'&')
            continue;
        if (metin.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return metin.at(i + 1);
    }
    return QChar();
}

// Gives the caption as read: "&Open" becomes "Open", "R&&D" becomes "R&D", and a lone "&" at the
// end is dropped.
QString OnekleriKaldir(const QString &metin)
{
    QString r;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // Steps over the marker so that the character after it is copied below, even when that is
        // itself "&".
        if (metin.at(i) == u'&' && i + 1 < metin.size())
            ++i;
        else if (metin.at(i) == u'&')
            continue;
        r += metin.at(i);
    }
    return r;
}

} // namespace

TXPControlButton::TXPControlButton(QWidget *parent) : QWidget(parent), fRenk(this)
{
    // The side button of a field leaves the focus where it is; the field takes it on a press.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    resize(75, 25);
    KisayoluKur();
}

// The property setters repaint through here, so BeginUpdate holds them back until EndUpdate. The
// mouse handlers call update() directly and are not held. The hold is a flag, not a count: the
// first EndUpdate ends it.
void TXPControlButton::Yenile()
{
    if (!fUpdating && isVisible())
        update();
}

void TXPControlButton::EndUpdate()
{
    fUpdating = false;
    Yenile();
}

void TXPControlButton::SetCaption(const QString &Deger)
{
    if (Deger == fCaption)
        return;
    fCaption = Deger;
    KisayoluKur();
    Yenile();
}

// Must run after each caption change. The old grab is released first, or the button would keep
// answering to the previous accelerator; an id of 0 means nothing is grabbed.
void TXPControlButton::KisayoluKur()
{
    if (fKisayol)
        releaseShortcut(fKisayol);
    fKisayol = 0;
    const QKeySequence kisayol = QKeySequence::mnemonic(fCaption);
    if (!kisayol.isEmpty())
        fKisayol = grabShortcut(kisayol);
}

void TXPControlButton::SetAngle(TAngle Deger)
{
    fAngle = Deger;
    Yenile();
}

void TXPControlButton::SetLayout(TXPControlButtonLayout Deger)
{
    fLayout = Deger;
    Yenile();
}

void TXPControlButton::SetGlyph(const QImage &Deger)
{
    fGlyph = Deger;
    Yenile();
}

// Vertical flags are dropped, since the drawing centres the text vertically itself.
void TXPControlButton::SetAlignment(Qt::Alignment Deger)
{
    fAlignment = Deger & Qt::AlignHorizontal_Mask;
    Yenile();
}

// Going back to dr_Yok also discards the own glyph, so set the glyph after this call. Any other
// value keeps the glyph stored but undrawn.
void TXPControlButton::SetOtomatikDugmeResmi(TDugmeResmi Deger)
{
    if (Deger == fOtomatikDugmeResmi)
        return;
    fOtomatikDugmeResmi = Deger;
    if (Deger == dr_Yok)
        fGlyph = QImage();
    Yenile();
}

void TXPControlButton::SetChecked(bool Deger)
{
    if (!fCheckable || Deger == fChecked)
        return;
    // The handler is asked before anything changes; a refusal leaves this button and its group as
    // they were.
    if (OnChecked) {
        bool kabul = true;
        OnChecked(this, Deger, kabul);
        if (!kabul)
            return;
    }
    fChecked = Deger;
    // Group 0 means no group. Each sibling is unchecked through its own SetChecked, so its
    // OnChecked is asked too and may refuse. The recursion ends there, because unchecking never
    // enters this branch. A checked button can be unchecked as well, leaving its group with none.
    if (fChecked && fGroupIndex != 0 && parentWidget()) {
        for (QObject *o : parentWidget()->children()) {
            auto *d = qobject_cast<TXPControlButton *>(o);
            if (d && d != this && d->fGroupIndex == fGroupIndex)
                d->SetChecked(false);
        }
    }
    Yenile();
}

// Clears the press without a click; the mouse release that follows finds no press and does
// nothing.
void TXPControlButton::BirakmaMesaji(int Parametre)
{
    if (Parametre == 1 && fDurumBasili) {
        fDurumBasili = false;
        Yenile();
    }
}

// The order matters: disabled wins over the flags, and a press counts as pressed only while the
// hot flag holds. Pressed without hot is drawn as hot.
int TXPControlButton::CizimDurumu() const
{
    if (!isEnabled())
        return 3;
    if (fDurumBasili && fDurumAktif)
        return 2;
    if (fDurumAktif || fDurumBasili)
        return 1;
    return 0;
}

// The list and spin arrows give an empty name because paintEvent has the style draw them. A
// disabled dr_Tarih has state 3 and gives "DU_TARIH04".
QString TXPControlButton::ResimAdi() const
{
    switch (fOtomatikDugmeResmi) {
    case dr_Tarih:
    case dr_TakvimSol:
    case dr_TakvimSag:
    case dr_Secim:
    case dr_Renk:
        break;
    default:
        return QString();
    }
    const int durum = CizimDurumu();
    const char *ek = durum == 1 ? "02" : durum == 2 ? "03" : durum == 3 ? "04" : "01";
    return DugmeResmiTabanAdi(fOtomatikDugmeResmi) + QLatin1String(ek);
}

// With the glyph left or right, a height of 34 keeps one line and 35 wraps; with the glyph on top
// it wraps at any height.
bool TXPControlButton::SozcukKaydirir() const
{
    return ((fLayout == blGlyphLeft || fLayout == blGlyphRight) && height() >= 35) || fLayout == blGlyphTop;
}

void TXPControlButton::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    const int durum = CizimDurumu();

    // The face of an editor button in the application's style, for the state.
    QStyleOption secenek;
    secenek.initFrom(this);
    secenek.rect = rect();
    // initFrom fills these bits from the widget; they are cleared so that the face follows
    // CizimDurumu alone, like the picture.
    secenek.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    secenek.state |= durum == 2 ? QStyle::State_Sunken : QStyle::State_Raised;
    if (durum == 1)
        secenek.state |= QStyle::State_MouseOver;
    if (durum == 3)
        secenek.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &secenek, &p, this);
    if (fOtomatikDugmeResmi == dr_ListeAsagiOk || fOtomatikDugmeResmi == dr_Spin_Yukari ||
        fOtomatikDugmeResmi == dr_Spin_Asagi) {
        QStyleOption ok = secenek;
        ok.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(fOtomatikDugmeResmi == dr_Spin_Yukari ? QStyle::PE_IndicatorArrowUp
                                                                     : QStyle::PE_IndicatorArrowDown,
                               &ok, &p, this);
    }

    QImage resim;
    const QString ad = ResimAdi();
    if (!ad.isEmpty())
        resim = YerlesikDugmeResmi(ad);
    else if (fOtomatikDugmeResmi == dr_Yok)
        resim = fGlyph;

    const QRect icerik = rect().adjusted(2, 2, -2, -2);
    QRect yaziAlani = icerik;
    if (!resim.isNull() && resim.width() > 0) {
        QRect resimAlani = rect();
        // With a caption the picture gets a column of its own width at the left, and the text
        // starts right after it. On a 75 by 25 button a 16-pixel picture takes columns 2 to 17 and
        // the text 18 to 72.
        if (!fCaption.isEmpty()) {
            resimAlani = QRect(icerik.left(), icerik.top(), resim.width(), icerik.height());
            yaziAlani.setLeft(resimAlani.right() + 1);
        }
        // Halves round to the even number in the default rounding mode: without a caption, a
        // 16-pixel picture on 75 by 25 has offsets 29.5 and 4.5, drawn at 30 and 4.
        const int x = resimAlani.left() + int(std::nearbyint((resimAlani.width() - resim.width()) / 2.0));
        const int y = resimAlani.top() + int(std::nearbyint((resimAlani.height() - resim.height()) / 2.0));
        SaydamResimCiz(p, QPoint(x, y), resim, QPoint(0, 0));
    }
    if (fCaption.isEmpty())
        return;

    // The pressed colour follows the press flag itself, not the drawn state, so it stays while the
    // pointer is outside.
    QColor yaziRengi = palette().color(QPalette::ButtonText);
    if (durum == 3)
        yaziRengi = RenkAdimi(fRenk.Disabled(), -72);
    else if (fDurumBasili)
        yaziRengi = fRenk.ActiveCaption();
    p.setPen(yaziRengi);
    p.setBrush(Qt::NoBrush);
    p.setFont(font());
    if (fAngle == angNormal) {
        const int bayraklar =
            int(fAlignment) | Qt::TextShowMnemonic | (SozcukKaydirir() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const int yukseklik = p.boundingRect(yaziAlani, bayraklar, fCaption).height();
        // Text taller than its area starts at the top instead of above it; text 15 high in an area
        // of 21 starts 3 down.
        const int ust = qMax(0, int(std::nearbyint((yaziAlani.height() - yukseklik) / 2.0)));
        p.drawText(QRect(yaziAlani.left(), yaziAlani.top() + ust, yaziAlani.width(), yukseklik), bayraklar, fCaption);
        return;
    }
    // Turned: along the text by the alignment, across it centred.
    TYaziAyari ayar;
    YaziAyariniSifirla(ayar);
    const int hiza = fAlignment & Qt::AlignRight ? 2 : fAlignment & Qt::AlignLeft ? 0 : 1;
    // Swaps the two ends and keeps the centre: 0, 1, 2 become 2, 1, 0. The 90 and 180 degree turns
    // use the swapped value, 270 the plain one.
    const int ters = hiza == 1 ? 1 : 2 - hiza;
    switch (fAngle) {
    case ang90:
        ayar.Aci = 90, ayar.YatayHizalama = 1, ayar.DikeyHizalama = quint8(ters);
        break;
    case ang180:
        ayar.Aci = 180, ayar.YatayHizalama = quint8(ters), ayar.DikeyHizalama = 1;
        break;
    default:
        ayar.Aci = 270, ayar.YatayHizalama = 1, ayar.DikeyHizalama = quint8(hiza);
        break;
    }
    QSize boyut;
    MetniAlanaYaz(p, OnekleriKaldir(fCaption), yaziAlani, boyut, ayar);
}

void TXPControlButton::mousePressEvent(QMouseEvent *olay)
{
    if (olay->button() != Qt::LeftButton)
        return;
    QWidget *sahip = parentWidget();
    if (sahip && sahip->isEnabled() && sahip->isVisible() && sahip->focusPolicy() != Qt::NoFocus)
        sahip->setFocus(Qt::MouseFocusReason);
    fDurumBasili = true;
    update();
}

void TXPControlButton::mouseReleaseEvent(QMouseEvent *olay)
{
    if (olay->button() != Qt::LeftButton || !fDurumBasili)
        return;
    const QPoint n = olay->position().toPoint();
    // The click handler may delete the button, so nothing of it is touched after Tikla unless this
    // pointer still holds.
    QPointer<TXPControlButton> bu(this);
    if (n.x() >= 0 && n.x() <= width() && n.y() >= 0 && n.y() <= height()) {
        fDurumAktif = true;
        Tikla();
        if (!bu)
            return;
    } else {
        fDurumAktif = false;
    }
    // Cleared only after the click, so the button still counts as pressed while its handlers run.
    fDurumBasili = false;
    update();
}

void TXPControlButton::Tikla()
{
    QPointer<TXPControlButton> bu(this);
    // Toggled first, so OnClick reads the new Checked value. OnClick runs even when OnChecked
    // refused the change.
    if (fCheckable)
        SetChecked(!fChecked);
    if (!bu)
        return;
    if (OnClick) {
        try {
            OnClick(this);
        } catch (...) {
            // A click handler's failure never takes the button down with it.
        }
    }
}

// Compares without regard to case and returns true when the character was used. That includes the
// case where the handler deleted the button, when only the return value may still be given.
bool TXPControlButton::DialogKarakteri(QChar Karakter)
{
    const QChar hiz = Hizlandirici(fCaption);
    if (hiz.isNull() || hiz.toUpper() != Karakter.toUpper())
        return false;
    // Can take the focus: shown and enabled.
    if (!isVisible() || !isEnabled())
        return false;
    QPointer<TXPControlButton> bu(this);
    Tikla();
    if (!bu)
        return true;
    fDurumBasili = false;
    update();
    return true;
}

bool TXPControlButton::event(QEvent *olay)
{
    // The grabbed accelerator arrives here. The event counts as handled even when DialogKarakteri
    // declines, as for a button that is disabled.
    if (olay->type() == QEvent::Shortcut) {
        DialogKarakteri(Hizlandirici(fCaption));
        return true;
    }
    return QWidget::event(olay);
}

void TXPControlButton::enterEvent(QEnterEvent *olay)
{
    fDurumAktif = true;
    update();
    QWidget::enterEvent(olay);
}

void TXPControlButton::leaveEvent(QEvent *olay)
{
    fDurumAktif = false;
    update();
    QWidget::leaveEvent(olay);
}

void TXPControlButton::changeEvent(QEvent *olay)
{
    // The disabled look is derived from isEnabled() at paint time, so a change needs only a
    // repaint.
    if (olay->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(olay);
}

void TXPControlButton::resizeEvent(QResizeEvent *olay)
{
    // A rectangle with its four corner pixels cut, made anew only when the size changed.
    if (size() != fBolgeBoyutu) {
        fBolgeBoyutu = size();
        const int w = width(), h = height();
        QRegion bolge(0, 0, w, h);
        // At 2 by 2 the four corners would be the whole button and leave an empty mask, so small
        // sizes stay whole.
        if (w > 2 && h > 2)
            bolge = bolge.subtracted(QRegion(0, 0, 1, 1))
                        .subtracted(QRegion(w - 1, 0, 1, 1))
                        .subtracted(QRegion(0, h - 1, 1, 1))
                        .subtracted(QRegion(w - 1, h - 1, 1, 1));
        setMask(bolge);
    }
    QWidget::resizeEvent(olay);
}
