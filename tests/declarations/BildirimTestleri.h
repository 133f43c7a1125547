#pragma once

// What the tests of the shipped bindings share: the test data folder, a unit's data file from the resources, a
// declaration's bytes as a file, the element paths and children of a written declaration.
#include "DoluBelge.h"
#include "declarations/XmlBelgesi.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace bildirimtesti {

inline QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

// The data folder's XSD folder, where the authority's own schema files of a version are dropped in.
inline QString idareXsdKlasoru()
{
    return QDir::cleanPath(QStringLiteral(PELORIN_TEST_VERI) + QStringLiteral("/../../../data/XSD"));
}

// The unit's data file as the program carries it; null when the resource is missing.
inline nlohmann::json birimJson(const QString &birim)
{
    QFile f(QStringLiteral(":/bildirimler/") + birim + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        return nlohmann::json();
    return nlohmann::json::parse(f.readAll().toStdString());
}

// The first object of the array whose key holds the name.
inline const nlohmann::json *bul(const nlohmann::json &dizi, const std::string &ad, const char *anahtar = "ad")
{
    for (const nlohmann::json &o : dizi)
        if (o[anahtar] == ad)
            return &o;
    return nullptr;
}

// The bytes as a file, so the document reads them in their own encoding.
inline QString dosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &baytlar)
{
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(baytlar);
    return yol;
}

inline std::set<int> aralik(int bas, int son)
{
    std::set<int> s;
    for (int n = bas; n <= son; ++n)
        s.insert(n);
    return s;
}

// The tags of the element children of the element at the path of tags below the root.
inline QStringList cocuklar(_xmlDoc *xml, const QStringList &yol)
{
    xmlNodePtr n = xmlDocGetRootElement(xml);
    for (const QString &tag : yol) {
        xmlNodePtr c = n ? n->children : nullptr;
        while (c && !(c->type == XML_ELEMENT_NODE && tag == QString::fromUtf8(reinterpret_cast<const char *>(c->name))))
            c = c->next;
        n = c;
    }
    QStringList adlar;
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            adlar << QString::fromUtf8(reinterpret_cast<const char *>(c->name));
    return adlar;
}

inline QStringList cocuklar(_xmlDoc *xml, const QString &yol)
{
    return cocuklar(xml, yol.split(u'/', Qt::SkipEmptyParts));
}

// Every element of the written XML by its path, list items unnumbered: below ozel from ozel down
// ("ekler/karDagitim/karDagitimSatiri/od"), the root's other children under "beyanname/".
inline void yollariTopla(xmlNodePtr n, const QString &onEk, std::set<QString> &yollar)
{
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        const QString yol = onEk + QString::fromUtf8(reinterpret_cast<const char *>(c->name));
        yollar.insert(yol);
        yollariTopla(c, yol + u'/', yollar);
    }
}

inline std::set<QString> yazilanYollar(TVelnaXML &belge)
{
    belge.KaydetBaytlar();
    std::set<QString> yollar;
    xmlNodePtr kok = xmlDocGetRootElement(belge.XML());
    if (!kok)
        return yollar;
    for (xmlNodePtr c = kok->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        const QString ad = QString::fromUtf8(reinterpret_cast<const char *>(c->name));
        if (ad == QStringLiteral("ozel")) {
            yollariTopla(c, QString(), yollar);
        } else {
            yollar.insert(QStringLiteral("beyanname/") + ad);
            yollariTopla(c, QStringLiteral("beyanname/") + ad + u'/', yollar);
        }
    }
    return yollar;
}

// The written bytes against their golden file under the test data folder; ALTIN_GUNCELLE=1 writes the file anew
// (check the difference before keeping it).
inline void altinlaKarsilastir(const QByteArray &yazilan, const QString &ad)
{
    const QString yol = veri(ad);
    if (qEnvironmentVariableIntValue("ALTIN_GUNCELLE") == 1) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
        f.write(yazilan);
        return;
    }
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    EXPECT_EQ(f.readAll(), yazilan) << ad.toStdString();
}

// The engine's document of the fully filled file of the version (DoluBelge.h), read through a file in its own
// encoding. Every version's round trip is the table's (test_veri_surumtablosu.cpp); a binding's golden files and the
// schema of another version refusing it are its own.
inline std::unique_ptr<TVelnaXML> doluDosyaBelgesi(const QString &birim, int surum)
{
    const TDoluBelge dolu(birim.toStdString());
    EXPECT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    const QString sema = birim.left(birim.lastIndexOf(u'_')) + u'_' + QString::number(surum);
    auto belge = TVelnaXML::Olustur(birim);
    belge->SetXSDSemasi(sema);
    EXPECT_TRUE(
        belge->AcDosya(dosyaYaz(klasor, sema + QStringLiteral("_dolu.xml"), dolu.Yaz(birim.toStdString(), surum))));
    return belge;
}

// The first item of a list in the tree, added when the list is empty.
inline TXmlOge *satir(TXmlOge *kok, const QString &listeYolu)
{
    TXmlOgeler *l = kok->Liste(listeYolu);
    return l->Count() ? l->GetItem(0) : l->Add();
}

} // namespace bildirimtesti
