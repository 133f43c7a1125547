/*
 * Loads and stores the provisional-tax data of a firm's year: the four quarter rows with their
 * invoices, the year's rates and the firm's account codes. A quarter has no number of its own in
 * PEL_BYN_GECICI; it is the position of the row among the firm's rows of the year in ID order, and
 * reading and saving a quarter both pick the row by it. Invoices sit in a second table that does
 * carry the quarter number. Columns are addressed through field numbers, so the field list and the
 * column list built from it must stay in the same order. Writes go through TekIslemdeYaz, while
 * pure reads open their own transaction with the reading parameters.
 */
#include "beyanlar/kurumlar/GeciciVergiKaydi.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "declarations/beyanname/CalismaKaydi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Passed to AlanNoSutunu to turn a field number into a column name. The SQL texts spell the table
// name out themselves, so a rename has to touch both.
const QString kTablo = u"PEL_BYN_GECICI"_s;

// A null column counts as zero, so callers can add or compare amounts without testing for null
// first.
Currency para(const QVariant &v)
{
    return v.isNull() ? Currency() : DegeriParayaCevir(v);
}

// The stored fields of the quarter row: 1-40 and 42-90 (41 is the saved flag).
QList<int> alanlar()
{
    QList<int> a;
    // Gives 89 entries. From the gap on, index and field number differ by two instead of one:
    // index 39 is field 40, index 40 is field 42.
    for (int i = 1; i <= 90; ++i)
        if (i != 41)
            a << i;
    return a;
}

// The IDs of the four quarter rows, oldest first; rows are added until there are four.
QList<QVariant> dortSatir(TVeritabani *vt, TTransaction &t, const QString &firma, int yil)
{
    QList<QVariant> idler;
    TSorgu s(vt, &t);
    // The ID order decides which row is which quarter, so each query that picks a quarter by
    // position has to sort the same way.
    s.SetSQL(u"SELECT ID FROM PEL_BYN_GECICI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s);
    FirmaYiliBagla(s, firma, yil);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        idler << s.Value(0);
    s.Close();
    while (idler.size() < 4) {
        s.SetSQL(u"INSERT INTO PEL_BYN_GECICI (FIRMA_KODU, YIL) VALUES (:FIRMA, :YIL) RETURNING ID"_s);
        FirmaYiliBagla(s, firma, yil);
        s.ExecQuery();
        // A new ID goes to the end of the list: with two rows present, the two inserted here
        // become quarters 3 and 4.
        idler << s.Value(0);
        s.Close();
    }
    return idler;
}

// Runs before any transaction is opened and keeps the later idler.at(ceyrek - 1) within the four
// rows.
void ceyrekDenetle(int ceyrek)
{
    if (ceyrek < 1 || ceyrek > 4)
        throw TVeritabaniHatasi(u"Dönem seçiniz."_s);
}

} // namespace

// Decides which of the two maps of the record a field lives in, Metinler or Tutarlar. Reading and
// saving both ask here, so they agree on the kind of each field.
bool GeciciMetinAlani(int alanNo)
{
    return std::find(std::begin(kGeciciMetinAlanlari), std::end(kGeciciMetinAlanlari), alanNo) !=
           std::end(kGeciciMetinAlanlari);
}

// The invoice type and the head-office/branch choice are not looked at: a line where only these
// are set still counts as blank and is not stored.
bool TGeciciFatura::Bos() const
{
    return MatbaaNo.trimmed().isEmpty() && !Tarih.isValid() && BelgeNo.trimmed().isEmpty() &&
           AliciNo.trimmed().isEmpty() && Tutar == Currency();
}

