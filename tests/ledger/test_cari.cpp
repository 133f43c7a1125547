// The current accounts in the program as main() starts it: the detail pop-up behind the main window's hooks, the
// pick list of the "Cari Hesaplar" command and the search in the ledger records of "Kayıtlarda Ara".
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/vxEditorler.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ekran/CariKayitlardaAra.h"
#include "shell/Data.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The answers of the pop-ups a step opens, by their kind; a kind without an answer is cancelled.
struct TCevaplar
{
    std::function<void(TCariHesapDetay_Sanal &)> Detay;
    std::function<void(TCariHesapListesi_Sanal &)> Liste;
    std::function<void(TKayitlardaAra_Sanal &)> Arama;
};

class CariHesaplar : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *firma : {"C1", "C2"})
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                     "'Firma %1', 1)"_s.arg(QString::fromLatin1(firma)));
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        calistir(u"DELETE FROM PEL_CARILER"_s);
        calistir(u"DELETE FROM PEL_MUH_FIS"_s);
        m().FirmaSec(u"C1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"C1"_s);
        program->mesajlar.clear();
        program->ModalCevabi = [this](QDialog &d) {
            if (auto *f = qobject_cast<TCariHesapDetay_Sanal *>(&d); f && cevaplar.Detay)
                cevaplar.Detay(*f);
            else if (auto *l = qobject_cast<TCariHesapListesi_Sanal *>(&d); l && cevaplar.Liste)
                cevaplar.Liste(*l);
            else if (auto *a = qobject_cast<TKayitlardaAra_Sanal *>(&d); a && cevaplar.Arama)
                cevaplar.Arama(*a);
            return d.result();
        };
    }

    // Values as trimmed texts, as the screens show them.
    static QList<QVector<QVariant>> satirlar(const QString &sql)
    {
        auto sonuc = ProgramdanSatirlar(sql);
        for (auto &satir : sonuc)
            for (auto &deger : satir)
                deger = deger.toString().trimmed();
        return sonuc;
    }
    // The accounts of every firm: firm, year, number, title.
    static QList<QVector<QVariant>> cariler()
    {
        return satirlar(u"SELECT FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI FROM PEL_CARILER ORDER BY ID"_s);
    }
    static int cariEkle(const QString &firma, const QString &no, const QString &unvan)
    {
        calistir(u"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI, VERGI_DAIRESI) VALUES ('%1', 2024, "
                 "'%2', '%3', 'Kadıköy')"_s.arg(firma, no, unvan));
        return satirlar(u"SELECT MAX(ID) FROM PEL_CARILER"_s).value(0).value(0).toInt();
    }
    QString mesajlar() const { return program->mesajlar.join(u" | "_s); }

    TCevaplar cevaplar;
};

} // namespace

// A new account starts with the number it was asked for and lands in the working firm and year; the pop-up on
// its ID shows what was saved and stores the change on the same row; a cancelled pop-up stores nothing.
TEST_F(CariHesaplar, AnAccountAddedWithItsNumberIsEditedOnItsRow)
{
    QString onerilen;
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
        onerilen = f.aVergiTCNo->text();
        f.aUnvani->setText(u"Deniz Gıda Ltd."_s);
        f.aIl->setText(u"İzmir"_s);
        f.btnTamam->click();
    };
    ASSERT_TRUE(m().Servisler.CariHesapEkleKancasi(u" 12345678950 "_s)) << mesajlar().toStdString();
    EXPECT_EQ(onerilen, u"12345678950"_s);
    const QList<QVector<QVariant>> eklenen{{u"C1"_s, u"2024"_s, u"12345678950"_s, u"Deniz Gıda Ltd."_s}};
    ASSERT_EQ(cariler(), eklenen);
    EXPECT_EQ(satirlar(u"SELECT IS_IL FROM PEL_CARILER"_s).value(0).value(0), u"İzmir"_s);
    const int id = satirlar(u"SELECT ID FROM PEL_CARILER"_s).value(0).value(0).toInt();

    QString gorulen;
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
        gorulen = f.aUnvani->text();
        f.aUnvani->setText(u"Deniz Gıda A.Ş."_s);
        f.btnTamam->click();
    };
    ASSERT_TRUE(m().Servisler.CariHesapDuzenleKancasi(id)) << mesajlar().toStdString();
    EXPECT_EQ(gorulen, u"Deniz Gıda Ltd."_s);
    const QList<QVector<QVariant>> duzenlenen{{u"C1"_s, u"2024"_s, u"12345678950"_s, u"Deniz Gıda A.Ş."_s}};
    EXPECT_EQ(cariler(), duzenlenen);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // The account card of a known number is that account; an unknown one a new account.
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) { gorulen = f.aUnvani->text(); };
    EXPECT_FALSE(CariKartiniAc(u"12345678950"_s));
    EXPECT_EQ(gorulen, u"Deniz Gıda A.Ş."_s);
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
        gorulen = f.aUnvani->text();
        onerilen = f.aVergiTCNo->text();
    };
    EXPECT_FALSE(CariKartiniAc(u"1234567890"_s));
    EXPECT_EQ(gorulen, QString());
    EXPECT_EQ(onerilen, u"1234567890"_s);
    EXPECT_EQ(cariler(), duzenlenen);
}

