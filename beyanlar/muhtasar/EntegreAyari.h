#pragma once



#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The posting accounts of a kind, firm, year and branch.
class TEntegreAyari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TEntegreAyari_Sanal(QWidget *parent = nullptr);

    qint32 Form_AlanNo = 0;
    QString Form_FirmaKodu;
    qint32 Form_Yil = 0;
    QString Form_SubeKodu;

    // Sets up the dialog for the kind (an empty branch is "MERKEZ"), loads the row and shows it modally.
    int Execute(qint32 Alanno, const QString &FirmaKodu, qint32 Yil, const QString &SubeKod);
    bool Kaydet();

    QLineEdit *aBrutUcret = nullptr, *aKDV = nullptr, *aSSKIsveren = nullptr, *aAsgariGecIndirimi = nullptr,
              *aNETUcret = nullptr, *aGelirStopaji = nullptr, *aFonPayi = nullptr, *aDamgaVergisi = nullptr,
              *aSSKPrimi = nullptr, *aIssizlikIsveren = nullptr, *aBESKesintisi = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;
};
TEntegreAyari_Sanal *EntegreAyari_Sanal();
