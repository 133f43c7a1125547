#pragma once

#include "framework/PelorinForm.h"
#include "ledger/BelgeTurleriMotoru.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The screens of the ledger's document kinds.

class TBelgeTuruDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TBelgeTuruDialog(QWidget *parent = nullptr);

    // The dialog on the kind of the code, or a new kind when the code is 0; true when saved.
    bool Execute(int BelgeKodu = 0);
    // Checks and saves in one transaction; true and the dialog accepted when saved.
    bool Onayla();
    bool Yeni() const { return fYeni; }
    int KaydedilenKod() const { return fKaydedilenKod; }

    QLineEdit *edBelgeKodu = nullptr;
    QLineEdit *edBelgeAdi = nullptr;
    QComboBox *cbBelgeTuru = nullptr;
    QSpinBox *edKdvBelgeTuru = nullptr;
    QLineEdit *edDbsGiderBelgeTuru = nullptr;
    QLineEdit *edDbsGelirBelgeTuru = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    bool yukle(int kod);
    bool hata(const QString &metin, QWidget *odak);

    bool fYeni = true;
    int fKaydedilenKod = 0;
};

// The single document-kind dialog, created on first use.
TBelgeTuruDialog *BelgeTuruDialogu();

// The list screen "BELGE TÜRLERİ": lists the kinds and adds, edits and deletes them through the dialog.
class TMuhasebe_BelgeTurleri : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAd, sBelgeTuru, sKdvBelgeTuru, sDbsGider, sDbsGelir, sSutunSayisi };

    explicit TMuhasebe_BelgeTurleri(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grBelgeTurleri = nullptr;
    QStandardItemModel *mdBelgeTurleri = nullptr;

    // Fills the list and focuses the kind of the code (none when 0 or not found).
    void Liste(int UzerineGidilecekKod = 0);
    int OdaktakiBelgeKodu() const;
    bool BelgeTuruEkle();
    bool BelgeTuruDuzenle();
    // Refused with the reason when voucher lines of the firm and year carry the kind.
    bool BelgeTuruSil();
};

void BelgeTuruEkranlariniKaydet();
