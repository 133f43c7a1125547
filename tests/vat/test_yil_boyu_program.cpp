// A newcomer's whole year in the program as main() starts it, through its commands and screens: a new firm from the
// shipped chart and the office as a firm of its own, the firm records, the sub-accounts, the year's vouchers, the
// monthly VAT closing, the authority's kit, January's VAT return saved, written and sent to the tax office
// stand-in, the cost of goods sold, the reflection, the closings and the next year's opening. Every voucher the
// program makes is checked against a small year computed by hand.
#include "authority/GibOturumu.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "declarations/BeyanKiti.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/BazBeyanname.h"
#include "declarations/ekran/BeyanKitiEkrani.h"
#include "firms/FirmaBilgileri.h"
#include "firms/YeniFirma.h"
#include "firms/YeniYil.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "ledger/FisSatirModeli.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/BilancoKapanisi.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "ledger/ekran/SatilanMalinMaliyeti.h"
#include "ledger/ekran/Yansitma.h"
#include "shell/Merkez.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/KlasorDurumu.h"
#include "tests/support/PaylasilanDosya.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV1Ekrani.h"
#include "vat/ekran/KDV1Ekrani.h"
#include "vat/ekran/KdvKapanisiEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sub-accounts the firm opens under the shipped chart's main accounts; the others it posts to (500, 770, 771,
// 632, 690 ... 590, 570) stay main accounts without sub-accounts. Sales carry their VAT on 391 01, purchases of
// goods on 191 01, both at 18 %.
struct THesap
{
    const char *Kod, *Ad, *KdvHesabi, *Kdv;
};
// The VAT accounts come before the accounts naming them.
const THesap kHesaplar[] = {
    {"100 01", "Merkez Kasa", "", ""},
    {"190 01", "Devreden KDV", "", ""},
    {"191 01", "İndirilecek KDV", "", "18"},
    {"320 01", "Toptancı A.Ş.", "", ""},
    {"360 01", "Ödenecek KDV", "", ""},
    {"391 01", "Hesaplanan KDV", "", "18"},
    {"153 01", "Ticari Mallar", "191 01", ""},
    {"600 01", "Yurtiçi Satışlar", "391 01", ""},
    {"621 01", "Satılan Ticari Mallar Maliyeti", "", ""},
};

// A line typed on the voucher screen; an empty code is a line the screen proposed itself, checked as it stands.
struct TSatir
{
    const char *Kod;
    qint64 Borc, Alacak;
};
struct TFis
{
    QDate Tarih;
    const char *Aciklama;
    QList<TSatir> Satirlar;
};

// The year by hand: the capital paid in, goods bought for 10,000 + 1,800 VAT and sold for 15,000 + 2,700 VAT in
// January, January's VAT paid in February, an office expense of 1,000 in March on the main account 770.
const QList<TFis> kFisler = {
    {QDate(2019, 1, 2), "Sermaye", {{"100 01", 50000, 0}, {"500", 0, 50000}}},
    {QDate(2019, 1, 10), "Mal alışı", {{"153 01", 10000, 0}, {"", 1800, 0}, {"320 01", 0, 11800}}},
    {QDate(2019, 1, 20), "Peşin satış", {{"100 01", 17700, 0}, {"600 01", 0, 15000}, {"", 0, 2700}}},
    {QDate(2019, 2, 15), "Ocak KDV ödemesi", {{"360 01", 900, 0}, {"100 01", 0, 900}}},
    {QDate(2019, 3, 5), "Büro gideri", {{"770", 1000, 0}, {"100 01", 0, 1000}}},
};
const char *const kKdvSatiri[] = {"191 01", "391 01"};

// The figures of the year-end: counted stock of 4,000 out of 10,000 bought, a tax of 1,600 on the result of 8,000.
constexpr qint64 kSayilanStok = 4000;
constexpr qint64 kVergi = 1600;

