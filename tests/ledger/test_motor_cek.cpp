// Cheque and note tracking over the real schema, without the program and without widgets: voucher lines of the
// cheque and note accounts with their numbers and due dates become the cheques and notes by due date, each with its
// state, its partner and its movements; the filters narrow the list.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/CekListesi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ListeModeli.h"
#include "tests/ledger/CekYili.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/support/TestVeritabani.h"

#include <iterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using muhasebe_yili::tl;
using namespace cek_yili;

namespace {

class CekTakibiMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        CekYiliniYaz([this](const QString &sql) { Calistir(sql); });
        FirmaSec(u"C1"_s, 2024);
    }

    static std::vector<TCekSatiri> listele(const TCekTakipSecenekleri &s)
    {
        std::vector<TCekSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(CekListesiHazirla(s, satirlar, &hata)) << hata.toStdString();
        return satirlar;
    }

    // "1001 Verilen Çek" for each row, in list order.
    static QStringList anahtarlar(const std::vector<TCekSatiri> &satirlar)
    {
        QStringList l;
        for (const TCekSatiri &c : satirlar)
            l << c.CekNo + u' ' + c.TurAdi();
        return l;
    }
};

// The whole list as its grid shows it: by due date, each cheque and note with its state, its first partner and its
// sums; a received and a given cheque of one number stay apart.
TEST_F(CekTakibiMotoru, TheChequesAndNotesComeByDueDateWithTheirState)
{
    TCekTakipSecenekleri s;
    s.Turler = kTumCekler | kTumSenetler;
    TCekListesiModeli model(u"Çek/Senet No"_s);
    model.SatirlariAta(listele(s), 2024);
    using M = TCekListesiModeli;
    const struct
    {
        const char *vade, *tur, *no, *durum, *tarih, *firma, *tc, *hesap, *tutar, *borc, *alacak, *kalan;
    } beklenen[] = {
        {"15.02.2024", "Alınan Çek", "1002", "Tahsil Edildi", "10.01.2024", "Alıcı Ticaret A.Ş.", "1111111111",
         "101 01", "500,00", "500,00", "500,00", ""},
        {"31.03.2024", "Alınan Çek", "1001", "Ciro Edildi", "10.01.2024", "Alıcı Ticaret A.Ş.", "1111111111", "101 01",
         "1.000,00", "1.000,00", "1.000,00", ""},
        {"31.03.2024", "Verilen Çek", "5002", "Ödendi", "06.03.2024", "HESAP 320 01", "", "103 01", "300,00", "300,00",
         "300,00", ""},
        {"30.04.2024", "Verilen Çek", "1001", "Ödenecek", "05.03.2024", "HESAP 320 01", "", "103 01", "2.000,00", "",
         "2.000,00", "2.000,00"},
        {"31.05.2024", "Borç Senedi", "8001", "Ödenecek", "02.04.2024", "HESAP 320 01", "", "321 01", "600,00", "",
         "600,00", "600,00"},
        {"30.06.2024", "Alacak Senedi", "7001", "Portföyde", "01.04.2024", "Alıcı Ticaret A.Ş.", "1111111111", "121 01",
         "400,00", "400,00", "", "400,00"},
        {"15.01.2025", "Alınan Çek", "1003", "Portföyde", "01.03.2024", "Alıcı Ticaret A.Ş.", "1111111111", "101 01",
         "750,00", "750,00", "", "750,00"},
    };
    ASSERT_EQ(model.rowCount(), int(std::size(beklenen)));
    EXPECT_EQ(model.headerData(M::sCekNo, Qt::Horizontal).toString(), u"Çek/Senet No"_s);
    for (int r = 0; r < model.rowCount(); ++r) {
        const auto &b = beklenen[r];
        SCOPED_TRACE(r);
        const char *const hucreler[] = {b.vade, b.tur,   b.no,    b.durum, b.tarih,  b.firma,
                                        b.tc,   b.hesap, b.tutar, b.borc,  b.alacak, b.kalan};
        for (int c = 0; c < M::sSutunSayisi; ++c) {
            EXPECT_EQ(model.Metin(r, c), QString::fromUtf8(hucreler[c]))
                << model.headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }
    EXPECT_EQ(model.Deger(6, M::sKalan).value<Currency>(), tl("750"));
}

// A cheque's movements in voucher order: the kind from the side and the counter account (the bank line beside the
// commission, the supplier it went to), the partner of each, and the text a line without fields of its own gave.
TEST_F(CekTakibiMotoru, EveryChequeKeepsItsMovements)
{
    TCekTakipSecenekleri s;
    s.Turler = kTumCekler | kTumSenetler;
    const std::vector<TCekSatiri> satirlar = listele(s);
    const auto bul = [&](const QString &no, TCekEvrakTuru tur) -> const TCekSatiri * {
        for (const TCekSatiri &c : satirlar)
            if (c.CekNo == no && c.Tur == tur)
                return &c;
        return nullptr;
    };
    const struct
    {
        const char *no;
        TCekEvrakTuru tur;
        std::vector<std::pair<const char *, const char *>> hareketler; // kind text, partner
    } durumlar[] = {
        {"1002", cetAlinanCek, {{"Alınan Çek", "Alıcı Ticaret A.Ş."}, {"A.Ç. Banka Tahsil", "HESAP 102 01"}}},
        {"1001", cetAlinanCek, {{"Alınan Çek", "Alıcı Ticaret A.Ş."}, {"A.Ç. Ciro", "HESAP 320 01"}}},
        {"5002", cetVerilenCek, {{"Verilen Çek", "HESAP 320 01"}, {"V.Ç. Banka Ödeme", "HESAP 102 01"}}},
        {"1001", cetVerilenCek, {{"Verilen Çek", "HESAP 320 01"}}},
        {"7001", cetAlacakSenedi, {{"Alınan Senet", "Alıcı Ticaret A.Ş."}}},
        {"8001", cetBorcSenedi, {{"Verilen Senet", "HESAP 320 01"}}},
    };
    TCekHareketModeli model;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.no) + " " + CekEvrakTuruAdi(d.tur).toStdString());
        const TCekSatiri *c = bul(QString::fromLatin1(d.no), d.tur);
        ASSERT_NE(c, nullptr);
        model.SatirlariAta(c->Hareketler, 2024);
        ASSERT_EQ(model.rowCount(), int(d.hareketler.size()));
        for (int r = 0; r < model.rowCount(); ++r) {
            EXPECT_EQ(model.Metin(r, TCekHareketModeli::sHareket), QString::fromUtf8(d.hareketler[size_t(r)].first));
            EXPECT_EQ(model.Metin(r, TCekHareketModeli::sFirmaAdi), QString::fromUtf8(d.hareketler[size_t(r)].second));
        }
    }
    const TCekSatiri *tahsil = bul(u"1002"_s, cetAlinanCek);
    ASSERT_NE(tahsil, nullptr);
    model.SatirlariAta(tahsil->Hareketler, 2024);
    EXPECT_EQ(model.Metin(1, TCekHareketModeli::sTarih), u"15.02.2024"_s);
    EXPECT_EQ(model.Metin(1, TCekHareketModeli::sFisNo), u"2"_s);
    EXPECT_EQ(model.Metin(1, TCekHareketModeli::sAlacak), u"500,00"_s);

    const TCekSatiri *metinden = bul(u"1003"_s, cetAlinanCek);
    ASSERT_NE(metinden, nullptr);
    EXPECT_EQ(metinden->Vade, QDate(2025, 1, 15));
    ASSERT_EQ(metinden->Hareketler.size(), size_t(1));
    EXPECT_EQ(metinden->Hareketler[0].Aciklama, u"Çek no 1003 vade 15.01.25"_s);
}

