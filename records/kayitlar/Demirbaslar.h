#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// A firm's fixed assets as of a working year, each with its depreciation records. Amounts of years before 2005
// were stored in old lira and are read in new lira when a later year is worked on.

enum TAmortismanHesaplamaYontemi { ayNormal, ayHizlandirilmis };

struct TDemirbasOzeti
{
    double AlisDegeri = 0, YenidenDegerlemeArtislari = 0, BirikmisAmortisman = 0, EnvanterDegeri = 0;
};

// One depreciation record of an asset; a new one is all zero.
struct TDemirbasDonemBilgisi
{
    QDate Tarih;
    double EnvanterDegeri = 0, BirikmisAmortisman = 0, DBasYDArtisi = 0, BAYDARtisi = 0, YenidenDegerlemeFonu = 0,
           DonemAmortismani = 0, DonemDBasYDArtisi = 0, DonemBAYDArtisi = 0, DonemYDFonu = 0, YeniDemirbasDegeri = 0,
           YeniBirikmisAmortisman = 0, YeniDBasYDArtisi = 0, YeniBAYDArtisi = 0, YeniYenidenDegerlemeFonu = 0,
           YeniDBasEnfArtisi = 0, YeniBAEnfArtisi = 0, DonemDBasEnfArtisi = 0, DonemBAEnfArtisi = 0,
           DonemEnfYDArtisi = 0, OzelKod = 0, EntegreKodu = 0, OCA_MAR_Amortisman = 0, NIS_HAZ_Amortisman = 0,
           TEM_EYL_Amortisman = 0, EKI_ARA_Amortisman = 0;
};

class TDemirbaslar;

// One asset; it owns its depreciation records.
class TDemirbasBilgisi
{
public:
    explicit TDemirbasBilgisi(TDemirbaslar *Aowner = nullptr) : Owner(Aowner) {}
    TDemirbasBilgisi(const TDemirbasBilgisi &) = delete;
    TDemirbasBilgisi &operator=(const TDemirbasBilgisi &) = delete;

    void Clear();
    TDemirbasDonemBilgisi *DonemEkle();
    // The record at the index, new records appended first until it exists.
    TDemirbasDonemBilgisi *DonemDuzenle(int Index);
    // The first record of exactly that date; null when none.
    TDemirbasDonemBilgisi *DonemBul(const QDate &Tarih) const;
    void DonemSil(int Index);
    TDemirbasDonemBilgisi *Donemler(int Index) const;
    // Grows the list with new records until the index exists, then puts the record there (the one replaced is
    // freed).
    void SetDonemler(int Index, std::unique_ptr<TDemirbasDonemBilgisi> Donem);
    int Count() const { return int(DonemListesi.size()); }

    std::vector<std::unique_ptr<TDemirbasDonemBilgisi>> DonemListesi;
    QString DemirbasKodu, SubeKodu, DemirbasAdi;
    QDate AlisTarihi, SatisTarihi;
    QString GrupKodu, GrupAdi;
    qint32 AmortismanSuresi = 0;
    double AmortismanOrani1 = 0, AmortismanOrani2 = 0;
    TAmortismanHesaplamaYontemi Yontem = ayNormal;
    QString BirikmisAmortismanHesapKodu, AmordismanGideriHesapKodu;
    double KKEdilmeyenKisim = 0;
    double AlisTutari = 0, AlisKDV = 0, SatisTutari = 0, SatisKDV = 0;
    qint32 AmortismanYontemi = 0;
    qint32 SonYil = 0;
    bool KistDonem = false;
    TDemirbasOzeti DemirbasOzeti;
    bool Satildi = false, HurdayaAyrildi = false, AmortismanAyrilmasin = false;
    QDate CikisTarihi;
    double CikisTutari = 0;
    TDemirbaslar *Owner = nullptr;
};

class TDemirbaslar
{
public:
    TDemirbaslar() = default;
    TDemirbaslar(const TDemirbaslar &) = delete;
    TDemirbaslar &operator=(const TDemirbaslar &) = delete;

    void Clear() { DemirbasListesi.clear(); }
    TDemirbasBilgisi *DemirbasEkle();
    TDemirbasBilgisi *DemirbasDuzenle(int Index);
    TDemirbasBilgisi *DemirbasBul(const QString &DemirbasKodu) const;
    void DemirbasSil(int Index);
    TDemirbasBilgisi *Demirbas(int Index) const;
    void SetDemirbas(int Index, std::unique_ptr<TDemirbasBilgisi> Demirbas);
    int Count() const { return int(DemirbasListesi.size()); }

    // Every asset of the firm bought up to the working year, or only the one asked for (none when it does not
    // exist), with its depreciation records. Raises before reading when the firm code or the year is missing.
    void Oku(const QString &IstenenDemirbasKodu = QString());

    std::vector<std::unique_ptr<TDemirbasBilgisi>> DemirbasListesi;
    QString FirmaKodu;
    qint32 CalisilanYil = 0;
};
