#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The activity log (YON_KAYIT_GUNLUGU: one row per reported save, delete, print or voucher removal) and the
// period lock (records dated on or before the firm and year's lock date, setting ayrDefterKilitTarihi of kind 2,
// are refused).

enum TKayitGunluguIslemi : quint8 { kgiIslemYok, kgiEkleme, kgiDegisiklik, kgiSilme, kgiYazdirma };

// The journal record an operation fills and the journal hook writes.
struct TKayitGunluguBilgisi
{
    qint32 Yil = 0;
    QString FirmaKodu;
    QString KullaniciKodu;
    TKayitGunluguIslemi Operasyon = kgiIslemYok;
    QString Aciklama;
    QString IslemTuru;
    QString IslemKod;
    QDate IslemTarihi;
    Currency IslemTutari;
    qint32 ReferansNo = 0;
    qint32 Referans_IslemTuru = 0;
};

// Writes one log row, filling an empty year, firm code and user with the current ones (written back into the
// record); texts are cut to their columns. Errors reach the caller as exceptions.
void KayitGunlugunuYaz(TKayitGunluguBilgisi &KayitBilgisi);

// True when a record dated KayitTarihi may be written: no lock date, or a later date. A KilitTarihi of 0 (the
// empty date) reads the lock date of the current firm and year. With Uyar the user is told why a date is refused.
bool DonemKilidiKontrol(bool Uyar, const QDate &KayitTarihi, const QDate &KilitTarihi = QDate());
// The lock date of a firm and year (invalid for none): records dated on or before it are refused.
QDate DonemKilitTarihi(const QString &FirmaKodu, qint32 Yil);
// What the user is told of a date refused by the lock date.
QString DonemKilidiMesaji(const QDate &KilitTarihi);
