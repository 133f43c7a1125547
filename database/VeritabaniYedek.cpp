#include "database/VeritabaniYedek.h"

#include "common/DosyaYazici.h"
#include "database/BosVeritabani.h"
#include "database/FbHata.h"
#include "database/FbServis.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// The tables of the database's users, named as the catalogue stores them (views and system tables left out).
QStringList tabloAdlari(TVeritabani &vt, TTransaction &tr)
{
    QStringList tablolar;
    TSorgu s(&vt, &tr);
    s.SetSQL(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
             u"RDB$VIEW_BLR IS NULL AND RDB$RELATION_TYPE IN (0, 1) ORDER BY 1"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        tablolar << s.Value(0).toString();
    return tablolar;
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
    const QStringList tablolar = tabloAdlari(vt, tr);
    if (tablolar.contains(u"DBVERSION"_s)) {
        const TDBVersiyonu v = DBVersionSatiriniOku(vt, tr);
        d.Surum = v.Version;
        d.Durum = v.Durum;
    }
    // The names come from the catalogue and are quoted as they stand there.
    for (const QString &t : std::as_const(tablolar)) {
        if (t == u"DBVERSION"_s)
            continue;
        if (!tek(vt, tr, u"SELECT FIRST 1 1 FROM "_s + TirnakliAd(t)).isNull()) {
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

QString KullanilmayanDosyaAdi(const QString &yol)
{
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    const qsizetype nokta = yol.lastIndexOf(u'.');
    const qsizetype son = nokta > ayrac + 1 ? nokta : yol.size();
    QString ad = yol;
    for (int i = 2; QFileInfo::exists(ad); ++i)
        ad = yol.left(son) + u'_' + QString::number(i) + yol.mid(son);
    return ad;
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
    const QString hedef =
        KullanilmayanDosyaAdi(YedekDosyaAdi(dosya, eskiSurum, yeniSurum, QDateTime::currentDateTime()));
    const QString gecici = hedef + u".gecici"_s;
    QFile::remove(gecici);
    if (!QFile::copy(dosya, gecici)) {
        QFile::remove(gecici);
        return basarisiz(u"Dosya kopyalanamadı (diskte yer ya da klasörde yazma izni olmayabilir): "_s + gecici);
    }
    QFile::setPermissions(gecici, QFile::ReadOwner | QFile::WriteOwner);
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

namespace {

// The folder (with its separator) and the file name without its extension of a path on the machine that holds it:
// a server's path is not visible from here.
std::pair<QString, QString> klasorVeAd(const QString &yol)
{
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    QString ad = yol.mid(ayrac + 1);
    if (const qsizetype nokta = ad.lastIndexOf(u'.'); nokta > 0)
        ad.truncate(nokta);
    return {yol.left(ayrac + 1), ad};
}

QString anMetni()
{
    return QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss"_s);
}

} // namespace

bool YedekDosyasiAc(const QString &yol, QString *hata)
{
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        f.close();
        if (QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner))
            return true;
        QFile::remove(yol);
    }
    if (hata)
        *hata = u"Yedek dosyası oluşturulamadı (klasörde yazma izni olmayabilir): "_s + yol;
    return false;
}

bool VeritabaniniServisleYedekle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                 int eskiSurum, int yeniSurum, QString *yedek, QString *hata)
{
    const QString yol = SunucudakiYol(veritabani);
    const auto [klasor, ad] = klasorVeAd(yol);
    const QString an = anMetni();
    const QString hedef =
        KullanilmayanDosyaAdi(klasor + ad + u"_Yedek_"_s + an + u"_V%1_V%2.FBK"_s.arg(eskiSurum).arg(yeniSurum));
    const bool yerel = !UzakVeritabaniMi(veritabani);
    if (yerel && !YedekDosyasiAc(hedef, hata))
        return false;
    TServisIstegi istek;
    istek.Eylem = isc_action_svc_backup;
    istek.Metinler = {{isc_spb_dbname, yol}, {isc_spb_bkp_file, hedef}};
    try {
        ServisCalistir(ServisYoneticisi(veritabani), kullanici.isEmpty() ? u"SYSDBA"_s : kullanici, sifre, istek);
    } catch (const TVeritabaniHatasi &e) {
        if (yerel)
            QFile::remove(hedef);
        if (hata)
            *hata = e.AciklamaliMesaj(u"Sunucunun yedekleme hizmeti %1 yedeğini alamadı."_s.arg(hedef));
        return false;
    }
    if (yerel && !YedekOzetiniYaz(hedef, hata)) {
        QFile::remove(hedef);
        return false;
    }
    if (yedek)
        *yedek = hedef;
    return true;
}

// ---- The digest kept beside a backup ----

namespace {

// The SHA-256 of a file read from here, in lower-case hex; empty when it cannot be read.
QByteArray dosyaOzeti(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    if (!ozet.addData(&f) || f.error() != QFileDevice::NoError)
        return {};
    return ozet.result().toHex();
}

} // namespace

QString YedekOzetDosyasi(const QString &yedek)
{
    return yedek + u".sha256"_s;
}

bool YedekOzetiniYaz(const QString &yedek, QString *hata)
{
    const QByteArray ozet = dosyaOzeti(yedek);
    if (ozet.isEmpty()) {
        if (hata)
            *hata = u"Yedeğin özeti çıkarılamadı; yedek dosyası okunamıyor: %1"_s.arg(QDir::toNativeSeparators(yedek));
        return false;
    }
    return DosyayaYaz(YedekOzetDosyasi(yedek), ozet + "  " + QFileInfo(yedek).fileName().toUtf8() + '\n', hata,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TYedekOzetDurumu YedekOzetiniDenetle(const QString &yedek, QString *hata)
{
    const auto sonuc = [&](TYedekOzetDurumu d, const QString &neden) {
        if (hata)
            *hata = neden;
        return d;
    };
    const QString ad = QDir::toNativeSeparators(yedek);
    QFile kayit(YedekOzetDosyasi(yedek));
    if (!kayit.exists())
        return TYedekOzetDurumu::Yok;
    // the digest, then the name: only the digest counts, a copied backup keeps its digest file under a new name
    const QByteArray beklenen = kayit.open(QIODevice::ReadOnly) ? kayit.read(200).trimmed().left(64) : QByteArray();
    static const QRegularExpression onaltilik(u"^[0-9a-f]{64}$"_s);
    if (!onaltilik.match(QString::fromLatin1(beklenen)).hasMatch())
        return sonuc(TYedekOzetDurumu::Tutmuyor,
                     u"Yedeğin özet dosyası okunamadı ya da bozuk; yedeğin sağlam olduğu denetlenemiyor.\n%1"_s.arg(
                         QDir::toNativeSeparators(kayit.fileName())));
    const QByteArray bulunan = dosyaOzeti(yedek);
    if (bulunan.isEmpty())
        return sonuc(TYedekOzetDurumu::Okunamadi, u"Yedek dosyası okunamadı.\n%1"_s.arg(ad));
    if (bulunan != beklenen)
        return sonuc(
            TYedekOzetDurumu::Tutmuyor,
            u"Yedek dosyası alındığından beri değişmiş ya da bozulmuş: yanındaki özeti tutmuyor.\n%1"_s.arg(ad));
    return TYedekOzetDurumu::Tutuyor;
}

// ---- Restoring a whole-database backup ----

namespace {

const QString kSonSatir = u"finishing, closing, and going home"_s;
const QString kEksik = u"Yedek dosyası eksik ya da bozuk: geri yükleme sonuna varmadan bitti (dosya yarıda kesilmiş ya "
                       u"da eksik kopyalanmış olabilir)."_s;
const QString kDegil = u"Seçilen dosya bu programın veritabanının yedeği değil."_s;
// What every data version of the program has had: the login and the firm list read them first.
const QStringList kTemelTablolar{u"YON_KULLANICILAR"_s, u"GNL_FIRMA_LISTESI"_s};

// The service's lines one by one, without the tool's prefix.
QStringList araciAtilmis(const QStringList &cikti)
{
    QStringList satirlar;
    for (const QString &parca : cikti)
        for (const QString &satir : parca.split(u'\n')) {
            QString s = satir.trimmed();
            if (s.startsWith(u"gbak:"_s))
                s = s.mid(5).trimmed();
            satirlar << s;
        }
    return satirlar;
}

// The reason's first line is what went wrong; the user also learns that nothing was replaced.
QString degismedi(const QString &neden)
{
    const qsizetype son = neden.indexOf(u'\n');
    const QString ilk = son < 0 ? neden : neden.left(son);
    return ilk + u" Geri yükleme yapılmadı; veritabanı olduğu gibi duruyor."_s + (son < 0 ? QString() : neden.mid(son));
}

// One restore of the backup into hedef, a path on the service's machine; false with the reason.
bool servisleGeriYukle(const QString &yonetici, const QString &kullanici, const QString &sifre, const QString &yedek,
                       const QString &hedef, bool ustune, const std::function<void(const QString &)> &satirGeldi,
                       QString *neden)
{
    TServisIstegi istek;
    istek.Eylem = isc_action_svc_restore;
    istek.Metinler = {{isc_spb_bkp_file, yedek}, {isc_spb_dbname, hedef}};
    istek.Sayilar = {{isc_spb_options, quint32(ustune ? isc_spb_res_replace : isc_spb_res_create)}};
    istek.Bayraklar = {isc_spb_verbose};
    try {
        ServisCalistir(yonetici, kullanici, sifre, istek, satirGeldi);
        return true;
    } catch (const TVeritabaniHatasi &e) {
        *neden = e.AciklamaliMesaj(e.Mesaj().contains(u"Backup incomplete"_s) ? kEksik
                                                                              : u"Yedek dosyası geri yüklenemedi."_s);
        return false;
    }
}

// Drops a database of a server, which removes no file for its clients otherwise. A failure only stays in the log: it
// costs room on the server, never data.
void sunucudakiniKaldir(const QString &ad, const QString &kullanici, const QString &sifre)
{
    try {
        TVeritabani vt;
        vt.TetikleyicilerKapali = true;
        baglan(vt, ad, kullanici, sifre);
        vt.VeritabaniniKaldir();
    } catch (const TVeritabaniHatasi &e) {
        qWarning("the restored copy %s stays on the server: %s", qUtf8Printable(ad), qUtf8Printable(e.Mesaj()));
    }
}

} // namespace

QMap<QString, qint64> GeriYuklenenKayitSayilari(const QStringList &cikti)
{
    static const QRegularExpression sayi(u"^(\\d+) records restored$"_s);
    const QString tabloBasi = u"restoring data for table "_s;
    QMap<QString, qint64> sayilar;
    QString tablo;
    for (const QString &s : araciAtilmis(cikti)) {
        if (s.startsWith(tabloBasi)) {
            tablo = s.mid(tabloBasi.size()).trimmed();
            sayilar.insert(tablo, 0);
        } else if (const QRegularExpressionMatch m = sayi.match(s); m.hasMatch() && !tablo.isEmpty()) {
            sayilar[tablo] = m.captured(1).toLongLong();
        }
    }
    return sayilar;
}

bool GeriYuklenenVeritabaniniDenetle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                     const QStringList &cikti, int programSurumu, const QStringList &programTablolari,
                                     const QString &sablon, QString *hata)
{
    const auto red = [&](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    // A backup cut short makes the engine ask for its next volume and end without a failure.
    if (!araciAtilmis(cikti).contains(kSonSatir))
        return red(kEksik);
    try {
        TVeritabani vt;
        vt.TetikleyicilerKapali = true;
        baglan(vt, veritabani, kullanici, sifre);
        // It becomes the program's database: nothing of it but the catalogue is read before its code is known.
        if (const QString yabanci = YabanciKodBul(vt, sablon); !yabanci.isEmpty())
            return red(kDegil + u'\n' + yabanci);
        TTransaction tr(&vt, kOkuma);
        tr.StartTransaction();
        const QStringList tablolar = tabloAdlari(vt, tr);
        if (!tablolar.contains(u"DBVERSION"_s))
            return red(kDegil + u"\nYedekte veri sürümü tablosu (DBVERSION) yok."_s);
        const int surum = DBVersionSatiriniOku(vt, tr).Version;
        if (surum < 0)
            return red(kDegil + u"\nYedeğin veri sürümü tablosunda (DBVERSION) sürüm yok."_s);
        if (surum > programSurumu)
            return red(u"Seçilen yedek programın daha yeni bir sürümüne ait (veri sürümü %1; bu programın veri sürümü "
                       u"%2). Lütfen programın güncel sürümünü kurunuz."_s.arg(surum)
                           .arg(programSurumu));
        QStringList eksikler;
        for (const QString &t : surum == programSurumu ? programTablolari : kTemelTablolar)
            if (!tablolar.contains(t, Qt::CaseInsensitive))
                eksikler << t;
        if (!eksikler.isEmpty())
            return red(kDegil + u"\nYedekte programın şu tabloları yok: "_s + eksikler.join(u", "_s) + u'.');
        QStringList farklar;
        const QMap<QString, qint64> sayilar = GeriYuklenenKayitSayilari(cikti);
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
            const qint64 bulunan = tablolar.contains(it.key())
                                       ? tek(vt, tr, u"SELECT COUNT(*) FROM "_s + TirnakliAd(it.key())).toLongLong()
                                       : 0;
            if (bulunan != it.value())
                farklar << u"%1: yedekte %2 kayıt, geri yüklenen veritabanında %3 kayıt"_s.arg(it.key())
                               .arg(it.value())
                               .arg(bulunan);
        }
        tr.Commit();
        vt.Disconnect();
        if (!farklar.isEmpty())
            return red(u"Geri yüklenen veritabanı yedekteki kayıtları tam tutmuyor.\n"_s + farklar.join(u'\n'));
    } catch (const TVeritabaniHatasi &e) {
        return red(e.AciklamaliMesaj(u"Geri yüklenen veritabanı açılamadı."_s));
    }
    return true;
}

QString GeriYuklemeCalismaAdi(const QString &veritabani)
{
    return SunucudakiYol(veritabani.trimmed()) + u".geriyukleniyor"_s;
}

namespace {

// The file a restore of this machine writes into: inside the working folder, whose rights are its owner's alone
// from the start. The engine gives every file it creates rights for its group as well, whatever the file had.
QString calismaDosyasi(const QString &klasor, const QString &veritabani)
{
    return klasor + u'/' + QFileInfo(veritabani).fileName();
}

} // namespace

bool YarimKalanGeriYuklemeyiKaldir(const QString &veritabani)
{
    if (UzakVeritabaniMi(veritabani))
        return true;
    const QString calisma = GeriYuklemeCalismaAdi(veritabani);
    const QFileInfo bilgi(calisma);
    if (!bilgi.exists() && !bilgi.isSymLink())
        return true;
    // a folder of a restore holds its one file; a plain file is what older restores left
    const bool kaldirildi =
        bilgi.isDir() && !bilgi.isSymLink() ? QDir(calisma).removeRecursively() : QFile::remove(calisma);
    if (!kaldirildi)
        qWarning("an unfinished restore stays beside the database: %s", qUtf8Printable(calisma));
    return kaldirildi;
}

bool VeritabaniniGeriYukle(const QString &yedek, const QString &veritabani, const QString &kullanici,
                           const QString &sifre, int programSurumu, const QStringList &programTablolari,
                           const QString &sablon, const std::function<void(const QString &)> &satirGeldi,
                           QString *eskisi, QString *hata)
{
    const auto red = [&](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    // A changed byte restores as a success when nothing checks it: a backup whose digest does not match is refused.
    {
        QString neden;
        const TYedekOzetDurumu ozet = YedekOzetiniDenetle(yedek, &neden);
        if (ozet == TYedekOzetDurumu::Tutmuyor || ozet == TYedekOzetDurumu::Okunamadi)
            return red(degismedi(neden));
    }
    const QString ad = veritabani.trimmed();
    const bool uzak = UzakVeritabaniMi(ad);
    const QString yol = SunucudakiYol(ad);
    const QString onek = ad.left(ad.size() - yol.size()); // "host:" of a server
    const QString calismaAdi = GeriYuklemeCalismaAdi(ad);
    const QString calisma = uzak ? calismaAdi : calismaDosyasi(calismaAdi, ad);
    const QString yonetici = ServisYoneticisi(ad);
    const QString kullaniciAdi = kullanici.isEmpty() ? u"SYSDBA"_s : kullanici;

    // Another program's changes would go on into the file put aside. A file of this machine that no longer opens is
    // what a restore is for; a server's is kept only through its own backup, which needs it open.
    bool eskiVar = !uzak && QFileInfo::exists(ad);
    if (uzak || eskiVar) {
        try {
            if (VeritabaniDurumunuOku(ad, kullaniciAdi, sifre).DigerBaglantilar > 0)
                return red(u"Veritabanı başka bir programda ya da bilgisayarda açık; geri yükleme yapılmadı."_s);
            eskiVar = true;
        } catch (const TVeritabaniHatasi &e) {
            if (uzak && e.Tur() != TVtHataTuru::DosyaYok)
                return red(u"Sunucudaki veritabanı açılamadığı için kenara yedeği alınamıyor; geri yükleme yapılmadı."_s
                           u"\nVeritabanı dosyasını sunucuda elle kenara aldıktan sonra yeniden deneyiniz.\n"_s +
                           e.Mesaj());
        }
    }

    // Restored beside the database first, and checked there: nothing is replaced by a backup that is cut, foreign
    // or of a newer program.
    const auto calismayiKaldir = [&] {
        if (uzak)
            sunucudakiniKaldir(onek + calisma, kullaniciAdi, sifre);
        else
            YarimKalanGeriYuklemeyiKaldir(ad);
    };
    QStringList cikti;
    QString neden;
    if (!uzak) {
        YarimKalanGeriYuklemeyiKaldir(ad);
        if (!QDir().mkdir(calismaAdi, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return red(degismedi(u"Geri yükleme için çalışma klasörü oluşturulamadı (klasörde yazma izni ya da diskte "
                                 u"yer olmayabilir): "_s +
                                 QDir::toNativeSeparators(calismaAdi)));
    }
    if (!servisleGeriYukle(
            yonetici, kullaniciAdi, sifre, yedek, calisma, uzak,
            [&](const QString &satir) {
                cikti << satir;
                if (satirGeldi)
                    satirGeldi(satir);
            },
            &neden)) {
        calismayiKaldir();
        return red(degismedi(neden));
    }
    if (!uzak)
        QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner);
    if (!GeriYuklenenVeritabaniniDenetle(onek + calisma, kullaniciAdi, sifre, cikti, programSurumu, programTablolari,
                                         sablon, &neden)) {
        calismayiKaldir();
        return red(degismedi(neden));
    }

    const auto [klasor, adi] = klasorVeAd(yol);
    QString eski;
    if (!uzak) {
        if (eskiVar) {
            eski = KullanilmayanDosyaAdi(klasor + adi + u"_GeriYuklemeOncesi_"_s + anMetni() + u".FDB"_s);
            if (!QFile::rename(ad, eski)) {
                calismayiKaldir();
                return red(u"Veritabanı dosyası kenara alınamadı (başka bir program kullanıyor olabilir): "_s + ad);
            }
        }
        if (!QFile::rename(calisma, ad)) {
            if (eskiVar)
                QFile::rename(eski, ad);
            calismayiKaldir();
            return red(u"Geri yüklenen veritabanı yerine konamadı: "_s + ad);
        }
        calismayiKaldir();
        if (eskisi)
            *eskisi = eski;
        return true;
    }

    // A server renames nothing for its clients: the database is kept as a backup beside it, and the checked backup
    // is restored over it.
    if (eskiVar) {
        // the service writes over a file under the name
        eski = KullanilmayanDosyaAdi(klasor + adi + u"_GeriYuklemeOncesi_"_s + anMetni() + u".FBK"_s);
        TServisIstegi istek;
        istek.Eylem = isc_action_svc_backup;
        istek.Metinler = {{isc_spb_dbname, yol}, {isc_spb_bkp_file, eski}};
        try {
            ServisCalistir(yonetici, kullaniciAdi, sifre, istek);
        } catch (const TVeritabaniHatasi &e) {
            calismayiKaldir();
            return red(degismedi(u"Sunucudaki veritabanının kenara yedeği alınamadı.\n"_s + e.Mesaj()));
        }
    }
    QStringList ikinci;
    if (!servisleGeriYukle(
            yonetici, kullaniciAdi, sifre, yedek, yol, true, [&](const QString &satir) { ikinci << satir; }, &neden) ||
        !GeriYuklenenVeritabaniniDenetle(ad, kullaniciAdi, sifre, ikinci, programSurumu, programTablolari, sablon,
                                         &neden))
        return red(u"Denetlenen yedek sunucudaki veritabanının yerine konamadı."_s +
                   (eski.isEmpty() ? QString() : u"\nEski veritabanının yedeği: "_s + eski) +
                   u"\nDenetlenen kopya sunucuda: "_s + calisma + u'\n' + neden);
    calismayiKaldir();
    if (eskisi)
        *eskisi = eski;
    return true;
}
