/*
 * Draws the report designer's rulers, page and grid, handles selecting, moving and resizing fields
 * with the mouse, and saves and loads designs. A press picks a mode: a handle on a selected field
 * starts a resize, a selected field's body starts a drag, and moves then change frames while the
 * field's geometry waits for release. The mode is shared through the field's fGenisletici and the
 * surface's Surukleniyor, and fSonFark carries the drag distance from move to release. Fields are
 * direct child widgets of the surface, which deletes them, and Secilenler holds the selected ones.
 * Yaz and Oku must keep the same byte order and field order, as the format has no tags.
 */
#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include "components/rapor/alan/RaporAlani.h"

#include "components/rapor/alan/PrinterSettings.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/DosyaYazici.h"
#include "components/kontroller/Kod1254.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Rapor {

// ---- ruler ---------------------------------------------------------------------------------------------------

double TRaporCetveli::Olcek() const
{
    // Pixels per millimetre at the current zoom; 4 pixels per mm at Zoom 50 gives 2. A zero or
    // negative result is replaced by 1, so callers get a positive scale.
    const double f = MmPiksel * Zoom / 100.0;
    return f <= 0 ? 1 : f;
}

void TRaporCetveli::setOfset(double mm)
{
    fOfset = mm;
}

void TRaporCetveli::Ciz(QPainter &cnv, const QSize &boyut, double cihazDpi)
{
    // This runs before BitmapOlustur, so the dpi-based value there is used only when that method
    // is called on its own with MmPiksel still zero.
    if (MmPiksel == 0)
        MmPiksel = 3.78;
    // The scale is kept as an image and redrawn when the offset or size differs from the cached
    // one. The marker is painted on the widget afterwards, so moving it leaves the image alone.
    if (fOfset != fSonOfset || fBitmap.size() != boyut)
        BitmapOlustur(boyut, cihazDpi);
    cnv.drawImage(0, 0, fBitmap);
    if (IsaretGoster) {
        const int k = int(Olcekle(IsaretKonumu) - Olcekle(fOfset));
        cnv.setPen(RenktenQColor(IsaretRengi));
        if (Yon == 0)
            cnv.drawLine(k, 11, k, 22);
        else
            cnv.drawLine(14, k, 25, k);
    }
}

void TRaporCetveli::BitmapOlustur(const QSize &boyut, double cihazDpi)
{
    if (MmPiksel == 0)
        MmPiksel = cihazDpi / 25.4;
    fBitmap = QImage(boyut, QImage::Format_RGB32);
    fBitmap.fill(RenktenQColor(ZeminRengi));
    QPainter p(&fBitmap);
    QFont font(QStringLiteral("Arial"));
    // Below Zoom 70 the digits shrink with the scale: Zoom 50 gives -11.25, rounded to -11 and
    // taken as 11 pixels. The lower bound of 1 keeps the pixel size valid at tiny zooms.
    if (Zoom < 70)
        font.setPixelSize(std::max(1, int(std::abs(std::lround(-15.0 / 100 * Zoom * 1.5)))));
    else
        font.setPointSize(9);
    p.setFont(font);
    const QFontMetrics fm(font, &fBitmap);
    const QColor zemin = RenktenQColor(ZeminRengi);
    const QColor cizgi = RenktenQColor(CizgiRengi);
    const QColor acik64 = RenktenQColor(RenkTonunuDegistir(CizgiRengi, 64, false, 0));
    const QColor acik32 = RenktenQColor(RenkTonunuDegistir(CizgiRengi, 32, false, 0));
    // Marks are set on whole millimetres but placed against the exact offset. With an offset of
    // 12.4 the first mark is 12 and falls just before the edge, which keeps the others in true
    // position.
    const long bas = std::lround(fOfset);
    for (long mm = bas; mm < bas + 1001; ++mm) {
        const int k = int(Olcekle(double(mm)) - Olcekle(fOfset));
        int a, b;
        // Three tick lengths share one outer end. On the horizontal ruler whole centimetres run
        // from 11 to 22, half centimetres from 14 and single millimetres from 18.
        if (mm % 10 == 0) {
            p.setPen(cizgi);
            a = Yon == 0 ? 11 : 14;
            b = Yon == 0 ? 22 : 25;
        } else if (mm % 5 == 0) {
            p.setPen(acik32);
            a = Yon == 0 ? 14 : 17;
            b = 22 + (Yon == 0 ? 0 : 3);
        } else {
            p.setPen(acik64);
            a = Yon == 0 ? 18 : 19;
            b = 22 + (Yon == 0 ? 0 : 3);
        }
        if (Yon == 0)
            p.drawLine(k, a, k, b);
        else
            p.drawLine(a, k, b, k);
        // Only whole centimetres get a number, and it is the centimetre count: mm 30 is labelled
        // 3.
        if (mm % 10 != 0)
            continue;
        const QString rakam = QString::number(mm / 10);
        const int gen = fm.horizontalAdvance(rakam);
        QRect r;
        // The number is centred on its tick. Zero is pushed inward by a few pixels, since half of
        // it would otherwise be cut off at the ruler's start.
        if (Yon == 0)
            r = QRect(k - gen / 2 + (mm == 0 ? 3 : 0), -2, gen, fm.height());
        else
            r = QRect(0, k - fm.height() / 2 + (mm == 0 ? 5 : 0), gen, fm.height());
        // Clears the tick pixels under the number, so it has to come after the line and before the
        // text.
        p.fillRect(r, zemin);
        p.setPen(RenktenQColor(RakamRengi));
        p.drawText(r, Qt::AlignCenter, rakam);
    }
    // Marks the image as current for this offset; without it Ciz would rebuild the image on each
    // paint after a scroll.
    fSonOfset = fOfset;
}

