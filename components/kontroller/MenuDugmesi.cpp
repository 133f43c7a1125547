/*
 * Draws and drives a menu button made of a caption, a picture or built-in glyph and a bevelled
 * face. Setters that affect the layout store their value, let BoyunuAyarla fit the height and ask
 * for a repaint; Yerlesim computes the positions that both the fitting and paintEvent use. The
 * mouse handlers move fDurum between 0 (at rest), 1 (pointer over), 2 (pressed) and 4 (released
 * outside), and painting picks face, picture and glyph from it. Clicks, the caption's accelerator
 * and the key code all end in the OnBasildi callback, while Bildir reports state changes through
 * OnIslem.
 */
#include "components/kontroller/MenuDugmesi.h"

#include "components/kontroller/Ayar.h"
#include "components/kontroller/CizilenDugme.h"
#include "framework/Velna.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace {

// Under the default rounding mode halves go to the even neighbour: a 32 pixel picture in a 75
// pixel button gives 21.5 and lands on 22, a 34 pixel one gives 20.5 and lands on 20.
int Yuvarla(double deger)
{
    return int(std::nearbyint(deger));
}

// The styles with the text beside the picture; the others stack the text in lines under it.
// md_KucukResimDugme also counts as a picture style below.
bool YanStil(TMenuDugmeStili s)
{
    return s == md_KucukDugme || s == md_KucukResimDugme;
}

bool ResimStili(TMenuDugmeStili s)
{
    return s == md_BuyukResimDugme || s == md_KucukResimDugme;
}

