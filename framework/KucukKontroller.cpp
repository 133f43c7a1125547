/*
 * Implements small widgets that screens place on their forms, together with the conversion of a
 * packed TRenk into a QColor. TAltmetin translates classic label properties into QLabel's
 * alignment, palette and text. TvxDugme turns a click into a callback followed by a controller
 * command looked up by its Islem value. TIsaret keeps its press, focus and check state in flags
 * that the event handlers change before calling update(), so its look is worked out in paintEvent
 * alone. The title frame's panel paints a picture held by a hidden label, read again at each
 * paint.
 */
#include "framework/KucukKontroller.h"

#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The result of RenkRGB is read with red in the lowest byte and blue in the third, so 0x0000FF
// gives (255, 0, 0). Swapping the shifts would exchange red and blue.
QColor Renk(TRenk renk)
{
    const TRenk rgb = RenkRGB(renk);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

// ---- TAltmetin ----

TAltmetin::TAltmetin(QWidget *parent) : QLabel(parent)
{
}

void TAltmetin::setAyar(TAyar *deger)
{
    if (deger)
        fAyar = deger;
}

void TAltmetin::setColor(TRenk deger)
{
    fRenk = deger;
    // A copy of the current palette is changed and set back, so the text colour and the other
    // roles stay as they were.
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, Renk(deger));
    setPalette(renkler);
    // A QLabel does not fill its own background by default; without this the new colour would not
    // show.
    setAutoFillBackground(true);
}

// Reads the value back from QLabel's alignment, so there is no second copy to keep in step.
// Anything but top or bottom, such as baseline, counts as centre.
TTextLayout TAltmetin::Layout() const
{
    const Qt::Alignment dikey = alignment() & Qt::AlignVertical_Mask;
    if (dikey & Qt::AlignTop)
        return tlTop;
    if (dikey & Qt::AlignBottom)
        return tlBottom;
    return tlCenter;
}

void TAltmetin::setLayout(TTextLayout deger)
{
    const Qt::Alignment dikey = deger == tlTop ? Qt::AlignTop : deger == tlBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    // The horizontal bits are kept, so the two alignments can be set in either order. The
    // qualified name is needed because this class's own setAlignment, which takes a TAlignment,
    // hides QLabel's.
    QLabel::setAlignment((alignment() & Qt::AlignHorizontal_Mask) | dikey);
}

TAlignment TAltmetin::Alignment() const
{
    const Qt::Alignment yatay = alignment() & Qt::AlignHorizontal_Mask;
    if (yatay & Qt::AlignRight)
        return taRightJustify;
    if (yatay & Qt::AlignHCenter)
        return taCenter;
    // Reached for left, but also for justified text.
    return taLeftJustify;
}

void TAltmetin::setAlignment(TAlignment deger)
{
    const Qt::Alignment yatay = deger == taRightJustify ? Qt::AlignRight
                                : deger == taCenter     ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    QLabel::setAlignment((alignment() & Qt::AlignVertical_Mask) | yatay);
}

void TAltmetin::setShowAccelChar(bool deger)
{
    fAccel = deger;
    // The text handed to QLabel depends on fAccel, so the caption is applied again. It starts from
    // the raw fBaslik, which keeps repeated switching from doubling the ampersands again and
    // again.
    setCaption(fBaslik);
}

void TAltmetin::setCaption(const QString &deger)
{
    fBaslik = deger;
    setText(fAccel ? deger : QString(deger).replace(u'&', QStringLiteral("&&")));
}

// ---- TvxDugme ----

TvxDugme::TvxDugme(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TvxDugme::Tiklandi);
}

