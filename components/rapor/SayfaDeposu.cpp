/*
 * Keeps the pages of a prepared report in a temporary file and holds only a few recently read ones
 * in memory. Baslat empties the store, SayfaEkle serializes a page behind the last one, and Sayfa
 * reads a page back. Pictures and font names stay in memory and the records hold their indexes, so
 * a record can be read only by the store that wrote it. SayfaEkle and Sayfa have to handle the
 * fields in the same order. After a failure to open or write, no page is accepted until the next
 * Baslat.
 */
#include "components/rapor/SayfaDeposu.h"

#include "common/GeciciKlasor.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstring>
#include <deque>
#include <type_traits>

namespace Rapor {

std::shared_ptr<const THazirSayfa> TRaporSayfalari::Sayfa(int Sira) const
{
    if (Sira < 0 || Sira >= SayfaSayisi())
        return nullptr;
    // the report owns the page: a pointer that keeps nothing alive
    return std::shared_ptr<const THazirSayfa>(std::shared_ptr<void>(), &fRapor.Sayfalar[size_t(Sira)]);
}

namespace {

// The pages read back last, so that paging to and fro and the thumbnails beside the page read each page once.
constexpr size_t kOnbellek = 8;
constexpr quint32 kIsaret = 0x50534432; // "PSD2": a record of this store

// The file lives as long as the store in this process: values are copied as they lie in memory, into a buffer
// sized for the page beforehand (a book's page holds hundreds of objects).
struct TYazim
{
    // Next byte to write. Nothing here checks the end of the buffer, so the size SayfaEkle
    // computes has to cover the whole record.
    char *Yer;
    template <class T> void deger(const T &x)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(Yer, &x, sizeof(T));
        Yer += sizeof(T);
    }
    void metin(const QString &m)
    {
        deger(qint32(m.size()));
        const size_t n = size_t(m.size()) * sizeof(QChar);
        std::memcpy(Yer, m.constData(), n);
        Yer += n;
    }
    // A 32-bit colour leaves the upper half zero, so all 64 bits set can stand for the invalid
    // colour.
    void renk(const QColor &r) { deger(r.isValid() ? quint64(r.rgba()) : ~quint64(0)); }
};

// More than the fixed fields of a page's and of an object's record take.
constexpr qsizetype kSayfaAlanlari = 64;
// The fixed part of an object comes to 89 bytes: 5 for type, alignments and flags, 32 for the
// rectangle, 4 for the text length, 8 for the font and picture indexes, 16 for font size and line
// width, 24 for three colours. A field added to the record has to fit into the rest.
constexpr qsizetype kNesneAlanlari = 128;

// Reads what TYazim wrote. A read past the end clears Tamam and returns a zero or empty value, and
// no later read sets Tamam again, so a caller can read many fields and test once.
struct TOkuma
{
    const char *Bas, *Son;
    bool Tamam = true;
    template <class T> T deger()
    {
        T x{};
        if (Son - Bas < qsizetype(sizeof(T))) {
            Tamam = false;
            return x;
        }
        std::memcpy(&x, Bas, sizeof(T));
        Bas += sizeof(T);
        return x;
    }
    QString metin()
    {
        const qint32 n = deger<qint32>();
        if (n < 0 || (Son - Bas) / qsizetype(sizeof(QChar)) < n) {
            Tamam = false;
            return {};
        }
        QString m(reinterpret_cast<const QChar *>(Bas), n);
        Bas += n * qsizetype(sizeof(QChar));
        return m;
    }
    QColor renk()
    {
        const quint64 r = deger<quint64>();
        return r == ~quint64(0) ? QColor() : QColor::fromRgba(QRgb(r));
    }
};

// The flags of an object, one bit each.
enum : quint16 {
    bKalin = 1,
    bItalik = 2,
    bAltiCizili = 4,
    bSol = 8,
    bUst = 16,
    bSag = 32,
    bAlt = 64,
    bKelimeKaydir = 128,
    bOrantili = 256,
};

} // namespace

struct TSayfaDeposu::TIc
{
    // Declared before Dosya and so destroyed after it: the file is closed by the time the folder
    // is removed.
    std::unique_ptr<QTemporaryDir> Klasor;
    QFile Dosya;
    QString Baslik;
    QString Hata;
    // where each page's record starts, and the end of the last
    std::vector<qint64> Konumlar;
    std::vector<QSharedPointer<const QImage>> Resimler;
    // Keyed by address. The entries in Resimler keep the images alive, so an address cannot pass
    // to another image while its index is in use.
    QHash<const QImage *, qint32> ResimSiralari;
    // the font names, few in a book, each kept once
    QStringList YaziTipleri;
    QHash<QString, qint32> YaziTipiSiralari;
    qint32 SonYaziTipi = -1;
    mutable std::deque<std::pair<int, std::shared_ptr<const THazirSayfa>>> Son;
    QByteArray Tampon;

