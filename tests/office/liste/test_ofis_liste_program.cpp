// The office's lists and the handover records in the program as main() starts it: each opens from its command of
// the main window; the notification list shows what a client owes with its text, the deposits list refuses the
// payment operation without a row, the receivables list sums per client, and a handover record typed in its pop-up
// is saved and listed under its tabs.

#include "authority/ENoter.h"
#include "authority/NoterlikTanimlari.h"
#include "common/Servisler.h"
#include "common/Sifreleme.h"
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "office/liste/ekran/OfisListeEkranlari.h"
#include "office/ucret/ekran/MusteriCariEkranlari.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/liste/ekran/TeslimTutanagiEkranlari.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/NoterStandi.h"
#include "tests/support/ListeBaskisi.h"
#include "tests/support/NoterTestSunucusu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first page's text of the print just made through the design named.
QString basilanSayfa(const QString &tasarim)
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return u"(rapor yok)"_s;
    if (!r->FileName().endsWith(tasarim))
        return u"(tasarım: "_s + r->FileName() + u')';
    return PdfSayfaMetinleri(r->Hazir()).value(0);
}

#define METINLERI_ICERIR(sayfa, ...)                                                                                  \
    for (const QString &m_ : {__VA_ARGS__})                                                                            \
    EXPECT_TRUE((sayfa).contains(m_)) << m_.toStdString() << "\n" << (sayfa).toStdString()

class OfisListeProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *f : {"L1", "L2"}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                     "MODUL_SERBEST_MESLEK, MODUL_MUSTERI_HESABI) VALUES (2024, '%1', '%1 Ltd', 1, 1, 1)"_s.arg(QString::fromLatin1(f)));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI) VALUES (2024, '%1', 'Ada', "
                     "'%1')"_s.arg(QString::fromLatin1(f)));
        }
        // Codes of their own, apart from any the program's defaults bring.
        calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES "
                 "(9901, 0, 'DENEME ÜCRETİ', 1)"_s);
        calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES "
                 "(9902, 0, 'DENEME VERGİ', 0)"_s);
        calistir(u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, TARIH, "
                 "VADE, TAHAKKUK_TUTARI, TAHSIL_EDILEN, ODENEN_KENDI, ODENEN, TAHSIL_EDILECEK, EMANET_ALINAN, "
                 "ADINA_YATAN) VALUES ('L1', 99001, 0, 9901, 9901, '2024-03-01', '2024-03-31', 100.25, 0, 0, 0, "
                 "100.25, 0, 0)"_s);
        calistir(u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, TARIH, "
                 "VADE, TAHAKKUK_TUTARI, TAHSIL_EDILEN, ODENEN_KENDI, ODENEN, TAHSIL_EDILECEK, EMANET_ALINAN, "
                 "ADINA_YATAN) VALUES ('L2', 99002, 0, 9902, 9902, '2024-02-01', '2024-02-26', 400, 400, 0, 100, "
                 "0, 300, 0)"_s);
        // A fee movement of L1 for the balance list's print.
        calistir(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ISLEM_TIPI, ACIKLAMA, BORC, ALACAK, "
                 "BAKIYE, DOVIZ_CINSI, KAYIT_NO, OTM_DONEM, HESAP_TURU) VALUES (2024, 'L1', '2024-02-10', 0, 'Ücret', "
                 "12000, 7000, 5000, 0, 1, 0, 0)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"L1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"L1"_s);
        program->mesajlar.clear();
    }

};

