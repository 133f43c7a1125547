#pragma once

// The quick-voucher templates' screens: the list of the firm's templates with the dialog that defines one, and the
// dialog the voucher screen asks the typed values of a template through.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HizliFisFormulu.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class TVelnaForm;

namespace Ui {
class THizliFisTanimi;
class THizliFisUygula;
class TMuhasebe_HizliFisTanimlari;
} // namespace Ui

// One template's code, name, fields and lines. The grids keep an empty row below the last one typed into; rows
// left empty are not part of the template.
class THizliFisTanimi : public QDialog
{
    Q_OBJECT
public:
    enum TAlanSutunu { asAd, asAciklama, asFormul, asVarsayilan, asSutunSayisi };
    enum TSatirSutunu { ssHesapKodu, ssBorc, ssAlacak, ssSutunSayisi };

    explicit THizliFisTanimi(QWidget *sahip = nullptr);
    ~THizliFisTanimi() override;

    // The dialog on the stored template of the code, or a new one for an empty code; true when saved.
    bool Execute(const QString &Kod = QString());
    // Checks and saves; a formula that does not parse is refused naming its field or line and its place, and the
    // dialog stays open on it. True and the dialog accepted when saved.
    bool Onayla();
    QString KaydedilenKod() const { return fKaydedilenKod; }
    // The template as the dialog holds it.
    THizliFisSablonu Sablon() const;

    QLineEdit *edKod = nullptr;
    QLineEdit *edAdi = nullptr;
    QTableWidget *grAlanlar = nullptr;
    QTableWidget *grSatirlar = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    void goster(const THizliFisSablonu &sablon);

    std::unique_ptr<Ui::THizliFisTanimi> ui;
    bool fYeni = true;
    QString fKaydedilenKod;
};

// The list screen "HIZLI FİŞ TANIMLARI": the templates of the firm and year, added, changed and deleted through
// the dialog.
class TMuhasebe_HizliFisTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAdi, sSutunSayisi };

    explicit TMuhasebe_HizliFisTanimlari(QWidget *sahip = nullptr);
    ~TMuhasebe_HizliFisTanimlari() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grSablonlar = nullptr;
    QStandardItemModel *mdSablonlar = nullptr;

    // Fills the list and focuses the template of the code.
    void Liste(const QString &UzerineGidilecekKod = QString());
    QString OdaktakiKod() const;
    bool SablonEkle();
    bool SablonDuzenle();
    bool SablonSil();

private:
    std::unique_ptr<Ui::TMuhasebe_HizliFisTanimlari> ui;
    THizliFisTanimi *fDialog = nullptr;
};

// The voucher screen's question: a template of the firm and year and the values of its typed fields (a field
// left empty takes its default); on "Tamam" the template's lines are computed, a fault told with its reason.
class THizliFisUygula : public QDialog
{
    Q_OBJECT
public:
    enum TSutun { dsAd, dsAciklama, dsVarsayilan, dsDeger, dsSutunSayisi };

    explicit THizliFisUygula(QWidget *sahip = nullptr);
    ~THizliFisUygula() override;

    // False, after telling the user, when the firm and year have no template.
    bool Hazirla();
    // Shows the fields of the template at that place of the list.
    void SablonSec(int sira);
    bool Onayla();
    const QList<TEntegrasyonFisMaddesi> &Satirlar() const { return fSatirlar; }

    QComboBox *cbSablon = nullptr;
    QTableWidget *grDegerler = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    std::unique_ptr<Ui::THizliFisUygula> ui;
    std::optional<THizliFisSablonu> fSablon;
    QList<TEntegrasyonFisMaddesi> fSatirlar;
};

void HizliFisEkranlariniKaydet();
