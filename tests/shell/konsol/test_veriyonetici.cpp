/*
 * Drives the data console form TVeriYonetici_Sanal against a test database, from running
 * statements and editing rows to exporting results and scripts. A typical test types SQL, presses
 * the run button and compares the grid, the message area and the database. An edit can be seen
 * from three places: the console's own transaction, the shared update transaction, and the
 * committed state read with Tek. Comparing them shows how far a change has got. Message boxes and
 * file dialogs are answered by hooks that a test sets, and which must be taken off before the
 * objects they refer to are gone.
 */
#include "shell/konsol/VeriYonetici_Sanal.h"

#include "framework/arayuz/GridAktarim.h"

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/VOZTablo.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/arayuz/Servisler.h"
#include "shell/konsol/Servisler.h"
#include "tests/support/DosyaBoyuSiniri.h"
#include "tests/support/TestVeritabani.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gives each test two firms of 2019, 00012 BİRİNCİ and 00034 İKİNCİ, in that ID order. Many row
// counts and row numbers below rest on exactly these two.
class KonsolTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // A failed ASSERT in the base SetUp ends just that function. Without this check the lines
        // below would go on without a prepared database.
        if (HasFatalFailure())
            return;
        // This user code is one that may use the console; the form is made after it is set.
        AktifKullanici.KullaniciKodu = u"yönetici"_s;
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('00012', 2019, 'BİRİNCİ')"_s);
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('00034', 2019, 'İKİNCİ')"_s);
        form = std::make_unique<TVeriYonetici_Sanal>();
    }

    // The answering hooks refer to the fixture and to locals of the test body, so they are removed
    // before the form is destroyed. The form goes before the base class ends, because its
    // transactions belong to the database connection.
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        TVeriYonetici_Sanal::DosyaSeciciAta(nullptr);
        KonsolServisleri().VeriYoneticisiYetkiKancasi = nullptr;
        form.reset();
        TamVeritabaniTesti::TearDown();
    }

    // Every message box is answered with the next answer (the last one repeats) and recorded as "caption|text".
    void Yanitla(QList<TMesajDugmesi> cevaplar)
    {
        // Clearing first lets a test count the boxes since its latest Yanitla call.
        mesajlar.clear();
        MesajYanitlayiciAta([this, cevaplar](TMesajFormu_Sanal &f) {
            mesajlar << f.windowTitle() + u'|' + f.Metin->text();
            // The box has just been recorded, so the first one has size 1 and takes answer 0. Past
            // the end the last answer is repeated, and an empty list answers dgTamam. The answers
            // are captured by copy because the hook outlives this call.
            return cevaplar.value(mesajlar.size() - 1, cevaplar.isEmpty() ? dgTamam : cevaplar.last());
        });
    }

    // Runs a statement the way a user does and reports whether the data page is in front
    // afterwards. The trailing underscore keeps the inherited Calistir visible, which works on the
    // database without the console; a member of the same name would hide it.
    bool Calistir_(const QString &sql)
    {
        form->aSorgu->setPlainText(sql);
        form->btnSorguCalistir->click();
        return form->sayfalar->currentWidget() == form->sayfaVeri;
    }

    // Reads within the shared update transaction, so it also sees rows written there and not yet
    // committed. The query must return a row, as COUNT does.
    QVariant PaylasilanIslemdeTek(const QString &sql)
    {
        TVeritabani *v = Baglanti();
        TSorgu s(v, v->DefaultUpdateTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        return s.Value(0);
    }

    // Leaves an insert uncommitted in the shared transaction, in the place of another screen's
    // unfinished work. The console must neither commit it nor roll it back.
    void PaylasilanIslemdeBekleyenKayit()
    {
        TVeritabani *v = Baglanti();
        TSorgu s(v, v->DefaultUpdateTransaction());
        s.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('BEKLEYEN', 2020, 'X')"_s);
        s.ExecQuery();
    }

    // The field index serves as the model column as well. Hidden columns keep their place, so the
    // number does not depend on what is shown.
    int Sutun(const QString &alan) const { return form->dsData->FieldIndex(alan); }

    // A value as the console's own transaction sees it, pending edits included.
    QVariant KonsolIslemindeTek(const QString &sql)
    {
        TSorgu s(Baglanti(), form->YazmaTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        return s.Value(0);
    }

    // The grid's current cell of a field on a row of the grid.
    void Odakla(int satir, const QString &alan)
    {
        // Moving the current cell is more than a display matter: leaving a new row that was not
        // written drops it and shifts the rows below.
        form->grListe->setCurrentIndex(form->grListe->model()->index(satir, Sutun(alan)));
    }

    std::unique_ptr<TVeriYonetici_Sanal> form;
    QStringList mesajlar;
};

// One member of a zip file; empty when it is not there.
QByteArray ZipUyesi(const QString &zipYolu, const char *ad)
{
    int hata = 0;
    // libzip takes the path as bytes, so the name is encoded for the file system first; one test
    // uses a name with a Turkish letter.
    zip_t *z = zip_open(QFile::encodeName(zipYolu).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return {};
    QByteArray veri;
    zip_stat_t bilgi;
    if (zip_stat(z, ad, 0, &bilgi) == 0)
        if (zip_file_t *f = zip_fopen(z, ad, 0)) {
            // The size is that of the unpacked member, so one read has to fill the buffer. A short
            // read is turned into an empty result, which callers see like a member that is not
            // there.
            veri.resize(qsizetype(bilgi.size));
            if (zip_fread(f, veri.data(), bilgi.size) != zip_int64_t(bilgi.size))
                veri.clear();
            zip_fclose(f);
        }
    zip_close(z);
    return veri;
}

// The texts of the first sheet of an .xlsx by cell ("A1" ...), inline strings and shared ones alike.
std::map<QString, QString> ExcelHucreleri(const QString &yol)
{
    QStringList paylasilan;
    // The position of an si element is the index that cells use. One si may hold several t pieces,
    // which are joined into a single text. If the part is absent, the reader stops on the empty
    // input and the list stays empty.
    QXmlStreamReader ps(ZipUyesi(yol, "xl/sharedStrings.xml"));
    QString metin;
    while (!ps.atEnd()) {
        ps.readNext();
        if (ps.isStartElement() && ps.name() == u"si"_s)
            metin.clear();
        else if (ps.isStartElement() && ps.name() == u"t"_s)
            metin += ps.readElementText();
        else if (ps.isEndElement() && ps.name() == u"si"_s)
            paylasilan << metin;
    }
    std::map<QString, QString> hucreler;
    QXmlStreamReader x(ZipUyesi(yol, "xl/worksheets/sheet1.xml"));
    // The address and type of the latest c element, kept because its text arrives later in a child
    // element.
    QString ref, tur;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"c"_s) {
            ref = x.attributes().value(u"r"_s).toString();
            tur = x.attributes().value(u"t"_s).toString();
        } else if (x.name() == u"t"_s) {
            hucreler[ref] += x.readElementText();
        } else if (x.name() == u"v"_s) {
            const QString v = x.readElementText();
            // With type "s" the value is an index into the shared texts: 3 stands for the fourth.
            // With another type the value is the text itself. A cell without t or v gets no entry,
            // so count tells an unwritten cell from a written one.
            hucreler[ref] = tur == u"s"_s ? paylasilan.value(v.toInt()) : v;
        }
    }
    return hucreler;
}

} // namespace

