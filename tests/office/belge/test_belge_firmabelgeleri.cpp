#include "database/FbVeritabani.h"
#include "office/belge/FirmaBelgeleri.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TFirmaBelgesi Belge(qint64 id, int tip, const QString &tur, const QString &altTur = {}, int yil = 0, int ay = 0)
{
    TFirmaBelgesi b;
    b.ID = id;
    b.Tip = tip;
    b.DosyaTuru = tur;
    b.DosyaAltTuru = altTur;
    b.GonderimYil = yil;
    b.GonderimAy = ay;
    b.Guid = QUuid::createUuid();
    b.DosyaAdi = u"belge%1"_s.arg(id);
    b.DosyaUzantisi = u"pdf"_s;
    return b;
}

// The tree as text: one line per node, indented two blanks per level, groups by name, documents as "#ID".
void yaz(const TBelgeDugumu &d, const std::vector<TFirmaBelgesi> &b, int girinti, QStringList &satirlar)
{
    for (const auto &c : d.Cocuklar) {
        satirlar << QString(girinti * 2, u' ') +
                        (c->Grup() ? c->GrupAdi : u"#"_s + QString::number(b[std::size_t(c->Belge)].ID));
        yaz(*c, b, girinti + 1, satirlar);
    }
}
QStringList agac(const std::vector<TFirmaBelgesi> &b, int gorunum, const TBelgeFiltresi &f = {}, bool tum = false)
{
    const auto kok = BelgeAgaciKur(b, BelgeSeviyeleri(VarsayilanYapi(gorunum), f, tum), gorunum, tum);
    QStringList s;
    yaz(*kok, b, 0, s);
    return s;
}

TEST(BelgeAgaci, WithoutGroupingAllHangUnderTheTopNode)
{
    const std::vector<TFirmaBelgesi> b{Belge(1, 1, u"BEYANNAME"_s, u"KDV1"_s), Belge(2, 2, u"SÖZLEŞME"_s)};
    EXPECT_EQ(agac(b, bgGruplamaOlmadan), (QStringList{u"#1"_s, u"#2"_s}));
    EXPECT_EQ(agac(b, bgGruplamaOlmadan, {}, true), (QStringList{u"TÜM FİRMALAR"_s, u"  #1"_s, u"  #2"_s}));
}

TEST(BelgeAgaci, GeneralViewDeclarationsSitInTheirSubTypeContractsKeepTheirType)
{
    const std::vector<TFirmaBelgesi> b{Belge(1, 1, u"BEYANNAME"_s, u"KDV1"_s), Belge(2, 1, u"Beyanname"_s, u"KDV1"_s),
                                       Belge(3, 2, u"SÖZLEŞME"_s)};
    EXPECT_EQ(agac(b, bgGenel), (QStringList{u"BEYAN/BİLDİRİM"_s, u"  KDV1"_s, u"    #1"_s, u"    #2"_s, u"FİRMA"_s,
                                             u"  SÖZLEŞME"_s, u"    #3"_s}));
    // with a year and month the declaration groups stay, the type group still dissolves
    const std::vector<TFirmaBelgesi> c{Belge(4, 1, u"TAHAKKUK"_s, u"MUH"_s, 2024, 3)};
    EXPECT_EQ(agac(c, bgGenel),
              (QStringList{u"BEYAN/BİLDİRİM"_s, u"  2024"_s, u"    MUH"_s, u"      03-MART"_s, u"        #4"_s}));
}

TEST(BelgeAgaci, FiltersRemoveTheirLevels)
{
    TBelgeFiltresi f;
    f.DosyaTuru = u"SÖZLEŞME"_s;
    QList<int> gorunen;
    const QList<int> seviyeler = BelgeSeviyeleri(VarsayilanYapi(bgKullanici), f, true, &gorunen);
    EXPECT_EQ(seviyeler, (QList<int>{bbTip, bbYil, bbAltTur, bbAy}));
    EXPECT_FALSE(gorunen.contains(bbDosyaTuru));
    EXPECT_FALSE(gorunen.contains(bbFirmaAdi)) << "a type filter keeps the firm name from showing too";
    QList<TYapiOgesi> firmali = VarsayilanYapi(bgKullanici);
    firmali[0].Secili = true;
    EXPECT_FALSE(BelgeSeviyeleri(firmali, f, true).contains(bbFirmaAdi));
    EXPECT_TRUE(BelgeSeviyeleri(firmali, {}, true).contains(bbFirmaAdi));
    EXPECT_EQ(BelgeSeviyeleri(VarsayilanYapi(bgBeyanDoneme), {}, false), (QList<int>{bbYil, bbAltTur, bbAy}));
}

