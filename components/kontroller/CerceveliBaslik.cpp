/*
 * Draws a caption with optional border lines on each side, formatted as plain text, phone number,
 * tax number, whole number or money. The setters store a value and ask for a repaint; those for
 * caption, margin and borders first rebuild the measuring text through OlcuMetniniKur, which also
 * resizes the label when fAutoSize is on. The caption is kept as given: CerceveBaslikMetni formats
 * it at each paint. paintEvent draws the border, then the margin band, and passes the remaining
 * rectangle with its settings to MetniAlanaYaz. While the alarm is on, a timer switches the text
 * colour.
 */
#include "components/kontroller/CerceveliBaslik.h"

#include "components/kontroller/MetinCizici.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// Digits in groups of three from the right, one blank between groups.
QString UcluGrupla(const QString &rakamlar)
{
    // Expects digits alone; a sign would be counted as one of them. "1234567" has seven
    // characters, so blanks go before index 1 and index 4: "1 234 567".
    QString sonuc;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            sonuc += u' ';
        sonuc += rakamlar.at(i);
    }
    return sonuc;
}

// Zero is tested after rounding, so 0.4 counts as zero and -0.3 never shows as "-0". 2.5 gives
// "2", and -1234.5 gives "-1 234".
QString TamSayiMetni(double deger, bool sifirGoster)
{
    const double yuvarlak = std::nearbyint(deger); // a half to the even neighbour
    if (yuvarlak == 0)
        return sifirGoster ? QStringLiteral("0") : QString();
    const QString rakamlar = QString::number(std::fabs(yuvarlak), 'f', 0);
    return (yuvarlak < 0 ? QStringLiteral("-") : QString()) + UcluGrupla(rakamlar);
}

// The money text of the working year, its thousands apart by blanks as the worksheets print them; a value beyond
// the money type is drawn as typed, so that a paint never fails on it.
std::optional<QString> ParasalMetin(const QString &baslik, bool sifirGoster)
{
    Currency tutar;
    try {
        tutar = Currency::Ondalikli(MetniReeleCevir(baslik));
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
    // An empty text means a zero that is not to be shown; nullopt means the value does not fit,
    // and the caller then draws the caption itself.
    if (tutar == Currency() && !sifirGoster)
        return QString();
    return ParaMetni(tutar, 0, {false, true, u' '});
}

} // namespace

QString CerceveBaslikMetni(const QString &baslik, TCerceveBaslikBicimi bicim)
{
    switch (bicim) {
    case cbMetin:
        return baslik;
    // Keeps only the digits 0 to 9 and groups them by their count: "1234567890" becomes "(123) 456
    // 78 90", and with a leading 0 "0 (123) 456 78 90". Other lengths are drawn as bare digits, so
    // a caption without digits draws nothing.
    case cbTelefon: {
        QString r;
        for (QChar c : baslik)
            if (c >= u'0' && c <= u'9')
                r += c;
        switch (r.size()) {
        case 7:
            return r.left(3) + u' ' + r.mid(3, 2) + u' ' + r.mid(5, 2);
        case 10:
            return u'(' + r.left(3) + QStringLiteral(") ") + r.mid(3, 3) + u' ' + r.mid(6, 2) + u' ' + r.mid(8, 2);
        case 11:
            return r.left(1) + QStringLiteral(" (") + r.mid(1, 3) + QStringLiteral(") ") + r.mid(4, 3) + u' ' +
                   r.mid(7, 2) + u' ' + r.mid(9, 2);
        case 12:
            return r.left(2) + QStringLiteral(" (") + r.mid(2, 3) + QStringLiteral(") ") + r.mid(5, 3) + u' ' +
                   r.mid(8, 2) + u' ' + r.mid(10, 2);
        default:
            return r;
        }
    }
    case cbVergiNo: {
        const QString t = baslik.trimmed();
        // Groups of three, three and four: "1234567890" becomes "123 456 7890". Characters after
        // the tenth are not drawn; mid() past the end yields an empty text, so a short number
        // raises no error.
        return t.mid(0, 3) + u' ' + t.mid(3, 3) + u' ' + t.mid(6, 4);
    }
    case cbSayi:
    case cbSayi_SifirGoster:
        return TamSayiMetni(MetniReeleCevir(baslik), bicim == cbSayi_SifirGoster);
    case cbParasal:
    case cbParasal_SifirGoster:
        return ParasalMetin(baslik, bicim == cbParasal_SifirGoster).value_or(baslik);
    }
    return baslik;
}

// Reserves room for border and margin as blanks in the measured text. Any border adds two, a pen
// wider than 2 one more and a margin above 2 one more, so a bordered label with pen 3 and margin 4
// is four blanks wider.
QString CerceveOlcuMetni(const QString &baslik, TCerceveKenarliklari kenarlar, int kalemGenisligi, int kenarBoslugu)
{
    QString metin = baslik;
    if (kenarlar)
        metin += QStringLiteral("  ");
    if (kalemGenisligi > 2)
        metin += u' ';
    if (kenarBoslugu > 2)
        metin += u' ';
    return metin;
}

