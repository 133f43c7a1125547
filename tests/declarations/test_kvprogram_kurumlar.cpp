// The corporate-tax worksheet opened by its command in the program as main() starts it: what it shows of the
// firm (the address-change test, the workplaces, the partners active at the year's end), the preparation from the
// ledger, the recomputation without a rate row, the save with the register row after it, a reload, and a write
// that fails leaving everything as it was; the declaration it saves opened on the corporate-tax binding screen.
#include "beyanlar/kurumlar/KurumlarVergisi.h"
#include "components/izgara/SutunluIzgara.h"
#include "database/BeyanTurleri.h"
#include "database/Firma.h"
#include "declarations/BeyanKiti.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "declarations/desen/DesenBeyanname.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/CalismaProgramTesti.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class KurumlarVergisiEkrani : public TCalismaProgramTesti<TKurumlarVergisi>
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        FirmaListesineEkle("KV1", "Kv Anonim");
        // the street changed since last year
        for (const auto &[yil, cadde] : {std::pair{2023, "Eski Cad."}, {2024, "Yeni Cad."}})
            ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, VERGI_DAIRESI, "
                              "VERGI_KIMLIK_NO, IS_MAHALLE, IS_CADDE_SOKAK, IS_IL, SIRKET) VALUES (%1, 'KV1', "
                              "'Kv Anonim Şirketi', 'Kadıköy', '1234567890', 'Moda', '%2', 'İSTANBUL', 1)"_s.arg(yil)
                                  .arg(QString::fromLatin1(cadde)));
        // twelve partners: the third left on 30 June, the fifth on 31 December
        for (int i = 1; i <= 12; ++i)
            ProgramdaCalistir(u"INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, HISSE_ORANI, "
                              "ORTAK_TURU_ORTAK, ORTAK_TURU_MUDUR, IKAMETGAH_ADRESI1, IKAMETGAH_ADRESI2, "
                              "ORTAKLIK_TERK_TARIHI) VALUES (2024, 'KV1', 'Ad%1', 'Soyad%1', '11111111%2', %3, 1, %4, "
                              "'Sokak %1', 'İstanbul', %5)"_s.arg(i)
                                  .arg(i, 2, 10, QChar(u'0'))
                                  .arg(i == 1 ? u"12.5"_s : u"5"_s)
                                  .arg(i == 1 ? 1 : 0)
                                  .arg(i == 3   ? u"'2024-06-30'"_s
                                       : i == 5 ? u"'2024-12-31'"_s
                                                : u"NULL"_s));
        // workplaces: a branch and a shop counted; one opened next year, one closed last year, an owner's never
        for (const auto &[tur, acilis, kapanis] : {std::tuple{0, "NULL", "NULL"},
                                                   {3, "'2020-01-01'", "NULL"},
                                                   {0, "'2025-03-01'", "NULL"},
                                                   {1, "NULL", "'2023-12-31'"},
                                                   {6, "NULL", "NULL"}})
            ProgramdaCalistir(u"INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_ADI, ISYERI_TURU, ACILIS_TARIHI, "
                              "KAPANIS_TARIHI) VALUES (2024, 'KV1', 'Şube', %1, %2, %3)"_s.arg(tur)
                                  .arg(QString::fromLatin1(acilis), QString::fromLatin1(kapanis)));
        // two companies whose records fill the head, table 1, table 9 and line 125: one with full liability that
        // began in the year and declares itself, one with limited liability that ended in the year through its
        // legal representative
        FirmaListesineEkle("KV2", "Deniz Anonim");
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, SIRKET, VERGI_DAIRESI, "
            "VD_IL_ILCE, VERGI_DAIRESI_KODU, MUKELLEFIYET_TURU, VERGI_KIMLIK_NO, TIC_SIC_NO, ISE_BASLAMA_TARIHI, "
            "HUKUKI_YAPISI, FAALIYET_KODU, E_POSTA, IS_TELEFONU1, IS_FAKS, CEP_TELEFONU1, SMMM_VERGI_KIMLIK_NO, "
            "SMMM_TC_KIMLIK_NO, SMMM_KASE_NO, SMMM_TELEFON, SMMM_ADI_SOYADI, SMMM_EPOSTA, BEYANNAME_SIFATI) VALUES "
            "(2024, 'KV2', 'Deniz Anonim Şirketi', 'Deniz', 'Anonim Şirketi', 1, 'Kadıköy', 'İSTANBUL / KADIKÖY', "
            "34250, 0, '2223334445', '12 345 6', '2024-03-15', 'Anonim Şirket', '479100', 'bilgi@deniz.tr', "
            "'02165550011', '02165550012', '05321234567', '5556667778', '11122233344', '123', '02123334455', "
            "'Veli Mali', 'veli@mali.tr', 0)"_s);
        FirmaListesineEkle("KV3", "Dar Ltd");
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, SIRKET, MUKELLEFIYET_TURU, "
                          "ISE_BASLAMA_TARIHI, ISI_TERK_TARIHI, BEYANNAME_SIFATI) VALUES (2024, 'KV3', 'Dar Ltd', 1, "
                          "1, '2020-01-01', '2024-09-30', 2)"_s);
        // an expense of 5.000,00 paid in cash, a loss of the period, and a tax provision of 1.000,00 the return
        // leaves out: its commercial result is the one before the provision
        HesaplarEkle("KV1", {"100", "100 01", "632", "632 01", "370", "370 01", "691", "691 01"});
        FisEkle("KV1", "2024-03-01", 1, "632 01", "100 01", 5000);
        FisEkle("KV1", "2024-12-31", 2, "691 01", "370 01", 1000);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        TablolariBosalt({"PEL_BYN_KURUMLAR", "PEL_BYN_KURUMLAR_ORANLAR", "PEL_BYN_BEYANNAMELER"});
        m().FirmaSec(u"KV1"_s, 2024);
    }
    TKurumlarVergisi *ac() { return KomutlaAc("actMuhasebe_KurumlarVergisiBeyannamesi"); }
    static QString metin(TKurumlarVergisi *f, const char *kutu) { return f->Kutu(QString::fromLatin1(kutu))->text(); }
    static Currency tl(qint64 lira) { return Currency::Tamsayi(lira); }
    static QVariant tek(const QString &sql) { return ProgramdanSatirlar(sql).value(0).value(0); }
    // columns count from the first one after the grid's fixed column
    static QString hucre(TSutunluIzgara *t, int r, int c) { return t->Hucre(r, c + 1); }
};

} // namespace

