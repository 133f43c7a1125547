// "Firma Kodu Değiştir" and "Firma Sil" as the user meets them: opened by their commands in the real main window
// after a real login, the firm renamed goes on as the working firm, a deleted firm leaves the list, and the working
// firm is refused. Hidden and closed firms in the firm picker of a user and of the administrator. The firm records
// list filtered, printed into the preview and written to a workbook. A double-entry firm's chart imported from a
// workbook through the spreadsheet import its ledger menu offers.
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/Ribbon.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/AktarimSablon_Detay.h"
#include "firms/FirmaBilgileriListesi.h"
#include "firms/FirmaKoduEkranlari.h"
#include "firms/FirmaListesi.h"
#include "firms/aktarim/TabloOkuyucular.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/GridAktarim.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class FirmaKoduProgrami : public TGirisliProgramTesti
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

    template <class T> static T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        EXPECT_NE(a, nullptr) << komut;
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

TEST_F(FirmaKoduProgrami, TheRenamedFirmStaysTheWorkingFirmAndADeletedFirmLeavesTheList)
{
    for (const char *kod : {"PRA", "PRB"}) {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, '%1', "
                 u"'Firma %1', 1)"_s.arg(QLatin1String(kod)));
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES (2025, '%1', 1, "
                 u"'100', 10, 0)"_s.arg(QLatin1String(kod)));
    }
    m().FirmaSec(u"PRA"_s, 2025);
    ASSERT_EQ(Firma.GercekKod, u"PRA"_s);

    auto *kodEkrani = ac<TBuro_FirmaKoduDegistir>("actBuro_FirmaKoduDegistir");
    ASSERT_NE(kodEkrani, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(kodEkrani->findChild<QLabel *>(u"lblFirma"_s)->text().startsWith(u"PRA - "_s));
    // onto a code that exists: refused, nothing asked
    kodEkrani->findChild<QLineEdit *>(u"edYeniKod"_s)->setText(u"prb"_s);
    kodEkrani->findChild<QPushButton *>(u"btnDegistir"_s)->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"PRB kodu başka bir firmada kullanılıyor; firma kodu değiştirilmedi."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'PRA'"_s), 1);

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    kodEkrani->findChild<QLineEdit *>(u"edYeniKod"_s)->setText(u"prz"_s);
    kodEkrani->findChild<QPushButton *>(u"btnDegistir"_s)->click();
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.at(1).startsWith(u"Firma kodu PRZ olarak değiştirildi."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(Firma.GercekKod, u"PRZ"_s);
    EXPECT_EQ(int(Firma.Yil), 2025);
    EXPECT_TRUE(kodEkrani->findChild<QLabel *>(u"lblFirma"_s)->text().startsWith(u"PRZ - "_s));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'PRA'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'PRZ'"_s), 1);

    auto *silEkrani = ac<TBuro_FirmaSil>("actBuro_FirmaSil");
    ASSERT_NE(silEkrani, nullptr) << mesajlar().toStdString();
    QComboBox *firmalar = silEkrani->findChild<QComboBox *>(u"cbFirma"_s);
    ASSERT_GE(firmalar->findData(u"PRB"_s), 0);
    // the working firm is refused whatever is typed
    program->mesajlar.clear();
    firmalar->setCurrentIndex(firmalar->findData(u"PRZ"_s));
    silEkrani->findChild<QLineEdit *>(u"edOnay"_s)->setText(u"PRZ"_s);
    silEkrani->findChild<QPushButton *>(u"btnSil"_s)->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"Çalışılan firma silinemez; önce başka bir firma seçiniz."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PRZ'"_s), 1);

    program->mesajlar.clear();
    firmalar->setCurrentIndex(firmalar->findData(u"PRB"_s));
    ASSERT_EQ(silEkrani->findChild<QComboBox *>(u"cbYil"_s)->itemData(0).toInt(), 0);
    silEkrani->findChild<QComboBox *>(u"cbYil"_s)->setCurrentIndex(0);
    silEkrani->findChild<QLineEdit *>(u"edOnay"_s)->setText(u"prb"_s);
    silEkrani->findChild<QPushButton *>(u"btnSil"_s)->click();
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.at(1).startsWith(u"PRB kodlu firmanın bütün yılları silindi."_s));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PRB'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'PRB'"_s), 0);
    EXPECT_LT(firmalar->findData(u"PRB"_s), 0);
}

