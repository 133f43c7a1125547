// The financial-analysis screens in the program as main() starts it: each opens from its command over a
// hand-computed firm, shows its figures and prints through the print preview; the balance sheet names the accounts
// it moved to the other side.
#include "common/Cevirmeler_Sayi.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/MaliAnaliz.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QLabel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString tutar(qint64 d)
{
    return SayiyiBicimleYaz(u"#,##0.00"_s, double(d));
}

struct TSatir
{
    const char *Kod;
    qint64 Borc, Alacak;
};

void fis(const QString &firma, int no, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
{
    for (const TSatir &s : satirlar)
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, "
                          "BORC, ALACAK) VALUES (2024, '%1', '%2', %3, %3, %4, '%5', %6, %7)"_s.arg(firma)
                              .arg(QString::fromLatin1(tarih))
                              .arg(1000 + no)
                              .arg(tip)
                              .arg(QString::fromLatin1(s.Kod))
                              .arg(s.Borc)
                              .arg(s.Alacak));
    ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, "
                      "OZEL_FIS_KODU) VALUES (2024, '%1', '%2', %3, %3, %4, 0)"_s.arg(firma)
                          .arg(QString::fromLatin1(tarih))
                          .arg(1000 + no)
                          .arg(tip));
}

void firma(const QString &kod, std::initializer_list<const char *> anaHesaplar)
{
    ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, "
                      "'%1', '%1 Ltd', 1)"_s.arg(kod));
    ProgramdaCalistir(
        u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, '%1', '%1 Ltd.')"_s.arg(kod));
    for (const char *a : anaHesaplar) {
        const QString ana = QString::fromLatin1(a);
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                          "VALUES (2024, '%1', '%2', 'Hesap %2', 0)"_s.arg(kod, ana));
        for (const char *alt : {" 01", " 02"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                              "VALUES (2024, '%1', '%2', 'Hesap %2', 1)"_s.arg(kod, ana + QString::fromLatin1(alt)));
    }
}

// AN1: opens with cash 10,000, goods 5,000, machinery 20,000 against suppliers 5,000, a long-term loan 5,000 and
// capital 25,000; sells 10,000 (3,000 on account) at a cost of 5,000, buys goods of 5,000 on account, a machine of
// 10,000 for cash and borrows 5,000 more. By hand: current assets 20,000 (stocks 5,000), total 50,000; short-term
// debt 10,000, long-term 10,000, equity 30,000.
// TB1: a customer's advance of 1,000 on 120 02, beside a customer owing 6,000.
void fixtureKur()
{
    firma(u"AN1"_s, {"100", "120", "153", "253", "320", "400", "500", "600", "620"});
    const QString f = u"AN1"_s;
    fis(f, 1, "2024-01-01", 3,
        {{"100 01", 10000, 0},
         {"153 01", 5000, 0},
         {"253 01", 20000, 0},
         {"320 01", 0, 5000},
         {"400 01", 0, 5000},
         {"500 01", 0, 25000}});
    fis(f, 2, "2024-02-01", 0, {{"120 01", 3000, 0}, {"100 01", 7000, 0}, {"600 01", 0, 10000}});
    fis(f, 3, "2024-02-02", 0, {{"620 01", 5000, 0}, {"153 01", 0, 5000}});
    fis(f, 4, "2024-03-01", 0, {{"153 01", 5000, 0}, {"320 01", 0, 5000}});
    fis(f, 5, "2024-04-01", 0, {{"253 01", 10000, 0}, {"100 01", 0, 10000}});
    fis(f, 6, "2024-05-01", 0, {{"100 01", 5000, 0}, {"400 01", 0, 5000}});

    firma(u"TB1"_s, {"100", "120", "500", "600"});
    fis(u"TB1"_s, 1, "2024-02-01", 0, {{"120 01", 6000, 0}, {"600 01", 0, 6000}});
    fis(u"TB1"_s, 2, "2024-02-02", 0, {{"100 01", 1000, 0}, {"120 02", 0, 1000}});
}

