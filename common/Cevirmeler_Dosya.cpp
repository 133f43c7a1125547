/*
 * Path, listing, limited reading, program start, command-line, key, unit and colour helpers,
 * written as free functions over Qt that keep no state of their own. SinirliOku takes its verdict
 * from DosyaBoyutuHatasi, before reading and again for each piece, where an empty message means go
 * on. DosyaAc, DosyaYazdir and InternetBaglantisiVarMi look up their hook in OrtakServisler() at
 * the call and fall back to an external program or to true when it is empty. Colour changes split
 * a value into channels, clamp them and pack them again.
 */
#include "common/Cevirmeler_Dosya.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Servisler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>

#include <algorithm>
#include <exception>

namespace {

// Turkish lower case, then ı as i: a switch is the same whatever case and i the user typed.
QString ParametreAnahtari(const QString &metin)
{
    QString s = TurkceKucukHarfeCevir(metin);
    s.replace(QChar(0x0131), QLatin1Char('i'));
    return s;
}

TRenk RenkDegeri(int kirmizi, int yesil, int mavi)
{
    // Channels must already lie in 0-255, or a value would spill into the next byte. Red 1, green
    // 2, blue 3 gives 1 + 512 + 196608 = 197121.
    return TRenk(kirmizi) | TRenk(yesil) << 8 | TRenk(mavi) << 16;
}

} // namespace

QString KlasorSonunaBoluEkle(const QString &yol)
{
    // An empty path stays empty: adding "/" would turn it into the root folder.
    if (yol.isEmpty() || yol.endsWith(QLatin1Char('/')) || yol.endsWith(QLatin1Char('\\')))
        return yol;
    return yol + QLatin1Char('/');
}

QString SonaBoluEkle(const QString &yol)
{
    return KlasorSonunaBoluEkle(yol);
}

QString GeciciKlasorYolu()
{
    return KlasorSonunaBoluEkle(QDir::tempPath());
}

QStringList DosyalariListele(const QString &yolMaske)
{
    const qsizetype bolu = yolMaske.lastIndexOf(QLatin1Char('/'));
    // Without a slash the current folder is searched. A slash at position 0 needs its own case
    // because left(0) would lose the root.
    const QString klasor = bolu < 0 ? QStringLiteral(".") : (bolu == 0 ? QStringLiteral("/") : yolMaske.left(bolu));
    const QString maske = yolMaske.mid(bolu + 1);
    // A path ending in "/" has no mask and lists nothing, not the whole folder.
    if (maske.isEmpty())
        return {};

    QDir dizin(klasor);
    dizin.setNameFilters({maske});
    // Leaving out QDir::CaseSensitive is what makes the mask ignore case. Folders are listed along
    // with files.
    dizin.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dizin.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList sonuc;
    for (const QString &ad : dizin.entryList())
        if (!ad.startsWith(QLatin1Char('.')))
            sonuc << ad;
    return sonuc;
}

qint64 DosyaBoyutu(const QString &dosyaAdi)
{
    const QFileInfo bilgi(dosyaAdi);
    if (dosyaAdi.isEmpty() || !bilgi.exists() || !bilgi.isFile())
        return -1;
    return bilgi.size();
}

QString DosyaBoyutuHatasi(const QString &dosyaAdi, qint64 boyut, qint64 sinir)
{
    // A size equal to the limit passes. So does the -1 of DosyaBoyutu under a limit of 0 or more,
    // so a missing file has to be noticed separately.
    if (boyut <= sinir)
        return QString();
    constexpr qint64 mb = 1024 * 1024;
    // Only whole megabytes are shown as MB: 268435456 gives "256 MB", 1500000 gives "1500000
    // bayt".
    const QString sinirMetni =
        sinir >= mb && sinir % mb == 0 ? QStringLiteral("%1 MB").arg(sinir / mb) : QStringLiteral("%1 bayt").arg(sinir);
    // Both texts go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("\"%1\" dosyası çok büyük: en fazla %2 olan dosyalar okunabilir.").arg(dosyaAdi, sinirMetni);
}

bool SinirliOku(QIODevice &aygit, const QString &dosyaAdi, QByteArray &veri, QString &hata, qint64 sinir)
{
    veri.clear();
    hata.clear();
    auto okunamadi = [&] {
        veri.clear();
        hata = QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(dosyaAdi, aygit.errorString());
        return false;
    };
    if (!aygit.isReadable())
        return okunamadi();
    // A sequential device has no total size to ask for, so only the others are checked ahead. What
    // counts is the rest from the current position: 10 bytes at position 4 count as 6.
    if (!aygit.isSequential()) {
        const qint64 kalan = aygit.size() - aygit.pos();
        hata = DosyaBoyutuHatasi(dosyaAdi, kalan, sinir);
        if (!hata.isEmpty())
            return false;
        veri.reserve(kalan);
    }
    // in pieces: a device that tells no size is never held past the limit
    char parca[64 * 1024];
    for (;;) {
        const qint64 n = aygit.read(parca, sizeof parca);
        if (n < 0)
            return okunamadi();
        if (n == 0)
            return true;
        // Measured before appending, so veri never grows past the limit. This also catches a file
        // that grew after the first check.
        hata = DosyaBoyutuHatasi(dosyaAdi, veri.size() + n, sinir);
        if (!hata.isEmpty()) {
            veri.clear();
            return false;
        }
        veri.append(parca, n);
    }
}