TEST_F(FirmaKoduProgrami, HiddenFirmsAreForTheAdministratorAndClosedFirmsForNobodyToWorkIn)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, GIZLI, FIRMA_KAPANDI) VALUES "
             u"(2025, 'ACK', 'Açık Firma', 1, 0, 0)"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, GIZLI, FIRMA_KAPANDI) VALUES "
             u"(2025, 'GIZ', 'Gizli Firma', 1, 1, 0)"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, GIZLI, FIRMA_KAPANDI) VALUES "
             u"(2025, 'KAP', 'Kapalı Firma', 1, 0, 1)"_s);
    calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('veli', 'Muhasebe')"_s);
    m().FirmaSec(u"ACK"_s, 2025);
    ASSERT_EQ(Firma.GercekKod, u"ACK"_s);

    // what the picker lists, and with secilecek the firm it is closed on
    const auto listele = [](const QString &secilecek = QString()) {
        QStringList gorulen;
        program->ModalCevabi = [&gorulen, secilecek](QDialog &d) {
            auto *liste = qobject_cast<TFirmaListesi_Sanal *>(&d);
            if (!liste)
                return int(QDialog::Rejected);
            for (const char *kod : {"ACK", "GIZ", "KAP"})
                if (liste->FirmayaGit(QString::fromLatin1(kod)))
                    gorulen << QString::fromLatin1(kod);
            return !secilecek.isEmpty() && liste->FirmayaGit(secilecek) ? int(QDialog::Accepted)
                                                                        : int(QDialog::Rejected);
        };
        m().AksiyonTetiklendi(aksiyon("actModul_FirmaListesi"));
        program->ModalCevabi = nullptr;
        return gorulen;
    };

    // another user, of no administrators' group
    const TKullaniciBilgisi yonetici = AktifKullanici;
    AktifKullanici = TKullaniciBilgisi();
    AktifKullanici.KullaniciKodu = u"veli"_s;
    const QStringList kullanicininki = listele();
    AktifKullanici = yonetici;
    EXPECT_EQ(kullanicininki, QStringList{u"ACK"_s});
    EXPECT_EQ(listele(), (QStringList{u"ACK"_s, u"GIZ"_s, u"KAP"_s}));

    // the administrator takes the hidden firm, but not the closed one
    listele(u"GIZ"_s);
    EXPECT_EQ(Firma.GercekKod, u"GIZ"_s);
    program->mesajlar.clear();
    listele(u"KAP"_s);
    EXPECT_EQ(Firma.GercekKod, u"GIZ"_s);
    EXPECT_EQ(program->mesajlar, QStringList{u"KAP kodlu firma kapanmış; kapanmış bir firmada çalışılamaz."_s});
    m().FirmaSec(u"KAP"_s, 2025);
    EXPECT_EQ(Firma.GercekKod, u"GIZ"_s);

    // the deletion's firm list follows the same rule
    auto *sil = ac<TBuro_FirmaSil>("actBuro_FirmaSil");
    ASSERT_NE(sil, nullptr) << mesajlar().toStdString();
    QComboBox *firmalar = sil->findChild<QComboBox *>(u"cbFirma"_s);
    const auto listede = [firmalar](const char *kod) { return firmalar->findData(QString::fromLatin1(kod)) >= 0; };
    EXPECT_TRUE(listede("GIZ") && listede("KAP") && listede("ACK"));
    AktifKullanici = TKullaniciBilgisi();
    AktifKullanici.KullaniciKodu = u"veli"_s;
    sil->FirmalariListele();
    AktifKullanici = yonetici;
    EXPECT_TRUE(listede("ACK"));
    EXPECT_FALSE(listede("GIZ") || listede("KAP"));
}