// Uses the writing transaction although it reads, because dortSatir may have to insert rows.
TGeciciKaydi GeciciKaydiniOku(const QString &firma, int yil, int ceyrek)
{
    ceyrekDenetle(ceyrek);
    TGeciciKaydi k;
    // the four quarter rows are added on first reading
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        const QList<QVariant> idler = dortSatir(vt, t, firma, yil);
        const QList<int> no = alanlar();
        QStringList sutunlar;
        for (int a : no)
            sutunlar << TirnakliAd(AlanNoSutunu(kTablo, a));
        // The saved flag is selected last, after the 89 fields, so its value is found at index
        // no.size().
        sutunlar << TirnakliAd(AlanNoSutunu(kTablo, 41));
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT %1 FROM PEL_BYN_GECICI WHERE ID=:ID"_s.arg(sutunlar.join(u", "_s)));
        s.ParamByName(u"ID"_s).SetValue(idler.at(ceyrek - 1));
        s.ExecQuery();
        if (!s.Eof()) {
            for (int i = 0; i < no.size(); ++i) {
                const QVariant v = s.Value(i);
                // Text fields enter the map even when empty, amounts only when not zero. An amount
                // missing from Tutarlar therefore means zero.
                if (GeciciMetinAlani(no[i]))
                    k.Metinler[no[i]] = v.toString().trimmed();
                else if (const Currency c = para(v); c != Currency())
                    k.Tutarlar[no[i]] = c;
            }
            k.KayitYapildi = !s.Value(no.size()).isNull() && s.Value(no.size()).toInt() != 0;
        }
        s.Close();
        s.SetSQL(u"SELECT FATURA_TIPI, MERKEZ_SUBE, MATBAA_VERGI_TC_NO, FATURA_TARIHI, BELGE_NO, ALICI_VERGI_TC_NO, "
                 "TOPLAM_TUTAR FROM PEL_BYN_GECICI_FATURALAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:DONEM "
                 "ORDER BY ID"_s);
        FirmaYiliBagla(s, firma, yil);
        s.ParamByName(u"DONEM"_s).SetValue(ceyrek);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TGeciciFatura f;
            f.FaturaTipi = s.Value(0).toInt();
            f.MerkezSube = s.Value(1).toInt();
            f.MatbaaNo = s.Value(2).toString().trimmed();
            f.Tarih = s.Value(3).toDate();
            f.BelgeNo = s.Value(4).toString().trimmed();
            f.AliciNo = s.Value(5).toString().trimmed();
            f.Tutar = para(s.Value(6));
            k.Faturalar << f;
        }
        s.Close();
    });
    return k;
}

// Adds no missing rows, so the list can be shorter than ceyrek - 1. For quarter 3 it holds at most
// the first two rows, oldest first; for quarter 1 it is empty.
QList<TGeciciOncekiCeyrek> GeciciOncekiCeyrekler(const QString &firma, int yil, int ceyrek)
{
    QList<TGeciciOncekiCeyrek> l;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT %1, %2, %3 FROM PEL_BYN_GECICI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s.arg(
        TirnakliAd(AlanNoSutunu(kTablo, 21)), TirnakliAd(AlanNoSutunu(kTablo, 27)),
        TirnakliAd(AlanNoSutunu(kTablo, 11))));
    FirmaYiliBagla(s, firma, yil);
    for (s.ExecQuery(); !s.Eof() && l.size() < ceyrek - 1; s.Next())
        l << TGeciciOncekiCeyrek{para(s.Value(0)), para(s.Value(1)), para(s.Value(2))};
    s.Close();
    t.Commit();
    return l;
}

// The field update and the replacement of the invoices share one transaction, so the quarter and
// its invoice list change together.
void GeciciKaydiniYaz(const QString &firma, int yil, int ceyrek, const TGeciciKaydi &k)
{
    ceyrekDenetle(ceyrek);
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        const QList<QVariant> idler = dortSatir(vt, t, firma, yil);
        const QList<int> no = alanlar();
        QStringList parcalar;
        // Parameters are numbered by list index, not by field number: field 42 is bound as P40.
        // The binding loop below relies on the same numbering.
        for (int i = 0; i < no.size(); ++i)
            parcalar << u"%1=:P%2"_s.arg(TirnakliAd(AlanNoSutunu(kTablo, no[i]))).arg(i);
        parcalar << u"%1=1"_s.arg(TirnakliAd(AlanNoSutunu(kTablo, 41)));
        TSorgu s(vt, &t);
        s.SetSQL(u"UPDATE PEL_BYN_GECICI SET %1 WHERE ID=:ID"_s.arg(parcalar.join(u", "_s)));
        // Each field is written, including those absent from the record: a missing amount
        // overwrites the stored one with zero. The caller has to pass the whole quarter, not just
        // the changed fields.
        for (int i = 0; i < no.size(); ++i)
            s.ParamByName(u"P%1"_s.arg(i))
                .SetValue(GeciciMetinAlani(no[i]) ? QVariant(k.Metinler.value(no[i]))
                                                  : QVariant::fromValue(k.Tutarlar.value(no[i])));
        s.ParamByName(u"ID"_s).SetValue(idler.at(ceyrek - 1));
        s.ExecQuery();
        s.Close();

        // the quarter's earlier invoices go first, so a second save keeps one set
        s.SetSQL(u"DELETE FROM PEL_BYN_GECICI_FATURALAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:DONEM"_s);
        FirmaYiliBagla(s, firma, yil);
        s.ParamByName(u"DONEM"_s).SetValue(ceyrek);
        s.ExecQuery();
        s.Close();
        for (const TGeciciFatura &f : k.Faturalar) {
            // As the old invoices are already deleted, skipping a blank line also removes an
            // invoice whose boxes were cleared.
            if (f.Bos())
                continue;
            s.SetSQL(u"INSERT INTO PEL_BYN_GECICI_FATURALAR (FIRMA_KODU, YIL, DONEM, FATURA_TIPI, MERKEZ_SUBE, "
                     "MATBAA_VERGI_TC_NO, FATURA_TARIHI, BELGE_NO, ALICI_VERGI_TC_NO, TOPLAM_TUTAR) VALUES (:FIRMA, "
                     ":YIL, :DONEM, :TIP, :SUBE, :MATBAA, :TARIH, :BELGE, :ALICI, :TUTAR)"_s);
            FirmaYiliBagla(s, firma, yil);
            s.ParamByName(u"DONEM"_s).SetValue(ceyrek);
            s.ParamByName(u"TIP"_s).SetValue(f.FaturaTipi);
            s.ParamByName(u"SUBE"_s).SetValue(f.MerkezSube);
            s.ParamByName(u"MATBAA"_s).SetValue(f.MatbaaNo.trimmed());
            // A missing date is stored as null, which reads back as an invalid QDate, the state
            // Bos() tests for.
            s.ParamByName(u"TARIH"_s).SetValue(f.Tarih.isValid() ? QVariant(f.Tarih) : QVariant());
            s.ParamByName(u"BELGE"_s).SetValue(f.BelgeNo.trimmed());
            s.ParamByName(u"ALICI"_s).SetValue(f.AliciNo.trimmed());
            s.ParamByName(u"TUTAR"_s).SetValue(QVariant::fromValue(f.Tutar));
            s.ExecQuery();
            s.Close();
        }
    });
}

