#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/FbVeritabani.h"
#include "firms/firma/Araclar.h"
#include "tests/support/TestVeritabani.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// Python's own reading of a JSON text: the members as [name, value] pairs, in order, ASCII only.
ordered_json pythonIleOku(const QString &metin)
{
    QProcess p;
    p.start(u"python3"_s, {u"-c"_s, u"import json,sys; d=json.loads(sys.stdin.buffer.read().decode('utf-8')); "
                                    "print(json.dumps([[k, v] for k, v in d.items()]))"_s});
    if (!p.waitForStarted())
        return nullptr;
    p.write(metin.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    if (p.exitCode() != 0)
        return nullptr;
    return ordered_json::parse(p.readAllStandardOutput().toStdString(), nullptr, false);
}

Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin).replace(u'.', u','), c)) << metin;
    return c;
}

} // namespace

// Every text is a JSON string, whatever characters it holds; only the program's own objects are pasted as they are.
TEST(GibParametreleri, TextsAreStringsAndOwnObjectsStayObjects)
{
    {
        TGibSorgusu q(nullptr);
        q.Parametre(u"a"_s, u"x\"y"_s);
        q.NesneParametresi(u"b"_s, ordered_json{{"k", 1}});
        q.Parametre(u"c"_s, QString());
        EXPECT_EQ(JsonParametreMetni(q.Parametreler()), uR"({"a":"x\"y","b":{"k":1},"c":""})"_s);
        EXPECT_EQ(JsonParametreMetni({}), u"{}"_s);
    }

    struct Durum
    {
        const char *ad;
        QString deger;
    };
    const Durum durumlar[] = {
        {"sekme", u"a\tb"_s},
        {"tirnak", u"\"alıntı\""_s},
        {"suslu", u"{x"_s},
        {"nesne_gibi", u"{\"k\":1}"_s},
        {"ters_bolu", u"C:\\yol\\"_s},
        {"satir", u"bir\r\niki"_s},
        {"turkce", u"ĞÜŞİÖÇ ğüşıöç"_s},
        {"denetim", QString(QChar(0x01)) + u"x"_s},
        {"bos", QString()},
    };
    TGibSorgusu q(nullptr);
    for (const Durum &d : durumlar)
        q.Parametre(QString::fromLatin1(d.ad), d.deger);
    // A repeated name is sent twice.
    q.Parametre(u"bos"_s, u"ikinci"_s);
    const QString metin = JsonParametreMetni(q.Parametreler());
    const ordered_json okunan = pythonIleOku(metin);
    ASSERT_TRUE(okunan.is_array()) << metin.toStdString();
    ASSERT_EQ(okunan.size(), std::size(durumlar)) << "python keeps the last of a repeated name";
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        SCOPED_TRACE(durumlar[i].ad);
        EXPECT_EQ(okunan[i][0].get<std::string>(), durumlar[i].ad);
        ASSERT_TRUE(okunan[i][1].is_string());
        const QString beklenen = i + 1 == std::size(durumlar) ? u"ikinci"_s : durumlar[i].deger;
        EXPECT_EQ(QString::fromStdString(okunan[i][1].get<std::string>()), beklenen);
    }
    EXPECT_EQ(metin.count(u"\"bos\""_s), 2);
}

// What an error box lists of the parameters hides identity numbers.
TEST(GibParametreleri, TheShownTextHidesIdentityNumbers)
{
    TGibSorgusu q(nullptr);
    q.Parametre(u"vergiNo"_s, u"1234567890"_s);
    q.Parametre(u"tcKimlikNo"_s, u"12345678901"_s);
    q.Parametre(u"baskaNo"_s, u"98765432109"_s);
    q.Parametre(u"beyannameTanim"_s, u"GGECICI"_s);
    q.Parametre(u"vdKodu"_s, QString());
    const QString gizli = JsonParametreMetniGizli(q.Parametreler());
    EXPECT_FALSE(gizli.contains(u"1234567890"_s)) << gizli.toStdString();
    EXPECT_FALSE(gizli.contains(u"98765432109"_s)) << gizli.toStdString();
    EXPECT_TRUE(gizli.contains(u"\"beyannameTanim\":\"GGECICI\""_s)) << gizli.toStdString();
    EXPECT_TRUE(gizli.contains(u"\"vdKodu\":\"\""_s)) << gizli.toStdString();
}

