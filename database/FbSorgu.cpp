#include "database/FbSorgu.h"

#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "database/FbIc.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>
#include <QUuid>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using namespace Firebird;

namespace {

constexpr unsigned csOctets = 1;
constexpr unsigned csUtf8 = 4;

bool tanimlayiciKarakteri(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

QString normalAd(QString ad)
{
    ad = ad.trimmed();
    if (ad.startsWith(':'))
        ad.remove(0, 1);
    return ad.toUpper();
}

// Windows GUID layout: the first three groups little-endian, as stored databases hold them.
QByteArray guidBaytlari(const QUuid &u)
{
    QByteArray b(16, '\0');
    qToLittleEndian<quint32>(u.data1, b.data());
    qToLittleEndian<quint16>(u.data2, b.data() + 4);
    qToLittleEndian<quint16>(u.data3, b.data() + 6);
    std::memcpy(b.data() + 8, u.data4, 8);
    return b;
}

QUuid baytlardanGuid(const QByteArray &b)
{
    if (b.size() != 16)
        return QUuid();
    QUuid u;
    u.data1 = qFromLittleEndian<quint32>(b.constData());
    u.data2 = qFromLittleEndian<quint16>(b.constData() + 4);
    u.data3 = qFromLittleEndian<quint16>(b.constData() + 6);
    std::memcpy(u.data4, b.constData() + 8, 8);
    return u;
}

qint64 onUstu(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

namespace {

// Values as the row message holds them.
template <typename T> T oku(const char *yer)
{
    T x;
    std::memcpy(&x, yer, sizeof x);
    return x;
}

// Firebird counts days from 17.11.1858 (the modified Julian day) and time in ten-thousandths of a second.
constexpr qint64 kJulyenFarki = 2400001;

QDate tarihCoz(ISC_DATE x)
{
    return QDate::fromJulianDay(qint64(x) + kJulyenFarki);
}

QTime saatCoz(ISC_TIME x)
{
    return QTime::fromMSecsSinceStartOfDay(int(x / 10));
}

QDateTime zamanCoz(const char *yer)
{
    const ISC_TIMESTAMP x = oku<ISC_TIMESTAMP>(yer);
    return QDateTime(tarihCoz(x.timestamp_date), saatCoz(x.timestamp_time));
}

QUuid guidCoz(const char *b)
{
    QUuid u;
    u.data1 = qFromLittleEndian<quint32>(b);
    u.data2 = qFromLittleEndian<quint16>(b + 4);
    u.data3 = qFromLittleEndian<quint16>(b + 6);
    std::memcpy(u.data4, b + 8, 8);
    return u;
}

qint64 tamsayiOku(const char *yer, unsigned genislik)
{
    switch (genislik) {
    case 2:
        return oku<qint16>(yer);
    case 4:
        return oku<qint32>(yer);
    default:
        return oku<qint64>(yer);
    }
}

// How a column's value is kept in a packed row.
enum class TPaket : quint8 {
    Metin,     // UTF-8 bytes behind their length
    Bayt,      // OCTETS, binary blob
    Guid,      // 16 bytes
    Tamsayi,   // 2, 4 or 8 bytes
    Para,      // DECIMAL(x,4): the raw integer
    Ondalikli, // other scales: the raw integer
    Float,
    Double,
    Mantiksal,
    Tarih,
    Saat,
    Zaman,
    Desteksiz
};

struct TSutunPaketi
{
    TPaket tur = TPaket::Desteksiz;
    quint8 genislik = 0; // in the row message; 0: length and bytes
    qint8 olcek = 0;
    // Kept in as few bytes as the value needs (whole and scaled numbers, dates): most are far below their
    // column's width.
    bool kisa = false;
};

TSutunPaketi sutunPaketi(const TAlanBilgisi &b)
{
    switch (b.Tip) {
    case SQL_TEXT:
    case SQL_VARYING:
        if (b.KarakterSeti == csOctets)
            return b.Tip == SQL_TEXT && b.Uzunluk == 16 ? TSutunPaketi{TPaket::Guid, 16} : TSutunPaketi{TPaket::Bayt};
        return {TPaket::Metin};
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const quint8 g = b.Tip == SQL_SHORT ? 2 : (b.Tip == SQL_LONG ? 4 : 8);
        if (b.Olcek == -4)
            return {TPaket::Para, g, -4, true};
        if (b.Olcek < 0)
            return {TPaket::Ondalikli, g, qint8(b.Olcek), true};
        return {TPaket::Tamsayi, g, 0, true};
    }
    case SQL_FLOAT:
        return {TPaket::Float, 4};
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return {TPaket::Double, 8};
    case SQL_BOOLEAN:
        return {TPaket::Mantiksal, 1};
    case SQL_TYPE_DATE:
        return {TPaket::Tarih, 4, 0, true};
    case SQL_TYPE_TIME:
        return {TPaket::Saat, 4};
    case SQL_TIMESTAMP:
        return {TPaket::Zaman, 8};
    case SQL_BLOB:
        return {b.AltTip == 1 ? TPaket::Metin : TPaket::Bayt};
    default:
        return {};
    }
}

bool ayniBitler(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sigar(qint64 x, unsigned genislik)
{
    return genislik == 8 || (genislik == 4 ? x == qint32(x) : x == qint16(x));
}

} // namespace

// The rows a data set keeps, packed into large blocks: per row a null bitmap, then the values of the columns that
// are not null back to back (whole and scaled numbers and dates in seven-bit groups of their zigzag form, other
// numbers and times as the row message holds them, text and blobs as their bytes behind their length). A value is
// made when it is asked for; where the values of the last row read stand is remembered, so reading a row column by
// column walks it once. A row set by the program whose values would not read back
// exactly as they are (a value of another kind than its column gives) is kept as its values.
struct TSatirDeposu
{
    static constexpr size_t kBlok = size_t(1) << 20;
    static constexpr quint64 kAyrik = quint64(1) << 63;

    QVector<TSutunPaketi> sutunlar;
    int bitmapBoyu = 0;
    std::vector<std::unique_ptr<char[]>> bloklar;
    int acikBlok = -1; // the block rows are added to, and the bytes used of it
    size_t dolu = 0;
    // Per row: block << 32 | offset, or kAyrik | the index in ayrik.
    QVector<quint64> konumlar;
    QList<QVector<QVariant>> ayrik;
    QVector<int> bosAyrik;
    // What the blocks take, for TutulanBayt.
    qint64 blokBaytlari = 0;
    // The row being packed.
    QByteArray yazi;
    qsizetype yaziBoyu = 0;
    mutable int sonSatir = -1;
    mutable const char *sonBas = nullptr;
    mutable QVector<quint32> sonYer; // 0: null

    int size() const { return int(konumlar.size()); }
    // Rows kept as values count at the size of their value arrays only.
    qint64 bayt() const
    {
        qint64 b = blokBaytlari + qint64(konumlar.capacity()) * qint64(sizeof(quint64));
        for (const QVector<QVariant> &s : ayrik)
            b += qint64(s.capacity()) * qint64(sizeof(QVariant));
        return b;
    }

    void hazirla(const QList<TAlanBilgisi> &alanlar)
    {
        temizle();
        sutunlar.clear();
        for (const TAlanBilgisi &b : alanlar)
            sutunlar << sutunPaketi(b);
        bitmapBoyu = int((sutunlar.size() + 7) / 8);
        sonYer = QVector<quint32>(sutunlar.size(), 0);
    }

    // Empties the store for the next row of a forward-only walk, keeping the block rows are added to.
    void bosalt()
    {
        if (acikBlok > 0)
            std::swap(bloklar[0], bloklar[size_t(acikBlok)]);
        bloklar.resize(acikBlok >= 0 ? 1 : 0);
        acikBlok = bloklar.empty() ? -1 : 0;
        blokBaytlari = bloklar.empty() ? 0 : qint64(kBlok);
        dolu = 0;
        konumlar.clear();
        ayrik.clear();
        bosAyrik.clear();
        sonSatir = -1;
    }

    void temizle()
    {
        bloklar.clear();
        blokBaytlari = 0;
        acikBlok = -1;
        dolu = 0;
        konumlar.clear();
        konumlar.squeeze();
        ayrik.clear();
        bosAyrik.clear();
        sonSatir = -1;
    }

    // --- packing: a row is written into yazi, then kept
    void yeniSatir()
    {
        if (yazi.size() < bitmapBoyu + 64)
            yazi.resize(bitmapBoyu + 64);
        std::memset(yazi.data(), 0, size_t(bitmapBoyu));
        yaziBoyu = bitmapBoyu;
    }
    void bosYaz(int k) { yazi.data()[k >> 3] |= char(1 << (k & 7)); }
    void sayiYaz(qint64 x)
    {
        quint64 u = (quint64(x) << 1) ^ quint64(x >> 63);
        char *p = yer(10);
        int n = 0;
        for (; u >= 0x80; u >>= 7)
            p[n++] = char(u | 0x80);
        p[n++] = char(u);
        yaziBoyu -= 10 - n;
    }
    static qint64 sayiOku(const char *y)
    {
        quint64 u = 0;
        for (int kaydir = 0;; kaydir += 7, ++y) {
            const quint8 c = quint8(*y);
            u |= quint64(c & 0x7F) << kaydir;
            if (!(c & 0x80))
                break;
        }
        return qint64(u >> 1) ^ -qint64(u & 1);
    }
    char *yer(qsizetype boy)
    {
        if (yaziBoyu + boy > yazi.size())
            yazi.resize(qMax(yazi.size() * 2, yaziBoyu + boy));
        char *p = yazi.data() + yaziBoyu;
        yaziBoyu += boy;
        return p;
    }
    void baytYaz(const char *bas, qsizetype uzunluk)
    {
        const quint32 uz = quint32(uzunluk);
        if (uz < 255) {
            char *p = yer(1 + uzunluk);
            *p = char(uz);
            std::memcpy(p + 1, bas, size_t(uzunluk));
        } else {
            char *p = yer(5 + uzunluk);
            *p = char(0xFF);
            std::memcpy(p + 1, &uz, 4);
            std::memcpy(p + 5, bas, size_t(uzunluk));
        }
    }
    // Keeps the packed row; its position for konumlar.
    quint64 sakla()
    {
        const size_t boy = size_t(yaziBoyu);
        if (boy > kBlok / 4) {
            // a large row (blobs) gets a block of its own
            bloklar.push_back(std::make_unique_for_overwrite<char[]>(boy));
            blokBaytlari += qint64(boy);
            std::memcpy(bloklar.back().get(), yazi.constData(), boy);
            return quint64(bloklar.size() - 1) << 32;
        }
        if (acikBlok < 0 || dolu + boy > kBlok) {
            // written before it is read: nothing to clear
            bloklar.push_back(std::make_unique_for_overwrite<char[]>(kBlok));
            blokBaytlari += qint64(kBlok);
            acikBlok = int(bloklar.size()) - 1;
            dolu = 0;
        }
        std::memcpy(bloklar[size_t(acikBlok)].get() + dolu, yazi.constData(), boy);
        const quint64 k = (quint64(acikBlok) << 32) | quint64(dolu);
        dolu += boy;
        return k;
    }
    void ekle() { konumlar << sakla(); }

    // Packs values set by the program; false when one of them would not read back as it is.
    bool degerlerdenPaketle(const QVector<QVariant> &satir);

    void ayrikBirak(quint64 k)
    {
        if (k & kAyrik) {
            const int i = int(k & ~kAyrik);
            ayrik[i] = QVector<QVariant>();
            bosAyrik << i;
        }
    }
    void yaz(int i, const QVector<QVariant> &satir)
    {
        sonSatir = -1;
        const quint64 eski = konumlar.at(i);
        if (degerlerdenPaketle(satir)) {
            ayrikBirak(eski);
            konumlar[i] = sakla();
            return;
        }
        if (eski & kAyrik) {
            ayrik[int(eski & ~kAyrik)] = satir;
            return;
        }
        int yeri;
        if (!bosAyrik.isEmpty()) {
            yeri = bosAyrik.takeLast();
            ayrik[yeri] = satir;
        } else {
            yeri = int(ayrik.size());
            ayrik << satir;
        }
        konumlar[i] = kAyrik | quint64(yeri);
    }
    void ekle(int konum, const QVector<QVariant> &satir)
    {
        konumlar.insert(konum, 0);
        yaz(konum, satir);
    }
    void sil(int i)
    {
        sonSatir = -1;
        ayrikBirak(konumlar.at(i));
        konumlar.remove(i);
    }

    // --- reading
    void konumla(int i) const
    {
        if (i == sonSatir)
            return;
        const quint64 k = konumlar.at(i);
        const char *b = bloklar[size_t(k >> 32)].get() + quint32(k);
        quint32 p = quint32(bitmapBoyu);
        const TSutunPaketi *s = sutunlar.constData();
        quint32 *yer = sonYer.data();
        const int n = int(sutunlar.size());
        for (int c = 0; c < n; ++c) {
            if (b[c >> 3] & (1 << (c & 7))) {
                yer[c] = 0;
                continue;
            }
            yer[c] = p;
            if (s[c].kisa) {
                while (b[p] & 0x80)
                    ++p;
                ++p;
            } else if (s[c].genislik)
                p += s[c].genislik;
            else {
                const quint8 uz = quint8(b[p]);
                p += uz < 255 ? 1u + uz : 5u + oku<quint32>(b + p + 1);
            }
        }
        sonSatir = i;
        sonBas = b;
    }
    QVariant deger(int i, int c) const
    {
        if (c < 0 || c >= sutunlar.size())
            return QVariant();
        const quint64 k = konumlar.at(i);
        if (k & kAyrik)
            return ayrik.at(int(k & ~kAyrik)).value(c);
        konumla(i);
        const quint32 p = sonYer.at(c);
        return p ? coz(sutunlar.at(c), sonBas + p) : QVariant();
    }
    QVector<QVariant> satir(int i) const
    {
        const quint64 k = konumlar.at(i);
        if (k & kAyrik)
            return ayrik.at(int(k & ~kAyrik));
        QVector<QVariant> s(sutunlar.size());
        for (int c = 0; c < s.size(); ++c)
            s[c] = deger(i, c);
        return s;
    }
    static QVariant coz(const TSutunPaketi &s, const char *y)
    {
        switch (s.tur) {
        case TPaket::Metin:
        case TPaket::Bayt: {
            const quint8 uz = quint8(*y);
            const qsizetype n = uz < 255 ? uz : qsizetype(oku<quint32>(y + 1));
            const char *bas = y + (uz < 255 ? 1 : 5);
            return s.tur == TPaket::Metin ? QVariant(QString::fromUtf8(bas, n)) : QVariant(QByteArray(bas, n));
        }
        case TPaket::Guid:
            return guidCoz(y);
        case TPaket::Tamsayi:
            return s.genislik == 8 ? QVariant(qlonglong(sayiOku(y))) : QVariant(int(sayiOku(y)));
        case TPaket::Para:
            return QVariant::fromValue(Currency::HamDegerden(sayiOku(y)));
        case TPaket::Ondalikli:
            return double(sayiOku(y)) / double(onUstu(-s.olcek));
        case TPaket::Float:
            return double(oku<float>(y));
        case TPaket::Double:
            return oku<double>(y);
        case TPaket::Mantiksal:
            return *y != 0;
        case TPaket::Tarih:
            return tarihCoz(ISC_DATE(sayiOku(y)));
        case TPaket::Saat:
            return saatCoz(oku<ISC_TIME>(y));
        case TPaket::Zaman:
            return zamanCoz(y);
        case TPaket::Desteksiz:
            break;
        }
        return QVariant();
    }
};

bool TSatirDeposu::degerlerdenPaketle(const QVector<QVariant> &satir)
{
    // what an empty text or byte value reads back as
    static const bool bosMetinNull = QString::fromUtf8("", 0).isNull();
    static const bool bosBaytNull = QByteArray("", 0).isNull();
    yeniSatir();
    for (int c = 0; c < sutunlar.size(); ++c) {
        const QVariant &v = satir.value(c);
        if (!v.isValid()) {
            bosYaz(c);
            continue;
        }
        if (v.isNull())
            return false;
        const TSutunPaketi &s = sutunlar.at(c);
        const int tip = v.metaType().id();
        switch (s.tur) {
        case TPaket::Metin: {
            if (tip != QMetaType::QString)
                return false;
            const QString &m = *static_cast<const QString *>(v.constData());
            if ((m.isEmpty() && m.isNull() != bosMetinNull) || !m.isValidUtf16())
                return false;
            const QByteArray bayt = m.toUtf8();
            baytYaz(bayt.constData(), bayt.size());
            break;
        }
        case TPaket::Bayt: {
            if (tip != QMetaType::QByteArray)
                return false;
            const QByteArray &bayt = *static_cast<const QByteArray *>(v.constData());
            if (bayt.isEmpty() && bayt.isNull() != bosBaytNull)
                return false;
            baytYaz(bayt.constData(), bayt.size());
            break;
        }
        case TPaket::Guid: {
            if (tip != QMetaType::QUuid)
                return false;
            const QByteArray bayt = guidBaytlari(v.toUuid());
            std::memcpy(yer(16), bayt.constData(), 16);
            break;
        }
        case TPaket::Tamsayi:
        case TPaket::Para:
        case TPaket::Ondalikli: {
            qint64 x = 0;
            if (s.tur == TPaket::Para) {
                if (tip != qMetaTypeId<Currency>())
                    return false;
                x = v.value<Currency>().Ham();
            } else if (s.tur == TPaket::Ondalikli) {
                if (tip != QMetaType::Double)
                    return false;
                const double d = v.toDouble(), olcekli = d * double(onUstu(-s.olcek));
                if (!std::isfinite(olcekli) || std::fabs(olcekli) > 9.2e18)
                    return false;
                x = qint64(std::llround(olcekli));
                if (!ayniBitler(double(x) / double(onUstu(-s.olcek)), d))
                    return false;
            } else {
                if (tip != (s.genislik == 8 ? QMetaType::LongLong : QMetaType::Int))
                    return false;
                x = v.toLongLong();
            }
            if (!sigar(x, s.genislik))
                return false;
            sayiYaz(x);
            break;
        }
        case TPaket::Float: {
            if (tip != QMetaType::Double)
                return false;
            const double d = v.toDouble();
            const float f = float(d);
            if (!ayniBitler(double(f), d))
                return false;
            std::memcpy(yer(4), &f, 4);
            break;
        }
        case TPaket::Double: {
            if (tip != QMetaType::Double)
                return false;
            const double d = v.toDouble();
            std::memcpy(yer(8), &d, 8);
            break;
        }
        case TPaket::Mantiksal:
            if (tip != QMetaType::Bool)
                return false;
            *yer(1) = v.toBool() ? 1 : 0;
            break;
        case TPaket::Tarih:
        case TPaket::Saat:
        case TPaket::Zaman: {
            QDate g;
            QTime saat;
            if (s.tur == TPaket::Zaman) {
                if (tip != QMetaType::QDateTime)
                    return false;
                const QDateTime z = v.toDateTime();
                if (!z.isValid() || z.timeSpec() != Qt::LocalTime)
                    return false;
                g = z.date();
                saat = z.time();
                // an hour that the clock passes twice reads back as one of them only
                const QDateTime geri(g, saat);
                if (geri != z || geri.offsetFromUtc() != z.offsetFromUtc())
                    return false;
            } else if (s.tur == TPaket::Tarih) {
                if (tip != QMetaType::QDate)
                    return false;
                g = v.toDate();
            } else {
                if (tip != QMetaType::QTime)
                    return false;
                saat = v.toTime();
            }
            if (s.tur != TPaket::Saat) {
                const qint64 gun = g.isValid() ? g.toJulianDay() - kJulyenFarki : qint64(1) << 40;
                if (gun != qint32(gun))
                    return false;
                const ISC_DATE x = ISC_DATE(gun);
                if (s.kisa)
                    sayiYaz(x);
                else
                    std::memcpy(yer(4), &x, 4);
            }
            if (s.tur != TPaket::Tarih) {
                if (!saat.isValid())
                    return false;
                const ISC_TIME x = ISC_TIME(saat.msecsSinceStartOfDay()) * 10;
                std::memcpy(yer(4), &x, 4);
            }
            break;
        }
        case TPaket::Desteksiz:
            return false;
        }
    }
    return true;
}

TParametreCozumu ParametreleriCozumle(const QString &sql)
{
    TParametreCozumu c;
    c.Metin.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar ch = sql.at(i);
        if (ch == '\'' || ch == '"') {
            // quoted text or identifier; a doubled quote stays inside
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == ch) {
                    if (j + 1 < n && sql.at(j + 1) == ch) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            c.Metin += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (ch == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            int j = sql.indexOf('\n', i);
            if (j < 0)
                j = n;
            c.Metin += sql.mid(i, j - i);
            i = j;
        } else if (ch == '/' && i + 1 < n && sql.at(i + 1) == '*') {
            int j = sql.indexOf("*/", i + 2);
            j = j < 0 ? n : j + 2;
            c.Metin += sql.mid(i, j - i);
            i = j;
        } else if (ch == ':' && i + 1 < n && tanimlayiciKarakteri(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && tanimlayiciKarakteri(sql.at(j)))
                ++j;
            c.Adlar << sql.mid(i + 1, j - i - 1).toUpper();
            c.Metin += '?';
            i = j;
        } else {
            c.Metin += ch;
            ++i;
        }
    }
    return c;
}

bool ParametresizKomutMu(const QString &sql)
{
    // Skip leading blanks and comments, then look at the first word.
    int i = 0;
    const int n = sql.size();
    for (;;) {
        while (i < n && sql.at(i).isSpace())
            ++i;
        if (sql.mid(i, 2) == "--") {
            const int j = sql.indexOf('\n', i);
            i = j < 0 ? n : j + 1;
        } else if (sql.mid(i, 2) == "/*") {
            const int j = sql.indexOf("*/", i + 2);
            i = j < 0 ? n : j + 2;
        } else
            break;
    }
    int j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    static const QStringList ddl = {"CREATE", "ALTER", "RECREATE", "DROP", "DECLARE", "COMMENT", "GRANT", "REVOKE"};
    return ddl.contains(sql.mid(i, j - i).toUpper());
}

// ---------------------------------------------------------------------------------------------------------------

// What a value of one position is sent as; a row whose positions all match the last row reuses its message.
struct TGirisTuru
{
    unsigned tip = 0; // 0: as the server describes the position (a null value, a blob)
    unsigned uzunluk = 0;
    unsigned karakterSeti = 0;
    int olcek = 0;
    bool operator==(const TGirisTuru &) const = default;
};

struct TSorgu::Ic
{
    IStatement *stmt = nullptr;
    IMessageMetadata *girisMeta = nullptr;
    IMessageMetadata *cikisMeta = nullptr;
    IResultSet *imlec = nullptr;
    QByteArray cikis;
    QString cozulenKaynak; // the text the parameter names were read from
    QStringList cozulenSatirlar;
    bool cozulenParamCheck = true;
    bool parametreliMi = true;
    // The connection's restore count when the statement was prepared: a restored connection is a new attachment.
    int onarim = -1;

    // One status for every call of the statement, rows included; the wrapper clears it before each call.
    IStatus *durumNesnesi = fbic::master()->getStatus();
    ThrowStatusWrapper durum{durumNesnesi};

    // Input: the server's description, read once per prepare; the message sent, rebuilt only when the kinds of
    // the values change.
    IMessageMetadata *sunucuGiris = nullptr;
    QVector<unsigned> sunucuTip, sunucuUzunluk, sunucuKarakterSeti;
    QVector<TGirisTuru> girisTurleri;
    QVector<unsigned> girisOfset, girisNullOfset;
    QByteArray giris;
    QVector<QByteArray> metinler;
    unsigned bayraklar = 0;
    // Output: where each column and its null flag stand in the row message.
    QVector<unsigned> cikisOfset, cikisNullOfset;

    ~Ic() { durumNesnesi->dispose(); }

    // Runs f on the statement's status; a Firebird error leaves as TVeritabaniHatasi.
    template <typename F> auto cagir(F &&f)
    {
        try {
            return f(&durum);
        } catch (const FbException &e) {
            throw fbic::hata(e.getStatus());
        }
    }

    void girisBirak()
    {
        if (girisMeta) {
            girisMeta->release();
            girisMeta = nullptr;
        }
        girisTurleri.clear();
        girisOfset.clear();
        girisNullOfset.clear();
        giris.clear();
    }
    void imlecBirak()
    {
        if (imlec) {
            try {
                cagir([&](ThrowStatusWrapper *st) { imlec->close(st); });
            } catch (const TVeritabaniHatasi &) {
                imlec->release(); // the transaction ended under it
            }
            imlec = nullptr;
        }
    }
    void hepsiniBirak()
    {
        imlecBirak();
        girisBirak();
        if (sunucuGiris) {
            sunucuGiris->release();
            sunucuGiris = nullptr;
        }
        sunucuTip.clear();
        sunucuUzunluk.clear();
        sunucuKarakterSeti.clear();
        if (cikisMeta) {
            cikisMeta->release();
            cikisMeta = nullptr;
        }
        cikisOfset.clear();
        cikisNullOfset.clear();
        if (stmt) {
            try {
                cagir([&](ThrowStatusWrapper *st) { stmt->free(st); });
            } catch (const TVeritabaniHatasi &) {
                stmt->release();
            }
            stmt = nullptr;
        }
    }
};

TSorgu::TSorgu(TVeritabani *veritabani, TTransaction *transaction)
    : Database(veritabani), Transaction(transaction), d(std::make_unique<Ic>())
{
}

TSorgu::~TSorgu()
{
    d->hepsiniBirak();
}

void TSorgu::SetSQL(const QStringList &sql)
{
    fSQL = sql;
}

// Re-reads the parameter names when the text changed; values set under a name that stays are kept.
void TSorgu::adlariEsitle()
{
    // A repeated statement keeps its lines: comparing the shared list costs nothing, joining it would. Equal
    // lines that are not shared (the text was written again) are shared from then on.
    if (ParamCheck == d->cozulenParamCheck && fSQL == d->cozulenSatirlar) {
        if (!fSQL.isSharedWith(d->cozulenSatirlar))
            d->cozulenSatirlar = fSQL;
        return;
    }
    d->cozulenSatirlar = fSQL;
    d->cozulenParamCheck = ParamCheck;
    const QString metin = SQLMetni();
    const bool parametreli = ParamCheck && !ParametresizKomutMu(metin);
    if (metin == d->cozulenKaynak && parametreli == d->parametreliMi)
        return;
    Unprepare();
    d->cozulenKaynak = metin;
    d->parametreliMi = parametreli;
    fKonumAdlari = parametreli ? ParametreleriCozumle(metin).Adlar : QStringList();
    QList<TParametre> yeni;
    QHash<QString, int> indeks;
    QVector<int> konumlar;
    konumlar.reserve(fKonumAdlari.size());
    for (const QString &ad : std::as_const(fKonumAdlari)) {
        auto var = indeks.constFind(ad);
        if (var != indeks.cend()) {
            konumlar << *var;
            continue;
        }
        TParametre p(ad);
        for (const TParametre &eski : std::as_const(fParametreler))
            if (eski.Ad() == ad && eski.Atandi())
                p.SetValue(eski.Value());
        indeks.insert(ad, int(yeni.size()));
        konumlar << int(yeni.size());
        yeni << p;
    }
    fParametreler = yeni;
    fAdIndeksi = indeks;
    fKonumIndeksi = konumlar;
}

QList<TParametre> &TSorgu::Params()
{
    adlariEsitle();
    return fParametreler;
}

int TSorgu::ParamCount()
{
    return Params().size();
}

TParametre *TSorgu::ParametreBul(const QString &ad)
{
    QList<TParametre> &liste = Params();
    // the name as the text writes it is found without copying it
    auto i = fAdIndeksi.constFind(ad);
    if (i == fAdIndeksi.cend())
        i = fAdIndeksi.constFind(normalAd(ad));
    if (i == fAdIndeksi.cend() || *i >= liste.size())
        return nullptr;
    return &liste[*i];
}

bool TSorgu::ParametreVar(const QString &ad)
{
    return ParametreBul(ad) != nullptr;
}

TParametre &TSorgu::ParamByName(const QString &ad)
{
    TParametre *p = ParametreBul(ad);
    if (!p)
        throw TVeritabaniHatasi(QStringLiteral("%1 isimli parametre sorguda bulunamadı.").arg(normalAd(ad)));
    return *p;
}

bool TSorgu::Prepared() const
{
    return d->stmt != nullptr;
}

void TSorgu::Unprepare()
{
    Close();
    etkileneniOku(); // the count goes with the statement
    d->hepsiniBirak();
    fAlanlar.clear();
}

void TSorgu::Prepare()
{
    Params(); // brings names and text in step
    // A statement of an attachment that was lost and restored since is gone with it: prepare it anew.
    if (d->stmt && Database && d->onarim != Database->OnarimSayisi())
        Unprepare();
    if (d->stmt)
        return;
    if (!Database || !Database->Connected())
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    if (!Transaction)
        throw TVeritabaniHatasi(QStringLiteral("Sorgu için transaction belirtilmedi."));
    const QString gonderilen = d->parametreliMi ? ParametreleriCozumle(d->cozulenKaynak).Metin : d->cozulenKaynak;
    if (gonderilen.trimmed().isEmpty())
        throw TVeritabaniHatasi(QStringLiteral("Çalıştırılacak SQL cümlesi boş."));
    const QByteArray metin = gonderilen.toUtf8();
    ITransaction *t = Transaction->Handle();
    IAttachment *a = Database->Attachment();
    const unsigned dialect = unsigned(Database->SQLDialect);
    d->cagir([&](ThrowStatusWrapper *st) {
        d->stmt = a->prepare(st, t, 0, metin.constData(), dialect, IStatement::PREPARE_PREFETCH_METADATA);
        fTur = d->stmt->getType(st);
        d->bayraklar = d->stmt->getFlags(st);
        d->cikisMeta = d->stmt->getOutputMetadata(st);
        IMessageMetadata *m = d->cikisMeta;
        fAlanlar.clear();
        for (unsigned i = 0; i < m->getCount(st); ++i) {
            TAlanBilgisi b;
            b.Ad = QString::fromUtf8(m->getAlias(st, i));
            b.AlanAdi = QString::fromUtf8(m->getField(st, i));
            b.TabloAdi = QString::fromUtf8(m->getRelation(st, i));
            b.Tip = m->getType(st, i) & ~1u;
            b.AltTip = m->getSubType(st, i);
            b.Olcek = m->getScale(st, i);
            b.Uzunluk = m->getLength(st, i);
            b.KarakterSeti = m->getCharSet(st, i);
            b.NullOlabilir = m->isNullable(st, i);
            fAlanlar << b;
            d->cikisOfset << m->getOffset(st, i);
            d->cikisNullOfset << m->getNullOffset(st, i);
        }
        d->cikis = QByteArray(int(m->getMessageLength(st)), '\0');
        d->sunucuGiris = d->stmt->getInputMetadata(st);
        IMessageMetadata *g = d->sunucuGiris;
        for (unsigned i = 0; i < g->getCount(st); ++i) {
            d->sunucuTip << (g->getType(st, i) & ~1u);
            d->sunucuUzunluk << g->getLength(st, i);
            d->sunucuKarakterSeti << g->getCharSet(st, i);
        }
    });
    d->onarim = Database->OnarimSayisi();
}

namespace {

// The kind a value is sent as. Text goes as VARYING at least as long as the column, so that rows of different
// lengths share one message.
TGirisTuru girisTuru(const QVariant &v, unsigned hedef, unsigned hedefUzunluk, unsigned hedefCs, QByteArray &bayt)
{
    if (v.isNull() || hedef == SQL_BLOB)
        return {};
    const int tip = v.metaType().id();
    if (tip == qMetaTypeId<Currency>())
        return {SQL_INT64, 8, 0, -4};
    switch (tip) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return hedef == SQL_BOOLEAN ? TGirisTuru{SQL_BOOLEAN, 1, 0} : TGirisTuru{SQL_LONG, 4, 0};
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return {SQL_INT64, 8, 0};
    case QMetaType::Double:
    case QMetaType::Float:
        return {SQL_DOUBLE, 8, 0};
    case QMetaType::QDate:
        return {SQL_TYPE_DATE, 4, 0};
    case QMetaType::QTime:
        return {SQL_TYPE_TIME, 4, 0};
    case QMetaType::QDateTime:
        return {SQL_TIMESTAMP, 8, 0};
    default:
        break;
    }
    unsigned cs = csUtf8;
    if (tip == QMetaType::QUuid) {
        bayt = guidBaytlari(v.toUuid());
        cs = csOctets;
    } else if (tip == QMetaType::QByteArray) {
        bayt = v.toByteArray();
        cs = csOctets;
    } else {
        bayt = v.toString().toUtf8();
        if (hedefCs == csOctets)
            cs = csOctets;
    }
    unsigned uzunluk = unsigned(qMax(1, int(bayt.size())));
    if (hedef == SQL_TEXT || hedef == SQL_VARYING)
        uzunluk = qMax(uzunluk, hedefUzunluk);
    else if (uzunluk < 32)
        uzunluk = 32;
    return {SQL_VARYING, uzunluk, cs};
}

} // namespace

void TSorgu::bagla()
{
    Ic &ic = *d;
    const int n = int(ic.sunucuTip.size());
    if (n == 0)
        return;
    if (n != fKonumAdlari.size())
        throw TVeritabaniHatasi(QStringLiteral("Sorgunun parametre sayısı (%1) sunucunun bildirdiğiyle (%2) uyuşmuyor.")
                                    .arg(fKonumAdlari.size())
                                    .arg(n));
    IAttachment *a = Database->Attachment();
    ITransaction *t = Transaction->Handle();
    ic.metinler.resize(n);
    // the kinds of this row's values; the message of the last row serves again when they are the same
    bool ayni = ic.girisMeta && ic.girisTurleri.size() == n;
    QVector<TGirisTuru> turler;
    if (!ayni)
        turler.resize(n);
    for (int i = 0; i < n; ++i) {
        const QVariant &v = fParametreler.at(fKonumIndeksi.at(i)).Value();
        const TGirisTuru tur =
            girisTuru(v, ic.sunucuTip.at(i), ic.sunucuUzunluk.at(i), ic.sunucuKarakterSeti.at(i), ic.metinler[i]);
        if (ayni && !(tur == ic.girisTurleri.at(i))) {
            ayni = false;
            turler = ic.girisTurleri.mid(0, i);
            turler.resize(n);
        }
        if (!ayni)
            turler[i] = tur;
    }
    ic.cagir([&](ThrowStatusWrapper *st) {
        if (!ayni) {
            ic.girisBirak();
            IMetadataBuilder *b = ic.sunucuGiris->getBuilder(st);
            try {
                for (int k = 0; k < n; ++k) {
                    const TGirisTuru &tur = turler.at(k);
                    if (tur.tip == 0)
                        continue;
                    const unsigned i = unsigned(k);
                    b->setType(st, i, tur.tip);
                    b->setLength(st, i, tur.uzunluk);
                    if (tur.tip == SQL_VARYING)
                        b->setCharSet(st, i, tur.karakterSeti);
                    if (tur.tip != SQL_TYPE_DATE && tur.tip != SQL_TYPE_TIME && tur.tip != SQL_TIMESTAMP &&
                        tur.tip != SQL_BOOLEAN)
                        b->setScale(st, i, tur.olcek);
                }
                ic.girisMeta = b->getMetadata(st);
            } catch (...) {
                b->release();
                throw;
            }
            b->release();
            IMessageMetadata *m = ic.girisMeta;
            ic.girisTurleri = turler;
            ic.giris = QByteArray(int(m->getMessageLength(st)), '\0');
            ic.girisOfset.resize(n);
            ic.girisNullOfset.resize(n);
            for (int k = 0; k < n; ++k) {
                ic.girisOfset[k] = m->getOffset(st, unsigned(k));
                ic.girisNullOfset[k] = m->getNullOffset(st, unsigned(k));
            }
        }
        char *buf = ic.giris.data();
        for (int k = 0; k < n; ++k) {
            const QVariant &v = fParametreler.at(fKonumIndeksi.at(k)).Value();
            short *nul = reinterpret_cast<short *>(buf + ic.girisNullOfset.at(k));
            char *yer = buf + ic.girisOfset.at(k);
            if (v.isNull()) {
                *nul = -1;
                continue;
            }
            *nul = 0;
            const TGirisTuru &tur = ic.girisTurleri.at(k);
            switch (tur.tip == 0 ? ic.sunucuTip.at(k) : tur.tip) {
            case SQL_BLOB: {
                QByteArray veri = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
                ISC_QUAD kimlik;
                IBlob *blob = a->createBlob(st, t, &kimlik, 0, nullptr);
                try {
                    for (qsizetype j = 0; j < veri.size(); j += 32768) {
                        const qsizetype parca = qMin<qsizetype>(32768, veri.size() - j);
                        blob->putSegment(st, unsigned(parca), veri.constData() + j);
                    }
                    blob->close(st);
                } catch (...) {
                    blob->release();
                    throw;
                }
                std::memcpy(yer, &kimlik, sizeof(kimlik));
                break;
            }
            case SQL_INT64: {
                const qint64 x =
                    v.metaType().id() == qMetaTypeId<Currency>() ? v.value<Currency>().Ham() : v.toLongLong();
                std::memcpy(yer, &x, 8);
                break;
            }
            case SQL_LONG: {
                const qint32 x = v.toInt();
                std::memcpy(yer, &x, 4);
                break;
            }
            case SQL_BOOLEAN:
                *reinterpret_cast<unsigned char *>(yer) = v.toBool() ? 1 : 0;
                break;
            case SQL_DOUBLE: {
                const double x = v.toDouble();
                std::memcpy(yer, &x, 8);
                break;
            }
            case SQL_TYPE_DATE: {
                const QDate dt = v.toDate();
                const ISC_DATE x =
                    fbic::util()->encodeDate(unsigned(dt.year()), unsigned(dt.month()), unsigned(dt.day()));
                std::memcpy(yer, &x, 4);
                break;
            }
            case SQL_TYPE_TIME: {
                const QTime tm = v.toTime();
                const ISC_TIME x = fbic::util()->encodeTime(unsigned(tm.hour()), unsigned(tm.minute()),
                                                            unsigned(tm.second()), unsigned(tm.msec()) * 10);
                std::memcpy(yer, &x, 4);
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dtm = v.toDateTime();
                ISC_TIMESTAMP x;
                x.timestamp_date = fbic::util()->encodeDate(unsigned(dtm.date().year()), unsigned(dtm.date().month()),
                                                            unsigned(dtm.date().day()));
                const QTime tm = dtm.time();
                x.timestamp_time = fbic::util()->encodeTime(unsigned(tm.hour()), unsigned(tm.minute()),
                                                            unsigned(tm.second()), unsigned(tm.msec()) * 10);
                std::memcpy(yer, &x, sizeof(x));
                break;
            }
            case SQL_VARYING: {
                const QByteArray &bayt = ic.metinler.at(k);
                const quint16 uz = quint16(bayt.size());
                std::memcpy(yer, &uz, 2);
                std::memcpy(yer + 2, bayt.constData(), size_t(bayt.size()));
                break;
            }
            default:
                throw TVeritabaniHatasi(
                    QStringLiteral("%1 parametresinin tipi desteklenmiyor.").arg(fKonumAdlari.at(k)));
            }
        }
    });
}

void TSorgu::ExecQuery()
{
    Close();
    Prepare();
    for (int i = 0; i < fKonumIndeksi.size(); ++i)
        if (!fParametreler.at(fKonumIndeksi.at(i)).Atandi())
            throw TVeritabaniHatasi(QStringLiteral("%1 parametresine değer verilmedi.").arg(fKonumAdlari.at(i)));
    bagla();
    Ic &ic = *d;
    IMessageMetadata *girisMeta = ic.girisMeta;
    void *girisVeri = girisMeta ? ic.giris.data() : nullptr;
    ITransaction *t = Transaction->Handle();
    fEtkilenen = 0;
    fEtkilenenBekliyor = false;
    fbic::komutSay();
    ic.cagir([&](ThrowStatusWrapper *st) {
        if (ic.bayraklar & IStatement::FLAG_HAS_CURSOR) {
            ic.imlec = ic.stmt->openCursor(st, t, girisMeta, girisVeri, ic.cikisMeta, 0);
            fImlecAcik = true;
            fEof = false;
        } else if (!fAlanlar.isEmpty()) {
            ic.stmt->execute(st, t, girisMeta, girisVeri, ic.cikisMeta, ic.cikis.data());
        } else {
            ic.stmt->execute(st, t, girisMeta, girisVeri, nullptr, nullptr);
        }
    });
    fEtkilenenBekliyor = true;
    if (fImlecAcik) {
        Next();
    } else if (!fAlanlar.isEmpty()) {
        satirOku();
        fTekSatir = true;
        fEof = false;
    }
}

void TSorgu::etkileneniOku() const
{
    if (!fEtkilenenBekliyor || !d->stmt)
        return;
    fEtkilenenBekliyor = false;
    try {
        fEtkilenen = int(d->cagir([&](ThrowStatusWrapper *st) { return d->stmt->getAffectedRecords(st); }));
    } catch (const TVeritabaniHatasi &) {
        fEtkilenen = 0;
    }
}

int TSorgu::RowsAffected() const
{
    etkileneniOku();
    return fEtkilenen;
}

bool TSorgu::Next()
{
    return ileri(true);
}

bool TSorgu::ileri(bool coz)
{
    if (fTekSatir) {
        fTekSatir = false;
        fEof = true;
        return false;
    }
    if (!d->imlec) {
        fEof = true;
        return false;
    }
    const int sonuc = d->cagir([&](ThrowStatusWrapper *st) { return d->imlec->fetchNext(st, d->cikis.data()); });
    if (sonuc == IStatus::RESULT_OK) {
        if (coz)
            satirOku();
        fEof = false;
        return true;
    }
    fEof = true;
    d->imlecBirak();
    fImlecAcik = false;
    return false;
}

void TSorgu::Close()
{
    d->imlecBirak(); // the input message stays for the next execution
    fImlecAcik = false;
    fTekSatir = false;
    fEof = true;
}

int TSorgu::FieldIndex(const QString &ad) const
{
    const QString a = ad.trimmed().toUpper();
    for (int i = 0; i < fAlanlar.size(); ++i)
        if (fAlanlar.at(i).Ad.toUpper() == a)
            return i;
    return -1;
}

QVariant TSorgu::FieldByName(const QString &ad) const
{
    const int i = FieldIndex(ad);
    if (i < 0)
        throw TVeritabaniHatasi(QStringLiteral("%1 isimli alan bulunamadı.").arg(ad));
    return fSatir.value(i);
}

namespace {

QByteArray blobOku(IAttachment *a, ITransaction *t, ThrowStatusWrapper *st, const char *yer)
{
    ISC_QUAD kimlik;
    std::memcpy(&kimlik, yer, sizeof(kimlik));
    IBlob *blob = a->openBlob(st, t, &kimlik, 0, nullptr);
    QByteArray veri;
    try {
        char parca[32768];
        for (;;) {
            unsigned okunan = 0;
            const int r = blob->getSegment(st, sizeof(parca), parca, &okunan);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                veri.append(parca, int(okunan));
            else
                break;
        }
        blob->close(st);
    } catch (...) {
        blob->release();
        throw;
    }
    return veri;
}

TVeritabaniHatasi desteksizTip(const TAlanBilgisi &b)
{
    return TVeritabaniHatasi(QStringLiteral("%1 alanının tipi (%2) desteklenmiyor.").arg(b.Ad).arg(b.Tip));
}

} // namespace

void TSorgu::satirOku()
{
    const int n = int(fAlanlar.size());
    // The row of the last fetch is filled again in place unless a copy of it is kept; a value of the kind the
    // column held in the last row takes the new value in its place.
    if (fSatir.size() != n || !fSatir.isDetached())
        fSatir = QVector<QVariant>(n);
    QVariant *satir = fSatir.data();
    const TAlanBilgisi *alanlar = fAlanlar.constData();
    const char *buf = d->cikis.constData();
    const unsigned *ofset = d->cikisOfset.constData(), *nullOfset = d->cikisNullOfset.constData();
    for (int k = 0; k < n; ++k) {
        const TAlanBilgisi &b = alanlar[k];
        QVariant &v = satir[k];
        if (*reinterpret_cast<const short *>(buf + nullOfset[k]) != 0) {
            if (v.isValid())
                v = QVariant();
            continue;
        }
        const char *yer = buf + ofset[k];
        switch (b.Tip) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const char *bas = yer;
            qsizetype uzunluk = qsizetype(b.Uzunluk);
            if (b.Tip == SQL_VARYING) {
                uzunluk = oku<quint16>(yer);
                bas = yer + 2;
            }
            if (b.KarakterSeti == csOctets) {
                if (b.Tip == SQL_TEXT && uzunluk == 16)
                    v.setValue(guidCoz(bas));
                else
                    v.setValue(QByteArray(bas, uzunluk));
            } else {
                // the blanks a CHAR is padded with go before decoding: a blank is one byte in UTF-8
                if (b.Tip == SQL_TEXT && KarakterAlanlariKirp)
                    while (uzunluk > 0 && bas[uzunluk - 1] == ' ')
                        --uzunluk;
                v.setValue(QString::fromUtf8(bas, uzunluk));
            }
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const qint64 x = tamsayiOku(yer, b.Tip == SQL_SHORT ? 2 : (b.Tip == SQL_LONG ? 4 : 8));
            if (b.Olcek == -4)
                v.setValue(Currency::HamDegerden(x));
            else if (b.Olcek < 0)
                v.setValue(double(x) / double(onUstu(-b.Olcek)));
            else if (b.Tip == SQL_INT64)
                v.setValue(qlonglong(x));
            else
                v.setValue(int(x));
            break;
        }
        case SQL_FLOAT:
            v.setValue(double(oku<float>(yer)));
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            v.setValue(oku<double>(yer));
            break;
        case SQL_BOOLEAN:
            v.setValue(*reinterpret_cast<const unsigned char *>(yer) != 0);
            break;
        case SQL_TYPE_DATE:
            v.setValue(tarihCoz(oku<ISC_DATE>(yer)));
            break;
        case SQL_TYPE_TIME:
            v.setValue(saatCoz(oku<ISC_TIME>(yer)));
            break;
        case SQL_TIMESTAMP:
            v.setValue(zamanCoz(yer));
            break;
        case SQL_BLOB: {
            const QByteArray veri = d->cagir([&](ThrowStatusWrapper *st) {
                return blobOku(Database->Attachment(), Transaction->Handle(), st, yer);
            });
            if (b.AltTip == 1)
                v.setValue(QString::fromUtf8(veri));
            else
                v.setValue(veri);
            break;
        }
        default:
            throw desteksizTip(b);
        }
    }
}