TEST_F(FirmaKoduProgrami, TheRecordsListFiltersPrintsAndWritesAWorkbook)
{
    for (const char *kod : {"LSA", "LSB"}) {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2026, '%1', "
                 u"'Liste %1', 1)"_s.arg(QLatin1String(kod)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, VERGI_KIMLIK_NO) VALUES (2026, '%1', "
                 u"'%1 Ticaret', '%2')"_s.arg(QLatin1String(kod), kod[2] == 'A' ? u"1111111111"_s : u"2222222222"_s));
    }
    m().FirmaSec(u"LSA"_s, 2026);
    ASSERT_EQ(Firma.GercekKod, u"LSA"_s);
    auto *liste = ac<TFirma_BilgileriListesi>("actFirma_BilgileriListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(liste->findChild<QComboBox *>(u"cbYil"_s)->currentData().toInt(), 2026);
    ASSERT_EQ(liste->mdFirmalar->rowCount(), 2);
    EXPECT_EQ(liste->mdFirmalar->horizontalHeaderItem(2)->text(), u"Unvanı"_s);

    liste->findChild<QLineEdit *>(u"edSuzgec"_s)->setText(u"2222"_s);
    ASSERT_EQ(liste->mdSuzgec->rowCount(), 1);
    EXPECT_EQ(liste->mdSuzgec->index(0, 0).data().toString(), u"LSB"_s);
    liste->findChild<QLineEdit *>(u"edSuzgec"_s)->clear();

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_NE(rapor, nullptr);
    ASSERT_FALSE(rapor->Hazir().Sayfalar.empty()) << mesajlar().toStdString();
    // The printout is titled in capitals and names the year listed as its period.
    const QString ilkSayfa = PdfSayfaMetinleri(rapor->Hazir()).value(0);
    for (const QString &metin : {u"FİRMA BİLGİLERİ LİSTESİ"_s, u"Dönem : 2026"_s, u"LSA"_s})
        EXPECT_TRUE(ilkSayfa.contains(metin)) << metin.toStdString() << "\n" << ilkSayfa.toStdString();
    EXPECT_EQ(rapor->DegiskenDegeri(u"Donemi"_s).toString(), u"'2026'"_s);
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"firmalar.xlsx"_s);
    GridAktarimDosyaSeciciAta([dosya] { return dosya; });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Gonder"));
    GridAktarimDosyaSeciciAta(nullptr);
    QList<QList<QVariant>> satirlar;
    QString hata;
    ASSERT_TRUE(XlsxOku(
        dosya,
        [&satirlar](int, QList<QVariant> &h) {
            satirlar << h;
            return true;
        },
        hata))
        << hata.toStdString() << mesajlar().toStdString();
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar.at(0).value(2).toString(), u"Unvanı"_s);
    EXPECT_EQ(satirlar.at(1).value(0).toString(), u"LSA"_s);
    EXPECT_EQ(satirlar.at(2).value(2).toString(), u"LSB Ticaret"_s);
}

