#pragma once

#include <QList>

class QObject;
class TFirebirdVDB;
struct TDosyaKontrolu;

// The widgets bound to an older record-file data set (TFirebirdVDB with NesneKontrolu): a widget is bound when
// its property Dosya holds the data set and its property Dosya_AlanNo an older field number above 0. Its text is
// the property Metin when it has one (the optical-form field, whose "0" shows empty), else text or plainText. It
// shows numbers in the current number format, 0 as an empty text, when its TipoEdit is etTurkSayi (5, the numeric
// edit) or its AlanTipi is atSayi or atPara (1 or 2, the smart field). Any other widget with the two properties
// is served as a plain text control. A widget with the property deger (the typed value of the program's own
// fields: Currency, whole number, date, text, invalid when empty) moves that value, not its text. The program
// gives it to the database layer (VeritabaniServisleri().DosyaKontrolleriniBul).
QList<TDosyaKontrolu> DosyaKontrolleriniBul(QObject *sahip, const TFirebirdVDB *dosya);
