/*
 * Checks how a user record is filled and emptied: first as plain objects, then by
 * YoneticiKullanicisiEkle against a test database. The database tests call it with a record and a
 * last-work record, then compare both with the rows in the YON_ tables. Rows are written
 * beforehand through ekle, and a picture is built in memory by pngBaytlari. Some checks use the
 * shared AktifKullanici, others a local record, so state left in the shared one matters to the
 * first test.
 */
#include "common/ParolaOzeti.h"
#include "database/DBYardimci.h"
#include "database/KullaniciBilgisi.h"
#include "database/VOZInsert.h"
#include "database/VOZVelnaField.h"
#include "tests/database/YardimciSemaTesti.h"

#include <QBuffer>
#include <QImage>

using KullaniciBilgisiTesti = YardimciSemaTesti;

namespace {

// The buffer writes straight into b, so the encoded bytes are complete once save returns, and no
// file is needed.
QByteArray pngBaytlari(int en, int boy)
{
    QImage resim(en, boy, QImage::Format_RGB32);
    // A new QImage of this format holds uninitialised pixels, so it is filled before encoding.
    resim.fill(Qt::darkCyan);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return b;
}

// Writes one row. A failed ASSERT_TRUE here returns from this helper only; the calling test is
// marked failed but runs on.
void ekle(const QString &tablo, const QList<QPair<QString, QVariant>> &degerler)
{
    VOZInsert ins(tablo, QString(), -1);
    ASSERT_TRUE(ins.Insert()) << ins.HataMesaji.toStdString();
    for (const auto &[alan, deger] : degerler)
        ins.FieldByName(alan).SetValue(deger);
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    ins.CommitRetaining();
}

} // namespace

// Uses plain TEST, without the schema fixture. The AktifKullanici checks hold only while no
// earlier test in the same process has left a user in it.
TEST(KullaniciBilgisi, NobodyIsLoggedInAtStart)
{
    const TKullaniciBilgisi k;
    EXPECT_EQ(k.KullaniciID, -1);
    EXPECT_TRUE(k.KullaniciKodu.isEmpty());
    EXPECT_FALSE(k.ResimDolu());
    EXPECT_EQ(k.YetkiGrupID, 0);
    EXPECT_TRUE(k.UyeOlduguGrupIDleriSQLMetni().isEmpty());
    EXPECT_TRUE(k.UyeOlduguKullaniciGruplari().isEmpty());
    EXPECT_EQ(AktifKullanici.KullaniciID, -1);
    EXPECT_TRUE(AktifKullanici.KullaniciKodu.isEmpty());

    TKullaniciBilgisi d;
    // Deliberately not ascending: the text must keep the list's order, giving "3,2,1".
    d.UyeOlduguGrupIDleri = {3, 2, 1};
    EXPECT_EQ(d.UyeOlduguGrupIDleriSQLMetni(), "3,2,1");
    d.SetResim(QImage(1, 0, QImage::Format_RGB32));
    EXPECT_FALSE(d.ResimDolu()); // a null picture, whatever its asked size
    d.SetResim(QImage(2, 1, QImage::Format_RGB32));
    EXPECT_TRUE(d.ResimDolu());
    d.Temizle();
    EXPECT_EQ(d.KullaniciID, -1);
    EXPECT_FALSE(d.ResimDolu());
}

TEST_F(KullaniciBilgisiTesti, DefaultsAreMadeOnceAndTheAdministratorLogsIn)
{
    TSonCalisilanBilgisi son;
    ASSERT_TRUE(YoneticiKullanicisiEkle(AktifKullanici, son, "yönetici", true, "ilk parola"));
    // Kept before the second call, so that a password replaced by that call would show up as a
    // different value.
    const QString ozet = AktifKullanici.Parola;
    ASSERT_TRUE(YoneticiKullanicisiEkle(AktifKullanici, son, "yönetici", true, "başka parola"));
    for (const char *tablo : {"YON_REF_NO", "YON_KULLANICILAR", "YON_KULLANICI_GRUPLARI", "YON_KULLANICI_DETAYLARI"})
        EXPECT_EQ(Tek(QString("SELECT COUNT(*) FROM %1").arg(tablo), true), 1) << tablo;
    EXPECT_EQ(Satirlar("SELECT GRUP_ADI, ACIKLAMA, TAKVIM FROM YON_KULLANICI_GRUPLARI", true),
              (QList<QVector<QVariant>>{{"Yöneticiler", "Yöneticiler Grubu", 0}}));
    EXPECT_EQ(Tek("SELECT REF_NO FROM YON_REF_NO", true), 0);

    EXPECT_EQ(AktifKullanici.KullaniciKodu, "yönetici");
    EXPECT_EQ(AktifKullanici.AdiSoyadi, "Yönetici");
    // the installation's password, stored salted once
    EXPECT_EQ(AktifKullanici.Parola, ozet);
    // The stored value is salted, so it is verified against the clear password instead of being
    // compared with a fixed text.
    EXPECT_TRUE(ParolaDogrula("ilk parola", ozet)) << ozet.toStdString();
    EXPECT_FALSE(EskiParolaOzetiMi(ozet));
    EXPECT_GT(AktifKullanici.KullaniciID, 0);
    EXPECT_EQ(AktifKullanici.UyeOlduguKullaniciGruplari(), QStringList{"Yöneticiler"});
    EXPECT_TRUE(AktifKullanici.UyeOlduguTakvimGruplari().isEmpty());
    EXPECT_FALSE(AktifKullanici.ResimDolu());
    EXPECT_EQ(son.SonCalisilanPersonelID, -1);
}

