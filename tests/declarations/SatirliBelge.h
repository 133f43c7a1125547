#pragma once

// The provisional income-tax declaration of the newest version with every member filled and its list of books grown
// to many rows of Turkish texts, read by the engine: a large declaration for the tests and the benchmarks.
#include "DoluBelge.h"
#include "common/Currency.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

inline constexpr int kSatirliBelgeSurumu = 15;

// Null when the filled declaration could not be written or read.
inline std::unique_ptr<TVelnaXML> SatirliBelge(int satir)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("dolu.xml"));
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(TDoluBelge("GGECICI_1").Yaz("GGECICI_1", kSatirliBelgeSurumu)) <= 0)
        return nullptr;
    f.close();
    auto b = TVelnaXML::Olustur(QStringLiteral("GGECICI_1"));
    b->SetXSDSemasi(QStringLiteral("GGECICI_%1").arg(kSatirliBelgeSurumu));
    if (!b->AcDosya(yol))
        return nullptr;
    TXmlOgeler *defterler = b->beyanname()->Liste(QStringLiteral("ozel/vergiBildirimi/tutulanDefterTurleri"));
    for (int i = 0; i < satir; ++i) {
        TXmlOge *o = defterler->Add();
        o->Oge(QStringLiteral("ortakVkn"))->SetDeger(QString::number(1000000000 + i));
        o->Oge(QStringLiteral("unvan"))->SetDeger(QStringLiteral("ŞİRKET ÇAĞLAR İŞ ÖĞÜN %1 & ORTAKLARI").arg(i));
        o->Oge(QStringLiteral("defterTuru"))->SetDeger(QStringLiteral("1"));
        o->Oge(QStringLiteral("payOrani"))->SetDeger(QVariant::fromValue(Currency::HamDegerden(125000 + i)));
    }
    return b;
}
