// The single-entry book's documents sent to and deleted from the ledger-declaration service without the program:
// the request body of a document, what an answer says, and the runs against the stand-in on the real schema with
// the ids stored on the vouchers, refusals and broken answers that keep what the book holds, and the log.
#include "authority/DefterBeyan.h"
#include "database/CalismaBaglami.h"
#include "database/FbVeritabani.h"
#include "opbook/DefterBeyanBelgeleri.h"
#include "opbook/ekran/DefterBeyanBelgeGonderimi.h"
#include "tests/support/DbsTestSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 ham)
{
    return Currency::HamDegerden(ham);
}

ordered_json govde(int tur, const QVariantMap &belge, const std::vector<QVariantMap> &satirlar)
{
    return ordered_json::parse(DBSBelgeGovdesi(tur, belge, satirlar).toStdString());
}

} // namespace

// The document's members by the service's names, its lines under "kalemler" with the members of their side only;
// amounts exactly as the four decimals hold them; a known document goes with its id and "updated".
TEST(DBSBelgeGovdesi, MembersLinesAndKnownDocument)
{
    QVariantMap b{{u"BELGE_DBS_GUID"_s, u"G-1"_s},
                  {u"BELGE_KAYIT_TARIHI"_s, QDate(2024, 3, 5)},
                  {u"BELGE_TARIHI"_s, QDate()},
                  {u"BELGE_SERI_NO"_s, u"FA"_s},
                  {u"BELGE_SIRA_NO"_s, u"10"_s},
                  {u"BELGE_TCKNVKN"_s, u"9876543210"_s},
                  {u"BELGE_AD"_s, u"Ali"_s},
                  {u"BELGE_IADE"_s, false},
                  {u"BELGE_NIHAI_TUKETICI"_s, true},
                  {u"BELGE_TUR_KODU"_s, u"1"_s},
                  {u"BELGE_TOPLAM_TUTAR"_s, QVariant::fromValue(tl(12345678))},
                  {u"BELGE_STOPAJ"_s, QVariant::fromValue(tl(-5))}};
    const std::vector<QVariantMap> satirlar = {
        {{u"aciklama"_s, u"Toner"_s},
         {u"miktar"_s, 2.5},
         {u"tutar"_s, QVariant::fromValue(tl(2000000))},
         {u"giderKayitTuruKodu"_s, u"3"_s},
         {u"satisTuruKodu"_s, u"1"_s},
         {u"BELGE_AD"_s, u"Ali"_s}},
        {{u"aciklama"_s, u"Kağıt"_s}},
    };
    const ordered_json g = govde(0, b, satirlar);
    EXPECT_FALSE(g.contains("id"));
    EXPECT_FALSE(g.contains("updated"));
    EXPECT_EQ(g.at("guid"), "G-1");
    EXPECT_EQ(g.at("kayitTarihi"), "2024-03-05 12:00:00");
    EXPECT_EQ(g.at("belgeTarihi"), "") << "no document date";
    EXPECT_EQ(g.at("belgeSeriNo"), "FA");
    EXPECT_EQ(g.at("tcknVkn"), "9876543210");
    EXPECT_EQ(g.at("nihaiTuketici"), true);
    EXPECT_EQ(g.at("iade"), false);
    EXPECT_EQ(g.at("giderBelgeTuruKodu"), "1");
    EXPECT_FALSE(g.contains("gelirBelgeTuruKodu"));
    EXPECT_EQ(g.at("toplamTutar").dump(), "1234.5678");
    EXPECT_EQ(g.at("stopajTutari").dump(), "-0.0005");
    EXPECT_EQ(g.at("krediKartiTutari"), "") << "a member the document lacks goes empty";
    ASSERT_EQ(g.at("kalemler").size(), 2u);
    const ordered_json &k = g.at("kalemler")[0];
    EXPECT_EQ(k.at("aciklama"), "Toner");
    EXPECT_EQ(k.at("miktar").dump(), "2.5");
    EXPECT_EQ(k.at("tutar").dump(), "200");
    EXPECT_EQ(k.at("giderKayitTuruKodu"), "3");
    EXPECT_FALSE(k.contains("satisTuruKodu")) << "an income member on an expense line";
    EXPECT_FALSE(k.contains("BELGE_AD")) << "the document's fields stay off the lines";
    EXPECT_EQ(g.at("kalemler")[1].dump(), R"({"aciklama":"Kağıt"})");

    b[u"BELGE_DBS_ID"_s] = u" BLG-7 "_s;
    const ordered_json gelir = govde(1, b, satirlar);
    EXPECT_EQ(gelir.at("id"), "BLG-7");
    EXPECT_EQ(gelir.at("updated"), true);
    EXPECT_EQ(gelir.at("gelirBelgeTuruKodu"), "1");
    EXPECT_EQ(gelir.at("kalemler")[0].at("satisTuruKodu"), "1");
    EXPECT_FALSE(gelir.at("kalemler")[0].contains("giderKayitTuruKodu"));
}

