#pragma once
// The VAT withholding return over the base screen: the parties withheld from, the operations under full and
// partial withholding and the result, bound to the document; the line computations as cells change, the
// preparation from the withholding codes of the 360 accounts, and the save checks (KDV2Hesabi).

#include "declarations/desen/KDV2Hesabi.h"
#include "declarations/ekran/BazBeyanname.h"

#include <QHash>
#include <QSet>

#include <memory>

class QTableView;
class TBeyanTutarAlani;
class TGridGorunumu;
namespace Ui {
class TBeyanname_KDV2;
}

class TBeyanname_KDV2 : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TBeyanname_KDV2(QWidget *parent = nullptr);
    ~TBeyanname_KDV2() override;

    std::unique_ptr<Ui::TBeyanname_KDV2> gui;

    TGridGorunumu *Model(const QString &gorunum) const { return fModeller.value(gorunum); }
    int Sutun(const QString &gorunum, const QString &uye) const;
    // The code list's rows of a node: kod -> its fields ("ad", "oran").
    QList<QVariantMap> KodListesi(const QString &dugum) const { return fKodlar.value(dugum); }
    // The withholding fractions offered for the partial row now.
    QStringList TevkifatOraniSecenekleri(int kayit) const { return fOranSecenekleri.value(kayit); }

    void Hazirla();
    void KDV2KayitBasla(bool &Onay);

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override;
    void BeyannameyiHesapla() override;
    void BeyannameAlanlariniKaydet(QVariantMap &satir) override;

private:
    TGridGorunumu *izgaraKur(QTableView *v, const QList<QPair<const char *, const char *>> &kolonlar,
                             const QStringList &paraKolonlari);
    void kodListeleriniOku();
    void izgaraDegisti(const QString &gorunum, int kayit, int sutun);
    QVariant hucre(const QString &gorunum, int kayit, const QString &uye) const;
    Currency tutar(const QString &gorunum, int kayit, const QString &uye) const;
    void hucreYaz(const QString &gorunum, int kayit, const QString &uye, const QVariant &deger);
    QList<TKDV2Kesinti> kesintiler(QList<int> *kayitlar = nullptr) const;
    QList<TKDV2Islem> islemler(const QString &gorunum, QList<int> *kayitlar = nullptr) const;

    QHash<QString, TGridGorunumu *> fModeller;
    QHash<QString, QList<QVariantMap>> fKodlar;
    QHash<int, QStringList> fOranSecenekleri;
    QSet<QString> fBildirilenEksikler;
    bool fIzgaraKilidi = false;
    bool fHesapta = false;
};

void KDV2EkraniniKaydet();