TEST(BelgeEPosta, SubjectByTheDeclarationsAndTheOtherDocuments)
{
    const auto konu = [](const std::vector<TFirmaBelgesi> &b) {
        std::vector<const TFirmaBelgesi *> p;
        for (const auto &x : b)
            p.push_back(&x);
        return BelgeEPostaKonusu(p);
    };
    EXPECT_EQ(konu({Belge(1, 1, u"BEYANNAME"_s, u"KDV1"_s), Belge(2, 1, u"TAHAKKUK"_s, u"KDV1"_s)}),
              u"Katma Değer Vergisi Beyan ve Tahakkukunuz"_s);
    EXPECT_EQ(konu({Belge(1, 2, u"A"_s), Belge(2, 2, u"B"_s), Belge(3, 2, u"C"_s), Belge(4, 2, u"D"_s)}),
              u"Dosyalarınız"_s);
    EXPECT_EQ(konu({Belge(1, 1, u"BEYANNAME"_s, u"KDV1"_s), Belge(2, 1, u"BEYANNAME"_s, u"MUH"_s)}),
              u"Katma Değer Vergisi, Muhtasar Beyanlarınız"_s);
    EXPECT_EQ(konu({Belge(1, 1, u"TAHAKKUK"_s, u"MUH"_s), Belge(2, 2, u"SÖZLEŞME"_s)}),
              u"Muhtasar Tahakkukunuz ve SÖZLEŞME Dosyanız"_s);
    EXPECT_EQ(konu({Belge(1, 2, u"SÖZLEŞME"_s), Belge(2, 4, u"VEKALETNAME"_s)}),
              u"SÖZLEŞME, VEKALETNAME Dosyalarınız"_s);

    const QString metin = BelgeEPostaMetni(u"ABC LTD (F1)"_s, {u"2024.01 Katma Değer Vergisi BEYANNAME"_s, u"x"_s});
    const QStringList satirlar = metin.split(u"\r\n"_s);
    EXPECT_EQ(satirlar.value(0), u"Sayın ABC LTD (F1),"_s);
    EXPECT_EQ(satirlar.value(6), u"1. 2024.01 Katma Değer Vergisi BEYANNAME"_s);
    EXPECT_EQ(satirlar.value(7), u"2. x"_s);
    EXPECT_EQ(satirlar.last(), u"NOT : Bu e-posta KORDIVAN® Pelorin 4 tarafından otomatik olarak oluşturulmuştur."_s);
}

TEST(BelgeAciklamasi, DeclarationsCarryTheirPeriod)
{
    TFirmaBelgesi b = Belge(1, 1, u"BEYANNAME"_s, u"KDV1"_s);
    b.DonemBitis = QDate(2024, 1, 31);
    EXPECT_EQ(BelgeAciklamasi(b), u"2024.01 Katma Değer Vergisi BEYANNAME"_s);
    EXPECT_EQ(BelgeAciklamasi(Belge(2, 2, u"SÖZLEŞME"_s, u"kira"_s)), u"SÖZLEŞME"_s);
    b.DosyaAciklamasi = u"Ocak beyanı"_s;
    EXPECT_EQ(BelgeGorunenAciklamasi(b), u"Ocak beyanı"_s);
    TFirmaBelgesi d = Belge(3, 2, u"X"_s);
    d.DosyaAdi = u"..\\..\\x.pdf"_s;
    EXPECT_EQ(BelgeDosyaAdi(d), u"x.pdf"_s);
    d.DosyaAdi = u"rapor"_s;
    d.DosyaUzantisi.clear();
    EXPECT_EQ(BelgeDosyaAdi(d), u"rapor"_s);
}

class FirmaBelgeleriTesti : public TamVeritabaniTesti
{
protected:
    TCalismaBaglami Baglam()
    {
        TCalismaBaglami b;
        b.FirmaKodu = u"F1"_s;
        b.Yil = 2024;
        b.Veritabani = Baglanti();
        return b;
    }
    qint64 Ekle(const QString &tur, int tip, int gonderimYil, const QString &dosyaAdi = u"belge.pdf"_s,
                const QString &firma = u"F1"_s)
    {
        const QString yol = QDir(fKlasor.path()).filePath(dosyaAdi);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 " + tur.toUtf8());
        f.close();
        TFirmaBelgesi b;
        b.Tip = tip;
        b.DosyaTuru = tur;
        b.GonderimYil = gonderimYil;
        QString hata;
        const qint64 id = FirmaBelgesiKaydet(Baglam().Firmasi(firma, 2024), b, yol, u"12345678901234"_s, &hata);
        EXPECT_GT(id, 0) << hata.toStdString();
        return id;
    }
    QTemporaryDir fKlasor;
};

