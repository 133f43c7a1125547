#include "database/BosVeritabani.h"

#include "common/DosyaYazici.h"
#include "common/GeciciKlasor.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Log.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <exception>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
QString ozetDosyasi(const QString &sablon)
{
    return sablon + u".sha256"_s;
}

QByteArray dosyaOzeti(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return h.result().toHex();
}

QString okunanIz(TVeritabani &vt)
{
    TSorgu s(&vt, vt.DefaultTransaction());
    s.SetSQL(u"SELECT CAST(RDB$DESCRIPTION AS VARCHAR(200)) AS IZ FROM RDB$DATABASE"_s);
    s.ExecQuery();
    return s.Eof() ? QString() : s.FieldByName(u"IZ"_s).toString();
}

// Writes the whole of the source to the open target and forces it to the disk, hashing what went through.
bool kopyala(QFile &kaynak, QFile &hedef, QByteArray *ozet)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    QByteArray parca;
    for (;;) {
        parca = kaynak.read(1 << 20);
        if (parca.isEmpty())
            break;
        h.addData(parca);
        if (hedef.write(parca) != parca.size())
            return false;
    }
    if (kaynak.error() != QFileDevice::NoError || !hedef.flush() || ::fsync(hedef.handle()) != 0)
        return false;
    *ozet = h.result().toHex();
    return true;
}

// The kinds of code a file may carry: the name and the columns of what the engine runs, from the catalogue.
struct TKodTuru
{
    const char *etiket;
    const char *sql;
};
const TKodTuru kKodTurleri[] = {
    {"tetikleyicisi", "SELECT TRIM(RDB$TRIGGER_NAME), RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                      "RDB$TRIGGER_INACTIVE, RDB$TRIGGER_BLR, RDB$ENGINE_NAME, RDB$ENTRYPOINT FROM RDB$TRIGGERS"},
    {"paketi", "SELECT TRIM(RDB$PACKAGE_NAME), RDB$PACKAGE_HEADER_SOURCE, RDB$PACKAGE_BODY_SOURCE FROM RDB$PACKAGES"},
    {"yordamı", "SELECT COALESCE(TRIM(RDB$PACKAGE_NAME) || '.', '') || TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_TYPE, "
                "RDB$PROCEDURE_BLR, RDB$ENGINE_NAME, RDB$ENTRYPOINT FROM RDB$PROCEDURES"},
    {"fonksiyonu", "SELECT COALESCE(TRIM(RDB$PACKAGE_NAME) || '.', '') || TRIM(RDB$FUNCTION_NAME), RDB$FUNCTION_BLR, "
                   "RDB$MODULE_NAME, RDB$ENTRYPOINT, RDB$ENGINE_NAME, RDB$LEGACY_FLAG FROM RDB$FUNCTIONS"},
    {"görünümü", "SELECT TRIM(RDB$RELATION_NAME), RDB$VIEW_BLR FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL"},
    {"hesaplanan alanı", "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME), F.RDB$COMPUTED_BLR "
                         "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                         "WHERE F.RDB$COMPUTED_BLR IS NOT NULL"},
    {"dış tablosu",
     "SELECT TRIM(RDB$RELATION_NAME), RDB$EXTERNAL_FILE FROM RDB$RELATIONS WHERE RDB$EXTERNAL_FILE IS NOT NULL"},
    {"blob süzgeci", "SELECT TRIM(RDB$FUNCTION_NAME), RDB$MODULE_NAME, RDB$ENTRYPOINT, RDB$INPUT_SUB_TYPE, "
                     "RDB$OUTPUT_SUB_TYPE FROM RDB$FILTERS"},
};

// Every value with its length, so that no two rows give the same digest.
QByteArray satirOzeti(const QList<QVariant> &degerler)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QVariant &v : degerler) {
        if (v.isNull()) {
            h.addData("-");
            continue;
        }
        const QByteArray b = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        h.addData(QByteArray::number(b.size()) + ':' + b);
    }
    return h.result().toHex();
}

