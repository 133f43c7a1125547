/*
 * Runs the list form and the entry pop-up against a test database and checks what they ask,
 * delete, print and save. SetUp installs an answerer that records message forms in Sorular and
 * takes its replies from the Cevaplar queue, so no dialog waits for a user. A test queues answers,
 * drives the form through VelnaForm1 or its buttons, then compares Sorular, the grid model and the
 * table itself. ListeyiKur has to run before a list form is used, because it binds the table, the
 * columns and the delete operation. The hooks outlive a single test, so TearDown clears them.
 */
#include "framework/TemelFormlar.h"

#include "database/FbVeritabani.h"
#include "database/VOZVelnaField.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/UsteAcilanForm.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "tests/support/TestVeritabani.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Snapshot of one question, taken while its message form is being answered. Texts and button set
// are copied, but Odak and Form are borrowed pointers that can be read only as long as the message
// form itself exists.
struct TSoru
{
    QString Metin, Baslik;
    TMesajDugmeleri Dugmeler = 0;
    QPushButton *Odak = nullptr;
    TMesajFormu_Sanal *Form = nullptr;
};

// A list screen of handover records over the real table, five records of firm 001 in 2019.
class TemelFormlarTesti : public TamVeritabaniTesti
{
protected:
    // Builds the common data and hooks. The fatal-failure check is needed because a failed ASSERT
    // in the base SetUp returns only from that function, and the inserts below would then run
    // without a usable database.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        fVtMesajlari = std::make_unique<MesajKaydedici>();
        // Records first, then answers. With an empty queue the reply is dgTamam, so a test that
        // only expects plain messages has nothing to queue. The lambda captures this, which is why
        // TearDown has to remove it before the fixture goes away.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Sorular.append({form.Metin->text(), form.windowTitle(), form.mfDugmeler,
                            qobject_cast<QPushButton *>(form.focusWidget()), &form});
            return Cevaplar.isEmpty() ? dgTamam : Cevaplar.takeFirst();
        });
        // QString::arg replaces every %1, so one number fills the ID, the code and the name:
        // record 2 becomes ID 2, "T2", "Kişi 2". The expected question texts depend on this
        // pattern.
        for (int i = 1; i <= 5; ++i)
            Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TESLIM_NO, TESLIM_ALAN) VALUES (%1, 2019, "
                     u"'001', 'T%1', 'Kişi %1')"_s.arg(i));
        // A control record of another year: the list must not show it and the delete runs must
        // leave it alone.
        Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TESLIM_NO) VALUES (9, 2018, '001', 'ESKI')"_s);
        // Starts the sequence above the IDs written by hand in these tests (1 to 6 and 9), so a
        // value drawn from it cannot collide with them.
        Calistir(u"ALTER SEQUENCE GNL_TESLIM_TUTANAK_ID_AI RESTART WITH 100"_s);
        FrameworkServisleri().FirmaBilgisiAl = [](TvxFirmaBilgisi &b) {
            b.FirmaKodu = u"001"_s;
            b.Yil = 2019;
        };
    }
    // Clears the hooks before the base class tears down. Some of them hold references to the
    // fixture or to locals of a finished test, for example the print hook set in ListeFormu. After
    // an early return from SetUp fVtMesajlari is still null, and resetting it does nothing.
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        FrameworkServisleri().FirmaBilgisiAl = nullptr;
        FrameworkServisleri().RaporYazdirmaOlayi = nullptr;
        fVtMesajlari.reset();
        TamVeritabaniTesti::TearDown();
    }

    // Columns: row number, ID, code, description.
    void ListeyiKur(TListeBazForm &form)
    {
        // Prepares the form as a configured list screen. The criteria get named parameters as
        // values, ":YIL" and ":FIRMA_KODU", and OnAcBasladi supplies 2019 and "001" when the data
        // source starts to open.
        TvxVeriBaglantisi *v = form.vbListe;
        v->setVeriTasarimi(&Tasarim());
        v->TabloAdi = u"GNL_TESLIM_TUTANAK"_s;
        v->Alanlar({u"ID"_s, u"TESLIM_NO"_s, u"TESLIM_ALAN"_s});
        for (const QString &alan : {u"YIL"_s, u"FIRMA_KODU"_s}) {
            TvxVeriBaglantisiKriter &k = v->Ayarlar.Kriterler.Add();
            k.AlanAdi = alan;
            k.Deger = u':' + alan;
        }
        TvxVeriBaglantisiSiralamaAlani &s = v->Ayarlar.Siralama.Add();
        s.AlanAdi = u"ID"_s;
        v->OnAcBasladi = [](TvxVeriBaglantisi *b, bool &) {
            b->IntegerParametresi(u"YIL"_s, 2019, -1);
            b->StringParametresi(u"FIRMA_KODU"_s, u"001"_s);
        };
        TvxGridModeli *m = GridModeli(form.grListe);
        // Column names are the grid name followed by the field name, and mid(7) cuts off the seven
        // letters of "grListe": "grListeTESLIM_NO" gets the caption "TESLIM_NO". The order fixes
        // the indexes used below: 0 row number, 1 ID, 2 code, 3 description.
        for (const auto &[ad, tip] :
             {std::pair{u"grListeSIRA"_s, u"Integer"_s}, std::pair{u"grListeID"_s, u"Integer"_s},
              std::pair{u"grListeTESLIM_NO"_s, u"String"_s}, std::pair{u"grListeTESLIM_ALAN"_s, u"String"_s}}) {
            TvxGridSutunu sutun;
            sutun.Ad = ad;
            sutun.Baslik = ad.mid(7);
            sutun.DegerTipi = tip;
            m->SutunEkle(sutun);
        }
        form.setSiraNoSutunu(0);
        form.setKodSutunu(2);
        form.setAciklamaSutunu(3);
        // The form's delete operation has no handler until this line, which routes it to the data
        // source. The reference to form is valid because the handler lives in an object reached
        // through that same form.
        form.VelnaForm1->Islemler()->Sil->OnGerceklestir = [&form] { form.vbListe->Sil(); };
        // Comes last, after columns, criteria and handler are in place; the callers find the five
        // records in the grid right after it.
        form.VelnaForm1->Hazirla();
    }

    // Selects whole rows one after the other without dropping the earlier ones. NoUpdate moves the
    // current index without touching the selection, so after {0, 1, 2} all three rows are selected
    // and row 2 is current.
    void Sec(TListeBazForm &form, const QList<int> &kayitlar)
    {
        QItemSelectionModel *secim = form.grListe->selectionModel();
        secim->clearSelection();
        for (int k : kayitlar) {
            const QModelIndex i = form.grListe->model()->index(k, 1);
            secim->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            secim->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        }
    }

    // Reads the table and not the grid, so a count taken here shows that a deletion reached the
    // database.
    QStringList KalanNumaralar()
    {
        QStringList l;
        for (const QVector<QVariant> &s :
             Satirlar(u"SELECT TESLIM_NO FROM GNL_TESLIM_TUTANAK WHERE YIL = 2019 ORDER BY ID"_s, true))
            l << s.at(0).toString();
        return l;
    }

    QList<TSoru> Sorular;
    QList<TMesajDugmesi> Cevaplar;