TEST_F(OfisListeProgrami, ListelerKomutlarindanAcilirVeHazirlanir)
{
    auto *sms = ac<TOfis_OdemelerSMS_Liste>("actOfisYonetimi_OdemelerSMSListe");
    ASSERT_NE(sms, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(sms->VelnaForm1->FormBasligi(), u"OFİS ÖDEMELER SMS LİSTESİ"_s);
    EXPECT_TRUE(sms->cbYuvarlama->isChecked());
    EXPECT_EQ(sms->Yillar->currentText(), u"2024"_s);
    sms->Aylar->setCurrentIndex(2);
    sms->Hazirla();
    int satir = -1;
    for (int i = 0; i < sms->grListe->rowCount(); ++i)
        if (sms->grListe->item(i, 0)->text() == u"L1"_s)
            satir = i;
    ASSERT_GE(satir, 0);
    const int ucret = sms->Sutun(u"DENEME ÜCRETİ"_s), metin = sms->Sutun(u"SMSMetni"_s);
    ASSERT_GE(ucret, 0);
    EXPECT_EQ(sms->grListe->item(satir, ucret)->text(), u"101,00"_s);
    EXPECT_TRUE(sms->grListe->isColumnHidden(metin));
    EXPECT_EQ(sms->grListe->item(satir, metin)->text(),
              u"Sayın Ada L1 Mart 2024 Hesabınız:  DENEME ÜCRETİ 101,00- TOPLAM 101,00- TL'dir. Bilginize."_s);
    sms->cbYuvarlama->setChecked(false);
    sms->Hazirla();
    EXPECT_EQ(sms->grListe->item(satir, ucret)->text(), u"100,25"_s);
    sms->ListeYazdir();
    const QString smsSayfa = basilanSayfa(u"Ödeme Listesi.prx"_s);
    METINLERI_ICERIR(smsSayfa, u"2024 Mart ÖDEME LİSTESİ"_s, u"DENEME ÜCRETİ"_s, u"Ada L1"_s, u"100,25"_s);

    auto *emanet = ac<TEmanetler_Listesi>("actOfisYonetimi_EmanetlerListesi");
    ASSERT_NE(emanet, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(emanet->VelnaForm1->FormBasligi(), u"EMANETLER LİSTESİ"_s);
    EXPECT_FALSE(emanet->aSeviye->isVisible());
    emanet->Hazirla();
    ASSERT_EQ(emanet->Satirlar().size(), 1);
    EXPECT_EQ(emanet->Satirlar().at(0).Emanet, Currency::Tamsayi(300));
    emanet->ListeYazdir();
    const QString emanetSayfa = basilanSayfa(u"Emanetler Listesi.prx"_s);
    METINLERI_ICERIR(emanetSayfa, u"EMENATLER LİSTESİ"_s, u"L2 Ltd"_s, u"DENEME VERGİ"_s, u"300,00"_s);
    emanet->grListe->setCurrentCell(-1, -1);
    program->mesajlar.clear();
    EXPECT_FALSE(emanet->OdemeIslemi());
    EXPECT_EQ(program->mesajlar, QStringList{u"Öncelikle listeden bir kayıt seçiniz."_s});
    // A focused deposit opens the payment made for the client against its accrual.
    int acilanKod = 0;
    QString acilanMusteri;
    program->ModalCevabi = [&](QDialog &d) {
        if (auto *k = qobject_cast<TOfis_Musteri_Islemi_Sanal *>(&d)) {
            acilanKod = k->AcilanIslemKodu;
            acilanMusteri = k->Islem().MusteriKodu;
        }
        return int(QDialog::Rejected);
    };
    emanet->grListe->setCurrentCell(0, 0);
    EXPECT_TRUE(emanet->OdemeIslemi()) << mesajlar().toStdString();
    program->ModalCevabi = nullptr;
    EXPECT_EQ(acilanKod, int(ikOfis_MusteriOdemesi));
    EXPECT_EQ(acilanMusteri, u"L2"_s);

    auto *adina = ac<TOfis_Adina_Yatanlar_Listesi>("actOfisYonetimi_AdinaYatanlar");
    ASSERT_NE(adina, nullptr) << mesajlar().toStdString();
    adina->Hazirla();
    EXPECT_TRUE(adina->Satirlar().isEmpty());

    auto *alacak = ac<TMuhasebe_Alacaklari_Listesi>("actOfisYonetimi_MuhasebeAlacaklari");
    ASSERT_NE(alacak, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(alacak->VelnaForm1->FormBasligi(), u"MUHASEBE ALACAKLARI"_s);
    // The lookup holds the income codes only, after the empty "all".
    EXPECT_EQ(alacak->aOdemeTipi->itemText(0), QString());
    EXPECT_NE(alacak->aOdemeTipi->findText(u"DENEME ÜCRETİ"_s), -1);
    EXPECT_EQ(alacak->aOdemeTipi->findText(u"DENEME VERGİ"_s), -1);
    alacak->aOdemeTipi->setCurrentIndex(alacak->aOdemeTipi->findText(u"DENEME ÜCRETİ"_s));
    alacak->aSeviye->setCurrentIndex(1);
    alacak->Hazirla();
    ASSERT_EQ(alacak->Satirlar().size(), 1);
    EXPECT_EQ(alacak->grListe->horizontalHeaderItem(0)->text(), u"Firma Kodu"_s);
    EXPECT_EQ(alacak->grListe->item(0, 0)->text(), u"L1"_s);
}

TEST_F(OfisListeProgrami, TeslimTutanagiGirilirVeListelenir)
{
    auto *liste = ac<TDevir_Teslim_Tutanaklari>("ActBuro_DevirTeslimTutanagi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(liste->VelnaForm1->FormBasligi(), u"DEVİR TESLİM VE BELGE TESLİM TUTANAKLARI"_s);
    EXPECT_EQ(liste->Sekmeler->currentIndex(), 0);

    TDevir_Teslim_Tutanaklari_Detay_Sanal *d = liste->Detay();
    d->Yukle(YeniTeslimTutanagi(OfisEkran::Baglam(), u"Kullanıcı"_s, u"Ada L1"_s, QDate(2024, 4, 2)));
    EXPECT_EQ(d->aTeslimTipi->currentText(), u"Belge Teslimi"_s);
    EXPECT_EQ(d->aDurum->currentText(), u"Beklemede"_s);
    EXPECT_EQ(d->aTeslimEdilenler->toPlainText(), u"2023 YILI; Defter, Fatura, Belge ve Sair Evraklar"_s);
    EXPECT_TRUE(d->aTeslimNo->isEnabled());
    EXPECT_FALSE(d->grpDevirAlan->isEnabled());
    d->aTeslimTipi->setCurrentIndex(1);
    EXPECT_TRUE(d->grpDevirAlan->isEnabled());
    d->aDaAdiSoyadi->setText(u"Deniz Kaya"_s);
    d->aTeslimNo->setText(u"TT-1"_s);

    // Without the record's date nothing is written.
    d->aTarih->setEditValue(QVariant());
    program->mesajlar.clear();
    EXPECT_FALSE(d->Kaydet());
    EXPECT_TRUE(program->mesajlar.contains(u"Tutanak Tarihi boş olamaz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_TESLIM_TUTANAK WHERE TESLIM_NO = 'TT-1'"_s), 0);

    d->aTarih->setDate(QDate(2024, 4, 2));
    ASSERT_TRUE(d->Kaydet()) << mesajlar().toStdString();
    // The save is logged with the number, the kind and the state.
    EXPECT_EQ(satirlar(u"SELECT FIRST 1 ISLEM_KOD, ISLEM_TURU, ACIKLAMA FROM YON_KAYIT_GUNLUGU ORDER BY ID DESC"_s)
                  .value(0),
              (QVector<QVariant>{u"TT-1"_s, u"Devir Tutanağı"_s,
                                 u"Beklemede Teslim Alan:Ada L1 Teslim Tarihi: Devir Alan SMMM:Deniz Kaya"_s}));
    liste->Hazirla();
    ASSERT_EQ(liste->Satirlar().size(), 1);
    EXPECT_EQ(liste->grListe->item(0, TDevir_Teslim_Tutanaklari::sTeslimTipi)->text(), u"Devir Tutanağı"_s);
    EXPECT_EQ(liste->grListe->item(0, TDevir_Teslim_Tutanaklari::sDaAdiSoyadi)->text(), u"Deniz Kaya"_s);

    // Printing needs a focused row; a book handover prints its own design with the record's values.
    liste->grListe->setCurrentCell(-1, -1);
    program->mesajlar.clear();
    EXPECT_FALSE(liste->TutanakYazdir());
    EXPECT_EQ(program->mesajlar, QStringList{u"Listeden Yazdırılacak Kayıt'ı Seçeniz."_s});
    liste->grListe->setCurrentCell(0, 0);
    ASSERT_TRUE(liste->TutanakYazdir()) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Teslim Tutanağı Devir.prx"_s)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"DEVİR TESLİM TUTANAĞI"_s, u"L1 Ltd"_s, u"Deniz Kaya"_s, u"Tutanak No : TT-1"_s,
                                 u"02.04.2024"_s, u"2023 YILI; Defter, Fatura"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();

    // Through the command the print is logged under the record's reference number.
    const int gunluk = sayi(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU"_s);
    liste->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU"_s), gunluk + 1);
    EXPECT_EQ(satirlar(u"SELECT FIRST 1 ACIKLAMA, ISLEM_KOD FROM YON_KAYIT_GUNLUGU ORDER BY ID DESC"_s).value(0),
              (QVector<QVariant>{u"Defter Deviri Teslim Alan:Ada L1"_s, QString::number(liste->Satirlar().at(0).RefNo)}));
    liste->ListeyiYazdir();
    const QString listeSayfa = basilanSayfa(u"Devir Teslim Tutanakları Listesi.prx"_s);
    METINLERI_ICERIR(listeSayfa, u"DEVİR TESLİM TUTANAKLARI LİSTESİ"_s, u"TT-1"_s, u"Devir Tutanağı"_s);

    // A stored record keeps its number; the pending tab shows it, another firm's list does not.
    d->Yukle(liste->Satirlar().at(0));
    EXPECT_FALSE(d->aTeslimNo->isEnabled());
    liste->Sekmeler->setCurrentIndex(1);
    EXPECT_EQ(liste->Satirlar().size(), 1);
    m().FirmaSec(u"L2"_s, 2024);
    liste->Sekmeler->setCurrentIndex(0);
    liste->Hazirla();
    EXPECT_TRUE(liste->Satirlar().isEmpty());
    liste->Sekmeler->setCurrentIndex(2);
    EXPECT_EQ(liste->Satirlar().size(), 1);
}

// A client owing under many payment codes: the print carries every shown column whole, narrowing the columns and
// the font as far as is readable and going on to continuation pages beyond, each naming the client again.
TEST_F(OfisListeProgrami, GenisOdemeListesiHerSutunuBasar)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'L3', 'L3 Ltd')"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI) VALUES (2024, 'L3', 'Ada', 'L3')"_s);
    const auto temizle = qScopeGuard([this] {
        calistir(u"DELETE FROM PEL_OFS_TAHAKKUK WHERE FIRMA_KODU = 'L3'"_s);
        calistir(u"DELETE FROM PEL_OFS_ODEME_KODLARI WHERE REF_NO BETWEEN 9910 AND 9999"_s);
        calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'L3'"_s);
        calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'L3'"_s);
    });
    auto *sms = ac<TOfis_OdemelerSMS_Liste>("actOfisYonetimi_OdemelerSMSListe");
    ASSERT_NE(sms, nullptr) << mesajlar().toStdString();
    sms->Aylar->setCurrentIndex(2);
    sms->cbYuvarlama->setChecked(false);

    // Codes added case by case: 3 give the ten places of the design, 9 narrower columns, 30 continuation pages.
    int kodlar = 0;
    for (const int toplamKod : {3, 9, 30}) {
        SCOPED_TRACE(toplamKod);
        for (; kodlar < toplamKod; ++kodlar) {
            const int ref = 9910 + kodlar;
            calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES (%1, 0, "
                     "'DAMGA VERGİSİ %2', 0)"_s.arg(ref).arg(kodlar + 1, 2, 10, QChar(u'0')));
            calistir(u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, "
                     "TARIH, VADE, TAHAKKUK_TUTARI, TAHSIL_EDILEN, ODENEN_KENDI, ODENEN, TAHSIL_EDILECEK, "
                     "EMANET_ALINAN, ADINA_YATAN) VALUES ('L3', %1, 0, %2, %2, '2024-03-01', '2024-03-26', %3, 0, 0, "
                     "0, %3, 0, 0)"_s.arg(99100 + kodlar).arg(ref).arg(1001 + kodlar));
        }
        sms->Hazirla();
        int satir = -1;
        for (int i = 0; i < sms->grListe->rowCount(); ++i)
            if (sms->grListe->item(i, 0)->text() == u"L3"_s)
                satir = i;
        ASSERT_GE(satir, 0);
        QStringList basliklar, hucreler;
        for (int c = 0; c < sms->grListe->columnCount(); ++c)
            if (!sms->grListe->isColumnHidden(c)) {
                basliklar << sms->grListe->horizontalHeaderItem(c)->text();
                hucreler << sms->grListe->item(satir, c)->text();
            }
        ASSERT_GE(basliklar.size(), toplamKod + 4);

        sms->ListeYazdir();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->FileName().endsWith(u"Ödeme Listesi.prx"_s)) << r->FileName().toStdString();
        const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
        ASSERT_EQ(sayfalar.size(), int(r->Hazir().Sayfalar.size()));
        const QString hepsi = sayfalar.join(u'\n');
        for (const QString &m : basliklar + hucreler)
            EXPECT_TRUE(hepsi.contains(m)) << m.toStdString() << "\n" << hepsi.toStdString();
        for (int i = 0; i < sayfalar.size(); ++i) {
            // Every page names the client and counts the pages of the whole print.
            METINLERI_ICERIR(sayfalar.at(i), u"L3"_s, u"Ada L3"_s,
                             u"Sayfa %1 / %2"_s.arg(i + 1).arg(sayfalar.size()));
        }
        EXPECT_EQ(sayfalar.size() > 1, toplamKod == 30);
        // Every text shows whole in its frame, in a readable size.
        for (const Rapor::THazirSayfa &p : r->Hazir().Sayfalar)
            for (const Rapor::THazirNesne &n : p.Nesneler) {
                if (n.Tur != Rapor::TNesneTuru::Metin || n.KelimeKaydir || n.Metin.isEmpty())
                    continue;
                EXPECT_LE(Rapor::HucreGenisligi(n.Metin, n.YaziTipi), n.Alan.width() + 1e-6) << n.Metin.toStdString();
                EXPECT_GE(n.YaziTipi.Boyut, 5.0) << n.Metin.toStdString();
                EXPECT_LE(n.Alan.right(), p.Genislik - 10 + 1e-6) << n.Metin.toStdString();
            }
    }
}

// Typed names and places get capital initials (Turkish letters included); the e-mail address and the list of what
// is handed over stay as typed, and a value loaded into the pop-up is shown unchanged.
TEST_F(OfisListeProgrami, TeslimTutanagiAlanlariBasHarfleriBuyukYazar)
{
    auto *liste = ac<TDevir_Teslim_Tutanaklari>("ActBuro_DevirTeslimTutanagi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    TDevir_Teslim_Tutanaklari_Detay_Sanal *d = liste->Detay();
    TTeslimTutanagi t = YeniTeslimTutanagi(OfisEkran::Baglam(), u"K"_s, u"ada ltd"_s, QDate(2024, 4, 2));
    t.TeslimTipi = 2;
    d->Yukle(t);
    EXPECT_EQ(d->aTeslimAlan->text(), u"ada ltd"_s);

    const struct
    {
        QWidget *editor;
        QString yazilan, beklenen;
    } durumlar[] = {
        {d->aTeslimNedeni, u"iş bitti, defter-belge"_s, u"İş Bitti, Defter-Belge"_s},
        {d->aTeslimEden, u"ışıl öz"_s, u"Işıl Öz"_s},
        {d->aDaAdiSoyadi, u"çağrı şahin"_s, u"Çağrı Şahin"_s},
        {d->aDaOda, u"istanbul smmm odası"_s, u"İstanbul Smmm Odası"_s},
        {d->aDaAdres, u"ulus mah. 5.sok"_s, u"Ulus Mah. 5.Sok"_s},
        {d->aDaVergiDairesi, u"üsküdar"_s, u"Üsküdar"_s},
        {d->aDaEPosta, u"ali.veli@firma.com"_s, u"ali.veli@firma.com"_s},
        {d->aTeslimEdilenler, u"defter ve belgeler"_s, u"defter ve belgeler"_s},
    };
    for (const auto &c : durumlar) {
        if (auto *e = qobject_cast<QLineEdit *>(c.editor))
            e->clear();
        else
            qobject_cast<QPlainTextEdit *>(c.editor)->clear();
        // Key by key as a keyboard types them (QTest knows no Turkish letters).
        for (const QChar ch : c.yazilan) {
            QKeyEvent tus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(c.editor, &tus);
        }
        const QString yazildi = qobject_cast<QLineEdit *>(c.editor)
                                    ? qobject_cast<QLineEdit *>(c.editor)->text()
                                    : qobject_cast<QPlainTextEdit *>(c.editor)->toPlainText();
        EXPECT_EQ(yazildi, c.beklenen) << c.editor->objectName().toStdString();
    }
}

TEST_F(OfisListeProgrami, SorgulaDevirAlaniKimlikSorgusundanDoldurur)
{
    TNoterTestSunucusu noter;
    ASSERT_TRUE(noter.Baslat());
    const QString uzunAd = QString(45, u'A');
    noter.Mukellefler.insert(u"22222222220"_s, "<SonucKod>1</SonucKod><SonucReferansNO>57</SonucReferansNO><Adi>" +
                                                   uzunAd.toUtf8() + "</Adi><Soyadi>BBBBBBBBBBBBBB</Soyadi>"
                                                   "<SorguKimlikNOTipi>TCKN</SorguKimlikNOTipi>"
                                                   "<SorguKimlikNO>22222222220</SorguKimlikNO>");
    NoterStandiniBagla(noter);
    const auto temizle = qScopeGuard(NoterStandiniBirak);

    auto *liste = ac<TDevir_Teslim_Tutanaklari>("ActBuro_DevirTeslimTutanagi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    TDevir_Teslim_Tutanaklari_Detay_Sanal *d = liste->Detay();
    TTeslimTutanagi t = YeniTeslimTutanagi(OfisEkran::Baglam(), u"K"_s, u"Ada L1"_s, QDate(2024, 4, 2));
    t.TeslimTipi = 2;
    d->Yukle(t);

    // An empty number asks nothing.
    d->btnSorgula->click();
    EXPECT_TRUE(noter.Sunucu.Istekler.isEmpty());

    const struct
    {
        QString no, ad, vergiDairesi, il;
    } durumlar[] = {
        {u"12345678901"_s, u"AYŞE YILMAZ"_s, u"ÇANKAYA"_s, u"ANKARA"_s},               // a person
        {u"1234567890"_s, u"ÖRNEK TİCARET LTD. ŞTİ."_s, u"KADIKÖY"_s, u"İSTANBUL"_s},  // a title only
        {u"22222222220"_s, uzunAd + u" BBBB"_s, QString(), QString()},                 // 60 characters cut to 50
        {u"99999999990"_s, uzunAd + u" BBBB"_s, QString(), QString()},                 // a fault changes nothing
    };
    for (const auto &c : durumlar) {
        d->aTcNo->setText(c.no);
        program->mesajlar.clear();
        d->btnSorgula->click();
        EXPECT_EQ(d->aDaAdiSoyadi->text(), c.ad) << c.no.toStdString() << " " << mesajlar().toStdString();
        EXPECT_EQ(d->aDaVergiDairesi->text(), c.vergiDairesi) << c.no.toStdString();
        EXPECT_TRUE(d->aDaAdres->text().contains(c.il)) << d->aDaAdres->text().toStdString();
    }
}

TEST_F(OfisListeProgrami, UcretCariHesapBakiyeVeTahsilatListeleriYazdirilir)
{
    auto *bakiye = ac<TMusBakiyeListesi>("actMuhUcret_BakiyeListesi");
    ASSERT_NE(bakiye, nullptr) << mesajlar().toStdString();
    bakiye->Liste();
    ASSERT_FALSE(bakiye->Satirlar().isEmpty());
    bakiye->ListeYazdir();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Muhasebe Ücretleri Bakiye Listesi.prx"_s)) << r->FileName().toStdString();
    QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"MUHASEBE ÜCRETLERİ BAKİYE LİSTESİ"_s, u"Dönem : 01.01.2024 - 31.12.2024"_s,
                                 u"L1 Ltd"_s, u"12.000,00"_s, u"7.000,00"_s, u"5.000,00"_s, u"TOPLAM :"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();

    // The current firm's account prints its rows with the running balance.
    auto *cari = ac<TMusCariHesapIslemleri>("actMuhUcret_CariHesapIslemleri");
    ASSERT_NE(cari, nullptr) << mesajlar().toStdString();
    cari->Liste();
    ASSERT_EQ(cari->Satirlar().Satirlar.size(), 1);
    cari->ListeYazdir();
    r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Muhasebe Ücretleri Cari Hareketler.prx"_s)) << r->FileName().toStdString();
    sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"CARİ HESAP HAREKETLERİ"_s, u"10.02.2024"_s, u"Ücret"_s, u"12.000,00"_s,
                                 u"7.000,00"_s, u"5.000,00"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();

    auto *tahsilat = ac<TMusTahsilatListesi>("actMuhUcret_TahsilatListesi");
    ASSERT_NE(tahsilat, nullptr) << mesajlar().toStdString();
    tahsilat->Liste();
    tahsilat->ListeYazdir();
    r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Muhasebe Ücretleri Tahsilat Listesi.prx"_s)) << r->FileName().toStdString();
    sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"MUHASEBE ÜCRETLERİ TAHSİLAT LİSTESİ"_s, u"L1 Ltd"_s, u"5.000,00"_s,
                                 u"TAHSİL EDİLEN"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();
}

} // namespace
