/*
 * Wires the common chart-of-accounts layout to the form's operations and events. Opening, a firm
 * change and a year change all end in Hazirla, which empties the model, lets the derived screen
 * refill it and puts the focus back on a code.
 */
#include "ledger/ekran/HesapPlaniListesi.h"
#include "ui_HesapPlaniListesi.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "ledger/ListeModeli.h"

#include <QTableView>

THesapPlaniListesi::THesapPlaniListesi(const QString &Ad, const QString &Baslik, QWidget *parent)
    : TListeEkrani(Ad, Baslik, QString(), parent), ui(std::make_unique<Ui::THesapPlaniListesi>())
{
    ui->setupUi(this);
    grHesaplar = ui->grHesaplar;
}

THesapPlaniListesi::~THesapPlaniListesi() = default;

void THesapPlaniListesi::hesaplariBagla(TListeModeli *Model, int Uzayan, int KodSutunu)
{
    listeyiBagla(grHesaplar, Model, Uzayan, KodSutunu);
    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { YeniHesap(); };
    is->Duzenle->OnGerceklestir = [this] { HesapDuzenle(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
}

void THesapPlaniListesi::Hazirla(const QString &UzerineGidilecekHesapKodu)
{
    // The target is settled before Temizle, since the focused row goes with the emptied model.
    const QString hedef =
        UzerineGidilecekHesapKodu.trimmed().isEmpty() ? OdaktakiHesapKodu() : UzerineGidilecekHesapKodu.trimmed();
    fModel->Temizle();
    // Without a firm, or with a year below 1900, the list stays empty: the old rows are gone by
    // now.
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return;
    hesaplariListele();
    koduOdakla(hedef);
}

void THesapPlaniListesi::kaydedildi(const QString &Kod, bool BildirimVar)
{
    if (!BildirimVar)
        Hazirla(Kod);
}

void THesapPlaniListesi::ciftTiklandi()
{
    VelnaForm1->Duzenle();
}
