#pragma once

#include "authority/DefterBeyan.h"
#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// The single-entry book's documents sent to and deleted from the ledger-declaration service through its client
// of authority/, beside the screens as the carry-over's send is; no widgets. The ids the service gives are stored
// on the vouchers through the posting service.

enum TDBSBelgeIslemi : quint8 { dbiGonder, dbiSil };

// One document of the run with its lines; the result is filled in.
struct TDBSBelgeIsi
{
    QVariantMap Belge;
    std::vector<QVariantMap> Satirlar;

    // The request went out for it.
    bool Islendi = false;
    bool Basarili = false;
    // The id the vouchers hold afterwards: the service's after a send, empty after a delete; on a failure the one
    // they held.
    QString DbsId;
    // The service's answer or what failed, shown to the user; empty on success.
    QString Hata;
};

struct TDBSBelgeGonderimi
{
    TDBSOturumAcmaDurumu Oturum;
    int Basarili = 0;
    int Hatali = 0;
    // Documents a delete left alone: the service never had them.
    int Atlanan = 0;
    // Stopped by the caller before every document was handled.
    bool Durduruldu = false;
    bool GunlukYazildi = false;
};

// Opens the sessions, sends (dbiGonder) or deletes (dbiSil) each document of the side (0 expense, 1 income) and
// closes the sessions; the run's requests are logged into a list of their own and appended to the log file. A
// success stores the voucher's id (a delete forgets it); a refusal, a broken answer or a fault of the store keeps
// what the vouchers hold and says why. Devam, asked before each document with its position, stops the run when
// it answers false. An error raised inside closes the sessions, writes no log and is raised on.
TDBSBelgeGonderimi DBSBelgeleriIsle(const TCalismaBaglami &Baglam, TDBSBelgeIslemi Islem, int Tur,
                                    std::vector<TDBSBelgeIsi> &Isler, const QString &MukellefNo,
                                    const QString &SMMMVergiNo, quint8 DefterTuru,
                                    const std::function<bool(int Sira)> &Devam = {});

// The service's address of a side's send or delete, below DBSAdresi().
QString DBSBelgeYolu(TDBSBelgeIslemi Islem, int Tur);
