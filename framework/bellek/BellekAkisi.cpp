/*
 * Turns a memory table into bytes and back in two formats, quoted CSV text and a little-endian
 * binary layout, and packs or unpacks bytes with zlib. Each writer puts out the field definitions
 * before the records, because a reader needs the field types to interpret the values that follow.
 * Both formats keep a null apart from an empty value. Readers collect fields and records in a
 * TBellekTablosuIcerigi and return it only after the whole input was accepted; malformed input
 * leaves through bozuk as a TBellekDosyaHatasi. Writer and reader of a format mirror each other
 * step by step, so a change to one needs the same change in the other. Neither format calls the
 * zlib functions itself.
 */
#include "framework/bellek/BellekAkisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QTime>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// Being noreturn matters to the callers: after a failed check they go on to use the checked value,
// such as an optional or a found pointer, without an else branch.
[[noreturn]] void bozuk(const QString &neden)
{
    throw TBellekDosyaHatasi(neden);
}

// Day 0 of the dates in the binary format. Dates are stored as the signed distance from it:
// 1900-01-01 is 2 and 1899-12-29 is -1. Another base would shift the dates in streams already
// written.
const QDate &sifirGun()
{
    static const QDate g(1899, 12, 30);
    return g;
}

struct TurAdi
{
    TFieldType tur;
    const char *ad;
    // True for types whose CSV name carries a length in brackets, as in String(20). The reader
    // refuses brackets on the others.
    bool boylu;
};

// These names are part of the CSV format: the writer puts them out and the reader compares them
// exactly, case included. Renaming one makes earlier streams unreadable.
const TurAdi kTurAdlari[] = {
    {ftString, "String", true},      {ftMemo, "Memo", false},         {ftWideString, "WideString", true},
    {ftSmallint, "Smallint", false}, {ftInteger, "Integer", false},   {ftWord, "Word", false},
    {ftAutoInc, "AutoInc", false},   {ftLargeint, "Largeint", false}, {ftBoolean, "Boolean", false},
    {ftFloat, "Float", false},       {ftCurrency, "Currency", false}, {ftDate, "Date", false},
    {ftTime, "Time", false},         {ftDateTime, "DateTime", false}, {ftBytes, "Bytes", true},
    {ftBlob, "Blob", false},
};

// Gives null for a type missing from the table; the CSV writer then names the field String.
const TurAdi *turAdi(TFieldType t)
{
    for (const TurAdi &a : kTurAdlari)
        if (a.tur == t)
            return &a;
    return nullptr;
}

QString reelMetni(double d)
{
    // The shortest form still has enough digits to read back as the same double, so 0.1 becomes
    // 0,1 and not a long tail of digits. The comma is what metindenDeger passes to KatiReelOku.
    QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
    s.replace(u'.', u',');
    return s;
}

// ---- CSV ----

QString degerMetni(const TBellekCSVBicimi &b, TFieldType tur, const QVariant &v)
{
    switch (tur) {
    case ftBoolean:
        return v.toBool() ? b.DogruMetni : b.YanlisMetni;
    case ftFloat:
        return reelMetni(v.toDouble());
    case ftCurrency:
        return v.value<Currency>().OndalikMetni(4, u',');
    case ftDate:
        return v.toDate().toString(u"dd.MM.yyyy"_s);
    case ftTime:
        return v.toTime().toString(u"hh:mm:ss.zzz"_s);
    case ftDateTime:
        return v.toDateTime().toString(u"dd.MM.yyyy hh:mm:ss.zzz"_s);
    case ftBytes:
    case ftBlob:
        // Base64 turns arbitrary bytes into plain ASCII, so binary values survive the UTF-8 text
        // and its line splitting.
        return QString::fromLatin1(v.toByteArray().toBase64());
    default:
        return v.toString();
    }
}