// Turns the distance into the edge band, or past the edge, into a scroll step in pixels, so
// pulling further scrolls faster: 2 gives 1, 6 gives 3, 15 gives 8 and anything above 50 gives 12.
// KenardaKaydir passes 1 or more.
int KaydirmaAdimi(int uzaklik)
{
    if (uzaklik == 1 || uzaklik == 2)
        return 1;
    if (uzaklik < 5)
        return 2;
    if (uzaklik <= 6)
        return 3;
    if (uzaklik <= 8)
        return 4;
    if (uzaklik <= 10)
        return 5;
    if (uzaklik <= 20)
        return 8;
    if (uzaklik <= 30)
        return 9;
    if (uzaklik <= 40)
        return 10;
    if (uzaklik <= 50)
        return 11;
    return 12;
}

// ---- surface -------------------------------------------------------------------------------------------------

TRaporTasarimYuzeyi::TRaporTasarimYuzeyi(QWidget *ebeveyn) : QWidget(ebeveyn)
{
}

TRaporTasarimYuzeyi::~TRaporTasarimYuzeyi()
{
    // The fields leave the selection list as they go, so they go while it still stands.
    qDeleteAll(Alanlar());
}

// Builds a new list on each call, so callers may delete or reparent fields while walking it.
// Widgets nested inside a field are not searched.
QList<TRaporAlani *> TRaporTasarimYuzeyi::Alanlar() const
{
    return findChildren<TRaporAlani *>(Qt::FindDirectChildrenOnly);
}

QList<QRect> TRaporTasarimYuzeyi::Cerceveler() const
{
    QList<QRect> sonuc;
    for (TRaporAlani *a : Alanlar())
        if (a->fCerceveGorunur)
            sonuc << a->fSonCerceve;
    return sonuc;
}

void TRaporTasarimYuzeyi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The page in white on the surface's grey, the grid's points on it.
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const QRect sayfa = SayfaRect();
    p.fillRect(sayfa, Qt::white);
    if (IzgaraGoster && IzgaraYatayAdim > 0 && IzgaraDikeyAdim > 0) {
        const double z = Zoom / 100.0;
        const double ax = IzgaraYatayAdim * z, ay = IzgaraDikeyAdim * z;
        // Points closer than 4 pixels are not drawn: a step of 10 shows at Zoom 50 (5 pixels) but
        // not at Zoom 30 (3 pixels).
        if (ax >= 4 && ay >= 4) {
            p.setPen(QColor(0xC0, 0xC0, 0xC0));
            const QRect gorunen = sayfa & rect();
            // Skips the points scrolled out of view while staying on the page's grid. With the
            // page's left at -103 and a 10 pixel step, ceil(10.3) is 11, so the first point is at
            // x = 7.
            const int ilkX = int(std::ceil((gorunen.left() - sayfa.left()) / ax));
            const int ilkY = int(std::ceil((gorunen.top() - sayfa.top()) / ay));
            for (double y = sayfa.top() + ilkY * ay; y <= gorunen.bottom(); y += ay)
                for (double x = sayfa.left() + ilkX * ax; x <= gorunen.right(); x += ax)
                    p.drawPoint(QPointF(x, y).toPoint());
        }
    }
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // hence the shrink.
    for (const QRect &r : Cerceveler())
        p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Selects or deselects a field together with the fields that share its group number; 0 means no
