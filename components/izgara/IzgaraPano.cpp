#include "components/izgara/Izgara.h"

#include "framework/MesajKutusu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only letters, digits, "_" and "-" of the grid code reach a file name.
QString GuvenliAd(const QString &kod)
{
    QString ad;
    for (QChar c : kod)
        ad += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' ? c : QChar(u'_');
    return ad.isEmpty() ? QStringLiteral("Izgara") : ad;
}

QString PanoIzgaraKodu()
{
    const QMimeData *veri = QGuiApplication::clipboard()->mimeData();
    if (!veri || !veri->hasFormat(TVelnaXGrid::PanoMimeTuru()))
        return {};
    return QString::fromUtf8(veri->data(TVelnaXGrid::PanoMimeTuru()));
}

} // namespace

QString TVelnaXGrid::PanoMimeTuru()
{
    return QStringLiteral("application/x-pelorin-izgara");
}

QString TVelnaXGrid::PanoKlasoru()
{
    QString kok = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (kok.isEmpty())
        kok = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (kok.isEmpty())
        return {};
    const QString klasor = kok + QStringLiteral("/pelorin-izgara-pano");
    if (!QFileInfo(klasor).isDir()) {
        // Made with no rights for others from the first moment.
        if (!QDir().mkpath(kok) || (::mkdir(QFile::encodeName(klasor).constData(), 0700) != 0 && errno != EEXIST))
            return {};
    }
    const QFileInfo bilgi(klasor);
    if (!bilgi.isDir() || bilgi.isSymLink() || bilgi.ownerId() != ::getuid())
        return {};
    const auto yalnizSahip = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if ((bilgi.permissions() &
         ~(yalnizSahip | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)) &&
        !QFile::setPermissions(klasor, yalnizSahip))
        return {};
    return klasor;
}

QString TVelnaXGrid::PanoDosyasi(bool satirlar) const
{
    const QString klasor = PanoKlasoru();
    if (klasor.isEmpty())
        return {};
    return klasor + QLatin1Char('/') + GuvenliAd(GridKodu()) +
           (satirlar ? QStringLiteral("S.Tmp") : QStringLiteral(".Tmp"));
}

TYapistirmaTuru TVelnaXGrid::KopyalamaTuru() const
{
    if (!Ozellik(xoKopyala))
        return ytYok;
    return Selection().Left == FixedCols() && Selection().Right == ColCount() - 1 ? ytSatir : ytNormal;
}

TYapistirmaTuru TVelnaXGrid::YapistirmaTuru() const
{
    if (!Ozellik(xoYapistir))
        return ytYok;
    const QMimeData *veri = QGuiApplication::clipboard()->mimeData();
    if (veri && veri->hasFormat(PanoMimeTuru())) {
        if (PanoIzgaraKodu() != GridKodu())
            return ytYok;
        if (QFile::exists(PanoDosyasi(true)))
            return ytSatir;
        return QFile::exists(PanoDosyasi(false)) ? ytNormal : ytYok;
    }
    return veri && veri->hasText() ? ytMetin : ytYok;
}

void TVelnaXGrid::Kopyala()
{
    if (!Ozellik(xoKopyala))
        return;
    const QString dosya = PanoDosyasi(KopyalamaTuru() == ytSatir);
    if (dosya.isEmpty()) {
        MesajKutusuGoster(QStringLiteral("Kopyalama için geçici klasör hazırlanamadı."), QStringLiteral("HATA !"),
                          mrHata, Dugmeler({dgTamam}));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TGridRect s = Selection();
    fKesim = s;
    TVelnaXGridModeli blok;
    blok.setColCount(s.Right - s.Left + 1);
    blok.setRowCount(s.Bottom - s.Top + 1);
    blok.setFixedRows(0);
    blok.setFixedCols(0);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            blok.setCells(c - s.Left, r - s.Top, Cells(c, r));
            if (const TAlan *a = Alan(c, r)) {
                TAlan *kopya = blok.Alan(c - s.Left, r - s.Top, true);
                *kopya = *a;
                if (a->Grupta()) {
                    kopya->GrupBaskaniSutun -= s.Left;
                    kopya->GrupBaskaniSatir -= s.Top;
                }
            }
        }
    QFile::remove(PanoDosyasi(true));
    QFile::remove(PanoDosyasi(false));
    const bool yazildi = blok.DosyayaKaydet(dosya);
    if (yazildi) {
        auto *veri = new QMimeData;
        veri->setData(PanoMimeTuru(), GridKodu().toUtf8());
        QGuiApplication::clipboard()->setMimeData(veri);
    }
    fKesildi = false;
    QApplication::restoreOverrideCursor();
    if (!yazildi)
        MesajKutusuGoster(QStringLiteral("Kopyalanan hücreler geçici dosyaya yazılamadı."), QStringLiteral("HATA !"),
                          mrHata, Dugmeler({dgTamam}));
}

void TVelnaXGrid::Kes()
{
    if (!Ozellik(xoKopyala))
        return;
    Kopyala();
    fKesildi = true;
}

void TVelnaXGrid::Yapistir()
{
    const TYapistirmaTuru tur = YapistirmaTuru();
    if (!Ozellik(xoYapistir) || tur == ytYok)
        return;
    const int hedefSatir = Selection().Top;
    const int hedefSutun = tur == ytSatir ? FixedCols() : Selection().Left;
    if (tur == ytMetin) {
        setCells(Col(), Row(), QGuiApplication::clipboard()->text());
        viewport()->update();
        return;
    }
    const QString dosya = PanoDosyasi(tur == ytSatir);
    if (dosya.isEmpty() || !QFile::exists(dosya))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BeginUpdate();
    TVelnaXGridModeli blok;
    blok.DosyadanYukle(dosya);
    if (fKesildi && fKesim.Left >= 0)
        for (int r = fKesim.Top; r <= fKesim.Bottom; ++r)
            for (int c = fKesim.Left; c <= fKesim.Right; ++c) {
                setCells(c, r, QString());
                AlaniSil(c, r);
            }
    for (int r = 0; r < blok.RowCount(); ++r) {
        if (hedefSatir + r >= RowCount())
            SatirSayisiniAyarla(hedefSatir + r + 1, false);
        for (int c = 0; c < blok.ColCount(); ++c) {
            if (hedefSutun + c >= ColCount())
                continue;
            setCells(hedefSutun + c, hedefSatir + r, blok.Cells(c, r));
            if (const TAlan *a = blok.Alan(c, r)) {
                TAlan *hedef = Alan(hedefSutun + c, hedefSatir + r, true);
                *hedef = *a;
                if (a->Grupta()) {
                    hedef->GrupBaskaniSutun += hedefSutun;
                    hedef->GrupBaskaniSatir += hedefSatir;
                }
            }
        }
    }
    TVelnaXGridModeli::setSelection(GridRect(hedefSutun, hedefSatir,
                                             std::min(ColCount() - 1, hedefSutun + blok.ColCount() - 1),
                                             hedefSatir + blok.RowCount() - 1));
    fKesim = TGridRect{-1, -1, -1, -1};
    EndUpdate();
    fKesildi = false;
    QApplication::restoreOverrideCursor();
    DegisiklikBildir();
}