void TSorgu::satiriPaketle(TSatirDeposu &depo)
{
    const int n = int(fAlanlar.size());
    const TAlanBilgisi *alanlar = fAlanlar.constData();
    const TSutunPaketi *sutunlar = depo.sutunlar.constData();
    const char *buf = d->cikis.constData();
    const unsigned *ofset = d->cikisOfset.constData(), *nullOfset = d->cikisNullOfset.constData();
    depo.yeniSatir();
    for (int k = 0; k < n; ++k) {
        if (*reinterpret_cast<const short *>(buf + nullOfset[k]) != 0) {
            depo.bosYaz(k);
            continue;
        }
        const TAlanBilgisi &b = alanlar[k];
        const TSutunPaketi &s = sutunlar[k];
        const char *yer = buf + ofset[k];
        switch (b.Tip) {
        case SQL_TEXT:
        case SQL_VARYING: {
            if (s.tur == TPaket::Guid) {
                std::memcpy(depo.yer(16), yer, 16);
                break;
            }
            const char *bas = yer;
            qsizetype uzunluk = qsizetype(b.Uzunluk);
            if (b.Tip == SQL_VARYING) {
                uzunluk = oku<quint16>(yer);
                bas = yer + 2;
            } else if (s.tur == TPaket::Metin && KarakterAlanlariKirp)
                while (uzunluk > 0 && bas[uzunluk - 1] == ' ')
                    --uzunluk;
            depo.baytYaz(bas, uzunluk);
            break;
        }
        case SQL_BLOB: {
            const QByteArray veri = d->cagir([&](ThrowStatusWrapper *st) {
                return blobOku(Database->Attachment(), Transaction->Handle(), st, yer);
            });
            depo.baytYaz(veri.constData(), veri.size());
            break;
        }
        default:
            if (s.tur == TPaket::Desteksiz)
                throw desteksizTip(b);
            if (s.kisa)
                depo.sayiYaz(tamsayiOku(yer, s.genislik));
            else
                std::memcpy(depo.yer(s.genislik), yer, s.genislik);
            break;
        }
    }
    depo.ekle();
}

