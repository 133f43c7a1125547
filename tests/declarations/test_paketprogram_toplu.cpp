// The batch of due declarations in the program as main() starts it: opened through its command, the due firms of
// each kind and month in Turkish order, the check of marked firms with a failing one, the writing for the desktop
// program, the send that packs only what was written (and ends cancelled when nothing was), and the annual
// income-tax worksheet's send through the packets.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "beyanlar/gelir/GelirVergisiBeyannamesi.h"
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/paket/InternetBeyanname.h"
#include "beyanlar/portal/EBeyanname.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeliVeriKlasoru.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TopluBeyanname : public TGirisliProgramTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    // A firm of 2024 with a record that passes the identity checks; its book module and record fields.
    static void firma(const char *kod, const char *ad, const char *modul, const QString &ekAlanlar = {},
                      const QString &ekDegerler = {}, bool kayit = true)
    {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %1) VALUES (2024, '%2', '%3', 1)"_s.arg(
            QString::fromLatin1(modul), QString::fromLatin1(kod), QString::fromUtf8(ad)));
        if (!kayit)
            return;
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, IS_TELEFONU1, MUHASEBECI_FIRMA_KODU, FAALIYET_KODU%1) VALUES (2024, '%2', "
                 "'%3', 'Ltd. Şti.', 1, 34250, '%5', '02125551122', 'M1', '479100'%4)"_s.arg(
                     ekAlanlar, QString::fromLatin1(kod), QString::fromUtf8(ad), ekDegerler,
                     u"123456789"_s + QString::number(++sira % 10)));
        // a line of April's Form Bs above the limit
        calistir(u"INSERT INTO PEL_BYN_FORMB (YIL, FIRMA_KODU, DONEM, BEYAN_KODU, ALAN_KODU, FIRMA_ADI, ULKE_KODU, "
                 "TC_KIMLIK_VERGI, BELGE_ADEDI, TUTAR) VALUES (2024, '%1', 4, 1, 0, 'Alfa Gıda', 52, '2234567890', 3, "
                 "12000)"_s.arg(QString::fromLatin1(kod)));
    }
    // each firm its own tax number, which names its declaration's file
    static inline int sira = 0;
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, IS_TELEFONU1, "
                 "E_POSTA) VALUES (2024, 'M1', 'Veli', 'Mali', '9876543210', '02164443322', 'veli@mali.tr')"_s);
        calistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, FORM_B_LIMITI) VALUES (2024, 5000)"_s);
        firma("A1", "Zeytin Ltd", "MODUL_MUHASEBE", u", MUHTASAR_BEYANNAME"_s, u", 1"_s);
        firma("Q1", "Çınar Ltd", "MODUL_ISLETME", u", KDV_BEYANNAMESI"_s, u", 1"_s);
        firma("F1", "Ilgaz Ltd", "MODUL_SERBEST_MESLEK", u", BEYANNAME_MUKELLEFIYETLER"_s, u", 32"_s);
        firma("BU", "Basit Usul", "MODUL_BASIT_USUL");
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        klasor = std::make_unique<QTemporaryDir>();
        BeyanCalismaKlasoruAta(klasor->path());
        m().FirmaSec(u"A1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"A1"_s);
        program->mesajlar.clear();
    }
    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TInternetBeyanname *>(f) || qobject_cast<TGelirVergisiBeyannamesi *>(f) ||
                qobject_cast<TEBeyanname *>(f))
                delete f;
        BeyanCalismaKlasoruAta(QString());
        klasor.reset();
        // the firms a test adds for itself
        calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU IN ('H1', 'K0', 'GV')"_s);
        calistir(u"DELETE FROM PEL_BYN_FORMB WHERE FIRMA_KODU IN ('H1', 'K0', 'GV')"_s);
        calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU IN ('H1', 'K0', 'GV')"_s);
        TGirisliProgramTesti::TearDown();
    }
    static QStringList hazirla(TInternetBeyanname *f, int tur, const QString &ay)
    {
        f->aBeyan->setCurrentIndex(tur);
        f->aDonem->setCurrentText(ay);
        f->VelnaForm1->Islemler()->Hazirla->Baslat();
        QStringList kodlar;
        for (int k = 0; k < f->mdListe->KayitSayisi(); ++k)
            kodlar << f->mdListe->Deger(k, TInternetBeyanname::grListeFirmaKodu).toString();
        return kodlar;
    }
    static int satir(TInternetBeyanname *f, const QString &kod)
    {
        for (int k = 0; k < f->mdListe->KayitSayisi(); ++k)
            if (f->mdListe->Deger(k, TInternetBeyanname::grListeFirmaKodu).toString() == kod)
                return k;
        return -1;
    }
    static void isaretle(TInternetBeyanname *f, const QStringList &kodlar)
    {
        for (const QString &kod : kodlar)
            f->mdListe->setDeger(satir(f, kod), TInternetBeyanname::grListeSec, true);
    }
    static QString hucre(TInternetBeyanname *f, const QString &kod, int sutun)
    {
        return f->mdListe->Deger(satir(f, kod), sutun).toString();
    }
    QStringList paketler() const { return QDir(QDir(klasor->path()).filePath(u"PAKETLER"_s)).entryList(QDir::Files); }
    QStringList xmller() const
    {
        return QDir(QDir(klasor->path()).filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files);
    }
    // The portal assistant open: the packet was handed over (without credentials it asks for them).
    static bool portalAcik()
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TEBeyanname *>(f))
                return true;
        return false;
    }
    static inline const QString kBilgiIstegi = u"E-Beyanname sitesine bağlanmak için, ayarlar bölümünden "
                                               "\"Kullanıcı Adı\" bilgisini girmiş olmanız gerekmektedir."_s;
    std::unique_ptr<QTemporaryDir> klasor;
};

} // namespace