// The filters: the kinds of the screen and its direction, open or closed ones, a due range (a cheque without a due
// date only without one).
TEST_F(CekTakibiMotoru, TheFiltersNarrowTheList)
{
    const struct
    {
        const char *ad;
        TCekEvrakTurleri turler;
        TCekDurumSuzgeci durum;
        QDate bas, bit;
        QStringList beklenen;
    } durumlar[] = {
        {"cheques",
         kTumCekler,
         cdsTumu,
         {},
         {},
         {u"1002 Alınan Çek"_s, u"1001 Alınan Çek"_s, u"5002 Verilen Çek"_s, u"1001 Verilen Çek"_s,
          u"1003 Alınan Çek"_s}},
        {"notes", kTumSenetler, cdsTumu, {}, {}, {u"8001 Borç Senedi"_s, u"7001 Alacak Senedi"_s}},
        {"received cheques and notes",
         CekEvrakTuru(cetAlinanCek) | CekEvrakTuru(cetAlacakSenedi),
         cdsTumu,
         {},
         {},
         {u"1002 Alınan Çek"_s, u"1001 Alınan Çek"_s, u"7001 Alacak Senedi"_s, u"1003 Alınan Çek"_s}},
        {"open cheques", kTumCekler, cdsAciklar, {}, {}, {u"1001 Verilen Çek"_s, u"1003 Alınan Çek"_s}},
        {"closed cheques",
         kTumCekler,
         cdsKapananlar,
         {},
         {},
         {u"1002 Alınan Çek"_s, u"1001 Alınan Çek"_s, u"5002 Verilen Çek"_s}},
        {"due in March and April",
         kTumCekler | kTumSenetler,
         cdsTumu,
         QDate(2024, 3, 1),
         QDate(2024, 4, 30),
         {u"1001 Alınan Çek"_s, u"5002 Verilen Çek"_s, u"1001 Verilen Çek"_s}},
        {"due from June on, open",
         kTumCekler | kTumSenetler,
         cdsAciklar,
         QDate(2024, 6, 1),
         {},
         {u"7001 Alacak Senedi"_s, u"1003 Alınan Çek"_s}},
        {"nothing asked", 0, cdsTumu, {}, {}, {}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TCekTakipSecenekleri s;
        s.Turler = d.turler;
        s.Durum = d.durum;
        s.VadeBaslangic = d.bas;
        s.VadeBitis = d.bit;
        EXPECT_EQ(anahtarlar(listele(s)), d.beklenen);
    }

    // a cheque without any due date stands last, and only while no due bound is set
    Calistir(u"UPDATE PEL_MUH_FIS SET VADE_TARIHI = NULL, ACIKLAMA = 'Çek' WHERE FIRMA_KODU = 'C1' AND FIS_NO = 4 "
             "AND HESAP_KODU = '101 01'"_s);
    Calistir(u"UPDATE PEL_MUH_FIS SET KAMBIYO_NO = '1003' WHERE FIRMA_KODU = 'C1' AND FIS_NO = 4 AND "
             "HESAP_KODU = '101 01'"_s);
    TCekTakipSecenekleri s;
    s.Durum = cdsAciklar;
    EXPECT_EQ(anahtarlar(listele(s)), (QStringList{u"1001 Verilen Çek"_s, u"1003 Alınan Çek"_s}));
    s.VadeBitis = QDate(2030, 12, 31);
    EXPECT_EQ(anahtarlar(listele(s)), QStringList{u"1001 Verilen Çek"_s});
}

// Vouchers posted as the voucher screen posts them carry the cheque in the line's text only: the cheque comes from
// that text with its due date, is collected through the till by a second voucher and stands closed as collected.
TEST_F(CekTakibiMotoru, AChequeOfPostedVouchersComesFromItsLineText)
{
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'C1', 0)"_s);
    const auto fis = [](const QDate &tarih, const char *borcHesap, const char *alacakHesap, const QString &vergiNo) {
        TEntegrasyon e(GecerliCalismaBaglami());
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.FisAciklamasi = u"ÇEK"_s;
        for (const auto &[hesap, borc] : {std::pair{borcHesap, true}, std::pair{alacakHesap, false}}) {
            TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
            m.HesapKodu = QString::fromLatin1(hesap);
            (borc ? m.Borc : m.Alacak) = tl("800");
            if (m.HesapKodu.startsWith(u"101"_s))
                m.Aciklama = u"Müşteri çeki 2001 vade 20.05.24"_s;
            else
                m.VergiNo = vergiNo;
        }
        EXPECT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    };
    fis(QDate(2024, 5, 2), "101 01", "120 01", u"1111111111"_s);
    TCekTakipSecenekleri s;
    s.VadeBaslangic = QDate(2024, 5, 20);
    s.VadeBitis = QDate(2024, 5, 20);
    std::vector<TCekSatiri> satirlar = listele(s);
    ASSERT_EQ(satirlar.size(), size_t(1));
    EXPECT_EQ(satirlar[0].CekNo, u"2001"_s);
    EXPECT_EQ(satirlar[0].DurumAdi(), u"Portföyde"_s);
    EXPECT_EQ(satirlar[0].FirmaAdi, u"Alıcı Ticaret A.Ş."_s);
    EXPECT_EQ(satirlar[0].Kalan, tl("800"));

    fis(QDate(2024, 5, 20), "100 01", "101 01", QString());
    satirlar = listele(s);
    ASSERT_EQ(satirlar.size(), size_t(1));
    EXPECT_EQ(satirlar[0].DurumAdi(), u"Tahsil Edildi"_s);
    EXPECT_EQ(satirlar[0].Kalan, Currency());
    ASSERT_EQ(satirlar[0].Hareketler.size(), size_t(2));
    EXPECT_EQ(satirlar[0].Hareketler[1].HareketAdi(), u"A.Ç. Kasa Tahsil"_s);
    EXPECT_EQ(satirlar[0].Hareketler[1].Aciklama, u"Müşteri çeki 2001 vade 20.05.24"_s);
}