// A number that is no tax or identity number, or one another account of the firm and year already has, is
// refused with its message and the pop-up stays open; nothing is stored or changed. The same number in another
// firm is no duplicate.
TEST_F(CariHesaplar, BadAndDuplicateNumbersAreRefusedAndStoreNothing)
{
    const int mevcut = cariEkle(u"C1"_s, u"12345678950"_s, u"Mevcut Cari"_s);
    const int ikinci = cariEkle(u"C1"_s, u"9876543217"_s, u"İkinci Cari"_s);
    cariEkle(u"C2"_s, u"5555555553"_s, u"Başka Firmanın Carisi"_s);
    const QList<QVector<QVariant>> once = cariler();

    struct TDurum
    {
        const char *ad;
        int id; // -1: a new account
        QString no;
        QString mesaj;
    };
    const TDurum durumlar[] = {
        {"same number, new account", -1, u"12345678950"_s, u"zaten kayıtlı"_s},
        {"same number with blanks", -1, u" 9876543217"_s, u"zaten kayıtlı"_s},
        {"edit to another account's number", ikinci, u"12345678950"_s, u"zaten kayıtlı"_s},
        {"nine digits", -1, u"123456789"_s, u"geçerli bir numara değil"_s},
        {"a letter", -1, u"12345A78901"_s, u"geçerli bir numara değil"_s},
        {"edit to a bad number", mevcut, u"1234"_s, u"geçerli bir numara değil"_s},
        {"empty", -1, QString(), u"\"T.C. / Vergi No\" alanını doldurunuz"_s},
    };
    for (const TDurum &d : durumlar) {
        program->mesajlar.clear();
        bool acikKaldi = false;
        cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
            f.aVergiTCNo->setText(d.no);
            f.aUnvani->setText(u"Yeni Unvan"_s);
            f.btnTamam->click();
            acikKaldi = f.isVisible();
        };
        const bool kaydedildi = d.id < 0 ? CariHesapEkle(QString()) : CariHesapDuzenle(d.id);
        EXPECT_FALSE(kaydedildi) << d.ad;
        EXPECT_TRUE(acikKaldi) << d.ad;
        ASSERT_EQ(program->mesajlar.size(), 1) << d.ad << ": " << mesajlar().toStdString();
        EXPECT_TRUE(program->mesajlar.first().contains(d.mesaj)) << d.ad << ": " << mesajlar().toStdString();
        EXPECT_EQ(cariler(), once) << d.ad;
    }

    // The number of another firm's account, and an account's own number on an edit, are taken.
    program->mesajlar.clear();
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
        f.aVergiTCNo->setText(u"5555555553"_s);
        f.aUnvani->setText(u"Aynı Numara Bu Firmada"_s);
        f.btnTamam->click();
    };
    EXPECT_TRUE(CariHesapEkle(QString())) << mesajlar().toStdString();
    cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
        f.aUnvani->setText(u"Mevcut Cari A.Ş."_s);
        f.btnTamam->click();
    };
    EXPECT_TRUE(CariHesapDuzenle(mevcut)) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT COUNT(*) FROM PEL_CARILER WHERE VERGI_TC_NO = '5555555553'"_s).value(0).value(0),
              u"2"_s);
    EXPECT_EQ(satirlar(u"SELECT UNVANI FROM PEL_CARILER WHERE ID = %1"_s.arg(mevcut)).value(0).value(0),
              u"Mevcut Cari A.Ş."_s);
}