TEST_F(TopluBeyanname, ListsTheFirmsThatOweTheKindInTheMonthInTurkishOrder)
{
    TInternetBeyanname *f = ac<TInternetBeyanname>("actBuro_EBeyannameHazirla");
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"E-BEYANNAME PAKETLE"_s);
    EXPECT_EQ(f->aDonem->currentIndex() + 1, int(Firma.Ay));
    EXPECT_FALSE(f->aAltDonem->isVisibleTo(f));
    const QStringList hepsi{u"Q1"_s, u"F1"_s, u"A1"_s};
    const struct
    {
        int Tur;
        QString Ay;
        QStringList Beklenen;
    } durumlar[] = {
        {3, u"Aralık"_s, hepsi},
        {3, u"Kasım"_s, {}},
        {4, u"Haziran"_s, {}},
        {4, u"Aralık"_s, hepsi},
        {2, u"Haziran"_s, hepsi},
        {2, u"Mayıs"_s, {}},
        {0, u"Mart"_s, hepsi},
        {0, u"Nisan"_s, {u"F1"_s, u"A1"_s}},
        // A1 files withholding monthly, the others quarterly
        {1, u"Ağustos"_s, {u"A1"_s}},
        {1, u"Eylül"_s, hepsi},
        {5, u"Nisan"_s, {u"Q1"_s, u"A1"_s}},
        {6, u"Nisan"_s, hepsi},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(hazirla(f, d.Tur, d.Ay), d.Beklenen) << d.Tur << " " << d.Ay.toStdString();
    }
    // a change of the kind or the month empties the list
    ASSERT_FALSE(f->mdListe->KayitSayisi() == 0);
    f->aBeyan->setCurrentIndex(5);
    EXPECT_EQ(f->mdListe->KayitSayisi(), 0);
    hazirla(f, 6, u"Nisan"_s);
    f->aDonem->setCurrentText(u"Mayıs"_s);
    EXPECT_EQ(f->mdListe->KayitSayisi(), 0);
}

