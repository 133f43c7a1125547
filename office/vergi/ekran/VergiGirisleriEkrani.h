#pragma once

#include "framework/PelorinForm.h"
#include "office/vergi/VergiKayitlari.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The read-only details of one entry: line 00 and the bound lines with a code.
class TVerTahakkukDetaylari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerTahakkukDetaylari_Sanal(QWidget *parent = nullptr);
    ~TVerTahakkukDetaylari_Sanal() override;

    QLineEdit *edDonemi = nullptr, *edVergiAdi = nullptr;
    QTableView *grDetay = nullptr;
    QLabel *lblToplam = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;
    QStandardItemModel *Model() const { return fModel; }

    // Loads the entry of the key (the grid stays empty without one).
    void Yukle(const QString &VergiAdi, Currency EntegreNo);
    bool Execute(const QString &VergiAdi, Currency EntegreNo);

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fModel = nullptr;
};

// The posting accounts per tax code of the current firm and working year, or of every ledger firm.
class TVerVergiEntegreAyari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVerVergiEntegreAyari_Sanal(QWidget *parent = nullptr);
    ~TVerVergiEntegreAyari_Sanal() override;

    QTableView *grListe = nullptr;
    // By array position: ENTEGRE1..8, ENTEGRE_KASA, GECIKME_ZAMMI, KKE_GIDER, KKE_GIDER_ALACAK, ENTEGRE9.
    std::array<QLineEdit *, 13> Hesaplar{};
    std::array<QLabel *, 8> EntegreEtiketleri{};
    QPushButton *btnTamam = nullptr, *btnTumFirmalar = nullptr, *btnIptal = nullptr;

    void Yukle();
    // The row's accounts into the fields.
    void SatirSec(int satir);
    void Tamam();
    void TumFirmalaraUygula();
    bool Execute();
    const QList<vergitakip::TVergiTanimi> &Tanimlar() const { return fTanimlar; }

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fModel = nullptr;
    QList<vergitakip::TVergiTanimi> fTanimlar;
    QList<TVergiEntegreKodlari> fKodlar;
    int fSatir = -1;
    bool fYukleniyor = false;
    QMap<QString, TVergiEntegreKodlari> kodlar() const;
};

// The tax entries of the current firm by tax and year.
class TVerVergiGirisleri : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TVerVergiGirisleri(QWidget *parent = nullptr);
    ~TVerVergiGirisleri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aVergiTuru = nullptr;
    QCheckBox *chOncekiYillar = nullptr;
    QTableView *grListe = nullptr;
    QLabel *lblToplam = nullptr;
    QStandardItemModel *Model() const { return fModel; }
    const QList<vergitakip::TVergiOdemeSatiri> &Satirlar() const { return fSatirlar; }

    // The definitions, then "[Tüm Vergiler]"; the last one selected.
    void VergiListele();
    void Listele();
    // The code of the selected tax item; empty for all taxes.
    QString SeciliKod() const;
    void Yeni() override;
    // Opens the focused row's entry.
    void Ac(int satir);
    void Sil() override;
    void Detaylar() override;
    void EntegreAyarlari() override;
    void Yazdir() override;

private:
    struct Ui;
    Ui *ui = nullptr;
    QStandardItemModel *fModel = nullptr;
    QList<vergitakip::TVergiOdemeSatiri> fSatirlar;
    QStringList fKodlar;
};

TVerTahakkukDetaylari_Sanal *TahakkukDetaylariFormunuAl();
TVerVergiEntegreAyari_Sanal *VergiEntegreAyariFormunuAl();

void VergiGirisleriEkraniniKaydet();
