/*
 * Exercises the fillers of the currency and period pickers, the period dates worked out from them,
 * and the rights check on a password field. The fillers write either to a combo box or to a table
 * column, and two readers turn both into the same plain rows, so one set of expectations serves
 * all of them. Currency pictures come from a service hook that the list fixture points at its own
 * icons and clears afterwards. The rights test works on database rows instead: it inserts users
 * and group memberships, reads them into a user record and passes the right derived from that
 * record to the check.
 */
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/ekran/AraclarEkrani.h"
#include "components/kontroller/ResimliKomboKolonu.h"
#include "firms/firma/Servisler.h"
#include "framework/MesajKutusu.h"
#include "framework/vxEditorler.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <stdexcept>

namespace {

// One picture per currency number, told apart by colour.
QList<QIcon> renkliResimler(int sayi)
{
    QList<QIcon> resimler;
    for (int i = 0; i < sayi; ++i) {
        QPixmap p(8, 8);
        // With 20 pictures the red value runs from 0 to 190; more than 26 would take it past 255,
        // where QColor is invalid.
        p.fill(QColor(i * 10, 0, 0));
        // Each icon built here has its own cacheKey, which its copies keep. The tests compare
        // these keys, not pixels.
        resimler << QIcon(p);
    }
    return resimler;
}

struct TOge
{
    QVariant Deger;
    QString Aciklama;
    // Recorded apart from the picture because an item keeps its number even when no picture exists
    // for it.
    int Resim;
    qint64 ResimAnahtari; // 0: no picture
};

// The image number sits in the role after Qt::UserRole, which holds the value. toInt() turns a
// missing number into 0, a valid image, so an item without an image has to store -1 itself to meet
// the expectations.
QList<TOge> komboOgeleri(const TvxImageComboBox &k)
{
    QList<TOge> ogeler;
    for (int i = 0; i < k.count(); ++i)
        ogeler.append({k.itemData(i), k.itemText(i), k.itemData(i, Qt::UserRole + 1).toInt(),
                       k.itemIcon(i).isNull() ? 0 : k.itemIcon(i).cacheKey()});
    return ogeler;
}

// OgeResmi takes the item's index, not its image number: behind a leading "Tanımsız", index 1
// carries image 0.
QList<TOge> kolonOgeleri(const TResimliKomboKolonu &k)
{
    QList<TOge> ogeler;
    for (int i = 0; i < k.Ogeler().size(); ++i) {
        const TResimliKomboOgesi &o = k.Ogeler().at(i);
        ogeler.append({o.Deger, o.Aciklama, o.Resim, k.OgeResmi(i).isNull() ? 0 : k.OgeResmi(i).cacheKey()});
    }
    return ogeler;
}

class SecimListesiTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Resimler = renkliResimler(20);
        // The lambda reads the member at the time of the call, so a test can assign a shorter list
        // to Resimler after SetUp and have it used. It captures this, hence the reset in TearDown.
        FirmaServisleri().DovizResimleri = [this] { return Resimler; };
    }
    void TearDown() override { FirmaServisleri().DovizResimleri = nullptr; }
    QList<QIcon> Resimler;
};

