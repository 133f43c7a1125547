#include "ledger/ekran/MuavinEkrani.h"
#include "ui_MuavinEkrani.h"

#include "framework/vxTarihAraligi.h"

#include <QLineEdit>
#include <QTableView>

TMuavinEkrani::TMuavinEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi,
                             const QString &RaporDosyasi, QWidget *parent)
    : TDonemliListeEkrani(Ad, Baslik, GunlukCinsi, RaporDosyasi, parent), ui(std::make_unique<Ui::TMuavinEkrani>())
{
    ui->setupUi(this);
    aTarihAraligi = ui->aTarihAraligi;
    aHesapKodu1 = ui->aHesapKodu1;
    aHesapKodu2 = ui->aHesapKodu2;
    grListe = ui->grListe;
    donemiBagla(aTarihAraligi);
}

TMuavinEkrani::~TMuavinEkrani() = default;

bool TMuavinEkrani::Liste()
{
    QString hata;
    if (!satirlariHazirla(aHesapKodu1->text(), aHesapKodu2->text(), baslangic(), bitis(), hata)) {
        uyar(hata);
        return false;
    }
    return true;
}
