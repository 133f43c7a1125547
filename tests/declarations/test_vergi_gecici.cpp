// The provisional-tax declaration over a real database: the quarter's worksheet row, the merge of the expenses into
// a person's earnings, the stamp constants, invoices and activity rows, and the KGECICI/GGECICI binding's document
// of the quarter's version with its check record, read back by the binding, its faults with and without a stream.
#include "BaglamaYollari.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "ledger/IsletmeHesapPlani.h"
#include "tests/declarations/VergiYili.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/opbook/IsletmeYili.h"

#include <QBuffer>
#include <QDir>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GeciciBeyan;

namespace {

Currency tl(qint64 n)
{
    return Currency::Tamsayi(n);
}

class GeciciTesti : public VergiYili
{
protected:
    void damga(int beyanname, int gelirTablosu = 0, int isletme = 0, int smeslek = 0)
    {
        satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(),
                  {{u"DAMGA_BEYANNAME"_s, beyanname},
                   {u"DAMGA_GELIR_TABLOSU"_s, gelirTablosu},
                   {u"DAMGA_ISLETME_OZETI"_s, isletme},
                   {u"DAMGA_S_MESLEK_OZETI"_s, smeslek}});
    }
    // The worksheet row of the next quarter, saved unless told.
    void ceyrek(const QString &kod, QVariantMap degerler)
    {
        if (!degerler.contains(u"KAYIT_YAPILDI"_s))
            degerler.insert(u"KAYIT_YAPILDI"_s, true);
        satirEkle(u"PEL_BYN_GECICI"_s, kod, degerler);
    }
    void ceyrekler(const QString &kod, int adet, const QVariantMap &degerler = {})
    {
        for (int i = 0; i < adet; ++i)
            ceyrek(kod, degerler);
    }
    // The text into a buffer; the result of the entry in sonuc.
    QString yaz(const QString &kod, int ay, bool *sonuc = nullptr, TKontrolBilgisi_GeciciVergi *kontrol = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        TKontrolBilgisi_GeciciVergi k;
        const bool r = GeciciXmlOlustur(kod, 2024, ay, false, kontrol ? *kontrol : k, &b);
        if (sonuc)
            *sonuc = r;
        return QStringDecoder("ISO-8859-9").decode(b.data());
    }
    static QString oge(const QString &xml, const QString &ad)
    {
        const qsizetype i = xml.indexOf(u"<"_s + ad + u">"_s);
        if (i < 0)
            return u"(yok)"_s;
        const qsizetype bas = i + ad.size() + 2;
        return xml.mid(bas, xml.indexOf(u"</"_s + ad + u">"_s, bas) - bas);
    }
};

TEST_F(GeciciTesti, TheMonthPicksTheQuartersRecord)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    for (int q = 1; q <= 4; ++q)
        ceyrek(u"P1"_s, {{u"KAR"_s, q * 100}});
    const QList<std::pair<int, int>> durumlar = {{1, 1}, {2, 1}, {3, 1}, {5, 2}, {9, 3}, {12, 4}, {0, 1}, {13, 1}};
    for (const auto &[ay, kayit] : durumlar) {
        const TGeciciVergiBeyannamesi b(u"P1"_s, 2024, ay, false, false);
        EXPECT_FALSE(b.BeyannameHesaplanmamis) << ay;
        EXPECT_EQ(b.MatrahBildirimi.Kar, tl(kayit * 100)) << ay;
    }
}

TEST_F(GeciciTesti, AMissingOrUnsavedQuarterIsNotComputed)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    damga(100);
    ceyrekler(u"P1"_s, 2, {{u"KAR"_s, 500}});
    satirEkle(u"PEL_BYN_GECICI_FATURALAR"_s, u"P1"_s, {{u"DONEM"_s, 3}, {u"TOPLAM_TUTAR"_s, 50}});
    {
        const TGeciciVergiBeyannamesi b(u"P1"_s, 2024, 9, false, false);
        EXPECT_TRUE(b.BeyannameHesaplanmamis);
        EXPECT_EQ(b.MatrahBildirimi.Kar, Currency());
        EXPECT_EQ(b.FaturaBilgileri.Count(), 0);
    }
    const QString mesaj = u"Geçici Vergi Beyannamesi hesaplatılmamış veya kayıt edilmemiş."_s;
    TKontrolBilgisi_GeciciVergi k;
    EXPECT_FALSE(GeciciXmlOlustur(u"P1"_s, 2024, 9, false, k, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    // with a stream the draft is written, and told apart from a clean one
    bool sonuc = false;
    const QString xml = yaz(u"P1"_s, 9, &sonuc);
    EXPECT_TRUE(sonuc);
    EXPECT_TRUE(xml.contains(u"<beyanname"_s));
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::HatalarlaYazildi);
    // the stamp of a quarter not computed is not taken either
    EXPECT_EQ(BeyannameHataListesi(), (QStringList{mesaj, u"Damga vergisi tanımlarında eksiklik var"_s}));

    // a row there but not saved: the same, and its values are still read
    ceyrek(u"P1"_s, {{u"KAR"_s, 700}, {u"KAYIT_YAPILDI"_s, false}});
    const TGeciciVergiBeyannamesi b(u"P1"_s, 2024, 9, false, false);
    EXPECT_TRUE(b.BeyannameHesaplanmamis);
    EXPECT_EQ(b.MatrahBildirimi.Kar, tl(700));
    EXPECT_EQ(b.FaturaBilgileri.Count(), 0);
}

