#pragma once
// The batch of due declarations ("E-BEYANNAME PAKETLE"): one writer kind and one month for every client firm of
// the working year. "Hazırla" lists the firms that owe it; the marked ones are checked, written for the
// authority's desktop program or written and packed into one packet for the internet tax office.

#include "framework/PelorinForm.h"

#include <memory>

class QAction;
class QComboBox;
class QTableView;
class TGridGorunumu;
class TOzelIslem;
class TVelnaForm;
namespace Ui {
class TInternetBeyanname;
}

class TInternetBeyanname : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TInternetBeyanname(QWidget *parent = nullptr);
    ~TInternetBeyanname() override;

    // the columns of grListe
    enum { grListeSec, grListeDurum, grListeFirmaKodu, grListeFirmaAdi, grListeHata };

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aBeyan = nullptr;
    QComboBox *aDonem = nullptr;
    QComboBox *aAltDonem = nullptr;
    QTableView *grListe = nullptr;
    TGridGorunumu *mdListe = nullptr;

    TOzelIslem *Islem_HataKontroluYap = nullptr;
    TOzelIslem *Islem_BDP_Gonder = nullptr;
    TOzelIslem *Islem_InterneteGonder = nullptr;
    QAction *act_HataKontroluYap = nullptr;
    QAction *act_BDPGonder = nullptr;
    QAction *act_InterneteGonder = nullptr;
    QAction *actSecilenleriIsaretle = nullptr;
    QAction *actTumunuIsaretle = nullptr;
    QAction *actSecimiTersineCevir = nullptr;
    QAction *actTumIsaretleriKaldir = nullptr;

    // The packet of the last send; empty when none was built.
    QString SonPaket() const { return fSonPaket; }

private:
    void listeyiBosalt();
    void hataSutunuGoster(bool Goster);
    void hazirla();
    void hataKontroluYap();
    // Creation for the desktop program (Gonder false) and sending share one walk.
    void olustur(bool Gonder);
    void satirSonucu(int kayit, bool basarili, const QStringList &mesajlar, const QString &basariMetni);
    QAction *aksiyonEkle(const char *ad, const QString &baslik, const QString &kategori, TOzelIslem *islem);
    TOzelIslem *islemEkle(const char *ad, const QString &baslik, quint8 ozellikler);

    std::unique_ptr<Ui::TInternetBeyanname> ui;
    QString fSonPaket;
};

// Registers the screen with the navigator.
void InternetBeyannameEkraniniKaydet();
