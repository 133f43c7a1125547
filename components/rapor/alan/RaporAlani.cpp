/*
 * Implements a report field: a widget that shows text or an image with background, frame and
 * shadow, and draws the same content to a printer. Position and size are kept in millimetres, and
 * widget pixels are derived from them by screen resolution and zoom. Property setters end in
 * Degistir, which marks the field modified and asks for a repaint. Ciz paints shadow, background,
 * image, frame and text in that order; fYaziyor switches it from widget pixels to printer pixels.
 * Mouse events go on to the design surface, while the handle and rectangle arithmetic for resizing
 * is done here.
 */
#include "components/rapor/alan/RaporAlani.h"

#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/MetinCizici.h"
#include "components/kontroller/Renkler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcRaporAlani, "pelorin.rapor.alan")

namespace Rapor {

namespace {

// The major number sits above the low 16 bits, so versions compare as plain integers; this one is
// 131075.
constexpr qint32 Surum23 = 2 * 65536 + 3;

// A line from a up to, not including, b; the lines of the field are always across or down.
void CizgiCiz(QPainter &cnv, QPoint a, QPoint b)
{
    // Without this return the vertical and horizontal steps below would push b one pixel away from
    // a, and an empty line would paint two points.
    if (a == b)
        return;
    // QPainter::drawLine paints both end points, so b is pulled one pixel towards a: from x 0 to
    // 10 the pixels 0 to 9 are painted, from 10 to 0 the pixels 10 to 1.
    if (a.y() == b.y())
        b.rx() += b.x() > a.x() ? -1 : 1;
    else
        b.ry() += b.y() > a.y() ? -1 : 1;
    cnv.drawLine(a, b);
}

// Saves the painter's state and gives it back on every way out, a thrown conversion error included.
class TKalemDurumu
{
public:
    // Keeps a reference, so the painter must outlive this object. As a local variable it also
    // keeps save and restore properly nested.
    explicit TKalemDurumu(QPainter &p) : fP(p) { fP.save(); }
    ~TKalemDurumu() { fP.restore(); }
    TKalemDurumu(const TKalemDurumu &) = delete;
    TKalemDurumu &operator=(const TKalemDurumu &) = delete;

private:
    QPainter &fP;
};

// Codes outside 1 to 5, 0 included, give a solid line.
Qt::PenStyle KalemStili(quint8 stil)
{
    switch (stil) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

// The horizontal resolution serves for both directions, in the millimetre conversions as well as
// the font height. Without a screen 96 is assumed.
double EkranDPI()
{
    if (auto *ekran = QGuiApplication::primaryScreen())
        return ekran->logicalDotsPerInchX();
    return 96;
}

// The mask keeps the low 24 bits, so clWindowText has to be caught before it. clNone gets no
// special treatment here; callers that give it a meaning test for it first.
QColor RenktenQColor(TRenk renk)
{
    if (renk == clWindowText)
        return QColor(Qt::black);
    int r, g, b;
    RenkBilesenlerineAyir(renk & 0xFFFFFF, r, g, b);
    return QColor(r, g, b);
}

// Reads loosely typed numbers: digits stay, punctuation turns into a comma, and other characters
// are dropped. A minus in any place, or a bracket pair around the whole text, makes the number
// negative, so "(1.250)" is handed on as "-1,250". Throws std::runtime_error when the result still
// can't be read.
double RaporSayiOku(const QString &metin)
{
    if (metin.isEmpty())
        return 0;
    int sayac = 0;
    QString rakamlar;
    for (int i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == QLatin1Char('-'))
            sayac = 2;
        else if (c == QLatin1Char('(') && i == 0)
            ++sayac;
        else if (c == QLatin1Char(')') && i == metin.size() - 1)
            ++sayac;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar += c;
        else if (QStringLiteral(",./:;\\").contains(c))
            rakamlar += QLatin1Char(',');
    }
    // Text without a digit, such as "abc", counts as zero and doesn't raise an error.
    if (rakamlar.trimmed().isEmpty() || rakamlar == QLatin1String(","))
        rakamlar = QStringLiteral("0");
    // An opening bracket at the start and a closing one at the end add one each; a single bracket
    // leaves the count at 1 and the number positive.
    if (sayac == 2)
        rakamlar.prepend(QLatin1Char('-'));
    double sonuc = 0;
    if (!KatiReelOku(rakamlar, sonuc, QLatin1Char(',')))
        throw std::runtime_error(QStringLiteral("'%1' geçerli bir sayı değil.").arg(metin).toStdString());
    return sonuc;
}

QString RaporDuzenUygula(const QString &duzen, const QString &metin, double v)
{
    // The text decides about blankness, not v: an empty field stays empty even though its value
    // reads as 0.
    if (metin.trimmed().isEmpty())
        return {};
    const QStringList parcalar = AyraclaraGoreBol(duzen, QStringLiteral("."), true, false);
    auto parca = [&parcalar](int i) { return i < parcalar.size() ? parcalar.at(i).trimmed().toUpper() : QString(); };
    const QString A = parca(0), B = parca(1);
    const QString X = QStringLiteral("X");
    if (A != X && B != X)
        return SayiyiBicimleYaz(duzen, v).trimmed();

    // The value is turned into text and cut at the regional decimal separator, so the whole and
    // the fractional part can be formatted apart. The fraction gets "0" and the separator in
    // front, to be readable as a number again.
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const QStringList vParca = AyraclaraGoreBol(ReeliMetneCevir(v), QString(ayrac), true, false);
    const double i = vParca.isEmpty() ? 0 : MetniReeleCevir(vParca.at(0));
    QString kesir = QStringLiteral("0");
    if (vParca.size() > 1) {
        const QString p = vParca.at(1).trimmed().isEmpty() ? QStringLiteral("0") : vParca.at(1);
        kesir = QStringLiteral("0") + ayrac + p;
    }
    if (B == X)
        return SayiyiBicimleYaz(A, i).trimmed();
    // The whole part is hidden here and the pattern has no fractional half, so nothing is left to
    // show.
    if (B.isEmpty())
        return {};
    double g = 0;
    KatiReelOku(kesir, g, ayrac);
    const QString s = SayiyiBicimleYaz(QStringLiteral("0.") + B, g).trimmed();
    const int konum = s.indexOf(ayrac);
    QString sonuc = konum < 0 ? QString() : s.mid(konum + 1);
    double okunan = 0;
    // A whole number other than zero keeps its fractional zeros when the pattern asks for them: 12
    // with "X.00" gives "00". The literal limits this to twelve digits.
    if (i != 0 && KatiReelOku(sonuc.isEmpty() ? QStringLiteral("0") : sonuc, okunan, ayrac) && okunan == 0 &&
        B.startsWith(QLatin1Char('0')))
        sonuc = QStringLiteral("000000000000").left(B.size());
    if (sonuc.size() > 1 && !sonuc.at(1).isDigit())
        sonuc.remove(0, 2);
    return sonuc;
}

// ---------------------------------------------------------------------------------------------------------------

TRaporAlani::TRaporAlani(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    fYaziTipi = QFont(QStringLiteral("Arial"));
    fYaziTipi.setPointSize(8);
    // Qt doesn't clear the area before painting, so a transparent field lets its parent show
    // through; otherwise ZeminiDoldur has to cover it.
    setAttribute(Qt::WA_NoSystemBackground);
    resize(65, 17);
    // Null when the parent is missing or an ordinary widget. Uses of fDizaynAlani therefore need a
    // test first.
    fDizaynAlani = dynamic_cast<TRaporTasarimYuzeyi *>(ebeveyn);
    // The shadow frames start hidden and without a parent; GolgeCiz later moves them into the
    // field's own parent.
    for (QPointer<QFrame> *golge : {&fGolgeAlt, &fGolgeSag}) {
        *golge = new QFrame;
        (*golge)->setAutoFillBackground(true);
        (*golge)->hide();
    }
}

TRaporAlani::~TRaporAlani()
{
    // The surface's selection holds plain pointers to fields, so a dying field must take itself
    // out.
    if (fDizaynAlani)
        fDizaynAlani->Secilenler.removeAll(this);
    // The parent may already have destroyed the frames. The QPointers are null in that case and
    // the deletes do nothing.
    delete fGolgeAlt;
    delete fGolgeSag;
}

namespace {
TRaporAlani *referansAlan = nullptr;
}

const TRaporAlani &TRaporAlani::Referans()
{
    // Freed while the application object still stands, as every widget must be.
    if (!referansAlan) {
        // A field in its default state, built at the first request. Being a widget, it needs the
        // application object to exist and the call to come from the GUI thread.
        referansAlan = new TRaporAlani;
        qAddPostRoutine([] {
            delete referansAlan;
            // Cleared after the delete, so a later call would build a new field and not return a
            // dangling reference.
            referansAlan = nullptr;
        });
    }
    return *referansAlan;
}

// Sets the modified flag in every case, but asks for a repaint only outside printing and bulk
// updates, and only for a visible field that isn't wholly past the left or top edge of its parent.
void TRaporAlani::Degistir()
{
    fDegisti = true;
    if (!fYaziyor && !fGuncelleniyor && isVisible() && x() + width() > 0 && y() + height() > 0)
        update();
}

// Builds a setter from the property name: setX compares with fX, and an equal value returns before
// the modified flag is touched. Setters with further effects are written out by hand after the
// list.
#define RAPOR_AYARLA(Ad, Tip)                                                                                          \
    void TRaporAlani::set##Ad(Tip v)                                                                                   \
    {                                                                                                                  \
        if (f##Ad == v)                                                                                                \
            return;                                                                                                    \
        f##Ad = v;                                                                                                     \
        Degistir();                                                                                                    \
    }

// A type in this list needs an equality operator, TZemin and TCizgi included. Floats are compared
// exactly, so the smallest difference counts as a change.
RAPOR_AYARLA(SadeceYazici, bool)
RAPOR_AYARLA(Wordwrap, bool)
RAPOR_AYARLA(MetinStili, TRaporMetinStili)
RAPOR_AYARLA(Alignment, TAlignment)
RAPOR_AYARLA(Layout, TTextLayout)
RAPOR_AYARLA(Align, TKontrolHizasi)
RAPOR_AYARLA(YaziTipiRengi, TRenk)
RAPOR_AYARLA(DolguTipi, qint32)
RAPOR_AYARLA(Duzen, const QString &)
RAPOR_AYARLA(Zemin, const TZemin &)
RAPOR_AYARLA(Cizgi, const TCizgi &)
RAPOR_AYARLA(KarakterAraligi, float)
RAPOR_AYARLA(GolgeRengi, TRenk)
RAPOR_AYARLA(GolgeKalinligi, qint32)
RAPOR_AYARLA(GolgeUzakligi, qint32)
RAPOR_AYARLA(CerceveSol, bool)
RAPOR_AYARLA(CerceveUst, bool)
RAPOR_AYARLA(CerceveSag, bool)
RAPOR_AYARLA(CerceveAlt, bool)
RAPOR_AYARLA(CerceveTipi, TCerceveTipi)
RAPOR_AYARLA(UcRakkamArasiBosluk, float)
RAPOR_AYARLA(Cerceve3D, TCerceve3D)
RAPOR_AYARLA(Cerceve3DParlak, TRenk)
RAPOR_AYARLA(Cerceve3DMat, TRenk)
RAPOR_AYARLA(GrupNo, qint32)
RAPOR_AYARLA(AradanYazdir, TAradanYazdir)
RAPOR_AYARLA(AradanYazdirIlk, qint32)
RAPOR_AYARLA(AradanYazdirUzunluk, qint32)
RAPOR_AYARLA(Transparent, bool)
RAPOR_AYARLA(BaglantiKodu, qint32)
RAPOR_AYARLA(BoslukSol, float)
RAPOR_AYARLA(BoslukUst, float)
RAPOR_AYARLA(Gizli, bool)
RAPOR_AYARLA(HerSayfadaYaz, bool)
RAPOR_AYARLA(Tip, quint8)
RAPOR_AYARLA(TabloNo, quint8)
RAPOR_AYARLA(SutunNo, qint16)
RAPOR_AYARLA(ToplamAl, bool)
RAPOR_AYARLA(SabitFontAraligi, bool)
RAPOR_AYARLA(SifirGoster, bool)
RAPOR_AYARLA(Zoom_OI, quint16)

#undef RAPOR_AYARLA

void TRaporAlani::setYaziTipiKarakterSeti(quint8 v)
{
    if (fKarakterSeti != v) {
        fKarakterSeti = v;
        Degistir();
    }
}

void TRaporAlani::setYaziTipiAraligi(quint8 v)
{
    if (fPitch != v) {
        fPitch = v;
        Degistir();
    }
}

void TRaporAlani::setSatirArasi(qint32 v)
{
    // The one property that leaves the modified flag alone.
    if (fSatirArasi == v)
        return;
    fSatirArasi = v;
    // Degistir raises the flag, so its former value is kept here and put back after the repaint
    // request.
    const bool degisti = fDegisti;
    Degistir();
    fDegisti = degisti;
}

void TRaporAlani::setYaziTipi(const QFont &f)
{
    if (fYaziTipi == f)
        return;
    fYaziTipi = f;
    Degistir();
}

// Points become pixels with the sign turned: 8 points at 96 DPI are 10.67, rounded to 11 and
// returned as -11. The font must have been set in points, since pointSizeF returns -1 for one set
// in pixels.
qint16 TRaporAlani::YaziTipiYuksekligi() const
{
    return qint16(-qRound(fYaziTipi.pointSizeF() * EkranDPI() / 72.0));
}

void TRaporAlani::setMetinYonu(qint32 v)
{
    // Angles outside the circle fall back to 0 and aren't wrapped: 450 becomes 0, not 90.
    if (v < 0 || v > 359)
        v = 0;
    if (fMetinYonu == v)
        return;
    fMetinYonu = v;
    Degistir();
}

void TRaporAlani::setSecildi(bool v)
{
    if (fSecildi == v)
        return;
    fSecildi = v;
    // Selection is a state of the screen and not of the design, so a repaint is requested and the
    // modified flag stays as it is.
    SecimKutulariniCiz();
}

// Images aren't compared, so each call counts as a change.
void TRaporAlani::setResim(const QImage &v)
{
    fResim = v;
    Degistir();
}

void TRaporAlani::setLink(const QString &v)
{
    // Cut before the comparison; otherwise setting the same overlong link again would look like a
    // change.
    const QString kisa = v.left(255);
    if (fLink == kisa)
        return;
    fLink = kisa;
    Degistir();
}

void TRaporAlani::setMetin(const QString &v)
{
    MetniUygula(v);
}

// Stores the converted text, not the one given. An equal text is skipped unless fYenidenUygula
// asks for one more pass, which setHarfTipi uses after the letter case has changed.
void TRaporAlani::MetniUygula(const QString &v)
{
    if (v == fMetin && !fYenidenUygula)
        return;
    QString t = v;
    // The bar stands for a line break: "Ad|Soyad" is stored with a carriage return in its place.
    t.replace(QLatin1Char('|'), QLatin1Char('\r'));
    // Turkish pairs i with İ and ı with I, which the general case conversion of QString doesn't
    // do.
    if (fHarfTipi == htBuyukHarf)
        t = TurkceBuyukHarfeCevir(t);
    else if (fHarfTipi == htKucukHarf)
        t = TurkceKucukHarfeCevir(t);
    // With fSifirGoster on, blank text is stored as "0" and isn't merely shown as such.
    if (v.trimmed().isEmpty() && fSifirGoster)
        t = QStringLiteral("0");
    fMetin = t;
    fYenidenUygula = false;
    Degistir();
}

void TRaporAlani::setHarfTipi(THarfTipi v)
{
    fHarfTipi = v;
    // During loading only the kind is stored and the text stays as read; Loaded ends that state.
    if (fOkunuyor)
        return;
    // The text handed over equals the stored one, so without this flag MetniUygula would return at
    // once.
    fYenidenUygula = true;
    MetniUygula(fMetin);
}

void TRaporAlani::setResimDosyasi(const QString &v)
{
    if (fResimDosyasi == v)
        return;
    fResimDosyasi = v;
    // A blank name also drops the image in memory, and no search follows.
    if (v.trimmed().isEmpty()) {
        fResim = QImage();
        Degistir();
        return;
    }
    ResmiAra();
    Degistir();
}

void TRaporAlani::ResmiAra()
{
    QString taban;
    // With no surface or no saved design the base stays empty, and the fallback names are then
    // relative to the working directory.
    if (fDizaynAlani && !fDizaynAlani->DizaynDosyasi.isEmpty())
        taban = QFileInfo(fDizaynAlani->DizaynDosyasi).absolutePath() + QLatin1Char('/');
    QString ad = fResimDosyasi;
    // Backslashes are turned first, so that the file name can be cut from a Windows path on any
    // system: "C:\Resim\logo.png" yields "logo.png".
    ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString yalin = QFileInfo(ad).fileName();
    // The order is the priority: the name as given, the design's folder, then its two picture
    // folders. A file that exists but can't be decoded is passed over for the next.
    const QStringList adaylar = {ad, taban + yalin, taban + QStringLiteral("Resimler/") + yalin,
                                 taban + QStringLiteral("Rapor Resimleri/") + yalin};
    for (int i = 0; i < adaylar.size(); ++i) {
        if (!QFileInfo(adaylar.at(i)).isFile())
            continue;
        QImage resim(adaylar.at(i));
        if (resim.isNull())
            continue;
        fResim = resim;
        // An image found in a fallback place rewrites the stored name, so later checks of
        // fResimDosyasi look at the file really used.
        if (i > 0)
            fResimDosyasi = adaylar.at(i);
        return;
    }
}

void TRaporAlani::setZoom(quint16 v)
{
    if (fZoom == v)
        return;
    fZoom = v;
    fDegisti = true;
    // Pixels are rebuilt from the millimetres and not scaled from the present size, so repeated
    // zooming piles up no rounding error.
    BoyutlariMmdenAyarla(true);
    Degistir();
}

TRaporTasarimYuzeyi *TRaporAlani::DizaynAlani() const
{
    return fDizaynAlani;
}

qint32 TRaporAlani::DizaynVersiyonu() const
{
    // The -1 makes a comparison with Surum23 also a test for null: setSol and setUst use
    // fDizaynAlani after it without a further check.
    return fDizaynAlani ? fDizaynAlani->Surum() : -1;
}

// Derives the widget's geometry from the stored millimetres. A width of 25.4 mm at zoom 50 is
// converted as 12.7 mm, which is 48 pixels at 96 DPI.
void TRaporAlani::BoyutlariMmdenAyarla(bool kaydirmali)
{
    const double dpi = EkranDPI();
    auto piksel = [this, dpi](float mm) {
        return int(YuvarlayipTamsayiyaCevir(MmdenPiksele(dpi, mm / 100.0 * fZoom)));
    };
    // Scrolling shifts the position but not the size, so the offsets are taken off the first two
    // values alone.
    const int kx = kaydirmali && fDizaynAlani ? fDizaynAlani->YatayKaydirma : 0;
    const int ky = kaydirmali && fDizaynAlani ? fDizaynAlani->DikeyKaydirma : 0;
    setGeometry(piksel(fSol) - kx, piksel(fUst) - ky, piksel(fGenislik), piksel(fYukseklik));
}

namespace {
float IkiOndalik(float v)
{
    return float(RaporSayiOku(SayiyiBicimleYaz(QStringLiteral("#.##"), v)));
}
} // namespace

float TRaporAlani::Sol() const
{
    // The getters round, while the field keeps the full value. The setters compare with that full
    // value, so passing a rounded one back may count as a change.
    return IkiOndalik(fSol);
}
float TRaporAlani::Ust() const
{
    return IkiOndalik(fUst);
}
float TRaporAlani::Genislik() const
{
    return IkiOndalik(fGenislik);
}
float TRaporAlani::Yukseklik() const
{
    return IkiOndalik(fYukseklik);
}

void TRaporAlani::setSol(float v)
{
    if (fSol == v)
        return;
    fSol = v;
    // The widget moves at once only on a surface of version 2.3 or later; elsewhere just the
    // millimetres change. The other three setters follow the same rule.
    if (DizaynVersiyonu() >= Surum23)
        move(int(YuvarlayipTamsayiyaCevir(MmdenPiksele(EkranDPI(), v / 100.0 * fZoom))) - fDizaynAlani->YatayKaydirma,
             y());
    Degistir();
}

void TRaporAlani::setUst(float v)
{
    if (fUst == v)
        return;
    fUst = v;
    if (DizaynVersiyonu() >= Surum23)
        move(x(),
             int(YuvarlayipTamsayiyaCevir(MmdenPiksele(EkranDPI(), v / 100.0 * fZoom))) - fDizaynAlani->DikeyKaydirma);
    Degistir();
}

void TRaporAlani::setGenislik(float v)
{
    if (fGenislik == v)
        return;
    fGenislik = v;
    if (DizaynVersiyonu() >= Surum23)
        resize(int(YuvarlayipTamsayiyaCevir(MmdenPiksele(EkranDPI(), v / 100.0 * fZoom))), height());
    Degistir();
}

void TRaporAlani::setYukseklik(float v)
{
    if (fYukseklik == v)
        return;
    fYukseklik = v;
    if (DizaynVersiyonu() >= Surum23)
        resize(width(), int(YuvarlayipTamsayiyaCevir(MmdenPiksele(EkranDPI(), v / 100.0 * fZoom))));
    Degistir();
}

void TRaporAlani::Loaded()
{
    fOkunuyor = false;
    // One millimetre value other than zero is enough to make the millimetres lead and the pixels
    // follow. If all four are zero, the millimetres are worked out from the widget's present
    // geometry.
    if (fSol != 0 || fGenislik != 0 || fYukseklik != 0 || fUst != 0) {
        if (DizaynVersiyonu() >= Surum23)
            BoyutlariMmdenAyarla(false);
        return;
    }
    // The geometry is read as being at zoom 100, since no zoom is divided out.
    const double dpi = EkranDPI();
    fSol = float(PikseldenMmye(dpi, x()));
    fUst = float(PikseldenMmye(dpi, y()));
    fGenislik = float(PikseldenMmye(dpi, width()));
    fYukseklik = float(PikseldenMmye(dpi, height()));
}

// Ends the state in which Degistir requests no repaint and Ciz draws nothing. Changes made
// meanwhile have set the modified flag, and Refresh makes them visible together.
void TRaporAlani::EndUpdate(bool Refresh)
{
    fGuncelleniyor = false;
    if (Refresh)
        update();
}

// ---- scales --------------------------------------------------------------------------------------------------

double TRaporAlani::ZoomUygula(double v) const
{
    if (v == 0)
        return 0;
    // A zoom of 0 is treated like 100. The preview zoom multiplies the first one: 10 at zoom 200
    // becomes 20, and a preview zoom of 50 brings it back to 10.
    if (fZoom != 100 && fZoom != 0)
        v = v / 100.0 * fZoom;
    if (fOnIzleme && fZoom_OI != 100 && fZoom_OI != 0)
        v = v / 100.0 * fZoom_OI;
    return v;
}

// Takes screen pixels: with 96 DPI on the screen and 600 on the printer, 96 becomes 600. On the
// screen and in the preview the value passes unchanged.
double TRaporAlani::Ekran2YaziciYatay_Olceksiz(double Deger) const
{
    // Millimetres at the screen's resolution, then printer pixels, in one step so equal resolutions stay exact.
    if (fYaziyor && !fOnIzleme)
        return Deger * fYaziciDpiX / EkranDPI();
    return Deger;
}

double TRaporAlani::Ekran2YaziciDikey_Olceksiz(double Deger) const
{
    if (fYaziyor && !fOnIzleme)
        return Deger * fYaziciDpiY / EkranDPI();
    return Deger;
}

double TRaporAlani::Ekran2YaziciYatay(double Deger) const
{
    return ZoomUygula(Ekran2YaziciYatay_Olceksiz(Deger));
}

double TRaporAlani::Ekran2YaziciDikey(double Deger) const
{
    return ZoomUygula(Ekran2YaziciDikey_Olceksiz(Deger));
}

QPoint TRaporAlani::Yaziciya(double px, double py) const
{
    // The field's position is added before scaling and truncation. Two touching fields thus
    // compute their common edge from the same number and meet without a gap.
    return QPoint(int(TamKisim(Ekran2YaziciYatay(x() + px))), int(TamKisim(Ekran2YaziciDikey(y() + py))));
}

// ---- drawing -------------------------------------------------------------------------------------------------

void TRaporAlani::paintEvent(QPaintEvent *)
{
    // While fYaziyor is on, Ciz would use printer coordinates, so a screen repaint arriving in the
    // middle of printing is dropped.
    if (fYaziyor || !isVisible() || x() + width() <= 0 || y() + height() <= 0)
        return;
    QPainter cnv(this);
    // An exception must not travel through Qt's event handling. A text that can't be read as a
    // number is logged, and the handles are still drawn afterwards.
    try {
        Ciz(cnv, 0, 0);
    } catch (const std::exception &e) {
        qCWarning(lcRaporAlani) << "Rapor alanı çizilemedi:" << e.what();
    }
    if (fSecildi)
        SecimKutulariniCiz(cnv);
}

void TRaporAlani::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ParentChange) {
        // Qt sends this event after the change, so fDizaynAlani still names the old surface, whose
        // selection must let go of the field.
        if (fDizaynAlani && fDizaynAlani != parentWidget())
            fDizaynAlani->Secilenler.removeAll(this);
        fDizaynAlani = dynamic_cast<TRaporTasarimYuzeyi *>(parentWidget());
    }
    QWidget::changeEvent(e);
}

void TRaporAlani::moveEvent(QMoveEvent *)
{
    // A move needs a repaint too, because GolgeCiz places the shadow frames while painting.
    update();
}

void TRaporAlani::resizeEvent(QResizeEvent *)
{
    update();
}

void TRaporAlani::Ciz(QPainter &cnv, int X, int Y, bool)
{
    // These conditions hold for the screen alone; a field meant only for the printer passes when
    // fYaziyor is on.
    if (!fYaziyor) {
        if (!parentWidget() || !parentWidget()->isVisible() || EkranaCizme)
            return;
        if (fSadeceYazici)
            return;
    }
    if (fGuncelleniyor)
        return;
    const TKalemDurumu durum(cnv);
    GolgeCiz(cnv);

    // The frame kinds other than the single line set the pen width themselves.
    static constexpr int genislikler[] = {0, 3, 5, 5, 5, 7};
    // Overwrites the field's own line width, which the steps below read, so it has to come before
    // them. The table follows the order of the enum, and its entries equal the layer counts in
    // CerceveCiz, 3 for ctIki and 7 for ctInceKAlinInce.
    if (fCerceveTipi != ctTek)
        fCizgi.Width = qint16(genislikler[fCerceveTipi]);
    const int w = fCizgi.Width;
    // The area inside the frame, with inclusive corners: 65 pixels wide with lines of 1 on both
    // sides, it runs from 1 to 63.
    QRect kutu(QPoint(X + (fCerceveSol ? w : 0), Y + (fCerceveUst ? w : 0)),
               QPoint(X + width() - (fCerceveSag ? w : 0) - 1, Y + height() - (fCerceveAlt ? w : 0) - 1));
    // The edge just past the corner is scaled and one printer pixel taken off afterwards. Scaling
    // the inclusive corner itself would lose almost a whole screen pixel's worth of printer
    // pixels.
    if (fYaziyor)
        kutu = QRect(Yaziciya(kutu.left(), kutu.top()), Yaziciya(kutu.right() + 1, kutu.bottom() + 1) - QPoint(1, 1));

    // A named image whose file is absent gets neither background nor picture, while frame and text
    // are still drawn. The file is looked up at each drawing.
    if (!fResimDosyasi.isEmpty()) {
        if (QFileInfo(fResimDosyasi).isFile()) {
            if (!fTransparent)
                ZeminiDoldur(cnv, X, Y);
            ResmiCiz(cnv, kutu);
        }
    } else if (!fTransparent) {
        ZeminiDoldur(cnv, X, Y);
    }
    CerceveCiz(cnv, X, Y);
    DoDrawText(cnv, X, Y);
}

void TRaporAlani::GolgeCiz(QPainter &cnv)
{
    const int K = fGolgeKalinligi, U = fGolgeUzakligi;
    // A widget can't paint outside its own rectangle, so on the screen the shadow consists of two
    // sibling frames. On the printer it is filled directly.
    if (!fYaziyor) {
        QWidget *ebeveyn = parentWidget();
        if (!fGolgeAlt || !fGolgeSag)
            return;
        for (QFrame *golge : {fGolgeAlt.data(), fGolgeSag.data()}) {
            if (K <= 0 || !ebeveyn) {
                golge->hide();
                continue;
            }
            // setParent also hides the frame, which is why show comes after it; the test keeps
            // this from happening at each repaint.
            if (golge->parentWidget() != ebeveyn)
                golge->setParent(ebeveyn);
            QPalette p = golge->palette();
            p.setColor(QPalette::Window, RenktenQColor(fGolgeRengi));
            golge->setPalette(p);
        }
        if (K > 0 && ebeveyn) {
            // For a 100 by 20 field at (10, 10) with distance 3 and thickness 2, the lower frame
            // starts at (13, 30) and measures 98 by 2, the right one starts at (110, 13) and
            // measures 2 by 19. Both end at the bottom right corner.
            fGolgeAlt->setGeometry(x() + U, y() + height(), width() - U + 1, K);
            fGolgeSag->setGeometry(x() + width(), y() + U, K, height() + K - U);
            fGolgeAlt->show();
            fGolgeSag->show();
        }
        return;
    }
    if (K <= 0)
        return;
    const QColor renk = RenktenQColor(fGolgeRengi);
    auto dolu = [&](double x1, double y1, double x2, double y2) {
        const QPoint a(int(TamKisim(Ekran2YaziciYatay(x1))), int(TamKisim(Ekran2YaziciDikey(y1))));
        const QPoint b(int(TamKisim(Ekran2YaziciYatay(x2))), int(TamKisim(Ekran2YaziciDikey(y2))));
        cnv.fillRect(QRect(a, b - QPoint(1, 1)), renk);
    };
    const int L = x(), T = y(), W = width(), H = height();
    // Both strips begin one screen pixel inside the field, so truncation can't open a gap between
    // field and shadow.
    dolu(L + U, T + H - 1, L + W + K - 1, T + H + K - 1);
    dolu(L + W - 1, T + U, L + W + K - 1, T + H + 1);
}

void TRaporAlani::ZeminiDoldur(QPainter &cnv, int X, int Y)
{
    const int w = fCizgi.Width;
    // Only the right and bottom lines are left out. The area under the left and top lines is
    // filled, and CerceveCiz paints over it later.
    QRect r(QPoint(X, Y), QPoint(X + width() - (fCerceveSag ? w : 0) - 1, Y + height() - (fCerceveAlt ? w : 0) - 1));
    if (fYaziyor)
        r = QRect(Yaziciya(X, Y), Yaziciya(r.right() + 1, r.bottom() + 1) - QPoint(1, 1));
    // Kinds 1 to 8 are gradients between the two 3D frame colours and take no notice of fZemin.
    // Other values mean a plain fill, which a Style of 1 suppresses.
    if (fDolguTipi < 1 || fDolguTipi > 8) {
        if (fZemin.Style != 1)
            cnv.fillRect(r, RenktenQColor(fZemin.Color));
        return;
    }
    // The shared gradient: its first colour starts at the edge for the odd kinds, the second for the even ones.
    GradyanDoldur(cnv, r, fCerceve3DParlak, fCerceve3DMat, TDolguTipi(fDolguTipi));
}

// Shrinks the image to the box with its proportions kept, but never enlarges it, and centres the
// result. An image of 400 by 200 in a box of 100 by 20 becomes 100 by 50, then 40 by 20, with 30
// pixels free on either side.
void TRaporAlani::ResmiCiz(QPainter &cnv, const QRect &kutu)
{
    if (fResim.isNull())
        return;
    int w = fResim.width(), h = fResim.height();
    if (w > kutu.width()) {
        h = w == 0 ? 0 : int(double(h) / w * kutu.width());
        w = kutu.width();
    }
    if (h > kutu.height()) {
        w = int(double(w) / (h == 0 ? 1 : h) * kutu.height());
        h = kutu.height();
    }
    const int bosX = (kutu.width() - w) / 2, bosY = (kutu.height() - h) / 2;
    const int cw = fYaziyor ? 0 : fCizgi.Width;
    const QRect hedef(kutu.left() + bosX + cw, kutu.top() + bosY + cw, w, h);
    cnv.drawImage(hedef, fResim);
}

void TRaporAlani::CerceveCiz(QPainter &cnv, int X, int Y)
{
    if (!(fCerceveSol || fCerceveUst || fCerceveSag || fCerceveAlt))
        return;
    // true: a line layer, false: a gap in the background colour.
    QList<bool> katmanlar;
    switch (fCerceveTipi) {
    case ctTek: {
        // The first line isn't scaled, the further ones are: width 3 at zoom 200 gives 5 layers,
        // and width 1 stays a single line at any zoom.
        const int n = int(TamKisim(ZoomUygula(fCizgi.Width - 1))) + 1;
        for (int i = 0; i < n; ++i)
            katmanlar << true;
        break;
    }
    case ctIki:
        katmanlar = {true, false, true};
        break;
    case ctUc:
        katmanlar = {true, false, true, false, true};
        break;
    case ctKalinINce:
        katmanlar = {true, true, true, false, true};
        break;
    case ctInceKalin:
        katmanlar = {true, false, true, true, true};
        break;
    case ctInceKAlinInce:
        katmanlar = {true, false, true, true, true, false, true};
        break;
    }
    const QColor zemin = RenktenQColor(fZemin.Color);
    const QColor cizgi = fCizgi.Color == clNone ? zemin : RenktenQColor(fCizgi.Color);
    const QColor parlak = RenktenQColor(fCerceve3DParlak), mat = RenktenQColor(fCerceve3DMat);
    const Qt::PenStyle stil = KalemStili(fCizgi.Style);
    const bool yaz = fYaziyor;
    const int W = width(), H = height();
    const int eksi = yaz ? 0 : 1;
    // In print the left and top lines lie one screen pixel outside the field. A field at 10 with
    // width 20 has its right line at 29, and so has the left line of a neighbour at 30, so both
    // print as one.
    const int x0 = yaz ? -1 : X, y0 = yaz ? -1 : Y;
    auto nokta = [&](int px, int py) { return yaz ? Yaziciya(px, py) : QPoint(px, py); };
    for (int c = 0; c < katmanlar.size(); ++c) {
        const bool cizgiKatmani = katmanlar.at(c);
        // Light falls from the upper left: a raised frame has bright left and top lines and dull
        // right and bottom ones, a sunken frame the reverse. Gap layers keep the background colour
        // in either case.
        auto kalem = [&](bool solUst, bool yatay) {
            QColor renk = cizgi;
            if (!cizgiKatmani)
                renk = zemin;
            else if (fCerceve3D == c3Kabarik)
                renk = solUst ? parlak : mat;
            else if (fCerceve3D == c3Girinti)
                renk = solUst ? mat : parlak;
            QPen p(renk, 1, stil);
            // A horizontal line is thick in the vertical direction and so takes the vertical
            // scale, and the other way round. At 600 against 96 DPI, 6.25 is cut to 6.
            if (yaz)
                p.setWidth(std::max(1, int(TamKisim(yatay ? Ekran2YaziciDikey(1) : Ekran2YaziciYatay(1)))));
            cnv.setPen(p);
        };
        // Layer c lies c pixels further in. Where an adjoining edge is drawn too, the line is also
        // shortened by c, so the layers form nested rectangles; towards a missing edge it keeps
        // its full length.
        if (fCerceveSol) {
            kalem(true, false);
            CizgiCiz(cnv, nokta(x0 + c, fCerceveUst ? y0 + c : y0),
                     nokta(x0 + c, fCerceveAlt ? y0 + H - eksi - c : y0 + H - eksi));
        }
        if (fCerceveUst) {
            kalem(true, true);
            CizgiCiz(cnv, nokta(fCerceveSol ? x0 + c : x0, y0 + c),
                     nokta(fCerceveSag ? x0 + W - eksi - c : x0 + W, y0 + c));
        }
        if (fCerceveSag) {
            kalem(false, false);
            CizgiCiz(cnv, nokta(x0 + W - eksi - c, fCerceveUst ? y0 + c : y0),
                     nokta(x0 + W - eksi - c, fCerceveAlt ? y0 + H - eksi - c : y0 + H - eksi));
        }
        if (fCerceveAlt) {
            kalem(false, true);
            const int sonX = yaz ? x0 + W : (fCerceveSag ? x0 + W - c : x0 + W);
            CizgiCiz(cnv, nokta(fCerceveSol ? x0 + c : x0, y0 + H - eksi - c), nokta(sonX, y0 + H - eksi - c));
        }
    }
}

// Works out the visible text without changing the stored one. Formatting comes before cutting, so
// the positions of a partial print count in the formatted text.
QString TRaporAlani::CizilecekMetin() const
{
    QString t = fMetin;
    if (!fDuzen.trimmed().isEmpty()) {
        const double v = RaporSayiOku(fMetin);
        t = RaporDuzenUygula(fDuzen, fMetin, v);
        // A zero is either completed or hidden: with fSifirGoster an empty result becomes "0" and
        // ",00" becomes "0,00", without it nothing is shown.
        if (v == 0) {
            if (fSifirGoster) {
                if (t.isEmpty())
                    t = QStringLiteral("0");
                else if (t.startsWith(BicimAyarlari().OndalikAyraci))
                    t.prepend(QLatin1Char('0'));
            } else {
                t.clear();
            }
        }
    }
    // Anything but digits turns into spaces and the ends are trimmed: "1.250,50" leaves "1 250
    // 50".
    if (fUcRakkamArasiBosluk != 0) {
        for (QChar &c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                c = QLatin1Char(' ');
        t = t.trimmed();
    }
    auto kes = [&t](qsizetype bas, qsizetype uzunluk) {
        // A start before the text shortens the piece by the overhang and doesn't shift it to the
        // right.
        if (bas < 0) {
            uzunluk += bas;
            bas = 0;
        }
        t = uzunluk <= 0 ? QString() : t.mid(bas, uzunluk);
    };
    // Positions count from 1. With first 2 and length 3, "ABCDEF" gives "BCD" from the left and
    // "CDE" from the right, the piece ending at the second letter from the right.
    if (fAradanYazdir == aySoldan)
        kes(fAradanYazdirIlk - 1, fAradanYazdirUzunluk);
    else if (fAradanYazdir == aySagdan)
        kes(t.size() - fAradanYazdirIlk - fAradanYazdirUzunluk + 1, fAradanYazdirUzunluk);
    return t;
}

void TRaporAlani::DoDrawText(QPainter &cnv, int X, int Y)
{
    // Runs outside the try block further down, so an unreadable number leaves Ciz as an exception.
    // paintEvent catches it; another caller of Ciz has to do so itself.
    const QString t = CizilecekMetin();
    QFont font = fYaziTipi;
    // Points are converted with the resolution of the device being painted, so the same font size
    // suits screen and printer.
    const double cihazDpiY = cnv.device() ? cnv.device()->logicalDpiY() : 96;
    double pikselBoyu = fYaziTipi.pointSizeF() * cihazDpiY / 72.0;
    if (fZoom != 100)
        pikselBoyu = TamKisim(ZoomUygula(pikselBoyu));
    // Qt rejects a pixel size of 0 or less, which a small zoom could produce, hence the lower
    // limit of 1.
    font.setPixelSize(std::max(1, int(std::lround(pikselBoyu))));
    const QColor yaziRengi = fYaziTipiRengi == clNone ? RenktenQColor(fZemin.Color) : RenktenQColor(fYaziTipiRengi);

    const int w = fCizgi.Width;
    int sol = X + (fCerceveSol ? w + 2 : 1), sag = X + width() - (fCerceveSag ? w + 2 : 1);
    int ust = Y + (fCerceveUst ? w + 1 : 1), alt = Y + height() - (fCerceveAlt ? w + 1 : 1);
    auto yatay = [this](double v) { return fYaziyor ? Ekran2YaziciYatay(v) : ZoomUygula(v); };
    if (fYaziyor) {
        sol = int(TamKisim(Ekran2YaziciYatay(x() + sol)));
        sag = int(TamKisim(Ekran2YaziciYatay(x() + sag - 1)));
        ust = int(TamKisim(Ekran2YaziciDikey(y() + ust)));
        alt = int(TamKisim(Ekran2YaziciDikey(y() + alt)));
    }
    TYaziAyari ayar;
    YaziAyariniSifirla(ayar);
    ayar.YatayHizalama = fAlignment == taCenter ? 1 : fAlignment == taRightJustify ? 2 : 0;
    ayar.DikeyHizalama = fLayout == tlCenter ? 1 : fLayout == tlBottom ? 2 : 0;
    ayar.Aci = quint16(fMetinYonu);
    ayar.SozcukKaydir = fWordwrap ? 1 : 0;
    ayar.SabitKarakterAraligi = fSabitFontAraligi ? 1 : 0;
    ayar.KarakterAraligi = float(TamKisim(yatay(fKarakterAraligi)));
    ayar.UcluGrupAraligi = float(TamKisim(yatay(fUcRakkamArasiBosluk)));
    ayar.SatirAraligi = float(TamKisim(yatay(fSatirArasi)));
    ayar.SagBosluk = float(yatay(1.7));

    struct Gecis
    {
        int kayma;
        QColor renk;
    };
    // Sunken and raised text is drawn three times: two copies shifted by one pixel in the 3D
    // colours, then the text itself. The unshifted pass must be last to lie on top.
    QList<Gecis> gecisler;
    if (fMetinStili == msGirinti)
        gecisler = {{1, RenktenQColor(fCerceve3DParlak)}, {-1, RenktenQColor(fCerceve3DMat)}};
    else if (fMetinStili == msKabarik)
        gecisler = {{1, RenktenQColor(fCerceve3DMat)}, {-1, RenktenQColor(fCerceve3DParlak)}};
    gecisler << Gecis{0, yaziRengi};

    // A failure inside the text drawing is swallowed.
    try {
        const TKalemDurumu durum(cnv);
        cnv.setFont(font);
        cnv.setBrush(Qt::NoBrush);
        for (const Gecis &gecis : gecisler) {
            // The shift moves the left and top edges only.
            const QRect kutu(QPoint(sol + gecis.kayma, ust + gecis.kayma), QPoint(sag - 1, alt - 1));
            cnv.setPen(gecis.renk);
            QSize boyut;
            MetniAlanaYaz(cnv, t, kutu, boyut, ayar);
        }
    } catch (...) {
    }
}

void TRaporAlani::DizaynAlaninaCiz()
{
    if (fDizaynAlani)
        fDizaynAlani->update(geometry());
}

// ---- resize handles ------------------------------------------------------------------------------------------

QRect TRaporAlani::GenisleticiRect(TDizaynGenisletici g) const
{
    // Each handle is 6 by 6 and reaches one pixel past the edge. At a width of 65 the left one
    // covers -1 to 4 and the right one 60 to 65. Drawing and hit test both use this function, so
    // they can't drift apart.
    const int cx = int((width() - 7) / 2.0), cy = int((height() - 7) / 2.0);
    const int sag = width() - 5, alt = height() - 5;
    QPoint k;
    switch (g) {
    case dgnYok:
        return {};
    case dgnUstSol:
        k = {-1, -1};
        break;
    case dgnUstOrta:
        k = {cx, -1};
        break;
    case dgnUstSag:
        k = {sag, -1};
        break;
    case dgnOrtaSol:
        k = {-1, cy};
        break;
    case dgnOrtaSag:
        k = {sag, cy};
        break;
    case dgnAltSol:
        k = {-1, alt};
        break;
    case dgnAltOrta:
        k = {cx, alt};
        break;
    case dgnAltSag:
        k = {sag, alt};
        break;
    }
    return QRect(k, QSize(6, 6));
}

void TRaporAlani::SecimKutulariniCiz()
{
    if (!parentWidget() || !parentWidget()->isVisible() || (fDizaynAlani && fDizaynAlani->Kilitli) || fYaziyor)
        return;
    // Only requests a repaint, as Qt allows painting on a widget just inside its paint event; the
    // overload with a painter does the drawing there.
    update();
}

void TRaporAlani::SecimKutulariniCiz(QPainter &cnv)
{
    if (fDizaynAlani && fDizaynAlani->Kilitli)
        return;
    const QColor kenar = fDizaynAlani ? fDizaynAlani->palette().color(QPalette::Window) : QColor(Qt::white);
    // Grey handles mark a field that is one of several selected, black ones a single selection.
    const bool cok = fDizaynAlani && fDizaynAlani->Secilenler.size() > 1;
    cnv.save();
    cnv.setPen(QPen(kenar, 1));
    cnv.setBrush(cok ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
    // The loop relies on the handle values being contiguous from dgnUstSol to dgnAltSag. One pixel
    // is taken off because drawRect with a pen of 1 paints an outline one larger than the
    // rectangle.
    for (int g = dgnUstSol; g <= dgnAltSag; ++g)
        cnv.drawRect(GenisleticiRect(TDizaynGenisletici(g)).adjusted(0, 0, -1, -1));
    cnv.restore();
}

TDizaynGenisletici TRaporAlani::FareAltindakiGenisletici(const QPoint &p) const
{
    if (!fDizaynAlani || fDizaynAlani->Kilitli)
        return dgnYok;
    // Handles overlap in a small field and the first hit wins, so the two upper corners are tested
    // before the upper middle.
    for (TDizaynGenisletici g :
         {dgnUstSol, dgnUstSag, dgnUstOrta, dgnOrtaSol, dgnOrtaSag, dgnAltSol, dgnAltOrta, dgnAltSag})
        if (GenisleticiRect(g).contains(p))
            return g;
    return dgnYok;
}

// ---- mouse ---------------------------------------------------------------------------------------------------

void TRaporAlani::mousePressEvent(QMouseEvent *e)
{
    if (!fDizaynAlani) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Stored before the surface is called, because code running during the call, such as
    // YapismaKontrol, reads the keys from there. Move and release refresh it, as a key may change
    // during a drag.
    fDizaynAlani->Tuslar = e->modifiers();
    if (!fDizaynAlani->hasFocus() && fDizaynAlani->isVisible() && fDizaynAlani->isEnabled())
        fDizaynAlani->setFocus();
    fDizaynAlani->AlanaBasildi(this, e->position().toPoint(), e->button());
}

void TRaporAlani::mouseMoveEvent(QMouseEvent *e)
{
    if (fSecildi) {
        // Indexed by the handle value, with the arrow for dgnYok at 0; the order must follow the
        // enum.
        static const Qt::CursorShape imlecler[] = {Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                   Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::SizeHorCursor,
                                                   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
        setCursor(imlecler[FareAltindakiGenisletici(e->position().toPoint())]);
    }
    if (!fDizaynAlani) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    fDizaynAlani->Tuslar = e->modifiers();
    fDizaynAlani->AlanUzerindeHareket(this, e->position().toPoint());
}

void TRaporAlani::mouseReleaseEvent(QMouseEvent *e)
{
    if (!fDizaynAlani) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    fDizaynAlani->Tuslar = e->modifiers();
    fDizaynAlani->AlanBirakildiIsle(this, e->button());
}

// ---- design surface operations -------------------------------------------------------------------------------

void TRaporAlani::YapismaKontrol(QRect &Rect) const
{
    // Snapping while moving happens only with Ctrl held, whereas GenisletilmisRect snaps unless
    // Alt is held.
    if (!fDizaynAlani || !(fDizaynAlani->Tuslar & Qt::ControlModifier))
        return;
    const TRaporTasarimYuzeyi &y = *fDizaynAlani;
    // The scroll offset is added so that the grid counts from the start of the page, and taken off
    // again at the end.
    Rect.translate(y.YatayKaydirma, y.DikeyKaydirma);
    if (y.IzgaraYapistir) {
        // The grid step grows with the zoom: 10 at zoom 150 is 15, and a left edge at 47 goes back
        // to 45. The size isn't changed.
        const double ax = y.IzgaraYatayAdim * y.Zoom / 100.0, ay = y.IzgaraDikeyAdim * y.Zoom / 100.0;
        if (ax > 0 && ay > 0)
            Rect.moveTopLeft(QPoint(int(int(Rect.left() / ax) * ax), int(int(Rect.top() / ay) * ay)));
    }
    Rect.translate(-y.YatayKaydirma, -y.DikeyKaydirma);
}

void TRaporAlani::SinirCercevesiCiz(const QRect &Rect, bool Goster)
{
    if (!fDizaynAlani)
        return;
    // Nothing is drawn here: the rectangle and its visibility are stored, and the surface is asked
    // to repaint.
    fCerceveGorunur = Goster;
    fSonCerceve = Rect;
    fDizaynAlani->update();
}

// Brings a rectangle in zoomed pixels back to zoom 100. At zoom 200, left 20 and right 59 become
// 10 and 29, so a width of 40 becomes 20. The edge past the end is divided, since right() is
// inclusive. A zoom of 0 leaves the rectangle alone and avoids a division by zero.
void TRaporAlani::RectTersOlceklendir(QRect &Rect) const
{
    const double z = (fDizaynAlani ? fDizaynAlani->Zoom : fZoom) / 100.0;
    if (z <= 0)
        return;
    Rect = QRect(QPoint(int(Rect.left() / z), int(Rect.top() / z)),
                 QPoint(int((Rect.right() + 1) / z) - 1, int((Rect.bottom() + 1) / z) - 1));
}

// Computes the resized rectangle from the one at the start of the drag plus the given distance, so
// that distance must be measured from the start and not from the last move.
QRect TRaporAlani::GenisletilmisRect(const QPoint &fark, bool altBasili) const
{
    // Here r and b are the edges just past the rectangle, unlike QRect's right() and bottom().
    int l = fBaslangicRect.left(), t = fBaslangicRect.top();
    int r = fBaslangicRect.left() + fBaslangicRect.width(), b = fBaslangicRect.top() + fBaslangicRect.height();
    const auto g = fGenisletici;
    const bool solu = g == dgnUstSol || g == dgnOrtaSol || g == dgnAltSol;
    const bool sagi = g == dgnUstSag || g == dgnOrtaSag || g == dgnAltSag;
    const bool ustu = g == dgnUstSol || g == dgnUstOrta || g == dgnUstSag;
    const bool alti = g == dgnAltSol || g == dgnAltOrta || g == dgnAltSag;
    if (solu)
        l += fark.x();
    if (sagi)
        r += fark.x();
    if (ustu)
        t += fark.y();
    if (alti)
        b += fark.y();
    // Dragging an edge past its opposite turns the rectangle over. With edges 10 and 50, moving
    // the left by 60 gives 70 and 50, swapped to 50 and 70; the flags remember that the moving
    // edge is now the right one.
    const bool yatayTers = l > r, dikeyTers = t > b;
    if (yatayTers)
        std::swap(l, r);
    if (dikeyTers)
        std::swap(t, b);
    if (r - l < 1)
        r = l + 1;
    if (b - t < 1)
        b = t + 1;
    if (fDizaynAlani && fDizaynAlani->IzgaraYapistir && !altBasili) {
        const double ax = fDizaynAlani->IzgaraYatayAdim * fDizaynAlani->Zoom / 100.0;
        const double ay = fDizaynAlani->IzgaraDikeyAdim * fDizaynAlani->Zoom / 100.0;
        // Cuts back to the grid line before the value; a step of 0 leaves it as it is.
        auto kes = [](int v, double adim) { return adim > 0 ? int(int(v / adim) * adim) : v; };
        // Where the rectangle turned over, the opposite edge is the moving one.
        if (solu || sagi) {
            if ((solu && !yatayTers) || (sagi && yatayTers))
                l = kes(l, ax);
            else
                r = kes(r, ax);
        }
        if (ustu || alti) {
            if ((ustu && !dikeyTers) || (alti && dikeyTers))
                t = kes(t, ay);
            else
                b = kes(b, ay);
        }
        // Snapping can carry the moving edge past the fixed one: with the left at 52, a right edge
        // of 57 goes to 50 on a grid of 10. The width is then set to one pixel again.
        if (r - l < 1)
            r = l + 1;
        if (b - t < 1)
            b = t + 1;
    }
    return QRect(l, t, r - l, b - t);
}

} // namespace Rapor