private:
    std::unique_ptr<MesajKaydedici> fVtMesajlari;
};

// Returns the text the cell's delegate would paint, which can differ from the model's value, as
// with computed row numbers. The view must use a QStyledItemDelegate or a class derived from it,
// since the cast is not checked.
QString CizilenMetin(QAbstractItemView *v, const QModelIndex &i)
{
    // The protected member through a member pointer: the delegate is no TAcik, so a cast to one is undefined.
    struct TAcik : QStyledItemDelegate
    {
        static auto Baslat() { return &TAcik::initStyleOption; }
    };
    QStyleOptionViewItem secenek;
    secenek.initFrom(v);
    auto *temsilci = static_cast<QStyledItemDelegate *>(v->itemDelegateForIndex(i));
    (temsilci->*TAcik::Baslat())(&secenek, i);
    return secenek.text;
}

} // namespace

// One delete run per case: which rows are selected, the answers given, what is left and which questions came.
TEST_F(TemelFormlarTesti, SilmeOnayi)
{
    struct TDurum
    {
        // Label for the trace, selected grid rows, queued answers, then the expected number of
        // questions and of deleted records.
        const char *ad;
        QList<int> secili;
        QList<TMesajDugmesi> cevaplar;
        int soruSayisi;
        int silinen;
    };
    // The last case traced: no keeps a record, yes deletes one, no keeps one, and "all" on the
    // fourth question deletes that record and the remaining one without a fifth question. That
    // makes four questions and three deletions.
    const TDurum durumlar[] = {
        {"tek satır evet", {0}, {dgEvet}, 1, 1},
        {"tek satır hayır", {0}, {dgHayir}, 1, 0},
        {"cevapsız kapanan soru silmez", {0}, {dgTanimsiz}, 1, 0},
        {"beş satır ilk soruda tümü", {0, 1, 2, 3, 4}, {dgTumu}, 1, 5},
        {"beş satır ikinci soruda iptal", {0, 1, 2, 3, 4}, {dgEvet, dgIptal}, 2, 1},
        {"beş satır hayır, evet, hayır, tümü", {0, 1, 2, 3, 4}, {dgHayir, dgEvet, dgHayir, dgTumu}, 4, 3},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Rebuilds the five records, since the previous case may have deleted some. The year
        // condition spares the 2018 record, which the final count needs.
        Calistir(u"DELETE FROM GNL_TESLIM_TUTANAK WHERE YIL = 2019"_s);
        for (int i = 1; i <= 5; ++i)
            Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TESLIM_NO, TESLIM_ALAN) VALUES (%1, 2019, "
                     u"'001', 'T%1', 'Kişi %1')"_s.arg(i));
        TListeBazForm form;
        ListeyiKur(form);
        ASSERT_EQ(GridModeli(form.grListe)->KayitSayisi(), 5);
        Sec(form, d.secili);
        Sorular.clear();
        Cevaplar = d.cevaplar;
        form.VelnaForm1->Sil();
        EXPECT_EQ(Sorular.size(), d.soruSayisi);
        EXPECT_EQ(KalanNumaralar().size(), 5 - d.silinen);
        EXPECT_EQ(GridModeli(form.grListe)->KayitSayisi(), 5 - d.silinen);
        // A single row offers only yes and no; cancel and "all" appear once two or more rows are
        // selected.
        const TMesajDugmeleri dugmeler =
            d.secili.size() < 2 ? Dugmeler({dgEvet, dgHayir}) : Dugmeler({dgEvet, dgHayir, dgIptal, dgTumu});
        for (const TSoru &s : std::as_const(Sorular)) {
            EXPECT_EQ(s.Baslik, u"SİL"_s);
            EXPECT_EQ(s.Dugmeler, dugmeler);
            // The question opens with the focus on No, so accepting the focused button deletes
            // nothing.
            EXPECT_EQ(s.Odak, s.Form->Hayir);
            // Position 2 of the text is the record's digit: in "T3 - Kişi 3", with its opening
            // quote at 0 and T at 1, it is 3. The check therefore ties code and description to the
            // same record.
            EXPECT_TRUE(s.Metin.endsWith(u" - Kişi %1\" silinecektir, onaylıyor musunuz ?"_s.arg(s.Metin.mid(2, 1))))
                << s.Metin.toStdString();
        }
        // Uses the same form again after an "all" answer, to show that the answer holds for one
        // run only and is not remembered.
        if (d.silinen == 5) {
            // The next run asks again.
            Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TESLIM_NO, TESLIM_ALAN) VALUES (6, 2019, "
                     u"'001', 'T6', 'Kişi 6')"_s);
            form.VelnaForm1->Hazirla();
            Sec(form, {0});
            Sorular.clear();
            Cevaplar = {dgHayir};
            form.VelnaForm1->Sil();
            ASSERT_EQ(Sorular.size(), 1);
            EXPECT_EQ(Sorular[0].Metin, u"\"T6 - Kişi 6\" silinecektir, onaylıyor musunuz ?"_s);
            EXPECT_EQ(KalanNumaralar(), QStringList{u"T6"_s});
        }
    }
    // The one-row question with its buttons' captions.
    ASSERT_FALSE(Sorular.isEmpty());
    EXPECT_EQ(Sorular[0].Form->Evet->text(), u"&Evet"_s);
    EXPECT_EQ(Sorular[0].Form->Hayir->text(), u"&Hayır"_s);
    // After the last case two records of 2019 remain, so the whole table must hold three.
    EXPECT_EQ(KalanNumaralar().size() + 1, Satirlar(u"SELECT ID FROM GNL_TESLIM_TUTANAK"_s, true).size())
        << "the other year's record stays";
}

