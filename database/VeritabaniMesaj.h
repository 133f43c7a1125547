#pragma once

#include <QString>
#include <QStringList>

// Every message box the database layer shows goes through one hook: the framework binds it to its message
// box, tests bind a recorder. Without a hook the text is only logged.
enum class TVtMesajTuru { Bilgi, Uyari, Hata, Soru };

struct TVtMesaj
{
    QString Metin;
    QString Baslik;
    TVtMesajTuru Tur = TVtMesajTuru::Bilgi;
    // Lines for the box's details: the engine's own words under a message that tells them plainly.
    QStringList Ayrinti;
};

// Shown through VeritabaniServisleri().VeritabaniMesajKancasi, which answers the button the user chose (the
// framework's button value); 0 when nothing was asked.
int VeritabaniMesajiGoster(const QString &metin, const QString &baslik = QString(),
                           TVtMesajTuru tur = TVtMesajTuru::Bilgi, const QStringList &ayrinti = {});
