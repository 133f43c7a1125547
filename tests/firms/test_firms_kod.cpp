// A firm's code changed in every table and folder, and a firm's years deleted, in a real embedded database: the
// other firms are never touched, the books add up the same, a backup of every year comes first, and a refused or
// failed run leaves every row as it was. The table of the firm records list.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "firms/FirmaBilgileriListesi.h"
#include "firms/FirmaKoduIslemleri.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/yedek/FirmaYedek.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class FirmaKoduTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        fEskiVeriKlasoru = VeriKlasoru();
        VeriKlasoruAta(Klasor() + u"/veri"_s);
        for (const QString &kod : {u"ABC"_s, u"XYZ"_s})
            for (int yil : {2023, 2024})
                firmaYaz(kod, yil);
        // the accountant of XYZ is ABC, and a user last worked in ABC
        Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU = 'ABC' WHERE FIRMA_KODU = 'XYZ'"_s);
        Calistir(u"INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, SON_CALISILAN_FIRMA_KODU) VALUES ('ali', 'ABC')"_s);
        // rows of the firm that belong to no year
        for (const QString &kod : {u"ABC"_s, u"XYZ"_s}) {
            Calistir(u"INSERT INTO GNL_ADRES_DEFTERI (FIRMA_KODU, FIRMA_ADI) VALUES ('%1', 'Tedarikçi')"_s.arg(kod));
            Calistir(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU) VALUES ('%1', 'D1')"_s.arg(kod));
        }
    }
    void TearDown() override
    {
        VeriKlasoruAta(fEskiVeriKlasoru);
        TamVeritabaniTesti::TearDown();
    }

    // A firm's year with a chart, two vouchers, a current account, a declaration, a log row and its folder.
    void firmaYaz(const QString &kod, int yil)
    {
        const QString k = u"'%1', %2"_s.arg(kod).arg(yil);
        Calistir(
            u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI, MODUL_MUHASEBE) VALUES (%1, 'Firma %2', 1)"_s
                .arg(k, kod));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES (%1, 'Firma %2')"_s.arg(k, kod));
        for (const char *hesap : {"100", "600"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES (%1, '%2', "
                     u"'Hesap %2')"_s.arg(k, QString::fromLatin1(hesap)));
        Calistir(
            u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES (%1, '1', 'Satış')"_s.arg(
                k));
        for (int fis = 1; fis <= 2; ++fis) {
            Calistir(
                u"INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, FIS_NO, YEVMIYE_NO, TARIH) VALUES (%1, %2, %2, "
                u"'%3-03-0%2')"_s.arg(k)
                    .arg(fis)
                    .arg(yil));
            Calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK) "
                     u"VALUES (%1, %2, %2, '%3-03-0%2', '100', %4, 0)"_s.arg(k)
                         .arg(fis)
                         .arg(yil)
                         .arg(fis * 150.25));
            Calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK) "
                     u"VALUES (%1, %2, %2, '%3-03-0%2', '600', 0, %4)"_s.arg(k)
                         .arg(fis)
                         .arg(yil)
                         .arg(fis * 150.25));
        }
        Calistir(u"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, UNVANI) VALUES (%1, 'Müşteri')"_s.arg(k));
        Calistir(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, YIL, BEYAN_TIPI) VALUES (%1, 1)"_s.arg(k));
        Calistir(u"INSERT INTO YON_KAYIT_GUNLUGU (FIRMA_KODU, YIL, ACIKLAMA) VALUES (%1, 'kayıt')"_s.arg(k));
        const QString klasor = FirmaYilKlasoru(VeriKlasoru(), yil, kod);
        QDir().mkpath(klasor);
        QFile f(klasor + u"/GVBeyan.Vvd"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("beyan");
    }

    QStringList tablolar()
    {
        TTransaction t(Baglanti(), {u"read"_s, u"concurrency"_s});
        return FirmaKoduTasiyanTablolar(Baglanti(), &t);
    }

    // Rows per table of a firm code, tables without rows left out.
    QMap<QString, qint64> kayitlar(const QString &kod)
    {
        QMap<QString, qint64> m;
        for (const QString &t : tablolar())
            if (const qint64 n = Tek(u"SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = '%2'"_s.arg(t, kod)).toLongLong())
                m.insert(t, n);
        return m;
    }

    // The trial balance of a firm's year: per account the debit, the credit and the chart identifier the lines
    // carry.
    QList<QVector<QVariant>> mizan(const QString &kod, int yil)
    {
        return Satirlar(u"SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK), COUNT(DISTINCT F.HESAP_GUID), "
                        u"SUM(IIF(F.HESAP_GUID = H.HESAP_GUID, 1, 0)) FROM PEL_MUH_FIS F "
                        u"LEFT JOIN PEL_MUH_HESAP_PLANI H ON H.FIRMA_KODU = F.FIRMA_KODU AND H.YIL = F.YIL AND "
                        u"H.HESAP_KODU = F.HESAP_KODU WHERE F.FIRMA_KODU = '%1' AND F.YIL = %2 "
                        u"GROUP BY F.HESAP_KODU ORDER BY F.HESAP_KODU"_s.arg(kod)
                            .arg(yil));
    }

    QStringList yedekler() const
    {
        return QDir(Klasor() + u"/yedek"_s).entryList({u"*.FYD"_s}, QDir::Files, QDir::Name);
    }

    QString yedekKlasoru() const { return Klasor() + u"/yedek"_s; }

