// The VAT withholding return opened by its command in the program as main() starts it: the line taxes as cells
// change, the divisor read afresh, the subtotals, the preparation from the chart's 360 accounts, the save checks,
// the editors' lengths, and a filled return that passes its version's schema with its amount in the register.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/KDV2Ekrani.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV2Ekrani.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KDV2Ekrani : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        DesenFirmasiEkle(u"KD2"_s, u"Tevkifat"_s, u"MK2"_s);
        // the chart: withholding codes on 360 accounts, one elsewhere, one of another firm
        const char *const hesaplar[][3] = {{"KD2", "360.02", "201"}, {"KD2", "360.01", "101"},
                                           {"KD2", "360.03", "102"}, {"KD2", "360.04", " "},
                                           {"KD2", "191.01", "103"}, {"XX9", "360.01", "104"}};
        for (const auto &h : hesaplar)
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, "
                              "KDV_TEVKIFAT_KODU) VALUES (2019, '%1', '%2', 'Hesap', '%3')"_s.arg(
                                  QLatin1String(h[0]), QLatin1String(h[1]), QLatin1String(h[2])));
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        // the schema written from the binding with the nothing-to-declare element optional, as a return with
        // something to declare leaves it out
        DesenKlasorleriniHazirla(u"KDV2_1_beyanli_xsd"_s, u"KD2"_s);
    }
    // The shell keeps the command out of sight outside the developer mode; the navigator opens its screen by the
    // class the command names.
    TBeyanname_KDV2 *ac()
    {
        GlobalVelnaProje->FormAc(&TBeyanname_KDV2::staticMetaObject, false);
        auto *f = qobject_cast<TBeyanname_KDV2 *>(GlobalVelnaProje->AktifForm.data());
        if (f)
            f->DonemSec(bdtAylik, 3);
        return f;
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(
            u"SELECT BEYAN_TIPI, BEYAN_DONEMI, XML_DOSYA, SEMA_DURUMU, ODENECEK FROM PEL_BYN_BEYANNAMELER"_s);
    }
    static Currency TL(qint64 l, qint64 kurus = 0) { return Currency::Tamsayi(l) + Currency::HamDegerden(kurus * 100); }
    // One withheld party, one full and one partial operation whose totals agree.
    static void doldur(TBeyanname_KDV2 *f)
    {
        hucre(f, "grTevkifatUygulanmayan", 0, "ISLEMTURU", u"101"_s);
        hucre(f, "grTevkifatUygulanmayan", 0, "MATRAH", QVariant::fromValue(TL(1000)));
        hucre(f, "grTevkifatUygulanmayan", 0, "ORAN", u"18"_s);
        hucre(f, "grTevkifatUygulananlar", 0, "ISLEMTURU", u"601"_s);
        hucre(f, "grTevkifatUygulananlar", 0, "MATRAH", QVariant::fromValue(TL(1000)));
        hucre(f, "grTevkifatUygulananlar", 0, "ORAN", u"18"_s);
        hucre(f, "grKesintiler", 0, "SOYADI", u"YAPI"_s);
        hucre(f, "grKesintiler", 0, "ADI", u"A.Ş."_s);
        hucre(f, "grKesintiler", 0, "VERGINO", u"1111111111"_s);
        hucre(f, "grKesintiler", 0, "VERGIYETABIMATRAH", QVariant::fromValue(TL(2000)));
        hucre(f, "grKesintiler", 0, "TUTAR", QVariant::fromValue(TL(216)));
        hucre(f, "grKesintiler", 0, "ODEMETURU", u"102"_s);
    }
};

} // namespace

