#include "components/rapor/alan/BilesenYazici.h"

#include "components/rapor/alan/RaporAlani.h"

#include "components/kontroller/Kod1254.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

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

void TFormYazici::Karakter(QChar c)
{
    Bayt(vaString);
    KisaMetin(QString(c));
}

void TFormYazici::Degisken(const QVariant &deger)
{
    if (!deger.isValid()) {
        Bayt(vaNil);
        return;
    }
    if (deger.isNull()) {
        Bayt(vaNull);
        return;
    }
    switch (deger.typeId()) {
    case QMetaType::Bool:
        Bayt(deger.toBool() ? vaTrue : vaFalse);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        Tamsayi(deger.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        Reel(deger.toDouble());
        break;
    default:
        GenisMetin(deger.toString());
        break;
    }
}

void TFormYazici::Bosalt()
{
    if (fTampon.isEmpty())
        return;
    const QByteArray b = std::exchange(fTampon, {});
    if (fAkis.write(b) != b.size())
        throw std::runtime_error("Form açıklaması yazılamadı: " + fAkis.errorString().toStdString());
}

// ---- the property writer ----------------------------------------------------------------------------------

namespace {

bool SiraTuru(TTurTipi t)
{
    return t == TTurTipi::tkInteger || t == TTurTipi::tkChar || t == TTurTipi::tkEnumeration || t == TTurTipi::tkSet ||
           t == TTurTipi::tkWChar;
}

QVariant DegerOku(const TKalici &nesne, const TOzellikBilgisi &o)
{
    return o.Deger ? o.Deger(nesne) : QVariant();
}

const TKalici *NesneOku(const TKalici &nesne, const TOzellikBilgisi &o)
{
    return o.Nesne ? o.Nesne(nesne) : nullptr;
}

// Gives the writer's ancestor back on every way out, a failing stream included.
class TAtaKoruyucu
{
public:
    explicit TAtaKoruyucu(const TKalici *&yer) : fYer(yer), fEski(yer) {}
    ~TAtaKoruyucu() { fYer = fEski; }
    TAtaKoruyucu(const TAtaKoruyucu &) = delete;
    TAtaKoruyucu &operator=(const TAtaKoruyucu &) = delete;

private:
    const TKalici *&fYer;
    const TKalici *fEski;
};

bool SahiplikteAltinda(const TBilesen *b, const TBilesen *kok)
{
    for (; b; b = b->Sahip)
        if (b == kok)
            return true;
    return false;
}

} // namespace

bool TOzellikYazici::AtaGecerli() const
{
    return Ancestor && RootAncestor && Root && Root->SinifindanMi(RootAncestor->SinifAdi());
}

bool TOzellikYazici::VarsayilanMi(const TKalici &nesne, const TOzellikBilgisi &o) const
{
    if (o.Tur == TTurTipi::tkClass || o.Tur == TTurTipi::tkInterface) {
        const TKalici *deger = NesneOku(nesne, o);
        if (!Ancestor)
            return deger == nullptr;
        const TKalici *ata = NesneOku(*Ancestor, o);
        if (ata == deger)
            return true;
        // The same component by name in the ancestor's root and in ours.
        const TBilesen *a = ata ? ata->BilesenMi() : nullptr;
        const TBilesen *d = deger ? deger->BilesenMi() : nullptr;
        if (a && d && !d->AltBilesen)
            return a->Sahip == RootAncestor && d->Sahip == Root && a->Ad.compare(d->Ad, Qt::CaseInsensitive) == 0;
        return false;
    }
    const QVariant deger = DegerOku(nesne, o);
    if (Ancestor)
        return DegerOku(*Ancestor, o) == deger;
    if (SiraTuru(o.Tur))
        return o.Varsayilan != VarsayilanYok && deger.toLongLong() == o.Varsayilan;
    switch (o.Tur) {
    case TTurTipi::tkFloat:
        return deger.toDouble() == 0;
    case TTurTipi::tkInt64:
        return deger.toLongLong() == 0;
    case TTurTipi::tkString:
    case TTurTipi::tkMethod:
        return deger.toString().isEmpty();
    case TTurTipi::tkVariant:
        return !deger.isValid();
    default:
        return false;
    }
}

QString TOzellikYazici::ReferansAdi(const TBilesen &b) const
{
    if (LookupRoot && b.Sahip == LookupRoot)
        return b.Ad;
    if (&b == LookupRoot)
        return QStringLiteral("Owner");
    if (b.Sahip && !b.Sahip->Ad.isEmpty() && !b.Ad.isEmpty()) {
        if (SahiplikteAltinda(b.Sahip, LookupRoot))
            return ReferansAdi(*b.Sahip) + QLatin1Char('.') + b.Ad;
        return b.Sahip->Ad + QLatin1Char('.') + b.Ad;
    }
    if (!b.Ad.isEmpty())
        return b.Ad + QStringLiteral(".Owner");
    return {};
}

void TOzellikYazici::OzellikYaz(const TKalici &nesne, const TOzellikBilgisi &o, const QString &onEk,
                                const TKalici *referansYaziTipi)
{
    if (!o.Okunur)
        return;
    if (!o.Yazilir) {
        const TKalici *deger = o.Tur == TTurTipi::tkClass ? NesneOku(nesne, o) : nullptr;
        const TBilesen *b = deger ? deger->BilesenMi() : nullptr;
        if (!b || !b->AltBilesen)
            return;
    }
    if (VarsayilanMi(nesne, o))
        return;
    const QString yol = onEk + o.Ad;
    const QVariant deger =
        o.Tur == TTurTipi::tkClass || o.Tur == TTurTipi::tkInterface ? QVariant() : DegerOku(nesne, o);
    switch (o.Tur) {
    case TTurTipi::tkInteger: {
        const qint64 v = deger.toLongLong();
        const QString ad = o.TamsayiAdi ? o.TamsayiAdi(v) : QString();
        Yazici.Ad(yol);
        ad.isEmpty() ? Yazici.Tamsayi(v) : Yazici.Tanimlayici(ad);
        break;
    }
    case TTurTipi::tkChar:
        Yazici.Ad(yol);
        Yazici.Karakter(QChar(char16_t(deger.toLongLong())));
        break;
    case TTurTipi::tkEnumeration:
        Yazici.Ad(yol);
        Yazici.Tanimlayici(o.Adlar.value(int(deger.toLongLong())));
        break;
    case TTurTipi::tkSet: {
        const qint64 maske = deger.toLongLong();
        QStringList uyeler;
        for (int i = 0; i < 32 && i < o.Adlar.size(); ++i)
            if (maske & (qint64(1) << i))
                uyeler << o.Adlar.at(i);
        Yazici.Ad(yol);
        Yazici.Kume(uyeler);
        break;
    }
    case TTurTipi::tkWChar:
        Yazici.Ad(yol);
        Yazici.GenisMetin(QString(QChar(char16_t(deger.toLongLong()))));
        break;
    case TTurTipi::tkFloat:
        Yazici.Ad(yol);
        Yazici.Reel(deger.toDouble());
        break;
    case TTurTipi::tkInt64:
        Yazici.Ad(yol);
        Yazici.Tamsayi(deger.toLongLong());
        break;
    case TTurTipi::tkString:
        Yazici.Ad(yol);
        Yazici.GenisMetin(deger.toString());
        break;
    case TTurTipi::tkMethod: {
        Yazici.Ad(yol);
        const QString yayimlanan = deger.toString();
        if (yayimlanan.isEmpty()) {
            Yazici.Bayt(vaNil);
            break;
        }
        const QString verilen = YontemAdi ? YontemAdi(yayimlanan) : QString();
        Yazici.Tanimlayici(verilen.isEmpty() ? yayimlanan : verilen);
        break;
    }
    case TTurTipi::tkVariant:
        Yazici.Ad(yol);
        Yazici.Degisken(deger);
        break;
    case TTurTipi::tkInterface: {
        const TKalici *n = NesneOku(nesne, o);
        if (!n) {
            Yazici.Ad(yol);
            Yazici.Bayt(vaNil);
        } else if (const TBilesen *b = n->BilesenMi()) {
            Yazici.Ad(yol);
            Yazici.Tanimlayici(ReferansAdi(*b));
        }
        break;
    }
    case TTurTipi::tkClass:
        SinifYaz(nesne, o, yol, referansYaziTipi);
        break;
    }
}

void TOzellikYazici::SinifYaz(const TKalici &nesne, const TOzellikBilgisi &o, const QString &yol,
                              const TKalici *referansYaziTipi)
{
    const TKalici *deger = NesneOku(nesne, o);
    if (!deger) {
        Yazici.Ad(yol);
        Yazici.Bayt(vaNil);
        return;
    }
    const TBilesen *bilesen = deger->BilesenMi();
    if (bilesen && !bilesen->AltBilesen) {
        const QString ad = ReferansAdi(*bilesen);
        if (!ad.isEmpty()) {
            Yazici.Ad(yol);
            Yazici.Tanimlayici(ad);
        }
        return;
    }
    if (referansYaziTipi && deger->YaziTipiMi() && deger->AyniYaziTipi(*referansYaziTipi))
        return;
    const bool ataGecerli = AtaGecerli();
    const TKalici *ataDegeri = ataGecerli ? NesneOku(*Ancestor, o) : nullptr;
    {
        const TAtaKoruyucu koru(Ancestor);
        if (ataGecerli)
            Ancestor = ataDegeri;
        OzellikleriYaz(*deger, yol + QLatin1Char('.'), referansYaziTipi);
    }
    if (deger->KoleksiyonMu() && !(ataGecerli && ataDegeri && KoleksiyonlarEsit(*ataDegeri, *deger))) {
        Yazici.Ad(yol);
        KoleksiyonYaz(*deger);
    }
}

void TOzellikYazici::OzellikleriYaz(const TKalici &nesne, const QString &onEk, const TKalici *referansYaziTipi)
{
    for (const TOzellikBilgisi &o : nesne.Ozellikler())
        if (!o.Saklanir || o.Saklanir(nesne))
            OzellikYaz(nesne, o, onEk, referansYaziTipi);
}

void TOzellikYazici::KoleksiyonYaz(const TKalici &koleksiyon)
{
    // The items are written against no ancestor: their own defaults decide.
    const TAtaKoruyucu koru(Ancestor);
    Ancestor = nullptr;
    Yazici.Bayt(vaCollection);
    for (const TKalici *oge : koleksiyon.Ogeler()) {
        Yazici.Bayt(vaList);
        OzellikleriYaz(*oge, QString());
        Yazici.Bayt(vaNull);
    }
    Yazici.Bayt(vaNull);
}

void TOzellikYazici::BilesenYaz(const TBilesen &bilesen, const TBilesen *ata)
{
    const bool kok = Root == nullptr;
    if (kok) {
        Root = LookupRoot = &bilesen;
        RootAncestor = ata;
    }
    // A child the ancestor already has is marked inherited.
    if (!kok && ata)
        Yazici.Bayt(0xF1);
    Yazici.KisaMetin(bilesen.SinifAdi());
    Yazici.KisaMetin(bilesen.Ad);
    const TKalici *eskiAta = std::exchange(Ancestor, ata);
    OzellikleriYaz(bilesen, QString());
    Yazici.Bayt(vaNull);
    for (const TBilesen *cocuk : bilesen.Cocuklar) {
        const TBilesen *cocukAtasi = nullptr;
        if (ata)
            for (const TBilesen *c : ata->Cocuklar)
                if (c->Ad.compare(cocuk->Ad, Qt::CaseInsensitive) == 0)
                    cocukAtasi = c;
        BilesenYaz(*cocuk, cocukAtasi);
    }
    Yazici.Bayt(vaNull);
    Ancestor = eskiAta;
    if (kok)
        Root = LookupRoot = RootAncestor = nullptr;
}

bool KoleksiyonlarEsit(const TKalici &a, const TKalici &b)
{
    const QList<const TKalici *> x = a.Ogeler(), y = b.Ogeler();
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        QByteArray bx, by;
        QBuffer ax(&bx), ay(&by);
        ax.open(QIODevice::WriteOnly);
        ay.open(QIODevice::WriteOnly);
        TFormYazici yx(ax), yy(ay);
        TOzellikYazici ox(yx), oy(yy);
        ox.OzellikleriYaz(*x.at(i), QString());
        oy.OzellikleriYaz(*y.at(i), QString());
        yx.Bosalt();
        yy.Bosalt();
        if (bx != by)
            return false;
    }
    return true;
}

} // namespace FormAkisi

