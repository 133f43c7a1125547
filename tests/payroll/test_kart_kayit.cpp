// The personnel card's records on a real embedded database: a new person numbered and written whole (list, period,
// January), a numbering failure or a taken number writing nothing, a save failing at its last statement leaving
// every row as before, sections carried into later periods, the leave reason in three columns, the wage lines, the
// period and person deletes, and the identity query over the visible firms; the missing-day reason and the wage
// rules as tables.

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "payroll/KayitBolumleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

// The text is read as a C-locale number, so amounts are written with a dot: "12.5", not "12,5".
Currency TL(const char *m)
{
    return Currency::Ondalikli(QString::fromLatin1(m).toDouble());
}

// Gives each test the same ground: wage items 1, 3, 7 and 8, the periods January to April 2019,
// and a card of person 5 in firm F1 that a test changes before saving.
class KartKaydi : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the statements below already need its database.
        TBordroVeritabani::SetUp();
        // The item definitions are replaced, so that the lines expected in the tests depend on
        // these four items alone.
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        for (int id : {1, 3, 7, 8})
            UcretTanimiEkle(id, id == 7);
        // With February as the working period there is one period before it, for the January
        // record, and two after it for the carried sections.
        for (int ay = 1; ay <= 4; ++ay)
            DonemEkle(QDate(2019, ay, 1));
    }
    TCalismaBaglami Baglam(const QString &firma = u"F1"_s)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        return b;
    }
    // A card of a new person in the period, every section with a value of its own.
    TKartKaydi Kart(const QDate &donem = QDate(2019, 2, 1))
    {
        TKartKaydi k;
        k.CalismaDonemi = donem;
        k.SubeKodu = u"S1"_s;
        // The surname ends in a space and the job title is longer than 25 letters on purpose: the
        // list record is expected to hold "Ali Veli" and a title of exactly 25. The empty leaving
        // date stands for a person still at work.
        k.Liste = {{u"ADI"_s, u"Ali"_s},
                   {u"SOYADI"_s, u"Veli "_s},
                   {u"ISE_GIRIS_TARIHI"_s, QDate(2019, 2, 4)},
                   {u"ISTEN_CIKIS_TARIHI"_s, QDate()},
                   {u"CINSIYETI"_s, 0},
                   {u"GOREVI"_s, u"Uzun bir görev adı ki yirmi beş harfi aşar"_s},
                   {u"TC_KIMLIK_NO"_s, u"12345678901"_s},
                   {u"FOTOGRAF"_s, u"ali.jpg"_s}};
        // GOREVI differs from the list's value, so a test can tell which of the two maps a column
        // was filled from.
        k.Donem = {{u"GOREVI"_s, u"Muhasebeci"_s},
                   {u"BILDIRIM_MAHIYETI"_s, 2},
                   {u"PERSONEL_TURU"_s, 1},
                   {u"ISE_GIRIS_TARIHI"_s, QDate(2019, 2, 4)},
                   {u"UCRET_TIPI_NET_BRUT"_s, 1},
                   {u"U_IZIN_GREV"_s, 3},
                   {u"SAKATLIK_IND"_s, 2},
                   {u"KIMLIK_TC_KIM_NO"_s, u"12345678901"_s},
                   {u"IKAMETGAH_IL"_s, u"ANKARA"_s},
                   {u"NOTLAR"_s, u"not"_s},
                   {u"ASGARI_GECIM_INDIRIMI"_s, false},
                   {u"OZEL_GIDER_OIY_HARCAMA_TU"_s, QVariant::fromValue(TL("150"))},
                   {u"KUM_NET_UCRETE_ILAVE"_s, QVariant::fromValue(TL("25"))}};
        // Item 3 has 10 hours and no amount, a line that is still expected to be written. The
        // others have an amount and a count of 0.
        k.Ucretler = {{1, utAylik, 0, TL("3000")},
                      {3, utSaatlik, 10, Currency()},
                      {7, utAylik, 0, TL("100")},
                      {8, utAylik, 0, TL("200")}};
        // The number is read from the fixture when the save asks for it, not when the card is
        // built, so a test chooses it by setting Numara. The card must not outlive the fixture.
        k.NumaraAl = [this] { return Numara; };
        return k;
    }
    int Say(const QString &sql) { return Tek(sql).toInt(); }
    // Hides the base's Satirlar, which returns rows; that is why the row queries in this class
    // name TBordroVeritabani explicitly.
    int Satirlar(const char *tablo) { return Say(u"SELECT COUNT(*) FROM %1"_s.arg(QString::fromLatin1(tablo))); }
    // Reads one column of one period row. The firm is fixed to F1 and the person defaults to 5,
    // the number the fixture hands out.
    QVariant Alan(const char *alan, const QDate &donem, int id = 5)
    {
        return Tek(u"SELECT %1 FROM PEL_PERSONEL WHERE FIRMA_KODU='F1' AND PERSONEL_ID=%2 AND DONEM='%3'"_s.arg(
            QString::fromLatin1(alan), QString::number(id), donem.toString(u"yyyy-MM-dd"_s)));
    }
    // Sorted by item, so a test can compare with a plain list whatever order the lines were
    // written in.
    QList<int> Ucretler(const QDate &donem)
    {
        QList<int> l;
        for (const auto &r : TBordroVeritabani::Satirlar(
                 u"SELECT UCRET_ID FROM PEL_PERSONEL_UCRETLERI WHERE PERSONEL_ID=5 AND DONEM='%1' ORDER BY UCRET_ID"_s
                     .arg(donem.toString(u"yyyy-MM-dd"_s))))
            l << r.at(0).toInt();
        return l;
    }
    // The number the next new person gets; a test sets -1 to make the numbering fail.
    qint32 Numara = 5;
};

