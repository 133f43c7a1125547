/*
 * Reads the subsidiary ledger of an account range from the database: for each account a balance
 * carried from before the start date, then its postings. TMuavinSuzgeci turns the filters into a
 * condition and matching parameters, and its Oku runs one query and hands each record to a
 * callback. MuhasebeMuavinSatirlari uses it for the carried sums and then for the postings,
 * gathers both by account code, has the chart prepare the account names and leaves the final list
 * to MuavinSatirlariHazirla.
 */
#include "ledger/MuavinSatirlari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QMap>

namespace {

Currency mutlak(const Currency &c)
{
    return c < Currency() ? -c : c;
}

std::vector<TListeSutunu<TMuavinSatiri>> sutunlar()
{
    using S = TMuavinSatiri;
    using C = TListeSutunu<S>;
    return MuavinSutunlari<S>({
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Metin, &S::YevmiyeNo,
                 [](const S &s) { return s.Devir || s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); }),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Belge Türü"), TSutunTuru::Metin, &S::BelgeTuru),
        C::Uyesi(QStringLiteral("Belge No"), TSutunTuru::Metin, &S::BelgeNo),
        C::Uyesi(QStringLiteral("Miktar"), TSutunTuru::Sayi, &S::Miktar,
                 [](const S &s) {
                     return s.Miktar == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.###"), s.Miktar);
                 }),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
        // the balance without its sign; the next column gives the side
        C::Uyesi(QStringLiteral("Bakiye"), TSutunTuru::Para, [](const S &s) { return mutlak(s.Bakiye); }),
        C::Uyesi(QStringLiteral("B/A"), TSutunTuru::Metin, &S::BakiyeTipi),
    });
}

} // namespace

// Codes are trimmed so that blanks alone count as no code. BasVar and BitVar are settled once
// here, so the text and the parameters of a query decide alike.
TMuavinSuzgeci::TMuavinSuzgeci(const QString &FirmaKodu, qint32 Yil, const QString &Kod1, const QString &Kod2,
                               const QDate &Bas, const QDate &Bit)
    : FirmaKodu(FirmaKodu.trimmed()), Yil(Yil), Kod1(Kod1.trimmed()), Kod2(Kod2.trimmed()), Bas(Bas), Bit(Bit),
      BasVar(DonemSiniriVar(Bas)), BitVar(DonemSiniriVar(Bit))
{
}

// Each placeholder written here needs its value from parametreleriAta under the same condition.
// Devir writes its date test without asking BasVar, so it is to be used only with a start date.
void TMuavinSuzgeci::kosulEkle(TSorguCalistir &r, TKisim Kisim) const
{
    r.Ekle(QStringLiteral("WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL"));
    // One account (with its sub-accounts) is read through the firm, year and account index alone: a date index
    // beside it would scan the whole year's range.
    const QString tarih = !Kod1.isEmpty() && Kod1 == Kod2 ? QStringLiteral("F.TARIH+0") : QStringLiteral("F.TARIH");
    // Carried balances stop before the start date and postings begin on it: with a start of 1
    // March, a posting of 1 March is in the postings alone.
    if (Kisim == Devir)
        r.Ekle(QStringLiteral("AND %1<:BAS_TARIH").arg(tarih));
    else if (BasVar)
        r.Ekle(QStringLiteral("AND %1>=:BAS_TARIH").arg(tarih));
    if (Kisim == Hareketler && BitVar)
        r.Ekle(QStringLiteral("AND %1<=:BIT_TARIH").arg(tarih));
    if (!Kod1.isEmpty())
        r.Ekle(QStringLiteral("AND F.HESAP_KODU>=:KOD1"));
    // the end account takes its sub-accounts, "1910" is not one of 191's
    if (!Kod2.isEmpty())
        r.Ekle(QStringLiteral("AND (F.HESAP_KODU<=:KOD2 OR %1)")
                   .arg(HesapAilesiSqlKosulu(QStringLiteral("F.HESAP_KODU"), QStringLiteral("KOD2_"))));
}