TEST(GibYanitlari, ErrorRecordAndObjectAnswers)
{
    struct Durum
    {
        const char *ad;
        const char *yanit;
        bool nesne;
        const char *err, *typ, *msg;
    };
    const Durum durumlar[] = {
        {"error with a message", R"({"error":"1","messages":[{"type":"4","text":"Oturum%20bitti"}]})", true, "1", "4",
         "Oturum%20bitti"},
        {"only the first message", R"({"error":"1","messages":[{"type":"1","text":"a"},{"type":"2","text":"b"}]})",
         true, "1", "1", "a"},
        {"empty message list", R"({"error":"1","messages":[]})", true, "1", "", ""},
        {"messages not a list", R"({"error":"1","messages":{"type":"1"}})", true, "1", "", ""},
        {"another error value", R"({"error":"0","paketOid":"P1"})", true, "0", "", ""},
        {"numeric error value", R"({"error":1})", true, "1", "", ""},
        {"no error", R"({"data":{}})", true, "", "", ""},
        {"html page", "<html><body>bakım</body></html>", false, "", "", ""},
        {"a list", "[1,2]", false, "", "", ""},
        {"plain text", "tamam", false, "", "", ""},
        {"empty", "", false, "", "", ""},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto yanit = GibYanitiCoz(QByteArray(d.yanit));
        EXPECT_EQ(yanit != nullptr, d.nesne);
        TGibHataBilgisi h{u"eski"_s, u"eski"_s, u"eski"_s};
        GibHataBilgisiOku(yanit.get(), QString(), false, h);
        EXPECT_EQ(h.Err, QString::fromLatin1(d.err));
        EXPECT_EQ(h.Typ, QString::fromLatin1(d.typ));
        EXPECT_EQ(h.Msg, QString::fromLatin1(d.msg));
    }
}

TEST(GibYanitlari, ConversionHelpers)
{
    struct DonemDurumu
    {
        QString metin, duzenli;
        int parcalar[4];
    };
    const DonemDurumu donemler[] = {
        {u"201901201903"_s, u"01/2019-03/2019"_s, {1, 2019, 3, 2019}},
        {u"01.2019-03.2019"_s, u"01/2019-03/2019"_s, {1, 2019, 3, 2019}},
        {u"12/2018-12/2018"_s, u"12/2018-12/2018"_s, {12, 2018, 12, 2018}},
        {u"2019"_s, u"2019"_s, {20, 9, 0, 0}},
        {u"2019-01201903"_s, u"2019-01201903"_s, {20, 0, 1, 3}},
        {QString(), QString(), {0, 0, 0, 0}},
    };
    for (const DonemDurumu &d : donemler) {
        SCOPED_TRACE(d.metin.toStdString());
        EXPECT_EQ(DonemMetniDuzenle(d.metin), d.duzenli);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(DonemParcasiAl(d.duzenli, p), d.parcalar[p]) << "part " << p;
        }
        EXPECT_EQ(DonemParcasiAl(d.duzenli, 4), 0);
    }

    struct TutarDurumu
    {
        QString metin;
        const char *tutar; // null: raises
    };
    const TutarDurumu tutarlar[] = {
        {u"1.234,56"_s, "1234.56"}, {u" 1 234 567,8 "_s, "1234567.8"},
        {u"-12,5"_s, "-12.5"},      {u"100"_s, "100"},
        {u"12a"_s, nullptr},        {QString(), nullptr},
        {u"1,2,3"_s, nullptr},
    };
    for (const TutarDurumu &d : tutarlar) {
        SCOPED_TRACE(d.metin.toStdString());
        if (d.tutar)
            EXPECT_EQ(TutarMetniniSayiyaCevir(d.metin), tl(d.tutar));
        else
            EXPECT_THROW(TutarMetniniSayiyaCevir(d.metin), VariantDonusumHatasi);
    }

    const ordered_json o = {{"tutar", "1234.56"}, {"sayi", 1234.5},   {"bos", ""},     {"harf", "x"},
                            {"tam", 7},           {"metinTam", "42"}, {"dogru", true}, {"yok", nullptr}};
    EXPECT_EQ(JsonUyeParaDegeri(&o, "tutar"), tl("1234.56"));
    EXPECT_EQ(JsonUyeParaDegeri(&o, "sayi"), tl("1234.5"));
    EXPECT_EQ(JsonUyeParaDegeri(nullptr, "tutar"), Currency());
    for (const char *ad : {"bos", "harf", "eksik"}) {
        EXPECT_THROW(JsonUyeParaDegeri(&o, ad), VariantDonusumHatasi) << ad;
    }
    EXPECT_EQ(JsonDegerTutar(JsonUye(&o, "tam")), tl("7"));
    EXPECT_EQ(JsonDegerTutar(nullptr), Currency());

    EXPECT_EQ(JsonDegerMetni(JsonUye(&o, "tam")), u"7"_s);
    EXPECT_EQ(JsonDegerMetni(JsonUye(&o, "dogru")), u"true"_s);
    EXPECT_EQ(JsonDegerMetni(JsonUye(&o, "yok")), QString());
    EXPECT_EQ(JsonDegerMetni(nullptr), QString());
    EXPECT_EQ(JsonDegerTamsayi(JsonUye(&o, "metinTam")), 42);
    EXPECT_EQ(JsonDegerTamsayi(JsonUye(&o, "tam")), 7);
    EXPECT_EQ(JsonDegerTamsayi(nullptr), 0);
}