TEST_F(KartKaydi, ANewPersonTakesTheNumberAndGetsListPeriodAndJanuaryRecords)
{
    // The card carries no PersonelID, which makes this the save of a new person: the number comes
    // from NumaraAl.
    const TKartKayitSonucu r = KartiKaydet(Baglam(), Kart());
    ASSERT_TRUE(r.Tamam) << r.Hata.toStdString();
    EXPECT_EQ(r.PersonelID, 5);
    const auto liste = TBordroVeritabani::Satirlar(
        "SELECT PERSONEL_ID, ADI_SOYADI, GOREVI, SUBE_KODU, FOTOGRAF FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU='F1' "
        "AND YIL=2019");
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0][0].toInt(), 5);
    // Name and surname are joined with one space, and the surname's own trailing space is gone.
    EXPECT_EQ(liste[0][1].toString(), u"Ali Veli"_s);
    // cut to the column, not refused
    EXPECT_EQ(liste[0][2].toString().size(), 25);
    EXPECT_EQ(liste[0][3].toString(), u"S1"_s);
    EXPECT_EQ(liste[0][4].toString(), u"ali.jpg"_s);

    const QDate subat(2019, 2, 1), ocak(2019, 1, 1);
    // One save makes two period rows, February as the working period and January of the same year.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL"), 2);
    EXPECT_EQ(Alan("BILDIRIM_MAHIYETI", subat).toInt(), 2);
    // The card says false for ASGARI_GECIM_INDIRIMI, yet this column is expected to be true: it
    // does not repeat the card's value.
    EXPECT_EQ(Alan("ASGARI_GECIM_IND_KAYITLI", subat).toBool(), true);
    EXPECT_EQ(Alan("KUM_NET_UCRETE_ILAVE", subat).value<Currency>(), TL("25"));
    // the January record holds the January values and the dates, nothing of the sections
    EXPECT_EQ(Alan("OZEL_GIDER_OIY_HARCAMA_TU", ocak).value<Currency>(), TL("150"));
    // The start date lies after January and is still written to the January row as it is.
    EXPECT_EQ(Alan("ISE_GIRIS_TARIHI", ocak).toDate(), QDate(2019, 2, 4));
    EXPECT_TRUE(Alan("GOREVI", ocak).isNull());
    // the working period's lines: every one with a wage, the overtime with hours and no amount too
    EXPECT_EQ(Ucretler(subat), (QList<int>{1, 3, 7, 8}));
    EXPECT_TRUE(Ucretler(ocak).isEmpty());

    // a second save of the same person edits the same rows
    TKartKaydi k = Kart();
    // A card with a PersonelID is an edit. The numbering is set to fail below, so the save can
    // succeed only if it asks for no number.
    k.PersonelID = 5;
    k.NumaraAl = [] { return qint32(-1); };
    k.Liste[u"ADI"_s] = u"Ayşe"_s;
    ASSERT_TRUE(KartiKaydet(Baglam(), k).Tamam);
    EXPECT_EQ(Satirlar("PEL_PERSONEL_LISTESI"), 1);
    EXPECT_EQ(Satirlar("PEL_PERSONEL"), 2);
    // The joined name is built again from the changed first name and the unchanged surname.
    EXPECT_EQ(Tek("SELECT ADI_SOYADI FROM PEL_PERSONEL_LISTESI").toString(), u"Ayşe Veli"_s);
}

