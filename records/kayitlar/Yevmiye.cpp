/*
 * Builds journal entries from the voucher lines of a firm's book and computes their totals.
 * Hazirla walks the month files of a ledger firm, or the one operating-account file, in index
 * order and opens a new entry whenever the grouping key differs from that of the previous accepted
 * line; every accepted line then joins the open entry. The totals are summed from the lines on
 * each call, so they follow later changes to the lines. NetToplam and MiktarToplam rely on
 * AlisHesabiMi and SatisHesabiMi, which consult the account lists of the current firm, so the
 * global Firma influences their result.
 */
#include "records/kayitlar/Yevmiye.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kodlar/BilgilerHesap.h"
#include "database/FirebirdVDB.h"
#include "database/FirmaListesi.h"

#include <limits>

using namespace Qt::StringLiterals;

bool TarihMetniMi(const QString &metin)
{
    return TarihBicimiGecerliMi(metin);
}

bool DonemMetniMi(const QString &metin)
{
    return DonemBicimiGecerliMi(metin);
}

// The line collection cannot be copied, which also rules out a default assignment of the entry, so
// the fields are copied by hand. A field added to the class must be added here too, or copies
// silently keep their old value. The lines are duplicated, not shared.
void TYevmiyeMaddesi::Assign(const TYevmiyeMaddesi &kaynak)
{
    if (&kaynak == this)
        return;
    FisTarihi = kaynak.FisTarihi;
    BelgeTarihi = kaynak.BelgeTarihi;
    FisNo = kaynak.FisNo;
    YevNo = kaynak.YevNo;
    BelgeNo = kaynak.BelgeNo;
    Aciklama = kaynak.Aciklama;
    KambiyoNo = kaynak.KambiyoNo;
    Vade = kaynak.Vade;
    FisTuru = kaynak.FisTuru;
    Isl_FisTuru = kaynak.Isl_FisTuru;
    fYevmiyeKayitlari.Assign(kaynak.fYevmiyeKayitlari);
}

namespace {

// Sums what alan returns for each line; an entry without lines gives a zero Currency.
template <class F> Currency topla(const TYevmiyeKayitlari &kayitlar, F alan)
{
    Currency t;
    for (const auto &k : kayitlar)
        t += alan(*k);
    return t;
}

// Which of a purchase sum and a sales sum an entry stands for.
template <class T> T tarafSec(const TYevmiyeKayitlari &kayitlar, T alis, T satis)
{
    // Unless both sums are positive there is nothing to choose, and adding them yields the one
    // that is set: 0 and 250 give 250.
    if (!(alis > T{} && satis > T{}))
        return alis + satis;
    bool v191 = false, v391 = false;
    for (const auto &k : kayitlar) {
        if (HesapAilesinde(k->HesapKodu, u"391"_s))
            v391 = true;
        else if (HesapAilesinde(k->HesapKodu, u"191"_s))
            v191 = true;
    }
    // A VAT line decides only when the other kind is absent. With both kinds, or neither, the
    // choice falls through to the larger sum.
    if (v191 && !v391)
        return alis;
    if (v391 && !v191)
        return satis;
    return satis > alis ? satis : alis;
}

bool alisSatiri(const TYevmiyeKaydi &k)
{
    // A purchase needs a debit and a sale a credit without a debit, so one line can never count on
    // both sides. This matters for accounts such as 153, which are in the purchase table and, with
    // an identity number, in the sales table as well.
    return k.Borc > Currency() && AlisHesabiMi(k.HesapKodu);
}

bool satisSatiri(const TYevmiyeKaydi &k)
{
    return k.Borc <= Currency() && k.Alacak > Currency() && SatisHesabiMi(k.HesapKodu, k.TCKimlik);
}

} // namespace

Currency TYevmiyeMaddesi::BorcToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Borc; });
}

Currency TYevmiyeMaddesi::AlacakToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Alacak; });
}

Currency TYevmiyeMaddesi::IndirilecekKDVToplam() const
{
    // Only the debit side is read: a credit on a 191 line does not reduce the sum.
    // HesaplananKDVToplam mirrors this with the credits of 391.
    return topla(fYevmiyeKayitlari,
                 [](const TYevmiyeKaydi &k) { return HesapAilesinde(k.HesapKodu, u"191"_s) ? k.Borc : Currency(); });
}

Currency TYevmiyeMaddesi::HesaplananKDVToplam() const
{
    return topla(fYevmiyeKayitlari,
                 [](const TYevmiyeKaydi &k) { return HesapAilesinde(k.HesapKodu, u"391"_s) ? k.Alacak : Currency(); });
}