// ---------------------------------------------------------------------------------------------------------------

QStringList TVeritabani::TabloAdlari()
{
    TSorgu s(this, DefaultTransaction());
    s.SetSQL("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_NAME");
    s.ExecQuery();
    QStringList adlar;
    while (!s.Eof()) {
        adlar << s.Value(0).toString();
        s.Next();
    }
    return adlar;
}

// ---------------------------------------------------------------------------------------------------------------

namespace {

QString degerHatasi(const QVariant &v, const TAlanBilgisi &b)
{
    return QStringLiteral("\"%1\" değeri %2 alanına yazılamaz.").arg(DegerdenMetin(v), b.Ad);
}

bool metindenTamsayi(const QVariant &v, qint64 &x)
{
    return KatiTamsayiOku(v.toString(), x);
}

qint64 tamsayiyaCevir(const QVariant &v, const TAlanBilgisi &b)
{
    const int tip = v.metaType().id();
    qint64 x = 0;
    if (tip == qMetaTypeId<Currency>()) {
        const qint64 ham = v.value<Currency>().Ham();
        x = (ham >= 0 ? ham + Currency::Olcek / 2 : ham - Currency::Olcek / 2) / Currency::Olcek;
    } else if (tip == QMetaType::Double || tip == QMetaType::Float) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            throw TVeritabaniHatasi(degerHatasi(v, b));
        x = qRound64(d);
    } else if (tip == QMetaType::QString) {
        if (!metindenTamsayi(v, x))
            throw TVeritabaniHatasi(degerHatasi(v, b));
    } else if (tip == QMetaType::Bool) {
        x = v.toBool() ? 1 : 0;
    } else {
        bool tamam = false;
        x = v.toLongLong(&tamam);
        if (!tamam)
            throw TVeritabaniHatasi(degerHatasi(v, b));
    }
    return x;
}