TEST_F(TemelFormlarTesti, SilmeSorusununMetni)
{
    TListeBazForm form;
    ListeyiKur(form);
    struct TDurum
    {
        int kod, aciklama;
        QString soru;
    };
    // The question is asked for row 1, which is T2. A column index of -1 means that no such column
    // is set; if neither part gives a text, the general wording is used.
    const TDurum durumlar[] = {
        {2, 3, u"\"T2 - Kişi 2\" silinecektir, onaylıyor musunuz ?"_s},
        {2, -1, u"\"T2\" silinecektir, onaylıyor musunuz ?"_s},
        {-1, 3, u"\"Kişi 2\" silinecektir, onaylıyor musunuz ?"_s},
        {-1, -1, u"Seçilen kayıt silinecektir, onaylıyor musunuz ?"_s},
        // A numeric cell holding 0 reads empty.
        {0, -1, u"Seçilen kayıt silinecektir, onaylıyor musunuz ?"_s},
    };
    // Puts 0 into the row-number cell of the asked record; the last case takes that column as the
    // code column.
    GridModeli(form.grListe)->setDeger(1, 0, 0);
    for (const TDurum &d : durumlar) {
        form.setKodSutunu(d.kod);
        form.setAciklamaSutunu(d.aciklama);
        EXPECT_EQ(form.SilmeSorusu(1), d.soru) << d.kod << " " << d.aciklama;
    }
}

