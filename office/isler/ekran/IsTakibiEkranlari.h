#pragma once

#include "framework/PelorinForm.h"
#include "office/isler/IsTakibi.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class TVelnaForm;

namespace Ui {
class TIsTakibi_Giris;
class TIsTakibi_Listesi;
class TIsTakibi_Tanimlar;
class TIsTakibi_Tanimlar_Detay;
} // namespace Ui

// The job definitions "İŞ TAKİBİ TANIMLARI".
class TIsTakibi_Tanimlar : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIsTakibi_Tanimlar(QWidget *parent = nullptr);
    ~TIsTakibi_Tanimlar() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grdTanimlar = nullptr;
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();

private:
    void duzenle(TIsTanimi t);
    Ui::TIsTakibi_Tanimlar *ui;
    QList<TIsTanimi> fTanimlar;
};

// The entry form of one definition "İŞ TAKİBİ TANIMLAR".
class TIsTakibi_Tanimlar_Detay : public QDialog
{
    Q_OBJECT
public:
    explicit TIsTakibi_Tanimlar_Detay(QWidget *parent = nullptr);
    ~TIsTakibi_Tanimlar_Detay() override;
    void Yukle(const TIsTanimi &t);
    TIsTanimi Al() const;
    QComboBox *cmbKonu = nullptr;
    QLineEdit *edAciklama = nullptr;
    QCheckBox *chkOzet = nullptr;

private:
    Ui::TIsTakibi_Tanimlar_Detay *ui;
    TIsTanimi fTanim;
};

// The entry grid of one firm "İŞ TAKİBİ": its jobs by subject with their states of the control month, each edit
// stored at once.
class TIsTakibi_Giris : public QDialog
{
    Q_OBJECT
public:
    explicit TIsTakibi_Giris(QWidget *parent = nullptr);
    ~TIsTakibi_Giris() override;
    // Shows the grid modally for the firm (empty: the current one), year, subject (-1: all), branch and month
    // (-1: the control month kept).
    static void Ac(const QString &FirmaKodu, int Yil, int KonuID, const QString &SubeKodu, int Donem);
    void Hazirla(const QString &firmaKodu, int yil, int konuID, const QString &subeKodu, int donem);
    void Doldur();
    QLabel *lblFirma = nullptr;
    QComboBox *cmbDonem = nullptr;
    QTreeWidget *grdIsler = nullptr;
    const QList<TIsTakibiSatiri> &Satirlar() const { return fSatirlar; }
    // The edit of a row's state or note, stored at once.
    void Degistir(int satir, int durum, const QString &aciklama);

private:
    Ui::TIsTakibi_Giris *ui;
    QString fFirmaKodu, fSubeKodu;
    int fYil = 0, fKonuID = -1;
    QList<TIsTakibiSatiri> fSatirlar;
    bool fDolduruluyor = false;
};

// The matrix of every client firm "İŞ TAKİBİ LİSTESİ".
class TIsTakibi_Listesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIsTakibi_Listesi(QWidget *parent = nullptr);
    ~TIsTakibi_Listesi() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *cmbKonu = nullptr, *cmbDonem = nullptr;
    QCheckBox *chkOzet = nullptr, *chkAciklama = nullptr;
    QTableWidget *grdMatris = nullptr;
    const TIsTakibiMatrisi &Matris() const { return fMatris; }
    void Hazirla();

private:
    Ui::TIsTakibi_Listesi *ui;
    TIsTakibiMatrisi fMatris;
};

// The months "OCAK" .. "ARALIK" valued 1..12, preset to the current month, without mouse-wheel changes.
void KontrolDonemiKur(QComboBox *c);
void IsTakibiEkranlariniKaydet();