// A new person's number is checked before anything is written, both for a failed numbering and for
// a number already in the list.
TEST_F(KartKaydi, ANumberThatFailsOrIsTakenWritesNothing)
{
    // The person holding number 5 has a list record but no period row, which explains the counts
    // 1, 0 and 0 below.
    KisiEkle(u"F1"_s, 2019, 5, u"Eski Kişi"_s);
    struct Durum
    {
        qint32 numara;
        QString mesaj;
    } durumlar[] = {
        {5, u"Sıradaki personel numarası sistem tarafından hatalı oluşturuluyor. Lütfen ilgili bakım modunu "
            "çalıştırınız."_s},
        {-1, u"Personel numarası alınamadı; kayıt yapılmadı. Lütfen daha sonra yeniden deneyin."_s},
    };
    for (const Durum &d : durumlar) {
        // Set before the card is saved: 5 collides with the person above, -1 reports that no
        // number was given.
        Numara = d.numara;
        const TKartKayitSonucu r = KartiKaydet(Baglam(), Kart());
        EXPECT_FALSE(r.Tamam);
        // These refusals come back as a result with a message. A database error is thrown instead,
        // as the next test shows.
        EXPECT_EQ(r.Hata, d.mesaj);
        EXPECT_EQ(Satirlar("PEL_PERSONEL_LISTESI"), 1);
        EXPECT_EQ(Satirlar("PEL_PERSONEL"), 0);
        EXPECT_EQ(Satirlar("PEL_PERSONEL_UCRETLERI"), 0);
    }
}

// The save must be one transaction: the list, the period and the wage lines are written before the
// failing January record and have to be undone with it.
TEST_F(KartKaydi, ASaveFailingAtItsLastStatementLeavesEveryRowAsBefore)
{
    ASSERT_TRUE(KartiKaydet(Baglam(), Kart()).Tamam);
    // With the January row gone the next save must insert it again. The trigger below fires on
    // insert, so an update of an existing row would pass it by.
    Calistir("DELETE FROM PEL_PERSONEL WHERE DONEM='2019-01-01'");
    // the January record is written last
    Calistir("CREATE TRIGGER TEST_OCAK_HATASI FOR PEL_PERSONEL BEFORE INSERT AS BEGIN IF (NEW.DONEM = '2019-01-01') "
             "THEN NEW.COCUK_SAYISI = 1 / 0; END");
    TKartKaydi k = Kart();
    k.PersonelID = 5;
    // Name, job title and wage lines are all changed, so a part of the save that stayed behind
    // would show in one of the checks.
    k.Liste[u"ADI"_s] = u"Ayşe"_s;
    k.Donem[u"GOREVI"_s] = u"Müdür"_s;
    k.Ucretler = {{1, utAylik, 0, TL("4000")}};
    EXPECT_THROW(KartiKaydet(Baglam(), k), TVeritabaniHatasi);
    EXPECT_EQ(Tek("SELECT ADI_SOYADI FROM PEL_PERSONEL_LISTESI", true).toString(), u"Ali Veli"_s);
    EXPECT_EQ(Tek("SELECT GOREVI FROM PEL_PERSONEL WHERE DONEM='2019-02-01'", true).toString(), u"Muhasebeci"_s);
    // The failed save had one line in place of four; finding four shows that the removal of the
    // old lines was undone too.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE DONEM='2019-02-01'"), 4);
    // Only February is left, because the test itself deleted January.
    EXPECT_EQ(Satirlar("PEL_PERSONEL"), 1);
}

