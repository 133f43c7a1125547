/*
 * Builds the fee report and the withholding list from one shared query,
 * SMMM_KesintiListesiSorgusu, called with a different flag for each, and starts the repair of book
 * lines. The withholding list first checks the working firm and then drops empty rows, while the
 * general report returns the query's rows as they come.
 */
#include "office/smm/SMMRaporlari.h"

#include "ledger/Entegrasyon.h"

#include "office/smm/SMMVeri.h"

using namespace Qt::StringLiterals;
using namespace smm;

QList<TSMMKesintisi> SMMGenelRaporu(const TCalismaBaglami &b, const QDate &bas, const QDate &son)
{
    QList<TSMMKesintisi> l;
    SMMM_KesintiListesiSorgusu(b.FirmaKodu.trimmed(), true, l, bas, son);
    return l;
}

TKesintiListesi SMMKesintiListesi(const TCalismaBaglami &b, const QDate &bas, const QDate &son)
{
    TKesintiListesi k;
    const TSatirlar r = oku(b,
                            u"SELECT FIRST 1 (SELECT FIRST 1 TRIM(COALESCE(B.MUHASEBECI_FIRMA_KODU, '')) FROM "
                            "PEL_FIRMA_BILGILERI B WHERE B.YIL=L.YIL AND B.FIRMA_KODU=L.FIRMA_KODU ORDER BY B.ID), "
                            "L.MODUL_SERBEST_MESLEK FROM GNL_FIRMA_LISTESI L WHERE L.YIL=:YIL AND L.FIRMA_KODU=:FIRMA"_s,
                            {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, b.FirmaKodu.trimmed()}});
    // A firm missing from the list for the year gives no row, so both flags stay false and the
    // report is refused.
    const bool muhasebeciVar = !r.isEmpty() && !r[0].value(0).toString().trimmed().isEmpty();
    const bool serbestMeslek = !r.isEmpty() && r[0].value(1).toInt() != 0;
    if (!muhasebeciVar && !serbestMeslek) {
        k.Hata = u"Çalışılan Firmanın Muhasebeci Tanımı Yapılmamıştır. Firma Bilgilerinden Muhasebeci Bilgisi "
                 "Tanımlayınız."_s;
        return k;
    }
    QList<TSMMKesintisi> l;
    SMMM_KesintiListesiSorgusu(b.FirmaKodu.trimmed(), false, l, bas, son);
    // One amount other than 0 is enough: a fee of 0 with 150 withheld stays in the list.
    for (const TSMMKesintisi &s : l)
        if (s.Tutar != Currency() || s.Stopaj != Currency())
            k.Satirlar << s;
    return k;
}

int KesintiKayitlariniOnar(const TCalismaBaglami &b, QString *hata)
{
    // the posting service writes the book: the lines and their headers' totals, and the lists are told
    try {
        // A result of 0 is a success with nothing to change; only an exception gives -1, and its
        // text is passed on when the caller gave a place for it.
        return IsletmeStopajlariniOnar(b, true);
    } catch (const std::exception &e) {
        if (hata)
            *hata = QString::fromUtf8(e.what());
        return -1;
    }
}

QString RaporDonemi(const QDate &bas, const QDate &son)
{
    return bas.toString(u"dd.MM.yyyy"_s) + u" - "_s + son.toString(u"dd.MM.yyyy"_s);
}