TEST_F(TopluBeyanname, TheCheckMarksEachRowAndShowsTheFailingOnesMessages)
{
    // a firm the identity checks refuse, and one without a record of the year
    firma("H1", "Hatalı Ltd", "MODUL_MUHASEBE", u", KIMLIK_TC_KIMLIK_NO"_s, u", '123'"_s);
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET VERGI_KIMLIK_NO = '12' WHERE FIRMA_KODU = 'H1'"_s);
    firma("K0", "Kayıtsız", "MODUL_MUHASEBE", {}, {}, false);
    TInternetBeyanname *f = ac<TInternetBeyanname>("actBuro_EBeyannameHazirla");
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(hazirla(f, 6, u"Nisan"_s), (QStringList{u"Q1"_s, u"H1"_s, u"F1"_s, u"K0"_s, u"A1"_s}));
    EXPECT_TRUE(f->grListe->isColumnHidden(TInternetBeyanname::grListeHata));
    isaretle(f, {u"A1"_s, u"H1"_s});
    f->act_HataKontroluYap->trigger();
    EXPECT_EQ(hucre(f, u"A1"_s, TInternetBeyanname::grListeDurum), u"Onaylandı"_s);
    EXPECT_EQ(hucre(f, u"H1"_s, TInternetBeyanname::grListeDurum), u" ! HATA !"_s);
    EXPECT_FALSE(hucre(f, u"H1"_s, TInternetBeyanname::grListeHata).isEmpty());
    EXPECT_TRUE(hucre(f, u"A1"_s, TInternetBeyanname::grListeHata).isEmpty());
    EXPECT_FALSE(f->grListe->isColumnHidden(TInternetBeyanname::grListeHata));
    // unmarked rows are left alone
    EXPECT_TRUE(hucre(f, u"Q1"_s, TInternetBeyanname::grListeDurum).isEmpty());
    EXPECT_TRUE(xmller().isEmpty());

    // a firm whose record is missing never comes back blank
    f->actTumIsaretleriKaldir->trigger();
    isaretle(f, {u"K0"_s});
    f->act_HataKontroluYap->trigger();
    EXPECT_EQ(hucre(f, u"K0"_s, TInternetBeyanname::grListeDurum), u" ! HATA !"_s);
    EXPECT_FALSE(hucre(f, u"K0"_s, TInternetBeyanname::grListeHata).isEmpty());

    // the marking commands
    f->actTumunuIsaretle->trigger();
    for (int k = 0; k < f->mdListe->KayitSayisi(); ++k) {
        EXPECT_TRUE(f->mdListe->Deger(k, TInternetBeyanname::grListeSec).toBool());
    }
    f->mdListe->setDeger(0, TInternetBeyanname::grListeSec, false);
    f->actSecimiTersineCevir->trigger();
    EXPECT_TRUE(f->mdListe->Deger(0, TInternetBeyanname::grListeSec).toBool());
    EXPECT_FALSE(f->mdListe->Deger(1, TInternetBeyanname::grListeSec).toBool());
}

TEST_F(TopluBeyanname, TheDesktopProgramsFilesAndTheSendPackOnlyWhatWasWritten)
{
    firma("H1", "Hatalı Ltd", "MODUL_MUHASEBE");
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET VERGI_KIMLIK_NO = '12' WHERE FIRMA_KODU = 'H1'"_s);
    TInternetBeyanname *f = ac<TInternetBeyanname>("actBuro_EBeyannameHazirla");
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    hazirla(f, 6, u"Nisan"_s);

    // every marked row failing: cancelled, no packet, nothing handed over
    isaretle(f, {u"H1"_s});
    program->mesajlar.clear();
    f->act_InterneteGonder->trigger();
    EXPECT_EQ(hucre(f, u"H1"_s, TInternetBeyanname::grListeDurum), u" ! HATA !"_s);
    EXPECT_TRUE(f->SonPaket().isEmpty());
    EXPECT_TRUE(paketler().isEmpty());
    EXPECT_EQ(mesajlar(), QString());
    EXPECT_FALSE(portalAcik());
    // nothing marked: the same
    f->actTumIsaretleriKaldir->trigger();
    f->act_InterneteGonder->trigger();
    EXPECT_TRUE(paketler().isEmpty());

    // for the desktop program: the files of the written rows, no packet
    isaretle(f, {u"A1"_s, u"Q1"_s, u"H1"_s});
    f->act_BDPGonder->trigger();
    EXPECT_EQ(hucre(f, u"A1"_s, TInternetBeyanname::grListeDurum), u"Oluşturuldu"_s);
    EXPECT_EQ(hucre(f, u"Q1"_s, TInternetBeyanname::grListeDurum), u"Oluşturuldu"_s);
    EXPECT_EQ(hucre(f, u"H1"_s, TInternetBeyanname::grListeDurum), u" ! HATA !"_s);
    EXPECT_EQ(xmller().size(), 2);
    EXPECT_TRUE(paketler().isEmpty());

    // the send: the folder emptied first, one packet of both firms handed to the portal assistant
    PaketSaatiAta([] { return QDateTime(QDate(2024, 5, 2), QTime(9, 5, 1)); });
    isaretle(f, {u"F1"_s});
    f->mdListe->setDeger(satir(f, u"Q1"_s), TInternetBeyanname::grListeSec, false);
    program->mesajlar.clear();
    f->act_InterneteGonder->trigger();
    PaketSaatiAta({});
    EXPECT_EQ(hucre(f, u"A1"_s, TInternetBeyanname::grListeDurum), u"Onaylandı"_s);
    EXPECT_EQ(hucre(f, u"F1"_s, TInternetBeyanname::grListeDurum), u"Onaylandı"_s);
    EXPECT_EQ(xmller().size(), 2);
    ASSERT_EQ(paketler().size(), 1);
    EXPECT_TRUE(paketler().at(0).startsWith(u"20240502__0905___01_"_s)) << paketler().at(0).toStdString();
    EXPECT_TRUE(paketler().at(0).endsWith(u"_FormBs.zip"_s)) << paketler().at(0).toStdString();
    EXPECT_EQ(QFileInfo(f->SonPaket()).fileName(), paketler().at(0));
    EXPECT_EQ(mesajlar(), kBilgiIstegi);
    EXPECT_TRUE(portalAcik());
}