// Every currency filler, with and without its leading "Tanımsız": the codes 0-19 in order, each with its number
// as image and the shared list's picture of that number, valued by number or code; refilling replaces the items.
TEST_F(SecimListesiTesti, CurrencyFillersGiveTheCodesInOrder)
{
    const struct
    {
        const char *ad;
        // kolon tells which of the two functions below is set. The other one is empty, and calling
        // it would throw std::bad_function_call.
        bool kolon, kodDegerli;
        std::function<void(TvxImageComboBox *, bool)> kombo;
        std::function<void(TResimliKomboKolonu *, bool)> kolonDoldur;
    } doldurucular[] = {
        {"DovizComboDoldur", false, false, DovizComboDoldur, {}},
        {"DovizKoduComboDoldur", false, true, DovizKoduComboDoldur, {}},
        {"DovizKolonuDoldur", true, false, {}, DovizKolonuDoldur},
        {"DovizKoduKolonuDoldur", true, true, {}, DovizKoduKolonuDoldur},
    };
    // A code's position is its number. EUR stands at 4, so its item must have the value 4 or
    // "EUR", image 4 and the icon Resimler.at(4).
    const QStringList kodlar = {"TL",  "USD", "AUD", "DKK", "EUR", "GBP", "CHF", "SEK", "CAD", "KWD",
                                "NOK", "SAR", "JPY", "BGN", "RON", "RUB", "IRR", "SDG", "CNY", "PKR"};
    for (const auto &d : doldurucular)
        for (const bool tanimsiz : {true, false}) {
            SCOPED_TRACE(std::string(d.ad) + (tanimsiz ? " with Tanımsız" : ""));
            TvxImageComboBox kombo;
            TResimliKomboKolonu kolon;
            // Filled twice: the second fill replaces the first.
            for (int kez = 0; kez < 2; ++kez)
                d.kolon ? d.kolonDoldur(&kolon, tanimsiz) : d.kombo(&kombo, tanimsiz);
            const QList<TOge> ogeler = d.kolon ? kolonOgeleri(kolon) : komboOgeleri(kombo);
            // Appending instead of replacing would give 42 or 40 items here. The assertion also
            // stops the test before the at() calls below could run past the end.
            ASSERT_EQ(ogeler.size(), tanimsiz ? 21 : 20);
            // The leading item shifts the currencies by one: USD, number 1, is then item 2.
            const int ilk = tanimsiz ? 1 : 0;
            if (tanimsiz) {
                // The value is the integer -1 in the code-valued lists as well, not a text.
                EXPECT_EQ(ogeler.at(0).Deger, QVariant(-1));
                EXPECT_EQ(ogeler.at(0).Aciklama, "Tanımsız");
                EXPECT_EQ(ogeler.at(0).Resim, -1);
                EXPECT_EQ(ogeler.at(0).ResimAnahtari, 0);
            }
            for (int n = 0; n < 20; ++n) {
                const TOge &o = ogeler.at(ilk + n);
                EXPECT_EQ(o.Aciklama, kodlar.at(n));
                EXPECT_EQ(o.Deger, d.kodDegerli ? QVariant(kodlar.at(n)) : QVariant(n)) << n;
                EXPECT_EQ(o.Resim, n);
                EXPECT_EQ(o.ResimAnahtari, Resimler.at(n).cacheKey()) << n;
            }
        }
}

// Without the shared pictures, or with too few, the items keep their image numbers and draw nothing.
TEST_F(SecimListesiTesti, CurrencyItemsWithoutPicturesKeepTheirNumbers)
{
    // Pictures exist for numbers 0 to 2 only, so 2 is the last item with one and 3 the first
    // without.
    Resimler = renkliResimler(3);
    TvxImageComboBox kombo;
    DovizComboDoldur(&kombo, false);
    const QList<TOge> ogeler = komboOgeleri(kombo);
    ASSERT_EQ(ogeler.size(), 20);
    EXPECT_NE(ogeler.at(2).ResimAnahtari, 0);
    EXPECT_EQ(ogeler.at(3).ResimAnahtari, 0);
    EXPECT_EQ(ogeler.at(3).Resim, 3);

    FirmaServisleri().DovizResimleri = nullptr;
    TResimliKomboKolonu kolon;
    DovizKoduKolonuDoldur(&kolon, false);
    EXPECT_EQ(kolon.Ogeler().size(), 20);
    EXPECT_TRUE(kolon.OgeResmi(1).isNull());
}

// The period combo: twelve months or four quarters in order. A box keeps the value it had when an item still
// carries it (NİSAN becomes NİSAN-HAZİRAN), loses it otherwise and says so once; a fresh box chooses nothing.
TEST_F(SecimListesiTesti, PeriodComboMonthsAndQuarters)
{
    TvxImageComboBox kombo;
    // Attached before the first fill, so the zero count below covers that fill too.
    QSignalSpy degisti(&kombo, &TvxImageComboBox::DegerDegisti);
    DonemComboDoldur(&kombo, false);
    const QStringList aylar = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                               "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
    QList<TOge> ogeler = komboOgeleri(kombo);
    ASSERT_EQ(ogeler.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ogeler.at(i).Aciklama, aylar.at(i));
        EXPECT_EQ(ogeler.at(i).Deger, QVariant(i + 1));
        EXPECT_EQ(ogeler.at(i).Resim, -1);
    }
    EXPECT_EQ(kombo.currentIndex(), -1);
    EXPECT_EQ(degisti.count(), 0);

    kombo.setEditValue(4);
    // Drops the signal of setEditValue itself, leaving only what the refill emits to be counted.
    degisti.clear();
    DonemComboDoldur(&kombo, true);
    ogeler = komboOgeleri(kombo);
    ASSERT_EQ(ogeler.size(), 4);
    const struct
    {
        // A quarter's value is its first month, index * 3 + 1, not its ordinal: the third quarter,
        // index 2, has 7. This is why April's 4 survives the switch from months.
        int deger;
        QString metin;
    } ceyrekler[] = {{1, "OCAK-MART"}, {4, "NİSAN-HAZİRAN"}, {7, "TEMMUZ-EYLÜL"}, {10, "EKİM-ARALIK"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ogeler.at(i).Deger, QVariant(ceyrekler[i].deger));
        EXPECT_EQ(ogeler.at(i).Aciklama, ceyrekler[i].metin);
    }
    EXPECT_EQ(kombo.EditValue(), QVariant(4));
    EXPECT_EQ(kombo.currentText(), "NİSAN-HAZİRAN");
    EXPECT_EQ(degisti.count(), 0);

    DonemComboDoldur(&kombo, false);
    // No quarter starts in month 2, so the refill empties the box, and that is the single change
    // counted.
    kombo.setEditValue(2);
    degisti.clear();
    DonemComboDoldur(&kombo, true);
    EXPECT_TRUE(kombo.EditValue().isNull());
    EXPECT_EQ(degisti.count(), 1);
}