TEST_F(KonsolTesti, AcilisYalnizcaYoneticiye)
{
    // Registers the form class, so that FormSinifiOlustur below can create the console by its
    // class.
    VeriYoneticiSinifiniKaydet();
    struct Durum
    {
        QString kod;
        QStringList gruplar;
        bool kancaIzinVerir;
        bool acilir;
    };
    // Three ways in: the user code, here in capitals, membership of the group Yöneticiler, or a
    // hook that agrees. The third case has none of them and is refused.
    const std::vector<Durum> durumlar = {
        {u"YÖNETİCİ"_s, {}, false, true},
        {u"ayse"_s, {u"Yöneticiler"_s}, false, true},
        {u"ayse"_s, {u"Muhasebe"_s}, false, false},
        {u"ayse"_s, {}, true, true},
    };
    // Counts the open forms that are consoles or derived from one. The fixture holds a console of
    // its own, so the test compares with the number before the call and not with zero.
    auto konsolSayisi = [] {
        int n = 0;
        for (QWidget *f : UygulamaFormlari())
            n += f->metaObject()->inherits(&TVeriYonetici_Sanal::staticMetaObject) ? 1 : 0;
        return n;
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kod.toStdString() + " " + d.gruplar.join(u',').toStdString());
        AktifKullanici.KullaniciKodu = d.kod;
        AktifKullanici.UyeOlduguKullaniciGruplari() = d.gruplar;
        KonsolServisleri().VeriYoneticisiYetkiKancasi =
            d.kancaIzinVerir ? std::function<bool()>([] { return true; }) : nullptr;
        Yanitla({dgTamam});
        const int onceki = konsolSayisi();
        int firmaBildirimi = 0;
        EXPECT_EQ(VeriYoneticisiniAc([&] { ++firmaBildirimi; }), d.acilir);
        if (!d.acilir) {
            EXPECT_EQ(mesajlar, QStringList{u"DİKKAT !|"_s + VeriYoneticisiYetkiYokMesaji});
            // A refusal creates nothing: no further console in the list, none from the registry,
            // and the callback is not run.
            EXPECT_EQ(konsolSayisi(), onceki);
            EXPECT_EQ(FormSinifiOlustur(TVeriYonetici_Sanal::staticMetaObject), nullptr);
            EXPECT_EQ(firmaBildirimi, 0);
            continue;
        }
        EXPECT_TRUE(mesajlar.isEmpty());
        EXPECT_EQ(firmaBildirimi, 1);
        TVeriYonetici_Sanal *konsol = VeriYoneticiFormunuAl();
        // one console for the run: the registry gives the same one
        EXPECT_EQ(FormSinifiOlustur(TVeriYonetici_Sanal::staticMetaObject), konsol);
        EXPECT_EQ(konsol->windowTitle(), u"VERİ YÖNETİCİSİ"_s);
        konsol->show();
        EXPECT_TRUE(konsol->sayfalar->isEnabled());
        EXPECT_GT(konsol->grTablolar->rowCount(), 0);
        // a later user who may not use it finds it locked
        AktifKullanici.KullaniciKodu = u"misafir"_s;
        AktifKullanici.UyeOlduguKullaniciGruplari().clear();
        KonsolServisleri().VeriYoneticisiYetkiKancasi = nullptr;
        // The permission is checked when the form is shown, so it is hidden first to make the next
        // show count.
        konsol->hide();
        konsol->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(konsol->sayfalar->isEnabled());
        EXPECT_FALSE(konsol->dxOzelPanel->isEnabled());
        EXPECT_TRUE(mesajlar.contains(u"DİKKAT !|"_s + VeriYoneticisiYetkiYokMesaji));
        // This console is not owned by the fixture. It is deleted so that the next case starts
        // without one and has to open its own.
        delete konsol;
    }
}

TEST_F(KonsolTesti, SorguSonucuGosterilir)
{
    struct Durum
    {
        // The three check boxes set before the run; satir and dahaVar are the rows the grid then
        // holds and whether it can fetch more.
        bool hizliMod, fetchAll, tumAlanlar;
        int satir;
        bool dahaVar;
    };
    const std::vector<Durum> durumlar = {
        {false, false, true, 2, false},
        // the fast mode with no fetch at the start brings rows as the grid asks
        {true, false, true, 1, true},
        {true, true, false, 2, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.hizliMod << d.fetchAll << d.tumAlanlar);
        form->aHizliMod->setChecked(d.hizliMod);
        form->aFetchAll->setChecked(d.fetchAll);
        form->aTumAlanlariGoster->setChecked(d.tumAlanlar);
        ASSERT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
        QAbstractItemModel *m = form->grListe->model();
        EXPECT_EQ(m->rowCount(), d.satir);
        EXPECT_EQ(m->canFetchMore(QModelIndex()), d.dahaVar);
        EXPECT_EQ(m->index(0, Sutun(u"ADI"_s)).data().toString(), u"BİRİNCİ"_s);
        // With the all-fields box off the first five columns stay visible, so index 4 is shown and
        // index 5 is hidden.
        EXPECT_FALSE(form->grListe->isColumnHidden(4));
        EXPECT_EQ(form->grListe->isColumnHidden(5), !d.tumAlanlar);
        const QStringList satirlar = form->aHataMesaji->toPlainText().split(u'\n');
        ASSERT_EQ(satirlar.size(), 5);
        EXPECT_EQ(satirlar.at(0), u"Sorgu başarılı bir şekilde sonuçlanmıştır."_s);
        EXPECT_TRUE(satirlar.at(2).startsWith(u"Toplam Süre : "_s));
        // The message gives the rows fetched so far and not the size of the result: in fast mode
        // it says 1 although the table has 2.
        EXPECT_EQ(satirlar.at(4), u"Toplam %1 adet kayıt çekildi."_s.arg(d.satir));
        EXPECT_EQ(form->lblSorguDurumu->text(), satirlar.at(2));
        if (d.dahaVar) {
            m->fetchMore(QModelIndex());
            EXPECT_EQ(m->rowCount(), 2);
        }
    }
}

TEST_F(KonsolTesti, BosSorguHicbirSeyiDegistirmez)
{
    ASSERT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI"_s));
    const QString durum = form->lblSorguDurumu->text();
    for (const QString &metin : {QString(), u"   \n\t "_s}) {
        // The good run above left the data page in front, so the query page is brought back before
        // the empty text is tried.
        form->sayfalar->setCurrentWidget(form->sayfaSorgu);
        EXPECT_FALSE(form->SorguCalistir(metin));
        EXPECT_EQ(form->aHataMesaji->toPlainText(), u"Çalıştırmak için sorgu yazmanız gerekmektedir."_s);
        EXPECT_FALSE(form->lgMesaj->isHidden());
        // An empty text is turned down before anything is closed: the status line, the open result
        // and its two rows are those of the earlier run.
        EXPECT_EQ(form->lblSorguDurumu->text(), durum);
        EXPECT_TRUE(form->dsData->Active());
        EXPECT_EQ(form->grListe->model()->rowCount(), 2);
    }
}