// The chosen sections overwrite their own columns in March and April, and the rest of those rows
// stays as it was. The working period is written whole.
TEST_F(KartKaydi, SectionsAreCarriedIntoTheLaterPeriodsOnly)
{
    const QDate subat(2019, 2, 1), mart(2019, 3, 1), nisan(2019, 4, 1);
    KisiEkle(u"F1"_s, 2019, 5, u"Eski Ad"_s);
    // March already has a row and a line of item 8, April has nothing: the carry has to update the
    // one and create the other.
    DonemSatiriEkle(u"F1"_s, mart, 5, Satir({}, 1, QDate(2018, 5, 2), {}, 0, u"NOTLAR='mart notu'"_s));
    UcretEkle(u"F1"_s, mart, 5, 8, "900");

    TKartKaydi k = Kart();
    k.PersonelID = 5;
    k.DonemBuDonem = false;
    // Neither NOTLAR nor SAKATLIK_IND belongs to these two sections, so the card's values for them
    // must not reach the later periods.
    k.Bolumler = {kbUcret, kbGenel};
    ASSERT_TRUE(KartiKaydet(Baglam(), k).Tamam);
    // March kept its own notes; April was made with the two sections only
    EXPECT_EQ(Alan("NOTLAR", mart).toString(), u"mart notu"_s);
    EXPECT_TRUE(Alan("NOTLAR", nisan).isNull());
    EXPECT_TRUE(Alan("SAKATLIK_IND", nisan).isNull());
    for (const QDate &d : {mart, nisan}) {
        EXPECT_EQ(Alan("GOREVI", d).toString(), u"Muhasebeci"_s);
        // The card's 2 is kept for February; the later periods hold 0 although the rest of the
        // section is carried.
        EXPECT_EQ(Alan("BILDIRIM_MAHIYETI", d).toInt(), 0);
        EXPECT_EQ(Alan("UCRET_TIPI_NET_BRUT", d).toInt(), 1);
        // item 1 and the carried item 7; March's own line of item 8 is dropped
        EXPECT_EQ(Ucretler(d), (QList<int>{1, 7}));
    }
    EXPECT_EQ(Alan("BILDIRIM_MAHIYETI", subat).toInt(), 2);
    // The working period keeps all four lines, including 3 and 8, which were not carried.
    EXPECT_EQ(Ucretler(subat), (QList<int>{1, 3, 7, 8}));
    // kbGenel renames the list record; the dates stay without kbGirisCikis
    EXPECT_EQ(Tek("SELECT ADI_SOYADI FROM PEL_PERSONEL_LISTESI").toString(), u"Ali Veli"_s);
    // The card does have a start date, 4 February, but without its section the list record is left
    // empty there.
    EXPECT_TRUE(Tek("SELECT ISE_GIRIS_TARIHI FROM PEL_PERSONEL_LISTESI").isNull());

    // no section: the working period and January only; the list keeps its names and takes the photo
    Calistir("UPDATE PEL_PERSONEL_LISTESI SET ADI_SOYADI='Eski Ad', FOTOGRAF=NULL");
    // DonemBuDonem is still false here, so it is the empty section list that keeps the save out of
    // March and April.
    k.Bolumler = {};
    k.Donem[u"GOREVI"_s] = u"Müdür"_s;
    ASSERT_TRUE(KartiKaydet(Baglam(), k).Tamam);
    EXPECT_EQ(Alan("GOREVI", subat).toString(), u"Müdür"_s);
    EXPECT_EQ(Alan("GOREVI", nisan).toString(), u"Muhasebeci"_s);
    // The card still says Ali Veli; without kbGenel the list record of an existing person is not
    // renamed.
    EXPECT_EQ(Tek("SELECT ADI_SOYADI FROM PEL_PERSONEL_LISTESI").toString(), u"Eski Ad"_s);
    EXPECT_EQ(Tek("SELECT FOTOGRAF FROM PEL_PERSONEL_LISTESI").toString(), u"ali.jpg"_s);
}

