#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "opbook/IslHesapOzetiToplu.h"

#include <memory>

// The batch book summary screen: the operating-book firms of the working year with a check box each, the summary
// of the checked ones over the period side by side; printable through the print preview.

class QComboBox;
class QTreeWidget;
namespace Ui {
class TIsletme_HesapOzetiToplu;
}

class TIsletme_HesapOzetiToplu : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    using enum TIslTopluOzetModeli::TSutun;

    explicit TIsletme_HesapOzetiToplu(QWidget *parent = nullptr);
    ~TIsletme_HesapOzetiToplu() override;

    TvxTarihAraligi *aTarihAraligi = nullptr;
    // Mali / Ticari
    QComboBox *cbTip = nullptr;
    // code and list name, checkable
    QTreeWidget *lvFirmalar = nullptr;
    QTableView *grListe = nullptr;
    TIslTopluOzetModeli *mdListe = nullptr;

    // Fills the firm list of the working year, the check marks of the firms still listed kept.
    void FirmalariDoldur();
    // The checked firms in the list's order.
    std::vector<TIslOzetFirmasi> SeciliFirmalar() const;
    // Checks every firm (true) or none.
    void TumunuSec(bool Sec);
    // False with a message (and the old rows kept) on bad input.
    bool Liste();

protected:
    void hazirla() override { Liste(); }

private:
    std::unique_ptr<Ui::TIsletme_HesapOzetiToplu> ui;
};

void IsletmeHesapOzetiTopluEkraniniKaydet();
