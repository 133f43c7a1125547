#include "authority/WebSiteleri.h"

#include "database/Ayarlar.h"

#include <exception>

QString WebSitesiAdresi(const TWebSitesiAyari &Site, bool SonuKalsin)
{
    QString adres;
    try {
        adres = AyarOku(atGenel, QString::fromLatin1(Site.Ayar)).toString().trimmed();
    } catch (const std::exception &) {
        // No settings to read (no database yet): the default.
    }
    if (adres.isEmpty())
        adres = QString::fromUtf8(Site.Varsayilan);
    if (!SonuKalsin)
        while (adres.endsWith(u'/'))
            adres.chop(1);
    return adres;
}

QString WebSitesiYolu(const TWebSitesiAyari &Site, const QString &Yol)
{
    return WebSitesiAdresi(Site) + Yol;
}
