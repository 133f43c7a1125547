// The VAT return no. 1 opened by its command in the program as main() starts it: the result as cells change, the
// ratios a partial-withholding kind offers, the preparation from the books, the save checks, a saved return with
// its register columns and its version's schema, the POS difference and a version the bindings do not describe.
#include "authority/GibOturumu.h"
#include "authority/ekran/GibBaglan.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/Firma.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/ekran/KodSecimListesi.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV1Ekrani.h"
#include "ui_KodSecimListesi.h"
#include "vat/KDV1Yazici.h"
#include "vat/ekran/KDV1Ekrani.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 l, qint64 kurus = 0)
{
    return Currency::Tamsayi(l) + Currency::HamDegerden(kurus * 100);
}

class KDV1Ekrani : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        DesenFirmasiEkle(u"KD1"_s, u"Katma"_s, u"MK1"_s);
        // the chart and March's sales of 5,000 at 18 %
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                          "KDV_HESAP_KODU, KDV_TUR_KODU, KDV) VALUES (2019, 'KD1', '600 01', 'Satışlar', 1, '391 01', "
                          "'0', 0)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                          "KDV_HESAP_KODU, KDV_TUR_KODU, KDV) VALUES (2019, 'KD1', '391 01', 'Hesaplanan KDV', 1, '', "
                          "'0', 18)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                          "KDV_HESAP_KODU, KDV_TUR_KODU, KDV, IND_KDV_TIPI) VALUES (2019, 'KD1', '191 01', "
                          "'İndirilecek KDV', 1, '', '0', 18, 0)"_s);
        // January: sales of 2,000 with their VAT and a deduction of 100
        for (const char *s : {"'600 01', 0, 2000", "'391 01', 0, 360", "'191 01', 100, 0"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, "
                              "ALACAK, FIS_TIPI, ACIKLAMA) VALUES (2019, 'KD1', 902, 902, '2019-01-15', %1, 0, "
                              "'15/01/2019*A 2*Satış')"_s.arg(QLatin1String(s)));
        for (const char *s : {"'600 01', 0, 5000", "'391 01', 0, 900"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, "
                              "ALACAK, FIS_TIPI, ACIKLAMA) VALUES (2019, 'KD1', 901, 901, '2019-03-10', %1, 0, "
                              "'10/03/2019*A 1*Satış')"_s.arg(QLatin1String(s)));
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        DesenKlasorleriniHazirla(u"KDV1_1_xsd"_s, u"KD1"_s);
        // the binding's schema with the nothing-to-declare element optional, as a return with something to declare
        // leaves it out
        TBazBeyanname::XsdKlasoruAta(QStringLiteral(KDV_TEST_VERI) + u"/KDV1_beyanli_xsd"_s);
        // the code lists and the valid versions of this return
        const QString kaynak = QStringLiteral(KDV_TEST_VERI) + u"/ebyn_kdv1"_s;
        for (const QString &d : QDir(kaynak).entryList(QDir::Files))
            QFile::copy(kaynak + u'/' + d, veri->filePath(u"ebyn/"_s + d));
        ProgramdaCalistir(u"DELETE FROM PEL_GIB_POS"_s);
    }
    TBeyanname_KDV1 *ac(int ay = 3)
    {
        QAction *a = program->Komut(u"actBeyanname_KDV1"_s);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        auto *f = qobject_cast<TBeyanname_KDV1 *>(GlobalVelnaProje->AktifForm.data());
        if (f)
            f->DonemSec(bdtAylik, ay);
        return f;
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(u"SELECT BEYAN_TIPI, BEYAN_DONEMI, XML_DOSYA, SEMA_DURUMU, ODENECEK, "
                                  "KUMULATIF_MATRAH, VERGI_TOPLAMI, INDIRIMLER_TOPLAMI, SONRAKI_DONEME_DEVIR, "
                                  "ONCEKI_DONEM_DEVIR FROM PEL_BYN_BEYANNAMELER"_s);
    }
    static void para(TBeyanname_KDV1 *f, const char *g, int k, const char *uye, Currency c)
    {
        hucre(f, g, k, uye, QVariant::fromValue(c));
    }
    // 5,000 at 18 %, 100 to be added and a deduction of 400 spread over the rate.
    static void doldur(TBeyanname_KDV1 *f)
    {
        hucre(f, "grTevkifatUygulanmayanlar", 0, "ORAN", u"18"_s);
        para(f, "grTevkifatUygulanmayanlar", 0, "MATRAH", TL(5000));
        f->gui->aIlaveEdilecekKDV->setDeger(QVariant::fromValue(TL(100)));
        hucre(f, "grIndirimler", 0, "INDIRIMTURU", u"102"_s);
        para(f, "grIndirimler", 0, "VERGI", TL(400));
        hucre(f, "grIndirilecekKDVODler", 0, "ORAN", u"18"_s);
        para(f, "grIndirilecekKDVODler", 0, "KDVTUTARI", TL(400));
    }
};

} // namespace