TEST_F(KonsolTesti, HataKonumuIsaretlenirPaylasilanIsBozulmaz)
{
    // Put in before the failing statements, to show that an error in the console does not roll
    // back the shared transaction.
    PaylasilanIslemdeBekleyenKayit();
    struct Durum
    {
        QString sql;
        QString mesajdaGecen;
        QString secilen;
    };
    // An unknown column on the second line, an unknown table, and a syntax error within one line.
    // The multi-line texts show that the reported line and column are turned into the right place
    // in the editor.
    const std::vector<Durum> durumlar = {
        {u"SELECT ID,\n  BOZUK_ALAN\nFROM GNL_FIRMA_LISTESI"_s, u"BOZUK_ALAN"_s, u"BOZUK_ALAN"_s},
        {u"SELECT *\nFROM YOK_BOYLE_TABLO"_s, u"YOK_BOYLE_TABLO"_s, u"YOK_BOYLE_TABLO"_s},
        {u"SELECT * FROM GNL_FIRMA_LISTESI WHERE ID = 1 ORDR BY ID"_s, u"ORDR"_s, u"ORDR"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sql.toStdString());
        EXPECT_FALSE(Calistir_(d.sql));
        EXPECT_EQ(form->lblSorguDurumu->text(), u"Sorgu Hatası !"_s);
        EXPECT_TRUE(form->aHataMesaji->toPlainText().contains(d.mesajdaGecen));
        EXPECT_FALSE(form->lgMesaj->isHidden());
        EXPECT_EQ(form->aSorgu->textCursor().selectedText(), d.secilen);
        EXPECT_FALSE(form->dsData->Active());
        // the other screens' pending work is still there and still pending
        EXPECT_TRUE(Baglanti()->DefaultUpdateTransaction()->Active());
        EXPECT_EQ(PaylasilanIslemdeTek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU='BEKLEYEN'"_s).toInt(),
                  1);
        // The committed state does not have the row, while the shared transaction does: it is
        // still pending, not saved by accident.
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU='BEKLEYEN'"_s, true).toInt(), 0);
    }
    // a literal with a colon shows a row, yet the statement still runs
    EXPECT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI WHERE ADI <> '12:30'"_s));
    EXPECT_EQ(form->vParametre->rowCount(), 1);
}

TEST_F(KonsolTesti, DuzenlemelerKonsolunIslemindeKalir)
{
    struct Durum
    {
        // A pointer to the form's button member, so one table covers both buttons. It is joined
        // with the current form at the click.
        QPushButton *TVeriYonetici_Sanal::*dugme;
        TMesajDugmesi cevap;
        // The committed value after the click; gridde is what the grid shows then.
        QString kaydedilen;
        QString gridde;
    };
    // cxButton5 saves and cxButton4 takes back. Answering no does neither: the edit stays pending,
    // so the grid shows YENİ while the committed value is ESKİ.
    const std::vector<Durum> durumlar = {
        {&TVeriYonetici_Sanal::cxButton5, dgEvet, u"YENİ"_s, u"YENİ"_s},
        {&TVeriYonetici_Sanal::cxButton5, dgHayir, u"ESKİ"_s, u"YENİ"_s},
        {&TVeriYonetici_Sanal::cxButton4, dgEvet, u"ESKİ"_s, u"ESKİ"_s},
        {&TVeriYonetici_Sanal::cxButton4, dgHayir, u"ESKİ"_s, u"YENİ"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << (d.dugme == &TVeriYonetici_Sanal::cxButton5 ? "kaydet " : "iptal ")
                                        << int(d.cevap));
        // Puts the starting value back, since the first case commits YENİ.
        Calistir(u"UPDATE GNL_FIRMA_LISTESI SET ADI = 'ESKİ'"_s);
        PaylasilanIslemdeBekleyenKayit();
        ASSERT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
        QAbstractItemModel *m = form->grListe->model();
        const QModelIndex hucre = m->index(0, Sutun(u"ADI"_s));
        ASSERT_TRUE(m->flags(hucre) & Qt::ItemIsEditable);
        ASSERT_TRUE(m->setData(hucre, u"YENİ"_s));
        Yanitla({d.cevap});
        (form.get()->*d.dugme)->click();
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar.first().startsWith(u"DİKKAT !! ONAY BEKLENİYOR|"_s));
        const QString id = m->index(0, Sutun(u"ID"_s)).data().toString();
        EXPECT_EQ(Tek(u"SELECT ADI FROM GNL_FIRMA_LISTESI WHERE ID = "_s + id, true).toString(), d.kaydedilen);
        EXPECT_EQ(m->index(0, Sutun(u"ADI"_s)).data().toString(), d.gridde);
        // neither the commit nor the rollback reached the shared transaction
        EXPECT_EQ(PaylasilanIslemdeTek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU='BEKLEYEN'"_s).toInt(),
                  1);
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU='BEKLEYEN'"_s, true).toInt(), 0);
        // Clears the round away. An edit left pending after a no would hold its row against the
        // UPDATE that starts the next round, and a BEKLEYEN row left in the shared transaction
        // would make the next count 2.
        form->dsData->Close();
        form->YazmaTransaction()->Rollback();
        Baglanti()->DefaultUpdateTransaction()->Rollback();
    }
}

TEST_F(KonsolTesti, SaltOkunurSonuclar)
{
    // A table without a primary key: its rows cannot be identified for writing back.
    Calistir(u"CREATE TABLE KONSOL_ANAHTARSIZ (KOD VARCHAR(10), ADI VARCHAR(20))"_s);
    Calistir(u"INSERT INTO KONSOL_ANAHTARSIZ (KOD, ADI) VALUES ('A', 'ANAHTARSIZ')"_s);
    struct Durum
    {
        QString sql;
        bool readOnly;
        bool duzenlenebilir;
    };
    // One case can be edited. The others cannot because, in order, the read-only box is ticked,
    // the table has no key, the rows come from a join, the key column is not selected, or the rows
    // come from a union.
    const std::vector<Durum> durumlar = {
        {u"SELECT * FROM GNL_FIRMA_LISTESI"_s, false, true},
        {u"SELECT * FROM GNL_FIRMA_LISTESI"_s, true, false},
        {u"SELECT KOD, ADI FROM KONSOL_ANAHTARSIZ"_s, false, false},
        {u"SELECT F.ID, F.ADI, A.KOD FROM GNL_FIRMA_LISTESI F JOIN KONSOL_ANAHTARSIZ A ON 1 = 1"_s, false, false},
        {u"SELECT ADI FROM GNL_FIRMA_LISTESI"_s, false, false},
        {u"SELECT ID, ADI FROM GNL_FIRMA_LISTESI UNION SELECT 0, ADI FROM KONSOL_ANAHTARSIZ"_s, false, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sql.toStdString() + (d.readOnly ? " ReadOnly" : ""));
        form->aReadOnly->setChecked(d.readOnly);
        ASSERT_TRUE(Calistir_(d.sql));
        // The check box alone chooses the transaction. A result that cannot be edited for another
        // reason still runs in the write transaction.
        EXPECT_EQ(form->dsData->Transaction(), d.readOnly ? form->OkumaTransaction() : form->YazmaTransaction());
        EXPECT_NE(form->dsData->Transaction(), Baglanti()->DefaultTransaction());
        EXPECT_NE(form->dsData->Transaction(), Baglanti()->DefaultUpdateTransaction());
        QAbstractItemModel *m = form->grListe->model();
        const QModelIndex hucre = m->index(0, Sutun(u"ADI"_s));
        const QString onceki = hucre.data().toString();
        EXPECT_EQ(bool(m->flags(hucre) & Qt::ItemIsEditable), d.duzenlenebilir);
        EXPECT_EQ(form->btnKayitEkle->isEnabled(), d.duzenlenebilir);
        EXPECT_EQ(form->btnKayitSil->isEnabled(), d.duzenlenebilir);
        if (!d.duzenlenebilir) {
            EXPECT_FALSE(m->setData(hucre, u"DEĞİŞMEZ"_s));
            EXPECT_EQ(hucre.data().toString(), onceki);
            // neither a new row nor a delete reaches a result that cannot be written back
            const int satir = m->rowCount();
            form->grListe->setCurrentIndex(hucre);
            // Called directly because the buttons are disabled here and a click on them would do
            // nothing. The methods have to refuse by themselves.
            form->KayitEkle();
            form->KayitSil();
            EXPECT_EQ(m->rowCount(), satir);
        }
    }
}

