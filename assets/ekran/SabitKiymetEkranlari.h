#pragma once

#include "assets/AmortismanDefteri.h"
#include "assets/SabitKiymetListesi.h"
#include "framework/PelorinForm.h"
#include "ledger/ListeModeli.h"
#include "ledger/ekran/ListeEkrani.h"

#include <memory>

// The fixed-asset work screens: the asset list, the code change, the period computation, the depreciation
// posting, the depreciation book and the periodic table. Each registers under its class name.

class QTableView;
class TVelnaForm;
namespace Ui {
class TSabSabitKiymetler;
class TSabSabitKiymetKodDegistir;
class TSabDonemAmortismanlariniAyir;
class TSabDefterlereEntegre;
class TSabAmortismanDefteri;
class TSabDonemselAmortismanlar;
}

class TSabSabitKiymetler : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TSabSabitKiymetler(QWidget *parent = nullptr);
    ~TSabSabitKiymetler() override;

    void Hazirla();
    // "Ekle": a new card; the focused row's card on a double click.
    void Ekle();
    void Ac();
    // The card, its records and its vouchers of the year, after the two questions.
    bool SatiriSil();
    void Yazdir();
    QString OdaktakiKod() const;

    TDegerListesiModeli<TSabitKiymetSatiri> *mdListe = nullptr;
    std::unique_ptr<Ui::TSabSabitKiymetler> ui;

protected:
    void hazirla() override { Hazirla(); }
    void ciftTiklandi() override { Ac(); }

private:
    void satisSutunlari();
};

class TSabSabitKiymetKodDegistir : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSabSabitKiymetKodDegistir(QWidget *parent = nullptr);
    ~TSabSabitKiymetKodDegistir() override;

    TVelnaForm *VelnaForm1 = nullptr;
    void EskiKodAdiniGoster();
    bool Kaydet();
    std::unique_ptr<Ui::TSabSabitKiymetKodDegistir> ui;
};

class TSabDonemAmortismanlariniAyir : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSabDonemAmortismanlariniAyir(QWidget *parent = nullptr);
    ~TSabDonemAmortismanlariniAyir() override;

    TVelnaForm *VelnaForm1 = nullptr;
    int Ceyrek() const;
    bool Hesapla();
    // After the question.
    bool DonemiSil();
    std::unique_ptr<Ui::TSabDonemAmortismanlariniAyir> ui;
};

class TSabDefterlereEntegre : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSabDefterlereEntegre(QWidget *parent = nullptr);
    ~TSabDefterlereEntegre() override;

    TVelnaForm *VelnaForm1 = nullptr;
    bool EntegreEt();
    std::unique_ptr<Ui::TSabDefterlereEntegre> ui;
};

class TSabAmortismanDefteri : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TSabAmortismanDefteri(QWidget *parent = nullptr);
    ~TSabAmortismanDefteri() override;

    void Hazirla();
    void Yazdir();
    TDegerListesiModeli<TAmortismanDefteriSatiri> *mdListe = nullptr;
    std::unique_ptr<Ui::TSabAmortismanDefteri> ui;

protected:
    void hazirla() override { Hazirla(); }
};

class TSabDonemselAmortismanlar : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TSabDonemselAmortismanlar(QWidget *parent = nullptr);
    ~TSabDonemselAmortismanlar() override;

    void Hazirla();
    void Yazdir();
    TDegerListesiModeli<TDonemselAmortismanSatiri> *mdListe = nullptr;
    std::unique_ptr<Ui::TSabDonemselAmortismanlar> ui;

protected:
    void hazirla() override { Hazirla(); }
};

// Registers the screens with the navigator.
void SabitKiymetEkranlariniKaydet();
// The main window's group command: the group list, for the working firm.
void SabitKiymetGruplariniAc();
