#pragma once
// The withholding and premium-service return over the schema-driven base screen: its pages bound to the
// authority's schema, the preparation from the withholding records, the workplaces and the payroll
// (TBeyan_MuhSGK), the summary's arithmetic and the checks that the tax base agrees with the payments.

#include "declarations/xsdekran/YeniBazBeyanname.h"

#include <memory>

namespace XsdAdaptor {
class TXmlOge;
}
namespace Ui {
class TByn_MUHSGK_Sayfalar;
}

class TByn_MUHSGK : public TYeniBazBeyanname
{
    Q_OBJECT
public:
    explicit TByn_MUHSGK(QWidget *parent = nullptr);
    ~TByn_MUHSGK() override;

    std::unique_ptr<Ui::TByn_MUHSGK_Sayfalar> gui;

    // the editable grids: tax base, payments, employees, workplaces
    QWidget *fMatrah = nullptr;
    QWidget *fOdemeler = nullptr;
    QWidget *fCalisanlar = nullptr;
    QWidget *fIsyerleri = nullptr;

    void Hazirla();
    void MuhSGKKayitBasla(bool &Onay);
    void BEYANHesapla();

protected:
    TBeyanTuruTanimi Tanimlar() override;
    void EkranaBagla() override;
    void DonemDegisti() override {}
    void BeyannameAlanlariniKaydet(QVariantMap &) override {}

private:
    void izgaralariKur();
    void semaAktif();
    void veriTipiBelirle(XsdAdaptor::TXmlOge *oge, QString *tip);
    void kaydediliyor();
    void yuklendi();
    void temizlendi();
    void faydalanDegisti(bool isaretli);
    // The footer sums of the tax base grid, kinds 301 to 303 left out.
    void matrahToplamlari(Currency &gayrisafi, Currency &kesinti) const;
};

// The withholding and premium-service return and the withholding worksheet.
void MuhsgkEkranlariniKaydet();
