// The tax-tracking screens through their commands in the real main window: each command opens its screen, a
// definition without a code is refused and writes nothing, an entry is saved and posted into the firm's ledger,
// the all-firms list is prepared and the counter-examination record gathers its tables.
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "office/vergi/ekran/KarsitIncelemeEkrani.h"
#include "office/vergi/ekran/VergiGirisleriEkrani.h"
#include "office/vergi/ekran/VergiTakibiListesiEkrani.h"
#include "office/vergi/ekran/VergiTanimlariEkrani.h"
#include "office/vergi/ekran/YeniVergiEkrani.h"
#include "shell/Merkez.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VergiTakibiProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, "
                          "'VT1', 'VT1 Ltd', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BURO_ENTEGRE_NO) VALUES (2024, "
                          "'VT1', 'VT1 Ltd.', 0)"_s);
        for (const char *h : {"360", "360 01", "100", "100 01"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                              "VALUES (2024, 'VT1', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(h))
                                  .arg(QByteArray(h).contains(' ') ? 1 : 0));
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, "
                          "'VT2', 'VT2 İşletme', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'VT2', "
                          "'VT2 İşletme')"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_VERGI_TANIMLARI (KOD, VERGI_ADI, SABIT_TUTAR, OTOMATIK_BAGLANTI, VADE, "
                          "V_LISTESI_DONEMI) VALUES ('0015', 'KATMA DEĞER VERGİSİ', 0, 0, 25, 0)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_VERGI_ENTEGRE_TANIM (YIL, FIRMA_KODU, KOD, ENTEGRE1, ENTEGRE_KASA) VALUES "
                          "(2024, 'VT1', '0015', '360 01', '100 01')"_s);
    }

    template <typename T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

} // namespace

TEST_F(VergiTakibiProgram, EachCommandOpensItsScreen)
{
    m().FirmaSec(u"VT1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"VT1"_s);
    EXPECT_NE(ac<TVerVergiTanimlari>("actVergiTakibi_VergiTanimlari"), nullptr) << mesajlar().toStdString();
    EXPECT_NE(ac<TVerVergiGirisleri>("actVergiTakibi_VergiGirisleri"), nullptr) << mesajlar().toStdString();
    EXPECT_NE(ac<TVerVergiTakibiListesi>("actVergiTakibi_VergiTakibiListesi"), nullptr) << mesajlar().toStdString();
    // hidden from the menus, it runs by its name
    QAction *gizli = aksiyon("ActMuhasebe_KarsitIncelemeTutanagi");
    ASSERT_NE(gizli, nullptr);
    EXPECT_FALSE(gizli->isVisible());
    ASSERT_TRUE(m().Proje->AksiyonCalistir(gizli));
    auto *k = qobject_cast<TKarsit_Inceleme_Tutanagi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    k->Hazirla();
    EXPECT_EQ(k->Tablolar[5]->rowCount(), 1);
    EXPECT_EQ(k->Tablolar[0]->rowCount(), 1);
    EXPECT_GE(k->Tablolar[3]->rowCount(), 1);
    EXPECT_TRUE(k->edMukellefAdi->text().startsWith(u"VT1 Ltd"_s)) << k->edMukellefAdi->text().toStdString();
    k->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"Bu bölüm henüz hazır değil."_s)) << mesajlar().toStdString();
    // "Yeni" clears what it says it clears
    k->edYMMAdi->setText(u"AYŞE"_s);
    k->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"Yeni Giriş için ekran temizlenecektir."_s)) << mesajlar().toStdString();
    EXPECT_TRUE(k->edYMMAdi->text().isEmpty());
    EXPECT_TRUE(k->edMukellefAdi->text().isEmpty());
    EXPECT_EQ(k->Tablolar[5]->rowCount(), 0);

    // the pick list of the codes over the work area
    QString acilan;
    program->ModalCevabi = [&acilan](QDialog &d) {
        acilan = d.objectName();
        return int(QDialog::Rejected);
    };
    QAction *kodlar = aksiyon("actVergiTakibi_VergiKodlariDuzenle");
    ASSERT_NE(kodlar, nullptr);
    ASSERT_TRUE(kodlar->isEnabled());
    m().AksiyonTetiklendi(kodlar);
    EXPECT_EQ(acilan, u"VerVergiKodlariListesi_Sanal"_s);
}

TEST_F(VergiTakibiProgram, ADefinitionWithoutACodeIsRefused)
{
    m().FirmaSec(u"VT1"_s, 2024);
    auto *t = ac<TVerVergiTanimlari>("actVergiTakibi_VergiTanimlari");
    ASSERT_NE(t, nullptr);
    const int once = sayi(u"SELECT COUNT(*) FROM PEL_VERGI_TANIMLARI"_s);
    t->VelnaForm1->Islemler()->Yeni->Baslat();
    t->edVergiAdi->setText(u"ADSIZ"_s);
    program->mesajlar.clear();
    t->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"Vergi kodu tanımlanmamış."_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_VERGI_TANIMLARI"_s), once);
    // a bound code typed by hand that no code row holds
    t->edKod->setText(u"0099"_s);
    program->mesajlar.clear();
    t->edBagliKod->setText(u"7777"_s);
    t->edBagliAd->setText(u"ESKİ"_s);
    t->BagliKodDogrula();
    EXPECT_TRUE(mesajlar().contains(u"Yazdığınız vergi kodu bulunamadı."_s)) << mesajlar().toStdString();
    EXPECT_TRUE(t->edBagliAd->text().isEmpty());
}

