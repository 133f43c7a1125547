#pragma once

#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A stand-in of the tax administration's e-declaration portal on 127.0.0.1 (over TLS with the test CA when asked):
// the start page, the login and logout at /eyeks, the dispatcher's LOGIN with the list page of declaration rows,
// the document images, and the page script that opens the packet-upload form.
class TGibPortalSunucusu
{
public:
    enum TGirisCevabi { pgNormal, pgBirdenFazla, pgHata };

    TGibPortalSunucusu();
    bool Baslat();
    bool TlsIleBaslat();
    QString Adres() const { return Sunucu.Adres(); }

    TGirisCevabi GirisCevabi = pgNormal;
    QByteArray Token = "abc";
    // The raw (form-encoded) bodies of the logins and logouts at /eyeks, of the dispatcher's LOGIN.
    QList<QByteArray> Girisler, Cikislar, DispatchGirisleri;
    // The document requests (path and query as sent).
    QList<QByteArray> BelgeIstekleri;
    // The list page's rows (HTML inside the page's body after the fixed parts).
    QByteArray ListeSatirlari;
    // An object id answers: a PDF by default; "HATA500" a 500, "KESIK" a body cut short.
    static QByteArray Pdf(const QByteArray &icerik);

    TTestSunucu Sunucu;

private:
    void yollariEkle();
};

// The form field of a body, still encoded; empty when missing.
QByteArray FormAlani(const QByteArray &govde, const QByteArray &ad);
