// The office's own screens opened from their commands in the program as main() starts it: the agenda page with an
// event saved through its editor and shown in the week view, and the agenda refreshed by a row another attachment
// commits.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "framework/VelnaProje.h"
#include "office/belge/ekran/DosyaYonetimi.h"
#include "office/isler/AjandaDeposu.h"
#include "office/isler/ekran/AdresDefteriEkranlari.h"
#include "office/isler/ekran/AjandaEkranlari.h"
#include "office/isler/ekran/GorevEkranlari.h"
#include "office/isler/ekran/IsTakibiEkranlari.h"
#include "office/isler/ekran/MakaleEkranlari.h"
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OfisProgrami : public TGirisliProgramTesti
{
protected:
    template <typename T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    static QStringList hucreler(QTableWidget *g)
    {
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem *i = g->item(r, c))
                    l << i->text();
        return l;
    }
};

TEST_F(OfisProgrami, TheAgendaOpensFromItsCommandAndAnEventSavedThereShowsInTheWeek)
{
    auto *s = ac<TAnaSayfa_Ajanda>("actAnaSayfa_Ajanda");
    ASSERT_NE(s, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(s->VelnaForm1->FormBasligi(), u"AJANDA"_s);
    EXPECT_EQ(s->cmbGorunum->currentIndex(), TAnaSayfa_Ajanda::gHaftalik);
    EXPECT_EQ(s->cmbTakvim->itemText(0), u"Tüm Etkinlikler"_s);
    EXPECT_EQ(s->cmbTakvim->itemText(1), u"Kişisel Takvim"_s);

    program->ModalCevabi = [](QDialog &d) {
        auto *f = qobject_cast<TAjandaEtkinlikFormu *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        EXPECT_EQ(f->windowTitle(), u"AJANDA ETKİNLİK FORMU"_s);
        f->findChild<QLineEdit *>(u"edKonu"_s)->setText(u"Müşteri görüşmesi"_s);
        return int(QDialog::Accepted);
    };
    s->YeniEtkinlik();
    EXPECT_TRUE(hucreler(s->grdAjanda).join(u'|').contains(u"Müşteri görüşmesi"_s))
        << hucreler(s->grdAjanda).join(u'|').toStdString();
    const auto satirlar = ProgramdanSatirlar(
        u"SELECT COALESCE(KULLANICI_GRUBU, ''), KULLANICI_KODU FROM GNL_AJANDA WHERE KONU = 'Müşteri görüşmesi'"_s);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][0].toString(), QString());
    EXPECT_EQ(satirlar[0][1].toString(), u"yönetici"_s);

    // "Sil" after the question, the event selected in the view
    s->grdAjanda->clearSelection();
    for (int r = 0; r < s->grdAjanda->rowCount(); ++r)
        for (int c = 0; c < s->grdAjanda->columnCount(); ++c)
            if (QTableWidgetItem *i = s->grdAjanda->item(r, c); i && i->text().contains(u"Müşteri"_s))
                i->setSelected(true);
    ASSERT_EQ(s->SeciliEtkinlikler().size(), 1);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    s->EtkinlikleriSil();
    EXPECT_FALSE(hucreler(s->grdAjanda).join(u'|').contains(u"Müşteri görüşmesi"_s));
    EXPECT_TRUE(
        ProgramdanSatirlar(u"SELECT ID FROM GNL_AJANDA WHERE KONU = 'Müşteri görüşmesi'"_s).isEmpty());
}

