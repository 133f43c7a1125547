#pragma once

#include <QString>

// The operating book's accounts as the account dialog and the chart screen store them: the group names, the
// postings an account carries, an edit and a delete, each on the database of the data design. No widgets.

class TIsletmeHesapKodu;

// The name of an account group as the chart shows it.
QString IslHesapGrubuAdi(int grup);

// The voucher lines of the firm's year posted to the code. Raises TVeritabaniHatasi.
int IsletmeHesapHareketSayisi(const QString &FirmaKodu, qint32 Yil, const QString &Kod);

// Stores name (first 75 characters), group, VAT rate, expense kind, margin and the stock values over the stored
// account of the same code, in one short transaction. Raises TVeritabaniHatasi.
void IsletmeHesabiGuncelle(const QString &FirmaKodu, qint32 Yil, const TIsletmeHesapKodu &Hesap);

// Deletes an account of the firm's operating-book chart of the year in one transaction; refused while voucher
// lines post to it. The answer is the reason nothing was deleted, empty when it was.
QString IsletmeHesabiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod);