private:
    QString fEskiVeriKlasoru;
};

TEST_F(FirmaKoduTesti, TheCodeChangesInEveryTableAndFolderAndTheBooksAddUpTheSame)
{
    // the tables come from the database itself, charts before the vouchers whose triggers look them up
    const QStringList t = tablolar();
    for (const char *ad :
         {"GNL_FIRMA_LISTESI", "PEL_MUH_FIS", "PEL_CARILER", "PEL_BYN_BEYANNAMELER", "GNL_ADRES_DEFTERI"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(ad))) << ad;
    EXPECT_LT(t.indexOf(u"PEL_MUH_HESAP_PLANI"_s), t.indexOf(u"PEL_MUH_FIS"_s));
    EXPECT_LT(t.indexOf(u"PEL_ISL_HESAP_PLANI"_s), t.indexOf(u"PEL_ISL_FIS"_s));

    const QMap<QString, qint64> once = kayitlar(u"ABC"_s);
    const QMap<QString, qint64> digerOnce = kayitlar(u"XYZ"_s);
    const auto mizan2023 = mizan(u"ABC"_s, 2023), mizan2024 = mizan(u"ABC"_s, 2024);
    ASSERT_EQ(mizan2024.size(), 2);
    ASSERT_EQ(mizan2024.at(0).at(4).toInt(), 2) << "the lines carry their chart's identifier";

    const TFirmaIslemSonucu s = FirmaKoduDegistir(u"abc"_s, u" abd "_s, yedekKlasoru());
    ASSERT_TRUE(s) << s.Hata.toStdString();

    EXPECT_TRUE(kayitlar(u"ABC"_s).isEmpty());
    EXPECT_EQ(kayitlar(u"ABD"_s), once);
    EXPECT_EQ(kayitlar(u"XYZ"_s), digerOnce);
    EXPECT_EQ(s.DegisenTablo, once.size());
    // the same sums on the same accounts, each line still on its chart's account
    EXPECT_EQ(mizan(u"ABD"_s, 2023), mizan2023);
    EXPECT_EQ(mizan(u"ABD"_s, 2024), mizan2024);
    // the columns that name the firm follow it
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE MUHASEBECI_FIRMA_KODU = 'ABD'"_s).toInt(), 2);
    EXPECT_EQ(Tek(u"SELECT SON_CALISILAN_FIRMA_KODU FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ali'"_s).toString(),
              u"ABD"_s);

    for (int yil : {2023, 2024}) {
        EXPECT_FALSE(QFileInfo::exists(FirmaYilKlasoru(VeriKlasoru(), yil, u"ABC"_s))) << yil;
        EXPECT_TRUE(QFileInfo::exists(FirmaYilKlasoru(VeriKlasoru(), yil, u"ABD"_s) + u"/GVBeyan.Vvd"_s)) << yil;
    }
    // a readable backup of each year under the old code came first
    ASSERT_EQ(s.Yedekler.size(), 2);
    for (int i = 0; i < 2; ++i) {
        TFirmaYedekBilgisi b;
        ASSERT_TRUE(FirmaYedeginiOku(s.Yedekler.at(i), &b)) << s.Yedekler.at(i).toStdString();
        EXPECT_EQ(b.FirmaKodu, u"ABC"_s);
        EXPECT_EQ(b.Yil, 2023 + i);
        EXPECT_GT(b.ToplamKayit(), 8);
    }
}

