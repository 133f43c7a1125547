#include "authority/BeyanKitiIndirme.h"

#include "common/DosyaYazici.h"
#include "common/ag/HttpIstemcisi.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kAdresAnahtari = u"Beyanname/Kit Adresi"_s;

QSettings oturumAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
}

} // namespace

QString BeyanKitiAdresi()
{
    return oturumAyarlari().value(kAdresAnahtari).toString().trimmed();
}

void BeyanKitiAdresiAta(const QString &adres)
{
    QSettings ayarlar = oturumAyarlari();
    ayarlar.setValue(kAdresAnahtari, adres.trimmed());
}

TKitSonucu BeyanKitiniIndir(const QUrl &adres, const QString &veriKlasoru, THttpIstemcisi &istemci,
                            const TKitSinirlari &sinirlar)
{
    TKitSonucu sonuc;
    const auto reddet = [&](const QString &neden) {
        sonuc.Hata = neden + u" Kit alınmadı; veri klasöründe hiçbir dosya değişmedi."_s;
        return sonuc;
    };
    if (adres.isEmpty())
        return reddet(u"Beyanname kitinin internet adresi verilmemiş: idarenin kit dosyasının https adresini "
                      "\"Adres\" kutusuna yazınız."_s);
    if (!adres.isValid() || adres.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0 || adres.host().isEmpty())
        return reddet(u"Beyanname kitinin adresi (%1) https ile başlayan bir internet adresi değil; kit güvenli "
                      "olmayan bir bağlantıdan alınmaz."_s.arg(adres.toDisplayString()));
    // the zip itself can be no larger than what it may unpack to
    istemci.GovdeSiniri = sinirlar.ToplamBoy;
    // the client follows a redirect only within the same origin, so the kit never leaves https
    const THttpSonucu indirilen = istemci.Get(adres);
    if (!indirilen.Basarili()) {
        QString neden = indirilen.HataMetni.trimmed();
        if (!neden.endsWith(u'.'))
            neden += u'.';
        return reddet(u"Beyanname kiti indirilemedi: "_s + neden);
    }
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"beyanname-kiti.zip"_s);
    if (QString hata; !klasor.isValid() || !DosyayaYaz(yol, indirilen.Govde, &hata))
        return reddet(u"İndirilen beyanname kiti geçici bir dosyaya yazılamadı: %1"_s.arg(hata));
    return BeyanKitiniAl(yol, veriKlasoru, sinirlar);
}
