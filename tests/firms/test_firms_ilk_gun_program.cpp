// A new user's first day in the program as main() starts it: a fresh data folder, no firm and no month worked
// before. The first firm is made from the empty firm list, it becomes the working firm with the month the context
// bar shows, and every screen works in that month: the voucher screen dates its voucher in it, the voucher list
// lists it and the journal offers its range and file name. The firm list opens a firm with one Enter, the firm
// record's save says so, and the firm backup screens show their command beside them and name the tables they work on
// as the user knows them.
#include "components/ribbon/NavBar.h"
#include "database/Firma.h"
#include "firms/FirmaBilgileri.h"
#include "firms/FirmaListesi.h"
#include "firms/Form_FirmaYedek.h"
#include "firms/YeniFirma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "ledger/FisSatirModeli.h"
#include "ledger/ekran/Defterler.h"
#include "ledger/ekran/FisEkrani.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Hears every event of the objects it is installed on.
class TOlayDinleyici : public QObject
{
public:
    explicit TOlayDinleyici(std::function<void(QObject *, QEvent *)> Dinle) : fDinle(std::move(Dinle)) {}
    bool eventFilter(QObject *Nesne, QEvent *Olay) override
    {
        fDinle(Nesne, Olay);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> fDinle;
};

class IlkGun : public TGirisliProgramTesti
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
    template <class T> static T *aktif() { return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data()); }

    // The first firm, made as a new user makes it: from the empty firm list's "Yeni Firma".
    static TBuro_YeniFirma *yeniFirmaEkrani()
    {
        program->ModalCevabi = [](QDialog &d) {
            return qobject_cast<TFirmaListesi_Sanal *>(&d) ? TFirmaListesi_Sanal::YeniFirmaSonucu
                                                           : int(QDialog::Rejected);
        };
        QAction *liste = aksiyon("actModul_FirmaListesi");
        if (liste)
            m().AksiyonTetiklendi(liste);
        program->ModalCevabi = nullptr;
        return aktif<TBuro_YeniFirma>();
    }
};

} // namespace