TEST_F(GeciciTesti, APersonsExpensesAreMergedIntoOneSideOfItsEarnings)
{
    struct Durum
    {
        bool Sirket;
        int SmKar, SmZarar, TkKar, TkZarar, Gider;
        int BekSmKar, BekSmZarar, BekTkKar, BekTkZarar, BekGider;
    };
    const QList<Durum> durumlar = {
        {false, 100, 0, 0, 0, 20, 120, 0, 0, 0, 0},
        {false, 0, 40, 0, 0, 5, 0, 35, 0, 0, 0},
        // the expenses move the sum across: the loss read is cleared, never both
        {false, 0, 40, 0, 0, 100, 60, 0, 0, 0, 0},
        {false, 30, 0, 0, 0, -50, 0, 20, 0, 0, 0},
        // no self-employment earnings: the commercial pair takes them
        {false, 0, 0, 50, 0, 10, 0, 0, 60, 0, 0},
        {false, 0, 0, 0, 10, 4, 0, 0, 0, 6, 0},
        // a company keeps them apart
        {true, 0, 40, 50, 0, 100, 0, 40, 50, 0, 100},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        const QString kod = u"K%1"_s.arg(++n);
        firma(kod, d.Sirket, TDefter::Isletme);
        ceyrek(kod, {{u"S_MESLEK_KAR"_s, d.SmKar},
                     {u"S_MESLEK_ZARAR"_s, d.SmZarar},
                     {u"TICARI_KAZANC_KAR"_s, d.TkKar},
                     {u"TICARI_KAZANC_ZARAR"_s, d.TkZarar},
                     {u"K_KAB_ED_GID"_s, d.Gider}});
        const TGeciciVergiBeyannamesi b(kod, 2024, 3, false, d.Sirket);
        const TGeciciVergi_MatrahBildirimi &m = b.MatrahBildirimi;
        EXPECT_EQ(m.SerbestMeslekKazancKar, tl(d.BekSmKar)) << n;
        EXPECT_EQ(m.SerbestMeslekKazancZarar, tl(d.BekSmZarar)) << n;
        EXPECT_EQ(m.TicariKazancKar, tl(d.BekTkKar)) << n;
        EXPECT_EQ(m.TicariKazancZarar, tl(d.BekTkZarar)) << n;
        EXPECT_EQ(m.KanunenKabuledilmeyenGiderler, tl(d.BekGider)) << n;
    }
    // the document of the crossed case carries the profit only
    damga(100);
    const QString xml = yaz(u"K3"_s, 3);
    EXPECT_EQ(oge(xml, u"serbestMeslekKar"_s), u"60"_s);
    EXPECT_EQ(oge(xml, u"serbestMeslekZarar"_s), u"(yok)"_s);
}