TEST_F(KDV1Ekrani, TheResultFollowsTheCells)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"KDV 1 BEYANNAMESİ"_s);
    EXPECT_EQ(f->ui->aDonemTipi->count(), 2);
    EXPECT_EQ(f->XMLVersiyon, 27);
    // the annexes of version 27: the lists of the earlier versions are hidden
    EXPECT_TRUE(f->gui->EkSayfalar->isTabVisible(f->gui->EkSayfalar->indexOf(f->gui->TabEk01)));
    EXPECT_TRUE(f->gui->EkSayfalar->isTabVisible(f->gui->EkSayfalar->indexOf(f->gui->TabEk04)));
    EXPECT_FALSE(f->gui->EkSayfalar->isTabVisible(f->gui->EkSayfalar->indexOf(f->gui->TabEk05)));
    EXPECT_FALSE(f->gui->EkSayfalar->isTabVisible(f->gui->EkSayfalar->indexOf(f->gui->TabEk08)));
    doldur(f);
    EXPECT_EQ(deger(f, "grTevkifatUygulanmayanlar", 0, "VERGI").value<Currency>(), TL(900));
    EXPECT_EQ(deger(f, "grIndirilecekKDVODler", 0, "BEDEL").value<Currency>(), TL(2222, 22));
    EXPECT_EQ(f->gui->aToplamKDV->Tutar(), TL(1000));
    EXPECT_EQ(f->gui->aOdenmesiGerekenKDV->Tutar(), TL(600));
    EXPECT_EQ(f->gui->aIadeEdilmesiGerekenKDV->Tutar(), Currency());
    EXPECT_EQ(f->gui->aSonrakiDonemeDevredenKDV->Tutar(), Currency());
    // deductions of 1,400 with 300 refundable: nothing to pay, 300 refunded, 100 carried on
    para(f, "grIndirimler", 0, "VERGI", TL(1400));
    hucre(f, "grTamIstisnalar", 0, "ISLEMTURU", u"301"_s);
    para(f, "grTamIstisnalar", 0, "TESLIMVEHIZMETTUTARI", TL(2000));
    para(f, "grTamIstisnalar", 0, "YUKLENILENKDV", TL(300));
    EXPECT_EQ(f->gui->aOdenmesiGerekenKDV->Tutar(), Currency());
    EXPECT_EQ(f->gui->aIadeEdilmesiGerekenKDV->Tutar(), TL(300));
    EXPECT_EQ(f->gui->aSonrakiDonemeDevredenKDV->Tutar(), TL(100));
    EXPECT_EQ(f->gui->aTeslimVeHizmetAylik->Tutar(), TL(7000));
}