QVariant metindenDeger(const TBellekCSVBicimi &b, const TAlanTanimi &alan, const QString &s, bool &tamam)
{
    // Success is reported through tamam because the empty QVariant returned on failure would
    // otherwise look like a null value. A case that breaks out of the switch has failed.
    tamam = true;
    switch (alan.Tur) {
    case ftString:
    case ftMemo:
    case ftWideString:
        return s;
    case ftBoolean:
        // Only the two configured texts count, compared exactly; anything else is an error and not
        // false.
        if (s == b.DogruMetni)
            return true;
        if (s == b.YanlisMetni)
            return false;
        break;
    case ftFloat: {
        double d = 0;
        if (KatiReelOku(s, d, u','))
            return d;
        break;
    }
    case ftCurrency: {
        Currency c;
        if (KatiParaBirimiOku(s, c, u','))
            return QVariant::fromValue(c);
        break;
    }
    case ftDate: {
        const QDate t = QDate::fromString(s, u"dd.MM.yyyy"_s);
        if (t.isValid())
            return t;
        break;
    }
    case ftTime: {
        const QTime t = QTime::fromString(s, u"hh:mm:ss.zzz"_s);
        if (t.isValid())
            return t;
        break;
    }
    case ftDateTime: {
        const QDateTime t = QDateTime::fromString(s, u"dd.MM.yyyy hh:mm:ss.zzz"_s);
        if (t.isValid())
            return t;
        break;
    }
    case ftBytes:
    case ftBlob: {
        // With this option a character outside the alphabet fails the decoding; by default Qt
        // would skip it and return different bytes. Characters beyond Latin-1 turn into a question
        // mark first and so fail as well.
        auto r = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (r)
            return *r;
        break;
    }
    case ftLargeint: {
        qint64 n = 0;
        if (KatiTamsayiOku(s, n))
            return qlonglong(n);
        break;
    }
    default: {
        qint64 n = 0;
        // The other integer types share this branch. The text is parsed in 64 bits and then
        // limited to 32, so 3000000000 is refused instead of wrapping to a negative number.
        if (KatiTamsayiOku(s, n) && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
            return int(n);
        break;
    }
    }
    tamam = false;
    return QVariant();
}

QString tirnakla(const TBellekCSVBicimi &b, const QString &s)
{
    const QChar tirnak = QChar::fromLatin1(b.Tirnak);
    const QChar kacis = QChar::fromLatin1(b.KacisKarakteri);
    QString r;
    r.reserve(s.size() + 2);
    r += tirnak;
    for (QChar c : s) {
        // The quote, the escape character and line breaks become the escape character plus two hex
        // digits. With % as escape, a line feed turns into %0A and % itself into %25. Two digits
        // suffice since these characters all lie below 256. Escaped line breaks are what lets Oku
        // split the text at line feeds before looking at quotes; the field separator needs no
        // escape inside quotes.
        if (c == tirnak || (b.KacisKarakteri && c == kacis) || c == u'\r' || c == u'\n')
            r += kacis + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            r += c;
    }
    r += tirnak;
    return r;
}

// The fields of one line; a null entry for an empty (unquoted) field.
QList<std::optional<QString>> satiriAyir(const TBellekCSVBicimi &b, QString satir, int satirNo)
{
    const QChar tirnak = QChar::fromLatin1(b.Tirnak);
    const QChar kacis = QChar::fromLatin1(b.KacisKarakteri);
    const QChar ayrac = QChar::fromLatin1(b.AlanAyraci);
    if (b.KayitAyraci) {
        // The record separator is required on each line that is parsed, the two definition lines
        // included, and is removed so that it does not end up in the last field.
        if (!satir.endsWith(QChar::fromLatin1(b.KayitAyraci)))
            bozuk(u"CSV akışının %1. satırı kayıt ayracıyla bitmiyor"_s.arg(satirNo));
        satir.chop(1);
    }
    QList<std::optional<QString>> alanlar;
    qsizetype i = 0;
    const qsizetype n = satir.size();
    while (true) {
        // Nothing before the separator or the line end means null, while a pair of quotes means an
        // empty value. An empty line therefore gives one null entry, not zero entries.
        if (i >= n || satir.at(i) == ayrac) {
            alanlar << std::nullopt;
        } else if (satir.at(i) == tirnak) {
            QString deger;
            ++i;
            while (true) {
                if (i >= n)
                    bozuk(u"CSV akışının %1. satırında kapanmayan tırnak var"_s.arg(satirNo));
                const QChar c = satir.at(i);
                if (c == tirnak)
                    break;
                if (b.KacisKarakteri && c == kacis) {
                    bool ok = false;
                    // Both hex digits must lie inside the line, otherwise ok stays false. With %
                    // as escape, %41 yields A and i moves on by three characters.
                    const uint kod = i + 2 < n ? satir.mid(i + 1, 2).toUInt(&ok, 16) : 0;
                    if (!ok)
                        bozuk(u"CSV akışının %1. satırında geçersiz kaçış dizisi var"_s.arg(satirNo));
                    deger += QChar(char16_t(kod));
                    i += 3;
                    continue;
                }
                deger += c;
                ++i;
            }
            ++i;
            alanlar << deger;
        } else {
            bozuk(u"CSV akışının %1. satırında tırnaksız değer var"_s.arg(satirNo));
        }
        if (i >= n)
            break;
        if (satir.at(i) != ayrac)
            bozuk(u"CSV akışının %1. satırında değerden sonra ayraç bekleniyordu"_s.arg(satirNo));
        ++i;
        // A separator at the very end announces one more field, which is empty. A quoted a
        // followed by a separator gives two entries: a and null. Without this step the last null
        // of a record would be lost and the field count would not match.
        if (i >= n) {
            alanlar << std::nullopt;
            break;
        }
    }
    return alanlar;
}

// Without these the stream could not be read back unambiguously.
void ayarlariDenetle(const TBellekCSVBicimi &b)
{
    if (!b.AlanAyraci || !b.Tirnak || !b.KacisKarakteri || b.AlanAyraci == b.Tirnak || b.Tirnak == b.KacisKarakteri ||
        b.DogruMetni == b.YanlisMetni)
        throw TBellekDosyaHatasi(u"CSV biçiminin ayraç ayarları geçersiz."_s);
}

// ---- Binary ----

class Yazici
{
public:
    QByteArray veri;
    // Writes exactly sizeof(T) bytes, low byte first on any platform. Callers name T explicitly,
    // because that type fixes the width that Okuyucu must read back.
    template <typename T> void sayi(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        veri.append(b, sizeof(T));
    }
    void reel(double d)
    {
        quint64 u;
        // The bit pattern is copied as it is, so a double comes back exactly, without rounding
        // through text.
        std::memcpy(&u, &d, sizeof u);
        sayi<quint64>(u);
    }
    void bayt(const QByteArray &b)
    {
        sayi<quint32>(quint32(b.size()));
        veri.append(b);
    }
};

class Okuyucu
{
public:
    explicit Okuyucu(const QByteArray &v) : fVeri(v) {}
    qsizetype kalan() const { return fVeri.size() - fKonum; }
    // Checks that n bytes remain but does not consume them. The reading methods go through it
    // before touching the data; Oku also uses it to test counts before looping over them.
    void gerekli(qint64 n, const char *ne) const
    {
        if (n < 0 || n > kalan())
            bozuk(u"ikili akışta %1 akışın sonunu aşıyor"_s.arg(QString::fromUtf8(ne)));
    }
    template <typename T> T sayi(const char *ne)
    {
        gerekli(sizeof(T), ne);
        const T v = qFromLittleEndian<T>(fVeri.constData() + fKonum);
        fKonum += sizeof(T);
        return v;
    }
    double reel(const char *ne)
    {
        const quint64 u = sayi<quint64>(ne);
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }
    QByteArray bayt(qint64 n, const char *ne)
    {
        gerekli(n, ne);
        // mid would quietly shorten a range that runs past the end, so the check above has to come
        // first.
        QByteArray b = fVeri.mid(fKonum, n);
        fKonum += n;
        return b;
    }
    // The counterpart of Yazici::bayt. The 32-bit length widens to qint64, so it cannot turn
    // negative, and it is compared with the remaining bytes before anything is copied.
    QByteArray uzunluklu(const char *ne) { return bayt(sayi<quint32>(ne), ne); }

private:
    // Only a reference: the array given to the constructor must outlive the reader.
    const QByteArray &fVeri;
    qsizetype fKonum = 0;
};

constexpr char kIkiliImza[4] = {'P', 'B', 'T', '1'};

} // namespace

