#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Ui {
class TSgkMeslekKoduSec_Sanal;
}

// One occupation of the list file: the code before the line's first tab, trimmed, and the rest in Turkish
// capitals. False for a line without a tab before its last character or with an empty code.
bool MeslekSatiriniAyristir(const QString &satir, QString &kod, QString &ad);

// "MESLEK KODLARI": the social-security occupation codes of cbMeslek.txt in the resources folder, found by code
// or name; the chosen code and name are returned.
class TSgkMeslekKoduSec_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSgkMeslekKoduSec_Sanal(QWidget *sahip = nullptr);
    ~TSgkMeslekKoduSec_Sanal() override;

    QTableWidget *gvListe = nullptr;
    QLineEdit *kod = nullptr, *ad = nullptr;
    QPushButton *mdTamam = nullptr, *mdIptal = nullptr, *mdBul = nullptr;

    QString MeslekKodu, MeslekAdi;

    // Reads the file, shows the list modally; true with MeslekKodu and MeslekAdi set when one was chosen.
    // A missing file is told in a message naming it, and the list stays empty.
    bool Execute();
    // The list of the file, as Execute fills it.
    void ListeyiDoldur();

    void kodChange();
    void adChange();
    void mdBulBasildi();
    void mdTamamBasildi();
    void mdIptalBasildi();

    static TSgkMeslekKoduSec_Sanal *MeslekKoduSecFormunuAl();

protected:
    void reject() override;
    void showEvent(QShowEvent *e) override;

private:
    void satiraGit(int satir);
    std::unique_ptr<Ui::TSgkMeslekKoduSec_Sanal> ui;
    bool fSecildi = false;
};
