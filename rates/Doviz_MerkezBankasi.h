#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class THttpIstemcisi;
struct _xmlDoc;
struct _xmlNode;

// The central bank's daily file of indicative exchange rates: the file that applies to a date is downloaded
// (stepping back over weekends and holidays), parsed and handed out currency by currency.

// One currency of the file.
struct TMerkezBankasiDovizBilgisi
{
    QString Kod;
    // The bulletin's date as the file writes it month first ("03/01/2024").
    QString SorguTarihi;
    QString DovizAdi;
    QString DovizAdi_Ingilizce;
    // Units the rates are quoted for (1, 100 ...).
    quint16 Birim = 0;
    Currency Alis;
    Currency Satis;
    Currency EfektifAlis;
    Currency EfektifSatis;
};

enum TMerkezBankasiSorguSonucu : quint8 { dssBasarili, dssInternetYok, dssSayfaBulunamadi, dssDigerHata };

// The general setting holding the base address of the rate files, and its value (https by default).
inline constexpr const char *kMerkezBankasiAdresiAyari = "ayrTCMBKurAdresi";
inline constexpr const char *kMerkezBankasiVarsayilanAdresi = "https://www.tcmb.gov.tr";
QString MerkezBankasiAdresi();
// The address of a day's file under a base address: base + "/kurlar/yyyymm/ddmmyyyy.xml".
QString MerkezBankasiGunAdresi(const QString &adres, const QDate &gun);

// Whether the system reports a network connection; true when it cannot tell.
bool InternetBagliMi();

class TMerkezBankasiDovizKurlari
{
public:
    // The base address from the settings, the client's time-outs from the settings too.
    TMerkezBankasiDovizKurlari();
    ~TMerkezBankasiDovizKurlari();
    TMerkezBankasiDovizKurlari(const TMerkezBankasiDovizKurlari &) = delete;
    TMerkezBankasiDovizKurlari &operator=(const TMerkezBankasiDovizKurlari &) = delete;

    // The file for the day before Tarih, then further back while the page is not found, at most
    // KacGunOnceyeKadarDonulecek + 1 attempts in all. A 200 whose body is not a rate file is dssDigerHata and
    // leaves no file bound; a cancel (IptalKontrolu) ends the search with dssDigerHata.
    TMerkezBankasiSorguSonucu Al(const QDate &Tarih, int KacGunOnceyeKadarDonulecek);

    int DovizSayisi() const;
    // An empty record for an index out of range or when no file is bound. Raises VariantDonusumHatasi for a
    // rate text that is no amount.
    TMerkezBankasiDovizBilgisi Doviz(int Index) const;
    // The first currency whose code matches (A to Z case folded); an empty record when none.
    TMerkezBankasiDovizBilgisi Doviz(const QString &DovizKodu) const;
    // The bulletin date; the zero date when no file is bound or the text is no date.
    QDate Tarih() const;
    QString BultenNo() const;

    // Base address of the rate files.
    QString Adres;
    std::function<bool()> IptalKontrolu;
    THttpIstemcisi &Istemci() { return *fIstemci; }
    // Attempts of the last Al, and why its last attempt failed (empty after success).
    int DenemeSayisi() const { return fDenemeSayisi; }
    const QString &HataMetni() const { return fHataMetni; }

private:
    TMerkezBankasiSorguSonucu gunuAl(const QDate &gun);
    void belgeyiBirak();

    std::unique_ptr<THttpIstemcisi> fIstemci;
    _xmlDoc *fBelge = nullptr;
    _xmlNode *fKok = nullptr;
    int fDenemeSayisi = 0;
    QString fHataMetni;
};