QByteArray TBellekCSVBicimi::Yaz(const TBellekTablosu &tablo) const
{
    ayarlariDenetle(*this);
    const QString satirSonu = (KayitAyraci ? QString(QChar::fromLatin1(KayitAyraci)) : QString()) + u"\r\n"_s;
    const QChar ayrac = QChar::fromLatin1(AlanAyraci);
    QString metin;
    QStringList adlar, turler;
    for (const TAlanTanimi &a : tablo.FieldDefs()) {
        // Names and types are quoted like values, so a separator or line break within a field name
        // does no harm.
        adlar << tirnakla(*this, a.Ad);
        const TurAdi *t = turAdi(a.Tur);
        QString tur = QString::fromLatin1(t ? t->ad : "String");
        if (t && t->boylu)
            tur += u'(' + QString::number(a.Boy) + u')';
        turler << tirnakla(*this, tur);
    }
    metin += adlar.join(ayrac) + satirSonu;
    metin += turler.join(ayrac) + satirSonu;
    if (tablo.FieldCount() > 0) {
        for (int r = 0; r < tablo.RecordCount(); ++r) {
            const QVector<QVariant> &k = tablo.Kayit(r);
            QStringList alanlar;
            // A null is written as nothing between separators, without quotes; an empty string
            // still gets its quotes. satiriAyir tells the two apart by this.
            for (int i = 0; i < tablo.FieldCount(); ++i)
                alanlar << (k.at(i).isNull() ? QString()
                                             : tirnakla(*this, degerMetni(*this, tablo.Alan(i).Tur, k.at(i))));
            metin += alanlar.join(ayrac) + satirSonu;
        }
    }
    return metin.toUtf8();
}

