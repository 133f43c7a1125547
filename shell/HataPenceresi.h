#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <memory>

namespace Ui {
class THataMesaji;
}
class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The program's error dialog: the message, the choice to continue, restart or end the program, the technical
// report on request, and the report saved to a file and mailed to the maker's support address.
class THataMesaji : public QDialog
{
    Q_OBJECT
public:
    explicit THataMesaji(QWidget *parent = nullptr);
    ~THataMesaji() override;

    // Keeps the exception's text, type and report, puts the message into the label and shows the dialog modally.
    int Show(const std::exception &hata);

    // Fills the "Özet" memo (and the "SQL" tab for an SQL error) and shows the report group.
    void RaporuGosterClick();
    // Saves the report to the report file and hands it to the user's mail program.
    void KordivanaBildirClick();
    // "Yeniden Başlat": a new process with the same command line and folder, then this one ends with code 2.
    void GecClick();
    // "Sonlandır": the process ends at once with code 1.
    void IptalClick();

    QString HataMesaji;
    QString HataSinifi;
    // The report as the dialog shows it; empty when it could not be built.
    QString Rapor;
    // The file of the last "Kordivan'a Bildir".
    QString RaporDosyasi;

    QLabel *Mesaj, *RaporuGoster, *KordivanaBildir;
    QGroupBox *HataRaporu;
    QTabWidget *Sayfalar;
    QPlainTextEdit *Ozet;
    QTextEdit *SQL;
    QPushButton *Tamam, *Gec, *Iptal;

private:
    std::unique_ptr<Ui::THataMesaji> ui;
};

// The handler of every exception that reaches the top: an editor's validation error is only a "HATA" message
// box; anything else gets the error dialog, created for it and freed after it closes.
void HataYakalayici(const std::exception &hata);

// The dialog is bound to the framework's error hooks by shell/Kancalar.h (HataPenceresiniBagla).

// Where the error reports are mailed: the installation's setting "Destek/HataRaporuAdresi".
QString HataRaporuAdresi();