TEST_F(FirmaKoduTesti, ARefusedCodeChangeChangesNothing)
{
    // a target folder left from an older firm of that code
    QDir().mkpath(FirmaYilKlasoru(VeriKlasoru(), 2024, u"BOS"_s));
    const struct
    {
        const char *Eski, *Yeni, *Hata;
    } durumlar[] = {
        {"ABC", "XYZ", "XYZ kodu başka bir firmada kullanılıyor; firma kodu değiştirilmedi."},
        {"ABC", "abc", "Yeni firma kodu eskisiyle aynı."},
        {"ABC", "", "Firma kodu boş bırakılamaz."},
        {"ABC", "AB C", "Firma kodunda yalnızca harf, rakam, \"-\" ve \"_\" kullanılabilir."},
        {"ABC", "ABCDEFGHI", "Firma kodu en fazla 8 karakter olabilir."},
        {"QQQ", "ABD", "QQQ kodlu firma firma listesinde yok."},
        {"", "ABD", "Kodu değiştirilecek firmayı seçiniz."},
        {"ABC", "BOS", nullptr},
    };
    // a code only an address-book row holds is taken too
    Calistir(u"INSERT INTO GNL_ADRES_DEFTERI (FIRMA_KODU, FIRMA_ADI) VALUES ('ESKI', 'Kalıntı')"_s);
    const QMap<QString, qint64> once = kayitlar(u"ABC"_s);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Yeni);
        const TFirmaIslemSonucu s =
            FirmaKoduDegistir(QString::fromUtf8(d.Eski), QString::fromUtf8(d.Yeni), yedekKlasoru());
        EXPECT_FALSE(s);
        if (d.Hata)
            EXPECT_EQ(s.Hata, QString::fromUtf8(d.Hata));
        else
            EXPECT_TRUE(s.Hata.contains(u"klasörü zaten var"_s)) << s.Hata.toStdString();
        EXPECT_EQ(kayitlar(u"ABC"_s), once);
        EXPECT_TRUE(yedekler().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(FirmaYilKlasoru(VeriKlasoru(), 2024, u"ABC"_s)));
    }
    EXPECT_FALSE(FirmaKoduDegistir(u"ABC"_s, u"ESKI"_s, yedekKlasoru()));
    EXPECT_EQ(kayitlar(u"ABC"_s), once);
    // a code only the activity log remembers is free
    Calistir(u"INSERT INTO YON_KAYIT_GUNLUGU (FIRMA_KODU, YIL, ACIKLAMA) VALUES ('SILINDI', 2020, 'silindi')"_s);
    EXPECT_EQ(FirmaKoduDegisimiHatasi(u"ABC"_s, u"SILINDI"_s), QString());
}

TEST_F(FirmaKoduTesti, AChangeThatFailsHalfWayLeavesEveryTableAndFolderAsItWas)
{
    // the current accounts come late in the order: the tables before them have been changed when it fails
    Calistir(u"CREATE EXCEPTION E_TEST_KOD 'kod degisimi reddedildi'"_s);
    Calistir(u"CREATE TRIGGER TG_TEST_KOD FOR PEL_CARILER BEFORE UPDATE AS BEGIN "
             u"IF (NEW.FIRMA_KODU = 'ABD') THEN EXCEPTION E_TEST_KOD; END"_s);
    const QMap<QString, qint64> once = kayitlar(u"ABC"_s);
    const TFirmaIslemSonucu s = FirmaKoduDegistir(u"ABC"_s, u"ABD"_s, yedekKlasoru());
    EXPECT_FALSE(s);
    EXPECT_TRUE(s.Hata.startsWith(u"Firma kodu değiştirilemedi; hiçbir kayıt değiştirilmedi."_s))
        << s.Hata.toStdString();
    EXPECT_EQ(kayitlar(u"ABC"_s), once);
    EXPECT_TRUE(kayitlar(u"ABD"_s).isEmpty());
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE MUHASEBECI_FIRMA_KODU = 'ABC'"_s, true).toInt(), 2);
    for (int yil : {2023, 2024}) {
        EXPECT_TRUE(QFileInfo::exists(FirmaYilKlasoru(VeriKlasoru(), yil, u"ABC"_s))) << yil;
        EXPECT_FALSE(QFileInfo::exists(FirmaYilKlasoru(VeriKlasoru(), yil, u"ABD"_s))) << yil;
    }
}