// The year choice holds the firm list's years newest first, written in four digits, with the working year
// selected: a working year no firm has yet is put among them in its place, none takes the newest.
TEST_F(FirmaKoduProgrami, TheRecordsListChoosesItsYearFromTheWorkingYear)
{
    for (int yil : {2021, 2023})
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (%1, 'YSC', 'Yıl Seçimi')"_s.arg(yil));
    auto *liste = ac<TFirma_BilgileriListesi>("actFirma_BilgileriListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    auto *yil = liste->findChild<QComboBox *>(u"cbYil"_s);
    const auto calisma = Firma.Yil;
    const struct
    {
        int Calisma;
        int Secilen; // 0: the newest
        bool Eklenir;
    } durumlar[] = {{2023, 2023, false}, {2022, 2022, true}, {0, 0, false}, {1900, 0, false}};
    for (const auto &d : durumlar) {
        Firma.Yil = d.Calisma;
        liste->YillariDoldur();
        QList<int> yillar;
        for (int i = 0; i < yil->count(); ++i) {
            yillar << yil->itemData(i).toInt();
            EXPECT_EQ(yil->itemText(i), u"%1"_s.arg(yillar.last(), 4, 10, QChar(u'0')));
        }
        EXPECT_TRUE(std::is_sorted(yillar.cbegin(), yillar.cend(), std::greater<int>())) << d.Calisma;
        EXPECT_EQ(yillar.contains(d.Calisma), d.Eklenir || d.Calisma == 2023) << d.Calisma;
        EXPECT_EQ(yil->currentData().toInt(), d.Secilen ? d.Secilen : yillar.value(0)) << d.Calisma;
        EXPECT_EQ(yillar.count(d.Calisma), d.Calisma > 1900 ? 1 : 0) << d.Calisma;
    }
    Firma.Yil = calisma;
}

// The firm records list has hundreds of columns: its design prints every shown one, each caption and each cell of
// a firm whole in its frame and at least 5 points, the columns that do not fit going on continuation pages that
// repeat the firm's code and name, the pages numbered across the print.
TEST_F(FirmaKoduProgrami, TheRecordsListPrintsEveryColumnLegibly)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2027, 'LSC', 'Liste LSC')"_s);
    // Every text and date column of the record filled, the texts with Turkish letters, as long as an address.
    const TFirmaBilgileriTablosu bos = FirmaBilgileriTablosu(2027);
    const TFirebirdTableCreator *tablo = VarsayilanVeriTasarimi->TabloBul(u"PEL_FIRMA_BILGILERI"_s);
    ASSERT_NE(tablo, nullptr);
    QStringList alanlar{u"YIL"_s, u"FIRMA_KODU"_s}, degerler{u"2027"_s, u"'LSC'"_s};
    for (int i = 2; i < bos.Alanlar.size(); ++i) {
        const TFirebirdFieldDef *a = tablo->FieldDefs.Bul(bos.Alanlar.at(i));
        ASSERT_NE(a, nullptr) << bos.Alanlar.at(i).toStdString();
        if (a->DataType == fbtString) {
            alanlar << a->Name;
            degerler << u"'%1'"_s.arg(u"Çağrı Işık %1 Şişli Gölbaşı Üsküdar İşyeri"_s.arg(i).left(std::min(a->Size, 40)));
        } else if (a->DataType == fbtDate) {
            alanlar << a->Name;
            degerler << u"'2027-03-%1'"_s.arg(1 + i % 28);
        }
    }
    ASSERT_GT(alanlar.size(), 100);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (%1) VALUES (%2)"_s.arg(alanlar.join(u", "_s), degerler.join(u", "_s)));

    auto *liste = ac<TFirma_BilgileriListesi>("actFirma_BilgileriListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    auto *yil = liste->findChild<QComboBox *>(u"cbYil"_s);
    liste->YillariDoldur();
    ASSERT_GE(yil->findData(2027), 0);
    yil->setCurrentIndex(yil->findData(2027));
    liste->Listele();
    ASSERT_EQ(liste->mdFirmalar->rowCount(), 1);
    QStringList basliklar, hucreler;
    for (int c = 0; c < liste->mdFirmalar->columnCount(); ++c) {
        basliklar << liste->mdFirmalar->horizontalHeaderItem(c)->text();
        if (const QString h = liste->mdFirmalar->index(0, c).data().toString(); !h.isEmpty())
            hucreler << h;
    }
    ASSERT_GT(hucreler.size(), 100);

    liste->Yazdir();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->FileName().endsWith(u"Firma Bilgileri Listesi.prx"_s)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), int(r->Hazir().Sayfalar.size()));
    ASSERT_GT(sayfalar.size(), 1);
    // The PDF draws "fi" as its ligature.
    const QString hepsi = sayfalar.join(u'\n').normalized(QString::NormalizationForm_KC);
    for (const QString &m : basliklar + hucreler)
        EXPECT_TRUE(hepsi.contains(m)) << m.toStdString();
    for (int i = 0; i < sayfalar.size(); ++i)
        for (const QString &m : {u"FİRMA BİLGİLERİ LİSTESİ"_s, u"Dönem : 2027"_s, u"LSC"_s, u"Liste LSC"_s,
                                 u"Sayfa %1 / %2"_s.arg(i + 1).arg(sayfalar.size())})
            EXPECT_TRUE(sayfalar.at(i).contains(m)) << m.toStdString() << "\n" << sayfalar.at(i).toStdString();
    for (const Rapor::THazirSayfa &p : r->Hazir().Sayfalar)
        for (const Rapor::THazirNesne &n : p.Nesneler) {
            if (n.Tur != Rapor::TNesneTuru::Metin || n.Metin.isEmpty())
                continue;
            EXPECT_LE(Rapor::HucreGenisligi(n.Metin, n.YaziTipi), n.Alan.width() + 1e-6) << n.Metin.toStdString();
            EXPECT_GE(n.YaziTipi.Boyut, 5.0) << n.Metin.toStdString();
            EXPECT_LE(n.Alan.right(), p.Genislik - 10 + 1e-6) << n.Metin.toStdString();
        }
}