TEST_F(OfisProgrami, ARowOfAnotherWorkstationReachesTheOpenAgenda)
{
    auto *s = ac<TAnaSayfa_Ajanda>("actAnaSayfa_Ajanda");
    ASSERT_NE(s, nullptr) << mesajlar().toStdString();
    ASSERT_NE(AjandaDeposu(), nullptr);
    TVeritabani oteki;
    oteki.DatabaseName = Data->dbData.DatabaseName;
    oteki.KullaniciAdi = Data->dbData.KullaniciAdi;
    oteki.Sifre = Data->dbData.Sifre;
    oteki.Connect();
    {
        TSorgu q(&oteki, oteki.DefaultUpdateTransaction());
        q.SetSQL(u"INSERT INTO GNL_AJANDA (KONU, BASLANGIC, BITIS, SECENEKLER, KULLANICI_KODU) VALUES "
                 u"('Öteki masadan', :B, :S, 2, 'yönetici')"_s);
        const QDateTime bas(QDate::currentDate(), QTime(8, 0));
        q.ParamByName(u"B"_s).SetValue(bas);
        q.ParamByName(u"S"_s).SetValue(bas.addSecs(1800));
        q.ExecQuery();
        oteki.DefaultUpdateTransaction()->Commit();
    }
    // the event arrives on the listener's thread and is handed to the window's: wait for the reload that shows it
    const auto goruluyor = [s] { return hucreler(s->grdAjanda).join(u'|').contains(u"Öteki masadan"_s); };
    QEventLoop dongu;
    const int dinleyici = AjandaDeposu()->DinleyiciEkle([&] {
        // after the page's own listener has filled the view
        QTimer::singleShot(0, &dongu, [&] {
            if (goruluyor())
                dongu.quit();
        });
    });
    QTimer::singleShot(120000, &dongu, &QEventLoop::quit); // a guard against a hang only
    if (!goruluyor())
        dongu.exec();
    AjandaDeposu()->DinleyiciCikar(dinleyici);
    const bool goruldu = goruluyor();
    EXPECT_TRUE(goruldu);
    oteki.Disconnect();
}

TEST_F(OfisProgrami, EveryCommandOfTheOfficesWorkOpensItsScreen)
{
    const std::pair<const char *, const char *> komutlar[] = {
        {"actAnaSayfa_AdresDefteri", "TAnaSayfa_AdresDefteriFrm"}, {"actGorevTakibiListesi", "TGorevlerListesi"},
        {"actGorevTakibi_Turleri", "TGorevTurleriListesi"},         {"actGorev_EylemlerListesi", "TGorevIslemEylemleri"},
        {"actGorev_DurumListesi", "TGorevIslemDurumlari"},         {"actMakaleler_Listesi", "TMakaleler"},
        {"actIsTakibi_Tanimlar", "TIsTakibi_Tanimlar"},             {"actIsTakibi_Listesi", "TIsTakibi_Listesi"},
        {"actAnaSayfa_Ajanda", "TAnaSayfa_Ajanda"},
    };
    for (const auto &[komut, sinif] : komutlar) {
        QWidget *ekran = ac<QWidget>(komut);
        ASSERT_NE(ekran, nullptr) << komut << " " << mesajlar().toStdString();
        EXPECT_STREQ(ekran->metaObject()->className(), sinif) << komut;
    }
    auto *adres = ac<TAnaSayfa_AdresDefteriFrm>("actAnaSayfa_AdresDefteri");
    ASSERT_NE(adres, nullptr);
    EXPECT_EQ(adres->VelnaForm1->FormBasligi(), u"ADRES DEFTERİ"_s);
    EXPECT_EQ(adres->Sayfalar->tabText(0), u"TELEFON VE ADRES DEFTERİ"_s);

    // the quick list of the main window's command
    QString baslik;
    program->ModalCevabi = [&](QDialog &d) {
        if (qobject_cast<TGorevEkleHizli *>(&d))
            baslik = d.windowTitle();
        return int(QDialog::Rejected);
    };
    QAction *gorev = aksiyon("actGenel_GorevEkle");
    ASSERT_TRUE(gorev && gorev->isEnabled());
    m().AksiyonTetiklendi(gorev);
    EXPECT_TRUE(baslik.endsWith(u" Görev ve Notları"_s)) << baslik.toStdString();

    // the job entry of the main window's command
    QString giris;
    program->ModalCevabi = [&](QDialog &d) {
        if (qobject_cast<TIsTakibi_Giris *>(&d))
            giris = d.windowTitle();
        return int(QDialog::Rejected);
    };
    QAction *is = aksiyon("actGenel_IsTakibiGiris");
    ASSERT_TRUE(is && is->isEnabled());
    m().AksiyonTetiklendi(is);
    EXPECT_EQ(giris, u"İŞ TAKİBİ"_s);
}

