#pragma once

// A payroll on a real embedded database for the engine's read and its readers: periods, a firm's period
// definitions, the general parameters (fixture figures, not official ones), persons with their period rows and
// wage lines. Every statement is written out, so a test shows what it stores.

#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QString>

// A person's row of a period: branch, notification nature, hire and leaving dates, agreed gross (0) or net (1),
// further "COLUMN=value" pairs, comma separated.
struct TDonemSatiri
{
    QString Sube;
    int Mahiyet = 0;
    QDate Giris = QDate(2018, 5, 2);
    QDate Cikis;
    int UcretTipi = 0;
    QString Ek;
};

inline TDonemSatiri Satir(const QString &sube, int mahiyet = 0, const QDate &giris = QDate(2018, 5, 2),
                          const QDate &cikis = QDate(), int ucretTipi = 0, const QString &ek = QString())
{
    return TDonemSatiri{sube, mahiyet, giris, cikis, ucretTipi, ek};
}

class TBordroVeritabani : public TamVeritabaniTesti
{
protected:
    static QString T(const QDate &d) { return u'\'' + d.toString(QStringLiteral("yyyy-MM-dd")) + u'\''; }

    void DonemEkle(const QDate &d)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (%1)").arg(T(d)));
    }
    // The firm's day count and hours of a period (a branch's when sube is given).
    void MesaiEkle(const QString &firma, const QDate &d, int gun = 30, const QString &sube = QString())
    {
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, "
                                "SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, F_MESAI_NORMAL_CARPAN, "
                                "F_MESAI_H_SONU_CARPAN, F_MESAI_TATIL_CARPAN, ISKOLU_TEHLIKE_SINIFI, "
                                "HAFTALIK_CALISMA_GUNU_SAY, IS_KAZALARI_PRIM_ORANI) VALUES (%1, '%2', %3, '%4', %5, "
                                "7.5, 1, 1.5, 1.5, 2, 2, 6, 2)")
                     .arg(d.year())
                     .arg(firma, T(d), sube)
                     .arg(gun));
    }
    // Fixture figures: a minimum wage and floor of 3000, a ceiling of 22500, two brackets.
    void ParametreEkle(const QDate &d, const char *asgari = "3000")
    {
        Calistir(QStringLiteral(
                     "INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                     "ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_TUTAR_2, "
                     "VERGI_ORAN_2, VERGI_DAMGA_VERGISI, IS_KAZALARI_ISCI, HASTALIK_ISCI, HASTALIK_ISVEREN, "
                     "MALULLUK_ISCI, MALULLUK_ISVEREN, ISSIZLIK_ISCI, ISSIZLIK_ISVEREN, SGDP_EMEKLI_ISCI, "
                     "SGDP_EMEKLI_ISVEREN) VALUES (%1, %2, 22500, %2, %2, 20000, 15, 0, 20, 1, 0, 5, 7, 9, 11, 1, "
                     "2, 7, 22)")
                     .arg(T(d), QString::fromLatin1(asgari)));
    }
    void UcretTanimiEkle(int id, bool devir = false)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, "
                                "KESINTI_TUM_UC_GV, KESINTI_TUM_UC_DAMGA, SONRAKI_DONEME_DEVIR, ASIL_UCRET, "
                                "ODEME_TURU) VALUES (%1, 'Ücret %1', 1, 1, 1, %2, %3, 0)")
                     .arg(id)
                     .arg(devir ? 1 : 0)
                     .arg(id == 1 ? 1 : 0));
    }
    void KisiEkle(const QString &firma, int yil, int id, const QString &ad, const QString &sube = QString(),
                  int cinsiyet = 0)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, "
                                "SSK_SICIL_NO, CINSIYETI, SUBE_KODU) VALUES (%1, '%2', %3, '%4', 'S%3', %5, '%6')")
                     .arg(yil)
                     .arg(firma)
                     .arg(id)
                     .arg(ad)
                     .arg(cinsiyet)
                     .arg(sube));
    }
    void DonemSatiriEkle(const QString &firma, const QDate &d, int id, const TDonemSatiri &s = TDonemSatiri())
    {
        QString alanlar = QStringLiteral("YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                                         "ISTEN_CIKIS_TARIHI, PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, "
                                         "MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO");
        QString degerler = QStringLiteral("%1, '%2', %3, %4, '%5', %6, %7, 1, %8, %9, 12, '1000000000%3'")
                               .arg(d.year())
                               .arg(firma)
                               .arg(id)
                               .arg(T(d), s.Sube, s.Giris.isValid() ? T(s.Giris) : QStringLiteral("NULL"),
                                    s.Cikis.isValid() ? T(s.Cikis) : QStringLiteral("NULL"))
                               .arg(s.Mahiyet)
                               .arg(s.UcretTipi);
        for (const QString &ek : s.Ek.split(u',', Qt::SkipEmptyParts)) {
            alanlar += QStringLiteral(", ") + ek.section(u'=', 0, 0).trimmed();
            degerler += QStringLiteral(", ") + ek.section(u'=', 1).trimmed();
        }
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL (%1) VALUES (%2)").arg(alanlar, degerler));
    }
    void UcretEkle(const QString &firma, const QDate &d, int id, int ucretId, const char *tutar)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, "
                                "UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (%1, '%2', %3, %4, "
                                "%5, 0, 0, %6, 0)")
                     .arg(d.year())
                     .arg(firma, T(d))
                     .arg(id)
                     .arg(ucretId)
                     .arg(QString::fromLatin1(tutar)));
    }
    // A period with its parameters and the firm's day count.
    void TamDonem(const QString &firma, const QDate &d)
    {
        DonemEkle(d);
        ParametreEkle(d);
        MesaiEkle(firma, d);
    }
    // A person paid a monthly base wage in a period.
    void Calisan(const QString &firma, const QDate &d, int id, const QString &ad, const char *ucret,
                 const TDonemSatiri &s = TDonemSatiri())
    {
        if (Tek(QStringLiteral("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU='%1' AND YIL=%2 AND "
                               "PERSONEL_ID=%3")
                    .arg(firma)
                    .arg(d.year())
                    .arg(id))
                .toInt() == 0)
            KisiEkle(firma, d.year(), id, ad, s.Sube);
        DonemSatiriEkle(firma, d, id, s);
        UcretEkle(firma, d, id, 1, ucret);
    }
};
