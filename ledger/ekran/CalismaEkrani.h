#pragma once

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/PelorinForm.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"

#include <QAbstractItemView>
#include <QDate>
#include <QHeaderView>
#include <QString>
#include <QTableView>

#include <functional>

// The ledger's work-area screens: the form's registered name and its controller as a work screen with its title
// and the activity log's record kind.
inline TVelnaForm *CalismaEkraniKur(TPelorinForm *form, const QString &ad, const QString &baslik,
                                    const QString &gunlukCinsi = QString())
{
    form->setObjectName(ad);
    auto *kontrol = new TVelnaForm(form);
    kontrol->setObjectName(QStringLiteral("VelnaForm1"));
    kontrol->setFormBasligi(baslik);
    kontrol->setFormTipi(tftCalismaEkrani);
    kontrol->setKayitGunluguIslemCinsi(gunlukCinsi.isEmpty() ? baslik : gunlukCinsi);
    return kontrol;
}

// A work screen's read-only list: whole rows, one at a time, the column uzayan taking the spare width.
inline void ListeGridiniHazirla(QTableView *grid, QAbstractItemModel *model, int uzayan)
{
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(uzayan, QHeaderView::Stretch);
    grid->verticalHeader()->hide();
}

// Each column at least as wide as its header's text under the header's font and style: set again whenever the
// model resets or its columns change (a reset gives every section the default width back). Wider columns, and
// what the user narrows later, are left alone.
inline void BasliklariSigdir(QTableView *grid)
{
    QHeaderView *h = grid->horizontalHeader();
    const auto sigdir = [h] {
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(i) && h->sectionResizeMode(i) == QHeaderView::Interactive &&
                h->sectionSize(i) < h->sectionSizeHint(i))
                h->resizeSection(i, h->sectionSizeHint(i));
    };
    sigdir();
    QObject::connect(h, &QHeaderView::sectionCountChanged, h, sigdir);
    if (QAbstractItemModel *m = grid->model()) {
        QObject::connect(m, &QAbstractItemModel::modelReset, h, sigdir);
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, h, sigdir);
    }
}

// The same list made in code, under its object name.
inline QTableView *ListeGridiKur(QWidget *sahip, const QString &ad, QAbstractItemModel *model, int uzayan)
{
    auto *grid = new QTableView(sahip);
    grid->setObjectName(ad);
    ListeGridiniHazirla(grid, model, uzayan);
    return grid;
}

// Prints a work screen's list through the print preview, the period shown as the report's date.
inline void ListeyiYazdir(QTableView *grid, const QString &raporDosyasi, const QString &raporAdi,
                          const QDate &baslangic, const QDate &bitis)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = raporDosyasi;
    istek.RaporAdi = raporAdi;
    istek.SonRaporuTemizle = true;
    istek.Grid = grid;
    istek.Degiskenler = {{QStringLiteral("RaporTarihi"),
                          QStringLiteral("%1 - %2").arg(TarihiKisaMetneCevir(baslangic), TarihiKisaMetneCevir(bitis))}};
    RaporuYazdir(istek);
}

// The working year, or this year while no firm is chosen.
inline int CalismaYili()
{
    return Firma.Yil >= 1900 ? int(Firma.Yil) : QDate::currentDate().year();
}

// A screen's date range set to the whole working year.
inline void CalismaYilinaAralikAta(TvxDateEdit *baslangic, TvxDateEdit *bitis)
{
    const int yil = CalismaYili();
    baslangic->setDate(QDate(yil, 1, 1));
    bitis->setDate(QDate(yil, 12, 31));
}

// A work screen over a range of the working year: the range starts on the year; "Hazırla" and the opening prepare,
// "Yazdır" prints, and a firm or year change sets the year's range again and prepares anew.
inline void YillikCalismaEkraniBagla(TVelnaForm *kontrol, TvxDateEdit *bas, TvxDateEdit *bit,
                                     const std::function<void()> &hazirla, const std::function<void()> &yazdir)
{
    CalismaYilinaAralikAta(bas, bit);
    TIslemler *is = kontrol->Islemler();
    is->Hazirla->OnGerceklestir = hazirla;
    is->Yazdir->OnGerceklestir = yazdir;
    kontrol->OnCreate = hazirla;
    const auto yenile = [bas, bit, hazirla] {
        CalismaYilinaAralikAta(bas, bit);
        hazirla();
    };
    kontrol->Olaylar()->OnFirmaDegisti = yenile;
    kontrol->Olaylar()->OnYilDegisti = yenile;
}
