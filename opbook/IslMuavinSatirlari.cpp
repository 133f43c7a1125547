#include "opbook/IslMuavinSatirlari.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuavinSatirlari.h"

#include <QMap>

namespace {

std::vector<TListeSutunu<TIslMuavinSatiri>> sutunlar()
{
    using S = TIslMuavinSatiri;
    using C = TListeSutunu<S>;
    return MuavinSutunlari<S>({
        C::Uyesi(QStringLiteral("Evrak No"), TSutunTuru::Metin, &S::EvrakNo),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Tutar"), TSutunTuru::Para, &S::Tutar),
        C::Uyesi(QStringLiteral("KDV"), TSutunTuru::Para, &S::KDV),
        C::Uyesi(QStringLiteral("Stopaj"), TSutunTuru::Para, &S::Stopaj),
        C::Uyesi(QStringLiteral("Toplam"), TSutunTuru::Para, &S::Toplam),
        C::Uyesi(QStringLiteral("Bakiye"), TSutunTuru::Para, &S::Bakiye),
    });
}

} // namespace

bool IsletmeMuavinSatirlari(const TCalismaBaglami &Baglam, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                            const QDate &Bit, std::vector<TIslMuavinSatiri> &Satirlar, QString *Hata)
{
    using THesaplar = QMap<QString, std::vector<TIslMuavinSatiri>>;
    const auto oku = [&Bas](const TMuavinSuzgeci &suzgec, THesaplar &hesaplar, TIsletmeHesapPlani &plan) {
        if (suzgec.BasVar) {
            // the carried row takes the amount, the VAT and the withholding of the lines before the start
            QMap<QString, TIslMuavinSatiri> devirler;
            suzgec.Oku(QStringLiteral("PEL_ISL_FIS"),
                       QStringLiteral("F.HESAP_KODU, SUM(F.TUTAR), SUM(F.KDV), SUM(F.STOPAJ)"), TMuavinSuzgeci::Devir,
                       QStringLiteral("GROUP BY F.HESAP_KODU"), [&](TSorgu &q) {
                           const QString kod = q.Value(0).toString().trimmed();
                           auto d = devirler.find(kod);
                           if (d == devirler.end())
                               d = devirler.insert(kod, MuavinDevirSatiri(kod, Bas, &TIslMuavinSatiri::EvrakNo));
                           d->Tutar += DegeriParayaCevir(q.Value(1));
                           d->KDV += DegeriParayaCevir(q.Value(2));
                           d->Stopaj += DegeriParayaCevir(q.Value(3));
                       });
            for (const TIslMuavinSatiri &d : std::as_const(devirler))
                if (d.Tutar != Currency() || d.KDV != Currency() || d.Stopaj != Currency())
                    hesaplar[d.HesapKodu].push_back(d);
        }
        suzgec.Oku(QStringLiteral("PEL_ISL_FIS"),
                   QStringLiteral("F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.FIS_TURU, F.EVRAK_NO, ") +
                       SatirAciklamasiSql(false) + QStringLiteral(", F.TUTAR, F.KDV, F.STOPAJ"),
                   TMuavinSuzgeci::Hareketler, QStringLiteral("ORDER BY F.TARIH, F.FIS_TURU, F.FIS_NO, F.ID"),
                   [&](TSorgu &q) {
                       TIslMuavinSatiri s;
                       MuavinHareketiOku(q, s);
                       s.FisTuru = q.Value(4).toInt();
                       s.EvrakNo = q.Value(5).toString().trimmed();
                       s.Aciklama = q.Value(6).toString().trimmed();
                       s.Tutar = DegeriParayaCevir(q.Value(7));
                       s.KDV = DegeriParayaCevir(q.Value(8));
                       s.Stopaj = DegeriParayaCevir(q.Value(9));
                       hesaplar[s.HesapKodu].push_back(s);
                   });
        plan.Hazirla(0, suzgec.FirmaKodu, suzgec.Yil);
    };
    // the running total follows the net amounts
    return MuavinSatirlariHazirla<TIslMuavinSatiri, TIsletmeHesapPlani>(
        Baglam, Kod1, Kod2, Bas, Bit, oku, [](const TIslMuavinSatiri &s) { return s.Tutar; }, Satirlar, Hata);
}

TIslMuavinModeli::TIslMuavinModeli(QObject *sahip) : TDegerListesiModeli<TIslMuavinSatiri>(sutunlar(), sahip)
{
}
