// The chart-of-accounts screen, the ledger account dialogs and the product dialog in the program as main() starts
// it: the ribbon commands open the screens, the dialogs write the firm's rows and the shared chart follows.
#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "firms/YeniFirma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/vxMemData.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/UrunTanimlari.h"
#include "records/referans/memData.h"
#include "shell/Data.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString tutar(double d)
{
    return SayiyiBicimleYaz(u"#,##0.00"_s, d);
}

class HesapPlaniProgrami : public TGirisliProgramTesti
{
protected:
    // A ledger firm of 2024 with a small chart and two vouchers' lines: 100.01 has debit 1000 and credit 250.
    void firmaKur(const QString &firma)
    {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_MIKTAR_TAKIBI) "
                 "VALUES (2024, '%1', 'Deniz Gıda', 1, 1)"_s.arg(firma));
        // the firm keeps quantities: the products' command shows
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, MIKTARLI) VALUES (2024, '%1', 'Deniz "
                 "Gıda Ltd.', 1)"_s.arg(firma));
        const struct
        {
            const char *Kod, *Ad;
            int Muavin;
        } hesaplar[] = {{"100", "KASA", 0},        {"100.01", "TL Kasası", 1},     {"320", "SATICILAR", 0},
                        {"320.01", "Satıcı A", 1}, {"600", "YURTİÇİ SATIŞLAR", 0}, {"600.01", "Mal Satışları", 1},
                        {"600.02", "Boş Hesap", 1}};
        for (const auto &h : hesaplar)
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, '%1', '%2', '%3', %4)"_s.arg(firma, QString::fromUtf8(h.Kod), QString::fromUtf8(h.Ad))
                         .arg(h.Muavin));
        const struct
        {
            const char *Kod;
            int Borc, Alacak;
        } satirlar_[] = {{"100.01", 1000, 0}, {"600.01", 0, 1000}, {"320.01", 250, 0}, {"100.01", 0, 250}};
        int no = 1;
        for (const auto &s : satirlar_)
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BORC, ALACAK) "
                     "VALUES (2024, '%1', '2024-03-01', %2, %2, '%3', %4, %5)"_s.arg(firma)
                         .arg((no++ + 1) / 2)
                         .arg(QString::fromUtf8(s.Kod))
                         .arg(s.Borc)
                         .arg(s.Alacak));
        m().FirmaSec(firma, 2024);
        ASSERT_EQ(Firma.GercekKod, firma);
    }

    TMuhasebe_HesapPlani *hesapPlaniniAc()
    {
        QAction *komut = aksiyon("actMuhasebe_HesapPlani");
        if (!komut)
            return nullptr;
        m().AksiyonTetiklendi(komut);
        return qobject_cast<TMuhasebe_HesapPlani *>(GlobalVelnaProje->AktifForm.data());
    }

    static int satirBul(const TMuhasebe_HesapPlani &e, const QString &kod)
    {
        for (int r = 0; r < e.mdHesaplar->rowCount(); ++r)
            if (e.mdHesaplar->Metin(r, TMuhasebe_HesapPlani::sKod) == kod)
                return r;
        return -1;
    }
    static QString hucre(const TMuhasebe_HesapPlani &e, const QString &kod, int sutun)
    {
        const int r = satirBul(e, kod);
        return r < 0 ? u"<yok>"_s : e.mdHesaplar->Metin(r, sutun);
    }

    // The account dialog answered by a filler, then its "Tamam"; what the dialog ended with is the answer. The
    // name question of a missing parent is kept in adSorulari and answered by ustHesapAdi, cancelled when empty.
    QStringList adSorulari;
    QString ustHesapAdi;
    void hesapDialogunuDoldur(std::function<void(TMuhasebeHesapDialog &)> doldur)
    {
        program->ModalCevabi = [this, doldur](QDialog &d) {
            if (auto *soru = qobject_cast<QInputDialog *>(&d)) {
                adSorulari << soru->labelText();
                if (ustHesapAdi.isEmpty())
                    return int(QDialog::Rejected);
                soru->setTextValue(ustHesapAdi);
                return int(QDialog::Accepted);
            }
            auto *h = qobject_cast<TMuhasebeHesapDialog *>(&d);
            if (!h)
                return int(QDialog::Rejected);
            doldur(*h);
            h->btnTamam->click();
            return h->result();
        };
    }
    void urunDialogunuDoldur(std::function<void(TYeniUrunTanimi_Sanal &)> doldur)
    {
        program->ModalCevabi = [doldur](QDialog &d) {
            auto *u = qobject_cast<TYeniUrunTanimi_Sanal *>(&d);
            if (!u)
                return int(QDialog::Rejected);
            doldur(*u);
            u->btnTamam->click();
            return u->result();
        };
    }
};

} // namespace

