#pragma once

// Ledger and single-entry firm years of the VAT tests, written with plain statements into a real DATA.FDB.

#include <QString>

#include <functional>

namespace kdv_yili {

using TCalistir = std::function<void(const QString &)>;

// A ledger account with its VAT fields: kind code, rate, linked VAT account, withholding ratio, deductible and
// calculated VAT types, operation kind (3 returned goods).
struct THesap
{
    const char *Kod;
    const char *Tur = "";
    double Oran = 0;
    const char *KdvHesabi = "";
    const char *Tevkifat = "";
    int IndTipi = 0, HesTipi = 0, IslemTuru = 0;
};

inline void HesapYaz(const TCalistir &c, const QString &firma, int yil, const THesap &h)
{
    c(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV, "
                     "KDV_HESAP_KODU, KDV_TUR_KODU, KDV_TEVKIFAT_ORANI, IND_KDV_TIPI, HES_KDV_TIPI, HESAP_ISLEM_TURU) "
                     "VALUES (%1, '%2', '%3', 'HESAP %3', 1, %4, '%5', '%6', '%7', %8, %9, %10)")
          .arg(yil)
          .arg(firma, QString::fromUtf8(h.Kod))
          .arg(h.Oran)
          .arg(QString::fromUtf8(h.KdvHesabi), QString::fromUtf8(h.Tur), QString::fromUtf8(h.Tevkifat))
          .arg(h.IndTipi)
          .arg(h.HesTipi)
          .arg(h.IslemTuru));
}

// A ledger line without a voucher header (numbered from 900, clear of the posting service's numbers); amounts as
// "1234.56".
inline void SatirYaz(const TCalistir &c, const QString &firma, int yil, int fisNo, const char *tarih, const char *hesap,
                     const char *borc, const char *alacak, int fisTipi = 0, const QString &aciklama = QString(),
                     const QString &vergiNo = QString())
{
    c(QStringLiteral("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                     "FIS_TIPI, ACIKLAMA, VERGI_TC_NO) VALUES (%1, '%2', %3, %3, '%4', '%5', %6, %7, %8, '%9', '%10')")
          .arg(yil)
          .arg(firma)
          .arg(900 + fisNo)
          .arg(QString::fromUtf8(tarih), QString::fromUtf8(hesap), QString::fromUtf8(borc), QString::fromUtf8(alacak))
          .arg(fisTipi)
          .arg(aciklama, vergiNo));
}

// The firm record of the year with the VAT settings the computation reads.
inline void FirmaYaz(const TCalistir &c, const QString &firma, int yil, const char *oncekiDevreden = "0",
                     int yuvarla = 0, int ucAylik = 0, const char *krediKod = "")
{
    c(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, VERGI_KIMLIK_NO, VERGI_DAIRESI_KODU, "
                     "ONCEKI_YILDAN_DEV_KDV, KDV_YUVARLA, KDV_BEYANNAMESI, KDV_BEY_KREDILI_HES_KOD1) VALUES (%1, '%2', "
                     "'Deneme Ticaret', '1234567890', 34250, %3, %4, %5, '%6')")
          .arg(yil)
          .arg(firma, QString::fromUtf8(oncekiDevreden))
          .arg(yuvarla)
          .arg(ucAylik)
          .arg(QString::fromUtf8(krediKod)));
}

// A single-entry account: group (TIslHesapGrubu as stored), kind, rate, ratio, left out of the return.
inline void IsletmeHesabiYaz(const TCalistir &c, const QString &firma, int yil, const char *kod, int grup,
                             const char *tur, double oran, const char *tevkifat = "", bool beyanYok = false)
{
    c(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV, "
                     "KDV_TUR_KODU, KDV_TEVKIFAT_ORANI, KDV_BEYAN_YOK) VALUES (%1, '%2', '%3', 'HESAP %3', %4, %5, "
                     "'%6', '%7', %8)")
          .arg(yil)
          .arg(firma, QString::fromUtf8(kod))
          .arg(grup)
          .arg(oran)
          .arg(QString::fromUtf8(tur), QString::fromUtf8(tevkifat))
          .arg(beyanYok ? 1 : 0));
}

// A single-entry line: kind 0 expense, 1 income.
inline void IsletmeSatiriYaz(const TCalistir &c, const QString &firma, int yil, const char *tarih, int fisTuru,
                             const char *hesap, const char *tutar, const char *kdv, const char *kredili = "0",
                             const char *evrak = "", const char *vergiNo = "", const char *aciklama = "")
{
    c(QStringLiteral("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR, KDV, "
                     "KREDILI, EVRAK_NO, VERGI_TC_NO, ACIKLAMA) VALUES (%1, '%2', '%3', 1, %4, '%5', %6, %7, %8, "
                     "'%9', '%10', '%11')")
          .arg(yil)
          .arg(firma, QString::fromUtf8(tarih))
          .arg(fisTuru)
          .arg(QString::fromUtf8(hesap), QString::fromUtf8(tutar), QString::fromUtf8(kdv), QString::fromUtf8(kredili),
               QString::fromUtf8(evrak), QString::fromUtf8(vergiNo), QString::fromUtf8(aciklama)));
}

} // namespace kdv_yili