// Sums the expense lines whose account matches one of the given codes; both end dates are
// included, and an empty code list gives zero. The matching is done here with
// IsletmeHesabiEslesir, not in the SQL.
Currency GeciciIsletmeGiderleri(const QString &firma, int yil, const QDate &bas, const QDate &bit,
                                const QStringList &kodlar)
{
    Currency toplam;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    // expense lines (kind 0) of the range
    s.SetSQL(u"SELECT HESAP_KODU, TUTAR FROM PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND FIS_TURU=0 AND "
             "TARIH BETWEEN :BAS AND :BIT"_s);
    FirmaYiliBagla(s, firma, yil);
    s.ParamByName(u"BAS"_s).SetValue(bas);
    s.ParamByName(u"BIT"_s).SetValue(bit);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = s.Value(0).toString();
        for (const QString &k : kodlar)
            if (IsletmeHesabiEslesir(kod, k)) {
                toplam += para(s.Value(1));
                // Stops at the first match so that a line counts once: 100 on an account matched
                // by two of the codes adds 100, not 200.
                break;
            }
    }
    s.Close();
    t.Commit();
    return toplam;
}

namespace {

const char *const kKurumlarSutunlari[] = {"KURUMLAR_OCAK", "KURUMLAR_NISAN", "KURUMLAR_TEMMUZ", "KURUMLAR_EKIM"};
const char *const kGelirSutunlari[] = {"GELIR_OCAK", "GELIR_NISAN", "GELIR_TEMMUZ", "GELIR_EKIM"};

} // namespace

