#pragma once

#include "framework/PelorinForm.h"
#include "payroll/KayitBolumleri.h"

#include <QString>

#include <memory>

class QAbstractButton;
class QTableWidget;
class TOzelIslem;
class TVelnaForm;

namespace Ui {
class TSGKPersonelBilgileri;
}

// "PERSONEL KARTI": one person of the current firm in the working period: identity, employment, social-security
// and tax data, missing days, deductions, bank and posting accounts, and the wage lines. Saved through the card's
// records (KartiKaydet), checked first (KartiDenetle); an earlier period asks which sections go into the later
// ones.
class TSGKPersonelBilgileri : public TPelorinForm
{
    Q_OBJECT
public:
    // The wage grid's columns.
    enum TUcretSutunu {
        usAd,
        usTip,
        usGun,
        usBirim,
        usAsil,
        usAciklama,
        usMuafiyet,
        usMuafiyetiAsan,
        usId,
        usAsilMi,
        usSiralama,
        usSutunSayisi
    };

    explicit TSGKPersonelBilgileri(QWidget *parent = nullptr);
    ~TSGKPersonelBilgileri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *Islem_DonemSil = nullptr, *Islem_PersonelSil = nullptr;
    QTableWidget *grUcretler = nullptr;

    // An editor of the card by name.
    template <class T> T *Editor(const char *ad) const { return findChild<T *>(QString::fromLatin1(ad)); }

    void KartiTemizle();
    void YeniPersonelHazirla();
    void Liste();
    bool KayitBasla();
    void KayitGerceklestir();
    void EksikGunToplamlariniHesapla();
    void EksikGunNedeniniBelirle();
    void aSorgulaClick();
    void aMeslekKoduSecClick();
    void YasUyarisiniGoster();
    void SayfaGoster(const QString &baslik);

    void UcretTanimlariniYukle();
    void PersonelUcretleriniYukle(const QList<Bordro::TKartUcreti> &satirlar);
    QList<Bordro::TKartUcreti> PersonelUcretleri() const;
    int UcretSatiriniBul(int ucretId) const;
    // Recomputes a row's wage after its days or unit wage changed.
    void UcretSatiriniHesapla(int satir);

    // Set by the start step of each save, read by its perform step.
    Bordro::TKayitBolumleri KayitBolumleri;
    bool SonrakiAylariDuzelt = false, DonemBuDonem = true, Kucuk16 = false;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void kartiDoldur(const Bordro::TPersonelKarti &k);
    QVariantHash listeKaydi() const;
    QVariantHash donemKaydi() const;
    void sil(bool tumu);
    bool silmeBasla(bool tumu);
    std::unique_ptr<Ui::TSGKPersonelBilgileri> ui;
    QList<QAbstractButton *> fSayfaDugmeleri;
    QString fFotograf, fImza;
    bool fDolduruluyor = false;
};

// Registers the card with the navigator.
void PersonelKartiEkraniniKaydet();
