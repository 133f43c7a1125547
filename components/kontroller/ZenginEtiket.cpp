#include "components/kontroller/ZenginEtiket.h"

#include "components/kontroller/Kod1254.h"
#include "framework/Velna.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QColor renge(TRenk r)
{
    const TRenk rgb = RenkRGB(r);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Reads the RTF subset into HTML: a group keeps the character state of its opening.
class TRtfOkuyucu
{
public:
    explicit TRtfOkuyucu(const QString &rtf) : fRtf(rtf) {}

    QString Html()
    {
        fYigin.append(TDurum());
        while (fKonum < fRtf.size()) {
            const QChar c = fRtf[fKonum];
            if (c == u'{') {
                ++fKonum;
                TDurum d = fYigin.last();
                fYigin.append(d);
            } else if (c == u'}') {
                ++fKonum;
                if (fYigin.size() > 1)
                    fYigin.removeLast();
            } else if (c == u'\\') {
                kontrolOku();
            } else if (c == u'\r' || c == u'\n') {
                ++fKonum;
            } else {
                ++fKonum;
                metinEkle(QString(c));
            }
        }
        kapat();
        return u"<p style=\"margin:0\">"_s + fHtml + u"</p>"_s;
    }

private:
    struct TDurum
    {
        bool Kalin = false, Italik = false, Alti = false;
        int Renk = 0;
        int Boy = 0;
        // A destination group whose text is not shown (font table, colour table, \*).
        bool Gizli = false;
        bool RenkTablosu = false;
    };

    void kontrolOku()
    {
        ++fKonum;
        if (fKonum >= fRtf.size())
            return;
        const QChar c = fRtf[fKonum];
        if (!c.isLetter()) {
            ++fKonum;
            if (c == u'\'') {
                const QByteArray bayt(1, char(fRtf.mid(fKonum, 2).toInt(nullptr, 16)));
                fKonum += 2;
                metinEkle(Kod1254Coz(bayt));
            } else if (c == u'*') {
                fYigin.last().Gizli = true;
            } else if (c == u'\\' || c == u'{' || c == u'}') {
                metinEkle(QString(c));
            } else if (c == u'~') {
                metinEkle(QString(QChar(0xA0)));
            }
            return;
        }
        QString ad;
        while (fKonum < fRtf.size() && fRtf[fKonum].isLetter() && fRtf[fKonum].unicode() < 128)
            ad += fRtf[fKonum++];
        QString sayi;
        if (fKonum < fRtf.size() && fRtf[fKonum] == u'-')
            sayi += fRtf[fKonum++];
        while (fKonum < fRtf.size() && fRtf[fKonum].isDigit())
            sayi += fRtf[fKonum++];
        if (fKonum < fRtf.size() && fRtf[fKonum] == u' ')
            ++fKonum;
        const bool sayili = !sayi.isEmpty() && sayi != u"-"_s;
        const int n = sayi.toInt();
        TDurum &d = fYigin.last();
        if (ad == u"b"_s)
            d.Kalin = !sayili || n != 0;
        else if (ad == u"i"_s)
            d.Italik = !sayili || n != 0;
        else if (ad == u"ul"_s)
            d.Alti = !sayili || n != 0;
        else if (ad == u"ulnone"_s)
            d.Alti = false;
        else if (ad == u"cf"_s)
            d.Renk = n;
        else if (ad == u"fs"_s)
            d.Boy = n;
        else if (ad == u"plain"_s) {
            d.Kalin = d.Italik = d.Alti = false;
            d.Renk = d.Boy = 0;
        } else if (ad == u"par"_s || ad == u"line"_s) {
            if (!d.Gizli) {
                kapat();
                fHtml += u"<br/>"_s;
            }
        } else if (ad == u"tab"_s)
            metinEkle(u"\t"_s);
        else if (ad == u"colortbl"_s) {
            d.Gizli = d.RenkTablosu = true;
            fRenkler.clear();
            fRenkVar = false;
        } else if ((ad == u"red"_s || ad == u"green"_s || ad == u"blue"_s) && d.RenkTablosu) {
            // An entry without channel words is the automatic colour.
            if (!fRenkVar)
                fRenk = QColor(0, 0, 0);
            fRenkVar = true;
            const int c = std::clamp(n, 0, 255);
            if (ad == u"red"_s)
                fRenk.setRed(c);
            else if (ad == u"green"_s)
                fRenk.setGreen(c);
            else
                fRenk.setBlue(c);
        } else if (ad == u"fonttbl"_s || ad == u"stylesheet"_s || ad == u"info"_s || ad == u"pict"_s)
            d.Gizli = true;
        else if (ad == u"u"_s && sayili) {
            metinEkle(QString(QChar(char16_t(n < 0 ? n + 65536 : n))));
            // The stand-in character after \uN.
            if (fKonum < fRtf.size() && fRtf[fKonum] != u'\\' && fRtf[fKonum] != u'{' && fRtf[fKonum] != u'}')
                ++fKonum;
        }
    }

    void metinEkle(const QString &metin)
    {
        TDurum &d = fYigin.last();
        if (d.RenkTablosu) {
            // Each ";" ends one entry of the colour table.
            for (QChar c : metin)
                if (c == u';') {
                    fRenkler.append(fRenkVar ? fRenk : QColor());
                    fRenkVar = false;
                }
            return;
        }
        if (d.Gizli)
            return;
        const QString stil = stilMetni(d);
        if (stil != fAcikStil) {
            kapat();
            if (!stil.isEmpty())
                fHtml += u"<span style=\""_s + stil + u"\">"_s;
            fAcikStil = stil;
        }
        fHtml += metin.toHtmlEscaped();
    }

    QString stilMetni(const TDurum &d) const
    {
        QString s;
        if (d.Kalin)
            s += u"font-weight:bold;"_s;
        if (d.Italik)
            s += u"font-style:italic;"_s;
        if (d.Alti)
            s += u"text-decoration:underline;"_s;
        if (d.Renk > 0 && d.Renk < fRenkler.size() && fRenkler[d.Renk].isValid())
            s += u"color:"_s + fRenkler[d.Renk].name() + u';';
        if (d.Boy > 0)
            s += u"font-size:"_s + QString::number(d.Boy / 2.0) + u"pt;"_s;
        return s;
    }

    void kapat()
    {
        if (!fAcikStil.isEmpty())
            fHtml += u"</span>"_s;
        fAcikStil.clear();
    }

    const QString fRtf;
    qsizetype fKonum = 0;
    QList<TDurum> fYigin;
    QList<QColor> fRenkler = {QColor()};
    QColor fRenk;
    bool fRenkVar = false;
    QString fHtml;
    QString fAcikStil;
};

} // namespace

