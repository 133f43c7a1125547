// The provisional-tax worksheet opened by its command in the program as main() starts it: the quarter's
// recalculation, the refusal without a quarter, the invoice grid's widths, the save over the quarter row and its
// invoices with the register row after them, a reload, the earlier quarters in the preparation, a write that
// fails midway leaving everything as it was, and a person's stored return opened on the provisional income-tax
// return's screen.
#include "database/BeyanTurleri.h"
#include "database/Firma.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/GGeciciEkrani.h"
#include "beyanlar/kurumlar/GeciciVergi.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "components/izgara/SutunluIzgara.h"
#include "shell/Merkez.h"
#include "tests/declarations/CalismaProgramTesti.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class GeciciVergiEkrani : public TCalismaProgramTesti<TGeciciVergi>
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        FirmaListesineEkle("GK1", "Gk Anonim");
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, VERGI_DAIRESI, "
                          "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, FAALIYET_KODU, SIRKET) VALUES (2024, 'GK1', "
                          "'Gk Anonim Şirketi', 'Kadıköy', 34250, '1234567890', '471101', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, KURUMLAR_OCAK, KURUMLAR_NISAN, KURUMLAR_TEMMUZ, "
                          "KURUMLAR_EKIM, GELIR_OCAK) VALUES (2024, 25, 25, 25, 25, 15)"_s);
        // GK2 keeps the ledger: an expense of 5.000,00 in March and withholding of 300,00 in February, both paid
        // in cash, and 700,00 more withholding in April
        FirmaListesineEkle("GK2", "Gk Limited");
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, SIRKET) VALUES (2024, 'GK2', "
                          "'Gk Limited Şirketi', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, KURUMLAR_OCAK) VALUES (2023, 20)"_s);
        HesaplarEkle("GK2", {"100", "100 01", "193", "193 01", "632", "632 01"});
        FisEkle("GK2", "2024-03-01", 1, "632 01", "100 01", 5000);
        FisEkle("GK2", "2024-02-01", 2, "193 01", "100 01", 300);
        FisEkle("GK2", "2024-04-01", 3, "193 01", "100 01", 700);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        TablolariBosalt({"PEL_BYN_GECICI", "PEL_BYN_GECICI_FATURALAR", "PEL_BYN_BEYANNAMELER"});
        m().FirmaSec(u"GK1"_s, 2024);
    }
    TGeciciVergi *ac() { return KomutlaAc("actMuhasebe_GeciciVergiBeyannamesi"); }
    static Currency tl(qint64 lira) { return Currency::Tamsayi(lira); }
    static QString KutuTutariMetni(QLineEdit *e) { return e->text(); }
    // types into the invoice grid; columns count from the first invoice column
    static void hucre(TSutunluIzgara *t, int r, int c, const QString &metin) { t->Yaz(r, c + 1, metin); }
    static QVariant tek(const QString &sql) { return ProgramdanSatirlar(sql).value(0).value(0); }
    static int sayi(const QString &sql) { return tek(sql).toInt(); }
    // a column of the quarter's row (rows by ID: the n-th holds quarter n)
    static QVariant ceyrekSutunu(int ceyrek, const char *sutun)
    {
        const auto satirlar = ProgramdanSatirlar(
            u"SELECT %1 FROM PEL_BYN_GECICI WHERE FIRMA_KODU='GK1' AND YIL=2024 ORDER BY ID"_s.arg(
                QString::fromLatin1(sutun)));
        return satirlar.value(ceyrek - 1).value(0);
    }
    // the profit of the worked example and one invoice
    void ilkCeyregiDoldur(TGeciciVergi *f)
    {
        f->Aylar->setCurrentIndex(0);
        yaz(f, 2, u"100000,00"_s);
        yaz(f, 43, u"10000,00"_s);
        yaz(f, 24, u"500,00"_s);
        hucre(f->Faturalar, 0, 0, u"E-Fatura"_s);
        hucre(f->Faturalar, 0, 1, u"ŞUBE"_s);
        hucre(f->Faturalar, 0, 2, u"11111111111"_s);
        hucre(f->Faturalar, 0, 3, u"15/02/2024"_s);
        hucre(f->Faturalar, 0, 4, u"A-100"_s);
        hucre(f->Faturalar, 0, 5, u"2222222222"_s);
        hucre(f->Faturalar, 0, 6, u"1.180,00"_s);
    }
};

} // namespace

