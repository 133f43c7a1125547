#include "firms/firma/KimlikNoDenetimi.h"

#include "common/Bilgiler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QWidget>

#include <algorithm>

TKimlikNoDurumu KimlikNoDenetle(const QString &No, TKimlikNoAlani Tur)
{
    const QString no = No.trimmed();
    if (no.isEmpty())
        return {};
    if (std::all_of(no.begin(), no.end(), [](QChar c) { return c == u'0'; }))
        return {knsReddedildi, QStringLiteral("Yalnız sıfırlardan oluşan bir numara kaydedilemez.")};
    const bool kimlikNo = Tur == knaTCKimlikNo || no.size() == 11;
    if (kimlikNo && no.startsWith(u'0'))
        return {knsReddedildi, QStringLiteral("T.C. kimlik numarası 0 ile başlayamaz.")};
    if (kimlikNo ? TCKimlikNoKontrolHanesiTutuyorMu(no) : VergiNoKontrolHanesiTutuyorMu(no))
        return {};
    return {knsKontrolHanesiTutmuyor, kimlikNo ? QStringLiteral("T.C. kimlik numarasının kontrol hanesi tutmuyor.")
                                               : QStringLiteral("Vergi numarasının kontrol hanesi tutmuyor.")};
}

bool KimlikNoKaydedilsinMi(const QString &No, TKimlikNoAlani Tur, const QString &Alan, QWidget *Editor)
{
    const TKimlikNoDurumu durum = KimlikNoDenetle(No, Tur);
    if (durum.Sonuc == knsGecerli)
        return true;
    const QString baslik = QStringLiteral("%1 : %2\n\n").arg(Alan, No.trimmed());
    const auto birak = [Editor] {
        if (Editor)
            KontroleOdaklan(Editor);
        return false;
    };
    if (durum.Sonuc == knsReddedildi) {
        MesajKutusuGoster(baslik + durum.Neden, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return birak();
    }
    if (MesajKutusuGoster(baslik + durum.Neden + QStringLiteral(" Yine de kaydedilsin mi?"), QStringLiteral("DİKKAT !"),
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
        return true;
    return birak();
}