TBellekTablosuIcerigi TBellekCSVBicimi::Oku(const QByteArray &veri) const
{
    ayarlariDenetle(*this);
    QStringDecoder cozucu(QStringDecoder::Utf8);
    const QString metin = cozucu.decode(veri);
    if (cozucu.hasError())
        bozuk(u"CSV akışı geçerli UTF-8 değil"_s);
    QStringList satirlar = metin.split(u'\n');
    // The last line written ends in a line break too, so split leaves an empty piece behind it.
    // Only that one piece is dropped; an empty line elsewhere is parsed as a line with one null
    // field.
    if (!satirlar.isEmpty() && satirlar.constLast().isEmpty())
        satirlar.removeLast();
    QList<QList<std::optional<QString>>> ayrilmis;
    int satirNo = 0;
    for (QString s : std::as_const(satirlar)) {
        ++satirNo;
        if (s.endsWith(u'\r'))
            s.chop(1);
        // Comment lines vanish before the definitions are looked up, so they may stand above the
        // field names too. satirNo still counts them, so error messages give the real line in the
        // stream.
        if (YorumKarakteri && s.startsWith(QChar::fromLatin1(YorumKarakteri)))
            continue;
        ayrilmis << satiriAyir(*this, s, satirNo);
    }
    if (ayrilmis.size() < 2)
        bozuk(u"CSV akışında alan tanımları eksik"_s);

    TBellekTablosuIcerigi icerik;
    const auto &adlar = ayrilmis.at(0);
    const auto &turler = ayrilmis.at(1);
    // A table without fields writes two empty lines: one null entry each.
    const bool alansiz = adlar.size() == 1 && !adlar.at(0) && turler.size() == 1 && !turler.at(0);
    if (!alansiz) {
        if (adlar.size() != turler.size())
            bozuk(u"CSV akışında alan adları ile türleri uyuşmuyor"_s);
        for (int i = 0; i < adlar.size(); ++i) {
            if (!adlar.at(i) || !turler.at(i) || adlar.at(i)->trimmed().isEmpty())
                bozuk(u"CSV akışında %1. alanın tanımı boş"_s.arg(i + 1));
            const QString tur = *turler.at(i);
            const qsizetype parantez = tur.indexOf(u'(');
            const QString turAdiMetni = parantez < 0 ? tur : tur.left(parantez);
            const TurAdi *bulunan = nullptr;
            for (const TurAdi &a : kTurAdlari)
                if (turAdiMetni == QLatin1String(a.ad))
                    bulunan = &a;
            if (!bulunan)
                bozuk(u"CSV akışında \"%1\" alan türü tanınmıyor"_s.arg(tur));
            // A String without a length takes the default size; the other types start at 0.
            int boy = bulunan->tur == ftString ? VarsayilanMetinBoyu : 0;
            if (parantez >= 0) {
                bool ok = false;
                // For String(20) the bracket is at 6 and the size is 10, so mid(7, 2) gives 20.
                // The closing bracket is verified on the next line.
                boy = tur.mid(parantez + 1, tur.size() - parantez - 2).toInt(&ok);
                if (!bulunan->boylu || !tur.endsWith(u')') || !ok || boy < 0)
                    bozuk(u"CSV akışında \"%1\" alan türü tanınmıyor"_s.arg(tur));
            }
            icerik.Alanlar << TAlanTanimi{*adlar.at(i), bulunan->tur, boy};
        }
    }
    for (int r = 2; r < ayrilmis.size(); ++r) {
        const auto &alanlar = ayrilmis.at(r);
        // Entries 0 and 1 are the definitions, so index 2 is record 1 in the messages. Without
        // fields any further line is an error.
        if (icerik.Alanlar.isEmpty() || alanlar.size() != icerik.Alanlar.size())
            bozuk(u"CSV akışının %1. kaydında alan sayısı uymuyor"_s.arg(r - 1));
        QVector<QVariant> kayit(alanlar.size());
        for (int i = 0; i < alanlar.size(); ++i) {
            // The entry keeps its default QVariant, which is the null value.
            if (!alanlar.at(i))
                continue;
            bool tamam = false;
            kayit[i] = metindenDeger(*this, icerik.Alanlar.at(i), *alanlar.at(i), tamam);
            if (!tamam)
                bozuk(u"CSV akışının %1. kaydında %2 alanının değeri okunamadı"_s.arg(r - 1).arg(
                    icerik.Alanlar.at(i).Ad));
        }
        icerik.Kayitlar << kayit;
    }
    return icerik;
}

