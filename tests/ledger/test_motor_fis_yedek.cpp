// The backup of chosen vouchers to a file and their restore into another firm or year through the posting
// service, over the real schema and without widgets: what the file holds, the dates moved to the target year, the
// backup of the target year, and the refusals and broken files that write nothing.
#include "database/FbServis.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/VeritabaniKurtarma.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisYedek.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ibase.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 kurus)
{
    return Currency::HamDegerden(kurus * 100);
}

struct TSatir
{
    const char *Kod;
    qint64 Borc, Alacak; // kuruş
};

class FisYedegi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"FA"_s, 2024);
        const struct
        {
            const char *Firma;
            int Yil, Muhasebe, Isletme;
        } firmalar[] = {{"FA", 2024, 1, 0}, {"FB", 2025, 1, 0}, {"FC", 2025, 0, 1}};
        for (const auto &f : firmalar) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                     "VALUES (%1, '%2', 'Firma %2', %3, %4)"_s.arg(f.Yil)
                         .arg(QString::fromLatin1(f.Firma))
                         .arg(f.Muhasebe)
                         .arg(f.Isletme));
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (%1, '%2')"_s.arg(f.Yil).arg(
                QString::fromLatin1(f.Firma)));
        }
        for (const auto &[firma, yil] : {std::pair{"FA", 2024}, {"FB", 2025}})
            for (const auto &[kod, muavin] : {std::pair{"100", 0}, {"100 01", 1}, {"600", 0}, {"600 01", 1}})
                Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                         "VALUES (%1, '%2', '%3', 'Hesap %3', %4)"_s.arg(yil)
                             .arg(QString::fromLatin1(firma), QString::fromLatin1(kod))
                             .arg(muavin));
        // 102 01 only in FA's chart
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'FA', '102', 'Bankalar', 0)"_s);
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'FA', '102 01', 'Banka', 1)"_s);
        fis(QDate(2024, 2, 29), u"KASA SATIŞI"_s, {{"100 01", 123456, 0}, {"600 01", 0, 123456}});
        fis(QDate(2024, 3, 15), u"BANKAYA YATAN"_s, {{"102 01", 50000, 0}, {"100 01", 0, 50000}});
        fis(QDate(2024, 7, 1), u"İKİNCİ SATIŞ"_s, {{"100 01", 20001, 0}, {"600 01", 0, 20001}});
    }

    void fis(const QDate &tarih, const QString &aciklama, std::initializer_list<TSatir> satirlar)
    {
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(u"FA"_s, 2024));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisAciklamasi = aciklama;
        for (const TSatir &s : satirlar)
            e.FisMaddeleri.SatirEkle(QString::fromLatin1(s.Kod), QString(), tarih, u"E-1"_s, QString(), aciklama,
                                     tl(s.Borc), tl(s.Alacak));
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    }

    // The vouchers of a firm's year: date, description and the lines as code debit/credit.
    QStringList fisler(const char *firma)
    {
        QStringList s;
        for (const auto &r : Satirlar(u"SELECT L.TARIH, TRIM(L.ACIKLAMA), TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM "
                                      "PEL_MUH_FIS_LISTESI L JOIN PEL_MUH_FIS F ON F.FIRMA_KODU=L.FIRMA_KODU AND "
                                      "F.YIL=L.YIL AND F.FIS_NO=L.FIS_NO WHERE L.FIRMA_KODU='%1' ORDER BY L.TARIH, "
                                      "F.ID"_s.arg(QString::fromLatin1(firma))))
            s << u"%1 %2 %3 %4/%5"_s.arg(r[0].toDate().toString(Qt::ISODate), r[1].toString(), r[2].toString())
                     .arg(r[3].value<Currency>().Ham())
                     .arg(r[4].value<Currency>().Ham());
        return s;
    }

    QString dosya() const { return Klasor() + u"/fisler.FIY"_s; }

    QList<qint32> idler(std::initializer_list<int> siralar)
    {
        const QList<TYedekFisSatiri> l = YedeklenecekFisler(u"FA"_s, 2024, QDate(), QDate());
        QList<qint32> s;
        for (const int i : siralar)
            s << l.at(i).KayitID;
        return s;
    }
};

} // namespace