// The margin comes off all four sides, the pen width only off sides with a border. For 100 × 40,
// margin 2, pen 3 and borders left and top, the text starts at (5, 5) and has 93 × 33 pixels. A
// small label can give an invalid rectangle, which paintEvent tests for.
QRect CerceveMetinDikdortgeni(const QRect &alan, TCerceveKenarliklari kenarlar, int kalemGenisligi, int kenarBoslugu)
{
    QRect r = alan.adjusted(kenarBoslugu, kenarBoslugu, -kenarBoslugu, -kenarBoslugu);
    const int w = qMax(0, kalemGenisligi);
    return r.adjusted(kenarlar & ckSol ? w : 0, kenarlar & ckUst ? w : 0, kenarlar & ckSag ? -w : 0,
                      kenarlar & ckAlt ? -w : 0);
}

TCerceveBaslik::TCerceveBaslik(QWidget *parent) : QWidget(parent)
{
    fCizgi = QPen(Qt::black, 1, Qt::SolidLine);
    OlcuMetniniKur();
}

// Reads the caption, borders, pen and margin from the fields, so a setter must store its value
// before calling it.
void TCerceveBaslik::OlcuMetniniKur()
{
    fOlcuMetni = CerceveOlcuMetni(fCaption, fKenarliklar, fCizgi.width(), fKenarBoslugu);
    if (fAutoSize)
        resize(sizeHint());
}

QSize TCerceveBaslik::sizeHint() const
{
    const QFontMetrics olcu(font());
    // One line high, whatever fWordwrap says.
    return QSize(olcu.horizontalAdvance(fOlcuMetni), olcu.height());
}

void TCerceveBaslik::SetCizgi(const QPen &kalem)
{
    if (kalem == fCizgi)
        return;
    fCizgi = kalem;
    update();
}

void TCerceveBaslik::SetKenarBoslugu(int bosluk)
{
    if (bosluk == fKenarBoslugu)
        return;
    fKenarBoslugu = bosluk;
    OlcuMetniniKur();
    update();
}

void TCerceveBaslik::SetCaption(const QString &metin)
{
    if (metin == fCaption)
        return;
    fCaption = metin;
    OlcuMetniniKur();
    update();
}

void TCerceveBaslik::SetIkaz(bool ikaz)
{
    if (ikaz == fIkaz)
        return;
    fIkaz = ikaz;
    // The timer exists only while the alarm is on. It starts in the lit state, so the alarm colour
    // shows at once, and a full on and off cycle takes one second.
    delete fTimer;
    fTimer = nullptr;
    if (ikaz) {
        fTimer = new QTimer(this);
        fTimer->setInterval(500);
        connect(fTimer, &QTimer::timeout, this, &TCerceveBaslik::IkazZamanlayiciTik);
        fIkazDurumu = true;
        fTimer->start();
    }
    repaint();
}

void TCerceveBaslik::IkazZamanlayiciTik()
{
    fIkazDurumu = !fIkazDurumu;
    update();
}

// Stored as given, so 0 and 360 count as different here; paintEvent brings the angle into 0 to
// 359.
void TCerceveBaslik::SetAci(int aci)
{
    if (aci == fAci)
        return;
    fAci = aci;
    update();
}

void TCerceveBaslik::SetSabitKarakterAraligi(bool sabit)
{
    if (sabit == fSabitKarakterAraligi)
        return;
    fSabitKarakterAraligi = sabit;
    update();
}

void TCerceveBaslik::SetKarakterAraligi(float aralik)
{
    if (aralik == fKarakterAraligi)
        return;
    fKarakterAraligi = aralik;
    update();
}

void TCerceveBaslik::SetSatirAraligi(float aralik)
{
    if (aralik == fSatirAraligi)
        return;
    fSatirAraligi = aralik;
    update();
}

// Affects only the drawn text; the size comes from the caption itself, so nothing is measured
// again.
void TCerceveBaslik::SetBicim(TCerceveBaslikBicimi bicim)
{
    if (bicim == fBicim)
        return;
    fBicim = bicim;
    update();
}

void TCerceveBaslik::SetKenarliklar(TCerceveKenarliklari kenarlar)
{
    if (kenarlar == fKenarliklar)
        return;
    fKenarliklar = kenarlar;
    OlcuMetniniKur();
    update();
}

void TCerceveBaslik::SetTransparent(bool seffaf)
{
    if (seffaf == fTransparent)
        return;
    fTransparent = seffaf;
    update();
}

void TCerceveBaslik::SetAutoSize(bool otomatik)
{
    if (otomatik == fAutoSize)
        return;
    // Switching it off leaves the label at its current size.
    fAutoSize = otomatik;
    if (otomatik)
        resize(sizeHint());
}

