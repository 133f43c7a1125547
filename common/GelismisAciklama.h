#pragma once

#include <QDate>
#include <QString>

// The extended description of a voucher line: the document date, the document number and the text joined by "*"
// ("15/03/2019*F-123*Kırtasiye"), as the older vouchers kept them in one field.
struct TGelismisAciklama
{
    QDate Tarih;
    QString EvrakNo;
    QString Aciklama;
};

// Splits at "*" into trimmed pieces (empty ones dropped). One piece is the text; two pieces are a date or a document
// number, then the text (a period such as "03/2019" stays in front of the text as "03/2019 * text"); three or more
// are date, number and text. Tarih is the zero date unless the first piece is a date; a date that cannot be formed
// gives the zero date too. EvrakNo and Aciklama keep what they held when the text does not name them.
void GelismisAciklamaAyristir(const QString &metin, TGelismisAciklama &aciklama);

// The number, description and due date of a cheque or note written into a description ("Çek no 123456 vade
// 15.03.19").
struct TCekAciklamasi
{
    QString CekNo;
    QString Aciklama;
    QDate Vade;
};

// The words are cut at blanks and at - * ( ) { } ? +. A word of digits is the number (a later one wins); a word that
// looks like a date (two separators, 8 or 10 characters) is the due date, a year of 0 meaning calismaYili and a
// year of up to 99 counting from 2000; an impossible date gives the zero date, a month of 0 no date at all; every
// other word is appended to the description. Vade starts as the zero date; CekNo and Aciklama keep what they held.
void CekAciklamasiAyristir(const QString &metin, TCekAciklamasi &cek, int calismaYili);

// Joins a date, a document number and a text into an extended description ("05/03/2019*12*Kira"). A text that
// already begins with the same date is taken apart first, so the date is not doubled; an empty date leaves Sonuc
// as it came (an empty Sonuc gives "*12*Kira", which reads back as number and text).
void GelismisAciklamaOlustur(QString EvrakNo, QString Aciklama, QString &Sonuc, const QDate &Tarih);
