/*
 * Runs the users-and-rights screen against a seeded database, with message boxes and modal dialogs
 * answered by code instead of a person. The fixture installs a message responder that collects
 * texts and hands out prepared answers, and the tests install modal responders that fill in a
 * dialog and press its OK method. Commands go in through the screen's VelnaForm1, and the results
 * are read back from the grid, from SQL, or from both. Messages, answers and seeded rows are
 * shared by the steps of a test, so a step that counts messages clears the list first, and later
 * steps build on what earlier ones changed. The last test puts the screen into the main window to
 * follow its operation buttons; the colour test needs no database.
 */
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarihAraligi.h"
#include "shell/AnaSayfa.h"
#include "shell/Form_FirmaKullaniciGrubu.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_KullaniciveYetkiler.h"
#include "shell/Form_Yetkiler.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The users-and-rights work screen on a real database: its tabs filled by "Hazırla", the log's filter, the
// deletes with their questions and refusals, and the dialogs opened by "Ekle" and "Düzenle".
namespace {

using TEkran = TKullaniciveYetkiler;

// The seeded rows give the delete rules both outcomes: MUHASEBE is held by ali and MERKEZ by firm
// F1, while BORDRO and SUBE have only detail rows of their own.
class YetkiEkrani : public TamVeritabaniTesti
{
protected:
    // Texts of the messages in the order they appeared. Questions, refusals and notices all land
    // here, so a count covers all three.
    QStringList mesajlar;
    // Answers for the coming questions, used from the front. When the list is empty a question
    // gets dgTamam, so a test that needs yes or no has to fill it beforehand.
    QList<TMesajDugmesi> cevaplar;
    // Copy of the global AktifKullanici, which outlives a single test and is overwritten by SetUp
    // and by the rights test.
    TKullaniciBilgisi eskiKullanici;

