#pragma once

#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A stand-in of the notaries' union's three SOAP services on 127.0.0.1 (over TLS with the test CA's certificate):
// canned envelopes keyed by SOAPAction. It hands out a ticket, answers the taxpayer queries from Mukellefler,
// gives list numbers counting up, accepts ledger sets and list deletions with 501 unless told otherwise. Ozel
// replaces the answer of one SOAPAction (a fault, an answer without its result ...).
class TNoterTestSunucusu
{
public:
    TNoterTestSunucusu();

    bool Baslat();
    bool TlsIleBaslat();
    QString Adres() const { return Sunucu.Adres(); }

    QString KimlikIsimAlani = QStringLiteral("http://kimlik.test/");
    QString GibIsimAlani = QStringLiteral("http://gbs.test/");
    QString DefterIsimAlani = QStringLiteral("http://dbbsmm.test/");

    qint64 Bilet = 700123;
    // The inner XML of MerkezBilgiSorguSonuc by the number asked; any other number: no SorguKimlikNO.
    QMap<QString, QByteArray> Mukellefler;
    qint64 SonrakiListeNo = 9001;
    // DefterTakimBildir: the answer of its n-th call (1-based) when listed, else 501.
    QMap<int, QPair<int, QString>> TakimCevaplari;
    int TakimSayisi = 0;
    int ListeSilKodu = 501;
    QMap<QByteArray, TTestYaniti> Ozel;

    // The requests that carried the SOAPAction (namespace + operation, quotes stripped).
    QList<TTestIstegi> Istekler(const QString &isimAlaniVeIslem) const;

    static TTestYaniti Fault(const QString &neden, int durum = 500);
    // A 200 answer whose body holds <Op>Response without <Op>Result.
    static TTestYaniti SonucsuzCevap(const QString &isimAlani, const QString &islem);
    static TTestYaniti Cevap(const QString &isimAlani, const QString &islem, const QByteArray &sonucIcerigi);

    TTestSunucu Sunucu;

private:
    void yollariEkle();
};

// The texts an XPath selects in an envelope; prefixes: s (SOAP envelope), k, g, d (the stand-in's three
// namespaces, as given).
QStringList ZarfXPath(const QByteArray &zarf, const QString &xpath, const QMap<QString, QString> &onEkler = {});
