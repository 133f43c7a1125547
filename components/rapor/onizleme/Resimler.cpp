/*
 * Keeps named lists of pixmaps in one map whose keys come from a fixed table of names and sizes.
 * The constructor enters each table name with an empty list, and Ekle accepts pictures for those
 * names alone. KucukListeleriYap derives three small lists from their large partners, so it has to
 * run after the large lists are filled. A picture added to a large list later reaches the small
 * one only when it runs again.
 */
#include "components/rapor/onizleme/Resimler.h"

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

struct TListeTanimi
{
    const char *Ad;
    int Boyut; // 0: the default size
};
// The default size of the lists that do not name one.
constexpr int kVarsayilanBoyut = 16;
constexpr TListeTanimi kListeler[] = {
    {"imModul32", 32},
    {"imModul16", 16},
    {"ImageList1", 32},
    {"cxImageList1", 0},
    {"cxImageList_RaporOnIzleme", 24},
    {"imMenuSimgeleri64", 64},
    {"ImageParalar32", 32},
    {"ImageParalar16", 16},
    {"imSimgeler32", 32},
    {"imSimgeler16", 16},
    {"Resimler_GorevDurumlari", 0},
    {"Resimler_Oncelikler", 0},
    {"imYaziciIcin16", 0},
};

} // namespace

TResimler::TResimler(QObject *parent) : QObject(parent)
{
    for (const TListeTanimi &l : kListeler)
        fListeler.insert(QString::fromLatin1(l.Ad), {});
}

QStringList TResimler::ListeAdlari()
{
    QStringList l;
    for (const TListeTanimi &t : kListeler)
        l << QString::fromLatin1(t.Ad);
    return l;
}

QSize TResimler::ResimBoyutu(const QString &Liste)
{
    for (const TListeTanimi &t : kListeler)
        if (Liste == QLatin1StringView(t.Ad)) {
            const int b = t.Boyut > 0 ? t.Boyut : kVarsayilanBoyut;
            return {b, b};
        }
    return {};
}

int TResimler::Ekle(const QString &Liste, const QPixmap &Resim)
{
    auto it = fListeler.find(Liste);
    if (it == fListeler.end() || Resim.isNull())
        return -1;
    const QSize boyut = ResimBoyutu(Liste);
    QPixmap r = Resim;
    // The comparison is in device-independent pixels: a 64 x 64 pixmap with ratio 2 counts as 32 x
    // 32 and enters a 32-pixel list unscaled. The aspect ratio is kept without padding, so 48 x 24
    // becomes 32 x 16.
    if (r.deviceIndependentSize().toSize() != boyut)
        r = Resim.scaled(boyut * Resim.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    it->push_back(r);
    return int(it->size()) - 1;
}

int TResimler::Sayi(const QString &Liste) const
{
    return int(fListeler.value(Liste).size());
}

QPixmap TResimler::Resim(const QString &Liste, int Sira) const
{
    const QVector<QPixmap> l = fListeler.value(Liste);
    return Sira >= 0 && Sira < l.size() ? l.at(Sira) : QPixmap();
}

void TResimler::KucukListeleriYap()
{
    const std::pair<const char *, const char *> ciftler[] = {
        {"imModul32", "imModul16"}, {"imSimgeler32", "imSimgeler16"}, {"ImageParalar32", "ImageParalar16"}};
    for (const auto &[buyuk, kucuk] : ciftler) {
        QVector<QPixmap> kopya;
        for (QPixmap r : fListeler.value(QString::fromLatin1(buyuk))) {
            // The same pixels, declared for twice the density: drawn at 16 x 16 on an ordinary screen.
            r.setDevicePixelRatio(r.devicePixelRatio() * 2);
            kopya.push_back(r);
        }
        // The small list is replaced as a whole: a second call adds no duplicates, but pictures
        // put straight into it are lost.
        fListeler[QString::fromLatin1(kucuk)] = kopya;
    }
}

TResimler &Resimler()
{
    // Never deleted, so the pixmaps are not destroyed during static destruction, when the
    // application object is already gone.
    static TResimler *r = new TResimler;
    return *r;
}

} // namespace Rapor