TEST_F(HesapPlaniProgrami, TheCommandShowsTheChartWithBalancesAndPositionsOnACode)
{
    firmaKur(u"HP1"_s);
    TMuhasebe_HesapPlani *ekran = hesapPlaniniAc();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->VelnaForm1->FormBasligi(), u"Hesap Planı"_s);
    ASSERT_EQ(ekran->mdHesaplar->rowCount(), 7);

    using S = TMuhasebe_HesapPlani;
    // the postings roll up into the main accounts; the balance is on the larger side
    const struct
    {
        const char *Kod, *Tur;
        double Borc, Alacak, BorcBakiye, AlacakBakiye;
    } beklenen[] = {{"100", "Ana Hesap", 1000, 250, 750, 0},
                    {"100.01", "Muavin", 1000, 250, 750, 0},
                    {"320", "Ana Hesap", 250, 0, 250, 0},
                    {"600.01", "Muavin", 0, 1000, 0, 1000},
                    {"600.02", "Muavin", 0, 0, 0, 0}};
    const auto metin = [](double d) { return d == 0 ? QString() : tutar(d); };
    for (const auto &b : beklenen) {
        const QString kod = QString::fromLatin1(b.Kod);
        EXPECT_EQ(hucre(*ekran, kod, S::sTur), QString::fromUtf8(b.Tur)) << b.Kod;
        EXPECT_EQ(hucre(*ekran, kod, S::sBorc), metin(b.Borc)) << b.Kod;
        EXPECT_EQ(hucre(*ekran, kod, S::sAlacak), metin(b.Alacak)) << b.Kod;
        EXPECT_EQ(hucre(*ekran, kod, S::sBorcBakiye), metin(b.BorcBakiye)) << b.Kod;
        EXPECT_EQ(hucre(*ekran, kod, S::sAlacakBakiye), metin(b.AlacakBakiye)) << b.Kod;
    }
    EXPECT_EQ(hucre(*ekran, u"320.01"_s, S::sAd), u"Satıcı A"_s);

    ekran->Hazirla(u"320.01"_s);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"320.01"_s);
    // without a code the focused one stays, a code that is gone leaves the next one focused
    ekran->Hazirla();
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"320.01"_s);
    ekran->Hazirla(u"500"_s);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"600"_s);

    // a posting made elsewhere shows after the next preparation
    calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
             "'HP1', '2024-04-01', 9, '600.02', 0, 40)"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(hucre(*ekran, u"600.02"_s, S::sAlacakBakiye), tutar(40));
    EXPECT_EQ(hucre(*ekran, u"600"_s, S::sAlacakBakiye), tutar(1040));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(HesapPlaniProgrami, ANewAccountThroughTheDialogLandsInTheTableAndTheSharedChart)
{
    firmaKur(u"HP2"_s);
    TMuhasebe_HesapPlani *ekran = hesapPlaniniAc();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->Hazirla(u"320"_s);

    QString baslik, onerilen;
    hesapDialogunuDoldur([&](TMuhasebeHesapDialog &d) {
        baslik = d.windowTitle();
        onerilen = d.edHesapKodu->text();
        d.edHesapKodu->setText(u"320.02"_s);
        d.edHesapAdi->setText(u"Satıcı B"_s);
        d.edKDVTurKodu->setText(u"0015"_s);
        d.edKDV->setText(u"20"_s);
        d.edKDVHesapKodu->setText(u"600.01"_s);
        d.edKDVTevkifatOrani->setText(u"9/10"_s);
        d.cbIndKDVTipi->setCurrentIndex(hptiSabitKiymet);
        d.cbHesKDVTipi->setCurrentIndex(hpthIade);
        d.cbHesapIslemTuru->setCurrentIndex(hpitHizmet);
        d.chkKDVBeyanYok->setChecked(true);
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(baslik, u"YENİ HESAP"_s);
    EXPECT_EQ(onerilen, u"320 "_s);

    const auto satir = satirlar(u"SELECT HESAP_ADI, HESAP_TURU, KDV_TUR_KODU, KDV, KDV_HESAP_KODU, KDV_TEVKIFAT_ORANI, "
                                "IND_KDV_TIPI, HES_KDV_TIPI, HESAP_ISLEM_TURU, KDV_BEYAN_YOK FROM PEL_MUH_HESAP_PLANI "
                                "WHERE FIRMA_KODU = 'HP2' AND YIL = 2024 AND HESAP_KODU = '320.02'"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"Satıcı B"_s);
    EXPECT_EQ(satir[0][1].toInt(), 1);
    EXPECT_EQ(satir[0][2].toString().trimmed(), u"0015"_s);
    EXPECT_DOUBLE_EQ(satir[0][3].toDouble(), 20);
    EXPECT_EQ(satir[0][4].toString().trimmed(), u"600.01"_s);
    EXPECT_EQ(satir[0][5].toString().trimmed(), u"9/10"_s);
    EXPECT_EQ(satir[0][6].toInt(), int(hptiSabitKiymet));
    EXPECT_EQ(satir[0][7].toInt(), int(hpthIade));
    EXPECT_EQ(satir[0][8].toInt(), int(hpitHizmet));
    EXPECT_EQ(satir[0][9].toInt(), 1);

    // the shared chart and the screen follow, the screen on the new code
    const TMuhasebeHesapKodu *h = MuhasebeHesapPlani().HesapBul(u"320.02"_s);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->fKDVTurKodu, u"0015"_s);
    EXPECT_EQ(h->fIndKDVHesapTipi, hptiSabitKiymet);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"320.02"_s);

    // a formula of the wizards opens its missing parents when the user agrees; the name comes from the formula
    program->MesajCevabi = [](const QString &metin) {
        return metin.startsWith(u"Üst hesap tanımlı değil : 335, 335.01"_s) ? dgEvet : dgTamam;
    };
    hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) { d.edHesapKodu->setText(u"335.01 @YIL"_s); });
    // the main account takes the uniform chart's name, the group the one the user gives
    ustHesapAdi = u"Ücret Borçları"_s;
    QString kod = u"335."_s;
    ASSERT_TRUE(m().Servisler.MuhasebeYeniHesapAcKancasi(kod, QString())) << mesajlar().toStdString();
    EXPECT_EQ(kod, u"335.01 2024"_s);
    EXPECT_EQ(adSorulari, QStringList{u"335.01 kodlu üst hesabın adı :"_s});
    EXPECT_EQ(satirlar(u"SELECT LIST(TRIM(HESAP_KODU) || '=' || TRIM(HESAP_ADI), ';') FROM (SELECT * FROM "
                       "PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP2' AND HESAP_KODU IN ('335', '335.01', "
                       "'335.01 2024') ORDER BY HESAP_KODU)"_s)[0][0]
                  .toString(),
              u"335=PERSONELE BORÇLAR;335.01=Ücret Borçları;335.01 2024=2024 Yılı"_s);
    EXPECT_EQ(satirlar(u"SELECT HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP2' AND HESAP_KODU = "
                       "'335.01 2024'"_s)[0][0]
                  .toString(),
              u"2024 Yılı"_s);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"335.01 2024"_s);
    EXPECT_NE(satirBul(*ekran, u"335.01"_s), -1);
}

