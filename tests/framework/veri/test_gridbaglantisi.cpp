#include "database/FbHata.h"
#include "database/VOZVelnaField.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "tests/framework/veri/VeriTesti.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QTableView>

using namespace Qt::StringLiterals;

// A list screen of delivery records: a grid-bound data source whose entry data source (on the same form) edits
// one record; the grid follows what the entry saves and deletes. On a real database.
namespace {

struct TListeEkrani
{
    explicit TListeEkrani(TVeriTAsarimi *tasarim)
    {
        Izgara.setObjectName(u"grListe"_s);
        for (const auto &[ad, tip] :
             {std::pair{u"grListeID"_s, u"Integer"_s}, std::pair{u"grListeTARIH"_s, u"DateTime"_s},
              std::pair{u"grListeTESLIM_NO"_s, u"String"_s}, std::pair{u"grBaskaTESLIM_NO"_s, u"String"_s}}) {
            TvxGridSutunu s;
            s.Ad = ad;
            s.DegerTipi = tip;
            Model.SutunEkle(s);
        }
        Izgara.setModel(&Model);
        Izgara.setSelectionBehavior(QAbstractItemView::SelectRows);
        Izgara.setSelectionMode(QAbstractItemView::ExtendedSelection);

        Liste = new TvxVeriBaglantisi(&Form);
        Liste->setVeriTasarimi(tasarim);
        Liste->TabloAdi = u"GNL_TESLIM_TUTANAK"_s;
        Liste->AnahtarAlan = u"ID"_s;
        Liste->Alanlar({u"ID"_s, u"TARIH"_s, u"TESLIM_NO"_s});
        for (const QString &alan : {u"YIL"_s, u"FIRMA_KODU"_s}) {
            TvxVeriBaglantisiKriter &k = Liste->Ayarlar.Kriterler.Add();
            k.AlanAdi = alan;
            k.Deger = u':' + alan;
        }
        TvxVeriBaglantisiSiralamaAlani &s = Liste->Ayarlar.Siralama.Add();
        s.AlanAdi = u"TARIH"_s;
        s.SiralamaYonu = vsyZA;
        // the parameters are set each time the table opens, as the screens do
        Liste->OnAcBasladi = [](TvxVeriBaglantisi *v, bool &) {
            v->IntegerParametresi(u"YIL"_s, 2019, -1);
            v->StringParametresi(u"FIRMA_KODU"_s, u"001"_s);
        };
        Liste->GridView = &Izgara;

        Detay = new TvxVeriBaglantisi(&Form);
        Detay->setVeriTasarimi(tasarim);
        Detay->TabloAdi = u"GNL_TESLIM_TUTANAK"_s;
        Detay->AnahtarAlan = u"ID"_s;
        Detay->BenzersizAlanKontrolunde.FirmaID = false;
        Detay->BenzersizAlanKontrolunde.Yil = false;
        TvxVeriBaglantisiSiralamaAlani &ds = Detay->Ayarlar.Siralama.Add();
        ds.AlanAdi = u"TARIH"_s;
        ds.SiralamaYonu = vsyZA;
        Detay->OnKayitBasladi = [this](TvxVeriBaglantisi *v, bool &) {
            v->FieldByName(u"YIL"_s)->SetAsVariant(2019);
            v->FieldByName(u"FIRMA_KODU"_s)->SetAsVariant(u"001"_s);
            if (Tarih.isValid())
                v->FieldByName(u"TARIH"_s)->SetAsVariant(Tarih);
        };
        No.Baglanti().AlanAdi = u"TESLIM_NO"_s;
        No.Baglanti().setVeriBaglantisi(Detay);
        Liste->GridDetayVeriBaglantisi = Detay;
    }
    // The values of a column in the order the grid shows its rows.
    QList<QVariant> Sutun(const QString &alan) const
    {
        QList<QVariant> l;
        const int c = Model.SutunBul(u"grListe"_s + alan);
        for (int satir = 0; satir < GridSatirSayisi(&Izgara); ++satir)
            l << Model.Deger(GridSatirKaydi(&Izgara, satir), c);
        return l;
    }
    int Kayit(const QString &no) const
    {
        for (int i = 0; i < Model.KayitSayisi(); ++i)
            if (Model.Deger(i, 2).toString() == no)
                return i;
        return -1;
    }
    void Sec(const QStringList &nolar)
    {
        Izgara.selectionModel()->clearSelection();
        for (const QString &no : nolar)
            Izgara.selectionModel()->select(Model.index(Kayit(no), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QDialog Form;
    QTableView Izgara;
    TvxGridModeli Model;
    TvxVeriBaglantisi *Liste;
    TvxVeriBaglantisi *Detay;
    TvxTextEdit No;
    QDate Tarih;
};

} // namespace

class GridTesti : public VeriTesti
{
protected:
    void SetUp() override
    {
        VeriTesti::SetUp();
        if (HasFatalFailure())
            return;
        OrnekSatirlar();
    }
    void OrnekSatirlar()
    {
        for (const char *satir : {"1, 2019, '001', '2019-01-10', 'A'", "2, 2019, '001', '2019-03-01', 'B'",
                                  "3, 2019, '001', '1899-12-30', 'C'", "4, 2020, '001', '2019-05-01', 'D'",
                                  "5, 2019, '002', '2019-05-01', 'E'"})
            Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TARIH, TESLIM_NO) VALUES ("_s +
                     QString::fromLatin1(satir) + u')');
        Calistir(u"ALTER SEQUENCE GNL_TESLIM_TUTANAK_ID_AI RESTART WITH 100"_s);
    }
    QStringList Numaralar(const QString &kosul = u"1=1"_s)
    {
        QStringList l;
        for (const auto &s :
             Satirlar(u"SELECT TESLIM_NO FROM GNL_TESLIM_TUTANAK WHERE "_s + kosul + u" ORDER BY ID"_s, true))
            l << s.value(0).toString();
        return l;
    }
    static QList<QVariant> metinler(const QStringList &l)
    {
        QList<QVariant> v;
        for (const QString &s : l)
            v << s;
        return v;
    }
};

TEST_F(GridTesti, FillingTheGrid)
{
    TListeEkrani e(&Tasarim());
    int bitti = 0;
    e.Liste->OnAcBitti = [&](TvxVeriBaglantisi *, int kayit) {
        EXPECT_EQ(kayit, -1);
        ++bitti;
    };
    ASSERT_TRUE(e.Liste->Hazirla());
    EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), metinler({u"B"_s, u"A"_s, u"C"_s}));
    // the zero date is an empty cell; a column of another view is left alone
    EXPECT_EQ(e.Sutun(u"TARIH"_s).value(2), QVariant());
    EXPECT_EQ(e.Sutun(u"TARIH"_s).value(0).toDate(), QDate(2019, 3, 1));
    EXPECT_EQ(e.Model.Deger(0, 3), QVariant());
    EXPECT_EQ(e.Liste->ParametreSayisi(), 0) << "the filled grid is not backed by an open data set";

