#pragma once

#include "firms/yedek/FirmaYedek.h"
#include "framework/PelorinForm.h"

#include <memory>

class QAction;
class TOzelIslem;
class TVelnaForm;
namespace Ui {
class TFirmaYedekEkrani;
}

// The two work screens of a firm's year backup: the firm code and year (the working firm's to begin with), the
// backup file with a file dialog beside it, a line of information and the command that runs the operation.
class TFirmaYedekEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~TFirmaYedekEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *Islem_Calistir = nullptr;
    QAction *actCalistir = nullptr;

    QString FirmaKodu() const;
    int Yil() const;
    QString Dosya() const;
    void DosyaAta(const QString &dosya);
    QString Bilgi() const;
    // The outcome of the last run.
    const TFirmaYedekSonucu &SonSonuc() const { return fSonuc; }

protected:
    TFirmaYedekEkrani(QWidget *sahip, const QString &nesneAdi, const QString &baslik, const QString &komut);
    virtual void Calistir() = 0;
    virtual void DosyaSec() = 0;
    // The progress of the running operation; false once the user has cancelled it.
    TFirmaYedekIlerleme Ilerleme() const;
    // Tells the outcome: the success text, or the failure with the engine's text in the details.
    void SonucuGoster(const TFirmaYedekSonucu &sonuc, const QString &basari);
    void BilgiAta(const QString &metin);

    std::unique_ptr<Ui::TFirmaYedekEkrani> ui;
    TFirmaYedekSonucu fSonuc;
};

// "Firma / Yıl Yedekle": writes the firm's year to a backup file (offered as <code>_<year>.FYD in the backup
// folder).
class TFirmaYedekle : public TFirmaYedekEkrani
{
    Q_OBJECT
public:
    explicit TFirmaYedekle(QWidget *sahip = nullptr);

protected:
    void Calistir() override;
    void DosyaSec() override;

private:
    void varsayilanDosya();
    bool fDosyaSecildi = false;
};

// "Firma / Yıl Geri Yükle": shows what a chosen backup holds and replaces the firm's year by it.
class TFirmaGeriYukle : public TFirmaYedekEkrani
{
    Q_OBJECT
public:
    explicit TFirmaGeriYukle(QWidget *sahip = nullptr);
    // Reads the chosen backup's header into the information line.
    void YedekBilgisiniGoster();

protected:
    void Calistir() override;
    void DosyaSec() override;
};

// Registers both screens with the navigator by name; harmless to call again.
void FirmaYedekSiniflariniKaydet();