TGeciciOranlari GeciciOranlariniOku(int yil)
{
    TGeciciOranlari o;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    // The column order is relied on below: 0-3 corporations, 4-7 other taxpayers, 8-11 stamp
    // duties. If a year has several rows, the one with the lowest ID is used.
    s.SetSQL(u"SELECT FIRST 1 KURUMLAR_OCAK, KURUMLAR_NISAN, KURUMLAR_TEMMUZ, KURUMLAR_EKIM, GELIR_OCAK, GELIR_NISAN, "
             "GELIR_TEMMUZ, GELIR_EKIM, DAMGA_BEYANNAME, DAMGA_GELIR_TABLOSU, DAMGA_ISLETME_OZETI, "
             "DAMGA_S_MESLEK_OZETI FROM PEL_BYN_GECICI_ORANLAR WHERE YIL=:YIL ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ExecQuery();
    if (!s.Eof()) {
        o.Var = true;
        // the rates are stored as floating numbers: read to four places
        for (int i = 0; i < 4; ++i) {
            o.Kurumlar[i] = KuruslaYuvarla(para(s.Value(i)));
            o.Gelir[i] = KuruslaYuvarla(para(s.Value(4 + i)));
        }
        o.DamgaBeyanname = para(s.Value(8));
        o.DamgaGelirTablosu = para(s.Value(9));
        o.DamgaIsletmeOzeti = para(s.Value(10));
        o.DamgaSMeslekOzeti = para(s.Value(11));
    }
    s.Close();
    t.Commit();
    return o;
}

void GeciciOranlariniYaz(int yil, const TGeciciOranlari &o)
{
    TSutunDegerleri d;
    for (int i = 0; i < 4; ++i)
        d << qMakePair(QString::fromLatin1(kKurumlarSutunlari[i]), QVariant::fromValue(o.Kurumlar[i]))
          << qMakePair(QString::fromLatin1(kGelirSutunlari[i]), QVariant::fromValue(o.Gelir[i]));
    d << qMakePair(u"DAMGA_BEYANNAME"_s, QVariant::fromValue(o.DamgaBeyanname))
      << qMakePair(u"DAMGA_GELIR_TABLOSU"_s, QVariant::fromValue(o.DamgaGelirTablosu))
      << qMakePair(u"DAMGA_ISLETME_OZETI"_s, QVariant::fromValue(o.DamgaIsletmeOzeti))
      << qMakePair(u"DAMGA_S_MESLEK_OZETI"_s, QVariant::fromValue(o.DamgaSMeslekOzeti));
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        // The year is the key, so saving again updates its row instead of adding another.
        SatiriGuncelleVeyaEkle(s, u"PEL_BYN_GECICI_ORANLAR"_s, {{u"YIL"_s, yil}}, d);
    });
}

// Returns zero both when the year has no rates and when no quarter is selected; a caller that must
// tell these from a real zero rate has to check Var. Quarter 2 of a corporation gives Kurumlar[1],
// the value of KURUMLAR_NISAN.
Currency GeciciOrani(const TGeciciOranlari &o, int ceyrek, bool kurum)
{
    if (!o.Var || ceyrek < 1 || ceyrek > 4)
        return {};
    return kurum ? o.Kurumlar[ceyrek - 1] : o.Gelir[ceyrek - 1];
}

namespace {

// The order of the fourteen names must match the index ranges in hesapKodu, since reading and
// writing pair the two by index alone.
QStringList hesapSutunlari()
{
    QStringList l;
    for (int i = 1; i <= 5; ++i)
        l << u"GECICI_KKEGID%1"_s.arg(i);
    for (int i = 1; i <= 5; ++i)
        l << u"GECICI_MEGY_ZAR%1"_s.arg(i);
    l << u"GECICI_ZOLSA_DAHI_IND1"_s << u"GECICI_ZOLSA_DAHI_IND2"_s << u"GECICI_M_ED_TEV1"_s << u"GECICI_M_ED_TEV2"_s;
    return l;
}

// Maps an index 0-13 to its place in the record: 7 gives GecmisZarar[2], column GECICI_MEGY_ZAR3,
// and 12 gives Tevkifat[0], column GECICI_M_ED_TEV1. There is no range check, and the pointer is
// valid only as long as h lives.
QString *hesapKodu(TGeciciHesapKodlari &h, int i)
{
    if (i < 5)
        return &h.Kkeg[i];
    if (i < 10)
        return &h.GecmisZarar[i - 5];
    if (i < 12)
        return &h.ZararOlsaDahi[i - 10];
    return &h.Tevkifat[i - 12];
}

} // namespace

TGeciciHesapKodlari GeciciHesapKodlariniOku(const QString &firma, int yil)
{
    TGeciciHesapKodlari h;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    const QList<QVariant> satir = FirmaYiliIlkSatiri(s, u"PEL_FIRMA_BILGILERI"_s, hesapSutunlari(), firma, yil);
    // Loops over the values returned, not over the names, so an empty result leaves the codes
    // blank.
    for (int i = 0; i < satir.size(); ++i)
        *hesapKodu(h, i) = satir.at(i).toString().trimmed();
    t.Commit();
    return h;
}

// Writes all fourteen codes. A caller that edits only some of them should start from the record
// GeciciHesapKodlariniOku returned, or the others are overwritten with blanks.
void GeciciHesapKodlariniYaz(const QString &firma, int yil, const TGeciciHesapKodlari &h)
{
    const QStringList sutunlar = hesapSutunlari();
    // hesapKodu needs a record it may modify, and h is const.
    auto kopya = h;
    TSutunDegerleri d;
    for (int i = 0; i < sutunlar.size(); ++i)
        d << qMakePair(sutunlar[i], QVariant(hesapKodu(kopya, i)->trimmed()));
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        FirmaYiliSatirlariniGuncelle(s, u"PEL_FIRMA_BILGILERI"_s, d, firma, yil);
    });
}