// Numbering, printing, find, opening a record, the firm change and the criteria group.
TEST_F(TemelFormlarTesti, ListeFormu)
{
    TListeBazForm form;
    // Added before the form is shown, because the showing decides whether the criteria group is
    // visible.
    auto *kriter = new QLineEdit(form.lgKriterler);
    form.lgKriterler->layout()->addWidget(kriter);
    ListeyiKur(form);
    form.resize(600, 400);
    form.show();
    EXPECT_FALSE(form.lgKriterler->isHidden());
    EXPECT_TRUE(form.Sekmeler->isHidden());
    EXPECT_TRUE(form.Sayfalar->tabBar()->isHidden());
    EXPECT_EQ(form.Sayfalar->currentWidget(), form.tabListe);

    QAbstractItemModel *m = form.grListe->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), u"No."_s);
    // With row 1 hidden the numbers count only visible rows: rows 0, 2 and 4 draw "1.", "2." and
    // "4.".
    form.grListe->setRowHidden(1, true);
    EXPECT_EQ(CizilenMetin(form.grListe, m->index(0, 0)), u"1."_s);
    EXPECT_EQ(CizilenMetin(form.grListe, m->index(2, 0)), u"2."_s);
    EXPECT_EQ(CizilenMetin(form.grListe, m->index(4, 0)), u"4."_s);
    form.grListe->setRowHidden(1, false);

    std::optional<TRaporYazdirmaIstegi> istek;
    // Catches the print request instead of printing. The report name alone is set; the file name
    // must be derived from it by adding ".fr3".
    FrameworkServisleri().RaporYazdirmaOlayi = [&](const TRaporYazdirmaIstegi &i) { istek = i; };
    form.setRaporAdi(u"TeslimTutanaklari"_s);
    form.VelnaForm1->Yazdir();
    ASSERT_TRUE(istek.has_value());
    EXPECT_EQ(istek->RaporDosyasi, u"TeslimTutanaklari.fr3"_s);
    EXPECT_EQ(istek->RaporAdi, u"TeslimTutanaklari"_s);
    EXPECT_EQ(istek->PaylasimTuru, 0);
    EXPECT_TRUE(istek->SonRaporuTemizle);
    EXPECT_TRUE(istek->KullaniciKodu.isEmpty() && istek->FirmaKodu.isEmpty());
    EXPECT_EQ(istek->OnIzleme, nullptr);
    EXPECT_EQ(istek->Grid, form.grListe);

    form.VelnaForm1->Bul();
    ASSERT_NE(GridAramaPaneli(form.grListe, false), nullptr);
    EXPECT_FALSE(GridAramaPaneli(form.grListe, false)->isHidden());
    AramaPaneliniKapat(form.grListe);

    // Enter and a double click open the record only for a screen that opens records.
    int acilan = 0;
    QTest::keyClick(form.grListe, Qt::Key_Return);
    Q_EMIT form.grListe->doubleClicked(m->index(0, 1));
    EXPECT_EQ(acilan, 0);
    // Setting a handler on Duzenle is what makes the screen open records. Return, Enter and the
    // double click are all tried, so acilan counts one for the key and one for the double click.
    form.VelnaForm1->Islemler()->Duzenle->OnGerceklestir = [&] { ++acilan; };
    QTest::keyClick(form.grListe, Qt::Key_Enter);
    Q_EMIT form.grListe->doubleClicked(m->index(0, 1));
    EXPECT_EQ(acilan, 2);

    // A firm change must empty the list, so that records of the former firm do not stay on screen.
    form.VelnaForm1->FirmaDegisti();
    EXPECT_EQ(GridModeli(form.grListe)->KayitSayisi(), 0);

    // Without a shown criterion the criteria group hides.
    kriter->hide();
    // Hidden and shown again so that the group's visibility is decided anew with the criterion
    // gone.
    form.hide();
    form.show();
    EXPECT_TRUE(form.lgKriterler->isHidden());
}