TEST_F(KurumlarVergisiEkrani, ShowsTheFirmPreparesFromTheLedgerAndSavesWithTheRegister)
{
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"KURUMLAR VERGİSİ BEYANNAMESİ"_s);

    // a changed street marks "Var" and fills the address
    EXPECT_EQ(metin(f, "VAR"), u"X"_s);
    EXPECT_EQ(metin(f, "YOK"), QString());
    EXPECT_TRUE(metin(f, "ADRES").contains(u"Yeni Cad."_s)) << metin(f, "ADRES").toStdString();
    // the workplaces of the year
    EXPECT_EQ(metin(f, "SUBE0"), u"1"_s);
    EXPECT_EQ(metin(f, "SUBE1"), QString());
    EXPECT_EQ(metin(f, "SUBE3"), u"1"_s);
    EXPECT_EQ(metin(f, "SUBET"), u"2"_s);
    // ten of the twelve partners: the one who left on 30 June is skipped, the twelfth does not fit
    const QStringList beklenen = {u"Soyad1"_s, u"Soyad2"_s, u"Soyad4"_s, u"Soyad5"_s,  u"Soyad6"_s,
                                  u"Soyad7"_s, u"Soyad8"_s, u"Soyad9"_s, u"Soyad10"_s, u"Soyad11"_s};
    ASSERT_EQ(f->Ortaklar->SatirSayisi(), 10);
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(hucre(f->Ortaklar, r, 0), beklenen[r]) << r;
    EXPECT_EQ(hucre(f->Ortaklar, 0, 3), u"12,5"_s);
    EXPECT_EQ(hucre(f->Ortaklar, 0, 4), u"Sokak 1 İstanbul"_s);
    EXPECT_EQ(hucre(f->Ortaklar, 0, 5), u"X"_s);
    EXPECT_EQ(hucre(f->Ortaklar, 1, 5), QString());

    // "68A" of −5.000,00 ("69" is −6.000,00 after the provision): line 30 takes 5.000,00, line 29 stays empty
    f->Yeni();
    EXPECT_EQ(f->Tutar(u"30"_s), tl(5000));
    EXPECT_EQ(f->Tutar(u"29"_s), tl(0));
    EXPECT_EQ(f->Tutar(u"50"_s), tl(5000));
    EXPECT_EQ(f->Tutar(u"69"_s), tl(5000));

    // no rate row for the year: lines 72 and 80 and the stamp duty stay empty
    yaz(f, "29", u"20000,00"_s);
    yaz(f, "71", u"100,00"_s);
    yaz(f, "S108", u"2"_s);
    EXPECT_EQ(f->Tutar(u"68"_s), tl(15000));
    EXPECT_TRUE(metin(f, "72").isEmpty());
    EXPECT_TRUE(metin(f, "80").isEmpty());
    EXPECT_TRUE(metin(f, "108").isEmpty());
    EXPECT_TRUE(metin(f, "112").isEmpty());
    EXPECT_EQ(f->Tutar(u"81"_s), tl(15100));

    // a description of line 47 is stored and reaches the XML
    yaz(f, "47", u"10,00"_s);
    f->Kutu(u"A47"_s)->setText(u"Ozel istisna 47"_s);
    program->mesajlar.clear();
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(tek(u"SELECT TRIM(ZARAR_OLSA_DAHI_DIG_ACIK) FROM PEL_BYN_KURUMLAR WHERE FIRMA_KODU='KV1'"_s).toString(),
              u"Ozel istisna 47"_s);
    EXPECT_EQ(tek(u"SELECT TICARI_BILANCO_KARI FROM PEL_BYN_KURUMLAR"_s).value<Currency>(), tl(20000));
    const auto kayit = ProgramdanSatirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA FROM "
                                          "PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].toInt(), int(btKURUMLAR));
    EXPECT_EQ(kayit[0][1].toInt(), int(bdtYillik));
    EXPECT_EQ(kayit[0][2].toInt(), 12);
    EXPECT_TRUE(kayit[0][3].toString().contains(u"Ozel istisna 47"_s)) << kayit[0][3].toString().toStdString();

    // the representative's and the sworn accountant's boxes, a count of attachments and a marker are stored too
    f->Kutu(u"T76"_s)->setText(u"Temsilci"_s);
    f->Kutu(u"T66"_s)->setText(u"Ymm Ali"_s);
    yaz(f, "B67", u"3"_s);
    f->Isaret(u"M177"_s)->setChecked(true);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(tek(u"SELECT TRIM(DAR_TEMSILCI_SOYADI) FROM PEL_BYN_KURUMLAR"_s).toString(), u"Temsilci"_s);
    EXPECT_EQ(tek(u"SELECT MALI_DEVIR_YAPILDI FROM PEL_BYN_KURUMLAR"_s).toInt(), 1);

    // a reload shows what was stored
    f->Kutu(u"T76"_s)->clear();
    f->Kutu(u"T66"_s)->clear();
    f->Kutu(u"B67"_s)->clear();
    f->Isaret(u"M177"_s)->setChecked(false);
    f->Kutu(u"A47"_s)->clear();
    yaz(f, "29", QString());
    f->Yukle();
    EXPECT_EQ(metin(f, "A47"), u"Ozel istisna 47"_s);
    EXPECT_EQ(f->Tutar(u"29"_s), tl(20000));
    EXPECT_EQ(f->Tutar(u"47"_s), tl(10));
    EXPECT_EQ(metin(f, "T76"), u"Temsilci"_s);
    EXPECT_EQ(metin(f, "T66"), u"Ymm Ali"_s);
    EXPECT_EQ(f->Tutar(u"B67"_s), tl(3));
    EXPECT_TRUE(f->Isaret(u"M177"_s)->isChecked());
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(tek(u"SELECT COUNT(*) FROM PEL_BYN_KURUMLAR"_s).toInt(), 1);
    EXPECT_EQ(tek(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s).toInt(), 1);
}