TEST_F(KonsolTesti, VersiyonKucultmeOnceSorar)
{
    const int ilk = Tek(u"SELECT VERSION FROM DBVERSION"_s, true).toInt();
    struct Durum
    {
        TMesajDugmesi cevap;
        int fark;
    };
    // Closing the box counts as no. The yes comes last, because it changes the version that the
    // earlier cases compare with.
    const std::vector<Durum> durumlar = {{dgHayir, 0}, {dgTanimsiz, 0}, {dgEvet, -1}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(int(d.cevap));
        Yanitla({d.cevap});
        form->btnVersiyonKucult->click();
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar.first().startsWith(u"DİKKAT !! ONAY BEKLENİYOR|"_s));
        // the question tells what the next start does: the updates of the versions above, after a backup
        EXPECT_TRUE(mesajlar.first().contains(u"bir sonraki açılışta güncelleme yeniden yapılacaktır: üstteki "
                                              "versiyonların veri güncellemeleri yeniden çalıştırılır."_s));
        EXPECT_TRUE(mesajlar.first().contains(u"Kayıt içeren veritabanının güncelleme öncesi yedeği alınır "
                                              "(DATA_Yedek_<tarih>_<saat>_V<eski>_V<yeni>.FDB)."_s));
        EXPECT_TRUE(mesajlar.first().endsWith(u"Bu ekranda kaydedilmemiş değişiklikler de kaydedilir. Onaylıyor "
                                              "musunuz ?"_s));
        // Read as committed, so after a yes the lowered version is already saved: ilk - 1, and ilk
        // otherwise.
        EXPECT_EQ(Tek(u"SELECT VERSION FROM DBVERSION"_s, true).toInt(), ilk + d.fark);
    }
}

TEST_F(KonsolTesti, TabloSorgusuCalismaBaglamiyla)
{
    FirmaSec(u"00012"_s, 2019);
    // The form was made in SetUp, before this firm was selected, so it has to take over the firm
    // now.
    form->FirmaBilgileriniAl();
    form->TablolariYukle();
    // The names are kept complete, system tables included; the check box filters just what the
    // grid lists.
    EXPECT_TRUE(form->TabloIsimleri.contains(u"RDB$RELATIONS"_s));
    // Finds a table's row in the grid, or -1. It is searched again at each use because ticking the
    // box changes the row numbers.
    auto tabloSatiri = [&](const QString &ad) {
        for (int i = 0; i < form->grTablolar->rowCount(); ++i)
            if (form->grTablolar->item(i, 0)->text() == ad)
                return i;
        return -1;
    };
    // system tables are listed only on request
    EXPECT_EQ(tabloSatiri(u"RDB$RELATIONS"_s), -1);
    form->aSistemTablolari->setChecked(true);
    EXPECT_GE(tabloSatiri(u"RDB$RELATIONS"_s), 0);

    form->grTablolar->setCurrentCell(tabloSatiri(u"GNL_FIRMA_LISTESI"_s), 0);
    form->grTablolarCellDblClick();
    EXPECT_EQ(form->SorguIcinSecilenTablo, u"GNL_FIRMA_LISTESI"_s);
    // In the generated text each condition also accepts a NULL parameter, so a parameter left
    // empty switches its filter off.
    EXPECT_EQ(form->aSorgu->toPlainText(), u"SELECT * FROM GNL_FIRMA_LISTESI\nWHERE\n"
                                           "    (FIRMA_KODU=:FIRMA_KODU OR CAST(:FIRMA_KODU AS VARCHAR(16)) IS NULL)\n"
                                           "    AND (YIL=:YIL OR :YIL IS NULL)"_s);
    // Both names occur more than once in the text but get one row each, in the order of first
    // appearance.
    const QList<TParametreSatiri> bos = {{u"FIRMA_KODU"_s, QString()}, {u"YIL"_s, QString()}};
    ASSERT_EQ(form->ParametreSatirlari(), bos);

    struct Durum
    {
        QString firma, yil;
        int satir;
    };
    // Both empty gives the two firms, a firm code alone gives one. The last case gives none
    // because 00012 exists for 2019 and not for 2020.
    const std::vector<Durum> durumlar = {
        {QString(), QString(), 2}, {u"00034"_s, QString(), 1}, {u"00012"_s, u"2020"_s, 0}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.firma + u'/' + d.yil).toStdString());
        form->vParametre->item(0, 1)->setText(d.firma);
        form->vParametre->item(1, 1)->setText(d.yil);
        form->btnSorguCalistir->click();
        // The first 14 characters are the fixed label, and the measured time after them varies.
        // The label also tells a finished run from a failed one, which writes an error text here.
        EXPECT_EQ(form->lblSorguDurumu->text().left(14), u"Toplam Süre : "_s);
        EXPECT_EQ(form->grListe->model()->rowCount(), d.satir);
    }
}

TEST_F(KonsolTesti, SorguDosyasiKaydedilipAcilir)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"firma.sql"_s);
    QStringList basliklar;
    // One answer serves both the save and the open dialog; the recorded titles tell which was
    // shown and how often.
    TVeriYonetici_Sanal::DosyaSeciciAta([&](const TVeriYonetici_Sanal::TDosyaDiyalogu &d) {
        basliklar << d.Baslik;
        return yol;
    });
    const QString metin = u"SELECT * FROM GNL_FIRMA_LISTESI\nWHERE FIRMA_KODU = :FIRMA"_s;
    form->aSorgu->setPlainText(metin);
    // Typing the text has already created the parameter row, so it can be filled without running
    // the query.
    form->vParametre->item(0, 1)->setText(u"00034"_s);
    form->btnKaydet->click(); // never saved: asks where
    EXPECT_EQ(form->SorguDosyasiAdi, yol);
    form->btnSorguYeni->click();
    EXPECT_TRUE(form->aSorgu->toPlainText().isEmpty());
    EXPECT_TRUE(form->SorguDosyasiAdi.isEmpty());
    EXPECT_EQ(form->vParametre->rowCount(), 0);
    form->btnAc->click();
    EXPECT_EQ(basliklar, (QStringList{u"Sorgu Kaydet"_s, u"Sorgu Aç"_s}));
    EXPECT_EQ(form->aSorgu->toPlainText(), metin);
    // The value comes back with the file: the new query had emptied the parameter table before.
    const QList<TParametreSatiri> beklenen = {{u"FIRMA"_s, u"00034"_s}};
    EXPECT_EQ(form->ParametreSatirlari(), beklenen);
    form->btnSorguCalistir->click();
    EXPECT_EQ(form->grListe->model()->rowCount(), 1);
}

