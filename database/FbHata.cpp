#include "database/FbHata.h"

#include <ibase.h>
#include <iberror.h>

#include <QtGlobal>

#include <cerrno>

TVeritabaniHatasi::TVeritabaniHatasi(const QString &mesaj, int sqlCode, QList<qint64> gdsKodlari)
    : std::runtime_error(mesaj.toStdString()), fMesaj(mesaj), fSqlCode(sqlCode), fGdsKodlari(std::move(gdsKodlari))
{
}

bool TVeritabaniHatasi::KilitCakismasi() const
{
    return GdsIcerir(isc_lock_conflict) || GdsIcerir(isc_update_conflict) || GdsIcerir(isc_deadlock) ||
           GdsIcerir(isc_concurrent_transaction);
}

bool TVeritabaniHatasi::BaglantiKoptu() const
{
    // "Unable to complete network request" also opens the report of a connection that could not be made
    if (GdsIcerir(isc_net_connect_err) || GdsIcerir(isc_net_connect_listen_err))
        return false;
    for (const qint64 kod : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                             isc_conn_lost, isc_att_shutdown})
        if (GdsIcerir(kod))
            return true;
    return false;
}

bool SessizIptalMi(const std::exception &hata)
{
    const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&hata);
    return h && h->Sessiz();
}

TVtHataTuru TVeritabaniHatasi::Tur() const
{
    if (KilitCakismasi())
        return TVtHataTuru::KilitCakismasi;
    if (GdsIcerir(isc_login))
        return TVtHataTuru::YanlisParola;
    if (GdsIcerir(isc_net_connect_err) || GdsIcerir(isc_net_connect_listen_err))
        return TVtHataTuru::SunucuYok;
    // The engine's texts are not translated, so these two are known by their words.
    if (fSistemHatasi == ENOSPC || fSistemHatasi == EDQUOT || fMesaj.contains(u"No space left on device") ||
        fMesaj.contains(u"free disk space exhausted"))
        return TVtHataTuru::DiskDolu;
    if (GdsIcerir(isc_already_opened) || (GdsIcerir(isc_io_error) && fMesaj.contains(u"\"lock\" operation")))
        return TVtHataTuru::BaskaProgramdaAcik;
    if (GdsIcerir(isc_io_error) && (GdsIcerir(isc_io_open_err) || GdsIcerir(isc_io_create_err)) &&
        (fSistemHatasi == ENOENT || fSistemHatasi == ENOTDIR))
        return TVtHataTuru::DosyaYok;
    if (GdsIcerir(isc_io_error) && (fSistemHatasi == EACCES || fSistemHatasi == EPERM || fSistemHatasi == EROFS))
        return TVtHataTuru::ErisimYok;
    if (GdsIcerir(isc_no_priv))
        return TVtHataTuru::ErisimYok;
    if (GdsIcerir(isc_io_error) && fSistemHatasi == EISDIR)
        return TVtHataTuru::VeritabaniDegil;
    if (GdsIcerir(isc_bad_db_format) || GdsIcerir(isc_wrong_ods))
        return TVtHataTuru::VeritabaniDegil;
    if (GdsIcerir(isc_db_corrupt) || GdsIcerir(isc_bad_checksum) || GdsIcerir(isc_badpage) ||
        fMesaj.contains(u"File size is less than expected"))
        return TVtHataTuru::DosyaBozuk;
    return TVtHataTuru::Diger;
}

QString TVeritabaniHatasi::AciklamaliMesaj(const QString &giris) const
{
    const QString acik = KullaniciMesaji();
    return giris + (acik.isEmpty() ? QString() : u'\n' + acik) + u'\n' + Mesaj();
}

QString MotorKilitKlasoru()
{
    QString klasor = qEnvironmentVariable("FIREBIRD_LOCK").trimmed();
    if (klasor.isEmpty())
        klasor = QStringLiteral("/tmp/firebird");
    while (klasor.size() > 1 && klasor.endsWith(u'/'))
        klasor.chop(1);
    return klasor;
}

QString TVeritabaniHatasi::KullaniciMesaji() const
{
    // The engine keeps its lock files in a folder of its own, which it makes at the first attachment: a folder it
    // cannot make or write stops every database, and its text names the folder only among system calls.
    const QString kilit = MotorKilitKlasoru();
    if (GdsIcerir(isc_lock_dir_access) || (GdsIcerir(isc_sys_request) && fMesaj.contains(kilit)))
        return QStringLiteral("Veritabanı motoru kilit dosyalarının klasörüne (%1) yazamıyor: klasör yok ve "
                              "oluşturulamıyor ya da yazma izniniz yok. Bu klasörün var olduğunu ve yazılabildiğini "
                              "kontrol ediniz (FIREBIRD_LOCK ortam değişkeni başka bir klasör gösterebilir).")
            .arg(kilit);
    switch (Tur()) {
    case TVtHataTuru::DosyaYok:
        return QStringLiteral(
            "Veritabanı dosyası ya da klasörü bulunamadı. Veri klasörünün doğru seçildiğini ve erişilebilir "
            "olduğunu (ağ klasörü ise bağlı olduğunu) kontrol ediniz.");
    case TVtHataTuru::VeritabaniDegil:
        return QStringLiteral("Seçilen dosya bu programın açabileceği bir veritabanı değil. Doğru veri klasörünü "
                              "seçiniz; dosyayı değiştirmeyiniz.");
    case TVtHataTuru::DosyaBozuk:
        return QStringLiteral("Veritabanı dosyası bozulmuş ya da eksik kopyalanmış. Dosyayı değiştirmeden son "
                              "yedeğinizi geri yükleyiniz veya teknik destek alınız.");
    case TVtHataTuru::BaskaProgramdaAcik:
        return QStringLiteral("Veritabanı başka bir programda açık. O programı kapatıp tekrar deneyiniz.");
    case TVtHataTuru::YanlisParola:
        return QStringLiteral("Veritabanı sunucusu kullanıcı adını ya da parolayı kabul etmedi. Sunucunun "
                              "yönetici parolasını kontrol ediniz.");
    case TVtHataTuru::SunucuYok:
        return QStringLiteral("Veritabanı sunucusuna ulaşılamıyor. Sunucunun çalıştığını, adresin doğru "
                              "olduğunu ve ağ bağlantınızı kontrol ediniz.");
    case TVtHataTuru::KilitCakismasi:
        return QStringLiteral("Kayıt şu anda başka bir kullanıcı tarafından değiştiriliyor. Bir süre sonra tekrar "
                              "deneyiniz.");
    case TVtHataTuru::DiskDolu:
        return QStringLiteral("Diskte yer kalmadı; veritabanına yazılamıyor. Diskte yer açıp tekrar deneyiniz.");
    case TVtHataTuru::ErisimYok:
        return QStringLiteral("Veritabanı dosyasına erişim izni yok. Dosyanın ve klasörün yazma izinlerini "
                              "kontrol ediniz.");
    case TVtHataTuru::Diger:
        break;
    }
    return QString();
}