// group. The contains check keeps a field from entering the list twice, which would make a drag
// handle it twice.
void TRaporTasarimYuzeyi::Sec(TRaporAlani *alan, bool sec)
{
    QList<TRaporAlani *> grup{alan};
    if (alan->GrupNo() != 0)
        for (TRaporAlani *a : Alanlar())
            if (a != alan && a->GrupNo() == alan->GrupNo())
                grup << a;
    for (TRaporAlani *a : grup) {
        if (sec && !Secilenler.contains(a))
            Secilenler << a;
        if (!sec)
            Secilenler.removeAll(a);
        a->setSecildi(sec);
    }
}

void TRaporTasarimYuzeyi::AlanaBasildi(TRaporAlani *alan, const QPoint &nokta, Qt::MouseButton tus)
{
    const TDizaynGenisletici g = alan->FareAltindakiGenisletici(nokta);
    // Handles work only on a field that was already selected. The early return leaves the
    // selection, Basildi and SonBasilan untouched, and the release path for resizing returns early
    // to match.
    if (tus == Qt::LeftButton && alan->Secildi() && g != dgnYok) {
        alan->fGenisletici = g;
        alan->fGenisletmeBaslangici = nokta;
        // The start rectangle is kept with the scroll added, so it stays tied to the page when the
        // surface scrolls during the resize.
        alan->fBaslangicRect = alan->geometry().translated(YatayKaydirma, DikeyKaydirma);
        alan->SinirCercevesiCiz(alan->geometry(), true);
        return;
    }
    alan->fGenisletici = dgnYok;
    SonBasilan = alan;
    Basildi = true;
    if (AlanBasildi)
        AlanBasildi(alan);
    const bool shift = Tuslar & Qt::ShiftModifier;
    if (AlanlarTasinabilir && tus == Qt::LeftButton && !shift) {
        SurukleBaslangici = nokta;
        // Tested before the selection changes below, so pressing an unselected field only selects
        // it; a drag starts from a press on one that is already selected.
        if (alan->Secildi())
            Surukleniyor = true;
    }
    if (shift) {
        Sec(alan, !alan->Secildi());
    } else if (!Secilenler.contains(alan)) {
        for (TRaporAlani *a : Alanlar())
            a->setSecildi(false);
        Secilenler.clear();
        Sec(alan, true);
    }
    if (Secilenler.size() > 1)
        for (TRaporAlani *a : std::as_const(Secilenler))
            a->update();
    if (!Secilenler.isEmpty()) {
        // Distances are measured from the first selected field, whose own distance is therefore
        // 0,0.
        const QPoint ilk = Secilenler.first()->pos();
        for (TRaporAlani *a : std::as_const(Secilenler))
            a->OrjinaleUzaklik = a->pos() - ilk;
    }
    if (AlanTiklandi)
        AlanTiklandi(alan);
}

