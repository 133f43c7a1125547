#include "database/Firma.h"
#include "ledger/EDefterHazirla.h"
#include "tests/ledger/FtpTestSunucusu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

std::unique_ptr<TFirma> ornekFirma()
{
    auto p = std::make_unique<TFirma>();
    TFirma &f = *p;
    f.Yil = 2019;
    f.GercekKod = u"E1"_s;
    f.ListeAdi = u"Deniz; Gıda Ltd."_s;
    f.Genel.TCKimlikVergiNo = u"1234567890"_s;
    f.Genel.FaaliyetKodu = u"47.11.01"_s;
    f.Adres.IsAdresi.Mahalle = u"Caferağa"_s;
    f.Adres.IsAdresi.CaddeSokak = u"Moda Cad."_s;
    f.Adres.IsAdresi.KapiNo = u"12"_s;
    f.Adres.IsAdresi.DaireNo = u"3"_s;
    f.Adres.IsAdresi.Ilce = u"Kadıköy"_s;
    f.Adres.IsAdresi.Il = u"İstanbul"_s;
    f.Adres.IsAdresi.PostaKodu = u"6100"_s;
    f.Adres.IsAdresi.Ulke = u"Türkiye"_s;
    f.Iletisim.IsIletisim.Telefon1 = {u"90"_s, u"216"_s, u"5551234"_s};
    f.Iletisim.IsIletisim.ePosta = u"bilgi@deniz.example"_s;
    f.Iletisim.IsIletisim.WebSitesi = u"deniz.example"_s;
    f.EDefter.SubeKodu = 7;
    f.EDefter.SubeAdi = u"Merkez"_s;
    f.Muhasebeci.AdiSoyadi = u"Ali Kaya"_s;
    f.Muhasebeci.Adres1 = u"Caferağa Mah. Moda Cad. No:5 D:2"_s;
    f.Muhasebeci.Adres2 = u"34710 Kadıköy/İstanbul"_s;
    f.Muhasebeci.Sozlesme.BaslamaTarihi = QDate(2018, 1, 2);
    f.Muhasebeci.Sozlesme.SozlesmeNo = u"S-9"_s;
    f.Muhasebeci.ePosta = u"ali@smmm.example"_s;
    return p;
}

TEDefterGirdisi ikiFis()
{
    TEDefterGirdisi g;
    g.Baslangic = QDate(2019, 1, 1);
    g.Bitis = QDate(2019, 1, 31);
    g.KullaniciAdi = u"Yönetici Kullanıcı"_s;
    g.HesapAdlari = {{u"100"_s, u"KASA"_s},     {u"100 01"_s, u"MERKEZ KASA"_s},
                     {u"600"_s, u"YURTİÇİ SATIŞLAR"_s}, {u"600.01"_s, u"SATIŞ; PERAKENDE"_s}};
    TEDefterFisi a;
    a.FisiOlusturan = u"Ayşe"_s;
    a.YevmiyeTarihi = QDate(2019, 1, 5);
    a.FisNo = 1;
    a.YevmiyeNo = 1;
    a.Aciklama = u"Perakende satış; nakit"_s;
    a.BelgeTipi = 21;
    a.BelgeAciklamasi = u"Z raporu; gün sonu"_s;
    a.BelgeNo = u"Z-12"_s;
    a.Belgetarihi = QDate(2019, 1, 5);
    a.OdemeSekli = u"Nakit"_s;
    a.Satirlar = {{1, 1, 1, u"100 01"_s, u"05.01.2019 * Z-12 * Kasa"_s, tl(100), Currency(), 0},
                  {1, 2, 1, u"600.01"_s, u"05.01.2019 * Z-12 * Satış"_s, Currency(), Currency::HamDegerden(15002500), 1},
                  {1, 3, 1, u"100 01"_s, u"boş satır"_s, Currency(), Currency(), 0}};
    TEDefterFisi b;
    b.YevmiyeTarihi = QDate(2019, 1, 20);
    b.FisNo = 2;
    b.YevmiyeNo = 2;
    b.Aciklama = u"Mahsup"_s;
    b.BelgeTipi = 0;
    b.BelgeNo = u"GİZLİ-1"_s;
    b.Belgetarihi = QDate(2019, 1, 19);
    b.Satirlar = {{2, 4, 2, u"999 99"_s, u"tanımsız"_s, tl(40), Currency(), 0}};
    g.Fisler = {a, b};
    return g;
}

