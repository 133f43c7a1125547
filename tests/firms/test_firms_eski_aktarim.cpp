// The import of the previous version's data over a real embedded database: a fixture folder written by the
// reader library's own writer, read through the built library loaded by name.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/DBYardimci.h"
#include "database/FbVeritabani.h"
#include "firms/EskiVersiyonAktarim.h"
#include "firms/Servisler.h"
#include "ledger/EskiFisAktarimi.h"
#include "tests/reader/VdbOrnekleri.h"
#include "tests/support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vdb;

namespace {

class EskiAktarim : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        kaynak = Klasor() + u"/Pelorin3"_s;
        QDir().mkpath(kaynak + u"/2019/001"_s);
        // as the shell binds it
        FirmaEkranlariServisleri().EskiFisleriKaydetKancasi = [](const QList<TEskiFis> &f) {
            return EskiFisleriKaydet(GecerliCalismaBaglami(), f);
        };
    }
    void TearDown() override
    {
        FirmaEkranlariServisleri().EskiFisleriKaydetKancasi = nullptr;
        TamVeritabaniTesti::TearDown();
    }
    std::string Yol(const QString &goreli) const { return QFile::encodeName(kaynak + u"/"_s + goreli).toStdString(); }

    // 2019List.Vvd, 2019/001/03.vvd (one voucher of two lines, without a header), 2019/001/Firma.Vvd,
    // 2019/001/HesPlani.Vvd (the voucher's two accounts), and a file no table answers to
    void Fikstur(const std::string &hesapKodu2 = "120")
    {
        const std::string w = Utf8den1254("Müşteri Ltd");
        vdb_ornek::EskiDosya(Yol(u"2019List.Vvd"_s), {{"LISTE_ADI", 0, 50}, {"FIRMA_KODU", 0, 8}, {"ADI", 0, 25}},
                             {{TDeger::Metin(w), TDeger::Metin("001"), TDeger::Metin("Ali")}});
        vdb_ornek::EskiDosya(Yol(u"2019/001/03.vvd"_s),
                             {{"TARIH", 1, 10},
                              {"FIS_NO", 3, 0},
                              {"HESAP_KODU", 0, 30},
                              {"ACIKLAMA", 0, 62},
                              {"BORC", 3, 0},
                              {"ALACAK", 3, 0}},
                             {{TDeger::Metin("05.03.2019"), TDeger::Para(10000), TDeger::Metin("100"),
                               TDeger::Metin(Utf8den1254("Açılış")), TDeger::Para(1234500), TDeger::Para(0)},
                              {TDeger::Metin("05.03.2019"), TDeger::Para(10000), TDeger::Metin(hesapKodu2),
                               TDeger::Metin("ikinci"), TDeger::Para(0), TDeger::Para(1234500)}});
        vdb_ornek::EskiDosya(Yol(u"2019/001/Firma.Vvd"_s), {{"UNVANI", 0, 50}, {"ADI", 0, 30}},
                             {{TDeger::Metin(w), TDeger::Metin("Ali")}});
        HesapPlani(u"2019/001"_s, {"100", hesapKodu2});
        vdb_ornek::EskiDosya(Yol(u"2019/001/Bilinmeyen.Vvd"_s), {{"X", 0, 5}}, {{TDeger::Metin("x")}});
    }
    // The ledger chart of a firm folder: detail accounts of the codes.
    void HesapPlani(const QString &klasor, const std::vector<std::string> &kodlar)
    {
        std::vector<std::vector<TDeger>> satirlar;
        for (const std::string &k : kodlar)
            satirlar.push_back({TDeger::Metin(k), TDeger::Metin("Hesap " + k)});
        vdb_ornek::EskiDosya(Yol(klasor + u"/HesPlani.Vvd"_s), {{"HESAP_KODU", 0, 20}, {"HESAP_ADI", 0, 73}}, satirlar);
    }
    QMap<QString, QByteArray> Ozetler() const
    {
        QMap<QString, QByteArray> m;
        for (QDirIterator it(kaynak, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            QFile d(f);
            d.open(QIODevice::ReadOnly);
            m[f] = QCryptographicHash::hash(d.readAll(), QCryptographicHash::Sha256);
        }
        return m;
    }
    QString kaynak;
};

