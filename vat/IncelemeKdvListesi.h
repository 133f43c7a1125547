#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

// The deductible VAT list in the form a tax inspection asks for: a summary with one row per seller, or one row
// per purchase document with its payment ways, from the ledger's month files of the working year. It writes
// nothing.

enum TIncelemeRaporTuru { irtOzet = 0, irtDetayliAlfabetik = 1, irtDetayliTarih = 2 };

struct TIncelemeKDVSatiri
{
    QString Firma_Adi, Ulke, Vergi_Dairesi, Vergi_No, Belge_No, Mal_Hizmet_Niteligi, Cinsi, Birim, Odeme_Sekli;
    int Belge_Adedi = 0;
    Currency Tutar, KDV, Toplam;
    double Miktar = 0;
    QDate Tarih;
};

// Database errors reach the caller.
QList<TIncelemeKDVSatiri> IncelemeKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                    const QDate &bit, TIncelemeRaporTuru tur);