void TCerceveBaslik::SetAlignment(Qt::Alignment hiza)
{
    // Vertical flags are dropped here, as SetLayout drops horizontal ones, so each field holds one
    // direction only.
    fAlignment = hiza & Qt::AlignHorizontal_Mask;
    update();
}

void TCerceveBaslik::SetLayout(Qt::Alignment hiza)
{
    fLayout = hiza & Qt::AlignVertical_Mask;
    update();
}

void TCerceveBaslik::SetWordwrap(bool kaydir)
{
    if (kaydir == fWordwrap)
        return;
    fWordwrap = kaydir;
    update();
}

// The parent's background wins while fParentColor is set, then a valid colour of its own, then the
// palette.
QColor TCerceveBaslik::Color() const
{
    if (fParentColor && parentWidget())
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    return fColor.isValid() ? fColor : palette().color(QPalette::Window);
}

void TCerceveBaslik::SetColor(const QColor &renk)
{
    fColor = renk;
    // An own colour ends following the parent. SetParentColor(true) resumes it and leaves fColor
    // stored.
    fParentColor = false;
    update();
}

void TCerceveBaslik::SetParentColor(bool ebeveyn)
{
    if (ebeveyn == fParentColor)
        return;
    fParentColor = ebeveyn;
    update();
}

void TCerceveBaslik::changeEvent(QEvent *olay)
{
    // A new font changes the measured size, though the measuring text stays the same.
    if (olay->type() == QEvent::FontChange && fAutoSize)
        resize(sizeHint());
    QWidget::changeEvent(olay);
}

void TCerceveBaslik::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int kalem = qMax(0, fCizgi.width());
    const QRect metinAlani = CerceveMetinDikdortgeni(rect(), fKenarliklar, kalem, fKenarBoslugu);
    p.setFont(font());
    QPen cizgi = fCizgi;
    // The border is built from one-pixel lines going inwards, because a wide pen would be centred
    // on the edge and lose half its width outside the label. With pen 3 and width 100, the right
    // border fills columns 99, 98 and 97.
    cizgi.setWidth(1);
    cizgi.setCosmetic(true);
    p.setPen(cizgi);
    const int w = width(), h = height();
    for (int i = 0; i < kalem; ++i) {
        if (fKenarliklar & ckSol)
            p.drawLine(i, 0, i, h - 1);
        if (fKenarliklar & ckUst)
            p.drawLine(0, i, w - 1, i);
        if (fKenarliklar & ckSag)
            p.drawLine(w - 1 - i, 0, w - 1 - i, h - 1);
        if (fKenarliklar & ckAlt)
            p.drawLine(0, h - 1 - i, w - 1, h - 1 - i);
    }
    const QColor zemin = Color();
    // The margin band is always in the label's colour, up to the inner edge of the border lines.
    for (int i = 1; i <= fKenarBoslugu; ++i) {
        // Ring 1 lies right against the text area and the last one against the border. It is
        // filled even when the label is transparent.
        const QRect halka = metinAlani.adjusted(-i, -i, i, i);
        p.fillRect(QRect(halka.left(), halka.top(), halka.width(), 1), zemin);
        p.fillRect(QRect(halka.left(), halka.bottom(), halka.width(), 1), zemin);
        p.fillRect(QRect(halka.left(), halka.top(), 1, halka.height()), zemin);
        p.fillRect(QRect(halka.right(), halka.top(), 1, halka.height()), zemin);
    }
    TYaziAyari ayarlar;
    YaziAyariniSifirla(ayarlar);
    ayarlar.YatayHizalama = fAlignment & Qt::AlignHCenter ? 1 : fAlignment & Qt::AlignRight ? 2 : 0;
    ayarlar.DikeyHizalama = fLayout & Qt::AlignVCenter ? 1 : fLayout & Qt::AlignBottom ? 2 : 0;
    // The remainder of a negative number is negative in C++, so 360 is added before the unsigned
    // cast: -90 gives 270 and 450 gives 90.
    ayarlar.Aci = static_cast<quint16>(((fAci % 360) + 360) % 360);
    ayarlar.SozcukKaydir = fWordwrap;
    ayarlar.SabitKarakterAraligi = fSabitKarakterAraligi;
    ayarlar.KarakterAraligi = fKarakterAraligi;
    ayarlar.SatirAraligi = fSatirAraligi;
    ayarlar.ZeminiBoya = !fTransparent;
    // Pen and brush carry the text and background colours into MetniAlanaYaz; ZeminiBoya tells it
    // whether to paint the background.
    p.setPen(fIkaz && fIkazDurumu ? IkazRengi : palette().color(QPalette::WindowText));
    p.setBrush(zemin);
    QSize blok;
    // No text is drawn when margin and border leave no room.
    if (metinAlani.isValid())
        MetniAlanaYaz(p, CerceveBaslikMetni(fCaption, fBicim), metinAlani, blok, ayarlar);
}
