#pragma once

// The ledger's voucher lines as the read benchmarks read them: a database holding a number of them (firm 001,
// year 2019) written by the server itself, the thirteen small fields a list reads, the raw cursor on the bare
// Firebird interface that the data set is measured beside, and the raw bytes of what it reads.

#include "common/Currency.h"
#include "tests/bench/BenchVeritabani.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>
#include <algorithm>
#include <cstring>
#include <firebird/Interface.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fisokuma {

inline Firebird::IMaster *master()
{
    static Firebird::IMaster *m = Firebird::fb_get_master_interface();
    return m;
}

inline std::string hataMetni(const Firebird::FbException &e)
{
    char metin[1024];
    master()->getUtilInterface()->formatStatus(metin, sizeof(metin), e.getStatus());
    return metin;
}

inline const QStringList &OnUcAlan()
{
    static const QStringList l = {
        QStringLiteral("ID"),         QStringLiteral("YIL"),      QStringLiteral("FIRMA_KODU"),
        QStringLiteral("TARIH"),      QStringLiteral("FIS_NO"),   QStringLiteral("YEVMIYE_NO"),
        QStringLiteral("HESAP_KODU"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
        QStringLiteral("BORC"),       QStringLiteral("ALACAK"),   QStringLiteral("FIS_TIPI"),
        QStringLiteral("DOVIZ_KODU")};
    return l;
}

inline QByteArray OkumaSQL(const QStringList &alanlar)
{
    return ("SELECT " + alanlar.join(QStringLiteral(", ")) +
            " FROM PEL_MUH_FIS WHERE YIL = 2019 AND FIRMA_KODU = '001'")
        .toUtf8();
}

// A copy of the program's empty database at yol with that many voucher lines.
inline bool SatirlariYaz(const QString &yol, int satir)
{
    TBenchVeritabani o;
    if (!o.ac())
        return false;
    o.veritabani.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
WHILE (I <= %1) DO BEGIN
INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BELGE_TURU, BELGE_NO, ACIKLAMA,
  BORC, ALACAK, ENTEGRE_KODU, FIS_TIPI, HESAP_ERISIM_NO, MIKTAR, DOVIZ_KODU, DOVIZ_KURU, BELGE_TARIHI,
  BELGE_ACIKLAMA, VERGI_TC_NO, URUN_KODU, SUBE_KODU)
VALUES (2019, '001', DATEADD(MOD(:I, 365) DAY TO DATE '2019-01-01'), 1 + :I / 20, 1 + :I / 20,
  '120.' || MOD(:I, 50) || '.' || MOD(:I, 997), MOD(:I, 9), 'FT' || :I, 'Satış faturası ' || :I || ' - müşteri ödemesi',
  IIF(MOD(:I, 2) = 1, :I * 1.25, 0), IIF(MOD(:I, 2) = 0, :I * 1.25, 0), MOD(:I, 7), MOD(:I, 3), MOD(:I, 1000),
  MOD(:I, 13) + 0.5, IIF(MOD(:I, 5) = 0, 'USD', 'TL'), IIF(MOD(:I, 5) = 0, 18.75, 1),
  DATE '2019-01-01', IIF(MOD(:I, 4) = 0, NULL, 'Açıklama ' || :I), '1234567890', 'U' || MOD(:I, 300), 'MERKEZ');
I = I + 1;
END
END)")
                              .arg(satir),
                          o.veritabani.DefaultUpdateTransaction());
    o.veritabani.DefaultUpdateTransaction()->Commit();
    o.veritabani.Disconnect();
    return QFile::copy(o.veritabani.DatabaseName, yol);
}