double reeleCevir(const QVariant &v, const TAlanBilgisi &b)
{
    const int tip = v.metaType().id();
    if (tip == qMetaTypeId<Currency>())
        return v.value<Currency>().Ondalik();
    if (tip == QMetaType::QString) {
        double d = 0;
        if (!KatiReelOku(v.toString(), d) && !KatiReelOku(v.toString(), d, QChar('.')))
            throw TVeritabaniHatasi(degerHatasi(v, b));
        return d;
    }
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    if (!tamam)
        throw TVeritabaniHatasi(degerHatasi(v, b));
    return d;
}

// The catalogue form of a table name: upper case unless it is in double quotes.
QString katalogTabloAdi(const QString &ad)
{
    const QString a = ad.trimmed();
    if (a.size() >= 2 && a.startsWith('"') && a.endsWith('"'))
        return a.mid(1, a.size() - 2).replace("\"\"", "\"");
    return a.toUpper();
}

bool duzenliParametreAdi(const QString &ad)
{
    if (ad.isEmpty() || !(ad.at(0).isLetter()))
        return false;
    for (const QChar c : ad)
        if (!(c.isLetterOrNumber() || c == '_' || c == '$'))
            return false;
    return true;
}

} // namespace

// The value in the kind the column gives back, so that the row reads alike before and after a post.
QVariant AlanTipineCevir(const TAlanBilgisi &b, const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QVariant();
    const int tip = v.metaType().id();
    switch (b.Tip) {
    case SQL_TEXT:
    case SQL_VARYING:
        if (b.KarakterSeti == csOctets) {
            if (b.Tip == SQL_TEXT && b.Uzunluk == 16) {
                if (tip == QMetaType::QUuid)
                    return v;
                if (tip == QMetaType::QByteArray && v.toByteArray().size() == 16)
                    return baytlardanGuid(v.toByteArray());
                const QUuid u = QUuid::fromString(v.toString());
                if (u.isNull() && !v.toString().trimmed().isEmpty())
                    throw TVeritabaniHatasi(degerHatasi(v, b));
                return u;
            }
            return tip == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8());
        }
        if (tip == QMetaType::QString)
            return v;
        if (tip == qMetaTypeId<Currency>())
            return DegerdenMetin(v.value<Currency>().Ondalik());
        return DegerdenMetin(v);
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (b.Olcek == -4) {
            if (tip == qMetaTypeId<Currency>())
                return v;
            if (tip == QMetaType::QString) {
                Currency c;
                if (!KatiParaBirimiOku(v.toString(), c) && !KatiParaBirimiOku(v.toString(), c, QChar('.')))
                    throw TVeritabaniHatasi(degerHatasi(v, b));
                return QVariant::fromValue(c);
            }
            // a whole number or a double beyond the money type is the column's value error, not a wrapped amount
            try {
                if (tip == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                    throw TVeritabaniHatasi(degerHatasi(v, b));
                if (tip == QMetaType::LongLong || tip == QMetaType::Int || tip == QMetaType::ULongLong ||
                    tip == QMetaType::UInt)
                    return QVariant::fromValue(Currency::Tamsayi(v.toLongLong()));
                return QVariant::fromValue(Currency::Ondalikli(reeleCevir(v, b)));
            } catch (const std::overflow_error &) {
                throw TVeritabaniHatasi(degerHatasi(v, b));
            }
        }
        if (b.Olcek < 0)
            return reeleCevir(v, b);
        {
            const qint64 x = tamsayiyaCevir(v, b);
            if (b.Tip == SQL_INT64)
                return qlonglong(x);
            const qint64 sinir = b.Tip == SQL_SHORT ? 32767 : 2147483647;
            if (x > sinir || x < -sinir - 1)
                throw TVeritabaniHatasi(degerHatasi(v, b));
            return int(x);
        }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return reeleCevir(v, b);
    case SQL_BOOLEAN:
        if (tip == QMetaType::QString) {
            const QString m = v.toString().trimmed().toUpper();
            return m == "T" || m == "TRUE" || m == "1" || m == "E";
        }
        return v.toBool();
    case SQL_TYPE_DATE: {
        QDate t;
        if (tip == QMetaType::QDate)
            t = v.toDate();
        else if (tip == QMetaType::QDateTime)
            t = v.toDateTime().date();
        else if (tip == QMetaType::QString) {
            t = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
            if (!t.isValid())
                t = MetniTariheCevir(v.toString());
        }
        if (!t.isValid())
            throw TVeritabaniHatasi(degerHatasi(v, b));
        return t;
    }
    case SQL_TYPE_TIME: {
        QTime t;
        if (tip == QMetaType::QTime)
            t = v.toTime();
        else if (tip == QMetaType::QDateTime)
            t = v.toDateTime().time();
        else if (tip == QMetaType::QString)
            t = QTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
        if (!t.isValid())
            throw TVeritabaniHatasi(degerHatasi(v, b));
        return t;
    }
    case SQL_TIMESTAMP: {
        QDateTime t;
        if (tip == QMetaType::QDateTime)
            t = v.toDateTime();
        else if (tip == QMetaType::QDate)
            t = QDateTime(v.toDate(), QTime(0, 0));
        else if (tip == QMetaType::QString) {
            t = QDateTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
            if (!t.isValid()) {
                const QDate g = MetniTariheCevir(v.toString());
                if (g.isValid() && g != SifirTarih())
                    t = QDateTime(g, QTime(0, 0));
            }
        }
        if (!t.isValid())
            throw TVeritabaniHatasi(degerHatasi(v, b));
        return t;
    }
    case SQL_BLOB:
        if (b.AltTip == 1)
            return tip == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : QVariant(DegerdenMetin(v));
        return tip == QMetaType::QByteArray ? v : QVariant(v.toString().toUtf8());
    default:
        return v;
    }
}

