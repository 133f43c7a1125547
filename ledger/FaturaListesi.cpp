/*
 * Lists a period's invoices grouped by counterparty, with a total under each group and a grand
 * total at the end, and supplies the table model that shows them. FirmaBazindaFaturalariHazirla
 * checks the filters, has TFormBListesi read the records, sorts the counterparties and calls
 * cariyiEkle for each. That helper appends one block to the shared row list and adds its sums to
 * the grand total. Invoices without a counterparty record form the last block.
 */
#include "ledger/FaturaListesi.h"

#include "database/Firma.h"
#include "ledger/DonemDenetimi.h"
#include "records/kayitlar/FormBaBs.h"

#include <algorithm>
#include <tuple>
#include <exception>

namespace {

std::vector<TListeSutunu<TFaturaSatiri>> sutunlar()
{
    using S = TFaturaSatiri;
    using C = TListeSutunu<S>;
    // The voucher number has its own text function so that total rows and a number of 0 show
    // blank. The last column reads ToplamTutar, because the member called Toplam is the flag for
    // total rows.
    return {
        C::Uyesi(QStringLiteral("Vergi No"), TSutunTuru::Metin, &S::VergiNo),
        C::Uyesi(QStringLiteral("Unvan"), TSutunTuru::Metin, &S::Unvan),
        C::Uyesi(QStringLiteral("Belge No"), TSutunTuru::Metin, &S::BelgeNo),
        C::Uyesi(QStringLiteral("Belge Tarihi"), TSutunTuru::Tarih, &S::BelgeTarihi),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Sayi, &S::FisNo,
                 [](const S &s) { return s.Toplam || s.FisNo == 0 ? QString() : QString::number(s.FisNo); }),
        C::Uyesi(QStringLiteral("Fiş Tarihi"), TSutunTuru::Tarih, &S::FisTarihi),
        C::Uyesi(QStringLiteral("İşlem"), TSutunTuru::Metin, &S::Islem),
        C::Uyesi(QStringLiteral("Tutar"), TSutunTuru::Para, &S::Tutar),
        C::Uyesi(QStringLiteral("KDV"), TSutunTuru::Para, &S::KDV),
        C::Uyesi(QStringLiteral("Toplam"), TSutunTuru::Para, &TFaturaSatiri::ToplamTutar),
    };
}

// The invoices of one counterparty by date and number, with their total; nothing when it has none.
void cariyiEkle(const QString &VergiNo, const QString &Unvan, const TFormBEvrakListesi &Evraklar,
                std::vector<TFaturaSatiri> &Satirlar, TFaturaSatiri &Genel)
{
    std::vector<TFaturaSatiri> faturalar;
    for (int i = 0; i < Evraklar.Count(); ++i) {
        const TFormBEvrakBilgisi *e = Evraklar.Items(i);
        // Entries of undetermined kind are left out of rows, sums and count alike; below, whatever
        // is not a sale is labelled a purchase.
        if (e->IslemTuru == tfbibBelirsiz)
            continue;
        TFaturaSatiri f;
        // An empty VergiNo stands for a block with no common tax number, so each row takes the one
        // on its own document.
        f.VergiNo = VergiNo.isEmpty() ? e->TCVergiNo.trimmed() : VergiNo;
        f.Unvan = Unvan;
        f.BelgeNo = e->EvrakNo;
        // Zero dates become invalid ones, which QDate orders before real dates, so undated
        // documents head their block.
        f.BelgeTarihi = TarihBosMu(e->EvrakTarihi) ? QDate() : e->EvrakTarihi;
        f.FisNo = e->FisNo;
        f.FisTarihi = TarihBosMu(e->FisTarihi) ? QDate() : e->FisTarihi;
        f.Islem = e->IslemTuru == tfbibSatis ? QStringLiteral("Satış") : QStringLiteral("Alış");
        f.Tutar = e->Tutar;
        f.KDV = e->KDV;
        faturalar.push_back(f);
    }
    if (faturalar.empty())
        return;
    // Document numbers compare as text: on the same day "10" comes before "9". Full ties keep the
    // reader's order.
    std::stable_sort(faturalar.begin(), faturalar.end(), [](const TFaturaSatiri &a, const TFaturaSatiri &b) {
        return std::tie(a.BelgeTarihi, a.BelgeNo, a.FisNo) < std::tie(b.BelgeTarihi, b.BelgeNo, b.FisNo);
    });
    TFaturaSatiri toplam;
    toplam.Toplam = true;
    toplam.VergiNo = VergiNo;
    toplam.Unvan = QStringLiteral("TOPLAM");
    // The amounts are added before the row is moved out; f must not be read after that.
    for (TFaturaSatiri &f : faturalar) {
        toplam.Tutar += f.Tutar;
        toplam.KDV += f.KDV;
        ++toplam.Adet;
        Satirlar.push_back(std::move(f));
    }
    toplam.BelgeNo = QStringLiteral("%1 fatura").arg(toplam.Adet);
    // The grand total grows from the block's sums, and this has to happen before toplam is moved
    // into the list.
    Genel.Tutar += toplam.Tutar;
    Genel.KDV += toplam.KDV;
    Genel.Adet += toplam.Adet;
    Satirlar.push_back(std::move(toplam));
}

} // namespace

