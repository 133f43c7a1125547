#pragma once

// Shared pieces of the internet tax office page tests: the stand-in's pages, waiting for a load, the requests of a
// path, the desktop's browser replaced by a catcher, and the log of the run.

#include "authority/sayfa/TarayiciSayfasi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/TestYakalayicilari.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// The tax office host's start page and the main page of a session.
inline void IvdSayfalariniEkle(TGibTestSunucusu &Gib)
{
    Gib.Sunucu.Ekle("GET", "/",
                    TTestYaniti::Metin(200,
                                       "<html><head><meta charset='utf-8'><title>İnternet Vergi Dairesi</title>"
                                       "</head><body><h1>BAŞLANGIÇ</h1></body></html>",
                                       "text/html; charset=utf-8"));
    Gib.Sunucu.Ekle("GET", "/intvrg_side/main.jsp",
                    TTestYaniti::Metin(200,
                                       "<html><head><meta charset='utf-8'><title>Ana Sayfa</title></head>"
                                       "<body><h1>ANA SAYFA</h1></body></html>",
                                       "text/html; charset=utf-8"));
}

inline void YuklemeyiBekle(TTarayiciSayfasi &Sayfa)
{
    if (Sayfa.Yukleniyor())
        Sayfa.Bekle();
}

// The targets (path and query) of the requests of that path, in arrival order.
inline QList<QByteArray> IstenenYollar(const TTestSunucu &Sunucu, const QByteArray &Yol)
{
    QList<QByteArray> sonuc;
    for (const TTestIstegi &i : Sunucu.Istekler)
        if (i.Yol == Yol)
            sonuc << i.Hedef;
    return sonuc;
}

