#include "common/ag/JsonOkuyucular.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

// The member, or null when the object or the member is missing or the member holds null.
const nlohmann::json *uye(const nlohmann::json &nesne, const QString &ad)
{
    if (!nesne.is_object())
        return nullptr;
    const auto bulunan = nesne.find(ad.toStdString());
    if (bulunan == nesne.end() || bulunan->is_null())
        return nullptr;
    return &*bulunan;
}

// The text of a member's value; false for objects and arrays, which have none.
bool degerMetni(const nlohmann::json &deger, QString &metin)
{
    if (deger.is_string()) {
        metin = QString::fromStdString(deger.get_ref<const std::string &>());
        return true;
    }
    if (deger.is_number() || deger.is_boolean()) {
        metin = QString::fromStdString(deger.dump());
        return true;
    }
    return false;
}

bool uyeMetni(const nlohmann::json &nesne, const QString &ad, QString &metin)
{
    const nlohmann::json *deger = uye(nesne, ad);
    return deger && degerMetni(*deger, metin);
}

int tarihParcasi(const QString &metin, int bas, int uzunluk)
{
    qint64 deger = 0;
    if (!KatiTamsayiOku(metin.mid(bas - 1, uzunluk), deger) || deger < 0 || deger > 9999)
        throw TarihDonusumHatasi(QStringLiteral("'%1' geçerli bir tarih değil.").arg(metin).toStdString());
    return int(deger);
}

} // namespace

qint32 JsonTamsayiAl(const nlohmann::json &nesne, const QString &ad)
{
    const nlohmann::json *deger = uye(nesne, ad);
    if (!deger || !deger->is_number())
        return 0;
    if (deger->is_number_unsigned()) {
        const auto n = deger->get<std::uint64_t>();
        return n <= std::uint64_t(std::numeric_limits<qint32>::max()) ? qint32(n) : 0;
    }
    if (deger->is_number_integer()) {
        const auto n = deger->get<std::int64_t>();
        return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
    }
    const double d = std::trunc(deger->get<double>());
    return d >= std::numeric_limits<qint32>::min() && d <= std::numeric_limits<qint32>::max() ? qint32(d) : 0;
}

double JsonOndalikAl(const nlohmann::json &nesne, const QString &ad)
{
    const nlohmann::json *deger = uye(nesne, ad);
    return deger && deger->is_number() ? deger->get<double>() : 0.0;
}

QDateTime JsonTarihAl(const nlohmann::json &nesne, const QString &ad)
{
    QString metin;
    if (!uyeMetni(nesne, ad, metin))
        return QDateTime(SifirTarih(), QTime(0, 0));
    return JsonTarihiCevir(metin);
}

void JsonMetinAl(const nlohmann::json &nesne, const QString &ad, QString &metin)
{
    metin.clear();
    uyeMetni(nesne, ad, metin);
}

Currency JsonParaAl(const nlohmann::json &nesne, const QString &ad)
{
    QString metin;
    if (!uyeMetni(nesne, ad, metin))
        return Currency();
    return JsonParaCevir(metin);
}

void JsonVariantAl(const nlohmann::json &nesne, const QString &ad, QVariant &deger)
{
    QString metin;
    uyeMetni(nesne, ad, metin);
    deger = QVariant(metin.isNull() ? QStringLiteral("") : metin);
}

bool JsonMantiksalAl(const nlohmann::json &nesne, const QString &ad)
{
    const nlohmann::json *deger = uye(nesne, ad);
    return deger && deger->is_boolean() && deger->get<bool>();
}

QDateTime JsonTarihiCevir(const QString &metin)
{
    const int yil = tarihParcasi(metin, 1, 4);
    const int ay = tarihParcasi(metin, 6, 2);
    const int gun = tarihParcasi(metin, 9, 2);
    const int saat = tarihParcasi(metin, 12, 2);
    const int dakika = tarihParcasi(metin, 15, 2);
    const int saniye = tarihParcasi(metin, 18, 2);
    const QDate tarih(yil, ay, gun);
    const QTime zaman(saat, dakika, saniye);
    if (!tarih.isValid() || !zaman.isValid())
        throw TarihDonusumHatasi(QStringLiteral("'%1' geçerli bir tarih değil.").arg(metin).toStdString());
    return QDateTime(tarih, zaman);
}

Currency JsonParaCevir(const QString &metin)
{
    QString duz = metin.trimmed();
    if (duz.isEmpty())
        return Currency();
    const qsizetype nokta = duz.indexOf(u'.');
    if (nokta >= 0)
        duz[nokta] = u',';
    Currency sonuc;
    if (!KatiParaBirimiOku(duz, sonuc, u','))
        throw VariantDonusumHatasi(QStringLiteral("'%1' geçerli bir tutar değil.").arg(metin).toStdString());
    return sonuc;
}