// What an answer says, by its form and status: an id for a send, the service's message with its code for a
// refusal whatever the status, a Turkish text for anything else.
TEST(DBSBelgeCevabi, ByFormAndStatus)
{
    const struct
    {
        const char *cevap;
        int durum;
        bool kimlik;
        bool basarili;
        const char *id;
        const char *mesaj;
    } durumlar[] = {
        {R"({"errorCode":"","resultContainer":{"id":"BLG-1"}})", 200, true, true, "BLG-1", ""},
        {R"({"resultContainer":{"id":77}})", 200, true, true, "77", ""},
        {R"({"errorCode":null,"resultContainer":" X9 "})", 201, true, true, "X9", ""},
        {R"({"errorCode":""})", 200, false, true, "", ""},
        {R"({"errorCode":"","resultContainer":{}})", 200, true, false, "",
         "Defter Beyan Sistemi belgeye kimlik vermedi; belge gönderilmiş sayılmadı."},
        {R"({"resultContainer":{"id":"123456789012345678901234567890123"}})", 200, true, false, "",
         "Defter Beyan Sistemi'nin verdiği belge kimliği geçersiz (en çok 32 karakter, boşluksuz olmalı); belge "
         "gönderilmiş sayılmadı."},
        {R"({"resultContainer":{"id":"A B"}})", 200, true, false, "",
         "Defter Beyan Sistemi'nin verdiği belge kimliği geçersiz (en çok 32 karakter, boşluksuz olmalı); belge "
         "gönderilmiş sayılmadı."},
        {R"({"errorCode":"40100001","errorMessage":"Belge tarihi dönem dışında"})", 200, true, false, "",
         "Belge tarihi dönem dışında [40100001]"},
        {R"({"errorCode":"40100001","errorMessage":"Belge tarihi dönem dışında"})", 400, true, false, "",
         "Belge tarihi dönem dışında [40100001]"},
        {R"({"errorCode":40100002,"resultContainer":{"id":"BLG-2"}})", 200, true, false, "",
         "Defter Beyan Sistemi isteği kabul etmedi. [40100002]"},
        {R"({"resultContainer":{"id":"BLG-2"}})", 500, true, false, "",
         "Defter Beyan Sistemi isteği kabul etmedi (HTTP 500)."},
        {"<html>Bad gateway</html>", 502, true, false, "",
         "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil (HTTP 502)."},
        {R"([{"id":"BLG-3"}])", 200, true, false, "",
         "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil."},
        {R"({"resultContainer":{"id":"BLG-3")", 200, true, false, "",
         "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil."},
        {"", -1, false, false, "", "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil."},
    };
    for (const auto &d : durumlar) {
        const TDBSBelgeCevabi c = DBSBelgeCevabiniOku(QString::fromUtf8(d.cevap), d.durum, d.kimlik);
        EXPECT_EQ(c.Basarili, d.basarili) << d.cevap << " " << d.durum;
        EXPECT_EQ(c.Id, QString::fromUtf8(d.id)) << d.cevap;
        EXPECT_EQ(c.Mesaj, QString::fromUtf8(d.mesaj)) << d.cevap << " " << d.durum;
    }
}