// ---- the field's form description ----------------------------------------------------------------------------

namespace {

using namespace FormAkisi;

qint64 RenkDegeri(TRenk renk)
{
    return qint32(renk);
}

QString RenkTanimi(qint64 v)
{
    return RenkAdi(quint32(v));
}

QString KarakterSetiTanimi(qint64 v)
{
    return v >= 0 && v <= 255 ? KarakterSetiAdi(quint8(v)) : QString();
}

// Property makers over a getter of the wrapped object.
template <typename T, typename Al>
TOzellikBilgisi Sira(const char *ad, TTurTipi tur, Al al, qint64 varsayilan, QStringList adlar = {})
{
    TOzellikBilgisi o;
    o.Ad = QLatin1String(ad);
    o.Tur = tur;
    o.Deger = [al](const TKalici &k) { return QVariant(qint64(al(static_cast<const T &>(k)))); };
    o.Varsayilan = varsayilan;
    o.Adlar = std::move(adlar);
    return o;
}

template <typename T, typename Al> TOzellikBilgisi Tam(const char *ad, Al al, qint64 varsayilan = VarsayilanYok)
{
    return Sira<T>(ad, TTurTipi::tkInteger, al, varsayilan);
}

template <typename T, typename Al> TOzellikBilgisi Renk(const char *ad, Al al, qint64 varsayilan = VarsayilanYok)
{
    TOzellikBilgisi o = Sira<T>(
        ad, TTurTipi::tkInteger, [al](const T &k) { return RenkDegeri(al(k)); }, varsayilan);
    o.TamsayiAdi = RenkTanimi;
    return o;
}

template <typename T, typename Al> TOzellikBilgisi Mantik(const char *ad, Al al, qint64 varsayilan = VarsayilanYok)
{
    return Sira<T>(ad, TTurTipi::tkEnumeration, al, varsayilan, {QStringLiteral("False"), QStringLiteral("True")});
}

template <typename T, typename Al> TOzellikBilgisi Reel(const char *ad, Al al)
{
    TOzellikBilgisi o;
    o.Ad = QLatin1String(ad);
    o.Tur = TTurTipi::tkFloat;
    o.Deger = [al](const TKalici &k) { return QVariant(double(al(static_cast<const T &>(k)))); };
    return o;
}

template <typename T, typename Al> TOzellikBilgisi Metin(const char *ad, Al al)
{
    TOzellikBilgisi o;
    o.Ad = QLatin1String(ad);
    o.Tur = TTurTipi::tkString;
    o.Deger = [al](const TKalici &k) { return QVariant(al(static_cast<const T &>(k))); };
    return o;
}

template <typename T, typename Al> TOzellikBilgisi Nesne(const char *ad, Al al)
{
    TOzellikBilgisi o;
    o.Ad = QLatin1String(ad);
    o.Tur = TTurTipi::tkClass;
    o.Nesne = [al](const TKalici &k) -> const TKalici * { return al(static_cast<const T &>(k)); };
    return o;
}

QStringList Adlar(std::initializer_list<const char *> adlar)
{
    QStringList l;
    for (const char *a : adlar)
        l << QLatin1String(a);
    return l;
}

qint64 StilMaskesi(const QFont &f)
{
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
}

// The field's font as the form streams see it.
class TYaziTipiNesnesi : public TKalici
{
public:
    explicit TYaziTipiNesnesi(const TRaporAlani &a) : Alan(a) {}
    const TRaporAlani &Alan;
    QString SinifAdi() const override { return QStringLiteral("TFont"); }
    QStringList TabanSiniflar() const override
    {
        return {QStringLiteral("TGraphicsObject"), QStringLiteral("TPersistent")};
    }
    bool YaziTipiMi() const override { return true; }
    bool AyniYaziTipi(const TKalici &k) const override
    {
        if (!k.YaziTipiMi())
            return false;
        const TRaporAlani &b = static_cast<const TYaziTipiNesnesi &>(k).Alan;
        const QFont &f = Alan.YaziTipi(), &g = b.YaziTipi();
        return f.family() == g.family() && f.pointSizeF() == g.pointSizeF() &&
               Alan.YaziTipiKarakterSeti() == b.YaziTipiKarakterSeti() && Alan.YaziTipiRengi() == b.YaziTipiRengi() &&
               Alan.YaziTipiAraligi() == b.YaziTipiAraligi() && StilMaskesi(f) == StilMaskesi(g);
    }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        using T = TYaziTipiNesnesi;
        static const QList<TOzellikBilgisi> liste = [] {
            TOzellikBilgisi kume = Tam<T>("Charset", [](const T &k) { return k.Alan.YaziTipiKarakterSeti(); });
            kume.TamsayiAdi = KarakterSetiTanimi;
            TOzellikBilgisi boy = Tam<T>("Size", [](const T &k) { return k.Alan.YaziTipi().pointSize(); });
            // The height carries the size.
            boy.Saklanir = [](const TKalici &) { return false; };
            return QList<TOzellikBilgisi>{
                kume,
                Renk<T>("Color", [](const T &k) { return k.Alan.YaziTipiRengi(); }),
                Tam<T>("Height", [](const T &k) { return k.Alan.YaziTipiYuksekligi(); }),
                Metin<T>("Name", [](const T &k) { return k.Alan.YaziTipi().family(); }),
                Tam<T>(
                    "Orientation", [](const T &) { return 0; }, 0),
                Sira<T>(
                    "Pitch", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.YaziTipiAraligi(); }, 0,
                    Adlar({"fpDefault", "fpVariable", "fpFixed"})),
                boy,
                Sira<T>(
                    "Style", TTurTipi::tkSet, [](const T &k) { return StilMaskesi(k.Alan.YaziTipi()); }, VarsayilanYok,
                    Adlar({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})),
            };
        }();
        return liste;
    }
};

