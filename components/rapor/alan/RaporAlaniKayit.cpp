// Printing the field, the printer proportions, rescaling, and the field's stream and fixed records.

#include "components/rapor/alan/PrinterSettings.h"
#include "components/rapor/alan/RaporAlani.h"
#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include "components/kontroller/Kod1254.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QtEndian>

#include <cmath>
#include <cstring>

// Carries a field out to the printer, to a preview stream and to two binary layouts, and reads one
// of them back. Yazdir shifts the field by its offsets, then either draws it with Ciz or hands it
// to WritetoStream. The stream record has no tags or version, so WritetoStream and ReadFromStream
// must keep the same fields, widths and order. The two small record classes handle byte order,
// text encoding and cut input for them. DegiskeneCevir fills a separate layout in which each value
// sits at a fixed offset.
Q_DECLARE_LOGGING_CATEGORY(lcRaporAlani)

namespace Rapor {

namespace {

// Counted in encoded bytes, not in characters of the QString. The writer cuts at this length and
// the reader refuses anything above it, so both sides must share the value.
constexpr int EnUzunMetin = 1023;

// Gathers a record in memory, so that WritetoStream can pass it to the device in a single write.
class TKayitYazici
{
public:
    QByteArray Veri;
    // The width in the record is the size of T, which is why callers cast each value explicitly:
    // qint16 adds two bytes, qint32 four. Dropping or changing a cast moves everything that
    // follows it.
    template <typename T> void Yaz(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        Veri.append(b, sizeof(T));
    }
    void Bayt(quint8 v) { Veri.append(char(v)); }
    // Stores the bit pattern of the float as a 32-bit integer, so it gets the same little-endian
    // order as the other numbers and reads back bit for bit.
    void Reel(float v)
    {
        quint32 bitler;
        std::memcpy(&bitler, &v, 4);
        Yaz(bitler);
    }
    // The text is encoded first and cut second, so the two-byte length in front is the number of
    // bytes that really follow. An empty text is just the length 0.
    void Metin(const QString &m)
    {
        const QByteArray b = Kod1254Kodla(m).left(EnUzunMetin);
        Yaz(quint16(b.size()));
        Veri.append(b);
    }
};

// Reads with a sticky error: after the first failure nothing more is taken from the stream and
// numbers come back as zero. The caller can therefore read a whole record in one run and test
// Hatali once at the end.
class TKayitOkuyucu
{
public:
    explicit TKayitOkuyucu(QIODevice &akis) : fAkis(akis) {}
    bool Hatali = false;
    QString Hata;
    // Returns exactly n bytes even on failure, padded with zeros; Oku and Bayt index into the
    // result without checking its size.
    QByteArray Al(qint64 n)
    {
        if (Hatali)
            return QByteArray(int(n), '\0');
        QByteArray b = fAkis.read(n);
        if (b.size() != n) {
            Hatali = true;
            Hata = QStringLiteral("Rapor alanı kaydı eksik: akış beklenenden önce bitti.");
            b.resize(int(n), '\0');
        }
        return b;
    }
    template <typename T> T Oku() { return qFromLittleEndian<T>(Al(sizeof(T)).constData()); }
    quint8 Bayt() { return quint8(Al(1).at(0)); }
    float Reel()
    {
        const quint32 bitler = Oku<quint32>();
        float v;
        std::memcpy(&v, &bitler, 4);
        return v;
    }
    QString Metin()
    {
        const quint16 n = Oku<quint16>();
        if (Hatali)
            return {};
        // The length is checked before the bytes are fetched, so a damaged prefix such as 60000
        // ends the read here instead of swallowing that much of the stream.
        if (n > EnUzunMetin) {
            Hatali = true;
            Hata = QStringLiteral("Rapor alanı kaydındaki metin çok uzun (%1 bayt; en çok %2 bayt olabilir).")
                       .arg(n)
                       .arg(EnUzunMetin);
            return {};
        }
        // All n bytes are consumed even when the text ends earlier at a zero byte, which keeps the
        // next value at its proper place.
        QByteArray b = Al(n);
        const int sifir = b.indexOf('\0');
        if (sifir >= 0)
            b.truncate(sifir);
        return Kod1254Coz(b);
    }

private:
    QIODevice &fAkis;
};

// One bit for each style: bold 1, italic 2, underline 4, strike-out 8. Bold with underline gives
// 5, and StilUygula must test the same bits.
quint8 StilBayti(const QFont &f)
{
    return quint8((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
}

void StilUygula(QFont &f, quint8 s)
{
    f.setBold(s & 1);
    f.setItalic(s & 2);
    f.setUnderline(s & 4);
    f.setStrikeOut(s & 8);
}

// A short string of the fixed record: a length byte and at most kapasite characters.
void KisaMetinKoy(char *hedef, const QString &metin, int kapasite)
{
    // Takes kapasite + 1 bytes at hedef, and kapasite may not exceed 255 because the length has to
    // fit one byte. Bytes after a shorter text are left untouched.
    const QByteArray b = Kod1254Kodla(metin).left(kapasite);
    hedef[0] = char(quint8(b.size()));
    std::memcpy(hedef + 1, b.constData(), size_t(b.size()));
}

// Writes sizeof(T) bytes with no bounds check, so the type of the argument must match the room
// reserved at that offset.
template <typename T> void Koy(char *hedef, T v)
{
    qToLittleEndian(v, hedef);
}

void ReelKoy(char *hedef, float v)
{
    quint32 bitler;
    std::memcpy(&bitler, &v, 4);
    Koy(hedef, bitler);
}

} // namespace

// Moves the field by BoslukSol and BoslukUst only for the duration of the output, and puts it back
// afterwards. A hidden field, or one whose whole text is the hide command, returns before anything
// is changed.
void TRaporAlani::Yazdir(bool OnIzleme, QPainter *yaziciKalemi)
{
    if ((fDizaynAlani && fDizaynAlani->AlanlarYazdirilmasin) || fGizli || fMetin == QLatin1String("Komut:Gizle"))
        return;
    // Read before the setters run, since these are the values restored at the end.
    const float sol = Sol(), ust = Ust();
    setSol(sol + fBoslukSol);
    setUst(ust + fBoslukUst);
    fYaziyor = true;
    fOnIzleme = OnIzleme;
    // WritetoStream throws when the device takes too little. Catching everything here lets the
    // lines below clear fYaziyor and restore the position; the failure is only logged.
    try {
        if (OnIzleme) {
            if (fDizaynAlani && fDizaynAlani->OnIzlemeAkisi)
                WritetoStream(*fDizaynAlani->OnIzlemeAkisi);
        } else if (yaziciKalemi && yaziciKalemi->device()) {
            // Taken from the painter's device before Ciz is called, so the resolution fields hold
            // the values of the target being drawn on.
            fYaziciDpiX = yaziciKalemi->device()->logicalDpiX();
            fYaziciDpiY = yaziciKalemi->device()->logicalDpiY();
            Ciz(*yaziciKalemi, 0, 0);
        }
    } catch (const std::exception &e) {
        qCWarning(lcRaporAlani) << "Rapor alanı yazdırılamadı:" << e.what();
    } catch (...) {
        qCWarning(lcRaporAlani) << "Rapor alanı yazdırılamadı.";
    }
    fYaziyor = false;
    setSol(sol);
    setUst(ust);
}

// Collects the proportions from the printer settings. The same resolution serves both X and Y, and
// the unprintable margins are the distance between the paper's corner and the page's corner in
// device pixels.
TYaziciOranlari TRaporAlani::PrinterOranlari()
{
    TYaziciOranlari o;
    TPrinterSettings ayar;
    QPrinter *yazici = ayar.Printer();
    o.X = float(yazici->resolution());
    o.Y = float(yazici->resolution());
    const QRectF kagit = yazici->paperRect(QPrinter::DevicePixel);
    const QRectF sayfa = yazici->pageRect(QPrinter::DevicePixel);
    o.Yazilamaz_X = qint32(std::lround(sayfa.left() - kagit.left()));
    o.Yazilamaz_Y = qint32(std::lround(sayfa.top() - kagit.top()));
    o.PageWidth = ayar.PaperWidth();
    o.PageHeight = ayar.PaperLength();
    o.AltBosluk = float(o.Yazilamaz_Y / 10.0);
    o.Renkli = ayar.Color;
    o.KagitTipi = quint8(ayar.PaperSize());
    o.YatayYerlesim = ayar.Orientation() == poLandscape;
    // Needs YatayYerlesim, PageWidth and PageHeight to be filled already. In landscape the width
    // is used as the length: a PageWidth of 2970 gives 297.
    o.EkranSayfaUzunlugu = float((o.YatayYerlesim ? o.PageWidth : o.PageHeight) / 10.0);
    return o;
}

// Zooms are percentages, and the offsets are added after scaling, to the position only. With x
// 200, YatayZoom 150 and YatayFark 10 the new x is 200 / 100 * 150 + 10 = 310, while a width of
// 200 becomes 300.
void TRaporAlani::YenidenOlceklendir(double YatayZoom, double DikeyZoom, double YatayFark, double DikeyFark)
{
    setGeometry(int(std::lround(x() / 100.0 * YatayZoom + YatayFark)),
                int(std::lround(y() / 100.0 * DikeyZoom + DikeyFark)), int(std::lround(width() / 100.0 * YatayZoom)),
                int(std::lround(height() / 100.0 * DikeyZoom)));
    // Spacing between characters and digit groups follows the horizontal zoom; line spacing and
    // both shadow measures follow the vertical one. Zero values are skipped, so their setters do
    // not run.
    if (fUcRakkamArasiBosluk != 0)
        setUcRakkamArasiBosluk(float(fUcRakkamArasiBosluk * YatayZoom / 100.0));
    if (fKarakterAraligi != 0)
        setKarakterAraligi(float(fKarakterAraligi * YatayZoom / 100.0));
    if (fSatirArasi != 0)
        setSatirArasi(int(std::lround(fSatirArasi * DikeyZoom / 100.0)));
    if (fGolgeKalinligi != 0)
        setGolgeKalinligi(int(std::lround(fGolgeKalinligi * DikeyZoom / 100.0)));
    if (fGolgeUzakligi != 0)
        setGolgeUzakligi(int(std::lround(fGolgeUzakligi * DikeyZoom / 100.0)));
    QFont f = fYaziTipi;
    // Rounded to whole points: 9 points at 50 percent is 4.5 and becomes 5. The lower limit of 1
    // also covers fonts sized in pixels, for which pointSizeF gives -1.
    f.setPointSize(std::max(1, int(std::lround(f.pointSizeF() * YatayZoom / 100.0))));
    setYaziTipi(f);
}

// Saves geometry in pixels and the picture as its file name only. BoslukSol, BoslukUst,
// SadeceYazici, Align and the loaded image are not part of the record. Throws std::runtime_error
// when the device does not accept all bytes.
void TRaporAlani::WritetoStream(QIODevice &Stream) const
{
    TKayitYazici y;
    y.Yaz(quint16(fZoom));
    y.Yaz(quint16(fZoom_OI));
    y.Yaz(qint32(x()));
    y.Yaz(qint32(this->y()));
    y.Yaz(qint32(width()));
    y.Yaz(qint32(height()));
    y.Bayt(fAlignment);
    y.Bayt(fTransparent);
    y.Yaz(qint32(fDolguTipi));
    y.Bayt(fAradanYazdir);
    y.Yaz(qint32(fAradanYazdirIlk));
    y.Yaz(qint32(fAradanYazdirUzunluk));
    y.Bayt(fCerceve3D);
    y.Yaz(quint32(fCerceve3DMat));
    y.Yaz(quint32(fCerceve3DParlak));
    y.Bayt(fCerceveAlt);
    y.Bayt(fCerceveSag);
    y.Bayt(fCerceveSol);
    y.Bayt(fCerceveUst);
    y.Bayt(fCerceveTipi);
    y.Yaz(quint32(fZemin.Color));
    y.Bayt(fZemin.Style);
    // Three filler bytes after the brush style; ReadFromStream skips them with Al(3).
    y.Bayt(0);
    y.Bayt(0);
    y.Bayt(0);
    y.Yaz(quint32(fCizgi.Color));
    y.Bayt(fCizgi.Mode);
    y.Bayt(fCizgi.Style);
    y.Yaz(qint16(fCizgi.Width));
    y.Yaz(qint32(fGolgeKalinligi));
    y.Yaz(qint32(fGolgeUzakligi));
    y.Yaz(quint32(fGolgeRengi));
    y.Yaz(qint32(fGrupNo));
    y.Reel(fKarakterAraligi);
    y.Bayt(fLayout);
    y.Bayt(fMetinStili);
    y.Yaz(qint32(fMetinYonu));
    y.Yaz(qint32(fSatirArasi));
    // These seven bytes come back as b7[0] to b7[6], so the order here fixes the meaning of each
    // index there.
    for (quint8 b : {quint8(fGizli), quint8(fHarfTipi), quint8(fWordwrap), quint8(fSifirGoster), quint8(fHerSayfadaYaz),
                     fTip, fTabloNo})
        y.Bayt(b);
    y.Yaz(qint16(fSutunNo));
    y.Bayt(fToplamAl);
    y.Bayt(fSabitFontAraligi);
    y.Reel(fUcRakkamArasiBosluk);
    y.Yaz(qint32(fBaglantiKodu));
    y.Metin(fYaziTipi.family());
    // Whole points only: a size of 10.5 is stored as 11.
    y.Yaz(qint16(std::lround(fYaziTipi.pointSizeF())));
    y.Bayt(fPitch);
    y.Bayt(fKarakterSeti);
    y.Yaz(qint16(YaziTipiYuksekligi()));
    y.Bayt(StilBayti(fYaziTipi));
    y.Bayt(0);
    y.Yaz(quint32(fYaziTipiRengi));
    y.Metin(fMetin);
    y.Metin(fDuzen);
    y.Metin(fResimDosyasi);
    y.Metin(fLink);
    if (Stream.write(y.Veri) != y.Veri.size())
        throw std::runtime_error("Rapor alanı kaydı yazılamadı: " + Stream.errorString().toStdString());
}

bool TRaporAlani::ReadFromStream(QIODevice &Stream, QString *Hata)
{
    // The whole record is read before anything is applied, so a cut or oversized record leaves the field as it was.
    TKayitOkuyucu o(Stream);
    // Several reads may share one declaration because its initialisers run from left to right, in
    // record order. Swapping two names, or moving them into the arguments of one call, would break
    // that.
    const quint16 zoom = o.Oku<quint16>(), zoomOI = o.Oku<quint16>();
    const qint32 l = o.Oku<qint32>(), t = o.Oku<qint32>(), w = o.Oku<qint32>(), h = o.Oku<qint32>();
    const quint8 hiza = o.Bayt(), saydam = o.Bayt();
    const qint32 dolgu = o.Oku<qint32>();
    const quint8 aradan = o.Bayt();
    const qint32 aradanIlk = o.Oku<qint32>(), aradanUzunluk = o.Oku<qint32>();
    const quint8 c3 = o.Bayt();
    const quint32 mat = o.Oku<quint32>(), parlak = o.Oku<quint32>();
    const quint8 cAlt = o.Bayt(), cSag = o.Bayt(), cSol = o.Bayt(), cUst = o.Bayt(), cTip = o.Bayt();
    TZemin zemin;
    zemin.Color = o.Oku<quint32>();
    zemin.Style = o.Bayt();
    o.Al(3);
    TCizgi cizgi;
    cizgi.Color = o.Oku<quint32>();
    cizgi.Mode = o.Bayt();
    cizgi.Style = o.Bayt();
    cizgi.Width = o.Oku<qint16>();
    const qint32 golgeK = o.Oku<qint32>(), golgeU = o.Oku<qint32>();
    const quint32 golgeRengi = o.Oku<quint32>();
    const qint32 grupNo = o.Oku<qint32>();
    const float karakterAraligi = o.Reel();
    const quint8 duzen = o.Bayt(), stil = o.Bayt();
    const qint32 yon = o.Oku<qint32>(), satirArasi = o.Oku<qint32>();
    quint8 b7[7];
    for (quint8 &b : b7)
        b = o.Bayt();
    const qint16 sutunNo = o.Oku<qint16>();
    const quint8 toplamAl = o.Bayt(), sabitFont = o.Bayt();
    const float ucRakkam = o.Reel();
    const qint32 baglanti = o.Oku<qint32>();
    const QString fontAdi = o.Metin();
    const qint16 fontBoyu = o.Oku<qint16>();
    const quint8 pitch = o.Bayt(), karakterSeti = o.Bayt();
    o.Oku<qint16>(); // the height follows from the size
    const quint8 fontStili = o.Bayt();
    o.Al(1);
    const quint32 fontRengi = o.Oku<quint32>();
    const QString metin = o.Metin(), duzenMetni = o.Metin(), resimDosyasi = o.Metin(), link = o.Metin();
    // Covers every read above. Until this test passes, the values may be padding zeros.
    if (o.Hatali) {
        if (Hata)
            *Hata = o.Hata;
        qCWarning(lcRaporAlani) << o.Hata;
        return false;
    }
    // These bytes are cast to enums below, so any value above the last enumerator rejects the
    // record. The bytes are unsigned and need no lower limit. The field is still unchanged here.
    if (hiza > taCenter || duzen > tlBottom || c3 > c3Girinti || cTip > ctInceKAlinInce || stil > msKabarik ||
        aradan > aySagdan || b7[1] > htIlkHarfiBuyuk) {
        if (Hata)
            *Hata = QStringLiteral("Rapor alanı kaydı bozuk: tanınmayan bir değer var.");
        return false;
    }

    // Raises the flag that BeginUpdate uses and holds it across the whole run of setters.
    fGuncelleniyor = true;
    fYaziyor = false;
    setZoom(zoom);
    setZoom_OI(zoomOI);
    setGeometry(l, t, w, h);
    setAlignment(TAlignment(hiza));
    setTransparent(saydam);
    setDolguTipi(dolgu);
    setAradanYazdir(TAradanYazdir(aradan));
    setAradanYazdirIlk(aradanIlk);
    setAradanYazdirUzunluk(aradanUzunluk);
    setCerceve3D(TCerceve3D(c3));
    setCerceve3DMat(mat);
    setCerceve3DParlak(parlak);
    setCerceveAlt(cAlt);
    setCerceveSag(cSag);
    setCerceveSol(cSol);
    setCerceveUst(cUst);
    setCerceveTipi(TCerceveTipi(cTip));
    setZemin(zemin);
    setCizgi(cizgi);
    setGolgeKalinligi(golgeK);
    setGolgeUzakligi(golgeU);
    setGolgeRengi(golgeRengi);
    setGrupNo(grupNo);
    setKarakterAraligi(karakterAraligi);
    setLayout(TTextLayout(duzen));
    setMetinStili(TRaporMetinStili(stil));
    setMetinYonu(yon);
    setSatirArasi(satirArasi);
    setGizli(b7[0]);
    // Assigned directly, so setHarfTipi does not run on the text the field held before; the
    // record's own text arrives later through setMetin.
    fHarfTipi = THarfTipi(b7[1]);
    setWordwrap(b7[2]);
    setSifirGoster(b7[3]);
    setHerSayfadaYaz(b7[4]);
    setTip(b7[5]);
    setTabloNo(b7[6]);
    setSutunNo(sutunNo);
    setToplamAl(toplamAl);
    setSabitFontAraligi(sabitFont);
    setUcRakkamArasiBosluk(ucRakkam);
    setBaglantiKodu(baglanti);
    QFont f(fontAdi);
    // A stored size of zero or less is raised to 1, since Qt accepts only positive point sizes.
    f.setPointSize(std::max<int>(1, fontBoyu));
    StilUygula(f, fontStili);
    setYaziTipi(f);
    setYaziTipiAraligi(pitch);
    setYaziTipiKarakterSeti(karakterSeti);
    setYaziTipiRengi(fontRengi);
    setMetin(metin);
    setDuzen(duzenMetni);
    setResimDosyasi(resimDosyasi);
    setLink(link);
    // Cleared directly, not through EndUpdate. A caller that had called BeginUpdate beforehand
    // finds the flag down after a successful read.
    fGuncelleniyor = false;
    return true;
}

// Offsets are part of the layout, so a new value may not shift an existing one. Several numbers
// are narrower than in the stream record: 16-bit ones keep only -32768 to 32767, and texts are cut
// at 70 to 255 bytes. Zoom, Transparent and Wordwrap are not included.
TRaporDegiskeni TRaporAlani::DegiskeneCevir(const TRaporAlani &a)
{
    // Zero-filled first, so the gaps between values, such as byte 19, the ends of short texts and
    // everything from 1051 on are always zero.
    TRaporDegiskeni d{};
    char *p = d.data();
    Koy(p + 0, qint32(a.x()));
    Koy(p + 4, qint32(a.y()));
    Koy(p + 8, qint32(a.width()));
    Koy(p + 12, qint32(a.height()));
    p[16] = char(a.fAlignment);
    // Only the low byte is kept: 259 is stored as 3.
    p[17] = char(quint8(a.fDolguTipi & 0xFF));
    p[18] = char(a.fAradanYazdir);
    Koy(p + 20, qint16(a.fAradanYazdirIlk));
    Koy(p + 22, qint16(a.fAradanYazdirUzunluk));
    p[24] = char(a.fCerceve3D);
    Koy(p + 28, quint32(a.fCerceve3DMat));
    Koy(p + 32, quint32(a.fCerceve3DParlak));
    p[36] = char(a.fCerceveAlt);
    p[37] = char(a.fCerceveSag);
    p[38] = char(a.fCerceveSol);
    p[39] = char(a.fCerceveUst);
    p[40] = char(a.fCerceveTipi);
    Koy(p + 44, quint32(a.fCizgi.Color));
    p[48] = char(a.fCizgi.Mode);
    p[49] = char(a.fCizgi.Style);
    Koy(p + 50, qint16(a.fCizgi.Width));
    KisaMetinKoy(p + 52, a.fDuzen, 70);
    Koy(p + 124, qint16(a.fGolgeKalinligi));
    Koy(p + 126, qint16(a.fGolgeUzakligi));
    Koy(p + 128, quint32(a.fGolgeRengi));
    Koy(p + 132, qint32(a.fGrupNo));
    ReelKoy(p + 136, a.fKarakterAraligi);
    p[140] = char(a.fLayout);
    // The length byte at 141 and 255 characters end at 396, directly before MetinStili at 397; a
    // larger capacity would be overwritten by it.
    KisaMetinKoy(p + 141, a.fMetin, 255);
    p[397] = char(a.fMetinStili);
    Koy(p + 398, qint16(a.fMetinYonu));
    KisaMetinKoy(p + 400, a.fResimDosyasi, 200);
    Koy(p + 602, qint16(a.fSatirArasi));
    KisaMetinKoy(p + 604, a.fYaziTipi.family(), 150);
    Koy(p + 756, qint16(std::lround(a.fYaziTipi.pointSizeF())));
    p[758] = char(a.fPitch);
    p[759] = char(a.fKarakterSeti);
    Koy(p + 760, qint16(a.YaziTipiYuksekligi()));
    p[762] = char(StilBayti(a.fYaziTipi));
    Koy(p + 764, quint32(a.fYaziTipiRengi));
    Koy(p + 768, quint32(a.fZemin.Color));
    p[772] = char(a.fZemin.Style);
    ReelKoy(p + 776, a.fUcRakkamArasiBosluk);
    Koy(p + 780, qint32(a.fBaglantiKodu));
    p[784] = char(a.fGizli);
    KisaMetinKoy(p + 785, a.fLink, 255);
    p[1041] = char(a.fHarfTipi);
    p[1042] = char(a.fHerSayfadaYaz);
    p[1043] = char(a.fTip);
    p[1044] = char(a.fTabloNo);
    Koy(p + 1046, qint16(a.fSutunNo));
    p[1048] = char(a.fToplamAl);
    p[1049] = char(a.fSabitFontAraligi);
    p[1050] = char(a.fSifirGoster);
    return d;
}

} // namespace Rapor
