#include "firms/firma/KimlikNoDenetimi.h"

#include "common/Bilgiler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QWidget>

#include <algorithm>

bool KimlikNoKaydedilsinMi(const QString &No, TKimlikNoAlani Tur, const QString &Alan, QWidget *Editor)
{
    const QString no = No.trimmed();
    if (no.isEmpty())
        return true;
    const QString baslik = QStringLiteral("%1 : %2\n\n").arg(Alan, no);
    const auto birak = [Editor] {
        if (Editor)
            KontroleOdaklan(Editor);
        return false;
    };
    if (std::all_of(no.begin(), no.end(), [](QChar c) { return c == u'0'; })) {
        MesajKutusuGoster(baslik + QStringLiteral("Yalnız sıfırlardan oluşan bir numara kaydedilemez."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return birak();
    }
    const bool kimlikNo = Tur == knaTCKimlikNo || no.size() == 11;
    if (kimlikNo && no.startsWith(u'0')) {
        MesajKutusuGoster(baslik + QStringLiteral("T.C. kimlik numarası 0 ile başlayamaz."), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return birak();
    }
    if (kimlikNo ? TCKimlikNoKontrolHanesiTutuyorMu(no) : VergiNoKontrolHanesiTutuyorMu(no))
        return true;
    const QString soru =
        kimlikNo ? QStringLiteral("T.C. kimlik numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?")
                 : QStringLiteral("Vergi numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?");
    if (MesajKutusuGoster(baslik + soru, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) ==
        dgEvet)
        return true;
    return birak();
}
