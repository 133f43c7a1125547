#pragma once

#include "framework/bellek/BellekTablosu.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

// What a lookup editor whose list is a TvxMemData offers the table: while the table fills, the lookup's drop-down
// grid stops following it (TvxFilterLookupProperties implements this).
class TvxMemDataBaglantisi
{
public:
    virtual ~TvxMemDataBaglantisi() = default;
    virtual void GridBildirimleriniKilitle() = 0;
    virtual void GridBildirimleriniAc() = 0;
};

enum TMemDataDoldurmaTipi { mtdtBirKereDoldur, mtdtHerZamanDoldur };

class TvxMemData;
using TOnMemDataDoldur = std::function<void(TvxMemData *)>;

// An in-memory table that fills itself through OnDoldur when asked: a fill-once table while it is closed or
// empty, an every-time table at every request. Lookup editors use it as their list and ask it to fill when they
// open; DegerBul and AnahtarBul fill an empty table before they search.
class TvxMemData : public TBellekTablosu
{
    Q_OBJECT
public:
    explicit TvxMemData(QObject *parent = nullptr);

    TOnMemDataDoldur OnDoldur;
    TMemDataDoldurmaTipi DoldurmaTipi = mtdtBirKereDoldur;

    // Clears first when asked, then runs OnDoldur when a fill is due and none of this table is running. The
    // linked lookups except haricTutulan are held meanwhile. An exception of the handler reaches the caller, with
    // the lookups released and the table no longer marked as filling.
    void Doldur(bool EskiKayitlariTemizle, TvxMemDataBaglantisi *HaricTutulanProp = nullptr);
    bool Dolduruluyor() const { return fDolduruluyor; }
    // Every record, with the views held meanwhile; a closed table is opened for it and closed again.
    void KayitlariTemizle();

    // Linked lookups: not owned; a lookup that goes away before the table unlinks itself.
    void FilterBagla(TvxMemDataBaglantisi *FilterLookupProp);
    void FilterBaginiKopar(TvxMemDataBaglantisi *FilterLookupProp);
    int FilterLookupSayisi() const { return int(fBaglantilar.size()); }
    TvxMemDataBaglantisi *FilterLookupProperties(int Index) const { return fBaglantilar.at(Index); }

    // The value of OkunacakDegerAlanAdi in the first record whose fields equal the values exactly
    // (case-sensitive, whole values); null when none. Moves to that record.
    QVariant DegerBul(const QStringList &AlanAdlari, const QVariantList &AlanDegerleri,
                      const QString &OkunacakDegerAlanAdi);
    // The key of the first record whose every named field, as Turkish upper-case text, contains the matching
    // value upper-cased the same way; an empty value never matches. Null when none (or too few values).
    QVariant AnahtarBul(const QStringList &AlanAdlari, const QStringList &AlanDegerleri, const QString &AnahtarAlanAdi);

private:
    // Opens, holds the views and fills an empty table; undone by the returned guard's end.
    class AramaHazirligi;

    QList<TvxMemDataBaglantisi *> fBaglantilar;
    bool fDolduruluyor = false;
};