    // The base SetUp has to run first because the inserts below need its database. The session
    // user and the message responder are in place before a test creates the screen.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        eskiKullanici = AktifKullanici;
        AktifKullanici.KullaniciKodu = QStringLiteral("yönetici");
        // The responder is global and holds a pointer to this fixture, so TearDown has to detach
        // it before the fixture is gone.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            // a notice with its lone button takes no answer of the list
            if (f.mfDugmeler == Dugmeler({dgTamam}) || cevaplar.isEmpty())
                return dgTamam;
            // Answers are consumed in order. With {dgEvet, dgEvet} two questions get yes, and a
            // one-button notice shown between them does not shift the list.
            return cevaplar.takeFirst();
        });
        Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, GOREVI, YEKI_GRUBU, PAROLA) VALUES "
                 "('yönetici', 'Yönetici', '', '', 'x')");
        Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, GOREVI, YEKI_GRUBU, PAROLA) VALUES "
                 "('ali', 'Ali Zorlu', 'Muhasebeci', 'MUHASEBE', 'x')");
        // YEKI_GRUBU is left out for veli and empty for yönetici. The grid has to tell the two
        // apart by user: "Yetki Grubu Yok" for veli, "Yönetici Yetkisi" for yönetici.
        Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, GOREVI, PAROLA) VALUES "
                 "('veli', 'Çetin Veli', 'Stajyer', 'x')");
        Calistir("INSERT INTO YON_YETKI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('MUHASEBE', 'Defter')");
        Calistir("INSERT INTO YON_YETKI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('BORDRO', 'Maaş')");
        // A detail row for BORDRO, so that deleting the group can be seen to remove its values as
        // well.
        Calistir("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER) VALUES ('BORDRO', 'Per', "
                 "'10000')");
        Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('MERKEZ', 'Merkez büro')");
        Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('SUBE', 'Şube')");
        // Makes ali a member of SUBE; the membership row must vanish together with the group.
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('SUBE', 'ali')");
        // F1 is tied to MERKEZ, which blocks deleting that group. F2 below has no group and is
        // shown as "Tüm Kullanıcılar"; its title "Alfa AŞ" puts it first on the assignments tab
        // although it is inserted second.
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, KULLANICI_GRUBU) VALUES "
                 "(2024, 'F1', 'Beta Ltd', 'MERKEZ')");
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F2', 'Alfa AŞ')");
    }
    void TearDown() override
    {
        // Both responders are global. The modal ones capture local variables of a test by
        // reference, and those no longer exist at this point, so a dialog must not reach them any
        // more.
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        AktifKullanici = eskiKullanici;
        TamVeritabaniTesti::TearDown();
    }

    // The values of a grid column in the order the grid shows its rows.
    static QStringList sutun(TEkran &e, TEkran::TSekme s, const QString &alan)
    {
        QTableView *g = e.Grid(s);
        const TvxGridModeli *m = GridModeli(g);
        // A column is registered under the grid's object name followed by the field name, so
        // callers pass the bare database field.
        const int c = m->SutunBul(g->objectName() + alan);
        QStringList l;
        // Goes through the shown rows and maps each to its record, because sorting can make the
        // row number differ from the record number that Deger expects.
        for (int satir = 0; satir < GridSatirSayisi(g); ++satir)
            l << m->Deger(GridSatirKaydi(g, satir), c).toString();
        return l;
    }
    // Selects the rows whose key is in the list; the first is focused.
    static void sec(TEkran &e, TEkran::TSekme s, const QStringList &anahtarlar)
    {
        QTableView *g = e.Grid(s);
        const TvxGridModeli *m = GridModeli(g);
        // The key column is taken from the tab's data source, so the same helper serves tabs keyed
        // by a code and the assignments tab keyed by ID.
        const int c = e.Kaynak(s)->GridAnahtarSutun();
        // Drops the selection and the focus of an earlier step; otherwise its rows would take part
        // in the next command.
        g->selectionModel()->clear();
        bool ilk = true;
        // The keys form the outer loop, so the order of the list and not that of the grid decides
        // the focus: {"yönetici", "veli"} focuses yönetici. A key without a record is skipped
        // silently.
        for (const QString &a : anahtarlar)
            for (int i = 0; i < m->KayitSayisi(); ++i)
                if (m->Deger(i, c).toString() == a) {
                    const QModelIndex x = g->model()->index(GridKayitSatiri(g, i), 0);
                    // Select adds the row to those already chosen. The focus is then moved with
                    // NoUpdate, which leaves the selection as it is.
                    g->selectionModel()->select(x, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    if (ilk)
                        g->selectionModel()->setCurrentIndex(x, QItemSelectionModel::NoUpdate);
                    ilk = false;
                }
    }
    // Reads the first column straight from the tables, so a change can be checked independently of
    // what the grid shows. The order is that of the query.
    QStringList sqlListesi(const QString &sql)
    {
        QStringList l;
        for (const auto &satir : Satirlar(sql, true))
            l << satir.value(0).toString();
        return l;
    }
};

} // namespace

