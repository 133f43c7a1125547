// The provisional income-tax return opened by its command in the program as main() starts it: its quarters and
// due dates, amounts typed reaching the document exactly, the computation on the screen, the titles' tables that
// follow the book kinds, the income statement's computed codes, the save checks, and a filled return that passes
// its version's schema.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/GGeciciEkrani.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "records/kodlar/DilimliVergi.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"
#include "ui_BazBeyanname.h"
#include "ui_GGeciciEkrani.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GGeciciEkrani : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        DesenFirmasiEkle(u"GG1"_s, u"Gecici"_s, u"MG1"_s);
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        DesenKlasorleriniHazirla(u"xsd"_s, u"GG1"_s);
    }
    TBeyanname_GGECICI *ac()
    {
        QAction *a = aksiyon("ActBeyanname_GGECICI");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TBeyanname_GGECICI *>(GlobalVelnaProje->AktifForm.data());
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(
            u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA, SEMA_DURUMU FROM PEL_BYN_BEYANNAMELER"_s);
    }
    // The income statement's record of a title's code, -1 when none.
    static int gelirSatiri(TBeyanname_GGECICI *f, const QString &unvan, int kod)
    {
        TGridGorunumu *m = f->Model(u"grAyrintiliGelirTablosu"_s);
        for (int k = 0; k < m->KayitSayisi(); ++k)
            if (deger(f, "grAyrintiliGelirTablosu", k, "Unvani").toString() == unvan &&
                deger(f, "grAyrintiliGelirTablosu", k, "kod").toString() == QString::number(kod))
                return k;
        return -1;
    }
    static Currency TL(qint64 l) { return Currency::Tamsayi(l); }
};

} // namespace

TEST_F(GGeciciEkrani, QuartersOnlyWithTheirDueDates)
{
    TBeyanname_GGECICI *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"GEÇİCİ VERGİ BEYANNAMESİ"_s);
    ASSERT_EQ(f->ui->aDonemTipi->count(), 1);
    EXPECT_EQ(f->ui->aDonemTipi->itemData(0).toString(), u"3aylik"_s);
    EXPECT_EQ(f->ui->aDonem->count(), 4);
    f->DonemSec(bdt3Aylik, 1);
    EXPECT_EQ(f->SonVerilisTarihi(), QDate(2019, 3, 14));
    f->DonemSec(bdt3Aylik, 4);
    EXPECT_EQ(f->SonVerilisTarihi(), QDate(2019, 6, 14));
    EXPECT_TRUE(f->XmlKodu().contains(u"kodVer=\"GGECICI_%1\""_s.arg(f->XMLVersiyon)));
    // the pages after the general one, the attachments opened on their first
    EXPECT_EQ(f->ui->TabKontrol->tabText(1), u"&Matrah Bildirimi"_s);
    EXPECT_EQ(f->gui->tabEklerDetay->currentWidget(), f->gui->tabFaturaBilgileri);
}

// Amounts typed reach the document exactly; the computation runs as they change and fills its fields.
TEST_F(GGeciciEkrani, TypedAmountsAndTheComputationOnTheScreen)
{
    TBeyanname_GGECICI *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdt3Aylik, 1);
    f->gui->aTicariKazancKar->setText(u"1 234,50"_s);
    QString xml = f->XmlKodu();
    EXPECT_TRUE(xml.contains(u"<ticariKazancKar>1234.5</ticariKazancKar>"_s)) << xml.toStdString();
    EXPECT_EQ(f->gui->aKar->Tutar(), Currency::HamDegerden(12345000));
    EXPECT_TRUE(xml.contains(u"<kar>1234.5</kar>"_s)) << xml.toStdString();

    f->gui->aTicariKazancKar->setText(u"100"_s);
    f->gui->aSerbestMeslekKar->setText(u"50"_s);
    f->gui->aKanunenKabulEdilmeyenGiderler->setText(u"10"_s);
    // the first version has no profit total: the hidden field is cleared, not written
    EXPECT_TRUE(f->gui->akarToplami->text().isEmpty());
    EXPECT_EQ(f->gui->aKarVeIlavelerToplami->Tutar(), TL(160));
    EXPECT_EQ(f->gui->aKar->Tutar(), TL(160));
    EXPECT_EQ(f->gui->aMatrah->Tutar(), TL(160));
    EXPECT_EQ(f->gui->aHesaplanan->Tutar(), UcretDisiGelirVergisiHesapla(2019, true, TL(160)));
    // computed fields are not for typing
    EXPECT_FALSE(f->gui->aKar->isEnabled());
    xml = f->XmlKodu();
    EXPECT_TRUE(xml.contains(u"<kar>160</kar>"_s)) << xml.toStdString();

    // the deductions' footer goes into the base
    hucre(f, "grIndirimler", 0, "turu", u"102"_s);
    hucre(f, "grIndirimler", 0, "tutari", QVariant::fromValue(TL(60)));
    EXPECT_EQ(f->gui->aIndirimtoplami->Tutar(), TL(60));
    EXPECT_EQ(f->gui->aMatrah->Tutar(), TL(100));
}