TEST_F(EskiAktarim, FixtureFolderLandsInItsTablesByFieldNumber)
{
    Fikstur();
    const auto once = Ozetler();
    QString hata;
    ASSERT_TRUE(EskiAktarimDenetle(kaynak, VDB_KUTUPHANE, hata)) << hata.toStdString();
    std::vector<std::pair<int, int>> ilerleme;
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim(),
                                                             [&](int a, int b) { ilerleme.emplace_back(a, b); });
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_EQ(s.Dosyalar, 4);
    EXPECT_EQ(s.Kayitlar, 6);
    EXPECT_EQ(s.Bilinmeyenler, QStringList{u"2019/001/Bilinmeyen.Vvd"_s});
    EXPECT_TRUE(s.ReddedilenFisler.isEmpty()) << s.ReddedilenFisler.join(u"\n"_s).toStdString();
    EXPECT_EQ(ilerleme.back(), (std::pair<int, int>{5, 5}));

    EXPECT_EQ(
        Tek(u"SELECT LISTE_ADI || '|' || FIRMA_KODU || '|' || ADI || '|' || YIL FROM GNL_FIRMA_LISTESI"_s).toString(),
        u"Müşteri Ltd|001|Ali|2019"_s);
    EXPECT_EQ(Tek(u"SELECT UNVANI || '|' || FIRMA_KODU || '|' || YIL FROM PEL_FIRMA_BILGILERI"_s).toString(),
              u"Müşteri Ltd|001|2019"_s);
    const auto fis = Satirlar(u"SELECT TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, FIRMA_KODU, YIL FROM PEL_MUH_FIS "
                              u"ORDER BY TARIH, HESAP_KODU"_s);
    ASSERT_EQ(fis.size(), 2);
    EXPECT_EQ(fis[0][0].toDate(), QDate(2019, 3, 5));
    EXPECT_EQ(fis[0][1].value<Currency>().Ham(), 10000);
    EXPECT_EQ(fis[0][2].toString(), u"100"_s);
    EXPECT_EQ(fis[0][3].toString(), u"Açılış"_s);
    EXPECT_EQ(fis[0][4].value<Currency>().Ham(), 1234500) << "amounts exact";
    EXPECT_EQ(fis[0][5].toString(), u"001"_s);
    EXPECT_EQ(fis[0][6].toInt(), 2019);
    EXPECT_EQ(Ozetler(), once) << "the source folder stays byte-equal";
}

TEST_F(EskiAktarim, AFileThatFailsLeavesTheOnesBeforeAndNoneOfItsOwn)
{
    // the file after 2019List.Vvd and firm 001's folder (whose vouchers are posted at its end),
    // 2019/002/Firma.Vvd, has a second firm title longer than its column
    Fikstur();
    QFile::remove(kaynak + u"/2019/001/Bilinmeyen.Vvd"_s);
    QDir().mkpath(kaynak + u"/2019/002"_s);
    vdb_ornek::EskiDosya(Yol(u"2019/002/Firma.Vvd"_s), {{"UNVANI", 0, 80}},
                         {{TDeger::Metin("Firma")}, {TDeger::Metin(std::string(70, 'U'))}});
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
    EXPECT_FALSE(s.Basarili);
    EXPECT_TRUE(s.Hata.startsWith(u"\"2019/002/Firma.Vvd\" dosyası aktarılamadı: 2. kayıt yazılamadı"_s))
        << s.Hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s, true).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s, true).toInt(), 2);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = '002'"_s).toInt(), 0)
        << "none of its own";
}

TEST_F(EskiAktarim, AStopTakesEffectAfterTheCurrentFile)
{
    Fikstur();
    const TEskiAktarimSonucu s =
        EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim(), {}, [] { return true; });
    EXPECT_TRUE(s.Basarili);
    EXPECT_TRUE(s.Durduruldu);
    EXPECT_EQ(s.Dosyalar, 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s).toInt(), 0);
}

TEST_F(EskiAktarim, ChecksBeforeAnythingIsDeleted)
{
    QString hata;
    EXPECT_FALSE(EskiAktarimDenetle(kaynak + u"/yok"_s, VDB_KUTUPHANE, hata));
    EXPECT_TRUE(hata.startsWith(u"Eski versiyon veri klasörü bulunamadı"_s)) << hata.toStdString();
    EXPECT_FALSE(EskiAktarimDenetle(kaynak, VDB_KUTUPHANE, hata));
    EXPECT_TRUE(hata.contains(u"aktarılacak tablo dosyası yok"_s)) << hata.toStdString();

    Fikstur();
    EXPECT_FALSE(EskiAktarimDenetle(kaynak, Klasor() + u"/libYok.so"_s, hata));
    EXPECT_TRUE(hata.startsWith(u"Veri aktarım kütüphanesi yüklenemedi"_s)) << hata.toStdString();
    // a library without the exports
    EXPECT_FALSE(EskiAktarimDenetle(kaynak, u"libm.so.6"_s, hata));
    EXPECT_EQ(hata, u"Veri aktarım kütüphanesinde \"VDBOku\" işlevi bulunamadı."_s);
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, Klasor() + u"/libYok.so"_s, &Tasarim());
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s).toInt(), 0);

    // a damaged file is named before anything happens
    QFile f(kaynak + u"/2019/001/Firma.Vvd"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(129);
    f.write(QByteArray("\x2c\x01\x00\x00", 4)); // 300 fields
    f.close();
    EXPECT_FALSE(EskiAktarimDenetle(kaynak, VDB_KUTUPHANE, hata));
    EXPECT_EQ(hata, u"\"Firma.Vvd\" tablosu bozuk: alan sayısı."_s);

    // the copy beside the database
    const QString yedek = VeritabaniniYaninaKopyala(VeritabaniYolu(), hata);
    ASSERT_FALSE(yedek.isEmpty()) << hata.toStdString();
    EXPECT_TRUE(yedek.startsWith(VeritabaniYolu() + u"."_s));
    EXPECT_EQ(QFileInfo(yedek).size(), QFileInfo(VeritabaniYolu()).size());
}