// What a path does with a value: enough to make it really read.
struct Toplam
{
    qint64 x = 0;
    void ekle(const QVariant &v)
    {
        switch (v.metaType().id()) {
        case QMetaType::QString:
            x += v.toString().size();
            break;
        case QMetaType::Int:
            x += v.toInt();
            break;
        case QMetaType::LongLong:
            x += v.toLongLong();
            break;
        case QMetaType::Double:
            x += qint64(v.toDouble());
            break;
        case QMetaType::QDate:
            x += v.toDate().day();
            break;
        default:
            if (v.metaType().id() == qMetaTypeId<Currency>())
                x += v.value<Currency>().Ham();
            break;
        }
    }
};

struct HamOkuma
{
    int satir = 0;
    qint64 toplam = 0;
};

// The row message's layout as the statement's output metadata gives it.
struct HamSutunlar
{
    std::vector<unsigned> ofset, nul, tip, boy, karakterSeti;
    std::vector<int> olcek;
};

// A text, date or amount of column k of a row message; empty, invalid or 0 for a null.
inline QString HamMetin(const char *b, const HamSutunlar &d, size_t k)
{
    if (*reinterpret_cast<const short *>(b + d.nul[k]))
        return QString();
    const char *y = b + d.ofset[k];
    if (d.tip[k] == SQL_TEXT)
        return QString::fromUtf8(y, int(d.boy[k])).trimmed();
    quint16 uz;
    std::memcpy(&uz, y, 2);
    return QString::fromUtf8(y + 2, uz);
}
inline qint64 HamSayi(const char *b, const HamSutunlar &d, size_t k)
{
    if (*reinterpret_cast<const short *>(b + d.nul[k]))
        return 0;
    const char *y = b + d.ofset[k];
    if (d.tip[k] == SQL_SHORT) {
        qint16 x;
        std::memcpy(&x, y, 2);
        return x;
    }
    if (d.tip[k] == SQL_LONG) {
        qint32 x;
        std::memcpy(&x, y, 4);
        return x;
    }
    qint64 x = 0;
    if (d.tip[k] == SQL_INT64)
        std::memcpy(&x, y, 8);
    return x;
}
inline QDate HamTarih(const char *b, const HamSutunlar &d, size_t k)
{
    if (*reinterpret_cast<const short *>(b + d.nul[k]))
        return QDate();
    ISC_DATE x;
    std::memcpy(&x, b + d.ofset[k], 4);
    unsigned yil, ay, gun;
    master()->getUtilInterface()->decodeDate(x, &yil, &ay, &gun);
    return QDate(int(yil), int(ay), int(gun));
}
inline Currency HamTutar(const char *b, const HamSutunlar &d, size_t k)
{
    if (*reinterpret_cast<const short *>(b + d.nul[k]))
        return Currency();
    qint64 x = 0;
    if (d.tip[k] == SQL_INT64)
        std::memcpy(&x, b + d.ofset[k], 8);
    else {
        qint32 y;
        std::memcpy(&y, b + d.ofset[k], 4);
        x = y;
    }
    for (int o = -d.olcek[k]; o < 4; ++o)
        x *= 10;
    for (int o = -d.olcek[k]; o > 4; --o)
        x /= 10;
    return Currency::HamDegerden(x);
}

// The statement's named parameters (":AD", outside quoted texts) as the bare interface's positional ones: the text
// with "?" in their places, and the values of degerler in their order (null for a name degerler lacks).
inline QByteArray KonumluSQL(const QString &sql, const QVariantMap &degerler, QVariantList *girdiler)
{
    QString sonuc;
    bool tirnak = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'')
            tirnak = !tirnak;
        if (tirnak || c != u':' || i + 1 >= sql.size() || !(sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            sonuc += c;
            continue;
        }
        qsizetype son = i + 1;
        while (son < sql.size() && (sql.at(son).isLetterOrNumber() || sql.at(son) == u'_'))
            ++son;
        girdiler->append(degerler.value(sql.mid(i + 1, son - i - 1)));
        sonuc += u'?';
        i = son - 1;
    }
    return sonuc.toUtf8();
}

