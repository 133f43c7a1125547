#pragma once

#include "common/Currency.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

class TGib;

// One command of the internet tax office: named parameters written as one flat JSON object, sent with the session
// token; the answer's error record, the renewal of an expired session and the parsed answer for the caller.
// Addresses carry the token and the parameters (identity numbers among them): they are never logged or shown.

enum TGibSorguTuru : quint8 { gstGet, gstPost };

struct TJasonParametresi
{
    QString ParametreAdi;
    // A text, or the JSON text of one of the program's own objects when Nesne is set.
    QString Deger;
    bool Nesne = false;
};

struct TGibHataBilgisi
{
    QString Err;
    QString Msg;
    QString Typ;
};

struct TGibSorgusuSonucu
{
    bool Basarili = false;
    TGibHataBilgisi Hata;
    // The whole address sent last, token and parameters included: for the caller's own use only.
    QString URL;
};

// Given for an answer that is no JSON object where one is expected.
extern const QString GibBeklenmeyenYanitMesaji;

class TGibSorgusu
{
public:
    explicit TGibSorgusu(TGib *AOwner);
    ~TGibSorgusu();
    TGibSorgusu(const TGibSorgusu &) = delete;
    TGibSorgusu &operator=(const TGibSorgusu &) = delete;

    // Appends a parameter whose value is always sent as a JSON string, whatever it holds.
    void Parametre(const QString &ParamAdi, const QString &Deger);
    // Appends one of the program's own JSON values (an object such as a date range) as it is.
    void NesneParametresi(const QString &ParamAdi, const nlohmann::ordered_json &Deger);

    // Sends the query and keeps the parsed answer (Sonuc). A transport failure raises THttpHatasi, its text
    // without the address's query.
    TGibSorgusuSonucu Calistir(TGibSorguTuru SorguTuru, const QString &URL, bool ParametreGonder, bool MesajGoster);

    // The last answer when it was a JSON object; null otherwise.
    const nlohmann::ordered_json *Sonuc() const { return fSonuc.get(); }
    const QList<TJasonParametresi> &Parametreler() const { return fParametreler; }

private:
    std::unique_ptr<nlohmann::ordered_json> fSonuc;
    TGib *fOwner;
    QList<TJasonParametresi> fParametreler;
};

// "{" + the parameters as "name":value joined by "," + "}"; "{}" without any. Texts are escaped as JSON strings.
QString JsonParametreMetni(const QList<TJasonParametresi> &Parametreler);
// The same for messages: the values of identity parameters (and any value of 10 or 11 digits) masked.
QString JsonParametreMetniGizli(const QList<TJasonParametresi> &Parametreler);

// The answer's "error", and "type" and "text" of its first message. With error "1" and Goster set, the text
// (percent-decoded) is shown under "HATA", followed by the parameter text when the type is "1".
void GibHataBilgisiOku(const nlohmann::ordered_json *Yanit, const QString &ParametreMetni, bool Goster,
                       TGibHataBilgisi &Hata);

// The answer parsed when it is a JSON object; null for any other text.
std::unique_ptr<nlohmann::ordered_json> GibYanitiCoz(const QByteArray &Metin);

// A value's text (a string as it is, a number or Boolean as written); empty for none or null.
QString JsonDegerMetni(const nlohmann::ordered_json *Deger);
// A number, or a text read leniently; 0 for none.
qint64 JsonDegerTamsayi(const nlohmann::ordered_json *Deger);
// A member of an object; null when the object is none or not an object, or the member is missing.
const nlohmann::ordered_json *JsonUye(const nlohmann::ordered_json *Nesne, const char *Ad);

// An amount in Turkish notation: blanks and "." dropped, "," the decimal separator ("1.234,56" is 1234.56).
// Raises VariantDonusumHatasi for a text that then is no amount.
Currency TutarMetniniSayiyaCevir(const QString &Metin);
// TutarMetniniSayiyaCevir of the value's text; 0 for none.
Currency JsonDegerTutar(const nlohmann::ordered_json *Deger);
// The member's text with its first "." taken as the decimal separator ("1234.56"); 0 when the object is none.
// Raises VariantDonusumHatasi for an empty or non-numeric text.
Currency JsonUyeParaDegeri(const nlohmann::ordered_json *Nesne, const char *Ad);

// The lenient integer reading of a text: 0 for an empty text or one that is no number even without its other
// characters.
int GevsekTamsayi(const QString &Metin);
// "yyyymmyyyymm" and "mm?yyyy-mm?yyyy" as "mm/yyyy-mm/yyyy"; other texts unchanged.
QString DonemMetniDuzenle(const QString &Donem);
// Part 0 start month, 1 start year, 2 end month, 3 end year of a "mm/yyyy-mm/yyyy" text; 0 otherwise.
int DonemParcasiAl(const QString &Donem, int Parca);

// The texts of a query (the address and anything it carries) without what follows "?" in an address: for
// messages, logs and exceptions.
QString AdresSorgusuz(const QString &Metin);
