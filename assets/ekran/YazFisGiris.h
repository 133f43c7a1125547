#pragma once

#include "assets/YazarKasa.h"
#include "assets/YazarKasaEntegrasyon.h"
#include "framework/PelorinForm.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TOzelIslem;
class TVelnaForm;

// The Z reports of the current register in the working month: one line per report and slip code, split into net
// and VAT by the code's rate, compared with the register's cumulative counters, saved, posted and printed. Unsaved
// lines are kept in a recovery file of the register and month.
class TYazFisGiris : public TPelorinForm
{
    Q_OBJECT
public:
    // The grid's columns, in the order and under the names the recovery file lists them.
    enum TSutun {
        sSn,
        sTarih,
        sZNo,
        sKod,
        sAciklama,
        sTutar,
        sKDV,
        sToplam,
        sKredi,
        sMiktar,
        sHata,
        sFisTarihi,
        sSutunSayisi
    };
    static const QStringList &KolonAdlari();

    explicit TYazFisGiris(QWidget *parent = nullptr);
    // Opens the screen through the navigator under "YazFisGiris".
    static void Ac();

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *oiRaporaKodEkle = nullptr;
    QTableView *grFis = nullptr;
    QStandardItemModel *mdFis = nullptr;
    QComboBox *GruplamaTuru = nullptr;
    QGroupBox *grpZRaporu = nullptr;
    QLabel *lblZToplam = nullptr, *lblZKredi = nullptr, *lblZNet = nullptr, *lblZKDV = nullptr;
    QLabel *lblDipToplam = nullptr, *lblIsik = nullptr, *lblMesaj = nullptr, *lblAyToplami = nullptr,
           *lblAyKDV = nullptr;

    // The register's codes as loaded, and its only code when it has one.
    QList<TYazarKasaKodu> Kodlar;
    QString OtomatikKodSecimi, OtomatikAciklama;
    QString fKurtarmaFisi_DosyaAdi;
    // The light of the comparison: red when a total differs.
    bool Farkli = false;
    TYazarKasaEntegreSonucu SonEntegre;

    // The month of the current register again, with a new recovery-file name; the newest recovery file of the
    // register and month is offered.
    void FisleriYukle();
    // The register's codes read again (the code list calls it after a change), the lines left as they are.
    void KodlariYukle();
    void DipToplam();
    TYazarKasaKodTanimi KodBilgisiAl(const QString &Kod) const;
    // Every line that holds something, in grid order.
    QList<TYazFisSatiri> Satirlar() const;
    void SatirlariGoster(const QList<TYazFisSatiri> &satirlar);
    // A new line after the focused one with its Z number and date, its code cell focused; false without a Z number.
    bool AyniRaporaBaskaKodGir();
    // The file's lines, unsaved, when its name gives the current register and month; false otherwise.
    bool KurtarmaFisi_Yukle(const QString &Dosya);
    QString KurtarmaDosyasi() const;
    void KurtarmaDosyasiniYaz();
    TYazarKasaGruplama Gruplama() const;
    // "2024 ŞUBAT".
    QString Donemi() const;
    // The design of the grouping.
    QString RaporDosyasi() const;

    // The grid's pop-up menu: as many empty lines as lines are selected (at least one) at the first selected line,
    // and the selected lines removed.
    void SatirEkle();
    void SatirSil();

    // The operations' steps.
    bool KayitBasla();
    bool Kaydet();
    void KayitBitti();
    bool EntegreEt();
    void IcmalYazdir();
    // The print tables: the lines by date, and by voucher date and code.
    QStandardItemModel *mdYazKasa = nullptr, *mdToplamlar = nullptr;
    void YazdirmaTablolariniDoldur();

private:
    void hucreDegisti(QStandardItem *hucre);
    void bosSatirEkle();
    void satirNumaralari();
    void zPaneli(int satir);
    bool satirBos(int satir) const;
    TYazFisSatiri satir(int r) const;
    void hataGoster(const TYazFisHatasi &h, const QString &baslik);
    int ay() const;
    bool fGuncelleniyor = false;
    bool fKayitOnaylandi = false;
};