TEST_F(FisYedegi, ChosenVouchersGoToAFileAndIntoAnotherFirmsYearWithTheirDatesMoved)
{
    const QList<TYedekFisSatiri> liste = YedeklenecekFisler(u"FA"_s, 2024, QDate(2024, 1, 1), QDate(2024, 3, 31));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].Aciklama, u"KASA SATIŞI"_s);
    EXPECT_EQ(liste[0].Toplam, tl(123456));

    QString hata;
    ASSERT_TRUE(FisleriYedekle(u"FA"_s, 2024, idler({0, 2}), dosya(), &hata)) << hata.toStdString();
    EXPECT_TRUE(YalnizSahibininMi(dosya()));
    TFisYedegi y;
    ASSERT_TRUE(FisYedeginiOku(dosya(), y, &hata)) << hata.toStdString();
    EXPECT_EQ(y.FirmaKodu, u"FA"_s);
    EXPECT_EQ(y.Yil, 2024);
    EXPECT_EQ(y.Defter, edtMuhasebe);
    ASSERT_EQ(y.Fisler.size(), 2);
    EXPECT_EQ(y.Fisler[1].FisMaddeleri.GetItem(0).Borc, tl(20001));

    const QStringList kaynak = fisler("FA");
    QString yedek;
    int yazilan = 0;
    ASSERT_TRUE(FisleriGeriYukle(y, {0, 1}, u"FB"_s, 2025, &yedek, &yazilan, &hata)) << hata.toStdString();
    EXPECT_EQ(yazilan, 2);
    // 29 February of 2024 is the 28th in 2025
    EXPECT_EQ(
        fisler("FB"),
        (QStringList{u"2025-02-28 KASA SATIŞI 100 01 12345600/0"_s, u"2025-02-28 KASA SATIŞI 600 01 0/12345600"_s,
                     u"2025-07-01 İKİNCİ SATIŞ 100 01 2000100/0"_s, u"2025-07-01 İKİNCİ SATIŞ 600 01 0/2000100"_s}));
    EXPECT_EQ(fisler("FA"), kaynak);
    EXPECT_EQ(
        Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='FB' AND YIL=2025 AND TARIH<'2025-01-01'"_s).toInt(),
        0);
    // the target year was backed up before anything was written
    TFirmaYedekBilgisi bilgi;
    ASSERT_TRUE(FirmaYedeginiOku(yedek, &bilgi)) << yedek.toStdString();
    EXPECT_EQ(bilgi.FirmaKodu, u"FB"_s);
    EXPECT_EQ(bilgi.Yil, 2025);
}

// Refusals write nothing: the other book, an account the target chart lacks (all or none), nothing chosen.
TEST_F(FisYedegi, ARestoreThatCannotWriteEveryVoucherWritesNone)
{
    QString hata;
    ASSERT_TRUE(FisleriYedekle(u"FA"_s, 2024, idler({0, 1, 2}), dosya(), &hata)) << hata.toStdString();
    TFisYedegi y;
    ASSERT_TRUE(FisYedeginiOku(dosya(), y, &hata));
    const struct
    {
        QList<int> Secilen;
        const char *Firma;
        int Yil;
        const char *Neden;
    } durumlar[] = {
        {{0}, "FC", 2025, "FC firması 2025 yılında işletme defteri tutuyor."},
        {{0, 1}, "FB", 2025, "yazılamaz"},
        {{}, "FB", 2025, "Geri yüklenecek fiş seçilmedi."},
    };
    for (const auto &d : durumlar) {
        int yazilan = -1;
        EXPECT_FALSE(FisleriGeriYukle(y, d.Secilen, QString::fromLatin1(d.Firma), d.Yil, nullptr, &yazilan, &hata));
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Neden))) << hata.toStdString();
        EXPECT_EQ(yazilan, 0);
        EXPECT_TRUE(fisler("FB").isEmpty()) << d.Neden;
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='FC'"_s).toInt(), 0);
    }
    EXPECT_FALSE(FisleriYedekle(u"FA"_s, 2024, {}, dosya(), &hata));
    EXPECT_EQ(hata, u"Yedeklenecek fiş seçilmedi."_s);
}