TEST_F(HesapPlaniProgrami, AnEditChangesTheRowAndKeepsTheCode)
{
    firmaKur(u"HP3"_s);
    TMuhasebe_HesapPlani *ekran = hesapPlaniniAc();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->Hazirla(u"320.01"_s);
    QString baslik;
    bool kodKilitli = false;
    hesapDialogunuDoldur([&](TMuhasebeHesapDialog &d) {
        baslik = d.windowTitle();
        kodKilitli = d.edHesapKodu->isReadOnly();
        EXPECT_EQ(d.edHesapAdi->text(), u"Satıcı A"_s);
        d.edHesapAdi->setText(u"Satıcı A Ltd."_s);
        d.edKDV->setText(u"10"_s);
        d.cbHesapIslemTuru->setCurrentIndex(hpitMal);
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Duzenle"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(baslik, u"HESAP DÜZELT"_s);
    EXPECT_TRUE(kodKilitli);
    const auto satir = satirlar(u"SELECT HESAP_ADI, KDV, HESAP_ISLEM_TURU, HESAP_TURU FROM PEL_MUH_HESAP_PLANI WHERE "
                                "FIRMA_KODU = 'HP3' AND HESAP_KODU = '320.01'"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"Satıcı A Ltd."_s);
    EXPECT_DOUBLE_EQ(satir[0][1].toDouble(), 10);
    EXPECT_EQ(satir[0][2].toInt(), int(hpitMal));
    EXPECT_EQ(satir[0][3].toInt(), 1);
    EXPECT_EQ(hucre(*ekran, u"320.01"_s, TMuhasebe_HesapPlani::sAd), u"Satıcı A Ltd."_s);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"320.01"_s);
    // the balance is still there after the refresh
    EXPECT_EQ(hucre(*ekran, u"320.01"_s, TMuhasebe_HesapPlani::sBorcBakiye), tutar(250));

    // the main window's editor hook reaches the same dialog
    hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) { d.edHesapAdi->setText(u"Satıcı A A.Ş."_s); });
    EXPECT_TRUE(m().Servisler.MuhasebeHesapDuzeltKancasi(u"320.01"_s));
    EXPECT_EQ(MuhasebeHesapPlani().HesapBul(u"320.01"_s)->fHesapAdi, u"Satıcı A A.Ş."_s);
}

