#include "common/Sifreleme.h"

#include "common/DosyaYazici.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAnahtarBoyu = 32;
constexpr int kNonceBoyu = 12;
constexpr int kEtiketBoyu = 16;
const QString kOnEk = u"ENC1:"_s;

QString &anahtarDosyasi()
{
    static QString dosya;
    return dosya;
}

std::optional<QByteArray> &onbellek()
{
    static std::optional<QByteArray> anahtar;
    return anahtar;
}

// Never with wider rights than 0600. A new file through open(2), so that a key another process created meanwhile is
// not replaced; a key replaced is written beside and renamed, so a full disk leaves the old key, not a cut one.
bool gizliDosyaYaz(const QString &dosya, const QByteArray &icerik, bool yeni)
{
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    if (!yeni)
        return DosyayaYaz(dosya, icerik, nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray yol = QFile::encodeName(dosya);
    const int bayraklar = O_WRONLY | O_CREAT | O_EXCL;
    const int fd = ::open(yol.constData(), bayraklar, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    qsizetype yazilan = 0;
    while (yazilan < icerik.size()) {
        const ssize_t n = ::write(fd, icerik.constData() + yazilan, size_t(icerik.size() - yazilan));
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        yazilan += n;
    }
    return ::close(fd) == 0;
}

std::optional<QByteArray> anahtarOku(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray icerik = f.read(kAnahtarBoyu + 1);
    if (icerik.size() != kAnahtarBoyu)
        return std::nullopt;
    return icerik;
}

// The key, created on first need. A file of the wrong size is not replaced: that would lose every stored secret.
const QByteArray &anahtar()
{
    auto &a = onbellek();
    if (a)
        return *a;
    const QString dosya = SifrelemeAnahtarDosyasi();
    if (!QFileInfo::exists(dosya)) {
        QByteArray yeni(kAnahtarBoyu, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char *>(yeni.data()), kAnahtarBoyu) != 1)
            throw std::runtime_error("Şifreleme anahtarı üretilemedi.");
        // Another process may have created it meanwhile; its key is then the one to use.
        gizliDosyaYaz(dosya, yeni, true);
    }
    a = anahtarOku(dosya);
    if (!a)
        throw std::runtime_error("Şifreleme anahtarı okunamadı.");
    return *a;
}

struct TBaglamSilici
{
    void operator()(EVP_CIPHER_CTX *b) const { EVP_CIPHER_CTX_free(b); }
};
using TBaglam = std::unique_ptr<EVP_CIPHER_CTX, TBaglamSilici>;

} // namespace

QString SifrelemeAnahtarDosyasi()
{
    if (!anahtarDosyasi().isEmpty())
        return anahtarDosyasi();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/Pelorin.anahtar"_s;
}

void SifrelemeAnahtarDosyasiAta(const QString &dosya)
{
    anahtarDosyasi() = dosya;
    onbellek().reset();
}

bool SifreliMetinMi(const QString &saklanan)
{
    return saklanan.startsWith(kOnEk);
}

QString GizliMetinSifrele(const QString &metin)
{
    if (metin.isEmpty())
        return QString();
    const QByteArray &k = anahtar();
    const QByteArray acik = metin.toUtf8();
    QByteArray cikti(kNonceBoyu + acik.size() + kEtiketBoyu, '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(cikti.data());
    auto *sifreli = nonce + kNonceBoyu;
    if (RAND_bytes(nonce, kNonceBoyu) != 1)
        throw std::runtime_error("Şifreleme yapılamadı.");

    TBaglam b(EVP_CIPHER_CTX_new());
    int n = 0, son = 0;
    if (!b || EVP_EncryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBoyu, nullptr) != 1 ||
        EVP_EncryptInit_ex(b.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(k.constData()), nonce) !=
            1 ||
        EVP_EncryptUpdate(b.get(), sifreli, &n, reinterpret_cast<const unsigned char *>(acik.constData()),
                          int(acik.size())) != 1 ||
        EVP_EncryptFinal_ex(b.get(), sifreli + n, &son) != 1 ||
        EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_GET_TAG, kEtiketBoyu, sifreli + acik.size()) != 1)
        throw std::runtime_error("Şifreleme yapılamadı.");
    return kOnEk + QString::fromLatin1(cikti.toBase64());
}

namespace {

// A sealed value opened with the key k (nullptr: this machine's key, read or made only when a value needs it).
bool coz(const QString &saklanan, const QByteArray *k, QString &metin)
{
    metin.clear();
    if (!SifreliMetinMi(saklanan)) {
        metin = saklanan;
        return true;
    }
    const auto cozulen =
        QByteArray::fromBase64Encoding(saklanan.mid(kOnEk.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.size() < kNonceBoyu + kEtiketBoyu)
        return false;
    const QByteArray &girdi = cozulen.decoded;
    const int uzunluk = int(girdi.size()) - kNonceBoyu - kEtiketBoyu;
    try {
        if (!k)
            k = &anahtar();
    } catch (const std::exception &) {
        return false;
    }
    const auto *nonce = reinterpret_cast<const unsigned char *>(girdi.constData());
    const auto *sifreli = nonce + kNonceBoyu;
    QByteArray acik(uzunluk, '\0');
    auto *hedef = reinterpret_cast<unsigned char *>(acik.data());
    QByteArray etiket = girdi.right(kEtiketBoyu);

    TBaglam b(EVP_CIPHER_CTX_new());
    int n = 0, son = 0;
    if (!b || EVP_DecryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBoyu, nullptr) != 1 ||
        EVP_DecryptInit_ex(b.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(k->constData()), nonce) !=
            1 ||
        EVP_DecryptUpdate(b.get(), hedef, &n, sifreli, uzunluk) != 1 ||
        EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_TAG, kEtiketBoyu, etiket.data()) != 1 ||
        EVP_DecryptFinal_ex(b.get(), hedef + n, &son) != 1)
        return false;
    metin = QString::fromUtf8(acik);
    return true;
}

} // namespace

bool GizliMetinCoz(const QString &saklanan, QString &metin)
{
    return coz(saklanan, nullptr, metin);
}

QString GizliMetinCoz(const QString &saklanan)
{
    QString metin;
    GizliMetinCoz(saklanan, metin);
    return metin;
}

bool SifrelemeAnahtariniDisaAktar(const QString &hedefDosya)
{
    try {
        const QByteArray &k = anahtar();
        QFile::remove(hedefDosya);
        return gizliDosyaYaz(hedefDosya, k, true);
    } catch (const std::exception &) {
        return false;
    }
}

bool SifrelemeAnahtariniIceAktar(const QString &kaynakDosya)
{
    const auto yeni = anahtarOku(kaynakDosya);
    if (!yeni)
        return false;
    if (!gizliDosyaYaz(SifrelemeAnahtarDosyasi(), *yeni, false))
        return false;
    onbellek() = *yeni;
    return true;
}

int SifrelemeAnahtariylaAcilmayanlar(const QString &dosya, const QStringList &saklananlar)
{
    const auto k = anahtarOku(dosya);
    if (!k)
        return -1;
    QString metin;
    return int(std::count_if(saklananlar.cbegin(), saklananlar.cend(),
                             [&](const QString &saklanan) { return !coz(saklanan, &*k, metin); }));
}
