#pragma once

#include "framework/PelorinForm.h"
#include "office/liste/OfisListeleri.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class TOzelIslem;
class TVelnaForm;

namespace Rapor {
struct TRaporTasarimi;
}

namespace OfisListeEkran {

// What a printed column shows: its caption, its cells and its total.
struct TBaskiSutunu
{
    QString Baslik;
    QStringList Hucreler;
    QString Toplam;
};

// The list designs hold ten places of equal width (fields S0 to S9, captions B0 to B9, totals T0 to T9). A list
// of more columns gets places of its own in the same span: each column as wide as its widest text, the font made
// smaller down to a readable size when they would not fit, and what does not fit then printed on continuation
// pages (all rows again) that repeat the first Tekrarlanan columns. Column k prints field Sk, caption Bk, total
// Tk. False when the design has no places: it is left as it is.
bool SutunYerleriniKur(Rapor::TRaporTasarimi &Tasarim, const QList<TBaskiSutunu> &Sutunlar, int Tekrarlanan = 1);

// The grid's shown columns through a list design with such places; the totals given by grid column. The first
// Tekrarlanan shown columns name a row on continuation pages.
void GridYazdir(QWidget *ekran, QTableWidget *grid, const QString &dosya, const QString &raporAdi,
                QList<QPair<QString, QVariant>> degiskenler, const QHash<int, QString> &toplamlar = {},
                int Tekrarlanan = 1);
} // namespace OfisListeEkran

// "OFİS ÖDEMELER SMS LİSTESİ": what each client owes in the chosen month, one column per main payment code, with
// the notification text of each client (kept in the hidden last column; nothing is sent).
class TOfis_OdemelerSMS_Liste : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TOfis_OdemelerSMS_Liste(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Aylar = nullptr, *Yillar = nullptr;
    QCheckBox *cbYuvarlama = nullptr;
    QTableWidget *grListe = nullptr;
    QLabel *lbToplam = nullptr;

    void Hazirla();
    void ListeYazdir();
    const TBildirimListesi &Liste() const { return fListe; }
    // The column of a heading, -1 when none.
    int Sutun(const QString &baslik) const;

private:
    TBildirimListesi fListe;
};

// What the deposit, paid-on-behalf and receivable lists share: the main code chosen in "Ödeme Tipi" (empty: all),
// the rows grouped by their group column with the amounts summed at the foot.
class TOfisTahakkukListesi : public TPelorinForm
{
    Q_OBJECT
public:
    TOfisTahakkukListesi(TOfisListeTuru tur, const QString &ad, const QString &baslik, QWidget *parent);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aOdemeTipi = nullptr, *aSeviye = nullptr;
    QTableWidget *grListe = nullptr;
    QLabel *lbToplam = nullptr;

    void Hazirla();
    void ListeYazdir();
    const QList<TOfisListeSatiri> &Satirlar() const { return fSatirlar; }
    // The row of the focused grid line, null when none.
    const TOfisListeSatiri *SeciliSatir() const;

protected:
    TOfisListeTuru fTur;

private:
    QList<TOfisListeSatiri> fSatirlar;
    QHash<int, QString> fToplamlar;
};

// "EMANETLER LİSTESİ": tax accruals whose money the office holds; "Ödeme İşlemi" pays the focused one.
class TEmanetler_Listesi : public TOfisTahakkukListesi
{
    Q_OBJECT
public:
    explicit TEmanetler_Listesi(QWidget *parent = nullptr);
    TOzelIslem *oiOdemeIslemi = nullptr;
    // The checks, then the client transaction dialog with code 12; false when refused.
    bool OdemeIslemi();
};

// "ADINA YATANLAR LİSTESİ": tax accruals the office paid beyond what it collected.
class TOfis_Adina_Yatanlar_Listesi : public TOfisTahakkukListesi
{
    Q_OBJECT
public:
    explicit TOfis_Adina_Yatanlar_Listesi(QWidget *parent = nullptr);
};

// "MUHASEBE ALACAKLARI": fee accruals still to collect, in detail ("DETAYLI") or one row per client ("GENEL").
class TMuhasebe_Alacaklari_Listesi : public TOfisTahakkukListesi
{
    Q_OBJECT
public:
    explicit TMuhasebe_Alacaklari_Listesi(QWidget *parent = nullptr);
};

void OfisListeEkranlariniKaydet();
