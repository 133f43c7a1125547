#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace FisOrtak {

namespace {
const QString kDikkat = QStringLiteral("DİKKAT !");
} // namespace

void Uyar(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

bool FirmaSecili()
{
    return !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil > 0;
}

QString SayiYaz(double d)
{
    return d == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.####"), d);
}

QString TarihYaz(const QDate &d)
{
    return d.isValid() && !TarihBosMu(d) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

bool TarihMetniOku(const QString &metin, QDate &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = QDate();
    if (t.isEmpty())
        return true;
    for (const QString &bicim : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        sonuc = QDate::fromString(t, bicim);
        if (sonuc.isValid())
            return true;
    }
    return false;
}

bool SayiMetniOku(const QString &metin, double &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = 0;
    return t.isEmpty() || KatiReelOku(t, sonuc);
}

bool KurtarmaYaz(const QString &dosya, const QString &firma, int yil, const QJsonObject &baslik,
                 const QJsonArray &satirlar)
{
    const QJsonObject kok{{QStringLiteral("surum"), kKurtarmaSurumu},
                          {QStringLiteral("firma"), firma},
                          {QStringLiteral("yil"), yil},
                          {QStringLiteral("baslik"), baslik},
                          {QStringLiteral("satirlar"), satirlar}};
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(kok).toJson(QJsonDocument::Compact));
    return f.commit();
}

bool KurtarmaOku(const QByteArray &veri, const QString &firma, int yil, TKurtarmaIcerigi &icerik)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(veri, &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return false;
    const QJsonObject kok = belge.object();
    const int surum = kok.value(u"surum").toInt();
    if ((surum != 1 && surum != kKurtarmaSurumu) || !kok.value(u"satirlar").isArray() ||
        !kok.value(u"baslik").isObject() || kok.value(u"firma").toString() != firma || kok.value(u"yil").toInt() != yil)
        return false;
    const QJsonObject b = kok.value(u"baslik").toObject();
    const QDate t = QDate::fromString(b.value(u"tarih").toString(), Qt::ISODate);
    bool tamam = false;
    const qint64 no = b.value(u"fisNo").toString().toLongLong(&tamam);
    if (!t.isValid() || !tamam)
        return false;
    icerik.Surum = surum;
    icerik.Baslik = b;
    icerik.Tarih = t;
    icerik.FisNo = no;
    icerik.Satirlar = kok.value(u"satirlar").toArray();
    return true;
}

void KurtarmaDosyasiniDenetle(const QString &dosya, const QString &soru,
                              const std::function<bool(const QByteArray &veri)> &yukle)
{
    if (!FirmaSecili())
        return;
    QFile f(dosya);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray veri = f.readAll();
    f.close();
    if (MesajKutusuGoster(soru, kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet) {
        QFile::remove(dosya);
        return;
    }
    if (yukle(veri))
        return;
    QString kenara = dosya + QStringLiteral(".bozuk");
    for (int i = 2; QFileInfo::exists(kenara); ++i)
        kenara = dosya + QStringLiteral(".bozuk") + QString::number(i);
    QFile::rename(dosya, kenara);
    Uyar(QStringLiteral("Kurtarma dosyası bozuk olduğu için fiş geri yüklenemedi. Dosya \"%1\" adıyla saklandı.")
             .arg(QFileInfo(kenara).fileName()));
}

} // namespace FisOrtak