TEST_F(EskiAktarim, AFileWithoutItsSignatureIsRefusedBeforeTheDatabaseIsTouched)
{
    // the reader walks each of these as an empty table without a word
    struct TDurum
    {
        const char *Ad;
        QString Dosya;
        std::function<QByteArray(const QByteArray &)> Icerik; // from the good file's bytes
    };
    const TDurum durumlar[] = {
        {"empty", u"2019/001/Firma.Vvd"_s, [](const QByteArray &) { return QByteArray(); }},
        {"cut inside the signature", u"2019/001/Firma.Vvd"_s, [](const QByteArray &b) { return b.left(12); }},
        {"another kind of file", u"2019/001/Firma.Vvd"_s,
         [](const QByteArray &b) { return QByteArray("PK\x03\x04") + b.mid(4); }},
        {"table file under 26 bytes beside its older twin", u"2019/001/Firma.vdb"_s,
         [](const QByteArray &) { return QByteArray::fromStdString(vdb_ornek::ElYapimiTablo({1}).substr(0, 25)); }},
    };
    for (const TDurum &d : durumlar) {
        Fikstur();
        QFile::remove(kaynak + u"/2019/001/Firma.vdb"_s);
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI) VALUES ('999', 2018, 'Eski')"_s);
        QFile iyi(kaynak + u"/2019/001/Firma.Vvd"_s);
        ASSERT_TRUE(iyi.open(QIODevice::ReadOnly));
        const QByteArray baytlar = d.Icerik(iyi.readAll());
        iyi.close();
        QFile f(kaynak + u"/"_s + d.Dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(baytlar);
        f.close();
        const QString beklenen = u"\"%1\" dosyası eski versiyonun bir tablo dosyası değil: imzası yok (dosya boş, "
                                 u"kesik ya da başka türden bir dosya)."_s.arg(d.Dosya);
        QString hata;
        EXPECT_FALSE(EskiAktarimDenetle(kaynak, VDB_KUTUPHANE, hata)) << d.Ad;
        EXPECT_EQ(hata, beklenen) << d.Ad;
        const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
        EXPECT_FALSE(s.Basarili) << d.Ad;
        EXPECT_EQ(s.Hata, beklenen) << d.Ad;
        EXPECT_EQ(s.Dosyalar, 0) << d.Ad;
        EXPECT_EQ(Tek(u"SELECT LIST(FIRMA_KODU) FROM GNL_FIRMA_LISTESI"_s, true).toString(), u"999"_s)
            << d.Ad << ": the database as it was";
        Calistir(u"DELETE FROM GNL_FIRMA_LISTESI"_s);
    }
}

// One old ledger voucher of a firm folder: its header in FisList.Vvd, its lines in the month file of its date.
struct TEskiMuhasebeFisi
{
    int No;
    std::string Tarih;
    std::vector<std::tuple<std::string, int64_t, int64_t>> Satirlar; // account, debit, credit (ten-thousandths)
    int64_t EntegreKodu = 0;
};

void MuhasebeFisleriYaz(const QString &klasor, const std::vector<TEskiMuhasebeFisi> &fisler)
{
    std::vector<std::vector<TDeger>> basliklar, satirlar;
    for (const TEskiMuhasebeFisi &f : fisler) {
        // by field number: TARIH, FIS_NO, (none), ACIKLAMA, FIS_TURU, FIS_TOPLAMI, KASA_KODU, ENTEGRE_KODU
        basliklar.push_back({TDeger::Metin(f.Tarih), TDeger::Para(f.No * 10000), TDeger::Metin(""),
                             TDeger::Metin("Fis " + std::to_string(f.No)), TDeger::Tam32(0), TDeger::Para(0),
                             TDeger::Metin(""), TDeger::Para(f.EntegreKodu)});
        for (const auto &[hesap, borc, alacak] : f.Satirlar)
            satirlar.push_back({TDeger::Metin(f.Tarih), TDeger::Para(f.No * 10000), TDeger::Metin(hesap),
                                TDeger::Metin("satir"), TDeger::Para(borc), TDeger::Para(alacak)});
    }
    vdb_ornek::EskiDosya(QFile::encodeName(klasor + u"/FisList.Vvd"_s).toStdString(),
                         {{"TARIH", 1, 10},
                          {"FIS_NO", 3, 0},
                          {"BOS", 0, 5},
                          {"ACIKLAMA", 0, 35},
                          {"FIS_TURU", 4, 0},
                          {"FIS_TOPLAMI", 3, 0},
                          {"KASA_KODU", 0, 20},
                          {"ENTEGRE_KODU", 3, 0}},
                         basliklar);
    vdb_ornek::EskiDosya(QFile::encodeName(klasor + u"/03.vvd"_s).toStdString(),
                         {{"TARIH", 1, 10},
                          {"FIS_NO", 3, 0},
                          {"HESAP_KODU", 0, 20},
                          {"ACIKLAMA", 0, 62},
                          {"BORC", 3, 0},
                          {"ALACAK", 3, 0}},
                         satirlar);
}

