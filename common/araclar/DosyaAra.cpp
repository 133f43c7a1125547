#include "common/araclar/DosyaAra.h"

#include "common/Cevirmeler_Metin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

qint64 simdi()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Masks and names are compared after the plain A-to-Z upper-casing of file names.
QString buyukLatin(const QString &metin)
{
    QString sonuc = metin;
    for (QChar &c : sonuc)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return sonuc;
}

void uzantidanBol(const QString &ad, QString &govde, QString &uzanti)
{
    const qsizetype nokta = ad.lastIndexOf(u'.');
    govde = nokta < 0 ? ad : ad.left(nokta);
    uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1);
}

bool herSeyeUyar(const QString &maske)
{
    return maske == u"*.*"_s || maske == u"*"_s || maske == u"*."_s || maske == u".*"_s;
}

char kucukLatin(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

} // namespace

bool DosyaMaskesineUyar(const QString &dosyaAdi, const QString &maske)
{
    QString adGovde, adUzanti, maskeGovde, maskeUzanti;
    uzantidanBol(dosyaAdi, adGovde, adUzanti);
    uzantidanBol(maske, maskeGovde, maskeUzanti);
    return (maskeGovde.isEmpty() || YildizliMaskeUyar(adGovde, maskeGovde)) &&
           (maskeUzanti.isEmpty() || YildizliMaskeUyar(adUzanti, maskeUzanti));
}

// ---- TDosyaListesi --------------------------------------------------------------------------------------------

TDosyaListesiOgesi &TDosyaListesi::Add(const TDosyaListesiOgesi &oge)
{
    fOgeler.append(oge);
    return fOgeler.last();
}

void TDosyaListesi::AssignTo(QStringList &hedef) const
{
    hedef.clear();
    hedef.reserve(fOgeler.size());
    for (const TDosyaListesiOgesi &oge : fOgeler)
        hedef.append(oge.TamYol());
}

void TDosyaListesi::AddTo(QStringList *hedef) const
{
    if (!hedef)
        return;
    for (const TDosyaListesiOgesi &oge : fOgeler)
        hedef->append(oge.TamYol());
}

// ---- TDosyaAra ------------------------------------------------------------------------------------------------

