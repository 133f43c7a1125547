/*
 * Extends the in-memory table with filling on demand and with searches that trigger it. Doldur
 * decides whether the OnDoldur handler must run and holds back the linked lookups meanwhile.
 * DegerBul and AnahtarBul first prepare the table through a guard object, which may call Doldur,
 * and then search.
 */
#include "framework/bellek/vxMemData.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"

// Lives for the length of one search: the destructor releases the controls on each way out. The
// table stays open and the cursor is not put back.
class TvxMemData::AramaHazirligi
{
public:
    explicit AramaHazirligi(TvxMemData &t) : fTablo(t)
    {
        if (!fTablo.Active())
            fTablo.Open();
        fTablo.DisableControls();
        // The destructor does not run when its constructor throws, so the controls are released by
        // hand here.
        try {
            if (fTablo.IsEmpty())
                fTablo.Doldur(false, nullptr);
            fTablo.First();
        } catch (...) {
            fTablo.EnableControls();
            throw;
        }
    }
    ~AramaHazirligi() { fTablo.EnableControls(); }

private:
    TvxMemData &fTablo;
};

TvxMemData::TvxMemData(QObject *parent) : TBellekTablosu(parent)
{
}

void TvxMemData::Doldur(bool EskiKayitlariTemizle, TvxMemDataBaglantisi *HaricTutulanProp)
{
    if (EskiKayitlariTemizle)
        KayitlariTemizle();
    // An open table with 5 records is refilled only under mtdtHerZamanDoldur; a closed or empty
    // one qualifies under any type.
    const bool zamani =
        OnDoldur && (DoldurmaTipi == mtdtHerZamanDoldur || !Active() || (Active() && RecordCount() == 0));
    // The handler may search this table while it is still empty, which leads back here; the flag
    // ends that recursion.
    if (!zamani || fDolduruluyor)
        return;

    // Released in every case: a handler that throws must not leave the table marked as filling (every later
    // request would be ignored) nor the lookups' grids held.
    struct Geri
    {
        TvxMemData &t;
        QList<TvxMemDataBaglantisi *> kilitli;
        ~Geri()
        {
            for (TvxMemDataBaglantisi *b : kilitli)
                b->GridBildirimleriniAc();
            t.fDolduruluyor = false;
        }
    } geri{*this, {}};
    fDolduruluyor = true;
    for (TvxMemDataBaglantisi *b : std::as_const(fBaglantilar)) {
        if (b == HaricTutulanProp)
            continue;
        b->GridBildirimleriniKilitle();
        // Noted only after locking, so the guard reopens exactly the lookups locked here, even if
        // the handler changes the links.
        geri.kilitli << b;
    }
    // A copy: the handler may replace OnDoldur.
    const TOnMemDataDoldur isleyici = OnDoldur;
    isleyici(this);
}

void TvxMemData::KayitlariTemizle()
{
    const bool kapaliydi = !Active();
    if (kapaliydi)
        Open();
    // Controls already held by a caller are left alone, so that the caller's hold is not released
    // here.
    const bool kilitle = !ControlsDisabled();
    if (kilitle)
        DisableControls();
    try {
        First();
        while (!IsEmpty())
            Delete();
    } catch (...) {
        if (kilitle)
            EnableControls();
        throw;
    }
    if (kilitle)
        EnableControls();
    if (kapaliydi)
        Close();
}

void TvxMemData::FilterBagla(TvxMemDataBaglantisi *FilterLookupProp)
{
    fBaglantilar.append(FilterLookupProp);
}

void TvxMemData::FilterBaginiKopar(TvxMemDataBaglantisi *FilterLookupProp)
{
    // Linking does not look for duplicates; one call here removes repeated links too.
    fBaglantilar.removeAll(FilterLookupProp);
}

QVariant TvxMemData::DegerBul(const QStringList &AlanAdlari, const QVariantList &AlanDegerleri,
                              const QString &OkunacakDegerAlanAdi)
{
    // Names and values pair up by position: A and B become "A;B".
    const QString anahtar = AlanAdlari.join(u';');
    AramaHazirligi hazirlik(*this);
    if (Locate(anahtar, QVariant(AlanDegerleri), 0))
        return FieldByName(OkunacakDegerAlanAdi);
    return QVariant();
}

QVariant TvxMemData::AnahtarBul(const QStringList &AlanAdlari, const QStringList &AlanDegerleri,
                                const QString &AnahtarAlanAdi)
{
    // Surplus values are ignored; too few give an invalid result.
    if (AlanDegerleri.size() < AlanAdlari.size())
        return QVariant();
    QStringList aranan;
    for (int i = 0; i < AlanAdlari.size(); ++i)
        aranan << TurkceUpperCase(AlanDegerleri.at(i));
    // Every text contains the empty one, so an empty value would match any record.
    for (const QString &a : std::as_const(aranan))
        if (a.isEmpty())
            return QVariant();

    AramaHazirligi hazirlik(*this);
    QList<int> alanlar;
    for (const QString &ad : AlanAdlari) {
        const int i = FieldIndex(ad);
        if (i < 0)
            throw TBellekTablosuHatasi(QStringLiteral("%1: %2 alanı bulunamadı.").arg(objectName(), ad));
        alanlar << i;
    }
    const int anahtar = FieldIndex(AnahtarAlanAdi);
    if (anahtar < 0)
        throw TBellekTablosuHatasi(QStringLiteral("%1: %2 alanı bulunamadı.").arg(objectName(), AnahtarAlanAdi));
    // Reads by index without moving the cursor. The first record whose fields all contain their
    // values wins: "ank" finds "Ankara".
    for (int r = 0; r < RecordCount(); ++r) {
        const QVector<QVariant> &kayit = Kayit(r);
        bool tutar = true;
        for (int i = 0; i < alanlar.size() && tutar; ++i)
            tutar = TurkceUpperCase(DegerdenMetin(kayit.at(alanlar.at(i)))).contains(aranan.at(i));
        if (tutar)
            return kayit.at(anahtar);
    }
    return QVariant();
}
