#pragma once

#include "ledger/ekran/ListeEkrani.h"
#include "opbook/DefterBeyanKodlari.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// The ledger-declaration service's reference lists of PEL_ISL_DBS_KODLAR: one kind or all (shared rows and the
// current firm's), and their update from the service.

class QComboBox;
class QTableView;
class TOzelIslem;
class TDBSKodModeli;
namespace Ui {
class TDefterBeyan_SistemVarliklari_Guncelle;
}
namespace Rapor {
class TModelVeriSeti;
}

class TDefterBeyan_SistemVarliklari_Guncelle : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TDefterBeyan_SistemVarliklari_Guncelle(QWidget *parent = nullptr);
    ~TDefterBeyan_SistemVarliklari_Guncelle() override;

    QComboBox *aVarlikTuru = nullptr;
    QTableView *grListe = nullptr;
    TDBSKodModeli *mdListe = nullptr;
    TOzelIslem *oiGuncelle = nullptr;
    QAction *actDBS_Guncelle = nullptr;

    bool Liste();
    void SutunlariAyarla();
    void Guncelle();

protected:
    void hazirla() override { Liste(); }

private:
    void yazdir();
    std::unique_ptr<Ui::TDefterBeyan_SistemVarliklari_Guncelle> ui;
    // The listed codes as the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
};

void DefterBeyanSistemVarliklariEkraniniKaydet();
