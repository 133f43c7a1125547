#include "AramaTestYardimci.h"
#include "framework/MesajKutusu.h"
#include "framework/vxLookup.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

struct TYanitlayiciKoruma
{
    explicit TYanitlayiciKoruma(TMesajYanitlayici y) { MesajYanitlayiciAta(std::move(y)); }
    ~TYanitlayiciKoruma() { MesajYanitlayiciAta(nullptr); }
};

// KOD (integer key), AD (the list text), IL; the handler clears, appends the rows and counts its runs.
void ListeHazirla(TvxMemData &t, int &calisma)
{
    t.SetFieldDefs({{u"KOD"_s, ftInteger, 0}, {u"AD"_s, ftString, 40}, {u"IL"_s, ftString, 30}});
    t.OnDoldur = [&calisma](TvxMemData *m) {
        ++calisma;
        m->Open();
        m->KayitlariSil();
        m->AppendRecord({1, u"ÇİÇEK PAZARI"_s, u"İzmir"_s});
        m->AppendRecord({2, u"ışık evi"_s, u"Iğdır"_s});
        m->AppendRecord({3, u"İstanbul Şubesi"_s, u"İstanbul"_s});
        m->AppendRecord({4, u"Ilgaz Ticaret"_s, u"Çankırı"_s});
        m->AppendRecord({5, u"Çorum Leblebi"_s, u"Çorum"_s});
    };
}

void Kur(TvxFilterLookup &e, TvxMemData &t)
{
    e.Properties()->ListSourceAta(&t);
    e.Properties()->KeyFieldNames = u"KOD"_s;
    e.Properties()->setListFieldNames(u"AD;IL"_s);
}

// The keys of the rows the drop-down shows, in order.
std::vector<int> GorunenAnahtarlar(TvxFilterLookup &e)
{
    std::vector<int> sonuc;
    TvxBulFiltresi *f = e.Properties()->Filtre();
    for (int r = 0; r < f->rowCount(); ++r)
        sonuc.push_back(e.Properties()->KayitAnahtari(f->mapToSource(f->index(r, 0)).row()).toInt());
    return sonuc;
}

} // namespace

// Typed text against the list rows: Turkish letters fold the Turkish way (i/İ and ı/I apart), a plain text is one
// phrase searched in every list column, "+" requires and "-" excludes; erasing shows every row again.
TEST(FilterLookup, YazilanMetinTurkceHarflerleSuzer)
{
    struct TDurum
    {
        QString yazilan;
        std::vector<int> satirlar;
    };
    const std::vector<TDurum> durumlar = {
        {u"çiçek"_s, {1}},
        {u"ÇiÇeK pazarı"_s, {1}},
        {u"pazarı çiçek"_s, {}},
        {u"IŞIK"_s, {2}},
        {u"istanbul"_s, {3}},
        {u"ılgaz"_s, {4}},
        // A dotted i is no dotless I.
        {u"ilgaz"_s, {}},
        {u"iğdir"_s, {}},
        {u"ığdır"_s, {2}},
        // The third column is searched too.
        {u"çankırı"_s, {4}},
        {u"ç -çiçek"_s, {4, 5}},
        {u"+izmir"_s, {1}},
        {u"şube +istanbul"_s, {3}},
        {u"-ç"_s, {2, 3}},
    };
    QWidget pencere;
    TvxMemData t;
    int calisma = 0;
    ListeHazirla(t, calisma);
    auto *e = new TvxFilterLookup(&pencere);
    Kur(*e, t);
    pencere.show();
    e->setFocus();
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        e->setEditValue(QVariant());
        Yaz(e, d.yazilan);
        EXPECT_EQ(e->EditingText(), d.yazilan);
        EXPECT_TRUE(e->DroppedDown());
        EXPECT_EQ(GorunenAnahtarlar(*e), d.satirlar);
        // Erasing the text shows the whole list.
        e->lineEdit()->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(GorunenAnahtarlar(*e), (std::vector<int>{1, 2, 3, 4, 5}));
        QTest::keyClick(e, Qt::Key_Escape);
    }
    EXPECT_EQ(calisma, 1);
}