// A number whose check digits fail is stored only when the user agrees, and the pop-up stays open when not; all
// zeros, and an identity number beginning with 0, are refused whatever the answer.
TEST_F(CariHesaplar, ANumberWithAWrongCheckDigitAsksBeforeTheSave)
{
    const QString vergiSorusu = u"Vergi numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?"_s;
    const QString kimlikSorusu = u"T.C. kimlik numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?"_s;
    const struct
    {
        QString No;
        TMesajDugmesi Cevap;
        bool Kaydedilir;
        QString Mesaj;
    } durumlar[] = {
        {u"3230512384"_s, dgHayir, true, {}},
        {u"10000000146"_s, dgHayir, true, {}},
        {u"3230512385"_s, dgHayir, false, vergiSorusu},
        {u"3230512385"_s, dgEvet, true, vergiSorusu},
        {u"10000000147"_s, dgHayir, false, kimlikSorusu},
        {u"10000000147"_s, dgEvet, true, kimlikSorusu},
        {u"0000000000"_s, dgEvet, false, u"Yalnız sıfırlardan oluşan bir numara kaydedilemez."_s},
        {u"01111111142"_s, dgEvet, false, u"T.C. kimlik numarası 0 ile başlayamaz."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.No.toStdString());
        calistir(u"DELETE FROM PEL_CARILER"_s);
        program->mesajlar.clear();
        program->MesajCevabi = [&](const QString &) { return d.Cevap; };
        bool acikKaldi = false;
        cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
            f.aVergiTCNo->setText(d.No);
            f.aUnvani->setText(u"Deniz Gıda Ltd."_s);
            f.btnTamam->click();
            acikKaldi = f.isVisible();
        };
        EXPECT_EQ(CariHesapEkle(QString()), d.Kaydedilir);
        EXPECT_EQ(acikKaldi, !d.Kaydedilir);
        EXPECT_EQ(program->mesajlar,
                  d.Mesaj.isEmpty() ? QStringList() : QStringList{u"T.C. / Vergi No : %1\n\n"_s.arg(d.No) + d.Mesaj});
        EXPECT_EQ(cariler().size(), d.Kaydedilir ? 1 : 0);
    }
}

// The pick list shows the working firm's accounts only and finds one by part of its title (Turkish letters in
// any case) or of its number; the row chosen comes back.
TEST_F(CariHesaplar, ThePickListFindsAnAccountByPartOfItsTitleOrNumber)
{
    const int deniz = cariEkle(u"C1"_s, u"12345678950"_s, u"Deniz Gıda Ltd."_s);
    cariEkle(u"C1"_s, u"9876543217"_s, u"Işık Yapı A.Ş."_s);
    cariEkle(u"C1"_s, u"1111111111"_s, u"Ova Tarım"_s);
    cariEkle(u"C2"_s, u"2222222222"_s, u"Deniz Nakliyat"_s);

    struct TArama
    {
        QString metin;
        int gorunen;
    };
    const TArama aramalar[] = {
        {QString(), 3}, {u"deniz"_s, 1}, {u"GIDA"_s, 1}, {u"ışık"_s, 1},     {u"a.ş."_s, 1},
        {u"4567"_s, 1}, {u"1111"_s, 1},  {u"a"_s, 3},    {u"nakliyat"_s, 0}, {u"xyz"_s, 0},
    };
    QList<int> gorunenler;
    cevaplar.Liste = [&](TCariHesapListesi_Sanal &l) {
        for (const TArama &a : aramalar) {
            l.aAra_GY->setText(a.metin);
            gorunenler << l.GorunenSatirSayisi();
        }
        l.aAra_GY->setText(u"45678"_s);
        l.btnTamam->click();
    };
    TCariHesapSecimi secilen;
    ASSERT_TRUE(CariHesapSec(QString(), secilen)) << mesajlar().toStdString();
    for (int i = 0; i < int(std::size(aramalar)); ++i) {
        EXPECT_EQ(gorunenler.value(i), aramalar[i].gorunen) << aramalar[i].metin.toStdString();
    }
    EXPECT_EQ(secilen.ID, deniz);
    EXPECT_EQ(secilen.KimlikNo, u"12345678950"_s);
    EXPECT_EQ(secilen.Unvani, u"Deniz Gıda Ltd."_s);

    // A search text given by the caller applies at once; nothing left to choose chooses nothing.
    cevaplar.Liste = [&](TCariHesapListesi_Sanal &l) {
        gorunenler = {l.GorunenSatirSayisi()};
        l.aAra_GY->setText(u"xyz"_s);
        l.btnTamam->click();
        EXPECT_TRUE(l.isVisible());
    };
    EXPECT_FALSE(CariHesapSec(u"ova"_s, secilen));
    EXPECT_EQ(gorunenler, QList<int>{1});
}

