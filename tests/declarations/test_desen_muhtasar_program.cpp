// The withholding return in the program as main() starts it: "Ek :" and the attachments' pages following each
// other, a version without an attachment hiding its grids, the mining and culture grids' rows saved and brought
// back, the disabled fields showing and writing back a stored return's values, and a filled return passing the
// schema of its version, and the text path's stored return shown.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/MuhtasarEkrani.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"
#include "ui_BazBeyanname.h"
#include "ui_MuhtasarEkrani.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MuhtasarEkrani : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        DesenFirmasiEkle(u"MH1"_s, u"Muhtasar"_s, u"MM1"_s);
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        // the schema written from the binding, with the culture taxpayer repeated as the binding's facet allows
        DesenKlasorleriniHazirla(u"MUH_32_cok_xsd"_s, u"MH1"_s);
    }
    TBeyanname_MUHTASAR *ac(int ay)
    {
        QAction *a = aksiyon("ActBeyanname_MUHTASAR");
        if (a && a->isEnabled() && a->isVisible())
            m().AksiyonTetiklendi(a);
        else
            GlobalVelnaProje->FormAc(&TBeyanname_MUHTASAR::staticMetaObject, false);
        auto *f = qobject_cast<TBeyanname_MUHTASAR *>(GlobalVelnaProje->AktifForm.data());
        if (f)
            f->DonemSec(bdtAylik, ay);
        return f;
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(
            u"SELECT BEYAN_TIPI, BEYAN_DONEMI, XML_DOSYA, SEMA_DURUMU FROM PEL_BYN_BEYANNAMELER"_s);
    }
    static QString deger(TBeyanname_MUHTASAR *f, const char *gorunum, int kayit, const char *uye)
    {
        return TDesenProgramTesti::deger(f, gorunum, kayit, uye).toString();
    }
    // What every return of the version holds: one payment kind with its tax and the summary.
    static void temelDoldur(TBeyanname_MUHTASAR *f)
    {
        hucre(f, "grmatrahBildirimi", 0, "turKodu", u"011"_s);
        hucre(f, "grmatrahBildirimi", 0, "gayrisafiTutar", u"1000"_s);
        hucre(f, "grmatrahBildirimi", 0, "kesintiTutari", u"150"_s);
        f->gui->atoplamGayrisafiTutar->setText(u"1000"_s);
        f->gui->atoplamKesintiTutari->setText(u"150"_s);
        for (TBeyanTutarAlani *a : {f->gui->aTerkinSonrasiTutar, f->gui->aMahsuplarmahsupToplami, f->gui->amatrah,
                                    f->gui->atahakkukEden, f->gui->aodenecek, f->gui->aiadeEdilecek})
            a->setDeger(QVariant::fromValue(Currency::Tamsayi(150)));
        f->gui->aiadeEdilecek->setDeger(QVariant::fromValue(Currency()));
        f->gui->aMahsuplarmahsupToplami->setDeger(QVariant::fromValue(Currency()));
        f->gui->abeyanimVarYok->setText(u"1"_s);
    }
};

} // namespace

TEST_F(MuhtasarEkrani, TheAttachmentChoiceAndItsPagesFollowEachOther)
{
    TBeyanname_MUHTASAR *f = ac(3);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"MUHTASAR BEYANNAME"_s);
    EXPECT_TRUE(f->BaglanamayanAlanlar.isEmpty()) << f->BaglanamayanAlanlar.join(u' ').toStdString();
    EXPECT_EQ(f->gui->aEkSecimi->count(), 8);
    QSignalSpy sayfa(f->gui->TabEklerPageKontrol, &QTabWidget::currentChanged);
    QSignalSpy secim(f->gui->aEkSecimi, &QComboBox::currentIndexChanged);
    f->gui->aEkSecimi->setCurrentIndex(7);
    EXPECT_EQ(f->gui->TabEklerPageKontrol->currentIndex(), 7);
    EXPECT_EQ(sayfa.count(), 1);
    f->gui->TabEklerPageKontrol->setCurrentIndex(2);
    EXPECT_EQ(f->gui->aEkSecimi->currentIndex(), 2);
    EXPECT_EQ(sayfa.count(), 2);
    EXPECT_EQ(secim.count(), 2);
    EXPECT_EQ(f->XMLVersiyon, 32);

    // the wage-based tax of the Temporary Article 80 relief reaches its element
    hucre(f, "grgvkGecici80TerkinBilgisi", 0, "isciSayisi", u"3"_s);
    hucre(f, "grgvkGecici80TerkinBilgisi", 0, "ucretlerHesaplanan", u"25"_s);
    EXPECT_TRUE(f->XmlKodu().contains(u"<ucretlerHesaplanan>25</ucretlerHesaplanan>"_s));
}

// The first version has no mining attachment: its grid is hidden, the choice still lists all eight.
TEST_F(MuhtasarEkrani, AVersionWithoutAnAttachmentHidesItsGrids)
{
    TBeyanname_MUHTASAR *f = ac(1);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->XMLVersiyon, 1);
    EXPECT_TRUE(f->gui->gryeraltiYerustuIsletmeBilgisi->isHidden());
    EXPECT_TRUE(f->gui->grkulturYatirimi->isHidden());
    EXPECT_FALSE(f->gui->grmatrahBildirimi->isHidden());
    EXPECT_EQ(f->gui->aEkSecimi->count(), 8);
    f->DonemSec(bdtAylik, 3);
    EXPECT_FALSE(f->gui->gryeraltiYerustuIsletmeBilgisi->isHidden());
}