TEST_F(FirmaKoduTesti, AYearOrEveryYearIsDeletedAfterItsBackup)
{
    const QMap<QString, qint64> diger = kayitlar(u"XYZ"_s);
    const qint64 gunluk = Tek(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU WHERE FIRMA_KODU = 'ABC'"_s).toLongLong();
    const auto yilKayitlari = [this](int yil) {
        qint64 n = 0;
        for (const QString &t : tablolar())
            if (t != u"YON_KAYIT_GUNLUGU"_s &&
                Tek(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND "
                    u"RDB$FIELD_NAME = 'YIL'"_s.arg(t))
                        .toInt() > 0)
                n += Tek(u"SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = 'ABC' AND YIL = %2"_s.arg(t).arg(yil))
                         .toLongLong();
        return n;
    };
    const qint64 kayit2024 = yilKayitlari(2024);
    ASSERT_GT(yilKayitlari(2023), 0);

    TFirmaIslemSonucu s = FirmaSil(u"ABC"_s, 2023, u"abc"_s, yedekKlasoru());
    ASSERT_TRUE(s) << s.Hata.toStdString();
    EXPECT_EQ(yilKayitlari(2023), 0);
    EXPECT_EQ(yilKayitlari(2024), kayit2024);
    ASSERT_EQ(s.Yedekler.size(), 1);
    TFirmaYedekBilgisi b;
    ASSERT_TRUE(FirmaYedeginiOku(s.Yedekler.first(), &b));
    EXPECT_EQ(b.Yil, 2023);
    EXPECT_EQ(b.ToplamKayit(), s.DegisenKayit);
    // what a year's backup holds is what went
    ASSERT_TRUE(FirmaYiliniGeriYukle(s.Yedekler.first(), u"ABC"_s, 2023));
    EXPECT_EQ(yilKayitlari(2023), b.ToplamKayit());

    s = FirmaSil(u"ABC"_s, 0, u"ABC"_s, yedekKlasoru());
    ASSERT_TRUE(s) << s.Hata.toStdString();
    EXPECT_EQ(s.Yedekler.size(), 2);
    EXPECT_EQ(yilKayitlari(2023) + yilKayitlari(2024), 0);
    EXPECT_TRUE(FirmaYillari(u"ABC"_s).isEmpty());
    // the log and the rows of no year stay, the other firm is untouched
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU WHERE FIRMA_KODU = 'ABC'"_s).toLongLong(), gunluk);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU = 'ABC'"_s).toInt(), 1);
    EXPECT_EQ(kayitlar(u"XYZ"_s), diger);
}

TEST_F(FirmaKoduTesti, ARefusedOrFailedDeletionDeletesNothing)
{
    FirmaSec(u"XYZ"_s, 2024);
    const struct
    {
        const char *Kod;
        int Yil;
        const char *Onay, *Hata;
    } durumlar[] = {
        {"XYZ", 0, "XYZ", "Çalışılan firma silinemez; önce başka bir firma seçiniz."},
        {"ABC", 2024, "ABD", "Silmeyi onaylamak için firma kodunu (ABC) yazınız."},
        {"ABC", 2024, "", "Silmeyi onaylamak için firma kodunu (ABC) yazınız."},
        {"ABC", 2019, "ABC", "ABC kodlu firmanın 2019 yılı kaydı yok."},
        {"QQQ", 0, "QQQ", "QQQ kodlu firma firma listesinde yok."},
        {"", 0, "", "Silinecek firmayı seçiniz."},
    };
    const QMap<QString, qint64> abc = kayitlar(u"ABC"_s), xyz = kayitlar(u"XYZ"_s);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Kod);
        const TFirmaIslemSonucu s =
            FirmaSil(QString::fromUtf8(d.Kod), d.Yil, QString::fromUtf8(d.Onay), yedekKlasoru());
        EXPECT_EQ(s.Hata, QString::fromUtf8(d.Hata));
        EXPECT_TRUE(yedekler().isEmpty());
    }
    // a deletion the database stops half way
    Calistir(u"CREATE EXCEPTION E_TEST_SIL 'silme reddedildi'"_s);
    Calistir(u"CREATE TRIGGER TG_TEST_SIL FOR PEL_CARILER BEFORE DELETE AS BEGIN EXCEPTION E_TEST_SIL; END"_s);
    const TFirmaIslemSonucu s = FirmaSil(u"ABC"_s, 0, u"ABC"_s, yedekKlasoru());
    EXPECT_TRUE(s.Hata.startsWith(u"Firma silinemedi; hiçbir kayıt silinmedi."_s)) << s.Hata.toStdString();
    EXPECT_EQ(kayitlar(u"ABC"_s), abc);
    EXPECT_EQ(kayitlar(u"XYZ"_s), xyz);
}

