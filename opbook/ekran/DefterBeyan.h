#pragma once

#include "framework/UsteAcilanForm.h"
#include "ledger/ekran/ListeEkrani.h"

#include "common/Currency.h"
#include "database/Firma.h"

#include <QHash>
#include <QVariantMap>

#include <memory>
#include <vector>

// General setting: the address of the screen's help video.
inline constexpr const char *kDefterBeyanYardimVideosuAyari = "ayrDefterBeyanYardimVideosu";

// The single-entry book of the working firm and year as the ledger-declaration service sees it: the income and
// expense documents of a period with their lines and the service's codes, current accounts made for missing
// counterparties, and a voucher's document kind changed.

class QTabWidget;
class TDBSBelgeModeli;
class TOzelIslem;
class TvxFilterLookup;
namespace Ui {
class TDefterBeyan;
}

// Changes the program's document kind of one single-entry voucher.
class TBelgeTuruDegistir_Sanal : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TBelgeTuruDegistir_Sanal(QWidget *ebeveyn = nullptr);

    TvxFilterLookup *aBelgeTuru = nullptr;
    TEntegrasyonDefterTipi DefterTipi = edtIsletme;
    TIsletmeFisTuru IslFisTipi = ftrGider;
    Currency FisNo;

protected:
    void KayitGerceklestir() override;
};

// Shows the pop-up for the voucher; true when the kind was saved.
bool IsletmeFisiBelgeTuruDegistir(TIsletmeFisTuru FisTuru, Currency FisNo);

class TDefterBeyan : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TDefterBeyan(QWidget *parent = nullptr);
    ~TDefterBeyan() override;

    TvxTarihAraligi *aDonem = nullptr;
    QTabWidget *sayfalar = nullptr;
    QTableView *grGider = nullptr, *grGiderDetay = nullptr, *grGelir = nullptr, *grGelirDetay = nullptr;
    TDBSBelgeModeli *memGider = nullptr, *memGiderDetay = nullptr, *memGelir = nullptr, *memGelirDetay = nullptr;
    QAction *actTumunuIsaretle = nullptr, *actTumIsaretleriKaldir = nullptr, *actSecilenleriIsaretle = nullptr,
            *actSecimiTersineCevir = nullptr, *actCarileriOtomatikAc = nullptr, *actFiseGit = nullptr,
            *actCariKartinaGit = nullptr, *actBelgeTuruDegistir = nullptr, *actInterneteGonder = nullptr,
            *actSil = nullptr;
    TOzelIslem *IslemCarileriOtomatikAc = nullptr;

    // False with a message (the lists emptied) on a database error.
    bool Listele();
    // The rows of the code list of a kind, shared and the firm's (KOD -> ACIKLAMA), filled once.
    const QHash<QString, QString> &DBSKodListesiDoldur(const QString &VarlikTuru);

    // The active tab's document grid and model; 0 expense, 1 income.
    int AktifTur() const;
    QTableView *AktifGrid() const;
    TDBSBelgeModeli *AktifModel() const;

    // The documents of a kind (0 expense, 1 income) as listed, and one's mark set.
    const std::vector<QVariantMap> &Belgeler(int Tur) const;
    void BelgeyiIsaretle(int Tur, int Satir, bool Deger);

    // 0 marks all, 1 clears all, 2 inverts the selected rows, 3 inverts all; on the active tab.
    void IsaretleriAyarla(int Nasil);
    void FiseGit();
    void CariKartinaGit();
    void BelgeTuruDegistir();
    void CarileriOtomatikAc();

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override;

private:
    void bosalt(bool listelerDe);
    void satirlariGoster(int tur);
    void hucreCiftTiklandi(int tur, const QModelIndex &i);

    std::vector<QVariantMap> fSatirlar[2];
    QHash<QString, QHash<QString, QString>> fKodListeleri;
    std::unique_ptr<Ui::TDefterBeyan> ui;
};

void DefterBeyanEkraniniKaydet();