TEST_F(IlkGun, TheNewFirmBecomesTheWorkingFirmAndEveryScreenWorksInTheMonthTheBarShows)
{
    ASSERT_TRUE(Firma.GercekKod.isEmpty());
    TBuro_YeniFirma *yeni = yeniFirmaEkrani();
    ASSERT_NE(yeni, nullptr) << mesajlar().toStdString();
    yeni->edFirmaKodu->setText(u"ilk1"_s);
    yeni->edFirmaAdi->setText(u"İlk Gün Ticaret"_s);
    // the year it proposes is the working one: this year, for a user who never worked before
    const int yil = yeni->edYil->value();
    komut("actIslemler_Kaydet");
    EXPECT_EQ(program->mesajlar, QStringList{u"İLK1 kodlu firma %1 yılı için oluşturuldu."_s.arg(yil)});

    // the firm made is the one worked on, in the month the bar shows
    const auto calisilanFirma = [yil] {
        EXPECT_EQ(Firma.GercekKod, u"İLK1"_s);
        EXPECT_EQ(int(Firma.Yil), yil);
        EXPECT_EQ(m().lblFirmaBilgisi->text(), u"İLK1 - İLK GÜN TİCARET"_s);
        EXPECT_EQ(m().lblDonemAy->text(), u"OCAK"_s);
        EXPECT_EQ(m().lblDonemYil->text(), QString::number(yil));
        EXPECT_EQ(int(Firma.Ay), 1);
        EXPECT_EQ(Firma.Donem1, QDate(yil, 1, 1));
        EXPECT_EQ(Firma.Donem2, QDate(yil, 1, 31));
        EXPECT_EQ(int(AktifCalismaYili), yil);
        EXPECT_EQ(int(AktifCalismaAyi), 1);
    };
    {
        SCOPED_TRACE("after the save");
        calisilanFirma();
    }
    // and so it is when the user takes it from the firm list (F10)
    program->ModalCevabi = [](QDialog &d) {
        auto *liste = qobject_cast<TFirmaListesi_Sanal *>(&d);
        return liste && liste->FirmayaGit(u"İLK1"_s) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    komut("actModul_FirmaListesi");
    program->ModalCevabi = nullptr;
    {
        SCOPED_TRACE("taken from the firm list");
        calisilanFirma();
    }

    // a voucher typed without touching its date is dated in that month and listed there (the accounts are there
    // whichever chart the firm started with)
    for (const char *kod : {"100", "100.01", "600", "600.01"})
        calistir(u"UPDATE OR INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (%1, "
                 "'İLK1', '%2', 'HESAP %2') MATCHING (YIL, FIRMA_KODU, HESAP_KODU)"_s.arg(yil)
                     .arg(QString::fromLatin1(kod)));
    m().MuhasebeHesapPlaniniYenile();
    program->mesajlar.clear();
    komut("actMuhasebe_FisGirisEkrani");
    auto *fis = aktif<TMuhasebe_Fis>();
    ASSERT_NE(fis, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(fis->edTarih->Date(), QDate(yil, 1, 1));
    QAbstractItemModel *satirlar = fis->grFis->model();
    satirlar->setData(satirlar->index(0, fsHesapKodu), u"100.01"_s);
    satirlar->setData(satirlar->index(0, fsBorc), u"250"_s);
    satirlar->setData(satirlar->index(1, fsHesapKodu), u"600.01"_s);
    satirlar->setData(satirlar->index(1, fsAlacak), u"250"_s);
    komut("actIslemler_Kaydet");
    ASSERT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU = 'İLK1' AND YIL = %1"_s.arg(yil)), 1);
    komut("actMuhasebe_Fislistesi");
    auto *liste = aktif<TMuhasebe_FisListesi>();
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(liste->mdListe->rowCount(), 1);

    // the journal offers the month and names its file by it
    komut("actMuhasebe_YevmiyeDefteri");
    auto *defter = aktif<TMuhasebe_Defter>();
    ASSERT_NE(defter, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(defter->edBaslangic->Date(), QDate(yil, 1, 1));
    EXPECT_EQ(defter->edBitis->Date(), QDate(yil, 1, 31));
    EXPECT_EQ(QFileInfo(defter->edDosya_NM->text()).fileName(), u"Yevmiye_İLK1_%1_01.pdf"_s.arg(yil));

    // a month chosen by hand is the one every screen reads again
    ASSERT_TRUE(m().CalismaDonemiSec(false, 2));
    EXPECT_EQ(m().lblDonemAy->text(), u"ŞUBAT"_s);
    EXPECT_EQ(Firma.Donem1, QDate(yil, 2, 1));
    EXPECT_EQ(Firma.Donem2, QDate(yil, 3, 1).addDays(-1));
    EXPECT_EQ(int(AktifCalismaAyi), 2);
    komut("actMuhasebe_Fislistesi");
    ASSERT_EQ(aktif<TMuhasebe_FisListesi>(), liste);
    EXPECT_EQ(liste->mdListe->rowCount(), 0);
}

TEST_F(IlkGun, OneEnterInTheFirmListOpensTheFirmItFinds)
{
    for (const char *satir : {"'ENT1', 'Birinci Ticaret'", "'ENT2', 'Enter Sanayi'"})
        calistir(
            u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, %1, 1)"_s.arg(
                QString::fromUtf8(satir)));
    m().FirmaSec(u"ENT1"_s, 2025);
    ASSERT_EQ(Firma.GercekKod, u"ENT1"_s);
    int gosterilen = 0;
    program->ModalCevabi = [&](QDialog &d) {
        auto *liste = qobject_cast<TFirmaListesi_Sanal *>(&d);
        if (!liste)
            return int(QDialog::Rejected);
        ++gosterilen;
        liste->activateWindow();
        if (!QTest::qWaitForWindowActive(liste))
            return int(QDialog::Rejected);
        auto *ara = liste->findChild<QLineEdit *>();
        if (!ara)
            return int(QDialog::Rejected);
        ara->setFocus();
        QTest::keyClicks(ara, u"sanayi"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return liste->isVisible() ? int(QDialog::Rejected) : liste->result();
    };
    komut("actModul_FirmaListesi");
    EXPECT_EQ(gosterilen, 1);
    EXPECT_EQ(Firma.GercekKod, u"ENT2"_s);
}

TEST_F(IlkGun, TheFirmRecordsSaveSaysSoAndTheWorkingFirmHoldsWhatWasSaved)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, 'KYT1', "
             "'Kayıt Ticaret', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2025, 'KYT1', 'Kayıt Ticaret')"_s);
    m().FirmaSec(u"KYT1"_s, 2025);
    ASSERT_EQ(Firma.GercekKod, u"KYT1"_s);
    ASSERT_TRUE(m().CalismaDonemiSec(false, 4));
    komut("actBuro_FirmaBilgileri");
    auto *kayit = aktif<TBuro_FirmaBilgileri>();
    ASSERT_NE(kayit, nullptr) << mesajlar().toStdString();
    vxEditoru(kayit->Editor(u"VERGI_DAIRESI"_s))->setEditValue(u"KADIKÖY"_s);
    program->mesajlar.clear();
    komut("actIslemler_Kaydet");
    EXPECT_EQ(program->mesajlar, QStringList{u"Firma bilgileri kaydedildi."_s});
    EXPECT_EQ(Firma.GercekKod, u"KYT1"_s);
    EXPECT_EQ(Firma.VergiDairesi.VergiDairesi, u"KADIKÖY"_s);
    EXPECT_TRUE(m().lblFirmaBilgisi->toolTip().contains(u"KADIKÖY"_s)) << m().lblFirmaBilgisi->toolTip().toStdString();
    EXPECT_EQ(Firma.Donem1, QDate(2025, 4, 1)) << "the month chosen before stays";
    EXPECT_EQ(aktif<TBuro_FirmaBilgileri>(), kayit);
}

