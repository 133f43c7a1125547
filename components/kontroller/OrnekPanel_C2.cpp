#include "components/kontroller/OrnekPanel_C2.h"

#include "common/Currency.h"
#include "components/kontroller/AyarGrid.h"
#include "components/kontroller/GridIcerik.h"
#include "database/GridSatirlari.h"
#include "framework/GridBaglantisi.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget *GridOrnekPaneli()
{
    auto *panel = new QWidget;
    auto *l = new QVBoxLayout(panel);
    l->addWidget(new QLabel(u"Fiş satırları (yürüyen bakiye)"_s, panel));
    auto *view = new QTableView(panel);
    view->setObjectName(u"gvOrnek"_s);
    auto *model = new TGridGorunumu(view);
    for (const auto &[ad, baslik, tip] : {std::tuple{u"gvOrnekACIKLAMA"_s, u"Açıklama"_s, u"String"_s},
                                          {u"gvOrnekBORC"_s, u"Borç"_s, u"Currency"_s},
                                          {u"gvOrnekALACAK"_s, u"Alacak"_s, u"Currency"_s},
                                          {u"gvOrnekBAKIYE"_s, u"Bakiye"_s, u"Currency"_s}}) {
        TGridSutunu s;
        s.Ad = ad;
        s.Baslik = baslik;
        s.DegerTipi = tip;
        model->SutunEkle(s);
    }
    const struct
    {
        const char16_t *aciklama;
        double borc, alacak;
    } satirlar[] = {{u"Açılış", 1500, 0}, {u"Kira ödemesi", 0, 750}, {u"Satış", 2250.5, 0}};
    for (const auto &s : satirlar) {
        const int k = model->KayitEkle();
        model->setDeger(k, 0, QString::fromUtf16(s.aciklama));
        model->setDeger(k, 1, QVariant::fromValue(Currency::Ondalikli(s.borc)));
        model->setDeger(k, 2, QVariant::fromValue(Currency::Ondalikli(s.alacak)));
    }
    GridGorunumunuBagla(view, model);
    Grid_YuruyenBakiyeHesapla(GridKolonu(view, u"gvOrnekBORC"_s), GridKolonu(view, u"gvOrnekALACAK"_s),
                              GridKolonu(view, u"gvOrnekBAKIYE"_s));
    Grid_KolonGenisligiHesapla(view, 4, 300);
    l->addWidget(view);

    l->addWidget(new QLabel(u"Ayar tablosu (özellik ızgarası)"_s, panel));
    auto *izgara = new TIzgara(panel);
    izgara->setColCount(3);
    izgara->setRowCount(4);
    izgara->setIzgaraTipi(itOzellikIzgarasi);
    izgara->GridLineColor = 0x808080;
    izgara->setCells(1, 0, u"Özellik"_s);
    izgara->setCells(2, 0, u"Değer"_s);
    izgara->SatirOzelligi(1, u"Yıl"_s, u"2024"_s, edSpinEdit, 0);
    izgara->SatirOzelligi(2, u"Dönem başı"_s, u"01.01.2024"_s, edDateEdit, 0);
    izgara->SatirOzelligi(3, u"Vergi dairesi"_s, u"Kadıköy"_s, edComboList, 0);
    izgara->setColumnWidth(1, 140);
    izgara->setColumnWidth(2, 160);
    l->addWidget(izgara);
    return panel;
}