TEST_F(TopluBeyanname, TheIncomeTaxWorksheetSendsItsStoredReturnAsAPacket)
{
    firma("GV", "Gv Ali", "MODUL_MUHASEBE", u", KIMLIK_TC_KIMLIK_NO"_s, u", '12345678901'"_s);
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET = 0, ADI = 'Ali', SOYADI = 'Veli' WHERE FIRMA_KODU = 'GV'"_s);
    m().FirmaSec(u"GV"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"GV"_s);
    auto *f = ac<TGelirVergisiBeyannamesi>("actMuhasebe_YillikGelirVergisiBeyannamesi");
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    program->mesajlar.clear();
    f->VelnaForm1->Islemler()->InterneteGonder->Baslat();
    ASSERT_EQ(paketler().size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(paketler().at(0).endsWith(u"_YGV.zip"_s)) << paketler().at(0).toStdString();
    EXPECT_EQ(xmller().size(), 1);
    EXPECT_TRUE(xmller().value(0).contains(u"GELIR"_s)) << xmller().value(0).toStdString();
    EXPECT_EQ(mesajlar(), kBilgiIstegi);
    EXPECT_TRUE(portalAcik());

    // a firm the writer refuses: its messages, no packet
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET VERGI_KIMLIK_NO = '12', KIMLIK_TC_KIMLIK_NO = '1' WHERE FIRMA_KODU = "
             "'GV'"_s);
    QFile::remove(QDir(QDir(klasor->path()).filePath(u"PAKETLER"_s)).filePath(paketler().at(0)));
    program->mesajlar.clear();
    f->VelnaForm1->Islemler()->InterneteGonder->Baslat();
    EXPECT_TRUE(paketler().isEmpty());
    EXPECT_FALSE(mesajlar().isEmpty());
    EXPECT_NE(mesajlar(), kBilgiIstegi);
}

TEST_F(TopluBeyanname, AFolderThatCannotBeMadeEndsTheSendWithItsReason)
{
    // a file where the packets' folder should be
    QFile yer(QDir(klasor->path()).filePath(u"PAKETLER"_s));
    ASSERT_TRUE(yer.open(QIODevice::WriteOnly));
    yer.close();
    TInternetBeyanname *f = ac<TInternetBeyanname>("actBuro_EBeyannameHazirla");
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    hazirla(f, 6, u"Nisan"_s);
    isaretle(f, {u"A1"_s});
    program->mesajlar.clear();
    f->act_InterneteGonder->trigger();
    EXPECT_TRUE(mesajlar().startsWith(u"Klasör oluşturulamadı: "_s)) << mesajlar().toStdString();
    EXPECT_TRUE(f->SonPaket().isEmpty());
    EXPECT_FALSE(portalAcik());
}