TEST_F(IlkGun, TheBackupScreensShowTheirCommandBesideThemAndNameTablesAsTheUserKnowsThem)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, 'YDK1', "
             "'Yedek Ticaret', 1)"_s);
    calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2025, 'YDK1', '100', "
             "'KASA')"_s);
    m().FirmaSec(u"YDK1"_s, 2025);
    ASSERT_EQ(Firma.GercekKod, u"YDK1"_s);
    // what the status bar says while an operation runs
    QStringList durumlar;
    TOlayDinleyici dinleyici([&](QObject *nesne, QEvent *olay) {
        if (olay->type() == QEvent::ToolTipChange)
            durumlar << static_cast<QWidget *>(nesne)->toolTip();
    });
    for (QWidget *panel : m().dxRibbonStatusBar1->findChildren<QWidget *>())
        panel->installEventFilter(&dinleyici);

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"YDK1_2025.FYD"_s);
    struct Ekran
    {
        const char *komut, *islem;
    };
    for (const Ekran &e : {Ekran{"actFirmaYedekle", "Yedekle"}, Ekran{"actFirmaGeriYukle", "Geri Yükle"}}) {
        SCOPED_TRACE(e.komut);
        komut(e.komut);
        auto *ekran = aktif<TFirmaYedekEkrani>();
        ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
        // its one command stands in the side panel, which is not left empty
        EXPECT_FALSE(m().pageSolKenar->isHidden());
        EXPECT_TRUE(m().dxNavBar1->isEnabled());
        QList<QAction *> baglantilar;
        for (int g = 0; g < m().dxNavBar1->GrupSayisi(); ++g)
            baglantilar << m().dxNavBar1->Baglantilar(g);
        ASSERT_EQ(baglantilar.size(), 1);
        EXPECT_EQ(baglantilar.first(), ekran->actCalistir);
        EXPECT_EQ(baglantilar.first()->text(), QString::fromUtf8(e.islem));
        EXPECT_EQ(m().dxNavBar1->GrupBasligi(0), u"Diğer İşlemler"_s);

        ekran->DosyaAta(dosya);
        program->MesajCevabi = [](const QString &) { return dgEvet; };
        durumlar.clear();
        // every step shown, not the ones a busy machine leaves a progress interval apart
        const int aralik = std::exchange(IlerlemeAraligi, -1);
        const auto araligiGeriVer = qScopeGuard([aralik] { IlerlemeAraligi = aralik; });
        baglantilar.first()->trigger();
        ASSERT_TRUE(ekran->SonSonuc().Tamam) << ekran->SonSonuc().Hata.toStdString();
        ASSERT_FALSE(durumlar.isEmpty());
        // the table at work is named as the user knows it, never as the database does
        const QRegularExpression tablodaCalisiyor(QRegularExpression::escape(QString::fromUtf8(e.islem)) +
                                                  u"->.+ (yedekleniyor|geri yükleniyor)\\.\\.$"_s);
        EXPECT_TRUE(std::any_of(durumlar.cbegin(), durumlar.cend(), [&](const QString &d) {
            return tablodaCalisiyor.match(d).hasMatch();
        })) << durumlar.join(u'\n').toStdString();
        static const QRegularExpression tabloAdi(u"\\b[A-Z]+_[A-Z0-9_]+\\b"_s);
        for (const QString &d : std::as_const(durumlar)) {
            EXPECT_FALSE(tabloAdi.match(d).hasMatch()) << d.toStdString();
        }
    }
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'YDK1' AND YIL = 2025"_s), 1);
}