TEST_F(YetkiEkrani, TheTabsAreFilledByHazirlaAndShowTheEmptyGroupsByName)
{
    // The constructor already prepares the users tab, so the grid can be read without calling
    // Hazirla.
    TEkran e;
    // created on the users tab, prepared at once, ordered by name
    EXPECT_EQ(e.AktifSekme(), TEkran::skKullanicilar);
    EXPECT_EQ(e.VelnaForm1->FormBasligi(), "Kullanıcı ve Yetki Tanımları");
    // Plain code-point order would put "Ç" after "Y"; finding Çetin between Ali and Yönetici shows
    // that the names are sorted by language rules.
    EXPECT_EQ(sutun(e, TEkran::skKullanicilar, "ADI_SOYADI"), QStringList({"Ali Zorlu", "Çetin Veli", "Yönetici"}));
    EXPECT_EQ(sutun(e, TEkran::skKullanicilar, "YEKI_GRUBU"),
              QStringList({"MUHASEBE", "Yetki Grubu Yok", "Yönetici Yetkisi"}))
        << "only the administrator has every right without a group";

    struct Durum
    {
        TEkran::TSekme sekme;
        const char *alan;
        QStringList degerler;
        // Expected visibility of the three commands on the tab. Hazirla is expected on each tab
        // and therefore has no column.
        bool ekle, duzenle, sil;
    };
    const QList<Durum> durumlar = {
        {TEkran::skYetkiler, "GRUP_ADI", {"BORDRO", "MUHASEBE"}, true, true, true},
        {TEkran::skKullaniciGruplari, "ACIKLAMA", {"Merkez büro", "Şube"}, true, true, true},
        {TEkran::skYetkiAtama, "KULLANICI_GRUBU", {"Tüm Kullanıcılar", "MERKEZ"}, false, true, false},
        {TEkran::skKayitGunlugu, "ID", {}, false, false, false},
        {TEkran::skKullanicilar, "KULLANICI_KODU", {"ali", "veli", "yönetici"}, true, true, true},
    };
    // The log record exists before the loop, so the empty list expected for the log tab shows that
    // choosing the tab reads nothing. The record appears only after the explicit Hazirla further
    // down.
    Calistir("INSERT INTO YON_KAYIT_GUNLUGU (KULLANICI_KODU, ZAMAN, OPERASYON) VALUES ('ali', '2024-03-01', 1)");
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.alan);
        // Choosing the tab both loads its rows and switches the commands, so the two are checked
        // after this one call.
        e.SekmeSec(d.sekme);
        // every tab but the log is read as soon as it is chosen
        EXPECT_EQ(sutun(e, d.sekme, d.alan), d.degerler);
        TIslemler *i = e.VelnaForm1->Islemler();
        EXPECT_EQ(i->Ekle->Gorunur(), d.ekle);
        EXPECT_EQ(i->Duzenle->Gorunur(), d.duzenle);
        EXPECT_EQ(i->Sil->Gorunur(), d.sil);
        EXPECT_TRUE(i->Hazirla->Gorunur());
    }
    e.SekmeSec(TEkran::skKayitGunlugu);
    e.VelnaForm1->Hazirla();
    EXPECT_EQ(sutun(e, TEkran::skKayitGunlugu, "KULLANICI_KODU"), QStringList{"ali"});
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

TEST_F(YetkiEkrani, TheLogFilterAppliesOnlyTheBoundsThatAreSet)
{
    // ZAMAN, document date, operation
    const struct
    {
        const char *kod, *zaman, *tarih;
        int op;
    } satirlar[] = {{"a", "2024-03-01 09:00", "2024-02-01", 1},
                    {"b", "2024-03-10 23:59", "2024-02-10", 2},
                    {"c", "2024-03-11 00:00", "2024-02-11", 3},
                    {"d", "2024-04-01 10:00", "2024-03-01", 3}};
    // The three texts go into one arg call, which fills %1 to %3 in a single pass; the number is
    // then left for %4.
    for (const auto &s : satirlar)
        Calistir(QString("INSERT INTO YON_KAYIT_GUNLUGU (KULLANICI_KODU, ZAMAN, ISLEM_TARIHI, OPERASYON) VALUES "
                         "('%1', '%2', '%3', %4)")
                     .arg(s.kod, s.zaman, s.tarih)
                     .arg(s.op));
    TEkran e;
    e.SekmeSec(TEkran::skKayitGunlugu);
    struct Durum
    {
        const char *ad;
        // An invalid date means that side of the range is not set; {} in the table gives such a
        // date.
        QDate zaman1, zaman2, tarih1, tarih2;
        // 0 leaves the operation unfiltered, as the first case shows by getting all four rows; 3
        // keeps c and d, the deletes.
        int op;
        QStringList beklenen; // newest first
    };
    // Rows b and c lie one minute apart across midnight. With 1 to 10 March, b at 23:59 on the
    // 10th is still in and c at 00:00 on the 11th is out, so the end date counts as a whole day.
    const QList<Durum> durumlar = {
        {"everything", {}, {}, {}, {}, 0, {"d", "c", "b", "a"}},
        {"the last day of the range is whole", QDate(2024, 3, 1), QDate(2024, 3, 10), {}, {}, 0, {"b", "a"}},
        {"only a lower bound", QDate(2024, 3, 11), {}, {}, {}, 0, {"d", "c"}},
        {"document dates, end included", {}, {}, QDate(2024, 2, 10), QDate(2024, 3, 1), 0, {"d", "c", "b"}},
        {"deletes only", {}, {}, {}, {}, 3, {"d", "c"}},
        {"deletes in a range", QDate(2024, 3, 1), QDate(2024, 3, 31), {}, {}, 3, {"c"}},
    };
    // Sets one range control from two optional dates. Without either it chooses the period for all
    // records; otherwise it chooses the custom period and passes a null QDateTime for the missing
    // side.
    const auto aralik = [](TvxTarihAraligi *a, const QDate &b, const QDate &s) {
        if (!b.isValid() && !s.isValid()) {
            a->setDonem(tadTumKayitlar);
            return;
        }
        a->setDonem(tadOzelTarih);
        a->setBaslangic(b.isValid() ? QDateTime(b, QTime(0, 0)) : QDateTime());
        // The end is handed over as midnight at the start of its day, so including the rest of
        // that day is left to the screen.
        a->setBitis(s.isValid() ? QDateTime(s, QTime(0, 0)) : QDateTime());
    };
    // Each case sets both ranges and the operation anew, so no filter is carried over from the
    // case before.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The filter controls are looked up by object name and used without a null check; renaming
        // one in the screen has to be followed here.
        aralik(e.findChild<TvxTarihAraligi *>("taIslemTarihi"), d.zaman1, d.zaman2);
        aralik(e.findChild<TvxTarihAraligi *>("taBelgeTarihi"), d.tarih1, d.tarih2);
        e.findChild<TvxImageComboBox *>("cbOperasyon")->setEditValue(d.op);
        e.VelnaForm1->Hazirla();
        EXPECT_EQ(sutun(e, TEkran::skKayitGunlugu, "KULLANICI_KODU"), d.beklenen);
    }
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();

    // the log names the operations and tints the rows by them
    const QAbstractItemModel *m = e.Grid(TEkran::skKayitGunlugu)->model();
    // The last filter, deletes in March, is still applied and leaves only row c, so row 0 is known
    // to be a delete with operation 3.
    const int opSutunu = GridAlanSutunu(e.Grid(TEkran::skKayitGunlugu), "OPERASYON");
    ASSERT_GE(opSutunu, 0);
    EXPECT_EQ(m->index(0, opSutunu).data().toString(), "Sil");
    // The base colour is taken from the grid's own palette, which keeps the expected tint
    // independent of the desktop theme.
    EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
              TEkran::GunlukRengi(3, e.Grid(TEkran::skKayitGunlugu)->palette().color(QPalette::Base)));
}