TEST_F(OfisProgrami, ATaskWithoutATypeIsRefusedByTheFormAndWritesNothing)
{
    auto *liste = ac<TGorevlerListesi>("actGorevTakibiListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    const int once = ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_OFS_GOREVLER"_s)[0][0].toInt();
    bool reddedildi = false;
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<TGorevlerDetay *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->cmbTur->setCurrentIndex(0);
        f->cmbKonu->setEditText(u"Türsüz görev"_s);
        reddedildi = !f->Kaydet();
        return int(QDialog::Rejected);
    };
    liste->Ekle();
    EXPECT_TRUE(reddedildi);
    EXPECT_TRUE(mesajlar().contains(u"Görev Türü"_s)) << mesajlar().toStdString();
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_OFS_GOREVLER"_s)[0][0].toInt(), once);

    // with a type it is stored and listed
    ProgramdaCalistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (GOREV_TURU, SIRA) VALUES ('Genel', 0)"_s);
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<TGorevlerDetay *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->cmbKonu->setEditText(u"Türlü görev"_s);
        return f->Kaydet() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    liste->Ekle();
    bool listede = false;
    for (int r = 0; r < liste->grdGorevler->rowCount(); ++r)
        listede |= liste->grdGorevler->item(r, 5)->text() == u"Türlü görev"_s;
    EXPECT_TRUE(listede);
}

TEST_F(OfisProgrami, ADamagedArticleOpensReadOnlyAndStaysAsStored)
{
    auto *agac = ac<TMakaleler>("actMakaleler_Listesi");
    ASSERT_NE(agac, nullptr) << mesajlar().toStdString();
    ProgramdaCalistir(u"INSERT INTO GNL_MAKALE (UST_MAKALE_ID, MAKALE_BASLIK, MAKALE_RTF, MAKALE_TXT) VALUES (-1, "
                      u"'Bozuk', '{\\rtf1 kapanmayan {\\b grup', 'kayıtlı düz metin')"_s);
    agac->Hazirla();
    ASSERT_EQ(agac->trMakaleler->topLevelItemCount(), 1);
    const qint32 id = agac->trMakaleler->topLevelItem(0)->data(0, Qt::UserRole).toInt();
    TMakaleIcerigi f;
    f.Yukle(id);
    EXPECT_TRUE(f.SaltOkunur());
    EXPECT_EQ(f.edBelge->toPlainText(), u"kayıtlı düz metin"_s);
    EXPECT_TRUE(f.edBelge->isReadOnly());
    f.edEtiketler->setText(u"değişti"_s);
    EXPECT_FALSE(f.btnTamam->isEnabled());
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT MAKALE_RTF FROM GNL_MAKALE WHERE ID = %1"_s.arg(id))[0][0].toByteArray(),
              QByteArray("{\\rtf1 kapanmayan {\\b grup"));
    EXPECT_FALSE(mesajlar().isEmpty());
}

// Writes a small file of its own into the folder: the path.
QString dosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &icerik)
{
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        return QString();
    return yol;
}