// A parameter's place in the input message, as the statement's input metadata gives it.
struct HamGirdi
{
    unsigned ofset = 0, nul = 0, tip = 0, boy = 0;
    int olcek = 0;
};

inline std::vector<HamGirdi> girdiDuzeni(Firebird::IMessageMetadata *m, Firebird::ThrowStatusWrapper &st)
{
    std::vector<HamGirdi> d(m->getCount(&st));
    for (unsigned k = 0; k < d.size(); ++k)
        d[k] = HamGirdi{m->getOffset(&st, k), m->getNullOffset(&st, k), m->getType(&st, k) & ~1u, m->getLength(&st, k),
                        m->getScale(&st, k)};
    return d;
}

// A value into its place of the input message, as the parameter's type there stores it; an amount (Currency) at
// the parameter's scale.
inline void girdiYaz(const HamGirdi &g, char *b, const QVariant &d)
{
    *reinterpret_cast<short *>(b + g.nul) = d.isNull() ? -1 : 0;
    if (d.isNull())
        return;
    char *y = b + g.ofset;
    qint64 olcekli = 0;
    if (d.metaType().id() == qMetaTypeId<Currency>()) {
        olcekli = d.value<Currency>().Ham();
        for (int o = -g.olcek; o > 4; --o)
            olcekli *= 10;
        for (int o = -g.olcek; o < 4; ++o)
            olcekli /= 10;
    } else {
        olcekli = d.toLongLong();
        for (int o = g.olcek; o < 0; ++o)
            olcekli *= 10;
    }
    const auto yaz = [y](auto x) { std::memcpy(y, &x, sizeof x); };
    const auto tarih = [](const QDate &t) {
        return master()->getUtilInterface()->encodeDate(unsigned(t.year()), unsigned(t.month()), unsigned(t.day()));
    };
    switch (g.tip) {
    case SQL_VARYING: {
        const QByteArray t = d.toString().toUtf8();
        const quint16 n = quint16(std::min<qsizetype>(t.size(), g.boy));
        std::memcpy(y, &n, 2);
        std::memcpy(y + 2, t.constData(), n);
        break;
    }
    case SQL_TEXT: {
        const QByteArray t = d.toString().toUtf8();
        std::memset(y, ' ', g.boy);
        std::memcpy(y, t.constData(), std::min<size_t>(size_t(t.size()), g.boy));
        break;
    }
    case SQL_SHORT:
        yaz(qint16(olcekli));
        break;
    case SQL_LONG:
        yaz(qint32(olcekli));
        break;
    case SQL_INT64:
        yaz(olcekli);
        break;
    case SQL_DOUBLE:
        yaz(d.toDouble());
        break;
    case SQL_BOOLEAN:
        yaz(char(d.toBool() ? 1 : 0));
        break;
    case SQL_TYPE_DATE:
        yaz(tarih(d.toDate()));
        break;
    case SQL_TIMESTAMP:
        yaz(ISC_TIMESTAMP{tarih(d.toDate()), 0});
        break;
    default:
        throw std::invalid_argument("a parameter type the raw cursor does not fill");
    }
}