// The grids show their amounts grouped, as the fields beside them do, whether the cell holds an amount or the text
// typed in; the value an editor gets stays the exact one held.
TEST_F(KDV1Ekrani, TheGridsShowAmountsGroupedAndKeepThemExact)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const char *g = "grTevkifatUygulanmayanlar";
    TGridGorunumu *m = f->Model(QString::fromLatin1(g));
    const auto gorunen = [&](int k, const char *uye) {
        return m->data(m->index(k, f->Sutun(QString::fromLatin1(g), QString::fromLatin1(uye)))).toString();
    };
    hucre(f, g, 0, "ORAN", u"18"_s);
    para(f, g, 0, "MATRAH", TL(54000));
    EXPECT_EQ(gorunen(0, "MATRAH"), u"54.000,00"_s);
    EXPECT_EQ(gorunen(0, "VERGI"), u"9.720,00"_s);
    const struct
    {
        QVariant Hucre;
        QString Gorunen;
    } durumlar[] = {
        {QVariant::fromValue(TL(1234567, 89)), u"1.234.567,89"_s},
        {QVariant::fromValue(TL(-2500)), u"-2.500,00"_s},
        {u"10000,00"_s, u"10.000,00"_s},
        {u"10.000,5"_s, u"10.000,50"_s},
        {QVariant::fromValue(TL(999)), u"999,00"_s},
        {QString(), QString()},
        {u"on bin"_s, u"on bin"_s},
    };
    const int matrah = f->Sutun(QString::fromLatin1(g), u"MATRAH"_s);
    for (const auto &d : durumlar) {
        hucre(f, g, 1, "MATRAH", d.Hucre);
        EXPECT_EQ(gorunen(1, "MATRAH"), d.Gorunen) << d.Hucre.toString().toStdString();
        EXPECT_EQ(m->data(m->index(1, matrah), Qt::EditRole), d.Hucre) << d.Gorunen.toStdString();
    }
    // a text column is shown as held
    EXPECT_EQ(gorunen(0, "ORAN"), u"18"_s);
}

TEST_F(KDV1Ekrani, APartialWithholdingKindOffersItsRatios)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const char *g = "grKismiTevkifatUygulananlar";
    hucre(f, g, 0, "KISMITEVKIFATUYGULANANISLEMTURU", u"601"_s);
    EXPECT_EQ(f->TevkifatOraniSecenekleri(QString::fromLatin1(g), 0), (QStringList{u"5/10"_s, u"9/10"_s}));
    EXPECT_EQ(deger(f, g, 0, "TEVKIFATORANI").toString(), u"5/10"_s);
    hucre(f, g, 0, "ORAN", u"18"_s);
    para(f, g, 0, "MATRAH", TL(1000));
    EXPECT_EQ(deger(f, g, 0, "VERGI").value<Currency>(), TL(90));
    TGridGorunumu *m = f->Model(QString::fromLatin1(g));
    const int oran = f->Sutun(QString::fromLatin1(g), u"TEVKIFATORANI"_s);
    EXPECT_TRUE(m->flags(m->index(0, oran)) & Qt::ItemIsEditable);
    hucre(f, g, 0, "TEVKIFATORANI", u"9/10"_s);
    EXPECT_EQ(deger(f, g, 0, "VERGI").value<Currency>(), TL(18));
    // a kind of one ratio takes it and locks the column
    hucre(f, g, 1, "KISMITEVKIFATUYGULANANISLEMTURU", u"602"_s);
    EXPECT_EQ(deger(f, g, 1, "TEVKIFATORANI").toString(), u"9/10"_s);
    EXPECT_FALSE(m->flags(m->index(1, oran)) & Qt::ItemIsEditable);
    EXPECT_EQ(f->gui->aKismiVergiToplami->Tutar(), TL(18));
    // a double click on the kind offers the declaration's list; the chosen kind brings its ratios
    program->ModalCevabi = [](QDialog &d) {
        auto &k = static_cast<TKodSecimListesi_Sanal &>(d);
        k.Ara(u"Yapım"_s);
        QTest::keyClick(k.ui->grListe, Qt::Key_Return);
        return d.result();
    };
    auto *v = f->findChild<QTableView *>(QString::fromLatin1(g));
    ASSERT_NE(v, nullptr);
    Q_EMIT v->doubleClicked(m->index(1, f->Sutun(QString::fromLatin1(g), u"KISMITEVKIFATUYGULANANISLEMTURU"_s)));
    program->ModalCevabi = nullptr;
    EXPECT_EQ(deger(f, g, 1, "KISMITEVKIFATUYGULANANISLEMTURU").toString(), u"601"_s);
    EXPECT_EQ(f->TevkifatOraniSecenekleri(QString::fromLatin1(g), 1), (QStringList{u"5/10"_s, u"9/10"_s}));
}