    bool ac()
    {
        if (Dosya.isOpen())
            return true;
        Klasor = std::make_unique<QTemporaryDir>(GeciciKlasorSablonu());
        if (!Klasor->isValid()) {
            Hata = QStringLiteral("Sayfaların geçici dosyası için klasör açılamadı: %1").arg(Klasor->errorString());
            return false;
        }
        Dosya.setFileName(Klasor->filePath(QStringLiteral("sayfalar")));
        if (!Dosya.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            Hata = QStringLiteral("Sayfaların geçici dosyası açılamadı: %1").arg(Dosya.errorString());
            return false;
        }
        // A single entry means no pages; it is where the first record starts.
        Konumlar.assign(1, 0);
        return true;
    }

    qint32 yaziTipiSirasi(const QString &ad)
    {
        // the objects of a page mostly share one font
        if (SonYaziTipi >= 0 && ad == YaziTipleri.at(SonYaziTipi))
            return SonYaziTipi;
        SonYaziTipi = yaziTipiAra(ad);
        return SonYaziTipi;
    }
    qint32 yaziTipiAra(const QString &ad)
    {
        const auto i = YaziTipiSiralari.constFind(ad);
        if (i != YaziTipiSiralari.cend())
            return *i;
        YaziTipleri.append(ad);
        return YaziTipiSiralari.insert(ad, qint32(YaziTipleri.size() - 1)).value();
    }

    qint32 resimSirasi(const QSharedPointer<const QImage> &r)
    {
        // An object without a picture is stored as -1, which Sayfa leaves as a null pointer.
        if (!r)
            return -1;
        const auto i = ResimSiralari.constFind(r.get());
        if (i != ResimSiralari.cend())
            return *i;
        const qint32 sira = qint32(Resimler.size());
        Resimler.push_back(r);
        ResimSiralari.insert(r.get(), sira);
        return sira;
    }
};

TSayfaDeposu::TSayfaDeposu() : d(std::make_unique<TIc>()) {}

TSayfaDeposu::~TSayfaDeposu() = default;

void TSayfaDeposu::Baslat(const QString &Baslik)
{
    d->Baslik = Baslik;
    d->Hata.clear();
    d->Son.clear();
    d->Resimler.clear();
    d->ResimSiralari.clear();
    d->YaziTipleri.clear();
    d->YaziTipiSiralari.clear();
    d->SonYaziTipi = -1;
    // If the file cannot be emptied it is closed, and ac then starts a new one in a new folder.
    if (d->Dosya.isOpen() && !d->Dosya.resize(0))
        d->Dosya.close();
    // ac returns early for a file that is still open, so the positions are reset here.
    if (d->ac())
        d->Konumlar.assign(1, 0);
}

bool TSayfaDeposu::SayfaEkle(THazirSayfa &&Sayfa)
{
    if (!d->Hata.isEmpty() || !d->ac())
        return false;
    qsizetype enCok = kSayfaAlanlari;
    // An upper bound: an object with 10 characters reserves 128 + 20 = 148 bytes and uses 89 + 20
    // = 109.
    for (const THazirNesne &n : Sayfa.Nesneler)
        enCok += kNesneAlanlari + n.Metin.size() * qsizetype(sizeof(QChar));
    d->Tampon.resize(enCok); // keeps its capacity for the next page
    TYazim y{d->Tampon.data()};
    y.deger(kIsaret);
    y.deger(Sayfa.Genislik);
    y.deger(Sayfa.Yukseklik);
    y.deger(Sayfa.Yatay);
    y.deger(quint32(Sayfa.Nesneler.size()));
    for (const THazirNesne &n : Sayfa.Nesneler) {
        const TYaziTipi &t = n.YaziTipi;
        const TCerceve &c = n.Cerceve;
        const quint16 bayraklar = (t.Kalin ? bKalin : 0) | (t.Italik ? bItalik : 0) |
                                  (t.AltiCizili ? bAltiCizili : 0) | (c.Sol ? bSol : 0) | (c.Ust ? bUst : 0) |
                                  (c.Sag ? bSag : 0) | (c.Alt ? bAlt : 0) | (n.KelimeKaydir ? bKelimeKaydir : 0) |
                                  (n.Orantili ? bOrantili : 0);
        y.deger(quint8(n.Tur));
        y.deger(quint8(n.Yatay));
        y.deger(quint8(n.Dikey));
        y.deger(bayraklar);
        y.deger(n.Alan.x());
        y.deger(n.Alan.y());
        y.deger(n.Alan.width());
        y.deger(n.Alan.height());
        y.metin(n.Metin);
        y.deger(d->yaziTipiSirasi(t.Ad));
        y.deger(t.Boyut);
        y.renk(t.Renk);
        y.deger(c.Kalinlik);
        y.renk(c.Renk);
        y.renk(n.Zemin);
        y.deger(d->resimSirasi(n.Resim));
    }
    d->Tampon.resize(y.Yer - d->Tampon.constData());
    // Sayfa moves the position of the same file, so each write first seeks to the end of the last
    // record. The new position is added only after a complete write, so a failed one leaves the
    // page count as it was.
    if (!d->Dosya.seek(d->Konumlar.back()) || d->Dosya.write(d->Tampon) != d->Tampon.size()) {
        d->Hata = QStringLiteral("Sayfalar geçici dosyaya yazılamadı: %1").arg(d->Dosya.errorString());
        return false;
    }
    d->Konumlar.push_back(d->Konumlar.back() + d->Tampon.size());
    return true;
}

