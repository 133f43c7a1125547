#pragma once

// A fully filled declaration of one version written straight from the binding data with libxml2's writer, in
// ISO-8859-9: every member of the version holds a value its type's facets accept, every list two items. It stands
// beside the engine as what a plain libxml2 program would write for the same tree.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <nlohmann/json.hpp>

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

class TDoluBelge
{
public:
    using json = nlohmann::json;

    // Reads the shared unit and the declaration's unit from the program's resources.
    explicit TDoluBelge(const std::string &beyan = "GGECICI_1")
    {
        for (const std::string &birim : {std::string("EBYN"), beyan}) {
            QFile f(QStringLiteral(":/bildirimler/%1.json").arg(QString::fromStdString(birim)));
            if (f.open(QIODevice::ReadOnly))
                fBirimler[birim] = json::parse(f.readAll().toStdString());
        }
        fHazir = fBirimler.size() == 2;
    }

    bool Hazir() const { return fHazir; }

    static bool Surumde(const std::string &surumler, int n)
    {
        if (surumler == "all" || surumler == "EBYN")
            return true;
        size_t i = 0;
        while (i < surumler.size()) {
            size_t son = 0;
            const int bas = std::stoi(surumler.substr(i), &son);
            i += son;
            int bit = bas;
            if (i < surumler.size() && surumler[i] == '-') {
                bit = std::stoi(surumler.substr(i + 1), &son);
                i += son + 1;
            }
            if (bas <= n && n <= bit)
                return true;
            while (i < surumler.size() && (surumler[i] == ';' || surumler[i] == ' '))
                ++i;
        }
        return false;
    }

    QByteArray Yaz(const std::string &birim, int surum) const
    {
        const json &b = fBirimler.at(birim);
        fKod = b["surumOnEki"].get<std::string>();
        xmlBufferPtr tampon = xmlBufferCreate();
        xmlTextWriterPtr w = xmlNewTextWriterMemory(tampon, 0);
        xmlTextWriterStartDocument(w, "1.0", "ISO-8859-9", nullptr);
        xmlTextWriterStartElement(w, x(b["belge"]["kokTag"].get<std::string>()));
        karmasikYaz(w, birim, *tip(birim, b["belge"]["kokTipi"], "karmasikTipler"), surum);
        xmlTextWriterEndElement(w);
        xmlTextWriterEndDocument(w);
        xmlFreeTextWriter(w);
        QByteArray sonuc(reinterpret_cast<const char *>(xmlBufferContent(tampon)), xmlBufferLength(tampon));
        xmlBufferFree(tampon);
        return sonuc;
    }

private:
    static const xmlChar *x(const std::string &s) { return reinterpret_cast<const xmlChar *>(s.c_str()); }

    const json *tip(const std::string &birim, const std::string &ad, const char *tur) const
    {
        const auto b = fBirimler.find(birim);
        if (b == fBirimler.end())
            return nullptr;
        for (const json &t : b->second[tur])
            if (t["ad"] == ad)
                return &t;
        return nullptr;
    }

    // A text the simple type accepts: its facets merged down the base chain, the base's value winning.
    std::string deger(std::string birim, std::string ad) const
    {
        json oz = json::object();
        std::string tur;
        for (;;) {
            if (const json *t = tip(birim, ad, "basitTipler")) {
                for (auto it = (*t)["ozellikler"].begin(); it != (*t)["ozellikler"].end(); ++it)
                    oz[it.key()] = it.value();
                ad = (*t)["taban"];
                // a base of the shared unit
                if (const std::string b = (*t)["tabanBirimi"]; !b.empty())
                    birim = b;
                continue;
            }
            if (ad == "TnonEmptyString_type") {
                oz["MinUzunluk"] = "1";
                ad = "Tstring_type";
                continue;
            }
            tur = ad;
            break;
        }
        auto sayi = [&](const char *ozellik, double yoksa) {
            return oz.contains(ozellik) ? std::stod(oz[ozellik].get<std::string>()) : yoksa;
        };
        if (tur == "Tdecimal_type" || tur == "TnonNegativeInteger_type" || tur == "TpositiveInteger_type" ||
            tur == "Tshort_type" || tur == "Tinteger_type") {
            const bool tam = tur != "Tdecimal_type";
            double v = tam ? 7 : 12.5;
            v = std::max(std::min(v, sayi("MaxDeger", v)), sayi("MinDeger", v));
            if (tam)
                return std::to_string(int64_t(v));
            char metin[64];
            std::snprintf(metin, sizeof metin, "%.2f", v);
            std::string s = metin;
            while (s.back() == '0')
                s.pop_back();
            if (s.back() == '.')
                s.pop_back();
            return s;
        }
        if (tur == "TdateEBeyanname_type")
            return "01012019";
        if (oz.contains("TamUzunluk"))
            return std::string("12345678901234567890").substr(0, size_t(sayi("TamUzunluk", 0)));
        // a digits-only type of a length range (a count, a tax or identity number of 10 or 11 digits)
        if (oz.contains("Pattern") && oz["Pattern"] == "\\d+")
            return std::string("12345678901234567890")
                .substr(0, size_t(std::clamp(12.0, sayi("MinUzunluk", 0), sayi("MaxUzunluk", 20))));
        // Turkish letters, so the encoding is exercised.
        static const QString metin = QString::fromUtf8("ŞirketÇağlarİşÖğünÜçgenŞahinEğitimÇınar");
        const int uzunluk = int(std::clamp(12.0, sayi("MinUzunluk", 0), sayi("MaxUzunluk", 1000)));
        return metin.left(uzunluk).toStdString();
    }

    void karmasikYaz(xmlTextWriterPtr w, const std::string &birim, const json &t, int surum) const
    {
        // Attributes come before the element's children in the writer.
        for (const json &u : t["uyeler"])
            if (u["cins"] == "attribute" && Surumde(u["surumler"], surum))
                xmlTextWriterWriteAttribute(w, x(u["tag"]),
                                            x(u["tag"] == "kodVer"       ? fKod
                                              : u["tag"] == "paraBirimi" ? std::string("TRY")
                                                                         : deger(ub(birim, u), u["tip"])));
        for (const json &u : t["uyeler"]) {
            if (u["cins"] != "element" || !Surumde(u["surumler"], surum))
                continue;
            const std::string b = ub(birim, u);
            const std::string liste = u["liste"];
            xmlTextWriterStartElement(w, x(u["tag"]));
            if (!liste.empty()) {
                const json *l = tip(birim, liste, "listeTipleri");
                for (int i = 0; i < 2; ++i) {
                    xmlTextWriterStartElement(w, x((*l)["ogeTag"]));
                    karmasikYaz(w, b, *tip(b, (*l)["ogeTipi"], "karmasikTipler"), surum);
                    xmlTextWriterEndElement(w);
                }
            } else if (const json *k = tip(b, u["tip"], "karmasikTipler")) {
                karmasikYaz(w, b, *k, surum);
            } else {
                xmlTextWriterWriteString(w, x(deger(b, u["tip"])));
            }
            xmlTextWriterEndElement(w);
        }
    }

    static std::string ub(const std::string &birim, const json &u)
    {
        const std::string b = u["tipBirimi"];
        return b.empty() ? birim : b;
    }

    std::map<std::string, json> fBirimler;
    bool fHazir = false;
    mutable std::string fKod;
};