TEST_F(OfisProgrami, ATaskKeepsItsAttachmentAMovedSourceRefusesItsSaveAndADeleteTakesIt)
{
    auto *liste = ac<TGorevlerListesi>("actGorevTakibiListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    ProgramdaCalistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (GOREV_TURU, SIRA) VALUES ('Ekli İşler', 0)"_s);
    QTemporaryDir klasor;
    const QString ek = dosyaYaz(klasor, u"sözleşme.txt"_s, "imzalı metin");
    const QString tasinan = dosyaYaz(klasor, u"taşınan.txt"_s, "gidecek");
    ASSERT_FALSE(ek.isEmpty());
    ASSERT_FALSE(tasinan.isEmpty());
    const auto ekSayisi = [] { return sayi(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s); };
    const int ekler = ekSayisi();

    // a new task saved with a file: the file lands under the GUID the task gets
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<TGorevlerDetay *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->cmbTur->setCurrentIndex(f->cmbTur->findText(u"Ekli İşler"_s));
        f->cmbKonu->setEditText(u"Ekli görev"_s);
        EXPECT_EQ(f->Ekler->DosyalariEkle({ek}), 1);
        return f->Kaydet() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    liste->Ekle();
    const auto satirlar = ProgramdanSatirlar(u"SELECT G.ID, D.DOSYA FROM PEL_OFS_GOREVLER G JOIN GNL_DOSYALAR D "
                                             u"ON D.DOSYA_GUID = G.GOREV_GUID AND D.TIP = 0 "
                                             u"WHERE G.KONU = 'Ekli görev'"_s);
    ASSERT_EQ(satirlar.size(), 1) << mesajlar().toStdString();
    const qint32 id = satirlar[0][0].toInt();
    EXPECT_EQ(satirlar[0][1].toByteArray(), QByteArray("imzalı metin"));

    // reopened, the task shows it
    {
        TGorevlerDetay f;
        ASSERT_TRUE(f.Ac(id));
        ASSERT_EQ(f.Ekler->Veriler().Count(), 1);
        EXPECT_EQ(f.Ekler->Veriler().Satirlar()[0].Ad(), u"sözleşme.txt"_s);
        EXPECT_FALSE(f.Ekler->Veriler().Satirlar()[0].Yeni());

        // a file added and moved before the save refuses it by name: neither the task's change nor a file is written
        ASSERT_EQ(f.Ekler->DosyalariEkle({tasinan}), 1);
        ASSERT_TRUE(QFile::rename(tasinan, klasor.filePath(u"başka yer.txt"_s)));
        f.cmbKonu->setEditText(u"Değişmemeli"_s);
        program->mesajlar.clear();
        EXPECT_FALSE(f.Kaydet());
        EXPECT_TRUE(mesajlar().contains(tasinan)) << mesajlar().toStdString();
        EXPECT_EQ(f.Sayfalar->currentWidget(), f.pnlEkler);
        EXPECT_EQ(ProgramdanSatirlar(u"SELECT KONU FROM PEL_OFS_GOREVLER WHERE ID = %1"_s.arg(id))[0][0].toString(),
                  u"Ekli görev"_s);
        EXPECT_EQ(ekSayisi(), ekler + 1);
    }

    // the list's delete takes the attachment with the task
    liste->Hazirla();
    for (int r = 0; r < liste->grdGorevler->rowCount(); ++r)
        if (liste->grdGorevler->item(r, 0)->data(Qt::UserRole).toInt() == id)
            liste->grdGorevler->setCurrentCell(r, 0);
    ASSERT_EQ(liste->SeciliID(), id);
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"vazgeçmek"_s) ? dgHayir : dgEvet; };
    liste->Sil();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_GOREVLER WHERE ID = %1"_s.arg(id)), 0) << mesajlar().toStdString();
    EXPECT_EQ(ekSayisi(), ekler);
}