TEST_F(KDV1Ekrani, PreparedFromTheBooks)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->VelnaForm1->Hazirla();
    const char *g = "grTevkifatUygulanmayanlar";
    ASSERT_GE(f->Model(QString::fromLatin1(g))->KayitSayisi(), 1) << mesajlar().toStdString();
    EXPECT_EQ(deger(f, g, 0, "ORAN").toString(), u"18"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, g, 0, "MATRAH")), TL(5000));
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, g, 0, "VERGI")), TL(900));
    EXPECT_EQ(f->gui->aOdenmesiGerekenKDV->Tutar(), TL(900));
    // the booked VAT equals the declared one: no difference to paint
    TGridGorunumu *m = f->Model(QString::fromLatin1(g));
    EXPECT_FALSE(m->data(m->index(0, f->Sutun(QString::fromLatin1(g), u"BEYANFARKI"_s)), Qt::ForegroundRole).isValid());
    m->setDeger(0, f->Sutun(QString::fromLatin1(g), u"BEYANFARKI"_s), QVariant::fromValue(-TL(5)));
    EXPECT_EQ(
        m->data(m->index(0, f->Sutun(QString::fromLatin1(g), u"BEYANFARKI"_s)), Qt::ForegroundRole).value<QColor>(),
        QColor(Qt::blue));
    // run again, the row is overwritten, not added to
    f->VelnaForm1->Hazirla();
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, g, 0, "MATRAH")), TL(5000));
    EXPECT_EQ(f->gui->aToplamMatrah->Tutar(), TL(5000));
}

TEST_F(KDV1Ekrani, EmptyTablesAreRefusedAndAFilledReturnIsStored)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"1.\tTevkifat Uygulanmayan İşlemler, Kısmi Tevkifat Uygulanan "
                                              "İşlemler, Diğer İşlemler veya İndirimler tablolarından en az birinde "
                                              "bilgi bulunmalıdır."_s))
        << mesajlar().toStdString();

    doldur(f);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), int(btKDV1));
    EXPECT_EQ(r[0][1].toInt(), 3);
    EXPECT_EQ(r[0][3].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << "\n"
                                                                 << r[0][2].toString().toStdString();
    EXPECT_EQ(r[0][4].value<Currency>(), TL(600));
    EXPECT_EQ(r[0][5].value<Currency>(), TL(5000));
    EXPECT_EQ(r[0][6].value<Currency>(), TL(1000));
    EXPECT_EQ(r[0][7].value<Currency>(), TL(400));
    EXPECT_TRUE(r[0][2].toString().contains(u"<odenmesiGerekenKDV>600</odenmesiGerekenKDV>"_s))
        << r[0][2].toString().toStdString();
    EXPECT_TRUE(r[0][2].toString().contains(u"kodVer=\"KDV1_27\""_s)) << r[0][2].toString().toStdString();
}

// A stored carry-over comes back as the "101" deduction when the books give none.
TEST_F(KDV1Ekrani, TheStoredCarryOverBecomesTheFirstDeduction)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    doldur(f);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    ProgramdaCalistir(u"UPDATE PEL_BYN_BEYANNAMELER SET ONCEKI_DONEM_DEVIR = 1500"_s);
    f->DonemSec(bdtAylik, 4);
    f->DonemSec(bdtAylik, 3);
    f->VelnaForm1->Hazirla();
    EXPECT_EQ(deger(f, "grIndirimler", 0, "INDIRIMTURU").toString(), u"101"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, "grIndirimler", 0, "VERGI")), TL(1500));
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][9].value<Currency>(), TL(1500));
}

TEST_F(KDV1Ekrani, ADifferingPosAmountWarnsAndKeepsTheSave)
{
    ProgramdaCalistir(u"INSERT INTO PEL_GIB_POS (YIL, FIRMA_KODU, AY, TUTAR) VALUES (2019, 'KD1', 3, 750)"_s);
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->GibPosTutari(), TL(750));
    doldur(f);
    f->gui->aKrediKarti->setDeger(QVariant::fromValue(TL(500)));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"GİB'den sorgulanan pos tutarı ile beyan ettiğiniz pos tutarı arasında fark "
                                    "var."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(f->ui->TabKontrol->currentWidget(), f->gui->TabSonuc);
    // the same amount raises nothing
    f->gui->aKrediKarti->setDeger(QVariant::fromValue(TL(750)));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_FALSE(mesajlar().contains(u"pos tutarı"_s)) << mesajlar().toStdString();
}