QStringList satirlar(const QByteArray &metin)
{
    QStringList l = QString::fromUtf8(metin).split(u"\r\n"_s);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// The two-voucher fixture gives the stored text byte for byte: UTF-8 without a byte-order mark, CRLF lines.
TEST(EDefterMetni, TwoVouchersGiveTheGoldenText)
{
    const QByteArray metin = EDefterMetniYaz(ikiFis(), *ornekFirma());
    QFile altin(QStringLiteral(PELORIN_TEST_VERI "/edefter_iki_fis.txt"));
    ASSERT_TRUE(altin.open(QIODevice::ReadOnly)) << altin.fileName().toStdString();
    const QByteArray beklenen = altin.readAll();
    EXPECT_EQ(metin, beklenen) << metin.toStdString();
    EXPECT_TRUE(metin.startsWith("DI;2019-01-01;2019-01-31\r\n"));
    EXPECT_FALSE(metin.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(metin.count("\r\n"), metin.count('\n')) << "every line ends with CRLF";
}

// The fields the fixture's cases decide, read back from the text.
TEST(EDefterMetni, FieldsOfTheLines)
{
    const QStringList l = satirlar(EDefterMetniYaz(ikiFis(), *ornekFirma()));
    ASSERT_EQ(l.size(), 8) << "DI, EI, AI, two EH and three ED: the line with both amounts 0 writes none";
    const QStringList ei = l[1].split(u';');
    ASSERT_EQ(ei.size(), 21);
    EXPECT_EQ(ei[7], u"Deniz_ Gıda Ltd."_s);
    EXPECT_EQ(ei[9], u"0007"_s);
    EXPECT_EQ(ei[11], u"12/3"_s);
    EXPECT_EQ(ei[12], u"Caferağa Moda Cad."_s);
    EXPECT_EQ(ei[15], u"06100"_s);
    EXPECT_EQ(ei[18], u"47.11.01"_s);
    EXPECT_EQ(ei[4], u"902165551234"_s);

    const QStringList eh1 = l[3].split(u';'), eh2 = l[6].split(u';');
    EXPECT_EQ(eh1[1], u"Ayşe"_s);
    EXPECT_EQ(eh1[4], u"Perakende satış_ nakit"_s);
    EXPECT_EQ(eh2[1], u"Yönetici Kullanıcı"_s) << "a voucher without a creator goes under the user";
    EXPECT_EQ(eh1.size(), 10);

    struct
    {
        int satir;
        const char *ana, *anaAd, *ad, *tutar, *yon, *tur, *turAciklama, *belgeNo, *belgeTarihi;
    } durumlar[] = {
        {4, "100", "KASA", "MERKEZ KASA", "100", "D", "other", "Z raporu_ gün sonu", "Z-12", "2019-01-05"},
        {5, "600", "YURTİÇİ SATIŞLAR", "SATIŞ_ PERAKENDE", "1500.25", "C", "other", "Z raporu_ gün sonu", "Z-12",
         "2019-01-05"},
        {7, "999", "Tanımsız Hesap Adı", "Tanımsız Hesap Adı", "40", "D", "", "", "", ""},
    };
    for (const auto &d : durumlar) {
        const QStringList ed = l[d.satir].split(u';');
        ASSERT_EQ(ed.size(), 20) << l[d.satir].toStdString();
        EXPECT_EQ(ed[0], u"ED"_s);
        EXPECT_EQ(ed[2], QString::fromUtf8(d.ana)) << d.satir;
        EXPECT_EQ(ed[3], QString::fromUtf8(d.anaAd)) << d.satir;
        EXPECT_EQ(ed[4], QString::fromUtf8(d.ad)) << d.satir;
        EXPECT_EQ(ed[6], QString::fromUtf8(d.tutar)) << d.satir;
        EXPECT_EQ(ed[7], QString::fromUtf8(d.yon)) << d.satir;
        EXPECT_EQ(ed[9], QString::fromUtf8(d.tur)) << d.satir;
        EXPECT_EQ(ed[10], QString::fromUtf8(d.turAciklama)) << d.satir;
        EXPECT_EQ(ed[11], QString::fromUtf8(d.belgeNo)) << d.satir;
        EXPECT_EQ(ed[13], QString::fromUtf8(d.belgeTarihi)) << d.satir;
    }
}

TEST(EDefterMetni, BranchPostcodeAndActivityForms)
{
    struct
    {
        qint32 sube;
        const char *posta, *faaliyet;
        const char *beklenenSube, *beklenenPosta, *beklenenFaaliyet;
    } durumlar[] = {{7, "6100", "47.11.01", "0007", "06100", "47.11.01"},
                    {0, "", "471101", "", "00000", "47.11.01"},
                    {1234, "34710", "", "1234", "34710", ".."},
                    {-1, "abc", "4711", "", "00000", "47.11."}};
    for (const auto &d : durumlar) {
        const auto p = ornekFirma();
        TFirma &f = *p;
        f.EDefter.SubeKodu = d.sube;
        f.Adres.IsAdresi.PostaKodu = QString::fromLatin1(d.posta);
        f.Genel.FaaliyetKodu = QString::fromLatin1(d.faaliyet);
        const QStringList ei = satirlar(EDefterMetniYaz(TEDefterGirdisi{}, f)).value(1).split(u';');
        ASSERT_EQ(ei.size(), 21);
        EXPECT_EQ(ei[9], QString::fromLatin1(d.beklenenSube)) << d.sube;
        EXPECT_EQ(ei[15], QString::fromLatin1(d.beklenenPosta)) << d.posta;
        EXPECT_EQ(ei[18], QString::fromLatin1(d.beklenenFaaliyet)) << d.faaliyet;
    }
}

TEST(EDefterMetni, AmountsInTheirShortestForm)
{
    struct
    {
        qint64 ham;
        const char *metin;
    } durumlar[] = {{15002500, "1500.25"}, {1000000, "100"}, {0, ""}, {1, "0.0001"}, {-25000, "-2.5"},
                    {123456789012345, "12345678901.2345"}};
    for (const auto &d : durumlar)
        EXPECT_EQ(EDefterTutar(Currency::HamDegerden(d.ham)), QString::fromLatin1(d.metin)) << d.ham;
}

TEST(EDefterMetni, FileNameAndStoppingBetweenVouchers)
{
    EXPECT_EQ(EDefterDosyaAdi(u"E1"_s, QDate(2019, 1, 1), QDate(2019, 1, 31)),
              u"EDefter_E1_2019_01_01_2019_01_31.xml"_s);
    EXPECT_EQ(EDefterDosyaAdi(u"../x y"_s, QDate(2019, 1, 1), QDate(2019, 1, 31)),
              u"EDefter_xy_2019_01_01_2019_01_31.xml"_s);
    // Stopped before the second voucher: the first is written whole, the second not at all.
    const QStringList l =
        satirlar(EDefterMetniYaz(ikiFis(), *ornekFirma(), [](int sira) { return sira < 2; }));
    ASSERT_EQ(l.size(), 6);
    EXPECT_TRUE(l.last().startsWith(u"ED;1;600;"_s));
}

// Over TLS (the server requires it on the control and the data connection, so the data goes under PROT P) the
// server gets the text byte for byte; a server without TLS is refused unless plain FTP is allowed, and then only
// the user's confirmation sends it likewise (before it the engine asks for one and sends nothing); a refused login
// over TLS or an untrusted certificate names the fault and stores nothing.
TEST(EDefterYukleme, UploadOverExplicitTls)
{
    using S = TEDefterYuklemeSonucu;
    const QByteArray metin = EDefterMetniYaz(ikiFis(), *ornekFirma());
    const QString ad = EDefterDosyaAdi(u"E1"_s, QDate(2019, 1, 1), QDate(2019, 1, 31));
    struct
    {
        const char *ad;
        bool tls, duzIzinli, onaylandi, caVar;
        const char *parola;
        S sonuc;
        const char *mesaj;
    } durumlar[] = {
        {"upload over TLS", true, false, false, true, "Gizli-Parola-1", S::Gonderildi, ""},
        {"TLS though plain is allowed: no question", true, true, false, true, "Gizli-Parola-1", S::Gonderildi, ""},
        {"wrong password", true, false, false, true, "yanlis", S::Hata, "kullanıcı adını veya parolayı"},
        {"untrusted certificate", true, false, false, false, "Gizli-Parola-1", S::Hata, "sertifikası"},
        {"untrusted certificate, plain allowed", true, true, false, false, "Gizli-Parola-1", S::Hata, "sertifikası"},
        {"plain server refused", false, false, false, true, "Gizli-Parola-1", S::Hata, "TLS"},
        {"plain server refused though confirmed", false, false, true, true, "Gizli-Parola-1", S::Hata, "TLS"},
        {"plain server allowed: the user is asked", false, true, false, true, "Gizli-Parola-1", S::DuzFtpOnayiGerekli,
         "şifresiz"},
        {"plain server allowed and confirmed", false, true, true, true, "Gizli-Parola-1", S::Gonderildi, ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TFtpSunucusu s;
        ASSERT_TRUE(s.Baslat(d.tls)) << QString::fromUtf8(s.Surec.readAllStandardError()).toStdString();
        TEDefterFtpAyarlari a;
        a.Sunucu = u"127.0.0.1:"_s + QString::number(s.Port);
        a.Kullanici = u"entegre"_s;
        a.Parola = QString::fromLatin1(d.parola);
        a.DuzFtpIzinli = d.duzIzinli;
        a.DuzFtpOnaylandi = d.onaylandi;
        a.CaDosyasi = d.caVar ? s.Sertifika() : QString();
        a.ZamanAsimiSaniye = 30;
        QString hata;
        EXPECT_EQ(EDefterYukle(a, ad, metin, hata), d.sonuc) << hata.toStdString();
        const bool basarili = d.sonuc == S::Gonderildi;
        QFile gelen(s.Ev() + u'/' + ad);
        if (basarili) {
            ASSERT_TRUE(gelen.open(QIODevice::ReadOnly));
            EXPECT_EQ(gelen.readAll(), metin);
        } else {
            EXPECT_FALSE(gelen.exists());
            EXPECT_TRUE(hata.contains(QString::fromUtf8(d.mesaj))) << hata.toStdString();
            EXPECT_FALSE(hata.contains(u"Gizli-Parola-1"_s));
        }
    }
}
