// The small tools in the logged-in program: the calculator from its command, from F9 and from a money field, the
// home screen's charts over a firm's data, the printers screen and the exchange-rate calendar of the dock.

#include "database/Firma.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "shell/AnaSayfa.h"
#include "shell/DovizTakvimi.h"
#include "shell/HesapMakinesi.h"
#include "shell/Yazicilar.h"
#include "tests/rates/KurSunucusu.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

int calismaYili()
{
    return Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year();
}

QList<TGrafikNoktasi> noktalar(std::initializer_list<std::pair<const char *, double>> liste)
{
    QList<TGrafikNoktasi> sonuc;
    for (const auto &[baslik, deger] : liste)
        sonuc.append({QString::fromUtf8(baslik), deger});
    return sonuc;
}

} // namespace

class AraclarProgrami : public TGirisliProgramTesti
{
protected:
    static void pencereyiEtkinlestir(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The calculator's answer to its next modal runs: the keys pressed; a calculator still open is closed.
    void hesapla(const QList<int> &tuslar, int *gosterilen)
    {
        program->ModalCevabi = [tuslar, gosterilen](QDialog &d) {
            auto *hesap = qobject_cast<THesapMak_Sanal *>(&d);
            if (!hesap)
                return int(QDialog::Rejected);
            ++*gosterilen;
            for (int tag : tuslar)
                hesap->TusaBas(tag);
            if (hesap->isVisible())
                hesap->reject();
            return hesap->result();
        };
    }

    template <class T> T *ekraniAc(const char *komut)
    {
        QAction *a = aksiyon(komut);
        EXPECT_NE(a, nullptr) << komut;
        if (!a)
            return nullptr;
        EXPECT_TRUE(a->isEnabled()) << komut;
        EXPECT_NE(a->toolTip(), u"Bu bölüm henüz hazır değil."_s) << komut;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

// The command and F9 in a dialog open the calculator, not closing on "=".
TEST_F(AraclarProgrami, TheCalculatorOpensFromItsCommandAndFromF9)
{
    QAction *komut = aksiyon("actHesapMakinesi");
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    EXPECT_NE(komut->toolTip(), u"Bu bölüm henüz hazır değil."_s);
    EXPECT_EQ(komut->shortcut(), QKeySequence(Qt::Key_F9));
    int gosterilen = 0;
    hesapla({6, htCarpi, 7, htEsittir}, &gosterilen);
    m().AksiyonTetiklendi(komut);
    ASSERT_EQ(gosterilen, 1) << mesajlar().toStdString();
    EXPECT_EQ(HesapMakinesi()->lblEkran->text(), u"42,"_s);
    EXPECT_FALSE(HesapMakinesiAcik());

    QDialog d;
    d.setWindowModality(Qt::ApplicationModal);
    auto *alan = new QLineEdit(&d);
    (new QVBoxLayout(&d))->addWidget(alan);
    pencereyiEtkinlestir(&d);
    alan->setFocus();
    hesapla({htTumunuSil, 9, htKarekok}, &gosterilen);
    QTest::keyClick(alan, Qt::Key_F9);
    EXPECT_EQ(gosterilen, 2);
    EXPECT_EQ(HesapMakinesi()->lblEkran->text(), u"3,"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// An operator typed into a money field runs the calculator from the field's value; "=" writes the result back,
// closing it otherwise or on an error keeps the value.
TEST_F(AraclarProgrami, AnOperatorInAMoneyFieldCalculatesIntoIt)
{
    QDialog d;
    auto *para = new TvxCurrencyEdit(&d);
    (new QVBoxLayout(&d))->addWidget(para);
    pencereyiEtkinlestir(&d);
    para->setFocus();
    para->setText(u"1250"_s);
    para->end(false);
    int gosterilen = 0;
    hesapla({2, 5, 0, htEsittir}, &gosterilen);
    QTest::keyClick(para, '+');
    ASSERT_EQ(gosterilen, 1) << mesajlar().toStdString();
    EXPECT_DOUBLE_EQ(para->Value(), 1500);

    // Closed without "=".
    hesapla({3}, &gosterilen);
    para->selectAll();
    QTest::keyClick(para, '*');
    EXPECT_EQ(gosterilen, 2);
    EXPECT_DOUBLE_EQ(para->Value(), 1500);
    // A division by zero is no result: "=" does not close, the field keeps its value.
    hesapla({0, htEsittir}, &gosterilen);
    para->selectAll();
    QTest::keyClick(para, '/');
    EXPECT_EQ(gosterilen, 3);
    EXPECT_DOUBLE_EQ(para->Value(), 1500);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The home screen's charts come from the year's vouchers and firms; the radio group changes the page and prepares.
TEST_F(AraclarProgrami, TheHomeScreenChartsTheYearsData)
{
    const int yil = calismaYili();
    const char *const firmalar[] = {
        // code, list name, ledger, operating book, self-employment, company
        "'A1', 'ABC İNŞAAT TİCARET LİMİTED ŞİRKETİ', 1, 0, 0, 1",
        "'A2', 'veli yılmaz market', 0, 1, 0, 0",
        "'A3', 'DENİZ ORTAK GIDA', 0, 1, 0, 1",
        "'A4', 'Ayşe Demir', 0, 0, 1, 0",
        "'A5', 'Boş Firma', 0, 0, 0, 0",
        "'A6', 'KUZEY BİLANÇO ANONİM', 1, 0, 0, 0",
    };
    for (const char *f : firmalar) {
        const QStringList p = QString::fromUtf8(f).split(u", "_s);
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
                 "MODUL_SERBEST_MESLEK) VALUES (%1, %2, %3, %4, %5, %6)"_s.arg(yil)
                     .arg(p[0], p[1], p[2], p[3], p[4]));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, SIRKET) VALUES (%1, %2, %3)"_s.arg(yil).arg(p[0],
                                                                                                                 p[5]));
    }
    // Ledger lines: A1 4, A6 2; another year's lines do not count.
    const std::pair<const char *, int> muhasebe[] = {{"A1", 4}, {"A6", 2}};
    for (const auto &[firma, adet] : muhasebe)
        for (int i = 0; i < adet; ++i)
            calistir(
                u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, BORC, ALACAK) VALUES (%1, '%2', 1, 0, 0)"_s.arg(yil)
                    .arg(QString::fromLatin1(firma)));
    calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO) VALUES (%1, 'A6', 1)"_s.arg(yil - 1));
    for (int i = 0; i < 3; ++i)
        calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO) VALUES (%1, 'A2', 1)"_s.arg(yil));
    // Voucher headers of both books by creator; an empty creator is "Tanımsız !".
    for (const char *k : {"'ayse'", "'ayse'", "'veli'", "NULL"})
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, FISI_OLUSTURAN) VALUES (%1, 'A1', 1, %2)"_s
                     .arg(yil)
                     .arg(QString::fromLatin1(k)));
    for (const char *k : {"'ayse'", "''"})
        calistir(u"INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, FISI_OLUSTURAN) VALUES (%1, 'A2', 1, %2)"_s
                     .arg(yil)
                     .arg(QString::fromLatin1(k)));

    auto *ekran = ekraniAc<TAnaSayfa>("actAnaSayfa_AnaSayfa");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->pcSayfalar->currentIndex(), int(TAnaSayfa::spYogunluk));
    ekran->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_EQ(ekran->grMuhasebeFisleri->Noktalar(), noktalar({{"Abc İnşaat Ticaret", 4}, {"Kuzey Bilanço Anonim", 2}}));
    EXPECT_EQ(ekran->grIsletmeFisleri->Noktalar(), noktalar({{"Veli Yılmaz Market", 3}}));
    EXPECT_EQ(ekran->grDefterTurleri->Noktalar(),
              noktalar({{"Şirket", 1}, {"Bilanço", 1}, {"Ortaklık", 1}, {"İşletme", 1}, {"S.Meslek", 1}}));
    EXPECT_EQ(ekran->grKullanicilar->Noktalar(), noktalar({{"ayse", 3}, {"Tanımsız !", 2}, {"veli", 1}}));
    // The pie closes its circle; the bars stand in proportion.
    const QRect alan(0, 0, 400, 300);
    int toplam = 0;
    for (const TGrafikParcasi &p : ekran->grDefterTurleri->Yerlesim(alan))
        toplam += p.AciGenisligi;
    EXPECT_EQ(toplam, 360 * 16);
    const QList<TGrafikParcasi> cubuklar = ekran->grMuhasebeFisleri->Yerlesim(alan);
    ASSERT_EQ(cubuklar.size(), 2);
    EXPECT_EQ(cubuklar[0].Alan.height(), 2 * cubuklar[1].Alan.height());
    EXPECT_EQ(cubuklar[0].Alan.bottom(), cubuklar[1].Alan.bottom());

    // Tasks: an active one (no end time) and a finished one, by the client's firm code.
    calistir(u"INSERT INTO PEL_OFS_GOREVLER (KONU, TALEP_EDEN, OLUSTURMA_ZAMAN, BITIS_ZAMANI) VALUES "
             "('Beyanname', 'A2', '2024-02-01 10:00', NULL)"_s);
    calistir(u"INSERT INTO PEL_OFS_GOREVLER (KONU, TALEP_EDEN, OLUSTURMA_ZAMAN, BITIS_ZAMANI) VALUES "
             "('Defter', 'A1', '2024-01-01 09:00', '2024-01-05 17:30')"_s);
    ekran->findChild<QRadioButton *>(u"rgEkranSec2"_s)->click();
    EXPECT_EQ(ekran->pcSayfalar->currentIndex(), int(TAnaSayfa::spGorevler));
    QAbstractItemModel *aktif = ekran->grAktifGorevler->model();
    QAbstractItemModel *biten = ekran->grBitenGorevler->model();
    ASSERT_EQ(aktif->rowCount(), 1);
    EXPECT_EQ(aktif->index(0, 0).data().toString(), u"1"_s);
    EXPECT_EQ(aktif->index(0, 2).data().toString(), u"veli yılmaz market"_s);
    EXPECT_EQ(aktif->index(0, 3).data().toString(), u"Beyanname"_s);
    ASSERT_EQ(biten->rowCount(), 1);
    EXPECT_EQ(biten->index(0, 6).data().toString(), u"05.01.2024 17:30"_s);
    // Find opens the task grid's find panel.
    ekran->VelnaForm1->Islemler()->Bul->Baslat();
    TAramaPaneli *panel = GridAramaPaneli(ekran->grAktifGorevler, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    AramaPaneliniKapat(ekran->grAktifGorevler);
    ekran->findChild<QRadioButton *>(u"rgEkranSec0"_s)->click();
    EXPECT_EQ(ekran->pcSayfalar->currentIndex(), int(TAnaSayfa::spYogunluk));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // The "hızlı erişim" link opens the quick-access page of the side panel.
    QStackedWidget *kenar = m().pageSolKenar;
    ASSERT_NE(kenar, nullptr);
    Q_EMIT ekran->lblYardim->linkActivated(u"hizli"_s);
    EXPECT_EQ(kenar->currentWidget()->objectName(), u"tabSolKenarHizliErisim"_s);

    // The hint says what leaves the machine: nothing without the setting and the user's consent.
    const QString ipucu = TAnaSayfa::HizliErisimIpucu();
    EXPECT_TRUE(ipucu.contains(u"1) Menü adına göre arama yapabilirsiniz. (Ör: \"Defter\")"_s));
    EXPECT_TRUE(ipucu.contains(u"onaysız hiçbir metin gönderilmez"_s));
    EXPECT_FALSE(ipucu.contains(u"otomatik arama"_s));
}

