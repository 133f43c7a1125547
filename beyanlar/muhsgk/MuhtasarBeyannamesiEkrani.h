#pragma once
// The withholding return worksheet "MUHTASAR BEYANNAME": the period of the firm's filing, the summary of its
// withholding records by payment kind with the offsets, worker counts and accrual summary, the payments other than
// wages, and the workplaces with their employee counts from the payroll; the save stores the workplace annex and
// the declaration (MuhtasarBeyannamesi.h).

#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"
#include "framework/PelorinForm.h"

#include <memory>

class QStandardItemModel;
class TVelnaForm;
namespace Ui {
class TMuhtasarBeyanname;
}

class TMuhtasarBeyanname : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhtasarBeyanname(QWidget *parent = nullptr);
    ~TMuhtasarBeyanname() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TMuhtasarBeyanname> ui;
    QStandardItemModel *mdMatrah = nullptr;
    QStandardItemModel *mdMahsup = nullptr;
    QStandardItemModel *mdIsciSayisi = nullptr;
    QStandardItemModel *mdIcmal = nullptr;
    QStandardItemModel *mdOdemeListesi = nullptr;
    QStandardItemModel *mdIsyeri = nullptr;
    QStandardItemModel *mdCalisanlar = nullptr;

    // The period of the two combo boxes; invalid without a selection.
    TMuhtasarBeyanDonemi Donem() const;
    void Hazirla();
    void Kaydet();
    void EkBilgileriOku();
    void EkranTemizle();
    // The workplace grids as annex rows.
    QList<TMuhtasarEkIsyeri> Isyerleri() const;
    QList<TMuhtasarEkCalisan> Calisanlar() const;

private:
    void donemTipleriniDoldur();
    void donemSecimDegisti();
    void isyerleriniGoster(const QList<TMuhtasarEkIsyeri> &isyerleri, const QList<TMuhtasarEkCalisan> &calisanlar);
    QString para(Currency tutar) const;
    bool fKilit = false;
};

void MuhtasarBeyannamesiEkraniniKaydet();
