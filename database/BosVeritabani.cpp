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

// The kinds of code a file may carry: the name, whether it is of a kind the program's schema never has (a
// database-level trigger, an external routine, table or filter), and the columns of what the engine runs.
struct TKodTuru
{
    const char *etiket;
    const char *sql;
};
const TKodTuru kKodTurleri[] = {
    {"tetikleyicisi", "SELECT TRIM(RDB$TRIGGER_NAME), CASE WHEN RDB$TRIGGER_TYPE >= 8192 OR RDB$ENGINE_NAME IS NOT "
                      "NULL THEN 1 ELSE 0 END, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                      "RDB$TRIGGER_INACTIVE, RDB$TRIGGER_BLR, RDB$ENGINE_NAME, RDB$ENTRYPOINT FROM RDB$TRIGGERS"},
    {"paketi", "SELECT TRIM(RDB$PACKAGE_NAME), 0, RDB$PACKAGE_HEADER_SOURCE, RDB$PACKAGE_BODY_SOURCE FROM "
               "RDB$PACKAGES"},
    {"yordamı", "SELECT COALESCE(TRIM(RDB$PACKAGE_NAME) || '.', '') || TRIM(RDB$PROCEDURE_NAME), CASE WHEN "
                "RDB$ENGINE_NAME IS NOT NULL THEN 1 ELSE 0 END, RDB$PROCEDURE_TYPE, RDB$PROCEDURE_BLR, "
                "RDB$ENGINE_NAME, RDB$ENTRYPOINT FROM RDB$PROCEDURES"},
    {"fonksiyonu", "SELECT COALESCE(TRIM(RDB$PACKAGE_NAME) || '.', '') || TRIM(RDB$FUNCTION_NAME), CASE WHEN "
                   "RDB$MODULE_NAME IS NOT NULL OR RDB$ENGINE_NAME IS NOT NULL THEN 1 ELSE 0 END, RDB$FUNCTION_BLR, "
                   "RDB$MODULE_NAME, RDB$ENTRYPOINT, RDB$ENGINE_NAME, RDB$LEGACY_FLAG FROM RDB$FUNCTIONS"},
    {"görünümü", "SELECT TRIM(RDB$RELATION_NAME), 0, RDB$VIEW_BLR FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL"},
    {"hesaplanan alanı", "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME), 0, F.RDB$COMPUTED_BLR "
                         "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                         "WHERE F.RDB$COMPUTED_BLR IS NOT NULL"},
    {"dış tablosu",
     "SELECT TRIM(RDB$RELATION_NAME), 1, RDB$EXTERNAL_FILE FROM RDB$RELATIONS WHERE RDB$EXTERNAL_FILE IS NOT NULL"},
    {"blob süzgeci", "SELECT TRIM(RDB$FUNCTION_NAME), 1, RDB$MODULE_NAME, RDB$ENTRYPOINT, RDB$INPUT_SUB_TYPE, "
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

// One piece of code: its line of VeritabaniKodu, and whether its kind is foreign to the program's schema.
struct TKodParcasi
{
    QString Satir;
    bool DisKod = false;
};

QList<TKodParcasi> kodParcalari(TVeritabani &vt)
{
    QList<TKodParcasi> kod;
    TTransaction t(&vt, {u"read"_s, u"nowait"_s, u"concurrency"_s});
    for (const TKodTuru &tur : kKodTurleri) {
        TSorgu s(&vt, &t);
        s.SetSQL(QString::fromUtf8(tur.sql));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            QList<QVariant> degerler = s.Satir();
            const QString ad = degerler.takeFirst().toString();
            const bool dis = degerler.takeFirst().toInt() != 0;
            kod.append(
                {QString::fromUtf8(tur.etiket) + u'\t' + ad + u'\t' + QString::fromLatin1(satirOzeti(degerler)), dis});
        }
    }
    t.Commit();
    return kod;
}

// The kind and the name of a code line: what stays of a piece of the program from one data version to another.
QString turVeAd(const QString &satir)
{
    return satir.left(satir.lastIndexOf(u'\t'));
}

struct TSablonKodu
{
    QStringList Kod;
    int Surum = -1;
};

// The template's code and data version, read once per process (and per template file) from a copy: the template
// itself is never attached.
TSablonKodu sablonKodu(const QString &sablon, QString *hata)
{
    static QMutex kilit;
    static QHash<QString, TSablonKodu> okunan;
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
        TSablonKodu kod{VeritabaniKodu(vt), DBVersionOku(&vt).Version};
        vt.Disconnect();
        if (kod.Surum < 0)
            return {};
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
    for (const TKodParcasi &p : kodParcalari(vt))
        kod << p.Satir;
    return kod;
}

QString YabanciKodBul(TVeritabani &vt, const QString &sablon)
{
    QString hata;
    const TSablonKodu program = sablonKodu(sablon, &hata);
    if (!hata.isEmpty())
        return hata;
    const QSet<QString> bilinen(program.Kod.cbegin(), program.Kod.cend());
    QSet<QString> bilinenAdlar;
    for (const QString &satir : program.Kod)
        bilinenAdlar.insert(turVeAd(satir));
    const QList<TKodParcasi> kod = kodParcalari(vt);
    // What no version of the program has had is refused before anything else of the file is read; the version
    // itself is a row of the file.
    QStringList yabancilar;
    QStringList farkli;
    for (const TKodParcasi &p : kod) {
        if (bilinen.contains(p.Satir))
            continue;
        const QStringList parca = p.Satir.split(u'\t');
        const QString metin = parca.at(1) + u' ' + parca.at(0);
        if (p.DisKod || !bilinenAdlar.contains(turVeAd(p.Satir)))
            yabancilar << metin;
        else
            farkli << metin;
    }
    // Another data version has other bodies of the same pieces; only the program's own must be the same byte for
    // byte.
    if (yabancilar.isEmpty() && !farkli.isEmpty() && DBVersionOku(&vt).Version != program.Surum)
        farkli.clear();
    yabancilar += farkli;
    if (yabancilar.isEmpty())
        return {};
    constexpr int kGosterilen = 5;
    QString liste = yabancilar.mid(0, kGosterilen).join(u", "_s);
    if (yabancilar.size() > kGosterilen)
        liste += u" ve %1 tane daha"_s.arg(yabancilar.size() - kGosterilen);
    return u"Dosyada programın kendi veritabanında olmayan ya da ondan farklı kod var: %1. İçindeki kod "
           u"çalışabileceğinden dosya okunmadı."_s.arg(liste);
}