// A hostile message is shown bounded, without control characters, and still names its code.
TEST(DBSBelgeCevabi, HostileMessageIsBounded)
{
    const std::string uzun = "Satır\n\t\x01\x1b[31m" + std::string(100000, 'y');
    const ordered_json j{{"errorCode", "4010" + std::string(2000, '9')}, {"errorMessage", uzun}};
    const TDBSBelgeCevabi c = DBSBelgeCevabiniOku(QString::fromStdString(j.dump()), 200, true);
    EXPECT_FALSE(c.Basarili);
    EXPECT_LE(c.Mesaj.size(), kDBSMesajSiniri);
    EXPECT_TRUE(c.Mesaj.startsWith(u"Satır [31m"_s)) << c.Mesaj.left(40).toStdString();
    for (const QChar h : c.Mesaj)
        ASSERT_NE(h.category(), QChar::Other_Control) << int(h.unicode());
    EXPECT_EQ(DBSGosterilecekMetin(u"  a\u200Bb\r\nc  "_s), u"a b c"_s);

    // nesting: a usual depth is read, a hostile one is not; brackets inside texts do not count
    const auto ic = [](int derinlik) {
        return u"{\"resultContainer\":{\"id\":\"X\"},\"z\":"_s + QString(derinlik, u'[') + QString(derinlik, u']') +
               u'}';
    };
    EXPECT_TRUE(DBSBelgeCevabiniOku(ic(100), 200, true).Basarili);
    EXPECT_FALSE(DBSBelgeCevabiniOku(ic(200), 200, true).Basarili);
    EXPECT_TRUE(DBSBelgeCevabiniOku(u"{\"resultContainer\":{\"id\":\"X\"},\"z\":\"%1\\\"\"}"_s.arg(QString(300, u'[')),
                                    200, true)
                    .Basarili);
}

