#pragma once

#include "common/Currency.h"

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
    Currency AlisDegeri, YenidenDegerlemeArtislari, BirikmisAmortisman, EnvanterDegeri;
};

// One depreciation record of an asset; a new one is all zero.
struct TDemirbasDonemBilgisi
{
    qint32 ID = 0;
    QDate Tarih;
    Currency EnvanterDegeri, BirikmisAmortisman, DBasYDArtisi, BAYDARtisi, YenidenDegerlemeFonu, DonemAmortismani,
        DonemDBasYDArtisi, DonemBAYDArtisi, DonemYDFonu, YeniDemirbasDegeri, YeniBirikmisAmortisman, YeniDBasYDArtisi,
        YeniBAYDArtisi, YeniYenidenDegerlemeFonu, YeniDBasEnfArtisi, YeniBAEnfArtisi, DonemDBasEnfArtisi,
        DonemBAEnfArtisi, DonemEnfYDArtisi, OzelKod, EntegreKodu, OCA_MAR_Amortisman, NIS_HAZ_Amortisman,
        TEM_EYL_Amortisman, EKI_ARA_Amortisman;
    // The integration numbers of the vouchers that posted each quarter; 0 when not posted.
    Currency OCA_MAR_Entegre, NIS_HAZ_Entegre, TEM_EYL_Entegre, EKI_ARA_Entegre;
    // The quarter's amount or integration number, quarter 1 to 4.
    Currency Ceyrek(int q) const;
    Currency CeyrekEntegre(int q) const;
};

class TDemirbaslar;
class TVeritabani;
struct TCalismaBaglami;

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
    Currency AlisTutari, AlisKDV, SatisTutari, SatisKDV;
    qint32 AmortismanYontemi = 0;
    // 0 held, 1 sold, 2 scrapped.
    qint32 SatisTuru = 0;
    qint32 SonYil = 0;
    bool KistDonem = false;
    TDemirbasOzeti DemirbasOzeti;
    bool Satildi = false, HurdayaAyrildi = false, AmortismanAyrilmasin = false;
    QDate CikisTarihi;
    Currency CikisTutari;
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
    // The same for the context's firm, year and database.
    void Oku(const TCalismaBaglami &Baglam, const QString &IstenenDemirbasKodu = QString());

    std::vector<std::unique_ptr<TDemirbasBilgisi>> DemirbasListesi;
    QString FirmaKodu;
    qint32 CalisilanYil = 0;
    // null: the program's connection.
    TVeritabani *Veritabani = nullptr;
};