    ASSERT_TRUE(e.Liste->Hazirla(true));
    EXPECT_EQ(e.Model.KayitSayisi(), 6);
    ASSERT_TRUE(e.Liste->Hazirla(false));
    EXPECT_EQ(e.Model.KayitSayisi(), 3);

    // the row filter and the row handler of the screen
    e.Liste->OnGridSatirOnay = [](TvxVeriBaglantisi *v, bool &onay) {
        onay = v->FieldByName(u"TESLIM_NO"_s)->AsString() != u"A"_s;
    };
    e.Liste->OnGridSatirDoldur = [&](TvxVeriBaglantisi *, int kayit) {
        e.Model.setDeger(kayit, 2, e.Model.Deger(kayit, 2).toString() + u'!');
    };
    ASSERT_TRUE(e.Liste->Hazirla());
    EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), metinler({u"B!"_s, u"C!"_s}));

    // a stopped operation leaves an empty grid
    TIslem islem(kkHazirla, nullptr);
    EXPECT_FALSE(e.Liste->Hazirla(true, &islem));
    EXPECT_EQ(e.Model.KayitSayisi(), 0);
    EXPECT_EQ(bitti, 5);
}

TEST_F(GridTesti, GridFollowsTheEntry)
{
    TListeEkrani e(&Tasarim());
    ASSERT_TRUE(e.Liste->Hazirla());
    int yeniBitti = -5;
    e.Detay->OnYeniBitti = [&](TvxVeriBaglantisi *, int kayit) { yeniBitti = kayit; };

    // a new record through the list: the entry on the same form starts it
    EXPECT_FALSE(e.Liste->Yeni());
    EXPECT_EQ(e.Detay->KaynakVeriBaglantisi, e.Liste);
    EXPECT_TRUE(e.Detay->AnahtarDegeri.isNull());
    e.No.setText(u"Y"_s);
    e.Tarih = QDate(2019, 2, 1);
    ASSERT_TRUE(e.Detay->Kaydet()) << MesajMetinleri().join('\n').toStdString();
    // placed before the first row with an earlier date, focused, with the key read back from the database
    EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), metinler({u"B"_s, u"Y"_s, u"A"_s, u"C"_s}));
    const int yeni = e.Kayit(u"Y"_s);
    EXPECT_EQ(GridOdakKaydi(&e.Izgara), yeni);
    EXPECT_EQ(yeniBitti, yeni);
    EXPECT_EQ(e.Model.Deger(yeni, 0), e.Detay->AnahtarDegeri);
    EXPECT_EQ(e.Model.Deger(yeni, 1).toDate(), QDate(2019, 2, 1));

    // a later date than every row goes first, an earlier one last
    for (const auto &[no, tarih, beklenen] :
         {std::tuple{u"Z"_s, QDate(2019, 12, 31), 0}, std::tuple{u"W"_s, QDate(1950, 1, 1), 4}}) {
        EXPECT_FALSE(e.Liste->Yeni());
        e.No.setText(no);
        e.Tarih = tarih;
        ASSERT_TRUE(e.Detay->Kaydet());
        EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s).indexOf(QVariant(no)), beklenen);
    }

    // opening the focused row loads it into the entry; saving it refreshes that row only
    GridKaydaOdaklan(&e.Izgara, e.Kayit(u"A"_s));
    e.Tarih = QDate();
    EXPECT_FALSE(e.Liste->Ac());
    EXPECT_EQ(e.Detay->AnahtarDegeri.toInt(), 1);
    EXPECT_EQ(e.No.text(), u"A"_s);
    e.No.setText(u"A2"_s);
    ASSERT_TRUE(e.Detay->Kaydet()) << MesajMetinleri().join('\n').toStdString();
    EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), metinler({u"Z"_s, u"B"_s, u"Y"_s, u"A2"_s, u"W"_s, u"C"_s}));
    EXPECT_EQ(e.Detay->KaynakKaydaAitGridSatirNumarasi(), e.Kayit(u"A2"_s));

    // deleting the entry's record removes its row
    EXPECT_TRUE(e.Detay->Sil());
    EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), metinler({u"Z"_s, u"B"_s, u"Y"_s, u"W"_s, u"C"_s}));
    EXPECT_EQ(Numaralar(u"ID=1"_s), QStringList());
    EXPECT_TRUE(Mesajlar.isEmpty()) << MesajMetinleri().join('\n').toStdString();
}