// The vouchers the program makes, by hand: "account debit credit" of each, sorted.
struct TBeklenenFis
{
    const char *Adim;
    int Yil, OzelKod;
    QStringList Satirlar;
};
const TBeklenenFis kBeklenenler[] = {
    // January: 2,700 calculated less 1,800 deductible, 900 payable on the account the firm record names
    {"KDV kapanışı", 2019, 1, {u"191 01 0 1800"_s, u"360 01 0 900"_s, u"391 01 2700 0"_s}},
    // 10,000 bought, 4,000 counted: 6,000 on 621's sub-account
    {"satılan malın maliyeti", 2019, 9, {u"153 01 0 6000"_s, u"621 01 6000 0"_s}},
    // 770 through 771 into 632, main accounts without sub-accounts
    {"yansıtma", 2019, 11, {u"632 1000 0"_s, u"771 0 1000"_s}},
    // 15,000 of sales less 7,000 of costs: 8,000 into 690
    {"gelir kapanışı", 2019, 8, {u"600 01 15000 0"_s, u"621 01 0 6000"_s, u"632 0 1000"_s, u"690 0 8000"_s}},
    // the tax of 1,600 payable on 370, 6,400 of profit into 590, the cost accounts closed against their reflection
    {"dönem sonucu",
     2019,
     kDonemSonucuOzelKodu,
     {u"370 0 1600"_s, u"590 0 6400"_s, u"690 8000 0"_s, u"691 0 1600"_s, u"691 1600 0"_s, u"692 0 6400"_s,
      u"692 6400 0"_s, u"770 0 1000"_s, u"771 1000 0"_s}},
    // cash 50,000 + 17,700 - 900 - 1,000; the stock counted; the supplier, the tax, the capital and the profit
    {"bilanço kapanışı",
     2019,
     kBilancoKapanisOzelKodu,
     {u"100 01 0 65800"_s, u"153 01 0 4000"_s, u"320 01 11800 0"_s, u"370 1600 0"_s, u"500 50000 0"_s,
      u"590 6400 0"_s}},
    // the closing reversed, the profit carried into 570
    {"açılış",
     2020,
     kAcilisOzelKodu,
     {u"100 01 65800 0"_s, u"153 01 4000 0"_s, u"320 01 0 11800"_s, u"370 0 1600"_s, u"500 0 50000"_s,
      u"570 0 6400"_s}},
};

class YilBoyu : public TGirisliProgramTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        TGirisliProgramTesti::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
        ev = nullptr;
    }

    static void komut(const char *ad)
    {
        QAction *a = aksiyon(ad);
        ASSERT_NE(a, nullptr) << ad;
        m().AksiyonTetiklendi(a);
    }
    static void tikla(QWidget *ekran, const char *dugme)
    {
        auto *b = ekran->findChild<QPushButton *>(QString::fromLatin1(dugme));
        ASSERT_NE(b, nullptr) << dugme;
        b->click();
    }
    template <class E> static void alan(E *ekran, const char *ad, const QVariant &deger)
    {
        TvxEditorTemeli *ed = vxEditoru(ekran->Editor(QString::fromLatin1(ad)));
        ASSERT_NE(ed, nullptr) << ad;
        ed->setEditValue(deger);
    }

    // The lines of the firm's vouchers of a year under a special code: "account debit credit", sorted.
    static QStringList fisSatirlari(int yil, int ozelKod)
    {
        QStringList s;
        for (const QVector<QVariant> &r :
             satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                      "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='YOL1' AND "
                      "F.YIL=%1 AND L.OZEL_FIS_KODU=%2 ORDER BY 1, 2, 3"_s.arg(yil)
                          .arg(ozelKod)))
            s << u"%1 %2 %3"_s.arg(r[0].toString())
                     .arg(DegeriParayaCevir(r[1]).Ondalik())
                     .arg(DegeriParayaCevir(r[2]).Ondalik());
        return s;
    }
    // Every account's balance over the year's lines, "account balance" with the debit side positive, the settled
    // ones left out.
    static QStringList bakiyeler(int yil)
    {
        QStringList s;
        for (const QVector<QVariant> &r :
             satirlar(u"SELECT TRIM(HESAP_KODU), SUM(BORC) - SUM(ALACAK) FROM PEL_MUH_FIS WHERE FIRMA_KODU='YOL1' AND "
                      "YIL=%1 GROUP BY 1 HAVING SUM(BORC) <> SUM(ALACAK) ORDER BY 1"_s.arg(yil)))
            s << u"%1 %2"_s.arg(r[0].toString()).arg(DegeriParayaCevir(r[1]).Ondalik());
        return s;
    }

    // The vouchers of the table's steps up to this one, as the books hold them.
    static void fisleriDenetle(const char *adim)
    {
        for (const TBeklenenFis &b : kBeklenenler) {
            EXPECT_EQ(fisSatirlari(b.Yil, b.OzelKod), b.Satirlar) << b.Adim << " " << mesajlar().toStdString();
            if (qstrcmp(b.Adim, adim) == 0)
                return;
        }
        ADD_FAILURE() << "no step " << adim;
    }

    std::unique_ptr<QTemporaryDir> veri, calisma;
};

} // namespace