class MaliAnaliz : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            fixtureKur();
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

} // namespace

// Each command opens its screen over the working firm and year; the cells against the hand-computed figures (a
// zero denominator shows a dash); Yazdır prints the shown lines with the range as the report's period.
TEST_F(MaliAnaliz, EachCommandOpensItsScreenWithTheHandComputedFigures)
{
    m().FirmaSec(u"AN1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"AN1"_s);
    // the funds-flow command is shown in developer mode only; shown, it opens its screen like the others
    QAction *fonAkim = aksiyon("actMaliTablo_FonAkim");
    ASSERT_NE(fonAkim, nullptr);
    EXPECT_FALSE(fonAkim->isVisible());
    fonAkim->setVisible(true);
    for (const char *komut :
         {"actMaliAnaliz_Bilanco", "actMaliAnaliz_GelirTablosu", "actMaliAnaliz_Oran", "actMaliTablo_FonAkim"})
        EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(QString::fromLatin1(komut))) << komut;

    const struct
    {
        const char *Komut;
        const char *Ad; // the screen's registered name
        const char *Anahtar;
        int Sutun;
        QString Beklenen;
    } hucreler[] = {
        // code, title, current, current %, previous, previous %, change, change %
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "10", 2, tutar(12000)},
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "10", 3, u"24,00"_s},
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "2B", 3, u"100,00"_s},
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "5B", 5, u"100,00"_s},
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "25", 7, u"50,00"_s},
        {"actMaliAnaliz_Bilanco", "MaliAnaliz_Bilanco", "12", 7, u"—"_s},
        {"actMaliAnaliz_GelirTablosu", "MaliAnaliz_GelirTablosu", "62", 3, u"50,00"_s},
        {"actMaliAnaliz_GelirTablosu", "MaliAnaliz_GelirTablosu", "69", 2, tutar(5000)},
        {"actMaliAnaliz_GelirTablosu", "MaliAnaliz_GelirTablosu", "69", 5, u"—"_s},
        // ratio, formula, current, previous
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "Cari Oran", 2, u"2,00"_s},
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "Asit-Test Oranı", 2, u"1,50"_s},
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "Kaldıraç (Borç) Oranı", 2, u"0,40"_s},
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "Cari Oran", 1, u"Dönen Varlıklar / Kısa Vadeli Yabancı Kaynaklar"_s},
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "Net Kâr Marjı (%)", 3, u"—"_s},
        {"actMaliAnaliz_Oran", "MaliAnaliz_Oran", "LİKİDİTE ORANLARI", 2, QString()},
        // code, title, amount
        {"actMaliTablo_FonAkim", "MaliTablo_FonAkim", "FON KAYNAKLARI TOPLAMI", 2, tutar(10000)},
        {"actMaliTablo_FonAkim", "MaliTablo_FonAkim", "40", 2, tutar(5000)},
        {"actMaliTablo_FonAkim", "MaliTablo_FonAkim", "25", 2, tutar(10000)},
        {"actMaliTablo_FonAkim", "MaliTablo_FonAkim", "C. NET İŞLETME SERMAYESİNDEKİ ARTIŞ (A - B)", 2, QString()},
    };
    for (const auto &h : hucreler) {
        SCOPED_TRACE(std::string(h.Komut) + " " + h.Anahtar);
        auto *e = ac<TMaliAnalizEkrani>(h.Komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->objectName(), QString::fromLatin1(h.Ad));
        EXPECT_EQ(e->aBaslangic->Date(), QDate(2024, 1, 1));
        EXPECT_EQ(e->aBitis->Date(), QDate(2024, 12, 31));
        EXPECT_EQ(e->Hucre(QString::fromUtf8(h.Anahtar), h.Sutun), h.Beklenen);
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    for (const char *komut :
         {"actMaliAnaliz_Bilanco", "actMaliAnaliz_GelirTablosu", "actMaliAnaliz_Oran", "actMaliTablo_FonAkim"}) {
        SCOPED_TRACE(komut);
        auto *e = ac<TMaliAnalizEkrani>(komut);
        ASSERT_NE(e, nullptr);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
        EXPECT_GE(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << mesajlar().toStdString();
        EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"RaporTarihi"_s).toString(), u"'01.01.2024 - 31.12.2024'"_s);
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }
    fonAkim->setVisible(false);
}