// The head, table 1, table 9 and line 125 as each firm's record gives them; the accountant's mobile alone is typed,
// and none of them is stored with the worksheet.
TEST_F(KurumlarVergisiEkrani, TheHeadAndTheSignersFromTheFirmsRecord)
{
    const struct
    {
        const char *Firma;
        std::vector<std::pair<const char *, const char *>> Kutular;
    } firmalar[] = {
        {"KV2",
         {{"VD", "Kadıköy"},
          {"VDIL", "İSTANBUL / KADIKÖY"},
          {"VDKODU", "34250"},
          {"TAM", "X"},
          {"DAR", ""},
          {"DBAS_G", "15"},
          {"DBAS_A", "03"},
          {"DBAS_Y", "2024"},
          {"DSON_G", "31"},
          {"DSON_A", "12"},
          {"DSON_Y", "2024"},
          {"VKN", "2223334445"},
          {"TSN", "123456"},
          {"UNVAN1", "Deniz"},
          {"UNVAN2", "Anonim Şirketi"},
          {"HUKUKI", "Anonim Şirket"},
          {"FAALIYET", "479100"},
          {"EPOSTA", "bilgi@deniz.tr"},
          {"TEL_ALAN", "216"},
          {"TEL", "5550011"},
          {"FAKS_ALAN", "216"},
          {"FAKS", "5550012"},
          {"CEP_ALAN", "532"},
          {"CEP", "1234567"},
          {"Y113", "5556667778"},
          {"Y114", "11122233344"},
          {"Y115", "123"},
          {"Y116A", "212"},
          {"Y116", "3334455"},
          {"Y116C", ""},
          {"Y117", "Veli Mali"},
          {"Y118", "veli@mali.tr"},
          {"L125M", "X"},
          {"L125K", ""}}},
        {"KV3",
         {{"TAM", ""},
          {"DAR", "X"},
          {"DBAS_G", "01"},
          {"DBAS_A", "01"},
          {"DSON_G", "30"},
          {"DSON_A", "09"},
          {"DSON_Y", "2024"},
          {"L125M", ""},
          {"L125K", "X"},
          {"VD", ""},
          {"TEL", ""},
          {"Y117", ""}}},
    };
    for (const auto &d : firmalar) {
        SCOPED_TRACE(d.Firma);
        m().FirmaSec(QString::fromLatin1(d.Firma), 2024);
        const QDate once = QDate::currentDate();
        TKurumlarVergisi *f = ac();
        const QDate sonra = QDate::currentDate();
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        for (const auto &[kutu, beklenen] : d.Kutular) {
            ASSERT_NE(f->Kutu(QString::fromLatin1(kutu)), nullptr) << kutu;
            EXPECT_EQ(metin(f, kutu), QString::fromUtf8(beklenen)) << kutu;
        }
        const QString tarih = metin(f, "L125G") + u'.' + metin(f, "L125A") + u'.' + metin(f, "L125Y");
        EXPECT_TRUE(tarih == once.toString(u"dd.MM.yyyy"_s) || tarih == sonra.toString(u"dd.MM.yyyy"_s))
            << tarih.toStdString();
        EXPECT_TRUE(f->Kutu(u"VKN"_s)->isReadOnly());
        EXPECT_FALSE(f->Kutu(u"Y116C"_s)->isReadOnly());
        delete f;
    }
    // saving stores none of them
    m().FirmaSec(u"KV2"_s, 2024);
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr);
    f->Kutu(u"Y116C"_s)->setText(u"5321112233"_s);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    const auto satir = ProgramdanSatirlar(u"SELECT * FROM PEL_BYN_KURUMLAR WHERE FIRMA_KODU='KV2'"_s);
    ASSERT_EQ(satir.size(), 1);
    for (const QVariant &v : satir[0])
        EXPECT_FALSE(v.toString().contains(u"5321112233"_s) || v.toString().contains(u"5556667778"_s));
}