TEST_F(GeciciVergiEkrani, ComputesSavesTheQuarterWithItsInvoicesAndTheRegisterAndReloads)
{
    TGeciciVergi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"GEÇİCİ VERGİ BEYANNAMESİ"_s);
    EXPECT_TRUE(f->Kurum);

    // no quarter chosen: refused, nothing written
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar(), u"Dönem seçiniz."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI"_s), 0);

    // the quarter's four rows are made on the first load
    ilkCeyregiDoldur(f);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI WHERE FIRMA_KODU='GK1' AND YIL=2024"_s), 4);
    // a corporation of 2024: box 8 is the disallowed-expense page; rate 25, withholding 500
    EXPECT_EQ(f->Tutar(5), tl(10000));
    EXPECT_EQ(f->Tutar(19), tl(110000));
    EXPECT_EQ(f->Tutar(21), tl(27500));
    EXPECT_EQ(f->Tutar(23), tl(27500));
    EXPECT_EQ(f->Tutar(26), tl(27000));
    EXPECT_EQ(f->Tutar(27), tl(0));
    EXPECT_EQ(f->Kutu(26)->text(), u"27 000,00"_s);

    // the printer's number takes eleven characters, not a twelfth
    {
        TSutunluIzgara *l = f->Faturalar;
        ASSERT_TRUE(l->Duzenle(0, 3));
        EXPECT_EQ(l->Editor()->maxLength(), 11);
        hucre(l, 0, 2, u"123456789012"_s);
        EXPECT_EQ(l->Hucre(0, 3), u"12345678901"_s);
    }
    // each column's editor takes the column's kind and width; a date or an amount that is none is refused
    // with its message and the cell keeps what it held
    {
        TSutunluIzgara *l = f->Faturalar;
        const struct
        {
            int sutun;
            TSutunTuru tur;
            int uzunluk;
        } editorler[] = {{1, TSutunTuru::Liste, 32767}, {2, TSutunTuru::Liste, 32767}, {4, TSutunTuru::Tarih, 10},
                         {5, TSutunTuru::Metin, 20},    {6, TSutunTuru::Metin, 11},    {7, TSutunTuru::Tutar, 32767}};
        for (const auto &e : editorler) {
            ASSERT_TRUE(l->Duzenle(0, e.sutun)) << e.sutun;
            EXPECT_EQ(l->EditorTuru(), e.tur) << e.sutun;
            EXPECT_EQ(l->Editor()->maxLength(), e.uzunluk) << e.sutun;
        }
        EXPECT_TRUE(l->EditorListesi().isEmpty());
        ASSERT_TRUE(l->Duzenle(0, 1));
        EXPECT_EQ(l->EditorListesi(), (QStringList{u"Kağıt Fatura"_s, u"E-Fatura"_s, u"E-Arşiv"_s}));
        const struct
        {
            int sutun;
            const char *yazilan, *mesaj, *kalan;
        } redler[] = {{3, "31/02/2024", "'31/02/2024' geçerli bir tarih değil.", "15/02/2024"},
                      {6, "12,3,4", "'12,3,4' geçerli bir tutar değil.", "1.180,00"},
                      {0, "Çek", "", "E-Fatura"}};
        for (const auto &r : redler) {
            program->mesajlar.clear();
            hucre(f->Faturalar, 0, r.sutun, QString::fromUtf8(r.yazilan));
            EXPECT_EQ(mesajlar(), QString::fromUtf8(r.mesaj)) << r.sutun;
            EXPECT_EQ(f->Faturalar->Hucre(0, r.sutun + 1), QString::fromUtf8(r.kalan)) << r.sutun;
        }
        // an amount typed plainly is shown grouped
        hucre(f->Faturalar, 0, 6, u"1180"_s);
        EXPECT_EQ(f->Faturalar->Hucre(0, 7), u"1.180,00"_s);
    }

    // the activity codes and their gross earnings have columns: stored and reloaded
    f->Kutu(79)->setText(u"471101"_s);
    yaz(f, 80, u"5000,00"_s);
    f->Kutu(81)->setText(u"471102"_s);
    yaz(f, 82, u"600,00"_s);
    f->Kutu(83)->setText(u"471103"_s);
    yaz(f, 84, u"70,00"_s);
    yaz(f, 86, u"8,00"_s);
    program->mesajlar.clear();
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(ceyrekSutunu(1, "GECICI_V_MATRAHI").value<Currency>(), tl(110000));
    EXPECT_EQ(ceyrekSutunu(1, "OD_GECICI_VERGI").value<Currency>(), tl(27000));
    EXPECT_EQ(ceyrekSutunu(1, "KAYIT_YAPILDI").toInt(), 1);
    EXPECT_EQ(ceyrekSutunu(1, "FAALIYETKODU_4_BRT_KAZANC").value<Currency>(), tl(8));
    EXPECT_FALSE(ceyrekSutunu(2, "KAYIT_YAPILDI").toInt());
    const auto fatura = ProgramdanSatirlar(u"SELECT DONEM, FATURA_TIPI, MERKEZ_SUBE, MATBAA_VERGI_TC_NO, FATURA_TARIHI, "
                                           "TOPLAM_TUTAR FROM PEL_BYN_GECICI_FATURALAR"_s);
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_EQ(fatura[0][0].toInt(), 1);
    EXPECT_EQ(fatura[0][1].toInt(), 1);
    EXPECT_EQ(fatura[0][2].toInt(), 1);
    EXPECT_EQ(fatura[0][3].toString().trimmed(), u"12345678901"_s);
    EXPECT_EQ(fatura[0][4].toDate(), QDate(2024, 2, 15));
    EXPECT_EQ(fatura[0][5].value<Currency>(), tl(1180));
    // the register row of a corporation's quarter, stored by its first month; its XML carries box 38
    const auto kayit = ProgramdanSatirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA FROM "
                                          "PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].toInt(), int(btKGECICI));
    EXPECT_EQ(kayit[0][1].toInt(), int(bdt3Aylik));
    EXPECT_EQ(kayit[0][2].toInt(), 1);
    EXPECT_TRUE(kayit[0][3].toString().contains(u"<odenecek>27000</odenecek>"_s))
        << kayit[0][3].toString().toStdString();

    // a reload shows what was stored
    for (int alan : {79, 80, 81, 82, 83, 84, 86, 2})
        f->Kutu(alan)->clear();
    f->Faturalar->Bosalt();
    f->Yukle();
    EXPECT_EQ(f->Kutu(79)->text(), u"471101"_s);
    EXPECT_EQ(f->Tutar(80), tl(5000));
    EXPECT_EQ(f->Kutu(81)->text(), u"471102"_s);
    EXPECT_EQ(f->Tutar(82), tl(600));
    EXPECT_EQ(f->Kutu(83)->text(), u"471103"_s);
    EXPECT_EQ(f->Tutar(84), tl(70));
    EXPECT_EQ(f->Tutar(86), tl(8));
    EXPECT_EQ(f->Tutar(2), tl(100000));
    ASSERT_EQ(f->Faturalar->DoluSatirlar(), QList<int>{0});
    EXPECT_EQ(f->Faturalar->Hucre(0, 7), u"1.180,00"_s);
    EXPECT_EQ(f->Faturalar->Hucre(0, 4), u"15/02/2024"_s);

    // the second quarter prepared: box 34 takes the first quarter's tax; saved twice it keeps one set of invoices
    f->Aylar->setCurrentIndex(1);
    EXPECT_TRUE(f->Faturalar->DoluSatirlar().isEmpty());
    f->Yeni();
    EXPECT_EQ(f->Tutar(22), tl(27500));
    yaz(f, 2, u"200000,00"_s);
    EXPECT_EQ(f->Tutar(21), tl(50000));
    EXPECT_EQ(f->Tutar(23), tl(22500));
    hucre(f->Faturalar, 0, 2, u"33333333333"_s);
    hucre(f->Faturalar, 0, 6, u"10,00"_s);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI_FATURALAR WHERE DONEM=2"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI_FATURALAR WHERE DONEM=1"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 2);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI WHERE FIRMA_KODU='GK1' AND YIL=2024"_s), 4);
}