// A statement with named parameters prepared once on the bare interface and run again and again with new values,
// the rawest prepared statement; Donen gives its first RETURNING value. Firebird's errors leave as FbException.
class HamIfade
{
public:
    HamIfade(TVeritabani &v, Firebird::ITransaction *t, const QString &sql)
        : fDurum(master()->getStatus()), fSt(fDurum), fT(t)
    {
        QVariantList bos;
        const QByteArray konumlu = KonumluSQL(sql, {}, &bos);
        fIfade = v.Attachment()->prepare(&fSt, t, 0, konumlu.constData(), 3, 0);
        fGirdi = fIfade->getInputMetadata(&fSt);
        fDuzen = girdiDuzeni(fGirdi, fSt);
        fGirdiTampon = QByteArray(int(fGirdi->getMessageLength(&fSt)), '\0');
        fCikti = fIfade->getOutputMetadata(&fSt);
        if (fCikti->getCount(&fSt) == 0) {
            fCikti->release();
            fCikti = nullptr;
        } else {
            fCiktiTampon = QByteArray(int(fCikti->getMessageLength(&fSt)), '\0');
            fDonenOfset = fCikti->getOffset(&fSt, 0);
            fDonenTip = fCikti->getType(&fSt, 0) & ~1u;
        }
    }
    HamIfade(const HamIfade &) = delete;
    HamIfade &operator=(const HamIfade &) = delete;
    ~HamIfade()
    {
        if (fCikti)
            fCikti->release();
        fGirdi->release();
        try {
            fIfade->free(&fSt);
        } catch (const Firebird::FbException &) {
        }
        fDurum->dispose();
    }
    // girdiler: the values of the parameters in the order of the text
    void Calistir(const QVariantList &girdiler)
    {
        for (size_t k = 0; k < fDuzen.size() && k < size_t(girdiler.size()); ++k)
            girdiYaz(fDuzen[k], fGirdiTampon.data(), girdiler.at(qsizetype(k)));
        fIfade->execute(&fSt, fT, fGirdi, fGirdiTampon.data(), fCikti, fCikti ? fCiktiTampon.data() : nullptr);
    }
    qint64 Donen() const
    {
        if (!fCikti)
            return 0;
        const char *y = fCiktiTampon.constData() + fDonenOfset;
        if (fDonenTip == SQL_LONG) {
            qint32 x;
            std::memcpy(&x, y, 4);
            return x;
        }
        qint64 x = 0;
        if (fDonenTip == SQL_INT64)
            std::memcpy(&x, y, 8);
        return x;
    }

private:
    Firebird::IStatus *fDurum;
    Firebird::ThrowStatusWrapper fSt;
    Firebird::ITransaction *fT;
    Firebird::IStatement *fIfade = nullptr;
    Firebird::IMessageMetadata *fGirdi = nullptr, *fCikti = nullptr;
    std::vector<HamGirdi> fDuzen;
    QByteArray fGirdiTampon, fCiktiTampon;
    unsigned fDonenOfset = 0, fDonenTip = 0;
};

// Walks the statement's rows over the bare cursor: each row's message goes to satir with the layout. girdiler are
// the values of its "?" parameters in order. Firebird's errors leave as FbException.
template <class TSatir>
void HamImlecleGez(TVeritabani &v, const QByteArray &sql, const QVariantList &girdiler, TSatir satir)
{
    using namespace Firebird;
    IStatus *durumNesnesi = master()->getStatus();
    ThrowStatusWrapper st(durumNesnesi);
    ITransaction *t = v.DefaultTransaction()->Handle();
    IStatement *ifade = v.Attachment()->prepare(&st, t, 0, sql.constData(), 3, 0);
    IMessageMetadata *gm = nullptr;
    QByteArray girdi;
    if (!girdiler.isEmpty()) {
        gm = ifade->getInputMetadata(&st);
        girdi = QByteArray(int(gm->getMessageLength(&st)), '\0');
        const std::vector<HamGirdi> duzen = girdiDuzeni(gm, st);
        for (size_t k = 0; k < duzen.size() && k < size_t(girdiler.size()); ++k)
            girdiYaz(duzen[k], girdi.data(), girdiler.at(qsizetype(k)));
    }
    IMessageMetadata *m = ifade->getOutputMetadata(&st);
    const unsigned n = m->getCount(&st);
    HamSutunlar d{std::vector<unsigned>(n), std::vector<unsigned>(n), std::vector<unsigned>(n),
                  std::vector<unsigned>(n), std::vector<unsigned>(n), std::vector<int>(n)};
    for (unsigned k = 0; k < n; ++k) {
        d.ofset[k] = m->getOffset(&st, k);
        d.nul[k] = m->getNullOffset(&st, k);
        d.tip[k] = m->getType(&st, k) & ~1u;
        d.boy[k] = m->getLength(&st, k);
        d.karakterSeti[k] = m->getCharSet(&st, k);
        d.olcek[k] = m->getScale(&st, k);
    }
    QByteArray tampon(int(m->getMessageLength(&st)), '\0');
    IResultSet *imlec = ifade->openCursor(&st, t, gm, gm ? girdi.data() : nullptr, m, 0);
    while (imlec->fetchNext(&st, tampon.data()) == IStatus::RESULT_OK)
        satir(static_cast<const char *>(tampon.constData()), d);
    imlec->close(&st);
    m->release();
    if (gm)
        gm->release();
    ifade->free(&st);
    durumNesnesi->dispose();
}
template <class TSatir> void HamImlecleGez(TVeritabani &v, const QByteArray &sql, TSatir satir)
{
    HamImlecleGez(v, sql, QVariantList(), satir);
}