TEST_F(FisYedegi, AFileThatIsNotAVoucherBackupIsRefused)
{
    QString hata;
    ASSERT_TRUE(FisleriYedekle(u"FA"_s, 2024, idler({0}), dosya(), &hata));
    QFile f(dosya());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saglam = f.readAll();
    f.close();
    const struct
    {
        QByteArray Eski, Yeni;
        const char *Neden;
    } bozmalar[] = {
        {"{", "[", "bir fiş yedeği değil ya da bozuk."},
        {"Pelorin Fiş Yedeği", "Başka Bir Şey", "bir fiş yedeği değil ya da bozuk."},
        {"\"Muhasebe\"", "\"Defter\"", "bir fiş yedeği değil ya da bozuk."},
        {"\"12345600\"", "\"12,5\"", "bir fiş yedeği değil ya da bozuk."},
        {"\"Surum\": 1", "\"Surum\": 9", "daha yeni bir sürümüyle alınmış"},
    };
    for (const auto &b : bozmalar) {
        QByteArray icerik = saglam;
        ASSERT_TRUE(icerik.contains(b.Eski)) << b.Eski.toStdString();
        icerik.replace(b.Eski, b.Yeni);
        const QString yol = Klasor() + u"/bozuk.FIY"_s;
        QFile g(yol);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(icerik);
        g.close();
        TFisYedegi y;
        EXPECT_FALSE(FisYedeginiOku(yol, y, &hata)) << b.Yeni.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromUtf8(b.Neden))) << hata.toStdString();
        EXPECT_TRUE(y.Fisler.isEmpty());
    }
    TFisYedegi y;
    EXPECT_FALSE(FisYedeginiOku(Klasor() + u"/yok.FIY"_s, y, &hata));
}

