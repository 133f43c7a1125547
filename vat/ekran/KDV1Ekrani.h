#pragma once
// The VAT return no. 1 over the declaration base screen: the tables of the return bound to the document, filled by
// the preparation from the period's VAT return data, recomputed on every change, checked before save, with the
// POS amount of the tax office beside the credit-card collections and the summary amounts in the register.

#include "declarations/ekran/BazBeyanname.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <memory>

class QTableView;
class TGridGorunumu;
namespace Ui {
class TBeyanname_KDV1;
}

class TBeyanname_KDV1 : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TBeyanname_KDV1(QWidget *parent = nullptr);
    ~TBeyanname_KDV1() override;

    std::unique_ptr<Ui::TBeyanname_KDV1> gui;

    TGridGorunumu *Model(const QString &gorunum) const { return fModeller.value(gorunum); }
    int Sutun(const QString &gorunum, const QString &uye) const;
    QList<QVariantMap> KodListesi(const QString &dugum) const { return fKodlar.value(dugum); }
    // The withholding ratios offered for a row of the partial-withholding grid or of list 03.
    QStringList TevkifatOraniSecenekleri(const QString &gorunum, int kayit) const
    {
        return fOranSecenekleri.value(gorunum).value(kayit);
    }
    // The POS collections of the period as the tax office gave them.
    Currency GibPosTutari() const { return fPosTutari; }

    void Hazirla();
    void KDV1KayitBasla(bool &Onay);
    void KDV1KayitSonlandir();
    void GibPosTutariniGoster();

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override;
    void BeyannameyiHesapla() override;
    void BeyannameAlanlariniOku(const QVariantMap *satir) override;
    void BeyannameAlanlariniKaydet(QVariantMap &satir) override;
    QString VersiyonListesiYokMesaji(const QString &klasor) const override;

private:
    struct TKolon
    {
        const char *Uye, *Baslik;
        bool Para = false, Ekranda = false;
    };
    TGridGorunumu *izgaraKur(QTableView *v, const QList<TKolon> &kolonlar);
    void kodListeleriniOku();
    void ekSekmesi(QWidget *sayfa, const QList<QWidget *> &kontroller);
    void izgaraDegisti(const QString &gorunum, int kayit, int sutun);
    void oranSecenekleriniKur(const QString &gorunum, int kayit, const QString &turUye);
    QVariant hucre(const QString &gorunum, int kayit, const QString &uye) const;
    Currency tutar(const QString &gorunum, int kayit, const QString &uye) const;
    Currency toplam(const QString &gorunum, const QString &uye) const;
    void hucreYaz(const QString &gorunum, int kayit, const QString &uye, const QVariant &deger);
    // The row whose key cells hold the values, else a new one.
    int anahtarSatiri(const QString &gorunum, const QList<QPair<QString, QString>> &anahtar);
    QString surumReddi() const;

    QHash<QString, TGridGorunumu *> fModeller;
    QHash<QString, QList<QVariantMap>> fKodlar;
    QHash<QString, QHash<int, QStringList>> fOranSecenekleri;
    QSet<QString> fBildirilenEksikler;
    Currency fGecenAyKumulatif, fOncekiDonemDevir, fPosTutari;
    bool fIzgaraKilidi = false;
    bool fHesapta = false;
};

void KDV1EkraniniKaydet();