// A year without data leaves every chart empty, and an empty chart draws its text instead of bars or slices.
TEST_F(AraclarProgrami, AnEmptyYearDrawsTheEmptyStateText)
{
    const TYogunlukVerileri v = YogunlukVerileriniOku(Data->dbData, Data->taReadOnly(), 1990);
    EXPECT_TRUE(v.MuhasebeFisleri.isEmpty());
    EXPECT_TRUE(v.IsletmeFisleri.isEmpty());
    EXPECT_TRUE(v.DefterTurleri.isEmpty());
    EXPECT_TRUE(v.Kullanicilar.isEmpty());
    for (TGrafikTuru tur : {gtCubuk, gtPasta}) {
        TAnaSayfaGrafik grafik(tur, u"Boş"_s);
        grafik.setNoktalar({});
        const QList<TGrafikParcasi> parcalar = grafik.Yerlesim(QRect(0, 0, 300, 200));
        ASSERT_EQ(parcalar.size(), 1);
        EXPECT_EQ(parcalar[0].Metin, TAnaSayfaGrafik::BosMetin);
        // Points that are all zero are no data either.
        grafik.setNoktalar(noktalar({{"A", 0}, {"B", 0}}));
        EXPECT_EQ(grafik.Yerlesim(QRect(0, 0, 300, 200)).value(0).Metin, TAnaSayfaGrafik::BosMetin);
        grafik.resize(300, 200);
        QImage resim(grafik.size(), QImage::Format_ARGB32);
        grafik.render(&resim);
        EXPECT_FALSE(resim.isNull());
    }
    EXPECT_EQ(TAnaSayfaGrafik::BosMetin, u"Gösterilecek kayıt bulunamadı."_s);
}