// Each refusal shows its message and leaves the firm's chart as it was.
TEST_F(HesapPlaniProgrami, RefusedSavesAndDeletesStoreNothing)
{
    firmaKur(u"HP4"_s);
    TMuhasebe_HesapPlani *ekran = hesapPlaniniAc();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    const QString durum = u"SELECT LIST(TRIM(HESAP_KODU) || '=' || TRIM(HESAP_ADI) || '/' || COALESCE(KDV, 0), ';') "
                          "FROM (SELECT * FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP4' ORDER BY HESAP_KODU)"_s;
    const QString once = satirlar(durum)[0][0].toString();

    const struct
    {
        const char *Ad, *Kod, *Kdv, *Tevkifat, *KdvHesabi, *Mesaj;
    } yeniler[] = {
        {"duplicate", "320.01", "", "", "", "320.01 kodlu hesap zaten tanımlı."},
        {"bad rate", "320.05", "yirmi", "", "", "KDV oranı 0 ile 100 arasında bir sayı olmalıdır : yirmi"},
        {"rate above 100", "320.05", "120", "", "", "KDV oranı 0 ile 100 arasında bir sayı olmalıdır : 120"},
        {"bad withholding", "320.05", "", "9-10", "", "KDV tevkifat oranı 9/10 biçiminde yazılmalıdır : 9-10"},
        {"missing VAT account", "320.05", "", "", "391.99", "KDV hesap kodu tanımlı değil : 391.99"},
        {"@TC", "320.@TC", "", "", "", "@TC makrosu hesap açılırken kullanılamaz; kimlik numarasını koda yazınız."},
        {"too long", "320.01234567890123456", "", "", "",
         "Hesap kodu 20 karakterden uzun olamaz : 320.01234567890123456"},
    };
    for (const auto &y : yeniler) {
        program->mesajlar.clear();
        hesapDialogunuDoldur([&y](TMuhasebeHesapDialog &d) {
            d.edHesapKodu->setText(QString::fromUtf8(y.Kod));
            d.edHesapAdi->setText(u"Deneme"_s);
            d.edKDV->setText(QString::fromUtf8(y.Kdv));
            d.edKDVTevkifatOrani->setText(QString::fromUtf8(y.Tevkifat));
            d.edKDVHesapKodu->setText(QString::fromUtf8(y.KdvHesabi));
        });
        QString kod;
        EXPECT_FALSE(MuhasebeYeniHesapAc(kod)) << y.Ad;
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(y.Mesaj)}) << y.Ad;
    }
    // a missing parent the user does not want opened
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) {
        d.edHesapKodu->setText(u"770.01"_s);
        d.edHesapAdi->setText(u"Genel Yönetim"_s);
    });
    QString kod;
    EXPECT_FALSE(MuhasebeYeniHesapAc(kod));
    EXPECT_EQ(program->mesajlar, QStringList{u"Üst hesap tanımlı değil : 770\nEksik üst hesaplar açılsın mı ?"_s});
    // an edit that would make a posted account a group account
    program->mesajlar.clear();
    program->MesajCevabi = nullptr;
    hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) { d.cbHesapTuru->setCurrentIndex(0); });
    EXPECT_FALSE(MuhasebeHesapDuzelt(u"100.01"_s));
    EXPECT_EQ(program->mesajlar, QStringList{u"100.01 kodlu hesap fişlerde kullanıldığından grup hesabı yapılamaz."_s});

    const struct
    {
        const char *Kod, *Mesaj;
    } silinmeyenler[] = {
        {"100", "100 kodlu hesabın alt hesapları var; önce alt hesapları siliniz."},
        {"100.01", "100.01 kodlu hesap fişlerde kullanıldığından silinemez."},
        {"600.03", "600.03 kodlu hesap 600.01 hesabının KDV hesabı olduğundan silinemez."},
    };
    // none of the refused saves changed a row
    EXPECT_EQ(satirlar(durum)[0][0].toString(), once);
    calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2024, "
             "'HP4', '600.03', 'KDV Karşılığı', 1)"_s);
    calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV_HESAP_KODU = '600.03' WHERE FIRMA_KODU = 'HP4' AND HESAP_KODU = "
             "'600.01'"_s);
    const QString durumOnce = satirlar(durum)[0][0].toString();
    program->MesajCevabi = [](const QString &metin) {
        return metin.contains(u"Onaylıyor musunuz"_s) ? dgEvet : dgTamam;
    };
    for (const auto &s : silinmeyenler) {
        program->mesajlar.clear();
        ekran->Hazirla(QString::fromLatin1(s.Kod));
        ASSERT_EQ(ekran->OdaktakiHesapKodu(), QString::fromLatin1(s.Kod));
        EXPECT_FALSE(ekran->HesapSil()) << s.Kod;
        EXPECT_EQ(program->mesajlar.value(1), QString::fromUtf8(s.Mesaj)) << s.Kod;
    }
    EXPECT_EQ(satirlar(durum)[0][0].toString(), durumOnce);
    EXPECT_EQ(ekran->mdHesaplar->rowCount(), 8);

    // a free account goes, through the command, and the screen moves on to its neighbour
    program->mesajlar.clear();
    ekran->Hazirla(u"600.02"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(program->mesajlar, QStringList{u"600.02 - Boş Hesap hesabı silinecek. Onaylıyor musunuz ?"_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP4' AND HESAP_KODU = '600.02'"_s),
              0);
    EXPECT_EQ(MuhasebeHesapPlani().HesapBul(u"600.02"_s), nullptr);
    EXPECT_EQ(satirBul(*ekran, u"600.02"_s), -1);
    EXPECT_EQ(ekran->OdaktakiHesapKodu(), u"600.03"_s);
}

TEST_F(HesapPlaniProgrami, ProductsAreAddedEditedAndADuplicateIsRefused)
{
    firmaKur(u"HP5"_s);
    QAction *komut = aksiyon("actMuhasebe_UrunDovizTanimlari");
    ASSERT_NE(komut, nullptr);
    m().AksiyonTetiklendi(komut);
    auto *liste = qobject_cast<TMuhasebe_UrunTanimlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(liste->VelnaForm1->FormBasligi(), u"ÜRÜN / STOK TANIMLARI"_s);
    EXPECT_EQ(liste->mdUrunler->rowCount(), 0);

    urunDialogunuDoldur([](TYeniUrunTanimi_Sanal &d) {
        d.edUrunKodu->setText(u"U-01"_s);
        d.edUrunAdi->setText(u"Zeytinyağı 1 lt"_s);
        d.cbBirim->setCurrentIndex(d.cbBirim->findText(u"lt"_s));
        d.edDonemBasiMiktar->setText(u"12,5"_s);
        d.edDonemBasiTutar->setText(u"1500,75"_s);
        d.edGtipNo->setText(u"150910"_s);
        d.edGumrukOlcu->setText(u"ltr"_s);
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    auto satir = satirlar(u"SELECT URUN_ADI, BIRIM, DONEM_BASI_MIKTAR, DONEM_BASI_TUTAR, GTIP_NO, GUMRUK_OLCU FROM "
                          "PEL_URUN_TANIMLARI WHERE FIRMA_KODU = 'HP5' AND YIL = 2024 AND URUN_KODU = 'U-01'"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"Zeytinyağı 1 lt"_s);
    EXPECT_EQ(satir[0][1].toInt(), 3);
    EXPECT_DOUBLE_EQ(satir[0][2].toDouble(), 12.5);
    EXPECT_EQ(satir[0][3].value<Currency>(), Currency::Ondalikli(1500.75));
    EXPECT_EQ(satir[0][4].toString().trimmed(), u"150910"_s);
    EXPECT_EQ(satir[0][5].toString().trimmed(), u"LTR"_s);
    // the list followed through the main window's refresh, on the new product
    ASSERT_EQ(liste->mdUrunler->rowCount(), 1);
    EXPECT_EQ(liste->OdaktakiUrunKodu(), u"U-01"_s);
    EXPECT_EQ(liste->mdUrunler->Metin(0, TMuhasebe_UrunTanimlari::sBirim), u"lt"_s);
    EXPECT_EQ(liste->mdUrunler->Metin(0, TMuhasebe_UrunTanimlari::sMiktar), u"12,5"_s);
    EXPECT_EQ(liste->mdUrunler->Metin(0, TMuhasebe_UrunTanimlari::sTutar), u"1.500,75"_s);
    EXPECT_EQ(liste->mdUrunler->Metin(0, TMuhasebe_UrunTanimlari::sGtip), u"150910"_s);

    // edit: the dialog opens on the stored values and keeps the code
    urunDialogunuDoldur([](TYeniUrunTanimi_Sanal &d) {
        EXPECT_EQ(d.edUrunAdi->text(), u"Zeytinyağı 1 lt"_s);
        EXPECT_TRUE(d.edUrunKodu->isReadOnly());
        d.edUrunAdi->setText(u"Zeytinyağı 5 lt"_s);
        d.edDonemBasiMiktar->setText(u"3"_s);
    });
    EXPECT_TRUE(YeniUrunTanimiFormu()->Execute(u"U-01"_s)) << mesajlar().toStdString();
    satir = satirlar(u"SELECT URUN_ADI, DONEM_BASI_MIKTAR, DONEM_BASI_TUTAR FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU "
                     "= 'HP5' AND URUN_KODU = 'U-01'"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"Zeytinyağı 5 lt"_s);
    EXPECT_DOUBLE_EQ(satir[0][1].toDouble(), 3);
    EXPECT_EQ(satir[0][2].value<Currency>(), Currency::Ondalikli(1500.75));
    EXPECT_EQ(liste->mdUrunler->Metin(0, TMuhasebe_UrunTanimlari::sAd), u"Zeytinyağı 5 lt"_s);

    // refusals keep what is stored
    const struct
    {
        const char *Kod, *Ad, *Miktar, *Olcu, *Mesaj;
    } redler[] = {
        {"U-01", "Başka", "", "", "U-01 kodlu ürün zaten tanımlı."},
        {"", "Adsız", "", "", "Ürün kodu boş olamaz."},
        {"U-02", "", "", "", "Ürün adı boş olamaz."},
        {"U-02", "Un", "on iki", "", "Dönem başı miktarı bir sayı olmalıdır : on iki"},
        {"U-02", "Un", "", "k-g", "Gümrük ölçü birimi 2-3 harflik bir birim kodu olmalıdır (KGM, NAR ...) : k-g"},
    };
    for (const auto &r : redler) {
        program->mesajlar.clear();
        urunDialogunuDoldur([&r](TYeniUrunTanimi_Sanal &d) {
            d.edUrunKodu->setText(QString::fromUtf8(r.Kod));
            d.edUrunAdi->setText(QString::fromUtf8(r.Ad));
            d.edDonemBasiMiktar->setText(QString::fromUtf8(r.Miktar));
            d.edGumrukOlcu->setText(QString::fromUtf8(r.Olcu));
        });
        EXPECT_FALSE(YeniUrunTanimiFormu()->Execute()) << r.Kod << " " << r.Ad;
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(r.Mesaj)}) << r.Kod << " " << r.Ad;
    }
    satir = satirlar(u"SELECT URUN_KODU, URUN_ADI FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU = 'HP5'"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][1].toString(), u"Zeytinyağı 5 lt"_s);
}