// ASCII letters only, so Turkish letters such as ş or İ fail this test and DialogKarakteri
// compares them exactly.
bool LatinHarf(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

// Drops each "&" and keeps in No the 1-based place, in the cleaned text, of the character after
// the last marker: "Ka&ydet" gives "Kaydet" with No 3. No is left alone by a "&" that ends the
// text or stands before another "&".
TTemizMetin MetniTemizle(const QString &Metin)
{
    TTemizMetin r;
    for (qsizetype i = 0; i < Metin.size(); ++i) {
        if (Metin.at(i) != u'&') {
            r.Metin += Metin.at(i);
            continue;
        }
        if (i + 1 < Metin.size() && Metin.at(i + 1) != u'&')
            r.No = int(r.Metin.size()) + 1;
    }
    return r;
}

// Fills lines greedily with words. Any whitespace separates words, so a line feed in the caption
// forces no break, and a word wider than Genislik gets a line of its own. An empty caption gives
// no lines.
QList<TDugmeSatiri> MenuDugmeSatirlari(const QString &TemizMetin, const QFontMetrics &Olcu, int Genislik)
{
    // Words with where each starts in the caption.
    QList<QPair<int, QString>> sozcukler;
    QString sozcuk;
    int bas = 0;
    // Runs one step past the end, where a pretended space flushes the last word.
    for (qsizetype i = 0; i <= TemizMetin.size(); ++i) {
        const bool son = i == TemizMetin.size();
        const QChar c = son ? QChar(u' ') : TemizMetin.at(i);
        if (c == u' ' || c == u'\r' || c == u'\n' || c == u'\t') {
            if (!sozcuk.isEmpty())
                sozcukler.append({bas, sozcuk});
            sozcuk.clear();
            continue;
        }
        if (sozcuk.isEmpty())
            bas = int(i);
        sozcuk += c;
    }
    QList<TDugmeSatiri> satirlar;
    const int bosluk = Olcu.horizontalAdvance(u' ');
    for (const auto &[konum, metin] : std::as_const(sozcukler)) {
        if (!satirlar.isEmpty() &&
            Olcu.horizontalAdvance(satirlar.last().Metin) + bosluk + Olcu.horizontalAdvance(metin) <= Genislik) {
            // Runs of whitespace shrink to one space here, so a place in the line no longer tells
            // the place in the caption; the stored word starts keep that link for the accelerator
            // underline.
            satirlar.last().Metin += u' ' + metin;
            satirlar.last().SozcukBaslari << konum;
            continue;
        }
        satirlar.append(TDugmeSatiri{metin, {konum}});
    }
    return satirlar;
}

// Lightens each channel by 64, capped at 255: black gives (64, 64, 64). Opaque white cannot get
// lighter and would be invisible on itself, so it yields mid grey.
QColor PasifYaziRengi(const QColor &Renk)
{
    const QColor acik(qMin(255, Renk.red() + 64), qMin(255, Renk.green() + 64), qMin(255, Renk.blue() + 64));
    return acik.rgb() == Renk.rgb() ? QColor(128, 128, 128) : acik;
}

void BevelCiz(QPainter &Tuval, const QRect &Alan, int Genislik, const QColor &Renk)
{
    if (Genislik <= 0)
        return;
    // Integer division: a brightest channel of 192 and a width of 1 give a step of 96.
    const int adim = qMax(Renk.red(), qMax(Renk.green(), Renk.blue())) / (2 * Genislik);
    Tuval.save();
    QColor renk = Renk;
    for (int k = 1; k <= Genislik; ++k) {
        renk = RenkAdimi(renk, adim);
        Tuval.setPen(renk);
        const QRect r = Alan.adjusted(k, k, -k, -k);
        Tuval.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        Tuval.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    // The top and left edges start again from the base colour and step the other way. They take
    // Genislik + 1 rings, beginning at the outer edge, where the first loop began one pixel in.
    renk = Renk;
    for (int k = Genislik; k >= 0; --k) {
        renk = RenkAdimi(renk, -adim);
        Tuval.setPen(renk);
        const int i = Genislik - k;
        const QRect r = Alan.adjusted(i, i, -i, -i);
        Tuval.drawLine(r.left(), r.top(), r.right(), r.top());
        Tuval.drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    Tuval.restore();
}

// ---- TMenuDugme ----

struct TMenuDugme::TYerlesim
{
    QPoint resim;
    QSize resimBoyutu;
    QImage glif;
    QPoint glifYeri;
    QPoint yazi;
    QList<TDugmeSatiri> satirlar;
    int satirBasi = 0;
};

TMenuDugme::TMenuDugme(QWidget *parent) : QWidget(parent)
{
    fYaziTipi = QFont(QStringLiteral("MS Sans Serif"));
    fYaziTipi.setPointSize(8);
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle, which its
    // first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_Hover);
    resize(75, 57);
}

void TMenuDugme::Yenile()
{
    update();
}

void TMenuDugme::SetMetin(const QString &Deger)
{
    if (Deger == fMetin)
        return;
    fMetin = Deger;
    fTemiz = MetniTemizle(Deger);
    // The old shortcut has to be released before its id is overwritten, or the previous
    // accelerator would stay grabbed. An id of 0 means none is held.
    if (fKisayol)
        releaseShortcut(fKisayol);
    fKisayol = 0;
    if (fTemiz.No > 0)
        fKisayol = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + fTemiz.Metin.at(fTemiz.No - 1)));
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetResimCercevesi(bool Deger)
{
    if (Deger == fResimCercevesi)
        return;
    fResimCercevesi = Deger;
    Yenile();
}

void TMenuDugme::SetResimListesi(const QList<QPixmap> &Deger)
{
    fResimListesi = Deger;
    BoyunuAyarla();
    Yenile();
}

// Sira is the slot paintEvent reads: 0 at rest, 1 under the pointer, 2 pressed, 3 disabled. Deger
// indexes the picture list, and -1 leaves the slot empty.
void TMenuDugme::ResimAta(int Sira, int Deger)
{
    if (fResim[Sira] == Deger)
        return;
    fResim[Sira] = Deger;
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetStil(TMenuDugmeStili Deger)
{
    if (Deger == fStil)
        return;
    fStil = Deger;
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetCerceve(int Deger)
{
    if (Deger == fCerceve)
        return;
    fCerceve = Deger;
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetYaziTipi(const QFont &Deger)
{
    if (Deger == fYaziTipi)
        return;
    fYaziTipi = Deger;
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetRenk(const QColor &Deger)
{
    if (Deger == fRenk)
        return;
    fRenk = Deger;
    Yenile();
}

void TMenuDugme::SetOtomatikDugmeResmi(TDugmeResmi Deger)
{
    if (Deger == fOtomatikDugmeResmi)
        return;
    fOtomatikDugmeResmi = Deger;
    // A built-in glyph replaces the picture list. Going back to dr_Yok does not restore the
    // pictures; they must be set again.
    if (Deger != dr_Yok) {
        fResimListesi.clear();
        for (int &r : fResim)
            r = -1;
    }
    BoyunuAyarla();
    Yenile();
}

void TMenuDugme::SetTus(quint8 Deger)
{
    fTus = Deger;
}

TAyar *TMenuDugme::Ayar() const
{
    return fAyar;
}

// Null is ignored and the earlier settings object stays. Any other object is stored, but colours
// and font are taken over only when it is a TAyarBileseni.
void TMenuDugme::SetAyar(TAyar *Deger)
{
    if (!Deger)
        return;
    fAyar = Deger;
    const auto *ayar = qobject_cast<const TAyarBileseni *>(Deger);
    if (!ayar)
        return;
    // Red sits in the lowest byte: an RGB value of 0xC08040 becomes red 64, green 128, blue 192.
    auto renge = [](TRenk r) {
        const TRenk rgb = RenkRGB(r);
        return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
    };
    const TYaziTipi &yazi = ayar->YaziTipi(ayBolumDugmeleri_YaziTipi);
    fYaziRengi = renge(yazi.Renk);
    SetRenk(renge(ayar->BolumDugmeleri_Renk));
    SetYaziTipi(yazi.Font());
    // Needed although the two setters repaint: they return early on equal values, and the text
    // colour was written directly.
    Yenile();
}

int TMenuDugme::EtkinDurum() const
{
    return isEnabled() ? fDurum : 0;
}

QString TMenuDugme::GlifAdi() const
{
    const QString taban = DugmeResmiTabanAdi(fOtomatikDugmeResmi);
    if (taban.isEmpty())
        return QString();
    const int durum = EtkinDurum();
    // State 4, released outside, falls through to the resting glyph "01"; a disabled button
    // reports state 0 and gets "04".
    const char *ek = durum == 1 ? "02" : durum == 2 ? "03" : isEnabled() ? "01" : "04";
    return taban + QLatin1String(ek);
}

// Changes nothing in the button, so it can be called at any time. The first picture's size stands
// for the whole list, and a built-in glyph's size overrides it.
TMenuDugme::TYerlesim TMenuDugme::Yerlesim() const
{
    TYerlesim y;
    const int c = fCerceve, W = width(), H = height();
    y.resimBoyutu = fResimListesi.isEmpty() ? QSize(0, 0) : fResimListesi.first().size();
    if (fOtomatikDugmeResmi != dr_Yok) {
        y.glif = YerlesikDugmeResmi(GlifAdi());
        y.glifYeri = QPoint(Yuvarla((W - y.glif.width()) / 2.0), Yuvarla((H - y.glif.height()) / 2.0));
        y.resimBoyutu = y.glif.size();
    }
    const int w = y.resimBoyutu.width(), h = y.resimBoyutu.height();
    const QFontMetrics olcu(fYaziTipi);
    if (YanStil(fStil)) {
        y.resim = QPoint(c + 5, Yuvarla((H - h) / 2.0));
        // With a border of 1 and a picture 16 wide, the picture starts at 6 and the text at 28.
        y.yazi = QPoint(c + 5 + w + c + 5, Yuvarla((H - olcu.height()) / 2.0));
    } else {
        y.resim = QPoint(Yuvarla((W - w) / 2.0), c + 5);
        y.yazi = QPoint(c + 2, c + h + 8);
        if (fStil == md_BuyukDugme && qobject_cast<TAkilliAlan *>(parentWidget())) {
            y.resim = QPoint(Yuvarla((W - w) / 2.0), Yuvarla((H - h) / 2.0));
            y.yazi.setY(y.resim.y() + h + 3);
        }
        y.satirlar = MenuDugmeSatirlari(fTemiz.Metin, olcu, W - 4);
        // Without a resting picture the lines start just under the border; with one 32 high and a
        // border of 1 they start at 41.
        y.satirBasi = fResim[0] == -1 ? c + 1 : h + 2 * c + 7;
    }
    if (ResimStili(fStil))
        y.yazi.ry() += c;
    return y;
}

// Fits the height of md_BuyukResimDugme to its wrapped caption; other styles keep their size. Two
// lines of height 13 starting at 41 with a border of 1 give 14 * 2 + 41 + 1 + 4 = 74.
void TMenuDugme::BoyunuAyarla()
{
    if (fStil != md_BuyukResimDugme || fResimListesi.isEmpty())
        return;
    const TYerlesim y = Yerlesim();
    const int satir = QFontMetrics(fYaziTipi).size(Qt::TextSingleLine, QStringLiteral("İ")).height();
    const int boy = (satir + 1) * int(y.satirlar.size()) + y.satirBasi + fCerceve + 4;
    // resizeEvent calls this method again. The computed height depends on the width but not on the
    // current height, so the second pass finds it equal and the recursion ends.
    if (boy != height())
        resize(width(), boy);
}

void TMenuDugme::paintEvent(QPaintEvent *)
{
    if (!isEnabled())
        fDurum = 0;
    const TYerlesim y = Yerlesim();
    const int durum = fDurum, c = fCerceve, W = width(), H = height();
    QPainter p(this);
    p.fillRect(rect(), fRenk);

    // The face: raised, sunk while pressed; the picture styles show it only under the pointer or pressed.
    if (!ResimStili(fStil) || durum == 1 || durum == 2) {
        const QColor acik = fRenk.lighter(140), koyu = fRenk.darker(160);
        const QColor ust = durum == 2 ? koyu : acik, alt = durum == 2 ? acik : koyu;
        p.setPen(ust);
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(0, 0, 0, H - 1);
        p.setPen(alt);
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, 0, W - 1, H - 1);
    }
    const int w = y.resimBoyutu.width(), h = y.resimBoyutu.height();
    if (fResimCercevesi && !ResimStili(fStil) && w > 0)
        BevelCiz(p, QRect(y.resim, QSize(w, h)).adjusted(-1, -1, 1, 1), 1, fRenk);

    // An empty hover or pressed slot does not fall back to the resting picture: -1 fails the range
    // check below and no picture is drawn.
    int sira = durum == 1 ? fResim[1] : durum == 2 ? fResim[2] : fResim[0];
    const bool pasifResmi = !isEnabled() && fResim[3] != -1;
    if (pasifResmi)
        sira = fResim[3];
    if (sira >= 0 && sira < fResimListesi.size()) {
        QPixmap resim = fResimListesi.at(sira);
        // The style greys the picture even when it comes from the disabled slot.
        if (!isEnabled()) {
            QStyleOption secenek;
            secenek.initFrom(this);
            resim = style()->generatedIconPixmap(QIcon::Disabled, resim, &secenek);
        }
        p.drawPixmap(y.resim, resim);
    }
    if (!y.glif.isNull())
        SaydamResimCiz(p, y.glifYeri, y.glif, QPoint(0, y.glif.height() - 1));

    p.setPen(isEnabled() ? fYaziRengi : PasifYaziRengi(fRenk));
    p.setFont(fYaziTipi);
    const QFontMetrics olcu(fYaziTipi);
    const QString &temiz = fTemiz.Metin;
    // Zero-based place of the accelerator in the cleaned caption, -1 when there is none.
    const int hiz = fTemiz.No - 1;
    if (YanStil(fStil)) {
        const QRect alan(QPoint(y.yazi.x(), c + 1), QPoint(W - c - 2, H - c - 1));
        p.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, temiz);
        // The cleaned text carries no marker for Qt to underline, so the line is drawn by hand,
        // two pixels above the bottom of the text height.
        if (hiz >= 0) {
            const int ust = alan.top() + (alan.height() - olcu.height()) / 2;
            const int x = alan.left() + olcu.horizontalAdvance(temiz.left(hiz));
            const int yy = ust + olcu.height() - 2;
            p.drawLine(x, yy, x + olcu.horizontalAdvance(temiz.at(hiz)) - 1, yy);
        }
        return;
    }
    // With no resting picture Qt wraps and centres the raw caption, markers included, and
    // underlines the accelerator itself.
    if (fResim[0] == -1) {
        p.drawText(QRect(0, 0, W, H - c - 1), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, fMetin);
        return;
    }
    for (int i = 0; i < y.satirlar.size(); ++i) {
        const TDugmeSatiri &satir = y.satirlar.at(i);
        const int lw = olcu.horizontalAdvance(satir.Metin);
        const int x = (W - 2 - lw + 2) / 2;
        const int ust = y.satirBasi + i * (olcu.height() + 1);
        p.drawText(QPoint(x, ust + olcu.ascent()), satir.Metin);
        // The accelerator's word and place in this line.
        const QStringList sozcukler = satir.Metin.split(u' ');
        // Finds the word by its place in the caption, then measures within the line. In "Stok
        // Kart" with two spaces, K is at 6 in the caption but at 5 in the drawn line; the start
        // stored for "Kart" bridges the difference. With hiz at -1 no word matches.
        for (int k = 0; k < satir.SozcukBaslari.size() && k < sozcukler.size(); ++k) {
            const int bas = satir.SozcukBaslari.at(k);
            if (hiz < bas || hiz >= bas + sozcukler.at(k).size())
                continue;
            const QString once =
                QStringList(sozcukler.mid(0, k)).join(u' ') + (k > 0 ? QStringLiteral(" ") : QString());
            const int ux = x + olcu.horizontalAdvance(once) + olcu.horizontalAdvance(sozcukler.at(k).left(hiz - bas));
            const int uy = ust + olcu.height() - 2;
            p.drawLine(ux, uy, ux + olcu.horizontalAdvance(temiz.at(hiz)) - 1, uy);
        }
    }
}

void TMenuDugme::Bildir(TDugmeIslem Islem)
{
    if (OnIslem)
        OnIslem(this, Islem);
}

// Every mouse button presses it. A parent TAkilliAlan gets the focus first, if it can take it, so
// the focus change happens before isBasildi is reported.
void TMenuDugme::mousePressEvent(QMouseEvent *)
{
    if (auto *alan = qobject_cast<TAkilliAlan *>(parentWidget());
        alan && alan->isEnabled() && alan->isVisible() && alan->focusPolicy() != Qt::NoFocus)
        alan->setFocus(Qt::MouseFocusReason);
    fDurum = 2;
    Yenile();
    Bildir(isBasildi);
}

void TMenuDugme::mouseReleaseEvent(QMouseEvent *olay)
{
    // A callback may delete the button, so no member may be touched after the callbacks until this
    // pointer has been checked.
    QPointer<TMenuDugme> bu(this);
    fDurum = 4;
    const QPoint n = olay->position().toPoint();
    // The far edges count as inside: on a button 75 wide, a release at x = 75 is still a click.
    if (n.x() >= 0 && n.x() <= width() && n.y() >= 0 && n.y() <= height()) {
        fDurum = 1;
        const bool ctrl = olay->modifiers() & Qt::ControlModifier;
        if (olay->button() == Qt::LeftButton && !ctrl) {
            if (OnBasildi)
                OnBasildi(this);
        } else if (OnBasildiCtrl) {
            OnBasildiCtrl(this);
        }
    } else if (OnDisaridaBasildi) {
        OnDisaridaBasildi(this);
    }
    if (!bu)
        return;
    Yenile();
    Bildir(isBirakildi);
}

void TMenuDugme::enterEvent(QEnterEvent *olay)
{
    // Coming back with the button still held keeps the pressed look; state 4 ends here.
    if (fDurum != 2)
        fDurum = 1;
    Yenile();
    if (fDurum == 1)
        Bildir(isUzerinde);
    QWidget::enterEvent(olay);
}

void TMenuDugme::leaveEvent(QEvent *olay)
{
    // Pressed stays pressed; released outside stays so until the pointer comes back (the leave that follows a
    // release outside is the window system's late one).
    if (fDurum == 1)
        fDurum = 0;
    Yenile();
    if (fDurum == 0)
        Bildir(isDisarida);
    QWidget::leaveEvent(olay);
}

void TMenuDugme::resizeEvent(QResizeEvent *olay)
{
    QWidget::resizeEvent(olay);
    BoyunuAyarla();
}

void TMenuDugme::changeEvent(QEvent *olay)
{
    // Disabling drops a hover or press at once. After enabling, the button stays at rest until the
    // pointer enters again or presses it.
    if (olay->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            fDurum = 0;
        Yenile();
    }
    QWidget::changeEvent(olay);
}

// Returns true when the character was the accelerator and the button could react, even if
// OnBasildi is not set. ASCII letters match in either case, so "k" fits "K", while "ş" does not
// fit "Ş".
bool TMenuDugme::DialogKarakteri(QChar Karakter)
{
    if (fTemiz.No <= 0)
        return false;
    const QChar hiz = fTemiz.Metin.at(fTemiz.No - 1);
    const bool ayni = LatinHarf(hiz) && LatinHarf(Karakter) ? hiz.toLower() == Karakter.toLower() : hiz == Karakter;
    if (!ayni)
        return false;
    if ((parentWidget() && !parentWidget()->isEnabled()) || !isVisible() || !isEnabled())
        return false;
    if (OnBasildi)
        OnBasildi(this);
    return true;
}

// A fTus of 0 means no key is assigned, so a Tus of 0 never triggers the button.
bool TMenuDugme::TusKomutu(quint8 Tus)
{
    if (fTus == 0 || Tus != fTus || !isVisible())
        return false;
    if (OnBasildi)
        OnBasildi(this);
    return true;
}

bool TMenuDugme::event(QEvent *olay)
{
    if (olay->type() == QEvent::Shortcut) {
        // Passes the caption's own accelerator, so the comparison always succeeds and only the
        // visible and enabled checks can decline. The event counts as handled either way.
        if (fTemiz.No > 0)
            DialogKarakteri(fTemiz.Metin.at(fTemiz.No - 1));
        return true;
    }
    return QWidget::event(olay);
}
