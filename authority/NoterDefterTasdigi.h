#pragma once

#include "authority/ENoterTasdikListesi.h"
#include "framework/PelorinForm.h"

#include <memory>

class TVelnaForm;
namespace Ui {
class TNoterDefterTasdigi;
}

// "NOTER DEFTER TASDİĞİ": every firm of the working year with the pages of its books, stored and sent to the
// notaries' union as ledger lists. The grid is a view of a TTasdikListesi; the engine stores and sends it.
class TNoterDefterTasdigi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TNoterDefterTasdigi(QWidget *parent = nullptr);
    ~TNoterDefterTasdigi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TNoterDefterTasdigi> ui;

    // The grid's columns: the firm's six, then four per book band.
    enum { sSira, sFirmaKodu, sUnvan, sListeNo, sTakimNo, sFirmaTuru, sIlkDefter };
    static int DefterSutunu(int bant, int alan) { return sIlkDefter + bant * 4 + alan; }

    void DefterListesiHazirla(bool Bos);
    // The grid and the settings as a list (every row, the filtered ones too).
    TTasdikListesi Liste() const;
    // The form controller's "Yeni", "Kayıt" and "İnternete Gönder".
    void Yeni() override { YeniListe(); }
    void Kayit() override { ListeyiKaydet(); }
    void InterneteGonder() override;
    void YeniListe();
    bool ListeyiKaydet();
    void Filtrele();
    void SutunlariDuzenle();

private:
    void listeyiGoster(const TTasdikListesi &liste);
    void toplamiGoster();
    bool fDolduruluyor = false;
};

// Registers the notary screens with the navigator by name (the certification list and the notary offices).
void NoterEkranlariniKaydet();