TEST_F(KDV1Ekrani, AVersionBeyondTheBindingsIsNeitherStoredNorSent)
{
    TBeyanname_KDV1 *f = ac(12);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->XMLVersiyon, 31);
    doldur(f);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(program->mesajlar[0].trimmed(), u"KDV1_31 sürümü bu ekranda tanımlı değil."_s)
        << mesajlar().toStdString();
}

// Where both paths describe one period they carry the same values: the screen's document and the text path's,
// both of the version the valid list gives for January (27), for January.
TEST_F(KDV1Ekrani, TheScreenAndTheTextPathAgreeOnJanuary)
{
    TBeyanname_KDV1 *f = ac(1);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->VelnaForm1->Hazirla();
    EXPECT_EQ(f->gui->aOdenmesiGerekenKDV->Tutar(), TL(260)) << mesajlar().toStdString();
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    const QString ekran = r[0][2].toString();
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    KDV1XmlOlustur(u"KD1"_s, 1, 2019, &b, false);
    const QString metin = QString::fromLatin1(b.data());
    ASSERT_TRUE(metin.contains(u"kodVer=\"KDV1_27\""_s)) << metin.toStdString();
    // an amount's text without its trailing zeros
    auto deger = [](const QString &xml, const QString &ad) {
        const QRegularExpressionMatch m = QRegularExpression(u"<%1>([^<]*)</%1>"_s.arg(ad)).match(xml);
        QString t = m.captured(1).trimmed().replace(u',', u'.');
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
        return t;
    };
    const struct
    {
        const char *ad, *beklenen;
    } alanlar[] = {{"toplamMatrah", "2000"},     {"hesaplananKDV", "360"},      {"toplamKDV", "360"},
                   {"indirimlerToplami", "100"}, {"odenmesiGerekenKDV", "260"}, {"sonrakiDonemeDevredenKDV", "0"}};
    for (const auto &a : alanlar) {
        const QString ad = QString::fromLatin1(a.ad);
        EXPECT_EQ(deger(ekran, ad), QString::fromLatin1(a.beklenen)) << a.ad << "\n" << ekran.toStdString();
        EXPECT_EQ(deger(metin, ad), deger(ekran, ad)) << a.ad << "\n" << metin.toStdString();
    }
}