// The expected values for operation 1 agree with three parts cell, one part pure green and a raise
// of 32. Black gives 0 + 32 = 32 for red and blue and 63.75 + 32, rounded to 96, for green. White
// gives 191 + 32 = 223, with green held at 255. An operation of 0 returns the cell colour
// unchanged.
TEST(YetkiEkraniRenkleri, ALogRowMixesThreePartsCellWithOnePartTintThenRaisesIt)
{
    const struct
    {
        int op;
        QColor hucre, beklenen;
    } durumlar[] = {
        {1, Qt::white, QColor(223, 255, 223)}, {2, Qt::white, QColor(239, 239, 255)},
        {3, Qt::white, QColor(255, 239, 239)}, {4, Qt::white, QColor(255, 255, 223)},
        {1, Qt::black, QColor(32, 96, 32)},    {0, QColor(10, 20, 30), QColor(10, 20, 30)},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(TEkran::GunlukRengi(d.op, d.hucre), d.beklenen) << d.op << " " << d.hucre.name().toStdString();
}

TEST_F(YetkiEkrani, DeletesAskRefuseTheReservedAndTheUsedAndTakeTheirDetails)
{
    struct Durum
    {
        const char *ad;
        TEkran::TSekme sekme;
        QStringList secilen;
        QList<TMesajDugmesi> cevaplar;
        // Counts questions and refusals together. A group in use gives 2: the question answered
        // yes, then the refusal, so the check for use follows the answer.
        int mesajSayisi;
        // Where details must go too, the query joins the group table and its detail table with
        // UNION ALL, so a leftover detail row would show up as an extra entry.
        const char *kalanSorgu;
        QStringList kalan;
    };
    // The cases share one screen and one database and therefore depend on their order: veli is
    // deleted by the fourth case and is missing from then on, so a case that needs veli has to
    // stand before it.
    const QList<Durum> durumlar = {
        {"the administrator is refused",
         TEkran::skKullanicilar,
         {"yönetici"},
         {},
         1,
         "SELECT KULLANICI_KODU FROM YON_KULLANICILAR ORDER BY KULLANICI_KODU",
         {"ali", "veli", "yönetici"}},
        {"a user, answered no",
         TEkran::skKullanicilar,
         {"veli"},
         {dgHayir},
         1,
         "SELECT KULLANICI_KODU FROM YON_KULLANICILAR ORDER BY KULLANICI_KODU",
         {"ali", "veli", "yönetici"}},
        {"several rows, answered no at the first question",
         TEkran::skKullanicilar,
         {"veli", "ali"},
         {dgHayir},
         1,
         "SELECT KULLANICI_KODU FROM YON_KULLANICILAR ORDER BY KULLANICI_KODU",
         {"ali", "veli", "yönetici"}},
        {"several rows: the administrator stays",
         TEkran::skKullanicilar,
         {"yönetici", "veli"},
         {dgEvet, dgEvet},
         3,
         "SELECT KULLANICI_KODU FROM YON_KULLANICILAR ORDER BY KULLANICI_KODU",
         {"ali", "yönetici"}},
        {"a rights group some user has",
         TEkran::skYetkiler,
         {"MUHASEBE"},
         {dgEvet},
         2,
         "SELECT GRUP_ADI FROM YON_YETKI_GRUPLARI ORDER BY GRUP_ADI",
         {"BORDRO", "MUHASEBE"}},
        {"an unused rights group goes with its values",
         TEkran::skYetkiler,
         {"BORDRO"},
         {dgEvet},
         1,
         "SELECT GRUP_ADI FROM YON_YETKI_GRUPLARI UNION ALL SELECT YETKI_GRUP_KODU FROM YON_YETKI_DETAYLARI",
         {"MUHASEBE"}},
        {"a user group a firm is assigned to",
         TEkran::skKullaniciGruplari,
         {"MERKEZ"},
         {dgEvet},
         2,
         "SELECT GRUP_ADI FROM YON_KULLANICI_GRUPLARI ORDER BY GRUP_ADI",
         {"MERKEZ", "SUBE"}},
        {"an unassigned user group goes with its members",
         TEkran::skKullaniciGruplari,
         {"SUBE"},
         {dgEvet},
         1,
         "SELECT GRUP_ADI FROM YON_KULLANICI_GRUPLARI UNION ALL SELECT KULLANICI_GRUP_ADI FROM "
         "YON_KULLANICI_DETAYLARI",
         {"MERKEZ"}},
    };
    TEkran e;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        e.SekmeSec(d.sekme);
        // The selection has to follow the tab change, because choosing the tab reads its rows
        // again.
        sec(e, d.sekme, d.secilen);
        mesajlar.clear();
        // Replaces the whole list, so an answer left over from one case cannot answer a question
        // of the next.
        cevaplar = d.cevaplar;
        e.VelnaForm1->Sil();
        EXPECT_EQ(mesajlar.size(), d.mesajSayisi) << mesajlar.join(" | ").toStdString();
        EXPECT_EQ(sqlListesi(QString::fromUtf8(d.kalanSorgu)), d.kalan);
        // the grid follows the table
        QStringList gorunen = sutun(e, d.sekme, e.Kaynak(d.sekme)->AnahtarAlan);
        // A selected key must be visible exactly when the table still holds it. After deleting
        // {"yönetici", "veli"} the grid shows yönetici and no longer veli.
        for (const QString &k : d.secilen)
            EXPECT_EQ(gorunen.contains(k), d.kalan.contains(k)) << k.toStdString();
    }
    // the first questions as the program words them
    mesajlar.clear();
    // Two answers are ready but one message is expected: a no to the question about several
    // records ends the command before any record is asked about.
    cevaplar = {dgHayir, dgHayir};
    e.SekmeSec(TEkran::skKullanicilar);
    sec(e, TEkran::skKullanicilar, {"ali", "yönetici"});
    e.VelnaForm1->Sil();
    EXPECT_EQ(mesajlar, QStringList{"Birden çok kayıt silinecektir, yine de devam etmek istiyor musunuz ?"});
    mesajlar.clear();
    cevaplar = {dgHayir};
    sec(e, TEkran::skKullanicilar, {"ali"});
    e.VelnaForm1->Sil();
    EXPECT_EQ(mesajlar, QStringList{"\"ali\" kullanıcısını silinecektir, onaylıyor musunuz ?"});

    // nothing is deleted on the assignments tab
    e.SekmeSec(TEkran::skYetkiAtama);
    // IDs are assigned by the database, so the key to select is read from the first shown row.
    sec(e, TEkran::skYetkiAtama, {sutun(e, TEkran::skYetkiAtama, "ID").first()});
    mesajlar.clear();
    // Called directly because the Sil command is hidden on this tab; the method itself has to do
    // nothing here, without even a question.
    e.SilGerceklestir();
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM GNL_FIRMA_LISTESI", true).toInt(), 2);
}

