#pragma once

#include <QString>
#include <QStringList>

// The social-security and labour code tables: code-to-text lookups and the fillers of their pick lists. Every
// lookup assigns the text of a known code and leaves the text as the caller passed it otherwise. Every filler
// clears the list and adds entries "<code> - <text>", the code written with two digits (five for law numbers).

// Insurance document kinds. kisaForm 1 gives the short text, 0 the long one; any other value assigns nothing.
void SgkBelgeTuruAdi(int kod, int kisaForm, QString &metin);
void SgkBelgeTurleriniDoldur(QStringList &liste, int kisaForm);

// Incentive law numbers; several numbers share a text.
void SgkKanunNoAdi(int kanunNo, QString &metin);
void SgkKanunNolariniDoldur(QStringList &liste);

// Reasons for missing days of a month.
void EksikGunNedeniAdi(int kod, QString &metin);
void EksikGunNedenleriniDoldur(QStringList &liste);

// Termination reasons of the exit notice. The list offers the codes 6 and 7 only while the current firm's year is
// 2014 or earlier.
void IstenCikisNedeniAdi(int kod, QString &metin);
void IstenCikisNedenleriniDoldur(QStringList &liste);

// The older contract-end reasons with the article of the labour law.
void FesihNedeniAdi(int kod, QString &metin);
void FesihNedenleriniDoldur(QStringList &liste);

// Duty codes. The list offers 1, 5, 6, 7, 8 and 4 in that order; 2 and 3 have texts but are not offered.
void SgkGorevKoduAdi(int kod, QString &metin);
void SgkGorevKoduEkle(int kod, QStringList &liste);
void SgkGorevKodlariniDoldur(QStringList &liste);

// Branches of activity; 0 and 28 share the text "GENEL İŞLER". The list offers 1 to 28.
void IsKoluAdi(int kod, QString &metin);
// The code of a text, compared trimmed and in Turkish capitals: "GENEL İŞLER" gives 28; no match gives 0.
int IsKoluKoduBul(const QString &metin);
void IsKollariniDoldur(QStringList &liste);

// Occupations, from the file cbMeslek.txt of the resources folder: one a line, the code and the name separated by
// the first tab (older files: the first blank).
struct TMeslek
{
    QString MeslekKodu;
    QString MeslekAdi;
    bool operator==(const TMeslek &) const = default;
};

// Both fields are cleared. At the first tab before the last character, or without one at the first blank, the
// trimmed text in front becomes the code and the text after it, in Turkish capitals and untrimmed, the name; a
// line without either stays empty.
void MeslekSatiriAyir(const QString &satir, TMeslek &meslek);
// The name of the first line whose code equals the code exactly; unchanged when none. Throws TDosyaHatasi when the
// file cannot be read.
void MeslekAdiBul(const QString &meslekKodu, QString &meslekAdi);