// A reversed due range and a missing firm are refused with their message; the rows stay as they were.
TEST_F(CekTakibiMotoru, BadFiltersAreRefusedAndTheRowsKept)
{
    std::vector<TCekSatiri> satirlar(1);
    satirlar[0].CekNo = u"ESKİ"_s;
    TCekTakipSecenekleri s;
    s.VadeBaslangic = QDate(2024, 5, 1);
    s.VadeBitis = QDate(2024, 4, 1);
    QString hata;
    EXPECT_FALSE(CekListesiHazirla(s, satirlar, &hata));
    EXPECT_EQ(hata, u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s);
    FirmaSec(QString(), 2024);
    EXPECT_FALSE(CekListesiHazirla(TCekTakipSecenekleri(), satirlar, &hata));
    EXPECT_EQ(hata, u"Henüz firma seçilmemiş."_s);
    ASSERT_EQ(satirlar.size(), size_t(1));
    EXPECT_EQ(satirlar[0].CekNo, u"ESKİ"_s);
}

// The movement kind of a line from its side and counter account, for received and given cheques and notes; the
// returns close a cheque with their own state.
TEST(CekHareketTuru, TheSideAndTheCounterAccountGiveTheKind)
{
    const struct
    {
        TCekEvrakTuru tur;
        bool borc;
        const char *karsi;
        TCekHareketTuru beklenen;
        const char *metin;
    } durumlar[] = {
        {cetAlinanCek, true, "120 01", chAlinanCek, "Alınan Çek"},
        {cetAlinanCek, false, "100 01", chAlinanCekKasaTahsil, "A.Ç. Kasa Tahsil"},
        {cetAlinanCek, false, "102 01", chAlinanCekBankaTahsil, "A.Ç. Banka Tahsil"},
        {cetAlinanCek, false, "120 01", chAlinanCekIade, "A.Ç. İade"},
        {cetAlinanCek, false, "128", chAlinanCekIade, "A.Ç. İade"},
        {cetAlinanCek, false, "320 01", chAlinanCekCiro, "A.Ç. Ciro"},
        {cetAlinanCek, false, "", chAlinanCekCiro, "A.Ç. Ciro"},
        {cetVerilenCek, false, "320 01", chVerilenCek, "Verilen Çek"},
        {cetVerilenCek, true, "102 01", chVerilenCekBankaOdeme, "V.Ç. Banka Ödeme"},
        {cetVerilenCek, true, "100", chVerilenCekKasaOdeme, "V.Ç. Kasa Ödeme"},
        {cetVerilenCek, true, "320 01", chVerilenCekIade, "V.Ç. İade"},
        {cetAlacakSenedi, false, "100 01", chAlinanCekKasaTahsil, "A.S. Kasa Tahsil"},
        {cetAlacakSenedi, false, "336", chAlinanCekCiro, "A.S. Ciro"},
        {cetBorcSenedi, true, "102", chVerilenCekBankaOdeme, "V.S. Banka Ödeme"},
        {cetBorcSenedi, true, "320", chVerilenCekIade, "V.S. İade"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        const TCekHareketTuru h = CekHareketTuruBul(d.tur, d.borc, QString::fromLatin1(d.karsi));
        EXPECT_EQ(h, d.beklenen);
        EXPECT_EQ(CekHareketMetni(d.tur, h), QString::fromUtf8(d.metin));
    }

    const struct
    {
        TCekEvrakTuru tur;
        TCekHareketTuru son;
        const char *durum;
    } kapananlar[] = {
        {cetAlinanCek, chAlinanCekIade, "İade Edildi"},
        {cetAlacakSenedi, chAlinanCekKasaTahsil, "Tahsil Edildi"},
        {cetVerilenCek, chVerilenCekIade, "İade Alındı"},
        {cetBorcSenedi, chVerilenCekKasaOdeme, "Ödendi"},
    };
    for (const auto &k : kapananlar) {
        SCOPED_TRACE(k.durum);
        TCekHareketListesi l;
        const bool alinan = AlinanEvrak(k.tur);
        TCekHareketBilgisi *giris = l.Add();
        giris->CekNo = u"1"_s;
        (alinan ? giris->Borc : giris->Alacak) = tl("10");
        giris->HareketTuru = alinan ? chAlinanCek : chVerilenCek;
        TCekHareketBilgisi *cikis = l.Add();
        cikis->CekNo = u"1"_s;
        (alinan ? cikis->Alacak : cikis->Borc) = tl("10");
        cikis->HareketTuru = k.son;
        const std::vector<TCekSatiri> c = CekleriOlustur(k.tur, l);
        ASSERT_EQ(c.size(), size_t(1));
        EXPECT_EQ(c[0].DurumAdi(), QString::fromUtf8(k.durum));
        EXPECT_FALSE(c[0].Acik());
    }
}

} // namespace