TEST_F(GeciciTesti, CodeVersionAndFileNameFollowTheFirmKind)
{
    damga(100, 50);
    firma(u"S1"_s, true, TDefter::Bilanco);
    firma(u"P1"_s, false, TDefter::Isletme);
    ceyrekler(u"S1"_s, 2);
    ceyrekler(u"P1"_s, 2);
    struct Durum
    {
        QString Kod, KodVer, Dosya;
    };
    const QList<Durum> durumlar = {
        {u"S1"_s, u"KGECICI_25"_s, u"034250_1234567890_KGECICI_25_01012024-30062024.xml"_s},
        {u"P1"_s, u"GGECICI_16"_s, u"034250_12345678901_GGECICI_16_01012024-30062024.xml"_s},
    };
    for (const Durum &d : durumlar) {
        TKontrolBilgisi_GeciciVergi k;
        ASSERT_TRUE(GeciciXmlOlustur(d.Kod, 2024, 6, false, k, nullptr))
            << BeyannameHataListesi().join(u" | "_s).toStdString();
        EXPECT_TRUE(BeyannameHataListesi().isEmpty());
        QFile f(xmlBeyan() + d.Dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.Dosya.toStdString();
        const QString xml = QStringDecoder("ISO-8859-9").decode(f.readAll());
        EXPECT_TRUE(xml.contains(u"kodVer=\"%1\""_s.arg(d.KodVer))) << d.Kod.toStdString();
        EXPECT_TRUE(xml.contains(u"xsi:noNamespaceSchemaLocation=\"%1.xsd\""_s.arg(d.KodVer))) << d.Kod.toStdString();
        EXPECT_EQ(oge(xml, u"tip"_s), u"gecici"_s);
        EXPECT_EQ(oge(xml, u"ay"_s), u"6"_s);
    }
}

TEST_F(GeciciTesti, PeriodAndStampFaults)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    ceyrekler(u"P1"_s, 4);
    TKontrolBilgisi_GeciciVergi k;
    // stamp constants missing
    EXPECT_FALSE(GeciciXmlOlustur(u"P1"_s, 2024, 6, false, k, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"Damga vergisi tanımlarında eksiklik var"_s});
    damga(100);
    // a month that ends no quarter: refused without a stream, the quarter's month with one
    EXPECT_FALSE(GeciciXmlOlustur(u"P1"_s, 2024, 5, false, k, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"Beyanname dönemi geçerli değil."_s});
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    bool sonuc = false;
    const QString xml = yaz(u"P1"_s, 5, &sonuc);
    EXPECT_TRUE(sonuc);
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::HatalarlaYazildi);
    EXPECT_EQ(xml.count(u"<ay>"_s), 1);
    EXPECT_EQ(oge(xml, u"ay"_s), u"6"_s);
}

TEST_F(GeciciTesti, TheCarriedTaxOfTheQuarter)
{
    damga(100);
    firma(u"P1"_s, false, TDefter::Isletme);
    ceyrekler(u"P1"_s, 4, {{u"O_DON_HES_GEC_VER"_s, 1000}, {u"HES_GEC_VERGI"_s, 800}});
    const QList<std::pair<int, QString>> durumlar = {{9, u"1000"_s}, {12, u"0"_s}, {3, u"1000"_s}};
    for (const auto &[ay, beklenen] : durumlar) {
        const QString xml = yaz(u"P1"_s, ay);
        EXPECT_EQ(oge(xml, u"devredenHesaplanGV"_s), beklenen) << ay;
        EXPECT_EQ(oge(xml, u"hesaplanan"_s), u"800"_s) << ay;
        EXPECT_EQ(oge(xml, u"damgaVergisi"_s), u"100"_s) << ay;
    }
}

TEST_F(GeciciTesti, StampTaxByTheBookKept)
{
    damga(100, 50, 30, 20);
    firma(u"S1"_s, true, TDefter::Bilanco);
    firma(u"P1"_s, false, TDefter::Isletme);
    firma(u"SM1"_s, false, TDefter::SMeslek);
    for (const QString &kod : {u"S1"_s, u"P1"_s, u"SM1"_s})
        ceyrek(kod, {});
    EXPECT_EQ(TGeciciVergiBeyannamesi(u"S1"_s, 2024, 3, true, true).VergiBildirimi.DamgaVergisi, tl(150));
    EXPECT_EQ(TGeciciVergiBeyannamesi(u"P1"_s, 2024, 3, false, false).VergiBildirimi.DamgaVergisi, tl(130));
    const TGeciciVergiBeyannamesi m(u"SM1"_s, 2024, 3, false, false);
    EXPECT_TRUE(m.SMeslek);
    EXPECT_EQ(m.VergiBildirimi.DamgaVergisi, tl(120));
}

