#pragma once

#include "framework/PelorinForm.h"
#include "ledger/FisYedek.h"

#include <memory>

class QAction;
class QStandardItemModel;
class TVelnaForm;

namespace Ui {
class TFisYedekEkrani;
} // namespace Ui

// The two screens of the voucher backup: the file with a file dialog beside it, the vouchers to choose from
// (ticked; "Tümünü Seç" ticks or clears them all) and the command that runs the backup or the restore.
class TFisYedekEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~TFisYedekEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QAction *actCalistir = nullptr;
    QStandardItemModel *mdFisler = nullptr;

    QString Dosya() const;
    void DosyaAta(const QString &dosya);
    QString Bilgi() const;
    // The rows ticked, in list order.
    QList<int> Secilenler() const;
    void SatirSec(int satir, bool secili);

    // Fills the list; false with the message shown.
    virtual bool ListeyiHazirla() = 0;
    // Runs the backup or the restore of the ticked vouchers; false when refused or failed (the message shown).
    virtual bool Calistir() = 0;

protected:
    TFisYedekEkrani(QWidget *sahip, const QString &ad, const QString &baslik, const QString &komut);
    void satirEkle(const QDate &tarih, const QString &tur, Currency fisNo, const QString &aciklama, Currency toplam,
                   int yil);
    void listeyiBosalt();
    void bilgiAta(const QString &metin);
    static bool uyar(const QString &metin);
    virtual void dosyaSec() = 0;

    std::unique_ptr<Ui::TFisYedekEkrani> ui;
};

class TFisleriYedekle : public TFisYedekEkrani
{
    Q_OBJECT
public:
    explicit TFisleriYedekle(QWidget *sahip = nullptr);
    bool ListeyiHazirla() override;
    bool Calistir() override;

private:
    void dosyaSec() override;
    QList<TYedekFisSatiri> fSatirlar;
};

class TFisleriGeriYukle : public TFisYedekEkrani
{
    Q_OBJECT
public:
    explicit TFisleriGeriYukle(QWidget *sahip = nullptr);
    bool ListeyiHazirla() override;
    bool Calistir() override;

private:
    void dosyaSec() override;
    TFisYedegi fYedek;
};

void FisYedekEkranlariniKaydet();
