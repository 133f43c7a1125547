#include "GibTesti.h"

#include "common/ag/HttpIstemcisi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

class GibKomutlari : public GibTesti
{
protected:
    void SetUp() override
    {
        GibTesti::SetUp();
        FirmaEkle(u"F1"_s, u"Ali"_s, u"Veli"_s, u"baska"_s, u"parola2"_s, u"sifre2"_s, u"MUH"_s);
        FirmaEkle(u"MUH"_s, u"Muhasebe"_s, u"Bürosu"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);
    }

    // The "jp" objects sent with a command, in order.
    QList<ordered_json> gonderilen(const QByteArray &komut) const
    {
        QList<ordered_json> l;
        for (const auto &[k, jp] : Gib.Gonderilenler)
            if (k == komut)
                l << jp;
        return l;
    }
    static QStringList anahtarlar(const ordered_json &jp)
    {
        QStringList l;
        for (auto it = jp.begin(); it != jp.end(); ++it)
            l << QString::fromStdString(it.key());
        return l;
    }
    static QString deger(const ordered_json &jp, const char *ad)
    {
        return jp.contains(ad) && jp[ad].is_string() ? QString::fromStdString(jp[ad].get<std::string>()) : u"-"_s;
    }
    // A search page: rowcount and n items made by oge(i).
    static TTestYaniti aramaSayfasi(int toplam, int n, const std::function<ordered_json(int)> &oge)
    {
        ordered_json liste = ordered_json::array();
        for (int i = 0; i < n; ++i)
            liste.push_back(oge(i));
        return TGibTestSunucusu::Json({{"data", {{"rowcount", toplam}, {"data", liste}}}});
    }
    const TTestIstegi *yukleme() const
    {
        for (const TTestIstegi &i : Gib.Sunucu.Istekler)
            if (i.Yol == "/intvrg_server/fileUpload")
                return &i;
        return nullptr;
    }
};

} // namespace