void TvxDugme::Tiklandi()
{
    if (OnClick)
        OnClick(this);
    // Read after OnClick has run, so a controller set by the handler is used and one destroyed by
    // it reads as null.
    TVelnaForm *f = VelnaForm;
    if (!f)
        return;
    using TKomut = void (TVelnaForm::*)();
    // Indexed by TvxDugmeIslem, so the entries must stand in the enum's order: diKaydet is 3 and
    // finds Kayit, diAyrintilar is 20 and finds Detaylar. The null at 0 makes diYok run OnClick
    // alone.
    static const TKomut komutlar[] = {
        nullptr,
        &TVelnaForm::Hazirla,
        &TVelnaForm::Yeni,
        &TVelnaForm::Kayit,
        &TVelnaForm::FarkliKayit,
        &TVelnaForm::Ekle,
        &TVelnaForm::Duzenle,
        &TVelnaForm::Cikart,
        &TVelnaForm::Entegre,
        &TVelnaForm::Sil,
        &TVelnaForm::TumunuSil,
        &TVelnaForm::Yazdir,
        &TVelnaForm::InterneteGonder,
        &TVelnaForm::Gonder,
        &TVelnaForm::OnIzleme,
        &TVelnaForm::Bul,
        &TVelnaForm::SonrakiniBul,
        &TVelnaForm::DovizKuru,
        &TVelnaForm::Guvenlik,
        &TVelnaForm::Dosyalar,
        &TVelnaForm::Detaylar,
        &TVelnaForm::EntegreAyarlari,
        &TVelnaForm::Oranlar,
        &TVelnaForm::Kapat,
    };
    // Stops the build when a value is added before diKapat without a table entry. It compares the
    // count only; two swapped entries would still compile.
    static_assert(std::size(komutlar) == diKapat + 1);
    if (Islem <= diKapat && komutlar[Islem])
        (f->*komutlar[Islem])();
}

// ---- TIsaret ----

TIsaret::TIsaret(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // With this attribute Qt does not erase the background before a paint, so paintEvent must
    // cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(121, 19);
}

// Setting the value from code repaints but does not call Degisti; that callback comes from
// Degistir, which the mouse and the space bar use.
void TIsaret::setIsaret(bool deger)
{
    if (deger != fIsaret) {
        fIsaret = deger;
        update();
    }
}

void TIsaret::setMetin(const QString &deger)
{
    if (deger != fMetin) {
        fMetin = deger;
        update();
    }
}

#define TISARET_ATA(ad, alan)                                                                                          \
    void TIsaret::set##ad(TRenk deger)                                                                                 \
    {                                                                                                                  \
        if (deger != alan) {                                                                                           \
            alan = deger;                                                                                              \
            update();                                                                                                  \
        }                                                                                                              \
    }
TISARET_ATA(AktifYaziRengi, fAktifYaziRengi)
TISARET_ATA(AktifZeminRengi, fAktifZeminRengi)
TISARET_ATA(ZeminRengi, fZeminRengi)
TISARET_ATA(KapaliRenk, fKapaliRenk)
#undef TISARET_ATA

void TIsaret::setCerceve(int deger)
{
    if (deger != fCerceve) {
        fCerceve = deger;
        update();
    }
}

void TIsaret::setIsaretDolguTipi(TDolguTipi deger)
{
    if (deger != fIsaretDolguTipi) {
        fIsaretDolguTipi = deger;
        update();
    }
}

// The values are copied, so a later change in the settings object shows here only after another
// call. A call with null takes the values of the settings already held once more.
void TIsaret::setAyar(TAyar *deger)
{
    if (deger)
        fAyar = deger;
    // Also null once the settings object has been destroyed, since fAyar is a QPointer; the
    // control then keeps its present look.
    if (!fAyar)
        return;
    if (fAyar->Nesne_Font)
        setFont(*fAyar->Nesne_Font);
    setAktifYaziRengi(fAyar->Nesne_AktifFont);
    setZeminRengi(fAyar->Nesne_ZeminRengi);
    setKapaliRenk(fAyar->Nesne_ZeminRengi);
    setAktifZeminRengi(fAyar->Nesne_AktifZeminRengi);
    GecisTusu = fAyar->Nesne_GecisTusu;
}

void TIsaret::Degistir()
{
    // Flipped before the callback, so Degisti reads the new state through Isaret(). The control
    // must outlive the callback, because update() and the calling event handler still use it.
    fIsaret = !fIsaret;
    if (Degisti)
        Degisti(this);
    update();
}