// A reversed or foreign range is refused with its message and leaves the grid empty.
TEST_F(MaliAnaliz, ABadRangeIsRefusedWithItsMessage)
{
    m().FirmaSec(u"AN1"_s, 2024);
    auto *e = ac<TMaliAnalizEkrani>("actMaliAnaliz_Oran");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    const struct
    {
        QDate Bas, Bit;
        const char *Mesaj;
    } durumlar[] = {
        {QDate(2024, 6, 1), QDate(2024, 2, 1), "Başlangıç tarihi bitiş tarihinden büyük olamaz."},
        {QDate(2023, 6, 1), QDate(2024, 2, 1), "Tarih aralığı çalışma yılı (2024) içinde olmalıdır."},
    };
    for (const auto &d : durumlar) {
        program->mesajlar.clear();
        e->aBaslangic->setDate(d.Bas);
        e->aBitis->setDate(d.Bit);
        EXPECT_FALSE(e->AnalizHazirla());
        EXPECT_EQ(mesajlar(), QString::fromUtf8(d.Mesaj));
        EXPECT_EQ(e->mdSatirlar->rowCount(), 0);
    }
    e->aBaslangic->setDate(QDate(2024, 1, 1));
    e->aBitis->setDate(QDate(2024, 12, 31));
    EXPECT_TRUE(e->AnalizHazirla());
    EXPECT_EQ(e->Hucre(u"Cari Oran"_s, 2), u"2,00"_s);
}

// The customer's advance stands among the advances received, the customers line keeps the other customer, both
// totals grow alike, and the balance sheet's screen names the account it moved.
TEST_F(MaliAnaliz, TheBalanceSheetShowsAndNamesTheReverseBalance)
{
    m().FirmaSec(u"TB1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"TB1"_s);
    auto *b = ac<TMuhasebe_Bilanco>("actMuhasebe_Bilanco");
    ASSERT_NE(b, nullptr) << mesajlar().toStdString();
    const struct
    {
        const char *Kod;
        QString Tutar;
    } hucreler[] = {
        {"12", tutar(6000)}, {"34", tutar(1000)}, {"2B", tutar(7000)}, {"5B", tutar(7000)}, {"120 02", tutar(1000)},
    };
    for (const auto &h : hucreler) {
        EXPECT_EQ(b->Hucre(QString::fromLatin1(h.Kod), TMaliTabloEkrani::sCari), h.Tutar) << h.Kod;
    }
    EXPECT_EQ(b->Hucre(u"120 02"_s, TMaliTabloEkrani::sBaslik).trimmed(),
              u"Hesap 120 02 (Ticari Alacaklar yerine Alınan Avanslar)"_s);
    bool baslikVar = false;
    for (int r = 0; r < b->mdSatirlar->rowCount(); ++r)
        baslikVar |= b->mdSatirlar->item(r, TMaliTabloEkrani::sBaslik)->text() ==
                     u"Ters bakiyeli olduğu için bilançonun diğer tarafında gösterilen hesaplar:"_s;
    EXPECT_TRUE(baslikVar);
    EXPECT_TRUE(b->lblFark->isHidden());

    // a firm without such balances lists none
    m().FirmaSec(u"AN1"_s, 2024);
    ASSERT_TRUE(b->TabloHazirla());
    EXPECT_EQ(b->Hucre(u"120 01"_s, TMaliTabloEkrani::sCari), QString());
    EXPECT_EQ(b->Hucre(u"2B"_s, TMaliTabloEkrani::sCari), tutar(50000));
}