TEST_F(GeciciTesti, InvoicesActivityRowsAndTheLaterColumnsAreRead)
{
    damga(100, 50);
    firma(u"S1"_s, true, TDefter::Bilanco);
    ceyrek(u"S1"_s, {{u"FAALIYET_KODU_1"_s, u"461900"_s},
                     {u"FAALIYETKODU_1_BRT_KAZANC"_s, u"1234.5"_s},
                     {u"FAALIYET_KODU_2"_s, u"999999"_s},
                     {u"FAALIYETKODU_2_BRT_KAZANC"_s, 0},
                     {u"FAALIYET_KODU_4"_s, u"479100"_s},
                     {u"FAALIYETKODU_4_BRT_KAZANC"_s, u"0.25"_s},
                     {u"KKEG_5510"_s, 40},
                     {u"KKEG_6736"_s, 60},
                     {u"KKEG_DIGER"_s, 0},
                     {u"KKEG_DIGER2"_s, 7},
                     {u"KKEG_DIGER2_ACIKLAMA"_s, u"Ceza"_s},
                     {u"ZODI_321"_s, 15}});
    for (const auto &[donem, sube, tip, tutar] :
         QList<std::tuple<int, int, int, int>>{{1, 0, 0, 500}, {1, 2, 1, 0}, {2, 0, 0, 900}, {1, 1, 3, 250}})
        satirEkle(u"PEL_BYN_GECICI_FATURALAR"_s, u"S1"_s,
                  {{u"DONEM"_s, donem},
                   {u"MERKEZ_SUBE"_s, sube},
                   {u"FATURA_TIPI"_s, tip},
                   {u"TOPLAM_TUTAR"_s, tutar},
                   {u"MATBAA_VERGI_TC_NO"_s, u"12345678901"_s},
                   {u"ALICI_VERGI_TC_NO"_s, u"1111111111"_s},
                   {u"BELGE_NO"_s, u"A-1"_s},
                   {u"FATURA_TARIHI"_s, u"2024-02-03"_s}});

    const TGeciciVergiBeyannamesi b(u"S1"_s, 2024, 3, true, true);
    ASSERT_EQ(b.FaturaBilgileri.Count(), 2);
    EXPECT_EQ(b.FaturaBilgileri.Items(0)->Isyeri, 1);
    EXPECT_EQ(b.FaturaBilgileri.Items(0)->FaturaTuru, 1);
    EXPECT_EQ(b.FaturaBilgileri.Items(1)->Isyeri, 2);
    EXPECT_EQ(b.FaturaBilgileri.Items(1)->FaturaTuru, 4);
    EXPECT_EQ(b.FaturaBilgileri.Items(0)->FaturaTarihi, QDate(2024, 2, 3));
    ASSERT_EQ(b.VergiBildirimi.FaaliyetKodunaGoreBrutSatislar.size(), 2);
    EXPECT_EQ(b.VergiBildirimi.FaaliyetKodunaGoreBrutSatislar.at(1).FaaliyetKodu, u"479100"_s);
    EXPECT_EQ(b.KanunenKabulEdilmeyenGiderler.KKEGToplam, tl(100));
    EXPECT_EQ(b.KanunenKabulEdilmeyenGiderler.Genel_Toplam, tl(107));
    ASSERT_EQ(b.ZararOlsaDahiIndirilecekler.Count(), 1);
    EXPECT_EQ(b.ZararOlsaDahiIndirilecekler.Items(0)->Turu, u"321"_s);

    const QString xml = yaz(u"S1"_s, 3);
    EXPECT_TRUE(xml.contains(u"<faaliyetKod>461900</faaliyetKod>\r\n"_s));
    EXPECT_EQ(oge(xml, u"brutSatisTutari"_s), u"1234.5"_s);
    EXPECT_TRUE(xml.contains(u"<brutSatisTutari>0.25</brutSatisTutari>"_s));
    EXPECT_FALSE(xml.contains(u"999999"_s));
    EXPECT_EQ(oge(xml, u"matbaNoterTcNo"_s), u"12345678901"_s);
    EXPECT_EQ(oge(xml, u"aliciVkno"_s), u"1111111111"_s);
    EXPECT_EQ(oge(xml, u"faturaTarihi"_s), u"03022024"_s);
    EXPECT_EQ(xml.count(u"<fatura>"_s), 2);
    // 6736 as row 15 before the total 14; the second other expense in its block
    EXPECT_TRUE(xml.contains(u"<kod>15</kod>"_s));
    EXPECT_LT(xml.indexOf(u"<kod>15</kod>"_s), xml.indexOf(u"<kod>14</kod>"_s));
    EXPECT_EQ(oge(xml, u"giderTur"_s), u"13"_s);
    EXPECT_TRUE(xml.contains(u"<aciklama>Ceza</aciklama>"_s));
    // the other expenses' block inside the rows' block, after the rows
    const QString ic = QString(12, u' ');
    EXPECT_TRUE(xml.contains(u"<kod>14</kod>\r\n"_s + ic + u"   <tutar>100</tutar>\r\n"_s + ic +
                             u"</kanunenKabulEdilmeyenGiderlerSatiri>\r\n"_s + ic +
                             u"<kanunenKabulEdilmeyenGiderlerDiger>\r\n"_s))
        << xml.toStdString();
    EXPECT_TRUE(
        xml.contains(u"</kanunenKabulEdilmeyenGiderlerDiger>\r\n         </kanunenKabulEdilmeyenGiderler>\r\n"_s));
    // read by the binding, the block beside the rows makes no row of its own
    auto belge = TVelnaXML::Olustur(u"KGECICI_1"_s);
    belge->SetXSDSemasi(u"KGECICI_25"_s);
    ASSERT_TRUE(belge->AcKod(xml));
    const TXmlOgeler *kkeg = belge->beyanname()->Liste(u"ozel/ekler/kanunenKabulEdilmeyenGiderler"_s);
    ASSERT_EQ(kkeg->Count(), 3);
    EXPECT_EQ(kkeg->GetItem(2)->Oge(u"kod"_s)->Deger().toString(), u"14"_s);
    EXPECT_EQ(oge(xml, u"kazancinTespitYontemi"_s), u"1"_s);
    EXPECT_EQ(oge(xml, u"bilancoTip"_s), u"703"_s);
}