bool RtfMi(const QString &metin)
{
    return metin.trimmed().startsWith(u"{\\rtf"_s);
}

QString RtfdenHtmle(const QString &rtf)
{
    return TRtfOkuyucu(rtf).Html();
}

// ---- TRtfLabelPadding ----

void TRtfLabelPadding::ata(int &alan, int deger)
{
    if (alan == deger)
        return;
    alan = deger;
    degisti();
}

void TRtfLabelPadding::SetRect(int sol, int ust, int sag, int alt)
{
    BeginUpdate();
    setLeft(sol);
    setTop(ust);
    setRight(sag);
    setBottom(alt);
    EndUpdate();
}

void TRtfLabelPadding::EndUpdate()
{
    if (fGuncelleme > 0 && --fGuncelleme == 0 && fDegisti)
        degisti();
}

void TRtfLabelPadding::degisti()
{
    if (fGuncelleme > 0) {
        fDegisti = true;
        return;
    }
    fDegisti = false;
    if (fEtiket) {
        fEtiket->update();
        fEtiket->boyIste();
    }
}

// ---- TvxRtfLabel ----

TvxRtfLabel::TvxRtfLabel(QWidget *parent) : QWidget(parent), fBelge(new QTextDocument(this)), fDolgu(this)
{
    resize(65, 17);
    fBelge->setDocumentMargin(0);
    setAttribute(Qt::WA_TranslucentBackground, false);
    yaziTipiniUygula();
}

TvxRtfLabel::~TvxRtfLabel() = default;

void TvxRtfLabel::setCaption(const QStringList &satirlar)
{
    fCaption = satirlar;
    UpdateText();
}

bool TvxRtfLabel::LoadFromFile(const QString &Name)
{
    QFile dosya(Name);
    if (!dosya.open(QIODevice::ReadOnly))
        return false;
    LoadFromStream(dosya);
    return true;
}

void TvxRtfLabel::LoadFromStream(QIODevice &Stream)
{
    const QByteArray veri = Stream.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8.decode(veri);
    if (utf8.hasError())
        metin = Kod1254Coz(veri);
    metin.replace(u"\r\n"_s, u"\n"_s);
    if (metin.endsWith(u'\n'))
        metin.chop(1);
    fCaption = metin.split(u'\n');
}

