#pragma once

#include "authority/sayfa/TarayiciSayfasi.h"

#include <QJsonArray>
#include <QTest>
#include <QWidget>

// A click of the user's own on the element of that id: a mouse press and release on the page's view over the
// middle of the element, which the page sees as a user gesture (a click by script is none). False without the
// element.
inline bool KullaniciTiklar(TTarayiciSayfasi &Sayfa, const QString &Id)
{
    const QJsonArray yer =
        Sayfa
            .Calistir(QStringLiteral("function(id){var e=document.getElementById(id);if(!e)return null;"
                                     "e.scrollIntoView();var r=e.getBoundingClientRect();"
                                     "return [r.left+r.width/2,r.top+r.height/2];}"),
                      {Id})
            .toArray();
    if (yer.size() != 2)
        return false;
    QWidget *gorunum = Sayfa.Gorunum();
    QWidget *hedef = gorunum->focusProxy() ? gorunum->focusProxy() : gorunum;
    QTest::mouseClick(hedef, Qt::LeftButton, {}, QPoint(qRound(yer[0].toDouble()), qRound(yer[1].toDouble())));
    return true;
}
