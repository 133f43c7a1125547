#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

// The client of the notaries' union SOAP services for financial advisors: the identity service (ServiceSoap), the
// tax-office information service (GIBBilgiServisiSoap) and the ledger and document information service (DBBSMMSoap).
// SOAP 1.1, wrapped document/literal, UTF-8, hand-written envelopes over THttpIstemcisi, answers read with
// libxml2. The record types, enumerations and operations are tables (NoterSoap.cpp); a record is one generic
// value that knows its type and checks every member against the table. Envelopes, headers and passwords are never
// logged nor put into an error text.

// General settings: the services' host (a base address, https in production) and the three namespace URIs.
inline constexpr const char *kENoterSunucuAdresiAyari = "ayrENoterSunucuAdresi";
inline constexpr const char *kENoterKimlikIsimAlaniAyari = "ayrENoterKimlikIsimAlani";
inline constexpr const char *kENoterGibIsimAlaniAyari = "ayrENoterGibIsimAlani";
inline constexpr const char *kENoterDefterIsimAlaniAyari = "ayrENoterDefterIsimAlani";

enum TNoterServisi : quint8 { nsKimlik, nsGibBilgi, nsDefterBelge };

// Raised by a call: a transport failure, an HTTP error, a soap:Fault (with its faultstring) or an answer that is
// not of the expected form. The text is Turkish and holds nothing that was sent.
class TSoapHatasi : public std::runtime_error
{
public:
    explicit TSoapHatasi(const QString &metin, bool hata = false);
    QString Metin;
    // The peer answered with a soap:Fault.
    bool Fault;
};

// The kinds of a member.
enum TSoapUyeTuru : quint8 {
    suMetin,     // optional text: written only once assigned
    suDurum,     // KayitDurumu (DataRowState): always written, empty unless assigned
    suTamsayi,   // xs:int
    suUzun,      // xs:long
    suKisa,      // xs:short
    suMantiksal, // xs:boolean, "true"/"false"
    suZaman,     // xs:dateTime, local time without zone or fraction
    suSayim,     // an enumeration, written by its wire name
    suKayit,     // a record: optional, written once assigned
    suListe      // a list of records: optional, one child per item named after the item's type
};

struct TSoapUye
{
    const char *Ad;
    TSoapUyeTuru Tur;
    // The enumeration, record or list item type.
    const char *TurAdi = nullptr;
};

// The wire names of an enumeration in ordinal order; empty for an unknown one.
const QStringList &SoapSayimAdlari(const QString &sayim);
// The members of a type in XML order, its bases' first; raises std::logic_error for an unknown type.
QList<TSoapUye> SoapTipUyeleri(const QString &tip);
bool SoapTipiVar(const QString &tip);

// A value of one record type (also a header, an operation's request and its answer). Copies are deep.
class TSoapKayit
{
public:
    TSoapKayit() = default;
    // Raises std::logic_error for an unknown type.
    explicit TSoapKayit(const QString &tip);

    const QString &Tip() const { return fTip; }
    bool Gecerli() const { return !fTip.isEmpty(); }

    // A simple member: text, number, Boolean, date-time, an enumeration by ordinal or by wire name. Marks it set.
    // A member the type does not have, or a value of the wrong kind, raises std::logic_error.
    TSoapKayit &Ata(const QString &uye, const QVariant &deger);
    TSoapKayit &Ata(const QString &uye, const TSoapKayit &kayit);
    TSoapKayit &Ekle(const QString &uye, const TSoapKayit &oge);

    bool Atandi(const QString &uye) const { return fDegerler.contains(uye); }
    // A simple member's value; unset: an empty text, 0, false, an invalid date-time. An enumeration gives its
    // ordinal; a nil Boolean an invalid variant.
    QVariant Deger(const QString &uye) const;
    QString Metin(const QString &uye) const { return Deger(uye).toString(); }
    qint64 Sayi(const QString &uye) const { return Deger(uye).toLongLong(); }
    // A record member; an invalid record when unset.
    TSoapKayit Kayit(const QString &uye) const;
    QList<TSoapKayit> Liste(const QString &uye) const;

private:
    friend class TSoapYazici;
    friend class TSoapOkuyucu;
    const TSoapUye &uye(const QString &ad) const;
    struct TDeger
    {
        QVariant Basit;
        std::vector<TSoapKayit> Kayitlar;
    };
    QString fTip;
    QMap<QString, TDeger> fDegerler;
};

class THttpIstemcisi;

// One service: its endpoint and namespace, and the headers queued for the next call.
class TSoapServisi
{
public:
    TSoapServisi(TNoterServisi servis, const QString &adres, const QString &isimAlani);
    ~TSoapServisi();

    TNoterServisi Servis() const { return fServis; }
    QString Adres;
    QString IsimAlani;

    // Travels with the next call only.
    void BaslikEkle(const TSoapKayit &baslik);
    // A request of the operation (its parameters are the members), made from the operation table.
    TSoapKayit Istek(const QString &islem) const;
    // Sends the request and gives the record of <Op>Result, or for a simple result (a number, a date-time) a
    // record of type "<Op>Response" whose one member "<Op>Result" holds it. Raises TSoapHatasi.
    TSoapKayit Cagir(const TSoapKayit &istek);
    // The envelope of a request with the queued headers (what Cagir sends).
    QByteArray Zarf(const TSoapKayit &istek) const;
    // The SOAPAction of an operation: namespace + operation, in double quotes.
    QByteArray SoapEylemi(const QString &islem) const;

private:
    TNoterServisi fServis;
    QList<TSoapKayit> fBasliklar;
};

// Whether the service has the operation.
bool SoapIslemiVar(TNoterServisi servis, const QString &islem);
// The endpoint path of a service ("/NPSKimlikDogrulamaServisi/Service.asmx" ...).
QString NoterServisYolu(TNoterServisi servis);

// A new client of a service: with an empty address the settings' host joined with the service's path; the
// namespace from the settings.
std::unique_ptr<TSoapServisi> GetServiceSoap(const QString &adres = {});
std::unique_ptr<TSoapServisi> GetGIBBilgiServisiSoap(const QString &adres = {});
std::unique_ptr<TSoapServisi> GetDBBSMMSoap(const QString &adres = {});

// The process's one client per service, made at start-up (NoterIstemcileriniKur) and shared by every caller.
struct TNoterIstemcileri
{
    std::unique_ptr<TSoapServisi> Kimlik, GibBilgi, DefterBelge;
};
TNoterIstemcileri &NoterIstemcileri();
// Makes the three clients anew from the settings.
void NoterIstemcileriniKur();
