#pragma once

#include "common/Currency.h"
#include "rates/Doviz_MerkezBankasi.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QPair>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class TOzelIslem;
class TResimliKomboKolonu;
class TVelnaForm;
namespace Ui {
class TDovizKurlari;
}

// One row of the exchange-rate grid: a currency of the fixed list and what is stored for the chosen date.
struct TDovizKuruSatiri
{
    QString Kod;
    QString Aciklama;
    QDate Tarih;
    // The ten rate kinds in their order; empty when nothing is stored.
    std::array<std::optional<Currency>, 10> Kurlar;
    QDate YayimTarihi;
};

// The grid's columns in their order.
enum TDovizKurlariKolonu : quint8 {
    dkkID,
    dkkDovizCinsi,
    dkkAciklama,
    dkkTarih,
    dkkYil,
    dkkIlkKur,
    dkkSonKur = dkkIlkKur + 9,
    dkkYayimlamaTarihi,
    dkkKolonSayisi
};

class TDovizKurlariModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &ust = QModelIndex()) const override;
    int columnCount(const QModelIndex &ust = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indeks, const QVariant &deger, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    const QList<TDovizKuruSatiri> &Satirlar() const { return fSatirlar; }
    void Temizle();
    void SatirEkle(const QString &kod, const QString &aciklama);
    // Replaces a row's stored part (date, rates, publication date).
    void SatiriGuncelle(int satir, const TDovizKuruSatiri &deger);

private:
    QList<TDovizKuruSatiri> fSatirlar;
};

// The work screen of the stored exchange rates: a date's rates of the fixed currency list, typed corrections and
// own rates, save, delete, and downloads of the central bank's rates for a day, a month or a whole year.
class TDovizKurlari : public QWidget
{
    Q_OBJECT
public:
    explicit TDovizKurlari(QWidget *sahip = nullptr);
    ~TDovizKurlari() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *Islem_DovizTopluIndir = nullptr;
    TOzelIslem *Islem_YenidenIndir = nullptr;
    QAction *actDoviz_TopluIndir = nullptr;
    QAction *actDoviz_YenidenIndir = nullptr;

    // The publication date of the shown rates (the zero date when none) and whether the date has stored rows.
    QDate YayimlamaTarihi;
    bool KayitliKurBulundu = false;

    TDovizKurlariModeli *Model() const { return fModel; }
    // The picker of the currency column.
    TResimliKomboKolonu *DovizKolonu() const { return fDovizKolonu; }
    // The chosen date; the zero date when the editor is empty.
    QDate SeciliTarih() const;
    void TarihSec(const QDate &tarih);
    QString BilgiNotu() const;
    // Why the last download of the screen failed; empty after success.
    const QString &SonIndirmeHatasi() const { return fSonIndirmeHatasi; }

    // The first row whose trimmed code equals the trimmed code; -1 when none.
    int SatirBul(const QString &kod) const;
    void DovizListesiniDoldur();
    void KayitliKurlariGoster();
    void KurlariYukle();
    void KurlariKaydet();

    // The fixed currency list (code, description) the grid always shows.
    static const QList<QPair<QString, QString>> &DovizListesi();

private:
    void FormCreate();
    void aTarihPropertiesEditValueChanged();
    void VelnaForm1IslemlerKayitGerceklestir();
    void VelnaForm1IslemlerSilGerceklestir();
    void VelnaForm1IslemlerBulGerceklestir();
    void VelnaForm1IslemlerYazdirGerceklestir();
    void Islem_DovizTopluIndirGerceklestir();
    void Islem_YenidenIndirGerceklestir();
    void kayitliKurlariOku();
    bool indir(const QDate &tarih, const std::function<bool()> &iptal = {}, TMerkezBankasiSorguSonucu *sonuc = nullptr);

    std::unique_ptr<Ui::TDovizKurlari> ui;
    TDovizKurlariModeli *fModel = nullptr;
    TResimliKomboKolonu *fDovizKolonu = nullptr;
    QString fSonIndirmeHatasi;
};

// Registers the screen's class by name for the navigator; harmless to call again.
void DovizKurlariSinifiniKaydet();
