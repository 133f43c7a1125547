#pragma once
// The print of a declaration worksheet as its paper form: the head boxes as report variables and the form's lines
// (a table's head, then its lines with their numbers and amounts) as the rows of the data set "Satirlar" that the
// worksheet's design lays out. The worksheet gathers its boxes into a TCalismaBaskisi; preparing it needs no
// widgets; the worksheets' "Yazdır" hands it to the preview (ekran/CalismaBaskisiYazdir.h).

#include "components/rapor/RaporModeli.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Rapor {
class TListeVeriSeti;
class TfrxcxReport;
} // namespace Rapor

// The user name of the rows' data set in the designs.
inline constexpr auto CalismaVeriSetiAdi = "Satirlar";
// The value columns a line of the designs has room for.
inline constexpr int kCalismaDegerSutunu = 5;

struct TCalismaSatiri
{
    // the line number printed on the form; empty for a table's head and for unnumbered lines
    QString No;
    QString Aciklama;
    // the boxes of the line, left to right (at most kCalismaDegerSutunu); a head row's column captions
    QStringList Degerler;
    bool Baslik = false;
};

struct TCalismaBaskisi
{
    // the design's file in the program's report folder, "KDV Beyannamesi.prx"
    QString Tasarim;
    // the title of the print as the preview names it
    QString RaporAdi;
    // the head boxes by the variable names the design reads
    QList<QPair<QString, QVariant>> Degiskenler;
    QList<TCalismaSatiri> Satirlar;

    void Degisken(const QString &ad, const QVariant &deger) { Degiskenler.append({ad, deger}); }
    // A table's head: its caption and the captions of its value columns.
    void Tablo(const QString &baslik, const QStringList &sutunlar = {});
    // A line of the form with its number (empty for an unnumbered line).
    void Satir(const QString &no, const QString &aciklama, const QStringList &degerler);
    // A line whose caption begins with its number: "17 Ticari Kazançlar".
    void NumaraliSatir(const QString &baslik, const QStringList &degerler);
};

// "17 Ticari Kazançlar" -> ("17", "Ticari Kazançlar"); a caption without a leading number of at most three digits
// keeps it whole ("5510 sayılı Kanun" names a law, not a line).
QPair<QString, QString> SatirNumarasiniAyir(const QString &baslik);

// The fields of the data set "Satirlar": No, Aciklama (a line's caption), TabloBasligi (a head's caption), D1 .. D5.
QStringList CalismaSatirAlanlari();
void CalismaVeriSetiniDoldur(const TCalismaBaskisi &baski, Rapor::TListeVeriSeti &veriSeti);

// The variables of the print set into the report and the rows bound to its master band.
void CalismaBaskisiniBagla(Rapor::TfrxcxReport &rapor, const TCalismaBaskisi &baski, Rapor::TListeVeriSeti &veriSeti);

// The design's path in the program's report folder.
QString CalismaTasarimYolu(const QString &tasarim);

// Laid out through the design into hedef; false with the reason in Turkish when the design is missing or damaged.
bool CalismaBaskisiHazirla(const TCalismaBaskisi &baski, Rapor::THazirRapor &hedef, QString *hata = nullptr);
