/*
 * Opens a help video whose web address is looked up in the general settings at each call, and
 * wraps that call in an operation with an action that a screen can offer.
 */
#include "framework/YardimVideosu.h"

#include "database/Ayarlar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaProje.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

bool YardimVideosunuAc(const char *AyarKodu)
{
    QString adres;
    try {
        adres = AyarOku(atGenel, QString::fromLatin1(AyarKodu)).toString().trimmed();
    } catch (const std::exception &) {
        // A setting that cannot be read is treated like an empty one, so the user gets the same
        // notice.
        adres.clear();
    }
    const QUrl url(adres, QUrl::StrictMode);
    if (adres.isEmpty() || !url.isValid() || (url.scheme() != u"https"_s && url.scheme() != u"http"_s)) {
        MesajKutusuGoster(u"Yardım videosunun internet adresi tanımlı değildir. Adresi genel ayarlardan "
                          u"tanımlayınız."_s,
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

TOzelIslem *YardimVideosuIslemi(QWidget *Ekran, const char *AyarKodu)
{
    auto *islem = new TOzelIslem(Ekran);
    islem->setObjectName(u"oiYardimVideosu"_s);
    islem->setAciklama(u"Yardım Videosu"_s);
    // Only the pointer is captured, so the text behind AyarKodu must outlive the operation, as a
    // string literal does.
    islem->OnGerceklestir = [AyarKodu] { YardimVideosunuAc(AyarKodu); };
    // Opening a video changes nothing.
    islem->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    auto *a = new QAction(u"Yardım Videosu"_s, Ekran);
    a->setObjectName(u"actYardimVideosu"_s);
    a->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    // With islem as the context object the connection ends when the operation is destroyed, so the
    // action cannot call a dead one.
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = a;
    Ekran->addAction(a);
    return islem;
}