// A product's opening amount is money of the firm's year: typed as the list shows it, grouped or not, read exactly
// or refused, stored as the year rounds it; a stored amount opens in the dialog to its last digit.
TEST_F(HesapPlaniProgrami, AProductsAmountIsTypedAndShownAsMoney)
{
    firmaKur(u"HP6"_s);
    const auto saklanan = [this](const QString &kod) {
        const auto s = satirlar(u"SELECT DONEM_BASI_TUTAR FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU = 'HP6' AND "
                                "URUN_KODU = '%1'"_s.arg(kod));
        return s.isEmpty() ? std::optional<Currency>() : std::optional<Currency>(s[0][0].value<Currency>());
    };
    const struct
    {
        const char *Tutar;
        std::optional<qint64> Ham; // none: refused
    } durumlar[] = {
        {"1.500,75", 15007500},
        {"1500,75", 15007500},
        {"-12,5", -125000},
        {"1,005", 10100}, // kuruş of 2024, a half away from zero
        {"", 0},
        {"0,12345", std::nullopt},
        {"1.5,00", std::nullopt},
        {"12 TL", std::nullopt},
        {"1E3", std::nullopt},
        {"922.337.203.685.477,5799", 9223372036854775800}, // the top of the range, to its kuruş
        {"922.337.203.685.478", std::nullopt},             // beyond it
    };
    int no = 0;
    for (const auto &d : durumlar) {
        const QString kod = u"U-%1"_s.arg(++no);
        program->mesajlar.clear();
        urunDialogunuDoldur([&](TYeniUrunTanimi_Sanal &u) {
            u.edUrunKodu->setText(kod);
            u.edUrunAdi->setText(u"Un"_s);
            u.edDonemBasiTutar->setText(QString::fromLatin1(d.Tutar));
        });
        EXPECT_EQ(YeniUrunTanimiFormu()->Execute(), d.Ham.has_value()) << d.Tutar;
        if (d.Ham) {
            EXPECT_EQ(saklanan(kod), Currency::HamDegerden(*d.Ham)) << d.Tutar;
            EXPECT_TRUE(program->mesajlar.isEmpty()) << d.Tutar << mesajlar().toStdString();
        } else {
            EXPECT_EQ(saklanan(kod), std::nullopt) << d.Tutar;
            EXPECT_EQ(program->mesajlar,
                      QStringList{u"Dönem başı tutarı bir sayı olmalıdır : "_s + QString::fromLatin1(d.Tutar)});
        }
    }

    // more digits than a double keeps: the dialog shows them all, and a save of the name keeps the amount
    calistir(u"UPDATE PEL_URUN_TANIMLARI SET DONEM_BASI_TUTAR = 12345678901234.56 WHERE FIRMA_KODU = 'HP6' AND "
             "URUN_KODU = 'U-1'"_s);
    QString gosterilen;
    urunDialogunuDoldur([&](TYeniUrunTanimi_Sanal &u) {
        gosterilen = u.edDonemBasiTutar->text();
        u.edUrunAdi->setText(u"Kepek"_s);
    });
    EXPECT_TRUE(YeniUrunTanimiFormu()->Execute(u"U-1"_s)) << mesajlar().toStdString();
    EXPECT_EQ(gosterilen, u"12345678901234,56"_s);
    EXPECT_EQ(saklanan(u"U-1"_s), Currency::HamDegerden(123456789012345600));
}