// The bare cursor: each value decoded from the row message into its C++ kind (text into a QString), nothing
// kept; girdiler the values of the statement's "?" parameters. Firebird's errors leave as FbException.
inline HamOkuma HamImlecOku(TVeritabani &v, const QByteArray &sql, const QVariantList &girdiler = {})
{
    HamOkuma sonuc;
    Firebird::IUtil *util = master()->getUtilInterface();
    // a number of the message's bytes, as the cursor decodes it
    const auto sayi = [](auto ornek, const char *y) {
        std::memcpy(&ornek, y, sizeof ornek);
        return qint64(ornek);
    };
    qint64 &toplam = sonuc.toplam;
    HamImlecleGez(v, sql, girdiler, [&](const char *b, const HamSutunlar &d) {
        ++sonuc.satir;
        for (size_t k = 0; k < d.tip.size(); ++k) {
            if (*reinterpret_cast<const short *>(b + d.nul[k]))
                continue;
            const char *y = b + d.ofset[k];
            switch (d.tip[k]) {
            case SQL_VARYING: {
                quint16 uz;
                std::memcpy(&uz, y, 2);
                toplam += QString::fromUtf8(y + 2, uz).size();
                break;
            }
            case SQL_TEXT: {
                QString s = QString::fromUtf8(y, int(d.boy[k]));
                toplam += s.trimmed().size();
                break;
            }
            case SQL_SHORT:
                toplam += sayi(qint16{}, y);
                break;
            case SQL_LONG:
                toplam += sayi(qint32{}, y);
                break;
            case SQL_INT64:
                toplam += sayi(qint64{}, y);
                break;
            case SQL_FLOAT:
                toplam += sayi(float{}, y);
                break;
            case SQL_DOUBLE:
                toplam += sayi(double{}, y);
                break;
            case SQL_TYPE_DATE: {
                ISC_DATE x;
                std::memcpy(&x, y, 4);
                unsigned yil, ay, gun;
                util->decodeDate(x, &yil, &ay, &gun);
                toplam += QDate(int(yil), int(ay), int(gun)).day();
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP x;
                std::memcpy(&x, y, sizeof x);
                unsigned yil, ay, gun, saat, dakika, saniye, kesir;
                util->decodeDate(x.timestamp_date, &yil, &ay, &gun);
                util->decodeTime(x.timestamp_time, &saat, &dakika, &saniye, &kesir);
                toplam += QDate(int(yil), int(ay), int(gun)).day() +
                          QTime(int(saat), int(dakika), int(saniye)).msecsSinceStartOfDay();
                break;
            }
            case SQL_BOOLEAN:
                toplam += *y ? 1 : 0;
                break;
            default:
                break;
            }
        }
    });
    return sonuc;
}

