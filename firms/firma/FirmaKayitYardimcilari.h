#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TFirebirdVDB;

// Small readers shared by the firm loaders of this folder.

// The column value as text: empty for null, texts as they are, other kinds in their text form.
QString KayitMetni(const QVariant &deger);
// A secret column: the stored text decrypted, a plain (older) value as it is; empty when it does not open.
QString GizliKayitMetni(const QVariant &deger);
// The record count of a firm folder's record file opened for one firm and year; 0 when the folder named no firm
// code or year, so a wrong folder never reads some other firm's rows.
int FirmaKayitSayisi(const TFirebirdVDB &dosya);
// The old field numbers of the protected columns of the firm row (e-declaration, tax-portal passwords) and of the
// branch row (e-declaration passwords). DEFTERBEYAN_SIFRE, _APIKEY and _APISECRET have no number.
const QList<int> &FirmaGizliAlanNumaralari();
const QList<int> &SubeGizliAlanNumaralari();