// What is typed over the proposed code replaces it, wherever the chart stands; a code that repeats its parent is
// refused, and a missing parent is opened only after the question and with a name.
TEST_F(HesapPlaniProgrami, ATypedCodeReplacesTheProposalAndParentsAreNeverRepeatedOrNameless)
{
    firmaKur(u"HP6"_s);
    TMuhasebe_HesapPlani *ekran = hesapPlaniniAc();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();

    const struct
    {
        const char *Odak, *Yazilan, *Beklenen;
    } yazilanlar[] = {
        {"320", "320.03", "320 03"}, // under the focused main account
        {"600.01", "153", "153"},    // a new main account beside a detail account
        {"100", "102", "102"},       // a new main account under another one
    };
    for (const auto &y : yazilanlar) {
        program->mesajlar.clear();
        ekran->Hazirla(QString::fromLatin1(y.Odak));
        ASSERT_EQ(ekran->OdaktakiHesapKodu(), QString::fromLatin1(y.Odak));
        QString gorulen;
        hesapDialogunuDoldur([&](TMuhasebeHesapDialog &d) {
            QTest::keyClicks(d.edHesapKodu, QString::fromLatin1(y.Yazilan));
            gorulen = d.edHesapKodu->text();
            d.edHesapAdi->setText(u"Deneme"_s);
        });
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
        EXPECT_EQ(gorulen, QString::fromLatin1(y.Beklenen)) << y.Odak;
        EXPECT_TRUE(program->mesajlar.isEmpty()) << y.Odak << ": " << mesajlar().toStdString();
        EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP6' AND HESAP_KODU = '%1'"_s.arg(
                      QString::fromLatin1(y.Beklenen))),
                  1)
            << y.Odak;
    }

    const QString durum = u"SELECT LIST(TRIM(HESAP_KODU) || '=' || COALESCE(TRIM(HESAP_ADI), ''), ';') FROM (SELECT * "
                          "FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP6' ORDER BY HESAP_KODU)"_s;
    const QString once = satirlar(durum)[0][0].toString();
    // the code of the fault: the parent typed again after the proposal
    program->mesajlar.clear();
    hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) {
        d.edHesapKodu->setText(u"320 320 01"_s);
        d.edHesapAdi->setText(u"Satıcı C"_s);
    });
    QString kod;
    EXPECT_FALSE(MuhasebeYeniHesapAc(kod));
    EXPECT_EQ(program->mesajlar,
              QStringList{u"320 320 01 kodu üst hesabın kodunu (320) tekrarlıyor. Alt hesabı \"320 01\" biçiminde "
                          "yazınız."_s});
    EXPECT_EQ(satirlar(durum)[0][0].toString(), once);

    // missing parents: the main account is named from the uniform chart, the group by the user; a cancelled name
    // opens nothing
    program->MesajCevabi = [](const QString &metin) {
        return metin.startsWith(u"Üst hesap tanımlı değil : 159, 159 01"_s) ? dgEvet : dgTamam;
    };
    const auto ac = [this] {
        hesapDialogunuDoldur([](TMuhasebeHesapDialog &d) {
            d.edHesapKodu->setText(u"159 01 001"_s);
            d.edHesapAdi->setText(u"Avans A"_s);
        });
        QString k;
        return MuhasebeYeniHesapAc(k);
    };
    program->mesajlar.clear();
    EXPECT_FALSE(ac());
    EXPECT_EQ(adSorulari, QStringList{u"159 01 kodlu üst hesabın adı :"_s});
    EXPECT_EQ(satirlar(durum)[0][0].toString(), once);
    ustHesapAdi = u"Yurtiçi Avanslar"_s;
    EXPECT_TRUE(ac()) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT LIST(TRIM(HESAP_KODU) || '=' || TRIM(HESAP_ADI), ';') FROM (SELECT * FROM "
                       "PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'HP6' AND HESAP_KODU STARTING WITH '159' ORDER BY "
                       "HESAP_KODU)"_s)[0][0]
                  .toString(),
              u"159=VERİLEN SİPARİŞ AVANSLARI;159 01=Yurtiçi Avanslar;159 01 001=Avans A"_s);
    EXPECT_EQ(MuhasebeHesapPlani().HesapBul(u"159 01"_s)->fHesapAdi, u"Yurtiçi Avanslar"_s);
}

