#pragma once

#include "database/OfisSorgulari.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The rates of a kind and branch.
class TMuhtasarOranlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TMuhtasarOranlari_Sanal(QWidget *parent = nullptr);

    // The kind and branch, set by the caller before Goster.
    qint32 Tag = 0;
    QString SubeKodu;

    // Loads the first row of the kind and branch and shows the dialog modally.
    int Goster();
    // "&Tamam": the rates of this firm and branch.
    bool Kaydet();
    // "Tüm Firmalara &Uygula": after a yes, the rates of every firm of the year and each open branch.
    bool TumFirmalaraUygula();

    QLabel *lbOran1 = nullptr;
    QLineEdit *oran1 = nullptr, *AkilliAlan1 = nullptr, *oran2 = nullptr, *oran3 = nullptr, *oran4 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *btnTamam = nullptr, *btnTumFirmalar = nullptr, *btnIptal = nullptr;

private:
    TMuhtasarTanimOranlar oranlar() const;
};
TMuhtasarOranlari_Sanal *MuhtasarOranlari_Sanal();
