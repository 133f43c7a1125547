#include "database/VeritabaniKimligi.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool geriDonusMu(const sockaddr *a)
{
    if (a->sa_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in *>(a)->sin_addr.s_addr) >> 24) == 127;
    if (a->sa_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6 *>(a)->sin6_addr);
    return false;
}

QString adresMetni(const sockaddr *a)
{
    char metin[INET6_ADDRSTRLEN] = {};
    const void *ham = a->sa_family == AF_INET
                          ? static_cast<const void *>(&reinterpret_cast<const sockaddr_in *>(a)->sin_addr)
                          : static_cast<const void *>(&reinterpret_cast<const sockaddr_in6 *>(a)->sin6_addr);
    return inet_ntop(a->sa_family, ham, metin, sizeof metin) ? QString::fromLatin1(metin) : QString();
}

// The addresses of this machine's interfaces.
QSet<QString> kendiAdresleri()
{
    QSet<QString> adresler;
    ifaddrs *liste = nullptr;
    if (getifaddrs(&liste) != 0)
        return adresler;
    for (const ifaddrs *i = liste; i; i = i->ifa_next)
        if (i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6))
            adresler.insert(adresMetni(i->ifa_addr));
    freeifaddrs(liste);
    return adresler;
}

// A host without its port: "localhost" when it is this machine, else its address when it is one, else its name.
// A name is looked up once a run: the attachment has just resolved it, so the answer is at hand.
QString kanonikMakine(const QString &makine)
{
    const QString ad = makine.trimmed().toLower();
    char kendi[256] = {};
    if (ad.isEmpty() || ad == u"localhost"_s ||
        (gethostname(kendi, sizeof kendi - 1) == 0 && ad == QString::fromLocal8Bit(kendi).toLower()))
        return u"localhost"_s;
    static QMutex kilit;
    static QHash<QString, QString> bilinen;
    QMutexLocker k(&kilit);
    if (const auto it = bilinen.constFind(ad); it != bilinen.cend())
        return *it;
    QString sonuc = ad;
    addrinfo ipucu{};
    ipucu.ai_family = AF_UNSPEC;
    ipucu.ai_socktype = SOCK_STREAM;
    addrinfo *cevap = nullptr;
    if (getaddrinfo(ad.toUtf8().constData(), nullptr, &ipucu, &cevap) == 0 && cevap) {
        const QSet<QString> kendiAdresleri_ = kendiAdresleri();
        QStringList adresler;
        bool bu = false;
        for (const addrinfo *a = cevap; a; a = a->ai_next) {
            if (geriDonusMu(a->ai_addr) || kendiAdresleri_.contains(adresMetni(a->ai_addr)))
                bu = true;
            adresler << adresMetni(a->ai_addr);
        }
        freeaddrinfo(cevap);
        adresler.sort();
        if (bu)
            sonuc = u"localhost"_s;
        else if (!adresler.isEmpty())
            sonuc = adresler.first();
    }
    bilinen.insert(ad, sonuc);
    return sonuc;
}

} // namespace

QString KanonikSunucuAdi(const QString &sunucu)
{
    const QString s = sunucu.trimmed();
    const qsizetype bolu = s.indexOf(u'/');
    const QString makine = kanonikMakine(bolu < 0 ? s : s.left(bolu));
    const QString port = bolu < 0 ? QString() : s.mid(bolu + 1).trimmed();
    return port.isEmpty() || port == u"3050"_s || port.compare(u"gds_db"_s, Qt::CaseInsensitive) == 0
               ? makine
               : makine + u'/' + port;
}

QString VeritabaniKimligi(const QString &ad, TVeritabani *bagli)
{
    const QString a = ad.trimmed();
    if (a.isEmpty())
        return {};
    QString yer;
    QString sunucudakiYol;
    QString olusturma;
    if (bagli && bagli->Connected()) {
        // The engine's own reading of the name: a server's alias or link resolved on the server.
        try {
            TTransaction tr(bagli, {u"read"_s, u"read_committed"_s, u"rec_version"_s, u"nowait"_s});
            tr.StartTransaction();
            TSorgu s(bagli, &tr);
            s.SetSQL(u"SELECT MON$DATABASE_NAME, MON$CREATION_DATE FROM MON$DATABASE"_s);
            s.ExecQuery();
            if (!s.Eof()) {
                sunucudakiYol = s.Value(0).toString().trimmed();
                olusturma = s.Value(1).toDateTime().toString(Qt::ISODateWithMs);
            }
            s.Close();
            tr.Commit();
        } catch (const TVeritabaniHatasi &) {
            // an engine that does not tell is known by its place alone
        }
    }
    if (UzakVeritabaniMi(a)) {
        const qsizetype iki = a.indexOf(u':');
        const QString yol = sunucudakiYol.isEmpty() ? QDir::cleanPath(a.mid(iki + 1).trimmed()) : sunucudakiYol;
        const QString sunucu = KanonikSunucuAdi(a.left(iki));
        // a server of this machine opens a file of this machine, whichever port it listens on
        const QString yerel =
            sunucu.section(u'/', 0, 0) == u"localhost"_s ? QFileInfo(yol).canonicalFilePath() : QString();
        yer = yerel.isEmpty() ? sunucu + u':' + yol : yerel;
    } else {
        const QString kanonik = QFileInfo(a).canonicalFilePath();
        yer = kanonik.isEmpty() ? QDir::cleanPath(QFileInfo(a).absoluteFilePath()) : kanonik;
    }
    return olusturma.isEmpty() ? yer : yer + u'|' + olusturma;
}