TEST_F(YilBoyu, ANewcomersYearFromTheNewFirmToTheNextYearsOpening)
{
    for (const char *d : {"EBYN.xsd", "MUHSGK_21.xsd", "MUHSGK_21_Kodlar.xml"})
        PAYLASILAN_DOSYA_GEREKIR(u"authority/"_s + QLatin1StringView(d));
    program->MesajCevabi = [](const QString &) { return dgEvet; };

    // ---- the office and the firm, each from "Yeni Firma" with the shipped chart's main accounts
    auto *yeni = ac<TBuro_YeniFirma>("actBuro_YeniFirma");
    ASSERT_NE(yeni, nullptr) << mesajlar().toStdString();
    for (const auto &[kod, ad] : {std::pair{u"BURO1"_s, u"Müşavir Büro"_s}, {u"YOL1"_s, u"Yol Ticaret"_s}}) {
        yeni->edFirmaKodu->setText(kod);
        yeni->edFirmaAdi->setText(ad);
        yeni->edYil->setValue(2019);
        ASSERT_EQ(yeni->cbHesapPlani->currentData().toInt(), int(yfhTekDuzen));
        program->mesajlar.clear();
        komut("actIslemler_Kaydet");
        ASSERT_EQ(program->mesajlar, QStringList{u"%1 kodlu firma 2019 yılı için oluşturuldu."_s.arg(kod)});
    }
    EXPECT_GT(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='YOL1' AND YIL=2019"_s), 250);

    // ---- the firm records: the office's own with its login to the tax office, the firm's with its accountant
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    m().FirmaSec(u"BURO1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"BURO1"_s);
    auto *kayit = ac<TBuro_FirmaBilgileri>("actBuro_FirmaBilgileri");
    ASSERT_NE(kayit, nullptr) << mesajlar().toStdString();
    for (const auto &[ad, deger] : {std::pair{"ADI", u"Ayşe"_s},
                                    {"SOYADI", u"Müşavir"_s},
                                    {"VERGI_KIMLIK_NO", u"9876543217"_s},
                                    {"E_POSTA", u"ayse@buro.test"_s},
                                    {"IS_TELEFONU1", u"02165554433"_s},
                                    {"MALIYE_KULLANICI_ADI", gib.KullaniciAdi},
                                    {"MALIYE_PAROLA", gib.Parola},
                                    {"MALIYE_SIFRE", gib.Sifre}})
        alan(kayit, ad, QVariant(deger));
    program->mesajlar.clear();
    komut("actIslemler_Kaydet");
    EXPECT_EQ(program->mesajlar, QStringList{u"Firma bilgileri kaydedildi."_s});

    m().FirmaSec(u"YOL1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"YOL1"_s);
    kayit = ac<TBuro_FirmaBilgileri>("actBuro_FirmaBilgileri");
    ASSERT_NE(kayit, nullptr) << mesajlar().toStdString();
    // a company's title goes in the name field too: the returns write it as the taxpayer's surname
    alan(kayit, "SIRKET", true);
    for (const auto &[ad, deger] : {std::pair{"UNVANI", u"Yol Ticaret Ltd. Şti."_s},
                                    {"ADI", u"Yol Ticaret Ltd. Şti."_s},
                                    {"VERGI_DAIRESI", u"KADIKÖY"_s},
                                    {"VERGI_DAIRESI_KODU", u"34250"_s},
                                    {"VERGI_KIMLIK_NO", u"1234567890"_s},
                                    {"IS_TELEFONU1", u"02125551234"_s},
                                    {"SMMM_ADI_SOYADI", u"Ayşe Müşavir"_s},
                                    {"SMMM_VERGI_KIMLIK_NO", u"9876543217"_s},
                                    {"SMMM_EPOSTA", u"ayse@buro.test"_s},
                                    {"SMMM_TELEFON", u"02165554433"_s},
                                    {"MUHASEBECI_FIRMA_KODU", u"BURO1"_s},
                                    {"DEVREDEN_KDV_HES_KODU", u"190 01"_s},
                                    {"ODENECEK_KDV_HES_KODU", u"360 01"_s}})
        alan(kayit, ad, QVariant(deger));
    program->mesajlar.clear();
    komut("actIslemler_Kaydet");
    EXPECT_EQ(program->mesajlar, QStringList{u"Firma bilgileri kaydedildi."_s});
    ASSERT_EQ(Firma.GercekKod, u"YOL1"_s);

    // ---- the sub-accounts, through the chart's "Yeni"
    auto *plan = ac<TMuhasebe_HesapPlani>("actMuhasebe_HesapPlani");
    ASSERT_NE(plan, nullptr) << mesajlar().toStdString();
    for (const THesap &h : kHesaplar) {
        SCOPED_TRACE(h.Kod);
        program->ModalCevabi = [&h](QDialog &d) {
            auto *p = qobject_cast<TMuhasebeHesapDialog *>(&d);
            if (!p)
                return int(QDialog::Rejected);
            p->edHesapKodu->setText(QString::fromUtf8(h.Kod));
            p->edHesapAdi->setText(QString::fromUtf8(h.Ad));
            p->edKDVHesapKodu->setText(QString::fromUtf8(h.KdvHesabi));
            p->edKDV->setText(QString::fromUtf8(h.Kdv));
            p->btnTamam->click();
            return p->result();
        };
        program->mesajlar.clear();
        komut("actIslemler_Yeni");
        ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        ASSERT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='YOL1' AND YIL=2019 AND "
                       "HESAP_KODU='%1' AND HESAP_TURU=1"_s.arg(QString::fromUtf8(h.Kod))),
                  1);
    }
    program->ModalCevabi = nullptr;

    // ---- the year's vouchers, typed on the voucher screen; the VAT lines are the screen's proposals
    auto *fis = ac<TMuhasebe_Fis>("actMuhasebe_FisGirisEkrani");
    ASSERT_NE(fis, nullptr) << mesajlar().toStdString();
    QAbstractItemModel *md = fis->grFis->model();
    const auto metin = [md](int r, int c) { return md->data(md->index(r, c)).toString(); };
    for (const TFis &f : kFisler) {
        SCOPED_TRACE(f.Aciklama);
        komut("actIslemler_Yeni");
        fis->edTarih->setDate(f.Tarih);
        fis->edAciklama->setText(QString::fromUtf8(f.Aciklama));
        for (int r = 0; r < f.Satirlar.size(); ++r) {
            const TSatir &s = f.Satirlar[r];
            const QString borc = s.Borc ? u"%1,00"_s.arg(s.Borc) : QString();
            const QString alacak = s.Alacak ? u"%1,00"_s.arg(s.Alacak) : QString();
            if (!*s.Kod) {
                EXPECT_EQ(metin(r, fsHesapKodu), QString::fromLatin1(kKdvSatiri[s.Borc ? 0 : 1]));
                EXPECT_EQ(DegeriParayaCevir(md->data(md->index(r, fsBorc), Qt::EditRole)), Currency::Tamsayi(s.Borc));
                EXPECT_EQ(DegeriParayaCevir(md->data(md->index(r, fsAlacak), Qt::EditRole)),
                          Currency::Tamsayi(s.Alacak));
                continue;
            }
            md->setData(md->index(r, fsHesapKodu), QString::fromUtf8(s.Kod));
            md->setData(md->index(r, s.Borc ? fsBorc : fsAlacak), s.Borc ? borc : alacak);
        }
        EXPECT_EQ(fis->lblFark->text(), u"0,00"_s);
        program->mesajlar.clear();
        komut("actIslemler_Kaydet");
        ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    }
    ASSERT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='YOL1' AND YIL=2019"_s), kFisler.size());

    // ---- January's VAT closing
    ASSERT_TRUE(m().CalismaDonemiSec(false, 1));
    auto *kapanisKdv = ac<TMuhasebe_KdvKapanisi>("actMuhasebe_AylikKDVKapanisi");
    ASSERT_NE(kapanisKdv, nullptr) << mesajlar().toStdString();
    program->mesajlar.clear();
    kapanisKdv->btnKaydet->click();
    EXPECT_EQ(mesajlar(), u"Çalıştığınız firmanın 1.Ay KDV Kapanış tahakkuku yapılacaktır. Onaylıyor musunuz ?"_s);
    fisleriDenetle("KDV kapanışı");

    // the year's balances before the year-end, by hand: the VAT settled, the payable paid
    EXPECT_EQ(bakiyeler(2019), (QStringList{u"100 01 65800"_s, u"153 01 10000"_s, u"320 01 -11800"_s, u"500 -50000"_s,
                                            u"600 01 -15000"_s, u"770 1000"_s}));

    // ---- the authority's kit, taken through its command from the authority's files and a list of valid returns
    veri = std::make_unique<QTemporaryDir>();
    calisma = std::make_unique<QTemporaryDir>();
    const auto klasorleriGeriAl = qScopeGuard([] {
        ProgramVeriKlasoruAta(QString());
        TBazBeyanname::XsdKlasoruAta(QString());
        BeyanCalismaKlasoruAta(QString());
    });
    QDir().mkpath(veri->filePath(u"ebyn"_s));
    for (const QString &d : QDir(ProgramVeriKlasoru() + u"/ebyn"_s).entryList(QDir::Files))
        if (!d.startsWith(u"gecerliBeyannameler"_s))
            QFile::copy(ProgramVeriKlasoru() + u"/ebyn/"_s + d, veri->filePath(u"ebyn/"_s + d));
    QFile::copy(QStringLiteral(KDV_TEST_VERI) + u"/ebyn_kdv1/KDV1_27_Kodlar.xml"_s,
                veri->filePath(u"ebyn/KDV1_27_Kodlar.xml"_s));
    ProgramVeriKlasoruAta(veri->path());
    TBazBeyanname::XsdKlasoruAta(QStringLiteral(KDV_TEST_VERI) + u"/KDV1_beyanli_xsd"_s);
    BeyanCalismaKlasoruAta(calisma->path());
    QTemporaryDir kit;
    for (const char *d : {"EBYN.xsd", "MUHSGK_21.xsd", "MUHSGK_21_Kodlar.xml"})
        ASSERT_TRUE(DosyaYaz(kit.filePath(u"eBeyanname/"_s + QLatin1StringView(d)),
                             DosyaBaytlari(PaylasilanDosya(u"authority/"_s + QLatin1StringView(d)))));
    ASSERT_TRUE(DosyaYaz(kit.filePath(u"eBeyanname/gecerliBeyannameler.xml"_s),
                         "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\r\n<beyannameler>\r\n<beyanname><kod>KDV1"
                         "</kod><versiyon>27</versiyon><yayimTarihi>01.01.2018</yayimTarihi></beyanname>\r\n"
                         "</beyannameler>\r\n"));
    auto *kitEkrani = ac<TBeyanname_DosyalariGuncelle>("actBeyanname_DosyalariGuncelle");
    ASSERT_NE(kitEkrani, nullptr) << mesajlar().toStdString();
    kitEkrani->KitAta(kit.path());
    program->mesajlar.clear();
    ASSERT_TRUE(kitEkrani->Guncelle()) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"4 dosya veri klasörüne alındı."_s)) << mesajlar().toStdString();

    // ---- January's VAT return: prepared from the books, saved, written with the office as preparer and sent
    ProgramdaCalistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                      "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), gib.Adres()));
    gib.YuklemeYaniti = TGibTestSunucusu::Json({{"paketOid", "PKT1"}});
    auto *kdv1 = ac<TBeyanname_KDV1>("actBeyanname_KDV1");
    ASSERT_NE(kdv1, nullptr) << mesajlar().toStdString();
    kdv1->DonemSec(bdtAylik, 1);
    EXPECT_EQ(kdv1->XMLVersiyon, 27);
    program->mesajlar.clear();
    kdv1->VelnaForm1->Hazirla();
    EXPECT_EQ(kdv1->gui->aToplamMatrah->Tutar(), Currency::Tamsayi(15000)) << mesajlar().toStdString();
    EXPECT_EQ(kdv1->gui->aToplamKDV->Tutar(), Currency::Tamsayi(2700));
    EXPECT_EQ(kdv1->gui->aOdenmesiGerekenKDV->Tutar(), Currency::Tamsayi(900));
    program->mesajlar.clear();
    kdv1->VelnaForm1->Kayit();
    const auto beyan = satirlar(u"SELECT XML_DOSYA, ODENECEK, SEMA_DURUMU FROM PEL_BYN_BEYANNAMELER WHERE "
                                "FIRMA_KODU='YOL1'"_s);
    ASSERT_EQ(beyan.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(beyan[0][1].value<Currency>(), Currency::Tamsayi(900));
    EXPECT_EQ(beyan[0][2].toInt(), int(TSemaKontrolDurumu::Gecerli)) << beyan[0][0].toString().toStdString();

    program->ModalCevabi = [kod = gib.DogrulamaKodu](QDialog &d) { return GibGirisiniYanitla(d, kod); };
    program->mesajlar.clear();
    kdv1->VelnaForm1->InterneteGonder();
    program->ModalCevabi = nullptr;
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].endsWith(u"isimli paket başarıyla gönderilmiştir."_s)) << mesajlar().toStdString();
    const QStringList xmller = QDir(calisma->filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files);
    ASSERT_EQ(xmller.size(), 1);
    QFile xmlDosyasi(calisma->filePath(u"XMLBeyan/"_s + xmller[0]));
    ASSERT_TRUE(xmlDosyasi.open(QIODevice::ReadOnly));
    // the file is in the authority's single-byte Turkish code page: its ASCII parts are read as they stand
    const QString xml = QString::fromLatin1(xmlDosyasi.readAll()).simplified().replace(u"> <"_s, u"><"_s);
    const char *const parcalar[] = {
        "<beyanname kodVer=\"KDV1_27\"",
        "<idari><vdKodu>034250</vdKodu><donem><tip>aylik</tip><yil>2019</yil><ay>1</ay></donem></idari>",
        "<mukellef><vergiNo>1234567890</vergiNo><soyadi>YOL T",
        "<duzenleyen><vergiNo>9876543217</vergiNo><soyadi>M",
        "<eposta>ayse@buro.test</eposta><alanKodu>216</alanKodu><telNo>5554433</telNo></duzenleyen>",
        "<tevkifatUygulanmayan><matrah>15000</matrah><oran>18</oran><vergi>2700</vergi></tevkifatUygulanmayan>",
        "<indirim><indirimTuru>102</indirimTuru><vergi>1800</vergi></indirim>",
        "<odenmesiGerekenKDV>900</odenmesiGerekenKDV>",
        "<sonrakiDonemeDevredenKDV>0</sonrakiDonemeDevredenKDV>",
    };
    for (const char *parca : parcalar) {
        EXPECT_TRUE(xml.contains(QLatin1StringView(parca))) << parca << "\n" << xml.toStdString();
    }
    // the packet reached the stand-in, in a session of the office's login
    int yuklemeler = 0;
    for (const TTestIstegi &i : std::as_const(gib.Sunucu.Istekler))
        yuklemeler += i.Yol == "/intvrg_server/fileUpload" && !i.Govde.isEmpty();
    EXPECT_EQ(yuklemeler, 1);
    EXPECT_EQ(gib.Tokenlar.size(), 1);
    EXPECT_EQ(gib.CikisTokenlari, gib.Tokenlar);

    // ---- the cost of goods sold, the count typed
    auto *smm = ac<TMuhasebe_SatilanMalinMaliyeti>("actMuhasebe_SatilanMalinMaliyeti");
    ASSERT_NE(smm, nullptr) << mesajlar().toStdString();
    tikla(smm, "btnHazirla");
    ASSERT_EQ(smm->mdStoklar->rowCount(), 1) << mesajlar().toStdString();
    smm->mdStoklar->item(0, 5)->setText(u"%1"_s.arg(kSayilanStok));
    program->mesajlar.clear();
    tikla(smm, "btnFisOlustur");
    EXPECT_EQ(mesajlar(), u"Dönem Başı Stok : 0,00\nDönem İçi Alışlar : 10.000,00\nİadeler ve Çıkışlar : 0,00\n"
                          "Dönem Sonu Stok : 4.000,00\nSatılan Malın Maliyeti : 6.000,00\n\n31.12.2019 tarihli fişle "
                          "621 01 hesabına kaydedilecek. Onaylıyor musunuz ?"_s);
    fisleriDenetle("satılan malın maliyeti");

    // ---- the reflection of the fixed pairs
    auto *yansitma = ac<TMuhasebe_Yansitma7A7B>("actMuhasebe_Yansitma7A7B");
    ASSERT_NE(yansitma, nullptr) << mesajlar().toStdString();
    tikla(yansitma, "btnHazirla");
    program->mesajlar.clear();
    tikla(yansitma, "btnFisOlustur");
    EXPECT_EQ(mesajlar(), u"770 → 771 → 632 : 1.000,00\n\nToplam 1.000,00 tutarındaki yansıtma 31.12.2019 tarihli "
                          "fişle kaydedilecek. Onaylıyor musunuz ?"_s);
    fisleriDenetle("yansıtma");

    // ---- the income closing into 690, the balance-sheet closing with the tax typed
    auto *gelir = ac<TMuhasebe_GelirHesaplarininKapanisi>("actMuhasebe_GelirHesaplarininKapanisi");
    ASSERT_NE(gelir, nullptr) << mesajlar().toStdString();
    program->mesajlar.clear();
    ASSERT_TRUE(gelir->KapanisYap()) << mesajlar().toStdString();
    EXPECT_EQ(mesajlar(), u"Gelir tablosu hesapları 31.12.2019 tarihli kapanış fişiyle 690 hesabına kapatılacak. "
                          "Onaylıyor musunuz ?"_s);
    fisleriDenetle("gelir kapanışı");

    auto *bilanco = ac<TMuhasebe_BilancoKapanisi>("actMuhasebe_BilancoKapanisi");
    ASSERT_NE(bilanco, nullptr) << mesajlar().toStdString();
    bilanco->aVergi->setText(u"%1,00"_s.arg(kVergi));
    program->mesajlar.clear();
    bilanco->btnKapanis->click();
    EXPECT_EQ(bilanco->lblSonuc->text(), u"Kapanış fişleri oluşturuldu."_s) << mesajlar().toStdString();
    EXPECT_EQ(mesajlar(), u"31.12.2019 tarihli kapanış fişleriyle dönem sonucu ve bilanço hesapları kapatılacak. "
                          "Onaylıyor musunuz ?"_s);
    fisleriDenetle("bilanço kapanışı");
    // after every closing nothing is left open
    EXPECT_EQ(bakiyeler(2019), QStringList());

    // ---- the next year: carried, and opened from the closing with 590 into 570
    program->mesajlar.clear();
    auto *devir = ac<TBuro_YeniYilaDevir>("actBuro_YeniYilaDevir");
    ASSERT_NE(devir, nullptr) << mesajlar().toStdString();
    devir->btnDevret->click();
    EXPECT_EQ(program->mesajlar, (QStringList{u"YOL1 kodlu firmanın 2019 yılı 2020 yılına devredilecek. Devam edilsin "
                                              "mi?"_s,
                                              u"YOL1 kodlu firma 2020 yılına devredildi."_s,
                                              u"2020 yılının açılışı 2019 yılının kapanışından yapılsın mı?"_s,
                                              u"2020 yılının açılışı yapıldı."_s}));
    fisleriDenetle("açılış");
    EXPECT_EQ(bakiyeler(2020), (QStringList{u"100 01 65800"_s, u"153 01 4000"_s, u"320 01 -11800"_s, u"370 -1600"_s,
                                            u"500 -50000"_s, u"570 -6400"_s}));
}