// With no expense row the rows' block is made to hold the other expenses' block, as the declaration lays it out.
TEST_F(GeciciTesti, OtherExpensesAloneGetTheRowsBlock)
{
    damga(100, 50);
    firma(u"S1"_s, true, TDefter::Bilanco);
    ceyrek(u"S1"_s, {{u"KKEG_DIGER2"_s, 7}, {u"KKEG_DIGER2_ACIKLAMA"_s, u"Ceza"_s}});
    const QString xml = yaz(u"S1"_s, 3);
    const QString ic = QString(12, u' ');
    EXPECT_TRUE(xml.contains(u"<kanunenKabulEdilmeyenGiderler>\r\n"_s + ic +
                             u"<kanunenKabulEdilmeyenGiderlerDiger>\r\n"_s))
        << xml.toStdString();
    EXPECT_TRUE(
        xml.contains(u"</kanunenKabulEdilmeyenGiderlerDiger>\r\n         </kanunenKabulEdilmeyenGiderler>\r\n"_s));
    EXPECT_EQ(xml.count(u"<kanunenKabulEdilmeyenGiderler>"_s), 1);
    EXPECT_EQ(oge(xml, u"tutar"_s), u"7"_s);
}

TEST_F(GeciciTesti, TheLedgerAnnexFillsTheCheckRecord)
{
    damga(100, 50);
    firma(u"S1"_s, true, TDefter::Bilanco);
    ceyrekler(u"S1"_s, 4, {{u"KAR"_s, 10}});
    for (const char *h : {"100", "100 01", "632", "632 01"})
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                 "VALUES (2024, 'S1', '%1', 'Hesap', 0)"_s.arg(QString::fromLatin1(h)));
    DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, u"S1"_s, "2024-02-01", 1, 0,
                   {{"632 01", 500, 0}, {"100 01", 0, 500}});
    TKontrolBilgisi_GeciciVergi k;
    const QString xml = yaz(u"S1"_s, 3, nullptr, &k);
    EXPECT_EQ(k.DEFTER_TIPI, u"Bilanço"_s);
    EXPECT_EQ(k.ZARAR, tl(500));
    // the loss of the statement leaves the model's profit
    EXPECT_EQ(k.KAR, tl(10));
    EXPECT_EQ(k.GIDERLER, tl(500));
    EXPECT_EQ(k.DamgaVergisi, tl(150));
    EXPECT_FALSE(k.FaturaBilgisi);
    EXPECT_FALSE(xml.contains(u"<isletmeHesapOzeti"_s));
}

TEST_F(GeciciTesti, APersonsOperatingBookAnnex)
{
    damga(100, 50, 30);
    firma(u"P1"_s, false, TDefter::Isletme);
    ceyrekler(u"P1"_s, 1, {{u"ISTISNA_EGITIM_KAR"_s, 5}, {u"ISTISNA_SERBOLGE_ZARAR"_s, 3}});
    TKontrolBilgisi_GeciciVergi k;
    const QString xml = yaz(u"P1"_s, 3, nullptr, &k);
    EXPECT_EQ(k.DEFTER_TIPI, u"İşletme"_s);
    EXPECT_TRUE(xml.contains(u"<isletmeHesapOzeti>"_s));
    EXPECT_EQ(oge(xml, u"defterTuru"_s), u"1"_s);
    EXPECT_EQ(oge(xml, u"unvan"_s), u"Ayşe Yılmaz"_s);
    EXPECT_EQ(oge(xml, u"istisnalarKarTop"_s), u"5"_s);
    EXPECT_EQ(xml.count(u"<istisna>"_s), 2);
    // without activity rows one row of the firm's activity
    EXPECT_EQ(oge(xml, u"faaliyetKod"_s), u"479100"_s);
    EXPECT_EQ(oge(xml, u"brutSatisTutari"_s), u"0"_s);
    EXPECT_EQ(oge(xml, u"kar"_s), u"0"_s);
}

