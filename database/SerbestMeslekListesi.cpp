#include "database/SerbestMeslekListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

#include <QSet>
#include <algorithm>

namespace {

const char *const kAylar[12] = {"OCAK",   "SUBAT",   "MART",  "NISAN", "MAYIS", "HAZIRAN",
                                "TEMMUZ", "AGUSTOS", "EYLUL", "EKIM",  "KASIM", "ARALIK"};

bool tarihVar(const QDate &d)
{
    return d.isValid() && d != SifirTarih();
}

QVariant tarihParametresi(const QDate &d)
{
    return tarihVar(d) ? QVariant(d) : QVariant();
}

QDate tarih(const QVariant &v)
{
    return v.isNull() ? QDate() : v.toDate();
}

// Contracts per client number: the identity number when there is one, else the tax number.
QString sozlesmeSecimi(bool unvanli)
{
    QString s = "SELECT CASE WHEN COALESCE(KIMLIK_TC_KIMLIK_NO,'')<>'' THEN KIMLIK_TC_KIMLIK_NO ELSE VERGI_KIMLIK_NO "
                "END AS NUMARA, SUM(SMMM_YILLIK_UCRET) AS SMMM_YILLIK_UCRET, MAX(FIRMA_KODU) AS FIRMA_KODU, "
                "MAX(SMMM_SOZLESME_TARIHI) AS SMMM_SOZLESME_TARIHI, MAX(SMMM_SOZLESME_BIT_TARIHI) AS "
                "SMMM_SOZLESME_BIT_TARIHI, MAX(SMMM_SOZLESME_NO) AS SMMM_SOZLESME_NO, MAX(VERGI_DAIRESI) AS "
                "VERGI_DAIRESI, MAX(VERGI_KIMLIK_NO) AS VERGI_KIMLIK_NO, MAX(KIMLIK_TC_KIMLIK_NO) AS "
                "KIMLIK_TC_KIMLIK_NO";
    if (unvanli)
        s += ", MAX(TRIM(COALESCE(ADI,'')||' '||COALESCE(SOYADI,''))) AS UNVANI";
    return s;
}

} // namespace