// The period dates of the chosen combo items: the kind's item and the period's item index, in the working year.
TEST_F(SecimListesiTesti, PeriodDatesOfTheChosenItems)
{
    // The working year outlives this test. The checks below are EXPECTs, which do not return on
    // failure, so the restore at the end is still reached.
    const int eskiYil = Firma.Yil;
    Firma.Yil = 2024;
    QComboBox tur;
    tur.addItems({"Aylık", "Üç Aylık"});
    TvxImageComboBox donem;
    // Quarter value 7 is item 2 and spans 1 July to 30 September; month 2 ends on the 29th because
    // 2024 is a leap year. The last two cases lack a period and a kind in turn, and either gap
    // gives SifirTarih() for both dates.
    const struct
    {
        int tur;
        bool ucAylik;
        QVariant deger;
        QDate bas, bit;
    } durumlar[] = {{1, true, 7, {2024, 7, 1}, {2024, 9, 30}},
                    {0, false, 2, {2024, 2, 1}, {2024, 2, 29}},
                    {0, false, QVariant(), SifirTarih(), SifirTarih()},
                    {-1, true, 1, SifirTarih(), SifirTarih()}};
    for (const auto &d : durumlar) {
        tur.setCurrentIndex(d.tur);
        DonemComboDoldur(&donem, d.ucAylik);
        // The items must be in place first, since a value can only choose an item that exists. The
        // box also carries its value from case to case: the month 2 of the second case survives
        // the next refill, and only the null value set here empties it.
        donem.setEditValue(d.deger);
        QDate bas, bit;
        DonemTarihleriAl(&tur, &donem, bas, bit);
        EXPECT_EQ(bas, d.bas) << d.tur << "/" << d.deger.toInt();
        EXPECT_EQ(bit, d.bit) << d.tur << "/" << d.deger.toInt();
    }
    QDate bas, bit;
    // The box still has the first quarter chosen from the last case, so the empty date comes from
    // the missing kind box alone.
    DonemTarihleriAl(nullptr, &donem, bas, bit);
    EXPECT_EQ(bas, SifirTarih());
    Firma.Yil = eskiYil;
}

// The column picker shows a cell's item, by value or by its text, and leaves other values as they are.
TEST_F(SecimListesiTesti, ColumnPickerShowsTheItemOfACell)
{
    QStandardItemModel model(4, 1);
    model.setData(model.index(0, 0), "USD");
    model.setData(model.index(1, 0), 4);
    model.setData(model.index(2, 0), "4");
    model.setData(model.index(3, 0), "XAU");
    QTableView gorunum;
    gorunum.setModel(&model);
    auto *kolon = new TResimliKomboKolonu(&gorunum);
    gorunum.setItemDelegateForColumn(0, kolon);
    // A cell is matched against item values, not captions. The text "4" finds the number 4 and
    // shows EUR, while "USD" in a number-valued column matches nothing and appears as it stands,
    // without a picture.
    const struct
    {
        bool kodDegerli;
        int satir;
        QString metin;
        int resim; // -1: none
    } durumlar[] = {
        {true, 0, "USD", 1}, {true, 3, "XAU", -1}, {false, 1, "EUR", 4}, {false, 2, "EUR", 4}, {false, 0, "USD", -1}};
    for (const auto &d : durumlar) {
        d.kodDegerli ? DovizKoduKolonuDoldur(kolon, true) : DovizKolonuDoldur(kolon, true);
        QStyleOptionViewItem secenek;
        secenek.initFrom(&gorunum);
        kolon->initStyleOption(&secenek, model.index(d.satir, 0));
        EXPECT_EQ(secenek.text, d.metin) << d.satir;
        EXPECT_EQ(secenek.icon.cacheKey(), d.resim < 0 ? QIcon().cacheKey() : Resimler.at(d.resim).cacheKey())
            << d.satir;
    }

    // Edited through the image combo box: the chosen item's value goes back to the cell.
    DovizKoduKolonuDoldur(kolon, false);
    // The delegate's steps are called by hand in the order a view uses them: create the editor,
    // load the cell, choose, write back.
    QWidget *editor = kolon->createEditor(gorunum.viewport(), QStyleOptionViewItem(), model.index(0, 0));
    auto *kutu = qobject_cast<TvxImageComboBox *>(editor);
    ASSERT_NE(kutu, nullptr);
    EXPECT_EQ(kutu->count(), 20);
    kolon->setEditorData(kutu, model.index(0, 0));
    EXPECT_EQ(kutu->currentText(), "USD");
    kutu->setEditValue("GBP");
    kolon->setModelData(kutu, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data(), QVariant("GBP"));
    // The view did not open this editor and will not close it, so the test deletes it.
    delete editor;
}

