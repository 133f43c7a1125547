#pragma once
// The batch of due declarations without its screen: which firms of the working year owe a text-path declaration
// of a kind in a month, and the check or the writing of one firm's declaration with its messages.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the firm record of the year tells about filing; the defaults are those of a firm without a record.
struct TBeyanYukumlulugu
{
    // bit k set: the firm does not file the writer kind k
    quint32 Mukellefiyetler = 0;
    bool KDVUcAylik = false;
    bool MuhtasarAylik = true;
};

// Whether a firm that keeps a double-entry, operating-account or self-employment book owes the kind in the month.
bool BeyanVadesiGeldiMi(int Tur, int Ay, const TBeyanYukumlulugu &Yukumluluk);

struct TVadesiGelenFirma
{
    QString FirmaKodu;
    QString ListeAdi;
};

// The firms of the year the logged-in user may see that owe the kind in the month, by list name in Turkish order.
// Ilerleme is told each firm's position in the list and the number of firms.
QList<TVadesiGelenFirma> VadesiGelenFirmalar(int Tur, int Ay, int Yil,
                                             const std::function<void(int Sira, int Sayi)> &Ilerleme = {});

// What one firm's run gave.
struct TBeyanCalismaSonucu
{
    bool Basarili = false;
    // the writer's messages, one a line
    QStringList Mesajlar;
};

// Builds the firm's declaration of the kind and checks it, writing nothing.
TBeyanCalismaSonucu BeyannameKontrolEt(int Tur, const QString &FirmaKodu, int Ay, int Yil);
// Writes the firm's declaration of the kind into "XMLBeyan/".
TBeyanCalismaSonucu BeyannameDosyasiYaz(int Tur, const QString &FirmaKodu, int Ay, int Yil);

// The message of a writer that refused without saying why: the firm record could not be read.
inline constexpr const char *kFirmaBilgileriYuklenemedi = "Firma bilgileri yüklenemedi.";