// ---------------------------------------------------------------------------------------------------------------

// The statement that writes changes, and what is known of the table's generator.
struct TVeriKumesi::Degistirme
{
    std::unique_ptr<TSorgu> sorgu = std::make_unique<TSorgu>();
    QHash<QString, bool> generatorVar;
};

TVeriKumesi::TVeriKumesi(TVeritabani *veritabani)
    : fSorgu(std::make_unique<TSorgu>(veritabani)), fDegistirme(std::make_unique<Degistirme>()),
      fDepo(std::make_unique<TSatirDeposu>())
{
}

TVeriKumesi::~TVeriKumesi() = default;

QList<TParametre> &TVeriKumesi::Params()
{
    if (fSorgu->SQL() != SelectSQL)
        fSorgu->SetSQL(SelectSQL);
    return fSorgu->Params();
}

TParametre &TVeriKumesi::ParamByName(const QString &ad)
{
    Params();
    return fSorgu->ParamByName(ad);
}

bool TVeriKumesi::ParametreVar(const QString &ad)
{
    Params();
    return fSorgu->ParametreVar(ad);
}

TVeriKumesiDurumu TVeriKumesi::State() const
{
    return fAcik ? fDurum : dsInactive;
}

void TVeriKumesi::Open()
{
    Close();
    Params();
    if (!fSorgu->Transaction && fSorgu->Database)
        fSorgu->Transaction = fSorgu->Database->DefaultTransaction();
    fTekYonluAcik = TekYonlu;
    fOkunan = 0;
    fSorgu->ExecQuery();
    fAcik = true;
    fDurum = dsBrowse;
    fHepsiGeldi = false;
    fDepo->hazirla(Alanlar());
    if (fSorgu->Open() && !fSorgu->Eof()) {
        fSorgu->satiriPaketle(*fDepo);
        fOkunan = 1;
    } else
        fHepsiGeldi = true;
    fKonum = IsEmpty() ? -1 : 0;
    fEof = IsEmpty();
    fBof = true;
    kumeOlayi(TKumeOlayi::Acildi, 0, 0);
}

