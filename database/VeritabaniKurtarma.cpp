#include "database/VeritabaniKurtarma.h"

#include "database/FbHata.h"
#include "database/FbServis.h"
#include "database/VeritabaniYedek.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

bool yerelDosya(const QString &dosya)
{
    // "host:/path" and "host/port:/path" name a server's file; a drive letter is not used on this platform
    return !dosya.contains(u':');
}

QString zaman()
{
    return QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss"_s);
}

TKurtarmaSonucu hata(const QString &ilk, const QString &ayrinti = QString())
{
    TKurtarmaSonucu s;
    s.Hata = ayrinti.isEmpty() ? ilk : ilk + u'\n' + ayrinti;
    return s;
}

} // namespace

QString KurtarmaKlasoru(const QString &dosya)
{
    const QFileInfo f(dosya);
    return f.absoluteDir().filePath(f.completeBaseName() + u"_Kurtarma_"_s + zaman());
}

TKurtarmaSonucu VeritabaniniKurtar(const QString &dosya, const QString &kullanici, const QString &sifre,
                                   int programSurumu, const QStringList &programTablolari, const QString &sablon,
                                   const std::function<void(const QString &)> &satirGeldi)
{
    if (dosya.trimmed().isEmpty() || !yerelDosya(dosya))
        return hata(u"Kurtarma yalnızca bu bilgisayardaki bir veritabanı dosyasında yapılabilir."_s);
    const QFileInfo bilgi(dosya);
    if (!bilgi.isFile())
        return hata(u"Kurtarılacak dosya bulunamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)));
    const QString klasor = KurtarmaKlasoru(dosya);
    if (!QDir().mkpath(klasor))
        return hata(u"Kurtarma klasörü oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(klasor)));
    QFile::setPermissions(klasor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QDir k(klasor);
    const QString kopya = k.filePath(u"KOPYA.FDB"_s), yedek = k.filePath(u"KURTARMA.FBK"_s),
                  kurtarilan = k.filePath(bilgi.completeBaseName() + u"_Kurtarilan.FDB"_s);
    const auto satir = [&](const QString &s) {
        if (satirGeldi)
            satirGeldi(s);
    };

    // the damaged file is only read, by the copy
    if (!QFile::copy(dosya, kopya))
        return hata(u"Veritabanı dosyası kopyalanamadı; kurtarma yapılmadı."_s, QDir::toNativeSeparators(dosya));
    QFile::setPermissions(kopya, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString yonetici = ServisYoneticisi(kopya);

    TKurtarmaSonucu sonuc;
    // validation and mend report the damage they meet as failures; the backup that follows decides
    TServisIstegi dogrula;
    dogrula.Eylem = isc_action_svc_repair;
    dogrula.Metinler = {{isc_spb_dbname, kopya}};
    dogrula.Sayilar = {{isc_spb_options, quint32(isc_spb_rpr_validate_db | isc_spb_rpr_full)}};
    satir(u"Kopya doğrulanıyor..."_s);
    try {
        ServisCalistir(yonetici, kullanici, sifre, dogrula, [&](const QString &s) {
            sonuc.Dogrulama << s;
            satir(s);
        });
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Dogrulama << e.Mesaj();
        satir(e.Mesaj());
    }
    TServisIstegi onar;
    onar.Eylem = isc_action_svc_repair;
    onar.Metinler = {{isc_spb_dbname, kopya}};
    onar.Sayilar = {{isc_spb_options, quint32(isc_spb_rpr_mend_db | isc_spb_rpr_ignore_checksum)}};
    satir(u"Kopyadaki bozuk kayıtlar işaretleniyor..."_s);
    try {
        ServisCalistir(yonetici, kullanici, sifre, onar, satir);
    } catch (const TVeritabaniHatasi &e) {
        satir(e.Mesaj());
    }

    if (!YedekDosyasiAc(yedek, &sonuc.Hata))
        return sonuc;
    TServisIstegi al;
    al.Eylem = isc_action_svc_backup;
    al.Metinler = {{isc_spb_dbname, kopya}, {isc_spb_bkp_file, yedek}};
    al.Sayilar = {{isc_spb_options,
                   quint32(isc_spb_bkp_ignore_checksums | isc_spb_bkp_ignore_limbo | isc_spb_bkp_no_garbage_collect)}};
    al.Bayraklar = {isc_spb_verbose};
    satir(u"Kopyanın yedeği alınıyor..."_s);
    try {
        ServisCalistir(yonetici, kullanici, sifre, al, satir);
    } catch (const TVeritabaniHatasi &e) {
        return hata(u"Veritabanının yedeği alınamadığından kurtarılamadı."_s, e.Mesaj());
    }

    TServisIstegi geri;
    geri.Eylem = isc_action_svc_restore;
    geri.Metinler = {{isc_spb_bkp_file, yedek}, {isc_spb_dbname, kurtarilan}};
    geri.Sayilar = {{isc_spb_options, quint32(isc_spb_res_create)}};
    geri.Bayraklar = {isc_spb_verbose};
    QStringList cikti;
    satir(u"Yedek yeni bir veritabanına yükleniyor..."_s);
    try {
        ServisCalistir(yonetici, kullanici, sifre, geri, [&](const QString &s) {
            cikti << s;
            satir(s);
        });
    } catch (const TVeritabaniHatasi &e) {
        QFile::remove(kurtarilan);
        return hata(u"Alınan yedek yeni bir veritabanına yüklenemediğinden kurtarma yapılamadı."_s, e.Mesaj());
    }
    QString denetim;
    if (!GeriYuklenenVeritabaniniDenetle(kurtarilan, kullanici, sifre, cikti, programSurumu, programTablolari, sablon,
                                         &denetim)) {
        QFile::remove(kurtarilan);
        return hata(u"Kurtarılan veritabanı denetimden geçmedi."_s, denetim);
    }
    QFile::remove(kopya);
    QFile::remove(yedek);
    sonuc.Tamam = true;
    sonuc.Hata.clear();
    sonuc.KurtarilanDosya = kurtarilan;
    satir(u"Veritabanı kurtarıldı: %1"_s.arg(QDir::toNativeSeparators(kurtarilan)));
    return sonuc;
}

bool KurtarilaniYerineKoy(const QString &dosya, const QString &kurtarilan, QString *eskisi, QString *hata)
{
    const QFileInfo f(dosya);
    const QString eski = KullanilmayanDosyaAdi(
        f.absoluteDir().filePath(f.completeBaseName() + u"_KurtarmaOncesi_"_s + zaman() + u'.' + f.suffix()));
    if (!QFile::exists(kurtarilan)) {
        if (hata)
            *hata = u"Kurtarılan dosya bulunamadı: %1"_s.arg(QDir::toNativeSeparators(kurtarilan));
        return false;
    }
    if (!QFile::rename(dosya, eski)) {
        if (hata)
            *hata = u"%1 yeniden adlandırılamadı; hiçbir dosya değiştirilmedi."_s.arg(QDir::toNativeSeparators(dosya));
        return false;
    }
    if (!QFile::rename(kurtarilan, dosya)) {
        QFile::rename(eski, dosya);
        if (hata)
            *hata = u"Kurtarılan dosya yerine konamadı; eski dosya yerinde bırakıldı."_s;
        return false;
    }
    if (eskisi)
        *eskisi = eski;
    return true;
}
