/*
 * Fills the profit analysis grid of the operating book. The constructor binds the grid, the model
 * and the period; Liste then reads the summary type and the dates, has IsletmeKarZararAnalizi
 * compute the rows and moves them into the model.
 */
#include "opbook/ekran/IslKarZararAnalizi.h"
#include "ui_IslKarZararAnalizi.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/vxTarihAraligi.h"

#include <QComboBox>
#include <QTableView>

TIsletme_KarZararAnalizi::TIsletme_KarZararAnalizi(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Isletme_KarZararAnalizi"), QStringLiteral("Kâr Zarar Analizi"),
                          QStringLiteral("İşletme Kâr Zarar Analizi"), QStringLiteral("İşletme Kâr Zarar Analizi.fr3"),
                          parent),
      ui(std::make_unique<Ui::TIsletme_KarZararAnalizi>())
{
    ui->setupUi(this);
    aTarihAraligi = ui->aTarihAraligi;
    cbTip = ui->cbTip;
    grListe = ui->grListe;
    mdListe = new TIslKarZararModeli(this);
    // Where the trial balance passes its name and code columns, this list passes the period column
    // twice, as its rows stand for months and not for accounts.
    listeyiBagla(grListe, mdListe, sDonem, sDonem);
    donemiBagla(aTarihAraligi);
}

TIsletme_KarZararAnalizi::~TIsletme_KarZararAnalizi() = default;

bool TIsletme_KarZararAnalizi::Liste()
{
    std::vector<TIslKarZararSatiri> satirlar;
    QString hata;
    // The position in cbTip becomes the enum value, so the entries must keep the order of
    // THesapOzetiTipi.
    if (!IsletmeKarZararAnalizi(QString(), -1, THesapOzetiTipi(cbTip->currentIndex()), baslangic(), bitis(), satirlar,
                                &hata)) {
        uyar(hata);
        return false;
    }
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

void IsletmeKarZararEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_KarZararAnalizi::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_KarZararAnalizi(sahip); });
}