class TFircaNesnesi : public TKalici
{
public:
    explicit TFircaNesnesi(const TRaporAlani &a) : Alan(a) {}
    const TRaporAlani &Alan;
    QString SinifAdi() const override { return QStringLiteral("TBrush"); }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        using T = TFircaNesnesi;
        static const QList<TOzellikBilgisi> liste = {
            Renk<T>(
                "Color", [](const T &k) { return k.Alan.Zemin().Color; }, RenkDegeri(clWhite)),
            Sira<T>(
                "Style", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Zemin().Style; }, 0,
                Adlar({"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
                       "bsDiagCross"})),
        };
        return liste;
    }
};

class TKalemNesnesi : public TKalici
{
public:
    explicit TKalemNesnesi(const TRaporAlani &a) : Alan(a) {}
    const TRaporAlani &Alan;
    QString SinifAdi() const override { return QStringLiteral("TPen"); }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        using T = TKalemNesnesi;
        static const QList<TOzellikBilgisi> liste = {
            Renk<T>(
                "Color", [](const T &k) { return k.Alan.Cizgi().Color; }, RenkDegeri(clBlack)),
            Sira<T>(
                "Mode", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Cizgi().Mode; }, 4,
                Adlar({"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
                       "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",
                       "pmNotXor"})),
            Sira<T>(
                "Style", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Cizgi().Style; }, 0,
                Adlar({"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"})),
            Tam<T>(
                "Width", [](const T &k) { return k.Alan.Cizgi().Width; }, 1),
        };
        return liste;
    }
};