// The operating book of the shared fixture over the first quarter: opening stock 500, purchases 1,470, expenses
// 500 and depreciation 120, other income 2,000, sales 1,250, closing stock 970, profit 1,630, tax withheld 400.
TEST_F(GeciciTesti, TheOperatingBookAnnexFillsTheCheckRecord)
{
    struct Durum
    {
        TDefter Defter;
        QString Tipi, Blok;
        QList<std::pair<QString, QString>> Ogeler;
        qint64 Giderler, Gelirler, NetSatislar, Smm;
        // percentages to four decimals
        qint64 BrutKar, KarCiro, GiderCiro;
    };
    const QList<Durum> durumlar = {
        {TDefter::Isletme,
         u"İşletme"_s,
         u"<isletmeHesapOzeti>"_s,
         {{u"donemBasiEM"_s, u"500"_s},
          {u"donemIciSE"_s, u"1470"_s},
          {u"gider"_s, u"620"_s},
          {u"donemIciEEH"_s, u"1250"_s},
          {u"digerGelir"_s, u"2000"_s},
          {u"donemSonuE"_s, u"970"_s}},
         500,
         2000,
         3250,
         1000,
         692308,
         501538,
         153846},
        {TDefter::SMeslek,
         u"SMeslek"_s,
         u"<serbestMeslekKazanci>"_s,
         {{u"gayriSafiHasilat"_s, u"3250"_s}, {u"indirilecekGider"_s, u"1970"_s}, {u"kesilen"_s, u"400"_s}},
         1970,
         3250,
         3250,
         0,
         0,
         501538,
         606154},
    };
    damga(100, 50, 30, 20);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Tipi.toStdString());
        Calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'I1'"_s);
        Calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'I1'"_s);
        Calistir(u"DELETE FROM PEL_BYN_GECICI WHERE FIRMA_KODU = 'I1'"_s);
        Calistir(u"DELETE FROM PEL_ISL_FIS"_s);
        Calistir(u"DELETE FROM PEL_ISL_FIS_LISTESI"_s);
        Calistir(u"DELETE FROM PEL_ISL_HESAP_PLANI"_s);
        IsletmeHesapPlaniniBosalt();
        firma(u"I1"_s, false, d.Defter);
        ceyrek(u"I1"_s, {{u"KAR"_s, 7}});
        FirmaSec(u"I1"_s, 2024);
        isletme_yili::IsletmeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        IsletmeHesapPlaniniBosalt();
        TKontrolBilgisi_GeciciVergi k;
        const QString xml = yaz(u"I1"_s, 3, nullptr, &k);
        EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u" | "_s).toStdString();
        EXPECT_EQ(k.DEFTER_TIPI, d.Tipi);
        EXPECT_TRUE(xml.contains(d.Blok)) << xml.toStdString();
        for (const auto &[ad, deger] : d.Ogeler)
            EXPECT_EQ(oge(xml, ad), deger) << ad.toStdString();
        // the book's profit, not the worksheet's
        EXPECT_EQ(k.KAR, tl(1630));
        EXPECT_EQ(k.ZARAR, Currency());
        EXPECT_EQ(k.GIDERLER, tl(d.Giderler));
        EXPECT_EQ(k.DONEM_ICI_GELIRLER, tl(d.Gelirler));
        EXPECT_EQ(k.NET_SATISLAR, tl(d.NetSatislar));
        EXPECT_EQ(k.SATILAN_MAL_MALIYETI, tl(d.Smm));
        EXPECT_EQ(k.BRUT_SATIS_KARI, Currency::HamDegerden(d.BrutKar));
        EXPECT_EQ(k.KAR_CIRO_ORANI, Currency::HamDegerden(d.KarCiro));
        EXPECT_EQ(k.GIDER_CIRO_ORANI, Currency::HamDegerden(d.GiderCiro));
        EXPECT_EQ(k.DamgaVergisi, tl(d.Defter == TDefter::Isletme ? 130 : 120));
    }
    IsletmeHesapPlaniniBosalt();
}