// The list fills on first need by its kind; opening after a filter shows every row with the value's row focused.
TEST(FilterLookup, ListeDoldurmaVeAcilis)
{
    struct TAdim
    {
        enum { Ac, DegerYaz } tur;
        int calisma;
    };
    struct TDurum
    {
        const char *ad;
        TMemDataDoldurmaTipi tip;
        std::vector<TAdim> adimlar;
    };
    const std::vector<TDurum> durumlar = {
        {"bir kere", mtdtBirKereDoldur, {{TAdim::Ac, 1}, {TAdim::Ac, 1}, {TAdim::DegerYaz, 1}}},
        {"bir kere, önce değer", mtdtBirKereDoldur, {{TAdim::DegerYaz, 1}, {TAdim::Ac, 1}}},
        {"her zaman", mtdtHerZamanDoldur, {{TAdim::Ac, 1}, {TAdim::Ac, 2}, {TAdim::DegerYaz, 2}}},
        {"her zaman, önce değer", mtdtHerZamanDoldur, {{TAdim::DegerYaz, 1}, {TAdim::DegerYaz, 1}, {TAdim::Ac, 2}}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QWidget pencere;
        TvxMemData t;
        t.DoldurmaTipi = d.tip;
        int calisma = 0;
        ListeHazirla(t, calisma);
        auto *e = new TvxFilterLookup(&pencere);
        Kur(*e, t);
        pencere.show();
        for (const TAdim &a : d.adimlar) {
            if (a.tur == TAdim::Ac) {
                e->showPopup();
                EXPECT_TRUE(e->DroppedDown());
                e->hidePopup();
            } else {
                e->setEditValue(4);
                EXPECT_EQ(e->EditingText(), u"Ilgaz Ticaret"_s);
            }
            EXPECT_EQ(calisma, a.calisma);
        }
        EXPECT_EQ(t.FilterLookupSayisi(), 1);
    }

    QWidget pencere;
    TvxMemData t;
    int calisma = 0;
    ListeHazirla(t, calisma);
    auto *e = new TvxFilterLookup(&pencere);
    Kur(*e, t);
    pencere.show();
    e->setEditValue(3);
    e->lineEdit()->selectAll();
    Yaz(e, u"çorum"_s);
    EXPECT_EQ(GorunenAnahtarlar(*e), std::vector<int>{5});
    // Escape closes the list and keeps the typed text.
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->DroppedDown());
    EXPECT_EQ(e->EditingText(), u"çorum"_s);
    e->showPopup();
    EXPECT_EQ(GorunenAnahtarlar(*e), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(e->ListeGorunumu()->currentIndex().row(), 2);
    // Down and Enter in the open list take the next row.
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(e->DroppedDown());
    EXPECT_EQ(e->EditValue(), QVariant(4));
    EXPECT_EQ(e->EditingText(), u"Ilgaz Ticaret"_s);
}

// Leaving the editor: a list text becomes its key; an unknown text is refused (raised only with the option); an
// adding handler accepts it; an empty text clears the value. Text and EditText give the key, and the description
// label follows the value (hidden while empty).
TEST(FilterLookup, DogrulamaVeAciklama)
{
    struct TDurum
    {
        const char *ad;
        QString yazilan;
        bool yukselt;
        bool ekleyici;
        bool hata;
        QString hataMetni; // the message raised, empty when nothing is raised
        QVariant deger;
        QString aciklama;
    };
    const std::vector<TDurum> durumlar = {
        {"liste metni", u"ışık evi"_s, false, false, false, {}, 2, u"Iğdır"_s},
        {"ikinci kolon değil, liste alanı", u"İstanbul"_s, false, false, true, {}, 1, u"İzmir"_s},
        {"büyük-küçük harf tam eşleşmeli", u"IŞIK EVİ"_s, true, false, true, u"IŞIK EVİ değeri geçersizdir."_s, 1,
         u"İzmir"_s},
        {"bilinmeyen, yükseltmeden", u"Yok"_s, false, false, true, {}, 1, u"İzmir"_s},
        {"bilinmeyen, yükselterek", u"Yok"_s, true, false, true, u"Yok değeri geçersizdir."_s, 1, u"İzmir"_s},
        {"ekleyici ekler", u"Yeni Cari"_s, true, true, false, {}, 6, u"Muğla"_s},
        {"boş metin", u""_s, true, false, false, {}, {}, u""_s},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QWidget pencere;
        auto *duzen = new QFormLayout(&pencere);
        TvxMemData t;
        int calisma = 0;
        ListeHazirla(t, calisma);
        auto *e = new TvxFilterLookup(&pencere);
        auto *etiket = new QLabel(&pencere);
        duzen->addRow(u"Cari"_s, e);
        duzen->addRow(u"İl"_s, etiket);
        Kur(*e, t);
        TvxFilterLookupProperties *p = e->Properties();
        p->setAciklamaAlani(etiket);
        p->AciklamaAlanAdi = u"IL"_s;
        if (d.yukselt)
            p->ValidationOptions |= evoRaiseException;
        QVariant secilen;
        p->OnSecimDegisti = [&](QObject *, const QVariant &deger) { secilen = deger; };
        if (d.ekleyici)
            p->OnYeniOgeEkle = [&](QObject *, QVariant &metin, bool &eklendi) {
                t.AppendRecord({6, metin, u"Muğla"_s});
                eklendi = true;
            };
        pencere.show();
        e->setEditValue(1);
        EXPECT_EQ(etiket->text(), u"İzmir"_s);
        EXPECT_FALSE(etiket->isHidden());

        e->setEditingText(d.yazilan);
        QString yukselen;
        bool kabul = false;
        try {
            kabul = e->ValidateEdit();
        } catch (const TcxEditValidationError &h) {
            yukselen = h.Metin();
        }
        EXPECT_EQ(kabul, !d.hata);
        EXPECT_EQ(e->HataVar(), d.hata);
        EXPECT_EQ(yukselen, d.hataMetni);
        EXPECT_EQ(e->SaklananDeger(), d.deger);
        EXPECT_EQ(e->Text(), d.deger.isNull() ? QString() : d.deger.toString());
        EXPECT_EQ(e->EditText(), e->Text());
        EXPECT_EQ(etiket->text(), d.aciklama);
        EXPECT_EQ(etiket->isHidden(), d.aciklama.isEmpty());
        if (!d.hata) {
            EXPECT_EQ(secilen, d.aciklama.isEmpty() ? QVariant() : QVariant(d.aciklama));
        }
    }
}

// With the change warning on, replacing a filled description asks first; "Hayır" keeps it. A field that cannot take
// a description is refused with the message. Temizle empties value and description.
TEST(FilterLookup, AciklamaDegisiklikUyarisi)
{
    QWidget pencere;
    TvxMemData t;
    int calisma = 0;
    ListeHazirla(t, calisma);
    auto *e = new TvxFilterLookup(&pencere);
    Kur(*e, t);
    auto *aciklama = new QLineEdit(&pencere);
    TvxFilterLookupProperties *p = e->Properties();
    p->setAciklamaAlani(aciklama);
    p->AciklamaAlanAdi = u"AD"_s;
    p->AciklamaDegisiklikUyarisi = true;

    QStringList sorular;
    TMesajDugmesi yanit = dgHayir;
    TYanitlayiciKoruma koruma([&](TMesajFormu_Sanal &form) {
        sorular << form.Metin->text();
        return yanit;
    });
    e->setEditValue(2);
    EXPECT_EQ(aciklama->text(), u"ışık evi"_s);
    EXPECT_TRUE(sorular.isEmpty());

    e->setEditValue(5);
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular.first(),
              u"\"ışık evi\" olan açıklama \"Çorum Leblebi\" olarak değiştirilecektir, onaylıyor musunuz ?"_s);
    EXPECT_EQ(aciklama->text(), u"ışık evi"_s);

    yanit = dgEvet;
    e->setEditValue(3);
    EXPECT_EQ(aciklama->text(), u"İstanbul Şubesi"_s);

    QPushButton dugme;
    sorular.clear();
    p->setAciklamaAlani(&dugme);
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular.first(), u"Seçtiğiniz alana açıklama yazılamaz."_s);
    EXPECT_EQ(p->AciklamaAlani(), aciklama);

    e->Temizle();
    EXPECT_EQ(e->SaklananDeger(), QVariant(u""_s));
    EXPECT_EQ(aciklama->text(), QString());
}