void TIsaret::showEvent(QShowEvent *olay)
{
    // The size a screen gave it is known by the first show; a box too small to see gets the default.
    if (!fBoyutDenetlendi) {
        // Checked once, so a later resize is left alone. Each side has its own limit: 10 x 19
        // becomes 121 x 19.
        fBoyutDenetlendi = true;
        resize(width() < 15 ? 121 : width(), height() < 8 ? 19 : height());
    }
    QWidget::showEvent(olay);
}

void TIsaret::mousePressEvent(QMouseEvent *olay)
{
    // A press made while the space bar is held is not recorded, so the two inputs together cannot
    // toggle the box twice.
    if (!fSpaceBasili)
        fMouseBasili = true;
    setFocus(Qt::MouseFocusReason);
    update();
    QWidget::mousePressEvent(olay);
}

void TIsaret::mouseReleaseEvent(QMouseEvent *olay)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position decides: outside drops the press, inside toggles.
    const QPoint p = olay->position().toPoint();
    if (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()) {
        fMouseBasili = false;
        update();
    } else if (fMouseBasili) {
        fMouseBasili = false;
        Degistir();
    }
    QWidget::mouseReleaseEvent(olay);
}

void TIsaret::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Space) {
        if (!olay->isAutoRepeat() && !fMouseBasili && !fSpaceBasili) {
            fSpaceBasili = true;
            update();
        }
        // Space ends here, repeats included; the toggle itself waits for keyReleaseEvent.
        return;
    }
    if (olay->key() == Qt::Key_Escape) {
        // With the flag cleared, the later release of the space bar finds nothing to toggle. The
        // event stays accepted, so Escape does not travel on to the parent.
        fSpaceBasili = false;
        update();
        return;
    }
    const QChar gecis = GecisTusu.isNull() ? QChar(u'\t') : GecisTusu;
    const QString metin = olay->text();
    // For a carriage return the key code is compared too, so Return and keypad Enter match even
    // when the event carries no text.
    const bool gecisTusu = (!metin.isEmpty() && metin.at(0) == gecis) ||
                           (gecis == u'\r' && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter));
    if (gecisTusu || olay->key() == Qt::Key_Tab) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void TIsaret::keyReleaseEvent(QKeyEvent *olay)
{
    // A held key can send repeated releases; without the isAutoRepeat test the box would toggle
    // while the key is still down.
    if (olay->key() == Qt::Key_Space && !olay->isAutoRepeat() && fSpaceBasili) {
        fSpaceBasili = false;
        Degistir();
        return;
    }
    QWidget::keyReleaseEvent(olay);
}

void TIsaret::focusInEvent(QFocusEvent *olay)
{
    // fTab means that the control has the focus; paintEvent chooses the active colours by it.
    fTab = true;
    update();
    QWidget::focusInEvent(olay);
    if (OnEnter)
        OnEnter(this);
}

void TIsaret::focusOutEvent(QFocusEvent *olay)
{
    fTab = false;
    update();
    QWidget::focusOutEvent(olay);
    if (OnExit)
        OnExit(this);
}

void TIsaret::changeEvent(QEvent *olay)
{
    if (olay->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(olay);
}

void TIsaret::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor kendiZemin = Renk(fZeminRengi);
    fIsaretRengi = TRenk((255 - kendiZemin.red()) | (255 - kendiZemin.green()) << 8 | (255 - kendiZemin.blue()) << 16);
    const QColor zemin = fTab ? Renk(fAktifZeminRengi) : kendiZemin;
    QColor yazi = fTab ? Renk(fAktifYaziRengi) : palette().color(QPalette::WindowText);
    if (!isEnabled()) {
        QWidget *form = SahipFormuBul(this);
        const QColor f = (form ? form : this)->palette().color(QPalette::Window);
        // Disabled text is the form's background darkened by 32 in each channel and cut at 0: 240
        // gives 208, 20 gives 0.
        yazi = QColor(qMax(f.red() - 32, 0), qMax(f.green() - 32, 0), qMax(f.blue() - 32, 0));
    }
    const QRect alan = rect();
    // The whole area is filled first and then an area one pixel smaller on each side, which leaves
    // a thin border in the window colour.
    p.fillRect(alan, palette().color(QPalette::Window));
    p.fillRect(alan.adjusted(1, 1, -1, -1), zemin);

    // The style stands in for the skin's check button.
    QStyleOptionButton kutu;
    kutu.initFrom(this);
    kutu.rect = QRect(QPoint(2, 1), QPoint(18, height() - 1));
    kutu.state |= fIsaret ? QStyle::State_On : QStyle::State_Off;
    if (Basili())
        kutu.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &kutu, &p, this);

    const int c = fCerceve;
    // Drawn after the check box and in the background colour, so it covers the indicator where
    // they overlap. fCerceve shifts this outline and the text, not the check box.
    p.setPen(zemin);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(c + 1, c + 1), QPoint(c + 19, height() - c - 3)));

    p.setPen(yazi);
    p.setFont(font());
    p.drawText(QRect(QPoint(c + 21, c + 1), QPoint(width() - c - 3, height() - c - 3)),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fMetin);
}

