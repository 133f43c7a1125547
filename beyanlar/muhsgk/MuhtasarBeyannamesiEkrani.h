#pragma once
// The withholding return worksheet "MUHTASAR BEYANNAME": the period of the firm's filing, the summary of its
// withholding records by payment kind with the offsets, worker counts and accrual summary, the payments other than
// wages, and the workplaces with their employee counts from the payroll; the save stores the workplace annex and
// the declaration (MuhtasarBeyannamesi.h).

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"
#include "framework/PelorinForm.h"

#include <QHash>
#include <QStringList>

#include <memory>

class QLineEdit;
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
    // The header boxes "1" .. "7" (tax office, its province and district, tax number, identity number, e-mail,
    // surname or title, name), "VDKODU", "TEL", the signatory "IMZA", the accountant's "MUHVKN", "MUHTCK",
    // "MUHADI" and "TARIH"; null for an unknown key.
    QLineEdit *BaslikKutusu(const QString &anahtar) const { return fBaslik.value(anahtar); }
    // The choices of the employee grid's workplace-code column: the codes of the workplace grid, in its order.
    const QStringList &IsyeriKodlari() const { return fIsyeriKodlari; }
    void IsyeriKodlariniYenile();
    // The worksheet as its paper form prints it: the boxes 1 to 7, the tables with their box numbers, the
    // payments other than wages and the workplaces.
    TCalismaBaskisi Baskisi() const;

private:
    void donemTipleriniDoldur();
    void basligiKur();
    void basligiDoldur();
    void donemSecimDegisti();
    void isyerleriniGoster(const QList<TMuhtasarEkIsyeri> &isyerleri, const QList<TMuhtasarEkCalisan> &calisanlar);
    QString para(Currency tutar) const;
    bool fKilit = false;
    QHash<QString, QLineEdit *> fBaslik;
    QStringList fIsyeriKodlari;
};

void MuhtasarBeyannamesiEkraniniKaydet();
