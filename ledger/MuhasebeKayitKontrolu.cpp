/*
 * Reads one firm year's voucher headers, voucher lines and chart codes in a single transaction,
 * turns each broken rule into a finding and sorts the findings for the list model at the end.
 * Headers and per-voucher line totals are held in memory and compared with each other, then the
 * lines' accounts are looked up in the sorted chart, and last the journal numbers are walked in
 * ascending order. The checking writes nothing; the repair takes a backup first and hands the
 * renumbering to the posting service. Both take the starting number from the same function, so
 * they agree on where the journal begins.
 */
#include "ledger/MuhasebeKayitKontrolu.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/AracYedegi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ListeModeli.h"
#include "ledger/YevmiyeDefteri.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace {

// Throws rather than returning null, so the caller can use the pointer unchecked and a missing
// connection arrives as the same exception type as a database fault.
TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

// Every row of a statement over the firm and year (parameters FIRMA and YIL).
void oku(TVeritabani *vt, TTransaction &t, const QString &sql, const QString &firma, qint32 yil,
         const std::function<void(TSorgu &)> &satir)
{
    // The statement runs in the caller's transaction. Its SQL must name both parameters, because
    // both are set without asking, and the callbacks read columns by position, so the order of
    // each SELECT list is binding.
    TSorgu s(vt, &t);
    s.SetSQL(sql);
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        satir(s);
    s.Close();
}

// Folds an unreadable date and the program's own empty date into a null QDate, so that isValid()
// alone tells later whether there is a date.
QDate tarihOku(const QVariant &v)
{
    const QDate d = DegeriTariheCevir(v).date();
    return d.isValid() && !TarihBosMu(d) ? d : QDate();
}

// Filled by brace initialization from a SELECT, so the field order must stay that of the values
// passed there.
struct TBaslik
{
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    QString Aciklama;
};

// The line totals of one voucher number, with the earliest line date standing in where no header
// supplies one.
struct TSatirToplami
{
    Currency Borc, Alacak;
    QDate Tarih;
};

} // namespace

QString KayitSorunuAdi(TKayitSorunu Sorun)
{
    // There is no default case: a kind added to the enum without a name here falls through to the
    // empty string.
    switch (Sorun) {
    case ksDengesizFis:
        return QStringLiteral("Borç ve alacak toplamı eşit olmayan fiş");
    case ksSatirsizFis:
        return QStringLiteral("Satırı olmayan fiş");
    case ksBasliksizSatir:
        return QStringLiteral("Fişi olmayan satırlar");
    case ksTanimsizHesap:
        return QStringLiteral("Hesap planında olmayan hesap kodu");
    case ksUstHesap:
        return QStringLiteral("Alt hesabı olan hesaba kayıt");
    case ksYilDisiTarih:
        return QStringLiteral("Çalışılan yıl dışında tarih");
    case ksFisNoTekrari:
        return QStringLiteral("Mükerrer fiş numarası");
    case ksYevmiyeNoYok:
        return QStringLiteral("Yevmiye numarası verilmemiş fiş");
    case ksYevmiyeTekrari:
        return QStringLiteral("Mükerrer yevmiye numarası");
    case ksYevmiyeAtlamasi:
        return QStringLiteral("Atlanmış yevmiye numarası");
    case ksYevmiyeIlkNoOncesi:
        return QStringLiteral("Tasdikli ilk yevmiye numarasından küçük numara");
    case ksYevmiyeSirasi:
        return QStringLiteral("Tarih sırasına uymayan yevmiye numarası");
    }
    return QString();
}

bool YevmiyeOnarimiyleDuzelir(TKayitSorunu Sorun)
{
    // These are the five kinds about the journal number. A repeated voucher number is not among
    // them, since FisNo is a different number from YevmiyeNo.
    return Sorun == ksYevmiyeNoYok || Sorun == ksYevmiyeTekrari || Sorun == ksYevmiyeAtlamasi ||
           Sorun == ksYevmiyeIlkNoOncesi || Sorun == ksYevmiyeSirasi;
}