// "Yeni Firma" gives a double-entry firm the uniform chart's main accounts, or another firm's chart, in the same
// transaction as the firm; a single-entry firm gets no ledger chart.
TEST_F(HesapPlaniProgrami, ANewFirmStartsFromTheUniformChartOrACopyOfAnotherFirmsChart)
{
    firmaKur(u"HPK"_s);
    m().AksiyonTetiklendi(aksiyon("actBuro_YeniFirma"));
    auto *yeni = qobject_cast<TBuro_YeniFirma *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(yeni, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(yeni->cbHesapPlani->currentData().toInt(), int(yfhTekDuzen));
    EXPECT_FALSE(yeni->cbKaynakFirma->isEnabled());
    const auto kaydet = [&](const QString &firma, const QString &ad) {
        yeni->edFirmaKodu->setText(firma);
        yeni->edFirmaAdi->setText(ad);
        yeni->edYil->setValue(2024);
        program->mesajlar.clear();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
        EXPECT_EQ(program->mesajlar, QStringList{u"%1 kodlu firma 2024 yılı için oluşturuldu."_s.arg(firma)});
    };
    const auto plan = [](const QString &firma) {
        return satirlar(u"SELECT LIST(TRIM(HESAP_KODU) || '=' || TRIM(HESAP_ADI) || '/' || HESAP_TURU || '/' || "
                        "COALESCE(TRIM(KDV_HESAP_KODU), ''), ';') FROM (SELECT * FROM PEL_MUH_HESAP_PLANI WHERE "
                        "FIRMA_KODU = '%1' AND YIL = 2024 ORDER BY HESAP_KODU)"_s.arg(firma))[0][0]
            .toString();
    };

    kaydet(u"TD1"_s, u"Tek Düzen Ltd."_s);
    const int anaHesaplar = int(TekDuzenAnaHesaplari().size());
    EXPECT_GT(anaHesaplar, 250);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'TD1' AND YIL = 2024"_s), anaHesaplar);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'TD1' AND (HESAP_TURU = 1 OR "
                   "CHAR_LENGTH(TRIM(HESAP_KODU)) <> 3 OR COALESCE(TRIM(HESAP_ADI), '') = '')"_s),
              0);
    EXPECT_EQ(satirlar(u"SELECT LIST(TRIM(HESAP_KODU) || '=' || TRIM(HESAP_ADI), ';') FROM (SELECT * FROM "
                       "PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'TD1' AND HESAP_KODU IN ('100', '102', '191', '320', "
                       "'391', '600', '770', '900') ORDER BY HESAP_KODU)"_s)[0][0]
                  .toString(),
              u"100=KASA;102=BANKALAR;191=İNDİRİLECEK KDV;320=SATICILAR;391=HESAPLANAN KDV;600=YURTİÇİ SATIŞLAR;"
              "770=GENEL YÖNETİM GİDERLERİ;900=BORÇLU NAZIM HESAPLAR"_s);
    // its vouchers offer the standard document kinds from the start: the working firm's list has them
    const int belgeTurleri =
        sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'TD1' AND YIL = 2024"_s);
    EXPECT_GT(belgeTurleri, 20);
    EXPECT_EQ(satirlar(u"SELECT TRIM(BELGE_ADI) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'TD1' AND YIL = 2024 "
                       "AND BELGE_KODU = 1"_s),
              (QList<QVector<QVariant>>{{u"Fatura"_s}}));
    ASSERT_EQ(Firma.GercekKod, u"TD1"_s);
    ASSERT_NE(memData, nullptr);
    memData->memBelgeTurleri->Doldur(false);
    EXPECT_EQ(memData->memBelgeTurleri->RecordCount(), belgeTurleri);

    // a copy of another firm's chart of a year, every field of every account
    calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV_HESAP_KODU = '600.02' WHERE FIRMA_KODU = 'HPK' AND HESAP_KODU = "
             "'600.01'"_s);
    yeni->cbHesapPlani->setCurrentIndex(yeni->cbHesapPlani->findData(int(yfhKopya)));
    ASSERT_TRUE(yeni->cbKaynakFirma->isEnabled());
    const int kaynak = yeni->cbKaynakFirma->findText(u"HPK - Deniz Gıda (2024)"_s);
    ASSERT_GE(kaynak, 0);
    yeni->cbKaynakFirma->setCurrentIndex(kaynak);
    kaydet(u"KP1"_s, u"Kopya Ltd."_s);
    EXPECT_EQ(plan(u"KP1"_s), plan(u"HPK"_s));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'KP1'"_s), 7);

    // a single-entry firm: no ready ledger chart is offered or written
    yeni->cbFirmaTuru->setCurrentIndex(yeni->cbFirmaTuru->findData(int(yftIsletme)));
    EXPECT_FALSE(yeni->cbHesapPlani->isEnabled());
    kaydet(u"IS1"_s, u"İşletme Ltd."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'IS1' AND YIL = 2024"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'IS1'"_s), 0);

    // a chart that cannot be written leaves no firm behind
    EXPECT_EQ(YeniFirmaOlustur({u"YK1"_s, u"Yok Ltd."_s, 2024, yftBilanco, yfhKopya, u"YOKFIRMA"_s, 2024}),
              u"YOKFIRMA kodlu firmanın 2024 yılı hesap planında kopyalanacak hesap yok."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'YK1'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'YK1'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'YK1'"_s), 0);
}

