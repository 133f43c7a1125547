#pragma once

// "DOSYA": the dialog that adds a firm document to the archive or edits one's description.

#include "office/belge/FirmaBelgeleri.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

class TDosyaEkleDuzenle_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TDosyaEkleDuzenle_Sanal(QWidget *parent = nullptr);

    // -1 starts a new document (its file chosen here), any other ID edits that row (its file kept). True when the
    // document was saved.
    bool Execute(qint64 ID);
    // The file a new document takes: fills its name, extension, size and description.
    void DosyaSec(const QString &Yol);
    // Writes the document; false with the message shown, the dialog kept open.
    bool Kaydet();
    qint64 KaydedilenID() const { return fBelge.ID; }

    QComboBox *cbTipi = nullptr;
    QComboBox *cbDosyaTuru = nullptr;
    QLabel *lblAltTuru = nullptr;
    QLineEdit *edAltTuru = nullptr;
    QLabel *lblGonderimYil = nullptr, *lblGonderimAy = nullptr;
    QSpinBox *edGonderimYil = nullptr, *edGonderimAy = nullptr;
    QDateEdit *edBaslangic = nullptr, *edBitis = nullptr;
    QLineEdit *edEklemeZamani = nullptr, *edBoyut = nullptr, *edUzanti = nullptr;
    QLabel *lblDosyaAdi = nullptr;
    QLineEdit *edDosyaAdi = nullptr;
    QPushButton *btnDosyaSec = nullptr;
    QLineEdit *edDosyaAciklamasi = nullptr;
    QComboBox *cbDurum = nullptr;
    QTextEdit *edAciklama = nullptr;
    QPushButton *btnKaydet = nullptr, *btnKapat = nullptr;

private:
    void tipDegisti();
    void turleriDoldur();

    TFirmaBelgesi fBelge;
    QString fDosya;
};

// The one dialog, made on first use and kept while the window of its first caller lives (the main window).
TDosyaEkleDuzenle_Sanal *DosyaEkleDuzenleFormu(QWidget *Sahip);