TEST_F(FirmaBelgeleriTesti, QueryFiltersAndTheYearKeepsDocumentsWithoutOne)
{
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F1', 'ABC LTD')"_s);
    const qint64 a = Ekle(u"BEYANNAME"_s, 1, 2023);
    const qint64 b = Ekle(u"BEYANNAME"_s, 1, 2022);
    const qint64 c = Ekle(u"SÖZLEŞME"_s, 2, 0);
    Ekle(u"SÖZLEŞME"_s, 2, 0, u"baska.pdf"_s, u"F2"_s);
    EXPECT_EQ(Tek(u"SELECT TCVKN FROM GNL_DOSYALAR WHERE ID = %1"_s.arg(a), true).toString(), u"12345678901"_s);
    EXPECT_EQ(Tek(u"SELECT DOSYA_ADI || '.' || DOSYA_UZANTISI FROM GNL_DOSYALAR WHERE ID = %1"_s.arg(a), true),
              u"belge.pdf"_s);

    TBelgeFiltresi f;
    f.FirmaKodu = u"F1"_s;
    f.Yil = 2023;
    std::vector<qint64> idler;
    for (const TFirmaBelgesi &x : FirmaBelgeleriniOku(Baglam(), f, true))
        idler.push_back(x.ID);
    EXPECT_EQ(idler, (std::vector<qint64>{a, c})) << "2022 goes, the contract without a year stays";
    EXPECT_EQ(FirmaBelgeleriniOku(Baglam(), {}).size(), 4u) << "every firm, not scoped by the year";
    const auto tek = FirmaBelgeleriniOku(Baglam(), f);
    ASSERT_FALSE(tek.empty());
    EXPECT_EQ(tek[0].FirmaAdi, u"ABC LTD (F1)"_s);
    f.Yil = 0;
    f.Tip = 1;
    EXPECT_EQ(FirmaBelgeleriniOku(Baglam(), f).size(), 2u);
    EXPECT_EQ(BelgeTurleri(Baglam(), 2), QStringList{u"SÖZLEŞME"_s});
    EXPECT_EQ(BelgeTurleri(Baglam()), (QStringList{u"BEYANNAME"_s, u"SÖZLEŞME"_s}));

    ASSERT_TRUE(FirmaBelgeleriniSil(Baglam(), {a, b}));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(), 2);
}

TEST_F(FirmaBelgeleriTesti, AnEmptyOrMissingFileIsRefused)
{
    TFirmaBelgesi b;
    QString hata;
    EXPECT_EQ(FirmaBelgesiKaydet(Baglam(), b, QDir(fKlasor.path()).filePath(u"yok.pdf"_s), {}, &hata), 0);
    EXPECT_TRUE(hata.contains(u"yok.pdf"_s));
    const QString bos = QDir(fKlasor.path()).filePath(u"bos.pdf"_s);
    QFile(bos).open(QIODevice::WriteOnly);
    EXPECT_EQ(FirmaBelgesiKaydet(Baglam(), b, bos, {}, &hata), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(), 0);
}

TEST_F(FirmaBelgeleriTesti, ExportNamesFoldersAndFilesSafelyInsideTheChosenFolder)
{
    const qint64 id = Ekle(u"A/B"_s, 2, 0);
    Calistir(u"UPDATE GNL_DOSYALAR SET DOSYA_ADI = '..\\..\\x.pdf' WHERE ID = %1"_s.arg(id));
    TBelgeFiltresi f;
    const auto belgeler = FirmaBelgeleriniOku(Baglam(), f);
    ASSERT_EQ(belgeler.size(), 1u);
    auto kok = BelgeAgaciKur(belgeler, BelgeSeviyeleri(VarsayilanYapi(bgGenel), f, false), bgGenel, false);
    // FİRMA > A/B > the document, all checked
    const std::function<void(TBelgeDugumu &)> isaretle = [&](TBelgeDugumu &d) {
        for (auto &c : d.Cocuklar) {
            c->Isaret = 2;
            isaretle(*c);
        }
    };
    isaretle(*kok);
    EXPECT_EQ(IsaretliDugumSayisi(*kok), 3);
    QTemporaryDir hedef;
    const QString alt = QDir(hedef.path()).filePath(u"secilen"_s);
    ASSERT_TRUE(QDir().mkpath(alt));
    QString hata;
    ASSERT_TRUE(BelgeleriDisariCikart(Baglam(), *kok, belgeler, alt, &hata)) << hata.toStdString();
    const QString dosya = alt + u"/FİRMA/A_B/x.pdf"_s;
    QFile f2(dosya);
    QStringList yazilanlar;
    for (QDirIterator it(alt, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        yazilanlar << it.next().mid(alt.size());
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly)) << yazilanlar.join(u' ').toStdString();
    EXPECT_EQ(f2.readAll(), QByteArray("%PDF-1.4 A/B"));
    EXPECT_FALSE(QFile::exists(QDir(hedef.path()).filePath(u"x.pdf"_s)));
}

} // namespace
