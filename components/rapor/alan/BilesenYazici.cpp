#include "components/rapor/alan/BilesenYazici.h"

#include "components/rapor/alan/RaporAlani.h"

#include "components/kontroller/Kod1254.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace Rapor {

namespace FormAkisi {

QByteArray Extended(double deger)
{
    QByteArray b(10, '\0');
    quint64 mantis = 0;
    quint16 us = 0;
    if (deger != 0 && std::isfinite(deger)) {
        int e = 0;
        const double m = std::frexp(std::fabs(deger), &e); // 0.5 <= m < 1
        mantis = quint64(std::ldexp(m, 64));
        us = quint16(e - 1 + 16383);
    }
    if (std::signbit(deger))
        us |= 0x8000;
    qToLittleEndian(mantis, b.data());
    qToLittleEndian(us, b.data() + 8);
    return b;
}

double ExtendedOku(const QByteArray &onBayt)
{
    if (onBayt.size() < 10)
        return 0;
    const quint64 mantis = qFromLittleEndian<quint64>(onBayt.constData());
    const quint16 us = qFromLittleEndian<quint16>(onBayt.constData() + 8);
    if (mantis == 0)
        return 0;
    const double v = std::ldexp(double(mantis), int(us & 0x7FFF) - 16383 - 63);
    return (us & 0x8000) ? -v : v;
}

QString RenkAdi(quint32 renk)
{
    struct TAd
    {
        quint32 Deger;
        const char *Ad;
    };
    static constexpr TAd adlar[] = {
        {0x000000, "clBlack"},       {0x000080, "clMaroon"},         {0x008000, "clGreen"},
        {0x008080, "clOlive"},       {0x800000, "clNavy"},           {0x800080, "clPurple"},
        {0x808000, "clTeal"},        {0x808080, "clGray"},           {0xC0C0C0, "clSilver"},
        {0x0000FF, "clRed"},         {0x00FF00, "clLime"},           {0x00FFFF, "clYellow"},
        {0xFF0000, "clBlue"},        {0xFF00FF, "clFuchsia"},        {0xFFFF00, "clAqua"},
        {0xFFFFFF, "clWhite"},       {0xC0DCC0, "clMoneyGreen"},     {0xF0CAA6, "clSkyBlue"},
        {0xF0FBFF, "clCream"},       {0xA4A0A0, "clMedGray"},        {0x1FFFFFFF, "clNone"},
        {0x20000000, "clDefault"},   {0xFF000000, "clScrollBar"},    {0xFF000001, "clBackground"},
        {0xFF000005, "clWindow"},    {0xFF000008, "clWindowText"},   {0xFF00000F, "clBtnFace"},
        {0xFF000012, "clBtnText"},   {0xFF00000D, "clHighlight"},    {0xFF00000E, "clHighlightText"},
        {0xFF000010, "clBtnShadow"}, {0xFF000014, "clBtnHighlight"}, {0xFF000011, "clGrayText"},
        {0xFF000018, "clInfoBk"},    {0xFF000017, "clInfoText"},
    };
    for (const TAd &a : adlar)
        if (a.Deger == renk)
            return QString::fromLatin1(a.Ad);
    return {};
}

QString KarakterSetiAdi(quint8 deger)
{
    switch (deger) {
    case 0:
        return QStringLiteral("ANSI_CHARSET");
    case 1:
        return QStringLiteral("DEFAULT_CHARSET");
    case 2:
        return QStringLiteral("SYMBOL_CHARSET");
    case 77:
        return QStringLiteral("MAC_CHARSET");
    case 161:
        return QStringLiteral("GREEK_CHARSET");
    case 162:
        return QStringLiteral("TURKISH_CHARSET");
    case 186:
        return QStringLiteral("BALTIC_CHARSET");
    case 204:
        return QStringLiteral("RUSSIAN_CHARSET");
    case 238:
        return QStringLiteral("EASTEUROPE_CHARSET");
    case 255:
        return QStringLiteral("OEM_CHARSET");
    default:
        return {};
    }
}

void TFormYazici::KisaMetin(const QString &metin)
{
    const QByteArray b = Kod1254Kodla(metin).left(255);
    Bayt(quint8(b.size()));
    fTampon.append(b);
}

void TFormYazici::Tamsayi(qint64 deger)
{
    char b[8];
    if (deger >= -128 && deger <= 127) {
        Bayt(vaInt8);
        Bayt(quint8(qint8(deger)));
    } else if (deger >= -32768 && deger <= 32767) {
        Bayt(vaInt16);
        qToLittleEndian(qint16(deger), b);
        fTampon.append(b, 2);
    } else if (deger >= INT32_MIN && deger <= INT32_MAX) {
        Bayt(vaInt32);
        qToLittleEndian(qint32(deger), b);
        fTampon.append(b, 4);
    } else {
        Bayt(vaInt64);
        qToLittleEndian(deger, b);
        fTampon.append(b, 8);
    }
}

void TFormYazici::Tanimlayici(const QString &ad)
{
    if (ad.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        Bayt(vaFalse);
    else if (ad.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        Bayt(vaTrue);
    else if (ad.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0)
        Bayt(vaNil);
    else if (ad.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0)
        Bayt(vaNull);
    else {
        Bayt(vaIdent);
        KisaMetin(ad);
    }
}

void TFormYazici::Reel(double deger)
{
    Bayt(vaExtended);
    fTampon.append(Extended(deger));
}

void TFormYazici::GenisMetin(const QString &metin)
{
    Bayt(vaWString);
    char b[4];
    qToLittleEndian(qint32(metin.size()), b);
    fTampon.append(b, 4);
    for (QChar c : metin) {
        qToLittleEndian(quint16(c.unicode()), b);
        fTampon.append(b, 2);
    }
}

void TFormYazici::Kume(const QStringList &uyeler)
{
    Bayt(vaSet);
    for (const QString &u : uyeler)
        KisaMetin(u);
    KisaMetin(QString());
}

void TFormYazici::Bosalt()
{
    if (fTampon.isEmpty())
        return;
    const QByteArray b = std::exchange(fTampon, {});
    if (fAkis.write(b) != b.size())
        throw std::runtime_error("Form açıklaması yazılamadı: " + fAkis.errorString().toStdString());
}

} // namespace FormAkisi

// ---- the field's form description ----------------------------------------------------------------------------

namespace {

using namespace FormAkisi;

// One published property: how it is read for the comparison, whether it is stored, and how it is written.
struct TOzellik
{
    const char *Ad;
    std::function<QVariant(const TRaporAlani &)> Oku;
    std::function<bool(const TRaporAlani &)> Saklanir;
    std::function<void(TFormYazici &, const TRaporAlani &)> Yaz;
};

QStringList YaziStili(const QFont &f)
{
    QStringList s;
    if (f.bold())
        s << QStringLiteral("fsBold");
    if (f.italic())
        s << QStringLiteral("fsItalic");
    if (f.underline())
        s << QStringLiteral("fsUnderline");
    if (f.strikeOut())
        s << QStringLiteral("fsStrikeOut");
    return s;
}

void RenkYaz(TFormYazici &y, quint32 renk)
{
    const QString ad = RenkAdi(renk);
    if (ad.isEmpty())
        y.Tamsayi(qint32(renk));
    else
        y.Tanimlayici(ad);
}

bool AyniYaziTipi(const TRaporAlani &a, const TRaporAlani &b)
{
    const QFont &f = a.YaziTipi(), &g = b.YaziTipi();
    return f.family() == g.family() && f.pointSizeF() == g.pointSizeF() &&
           a.YaziTipiKarakterSeti() == b.YaziTipiKarakterSeti() && a.YaziTipiRengi() == b.YaziTipiRengi() &&
           a.YaziTipiAraligi() == b.YaziTipiAraligi() && YaziStili(f) == YaziStili(g);
}

template <typename T> auto Sabit(T deger)
{
    return [deger](const TRaporAlani &) { return deger; };
}

const QList<TOzellik> &Ozellikler()
{
    static const QStringList hizalar = {"taLeftJustify", "taRightJustify", "taCenter"};
    static const QStringList duzenler = {"tlTop", "tlCenter", "tlBottom"};
    static const QStringList alignlar = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
    static const QStringList stiller = {"msNormal", "msGirinti", "msKabarik"};
    static const QStringList cerceveler = {"ctTek", "ctIki", "ctUc", "ctKalinINce", "ctInceKalin", "ctInceKAlinInce"};
    static const QStringList ucboyutlar = {"c3Normal", "c3Kabarik", "c3Girinti"};
    static const QStringList aradanlar = {"ayTamami", "aySoldan", "aySagdan"};
    auto her = Sabit(true);
    auto tam = [](auto al) { return [al](TFormYazici &y, const TRaporAlani &a) { y.Tamsayi(qint64(al(a))); }; };
    auto mantik = [](auto al) {
        return [al](TFormYazici &y, const TRaporAlani &a) {
            y.Tanimlayici(al(a) ? QStringLiteral("True") : QStringLiteral("False"));
        };
    };
    auto sira = [](auto al, const QStringList &adlar) {
        return [al, &adlar](TFormYazici &y, const TRaporAlani &a) { y.Tanimlayici(adlar.value(int(al(a)))); };
    };
    auto reel = [](auto al) { return [al](TFormYazici &y, const TRaporAlani &a) { y.Reel(double(al(a))); }; };
    auto metin = [](auto al) { return [al](TFormYazici &y, const TRaporAlani &a) { y.GenisMetin(al(a)); }; };
    auto renk = [](auto al) { return [al](TFormYazici &y, const TRaporAlani &a) { RenkYaz(y, al(a)); }; };

#define OKU(ifade) [](const TRaporAlani &a) { return QVariant::fromValue(ifade); }
#define AL(ifade) [](const TRaporAlani &a) { return ifade; }
    static const QList<TOzellik> liste = {
        {"Left", OKU(a.x()), her, tam(AL(a.x()))},
        {"Top", OKU(a.y()), her, tam(AL(a.y()))},
        {"Width", OKU(a.width()), her, tam(AL(a.width()))},
        {"Height", OKU(a.height()), her, tam(AL(a.height()))},
        {"Align", OKU(int(a.Align())), AL(a.Align() != alNone), sira(AL(a.Align()), alignlar)},
        {"Alignment", OKU(int(a.Alignment())), AL(a.Alignment() != taLeftJustify), sira(AL(a.Alignment()), hizalar)},
        {"Enabled", OKU(!a.testAttribute(Qt::WA_ForceDisabled)), her,
         mantik(AL(!a.testAttribute(Qt::WA_ForceDisabled)))},
        {"Layout", OKU(int(a.Layout())), AL(a.Layout() != tlTop), sira(AL(a.Layout()), duzenler)},
        {"Visible", OKU(!(a.isHidden() && a.testAttribute(Qt::WA_WState_ExplicitShowHide))), her,
         mantik(AL(!(a.isHidden() && a.testAttribute(Qt::WA_WState_ExplicitShowHide))))},
        {"Wordwrap", OKU(a.Wordwrap()), AL(a.Wordwrap()), mantik(AL(a.Wordwrap()))},
        {"SadeceYazici", OKU(a.SadeceYazici()), her, mantik(AL(a.SadeceYazici()))},
        {"MetinYonu", OKU(a.MetinYonu()), her, tam(AL(a.MetinYonu()))},
        {"MetinStili", OKU(int(a.MetinStili())), her, sira(AL(a.MetinStili()), stiller)},
        {"Secildi", OKU(a.Secildi()), her, mantik(AL(a.Secildi()))},
        // The font: left out when it equals the reference field's; otherwise its stored properties.
        {"YaziTipi", OKU(0), AL(!AyniYaziTipi(a, TRaporAlani::Referans())),
         [](TFormYazici &y, const TRaporAlani &a) {
             y.Ad(QStringLiteral("YaziTipi.Charset"));
             const QString kume = KarakterSetiAdi(a.YaziTipiKarakterSeti());
             kume.isEmpty() ? y.Tamsayi(a.YaziTipiKarakterSeti()) : y.Tanimlayici(kume);
             y.Ad(QStringLiteral("YaziTipi.Color"));
             RenkYaz(y, a.YaziTipiRengi());
             y.Ad(QStringLiteral("YaziTipi.Height"));
             y.Tamsayi(a.YaziTipiYuksekligi());
             y.Ad(QStringLiteral("YaziTipi.Name"));
             y.GenisMetin(a.YaziTipi().family());
             if (a.YaziTipiAraligi() != 0) {
                 static const QStringList araliklar = {"fpDefault", "fpVariable", "fpFixed"};
                 y.Ad(QStringLiteral("YaziTipi.Pitch"));
                 y.Tanimlayici(araliklar.value(a.YaziTipiAraligi()));
             }
             y.Ad(QStringLiteral("YaziTipi.Style"));
             y.Kume(YaziStili(a.YaziTipi()));
         }},
        {"DolguTipi", OKU(a.DolguTipi()), her, tam(AL(a.DolguTipi()))},
        {"Duzen", OKU(a.Duzen()), AL(!a.Duzen().isEmpty()), metin(AL(a.Duzen()))},
        {"Metin", OKU(a.Metin()), AL(!a.Metin().isEmpty()), metin(AL(a.Metin()))},
        // Brush and pen: their own properties, each only when it differs from its default.
        {"Zemin", OKU(0), her,
         [](TFormYazici &y, const TRaporAlani &a) {
             if (a.Zemin().Color != clWhite) {
                 y.Ad(QStringLiteral("Zemin.Color"));
                 RenkYaz(y, a.Zemin().Color);
             }
             static const QStringList fircalar = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                                  "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
             if (a.Zemin().Style != 0) {
                 y.Ad(QStringLiteral("Zemin.Style"));
                 y.Tanimlayici(fircalar.value(a.Zemin().Style));
             }
         }},
        {"Cizgi", OKU(0), her,
         [](TFormYazici &y, const TRaporAlani &a) {
             const TCizgi &c = a.Cizgi();
             if (c.Color != clBlack) {
                 y.Ad(QStringLiteral("Cizgi.Color"));
                 RenkYaz(y, c.Color);
             }
             static const QStringList modlar = {"pmBlack",       "pmWhite",      "pmNop",         "pmNot",
                                                "pmCopy",        "pmNotCopy",    "pmMergePenNot", "pmMaskPenNot",
                                                "pmMergeNotPen", "pmMaskNotPen", "pmMerge",       "pmNotMerge",
                                                "pmMask",        "pmNotMask",    "pmXor",         "pmNotXor"};
             if (c.Mode != 4) {
                 y.Ad(QStringLiteral("Cizgi.Mode"));
                 y.Tanimlayici(modlar.value(c.Mode));
             }
             static const QStringList kalemler = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                                  "psDashDotDot", "psClear", "psInsideFrame"};
             if (c.Style != 0) {
                 y.Ad(QStringLiteral("Cizgi.Style"));
                 y.Tanimlayici(kalemler.value(c.Style));
             }
             if (c.Width != 1) {
                 y.Ad(QStringLiteral("Cizgi.Width"));
                 y.Tamsayi(c.Width);
             }
         }},
        {"KarakterAraligi", OKU(a.KarakterAraligi()), AL(a.KarakterAraligi() != 0), reel(AL(a.KarakterAraligi()))},
        {"GolgeRengi", OKU(a.GolgeRengi()), her, renk(AL(a.GolgeRengi()))},
        {"GolgeKalinligi", OKU(a.GolgeKalinligi()), her, tam(AL(a.GolgeKalinligi()))},
        {"GolgeUzakligi", OKU(a.GolgeUzakligi()), her, tam(AL(a.GolgeUzakligi()))},
        {"CerceveSol", OKU(a.CerceveSol()), AL(a.CerceveSol()), mantik(AL(a.CerceveSol()))},
        {"CerceveUst", OKU(a.CerceveUst()), AL(a.CerceveUst()), mantik(AL(a.CerceveUst()))},
        {"CerceveSag", OKU(a.CerceveSag()), AL(a.CerceveSag()), mantik(AL(a.CerceveSag()))},
        {"CerceveAlt", OKU(a.CerceveAlt()), AL(a.CerceveAlt()), mantik(AL(a.CerceveAlt()))},
        {"CerceveTipi", OKU(int(a.CerceveTipi())), her, sira(AL(a.CerceveTipi()), cerceveler)},
        {"UcRakkamArasiBosluk", OKU(a.UcRakkamArasiBosluk()), AL(a.UcRakkamArasiBosluk() != 0),
         reel(AL(a.UcRakkamArasiBosluk()))},
        {"Cerceve3D", OKU(int(a.Cerceve3D())), AL(a.Cerceve3D() != c3Normal), sira(AL(a.Cerceve3D()), ucboyutlar)},
        {"Cerceve3DParlak", OKU(a.Cerceve3DParlak()), her, renk(AL(a.Cerceve3DParlak()))},
        {"Cerceve3DMat", OKU(a.Cerceve3DMat()), her, renk(AL(a.Cerceve3DMat()))},
        {"SatirArasi", OKU(a.SatirArasi()), her, tam(AL(a.SatirArasi()))},
        {"GrupNo", OKU(a.GrupNo()), her, tam(AL(a.GrupNo()))},
        {"AradanYazdir", OKU(int(a.AradanYazdir())), her, sira(AL(a.AradanYazdir()), aradanlar)},
        {"AradanYazdirIlk", OKU(a.AradanYazdirIlk()), her, tam(AL(a.AradanYazdirIlk()))},
        {"AradanYazdirUzunluk", OKU(a.AradanYazdirUzunluk()), her, tam(AL(a.AradanYazdirUzunluk()))},
        {"ResimDosyasi", OKU(a.ResimDosyasi()), AL(!a.ResimDosyasi().isEmpty()), metin(AL(a.ResimDosyasi()))},
        {"Transparent", OKU(a.Transparent()), her, mantik(AL(a.Transparent()))},
        {"BaglantiKodu", OKU(a.BaglantiKodu()), her, tam(AL(a.BaglantiKodu()))},
        {"Link", OKU(a.Link()), AL(!a.Link().isEmpty()), metin(AL(a.Link()))},
        {"BoslukSol", OKU(a.BoslukSol()), AL(a.BoslukSol() != 0), reel(AL(a.BoslukSol()))},
        {"BoslukUst", OKU(a.BoslukUst()), AL(a.BoslukUst() != 0), reel(AL(a.BoslukUst()))},
        {"Gizli", OKU(a.Gizli()), her, mantik(AL(a.Gizli()))},
        {"HerSayfadaYaz", OKU(a.HerSayfadaYaz()), her, mantik(AL(a.HerSayfadaYaz()))},
        {"Tip", OKU(int(a.Tip())), her, tam(AL(a.Tip()))},
        {"TabloNo", OKU(int(a.TabloNo())), her, tam(AL(a.TabloNo()))},
        {"SutunNo", OKU(int(a.SutunNo())), her, tam(AL(a.SutunNo()))},
        {"ToplamAl", OKU(a.ToplamAl()), her, mantik(AL(a.ToplamAl()))},
        {"SabitFontAraligi", OKU(a.SabitFontAraligi()), her, mantik(AL(a.SabitFontAraligi()))},
        {"SifirGoster", OKU(a.SifirGoster()), her, mantik(AL(a.SifirGoster()))},
        {"Zoom", OKU(int(a.Zoom())), her, tam(AL(a.Zoom()))},
        {"Zoom_OI", OKU(int(a.Zoom_OI())), her, tam(AL(a.Zoom_OI()))},
        {"Sol", OKU(a.Sol()), AL(a.Sol() != 0), reel(AL(a.Sol()))},
        {"Ust", OKU(a.Ust()), AL(a.Ust() != 0), reel(AL(a.Ust()))},
        {"Genislik", OKU(a.Genislik()), AL(a.Genislik() != 0), reel(AL(a.Genislik()))},
        {"Yukseklik", OKU(a.Yukseklik()), AL(a.Yukseklik() != 0), reel(AL(a.Yukseklik()))},
    };
#undef OKU
#undef AL
    return liste;
}

} // namespace

void TRaporAlani::WriteStream(QIODevice &Stream) const
{
    const TRaporAlani &referans = Referans();
    if (Stream.write("TPF0", 4) != 4)
        throw std::runtime_error("Form açıklaması yazılamadı: " + Stream.errorString().toStdString());
    TFormYazici y(Stream);
    y.KisaMetin(QStringLiteral("TRaporAlani"));
    y.KisaMetin(objectName());
    // Objects (font, brush, pen) always count as different from the reference: their own tests decide.
    static const QStringList nesneler = {"YaziTipi", "Zemin", "Cizgi"};
    for (const TOzellik &o : Ozellikler()) {
        const bool nesne = nesneler.contains(QLatin1String(o.Ad));
        if (!o.Saklanir(*this))
            continue;
        if (!nesne) {
            if (o.Oku(referans) == o.Oku(*this))
                continue;
            y.Ad(QLatin1String(o.Ad));
        }
        o.Yaz(y, *this);
    }
    if (fHarfTipi != htNormal) {
        y.Ad(QStringLiteral("HarfTipi"));
        y.Tamsayi(fHarfTipi);
    }
    y.Bayt(vaNull);
    y.Bayt(vaNull);
    y.Bosalt();
}

} // namespace Rapor