void SMMM_KesintiListesiSorgusu(const QString &firmaKodu, bool tumSozlesmeler, QList<TSMMKesintisi> &liste,
                                QDate baslangic, QDate bitis)
{
    const int yil =
        tarihVar(baslangic) && baslangic.year() >= 1900 ? baslangic.year() : (tarihVar(bitis) ? bitis.year() : 0);
    liste.clear();

    QString aySutunlari, aySumlari, ayListesi;
    for (int i = 0; i < 12; ++i) {
        aySutunlari += QString(", IIF(AY=%1, TUTAR, 0) AS %2").arg(i + 1).arg(kAylar[i]);
        aySumlari += QString(", SUM(%1) AS %1").arg(kAylar[i]);
        ayListesi += QString(", VERILER.%1").arg(kAylar[i]);
    }

    TSorguCalistir r(dtDataSet);
    r.Ekle("WITH SOZLESMELER AS (");
    r.Ekle(sozlesmeSecimi(false));
    r.Ekle("  FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL GROUP BY 1),");
    r.Ekle("HAM AS (");
    r.Ekle("  SELECT F.TARIH, EXTRACT(MONTH FROM F.TARIH) AS AY, COALESCE(F.VERGI_TC_NO,'') AS VERGI_TC_NO, F.TUTAR, "
           "F.STOPAJ,");
    r.Ekle("    CASE WHEN COALESCE(C.UNVANI,'')<>'' THEN C.UNVANI ELSE F.ACIKLAMA END AS UNVANI,");
    // a receipt without a number belongs to no contract, even to one whose number field is empty too
    r.Ekle("    (SELECT FIRST 1 S.FIRMA_KODU FROM SOZLESMELER S WHERE COALESCE(F.VERGI_TC_NO,'')<>'' AND "
           "(S.KIMLIK_TC_KIMLIK_NO=F.VERGI_TC_NO OR S.VERGI_KIMLIK_NO=F.VERGI_TC_NO)) AS SOZLESME_FIRMA_KODU");
    r.Ekle("  FROM PEL_ISL_FIS F");
    r.Ekle("  LEFT JOIN PEL_CARILER C ON C.VERGI_TC_NO=F.VERGI_TC_NO AND C.YIL=F.YIL AND C.FIRMA_KODU=:FIRMAKODU");
    r.Ekle("  WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.FIS_TURU=1 AND F.STOPAJ>0");
    r.Ekle("    AND (CAST(:TARIH1 AS DATE) IS NULL OR F.TARIH>=CAST(:TARIH1 AS DATE))");
    r.Ekle("    AND (CAST(:TARIH2 AS DATE) IS NULL OR F.TARIH<=CAST(:TARIH2 AS DATE))),");
    r.Ekle("HAMVERILER AS (");
    r.Ekle("  SELECT HAM.*, CASE WHEN COALESCE(SOZLESME_FIRMA_KODU,'')<>'' THEN SOZLESME_FIRMA_KODU "
           "WHEN VERGI_TC_NO<>'' THEN VERGI_TC_NO ELSE UNVANI END AS KOD" +
           aySutunlari + " FROM HAM),");
    r.Ekle("VERILER AS (");
    r.Ekle("  SELECT KOD, MAX(UNVANI) AS UNVANI, MAX(VERGI_TC_NO) AS VERGI_TC_NO, COUNT(*) AS ADET, SUM(TUTAR) AS "
           "TUTAR, SUM(STOPAJ) AS STOPAJ" +
           aySumlari + " FROM HAMVERILER GROUP BY KOD)");
    r.Ekle("SELECT VERILER.KOD, VERILER.UNVANI, VERILER.VERGI_TC_NO, SOZLESMELER.VERGI_DAIRESI, "
           "SOZLESMELER.SMMM_SOZLESME_TARIHI, SOZLESMELER.SMMM_SOZLESME_BIT_TARIHI, SOZLESMELER.SMMM_SOZLESME_NO, "
           "VERILER.ADET, SOZLESMELER.SMMM_YILLIK_UCRET AS YILLIK_UCRET, VERILER.TUTAR,");
    r.Ekle("  MAXVALUE(0,(COALESCE(SOZLESMELER.SMMM_YILLIK_UCRET,0)-COALESCE(TUTAR,0))) AS BAKIYE, VERILER.STOPAJ" +
           ayListesi);
    r.Ekle("FROM VERILER LEFT JOIN SOZLESMELER ON SOZLESMELER.FIRMA_KODU=VERILER.KOD");
    r.ParamByName("TARIH1").SetValue(tarihParametresi(baslangic));
    r.ParamByName("TARIH2").SetValue(tarihParametresi(bitis));
    r.ParamByName("YIL").SetValue(yil);
    r.ParamByName("FIRMA_KODU").SetValue(firmaKodu);
    r.ParamByName("FIRMAKODU").SetValue(firmaKodu);
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        TSMMKesintisi k;
        auto p = [&r](const QString &alan) { return DegeriParayaCevir(r.FieldByName(alan)); };
        k.KOD = DegerdenMetin(r.FieldByName("KOD"));
        k.Unvani = DegerdenMetin(r.FieldByName("UNVANI"));
        k.Vergi_TC_No = DegerdenMetin(r.FieldByName("VERGI_TC_NO"));
        k.Vergi_Dairesi = DegerdenMetin(r.FieldByName("VERGI_DAIRESI"));
        k.Sozlesme_Baslangic_Tarihi = tarih(r.FieldByName("SMMM_SOZLESME_TARIHI"));
        k.Sozlesme_Bitis_Tarihi = tarih(r.FieldByName("SMMM_SOZLESME_BIT_TARIHI"));
        k.Sozlesme_No = DegerdenMetin(r.FieldByName("SMMM_SOZLESME_NO"));
        k.Adet = DegeriTamsayiyaCevir(r.FieldByName("ADET"));
        k.Yillik_Ucret = p("YILLIK_UCRET");
        k.Tutar = p("TUTAR");
        k.Bakiye = p("BAKIYE");
        k.Stopaj = p("STOPAJ");
        Currency *aylar[12] = {&k.Ocak,   &k.Subat,   &k.Mart,  &k.Nisan, &k.Mayis, &k.Haziran,
                               &k.Temmuz, &k.Agustos, &k.Eylul, &k.Ekim,  &k.Kasim, &k.Aralik};
        for (int i = 0; i < 12; ++i)
            *aylar[i] = p(kAylar[i]);
        liste << k;
    }
    r.Close();
    if (!tumSozlesmeler)
        return;

    TSorguCalistir s(dtDataSet);
    s.Ekle(sozlesmeSecimi(true));
    s.Ekle("FROM PEL_FIRMA_BILGILERI");
    s.Ekle("WHERE YIL=:YIL AND PEL_FIRMA_BILGILERI.MUHASEBECI_FIRMA_KODU=:MUH_FIRMA_KODU");
    s.Ekle("  AND (ISI_TERK_TARIHI IS NULL OR ISI_TERK_TARIHI='1899-12-30' OR CAST(:TARIH1 AS DATE) IS NULL OR "
           "ISI_TERK_TARIHI>=CAST(:TARIH1 AS DATE))");
    s.Ekle("GROUP BY 1");
    s.ParamByName("TARIH1").SetValue(tarihParametresi(baslangic));
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("MUH_FIRMA_KODU").SetValue(firmaKodu);
    s.Execute();
    QSet<QString> kodlar;
    for (const TSMMKesintisi &k : std::as_const(liste))
        kodlar.insert(k.KOD);
    for (s.First(); !s.Eof(); s.Next()) {
        const QString firma = DegerdenMetin(s.FieldByName("FIRMA_KODU"));
        if (kodlar.contains(firma))
            continue;
        kodlar.insert(firma);
        TSMMKesintisi k;
        k.KOD = firma;
        k.Unvani = DegerdenMetin(s.FieldByName("UNVANI"));
        k.Vergi_TC_No = DegerdenMetin(s.FieldByName("NUMARA"));
        k.Vergi_Dairesi = DegerdenMetin(s.FieldByName("VERGI_DAIRESI"));
        k.Yillik_Ucret = DegeriParayaCevir(s.FieldByName("SMMM_YILLIK_UCRET"));
        // nothing received in the period: the whole annual fee is still owed
        k.Bakiye = std::max(Currency(), k.Yillik_Ucret);
        k.Sozlesme_No = DegerdenMetin(s.FieldByName("SMMM_SOZLESME_NO"));
        k.Sozlesme_Baslangic_Tarihi = tarih(s.FieldByName("SMMM_SOZLESME_TARIHI"));
        k.Sozlesme_Bitis_Tarihi = tarih(s.FieldByName("SMMM_SOZLESME_BIT_TARIHI"));
        liste << k;
    }
    s.Close();
    std::sort(liste.begin(), liste.end(),
              [](const TSMMKesintisi &a, const TSMMKesintisi &b) { return a.Unvani.localeAwareCompare(b.Unvani) < 0; });
}