TEST_F(FisYedegi, AFileOrAVoucherPastItsBoundIsRefusedNamingIt)
{
    QString hata;
    ASSERT_TRUE(FisleriYedekle(u"FA"_s, 2024, idler({0}), dosya(), &hata));
    QFile f(dosya());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject saglam = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    const QString yol = Klasor() + u"/sinir.FIY"_s;
    const auto yaz = [&](const QJsonObject &o) {
        QFile g(yol);
        g.open(QIODevice::WriteOnly | QIODevice::Truncate);
        g.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    // the first voucher's first line repeated: at the bound it reads, one more is refused
    for (const int satir : {FisYedegiEnCokSatir, FisYedegiEnCokSatir + 1}) {
        QJsonObject kok = saglam;
        QJsonArray fisler = kok.value(u"Fisler"_s).toArray();
        QJsonObject fis = fisler.at(0).toObject();
        const QJsonValue ilk = fis.value(u"Satirlar"_s).toArray().at(0);
        QJsonArray satirlar;
        for (int i = 0; i < satir; ++i)
            satirlar.append(ilk);
        fis.insert(u"Satirlar"_s, satirlar);
        fisler.replace(0, fis);
        kok.insert(u"Fisler"_s, fisler);
        yaz(kok);
        TFisYedegi y;
        const bool okundu = FisYedeginiOku(yol, y, &hata);
        if (satir <= FisYedegiEnCokSatir) {
            ASSERT_TRUE(okundu) << hata.toStdString();
            EXPECT_EQ(y.Fisler.at(0).FisMaddeleri.Count(), satir);
        } else {
            EXPECT_FALSE(okundu);
            EXPECT_EQ(hata, u"%1 dosyasındaki 1. fişte 10001 satır var; bir fişte en çok 10000 satır olabilir, dosya "
                            u"okunmadı."_s.arg(QDir::toNativeSeparators(yol)));
            EXPECT_TRUE(y.Fisler.isEmpty());
        }
    }
    // a file past its bound is not read at all (a sparse file: nothing is written)
    yaz(saglam);
    {
        QFile g(yol);
        ASSERT_TRUE(g.resize(FisYedegiEnCokBayt + 1));
    }
    TFisYedegi y;
    EXPECT_FALSE(FisYedeginiOku(yol, y, &hata));
    EXPECT_EQ(hata, u"%1 65 MB; bir fiş yedeği en çok 64 MB olabilir, dosya okunmadı."_s.arg(QDir::toNativeSeparators(yol)));
    EXPECT_TRUE(y.Fisler.isEmpty());
}

// ---- The rescue of a damaged database ----

namespace {

QByteArray icerik(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VeritabaniKurtarma : public FisYedegi
{
protected:
    QStringList tablolar()
    {
        QStringList t;
        for (const auto &tablo : Tasarim().YuklenmisTablolar())
            t << tablo->TableName;
        return t;
    }

    TKurtarmaSonucu kurtar(const QString &yol)
    {
        return VeritabaniniKurtar(yol, u"SYSDBA"_s, TestSunucuParolasi(), PELORIN_DATA_VERSION, tablolar(),
                                  PELORIN_BOS_VERITABANI);
    }

    // A copy of the program's empty database under the name, not attached by anyone.
    QString kopya(const QString &ad)
    {
        const QString yol = Klasor() + u'/' + ad;
        EXPECT_TRUE(QFile::copy(Sablon(), yol));
        QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return yol;
    }
};

} // namespace

// A sound file is rescued into a checked copy and put in its place only by its own step, which keeps the old one;
// the file itself is never written, whatever the outcome: a file that is no database and one with pages overwritten
// come out as they went in, and a failed rescue leaves no rescued file behind.
TEST_F(VeritabaniKurtarma, TheRescueWorksOnACopyAndLeavesTheDamagedFileAsItWas)
{
    GOMULU_MOTOR_GEREKIR("the rescue copies a file of this machine");
    const QString saglam = kopya(u"SAGLAM.FDB"_s);
    const QByteArray once = icerik(saglam);
    TKurtarmaSonucu s = kurtar(saglam);
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(icerik(saglam), once);
    EXPECT_TRUE(QFileInfo(s.KurtarilanDosya).isFile());
    EXPECT_NE(QFileInfo(s.KurtarilanDosya).absolutePath(), Klasor());

    QString eskisi, hata;
    ASSERT_TRUE(KurtarilaniYerineKoy(saglam, s.KurtarilanDosya, &eskisi, &hata)) << hata.toStdString();
    EXPECT_EQ(icerik(eskisi), once);
    EXPECT_TRUE(QFileInfo(eskisi).fileName().startsWith(u"SAGLAM_KurtarmaOncesi_"_s));
    EXPECT_FALSE(QFile::exists(s.KurtarilanDosya));
    EXPECT_TRUE(QFile::exists(saglam));
    EXPECT_FALSE(KurtarilaniYerineKoy(saglam, s.KurtarilanDosya, &eskisi, &hata));
    EXPECT_TRUE(hata.startsWith(u"Kurtarılan dosya bulunamadı"_s)) << hata.toStdString();

    const QString cop = Klasor() + u"/COP.FDB"_s;
    {
        QFile f(cop);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, 'x'));
    }
    const QString bozuk = kopya(u"BOZUK.FDB"_s);
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(f.size() / 2));
        f.write(QByteArray(3 * 4096, char(0xA5)));
    }
    for (const QString &yol : {cop, bozuk}) {
        const QByteArray onceki = icerik(yol);
        s = kurtar(yol);
        EXPECT_EQ(icerik(yol), onceki) << yol.toStdString();
        if (s.Tamam)
            EXPECT_TRUE(QFileInfo(s.KurtarilanDosya).isFile());
        else
            EXPECT_FALSE(s.Hata.isEmpty());
    }
    EXPECT_FALSE(kurtar(cop).Tamam);

    const struct
    {
        QString Yol;
        const char *Neden;
    } reddedilenler[] = {{u"sunucu:/veri/DATA.FDB"_s, "yalnızca bu bilgisayardaki"},
                         {Klasor() + u"/YOK.FDB"_s, "bulunamadı"},
                         {QString(), "yalnızca bu bilgisayardaki"}};
    for (const auto &r : reddedilenler) {
        s = kurtar(r.Yol);
        EXPECT_FALSE(s.Tamam);
        EXPECT_TRUE(s.Hata.contains(QString::fromUtf8(r.Neden))) << s.Hata.toStdString();
    }
}

