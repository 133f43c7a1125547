/*
 * Streams the operating book's invoices from one grouped query to a callback, with totals worked
 * out along the way. The filters are checked before the database is touched, then the SQL text and
 * its parameters are built from the bounds that are set. The read loop keeps two running totals,
 * one for the open counterparty and one for the whole list, and hands each finished row on by
 * move. The subtotals depend on the sort order of the query, because a group is closed as soon as
 * the next row belongs elsewhere.
 */
#include "opbook/IslFaturaListesi.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"

#include <exception>

bool IsletmeFaturalariniOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1, const QString &VergiNo2,
                            const std::function<void(TFaturaSatiri &&)> &Satir, QString *Hata)
{
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    const QString v1 = VergiNo1.trimmed(), v2 = VergiNo2.trimmed();
    // The bounds compare as text, not as numbers. "13" to "12" is refused, but "123" to "12"
    // passes although "123" sorts after "12", because the end bound also takes numbers that start
    // with it.
    if (!v1.isEmpty() && !v2.isEmpty() && v1 > v2 && !v1.startsWith(v2))
        return ListeHatasi(Hata, QStringLiteral("Başlangıç vergi numarası bitiş vergi numarasından büyük olamaz."));
    const bool basVar = DonemSiniriVar(Bas), bitVar = DonemSiniriVar(Bit);
    try {
        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        // one document: the lines of a voucher under one side, number and date of document
        r.Ekle(QStringLiteral(
            "SELECT G.VERGI_TC_NO, G.FIS_TURU, G.EVRAK_NO, G.BELGE_TARIHI, G.FIS_NO, G.TARIH, G.TUTAR, G.KDV, "
            "(SELECT FIRST 1 C.UNVANI FROM PEL_CARILER C WHERE C.FIRMA_KODU=G.FIRMA_KODU AND C.YIL=G.YIL AND "
            "C.VERGI_TC_NO=G.VERGI_TC_NO ORDER BY C.ID) FROM (SELECT F.FIRMA_KODU, F.YIL, F.VERGI_TC_NO, F.FIS_TURU, "
            "F.EVRAK_NO, F.BELGE_TARIHI, F.FIS_NO, MIN(F.TARIH) AS TARIH, SUM(F.TUTAR) AS TUTAR, SUM(F.KDV) AS KDV "
            "FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.VERGI_TC_NO IS NOT NULL AND "
            "TRIM(F.VERGI_TC_NO)<>''"));
        // The tests on these optional conditions are repeated where the parameters are set. Both
        // sets must change together, or a placeholder stays without a value or a value has no
        // placeholder.
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        if (!v1.isEmpty())
            r.Ekle(QStringLiteral("AND F.VERGI_TC_NO>=:VERGI1"));
        if (!v2.isEmpty())
            r.Ekle(QStringLiteral("AND (F.VERGI_TC_NO<=:VERGI2 OR F.VERGI_TC_NO STARTING WITH :VERGI2)"));
        // Column 9 is the partner name, null when no partner matches. The tax number comes second,
        // so two counterparties with the same name still form separate unbroken runs.
        r.Ekle(QStringLiteral("GROUP BY F.FIRMA_KODU, F.YIL, F.VERGI_TC_NO, F.FIS_TURU, F.EVRAK_NO, F.BELGE_TARIHI, "
                              "F.FIS_NO) G ORDER BY 9 NULLS LAST, 1, 4, 3, 5, 2"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        if (!v1.isEmpty())
            r.ParamByName(QStringLiteral("VERGI1")).SetValue(v1);
        if (!v2.isEmpty())
            r.ParamByName(QStringLiteral("VERGI2")).SetValue(v2);

        TFaturaSatiri cari, genel;
        genel.Toplam = genel.GenelToplam = true;
        genel.Unvan = QStringLiteral("GENEL TOPLAM");
        // the numbers the partner file lacks come last and close under one total
        bool bilinmeyen = false;
        const auto ekle = [](TFaturaSatiri &t, const TFaturaSatiri &f) {
            t.Tutar += f.Tutar;
            t.KDV += f.KDV;
            ++t.Adet;
            t.BelgeNo = QStringLiteral("%1 fatura").arg(t.Adet);
        };
        // An Adet of zero means that no group is open; the reset after the move restores that
        // state.
        const auto cariyiKapat = [&] {
            if (cari.Adet > 0)
                Satir(std::move(cari));
            cari = {};
        };
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TFaturaSatiri f;
            f.VergiNo = q->Value(0).toString().trimmed();
            f.Islem = q->Value(1).toInt() == 1 ? QStringLiteral("Satış") : QStringLiteral("Alış");
            f.BelgeNo = q->Value(2).toString().trimmed();
            f.BelgeTarihi = DegeriTariheCevir(q->Value(3)).date();
            f.FisNo = qint32(DegeriParayaCevir(q->Value(4)).Ondalik());
            f.FisTarihi = DegeriTariheCevir(q->Value(5)).date();
            f.Tutar = DegeriParayaCevir(q->Value(6));
            f.KDV = DegeriParayaCevir(q->Value(7));
            const bool tanimsiz = q->Value(8).isNull();
            f.Unvan = tanimsiz ? QStringLiteral("CARİ KAYDI BULUNAMAYANLAR") : q->Value(8).toString().trimmed();
            // With rows for 111, 222 and then the unnamed 333 and 444, the group closes before 222
            // and before 333, but not before 444, as unnamed numbers share one total.
            if (cari.Adet > 0 && (tanimsiz ? !bilinmeyen : cari.VergiNo != f.VergiNo || bilinmeyen))
                cariyiKapat();
            if (cari.Adet == 0) {
                cari.Toplam = true;
                cari.VergiNo = tanimsiz ? QString() : f.VergiNo;
                cari.Unvan = QStringLiteral("TOPLAM");
                bilinmeyen = tanimsiz;
            }
            // Both totals must take the row before it is moved to the callback.
            ekle(cari, f);
            ekle(genel, f);
            Satir(std::move(f));
        }
        r.Close();
        cariyiKapat();
        if (genel.Adet > 0)
            Satir(std::move(genel));
    } catch (const std::exception &e) {
        // Rows handed over before the failure stay with the caller, so a false result can follow a
        // partly delivered list.
        return ListeHatasi(Hata,
                           QStringLiteral("Fatura listesi hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}