// Satirlar is cleared only once reading has succeeded, so a false return leaves the caller's rows
// untouched. A period without invoices returns true with an empty list.
bool FirmaBazindaFaturalariHazirla(const QDate &Bas, const QDate &Bit, const QString &VergiNo1,
                                   const QString &VergiNo2, std::vector<TFaturaSatiri> &Satirlar, QString *Hata)
{
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    const QString v1 = VergiNo1.trimmed(), v2 = VergiNo2.trimmed();
    // Text comparison, applied only when both ends are given. 30 to 12 is refused, but 1234 to 12
    // passes because the start begins with the end value.
    if (!v1.isEmpty() && !v2.isEmpty() && v1 > v2 && !v1.startsWith(v2))
        return ListeHatasi(Hata, QStringLiteral("Başlangıç vergi numarası bitiş vergi numarasından büyük olamaz."));
    // Declared outside the try block because the pointers collected below refer to its items until
    // the function ends.
    TFormBListesi liste;
    try {
        // the reader's empty dates are the working year's first and last day
        liste.Hazirla(qint32(Firma.Yil), Firma.GercekKod.trimmed(), QString(), {},
                      DonemSiniriVar(Bas) ? Bas : QDate(), DonemSiniriVar(Bit) ? Bit : QDate(), v1, v2);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata,
                           QStringLiteral("Fatura listesi hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    std::vector<const TFormBBilgisi *> cariler;
    for (int i = 0; i < liste.Count(); ++i)
        cariler.push_back(liste.Items(i));
    // Sorts the pointers, not the records; the tax number separates counterparties of the same
    // name.
    std::stable_sort(cariler.begin(), cariler.end(), [](const TFormBBilgisi *a, const TFormBBilgisi *b) {
        return std::tie(a->AdiSoyadi, a->VergiNo) < std::tie(b->AdiSoyadi, b->VergiNo);
    });
    Satirlar.clear();
    TFaturaSatiri genel;
    // Both flags are set, so code that tests only Toplam, such as the bold rule and the voucher
    // column, covers the grand total too.
    genel.Toplam = genel.GenelToplam = true;
    genel.Unvan = QStringLiteral("GENEL TOPLAM");
    for (const TFormBBilgisi *c : cariler)
        cariyiEkle(c->VergiNo.trimmed(), c->AdiSoyadi.trimmed(), c->EvrakListesi(), Satirlar, genel);
    cariyiEkle(QString(), QStringLiteral("CARİ KAYDI BULUNAMAYANLAR"), liste.TCVergiOlmayanKayitlar(), Satirlar,
               genel);
    // Without a single invoice no total row is written, rather than one full of zeros.
    if (genel.Adet > 0) {
        genel.BelgeNo = QStringLiteral("%1 fatura").arg(genel.Adet);
        Satirlar.push_back(std::move(genel));
    }
    return true;
}

TFaturaListesiModeli::TFaturaListesiModeli(QObject *sahip) : TDegerListesiModeli<TFaturaSatiri>(sutunlar(), sahip)
{
    Kalin = [](const TFaturaSatiri &s) { return s.Toplam; };
}