// The printers screen lists the system's printers; an empty list says so; "Ekle" without the set-up program too.
TEST_F(AraclarProgrami, ThePrintersScreenListsTheSystemsPrinters)
{
    auto *ekran = ekraniAc<TYazicilariYonet>("actAnaSayfa_Yazicilar");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->VelnaForm1->FormBasligi(), u"Yazıcılar"_s);
    const QList<TYaziciBilgisi> sistem = SistemYazicilari();
    EXPECT_EQ(ekran->lvYazicilar->count(), sistem.size());
    EXPECT_EQ(ekran->lblYaziciYok->isVisible(), sistem.isEmpty());

    ekran->YaziciKaynagi = [] {
        return QList<TYaziciBilgisi>{{u"Ofis"_s, u"Ofis lazer"_s, u"Oda 2"_s, u"HP LaserJet"_s, true, false},
                                     {u"Depo"_s, QString(), QString(), QString(), false, true}};
    };
    ekran->findChild<QRadioButton *>(u"rgGorunum3"_s)->click();
    ASSERT_EQ(ekran->lvYazicilar->count(), 2);
    EXPECT_EQ(ekran->lvYazicilar->item(0)->text(), u"Ofis (Varsayılan) - Ofis lazer, HP LaserJet, Oda 2"_s);
    EXPECT_EQ(ekran->lvYazicilar->item(1)->text(), u"Depo - Ağ yazıcısı"_s);
    EXPECT_FALSE(ekran->lblYaziciYok->isVisible());
    ekran->findChild<QRadioButton *>(u"rgGorunum0"_s)->click();
    EXPECT_EQ(ekran->lvYazicilar->viewMode(), QListView::IconMode);
    EXPECT_EQ(ekran->lvYazicilar->item(0)->text(), u"Ofis (Varsayılan)"_s);
    ekran->findChild<QRadioButton *>(u"rgGorunum2"_s)->click();
    EXPECT_EQ(ekran->lvYazicilar->viewMode(), QListView::ListMode);

    ekran->YaziciKaynagi = [] { return QList<TYaziciBilgisi>(); };
    ekran->Listele();
    EXPECT_EQ(ekran->lvYazicilar->count(), 0);
    EXPECT_TRUE(ekran->lblYaziciYok->isVisible());
    EXPECT_EQ(ekran->lblYaziciYok->text(), u"Sistemde tanımlı yazıcı bulunamadı."_s);

    ekran->EklemeProgrami = u"/yok/system-config-printer"_s;
    ekran->VelnaForm1->Islemler()->Ekle->Baslat();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar[0].startsWith(u"Yazıcı ekleme programı (system-config-printer) bulunamadı."_s));
    ekran->YaziciKaynagi = SistemYazicilari;
}