// A page of records overwritten: the validation finds it, the mend marks the broken records, the backup passes
// them over, and the rescued database holds the rest of the table and passes its check; the damaged file is as it
// was.
TEST_F(VeritabaniKurtarma, ADamagedDataPageIsPassedOverAndTheRestOfTheTableIsRescued)
{
    GOMULU_MOTOR_GEREKIR("the rescue copies a file of this machine");
    Calistir(u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN INSERT INTO GNL_ADRES_DEFTERI "
             "(FIRMA_KODU, FIRMA_ADI) VALUES ('K', 'ADRES ' || :I || ' ' || LPAD('', 100, 'X')); I = I + 1; END END"_s);
    // a copy of the database that nobody attaches, through the engine's backup and restore
    const QString dolu = Klasor() + u"/DOLU.FDB"_s, fbk = Klasor() + u"/DOLU.FBK"_s;
    TServisIstegi al;
    al.Eylem = isc_action_svc_backup;
    al.Metinler = {{isc_spb_dbname, VeritabaniYolu()}, {isc_spb_bkp_file, fbk}};
    ServisCalistir(u"service_mgr"_s, u"SYSDBA"_s, QString(), al);
    TServisIstegi geri;
    geri.Eylem = isc_action_svc_restore;
    geri.Metinler = {{isc_spb_bkp_file, fbk}, {isc_spb_dbname, dolu}};
    geri.Sayilar = {{isc_spb_options, isc_spb_res_create}};
    ServisCalistir(u"service_mgr"_s, u"SYSDBA"_s, QString(), geri);
    const int iliski =
        DosyadanTek(dolu, u"SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME='GNL_ADRES_DEFTERI'"_s)
            .toInt();
    ASSERT_GT(iliski, 0);

    // the first record of a data page of the table (page type 5, its relation at byte 20) overwritten, the
    // second given a length beyond the page
    QByteArray d = icerik(dolu);
    const int sayfa = 4096;
    QList<int> sayfalar;
    for (int i = 0; i < d.size() / sayfa; ++i) {
        const char *p = d.constData() + qsizetype(i) * sayfa;
        if (p[0] == 5 && (quint8(p[20]) | (quint8(p[21]) << 8)) == iliski)
            sayfalar << i;
    }
    ASSERT_GT(sayfalar.size(), 4);
    char *p = d.data() + qsizetype(sayfalar.at(sayfalar.size() / 2)) * sayfa;
    const int yer = quint8(p[24]) | (quint8(p[25]) << 8), boy = quint8(p[26]) | (quint8(p[27]) << 8);
    ASSERT_LT(yer + boy, sayfa + 1);
    for (int k = yer + 13; k < yer + boy; ++k)
        p[k] = char(0xEE);
    p[28] = char((sayfa - 8) & 0xFF);
    p[29] = char((sayfa - 8) >> 8);
    p[30] = char(sayfa & 0xFF);
    p[31] = char(sayfa >> 8);
    {
        QFile f(dolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(d);
    }

    const TKurtarmaSonucu s = kurtar(dolu);
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(icerik(dolu), d);
    EXPECT_FALSE(s.Dogrulama.isEmpty());
    const int kalan = DosyadanTek(s.KurtarilanDosya, u"SELECT COUNT(*) FROM GNL_ADRES_DEFTERI"_s).toInt();
    EXPECT_GT(kalan, 2800);
    EXPECT_LT(kalan, 3000);
}