TEST_F(KartKaydi, TheLeaveReasonAndTheWageLinesRoundTrip)
{
    // The Turkish letters sit just before the cuts: 250 + 3 = 253 characters for each of the first
    // two columns, and 94 remain. In UTF-8 those 253 characters take 256 bytes, so a split counted
    // in bytes would cut elsewhere.
    const QString neden = QString(250, u'a') + u"ççç"_s + QString(250, u'b') + u"ğğğ"_s + QString(94, u'c');
    ASSERT_EQ(neden.size(), 600);
    TKartKaydi k = Kart();
    const QStringList parca = IzinNedeniBol(neden);
    k.Donem[u"IZIN_NEDENI_1"_s] = parca[0];
    k.Donem[u"IZIN_NEDENI_2"_s] = parca[1];
    k.Donem[u"IZIN_NEDENI_3"_s] = parca[2];
    // Uses a type other than monthly in each line, and both a count without an amount and an
    // amount without a count, since all of them must survive the trip to the database.
    k.Ucretler = {{1, utGunluk, 30, TL("100")},
                  {3, utSaatlik, 10, Currency()},
                  {7, utToplam, 0, TL("50")},
                  {8, utCocukSayisi, 2, TL("40")}};
    ASSERT_TRUE(KartiKaydet(Baglam(), k).Tamam);
    const TPersonelKarti o = KartiOku(Baglam(), 5, QDate(2019, 2, 1));
    QStringList uzunluk;
    for (const char *a : {"IZIN_NEDENI_1", "IZIN_NEDENI_2", "IZIN_NEDENI_3"})
        uzunluk << QString::number(o.Donem.value(QString::fromLatin1(a)).toString().size());
    // A column holds 253 characters, so three hold 759, the length expected for the overlong text
    // at the end.
    EXPECT_EQ(uzunluk, (QStringList{u"253"_s, u"253"_s, u"94"_s}));
    EXPECT_EQ(o.Donem.value(u"IZIN_NEDENI_1"_s).toString() + o.Donem.value(u"IZIN_NEDENI_2"_s).toString() +
                  o.Donem.value(u"IZIN_NEDENI_3"_s).toString(),
              neden);
    // "Toplam" and "Çocuk Sy." come back as typed
    EXPECT_EQ(o.Ucretler, (QList<TKartUcreti>{{1, utGunluk, 30, TL("100")},
                                              {3, utSaatlik, 10, Currency()},
                                              {7, utToplam, 0, TL("50")},
                                              {8, utCocukSayisi, 2, TL("40")}}));
    EXPECT_FALSE(o.Ocak.isEmpty());
    EXPECT_EQ(o.Liste.value(u"ADI"_s).toString(), u"Ali"_s);
    // more than the three columns hold is cut
    EXPECT_EQ(IzinNedeniBol(QString(800, u'x')).join(QString()).size(), 759);
}

TEST_F(KartKaydi, DeletingThePeriodAndThenThePersonKeepsOtherYears)
{
    ASSERT_TRUE(KartiKaydet(Baglam(), Kart()).Tamam);
    // The same number in the same firm one year earlier: deletes that did not look at the year
    // would take these rows too.
    KisiEkle(u"F1"_s, 2018, 5, u"Ali Veli"_s);
    DonemSatiriEkle(u"F1"_s, QDate(2018, 12, 1), 5);
    // The year also serves as BIREY_ID, which gives the two family rows different keys.
    for (int yil : {2019, 2018})
        Calistir(u"INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, BIREY_ID, PERSONEL_ID, ADI) VALUES (%1, 'F1', "
                 "%1, 5, 'Eş')"_s.arg(yil));
    ASSERT_TRUE(PersonelVar(Baglam(), 5));

    PersonelDonemiSil(Baglam(), 5, QDate(2019, 2, 1));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE YIL=2019"), 1); // January stays
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI"), 0);
    // Deleting a period leaves the list record, and it is this record that makes the person exist.
    EXPECT_TRUE(PersonelVar(Baglam(), 5));

    PersoneliSil(Baglam(), 5);
    // The person still has a 2018 list record, so the answer holds for the context's year, 2019,
    // alone.
    EXPECT_FALSE(PersonelVar(Baglam(), 5));
    for (const char *t : {"PEL_PERSONEL_LISTESI", "PEL_PERSONEL", "PEL_PERSONEL_AILE_BIREY"})
        EXPECT_EQ(Say(u"SELECT COUNT(*) FROM %1 WHERE YIL=2018"_s.arg(QString::fromLatin1(t))), 1) << t;
    // The January row that outlived the period delete goes with the person.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE YIL=2019"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY WHERE YIL=2019"), 0);
}

