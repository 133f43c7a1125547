#include "declarations/ekran/CalismaBeyanKaydi.h"

#include "common/ProgramKlasorleri.h"
#include "framework/MesajKutusu.h"

#include <QBuffer>
#include <QDir>

#include <exception>

using namespace Qt::StringLiterals;

bool CalismaBeyanKaydiniYaz(const QString &firma, int yil, const TBeyannameAnahtari &anahtar,
                            const QString &baslik, const std::function<bool(QIODevice *)> &yazici)
{
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    try {
        const bool yazildi = yazici(&akis);
        // a writer that wrote nothing left its reason (no valid-declarations list, a version the data lacks) in
        // the error list: no row is stored, and the user is told why
        if (!yazildi && !BeyannameHataListesi().isEmpty()) {
            MesajKutusuGoster(BeyannameHataListesi().join(u'\n'), baslik, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        const TBeyannameKaydiSonucu r = BeyannameKaydiYaz(&akis, firma, yil, anahtar, false, YazimSonucu(yazildi),
                                                          QDir(ProgramVeriKlasoru()).filePath(u"XSD"_s));
        if (!r.Mesajlar.isEmpty())
            MesajKutusuGoster(r.Mesajlar.join(u'\n'), baslik, mrDikkat1, Dugmeler({dgTamam}));
        return r.Yazildi;
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Beyanname kaydı yazılamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
}
