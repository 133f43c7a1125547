#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The slip screen's recovery files: its unsaved lines as the grid content text (components/kontroller/GridIcerik.h)
// followed by the lines "Donem:" and "YazarKasaKodu:", in the firm's recovery folder, named
// "YazarKasaFisi_<register>_<year>_<month>_<yyyymmdd_hhnnss>.tmp".

QString YazarKasaKurtarmaDosyaAdi(const QString &kasa, int yil, int ay, const QDateTime &zaman);

// The register, year and month a file name gives; the register may itself hold "_", so the name is read from
// its end.
struct TYazarKasaKurtarmaAdi
{
    QString Kasa;
    int Yil = 0, Ay = 0;
    bool Gecerli = false;
};
TYazarKasaKurtarmaAdi YazarKasaKurtarmaAdiniCoz(const QString &dosyaAdi);

// The whole file in one step; false with the message in hata.
bool YazarKasaKurtarmaDosyasiYaz(const QString &yol, const QStringList &kolonlar, const QList<QStringList> &kayitlar,
                                 const QDate &donem, const QString &kasa, QString *hata = nullptr);

struct TYazarKasaKurtarmaIcerigi
{
    QStringList Kolonlar;
    QList<QStringList> Kayitlar;
    QDate Donem;
    QString Kasa;
    // False for a file that does not start with the content header (nothing of it is taken).
    bool Gecerli = false;
};
TYazarKasaKurtarmaIcerigi YazarKasaKurtarmaDosyasiOku(const QString &yol);

// The files of one register and month in the folder, newest first.
QStringList YazarKasaKurtarmaDosyalari(const QString &klasor, const QString &kasa, int yil, int ay);
// Removes the files of one register and month only.
void YazarKasaKurtarmaDosyalariniSil(const QString &klasor, const QString &kasa, int yil, int ay);