// The taxpayer's names on the screen's return are the text path's: a person's surname and name, and for a company
// the title kept in the name field, written as the surname.
TEST_F(KDV1Ekrani, TheTaxpayersNamesOnTheScreenAreTheTextPathsForAPersonAndACompany)
{
    const auto geriAl =
        qScopeGuard([] { ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET = 0 WHERE FIRMA_KODU = 'KD1'"_s); });
    const struct
    {
        int Sirket;
        const char *Mukellef;
    } durumlar[] = {{0, "<mukellef><vergiNo>1234567890</vergiNo><soyadi>LTD</soyadi><adi>KATMA</adi>"},
                    {1, "<mukellef><vergiNo>1234567890</vergiNo><soyadi>KATMA</soyadi><adi>LTD</adi>"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Sirket);
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET = %1 WHERE FIRMA_KODU = 'KD1'"_s.arg(d.Sirket));
        for (QWidget *w : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(w))
                delete w;
        m().FirmaSec(u"KD1"_s, 2019);
        ASSERT_EQ(Firma.Genel.Sirket, d.Sirket == 1);
        TBeyanname_KDV1 *f = ac(1);
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        f->VelnaForm1->Hazirla();
        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        const auto r = satirlar();
        ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        KDV1XmlOlustur(u"KD1"_s, 1, 2019, &b, false);
        const auto mukellef = [](const QString &xml) {
            const QString duz = xml.simplified().replace(u"> <"_s, u"><"_s);
            return QRegularExpression(u"<mukellef>.*?</mukellef>"_s).match(duz).captured(0);
        };
        const QString ekran = mukellef(r[0][2].toString());
        EXPECT_TRUE(ekran.startsWith(QLatin1StringView(d.Mukellef))) << ekran.toStdString();
        EXPECT_EQ(mukellef(QString::fromLatin1(b.data())), ekran);
    }
}

// The text path's return stored in the register as the worksheet stores it is what the screen opens for the period,
// in the version the valid list gives: January's 27, November's 30 (the text path's own, above the published
// tables').
TEST_F(KDV1Ekrani, TheTextPathsReturnIsShownOnTheScreenInEachVersion)
{
    // November: sales of 3,000 with their VAT and a deduction of 40
    for (const char *s : {"'600 01', 0, 3000", "'391 01', 0, 540", "'191 01', 40, 0"})
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, "
                          "ALACAK, FIS_TIPI, ACIKLAMA) VALUES (2019, 'KD1', 911, 911, '2019-11-12', %1, 0, "
                          "'12/11/2019*A 3*Satış')"_s.arg(QLatin1String(s)));
    const auto geriAl = qScopeGuard([] { ProgramdaCalistir(u"DELETE FROM PEL_MUH_FIS WHERE FIS_NO = 911"_s); });
    // the code lists of version 30 are those of 27
    QFile::copy(veri->filePath(u"ebyn/KDV1_27_Kodlar.xml"_s), veri->filePath(u"ebyn/KDV1_30_Kodlar.xml"_s));
    const struct
    {
        int ay, surum;
        Currency matrah, vergi, indirim, odenecek;
    } donemler[] = {{1, 27, TL(2000), TL(360), TL(100), TL(260)}, {11, 30, TL(3000), TL(540), TL(40), TL(500)}};
    for (const auto &d : donemler) {
        SCOPED_TRACE(d.ay);
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        // this firm's draft carries the writer's messages; it is stored all the same, as not validated
        const bool yazildi = KDV1XmlOlustur(u"KD1"_s, d.ay, 2019, &b, false);
        ASSERT_TRUE(yazildi);
        ASSERT_TRUE(b.data().contains(u"kodVer=\"KDV1_%1\""_s.arg(d.surum).toLatin1())) << b.data().toStdString();
        const TBeyannameKaydiSonucu kayit =
            BeyannameKaydiYaz(&b, u"KD1"_s, 2019, BeyannameAnahtari(btKDV1, 0, d.ay, TDonemBicimi::Ay), false,
                              YazimSonucu(yazildi), QStringLiteral(KDV_TEST_VERI) + u"/KDV1_beyanli_xsd"_s);
        ASSERT_TRUE(kayit.Yazildi);
        program->mesajlar.clear();
        TBeyanname_KDV1 *f = ac(d.ay);
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(f->XMLVersiyon, d.surum);
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        const char *g = "grTevkifatUygulanmayanlar";
        EXPECT_EQ(deger(f, g, 0, "ORAN").toString(), u"18"_s);
        EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, g, 0, "MATRAH")), d.matrah);
        EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, g, 0, "VERGI")), d.vergi);
        EXPECT_EQ(TBeyanTutarAlani::HucreTutari(deger(f, "grIndirimler", 0, "VERGI")), d.indirim);
        EXPECT_EQ(f->gui->aToplamMatrah->Tutar(), d.matrah);
        EXPECT_EQ(f->gui->aOdenmesiGerekenKDV->Tutar(), d.odenecek);
        EXPECT_EQ(f->gui->aSonrakiDonemeDevredenKDV->Tutar(), Currency());
        // the screen takes the version: the return is stored again in it
        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        const auto r =
            ProgramdanSatirlar(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_DONEMI = %1"_s.arg(d.ay));
        ASSERT_EQ(r.size(), 1);
        EXPECT_TRUE(r[0][0].toString().contains(u"kodVer=\"KDV1_%1\""_s.arg(d.surum))) << mesajlar().toStdString();
        EXPECT_TRUE(r[0][0].toString().contains(
            u"<odenmesiGerekenKDV>%1</odenmesiGerekenKDV>"_s.arg(d.odenecek.Ham() / Currency::Olcek)))
            << r[0][0].toString().toStdString();
    }
}