QByteArray TBellekBinaryBicimi::Yaz(const TBellekTablosu &tablo) const
{
    Yazici y;
    // The layout is signature, field count, the fields, record count, then the values record by
    // record. A field takes one byte for the type, four for the size, two for the name length and
    // then the UTF-8 name: a three-letter ASCII name makes 10 bytes.
    y.veri.append(kIkiliImza, 4);
    y.sayi<quint32>(quint32(tablo.FieldCount()));
    for (const TAlanTanimi &a : tablo.FieldDefs()) {
        y.sayi<quint8>(a.Tur);
        y.sayi<qint32>(a.Boy);
        const QByteArray ad = a.Ad.toUtf8();
        y.sayi<quint16>(quint16(ad.size()));
        y.veri.append(ad);
    }
    // A table without fields is written with record count 0, as Oku refuses records that have no
    // fields.
    const int kayitSayisi = tablo.FieldCount() > 0 ? tablo.RecordCount() : 0;
    y.sayi<quint32>(quint32(kayitSayisi));
    for (int r = 0; r < kayitSayisi; ++r) {
        const QVector<QVariant> &k = tablo.Kayit(r);
        for (int i = 0; i < tablo.FieldCount(); ++i) {
            const QVariant &v = k.at(i);
            // Each value starts with a marker byte, 0 for null and 1 for present. Null has no
            // further bytes, so an empty string differs from it: marker 1 and length 0.
            if (v.isNull()) {
                y.sayi<quint8>(0);
                continue;
            }
            y.sayi<quint8>(1);
            switch (tablo.Alan(i).Tur) {
            case ftString:
            case ftMemo:
            case ftWideString:
                y.bayt(v.toString().toUtf8());
                break;
            case ftLargeint:
                y.sayi<qint64>(v.toLongLong());
                break;
            case ftBoolean:
                y.sayi<quint8>(v.toBool() ? 1 : 0);
                break;
            case ftFloat:
                y.reel(v.toDouble());
                break;
            case ftCurrency:
                y.sayi<qint64>(v.value<Currency>().Ham());
                break;
            case ftDate:
                y.sayi<qint32>(qint32(sifirGun().daysTo(v.toDate())));
                break;
            case ftTime:
                y.sayi<qint32>(v.toTime().msecsSinceStartOfDay());
                break;
            case ftDateTime: {
                const QDateTime t = v.toDateTime();
                y.sayi<qint32>(qint32(sifirGun().daysTo(t.date())));
                y.sayi<qint32>(t.time().msecsSinceStartOfDay());
                break;
            }
            case ftBytes:
            case ftBlob:
                y.bayt(v.toByteArray());
                break;
            default:
                y.sayi<qint32>(v.toInt());
                break;
            }
        }
    }
    return y.veri;
}

