#include "common/DosyaYazici.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

TDosyaYazici::TDosyaYazici(const QString &dosyaAdi, QFileDevice::Permissions izinler)
    : fDosyaAdi(dosyaAdi), fDosya(std::make_unique<QSaveFile>(dosyaAdi))
{
    if (!fDosya->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        basarisiz(fDosya->errorString());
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
