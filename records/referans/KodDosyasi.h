#pragma once

#include "common/Currency.h"
#include "common/xml/XmlBelge.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The reader of the XML code files that ship in the folder "ebyn" of the program's data: tax brackets, rates,
// limits, tax offices, districts, country codes, declaration versions and the code lists of the declarations.
// Each file is read into an in-memory table. Parsing never touches the network and never expands external
// entities.

class TvxMemData;

// Appends the records of one row (or, for the tax code file, of one table node) to the table itself.
using TKodSatirOkuyucu = std::function<void(TvxMemData *Tablo, const TXmlDugum &Satir)>;

// The code-file folder, ending with "/": "ebyn" under the program's data folder, never the working directory.
QString KodDosyalariKlasoru();

// The general reader. The file is DosyaAdi + ".xml" for a Versiyon below 0, DosyaAdi + "_" + Versiyon +
// "_kodlar.xml" otherwise; with TumDosyalar every file DosyaAdi*.xml in name order. Yol names the root element and
// then one child element per level; every child element of the last one is a row, read by SatirOkuyucu or else
// field by field (the text of the row's child named like the field). Without Ekle the table is emptied first.
// BosKayitEkle adds one empty record before reading; Tekillestir removes repeated TekilAlan values afterwards.
// A missing or unreadable file, a missing node or a row that does not convert is passed over without a message.
void XmlKodTablosuDoldur(TvxMemData *Tablo, const QString &DosyaAdi, int Versiyon, const QStringList &Yol,
                         bool TumDosyalar = false, bool Ekle = false, bool Tekillestir = false,
                         const QString &TekilAlan = QString(), bool BosKayitEkle = false,
                         const TKodSatirOkuyucu &SatirOkuyucu = {});

// The reader of the tax code file: empties the table, parses "ebyn/" + DosyaAdi and calls SatirOkuyucu once with
// the last node of Yol. A missing or malformed file raises TXmlHatasi; an error of the row reader reaches the
// caller too. Either way the table is left empty.
void GelirVergisiKodTablosuDoldur(TvxMemData *Tablo, const QString &DosyaAdi, const QStringList &Yol,
                                  const TKodSatirOkuyucu &SatirOkuyucu);

// An amount of a code file: blanks and "," removed, "." the decimal point, empty as 0: "22,500.75" 22500.75.
// Raises VariantDonusumHatasi for anything that is still not a number.
Currency XmlTutarCevir(const QVariant &Deger);

// Of each run of equal Alan values (compared as text, in the order of Alan) only the first stays; a first record
// whose value is empty goes too. The table's sort order is restored afterwards.
void KayitTekillestir(TvxMemData *Tablo, const QString &Alan);
