#pragma once

// The shared picture lists that the ribbon, the navigation bar and the screens refer to by name. Each list has
// the picture size it is drawn at; the 16-pixel lists are copies of their 32-pixel lists whose pictures are
// declared for twice the screen density, so they draw at half size without losing detail on dense screens.

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Rapor {

class TResimler : public QObject
{
    Q_OBJECT
public:
    explicit TResimler(QObject *parent = nullptr);

    // imModul32, imModul16, ImageList1, cxImageList1, cxImageList_RaporOnIzleme, imMenuSimgeleri64,
    // ImageParalar32, ImageParalar16, imSimgeler32, imSimgeler16, Resimler_GorevDurumlari, Resimler_Oncelikler,
    // imYaziciIcin16.
    static QStringList ListeAdlari();
    // The size a list draws its pictures at; an invalid size for an unknown list.
    static QSize ResimBoyutu(const QString &Liste);

    // Appends a picture (scaled to the list's size when it differs) and gives its index; -1 for an unknown list.
    int Ekle(const QString &Liste, const QPixmap &Resim);
    int Sayi(const QString &Liste) const;
    // The picture, null for an index or list that does not exist.
    QPixmap Resim(const QString &Liste, int Sira) const;

    // imModul16, imSimgeler16 and ImageParalar16 become copies of their 32-pixel lists, drawn at half size.
    void KucukListeleriYap();

private:
    QMap<QString, QVector<QPixmap>> fListeler;
};

// The program-wide lists, made on first use.
TResimler &Resimler();

} // namespace Rapor