// A packet built from a stored declaration goes up as one RFC 7578 file field; the check decides its state.
TEST_F(GibKomutlari, UploadAndCheck)
{
    Calistir(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, SUBE_KODU, BEYAN_TIPI, BEYAN_DONEMI, DILIM, YIL, SUBE_NO, "
             "XML_DOSYA) VALUES ('F1', 'MERKEZ', 3, 3, 1, 2019, 0, '<beyanname/>')"_s);
    const int id = Tek(u"SELECT MAX(ID) FROM PEL_BYN_BEYANNAMELER"_s).toInt();
    TGib gib;
    const TPaketOlusturmaSonucu paket = gib.PaketOlustur(id, u"12"_s, u"1234567890"_s);
    ASSERT_TRUE(paket.Basarili) << paket.Mesaj.toStdString();
    QFile f(paket.PaketAdi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zip = f.readAll();

    const QString kontrolEdilemedi =
        u"Paket gönderildi fakat kontrolden geçirilemedi. Lütfen internet vergi dairesinden takip ediniz."_s;
    const auto kontrolYaniti = [](const TTestYaniti &y) {
        return [y](const ordered_json &, const TTestIstegi &) { return y; };
    };
    struct Durum
    {
        const char *ad;
        TTestYaniti yukleme;
        std::function<TTestYaniti(const ordered_json &, const TTestIstegi &)> kontrol; // null: the stand-in's
        bool otomatik;
        bool basarili;
        int durum;
        QString mesaj, mesajKodu, paketAdi, zaman;
        int kontroller;
        QStringList kutular;
    };
    const ordered_json oid = {{"paketOid", "PKT1"}};
    const Durum durumlar[] = {
        {"checked",
         TGibTestSunucusu::Json(oid),
         nullptr,
         true,
         true,
         3,
         u"Paket kontrol edildi."_s,
         u"100"_s,
         u"GGECICI_PAKET"_s,
         u"20190415103000"_s,
         1,
         {}},
        {"check answers 500",
         TGibTestSunucusu::Json(oid),
         kontrolYaniti(TTestYaniti::Metin(500, "hata")),
         true,
         true,
         1,
         kontrolEdilemedi,
         {},
         {},
         {},
         1,
         {}},
        {"check answers a page",
         TGibTestSunucusu::Json(oid),
         kontrolYaniti(TTestYaniti::Metin(200, "<html/>", "text/html")),
         true,
         true,
         1,
         kontrolEdilemedi,
         {},
         {},
         {},
         1,
         {}},
        {"check without data",
         TGibTestSunucusu::Json(oid),
         kontrolYaniti(TGibTestSunucusu::Json({{"x", 1}})),
         true,
         true,
         1,
         {},
         {},
         {},
         {},
         1,
         {}},
        {"no check asked", TGibTestSunucusu::Json(oid), nullptr, false, true, 1, {}, {}, {}, {}, 0, {}},
        {"error 0 with a packet id",
         TGibTestSunucusu::Json({{"error", "0"}, {"paketOid", "PKT1"}}),
         nullptr,
         true,
         false,
         0,
         {},
         {},
         {},
         {},
         0,
         {}},
        {"error 1",
         TGibTestSunucusu::Json({{"error", "1"}, {"messages", {{{"type", "2"}, {"text", "Reddedildi"}}}}}),
         nullptr,
         true,
         false,
         0,
         {},
         {},
         {},
         {},
         0,
         {u"İnternet sorgusu sırasında aşağıdaki hata oluştu. (Kod:2)"_s}},
        {"no packet id", TGibTestSunucusu::Json({{"durum", "ok"}}), nullptr, true, false, 0, {}, {}, {}, {}, 0, {}},
        {"a page instead",
         TTestYaniti::Metin(200, "<html/>", "text/html"),
         nullptr,
         true,
         false,
         0,
         {},
         {},
         {},
         {},
         0,
         {}},
    };
    ASSERT_TRUE(GirisYap(gib));
    const auto varsayilanKontrol = Gib.Komutlar.value("taslakBeyannameService_kontrolPaket");
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Sunucu.Istekler.clear();
        Gib.Gonderilenler.clear();
        Mesajlar.clear();
        Gib.YuklemeYaniti = d.yukleme;
        Gib.Komutlar.insert("taslakBeyannameService_kontrolPaket", d.kontrol ? d.kontrol : varsayilanKontrol);
        const TGibPaketGonderimSonucu s = gib.PaketGonder(u"F1"_s, 2019, paket.PaketAdi, d.otomatik);
        EXPECT_EQ(s.Basarili, d.basarili);
        EXPECT_EQ(s.PaketOId, d.basarili ? u"PKT1"_s : QString());
        EXPECT_EQ(s.PaketDurumu, d.durum);
        EXPECT_EQ(s.Mesaj, d.mesaj);
        EXPECT_EQ(s.MesajKodu, d.mesajKodu);
        EXPECT_EQ(s.PaketAdi, d.paketAdi);
        EXPECT_EQ(s.PaketYuklemeZamani, d.zaman);
        EXPECT_EQ(Mesajlar, d.kutular);
        const QList<ordered_json> kontroller = gonderilen("taslakBeyannameService_kontrolPaket");
        ASSERT_EQ(kontroller.size(), d.kontroller);
        if (d.kontroller) {
            EXPECT_EQ(kontroller[0].dump(), R"({"paketOid":"PKT1"})");
        }
    }

    // The last upload's body, read by Python's email package.
    const TTestIstegi *y = yukleme();
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(SorguDegeri(y->Hedef, u"cmd"_s), u"fileUpload"_s);
    EXPECT_EQ(SorguDegeri(y->Hedef, u"token"_s), gib.fToken);
    EXPECT_EQ(SorguDegeri(y->Hedef, u"uploadType"_s), u"ebynUploadType"_s);
    QProcess p;
    p.start(u"python3"_s,
            {u"-c"_s, u"import sys,email,email.policy\n"
                      "raw=sys.stdin.buffer.read()\n"
                      "m=email.message_from_bytes(raw, policy=email.policy.HTTP)\n"
                      "parts=list(m.iter_parts())\n"
                      "print(m.get_content_type(), len(parts))\n"
                      "for q in parts: print(q.get_param('name', header='content-disposition'), q.get_filename(), "
                      "q.get_payload(decode=True).hex())"_s});
    ASSERT_TRUE(p.waitForStarted());
    p.write("Content-Type: " + y->Baslik("Content-Type") + "\r\n\r\n" + y->Govde);
    p.closeWriteChannel();
    p.waitForFinished();
    const QStringList satirlar = QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2) << p.readAllStandardError().toStdString();
    EXPECT_EQ(satirlar[0], u"multipart/form-data 1"_s);
    EXPECT_EQ(satirlar[1], u"filename GGECICI_1234567890_MERKEZ_1_032019.zip "_s + QString::fromLatin1(zip.toHex()));
}

// Not logged in, the upload logs in with the accountant's credentials first; a refused login sends nothing.
TEST_F(GibKomutlari, UploadLogsInAsTheAccountant)
{
    const QString dosya = QDir(QDir::tempPath()).filePath(u"gib_paket_%1.zip"_s.arg(TGib::IDOlustur(8)));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x05\x06" + QByteArray(18, '\0'));
    f.close();
    for (const bool kabul : {false, true}) {
        SCOPED_TRACE(kabul ? "accepted" : "cancelled");
        PencereFirmalari.clear();
        Gib.Sunucu.Istekler.clear();
        Pencere = [kabul](TGib_Baglan &p) { return KodYaz(p, kabul ? u"K7P2"_s : u"XXX"_s); };
        TGib gib;
        const TGibPaketGonderimSonucu s = gib.PaketGonder(u"F1"_s, 2019, dosya, false);
        EXPECT_EQ(PencereFirmalari, QStringList{u"Muhasebe Bürosu"_s});
        EXPECT_EQ(s.Basarili, kabul);
        EXPECT_TRUE(s.Mesaj.isEmpty());
        EXPECT_EQ(yukleme() != nullptr, kabul);
        EXPECT_EQ(gib.fBaglandi, kabul) << "the session stays logged in";
    }
    QFile::remove(dosya);
}