QString GecersizDosyaKarakterleriniDegistir(const QString &metin, QChar karakter)
{
    static const QString gecersizler = QStringLiteral("\"%*/:<>?\\|");
    QString sonuc = metin;
    // The text is taken as a bare name: "a/b.txt" with "_" becomes "a_b.txt", so a folder must be
    // put in front afterwards.
    for (QChar &c : sonuc)
        if (gecersizler.contains(c))
            c = karakter;
    return sonuc;
}

bool DosyaAc(const QString &dosyaVeyaAdres, const QString &parametreler, const QString &klasor, int)
{
    if (dosyaVeyaAdres.isEmpty())
        return false;
    if (!parametreler.trimmed().isEmpty())
        return QProcess::startDetached(dosyaVeyaAdres, QProcess::splitCommand(parametreler), klasor);
    // The hook receives only the file or address; the working folder matters just for the two
    // direct starts.
    if (const auto &kanca = OrtakServisler().DosyaAcmaKancasi)
        return kanca(dosyaVeyaAdres);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {dosyaVeyaAdres}, klasor);
}

bool DosyaYazdir(const QString &dosya)
{
    if (dosya.isEmpty())
        return false;
    if (const auto &kanca = OrtakServisler().DosyaYazdirmaKancasi)
        return kanca(dosya);
    // "--" ends the options, so a file name beginning with "-" is still read as a file.
    return QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), dosya});
}

void BirakilanDosyalariAl(const QList<QUrl> &adresler, QStringList &liste, bool kisayollarDahil)
{
    for (const QUrl &adres : adresler) {
        if (!adres.isLocalFile())
            continue;
        const QString ad = adres.toLocalFile();
        const QFileInfo bilgi(ad);
        if (!bilgi.exists())
            continue;
        // Only files are tested by suffix; a folder named "x.lnk" is kept.
        if (!kisayollarDahil && bilgi.isFile()) {
            const QString uzanti = bilgi.suffix().toLower();
            if (uzanti == QLatin1String("lnk") || uzanti == QLatin1String("desktop"))
                continue;
        }
        liste << ad;
    }
}

bool InternetBaglantisiVarMi()
{
    const auto &kanca = OrtakServisler().InternetBaglantisiKancasi;
    if (!kanca)
        return true;
    try {
        return kanca();
    } catch (const std::exception &) {
        return true;
    }
}

int ParametreVarMi(const QString &metin, bool onEk, const QStringList &parametreler)
{
    const QString aranan = ParametreAnahtari(metin);
    for (qsizetype i = 0; i < parametreler.size(); ++i) {
        const QString p = ParametreAnahtari(parametreler.at(i));
        // With the prefix flag an empty text fits the first parameter, since every string begins
        // with the empty one.
        if (onEk ? p.startsWith(aranan) : p == aranan)
            return int(i + 1);
    }
    return 0;
}

int ParametreVarMi(const QString &metin, bool onEk)
{
    // arguments() needs an application object; without one the list is empty, mid(1) of it too,
    // and the answer is 0.
    const QStringList hepsi = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return ParametreVarMi(metin, onEk, hepsi.mid(1));
}

bool EscTusundaCalistir(int &tus, const std::function<void()> &islem)
{
    if (tus != 27 && tus != Qt::Key_Escape)
        return false;
    // Cleared before the handler runs, so a handler that looks at the same variable already sees
    // the key as used. An empty handler still swallows the key.
    tus = 0;
    if (islem)
        islem();
    return true;
}

bool EnterTusundaCalistir(int &tus, const std::function<void()> &islem)
{
    if (tus != 13 && tus != Qt::Key_Return && tus != Qt::Key_Enter)
        return false;
    tus = 0;
    if (islem)
        islem();
    return true;
}

double MmdenPiksele(double dpi, double mm)
{
    // 25.4 mm make an inch: 50.8 mm at 96 dpi is 192 pixels. The result is not rounded.
    return mm / 25.4 * dpi;
}

double PikseldenMmye(double dpi, double piksel)
{
    // dpi must not be 0, as it is the divisor here.
    return piksel / dpi * 25.4;
}

void RenkBilesenlerineAyir(TRenk renk, int &kirmizi, int &yesil, int &mavi)
{
    kirmizi = int(renk & 0xFF);
    yesil = int((renk >> 8) & 0xFF);
    mavi = int((renk >> 16) & 0xFF);
}

TRenk RenkTonunuDegistir(TRenk renk, int adim, bool tersineCevir, TRenk digerRenk)
{
    // The inner call passes false, so this goes one level deep at most. The whole value is
    // compared, including the top byte that the channel split ignores.
    if (tersineCevir && renk == digerRenk)
        return RenkTonunuDegistir(renk, -adim, false, digerRenk);
    int r, g, b;
    RenkBilesenlerineAyir(renk, r, g, b);
    // Clamping loses information: 250 plus 20 gives 255, and minus 20 then gives 235, not 250.
    return RenkDegeri(std::clamp(r + adim, 0, 255), std::clamp(g + adim, 0, 255), std::clamp(b + adim, 0, 255));
}