TEST_F(GeciciVergiEkrani, AWriteFailingMidwayLeavesTheRowItsInvoicesAndTheRegisterAsTheyWere)
{
    TGeciciVergi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    ilkCeyregiDoldur(f);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    const QString xml = tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s).toString();

    // the invoices are the last write: it fails after the row was updated
    ProgramdaCalistir(u"CREATE EXCEPTION GK_TEST_HATASI 'deneme'"_s);
    ProgramdaCalistir(u"CREATE TRIGGER GK_TEST_TETIK FOR PEL_BYN_GECICI_FATURALAR BEFORE INSERT AS BEGIN "
                      "EXCEPTION GK_TEST_HATASI; END"_s);
    yaz(f, 2, u"400000,00"_s);
    hucre(f->Faturalar, 0, 6, u"9.999,00"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_TRUE(mesajlar().startsWith(u"Kayıt Yapılamadı :PEL_BYN_GECICI"_s)) << mesajlar().toStdString();
    ProgramdaCalistir(u"DROP TRIGGER GK_TEST_TETIK"_s);
    ProgramdaCalistir(u"DROP EXCEPTION GK_TEST_HATASI"_s);

    EXPECT_EQ(ceyrekSutunu(1, "TICARI_KAZANC_KAR").value<Currency>(), tl(100000));
    EXPECT_EQ(ceyrekSutunu(1, "OD_GECICI_VERGI").value<Currency>(), tl(27000));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GECICI_FATURALAR"_s), 1);
    EXPECT_EQ(tek(u"SELECT TOPLAM_TUTAR FROM PEL_BYN_GECICI_FATURALAR"_s).value<Currency>(), tl(1180));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 1);
    EXPECT_EQ(tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s).toString(), xml);
}

