/*
 * Turns the operating book's chart into trial balance rows and describes the list that shows them.
 * A local chart object prepared for the date range supplies the totals: ordinary accounts copy
 * theirs, group accounts sum their family. The model's columns read the finished rows directly and
 * need no chart.
 */
#include "opbook/IslMizanSatirlari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/HesapKodu.h"
#include "database/Firma.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/IsletmeHesapPlani.h"

#include <exception>

namespace {

std::vector<TListeSutunu<TIslMizanSatiri>> sutunlar()
{
    using S = TIslMizanSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
        C::Uyesi(QStringLiteral("Tutar"), TSutunTuru::Para, &S::Tutar),
        C::Uyesi(QStringLiteral("KDV"), TSutunTuru::Para, &S::KDV),
        C::Uyesi(QStringLiteral("Stopaj"), TSutunTuru::Para, &S::Stopaj),
        C::Uyesi(QStringLiteral("Toplam"), TSutunTuru::Para, &S::Toplam),
        C::Uyesi(QStringLiteral("Kredili"), TSutunTuru::Para, &S::Kredili),
    };
}

} // namespace

bool IsletmeMizanSatirlari(const QDate &Bas, const QDate &Bit, bool SifirBakiyeler,
                           std::vector<TIslMizanSatiri> &Satirlar, QString *Hata)
{
    // No chart is read until the period is accepted. On this return and on a failed read Satirlar
    // keeps its earlier content, since it is cleared later.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    TIsletmeHesapPlani plan;
    // The bounds have to be set before Hazirla runs with them; a null date stands for an open
    // side.
    plan.fBaslangicTarihi = DonemSiniriVar(Bas) ? Bas : QDate();
    plan.fBitisTarihi = DonemSiniriVar(Bit) ? Bit : QDate();
    try {
        plan.Hazirla(ihaTumAlanlar, Firma.GercekKod.trimmed(), qint32(Firma.Yil));
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("İşletme hesap planı okunamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    Satirlar.clear();
    for (int i = 0; i < plan.Count(); ++i) {
        const TIsletmeHesapKodu &h = *plan.GetItem(i);
        TIslMizanSatiri s;
        s.HesapKodu = h.fHesapKodu;
        s.HesapAdi = h.fHesapAdi;
        s.Grup = h.GrupHesabi();
        if (s.Grup) {
            const QString onek = TurkceBuyukHarfeCevir(h.fHesapKodu.trimmed());
            for (int k = 0; k < plan.Count(); ++k) {
                const TIsletmeHesapKodu &alt = *plan.GetItem(k);
                const QString kod = TurkceBuyukHarfeCevir(alt.fHesapKodu.trimmed());
                // "153 01", "153.01" and "153-01" belong to 153, "1530" does not
                if (alt.GrupHesabi() || kod == onek || !HesapAilesinde(kod, onek))
                    continue;
                // With 153.01 at 300 and 153-02 at 200, group 153 shows 500. The test above leaves
                // out the group itself and any sub-group, whose accounts are added here directly
                // and would otherwise count twice.
                s.Tutar += alt.fTutar;
                s.KDV += alt.fKDV;
                s.Stopaj += alt.fStopaj;
                s.Kredili += alt.fKredili;
            }
        } else {
            s.Tutar = h.fTutar;
            s.KDV = h.fKDV;
            s.Stopaj = h.fStopaj;
            s.Kredili = h.fKredili;
        }
        // Looks at each amount and not at Toplam, which is also zero when withholding equals net
        // plus VAT.
        const bool bos =
            s.Tutar == Currency() && s.KDV == Currency() && s.Stopaj == Currency() && s.Kredili == Currency();
        if (!bos || SifirBakiyeler)
            Satirlar.push_back(s);
    }
    return true;
}

TIslMizanModeli::TIslMizanModeli(QObject *sahip) : TDegerListesiModeli<TIslMizanSatiri>(sutunlar(), sahip)
{
    // Uses the flag stored when the row was built, so a group is bold even when its amounts are
    // zero.
    Kalin = [](const TIslMizanSatiri &s) { return s.Grup; };
}