TBellekTablosuIcerigi TBellekBinaryBicimi::Oku(const QByteArray &veri) const
{
    Okuyucu o(veri);
    // Checked before all else, so foreign data is refused before its bytes are taken for counts.
    // An input shorter than four bytes already fails inside bayt.
    if (o.bayt(4, "imza") != QByteArray(kIkiliImza, 4))
        bozuk(u"ikili akışın imzası tanınmıyor"_s);
    const quint32 alanSayisi = o.sayi<quint32>("alan sayısı");
    // The smallest field takes 7 bytes.
    o.gerekli(qint64(alanSayisi) * 7, "alan tanımları");
    TBellekTablosuIcerigi icerik;
    for (quint32 i = 0; i < alanSayisi; ++i) {
        const quint8 tur = o.sayi<quint8>("alan türü");
        const qint32 boy = o.sayi<qint32>("alan boyu");
        const QByteArray ad = o.bayt(o.sayi<quint16>("alan adı"), "alan adı");
        // The type byte is tested before the cast to TFieldType, so the switch below works only on
        // known types.
        if (!BilinenAlanTuruMu(tur) || boy < 0 || ad.isEmpty())
            bozuk(u"ikili akışta %1. alanın tanımı geçersiz"_s.arg(i + 1));
        icerik.Alanlar << TAlanTanimi{QString::fromUtf8(ad), TFieldType(tur), boy};
    }
    const quint32 kayitSayisi = o.sayi<quint32>("kayıt sayısı");
    if (kayitSayisi > 0 && alanSayisi == 0)
        bozuk(u"ikili akışta alanı olmayan tabloda kayıt var"_s);
    // Every field of a record takes at least its null byte.
    o.gerekli(qint64(kayitSayisi) * alanSayisi, "kayıtlar");
    // The check above comes first on purpose: a damaged count fails there instead of reserving
    // room for records that the stream cannot hold.
    icerik.Kayitlar.reserve(kayitSayisi);
    for (quint32 r = 0; r < kayitSayisi; ++r) {
        QVector<QVariant> kayit(alanSayisi);
        for (quint32 i = 0; i < alanSayisi; ++i) {
            const quint8 dolu = o.sayi<quint8>("değer");
            if (dolu == 0)
                continue;
            if (dolu != 1)
                bozuk(u"ikili akışın %1. kaydında geçersiz değer işareti var"_s.arg(r + 1));
            QVariant &v = kayit[i];
            switch (icerik.Alanlar.at(i).Tur) {
            case ftString:
            case ftMemo:
            case ftWideString:
                v = QString::fromUtf8(o.uzunluklu("metin"));
                break;
            case ftLargeint:
                v = qlonglong(o.sayi<qint64>("sayı"));
                break;
            case ftBoolean:
                v = o.sayi<quint8>("mantıksal değer") != 0;
                break;
            case ftFloat:
                v = o.reel("sayı");
                break;
            case ftCurrency:
                v = QVariant::fromValue(Currency::HamDegerden(o.sayi<qint64>("tutar")));
                break;
            case ftDate:
                v = sifirGun().addDays(o.sayi<qint32>("tarih"));
                break;
            case ftTime: {
                const qint32 ms = o.sayi<qint32>("saat");
                // A day has 86400000 milliseconds, so the largest value accepted is 86399999,
                // which is 23:59:59.999. The same limit holds for the time part of ftDateTime.
                if (ms < 0 || ms >= 86400000)
                    bozuk(u"ikili akışın %1. kaydında geçersiz saat var"_s.arg(r + 1));
                v = QTime::fromMSecsSinceStartOfDay(ms);
                break;
            }
            case ftDateTime: {
                const QDate gun = sifirGun().addDays(o.sayi<qint32>("tarih"));
                const qint32 ms = o.sayi<qint32>("saat");
                if (ms < 0 || ms >= 86400000)
                    bozuk(u"ikili akışın %1. kaydında geçersiz saat var"_s.arg(r + 1));
                v = QDateTime(gun, QTime::fromMSecsSinceStartOfDay(ms));
                break;
            }
            case ftBytes:
            case ftBlob:
                v = o.uzunluklu("bayt dizisi");
                break;
            // Mirrors the default branch of Yaz: the remaining integer types take four bytes each,
            // whatever their own range.
            default:
                v = int(o.sayi<qint32>("sayı"));
                break;
            }
        }
        icerik.Kayitlar << kayit;
    }
    // Leftover bytes mean that the counts and the data disagree, so the result is dropped even
    // though each value could be read.
    if (o.kalan() != 0)
        bozuk(u"ikili akışın sonunda fazladan bayt var"_s);
    return icerik;
}