// The air-force share follows the ticket count, and a count makes its three elements required at save.
TEST_F(KDV1Ekrani, TheTicketCountGivesTheAirForceShare)
{
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const QString yol = u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/"_s;
    auto enAz = [&](const char *ad) {
        TXmlOge *o = f->Beyan()->beyanname()->Oge(yol + QString::fromLatin1(ad));
        return o ? o->Ozellikler.MinTekrar : u"?"_s;
    };
    f->gui->aBiletAdedi->setText(u"3"_s);
    EXPECT_EQ(f->gui->aPayTutari->Tutar(), TL(0, 5));
    EXPECT_EQ(f->gui->aToplamPayTutari->Tutar(), TL(0, 15));
    doldur(f);
    f->VelnaForm1->Kayit();
    EXPECT_EQ(enAz("biletAdedi"), QString());
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(r[0][2].toString().contains(u"<biletAdedi>3</biletAdedi>"_s)) << r[0][2].toString().toStdString();
    f->gui->aBiletAdedi->clear();
    EXPECT_TRUE(f->gui->aPayTutari->text().isEmpty());
    EXPECT_TRUE(f->gui->aToplamPayTutari->text().isEmpty());
    f->VelnaForm1->Kayit();
    for (const char *ad : {"biletAdedi", "payTutari", "toplamPayTutari"}) {
        EXPECT_EQ(enAz(ad), u"0"_s) << ad;
    }
}

// A line the chart cannot classify adds nothing, and the preparation names its account once.
TEST_F(KDV1Ekrani, ThePreparationNamesTheAccountsItSkipped)
{
    ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                      "FIS_TIPI, ACIKLAMA) VALUES (2019, 'KD1', 905, 905, '2019-05-10', '600 99', 0, 700, 0, '')"_s);
    TBeyanname_KDV1 *f = ac(5);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    program->mesajlar.clear();
    f->VelnaForm1->Hazirla();
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"600 99"_s)) << mesajlar().toStdString();
    EXPECT_EQ(f->gui->aToplamMatrah->Tutar(), Currency());
}

// The return's own send, past its version check, through the tax office stand-in: an upload answered with an error
// status is told with its reason, leaves no packet, logs out once and stores nothing.
TEST_F(KDV1Ekrani, AFailedUploadIsToldAndCleanedUp)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    QStringList ayrintilar;
    const auto ayrintiKorumasi = program->AyrintilariTopla(ayrintilar);
    const auto geriAl = qScopeGuard([] { BeyanCalismaKlasoruAta(QString()); });
    ProgramdaCalistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                      "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), gib.Adres()));
    ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET MALIYE_KULLANICI_ADI = '%1', MALIYE_PAROLA = '%2', "
                      "MALIYE_SIFRE = '%3' WHERE FIRMA_KODU = 'MK1'"_s.arg(
                          gib.KullaniciAdi, GizliMetinSifrele(gib.Parola), GizliMetinSifrele(gib.Sifre)));
    program->ModalCevabi = [kod = gib.DogrulamaKodu](QDialog &d) { return GibGirisiniYanitla(d, kod); };
    gib.YuklemeYaniti = TTestYaniti::Metin(500, "hata");
    TBeyanname_KDV1 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    doldur(f);
    program->mesajlar.clear();
    EXPECT_NO_THROW(f->VelnaForm1->InterneteGonder());
    EXPECT_EQ(program->mesajlar, QStringList{u"Paket gönderimi başarısız !"_s}) << mesajlar().toStdString();
    EXPECT_EQ(ayrintilar, QStringList{u"Sunucu 500 durum koduyla yanıt verdi."_s});
    ASSERT_EQ(gib.Tokenlar.size(), 1);
    EXPECT_EQ(gib.CikisTokenlari, gib.Tokenlar);
    EXPECT_TRUE(QDir(calisma.filePath(u"PAKETLER"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(calisma.filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files).size(), 1);
    EXPECT_TRUE(satirlar().isEmpty());
}
