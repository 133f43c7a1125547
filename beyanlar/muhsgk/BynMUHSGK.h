#pragma once
// The withholding and premium-service return over the base screen with the authority's schema as its document: its
// pages bound to the authority's schema, the preparation from the withholding records, the workplaces and the payroll
// (TBeyan_MuhSGK), the summary's arithmetic and the checks that the tax base agrees with the payments; its annexes
// with their totals, its send through the base and its print through its design.

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "declarations/ekran/BazBeyanname.h"

#include <memory>

namespace Ui {
class TByn_MUHSGK_Sayfalar;
class TByn_MUHSGK_Ekler;
}

class TByn_MUHSGK : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TByn_MUHSGK(QWidget *parent = nullptr);
    ~TByn_MUHSGK() override;

    std::unique_ptr<Ui::TByn_MUHSGK_Sayfalar> gui;
    // the annex pages, under "Ekler" beside the workplaces
    std::unique_ptr<Ui::TByn_MUHSGK_Ekler> ekler;

    // the editable grids: tax base, payments, employees, workplaces
    QWidget *fMatrah = nullptr;
    QWidget *fOdemeler = nullptr;
    QWidget *fCalisanlar = nullptr;
    QWidget *fIsyerleri = nullptr;
    // the workers by month and pay class
    QWidget *fCalisanBilgileri = nullptr;
    // the annexes' lists, by their grid's name
    QList<QWidget *> fEkIzgaralari;
    QWidget *EkIzgarasi(const QString &ad) const;

    void Hazirla();
    void MuhSGKKayitBasla(bool &Onay);
    void BEYANHesapla();
    // The return as its paper form for "Yazdır": the head of the base screen, the tax base table and the summary,
    // the payments, the workers, the workplaces and every annex that holds rows, each list in blocks of the
    // columns that hold a value.
    TCalismaBaskisi Baskisi() const;

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override {}
    void BeyannameAlanlariniKaydet(QVariantMap &) override {}

private:
    void izgaralariKur();
    // The schema's kinds and facets this screen changes: codes kept as texts, amounts written even when 0.
    void uyeAyarla(const QString &yol, TDegerCinsi *cinsi, TXmlOgeOzellikleri *oz);
    void kaydediliyor();
    // The worker counts as the loaded version has them: monthly and quarterly boxes, or the list by month and pay
    // class; the others are hidden.
    void semaAktif();
    void yuklendi();
    void temizlendi();
    void faydalanDegisti(bool isaretli);
    // The footer sums of the tax base grid, kinds 301 to 303 left out.
    void matrahToplamlari(Currency &gayrisafi, Currency &kesinti) const;
    // The annexes' totals from their lists; a list without rows leaves its totals empty, so that an annex nobody
    // filled is not written.
    void ekToplamlari();
};

// The withholding and premium-service return and the withholding worksheet.
void MuhsgkEkranlariniKaydet();