QByteArray ZlibSikistir(const QByteArray &veri)
{
    // compressBound gives the worst case, which can exceed the input. compress2 then replaces boy
    // with the length really used, and truncate cuts the unused, uninitialized tail.
    uLongf boy = compressBound(uLong(veri.size()));
    QByteArray sonuc(qsizetype(boy), Qt::Uninitialized);
    const int r =
        compress2(reinterpret_cast<Bytef *>(sonuc.data()), &boy, reinterpret_cast<const Bytef *>(veri.constData()),
                  uLong(veri.size()), Z_DEFAULT_COMPRESSION);
    if (r != Z_OK)
        throw TBellekDosyaHatasi(u"Tablo sıkıştırılamadı."_s);
    sonuc.truncate(qsizetype(boy));
    return sonuc;
}

QByteArray ZlibAc(const QByteArray &veri)
{
    // No real table comes near this; a stream that claims more is damaged or hostile.
    constexpr qsizetype kEnBuyuk = qsizetype(1) << 30;
    // avail_in is a uInt, so a longer input would be cut without notice by the cast below.
    if (quint64(veri.size()) > std::numeric_limits<uInt>::max())
        bozuk(u"sıkıştırılmış tablo çok büyük"_s);
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        bozuk(u"sıkıştırma çözülemedi"_s);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(veri.constData()));
    z.avail_in = uInt(veri.size());
    QByteArray sonuc;
    char parca[64 * 1024];
    int r = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef *>(parca);
        z.avail_out = sizeof parca;
        r = inflate(&z, Z_NO_FLUSH);
        // Needing a dictionary or making no progress counts as damage too, so empty input ends
        // here. bozuk throws and z has no destructor, hence inflateEnd before each throw in the
        // loop.
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            bozuk(u"sıkıştırılmış tablo bozuk"_s);
        }
        sonuc.append(parca, qsizetype(sizeof parca - z.avail_out));
        // Tested after each chunk of at most 64 KiB, so the result passes the limit by no more
        // than one chunk before the work stops.
        if (sonuc.size() > kEnBuyuk) {
            inflateEnd(&z);
            bozuk(u"sıkıştırılmış tablo beklenenden büyük"_s);
        }
        // Input used up while the output chunk still has room means the stream stops before its
        // end mark. A full chunk proves nothing, since inflate may hold more output, so the loop
        // runs again.
        if (r == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            bozuk(u"sıkıştırılmış tablo eksik"_s);
        }
    } while (r != Z_STREAM_END);
    const bool artikVar = z.avail_in != 0;
    inflateEnd(&z);
    // inflate stops at the end mark and leaves later bytes in avail_in; the input must be exactly
    // one stream.
    if (artikVar)
        bozuk(u"sıkıştırılmış tablodan sonra fazladan bayt var"_s);
    return sonuc;
}