// The book kinds keep the titles' tables: a balance-sheet title gets one income-statement row per code, renamed and
// removed with it; an operating-account title one summary row; a change of kind moves the title across.
TEST_F(GGeciciEkrani, TheBookKindsKeepTheTitlesTables)
{
    TBeyanname_GGECICI *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdt3Aylik, 1);
    TGridGorunumu *gt = f->Model(u"grAyrintiliGelirTablosu"_s);
    TGridGorunumu *ih = f->Model(u"grIsletmeHesapOzetleri"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "unvan", u"ANA ORTAKLIK"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "defterTuru", 2);
    EXPECT_EQ(gt->KayitSayisi(), 53);
    EXPECT_EQ(f->gui->aTesebbusveyaOrtak->currentText(), u"ANA ORTAKLIK"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "unvan", u"YENİ ORTAKLIK"_s);
    EXPECT_EQ(gt->KayitSayisi(), 53);
    EXPECT_EQ(gelirSatiri(f, u"ANA ORTAKLIK"_s, 5001), -1);
    EXPECT_GE(gelirSatiri(f, u"YENİ ORTAKLIK"_s, 5001), 0);

    hucre(f, "grTutulanDefterTurleri", 1, "unvan", u"DÜKKAN"_s);
    hucre(f, "grTutulanDefterTurleri", 1, "defterTuru", 1);
    ASSERT_EQ(ih->KayitSayisi(), 1);
    EXPECT_EQ(deger(f, "grIsletmeHesapOzetleri", 0, "unvani").toString(), u"DÜKKAN"_s);
    // the summary's result: costs equal to income give neither
    hucre(f, "grIsletmeHesapOzetleri", 0, "donemIciSE", QVariant::fromValue(TL(40)));
    hucre(f, "grIsletmeHesapOzetleri", 0, "donemIciEEH", QVariant::fromValue(TL(40)));
    EXPECT_EQ(deger(f, "grIsletmeHesapOzetleri", 0, "kar").value<Currency>(), Currency());
    EXPECT_EQ(deger(f, "grIsletmeHesapOzetleri", 0, "zarar").value<Currency>(), Currency());
    hucre(f, "grIsletmeHesapOzetleri", 0, "donemIciEEH", QVariant::fromValue(TL(70)));
    EXPECT_EQ(deger(f, "grIsletmeHesapOzetleri", 0, "kar").value<Currency>(), TL(30));

    // the shop becomes a balance-sheet title: its summary goes, its income statement comes
    hucre(f, "grTutulanDefterTurleri", 1, "defterTuru", 2);
    EXPECT_EQ(ih->KayitSayisi(), 0);
    EXPECT_EQ(gt->KayitSayisi(), 106);
    EXPECT_EQ(f->gui->aTesebbusveyaOrtak->count(), 2);
    // the first title's row deleted: its income statement goes with it
    f->Model(u"grTutulanDefterTurleri"_s)->KayitSil(0);
    EXPECT_EQ(gt->KayitSayisi(), 53);
    EXPECT_EQ(gelirSatiri(f, u"YENİ ORTAKLIK"_s, 5001), -1);
    EXPECT_EQ(f->gui->aTesebbusveyaOrtak->count(), 1);
}