// The dock's calendar: a day shows the rates of the bulletin before it, over days without one; the levels show
// the forex and the banknote rates of the same bulletin; a failure says what happened.
TEST_F(AraclarProgrami, TheExchangeRateCalendarShowsTheBulletinOfTheDay)
{
    TKurSunucusu kurlar;
    ASSERT_TRUE(kurlar.Basladi());
    const std::pair<const char *, QString> ayarlar[] = {{kMerkezBankasiAdresiAyari, kurlar.Adres()},
                                                        {"ayrHttpBaglantiZamanAsimi", u"2000"_s},
                                                        {"ayrHttpOkumaZamanAsimi", u"2000"_s}};
    for (const auto &[kod, deger] : ayarlar)
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 u"MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    kurlar.DosyaGunu(QDate(2024, 3, 1));
    kurlar.Gun(QDate(2024, 6, 9), TTestYaniti::Metin(500, "Internal Server Error"));
    auto *takvim = m().dockDovizKurlari->findChild<QDateEdit *>(u"aTakvim"_s);
    ASSERT_NE(takvim, nullptr);
    m().dockDovizKurlari->show();
    ASSERT_TRUE(m().dockDovizKurlari->isVisible());

    const auto satir = [&](const QString &kod) -> QStringList {
        QAbstractItemModel *model = m().cxGrid1->model();
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->index(i, 0).data().toString() == kod)
                return {model->index(i, 1).data().toString(), model->index(i, 2).data().toString()};
        return {};
    };
    // A Monday: Sunday and Saturday have no bulletin, Friday's shows.
    m().DovizSeviyeleri->setCurrentIndex(0);
    kurlar.Istenenler.clear();
    takvim->setDate(QDate(2024, 3, 4));
    EXPECT_EQ(kurlar.Istenenler, (QStringList{u"03032024"_s, u"02032024"_s, u"01032024"_s}));
    EXPECT_EQ(m().lbDovizTarihi->text(), u"04.03.2024"_s);
    EXPECT_TRUE(m().GuncelStatus->isHidden()) << m().GuncelStatus->text().toStdString();
    EXPECT_EQ(m().cxGrid1->model()->headerData(0, Qt::Horizontal).toString(), u"DÖVİZ"_s);
    EXPECT_EQ(m().cxGrid1->model()->rowCount(), 18);
    EXPECT_EQ(satir(u"USD"_s), (QStringList{u"31,1234"_s, u"31,1795"_s}));
    TDovizTakvimi *dovizTakvimi = MerkezDovizTakvimi(&m());
    ASSERT_NE(dovizTakvimi, nullptr);
    EXPECT_EQ(dovizTakvimi->BultenTarihi(), QDate(2024, 3, 1));
    // The banknote level shows the same bulletin without asking again.
    m().DovizSeviyeleri->setCurrentIndex(1);
    EXPECT_EQ(satir(u"USD"_s), (QStringList{u"31,1016"_s, u"31,2263"_s}));
    EXPECT_EQ(kurlar.Istenenler.size(), 3);

    struct Durum
    {
        QDate Tarih;
        int Istek;
        const char *Mesaj;
    };
    const Durum durumlar[] = {
        // nothing in the 21 days before it
        {QDate(2024, 5, 1), 21, "Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı."},
        {QDate(2024, 6, 10), 1, "Döviz kuru sorgulanırken hata oluştu."},
    };
    for (const Durum &d : durumlar) {
        kurlar.Istenenler.clear();
        takvim->setDate(d.Tarih);
        EXPECT_EQ(kurlar.Istenenler.size(), d.Istek) << d.Mesaj;
        EXPECT_EQ(m().GuncelStatus->text(), QString::fromUtf8(d.Mesaj));
        EXPECT_FALSE(m().GuncelStatus->isHidden());
        EXPECT_EQ(m().cxGrid1->model()->rowCount(), 0);
    }
    EXPECT_EQ(TDovizTakvimi::SonucMetni(dssInternetYok), u"İnternet bağlantısı bulunamadı."_s);
    // the caption names the chosen day, "(Bugün)" only for today (the rule, not the clock)
    takvim->setDate(QDate(2024, 3, 4));
    EXPECT_EQ(m().lbDovizTarihi->text(), DovizTarihiMetni(QDate(2024, 3, 4)));
    EXPECT_EQ(DovizTarihiMetni(QDate(2024, 3, 4), QDate(2024, 3, 4)), u"04.03.2024 (Bugün)"_s);
    EXPECT_EQ(DovizTarihiMetni(QDate(2024, 3, 4), QDate(2024, 3, 5)), u"04.03.2024"_s);
    m().dockDovizKurlari->hide();
    calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = '%1'"_s.arg(QString::fromLatin1(kMerkezBankasiAdresiAyari)));
}