// Scrolls while the mouse is within 10 pixels of an edge or beyond it, and returns whether
// anything moved. On a 500 pixel wide surface x = 495 is 5 into the band and scrolls by 3. Both
// scroll values are held between 0 and their maximum.
bool TRaporTasarimYuzeyi::KenardaKaydir(const QPoint &nokta)
{
    const int eskiX = YatayKaydirma, eskiY = DikeyKaydirma;
    const int w = width(), h = height();
    if (nokta.x() > w - 10)
        YatayKaydirma += KaydirmaAdimi(nokta.x() - w + 10);
    else if (nokta.x() < 10)
        YatayKaydirma -= KaydirmaAdimi(10 - nokta.x());
    if (nokta.y() > h - 10)
        DikeyKaydirma += KaydirmaAdimi(nokta.y() - h + 10);
    else if (nokta.y() < 10)
        DikeyKaydirma -= KaydirmaAdimi(10 - nokta.y());
    YatayKaydirma = std::clamp(YatayKaydirma, 0, YatayKaydirmaEnBuyuk);
    DikeyKaydirma = std::clamp(DikeyKaydirma, 0, DikeyKaydirmaEnBuyuk);
    const bool kaydi = eskiX != YatayKaydirma || eskiY != DikeyKaydirma;
    if (kaydi) {
        const double dpi = logicalDpiX();
        // The scroll is in zoomed pixels and the ruler offset in unzoomed millimetres, so the zoom
        // is divided out first: 200 pixels at Zoom 200 count as 100.
        YatayCetvel.setOfset(PikseldenMmye(dpi, YatayKaydirma / (Zoom / 100.0)));
        DikeyCetvel.setOfset(PikseldenMmye(dpi, DikeyKaydirma / (Zoom / 100.0)));
        update();
    }
    return kaydi;
}

void TRaporTasarimYuzeyi::AlanUzerindeHareket(TRaporAlani *alan, const QPoint &nokta)
{
    const QPoint yuzeyde = nokta + alan->pos();
    if (alan->fGenisletici != dgnYok) {
        QRect r = alan->GenisletilmisRect(nokta - alan->fGenisletmeBaslangici, Tuslar & Qt::AltModifier);
        // Takes off the scroll that was added to the start rectangle at the press, giving surface
        // coordinates for the frame.
        r.translate(-YatayKaydirma, -DikeyKaydirma);
        KenardaKaydir(yuzeyde);
        alan->SinirCercevesiCiz(r, true);
        return;
    }
    if (Surukleniyor) {
        KenardaKaydir(yuzeyde);
        // Both points are in the pressed field's own coordinates. The field stays still during the
        // drag and only its frame moves, so this is the full distance since the press, not since
        // the last move.
        fSonFark = nokta - SurukleBaslangici;
        QRect toplam(QPoint(90000000, 90000000), QPoint(0, 0));
        // The starting values are extremes that the first field replaces. Fields spanning 10 to 50
        // and 40 to 90 give l = 10 and r = 90; r and b lie one past the last pixel, hence the -1
        // when the QRect is built from corner points.
        int l = 90000000, t = 90000000, r = 0, b = 0;
        for (TRaporAlani *a : std::as_const(Secilenler)) {
            QRect g = a->geometry().translated(fSonFark);
            a->YapismaKontrol(g);
            a->SinirCercevesiCiz(g, true);
            l = std::min(l, g.left());
            t = std::min(t, g.top());
            r = std::max(r, g.left() + g.width());
            b = std::max(b, g.top() + g.height());
        }
        const double z = Zoom / 100.0;
        toplam = QRect(QPoint(int(l / z) + YatayKaydirma, int(t / z) + DikeyKaydirma),
                       QPoint(int(r / z) + YatayKaydirma - 1, int(b / z) + DikeyKaydirma - 1));
        if (AlanTasiniyor)
            AlanTasiniyor(alan, toplam);
        Tasindi = true;
    }
    if (AlanFareHareketi)
        AlanFareHareketi(alan);
}