// The entry pop-up closes only when its record was saved: a refused or failed save keeps it open.
TEST_F(TemelFormlarTesti, GirisFormuSadeceKayittaKapanir)
{
    // The form's unique check allows one record per firm and year: firm 002 has none yet.
    FrameworkServisleri().FirmaBilgisiAl = [](TvxFirmaBilgisi &b) {
        b.FirmaKodu = u"002"_s;
        b.Yil = 2019;
    };
    TUsteAcilanGirisFormu form;
    TvxVeriBaglantisi *v = form.vbDetay;
    v->setVeriTasarimi(&Tasarim());
    v->TabloAdi = u"GNL_TESLIM_TUTANAK"_s;
    bool reddet = false;
    // Runs at the start of a save: fills the two fields that have no editor and, through Onay,
    // lets a step refuse the save. It reads reddet by reference, so each step can switch it.
    v->OnKayitBasladi = [&reddet](TvxVeriBaglantisi *b, bool &Onay) {
        b->FieldByName(u"YIL"_s)->SetAsVariant(2019);
        b->FieldByName(u"FIRMA_KODU"_s)->SetAsVariant(u"002"_s);
        Onay = !reddet;
    };
    auto *no = new TvxTextEdit(form.dxAnaLayout);
    no->Baglanti().AlanAdi = u"TESLIM_NO"_s;
    no->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
    no->Baglanti().setVeriBaglantisi(v);
    auto *alan = new TvxTextEdit(form.dxAnaLayout);
    alan->Baglanti().AlanAdi = u"TESLIM_ALAN"_s;
    alan->Baglanti().setVeriBaglantisi(v);
    form.dxAnaLayoutGroup_Root->addWidget(no);
    form.dxAnaLayoutGroup_Root->addWidget(alan);
    // Starts the new record after both editors are bound, so the steps below type into that
    // record.
    ASSERT_TRUE(v->Yeni());

    struct TAdim
    {
        // What is typed, whether the save is refused, then whether the form must stay open and
        // whether a message must have appeared.
        const char *ad;
        QString no, alan;
        bool reddet;
        bool acik;
        bool mesaj;
    };
    const TAdim adimlar[] = {
        {"zorunlu alan boş", QString(), u"Ayşe"_s, false, true, true},
        {"kaydedilemeyen değer", u"T7"_s, QString(40, u'x'), false, true, true},
        // The data source refuses the save without a word: Kaydet answers false, the form stays.
        {"kayıt başlangıcı reddediyor", u"T7"_s, u"Ayşe"_s, true, true, false},
        {"geçerli kayıt", u"T7"_s, u"Ayşe"_s, false, false, false},
    };
    QList<bool> aciklar;
    QList<int> mesajlar;
    // Plays all steps inside one modal run. A failed step leaves the form open with its record
    // unsaved, and the next step goes on from there; the loop ends as soon as the form closes.
    ModalYanitlayiciAta([&](QDialog &) {
        for (const TAdim &a : adimlar) {
            no->setText(a.no);
            alan->setText(a.alan);
            reddet = a.reddet;
            // Cleared for each step, so the count covers only the messages caused by this click.
            Sorular.clear();
            form.btnTamam->click();
            aciklar << form.isVisible();
            mesajlar << int(Sorular.size());
            if (!form.isVisible())
                break;
        }
        // Ends the run even if the last step did not close the form.
        if (form.isVisible())
            QTest::keyClick(&form, Qt::Key_Escape);
        return form.result();
    });
    form.Tag = 0;
    ModalGoster(&form);
    // Fewer than four entries mean that the form closed too early; the loop below indexes all
    // four, so this must be a fatal check.
    ASSERT_EQ(aciklar.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(adimlar[i].ad);
        EXPECT_EQ(aciklar[i], adimlar[i].acik);
        EXPECT_EQ(mesajlar[i] > 0, adimlar[i].mesaj);
    }
    EXPECT_EQ(form.Tag, 1);
    // Exactly one record proves that the three failed steps left nothing behind in the table.
    EXPECT_EQ(Satirlar(u"SELECT TESLIM_NO, TESLIM_ALAN FROM GNL_TESLIM_TUTANAK WHERE FIRMA_KODU = '002'"_s, true),
              (QList<QVector<QVariant>>{{u"T7"_s, u"Ayşe"_s}}));
}