TEST_F(EskiAktarim, VouchersTheBooksRefuseAreReportedAndTheRestStoredWithTheirNumbers)
{
    // each firm folder: vouchers 5 and 9 good (9 with its integration code), 7 refused for the case's reason
    struct TDurum
    {
        const char *Firma;
        TEskiMuhasebeFisi Hatali;
        QString Neden;
    };
    const std::vector<TDurum> durumlar = {
        {"001", {7, "12.03.2019", {{"100", 500000, 0}, {"120", 0, 400000}}}, u"Fiş Toplamı Hatalı"_s},
        {"002", {7, "12.03.2018", {{"100", 500000, 0}, {"120", 0, 500000}}}, u"Fiş Tarihi Çalışılan Yıl Dışında"_s},
        {"003",
         {7, "12.03.2019", {{"100", 500000, 0}, {"999", 0, 500000}}},
         u"Hesap Kodu Hatası; 999 : Hesap planında tanımlı değil."_s},
    };
    for (const TDurum &d : durumlar) {
        const QString klasor = u"2019/"_s + QString::fromLatin1(d.Firma);
        QDir().mkpath(kaynak + u"/"_s + klasor);
        HesapPlani(klasor, {"100", "120"});
        MuhasebeFisleriYaz(kaynak + u"/"_s + klasor,
                           {{5, "10.03.2019", {{"100", 1234500, 0}, {"120", 0, 1234500}}},
                            d.Hatali,
                            {9, "14.03.2019", {{"120", 250000, 0}, {"100", 0, 250000}}, 420000}});
    }
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    ASSERT_EQ(s.ReddedilenFisler.size(), qsizetype(durumlar.size())) << s.ReddedilenFisler.join(u"\n"_s).toStdString();
    for (size_t i = 0; i < durumlar.size(); ++i) {
        const TDurum &d = durumlar[i];
        SCOPED_TRACE(d.Firma);
        const QString tarih = QString::fromStdString(d.Hatali.Tarih);
        EXPECT_EQ(s.ReddedilenFisler.at(qsizetype(i)),
                  u"\"2019/%1/FisList.Vvd\" 2. kayıt, 7 numaralı %2 tarihli fiş aktarılmadı: %3"_s.arg(
                      QString::fromLatin1(d.Firma), tarih, d.Neden));
        const auto basliklar =
            Satirlar(u"SELECT FIS_NO, YEVMIYE_NO, TARIH, ENTEGRE_KODU, FIS_TOPLAMI, ACIKLAMA FROM PEL_MUH_FIS_LISTESI "
                     u"WHERE FIRMA_KODU = '%1' AND YIL = 2019 ORDER BY FIS_NO"_s.arg(QString::fromLatin1(d.Firma)),
                     true);
        ASSERT_EQ(basliklar.size(), 2);
        EXPECT_EQ(basliklar[0][0].value<Currency>(), Currency::Tamsayi(5));
        EXPECT_EQ(basliklar[1][0].value<Currency>(), Currency::Tamsayi(9));
        EXPECT_TRUE(basliklar[0][1].isNull()) << "the old files carry no journal number";
        EXPECT_EQ(basliklar[0][2].toDate(), QDate(2019, 3, 10));
        EXPECT_EQ(basliklar[1][2].toDate(), QDate(2019, 3, 14));
        EXPECT_TRUE(basliklar[0][3].isNull()) << "no integration number is drawn";
        EXPECT_EQ(basliklar[1][3].value<Currency>(), Currency::Tamsayi(42));
        EXPECT_EQ(basliklar[0][4].value<Currency>().Ham(), 1234500);
        EXPECT_EQ(basliklar[0][5].toString(), u"Fis 5"_s);
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = '%1' AND FIS_NO = 7"_s.arg(
                          QString::fromLatin1(d.Firma)),
                      true)
                      .toInt(),
                  0);
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = '%1' AND YIL = 2019"_s.arg(
                          QString::fromLatin1(d.Firma)),
                      true)
                      .toInt(),
                  4);
    }
    // per firm: the chart's two rows, the good vouchers' headers and lines
    EXPECT_EQ(s.Kayitlar, qint64(durumlar.size()) * (2 + 2 + 4));
}