// Whatever way the transport of an upload fails (an error status, an answer cut off or never given, a refused
// connection, the time-out), the upload is a failed one with the reason and no token in its message, not an
// exception; the packet file goes, also after a good upload, and the session stays for its owner to log out.
TEST_F(GibKomutlari, AFailedTransportIsAFailedUploadAndThePacketGoes)
{
    AgServisleri().HttpAyarOku = [](const QString &kod) -> QVariant {
        return kod == QString::fromLatin1(kHttpOkumaZamanAsimiAyari) ? 1000 : 5000;
    };
    // a port nobody listens on
    QString kapali;
    {
        TTestSunucu s;
        ASSERT_TRUE(s.Baslat());
        kapali = s.Adres();
    }
    struct Durum
    {
        const char *ad;
        TTestYaniti yukleme;
        bool reddet;
        bool basarili;
        QString mesaj;
    };
    QList<Durum> durumlar = {
        {"uploaded", TGibTestSunucusu::Json({{"paketOid", "PKT1"}}), false, true, {}},
        {"refused", {}, true, false, u"Sunucuya bağlanılamadı."_s},
    };
    for (const auto &[ad, yukleme, neden] : TGibTestSunucusu::BasarisizYuklemeler())
        durumlar.append({ad, yukleme, false, false, neden});
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    const QString sunucu = gib.fSunucu;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = QDir(QDir::tempPath()).filePath(u"gib_paket_%1.zip"_s.arg(TGib::IDOlustur(8)));
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK\x05\x06" + QByteArray(18, '\0'));
        f.close();
        Gib.YuklemeYaniti = d.yukleme;
        gib.fSunucu = d.reddet ? kapali : sunucu;
        TGibPaketGonderimSonucu s;
        EXPECT_NO_THROW(s = PaketDosyasiniGonder(gib, u"F1"_s, 2019, dosya, false));
        gib.fSunucu = sunucu;
        EXPECT_EQ(s.Basarili, d.basarili);
        EXPECT_TRUE(s.Mesaj.startsWith(d.mesaj)) << s.Mesaj.toStdString();
        EXPECT_EQ(d.mesaj.isEmpty(), s.Mesaj.isEmpty()) << s.Mesaj.toStdString();
        EXPECT_FALSE(s.Mesaj.contains(gib.fToken)) << s.Mesaj.toStdString();
        EXPECT_FALSE(QFile::exists(dosya));
        EXPECT_TRUE(gib.fBaglandi);
        QFile::remove(dosya);
    }
    EXPECT_TRUE(Gib.CikisTokenlari.isEmpty());
    EXPECT_TRUE(gib.GuvenliCikis());
}