TEST(GibYanitlari, IdentifiersAndAddressesForMessages)
{
    EXPECT_EQ(TGib::IDOlustur(0), QString());
    const QString id = TGib::IDOlustur(14);
    EXPECT_TRUE(QRegularExpression(u"^[a-z0-9]{14}$"_s).match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(AdresSorgusuz(u"Hata https://h:1/intvrg_server/dispatch?cmd=x&token=GIZLI - yanıt"_s),
              u"Hata https://h:1/intvrg_server/dispatch - yanıt"_s);
}

namespace {

// A whole database, the working folders of packets in a folder of the test's own.
class GibVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fKlasor.isValid());
        BeyanCalismaKlasoruAta(fKlasor.path());
    }
    void TearDown() override
    {
        BeyanCalismaKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }
    int BeyanEkle(int tip, const QString &sube, int dilim = 1, int donem = 3, int yil = 2019)
    {
        Calistir(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, SUBE_KODU, BEYAN_TIPI, BEYAN_DONEMI, DILIM, YIL, "
                 "SUBE_NO, XML_DOSYA) VALUES ('F1', '%1', %2, %3, %4, %5, 0, '<beyanname kod=\"%2\"/>')"_s.arg(sube)
                     .arg(tip)
                     .arg(donem)
                     .arg(dilim)
                     .arg(yil));
        return Tek(u"SELECT MAX(ID) FROM PEL_BYN_BEYANNAMELER"_s).toInt();
    }
    // The entries of a zip as "name=content" lines, read by Python's zipfile.
    static QStringList zipIcerigi(const QString &dosya)
    {
        QProcess p;
        p.start(u"python3"_s,
                {u"-c"_s,
                 u"import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\n"
                 "for i in z.infolist(): print(i.filename+'='+z.read(i).decode()+'='+str(i.compress_type))"_s,
                 dosya});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir fKlasor;
};

} // namespace

