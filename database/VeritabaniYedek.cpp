#include "database/VeritabaniYedek.h"

#include "database/FbHata.h"
#include "database/FbServis.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"

#include <QFile>
#include <QFileInfo>

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList kOkuma{u"read"_s, u"read_committed"_s, u"rec_version"_s, u"nowait"_s};

QVariant tek(TVeritabani &vt, TTransaction &tr, const QString &sql)
{
    TSorgu s(&vt, &tr);
    s.SetSQL(sql);
    s.ExecQuery();
    return s.Eof() ? QVariant() : s.Value(0);
}

void baglan(TVeritabani &vt, const QString &dosya, const QString &kullanici, const QString &sifre)
{
    vt.DatabaseName = dosya;
    vt.KullaniciAdi = kullanici.isEmpty() ? u"SYSDBA"_s : kullanici;
    vt.Sifre = sifre;
    vt.Connect();
}

} // namespace

TVeritabaniDurumu VeritabaniDurumunuOku(const QString &dosya, const QString &kullanici, const QString &sifre)
{
    TVeritabaniDurumu d;
    TVeritabani vt;
    baglan(vt, dosya, kullanici, sifre);
    TTransaction tr(&vt, kOkuma);
    tr.StartTransaction();
    QStringList tablolar;
    {
        TSorgu s(&vt, &tr);
        s.SetSQL(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                 u"RDB$VIEW_BLR IS NULL AND RDB$RELATION_TYPE IN (0, 1) ORDER BY 1"_s);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            tablolar << s.Value(0).toString();
    }
    if (tablolar.contains(u"DBVERSION"_s)) {
        TSorgu s(&vt, &tr);
        s.SetSQL(u"SELECT * FROM DBVERSION"_s);
        s.ExecQuery();
        if (!s.Eof()) {
            const int v = s.FieldIndex(u"VERSION"_s);
            if (v >= 0 && !s.Value(v).isNull())
                d.Surum = s.Value(v).toInt();
            const int r = s.FieldIndex(u"DURUM"_s);
            if (r >= 0)
                d.Durum = s.Value(r).toInt();
        }
    }
    // The names come from the catalogue and are quoted as they stand there.
    for (const QString &t : std::as_const(tablolar)) {
        if (t == u"DBVERSION"_s)
            continue;
        const QString ad = u'"' + QString(t).replace(u'"', u"\"\""_s) + u'"';
        if (!tek(vt, tr, u"SELECT FIRST 1 1 FROM "_s + ad).isNull()) {
            d.KayitVar = true;
            break;
        }
    }
    d.DigerBaglantilar = tek(vt, tr,
                             u"SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                             u"MON$ATTACHMENT_ID <> CURRENT_CONNECTION"_s)
                             .toInt();
    tr.Commit();
    vt.Disconnect();
    return d;
}

QString YedekDosyaAdi(const QString &dosya, int eskiSurum, int yeniSurum, const QDateTime &an)
{
    const QFileInfo f(dosya);
    return f.absolutePath() + u'/' + f.completeBaseName() + u"_Yedek_"_s + an.toString(u"yyyyMMdd_HHmmss"_s) +
           u"_V%1_V%2."_s.arg(eskiSurum).arg(yeniSurum) + f.suffix();
}

bool VeritabaniniYedekle(const QString &dosya, const QString &kullanici, const QString &sifre, int eskiSurum,
                         int yeniSurum, QString *yedek, QString *hata)
{
    const auto basarisiz = [&](const QString &neden) {
        if (hata)
            *hata = u"Güncelleme öncesi veritabanının yedeği alınamadı; güncelleme yapılmadı.\n"_s + neden;
        return false;
    };
    if (UzakVeritabaniMi(dosya)) {
        QString neden;
        if (!VeritabaniniServisleYedekle(dosya, kullanici, sifre, eskiSurum, yeniSurum, yedek, &neden))
            return basarisiz(neden);
        return true;
    }
    // A copy is whole only while no attachment writes to the file.
    try {
        const TVeritabaniDurumu d = VeritabaniDurumunuOku(dosya, kullanici, sifre);
        if (d.DigerBaglantilar > 0)
            return basarisiz(u"Veritabanı başka bir programda ya da bilgisayarda açık."_s);
    } catch (const TVeritabaniHatasi &e) {
        const QString acik = e.KullaniciMesaji();
        return basarisiz(acik.isEmpty() ? e.Mesaj() : acik);
    }
    QString hedef = YedekDosyaAdi(dosya, eskiSurum, yeniSurum, QDateTime::currentDateTime());
    for (int i = 2; QFileInfo::exists(hedef); ++i)
        hedef = YedekDosyaAdi(dosya, eskiSurum, yeniSurum, QDateTime::currentDateTime())
                    .replace(u"_V%1."_s.arg(yeniSurum), u"_V%1_%2."_s.arg(yeniSurum).arg(i));
    const QString gecici = hedef + u".gecici"_s;
    QFile::remove(gecici);
    if (!QFile::copy(dosya, gecici)) {
        QFile::remove(gecici);
        return basarisiz(u"Dosya kopyalanamadı (diskte yer ya da klasörde yazma izni olmayabilir): "_s + gecici);
    }
    if (QFileInfo(gecici).size() != QFileInfo(dosya).size()) {
        QFile::remove(gecici);
        return basarisiz(u"Kopya eksik yazıldı (diskte yer kalmamış olabilir)."_s);
    }
    try {
        TVeritabani dene;
        baglan(dene, gecici, kullanici, sifre);
        dene.Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        QFile::remove(gecici);
        return basarisiz(u"Kopya açılamadı: "_s + e.Mesaj());
    }
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        return basarisiz(u"Kopya yerine konamadı: "_s + hedef);
    }
    if (yedek)
        *yedek = hedef;
    return true;
}

bool VeritabaniniServisleYedekle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                 int eskiSurum, int yeniSurum, QString *yedek, QString *hata)
{
    // The name is made on the server's side of the path: the file is not visible from here.
    const QString yol = SunucudakiYol(veritabani);
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    const QString klasor = yol.left(ayrac + 1);
    QString ad = yol.mid(ayrac + 1);
    if (const qsizetype nokta = ad.lastIndexOf(u'.'); nokta > 0)
        ad.truncate(nokta);
    const QString hedef = klasor + ad + u"_Yedek_"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss"_s) +
                          u"_V%1_V%2.FBK"_s.arg(eskiSurum).arg(yeniSurum);
    TServisIstegi istek;
    istek.Eylem = isc_action_svc_backup;
    istek.Metinler = {{isc_spb_dbname, yol}, {isc_spb_bkp_file, hedef}};
    try {
        ServisCalistir(ServisYoneticisi(veritabani), kullanici.isEmpty() ? u"SYSDBA"_s : kullanici, sifre, istek);
    } catch (const TVeritabaniHatasi &e) {
        if (hata) {
            const QString acik = e.KullaniciMesaji();
            *hata = u"Sunucunun yedekleme hizmeti %1 yedeğini alamadı.\n"_s.arg(hedef) +
                    (acik.isEmpty() ? QString() : acik + u'\n') + e.Mesaj();
        }
        return false;
    }
    if (yedek)
        *yedek = hedef;
    return true;
}
