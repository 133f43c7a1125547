/*
 * Replaces the current data with that of the old program, in two stages. EskiVeriAktarimiIstendi
 * gets the user's consent, checks the source and copies the present database, deleting nothing
 * itself; EskiVersiyonVerileriniAktarKancasi imports and reports the result. They share the path
 * of the copy through yedek(), so the first has to run before the second for the messages to name
 * the right copy.
 */
#include "shell/EskiVeriAktarimi.h"

#include "database/SorguCalistir.h"
#include "firms/EskiVersiyonAktarim.h"
#include "framework/MesajKutusu.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/GenelAyarlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

// Empty when there was no database to copy.
QString &yedek()
{
    static QString y;
    return y;
}

QString sonu(const QString &k)
{
    // Makes spellings of one folder comparable: on Windows "C:\Veri\" and "C:/Veri" both become
    // "C:/Veri". Case still counts.
    QString s = QDir::fromNativeSeparators(k.trimmed());
    while (s.endsWith(u'/'))
        s.chop(1);
    return s;
}

} // namespace

const QString &EskiVeriAktarimiYedegi() { return yedek(); }

QString EskiVersiyonKlasoru(const QString &veriKlasoru)
{
    for (const TVeriKlasoruTanimi &t : GenelAyarlariOku().Klasorler)
        if (sonu(t.Klasor) == sonu(veriKlasoru))
            return t.Klasor3x;
    return QString();
}

bool EskiVeriAktarimiIstendi(const QString &veriKlasoru)
{
    if (MesajKutusuGoster(u"Eski Pelorin 3 programınızdaki veriler mevcut veritabanınız SİLİNEREK, ÜZERİNE "
                          u"YAZILACAKTIR. Bu işlemin geri dönüşü yoktur, yine de devam etmek istiyor musunuz ?"_s,
                          u"BÜYÜK TEHLİKE !"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir)
        != dgEvet)
        return false;
    QString hata;
    // The source is checked before the copy is taken, so an unusable old folder ends the request
    // early.
    if (!EskiAktarimDenetle(EskiVersiyonKlasoru(veriKlasoru), VdbKutuphaneYolu(), hata)) {
        MesajKutusuGoster(hata + u"\nVeritabanınızda hiçbir değişiklik yapılmadı."_s, u"HATA"_s, mrHata,
                          Dugmeler({dgTamam}));
        return false;
    }
    // Forgets the copy of an earlier import, which would otherwise be named when there is no
    // DATA.FDB now.
    yedek().clear();
    const QString veritabani = QDir(veriKlasoru).filePath(u"DATA.FDB"_s);
    if (QFile::exists(veritabani)) {
        yedek() = VeritabaniniYaninaKopyala(veritabani, hata);
        // An empty path means the copy failed, and without a copy the import is refused.
        if (yedek().isEmpty()) {
            MesajKutusuGoster(hata + u"\nVeritabanınızda hiçbir değişiklik yapılmadı."_s, u"HATA"_s, mrHata,
                              Dugmeler({dgTamam}));
            return false;
        }
    }
    return true;
}

void EskiVersiyonVerileriniAktarKancasi()
{
    QProgressBar *cubuk = Splash ? Splash->cxProgressBar1 : nullptr;
    if (cubuk)
        cubuk->show();
    // The import polls this flag, so a true left from an earlier run would ask it to stop at once.
    VeriAktarimiDurdur = false;
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(
        EskiVersiyonKlasoru(VeriTabaniKlasoru), VdbKutuphaneYolu(), VarsayilanVeriTasarimi,
        [cubuk](int yapilan, int toplam) {
            if (cubuk) {
                cubuk->setRange(0, toplam);
                cubuk->setValue(yapilan);
            }
            // Keeps the bar painted and input handled during the import.
            QCoreApplication::processEvents();
        },
        [] { return VeriAktarimiDurdur; });
    if (cubuk)
        cubuk->hide();
    const QString yedekMetni = yedek().isEmpty()
                                   ? QString()
                                   : u"\nVeritabanınızın aktarımdan önceki kopyası: %1"_s.arg(yedek());
    if (!s.Basarili) {
        MesajKutusuGoster(s.Hata + yedekMetni, u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    QString m = u"%1 dosyadan %2 kayıt aktarıldı."_s.arg(s.Dosyalar).arg(s.Kayitlar);
    // A stopped import still counts as successful here, so its message keeps the counts reached.
    if (s.Durduruldu)
        m = u"Veri aktarımı durduruldu. "_s + m;
    QStringList detay;
    if (!s.Bilinmeyenler.isEmpty()) {
        m += u"\nTanınmayan %1 dosya aktarılmadı."_s.arg(s.Bilinmeyenler.size());
        detay = s.Bilinmeyenler;
    }
    if (!s.ReddedilenFisler.isEmpty()) {
        m += u"\n%1 fiş defterin denetiminden geçmediği için aktarılmadı."_s.arg(s.ReddedilenFisler.size());
        detay << s.ReddedilenFisler;
    }
    // Unknown files come first in the details, then the rejected vouchers; with neither, null is
    // passed.
    MesajKutusuGoster(m + yedekMetni, u"Pelorin 3 Veri Aktarımı"_s, mrTamam1, Dugmeler({dgTamam}), dgTanimsiz,
                      detay.isEmpty() ? nullptr : &detay);
}