TEST_F(VergiTakibiProgram, AnEntryIsSavedAndPostedFromThePaymentList)
{
    m().FirmaSec(u"VT1"_s, 2024);
    auto *g = ac<TVerVergiGirisleri>("actVergiTakibi_VergiGirisleri");
    ASSERT_NE(g, nullptr);
    g->VergiListele();
    // the all-taxes item opens nothing
    g->aVergiTuru->setCurrentIndex(g->aVergiTuru->count() - 1);
    bool acildi = false;
    program->ModalCevabi = [&acildi](QDialog &) {
        acildi = true;
        return int(QDialog::Rejected);
    };
    g->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_FALSE(acildi);

    g->aVergiTuru->setCurrentIndex(0);
    program->ModalCevabi = [](QDialog &d) {
        auto *v = qobject_cast<TVerYeniVergi_Sanal *>(&d);
        if (!v)
            return int(QDialog::Rejected);
        EXPECT_TRUE(v->btnEntegre->isVisibleTo(v));
        v->edDonemi->setDate(QDate(2024, 2, 29));
        v->Satirlar[0].Tahakkuk->setText(u"100,00"_s);
        v->Satirlar[0].OdemeTarihi->setDate(QDate(2024, 3, 26));
        v->SatiriHesapla(0);
        v->btnTamamiOdendi->click();
        v->btnEntegre->click();
        return d.result();
    };
    g->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_EQ(g->Model()->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI WHERE FIRMA_KODU = 'VT1'"_s), 1);
    const QList<QVector<QVariant>> fis = satirlar(
        u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON L.YIL = F.YIL "
        "AND L.FIRMA_KODU = F.FIRMA_KODU AND L.FIS_NO = F.FIS_NO WHERE L.OZEL_FIS_KODU = 35 AND F.FIRMA_KODU = 'VT1' "
        "ORDER BY 1"_s);
    ASSERT_EQ(fis.size(), 2) << mesajlar().toStdString();
    EXPECT_EQ(fis[0][0].toString(), u"100 01"_s);
    EXPECT_EQ(fis[0][2].value<Currency>(), Currency::Tamsayi(100));
    EXPECT_EQ(fis[1][0].toString(), u"360 01"_s);
    EXPECT_EQ(fis[1][1].value<Currency>(), Currency::Tamsayi(100));

    // the posting settings are the ledger firms' alone: this one opens them
    QString acilan;
    program->ModalCevabi = [&acilan](QDialog &d) {
        acilan = d.objectName();
        return int(QDialog::Rejected);
    };
    g->VelnaForm1->Islemler()->EntegreAyarlari->Baslat();
    EXPECT_EQ(acilan, u"VerVergiEntegreAyari_Sanal"_s);
}

TEST_F(VergiTakibiProgram, TheAllFirmsListIsPrepared)
{
    m().FirmaSec(u"VT1"_s, 2024);
    auto *l = ac<TVerVergiTakibiListesi>("actVergiTakibi_VergiTakibiListesi");
    ASSERT_NE(l, nullptr);
    program->ModalCevabi = [](QDialog &d) {
        if (auto *s = qobject_cast<TVerYeniVergiTakibiListesi_Sanal *>(&d)) {
            s->btnTamam->click();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    l->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_GE(l->Model()->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_GE(l->VergiTakibiSutunu(u"0015"_s), 0);
}

TEST_F(VergiTakibiProgram, TheCounterExaminationRecordPrintsItsHeaderAndTables)
{
    m().FirmaSec(u"VT1"_s, 2024);
    QAction *gizli = aksiyon("ActMuhasebe_KarsitIncelemeTutanagi");
    ASSERT_NE(gizli, nullptr);
    ASSERT_TRUE(m().Proje->AksiyonCalistir(gizli));
    auto *k = qobject_cast<TKarsit_Inceleme_Tutanagi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(k, nullptr);
    k->edYMMAdi->setText(u"AYŞE YILMAZ"_s);
    k->cbSozlesmeTuru->setCurrentIndex(2);
    k->Hazirla();
    k->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(r->FileName().endsWith(u"Karşıt İnceleme Raporu.prx"_s)) << r->FileName().toStdString();
    ASSERT_FALSE(r->Hazir().Bos()) << mesajlar().toStdString();
    QTemporaryDir pdf;
    const QString metin = RaporPdfMetni(r->Hazir(), pdf.filePath(u"karsit.pdf"_s)).simplified();
    EXPECT_FALSE(metin.contains(u"Hata:"_s)) << metin.toStdString();
    for (const QString &m : {u"KARŞIT İNCELEME RAPORU"_s, u"AYŞE YILMAZ"_s, u"Tam Tasdik"_s, u"VT1 Ltd"_s,
                             u"9 - MÜKELLEFİN MUHTASAR BEYANINA GÖRE ÇALIŞAN BİLGİLERİ"_s, u"Ocak/2024"_s})
        EXPECT_TRUE(metin.contains(m)) << m.toStdString() << " in " << metin.left(800).toStdString();
}

TEST_F(VergiTakibiProgram, ASingleEntryFirmHasNoPosting)
{
    m().FirmaSec(u"VT2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"VT2"_s);
    auto *g = ac<TVerVergiGirisleri>("actVergiTakibi_VergiGirisleri");
    ASSERT_NE(g, nullptr);
    TVerYeniVergi_Sanal *d = YeniVergiFormunuAl();
    d->VergiKodu = u"0015"_s;
    d->EntegreKodu = Currency::Tamsayi(-1);
    d->Hazirla();
    EXPECT_FALSE(d->btnEntegre->isVisibleTo(d));
    EXPECT_EQ(d->windowTitle(), u"YENİ VERGİ - KATMA DEĞER VERGİSİ"_s);
    program->mesajlar.clear();
    g->VelnaForm1->Islemler()->EntegreAyarlari->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"Vergi Takibi Entegre Ayarları sadece muhasebe firmalarında çalışmaktadır."_s))
        << mesajlar().toStdString();
}