// The template's code, read once per process (and per template file) from a copy: the template itself is never
// attached.
QStringList sablonKodu(const QString &sablon, QString *hata)
{
    static QMutex kilit;
    static QHash<QString, QStringList> okunan;
    const QFileInfo bilgi(sablon);
    QFile ozetF(ozetDosyasi(sablon));
    const QString anahtar = bilgi.absoluteFilePath() + u'|' + QString::number(bilgi.size()) + u'|' +
                            QString::number(bilgi.lastModified().toMSecsSinceEpoch()) + u'|' +
                            QString::fromLatin1(ozetF.open(QIODevice::ReadOnly) ? ozetF.readAll().trimmed() : "");
    QMutexLocker k(&kilit);
    if (const auto i = okunan.constFind(anahtar); i != okunan.cend())
        return *i;
    QTemporaryDir klasor(GeciciKlasorSablonu());
    const QString kopya = klasor.filePath(u"SABLON.FDB"_s);
    *hata = u"Programın boş veritabanı okunamadığından dosya denetlenemedi: %1"_s.arg(sablon);
    if (!bilgi.isFile() || !klasor.isValid() || !QFile::copy(sablon, kopya))
        return {};
    try {
        TVeritabani vt;
        vt.DatabaseName = kopya;
        vt.TetikleyicilerKapali = true;
        vt.Connect();
        const QStringList kod = VeritabaniKodu(vt);
        vt.Disconnect();
        okunan.insert(anahtar, kod);
        hata->clear();
        return kod;
    } catch (const TVeritabaniHatasi &e) {
        qCWarning(lcDatabase) << "the template's code could not be read:" << e.Mesaj();
        return {};
    }
}
} // namespace

QString YapiIzi(const QStringList &tasarim, int surum)
{
    const QByteArray ozet = QCryptographicHash::hash(tasarim.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
    return u"PELORIN-BOS-VERITABANI %1 %2"_s.arg(surum).arg(QString::fromLatin1(ozet));
}

bool BosVeritabaniYaz(const QStringList &tasarim, int surum, const QString &hedef, QStringList *hatalar)
{
    const QString gecici = hedef + u".yapiliyor"_s;
    QFile::remove(gecici);
    QFile::remove(hedef);
    QFile::remove(ozetDosyasi(hedef));
    const auto hata = [&](const QStringList &neden) {
        if (hatalar)
            *hatalar << neden;
        QFile::remove(gecici);
        return false;
    };

    TVeriTAsarimi t;
    bool tamam = false;
    try {
        t.SetXML(tasarim);
        tamam = CreateDataBase(t.Tablolar, gecici, false, surum, false, false, false, u"SYSDBA"_s, QString());
    } catch (const std::exception &e) {
        t.Tablolar.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
    }
    if (!tamam)
        return hata(t.Tablolar.VeritabaniBaglantiHatalari + t.Tablolar.VeritabaniBaglantiHataAyrintilari);
    try {
        TVeritabani vt;
        vt.DatabaseName = gecici;
        vt.Connect();
        // The mark is made of hex digits and the version only, so it is pasted as it is.
        vt.Calistir(u"COMMENT ON DATABASE IS '"_s + YapiIzi(tasarim, surum) + u"'"_s, vt.DefaultUpdateTransaction());
        vt.DefaultUpdateTransaction()->Commit();
        vt.Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        return hata({u"Şablonun işareti yazılamadı."_s, e.Mesaj()});
    }
    const QByteArray ozet = dosyaOzeti(gecici);
    QString neden;
    if (ozet.isEmpty() || !DosyayaYaz(ozetDosyasi(hedef), ozet + '\n', &neden))
        return hata({u"Şablonun özeti yazılamadı: %1"_s.arg(ozetDosyasi(hedef)), neden});
    if (!QFile::rename(gecici, hedef))
        return hata({u"Şablon yerine konamadı: %1"_s.arg(hedef)});
    return true;
}

bool BosVeritabaniKopyala(const QString &sablon, const QString &hedef, const QStringList &tasarim, int surum,
                          const QString &kullanici, const QString &sifre, QString *neden)
{
    const auto olmadi = [&](const QString &n, bool sil) {
        if (sil)
            QFile::remove(hedef);
        if (neden)
            *neden = n;
        return false;
    };
    QFile ozetF(ozetDosyasi(sablon));
    const QByteArray beklenen = ozetF.open(QIODevice::ReadOnly) ? ozetF.readAll().trimmed() : QByteArray();
    QFile kaynak(sablon);
    if (beklenen.isEmpty() || !kaynak.open(QIODevice::ReadOnly))
        return olmadi(u"Şablon ya da özeti okunamadı: %1"_s.arg(sablon), false);
    // Only a file that this copy made is ever removed again. Unbuffered, so a short write shows in its count; the
    // owner's only from the start, as it is to hold books.
    QFile h(hedef);
    if (!h.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                QFile::ReadOwner | QFile::WriteOwner))
        return olmadi(u"%1 yazılamadı: %2"_s.arg(hedef, h.errorString()), false);
    QByteArray ozet;
    const bool yazildi = kopyala(kaynak, h, &ozet);
    h.close();
    if (!yazildi)
        return olmadi(u"Şablon %1 adıyla kopyalanamadı."_s.arg(hedef), true);
    if (ozet != beklenen)
        return olmadi(u"Şablon bozuk: özeti tutmuyor."_s, true);
    try {
        TVeritabani vt;
        vt.DatabaseName = hedef;
        vt.KullaniciAdi = kullanici;
        vt.Sifre = sifre;
        vt.Connect();
        const TDBVersiyonu v = DBVersionOku(&vt);
        const QString iz = okunanIz(vt);
        vt.Disconnect();
        if (v.Version != surum)
            return olmadi(u"Şablonun veri sürümü %1, programınki %2."_s.arg(v.Version).arg(surum), true);
        if (v.Durum != 0)
            return olmadi(u"Şablonda yarım kalmış bir güncelleme işareti var."_s, true);
        if (iz != YapiIzi(tasarim, surum))
            return olmadi(u"Şablon başka bir veri tasarımından yapılmış."_s, true);
    } catch (const std::exception &e) {
        return olmadi(u"Şablon açılamadı: %1"_s.arg(QString::fromUtf8(e.what())), true);
    }
    return true;
}