// The file of each kind read into its binding's document of the version written: the worksheet's amounts, the
// lists and the version's own members come back.
TEST_F(GeciciTesti, TheWrittenFileIsReadBackByItsBinding)
{
    damga(100, 50, 30);
    firma(u"S1"_s, true, TDefter::Bilanco);
    firma(u"P1"_s, false, TDefter::Isletme);
    const QVariantMap satir{{u"TICARI_KAZANC_KAR"_s, u"1234.5"_s},
                            {u"KAR"_s, u"1234.5"_s},
                            {u"GECICI_V_MATRAHI"_s, u"1234.5"_s},
                            {u"GECICI_V_MATRAHI2"_s, u"1234.5"_s},
                            {u"ISL_CEKILEN_ENF_DUZ_FARK"_s, u"0.25"_s},
                            {u"HES_GEC_VERGI"_s, u"308.63"_s},
                            {u"KKEG_5510"_s, 40},
                            {u"RISTURNLAR"_s, 7},
                            {u"BAGIS_VE_YARD"_s, 7}};
    ceyrek(u"S1"_s, satir);
    ceyrek(u"P1"_s, satir);
    struct Durum
    {
        QString Kod, Birim, KodVer;
        QString Yol;
        qint64 Kurus;
    };
    const QList<Durum> durumlar = {
        {u"S1"_s, u"KGECICI_1"_s, u"KGECICI_25"_s, u"ozel/matrahBildirimi/kar"_s, 123450},
        {u"S1"_s, u"KGECICI_1"_s, u"KGECICI_25"_s, u"ozel/vergiBildirimi/hesaplanan"_s, 30863},
        {u"S1"_s, u"KGECICI_1"_s, u"KGECICI_25"_s, u"ozel/matrahBildirimi/enflasyonDuzeltmeFark"_s, 25},
        {u"S1"_s, u"KGECICI_1"_s, u"KGECICI_25"_s, u"ozel/vergiBildirimi/damgaVergisi"_s, 15000},
        // the member version 16 adds
        {u"P1"_s, u"GGECICI_1"_s, u"GGECICI_16"_s, u"ozel/matrahBildirimi/enflasyonDuzeltmeFark"_s, 25},
        {u"P1"_s, u"GGECICI_1"_s, u"GGECICI_16"_s, u"ozel/matrahBildirimi/ticariKazancKar"_s, 123450},
        {u"P1"_s, u"GGECICI_1"_s, u"GGECICI_16"_s, u"ozel/vergiBildirimi/damgaVergisi"_s, 13000},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.Kod + u" "_s + d.Yol).toStdString());
        const QString xml = yaz(d.Kod, 3);
        ASSERT_TRUE(xml.contains(u"kodVer=\"%1\""_s.arg(d.KodVer))) << xml.toStdString();
        auto belge = TVelnaXML::Olustur(d.Birim);
        belge->SetXSDSemasi(d.KodVer);
        ASSERT_TRUE(belge->AcKod(xml));
        const TXmlOge *k = belge->beyanname();
        EXPECT_EQ(k->Oge(d.Yol)->Deger().value<Currency>(), Currency::HamDegerden(d.Kurus * 100));
        // the deductions' list, each kind's own codes
        const TXmlOgeler *indirimler = k->Liste(u"ozel/matrahBildirimi/indirimler"_s);
        ASSERT_EQ(indirimler->Count(), d.Kod == u"S1"_s ? 2 : 1);
        EXPECT_EQ(indirimler->GetItem(0)->Oge(u"turu"_s)->Deger().toString(), d.Kod == u"S1"_s ? u"101"_s : u"102"_s);
        if (d.Kod == u"S1"_s) {
            const TXmlOgeler *kkeg = k->Liste(u"ozel/ekler/kanunenKabulEdilmeyenGiderler"_s);
            ASSERT_EQ(kkeg->Count(), 2);
            EXPECT_EQ(kkeg->GetItem(1)->Oge(u"kod"_s)->Deger().toString(), u"14"_s);
        } else {
            const TXmlOgeler *defter = k->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s);
            ASSERT_EQ(defter->Count(), 1);
            EXPECT_EQ(defter->GetItem(0)->Oge(u"unvan"_s)->Deger().toString(), u"Ayşe Yılmaz"_s);
        }
    }
}

