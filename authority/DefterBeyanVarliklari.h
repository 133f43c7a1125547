#pragma once

#include "authority/DefterBeyan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TVeritabani;

// The service's reference lists (system assets) stored in PEL_ISL_DBS_KODLAR: rows without a firm code are
// shared, a few belong to the firm. No widgets.

struct TDBSVarlikTuru
{
    // VARLIK_TURU, VARLIK_TURU_ACIKLAMA, and the special address name (empty for "search/<kind>").
    const char *Tur;
    const char *Baslik;
    const char *AdresAdi;
};
// The 28 fetches in their order (some kinds come from several).
const QList<TDBSVarlikTuru> &DBSVarlikTurleri();

// The kind picker's items after "Tümü": caption and kind.
const QList<QPair<QString, QString>> &DBSVarlikSecenekleri();
// Whether a grid column (by its caption) shows for a kind ("" for all kinds).
bool DBSSutunGorunur(const QString &SutunBasligi, const QString &VarlikTuru);

struct TDBSGuncellemeSonucu
{
    TDBSOturumAcmaDurumu Oturum;
    // The taxpayer session was open and the fetches ran.
    bool Calisti = false;
    int EklenenSatir = 0;
    // Kinds whose fetches did not all answer with a list: their rows are kept as they were.
    QStringList KalanTurler;
    // A database error: nothing was changed.
    QString Hata;
};

// Opens the sessions, fetches all 28 lists, then in one transaction replaces each kind (its shared rows and the
// firm's) whose fetches all gave a JSON object with "resultContainer"; closes the sessions in every case. Ilerle
// is called once per item read.
TDBSGuncellemeSonucu DBSSistemVarliklariniGuncelle(TVeritabani *Veritabani, const QString &FirmaKodu,
                                                   const QString &MukellefNo, const QString &SMMMVergiNo,
                                                   quint8 DefterTuru, const std::function<void()> &Ilerle = {});
// The message of an update's end for the user.
QString DBSGuncellemeSonucMetni(const TDBSGuncellemeSonucu &Sonuc);
