#pragma once

#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// A stand-in of the ledger-declaration service on 127.0.0.1 below "<base>/rs/": the integrator login, the
// accountant authorisation, the taxpayer switch, the ledger selection and list, the logout, the reference-list
// searches and the fixed-asset carry-over. Tokens come back in answer headers whose names begin with "token" in
// mixed letter case.
class TDbsTestSunucusu
{
public:
    TDbsTestSunucusu();

    bool Baslat();
    // The base address, without "/rs/".
    QString Adres() const { return Sunucu.Adres(); }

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

    static TTestYaniti Json(const nlohmann::ordered_json &j, int durum = 200);
    // The requests that reached a path (below "/rs/").
    QList<TTestIstegi> Istekler(const QByteArray &yol) const;

    TTestSunucu Sunucu;

private:
    QString yeniToken(const char *on);
};
