// The cash-register screens in the program as main() starts it: each command opens its screen (the slip screen
// and the cumulative totals first asking for a register), registers and codes are added through their dialogs, a
// month is typed, saved, posted and printed, the recovery file keeps the unsaved lines, and a line of another month
// is refused with nothing written.

#include "assets/YazarKasa.h"
#include "assets/ekran/YazFisGiris.h"
#include "assets/ekran/YazKasaTanimlari.h"
#include "assets/ekran/YazKumulatifToplamlar.h"
#include "assets/ekran/YazarKasaKurtarma.h"
#include "assets/ekran/YazarKasaListesi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "records/kodlar/GenelYordamlar.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class YazarKasaProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_YAZARKASA) VALUES "
                 "(2024, 'YK1', 'Kasa Ticaret', 1, 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'YK1', 0)"_s);
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME, MODUL_YAZARKASA) VALUES "
                 "(2024, 'YK2', 'Bakkal', 1, 1)"_s);
        calistir(u"INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU, YAZAR_KASA_KODU, ACIKLAMA) VALUES (2024, "
                 "'YK2', 'B1', 'Tezgah')"_s);
        for (const char *kod : {"100", "100.01", "108", "108.01", "600", "600.01", "391", "391.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'YK1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
        calistir(u"INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU, YAZAR_KASA_KODU, ACIKLAMA) VALUES (2024, "
                 "'YK1', 'K1', 'Ön kasa')"_s);
        calistir(
            u"INSERT INTO PEL_YAZARKASA_KODLAR (YIL, FIRMA_KODU, YAZAR_KASA_KODU, KOD, ACIKLAMA, KDV_ORANI, "
            "NET_ENTEGRE_KODU, KDV_ENTEGRE_KODU, KASA_ENTEGRE_KODU, KREDI_ENTEGRE_KODU) VALUES (2024, 'YK1', 'K1', "
            "'GIDA', 'Gıda satışları', 10, '600.01', '391.01', '100.01', '108.01')"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        calistir(u"DELETE FROM PEL_YAZARKASA_FIS"_s);
        m().FirmaSec(u"YK1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"YK1"_s);
        Firma.Ay = 2;
        Firma.Donem1 = QDate(2024, 2, 1);
        Firma.Donem2 = QDate(2024, 2, 29);
        m().DonemDegisti();
        m().YazarKasaSec(QString());
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        program->mesajlar.clear();
    }


    // The pick list's row of the register chosen.
    static int kasaSec(QDialog &d, const QString &kod)
    {
        auto *l = qobject_cast<TYazarKasaListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        QAbstractItemModel *model = l->grListe->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, TYazarKasaListesi_Sanal::sKod).data(Qt::EditRole).toString() == kod)
                l->grListe->setCurrentIndex(model->index(r, TYazarKasaListesi_Sanal::sAciklama));
        l->VelnaForm1->Kayit();
        return l->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }

    static void yaz(TYazFisGiris *e, int satir, int sutun, const QString &metin)
    {
        e->mdFis->item(satir, sutun)->setText(metin);
    }

    static QString hucre(TYazFisGiris *e, int satir, int sutun) { return e->mdFis->item(satir, sutun)->text(); }
};

