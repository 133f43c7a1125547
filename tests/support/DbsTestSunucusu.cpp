#include "tests/support/DbsTestSunucusu.h"

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

ordered_json cevap(const QString &hataKodu, const ordered_json &sonuc = nullptr)
{
    ordered_json j{{"status", hataKodu.isEmpty() ? 200 : 400},
                   {"statusMessage", hataKodu.isEmpty() ? "OK" : "HATA"},
                   {"errorCode", hataKodu.toStdString()},
                   {"errorMessage", hataKodu.isEmpty() ? "" : ("Hata " + hataKodu.toStdString())}};
    if (!sonuc.is_null())
        j["resultContainer"] = sonuc;
    return j;
}

} // namespace

TDbsTestSunucusu::TDbsTestSunucusu()
{
    Sunucu.Ekle("POST", "/rs/auth/login", [this](const TTestIstegi &) {
        TTestYaniti y = Json(cevap(EntegratorHataKodu));
        if (EntegratorHataKodu.isEmpty())
            y.Basliklar.append({"token", yeniToken("ENT").toUtf8()});
        return y;
    });
    Sunucu.Ekle("POST", "/rs/auth/authorizewith", [this](const TTestIstegi &) {
        TTestYaniti y = Json(cevap(SmmmHataKodu));
        // Blanks around the value: the client must read the value alone. (A blank before the colon is not HTTP;
        // Qt drops such a line.)
        y.Basliklar.append({"TOKEN-Smmm", " " + yeniToken("SMMM").toUtf8() + " "});
        return y;
    });
    Sunucu.Ekle("GET", "/rs/auth/switch/*", [this](const TTestIstegi &) {
        if (MukellefCevabiHam)
            return TTestYaniti::Metin(200, MukellefHamCevabi);
        TTestYaniti y = Json(cevap(MukellefHataKodu));
        y.Basliklar.append({"ToKeN_Mukellef", yeniToken("MUK").toUtf8()});
        return y;
    });
    Sunucu.Ekle("GET", "/rs/api/kullanici/defterdegistir/*", [this](const TTestIstegi &) {
        TTestYaniti y = Json(cevap(QString()));
        y.Basliklar.append({"tokenDefter", yeniToken("DEF").toUtf8()});
        return y;
    });
    Sunucu.Ekle("POST", "/rs/api/user/logout", [this](const TTestIstegi &istek) {
        CikisTokenlari << QString::fromUtf8(QByteArray::fromPercentEncoding(istek.Baslik("Token")));
        return Json(cevap(QString()));
    });
    Sunucu.Ekle("GET", "/rs/api/kullanici/defter", [this](const TTestIstegi &) {
        return Json(cevap(QString(), Defterler));
    });
    // "search/<kind>", and the special names keyed by their name.
    Sunucu.Ekle("POST", "/rs/api/sistemvarliklari/*", [this](const TTestIstegi &istek) {
        QByteArray ad = istek.Yol.mid(qsizetype(strlen("/rs/api/sistemvarliklari/")));
        if (ad.startsWith("search/"))
            ad = ad.mid(7);
        const QString tur = QString::fromUtf8(ad);
        if (Varliklar.contains(tur))
            return Varliklar.value(tur);
        return Json(cevap(QString(), ordered_json::array()));
    });
    Sunucu.Ekle("POST", "/rs/api/sabitkiymet/devirfisisearch", [this](const TTestIstegi &) {
        if (DevirAramaYaniti)
            return *DevirAramaYaniti;
        return Json(cevap(QString(), ordered_json{{"kayitlar", DevirFisleri}}));
    });
    Sunucu.Ekle("POST", "/rs/api/sabitkiymet/devirfisiupdate", [this](const TTestIstegi &) {
        if (DevirGuncellemeYaniti)
            return *DevirGuncellemeYaniti;
        return Json(cevap(DevirGuncellemeHataKodu));
    });
    // "<tur>/save" and "<tur>/delete"
    Sunucu.Ekle("POST", "/rs/api/belge/*", [this](const TTestIstegi &istek) {
        if (BelgeYaniti)
            return *BelgeYaniti;
        const QList<QByteArray> parca = istek.Yol.mid(qsizetype(strlen("/rs/api/belge/"))).split('/');
        const ordered_json govde = ordered_json::parse(istek.Govde.toStdString(), nullptr, false);
        if (parca.size() != 2 || (parca[0] != "gider" && parca[0] != "gelir") || !govde.is_object())
            return Json(cevap(u"40000001"_s), 400);
        const bool sil = parca[1] == "delete";
        const QString id = govde.contains("id") && govde.at("id").is_string()
                               ? QString::fromStdString(govde.at("id").get<std::string>())
                               : QString();
        const bool reddet =
            !BelgeHataKodu.isEmpty() &&
            (sil || BelgeRetSiraNo.isEmpty() ||
             (govde.contains("belgeSiraNo") && govde.at("belgeSiraNo") == BelgeRetSiraNo.toStdString()));
        if (reddet)
            return Json(cevap(BelgeHataKodu), BelgeRetDurumu);
        if (sil) {
            if (!Belgeler.contains(id))
                return Json(
                    ordered_json{{"status", 404}, {"errorCode", "40400001"}, {"errorMessage", "Belge bulunamadı"}},
                    200);
            Belgeler.remove(id);
            return Json(cevap(QString(), ordered_json{{"id", id.toStdString()}}));
        }
        const QString yeni = Belgeler.contains(id) ? id : u"BLG-%1"_s.arg(++BelgeSayaci);
        ordered_json b = govde;
        b["tur"] = parca[0].toStdString();
        Belgeler.insert(yeni, b);
        return Json(cevap(QString(), ordered_json{{"id", yeni.toStdString()}}));
    });
}

bool TDbsTestSunucusu::Baslat()
{
    return Sunucu.Baslat();
}

TTestYaniti TDbsTestSunucusu::Json(const ordered_json &j, int durum)
{
    return TTestYaniti::Metin(durum, QByteArray::fromStdString(j.dump()), "application/json; charset=utf-8");
}

QList<TTestIstegi> TDbsTestSunucusu::Istekler(const QByteArray &yol) const
{
    QList<TTestIstegi> l;
    for (const TTestIstegi &i : Sunucu.Istekler)
        if (i.Yol == "/rs/" + yol)
            l << i;
    return l;
}

QString TDbsTestSunucusu::yeniToken(const char *on)
{
    return QString::fromLatin1(on) + u'-' + QString::number(++Sayac);
}
