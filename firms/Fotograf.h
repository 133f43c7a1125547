#pragma once

#include <QString>

class QLabel;

// A record's photo: a picture label and the photo's file name within the photo folder (FotografKlasoru of
// firms/firma/BilgilerDosya.h).

// Shows the photo folder's file of that name, or an empty picture when there is none.
void FotografYukle(QLabel *resim, const QString &dosyaAdi);
// Empties the picture and the name.
void FotografTemizle(QLabel *resim, QString &aciklama);
// Lets the user pick a picture. A picture outside the photo folder is copied into it (replacing one of the same
// name) when the user agrees; refusing or a failed copy empties the name. Cancelling the dialog changes nothing.
void FotografSec(QLabel *resim, QString &aciklama);
