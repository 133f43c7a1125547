#pragma once

#include "common/Matris.h"

#include <QString>

// The codes of the VAT return that classify VAT-relevant transactions: full and partial exemptions, other
// transactions giving a refund right, refund claim kinds (with the partial-withholding transaction each belongs
// to) and deduction kinds. Built once, never changed afterwards.

// Builds the five tables; later calls do nothing. The tables below also build themselves on first use.
void KDVKodTablolariniHazirla();

// Columns 0 code, 1 article, 2 text (the article empty where the law gives none).
const TMatris &TamIstisnaKodlari();
const TMatris &KismiIstisnaKodlari();
const TMatris &DigerIadeIslemKodlari();
// Columns 0 code, 1 article, 2 text, 3 withheld by the buyer ("True"/"False"), 4 withholding transaction code.
const TMatris &IadeTalepKodlari();
const TMatris &IndirimKodlari();

// Article, text and long text of a transaction-kind code; the flag and the withholding code only come from the
// refund claim kinds (the withholding code is left as it was for any other code). The empty code, "10000", "701",
// "10001" and "702" are the special kinds (matched after trimming); the tables are searched with the code as
// given. The long text is the trimmed code, " (article)" when there is one, a blank and the text. False for a
// code in no table, with article, texts and flag emptied.
bool KDVIslemTuruBul(const QString &kod, QString &madde, QString &metin, QString &uzunMetin, bool &aliciTevkif,
                     QString &tevkifatKodu);

// The withholding transaction code of a refund claim kind (possibly empty); any other code gives itself.
void KDVIslemTuruKarsiligi(const QString &kod, QString &sonuc);