// For 153 debited 1000, 191 debited 200 and 320 credited 1200, only the 153 line is in the
// built-in tables, so alis is 1000, satis is 0 and the result is 1000 without VAT, provided the
// firm's own lists do not say otherwise.
Currency TYevmiyeMaddesi::NetToplam() const
{
    Currency alis, satis;
    for (const auto &k : fYevmiyeKayitlari) {
        if (alisSatiri(*k))
            alis += k->Borc;
        if (satisSatiri(*k))
            satis += k->Alacak;
    }
    return tarafSec(fYevmiyeKayitlari, alis, satis);
}

// Debit and credit still decide which lines count, but tarafSec here compares the summed
// quantities, not the amounts.
double TYevmiyeMaddesi::MiktarToplam() const
{
    double alis = 0, satis = 0;
    for (const auto &k : fYevmiyeKayitlari) {
        if (alisSatiri(*k))
            alis += k->Miktar;
        if (satisSatiri(*k))
            satis += k->Miktar;
    }
    return tarafSec(fYevmiyeKayitlari, alis, satis);
}

Currency TYevmiyeMaddesi::Isl_TutarToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Isl_Tutar; });
}

Currency TYevmiyeMaddesi::Isl_KDVToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Isl_KDV; });
}

Currency TYevmiyeMaddesi::Isl_BrutToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Isl_Brut; });
}

Currency TYevmiyeMaddesi::Isl_KrediliToplam() const
{
    return topla(fYevmiyeKayitlari, [](const TYevmiyeKaydi &k) { return k.Isl_Kredili; });
}

namespace {

QString metin(const TFirebirdVDB &f, int alanNo)
{
    return f.VeriAl({}, alanNo).toString();
}

QString metin(const TFirebirdVDB &f, const QString &alanAdi)
{
    const QVariant v = f.FieldByName(alanAdi);
    return v.isNull() ? QString() : v.toString();
}

QDate tarih(const TFirebirdVDB &f, int alanNo)
{
    return VariantTariheCevir(f.VeriAl({}, alanNo));
}

// A value that is no number, or lies outside 0..enBuyuk, gives varsayilan, so no number without a
// matching kind is cast to the enum.
template <class E> E turOku(const TFirebirdVDB &f, int alanNo, int enBuyuk, E varsayilan)
{
    bool tamam = false;
    const int n = f.VeriAl({}, alanNo).toInt(&tamam);
    return tamam && n >= 0 && n <= enBuyuk ? E(n) : varsayilan;
}

} // namespace

