#pragma once

#include "common/ag/HttpIstemcisi.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The ledger-declaration service's client: the process-wide session state (integrator, accountant and taxpayer
// tokens), every request with its token header and its log, and the session opening and closing that each caller
// runs around its own requests. User-interface thread only.
//
// Hosts and keys are settings: the service and test base addresses (https in production), the integrator key and
// secret and the test accountant key and secret (installation secrets, sealed: AgServisleri().KurulumSirriOku
// under "DefterBeyan/" + the code) and the test taxpayer number.

inline constexpr const char *kDbsSunucuAdresiAyari = "ayrDbsSunucuAdresi";
inline constexpr const char *kDbsTestSunucuAdresiAyari = "ayrDbsTestSunucuAdresi";
inline constexpr const char *kDbsEntegratorApiKeyAyari = "ayrDbsEntegratorApiKey";
inline constexpr const char *kDbsEntegratorApiSecretAyari = "ayrDbsEntegratorApiSecret";
inline constexpr const char *kDbsTestApiKeyAyari = "ayrDbsTestApiKey";
inline constexpr const char *kDbsTestApiSecretAyari = "ayrDbsTestApiSecret";
inline constexpr const char *kDbsTestMukellefVknAyari = "ayrDbsTestMukellefVkn";
inline constexpr const char *kDbsVarsayilanSunucuAdresi = "https://defterbeyan.gov.tr";
inline constexpr const char *kDbsVarsayilanTestSunucuAdresi = "https://test.defterbeyan.gov.tr";

struct TDBSOturumu
{
    QString Token_Entegrator;
    QString Token_SMMM;
    QString Token_Mukellef;
    QString SMMM_ApiKey;
    QString SMMM_ApiSecret;
    QString DefterID;
    // Host (and port, when the base address names one) of the base address.
    QString PortalHost;
    quint16 BaglantiYontemi = 0;
};
extern TDBSOturumu DBSOturumu;

struct TDBSOturumAcmaDurumu
{
    bool Basarili = false;
    QString errorCode;
    QString errorMessage;
};

// The request log, or none (nothing is logged). At start an empty list of the unit's own; a screen may put its
// own list in place for one operation and put the old one back after.
extern QStringList *DBSGunluk;
// A run's own log list in DBSGunluk while it lives, the old one back in place on every way out.
class TDBSGunlukYeri
{
public:
    TDBSGunlukYeri() : fOnceki(DBSGunluk) { DBSGunluk = &Satirlar; }
    ~TDBSGunlukYeri() { DBSGunluk = fOnceki; }
    TDBSGunlukYeri(const TDBSGunlukYeri &) = delete;
    TDBSGunlukYeri &operator=(const TDBSGunlukYeri &) = delete;
    QStringList Satirlar;

private:
    QStringList *fOnceki;
};

// The base address of the service or, under the test switch, of the test service, from the settings; without a
// trailing slash. Sets PortalHost.
QString DBSTabanAdresi();
// The base address + "/rs/".
QString DBSAdresi();

void DBSPostIstegi(const QString &Adres, const QString &Govde, QString &Token, QString &Cevap,
                   const QString &GonderilecekToken = QString());
// A GET that carries the body too.
void DBSGetIstegi(const QString &Adres, const QString &Govde, QString &Token, QString &Cevap,
                  const QString &GonderilecekToken = QString());
void DBSTokenliPost(const QString &Adres, const QString &Govde, const QString &GonderilecekToken, QString &Cevap);
// TokenGonder 1 sends Token_Mukellef, anything else no token.
void DBSMukellefPost(const QString &Adres, const QString &Govde, quint8 TokenGonder, QString &Cevap);
void DBSMukellefGet(const QString &Adres, const QString &Govde, quint8 TokenGonder, QString &Cevap);

// How a request ended: the answer's body (also of an answer of another status), the HTTP status (-1 without an
// answer), the client's outcome and its fault text (empty for a 2xx answer).
struct TDBSYaniti
{
    QString Cevap;
    int Durum = -1;
    THttpSonucTuru Tur = hsBaglantiHatasi;
    QString Hata;
};
// A request with the taxpayer token, logged as the others; a refusal's body is kept whatever its status.
TDBSYaniti DBSMukellefIstegi(const QByteArray &Yontem, const QString &Adres, const QString &Govde);

// Ledger kinds: 0 from the ledger picker (no ledger is selected), 1 operating-account book, 2 business book,
// 3 simple procedure (no ledger is selected either).
void DBSOturumAc(const QString &MukellefNo, const QString &SMMMVergiNo, quint8 DefterTuru, TDBSOturumAcmaDurumu &Durum);
void DBSOturumKapat();
bool DBSMukellefOturumuVarMi();
// Any command-line argument that, lower-cased, holds "testportal"; of the process, or of the list given.
bool TestPortalMi();
bool TestPortalMi(const QStringList &Argumanlar);
void DBSGunlugeBaslikYaz(const QString &Baslik);

// The ledger kind a screen passes for the current firm's module flags.
quint8 DBSDefterTuru();

// The key, secret and ledger the firm selection takes from the firm's record (method 0: the accountant's keys,
// method 1: the firm's own, otherwise the keys stay).
void DBSFirmaSecildi(quint16 BaglantiYontemi, const QString &DefterID, const QString &MuhasebeciApiKey,
                     const QString &MuhasebeciApiSecret, const QString &FirmaApiKey, const QString &FirmaApiSecret);

// The message a caller shows for a failed opening: the service's message under "GELİR İDARESİ HATA MESAJI", or
// the undetermined-fault text under "DİKKAT !".
void DBSOturumHatasiniGoster(const TDBSOturumAcmaDurumu &Durum);
QString DBSOturumHatasiMetni(const TDBSOturumAcmaDurumu &Durum);

struct TDBSDefter
{
    QString id;
    QString defterTipi;
    QDateTime baslangicTarihi;
    QDateTime bitisTarihi;
};
// The taxpayer's ledgers on the service (inside an open session). False with the reason when the answer is not
// a JSON object with a "resultContainer" array, or names an error.
bool DBSDefterleriListele(QList<TDBSDefter> &Defterler, QString &Hata);

// The folder "defterbeyan.log" is written to: the program's log folder unless set.
QString DBSGunlukKlasoru();
void DBSGunlukKlasoruAta(const QString &Klasor);
// Appends the lines to "defterbeyan.log" (created with mode 0600). False when it cannot be written.
bool DBSGunluguDosyayaYaz(const QStringList &Satirlar);