void TDosyaAra::olaylariIsle() const
{
    if (!Bekle && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

qint64 TDosyaAra::Sure() const
{
    return !fAriyor && fBaslangic <= fBitis ? fBitis - fBaslangic : simdi() - fBaslangic;
}

void TDosyaAra::Basla()
{
    for (QString &m : IstenmeyenDosyalar)
        m = buyukLatin(m);
    for (QString &m : DosyaTuru)
        m = buyukLatin(m);

    fBaslangic = simdi();
    fSonuclar.Clear();
    if (Basladi)
        Basladi();
    fAriyor = true;
    fDurdur = false;

    if (MetniKirp(DosyaTuru.join(u'\n')).isEmpty())
        DosyaTuru = QStringList{u"*.*"_s};
    QString yer = MetniKirp(BaslamaYeri).isEmpty() ? QDir::rootPath() : BaslamaYeri;
    if (!yer.endsWith(u'/'))
        yer += u'/';

    struct Bitis
    {
        TDosyaAra *a;
        ~Bitis()
        {
            a->fBitis = simdi();
            a->fDurdur = false;
            a->fAriyor = false;
        }
    };
    {
        Bitis bitis{this};
        klasorTara(yer);
    }
    if (Bitti)
        Bitti();
}

void TDosyaAra::klasorTara(const QString &klasorYolu)
{
    const QString klasor = klasorYolu.endsWith(u'/') ? klasorYolu : klasorYolu + u'/';
    if (Klasor)
        Klasor(klasor);
    if (AltKlasorler) {
        const QFileInfoList altlar =
            QDir(klasor).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &alt : altlar) {
            // A link to a folder could lead back up the tree.
            if (alt.fileName().startsWith(u'.') || alt.isSymLink())
                continue;
            if (fDurdur)
                return;
            olaylariIsle();
            klasorTara(klasor + alt.fileName());
            if (fDurdur)
                return;
        }
    }
    dosyalariTara(klasor);
}

void TDosyaAra::dosyalariTara(const QString &klasor)
{
    // One mask is the search mask itself; with more, every file is listed and tested against them.
    const bool tekMaske = DosyaTuru.size() == 1;
    bool turSinamasi = !tekMaske;
    if (turSinamasi) {
        turSinamasi = false;
        for (const QString &m : DosyaTuru)
            turSinamasi = turSinamasi || !herSeyeUyar(m);
    }
    const QFileInfoList dosyalar = QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &bilgi : dosyalar) {
        olaylariIsle();
        if (fDurdur)
            return;
        const QString ad = bilgi.fileName();
        const QString buyukAd = buyukLatin(ad);
        if (tekMaske && !DosyaMaskesineUyar(buyukAd, DosyaTuru.first()))
            continue;
        if (turSinamasi) {
            bool uydu = false;
            for (const QString &m : DosyaTuru)
                uydu = uydu || DosyaMaskesineUyar(buyukAd, m);
            if (!uydu)
                continue;
        }
        bool istenmeyen = false;
        for (const QString &m : IstenmeyenDosyalar)
            istenmeyen = istenmeyen || DosyaMaskesineUyar(buyukAd, m);
        if (istenmeyen)
            continue;
        const qint64 boyut = bilgi.size();
        if ((BoyutEnAz > 0 && boyut < BoyutEnAz) || (BoyutEnFazla > 0 && boyut > BoyutEnFazla))
            continue;
        if (!IcindeAranacak.isEmpty() && DosyaIcindeAra(klasor + ad, IcindeAranacak, 0) <= 0)
            continue;

        TDosyaListesiOgesi oge;
        oge.Klasor = klasor;
        oge.DosyaAdi = ad;
        oge.Tarih = bilgi.lastModified();
        oge.Boyut = boyut;
        oge.OzNitelik = (bilgi.isWritable() ? 0 : faReadOnly) | (bilgi.isHidden() ? faHidden : 0) |
                        (bilgi.isSymLink() ? faSymLink : 0);
        const TDosyaListesiOgesi &eklenen = fSonuclar.Add(oge);
        if (Dosya)
            Dosya(klasor, eklenen);
    }
}

qint64 TDosyaAra::DosyaIcindeAra(const QString &DosyaAdi, const QString &Metin, qint64 baslangic)
{
    QByteArray aranan = Metin.toUtf8();
    if (aranan.isEmpty())
        return 0;
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        return 0;
    const QFileInfo bilgi(DosyaAdi);
    if (IcindeAraniyor)
        IcindeAraniyor(bilgi.absolutePath() + u'/', bilgi.fileName());
    if (baslangic > 0 && !dosya.seek(baslangic))
        return 0;
    if (BuyukKucukHarf)
        for (char &c : aranan)
            c = kucukLatin(c);

    constexpr qint64 blok = 64 * 1024;
    const qint64 ortusme = aranan.size() - 1;
    QByteArray tampon;
    qint64 tamponBasi = std::max<qint64>(baslangic, 0);
    while (true) {
        if (fDurdur)
            return 0;
        const QByteArray yeni = dosya.read(blok);
        if (yeni.isEmpty())
            return 0;
        QByteArray parca = yeni;
        if (BuyukKucukHarf)
            for (char &c : parca)
                c = kucukLatin(c);
        tampon += parca;
        const qsizetype bulunan = tampon.indexOf(aranan);
        if (bulunan >= 0)
            return tamponBasi + bulunan + 1;
        // Keep the tail that could begin a match running into the next block.
        const qint64 kalan = std::min<qint64>(ortusme, tampon.size());
        tamponBasi += tampon.size() - kalan;
        tampon = tampon.right(kalan);
        olaylariIsle();
    }
}
