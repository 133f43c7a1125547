/*
 * Loads the current firm year's voucher lines into a plain vector with one query and supplies the
 * table model that shows and totals them. The period is checked first, then the SQL is put
 * together from the bounds actually given, and its parameters are set under the same conditions. A
 * refused period or a database error leaves the vector empty, so a caller never shows half a list.
 */
#include "ledger/MuhasebeKayitlari.h"

#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuavinSatirlari.h"

namespace {

// The order must match TMuhasebeKayitlariModeli::TSutun, from sFisNo at 0 to sAlacak at 8. A
// journal number of 0 is shown blank.
std::vector<TListeSutunu<TMuhasebeKaydi>> sutunlar()
{
    using S = TMuhasebeKaydi;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                 [](const S &s) { return NumaraMetni(s.FisNo); }),
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                 [](const S &s) { return s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); }),
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Belge No"), TSutunTuru::Metin, &S::BelgeNo),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
    };
}

} // namespace

bool MuhasebeKayitlariniOku(const QDate &Bas, const QDate &Bit, const QString &HesapKodu,
                            std::vector<TMuhasebeKaydi> &Kayitlar, QString *Hata)
{
    // Cleared before the period check, so a refusal does not leave the rows of an earlier call
    // behind.
    Kayitlar.clear();
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    const QString kod = HesapKodu.trimmed();
    try {
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        // The account name and the header ID come from subqueries limited to one row, not from
        // joins: two headers with the same number would otherwise double the line and the totals.
        // A line without a header stays in the list.
        r.Ekle(QStringLiteral("SELECT F.FIS_NO, F.YEVMIYE_NO, F.TARIH, F.HESAP_KODU, "
                              "(SELECT FIRST 1 P.HESAP_ADI FROM PEL_MUH_HESAP_PLANI P WHERE P.FIRMA_KODU=F.FIRMA_KODU "
                              "AND P.YIL=F.YIL AND P.HESAP_KODU=F.HESAP_KODU), ") +
               SatirAciklamasiSql(true) +
               QStringLiteral(", F.BELGE_NO, F.BORC, F.ALACAK, (SELECT FIRST 1 L.ID FROM PEL_MUH_FIS_LISTESI L WHERE "
                              "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO ORDER BY L.ID) "
                              "FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL"));
        if (DonemSiniriVar(Bas))
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (DonemSiniriVar(Bit))
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        if (!kod.isEmpty())
            r.Ekle(QStringLiteral("AND ") +
                   HesapAilesiSqlKosulu(QStringLiteral("F.HESAP_KODU"), QStringLiteral("KOD")));
        // The line ID comes last to give the lines of one voucher a fixed order.
        r.Ekle(QStringLiteral("ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
        // Each condition here must mirror the one that added the text above, since a parameter
        // exists in the statement only if its clause was appended.
        if (DonemSiniriVar(Bas))
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (DonemSiniriVar(Bit))
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        if (!kod.isEmpty()) {
            const QStringList aile = HesapAilesiSqlDegerleri(kod);
            // The values go to KOD0, KOD1 and so on; the prefix must be the one handed to
            // HesapAilesiSqlKosulu.
            for (int i = 0; i < aile.size(); ++i)
                r.ParamByName(QStringLiteral("KOD%1").arg(i)).SetValue(aile.at(i));
        }
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            // Columns are read by position, 0 to 9, so the description expression must stay a
            // single column.
            TMuhasebeKaydi k;
            k.FisNo = DegeriParayaCevir(q->Value(0));
            k.YevmiyeNo = q->Value(1).toInt();
            k.Tarih = DegeriTariheCevir(q->Value(2)).date();
            k.HesapKodu = q->Value(3).toString().trimmed();
            k.HesapAdi = q->Value(4).toString().trimmed();
            k.Aciklama = q->Value(5).toString().trimmed();
            k.BelgeNo = q->Value(6).toString().trimmed();
            k.Borc = DegeriParayaCevir(q->Value(7));
            k.Alacak = DegeriParayaCevir(q->Value(8));
            // A missing header gives NULL, which becomes 0; with several headers of the same
            // number the lowest ID is taken.
            k.FisID = q->Value(9).toInt();
            Kayitlar.push_back(k);
        }
        r.Close();
    } catch (const TVeritabaniHatasi &e) {
        // Rows read before the failure are dropped, so that false goes with an empty list.
        Kayitlar.clear();
        return ListeHatasi(Hata, e.Mesaj());
    }
    return true;
}

TMuhasebeKayitlariModeli::TMuhasebeKayitlariModeli(QObject *sahip)
    : TDegerListesiModeli<TMuhasebeKaydi>(sutunlar(), sahip)
{
}

// Summed anew on each call over the rows Satirlar() gives, so there is no stored total to keep in
// step with the list.
Currency TMuhasebeKayitlariModeli::BorcToplami() const
{
    Currency t;
    for (const TMuhasebeKaydi &k : Satirlar())
        t += k.Borc;
    return t;
}

Currency TMuhasebeKayitlariModeli::AlacakToplami() const
{
    Currency t;
    for (const TMuhasebeKaydi &k : Satirlar())
        t += k.Alacak;
    return t;
}