// The two dialogs: the year's rates feed the recalculation; the firm's withholding account feeds box 36 of the
// preparation from the ledger, the quarter's balance alone, and the period's loss goes to box 7.
TEST_F(GeciciVergiEkrani, RatesAndAccountCodesFeedTheQuarter)
{
    m().FirmaSec(u"GK2"_s, 2024);
    ProgramdaCalistir(u"DELETE FROM PEL_BYN_GECICI_ORANLAR WHERE YIL=2024"_s);
    TGeciciVergi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->Aylar->setCurrentIndex(0);
    // no rate row for the year: no tax
    yaz(f, 2, u"1000,00"_s);
    EXPECT_EQ(f->Tutar(21), tl(0));
    {
        TGeciciVergiOrani_Sanal d(f);
        EXPECT_EQ(d.windowTitle(), u"GEÇİCİ VERGİ ORANLARI"_s);
        d.Kurumlar[0]->setText(u"22,5"_s);
        d.Gelir[0]->setText(u"15"_s);
        d.Damga[0]->setText(u"100,00"_s);
        ASSERT_TRUE(d.Kaydet()) << mesajlar().toStdString();
    }
    EXPECT_EQ(tek(u"SELECT COUNT(*) FROM PEL_BYN_GECICI_ORANLAR WHERE YIL=2024"_s).toInt(), 1);
    yaz(f, 2, u"1000,00"_s);
    EXPECT_EQ(f->Tutar(21), tl(225));
    {
        TGeciciVergiOrani_Sanal d(f);
        EXPECT_EQ(KutuTutariMetni(d.Kurumlar[0]), u"22,50"_s);
    }

    {
        TGeciciVergiHesapKodlari_Sanal d(f);
        EXPECT_EQ(d.windowTitle(), u"GEÇİCİ VERGİ HESAP KODU TANIMLARI"_s);
        d.Tevkifat[0]->setText(u"193 01"_s);
        d.Kkeg[0]->setText(u"689"_s);
        ASSERT_TRUE(d.Kaydet()) << mesajlar().toStdString();
    }
    EXPECT_EQ(tek(u"SELECT TRIM(GECICI_M_ED_TEV1) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='GK2'"_s).toString(),
              u"193 01"_s);
    f->Yeni();
    EXPECT_EQ(f->Tutar(1), tl(5000));
    EXPECT_EQ(f->Tutar(2), tl(0));
    EXPECT_EQ(f->Tutar(24), tl(300));
    EXPECT_EQ(f->Tutar(27), tl(300));
    // the second quarter: April's withholding plus what the first quarter carried
    f->Aylar->setCurrentIndex(0);
    f->Yeni();
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    f->Aylar->setCurrentIndex(1);
    f->Yeni();
    EXPECT_EQ(f->Tutar(24), tl(1000));
}