// The other non-deductible expenses the writer lays inside the rows' block are read back from there, and a
// document read writes them back there; with no rows the block alone still reads.
TEST_F(GeciciTesti, TheOtherExpensesInsideTheRowsBlockAreReadBackAndWrittenTheSame)
{
    damga(100, 50);
    firma(u"S1"_s, true, TDefter::Bilanco);
    firma(u"S2"_s, true, TDefter::Bilanco);
    ceyrek(u"S1"_s, {{u"KKEG_5510"_s, 40},
                     {u"KKEG_DIGER"_s, 12},
                     {u"KKEGE_DIGER_ACIKLAMA"_s, u"Trafik cezası"_s},
                     {u"KKEG_DIGER2"_s, 7},
                     {u"KKEG_DIGER2_ACIKLAMA"_s, u"Özel iletişim"_s}});
    ceyrek(u"S2"_s, {{u"KKEG_DIGER2"_s, 7}, {u"KKEG_DIGER2_ACIKLAMA"_s, u"Ceza"_s}});
    namespace kkeg = kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderler;
    namespace diger = kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger;
    const struct
    {
        const char *kod;
        int satirlar;
        QStringList aciklamalar;
        QList<Currency> tutarlar;
    } durumlar[] = {{"S1", 2, {u"Trafik cezası"_s, u"Özel iletişim"_s}, {Currency::Tamsayi(12), Currency::Tamsayi(7)}},
                    {"S2", 0, {u"Ceza"_s}, {Currency::Tamsayi(7)}}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.kod);
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        TKontrolBilgisi_GeciciVergi k;
        ASSERT_TRUE(GeciciXmlOlustur(QString::fromLatin1(d.kod), 2024, 3, false, k, &b));
        const QByteArray ilk = b.data();
        ASSERT_TRUE(ilk.contains("<kanunenKabulEdilmeyenGiderlerDiger>")) << ilk.toStdString();
        auto belge = TVelnaXML::Olustur(u"KGECICI_1"_s);
        belge->SetXSDSemasi(u"KGECICI_25"_s);
        ASSERT_TRUE(belge->AcKod(Iso88599Metni(ilk)));
        const TXmlOge *kok = belge->beyanname();
        EXPECT_EQ(kok->Liste(kkeg::yol)->Count(), d.satirlar);
        const TXmlOgeler *l = kok->Liste(diger::yol);
        ASSERT_EQ(l->Count(), d.aciklamalar.size());
        for (int i = 0; i < l->Count(); ++i) {
            EXPECT_EQ(l->GetItem(i)->Oge(diger::giderTur)->Deger().toString(), u"13"_s);
            EXPECT_EQ(l->GetItem(i)->Oge(diger::aciklama)->Deger().toString(), d.aciklamalar[i]);
            EXPECT_EQ(l->GetItem(i)->Oge(diger::tutar)->Deger().value<Currency>(), d.tutarlar[i]);
        }
        // written again without the writer's hook the block stays inside the rows' block, as the writer wrote it
        // (the rest differs only where the writer writes what the binding's rules leave out: the root's schema
        // attributes, zeros set as values)
        const QByteArray ikinci = belge->KaydetBaytlar();
        const auto blok = [](const QByteArray &b) {
            const qsizetype bas = b.indexOf("<kanunenKabulEdilmeyenGiderler>");
            return bas < 0 ? QByteArray() : b.mid(bas, b.indexOf("</kanunenKabulEdilmeyenGiderler>") - bas);
        };
        EXPECT_FALSE(blok(ilk).isEmpty());
        EXPECT_EQ(blok(ikinci), blok(ilk));
        // and what the binding wrote reads back to the very same bytes
        auto yeniden = TVelnaXML::Olustur(u"KGECICI_1"_s);
        yeniden->SetXSDSemasi(u"KGECICI_25"_s);
        ASSERT_TRUE(yeniden->AcKod(Iso88599Metni(ikinci)));
        EXPECT_EQ(yeniden->KaydetBaytlar(), ikinci);
    }
}

// A version the valid-declarations list gives that the binding data lacks: the message names it, nothing is written.
TEST_F(GeciciTesti, AVersionTheBindingLacksWritesNothing)
{
    damga(100);
    firma(u"P1"_s, false, TDefter::Isletme);
    ceyrekler(u"P1"_s, 2);
    // published before the second quarter's due day, after the first's
    surumListesi({{"GGECICI", 16, "01.01.2024"}, {"GGECICI", 17, "01.06.2024"}});
    const QString mesaj = u"GGECICI_17 sürümü programda tanımlı değil."_s;
    TKontrolBilgisi_GeciciVergi k;
    bool sonuc = true;
    EXPECT_TRUE(yaz(u"P1"_s, 6, &sonuc).isEmpty());
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_FALSE(GeciciXmlOlustur(u"P1"_s, 2024, 6, false, k, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(GeciciXmlOlustur(u"P1"_s, 2024, 3, false, k, nullptr))
        << BeyannameHataListesi().join(u" | "_s).toStdString();
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files),
              QStringList{u"034250_12345678901_GGECICI_16_01012024-31032024.xml"_s});
}

TEST_F(GeciciTesti, CheckOnlyAndIdentityFaults)
{
    damga(100);
    firma(u"P1"_s, false, TDefter::Isletme);
    firma(u"P2"_s, false, TDefter::Isletme, {{u"VERGI_DAIRESI_KODU"_s, 0}});
    ceyrekler(u"P1"_s, 1);
    ceyrekler(u"P2"_s, 1);
    TKontrolBilgisi_GeciciVergi k;
    EXPECT_TRUE(GeciciXmlOlustur(u"P1"_s, 2024, 3, true, k, nullptr));
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EXPECT_TRUE(GeciciXmlOlustur(u"P1"_s, 2024, 3, true, k, &b));
    EXPECT_TRUE(b.data().isEmpty());

    EXPECT_FALSE(GeciciXmlOlustur(u"P2"_s, 2024, 3, false, k, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"Vergi Dairesi Bilgisi Eksik."_s});
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    bool sonuc = false;
    EXPECT_FALSE(yaz(u"P2"_s, 3, &sonuc).isEmpty());
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::HatalarlaYazildi);
    // a firm without its record or worksheet: false
    EXPECT_FALSE(GeciciXmlOlustur(u"YOK"_s, 2024, 3, false, k, nullptr));
}

} // namespace