// ---- TVelnaBevel ----

TVelnaBevel::TVelnaBevel(QWidget *parent) : QWidget(parent)
{
    // Starts from the parent's background, packed with red in the lowest byte as Renk expects it.
    const QColor sahip = (parent ? parent : this)->palette().color(QPalette::Window);
    fRenk = TRenk(sahip.red() | sahip.green() << 8 | sahip.blue() << 16);
    // Mouse events pass through to whatever lies behind the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TVelnaBevel::setPanelCizgisi(int deger)
{
    Ata(fDolguPanelGenisligi, deger);
}
void TVelnaBevel::setPanelPozisyonu(TDolguPozisyon deger)
{
    Ata(fDolguPanelPozisyon, deger);
}
void TVelnaBevel::setTransparent(bool deger)
{
    Ata(fTransparent, deger);
}
void TVelnaBevel::setCerceveSol(bool deger)
{
    Ata(fCerceveSol, deger);
}
void TVelnaBevel::setCerceveSag(bool deger)
{
    Ata(fCerceveSag, deger);
}
void TVelnaBevel::setCerceveUst(bool deger)
{
    Ata(fCerceveUst, deger);
}
void TVelnaBevel::setCerceveAlt(bool deger)
{
    Ata(fCerceveAlt, deger);
}
void TVelnaBevel::setRenk(TRenk deger)
{
    Ata(fRenk, deger);
}
void TVelnaBevel::setCerceve(TBevelCerceveStili deger)
{
    Ata(fCerceve, deger);
}
void TVelnaBevel::setCizgiRengi(TRenk deger)
{
    Ata(fCizgiRengi, deger);
}

void TVelnaBevel::paintEvent(QPaintEvent *)
{
    // Painted only under a skin, and the program draws none.
}

// ---- TPencereBasligi ----

void TPencereBasligiPaneli::paintEvent(QPaintEvent *)
{
    // The base class is not called, so the group box's own frame and title are not drawn, with or
    // without a picture.
    if (!Zemin)
        return;
    const QPixmap resim = Zemin->pixmap();
    if (resim.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(contentsRect(), resim);
}

TPencereBasligi::TPencereBasligi(QWidget *parent) : QFrame(parent)
{
    resize(404, 76);
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    Panel1 = new TPencereBasligiPaneli(this);
    Panel1->setFlat(true);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ana->addWidget(Panel1);

    auto *icerik = new QHBoxLayout(Panel1);
    icerik->setContentsMargins(0, 0, 0, 0);
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedWidth(64);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setScaledContents(false);
    icerik->addWidget(Image2);
    vxLabel2 = new TvxLabel(Panel1);
    vxLabel2->setObjectName(QStringLiteral("vxLabel2"));
    vxLabel2->setWordWrap(true);
    vxLabel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vxLabel2->setText(QStringLiteral("Pencere açıklamasını yazınız"));
    icerik->addWidget(vxLabel2, 1);

    // Kept out of the layout: it serves only as the holder of the pixmap that the panel reads
    // through Zemin.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    Panel1->Zemin = Image1;
}
