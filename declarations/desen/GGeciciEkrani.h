#pragma once
// The quarterly provisional income-tax return over the base screen: its three pages bound to the document, the
// code lists of its version, the book-kind table that keeps the titles' summaries and income statements, the
// line computations of its tables, the return's computation and its save checks (GGeciciHesabi).

#include "declarations/desen/GGeciciHesabi.h"
#include "declarations/ekran/BazBeyanname.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

class QComboBox;
class QTableView;
class TBeyanTutarAlani;
class TGridGorunumu;
class TvxMemData;
namespace Ui {
class TBeyanname_GGECICI;
}

class TBeyanname_GGECICI : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TBeyanname_GGECICI(QWidget *parent = nullptr);
    ~TBeyanname_GGECICI() override;

    std::unique_ptr<Ui::TBeyanname_GGECICI> gui;

    // The grid model of a table view of the screen ("grIndirimler" ...); null for another name.
    TGridGorunumu *Model(const QString &gorunum) const;
    // The column of a member in a view's model, -1 when none.
    int Sutun(const QString &gorunum, const QString &uye) const;
    // The code list read for the version: kod -> aciklama (the income statement's in file order).
    QList<QPair<QString, QString>> KodListesi(const QString &dugum) const;

    void UnvanListesiniDoldur();
    void UnvanTablolariniGuncelle(const QString &yeniUnvan, bool sil, int eskiTur, int yeniTur,
                                  const QString &eskiUnvan);
    // The save checks after the base's.
    void GGeciciKayitBasla(bool &Onay);
    // The due date of the chosen quarter: the 14th, two months after its start.
    QDate SonVerilisTarihi() const;

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override;
    void BeyannameyiHesapla() override;

private:
    TGridGorunumu *izgaraKur(QTableView *v, const QList<QPair<const char *, const char *>> &kolonlar,
                             const QStringList &paraKolonlari = {});
    void kodListeleriniOku();
    void izgaraDegisti(const QString &gorunum, int kayit, int sutun);
    void defterTuruDegisti(int kayit, int sutun);
    void gelirTablosunuHesapla();
    void unvanFiltresi();
    Currency hucreTutari(const QString &gorunum, int kayit, const QString &uye) const;
    Currency sutunToplami(const QString &gorunum, const QString &uye) const;
    int doluKayitSayisi(const QString &gorunum) const;

    QHash<QString, TGridGorunumu *> fModeller;
    QHash<QString, QList<QPair<QString, QString>>> fKodlar;
    QSet<QString> fBildirilenEksikler;
    // the rows of the book-kind table as they stood before the last change: title and kind
    QList<QPair<QString, int>> fDefterSatirlari;
    bool fIzgaraKilidi = false;
    bool fHesapta = false;
};

void GGeciciEkraniniKaydet();