TEST_F(GridTesti, DeletingSelectedRows)
{
    Calistir(u"CREATE EXCEPTION EX_KILITLI 'Kayıt kilitli'"_s);
    Calistir(u"CREATE TRIGGER TG_TEST_TESLIM_SIL FOR GNL_TESLIM_TUTANAK BEFORE DELETE AS BEGIN "
             "IF (OLD.TESLIM_NO = 'A') THEN EXCEPTION EX_KILITLI; END"_s);
    struct TDurum
    {
        const char *ad;
        QStringList secili;
        QStringList reddedilen;
        bool sonuc;
        QStringList sorulanlar; // in the order asked
        QList<QVariant> kalanlar;
        QStringList mesajlar;
    };
    const QList<TDurum> durumlar = {
        {"all of them, last first", {u"B"_s, u"C"_s}, {}, true, {u"C"_s, u"B"_s}, metinler({u"A"_s}), {}},
        {"the handler keeps one", {u"B"_s, u"C"_s}, {u"B"_s}, true, {u"C"_s, u"B"_s}, metinler({u"B"_s, u"A"_s}), {}},
        {"the handler keeps all",
         {u"B"_s, u"C"_s},
         {u"B"_s, u"C"_s},
         false,
         {u"C"_s, u"B"_s},
         metinler({u"B"_s, u"A"_s, u"C"_s}),
         {}},
        {"one cannot go: none goes",
         {u"B"_s, u"A"_s, u"C"_s},
         {},
         false,
         {u"C"_s, u"A"_s},
         metinler({u"B"_s, u"A"_s, u"C"_s}),
         {u"Kayıt silinemedi."_s}},
        {"nothing selected", {}, {}, false, {}, metinler({u"B"_s, u"A"_s, u"C"_s}), {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Calistir(u"UPDATE GNL_TESLIM_TUTANAK SET TESLIM_NO = 'x' WHERE ID < 4"_s);
        Calistir(u"DELETE FROM GNL_TESLIM_TUTANAK WHERE ID < 4"_s);
        Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TARIH, TESLIM_NO) VALUES "
                 "(1, 2019, '001', '2019-01-10', 'A')"_s);
        Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TARIH, TESLIM_NO) VALUES "
                 "(2, 2019, '001', '2019-03-01', 'B')"_s);
        Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TARIH, TESLIM_NO) VALUES "
                 "(3, 2019, '001', '1899-12-30', 'C')"_s);
        Mesajlar.clear();
        TListeEkrani e(&Tasarim());
        ASSERT_TRUE(e.Liste->Hazirla());
        QStringList sorulanlar;
        int bitti = 0;
        e.Liste->OnSilBasladi = [&](TvxVeriBaglantisi *, const QVariant &, int kayit, bool &onay) {
            const QString no = e.Model.Deger(kayit, 2).toString();
            sorulanlar << no;
            onay = !d.reddedilen.contains(no);
        };
        e.Liste->OnSilBitti = [&](TvxVeriBaglantisi *, const QVariant &, int) { ++bitti; };
        e.Sec(d.secili);
        EXPECT_EQ(e.Liste->Sil(), d.sonuc);
        EXPECT_EQ(sorulanlar, d.sorulanlar);
        EXPECT_EQ(e.Sutun(u"TESLIM_NO"_s), d.kalanlar);
        EXPECT_EQ(bitti, d.sonuc ? d.secili.size() - d.reddedilen.size() : 0);
        EXPECT_EQ(MesajMetinleri(), d.mesajlar);
        // the database holds what the grid shows
        QStringList kalan;
        for (const QVariant &v : d.kalanlar)
            kalan << v.toString();
        std::sort(kalan.begin(), kalan.end());
        EXPECT_EQ(Numaralar(u"ID < 4"_s), kalan);
    }
}