// Pages 0, 2 and 3 of 60 rows at 25; an empty live page asked again in the archive; a failed page stops; an
// empty later page ends the search.
TEST_F(GibKomutlari, PacketListPages)
{
    FirmaSec(u"F1"_s, 2019);
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    struct Durum
    {
        const char *ad;
        std::function<TTestYaniti(const ordered_json &)> sayfa;
        QDate bas, bit;
        bool sonuc;
        QStringList istenenler; // "pageNo/arsivde"
        int paketler;
    };
    const auto paketSayfasi = [](int toplam, int n) {
        return aramaSayfasi(toplam, n, [](int i) {
            return ordered_json{
                {"adi", "PAKET" + std::to_string(i)},    {"durum", "3"},   {"gonderenoid", "77"},
                {"paketOid", "OID" + std::to_string(i)}, {"tranid", "T1"}, {"yuklemezamani", "20190101"}};
        });
    };
    const Durum durumlar[] = {
        {"three pages",
         [&](const ordered_json &) { return paketSayfasi(60, 25); },
         QDate(2019, 4, 1),
         QDate(2019, 4, 30),
         true,
         {u"-/false"_s, u"2/false"_s, u"3/false"_s},
         75},
        {"live page empty",
         [&](const ordered_json &jp) {
             return deger(jp, "arsivde") == u"true" ? paketSayfasi(2, 2) : paketSayfasi(0, 0);
         },
         QDate(),
         QDate(),
         true,
         {u"-/false"_s, u"-/true"_s},
         2},
        {"type 1 still reads the page",
         [&](const ordered_json &) {
             TTestYaniti y = paketSayfasi(1, 1);
             ordered_json j = ordered_json::parse(y.Govde.toStdString());
             j["error"] = "1";
             j["messages"] = {{{"type", "1"}, {"text", "uyari"}}};
             return TGibTestSunucusu::Json(j);
         },
         QDate(),
         QDate(),
         true,
         {u"-/false"_s},
         1},
        {"second page fails",
         [&](const ordered_json &jp) {
             return jp.contains("pageNo") ? TGibTestSunucusu::Json({{"error", "2"}}) : paketSayfasi(60, 25);
         },
         QDate(),
         QDate(),
         false,
         {u"-/false"_s, u"2/false"_s},
         25},
        {"a later page with nothing ends the search",
         [&](const ordered_json &jp) { return jp.contains("pageNo") ? paketSayfasi(60, 0) : paketSayfasi(60, 25); },
         QDate(),
         QDate(),
         true,
         {u"-/false"_s, u"2/false"_s, u"2/true"_s},
         25},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Gonderilenler.clear();
        const auto sayfa = d.sayfa;
        Gib.Komutlar.insert("beyannameService_paketAra",
                            [sayfa](const ordered_json &jp, const TTestIstegi &) { return sayfa(jp); });
        TGibPaketListesi liste{TGibPaketBilgisi{}};
        EXPECT_EQ(gib.PaketListesi(liste, d.bas, d.bit), d.sonuc);
        EXPECT_EQ(liste.size(), d.paketler);
        QStringList istenenler;
        for (const ordered_json &jp : gonderilen("beyannameService_paketAra"))
            istenenler << deger(jp, "pageNo") + u'/' + deger(jp, "arsivde");
        EXPECT_EQ(istenenler, d.istenenler);
        const ordered_json ilk = gonderilen("beyannameService_paketAra").value(0);
        EXPECT_EQ(anahtarlar(ilk),
                  QStringList({u"arsivde"_s, u"sorguTipiZ"_s, u"tarihAraligi"_s, u"sorguTipiD"_s, u"durum"_s}));
        const QString aralik = d.bas.isValid() ? u"20190401-20190430"_s : u"20190101-20191231"_s;
        EXPECT_EQ(QString::fromStdString(ilk["tarihAraligi"]["baslangicTarihi"].get<std::string>() + "-" +
                                         ilk["tarihAraligi"]["bitisTarihi"].get<std::string>()),
                  aralik);
        EXPECT_EQ(ilk["durum"].dump(), R"({"radiob":true,"radiob1":false,"radiob2":false,"radiob3":false})");
        if (!liste.isEmpty()) {
            EXPECT_EQ(liste[0].PaketAdi, u"PAKET0"_s);
            EXPECT_EQ(liste[0].Durum, 3);
            EXPECT_EQ(liste[0].GonderenOid, 77);
            EXPECT_EQ(liste[0].PaketOID, u"OID0"_s);
            EXPECT_EQ(liste[0].TranId, u"T1"_s);
        }
    }
}

