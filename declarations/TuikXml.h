#pragma once

#include "declarations/TuikCevaplari.h"

#include <QByteArray>
#include <QString>

// The build of the annual survey file from the screen's answers, by the mapping table of
// declarations/tuik/TuikEslemesi.tsv: every element in the table's order, one list item per grid record.

struct TTuikOrtami
{
    // the accounting software's name written into the respondent block
    QString YazilimAdi;
};

// The survey document's bytes (UTF-8, one tab a level). An answer that is not what its element takes (a number
// that is not whole, beyond the element's range, an account code that is not a whole number) raises TTuikHatasi
// whose text names the page, the question or editor and the text typed; nothing is built then. An empty cell or
// editor gives 0, an empty date an empty element.
QByteArray TuikAnketiOlustur(const TTuikCevaplari &cevaplar, const TTuikOrtami &ortam);

// The editors the survey reads, in the table's order.
QStringList TuikAlanAdlari();

// The answer columns of the question grids the survey reads (the activity mark among them).
QStringList TuikCevapSutunlari();

// The schema the survey is checked against: "tuik_evt_yshi.xsd" in the data folder's XSD folder.
QString TuikSemaDosyasi();
// The proposed file name: the firm's list name followed by " Tuik_Anketi.xml".
QString TuikDosyaAdi(const QString &listeAdi);