QStringList VeritabaniKodu(TVeritabani &vt)
{
    QStringList kod;
    TTransaction t(&vt, {u"read"_s, u"nowait"_s, u"concurrency"_s});
    for (const TKodTuru &tur : kKodTurleri) {
        TSorgu s(&vt, &t);
        s.SetSQL(QString::fromUtf8(tur.sql));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            QList<QVariant> degerler = s.Satir();
            const QString ad = degerler.takeFirst().toString();
            kod << QString::fromUtf8(tur.etiket) + u'\t' + ad + u'\t' + QString::fromLatin1(satirOzeti(degerler));
        }
    }
    t.Commit();
    return kod;
}

QString YabanciKodBul(TVeritabani &vt, const QString &sablon)
{
    QString hata;
    const QStringList program = sablonKodu(sablon, &hata);
    if (!hata.isEmpty())
        return hata;
    const QSet<QString> bilinen(program.cbegin(), program.cend());
    QStringList yabancilar;
    for (const QString &satir : VeritabaniKodu(vt)) {
        if (bilinen.contains(satir))
            continue;
        const QStringList p = satir.split(u'\t');
        yabancilar << p.at(1) + u' ' + p.at(0);
    }
    if (yabancilar.isEmpty())
        return {};
    constexpr int kGosterilen = 5;
    QString liste = yabancilar.mid(0, kGosterilen).join(u", "_s);
    if (yabancilar.size() > kGosterilen)
        liste += u" ve %1 tane daha"_s.arg(yabancilar.size() - kGosterilen);
    return u"Dosyada programın kendi veritabanında olmayan ya da ondan farklı kod var: %1. İçindeki kod "
           u"çalışabileceğinden dosya okunmadı."_s.arg(liste);
}
