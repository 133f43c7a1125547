#pragma once

#include "framework/PelorinForm.h"

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

namespace Ui {
class TSgkPersonelAileBilgileri;
} // namespace Ui

// The family members of the main window's person (spouse, children, parents): one row per member and year of the
// firm, the member's identifier from the firm's counter under year 0 so that it is the same in every year. The
// member list sits in the main window's side panel.
class TSgkPersonelAileBilgileri : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkPersonelAileBilgileri(QWidget *parent = nullptr);
    ~TSgkPersonelAileBilgileri() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aYakinligi = nullptr, *aCinsiyeti = nullptr;
    QLineEdit *aAdi = nullptr, *aSoyadi = nullptr, *aTelefon = nullptr;
    TvxDateEdit *aDogumTarihi = nullptr;
    // The side panel: its caption ("… YAKINLARI") and the member list.
    QWidget *lyOzelPanel = nullptr;
    QLabel *dxLayoutItem1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    // The member in the editors; -1 for a new one.
    qint32 BireyID = -1;

    // The list columns.
    enum { sID, sBireyID, sYakinlik, sAdi, sSoyadi, sPersonelID };

    void Liste();
    void BireyiGoster(qint32 birey);
    void SeciliBireyiGoster();
    // The list caption of the person selected in the main window.
    static QString ListeBasligi(qint32 personelId, const QString &personelAdi);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void yeni();
    void kayitBasla(bool &onay);
    void kaydet();
    void silBasla(bool &onay);
    void sil();
    void yakinlikDegisti(int indeks);

    std::unique_ptr<Ui::TSgkPersonelAileBilgileri> ui;
};

void AileBilgileriEkraniniKaydet();