void TVeriKumesi::Close()
{
    const bool acikti = fAcik;
    fSorgu->Close();
    fDepo->temizle();
    fDuzenlenen.clear();
    fKonum = -1;
    fAcik = false;
    fDurum = dsInactive;
    fDegisti = false;
    fEof = fBof = true;
    if (acikti)
        kumeOlayi(TKumeOlayi::Kapandi, 0, 0);
}

bool TVeriKumesi::birSatirDaha()
{
    if (fHepsiGeldi)
        return false;
    // the row goes from the row message into the store; forward-only the store holds that one row, and the last
    // row stays current as it does when all are kept
    if (fSorgu->ileri(false)) {
        if (fTekYonluAcik)
            fDepo->bosalt();
        fSorgu->satiriPaketle(*fDepo);
        ++fOkunan;
        return true;
    }
    fHepsiGeldi = true;
    return false;
}

void TVeriKumesi::tekYonluysaHata() const
{
    if (fTekYonluAcik)
        throw TVeritabaniHatasi(
            QStringLiteral("Veri kümesi tek yönlü okunuyor: geri dönülemez, kayıt aranamaz ya da değiştirilemez."));
}

void TVeriKumesi::FetchAll()
{
    kapaliysaHata();
    if (fTekYonluAcik)
        return; // nothing is kept; the rows come with Next
    const int onceki = RecordCount();
    while (birSatirDaha()) {
    }
    if (RecordCount() > onceki)
        kumeOlayi(TKumeOlayi::SatirlarGeldi, onceki, RecordCount() - 1);
}

int TVeriKumesi::DahaGetir(int adet)
{
    kapaliysaHata();
    if (fTekYonluAcik)
        return 0;
    const int onceki = RecordCount();
    for (int i = 0; i < adet && birSatirDaha(); ++i) {
    }
    const int gelen = RecordCount() - onceki;
    if (gelen > 0)
        kumeOlayi(TKumeOlayi::SatirlarGeldi, onceki, RecordCount() - 1);
    return gelen;
}

void TVeriKumesi::kapaliHatasi()
{
    throw TVeritabaniHatasi(QStringLiteral("Veri kümesi kapalı: işlem yapılamaz."));
}

void TVeriKumesi::taramayaDon()
{
    if (fAcik && (fDurum == dsEdit || fDurum == dsInsert)) {
        if (fDegisti)
            Post();
        else
            Cancel();
    }
}

void TVeriKumesi::First()
{
    kapaliysaHata();
    if (fOkunan > 1)
        tekYonluysaHata();
    taramayaDon();
    fKonum = IsEmpty() ? -1 : 0;
    fEof = IsEmpty();
    fBof = true;
}

void TVeriKumesi::Last()
{
    kapaliysaHata();
    tekYonluysaHata();
    taramayaDon();
    FetchAll();
    fKonum = RecordCount() - 1;
    fEof = IsEmpty();
    fBof = RecordCount() <= 1;
}

void TVeriKumesi::Next()
{
    kapaliysaHata();
    taramayaDon();
    if (fTekYonluAcik) {
        if (birSatirDaha()) {
            fKonum = 0;
            fBof = false;
            fEof = false;
        } else
            fEof = true;
        return;
    }
    const int onceki = RecordCount();
    if (fKonum + 1 < RecordCount() || birSatirDaha()) {
        ++fKonum;
        fBof = false;
        fEof = false;
    } else
        fEof = true;
    if (RecordCount() > onceki)
        kumeOlayi(TKumeOlayi::SatirlarGeldi, onceki, RecordCount() - 1);
}

void TVeriKumesi::Prior()
{
    kapaliysaHata();
    tekYonluysaHata();
    taramayaDon();
    if (fKonum > 0) {
        --fKonum;
        fEof = false;
        fBof = false;
    } else
        fBof = true;
}

bool TVeriKumesi::SetRecNo(int n)
{
    kapaliysaHata();
    if (fTekYonluAcik && n == RecNo())
        return true;
    tekYonluysaHata();
    taramayaDon();
    const int onceki = RecordCount();
    while (RecordCount() < n && birSatirDaha()) {
    }
    if (RecordCount() > onceki)
        kumeOlayi(TKumeOlayi::SatirlarGeldi, onceki, RecordCount() - 1);
    if (n < 1 || n > RecordCount())
        return false;
    fKonum = n - 1;
    fEof = fBof = false;
    return true;
}

bool TVeriKumesi::Locate(const QString &alanlar, const QVariant &degerler, TLocateSecenekleri secenekler)
{
    kapaliysaHata();
    tekYonluysaHata();
    taramayaDon();
    QList<int> sutunlar;
    for (const QString &ad : alanlar.split(';', Qt::SkipEmptyParts))
        sutunlar << alanIndeksi(ad.trimmed());
    if (sutunlar.isEmpty())
        return false;
    QVariantList aranan;
    if (sutunlar.size() == 1)
        aranan << (degerler.metaType().id() == QMetaType::QVariantList && degerler.toList().size() == 1
                       ? degerler.toList().first()
                       : degerler);
    else
        aranan = degerler.toList();
    if (aranan.size() != sutunlar.size())
        throw TVeritabaniHatasi(QStringLiteral("Aranan alan sayısı kadar değer verilmelidir."));
    // the searched values in the kinds of their columns; a value that does not convert finds nothing
    const bool buyukKucuk = secenekler & loCaseInsensitive, parca = secenekler & loPartialKey;
    QVariantList hedef;
    for (int k = 0; k < sutunlar.size(); ++k) {
        const TAlanBilgisi &b = Alanlar().at(sutunlar.at(k));
        try {
            hedef << (aranan.at(k).metaType().id() == QMetaType::QString && (buyukKucuk || parca)
                          ? aranan.at(k)
                          : AlanTipineCevir(b, aranan.at(k)));
        } catch (const TVeritabaniHatasi &) {
            return false;
        }
    }
    auto uyar = [&](int satir) {
        for (int k = 0; k < sutunlar.size(); ++k) {
            const QVariant v = SatirDegeri(satir, sutunlar.at(k));
            const QVariant &h = hedef.at(k);
            if (h.isNull() != v.isNull())
                return false;
            if (h.isNull())
                continue;
            if (h.metaType().id() == QMetaType::QString && v.metaType().id() == QMetaType::QString) {
                QString a = v.toString(), b = h.toString();
                if (buyukKucuk) {
                    a = TurkceBuyukHarfeCevir(a);
                    b = TurkceBuyukHarfeCevir(b);
                }
                if (parca ? !a.startsWith(b) : a != b)
                    return false;
            } else if (h.metaType().id() == QMetaType::QString) {
                if (DegerdenMetin(v) != h.toString())
                    return false;
            } else if (v != h)
                return false;
        }
        return true;
    };
    const int onceki = RecordCount();
    int bulunan = -1;
    for (int i = 0;; ++i) {
        if (i >= RecordCount() && !birSatirDaha())
            break;
        if (uyar(i)) {
            bulunan = i;
            break;
        }
    }
    if (RecordCount() > onceki)
        kumeOlayi(TKumeOlayi::SatirlarGeldi, onceki, RecordCount() - 1);
    if (bulunan < 0)
        return false;
    fKonum = bulunan;
    fEof = fBof = false;
    return true;
}