qint32 YevmiyeIlkNumarasi(const QString &FirmaKodu, qint32 Yil)
{
    // The lower bound of 1 covers a year without a certified start: an answer of 0 becomes 1,
    // while 501 stays 501.
    return std::max<qint32>(1, TasdikliYevmiyeBaslangici(FirmaKodu.trimmed(), Yil));
}

std::vector<TKayitBulgusu> MuhasebeKayitlariniDenetle(const QString &FirmaKodu, qint32 Yil)
{
    const QString firma = FirmaKodu.trimmed();
    TVeritabani *vt = veritabani();
    const qint32 ilkNo = YevmiyeIlkNumarasi(firma, Yil);
    TTransaction t(vt);
    std::vector<TKayitBulgusu> bulgular;
    // The returned reference lets a caller fill in the remaining fields, such as the totals or the
    // account code. It points into the vector, so it must not be kept past the next call, which
    // may reallocate.
    const auto ekle = [&bulgular](TKayitSorunu sorun, Currency fisNo, qint32 yevmiyeNo, const QDate &tarih,
                                  const QString &aciklama) -> TKayitBulgusu & {
        TKayitBulgusu b;
        b.Sorun = sorun;
        b.FisNo = fisNo;
        b.YevmiyeNo = yevmiyeNo;
        b.Tarih = tarih;
        b.Aciklama = aciklama;
        bulgular.push_back(b);
        return bulgular.back();
    };
    // A null date counts as outside the year, so a header without a date is reported too.
    const auto yilda = [Yil](const QDate &d) { return d.isValid() && d.year() == Yil; };

    try {
        std::vector<TBaslik> basliklar;
        oku(vt, t,
            QStringLiteral("SELECT FIS_NO, YEVMIYE_NO, TARIH, ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE "
                           "FIRMA_KODU=:FIRMA AND YIL=:YIL"),
            firma, Yil, [&](TSorgu &s) {
                basliklar.push_back({DegeriParayaCevir(s.Value(0)), s.Value(1).toInt(), tarihOku(s.Value(2)),
                                     s.Value(3).toString().trimmed()});
            });
        // Keyed by voucher number; GROUP BY gives one row for each, so insert never overwrites an
        // earlier total.
        QMap<Currency, TSatirToplami> satirlar;
        oku(vt, t,
            QStringLiteral("SELECT FIS_NO, SUM(BORC), SUM(ALACAK), MIN(TARIH) FROM PEL_MUH_FIS WHERE "
                           "FIRMA_KODU=:FIRMA AND YIL=:YIL GROUP BY FIS_NO"),
            firma, Yil, [&](TSorgu &s) {
                satirlar.insert(DegeriParayaCevir(s.Value(0)),
                                {DegeriParayaCevir(s.Value(1)), DegeriParayaCevir(s.Value(2)), tarihOku(s.Value(3))});
            });

        // the headers' numbers; a number used twice is one fault however many headers carry it
        QMap<Currency, int> baslikSayisi;
        for (const TBaslik &b : basliklar)
            ++baslikSayisi[b.FisNo];
        // Remembers by raw value the numbers already reported: three headers numbered 7 give one
        // finding that says 3, attached to the first of them read.
        std::set<qint64> tekrarlanan;
        for (const TBaslik &b : basliklar) {
            if (baslikSayisi.value(b.FisNo) > 1 && !tekrarlanan.contains(b.FisNo.Ham())) {
                tekrarlanan.insert(b.FisNo.Ham());
                ekle(ksFisNoTekrari, b.FisNo, b.YevmiyeNo, b.Tarih,
                     QStringLiteral("%1 numaralı %2 fiş var.").arg(NumaraMetni(b.FisNo)).arg(baslikSayisi.value(b.FisNo)));
            }
            if (!satirlar.contains(b.FisNo))
                ekle(ksSatirsizFis, b.FisNo, b.YevmiyeNo, b.Tarih, b.Aciklama);
            if (!yilda(b.Tarih))
                ekle(ksYilDisiTarih, b.FisNo, b.YevmiyeNo, b.Tarih, QStringLiteral("Fiş tarihi"));
        }
        // The two tests are independent. Lines with 100.00 debit and 90.00 credit under a number
        // no header has give two findings, one for the missing header and one for the imbalance.
        for (auto i = satirlar.cbegin(); i != satirlar.cend(); ++i) {
            if (!baslikSayisi.contains(i.key()))
                ekle(ksBasliksizSatir, i.key(), 0, i->Tarih, QString());
            if (i->Borc != i->Alacak) {
                TKayitBulgusu &b = ekle(ksDengesizFis, i.key(), 0, i->Tarih, QString());
                b.Borc = i->Borc;
                b.Alacak = i->Alacak;
            }
        }

        // lines dated outside the year, one finding per voucher
        oku(vt, t,
            QStringLiteral("SELECT FIS_NO, MIN(TARIH), MAX(TARIH), COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA "
                           "AND YIL=:YIL AND (TARIH IS NULL OR EXTRACT(YEAR FROM TARIH)<>:YIL) GROUP BY FIS_NO"),
            firma, Yil, [&](TSorgu &s) {
                const QDate enKucuk = tarihOku(s.Value(1));
                ekle(ksYilDisiTarih, DegeriParayaCevir(s.Value(0)), 0, yilda(enKucuk) ? tarihOku(s.Value(2)) : enKucuk,
                     QStringLiteral("%1 satırın tarihi").arg(s.Value(3).toInt()));
            });

        // the accounts of the lines against the chart: a code the chart lacks, or one with sub-accounts
        QStringList plan;
        oku(vt, t, QStringLiteral("SELECT HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"),
            firma, Yil, [&](TSorgu &s) { plan << s.Value(0).toString().trimmed(); });
        // The query has no ORDER BY; sorting here makes the order the one that the binary search
        // below compares by, whatever collation the database uses.
        std::sort(plan.begin(), plan.end());
        // With 120, 120.01, 120.01.005 and 121 in the chart, 120.01 is found and followed by its
        // own sub-account, so it is a parent; 120.01.005 is followed by 121 and passes; 122 is not
        // found and is undefined.
        const auto durum = [&plan](const QString &kod) -> std::optional<TKayitSorunu> {
            const auto i = std::lower_bound(plan.cbegin(), plan.cend(), kod);
            if (i == plan.cend() || *i != kod)
                return ksTanimsizHesap;
            // a code's sub-accounts follow it at once in sorted order (the separators sort before the digits)
            const auto sonraki = i + 1;
            if (sonraki != plan.cend() && HesapAilesinde(*sonraki, kod))
                return ksUstHesap;
            return std::nullopt;
        };
        // Grouped by account and voucher, so a bad code used in ten vouchers gives ten findings,
        // but several lines of one voucher on that code give just one.
        oku(vt, t,
            QStringLiteral("SELECT HESAP_KODU, FIS_NO, MIN(TARIH) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA AND "
                           "YIL=:YIL GROUP BY HESAP_KODU, FIS_NO"),
            firma, Yil, [&](TSorgu &s) {
                const QString kod = s.Value(0).toString().trimmed();
                const std::optional<TKayitSorunu> d = durum(kod);
                if (!d)
                    return;
                ekle(*d, DegeriParayaCevir(s.Value(1)), 0, tarihOku(s.Value(2)), QString()).HesapKodu =
                    kod.isEmpty() ? QStringLiteral("(boş)") : kod;
            });

        // the journal: numbered from its first number without a gap or a repeat, in date order
        std::vector<const TBaslik *> yevmiye;
        for (const TBaslik &b : basliklar) {
            if (b.YevmiyeNo <= 0)
                ekle(ksYevmiyeNoYok, b.FisNo, 0, b.Tarih, b.Aciklama);
            else
                yevmiye.push_back(&b);
        }
        // Among vouchers sharing a journal number the lowest voucher number comes first; it passes
        // as the holder of the number and the ones after it are reported as repeats.
        std::stable_sort(yevmiye.begin(), yevmiye.end(), [](const TBaslik *a, const TBaslik *b) {
            return a->YevmiyeNo != b->YevmiyeNo ? a->YevmiyeNo < b->YevmiyeNo : a->FisNo < b->FisNo;
        });
        // Starting one below the first number makes a gap at the very beginning visible: with
        // ilkNo 1 and a first voucher numbered 3, numbers 1 and 2 are reported missing.
        qint32 onceki = ilkNo - 1;
        QDate oncekiTarih;
        for (const TBaslik *b : yevmiye) {
            if (b->YevmiyeNo < ilkNo) {
                ekle(ksYevmiyeIlkNoOncesi, b->FisNo, b->YevmiyeNo, b->Tarih,
                     QStringLiteral("Tasdikli ilk yevmiye numarası %1").arg(ilkNo));
                // Skipping the updates below keeps onceki at ilkNo - 1, so numbers below the start
                // neither hide a gap nor set a date to compare with.
                continue;
            }
            if (b->YevmiyeNo == onceki) {
                ekle(ksYevmiyeTekrari, b->FisNo, b->YevmiyeNo, b->Tarih,
                     QStringLiteral("%1 numarası birden çok fişte").arg(b->YevmiyeNo));
            } else {
                // The finding names the voucher after the gap but carries the first missing
                // number: 2 followed by 5 reports 3, with the text giving the range 3 - 4.
                if (b->YevmiyeNo > onceki + 1)
                    ekle(ksYevmiyeAtlamasi, b->FisNo, onceki + 1, b->Tarih,
                         b->YevmiyeNo == onceki + 2
                             ? QStringLiteral("%1 numarası yok").arg(onceki + 1)
                             : QStringLiteral("%1 - %2 arası numaralar yok").arg(onceki + 1).arg(b->YevmiyeNo - 1));
                // Equal dates are in order. The comparison is with the last dated voucher, not the
                // latest date so far: after 10 March and 8 March, a voucher of 9 March is not
                // reported.
                if (oncekiTarih.isValid() && b->Tarih.isValid() && b->Tarih < oncekiTarih)
                    ekle(ksYevmiyeSirasi, b->FisNo, b->YevmiyeNo, b->Tarih,
                         QStringLiteral("Önceki yevmiye %1 tarihli").arg(TarihiKisaMetneCevir(oncekiTarih)));
            }
            onceki = b->YevmiyeNo;
            if (b->Tarih.isValid())
                oncekiTarih = b->Tarih;
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
    // Kinds follow their order in the enum, so moving an enumerator moves its group in the list.
    // The stable sort leaves findings with equal keys as found, a header's date before its lines'
    // date.
    std::stable_sort(bulgular.begin(), bulgular.end(), [](const TKayitBulgusu &a, const TKayitBulgusu &b) {
        if (a.Sorun != b.Sorun)
            return a.Sorun < b.Sorun;
        if (a.FisNo != b.FisNo)
            return a.FisNo < b.FisNo;
        return a.HesapKodu < b.HesapKodu;
    });
    return bulgular;
}

bool YevmiyeNumaralariniOnar(const QString &FirmaKodu, qint32 Yil, const QString &YedekDosyasi, int *Degisen,
                             QString *Hata)
{
    // A failed backup ends the call here, before any number is touched, with the reason left in
    // Hata by the backup step.
    if (!AracOncesiYedekAl(FirmaKodu, Yil, YedekDosyasi, Hata))
        return false;
    return MuhasebeYevmiyeNumaralariniDuzelt(GecerliCalismaBaglami().Firmasi(FirmaKodu.trimmed(), Yil),
                                             YevmiyeIlkNumarasi(FirmaKodu, Yil), Degisen, Hata);
}

// The columns must stand in the order of the TSutun enum in the header. A zero voucher or journal
// number is shown blank, as findings drawn from the lines carry 0 for the journal number.
TKayitBulgulariModeli::TKayitBulgulariModeli(QObject *sahip)
    : TDegerListesiModeli<TKayitBulgusu>(
          [] {
              using S = TKayitBulgusu;
              using C = TListeSutunu<S>;
              const auto bosIse = [](Currency c) { return c == Currency() ? QString() : NumaraMetni(c); };
              return std::vector<C>{
                  C::Uyesi(QStringLiteral("Sorun"), TSutunTuru::Metin, &S::Sorun,
                           [](const S &s) { return KayitSorunuAdi(s.Sorun); }),
                  C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                           [bosIse](const S &s) { return bosIse(s.FisNo); }),
                  C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                           [](const S &s) { return s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); }),
                  C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
                  C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
                  C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
                  C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
                  C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
              };
          }(),
          sahip)
{
}
