#pragma once

#include "authority/DefterBeyan.h"
#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// A stand-in of the ledger-declaration service on 127.0.0.1 below "<base>/rs/": the integrator login, the
// accountant authorisation, the taxpayer switch, the ledger selection and list, the logout, the reference-list
// searches, the fixed-asset carry-over and the single-entry book's documents (sent and deleted). Tokens come back in
// answer headers whose names begin with "token" in mixed letter case.
class TDbsTestSunucusu
{
public:
    TDbsTestSunucusu();

    bool Baslat();
    // The base address, without "/rs/".
    QString Adres() const { return Sunucu.Adres(); }
    // The statement that points the program's general setting at this stand-in.
    QString AdresAyariSql() const
    {
        return QStringLiteral("UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', "
                              "'%2') MATCHING (AYAR_TURU, AYAR_KODU)")
            .arg(QString::fromLatin1(kDbsSunucuAdresiAyari), Adres());
    }

    // Error codes the steps answer with ("" for none).
    QString EntegratorHataKodu;
    QString SmmmHataKodu;
    QString MukellefHataKodu;
    // The switch answers with this text instead of JSON when set (an empty or broken answer).
    QByteArray MukellefHamCevabi;
    bool MukellefCevabiHam = false;

    // Tokens handed out: "ENT-n", "SMMM-n", "MUK-n", "DEF-n".
    int Sayac = 0;
    QStringList CikisTokenlari;
    // The "resultContainer" of the ledger list.
    nlohmann::ordered_json Defterler = nlohmann::ordered_json::array();
    // The answers of the reference-list searches by kind (or special name); others answer an empty list.
    QMap<QString, TTestYaniti> Varliklar;
    // The fixed-asset carry-over: the records the search finds ("kayitlar" of its "resultContainer"), or an
    // answer of its own in their place; the error code the update answers with ("" for none), or an answer of
    // its own.
    nlohmann::ordered_json DevirFisleri = nlohmann::ordered_json::array();
    std::optional<TTestYaniti> DevirAramaYaniti;
    QString DevirGuncellemeHataKodu;
    std::optional<TTestYaniti> DevirGuncellemeYaniti;

    // The documents held by id ("BLG-n"), each as sent with "tur" ("gider" or "gelir") added; a send with an id
    // the service holds replaces it, one without adds one. A delete of an id not held answers "40400001".
    QMap<QString, nlohmann::ordered_json> Belgeler;
    int BelgeSayaci = 0;
    // A refusal of sends and deletes: its error code ("" none) and the HTTP status it comes with; with
    // BelgeRetSiraNo only the send of the document of that "belgeSiraNo" is refused.
    QString BelgeHataKodu;
    int BelgeRetDurumu = 200;
    QString BelgeRetSiraNo;
    // An answer of its own for every send and delete (a broken or hostile answer).
    std::optional<TTestYaniti> BelgeYaniti;

    static TTestYaniti Json(const nlohmann::ordered_json &j, int durum = 200);
    // The requests that reached a path (below "/rs/").
    QList<TTestIstegi> Istekler(const QByteArray &yol) const;

    TTestSunucu Sunucu;

private:
    QString yeniToken(const char *on);
};
