#include "common/ParolaOzeti.h"

#include "common/MD5.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kOnEk = u"PBKDF2-SHA256"_s;
// About a fifth of a second on an office machine: once per login, and costly for whoever tries passwords.
constexpr int kTekrarSayisi = 600000;
constexpr int kTuzBoyu = 16;
constexpr int kOzetBoyu = 32;

QByteArray turet(const QString &parola, const QByteArray &tuz, int tekrar)
{
    const QByteArray baytlar = parola.toUtf8();
    QByteArray ozet(kOzetBoyu, '\0');
    if (PKCS5_PBKDF2_HMAC(baytlar.constData(), int(baytlar.size()),
                          reinterpret_cast<const unsigned char *>(tuz.constData()), int(tuz.size()), tekrar,
                          EVP_sha256(), kOzetBoyu, reinterpret_cast<unsigned char *>(ozet.data())) != 1)
        throw std::runtime_error("Parola özeti hesaplanamadı.");
    return ozet;
}

bool esit(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QByteArray base64(const QString &metin)
{
    const auto sonuc = QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return sonuc ? sonuc.decoded : QByteArray();
}

} // namespace

QString ParolaOzetiOlustur(const QString &parola)
{
    QByteArray tuz(kTuzBoyu, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(tuz.data()), kTuzBoyu) != 1)
        throw std::runtime_error("Parola özeti hesaplanamadı.");
    return u"%1$%2$%3$%4"_s.arg(kOnEk)
        .arg(kTekrarSayisi)
        .arg(QString::fromLatin1(tuz.toBase64()), QString::fromLatin1(turet(parola, tuz, kTekrarSayisi).toBase64()));
}

bool ParolaDogrula(const QString &parola, const QString &saklanan)
{
    if (EskiParolaOzetiMi(saklanan))
        return !saklanan.isEmpty() && esit(MetninMD5Ozeti(parola).toLatin1(), saklanan.toLatin1());
    const QStringList parcalar = saklanan.split(u'$');
    if (parcalar.size() != 4)
        return false;
    bool sayi = false;
    const int tekrar = parcalar.at(1).toInt(&sayi);
    const QByteArray tuz = base64(parcalar.at(2));
    const QByteArray ozet = base64(parcalar.at(3));
    if (!sayi || tekrar < 1 || tuz.isEmpty() || ozet.size() != kOzetBoyu)
        return false;
    return esit(turet(parola, tuz, tekrar), ozet);
}

bool EskiParolaOzetiMi(const QString &saklanan)
{
    return !saklanan.startsWith(kOnEk + u'$');
}
