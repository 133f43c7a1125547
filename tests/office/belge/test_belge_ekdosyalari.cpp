#include "database/FbVeritabani.h"
#include "office/belge/BelgeArama.h"
#include "office/belge/EkDosyalari.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class EkDosyalariTesti : public TamVeritabaniTesti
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
    QString Dosya(const QString &ad, const QByteArray &icerik)
    {
        const QString yol = QDir(fDosyalar.path()).filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol;
    }
    int Satir() { return Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(); }
    QTemporaryDir fDosyalar;
};

const QUuid kSahip = QUuid(u"{6f9619ff-8b86-d011-b42d-00c04fc964ff}"_s);

TEST(DosyaBoyutu, MagnitudesWithTwoDecimals)
{
    const struct
    {
        double Bayt;
        const char *Metin;
    } durumlar[] = {
        {1048576, "1,00 MB"},    {1048575, "1024,00 KB"},      {0, "0,00 KB"},      {512, "0,50 KB"}, {1536, "1,50 KB"},
        {1073741824, "1,00 GB"}, {1099511627776.0, "1,00 TB"}, {-2048, "-2,00 KB"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(DosyaBoyutuMetni(d.Bayt), QString::fromUtf8(d.Metin)) << d.Bayt;
}

TEST(DosyaAdlari, OnlyTheLastPartAndNoForbiddenCharacter)
{
    EXPECT_EQ(GuvenliDosyaAdi(u"..\\..\\x.pdf"_s), u"x.pdf"_s);
    EXPECT_EQ(GuvenliDosyaAdi(u"../../etc/passwd"_s), u"passwd"_s);
    EXPECT_EQ(GuvenliDosyaAdi(u".."_s), u"Dosya"_s);
    EXPECT_EQ(GuvenliDosyaAdi(u"a:b?.txt"_s), u"a_b_.txt"_s);
    EXPECT_EQ(GuvenliKlasorAdi(u"A/B"_s), u"A_B"_s);
    EXPECT_EQ(GuvenliKlasorAdi(u".."_s), u"Klasör"_s);
    EXPECT_EQ(DosyaKlasoru(u"C:\\a\\b.pdf"_s), u"C:\\a\\"_s);
    EXPECT_EQ(DosyaAdiKismi(u"/tmp/a/b.pdf"_s), u"b.pdf"_s);
}

TEST(Calistirilabilir, ProgramsScriptsAndLaunchersAsk)
{
    QTemporaryDir k;
    const auto yaz = [&](const QString &ad, const QByteArray &v, bool calisir = false) {
        const QString yol = QDir(k.path()).filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(v);
        f.close();
        if (calisir)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return yol;
    };
    EXPECT_TRUE(CalistirilabilirDosyaMi(yaz(u"kur.exe"_s, "MZ")));
    EXPECT_TRUE(CalistirilabilirDosyaMi(yaz(u"a.desktop"_s, "[Desktop Entry]\nExec=sh\n")));
    EXPECT_TRUE(CalistirilabilirDosyaMi(yaz(u"betik"_s, "#!/bin/sh\necho\n")));
    EXPECT_TRUE(CalistirilabilirDosyaMi(yaz(u"not.txt"_s, "x", true)));
    EXPECT_FALSE(CalistirilabilirDosyaMi(yaz(u"fatura.pdf"_s, "%PDF-1.4\n")));
    EXPECT_FALSE(CalistirilabilirDosyaMi(yaz(u"liste.csv"_s, "a;b\n")));
}

TEST(GeciciKopya, PrivateFolderOwnerOnlyAndNoExecuteBit)
{
    QString hata;
    const QString a = GeciciKopyaYaz(u"..\\rapor.sh"_s, "#!/bin/sh\n", &hata);
    const QString b = GeciciKopyaYaz(u"rapor.sh"_s, "ikinci", &hata);
    ASSERT_FALSE(a.isEmpty()) << hata.toStdString();
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b) << "two copies of one name do not meet";
    EXPECT_EQ(QFileInfo(a).fileName(), u"rapor.sh"_s);
    EXPECT_TRUE(a.startsWith(BelgeGeciciKlasoru()));
    EXPECT_FALSE(QFileInfo(a).isExecutable());
    EXPECT_TRUE(YalnizSahibininMi(a));
    const QFileDevice::Permissions klasor = QFile::permissions(BelgeGeciciKlasoru());
    EXPECT_FALSE(klasor & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
}

TEST(Arama, MasksOfTheTypedText)
{
    EXPECT_EQ(AramaMaskeleri(u"fatura 2024"_s), (QStringList{u"*fatura"_s, u"2024*"_s}));
    EXPECT_EQ(AramaMaskeleri(u"  fatura  "_s), (QStringList{u"*fatura*"_s}));
    EXPECT_EQ(AramaMaskeleri(u"a,b"_s), (QStringList{u"*a"_s, u"b*"_s}));
    EXPECT_EQ(AramaMaskeleri(u"\"kira kontrat\""_s), (QStringList{u"*kira kontrat*"_s}));
    EXPECT_TRUE(AramaMaskeleri(u"   "_s).isEmpty());
    EXPECT_EQ(AramaBoyutuMetni(1023), u" KB"_s);
    EXPECT_EQ(AramaBoyutuMetni(2048), u"2 KB"_s);
    EXPECT_EQ(AramaBoyutuMetni(0), u" KB"_s);
    EXPECT_EQ(AramaBoyutuMetni(5 * 1024 * 1024 + 1), u"5120 KB"_s);
}

TEST_F(EkDosyalariTesti, AddingSkipsTheSamePathEmptyAndMissingFiles)
{
    TEkDosyalari p(Baglam());
    p.Ac(QUuid());
    EXPECT_EQ(p.Count(), 0);
    const QString a = Dosya(u"Sozlesme.PDF"_s, "%PDF-1.4 a");
    EXPECT_TRUE(p.Ekle(a));
    EXPECT_FALSE(p.Ekle(a)) << "the same path";
    // another file on this file system, but the same name in other letters
    EXPECT_FALSE(p.Ekle(Dosya(u"sozlesme.pdf"_s, "%PDF-1.4 b"))) << "the same path in other letters";
    EXPECT_FALSE(p.Ekle(Dosya(u"bos.txt"_s, QByteArray())));
    EXPECT_FALSE(p.Ekle(QDir(fDosyalar.path()).filePath(u"yok.txt"_s)));
    ASSERT_EQ(p.Count(), 1);
    EXPECT_EQ(p.Satirlar().at(0).Uzanti, u"PDF"_s);
    EXPECT_EQ(p.Satirlar().at(0).Ad(), u"Sozlesme.PDF"_s);
    EXPECT_EQ(p.Satirlar().at(0).Boyut, 10.0);
    EXPECT_EQ(p.Ekle(QStringList{Dosya(u"b.txt"_s, "b"), Dosya(u"c.txt"_s, "c")}), 2) << "two dropped files";
}

TEST_F(EkDosyalariTesti, NewOwnerRowsLandUnderTheSavedGuidAndOpenAsPrivateCopies)
{
    TEkDosyalari p(Baglam());
    p.Ac(QUuid());
    const QString a = Dosya(u"rapor.sh"_s, "#!/bin/sh\necho x\n");
    QFile::setPermissions(a, QFile::permissions(a) | QFile::ExeOwner);
    ASSERT_TRUE(p.Ekle(a));
    EXPECT_EQ(p.AcilacakDosya(0), a) << "a row not written opens its source";
    QString hata;
    ASSERT_TRUE(p.Kaydet(kSahip, &hata)) << hata.toStdString();
    EXPECT_EQ(Satir(), 1);
    EXPECT_EQ(Tek(u"SELECT DOSYA_ADI FROM GNL_DOSYALAR"_s, true).toString(), a);
    EXPECT_EQ(Tek(u"SELECT TIP FROM GNL_DOSYALAR"_s, true).toInt(), 0);
    // reloaded: a second save writes nothing twice
    ASSERT_EQ(p.Count(), 1);
    EXPECT_FALSE(p.Satirlar().at(0).Yeni());
    ASSERT_TRUE(p.Kaydet(kSahip));
    EXPECT_EQ(Satir(), 1);

    TEkDosyalari q(Baglam());
    q.Ac(kSahip, 5000);
    ASSERT_EQ(q.Count(), 1) << "the article's kind lists the rows of kind 0";
    const QString kopya = q.AcilacakDosya(0, &hata);
    ASSERT_FALSE(kopya.isEmpty()) << hata.toStdString();
    EXPECT_NE(kopya, a);
    EXPECT_TRUE(kopya.startsWith(BelgeGeciciKlasoru()));
    EXPECT_FALSE(QFileInfo(kopya).isExecutable());
    QFile f(kopya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("#!/bin/sh\necho x\n"));
    EXPECT_TRUE(CalistirilabilirDosyaMi(kopya)) << "a script still asks before it opens";
}

TEST_F(EkDosyalariTesti, RemovedRowsGoOnlyAtSave)
{
    TEkDosyalari p(Baglam());
    p.Ac(QUuid());
    p.Ekle(Dosya(u"a.txt"_s, "a"));
    p.Ekle(Dosya(u"b.txt"_s, "b"));
    ASSERT_TRUE(p.Kaydet(kSahip));
    ASSERT_EQ(Satir(), 2);

    p.Ac(kSahip);
    const QString yeni = Dosya(u"c.txt"_s, "c");
    p.Ekle(yeni);
    p.Sil(2); // the new row: nothing written for it
    p.Sil(0); // a stored row: deleted at the save only
    EXPECT_EQ(p.SilinecekIDler().size(), 1);
    EXPECT_EQ(Satir(), 2);
    ASSERT_TRUE(p.Kaydet(kSahip));
    EXPECT_EQ(Satir(), 1);
    EXPECT_EQ(Tek(u"SELECT DOSYA FROM GNL_DOSYALAR"_s, true).toByteArray(), QByteArray("b"));
}

TEST_F(EkDosyalariTesti, AMovedSourceRefusesTheSaveByNameAndWritesNothing)
{
    TEkDosyalari p(Baglam());
    p.Ac(QUuid());
    const QString a = Dosya(u"tasinan.xlsx"_s, "PK");
    const QString b = Dosya(u"kalan.txt"_s, "k");
    p.Ekle(a);
    p.Ekle(b);
    ASSERT_TRUE(QFile::rename(a, a + u".eski"_s));
    EXPECT_EQ(p.EksikKaynaklar(), QStringList{a});
    EXPECT_TRUE(p.KaydetmeEngeli().contains(a));
    QString hata;
    EXPECT_FALSE(p.Kaydet(kSahip, &hata));
    EXPECT_TRUE(hata.contains(u"tasinan.xlsx"_s)) << hata.toStdString();
    EXPECT_EQ(Satir(), 0) << "nothing written, not even the file that is still there";
}

TEST_F(EkDosyalariTesti, SaveAsWritesTheSourceOrTheStoredContent)
{
    TEkDosyalari p(Baglam());
    p.Ac(QUuid());
    p.Ekle(Dosya(u"a.txt"_s, "icerik"));
    QTemporaryDir hedef;
    const QString y1 = QDir(hedef.path()).filePath(u"kopya1.txt"_s);
    ASSERT_TRUE(p.FarkliKaydet(0, y1));
    ASSERT_TRUE(p.Kaydet(kSahip));
    const QString y2 = QDir(hedef.path()).filePath(u"kopya2.txt"_s);
    ASSERT_TRUE(p.FarkliKaydet(0, y2));
    for (const QString &y : {y1, y2}) {
        QFile f(y);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("icerik"));
    }
}

} // namespace