// The field with its font, brush and pen, as the property writer reads it.
class TAlanNesnesi : public TBilesen
{
public:
    explicit TAlanNesnesi(const TRaporAlani &a) : Alan(a), YaziTipi(a), Firca(a), Kalem(a) { Ad = a.objectName(); }
    const TRaporAlani &Alan;
    TYaziTipiNesnesi YaziTipi;
    TFircaNesnesi Firca;
    TKalemNesnesi Kalem;
    QString SinifAdi() const override { return QStringLiteral("TRaporAlani"); }
    QStringList TabanSiniflar() const override
    {
        return {QStringLiteral("TCustomLabel"), QStringLiteral("TGraphicControl"), QStringLiteral("TControl"),
                QStringLiteral("TComponent"), QStringLiteral("TPersistent")};
    }
    QList<TOzellikBilgisi> Ozellikler() const override;
};

QList<TOzellikBilgisi> TAlanNesnesi::Ozellikler() const
{
    using T = TAlanNesnesi;
    auto gorunur = [](const T &k) {
        return !(k.Alan.isHidden() && k.Alan.testAttribute(Qt::WA_WState_ExplicitShowHide));
    };
    static const QList<TOzellikBilgisi> liste = {
        Tam<T>("Left", [](const T &k) { return k.Alan.x(); }),
        Tam<T>("Top", [](const T &k) { return k.Alan.y(); }),
        Tam<T>("Width", [](const T &k) { return k.Alan.width(); }),
        Tam<T>("Height", [](const T &k) { return k.Alan.height(); }),
        Sira<T>(
            "Align", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Align(); }, alNone,
            Adlar({"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"})),
        Sira<T>(
            "Alignment", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Alignment(); }, taLeftJustify,
            Adlar({"taLeftJustify", "taRightJustify", "taCenter"})),
        Mantik<T>(
            "Enabled", [](const T &k) { return !k.Alan.testAttribute(Qt::WA_ForceDisabled); }, 1),
        Sira<T>(
            "Layout", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Layout(); }, tlTop,
            Adlar({"tlTop", "tlCenter", "tlBottom"})),
        Mantik<T>("Visible", gorunur, 1),
        Mantik<T>(
            "Wordwrap", [](const T &k) { return k.Alan.Wordwrap(); }, 0),
        Mantik<T>("SadeceYazici", [](const T &k) { return k.Alan.SadeceYazici(); }),
        Tam<T>("MetinYonu", [](const T &k) { return k.Alan.MetinYonu(); }),
        Sira<T>(
            "MetinStili", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.MetinStili(); }, VarsayilanYok,
            Adlar({"msNormal", "msGirinti", "msKabarik"})),
        Mantik<T>("Secildi", [](const T &k) { return k.Alan.Secildi(); }),
        Nesne<T>("YaziTipi", [](const T &k) { return &k.YaziTipi; }),
        Tam<T>("DolguTipi", [](const T &k) { return k.Alan.DolguTipi(); }),
        Metin<T>("Duzen", [](const T &k) { return k.Alan.Duzen(); }),
        Metin<T>("Metin", [](const T &k) { return k.Alan.Metin(); }),
        Nesne<T>("Zemin", [](const T &k) { return &k.Firca; }),
        Nesne<T>("Cizgi", [](const T &k) { return &k.Kalem; }),
        Reel<T>("KarakterAraligi", [](const T &k) { return k.Alan.KarakterAraligi(); }),
        Renk<T>("GolgeRengi", [](const T &k) { return k.Alan.GolgeRengi(); }),
        Tam<T>("GolgeKalinligi", [](const T &k) { return k.Alan.GolgeKalinligi(); }),
        Tam<T>("GolgeUzakligi", [](const T &k) { return k.Alan.GolgeUzakligi(); }),
        Mantik<T>(
            "CerceveSol", [](const T &k) { return k.Alan.CerceveSol(); }, 0),
        Mantik<T>(
            "CerceveUst", [](const T &k) { return k.Alan.CerceveUst(); }, 0),
        Mantik<T>(
            "CerceveSag", [](const T &k) { return k.Alan.CerceveSag(); }, 0),
        Mantik<T>(
            "CerceveAlt", [](const T &k) { return k.Alan.CerceveAlt(); }, 0),
        Sira<T>(
            "CerceveTipi", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.CerceveTipi(); }, VarsayilanYok,
            Adlar({"ctTek", "ctIki", "ctUc", "ctKalinINce", "ctInceKalin", "ctInceKAlinInce"})),
        Reel<T>("UcRakkamArasiBosluk", [](const T &k) { return k.Alan.UcRakkamArasiBosluk(); }),
        Sira<T>(
            "Cerceve3D", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.Cerceve3D(); }, c3Normal,
            Adlar({"c3Normal", "c3Kabarik", "c3Girinti"})),
        Renk<T>("Cerceve3DParlak", [](const T &k) { return k.Alan.Cerceve3DParlak(); }),
        Renk<T>("Cerceve3DMat", [](const T &k) { return k.Alan.Cerceve3DMat(); }),
        Tam<T>("SatirArasi", [](const T &k) { return k.Alan.SatirArasi(); }),
        Tam<T>("GrupNo", [](const T &k) { return k.Alan.GrupNo(); }),
        Sira<T>(
            "AradanYazdir", TTurTipi::tkEnumeration, [](const T &k) { return k.Alan.AradanYazdir(); }, VarsayilanYok,
            Adlar({"ayTamami", "aySoldan", "aySagdan"})),
        Tam<T>("AradanYazdirIlk", [](const T &k) { return k.Alan.AradanYazdirIlk(); }),
        Tam<T>("AradanYazdirUzunluk", [](const T &k) { return k.Alan.AradanYazdirUzunluk(); }),
        Metin<T>("ResimDosyasi", [](const T &k) { return k.Alan.ResimDosyasi(); }),
        Mantik<T>("Transparent", [](const T &k) { return k.Alan.Transparent(); }),
        Tam<T>("BaglantiKodu", [](const T &k) { return k.Alan.BaglantiKodu(); }),
        Metin<T>("Link", [](const T &k) { return k.Alan.Link(); }),
        Reel<T>("BoslukSol", [](const T &k) { return k.Alan.BoslukSol(); }),
        Reel<T>("BoslukUst", [](const T &k) { return k.Alan.BoslukUst(); }),
        Mantik<T>("Gizli", [](const T &k) { return k.Alan.Gizli(); }),
        Mantik<T>("HerSayfadaYaz", [](const T &k) { return k.Alan.HerSayfadaYaz(); }),
        Tam<T>("Tip", [](const T &k) { return k.Alan.Tip(); }),
        Tam<T>("TabloNo", [](const T &k) { return k.Alan.TabloNo(); }),
        Tam<T>("SutunNo", [](const T &k) { return k.Alan.SutunNo(); }),
        Mantik<T>("ToplamAl", [](const T &k) { return k.Alan.ToplamAl(); }),
        Mantik<T>("SabitFontAraligi", [](const T &k) { return k.Alan.SabitFontAraligi(); }),
        Mantik<T>("SifirGoster", [](const T &k) { return k.Alan.SifirGoster(); }),
        Tam<T>("Zoom", [](const T &k) { return k.Alan.Zoom(); }),
        Tam<T>("Zoom_OI", [](const T &k) { return k.Alan.Zoom_OI(); }),
        Reel<T>("Sol", [](const T &k) { return k.Alan.Sol(); }),
        Reel<T>("Ust", [](const T &k) { return k.Alan.Ust(); }),
        Reel<T>("Genislik", [](const T &k) { return k.Alan.Genislik(); }),
        Reel<T>("Yukseklik", [](const T &k) { return k.Alan.Yukseklik(); }),
    };
    return liste;
}

} // namespace

void TRaporAlani::WriteStream(QIODevice &Stream) const
{
    if (Stream.write("TPF0", 4) != 4)
        throw std::runtime_error("Form açıklaması yazılamadı: " + Stream.errorString().toStdString());
    const TAlanNesnesi alan(*this), referans(Referans());
    TFormYazici y(Stream);
    y.KisaMetin(alan.SinifAdi());
    y.KisaMetin(alan.Ad);
    // The writer's ancestor and roots stay unset: the comparison with the reference field is made here.
    TOzellikYazici yazici(y);
    for (const TOzellikBilgisi &o : alan.Ozellikler()) {
        if (o.Saklanir && !o.Saklanir(alan))
            continue;
        // Objects always count as different; their own defaults decide.
        if (o.Tur != TTurTipi::tkClass && o.Deger(referans) == o.Deger(alan))
            continue;
        yazici.OzellikYaz(alan, o, QString(), &referans.YaziTipi);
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
