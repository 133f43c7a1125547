#include "common/DosyaYazici.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Why a file could not be opened, in words the user acts on; the system's text when the place looks sound.
QString acilmamaNedeni(const QString &dosyaAdi, const QString &sistemMetni)
{
    const QFileInfo dosya(dosyaAdi);
    const QFileInfo klasor(dosya.absolutePath());
    const QString klasorAdi = QDir::toNativeSeparators(klasor.absoluteFilePath());
    if (!klasor.exists())
        return QStringLiteral("\"%1\" klasörü yok.").arg(klasorAdi);
    if (!klasor.isDir())
        return QStringLiteral("\"%1\" bir klasör değil.").arg(klasorAdi);
    if (dosya.isDir())
        return QStringLiteral("bu adda bir klasör var.");
    if (!klasor.isWritable())
        return QStringLiteral("\"%1\" klasörüne yazma izniniz yok.").arg(klasorAdi);
    if (dosya.exists() && !dosya.isWritable())
        return QStringLiteral("dosya salt okunur, üzerine yazma izniniz yok.");
    return sistemMetni;
}

} // namespace

TDosyaYazici::TDosyaYazici(const QString &dosyaAdi, QFileDevice::Permissions izinler)
    : fDosyaAdi(dosyaAdi), fDosya(std::make_unique<QSaveFile>(dosyaAdi))
{
    if (!fDosya->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        basarisiz(acilmamaNedeni(dosyaAdi, fDosya->errorString()));
    else if (izinler && !fDosya->setPermissions(izinler))
        basarisiz(fDosya->errorString());
}

TDosyaYazici::~TDosyaYazici() = default;

bool TDosyaYazici::basarisiz(const QString &neden)
{
    if (fHata.isEmpty())
        fHata = QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(fDosyaAdi, neden);
    if (fDosya->isOpen())
        fDosya->cancelWriting();
    return false;
}

bool TDosyaYazici::Yaz(QByteArrayView parca)
{
    if (!Basarili())
        return false;
    // A short count is the disk filling up; writing the rest once more brings the system's own reason.
    while (!parca.isEmpty()) {
        const qint64 n = fDosya->write(parca.data(), parca.size());
        if (n <= 0)
            return basarisiz(n < 0 ? fDosya->errorString() : QStringLiteral("yazma yarıda kaldı."));
        parca = parca.sliced(n);
    }
    return true;
}

bool TDosyaYazici::Bitir()
{
    if (!Basarili())
        return false;
    // QSaveFile syncs before the rename but ignores what the sync says; a delayed write error shows only there.
    if (::fsync(fDosya->handle()) != 0 && errno != EINVAL)
        return basarisiz(qt_error_string(errno));
    if (!fDosya->commit())
        return basarisiz(fDosya->errorString());
    return true;
}

bool DosyayaYaz(const QString &dosyaAdi, QByteArrayView veri, QString *hata, QFileDevice::Permissions izinler)
{
    TDosyaYazici yazici(dosyaAdi, izinler);
    if (yazici.Yaz(veri) && yazici.Bitir())
        return true;
    if (hata)
        *hata = yazici.Hata();
    return false;
}
