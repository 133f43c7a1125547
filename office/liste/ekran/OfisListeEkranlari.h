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

namespace OfisListeEkran {

// The grid's shown columns through a list design of column places (components/rapor/ListeYerlesimi.h); the
// totals given by grid column. The first Tekrarlanan shown columns name a row on continuation pages.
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