TEST_F(YetkiEkrani, EkleAndDuzenleOpenTheTabsDialogsAndTheListFollows)
{
    TEkran e;
    // a new user with the reserved code is refused and the dialog stays; a proper one lands in the list
    QStringList acilanlar;
    // Counts the opened user dialogs: the first gets the reserved code, later ones get "ayse".
    int deneme = 0;
    // Captures the locals by reference and stays installed until the next responder replaces it,
    // so it serves both Ekle calls below. A dialog of another type is noted and then cancelled.
    ModalYanitlayiciAta([&](QDialog &d) {
        acilanlar << d.metaObject()->className();
        auto *k = qobject_cast<TKullaniciDetay_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        // The code is entered in capitals while the refusal names "Yönetici", so the reserved code
        // is recognised regardless of Turkish letter case.
        d.findChild<TvxTextEdit *>("edKullaniciKodu")->setText(deneme++ == 0 ? "YÖNETİCİ" : "ayse");
        d.findChild<TvxTextEdit *>("edAdiSoyadi")->setText("Ayşe Kaya");
        d.findChild<QLineEdit *>("edParola")->setText("gizli");
        // Tamam checks and saves. Its false result becomes Rejected, so a refused entry leaves the
        // list unchanged and lets the modal call return.
        return k->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    e.VelnaForm1->Ekle();
    EXPECT_EQ(mesajlar, QStringList{"Kullanıcı için, \"Yönetici\" kodunu kullanamazsınız. Lütfen başka bir "
                                    "kullanıcı kodu verin."});
    EXPECT_FALSE(sutun(e, TEkran::skKullanicilar, "KULLANICI_KODU").contains("YÖNETİCİ"));
    mesajlar.clear();
    e.VelnaForm1->Ekle();
    EXPECT_EQ(sutun(e, TEkran::skKullanicilar, "KULLANICI_KODU"), QStringList({"ali", "ayse", "veli", "yönetici"}));
    // Records count from 0. By name the order is Ali, Ayşe, Çetin, Yönetici, which puts the new
    // user at 1.
    EXPECT_EQ(GridOdakKaydi(e.Grid(TEkran::skKullanicilar)), 1) << "the new record is focused";
    EXPECT_EQ(acilanlar, QStringList({"TKullaniciDetay_Sanal", "TKullaniciDetay_Sanal"}));

    // a rights group named like full rights is refused
    e.SekmeSec(TEkran::skYetkiler);
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *y = qobject_cast<TYetkiGrubuDetay_Sanal *>(&d);
        if (!y)
            return int(QDialog::Rejected);
        // Written in small letters and still refused, so this reserved name is compared without
        // regard to case as well.
        d.findChild<TvxTextEdit *>("edGrupAdi")->setText("yönetici yetkisi");
        d.findChild<TvxTextEdit *>("edAciklama")->setText("x");
        return y->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    mesajlar.clear();
    e.VelnaForm1->Ekle();
    EXPECT_EQ(mesajlar, QStringList{"Yetki grubu için, \"Yönetici Yetkisi\" ismini kullanamazsınız. Lütfen başka "
                                    "bir isim verin."});
    EXPECT_EQ(sutun(e, TEkran::skYetkiler, "GRUP_ADI"), QStringList({"BORDRO", "MUHASEBE"}));

    // the assignment of a firm: the dialog shows the year and title, offers every group and saves the choice
    e.SekmeSec(TEkran::skYetkiAtama);
    sec(e, TEkran::skYetkiAtama, {sutun(e, TEkran::skYetkiAtama, "ID").first()}); // "Alfa AŞ", all users
    QStringList secenekler;
    QString yil, unvan;
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *a = qobject_cast<TYetkiAtamaDetay_Sanal *>(&d);
        if (!a)
            return int(QDialog::Rejected);
        TvxImageComboBox *cb = d.findChild<TvxImageComboBox *>("cbKullaniciGrubu");
        for (int i = 0; i < cb->count(); ++i)
            secenekler << cb->itemText(i);
        // The firm has no group yet, so the dialog has to start on the first entry, the one for
        // all users.
        EXPECT_EQ(cb->currentIndex(), 0);
        yil = d.findChild<QLineEdit *>("edYil")->text();
        unvan = d.findChild<QLineEdit *>("edUnvani")->text();
        cb->setEditValue("SUBE");
        return a->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    mesajlar.clear();
    e.VelnaForm1->Duzenle();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(secenekler, QStringList({"Tüm Kullanıcılar", "MERKEZ", "SUBE"}));
    EXPECT_EQ(yil, "2024");
    EXPECT_EQ(unvan, "Alfa AŞ");
    EXPECT_EQ(Tek("SELECT KULLANICI_GRUBU FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'F2'", true).toString(), "SUBE");
    // The row keeps its place because the order follows the firm's title: Alfa AŞ now shows SUBE,
    // Beta Ltd still MERKEZ.
    EXPECT_EQ(sutun(e, TEkran::skYetkiAtama, "KULLANICI_GRUBU"), QStringList({"SUBE", "MERKEZ"}));
    // "Ekle" opens nothing on the assignments tab
    secenekler.clear();
    // The method is called directly since the command is hidden on this tab. The previous
    // responder is still installed and would fill secenekler if its dialog opened.
    e.EkleGerceklestir();
    EXPECT_TRUE(secenekler.isEmpty());

    // Enter and a double click on a row are "Düzenle"; nothing opens on the log
    QStringList duzenlenen;
    ModalYanitlayiciAta([&](QDialog &d) {
        duzenlenen << d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    e.SekmeSec(TEkran::skKullaniciGruplari);
    QTableView *g = e.Grid(TEkran::skKullaniciGruplari);
    sec(e, TEkran::skKullaniciGruplari, {"SUBE"});
    // The key acts on the focused row, which sec has just set. The double click is sent as a
    // signal, so it needs no pixel position of the row.
    QTest::keyClick(g, Qt::Key_Return);
    Q_EMIT g->doubleClicked(g->currentIndex());
    EXPECT_EQ(duzenlenen, QStringList({"TKullaniciGruplariDetay_Sanal", "TKullaniciGruplariDetay_Sanal"}));
    e.SekmeSec(TEkran::skKayitGunlugu);
    e.VelnaForm1->Duzenle();
    EXPECT_EQ(duzenlenen.size(), 2);
}

// A user without a rights group has no right, this screen's neither.
TEST_F(YetkiEkrani, OnlyTheAdministratorOrAUserWithTheRightOpensTheScreen)
{
    // The class has to be registered before it can be found by name.
    KullaniciveYetkilerSinifiniKaydet();
    const QMetaObject *sinif = FormSinifiBul("TKullaniciveYetkiler");
    ASSERT_NE(sinif, nullptr);
    const struct
    {
        // yönetici opens the screen whatever group is set. MUHASEBE has no value rows in the seed,
        // so belonging to that group alone does not give ali this right.
        const char *kod, *grup;
        bool acilir;
    } durumlar[] = {{"yönetici", "MUHASEBE", true}, {"ali", "", false}, {"ali", "MUHASEBE", false}};
    for (const auto &d : durumlar) {
        AktifKullanici.KullaniciKodu = QString::fromUtf8(d.kod);
        AktifKullanici.YetkiGrupKodu = QString::fromUtf8(d.grup);
        mesajlar.clear();
        // A refused screen comes back as null together with one message; an opened one belongs to
        // the unique_ptr and is destroyed at the end of the pass.
        std::unique_ptr<QWidget> f(FormSinifiOlustur(*sinif));
        EXPECT_EQ(f != nullptr, d.acilir) << d.kod << "/" << d.grup;
        EXPECT_EQ(mesajlar.size(), d.acilir ? 0 : 1) << d.kod << "/" << d.grup;
    }
}

// In the main window: the operation buttons and their keys follow the tab each time it changes, also when the
// screen comes back on the log tab, where "Ekle", "Düzenle" and "Sil" are gone.
TEST_F(YetkiEkrani, TheOperationButtonsFollowTheTabAlsoWhenTheScreenComesBack)
{
    KullaniciveYetkilerSinifiniKaydet();
    AnaSayfaSinifiniKaydet();
    auto m = std::make_unique<TMerkez>();
    // no login screen: a logged-in session
    m->OturumOnaylandi = true;
    // A global flag, unlike the one on the window, so it is set back at the end for the tests that
    // follow.
    GirisTamamlandi = true;
    TVelnaProje *g = m->Proje->VelnaProje1;
    QAction *ekran = g->AksiyonBul("actAnaSayfa_KullaniciveYetkiYonetimi");
    QAction *anaSayfa = g->AksiyonBul("actAnaSayfa_AnaSayfa");
    ASSERT_TRUE(ekran && anaSayfa);
    QList<QAction *> islemler;
    for (const char *ad : {"actIslemler_Ekle", "actIslemler_Duzenle", "actIslemler_Sil"}) {
        islemler << g->AksiyonBul(QString::fromLatin1(ad));
        ASSERT_NE(islemler.last(), nullptr) << ad;
    }
    const auto gorunenler = [&] {
        QList<bool> l;
        for (QAction *a : islemler)
            l << a->isVisible();
        return l;
    };
    const QList<bool> hepsi{true, true, true}, hicbiri{false, false, false};

    m->AksiyonTetiklendi(ekran);
    auto *e = qobject_cast<TEkran *>(g->AktifForm.data());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(gorunenler(), hepsi);
    e->SekmeSec(TEkran::skKayitGunlugu);
    EXPECT_EQ(gorunenler(), hicbiri);
    // Goes to the home page and back. The same pointer afterwards shows that the screen was kept
    // and not built again, so the buttons must be set from its current tab and not only when a tab
    // changes.
    m->AksiyonTetiklendi(anaSayfa);
    m->AksiyonTetiklendi(ekran);
    ASSERT_EQ(g->AktifForm.data(), e);
    ASSERT_EQ(e->AktifSekme(), TEkran::skKayitGunlugu) << "the screen keeps its tab";
    EXPECT_EQ(gorunenler(), hicbiri);

    // Starts from the log tab, where all three are hidden, and goes back to it between tabs that
    // show them, so switching is checked in both directions. The users tab comes last because F6
    // below relies on it.
    const struct
    {
        TEkran::TSekme sekme;
        QList<bool> gorunen;
    } sekmeler[] = {{TEkran::skYetkiAtama, {false, true, false}},
                    {TEkran::skYetkiler, hepsi},
                    {TEkran::skKayitGunlugu, hicbiri},
                    {TEkran::skKullanicilar, hepsi}};
    for (const auto &s : sekmeler) {
        e->SekmeSec(s.sekme);
        EXPECT_EQ(gorunenler(), s.gorunen) << int(s.sekme);
    }

    // F6 is "Ekle": the users tab's dialog opens
    QStringList acilanlar;
    ModalYanitlayiciAta([&](QDialog &d) {
        acilanlar << d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    m->show();
    m->activateWindow();
    // Qt delivers a shortcut only in an active window, so the key must wait until the window
    // system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    QTest::keyClick(m.get(), Qt::Key_F6);
    EXPECT_EQ(acilanlar, QStringList{"TKullaniciDetay_Sanal"});

    m->hide();
    GirisTamamlandi = false;
    // The home page and the screen are deleted explicitly while the main window still exists; the
    // window itself follows last.
    for (QWidget *f : UygulamaFormlari())
        if (qobject_cast<TAnaSayfa *>(f) || f == e)
            delete f;
    m.reset();
}