bool TYevmiyeMaddeleri::Hazirla(qint32 Yil, const QString &FirmaKodu, const QDate &baTarih, QDate biTarih,
                                double baMadde, double biMadde)
{
    QString klasor = VeriKlasoru();
    if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    klasor += QString::number(Yil) + u'/' + FirmaKodu + u'/';
    // Cleared before the date check, so a call that returns false leaves an empty list and not the
    // entries of an earlier call.
    Clear();
    if (!baTarih.isValid() || !biTarih.isValid())
        return false;
    if (biMadde == 0)
        biMadde = std::numeric_limits<qint32>::max();
    // The far end date also has month 12, so an open end makes the ledger loop below run through
    // December.
    if (TarihBosMu(biTarih))
        biTarih = QDate(2070, 12, 31);

    const quint8 defterTuru = FirmaDefterTuru(Firma.Yil, FirmaKodu);
    QString sonAnahtar = u"-1A&"_s;
    // Points into the list, which holds its items by unique_ptr; further Add calls may grow the
    // vector without moving the entry.
    TYevmiyeMaddesi *madde = nullptr;
    // One parse record for the whole walk: a description without a document number keeps the previous one.
    TGelismisAciklama ayrik;
    auto uygun = [&](const QDate &t, double no) {
        // Both ends of both ranges are inclusive.
        return baTarih <= t && t <= biTarih && baMadde <= no && no <= biMadde;
    };

    if (defterTuru == 1) {
        // Only the months of the two dates steer the loop, as the folder covers a single year. 15
        // February to 10 April opens 2.vdb, 3.vdb and 4.vdb, and uygun then drops the lines
        // outside the exact days. A start month later than the end month opens no file.
        for (int ay = baTarih.month(); ay <= biTarih.month(); ++ay) {
            TFirebirdVDB f;
            // Grouping compares a line only with the one before it, so lines of one entry must
            // arrive next to each other; this order brings equal descriptions of a voucher
            // together.
            f.IndexFieldNames = u"Tarih;Fis_No.;Aciklama"_s;
            f.Ac2(0, klasor + QString::number(ay) + u".vdb"_s);
            for (f.First(); !f.Eof(); f.Next()) {
                const QDate t = tarih(f, 1);
                const double no = VariantReeleCevir(f.VeriAl({}, 2));
                const QString anahtar = metin(f, 4);
                if (!uygun(t, no))
                    continue;
                // The description alone is the key. Adjacent vouchers 5 and 6 with the same
                // description become one entry that keeps number 5 and the date of its first line.
                // Neither madde nor sonAnahtar is reset between month files, so a run may continue
                // into the next month.
                if (!madde || anahtar != sonAnahtar) {
                    madde = Add();
                    madde->FisTarihi = t;
                    madde->FisNo = no;
                    GelismisAciklamaAyristir(anahtar, ayrik);
                    madde->BelgeTarihi = TarihDoluMu(ayrik.Tarih) ? ayrik.Tarih : SifirTarih();
                    madde->BelgeNo = ayrik.EvrakNo;
                    madde->Aciklama = ayrik.Aciklama;
                    // The entry's present kind is passed as the fallback, so an unreadable field
                    // leaves the default ftrMahsup.
                    madde->FisTuru = turOku(f, 9, ftrKapanis, madde->FisTuru);
                    sonAnahtar = anahtar;
                }
                TYevmiyeKaydi *k = madde->YevmiyeKayitlari().Add();
                k->HesapKodu = metin(f, 3);
                k->TCKimlik = metin(f, 7);
                k->UrunKodu = metin(f, 15);
                k->Miktar = VariantReeleCevir(f.VeriAl({}, 11));
                k->Borc = VariantParaBirimineCevir(f.VeriAl({}, 5));
                k->Alacak = VariantParaBirimineCevir(f.VeriAl({}, 6));
                k->KambiyoNo = metin(f, u"KAMBIYO_NO"_s);
                k->Vade = VariantTariheCevir(f.FieldByName(u"VADE_TARIHI"_s));
                // The entry takes the first non-empty number and, below, the first filled due date
                // among its lines; later lines do not replace them.
                if (madde->KambiyoNo.isEmpty())
                    madde->KambiyoNo = k->KambiyoNo;
                if (TarihBosMu(madde->Vade))
                    madde->Vade = k->Vade;
            }
            f.Kapat();
        }
    } else if (defterTuru == 2) {
        TFirebirdVDB f;
        f.IndexFieldNames = u"Tarih;Fis_No.;Evrak_No;Aciklama"_s;
        f.Ac2(0, klasor + u"Isletme.Vvd"_s);
        for (f.First(); !f.Eof(); f.Next()) {
            const QDate t = tarih(f, 1);
            const double no = VariantReeleCevir(f.VeriAl({}, 2));
            // In this book the key is field 9, the document number, followed by field 5, the
            // description, so equal descriptions on different documents normally stay separate.
            const QString anahtar = metin(f, 9) + metin(f, 5);
            if (!uygun(t, no))
                continue;
            if (!madde || anahtar != sonAnahtar) {
                madde = Add();
                madde->FisTarihi = t;
                madde->FisNo = no;
                // The document date is the line's own date here; the description is not parsed as
                // it is for the ledger.
                madde->BelgeTarihi = TarihDoluMu(t) ? t : SifirTarih();
                madde->BelgeNo = metin(f, 9);
                madde->Aciklama = metin(f, 5);
                madde->Isl_FisTuru = turOku(f, 3, ftrGelir, madde->Isl_FisTuru);
                sonAnahtar = anahtar;
            }
            TYevmiyeKaydi *k = madde->YevmiyeKayitlari().Add();
            k->HesapKodu = metin(f, 4);
            k->TCKimlik = metin(f, 10);
            k->Miktar = VariantReeleCevir(f.VeriAl({}, 11));
            // Amounts of this book go only into the Isl_ fields. Borc and Alacak stay zero, so
            // BorcToplam, AlacakToplam and NetToplam give 0 for these entries and the Isl_ totals
            // must be used.
            k->Isl_Tutar = VariantParaBirimineCevir(f.VeriAl({}, 6));
            k->Isl_KDV = VariantParaBirimineCevir(f.VeriAl({}, 7));
            k->Isl_Brut = VariantParaBirimineCevir(f.VeriAl({}, 8));
            k->Isl_Kredili = VariantParaBirimineCevir(f.VeriAl({}, 13));
        }
        f.Kapat();
    }
    return true;
}