int TSayfaDeposu::SayfaSayisi() const
{
    return d->Konumlar.empty() ? 0 : int(d->Konumlar.size()) - 1;
}

std::shared_ptr<const THazirSayfa> TSayfaDeposu::Sayfa(int Sira) const
{
    if (Sira < 0 || Sira >= SayfaSayisi())
        return nullptr;
    // A hit does not move to the front; the page read from the file longest ago leaves first.
    for (const auto &[sira, sayfa] : d->Son)
        if (sira == Sira)
            return sayfa;
    const qint64 bas = d->Konumlar[size_t(Sira)];
    // The record ends where the next one begins: with positions 0, 300 and 700, page 1 starts at
    // 300 and is 400 long.
    const qint64 uzunluk = d->Konumlar[size_t(Sira) + 1] - bas;
    if (!d->Dosya.seek(bas))
        return nullptr;
    const QByteArray kayit = d->Dosya.read(uzunluk);
    if (kayit.size() != uzunluk)
        return nullptr;
    TOkuma o{kayit.constData(), kayit.constData() + kayit.size()};
    auto sayfa = std::make_shared<THazirSayfa>();
    if (o.deger<quint32>() != kIsaret)
        return nullptr;
    sayfa->Genislik = o.deger<double>();
    sayfa->Yukseklik = o.deger<double>();
    sayfa->Yatay = o.deger<bool>();
    const quint32 adet = o.deger<quint32>();
    // every object takes more than a byte of the record: a count beyond it is a damaged record
    if (!o.Tamam || adet > quint32(uzunluk))
        return nullptr;
    sayfa->Nesneler.resize(adet);
    for (THazirNesne &n : sayfa->Nesneler) {
        TYaziTipi &t = n.YaziTipi;
        TCerceve &c = n.Cerceve;
        n.Tur = TNesneTuru(o.deger<quint8>());
        n.Yatay = TYatayHizalama(o.deger<quint8>());
        n.Dikey = TDikeyHizalama(o.deger<quint8>());
        const quint16 b = o.deger<quint16>();
        // Separate variables fix the order of the reads; as arguments of one call they could run
        // in any order and mix up the coordinates.
        const double x = o.deger<double>(), yy = o.deger<double>(), g = o.deger<double>(), h = o.deger<double>();
        n.Alan = QRectF(x, yy, g, h);
        n.Metin = o.metin();
        t.Ad = d->YaziTipleri.value(o.deger<qint32>());
        t.Boyut = o.deger<double>();
        t.Renk = o.renk();
        c.Kalinlik = o.deger<double>();
        c.Renk = o.renk();
        n.Zemin = o.renk();
        const qint32 resim = o.deger<qint32>();
        if (resim >= 0 && size_t(resim) < d->Resimler.size())
            n.Resim = d->Resimler[size_t(resim)];
        t.Kalin = b & bKalin;
        t.Italik = b & bItalik;
        t.AltiCizili = b & bAltiCizili;
        c.Sol = b & bSol;
        c.Ust = b & bUst;
        c.Sag = b & bSag;
        c.Alt = b & bAlt;
        n.KelimeKaydir = b & bKelimeKaydir;
        n.Orantili = b & bOrantili;
    }
    // Tested before the page is cached, so a record that ended too early is not handed out later.
    if (!o.Tamam)
        return nullptr;
    d->Son.emplace_front(Sira, sayfa);
    // A page dropped here lives on while a caller still holds its pointer.
    if (d->Son.size() > kOnbellek)
        d->Son.pop_back();
    return sayfa;
}

QString TSayfaDeposu::Baslik() const
{
    return d->Baslik;
}

QString TSayfaDeposu::Hata() const
{
    return d->Hata;
}

} // namespace Rapor