// The rights check on real user rows: the administrator, a member of the administrators' group and a plain user,
// each read through the facade, the right being the administrator's that the record carries.
class YetkiKontrolTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Mesajlar << form.windowTitle() + " | " + form.Metin->text();
            return dgTamam;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        // Keeps a user left there by one test from reaching the next.
        AktifKullanici.Temizle();
        FirmaTesti::TearDown();
    }
    QStringList Mesajlar;
};

TEST_F(YetkiKontrolTesti, PasswordShownOnlyWithTheRight)
{
    TKullaniciBilgisi kullanici;
    TSonCalisilanBilgisi son;
    ASSERT_TRUE(KullaniciBilgileriniOku(kullanici, son, "yönetici", true, QString(32, '0')));
    Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI) VALUES ('ali', 'Ali Kaya')");
    Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI) VALUES ('ayşe', 'Ayşe Demir')");
    Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, TAKVIM) VALUES ('Muhasebe', 0)");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('Muhasebe', 'ali')");
    // The membership is stored in upper case while the user's code is 'ayşe', so the right
    // expected for her depends on a match that ignores case.
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('Yöneticiler', "
             "'AYŞE')");

    // The order matters. ali is read into the same record after ayşe, so a group left over from
    // her would wrongly make him an administrator, and the second half of the test goes on with
    // his record.
    const struct
    {
        QString kod;
        bool yetkili;
    } kullanicilar[] = {{"yönetici", true}, {"ayşe", true}, {"ali", false}};
    for (const auto &k : kullanicilar) {
        SCOPED_TRACE(k.kod.toStdString());
        ASSERT_TRUE(KullaniciBilgileriniOku(kullanici, son, k.kod, false));
        const bool yetkili = YoneticiKullaniciMi(kullanici);
        EXPECT_EQ(yetkili, k.yetkili);
        QLineEdit parola;
        parola.setEchoMode(QLineEdit::Password);
        Mesajlar.clear();
        YetkiKontrol(&parola, yetkili);
        if (k.yetkili) {
            EXPECT_EQ(parola.echoMode(), QLineEdit::Normal);
            // The check toggles the echo mode, so a second call with the right hides the password
            // again.
            YetkiKontrol(&parola, yetkili);
            EXPECT_EQ(parola.echoMode(), QLineEdit::Password);
            EXPECT_TRUE(Mesajlar.isEmpty());
        } else {
            EXPECT_EQ(parola.echoMode(), QLineEdit::Password);
            EXPECT_EQ(Mesajlar, QStringList({"GÜVENLİK | Bu işlemi gerçekleştirmek için gerekli yetkiniz yok."}));
        }
    }

    // A membership given later reaches the record through the group query: ali becomes an administrator, and a
    // calendar group lands in both lists.
    Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, TAKVIM) VALUES ('Takvim', 1)");
    // 'ALİ' matches 'ali' only under Turkish casing, where the capital of i is İ; elsewhere it
    // would be 'ALI'.
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('Yöneticiler', 'ALİ')");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('Takvim', 'ali')");
    ASSERT_EQ(kullanici.KullaniciKodu, "ali");
    // Rereads the groups into the record already held, without reading the user again.
    KullaniciGruplariAl(kullanici);
    QStringList gruplar = kullanici.UyeOlduguKullaniciGruplari();
    // The order in which the query returns the groups is not being tested, so the list is sorted
    // before comparing.
    gruplar.sort();
    EXPECT_EQ(gruplar, QStringList({"Muhasebe", "Takvim", "Yöneticiler"}));
    EXPECT_EQ(kullanici.UyeOlduguTakvimGruplari(), QStringList({"Takvim"}));
    QLineEdit parola;
    parola.setEchoMode(QLineEdit::Password);
    Mesajlar.clear();
    // The right is derived afresh from the updated record; the value computed in the loop would
    // still refuse ali.
    YetkiKontrol(&parola, YoneticiKullaniciMi(kullanici));
    EXPECT_EQ(parola.echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(Mesajlar.isEmpty());
}

} // namespace