void TRaporTasarimYuzeyi::AlanBirakildiIsle(TRaporAlani *alan, Qt::MouseButton tus)
{
    if (alan->fGenisletici != dgnYok) {
        // The last frame becomes the geometry. The zoom must be taken out of r before its width
        // and height are turned into millimetres, or the stored size would change with the zoom.
        QRect r = alan->fSonCerceve;
        alan->SinirCercevesiCiz(r, false);
        alan->setGeometry(r);
        alan->RectTersOlceklendir(r);
        const double dpi = EkranDPI();
        alan->fGenislik = float(PikseldenMmye(dpi, r.width()));
        alan->fYukseklik = float(PikseldenMmye(dpi, r.height()));
        alan->fDegisti = true;
        alan->fGenisletici = dgnYok;
        if (AlanBoyutlandi)
            AlanBoyutlandi(alan);
        return;
    }
    SonBasilan = nullptr;
    Basildi = false;
    if (Surukleniyor) {
        Surukleniyor = false;
        for (TRaporAlani *a : Alanlar())
            if (a->fCerceveGorunur)
                a->SinirCercevesiCiz(a->fSonCerceve, false);
        // Only a left button release commits the move. Another button ends the drag too, with the
        // frames removed and the fields left where they were.
        if (tus == Qt::LeftButton) {
            const double dpi = EkranDPI(), z = Zoom / 100.0;
            for (qsizetype i = Secilenler.size() - 1; i >= 0; --i) {
                TRaporAlani *a = Secilenler.at(i);
                // Repeats the calculation made for the frame, with the same distance and the same
                // YapismaKontrol call, to get the final place.
                QRect g = a->geometry().translated(fSonFark);
                a->YapismaKontrol(g);
                a->setGeometry(g);
                // An axis without movement keeps its stored millimetres, which avoids losing
                // precision through a trip to whole pixels and back.
                if (fSonFark.x() != 0)
                    a->fSol = float(PikseldenMmye(dpi, YatayKaydirma + g.left() / z));
                if (fSonFark.y() != 0)
                    a->fUst = float(PikseldenMmye(dpi, DikeyKaydirma + g.top() / z));
                a->fDegisti = true;
            }
        }
        if (AlanlarTasindi)
            AlanlarTasindi(alan);
    }
    if (AlanBirakildi)
        AlanBirakildi(alan);
}

// ---- the page and the design file --------------------------------------------------------------------------

namespace {

constexpr char Imza[4] = {'R', 'D', 'Z', 'N'};
// Upper limit on the field count Oku accepts, so a damaged count is refused before the loop
// starts.
constexpr int EnFazlaAlan = 100000;

QString DosyaHatasi(const QString &neden)
{
    return QStringLiteral("Rapor tasarımı okunamadı: %1").arg(neden);
}

} // namespace

// The custom size also serves as the fallback when the paper table gives no positive size.
// Landscape swaps the sides of either one: 210 x 297 becomes 297 x 210.
QSizeF TRaporTasarimYuzeyi::SayfaBoyutuMm() const
{
    QSizeF boyut(OzelGenislikMm, OzelUzunlukMm);
    if (KagitTipi != OzelKagit) {
        const QPair<double, double> b = KagitBoyutuMm(KagitTipi);
        if (b.first > 0 && b.second > 0)
            boyut = QSizeF(b.first, b.second);
    }
    return YatayYerlesim ? boyut.transposed() : boyut;
}

// The page in surface pixels, moved left and up by the scroll. A width of 210 mm at 96 dpi and
// Zoom 100 is 793.7, rounded to 794.
QRect TRaporTasarimYuzeyi::SayfaRect() const
{
    const double dpi = EkranDPI(), z = Zoom / 100.0;
    const QSizeF mm = SayfaBoyutuMm();
    const int w = int(YuvarlayipTamsayiyaCevir(MmdenPiksele(dpi, mm.width() * z)));
    const int h = int(YuvarlayipTamsayiyaCevir(MmdenPiksele(dpi, mm.height() * z)));
    return QRect(-YatayKaydirma, -DikeyKaydirma, w, h);
}

void TRaporTasarimYuzeyi::ZoomAyarla(int zoom)
{
    // The same range Oku accepts, so a zoom set here can be read back from a saved design.
    zoom = std::clamp(zoom, 10, 1000);
    Zoom = zoom;
    YatayCetvel.Zoom = DikeyCetvel.Zoom = zoom;
    for (TRaporAlani *a : Alanlar())
        a->setZoom(quint16(zoom));
    update();
}

TRaporAlani *TRaporTasarimYuzeyi::AlanEkle(float sol, float ust, float genislik, float yukseklik)
{
    QStringList adlar;
    for (TRaporAlani *a : Alanlar())
        adlar << a->objectName();
    // Takes the lowest free number: with RaporAlani1 and RaporAlani3 present the new field is
    // RaporAlani2.
    int n = 1;
    while (adlar.contains(QStringLiteral("RaporAlani%1").arg(n)))
        ++n;
    auto *a = new TRaporAlani(this);
    a->setObjectName(QStringLiteral("RaporAlani%1").arg(n));
    a->setZoom(quint16(Zoom));
    a->setSol(sol);
    a->setUst(ust);
    a->setGenislik(genislik);
    a->setYukseklik(yukseklik);
    // Qt keeps a child hidden when it is added to a parent that is already visible, so it must be
    // shown explicitly.
    a->show();
    return a;
}