// Rows typed in the mining and culture grids are written, pass the schema and come back with the stored return;
// the taxpayer grid keeps all its rows though the binding knows one element.
TEST_F(MuhtasarEkrani, MiningAndCultureRowsAreSavedAndComeBack)
{
    TBeyanname_MUHTASAR *f = ac(3);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    temelDoldur(f);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "calismaYeri", u"1"_s);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "ilIlce", u"34001"_s);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "madenCinsi", u"Krom"_s);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "calisanIsciSayisi", u"12"_s);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "sskNo", u"12345"_s);
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "ruhsatBaslamaTarihi", QDate(2019, 1, 1));
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "ruhsatBitisTarihi", QDate(2020, 12, 31));
    hucre(f, "gryeraltiYerustuIsletmeBilgisi", 0, "adres", u"Maden Yolu 1"_s);
    const char *const uyeler[] = {"belgeTuru",     "belgeTarihi",  "belgeSayisi", "isyeriAdresi",
                                  "isyeriSicilNo", "isyeriIlIlce", "isyeriTelNo", "isciSayisi"};
    const QStringList satir1 = {u"1"_s,   u"01022019"_s, u"A-1"_s,        u"Sahne Sk. 1"_s,
                                u"111"_s, u"34"_s,       u"2125550000"_s, u"3"_s};
    const QStringList satir2 = {u"1"_s,   u"02022019"_s, u"A-2"_s,        u"Sahne Sk. 2"_s,
                                u"222"_s, u"06"_s,       u"3125550000"_s, u"4"_s};
    for (int i = 0; i < 8; ++i) {
        hucre(f, "grmukellefBilgisi", 0, uyeler[i], satir1[i]);
        hucre(f, "grmukellefBilgisi", 1, uyeler[i], satir2[i]);
    }
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), int(btMUH));
    const QString xml = r[0][2].toString();
    EXPECT_EQ(xml.count(u"<mukellefBilgisi>"_s), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<madenCinsi>Krom</madenCinsi>"_s)) << xml.toStdString();
    EXPECT_EQ(r[0][3].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << "\n"
                                                                 << xml.toStdString();

    f->DonemSec(bdtAylik, 4);
    EXPECT_EQ(f->Model(u"gryeraltiYerustuIsletmeBilgisi"_s)->KayitSayisi(), 0);
    EXPECT_EQ(f->Model(u"grmukellefBilgisi"_s)->KayitSayisi(), 0);
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(deger(f, "gryeraltiYerustuIsletmeBilgisi", 0, "madenCinsi"), u"Krom"_s);
    ASSERT_EQ(f->Model(u"grmukellefBilgisi"_s)->KayitSayisi(), 2);
    EXPECT_EQ(deger(f, "grmukellefBilgisi", 1, "belgeSayisi"), u"A-2"_s);
    EXPECT_EQ(deger(f, "grmukellefBilgisi", 0, "isyeriAdresi"), u"Sahne Sk. 1"_s);
}

// A stored return's values show in the disabled fields and are written back as they were.
TEST_F(MuhtasarEkrani, DisabledFieldsShowAndKeepAStoredReturnsValues)
{
    TBeyanname_MUHTASAR *f = ac(3);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(f->gui->aterkinTutari->text().isEmpty());
    EXPECT_FALSE(f->gui->aterkinTutari->isEnabled());
    temelDoldur(f);
    f->gui->aterkinTutari->setDeger(u"123.45"_s);
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    const QString ilk = r[0][2].toString();
    EXPECT_TRUE(ilk.contains(u"<terkinTutari>123.45</terkinTutari>"_s)) << ilk.toStdString();

    f->DonemSec(bdtAylik, 4);
    EXPECT_TRUE(f->gui->aterkinTutari->text().isEmpty());
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(f->gui->aterkinTutari->Tutar(), Currency::HamDegerden(1234500));
    EXPECT_EQ(f->gui->atahakkukEden->Tutar(), Currency::Tamsayi(150));
    f->VelnaForm1->Kayit();
    r = satirlar();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][2].toString(), ilk);
}

// The text path's return stored in the register as the worksheet stores it, of the version the valid list gives
// (32), is what the screen opens for the period.
TEST_F(MuhtasarEkrani, TheTextPathsReturnIsShownOnTheScreen)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    const bool yazildi = MuhtasarBeyan::MuhtasarXmlOlustur(u"MH1"_s, 5, 2019, &b);
    ASSERT_TRUE(yazildi);
    EXPECT_TRUE(b.data().contains("<beyanname kodVer=\"MUH_32\"")) << b.data().toStdString();
    ASSERT_TRUE(BeyannameKaydiYaz(&b, u"MH1"_s, 2019, BeyannameAnahtari(btMUH, 0, 5, TDonemBicimi::Ay), false,
                                  YazimSonucu(yazildi), QString())
                    .Yazildi);
    TBeyanname_MUHTASAR *f = ac(5);
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    // the kind of a period without withholding, its zeros and the summary
    EXPECT_EQ(deger(f, "grmatrahBildirimi", 0, "turKodu"), u"151"_s);
    EXPECT_EQ(TBeyanTutarAlani::HucreTutari(TDesenProgramTesti::deger(f, "grmatrahBildirimi", 0, "gayrisafiTutar")),
              Currency());
    EXPECT_EQ(f->gui->atoplamGayrisafiTutar->Tutar(), Currency());
    EXPECT_EQ(f->gui->aodenecek->Tutar(), Currency());
    EXPECT_FALSE(f->gui->aodenecek->text().isEmpty());
}