TEST_F(EskiAktarim, SingleEntryVouchersKeepTheirNumberOnEachSide)
{
    // expense voucher 3 and income voucher 3 of one firm, and a single-entry chart with one account of each side
    vdb_ornek::EskiDosya(Yol(u"2019/001/HesapKod.Vvd"_s),
                         {{"HESAP_KODU", 0, 20}, {"HESAP_ADI", 0, 35}, {"HESAP_TURU", 4, 0}},
                         {{TDeger::Metin("1 01"), TDeger::Metin("KIRA"), TDeger::Tam32(1)},
                          {TDeger::Metin("2 01"), TDeger::Metin("SATIS"), TDeger::Tam32(3)}});
    // by field number: TARIH, FIS_TURU, FIS_NO, TUTAR, KDV, BRUT, ENTEGRE_KODU, FIS_ACIKLAMASI
    vdb_ornek::EskiDosya(Yol(u"2019/001/IsletFis.Vvd"_s),
                         {{"TARIH", 1, 10},
                          {"FIS_TURU", 4, 0},
                          {"FIS_NO", 3, 0},
                          {"TUTAR", 3, 0},
                          {"KDV", 3, 0},
                          {"BRUT", 3, 0},
                          {"ENTEGRE_KODU", 3, 0},
                          {"FIS_ACIKLAMASI", 0, 100}},
                         {{TDeger::Metin("04.02.2019"), TDeger::Tam32(0), TDeger::Para(30000), TDeger::Para(0),
                           TDeger::Para(0), TDeger::Para(0), TDeger::Para(0), TDeger::Metin("kira")},
                          {TDeger::Metin("05.02.2019"), TDeger::Tam32(1), TDeger::Para(30000), TDeger::Para(0),
                           TDeger::Para(0), TDeger::Para(0), TDeger::Para(0), TDeger::Metin("satis")}});
    // by field number: TARIH, FIS_NO, FIS_TURU, HESAP_KODU, ACIKLAMA, TUTAR, KDV
    vdb_ornek::EskiDosya(Yol(u"2019/001/Isletme.Vvd"_s),
                         {{"TARIH", 1, 10},
                          {"FIS_NO", 3, 0},
                          {"FIS_TURU", 4, 0},
                          {"HESAP_KODU", 0, 20},
                          {"ACIKLAMA", 0, 35},
                          {"TUTAR", 3, 0},
                          {"KDV", 3, 0}},
                         {{TDeger::Metin("04.02.2019"), TDeger::Para(30000), TDeger::Tam32(0), TDeger::Metin("1 01"),
                           TDeger::Metin("subat"), TDeger::Para(1000000), TDeger::Para(200000)},
                          {TDeger::Metin("05.02.2019"), TDeger::Para(30000), TDeger::Tam32(1), TDeger::Metin("2 01"),
                           TDeger::Metin("mal"), TDeger::Para(3000000), TDeger::Para(600000)}});
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_TRUE(s.ReddedilenFisler.isEmpty()) << s.ReddedilenFisler.join(u"\n"_s).toStdString();
    const auto fisler =
        Satirlar(u"SELECT L.FIS_TURU, L.FIS_NO, L.TARIH, L.TUTAR, L.KDV, L.FIS_ACIKLAMASI, F.HESAP_KODU, "
                 u"F.TUTAR FROM PEL_ISL_FIS_LISTESI L JOIN PEL_ISL_FIS F ON F.FIS_NO = L.FIS_NO AND "
                 u"F.FIS_TURU = L.FIS_TURU ORDER BY L.FIS_TURU"_s,
                 true);
    ASSERT_EQ(fisler.size(), 2);
    EXPECT_EQ(fisler[0][0].toInt(), 0);
    EXPECT_EQ(fisler[1][0].toInt(), 1);
    for (const auto &f : fisler) {
        EXPECT_EQ(f[1].value<Currency>(), Currency::Tamsayi(3));
    }
    // consecutive records of other dates: each keeps its own, not the one made for the record before
    EXPECT_EQ(fisler[0][2].toDate(), QDate(2019, 2, 4));
    EXPECT_EQ(fisler[1][2].toDate(), QDate(2019, 2, 5));
    EXPECT_EQ(fisler[1][3].value<Currency>().Ham(), 3000000);
    EXPECT_EQ(fisler[1][4].value<Currency>().Ham(), 600000);
    EXPECT_EQ(fisler[0][5].toString(), u"kira"_s);
    EXPECT_EQ(fisler[1][6].toString(), u"2 01"_s);
}