TEST_F(GridTesti, RemovingARowMovesTheFocus)
{
    struct TDurum
    {
        TGridSatirSilmeYonu yon;
        QString silinen;
        QVariant odak; // the focused row's number after the removal; invalid: none
    };
    const QList<TDurum> durumlar = {
        {gsyYukari, u"A"_s, u"B"_s}, {gsyYukari, u"B"_s, QVariant()}, // the first row: nothing above it
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.silinen.toStdString());
        TListeEkrani e(&Tasarim());
        ASSERT_TRUE(e.Liste->Hazirla());
        e.Liste->GridSatirSilmeYonu = d.yon;
        GridKaydaOdaklan(&e.Izgara, e.Kayit(d.silinen));
        e.Liste->GridKaydiSil(&e.Izgara, e.Kayit(d.silinen));
        const int odak = GridOdakKaydi(&e.Izgara);
        EXPECT_EQ(odak < 0 ? QVariant() : e.Model.Deger(odak, 2), d.odak);
        EXPECT_EQ(GridSeciliKayitlar(&e.Izgara).size(), d.odak.isValid() ? 1 : 0);
    }
}

// Writing the whole grid back, and deleting the rows the criteria select: both as one unit, and never the whole
// table by accident.
TEST_F(GridTesti, TableSaveAndDelete)
{
    struct TDurum
    {
        const char *ad;
        std::function<void(TListeEkrani &)> hazirla;
        std::function<bool(TListeEkrani &)> islem;
        bool hataAtar;
        bool sonuc;
        QStringList kalanlar; // TESLIM_NO by ID
        QStringList mesajlar;
    };
    const QString hepsi = u"A B C D E"_s;
    const QList<TDurum> durumlar = {
        {"delete under the criteria",
         {},
         [](TListeEkrani &e) { return e.Liste->TabloSil(); },
         false,
         true,
         {u"D"_s, u"E"_s},
         {}},
        {"delete without a criterion is refused",
         [](TListeEkrani &e) { e.Liste->Ayarlar.Kriterler.Clear(); },
         [](TListeEkrani &e) { return e.Liste->TabloSil(); },
         false,
         false,
         hepsi.split(u' '),
         {u"GNL_TESLIM_TUTANAK tablosu için silme kriteri bulunmadığından silme işlemi yapılamıyor."_s}},
        {"delete with criteria switched off is refused too",
         [](TListeEkrani &e) {
             for (int i = 0; i < e.Liste->Ayarlar.Kriterler.Count(); ++i)
                 e.Liste->Ayarlar.Kriterler[i].OnayKosulu = u"KAPALI"_s;
         },
         [](TListeEkrani &e) { return e.Liste->TabloSil(); },
         false,
         false,
         hepsi.split(u' '),
         {u"GNL_TESLIM_TUTANAK tablosu için silme kriteri bulunmadığından silme işlemi yapılamıyor."_s}},
        {"delete without a criterion when the screen asks for it",
         [](TListeEkrani &e) {
             e.Liste->Ayarlar.Kriterler.Clear();
             e.Liste->KritersizTabloSilmeyeIzinVer = true;
         },
         [](TListeEkrani &e) { return e.Liste->TabloSil(); },
         false,
         true,
         {},
         {}},
        {"save replacing the rows",
         [](TListeEkrani &e) { e.Model.setDeger(e.Kayit(u"A"_s), 2, u"A2"_s); },
         [](TListeEkrani &e) { return e.Liste->TabloKaydet(true); },
         false,
         true,
         {u"A2"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, // the rows keep their keys
         {}},
        {"a row the table refuses: neither the delete nor any insert stays",
         [](TListeEkrani &e) { e.Model.setDeger(e.Kayit(u"C"_s), 2, QString(60, u'x')); },
         [](TListeEkrani &e) { return e.Liste->TabloKaydet(true); },
         true,
         false,
         hepsi.split(u' '),
         {}},
        {"the screen refuses the save",
         [](TListeEkrani &e) { e.Liste->OnKayitBasladi = [](TvxVeriBaglantisi *, bool &onay) { onay = false; }; },
         [](TListeEkrani &e) { return e.Liste->TabloKaydet(true); },
         false,
         false,
         hepsi.split(u' '),
         {}},
        {"the screen leaves a row out",
         [](TListeEkrani &e) {
             e.Liste->OnGridKayitOnay = [&e](TvxVeriBaglantisi *, int kayit, bool &onay) {
                 onay = e.Model.Deger(kayit, 2) != u"B"_s;
             };
         },
         [](TListeEkrani &e) { return e.Liste->TabloKaydet(true); },
         false,
         true,
         {u"A"_s, u"C"_s, u"D"_s, u"E"_s},
         {}},
        {"save of an empty grid adds nothing",
         [](TListeEkrani &e) { e.Model.setKayitSayisi(0); },
         [](TListeEkrani &e) { return e.Liste->TabloKaydet(false); },
         false,
         true,
         hepsi.split(u' '),
         {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Calistir(u"DELETE FROM GNL_TESLIM_TUTANAK"_s);
        OrnekSatirlar();
        Mesajlar.clear();
        TListeEkrani e(&Tasarim());
        ASSERT_TRUE(e.Liste->Hazirla());
        int bitti = 0;
        e.Liste->OnKayitBitti = [&](TvxVeriBaglantisi *, int) { ++bitti; };
        // the screen sets the parameters of the rows it replaces
        e.Liste->IntegerParametresi(u"YIL"_s, 2019, -1);
        e.Liste->StringParametresi(u"FIRMA_KODU"_s, u"001"_s);
        if (d.hazirla)
            d.hazirla(e);
        if (d.hataAtar)
            EXPECT_THROW(d.islem(e), TVeritabaniHatasi);
        else
            EXPECT_EQ(d.islem(e), d.sonuc);
        OrtakTransactionuOnayla();
        EXPECT_EQ(Numaralar(), d.kalanlar);
        EXPECT_EQ(MesajMetinleri(), d.mesajlar);
    }
}

TEST(SiralamaAnahtari, OrdersAsTheListDoes)
{
    struct TDurum
    {
        QVariant kucuk, buyuk; // in ascending order
        const char *tip;
    };
    const QList<TDurum> durumlar = {
        {u"Cam"_s, u"Çam"_s, "String"},
        {u"Çam"_s, u"Dam"_s, "String"},
        {u"ılık"_s, u"ilik"_s, "String"},
        {u"sabun"_s, u"Şeker"_s, "String"},
        {u"Şeker"_s, u"Tuz"_s, "WideString"},
        {u"A"_s, u"AB"_s, "String"},
        {u"A"_s, u"€"_s, "String"}, // a character above U+00FF
        {9, 10, "Integer"},
        {-3, 2, "LargeInt"},
        {1.25, 10.5, "Float"},
        {QVariant::fromValue(Currency::Ondalikli(0.5)), QVariant::fromValue(Currency::Tamsayi(3)), "Currency"},
        {QDate(2019, 1, 31), QDate(2019, 2, 1), "DateTime"},
        {false, true, "Boolean"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.kucuk.toString().toStdString() + " < " + d.buyuk.toString().toStdString());
        const QString tip = QString::fromLatin1(d.tip);
        EXPECT_LT(TvxVeriBaglantisi::SiralamaAnahtari(d.kucuk, false, tip),
                  TvxVeriBaglantisi::SiralamaAnahtari(d.buyuk, false, tip));
        // descending reverses every pair, whatever the characters
        EXPECT_GT(TvxVeriBaglantisi::SiralamaAnahtari(d.kucuk, true, tip),
                  TvxVeriBaglantisi::SiralamaAnahtari(d.buyuk, true, tip));
    }
    // texts compare on their first 30 characters, without regard to case
    EXPECT_EQ(TvxVeriBaglantisi::SiralamaAnahtari(QString(30, u'a') + u"x"_s, false, u"String"_s),
              TvxVeriBaglantisi::SiralamaAnahtari(QString(30, u'A') + u"y"_s, false, u"String"_s));
    EXPECT_EQ(TvxVeriBaglantisi::SiralamaAnahtari(5, false, u"Bilinmeyen"_s), QString());
}

// From the list, the entry form shown on top reports its save in its Tag.
TEST_F(GridTesti, EntryFormOnTop)
{
    struct TDurum
    {
        bool yeni;
        int tag;
        bool sonuc;
    };
    for (const TDurum &d :
         {TDurum{true, 1, true}, TDurum{true, 0, false}, TDurum{false, 1, true}, TDurum{false, 0, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 Tag %2").arg(d.yeni ? "new" : "open").arg(d.tag).toStdString());
        TListeEkrani e(&Tasarim());
        ASSERT_TRUE(e.Liste->Hazirla());
        GridKaydaOdaklan(&e.Izgara, e.Kayit(u"A"_s));
        QDialog giris;
        int bitti = 0;
        e.Liste->OnYeniBitti = [&](TvxVeriBaglantisi *, int) { ++bitti; };
        e.Liste->OnAcBitti = [&](TvxVeriBaglantisi *, int kayit) {
            EXPECT_EQ(kayit, e.Kayit(u"A"_s));
            ++bitti;
        };
        QString gorulen;
        ModalYanitlayiciAta([&](QDialog &f) {
            EXPECT_EQ(&f, &giris);
            gorulen = e.No.text();
            f.setProperty("Tag", d.tag);
            return 0;
        });
        EXPECT_EQ(d.yeni ? e.Liste->Yeni(&giris) : e.Liste->Ac(&giris), d.sonuc);
        ModalYanitlayiciAta(nullptr);
        // the entry holds the record while its form is shown
        EXPECT_EQ(gorulen, d.yeni ? QString() : u"A"_s);
        EXPECT_EQ(e.Detay->AnahtarDegeri.isNull(), d.yeni);
        EXPECT_EQ(bitti, d.sonuc ? 1 : 0);
    }
}