TEST_F(YazarKasaProgrami, TanimlarKodlarVeSecimKomutlarla)
{
    auto *t = ac<TYazKasaTanimlari>("actYazarKasa_YazarKasaTanimlari");
    ASSERT_NE(t, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(t->VelnaForm1->FormBasligi(), u"YAZAR KASA TANIMLARI"_s);
    ASSERT_EQ(t->mdListe->rowCount(), 1);
    EXPECT_EQ(t->lblAdet->text(), u"1 Adet"_s);

    // a new register whose code holds a full stop and a slash; then the same code again keeps the dialog open
    bool acikKaldi = false;
    program->ModalCevabi = [&](QDialog &d) {
        auto *k = qobject_cast<TYazYeniKasa_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        EXPECT_TRUE(k->Yeni);
        k->aKod->setText(u"a.1/2"_s);
        Q_EMIT k->aKod->editingFinished();
        EXPECT_EQ(k->aKod->text(), u"A 1_2"_s);
        k->aAciklama->setText(u"arka kasa"_s);
        k->VelnaForm1->Kayit();
        return k->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    ASSERT_EQ(t->mdListe->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_TANIMLARI WHERE YAZAR_KASA_KODU='A 1_2'"_s), 1);
    program->ModalCevabi = [&](QDialog &d) {
        auto *k = qobject_cast<TYazYeniKasa_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->aKod->setText(u"K1"_s);
        k->aAciklama->setText(u"Başka"_s);
        k->VelnaForm1->Kayit();
        acikKaldi = k->Tag == 0 && k->isVisible();
        k->VelnaForm1->Kapat();
        return int(QDialog::Rejected);
    };
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_TRUE(acikKaldi);
    EXPECT_EQ(program->mesajlar, QStringList{u"Bu kod daha önceden kullanılmış.\nLütfen başka bir kod deneyin."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU='YK1'"_s), 2);

    // delete: refused while a slip of this year carries it, allowed after a yes otherwise
    calistir(u"INSERT INTO PEL_YAZARKASA_FIS (YIL, FIRMA_KODU, YAZAR_KASA_KODU, TARIH, KOD) VALUES (2024, 'YK1', "
             "'A 1_2', '2024-02-01', 'GIDA')"_s);
    for (int r = 0; r < t->mdListe->rowCount(); ++r)
        if (t->mdListe->item(r, TYazKasaTanimlari::sKod)->text() == u"A 1_2"_s)
            t->grListe->setCurrentIndex(t->mdListe->index(r, 1));
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(program->mesajlar,
              QStringList{u"\"A 1_2\" kodlu Yazar Kasaya fiş işlenmiş. Silme işlemine devam edemezsiniz."_s});
    calistir(u"DELETE FROM PEL_YAZARKASA_FIS"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU='YK1'"_s), 1);
    EXPECT_EQ(t->mdListe->rowCount(), 1);
    program->MesajCevabi = nullptr;

    // the code list is empty without a register; its add command asks for one first
    auto *kodlar = ac<TYazKodTanimlari>("actYazarKasa_KodTanimlari");
    ASSERT_NE(kodlar, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(kodlar->mdListe->rowCount(), 0);
    QStringList gorulen;
    program->ModalCevabi = [&](QDialog &d) {
        if (qobject_cast<TYazarKasaListesi_Sanal *>(&d)) {
            gorulen << u"liste"_s;
            return kasaSec(d, u"K1"_s);
        }
        auto *k = qobject_cast<TYazYeniKod_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        gorulen << k->lblSatis->text();
        k->aKod->setText(u"GIDA"_s); // taken: the dialog closes unsaved
        k->VelnaForm1->Kayit();
        gorulen << QString::number(k->Tag);
        return int(QDialog::Rejected);
    };
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_EQ(Firma.YazarKasaKodu, u"K1"_s);
    EXPECT_EQ(gorulen, QStringList({u"liste"_s, u"Satış "_s, u"0"_s}));
    // the VAT question of a ledger firm, and the taken code's message
    EXPECT_EQ(program->mesajlar, QStringList({u"K.D.V. hesap kodunu boş bıraktınız devam etmek istiyor musunuz ?"_s}))
        << mesajlar().toStdString();
    EXPECT_EQ(kodlar->mdListe->rowCount(), 1); // the register change refilled the list

    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_EQ(program->mesajlar, QStringList({u"K.D.V. hesap kodunu boş bıraktınız devam etmek istiyor musunuz ?"_s,
                                              u"Bu kod daha önceden kullanılmış.\nLütfen başka bir kod deneyin."_s}));
    program->MesajCevabi = nullptr;

    // the cumulative totals: no row shows zeros, a save creates the row
    auto *k = ac<TYazKumulatifToplamlar>("actYazarKasa_KumulatifToplamlar");
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(k->Brut[0]->Tutar(), Currency());
    k->Brut[0]->setTutar(Currency::Tamsayi(1000));
    k->Brut[1]->setTutar(Currency::Tamsayi(1110));
    k->KDV[1]->setTutar(Currency::Tamsayi(10));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_KUMULATIF WHERE FIRMA_KODU='YK1' AND BRUT_02=1110"_s), 1)
        << mesajlar().toStdString();
    calistir(u"DELETE FROM PEL_YAZARKASA_KUMULATIF"_s);
}

TEST_F(YazarKasaProgrami, AyGirilirKaydedilirEntegreEdilirYazdirilir)
{
    // without a register the command asks for one first
    int sorulan = 0;
    program->ModalCevabi = [&](QDialog &d) {
        ++sorulan;
        return kasaSec(d, u"K1"_s);
    };
    auto *e = ac<TYazFisGiris>("actYazarKasa_ZRaporlariGirisEkrani");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(sorulan, 1);
    EXPECT_EQ(Firma.YazarKasaKodu, u"K1"_s);
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"YAZAR KASA ENTEGRASYON FİŞİ"_s);
    EXPECT_EQ(e->OtomatikKodSecimi, u"GIDA"_s);
    EXPECT_EQ(e->Donemi(), u"2024 ŞUBAT"_s);
    ASSERT_EQ(e->mdFis->rowCount(), 1);

    // a line typed: the register's one code filled in, the net and VAT from the gross, a new line below
    yaz(e, 0, TYazFisGiris::sTarih, u"05.02.2024"_s);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sKod), u"GIDA"_s);
    EXPECT_EQ(e->mdFis->rowCount(), 2);
    yaz(e, 0, TYazFisGiris::sZNo, u"7"_s);
    yaz(e, 0, TYazFisGiris::sToplam, u"110"_s);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sTutar), u"100,00"_s);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sKDV), u"10,00"_s);
    // the recovery file of this register and month holds the lines
    const QString dosya = e->KurtarmaDosyasi();
    ASSERT_TRUE(QFile::exists(dosya)) << dosya.toStdString();
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readLine().startsWith("KORDIVAN cxgi\r\n"));
    }
    yaz(e, 1, TYazFisGiris::sTarih, u"25/02/2024"_s);
    yaz(e, 1, TYazFisGiris::sZNo, u"8"_s);
    yaz(e, 1, TYazFisGiris::sToplam, u"220,00"_s);
    yaz(e, 1, TYazFisGiris::sKredi, u"50"_s);
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sKredi), u"50,00"_s);
    // the comparison with the counters: none stored, so a difference, in red
    EXPECT_TRUE(e->Farkli);
    EXPECT_EQ(e->lblMesaj->text(), u"\"TOPLAM\" ve \"KDV\" kümülatif toplamdan farklı."_s);

    // another register's file stays when this one saves
    const QString baska =
        FisKurtarmaKlasoru() + YazarKasaKurtarmaDosyaAdi(u"K2"_s, 2024, 2, QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    ASSERT_TRUE(YazarKasaKurtarmaDosyasiYaz(baska, TYazFisGiris::KolonAdlari(), {}, QDate(2024, 2, 1), u"K2"_s));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU='YK1' AND YAZAR_KASA_KODU='K1'"_s), 2);
    EXPECT_FALSE(QFile::exists(dosya));
    EXPECT_TRUE(QFile::exists(baska));

    // the saved counters make the comparison equal at once
    calistir(u"INSERT INTO PEL_YAZARKASA_KUMULATIF (YIL, FIRMA_KODU, YAZAR_KASA_KODU, BRUT_01, KDV_01, BRUT_02, "
             "KDV_02) VALUES (2024, 'YK1', 'K1', 1000, 100, 1330, 130)"_s);
    e->DipToplam();
    EXPECT_FALSE(e->Farkli);
    EXPECT_EQ(e->lblMesaj->text(), u"Tüm toplamlar, kümülatif toplamlar ile aynı."_s);
    calistir(u"DELETE FROM PEL_YAZARKASA_KUMULATIF"_s);

    // posting: two ten-day parts, the 10th and the 29th of the leap February
    e->GruplamaTuru->setCurrentIndex(ygOnGunluk);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Entegre"));
    EXPECT_TRUE(e->SonEntegre.Tamam) << e->SonEntegre.Hata.toStdString() << mesajlar().toStdString();
    const auto fisler = satirlar(u"SELECT TARIH, ACIKLAMA, BELGE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='YK1' "
                                 "AND OZEL_FIS_KODU=10 ORDER BY TARIH"_s);
    ASSERT_EQ(fisler.size(), 2);
    EXPECT_EQ(fisler[0][0].toDate(), QDate(2024, 2, 10));
    EXPECT_EQ(fisler[1][0].toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(fisler[0][1].toString().trimmed(), u"7 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(fisler[1][2].toString().trimmed(), u"8-8"_s);

    // printing: the voucher date of each line, the general design, and the daily one for "Günlük"
    QStringList tasarimlar;
    QList<QPair<QString, QVariant>> degiskenler;
    const auto eski = FrameworkServisleri().RaporYazdirmaOlayi;
    FrameworkServisleri().RaporYazdirmaOlayi = [&](const TRaporYazdirmaIstegi &i) {
        tasarimlar << i.RaporDosyasi;
        degiskenler = i.Degiskenler;
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    e->GruplamaTuru->setCurrentIndex(ygGunluk);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    FrameworkServisleri().RaporYazdirmaOlayi = eski;
    EXPECT_EQ(tasarimlar, QStringList({u"Yazar Kasa Z Rap İcmali.fr3"_s, u"Yazar Kasa Z Rap İcmali Günlük.fr3"_s}));
    EXPECT_TRUE(degiskenler.contains(qMakePair(u"Donemi"_s, QVariant(u"2024 ŞUBAT"_s))));
    EXPECT_TRUE(degiskenler.contains(qMakePair(u"KasaAciklama"_s, QVariant(u"Ön kasa"_s))));
    // the real preview: the general design with the lines, the totals of each voucher date and code, and no field
    // the tables lack
    e->GruplamaTuru->setCurrentIndex(ygOnGunluk);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Yazar Kasa Z Rap İcmali.prx"_s)) << r->FileName().toStdString();
    const QString metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    for (const QString &m : {u"YAZAR KASA Z RAPORLARI TOPLAMI"_s, u"Dönem : 2024 ŞUBAT"_s, u"K1 - Ön kasa"_s,
                             u"05.02.2024"_s, u"29.02.2024"_s, u"Toplam GIDA"_s, u"220,00"_s})
        EXPECT_TRUE(metin.contains(m)) << m.toStdString() << " in " << metin.left(800).toStdString();
    EXPECT_FALSE(metin.contains(u"[Hata:"_s)) << metin.left(800).toStdString();
    e->YazdirmaTablolariniDoldur();
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sFisTarihi), u"29/02/2024"_s);
    ASSERT_EQ(e->mdToplamlar->rowCount(), 2);
    // the print left its tab of the backstage in front of the work area
    Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat();
}

TEST_F(YazarKasaProgrami, BaskaAyinSatiriYazilmazKurtarmaDosyasiGeriGelir)
{
    m().YazarKasaSec(u"K1"_s);
    auto *e = ac<TYazFisGiris>("actYazarKasa_ZRaporlariGirisEkrani");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->FisleriYukle();
    yaz(e, 0, TYazFisGiris::sTarih, u"05/03/2024"_s);
    yaz(e, 0, TYazFisGiris::sZNo, u"3"_s);
    yaz(e, 0, TYazFisGiris::sToplam, u"10"_s);
    const QString dosya = e->KurtarmaDosyasi();
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Çalışılan ay dışında tarih verilmiş."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_FIS"_s), 0);
    EXPECT_EQ(e->grFis->currentIndex().column(), int(TYazFisGiris::sTarih));
    // a refused save keeps the recovery file
    EXPECT_TRUE(QFile::exists(dosya));

    // a reload offers the file of this register and month; a yes brings its lines back unsaved
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    e->FisleriYukle();
    program->MesajCevabi = nullptr;
    EXPECT_EQ(program->mesajlar.size(), 1);
    ASSERT_GE(e->mdFis->rowCount(), 1);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sTarih), u"05/03/2024"_s);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sToplam), u"10,00"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_FIS"_s), 0);

    // a file without the header, or of another month by its name, restores nothing
    const QString bozuk =
        FisKurtarmaKlasoru() + YazarKasaKurtarmaDosyaAdi(u"K1"_s, 2024, 2, QDateTime(QDate(2024, 2, 2), QTime(8, 0)));
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BASKA BIR DOSYA\r\n1\r\ngrFisTARIH\r\n1\r\n01/02/2024\r\n");
    }
    EXPECT_FALSE(e->KurtarmaFisi_Yukle(bozuk));
    const QString baskaAy =
        FisKurtarmaKlasoru() + YazarKasaKurtarmaDosyaAdi(u"K1"_s, 2024, 3, QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
    ASSERT_TRUE(YazarKasaKurtarmaDosyasiYaz(baskaAy, TYazFisGiris::KolonAdlari(), {}, QDate(2024, 3, 1), u"K1"_s));
    EXPECT_FALSE(e->KurtarmaFisi_Yukle(baskaAy));
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sTarih), u"05/03/2024"_s);

    // the line put right saves; "Aynı Rapora Başka Kod Gir" adds a line of the same report
    yaz(e, 0, TYazFisGiris::sTarih, u"05/02/2024"_s);
    e->grFis->setCurrentIndex(e->mdFis->index(0, TYazFisGiris::sToplam));
    ASSERT_TRUE(e->AyniRaporaBaskaKodGir());
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sZNo), u"3"_s);
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sTarih), u"05/02/2024"_s);
    // the editors' keys: "+" in the Z number gives the line above's plus one, "*" over the whole text copies the
    // line above
    const auto duzenle = [e](int satir, int sutun) {
        e->grFis->setCurrentIndex(e->mdFis->index(satir, sutun));
        e->grFis->edit(e->mdFis->index(satir, sutun));
        // an editor closed before may still wait for its deletion
        for (QLineEdit *d : e->grFis->viewport()->findChildren<QLineEdit *>())
            if (d->property("yazSatir").toInt() == satir && d->property("yazSutun").toInt() == sutun)
                return d;
        return static_cast<QLineEdit *>(nullptr);
    };
    QLineEdit *z = duzenle(1, TYazFisGiris::sZNo);
    ASSERT_NE(z, nullptr);
    QTest::keyClick(z, Qt::Key_Plus);
    EXPECT_EQ(z->text(), u"4"_s);
    z->setText(u"3"_s);
    QTest::keyClick(z, Qt::Key_Return);
    QLineEdit *toplam = duzenle(1, TYazFisGiris::sToplam);
    ASSERT_NE(toplam, nullptr);
    toplam->selectAll();
    QTest::keyClick(toplam, Qt::Key_Asterisk);
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sToplam), u"10,00"_s);
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sKDV), u"0,91"_s);
    yaz(e, 1, TYazFisGiris::sToplam, u"22"_s);
    // the pop-up menu's lines: one inserted at the focused line, then removed
    const int satirSayisi = e->mdFis->rowCount();
    e->grFis->setCurrentIndex(e->mdFis->index(1, TYazFisGiris::sTarih));
    e->grFis->selectionModel()->clearSelection();
    e->SatirEkle();
    EXPECT_EQ(e->mdFis->rowCount(), satirSayisi + 1);
    EXPECT_TRUE(hucre(e, 1, TYazFisGiris::sZNo).isEmpty());
    EXPECT_EQ(hucre(e, 2, TYazFisGiris::sToplam), u"22,00"_s);
    e->grFis->setCurrentIndex(e->mdFis->index(1, TYazFisGiris::sTarih));
    e->SatirSil();
    EXPECT_EQ(e->mdFis->rowCount(), satirSayisi);
    EXPECT_EQ(hucre(e, 1, TYazFisGiris::sToplam), u"22,00"_s);
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_YAZARKASA_FIS WHERE Z_NO='3'"_s), 2);
    EXPECT_FALSE(QFile::exists(dosya));
}