TEST_F(FirmaKoduProgrami, ADoubleEntryFirmImportsItsChartThroughItsLedgerMenu)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
             u"(2026, 'BLN', 'Bilanço Ltd.', 1, 0)"_s);
    calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             u"ONDALIK_AYRAK, E01D, E02D) VALUES ('HP', 2, 'Hesap Planı', 0, 2, ',', 'A', 'B')"_s);
    m().FirmaSec(u"BLN"_s, 2026);
    ASSERT_EQ(Firma.GercekKod, u"BLN"_s);

    // the workbook: a header row, then the accounts
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"hesaplar.xlsx"_s);
    {
        QStandardItemModel model(0, 2);
        model.setHorizontalHeaderLabels({u"Hesap Kodu"_s, u"Hesap Adı"_s});
        model.appendRow({new QStandardItem(u"100"_s), new QStandardItem(u"KASA"_s)});
        model.appendRow({new QStandardItem(u"100.01"_s), new QStandardItem(u"Merkez Kasası"_s)});
        model.appendRow({new QStandardItem(u"320"_s), new QStandardItem(u"SATICILAR"_s)});
        QTableView gorunum;
        gorunum.setModel(&model);
        ASSERT_EQ(Grid_DosyayaAktar(&gorunum, dosya), TGridAktarimSonucu::Aktarildi);
    }

    // the operating book's tab is not the firm's; its ledger tab offers the import
    TRibbonModulDugmesi *isletme = m().dxRibbon1->ModulDugmesi(u"btnModul_Isletme"_s);
    TRibbonModulDugmesi *muhasebe = m().dxRibbon1->ModulDugmesi(u"btnModul_Muhasebe"_s);
    ASSERT_NE(muhasebe, nullptr);
    ASSERT_NE(isletme, nullptr);
    EXPECT_FALSE(aksiyon("actModul_Isletme")->isVisible());
    EXPECT_TRUE(aksiyon("actModul_Muhasebe")->isVisible());
    QAction *komut = nullptr;
    for (QAction *a : muhasebe->Menu()->actions())
        if (a->objectName() == u"actIsletme_ExcelVeriAktar"_s)
            komut = a;
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isVisible() && komut->isEnabled()) << komut->toolTip().toStdString();
    m().AksiyonTetiklendi(komut);
    auto *ekran = qobject_cast<TGenel_AktarimSablon_Detay *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ASSERT_TRUE(
        ekran->SablonAc(ekran->findChild<QTableWidget *>(u"grSablonlar"_s)->item(0, 0)->data(Qt::UserRole).toInt()));

    program->ModalCevabi = [dosya](QDialog &d) {
        if (auto *secim = qobject_cast<QFileDialog *>(&d)) {
            secim->selectFile(dosya);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    program->ModalCevabi = nullptr;
    EXPECT_EQ(program->mesajlar, QStringList{u"3 kayıt aktarıldı."_s});
    EXPECT_EQ(satirlar(u"SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'BLN' AND "
                       u"YIL = 2026 ORDER BY HESAP_KODU"_s),
              (QList<QVector<QVariant>>{
                  {u"100"_s, u"KASA"_s}, {u"100.01"_s, u"Merkez Kasası"_s}, {u"320"_s, u"SATICILAR"_s}}));
}

// The desktop puts the application's display name after a window's own title unless the title ends with it: the
// application's title shows once, whether a firm is chosen or not.
TEST_F(FirmaKoduProgrami, TheWindowTitleCarriesTheApplicationsTitleOnce)
{
    const QString uygulama = u"KORDIVAN® Pelorin 4"_s;
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), uygulama);
    const auto gorunen = [&uygulama](const QString &baslik) {
        return baslik.endsWith(uygulama) ? baslik : baslik + u" — "_s + uygulama;
    };
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2027, 'BSL', "
             u"'Başlık Ticaret', 1)"_s);
    m().FirmaSec(u"BSL"_s, 2027);
    ASSERT_EQ(Firma.GercekKod, u"BSL"_s);
    EXPECT_TRUE(m().windowTitle().startsWith(u"Başlık Ticaret (2027"_s)) << m().windowTitle().toStdString();
    EXPECT_EQ(gorunen(m().windowTitle()).count(uygulama), 1);
    m().FirmaSec(QString(), 0);
    EXPECT_EQ(m().windowTitle(), uygulama);
    EXPECT_EQ(gorunen(m().windowTitle()).count(uygulama), 1);
}

} // namespace