// Deleting a product: refused with its message without a focused row; the question names the code, "Hayır"
// keeps the product, "Evet" deletes it. The list prints through the print preview under its report.
TEST_F(HesapPlaniProgrami, AProductIsDeletedOnlyOnYesAndTheListPrints)
{
    firmaKur(u"HP9"_s);
    for (const char *kod : {"U-01", "U-02"})
        calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI) VALUES (2024, 'HP9', '%1', "
                 "'Ürün %1')"_s.arg(QString::fromLatin1(kod)));
    m().AksiyonTetiklendi(aksiyon("actMuhasebe_UrunDovizTanimlari"));
    auto *liste = qobject_cast<TMuhasebe_UrunTanimlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(liste->mdUrunler->rowCount(), 2);
    const auto kalan = [] {
        return satirlar(u"SELECT COUNT(*) FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU = 'HP9'"_s)[0][0].toInt();
    };

    liste->grUrunler->setCurrentIndex(QModelIndex());
    program->mesajlar.clear();
    EXPECT_FALSE(liste->UrunSil());
    EXPECT_EQ(program->mesajlar, QStringList{u"Listeden silinecek kayıt seçiniz."_s});

    const auto cevapSifirla = qScopeGuard([] { program->MesajCevabi = nullptr; });
    for (const TMesajDugmesi cevap : {dgHayir, dgEvet}) {
        liste->grUrunler->setCurrentIndex(liste->mdUrunler->index(0, TMuhasebe_UrunTanimlari::sKod));
        program->mesajlar.clear();
        program->MesajCevabi = [cevap](const QString &) { return cevap; };
        m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
        EXPECT_EQ(program->mesajlar, QStringList{u"\"U-01\" kod'lu ürün silinecektir emin misiniz ?"_s});
        EXPECT_EQ(kalan(), cevap == dgEvet ? 1 : 2);
    }
    ASSERT_EQ(liste->mdUrunler->rowCount(), 1);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_NE(rapor, nullptr);
    EXPECT_EQ(rapor->DegiskenDegeri(u"RaporAdi"_s).toString(), u"'ÜRÜN LİSTESİ'"_s);
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
}