TEST_F(KartKaydi, TheIdentityQueryTakesTheNewestRowOfAVisibleFirm)
{
    KisiEkle(u"F2"_s, 2018, 9, u"Eski Kayıt"_s);
    Calistir("UPDATE PEL_PERSONEL_LISTESI SET ADI='Zeynep', SOYADI='Kaya', VERGI_DAIRESI='Çankaya', "
             "VERGI_DAIRESI_KODU=6257");
    DonemSatiriEkle(u"F2"_s, QDate(2018, 11, 1), 9, Satir({}, 0, QDate(2018, 5, 2), {}, 0, u"COCUK_SAYISI=1"_s));
    // The newer of the two rows has 2 children against 1, which shows later which row was taken.
    // It also holds a strike day count and a blood group that must not be copied.
    DonemSatiriEkle(u"F2"_s, QDate(2018, 12, 1), 9,
                    Satir({}, 0, QDate(2018, 5, 2), {}, 0,
                          u"COCUK_SAYISI=2, U_IZIN_GREV=4, KIMLIK_KAN_GRUBU='A Rh+', IKAMETGAH_IL='İZMİR'"_s));
    // Both period rows get the number, so the query has to choose between them by period.
    Calistir("UPDATE PEL_PERSONEL SET KIMLIK_TC_KIM_NO='11111111110' WHERE FIRMA_KODU='F2'");
    UcretEkle(u"F2"_s, QDate(2018, 12, 1), 9, 1, "3000");

    // The spaces around the number are ignored. The context is F1 in 2019 and the row found is F2
    // in 2018: the list of firms bounds the search, not the context.
    const auto k = KimlikNoIleBul(Baglam(), u" 11111111110 "_s, {u"F1"_s, u"F2"_s});
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->FirmaKodu, u"F2"_s);
    EXPECT_EQ(k->Liste.value(u"ADI"_s).toString(), u"Zeynep"_s);
    EXPECT_EQ(k->Liste.value(u"VERGI_DAIRESI_KODU"_s).toInt(), 6257);
    EXPECT_EQ(k->Donem.value(u"COCUK_SAYISI"_s).toInt(), 2);
    EXPECT_EQ(k->Donem.value(u"IKAMETGAH_IL"_s).toString(), u"İZMİR"_s);
    // The key itself must be missing, not just empty, even where the row has a value.
    for (const char *a : {"U_IZIN_GREV", "KIMLIK_KAN_GRUBU", "ONCEKI_ISYERI_ADI", "PERSONEL_TURU"})
        EXPECT_FALSE(k->Donem.contains(QString::fromLatin1(a))) << a;

    // a firm the user may not see is not searched; an empty number searches nothing
    EXPECT_FALSE(KimlikNoIleBul(Baglam(), u"11111111110"_s, {u"F1"_s}).has_value());
    // F2 does hold the person, so the empty result comes from the number being blank after
    // trimming.
    EXPECT_FALSE(KimlikNoIleBul(Baglam(), u"  "_s, {u"F2"_s}).has_value());
}