QVariant TVeriKumesi::Value(int i) const
{
    kapaliysaHata();
    if (fKonum < 0 || fKonum >= fDepo->size())
        return QVariant();
    if (duzenleniyor())
        return fDuzenlenen.value(i);
    return fDepo->deger(fKonum, i);
}

int TVeriKumesi::RecordCount() const
{
    return fDepo->size();
}

qint64 TVeriKumesi::TutulanBayt() const
{
    return fDepo->bayt();
}

QVariant TVeriKumesi::SatirDegeri(int satir, int alan) const
{
    if (satir < 0 || satir >= RecordCount())
        return QVariant();
    if (satir == fKonum && duzenleniyor())
        return fDuzenlenen.value(alan);
    return fDepo->deger(satir, alan);
}

QVector<QVariant> TVeriKumesi::Satir(int i) const
{
    if (i < 0 || i >= RecordCount())
        return QVector<QVariant>();
    if (i == fKonum && duzenleniyor())
        return fDuzenlenen;
    return fDepo->satir(i);
}

void TVeriKumesi::duzenlemeBitti(bool yaz)
{
    if (yaz)
        fDepo->yaz(fKonum, fDuzenlenen);
    fDuzenlenen.clear();
    fDurum = dsBrowse;
    fDegisti = false;
}

int TVeriKumesi::alanIndeksi(const QString &ad) const
{
    const int i = fSorgu->FieldIndex(ad);
    if (i < 0)
        throw TVeritabaniHatasi(QStringLiteral("%1 isimli alan bulunamadı.").arg(ad));
    return i;
}

QVariant TVeriKumesi::FieldByName(const QString &ad) const
{
    kapaliysaHata();
    return Value(alanIndeksi(ad));
}

// --- editing -------------------------------------------------------------------------------------------------------

bool TVeriKumesi::GuncellenenAlanMi(int i) const
{
    if (UpdateTableName.trimmed().isEmpty() || i < 0 || i >= FieldCount())
        return false;
    const TAlanBilgisi &b = Alanlar().at(i);
    if (b.AlanAdi.isEmpty() || b.TabloAdi != katalogTabloAdi(UpdateTableName) || b.AlanAdi == "DB_KEY")
        return false;
    // a column selected twice is written through its first occurrence
    for (int k = 0; k < i; ++k)
        if (Alanlar().at(k).TabloAdi == b.TabloAdi && Alanlar().at(k).AlanAdi == b.AlanAdi)
            return false;
    return true;
}

