/*
 * Collects the purchase or sales invoices of a firm from one of two sources and returns them in
 * one common row type. FaturaKayitlariHazirla reads the firm's modules and picks the source:
 * muhasebeden walks counterparties and their documents, isletmeden reads the PEL_ISL_FIS records
 * and joins neighbours with the same document number. Both filter by date range, direction and,
 * when given, the counterparty's number, which arrives trimmed.
 */
#include "vat/FaturaKayitlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/FormBaBs.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QList<TFaturaKaydi> muhasebeden(const QString &firmaKodu, qint32 yil, bool satis, const QDate &bas, const QDate &bit,
                                const QString &vergiNo)
{
    QList<TFaturaKaydi> sonuc;
    TFormBListesi liste;
    const QString klasor = QDir(VeriKlasoru()).filePath(QString::number(yil) + u'/' + firmaKodu);
    // The wanted number is passed in both of the last places. The loop below still compares it
    // exactly, so a counterparty with another number cannot get into the result.
    liste.Hazirla(yil, firmaKodu, klasor, {}, bas, bit, vergiNo, vergiNo);
    for (const auto &fp : liste) {
        const TFormBBilgisi &f = *fp;
        if (!vergiNo.isEmpty() && f.VergiNo != vergiNo)
            continue;
        for (const auto &ep : f.EvrakListesi()) {
            const TFormBEvrakBilgisi &e = *ep;
            // A counterparty can have both purchases and sales, so the direction is tested on the
            // document and not on the counterparty.
            if (e.IslemTuru != (satis ? tfbibSatis : tfbibAlis))
                continue;
            TFaturaKaydi k;
            k.ID = e.EvrakID;
            k.FisNo = e.FisNo;
            k.Yevmiye = e.YevNo;
            GelismisAciklamaOlustur(XEkiniKaldir(e.EvrakNo), e.Aciklama, k.Aciklama, e.EvrakTarihi);
            k.Tarih = TarihiKisaMetneCevir(e.EvrakTarihi);
            k.BelgeNo = e.EvrakNo;
            k.BelgeAciklama = e.Aciklama;
            k.Tutar = e.Tutar;
            k.KDV = e.KDV;
            k.Toplam = e.Toplam();
            k.OdemeSekli = FaturaOdemeSekliMetni(e.OdemeSekli);
            k.BelgeTuru = e.BelgeTuru;
            k.TCVergiNo = e.TCVergiNo;
            sonuc << k;
        }
    }
    return sonuc;
}

// Loads the firm's whole year first and applies the filters in memory, because the records of one
// invoice are added up even when some of them would fail the filters themselves.
QList<TFaturaKaydi> isletmeden(const QString &firmaKodu, qint32 yil, bool satis, const QDate &bas, const QDate &bit,
                               const QString &vergiNo)
{
    struct TKayit
    {
        qint32 ID, FisNo;
        int Tur;
        QDate Tarih;
        QString Aciklama, EvrakNo, VergiNo;
        Currency Tutar, KDV;
    };
    QList<TKayit> kayitlar;
    TSorguCalistir r(u"PEL_ISL_FIS"_s, dtQuery);
    // The order by ID decides which records are neighbours, and with that which ones are joined
    // into an invoice.
    r.Ekle(u"SELECT ID, TARIH, FIS_NO, FIS_TURU, ACIKLAMA, TUTAR, KDV, EVRAK_NO, VERGI_TC_NO FROM PEL_ISL_FIS "
           "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    // TKayit is filled by position, so the values follow the order of its members and not that of
    // the SELECT columns; a change to either must be carried over here.
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        kayitlar << TKayit{DegeriTamsayiyaCevir(q->Value(0)), DegeriTamsayiyaCevir(q->Value(2)),
                           DegeriTamsayiyaCevir(q->Value(3)), q->Value(1).toDate(),
                           q->Value(4).toString().trimmed(),  q->Value(7).toString().trimmed(),
                           q->Value(8).toString().trimmed(),  DegeriParayaCevir(q->Value(5)),
                           DegeriParayaCevir(q->Value(6))};
    QList<TFaturaKaydi> sonuc;
    for (int i = 0; i < kayitlar.size(); ++i) {
        const TKayit &k = kayitlar.at(i);
        // Both ends of the date range belong to it. Kind 1 is taken for sales and kind 0 for
        // purchases.
        if (k.Tarih < bas || k.Tarih > bit || (!vergiNo.isEmpty() && k.VergiNo != vergiNo) || k.Tur != (satis ? 1 : 0))
            continue;
        // one invoice is the run of records of the same document number around the counting record
        TFaturaKaydi f;
        // Looks back over records of the same number that were passed over before. If of three
        // records 'A1' just the second passes the filters, the first is added here and the second
        // and third in the loop below.
        for (int j = i - 1; j >= 0 && kayitlar.at(j).EvrakNo == k.EvrakNo; --j) {
            f.Tutar += kayitlar.at(j).Tutar;
            f.KDV += kayitlar.at(j).KDV;
        }
        int j = i;
        for (; j < kayitlar.size() && kayitlar.at(j).EvrakNo == k.EvrakNo; ++j) {
            f.Tutar += kayitlar.at(j).Tutar;
            f.KDV += kayitlar.at(j).KDV;
        }
        // j stands on the first record after the run; the loop's own ++i leads there, so the run
        // gives one invoice and its amounts are not counted twice.
        i = j - 1;
        // Records without a document number cannot be told apart as invoices. The test comes after
        // i has moved, so the whole run of them is left out.
        if (k.EvrakNo.isEmpty())
            continue;
        // Identity, date and description come from the record that passed the filters; the amounts
        // come from the whole run.
        f.ID = k.ID;
        f.IslFisTuru = k.Tur;
        f.Yevmiye = k.FisNo;
        f.Tarih = TarihiKisaMetneCevir(k.Tarih);
        f.BelgeNo = k.EvrakNo;
        f.BelgeAciklama = k.Aciklama;
        f.Aciklama = f.Tarih + u" * "_s + k.EvrakNo + u" * "_s + k.Aciklama;
        f.Toplam = f.Tutar + f.KDV;
        sonuc << f;
    }
    return sonuc;
}

} // namespace

QList<TFaturaKaydi> FaturaKayitlariHazirla(const QString &firmaKodu, qint32 yil, bool satis, const QDate &bas,
                                           const QDate &bit, const QString &vergiNo)
{
    // The module flags are read for the given year, so the same firm can be served from different
    // sources in different years.
    TFBModuller m;
    FirmaModulleriniOku(firmaKodu, yil, m);
    return m.Muhasebe ? muhasebeden(firmaKodu, yil, satis, bas, bit, vergiNo.trimmed())
                      : isletmeden(firmaKodu, yil, satis, bas, bit, vergiNo.trimmed());
}