TEST_F(KonsolTesti, HesapPlaniBetigiCalisirVeMetinleriKorur)
{
    // Doubled apostrophes are SQL escapes. The stored texts are 12'3 and AHMET'İN HESABI, and in
    // the next row one apostrophe as code and two as name.
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('12''3', 2019, 'AHMET''İN HESABI')"_s);
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('''', 2019, '''''')"_s);
    // The script inserts into this table, so it has to exist before the lines are run.
    Calistir(u"CREATE TABLE HESAPPLANI (KOD VARCHAR(20), ADI VARCHAR(60))"_s);
    // The aliases HESAP_KODU and HESAP_ADI give the result the column names used for the account
    // script.
    const QString kaynak = u"SELECT FIRMA_KODU AS HESAP_KODU, ADI AS HESAP_ADI FROM GNL_FIRMA_LISTESI ORDER BY ID"_s;
    ASSERT_TRUE(Calistir_(kaynak));

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"hesapplani.txt"_s);
    TVeriYonetici_Sanal::DosyaSeciciAta([&](const TVeriYonetici_Sanal::TDosyaDiyalogu &) { return yol; });
    Yanitla({dgTamam});
    form->icariiinhesapplanaktar1Click();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(u'\n').toStdString();

    // every line runs and stores the texts as they were, apostrophes included
    const QStringList betik = MetinDosyasiOku(yol);
    // One line for each row of the result: the fixture's two firms and the two added here.
    ASSERT_EQ(betik.size(), 4);
    for (QString satir : betik) {
        ASSERT_TRUE(satir.endsWith(u';'));
        // The semicolon ends a line of the script but is not part of the statement, so it is cut
        // off before the line is run.
        satir.chop(1);
        Calistir(satir);
    }
    // The source rows are read again and compared with the copies. Rows 2 and 3 are the ones with
    // apostrophes, checked once more against written-out texts, so an equal mistake on both sides
    // would show.
    const QList<QVector<QVariant>> beklenen = Satirlar(kaynak);
    EXPECT_EQ(Satirlar(u"SELECT KOD, ADI FROM HESAPPLANI"_s), beklenen);
    EXPECT_EQ(beklenen.at(2).at(1).toString(), u"AHMET'İN HESABI"_s);
    EXPECT_EQ(beklenen.at(3).at(1).toString(), u"''"_s);
}

TEST_F(KonsolTesti, BulVeSorarakDegistir)
{
    struct Durum
    {
        QList<TMesajDugmesi> cevaplar;
        QString sonuc;
        int soru;
    };
    // On "A a A" matching ignores case, so there are three hits. Yes, skip, yes gives "B a B"; the
    // answer for all changes the rest after one question; cancelling keeps what was already
    // replaced; closing the box stops before the first change.
    const std::vector<Durum> durumlar = {
        {{dgEvet, dgGec, dgEvet}, u"B a B"_s, 3},
        {{dgTumu}, u"B B B"_s, 1},
        {{dgEvet, dgIptal}, u"B a A"_s, 2},
        {{dgTanimsiz}, u"A a A"_s, 1},
    };
    for (const Durum &d : durumlar) {
        form->aSorgu->setPlainText(u"A a A"_s);
        form->BulDeitir1Click();
        EXPECT_FALSE(form->lyBul->isHidden());
        EXPECT_EQ(form->lyBul->title(), u"Bul / Değiştir"_s);
        form->aAranan->setText(u"A"_s);
        form->aDegistir->setText(u"B"_s);
        // Makes the search begin at the top. The search unticks the box, as checked below, so it
        // has to be ticked again in each round.
        form->aBastanBasla->setChecked(true);
        Yanitla(d.cevaplar);
        form->bDegistir->click();
        EXPECT_EQ(form->aSorgu->toPlainText(), d.sonuc);
        EXPECT_EQ(mesajlar.size(), d.soru);
        EXPECT_TRUE(mesajlar.first().startsWith(u"DEĞİŞTİR|Bulunan metin yenisi ile değiştirilsin mi ?"_s));
        EXPECT_FALSE(form->aBastanBasla->isChecked());
    }
    // finding with "Birebir Eşleşenler" off matches either case and goes on from the match
    form->aSorgu->setPlainText(u"x A a"_s);
    form->Bul1Click();
    // The same panel serves plain finding, with the replace button switched off.
    EXPECT_FALSE(form->bDegistir->isEnabled());
    form->aAranan->setText(u"a"_s);
    form->aBastanBasla->setChecked(true);
    form->bBul->click();
    // In "x A a" the capital A stands at 2 and the small one at 4. The second search starts after
    // the first match because the box is no longer ticked.
    EXPECT_EQ(form->aSorgu->textCursor().selectionStart(), 2);
    form->bBul->click();
    EXPECT_EQ(form->aSorgu->textCursor().selectionStart(), 4);
}

TEST_F(KonsolTesti, TamamlamaListesiNoktadanOncekiTabloya)
{
    // The table names have to be loaded first, since a word before the dot is matched against
    // them.
    form->TablolariYukle();
    auto liste = [&] {
        QStringList l;
        for (int i = 0; i < form->TamamlamaModeli->rowCount(); ++i)
            l << form->TamamlamaModeli->item(i)->text();
        return l;
    };
    struct Durum
    {
        QString metin;
        bool alanlar;
    };
    // A known table before the dot gives its fields, also in small letters or with part of a field
    // typed. X is not a table, and in the last case the word before the caret is not one either,
    // so the general list appears.
    const std::vector<Durum> durumlar = {
        {u"SELECT * FROM GNL_FIRMA_LISTESI G WHERE gnl_firma_listesi."_s, true},
        {u"SELECT GNL_FIRMA_LISTESI.AD"_s, true},
        {u"SELECT * FROM X WHERE X."_s, false},
        // the word before the caret's names the table
        {u"SELECT * FROM gnl_firma_listesi "_s, true},
        {u"SELECT * FROM GNL_FIRMA_LISTESI WHERE "_s, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        form->aSorgu->setPlainText(d.metin);
        // Setting the text leaves the caret at the start, but the completion looks at what stands
        // before the caret.
        form->aSorgu->moveCursor(QTextCursor::End);
        form->SynTamamlamaExecute();
        const QStringList l = liste();
        // The list is one of two kinds: the fields of a table, or the keywords and table names.
        // Finding one must mean the other is absent.
        EXPECT_EQ(l.contains(u"FIRMA_KODU"_s), d.alanlar);
        EXPECT_EQ(l.contains(u"SELECT"_s), !d.alanlar);
        EXPECT_EQ(l.contains(u"GNL_FIRMA_LISTESI"_s), !d.alanlar);
        form->SynTamamlama->popup()->hide();
    }
}

TEST_F(KonsolTesti, PlanGosterilir)
{
    form->aSorgu->setPlainText(u"SELECT * FROM GNL_FIRMA_LISTESI WHERE ID = 1"_s);
    // PlaniAl returns the plan as text. The menu command below is tried with a bad statement, and
    // the error has to reach the message area.
    const QString plan = form->PlaniAl();
    EXPECT_TRUE(plan.startsWith(u"PLAN"_s)) << plan.toStdString();
    EXPECT_TRUE(plan.contains(u"GNL_FIRMA_LISTESI"_s)) << plan.toStdString();
    form->aSorgu->setPlainText(u"SELECT * FROM YOK_BOYLE_TABLO"_s);
    form->PlanGster1Click();
    EXPECT_TRUE(form->aHataMesaji->toPlainText().contains(u"YOK_BOYLE_TABLO"_s));
}

TEST_F(KonsolTesti, SonucDosyayaAktarilir)
{
    // Keeps the display to five columns, so UNVANI, the sixth, is hidden and must be missing from
    // the files.
    form->aTumAlanlariGoster->setChecked(false);
    ASSERT_TRUE(Calistir_(u"SELECT ID, FIRMA_KODU, YIL, ADI, SOYADI, UNVANI FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
    QTemporaryDir klasor;
    struct Durum
    {
        QString ad;
        TGridAktarimSonucu sonuc;
        QStringList icerir;
    };
    // The extension picks the format in either case of letters. The text row ends with a tab
    // because the fifth field, SOYADI, is empty. For xls and csv no file may appear.
    const std::vector<Durum> durumlar = {
        {u"a.txt"_s, TGridAktarimSonucu::Aktarildi, {u"FIRMA_KODU\tYIL\tADI"_s, u"2\t00034\t2019\tİKİNCİ\t\r\n"_s}},
        {u"a.HTML"_s, TGridAktarimSonucu::Aktarildi, {u"<th>ADI</th>"_s, u"<td>BİRİNCİ</td>"_s}},
        {u"a.xml"_s, TGridAktarimSonucu::Aktarildi, {u"<Alan Adi=\"ADI\">İKİNCİ</Alan>"_s}},
        {u"a.xls"_s, TGridAktarimSonucu::DesteklenmeyenBicim, {}},
        {u"a.csv"_s, TGridAktarimSonucu::DesteklenmeyenBicim, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        const QString yol = klasor.filePath(d.ad);
        EXPECT_EQ(Grid_DosyayaAktar(form->grListe, yol), d.sonuc);
        QFile f(yol);
        if (d.sonuc != TGridAktarimSonucu::Aktarildi) {
            EXPECT_FALSE(f.exists());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(f.readAll());
        for (const QString &parca : d.icerir)
            EXPECT_TRUE(metin.contains(parca)) << metin.toStdString();
        // the hidden sixth column stays out
        EXPECT_FALSE(metin.contains(u"UNVANI"_s));
    }
    // the dialog path: a cancelled dialog does nothing, an unsupported format says so
    QStringList bildirimler;
    // The hook gets the message first and the title second; they are recorded the other way round,
    // as title and message.
    BilesenServisleri().GridAktarimMesajKancasi = [&](const QString &m, const QString &b) {
        bildirimler << b + u'|' + m;
    };
    // An empty name stands for a cancelled dialog, and the export answers Iptal.
    GridAktarimDosyaSeciciAta([] { return QString(); });
    EXPECT_EQ(Grid_DisaAktar(form->grListe), TGridAktarimSonucu::Iptal);
    GridAktarimDosyaSeciciAta([&] { return klasor.filePath(u"b.xls"_s); });
    form->cxButton3->click();
    EXPECT_EQ(bildirimler, QStringList{u"DİKKAT|Belirtiğiniz formatta aktarma yapılamamaktadır."_s});
    // These two hooks are not reset by the fixture's TearDown and refer to locals of this test, so
    // they are cleared here.
    GridAktarimDosyaSeciciAta(nullptr);
    BilesenServisleri().GridAktarimMesajKancasi = nullptr;
}

// A disk that takes only half of an export: an error, and the file of an earlier export stays as it was.
TEST_F(KonsolTesti, YarimKalanAktarimHataVerirEskiDosyaKalir)
{
    form->aTumAlanlariGoster->setChecked(false);
    ASSERT_TRUE(Calistir_(u"SELECT ID, FIRMA_KODU, YIL, ADI, SOYADI, UNVANI FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
    QTemporaryDir klasor;
    for (const QString &ad : {u"a.txt"_s, u"a.html"_s, u"a.xml"_s}) {
        SCOPED_TRACE(ad.toStdString());
        const QString yol = klasor.filePath(ad);
        ASSERT_EQ(Grid_DosyayaAktar(form->grListe, yol), TGridAktarimSonucu::Aktarildi);
        // Half the size of a complete export, taken before the file is overwritten below, so the
        // limit is sure to be hit while writing.
        const rlim_t yarisi = rlim_t(QFileInfo(yol).size() / 2);
        {
            // The complete export is replaced by a short mark, so a file touched by the failing
            // export could not be mistaken for the old one. The block closes the file before the
            // export begins.
            QFile eski(yol);
            ASSERT_TRUE(eski.open(QIODevice::WriteOnly | QIODevice::Truncate));
            eski.write("eski");
        }
        {
            // The size limit holds for this block, so reading back and the next format work
            // without it.
            TDosyaBoyuSiniri sinir(yarisi);
            EXPECT_THROW(Grid_DosyayaAktar(form->grListe, yol), std::runtime_error);
        }
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("eski"));
    }
    // Exactly the three exports are left, so a failed one leaves no partial file under another
    // name. The folder lists its files by name, which is the order expected here.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList({u"a.html"_s, u"a.txt"_s, u"a.xml"_s}));
}

TEST_F(KonsolTesti, ExcelDosyasiGeriOkunur)
{
    // Characters that XML has to escape, and a letter outside ASCII; they must come back unchanged
    // as E3.
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET SOYADI = 'A<&>\"Ş' WHERE FIRMA_KODU = '00034'"_s);
    form->aTumAlanlariGoster->setChecked(false);
    ASSERT_TRUE(Calistir_(u"SELECT ID, FIRMA_KODU, YIL, ADI, SOYADI, UNVANI FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"sonuç.xlsx"_s);
    {
        // an older file under the name is replaced
        QFile eski(yol);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        // Far larger than the new workbook: if the file were written over without being cut, a
        // tail of old bytes would remain.
        eski.write(QByteArray(200000, 'x'));
    }
    ASSERT_EQ(Grid_DosyayaAktar(form->grListe, yol), TGridAktarimSonucu::Aktarildi);
    std::map<QString, QString> h = ExcelHucreleri(yol);
    // Row 1 holds the headings, so the first record is in row 2. B2 must read 00012: written as a
    // number, the code would lose its zeros.
    const std::map<QString, QString> beklenen = {
        {u"A1"_s, u"ID"_s},     {u"B1"_s, u"FIRMA_KODU"_s}, {u"C1"_s, u"YIL"_s},     {u"D1"_s, u"ADI"_s},
        {u"E1"_s, u"SOYADI"_s}, {u"B2"_s, u"00012"_s},      {u"C2"_s, u"2019"_s},    {u"D2"_s, u"BİRİNCİ"_s},
        {u"B3"_s, u"00034"_s},  {u"D3"_s, u"İKİNCİ"_s},     {u"E3"_s, u"A<&>\"Ş"_s},
    };
    // Reading with brackets adds a missing cell to the map. The cells tested for absence are
    // therefore asked with count, and must not be read this way before.
    for (const auto &[hucre, metin] : beklenen)
        EXPECT_EQ(h[hucre], metin) << hucre.toStdString();
    EXPECT_FALSE(h[u"A2"_s].isEmpty());
    // the hidden sixth column, an empty cell and rows past the result are not written
    for (const QString &yok : {u"F1"_s, u"E2"_s, u"A4"_s})
        EXPECT_EQ(h.count(yok), 0u) << yok.toStdString();
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{u"sonuç.xlsx"_s});

    // what the grid's filter hides stays out
    form->grListeFiltre->setText(u"İKİNCİ"_s);
    ASSERT_EQ(Grid_DosyayaAktar(form->grListe, yol), TGridAktarimSonucu::Aktarildi);
    h = ExcelHucreleri(yol);
    EXPECT_EQ(h[u"D2"_s], u"İKİNCİ"_s);
    // The one row left by the filter moves up to row 2, so nothing is in row 3. The filter is
    // cleared for the exports that follow.
    EXPECT_EQ(h.count(u"D3"_s), 0u);
    form->grListeFiltre->clear();

    // a folder that is not there: an error, and nothing left behind
    EXPECT_THROW(Grid_DosyayaAktar(form->grListe, klasor.filePath(u"yok/a.xlsx"_s)), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(klasor.filePath(u"yok"_s)));

    // "&Gönder" writes Excel under the name the dialog gives
    QStringList bildirimler;
    BilesenServisleri().GridAktarimMesajKancasi = [&](const QString &m, const QString &b) {
        bildirimler << b + u'|' + m;
    };
    GridAktarimDosyaSeciciAta([&] { return klasor.filePath(u"gonder.xlsx"_s); });
    form->cxButton3->click();
    GridAktarimDosyaSeciciAta(nullptr);
    BilesenServisleri().GridAktarimMesajKancasi = nullptr;
    EXPECT_TRUE(bildirimler.isEmpty());
    // With the filter cleared the second firm is in row 3 again, which shows that the button
    // exported both rows.
    EXPECT_EQ(ExcelHucreleri(klasor.filePath(u"gonder.xlsx"_s))[u"D3"_s], u"İKİNCİ"_s);
}

TEST_F(KonsolTesti, EklenenVeSilinenSatirlarOnaydaYazilir)
{
    struct Durum
    {
        QPushButton *TVeriYonetici_Sanal::*dugme;
        bool kaydedilir;
    };
    // The cancelled case runs first because it leaves the committed rows as they were for the
    // second.
    const std::vector<Durum> durumlar = {
        {&TVeriYonetici_Sanal::cxButton4, false},
        {&TVeriYonetici_Sanal::cxButton5, true},
    };
    const QString birinci = u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE ADI = 'BİRİNCİ'"_s;
    const QString ucuncu = u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE ADI = 'ÜÇÜNCÜ'"_s;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kaydedilir ? "kaydet" : "iptal");
        ASSERT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
        QAbstractItemModel *m = form->grListe->model();
        ASSERT_TRUE(form->btnKayitEkle->isEnabled());
        // Row 0 is BİRİNCİ. After the delete İKİNCİ is row 0, and it gets the focus before the new
        // row is inserted.
        Odakla(0, u"ADI"_s);
        form->btnKayitSil->click();
        ASSERT_EQ(m->rowCount(), 1);
        // the new row goes before the focused one and takes its key from the generator
        Odakla(0, u"ADI"_s);
        form->btnKayitEkle->click();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(form->grListe->currentIndex().row(), 0);
        EXPECT_FALSE(m->index(0, Sutun(u"ID"_s)).data().isNull());
        ASSERT_TRUE(m->setData(m->index(0, Sutun(u"FIRMA_KODU"_s)), u"00056"_s));
        ASSERT_TRUE(m->setData(m->index(0, Sutun(u"ADI"_s)), u"ÜÇÜNCÜ"_s));
        // The console's transaction already has both the delete and the insert, while the
        // committed state has neither.
        EXPECT_EQ(KonsolIslemindeTek(birinci).toInt(), 0);
        EXPECT_EQ(KonsolIslemindeTek(ucuncu).toInt(), 1);
        EXPECT_EQ(Tek(birinci, true).toInt(), 1);
        EXPECT_EQ(Tek(ucuncu, true).toInt(), 0);

        Yanitla({dgEvet});
        (form.get()->*d.dugme)->click();
        EXPECT_EQ(Tek(birinci, true).toInt(), d.kaydedilir ? 0 : 1);
        EXPECT_EQ(Tek(ucuncu, true).toInt(), d.kaydedilir ? 1 : 0);
        // Two rows either way: cancelling brings BİRİNCİ back in place of the new row, saving
        // keeps ÜÇÜNCÜ there.
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, Sutun(u"ADI"_s)).data().toString(), d.kaydedilir ? u"ÜÇÜNCÜ"_s : u"BİRİNCİ"_s);
        EXPECT_EQ(m->index(1, Sutun(u"ADI"_s)).data().toString(), u"İKİNCİ"_s);
    }
}

TEST_F(KonsolTesti, YazilmayanYeniSatirBaskaSatiraGecinceDuser)
{
    ASSERT_TRUE(Calistir_(u"SELECT * FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
    QAbstractItemModel *m = form->grListe->model();
    Odakla(0, u"ADI"_s);
    QTest::keyClick(form->grListe, Qt::Key_Insert);
    // The new row is at 0, which puts BİRİNCİ at 1 and İKİNCİ at 2.
    ASSERT_EQ(m->rowCount(), 3);
    // going to İKİNCİ without typing into the new row: the row goes, and the edit lands on İKİNCİ
    Odakla(2, u"ADI"_s);
    ASSERT_EQ(m->rowCount(), 2);
    // Asked from the grid again, because dropping the new row moved İKİNCİ from row 2 to row 1.
    const QModelIndex hucre = form->grListe->currentIndex();
    ASSERT_EQ(hucre.data().toString(), u"İKİNCİ"_s);
    ASSERT_TRUE(m->setData(hucre, u"DEĞİŞTİ"_s));
    const QString ad = u"SELECT ADI FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '%1'"_s;
    EXPECT_EQ(KonsolIslemindeTek(ad.arg(u"00034"_s)).toString(), u"DEĞİŞTİ"_s);
    EXPECT_EQ(KonsolIslemindeTek(ad.arg(u"00012"_s)).toString(), u"BİRİNCİ"_s);
    // The dropped row did not reach the transaction either, so it still holds the two firms.
    EXPECT_EQ(KonsolIslemindeTek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s).toInt(), 2);

    // under a filter the new row stays in sight; committed while empty, it writes nothing
    form->grListeFiltre->setText(u"BİRİNCİ"_s);
    ASSERT_EQ(m->rowCount(), 1);
    form->btnKayitEkle->click();
    // The empty row does not match the filter text and is shown all the same, beside the one
    // match.
    EXPECT_EQ(m->rowCount(), 2);
    Yanitla({dgEvet});
    form->cxButton5->click();
    // Still two committed firms: the empty row was not written, while the earlier edit of İKİNCİ
    // was saved by the same click.
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s, true).toInt(), 2);
    EXPECT_EQ(Tek(ad.arg(u"00034"_s), true).toString(), u"DEĞİŞTİ"_s);

    // Ctrl+Delete deletes the selected rows
    form->grListeFiltre->clear();
    ASSERT_EQ(m->rowCount(), 2);
    form->grListe->selectAll();
    QTest::keyClick(form->grListe, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m->rowCount(), 0);
    // The delete is in the console's transaction and not committed, so the database still has both
    // rows.
    EXPECT_EQ(KonsolIslemindeTek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s).toInt(), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI"_s, true).toInt(), 2);
}

TEST_F(KonsolTesti, SecilenSatirlarYaHepBirlikteSilinirYaHicSilinmez)
{
    Calistir(u"CREATE TABLE KONSOL_ANA (ID INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(10))"_s);
    // The foreign key makes the database refuse to delete a parent row that is still in use. The
    // single child row below points to 2, which is B.
    Calistir(u"CREATE TABLE KONSOL_ALT (ID INTEGER NOT NULL PRIMARY KEY, ANA_ID INTEGER REFERENCES KONSOL_ANA (ID))"_s);
    for (const char *ana : {"1, 'A'", "2, 'B'", "3, 'C'"})
        Calistir(u"INSERT INTO KONSOL_ANA (ID, ADI) VALUES (%1)"_s.arg(QLatin1String(ana)));
    Calistir(u"INSERT INTO KONSOL_ALT (ID, ANA_ID) VALUES (1, 2)"_s);
    ASSERT_TRUE(Calistir_(u"SELECT * FROM KONSOL_ANA ORDER BY ID"_s));
    QAbstractItemModel *m = form->grListe->model();
    struct Durum
    {
        // Grid rows to select; kalan holds the names that must be left afterwards.
        QList<int> secilen;
        QStringList kalan;
        bool hata;
    };
    const std::vector<Durum> durumlar = {
        // B is still referred to: C, deleted before it, comes back too
        {{0, 1, 2}, {u"A"_s, u"B"_s, u"C"_s}, true},
        {{0, 2}, {u"B"_s}, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.kalan.join(u',').toStdString());
        QItemSelection secim;
        // Rows 0 and 2 do not touch, so each row is added as a range of its own, across both
        // columns.
        for (int r : d.secilen)
            secim.select(m->index(r, 0), m->index(r, 1));
        form->grListe->selectionModel()->select(secim, QItemSelectionModel::ClearAndSelect);
        Yanitla({dgTamam});
        form->btnKayitSil->click();
        ASSERT_EQ(mesajlar.size(), d.hata ? 1 : 0);
        if (d.hata) {
            EXPECT_TRUE(mesajlar.first().startsWith(u"HATA|"_s)) << mesajlar.first().toStdString();
        }
        QStringList gridde;
        for (int r = 0; r < m->rowCount(); ++r)
            gridde << m->index(r, Sutun(u"ADI"_s)).data().toString();
        EXPECT_EQ(gridde, d.kalan);
        // The grid and the transaction must agree. Undoing the failed delete in just one of them
        // would leave rows on screen that are gone, or the reverse.
        EXPECT_EQ(KonsolIslemindeTek(u"SELECT COUNT(*) FROM KONSOL_ANA"_s).toInt(), d.kalan.size());
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM KONSOL_ANA"_s, true).toInt(), 3);
    }
}

TEST_F(KonsolTesti, XMLKaydetmeYeniDosyayiSorar)
{
    ASSERT_TRUE(Calistir_(u"SELECT ID, ADI FROM GNL_FIRMA_LISTESI ORDER BY ID"_s));
    QTemporaryDir klasor;
    struct Durum
    {
        bool varOlan;
        TMesajDugmesi cevap;
        // How often the file dialog must open; yazilir says whether a file is there at the end.
        int diyalog;
        bool yazilir;
    };
    const std::vector<Durum> durumlar = {
        {false, dgEvet, 1, true},
        // no: back to the dialog, here cancelled then; closing the box is no yes either
        {false, dgHayir, 2, false},
        {false, dgTanimsiz, 2, false},
        // a file that is there is written without the question
        {true, dgHayir, 1, true},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        // A new name for each case, because the question depends on whether the file exists.
        const QString ad = u"sonuc%1.xml"_s.arg(++n);
        const QString yol = klasor.filePath(ad);
        SCOPED_TRACE(ad.toStdString());
        if (d.varOlan) {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        int diyalog = 0;
        TVeriYonetici_Sanal::DosyaSeciciAta([&](const TVeriYonetici_Sanal::TDosyaDiyalogu &dd) {
            EXPECT_EQ(dd.Filtre, u"XML Dosya Biçimi|*.xml"_s);
            EXPECT_TRUE(dd.Kaydet);
            // The first dialog gives the path and later ones are cancelled. With a no the dialog
            // opens twice: path, question, no, then the cancelled dialog ends it with one question
            // asked.
            return ++diyalog == 1 ? yol : QString();
        });
        Yanitla({d.cevap});
        form->XMLDosyaAktar(0);
        EXPECT_EQ(diyalog, d.diyalog);
        // The question names the file without its folder.
        EXPECT_EQ(mesajlar, d.varOlan ? QStringList()
                                      : QStringList{u"XML Dosya|\"%1\" dosyası yok. Dosya oluşturulsun mu?"_s.arg(ad)});
        ASSERT_EQ(QFileInfo::exists(yol), d.yazilir);
        if (d.yazilir) {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray icerik = f.readAll();
            EXPECT_TRUE(icerik.contains("ADI")) << icerik.left(300).toStdString();
            EXPECT_FALSE(icerik.startsWith("eski"));
        }
    }
}

// In fast mode the grid holds only the first rows; a file of the whole result reads them forward-only, so the grid
// does not come to hold every row, and the file is the one a grid holding all rows writes. The chart-of-accounts
// script takes the same way.
TEST_F(KonsolTesti, DosyayaAktarimHizliModdaSatirlariTutmaz)
{
    // Must equal the 10000 written in the statement below, which cannot use this constant.
    constexpr int n = 10000;
    // The block inserts the rows within one statement. Their year 2020 keeps them apart from the
    // fixture's two firms of 2019, so the query below returns exactly n.
    Calistir(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
             "INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, ADI) VALUES ('K' || :I, 2020, 'Firma ' || :I); "
             "I = I + 1; END END"_s);
    QTemporaryDir klasor;
    QMap<bool, QByteArray> xml, betik;
    for (const bool hizli : {false, true}) {
        SCOPED_TRACE(hizli);
        form->aHizliMod->setChecked(hizli);
        form->aFetchAll->setChecked(false);
        // a bound parameter reaches the second reading too
        form->aSorgu->setPlainText(u"SELECT FIRMA_KODU AS HESAP_KODU, ADI AS HESAP_ADI FROM GNL_FIRMA_LISTESI "
                                   "WHERE YIL = :YIL ORDER BY ID"_s);
        form->vParametre->item(0, 1)->setText(u"2020"_s);
        form->btnSorguCalistir->click();
        ASSERT_EQ(form->sayfalar->currentWidget(), form->sayfaVeri);
        const int tutulan = form->dsData->RecordCount();
        // Fast mode holds one row at this point and the normal mode all of them. The same number
        // is expected again after each export.
        EXPECT_EQ(tutulan, hizli ? 1 : n);

        for (const QString &ad : {u"a.xml"_s, u"a.txt"_s}) {
            const QString yol = klasor.filePath(ad);
            QFile f(yol);
            // The file is created empty beforehand, because the XML export asks a question when it
            // does not exist, and no message is expected here.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.close();
            TVeriYonetici_Sanal::DosyaSeciciAta([&](const TVeriYonetici_Sanal::TDosyaDiyalogu &) { return yol; });
            Yanitla({dgTamam});
            if (ad.endsWith(u".xml"_s))
                form->XMLDosyaAktar(0);
            else
                form->icariiinhesapplanaktar1Click();
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(u'\n').toStdString();
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            (ad.endsWith(u".xml"_s) ? xml : betik)[hizli] = f.readAll();
            EXPECT_EQ(form->dsData->RecordCount(), tutulan);
        }
    }
    EXPECT_EQ(xml[false].count("<kayit>"), n);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two files of 10000 records.
    EXPECT_TRUE(xml[true] == xml[false]);
    // Each script line ends with a semicolon and a Windows line break, so this counts the
    // statements.
    EXPECT_EQ(betik[false].count(";\r\n"), n);
    EXPECT_TRUE(betik[true] == betik[false]);
}

// A statement that changes rows is never run a second time for the file, fast mode or not.
TEST_F(KonsolTesti, DosyayaAktarimDegistirenKomutuTekrarlamaz)
{
    form->aHizliMod->setChecked(true);
    form->aFetchAll->setChecked(false);
    // RETURNING makes the update give back a row, so there is something to export. A second run
    // would append another plus sign and be seen in the value.
    ASSERT_TRUE(Calistir_(u"UPDATE GNL_FIRMA_LISTESI SET ADI = ADI || '+' WHERE FIRMA_KODU = '00012' RETURNING ADI"_s));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"a.xml"_s);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TVeriYonetici_Sanal::DosyaSeciciAta([&](const TVeriYonetici_Sanal::TDosyaDiyalogu &) { return yol; });
    Yanitla({dgTamam});
    form->XMLDosyaAktar(0);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(u'\n').toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray icerik = f.readAll();
    // The file holds İ as the single byte DD, as in the Turkish 8-bit code page, and not as UTF-8.
    // The hex escapes end where they should because R, N and the plus sign are not hex digits.
    EXPECT_TRUE(icerik.contains("<ADI>B\xddR\xddNC\xdd+</ADI>")) << icerik.constData();
    // A single plus sign: the update ran once, and the export took its row from that run.
    EXPECT_EQ(KonsolIslemindeTek(u"SELECT ADI FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '00012'"_s).toString(),
              u"BİRİNCİ+"_s);
}