// The line taxes as the cells change: the partial row's fraction from its operation, read afresh when it changes.
TEST_F(KDV2Ekrani, LineTaxesAndTheFraction)
{
    TBeyanname_KDV2 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"KDV-2 BEYANNAMESİ"_s);
    EXPECT_EQ(f->ui->aDonemTipi->count(), 2);
    doldur(f);
    EXPECT_EQ(deger(f, "grTevkifatUygulanmayan", 0, "VERGI").value<Currency>(), TL(180));
    EXPECT_EQ(f->TevkifatOraniSecenekleri(0), (QStringList{u"2/10"_s, u"5/10"_s}));
    EXPECT_EQ(deger(f, "grTevkifatUygulananlar", 0, "TEVKIFATORANI").toString(), u"2/10"_s);
    EXPECT_EQ(deger(f, "grTevkifatUygulananlar", 0, "VERGI").value<Currency>(), TL(36));
    // with two fractions the user may choose the other; an operation of one fraction takes it and no typing
    TGridGorunumu *km = f->Model(u"grTevkifatUygulananlar"_s);
    const int oranSutunu = f->Sutun(u"grTevkifatUygulananlar"_s, u"TEVKIFATORANI"_s);
    EXPECT_TRUE(km->flags(km->index(0, oranSutunu)) & Qt::ItemIsEditable);
    hucre(f, "grTevkifatUygulananlar", 1, "ISLEMTURU", u"602"_s);
    EXPECT_EQ(deger(f, "grTevkifatUygulananlar", 1, "TEVKIFATORANI").toString(), u"9/10"_s);
    EXPECT_FALSE(km->flags(km->index(1, oranSutunu)) & Qt::ItemIsEditable);
    // the first row deleted, the single fraction's row keeps its lock
    km->KayitSil(0);
    EXPECT_FALSE(km->flags(km->index(0, oranSutunu)) & Qt::ItemIsEditable);
    km->KayitSil(0);
    hucre(f, "grTevkifatUygulananlar", 0, "ISLEMTURU", u"601"_s);
    hucre(f, "grTevkifatUygulananlar", 0, "MATRAH", QVariant::fromValue(TL(1000)));
    hucre(f, "grTevkifatUygulananlar", 0, "ORAN", u"18"_s);
    EXPECT_EQ(f->gui->aHesaplanan->Tutar(), TL(216));
    EXPECT_EQ(f->gui->aToplamMatrah->Tutar(), TL(2000));
    // a 102 party counts under the 117 subtotals only
    EXPECT_EQ(f->gui->a117TebligMatrah->Tutar(), TL(2000));
    EXPECT_EQ(f->gui->a117TebligVergi->Tutar(), TL(216));
    EXPECT_EQ(f->gui->aYurtDisiMatrah->Tutar(), Currency());
    EXPECT_EQ(f->gui->aKesintiYapilanlarVergi->Tutar(), TL(216));
    // the tax cells take no typing
    TGridGorunumu *m = f->Model(u"grTevkifatUygulanmayan"_s);
    EXPECT_FALSE(m->flags(m->index(0, f->Sutun(u"grTevkifatUygulanmayan"_s, u"VERGI"_s))) & Qt::ItemIsEditable);

    // a fraction without "/": no divisor of the earlier one stays, the full tax comes out and the save is refused
    hucre(f, "grTevkifatUygulananlar", 0, "TEVKIFATORANI", u"1"_s);
    EXPECT_EQ(deger(f, "grTevkifatUygulananlar", 0, "BOLEN").value<Currency>(), TL(1));
    EXPECT_EQ(deger(f, "grTevkifatUygulananlar", 0, "VERGI").value<Currency>(), TL(180));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"1. satırında Tevkifat Oranı"_s)) << mesajlar().toStdString();
}

