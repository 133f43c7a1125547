#pragma once

#include "components/kontroller/GridYardimcilari.h"

#include "database/GridSatirlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"

#include <QLabel>
#include <QTableView>

#include <tuple>

using namespace Qt::StringLiterals;

// A view "gv" over a grid of a text, an integer, an amount and a check column, and a recorder of message boxes.

// A view "gv" over a grid of a text, an integer, an amount and a check column.
struct TOrnekGrid
{
    TGridGorunumu model;
    QTableView view;
    TGridKolonu ad, sayi, tutar, secim;
    explicit TOrnekGrid(const QList<QVariantList> &kayitlar = {})
    {
        model.Ad = u"gv"_s;
        view.setObjectName(u"gv"_s);
        for (const auto &[ad, baslik, tip] : {std::tuple{u"gvADI"_s, u"Adı"_s, u"String"_s},
                                              {u"gvSAYI"_s, u"Sayı"_s, u"Integer"_s},
                                              {u"gvTUTAR"_s, u"Tutar"_s, u"Currency"_s},
                                              {u"gvSECIM"_s, u"Seçim"_s, u"Boolean"_s}}) {
            TGridSutunu s;
            s.Ad = ad;
            s.Baslik = baslik;
            s.DegerTipi = tip;
            model.SutunEkle(s);
        }
        for (const QVariantList &k : kayitlar) {
            const int i = model.KayitEkle();
            for (int s = 0; s < k.size(); ++s)
                model.setDeger(i, s, k.at(s));
        }
        GridGorunumunuBagla(&view, &model);
        ad = GridKolonu(&view, u"GVADI"_s);
        sayi = GridKolonu(&view, u"gvSAYI"_s);
        tutar = GridKolonu(&view, u"gvTUTAR"_s);
        secim = GridKolonu(&view, u"gvSECIM"_s);
    }
};

inline QVariant tl(double d)
{
    return QVariant::fromValue(Currency::Ondalikli(d));
}

struct TMesajKaydi
{
    QStringList metinler, basliklar;
    TMesajKaydi()
    {
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            metinler << f.Metin->text();
            basliklar << f.windowTitle();
            return dgTamam;
        });
    }
    ~TMesajKaydi() { MesajYanitlayiciAta(nullptr); }
};