TEST_F(GibVeritabaniTesti, PacketOfAStoredDeclaration)
{
    struct Durum
    {
        const char *ad;
        QString sube, vd, tckn;
        QString paket, xml;
    };
    const Durum durumlar[] = {
        {"the declaration's names", u"MERKEZ"_s, u"12"_s, u"12345 67890"_s, u"GGECICI_1234567890_MERKEZ_1_032019.zip"_s,
         u"000012_1234567890_GGECICI_032019.xml"_s},
        {"a branch that climbs out", u"../x"_s, u"12"_s, u"1234567890"_s, u"GGECICI_1234567890_x_1_032019.zip"_s,
         u"000012_1234567890_GGECICI_032019.xml"_s},
        {"a long tax office code keeps its last six", u" S1 "_s, u"12345678"_s, u"1234567890"_s,
         u"GGECICI_1234567890_S1_1_032019.zip"_s, u"345678_1234567890_GGECICI_032019.xml"_s},
        {"separators in the number", u"S/2"_s, u"7"_s, u"12/345\\678 90"_s, u"GGECICI_1234567890_S2_1_032019.zip"_s,
         u"000007_1234567890_GGECICI_032019.xml"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int id = BeyanEkle(3, d.sube);
        TGib gib;
        const TPaketOlusturmaSonucu s = gib.PaketOlustur(id, d.vd, d.tckn);
        ASSERT_TRUE(s.Basarili) << s.Mesaj.toStdString();
        EXPECT_EQ(s.PaketAdi, QDir(fKlasor.path()).filePath(u"PAKETLER/"_s + d.paket));
        EXPECT_EQ(s.SubeKodu, d.sube);
        EXPECT_EQ(s.Dilim, 1);
        EXPECT_EQ(s.TCKN, d.tckn);
        EXPECT_EQ(zipIcerigi(s.PaketAdi), QStringList{d.xml + u"=<beyanname kod=\"3\"/>=8"_s});
    }
}

TEST_F(GibVeritabaniTesti, PacketsThatCannotBeMadeSayWhy)
{
    TGib gib;
    const TPaketOlusturmaSonucu yok = gib.PaketOlustur(999999, u"12"_s, u"1234567890"_s);
    EXPECT_FALSE(yok.Basarili);
    EXPECT_TRUE(yok.PaketAdi.isEmpty());
    EXPECT_TRUE(QDir(fKlasor.path()).exists(u"PAKETLER"_s));
    EXPECT_TRUE(QDir(fKlasor.path()).exists(u"XMLBeyan"_s));

    const TPaketOlusturmaSonucu tur = gib.PaketOlustur(BeyanEkle(99, u"MERKEZ"_s), u"12"_s, u"1234567890"_s);
    EXPECT_FALSE(tur.Basarili);
    EXPECT_TRUE(tur.PaketAdi.isEmpty());
    EXPECT_TRUE(tur.Mesaj.contains(u"99"_s)) << tur.Mesaj.toStdString();

    // A folder in the packet's place: the zip cannot be written.
    const int id = BeyanEkle(3, u"MERKEZ"_s);
    ASSERT_TRUE(QDir(fKlasor.path()).mkpath(u"PAKETLER/GGECICI_1234567890_MERKEZ_1_032019.zip/engel"_s));
    const TPaketOlusturmaSonucu zip = gib.PaketOlustur(id, u"12"_s, u"1234567890"_s);
    EXPECT_FALSE(zip.Basarili);
    EXPECT_FALSE(zip.Mesaj.isEmpty());
}

TEST_F(GibVeritabaniTesti, StoredImageIsReplacedByTheSecond)
{
    const QUuid guid = QUuid::createUuid();
    const auto kaydet = [&](const QByteArray &icerik, const QString &vkn, const QString &tur = u"Beyanname"_s) {
        QBuffer b;
        b.setData(icerik);
        b.open(QIODevice::ReadOnly);
        GibBelgesiniDosyalaraKaydet(tur, 1, &b, u"GGECICI"_s, guid, u"FIRMA0001X"_s, u"DENEME TİCARET LTD ŞTİ"_s, vkn,
                                    u"12345678901"_s, 1, 2019, 3, 2019, 1, 2019, 5);
    };
    kaydet("%PDF-1.4 birinci", u"1234567890"_s);
    kaydet("%PDF-1.4 ikinci ve uzun", u"123456789"_s);
    kaydet("%PDF-1.4 tahakkuk", u"1234567890"_s, u"Tahakkuk"_s);
    QBuffer bos;
    bos.setData("x");
    bos.open(QIODevice::ReadOnly);
    GibBelgesiniDosyalaraKaydet(u"Beyanname"_s, 1, &bos, u"GGECICI"_s, QUuid(), u"F1"_s, u"U"_s, u"1234567890"_s,
                                QString(), 1, 2019, 3, 2019, 1, 2019, 5);

    const auto satirlar =
        Satirlar(u"SELECT DOSYA, TCVKN, FIRMA_KODU, YIL, DONEM_BASLANGIC, DONEM_BITIS, DOSYA_BOYUTU, DOSYA_ADI, "
                 "DOSYA_UZANTISI, DOSYA_ALT_TURU, BYN_GONDERIM_YIL, BYN_GONDERIM_AY, TIP FROM GNL_DOSYALAR WHERE "
                 "DOSYA_TURU = 'Beyanname'"_s,
                 true);
    ASSERT_EQ(satirlar.size(), 1);
    const auto &r = satirlar.first();
    EXPECT_EQ(r[0].toByteArray(), QByteArray("%PDF-1.4 ikinci ve uzun"));
    EXPECT_EQ(r[1].toString(), u"12345678901"_s) << "a VKN of 9 characters falls back to the identity number";
    EXPECT_EQ(r[2].toString().trimmed(), u"FIRMA000"_s);
    EXPECT_EQ(r[3].toInt(), 2019);
    EXPECT_EQ(r[4].toDate(), QDate(2019, 1, 1));
    EXPECT_EQ(r[5].toDate(), QDate(2019, 3, 31));
    EXPECT_EQ(r[6].toInt(), 23);
    EXPECT_EQ(r[7].toString(), EBeyannameDosyaAdi(u"Beyanname"_s, u"GGECICI"_s, 1, 1, u"DENEME TİCARET LTD ŞTİ"_s,
                                                  u"FIRMA0001X"_s, u"12345678901"_s, u"123456789"_s, 2019, 3, 2019));
    EXPECT_EQ(r[8].toString().trimmed(), u"PDF"_s);
    EXPECT_EQ(r[9].toString(), u"GGECICI"_s);
    EXPECT_EQ(r[10].toInt(), 2019);
    EXPECT_EQ(r[11].toInt(), 5);
    EXPECT_EQ(r[12].toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(), 2);
}