void TvxRtfLabel::UpdateText()
{
    const QString metin = fCaption.join(u'\n');
    if (RtfMi(metin))
        fBelge->setHtml(RtfdenHtmle(metin));
    else if (Qt::mightBeRichText(metin))
        fBelge->setHtml(metin);
    else
        fBelge->setPlainText(metin);
    update();
    boyIste();
}

void TvxRtfLabel::setAutoSize(bool deger)
{
    if (fOtomatikBoy == deger)
        return;
    fOtomatikBoy = deger;
    boyIste();
}

void TvxRtfLabel::setTransparent(bool deger)
{
    fSaydam = deger;
    update();
}

void TvxRtfLabel::setWordWrap(bool deger)
{
    if (fSarma == deger)
        return;
    fSarma = deger;
    update();
    boyIste();
}

void TvxRtfLabel::setZoom(int deger)
{
    if (deger == 0)
        deger = 100;
    deger = std::clamp(deger, 2, 6400);
    if (deger == fZoom)
        return;
    fZoom = deger;
    update();
    boyIste();
}

void TvxRtfLabel::setColor(TRenk deger)
{
    fRenk = deger;
    update();
}

void TvxRtfLabel::setFontColor(TRenk deger)
{
    fYaziRengi = deger;
    yaziTipiniUygula();
    UpdateText();
}

void TvxRtfLabel::yaziTipiniUygula()
{
    fBelge->setDefaultFont(font());
    // The window-text system colour is the automatic colour: the palette's text colour.
    fBelge->setDefaultStyleSheet(fYaziRengi == 0xFF000008 ? QString()
                                                          : u"body { color: %1; }"_s.arg(renge(fYaziRengi).name()));
}

QSize TvxRtfLabel::DogalBoy() const
{
    const double oran = fZoom / 100.0;
    const int yatayDolgu = fDolgu.Left() + fDolgu.Right();
    if (fSarma) {
        fBelge->setTextWidth(std::max(1.0, (width() - yatayDolgu) / oran));
    } else {
        fBelge->setTextWidth(-1);
    }
    const QSizeF boy = fBelge->size();
    const int w = fSarma ? width() - yatayDolgu : int(std::ceil(fBelge->idealWidth() * oran));
    return {w + yatayDolgu, int(std::ceil(boy.height() * oran))};
}

void TvxRtfLabel::boyIste()
{
    if (!fOtomatikBoy || fBoyAyarlaniyor)
        return;
    const QSize boy = DogalBoy();
    DoAutoSize(boy.width(), boy.height());
}

void TvxRtfLabel::DoAutoSize(int w, int h)
{
    if (!fOtomatikBoy || h <= 0)
        return;
    const int dikeyDolgu = (fDolgu.Top() + fDolgu.Bottom()) * fZoom / 100;
    int yeniGenislik = std::max(w, 1);
    // A growth of one pixel is the text services' rounding, not a longer text.
    if (!fSarma && yeniGenislik == width() + 1)
        yeniGenislik = width();
    const int yeniYukseklik = h + dikeyDolgu;
    fBoyAyarlaniyor = true;
    if (fSarma) {
        if (yeniYukseklik != height())
            resize(width(), yeniYukseklik);
    } else if (yeniGenislik != width() || yeniYukseklik != height()) {
        resize(yeniGenislik, yeniYukseklik);
    }
    fBoyAyarlaniyor = false;
    updateGeometry();
}

QSize TvxRtfLabel::sizeHint() const
{
    return size();
}

void TvxRtfLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!fSaydam)
        p.fillRect(rect(), renge(fRenk));
    const double oran = fZoom / 100.0;
    const double yatayDolgu = fDolgu.Left() + fDolgu.Right();
    fBelge->setTextWidth(fSarma ? std::max(1.0, (width() - yatayDolgu) / oran) : -1);
    p.translate(fDolgu.Left(), fDolgu.Top() * oran);
    p.scale(oran, oran);
    QAbstractTextDocumentLayout::PaintContext baglam;
    baglam.palette = palette();
    if (fYaziRengi != 0xFF000008)
        baglam.palette.setColor(QPalette::Text, renge(fYaziRengi));
    fBelge->documentLayout()->draw(&p, baglam);
}

void TvxRtfLabel::changeEvent(QEvent *olay)
{
    QWidget::changeEvent(olay);
    if (olay->type() == QEvent::FontChange) {
        yaziTipiniUygula();
        UpdateText();
    } else if (olay->type() == QEvent::PaletteChange) {
        update();
    }
}

void TvxRtfLabel::resizeEvent(QResizeEvent *olay)
{
    QWidget::resizeEvent(olay);
    if (fSarma)
        boyIste();
}
