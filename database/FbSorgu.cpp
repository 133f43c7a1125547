#include "database/FbSorgu.h"

#include "common/Currency.h"
#include "database/FbIc.h"
#include "database/FbVeritabani.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUuid>
#include <QtEndian>
#include <cmath>
#include <cstring>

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

struct TSorgu::Ic
{
    IStatement *stmt = nullptr;
    IMessageMetadata *girisMeta = nullptr;
    IMessageMetadata *cikisMeta = nullptr;
    IResultSet *imlec = nullptr;
    QByteArray cikis;
    QString cozulenKaynak; // the text the parameter names were read from
    bool parametreliMi = true;

    void girisBirak()
    {
        if (girisMeta) {
            girisMeta->release();
            girisMeta = nullptr;
        }
    }
    void imlecBirak()
    {
        if (imlec) {
            try {
                fbic::cagir([&](ThrowStatusWrapper *st) { imlec->close(st); });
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
        if (cikisMeta) {
            cikisMeta->release();
            cikisMeta = nullptr;
        }
        if (stmt) {
            try {
                fbic::cagir([&](ThrowStatusWrapper *st) { stmt->free(st); });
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
    const QString metin = SQLMetni();
    const bool parametreli = ParamCheck && !ParametresizKomutMu(metin);
    if (metin == d->cozulenKaynak && parametreli == d->parametreliMi)
        return;
    Unprepare();
    d->cozulenKaynak = metin;
    d->parametreliMi = parametreli;
    fKonumAdlari = parametreli ? ParametreleriCozumle(metin).Adlar : QStringList();
    QList<TParametre> yeni;
    for (const QString &ad : std::as_const(fKonumAdlari)) {
        bool var = false;
        for (const TParametre &p : std::as_const(yeni))
            var = var || p.Ad() == ad;
        if (var)
            continue;
        TParametre p(ad);
        for (const TParametre &eski : std::as_const(fParametreler))
            if (eski.Ad() == ad && eski.Atandi())
                p.SetValue(eski.Value());
        yeni << p;
    }
    fParametreler = yeni;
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
    const QString a = normalAd(ad);
    for (TParametre &p : Params())
        if (p.Ad() == a)
            return &p;
    return nullptr;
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
    d->hepsiniBirak();
    fAlanlar.clear();
}

void TSorgu::Prepare()
{
    Params(); // brings names and text in step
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
    fbic::cagir([&](ThrowStatusWrapper *st) {
        d->stmt = a->prepare(st, t, 0, metin.constData(), dialect, IStatement::PREPARE_PREFETCH_METADATA);
        fTur = d->stmt->getType(st);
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
        }
        d->cikis = QByteArray(int(m->getMessageLength(st)), '\0');
    });
}

void TSorgu::bagla(QByteArray &tampon, void *&metaCikis)
{
    IMessageMetadata *sunucu = nullptr;
    IAttachment *a = Database->Attachment();
    ITransaction *t = Transaction->Handle();
    d->girisBirak();
    fbic::cagir([&](ThrowStatusWrapper *st) {
        sunucu = d->stmt->getInputMetadata(st);
        const unsigned n = sunucu->getCount(st);
        if (n == 0) {
            sunucu->release();
            return;
        }
        if (int(n) != fKonumAdlari.size()) {
            sunucu->release();
            throw TVeritabaniHatasi(
                QStringLiteral("Sorgunun parametre sayısı (%1) sunucunun bildirdiğiyle (%2) uyuşmuyor.")
                    .arg(fKonumAdlari.size())
                    .arg(n));
        }
        QVector<QVariant> degerler;
        degerler.resize(qsizetype(n));
        for (unsigned i = 0; i < n; ++i)
            degerler[int(i)] = ParamByName(fKonumAdlari.at(int(i))).Value();

        // Describe each value as we send it; the server converts it to the column's type.
        IMetadataBuilder *b = sunucu->getBuilder(st);
        QVector<QByteArray> metinler;
        metinler.resize(qsizetype(n));
        for (unsigned i = 0; i < n; ++i) {
            const QVariant &v = degerler.at(int(i));
            const unsigned hedef = sunucu->getType(st, i) & ~1u;
            const unsigned hedefCs = sunucu->getCharSet(st, i);
            if (v.isNull() || hedef == SQL_BLOB)
                continue;
            const int tip = v.metaType().id();
            if (tip == qMetaTypeId<Currency>()) {
                b->setType(st, i, SQL_INT64);
                b->setLength(st, i, 8);
                b->setScale(st, i, -4);
            } else if (tip == QMetaType::Bool || tip == QMetaType::Int || tip == QMetaType::UInt ||
                       tip == QMetaType::Short || tip == QMetaType::UShort || tip == QMetaType::Char ||
                       tip == QMetaType::UChar || tip == QMetaType::SChar) {
                if (hedef == SQL_BOOLEAN) {
                    b->setType(st, i, SQL_BOOLEAN);
                    b->setLength(st, i, 1);
                } else {
                    b->setType(st, i, SQL_LONG);
                    b->setLength(st, i, 4);
                    b->setScale(st, i, 0);
                }
            } else if (tip == QMetaType::LongLong || tip == QMetaType::ULongLong || tip == QMetaType::Long ||
                       tip == QMetaType::ULong) {
                b->setType(st, i, SQL_INT64);
                b->setLength(st, i, 8);
                b->setScale(st, i, 0);
            } else if (tip == QMetaType::Double || tip == QMetaType::Float) {
                b->setType(st, i, SQL_DOUBLE);
                b->setLength(st, i, 8);
                b->setScale(st, i, 0);
            } else if (tip == QMetaType::QDate) {
                b->setType(st, i, SQL_TYPE_DATE);
                b->setLength(st, i, 4);
            } else if (tip == QMetaType::QTime) {
                b->setType(st, i, SQL_TYPE_TIME);
                b->setLength(st, i, 4);
            } else if (tip == QMetaType::QDateTime) {
                b->setType(st, i, SQL_TIMESTAMP);
                b->setLength(st, i, 8);
            } else {
                QByteArray bayt;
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
                metinler[int(i)] = bayt;
                b->setType(st, i, SQL_VARYING);
                b->setLength(st, i, unsigned(qMax(1, int(bayt.size()))));
                b->setCharSet(st, i, cs);
                b->setScale(st, i, 0);
            }
        }
        IMessageMetadata *m = b->getMetadata(st);
        b->release();
        d->girisMeta = m;
        tampon = QByteArray(int(m->getMessageLength(st)), '\0');
        char *buf = tampon.data();
        for (unsigned i = 0; i < n; ++i) {
            const QVariant &v = degerler.at(int(i));
            short *nul = reinterpret_cast<short *>(buf + m->getNullOffset(st, i));
            char *yer = buf + m->getOffset(st, i);
            if (v.isNull()) {
                *nul = -1;
                continue;
            }
            *nul = 0;
            const unsigned tur = m->getType(st, i) & ~1u;
            switch (tur) {
            case SQL_BLOB: {
                QByteArray veri = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
                ISC_QUAD kimlik;
                IBlob *blob = a->createBlob(st, t, &kimlik, 0, nullptr);
                try {
                    for (qsizetype k = 0; k < veri.size(); k += 32768) {
                        const qsizetype parca = qMin<qsizetype>(32768, veri.size() - k);
                        blob->putSegment(st, unsigned(parca), veri.constData() + k);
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
                const QByteArray &bayt = metinler.at(int(i));
                const quint16 uz = quint16(bayt.size());
                std::memcpy(yer, &uz, 2);
                std::memcpy(yer + 2, bayt.constData(), size_t(bayt.size()));
                break;
            }
            default:
                throw TVeritabaniHatasi(
                    QStringLiteral("%1 parametresinin tipi desteklenmiyor.").arg(fKonumAdlari.at(int(i))));
            }
        }
        sunucu->release();
    });
    metaCikis = d->girisMeta;
}

void TSorgu::ExecQuery()
{
    Close();
    Prepare();
    for (const QString &ad : std::as_const(fKonumAdlari))
        if (!ParamByName(ad).Atandi())
            throw TVeritabaniHatasi(QStringLiteral("%1 parametresine değer verilmedi.").arg(ad));
    QByteArray giris;
    void *meta = nullptr;
    bagla(giris, meta);
    IMessageMetadata *girisMeta = static_cast<IMessageMetadata *>(meta);
    ITransaction *t = Transaction->Handle();
    fbic::cagir([&](ThrowStatusWrapper *st) {
        const unsigned bayraklar = d->stmt->getFlags(st);
        void *girisVeri = giris.isEmpty() ? nullptr : giris.data();
        if (bayraklar & IStatement::FLAG_HAS_CURSOR) {
            d->imlec = d->stmt->openCursor(st, t, girisMeta, girisVeri, d->cikisMeta, 0);
            fImlecAcik = true;
            fEof = false;
        } else if (!fAlanlar.isEmpty()) {
            d->stmt->execute(st, t, girisMeta, girisVeri, d->cikisMeta, d->cikis.data());
        } else {
            d->stmt->execute(st, t, girisMeta, girisVeri, nullptr, nullptr);
        }
        fEtkilenen = int(d->stmt->getAffectedRecords(st));
    });
    if (fImlecAcik) {
        Next();
    } else if (!fAlanlar.isEmpty()) {
        satirOku();
        fTekSatir = true;
        fEof = false;
    }
}

bool TSorgu::Next()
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
    const int sonuc = fbic::cagir([&](ThrowStatusWrapper *st) { return d->imlec->fetchNext(st, d->cikis.data()); });
    if (sonuc == IStatus::RESULT_OK) {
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
    d->imlecBirak();
    d->girisBirak();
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

void TSorgu::satirOku()
{
    IAttachment *a = Database->Attachment();
    ITransaction *t = Transaction->Handle();
    fSatir = QVector<QVariant>(fAlanlar.size());
    const char *buf = d->cikis.constData();
    fbic::cagir([&](ThrowStatusWrapper *st) {
        IMessageMetadata *m = d->cikisMeta;
        for (int k = 0; k < fAlanlar.size(); ++k) {
            const unsigned i = unsigned(k);
            const TAlanBilgisi &b = fAlanlar.at(k);
            if (*reinterpret_cast<const short *>(buf + m->getNullOffset(st, i)) != 0)
                continue;
            const char *yer = buf + m->getOffset(st, i);
            QVariant &v = fSatir[k];
            switch (b.Tip) {
            case SQL_TEXT:
            case SQL_VARYING: {
                QByteArray bayt;
                if (b.Tip == SQL_VARYING) {
                    quint16 uz;
                    std::memcpy(&uz, yer, 2);
                    bayt = QByteArray(yer + 2, uz);
                } else
                    bayt = QByteArray(yer, int(b.Uzunluk));
                if (b.KarakterSeti == csOctets) {
                    v = (b.Tip == SQL_TEXT && bayt.size() == 16) ? QVariant(baytlardanGuid(bayt)) : QVariant(bayt);
                } else {
                    QString s = QString::fromUtf8(bayt);
                    if (b.Tip == SQL_TEXT && KarakterAlanlariKirp) {
                        qsizetype e = s.size();
                        while (e > 0 && s.at(e - 1) == ' ')
                            --e;
                        s.truncate(e);
                    }
                    v = s;
                }
                break;
            }
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: {
                qint64 x = 0;
                if (b.Tip == SQL_SHORT) {
                    qint16 s;
                    std::memcpy(&s, yer, 2);
                    x = s;
                } else if (b.Tip == SQL_LONG) {
                    qint32 s;
                    std::memcpy(&s, yer, 4);
                    x = s;
                } else
                    std::memcpy(&x, yer, 8);
                if (b.Olcek == -4)
                    v = QVariant::fromValue(Currency::HamDegerden(x));
                else if (b.Olcek < 0)
                    v = double(x) / double(onUstu(-b.Olcek));
                else if (b.Tip == SQL_INT64)
                    v = qlonglong(x);
                else
                    v = int(x);
                break;
            }
            case SQL_FLOAT: {
                float f;
                std::memcpy(&f, yer, 4);
                v = double(f);
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                double f;
                std::memcpy(&f, yer, 8);
                v = f;
                break;
            }
            case SQL_BOOLEAN:
                v = *reinterpret_cast<const unsigned char *>(yer) != 0;
                break;
            case SQL_TYPE_DATE: {
                ISC_DATE x;
                std::memcpy(&x, yer, 4);
                unsigned y, ay, g;
                fbic::util()->decodeDate(x, &y, &ay, &g);
                v = QDate(int(y), int(ay), int(g));
                break;
            }
            case SQL_TYPE_TIME: {
                ISC_TIME x;
                std::memcpy(&x, yer, 4);
                unsigned s, dk, sn, kesir;
                fbic::util()->decodeTime(x, &s, &dk, &sn, &kesir);
                v = QTime(int(s), int(dk), int(sn), int(kesir / 10));
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP x;
                std::memcpy(&x, yer, sizeof(x));
                unsigned y, ay, g, s, dk, sn, kesir;
                fbic::util()->decodeDate(x.timestamp_date, &y, &ay, &g);
                fbic::util()->decodeTime(x.timestamp_time, &s, &dk, &sn, &kesir);
                v = QDateTime(QDate(int(y), int(ay), int(g)), QTime(int(s), int(dk), int(sn), int(kesir / 10)));
                break;
            }
            case SQL_BLOB: {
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
                if (b.AltTip == 1)
                    v = QString::fromUtf8(veri);
                else
                    v = veri;
                break;
            }
            default:
                throw TVeritabaniHatasi(QStringLiteral("%1 alanının tipi (%2) desteklenmiyor.").arg(b.Ad).arg(b.Tip));
            }
        }
    });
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

TVeriKumesi::TVeriKumesi(TVeritabani *veritabani) : fSorgu(std::make_unique<TSorgu>(veritabani))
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

void TVeriKumesi::Open()
{
    Close();
    Params();
    if (!fSorgu->Transaction && fSorgu->Database)
        fSorgu->Transaction = fSorgu->Database->DefaultTransaction();
    fSorgu->ExecQuery();
    fAcik = true;
    fHepsiGeldi = false;
    if (fSorgu->Open() && !fSorgu->Eof())
        fSatirlar << fSorgu->Satir();
    else
        fHepsiGeldi = true;
    fKonum = fSatirlar.isEmpty() ? -1 : 0;
    fEof = fSatirlar.isEmpty();
    fBof = true;
}

void TVeriKumesi::Close()
{
    fSorgu->Close();
    fSatirlar.clear();
    fKonum = -1;
    fAcik = false;
    fEof = fBof = true;
}

bool TVeriKumesi::birSatirDaha()
{
    if (fHepsiGeldi)
        return false;
    if (fSorgu->Next()) {
        fSatirlar << fSorgu->Satir();
        return true;
    }
    fHepsiGeldi = true;
    return false;
}

void TVeriKumesi::FetchAll()
{
    kapaliysaHata();
    while (birSatirDaha()) {
    }
}

void TVeriKumesi::kapaliysaHata() const
{
    if (!fAcik)
        throw TVeritabaniHatasi(QStringLiteral("Veri kümesi kapalı: işlem yapılamaz."));
}

void TVeriKumesi::First()
{
    kapaliysaHata();
    fKonum = fSatirlar.isEmpty() ? -1 : 0;
    fEof = fSatirlar.isEmpty();
    fBof = true;
}

void TVeriKumesi::Last()
{
    FetchAll();
    fKonum = int(fSatirlar.size()) - 1;
    fEof = fSatirlar.isEmpty();
    fBof = fSatirlar.size() <= 1;
}

void TVeriKumesi::Next()
{
    kapaliysaHata();
    if (fKonum + 1 < fSatirlar.size() || birSatirDaha()) {
        ++fKonum;
        fBof = false;
        fEof = false;
    } else
        fEof = true;
}

void TVeriKumesi::Prior()
{
    kapaliysaHata();
    if (fKonum > 0) {
        --fKonum;
        fEof = false;
        fBof = false;
    } else
        fBof = true;
}

QVariant TVeriKumesi::Value(int i) const
{
    kapaliysaHata();
    if (fKonum < 0 || fKonum >= fSatirlar.size())
        return QVariant();
    return fSatirlar.at(fKonum).value(i);
}

QVariant TVeriKumesi::FieldByName(const QString &ad) const
{
    kapaliysaHata();
    const int i = fSorgu->FieldIndex(ad);
    if (i < 0)
        throw TVeritabaniHatasi(QStringLiteral("%1 isimli alan bulunamadı.").arg(ad));
    return Value(i);
}
