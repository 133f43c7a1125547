#pragma once

#include "framework/UsteAcilanForm.h"
#include "ledger/ekran/ListeEkrani.h"

#include "common/Currency.h"
#include "database/Firma.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariantMap>

#include <memory>
#include <vector>

// General setting: the address of the screen's help video.
inline constexpr const char *kDefterBeyanYardimVideosuAyari = "ayrDefterBeyanYardimVideosu";

// The single-entry book of the working firm and year as the ledger-declaration service sees it: the income and
// expense documents of a period with their lines and the service's codes (chosen from its lists where a column is
// edited), current accounts made for missing counterparties, a voucher's document kind changed, and the marked
// documents sent to or deleted from the service with each one's answer.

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
            *actCariKartinaGit = nullptr, *actBelgeTuruDegistir = nullptr;
    TOzelIslem *IslemCarileriOtomatikAc = nullptr;

    // False with a message (the lists emptied) on a database error.
    bool Listele();
    // The rows of the code list of a kind, shared and the firm's (KOD -> ACIKLAMA), filled once.
    const QHash<QString, QString> &DBSKodListesiDoldur(const QString &VarlikTuru);
    // The choices of a code column's drop-down: code and description by code, of the parent code only when one is
    // given (a sub-kind under its kind; items without a parent fit every one).
    QList<QPair<QString, QString>> KodSecenekleri(const QString &VarlikTuru, const QString &UstKod);
    // The code list a document (Detay false) or line column edits through its drop-down; empty for a column that
    // is not edited.
    QString DuzenlenenListe(bool Detay, int Tur, const QString &Alan) const;
    // Sets a code of a listed document (Detay false: its document kind, on its lines too) or of a line of the
    // focused document; the value sent until the next preparation. False for a column not edited or a code not
    // in its list.
    bool KodDegistir(bool Detay, int Tur, int Satir, const QString &Alan, const QString &Kod);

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
    // The marked documents of the active tab sent to or deleted from the service; each one's answer in its state
    // and "Hata Durumu".
    void BelgeleriGonder();
    void BelgeleriSil();
    // The find panel of the focused grid (the active tab's documents when no grid has the focus).
    void BulPaneliniAc();
    // The grid the find command works on.
    QTableView *BulunacakGrid() const;

protected:
    void hazirla() override { Listele(); }
    void ciftTiklandi() override;

private:
    void bosalt(bool listelerDe);
    void satirlariGoster(int tur);
    void hucreCiftTiklandi(int tur, const QModelIndex &i);
    // false vetoes: nothing listed or marked, or (a delete) not confirmed
    bool baslamaOnayi(bool sil);
    void belgeleriIsle(bool sil);
    // The errors of the last run on the documents listed now, by key; the error column shown when any.
    void hatalariUygula(int tur, const QHash<QString, QString> &hatalar);

    struct TKodSecenegi
    {
        QString Kod, Aciklama, UstKod;
    };
    QHash<QString, std::vector<TKodSecenegi>> fKodSecenekleri;
    QHash<QString, QString> fSonHatalar;
    int fSonTur = 0;
    bool fSilmeCalisti = false;

    std::vector<QVariantMap> fSatirlar[2];
    QHash<QString, QHash<QString, QString>> fKodListeleri;
    std::unique_ptr<Ui::TDefterBeyan> ui;
};

void DefterBeyanEkraniniKaydet();