// Editing 5002 moves every total above it in one pass; the computed codes' cells take no typing; only the chosen
// title's rows are shown.
TEST_F(GGeciciEkrani, TheIncomeStatementsComputedCodes)
{
    TBeyanname_GGECICI *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdt3Aylik, 1);
    hucre(f, "grTutulanDefterTurleri", 0, "unvan", u"A"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "defterTuru", 2);
    hucre(f, "grTutulanDefterTurleri", 1, "unvan", u"B"_s);
    hucre(f, "grTutulanDefterTurleri", 1, "defterTuru", 2);
    f->gui->aTesebbusveyaOrtak->setCurrentIndex(0);
    TGridGorunumu *gt = f->Model(u"grAyrintiliGelirTablosu"_s);
    const int cd = f->Sutun(u"grAyrintiliGelirTablosu"_s, u"cd"_s);
    hucre(f, "grAyrintiliGelirTablosu", gelirSatiri(f, u"A"_s, 5051), "cd", QVariant::fromValue(TL(10)));
    hucre(f, "grAyrintiliGelirTablosu", gelirSatiri(f, u"A"_s, 5002), "cd", QVariant::fromValue(TL(100)));
    for (int kod : {5001, 5009, 5015, 5020, 5042, 5050})
        EXPECT_EQ(gt->Deger(gelirSatiri(f, u"A"_s, kod), cd).value<Currency>(), TL(100)) << kod;
    EXPECT_EQ(gt->Deger(gelirSatiri(f, u"A"_s, 5052), cd).value<Currency>(), TL(90));
    // the other title keeps its own
    EXPECT_EQ(gt->Deger(gelirSatiri(f, u"B"_s, 5001), cd).value<Currency>(), Currency());
    for (int kod : {5001, 5052})
        EXPECT_FALSE(gt->flags(gt->index(gelirSatiri(f, u"A"_s, kod), cd)) & Qt::ItemIsEditable) << kod;
    EXPECT_TRUE(gt->flags(gt->index(gelirSatiri(f, u"A"_s, 5002), cd)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f->gui->grAyrintiliGelirTablosu->isRowHidden(gelirSatiri(f, u"A"_s, 5002)));
    EXPECT_TRUE(f->gui->grAyrintiliGelirTablosu->isRowHidden(gelirSatiri(f, u"B"_s, 5002)));
    f->gui->aTesebbusveyaOrtak->setCurrentIndex(1);
    EXPECT_TRUE(f->gui->grAyrintiliGelirTablosu->isRowHidden(gelirSatiri(f, u"A"_s, 5002)));
}

// The first refusal only, with its number; nothing stored. A filled return passes its version's schema.
TEST_F(GGeciciEkrani, SaveChecksAndAValidReturn)
{
    TBeyanname_GGECICI *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdt3Aylik, 1);
    f->gui->aticariKazanczarar->setText(u"50"_s);
    hucre(f, "grIndirimler", 0, "turu", u"101"_s);
    hucre(f, "grIndirimler", 0, "tutari", QVariant::fromValue(TL(500)));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].startsWith(u"4.\tYatırım İndirimi bilgisi"_s)) << mesajlar().toStdString();

    f->gui->aticariKazanczarar->clear();
    f->gui->aTicariKazancKar->setText(u"10000"_s);
    f->Model(u"grIndirimler"_s)->KayitSil(0);
    f->gui->aKanun4325IsciSayisi->setText(u"1"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "unvan", u"ANA ORTAKLIK"_s);
    hucre(f, "grTutulanDefterTurleri", 0, "defterTuru", 2);
    hucre(f, "grTutulanDefterTurleri", 0, "PayOrani", QVariant::fromValue(TL(100)));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].startsWith(u"37.\t"_s)) << mesajlar().toStdString();

    f->gui->aKanun4325IsciSayisi->setText(u"12"_s);
    f->gui->aKanun4325IndirimeEsasKazanc->setText(u"5000"_s);
    EXPECT_EQ(f->gui->aKanun4325IndirimOrani->Tutar(), TL(41));
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), int(btGGECICI));
    EXPECT_EQ(r[0][1].toInt(), 1);
    EXPECT_EQ(r[0][2].toInt(), 1);
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << "\n"
                                                                 << r[0][3].toString().toStdString();
    EXPECT_TRUE(r[0][3].toString().contains(u"<isciSayisi>12</isciSayisi>"_s)) << r[0][3].toString().toStdString();
}