// The "Cari Hesaplar" command of the real program is ready and opens the list in its edit mode: a new account
// is added from it and shows in it at once, and an account is edited from it.
TEST_F(CariHesaplar, TheCurrentAccountsCommandOpensTheListToAddAndEdit)
{
    cariEkle(u"C1"_s, u"1111111111"_s, u"Ova Tarım"_s);
    QAction *komut = program->Komut(u"actBuro_CariHesaplar"_s);
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actBuro_CariHesaplar"_s));

    QStringList adimlar;
    cevaplar.Liste = [&](TCariHesapListesi_Sanal &l) {
        adimlar << u"liste %1 %2"_s.arg(l.btnTamam->text()).arg(l.GorunenSatirSayisi());
        l.aAra_GY->setText(u"12345678950"_s);
        cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
            adimlar << u"yeni %1"_s.arg(f.aVergiTCNo->text());
            f.aUnvani->setText(u"Deniz Gıda Ltd."_s);
            f.btnTamam->click();
        };
        l.btnYeni->click();
        adimlar << u"liste %1"_s.arg(l.GorunenSatirSayisi());
        // The new account has the focus; "Düzenle" opens it.
        cevaplar.Detay = [&](TCariHesapDetay_Sanal &f) {
            adimlar << u"düzenle %1"_s.arg(f.aUnvani->text());
            f.aTelefon->setText(u"2324445566"_s);
            f.btnTamam->click();
        };
        l.btnTamam->click();
        adimlar << (l.isVisible() ? u"açık"_s : u"kapandı"_s);
    };
    m().AksiyonTetiklendi(komut);
    const QStringList beklenen{u"liste Düzenle 1"_s, u"yeni 12345678950"_s, u"liste 2"_s, u"düzenle Deniz Gıda Ltd."_s,
                               u"açık"_s};
    EXPECT_EQ(adimlar, beklenen) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT FIRMA_KODU, TELEFON1 FROM PEL_CARILER WHERE VERGI_TC_NO = '12345678950'"_s),
              (QList<QVector<QVariant>>{{u"C1"_s, u"2324445566"_s}}));
}