TEST_F(KurumlarVergisiEkrani, RatesOfTheYearAndTheTaxDeduction)
{
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    {
        TKVOranlari_Sanal d(f);
        d.Oran->setText(u"25"_s);
        d.Damga[0]->setText(u"500,10"_s);
        ASSERT_TRUE(d.Kaydet()) << mesajlar().toStdString();
    }
    yaz(f, "29", u"40000,00"_s);
    yaz(f, "S108", u"2"_s);
    EXPECT_EQ(f->Tutar(u"80"_s), tl(10000));
    EXPECT_EQ(f->Tutar(u"108"_s), Currency::HamDegerden(10002000));
    f->VergiIndirimiHesapla();
    EXPECT_EQ(f->Tutar(u"D"_s), tl(500));
    EXPECT_EQ(f->Tutar(u"87"_s), tl(9500));
    EXPECT_EQ(f->Tutar(u"ISK"_s), tl(9500));
}

// The withholding list is neither stored nor computed: it sums its two amount columns, and Enter in its last
// column goes on to a new row.
TEST_F(KurumlarVergisiEkrani, WithholdingListSumsAndGrowsOnEnter)
{
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TSutunluIzgara *l = f->KesintiEki;
    const char *const tutarlar[2][2] = {{"1.000,00", "150,00"}, {"2.500,50", "375,25"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            l->Yaz(r, 5 + c, QString::fromLatin1(tutarlar[r][c]));
    EXPECT_EQ(f->lblKesintiToplami->text(), u"Ödemenin Brüt Tutarı: 3.500,50    Vergi Tutarı: 525,25"_s);
    // an amount that is none is refused and the sum stays
    program->mesajlar.clear();
    l->Yaz(1, 5, u"iki bin"_s);
    EXPECT_EQ(mesajlar(), u"'iki bin' geçerli bir tutar değil."_s);
    EXPECT_EQ(l->Hucre(1, 5), u"2.500,50"_s);
    EXPECT_EQ(f->lblKesintiToplami->text(), u"Ödemenin Brüt Tutarı: 3.500,50    Vergi Tutarı: 525,25"_s);
    // the identity columns' widths
    for (const auto &[sutun, uzunluk] : {std::pair{2, 13}, {3, 12}, {4, 15}}) {
        ASSERT_TRUE(l->Duzenle(0, sutun)) << sutun;
        EXPECT_EQ(l->Editor()->maxLength(), uzunluk) << sutun;
    }
    // two filled rows and the empty one to type into; Enter in the last column of the last row appends one
    ASSERT_EQ(l->SatirSayisi(), 3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(l->HucreyeGit(2, 6));
    QApplication::sendEvent(f->gvKesintiEki, &enter);
    EXPECT_EQ(l->SatirSayisi(), 4);
    EXPECT_EQ(l->AktifSatir(), 3);
    EXPECT_EQ(l->AktifSutun(), 1);
    EXPECT_TRUE(l->Duzenleniyor());
    // typing in the last column, Enter there takes the next row, none appended
    ASSERT_TRUE(l->Duzenle(0, 6));
    l->Editor()->setText(u"200,00"_s);
    QApplication::sendEvent(l->Editor(), &enter);
    EXPECT_EQ(l->Hucre(0, 6), u"200,00"_s);
    EXPECT_EQ(f->lblKesintiToplami->text(), u"Ödemenin Brüt Tutarı: 3.500,50    Vergi Tutarı: 575,25"_s);
    EXPECT_EQ(l->SatirSayisi(), 4);
    EXPECT_EQ(l->AktifSatir(), 1);
    EXPECT_EQ(l->AktifSutun(), 1);
    // in another column Enter keeps the grid's own behaviour
    ASSERT_TRUE(l->HucreyeGit(0, 3));
    QApplication::sendEvent(f->gvKesintiEki, &enter);
    EXPECT_EQ(l->SatirSayisi(), 4);
}

TEST_F(KurumlarVergisiEkrani, AFailingWriteLeavesTheRowAndTheRegisterAsTheyWere)
{
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    yaz(f, "29", u"1000,00"_s);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    const QString xml = tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s).toString();

    ProgramdaCalistir(u"CREATE EXCEPTION KV_TEST_HATASI 'deneme'"_s);
    ProgramdaCalistir(u"CREATE TRIGGER KV_TEST_TETIK FOR PEL_BYN_KURUMLAR BEFORE UPDATE AS BEGIN "
                      "EXCEPTION KV_TEST_HATASI; END"_s);
    yaz(f, "29", u"2000,00"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_TRUE(mesajlar().startsWith(u"Kayıt Yapılamadı :PEL_BYN_KURUMLAR"_s)) << mesajlar().toStdString();
    ProgramdaCalistir(u"DROP TRIGGER KV_TEST_TETIK"_s);
    ProgramdaCalistir(u"DROP EXCEPTION KV_TEST_HATASI"_s);
    EXPECT_EQ(tek(u"SELECT TICARI_BILANCO_KARI FROM PEL_BYN_KURUMLAR"_s).value<Currency>(), tl(1000));
    EXPECT_EQ(tek(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s).toInt(), 1);
    EXPECT_EQ(tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s).toString(), xml);
}

// Without a valid-declarations list the worksheet's rows are stored but no declaration: the register stays empty
// and the user is told to take the kit.
TEST_F(KurumlarVergisiEkrani, WithoutTheListTheKitIsNamedAndNoDeclarationRegistered)
{
    ASSERT_TRUE(QFile::remove(fVeri.ListeYolu()));
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    yaz(f, "29", u"1000,00"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar(), SurumListesiYokMesaji(u"KURUMLAR"_s));
    EXPECT_TRUE(mesajlar().contains(QString::fromUtf16(kBeyanKitiKomutu))) << mesajlar().toStdString();
    EXPECT_EQ(tek(u"SELECT TICARI_BILANCO_KARI FROM PEL_BYN_KURUMLAR"_s).value<Currency>(), tl(1000));
    EXPECT_EQ(tek(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s).toInt(), 0);
}

// The declaration the worksheet saves is a document of the binding's version: opened on the corporate-tax binding
// screen, the general page shows the firm, and the screen writes the worksheet's values again.
TEST_F(KurumlarVergisiEkrani, TheSavedDeclarationOpensOnTheBindingScreen)
{
    TKurumlarVergisi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    yaz(f, "29", u"20000,00"_s);
    yaz(f, "47", u"10,00"_s);
    f->Kutu(u"A47"_s)->setText(u"Ozel istisna 47"_s);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    const QString xml = tek(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s).toString();
    ASSERT_TRUE(xml.contains(u"kodVer=\"KURUMLAR_20\""_s)) << xml.toStdString();

    GlobalVelnaProje->FormAc(&TBeyanname_KURUMLAR::staticMetaObject, false);
    auto *e = qobject_cast<TBeyanname_KURUMLAR *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->Beyan()->SetXSDSemasi(u"KURUMLAR_20"_s);
    ASSERT_TRUE(e->Beyan()->AcKod(xml));
    auto *vergiNo = e->findChild<QLineEdit *>(u"aMukellefVergiNo"_s);
    ASSERT_NE(vergiNo, nullptr);
    EXPECT_EQ(vergiNo->text(), u"1234567890"_s);
    const QString yeniden = e->XmlKodu();
    for (const QString &parca :
         {u"kodVer=\"KURUMLAR_20\""_s, u"<vergiNo>1234567890</vergiNo>"_s,
          u"<ticariBilancoKar>20000</ticariBilancoKar>"_s, u"<aciklama>Ozel istisna 47</aciklama>"_s})
        EXPECT_TRUE(yeniden.contains(parca)) << parca.toStdString() << "\n" << yeniden.toStdString();
    delete e;
}
