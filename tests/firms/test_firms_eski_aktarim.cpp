// The import of the previous version's data over a real embedded database: a fixture folder written by the
// reader library's own writer, read through the built library loaded by name.

#include "common/Currency.h"
#include "database/FbVeritabani.h"
#include "firms/EskiVersiyonAktarim.h"
#include "tests/reader/VdbOrnekleri.h"
#include "tests/support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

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
    }
    std::string Yol(const QString &goreli) const { return QFile::encodeName(kaynak + u"/"_s + goreli).toStdString(); }

    // 2019List.Vvd, 2019/001/03.vvd (two voucher lines), 2019/001/Firma.Vvd, and a file no table answers to
    void Fikstur(const std::string &hesapKodu2 = "120")
    {
        const std::string w = Utf8den1254("Müşteri Ltd");
        vdb_ornek::EskiDosya(Yol(u"2019List.Vvd"_s), {{"LISTE_ADI", 0, 50}, {"FIRMA_KODU", 0, 8}, {"ADI", 0, 25}},
                             {{TDeger::Metin(w), TDeger::Metin("001"), TDeger::Metin("Ali")}});
        vdb_ornek::EskiDosya(Yol(u"2019/001/03.vvd"_s),
                             {{"TARIH", 1, 10}, {"FIS_NO", 3, 0}, {"HESAP_KODU", 0, 30}, {"ACIKLAMA", 0, 62},
                              {"BORC", 3, 0}},
                             {{TDeger::Metin("05.03.2019"), TDeger::Para(10000), TDeger::Metin("100"),
                               TDeger::Metin(Utf8den1254("Açılış")), TDeger::Para(1234500)},
                              {TDeger::Metin("06.03.2019"), TDeger::Para(20000), TDeger::Metin(hesapKodu2),
                               TDeger::Metin("ikinci"), TDeger::Para(10000)}});
        vdb_ornek::EskiDosya(Yol(u"2019/001/Firma.Vvd"_s), {{"UNVANI", 0, 50}, {"ADI", 0, 30}},
                             {{TDeger::Metin(w), TDeger::Metin("Ali")}});
        vdb_ornek::EskiDosya(Yol(u"2019/001/Bilinmeyen.Vvd"_s), {{"X", 0, 5}}, {{TDeger::Metin("x")}});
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
    EXPECT_EQ(s.Dosyalar, 3);
    EXPECT_EQ(s.Kayitlar, 4);
    EXPECT_EQ(s.Bilinmeyenler, QStringList{u"2019/001/Bilinmeyen.Vvd"_s});
    EXPECT_EQ(ilerleme.back(), (std::pair<int, int>{4, 4}));

    EXPECT_EQ(Tek(u"SELECT LISTE_ADI || '|' || FIRMA_KODU || '|' || ADI || '|' || YIL FROM GNL_FIRMA_LISTESI"_s)
                  .toString(),
              u"Müşteri Ltd|001|Ali|2019"_s);
    EXPECT_EQ(Tek(u"SELECT UNVANI || '|' || FIRMA_KODU || '|' || YIL FROM PEL_FIRMA_BILGILERI"_s).toString(),
              u"Müşteri Ltd|001|2019"_s);
    const auto fis = Satirlar(u"SELECT TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, FIRMA_KODU, YIL FROM PEL_MUH_FIS "
                              u"ORDER BY TARIH"_s);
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
    // the third file (2019List.Vvd, 2019/001/03.vvd, 2019/001/Firma.Vvd) has a second firm title longer than
    // its column
    Fikstur();
    QFile::remove(kaynak + u"/2019/001/Bilinmeyen.Vvd"_s);
    vdb_ornek::EskiDosya(Yol(u"2019/001/Firma.Vvd"_s), {{"UNVANI", 0, 80}},
                         {{TDeger::Metin("Firma")}, {TDeger::Metin(std::string(70, 'U'))}});
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim());
    EXPECT_FALSE(s.Basarili);
    EXPECT_TRUE(s.Hata.startsWith(u"\"2019/001/Firma.Vvd\" dosyası aktarılamadı: 2. kayıt yazılamadı"_s))
        << s.Hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s, true).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s, true).toInt(), 2);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI"_s).toInt(), 0) << "none of its own";
}

TEST_F(EskiAktarim, AStopTakesEffectAfterTheCurrentFile)
{
    Fikstur();
    const TEskiAktarimSonucu s = EskiVersiyonVerileriniAktar(kaynak, VDB_KUTUPHANE, &Tasarim(), {}, [] { return true; });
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

} // namespace
