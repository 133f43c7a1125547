#pragma once

#include "framework/PelorinForm.h"

#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QLabel;
class QListWidget;
class TVelnaForm;

// A printer of the system as the printers screen lists it.
struct TYaziciBilgisi
{
    QString Adi;
    QString Aciklama;
    QString Konum;
    QString Model;
    bool Varsayilan = false;
    bool Uzak = false;
};

// The system's printers (the platform's printer list).
QList<TYaziciBilgisi> SistemYazicilari();

// The printers screen "Yazıcılar": the system's printers in the view chosen under "Görünüm", and "Ekle" for the
// system's printer set-up.
class TYazicilariYonet : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TYazicilariYonet(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;

    enum TGorunum { ygBuyukSimgeler = 0, ygKucukSimgeler = 1, ygListe = 2, ygDetayli = 3 };
    static const QString YaziciYokMetni;

    QListWidget *lvYazicilar = nullptr;
    QButtonGroup *rgGorunum = nullptr;
    QLabel *lblYaziciYok = nullptr;
    // Where the list comes from: the system's printers unless set otherwise.
    std::function<QList<TYaziciBilgisi>()> YaziciKaynagi;
    // The program that adds a printer; found on the path when empty.
    QString EklemeProgrami;

    void Listele();
    void GorunumSec(int Gorunum);
    void Ekle();

protected:
    void showEvent(QShowEvent *olay) override;
};

// Registers the printers screen with the screen registry.
void YazicilarSinifiniKaydet();