// A statement of the program's with named parameters (":AD") read over the bare cursor as HamImlecOku reads it.
inline HamOkuma HamParametreliOku(TVeritabani &v, const QString &sql, const QVariantMap &degerler)
{
    QVariantList girdiler;
    const QByteArray konumlu = KonumluSQL(sql, degerler, &girdiler);
    return HamImlecOku(v, konumlu, girdiler);
}

// The raw bytes of the rows the statement reads: the sum of the values' natural sizes (a number or date at its
// width in the row message, text its UTF-8 bytes, a CHAR without its padding, a null nothing). 0 on an error.
inline qint64 HamBaytlar(TVeritabani &v, const QByteArray &sql)
{
    qint64 bayt = 0;
    try {
        HamImlecleGez(v, sql, [&](const char *b, const HamSutunlar &d) {
            for (size_t k = 0; k < d.tip.size(); ++k) {
                if (*reinterpret_cast<const short *>(b + d.nul[k]))
                    continue;
                const char *y = b + d.ofset[k];
                if (d.tip[k] == SQL_VARYING) {
                    quint16 uz;
                    std::memcpy(&uz, y, 2);
                    bayt += uz;
                } else if (d.tip[k] == SQL_TEXT && d.karakterSeti[k] != 1) {
                    unsigned uz = d.boy[k];
                    while (uz > 0 && y[uz - 1] == ' ')
                        --uz;
                    bayt += uz;
                } else
                    bayt += d.boy[k];
            }
        });
    } catch (const Firebird::FbException &) {
        return 0;
    }
    return bayt;
}

// The rawest way to keep every row: the bare cursor appending each row's values in their natural sizes (a null
// mask, texts with their length) to blocks of a megabyte, with the row's place in a vector, nothing decoded. The
// rows and the bytes kept. Firebird's errors leave as FbException.
struct HamTutulan
{
    int satir = 0;
    qint64 bayt = 0;
};
inline HamTutulan HamTutarakOku(TVeritabani &v, const QByteArray &sql)
{
    constexpr size_t kBlok = 1 << 20;
    std::vector<std::unique_ptr<char[]>> bloklar;
    std::vector<qint64> yerler;
    size_t dolu = kBlok;
    HamTutulan sonuc;
    const auto ekle = [&](const void *veri, size_t uz) {
        if (dolu + uz > kBlok) {
            bloklar.push_back(std::make_unique<char[]>(kBlok));
            dolu = 0;
        }
        std::memcpy(bloklar.back().get() + dolu, veri, uz);
        dolu += uz;
        sonuc.bayt += qint64(uz);
    };
    HamImlecleGez(v, sql, [&](const char *b, const HamSutunlar &d) {
        ++sonuc.satir;
        char satir[32768];
        size_t uz = 2;
        quint16 bos = 0;
        for (size_t k = 0; k < d.tip.size(); ++k) {
            if (*reinterpret_cast<const short *>(b + d.nul[k])) {
                bos |= quint16(1u << k);
                continue;
            }
            const char *y = b + d.ofset[k];
            if (d.tip[k] == SQL_VARYING) {
                quint16 n;
                std::memcpy(&n, y, 2);
                std::memcpy(satir + uz, y, 2u + n);
                uz += 2u + n;
            } else if (d.tip[k] == SQL_TEXT && d.karakterSeti[k] != 1) {
                quint16 n = quint16(d.boy[k]);
                while (n > 0 && y[n - 1] == ' ')
                    --n;
                std::memcpy(satir + uz, &n, 2);
                std::memcpy(satir + uz + 2, y, n);
                uz += 2u + n;
            } else {
                std::memcpy(satir + uz, y, d.boy[k]);
                uz += d.boy[k];
            }
        }
        std::memcpy(satir, &bos, 2);
        yerler.push_back(qint64(bloklar.size()) * qint64(kBlok) + qint64(dolu + uz > kBlok ? 0 : dolu));
        ekle(satir, uz);
    });
    sonuc.bayt += qint64(yerler.size() * sizeof(qint64));
    return sonuc;
}

} // namespace fisokuma