// A choice made in the open list moves on as with Enter when EnterIleHizliGec is on.
TEST(FilterLookup, EnterIleHizliGec)
{
    for (bool acik : {false, true}) {
        SCOPED_TRACE(acik);
        QWidget pencere;
        TvxMemData t;
        int calisma = 0;
        ListeHazirla(t, calisma);
        auto *e = new TvxFilterLookup(&pencere);
        Kur(*e, t);
        e->Properties()->EnterIleHizliGec = acik;
        pencere.show();

        struct TEnterSayaci : QObject
        {
            int sayi = 0;
            bool eventFilter(QObject *, QEvent *o) override
            {
                if (o->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(o)->key() == Qt::Key_Return)
                    ++sayi;
                return false;
            }
        } sayac;
        e->installEventFilter(&sayac);
        e->showPopup();
        QTest::keyClick(e, Qt::Key_Down);
        QTest::keyClick(e, Qt::Key_Return);
        const int dogrudan = sayac.sayi;
        QCoreApplication::processEvents();
        EXPECT_EQ(e->EditValue(), QVariant(1));
        EXPECT_EQ(sayac.sayi - dogrudan, acik ? 1 : 0);
    }
}

// Filter fields: added with "all words", found by name ignoring ASCII case only, removed by index, copied.
TEST(FilterLookup, FiltreAlanlariVeKopyalama)
{
    TvxFilterLookupProperties p;
    TvxFilterLookupFiltreAlani &a = p.FiltreAlanlari.Add();
    EXPECT_EQ(a.FiltreTipi, lftKelimelerinTamami);
    a.AlanAdi = u"HesapKodu"_s;
    a.FiltreTipi = lftBastan;
    p.FiltreAlanlari.Add().AlanAdi = u"İL"_s;
    EXPECT_EQ(p.FiltreAlanlari.Bul(u"HESAPKODU"_s), &p.FiltreAlanlari.Items(0));
    // Only ASCII letters fold: the dotted capital is no "i".
    EXPECT_EQ(p.FiltreAlanlari.Bul(u"il"_s), nullptr);
    EXPECT_EQ(p.FiltreAlanlari.Bul(u"İL"_s), &p.FiltreAlanlari.Items(1));

    p.AciklamaAlanAdi = u"AD"_s;
    p.Tag = 7;
    p.EnterIleHizliGec = true;
    TvxFilterLookupProperties kopya;
    kopya.Assign(p);
    ASSERT_EQ(kopya.FiltreAlanlari.Count(), 2);
    EXPECT_EQ(kopya.FiltreAlanlari.Items(0).FiltreTipi, lftBastan);
    EXPECT_EQ(kopya.AciklamaAlanAdi, u"AD"_s);
    EXPECT_EQ(kopya.Tag, 7);
    EXPECT_TRUE(kopya.EnterIleHizliGec);
    p.FiltreAlanlari.Remove(0);
    EXPECT_EQ(p.FiltreAlanlari.Count(), 1);
    EXPECT_EQ(kopya.FiltreAlanlari.Count(), 2);
    kopya.setIncrementalFiltering(true);
    EXPECT_FALSE(kopya.IncrementalFiltering);
}
