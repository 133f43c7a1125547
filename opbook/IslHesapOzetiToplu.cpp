/*
 * Builds the book summary of several firms as list rows. The firms of the year are read first, the
 * caller passes the wanted ones on, and each is computed by the single-firm summary into an array
 * indexed by summary field. One table of fields drives both the amount columns and the way back
 * from a column to its field. Both readers clear their output first and leave it empty on failure.
 */
#include "opbook/IslHesapOzetiToplu.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"

#include <exception>

namespace {

// the operating-book selector of the firm lists
constexpr quint8 kIsletmeModulu = 27;

// The order must match the amount columns of TSutun from sDonemBasi on, because SutunAlani finds
// the field by position alone.
constexpr TIsletmeOzetAlani kAlanlar[] = {ioDonemBasi, ioNetAlis,       ioGiderler, ioAmortisman, ioNetSatis,
                                          ioGelirler,  ioDonemSonuStok, ioKar,      ioZarar,      ioGVTevkifat};

std::vector<TListeSutunu<TIslTopluOzetSatiri>> sutunlar()
{
    using S = TIslTopluOzetSatiri;
    using C = TListeSutunu<S>;
    std::vector<C> s = {
        C::Uyesi(QStringLiteral("Firma Kodu"), TSutunTuru::Metin, &S::FirmaKodu),
        C::Uyesi(QStringLiteral("Firma Adı"), TSutunTuru::Metin, &S::FirmaAdi),
    };
    // The lambda captures the field by value, since it is called long after the loop variable is
    // gone.
    for (TIsletmeOzetAlani alan : kAlanlar)
        s.push_back(C{IsletmeOzetAlanAdi(alan),
                      alan == ioKar || alan == ioZarar ? TSutunTuru::Tutar : TSutunTuru::Para,
                      [alan](const S &satir) { return QVariant::fromValue(satir.Ozet[size_t(alan)]); },
                      {}});
    return s;
}

} // namespace

bool IsletmeFirmalariniOku(qint32 Yil, std::vector<TIslOzetFirmasi> &Firmalar, QString *Hata)
{
    Firmalar.clear();
    try {
        auto r = FirmaListesiSorgusu(Yil, kIsletmeModulu);
        for (r->First(); !r->Eof(); r->Next())
            Firmalar.push_back({DegerdenMetin(r->FieldByName(QStringLiteral("FIRMA_KODU"))).trimmed(),
                                DegerdenMetin(r->FieldByName(QStringLiteral("LISTE_ADI"))).trimmed()});
    } catch (const std::exception &e) {
        // A fault in the middle of the loop would otherwise leave the firms read so far.
        Firmalar.clear();
        return ListeHatasi(Hata, QStringLiteral("Firma listesi okunamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

bool IsletmeHesapOzetiToplu(const std::vector<TIslOzetFirmasi> &Firmalar, qint32 Yil, THesapOzetiTipi Tip,
                            const QDate &Bas, const QDate &Bit, std::vector<TIslTopluOzetSatiri> &Satirlar,
                            QString *Hata)
{
    Satirlar.clear();
    if (Firmalar.empty())
        return ListeHatasi(Hata, QStringLiteral("Hesap özeti alınacak firmaları işaretleyiniz."));
    if (DonemSiniriVar(Bas) && DonemSiniriVar(Bit) && Bas > Bit)
        return ListeHatasi(Hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    const QDate bas = DonemSiniriVar(Bas) ? Bas : QDate(), bit = DonemSiniriVar(Bit) ? Bit : QDate();
    for (const TIslOzetFirmasi &f : Firmalar) {
        TIslTopluOzetSatiri s;
        s.FirmaKodu = f.Kod;
        s.FirmaAdi = f.Ad;
        QString hata;
        // The summary takes the end date before the start date. One failing firm discards the rows
        // already built, so the caller gets either a row for each firm or none.
        if (!IsletmeHesapOzetiHazirla(f.Kod, Yil, Tip, s.Ozet, bit, bas, &hata)) {
            Satirlar.clear();
            return ListeHatasi(Hata,
                               QStringLiteral("%1 - %2 firmasının hesap özeti alınamadı.\n%3").arg(f.Kod, f.Ad, hata));
        }
        Satirlar.push_back(std::move(s));
    }
    return true;
}

TIsletmeOzetAlani TIslTopluOzetModeli::SutunAlani(int Sutun)
{
    // Column 4, sGiderler, gives index 4 - 2 = 2, which is ioGiderler. The two firm columns have
    // no summary field and must not be passed.
    return kAlanlar[size_t(Sutun - sDonemBasi)];
}

TIslTopluOzetModeli::TIslTopluOzetModeli(QObject *sahip) : TDegerListesiModeli<TIslTopluOzetSatiri>(sutunlar(), sahip)
{
}