// Writes the header, then for each field a fixed block followed by the field's own stream. Throws
// std::runtime_error on a short write, which Kaydet catches.
void TRaporTasarimYuzeyi::Yaz(QIODevice &akis) const
{
    QByteArray bas;
    {
        QDataStream d(&bas, QIODevice::WriteOnly);
        d.setByteOrder(QDataStream::LittleEndian);
        // Makes floats four bytes long; QDataStream would otherwise write them as eight. Oku sets
        // the same precision and byte order.
        d.setFloatingPointPrecision(QDataStream::SinglePrecision);
        d.writeRawData(Imza, 4);
        d << SurumAna << SurumAlt << quint8(KagitTipi) << quint8(YatayYerlesim) << OzelGenislikMm << OzelUzunlukMm
          << quint16(Zoom) << qint32(IzgaraYatayAdim) << qint32(IzgaraDikeyAdim) << quint8(IzgaraYapistir)
          << qint32(Alanlar().size());
    }
    auto yaz = [&akis](const QByteArray &b) {
        if (akis.write(b) != b.size())
            throw std::runtime_error("Rapor tasarımı yazılamadı: " + akis.errorString().toStdString());
    };
    yaz(bas);
    for (TRaporAlani *a : Alanlar()) {
        QByteArray alan;
        QDataStream d(&alan, QIODevice::WriteOnly);
        d.setByteOrder(QDataStream::LittleEndian);
        d.setFloatingPointPrecision(QDataStream::SinglePrecision);
        // Cut after encoding, so the limit of 255 counts bytes; the length written next is the
        // length after the cut.
        const QByteArray ad = Kod1254Kodla(a->objectName()).left(255);
        d << quint16(ad.size());
        d.writeRawData(ad.constData(), int(ad.size()));
        // The millimetres as stored, not as read back rounded.
        d << a->fSol << a->fUst << a->fGenislik << a->fYukseklik << a->BoslukSol() << a->BoslukUst()
          << quint8(a->SadeceYazici());
        yaz(alan);
        a->WritetoStream(akis);
    }
}