TEST_F(OfisProgrami, AnArticleKeepsItsAttachment)
{
    auto *agac = ac<TMakaleler>("actMakaleler_Listesi");
    ASSERT_NE(agac, nullptr) << mesajlar().toStdString();
    ProgramdaCalistir(u"INSERT INTO GNL_MAKALE (UST_MAKALE_ID, MAKALE_BASLIK, MAKALE_RTF, MAKALE_TXT) VALUES (-1, "
                      u"'Ekli', '', 'metin')"_s);
    const qint32 id = sayi(u"SELECT ID FROM GNL_MAKALE WHERE MAKALE_BASLIK = 'Ekli'"_s);
    ASSERT_GT(id, 0);
    QTemporaryDir klasor;
    const QString ek = dosyaYaz(klasor, u"örnek.csv"_s, "a;b\n1;2\n");
    ASSERT_FALSE(ek.isEmpty());
    {
        TMakaleIcerigi f;
        ASSERT_TRUE(f.Yukle(id));
        EXPECT_FALSE(f.btnTamam->isEnabled());
        // an added file alone is a change to save
        ASSERT_EQ(f.Ekler->DosyalariEkle({ek}), 1);
        EXPECT_TRUE(f.btnTamam->isEnabled());
        EXPECT_TRUE(f.Kaydet()) << mesajlar().toStdString();
    }
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT D.DOSYA FROM GNL_MAKALE M JOIN GNL_DOSYALAR D ON D.DOSYA_GUID = "
                                 u"M.MAKALE_GUID WHERE M.ID = %1"_s.arg(id))
                  .value(0)
                  .value(0)
                  .toByteArray(),
              QByteArray("a;b\n1;2\n"));
    TMakaleIcerigi g;
    ASSERT_TRUE(g.Yukle(id));
    ASSERT_EQ(g.Ekler->Veriler().Count(), 1);
    EXPECT_EQ(g.Ekler->Veriler().Satirlar()[0].Ad(), u"örnek.csv"_s);
}

TEST_F(OfisProgrami, TheTaskFormsKeepAnEmptyTimeEmptyAndOnlyTheTypesCarryADefaultSubject)
{
    // a movement without a time gives none back and shows a blank; a time comes back as it was
    TGorevHareketiDetay h;
    h.Yukle(TGorevHareketi(), u"GÖREV HAREKETİ"_s);
    EXPECT_FALSE(h.Al().Zaman.isValid()) << h.Al().Zaman.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(h.edZaman->text(), u" "_s);
    TGorevHareketi zamanli;
    zamanli.Zaman = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    h.Yukle(zamanli, u"GÖREV HAREKETİ"_s);
    EXPECT_EQ(h.Al().Zaman, zamanli.Zaman);

    // a new task's start and end times start blank
    TGorevlerDetay f;
    ASSERT_TRUE(f.Ac(0)) << mesajlar().toStdString();
    for (QDateTimeEdit *e : {f.edBaslangic, f.edBitis})
        EXPECT_EQ(e->text(), u" "_s) << e->objectName().toStdString();

    const struct
    {
        TGorevler::TListe liste;
        const char *ad;
        bool turler;
    } durumlar[] = {{TGorevler::glTurler, "Görev Türü", true},
                    {TGorevler::glEylemler, "Eylem Adı", false},
                    {TGorevler::glDurumlar, "Durum Adı", false}};
    for (const auto &d : durumlar) {
        TGorevReferansDetay r(d.liste, nullptr);
        QStringList etiketler;
        for (const QLabel *l : r.findChildren<QLabel *>())
            etiketler << l->text();
        EXPECT_TRUE(etiketler.contains(QString::fromUtf8(d.ad))) << d.ad;
        EXPECT_EQ(etiketler.contains(u"Varsayılan Konu Başlığı"_s), d.turler) << d.ad;
        EXPECT_EQ(etiketler.contains(u"Varsayılan Makale Grubu"_s), d.turler) << d.ad;
        EXPECT_EQ(r.findChild<QLineEdit *>(u"edVarsayilanKonu"_s) != nullptr, d.turler) << d.ad;
        TGorevler::TOge o;
        o.Adi = u"çağrı"_s;
        o.VarsayilanKonu = u"Aylık kontrol"_s;
        o.VarsayilanMakaleGrubu = u"Beyanlar"_s;
        r.Yukle(o);
        const TGorevler::TOge geri = r.Al();
        EXPECT_EQ(geri.Adi, u"Çağrı"_s);
        // the other lists keep what the item held
        EXPECT_EQ(geri.VarsayilanKonu, o.VarsayilanKonu) << d.ad;
        EXPECT_EQ(geri.VarsayilanMakaleGrubu, o.VarsayilanMakaleGrubu) << d.ad;
    }
}

} // namespace
