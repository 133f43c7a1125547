#include "ledger/AracYedegi.h"

#include "firms/yedek/FirmaYedek.h"

#include <QDateTime>
#include <QDir>

QString AracYedekDosyasi(const QString &FirmaKodu, int Yil, const QString &Arac)
{
    return QDir(FirmaYedekKlasoru())
        .filePath(QStringLiteral("%1_%2_%3_%4.FYD")
                      .arg(FirmaKodu.trimmed())
                      .arg(Yil)
                      .arg(Arac, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

bool AracOncesiYedekAl(const QString &FirmaKodu, int Yil, const QString &Dosya, QString *Hata)
{
    const TFirmaYedekSonucu s = FirmaYiliniYedekle(FirmaKodu.trimmed(), Yil, Dosya);
    if (!s.Tamam && Hata)
        *Hata = QStringLiteral("İşlem öncesi firma yedeği alınamadığı için işlem yapılmadı.\n%1").arg(s.Hata);
    return s.Tamam;
}
