#pragma once
// The withholding return over the base screen: a data-entry screen whose every page, attachment and grid is bound
// to the document; it computes nothing, so its disabled fields show what a loaded return holds. "Ek :" and the
// attachments' page control follow each other. The culture incentive's taxpayer rows, a single element in the
// binding, are written and read as the schema's repeated element.

#include "declarations/ekran/BazBeyanname.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

class QTableView;
class TGridGorunumu;
namespace Ui {
class TBeyanname_MUHTASAR;
}

class TBeyanname_MUHTASAR : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TBeyanname_MUHTASAR(QWidget *parent = nullptr);
    ~TBeyanname_MUHTASAR() override;

    std::unique_ptr<Ui::TBeyanname_MUHTASAR> gui;

    TGridGorunumu *Model(const QString &gorunum) const { return fModeller.value(gorunum); }
    int Sutun(const QString &gorunum, const QString &uye) const;
    // The code list read for the version, by its name: each row's fields.
    QList<QVariantMap> KodListesi(const QString &liste) const { return fKodlar.value(liste); }
    // Controls and grids whose element the binding does not have (none expected).
    QStringList BaglanamayanAlanlar;

    void BeyannameyiAc() override;

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override;
    void XmlOlusturuluyor(_xmlDoc *xml) override;

private:
    TGridGorunumu *izgaraKur(QTableView *v, const QStringList &uyeler, const QStringList &basliklar);
    void kodListeleriniOku();

    QHash<QString, TGridGorunumu *> fModeller;
    QHash<QString, QList<QVariantMap>> fKodlar;
    QSet<QString> fBildirilenEksikler;
    bool fEkKilidi = false;
};

void MuhtasarEkraniniKaydet();
