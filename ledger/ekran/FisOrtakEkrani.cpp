#include "ledger/ekran/FisOrtakEkrani.h"

#include "common/Cevirmeler_Dosya.h"
#include "framework/MesajKutusu.h"

#include <QFile>
#include <QFileInfo>

namespace FisOrtak {

namespace {
const QString kDikkat = QStringLiteral("DİKKAT !");

// A recovery file larger than this is not offered back.
constexpr qint64 kEnBuyukKurtarmaDosyasi = 32LL * 1024 * 1024;

// Beside the file, never over an earlier one, and the user told why.
void kenaraKoy(const QString &dosya, const QString &neden)
{
    QString kenara = dosya + QStringLiteral(".bozuk");
    for (int i = 2; QFileInfo::exists(kenara); ++i)
        kenara = dosya + QStringLiteral(".bozuk") + QString::number(i);
    QFile::rename(dosya, kenara);
    const QString ad = QFileInfo(kenara).fileName();
    if (neden.isEmpty())
        Uyar(QStringLiteral("Kurtarma dosyası bozuk olduğu için fiş geri yüklenemedi. Dosya \"%1\" adıyla saklandı.")
                 .arg(ad));
    else
        Uyar(QStringLiteral("Kurtarma dosyasındaki fiş geri yüklenemedi: %1\nDosya \"%2\" adıyla saklandı.")
                 .arg(neden, ad));
}
} // namespace

void Uyar(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

void KurtarmaDosyasiniDenetle(const QString &dosya, const QString &soru,
                              const std::function<bool(const QByteArray &veri, QString &neden)> &yukle)
{
    if (!FirmaSecili())
        return;
    QFile f(dosya);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    QByteArray veri;
    QString neden;
    const bool okundu = SinirliOku(f, dosya, veri, neden, kEnBuyukKurtarmaDosyasi);
    f.close();
    if (!okundu) {
        kenaraKoy(dosya, neden);
        return;
    }
    if (MesajKutusuGoster(soru, kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet) {
        QFile::remove(dosya);
        return;
    }
    if (!yukle(veri, neden))
        kenaraKoy(dosya, neden);
}

} // namespace FisOrtak
