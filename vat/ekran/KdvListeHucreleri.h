#pragma once

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "framework/vxTarih.h"

#include <QDate>
#include <QStandardItem>
#include <QString>

// What the VAT list screens share: the range they list and the cells of their rows.

struct TKdvListeAraligi
{
    QDate Baslangic;
    QDate Bitis;
};

// The range on the screen, a blank end standing for the first or last day of the year.
inline TKdvListeAraligi KdvListeAraligi(const TvxDateEdit *baslangic, const TvxDateEdit *bitis, int yil)
{
    return {TarihDoluMu(baslangic->Date()) ? baslangic->Date() : QDate(yil, 1, 1),
            TarihDoluMu(bitis->Date()) ? bitis->Date() : QDate(yil, 12, 31)};
}

inline QStandardItem *KdvMetinHucresi(const QString &metin)
{
    return new QStandardItem(metin);
}

// An amount, right-aligned.
inline QStandardItem *KdvParaHucresi(Currency tutar, int yil, TParaMetniSecenekleri secenekler = {})
{
    auto *o = new QStandardItem(ParaMetni(tutar, yil, secenekler));
    o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return o;
}
