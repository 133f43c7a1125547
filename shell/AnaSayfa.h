#pragma once

#include "framework/PelorinForm.h"
#include "shell/AnaSayfaGrafik.h"

class QButtonGroup;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class TVeritabani;
class TTransaction;
class TVelnaForm;

// The density charts of a year: the firms with the most ledger and single-entry voucher lines, the firms by book
// kind, the users with the most vouchers.
struct TYogunlukVerileri
{
    QList<TGrafikNoktasi> MuhasebeFisleri;
    QList<TGrafikNoktasi> IsletmeFisleri;
    QList<TGrafikNoktasi> DefterTurleri;
    QList<TGrafikNoktasi> Kullanicilar;
};
TYogunlukVerileri YogunlukVerileriniOku(TVeritabani &Veritabani, TTransaction *Transaction, int Yil);
// A firm's chart caption: the first three words of its list name in Turkish title case.
QString GrafikFirmaBasligi(const QString &ListeAdi);

// The home screen "ANA SAYFA", the work area's screen after login: the density charts and the office's tasks,
// chosen with "EKRAN SEÇ".
class TAnaSayfa : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TAnaSayfa(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;

    enum TSayfa { spYogunluk = 0, spFirma = 1, spGorevler = 2 };
    QStackedWidget *pcSayfalar = nullptr;
    QButtonGroup *rgEkranSec = nullptr;
    TAnaSayfaGrafik *grMuhasebeFisleri = nullptr;
    TAnaSayfaGrafik *grIsletmeFisleri = nullptr;
    TAnaSayfaGrafik *grDefterTurleri = nullptr;
    TAnaSayfaGrafik *grKullanicilar = nullptr;
    QTableView *grAktifGorevler = nullptr;
    QTableView *grBitenGorevler = nullptr;
    QLabel *lblYardim = nullptr;

    void SayfaSec(int Sayfa);
    // The prepare step: the charts of the working year, the tasks.
    void Hazirla();
    // The text of the quick-access hint balloon.
    static QString HizliErisimIpucu();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void gorevleriHazirla();
    void gorevAc(QTableView *Grid, const QModelIndex &Indeks);
    void yardimBaglantisi(const QString &Baglanti);
    QStandardItemModel *fAktifGorevler = nullptr;
    QStandardItemModel *fBitenGorevler = nullptr;
    bool fHazirlandi = false;
};

// Registers the home screen with the screen registry (the shell calls it at start-up).
void AnaSayfaSinifiniKaydet();
