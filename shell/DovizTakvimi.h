#pragma once

#include "rates/Doviz_MerkezBankasi.h"

#include <QDate>
#include <QObject>

class QLabel;
class QStandardItemModel;
class QTableView;

// The exchange-rate calendar of the main window's dock: a day chosen in the calendar shows the central bank's
// rates published for it, stepping back over days without a bulletin; the forex rates in the "Normal" level, the
// banknote rates in the "Efektif" level.
class TDovizTakvimi : public QObject
{
    Q_OBJECT
public:
    TDovizTakvimi(QLabel *TarihEtiketi, QLabel *DurumEtiketi, QTableView *Grid, QObject *sahip);

    // How many days before the day before the chosen one are tried for a bulletin.
    static constexpr int GeriDonulecekGun = 20;

    // Fetches the rates of the day, unless they are the ones shown; then shows the level (0 forex, 1 banknote).
    void Goster(const QDate &Tarih, int Seviye);
    // The rates of the day again, even when they are the ones shown.
    void Yenile(const QDate &Tarih, int Seviye);
    // The message of a failed query; empty for success.
    static QString SonucMetni(TMerkezBankasiSorguSonucu Sonuc);

    QStandardItemModel *DovizModeli() const { return fDoviz; }
    QStandardItemModel *EfektifModeli() const { return fEfektif; }
    // The bulletin date of the rates shown; the zero date when none.
    QDate BultenTarihi() const { return fBulten; }

private:
    void seviyeSec(int Seviye);
    void satirEkle(QStandardItemModel *Model, const QString &Kod, const QString &Ad, double Alis, double Satis);
    QLabel *fTarih;
    QLabel *fDurum;
    QTableView *fGrid;
    QStandardItemModel *fDoviz;
    QStandardItemModel *fEfektif;
    QDate fGosterilen;
    QDate fBulten;
};

// The calendar of the window's dock, made on first use from the dock's labels and grid.
class TMerkez;
// The calendar's day as the dock's caption shows it: "dd.MM.yyyy", with " (Bugün)" when it is today.
QString DovizTarihiMetni(const QDate &Gun, const QDate &Bugun = QDate::currentDate());

TDovizTakvimi *MerkezDovizTakvimi(TMerkez *Merkez);