QStringList TVeriKumesi::anahtarAlanlari() const
{
    QStringList l;
    for (const QString &a : KeyFields.split(';', Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty())
            l << a.trimmed().toUpper();
    return l;
}

void TVeriKumesi::SetValue(int i, const QVariant &deger)
{
    kapaliysaHata();
    if (fDurum != dsEdit && fDurum != dsInsert)
        throw TVeritabaniHatasi(QStringLiteral("Veri kümesi düzenleme ya da ekleme durumunda değil."));
    if (i < 0 || i >= FieldCount())
        throw TVeritabaniHatasi(QStringLiteral("%1 numaralı alan yok.").arg(i));
    fDuzenlenen[i] = AlanTipineCevir(Alanlar().at(i), deger);
    fAtanan[i] = true;
    fDegisti = true;
    kumeOlayi(TKumeOlayi::SatirDegisti, fKonum, fKonum);
}

void TVeriKumesi::SetFieldValue(const QString &ad, const QVariant &deger)
{
    kapaliysaHata();
    SetValue(alanIndeksi(ad), deger);
}

void TVeriKumesi::Edit()
{
    kapaliysaHata();
    tekYonluysaHata();
    if (fDurum == dsEdit || fDurum == dsInsert)
        return;
    if (fKonum < 0 || fKonum >= RecordCount())
        throw TVeritabaniHatasi(QStringLiteral("Düzenlenecek kayıt yok."));
    fEskiSatir = fDepo->satir(fKonum);
    fDuzenlenen = fEskiSatir;
    fAtanan = QVector<bool>(FieldCount(), false);
    fDegisti = false;
    fDurum = dsEdit;
}

QVariant TVeriKumesi::anahtarUret()
{
    const QString gen = GeneratorName.trimmed();
    TVeritabani *d = Database();
    if (gen.isEmpty() || !d || !d->Connected())
        return QVariant();
    TTransaction *t = UpdateTransaction ? UpdateTransaction : d->DefaultUpdateTransaction();
    const QString katalog = katalogTabloAdi(gen);
    auto it = fDegistirme->generatorVar.find(katalog);
    if (it == fDegistirme->generatorVar.end()) {
        TSorgu s(d, t);
        s.SetSQL("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :AD");
        s.ParamByName("AD").SetValue(katalog);
        s.ExecQuery();
        it = fDegistirme->generatorVar.insert(katalog, s.Value(0).toLongLong() > 0);
    }
    // a table without its generator leaves the key to its trigger
    if (!it.value())
        return QVariant();
    TSorgu s(d, t);
    s.SetSQL("SELECT GEN_ID(" + TanimlayiciYaz(gen, d->SQLDialect) + ", 1) FROM RDB$DATABASE");
    s.ExecQuery();
    return s.Value(0);
}

void TVeriKumesi::yeniSatir(bool sonaEkle)
{
    kapaliysaHata();
    tekYonluysaHata();
    taramayaDon();
    if (sonaEkle)
        FetchAll();
    const int konum = sonaEkle || fKonum < 0 ? RecordCount() : fKonum;
    QVector<QVariant> satir(FieldCount());
    fAtanan = QVector<bool>(FieldCount(), false);
    if (WhenGetGenID == wgOnNewRecord) {
        const QStringList anahtarlar = anahtarAlanlari();
        if (anahtarlar.size() == 1) {
            const int k = fSorgu->FieldIndex(anahtarlar.first());
            if (k >= 0) {
                const QVariant anahtar = anahtarUret();
                if (!anahtar.isNull()) {
                    satir[k] = AlanTipineCevir(Alanlar().at(k), anahtar);
                    fAtanan[k] = true;
                }
            }
        }
    }
    fDepo->ekle(konum, satir);
    fDuzenlenen = satir;
    fEskiSatir.clear();
    fKonum = konum;
    fEof = fBof = false;
    fDegisti = false;
    fDurum = dsInsert;
    kumeOlayi(TKumeOlayi::SatirEklendi, konum, konum);
}

void TVeriKumesi::Insert()
{
    yeniSatir(false);
}

void TVeriKumesi::Append()
{
    yeniSatir(true);
}

void TVeriKumesi::Cancel()
{
    if (!fAcik || (fDurum != dsEdit && fDurum != dsInsert))
        return;
    const int konum = fKonum;
    if (fDurum == dsInsert) {
        fDepo->sil(konum);
        duzenlemeBitti(false);
        if (fKonum >= RecordCount())
            fKonum = RecordCount() - 1;
        fEof = IsEmpty();
        kumeOlayi(TKumeOlayi::Silindi, konum, konum);
        return;
    }
    duzenlemeBitti(false); // the store holds the row as it was
    kumeOlayi(TKumeOlayi::SatirDegisti, konum, konum);
}

// Runs one modify statement on the update transaction. Parameters are bound by name: OLD_<field> takes the value
// as fetched; a field's name its new value, except a key field when eskiAnahtar (the caller's own statements
// locate the row by the key they name).
void TVeriKumesi::degistirmeCalistir(const QStringList &sql, const QVector<QVariant> &yeni,
                                     const QVector<QVariant> &eski, TSorgu &s, bool eskiAnahtar)
{
    TVeritabani *d = Database();
    s.Database = d;
    s.Transaction = UpdateTransaction ? UpdateTransaction : d->DefaultUpdateTransaction();
    if (s.SQL() != sql)
        s.SetSQL(sql);
    const QStringList anahtarlar = anahtarAlanlari();
    for (TParametre &p : s.Params()) {
        QString ad = p.Ad();
        bool eskiDeger = false;
        if (ad.startsWith("OLD_") && fSorgu->FieldIndex(ad) < 0) {
            ad = ad.mid(4);
            eskiDeger = true;
        }
        eskiDeger = eskiDeger || (eskiAnahtar && anahtarlar.contains(ad));
        const int i = fSorgu->FieldIndex(ad);
        p.SetValue(i < 0 ? QVariant() : (eskiDeger ? eski : yeni).value(i));
    }
    s.ExecQuery();
}

// Reads the row at konum again by its key; the columns of the edited table take the values the table now holds.
void TVeriKumesi::satiriYenile(QVector<QVariant> &satir, TSorgu *donen)
{
    TVeritabani *d = Database();
    const int dialect = d->SQLDialect;
    const QStringList anahtarlar = anahtarAlanlari();
    // a RETURNING row hands back the key of a new row
    if (donen && donen->Open())
        for (const QString &a : anahtarlar) {
            const int i = fSorgu->FieldIndex(a), k = donen->FieldIndex(a);
            if (i >= 0 && k >= 0)
                satir[i] = donen->Value(k);
        }
    QList<int> sutunlar;
    for (int i = 0; i < FieldCount(); ++i)
        if (GuncellenenAlanMi(i))
            sutunlar << i;
    if (sutunlar.isEmpty() || anahtarlar.isEmpty())
        return;
    TSorgu s(d, UpdateTransaction ? UpdateTransaction : d->DefaultUpdateTransaction());
    QStringList sql;
    if (!RefreshSQL.isEmpty())
        sql = RefreshSQL;
    else {
        QStringList alanlar, kosullar;
        for (int i : std::as_const(sutunlar))
            alanlar << TanimlayiciYaz(Alanlar().at(i).AlanAdi, dialect);
        for (const QString &a : anahtarlar) {
            if (fSorgu->FieldIndex(a) < 0)
                return;
            kosullar << TanimlayiciYaz(a, dialect) + "=:OLD_" + a;
        }
        sql << "SELECT " + alanlar.join(", ") << "FROM " + TanimlayiciYaz(UpdateTableName, dialect)
            << "WHERE " + kosullar.join(" AND ");
    }
    s.SetSQL(sql);
    for (TParametre &p : s.Params()) {
        const QString ad = p.Ad().startsWith("OLD_") ? p.Ad().mid(4) : p.Ad();
        const int i = fSorgu->FieldIndex(ad);
        p.SetValue(i < 0 ? QVariant() : satir.value(i));
    }
    s.ExecQuery();
    if (s.Eof())
        return;
    for (int i : std::as_const(sutunlar)) {
        const int k = s.FieldIndex(Alanlar().at(i).Ad) >= 0 ? s.FieldIndex(Alanlar().at(i).Ad)
                                                            : s.FieldIndex(Alanlar().at(i).AlanAdi);
        if (k >= 0)
            satir[i] = s.Value(k);
    }
}

void TVeriKumesi::Post()
{
    kapaliysaHata();
    if (fDurum != dsEdit && fDurum != dsInsert)
        return;
    const bool ekleme = fDurum == dsInsert;
    if (!ekleme && !fDegisti) {
        duzenlemeBitti(false);
        return;
    }
    TVeritabani *d = Database();
    if (!d || !d->Connected())
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QStringList hazir = ekleme ? InsertSQL : UpdateSQL;
    if (hazir.isEmpty() && UpdateTableName.trimmed().isEmpty())
        throw TVeritabaniHatasi(QStringLiteral("Veri kümesinin güncellenecek tablosu belirtilmedi."));
    QVector<QVariant> &satir = fDuzenlenen;
    const QStringList anahtarlar = anahtarAlanlari();
    if (ekleme && WhenGetGenID == wgBeforePost && anahtarlar.size() == 1) {
        const int k = fSorgu->FieldIndex(anahtarlar.first());
        if (k >= 0 && satir.at(k).isNull()) {
            const QVariant anahtar = anahtarUret();
            if (!anahtar.isNull()) {
                satir[k] = AlanTipineCevir(Alanlar().at(k), anahtar);
                fAtanan[k] = true;
            }
        }
    }
    const int dialect = d->SQLDialect;
    auto paramAdi = [](const QString &alan, int i) {
        return duzenliParametreAdi(alan) && !alan.startsWith("OLD_") ? alan : QStringLiteral("P%1").arg(i);
    };
    // the statement and, for written statements, the value of each parameter
    QStringList sql = hazir;
    QHash<QString, QVariant> degerler;
    if (sql.isEmpty()) {
        const QString tablo = TanimlayiciYaz(UpdateTableName, dialect);
        QStringList alanlar, parametreler;
        for (int i = 0; i < FieldCount(); ++i) {
            if (!GuncellenenAlanMi(i))
                continue;
            const bool yaz = ekleme ? fAtanan.value(i) : (fAtanan.value(i) && satir.at(i) != fEskiSatir.value(i));
            if (!yaz)
                continue;
            const QString alan = Alanlar().at(i).AlanAdi;
            alanlar << TanimlayiciYaz(alan, dialect);
            parametreler << paramAdi(alan, i);
            degerler.insert(paramAdi(alan, i).toUpper(), satir.at(i));
        }
        QStringList kosullar, donenler;
        for (const QString &a : anahtarlar) {
            const int k = fSorgu->FieldIndex(a);
            if (k >= 0 && GuncellenenAlanMi(k))
                donenler << TanimlayiciYaz(a, dialect);
            if (!ekleme) {
                if (k < 0)
                    throw TVeritabaniHatasi(
                        QStringLiteral("%1 anahtar alanı veri kümesinde yok; kayıt değiştirilemez.").arg(a));
                kosullar << TanimlayiciYaz(a, dialect) + "=:OLD_" + a;
                degerler.insert("OLD_" + a, fEskiSatir.value(k));
            }
        }
        if (!ekleme && anahtarlar.isEmpty())
            throw TVeritabaniHatasi(QStringLiteral("Veri kümesinin anahtar alanı belirtilmedi."));
        if (ekleme) {
            if (alanlar.isEmpty())
                sql << "INSERT INTO " + tablo + " DEFAULT VALUES";
            else {
                sql << "INSERT INTO " + tablo + " (";
                for (int k = 0; k < alanlar.size(); ++k)
                    sql << "    " + alanlar.at(k) + (k + 1 < alanlar.size() ? "," : "");
                sql << ") VALUES (";
                for (int k = 0; k < parametreler.size(); ++k)
                    sql << "    :" + parametreler.at(k) + (k + 1 < parametreler.size() ? "," : "");
                sql << ")";
            }
            if (!donenler.isEmpty())
                sql << "RETURNING " + donenler.join(", ");
        } else {
            if (alanlar.isEmpty()) { // nothing of the table changed
                duzenlemeBitti(true);
                kumeOlayi(TKumeOlayi::Kaydedildi, fKonum, fKonum);
                return;
            }
            sql << "UPDATE " + tablo + " SET";
            for (int k = 0; k < alanlar.size(); ++k)
                sql << "    " + alanlar.at(k) + "=:" + parametreler.at(k) + (k + 1 < alanlar.size() ? "," : "");
            sql << "WHERE"
                << "    " + kosullar.join(" AND ");
        }
    }
    TTransaction *t = UpdateTransaction ? UpdateTransaction : d->DefaultUpdateTransaction();
    TSorgu &s = *fDegistirme->sorgu;
    // the statement and the re-read of the row land together or not at all
    d->Calistir("SAVEPOINT PELORIN_KAYIT", t);
    try {
        if (!hazir.isEmpty())
            degistirmeCalistir(sql, satir, fEskiSatir, s, true);
        else {
            s.Database = d;
            s.Transaction = t;
            if (s.SQL() != sql)
                s.SetSQL(sql);
            for (TParametre &p : s.Params())
                p.SetValue(degerler.value(p.Ad()));
            s.ExecQuery();
        }
        if (!ekleme && s.RowsAffected() == 0)
            throw TVeritabaniHatasi(QStringLiteral(
                "Kayıt değiştirilemedi: başka bir kullanıcı kaydı silmiş ya da anahtarını değiştirmiş."));
        satiriYenile(satir, ekleme ? &s : nullptr);
        s.Close();
        d->Calistir("RELEASE SAVEPOINT PELORIN_KAYIT", t);
    } catch (...) {
        s.Close();
        try {
            d->Calistir("ROLLBACK TO SAVEPOINT PELORIN_KAYIT", t);
        } catch (const TVeritabaniHatasi &) {
            // the transaction is gone with the error; nothing of the post stays
        }
        throw;
    }
    duzenlemeBitti(true);
    if (AutoCommit)
        t->CommitRetaining();
    kumeOlayi(TKumeOlayi::Kaydedildi, fKonum, fKonum);
}

void TVeriKumesi::Delete()
{
    kapaliysaHata();
    tekYonluysaHata();
    if (fDurum == dsInsert) {
        Cancel();
        return;
    }
    if (fDurum == dsEdit)
        Cancel();
    if (fKonum < 0 || fKonum >= RecordCount())
        throw TVeritabaniHatasi(QStringLiteral("Silinecek kayıt yok."));
    TVeritabani *d = Database();
    if (!d || !d->Connected())
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QVector<QVariant> satir = fDepo->satir(fKonum);
    TTransaction *t = UpdateTransaction ? UpdateTransaction : d->DefaultUpdateTransaction();
    TSorgu &s = *fDegistirme->sorgu;
    if (!DeleteSQL.isEmpty())
        degistirmeCalistir(DeleteSQL, satir, satir, s, true);
    else {
        if (UpdateTableName.trimmed().isEmpty())
            throw TVeritabaniHatasi(QStringLiteral("Veri kümesinin güncellenecek tablosu belirtilmedi."));
        const QStringList anahtarlar = anahtarAlanlari();
        if (anahtarlar.isEmpty())
            throw TVeritabaniHatasi(QStringLiteral("Veri kümesinin anahtar alanı belirtilmedi."));
        QStringList kosullar;
        for (const QString &a : anahtarlar) {
            if (fSorgu->FieldIndex(a) < 0)
                throw TVeritabaniHatasi(QStringLiteral("%1 anahtar alanı veri kümesinde yok; kayıt silinemez.").arg(a));
            kosullar << TanimlayiciYaz(a, d->SQLDialect) + "=:OLD_" + a;
        }
        degistirmeCalistir(
            {"DELETE FROM " + TanimlayiciYaz(UpdateTableName, d->SQLDialect), "WHERE", "    " + kosullar.join(" AND ")},
            satir, satir, s, false);
    }
    s.Close();
    const int konum = fKonum;
    fDepo->sil(konum);
    if (AutoCommit)
        t->CommitRetaining();
    kumeOlayi(TKumeOlayi::Silindi, konum, konum);
    // the next row becomes current; at the end of the fetched rows it may still have to come
    if (fKonum >= RecordCount()) {
        if (birSatirDaha())
            kumeOlayi(TKumeOlayi::SatirlarGeldi, fKonum, fKonum);
        else
            fKonum = RecordCount() - 1;
    }
    fEof = IsEmpty();
    fBof = fKonum <= 0;
}

void TVeriKumesi::Refresh()
{
    kapaliysaHata();
    taramayaDon();
    if (fKonum < 0 || fKonum >= RecordCount() || !Database())
        return;
    QVector<QVariant> satir = fDepo->satir(fKonum);
    satiriYenile(satir, nullptr);
    fDepo->yaz(fKonum, satir);
    kumeOlayi(TKumeOlayi::SatirDegisti, fKonum, fKonum);
}

QString SorguPlani(TVeritabani *veritabani, TTransaction *transaction, const QString &sql)
{
    if (!veritabani || !veritabani->Connected() || !transaction)
        return QString();
    const QByteArray metin = sql.toUtf8();
    Firebird::ITransaction *t = transaction->Handle();
    Firebird::IStatement *ifade = fbic::cagir([&](Firebird::ThrowStatusWrapper *st) {
        return veritabani->Attachment()->prepare(st, t, unsigned(metin.size()), metin.constData(),
                                                 unsigned(veritabani->SQLDialect),
                                                 Firebird::IStatement::PREPARE_PREFETCH_LEGACY_PLAN);
    });
    QString plan;
    try {
        plan =
            QString::fromUtf8(fbic::cagir([&](Firebird::ThrowStatusWrapper *st) { return ifade->getPlan(st, false); }));
    } catch (...) {
        ifade->release();
        throw;
    }
    fbic::cagir([&](Firebird::ThrowStatusWrapper *st) { ifade->free(st); });
    return plan.trimmed();
}

QList<QVector<QVariant>> SorguSatirlari(TVeritabani *veritabani, TTransaction &transaction, const QString &sql,
                                        const TSorguParametreleri &parametreler)
{
    TSorgu s(veritabani, &transaction);
    s.SetSQL(sql);
    for (const auto &[ad, deger] : parametreler)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    QList<QVector<QVariant>> l;
    while (s.Open() && !s.Eof()) {
        l << s.Satir();
        if (!s.Next())
            break;
    }
    s.Close();
    return l;
}

QList<QVector<QVariant>> KisaOkumaSatirlari(TVeritabani *veritabani, const QString &sql,
                                            const TSorguParametreleri &parametreler)
{
    if (!veritabani)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    TTransaction t(veritabani, KisaOkumaParametreleri());
    try {
        QList<QVector<QVariant>> l = SorguSatirlari(veritabani, t, sql, parametreler);
        t.Commit();
        return l;
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}