// A stored value as the case gives it: amounts exactly, times to the millisecond, texts without their padding.
::testing::AssertionResult AyniDeger(const QVariant &saklanan, const QVariant &beklenen)
{
    bool ayni = false;
    if (!beklenen.isValid())
        ayni = saklanan.isNull();
    else if (beklenen.typeId() == QMetaType::QString && beklenen.toString().isEmpty())
        ayni = saklanan.toString().trimmed().isEmpty();
    else if (saklanan.isNull())
        ayni = false;
    else if (beklenen.userType() == qMetaTypeId<Currency>())
        ayni = DegeriParayaCevir(saklanan) == beklenen.value<Currency>();
    else if (beklenen.typeId() == QMetaType::QDate)
        ayni = saklanan.toDate() == beklenen.toDate();
    else if (beklenen.typeId() == QMetaType::QDateTime)
        ayni = saklanan.toDateTime() == beklenen.toDateTime();
    else if (beklenen.typeId() == QMetaType::Double)
        ayni = saklanan.toDouble() == beklenen.toDouble();
    else if (beklenen.typeId() == QMetaType::Int)
        ayni = saklanan.toInt() == beklenen.toInt();
    else
        ayni = saklanan.toString().trimmed() == beklenen.toString();
    if (ayni)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stored " << saklanan.toString().toStdString() << " ("
                                         << saklanan.typeName() << "), expected " << beklenen.toString().toStdString();
}

TEST_F(EskiAktarim, EveryColumnOfTheOldVouchersIsStoredAsTheFilesHadIt)
{
    const double gun = GunSayisi(2019, 3, 10);
    const QDate d10(2019, 3, 10);
    // ledger voucher 5: its header carries every field of the old file, its first line too; the second line has no
    // document or tax number and a kind of its own, which must not be taken from the header
    vdb_ornek::EskiDosya(Yol(u"2019/001/FisList.Vvd"_s),
                         {{"TARIH", 1, 10},
                          {"FIS_NO", 3, 0},
                          {"BOS", 0, 5},
                          {"ACIKLAMA", 0, 35},
                          {"FIS_TURU", 4, 0},
                          {"FIS_TOPLAMI", 3, 0},
                          {"KASA_KODU", 0, 20},
                          {"ENTEGRE_KODU", 3, 0},
                          {"OZEL_FIS_KODU", 4, 0},
                          {"FISI_OLUSTURAN", 0, 35},
                          {"OLUSTURMA_ZAMANI", 2, 0},
                          {"SON_DUZENLEYEN", 0, 35},
                          {"SON_DUZENLEME_ZAMANI", 2, 0},
                          {"TICARI_ENTEGRE_KODU", 3, 0},
                          {"BELGE_TIPI", 4, 0},
                          {"BELGE_TIPI_ACIKLAMA", 0, 30},
                          {"BELGE_NO", 0, 20},
                          {"VADE_TARIHI", 1, 10},
                          {"ODEME_SEKLI", 0, 25},
                          {"VERGI_TC_NO", 0, 16},
                          {"BELGE_TURU_EDEFTER", 4, 0},
                          {"BELGE_TARIHI", 1, 10}},
                         {{TDeger::Metin("10.03.2019"),
                           TDeger::Para(50000),
                           TDeger::Metin(""),
                           TDeger::Metin("Fis 5"),
                           TDeger::Tam32(0),
                           TDeger::Para(1000000),
                           TDeger::Metin("100"),
                           TDeger::Para(0),
                           TDeger::Tam32(0),
                           TDeger::Metin("AYSE"),
                           TDeger::TarihSaat(gun + 0.375),
                           TDeger::Metin("MEHMET"),
                           TDeger::TarihSaat(gun + 1.5),
                           TDeger::Para(770000),
                           TDeger::Tam32(1),
                           TDeger::Metin("Fatura"),
                           TDeger::Metin("F-1"),
                           TDeger::Metin("10.04.2019"),
                           TDeger::Metin("Nakit"),
                           TDeger::Metin("1234567890"),
                           TDeger::Tam32(2),
                           TDeger::Metin("09.03.2019")}});
    std::vector<std::tuple<std::string, int, int>> satirAlanlari = {{"TARIH", 1, 10},
                                                                    {"FIS_NO", 3, 0},
                                                                    {"HESAP_KODU", 0, 20},
                                                                    {"ACIKLAMA", 0, 62},
                                                                    {"BORC", 3, 0},
                                                                    {"ALACAK", 3, 0},
                                                                    {"VERGI_TC_NO", 0, 11},
                                                                    {"ENTEGRE_KODU", 3, 0},
                                                                    {"FIS_TIPI", 4, 0},
                                                                    {"HESAP_ERISIM_NO", 4, 0},
                                                                    {"MIKTAR", 6, 0},
                                                                    {"DOVIZ_KODU", 0, 4},
                                                                    {"DOVIZ_KURU", 6, 0},
                                                                    {"KONTROL_NO", 3, 0},
                                                                    {"URUN_KODU", 0, 20},
                                                                    {"ISLEM_ID", 4, 0},
                                                                    {"BELGE_TURU", 4, 0},
                                                                    {"BELGE_TURU_EDEFTER", 4, 0},
                                                                    {"BELGE_TURU_DIGER_ACIKLAMA", 0, 30},
                                                                    {"ODEME_SEKLI", 0, 25},
                                                                    {"BELGE_TARIHI", 1, 10},
                                                                    {"BELGE_NO", 0, 20},
                                                                    {"BELGE_ACIKLAMA", 0, 80},
                                                                    {"VADE_TARIHI", 1, 10}};
    vdb_ornek::EskiDosya(Yol(u"2019/001/03.vvd"_s), satirAlanlari,
                         {{TDeger::Metin("10.03.2019"),
                           TDeger::Para(50000),
                           TDeger::Metin("100"),
                           TDeger::Metin("birinci"),
                           TDeger::Para(1000000),
                           TDeger::Para(0),
                           TDeger::Metin("1111111111"),
                           TDeger::Para(0),
                           TDeger::Tam32(0),
                           TDeger::Tam32(41),
                           TDeger::OndalikSayi(2.5),
                           TDeger::Metin("USD"),
                           TDeger::OndalikSayi(18.4567),
                           TDeger::Para(30000),
                           TDeger::Metin("U1"),
                           TDeger::Tam32(812),
                           TDeger::Tam32(4),
                           TDeger::Tam32(3),
                           TDeger::Metin("Diger belge"),
                           TDeger::Metin("Havale"),
                           TDeger::Metin("08.03.2019"),
                           TDeger::Metin("A-9"),
                           TDeger::Metin("Mart faturasi"),
                           TDeger::Metin("15.04.2019")},
                          {TDeger::Metin("11.03.2019"),
                           TDeger::Para(50000),
                           TDeger::Metin("120"),
                           TDeger::Metin("ikinci"),
                           TDeger::Para(0),
                           TDeger::Para(1000000),
                           TDeger::Metin(""),
                           TDeger::Para(0),
                           TDeger::Tam32(0),
                           TDeger::Tam32(0),
                           TDeger::OndalikSayi(0),
                           TDeger::Metin(""),
                           TDeger::OndalikSayi(0),
                           TDeger::Para(0),
                           TDeger::Metin(""),
                           TDeger::Tam32(0),
                           TDeger::Tam32(7),
                           TDeger::Tam32(5),
                           TDeger::Metin(""),
                           TDeger::Metin(""),
                           TDeger::Metin(""),
                           TDeger::Metin(""),
                           TDeger::Metin(""),
                           TDeger::Metin("")}});
    HesapPlani(u"2019/001"_s, {"100", "120"});
    // single-entry expense voucher 3: its makers and a line dated apart from its header
    vdb_ornek::EskiDosya(Yol(u"2019/001/HesapKod.Vvd"_s),
                         {{"HESAP_KODU", 0, 20}, {"HESAP_ADI", 0, 35}, {"HESAP_TURU", 4, 0}},
                         {{TDeger::Metin("1 01"), TDeger::Metin("KIRA"), TDeger::Tam32(1)}});
    vdb_ornek::EskiDosya(
        Yol(u"2019/001/IsletFis.Vvd"_s),
        {{"TARIH", 1, 10},
         {"FIS_TURU", 4, 0},
         {"FIS_NO", 3, 0},
         {"TUTAR", 3, 0},
         {"KDV", 3, 0},
         {"BRUT", 3, 0},
         {"ENTEGRE_KODU", 3, 0},
         {"FIS_ACIKLAMASI", 0, 100},
         {"OZEL_FIS_KODU", 4, 0},
         {"FISI_OLUSTURAN", 0, 35},
         {"OLUSTURMA_ZAMANI", 2, 0},
         {"SON_DUZENLEYEN", 0, 35},
         {"SON_DUZENLEME_ZAMANI", 2, 0}},
        {{TDeger::Metin("04.02.2019"), TDeger::Tam32(0), TDeger::Para(30000), TDeger::Para(0), TDeger::Para(0),
          TDeger::Para(0), TDeger::Para(0), TDeger::Metin("kira"), TDeger::Tam32(0), TDeger::Metin("ZEYNEP"),
          TDeger::TarihSaat(GunSayisi(2019, 2, 4) + 0.25), TDeger::Metin(""), TDeger::TarihSaat(0)}});
    vdb_ornek::EskiDosya(Yol(u"2019/001/Isletme.Vvd"_s),
                         {{"TARIH", 1, 10},
                          {"FIS_NO", 3, 0},
                          {"FIS_TURU", 4, 0},
                          {"HESAP_KODU", 0, 20},
                          {"ACIKLAMA", 0, 35},
                          {"TUTAR", 3, 0}},
                         {{TDeger::Metin("06.02.2019"), TDeger::Para(30000), TDeger::Tam32(0), TDeger::Metin("1 01"),
                           TDeger::Metin("subat"), TDeger::Para(1000000)}});

    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    ASSERT_TRUE(s.ReddedilenFisler.isEmpty()) << s.ReddedilenFisler.join(u"\n"_s).toStdString();

    const QVariant yok;
    const auto para = [](qint64 tam) { return QVariant::fromValue(Currency::Tamsayi(tam)); };
    struct TSutun
    {
        const char *Tablo;
        int Satir; // the line in entry order; 0 for a header
        const char *Alan;
        QVariant Beklenen;
    };
    const std::vector<TSutun> sutunlar = {
        {"PEL_MUH_FIS_LISTESI", 0, "KASA_KODU", u"100"_s},
        {"PEL_MUH_FIS_LISTESI", 0, "TICARI_ENTEGRE_KODU", para(77)},
        {"PEL_MUH_FIS_LISTESI", 0, "VADE_TARIHI", QDate(2019, 4, 10)},
        {"PEL_MUH_FIS_LISTESI", 0, "FISI_OLUSTURAN", u"AYSE"_s},
        {"PEL_MUH_FIS_LISTESI", 0, "OLUSTURMA_ZAMANI", QDateTime(d10, QTime(9, 0))},
        {"PEL_MUH_FIS_LISTESI", 0, "SON_DUZENLEYEN", u"MEHMET"_s},
        {"PEL_MUH_FIS_LISTESI", 0, "SON_DUZENLEME_ZAMANI", QDateTime(d10.addDays(1), QTime(12, 0))},
        {"PEL_MUH_FIS_LISTESI", 0, "BELGE_TURU_EDEFTER", 2},
        {"PEL_MUH_FIS_LISTESI", 0, "BELGE_TIPI", 1},
        {"PEL_MUH_FIS_LISTESI", 0, "BELGE_NO", u"F-1"_s},
        {"PEL_MUH_FIS_LISTESI", 0, "VERGI_TC_NO", u"1234567890"_s},
        {"PEL_MUH_FIS_LISTESI", 0, "BELGE_TARIHI", QDate(2019, 3, 9)},
        {"PEL_MUH_FIS", 1, "TARIH", d10},
        {"PEL_MUH_FIS", 1, "HESAP_ERISIM_NO", 41},
        {"PEL_MUH_FIS", 1, "DOVIZ_KURU", 18.4567},
        {"PEL_MUH_FIS", 1, "KONTROL_NO", para(3)},
        {"PEL_MUH_FIS", 1, "ISLEM_ID", 812},
        {"PEL_MUH_FIS", 1, "BELGE_ACIKLAMA", u"Mart faturasi"_s},
        {"PEL_MUH_FIS", 1, "VADE_TARIHI", QDate(2019, 4, 15)},
        {"PEL_MUH_FIS", 1, "BELGE_TURU", 4},
        {"PEL_MUH_FIS", 1, "BELGE_TURU_EDEFTER", 3},
        {"PEL_MUH_FIS", 1, "BELGE_TURU_DIGER_ACIKLAMA", u"Diger belge"_s},
        {"PEL_MUH_FIS", 1, "ODEME_SEKLI", u"Havale"_s},
        {"PEL_MUH_FIS", 1, "BELGE_NO", u"A-9"_s},
        {"PEL_MUH_FIS", 1, "VERGI_TC_NO", u"1111111111"_s},
        {"PEL_MUH_FIS", 1, "BELGE_TARIHI", QDate(2019, 3, 8)},
        {"PEL_MUH_FIS", 1, "MIKTAR", 2.5},
        {"PEL_MUH_FIS", 1, "DOVIZ_KODU", u"USD"_s},
        {"PEL_MUH_FIS", 1, "URUN_KODU", u"U1"_s},
        {"PEL_MUH_FIS", 2, "TARIH", d10.addDays(1)},
        {"PEL_MUH_FIS", 2, "BELGE_TURU", 7},
        {"PEL_MUH_FIS", 2, "BELGE_TURU_EDEFTER", 5},
        {"PEL_MUH_FIS", 2, "BELGE_NO", u""_s},
        {"PEL_MUH_FIS", 2, "VERGI_TC_NO", u""_s},
        {"PEL_MUH_FIS", 2, "BELGE_TARIHI", yok},
        {"PEL_MUH_FIS", 2, "ODEME_SEKLI", u""_s},
        {"PEL_MUH_FIS", 2, "DOVIZ_KURU", yok},
        {"PEL_MUH_FIS", 2, "KONTROL_NO", yok},
        {"PEL_ISL_FIS_LISTESI", 0, "FISI_OLUSTURAN", u"ZEYNEP"_s},
        {"PEL_ISL_FIS_LISTESI", 0, "OLUSTURMA_ZAMANI", QDateTime(QDate(2019, 2, 4), QTime(6, 0))},
        {"PEL_ISL_FIS_LISTESI", 0, "SON_DUZENLEYEN", yok},
        {"PEL_ISL_FIS_LISTESI", 0, "SON_DUZENLEME_ZAMANI", yok},
        {"PEL_ISL_FIS", 1, "TARIH", QDate(2019, 2, 6)},
    };
    for (const TSutun &c : sutunlar) {
        const QString tablo = QString::fromLatin1(c.Tablo);
        SCOPED_TRACE(u"%1 %2 %3"_s.arg(tablo).arg(c.Satir).arg(QString::fromLatin1(c.Alan)).toStdString());
        const QString fisNo = tablo.startsWith(u"PEL_MUH"_s) ? u"5"_s : u"3"_s;
        const auto satirlar = Satirlar(u"SELECT %1 FROM %2 WHERE FIRMA_KODU = '001' AND YIL = 2019 AND FIS_NO = %3 "
                                       u"ORDER BY ID"_s.arg(QString::fromLatin1(c.Alan), tablo, fisNo),
                                       true);
        ASSERT_GT(satirlar.size(), std::max(c.Satir - 1, 0));
        EXPECT_TRUE(AyniDeger(satirlar[std::max(c.Satir - 1, 0)][0], c.Beklenen));
    }
}

TEST_F(EskiAktarim, AVoucherOnlyTheWriteRefusesLeavesTheRestOfItsBatch)
{
    // two vouchers of one number pass their own checks; the second is refused inside the batch's write
    Calistir(
        u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2019, '001', '100', 'K')"_s);
    Calistir(
        u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2019, '001', '120', 'A')"_s);
    const auto fis = [](int no, const QDate &tarih) {
        TEskiFis f;
        f.FirmaKodu = u"001"_s;
        f.Yil = 2019;
        f.Baslik = {
            u"FisList.Vvd"_s,
            no,
            {{u"FIS_NO"_s, QVariant::fromValue(Currency::Tamsayi(no))}, {u"TARIH"_s, QDateTime(tarih, QTime(0, 0))}}};
        for (const auto &[hesap, borc, alacak] : {std::tuple{"100", 100, 0}, std::tuple{"120", 0, 100}})
            f.Satirlar << TEskiFisKaydi{u"01.vvd"_s,
                                        no,
                                        {{u"HESAP_KODU"_s, QString::fromLatin1(hesap)},
                                         {u"BORC"_s, QVariant::fromValue(Currency::Tamsayi(borc))},
                                         {u"ALACAK"_s, QVariant::fromValue(Currency::Tamsayi(alacak))}}};
        return f;
    };
    const QStringList nedenler = EskiFisleriKaydet(
        GecerliCalismaBaglami(), {fis(1, QDate(2019, 1, 2)), fis(1, QDate(2019, 1, 3)), fis(2, QDate(2019, 1, 4))});
    ASSERT_EQ(nedenler.size(), 3);
    EXPECT_TRUE(nedenler[0].isEmpty()) << nedenler[0].toStdString();
    EXPECT_TRUE(nedenler[1].contains(u"1 numaralı fiş zaten kayıtlı."_s)) << nedenler[1].toStdString();
    EXPECT_TRUE(nedenler[2].isEmpty()) << nedenler[2].toStdString();
    const auto saklanan = Satirlar(u"SELECT FIS_NO, TARIH FROM PEL_MUH_FIS_LISTESI ORDER BY TARIH"_s, true);
    ASSERT_EQ(saklanan.size(), 2);
    EXPECT_EQ(saklanan[0][1].toDate(), QDate(2019, 1, 2));
    EXPECT_EQ(saklanan[1][0].value<Currency>(), Currency::Tamsayi(2));
    // a number already in the book is refused by the voucher's own check
    EXPECT_TRUE(EskiFisleriKaydet(GecerliCalismaBaglami(), {fis(2, QDate(2019, 1, 5))})
                    .value(0)
                    .contains(u"Fiş Numarası Kullanılmış"_s));
}

} // namespace