// "Kayıtlarda Ara" opens with no amount and finds the working firm's and year's voucher lines by their debit or
// credit amount, by a text in their description, document number or account code, or both; the chosen line's
// voucher comes back.
TEST_F(CariHesaplar, TheSearchInRecordsFindsVoucherLinesByAmountAndText)
{
    const auto satir = [](const QString &firma, int yil, int fisNo, const QString &hesap, const QString &aciklama,
                          const QString &belgeNo, const char *borc, const char *alacak) {
        calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BELGE_NO, BORC, "
                 "ALACAK) VALUES ('%1', %2, '%2-03-01', %3, '%4', '%5', '%6', %7, %8)"_s.arg(firma)
                     .arg(yil)
                     .arg(fisNo)
                     .arg(hesap, aciklama, belgeNo, QString::fromLatin1(borc), QString::fromLatin1(alacak)));
    };
    satir(u"C1"_s, 2024, 1, u"770.01"_s, u"Kira ödemesi"_s, u"K-1"_s, "1250.50", "0");
    satir(u"C1"_s, 2024, 2, u"320.01"_s, u"Deniz faturası"_s, u"A-77"_s, "0", "1250.50");
    satir(u"C1"_s, 2024, 3, u"770.01"_s, u"Kira farkı"_s, u"K-2"_s, "99", "0");
    satir(u"C1"_s, 2024, 4, u"100.01"_s, u"Kasa"_s, u""_s, "1250.49", "0");
    satir(u"C2"_s, 2024, 5, u"770.01"_s, u"Kira ödemesi"_s, u"K-1"_s, "1250.50", "0");
    satir(u"C1"_s, 2023, 6, u"770.01"_s, u"Kira ödemesi"_s, u"K-1"_s, "1250.50", "0");

    struct TArama
    {
        double tutar;
        QString metin;
        QStringList fisler;
    };
    const TArama aramalar[] = {
        {1250.5, QString(), {u"1"_s, u"2"_s}}, {0, u"kira"_s, {u"1"_s, u"3"_s}},
        {1250.5, u"kira"_s, {u"1"_s}},         {0, u"A-77"_s, {u"2"_s}},
        {0, u"770.01"_s, {u"1"_s, u"3"_s}},    {99, u"fatura"_s, {}},
    };
    QAction *komut = program->Komut(u"actMuhasebe_KayitlardaAra"_s);
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    bool acildi = false;
    cevaplar.Arama = [&](TKayitlardaAra_Sanal &a) {
        acildi = true;
        EXPECT_TRUE(a.aTutar->EditValue().isNull());
        for (const TArama &s : aramalar) {
            if (s.tutar != 0)
                a.aTutar->setValue(s.tutar);
            else
                a.aTutar->setEditValue(QVariant());
            a.aMetin->setText(s.metin);
            a.btnAra->click();
            QStringList fisler;
            for (int r = 0; r < a.grSonuc->model()->rowCount(); ++r)
                fisler << a.grSonuc->model()->index(r, 3).data().toString();
            EXPECT_EQ(fisler, s.fisler) << s.tutar << " " << s.metin.toStdString();
        }
        // the cells as shown: the date, each amount on its side and the other side empty
        a.aTutar->setValue(1250.5);
        a.aMetin->clear();
        a.btnAra->click();
        const QAbstractItemModel *sonuc = a.grSonuc->model();
        ASSERT_EQ(sonuc->rowCount(), 2);
        const auto hucreler = [sonuc](int r) {
            QStringList v;
            for (int c : {2, 3, 4, 6, 7})
                v << sonuc->index(r, c).data().toString();
            return v;
        };
        EXPECT_EQ(hucreler(0), (QStringList{u"01.03.2024"_s, u"1"_s, u"770.01"_s, u"1.250,50"_s, QString()}));
        EXPECT_EQ(hucreler(1), (QStringList{u"01.03.2024"_s, u"2"_s, u"320.01"_s, QString(), u"1.250,50"_s}));
        // Neither an amount nor a text: nothing is searched.
        program->mesajlar.clear();
        a.aTutar->setEditValue(QVariant());
        a.aMetin->clear();
        a.btnAra->click();
        EXPECT_EQ(a.grSonuc->model()->rowCount(), 0);
        EXPECT_EQ(program->mesajlar, QStringList{u"Aramak için bir tutar veya bir metin giriniz."_s});
    };
    m().AksiyonTetiklendi(komut);
    EXPECT_TRUE(acildi);

    // The dialog called with an amount searches it; the chosen line gives its voucher.
    cevaplar.Arama = [&](TKayitlardaAra_Sanal &a) {
        EXPECT_DOUBLE_EQ(a.aTutar->Value(), 99);
        a.btnAra->click();
        a.btnTamam->click();
    };
    TKayitlardaAraSecimi secilen;
    ASSERT_TRUE(KayitlardaAra(99, secilen));
    EXPECT_EQ(secilen.FisNo, Currency::Tamsayi(3));
    EXPECT_EQ(QString::number(secilen.ID),
              satirlar(u"SELECT ID FROM PEL_MUH_FIS WHERE FIS_NO = 3"_s).value(0).value(0));
}