// A row count no list holds (two billion rows of one item a page) is refused after the first page, in each
// paged search, with a Turkish message naming the count and the bound.
TEST_F(GibKomutlari, PagingStopsAtWhatAListHolds)
{
    FirmaSec(u"F1"_s, 2019);
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    const auto tekKayit = [](qint64 toplam) {
        const ordered_json oge{{"adi", "P"}, {"paketOid", "OID"}, {"beyannameOid", "B"}, {"tckn", "11111111111"}};
        return TGibTestSunucusu::Json({{"data", {{"rowcount", toplam}, {"data", ordered_json::array({oge})}}}}).Govde;
    };
    struct Durum
    {
        const char *ad;
        qint64 toplam;
        const char *komut;
        std::function<void()> ara;
    };
    TGibPaketListesi paketler;
    TGibBeyannameSonuclari sonuclar;
    const Durum durumlar[] = {
        {"packet list, two billion", 2000000000, "beyannameService_paketAra",
         [&] { gib.PaketListesi(paketler, QDate(2019, 1, 1), QDate(2019, 12, 31)); }},
        {"declaration search, one row past the bound", 100001, "beyannameService_beyannameAra",
         [&] { gib.BeyannameAra(sonuclar, {}, {}, 0, 0, 0, 0, {}, {}, false); }},
        {"declaration search, a thousand and one pages", 1001, "beyannameService_beyannameAra",
         [&] { gib.BeyannameAra(sonuclar, {}, {}, 0, 0, 0, 0, {}, {}, false); }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Gonderilenler.clear();
        const QByteArray govde = tekKayit(d.toplam);
        ASSERT_TRUE(govde.contains("\"rowcount\":" + QByteArray::number(d.toplam))) << govde.toStdString();
        Gib.Komutlar.insert(d.komut, [govde](const ordered_json &, const TTestIstegi &) {
            return TTestYaniti::Metin(200, govde, "application/json");
        });
        try {
            d.ara();
            ADD_FAILURE() << "the search went on";
        } catch (const std::runtime_error &hata) {
            const QString metin = QString::fromUtf8(hata.what());
            EXPECT_TRUE(metin.contains(QString::number(d.toplam))) << hata.what();
            EXPECT_TRUE(metin.contains(u"en çok 100000 kayıt ve 1000 sayfa"_s)) << hata.what();
        }
        EXPECT_EQ(gonderilen(d.komut).size(), 1);
    }
    // At the bound the pages are asked for: a thousand rows of one a page.
    Gib.Gonderilenler.clear();
    const QByteArray govde = tekKayit(1000);
    Gib.Komutlar.insert("beyannameService_paketAra", [govde](const ordered_json &, const TTestIstegi &) {
        return TTestYaniti::Metin(200, govde, "application/json");
    });
    EXPECT_TRUE(gib.PaketListesi(paketler, QDate(2019, 1, 1), QDate(2019, 12, 31)));
    EXPECT_EQ(gonderilen("beyannameService_paketAra").size(), 1000);
}

// A hostile host answering a search with two billion bytes, or a document with 200 MB, ends the call at the
// answer's bound with the bound named; the stream is left empty.
TEST_F(GibKomutlari, HugeAnswersEndAtTheirBounds)
{
    FirmaSec(u"F1"_s, 2019);
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    TTestSunucu kotu;
    ASSERT_TRUE(kotu.Baslat());
    TTestYaniti buyuk = TTestYaniti::Metin(200, {}, "application/json");
    buyuk.UretilenGovde = qint64(2) << 30;
    kotu.Ekle("POST", "/intvrg_server/dispatch", buyuk);
    TTestYaniti belge = TTestYaniti::Metin(200, {}, "application/pdf");
    belge.UretilenGovde = qint64(200) << 20;
    belge.UzunlukYok = true;
    kotu.Ekle("GET", "/intvrg_server/goruntuleme", belge);
    gib.fSunucu = kotu.Adres();

    TGibPaketListesi paketler;
    try {
        gib.PaketListesi(paketler, QDate(2019, 1, 1), QDate(2019, 12, 31));
        ADD_FAILURE() << "no exception";
    } catch (const THttpHatasi &hata) {
        EXPECT_EQ(hata.Tur, hsBoyutAsimi);
        EXPECT_TRUE(QString::fromUtf8(hata.what()).contains(u"en büyük boyutu (8 MB) aştı"_s)) << hata.what();
    }
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    akis.write("eski");
    try {
        gib.BeyanIndir(u"B1"_s, &akis);
        ADD_FAILURE() << "no exception";
    } catch (const THttpHatasi &hata) {
        EXPECT_EQ(hata.Tur, hsBoyutAsimi);
        EXPECT_TRUE(QString::fromUtf8(hata.what()).contains(u"en büyük boyutu (64 MB) aştı"_s)) << hata.what();
        EXPECT_FALSE(QString::fromUtf8(hata.what()).contains(gib.fToken));
    }
    EXPECT_EQ(akis.size(), 0);
    gib.fSunucu = Gib.Adres();
}

// How the identity number picks the search kind, the period and the end-period filter, and what a found row holds.
TEST_F(GibKomutlari, DeclarationSearch)
{
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    Gib.Komutlar.insert("beyannameService_beyannameAra", [](const ordered_json &, const TTestIstegi &) {
        return aramaSayfasi(3, 3, [](int i) {
            const char *donemler[] = {"201901201903", "201904201906", "01.2019-03.2019"};
            return ordered_json{{"tckn", " 12345678901 "},
                                {"beyannameKodu", "GGECICI"},
                                {"beyannameOid", "BOID" + std::to_string(i)},
                                {"tahakkukOid", "TOID"},
                                {"beyannameTuru", "Geçici"},
                                {"donem", donemler[i]},
                                {"durum", "2"},
                                {"ihbarnamekesildi", "1"},
                                {"mesajvar", "0"},
                                {"onaylanabilir", i == 0 ? "t" : "F"},
                                {"unvan", "DENEME"},
                                {"vergiDairesi", "034123"},
                                {"subeno", "4"}};
        });
    });
    struct Durum
    {
        const char *ad;
        QString tckn, kod;
        quint16 basAy, basYil, bitAy, bitYil;
        bool filtre;
        QString n, vergiNo, t, tcKimlikNo, b, p;
        QStringList oidler;
    };
    const Durum durumlar[] = {
        {"tax number, end-period filter",
         u"1234567890"_s,
         u"GGECICI"_s,
         1,
         2019,
         3,
         2019,
         true,
         u"1"_s,
         u"1234567890"_s,
         u"0"_s,
         QString(),
         u"1"_s,
         u"1"_s,
         {u"BOID0"_s, u"BOID2"_s}},
        {"identity number, no filter",
         u"12345678901"_s,
         QString(),
         1,
         2019,
         3,
         2019,
         false,
         u"0"_s,
         QString(),
         u"1"_s,
         u"12345678901"_s,
         u"0"_s,
         u"1"_s,
         {u"BOID0"_s, u"BOID1"_s, u"BOID2"_s}},
        {"nine characters, end month 0",
         u"123456789"_s,
         QString(),
         0,
         0,
         0,
         2019,
         true,
         u"0"_s,
         QString(),
         u"0"_s,
         QString(),
         u"0"_s,
         u"0"_s,
         {u"BOID0"_s, u"BOID1"_s, u"BOID2"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Gonderilenler.clear();
        TGibBeyannameSonuclari sonuclar;
        EXPECT_TRUE(gib.BeyannameAra(sonuclar, d.kod, d.tckn, d.basAy, d.basYil, d.bitAy, d.bitYil, QDate(2019, 4, 1),
                                     QDate(2019, 4, 30), d.filtre));
        QStringList oidler;
        for (const auto &k : sonuclar)
            oidler << k.BeyanOID;
        EXPECT_EQ(oidler, d.oidler);
        const ordered_json jp = gonderilen("beyannameService_beyannameAra").value(0);
        EXPECT_EQ(deger(jp, "sorguTipiN"), d.n);
        EXPECT_EQ(deger(jp, "vergiNo"), d.vergiNo);
        EXPECT_EQ(deger(jp, "sorguTipiT"), d.t);
        EXPECT_EQ(deger(jp, "tcKimlikNo"), d.tcKimlikNo);
        EXPECT_EQ(deger(jp, "sorguTipiB"), d.b);
        EXPECT_EQ(deger(jp, "sorguTipiP"), d.p);
        QStringList beklenen = {u"arsivde"_s,    u"sorguTipiN"_s, u"vergiNo"_s,
                                u"sorguTipiT"_s, u"tcKimlikNo"_s, u"sorguTipiB"_s};
        if (!d.kod.isEmpty())
            beklenen << u"beyannameTanim"_s;
        beklenen << u"sorguTipiP"_s;
        if (d.p == u"1")
            beklenen << u"donemBasAy"_s << u"donemBasYil"_s << u"donemBitAy"_s << u"donemBitYil"_s;
        beklenen << u"sorguTipiV"_s << u"vdKodu"_s << u"sorguTipiZ"_s << u"tarihAraligi"_s << u"sorguTipiD"_s
                 << u"durum"_s;
        EXPECT_EQ(anahtarlar(jp), beklenen);
        if (d.p == u"1") {
            EXPECT_EQ(deger(jp, "donemBasAy") + deger(jp, "donemBasYil") + deger(jp, "donemBitAy") +
                          deger(jp, "donemBitYil"),
                      u"01201903"_s + u"2019"_s);
        }
    }

    TGibBeyannameSonuclari sonuclar;
    ASSERT_TRUE(gib.BeyannameAra(sonuclar, {}, {}, 0, 0, 0, 0, {}, {}, false));
    ASSERT_EQ(sonuclar.size(), 3);
    const TGibBeyannameAraSonucu &k = sonuclar[0];
    EXPECT_EQ(k.VergiNo, u"12345678901"_s);
    EXPECT_EQ(k.BeyannameKodu, u"GGECICI"_s);
    EXPECT_EQ(k.TahakkukOID, u"TOID"_s);
    EXPECT_EQ(k.BeyannameTuru, u"Geçici"_s);
    EXPECT_EQ(k.Donem, u"01/2019-03/2019"_s);
    EXPECT_EQ(k.Durum, 2);
    EXPECT_TRUE(k.IhbarKesildi);
    EXPECT_FALSE(k.MesajVar);
    EXPECT_TRUE(k.Onaylanabilir);
    EXPECT_FALSE(sonuclar[1].Onaylanabilir);
    EXPECT_EQ(k.Unvan, u"DENEME"_s);
    EXPECT_EQ(k.VergiDairesiKodu, u"034123"_s);
    EXPECT_EQ(k.SubeNo, 4);
    // The period numbers of the twelve digits as of the other form.
    EXPECT_EQ(QList<int>({k.DonemBaslangicAy, k.DonemBaslangicYil, k.DonemBitisAy, k.DonemBitisYil}),
              QList<int>({1, 2019, 3, 2019}));
    const TGibBeyannameAraSonucu &u = sonuclar[2];
    EXPECT_EQ(QList<int>({u.DonemBaslangicAy, u.DonemBaslangicYil, u.DonemBitisAy, u.DonemBitisYil}),
              QList<int>({1, 2019, 3, 2019}));
}

// A packet's content counts pages of 25 when the page size is negative; an empty page is asked once more.
TEST_F(GibKomutlari, PacketContent)
{
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    int cagri = 0;
    Gib.Komutlar.insert("taslakBeyannameService_paketIcerik", [&cagri](const ordered_json &, const TTestIstegi &) {
        ++cagri;
        ordered_json b = {{"beyannamesayisi", 60}};
        if (cagri > 1) {
            b["beyanname0"] = {{"tckimlikno", " "},       {"vergikimlikno", "1234567890 "},
                               {"beyannamekodu", "KDV1"}, {"oid", "O1"},
                               {"tahakkukoid", "T1"},     {"beyannametanimoid", "TANIM"},
                               {"donem", "201901201901"}, {"durum", "1"},
                               {"mukellefadi", "AD"},     {"vdkodu", "034"}};
            b["beyannamex"] = "bir metin";
            b["digeri"] = {{"oid", "YOK"}};
        }
        return TGibTestSunucusu::Json({{"data", {{"birsayfadakikayit", -1}, {"beyannameler", b}}}});
    });
    TGibBeyannameSonuclari sonuclar;
    EXPECT_TRUE(gib.PaketIcerigi(sonuclar, u"PKT1"_s));
    QStringList sayfalar;
    for (const ordered_json &jp : gonderilen("taslakBeyannameService_paketIcerik")) {
        EXPECT_EQ(deger(jp, "paketOid"), u"PKT1"_s);
        EXPECT_FALSE(jp.contains("arsivde"));
        sayfalar << deger(jp, "pageNo");
    }
    EXPECT_EQ(sayfalar, QStringList({u"-"_s, u"-"_s, u"2"_s, u"3"_s}));
    ASSERT_EQ(sonuclar.size(), 3);
    EXPECT_EQ(sonuclar[0].VergiNo, u"1234567890"_s);
    EXPECT_EQ(sonuclar[0].BeyannameKodu, u"KDV1"_s);
    EXPECT_EQ(sonuclar[0].BeyannameTuru, u"TANIM"_s);
    EXPECT_EQ(sonuclar[0].Donem, u"01/2019-01/2019"_s);
    EXPECT_EQ(sonuclar[0].DonemBitisAy, 1);
    EXPECT_EQ(sonuclar[0].DonemBitisYil, 2019);
    EXPECT_EQ(sonuclar[0].Unvan, u"AD"_s);
    EXPECT_EQ(sonuclar[0].VergiDairesiKodu, u"034"_s);
}

TEST_F(GibKomutlari, ApproveCancelAndMessages)
{
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    const QString beklenmeyen = u"İnternet vergi dairesinden beklenmeyen bir yanıt alındı."_s;
    const QString onayOlmadi = u"Beyanname onaylama işlemi başarısız oldu. Lütfen Gelir İdaresi üzerinden deneyiniz."_s;
    struct Durum
    {
        const char *ad;
        QByteArray komut;
        TTestYaniti yanit;
        bool basarili;
        QString mesaj, tahakkuk;
    };
    const auto j = [](const ordered_json &v) { return TGibTestSunucusu::Json(v); };
    const Durum durumlar[] = {
        {"approved", "beyannameService_beyannameOnay",
         j({{"data", {{"onayBasarili", "1"}, {"beyanname", {{"tahakkukoid", "THK9"}}}}}}), true, u"Onaylama Başarılı"_s,
         u"THK9"_s},
        {"refused without a text",
         "beyannameService_beyannameOnay",
         j({{"data", {{"onayBasarili", "0"}, {"messages", {{"kod", "1"}}}}}}),
         false,
         onayOlmadi,
         {}},
        {"refused with a text",
         "beyannameService_beyannameOnay",
         j({{"data", {{"onayBasarili", 0}, {"messages", {{"mesaj", "Süre geçti"}}}}}}),
         false,
         u"Süre geçti"_s,
         {}},
        {"approval without data", "beyannameService_beyannameOnay", j({{"x", 1}}), false, {}, {}},
        {"approval answers a page",
         "beyannameService_beyannameOnay",
         TTestYaniti::Metin(200, "<html/>"),
         false,
         beklenmeyen,
         {}},
        {"cancelled",
         "beyannameService_beyannameIptal",
         j({{"data", {{"a", 1}}}}),
         true,
         u"Beyanname iptal işlemi tamamlandı."_s,
         {}},
        {"cancel without data", "beyannameService_beyannameIptal", j({{"x", 1}}), true, {}, {}},
        {"cancel answers 500",
         "beyannameService_beyannameIptal",
         TTestYaniti::Metin(500, "x"),
         false,
         u"Beyanname iptal işlemi başarısız oldu. Lütfen Gelir İdaresi üzerinden deneyiniz."_s,
         {}},
        {"cancel answers a page",
         "beyannameService_beyannameIptal",
         TTestYaniti::Metin(200, "<html/>"),
         false,
         beklenmeyen,
         {}},
        {"two messages",
         "beyannameService_beyannameMesajlariListele",
         j({{"data", {{"messages", {{"messagecount", 2}, {"message0", "2Birinci"}, {"message1", "İkinci 2"}}}}}}),
         true,
         u"Birinci\r\n\r\nİkinci 2"_s,
         {}},
        {"a blank first message",
         "beyannameService_beyannameMesajlariListele",
         j({{"data", {{"messages", {{"messagecount", "2"}, {"message0", " "}, {"message1", "Son"}}}}}}),
         true,
         u" Son"_s,
         {}},
        {"messages answer 500",
         "beyannameService_beyannameMesajlariListele",
         TTestYaniti::Metin(500, "x"),
         false,
         u"Mesaj görüntüleme işlemi başarısız oldu. Lütfen internet vergi dairesinden görüntüleyiniz."_s,
         {}},
        {"messages answer a page",
         "beyannameService_beyannameMesajlariListele",
         TTestYaniti::Metin(200, "<html/>"),
         false,
         beklenmeyen,
         {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Gonderilenler.clear();
        const TTestYaniti y = d.yanit;
        Gib.Komutlar.insert(d.komut, [y](const ordered_json &, const TTestIstegi &) { return y; });
        bool basarili = false;
        QString mesaj, tahakkuk;
        if (d.komut == "beyannameService_beyannameOnay") {
            const TGibBeyanOnaySonucu s = gib.BeyanOnayla(u"B1"_s, u"KDV1"_s);
            basarili = s.Basarili;
            mesaj = s.Mesaj;
            tahakkuk = s.TahakkukOID;
        } else if (d.komut == "beyannameService_beyannameIptal") {
            const TGibBeyanIptalSonucu s = gib.BeyanIptal(u"B1"_s);
            basarili = s.Basarili;
            mesaj = s.Mesaj;
        } else {
            const TGibMesajGoruntulemeSonucu s = gib.MesajGoruntule(u"B1"_s);
            basarili = s.Basarili;
            mesaj = s.Mesaj;
        }
        EXPECT_EQ(basarili, d.basarili);
        EXPECT_EQ(mesaj, d.mesaj);
        EXPECT_EQ(tahakkuk, d.tahakkuk);
        ASSERT_EQ(Gib.Gonderilenler.size(), 1);
        const std::string jp = Gib.Gonderilenler[0].second.dump();
        if (d.komut == "beyannameService_beyannameOnay")
            EXPECT_EQ(jp, R"({"dVM":0,"iHT":0,"pIS":0,"kSS":0,"dZT":0,"va6736":0,"sube":"","beyannameOid":"B1",)"
                          R"("beyannameTipi":"KDV1","oz":null})");
        else if (d.komut == "beyannameService_beyannameIptal")
            EXPECT_EQ(jp, R"({"i":"B1"})");
        else
            EXPECT_EQ(jp, R"({"beyannameOid":"B1"})");
    }
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u" | "_s).toStdString();
}

// Images are PDFs or nothing: anything else fails and is not kept; a failed request raises.
TEST_F(GibKomutlari, DeclarationAndAccrualImages)
{
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    akis.write("eski içerik uzun uzun");
    ASSERT_TRUE(gib.BeyanIndir(u"B 1"_s, &akis));
    EXPECT_EQ(akis.pos(), 0);
    EXPECT_EQ(akis.data(), TGibTestSunucusu::Pdf("BEYANNAMEGORUNTULE B 1"));
    ASSERT_TRUE(gib.TahakkukIndir(u"T1"_s, u"B1"_s, &akis));
    EXPECT_EQ(akis.data(), TGibTestSunucusu::Pdf("TAHAKKUKGORUNTULE T1"));
    const TTestIstegi &son = Gib.Sunucu.Istekler.last();
    EXPECT_EQ(SorguDegeri(son.Hedef, u"beyannameOid"_s), u"B1"_s);
    EXPECT_EQ(SorguDegeri(son.Hedef, u"token"_s), gib.fToken);
    EXPECT_TRUE(son.Hedef.contains("&USERID=&inline=true&goruntuTip=1&token="));

    GibBelgesiniDosyalaraKaydet(u"Tahakkuk"_s, 1, &akis, u"KDV1"_s, QUuid::createUuid(), u"F1"_s, u"Ali Veli"_s,
                                u"1234567890"_s, QString(), 1, 2019, 1, 2019, 0, 2019, 2);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR WHERE DOSYA_TURU = 'Tahakkuk'"_s, true).toInt(), 1);

    Gib.Sunucu.YollariTemizle();
    Gib.Sunucu.Ekle("GET", "/intvrg_server/goruntuleme", TTestYaniti::Metin(200, "<html>Oturum bitti</html>"));
    EXPECT_FALSE(gib.BeyanIndir(u"B1"_s, &akis));
    EXPECT_TRUE(akis.data().isEmpty());
    Gib.Sunucu.YollariTemizle();
    Gib.Sunucu.Ekle("GET", "/intvrg_server/goruntuleme", TTestYaniti::Metin(500, "hata"));
    EXPECT_THROW(gib.TahakkukIndir(u"T1"_s, u"B1"_s, &akis), THttpHatasi);
}
