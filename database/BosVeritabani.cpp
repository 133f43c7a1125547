#include "database/BosVeritabani.h"

#include "common/DosyaYazici.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"

#include <QCryptographicHash>
#include <QFile>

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
    // Only a file that this copy made is ever removed again. Unbuffered, so a short write shows in its count.
    QFile h(hedef);
    if (!h.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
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