TEST_F(YazarKasaProgrami, IsletmeFirmasininKodundaYalnizEntegreKoduVar)
{
    m().FirmaSec(u"YK2"_s, 2024);
    ASSERT_FALSE(Firma.Moduller.Muhasebe);
    m().YazarKasaSec(u"B1"_s);
    auto *kodlar = ac<TYazKodTanimlari>("actYazarKasa_KodTanimlari");
    ASSERT_NE(kodlar, nullptr) << mesajlar().toStdString();
    QStringList gorulen;
    program->ModalCevabi = [&](QDialog &d) {
        auto *k = qobject_cast<TYazYeniKod_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        gorulen << k->lblSatis->text() << QString::number(k->aKDVHesabi->isVisibleTo(k))
                << QString::number(k->aKasa->isVisibleTo(k)) << QString::number(k->aPos->isVisibleTo(k));
        k->aKod->setText(u"genel"_s);
        Q_EMIT k->aKod->editingFinished();
        k->aKDVOrani->setTutar(Currency::Tamsayi(20));
        k->aSatis->setText(u"SATIS01"_s);
        k->VelnaForm1->Kayit();
        return k->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_EQ(gorulen, QStringList({u"Entegre Kodu "_s, u"0"_s, u"0"_s, u"0"_s}));
    // no VAT question for a single-entry firm
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(kodlar->mdListe->rowCount(), 1);
    EXPECT_EQ(kodlar->mdListe->item(0, TYazKodTanimlari::sKod)->text(), u"GENEL"_s);
    EXPECT_EQ(kodlar->mdListe->item(0, TYazKodTanimlari::sKDVOrani)->text(), u"20"_s);

    // the slip screen follows a save of the cumulative totals at once
    auto *e = ac<TYazFisGiris>("actYazarKasa_ZRaporlariGirisEkrani");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->GruplamaTuru->isEnabled()); // daily, fixed, for a single-entry firm from 2019
    EXPECT_EQ(e->Gruplama(), ygGunluk);
    yaz(e, 0, TYazFisGiris::sTarih, u"03/02/2024"_s);
    yaz(e, 0, TYazFisGiris::sZNo, u"1"_s);
    yaz(e, 0, TYazFisGiris::sToplam, u"120"_s);
    EXPECT_EQ(hucre(e, 0, TYazFisGiris::sKDV), u"20,00"_s);
    EXPECT_TRUE(e->Farkli);
    auto *k = ac<TYazKumulatifToplamlar>("actYazarKasa_KumulatifToplamlar");
    ASSERT_NE(k, nullptr);
    k->Brut[1]->setTutar(Currency::Tamsayi(120));
    k->KDV[1]->setTutar(Currency::Tamsayi(20));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_FALSE(e->Farkli) << e->lblMesaj->text().toStdString();
    EXPECT_EQ(e->lblMesaj->text(), u"Tüm toplamlar, kümülatif toplamlar ile aynı."_s);
    calistir(u"DELETE FROM PEL_YAZARKASA_KUMULATIF"_s);
    calistir(u"DELETE FROM PEL_YAZARKASA_KODLAR WHERE FIRMA_KODU='YK2'"_s);
}

} // namespace