TEST(KartKurallari, TheMissingDayReason)
{
    // rows in the table's order: İstirahat, Doğum, Yol, Diğer İzin, Disiplin, Gözaltı, Tutukluluk, Kısmi, Puantaj,
    // Grev, ...
    const auto gunler = [](std::initializer_list<std::pair<int, int>> l) {
        // One entry for each row of the table, 0 days unless a pair below sets it.
        QList<int> g(EksikGunSatirlari().size(), 0);
        for (auto [satir, gun] : l)
            g[satir] = gun;
        return g;
    };
    // No days give 0, one row with days gives that row's own code, and two such rows give 12. A
    // row with 0 days does not count: row 13 with 0 and row 12 with 3 give 11, not 12.
    struct Durum
    {
        QList<int> gunler;
        int neden;
    } durumlar[] = {
        {gunler({}), 0},        {gunler({{9, 2}}), 8},          {gunler({{0, 1}}), 1},
        {gunler({{1, 5}}), 19}, {gunler({{0, 1}, {9, 2}}), 12}, {gunler({{13, 0}, {12, 3}}), 11},
    };
    // The row numbers used above are positions in this table, so a row added or moved there must
    // be followed here.
    ASSERT_EQ(EksikGunSatirlari().size(), 14);
    EXPECT_STREQ(EksikGunSatirlari()[9].Baslik, "Grev :");
    for (const Durum &d : durumlar)
        EXPECT_EQ(EksikGunNedeni(d.gunler), d.neden);
}

TEST(KartKurallari, TheWageOfARowAndWhetherItIsWritten)
{
    // Daily, hourly and child types multiply: 10 x 12.5 = 125, 0.5 x 100 = 50. Monthly, total and
    // no type (-1) take the unit price as the amount whatever the count. A negative result becomes
    // 0, and 1.25 x 33.333 = 41.66625 is expected as 41.66, not 41.67.
    struct Durum
    {
        int tip;
        double gun;
        const char *birim, *tutar;
    } durumlar[] = {
        {utGunluk, 30, "100", "3000"},
        {utAylik, 30, "100", "100"},
        {utSaatlik, 10, "12.5", "125"},
        {utSaatlik, 10, "0", "0"},
        {utToplam, 3, "50", "50"},
        {utCocukSayisi, 2, "40", "80"},
        {-1, 0, "75", "75"},
        {utGunluk, 0.5, "100", "50"},
        {utGunluk, 30, "-10", "0"},
        {utGunluk, 1.25, "33.333", "41.66"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(UcretSatiriTutari(d.tip, d.gun, TL(d.birim), 2019), TL(d.tutar)) << d.tip << " " << d.gun;
    // a loaded line shows at least one unit
    EXPECT_EQ(YuklenenSatirTutari(0.5, TL("100"), 2019), TL("100"));
    // From one unit up the count is used as it is; half a day above was raised to 1 and gave 100,
    // where the plain rule gives 50.
    EXPECT_EQ(YuklenenSatirTutari(30, TL("100"), 2019), TL("3000"));

    // Hours without an amount are enough for item 3 but not for item 7. A line without an item
    // number is not written even with an amount.
    EXPECT_TRUE(UcretSatiriYazilir({3, utSaatlik, 10, Currency()}, 2019));
    EXPECT_FALSE(UcretSatiriYazilir({7, utSaatlik, 10, Currency()}, 2019));
    EXPECT_FALSE(UcretSatiriYazilir({1, -1, 0, Currency()}, 2019));
    EXPECT_FALSE(UcretSatiriYazilir({0, utAylik, 0, TL("5")}, 2019));

    // The order is the order of the type codes 0 to 4, so the index serves as the code in both
    // directions.
    const QStringList metinler{u"Aylık"_s, u"Günlük"_s, u"Saatlik"_s, u"Toplam"_s, u"Çocuk Sy."_s};
    for (int i = 0; i < metinler.size(); ++i) {
        EXPECT_EQ(UcretTipiMetni(i), metinler[i]);
        EXPECT_EQ(UcretTipiKodu(metinler[i]), i);
    }
    // An empty text gives -1, the same "no type" the wage table above uses.
    EXPECT_EQ(UcretTipiKodu(QString()), -1);
}

} // namespace