// The totals of the list and of the result compare to the kuruş; a filled return validates and keeps its amount.
TEST_F(KDV2Ekrani, TheTotalsMustAgreeAndAValidReturnIsStored)
{
    TBeyanname_KDV2 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    doldur(f);
    hucre(f, "grKesintiler", 0, "TUTAR", QVariant::fromValue(TL(215, 99)));
    f->ui->TabKontrol->setCurrentIndex(0);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].startsWith(u"Kesinti yapılanlar listesindeki \"vergi toplamı\""_s));
    EXPECT_EQ(f->ui->TabKontrol->currentWidget(), f->gui->TabKesintiler);

    hucre(f, "grKesintiler", 0, "TUTAR", QVariant::fromValue(TL(216)));
    f->gui->aFazlaveYersizHesaplanan->setText(u"4"_s);
    EXPECT_EQ(f->gui->aOdenmesiGereken->Tutar(), TL(220));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), int(btKDV2));
    EXPECT_EQ(r[0][3].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << "\n"
                                                                 << r[0][2].toString().toStdString();
    EXPECT_EQ(r[0][4].value<Currency>(), TL(220)) << r[0][4].toString().toStdString();
    EXPECT_TRUE(r[0][2].toString().contains(u"<odenmesiGereken>220</odenmesiGereken>"_s))
        << r[0][2].toString().toStdString();

    // reopened, the grids come back from the register
    f->DonemSec(bdtAylik, 4);
    EXPECT_EQ(f->Model(u"grKesintiler"_s)->KayitSayisi(), 0);
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(deger(f, "grKesintiler", 0, "SOYADI").toString(), u"YAPI"_s);
    EXPECT_EQ(f->gui->aHesaplanan->Tutar(), TL(216));
}

// The preparation puts each 360 account's code in the grid of its kind, one row an account.
TEST_F(KDV2Ekrani, PreparedFromTheChartsWithholdingCodes)
{
    TBeyanname_KDV2 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    hucre(f, "grTevkifatUygulanmayan", 0, "ISLEMTURU", u"999"_s);
    f->VelnaForm1->Hazirla();
    auto kodlar = [&](const char *g) {
        QStringList l;
        TGridGorunumu *m = f->Model(QString::fromLatin1(g));
        for (int k = 0; k < m->KayitSayisi(); ++k)
            l << deger(f, g, k, "ISLEMTURU").toString();
        return l;
    };
    EXPECT_EQ(kodlar("grTevkifatUygulanmayan"), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_EQ(kodlar("grTevkifatUygulananlar"), (QStringList{u"201"_s}));
    EXPECT_TRUE(deger(f, "grTevkifatUygulananlar", 0, "VERGI").toString().isEmpty());
}

// A cell's editor takes its element's length: the identity number stops at eleven characters.
TEST_F(KDV2Ekrani, EditorsTakeTheirElementsLength)
{
    TBeyanname_KDV2 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    QTableView *v = f->gui->grKesintiler;
    hucre(f, "grKesintiler", 0, "SOYADI", u"X"_s);
    const QModelIndex i = v->model()->index(0, f->Sutun(u"grKesintiler"_s, u"TCKIMLIKNO"_s));
    QStyleOptionViewItem o;
    QWidget *e = v->itemDelegateForIndex(i)->createEditor(v->viewport(), o, i);
    auto *satir = qobject_cast<QLineEdit *>(e);
    ASSERT_NE(satir, nullptr);
    satir->setText(u"123456789012"_s);
    EXPECT_EQ(satir->text(), u"12345678901"_s);
    delete e;
}

// Rows as the user makes them: entering an empty grid gives one, Down on the last row another, Ctrl+Delete takes
// the focused one away.
TEST_F(KDV2Ekrani, GridRowsAsTheUserMakesThem)
{
    TBeyanname_KDV2 *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    QTableView *v = f->gui->grTevkifatUygulanmayan;
    TGridGorunumu *m = f->Model(u"grTevkifatUygulanmayan"_s);
    QFocusEvent giris(QEvent::FocusIn);
    QCoreApplication::sendEvent(v, &giris);
    EXPECT_EQ(m->KayitSayisi(), 1);
    QCoreApplication::sendEvent(v, &giris);
    EXPECT_EQ(m->KayitSayisi(), 1);
    v->setCurrentIndex(m->index(0, 0));
    QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &asagi);
    EXPECT_EQ(m->KayitSayisi(), 2);
    v->setCurrentIndex(m->index(0, 0));
    QKeyEvent sil(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::sendEvent(v, &sil);
    EXPECT_EQ(m->KayitSayisi(), 1);
}