// A firm with the operating book: box 8 takes the book's expense lines of the year so far under the firm's
// disallowed-expense account, and the register row is a person's, which the provisional income-tax return's screen
// opens for the quarter with the worksheet's amounts.
TEST_F(GeciciVergiEkrani, TheOperatingBookGivesBox8FromItsExpenseLines)
{
    ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, "
                      "'GK3', 'Gk Esnaf', 1)"_s);
    ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_KIMLIK_NO, "
                      "SIRKET, GECICI_KKEGID1) VALUES (2024, 'GK3', 'Esnaf Ali', 'Ali', 'Esnaf', '1234567891', 0, "
                      "'770')"_s);
    // February's 400,00 counts; May's line is after the quarter, "7701" is another account, an income line none
    for (const auto &[tarih, tur, kod, tutar] :
         {std::tuple{"2024-02-10", 0, "770 01", 400}, {"2024-05-10", 0, "770 01", 100},
          {"2024-03-10", 0, "7701", 50}, {"2024-03-11", 1, "770 01", 70}})
        ProgramdaCalistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR) "
                          "VALUES (2024, 'GK3', '%1', 1, %2, '%3', %4)"_s.arg(QString::fromLatin1(tarih))
                              .arg(tur)
                              .arg(QString::fromLatin1(kod))
                              .arg(tutar));
    m().FirmaSec(u"GK3"_s, 2024);
    TGeciciVergi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_FALSE(f->Kurum);
    f->Aylar->setCurrentIndex(0);
    program->mesajlar.clear();
    f->Yeni();
    EXPECT_EQ(mesajlar(), QString());
    EXPECT_EQ(f->Tutar(5), tl(400));
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(tek(u"SELECT BEYAN_TIPI FROM PEL_BYN_BEYANNAMELER WHERE FIRMA_KODU='GK3'"_s).toInt(), int(btGGECICI));
    const QString xml = tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE FIRMA_KODU='GK3'"_s).toString();
    EXPECT_TRUE(xml.contains(u"kodVer=\"GGECICI_16\""_s)) << xml.toStdString();
    // a person's expenses go into the commercial earnings
    EXPECT_TRUE(xml.contains(u"<ticariKazancKar>400</ticariKazancKar>"_s)) << xml.toStdString();

    QAction *a = aksiyon("ActBeyanname_GGECICI");
    ASSERT_TRUE(a && a->isEnabled());
    m().AksiyonTetiklendi(a);
    auto *e = qobject_cast<TBeyanname_GGECICI *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->DonemSec(bdt3Aylik, 1);
    auto *kar = e->findChild<TBeyanTutarAlani *>(u"aTicariKazancKar"_s);
    ASSERT_NE(kar, nullptr);
    EXPECT_EQ(kar->Tutar(), tl(400));
    EXPECT_EQ(e->Beyan()->beyanname()->Oge(u"genel/mukellef/vergiNo"_s)->Deger().toString(), u"1234567891"_s);
    EXPECT_EQ(e->findChild<QLineEdit *>(u"aMukellefVergiNo"_s)->text(), u"1234567891"_s);
    delete e;
}