void TMuavinSuzgeci::parametreleriAta(TSorguCalistir &r, TKisim Kisim) const
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    if (BasVar)
        r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
    if (Kisim == Hareketler && BitVar)
        r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
    if (!Kod1.isEmpty())
        r.ParamByName(QStringLiteral("KOD1")).SetValue(Kod1);
    if (!Kod2.isEmpty()) {
        r.ParamByName(QStringLiteral("KOD2")).SetValue(Kod2);
        // The condition was built with the prefix KOD2_, so the family values are bound by number:
        // KOD2_0, KOD2_1 and so on.
        const QStringList aile = HesapAilesiSqlDegerleri(Kod2);
        for (int i = 0; i < aile.size(); ++i)
            r.ParamByName(QStringLiteral("KOD2_%1").arg(i)).SetValue(aile.at(i));
    }
}

// Son holds the GROUP BY or ORDER BY and therefore comes after the condition. Satir should only
// read the current record; this loop moves on to the next.
void TMuavinSuzgeci::Oku(const QString &Tablo, const QString &Alanlar, TKisim Kisim, const QString &Son,
                         const std::function<void(TSorgu &)> &Satir) const
{
    TSorguCalistir r(Tablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT %1 FROM %2 F").arg(Alanlar, Tablo));
    kosulEkle(r, Kisim);
    r.Ekle(Son);
    parametreleriAta(r, Kisim);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        Satir(*q);
    r.Close();
}

// Relies on queries selecting ID, account code, date and voucher number as their first four
// columns, in this order.
void MuavinHareketiOku(const TSorgu &q, TMuavinSatiriTemeli &s)
{
    s.ID = q.Value(0).toInt();
    // codes are trimmed: older lines may carry blanks after the code
    s.HesapKodu = q.Value(1).toString().trimmed();
    // the date alone: a local date-time made for every line costs more than reading the whole line
    s.Tarih = DegerdenTarih(q.Value(2));
    s.FisNo = DegeriParayaCevir(q.Value(3));
}

bool MuavinAraligiDenetle(const QString &FirmaKodu, qint32 Yil, const QString &Kod1, const QString &Kod2,
                          const QDate &Bas, const QDate &Bit, QString *Hata)
{
    // Firm and year are checked first, with no dates, so a missing firm is reported before a wrong
    // account range; the dates follow last.
    if (!DonemDenetle(FirmaKodu, Yil, QDate(), QDate(), Hata))
        return false;
    // Codes compare as text, so 320 to 191 is refused. A start that is a sub-account of the end
    // also compares greater, yet is accepted because the end account takes its sub-accounts.
    if (!Kod1.isEmpty() && !Kod2.isEmpty() && Kod1 > Kod2 && !HesapAilesinde(Kod1, Kod2))
        return ListeHatasi(Hata, QStringLiteral("Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."));
    return DonemDenetle(FirmaKodu, Yil, Bas, Bit, Hata);
}

QString GecersizHesapAdi(const QString &Kod)
{
    return QStringLiteral("     Geçersiz Hesap %1 Hesap planında bulunamadı").arg(Kod);
}

QString TMuavinSatiri::BakiyeTipi() const
{
    // Debit 100 and credit 150 leave -50, shown as 50 with A; a zero balance gets a blank side.
    return Bakiye > Currency() ? QStringLiteral("B") : Bakiye < Currency() ? QStringLiteral("A") : QStringLiteral(" ");
}

QString SatirAciklamasiSql(bool Muhasebe)
{
    // An empty or blank line text becomes NULL through NULLIF, so COALESCE falls back to the
    // voucher's text. FIRST 1 by lowest ID keeps the subquery to one value if several records
    // match. The second form must match FIS_TURU as well.
    return Muhasebe ? QStringLiteral("COALESCE(NULLIF(TRIM(F.ACIKLAMA), ''), (SELECT FIRST 1 L.ACIKLAMA FROM "
                                     "PEL_MUH_FIS_LISTESI L WHERE L.YIL=F.YIL AND L.FIRMA_KODU=F.FIRMA_KODU AND "
                                     "L.FIS_NO=F.FIS_NO ORDER BY L.ID))")
                    : QStringLiteral("COALESCE(NULLIF(TRIM(F.ACIKLAMA), ''), (SELECT FIRST 1 L.FIS_ACIKLAMASI FROM "
                                     "PEL_ISL_FIS_LISTESI L WHERE L.YIL=F.YIL AND L.FIRMA_KODU=F.FIRMA_KODU AND "
                                     "L.FIS_NO=F.FIS_NO AND L.FIS_TURU=F.FIS_TURU ORDER BY L.ID))");
}

bool MuhasebeMuavinSatirlari(const TCalismaBaglami &Baglam, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                             const QDate &Bit, std::vector<TMuavinSatiri> &Satirlar, QString *Hata)
{
    using THesaplar = QMap<QString, std::vector<TMuavinSatiri>>;
    const auto oku = [&Bas](const TMuavinSuzgeci &suzgec, THesaplar &hesaplar, TMuhasebeHesapPlani &plan) {
        // Without a start date nothing lies before the period, so there are no carried rows. They
        // are added before the postings, which puts each at the head of its account.
        if (suzgec.BasVar) {
            QMap<QString, Currency> devirler;
            suzgec.Oku(QStringLiteral("PEL_MUH_FIS"), QStringLiteral("F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK)"),
                       TMuavinSuzgeci::Devir, QStringLiteral("GROUP BY F.HESAP_KODU"), [&](TSorgu &q) {
                           // Summed with += because codes that differ only in outer blanks meet
                           // under one trimmed key.
                           devirler[q.Value(0).toString().trimmed()] +=
                               DegeriParayaCevir(q.Value(1)) - DegeriParayaCevir(q.Value(2));
                       });
            // An account whose earlier debits and credits cancel out gets no carried row.
            for (auto i = devirler.cbegin(); i != devirler.cend(); ++i)
                if (*i != Currency()) {
                    // The net goes to one side only: 300 becomes debit 300, -300 becomes credit
                    // 300, so debit minus credit gives the signed balance again.
                    TMuavinSatiri d = MuavinDevirSatiri(i.key(), Bas, &TMuavinSatiri::BelgeNo);
                    (*i > Currency() ? d.Borc : d.Alacak) = mutlak(*i);
                    hesaplar[i.key()].push_back(d);
                }
        }
        // Values are read by position, so columns and reader change together. Rows are appended as
        // they arrive, so this ORDER BY is also the order within each account, with the ID
        // settling ties.
        suzgec.Oku(
            QStringLiteral("PEL_MUH_FIS"),
            QStringLiteral("F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.BELGE_ACIKLAMA, ") +
                SatirAciklamasiSql(true) +
                QStringLiteral(", F.BELGE_NO, F.BORC, F.ALACAK, F.MIKTAR, "
                               // the kinds table has no unique key on the code: one name per line all the same
                               "(SELECT FIRST 1 B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B WHERE "
                               "B.FIRMA_KODU=F.FIRMA_KODU AND B.YIL=F.YIL AND B.BELGE_KODU=F.BELGE_TURU ORDER BY "
                               "B.ID)"),
            TMuavinSuzgeci::Hareketler, QStringLiteral("ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"),
            [&](TSorgu &q) {
                TMuavinSatiri s;
                MuavinHareketiOku(q, s);
                s.YevmiyeNo = q.Value(4).toInt();
                s.Aciklama = q.Value(5).toString().trimmed();
                if (s.Aciklama.isEmpty())
                    s.Aciklama = q.Value(6).toString().trimmed();
                s.BelgeNo = q.Value(7).toString().trimmed();
                s.Borc = DegeriParayaCevir(q.Value(8));
                s.Alacak = DegeriParayaCevir(q.Value(9));
                s.Miktar = q.Value(10).toDouble();
                s.BelgeTuru = q.Value(11).toString().trimmed();
                hesaplar[s.HesapKodu].push_back(std::move(s));
            });
        // the names of the asked accounts only: the cost follows the range, not the chart
        plan.fSecenekler.fBaslangicHesabi = suzgec.Kod1;
        plan.fSecenekler.fBitisHesabi = suzgec.Kod2;
        plan.Hazirla(mhaHesapAdi, {}, suzgec.Yil, suzgec.FirmaKodu);
    };
    // The lambda gives the signed amount by which a row moves the balance: after a carried 300, a
    // credit of 100 leaves 200.
    return MuavinSatirlariHazirla<TMuavinSatiri, TMuhasebeHesapPlani>(
        Baglam, Kod1, Kod2, Bas, Bit, oku, [](const TMuavinSatiri &s) { return s.Borc - s.Alacak; }, Satirlar, Hata);
}

TMuavinModeli::TMuavinModeli(QObject *sahip) : TDegerListesiModeli<TMuavinSatiri>(sutunlar(), sahip)
{
}