TEST_F(KullaniciBilgisiTesti, AUserWithPictureGroupsAndLastWork)
{
    ekle("YON_KULLANICILAR", {{"KULLANICI_KODU", "ayşe"},
                              {"ADI_SOYADI", "Ayşe Işık"},
                              {"PAROLA", "abc123"},
                              {"YEKI_GRUBU", "MUHASEBE"},
                              {"FOTOGRAF", pngBaytlari(5, 3)},
                              {"SON_CALISMA_YILI", 2019},
                              {"SON_CALISILAN_AY", 11},
                              {"SON_CALISILAN_FIRMA_KODU", "001"},
                              {"SON_CALISILAN_PERSONELID", 42},
                              {"SON_CALISILAN_YKASA_KODU", "YK1"},
                              {"SON_CALISILAN_EKRAN", "MuhasebeFisi"}});
    ekle("YON_KULLANICI_GRUPLARI", {{"GRUP_ADI", "Takvimciler"}, {"TAKVIM", 1}});
    ekle("YON_KULLANICI_GRUPLARI", {{"GRUP_ADI", "Muhasebe"}, {"TAKVIM", 0}});
    ekle("YON_KULLANICI_GRUPLARI", {{"GRUP_ADI", "Diğer"}, {"TAKVIM", 1}});
    // memberships written in other letter cases, one of them twice
    ekle("YON_KULLANICI_DETAYLARI", {{"KULLANICI_GRUP_ADI", "Takvimciler"}, {"KULLANICI_KODU", "AYŞE"}});
    ekle("YON_KULLANICI_DETAYLARI", {{"KULLANICI_GRUP_ADI", "Muhasebe"}, {"KULLANICI_KODU", "ayşe"}});
    ekle("YON_KULLANICI_DETAYLARI", {{"KULLANICI_GRUP_ADI", "Muhasebe"}, {"KULLANICI_KODU", "Ayşe"}});
    // A calendar group whose only member is someone else. It must stay out of both of ayşe's
    // lists, which shows that they filter by user.
    ekle("YON_KULLANICI_DETAYLARI", {{"KULLANICI_GRUP_ADI", "Diğer"}, {"KULLANICI_KODU", "ali"}});

    TKullaniciBilgisi k;
    // Values the call must leave alone, both when the user is found and when not.
    k.YetkiGrupID = 9;
    k.UyeOlduguGrupIDleri = {4};
    TSonCalisilanBilgisi son;
    ASSERT_TRUE(YoneticiKullanicisiEkle(k, son, "ayşe", false));
    EXPECT_EQ(k.AdiSoyadi, "Ayşe Işık");
    EXPECT_EQ(k.Parola, "abc123");
    EXPECT_EQ(k.YetkiGrupKodu, "MUHASEBE");
    ASSERT_TRUE(k.ResimDolu());
    EXPECT_EQ(k.Resim().size(), QSize(5, 3));
    QStringList gruplar = k.UyeOlduguKullaniciGruplari();
    // Sorted so that the check does not depend on the order in which groups are read. The two
    // Muhasebe memberships must yield one entry.
    gruplar.sort();
    EXPECT_EQ(gruplar, QStringList({"Muhasebe", "Takvimciler"}));
    // Muhasebe drops out here because its TAKVIM is 0.
    EXPECT_EQ(k.UyeOlduguTakvimGruplari(), QStringList{"Takvimciler"});
    EXPECT_EQ(son.SonCalisilanYil, 2019);
    EXPECT_EQ(son.SonCalisilanAy, 11);
    EXPECT_EQ(son.SonCalisilanFirmaKodu, "001");
    EXPECT_EQ(son.SonCalisilanPersonelID, 42);
    EXPECT_EQ(son.SonCalisilanYazarKasaKodu, "YK1");
    EXPECT_EQ(son.SonCalisilanEkranAdi, "MuhasebeFisi");
    // the login does not touch these
    EXPECT_EQ(k.YetkiGrupID, 9);
    EXPECT_EQ(k.UyeOlduguGrupIDleriSQLMetni(), "4");

    // An unknown code resets the record, and nothing of the previous user stays.
    EXPECT_FALSE(YoneticiKullanicisiEkle(k, son, "AYŞE", false)); // the row is looked up exactly
    EXPECT_EQ(k.KullaniciID, -1);
    EXPECT_TRUE(k.KullaniciKodu.isEmpty());
    EXPECT_TRUE(k.Parola.isEmpty());
    // The name falls back to a general label, not to an empty text.
    EXPECT_EQ(k.AdiSoyadi, "Kullanıcı");
    EXPECT_FALSE(k.ResimDolu());
    EXPECT_TRUE(k.UyeOlduguKullaniciGruplari().isEmpty());
    EXPECT_TRUE(k.UyeOlduguTakvimGruplari().isEmpty());
    // The last-work record is reset too: 42 becomes -1 and 2019 becomes 0.
    EXPECT_EQ(son.SonCalisilanPersonelID, -1);
    EXPECT_EQ(son.SonCalisilanYil, 0);
    EXPECT_TRUE(son.SonCalisilanFirmaKodu.isEmpty());
    EXPECT_EQ(k.YetkiGrupID, 9);
    EXPECT_EQ(k.UyeOlduguGrupIDleriSQLMetni(), "4");
}