bool TRaporTasarimYuzeyi::Oku(QIODevice &akis, QString *hata)
{
    auto hataVer = [hata](const QString &metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    QDataStream d(&akis);
    d.setByteOrder(QDataStream::LittleEndian);
    d.setFloatingPointPrecision(QDataStream::SinglePrecision);
    char imza[4] = {};
    if (d.readRawData(imza, 4) != 4 || std::memcmp(imza, Imza, 4) != 0)
        return hataVer(DosyaHatasi(QStringLiteral("dosya bir rapor tasarımı değil.")));
    quint16 ana = 0, alt = 0, zoom = 0;
    quint8 kagit = 0, yatay = 0, yapistir = 0;
    float ozelW = 0, ozelL = 0;
    qint32 adimX = 0, adimY = 0, sayi = 0;
    d >> ana >> alt >> kagit >> yatay >> ozelW >> ozelL >> zoom >> adimX >> adimY >> yapistir >> sayi;
    if (d.status() != QDataStream::Ok)
        return hataVer(DosyaHatasi(QStringLiteral("dosya eksik ya da bozuk.")));
    // The major number decides first and the minor one only on a tie: with 2.0 held here, 2.1 and
    // 3.0 are refused while 1.9 passes.
    if (ana > SurumAna || (ana == SurumAna && alt > SurumAlt))
        return hataVer(DosyaHatasi(
            QStringLiteral("tasarım programın daha yeni bir sürümüyle kaydedilmiş (%1.%2).").arg(ana).arg(alt)));
    if (kagit > OzelKagit || zoom < 10 || zoom > 1000 || adimX < 0 || adimY < 0 || sayi < 0 || sayi > EnFazlaAlan ||
        !(ozelW > 0) || !(ozelL > 0))
        return hataVer(DosyaHatasi(QStringLiteral("dosya eksik ya da bozuk.")));

    // Read onto a surface of its own first, so a damaged file leaves this design as it was.
    TRaporTasarimYuzeyi gecici;
    gecici.SurumAna = ana;
    gecici.SurumAlt = alt;
    gecici.Zoom = zoom;
    // Set before the fields are read, as they belong to this temporary surface until the end. On
    // an early return its destructor deletes the fields read so far.
    gecici.DizaynDosyasi = DizaynDosyasi;
    for (qint32 i = 0; i < sayi; ++i) {
        quint16 n = 0;
        d >> n;
        QByteArray ad(n, '\0');
        if (d.status() != QDataStream::Ok || d.readRawData(ad.data(), n) != n)
            return hataVer(DosyaHatasi(QStringLiteral("dosya eksik ya da bozuk.")));
        float sol = 0, ust = 0, gen = 0, yuk = 0, bSol = 0, bUst = 0;
        quint8 sadeceYazici = 0;
        d >> sol >> ust >> gen >> yuk >> bSol >> bUst >> sadeceYazici;
        if (d.status() != QDataStream::Ok)
            return hataVer(DosyaHatasi(QStringLiteral("dosya eksik ya da bozuk.")));
        auto *a = new TRaporAlani(&gecici);
        // Opens the loading phase that Loaded closes below; the setters and ReadFromStream run
        // between the two.
        a->OkumaBasla();
        a->setObjectName(Kod1254Coz(ad));
        a->setSol(sol);
        a->setUst(ust);
        a->setGenislik(gen);
        a->setYukseklik(yuk);
        a->setBoslukSol(bSol);
        a->setBoslukUst(bUst);
        a->setSadeceYazici(sadeceYazici != 0);
        QString alanHatasi;
        // The field reads straight from the device. This works because QDataStream does no
        // buffering of its own, so both continue from the same position.
        if (!a->ReadFromStream(akis, &alanHatasi))
            return hataVer(DosyaHatasi(QStringLiteral("%1. alan: %2").arg(i + 1).arg(alanHatasi)));
        a->Loaded();
    }
    // Leftover bytes mean the count and the content disagree, so the file is refused.
    if (!akis.atEnd())
        return hataVer(DosyaHatasi(QStringLiteral("dosya eksik ya da bozuk.")));

    // From here on no step returns an error, so the old design can be dropped. The selection is
    // emptied first so that it holds no pointers to deleted fields.
    Secilenler.clear();
    qDeleteAll(Alanlar());
    SurumAna = ana;
    SurumAlt = alt;
    KagitTipi = kagit;
    YatayYerlesim = yatay != 0;
    OzelGenislikMm = ozelW;
    OzelUzunlukMm = ozelL;
    Zoom = zoom;
    YatayCetvel.Zoom = DikeyCetvel.Zoom = zoom;
    IzgaraYatayAdim = adimX;
    IzgaraDikeyAdim = adimY;
    IzgaraYapistir = yapistir != 0;
    YatayKaydirma = DikeyKaydirma = 0;
    YatayCetvel.setOfset(0);
    DikeyCetvel.setOfset(0);
    for (TRaporAlani *a : gecici.Alanlar()) {
        // Passes ownership to this surface before the temporary one is destroyed. setParent hides
        // a widget, hence the show call.
        a->setParent(this);
        a->show();
    }
    update();
    return true;
}

// The design is built in memory first, so a failure in Yaz leaves the file on disk untouched.
// DizaynDosyasi changes only once the file has been written.
bool TRaporTasarimYuzeyi::Kaydet(const QString &dosya, QString *hata)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QString neden;
    try {
        Yaz(tampon);
    } catch (const std::exception &e) {
        neden = QString::fromUtf8(e.what());
    }
    if (!neden.isEmpty() || !DosyayaYaz(dosya, tampon.data(), &neden)) {
        if (hata)
            *hata = QStringLiteral("Rapor tasarımı kaydedilemedi: %1\n%2").arg(dosya, neden);
        return false;
    }
    DizaynDosyasi = dosya;
    return true;
}

bool TRaporTasarimYuzeyi::Yukle(const QString &dosya, QString *hata)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        if (hata)
            *hata = QStringLiteral("Rapor tasarımı açılamadı: %1\n%2").arg(dosya, f.errorString());
        return false;
    }
    // Pictures are looked for beside the file being read.
    const QString eski = std::exchange(DizaynDosyasi, dosya);
    if (!Oku(f, hata)) {
        DizaynDosyasi = eski;
        return false;
    }
    return true;
}

} // namespace Rapor
