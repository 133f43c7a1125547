/*
 * Fills the trial balance grid of the operating book. The constructor binds the grid, the period
 * and the watch on vouchers; Liste reads the dates and the check box, fetches the rows through
 * IsletmeMizanSatirlari and moves them into the model.
 */
#include "opbook/ekran/IslMizan.h"
#include "ui_IslMizan.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/vxTarihAraligi.h"

#include <QCheckBox>
#include <QTableView>

TIsletme_Mizan::TIsletme_Mizan(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Isletme_Mizan"), QStringLiteral("Mizan"), QStringLiteral("İşletme Mizanı"),
                          QString(), parent),
      ui(std::make_unique<Ui::TIsletme_Mizan>())
{
    ui->setupUi(this);
    aTarihAraligi = ui->aTarihAraligi;
    cbSifirBakiyeler = ui->cbSifirBakiyeler;
    grListe = ui->grListe;
    mdListe = new TIslMizanModeli(this);
    listeyiBagla(grListe, mdListe, sHesapAdi, sHesapKodu);
    donemiBagla(aTarihAraligi);
    // Only the operating book's type is passed, as the rows come from that book.
    fisleriIzle(edtIsletme);
}

TIsletme_Mizan::~TIsletme_Mizan() = default;

bool TIsletme_Mizan::Liste()
{
    std::vector<TIslMizanSatiri> satirlar;
    QString hata;
    // The check box is read at each listing and its state is not kept elsewhere.
    if (!IsletmeMizanSatirlari(baslangic(), bitis(), cbSifirBakiyeler->isChecked(), satirlar, &hata)) {
        uyar(hata);
        return false;
    }
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

void IsletmeMizanEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_Mizan::staticMetaObject, [](QWidget *sahip) { return new TIsletme_Mizan(sahip); });
}