// The records list: the firms a user may see with their record's columns as text, the secrets and pictures left
// out, a hidden firm for the administrator alone.
TEST_F(FirmaKoduTesti, TheRecordsListShowsTheVisibleFirmsWithTheirColumnsAsText)
{
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET VERGI_KIMLIK_NO = '1234567890', ISE_BASLAMA_TARIHI = '2020-05-04', "
             u"SIRKET = 1, EDEVLET_SIFRESI = 'gizli-parola' WHERE FIRMA_KODU = 'ABC' AND YIL = 2024"_s);
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET GIZLI = 1 WHERE FIRMA_KODU = 'XYZ'"_s);
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI) VALUES ('KYT', 2024, 'Kaydı Yok')"_s);
    for (const char *k : {"yönetici", "veli"})
        Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('%1', 'G')"_s.arg(
            QString::fromUtf8(k)));
    const QString onceki = AktifKullanici.KullaniciKodu;
    const auto tablo = [&onceki](const char *kullanici) {
        AktifKullanici.KullaniciKodu = QString::fromUtf8(kullanici);
        TFirmaBilgileriTablosu t = FirmaBilgileriTablosu(2024);
        AktifKullanici.KullaniciKodu = onceki;
        return t;
    };
    const TFirmaBilgileriTablosu t = tablo("yönetici");
    ASSERT_EQ(t.Alanlar.size(), t.Basliklar.size());
    EXPECT_EQ(t.Alanlar.mid(0, 3), (QStringList{u"FIRMA_KODU"_s, u"LISTE_ADI"_s, u"UNVANI"_s}));
    EXPECT_EQ(t.Basliklar.at(2), u"Unvanı"_s);
    for (const char *yok :
         {"EDEVLET_SIFRESI", "MALIYE_PAROLA", "DEFTERBEYAN_APISECRET", "FIRMA_LOGO", "IMZA_ORNEK", "ID"})
        EXPECT_FALSE(t.Alanlar.contains(QString::fromLatin1(yok))) << yok;
    QStringList kodlar;
    for (const QStringList &satir : t.Satirlar) {
        ASSERT_EQ(satir.size(), t.Alanlar.size());
        kodlar << satir.first();
        EXPECT_FALSE(satir.contains(u"gizli-parola"_s));
    }
    kodlar.sort();
    EXPECT_EQ(kodlar, (QStringList{u"ABC"_s, u"KYT"_s, u"XYZ"_s}));
    const QStringList &abc = *std::find_if(t.Satirlar.cbegin(), t.Satirlar.cend(),
                                           [](const QStringList &s) { return s.first() == u"ABC"_s; });
    EXPECT_EQ(abc.at(1), u"Firma ABC"_s);
    EXPECT_EQ(abc.at(t.Alanlar.indexOf(u"VERGI_KIMLIK_NO"_s)), u"1234567890"_s);
    EXPECT_EQ(abc.at(t.Alanlar.indexOf(u"ISE_BASLAMA_TARIHI"_s)), u"04.05.2020"_s);
    EXPECT_EQ(abc.at(t.Alanlar.indexOf(u"SIRKET"_s)), u"Evet"_s);

    // a user does not see the hidden firm
    QStringList kullanicininki;
    for (const QStringList &satir : tablo("veli").Satirlar)
        kullanicininki << satir.first();
    kullanicininki.sort();
    EXPECT_EQ(kullanicininki, (QStringList{u"ABC"_s, u"KYT"_s}));

    const struct
    {
        const char *Aranan;
        bool Uyar;
    } aramalar[] = {{"", true},           {"abc", true},        {"FİRMA", true},
                    {"1234567890", true}, {"firma xyz", false}, {"istanbul", false}};
    for (const auto &a : aramalar) {
        EXPECT_EQ(FirmaBilgisiSatiriUyar(abc, QString::fromUtf8(a.Aranan)), a.Uyar) << a.Aranan;
    }
}

} // namespace
