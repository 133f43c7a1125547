#include "firms/Fotograf.h"

#include "common/Cevirmeler_Dosya.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

QString klasorAdi(const QString &yol)
{
    return QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
}

} // namespace

void FotografYukle(QLabel *resim, const QString &dosyaAdi)
{
    if (!resim)
        return;
    const QString yol = KlasorSonunaBoluEkle(FotografKlasoru()) + dosyaAdi;
    QImage img;
    if (!dosyaAdi.trimmed().isEmpty() && QFileInfo(yol).isFile())
        img.load(yol);
    if (img.isNull())
        resim->clear();
    else
        resim->setPixmap(QPixmap::fromImage(img));
}

void FotografTemizle(QLabel *resim, QString &aciklama)
{
    aciklama.clear();
    if (resim)
        resim->clear();
}

void FotografSec(QLabel *resim, QString &aciklama)
{
    QFileDialog dlg(resim, u"Resim Dosyası Seç"_s, FotografKlasoru());
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters({u"Resim Dosyaları (Bmp, Jpg) (*.jpg *.jpeg *.jpe *.bmp)"_s,
                        u"JPEG Dosya Biçimi (Jpg) (*.jpg *.jpeg *.jpe)"_s, u"Windows Resim Dosyları (Bmp) (*.bmp)"_s});
    if (ModalGoster(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QFileInfo secilen(dlg.selectedFiles().first());
    aciklama = secilen.fileName();
    if (klasorAdi(secilen.absolutePath()) != klasorAdi(FotografKlasoru())) {
        const TMesajDugmesi cevap = MesajKutusuGoster(
            u"Seçtiğiniz resim geçerli konumda değil. Tamam'ı tıklarsanız resim, firma klasörünün içerisine "
            u"kopyalanacaktır."_s,
            u"UYARI"_s, mrSoru, Dugmeler({dgTamam, dgIptal}));
        bool kopyalandi = false;
        if (cevap == dgTamam) {
            QDir().mkpath(FotografKlasoru());
            const QString hedef = KlasorSonunaBoluEkle(FotografKlasoru()) + aciklama;
            QFile::remove(hedef);
            kopyalandi = QFile::copy(secilen.absoluteFilePath(), hedef);
        }
        if (!kopyalandi)
            aciklama.clear();
    }
    FotografYukle(resim, aciklama);
}