namespace {

class DBSBelgeIsleme : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fGunluk.isValid());
        ASSERT_TRUE(Dbs.Baslat());
        Calistir(Dbs.AdresAyariSql());
        DBSOturumu = TDBSOturumu();
        DBSOturumu.SMMM_ApiKey = u"SMMMKEY0123456789ABC"_s;
        DBSOturumu.SMMM_ApiSecret = u"SMMMSECRET0123456789"_s;
        DBSGunlukKlasoruAta(fGunluk.path());
        Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, DBS_GIDER_BELGE_TURU) VALUES "
                 "('D1', 2024, 3, '1')"_s);
        // voucher 1: one document of two lines; voucher 2: a document of its own, already known to the service;
        // voucher 1 of the income side and of another firm share the number
        Calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, DBS_GUID) VALUES ('D1', 2024, "
                 "0, 1, X'000000000000000000000000000000A1')"_s);
        Calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, DBS_ID) VALUES ('D1', 2024, 0, "
                 "2, 'ESKI-2')"_s);
        Calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO) VALUES ('D1', 2024, 1, 1)"_s);
        Calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO) VALUES ('D2', 2024, 0, 1)"_s);
        for (const char *s : {"0, 1, 'FA 10', 'Toner', 200, 220", "0, 1, 'FA 10', 'Kağıt', 50, 55",
                              "0, 2, 'GB 5', 'Kira', 1000, 1000", "1, 1, 'SF 1', 'Satış', 10, 11"})
            Calistir(u"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, EVRAK_NO, ACIKLAMA, TUTAR, BRUT, "
                     "TARIH, BELGE_TURU) VALUES ('D1', 2024, %1, '2024-03-05', 3)"_s.arg(QString::fromUtf8(s)));
    }
    void TearDown() override
    {
        DBSGunlukKlasoruAta(QString());
        DBSOturumu = TDBSOturumu();
        TamVeritabaniTesti::TearDown();
    }

    TCalismaBaglami baglam()
    {
        TCalismaBaglami b;
        b.FirmaKodu = u"D1"_s;
        b.Yil = 2024;
        b.Veritabani = Baglanti();
        return b;
    }

    // The documents of a side as the screen lists them, each with its lines.
    std::vector<TDBSBelgeIsi> isler(int tur)
    {
        std::vector<TDBSKaynakSatiri> kaynak;
        QString hata;
        EXPECT_TRUE(
            DBSKaynakSatirlariniOku(Baglanti(), u"D1"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), kaynak, hata))
            << hata.toStdString();
        std::vector<QVariantMap> satirlar;
        for (const TDBSKaynakSatiri &k : kaynak)
            if (k.FisTuru == tur)
                satirlar.push_back(DBSBelgeSatiriEkle(k));
        std::vector<TDBSBelgeIsi> l;
        for (const QVariantMap &b : DBSBelgeleriOlustur(satirlar)) {
            TDBSBelgeIsi is;
            is.Belge = b;
            for (const QVariantMap &s : satirlar)
                if (s.value(u"BELGE_ANAHTARI"_s) == b.value(u"BELGE_ANAHTARI"_s))
                    is.Satirlar.push_back(s);
            l.push_back(std::move(is));
        }
        return l;
    }

    TDBSBelgeGonderimi isle(TDBSBelgeIslemi islem, std::vector<TDBSBelgeIsi> &l, int tur = 0,
                            const std::function<bool(int)> &devam = {})
    {
        return DBSBelgeleriIsle(baglam(), islem, tur, l, u"1111111111"_s, u"9999999999"_s, 1, devam);
    }

    // The stored ids of the firm's vouchers of a side by number, "-" for none.
    QString kimlikler(int tur = 0)
    {
        QStringList l;
        for (const auto &r : Satirlar(u"SELECT FIS_NO, DBS_ID FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'D1' AND "
                                      "FIS_TURU = %1 ORDER BY FIS_NO"_s.arg(tur),
                                      true))
            l << (r[1].isNull() ? u"-"_s : r[1].toString());
        return l.join(u',');
    }

    QString gunlukMetni() const
    {
        QFile f(fGunluk.filePath(u"defterbeyan.log"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TDbsTestSunucusu Dbs;
    QTemporaryDir fGunluk;
};

} // namespace

// A send gives each document the service's id on its vouchers (the other side and firm untouched); sending a known
// document again updates it under its id; a delete removes it on the service and forgets the id. The log holds
// the requests, never a key or token.
TEST_F(DBSBelgeIsleme, SendStoresTheIdsAndDeleteForgetsThem)
{
    std::vector<TDBSBelgeIsi> l = isler(0);
    ASSERT_EQ(l.size(), 2u);
    ASSERT_EQ(l[0].Satirlar.size(), 2u);
    Dbs.Belgeler.insert(u"ESKI-2"_s, ordered_json::object());
    TDBSBelgeGonderimi g = isle(dbiGonder, l);
    EXPECT_TRUE(g.Oturum.Basarili);
    EXPECT_EQ(g.Basarili, 2);
    EXPECT_EQ(g.Hatali, 0);
    EXPECT_TRUE(g.GunlukYazildi);
    EXPECT_TRUE(l[0].Basarili && l[1].Basarili);
    EXPECT_EQ(l[0].DbsId, u"BLG-1"_s);
    EXPECT_EQ(l[1].DbsId, u"ESKI-2"_s) << "the known document keeps its id";
    EXPECT_EQ(kimlikler(), u"BLG-1,ESKI-2"_s);
    EXPECT_EQ(kimlikler(1), u"-"_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'D2' AND DBS_ID IS NULL"_s).toInt(), 1);

    ASSERT_EQ(Dbs.Belgeler.size(), 2);
    const ordered_json &yeni = Dbs.Belgeler.value(u"BLG-1"_s);
    EXPECT_EQ(yeni.at("tur"), "gider");
    EXPECT_FALSE(yeni.contains("id"));
    EXPECT_EQ(yeni.at("belgeSeriNo"), "FA");
    EXPECT_EQ(yeni.at("toplamTutar").dump(), "275");
    ASSERT_EQ(yeni.at("kalemler").size(), 2u);
    EXPECT_EQ(yeni.at("kalemler")[1].at("aciklama"), "Kağıt");
    EXPECT_EQ(Dbs.Belgeler.value(u"ESKI-2"_s).at("updated"), true);
    const QList<TTestIstegi> gonderilen = Dbs.Istekler("api/belge/gider/save");
    ASSERT_EQ(gonderilen.size(), 2);
    EXPECT_TRUE(QByteArray::fromPercentEncoding(gonderilen[0].Baslik("Token")).startsWith("MUK-"));
    EXPECT_EQ(Dbs.CikisTokenlari.size(), 2) << "both sessions closed";
    EXPECT_FALSE(DBSMukellefOturumuVarMi());

    // the list again, as the screen prepares it, then the first document deleted
    l = isler(0);
    ASSERT_EQ(l[0].Belge.value(u"BELGE_DBS_ID"_s).toString(), u"BLG-1"_s);
    l.pop_back();
    g = isle(dbiSil, l);
    EXPECT_EQ(g.Basarili, 1);
    EXPECT_TRUE(l[0].DbsId.isEmpty());
    EXPECT_FALSE(Dbs.Belgeler.contains(u"BLG-1"_s));
    EXPECT_EQ(kimlikler(), u"-,ESKI-2"_s);
    const QList<TTestIstegi> silinen = Dbs.Istekler("api/belge/gider/delete");
    ASSERT_EQ(silinen.size(), 1);
    EXPECT_EQ(ordered_json::parse(silinen[0].Govde.toStdString(), nullptr, false), ordered_json({{"id", "BLG-1"}}));

    const QString gunluk = gunlukMetni();
    EXPECT_TRUE(gunluk.contains(u"BELGE GÖNDERİLİYOR : FİŞ NO 1"_s));
    EXPECT_TRUE(gunluk.contains(u"BELGE SİLİNİYOR : FİŞ NO 1"_s));
    EXPECT_TRUE(gunluk.contains(u"api/belge/gider/save"_s));
    for (const char *gizli : {"MUK-", "SMMM-", "ENT-", "SMMMKEY", "SMMMSECRET"}) {
        EXPECT_FALSE(gunluk.contains(QString::fromLatin1(gizli))) << gizli;
    }
}

// A refused send, a broken or hostile answer and a lost connection keep the id the vouchers held and say why, in
// Turkish; the sessions close every time.
TEST_F(DBSBelgeIsleme, RefusedOrBrokenAnswerKeepsTheDocument)
{
    const auto yanit = [](int durum, const QByteArray &govde) { return TTestYaniti::Metin(durum, govde); };
    TTestYaniti kocaman = yanit(200, QByteArray());
    kocaman.UretilenGovde = kHttpYanitGovdeSiniri + 1024;
    TTestYaniti kapanan = yanit(200, QByteArray());
    kapanan.Kapat = true;
    // nested a million deep: read as no JSON, neither formatted nor masked for the log
    const QByteArray derin = "{\"errorCode\":" + QByteArray(1000000, '[') + QByteArray(1000000, ']') + "}";
    TTestYaniti yarim = TDbsTestSunucusu::Json(ordered_json{{"errorCode", ""}, {"resultContainer", {{"id", "Y"}}}});
    yarim.GovdeSiniri = 10;
    const struct
    {
        const char *ad;
        const char *kod;
        int durum;
        std::optional<TTestYaniti> cevap;
        const char *mesaj;
    } durumlar[] = {
        {"refusal", "40100001", 200, std::nullopt, "Hata 40100001 [40100001]"},
        {"refusal as 422", "40100001", 422, std::nullopt, "Hata 40100001 [40100001]"},
        {"page of a proxy", "", 200, yanit(502, "<html>Bad gateway</html>"),
         "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil (HTTP 502)."},
        {"huge answer", "", 200, kocaman, "Defter Beyan Sistemi'nin cevabı izin verilen boyutu aştığı için okunmadı."},
        {"nested a million deep", "", 200, yanit(200, derin),
         "Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil."},
        {"closed connection", "", 200, kapanan, "Defter Beyan Sistemi'yle bağlantı kurulamadı ya da kesildi: "},
        {"cut answer", "", 200, yarim, "Defter Beyan Sistemi'yle bağlantı kurulamadı ya da kesildi: "},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Dbs.BelgeHataKodu = QString::fromLatin1(d.kod);
        Dbs.BelgeRetDurumu = d.durum;
        Dbs.BelgeYaniti = d.cevap;
        const int cikislar = Dbs.CikisTokenlari.size();
        std::vector<TDBSBelgeIsi> l = isler(0);
        const TDBSBelgeGonderimi g = isle(dbiGonder, l);
        EXPECT_TRUE(g.Oturum.Basarili);
        EXPECT_EQ(g.Hatali, 2);
        EXPECT_FALSE(l[1].Basarili);
        EXPECT_TRUE(l[1].Islendi);
        EXPECT_TRUE(l[1].Hata.startsWith(QString::fromUtf8(d.mesaj))) << l[1].Hata.toStdString();
        EXPECT_LE(l[1].Hata.size(), kDBSMesajSiniri + 100);
        EXPECT_EQ(l[1].DbsId, u"ESKI-2"_s);
        EXPECT_EQ(kimlikler(), u"-,ESKI-2"_s) << "nothing stored is lost";
        EXPECT_EQ(Dbs.CikisTokenlari.size(), cikislar + 2);
    }
}

// One refused document among others: the rest are stored; a delete of a document the service never had is left
// alone, and a refused delete keeps the id.
TEST_F(DBSBelgeIsleme, OneRefusedAmongOthersAndDeletesLeftAlone)
{
    Dbs.BelgeHataKodu = u"40100009"_s;
    Dbs.BelgeRetSiraNo = u"5"_s;
    std::vector<TDBSBelgeIsi> l = isler(0);
    TDBSBelgeGonderimi g = isle(dbiGonder, l);
    EXPECT_EQ(g.Basarili, 1);
    EXPECT_EQ(g.Hatali, 1);
    EXPECT_EQ(l[1].Hata, u"Hata 40100009 [40100009]"_s);
    EXPECT_EQ(kimlikler(), u"BLG-1,ESKI-2"_s);

    Dbs.BelgeRetSiraNo.clear();
    l = isler(0);
    l[0].Belge[u"BELGE_DBS_ID"_s] = QString();
    g = isle(dbiSil, l);
    EXPECT_EQ(g.Atlanan, 1);
    EXPECT_FALSE(l[0].Islendi);
    EXPECT_EQ(g.Hatali, 1);
    EXPECT_EQ(l[1].Hata, u"Hata 40100009 [40100009]"_s);
    EXPECT_EQ(Dbs.Istekler("api/belge/gider/delete").size(), 1);
    EXPECT_EQ(kimlikler(), u"BLG-1,ESKI-2"_s);

    Dbs.BelgeHataKodu.clear();
    l = isler(0);
    g = isle(dbiSil, l);
    EXPECT_EQ(l[1].Hata, u"Belge bulunamadı [40400001]"_s) << "the stand-in never held it";
    EXPECT_EQ(kimlikler(), u"-,ESKI-2"_s);
}

// A refused session sends nothing; a run stopped by the caller sends only what came before; a store that fails
// after the service took the document (a database fault, a voucher without its header) names the id it gave.
TEST_F(DBSBelgeIsleme, RefusedSessionStopAndStoreFault)
{
    Dbs.SmmmHataKodu = u"10200105"_s;
    std::vector<TDBSBelgeIsi> l = isler(0);
    TDBSBelgeGonderimi g = isle(dbiGonder, l);
    EXPECT_FALSE(g.Oturum.Basarili);
    EXPECT_EQ(g.Oturum.errorMessage, u"SMMM Oturumu: Hata 10200105"_s);
    EXPECT_FALSE(l[0].Islendi);
    EXPECT_TRUE(Dbs.Istekler("api/belge/gider/save").isEmpty());
    EXPECT_TRUE(gunlukMetni().contains(u"SMMM OTURUMU AÇILIYOR"_s));

    Dbs.SmmmHataKodu.clear();
    l = isler(0);
    g = isle(dbiGonder, l, 0, [](int sira) { return sira < 1; });
    EXPECT_TRUE(g.Durduruldu);
    EXPECT_EQ(g.Basarili, 1);
    EXPECT_FALSE(l[1].Islendi);
    EXPECT_EQ(Dbs.Istekler("api/belge/gider/save").size(), 1);

    l = isler(1);
    ASSERT_EQ(l.size(), 1u);
    TCalismaBaglami eksik = baglam();
    eksik.FirmaKodu.clear();
    g = DBSBelgeleriIsle(eksik, dbiGonder, 1, l, u"1111111111"_s, u"9999999999"_s, 1);
    EXPECT_EQ(g.Hatali, 1);
    EXPECT_TRUE(l[0].Hata.startsWith(u"Belgenin Defter Beyan Sistemi kimliği kaydedilemedi."_s))
        << l[0].Hata.toStdString();
    EXPECT_TRUE(l[0].Hata.endsWith(u"Defter Beyan Sistemi'nin verdiği kimlik: BLG-2"_s)) << l[0].Hata.toStdString();
    EXPECT_EQ(Dbs.Istekler("api/belge/gelir/save").size(), 1);
    EXPECT_EQ(kimlikler(1), u"-"_s);

    Calistir(u"DELETE FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU = 'D1' AND FIS_TURU = 1"_s);
    l = isler(1);
    ASSERT_EQ(l.size(), 1u) << "a line without its voucher's header is still listed";
    g = isle(dbiGonder, l, 1);
    EXPECT_FALSE(l[0].Basarili);
    EXPECT_TRUE(l[0].Hata.startsWith(u"Belgenin Defter Beyan Sistemi kimliği kaydedilemedi: fişin kaydı bulunamadı."_s))
        << l[0].Hata.toStdString();
}
